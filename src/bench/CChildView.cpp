#include "bench/CChildView.h"

#include <QCoreApplication>
#include <QApplication>

#include <algorithm>
#include <cmath>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "bench/BenchAccessible.h"
#include "bench/BenchDocument.h"
#include "bench/BenchPicture.h"
#include "equipment/CRecipiente.h"
#include "equipment/InsertionPoint.h"
#include "model/PracticeTables.h"
#include "platform/CDC.h"
#include "platform/ColourConv.h"
#include "platform/Contrast.h"
#include "platform/Downscale.h"
#include "platform/MessageBox.h"

namespace korvo {

namespace {

QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// The pixels of a surface of `ratio` that a logical area touches.
QRect DevicePixels(const QRect& area, qreal ratio)
{
    const int left = int(std::floor(area.x() * ratio));
    const int top = int(std::floor(area.y() * ratio));
    return QRect(left, top, int(std::ceil((area.x() + area.width()) * ratio)) - left,
                 int(std::ceil((area.y() + area.height()) * ratio)) - top);
}

} // namespace

CChildView::CChildView(CBenchDocument& document, QWidget* parent)
    : QWidget(parent)
    , document_(document)
{
    // Every pixel is painted by paintEvent: no background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setCursor(Qt::ArrowCursor);
    setMinimumSize(100, 100);
    InstallBenchAccessibility();
    setAccessibleName(QCoreApplication::translate("CChildView", "Mesa de trabajo"));
    setAccessibleDescription(QCoreApplication::translate("CChildView", "Las piezas del laboratorio. Espacio elige una pieza, L la lee, "
                                "la tecla de menú abre sus órdenes."));
    clock_.ResetTickCounter();
    clock_.SetTickListener([this] { emit clockTick(); });
    connect(&document_, &CBenchDocument::pieceAboutToBeRemoved, this, &CChildView::OnPieceLeaving);
    connect(&document_, &CBenchDocument::aboutToReset, this, &CChildView::ResetSelection);
    connect(&document_, &CBenchDocument::changed, this, &CChildView::OnDocumentChanged);
    accessibility_ = new CBenchAccessibility(*this, document_);
    StartClock();
}

CChildView::~CChildView() = default;

// ---------------------------------------------------------------- clock

void CChildView::StartClock()
{
    if (!timer_.isActive())
        timer_.start(SimulationClock::kTimerPeriodMs, Qt::PreciseTimer, this);
    update();
}

void CChildView::StopClock() { timer_.stop(); }

void CChildView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timer_.timerId())
        OnTimer();
    else
        QWidget::timerEvent(event);
}

void CChildView::OnTimer()
{
    changedPieces_.clear();
    if (!clock_.OnTimer(document_, &changedPieces_))
        return;
    // Only what changed is painted again; everything it overlaps is redrawn with it. A
    // step adds and removes no piece.
    for (const CEquipo* piece : changedPieces_)
        update(ToQRect(PaintExtent(*piece)).translated(pan_.x, pan_.y));
}

// ---------------------------------------------------------------- the document's notices

void CChildView::OnPieceLeaving(const CEquipo* piece)
{
    if (piece == pourCandidate_)
        pourCandidate_ = nullptr;
    if (piece == selected_) {
        EndDrag();
        selected_ = nullptr;
        emit selectionChanged();
    }
}

void CChildView::OnDocumentChanged(BenchChange kind, const CEquipo* piece)
{
    switch (kind) {
    case BenchChange::Stepped:
        return;  // OnTimer repaints what the step changed
    case BenchChange::NotesEdited:
        break;
    case BenchChange::Inserted:
        RepaintBench(PaintExtent(*piece));
        break;
    default:
        // Attached parts move with their carrier, pours and commands reach other pieces:
        // the whole bench is repainted.
        update();
        break;
    }
    emit benchChanged();
}

// ---------------------------------------------------------------- painting

