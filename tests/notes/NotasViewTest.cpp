// The notes pane driven as the user drives it: the section buttons, typing into the
// results, what reaches the practice tables, printing to a PDF file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include "controls/CBotonImagen.h"
#include "controls/Paleta.h"
#include "equipment/TestApp.h"
#include "model/PracticeTables.h"
#include "notes/CNotasView.h"
#include "notes/NotesPrinter.h"
#include "notes/RtfText.h"
#include "platform/MessageBox.h"
#include "practice/PracticeFile.h"
#include "platform/PracticeResources.h"

namespace korvo::test {
namespace {

// Loads one embedded practice and parses it. A parse failure is recorded with its error text, and
// empty tables come back so that the calling test can go on and finish.
PracticeTables BuiltIn(int number)
{
    const auto bytes = LoadPracticeResource(number);
    EXPECT_TRUE(bytes.has_value());
    PracticeParseResult r = ReadTemplate(*bytes);
    EXPECT_TRUE(r.tables.has_value()) << r.error;
    return r.tables ? *r.tables : PracticeTables();
}

// Pages of a PDF file: its page objects.
int PdfPages(const QString& path)
{
    // Latin-1 maps each byte to one character, so the binary streams in the PDF cannot upset the
    // search. The pattern refuses an "s" or another word character after "/Page", which keeps the
    // "/Pages" tree node out of the count. A file that cannot be opened gives -1, distinct from a
    // file with 0 pages.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

class NotasViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object must exist before any widget is built, so this comes first.
        EnsureGuiApp();
        IniciarPaleta();
        tables = BuiltIn(901);
        view = std::make_unique<CNotasView>(tables);
        view->resize(300, 500);
        view->show();
        // Reload is what fills the pane from the tables. The tests count on the state it leaves,
        // with the theory section showing.
        view->Reload();
    }

