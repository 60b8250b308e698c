// The windows in the languages of the program.
//
// Under the pseudo-language every translated text shows between the marks ⟦ ⟧, so a text
// a window shows without the marks did not go through the translations (a forgotten
// translate call). Under each real language the main window, a properties dialog and the
// installer's first page must hold their longest texts without cutting them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchList.h"
#include "bench/CChildView.h"
#include "dialogs/CDlgGrafica.h"
#include "dialogs/CDlgTitulacion.h"
#include "dialogs/CElegirPracticaDlg.h"
#include "dialogs/CPropiedadesDlg.h"
#include "dialogs/MaterialDialogs.h"
#include "editor/PracticeEditor.h"
#include "equipment/TestApp.h"
#include "equipment/Vessels.h"
#include "model/BuiltinTablesFixture.h"
#include "model/Translate.h"
#include "platform/Language.h"
#include "platform/CDC.h"
#include "platform/MessageBox.h"
#include "practice/PracticeCheck.h"
#include "report/Report.h"
#include "setup/Asistente.h"
#include "shell/CKorvoApp.h"
#include "shell/CMainFrame.h"
#include "shell/CPreferenciasDlg.h"
#include "shell/Commands.h"
#include "shell/about/CAboutDlg.h"

namespace korvo {
namespace {

// The marks ⟦ and ⟧ as code points. They must be the ones the pseudo-language's catalogue puts
// round a text, or translated texts would be reported as forgotten.
const QChar kOpen(0x27E6);
const QChar kClose(0x27E7);

// Texts the program shows that are not its own: the practice's data, numbers, units,
// formulas and names.
bool IsData(QString text, const std::set<QString>& data)
{
    // Menu and button texts carry & before their shortcut letter, so "&Korvo" has to be compared
    // as "Korvo".
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    // The whole-text match comes first because the loop below skips names of one or two letters;
    // such a name passes as data only when it stands alone or leaves no longer word.
    if (data.count(text) != 0)
        return true;
    // Cuts the practice's names out of longer sentences. Names of up to two characters are left in
    // place, since cutting them would also break up ordinary words that happen to contain them.
    for (const QString& d : data)
        if (!d.isEmpty() && d.size() > 2)
            text.replace(d, QString());
    // Blanks the listed units and names as whole words, and any single character that is not a
    // letter. Compiled once, because this runs for a great many texts.
    static const QRegularExpression notWords(
        QStringLiteral("\\b(ml|mL|pH|g|mol|L|ºC|°C|s|K|Korvo|DANTOR|Soft|SETUP|Setup|Vol|Qt|PDF|krv|krs1|txt|csv)\\b|[^\\p{L}]"));
    // A space rather than nothing, so the letters on both sides do not join: "Na2CO3" becomes "Na
    // CO" and has no word, whereas "NaCO" would count as one.
    text.replace(notWords, QStringLiteral(" "));
    // Three letters in a row make a word. "25 ml" leaves nothing and is data; "Añadir 25 ml"
    // leaves "Añadir" and is not.
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    return !text.contains(word);
}

// Collects the unmarked texts instead of failing at once, so one run lists them together. It is
// filled as an aggregate, {found, data}, so the order of the two fields matters.
struct Unmarked {
    std::vector<std::string> found;
    std::set<QString> data;

    // Records a text unless it is blank, carries a mark or is data. Callers can therefore pass any
    // tip or name without first testing whether it is set.
    void Check(const QString& where, const QString& text)
    {
        QString plain = text;
        // Rich text is reduced to what the user reads; otherwise tag and attribute names would
        // count as untranslated words.
        if (Qt::mightBeRichText(plain)) {
            QTextDocument doc;
            doc.setHtml(plain);
            plain = doc.toPlainText();
        }
        // A part of a translated text (the tip after a prompt's line break) has one mark.
        if (plain.trimmed().isEmpty() || plain.contains(kOpen) || plain.contains(kClose) || IsData(plain, data))
            return;
        // Reports the plain text together with the path that led to it, since the same wording can
        // appear in several windows.
        found.push_back((where + QStringLiteral(": «") + plain + QStringLiteral("»")).toStdString());
    }