void CChildView::Render(QImage& image, const QRect& area) const
{
    const qreal ratio = image.devicePixelRatio();
    if (IsWholeScale(ratio)) {
        Compose(image, area);
        return;
    }
    // Between whole scales the bench is composed at the next one, with the pictures drawn
    // for it, and averaged down to the image's pixels. The pixels on the area's edge
    // straddle logical pixels outside it, so one more logical pixel around is composed.
    const int scale = ComposingScale(ratio);
    const QSize finePixels(int(std::ceil(image.width() / ratio)) * scale + scale,
                           int(std::ceil(image.height() / ratio)) * scale + scale);
    if (fine_.size() != finePixels || fine_.devicePixelRatio() != scale) {
        fine_ = QImage(finePixels, QImage::Format_RGB32);
        fine_.setDevicePixelRatio(scale);
    }
    Compose(fine_, area.adjusted(-1, -1, 1, 1).intersected(QRect(QPoint(0, 0), finePixels / scale)));
    AverageInto(fine_, image, DevicePixels(area, ratio));
}

void CChildView::Compose(QImage& image, const QRect& area) const
{
    {
        CDC dc(image);
        dc.SetViewportOrg(pan_.x, pan_.y);
        const CRect benchArea(area.left() - pan_.x, area.top() - pan_.y, area.right() + 1 - pan_.x,
                              area.bottom() + 1 - pan_.y);
        DrawBench(dc, document_.Bench().Items(), document_.Tables(), benchArea);
        // The vessel the keyboard chose as a pour's target: a second frame around it.
        if (pourCandidate_ != nullptr)
            dc.DrawSelectionFrame(pourCandidate_->bounds.Inflated(4, 4));
    }
    if (highContrast_)
        ApplyHighContrast(image, DevicePixels(area, image.devicePixelRatio()), palette().color(QPalette::Window));
}

void CChildView::SetHighContrast(bool on)
{
    if (highContrast_ == on)
        return;
    highContrast_ = on;
    update();
}

void CChildView::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect().intersected(rect());
    if (area.isEmpty())
        return;
    // The buffer holds the screen's pixels: its device pixel ratio is the screen's, so
    // that glass and text are painted at the screen's resolution (positions stay logical).
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (buffer_.size() != pixels || buffer_.devicePixelRatio() != ratio) {
        buffer_ = QImage(pixels, QImage::Format_RGB32);
        buffer_.setDevicePixelRatio(ratio);
    }
    // The buffer is drawn again wherever the window shows it: outside `area` it may hold
    // stale pixels, which are never copied to the window.
    Render(buffer_, area);
    QPainter painter(this);
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    painter.drawImage(QRectF(area), buffer_, source);
}

void CChildView::RepaintBench(const CRect& benchArea)
{
    update(ToQRect(benchArea).translated(pan_.x, pan_.y));
}

void CChildView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window's centre, taken as a bench point as it stands.
    SetPuntoInsercion(width() / 2, height() / 2);
}

void CChildView::SetPanOffset(CPoint pan)
{
    pan_ = pan;
    SetPuntoInsercion(width() / 2 - pan_.x, height() / 2 - pan_.y);
    update();
}

// ---------------------------------------------------------------- selection

void CChildView::SetSelection(CEquipo* piece)
{
    if (piece != nullptr && !document_.Contains(piece))
        piece = nullptr;
    for (auto& p : document_.Bench())
        p->selected = 0;
    selected_ = piece;
    if (selected_ != nullptr)
        selected_->selected = 1;
    update();
    emit selectionChanged();
}

void CChildView::SelectAt(CPoint p) { SetSelection(document_.Bench().TopmostAt(p)); }

void CChildView::ResetSelection()
{
    EndDrag();
    // A pour waiting for its target ends with the pieces it was about.
    if (decantPending_ || transferPending_)
        CancelPours();
    pourCandidate_ = nullptr;
    if (panning_) {
        panning_ = false;
        releaseMouse();
        UpdatePourCursor();
    }
    SetSelection(nullptr);
}

