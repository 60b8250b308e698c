#include "shell/Titration.h"

#include "bench/BenchList.h"
#include "bench/CChildView.h"
#include "dialogs/CDlgTitulacion.h"
#include "dialogs/MaterialCommands.h"
#include "equipment/CEquipo.h"
#include "equipment/CRecipiente.h"
#include "equipment/Menu.h"
#include "platform/MessageBox.h"
#include "shell/CMainFrame.h"

namespace korvo {

namespace {

bool Meets(const CRect& a, const CRect& b) { return !a.Intersect(b).IsRectEmpty(); }

CRecipiente* AsPipette(CEquipo& item)
{
    if (item.typeCode != code::kPipetaGraduada && item.typeCode != code::kPipetaVolumetrica)
        return nullptr;
    return dynamic_cast<CRecipiente*>(&item);
}

// Hides a window and lets it go once the event that asked for it is over.
template <typename Dialog>
void Dispose(QPointer<Dialog>& dialog)
{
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
    CChildView* view = frame.BenchView();
    view->SetCommandHandler(kCmdEmptyInto, [this](CEquipo& item) { EmptyPipette(item); });
    view->SetCommandHandler(kCmdFillFrom, [this](CEquipo& item) { FillPipette(item); });
    view->SetCommandHandler(kCmdTitrate, [this](CEquipo& item) { OpenTitration(item); });
    connect(view, &CChildView::clockTick, this, &CTitrationController::OnClockTick);
    connect(view, &CChildView::aboutToRemove, this, &CTitrationController::OnAboutToRemove);
    // A practice that is loaded replaces every piece without removing them one by one.
    CKorvoApp& app = frame.App();
    auto previous = app.beforePracticeReplaced;
    app.beforePracticeReplaced = [this, previous] {
        CloseAll();
        if (previous)
            previous();
    };
}

CTitrationController::~CTitrationController() = default;

CRecipiente* CTitrationController::FindReceiver(const CBenchList& bench, const CEquipo& burette)
{
    const CRect& b = burette.bounds;
    const CRect bottomBand(b.left, b.bottom - 5, b.right, b.bottom + 5);
    for (const auto& piece : bench) {
        if (piece.get() == &burette || piece->GetCategory() != EquipmentCategory::Vessel)
            continue;
        const CRect& r = piece->bounds;
        if (Meets(CRect(r.left, r.top - 5, r.right, r.top + 5), bottomBand))
            return dynamic_cast<CRecipiente*>(piece.get());
    }
    return nullptr;
}

void CTitrationController::OpenTitration(CEquipo& item)
{
    auto* burette = dynamic_cast<CRecipiente*>(&item);
    if (burette == nullptr)
        return;
    if (titration_ != nullptr) {
        titration_->raise();
        titration_->activateWindow();
        return;
    }
    CRecipiente* receiver = FindReceiver(frame_.App().bench, item);
    if (receiver == nullptr) {
        MessageBox(QStringLiteral("No esta definido el equipo para titulación"), QString(), MsgButtons::Ok,
                   MsgIcon::Information);
        return;
    }
    titration_ = new CDlgTitulacion(frame_.App().tables, burette, receiver, &frame_);
    connect(titration_, &CDlgTitulacion::closeRequested, this, &CTitrationController::CloseTitration);
    connect(titration_, &CDlgTitulacion::graphRequested, this, &CTitrationController::OpenGraph);
    connect(titration_, &CDlgTitulacion::pointsChanged, this, [this] {
        if (graph_ != nullptr)
            graph_->RefreshPlot();
    });
    titration_->show();
}

void CTitrationController::CloseTitration() { Dispose(titration_); }

void CTitrationController::OpenGraph(CRecipiente* burette)
{
    if (burette == nullptr || !frame_.App().bench.Contains(burette))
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
    if (titration_ != nullptr && titration_->TitrationStep())
        frame_.BenchView()->Repaint();
}

void CTitrationController::OnAboutToRemove(const CEquipo* piece)
{
    if (piece == nullptr)
        return;
    const bool titrationUses =
        titration_ != nullptr && (piece == titration_->Burette() || piece == titration_->Receiver());
    const bool graphUses = graph_ != nullptr && piece == graph_->Burette();
    if (titrationUses || graphUses)
        CloseAll();
}

void CTitrationController::EmptyPipette(CEquipo& item)
{
    CRecipiente* pipette = AsPipette(item);
    if (pipette == nullptr || pipette->outflowPartner == nullptr)
        return;
    const PracticeTables& tables = frame_.App().tables;
    if (item.typeCode == code::kPipetaVolumetrica) {
        pipette->PourLiquid(tables, *pipette->outflowPartner, 10.0);
        return;
    }
    const std::optional<double> volume = AskVolume(&frame_, pipette->solution.liquid.volume);
    // The vessel below is asked again: the pipette may have moved meanwhile.
    if (volume && pipette->outflowPartner != nullptr && frame_.App().bench.Contains(pipette))
        pipette->PourLiquid(tables, *pipette->outflowPartner, *volume);
}

void CTitrationController::FillPipette(CEquipo& item)
{
    CRecipiente* pipette = AsPipette(item);
    if (pipette == nullptr || pipette->outflowPartner == nullptr)
        return;
    const PracticeTables& tables = frame_.App().tables;
    if (item.typeCode == code::kPipetaVolumetrica) {
        pipette->outflowPartner->PourLiquid(tables, *pipette, 10.0);
        return;
    }
    const std::optional<double> volume = AskVolume(&frame_, pipette->capacity);
    if (volume && pipette->outflowPartner != nullptr && frame_.App().bench.Contains(pipette))
        pipette->outflowPartner->PourLiquid(tables, *pipette, *volume);
}

CTitrationController* InstallTitration(CMainFrame& frame)
{
    if (auto* existing = frame.findChild<CTitrationController*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CTitrationController(frame);
}

} // namespace korvo
