/*
 * Holds the practice under edit and turns each edit into an undo step. Change() applies an edit to
 * a copy of the tables, compares the resulting file bytes, pushes a Step and announces the change;
 * undo and redo come back through Restore(). Reset() is the other way in, used by New(), Open()
 * and OpenBytes(), and starts with an empty history. Each of these paths runs Recheck() after the
 * tables are set and before changed is emitted, so a listener that reads Problems() there sees
 * those of the new tables.
 */
#include "editor/PracticeDraft.h"
#include "model/Translate.h"

#include <QTextDocument>

#include "BuiltinPractices.h"
#include "notes/RtfText.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"

namespace korvo {

namespace {

// Whether rows came or went between two states of the tables.
bool SameShape(const PracticeTables& a, const PracticeTables& b)
{
    // Only row counts are compared, so a new value inside a row keeps the shape. One more line in
    // a reagent's recipe changes it, through the loop over contents.
    if (a.components.size() != b.components.size() || a.reagents.size() != b.reagents.size() ||
        a.reactions.size() != b.reactions.size() || a.indicators.size() != b.indicators.size())
        return false;
    for (size_t i = 0; i < a.reagents.size(); ++i)
        if (a.reagents[i].contents.size() != b.reagents[i].contents.size())
            return false;
    return true;
}

PracticeTables EmptyPractice()
{
    PracticeTables t;
    t.components.push_back(BuiltinSubstance(1).value());
    t.components.push_back(BuiltinSubstance(14).value());
    t.notesTheory = t.notesProcedure = t.notesResults = EmptyNotesRtf();
    t.createdOn = OleDateNow();
    t.speedAdjustable = 1;
    t.propertiesAllowed = 1;
    return t;
}

} // namespace

std::string EmptyNotesRtf()
{
    QTextDocument empty;
    return WriteRtf(empty);
}

// One undo step: the tables before and after.
class CPracticeDraft::Step : public QUndoCommand {
public:
    // Both states are held whole, so undo and redo just put tables back and need not know what the
    // edit did.
    Step(CPracticeDraft& draft, const QString& action, const QString& mergeKey, PracticeTables before,
         PracticeTables after)
        : QUndoCommand(action), draft_(draft), mergeKey_(mergeKey), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { draft_.Restore(before_); }
    void redo() override
    {
        // QUndoStack::push() calls redo() at once, when Change() has already put the new tables in
        // place. That first call only sets the flag; later calls restore.
        if (done_)
            draft_.Restore(after_);
        done_ = true;
    }
    // Qt never merges commands with id -1. All steps with a key share id 1, which is why
    // mergeWith() still has to compare the keys.
    int id() const override { return mergeKey_.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* step = static_cast<const Step*>(other);
        if (step->mergeKey_ != mergeKey_)
            return false;
        // The earlier step keeps its own before_ and takes the newer after_. Typing "a" and then
        // "ab" under one key is undone in one go, back to the text before "a".
        after_ = step->after_;
        return true;
    }

private:
    CPracticeDraft& draft_;
    QString mergeKey_;
    PracticeTables before_;
    PracticeTables after_;
    bool done_ = false;
};

CPracticeDraft::CPracticeDraft(QObject* parent) : QObject(parent), tables_(EmptyPractice())
{
    connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    Recheck();
}

std::vector<const PracticeProblem*> CPracticeDraft::ProblemsAt(PracticeSection section, int record, int line,
                                                              const std::string& field, int slot) const
{
    std::vector<const PracticeProblem*> out;
    for (const PracticeProblem& p : problems_)
        if (p.section == section && p.record == record && p.line == line && p.field == field &&
            (slot < 0 || p.slot == slot))
            out.push_back(&p);
    return out;
}

void CPracticeDraft::Reset(PracticeTables tables, const QString& path)
{
    // Clearing also makes the stack clean, so IsModified() is false for whatever is loaded next.
    history_.clear();
    tables_ = std::move(tables);
    Recheck();
    if (path_ != path) {
        path_ = path;
        emit pathChanged(path_);
    }
    emit changed(true);
    emit modifiedChanged(false);
}

void CPracticeDraft::New() { Reset(EmptyPractice()); }

std::optional<std::string> CPracticeDraft::OpenBytes(std::span<const uint8_t> bytes)
{
    PracticeParseResult read = ParseTemplateRaw(bytes);
    if (!read.tables)
        return read.error;
    // No path is passed, so Path() becomes empty and the practice counts as one that has no file
    // yet.
    Reset(std::move(*read.tables));
    return std::nullopt;
}

std::optional<std::string> CPracticeDraft::Open(const std::filesystem::path& path)
{
    const FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    if (file.status == FileBytes::Status::Missing)
        return Arg(KORVO_TR("PracticeDraft", "No existe el archivo «%1»."), {path.string()});
    if (file.status == FileBytes::Status::Failed)
        return file.error;
    // This test comes before parsing so that a saved bench gets its own message instead of a parse
    // error.
    if (DetectPracticeFileKind(file.bytes) == PracticeFileKind::SavedBench)
        return Arg(KORVO_TR("PracticeDraft", "«%1» es una práctica guardada con su mesa de trabajo; el editor abre "
                                                    "plantillas de práctica (.krv)."),
                   {path.string()});
    PracticeParseResult read = ParseTemplateRaw(file.bytes);
    if (!read.tables)
        return read.error;
    Reset(std::move(*read.tables), QString::fromStdString(path.string()));
    return std::nullopt;
}

void CPracticeDraft::Change(const QString& action, const std::function<void(PracticeTables&)>& edit,
                            const QString& mergeKey)
{
    PracticeTables after = tables_;
    edit(after);
    // The comparison is on the written form: an edit that leaves the same bytes leaves tables_ as
    // it was and emits nothing.
    if (Bytes() == WriteTemplate(after))
        return;  // nothing that the file holds changed
    PracticeTables before = std::move(tables_);
    const bool structure = !SameShape(before, after);
    tables_ = after;
    history_.push(new Step(*this, action, mergeKey, std::move(before), std::move(after)));
    Recheck();
    emit changed(structure);
}

void CPracticeDraft::Restore(const PracticeTables& tables)
{
    const bool structure = !SameShape(tables_, tables);
    tables_ = tables;
    Recheck();
    emit changed(structure);
}

void CPracticeDraft::Recheck() { problems_ = CheckPracticeTemplate(tables_); }

std::vector<uint8_t> CPracticeDraft::Bytes() const { return WriteTemplate(tables_); }

std::optional<std::string> CPracticeDraft::Save(const std::filesystem::path& path)
{
    if (!problems_.empty())
        return problems_.size() == 1
                   ? KORVO_TR("PracticeDraft", "La práctica tiene 1 problema; corríjalo antes de guardarla.")
                   : Arg(KORVO_TR("PracticeDraft", "La práctica tiene %1 problemas; corríjalos antes de guardarla."),
                         {std::to_string(problems_.size())});
    // The stack is marked clean only after the write succeeded; on failure the draft stays
    // modified and keeps its old path.
    if (auto error = WriteFileReplacing(path, Bytes()))
        return error;
    history_.setClean();
    const QString saved = QString::fromStdString(path.string());
    if (path_ != saved) {
        path_ = saved;
        emit pathChanged(path_);
    }
    return std::nullopt;
}

} // namespace korvo
