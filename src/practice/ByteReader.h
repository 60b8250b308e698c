#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/AmountUnit.h"
#include "model/PracticeTables.h"

namespace korvo {

// Reads the primitives of the practice files from a byte buffer.
//
// The reader never reads past the end of the buffer. The first failure
// (truncation, a text longer than the rest of the buffer, a count of records
// the rest of the buffer cannot hold, a number that is not finite) is kept
// with its offset; from then on every read returns 0 or an empty text and
// Remaining() is 0, so loops over records stop early. Callers check Ok() once
// a section is read.
//
// The buffer is borrowed: the caller keeps it alive while the reader is used.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    uint8_t ReadU8();
    uint16_t ReadU16();
    int32_t ReadI32();
    uint32_t ReadU32();
    // A non-finite value (NaN, infinity) fails the read.
    double ReadF64();
    // 0x00BBGGRR; the unused top byte is dropped.
    Colour ReadColour();
    OleDate ReadDate();
    // A length-prefixed text: Windows-1252 in the file, UTF-8 in the result.
    // Also accepts the UTF-16 form (0xFF 0xFFFE, then a length in 16-bit units).
    std::string ReadString();

    // The next `n` bytes as they stand (empty, and the read failed, when fewer are left).
    // The span points into the buffer the reader borrows.
    std::span<const uint8_t> ReadBytes(size_t n);
    // A u32 count of records that follow, each at least `minRecordBytes` long.
    // Fails, naming `what`, when the rest of the buffer cannot hold them, so a
    // caller may reserve the returned count safely.
    uint32_t ReadCount(size_t minRecordBytes, std::string_view what);

    // Marks the read as failed with a Spanish message (first failure wins).
    void Fail(std::string message);

    bool Ok() const { return error_.empty(); }
    // The Spanish reason of the first failure, empty while Ok().
    const std::string& Error() const { return error_; }
    // Offset at which the first failure happened.
    size_t ErrorOffset() const { return errorOffset_; }

    size_t Position() const { return pos_; }
    size_t Size() const { return data_.size(); }
    size_t Remaining() const { return Ok() ? data_.size() - pos_ : 0; }
    bool AtEnd() const { return pos_ == data_.size(); }

private:
    // True when n more bytes are there; otherwise fails as a truncated file.
    bool Need(size_t n);
    uint32_t ReadLength(bool& utf16);

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    std::string error_;
    size_t errorOffset_ = 0;
};

} // namespace korvo
