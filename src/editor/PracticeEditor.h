#pragma once
// CPracticeEditor: the window "Editor de prácticas", where a teacher makes a
// practice without writing its source: pages for the general texts and flags,
// the substances, reagents, reactions, indicators and the three notes pages;
// the problems of the practice's checks listed below and marked on their
// fields as the teacher types; saving (refused while there are problems),
// undo and redo, and trying the practice on the laboratory's bench.

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "editor/PracticeDraft.h"

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableView;

namespace korvo {

class CDraftTableModel;
class CRecipeLineModel;
class CNotesPage;

class CPracticeEditor : public QMainWindow {
    Q_OBJECT
public:
    explicit CPracticeEditor(QWidget* parent = nullptr);
    ~CPracticeEditor() override;

    CPracticeDraft& Draft() { return draft_; }

    // Opens a practice template; errors are shown and change nothing. True when opened.
    bool OpenFile(const QString& path);
    // Starts from built-in practice `number` (900-904), as a new practice.
    bool OpenBuiltin(int number);
    // "Guardar" and "Guardar como": false when refused, cancelled or failed (shown).
    bool Save();
    bool SaveAs();
    // "Probar en el laboratorio": the practice, when it has no problems, handed to tryPractice.
    bool TryInLaboratory();
    // When the practice is modified, asks whether to save it. True when the command may go on.
    bool MaySaveChanges();

    // Starts the practice in the laboratory from the bytes of its template; true
    // when it was started. Set by the laboratory's main window.
    std::function<bool(const std::vector<uint8_t>&)> tryPractice;
    // Where to save or what to open: the path, or nothing when the user cancelled.
    // Standard file dialogs unless replaced (tests).
    std::function<std::optional<QString>()> chooseSavePath;
    std::function<std::optional<QString>()> chooseOpenPath;
    // Shows the help page of the editor; the help window unless replaced (tests).
    std::function<void()> showHelp;

    // The parts, for tests.
    QTabWidget* Pages() const { return pages_; }
    QListWidget* ProblemList() const { return problems_; }
    QTableView* Table(PracticeSection section) const;
    QTableView* LinesTable() const { return linesView_; }
    CDraftTableModel* Model(PracticeSection section) const;
    CRecipeLineModel* LinesModel() const { return lines_; }
    CNotesPage* NotesPage(int index) const { return notes_[index]; }
    QLineEdit* TitleEdit() const { return title_; }
    QLineEdit* DescriptionEdit() const { return description_; }
    QLineEdit* AuthorEdit() const { return author_; }
    QDateTimeEdit* CreatedEdit() const { return created_; }
    QLineEdit* ReservedTextEdit() const { return reserved_; }
    QCheckBox* SpeedBox() const { return speed_; }
    QCheckBox* PropertiesBox() const { return properties_; }
    QLabel* ReactionBalance() const { return balance_; }
    QWidget* IndicatorStrip() const { return strip_; }
    QAction* FindAction(const QString& objectName) const;

    // Selects the field of problem `index` of the draft's list: its page, row and column.
    void GoToProblem(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenus();
    QWidget* BuildGeneralPage();
    QWidget* BuildTablePage(PracticeSection section, const QString& what);
    QWidget* BuildReagentsPage();
    QWidget* BuildNotesPage();
    QTableView* NewTable(CDraftTableModel* model);
    void Refresh(bool structure);
    void ShowProblems();
    void ShowGeneral();
    void ShowReaction();
    void UpdateTitle();
    bool RefuseWithProblems(const QString& what);
    bool SaveTo(const QString& path);
    void ShowError(const std::string& message);
    void AddRow();
    void RemoveRow();
    QTableView* CurrentTable() const;
    void ShowHelp();

    CPracticeDraft draft_;
    QTabWidget* pages_ = nullptr;
    QListWidget* problems_ = nullptr;
    QLabel* problemCount_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* description_ = nullptr;
    QLineEdit* author_ = nullptr;
    QDateTimeEdit* created_ = nullptr;
    QLineEdit* reserved_ = nullptr;
    QCheckBox* speed_ = nullptr;
    QCheckBox* properties_ = nullptr;
    QLabel* balance_ = nullptr;
    QWidget* strip_ = nullptr;
    QTabWidget* notesTabs_ = nullptr;
    CNotesPage* notes_[3] = {};
    // The tables and their views by PracticeSection (the Document slot stays empty).
    std::array<CDraftTableModel*, 6> models_{};
    std::array<QTableView*, 6> views_{};
    CRecipeLineModel* lines_ = nullptr;
    QTableView* linesView_ = nullptr;
};

} // namespace korvo
