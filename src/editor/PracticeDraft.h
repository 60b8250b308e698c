#pragma once
// CPracticeDraft: the practice being written in the editor, in template form
// (references are substance identifiers; 0 is an empty reaction slot and an
// indicator following pH). Every change goes through Change(), which checks
// the practice again and records an undo step; the tables models, the pages
// and the problem list are views over it.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/PracticeTables.h"
#include "practice/PracticeCheck.h"

namespace korvo {

class CPracticeDraft : public QObject {
    Q_OBJECT
public:
    // A new practice: water and molecular oxygen, empty notes pages.
    explicit CPracticeDraft(QObject* parent = nullptr);

    const PracticeTables& Tables() const { return tables_; }
    const std::vector<PracticeProblem>& Problems() const { return problems_; }
    // The problems at one place: `field` empty matches the record as a whole only.
    std::vector<const PracticeProblem*> ProblemsAt(PracticeSection section, int record, int line,
                                                   const std::string& field, int slot = -1) const;
    QUndoStack& History() { return history_; }

    // Replaces the practice (no undo step; the history is cleared and the
    // draft is unmodified). `path` is where it came from, empty for none.
    void Reset(PracticeTables tables, const QString& path = {});
    // A new, empty practice.
    void New();
    // Reads a practice template; on failure the draft is unchanged and the
    // Spanish reason is returned.
    std::optional<std::string> Open(const std::filesystem::path& path);
    // Takes the bytes of a template (a built-in practice) as a new, unsaved practice.
    std::optional<std::string> OpenBytes(std::span<const uint8_t> bytes);

    // Applies `edit` to the tables as one undo step named `action`. Steps of
    // the same `mergeKey` (not empty) that follow each other make one step:
    // typing in a notes page. Nothing is recorded when nothing changed.
    void Change(const QString& action, const std::function<void(PracticeTables&)>& edit, const QString& mergeKey = {});

    // The template file's bytes.
    std::vector<uint8_t> Bytes() const;
    // Writes the template atomically at `path`; refused while the practice has
    // problems. Returns the Spanish reason on failure.
    std::optional<std::string> Save(const std::filesystem::path& path);

    QString Path() const { return path_; }
    bool IsModified() const { return !history_.isClean(); }

signals:
    // The tables changed (an edit, undo, redo or a new practice). `structure`
    // tells that rows were added, removed or replaced.
    void changed(bool structure);
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);

private:
    class Step;
    void Restore(const PracticeTables& tables);
    void Recheck();

    PracticeTables tables_;
    std::vector<PracticeProblem> problems_;
    QUndoStack history_;
    QString path_;
};

// The rich text of an empty notes page.
std::string EmptyNotesRtf();

} // namespace korvo
