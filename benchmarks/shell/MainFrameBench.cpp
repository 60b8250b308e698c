// The laboratory window with a full bench, with the real artwork: creating the main window
// and painting it the first time, and one timer message of the clock with a burning burner
// including the repaint it causes. Without a display (offscreen platform).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <unistd.h>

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
#include "shell/Recovery.h"

namespace korvo {
namespace {

constexpr int32_t kCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 20, 21, 22, 23, 12, 41, 43, 44, 45, 46};

// `count` pieces in rows over a 1600 × 900 bench, vessels holding water; piece 0 is a
// burner with a beaker of water on it, in view. They come in as an opened bench does.
void FillBench(CKorvoApp& app, int count = 50)
{
    BenchList pieces;
    SetPuntoInsercion(120, 600);
    pieces.push_back(CreateEquipment(code::kMechero));
    SetPuntoInsercion(100, pieces.back()->top);
    pieces.push_back(CreateEquipment(code::kVaso250));
    static_cast<CRecipiente*>(pieces.back().get())
        ->solution.liquid.AddSubstance(app.tables, kWater, 150, AmountUnit::Millilitres);
    for (int i = 2; i < count; ++i) {
        SetPuntoInsercion(250 + (i % 8) * 170, 250 + (i / 8 % 8) * 120);
        pieces.push_back(CreateEquipment(kCodes[i % std::size(kCodes)]));
        if (auto* v = dynamic_cast<CRecipiente*>(pieces.back().get()))
            v->solution.liquid.AddSubstance(app.tables, kWater, 0.5 * v->capacity, AmountUnit::Millilitres);
    }
    app.document.ReplacePractice(app.tables, std::move(pieces));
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

// The snapshot a step of the undo history keeps, of a 100-piece bench.
void BM_UndoSnapshot100(benchmark::State& state)
{
    test::EnsureGuiApp();
    CKorvoApp app;
    FillBench(app, 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(app.document.Snapshot());
}
BENCHMARK(BM_UndoSnapshot100)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One autosave of a modified 100-piece bench, as the window's timer runs it.
void BM_Autosave100(benchmark::State& state)
{
    test::EnsureGuiApp();
    CKorvoApp app;
    FillBench(app, 100);
    CMainFrame frame(app);
    const QString folder = QDir::temp().filePath(QStringLiteral("korvo-autosave-bench-%1").arg(::getpid()));
    if (!frame.StartRecovery(folder, 3600)) {
        state.SkipWithError("no recovery folder");
        return;
    }
    app.document.MoveBy(*app.bench.Head(), 1, 0);  // modified
    for (auto _ : state)
        if (frame.Recovery().WriteNow()) {
            state.SkipWithError("the recovery file could not be written");
            break;
        }
    QDir(folder).removeRecursively();
}
BENCHMARK(BM_Autosave100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Undoing a step on a 100-piece bench, with the repaint of the window that follows.
void BM_Undo100WithRepaint(benchmark::State& state)
{
    test::EnsureGuiApp();
    SRand(3);
    CKorvoApp app;
    FillBench(app, 100);
    CMainFrame frame(app);
    frame.resize(1920, 1080);
    frame.show();
    QApplication::processEvents();
    frame.BenchView()->StopClock();
    app.document.MoveBy(*app.bench.Head(), 5, 0);
    app.document.EndStep();
    for (auto _ : state) {
        app.document.Undo();
        QApplication::processEvents();  // the repaint
        state.PauseTiming();
        app.document.Redo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Undo100WithRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace korvo
