// Fuzz entry point for the saved-bench reader with the real equipment classes.
//
// Besides not crashing or over-allocating on any input: a bench that reads has every
// content naming a substance of its tables and every indicator entry an indicator, and
// what was read writes back to bytes that read again and write back identically.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "bench/BenchFile.h"
#include "equipment/CRecipiente.h"

#include "FuzzCheck.h"
#include "FuzzGui.h"

using namespace korvo;
using namespace korvo::fuzz;

namespace {

void CheckPhase(const CFase& phase, const PracticeTables& t)
{
    for (const CContenido& c : phase.contents)
        Check(t.Substance(c.component) != nullptr && c.molten == 0 && c.frozen == 0);
    for (int32_t entry : phase.indicatorList)
        Check(t.Indicator(entry) != nullptr);
    Check(phase.solvent == phase.Find(kWater));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureGuiApplication("saved_bench_fuzz");
    const std::span<const uint8_t> bytes(data, size);
    const BenchFileRead read = ParseBenchFile(bytes);
    if (read.status != BenchFileRead::Status::Loaded) {
        Check(!read.error.empty() && read.bench.empty() && !read.tables);
        return 0;
    }
    for (const auto& piece : read.bench) {
        Check(piece != nullptr);
        if (const auto* v = dynamic_cast<const CRecipiente*>(piece.get())) {
            CheckPhase(v->solution.liquid, *read.tables);
            CheckPhase(v->solution.solid, *read.tables);
            CheckPhase(v->solution.gas, *read.tables);
        }
    }
    const std::vector<uint8_t> once = SerializeBench(*read.tables, read.bench);
    const BenchFileRead again = ParseBenchFile(once);
    Check(again.status == BenchFileRead::Status::Loaded);
    Check(SerializeBench(*again.tables, again.bench) == once);
    return 0;
}
