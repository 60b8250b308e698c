/*
 * Presents the bench to assistive technology as a tree: the view is a pane whose children are the
 * pieces in bench order, followed by one status line. Qt gets the pane from the factory that
 * InstallBenchAccessibility registers; the pane asks the view's CBenchAccessibility for its
 * children, which are made on first request and registered with Qt under ids. In the other
 * direction, document and selection signals reach CBenchAccessibility, which compares the pieces'
 * conditions with those last recorded, sends Qt events and puts the resulting notices in the
 * status line. A piece's interface is dropped when the document says the piece is about to leave.
 */
#include "bench/BenchAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "bench/BenchDocument.h"
#include "bench/CChildView.h"
#include "equipment/CRecipiente.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"

namespace korvo {

namespace {

// Takes out every ampersand, not only the one that marks the mnemonic. Action names are published
// and looked up through this same function, so both sides always agree.
QString WithoutMnemonic(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.remove(QLatin1Char('&'));
    return s;
}

// ---------------------------------------------------------------- the pieces

// A leaf of the bench's tree: it lives in the bench's window, the bench is its parent,
// and it has no children of its own.
class CBenchLeafAccessible : public QAccessibleInterface {
public:
    explicit CBenchLeafAccessible(CChildView& view) : view_(&view) {}

    // No QObject stands behind a leaf, so Qt cannot find its interface from an object;
    // CBenchAccessibility keeps the registered id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return view_ != nullptr && view_->window() != nullptr ? view_->window()->windowHandle() : nullptr;
    }
    // Goes through Qt's lookup, which hands back the interface it already holds for the view, so
    // the parent is the same object that lists this leaf as a child.
    QAccessibleInterface* parent() const override
    {
        return view_ != nullptr ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

protected:
    // Becomes null by itself when the view is destroyed, since a client may still hold the leaf at
    // that moment.
    QPointer<CChildView> view_;
};

// What every piece's object has: name, state, place, the context menu's commands.
class CPieceAccessible : public CBenchLeafAccessible, public QAccessibleActionInterface {
public:
    CPieceAccessible(CChildView& view, CEquipo& piece) : CBenchLeafAccessible(view), piece_(&piece), life_(piece.Life()) {}

    bool isValid() const override { return Alive(); }

