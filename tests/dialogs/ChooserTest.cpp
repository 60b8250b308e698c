// The practice chooser in both modes, driven with the keyboard and the mouse.

#include "DialogsFixture.h"

#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "bench/BenchFile.h"
#include "controls/CArbolCarpetas.h"
#include "dialogs/CElegirPracticaDlg.h"
#include "practice/FileIO.h"

namespace korvo::test {
namespace {

// Checks the practice chooser by running it on practice files written to temporary folders. Some
// tests build a CElegirPracticaDlg, configure it before showing it and read its list, tree and
// buttons. The others call ChooseBuiltinPractice or ChooseSavedPractice and check the answer;
// these return only when the dialog closes, so the lambda that plays the user is handed to OnModal
// first. The helpers at the top read a column, find a row by its title and double click it, while
// the fixture writes the files whose titles and names the expectations repeat.
QStringList Column(const QTreeWidget& list, int column)
{
    QStringList out;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        out << list.topLevelItem(i)->text(column);
    return out;
}

// Looks among the top-level rows only, for the whole title in column 0. When several rows share
// the title the first one is answered, and nullptr when none has it.
QTreeWidgetItem* Row(QTreeWidget& list, const QString& title)
{
    const QList<QTreeWidgetItem*> found = list.findItems(title, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.front();
}

// visualItemRect is in viewport coordinates, so the row is scrolled into view first and the events
// go to the viewport instead of the list. The plain click comes before the double click because an
// item view reports a double click only on the item that was pressed last.
void DoubleClick(QTreeWidget& list, QTreeWidgetItem* item)
{
    list.scrollToItem(item);
    const QPoint at = list.visualItemRect(item).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

// The order matters and is not alphabetical: row i must be the practice answered as 900 + i, so
// "Calor específico", last at index 4, stands for 904.
const QStringList kTitles = {
    QStringLiteral("Conservación de la materia"), QStringLiteral("Destilación simple"),
    QStringLiteral("Reversibilidad de las reacciones"), QStringLiteral("Titulación ácido-base"),
    QStringLiteral("Calor específico"),
};
// Same order as kTitles, one summary for each title. The texts are compared character by
// character, so spacing and accents count as they stand here.
const QStringList kSummaries = {
    QStringLiteral("Demostración de las leyes de la conservación de la materia y energía"),
    QStringLiteral("Destilación de una mezcla de líquidos"),
    QStringLiteral("Una demostración simple de la reversibilidad de las reacciones  químicas"),
    QStringLiteral("Examina las valoraciones de acido y bases fuertes y el uso de indicadores"),
    QStringLiteral("Determinación del Calor específico de varios metales"),
};

class ChooserTest : public DialogTest {
protected:
    // The base class is set up first, since it prepares what the dialogs need. A fatal failure
    // here keeps the test body from running.
    void SetUp() override
    {
        DialogTest::SetUp();
        // A QTemporaryDir that could not be created has an empty path, and Write would then aim at
        // "/a.krs1" in the root of the file system.
        ASSERT_TRUE(disk.isValid());
        folder = disk.path();
    }

    // A saved bench titled `title` with a beaker holding a reagent.
    std::vector<uint8_t> SavedBench(const char* title)
    {
        PracticeTables t = testing::Practice903();
        t.title = title;
        // The summary is derived from the title, so a test can tell which file a row came from:
        // "Banco A" must show "Resumen de Banco A".
        t.description = std::string("Resumen de ") + title;
        BenchList bench;
        auto beaker = std::make_unique<CVaso250>();
        // EXPECT instead of ASSERT because a fatal assertion needs a function that returns void,
        // and this one returns the bytes.
        EXPECT_TRUE(beaker->AddReagent(t, 0, 60));
        bench.push_back(std::move(beaker));
        return SerializeBench(t, bench);
    }

    // Replaces a file that already has the name. The file is closed when `file` goes out of scope,
    // so the dialog finds complete contents. A failed ASSERT leaves only this helper; the caller
    // goes on.
    void Write(const QString& name, const std::vector<uint8_t>& bytes)
    {
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }

    // The practices of the folder test: what is listed and what is not.
    void FillFolder()
    {
        Write(QStringLiteral("a.krs1"), SavedBench("Banco A"));
        Write(QStringLiteral("MAYUSCULAS.KRS1"), SavedBench("Banco en mayúsculas"));
        // Template bytes under the extension of the benches. The file is expected in the list, so
        // it is the contents that decide whether it can be read, not the kind its extension
        // suggests.
        PracticeTables templ;
        templ.title = "Plantilla";
        templ.description = "Una plantilla guardada con la extensión de los bancos";
        Write(QStringLiteral("plantilla.Krs1"), WriteTemplate(templ));
        Write(QStringLiteral("copia.krs1.bak"), SavedBench("No: la extensión sigue"));
        Write(QStringLiteral("otra.krv"), WriteTemplate(templ));
        const std::string text = "no es una práctica";
        Write(QStringLiteral("nota.krs1"), std::vector<uint8_t>(text.begin(), text.end()));
        // A valid beginning with the second half missing. Such a file must be left out even where
        // its title could still be read.
        std::vector<uint8_t> cut = SavedBench("Cortado");
        cut.resize(cut.size() / 2);
        Write(QStringLiteral("cortado.krs1"), cut);
        std::vector<uint8_t> header = SavedBench("Sin resumen");
        header.resize(12);  // inside the first two texts
        Write(QStringLiteral("corto.krs1"), header);
        Write(QStringLiteral("vacio.krs1"), {});
        // A folder whose name ends in the extension: matching the name alone would list it as a
        // practice.
        ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("carpeta.krs1")));
        ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("dentro")));
        // The copy needs "dentro" to exist, as QFile::copy creates no folders. It has the title
        // "Banco A" too, but another file name, so a listing that went down into subfolders would
        // show a fourth row.
        QFile::copy(folder + QStringLiteral("/a.krs1"), folder + QStringLiteral("/dentro/b.krs1"));
    }

