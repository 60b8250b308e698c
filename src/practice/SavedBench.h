#pragma once
// Saved benches (.krs1): the whole practice as it stands in memory followed by every
// piece of equipment on the bench with its contents.
//
// File order: title, description, "dantor", "Vol.1", the four tables (reactions,
// reagents, substances, indicators) with references as positions and the substances'
// computed solubility lines, the notes, author, reserved text, date and flags, then the
// equipment count and one record per piece: its i32 type code and its own record.
//
// This layer knows nothing of the equipment classes: it writes and reads the practice
// sections and hands each equipment record to the equipment binding through the two
// small interfaces below.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/PracticeTables.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"
#include "practice/Extensions.h"

namespace korvo {

class CFase;
class CSeno;

// Shown when a file opened as a saved bench is not one (a template among them).
inline constexpr std::string_view kIncompatibleFormatMessage = "- Formato incompatible -";

// Smallest equipment record: type code and the piece's corner.
inline constexpr size_t kMinEquipmentRecordBytes = 12;

// The bench as the writer sees it. Pieces are numbered in file order: piece 0 is the
// back (tail) of the bench list, the last piece its front (head), because the reader
// inserts every piece it reads at the front of its list.
class SavedBenchSource {
public:
    virtual ~SavedBenchSource() = default;
    virtual uint32_t PieceCount() const = 0;
    virtual int32_t PieceTypeCode(uint32_t index) const = 0;
    // The piece's own record (without the type code, which the writer puts before it).
    virtual void WritePieceRecord(ByteWriter& w, uint32_t index) const = 0;
    // The bench's own sections of the extension block (tags "banco.…"), after the
    // practice's; a bench with nothing to add sets none.
    virtual void WriteExtensions(ExtensionBlock& block) const {}
};

// Receives the pieces of a saved bench while it is read.
class SavedBenchSink {
public:
    virtual ~SavedBenchSink() = default;
    // Creates a piece of type `typeCode`, reads its record from `r` and keeps it at the
    // front of the bench being built. `tables` is the practice of the same file, already
    // complete, against which the piece's contents are checked (CheckInteriorReferences).
    // A type code that names no class, or a bad record, is failed in `r` (the reader then
    // stops); the sink discards whatever it built when the read fails.
    virtual void ReadPiece(ByteReader& r, int32_t typeCode, const PracticeTables& tables) = 0;
    // After every piece was read: the file's extension block (empty for a file without
    // one). A section that does not read is failed in `r`.
    virtual void ReadExtensions(const ExtensionBlock& block, ByteReader& r) {}
    // The bench sections ReadExtensions understands; the others of the block are kept
    // with the practice (PracticeTables::foreignSections) and written back.
    virtual std::vector<std::string> KnownSectionTags() const { return {}; }
};

// The whole file: practice sections, then every piece the source gives.
std::vector<uint8_t> WriteSavedBench(const PracticeTables& tables, const SavedBenchSource& bench);

struct SavedBenchParseResult {
    enum class Status { Loaded, Incompatible, Failed };
    Status status = Status::Failed;
    std::optional<PracticeTables> tables;  // set when Loaded
    std::string error;                     // Spanish, when not Loaded
    uint32_t pieceCount = 0;               // pieces handed to the sink
    size_t bytesRead = 0;                  // where the last record ended
};

// Reads a saved bench from memory into new tables, handing each piece to `sink`.
// - The second marker is not exactly "Vol.1" (any template): Incompatible, with the
//   message "- Formato incompatible -".
// - A file that ends early, an impossible count, a type code that no class has, or a
//   reference outside its table: Failed with a message naming the reason and the place.
// Nothing outside the result and the sink is touched; the caller swaps the new practice
// and bench in only when Loaded. Bytes after the last equipment record are ignored.
//
// References: a reaction's reactants, products and catalyst and a recipe line's
// substance must be a position in the substance table or the number of substances,
// which stands for "no substance" (an empty reaction slot); an indicator's component may
// also be -1 (it follows pH). Anything below 0 or above the number of substances is a
// damaged file.
SavedBenchParseResult ReadSavedBench(std::span<const uint8_t> bytes, SavedBenchSink& sink);

// Checks what a vessel interior read from the file refers to: every content must name a
// substance of `tables` (no "no substance" here: the simulation never makes one), a
// substance at most once per phase, and every indicator entry must be a position in the
// indicator table. The first fault is failed in `r`.
void CheckInteriorReferences(ByteReader& r, const CSeno& interior, const PracticeTables& tables);

} // namespace korvo