    QString text(QAccessible::Text t) const override
    {
        if (!Alive())
            return {};
        switch (t) {
        case QAccessible::Name: return PieceAccessibleName(*piece_);
        case QAccessible::Description:
            return PieceStateDescription(*piece_, view_->Document().Tables(), view_->Document().Bench());
        case QAccessible::Value: return ValueText();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Screen coordinates: the corner goes from bench to view to screen, while the size is used as
    // it is, without scaling.
    QRect rect() const override
    {
        if (!Alive())
            return {};
        const CRect& b = piece_->bounds;
        const QPoint topLeft = view_->mapToGlobal(view_->ToWindow(CPoint(b.left, b.top)));
        return QRect(topLeft, QSize(b.Width(), b.Height()));
    }

    // A piece that has gone reports invalid and nothing else. Pieces never hold the keyboard focus
    // themselves: the selected one counts as focused while the view has it. Offscreen means that
    // no part of the bounds falls inside the view's rectangle.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!Alive()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.selected = piece_->selected != 0;
        s.focused = s.selected && view_->hasFocus();
        const CRect& b = piece_->bounds;
        const QRect shown(view_->ToWindow(CPoint(b.left, b.top)), QSize(b.Width(), b.Height()));
        s.offscreen = !view_->rect().intersects(shown);
        s.invisible = !view_->isVisible();
        return s;
    }

    // The cast matters: with two base classes the action part lies at another address than the
    // object, and the caller gets a bare void pointer that it takes for the requested interface.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // ---- actions: "SetFocus" selects the piece; the others are its menu's entries.
    QStringList actionNames() const override
    {
        // The focus action is listed even for a piece that has gone; doAction then does nothing.
        // The remaining names come from the context menu as it stands now, so the list can change
        // with the piece's state.
        QStringList names{setFocusAction()};
        if (!Alive())
            return names;
        const MenuModel menu = view_->ContextMenuOf(*piece_);
        for (const MenuEntry& e : menu.Entries())
            if (!e.IsSeparator())
                names << WithoutMnemonic(e.text);
        return names;
    }
    QString localizedActionName(const QString& name) const override
    {
        return name == setFocusAction() ? QCoreApplication::translate("BenchAccessible", "Seleccionar") : name;
    }
    QString localizedActionDescription(const QString& name) const override { return localizedActionName(name); }
    // CommandNamed gives 0 for the focus action, for an unknown name and for a piece that has
    // gone, so piece_ is handed on only while it is alive.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        const int id = CommandNamed(name);
        const QString key = id != 0 ? CChildView::KeyOfCommand(id, piece_) : QString();
        return key.isEmpty() ? QStringList() : QStringList{key};
    }
    // Selects the piece first whatever the name, so a command acts on the selected piece, as the
    // user would see it. The name is then looked up in the menu as it is after the selection; one
    // that matches no entry leaves just the selection changed.
    void doAction(const QString& name) override
    {
        if (!Alive())
            return;
        view_->SetSelection(piece_);
        if (name == setFocusAction()) {
            view_->setFocus(Qt::OtherFocusReason);
            return;
        }
        const int id = CommandNamed(name);
        if (id == 0)
            return;
        // Carried out after the call returns: a command may open a modal dialog, and the
        // caller (a screen reader over the bus) must not wait for the user to close it.
        QPointer<CChildView> view = view_;
        // The lambda copies what it needs and does not capture this: the interface may be deleted
        // before the event loop gets to the call.
        CEquipo* piece = piece_;
        const std::weak_ptr<const void> life = life_;
        QMetaObject::invokeMethod(
            view_.data(),
            [view, piece, life, id] {
                // Everything is checked again, because the piece or the view may have gone while
                // the call was queued. The life token is tested as well as the bench, since a new
                // piece could have been allocated at the old address and Contains would accept it.
                if (view != nullptr && !life.expired() && view->Document().Contains(piece))
                    view->RunCommand(id, *piece);
            },
            Qt::QueuedConnection);
    }

    CEquipo* Piece() const { return piece_; }

protected:
    // The checks run in this order because each relies on the one before: the view gives the
    // document, and the token rules out a destroyed piece whose address is in use again. Code that
    // dereferences piece_ needs this to hold first.
    bool Alive() const { return view_ != nullptr && !life_.expired() && view_->Document().Contains(piece_); }
    // The short reading a screen reader speaks as the value; empty in the base.
    virtual QString ValueText() const { return {}; }
    // Finds the command id by the text shown in the menu, or 0 when there is none. If two entries
    // carry the same text, the first one wins.
    int CommandNamed(const QString& name) const
    {
        if (!Alive())
            return 0;
        const MenuModel menu = view_->ContextMenuOf(*piece_);
        for (const MenuEntry& e : menu.Entries())
            if (!e.IsSeparator() && WithoutMnemonic(e.text) == name)
                return e.id;
        return 0;
    }

