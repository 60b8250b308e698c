// Reading each built-in practice from memory, as starting a practice does
// after the file is written.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "practice/FileIO.h"
#include "practice/PracticeFile.h"

using namespace korvo;

// The benchmark argument is the number that names the file, so 900 reads 900.krv. The bytes are
// loaded once before the loop, which leaves disk access out of the timing.
static void BM_ReadBuiltinTemplate(benchmark::State& state)
{
    const int number = int(state.range(0));
    const auto path = std::filesystem::path(KORVO_BUILTIN_PRACTICE_DIR) / (std::to_string(number) + ".krv");
    const FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    if (file.status != FileBytes::Status::Ok) {
        state.SkipWithError("built-in practice file not found");
        return;
    }
    for (auto _ : state) {
        PracticeParseResult read = ReadTemplate(file.bytes);
        benchmark::DoNotOptimize(read);
        if (!read.tables) {
            state.SkipWithError("built-in practice did not read");
            return;
        }
    }
    // Iterations times file size gives a bytes-per-second rate, which lets practices of different
    // sizes be compared.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.bytes.size()));
}
// Both ends are included: five runs, 900 to 904.
BENCHMARK(BM_ReadBuiltinTemplate)->DenseRange(900, 904);

static void BM_WriteBuiltinTemplate(benchmark::State& state)
{
    const auto path = std::filesystem::path(KORVO_BUILTIN_PRACTICE_DIR) / "900.krv";
    const FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    // The raw parse does not include the separate ResolveTemplateReferences step, so the tables
    // written below are in their stored form.
    const PracticeParseResult raw = ParseTemplateRaw(file.bytes);
    if (!raw.tables) {
        state.SkipWithError("built-in practice did not read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteTemplate(*raw.tables));
}
BENCHMARK(BM_WriteBuiltinTemplate);