    // Removed with everything in it when the fixture is destroyed, so each test starts with an
    // empty folder.
    QTemporaryDir disk;
    // Has no slash at the end, which is why the tests add one before a file name and when
    // comparing with CarpetaMostrada().
    QString folder;
};

TEST_F(ChooserTest, BuiltinModeListsTheFivePracticesAndAnswersTheResourceNumber)
{
    // No setter is called: the built-in practices are what the dialog shows by default.
    CElegirPracticaDlg dlg;
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Seleccione la práctica a iniciar"));
    QTreeWidget& list = *dlg.Lista();
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Practica"));
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Resumen"));
    EXPECT_EQ(Column(list, 0), kTitles);
    EXPECT_EQ(Column(list, 1), kSummaries);
    EXPECT_FALSE(dlg.Arbol()->isVisible());
    EXPECT_FALSE(list.topLevelItem(0)->icon(0).isNull());
    dlg.reject();

    // Each row by double click; the last also through the keyboard.
    for (int i = 0; i < kTitles.size(); ++i) {
        SCOPED_TRACE(i);
        OnModal([&](QDialog& d) {
            auto* l = Find<QTreeWidget>(d, "lista");
            DoubleClick(*l, Row(*l, kTitles[i]));
        });
        // The call blocks until the lambda above has closed the dialog. Row 3, "Titulación
        // ácido-base", must give 903.
        EXPECT_EQ(ChooseBuiltinPractice(nullptr), std::optional<int>(900 + i));
    }
    OnModal([&](QDialog& d) {
        auto* l = Find<QTreeWidget>(d, "lista");
        l->setFocus();
        // Row 0 has to be the current one when the dialog opens: four steps down then end on row
        // 4. With no current row, the first key would only reach row 0 and the last would stop at
        // row 3.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(l, Qt::Key_Down);
        EXPECT_EQ(l->selectedItems().value(0)->text(0), QStringLiteral("Calor específico"));
        QTest::keyClick(l, Qt::Key_Return);
    });
    EXPECT_EQ(ChooseBuiltinPractice(nullptr), std::optional<int>(904));
}

