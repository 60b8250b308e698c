// What a session records, through the main window: the plot windows of the instruments
// and the distillation curve, the lab notebook pane with "Anotar lecturas", the notebook in
// the autosave, and the report of a titration of practice 903 read back with pdftotext.

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <QSlider>
#include <QStandardPaths>
#include <QValueAxis>

#include "bench/BenchDocument.h"
#include "bench/LabNotebook.h"
#include "bench/Readings.h"
#include "dialogs/CDlgLecturas.h"
#include "dialogs/CDlgTitulacion.h"
#include "dialogs/CLlaveBureta.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/Menu.h"
#include "equipment/Vessels.h"
#include "notes/CNotasView.h"
#include "shell/Commands.h"
#include "shell/MainFrameFixture.h"
#include "shell/NotebookDock.h"
#include "shell/Plots.h"
#include "shell/Recovery.h"
#include "shell/Titration.h"

#ifndef KORVO_TEST_OUTPUT_DIR
// Fallback for a build that does not define the folder. It must be a string literal, because it is
// joined to "/" and to file names by literal concatenation.
#define KORVO_TEST_OUTPUT_DIR "."
#endif

namespace korvo::test {
namespace {

// The result of save() is not looked at: a picture that cannot be written does not fail a test.
void Shot(QWidget* w, const QString& name) { w->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/") + name); }

// Adds the plot controller to the main window's fixture and answers its file question from two
// members, so that no file dialog opens. A test sets `dataPath` and `separator`, then saves
// through the window's button or SaveData().
class RecordWindowsTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first: InstallPlots() needs `frame` to exist.
        MainFrameTest::SetUp();
        plots = InstallPlots(*frame);
        // The function captures `this`, not the values, so a test can change the path or the
        // separator between two saves and the next save sees the change.
        plots->chooseDataPath = [this](QWidget*) -> std::optional<CDlgGrafica::SaveChoice> {
            // An empty path answers as a user who chooses no file.
            if (!dataPath)
                return std::nullopt;
            return CDlgGrafica::SaveChoice{*dataPath, separator};
        };
    }
    // `instrument` dragged so that its probe touches `vessel` a little above its bottom: it
    // comes to the front, as after a drag.
    void Dip(CEquipo& instrument, const CEquipo& vessel)
    {
        // The probe point is in bench coordinates, with y growing downwards. For a vessel from x
        // 350 to 450 with its bottom at 500 and a probe at (700, 340), the move is (400 - 700, 488
        // - 340) = (-300, 148): the probe ends in the middle, 12 pixels above the bottom.
        const CPoint probe = instrument.ProbePoint();
        app->document.MoveBy(instrument, (vessel.bounds.left + vessel.bounds.right) / 2 - probe.x,
                             vessel.bounds.bottom - 12 - probe.y);
        app->document.PlaceAfterDrag(instrument);
    }

