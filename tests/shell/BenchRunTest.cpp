// korvo-practice run: a saved bench stepped without a window gives the figures the
// laboratory's clock gives; its report lines; unreadable benches and bad arguments.
#include <gmock/gmock.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRun.h"
#include "MainFrameFixture.h"
#include "bench/BenchFile.h"
#include "bench/SimulationClock.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "practice/BuiltinFiles.h"
#include "practice/ToolRunner.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using korvo::testing::Slurp;
using korvo::testing::ToolRun;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// 100 mL of water in a 250 mL beaker standing on a hot plate, a thermometer in the
// beaker and an empty graduated cylinder beside them, in the tables of practice 902.
struct HotPlateBench {
    // document must stay the first member: members are initialised in the order they are declared,
    // and tables and bench refer to what document holds.
    CBenchDocument document{korvo::testing::Builtin(902)};
    const PracticeTables& tables = document.Tables();
    const CBenchList& bench = document.Bench();
    // Plain observers: AddTail takes the piece over, so these pointers hold only while the
    // document keeps its pieces.
    CParrilla* plate = nullptr;
    CVaso250* beaker = nullptr;
    CTermometro* thermometer = nullptr;
    CProbeta100* cylinder = nullptr;

    // The order of adding counts. The report names the beaker before the cylinder, and the boiling
    // test takes the second piece on the bench as the beaker.
    explicit HotPlateBench(double temperature)
    {
        plate = Add<CParrilla>();
        beaker = Add<CVaso250>();
        thermometer = Add<CTermometro>();
        cylinder = Add<CProbeta100>();
        plate->MoveTo(100, 400);
        // Centres the beaker on the plate and puts its lower edge on the plate's top edge, so that
        // FindAbove pairs the two. A gap or a sideways shift could leave the water unheated.
        beaker->MoveTo(plate->left + (plate->width - beaker->width) / 2, plate->top - beaker->height);
        const CPoint middle((beaker->bounds.left + beaker->bounds.right) / 2, beaker->bounds.bottom - 10);
        // The probe, not the thermometer's corner, has to lie inside the beaker, so its offset is
        // subtracted from the target point, which is 10 units above the beaker's bottom.
        thermometer->MoveTo(middle.x - thermometer->probeOffset.x, middle.y - thermometer->probeOffset.y);
        cylinder->MoveTo(400, 400 - cylinder->height);
        beaker->solution.liquid.AddSubstance(tables, kWater, 100, AmountUnit::Millilitres);
        beaker->solution.temperature = temperature;
    }

    // T needs a default constructor. The downcast holds because the object handed to AddTail was
    // made as a T on the same line.
    template <typename T>
    T* Add()
    {
        return static_cast<T*>(document.AddTail(std::make_unique<T>()));
    }
};

// ---------------------------------------------------------------- report lines

class BenchRunReport : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureGuiApp(); }
};

TEST_F(BenchRunReport, ShowsEveryVesselByLabelOrNameWithTwoDecimals)
{
    HotPlateBench b(36.6);
    // The plate and the thermometer are on the bench too but get no entry, as they are not
    // vessels. An empty vessel has no pH and shows "--". The pH follows the temperature: the same
    // water reads 7.09 at 20 degrees and 6.82 at 36.6.
    EXPECT_EQ(StepReport(0, b.bench, b.tables),
              "paso 0: Vaso de presipitados 250 ml: 100.00 ml, 36.60 \u00BA" "C, pH 6.82; "
              "Probeta 100 ml: 0.00 ml, 20.00 \u00BA" "C, pH --");

    // A label, once set, takes the place of the piece's name; the cylinder keeps its name because
    // its label is left alone.
    b.beaker->label = "\u00D1A";  // what the properties dialog lets the user write
    b.cylinder->solution.liquid.AddSubstance(b.tables, kWater, 12.5, AmountUnit::Millilitres);
    // 99.996 has to come out as 100.00; cutting off the digits instead of rounding would give
    // 99.99.
    b.cylinder->solution.temperature = 99.996;
    EXPECT_EQ(StepReport(1234567, b.bench, b.tables),
              "paso 1234567: \u00D1A: 100.00 ml, 36.60 \u00BA" "C, pH 6.82; "
              "Probeta 100 ml: 12.50 ml, 100.00 \u00BA" "C, pH 6.13");

    // With no vessel to list, the line ends right at the colon, without a trailing space.
    CBenchList noVessels;
    noVessels.AddTail(std::make_unique<CParrilla>());
    EXPECT_EQ(StepReport(3, noVessels, b.tables), "paso 3:");
}

