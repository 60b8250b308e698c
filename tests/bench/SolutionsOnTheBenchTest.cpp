// The chemistry of solutions as a student meets it on the bench, with the real artwork and
// a practice built from its source: silver nitrate poured into salt water leaves a white
// solid, marble in acid on the balance loses the carbon dioxide it gives off, and water on
// a hot plate at 70 °C reads pH 6.40. The picture is written as solutions.png.
#include <QImage>

#include <fstream>
#include <sstream>

#include "BenchFixture.h"
#include "PracticeSource.h"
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

} // namespace
} // namespace korvo