    // A plain pointer to what InstallPlots() returned; the fixture does not delete it.
    CPlotController* plots = nullptr;
    std::optional<QString> dataPath;
    DataSeparator separator = DataSeparator::Tab;
};

// ---------------------------------------------------------------- instrument plots

TEST_F(RecordWindowsTest, AThermometersPlotFollowsTheClockLive)
{
    // The beaker is moved until its bottom meets the plate's top. The check near the end that the
    // last temperature exceeds the first depends on this contact and on the heating level.
    auto* beaker = Put(code::kVaso250, 400, 500);
    AddWater(beaker, 100);
    auto* plate = Put<CParrilla>(code::kParrilla, 400, 600);
    beaker->MoveBy(0, plate->bounds.top - beaker->bounds.bottom);
    ASSERT_TRUE(view->RunCommand(kCmdLevel5, *plate));
    auto* thermometer = Put<CTermometro>(code::kTermometro, 700, 300);
    Dip(*thermometer, *beaker);
    // One step of the clock at the default speed, so the thermometer has met the water before its
    // window opens.
    Ticks(3);

    // The context menu offers it; the window opens over the thermometer's series.
    const QPoint top = W((thermometer->bounds.left + thermometer->bounds.right) / 2, thermometer->bounds.top + 20);
    // RightClick() picks the entry named and returns all the entries the menu showed, which the
    // next line checks.
    const QStringList shown = RightClick(top, QStringLiteral("Gráfica"));
    EXPECT_TRUE(shown.contains(QStringLiteral("Gráfica"))) << shown.join('|').toStdString();
    CDlgLecturas* window = plots->WindowOf(thermometer);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The window must not be modal: the clock and the bench go on behind it, and the rest of the
    // test relies on that.
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gráfica: Termometro"));
    EXPECT_EQ(window->XAxis()->titleText(), QStringLiteral("Tiempo (s)"));
    EXPECT_EQ(window->YAxis()->titleText(), QStringLiteral("Temperatura (ºC)"));
    // Opening the window takes a first point at time 0, before another step has run. The counts
    // below include it.
    EXPECT_EQ(window->PlottedCount(), 1);

    // One point per step: three timer messages make a step at the default speed, which
    // lasts 0.3 s; at the fastest speed a step is one message of 0.1 s.
    Ticks(30);
    // The first point and 30 / 3 = 10 steps make 11.
    EXPECT_EQ(window->PlottedCount(), 11);
    frame->SpeedSlider()->setValue(5);
    Ticks(5);
    const CReadingSeries& series = window->Series();
    // Five messages at the fastest speed are five steps: 11 + 5 = 16 points.
    ASSERT_EQ(series.Points().size(), 16u);
    // Point 10 ends ten steps of 0.3 s, at 3.0 s; point 15 comes five steps of 0.1 s later, at 3.5
    // s. The change of speed alters the spacing of the points but does not restart the time.
    EXPECT_NEAR(series.Points()[10].x, 3.0, 1e-9);
    EXPECT_NEAR(series.Points()[15].x, 3.5, 1e-9);
    EXPECT_EQ(window->PlottedCount(), 16);
    EXPECT_GT(series.Points().back().y, series.Points().front().y);  // the hot plate heats
    // The axes are checked only for enclosing the data, so their rounding to neat limits may
    // change freely.
    EXPECT_LE(window->XAxis()->min(), 0);
    EXPECT_GE(window->XAxis()->max(), 3.5);
    EXPECT_LE(window->YAxis()->min(), series.Points().front().y);
    EXPECT_GE(window->YAxis()->max(), series.Points().back().y);

    // Asking again brings the same window forward.
    RightClick(top, QStringLiteral("Gráfica"));
    // Still one window after the second request for the same instrument.
    EXPECT_EQ(plots->Windows().size(), 1u);
    Shot(window, QStringLiteral("plot-thermometer.png"));
}

TEST_F(RecordWindowsTest, TheCursorReadOutByMouseAndByKeys)
{
    auto* beaker = Put(code::kVaso250, 400, 500);
    AddWater(beaker, 100);
    auto* meter = Put<CPhmetro>(code::kPhmetro, 700, 300);
    Dip(*meter, *beaker);
    Ticks(3);
    CDlgLecturas* window = plots->Open(*meter);
    ASSERT_NE(window, nullptr);
    Ticks(30);
    // The point taken on opening and ten steps of 0.3 s: indexes 0 to 10, times 0.00 to 3.00.
    ASSERT_EQ(window->Series().Points().size(), 11u);

    QTest::keyClick(window->ChartView(), Qt::Key_Home);
    EXPECT_EQ(window->CursorIndex(), 0);
    EXPECT_EQ(window->ReadOut()->text(), QStringLiteral("Tiempo (s): 0.00    pH: 7.09"));
    QTest::keyClick(window->ChartView(), Qt::Key_Right);
    QTest::keyClick(window->ChartView(), Qt::Key_Right);
    // Two presses from index 0 lead to index 2, at 2 × 0.3 = 0.60 s.
    EXPECT_EQ(window->ReadOut()->text(), QStringLiteral("Tiempo (s): 0.60    pH: 7.09"));
    QTest::keyClick(window->ChartView(), Qt::Key_End);
    EXPECT_EQ(window->CursorIndex(), 10);

    // A click on the plot reads the point under it: the middle of the time axis.
    QApplication::processEvents();
    // Pending layout and paint events were handled just above, because the mapping below depends
    // on the chart's final geometry.
    QChart* chart = window->Chart();
    // The time 1.5 s belongs to point 5 (5 × 0.3). The 7.0 only has to be near the curve's 7.09.
    // The position goes from axis values to the chart, to the scene and then to the view.
    const QPointF middle = chart->mapToPosition(QPointF(1.5, 7.0), chart->series().front());
    const QPoint at = window->ChartView()->mapFromScene(chart->mapToScene(middle));
    // The click goes to the viewport: mapFromScene() gives viewport coordinates, and a graphics
    // view takes its mouse events there.
    QTest::mouseClick(window->ChartView()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window->CursorIndex(), 5) << window->ReadOut()->text().toStdString();
    EXPECT_EQ(window->ReadOut()->text(), QStringLiteral("Tiempo (s): 1.50    pH: 7.09"));
}

TEST_F(RecordWindowsTest, SavedDataBytesCopyAndClosing)
{
    auto* beaker = Put(code::kVaso250, 400, 500);
    AddWater(beaker, 100);
    auto* balance = Put<CBalanza>(code::kBalanza, 400, 700);
    // Centres the beaker on the balance's probe point and puts its bottom one pixel below that
    // point, so the probe lies within the beaker's height.
    beaker->MoveBy(balance->ProbePoint().x - (beaker->bounds.left + beaker->bounds.right) / 2,
                   balance->ProbePoint().y + 1 - beaker->bounds.bottom);
    Ticks(3);
    const double mass = balance->reading;
    // 100 ml of water at room temperature weighs slightly less than 100 g, so a larger reading
    // shows that the glass is weighed too.
    ASSERT_GT(mass, 100);
    CDlgLecturas* window = plots->Open(*balance);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->YAxis()->titleText(), QStringLiteral("Masa (g)"));
    Ticks(6);
    // Points at 0.00, 0.30 and 0.60 s: one on opening and two steps from six messages. Nothing on
    // the balance changes, so all three rows below carry the same mass.
    ASSERT_EQ(window->Series().Points().size(), 3u);