TEST_F(BenchRunReport, ShowsTheLiquidsPHRounded)
{
    HotPlateBench b(20);
    // The index of a substance depends on the practice's tables, so it is looked up by formula. -1
    // means not found, and the assertion below stops the test before it could be used as an index.
    int32_t naoh = -1;
    for (size_t i = 0; i < b.tables.components.size(); ++i)
        if (b.tables.components[i].formula == "NaOH")
            naoh = int32_t(i);
    ASSERT_GE(naoh, 0);
    // 0.003 mol in 100 ml is about 0.03 mol/l, clearly basic. The check against 7.5 makes sure
    // that the line is not merely showing the 7.09 of plain water.
    b.beaker->solution.liquid.AddSubstance(b.tables, naoh, 0.003, AmountUnit::Moles);
    const double pH = b.beaker->solution.liquid.PH(b.tables);
    ASSERT_GT(pH, 7.5);
    const std::string line = StepReport(0, b.bench, b.tables);
    // The name may hold anything but a colon, and the match ends at the first semicolon, so the
    // captured pH is that of the beaker, the first vessel listed.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^paso 0: [^:]+: [0-9.]+ ml, [0-9.]+ \u00BA" "C, pH ([0-9]+\\.[0-9][0-9]);"))
            .match(QString::fromStdString(line));
    ASSERT_TRUE(m.hasMatch()) << line;
    // Half a unit of the last printed digit is the most that rounding to two decimals can add:
    // 12.476 would print as 12.48, 0.004 away.
    EXPECT_NEAR(m.captured(1).toDouble(), pH, 0.005);
}

TEST_F(BenchRunReport, ReportsStepZeroAndEveryKthStep)
{
    struct Case {
        uint64_t steps;
        uint64_t every;
        std::vector<uint64_t> reported;
    };
    // A step is reported when it is a multiple of every and not beyond steps. Step 0 is a multiple
    // of anything, so it appears even when every exceeds the run, as in 2 steps every 7.
    const Case cases[] = {
        {10, 3, {0, 3, 6, 9}},  // the last step is not a multiple: no line for it
        {6, 3, {0, 3, 6}},
        {4, 1, {0, 1, 2, 3, 4}},
        {2, 7, {0}},
        {0, 5, {0}},
        {5, 0, {}},  // no --every: nothing reported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.steps << " every " << c.every);
        // RunBench changes the document it steps, so each case starts from a new bench.
        HotPlateBench b(20);
        std::vector<uint64_t> reported;
        // substr(5) drops "paso " and stoull stops at the colon: "paso 9: Vaso..." gives 9. A
        // failed ASSERT inside the lambda leaves just the lambda, and the run goes on.
        RunBench(b.document, c.steps, c.every, [&](const std::string& line) {
            ASSERT_THAT(line, StartsWith("paso "));
            reported.push_back(std::stoull(line.substr(5)));
        });
        EXPECT_EQ(reported, c.reported);
    }
}

// ---------------------------------------------------------------- the tool

class RunCommand : public test::MainFrameTest {
protected:
    // The hot-plate bench, saved as `name` in the test's folder.
    fs::path SaveHotPlateBench(const std::string& name, double temperature)
    {
        HotPlateBench b(temperature);
        // Both relations are found from the positions alone, so they are checked before saving; a
        // misplaced piece is then reported here and not as odd figures later. EXPECT is used
        // because ASSERT cannot return from a function that gives back a value.
        EXPECT_EQ(FindAbove(b.bench, *b.plate), b.beaker) << "the beaker stands on the plate";
        EXPECT_EQ(FindContaining(b.bench, *b.thermometer), b.beaker) << "the thermometer is in the beaker";
        const fs::path path = root / name;
        // An empty optional means the save succeeded; otherwise it holds the error, which the
        // failed comparison reports.
        EXPECT_EQ(SaveBenchFile(path, b.tables, b.bench), std::nullopt);
        return path;
    }
    // File names inside args are relative to root, which is where the tests look for the results.
    ToolRun Tool(const std::string& args) { return korvo::testing::RunTool(root, args); }

