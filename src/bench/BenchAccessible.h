#pragma once
// The bench as assistive technology sees it. The bench window is one accessible object
// ("Mesa de trabajo") whose children are the pieces on it, one accessible object each, and
// last a live status object ("Avisos de la mesa") that carries the notices of the bench.
//
// A piece's object tells its name, its state (PieceStateDescription), its place on the
// screen and offers its context menu's commands as actions, carried out through the bench
// like a choice in that menu. Each family of pieces has its own interface class, made by
// the piece factory below; the bench's own interface comes from the factory installed
// with InstallBenchAccessibility.
//
// CBenchAccessibility (one per bench window, its child) keeps the pieces' objects while
// the pieces live, tells assistive technology when pieces come, go and move, moves the
// focus with the keyboard selection, and announces once what matters (an indicator
// turning, a liquid starting to boil, a burette running empty, a vessel filling up).
// Qt 6.4 has no announcement event: a notice becomes the name of the live status object,
// with a name-changed event and an alert event on it; the piece the notice is about, when
// it has the focus, also reports its new description.

#include <QAccessible>
#include <QObject>
#include <QString>

#include <functional>
#include <map>

#include "bench/PieceDescription.h"

class QAccessibleInterface;

namespace korvo {

class CBenchDocument;
class CChildView;
class CEquipo;
enum class BenchChange;

// Installs the factory that gives every bench window its accessible interface (once per
// program; later calls do nothing).
void InstallBenchAccessibility();

// Makes the accessible object of `piece`, a piece of `view`'s bench: the interface class
// of its family (PieceKind), not yet registered. Owned by the caller until registered.
QAccessibleInterface* MakePieceAccessible(CChildView& view, CEquipo& piece);

class CBenchAccessibility : public QObject {
    Q_OBJECT
public:
    CBenchAccessibility(CChildView& view, CBenchDocument& document);
    ~CBenchAccessibility() override;

    // The accessible object of `piece` (a piece of the bench), made the first time and
    // kept (registered with Qt) until the piece leaves; null for anything else.
    QAccessibleInterface* PieceInterface(CEquipo* piece);
    // The live status object.
    QAccessibleInterface* StatusInterface();

    // The last notice, and the notice given: shown by the status object, sent to
    // assistive technology, and passed on (announced).
    QString LastNotice() const { return lastNotice_; }
    void Announce(const QString& text);
    // Tells assistive technology that `piece`'s description is to be read again (the
    // "read aloud" key): a screen reader speaks a new description of the focused object.
    void RepeatDescription(CEquipo* piece) { Send(PieceInterface(piece), QAccessible::DescriptionChanged); }

signals:
    // A notice for whoever shows it besides assistive technology (the status bar).
    void announced(const QString& text);

private:
    void OnLeaving(const CEquipo* piece);
    void OnReset();
    void OnChanged(BenchChange kind, const CEquipo* piece);
    void OnSelectionChanged();
    // Compares every piece's condition with the last one seen; announces what changed
    // when `announce`, else only remembers.
    void TakeConditions(bool announce);
    void Send(QAccessibleInterface* iface, QAccessible::Event event);
    void Forget(const CEquipo* piece);

    CChildView& view_;
    CBenchDocument& document_;
    std::map<const CEquipo*, QAccessible::Id> ids_;
    std::map<const CEquipo*, PieceCondition> conditions_;
    QAccessible::Id statusId_ = 0;
    QString lastNotice_;
};

} // namespace korvo