    const std::filesystem::path file = root / "masa.txt";
    dataPath = QString::fromStdString(file.string());
    QTest::mouseClick(window->findChild<QPushButton*>("save"), Qt::LeftButton);
    // A spreadsheet of the user's locale reads it: the column names first, the decimals as
    // the locale writes them, a CSV file's columns by ";" where the decimals take ",".
    char row[64];
    std::snprintf(row, sizeof row, "%.4f", mass);
    const std::string point = row;
    std::string comma = point;
    std::replace(comma.begin(), comma.end(), '.', ',');
    // The file is compared with the formatter's own output for this system's decimal sign, so the
    // check holds in any locale. The table below then checks the formatter itself with both signs.
    EXPECT_EQ(ReadBytes(file), ReadingsDataText(window->Series(), DataSeparator::Tab, SystemDecimalSeparator()));
    struct Case {
        DataSeparator separator;
        char decimal;
        std::string expected;
    };
    // Only the comma choice changes its column separator with the decimal sign; a tab stays a tab.
    // Times have two decimals, masses four, and lines end in CR LF, the last one included.
    const Case cases[] = {
        {DataSeparator::Tab, '.', "Tiempo (s)\tMasa (g)\r\n0.00\t" + point + "\r\n0.30\t" + point + "\r\n0.60\t" + point + "\r\n"},
        {DataSeparator::Tab, ',', "Tiempo (s)\tMasa (g)\r\n0,00\t" + comma + "\r\n0,30\t" + comma + "\r\n0,60\t" + comma + "\r\n"},
        {DataSeparator::Comma, '.', "Tiempo (s),Masa (g)\r\n0.00," + point + "\r\n0.30," + point + "\r\n0.60," + point + "\r\n"},
        {DataSeparator::Comma, ',', "Tiempo (s);Masa (g)\r\n0,00;" + comma + "\r\n0,30;" + comma + "\r\n0,60;" + comma + "\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadingsDataText(window->Series(), c.separator, c.decimal), c.expected)
            << int(c.separator) << " " << c.decimal;
    separator = DataSeparator::Comma;
    // Writes to the same path as before, so equality also shows that the earlier contents are
    // replaced and not appended to.
    window->SaveData();
    EXPECT_EQ(ReadBytes(file), ReadingsDataText(window->Series(), DataSeparator::Comma, SystemDecimalSeparator()));

    QTest::mouseClick(window->findChild<QPushButton*>("copy"), Qt::LeftButton);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_EQ(messages.Texts().back(), QStringLiteral("Copiado al portapapeles"));

    // Escape closes the window and its series ends with it.
    QTest::keyClick(window, Qt::Key_Escape);
    // Lets events left by the closing run before the windows and series are counted.
    QApplication::processEvents();
    EXPECT_TRUE(plots->Windows().empty());
    EXPECT_TRUE(app->recorder.AllSeries().empty());
}

TEST_F(RecordWindowsTest, DeletingTheInstrumentOrClearingTheBenchClosesItsPlot)
{
    auto* thermometer = Put<CTermometro>(code::kTermometro, 300, 300);
    auto* meter = Put<CConductimetro>(code::kConductimetro, 600, 300);
    ASSERT_NE(plots->Open(*thermometer), nullptr);
    ASSERT_NE(plots->Open(*meter), nullptr);
    EXPECT_EQ(plots->Open(*meter)->YAxis()->titleText(), QStringLiteral("Conductividad"));
    ASSERT_TRUE(view->RunCommand(kCmdDelete, *thermometer));
    // Open() was called three times for two instruments. One window left after one deletion also
    // shows that asking twice for the meter made no second window.
    EXPECT_EQ(plots->Windows().size(), 1u);
    Ticks(6);  // the remaining plot goes on
    frame->ClearBench();
    EXPECT_TRUE(plots->Windows().empty());
    // The clock runs once more with the pieces gone: no plot may still read a deleted instrument.
    Ticks(6);
}

// ---------------------------------------------------------------- distillation

TEST_F(RecordWindowsTest, TheDistillationCurveOf901HasItsPlateausAtTheBoilingPoints)
{
    ASSERT_TRUE(app->StartBuiltinPractice(901).ok);
    const PracticeTables& t = app->tables;
    // Finds the first component whose name contains `name`, so the expected temperatures come from
    // the practice's own table.
    auto boilingPoint = [&](const char* name) {
        for (const CComponentes& c : t.components)
            if (c.name.find(name) != std::string::npos)
                return c.boilingPoint;
        // ADD_FAILURE() and not ASSERT: a fatal assertion returns without a value, which a
        // function returning double does not allow.
        ADD_FAILURE() << name;
        return 0.0;
    };
    auto* plate = Put<CParrilla>(code::kParrilla, 300, 650);
    ASSERT_TRUE(view->RunCommand(kCmdLevel4, *plate));
    auto* flask = Put<CMatrazBalon>(code::kMatrazBalon, 300, plate->bounds.top);
    ASSERT_TRUE(flask->AddReagent(t, 0, 100));
    // The graph is not offered for a bare flask, only once the three pieces below are attached.
    EXPECT_FALSE(view->ContextMenuOf(*flask).Contains(kCmdDistillationGraph));
    for (int id : {kCmdAttachHead, kCmdAttachCondenser, kCmdAttachTakeOff})
        ASSERT_TRUE(view->RunCommand(id, *flask));
    ASSERT_TRUE(view->ContextMenuOf(*flask).Contains(kCmdDistillationGraph));
    const CEquipo& elbow = *flask->takeOffSlot;
    // The cylinder is centred under the take-off's outlet to catch the distillate.
    auto* cylinder = Put(code::kProbeta100, (elbow.bounds.left + elbow.bounds.right) / 2, elbow.bounds.bottom + 220);
    ASSERT_TRUE(view->RunCommand(kCmdDistillationGraph, *flask));
    CDlgLecturas* window = plots->WindowOf(flask);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->XAxis()->titleText(), QStringLiteral("Volumen recogido (ml)"));
    EXPECT_EQ(window->YAxis()->titleText(), QStringLiteral("Temperatura (ºC)"));

    // Run through the clock until the cylinder holds 40 ml (acetone, then ethanol), then
    // on with a second cylinder.
    frame->SpeedSlider()->setValue(5);
    // The limit on the number of messages keeps a distillation that stalls from hanging the test;
    // the assertion after the loop then reports it.
    for (int i = 0; i < 40000 && cylinder->solution.liquid.volume < 40; ++i)
        view->OnTimer();
    ASSERT_GE(cylinder->solution.liquid.volume, 40);
    // The place is copied before the deletion, since the cylinder must not be touched afterwards.
    const QRect place = QRect(cylinder->bounds.left, cylinder->bounds.top, cylinder->bounds.Width(), cylinder->bounds.Height());
    ASSERT_TRUE(view->RunCommand(kCmdDelete, *cylinder));
    // QRect::bottom() is top + height - 1, so the 1 is added back: with top 300 and height 200 it
    // returns 499, and the new cylinder goes to 500, where the old one ended.
    cylinder = Put(code::kProbeta100, place.center().x(), place.bottom() + 1);
    for (int i = 0; i < 40000 && cylinder->solution.liquid.volume < 30; ++i)
        view->OnTimer();

    // The curve: the volume never goes back; the temperature at which each millilitre came
    // over, weighed by the volume, peaks at each liquid's boiling point.
    const std::vector<PlotPoint>& points = window->Series().Points();
    ASSERT_GT(points.size(), 10u);
    // Millilitres collected at each whole degree. A plateau shows as the degree with the most
    // volume, however long the clock stood there.
    std::map<int, double> mlAtDegree;
    for (size_t i = 1; i < points.size(); ++i) {
        ASSERT_GE(points[i].x, points[i - 1].x) << i;
        // Each interval's volume goes to the temperature at its end: from (10.0, 56.2) to (10.4,
        // 56.3), 0.4 ml is added to degree 56.
        mlAtDegree[int(std::lround(points[i].y))] += points[i].x - points[i - 1].x;
    }
    // Returns the degree with the most volume within 8 degrees of `bp`. With no volume there it
    // returns -1000, which then fails the 2-degree check. On a tie the lower degree stays, as the
    // map is walked upwards and the comparison is strict.
    auto plateauNear = [&](double bp) {
        int best = -1000;
        for (const auto& [degree, ml] : mlAtDegree)
            if (std::abs(degree - bp) <= 8 && (best == -1000 || ml > mlAtDegree[best]))
                best = degree;
        return best;
    };
    for (const char* name : {"Acetona", "Etanol"}) {
        const double bp = boilingPoint(name);
        const int plateau = plateauNear(bp);
        std::printf("%s: hierve a %.1f °C, meseta a %d °C\n", name, bp, plateau);
        EXPECT_LE(std::abs(plateau - bp), 2.0) << name;
    }
    // At least 40 ml in the first cylinder and about 30 in the second: passing 60 shows that the
    // curve goes on adding when the cylinder is changed.
    EXPECT_GT(points.back().x, 60);
    // The boiling points are drawn as labelled lines.
    int lines = 0;
    // Boiling lines are series of the same chart as the curve, so they are told apart by object
    // name; each match adds 1.
    for (QAbstractSeries* s : window->Chart()->series())
        lines += s->objectName() == QLatin1String("boilingLine");
    EXPECT_EQ(size_t(lines), window->Series().Lines().size());
    EXPECT_GE(lines, 3);
    Shot(window, QStringLiteral("plot-distillation-901.png"));
}

// ---------------------------------------------------------------- notebook

TEST_F(RecordWindowsTest, TheNotebookPaneShowsEntriesAndF9NotesTheReadings)
{
    QAction* toggle = frame->Action(cmd::kViewNotebook);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), QStringLiteral("&Cuaderno de laboratorio"));
    EXPECT_FALSE(frame->NotebookPane()->isVisible());
    toggle->trigger();
    EXPECT_TRUE(frame->NotebookPane()->isVisible());

    auto* beaker = Put(code::kVaso250, 400, 500);
    // Set after the beaker was placed: the placing entry below therefore carries the type's name,
    // and the readings carry the label.
    beaker->label = "Problema";
    AddWater(beaker, 25);
    auto* thermometer = Put<CTermometro>(code::kTermometro, 700, 300);
    Dip(*thermometer, *beaker);
    Ticks(3);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F9);
    const QString text = frame->NotebookPane()->Text()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Se colocó «Vaso de presipitados 250 ml» en la mesa."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lecturas:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Problema: 25.00 ml, 20.0 ºC, pH 7.09"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Termometro: 20.0 ºC"))) << text.toStdString();

    // Copying takes the whole notebook as text.
    QTest::mouseClick(frame->NotebookPane()->findChild<QPushButton*>("copyAll"), Qt::LeftButton);
    // Compared with the notebook itself, not with the text the pane displays.
    EXPECT_EQ(QApplication::clipboard()->text(), app->notebook.Text());
    Shot(frame.get(), QStringLiteral("notebook-pane.png"));
}

