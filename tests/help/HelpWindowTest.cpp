// The help window: opens at the contents page, navigates from the contents, the
// index and the search, closes with Escape, and refuses a missing collection.

#include <QAction>
#include <QCryptographicHash>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include "help/HelpFixture.h"
#include "platform/Language.h"

namespace korvo::test {
namespace {

using HelpWindowTest = HelpTest;

// Gives the file name a page was loaded from: section(..., -1) takes what follows the last slash
// of the path. A fragment is not part of the path, so a source ending in /mesa.html#velocidad
// gives "mesa.html".
QString PageOf(const HelpWindow* window)
{
    return window->Browser()->source().path().section(QLatin1Char('/'), -1);
}

// SHA-256 of a whole file, to compare its content before and after a run. A file that can't be
// opened gives an empty array, which differs from the 32 bytes of a real digest.
QByteArray Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST_F(HelpWindowTest, OpensAtTheContentsPageAndIsReusedAfterwards)
{
    ASSERT_TRUE(ShowHelpContents(nullptr));
    HelpWindow* window = CurrentHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ayuda de Korvo"));
    EXPECT_EQ(window->Browser()->source(), window->HomeUrl());
    EXPECT_EQ(PageOf(window), QStringLiteral("index.html"));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Primeros pasos")));

    QStringList tabs;
    // The tab texts may hold an ampersand that marks the shortcut letter, so it is taken out
    // before comparing. tabText() returns a copy, and the tab itself keeps its mark.
    for (int i = 0; i < window->Tabs()->count(); ++i)
        tabs << window->Tabs()->tabText(i).remove(QLatin1Char('&'));
    // The order matters as well as the words: the tests below switch tabs by number, 1 for the
    // index and 2 for the search.
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Contenido"), QStringLiteral("Índice"), QStringLiteral("Buscar")}));
    EXPECT_EQ(window->Tabs()->currentIndex(), 0);

    // Asking again while it is open shows the same window at its contents page.
    window->Tabs()->setCurrentIndex(2);
    // A bare file name is a relative URL, so it is resolved against the home page, which supplies
    // the scheme and the folder.
    window->ShowPage(QUrl(QStringLiteral("eq-balanza.html")).isRelative()
                         ? window->HomeUrl().resolved(QUrl(QStringLiteral("eq-balanza.html")))
                         : QUrl());
    // Must hold before the second call: if the window had stayed on index.html, finding it there
    // afterwards would prove nothing.
    ASSERT_EQ(PageOf(window), QStringLiteral("eq-balanza.html"));
    ASSERT_TRUE(ShowHelpContents(nullptr));
    // Comparing pointers shows that the window was reused, not replaced by an equal one.
    EXPECT_EQ(CurrentHelpWindow(), window);
    EXPECT_EQ(PageOf(window), QStringLiteral("index.html"));
    EXPECT_EQ(window->Tabs()->currentIndex(), 0);
}

// The help opens in the interface's language, and in Spanish when that language's help is
// not beside the program.
TEST_F(HelpWindowTest, OpensInTheLanguageOfTheInterface)
{
    const QDir built = QFileInfo(BuiltCollection()).dir();
    // Spanish is the language whose collection has no suffix. The words are a heading that differs
    // in the five languages, so finding them shows which help was really loaded.
    const struct {
        const char* language;
        const char* collection;
        const char* words;
    } cases[] = {
        {"ca", "Korvo_ca.qhc", "Primers passos"},
        {"en", "Korvo_en.qhc", "First steps"},
        {"gl", "Korvo_gl.qhc", "Primeiros pasos"},
        {"eu", "Korvo_eu.qhc", "Lehen urratsak"},
        {"es", "Korvo.qhc", "Primeros pasos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language goes in before the collection is asked for: HelpCollectionIn() receives
        // just the folder and takes the language from what is installed.
        InstallLanguage(QString::fromLatin1(c.language));
        const QString collection = HelpCollectionIn(built);
        EXPECT_EQ(QFileInfo(collection).fileName(), QString::fromLatin1(c.collection));
        // An open window would be reused, so the previous one is deleted before the path changes.
        // On the first pass there is none, and deleting a null pointer does nothing.
        delete CurrentHelpWindow();
        SetHelpCollectionPath(collection);
        ASSERT_TRUE(ShowHelpContents(nullptr));
        EXPECT_TRUE(CurrentHelpWindow()->Browser()->toPlainText().contains(QString::fromUtf8(c.words)));
    }
    // The installed language outlives a window and TearDown() doesn't reset it, so the test puts
    // Spanish back itself.
    InstallLanguage(QStringLiteral("es"));
    // A language whose help file is missing beside its collection falls back to Spanish.
    QDir partial(work.filePath(QStringLiteral("parcial")));
    // mkpath(".") creates the folder the QDir stands for, which does not exist yet.
    ASSERT_TRUE(partial.mkpath(QStringLiteral(".")));
    // Just the .qhc is copied. Without Korvo_ca.qch beside it, the Catalan collection must not be
    // chosen.
    ASSERT_TRUE(QFile::copy(built.filePath(QStringLiteral("Korvo_ca.qhc")), partial.filePath(QStringLiteral("Korvo_ca.qhc"))));
    InstallLanguage(QStringLiteral("ca"));
    // Korvo.qhc is not in this folder either: the fallback gives the Spanish path without
    // requiring the file to exist.
    EXPECT_EQ(QFileInfo(HelpCollectionIn(partial)).fileName(), QStringLiteral("Korvo.qhc"));
    InstallLanguage(QStringLiteral("es"));
}

TEST_F(HelpWindowTest, PagesShowTheirPicturesAndStyle)
{
    ASSERT_TRUE(ShowHelpContents(nullptr));
    HelpWindow* window = CurrentHelpWindow();
    const QUrl page = window->HomeUrl().resolved(QUrl(QStringLiteral("eq-matraz-bola.html")));
    window->ShowPage(page);
    // The picture is named relative to its page, as the HTML does, so the page has to be shown
    // first. A resource that isn't found leaves no image in the variant, and value<QImage>() then
    // gives a null one.
    const QVariant picture = window->Browser()->loadResource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("imagenes/148.png")));
    EXPECT_FALSE(picture.value<QImage>().isNull());
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Cabeza de destilación")));
}

TEST_F(HelpWindowTest, ContentsEntryOpensItsPage)
{
    ASSERT_TRUE(ShowHelpContents(nullptr));
    HelpWindow* window = CurrentHelpWindow();
    QHelpContentWidget* contents = window->ContentsView();
    QHelpContentModel* model = qobject_cast<QHelpContentModel*>(contents->model());
    // The help engine fills the contents model in the background, so the rows are not there as
    // soon as the window opens. Row 3, used below, exists once the four top-level entries are in.
    ASSERT_TRUE(WaitUntil([&] { return model->rowCount() == 4; }));

    // The contents follow the page: the start page is selected once it is read.
    ASSERT_TRUE(WaitUntil([&] { return contents->currentIndex().isValid(); }));
    EXPECT_EQ(model->contentItemAt(contents->currentIndex())->title(), QStringLiteral("Introducción"));

    const QModelIndex procesos = model->index(3, 0);
    contents->setFocus();
    // Making the entry current and pressing Return takes the same path as a user at the keyboard.
    contents->setCurrentIndex(procesos);
    QTest::keyClick(contents, Qt::Key_Return);
    EXPECT_EQ(PageOf(window), QStringLiteral("procesos.html"));

    // Back and forward retrace the pages seen.
    auto* back = window->findChild<QAction*>(QStringLiteral("atras"));
    auto* forward = window->findChild<QAction*>(QStringLiteral("adelante"));
    auto* home = window->findChild<QAction*>(QStringLiteral("inicio"));
    // The actions are found by object name, and findChild() gives null for a name it doesn't know.
    // This stops the test before a null pointer is used.
    ASSERT_TRUE(back && forward && home);
    // The history now holds index.html and then procesos.html. Back goes to the first, forward to
    // the second, and home shows index.html again.
    ASSERT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(PageOf(window), QStringLiteral("index.html"));
    ASSERT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(PageOf(window), QStringLiteral("procesos.html"));
    home->trigger();
    EXPECT_EQ(PageOf(window), QStringLiteral("index.html"));
}

TEST_F(HelpWindowTest, LinksInAPageAreFollowed)
{
    ASSERT_TRUE(ShowHelpContents(nullptr));
    HelpWindow* window = CurrentHelpWindow();
    QTextBrowser* browser = window->Browser();
    // Tab to the first link of the start page and follow it with Enter.
    browser->setFocus();
    // Tab makes QTextBrowser select the next link with its text cursor, which is why the cursor's
    // character format gives the link's target below.
    QTest::keyClick(browser, Qt::Key_Tab);
    const QString anchor = browser->textCursor().charFormat().anchorHref();
    // Without a selected link, Return would have nothing to follow.
    ASSERT_FALSE(anchor.isEmpty());
    QTest::keyClick(browser, Qt::Key_Return);
    // The href is cut down as PageOf() does it, so a folder or a fragment in the link doesn't
    // upset the comparison.
    EXPECT_EQ(PageOf(window), QUrl(anchor).path().section(QLatin1Char('/'), -1));
    EXPECT_FALSE(browser->toPlainText().isEmpty());
}

TEST_F(HelpWindowTest, IndexKeywordTypedAndEnteredOpensItsPage)
{
    ASSERT_TRUE(ShowHelpContents(nullptr));
    HelpWindow* window = CurrentHelpWindow();
    QHelpIndexWidget* index = window->IndexView();
    // The keywords are also loaded in the background. Typing before they are in would filter an
    // empty or partial list.
    ASSERT_TRUE(WaitUntil([&] { return index->model()->rowCount() > 100; }));

    window->Tabs()->setCurrentIndex(1);
    QTest::keyClicks(window->IndexFilter(), QStringLiteral("Bureta de 50"));
    // Return opens the current keyword, so the key has to wait until the filter has left one
    // current.
    ASSERT_TRUE(WaitUntil([&] { return index->currentIndex().isValid(); }, 3000));
    QTest::keyClick(window->IndexFilter(), Qt::Key_Return);
    EXPECT_EQ(PageOf(window), QStringLiteral("eq-bureta-50.html"));

    // A keyword whose entry points into a section of a page.
    window->IndexFilter()->clear();
    // The text stops in the middle of a word: the start of a keyword is enough to reach it.
    QTest::keyClicks(window->IndexFilter(), QStringLiteral("Velocidad de simulaci"));
    ASSERT_TRUE(WaitUntil([&] { return index->currentIndex().isValid(); }, 3000));
    QTest::keyClick(window->IndexFilter(), Qt::Key_Return);
    EXPECT_EQ(PageOf(window), QStringLiteral("mesa.html"));
    // PageOf() drops the fragment, so the section is checked separately.
    EXPECT_EQ(window->Browser()->source().fragment(), QStringLiteral("velocidad"));
}

TEST_F(HelpWindowTest, SearchFindsThePagesThatMentionAWord)
{
    ASSERT_TRUE(ShowHelpContents(nullptr));
    HelpWindow* window = CurrentHelpWindow();
    window->Tabs()->setCurrentIndex(2);
    QTest::keyClicks(window->SearchInput(), QStringLiteral("bureta"));
    QTest::mouseClick(window->SearchButton(), Qt::LeftButton);
    // The full-text index is built on first use: the search waits for it.
    ASSERT_TRUE(WaitUntil([&] { return window->SearchResults()->count() > 0; }, 60000))
        << qPrintable(window->SearchStatus()->text());
    // Each result carries the URL of its page under Qt::UserRole. The file names are collected in
    // row order, which the check on the first result relies on.
    QStringList found;
    for (int i = 0; i < window->SearchResults()->count(); ++i)
        found << window->SearchResults()->item(i)->data(Qt::UserRole).toUrl().path().section(QLatin1Char('/'), -1);
    EXPECT_TRUE(found.contains(QStringLiteral("eq-bureta-50.html"))) << qPrintable(found.join(QLatin1Char(' ')));
    EXPECT_TRUE(found.contains(QStringLiteral("titulacion.html"))) << qPrintable(found.join(QLatin1Char(' ')));
    // A page without the word must stay out; otherwise a search that returned the whole help would
    // pass too.
    EXPECT_FALSE(found.contains(QStringLiteral("eq-mechero.html")));
    // The text is cut before its ending, so the check doesn't depend on the rest of the message.
    EXPECT_TRUE(window->SearchStatus()->text().startsWith(QStringLiteral("Se encontr")));

    // Enter on a result opens its page.
    window->SearchResults()->setFocus();
    window->SearchResults()->setCurrentRow(0);
    QTest::keyClick(window->SearchResults(), Qt::Key_Return);
    // Row 0 was made current, so the page must be the first name collected above.
    EXPECT_EQ(PageOf(window), found.first());

    // A word that is nowhere says so.
    window->SearchInput()->clear();
    // keyClicks() adds to what the field holds, hence the clear() before it.
    QTest::keyClicks(window->SearchInput(), QStringLiteral("zzzxq"));
    QTest::keyClick(window->SearchInput(), Qt::Key_Return);
    // The status line is what tells that the search has ended: an empty list could also mean that
    // it is still running.
    ASSERT_TRUE(WaitUntil([&] { return window->SearchStatus()->text().startsWith(QStringLiteral("No se")); }, 20000));
    EXPECT_EQ(window->SearchResults()->count(), 0);
}

TEST_F(HelpWindowTest, EscapeClosesTheWindow)
{
    ASSERT_TRUE(ShowHelpContents(nullptr));
    HelpWindow* window = CurrentHelpWindow();
    window->activateWindow();
    // The key goes to the browser, a child of the window, so this also covers Escape pressed while
    // reading a page.
    QTest::keyClick(window->Browser(), Qt::Key_Escape);
    // Closing hides the window without deleting it. The pointer stays valid and is used again
    // below.
    EXPECT_FALSE(window->isVisible());
    // It comes back with the command.
    ASSERT_TRUE(ShowHelpContents(nullptr));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(HelpWindowTest, ClosesWithItsParent)
{
    auto* parent = new QWidget;
    ASSERT_TRUE(ShowHelpContents(parent));
    HelpWindow* window = CurrentHelpWindow();
    // With a parent, the help is still a window of its own; the parent just owns it and takes it
    // along when it is deleted.
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), parent);
    delete parent;
    // The parent deleted the window, and CurrentHelpWindow() must then give null, not a pointer to
    // the deleted object.
    EXPECT_EQ(CurrentHelpWindow(), nullptr);
}