TEST_F(ChooserTest, AbrirWithoutASelectionStaysOpenAndEscapeCancels)
{
    // Starts as false and is checked after the call, so the test also fails if the lambda never
    // runs.
    bool stillOpen = false;
    OnModal([&](QDialog& d) {
        Find<QTreeWidget>(d, "lista")->clearSelection();
        Find<QPushButton>(d, "abrir")->click();
        stillOpen = d.isVisible();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(ChooseBuiltinPractice(nullptr), std::nullopt);
    EXPECT_TRUE(stillOpen);

    OnModal([&](QDialog& d) {
        auto* l = Find<QTreeWidget>(d, "lista");
        // A row is selected before cancelling, to show that the selection alone is not taken for
        // an answer.
        l->setCurrentItem(l->topLevelItem(2));
        Find<QPushButton>(d, "cancelar")->click();
    });
    EXPECT_EQ(ChooseBuiltinPractice(nullptr), std::nullopt);
}

TEST_F(ChooserTest, FolderModeListsReadablePracticesOfTheExtensionInAnyCase)
{
    FillFolder();
    CElegirPracticaDlg dlg;
    dlg.SetExtension(QStringLiteral(".krs1"));
    dlg.SetModoIncorporado(false);
    dlg.SetCarpetaInicial(folder);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Seleccione la práctica a abrir"));
    EXPECT_TRUE(dlg.Arbol()->isVisible());
    // The folder shown ends in a slash although it was set without one.
    EXPECT_EQ(dlg.CarpetaMostrada(), folder + QStringLiteral("/"));
    EXPECT_EQ(dlg.Arbol()->RutaDeElemento(dlg.Arbol()->currentItem()), folder + QStringLiteral("/"));
    // By file name: a.krs1, MAYUSCULAS.KRS1, plantilla.Krs1. Not: a longer extension, a
    // folder, another extension, a text, a cut bench, a file cut in its first texts, an
    // empty file.
    dlg.Lista()->sortByColumn(2, Qt::AscendingOrder);
    // The order ignores case. By character code "M" (77) comes before "a" (97), and
    // MAYUSCULAS.KRS1 would be first.
    EXPECT_EQ(Column(*dlg.Lista(), 2), (QStringList{"a.krs1", "MAYUSCULAS.KRS1", "plantilla.Krs1"}));
    EXPECT_EQ(Column(*dlg.Lista(), 0),
              (QStringList{"Banco A", "Banco en mayúsculas", "Plantilla"}));
    EXPECT_EQ(dlg.Lista()->topLevelItem(0)->text(1), QStringLiteral("Resumen de Banco A"));
    ASSERT_EQ(dlg.Entradas().size(), 3u);
    // In folder mode the key of an entry is the full path, with the name in the case it has on
    // disk.
    EXPECT_EQ(dlg.Entradas()[1].clave, folder + QStringLiteral("/MAYUSCULAS.KRS1"));
    // The files that cannot be read are left out silently, without a message box for each.
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ChooserTest, FolderModeAnswersTheChosenFileAndItsFolder)
{
    FillFolder();
    OnModal([&](QDialog& d) {
        auto* l = Find<QTreeWidget>(d, "lista");
        DoubleClick(*l, Row(*l, QStringLiteral("Banco en mayúsculas")));
    });
    const std::optional<PracticaElegida> chosen = ChooseSavedPractice(nullptr, folder);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, folder + QStringLiteral("/MAYUSCULAS.KRS1"));
    // Unlike CarpetaMostrada(), the folder answered has no slash at the end.
    EXPECT_EQ(chosen->folder, folder);

    OnModal([&](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(ChooseSavedPractice(nullptr, folder), std::nullopt);
}

// Two benches saved from one practice share its title and summary: the file's name and
// the date it was saved tell them apart. Newest first; any column sorts; the full path is
// the row's tooltip; the row chosen is the file opened, however the list is sorted.
TEST_F(ChooserTest, BenchesOfOnePracticeAreToldApartByFileAndDate)
{
    // Fixed dates keep the expected text and order independent of the day the test runs. From
    // Monday 2 March, martes.krs1 gets 3 March and antes.krs1 gets 23 February.
    const QDateTime monday(QDate(2026, 3, 2), QTime(9, 15));
    const struct {
        const char* name;
        QDateTime saved;
    } files[] = {{"lunes.krs1", monday}, {"martes.krs1", monday.addDays(1)}, {"antes.krs1", monday.addDays(-7)}};
    // The files are written as lunes, martes, antes, which is neither of the orders expected
    // below, so the order of creation cannot pass for a sorted list.
    for (const auto& f : files) {
        Write(QString::fromLatin1(f.name), SavedBench("Titulación"));
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(f.name));
        // setFileTime needs an open file, and ReadWrite keeps the contents where WriteOnly would
        // empty them. The date is set after Write has closed its own handle, so no later write
        // changes it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(f.saved, QFileDevice::FileModificationTime));
    }
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "sorted by name" : "as it opens");
        OnModal([&](QDialog& d) {
            auto* list = Find<QTreeWidget>(d, "lista");
            // Waits up to 2000 ms for the three rows, so the test does not depend on the list
            // being full the moment the dialog opens.
            QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 3, 2000);
            EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("Archivo"));
            EXPECT_EQ(list->headerItem()->text(3), QStringLiteral("Guardada"));
            EXPECT_EQ(Column(*list, 0), QStringList(3, QStringLiteral("Titulación")));
            if (!byName) {
                // Newest first is here exactly the reverse of the order by name, so the two passes
                // cannot be mistaken for each other.
                EXPECT_EQ(Column(*list, 2), (QStringList{"martes.krs1", "lunes.krs1", "antes.krs1"}));
                EXPECT_EQ(list->topLevelItem(1)->text(3),
                          QLocale().toString(monday, QStringLiteral("dd/MM/yyyy HH:mm")));
            } else {
                // A click on the header of the file names.
                QHeaderView* header = list->header();
                // The position is asked of the header, since a section's place on screen depends
                // on hidden, moved and scrolled columns. Ten pixels in falls inside the section,
                // away from the edge that resizes it.
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(2) + 10, header->height() / 2));
                EXPECT_EQ(list->sortColumn(), 2);
                EXPECT_EQ(Column(*list, 2), (QStringList{"antes.krs1", "lunes.krs1", "martes.krs1"}));
            }
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(list->topLevelItem(0)->toolTip(column),
                          QDir::toNativeSeparators(folder + QLatin1Char('/') + list->topLevelItem(0)->text(2)));
            // Row 0 is martes.krs1 in the first pass and antes.krs1 once sorted by name. An answer
            // taken by position from an unsorted list would give the wrong file in one of them.
            list->setCurrentItem(list->topLevelItem(0));
            Find<QPushButton>(d, "abrir")->click();
        });
        const std::optional<PracticaElegida> chosen = ChooseSavedPractice(nullptr, folder);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->path, folder + (byName ? QStringLiteral("/antes.krs1") : QStringLiteral("/martes.krs1")));
    }
}

