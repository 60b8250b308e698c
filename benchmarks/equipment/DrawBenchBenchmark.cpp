// Painting a full bench: 50 assorted vessels holding liquid, a textured solid and gas,
// boiling at full intensity, labelled, on a 1920 × 1080 surface, as one clock step's
// repaint does it (white background, label font, every piece drawn with its bubbles and
// vapour advanced). Pictures are the synthetic ones of the tests, of the artwork's sizes.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "SyntheticPictures.h"
#include "TestApp.h"
#include "TestTables.h"
#include "equipment/CreateEquipment.h"
#include "equipment/CRecipiente.h"
#include "equipment/InsertionPoint.h"
#include "equipment/Pictures.h"
#include "platform/CDC.h"
#include "platform/Downscale.h"
#include "platform/Random.h"

namespace korvo {
namespace {

constexpr int32_t kCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 20, 21, 22, 23, 12, 30, 31, 36};

BenchList MakeBench(const PracticeTables& tables)
{
    BenchList bench;
    for (int i = 0; i < 50; ++i) {
        SetPuntoInsercion(90 + (i % 10) * 185, 260 + (i / 10) * 200);
        auto piece = CreateEquipment(kCodes[i % std::size(kCodes)]);
        auto& v = dynamic_cast<CRecipiente&>(*piece);
        v.solution.liquid.AddSubstance(tables, test::kTestWater, 0.4 * v.capacity, AmountUnit::Millilitres);
        v.solution.liquid.AddSubstance(tables, test::kTestInk, 0.1 * v.capacity, AmountUnit::Millilitres);
        v.solution.solid.AddSubstance(tables, test::kTestZinc, 0.01 * v.capacity, AmountUnit::Moles);
        v.solution.gas.AddSubstance(tables, test::kTestOxygen, 0.01, AmountUnit::Moles);
        v.solution.boilIntensity = 30;
        v.label = "A" + std::to_string(i % 10);
        v.selected = i == 17;
        bench.push_back(std::move(piece));
    }
    return bench;
}

// One clock step's repaint of the whole 1920 × 1080 surface.
void PaintBench(CDC& dc, BenchList& bench, const PracticeTables& tables)
{
    dc.PatBlt(0, 0, 1920, 1080, RasterOp::Whiteness);
    dc.SelectFont(CFont("Arial", 14));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(0xFF0000);
    for (auto& piece : bench) {
        piece->animateParticles = 1;
        piece->Draw(&dc, tables);
    }
}

void BM_DrawFullBench(benchmark::State& state)
{
    test::EnsureGuiApp();
    test::InstallSyntheticPictures();
    SRand(7);
    const PracticeTables tables = test::TestTables();
    BenchList bench = MakeBench(tables);
    CBitmap surface(1920, 1080);
    CDC dc(surface);
    for (auto _ : state) {
        PaintBench(dc, bench, tables);
        benchmark::DoNotOptimize(surface.GetPixel(960, 540));
    }
}
BENCHMARK(BM_DrawFullBench)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same bench with the program's own artwork on a 1920 × 1080 (logical) surface at a
// device pixel ratio of 1 and of 2 (a screen at 200 %: 3840 × 2160 pixels, the 2×
// pictures). A frame at 60 Hz leaves 16 ms.
void BM_DrawFullBenchArtwork(benchmark::State& state)
{
    test::EnsureGuiApp();
    ClearPictureOverrides();
    SRand(7);
    const int ratio = int(state.range(0));
    const PracticeTables tables = test::TestTables();
    BenchList bench = MakeBench(tables);
    CBitmap surface(1920 * ratio, 1080 * ratio);
    surface.SetScale(ratio);
    CDC dc(surface);
    for (auto _ : state) {
        PaintBench(dc, bench, tables);
        benchmark::DoNotOptimize(surface.GetPixel(960, 540));
    }
    state.counters["ratio"] = ratio;
}
BENCHMARK(BM_DrawFullBenchArtwork)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same on a screen at 125 % or 150 % (the argument, in percent): the bench composed at
// 2× with the 2× pictures, then averaged down to the screen's pixels, as the bench view
// does it; BM_AverageFullBench is the averaging alone.
void BM_DrawFullBenchArtworkBetweenScales(benchmark::State& state)
{
    test::EnsureGuiApp();
    ClearPictureOverrides();
    SRand(7);
    const double ratio = state.range(0) / 100.0;
    const PracticeTables tables = test::TestTables();
    BenchList bench = MakeBench(tables);
    CBitmap fine(1920 * 2, 1080 * 2);
    fine.SetScale(2);
    CDC dc(fine);
    QImage shown(int(1920 * ratio), int(1080 * ratio), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        PaintBench(dc, bench, tables);
        AverageInto(fine.Image(), shown, shown.rect());
        benchmark::DoNotOptimize(shown.pixel(960, 540));
    }
    state.counters["ratio"] = ratio;
}
BENCHMARK(BM_DrawFullBenchArtworkBetweenScales)->Arg(125)->Arg(150)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_AverageFullBench(benchmark::State& state)
{
    const double ratio = state.range(0) / 100.0;
    QImage fine(1920 * 2, 1080 * 2, QImage::Format_RGB32);
    fine.setDevicePixelRatio(2);
    fine.fill(Qt::white);
    QImage shown(int(1920 * ratio), int(1080 * ratio), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        AverageInto(fine, shown, shown.rect());
        benchmark::DoNotOptimize(shown.pixel(960, 540));
    }
}
BENCHMARK(BM_AverageFullBench)->Arg(125)->Arg(150)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace korvo