// What is missing, or not a help collection, opens nothing and says so.
TEST_F(HelpWindowTest, MissingOrBrokenCollectionReturnsFalse)
{
    struct Case {
        const char* name;
        // Prepares the given folder for its case and may leave it uncreated, as the first case
        // does.
        std::function<QString(const QString& folder)> make;  // returns the collection path
    };
    const Case cases[] = {
        {"no collection", [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("Korvo.qhc")); }},
        {"collection without its help file",
         [](const QString& folder) {
             Install(folder, false);
             return QDir(folder).filePath(QStringLiteral("Korvo.qhc"));
         }},
        {"files that are not help",
         [](const QString& folder) {
             QDir().mkpath(folder);
             // The names are right and the content is not, so checking that both files exist is
             // not enough to refuse them.
             for (const char* name : {"Korvo.qhc", "Korvo.qch"}) {
                 QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
                 if (file.open(QIODevice::WriteOnly))
                     file.write("esto no es una ayuda\n");
             }
             return QDir(folder).filePath(QStringLiteral("Korvo.qhc"));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case a folder of its own, caso1 to caso3, so no case finds the
        // files of another.
        SetHelpCollectionPath(c.make(work.filePath(QStringLiteral("caso%1").arg(++n))));
        EXPECT_FALSE(ShowHelpContents(nullptr));
        EXPECT_EQ(CurrentHelpWindow(), nullptr);
    }
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(kHelpMissingMessage, "No se encontró la ayuda de Korvo.");

    // Without a path set, the collection is looked for beside the program.
    SetHelpCollectionPath(QString());
    EXPECT_EQ(HelpCollectionPath(), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Korvo.qhc")));
}

// The installed files are never written: the collection is copied into the
// work folder, pointed at the installed help file, and the search index is
// written beside the copy.
TEST_F(HelpWindowTest, InstalledFilesStayUntouched)
{
    const QString installed = work.filePath(QStringLiteral("programa"));
    ASSERT_TRUE(Install(installed));
    const QString collection = QDir(installed).filePath(QStringLiteral("Korvo.qhc"));
    const QString helpFile = QDir(installed).filePath(QStringLiteral("Korvo.qch"));
    // With write permission removed, an attempt to open the installed files for writing fails
    // instead of passing unnoticed.
    for (const QString& f : {collection, helpFile})
        QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Taken before the window opens, so the comparison at the end covers opening, searching and
    // closing.
    const QByteArray before = Digest(collection);
    SetHelpCollectionPath(collection);

    ASSERT_TRUE(ShowHelpContents(nullptr));
    HelpWindow* window = CurrentHelpWindow();
    EXPECT_EQ(QFileInfo(window->Engine()->collectionFile()).dir(), QDir(HelpWorkFolder()));
    // The engine looks up help files by namespace, which is read here from the installed file
    // itself.
    const QString nameSpace = QHelpEngineCore::namespaceName(helpFile);
    // Canonical paths are compared because one file can be spelled in several ways, through a
    // relative path or a symbolic link.
    EXPECT_EQ(QFileInfo(window->Engine()->documentationFileName(nameSpace)).canonicalFilePath(),
              QFileInfo(helpFile).canonicalFilePath());

    // A search makes the window build its full-text index, the step that writes most beside the
    // collection.
    QTest::keyClicks(window->SearchInput(), QStringLiteral("parrilla"));
    QTest::keyClick(window->SearchInput(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return window->SearchResults()->count() > 0; }, 60000));
    // Deleted before the checks, so that anything written while closing is counted too.
    delete window;

    EXPECT_EQ(Digest(collection), before);
    // The whole folder is listed, hidden files included, so an added file fails the test as much
    // as a missing one. The list comes sorted by name, with .qch before .qhc.
    EXPECT_EQ(QDir(installed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("Korvo.qch"), QStringLiteral("Korvo.qhc")}));
}

