/*
 * Opens the installed help in a single window with a contents tree, a keyword index, a full-text
 * search and a page view. ShowHelpContents reuses the window if it exists; otherwise OpenEngine
 * copies the collection to a writable folder, registers the installed help file in the copy and
 * hands a ready engine to the window. Contents, index and search results all lead to ShowPage,
 * which sets the browser's source; the browser then reads the data from the engine and its
 * sourceChanged signal brings the tree to the same page. Searches asked for before the full-text
 * index is ready are kept until it is. The path overrides take effect when the engine is next
 * opened, so they belong before the first ShowHelpContents.
 */
#include "shell/help/HelpWindow.h"

#include "platform/Language.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace korvo {

namespace {

// The Spanish help; the help in another language is Korvo_<code>.qhc and .qch beside it.
const char* const kCollectionName = "Korvo.qhc";
const char* const kStartPage = "index.html";

// The help file a collection registers: the .qch of the same name beside it.
QString HelpFileOf(const QString& collection)
{
    // Just the last suffix is replaced, in the same folder: Korvo_ca.qhc gives Korvo_ca.qch.
    const QFileInfo info(collection);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".qch"));
}

} // namespace

QString HelpCollectionIn(const QDir& dir)
{
    const QString code = CurrentLanguage();
    const QString localised = dir.filePath(QStringLiteral("Korvo_%1.qhc").arg(code));
    // Both files must be there, or half an installed translation would hide the Spanish help.
    // Spanish itself has no code in its file name, so it goes straight to the fallback. The
    // fallback path is returned without checking that it exists; OpenEngine does that.
    if (code != QLatin1String("es") && QFileInfo::exists(localised) && QFileInfo::exists(HelpFileOf(localised)))
        return localised;
    return dir.filePath(QString::fromLatin1(kCollectionName));
}

namespace {

QString& CollectionOverride()
{
    // A static inside the function is built at its first use, so the order in which files are
    // initialised does not matter. Empty means that no override is set.
    static QString path;
    return path;
}

QString& WorkFolderOverride()
{
    static QString path;
    return path;
}

QPointer<HelpWindow>& TheWindow()
{
    // The QPointer turns null by itself when the window is destroyed, for instance together with
    // its parent, and the next request then builds a new one.
    static QPointer<HelpWindow> window;
    return window;
}

// Copies the installed collection into the work folder when the copy is missing
// or older, so that the engine may write to it and put its search index beside
// it. Returns the path of the copy, or an empty string when that fails.
QString WritableCopy(const QString& installed)
{
    const QString folder = HelpWorkFolder();
    // mkpath also succeeds when the folder already exists, so a false answer means that it cannot
    // be created.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString copy = QDir(folder).filePath(QFileInfo(installed).fileName());
    const QFileInfo source(installed);
    const QFileInfo target(copy);
    // A copy is replaced when it is missing, differs in size or is older than the installed file.
    // The size test also catches an installed file that has changed but carries an earlier date.
    const bool stale = !target.exists() || target.size() != source.size() ||
                       target.lastModified() < source.lastModified();
    if (stale) {
        if (target.exists()) {
            // QFile::copy does not overwrite, so the old copy has to go first, and on some systems
            // a read-only file cannot be removed until it is made writable.
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(copy);
        }
        if (!QFile::copy(installed, copy))
            return {};
    }
    // The installed file may be read-only; the copy must not be.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
    return copy;
}

// Opens the collection and makes it point at the installed help file. Null when
// anything is missing.
QHelpEngine* OpenEngine()
{
    const QString installed = HelpCollectionPath();
    const QFileInfo collection(installed);
    const QString helpFile = HelpFileOf(installed);
    // Both files are needed: the collection is the register that the engine opens, and the .qch
    // holds the pages.
    if (!collection.isFile() || !QFileInfo(helpFile).isFile())
        return nullptr;
    // The namespace identifies the help file inside a collection and is read from the file itself,
    // so nothing here depends on a fixed name.
    const QString nameSpace = QHelpEngineCore::namespaceName(helpFile);
    if (nameSpace.isEmpty())
        return nullptr;  // not a help file

    const QString copy = WritableCopy(installed);
    if (copy.isEmpty())
        return nullptr;

    // First point the copy at the installed help file, without a search
    // engine watching: the full-text index is then built once, for the right file.
    {
        // The braces matter: this core must be destroyed, and its hold on the copy released,
        // before the full engine opens the same file.
        QHelpEngineCore core(copy);
        // Set before setupData, because registering documentation writes to the collection.
        core.setReadOnly(false);
        if (!core.setupData())
            return nullptr;
        // Canonical paths are compared so that links or ".." in a path do not look like a
        // different file. If the registered file no longer exists its canonical path is empty,
        // which differs from the wanted one and leads to a new registration.
        const QString wanted = QFileInfo(helpFile).canonicalFilePath();
        const QString registered = core.documentationFileName(nameSpace);
        if (registered.isEmpty() || QFileInfo(registered).canonicalFilePath() != wanted) {
            // A namespace can be registered once in a collection, so the old entry is removed
            // before the new path is added.
            if (!registered.isEmpty())
                core.unregisterDocumentation(nameSpace);
            if (!core.registerDocumentation(wanted))
                return nullptr;
        }
        if (!core.registeredDocumentations().contains(nameSpace))
            return nullptr;
    }

    // The engine has no parent yet. On success the caller takes it over and the HelpWindow
    // constructor becomes its owner; on failure it is deleted here.
    auto* engine = new QHelpEngine(copy);
    engine->setReadOnly(false);
    engine->setUsesFilterEngine(true);
    // Setting up also starts building the search index in the background.
    if (!engine->setupData() || !engine->registeredDocumentations().contains(nameSpace)) {
        delete engine;
        return nullptr;
    }
    return engine;
}

} // namespace

