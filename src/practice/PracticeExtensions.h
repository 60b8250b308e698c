#pragma once
// The practice's own sections of the extension block: what a practice carries beyond the
// original tables (kept as typed members of the tables in memory). One registry lists
// them; templates and saved benches write and read them alike.

#include <span>
#include <string_view>

#include "model/PracticeTables.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"
#include "practice/Extensions.h"

namespace korvo {

// Tags of the practice's sections start with this; a saved bench's own sections use
// other prefixes ("banco.").
inline constexpr std::string_view kPracticeSectionPrefix = "practica.";

struct PracticeSectionCodec {
    std::string_view tag;
    // Writes the section's payload; writing nothing leaves the section out of the file
    // (a practice that does not use the feature).
    void (*write)(ByteWriter& w, const PracticeTables& tables);
    // Reads the payload into the tables (complete, as the file stores them); a fault is
    // failed in `r`. Bytes after what it knows are left unread (a later writer's fields).
    void (*read)(ByteReader& r, PracticeTables& tables);
};

std::span<const PracticeSectionCodec> PracticeSectionCodecs();
bool IsPracticeSectionTag(std::string_view tag);

// Adds every known section that has something to say, then the foreign practice
// sections the tables carry (those not known here, as read).
void AddPracticeSections(ExtensionBlock& block, const PracticeTables& tables);

// Reads the known practice sections of `block` into `tables`; sections with the practice
// prefix that are not known go to `tables.foreignSections`. A section that does not read
// fails `outer` naming it.
void ReadPracticeSections(const ExtensionBlock& block, PracticeTables& tables, ByteReader& outer);

} // namespace korvo
