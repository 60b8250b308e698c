#pragma once
// CBenchDocument: the laboratory's one document. It owns the practice tables and the bench
// list and is the only way to change them: insert, remove, move and clear pieces, replace
// the practice (start, open), carry out a piece's context command, apply an operation to a
// piece, and run a simulation step. It announces every change on one channel:
//
//   pieceAboutToBeRemoved(piece)  `piece` is about to be destroyed: whoever holds it (the
//                                 view's selection and pending pour, the titration and
//                                 graph windows, the properties dialog) lets go now; the
//                                 pieces themselves drop their links (ForgetPiece) next.
//   aboutToReset()                every piece is about to go at once (clear, another
//                                 practice); the tables too when a practice is replaced.
//   changed(kind, piece)          what changed, after the change: for repainting, and for
//                                 whoever keeps track of the bench's state.
//
// The document has no window: the view, the tools and the tests drive it alike. A command
// that must ask the user asks the BenchUi given with SetUi (the laboratory window's); with
// none every question is answered as cancelled.

#include <QObject>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchList.h"
#include "equipment/BenchCommands.h"
#include "equipment/Menu.h"
#include "model/PracticeTables.h"

namespace korvo {

class CRecipiente;

// What a change notice is about.
enum class BenchChange {
    Inserted,   // `piece` was put on the bench (a mounted part among them)
    Removed,    // a piece left; `piece` is null (it is gone)
    Moved,      // `piece` (and whatever moves with it) moved, or changed its place in the list
    Operated,   // a command or an operation changed `piece` (and maybe the pieces it works with)
    Poured,     // `piece` received a pour
    Stepped,    // a simulation step ran; `piece` is null
    Cleared,    // every piece went; `piece` is null
    Replaced,   // another practice with its own bench came in; `piece` is null
    NotesEdited // the results text of the practice changed; `piece` is null
};

class CBenchDocument : public QObject, private CommandContext {
    Q_OBJECT
public:
    explicit CBenchDocument(PracticeTables tables, QObject* parent = nullptr);
    ~CBenchDocument() override;

    // ---- reading
    const PracticeTables& Tables() const override { return tables_; }
    const CBenchList& Bench() const { return bench_; }
    bool Contains(const CEquipo* piece) const { return bench_.Contains(piece); }

    // ---- the busy flag: set while a practice file is read or written or a command takes
    // pieces apart; the clock does no simulation work while it is set.
    bool IsBusy() const { return busy_; }
    bool& BusyFlag() override { return busy_; }

    // ---- the person at the bench. `ui` is not owned and must outlive its use here; null
    // puts back the answering machine that cancels every question.
    void SetUi(BenchUi* ui);

    // ---- changing the bench
    // Takes `piece` (null: nothing, null returned) and puts it at the head of the list
    // (drawn behind everything) or at its tail (in front). Returns it, owned by the
    // document.
    CEquipo* AddHead(std::unique_ptr<CEquipo> piece) { return Insert(std::move(piece), false); }
    CEquipo* AddTail(std::unique_ptr<CEquipo> piece) { return Insert(std::move(piece), true); }
    // A new piece of `typeCode` from the catalogue, standing on the insertion point, at the
    // head. Null for a code of no class.
    CEquipo* InsertNew(int typeCode);
    // Takes `piece` (a piece of the bench; anything else is ignored) and the parts mounted
    // on it off the bench: each is announced, every piece forgets it, then it is destroyed.
    void Remove(CEquipo* piece);
    // Every piece goes ("Limpiar mesa de trabajo").
    void Clear();
    // Moves `piece` by (dx, dy) (its assembly moves with it).
    void MoveBy(CEquipo& piece, int dx, int dy);
    // After `piece` was dragged: an instrument to the tail, the ice bath to the head. True
    // when the order changed.
    bool PlaceAfterDrag(CEquipo& piece);
    // Brings `piece` to the front (the tail) or sends it to the back (the head). True when
    // it is on the bench.
    bool Restack(CEquipo& piece, bool toFront);
    // Another practice: the old pieces go, then `tables` and the pieces of `bench` (head
    // first, already relinked) come in.
    void ReplacePractice(PracticeTables tables, BenchList bench);
    // The results page of the notes (RTF), as the student typed it.
    void SetResultsText(std::string rtf);
    // Pours `source` into `target`: the liquid ("Decantar"), and with `solidsToo` the solid
    // as well ("Transferir"). False when either is not a vessel of the bench or they are the
    // same.
    bool Pour(CRecipiente& source, CRecipiente& target, bool solidsToo);

    // ---- commands
    // The context menu of `piece` as it is offered: its own menu, without "Propiedades"
    // where the practice does not allow it, and without leading, trailing or doubled
    // separators.
    MenuModel MenuOf(const CEquipo& piece) const;
    // Carries out command `id` on `piece` (a piece of the bench): the piece's own
    // HandleCommand. False when the piece is not on the bench or did not carry it out.
    bool RunCommand(int id, CEquipo& piece);
    // Applies `operation` (a callable returning true when it changed something) to
    // `piece`, a piece of the bench, and announces the change.
    template <typename Operation>
    bool Apply(CEquipo& piece, Operation operation)
    {
        if (!Contains(&piece) || !operation())
            return false;
        emit changed(BenchChange::Operated, &piece);
        return true;
    }

    // ---- the simulation
    // One simulation step over the whole bench (SimulationStep). True when something shown
    // changed; `changedPieces`, when given, receives the pieces to repaint.
    bool Step(std::vector<const CEquipo*>* changedPieces = nullptr);

signals:
    void pieceAboutToBeRemoved(const CEquipo* piece);
    void aboutToReset();
    void changed(BenchChange kind, const CEquipo* piece);

private:
    // CommandContext, for the pieces' commands.
    const BenchList& Pieces() const override { return bench_.Items(); }
    CEquipo* AddPart(std::unique_ptr<CEquipo> part) override { return AddTail(std::move(part)); }
    CEquipo* Insert(std::unique_ptr<CEquipo> piece, bool atTail);
    void RemovePiece(CEquipo& piece) override { Remove(&piece); }
    BenchUi& Ui() override { return *ui_; }

    PracticeTables tables_;
    CBenchList bench_;
    bool busy_ = false;
    NoBenchUi noUi_;
    BenchUi* ui_ = &noUi_;
};

} // namespace korvo