TEST_F(ChooserTest, MovingInTheTreeListsTheOtherFolder)
{
    FillFolder();
    OnModal([&](QDialog& d) {
        auto* tree = Find<CArbolCarpetas>(d, "arbol");
        auto* list = Find<QTreeWidget>(d, "lista");
        // hasFocus() is true only in the active window, so activation is awaited before the focus
        // is checked.
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_TRUE(tree->hasFocus());
        // Into the folder "dentro": open the current folder, then walk down to it.
        QTest::keyClick(tree, Qt::Key_Right);
        // The subfolders come sorted under the opened one: the first Down reaches "carpeta.krs1"
        // and the second "dentro".
        while (tree->currentItem()->text(0) != QStringLiteral("dentro"))
            QTest::keyClick(tree, Qt::Key_Down);
        // b.krs1 is a copy of a.krs1 and shows its title. The starting folder has three rows, so a
        // single one proves the list followed the tree.
        EXPECT_EQ(Column(*list, 0), QStringList{"Banco A"});
        // Tab to the list, whose first row is then selected; Enter opens it.
        QTest::keyClick(tree, Qt::Key_Tab);
        ASSERT_TRUE(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Enter);
    });
    const std::optional<PracticaElegida> chosen = ChooseSavedPractice(nullptr, folder);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, folder + QStringLiteral("/dentro/b.krs1"));
    EXPECT_EQ(chosen->folder, folder + QStringLiteral("/dentro"));
}