    // Not owned; the bench may destroy the piece while a client still holds this interface, which
    // is what life_ is there to detect.
    CEquipo* piece_;
    std::weak_ptr<const void> life_;
};

// A vessel: its liquid's volume as the value.
class CVesselAccessible : public CPieceAccessible {
public:
    using CPieceAccessible::CPieceAccessible;
    QAccessible::Role role() const override { return QAccessible::Graphic; }

protected:
    // Runs only from text(), after its Alive check. The two numbers go into one arg call, so 12.5
    // ml in a 250 ml vessel reads "12.50 ml de 250 ml".
    QString ValueText() const override
    {
        const CRecipiente* vessel = AsVessel(piece_);
        if (vessel == nullptr)
            return {};
        return QCoreApplication::translate("BenchAccessible", "%1 ml de %2 ml")
            .arg(QString::number(vessel->solution.liquid.volume, 'f', 2), QString::number(vessel->capacity, 'f', 0));
    }
};

// A burette: the volume delivered so far is what a titration reads.
class CBuretteAccessible : public CVesselAccessible {
public:
    using CVesselAccessible::CVesselAccessible;

protected:
    // Replaces the vessel's reading: after 12.5 ml have been let out it reads "entregados 12.50
    // ml", whatever is left inside.
    QString ValueText() const override
    {
        const CRecipiente* burette = AsVessel(piece_);
        if (burette == nullptr)
            return {};
        return QCoreApplication::translate("BenchAccessible", "entregados %1 ml")
            .arg(QString::number(burette->deliveredVolume, 'f', 2));
    }
};

// A pipette: the vessel under it is named in its description; its value is its volume.
class CPipetteAccessible : public CVesselAccessible {
public:
    using CVesselAccessible::CVesselAccessible;
};

// A part mounted on a carrier: no value of its own; the carrier is its relation.
class CMountedPartAccessible : public CPieceAccessible {
public:
    using CPieceAccessible::CPieceAccessible;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
};

// A measuring instrument (or the stirring rod): its reading is its value.
class CInstrumentAccessible : public CPieceAccessible {
public:
    using CPieceAccessible::CPieceAccessible;
    QAccessible::Role role() const override { return QAccessible::Indicator; }

protected:
    // Instruments with a display of their own speak exactly that text, so the reading heard
    // matches the one shown. The others fall through to the generic reading at the end.
    QString ValueText() const override
    {
        const auto* instrument = dynamic_cast<const CInstrumento*>(piece_);
        if (instrument == nullptr)
            return {};
        if (auto* t = dynamic_cast<const CTermometro*>(instrument))
            return QString::fromStdString(t->DisplayText());
        if (auto* p = dynamic_cast<const CPhmetro*>(instrument))
            return QString::fromStdString(p->DisplayText());
        if (auto* b = dynamic_cast<const CBalanza*>(instrument))
            return QString::fromStdString(b->DisplayText()) + QStringLiteral(" g");
        if (auto* l = dynamic_cast<const CTapaCalorimetro*>(instrument))
            return QString::fromStdString(l->DisplayText());
        // Both the reading and the value inside it are optional; if either is missing the value
        // stays empty. Three significant digits are kept, so 0.12345 is spoken as 0.123.
        if (const std::optional<InstrumentReading> r = instrument->Reading(); r && r->value)
            return QString::number(*r->value, 'g', 3);
        return {};
    }
};

// A heat source: the burner and the ice bath.
class CHeatSourceAccessible : public CPieceAccessible {
public:
    using CPieceAccessible::CPieceAccessible;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
};

// The hot plate: a control with six positions (off and levels 1 to 5), set by the menu's
// commands.
class CHotPlateAccessible : public CHeatSourceAccessible, public QAccessibleValueInterface {
public:
    using CHeatSourceAccessible::CHeatSourceAccessible;
    QAccessible::Role role() const override { return QAccessible::Slider; }
    // Adds the value interface and leaves other types to the base; without that fallback the plate
    // would lose its menu actions.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return CHeatSourceAccessible::interface_cast(type);
    }
    QVariant currentValue() const override
    {
        const auto* plate = dynamic_cast<const CParrilla*>(piece_);
        return Alive() && plate != nullptr ? QVariant(plate->level) : QVariant();
    }
    // Out-of-range requests are clamped, and a value that is not a number converts to 0, which
    // turns the plate off. The command ids of the levels run downwards: level 1 is kCmdLevel1 and
    // level 3 is kCmdLevel1 - 2. Unlike doAction, the command runs before this call returns.
    void setCurrentValue(const QVariant& value) override
    {
        if (!Alive())
            return;
        const int level = std::clamp(value.toInt(), 0, CParrilla::kMaxLevel);
        view_->RunCommand(level == 0 ? kCmdHotPlateOff : kCmdLevel1 - (level - 1), *piece_);
    }
    QVariant maximumValue() const override { return CParrilla::kMaxLevel; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

protected:
    QString ValueText() const override
    {
        const auto* plate = dynamic_cast<const CParrilla*>(piece_);
        if (plate == nullptr)
            return {};
        return plate->level == 0 ? QCoreApplication::translate("BenchAccessible", "Apagada")
                                 : QCoreApplication::translate("BenchAccessible", "Nivel %1").arg(plate->level);
    }
};

// ---------------------------------------------------------------- the live status

class CBenchStatusAccessible : public CBenchLeafAccessible {
public:
    CBenchStatusAccessible(CChildView& view, CBenchAccessibility& owner) : CBenchLeafAccessible(view), owner_(&owner) {}
    bool isValid() const override { return view_ != nullptr && owner_ != nullptr; }
    // Name and value give the same text, read from the owner at the moment of asking, so the owner
    // has to store a notice before it sends the event about it.
    QString text(QAccessible::Text t) const override
    {
        if (owner_ == nullptr)
            return {};
        switch (t) {
        case QAccessible::Name:
        case QAccessible::Value:
            return owner_->LastNotice().isEmpty() ? QCoreApplication::translate("BenchAccessible", "Sin avisos")
                                                  : owner_->LastNotice();
        case QAccessible::Description: return QCoreApplication::translate("BenchAccessible", "Avisos de la mesa");
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Nothing is drawn for the status, so it reports a single pixel at the view's top left corner.
    QRect rect() const override { return view_ != nullptr ? QRect(view_->mapToGlobal(QPoint(0, 0)), QSize(1, 1)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = view_ == nullptr || !view_->isVisible();
        return s;
    }

private:
    QPointer<CBenchAccessibility> owner_;
};

// ---------------------------------------------------------------- the bench

class CBenchViewAccessible : public QAccessibleWidget {
public:
    explicit CBenchViewAccessible(CChildView* view) : QAccessibleWidget(view, QAccessible::Pane) {}

    // The static cast holds because BenchFactory builds this class only after qobject_cast has
    // confirmed a CChildView.
    CChildView* View() const { return static_cast<CChildView*>(widget()); }

    // One more than the pieces, for the status. With three pieces, children 0 to 2 are the pieces
    // and child 3 is the status; child and indexOfChild must keep to this numbering.
    int childCount() const override { return int(View()->Document().Bench().Size()) + 1; }
    QAccessibleInterface* child(int index) const override
    {
        const CBenchList& bench = View()->Document().Bench();
        if (index < 0 || index > int(bench.Size()))
            return nullptr;
        if (index == int(bench.Size()))
            return View()->Accessibility().StatusInterface();
        auto it = bench.begin();
        std::advance(it, index);
        return View()->Accessibility().PieceInterface(it->get());
    }
    // Comparing pointers works because PieceInterface returns the same interface for a piece as
    // long as it stays on the bench. The search also creates interfaces for the pieces it passes
    // that had none yet.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        if (child == View()->Accessibility().StatusInterface())
            return int(View()->Document().Bench().Size());
        int i = 0;
        for (const auto& piece : View()->Document().Bench()) {
            if (View()->Accessibility().PieceInterface(piece.get()) == child)
                return i;
            ++i;
        }
        return -1;
    }
    // Takes screen coordinates. Where no piece is found, the null piece gives a null interface;
    // the status is never found by position.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = View()->mapFromGlobal(QPoint(x, y));
        if (!View()->rect().contains(local))
            return nullptr;
        return View()->Accessibility().PieceInterface(View()->Document().Bench().TopmostAt(View()->ToBench(local)));
    }
    QAccessibleInterface* focusChild() const override
    {
        if (!View()->hasFocus() || View()->SelectedItem() == nullptr)
            return nullptr;
        return View()->Accessibility().PieceInterface(View()->SelectedItem());
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const int n = int(View()->Document().Bench().Size());
            return n == 0 ? QCoreApplication::translate("BenchAccessible", "La mesa está vacía")
                          : QCoreApplication::translate("BenchAccessible", "%n piezas en la mesa", nullptr, n);
        }
        return QAccessibleWidget::text(t);
    }
};

// Qt tries the factories with the object's class name and then with those of its base classes, so
// classes derived from CChildView are served too. Null lets Qt go on looking.
QAccessibleInterface* BenchFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(CChildView::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType())
        if (auto* view = qobject_cast<CChildView*>(object))
            return new CBenchViewAccessible(view);
    return nullptr;
}

// The interface class of each family of pieces.
using PieceMaker = QAccessibleInterface* (*)(CChildView&, CEquipo&);
template <typename T>
QAccessibleInterface* Make(CChildView& view, CEquipo& piece)
{
    return new T(view, piece);
}
struct FamilyInterface {
    PieceKind kind;
    PieceMaker make;
};
// Constructors have no address, so the table points to instances of Make. A kind without a row
// gets no interface, and its pieces then appear as null children.
constexpr FamilyInterface kFamilies[] = {
    {PieceKind::Vessel, &Make<CVesselAccessible>},
    {PieceKind::Burette, &Make<CBuretteAccessible>},
    {PieceKind::Pipette, &Make<CPipetteAccessible>},
    {PieceKind::MountedPart, &Make<CMountedPartAccessible>},
    {PieceKind::Instrument, &Make<CInstrumentAccessible>},
    {PieceKind::HeatSource, &Make<CHeatSourceAccessible>},
};

} // namespace