void CChildView::EndDrag()
{
    if (!dragging_)
        return;
    dragging_ = false;
    releaseMouse();
}

// ---------------------------------------------------------------- pours

void CChildView::BeginDecant()
{
    decantPending_ = true;
    UpdatePourCursor();
}

void CChildView::BeginTransfer()
{
    transferPending_ = true;
    UpdatePourCursor();
}

void CChildView::CancelPours()
{
    decantPending_ = transferPending_ = false;
    UpdatePourCursor();
}

void CChildView::UpdatePourCursor()
{
    const bool pending = decantPending_ || transferPending_;
    if (!pending && pourCandidate_ != nullptr) {
        pourCandidate_ = nullptr;
        update();
    }
    if (!panning_)
        setCursor(pending ? LoadCursorResource(kCursorPour) : QCursor(Qt::ArrowCursor));
    if (decantPending_)
        emit statusText(QCoreApplication::translate("CChildView", "Decantar: haga clic en el recipiente que recibirá el líquido "
                                       "(Esc cancela)."));
    else if (transferPending_)
        emit statusText(QCoreApplication::translate("CChildView", "Transferir: haga clic en el recipiente que recibirá todo el "
                                       "contenido (Esc cancela)."));
    else
        emit statusText(QString());
}

CRecipiente* CChildView::PourTargetAt(CPoint p) const
{
    // Back to front: where vessels overlap, the pour goes to the rearmost one.
    for (const auto& piece : document_.Bench()) {
        if (piece.get() == selected_ || !piece->HitTest(p))
            continue;
        if (CRecipiente* vessel = AsVessel(piece.get()))
            return vessel;
    }
    return nullptr;
}

bool CChildView::ServePour(CPoint p)
{
    if (!decantPending_ && !transferPending_)
        return false;
    ServePourInto(PourTargetAt(p));
    return true;
}

void CChildView::ServePourInto(CRecipiente* target)
{
    const bool decant = decantPending_;
    CRecipiente* source = AsVessel(selected_);
    if (source == nullptr) {
        // Nothing to pour from: the request ends without pouring.
        (decant ? decantPending_ : transferPending_) = false;
        UpdatePourCursor();
        return;
    }
    if (target == nullptr || target == source)
        return;  // still waiting for a vessel
    // The request ends first: what the pour has to say is said after its prompt went.
    (decant ? decantPending_ : transferPending_) = false;
    UpdatePourCursor();
    document_.Pour(*source, *target, !decant);
    SetSelection(target);
}

void CChildView::NextPourCandidate(bool forward)
{
    std::vector<CEquipo*> vessels;
    const BenchList& pieces = document_.Bench().Items();
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        if (it->get() != selected_ && AsVessel(it->get()) != nullptr)
            vessels.push_back(it->get());
    if (vessels.empty()) {
        pourCandidate_ = nullptr;
        return;
    }
    auto at = std::find(vessels.begin(), vessels.end(), pourCandidate_);
    std::size_t index = forward ? 0 : vessels.size() - 1;
    if (at != vessels.end()) {
        const std::size_t i = std::size_t(at - vessels.begin());
        index = forward ? (i + 1) % vessels.size() : (i + vessels.size() - 1) % vessels.size();
    }
    pourCandidate_ = vessels[index];
    update();
    emit statusText(QCoreApplication::translate("CChildView", "Recipiente de destino: %1. Pulse Intro para verter o Esc para cancelar.")
                        .arg(QString::fromStdString(pourCandidate_->GetDisplayName())));
}

// ---------------------------------------------------------------- mouse

