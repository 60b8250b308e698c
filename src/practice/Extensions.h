#pragma once
// The extension block: data that the original practice and bench layouts have no field
// for, appended after a file's last record.
//
// Both readers of the original layout stop at the last record they know (a template's
// flags, a saved bench's last piece) and ignore whatever follows, so a file that carries
// the block reads in an older laboratory exactly as the same file without it: the extra
// data is simply not seen. A file with nothing to extend has no block and is byte for byte
// the file it always was.
//
// Layout, after the last record:
//   string  "korvo-ext"
//   u32     version of the block's own layout (1)
//   u32     section count, then per section:
//             string  tag (ASCII, e.g. "practica.equilibrio"; unique in the block)
//             u32     payload length, then that many bytes
// A section's payload is written with the file's primitives and read with a reader of its
// own, so a section that gains fields at its end stays readable by older code (which
// ignores the rest). Records are referred to by their index in their table, which is the
// same in templates and in memory.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

inline constexpr std::string_view kExtensionMarker = "korvo-ext";
inline constexpr uint32_t kExtensionVersion = 1;

struct ExtensionSection {
    std::string tag;
    std::vector<uint8_t> payload;
};

struct ExtensionBlock {
    std::vector<ExtensionSection> sections;  // in file order

    bool Empty() const { return sections.empty(); }
    const ExtensionSection* Find(std::string_view tag) const;
    // Replaces the section with the same tag, or appends a new one.
    void Set(std::string tag, std::vector<uint8_t> payload);
};

// Writes the block at the end of `w`; nothing at all when it is empty.
void WriteExtensionBlock(ByteWriter& w, const ExtensionBlock& block);

// Reads a block at the reader's position into `block` (emptied first).
// - Nothing left, or bytes that are not a block (trailing bytes of an older writer):
//   false, and the reader has not moved.
// - A block: true, the reader after it. A block of a later layout version, a repeated
//   tag, or a section longer than the file fails the reader with a Spanish reason.
bool ReadExtensionBlock(ByteReader& r, ExtensionBlock& block);

} // namespace korvo
