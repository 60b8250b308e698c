#include "bench/CChildView.h"

#include <QApplication>

#include <algorithm>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "bench/BenchList.h"
#include "equipment/CRecipiente.h"
#include "equipment/CreateEquipment.h"
#include "equipment/HeatSources.h"
#include "equipment/InsertionPoint.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "model/PracticeTables.h"
#include "platform/CDC.h"
#include "platform/ColourConv.h"
#include "platform/MessageBox.h"

namespace korvo {

namespace {

// Blue labels on the bench.
constexpr Colour kLabelColour = 0x00FF0000;

// The context commands the view carries out itself.
bool IsOwnCommand(int id)
{
    switch (id) {
    case kCmdTare:
    case kCmdHotPlateOff:
    case kCmdLevel1:
    case kCmdLevel2:
    case kCmdLevel3:
    case kCmdLevel4:
    case kCmdLevel5:
    case kCmdEmptyContents:
    case kCmdDelete:
        return true;
    default:
        return false;
    }
}

QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

} // namespace

CChildView::CChildView(CBenchList& bench, const PracticeTables& tables, const bool& busy, QWidget* parent)
    : QWidget(parent)
    , bench_(bench)
    , tables_(tables)
    , busy_(busy)
{
    // Every pixel is painted by paintEvent: no background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setCursor(Qt::ArrowCursor);
    setMinimumSize(100, 100);
    setAccessibleName(QStringLiteral("Mesa de trabajo"));
    clock_.ResetTickCounter();
    clock_.SetTickListener([this] { emit clockTick(); });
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
    if (!clock_.OnTimer(bench_, tables_, busy_, &changedPieces_))
        return;
    // Only what changed is painted again; everything it overlaps is redrawn with it.
    for (const CEquipo* piece : changedPieces_)
        if (bench_.Contains(piece))
            update(ToQRect(PaintExtent(*piece)).translated(pan_.x, pan_.y));
}

// ---------------------------------------------------------------- painting

CRect CChildView::PaintExtent(const CEquipo& piece)
{
    CRect extent = piece.bounds;
    if (!piece.labelArea.IsRectEmpty()) {
        CRect label = piece.labelArea;
        label.OffsetRect(piece.left, piece.top);
        // The label's text may run past its box.
        extent = extent.Union(label.Inflated(16, 4));
    }
    // The selection frame is drawn 2 pixels out, the pour target's 4.
    return extent.Inflated(5, 5);
}

void CChildView::Render(QImage& image, const QRect& area) const
{
    CDC dc(image);
    dc.SetViewportOrg(pan_.x, pan_.y);
    const CRect benchArea(area.left() - pan_.x, area.top() - pan_.y, area.right() + 1 - pan_.x,
                          area.bottom() + 1 - pan_.y);
    dc.FillSolidRect(benchArea, kWhite);
    dc.SelectFont(CFont(QStringLiteral("Arial"), 14));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(kLabelColour);
    for (const auto& piece : bench_)
        if (PaintExtent(*piece).Intersects(benchArea))
            piece->Draw(&dc, tables_);
    // The vessel the keyboard chose as a pour's target: a second frame around it.
    if (pourCandidate_ != nullptr && bench_.Contains(pourCandidate_))
        dc.DrawSelectionFrame(pourCandidate_->bounds.Inflated(4, 4));
}

void CChildView::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect().intersected(rect());
    if (area.isEmpty())
        return;
    if (buffer_.size() != size())
        buffer_ = QImage(size(), QImage::Format_RGB32);
    // The buffer is drawn again wherever the window shows it: outside `area` it may hold
    // stale pixels, which are never copied to the window.
    Render(buffer_, area);
    QPainter painter(this);
    painter.drawImage(area.topLeft(), buffer_, area);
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
    if (piece != nullptr && !bench_.Contains(piece))
        piece = nullptr;
    for (auto& p : bench_)
        p->selected = 0;
    selected_ = piece;
    if (selected_ != nullptr)
        selected_->selected = 1;
    update();
    emit selectionChanged();
}

void CChildView::SelectAt(CPoint p) { SetSelection(bench_.TopmostAt(p)); }

void CChildView::ResetSelection()
{
    EndDrag();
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
        emit statusText(QStringLiteral("Decantar: haga clic en el recipiente que recibirá el líquido "
                                       "(Esc cancela)."));
    else if (transferPending_)
        emit statusText(QStringLiteral("Transferir: haga clic en el recipiente que recibirá todo el "
                                       "contenido (Esc cancela)."));
    else
        emit statusText(QString());
}

CRecipiente* CChildView::PourTargetAt(CPoint p) const
{
    // Back to front: where vessels overlap, the pour goes to the rearmost one.
    for (const auto& piece : bench_) {
        if (piece.get() == selected_ || !piece->HitTest(p))
            continue;
        if (piece->GetCategory() != EquipmentCategory::Vessel)
            continue;
        if (auto* vessel = dynamic_cast<CRecipiente*>(piece.get()))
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
    auto* source = selected_ != nullptr && selected_->GetCategory() == EquipmentCategory::Vessel
                       ? dynamic_cast<CRecipiente*>(selected_)
                       : nullptr;
    if (source == nullptr) {
        // Nothing to pour from: the request ends without pouring.
        (decant ? decantPending_ : transferPending_) = false;
        UpdatePourCursor();
        return;
    }
    if (target == nullptr || target == source)
        return;  // still waiting for a vessel
    source->PourLiquid(tables_, *target, 0);
    if (!decant)
        source->PourSolids(tables_, *target);
    (decant ? decantPending_ : transferPending_) = false;
    SetSelection(target);
    UpdatePourCursor();
    emit benchChanged();
}

void CChildView::NextPourCandidate(bool forward)
{
    std::vector<CEquipo*> vessels;
    for (auto it = bench_.Items().rbegin(); it != bench_.Items().rend(); ++it)
        if ((*it)->GetCategory() == EquipmentCategory::Vessel && it->get() != selected_ &&
            dynamic_cast<CRecipiente*>(it->get()) != nullptr)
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
    emit statusText(QStringLiteral("Recipiente de destino: %1. Pulse Intro para verter o Esc para cancelar.")
                        .arg(QString::fromStdString(pourCandidate_->GetDisplayName())));
}

// ---------------------------------------------------------------- mouse

void CChildView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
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
    // Attached parts move with their carrier: the whole bench is repainted.
    selected_->MoveBy(dx, dy);
    update();
    emit benchChanged();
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
        // An instrument comes to the front of what it was dragged into, the ice bath goes
        // behind what it cools.
        if (selected_ != nullptr && bench_.PlaceAfterDrag(selected_))
            update();
    }
}