    // What the folder holds besides the tool's out.txt and err.txt.
    std::vector<std::string> Files() const
    {
        // The directory iterator promises no order, so the names are sorted to compare equal to a
        // fixed list. A leftover temporary file would show up here as well.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root))
            if (entry.path().filename() != "out.txt" && entry.path().filename() != "err.txt")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Values as printed, already rounded to two decimals, so comparisons between lines cannot see
// smaller changes.
struct BeakerFigures {
    uint64_t step = 0;
    double volume = 0;
    double temperature = 0;
};

// The beaker's figures from every report line.
std::vector<BeakerFigures> BeakerLines(const std::string& out)
{
    // Anchored at both ends and with the cylinder's figures written out, so a line also fails if
    // the empty cylinder gains liquid or warms up. The pH may be any number or "--" and is not
    // kept.
    static const QRegularExpression line(QStringLiteral(
        "^paso ([0-9]+): Vaso de presipitados 250 ml: ([0-9]+\\.[0-9][0-9]) ml, ([0-9]+\\.[0-9][0-9]) \u00BA" "C, "
        "pH (--|[0-9]+\\.[0-9][0-9]); Probeta 100 ml: 0\\.00 ml, 20\\.00 \u00BA" "C, pH --$"));
    std::vector<BeakerFigures> figures;
    // Skipping empty parts drops the piece after the last newline, which would otherwise count as
    // a bad line.
    for (const QString& text : QString::fromStdString(out).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(text);
        EXPECT_TRUE(m.hasMatch()) << text.toStdString();
        // A line that does not match is left out after the failure is recorded, so the caller's
        // count of lines comes out short too.
        if (m.hasMatch())
            figures.push_back({m.captured(1).toULongLong(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return figures;
}

// Runs the tool as a separate process, checks its printed figures against the physics, then drives
// the window over the same file and demands the same bytes. The first part shows that the figures
// make sense, the second that both ways of stepping agree.
TEST_F(RunCommand, WaterOnAHotPlateWarmsAndBoilsAwayAsInTheWindow)
{
    // A bench file keeps where the plate stands, not its level: it heats at the level of
    // a new plate. The water starts near boiling so that the run stays short.
    const fs::path bench = SaveHotPlateBench("agua.krs1", 95);
    // Long enough for both phases: about 167 steps of warming, then some 1333 of boiling, which
    // take away about 7.4 ml.
    constexpr int kSteps = 1500;
    const ToolRun run = Tool("run agua.krs1 --steps " + std::to_string(kSteps) + " -o hervida.krs1 --every 50");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // Warms at every line until the water boils at about 100 ºC; from then on it stays
    // there and the volume falls.
    const std::vector<BeakerFigures> lines = BeakerLines(run.out);
    // 1500 / 50 + 1 = 31 lines, the extra one being step 0.
    ASSERT_EQ(lines.size(), size_t(kSteps / 50 + 1));
    EXPECT_EQ(lines.front().volume, 100.0);
    EXPECT_EQ(lines.front().temperature, 95.0);
    // Index of the first line with less than 100.00 ml. Steps 0 to 150 are still warming, and by
    // step 200 about 0.18 ml has gone, so it should be 4. If the water never boils, the loop stops
    // at the end and the upper limit below fails.
    size_t boiling = 0;
    while (boiling < lines.size() && lines[boiling].volume == 100.0)
        ++boiling;
    ASSERT_GT(boiling, 2u);
    ASSERT_LT(boiling, lines.size() - 10) << "boils early in the run";
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].step);
        EXPECT_EQ(lines[i].step, 50 * i);
        EXPECT_LE(lines[i].temperature, 100.0);
        if (i == 0)
            continue;
        // Strict comparisons work despite the rounding: 50 steps warm the water by about 1.5
        // degrees, or boil off about 0.28 ml, far more than the 0.01 that is printed.
        if (i < boiling) {
            EXPECT_GT(lines[i].temperature, lines[i - 1].temperature);
        } else {
            EXPECT_GE(lines[i].temperature, 99.9);
            EXPECT_LT(lines[i].volume, lines[i - 1].volume);
        }
    }
    // 5 cal a step from the plate, 2 lost to the room: 3 cal over 100 g warm it the last
    // 5 °C in 167 steps; from then on they boil off 3 / 540 g of water a step.
    EXPECT_NEAR(lines.back().volume, 100 - (kSteps - 5 * 100 / 3.0) * 3 / 540, 0.05);

    // The window: the same file opened, and its clock's timer messages for as many steps.
    ASSERT_TRUE(frame->OpenFile(QString::fromStdString(bench.string())));
    // The window's own timer has to stop first; any message it delivered besides the loop's calls
    // would push the bench past kSteps.
    view->StopClock();
    view->Clock().ResetTickCounter();  // timer messages before the test took over
    // One simulation step takes this many timer messages. With the counter at zero, kSteps * ticks
    // calls end exactly on a finished step.
    const int ticks = view->Clock().TicksPerStep();
    for (int i = 0; i < kSteps * ticks; ++i)
        view->OnTimer();

    // The tool saved the bench the window has after those steps, and printed its figures.
    const std::vector<uint8_t> windowBytes = SerializeBench(app->tables, app->bench);
    // Compares whole files. Being inside EXPECT_TRUE, a mismatch prints the short message and not
    // two binary strings; the checks after it narrow down which figure differs.
    EXPECT_TRUE(Slurp(root / "hervida.krs1") == std::string(windowBytes.begin(), windowBytes.end()))
        << "the saved bench differs from the window's";
    BenchFileRead saved = LoadBenchFile(root / "hervida.krs1");
    ASSERT_EQ(saved.status, BenchFileRead::Status::Loaded) << saved.error;
    // The second piece is the beaker, since HotPlateBench adds the plate first and the file keeps
    // the order. Were it not a vessel, the cast would give null and the assertions below would
    // stop the test.
    const auto* toolBeaker = dynamic_cast<const CRecipiente*>(std::next(saved.bench.begin())->get());
    const auto* windowBeaker = dynamic_cast<const CRecipiente*>(std::next(app->bench.begin())->get());
    ASSERT_NE(toolBeaker, nullptr);
    ASSERT_NE(windowBeaker, nullptr);
    EXPECT_EQ(toolBeaker->solution.liquid.volume, windowBeaker->solution.liquid.volume);
    EXPECT_EQ(toolBeaker->solution.temperature, windowBeaker->solution.temperature);
    // 1500 is a multiple of 50, so the last line printed belongs to the final step. StepReport
    // gives no newline; the tool adds it.
    EXPECT_EQ(run.out.substr(run.out.rfind("paso ")), StepReport(kSteps, app->bench, app->tables) + "\n");
}

TEST_F(RunCommand, NoStepsWritesTheSameBench)
{
    const fs::path bench = SaveHotPlateBench("agua.krs1", 20);
    // The options in another order.
    const ToolRun run = Tool("run --every 1000 -o copia.krs1 --steps 0 agua.krs1");
    ASSERT_EQ(run.status, 0) << run.err;
    // Step 0 is reported although no step is run and 1000 is far beyond the run.
    EXPECT_EQ(run.out,
              "paso 0: Vaso de presipitados 250 ml: 100.00 ml, 20.00 \u00BA" "C, pH 7.09; "
              "Probeta 100 ml: 0.00 ml, 20.00 \u00BA" "C, pH --\n");
    // Reading a bench and saving it unstepped must lose nothing: the two files are equal byte for
    // byte.
    EXPECT_EQ(Slurp(root / "copia.krs1"), Slurp(bench));
}

TEST_F(RunCommand, UnreadableBenchesAndFailedSavesWriteNothing)
{
    const std::string good = Slurp(SaveHotPlateBench("agua.krs1", 20));
    // The temporary stream closes at the end of this statement, so the half file is complete on
    // disk before the tool reads it.
    std::ofstream(root / "cortado.krs1", std::ios::binary) << good.substr(0, good.size() / 2);
    fs::copy_file(korvo::testing::BuiltinPath(902), root / "902.krv");

    // The middle of a message may vary with the cause, so only its two ends are fixed. An empty
    // errorEnd matches any ending.
    struct Case {
        const char* args;
        const char* errorStart;
        const char* errorEnd;
    };
    // The first three ask for a line at each step and must still print none, as their bench never
    // loads. The last one loads its bench and fails on saving, so it leaves out --every to keep
    // the output empty.
    const Case cases[] = {
        {"run no-existe.krs1 --steps 5 -o salida.krs1 --every 1",
         "korvo-practice: no existe el archivo «no-existe.krs1».\n", ""},
        {"run cortado.krs1 --steps 5 -o salida.krs1 --every 1",
         "korvo-practice: El archivo de práctica está dañado o incompleto: ", ").\n"},
        {"run 902.krv --steps 5 -o salida.krs1 --every 1",
         "korvo-practice: - Formato incompatible - «902.krv» no es un banco guardado (.krs1).\n", ""},
        {"run agua.krs1 --steps 5 -o no-existe/salida.krs1", "korvo-practice: ",
         " El archivo anterior no se modificó.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun run = Tool(c.args);
        // 1 is the status of a well-formed command that failed; wrong arguments give 2.
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, StartsWith(c.errorStart));
        EXPECT_THAT(run.err, ::testing::EndsWith(c.errorEnd));
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Files(), (std::vector<std::string>{"902.krv", "agua.krs1", "cortado.krs1"}));
    }
}

TEST_F(RunCommand, BadArgumentsShowTheUsage)
{
    // The bench is a good one, so the arguments alone can cause the refusal.
    SaveHotPlateBench("agua.krs1", 20);
    // Covers a missing option or bench, a second bench, an option without its value, numbers that
    // are not plain whole ones, a repeated option and an unknown one. "--every 0" is refused here,
    // although RunBench itself takes 0 as no reports.
    for (const char* args : {
             "run agua.krs1 --steps 5",
             "run agua.krs1 -o salida.krs1",
             "run --steps 5 -o salida.krs1",
             "run agua.krs1 otro.krs1 --steps 5 -o salida.krs1",
             "run agua.krs1 --steps 5 -o",
             "run agua.krs1 --steps -1 -o salida.krs1",
             "run agua.krs1 --steps 1.5 -o salida.krs1",
             "run agua.krs1 --steps diez -o salida.krs1",
             "run agua.krs1 --steps '' -o salida.krs1",
             "run agua.krs1 --steps ' 5' -o salida.krs1",
             "run agua.krs1 --steps 5 --steps 6 -o salida.krs1",
             "run agua.krs1 --steps 5 -o salida.krs1 --every 0",
             "run agua.krs1 --steps 5 -o salida.krs1 --every -2",
             "run agua.krs1 --steps 5 -o salida.krs1 --every",
             "run agua.krs1 --steps 5 -o salida.krs1 --speed 3",
         }) {
        SCOPED_TRACE(args);
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.err, HasSubstr("korvo-practice run BANCO.krs1 --steps N -o SALIDA.krs1 [--every K]"));
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Files(), std::vector<std::string>{"agua.krs1"});
    }

