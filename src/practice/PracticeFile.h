#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/PracticeTables.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"

namespace korvo {

// The sections that practice templates (.krv) and saved benches (.krs1)
// share, and the template reader and writer built on them.
//
// File order: title, description, marker "dantor", [saved bench: "Vol.1"],
// the four tables (reactions, reagents, substances, indicators: each a u32
// count and its records), then the trailer fields: three notes, author,
// reserved text, creation date, the two flags; [saved bench: equipment].

inline constexpr std::string_view kPracticeMarker = "dantor";
inline constexpr std::string_view kSavedBenchMarker = "Vol.1";

// No practice file of this system comes near this size; larger files are
// refused before anything is read into memory.
inline constexpr uintmax_t kMaxPracticeFileBytes = 64u * 1024 * 1024;

// The four tables, references copied exactly as stored. Fills only the
// tables of `tables`; on failure the ByteReader holds the reason and the
// tables are partly filled (discard them).
void ReadPracticeTables(ByteReader& r, PracticeTables& tables);
void WritePracticeTables(ByteWriter& w, const PracticeTables& tables);

// Notes, author, reserved text, date and flags, which follow the tables.
void ReadPracticeTrailer(ByteReader& r, PracticeTables& tables);
void WritePracticeTrailer(ByteWriter& w, const PracticeTables& tables);

// Result of parsing a practice from memory. `tables` is set on success; on
// failure `error` holds a Spanish message naming the reason and the offset.
struct PracticeParseResult {
    std::optional<PracticeTables> tables;
    std::string error;
    size_t bytesRead = 0;  // where the template ended (bytes after it are ignored)
};

// Parses a template keeping every reference as the identifier stored in the
// file and the stored solubility lines (the form the template writer takes).
PracticeParseResult ParseTemplateRaw(std::span<const uint8_t> bytes);

// Turns a template's identifiers into positions: every substance's solubility
// line is recomputed; an indicator's component 0 becomes -1 (follows pH) and
// other values the position of that substance; reaction reactants, products
// and catalyst and every recipe line become the position of the first
// substance with that id, or the number of substances ("no substance") when
// none has it.
void ResolveTemplateReferences(PracticeTables& tables);

// ParseTemplateRaw followed by ResolveTemplateReferences: the tables as the
// program uses them. Bytes after the last field of a template are ignored.
PracticeParseResult ReadTemplate(std::span<const uint8_t> bytes);

// Writes a template. `tables` holds references in template form (substance
// identifiers, 0 for an empty reaction slot and for an indicator following pH).
std::vector<uint8_t> WriteTemplate(const PracticeTables& tables);

// Reading a template file as the program does.
struct PracticeLoad {
    enum class Status { Loaded, Missing, Failed };
    Status status = Status::Missing;
    std::optional<PracticeTables> tables;  // set when Loaded
    std::string error;                      // Spanish, when Failed
};
// No file at `path`: Missing, nothing else happens. Any other failure to read
// or parse: Failed with a message.
PracticeLoad LoadTemplateFile(const std::filesystem::path& path);

// Which kind of practice file a buffer holds, told by the second marker
// ("Vol.1") that only saved benches carry after "dantor".
enum class PracticeFileKind { Template, SavedBench };
PracticeFileKind DetectPracticeFileKind(std::span<const uint8_t> bytes);

// The opening of a practice file: the two texts every practice file starts with and the
// kind its markers tell.
struct PracticeHeader {
    std::string title;
    std::string description;
    PracticeFileKind kind = PracticeFileKind::Template;
};
// Reads title, description and the marker "dantor" (and "Vol.1" after it for a saved
// bench) and stops there. Nothing when the bytes end early or the marker is not there,
// that is, when the bytes are not the start of a practice file.
std::optional<PracticeHeader> ReadPracticeHeader(std::span<const uint8_t> bytes);

// Composes the message shown for a reader failure at `offset`.
std::string CorruptFileMessage(std::string_view reason, size_t offset);

} // namespace korvo