    // Walks a menu and its submenus by recursion. The path grows with each level, "menu bar > File
    // > Export" in form, so a report tells where the entry is found.
    void Menu(const QString& where, QMenu* menu)
    {
        Check(where, menu->title());
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            const QString here = where + QStringLiteral(" > ") + a->text();
            Check(here, a->text());
            Check(here + QStringLiteral(" (tip)"), a->statusTip());
            if (a->menu() != nullptr)
                Menu(here, a->menu());
        }
    }

    // Every text of a window that a user reads: titles, labels, buttons, tabs, headers,
    // tips, the names read out to screen readers and the menus.
    void Window(const QString& where, QWidget* window)
    {
        Check(where + QStringLiteral(" title"), window->windowTitle());
        // findChildren() descends through all levels but leaves out the window itself, so the
        // window is added in front to have its own tip and name checked.
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            const QString here = where + QStringLiteral(" / ") + QString::fromLatin1(w->metaObject()->className()) +
                                 QLatin1Char(' ') + w->objectName();
            // Skips a child that is a window of its own, such as a dialog. Menus are windows too
            // but are let through. The list is flat, so the widgets inside a skipped window still
            // come up on their own.
            if (w != window && w->isWindow() && qobject_cast<QMenu*>(w) == nullptr)
                continue;
            // The framework's own parts (a dock's buttons, a tab bar's arrows) speak its
            // translations.
            if (w->objectName().startsWith(QLatin1String("qt_")) || w->objectName().startsWith(QLatin1String("Scroll")))
                continue;
            Check(here + QStringLiteral(" tip"), w->toolTip());
            Check(here + QStringLiteral(" name"), w->accessibleName());
            if (auto* label = qobject_cast<QLabel*>(w))
                Check(here, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                Check(here, button->text());
            if (auto* box = qobject_cast<QGroupBox*>(w))
                Check(here, box->title());
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                Check(here, edit->placeholderText());
            if (auto* dock = qobject_cast<QDockWidget*>(w))
                Check(here, dock->windowTitle());
            if (auto* bar = qobject_cast<QToolBar*>(w)) {
                Check(here, bar->windowTitle());
                // An action with no tip of its own returns its text as the tip, so a button with
                // an untranslated text is caught here as well.
                for (QAction* a : bar->actions())
                    Check(here + QStringLiteral(" > ") + a->text(), a->toolTip());
            }
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    Check(here + QStringLiteral(" tab"), tabs->tabText(i));
            // Headers are read from the model, so the view need not be shown. A model that names
            // no columns gives their numbers, which pass as data, and a missing header tip comes
            // out as an empty text.
            if (auto* view = qobject_cast<QAbstractItemView*>(w); view != nullptr && view->model() != nullptr)
                for (int c = 0; c < view->model()->columnCount(); ++c) {
                    Check(here + QStringLiteral(" header"), view->model()->headerData(c, Qt::Horizontal).toString());
                    Check(here + QStringLiteral(" header tip"),
                          view->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
                }
            if (auto* bar = qobject_cast<QMenuBar*>(w))
                for (QAction* a : bar->actions())
                    if (a->menu() != nullptr)
                        Menu(here, a->menu());
        }
    }
};

// Gathers the practice's own words, which the program shows as they were written and does not
// translate. They are trimmed because IsData() trims the text it looks up.
std::set<QString> DataOf(const PracticeTables& t)
{
    std::set<QString> data;
    auto add = [&data](const std::string& s) { data.insert(QString::fromStdString(s).trimmed()); };
    add(t.title);
    add(t.description);
    add(t.author);
    for (const CComponentes& c : t.components) {
        add(c.name);
        add(c.formula);
    }
    for (const CReactivos& r : t.reagents)
        add(r.name);
    for (const CIndicadores& i : t.indicators)
        add(i.name);
    for (const CReacciones& r : t.reactions)
        add(r.name);
    return data;
}

// Loads the pseudo-language once for the suite. Tests only gather texts in `unmarked`; the
// failures are raised in TearDown().
class PseudoLanguage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application object has to exist before translations are installed on it.
        test::EnsureGuiApp();
        InstallLanguage(QStringLiteral("es"));
        // KORVO_PSEUDO_QM comes from the build and must be a string literal, as QStringLiteral
        // accepts nothing else.
        ASSERT_TRUE(InstallExtraTranslation(QStringLiteral(KORVO_PSEUDO_QM)));
    }
    static void TearDownTestSuite() { InstallLanguage(QStringLiteral("es")); }
    // Handles events still pending, so that they do not arrive in the middle of the test's body.
    void SetUp() override { QTest::qWait(0); }
    // Runs even when an ASSERT ended the test early, so the texts found up to that point are still
    // reported, one failure for each.
    void TearDown() override
    {
        for (const std::string& f : unmarked.found)
            ADD_FAILURE() << "text that does not go through the translations: " << f;
    }