// ---------------------------------------------------------------- context menu

void CChildView::SetCommandHandler(int id, CommandHandler handler)
{
    if (handler)
        handlers_[id] = std::move(handler);
    else
        handlers_.erase(id);
}

bool CChildView::CommandAvailable(int id) const { return IsOwnCommand(id) || handlers_.count(id) != 0; }

MenuModel CChildView::ContextMenuOf(const CEquipo& item) const
{
    MenuModel full;
    item.BuildMenu(full);
    MenuModel shown;
    bool separatorDue = false;
    for (const MenuEntry& entry : full.Entries()) {
        if (entry.IsSeparator()) {
            separatorDue = !shown.Empty();
            continue;
        }
        if (!CommandAvailable(entry.id))
            continue;
        if (separatorDue)
            shown.AppendSeparator();
        separatorDue = false;
        shown.Append(entry.id, entry.text);
    }
    return shown;
}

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
    activeMenu_ = &menu;
    QAction* chosen = menu.exec(at);
    activeMenu_ = nullptr;
    if (chosen == nullptr)
        return;
    // The piece may have gone while the menu was open (a practice was loaded meanwhile).
    if (!bench_.Contains(&item))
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
    if (!bench_.Contains(&item))
        return false;
    if (!IsOwnCommand(id)) {
        auto it = handlers_.find(id);
        if (it == handlers_.end())
            return false;
        // The handler may replace the bench: take a copy of the function first.
        CommandHandler handler = it->second;
        handler(item);
        update();
        emit benchChanged();
        emit selectionChanged();
        return true;
    }
    switch (id) {
    case kCmdTare:
        if (auto* balance = dynamic_cast<CBalanza*>(&item); balance && balance->HandleCommand(id))
            break;
        return false;
    case kCmdHotPlateOff:
    case kCmdLevel1:
    case kCmdLevel2:
    case kCmdLevel3:
    case kCmdLevel4:
    case kCmdLevel5:
        if (auto* plate = dynamic_cast<CParrilla*>(&item); plate && plate->HandleCommand(id))
            break;
        return false;
    case kCmdEmptyContents:
        if (auto* vessel = dynamic_cast<CRecipiente*>(&item)) {
            vessel->EmptyContents();
            break;
        }
        return false;
    case kCmdDelete:
        RemovePiece(&item);
        return true;
    default:
        return false;
    }
    update();
    emit benchChanged();
    emit selectionChanged();
    return true;
}

// ---------------------------------------------------------------- bench changes

CEquipo* CChildView::Insert(int typeCode)
{
    std::unique_ptr<CEquipo> piece = CreateEquipment(typeCode);
    if (piece == nullptr)
        return nullptr;
    CEquipo* added = bench_.AddHead(std::move(piece));
    RepaintBench(PaintExtent(*added));
    emit benchChanged();
    return added;
}

void CChildView::RemovePiece(CEquipo* piece)
{
    if (piece == nullptr || !bench_.Contains(piece))
        return;
    // A carrier's mounted parts go with it.
    const std::vector<CEquipo*> parts = MountedParts(*piece);
    emit aboutToRemove(piece);
    if (piece == pourCandidate_)
        pourCandidate_ = nullptr;
    const bool wasSelected = piece == selected_;
    if (wasSelected) {
        EndDrag();
        selected_ = nullptr;
    }
    bench_.Remove(piece);
    for (CEquipo* part : parts)
        if (bench_.Contains(part))
            RemovePiece(part);
    update();
    emit benchChanged();
    if (wasSelected)
        emit selectionChanged();
}

void CChildView::ClearBench()
{
    ResetSelection();
    pourCandidate_ = nullptr;
    for (const auto& piece : bench_)
        emit aboutToRemove(piece.get());
    bench_.Clear();
    update();
    emit benchChanged();
}

// ---------------------------------------------------------------- keyboard

void CChildView::SelectNext(bool forward)
{
    if (bench_.Empty())
        return;
    // Front to back (tail to head), the order in which a click finds pieces.
    std::vector<CEquipo*> order;
    for (auto it = bench_.Items().rbegin(); it != bench_.Items().rend(); ++it)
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

void CChildView::keyPressEvent(QKeyEvent* event)
{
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
            MoveSelectedBy(dx, dy);
            if (bench_.PlaceAfterDrag(selected_))
                update();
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
        if ((decantPending_ || transferPending_) && pourCandidate_ != nullptr && bench_.Contains(pourCandidate_)) {
            ServePourInto(dynamic_cast<CRecipiente*>(pourCandidate_));
            return;
        }
        break;
    case Qt::Key_Delete:
        if (selected_ != nullptr && CommandAvailable(kCmdDelete) && ContextMenuOf(*selected_).Contains(kCmdDelete)) {
            RemovePiece(selected_);
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace korvo
