#include "bench/BenchDocument.h"
#include "bench/PieceDescription.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "bench/BenchFile.h"
#include "bench/Readings.h"
#include "practice/ByteReader.h"
#include "practice/ByteWriter.h"
#include "bench/SimulationClock.h"
#include "equipment/CRecipiente.h"
#include "equipment/CreateEquipment.h"
#include "equipment/HeatSources.h"
#include "equipment/Vessels.h"

namespace korvo {

namespace {

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// "Insertar vaso de presipitados 250 ml": the piece's name as it goes after a verb.
QString InsertAction(const CEquipo& piece)
{
    QString name = Utf8(piece.GetDisplayName());
    if (name.size() > 1 && name[0].isUpper() && !name[1].isUpper())
        name[0] = name[0].toLower();
    return QCoreApplication::translate("BenchDocument", "Insertar %1").arg(name);
}

} // namespace

// One step of the history: the bench's bytes before and after. The first redo is the
// change itself, already made when the step is pushed.
class CBenchDocument::SnapshotStep : public QUndoCommand {
public:
    SnapshotStep(CBenchDocument& document, const QString& action, StepMerge merge, Bytes before, Bytes after)
        : QUndoCommand(action), document_(document), merge_(merge), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { document_.Restore(*before_); }
    void redo() override
    {
        if (done_)
            document_.Restore(*after_);
        done_ = true;
    }
    // QUndoStack never tries to merge commands whose id is -1. The other kinds use their own
    // value, so only steps of the same kind are offered to mergeWith.
    int id() const override { return merge_ == StepMerge::None ? -1 : int(merge_); }
    bool mergeWith(const QUndoCommand* other) override
    {
        // Only while the step is still open: a drag until the button is let go, a
        // titration until the stopcock closes.
        if (document_.mergeOpen_ != merge_ || other->id() != id())
            return false;
        // This step keeps its own `before` and takes over the later `after`: a move from A to B
        // followed by B to C becomes A to C. The cast is valid because equal ids other than -1
        // come only from SnapshotStep.
        after_ = static_cast<const SnapshotStep*>(other)->after_;
        return true;
    }
    std::size_t Size() const
    {
        // The pointers are compared, not the contents, so one buffer used for both ends counts
        // once. A buffer shared with the neighbouring step is counted in both, which makes a sum
        // over steps an upper bound.
        return before_->size() + (after_ != before_ ? after_->size() : 0);
    }
    const Bytes& Before() const { return before_; }
    const Bytes& After() const { return after_; }
    StepMerge Merge() const { return merge_; }

private:
    CBenchDocument& document_;
    StepMerge merge_;
    Bytes before_;
    Bytes after_;
    bool done_ = false;
};

CBenchDocument::StepScope::StepScope(CBenchDocument& document, const QString& action, StepMerge merge)
    : document_(document)
{
    document_.BeginStep(action, merge);
}

void CBenchDocument::StepScope::Finish()
{
    // The flag makes a second call harmless; without it the depth count would drop twice for one
    // scope.
    if (!open_)
        return;
    open_ = false;
    document_.EndScope();
}

CBenchDocument::CBenchDocument(PracticeTables tables, QObject* parent)
    : QObject(parent)
    , tables_(std::move(tables))
{
    // QUndoStack accepts a limit only while it is empty, so it is set here before any step exists.
    // Its clean state is the opposite of "modified", hence the negation.
    history_.setUndoLimit(kHistorySteps);
    connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

// The pieces go before the tables that their contents refer to.
CBenchDocument::~CBenchDocument() { bench_.Clear(); }

// Null selects the built-in noUi_, so the rest of the class can use ui_ without testing it.
void CBenchDocument::SetUi(BenchUi* ui) { ui_ = ui != nullptr ? ui : &noUi_; }

CEquipo* CBenchDocument::Insert(std::unique_ptr<CEquipo> piece, bool atTail)
{
    if (piece == nullptr)
        return nullptr;
    // The action text is read from the piece here, before ownership moves into the list. The
    // returned pointer does not own the piece.
    StepScope step(*this, InsertAction(*piece), StepMerge::None);
    CEquipo* added = atTail ? bench_.AddTail(std::move(piece)) : bench_.AddHead(std::move(piece));
    if (added != nullptr)
        emit changed(BenchChange::Inserted, added);
    return added;
}

CEquipo* CBenchDocument::InsertNew(int typeCode) { return AddHead(CreateEquipment(typeCode)); }

namespace {

// Where a new piece goes when its place is taken: the nearest free place on rings around
// it, `kPlaceStep` apart, up to `kPlaceRings` rings out; a gap of `kPlaceGap` is kept.
constexpr int kPlaceStep = 20;
constexpr int kPlaceRings = 20;
constexpr int kPlaceGap = 4;

bool IsFree(const CBenchList& bench, const CRect& r)
{
    const CRect wanted = r.Inflated(kPlaceGap, kPlaceGap);
    for (const auto& piece : bench)
        if (piece->bounds.Intersects(wanted))
            return false;
    return true;
}

// The offset of the free place nearest to `piece` (nothing when it is free, or none is
// free near it).
std::optional<CPoint> NearestFreeOffset(const CBenchList& bench, const CEquipo& piece)
{
    if (IsFree(bench, piece.bounds))
        return std::nullopt;
    for (int ring = 1; ring <= kPlaceRings; ++ring) {
        std::vector<CPoint> offsets;
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j)
                if (std::max(std::abs(i), std::abs(j)) == ring)
                    offsets.emplace_back(i * kPlaceStep, j * kPlaceStep);
        // Nearest first; sideways before up or down at the same distance.
        std::stable_sort(offsets.begin(), offsets.end(), [](CPoint a, CPoint b) {
            const int da = a.x * a.x + a.y * a.y;
            const int db = b.x * b.x + b.y * b.y;
            return da != db ? da < db : std::abs(a.y) < std::abs(b.y);
        });
        for (CPoint o : offsets)
            if (IsFree(bench, piece.bounds.Offset(o.x, o.y)))
                return o;
    }
    return std::nullopt;
}

} // namespace

CEquipo* CBenchDocument::InsertPlaced(int typeCode)
{
    std::unique_ptr<CEquipo> piece = CreateEquipment(typeCode);
    if (piece == nullptr)
        return nullptr;
    StepScope step(*this, InsertAction(*piece), StepMerge::None);
    // Placed before it joins the bench, so that it is never shown anywhere else.
    if (const CFuenteCalor* source = HeatSourceUnder(bench_, *piece))
        piece->MoveBy(0, source->bounds.top - piece->bounds.bottom);
    else if (const std::optional<CPoint> offset = NearestFreeOffset(bench_, *piece))
        piece->MoveBy(offset->x, offset->y);
    CEquipo* added = bench_.AddTail(std::move(piece));
    // The ice bath goes behind what it cools, as after a drag.
    bench_.PlaceAfterDrag(added);
    emit changed(BenchChange::Inserted, added);
    return added;
}

CFuenteCalor* CBenchDocument::StandOnHeatSource(CEquipo& piece)
{
    if (!Contains(&piece))
        return nullptr;
    CFuenteCalor* source = HeatSourceUnder(bench_, piece);
    if (source != nullptr)
        MoveBy(piece, 0, source->bounds.top - piece.bounds.bottom);
    return source;
}

void CBenchDocument::Remove(CEquipo* piece)
{
    if (!Contains(piece))
        return;
    StepScope step(*this, QCoreApplication::translate("BenchDocument", "Eliminar"), StepMerge::None);
    // A carrier's mounted parts go with it, after it.
    const std::vector<CEquipo*> parts = MountedParts(*piece);
    emit pieceAboutToBeRemoved(piece);
    bench_.Remove(piece);
    emit changed(BenchChange::Removed, nullptr);
    for (CEquipo* part : parts)
        Remove(part);
}

void CBenchDocument::Clear()
{
    StepScope step(*this, QCoreApplication::translate("BenchDocument", "Limpiar mesa de trabajo"), StepMerge::None);
    emit aboutToReset();
    bench_.Clear();
    emit changed(BenchChange::Cleared, nullptr);
}

void CBenchDocument::MoveBy(CEquipo& piece, int dx, int dy)
{
    if (!Contains(&piece) || (dx == 0 && dy == 0))
        return;
    StepScope step(*this, QCoreApplication::translate("BenchDocument", "Mover"), StepMerge::Move);
    piece.MoveBy(dx, dy);
    emit changed(BenchChange::Moved, &piece);
}

CRecipiente* CBenchDocument::StandBurette(CEquipo& piece)
{
    if (!Contains(&piece) || dynamic_cast<CBureta*>(&piece) == nullptr)
        return nullptr;
    CRecipiente* vessel = CBureta::VesselUnderTip(bench_.Items(), piece);
    // Lowers or raises the burette so that its bottom edge meets the vessel's top: with the
    // vessel's top at 300 and the burette's bottom at 280, dy is 20. Null means there is no vessel
    // under the tip, or the piece is no burette on this bench.
    if (vessel != nullptr)
        MoveBy(piece, 0, vessel->bounds.top - piece.bounds.bottom);
    return vessel;
}

CEquipo* CBenchDocument::MountOnNearest(CEquipo& piece)
{
    if (!Contains(&piece))
        return nullptr;
    const PieceKind kind = KindOf(piece);
    // Mounted parts go with their carrier; the calorimeter's lid has its own command.
    if (kind == PieceKind::MountedPart || piece.typeCode == code::kTapaCalorimetro)
        return nullptr;
    auto takes = [&](const CEquipo& other) {
        const bool plainVessel = AsVessel(&other) != nullptr && KindOf(other) == PieceKind::Vessel;
        switch (kind) {
        case PieceKind::Vessel: return other.GetCategory() == EquipmentCategory::HeatSource;
        case PieceKind::Instrument: return AsVessel(&other) != nullptr && KindOf(other) != PieceKind::MountedPart;
        default: return plainVessel;
        }
    };
    auto centre = [](const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    const CPoint from = centre(piece.bounds);
    CEquipo* nearest = nullptr;
    long long nearestDistance = 0;
    for (const auto& other : bench_) {
        if (other.get() == &piece || !takes(*other))
            continue;
        const CPoint to = centre(other->bounds);
        const long long dx = to.x - from.x, dy = to.y - from.y;
        const long long distance = dx * dx + dy * dy;
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = other.get();
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr)
        return nullptr;
    const CRect& p = piece.bounds;
    const CRect& t = nearest->bounds;
    const int dx = (t.left + t.right) / 2 - (p.left + p.right) / 2;
    int dy = 0;
    switch (kind) {
    case PieceKind::Instrument:
        if (piece.typeCode == code::kBalanza) {
            // The pan goes under the vessel: its probe point just inside the vessel's foot.
            MoveBy(piece, (t.left + t.right) / 2 - piece.ProbePoint().x, t.bottom - 2 - piece.ProbePoint().y);
        } else {
            // The probe into the liquid, a little above the vessel's bottom row.
            const CRecipiente* vessel = AsVessel(nearest);
            const int row = vessel->bottomRow > 8 ? vessel->bottomRow - 6 : t.Height() * 3 / 4;
            MoveBy(piece, (t.left + t.right) / 2 - piece.ProbePoint().x, t.top + row - piece.ProbePoint().y);
        }
        PlaceAfterDrag(piece);
        EndStep(StepMerge::Move);
        return nearest;
    case PieceKind::Burette:
    case PieceKind::Pipette: dy = t.top - p.bottom; break;
    case PieceKind::Vessel:
        dy = nearest->typeCode == code::kBanoHielo ? t.bottom - 10 - p.bottom : t.top - p.bottom;
        break;
    case PieceKind::HeatSource:
        dy = piece.typeCode == code::kBanoHielo ? t.bottom + 10 - p.bottom : t.bottom - p.top;
        break;
    case PieceKind::MountedPart: return nullptr;
    }
    MoveBy(piece, dx, dy);
    PlaceAfterDrag(piece);
    EndStep(StepMerge::Move);
    return nearest;
}

bool CBenchDocument::Restack(CEquipo& piece, bool toFront)
{
    StepScope step(*this, QCoreApplication::translate("BenchDocument", "Mover"), StepMerge::Move);
    if (!(toFront ? bench_.MoveToTail(&piece) : bench_.MoveToHead(&piece)))
        return false;
    emit changed(BenchChange::Moved, &piece);
    return true;
}

bool CBenchDocument::PlaceAfterDrag(CEquipo& piece)
{
    StepScope step(*this, QCoreApplication::translate("BenchDocument", "Mover"), StepMerge::Move);
    if (!bench_.PlaceAfterDrag(&piece))
        return false;
    emit changed(BenchChange::Moved, &piece);
    return true;
}

void CBenchDocument::ReplacePractice(PracticeTables tables, BenchList bench, StudentWork work)
{
    work_ = std::move(work);
    PutBench(std::move(tables), std::move(bench), BenchChange::Replaced);
    // A new history, from a bench that is not modified.
    mergeOpen_ = StepMerge::None;
    lastAfter_.reset();
    history_.clear();
}

void CBenchDocument::PutBench(PracticeTables tables, BenchList bench, BenchChange kind)
{
    emit aboutToReset();
    // No vessel content outlives the tables it refers to: the old pieces go first.
    bench_.Clear();
    // The pieces keep the links Relink gave them: they point at the pieces themselves,
    // which stay where they are when the list that owns them changes.
    for (std::unique_ptr<CEquipo>& piece : bench)
        bench_.AddTail(std::move(piece));
    tables_ = std::move(tables);
    // The spill or the dry vessel on show was in pieces that are gone.
    spillShown_ = SpillSource::None;
    dryShown_ = false;
    ShowRemark();
    emit changed(kind, nullptr);
}

void CBenchDocument::SetResultsText(std::string rtf)
{
    if (tables_.notesResults == rtf)
        return;
    StepScope step(*this, QCoreApplication::translate("BenchDocument", "Escribir resultados"), StepMerge::None);
    tables_.notesResults = std::move(rtf);
    emit changed(BenchChange::NotesEdited, nullptr);
}

void CBenchDocument::SetWork(StudentWork work, bool asStep)
{
    if (work_ == work)
        return;
    if (!asStep) {
        work_ = std::move(work);
        // The next step takes its "before" from the bench as it is now.
        lastAfter_.reset();
        emit changed(BenchChange::NotesEdited, nullptr);
        return;
    }
    StepScope step(*this, QCoreApplication::translate("BenchDocument", "Respuestas"), StepMerge::None);
    work_ = std::move(work);
    emit changed(BenchChange::NotesEdited, nullptr);
}

bool CBenchDocument::Pour(CRecipiente& source, CRecipiente& target, bool solidsToo)
{
    if (&source == &target || !Contains(&source) || !Contains(&target))
        return false;
    StepScope step(*this, solidsToo ? QCoreApplication::translate("BenchDocument", "Transferir") : QCoreApplication::translate("BenchDocument", "Decantar"), StepMerge::None);
    BenchActivity what;
    what.kind = BenchActivity::Kind::Poured;
    what.withSolids = solidsToo;
    what.piece = &source;
    what.pieceName = PieceName(source);
    what.other = &target;
    what.otherName = PieceName(target);
    what.volumeBefore = source.solution.liquid.volume;
    source.PourLiquid(tables_, target, 0);
    if (solidsToo)
        source.PourSolids(tables_, target);
    what.volumeAfter = source.solution.liquid.volume;
    emit changed(BenchChange::Poured, &target);
    emit activity(what);
    return true;
}

MenuModel CBenchDocument::MenuOf(const CEquipo& piece) const
{
    MenuModel full;
    piece.BuildMenu(full);
    MenuModel shown;
    // Separators are held back until a visible entry follows, so hiding an entry leaves no
    // leading, trailing or doubled line. Separator, A, separator, hidden properties, separator, B
    // comes out as A, separator, B.
    bool separatorDue = false;
    for (const MenuEntry& entry : full.Entries()) {
        if (entry.IsSeparator()) {
            separatorDue = !shown.Empty();
            continue;
        }
        // The practice decides whether its equipment offers "Propiedades".
        if (entry.id == kCmdProperties && tables_.propertiesAllowed == 0)
            continue;
        if (separatorDue)
            shown.AppendSeparator();
        separatorDue = false;
        shown.Append(entry.id, entry.text);
    }
    return shown;
}

bool CBenchDocument::RunCommand(int id, CEquipo& piece)
{
    if (!Contains(&piece))
        return false;
    // "Eliminar" destroys the piece, and a piece may go while its command waits for the
    // user: its removal has been announced then.
    const std::weak_ptr<const void> life = piece.Life();
    const char* text = CommandText(id);
    StepScope step(*this, QString::fromUtf8(text != nullptr ? text : ""), StepMerge::None);
    BenchActivity what;
    what.command = id;
    what.piece = &piece;
    what.pieceName = PieceName(piece);
    what.partsBefore = MountedParts(piece).size();
    const CRecipiente* vessel = AsVessel(&piece);
    if (vessel != nullptr) {
        what.volumeBefore = vessel->solution.liquid.volume;
        if (vessel->outflowPartner != nullptr) {
            what.other = vessel->outflowPartner;
            what.otherName = PieceName(*vessel->outflowPartner);
        }
    }
    // While the piece handles the command, Questions writes the user's answers into `what`. The
    // previous pointer is kept and put back so that a command run inside another one does not lose
    // the outer record, and no pointer to this local remains.
    BenchActivity* outer = std::exchange(answering_, &what);
    const bool handled = piece.HandleCommand(id, *this);
    answering_ = outer;
    if (!handled)
        return false;
    // Once the piece has expired, neither `piece` nor `vessel` may be touched, so the record keeps
    // only names and the values from before the command.
    if (life.expired()) {
        what.piece = nullptr;
        what.other = nullptr;
    } else {
        if (vessel != nullptr)
            what.volumeAfter = vessel->solution.liquid.volume;
        what.partsAfter = MountedParts(piece).size();
        emit changed(BenchChange::Operated, &piece);
    }
    // The partner noted beforehand may have been removed by the command itself. Its name stays in
    // the record, but listeners must not get a pointer to it.
    if (what.other != nullptr && !Contains(what.other))
        what.other = nullptr;
    emit activity(what);
    return true;
}

bool CBenchDocument::Step(std::vector<const CEquipo*>* changedPieces)
{
    const bool any = SimulationStep(bench_, tables_, changedPieces);
    ReportSpills(SpillSource::Simulation);
    ReportDryVessels();
    if (any)
        emit changed(BenchChange::Stepped, nullptr);
    emit stepRan();
    return any;
}

// ---------------------------------------------------------------- history

std::vector<uint8_t> CBenchDocument::Snapshot() const
{
    // The colour a phase was last painted in is written to files but never read back: a
    // snapshot leaves it out, so that painting alone is no change and a restored bench
    // gives the bytes it was restored from.
    std::vector<std::pair<Colour*, Colour>> painted;
    for (const auto& piece : bench_)
        if (CRecipiente* vessel = AsVessel(piece.get()))
            for (CFase* phase : {&vessel->solution.liquid, &vessel->solution.solid, &vessel->solution.gas}) {
                painted.emplace_back(&phase->colourCache, phase->colourCache);
                phase->colourCache = 0;
            }
    ByteWriter w;
    const std::vector<uint8_t> file = SerializeBench(tables_, bench_.Items(), BenchExtras{work_, {}});
    for (auto& [colour, value] : painted)
        *colour = value;
    // The file's bytes, then what each piece holds beyond its record, head to tail.
    w.WriteU32(uint32_t(file.size()));
    std::vector<uint8_t> bytes = w.Take();
    bytes.insert(bytes.end(), file.begin(), file.end());
    ByteWriter state;
    for (const auto& piece : bench_) {
        state.WriteString(piece->label);  // labels are not in bench files either
        piece->StoreState(state);
    }
    const std::vector<uint8_t>& extra = state.Bytes();
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    return bytes;
}

void CBenchDocument::BeginStep(const QString& action, StepMerge merge)
{
    // Only the outermost scope takes a snapshot: a removal that removes mounted parts reaches
    // depth 2 or more but stays one step. During a restore the count is not touched, and EndScope
    // skips it likewise, so the two stay balanced.
    if (restoring_ || stepDepth_++ > 0)
        return;
    step_ = OpenStep{action, merge, std::make_shared<const std::vector<uint8_t>>(Snapshot())};
    if (lastAfter_ != nullptr && *lastAfter_ == *step_->before)
        step_->before = lastAfter_;  // the bytes are kept once
}

void CBenchDocument::AnsweredQuestion()
{
    // The command changes nothing before it has its answer: the step starts here, so that
    // what the clock did while the question was open is not taken for the command.
    if (step_ && stepDepth_ > 0)
        step_->before = std::make_shared<const std::vector<uint8_t>>(Snapshot());
}

void CBenchDocument::EndScope()
{
    // The order of the tests matters: the depth is lowered only outside a restore and never below
    // zero, and only the scope that brings it to zero goes on.
    if (restoring_ || stepDepth_ == 0 || --stepDepth_ > 0 || !step_)
        return;
    ReportSpills(SpillSource::Operation);
    // The open step is moved out and cleared before the push, so signals sent by the history find
    // no step in progress.
    OpenStep step = std::move(*step_);
    step_.reset();
    auto after = std::make_shared<const std::vector<uint8_t>>(Snapshot());
    if (*after == *step.before)
        return;  // nothing the user would see undone
    lastAfter_ = after;
    history_.push(new SnapshotStep(*this, step.action, step.merge, step.before, after));
    // Set after the push on purpose. The first move of a drag meets mergeOpen_ None and becomes a
    // step of its own; the following ones meet Move and merge into it.
    mergeOpen_ = step.merge;
    KeepHistoryWithinBudget();
}

void CBenchDocument::EndStep(std::optional<StepMerge> merge)
{
    // Without an argument whatever is open gets closed; with one, only that kind, so the end of a
    // drag does not cut another kind of step short.
    if (!merge || *merge == mergeOpen_)
        mergeOpen_ = StepMerge::None;
}

void CBenchDocument::ReportSpills(SpillSource source)
{
    bool spilled = false;
    for (const auto& piece : bench_)
        if (CRecipiente* vessel = AsVessel(piece.get()); vessel != nullptr && vessel->spilled != 0) {
            spilled = true;
            vessel->spilled = 0;
        }
    if (spilled)
        spillShown_ = source;
    else if (spillShown_ == source)
        spillShown_ = SpillSource::None;
    ShowRemark();
}

void CBenchDocument::ReportDryVessels()
{
    bool dry = false;
    for (const auto& piece : bench_)
        if (CRecipiente* vessel = AsVessel(piece.get()); vessel != nullptr && vessel->heatedDry) {
            dry = true;
            vessel->heatedDry = false;
        }
    dryShown_ = dry;
    ShowRemark();
}

void CBenchDocument::ShowRemark()
{
    std::string remark;
    if (spillShown_ != SpillSource::None)
        remark = Translate("BenchDocument", kFullText);
    else if (dryShown_)
        remark = Translate("BenchDocument", kDryText);
    if (remark == remarkShown_)
        return;
    remarkShown_ = remark;
    ui_->ShowStatus(remark);
}

void CBenchDocument::KeepHistoryWithinBudget()
{
    std::size_t total = 0;
    for (int i = 0; i < history_.count(); ++i)
        total += static_cast<const SnapshotStep*>(history_.command(i))->Size();
    if (total <= historyBytes_)
        return;
    // The newest steps that fit in half the budget stay; the history is built again from
    // them (a new step was just pushed, so none is undone and the bench is modified).
    struct Kept {
        QString text;
        StepMerge merge;
        Bytes before, after;
    };
    // With a budget of 100 and steps of 30, 30 and 50, oldest first, the total of 110 is too much:
    // the newest fills the half of 50 exactly and the others go. The newest step is kept even if
    // it alone exceeds the half. Cutting to half keeps this rebuild from running at every push.
    std::vector<Kept> kept;
    std::size_t size = 0;
    for (int i = history_.count() - 1; i >= 0; --i) {
        const auto* step = static_cast<const SnapshotStep*>(history_.command(i));
        size += step->Size();
        if (size > historyBytes_ / 2 && !kept.empty())
            break;
        kept.push_back({step->text(), step->Merge(), step->Before(), step->After()});
    }
    // Merging is closed during the rebuild, otherwise neighbouring moves would fuse as they are
    // pushed again. `kept` runs from newest to oldest, hence the reverse loop. The new steps skip
    // their first redo, so the bench is not restored here.
    const StepMerge open = mergeOpen_;
    history_.clear();
    mergeOpen_ = StepMerge::None;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        history_.push(new SnapshotStep(*this, it->text, it->merge, it->before, it->after));
    mergeOpen_ = open;
    // Clearing the stack marks its empty state as clean. Without this reset, undoing down to the
    // oldest kept step would report the bench as unmodified.
    history_.resetClean();
}

void CBenchDocument::Undo()
{
    // Closing the merge first keeps a later move from being added to a step that was there before
    // the undo.
    mergeOpen_ = StepMerge::None;
    history_.undo();
}

void CBenchDocument::Redo()
{
    mergeOpen_ = StepMerge::None;
    history_.redo();
}

void CBenchDocument::MarkSaved()
{
    mergeOpen_ = StepMerge::None;
    history_.setClean();
}

void CBenchDocument::MarkModified()
{
    // After this no position in the history counts as clean, so undoing cannot make the bench
    // unmodified until it is saved or replaced.
    mergeOpen_ = StepMerge::None;
    history_.resetClean();
}

bool CBenchDocument::Restore(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < 4)
        return false;
    ByteReader head(std::span<const uint8_t>(bytes.data(), 4));
    const std::size_t fileSize = head.ReadU32();
    if (fileSize > bytes.size() - 4)
        return false;
    BenchFileRead read = ParseBenchFile(std::span<const uint8_t>(bytes.data() + 4, fileSize));
    if (read.status != BenchFileRead::Status::Loaded)
        return false;
    ByteReader state(std::span<const uint8_t>(bytes.data() + 4 + fileSize, bytes.size() - 4 - fileSize));
    for (const auto& piece : read.bench) {
        piece->label = state.ReadString();
        piece->LoadState(state);
    }
    if (!state.Ok())
        return false;
    restoring_ = true;
    work_ = std::move(read.extras.work);
    PutBench(std::move(*read.tables), std::move(read.bench), BenchChange::Restored);
    restoring_ = false;
    lastAfter_.reset();
    return true;
}

// ---------------------------------------------------------------- questions

void CBenchDocument::Questions::Keep(std::optional<double> amount, std::optional<int32_t> choice, bool cancelled)
{
    // Null when the question was not asked from within RunCommand; nothing is noted then. With
    // several questions in one command the last amount and choice remain, but a single
    // cancellation sticks.
    BenchActivity* what = document_.answering_;
    if (what == nullptr)
        return;
    what->answer = amount;
    what->choice = choice;
    what->cancelled = what->cancelled || cancelled;
}

std::optional<double> CBenchDocument::Questions::AskWater(const CRecipiente& vessel)
{
    const std::optional<double> answer = document_.ui_->AskWater(vessel);
    Keep(answer, std::nullopt, !answer);
    return Answered(answer);
}

std::optional<BenchUi::ReagentChoice> CBenchDocument::Questions::AskReagent(const CRecipiente& vessel)
{
    // Amount and reagent are noted together, and a dialog closed without an answer leaves both
    // empty and marks the command as cancelled.
    const std::optional<ReagentChoice> answer = document_.ui_->AskReagent(vessel);
    Keep(answer ? std::optional<double>(answer->amount) : std::nullopt,
         answer ? std::optional<int32_t>(answer->reagent) : std::nullopt, !answer);
    return Answered(answer);
}

std::optional<int32_t> CBenchDocument::Questions::AskIndicator(const CRecipiente& vessel)
{
    const std::optional<int32_t> answer = document_.ui_->AskIndicator(vessel);
    Keep(std::nullopt, answer, !answer);
    return Answered(answer);
}

std::optional<double> CBenchDocument::Questions::AskVolume(double maximum)
{
    const std::optional<double> answer = document_.ui_->AskVolume(maximum);
    Keep(answer, std::nullopt, !answer);
    return Answered(answer);
}

// The chosen side is not noted in the activity, unlike the answers above.
int CBenchDocument::Questions::AskExitSide() { return Answered(document_.ui_->AskExitSide()); }

bool CBenchDocument::Questions::AskYesNo(const std::string& question)
{
    // A No counts as cancelling the command. Keep is not used here because it would wipe an amount
    // or choice noted by an earlier question.
    const bool yes = document_.ui_->AskYesNo(question);
    if (!yes && document_.answering_ != nullptr)
        document_.answering_->cancelled = true;
    return Answered(yes);
}

void CBenchDocument::Questions::Tell(const std::string& message) { document_.ui_->Tell(message); }

void CBenchDocument::Questions::RequestProperties(CRecipiente& vessel) { document_.ui_->RequestProperties(vessel); }

void CBenchDocument::Questions::OpenTitration(CRecipiente& burette, CRecipiente* receiver)
{
    document_.ui_->OpenTitration(burette, receiver);
}

void CBenchDocument::Questions::OpenPlot(CEquipo& piece) { document_.ui_->OpenPlot(piece); }

} // namespace korvo