// Writes a help file of one page with the namespace of ours into `folder`.
bool WriteOneWordHelp(const QString& folder, const QString& word)
{
    QDir dir(folder);
    QFile page(dir.filePath(QStringLiteral("index.html")));
    QFile project(dir.filePath(QStringLiteral("nueva.qhp")));
    if (!page.open(QIODevice::WriteOnly) || !project.open(QIODevice::WriteOnly))
        return false;
    page.write(QStringLiteral("<html><head><title>Nueva</title></head><body><p>%1</p></body></html>")
                   .arg(word).toUtf8());
    // Closing writes out what is still buffered; the generator, a separate process, reads both
    // files from disk.
    page.close();
    project.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<QtHelpProject version="1.0">
  <namespace>laboratorio.korvo.ayuda.1.0</namespace>
  <virtualFolder>doc</virtualFolder>
  <filterSection>
    <toc><section title="Simulaciones" ref="index.html"/></toc>
    <files><file>index.html</file></files>
  </filterSection>
</QtHelpProject>
)");
    project.close();
    // The old file goes first, so a Korvo.qch found afterwards can only be the new one.
    QFile::remove(dir.filePath(QStringLiteral("Korvo.qch")));
    // execute() waits for the generator and returns its exit code, or a negative number if it
    // crashed or could not start. Comparing with 0 covers all of these.
    return QProcess::execute(QStringLiteral(KORVO_QHELPGENERATOR),
                             {QStringLiteral("-s"), project.fileName(), QStringLiteral("-o"),
                              dir.filePath(QStringLiteral("Korvo.qch"))}) == 0;
}

