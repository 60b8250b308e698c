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
//   activity(what)                what the user did with a context command or a pour, with
//                                 the answers given and the volumes moved: for the record
//                                 of the session (the lab notebook).
//   stepRan()                     after every simulation step, changed or not: for whoever
//                                 records readings step by step.
//
// History. Every change the user makes is one step of the document's undo history (Qt's
// undo framework): the step keeps the bench's saved-file bytes before and after it, so
// undoing restores exactly the bench of that moment, simulated state included. A step is
// recorded only when the bytes changed; simulation steps record nothing. Consecutive
// moves of a drag, and the drops of a titration, make one step until EndStep. The bench
// is modified while the history is away from the state last saved, started or opened
// (modifiedChanged).
//
// The document has no window: the view, the tools and the tests drive it alike. A command
// that must ask the user asks the BenchUi given with SetUi (the laboratory window's); with
// none every question is answered as cancelled.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchList.h"
#include "model/Translate.h"
#include "equipment/BenchCommands.h"
#include "equipment/Menu.h"
#include "model/ClassWork.h"
#include "model/PracticeTables.h"

namespace korvo {

class CFuenteCalor;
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
    NotesEdited,// the results text of the practice changed; `piece` is null
    Restored    // undo or redo put back an earlier bench; `piece` is null
};

// What the user did: a context command carried out on a piece, or a pour. The pieces are
// pieces of the bench, not owned, valid during the notice only; names are taken before the
// command ran (a piece may be gone afterwards: `piece` is then null).
struct BenchActivity {
    enum class Kind { Command, Poured };
    Kind kind = Kind::Command;
    int command = 0;                  // the context command (Command)
    bool withSolids = false;          // the pour took the solid too ("Transferir")
    const CEquipo* piece = nullptr;   // the piece the command ran on; the pour's source
    std::string pieceName;
    const CEquipo* other = nullptr;   // the pour's target; the vessel below a pipette
    std::string otherName;
    std::optional<double> answer;     // the amount the user gave (mL, or g of a solid reagent)
    std::optional<int32_t> choice;    // the reagent or indicator chosen
    bool cancelled = false;           // the user cancelled a question of the command
    double volumeBefore = 0;          // the liquid of `piece` (a vessel) before and after (mL)
    double volumeAfter = 0;
    std::size_t partsBefore = 0;      // the parts mounted on `piece` before and after
    std::size_t partsAfter = 0;
};

