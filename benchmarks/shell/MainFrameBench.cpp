// The laboratory window with a full bench, with the real artwork: creating the main window
// and painting it the first time, and one timer message of the clock with a burning burner
// including the repaint it causes. Without a display (offscreen platform).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "bench/CChildView.h"
#include "equipment/CRecipiente.h"
#include "equipment/CreateEquipment.h"
#include "equipment/HeatSources.h"
#include "equipment/InsertionPoint.h"
#include "equipment/TestApp.h"
#include "platform/Random.h"
#include "shell/CKorvoApp.h"
#include "shell/CMainFrame.h"

namespace korvo {
namespace {

constexpr int32_t kCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 20, 21, 22, 23, 12, 41, 43, 44, 45, 46};

// 50 pieces in rows over a 1600 × 900 bench, vessels holding water; piece 0 is a burner
// with a beaker of water on it, in view.
void FillBench(CKorvoApp& app)
{
    SetPuntoInsercion(120, 600);
    app.document.AddTail(CreateEquipment(code::kMechero));
    auto* burner = static_cast<CFuenteCalor*>(app.bench.Tail());
    SetPuntoInsercion(100, burner->top);
    auto* beaker = static_cast<CRecipiente*>(app.document.AddTail(CreateEquipment(code::kVaso250)));
    beaker->solution.liquid.AddSubstance(app.tables, kWater, 150, AmountUnit::Millilitres);
    for (int i = 2; i < 50; ++i) {
        SetPuntoInsercion(250 + (i % 8) * 170, 250 + (i / 8) * 120);
        CEquipo* piece = app.document.AddTail(CreateEquipment(kCodes[i % std::size(kCodes)]));
        if (auto* v = dynamic_cast<CRecipiente*>(piece))
            v->solution.liquid.AddSubstance(app.tables, kWater, 0.5 * v->capacity, AmountUnit::Millilitres);
    }
}

void BM_CreateAndFirstPaint(benchmark::State& state)
{
    test::EnsureGuiApp();
    SRand(3);
    for (auto _ : state) {
        CKorvoApp app;
        FillBench(app);
        CMainFrame frame(app);
        frame.resize(1920, 1080);
        frame.show();
        QApplication::processEvents();  // lays out and paints
        benchmark::DoNotOptimize(frame.BenchView()->grab());
        frame.hide();
    }
}
BENCHMARK(BM_CreateAndFirstPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TimerTickWithBurner(benchmark::State& state)
{
    test::EnsureGuiApp();
    SRand(3);
    CKorvoApp app;
    FillBench(app);
    CMainFrame frame(app);
    frame.resize(1920, 1080);
    frame.show();
    QApplication::processEvents();
    CChildView* view = frame.BenchView();
    view->StopClock();
    view->SetTicksPerStep(1);  // every message is a step
    for (auto _ : state) {
        view->OnTimer();
        QApplication::processEvents();  // the repaint the step asked for
    }
}
BENCHMARK(BM_TimerTickWithBurner)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace korvo
