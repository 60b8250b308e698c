#include "shell/Plots.h"

#include "bench/CChildView.h"
#include "bench/Readings.h"
#include "shell/CMainFrame.h"

namespace korvo {

CPlotController::CPlotController(CMainFrame& frame) : QObject(&frame), frame_(frame), recorder_(frame.App().recorder)
{
    setObjectName(QStringLiteral("plots"));
    chooseDataPath = &CDlgGrafica::AskSavePath;
    // A step lasts what the window's clock gives it: its ticks per step of its timer.
    CChildView* view = frame.BenchView();
    recorder_.SetStepDuration([view] {
        return view->Clock().TicksPerStep() * SimulationClock::kTimerPeriodMs / 1000.0;
    });
    connect(&recorder_, &CReadingRecorder::recorded, this, &CPlotController::RefreshAll);
    connect(&recorder_, &CReadingRecorder::seriesEnding, this, &CPlotController::OnSeriesEnding);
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
    const CReadingSeries* series = recorder_.Start(piece);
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
    const CReadingSeries* series = &window->Series();
    LetGo(window);
    recorder_.Stop(series);
}

void CPlotController::LetGo(CDlgLecturas* window)
{
    // Out of the list, it shows nothing more; it goes once the event that closed it is over.
    std::erase_if(windows_, [window](const QPointer<CDlgLecturas>& w) { return w == window || w.isNull(); });
    window->disconnect(this);
    window->hide();
    window->deleteLater();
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
        if (w != nullptr && &w->Series() == series)
            return LetGo(w);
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
