#pragma once
// The titration on the main window: the "Titulación" window that the burette's "Titular"
// opens over the vessel below it, the drops that fall at every clock tick while it is
// open, and the graph window; the lab notebook is told when a titration starts and ends.
// Both windows close when the bench document announces that the burette or the receiver
// is leaving, or that the whole bench is. One controller per
// main window, a child of it, installed with InstallTitration.

#include <QObject>
#include <QPointer>

#include <optional>

#include "dialogs/CDlgGrafica.h"
#include "dialogs/CDlgTitulacion.h"

namespace korvo {

class CEquipo;
class CMainFrame;
class CRecipiente;

class CTitrationController : public QObject {
    Q_OBJECT
public:
    // Listens to the frame's clock and to its bench document. The frame owns the
    // controller (QObject child).
    explicit CTitrationController(CMainFrame& frame);
    ~CTitrationController() override;

    // The open windows (owned by the main window as its children), or null.
    CDlgTitulacion* TitrationDialog() const { return titration_; }
    CDlgGrafica* GraphDialog() const { return graph_; }
    bool TitrationOpen() const { return titration_ != nullptr; }
    bool GraphOpen() const { return graph_ != nullptr; }

    // "Titular" on `burette` (a piece of the bench): opens the titration window over
    // `receiver`, the first vessel below it, or tells the user there is none (null). While
    // the window is open, asking again changes nothing.
    void OpenTitration(CRecipiente& burette, CRecipiente* receiver);
    void CloseTitration();
    // "Ver grafica": the graph window of `burette` (a piece of the bench); while it is
    // open, asking again changes nothing.
    void OpenGraph(CRecipiente* burette);
    void CloseGraph();
    // One clock tick: a titration step while the titration window is open.
    void OnClockTick();

    // Where the graph window's "Guardar datos" writes; the standard save dialog unless
    // replaced (tests). Given to every graph window this controller opens.
    CDlgGrafica::ChooseSavePath chooseDataPath;

private:
    void OnAboutToRemove(const CEquipo* piece);
    // Closes both windows (the pieces they use are going).
    void CloseAll();

    CMainFrame& frame_;
    QPointer<CDlgTitulacion> titration_;
    QPointer<CDlgGrafica> graph_;
};

// Installs the titration on a main window (once); returns the controller, owned by the
// window.
CTitrationController* InstallTitration(CMainFrame& frame);

} // namespace korvo