// The page view: reads the pages, their style sheet and pictures from the help.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine(engine)
    {
        // Web links are not handed to the desktop. Links inside the help are followed by the
        // browser itself, which asks loadResource for the page.
        setOpenExternalLinks(false);
        setOpenLinks(true);
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        QUrl url = name;
        if (url.isRelative())
            url = source().resolved(url);
        if (url.scheme() == QLatin1String("qthelp")) {
            const QByteArray data = engine->fileData(url);
            // The type of the returned value matters to the text document: a decoded image for
            // pictures, a string for pages and style sheets, and raw bytes for the rest. Data that
            // cannot be decoded gives a null image.
            if (type == QTextDocument::ImageResource) {
                QImage image;
                image.loadFromData(data);
                return image;
            }
            // The text is always decoded as UTF-8, so the help pages and style sheets must be
            // written in it.
            if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
                return QString::fromUtf8(data);
            return data;
        }
        return QTextBrowser::loadResource(type, url);
    }

private:
    QHelpEngine* engine;
};

QString HelpCollectionPath()
{
    if (!CollectionOverride().isEmpty())
        return CollectionOverride();
    // Beside the program (where the installer puts it), else where a system-wide
    // installation keeps it: <prefix>/share/korvo/help beside <prefix>/bin.
    // The help is in the interface's language when there is one in it (Korvo_ca.qhc).
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QString::fromLatin1(kCollectionName));
    // A program in /opt/k/bin looks in /opt/k/share/korvo/help; cleanPath removes the ".." from
    // the path.
    const QDir shared(QDir::cleanPath(programDir.filePath(QStringLiteral("../share/korvo/help"))));
    // The Spanish collection decides the folder, even for another language, since it is the one
    // that HelpCollectionIn falls back to. The shared folder is chosen when it has that file and
    // the program's folder does not; if neither has it, the path beside the program is returned
    // and opening fails later.
    return QFileInfo::exists(beside) || !QFileInfo::exists(shared.filePath(QString::fromLatin1(kCollectionName)))
               ? HelpCollectionIn(programDir)
               : HelpCollectionIn(shared);
}

void SetHelpCollectionPath(const QString& path)
{
    CollectionOverride() = path;
}