// Should run before anyone asks for the view's interface, because Qt keeps the first one it makes
// for an object.
void InstallBenchAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&BenchFactory);
}

// The caller takes over the new interface; PieceInterface passes it on to Qt by registering it.
// The plate is tested before the table, which knows only kinds and would give it no slider.
QAccessibleInterface* MakePieceAccessible(CChildView& view, CEquipo& piece)
{
    // The hot plate is the one heat source with a setting of its own.
    if (dynamic_cast<const CParrilla*>(&piece) != nullptr)
        return new CHotPlateAccessible(view, piece);
    const PieceKind kind = KindOf(piece);
    for (const FamilyInterface& f : kFamilies)
        if (f.kind == kind)
            return f.make(view, piece);
    return nullptr;
}

// ---------------------------------------------------------------- CBenchAccessibility

CBenchAccessibility::CBenchAccessibility(CChildView& view, CBenchDocument& document)
    : QObject(&view), view_(view), document_(document)
{
    connect(&document_, &CBenchDocument::pieceAboutToBeRemoved, this, &CBenchAccessibility::OnLeaving);
    connect(&document_, &CBenchDocument::aboutToReset, this, &CBenchAccessibility::OnReset);
    connect(&document_, &CBenchDocument::changed, this, &CBenchAccessibility::OnChanged);
    connect(&view_, &CChildView::selectionChanged, this, &CBenchAccessibility::OnSelectionChanged);
    // Records how the pieces stand now, without announcing anything, so that later changes have
    // something to be compared with.
    TakeConditions(false);
}