void CChildView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    // The notice of the last drop is over with the next press.
    if (placeNoticeShown_) {
        placeNoticeShown_ = false;
        emit statusText(QString());
    }
    const QPoint windowPoint = event->position().toPoint();
    const CPoint p = ToBench(windowPoint);
    if (event->button() == Qt::LeftButton) {
        if (dragging_ || panning_)
            return;
        if (event->modifiers() & Qt::ControlModifier) {
            panning_ = true;
            setCursor(LoadCursorResource(kCursorPan));
            grabMouse();
            lastPoint_ = windowPoint;
            return;
        }
        if (ServePour(p))
            return;
        SelectAt(p);
        if (selected_ != nullptr) {
            dragging_ = true;
            grabMouse();
            lastPoint_ = QPoint(p.x, p.y);
        }
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (dragging_ || panning_)
            return;
        SelectAt(p);
        if (selected_ != nullptr && selected_->HitTest(p))
            ShowContextMenu(*selected_, event->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

void CChildView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint windowPoint = event->position().toPoint();
    if (panning_) {
        const QPoint delta = windowPoint - lastPoint_;
        lastPoint_ = windowPoint;
        if (!delta.isNull())
            SetPanOffset(CPoint(pan_.x + delta.x(), pan_.y + delta.y()));
        return;
    }
    if (dragging_ && selected_ != nullptr) {
        const CPoint p = ToBench(windowPoint);
        const int dx = p.x - lastPoint_.x();
        const int dy = p.y - lastPoint_.y();
        lastPoint_ = QPoint(p.x, p.y);
        if (dx != 0 || dy != 0)
            MoveSelectedBy(dx, dy);
    }
}

void CChildView::MoveSelectedBy(int dx, int dy)
{
    if (selected_ == nullptr)
        return;
    document_.MoveBy(*selected_, dx, dy);
}

void CChildView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (panning_) {
        panning_ = false;
        releaseMouse();
        UpdatePourCursor();
        return;
    }
    if (dragging_) {
        EndDrag();
        SettleSelected();
        // The whole drag is one step of the history.
        document_.EndStep(StepMerge::Move);
    }
}

void CChildView::SettleSelected()
{
    if (selected_ == nullptr)
        return;
    // A burette dropped over a vessel's opening stands ready to titrate into it.
    if (const CRecipiente* receiver = document_.StandBurette(*selected_)) {
        emit statusText(QCoreApplication::translate("CChildView", "La bureta quedó en posición de titulación sobre «%1».")
                            .arg(QString::fromStdString(receiver->GetDisplayName())));
        placeNoticeShown_ = true;
    } else {
        // A vessel that looks as if it stood on a burner or hot plate does.
        document_.StandOnHeatSource(*selected_);
    }
    // An instrument comes to the front of what it was dragged into, the ice bath goes
    // behind what it cools.
    document_.PlaceAfterDrag(*selected_);
}

// ---------------------------------------------------------------- context menu

MenuModel CChildView::ContextMenuOf(const CEquipo& item) const { return document_.MenuOf(item); }

void CChildView::ShowContextMenu(CEquipo& item, QPoint globalPos)
{
    const MenuModel model = ContextMenuOf(item);
    if (model.Empty())
        return;
    QMenu menu(this);
    for (const MenuEntry& entry : model.Entries()) {
        if (entry.IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(entry.text));
        action->setData(entry.id);
    }
    // Centred horizontally on the mouse, kept on the screen.
    QPoint at(globalPos.x() - menu.sizeHint().width() / 2, globalPos.y());
    if (const QScreen* screen = QApplication::screenAt(globalPos)) {
        const QRect avail = screen->availableGeometry();
        at.setX(std::clamp(at.x(), avail.left(), std::max(avail.left(), avail.right() - menu.sizeHint().width())));
    }
    // The piece may go while the menu is open (the clock runs on; a practice may be loaded).
    const std::weak_ptr<const void> life = item.Life();
    activeMenu_ = &menu;
    QAction* chosen = menu.exec(at);
    activeMenu_ = nullptr;
    if (chosen == nullptr || life.expired())
        return;
    RunCommand(chosen->data().toInt(), item);
}

