// The simulation clock: neighbour rules, the treatment of each category in list order,
// and the timer: busy flag, ticks per step, tick notification.

#include "BenchFixture.h"

namespace korvo {
namespace {

using test::BenchTest;

// ---- neighbour rules

// A hot plate at (100, 200), 117 × 39: its top band is rows 195..204, columns 100..216.
// A 250 mL beaker is 86 × 102.
TEST_F(BenchTest, AboveMeetsTheSourcesTopBandWithTheBottomBand)
{
    struct Case {
        int x, bottom;
        bool found;
    };
    const Case cases[] = {
        {110, 200, true},  {110, 191, true},  {110, 209, true}, {110, 190, false}, {110, 210, false},
        {14, 200, false},  // right edge at 100: outside
        {15, 200, true},   {216, 200, true},  {217, 200, false},  // left edge at 217: outside
    };
    for (const Case& c : cases) {
        CBenchList local;
        auto plate = std::make_unique<CParrilla>();
        plate->MoveTo(100, 200);
        auto beaker = std::make_unique<CVaso250>();
        beaker->MoveTo(c.x, c.bottom - 102);
        CEquipo* b = local.AddTail(std::move(beaker));
        CEquipo* p = local.AddTail(std::move(plate));
        EXPECT_EQ(FindAbove(local, *p), c.found ? b : nullptr) << c.x << ", " << c.bottom;
    }
}

// An ice bath at (100, 200), 120 × 52: the beaker's bottom band (bottom − 5 .. bottom + 4)
// must meet rows 200..251.
TEST_F(BenchTest, InsideMeetsTheWholeIceBathWithTheBottomBand)
{
    struct Case {
        int bottom;
        bool found;
    };
    const Case cases[] = {{196, true}, {195, false}, {230, true}, {256, true}, {257, false}};
    for (const Case& c : cases) {
        CBenchList local;
        auto bath = std::make_unique<CBanoHielo>();
        bath->MoveTo(100, 200);
        auto beaker = std::make_unique<CVaso250>();
        beaker->MoveTo(120, c.bottom - 102);
        CEquipo* b = local.AddTail(std::move(beaker));
        CEquipo* i = local.AddTail(std::move(bath));
        EXPECT_EQ(FindInside(local, *i), c.found ? b : nullptr) << c.bottom;
        if (c.bottom == 230) {
            EXPECT_EQ(FindAbove(local, *i), nullptr) << "sunk in the bath, not standing on it";
        }
    }
}

// A volumetric pipette at (130, 100), 13 × 181: the area under it is rows 276..380; a
// vessel's top band (top − 5 .. top + 4) must meet it.
TEST_F(BenchTest, BelowReachesAHundredPixelsUnderThePipette)
{
    struct Case {
        int top;
        bool found;
    };
    const Case cases[] = {{272, true}, {271, false}, {300, true}, {385, true}, {386, false}};
    for (const Case& c : cases) {
        CBenchList local;
        auto pipette = std::make_unique<CPipetaVolumetrica>();
        pipette->MoveTo(130, 100);
        auto beaker = std::make_unique<CVaso250>();
        beaker->MoveTo(100, c.top);
        CEquipo* b = local.AddTail(std::move(beaker));
        CEquipo* p = local.AddTail(std::move(pipette));
        EXPECT_EQ(FindBelow(local, *p), c.found ? b : nullptr) << c.top;
    }
}

TEST_F(BenchTest, OnlyVesselsAreFoundByTheNeighbourRules)
{
    // A thermometer standing on the plate nearer the head does not take the beaker's heat.
    Put<CTermometro>(110, 200 - 82);
    CVaso250& beaker = Put<CVaso250>(120, 200 - 102);
    CParrilla& plate = Put<CParrilla>(100, 200);
    Fill(beaker);
    EXPECT_EQ(FindAbove(bench, plate), &beaker);
    Step();
    EXPECT_GT(beaker.solution.temperature, 20.0) << "the beaker on the plate is heated";

    // Below and Containing skip everything but vessels.
    CPipetaGraduada& pipette = Put<CPipetaGraduada>(125, -80);  // bottom 96: over both tops
    EXPECT_EQ(FindBelow(bench, pipette), &beaker);
    CTermometro probe;
    probe.MoveTo(130, 52);  // probe (135, 130): inside the thermometer and the beaker
    EXPECT_EQ(FindContaining(bench, probe), &beaker);
}

// What a vessel looks as if it stood on: the plate at (100, 200), 117 × 39, under the
// beaker's middle, its top edge overlapped by the beaker's lower part.
TEST_F(BenchTest, AVesselOverlappingAHeatSourcesTopStandsOnIt)
{
    struct Case {
        const char* what;
        int middle, bottom;
        bool found;
    };
    const Case cases[] = {
        {"bottom on the plate's bottom (inserted at one point)", 150, 239, true},
        {"bottom half way down the plate", 150, 220, true},
        {"bottom 5 above the top", 150, 195, true},
        {"bottom 6 above the top", 150, 194, false},
        {"bottom below the plate", 150, 240, false},
        {"middle on the left edge", 100, 220, true},
        {"middle just left of the plate", 99, 220, false},
        {"middle just right of the plate", 217, 220, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBenchList local;
        auto plate = std::make_unique<CParrilla>();
        plate->MoveTo(100, 200);
        auto beaker = std::make_unique<CVaso250>();
        beaker->MoveTo(c.middle - 43, c.bottom - 102);
        CEquipo* b = local.AddTail(std::move(beaker));
        CEquipo* p = local.AddTail(std::move(plate));
        EXPECT_EQ(HeatSourceUnder(local, *b), c.found ? p : nullptr);
    }
    // Neither a thermometer nor a vessel in the ice bath stands on a source.
    CBenchList local;
    auto bath = std::make_unique<CBanoHielo>();
    bath->MoveTo(100, 200);
    local.AddTail(std::move(bath));
    auto beaker = std::make_unique<CVaso250>();
    beaker->MoveTo(120, 230 - 102);
    EXPECT_EQ(HeatSourceUnder(local, *local.AddTail(std::move(beaker))), nullptr);
    auto plate = std::make_unique<CParrilla>();
    plate->MoveTo(300, 200);
    local.AddTail(std::move(plate));
    auto thermometer = std::make_unique<CTermometro>();
    thermometer->MoveTo(330, 220 - 82);
    EXPECT_EQ(HeatSourceUnder(local, *local.AddTail(std::move(thermometer))), nullptr);
}

TEST_F(BenchTest, ContainingTakesTheVesselNearerTheHeadAndExcludesRightAndBottomEdges)
{
    CVaso250& first = Put<CVaso250>(100, 100);   // (100, 100, 186, 202)
    CVaso250& second = Put<CVaso250>(150, 100);  // (150, 100, 236, 202)
    CTermometro t;
    struct Case {
        CPoint probe;
        CRecipiente* expected;
    };
    const Case cases[] = {
        {{160, 150}, &first}, {{186, 150}, &second}, {{236, 150}, nullptr},
        {{100, 100}, &first}, {{120, 202}, nullptr},  {{99, 150}, nullptr},
    };
    for (const Case& c : cases) {
        t.MoveTo(c.probe.x - 5, c.probe.y - 78);
        EXPECT_EQ(FindContaining(bench, t), c.expected) << c.probe.x << ", " << c.probe.y;
    }
}

TEST_F(BenchTest, LinksOfPipettesAndTheGlassTubeFollowTheBenchAndNeverPointAtThemselves)
{
    CVaso250& beaker = Put<CVaso250>(100, 300);
    CPipetaGraduada& pipette = Put<CPipetaGraduada>(130, 120);  // 17 × 176: bottom 296
    CTuboVidrio& tube = Put<CTuboVidrio>(500, 500);             // probe inside its own bounds
    Step();
    EXPECT_EQ(pipette.outflowPartner, &beaker);
    EXPECT_EQ(tube.outflowPartner, nullptr);
    pipette.MoveTo(130, 0);  // 124 pixels above the beaker's top
    Step();
    EXPECT_EQ(pipette.outflowPartner, nullptr);
    tube.MoveTo(beaker.left - 100, beaker.top - 50);  // probe (150, 367): in the beaker
    Step();
    EXPECT_EQ(tube.outflowPartner, &beaker);

    // Links made by commands are left alone for the other vessels.
    CVaso250& other = Put<CVaso250>(700, 0);
    beaker.outflowPartner = &other;
    Step();
    EXPECT_EQ(beaker.outflowPartner, &other);
}

// ---- order of treatment

class HeatOrder : public BenchTest {
protected:
    // A 250 mL beaker with 100 mL of water standing on a source at (100, 200).
    double Capacity(const CRecipiente& v) const
    {
        return v.solution.HeatCapacity(tables);
    }
};

TEST_F(HeatOrder, VesselNearerTheHeadGetsTheHeatAfterItsTick)
{
    CVaso250& beaker = Put<CVaso250>(110, 98);
    CParrilla& plate = Put<CParrilla>(100, 200);
    plate.SetLevel(5);
    Fill(beaker);
    const double c = Capacity(beaker);
    bool flagSeenByListener = false;
    SimulationClock clock;
    clock.SetTicksPerStep(1);
    clock.SetTickListener([&] { flagSeenByListener = beaker.solution.heatedThisTick == 1; });
    EXPECT_TRUE(clock.OnTimer(bench, tables, false));
    EXPECT_EQ(beaker.solution.heatedThisTick, 1);
    EXPECT_TRUE(flagSeenByListener) << "a titration drop in the same message finds the flag";
    EXPECT_DOUBLE_EQ(beaker.solution.temperature, 20 + 20 / c);  // no relaxation at 20 °C
    EXPECT_EQ(beaker.solution.condenseRate, 0.0001);
}

TEST_F(HeatOrder, VesselNearerTheTailGetsTheHeatBeforeItsTickWithTheFlagCleared)
{
    CParrilla& plate = Put<CParrilla>(100, 200);
    CVaso250& beaker = Put<CVaso250>(110, 98);
    plate.SetLevel(5);
    Fill(beaker);
    const double c = Capacity(beaker);
    Step();
    EXPECT_EQ(beaker.solution.heatedThisTick, 0);
    // Heated first, then relaxed by its own step.
    EXPECT_NEAR(beaker.solution.temperature, 20 + 20 / c - 2 / c, 1e-12);
}

TEST_F(HeatOrder, SwitchedOffPlateStillSetsTheFlagAndTheCondensationRate)
{
    CVaso250& beaker = Put<CVaso250>(110, 98);
    CParrilla& plate = Put<CParrilla>(100, 200);
    plate.HandleCommand(kCmdHotPlateOff);
    Fill(beaker);
    beaker.solution.condenseRate = 0.5;
    EXPECT_TRUE(Step());
    EXPECT_EQ(beaker.solution.heatedThisTick, 1);
    EXPECT_EQ(beaker.solution.condenseRate, 0.0001);
    EXPECT_EQ(beaker.solution.temperature, 20.0);
}

TEST_F(HeatOrder, OnABurnerAndInAnIceBathTheSourceNearerTheTailSetsTheRate)
{
    // Burner top at 200; the ice bath's rectangle reaches up to row 200 as well.
    for (bool bathLast : {false, true}) {
        bench.Clear();
        CVaso250& beaker = Put<CVaso250>(100, 98);
        if (bathLast) {
            Put<CMechero>(110, 200);
            Put<CBanoHielo>(150, 196);
        } else {
            Put<CBanoHielo>(150, 196);
            Put<CMechero>(110, 200);
        }
        Fill(beaker);
        beaker.solution.temperature = 50;
        beaker.solution.ambientTemperature = 50;
        const double c = Capacity(beaker);
        Step();
        EXPECT_EQ(beaker.solution.condenseRate, bathLast ? 0.01 : 0.0001) << bathLast;
        EXPECT_NEAR(beaker.solution.temperature, 50 + (5.0 - 20.0) / c, 1e-12) << "heated by both";

        // Moved away from both, it keeps the last rate.
        beaker.MoveTo(600, 0);
        Step();
        EXPECT_EQ(beaker.solution.condenseRate, bathLast ? 0.01 : 0.0001) << bathLast;
    }
}

TEST_F(BenchTest, InstrumentsSampleOrIdleAfterTheirTick)
{
    CVaso250& beaker = Put<CVaso250>(100, 100);
    Fill(beaker);
    CPhmetro& meter = Put<CPhmetro>(120, 0);  // probe (122, 128)
    CTermometro& idle = Put<CTermometro>(500, 0);
    idle.reading = 33;
    CTapaCalorimetro& lid = Put<CTapaCalorimetro>(800, 0);
    (void)lid;
    EXPECT_TRUE(Step());
    EXPECT_NEAR(meter.reading, 7.085, 0.01);  // neutral water at 20 °C
    EXPECT_EQ(idle.reading, 20.0);
    // Nothing changes any more: a beaker at room temperature, steady readings.
    EXPECT_FALSE(Step());
}

// ---- the timer

TEST_F(BenchTest, TicksPerStepFollowTheSpeedControl)
{
    struct Case {
        int slider;
        int steps;  // in 15 timer messages
    };
    for (const Case& c : {Case{1, 3}, Case{3, 5}, Case{5, 15}}) {
        CBenchList local;
        auto burner = std::make_unique<CMechero>();
        CMechero* b = static_cast<CMechero*>(local.AddTail(std::move(burner)));
        SimulationClock clock;
        clock.SetSpeed(c.slider);
        EXPECT_EQ(clock.TicksPerStep(), 6 - c.slider);
        int notified = 0, steps = 0, repaints = 0;
        clock.SetTickListener([&] { ++notified; });
        int lastFrame = b->flameFrame;
        for (int i = 0; i < 15; ++i) {
            repaints += clock.OnTimer(local, tables, false);
            steps += b->flameFrame != lastFrame;
            lastFrame = b->flameFrame;
        }
        EXPECT_EQ(steps, c.steps) << c.slider;
        EXPECT_EQ(repaints, c.steps) << c.slider;
        EXPECT_EQ(notified, 15) << c.slider;
        EXPECT_EQ(clock.TickCounter(), 0) << c.slider;
    }
    SimulationClock clock;
    EXPECT_EQ(clock.TicksPerStep(), 3);
    clock.SetTicksPerStep(0);
    EXPECT_EQ(clock.TicksPerStep(), 1);
    clock.SetTicksPerStep(9);
    EXPECT_EQ(clock.TicksPerStep(), 5);
}

TEST_F(BenchTest, BusyFlagStopsEverything)
{
    CVaso250& beaker = Put<CVaso250>(110, 98);
    CMechero& burner = Put<CMechero>(120, 200);
    Fill(beaker);
    SimulationClock clock;
    clock.SetTicksPerStep(1);
    int notified = 0;
    clock.SetTickListener([&] { ++notified; });
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(clock.OnTimer(bench, tables, true));
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(clock.TickCounter(), 0);
    EXPECT_EQ(burner.flameFrame, 0);
    EXPECT_EQ(beaker.solution.temperature, 20.0);
    EXPECT_TRUE(clock.OnTimer(bench, tables, false));
    EXPECT_EQ(notified, 1);
    EXPECT_GT(beaker.solution.temperature, 20.0);

    // The count towards the next step survives a busy spell.
    clock.SetTicksPerStep(3);
    clock.OnTimer(bench, tables, false);
    clock.OnTimer(bench, tables, true);
    EXPECT_EQ(clock.TickCounter(), 1);
}

TEST_F(BenchTest, EmptyBenchStillNotifiesEveryTimerMessage)
{
    SimulationClock clock;
    int notified = 0;
    clock.SetTickListener([&] { ++notified; });
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(clock.OnTimer(bench, tables, false));
    EXPECT_EQ(notified, 10);
    clock.SetTickListener(nullptr);
    EXPECT_FALSE(clock.OnTimer(bench, tables, false));
}

} // namespace
} // namespace korvo
