#pragma once
// Saved benches with their equipment: the binding between the saved-bench format of
// the practice layer and the CEquipo family.
//
// Writing walks the bench list from its back (tail) to its front (head); reading creates
// every piece through the factory by its type code, lets it read its own record and
// inserts it at the front of a new list, so the list comes back in the order it was
// written. After the last record every piece, from the front to the back, gets the whole
// new list (Relink) so that mounted parts find their carriers again.
//
// Nothing here touches the application's practice or bench: a read yields new tables and
// a new bench list that the caller swaps in only when the whole file was read.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench/BenchList.h"
#include "equipment/CEquipo.h"
#include "model/ClassWork.h"
#include "model/PracticeTables.h"

namespace korvo {

// The bench has no bounds, but no piece gets anywhere near this far from its origin
// (it is 50 000 screens away); a stored corner beyond it is taken for a damaged file,
// since the sums made with it (bounds, probe points, panning) would overflow.
inline constexpr int32_t kBenchCoordinateLimit = 100'000'000;

// What a saved bench may carry beyond the practice and its pieces: the student's name and
// answers, and, in a submission, the session's lab notebook (CLabNotebook::Serialize).
struct BenchExtras {
    StudentWork work;
    std::string notebook;  // empty: none (an ordinary save never carries it)
    bool operator==(const BenchExtras&) const = default;
};

struct BenchFileRead {
    enum class Status { Loaded, Missing, Incompatible, Failed };
    Status status = Status::Missing;
    std::optional<PracticeTables> tables;  // set when Loaded
    // When Loaded: the pieces, head first, relinked. The links point at the pieces
    // themselves, so they hold when the pieces are handed to the application's list.
    BenchList bench;
    BenchExtras extras;                    // when Loaded
    std::string error;                     // Spanish, for Incompatible and Failed
};

// Reads a saved bench from memory. Missing is never returned here.
BenchFileRead ParseBenchFile(std::span<const uint8_t> bytes);

// Reads the saved bench at `path`. No file there: Missing, and nothing else happens.
BenchFileRead LoadBenchFile(const std::filesystem::path& path);

// The bytes of the saved bench of `tables` and `bench`, exactly as the format has them.
std::vector<uint8_t> SerializeBench(const PracticeTables& tables, const BenchList& bench,
                                    const BenchExtras& extras = {});
inline std::vector<uint8_t> SerializeBench(const PracticeTables& tables, const CBenchList& bench,
                                           const BenchExtras& extras = {})
{
    return SerializeBench(tables, bench.Items(), extras);
}

// Writes the saved bench to a new file beside `path` and puts it in place of `path` only
// once it was written and flushed completely: a failure (full disk, no permission) leaves
// whatever was at `path` as it was. Returns the Spanish reason of a failure, or nothing.
std::optional<std::string> SaveBenchFile(const std::filesystem::path& path, const PracticeTables& tables,
                                         const BenchList& bench, const BenchExtras& extras = {});
inline std::optional<std::string> SaveBenchFile(const std::filesystem::path& path, const PracticeTables& tables,
                                                const CBenchList& bench, const BenchExtras& extras = {})
{
    return SaveBenchFile(path, tables, bench.Items(), extras);
}

} // namespace korvo