TEST_F(ChooserTest, KeyboardReachesEveryControl)
{
    // The folder stays empty in this test, so "Abrir" has nothing it could open.
    CElegirPracticaDlg dlg;
    dlg.SetExtension(QStringLiteral(".krs1"));
    dlg.SetModoIncorporado(false);
    dlg.SetCarpetaInicial(folder);
    ShowActive(dlg);
    auto* tree = Find<CArbolCarpetas>(dlg, "arbol");
    auto* list = Find<QTreeWidget>(dlg, "lista");
    auto* open = Find<QPushButton>(dlg, "abrir");
    auto* cancel = Find<QPushButton>(dlg, "cancelar");
    EXPECT_TRUE(tree->hasFocus());
    // The focus starts in the tree; listing the tree last checks that Tab closes the circle.
    const QList<QWidget*> order = {list, open, cancel, tree};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(&dlg, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(list->hasFocus());
    QTest::keyClick(&dlg, Qt::Key_A, Qt::AltModifier);  // "&Abrir" with nothing listed
    QTest::qWait(300);                                   // a mnemonic clicks after a moment
    // Checked only after the wait: right after the key the dialog would still be visible even if
    // the button were about to close it.
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClick(&dlg, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(tree->hasFocus());
    QTest::keyClick(&dlg, Qt::Key_C, Qt::AltModifier);
    // Waits for the same reason: the mnemonic's click comes a moment after the key.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.isVisible(); }));
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// "Biblioteca de prácticas" lists the templates of the library folder with the level its
// index gives each, in the index's order (files it does not name last, without a level),
// and not the saved benches there; the chosen template is answered. Elsewhere the level
// column is gone again.
TEST_F(ChooserTest, TheLibraryButtonListsThePracticesOfTheCourseWithTheirLevels)
{
    FillFolder();
    QTemporaryDir libraryDisk;
    const QString library = libraryDisk.path();
    auto put = [&](const QString& name, const std::vector<uint8_t>& bytes) {
        QFile file(library + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    };
    auto practice = [](const char* title) {
        PracticeTables t;
        t.title = title;
        t.description = std::string("Resumen de ") + title;
        return WriteTemplate(t);
    };
    put(QStringLiteral("densidades.krv"), practice("Densidad de líquidos y sólidos"));
    put(QStringLiteral("vinagre.krv"), practice("Acidez de un vinagre comercial"));
    put(QStringLiteral("propia.krv"), practice("Una práctica propia"));
    // A readable bench, but of the kind the library does not list; it must give no row.
    put(QStringLiteral("guardada.krs1"), SavedBench("Banco guardado"));
    // vinagre.krv comes before densidades.krv, against the order of the file names. propia.krv is
    // not named, so it must come last with an empty level. The third entry points outside the
    // library folder and must give no row.
    const std::string index = R"([{"file": "vinagre.krv", "level": "4º ESO", "duration": "50 min", "measures": "acidez"},
                                  {"file": "densidades.krv", "level": "3º ESO", "duration": "50 min", "measures": "densidad"},
                                  {"file": "../fuera.krv", "level": "x"}])";
    put(QStringLiteral("biblioteca.json"), std::vector<uint8_t>(index.begin(), index.end()));

    CElegirPracticaDlg dlg;
    dlg.SetExtension(QStringLiteral(".krs1"));
    dlg.SetModoIncorporado(false);
    dlg.SetCarpetaInicial(folder);
    dlg.SetCarpetaBiblioteca(library);
    ShowActive(dlg);
    auto* list = dlg.Lista();
    // The logical number of the column. It stays 4 for reading the texts even though the column is
    // shown in second place, at visual index 1.
    constexpr int kLevel = 4;
    EXPECT_TRUE(list->isColumnHidden(kLevel)) << "no levels for saved benches";
    QPushButton* button = dlg.BotonBiblioteca();
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("&Biblioteca de prácticas"));
    QTest::mouseClick(button, Qt::LeftButton);

    // Both sides go through QDir so that a slash at the end makes no difference.
    EXPECT_EQ(QDir(dlg.CarpetaMostrada()).absolutePath(), QDir(library).absolutePath());
    EXPECT_EQ(Column(*list, 0), (QStringList{"Acidez de un vinagre comercial", "Densidad de líquidos y sólidos",
                                             "Una práctica propia"}));
    EXPECT_EQ(Column(*list, kLevel), (QStringList{"4º ESO", "3º ESO", ""}));
    EXPECT_FALSE(list->isColumnHidden(kLevel));
    EXPECT_EQ(list->headerItem()->text(kLevel), QStringLiteral("Nivel"));
    EXPECT_EQ(list->header()->visualIndex(kLevel), 1) << "the level beside the title";
    EXPECT_TRUE(list->isColumnHidden(2) && list->isColumnHidden(3)) << "no file name or date for the library";
    EXPECT_TRUE(list->hasFocus());
    Snapshot(dlg, QStringLiteral("elegir_biblioteca"));

    // Back to the benches' folder through the tree: no level column there.
    ASSERT_TRUE(dlg.Arbol()->SeleccionarRuta(folder));
    EXPECT_TRUE(list->isColumnHidden(kLevel));
    EXPECT_FALSE(list->isColumnHidden(2) || list->isColumnHidden(3)) << "benches are told apart by file and date";
    // The same three files the folder mode lists after FillFolder, with nothing left over from the
    // library.
    EXPECT_EQ(dlg.Entradas().size(), 3u);

    // The keyboard's way back, and a double click opens the practice.
    QTest::keyClick(&dlg, Qt::Key_B, Qt::AltModifier);
    // The button's mnemonic acts after a moment, so the row is awaited before it is clicked.
    QTRY_VERIFY_WITH_TIMEOUT(Row(*list, QStringLiteral("Densidad de líquidos y sólidos")) != nullptr, 2000);
    DoubleClick(*list, Row(*list, QStringLiteral("Densidad de líquidos y sólidos")));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.ClaveElegida(), QDir(library).absoluteFilePath(QStringLiteral("densidades.krv")));
}