    // Must stay above `unmarked`, whose initializer reads it: members are built in the order of
    // their declaration.
    PracticeTables tables = testing::Practice903();
    Unmarked unmarked{{}, DataOf(tables)};
    MessageBoxRecorder messages;
};

TEST_F(PseudoLanguage, TheMainWindowItsMenusAndEveryPiecesContextMenu)
{
    CKorvoApp app;
    app.tempRoot = std::filesystem::path(::testing::TempDir()) / "korvo-pseudo";
    // Succeeds when the folder is already there, so the test can be run again over the same
    // temporary folder.
    std::filesystem::create_directories(app.tempRoot);
    CMainFrame frame(app);
    frame.resize(1200, 800);
    frame.show();
    QApplication::processEvents();
    unmarked.Window(QStringLiteral("main"), &frame);
    for (QAction* a : frame.findChildren<QAction*>())
        unmarked.Check(QStringLiteral("action ") + a->text(), a->toolTip());
    // The status bar's remark while pouring, one of the bench's status texts.
    frame.BenchView()->BeginDecant();
    // The labels are read again here because Window() above went through them before the pouring
    // began.
    QApplication::processEvents();
    for (QLabel* label : frame.statusBar()->findChildren<QLabel*>())
        unmarked.Check(QStringLiteral("status"), label->text());

    // Each kind of piece the Equipo menu inserts, with its context menu.
    for (const cmd::InsertCommand& c : cmd::InsertCommands()) {
        CEquipo* piece = frame.BenchView()->Insert(c.typeCode);
        // Stops the test on a piece that was not inserted, since the lines below dereference it.
        ASSERT_NE(piece, nullptr) << c.text;
        unmarked.Check(QStringLiteral("piece name"), QString::fromStdString(piece->GetDisplayName()));
        // The menu comes as a model, so its entries can be read without opening a popup that would
        // wait for the user.
        const MenuModel menu = frame.BenchView()->ContextMenuOf(*piece);
        for (const MenuEntry& e : menu.Entries())
            if (!e.IsSeparator())
                unmarked.Check(QStringLiteral("context menu of %1").arg(QString::fromStdString(piece->GetDisplayName())),
                               QString::fromStdString(e.text));
    }
}

TEST_F(PseudoLanguage, TheDialogsAndWindows)
{
    // The vessels are declared before the dialogs that receive them by reference or pointer, so
    // they outlive them. Each dialog has its own block and is gone before the next is built.
    CVaso250 beaker;
    ASSERT_TRUE(beaker.AddReagent(tables, 0, 60));
    CBureta50 burette;
    {
        CAguaDlg dlg(60, 250);
        unmarked.Window(QStringLiteral("agua"), &dlg);
    }
    {
        CReactivoDlg dlg(tables);
        unmarked.Window(QStringLiteral("reactivo"), &dlg);
    }
    {
        CIndicadorDlg dlg(tables);
        unmarked.Window(QStringLiteral("indicador"), &dlg);
    }
    {
        CVolumenDlg dlg(50);
        unmarked.Window(QStringLiteral("volumen"), &dlg);
    }
    {
        CSalidaDlg dlg;
        unmarked.Window(QStringLiteral("salida"), &dlg);
    }
    {
        CPropiedadesDlg dlg(beaker, tables);
        unmarked.Window(QStringLiteral("propiedades"), &dlg);
    }
    {
        CDlgTitulacion dlg(tables, &burette, &beaker);
        unmarked.Window(QStringLiteral("titulación"), &dlg);
    }
    {
        CDlgGrafica dlg(&burette);
        unmarked.Window(QStringLiteral("gráfica"), &dlg);
    }
    {
        CElegirPracticaDlg dlg;
        unmarked.Window(QStringLiteral("elegir práctica"), &dlg);
    }
    {
        CAboutDlg dlg([] {});
        unmarked.Window(QStringLiteral("acerca de"), &dlg);
    }
    {
        CPreferenciasDlg dlg;
        unmarked.Window(QStringLiteral("preferencias"), &dlg);
    }
    {
        CPracticeEditor editor;
        // The editor is shown and its events are handled before its texts are read; the other
        // windows of this test are read as soon as they are built.
        editor.show();
        QApplication::processEvents();
        unmarked.Window(QStringLiteral("editor"), &editor);
    }
}

