// The editor window: the notes pages with every formatting of their toolbar written and
// read back through our RTF writer and reader, undo and redo over the whole practice,
// and the keyboard.
#include <gmock/gmock.h>

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>

#include <cmath>
#include <ctime>

#include "EditorFixture.h"

#include <QDateTimeEdit>

#include <tuple>
#include "editor/EditorDelegate.h"
#include "editor/NotesPage.h"
#include "notes/RtfText.h"

using namespace korvo;
using namespace korvo::test;

namespace {

// Each fragment's text and what its format says, and each block's alignment, margins and
// tabs: what a reader must bring back.
QString Describe(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        QString tabs;
        for (const QTextOption::Tab& t : bf.tabPositions())
            tabs += QString::number(t.position) + QLatin1Char(' ');
        out << QStringLiteral("block align=%1 left=%2 indent=%3 tabs=%4")
                   .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(bf.leftMargin())
                   .arg(bf.textIndent())
                   .arg(tabs);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            out << QStringLiteral("  «%1» b=%2 i=%3 u=%4 v=%5 size=%6 colour=%7")
                       .arg(it.fragment().text())
                       .arg(f.fontWeight() >= QFont::DemiBold)
                       .arg(f.fontItalic())
                       .arg(f.fontUnderline())
                       .arg(int(f.verticalAlignment()))
                       .arg(f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF())
                       .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : QString());
        }
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace

TEST_F(EditorTest, ANotesPageKeepsEveryFormattingOfItsToolbarThroughRtf)
{
    editor->Pages()->setCurrentIndex(5);
    CNotesPage* page = editor->NotesPage(1);
    QTextEdit* edit = page->Editor();
    page->chooseColour = [](const QColor&) { return QColor(0x99, 0x00, 0x33); };
    edit->setFocus();
    // One paragraph per formatting, each switched on from the toolbar before typing.
    const auto paragraph = [&](const QString& action, const QString& text) {
        if (!action.isEmpty())
            page->Action(action)->trigger();
        Type(edit, text);
        if (!action.isEmpty() && page->Action(action)->isCheckable() && action != QStringLiteral("centre") &&
            action != QStringLiteral("right") && action != QStringLiteral("justify"))
            page->Action(action)->trigger();  // and off again
        QTest::keyClick(edit, Qt::Key_Return);
    };
    paragraph(QStringLiteral("bold"), QStringLiteral("Negrita"));
    paragraph(QStringLiteral("italic"), QStringLiteral("Cursiva"));
    paragraph(QStringLiteral("underline"), QStringLiteral("Subrayado"));
    Type(edit, QStringLiteral("H"));
    page->Action(QStringLiteral("sub"))->trigger();
    Type(edit, QStringLiteral("2"));
    page->Action(QStringLiteral("sub"))->trigger();
    Type(edit, QStringLiteral("O y Na"));
    page->Action(QStringLiteral("super"))->trigger();
    Type(edit, QStringLiteral("+"));
    page->Action(QStringLiteral("super"))->trigger();
    QTest::keyClick(edit, Qt::Key_Return);
    page->Action(QStringLiteral("colour"))->trigger();
    Type(edit, QStringLiteral("Color"));
    QTest::keyClick(edit, Qt::Key_Return);
    page->SizeBox()->setCurrentIndex(page->SizeBox()->findData(18));
    emit page->SizeBox()->activated(page->SizeBox()->currentIndex());
    Type(edit, QStringLiteral("Grande"));
    QTest::keyClick(edit, Qt::Key_Return);
    page->SizeBox()->setCurrentIndex(page->SizeBox()->findData(10));
    emit page->SizeBox()->activated(page->SizeBox()->currentIndex());
    // A list: Return goes on to the next bullet, Return on an empty bullet ends the list.
    page->Action(QStringLiteral("bullets"))->trigger();
    Type(edit, QStringLiteral("Primera viñeta"));
    QTest::keyClick(edit, Qt::Key_Return);
    Type(edit, QStringLiteral("Segunda viñeta"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Return);
    paragraph(QStringLiteral("centre"), QStringLiteral("Centrado"));
    paragraph(QStringLiteral("right"), QStringLiteral("A la derecha"));
    paragraph(QStringLiteral("justify"), QStringLiteral("Justificado"));
    page->Action(QStringLiteral("left"))->trigger();
    Type(edit, QStringLiteral("Fin"));

    // The draft holds what our writer wrote; our reader makes the same document of it.
    const std::string stored = Tables().notesProcedure;
    QTextDocument back;
    LoadRtf(back, stored);
    EXPECT_EQ(Describe(back).toStdString(),
              Describe(*edit->document()).toStdString());
    EXPECT_EQ(WriteRtf(back), stored);
    const QString all = Describe(back);
    for (const char* expected : {"«Negrita» b=1", "«Cursiva» b=0 i=1", "«Subrayado» b=0 i=0 u=1", "«2» b=0 i=0 u=0 v=2",
                                 "«+» b=0 i=0 u=0 v=1", "colour=#990033", "«Grande» b=0 i=0 u=0 v=0 size=18",
                                 "align=4", "align=2", "align=8"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("\u2022\t")), 2) << all.toStdString();
    // Saved and read again, the page is the same.
    Draft().Change(QStringLiteral("título"), [](PracticeTables& t) { t.title = "Notas"; });
    const auto saved = SaveAs("notas.krv");
    ASSERT_TRUE(saved.has_value());
    ASSERT_TRUE(editor->OpenFile(QString::fromStdString((root / "notas.krv").string())));
    EXPECT_EQ(Describe(*editor->NotesPage(1)->Editor()->document()).toStdString(),
              Describe(back).toStdString());
}

TEST_F(EditorTest, UndoAndRedoGoOverTheWholePracticeFromTheKeyboard)
{
    ASSERT_TRUE(editor->OpenBuiltin(903));
    QTableView* table = editor->Table(PracticeSection::Substances);
    editor->Pages()->setCurrentIndex(1);
    CDraftTableModel& substances = Model(PracticeSection::Substances);
    // A number typed in a cell: F2, the text, Return.
    table->setFocus();
    table->setCurrentIndex(Cell(substances, 2, "density"));
    QTest::keyClick(table, Qt::Key_F2);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("2.13"));
    field->selectAll();
    Type(field, QStringLiteral("2,5"));
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();  // the view commits the field once the key is handled
    EXPECT_EQ(Tables().components[2].density, 2.5);
    EXPECT_TRUE(editor->isWindowModified());
    // The title typed on the first page is one step, however many letters.
    editor->Pages()->setCurrentIndex(0);
    editor->TitleEdit()->setFocus();
    editor->TitleEdit()->end(false);
    Type(editor->TitleEdit(), QStringLiteral(" (2)"));
    EXPECT_EQ(Tables().title, "Titulación ácido base (2)");
    // A notes page typed in is one more.
    editor->Pages()->setCurrentIndex(5);
    QTextEdit* notes = editor->NotesPage(0)->Editor();
    notes->setFocus();
    Type(notes, QStringLiteral("Hola"));
    const std::string typed = Tables().notesTheory;

    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(Tables().notesTheory, typed);
    EXPECT_FALSE(notes->toPlainText().contains(QStringLiteral("Hola")));
    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Tables().title, "Titulación ácido base");
    EXPECT_EQ(editor->TitleEdit()->text(), QStringLiteral("Titulación ácido base"));
    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Tables().components[2].density, 2.13);
    EXPECT_FALSE(editor->isWindowModified());
    QTest::keyClick(editor.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Tables().components[2].density, 2.5);
    EXPECT_EQ(Tables().title, "Titulación ácido base (2)");
    EXPECT_EQ(Tables().notesTheory, typed);
    EXPECT_TRUE(notes->toPlainText().contains(QStringLiteral("Hola")));
}