QString HelpWorkFolder()
{
    if (!WorkFolderOverride().isEmpty())
        return WorkFolderOverride();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a cache location the result is empty rather than a relative path, and WritableCopy
    // then gives up.
    return cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("ayuda"));
}

void SetHelpWorkFolder(const QString& path)
{
    WorkFolderOverride() = path;
}

HelpWindow* CurrentHelpWindow()
{
    return TheWindow().data();
}

bool ShowHelpContents(QWidget* parent)
{
    // Closing the window hides it without destroying it, so a later call finds it here with its
    // engine and index still loaded. In that case `parent` is not used.
    HelpWindow* window = TheWindow().data();
    if (window == nullptr) {
        QHelpEngine* engine = OpenEngine();
        if (engine == nullptr)
            return false;
        window = new HelpWindow(engine, parent);
        TheWindow() = window;
    }
    // Done on every call, so a window left on another page or tab comes back to the start.
    window->ShowContents();
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

HelpWindow::HelpWindow(QHelpEngine* helpEngine, QWidget* parent)
    : QMainWindow(parent, Qt::Window), engine(helpEngine)
{
    // Makes the engine a child of the window, so it is destroyed with it and the caller must not
    // delete it.
    engine->setParent(this);
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Ayuda de Korvo"));
    setObjectName(QStringLiteral("ayudaKorvo"));

    // Created before the tabs, because the handlers connected while building them use the browser.
    browser = new HelpBrowser(engine, this);
    browser->setObjectName(QStringLiteral("pagina"));
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("pestanas"));
    // The order fixes the tab positions, and ShowContents counts on the contents being tab 0.
    BuildContentsTab();
    BuildIndexTab();
    BuildSearchTab();

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(tabs);
    splitter->addWidget(browser);
    // When the window is resized the extra width goes to the page, and the tabs keep theirs.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({300, 600});
    setCentralWidget(splitter);

    // Navigation.
    auto* bar = addToolBar(QCoreApplication::translate("HelpWindow", "Navegación"));
    bar->setObjectName(QStringLiteral("navegacion"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* back = bar->addAction(QCoreApplication::translate("HelpWindow", "&Atrás"), browser, &QTextBrowser::backward);
    back->setShortcuts({QKeySequence(QKeySequence::Back), QKeySequence(Qt::ALT | Qt::Key_Left)});
    back->setToolTip(QCoreApplication::translate("HelpWindow", "Página anterior (Alt+Izquierda)"));
    // Both start disabled because there is no history yet; from then on the browser's availability
    // signals, connected below, switch them.
    back->setEnabled(false);
    QAction* forward = bar->addAction(QCoreApplication::translate("HelpWindow", "A&delante"), browser, &QTextBrowser::forward);
    forward->setShortcuts({QKeySequence(QKeySequence::Forward), QKeySequence(Qt::ALT | Qt::Key_Right)});
    forward->setToolTip(QCoreApplication::translate("HelpWindow", "Página siguiente (Alt+Derecha)"));
    forward->setEnabled(false);
    QAction* home = bar->addAction(QCoreApplication::translate("HelpWindow", "&Inicio"), this, [this] { ShowPage(HomeUrl()); });
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    home->setToolTip(QCoreApplication::translate("HelpWindow", "Página de inicio de la ayuda (Alt+Inicio)"));
    back->setObjectName(QStringLiteral("atras"));
    forward->setObjectName(QStringLiteral("adelante"));
    home->setObjectName(QStringLiteral("inicio"));
    connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Connected before the first page is shown below, so that page is synchronised as well. It
    // covers every way of changing page, including links and the back and forward buttons.
    connect(browser, &QTextBrowser::sourceChanged, this, &HelpWindow::SyncContents);


    resize(900, 640);
    ShowPage(HomeUrl());
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the help from wherever the focus is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Defined here and not in the header, where HelpBrowser is only declared and the compiler cannot
// yet know that it is a QTextBrowser.
QTextBrowser* HelpWindow::Browser() const
{
    return browser;
}

QHelpContentWidget* HelpWindow::ContentsView() const
{
    return engine->contentWidget();
}

QHelpIndexWidget* HelpWindow::IndexView() const
{
    return engine->indexWidget();
}

QUrl HelpWindow::HomeUrl() const
{
    const QString nameSpace = QHelpEngineCore::namespaceName(
        HelpFileOf(HelpCollectionPath()));
    return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(nameSpace, QString::fromLatin1(kStartPage)));
}

void HelpWindow::ShowPage(const QUrl& url)
{
    // An invalid address leaves the current page as it is.
    if (url.isValid())
        browser->setSource(url);
}

void HelpWindow::ShowContents()
{
    tabs->setCurrentIndex(0);
    ShowPage(HomeUrl());
    ContentsView()->setFocus();
}

void HelpWindow::BuildContentsTab()
{
    // The engine creates this widget and gives the same one at each call, so ContentsView returns
    // the tree configured here. Adding it to the tabs makes it their child.
    QHelpContentWidget* contents = engine->contentWidget();
    contents->setObjectName(QStringLiteral("contenido"));
    contents->setHeaderHidden(true);
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowPage);
    // The tree is filled in the background; once ready, show where the page is.
    connect(engine->contentModel(), &QHelpContentModel::contentsCreated, this,
            [this] { SyncContents(browser->source()); });
    tabs->addTab(contents, QCoreApplication::translate("HelpWindow", "&Contenido"));
}

void HelpWindow::BuildIndexTab()
{
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(QCoreApplication::translate("HelpWindow", "&Buscar palabra clave:"), page);
    indexFilter = new QLineEdit(page);
    indexFilter->setObjectName(QStringLiteral("filtroIndice"));
    indexFilter->setClearButtonEnabled(true);
    label->setBuddy(indexFilter);
    QHelpIndexWidget* index = engine->indexWidget();
    index->setObjectName(QStringLiteral("indice"));
    layout->addWidget(label);
    layout->addWidget(indexFilter);
    layout->addWidget(index, 1);

    // The list narrows at each key typed, and Enter in the field opens the current entry, so the
    // focus need not leave the field.
    connect(indexFilter, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    // The index reports a keyword with one page and a keyword with several through different
    // signals, so both have to be connected.
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { ShowPage(link.url); });
    // A keyword with several pages: show the first; the others are reached
    // from it through its links.
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString&) {
                if (!links.isEmpty())
                    ShowPage(links.first().url);
            });
    // Focus given to the page goes to its text field, ready for typing.
    page->setFocusProxy(indexFilter);
    setTabOrder(indexFilter, index);
    tabs->addTab(page, QCoreApplication::translate("HelpWindow", "Í&ndice"));
}

