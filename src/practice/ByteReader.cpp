/*
 * Decodes little-endian numbers, dates, colours and length-prefixed texts from a span of bytes it
 * does not own. Reads check the remaining size before touching the data, and the first failure
 * sticks: later reads give zero or empty, so a caller can read several fields and test Ok() once.
 */
#include "practice/ByteReader.h"
#include "model/Translate.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "practice/Cp1252.h"

namespace korvo {

namespace {
const char* const kTruncated = KORVO_TR_NOOP("ByteReader", "el archivo termina antes de tiempo");
}

void ByteReader::Fail(std::string message)
{
    // Keeps the first error and its offset; later ones are mere consequences.
    if (!Ok())
        return;
    error_ = message.empty() ? KORVO_TR("ByteReader", "archivo dañado") : std::move(message);
    errorOffset_ = pos_;
}

bool ByteReader::Need(size_t n)
{
    if (!Ok())
        return false;
    // Subtracting avoids the overflow that `pos_ + n` could have with a huge n; it relies on
    // `pos_` never passing the end.
    if (n > data_.size() - pos_) {
        Fail(kTruncated);
        return false;
    }
    return true;
}

uint8_t ByteReader::ReadU8()
{
    if (!Need(1))
        return 0;
    return data_[pos_++];
}

std::span<const uint8_t> ByteReader::ReadBytes(size_t n)
{
    if (!Need(n))
        return {};
    // A view, not a copy: it is valid only as long as the underlying data.
    const std::span<const uint8_t> bytes = data_.subspan(pos_, n);
    pos_ += n;
    return bytes;
}

uint16_t ByteReader::ReadU16()
{
    if (!Need(2))
        return 0;
    // Low byte first: 34 12 gives 0x1234.
    const uint16_t v = uint16_t(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

uint32_t ByteReader::ReadU32()
{
    if (!Need(4))
        return 0;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | data_[pos_ + size_t(i)];
    pos_ += 4;
    return v;
}

int32_t ByteReader::ReadI32()
{
    return int32_t(ReadU32());
}

double ByteReader::ReadF64()
{
    if (!Need(8))
        return 0;
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | data_[pos_ + size_t(i)];
    const double v = std::bit_cast<double>(bits);
    // Infinities and NaN are refused before `pos_` moves, so the error offset is the number's
    // start.
    if (!std::isfinite(v)) {
        Fail(KORVO_TR("ByteReader", "el archivo contiene un número no válido"));
        return 0;
    }
    pos_ += 8;
    return v;
}

Colour ByteReader::ReadColour()
{
    // The top byte is dropped: 0xFF112233 becomes 0x00112233.
    return ReadU32() & 0x00FFFFFFu;
}

OleDate ByteReader::ReadDate()
{
    OleDate d;
    d.status = ReadU32();
    d.days = ReadF64();
    return d;
}

// Short lengths take one byte; 0xFF escapes to 16 bits, and 0xFFFF there to 32. So FF 2C 01 means
// 300 bytes, and FF FE FF 05 means five UTF-16 units. A failed read yields 0, so callers must test
// Ok().
uint32_t ByteReader::ReadLength(bool& utf16)
{
    utf16 = false;
    const uint8_t b = ReadU8();
    if (b != 0xFF)
        return b;
    uint16_t w = ReadU16();
    if (w == 0xFFFE) {
        // Wide text: a second length in the same scheme counts 16-bit units.
        utf16 = true;
        const uint8_t b2 = ReadU8();
        if (b2 != 0xFF)
            return b2;
        w = ReadU16();
    }
    if (w != 0xFFFF)
        return w;
    return ReadU32();
}

std::string ByteReader::ReadString()
{
    bool utf16 = false;
    const uint32_t length = ReadLength(utf16);
    if (!Ok())
        return {};
    // Computed in 64 bits, since doubling 0x80000000 would wrap to 0 in 32, and checked before
    // anything is allocated.
    const uint64_t bytes = utf16 ? uint64_t(length) * 2 : uint64_t(length);
    if (bytes > data_.size() - pos_) {
        Fail(KORVO_TR("ByteReader", "un texto del archivo es más largo que el resto del archivo"));
        return {};
    }
    const uint8_t* p = data_.data() + pos_;
    pos_ += size_t(bytes);
    if (!utf16)
        return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), size_t(bytes)));
    std::u16string wide(length, u'\0');
    for (uint32_t i = 0; i < length; ++i)
        wide[i] = char16_t(p[2 * i] | (p[2 * i + 1] << 8));
    return Utf16ToUtf8(wide);
}

uint32_t ByteReader::ReadCount(size_t minRecordBytes, std::string_view what)
{
    const uint32_t n = ReadU32();
    if (!Ok())
        return 0;
    // Bounds the count before a caller relies on it: with 100 bytes left and records of at least
    // 20, 5 passes and 6 fails. Raising zero to one avoids dividing by zero.
    const size_t minBytes = minRecordBytes == 0 ? 1 : minRecordBytes;
    if (uint64_t(n) > (data_.size() - pos_) / minBytes) {
        pos_ -= 4;  // report the offset of the count itself
        Fail(Arg(KORVO_TR("ByteReader", "el número de %1 declarado (%2) no cabe en el resto del archivo"),
                 {Translate("ByteReader", std::string(what).c_str()), std::to_string(n)}));
        return 0;
    }
    return n;
}

} // namespace korvo
