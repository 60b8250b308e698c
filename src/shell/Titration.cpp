/*
 * Runs the titration and graph windows of one main window. Opening creates a window as a child of
 * the frame and wires its signals back here; clock ticks then drive titration steps through the
 * document, and changed points refresh the graph if it is open. Closing, whether asked for by the
 * window, a leaving piece or a bench reset, ends in Dispose.
 */
#include "shell/Titration.h"

#include <QCoreApplication>

#include "bench/BenchDocument.h"
#include "bench/CChildView.h"
#include "dialogs/CDlgTitulacion.h"
#include "dialogs/CLlaveBureta.h"
#include "equipment/CRecipiente.h"
#include "platform/MessageBox.h"
#include "shell/CMainFrame.h"

namespace korvo {

namespace {

// Hides a window and lets it go once the event that asked for it is over.
template <typename Dialog>
void Dispose(QPointer<Dialog>& dialog)
{
    // The member is cleared first, so the controller counts the window as closed at once although
    // the object lives on until deleteLater takes effect. Deleting it directly could destroy a
    // window still inside the signal that asked to close it.
    Dialog* d = dialog.data();
    dialog.clear();
    if (d == nullptr)
        return;
    d->disconnect();
    d->hide();
    d->deleteLater();
}

} // namespace

CTitrationController::CTitrationController(CMainFrame& frame) : QObject(&frame), frame_(frame)
{
    setObjectName(QStringLiteral("titration"));
    chooseDataPath = &CDlgGrafica::AskSavePath;
    connect(frame.BenchView(), &CChildView::clockTick, this, &CTitrationController::OnClockTick);
    CBenchDocument& document = frame.App().document;
    connect(&document, &CBenchDocument::pieceAboutToBeRemoved, this, &CTitrationController::OnAboutToRemove);
    connect(&document, &CBenchDocument::aboutToReset, this, &CTitrationController::CloseAll);
}

CTitrationController::~CTitrationController() = default;

void CTitrationController::OpenTitration(CRecipiente& burette, CRecipiente* receiver)
{
    if (titration_ != nullptr) {
        titration_->raise();
        titration_->activateWindow();
        return;
    }
    if (receiver == nullptr) {
        MessageBox(QCoreApplication::translate("Titration", "No esta definido el equipo para titulación"), QString(), MsgButtons::Ok,
                   MsgIcon::Information);
        return;
    }
    titration_ = new CDlgTitulacion(frame_.App().tables, &burette, receiver, &frame_);
    connect(titration_, &CDlgTitulacion::closeRequested, this, &CTitrationController::CloseTitration);
    connect(titration_, &CDlgTitulacion::graphRequested, this, &CTitrationController::OpenGraph);
    connect(titration_, &CDlgTitulacion::pointsChanged, this, [this] {
        if (graph_ != nullptr)
            graph_->RefreshPlot();
    });
    titration_->show();
    frame_.App().notebook.NoteTitrationStart(burette, *receiver);
}

void CTitrationController::CloseTitration()
{
    // The end is noted before Dispose clears the pointer, since the burette and receiver are read
    // from the window. With no titration window nothing is noted, so CloseAll can call this when
    // only the graph is up.
    if (titration_ != nullptr && titration_->Burette() != nullptr)
        frame_.App().notebook.NoteTitrationEnd(*titration_->Burette(), titration_->Receiver());
    Dispose(titration_);
}

void CTitrationController::OpenGraph(CRecipiente* burette)
{
    // The burette is the titration window's, which closes before it goes.
    if (burette == nullptr)
        return;
    if (graph_ != nullptr) {
        graph_->raise();
        graph_->activateWindow();
        return;
    }
    graph_ = new CDlgGrafica(burette, &frame_);
    graph_->chooseSavePath = chooseDataPath;
    connect(graph_, &CDlgGrafica::closeRequested, this, &CTitrationController::CloseGraph);
    graph_->show();
}

void CTitrationController::CloseGraph() { Dispose(graph_); }

void CTitrationController::CloseAll()
{
    CloseTitration();
    CloseGraph();
}

void CTitrationController::OnClockTick()
{
    if (titration_ == nullptr || titration_->Receiver() == nullptr)
        return;
    // The drop changes the receiver (and the burette): an operation of the document.
    CDlgTitulacion* titration = titration_;
    CBenchDocument& document = frame_.App().document;
    // The drops that fall while the stopcock stays open are one step of the history.
    if (titration->Stopcock()->Opening() == 0) {
        // A closed stopcock ends the merged step, so drops after the next opening form a new one.
        document.EndStep(StepMerge::Titration);
        return;
    }
    document.Apply(*titration->Receiver(), [titration] { return titration->TitrationStep(); },
                   QCoreApplication::translate("Titration", "Titular"), StepMerge::Titration);
}

void CTitrationController::OnAboutToRemove(const CEquipo* piece)
{
    if (piece == nullptr)
        return;
    // The graph can stay open after the titration window closes, so its burette is checked
    // separately. One match closes both: removing the receiver of an open titration also closes
    // the graph.
    const bool titrationUses =
        titration_ != nullptr && (piece == titration_->Burette() || piece == titration_->Receiver());
    const bool graphUses = graph_ != nullptr && piece == graph_->Burette();
    if (titrationUses || graphUses)
        CloseAll();
}

CTitrationController* InstallTitration(CMainFrame& frame)
{
    // The constructor makes the frame the parent, so a second call finds the first controller here
    // and the clock is not connected twice.
    if (auto* existing = frame.findChild<CTitrationController*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CTitrationController(frame);
}

} // namespace korvo
