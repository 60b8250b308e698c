#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/AmountUnit.h"
#include "model/PracticeTables.h"

namespace korvo {

// Writes the primitives of the practice files into a growing byte buffer that
// the writer owns; Bytes() lends it and Take() hands it over.
class ByteWriter {
public:
    void WriteU8(uint8_t v) { bytes_.push_back(v); }
    void WriteU16(uint16_t v);
    void WriteI32(int32_t v) { WriteU32(uint32_t(v)); }
    void WriteU32(uint32_t v);
    // A non-finite value is written as 0: no NaN or infinity reaches a file.
    void WriteF64(double v);
    // Only the low 24 bits (0x00BBGGRR) are written; the top byte is 0.
    void WriteColour(Colour c) { WriteU32(c & 0x00FFFFFFu); }
    void WriteDate(const OleDate& d);
    // A UTF-8 text, written in Windows-1252 with its length prefix:
    // 0-254 one byte; 255-65533 0xFF and a u16; longer 0xFF, 0xFFFF and a u32.
    void WriteString(std::string_view utf8);
    // Bytes as they stand, without any prefix.
    void WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    // Bytes already in Windows-1252, with the same prefix.
    void WriteRawString(std::string_view cp1252);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }
    size_t Size() const { return bytes_.size(); }

private:
    void WriteLength(size_t length);

    std::vector<uint8_t> bytes_;
};

} // namespace korvo
