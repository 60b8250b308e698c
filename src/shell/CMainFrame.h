#pragma once
// CMainFrame: the laboratory's main window. Menu, toolbar, speed control and status bar
// around a two-pane splitter: the practice notes on the left, the bench on the right. Each
// action is connected to its own slot: the practice commands (start, open, save, clear)
// go to the application object, the material commands to the selected piece's own
// command through the bench document. It answers the pieces' questions (CShellUi), asks
// before closing and hosts the windows the commands open.

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "shell/CKorvoApp.h"

class QAction;
class QLabel;
class QSlider;
class QSplitter;
class QToolBar;

namespace korvo {

class CChildView;
class CCuadernoDock;
class CNotasView;
class CPracticeEditor;
class CEquipo;
class CRecipiente;
class CRecovery;
class CShellUi;
class CTerminationSignals;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // `app` holds the practice, the bench list and the busy flag; it outlives the window.
    explicit CMainFrame(CKorvoApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CKorvoApp& App() { return app_; }
    // The bench, the right pane (owned by the splitter).
    CChildView* BenchView() const { return bench_; }
    // The left pane, where the practice notes are shown (owned by the splitter).
    CNotasView* NotesPane() const { return notes_; }
    QSplitter* Splitter() const { return splitter_; }
    QSlider* SpeedSlider() const { return speed_; }
    QToolBar* MainToolBar() const { return toolbar_; }
    QToolBar* SpeedBar() const { return speedBar_; }
    // The action of command `id` (menu, toolbar and shortcuts share it), or null.
    QAction* Action(int id) const;
    // The status bar's idle or pour text.
    QString StatusText() const;
    // A remark of the bench for the status bar (empty: none); a pending pour's text comes
    // first.
    void SetBenchRemark(const QString& text);

    // Evaluates the enabling rules of the commands for the current selection.
    void UpdateCommands();

    // Opens `path` as "Abrir práctica" would: a saved bench, or a practice template when
    // the file is one. Errors are shown to the user and change nothing. True when opened.
    bool OpenFile(const QString& path);
    // "Iniciar práctica": the chooser of built-in practices, then the practice is read.
    // True when a practice was started.
    bool StartPractice();
    // "Abrir práctica": the chooser of saved benches in the folder last used, then
    // OpenFile. True when a bench was opened.
    bool OpenPractice();
    // The folder where practices were last opened or saved, else the documents folder,
    // else the home folder: the first of them that exists.
    QString PracticeFolder() const;
    // What "Guardar práctica" proposes: "<title>.krs1" in PracticeFolder.
    QString ProposedSavePath() const;
    // "Guardar práctica". True when the bench was saved; false when the user cancelled or
    // the save failed (the failure has been shown).
    bool SavePractice();
    // "Limpiar mesa de trabajo".
    void ClearBench();
    // The insertion point at start-up: half the window's client area.
    void SetStartupInsertionPoint();

    // "Editor de prácticas": shows the practice editor (one window for the whole run),
    // on the practice template at `path` when one is given. The window is owned here.
    CPracticeEditor* OpenEditor(const QString& path = {});
    CPracticeEditor* Editor() const { return editor_.get(); }
    // "Probar en el laboratorio": asks about unsaved bench work as opening a practice
    // does, then starts the practice template `bytes`. True when it was started.
    bool TryPractice(const std::vector<uint8_t>& bytes);

    // Before the bench is replaced or the window closes: when the bench is modified, asks
    // "¿Desea guardar sus cambios?". True when the command may go on (saved, or the user
    // chose not to); false when the user cancelled or the save did not happen.
    bool MaySaveChanges();

    // Autosave into `folder` every `seconds` while the bench is modified (see CRecovery).
    // False when the folder cannot be used.
    bool StartRecovery(const QString& folder, int seconds);
    CRecovery& Recovery() const { return *recovery_; }
    // The program is asked to end from outside (SIGTERM or SIGHUP: a logout, a shutdown,
    // a closed terminal) or the session manager asks for the data to be committed: the
    // modified bench is written to the recovery file, which stays to be offered on the
    // next start; on a signal the program then ends without questions.
    void WatchSessionEnd();
    // At start-up: a bench left by a laboratory that did not end is offered ("¿Desea
    // recuperarla?"); Sí opens it as a modified bench, No deletes it. True when a bench
    // was recovered. A damaged file is reported and kept aside.
    bool OfferRecovery();

    // "Preferencias": the settings window; what it stores takes effect at once (the
    // autosave period among them). Returns the dialog's result.
    int ShowPreferences();

    // Asks where to save: the path, or nothing when the user cancelled. A standard save
    // dialog unless replaced (tests).
    std::function<std::optional<QString>()> chooseSavePath;
    // Opens the help at its contents; false when the help is not installed (the user is
    // then told). The help window of the program unless replaced (tests).
    std::function<bool()> showHelp;
    // The properties dialog on `vessel` (null: nothing), with the clock stopped.
    void ShowProperties(CRecipiente* vessel);

    // The "Cuaderno de laboratorio" pane (a dock of the window), toggled from "&Ver".
    CCuadernoDock* NotebookPane() const { return notebookDock_; }
    // "Exportar informe…": the student's name (asked the first time, then kept), where to
    // write, then the PDF. True when the report was written.
    bool ExportReport();
    // Asks for the student's name and where to write the report: nothing when the user
    // cancelled. Standard dialogs unless replaced (tests).
    std::function<std::optional<QString>(const QString& suggested)> askStudentName;
    std::function<std::optional<QString>()> chooseReportPath;

    // "Resultados ▸ Respuestas…": the form of the answers the practice asks for (and the
    // student's name). True when the student accepted it.
    bool EditAnswers();
    // "Archivo ▸ Entregar…": the bench, the name, the answers and the notebook saved as a
    // submission in a folder the student chooses, with a confirmation. True when saved.
    bool Submit();
    // The path of the last submission written, for the confirmation and tests.
    QString LastSubmission() const { return lastSubmission_; }
    // The answers form, and the folder of a submission: nothing when the user cancelled.
    // The program's dialogs unless replaced (tests).
    std::function<std::optional<StudentWork>(const StudentWork& current)> askAnswers;
    std::function<std::optional<QString>()> chooseSubmitFolder;

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBars();
    void BuildStatusBar();
    // The material commands of the menu on the selected vessel: its own context command.
    void RunOnSelectedVessel(int contextCommand);
    void ShowHelp();
    void UpdateHistoryActions();
    void ToggleStatusBar();
    // Steps common to starting and opening a practice: clock stopped, wait cursor, the
    // load, then on success speed reset, selection cleared, title. False on failure.
    bool LoadPractice(const std::function<PracticeCommandResult()>& load);
    // After another practice came in: notes, speed, selection, bench and title.
    void ShowNewPractice();
    // A practice that asks for answers and has no student yet: the name, asked once.
    void AskStudentOnStart();
    // The name the student is asked for, offered as `suggested`; nothing when cancelled.
    std::optional<QString> AskName(const QString& suggested, const QString& caption);
    void ResetSpeed();
    void ApplySpeed();
    void UpdateTitle();
    void UpdateLockIndicators();
    void SetPourStatus(const QString& text);
    void FocusOtherPane();
    // The selection when it is a vessel, else null (a piece of the bench list).
    CRecipiente* SelectedVessel() const;

    CKorvoApp& app_;
    CChildView* bench_ = nullptr;
    CNotasView* notes_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QToolBar* speedBar_ = nullptr;
    QSlider* speed_ = nullptr;
    QLabel* idleLabel_ = nullptr;
    QString pourText_;
    QString remark_;
    QLabel* capsLabel_ = nullptr;
    QLabel* numLabel_ = nullptr;
    QLabel* scrollLabel_ = nullptr;
    std::map<int, QAction*> actions_;
    // The answers to the pieces' questions, handed to the document while the window lives.
    std::unique_ptr<CShellUi> ui_;
    std::unique_ptr<CRecovery> recovery_;
    CTerminationSignals* termination_ = nullptr;
    std::unique_ptr<CPracticeEditor> editor_;
    CCuadernoDock* notebookDock_ = nullptr;
    QString lastSubmission_;
};

} // namespace korvo