TEST_F(PseudoLanguage, TheReportAndTheCoresMessages)
{
    BenchList bench;
    auto beaker = std::make_unique<CVaso250>();
    ASSERT_TRUE(beaker->AddReagent(tables, 0, 60));
    // The bench takes ownership; `beaker` is null from here on.
    bench.push_back(std::move(beaker));
    ReportContent content = BenchReport(tables, bench);
    const std::unique_ptr<QTextDocument> doc = ReportDocument(content);
    // Checked line by line: Check() accepts a text that holds a mark anywhere, so a single
    // translated line would excuse the whole report.
    for (const QString& line : doc->toPlainText().split(QLatin1Char('\n')))
        unmarked.Check(QStringLiteral("report"), line);

    // Works on a copy, leaving the fixture's tables as they are. The negative molar mass and the
    // empty title give the checker something to complain about; the practice needs at least three
    // components for index 2.
    PracticeTables broken = tables;
    broken.components[2].molarMass = -1;
    broken.title.clear();
    for (const PracticeProblem& p : CheckPracticeTemplate(broken))
        unmarked.Check(QStringLiteral("practice check"), QString::fromStdString(p.message));
}

TEST_F(PseudoLanguage, TheInstallersPages)
{
    // Declared before the pages, so it is destroyed after them. The other way round, the parent
    // would delete children that live on the stack.
    QWidget window;
    window.resize(600, 400);
    setup::CPaginaBienvenida welcome(&window, QRect(0, 0, 600, 300), QStringLiteral("Korvo"), QString());
    setup::CPaginaLicencia licence(&window, QRect(0, 0, 600, 300), QString());
    setup::CPaginaCarpeta folder(&window, QRect(0, 0, 600, 300), QStringLiteral("/opt/Korvo"), QStringLiteral("Korvo"));
    setup::CDialogoRuta path(&window, QStringLiteral("/opt/Korvo"), QStringLiteral("Korvo"));
    // The element type is written out because the pointers are of different classes and no common
    // type would be deduced.
    for (QWidget* page : std::initializer_list<QWidget*>{&welcome, &licence, &folder, &path})
        unmarked.Window(QString::fromLatin1(page->metaObject()->className()), page);
}


// ---- Each language: nothing cut.

// Every visible control of `window` gets at least the size it asks for; a control that
// is narrower than its text cuts it.
void ExpectNothingSqueezed(QWidget& window, const std::string& where)
{
    // The caller must have shown the window and processed its events: hidden controls are skipped,
    // and sizes mean nothing before the layout has run.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QLabel*>(w) == nullptr && qobject_cast<QAbstractButton*>(w) == nullptr &&
            qobject_cast<QGroupBox*>(w) == nullptr && qobject_cast<QComboBox*>(w) == nullptr)
            continue;
        // Picture buttons keep the size of their picture; their text is the tip.
        if (w->minimumSize() == w->maximumSize())
            continue;
        // The size the control asks for with its present text and font. A button that needs 80 px
        // and got 75 fails the width check. An invalid hint means the control states no need, so
        // there is nothing to compare.
        const QSize need = w->minimumSizeHint();
        if (!need.isValid())
            continue;
        const std::string what = where + " " + w->metaObject()->className() + " " + w->objectName().toStdString();
        EXPECT_GE(w->width(), need.width()) << what;
        EXPECT_GE(w->height(), need.height()) << what;
    }
}