TEST_F(EditorTest, RowsComeAndGoFromTheKeyboardAndTheFirstSubstancesStay)
{
    editor->Pages()->setCurrentIndex(1);
    QTableView* table = editor->Table(PracticeSection::Substances);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);  // oxygen stays
    EXPECT_EQ(Tables().components.size(), 2u);
    QTest::keyClick(table, Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_EQ(Tables().components.size(), 3u);
    EXPECT_EQ(table->currentIndex().row(), 2);
    EXPECT_EQ(Tables().components[2].id, 15);  // past the largest, oxygen's 14
    // A new row shows its problems at once: no formula, no molar mass...
    EXPECT_FALSE(Cell(Model(PracticeSection::Substances), 2, "formula").data(ProblemRole).toString().isEmpty());
    QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Tables().components.size(), 2u);
    EXPECT_TRUE(Draft().Problems().size() == 1u);  // the empty title alone
}

// A formula typed in its cell's editor: the digits go down by themselves, Ctrl+. raises the
// chosen characters, Return accepts, and the cell's editor opened again shows the same marks.
// A column the teacher sized by hand keeps its width while the practice changes (a value,
// a row added); the other columns go on fitting their contents.
TEST_F(EditorTest, AColumnSizedByHandKeepsItsWidthAsThePracticeChanges)
{
    CDraftTableModel& substances = Model(PracticeSection::Substances);
    QTableView* table = editor->Table(PracticeSection::Substances);
    const int name = substances.ColumnOf("name", -1);
    const int cation = substances.ColumnOf("cation", -1);
    ASSERT_GE(name, 0);
    ASSERT_GE(cation, 0);
    table->horizontalHeader()->resizeSection(cation, 37);
    const int nameBefore = table->columnWidth(name);
    const QString longName(30, QLatin1Char('n'));
    const int r = AddRow(substances);
    ASSERT_TRUE(Set(substances, r, "name", longName));
    QApplication::processEvents();
    EXPECT_EQ(table->columnWidth(cation), 37);
    EXPECT_GT(table->columnWidth(name), nameBefore);
    EXPECT_GT(table->columnWidth(name), QFontMetrics(table->font()).horizontalAdvance(longName));
}

TEST_F(EditorTest, AFormulaTypedInItsCellKeepsItsMarks)
{
    editor->Pages()->setCurrentIndex(1);
    CDraftTableModel& substances = Model(PracticeSection::Substances);
    QTableView* table = editor->Table(PracticeSection::Substances);
    const int row = AddRow(substances);
    const QModelIndex cell = Cell(substances, row, "formula");
    const auto open = [&] {
        table->setFocus();
        table->setCurrentIndex(cell);
        QTest::keyClick(table, Qt::Key_F2);
        return qobject_cast<CFormulaEdit*>(table->indexWidget(cell));
    };
    CFormulaEdit* edit = open();
    ASSERT_NE(edit, nullptr);
    Type(edit, QStringLiteral("SO42-"));
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    QTest::keyClick(edit, Qt::Key_Period, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(table->indexWidget(cell), nullptr);  // Return accepts and closes the field
    const std::vector<FormulaMark> marks{FormulaMark::Normal, FormulaMark::Normal, FormulaMark::Sub,
                                         FormulaMark::Super, FormulaMark::Super};
    const CComponentes& s = Tables().components[size_t(row)];
    EXPECT_EQ(s.formula, "SO42-");
    EXPECT_EQ(FormulaMarksOf(s), marks);
    edit = open();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), QStringLiteral("SO42-"));
    EXPECT_EQ(edit->Marks(), marks);
    // Leaving the field keeps what was typed.
    edit->selectAll();
    Type(edit, QStringLiteral("KCl"));
    editor->TitleEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(table->indexWidget(cell), nullptr);
    EXPECT_EQ(Tables().components[size_t(row)].formula, "KCl");
}