// A new installation replaces the help file: the search finds what the new one says.
TEST_F(HelpWindowTest, SearchFollowsAReplacedHelpFile)
{
    const QString installed = work.filePath(QStringLiteral("programa"));
    ASSERT_TRUE(Install(installed));
    SetHelpCollectionPath(QDir(installed).filePath(QStringLiteral("Korvo.qhc")));
    // Runs one search and returns the number of results. The list and the status are emptied
    // before Return, so that the wait can't be met by what the previous search left. The check
    // inside is an EXPECT because an ASSERT returns without a value, which a lambda returning a
    // count does not allow.
    auto search = [](HelpWindow* window, const QString& word) {
        window->SearchInput()->setText(word);
        window->SearchResults()->clear();
        window->SearchStatus()->clear();
        QTest::keyClick(window->SearchInput(), Qt::Key_Return);
        EXPECT_TRUE(WaitUntil([&] { return window->SearchStatus()->text().startsWith(QStringLiteral("No se")) ||
                                           window->SearchResults()->count() > 0; }, 60000));
        return window->SearchResults()->count();
    };
    ASSERT_TRUE(ShowHelpContents(nullptr));
    EXPECT_GT(search(CurrentHelpWindow(), QStringLiteral("parrilla")), 0);
    // Deleted so that the next call opens the collection anew and can notice the changed help
    // file.
    delete CurrentHelpWindow();

    // Waiting more than a second makes the times differ even where they are kept in whole seconds.
    QTest::qWait(1100);  // a later modification time than the first file's
    ASSERT_TRUE(WriteOneWordHelp(installed, QStringLiteral("xilofono")));
    ASSERT_TRUE(ShowHelpContents(nullptr));
    EXPECT_GT(search(CurrentHelpWindow(), QStringLiteral("xilofono")), 0);
    // The old word must be gone: the index has to be replaced, not just extended with the new
    // page.
    EXPECT_EQ(search(CurrentHelpWindow(), QStringLiteral("parrilla")), 0);
}

