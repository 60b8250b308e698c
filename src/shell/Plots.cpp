#include "shell/Plots.h"

#include "bench/CChildView.h"
#include "bench/Readings.h"
#include "shell/CMainFrame.h"

namespace korvo {

CPlotController::CPlotController(CMainFrame& frame) : QObject(&frame), frame_(frame), recorder_(frame.App().recorder)
{
    setObjectName(QStringLiteral("plots"));
    chooseDataPath = &CDlgGrafica::AskSavePath;
    CReadingRecorder& recorder = frame.App().recorder;
    // A step lasts what the window's clock gives it: its ticks per step of its timer.
    CChildView* view = frame.BenchView();
    recorder.SetStepDuration([view] {
        return view->Clock().TicksPerStep() * SimulationClock::kTimerPeriodMs / 1000.0;
    });
    connect(&recorder, &CReadingRecorder::recorded, this, &CPlotController::RefreshAll);
    connect(&recorder, &CReadingRecorder::seriesEnding, this, &CPlotController::OnSeriesEnding);
}

CPlotController::~CPlotController()
{
    // Runs while the frame is being destroyed (a child object): the frame is not used here.
    recorder_.SetStepDuration({});
}

CDlgLecturas* CPlotController::Open(CEquipo& piece)
{
    if (CDlgLecturas* open = WindowOf(&piece)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    const CReadingSeries* series = frame_.App().recorder.Start(piece);
    if (series == nullptr)
        return nullptr;
    auto* window = new CDlgLecturas(*series, &frame_);
    window->chooseSavePath = chooseDataPath;
    connect(window, &CDlgLecturas::closeRequested, this, [this, window] { Close(window); });
    windows_.emplace_back(window);
    window->show();
    return window;
}

void CPlotController::Close(CDlgLecturas* window)
{
    if (window == nullptr)
        return;
    std::erase_if(windows_, [window](const QPointer<CDlgLecturas>& w) { return w == window || w.isNull(); });
    const CReadingSeries* series = &window->Series();
    window->disconnect(this);
    window->hide();
    window->deleteLater();
    frame_.App().recorder.Stop(series);
}

std::vector<CDlgLecturas*> CPlotController::Windows() const
{
    std::vector<CDlgLecturas*> open;
    for (const auto& w : windows_)
        if (w != nullptr)
            open.push_back(w);
    return open;
}

CDlgLecturas* CPlotController::WindowOf(const CEquipo* piece) const
{
    for (const auto& w : windows_)
        if (w != nullptr && w->Series().Piece() == piece)
            return w;
    return nullptr;
}

void CPlotController::OnSeriesEnding(const CReadingSeries* series)
{
    // The window goes before its series; the recorder drops the series itself.
    for (const auto& w : windows_)
        if (w != nullptr && &w->Series() == series) {
            CDlgLecturas* window = w;
            std::erase_if(windows_, [window](const QPointer<CDlgLecturas>& o) { return o == window || o.isNull(); });
            window->disconnect(this);
            window->hide();
            window->deleteLater();  // shows nothing more: it is out of the list
            return;
        }
}

void CPlotController::RefreshAll()
{
    for (const auto& w : windows_)
        if (w != nullptr)
            w->Refresh();
}

CPlotController* InstallPlots(CMainFrame& frame)
{
    if (auto* existing = frame.findChild<CPlotController*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CPlotController(frame);
}

} // namespace korvo
