// Saving and opening a saved bench of 100 filled pieces with the practice
// "Conservación de la materia": in memory, and through a file as the commands
// do (the save writes a new file, flushes it to the disk and renames it).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "bench/AssortedBench.h"
#include "bench/BenchFile.h"
#include "platform/MessageBox.h"
#include "practice/PracticeFile.h"

using namespace korvo;
namespace fs = std::filesystem;

namespace {

// Holds the tables, the 100 filled pieces and a temporary folder that the four benchmarks share.
// Each of them fetches it through Shared() before its timed loop, so loading the practice and
// filling the bench stay out of the measurements.
struct Fixture {
    PracticeTables tables;
    BenchList bench;
    fs::path folder;

    Fixture()
    {
        test::EnsureGuiApp();
        MessageBoxRecorder quiet;
        const PracticeLoad load = LoadTemplateFile(fs::path(KORVO_BUILTIN_PRACTICE_DIR) / "900.krv");
        if (load.tables)
            tables = *load.tables;
        SetPuntoInsercion(400, 300);
        const int32_t codes[] = {1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 21, 43, 41};
        // The 13 codes repeat in order: 100 = 7 × 13 + 9, so the first nine codes give eight
        // pieces each and the last four give seven.
        for (int i = 0; i < 100; ++i)
            bench.push_back(CreateEquipment(codes[i % std::size(codes)]));
        test::FillBench(tables, bench, 12);
        // The process id keeps two runs at the same time from sharing, and deleting, one folder.
        folder = fs::temp_directory_path() / ("korvo-benchfile-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    ~Fixture() { fs::remove_all(folder); }
};

Fixture& Shared()
{
    // Built on the first call and destroyed at normal program exit, which is when the folder and
    // the saved files go.
    static Fixture f;
    return f;
}

} // namespace

static void BM_SerializeBench100(benchmark::State& state)
{
    Fixture& f = Shared();
    size_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes = SerializeBench(f.tables, f.bench);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_SerializeBench100)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

static void BM_ParseBench100(benchmark::State& state)
{
    Fixture& f = Shared();
    const std::vector<uint8_t> bytes = SerializeBench(f.tables, f.bench);
    for (auto _ : state) {
        BenchFileRead read = ParseBenchFile(bytes);
        // The 100 must match the piece count of the Fixture loop. SkipWithError does not leave the
        // loop by itself, so the return is needed.
        if (read.status != BenchFileRead::Status::Loaded || read.bench.size() != 100) {
            state.SkipWithError("the bench did not read");
            return;
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ParseBench100)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

static void BM_SaveBenchFile100(benchmark::State& state)
{
    Fixture& f = Shared();
    const fs::path path = f.folder / "banco.krs1";
    for (auto _ : state) {
        // A result that tests true means failure. All iterations save to the same path, so from
        // the second on a file is already there.
        if (SaveBenchFile(path, f.tables, f.bench)) {
            state.SkipWithError("the bench could not be saved");
            return;
        }
    }
}
BENCHMARK(BM_SaveBenchFile100)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

static void BM_OpenBenchFile100(benchmark::State& state)
{
    Fixture& f = Shared();
    const fs::path path = f.folder / "abrir.krs1";
    // Saved once, untimed, under a name of its own, so this benchmark also works when
    // BM_SaveBenchFile100 is filtered out.
    if (SaveBenchFile(path, f.tables, f.bench)) {
        state.SkipWithError("the bench could not be saved");
        return;
    }
    for (auto _ : state) {
        BenchFileRead read = LoadBenchFile(path);
        if (read.status != BenchFileRead::Status::Loaded) {
            state.SkipWithError("the bench did not read");
            return;
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_OpenBenchFile100)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