void CChildView::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse opens menus on the right button's press; this serves the keyboard
    // (the menu key, Shift+F10).
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->accept();
        return;
    }
    if (selected_ == nullptr)
        return;
    const CRect b = selected_->bounds;
    ShowContextMenu(*selected_, mapToGlobal(ToWindow(CPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2))));
}

bool CChildView::RunCommand(int id, CEquipo& item)
{
    // The document announces what changed (and repaints the bench through us).
    if (!document_.RunCommand(id, item))
        return false;
    emit selectionChanged();
    return true;
}

// ---------------------------------------------------------------- bench changes

CEquipo* CChildView::Insert(int typeCode) { return document_.InsertNew(typeCode); }

CEquipo* CChildView::InsertForUser(int typeCode)
{
    CEquipo* piece = document_.InsertPlaced(typeCode);
    if (piece != nullptr)
        SetSelection(piece);
    return piece;
}

void CChildView::RemovePiece(CEquipo* piece) { document_.Remove(piece); }

void CChildView::ClearBench() { document_.Clear(); }

// ---------------------------------------------------------------- keyboard

void CChildView::SelectNext(bool forward)
{
    const BenchList& pieces = document_.Bench().Items();
    if (pieces.empty())
        return;
    // Front to back (tail to head), the order in which a click finds pieces.
    std::vector<CEquipo*> order;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        order.push_back(it->get());
    auto at = std::find(order.begin(), order.end(), selected_);
    std::size_t index = 0;
    if (at != order.end()) {
        const std::size_t i = std::size_t(at - order.begin());
        index = forward ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
    } else if (!forward) {
        index = order.size() - 1;
    }
    SetSelection(order[index]);
}

void CChildView::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && keyMoving_ && !event->isAutoRepeat()) {
        keyMoving_ = false;
        // Let go as a drop: the piece settles where it stands.
        SettleSelected();
        document_.EndStep(StepMerge::Move);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CChildView::focusOutEvent(QFocusEvent* event)
{
    // The key's release goes elsewhere: the move ends here.
    if (keyMoving_) {
        keyMoving_ = false;
        SettleSelected();
        document_.EndStep(StepMerge::Move);
    }
    QWidget::focusOutEvent(event);
}

namespace {

// The keys of the pieces' own commands, with the bench focused and a piece selected. The
// first entry whose command the piece's menu offers is carried out.
struct PieceKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    int command;
};
const PieceKey kPieceKeys[] = {
    {Qt::Key_A, Qt::NoModifier, kCmdAddWater},
    {Qt::Key_R, Qt::NoModifier, kCmdAddReagent},
    {Qt::Key_I, Qt::NoModifier, kCmdAddIndicator},
    {Qt::Key_Delete, Qt::ShiftModifier, kCmdEmptyContents},
    {Qt::Key_Delete, Qt::NoModifier, kCmdDelete},
    {Qt::Key_B, Qt::NoModifier, kCmdTitrate},
    {Qt::Key_P, Qt::NoModifier, kCmdFillFrom},
    {Qt::Key_P, Qt::NoModifier, kCmdEmptyInto},
    {Qt::Key_0, Qt::NoModifier, kCmdHotPlateOff},
    {Qt::Key_0, Qt::NoModifier, kCmdTare},
    {Qt::Key_1, Qt::NoModifier, kCmdLevel1},
    {Qt::Key_2, Qt::NoModifier, kCmdLevel2},
    {Qt::Key_3, Qt::NoModifier, kCmdLevel3},
    {Qt::Key_4, Qt::NoModifier, kCmdLevel4},
    {Qt::Key_5, Qt::NoModifier, kCmdLevel5},
    {Qt::Key_G, Qt::NoModifier, kCmdGraph},
    {Qt::Key_G, Qt::NoModifier, kCmdDistillationGraph},
    {Qt::Key_Return, Qt::AltModifier, kCmdProperties},
};

} // namespace

QString CChildView::KeyOfCommand(int id, const CEquipo*)
{
    for (const PieceKey& k : kPieceKeys)
        if (k.command == id)
            return QKeySequence(QKeyCombination(k.modifiers, Qt::Key(k.key))).toString(QKeySequence::PortableText);
    return {};
}

