// Scenarios over the clock: water heated to boiling on a hot plate, then cooled in the ice
// bath, with a thermometer standing in it all the way.

#include "BenchFixture.h"

namespace korvo {
namespace {

class Scenario : public test::BenchTest {
protected:
    // Runs `messages` timer messages at the default speed, checking after each step that
    // the thermometer shows the beaker's temperature.
    void Run(int messages, const std::function<void(int)>& afterStep)
    {
        for (int i = 0; i < messages; ++i) {
            const int before = clock.TickCounter();
            clock.OnTimer(bench, tables, false);
            if (clock.TickCounter() == 0 && before == SimulationClock::kDefaultTicksPerStep - 1)
                afterStep(i);
        }
    }

    SimulationClock clock;
};

TEST_F(Scenario, WaterOnAHotPlateBoilsAndThenCoolsInTheIceBathWithoutGoingBelowZero)
{
    // Inserted as the user would: the hot plate, then the beaker (at the head), then the
    // thermometer dragged into the beaker (moved to the tail).
    CParrilla& plate = PutAtHead<CParrilla>(100, 300);
    CVaso250& beaker = PutAtHead<CVaso250>(115, 300 - 102);
    CTermometro& thermometer = PutAtHead<CTermometro>(140, 198 + 102 - 82 - 10);
    bench.MoveToTail(&thermometer);
    plate.HandleCommand(kCmdLevel5);
    Fill(beaker);

    double highest = 0, previous = 20;
    int steps = 0, firstBoilingStep = -1;
    Run(3 * 1000, [&](int) {
        ++steps;
        const double t = beaker.solution.temperature;
        EXPECT_EQ(thermometer.reading, t);
        EXPECT_LE(t, 100.0);
        if (firstBoilingStep < 0) {
            EXPECT_GT(t, previous) << "warms at every step until it boils";
            if (t == 100.0)
                firstBoilingStep = steps;
        }
        previous = t;
        highest = std::max(highest, t);
    });
    ASSERT_GT(firstBoilingStep, 0) << "reached boiling";
    // 20 cal per step in, 2 relaxed out, over the 100 cal/°C of 100 g of water.
    EXPECT_NEAR(firstBoilingStep, 80 / (18.0 / 100), 30);
    EXPECT_EQ(beaker.solution.boilIntensity, 30);
    EXPECT_GT(beaker.solution.gas.TotalMoles() + (100 - beaker.solution.liquid.volume), 0) << "water boils off";
    EXPECT_EQ(thermometer.DisplayText(), "100 \xC2\xBA" "C");

    // Into the ice bath, which is moved to the head after its drag; the thermometer goes
    // with the beaker and is moved to the tail.
    CBanoHielo& bath = PutAtHead<CBanoHielo>(400, 300);
    beaker.MoveTo(410, 300 + 40 - 102);
    thermometer.MoveBy(beaker.left - 115, beaker.top - 198);
    bench.MoveToTail(&thermometer);
    double lowest = 100;
    Run(3 * 1200, [&](int) {
        const double t = beaker.solution.temperature;
        EXPECT_GE(t, 0.0);
        EXPECT_GE(thermometer.reading, 0.0);
        lowest = std::min(lowest, t);
    });
    EXPECT_EQ(beaker.solution.condenseRate, 0.01);
    // The bath takes it to 0 °C, the room's 2 cal bring it back a little above.
    EXPECT_NEAR(lowest, 2 / beaker.solution.HeatCapacity(tables), 1e-9);
    EXPECT_LT(thermometer.reading, 0.05);
    EXPECT_EQ(thermometer.DisplayText(), "0 \xC2\xBA" "C");
    (void)bath;
}

} // namespace
} // namespace korvo
