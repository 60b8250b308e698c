#pragma once
// The laboratory's help: one window, "Ayuda de Korvo", that shows the help
// collection Korvo.qhc installed beside the program, with its contents, its
// keyword index and a full-text search.

#include <QMainWindow>
#include <QDir>
#include <QString>
#include <QUrl>

class QHelpEngine;
class QHelpContentWidget;
class QHelpIndexWidget;
class QLineEdit;
class QListWidget;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace korvo {

// Text shown by the caller when ShowHelpContents returns false.
inline constexpr const char* kHelpMissingMessage = QT_TRANSLATE_NOOP("HelpWindow", "No se encontró la ayuda de Korvo.");

// Where the installed help collection is: <directory of the executable>/Korvo.qhc,
// or the path given to SetHelpCollectionPath.
QString HelpCollectionPath();
// In `dir`, the collection in the interface's language (Korvo_ca.qhc beside its
// Korvo_ca.qch), or the Spanish one, Korvo.qhc, when that language has no help.
QString HelpCollectionIn(const QDir& dir);
// Uses `path` as the installed collection from now on (tests; an empty path
// brings back the default). The help file Korvo.qch is looked for beside it.
void SetHelpCollectionPath(const QString& path);
// The writable folder into which the collection is copied before it is opened
// (the search index is written beside the copy): the user's cache folder unless
// set here (tests; an empty path brings back the default).
QString HelpWorkFolder();
void SetHelpWorkFolder(const QString& path);

// Opens the help window at its contents page, or raises it and goes back to
// that page when it is already open. The window is a top-level window owned by
// `parent` (it closes with it); with a null parent it lives until the program
// ends. Returns false, and opens nothing, when the help collection or its help
// file is missing or cannot be opened; the caller then tells the user
// kHelpMissingMessage.
bool ShowHelpContents(QWidget* parent);

// The help window while one exists (tests), otherwise null. Not owned by the caller.
class HelpWindow;
HelpWindow* CurrentHelpWindow();

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // Takes ownership of `engine`, already set up with the help registered.
    HelpWindow(QHelpEngine* engine, QWidget* parent);
    ~HelpWindow() override;

    // The start page of the help (qthelp:// URL).
    QUrl HomeUrl() const;
    // Shows `url` (a qthelp:// URL of the help) in the page view.
    void ShowPage(const QUrl& url);
    // Goes to the start page and selects the "Contenido" tab.
    void ShowContents();

    // The parts, for tests.
    QHelpEngine* Engine() const { return engine; }
    QTextBrowser* Browser() const;
    QTabWidget* Tabs() const { return tabs; }
    QHelpContentWidget* ContentsView() const;
    QHelpIndexWidget* IndexView() const;
    QLineEdit* IndexFilter() const { return indexFilter; }
    QLineEdit* SearchInput() const { return searchInput; }
    QPushButton* SearchButton() const { return searchButton; }
    QListWidget* SearchResults() const { return searchResults; }
    QLabel* SearchStatus() const { return searchStatus; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildContentsTab();
    void BuildIndexTab();
    void BuildSearchTab();
    void StartSearch();
    void ShowSearchResults(int count);
    void SyncContents(const QUrl& url);

    QHelpEngine* engine;  // owned (child QObject)
    QTabWidget* tabs = nullptr;
    class HelpBrowser* browser = nullptr;
    QLineEdit* indexFilter = nullptr;
    QLineEdit* searchInput = nullptr;
    QPushButton* searchButton = nullptr;
    QListWidget* searchResults = nullptr;
    QLabel* searchStatus = nullptr;
    QString pendingSearch;  // asked for while the index was being built
    // The search index is being built when the window opens (the engine starts
    // it when set up); searches wait for it.
    bool indexReady = false;
};

} // namespace korvo