TEST_F(ChooserTest, StartFolderThatIsGoneFallsBackToAnother)
{
    CElegirPracticaDlg dlg;
    dlg.SetExtension(QStringLiteral(".krs1"));
    dlg.SetModoIncorporado(false);
    // Only the last part of the path is missing. The test does not fix which folder takes its
    // place, only that the tree has a current item and the folder shown exists.
    dlg.SetCarpetaInicial(folder + QStringLiteral("/no-existe"));
    dlg.show();
    QApplication::processEvents();
    ASSERT_NE(dlg.Arbol()->currentItem(), nullptr);
    EXPECT_TRUE(QFileInfo(dlg.CarpetaMostrada()).isDir()) << dlg.CarpetaMostrada().toStdString();
}

TEST_F(ChooserTest, PicturesOfBothModes)
{
    FillFolder();
    // The font is set before each dialog is built, so the layout is worked out for that size.
    for (int points : {9, 16}) {
        QFont f = QApplication::font();
        f.setPointSize(points);
        QApplication::setFont(f);
        {
            CElegirPracticaDlg dlg;
            dlg.show();
            QApplication::processEvents();
            dlg.Lista()->setCurrentItem(dlg.Lista()->topLevelItem(3));
            // A button narrower than its minimum size hint would cut its text, which is most
            // likely at 16 points.
            for (auto* w : dlg.findChildren<QPushButton*>())
                EXPECT_GE(w->width(), w->minimumSizeHint().width());
            Snapshot(dlg, QStringLiteral("elegir_incorporada_%1pt").arg(points));
        }
        {
            CElegirPracticaDlg dlg;
            dlg.SetExtension(QStringLiteral(".krs1"));
            dlg.SetModoIncorporado(false);
            dlg.SetCarpetaInicial(folder);
            dlg.show();
            QApplication::processEvents();
            dlg.Lista()->setCurrentItem(dlg.Lista()->topLevelItem(0));
            for (auto* w : dlg.findChildren<QPushButton*>())
                EXPECT_GE(w->width(), w->minimumSizeHint().width());
            Snapshot(dlg, QStringLiteral("elegir_carpeta_%1pt").arg(points));
        }
    }
    QApplication::setFont(QFont());
}

} // namespace
} // namespace korvo::test
