// The chemistry of solutions as a student meets it on the bench, with the real artwork and
// a practice built from its source: silver nitrate poured into salt water leaves a white
// solid, marble in acid on the balance loses the carbon dioxide it gives off, and water on
// a hot plate at 70 °C reads pH 6.40. The picture is written as solutions.png.
#include <QImage>

#include <fstream>
#include <sstream>

#include "BenchFixture.h"
#include "PracticeSource.h"
#include "equipment/PaintPhase.h"
#include "practice/PracticeFile.h"

#ifndef KORVO_TEST_OUTPUT_DIR
#define KORVO_TEST_OUTPUT_DIR "."
#endif

namespace korvo {
namespace {

PracticeTables FixturePractice()
{
    std::ifstream in(KORVO_CHEMISTRY_FIXTURE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const PracticeBuild build = BuildPracticeFromSource(text.str(), SourceOptions{});
    EXPECT_TRUE(build.problems.empty());
    PracticeParseResult read = ReadTemplate(build.bytes);
    EXPECT_TRUE(read.tables.has_value()) << read.error;
    return read.tables ? *read.tables : PracticeTables{};
}

class SolutionsOnTheBench : public test::BenchTest {
protected:
    void SetUp() override
    {
        BenchTest::SetUp();
        ClearPictureOverrides();
        tables = FixturePractice();
    }
    template <typename T>
    T& Stand(int x, int y)
    {
        SetPuntoInsercion(x, y);
        return static_cast<T&>(*bench.AddHead(std::make_unique<T>()));
    }
    int32_t Reagent(const char* name) const
    {
        for (size_t i = 0; i < tables.reagents.size(); ++i)
            if (tables.reagents[i].name == name)
                return int32_t(i);
        ADD_FAILURE() << name;
        return -1;
    }
    int32_t Substance(const char* formula) const
    {
        for (int32_t i = 0; i < tables.SubstanceCount(); ++i)
            if (tables.components[size_t(i)].formula == formula)
                return i;
        ADD_FAILURE() << formula;
        return -1;
    }
};

TEST_F(SolutionsOnTheBench, PrecipitateGasAndHotWater)
{
    const int floor = 330;
    // Salt water, then silver nitrate.
    CVaso250& salt = Stand<CVaso250>(90, floor);
    ASSERT_TRUE(salt.AddReagent(tables, Reagent("Cloruro de sodio 0.1 M"), 50));
    ASSERT_TRUE(salt.AddReagent(tables, Reagent("Nitrato de plata 0.1 M"), 20));

    // Hydrochloric acid on the balance, then a gram of marble chips.
    CBalanza& balance = Stand<CBalanza>(300, floor);
    CVaso100& acid = Stand<CVaso100>(300, balance.top);
    bench.MoveToTail(&balance);
    ASSERT_TRUE(acid.AddReagent(tables, Reagent("Ácido clorhídrico 1 M"), 50));
    Step();
    const double before = balance.reading;
    ASSERT_TRUE(acid.AddReagent(tables, Reagent("Carbonato de calcio"), 1.0));
    Step();
    const double withMarble = balance.reading;
    EXPECT_NEAR(withMarble - before, 1.0, 1e-6);

    // Water on a hot plate with a thermometer and a pH meter.
    CParrilla& plate = Stand<CParrilla>(520, floor);
    plate.HandleCommand(kCmdLevel3);
    CVaso600& water = Stand<CVaso600>(560, plate.top);
    ASSERT_TRUE(water.AddReagent(tables, Reagent("Agua destilada"), 400));
    CPhmetro& meter = Stand<CPhmetro>(water.left + 20 + 46, water.top + 80);
    bench.MoveToTail(&meter);

    // Some fizzing steps: draw the bench while the marble still gives gas off.
    for (int i = 0; i < 12; ++i)
        Step();
    EXPECT_GT(acid.solution.solid.MolesOf(Substance("CaCO3")), 0);  // chips still there
    PaintBench(760, 360).Image().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/solutions_fizz.png"));

    bool hot = false;
    for (int i = 0; i < 20000 && !hot; ++i) {
        Step();
        hot = water.solution.temperature >= 70;
        if (hot)
            plate.HandleCommand(kCmdHotPlateOff);
    }
    ASSERT_TRUE(hot) << water.solution.temperature;
    Step();
    EXPECT_NEAR(water.solution.temperature, 70, 0.5);
    EXPECT_NEAR(meter.reading, 6.40, 0.02);
    PaintBench(760, 360).Image().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/solutions_hot.png"));

    // The precipitate is in the salt water's solid phase: 2 mmol of silver chloride.
    EXPECT_NEAR(salt.solution.solid.MolesOf(Substance("AgCl")), 0.002, 0.002 * 0.01);
    // The open beaker has lost its carbon dioxide: 44.01 g of every 100.09 g of marble.
    for (int i = 0; i < 3000; ++i)
        Step();
    EXPECT_NEAR(withMarble - balance.reading, 0.44, 0.01);

    const CBitmap picture = PaintBench(760, 360);
    EXPECT_TRUE(picture.Image().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/solutions.png")));
    // The two beakers three times as large, for a closer look at their bottoms.
    const QImage& image = picture.Image();
    image.copy(30, 180, 340, 160).scaled(1020, 480).save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/solutions_x3.png"));
}

// Silver chloride settled under 50 ml in a 100 ml beaker, drawn at 1× and 2×: the rows of
// a column left of the label that differ from the same beaker holding only liquid (the solid's
// volume added to it, so that the surface stands where it did) are one block at the
// bottom, just above the glass of the beaker's bottom, in a colour whiter than the liquid's
// below its darker top line: at least a few rows for 2 mmol and more for more; a trace
// shows nothing.
TEST_F(SolutionsOnTheBench, APrecipitateShowsAsALayerAtTheBottomThatGrowsWithItsAmount)
{
    const int32_t silverChloride = Substance("AgCl");
    const int32_t water = Substance("H2O");
    struct Case {
        double moles;
        double scale;
        int atLeast;  // rows that show it, device pixels
        int atMost;
    } cases[] = {
        {0.002, 1, 5, kSettledMinRows},
        {0.002, 2, 10, 2 * kSettledMinRows},
        {0.05, 1, 15, 19},  // half the liquid, the most a loose layer takes
        {0.05, 2, 30, 38},
        {2e-6, 1, 0, 0},  // 0.3 mg
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moles << " mol at " << c.scale << "x");
        auto paint = [&](bool precipitate) {
            bench.Clear();
            CVaso100& beaker = Stand<CVaso100>(60, 150);
            beaker.solution.liquid.AddSubstance(tables, water, 50, AmountUnit::Millilitres);
            CFase solid(kSolid);
            solid.AddSubstance(tables, silverChloride, c.moles, AmountUnit::Moles);
            if (precipitate)
                beaker.solution.solid.AddSubstance(tables, silverChloride, c.moles, AmountUnit::Moles);
            else
                beaker.solution.liquid.AddSubstance(tables, water, solid.volume, AmountUnit::Millilitres);
            return std::make_pair(PaintBench(200, 200, c.scale).Image(),
                                  CPoint(beaker.left + beaker.labelArea.left - 8, beaker.top + beaker.bottomRow));
        };
        const auto [with, place] = paint(true);
        const QImage without = paint(false).first;
        const int x = int(place.x * c.scale);
        std::vector<int> rows;
        for (int y = 0; y < with.height(); ++y)
            if (with.pixel(x, y) != without.pixel(x, y))
                rows.push_back(y);
        EXPECT_GE(int(rows.size()), c.atLeast);
        EXPECT_LE(int(rows.size()), c.atMost);
        if (rows.empty())
            continue;
        EXPECT_EQ(rows.back() - rows.front() + 1, int(rows.size())) << "one block";
        // It lies on the glass of the bottom, which ends on the beaker's bottom row.
        const int bottom = int(place.y * c.scale);
        EXPECT_LE(rows.back(), bottom - 1);
        EXPECT_GE(rows.back(), bottom - 1 - int(2 * c.scale));
        // Its top line is darker, the layer under it whiter than the water.
        const int line = int(c.scale);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int y = rows[i];
            if (int(i) < line)
                EXPECT_LT(qRed(with.pixel(x, y)), qRed(without.pixel(x, y))) << y;
            else
                EXPECT_GT(qRed(with.pixel(x, y)), qRed(without.pixel(x, y))) << y;
        }
    }
}

} // namespace
} // namespace korvo