void CChildView::ReadSelectedAloud()
{
    if (selected_ != nullptr) {
        accessibility_->Announce(tr("%1: %2").arg(PieceAccessibleName(*selected_),
                                                  PieceStateDescription(*selected_, document_.Tables(),
                                                                        document_.Bench())));
        accessibility_->RepeatDescription(selected_);
        return;
    }
    QStringList names;
    for (const auto& piece : document_.Bench())
        names << PieceAccessibleName(*piece);
    accessibility_->Announce(names.isEmpty() ? tr("La mesa está vacía.")
                                             : tr("En la mesa: %1.").arg(names.join(QStringLiteral("; "))));
}

void CChildView::MountSelected()
{
    if (selected_ == nullptr)
        return;
    CEquipo* piece = selected_;
    if (const CEquipo* on = document_.MountOnNearest(*piece))
        accessibility_->Announce(
            tr("%1 quedó sobre %2.").arg(PieceAccessibleName(*piece), PieceAccessibleName(*on)));
    else
        accessibility_->Announce(tr("No hay dónde montar %1.").arg(PieceAccessibleName(*piece)));
}

void CChildView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (selected_ != nullptr && !decantPending_ && !transferPending_) {
        const int key = event->key() == Qt::Key_Enter ? Qt::Key_Return : event->key();
        for (const PieceKey& k : kPieceKeys) {
            if (k.key != key || k.modifiers != mods || !ContextMenuOf(*selected_).Contains(k.command))
                continue;
            RunCommand(k.command, *selected_);
            return;
        }
    }
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_L: ReadSelectedAloud(); return;
        case Qt::Key_M:
            if (selected_ != nullptr) {
                MountSelected();
                return;
            }
            break;
        case Qt::Key_Insert: {
            const QPoint centre(width() / 2, height() / 3);
            emit insertMenuRequested(mapToGlobal(centre));
            return;
        }
        default: break;
        }
    }
    const bool fine = !(event->modifiers() & Qt::ShiftModifier);
    const int step = fine ? 1 : 10;
    switch (event->key()) {
    case Qt::Key_Escape:
        if (decantPending_ || transferPending_) {
            CancelPours();
            return;
        }
        if (selected_ != nullptr) {
            SetSelection(nullptr);
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (selected_ != nullptr && !(event->modifiers() & Qt::ControlModifier)) {
            const int dx = event->key() == Qt::Key_Left ? -step : event->key() == Qt::Key_Right ? step : 0;
            const int dy = event->key() == Qt::Key_Up ? -step : event->key() == Qt::Key_Down ? step : 0;
            // The moves of one key held down, and where the piece settles when the key is
            // let go, are one step of the history.
            MoveSelectedBy(dx, dy);
            if (selected_ != nullptr)
                document_.PlaceAfterDrag(*selected_);
            keyMoving_ = true;
            return;
        }
        if (event->modifiers() & Qt::ControlModifier) {
            // Ctrl + arrows pan the bench.
            const int dx = event->key() == Qt::Key_Left ? 40 : event->key() == Qt::Key_Right ? -40 : 0;
            const int dy = event->key() == Qt::Key_Up ? 40 : event->key() == Qt::Key_Down ? -40 : 0;
            SetPanOffset(CPoint(pan_.x + dx, pan_.y + dy));
            return;
        }
        break;
    case Qt::Key_Space:
        if (!(event->modifiers() & ~Qt::ShiftModifier)) {
            const bool forward = !(event->modifiers() & Qt::ShiftModifier);
            if (decantPending_ || transferPending_)
                NextPourCandidate(forward);
            else
                SelectNext(forward);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keyboard's pour: into the vessel chosen with Space.
        if ((decantPending_ || transferPending_) && pourCandidate_ != nullptr) {
            ServePourInto(AsVessel(pourCandidate_));
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace korvo