// The picture of the window, for a look: <build>/tests/help/ayuda.png.
TEST_F(HelpWindowTest, Screenshot)
{
    ASSERT_TRUE(ShowHelpContents(nullptr));
    HelpWindow* window = CurrentHelpWindow();
    // expandAll() opens the entries that exist at that moment, so the contents must be loaded
    // first.
    ASSERT_TRUE(WaitUntil([&] { return window->ContentsView()->model()->rowCount() == 4; }));
    window->ContentsView()->expandAll();
    window->resize(1000, 700);
    // Lets the event loop handle the pending resize and layout before the picture is taken.
    QTest::qWait(50);
    EXPECT_TRUE(window->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/ayuda.png")));
    window->ShowPage(window->HomeUrl().resolved(QUrl(QStringLiteral("eq-parrilla.html"))));
    window->Tabs()->setCurrentIndex(1);
    QTest::qWait(50);
    EXPECT_TRUE(window->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/ayuda-parrilla.png")));
    window->Tabs()->setCurrentIndex(2);
    QTest::keyClicks(window->SearchInput(), QStringLiteral("condensador"));
    QTest::keyClick(window->SearchInput(), Qt::Key_Return);
    // Waits for the results, so that the last picture shows a filled list.
    ASSERT_TRUE(WaitUntil([&] { return window->SearchResults()->count() > 0; }, 60000));
    QTest::keyClick(window->SearchResults(), Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_TRUE(window->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/ayuda-buscar.png")));
}

} // namespace
} // namespace korvo::test