// Steps that merge with the step before while it is open (see EndStep).
enum class StepMerge { None, Move, Titration };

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
    // A new piece of `typeCode` as the user inserts it: in front of everything, near the
    // insertion point where it overlaps nothing (the closest free place within a few
    // hundred pixels, else the point itself); a vessel whose place overlaps a burner's or
    // hot plate's top stands on it instead. Null for a code of no class.
    CEquipo* InsertPlaced(int typeCode);
    // A vessel dropped or moved over a heat source's top stands on it (HeatSourceUnder):
    // moved up or down onto the source's top edge. Returns the source, or null (nothing
    // moved).
    CFuenteCalor* StandOnHeatSource(CEquipo& piece);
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
    // After `piece` was dragged: a burette whose tip is over a vessel's opening
    // (CBureta::VesselUnderTip) stands at the titration position on that vessel, its bottom
    // on the vessel's top. Returns that vessel (a piece of the bench), or null when
    // `piece` is no burette or no opening is near (nothing moves then).
    CRecipiente* StandBurette(CEquipo& piece);
    // Mounts `piece` on the nearest piece that takes it, the keyboard's way of dragging
    // it there: an instrument's probe into a vessel (a balance under it), a burette to
    // the titration position over a vessel, a pipette over a vessel's opening, a vessel
    // onto a heat source (into the ice bath), a heat source under a vessel. "Nearest"
    // goes by the distance between the pieces' centres. Returns the piece it is now
    // mounted on (a piece of the bench), or null when none takes it (nothing moves).
    CEquipo* MountOnNearest(CEquipo& piece);
    // Brings `piece` to the front (the tail) or sends it to the back (the head). True when
    // it is on the bench.
    bool Restack(CEquipo& piece, bool toFront);
    // Another practice: the old pieces go, then `tables` and the pieces of `bench` (head
    // first, already relinked) come in. A new history begins; the bench is not modified.
    void ReplacePractice(PracticeTables tables, BenchList bench, StudentWork work = {});
    // The student's name and answers (kept in the bench, saved with it).
    const StudentWork& Work() const { return work_; }
    // Sets them as one step of the history; nothing when they are the same. Without
    // `asStep` (the name asked as a practice starts) the bench is not modified by it.
    void SetWork(StudentWork work, bool asStep = true);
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
    // The operation is one step of the history named `action`; with `merge`, consecutive
    // operations of that kind make one step.
    template <typename Operation>
    bool Apply(CEquipo& piece, Operation operation, const QString& action, StepMerge merge = StepMerge::None)
    {
        if (!Contains(&piece))
            return false;
        StepScope step(*this, action, merge);
        if (!operation())
            return false;
        emit changed(BenchChange::Operated, &piece);
        return true;
    }
    // Runs `change` (a callable) as one step of the history named `action`: what it changes
    // on the pieces directly (a dialog writing a label) is recorded like any operation.
    template <typename Change>
    void Record(const QString& action, Change change)
    {
        StepScope step(*this, action, StepMerge::None);
        change();
    }

    // ---- history
    // The undo history (owned). Its commands restore snapshots; push nothing onto it.
    QUndoStack& History() { return history_; }
    // Closes an open merging step (of kind `merge`, or of any kind): the next operation
    // of that kind starts a new step.
    void EndStep(std::optional<StepMerge> merge = std::nullopt);
    // Undo and redo of the last step.
    void Undo();
    void Redo();
    // The bench differs from the one last saved, started or opened.
    bool IsModified() const { return !history_.isClean(); }
    // The bench was saved: it is not modified any more.
    void MarkSaved();
    // The bench holds work that was never saved (a recovered bench): it is modified until
    // it is saved, whatever is undone.
    void MarkModified();
    // The whole state a step keeps: the bench as a saved file's bytes, then what each
    // piece holds beyond its record in a file (its label, CEquipo::StoreState).
    std::vector<uint8_t> Snapshot() const;
    // Puts back the bench of `bytes` (a snapshot), as undo and redo do: every piece goes,
    // the snapshot's come in. False, and nothing changes, when the bytes do not read.
    bool Restore(const std::vector<uint8_t>& bytes);
    // The bounds of the history: at most this many steps, and about this many bytes of
    // snapshots; the oldest steps go first.
    static constexpr int kHistorySteps = 200;
    static constexpr std::size_t kHistoryBytes = 256u * 1024 * 1024;
    void SetHistoryBytes(std::size_t bytes) { historyBytes_ = bytes; }

    // ---- the simulation
    // One simulation step over the whole bench (SimulationStep). True when something shown
    // changed; `changedPieces`, when given, receives the pieces to repaint.
    bool Step(std::vector<const CEquipo*>* changedPieces = nullptr);

    // Spills. After every step of the history and every simulation step the document looks
    // whether a vessel spilled what it had no room for: the BenchUi's status then says
    // kFullText, until an operation (for a spill by an operation) or a simulation step (for
    // a spill by the simulation) spills nothing, or the bench is replaced (another practice,
    // undo, redo).
    static constexpr const char* kFullText = KORVO_TR_NOOP("BenchDocument", "El recipiente está lleno");
    // Dry vessels. After every simulation step the document looks whether a lit heat source
    // heated a vessel whose liquid had boiled away: the status then says kDryText (when no
    // spill is on show), until a step heats no dry vessel (the source turned off, the
    // vessel moved away, filled or emptied) or the bench is replaced.
    static constexpr const char* kDryText = KORVO_TR_NOOP("BenchDocument", "El recipiente se ha quedado seco");