// Runs its tests once for each language code in the list further down. The language is installed
// before a window is built and Spanish is put back afterwards, so later tests start from it.
class EachLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        test::EnsureGuiApp();
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(GetParam())));
    }
    void TearDown() override { InstallLanguage(QStringLiteral("es")); }
    // Saves a picture to look at in the working directory, "main_ca.png" for the Catalan main
    // window. The result of save() is not checked, so a picture that cannot be written does not
    // fail the test.
    void Grab(QWidget& w, const char* name)
    {
        w.grab().save(QDir::current().filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam()))));
    }
    MessageBoxRecorder messages;
};

TEST_P(EachLanguage, TheMainWindowHoldsItsMenusBarsAndStatusTexts)
{
    CKorvoApp app;
    app.tempRoot = std::filesystem::path(::testing::TempDir()) / "korvo-languages";
    std::filesystem::create_directories(app.tempRoot);
    CMainFrame frame(app);
    // The width checks below measure against this. They use a bar's sizeHint(), the room it wants
    // for its whole contents, because its real width is bounded by the window and would hide an
    // overflow.
    frame.resize(1024, 720);
    frame.show();
    QApplication::processEvents();
    // The menu bar shows all its menus in one row at the window's usual width.
    EXPECT_LE(frame.menuBar()->sizeHint().width(), frame.width());
    // The toolbars show every button: none is moved to the overflow menu.
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        if (bar->isVisible())
            EXPECT_LE(bar->sizeHint().width(), frame.width()) << bar->windowTitle().toStdString();
    ExpectNothingSqueezed(frame, "main window");
    Grab(frame, "main");
}

TEST_P(EachLanguage, ThePropertiesDialogHoldsItsTexts)
{
    const PracticeTables tables = testing::Practice903();
    CVaso250 beaker;
    ASSERT_TRUE(beaker.AddReagent(tables, 0, 60));
    CPropiedadesDlg dlg(beaker, tables);
    // Ticked before the dialog is shown, so the layout is measured with the option on. Without a
    // check box the dialog is measured as it opens.
    if (auto* ions = dlg.findChild<QCheckBox*>())
        ions->setChecked(true);
    dlg.show();
    QApplication::processEvents();
    ExpectNothingSqueezed(dlg, "properties");
    Grab(dlg, "properties");
}

// What a titration goes through: the reagent and water dialogs, the titration window and
// its graph.
TEST_P(EachLanguage, TheTitrationsWindowsHoldTheirTexts)
{
    const PracticeTables tables = testing::Practice903();
    CVaso250 flask;
    ASSERT_TRUE(flask.AddReagent(tables, 0, 60));
    CBureta50 burette;
    {
        CReactivoDlg dlg(tables);
        dlg.show();
        QApplication::processEvents();
        ExpectNothingSqueezed(dlg, "reagent");
        Grab(dlg, "reagent");
    }
    {
        CAguaDlg dlg(60, 250);
        dlg.show();
        QApplication::processEvents();
        ExpectNothingSqueezed(dlg, "water");
    }
    // Stays open while the graph is tested. Both windows are declared after the burette and the
    // flask, so they are destroyed before them.
    CDlgTitulacion titration(tables, &burette, &flask);
    titration.show();
    QApplication::processEvents();
    ExpectNothingSqueezed(titration, "titration");
    Grab(titration, "titration");
    CDlgGrafica graph(&burette);
    graph.show();
    QApplication::processEvents();
    ExpectNothingSqueezed(graph, "graph");
    Grab(graph, "graph");
}