    // A mistyped step count does not keep the machine busy for days.
    for (const std::string steps : {"10000001", "123456789012345678901234567890"}) {
        // 10000001 is one past the limit. The other number has 30 digits and fits no 64-bit
        // integer, yet it must be refused as too many steps, with the digits repeated as typed,
        // and not as a malformed number.
        const ToolRun run = Tool("run agua.krs1 --steps " + steps + " -o salida.krs1");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "korvo-practice: " + steps +
                               " pasos son demasiados; una ejecución avanza como mucho 10000000.\n");
        EXPECT_EQ(Files(), std::vector<std::string>{"agua.krs1"});
    }
}

// ---------------------------------------------------------------- report

TEST_F(RunCommand, ReportWritesThePdfOfASavedBench)
{
    // findExecutable gives an empty string when the program is not on the path; without it the
    // text of the PDF cannot be checked, so the test is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const fs::path bench = SaveHotPlateBench("agua.krs1", 42);
    const ToolRun run = Tool("report -o informe.pdf agua.krs1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    const std::string bytes = Slurp(root / "informe.pdf");
    ASSERT_EQ(bytes.substr(0, 5), "%PDF-");
    QProcess pdftotext;
    // "-layout" keeps the cells of a table row on one line, which the search for volume,
    // temperature and pH side by side depends on; the final "-" sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QString::fromStdString((root / "informe.pdf").string()), QStringLiteral("-")});
    // False if the program failed to start or is still running after 30 seconds.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const std::string out = pdftotext.readAllStandardOutput().toStdString();
    // The title to look for comes from the saved file itself, so the test does not repeat the
    // practice's wording.
    BenchFileRead read = LoadBenchFile(bench);
    ASSERT_EQ(read.status, BenchFileRead::Status::Loaded);
    for (const std::string& wanted : {read.tables->title, std::string("Resultados y conclusiones"),
                                      std::string("Mesa de trabajo"), std::string("Recipientes"),
                                      std::string("Vaso de presipitados 250 ml"), std::string("Agua 100,00 ml")})
        EXPECT_THAT(out, HasSubstr(wanted));
    // The report is for reading: its numbers take the Spanish decimal comma.
    EXPECT_THAT(out, ::testing::ContainsRegex("100,00 +42,0 +6,74"));
    // A session's notebook and plots are not in a saved bench.
    EXPECT_THAT(out, ::testing::Not(HasSubstr("Cuaderno de laboratorio")));
}

TEST_F(RunCommand, ReportOfWhatIsNotASavedBenchWritesNothing)
{
    const std::string good = Slurp(SaveHotPlateBench("agua.krs1", 20));
    std::ofstream(root / "cortado.krs1", std::ios::binary) << good.substr(0, good.size() / 3);
    fs::copy_file(korvo::testing::BuiltinPath(902), root / "902.krv");
    // Each text is just the start of the expected message, since the damaged file's error goes on
    // with details. The last case has a good bench and an output folder that does not exist.
    const std::pair<const char*, const char*> cases[] = {
        {"report no-existe.krs1 -o informe.pdf", "korvo-practice: no existe el archivo «no-existe.krs1».\n"},
        {"report cortado.krs1 -o informe.pdf", "korvo-practice: El archivo de práctica está dañado o incompleto: "},
        {"report 902.krv -o informe.pdf", "korvo-practice: - Formato incompatible - «902.krv» no es un banco guardado"},
        {"report agua.krs1 -o no-existe/informe.pdf", "korvo-practice: No se pudo guardar el informe en «no-existe/informe.pdf»"},
    };
    for (const auto& [args, error] : cases) {
        SCOPED_TRACE(args);
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, StartsWith(error));
        // The three inputs and nothing else: a failed report leaves no PDF behind, not even a
        // partial one.
        EXPECT_EQ(Files(), (std::vector<std::string>{"902.krv", "agua.krs1", "cortado.krs1"}));
    }
    // The same rules as for run: one bench, and -o exactly once with a value. "--steps" belongs to
    // run and is refused here.
    for (const char* args : {"report agua.krs1", "report -o informe.pdf", "report agua.krs1 otro.krs1 -o informe.pdf",
                             "report agua.krs1 -o", "report agua.krs1 -o a.pdf -o b.pdf", "report agua.krs1 --steps 3 -o a.pdf"}) {
        SCOPED_TRACE(args);
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.err, HasSubstr("korvo-practice report BANCO.krs1 -o SALIDA.pdf"));
    }
}

} // namespace
} // namespace korvo
