#pragma once
// The titration on the main window: the pipettes' "Vaciar en" and "Llenar desde", the
// burette's "Titular", which opens the "Titulación" window over the vessel below the
// burette, the drops that fall at every clock tick while it is open, and the graph window.
// One controller per main window, a child of it, installed with InstallTitration.

#include <QObject>
#include <QPointer>

#include <optional>

#include "dialogs/CDlgGrafica.h"
#include "dialogs/CDlgTitulacion.h"

namespace korvo {

class CBenchList;
class CEquipo;
class CMainFrame;
class CRecipiente;

class CTitrationController : public QObject {
    Q_OBJECT
public:
    // Registers the context commands on the frame's bench and listens to its clock and to
    // the pieces it removes. The frame owns the controller (QObject child).
    explicit CTitrationController(CMainFrame& frame);
    ~CTitrationController() override;

    // The open windows (owned by the main window as its children), or null.
    CDlgTitulacion* TitrationDialog() const { return titration_; }
    CDlgGrafica* GraphDialog() const { return graph_; }
    bool TitrationOpen() const { return titration_ != nullptr; }
    bool GraphOpen() const { return graph_ != nullptr; }

    // "Titular" on `burette` (a piece of the bench): opens the titration window over the
    // first vessel below it, or tells the user there is none. While the window is open,
    // asking again changes nothing.
    void OpenTitration(CEquipo& burette);
    void CloseTitration();
    // "Ver grafica": the graph window of `burette` (a piece of the bench); while it is
    // open, asking again changes nothing.
    void OpenGraph(CRecipiente* burette);
    void CloseGraph();
    // One clock tick: a titration step while the titration window is open.
    void OnClockTick();

    // "Vaciar en" and "Llenar desde" on a pipette (a piece of the bench).
    void EmptyPipette(CEquipo& item);
    void FillPipette(CEquipo& item);

    // The first vessel of the bench, head to tail, other than `burette`, whose top band
    // (5 pixels above and below its top edge) meets the burette's bottom band. Null when
    // there is none. Pieces that are not vessels are passed over.
    static CRecipiente* FindReceiver(const CBenchList& bench, const CEquipo& burette);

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