TEST_P(EachLanguage, TheInstallersFirstPageHoldsItsParagraphs)
{
    QWidget window;
    window.resize(600, 400);
    // As the wizard places it: 590 × 250, paragraphs 20 px from each side.
    setup::CPaginaBienvenida page(&window, QRect(5, 95, 590, 250), QStringLiteral("Korvo"),
                                  QStringLiteral("Korvo es un simulador de laboratorio de Química"));
    window.show();
    QApplication::processEvents();
    // The paragraphs are measured here with font metrics instead of being looked up as controls,
    // so the font, the width and the heights must agree with those the page uses.
    const QFontMetrics fm(ToQFont(CFont(QStringLiteral("Arial"), 14)));
    // 590 less 20 on each side leaves 550 px.
    const int width = page.width() - 40;
    // The context and the Spanish text must match the catalogue to the letter. When no entry is
    // found translate() returns the Spanish text, and the test would measure that in place of the
    // translation. The name is put in afterwards, so it counts in the length.
    const QString guide = QCoreApplication::translate(
        "Asistente", "Este programa de instalación lo guiará a través de los pasos requeridos para instalar %1 en su computadora")
                              .arg(QStringLiteral("Korvo"));
    // The guide starts at 180 and must end before the line at 230.
    EXPECT_LE(fm.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, guide).height(), 230 - 180) << guide.toStdString();
    const QString press = QCoreApplication::translate("Asistente", "Presione 'Siguiente' para continuar");
    // This text has to fit on one line, so its unwrapped width is compared.
    EXPECT_LE(fm.horizontalAdvance(press), width) << press.toStdString();
    // One line starting at 230 must end by 248 on a page 250 high, which leaves at most 18 px for
    // the font's height.
    EXPECT_LE(230 + fm.height(), page.height() - 2);
    Grab(window, "setup");
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage, ::testing::Values("es", "en", "ca", "gl", "eu"));

// "Idioma" in the preferences stores the language, and the laboratory started next
// speaks it: its menus are those of the chosen language.
TEST(LanguageChoice, ThePreferencesChangeTheMenusOfTheNextStart)
{
    test::EnsureGuiApp();
    // QSettings() picks its store by these two names. They are set before its first use here, so
    // that clear() empties the test's own store and not another program's.
    QCoreApplication::setOrganizationName(QStringLiteral("KorvoTests"));
    QCoreApplication::setApplicationName(QStringLiteral("TranslatedWindows"));
    QSettings().clear();
    MessageBoxRecorder messages;
    // Stands for one start of the laboratory: a new application and frame on each call. The titles
    // are copied out because the frame is gone when the call returns.
    auto menuTitles = [] {
        CKorvoApp app;
        app.tempRoot = std::filesystem::path(::testing::TempDir()) / "korvo-choice";
        std::filesystem::create_directories(app.tempRoot);
        CMainFrame frame(app);
        QStringList titles;
        for (QAction* a : frame.menuBar()->actions())
            titles << a->text();
        return titles;
    };
    ASSERT_TRUE(InstallLanguage(ChooseLanguage()));
    const QStringList before = menuTitles();
    // value(0) gives an empty text when there are no menus, so the comparison fails instead of
    // reading past the end.
    EXPECT_EQ(before.value(0), QStringLiteral("&Archivo"));

    // The choices follow one another without clearing the settings, so each must replace the one
    // stored before it. Storing "ca", for example, must make the first menu "&Fitxer".
    for (const auto& [code, file] : {std::pair{"ca", "&Fitxer"}, std::pair{"en", "&File"}, std::pair{"", "&Archivo"}}) {
        {
            CPreferenciasDlg dlg;
            QComboBox* choice = dlg.LanguageField();
            ASSERT_NE(choice, nullptr);
            // Looks the language up by the code kept as the item's data, not by its visible name,
            // so the test does not depend on how the list words it.
            choice->setCurrentIndex(choice->findData(QString::fromLatin1(code)));
            dlg.Apply();
        }
        EXPECT_EQ(StoredLanguage(), QString::fromLatin1(code));
        // What is open keeps its language until the next start.
        EXPECT_EQ(CurrentLanguage(), QStringLiteral("es"));
        // The next start.
        ASSERT_TRUE(InstallLanguage(ChooseLanguage()));
        EXPECT_EQ(menuTitles().value(0), QString::fromUtf8(file)) << code;
        // Back to Spanish, which the next round expects to find as the current language after its
        // own choice is applied.
        InstallLanguage(QStringLiteral("es"));
    }
    // Leaves no stored language behind for the next run.
    QSettings().clear();
}

} // namespace
} // namespace korvo
