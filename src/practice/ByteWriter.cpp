/*
 * Appends numbers low byte first, and texts behind a length prefix, in the layout ByteReader
 * decodes.
 */
#include "practice/ByteWriter.h"

#include <bit>
#include <cmath>

#include "practice/Cp1252.h"

namespace korvo {

void ByteWriter::WriteU16(uint16_t v)
{
    bytes_.push_back(uint8_t(v & 0xFF));
    bytes_.push_back(uint8_t(v >> 8));
}

void ByteWriter::WriteU32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(uint8_t(v >> (8 * i)));
}

void ByteWriter::WriteF64(double v)
{
    if (!std::isfinite(v))
        v = 0;
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        bytes_.push_back(uint8_t(bits >> (8 * i)));
}

void ByteWriter::WriteDate(const OleDate& d)
{
    WriteU32(d.status);
    WriteF64(d.days);
}

// A length of 300 becomes FF 2C 01. The two-byte form stops at 65533 because ByteReader takes
// 0xFFFE as the mark of wide text, so 65534 already uses the four-byte form.
void ByteWriter::WriteLength(size_t length)
{
    if (length < 0xFF) {
        WriteU8(uint8_t(length));
    } else if (length < 0xFFFE) {
        WriteU8(0xFF);
        WriteU16(uint16_t(length));
    } else {
        WriteU8(0xFF);
        WriteU16(0xFFFF);
        WriteU32(uint32_t(length));
    }
}

void ByteWriter::WriteRawString(std::string_view cp1252)
{
    // Texts beyond 4 GiB cannot be stored; they are cut at the largest length.
    if (cp1252.size() > 0xFFFFFFFFu)
        cp1252 = cp1252.substr(0, 0xFFFFFFFFu);
    WriteLength(cp1252.size());
    bytes_.insert(bytes_.end(), cp1252.begin(), cp1252.end());
}

void ByteWriter::WriteString(std::string_view utf8)
{
    // Converted first, so the prefix counts stored bytes: "ñ" takes two bytes in UTF-8 but one
    // here.
    WriteRawString(Utf8ToCp1252(utf8));
}

} // namespace korvo