TEST_F(RecordWindowsTest, TheNotebookTravelsWithTheAutosaveButNotIntoTheBenchFile)
{
    const QString folder = QString::fromStdString((root / "recuperacion").string());
    // An interval of 3600 seconds keeps the timer from firing during the test; WriteNow() does the
    // only write.
    ASSERT_TRUE(frame->StartRecovery(folder, 3600));
    auto* beaker = Put(code::kVaso250, 400, 500);
    ASSERT_NE(beaker, nullptr);
    // The word "precipitado" is the marker looked for in the files' bytes. It is plain ASCII, so
    // accents and their encoding do not matter to the search.
    app->notebook.Add(QStringLiteral("Observación: se forma un precipitado blanco."));
    // An empty result means that the write succeeded; a value would be the error.
    ASSERT_FALSE(frame->Recovery().WriteNow().has_value());
    const QString file = frame->Recovery().FilePath();
    const std::string bench = ReadBytes(file.toStdString());
    EXPECT_EQ(bench.find("precipitado"), std::string::npos);
    // Takes the bench file's path, though the notebook is kept in a file of its own beside it, at
    // NotebookPathOf().
    const std::optional<std::vector<NotebookEntry>> kept = CRecovery::ReadNotebook(file);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, app->notebook.Entries());

    // Saving: nothing to recover, neither the bench nor its notebook.
    savePath = QString::fromStdString((root / "guardada.krs1").string());
    ASSERT_TRUE(frame->SavePractice());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(CRecovery::NotebookPathOf(file)));
    EXPECT_EQ(ReadBytes(root / "guardada.krs1").find("precipitado"), std::string::npos);
}