// The creation date shown, and set, is the wall-clock time the file holds, whatever the
// time zone (one whose offsets changed since 1899 included).
TEST_F(EditorTest, TheCreationDateIsTheTimeTheFileHolds)
{
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Madrid");
    ::tzset();
    ASSERT_TRUE(editor->OpenBuiltin(901));
    QDateTimeEdit* created = editor->CreatedEdit();
    EXPECT_EQ(created->text(), QStringLiteral("24/04/2003 16:30:00"));
    Draft().Change(QStringLiteral("Fecha"), [](PracticeTables& t) { t.createdOn.days = 0.999999; });
    EXPECT_EQ(created->text(), QStringLiteral("31/12/1899 00:00:00"));
    Draft().Change(QStringLiteral("Fecha"), [](PracticeTables& t) { t.createdOn.days = std::nan(""); });
    EXPECT_EQ(created->text(), QStringLiteral("sin fecha"));

    // The teacher sets another date: the file holds that wall-clock time, one step of the
    // history; undone, the date before comes back.
    created->setDateTime(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30), Qt::UTC));
    ASSERT_TRUE(OleDateCalendar(Tables().createdOn.days).has_value());
    const CalendarTime held = *OleDateCalendar(Tables().createdOn.days);
    EXPECT_EQ(std::tuple(held.year, held.month, held.day, held.hour, held.minute, held.second),
              std::tuple(2024, 3u, 1u, 9, 15, 30));
    EXPECT_NEAR(Tables().createdOn.days, 45352.0 + (9 * 3600 + 15 * 60 + 30) / 86400.0, 1e-9);  // 2024-03-01
    Draft().History().undo();
    EXPECT_TRUE(std::isnan(Tables().createdOn.days));
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    ::tzset();
}

// Tab goes through the reagents page as it reads: the bottles' buttons and table, then the
// recipe's buttons and table, then the problem list.
TEST_F(EditorTest, TabGoesThroughTheReagentsPageInTheOrderItShows)
{
    ASSERT_TRUE(editor->OpenBuiltin(903));
    editor->Pages()->setCurrentIndex(int(PracticeSection::Reagents));
    QApplication::processEvents();
    editor->Pages()->tabBar()->setFocus();
    QStringList order;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        if (auto* button = qobject_cast<QPushButton*>(w))
            order << button->text();
        else if (w == editor->Table(PracticeSection::Reagents))
            order << QStringLiteral("frascos");
        else if (w == editor->LinesTable())
            order << QStringLiteral("receta");
        else if (w == editor->ProblemList())
            order << QStringLiteral("problemas");
        else
            order << QString::fromLatin1(w ? w->metaObject()->className() : "nada");
    }
    EXPECT_EQ(order.join(QStringLiteral(", ")),
              QStringLiteral("A&gregar reactivo, &Quitar reactivo, frascos, Agregar &fila, Qui&tar fila, receta, "
                             "problemas"));
}

TEST_F(EditorTest, ADamagedFileIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(editor->OpenBuiltin(901));
    const std::vector<uint8_t> before = Draft().Bytes();
    std::vector<uint8_t> bytes = before;
    bytes.resize(bytes.size() / 2);
    const std::filesystem::path path = root / "cortado.krv";
    ASSERT_FALSE(WriteFileReplacing(path, bytes).has_value());
    EXPECT_FALSE(editor->OpenFile(QString::fromStdString(path.string())));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(Draft().Bytes() == before);
    EXPECT_FALSE(editor->OpenFile(QString::fromStdString((root / "no-existe.krv").string())));
    EXPECT_TRUE(messages.Texts().back().contains(QStringLiteral("No existe")));
}

// An indicator's strip: its range fills the middle three fifths, under the marks the window
// draws there; the fifth before it shows the low colour and the fifth after it the high one.
TEST(IndicatorStrip, TheRangeFillsTheMiddleThreeFifths)
{
    EnsureGuiApp();
    QImage image(100, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        PaintIndicatorStrip(p, image.rect(), 4.4, MakeColour(255, 0, 0), 6.2, MakeColour(255, 255, 0));
    }
    const auto green = [&](int x) { return QColor(image.pixel(x, 5)).green(); };
    for (int x : {5, 19})
        EXPECT_EQ(green(x), 0) << x;  // below pH 4.4: red
    for (int x : {81, 95})
        EXPECT_EQ(green(x), 255) << x;  // above pH 6.2: yellow
    EXPECT_GT(green(21), 0);
    EXPECT_LT(green(79), 255);
    EXPECT_NEAR(green(50), 128, 8);  // half-way through the change
}