void HelpWindow::BuildSearchTab()
{
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(QCoreApplication::translate("HelpWindow", "&Palabras que busca:"), page);
    searchInput = new QLineEdit(page);
    searchInput->setObjectName(QStringLiteral("textoBuscar"));
    searchInput->setClearButtonEnabled(true);
    label->setBuddy(searchInput);
    searchButton = new QPushButton(QCoreApplication::translate("HelpWindow", "B&uscar"), page);
    searchButton->setObjectName(QStringLiteral("botonBuscar"));
    auto* row = new QHBoxLayout;
    row->addWidget(searchInput, 1);
    row->addWidget(searchButton);
    searchStatus = new QLabel(page);
    searchStatus->setObjectName(QStringLiteral("estadoBusqueda"));
    searchStatus->setWordWrap(true);
    searchResults = new QListWidget(page);
    searchResults->setObjectName(QStringLiteral("resultados"));
    searchResults->setWordWrap(true);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addWidget(searchStatus);
    layout->addWidget(searchResults, 1);
    page->setFocusProxy(searchInput);
    setTabOrder(searchInput, searchButton);
    setTabOrder(searchButton, searchResults);

    connect(searchInput, &QLineEdit::returnPressed, this, &HelpWindow::StartSearch);
    connect(searchButton, &QPushButton::clicked, this, &HelpWindow::StartSearch);
    // Each result carries its address in the UserRole data, set by ShowSearchResults.
    auto open = [this](QListWidgetItem* item) {
        if (item != nullptr)
            ShowPage(item->data(Qt::UserRole).toUrl());
    };
    // Activation serves the keyboard and the click signal makes a single click enough, whatever
    // the platform counts as activation.
    connect(searchResults, &QListWidget::itemActivated, this, open);
    connect(searchResults, &QListWidget::itemClicked, this, open);

    QHelpSearchEngine* search = engine->searchEngine();
    // Indexing may start again after it has finished, and searches then go back to waiting.
    connect(search, &QHelpSearchEngine::indexingStarted, this, [this] { indexReady = false; });
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        indexReady = true;
        // Removes the notice that the index was being prepared.
        searchStatus->clear();
        if (!pendingSearch.isEmpty()) {
            // The text is copied and the field emptied before searching, so that a later indexing
            // run does not repeat the same search.
            const QString text = pendingSearch;
            pendingSearch.clear();
            engine->searchEngine()->search(text);
        }
    });
    connect(search, &QHelpSearchEngine::searchingFinished, this, &HelpWindow::ShowSearchResults);
    tabs->addTab(page, QCoreApplication::translate("HelpWindow", "Bu&scar"));
}