// ---------------------------------------------------------------- report

int32_t Named(const auto& list, const std::string& name)
{
    // The whole name must match, accents included; the first match gives the index that
    // AddReagent() takes.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return int32_t(i);
    // Not found.
    return -1;
}

TEST_F(RecordWindowsTest, TheReportOfATitrationReadsBackFromThePdf)
{
    // Checked before any work, so a machine without the tool skips the test instead of failing it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_TRUE(app->StartBuiltinPractice(903).ok);
    const PracticeTables& t = app->tables;
    auto* burette = Put(code::kBureta50, 400, 300);
    burette->label = "NaOH 0.1 M";
    auto* flask = Put(code::kErlenmeyer250, 400, 800);
    StandUnder(*burette, *flask);
    ASSERT_TRUE(burette->AddReagent(t, Named(t.reagents, "Hidróxido de sodio 0.1 Molar"), 50));
    // Problem 3 holds 0.001 mol of acid in 100 ml, that is 0.01 M or pH 2. The row of the first
    // drop, looked for at the end, therefore begins with 2.
    ASSERT_TRUE(flask->AddReagent(t, Named(t.reagents, "Solución problema 3"), 100));
    // The fixture installs only the plots; the titration's controller is added here because just
    // this test needs it.
    auto* titration = InstallTitration(*frame);
    ASSERT_TRUE(view->RunCommand(kCmdTitrate, *burette));
    CDlgTitulacion* dlg = titration->TitrationDialog();
    ASSERT_NE(dlg, nullptr);
    {
        CLlaveBureta* stopcock = dlg->Stopcock();
        // The handle's position while the stopcock is closed. Dragged up pixel by pixel, 17 pixels
        // open it fully.
        const QPoint start(64, 47);
        QTest::mousePress(stopcock, Qt::LeftButton, {}, start);
        for (int i = 1; i <= 17; ++i)
            QTest::mouseMove(stopcock, start - QPoint(0, i));
        QTest::mouseRelease(stopcock, Qt::LeftButton, {}, start - QPoint(0, 17));
    }
    Ticks(300);
    titration->CloseTitration();
    // Fully open, one drop of 0.05 ml falls per clock message: 300 messages give about 15 ml, past
    // the end point at 10.00 ml.
    ASSERT_GT(burette->deliveredVolume, 12);
    auto* thermometer = Put<CTermometro>(code::kTermometro, 800, 300);
    ASSERT_NE(plots->Open(*thermometer), nullptr);
    // Three steps at the default speed, so the thermometer's plot has a curve to show in the
    // report.
    Ticks(9);
    app->notebook.NoteReadings();
    // In this RTF \'f3 is the byte of "ó" in the ANSI code page; the PDF must show it as
    // "alcanzó".
    app->document.SetResultsText("{\\rtf1\\ansi El punto final se alcanz\\'f3 a los 10.00 ml.\\par}");
    // The text was set in the document directly, so the pane has to load it again.
    frame->NotesPane()->Reload();

    // The name is asked once and kept.
    QSettings().remove(QStringLiteral("nombreAlumno"));
    int asked = 0;
    frame->askStudentName = [&](const QString&) -> std::optional<QString> {
        ++asked;
        return QStringLiteral("Ana Torres");
    };
    const std::filesystem::path pdf = root / "informe.pdf";
    frame->chooseReportPath = [&]() -> std::optional<QString> { return QString::fromStdString(pdf.string()); };
    ASSERT_TRUE(frame->ExportReport());
    // The second export must find the stored name, which leaves `asked` at 1.
    ASSERT_TRUE(frame->ExportReport());
    EXPECT_EQ(asked, 1);

    QProcess text;
    // "-layout" keeps the columns of the data table side by side, so that volume and pH can be
    // matched on one line; the final "-" sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // One text from each part of the report: heading, results, notebook, titration data,
    // instrument plot and bench picture.
    for (const QString& wanted : {QString::fromStdString(t.title), QStringLiteral("Alumno: Ana Torres"),
                                  QStringLiteral("El punto final se alcanzó a los 10.00 ml."),
                                  QStringLiteral("Cuaderno de laboratorio"),
                                  QStringLiteral("Titulación iniciada: «NaOH 0.1 M»"),
                                  QStringLiteral("Titulación terminada: se entregaron"), QStringLiteral("Lecturas:"),
                                  QStringLiteral("Titulación: NaOH 0.1 M"), QStringLiteral("Volumen (ml)"),
                                  QStringLiteral("Gráfica: Termometro"), QStringLiteral("Mesa de trabajo")})
        EXPECT_TRUE(out.contains(wanted)) << wanted.toStdString();
    // A row of the data table: the first drop.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("0\\.05\\s+2\\.\\d\\d")))) << out.toStdString();

    // The pages render.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QProcess pages;
        pages.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                                 QString::fromStdString(pdf.string()),
                                                 QStringLiteral(KORVO_TEST_OUTPUT_DIR "/report-903")});
        ASSERT_TRUE(pages.waitForFinished(60000));
        EXPECT_EQ(pages.exitCode(), 0);
        // pdftoppm pads the page number to the width of the page count: "-1" for up to nine pages,
        // "-01" from ten on.
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/report-903-1.png")) ||
                    QFileInfo::exists(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/report-903-01.png")));
    }
}

} // namespace
} // namespace korvo::test
