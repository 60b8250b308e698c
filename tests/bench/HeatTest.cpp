// Heat on the bench, step after step as the clock runs it: boiling at the rate the heat
// allows, vessels that boiled dry or were empty from the start, and the closed flask.
// Figures from water's latent heat (540 cal/g) and the sources' own temperatures.

#include "BenchFixture.h"

#include "bench/BenchFile.h"
#include "model/CSeno.h"

namespace korvo {
namespace {

using test::BenchTest;
using test::StandOn;
using test::kTestWater;

class Heat : public BenchTest {
protected:
    // A hot plate at (100, 200) at `level`, and a vessel of class T standing on it.
    template <typename T>
    T& OnAPlate(int level)
    {
        CParrilla& plate = Put<CParrilla>(100, 200);
        plate.SetLevel(level);
        T& vessel = Put<T>(110, 0);
        vessel.MoveTo(110, StandOn(200, vessel.height));
        return vessel;
    }
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            Step();
    }
    double WaterGrams(const CRecipiente& v) const { return v.solution.liquid.MolesOf(kTestWater) * 18; }
};

TEST_F(Heat, BoilingWaterLosesWhatItsNetHeatCanVaporise)
{
    // The plate's power less the 2 cal a step the room takes, over 540 cal/g.
    struct Case {
        int level;
        double power;
    } cases[] = {{2, 5}, {3, 10}, {5, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        bench.Clear();
        CVaso250& beaker = OnAPlate<CVaso250>(c.level);
        Fill(beaker);
        beaker.solution.temperature = 100;
        Run(10);  // settled into the boil
        const double before = WaterGrams(beaker);
        Run(1000);
        // The plate brings it to 100 °C, the room takes its 2 cal after.
        EXPECT_NEAR(beaker.solution.temperature, 100 - 2 / beaker.solution.HeatCapacity(tables), 1e-9);
        EXPECT_NEAR(before - WaterGrams(beaker), 1000 * (c.power - 2) / 540, 1e-6);
        EXPECT_GE(beaker.solution.boilIntensity, 29);
    }
}

// A bench saved with its hot plate lit is reopened heating at the same level: the water
// warms by what level 3 gives (10 cal a step, less what the room takes) over its heat
// capacity, as it would have before saving.
TEST_F(Heat, AReopenedBenchHeatsAtTheLevelItWasSavedWith)
{
    CVaso250& beaker = OnAPlate<CVaso250>(3);
    Fill(beaker);
    const double start = beaker.solution.temperature;
    BenchFileRead read = ParseBenchFile(SerializeBench(tables, bench));
    ASSERT_EQ(read.status, BenchFileRead::Status::Loaded) << read.error;
    bench.Clear();
    for (auto& piece : read.bench)
        bench.AddTail(std::move(piece));
    CRecipiente* reopened = nullptr;
    for (const auto& piece : bench)
        if (auto* v = dynamic_cast<CRecipiente*>(piece.get()))
            reopened = v;
    ASSERT_NE(reopened, nullptr);
    Run(20);
    const double capacity = reopened->solution.HeatCapacity(tables);
    EXPECT_GT(reopened->solution.temperature - start, 20 * (10 - 2) / capacity * 0.95);
    EXPECT_LT(reopened->solution.temperature - start, 20 * 10 / capacity * 1.05);
}

TEST_F(Heat, DryAndEmptyVesselsSettleAtTheirSourcesTemperature)
{
    // A hot plate's surface at 100 °C a level, a burner's gauze at 600 °C: glass on them
    // gets no hotter, dry or empty, however long it stands there.
    struct Case {
        const char* what;
        bool burner;
        int level;
        double water, salt;  // mL, mol
        double hottest;
    } cases[] = {
        {"empty beaker, plate at 5", false, 5, 0, 0, 500},
        {"empty beaker, plate at 2", false, 2, 0, 0, 200},
        {"salt water boiled dry, plate at 5", false, 5, 20, 0.01, 500},
        {"water boiled dry on a burner", true, 0, 5, 0, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bench.Clear();
        CVaso250* beaker = nullptr;
        if (c.burner) {
            CMechero& burner = Put<CMechero>(100, 200);
            beaker = &Put<CVaso250>(100, StandOn(burner.top, 102));
        } else {
            beaker = &OnAPlate<CVaso250>(c.level);
        }
        if (c.water > 0)
            Fill(*beaker, c.water);
        if (c.salt > 0)
            beaker->solution.liquid.AddSubstance(tables, test::kTestSalt, c.salt, AmountUnit::Moles);
        double highest = 0;
        for (int i = 0; i < 100'000; ++i) {
            Step();
            highest = std::max(highest, beaker->solution.temperature);
        }
        const CSeno& s = beaker->solution;
        EXPECT_LE(highest, c.hottest);
        // Steady: the source brings it back to its own temperature at every step, the
        // room takes its 2 cal.
        const double reading = s.temperature;
        Step();
        EXPECT_EQ(s.temperature, reading);
        EXPECT_NEAR(reading, c.hottest - 2 / s.HeatCapacity(tables), 1e-9);
        // Dry: no liquid left, not even a rounding residue, so no pH and no bubbles;
        // what was dissolved lies in the solid.
        EXPECT_EQ(s.liquid.volume, 0.0);
        EXPECT_EQ(s.liquid.PH(tables), -1);
        EXPECT_EQ(s.boilIntensity, 0);
        EXPECT_NEAR(s.solid.MolesOf(test::kTestSalt), c.salt, 1e-12);
        EXPECT_EQ(s.liquid.MolesOf(test::kTestSalt), 0.0);
    }
}

TEST_F(Heat, ClosedFlaskKeepsItsVapourUpToItsStoppersPressureAndCondensesItAsItCools)
{
    CMatrazGases& flask = OnAPlate<CMatrazGases>(5);
    Fill(flask, 100);
    const double water0 = flask.solution.MolesEverywhere(kTestWater);
    auto pressure = [&] {
        return flask.solution.GasPressure(flask.capacity - flask.solution.liquid.volume -
                                          flask.solution.solid.volume);
    };
    // To the boil and past the stopper's limit: the vapour above it goes to the air.
    int steps = 0;
    while (flask.solution.temperature < 99.9 && steps < 10'000) {
        Step();
        ++steps;
    }
    bool relieved = false;
    for (int i = 0; i < 1000; ++i) {  // 18 g of its 100 g of water boil in that time
        Step();
        EXPECT_LE(pressure(), kReliefPressure + 1e-9) << i;
        EXPECT_LE(flask.solution.temperature, 100);
        relieved = relieved || flask.solution.MolesEverywhere(kTestWater) < water0 - 1e-9;
    }
    EXPECT_TRUE(relieved) << "the boiling flask let vapour out";
    EXPECT_GT(pressure(), 0.9 * kReliefPressure);
    const double kept = flask.solution.MolesEverywhere(kTestWater);
    const double vapour = flask.solution.gas.MolesOf(kTestWater);
    // 2 atm of vapour in the room the liquid leaves, as an ideal gas at 100 °C.
    const double headspace = (flask.capacity - flask.solution.liquid.volume) / 1000;
    EXPECT_NEAR(vapour, kReliefPressure * headspace / (0.082057 * 373.15), 1e-3 * vapour);

    // Off the plate it cools, the vapour turns back into water and nothing leaves.
    flask.MoveTo(600, 0);
    for (int i = 0; i < 100'000 && flask.solution.gas.TotalMoles() > 0; ++i)
        Step();
    EXPECT_EQ(flask.solution.gas.TotalMoles(), 0.0);
    EXPECT_NEAR(flask.solution.liquid.MolesOf(kTestWater), kept, 1e-9);
    Run(20'000);
    EXPECT_EQ(flask.solution.temperature, 20);
}

TEST_F(Heat, StandingOnAPlateThroughEveryLevelNeverPassesItsSurface)
{
    // A beaker left on a plate as it is turned up and down: never above the surface of
    // the level it stands at (the glass does not keep the heat of a higher level once
    // the plate is turned down; it cools towards the lower one through the room).
    CVaso250& beaker = OnAPlate<CVaso250>(5);
    CParrilla& plate = static_cast<CParrilla&>(**bench.begin());
    Run(20'000);
    EXPECT_NEAR(beaker.solution.temperature, 500, 0.1);
    plate.SetLevel(1);
    Run(50'000);
    EXPECT_LE(beaker.solution.temperature, 100 + 1e-9);
}

} // namespace
} // namespace korvo