    // Finds a button by its object name and gives null when no child has it, so renaming a button
    // in the pane breaks these lookups.
    CBotonBisel* Button(const char* name) const { return view->findChild<CBotonBisel*>(QLatin1String(name)); }
    QString Shown() const { return view->Box()->toPlainText(); }
    // Reduces RTF to its visible text, so that comparisons with the box ignore differences in
    // markup.
    static QString Plain(const std::string& rtf)
    {
        QTextDocument d;
        LoadRtf(d, rtf);
        return d.toPlainText();
    }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    void Type(const QString& text)
    {
        view->Box()->setFocus();
        // Typing always appends. Tests rely on this when they expect the earlier text followed by
        // the new characters.
        view->Box()->moveCursor(QTextCursor::End);
        for (QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(view->Box(), c.toLatin1());
            else  // keys the test library has no name for: the key event carries the text
                QTest::sendKeyEvent(QTest::Click, view->Box(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Prints through a chooser that sends the job to `pdf` (no dialog).
    void PrintTo(const QString& pdf)
    {
        // The path is captured by value because the chooser runs later, from the button click.
        // Returning true lets the job go ahead; false would cancel it.
        view->SetPrinterChooser([pdf](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        Click("printButton");
    }

    // The pane works on this very object: tests change it and call Reload, and committed results
    // appear in it. It is declared before the view so that it is destroyed after it.
    PracticeTables tables;
    std::unique_ptr<CNotasView> view;
};

TEST_F(NotasViewTest, ButtonsShowTheSections)
{
    struct Case {
        const char* button;
        int picture;
        const char* tip;
        CNotasView::Section section;
        const std::string PracticeTables::*text;
        bool editable;
    };
    // The pane starts on the theory, so listing that section last makes each click a real change
    // of section.
    const Case cases[] = {
        {"procedureButton", 172, "Procedimiento", CNotasView::Section::Procedure, &PracticeTables::notesProcedure, false},
        {"resultsButton", 171, "Resultados y conclusiones", CNotasView::Section::Results, &PracticeTables::notesResults, true},
        {"theoryButton", 170, "Marco teórico", CNotasView::Section::Theory, &PracticeTables::notesTheory, false},
    };
    EXPECT_EQ(view->CurrentSection(), CNotasView::Section::Theory);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CBotonBisel* b = Button(c.button);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->HasPicture());
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.tip));
        EXPECT_EQ(b->size(), QSize(24, 23));
        Click(c.button);
        EXPECT_EQ(view->CurrentSection(), c.section);
        // The expected text is read through the member pointer at this moment, before the typing
        // below can alter the results.
        EXPECT_EQ(Shown(), Plain(tables.*c.text));
        EXPECT_FALSE(Shown().isEmpty());

        // Typing changes only the results.
        const QString before = Shown();
        Type(QStringLiteral("xyz"));
        // One comparison covers both kinds of section: the text must change where editing is
        // allowed and stay identical where it is not.
        EXPECT_EQ(Shown() != before, c.editable);
        EXPECT_EQ(view->Box()->isReadOnly(), !c.editable);
    }
    EXPECT_TRUE(Button("printButton")->HasPicture());
    EXPECT_EQ(Button("printButton")->toolTip(), QStringLiteral("Imprimir"));
}

TEST_F(NotasViewTest, StartsEmptyUntilAPracticeIsLoaded)
{
    PracticeTables empty;
    CNotasView fresh(empty);
    EXPECT_EQ(fresh.CurrentSection(), CNotasView::Section::None);
    EXPECT_TRUE(fresh.Box()->toPlainText().isEmpty());
}

TEST_F(NotasViewTest, TypedResultsAreKeptAndStored)
{
    const std::string original = tables.notesResults;
    Click("resultsButton");
    Type(QStringLiteral("Masa final: 12,5 g; ñandú €"));
    const QString typed = Shown();

    // Away and back: the typing is still there, and it is the practice's text now.
    Click("procedureButton");
    // Leaving the results section is enough to store the typing in the tables; CommitResults has
    // not been called yet.
    EXPECT_NE(tables.notesResults, original);
    EXPECT_EQ(Plain(tables.notesResults), typed);
    Click("resultsButton");
    EXPECT_EQ(Shown(), typed);

    // Saved with the practice and opened again in a new pane.
    Type(QStringLiteral(" y más"));
    // The results are still on show here, so no change of section has stored the last words. They
    // must be committed before the tables are written out.
    view->CommitResults();
    const std::vector<uint8_t> file = WriteTemplate(tables);
    PracticeParseResult reopened = ParseTemplateRaw(file);
    ASSERT_TRUE(reopened.tables.has_value());
    // The second pane is built on the reopened tables, which are declared earlier and therefore
    // outlive it.
    CNotasView other(*reopened.tables);
    other.Reload();
    other.ShowResults();
    EXPECT_EQ(other.Box()->toPlainText(), typed + QStringLiteral(" y más"));
}

TEST_F(NotasViewTest, UntouchedResultsKeepThePracticeText)
{
    const std::string original = tables.notesResults;
    Click("resultsButton");
    Click("theoryButton");
    view->CommitResults();
    // Compares the raw RTF, not its plain text: merely looking at the results must not rewrite the
    // markup of the practice.
    EXPECT_EQ(tables.notesResults, original);
}

TEST_F(NotasViewTest, ReloadDropsTypingOfThePracticeReplaced)
{
    QSignalSpy edited(view.get(), &CNotasView::ResultsEdited);
    Click("resultsButton");
    Type(QStringLiteral("abc"));
    // Three keystrokes give a single signal, so it marks the change from untouched to edited and
    // does not count keys.
    EXPECT_EQ(edited.count(), 1);
    // The tables are replaced while "abc" is still uncommitted. Reload has to discard that typing;
    // storing it would put the old practice's results into the new one.
    tables = BuiltIn(902);
    view->Reload();
    EXPECT_EQ(view->CurrentSection(), CNotasView::Section::Theory);
    EXPECT_EQ(Shown(), Plain(tables.notesTheory));
    Click("resultsButton");
    EXPECT_EQ(Shown(), Plain(tables.notesResults));
    EXPECT_FALSE(Shown().contains(QStringLiteral("abc")));
}

TEST_F(NotasViewTest, BoxFollowsThePaneSize)
{
    for (QSize size : {QSize(300, 500), QSize(180, 260), QSize(640, 900)}) {
        view->resize(size);
        // The box keeps 10 pixels free at the left and right, 40 above and 20 below: a pane of 300
        // x 500 gives a box of 280 x 440.
        EXPECT_EQ(view->Box()->geometry(), QRect(10, 40, size.width() - 20, size.height() - 60));
    }
    // Buttons side by side above the box.
    EXPECT_EQ(Button("theoryButton")->geometry().right() + 1, Button("procedureButton")->x());
    EXPECT_LT(Button("printButton")->geometry().bottom(), view->Box()->y());
}

TEST_F(NotasViewTest, KeyboardReachesEveryButtonAndTheBox)
{
    view->activateWindow();
    // Without an active window there is no focus widget, and the loop below would send its keys to
    // null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    Button("theoryButton")->setFocus();
    QWidget* expected[] = {Button("procedureButton"), Button("resultsButton"), Button("printButton"), view->Box()};
    for (QWidget* w : expected) {
        // Each Tab goes to whichever widget has the focus now, so the loop walks the chain one
        // step at a time and the order of the array matters.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w);
    }
    Button("resultsButton")->setFocus();
    QTest::keyClick(Button("resultsButton"), Qt::Key_Space);
    EXPECT_EQ(view->CurrentSection(), CNotasView::Section::Results);

    // In the results Tab types a tab; Ctrl+Tab leaves the box.
    view->Box()->setFocus();
    // This depends on the Space key above having opened the results, the section where the box
    // accepts typing.
    QTest::keyClick(view->Box(), Qt::Key_Tab);
    EXPECT_TRUE(Shown().contains(QLatin1Char('\t')));
    EXPECT_EQ(QApplication::focusWidget(), view->Box());
    QTest::keyClick(view->Box(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(QApplication::focusWidget(), view->Box());
}

TEST_F(NotasViewTest, PrintsEveryPageToPdf)
{
    QTemporaryDir dir;
    MessageBoxRecorder messages;
    // Three pages: two page breaks.
    tables.notesTheory = R"({\rtf1 primera\page segunda\page tercera\par})";
    // The tables were changed directly, so the pane must read them again before printing.
    view->Reload();
    const QString pdf = dir.filePath(QStringLiteral("teoria.pdf"));
    PrintTo(pdf);
    EXPECT_EQ(PdfPages(pdf), 3);

    // A long text typed into the results runs over several pages, all printed.
    Click("resultsButton");
    view->Box()->clear();
    QString lines;
    for (int i = 0; i < 150; ++i)
        lines += QStringLiteral("Lectura %1: 25 ºC\n").arg(i);
    view->Box()->insertPlainText(lines);
    const QString results = dir.filePath(QStringLiteral("resultados.pdf"));
    PrintTo(results);
    // Only a lower bound, because the number of lines on a page depends on the fonts available.
    // The explicit page breaks above allow an exact count.
    EXPECT_GE(PdfPages(results), 3);
    EXPECT_TRUE(messages.Messages().empty());
    // Printing leaves the pane as it was.
    EXPECT_EQ(view->CurrentSection(), CNotasView::Section::Results);
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Lectura 0")));
}

TEST_F(NotasViewTest, CancelledPrintPrintsNothing)
{
    MessageBoxRecorder messages;
    bool asked = false;
    view->SetPrinterChooser([&](QPrinter&, QWidget*) {
        asked = true;
        return false;
    });
    Click("printButton");
    EXPECT_TRUE(asked);
    // Cancelling is not an error, so no message may appear.
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(NotasViewTest, PrinterFailureShowsTheGeneralError)
{
    MessageBoxRecorder messages;
    PrintTo(QStringLiteral("/nonexistent-folder/x/notas.pdf"));
    // Stops the test here if no message came, since the checks below index the first one.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("There was a general printing error, please check printer is working properly, connected, on line etc."));
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
}

TEST(NotesPrinter, MarginsOfAnInchOnWholeInches)
{
    // 8.27 x 11.69 inches at 600 dpi: 8 x 11 whole inches.
    const PrintLayout a4 = ComputePrintLayout(4962, 600, 7014, 600);
    EXPECT_EQ(a4.pageWidth, 8 * 1440);
    EXPECT_EQ(a4.pageHeight, 11 * 1440);
    EXPECT_EQ(a4.text, QRect(1440, 1440, 6 * 1440, 9 * 1440));
    // 850 / 100 = 8.5 also drops to 8, so letter paper gets the same text area as A4.
    const PrintLayout letter = ComputePrintLayout(850, 100, 1100, 100);
    EXPECT_EQ(letter.text, QRect(1440, 1440, 6 * 1440, 9 * 1440));
    // A resolution of 0 must give an empty layout instead of a division by zero.
    EXPECT_EQ(ComputePrintLayout(850, 0, 1100, 0).pageWidth, 0);
}

TEST(NotesPrinter, MessagesOfTheOutcomes)
{
    // An empty message means that there is nothing to show the user, which holds for success and
    // for cancelling alike.
    EXPECT_TRUE(PrintErrorMessage(PrintOutcome::Printed).isEmpty());
    EXPECT_TRUE(PrintErrorMessage(PrintOutcome::Cancelled).isEmpty());
    EXPECT_EQ(PrintErrorMessage(PrintOutcome::OutOfMemory),
              QStringLiteral("Your computer is out of memory, shut down some applications and/or some windows and try again."));
    EXPECT_EQ(PrintErrorMessage(PrintOutcome::OutOfDisk),
              QStringLiteral("The print spooler is out of disk space, free up some disk space and try again."));
}

TEST_F(NotasViewTest, Screenshot)
{
    view->resize(238, 520);
    view->ShowTheory();
    // Lets pending layout and paint events run, so that the picture shows the new size and
    // section.
    QApplication::processEvents();
    const QImage shot = view->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // The pictures are written to the current directory for viewing by eye; they are not compared
    // with a reference.
    shot.save(QDir::current().filePath(QStringLiteral("notes-theory.png")));
    view->ShowResults();
    view->grab().toImage().save(QDir::current().filePath(QStringLiteral("notes-results.png")));
}

} // namespace
} // namespace korvo::test