signals:
    void pieceAboutToBeRemoved(const CEquipo* piece);
    void aboutToReset();
    void changed(BenchChange kind, const CEquipo* piece);
    void activity(const BenchActivity& what);
    void stepRan();
    // The bench became modified, or not modified any more.
    void modifiedChanged(bool modified);

private:
    class SnapshotStep;
    friend class SnapshotStep;
    // One step of the history while an operation runs: the outermost scope takes the
    // snapshot before and, when it ends, records the step when the bytes changed.
    class StepScope {
    public:
        StepScope(CBenchDocument& document, const QString& action, StepMerge merge);
        ~StepScope() { Finish(); }
        void Finish();
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

    private:
        CBenchDocument& document_;
        bool open_ = true;
    };
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
    struct OpenStep {
        QString action;
        StepMerge merge = StepMerge::None;
        Bytes before;
    };
    void BeginStep(const QString& action, StepMerge merge);
    void EndScope();
    // After the user answered a question in a command: the step starts from the bench as
    // it is now (commands ask before they change anything; the clock ran meanwhile).
    void AnsweredQuestion();
    void KeepHistoryWithinBudget();
    // Takes the vessels' spill counts and tells the user (see kFullText).
    enum class SpillSource { None, Operation, Simulation };
    void ReportSpills(SpillSource source);
    // Takes the vessels' heated-dry marks and tells the user (see kDryText).
    void ReportDryVessels();
    // Puts on the status what is on show: a spill first, then a dry vessel, else nothing;
    // the status is told only when that changes.
    void ShowRemark();
    void PutBench(PracticeTables tables, BenchList bench, BenchChange kind);

    // CommandContext, for the pieces' commands.
    const BenchList& Pieces() const override { return bench_.Items(); }
    CEquipo* AddPart(std::unique_ptr<CEquipo> part) override { return AddTail(std::move(part)); }
    CEquipo* Insert(std::unique_ptr<CEquipo> piece, bool atTail);
    void RemovePiece(CEquipo& piece) override { Remove(&piece); }
    BenchUi& Ui() override { return questions_; }

    // Passes the commands' questions to the user's BenchUi and tells the document when
    // each was answered.
    class Questions : public BenchUi {
    public:
        explicit Questions(CBenchDocument& document) : document_(document) {}
        std::optional<double> AskWater(const CRecipiente& vessel) override;
        std::optional<ReagentChoice> AskReagent(const CRecipiente& vessel) override;
        std::optional<int32_t> AskIndicator(const CRecipiente& vessel) override;
        std::optional<double> AskVolume(double maximum) override;
        int AskExitSide() override;
        bool AskYesNo(const std::string& question) override;
        void Tell(const std::string& message) override;
        void RequestProperties(CRecipiente& vessel) override;
        void OpenTitration(CRecipiente& burette, CRecipiente* receiver) override;
        void OpenPlot(CEquipo& piece) override;

    private:
        template <typename T>
        T Answered(T answer)
        {
            document_.AnsweredQuestion();
            return answer;
        }
        // Keeps an answer for the running command's activity notice.
        void Keep(std::optional<double> amount, std::optional<int32_t> choice, bool cancelled);
        CBenchDocument& document_;
    };

    PracticeTables tables_;
    StudentWork work_;
    CBenchList bench_;
    bool busy_ = false;
    NoBenchUi noUi_;
    BenchUi* ui_ = &noUi_;
    Questions questions_{*this};
    QUndoStack history_;
    int stepDepth_ = 0;
    std::optional<OpenStep> step_;
    StepMerge mergeOpen_ = StepMerge::None;  // the kind the last step may still take in
    Bytes lastAfter_;                         // shared with the next step when equal
    bool restoring_ = false;
    std::size_t historyBytes_ = kHistoryBytes;
    // The answers given while a command runs, for its activity notice.
    BenchActivity* answering_ = nullptr;
    SpillSource spillShown_ = SpillSource::None;  // what put kFullText on show
    bool dryShown_ = false;                       // a dry vessel on the heat is on show
    std::string remarkShown_;                     // what the status was last told
};

} // namespace korvo