void HelpWindow::StartSearch()
{
    const QString text = searchInput->text().trimmed();
    // The old results go at once, so they are never shown beside the message of a new request.
    searchResults->clear();
    if (text.isEmpty()) {
        searchStatus->setText(QCoreApplication::translate("HelpWindow", "Escriba las palabras que busca."));
        return;
    }
    // One request is kept while the index is being built: a second one replaces the first, and the
    // handler of indexingFinished runs the last.
    if (!indexReady) {
        // The full-text index is built the first time the help is used.
        pendingSearch = text;
        searchStatus->setText(QCoreApplication::translate("HelpWindow", "Preparando el índice de búsqueda..."));
        return;
    }
    searchStatus->setText(QStringLiteral("Buscando..."));
    // The search runs in the background and returns immediately; its end is reported by
    // searchingFinished, which calls ShowSearchResults.
    engine->searchEngine()->search(text);
}

void HelpWindow::ShowSearchResults(int count)
{
    // Cleared here too, because a waiting search starts without passing through StartSearch again,
    // and two searches that end one after the other must not add up their results.
    searchResults->clear();
    if (count <= 0) {
        searchStatus->setText(QCoreApplication::translate("HelpWindow", "No se encontró ninguna página."));
        return;
    }
    searchStatus->setText(count == 1 ? QCoreApplication::translate("HelpWindow", "Se encontró 1 página.")
                                     : QCoreApplication::translate("HelpWindow", "Se encontraron %1 páginas.").arg(count));
    // The range starts at 0 and ends before `count`, so it asks for all the hits at once.
    const QList<QHelpSearchResult> results = engine->searchEngine()->searchResults(0, count);
    for (const QHelpSearchResult& result : results) {
        // Giving the list as parent both adds the item and makes the list its owner; clear()
        // deletes it.
        auto* item = new QListWidgetItem(result.title(), searchResults);
        item->setData(Qt::UserRole, result.url());
        QString snippet = result.snippet();
        // The snippet comes with markup for the words found: "<b>sal</b> común" becomes "sal
        // común". Line breaks and repeated spaces are then reduced to single spaces.
        snippet.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        item->setToolTip(snippet.simplified());
    }
    // Selects the first result so that the keyboard can start from it. It does not open the page,
    // since just activation and clicks are connected to that.
    searchResults->setCurrentRow(0);
}

void HelpWindow::SyncContents(const QUrl& url)
{
    QHelpContentWidget* contents = ContentsView();
    QUrl page = url;
    // The part after "#" is dropped, so that page.html#uso finds the entry for page.html.
    page.setFragment(QString());
    const QModelIndex index = contents->indexOf(page);
    // A page without an entry, or a tree that is still being filled, leaves the selection alone;
    // contentsCreated calls this again when the tree is ready.
    if (index.isValid()) {
        contents->setCurrentIndex(index);
        contents->scrollTo(index);
    }
}

} // namespace korvo