// Registered interfaces belong to Qt's cache and are released by id, never with delete.
CBenchAccessibility::~CBenchAccessibility()
{
    for (const auto& [piece, id] : ids_)
        QAccessible::deleteAccessibleInterface(id);
    if (statusId_ != 0)
        QAccessible::deleteAccessibleInterface(statusId_);
}

// Makes the interface on first request and finds it by id afterwards. A null piece, or one not on
// the bench, gives null, so no entry is made that OnLeaving would not clear.
QAccessibleInterface* CBenchAccessibility::PieceInterface(CEquipo* piece)
{
    if (piece == nullptr || !document_.Contains(piece))
        return nullptr;
    if (auto it = ids_.find(piece); it != ids_.end())
        return QAccessible::accessibleInterface(it->second);
    QAccessibleInterface* iface = MakePieceAccessible(view_, *piece);
    if (iface == nullptr)
        return nullptr;
    ids_[piece] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

// An id of 0 means that the status has not been made yet.
QAccessibleInterface* CBenchAccessibility::StatusInterface()
{
    if (statusId_ == 0)
        statusId_ = QAccessible::registerAccessibleInterface(new CBenchStatusAccessible(view_, *this));
    return QAccessible::accessibleInterface(statusId_);
}

// Accepts null, so callers can pass on the result of PieceInterface unchecked.
void CBenchAccessibility::Send(QAccessibleInterface* iface, QAccessible::Event event)
{
    if (iface == nullptr)
        return;
    QAccessibleEvent e(iface, event);
    QAccessible::updateAccessibility(&e);
}

// The text is stored before the events go out, because a screen reader answers them by asking the
// status for its name.
void CBenchAccessibility::Announce(const QString& text)
{
    if (text.isEmpty())
        return;
    lastNotice_ = text;
    QAccessibleInterface* status = StatusInterface();
    Send(status, QAccessible::NameChanged);
    Send(status, QAccessible::Alert);
    emit announced(text);
}

// The event goes out while the interface still exists; it is then deleted, and its id dropped
// last. The condition is erased first, since a piece that no client asked about has a condition
// but no interface.
void CBenchAccessibility::Forget(const CEquipo* piece)
{
    conditions_.erase(piece);
    auto it = ids_.find(piece);
    if (it == ids_.end())
        return;
    Send(QAccessible::accessibleInterface(it->second), QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(it->second);
    ids_.erase(it);
}

void CBenchAccessibility::OnLeaving(const CEquipo* piece) { Forget(piece); }

// Forget erases from ids_, so the loop takes the first entry again each time instead of iterating.
// The final clear removes the conditions of pieces that never had an interface.
void CBenchAccessibility::OnReset()
{
    while (!ids_.empty())
        Forget(ids_.begin()->first);
    conditions_.clear();
}

void CBenchAccessibility::OnChanged(BenchChange kind, const CEquipo* piece)
{
    switch (kind) {
    case BenchChange::Inserted:
        if (piece != nullptr) {
            // Recorded at insertion, so the next step reports only what has changed since the
            // piece arrived.
            conditions_[piece] = ConditionOf(*piece, document_.Tables());
            Send(PieceInterface(const_cast<CEquipo*>(piece)), QAccessible::ObjectCreated);
        }
        return;
    case BenchChange::Moved:
        Send(PieceInterface(const_cast<CEquipo*>(piece)), QAccessible::LocationChanged);
        return;
    case BenchChange::Operated:
    case BenchChange::Poured:
        // What the user did is described again; what it led to is announced.
        if (piece != nullptr)
            Send(PieceInterface(const_cast<CEquipo*>(piece)), QAccessible::DescriptionChanged);
        TakeConditions(true);
        return;
    case BenchChange::Stepped: TakeConditions(true); return;
    case BenchChange::Cleared:
    case BenchChange::Replaced:
    case BenchChange::Restored:
        // The contents changed as a whole, so conditions are recorded in silence rather than read
        // out piece by piece, and the pane tells clients to read its children again.
        TakeConditions(false);
        Send(QAccessible::queryAccessibleInterface(&view_), QAccessible::ObjectReorder);
        return;
    default: return;
    }
}

// Compares the pieces with their recorded conditions and updates the record. A piece seen for the
// first time is only recorded. With announce false, differences are taken in silently and will not
// be reported later either.
void CBenchAccessibility::TakeConditions(bool announce)
{
    QStringList notices;
    CEquipo* focused = view_.hasFocus() ? view_.SelectedItem() : nullptr;
    bool focusedChanged = false;
    for (const auto& item : document_.Bench()) {
        const PieceCondition now = ConditionOf(*item, document_.Tables());
        auto it = conditions_.find(item.get());
        if (it == conditions_.end()) {
            conditions_.emplace(item.get(), now);
            continue;
        }
        if (it->second == now)
            continue;
        if (announce) {
            const QStringList more = ChangeNotices(*item, it->second, now);
            notices << more;
            focusedChanged |= item.get() == focused && !more.isEmpty();
        }
        it->second = now;
    }
    // Sent once after the loop, and only if the focused piece itself gave a notice, so the reader
    // describes again the piece the user is on.
    if (focusedChanged)
        Send(PieceInterface(focused), QAccessible::DescriptionChanged);
    // Joined into one announcement because the status keeps only the last notice; separate ones
    // would overwrite each other.
    if (!notices.isEmpty())
        Announce(notices.join(QStringLiteral(". ")));
}

// Clearing the selection sends nothing. The focus event is held back while the view lacks the
// keyboard focus, so that a selection made meanwhile does not pull the reader away from another
// widget.
void CBenchAccessibility::OnSelectionChanged()
{
    CEquipo* selected = view_.SelectedItem();
    QAccessibleInterface* iface = PieceInterface(selected);
    if (iface == nullptr)
        return;
    Send(iface, QAccessible::Selection);
    if (view_.hasFocus())
        Send(iface, QAccessible::Focus);
}

} // namespace korvo
