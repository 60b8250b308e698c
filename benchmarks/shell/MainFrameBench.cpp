// The laboratory window with a full bench, with the real artwork: creating the main window
// and painting it the first time, and one timer message of the clock with a burning burner
// including the repaint it causes, also with three plot windows open; writing a report of
// about ten pages. Without a display (offscreen platform).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cmath>
#include <list>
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
#include "shell/Plots.h"
#include "shell/Recovery.h"
#include "shell/ReportExport.h"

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

// Timer messages of the full bench's clock, each a step, with the repaint that follows
// (the bench's, and that of the plot windows of the first `plotCount` measuring instruments).
void RunTicks(benchmark::State& state, size_t plotCount)
{
    test::EnsureGuiApp();
    SRand(3);
    CKorvoApp app;
    FillBench(app);
    CMainFrame frame(app);
    frame.resize(1920, 1080);
    frame.show();
    CPlotController* plots = plotCount > 0 ? InstallPlots(frame) : nullptr;
    for (const auto& piece : app.bench)
        if (plots != nullptr && plots->Windows().size() < plotCount && CReadingRecorder::Plottable(*piece))
            plots->Open(*piece);
    if (plots != nullptr && plots->Windows().size() != plotCount) {
        state.SkipWithError("not enough instruments on the bench");
        return;
    }
    QApplication::processEvents();
    CChildView* view = frame.BenchView();
    view->StopClock();
    view->SetTicksPerStep(1);  // every message is a step
    for (auto _ : state) {
        view->OnTimer();
        QApplication::processEvents();  // the repaint the step asked for
    }
    if (plots != nullptr)
        state.counters["puntos"] = double(plots->Windows().front()->PlottedCount());
}

void BM_TimerTickWithBurner(benchmark::State& state) { RunTicks(state, 0); }
BENCHMARK(BM_TimerTickWithBurner)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same tick with three plot windows open, each taking its point of the step.
void BM_TimerTickWithThreePlots(benchmark::State& state) { RunTicks(state, 3); }
BENCHMARK(BM_TimerTickWithThreePlots)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A report of about ten pages: a long notebook, three plots, a titration with its table and
// the bench, written as a PDF.
void BM_ExportTenPageReport(benchmark::State& state)
{
    test::EnsureGuiApp();
    SRand(3);
    CKorvoApp app;
    FillBench(app);
    for (int i = 0; i < 150; ++i)
        app.notebook.Add(QStringLiteral("Se agregaron %1.00 ml de agua a «Vaso %2».").arg(i % 50).arg(i));
    for (int i = 0; i < 10; ++i)
        app.notebook.NoteReadings();
    ReportContent content = BenchReport(app.tables, app.bench.Items());
    content.student = QStringLiteral("Ana Torres");
    content.withNotebook = true;
    for (const NotebookEntry& e : app.notebook.Entries())
        content.notebook << CLabNotebook::EntryText(e);
    std::list<TitrationPoint> points;
    for (int i = 1; i <= 400; ++i)
        points.push_front({i * 0.05, 2 + 10.0 / (1 + std::exp(-(i * 0.05 - 10) * 4))});
    QImage plot(900, 560, QImage::Format_RGB32);
    plot.fill(Qt::white);
    for (int i = 0; i < 3; ++i)
        content.figures.push_back({QStringLiteral("Gráfica %1").arg(i), plot, {}});
    content.figures.push_back({QStringLiteral("Titulación"), plot, TitrationTable(points)});
    const QString path = QDir::temp().filePath(QStringLiteral("korvo-report-bench-%1.pdf").arg(::getpid()));
    for (auto _ : state)
        if (WriteReportPdf(content, path, QPageSize::A4)) {
            state.SkipWithError("the report could not be written");
            break;
        }
    QFile pdf(path);
    if (pdf.open(QIODevice::ReadOnly))
        state.counters["paginas"] = double(pdf.readAll().count("/Type /Page\n"));
    QFile::remove(path);
}
BENCHMARK(BM_ExportTenPageReport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
