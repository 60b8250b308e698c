#pragma once
// The plot windows on the main window: "Gráfica" of a measuring instrument and "Gráfica de
// destilación" of a ball flask open a window over a series of the application's reading
// recorder, which the clock's steps feed; each window adds the new points after every
// step. A window closes when its piece leaves the bench or the whole bench goes (the
// recorder announces its series' end first), and its series ends with it. One controller
// per main window, a child of it, installed with InstallPlots.

#include <QObject>
#include <QPointer>

#include <vector>

#include "bench/Readings.h"
#include "dialogs/CDlgLecturas.h"

namespace korvo {

class CEquipo;
class CMainFrame;
class CReadingSeries;

class CPlotController : public QObject {
    Q_OBJECT
public:
    // Listens to the frame's recorder; the frame owns the controller (QObject child).
    explicit CPlotController(CMainFrame& frame);
    ~CPlotController() override;

    // Opens the plot of `piece` (a piece of the bench), or brings its window forward.
    // Null when the piece cannot be plotted.
    CDlgLecturas* Open(CEquipo& piece);
    void Close(CDlgLecturas* window);
    // The open windows (children of the main window), oldest first.
    std::vector<CDlgLecturas*> Windows() const;
    CDlgLecturas* WindowOf(const CEquipo* piece) const;

    // Where the windows' "Guardar datos" writes; the standard save dialog unless replaced
    // (tests). Given to every window this controller opens.
    CDlgGrafica::ChooseSavePath chooseDataPath;

private:
    void OnSeriesEnding(const CReadingSeries* series);
    // Takes `window` out of the list and deletes it later; its series is left as it is.
    void LetGo(CDlgLecturas* window);
    void RefreshAll();

    CMainFrame& frame_;
    CReadingRecorder& recorder_;  // the application's, which outlives the frame
    std::vector<QPointer<CDlgLecturas>> windows_;
};

// Installs the plots on a main window (once); returns the controller, owned by the window.
CPlotController* InstallPlots(CMainFrame& frame);

} // namespace korvo
