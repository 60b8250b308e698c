#include "bench/BenchDocument.h"

#include "bench/SimulationClock.h"
#include "equipment/CRecipiente.h"
#include "equipment/CreateEquipment.h"
#include "equipment/Vessels.h"

namespace korvo {

CBenchDocument::CBenchDocument(PracticeTables tables, QObject* parent)
    : QObject(parent)
    , tables_(std::move(tables))
{
}

// The pieces go before the tables that their contents refer to.
CBenchDocument::~CBenchDocument() { bench_.Clear(); }

void CBenchDocument::SetUi(BenchUi* ui) { ui_ = ui != nullptr ? ui : &noUi_; }

CEquipo* CBenchDocument::Insert(std::unique_ptr<CEquipo> piece, bool atTail)
{
    CEquipo* added = atTail ? bench_.AddTail(std::move(piece)) : bench_.AddHead(std::move(piece));
    if (added != nullptr)
        emit changed(BenchChange::Inserted, added);
    return added;
}

CEquipo* CBenchDocument::InsertNew(int typeCode) { return AddHead(CreateEquipment(typeCode)); }

void CBenchDocument::Remove(CEquipo* piece)
{
    if (!Contains(piece))
        return;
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
    emit aboutToReset();
    bench_.Clear();
    emit changed(BenchChange::Cleared, nullptr);
}

void CBenchDocument::MoveBy(CEquipo& piece, int dx, int dy)
{
    if (!Contains(&piece) || (dx == 0 && dy == 0))
        return;
    piece.MoveBy(dx, dy);
    emit changed(BenchChange::Moved, &piece);
}

bool CBenchDocument::Restack(CEquipo& piece, bool toFront)
{
    if (!(toFront ? bench_.MoveToTail(&piece) : bench_.MoveToHead(&piece)))
        return false;
    emit changed(BenchChange::Moved, &piece);
    return true;
}

bool CBenchDocument::PlaceAfterDrag(CEquipo& piece)
{
    if (!bench_.PlaceAfterDrag(&piece))
        return false;
    emit changed(BenchChange::Moved, &piece);
    return true;
}

void CBenchDocument::ReplacePractice(PracticeTables tables, BenchList bench)
{
    emit aboutToReset();
    // No vessel content outlives the tables it refers to: the old pieces go first.
    bench_.Clear();
    // The pieces keep the links Relink gave them: they point at the pieces themselves,
    // which stay where they are when the list that owns them changes.
    for (std::unique_ptr<CEquipo>& piece : bench)
        bench_.AddTail(std::move(piece));
    tables_ = std::move(tables);
    emit changed(BenchChange::Replaced, nullptr);
}

void CBenchDocument::SetResultsText(std::string rtf)
{
    if (tables_.notesResults == rtf)
        return;
    tables_.notesResults = std::move(rtf);
    emit changed(BenchChange::NotesEdited, nullptr);
}

bool CBenchDocument::Pour(CRecipiente& source, CRecipiente& target, bool solidsToo)
{
    if (&source == &target || !Contains(&source) || !Contains(&target))
        return false;
    source.PourLiquid(tables_, target, 0);
    if (solidsToo)
        source.PourSolids(tables_, target);
    emit changed(BenchChange::Poured, &target);
    return true;
}

MenuModel CBenchDocument::MenuOf(const CEquipo& piece) const
{
    MenuModel full;
    piece.BuildMenu(full);
    MenuModel shown;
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
    if (!piece.HandleCommand(id, *this))
        return false;
    if (!life.expired())
        emit changed(BenchChange::Operated, &piece);
    return true;
}

bool CBenchDocument::Step(std::vector<const CEquipo*>* changedPieces)
{
    const bool any = SimulationStep(bench_, tables_, changedPieces);
    if (any)
        emit changed(BenchChange::Stepped, nullptr);
    return any;
}

} // namespace korvo
