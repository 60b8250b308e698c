// Kinetics: 100 mL of 10-volume hydrogen peroxide in a beaker, warmed on the hot plate to
// 20, 30 or 40 °C, then on the balance with 1.00 g of manganese dioxide: the time for the
// balance to fall by 0.10 g (the oxygen that leaves), read on the balance's plot (0.3 s a
// step at the normal speed). The textbook: the rate about doubles for every 10 °C (an
// activation energy near 55 kJ/mol), so each time is about half the one before (a school
// laboratory sees 1.6 to 2.7 times); without the catalyst nothing is seen in ten times as
// long, and the catalyst is all there at the end.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

constexpr double kSecondsPerStep = 0.3;  // 100 ms a tick, three ticks a step

// Seconds for 0.10 g of oxygen to leave at `celsius`, with the catalyst or without it
// (then: the mass lost in `limit` seconds is put in `lostWithout`).
double SecondsToLose(double celsius, bool catalyst, double limit = 1e9, double* lostWithout = nullptr)
{
    LabBench lab("cinetica");
    auto& beaker = lab.Insert<CVaso250>(code::kVaso250, 300, 400);
    lab.AddReagent(beaker, "Agua oxigenada 10 volúmenes", 100);
    auto& thermometer = lab.Insert<CTermometro>(code::kTermometro, 300, 50);
    lab.Dip(thermometer, beaker);
    lab.Run(1);
    if (celsius > LabBench::Read(thermometer) + 0.5) {
        auto& plate = lab.Insert<CParrilla>(code::kParrilla, 300, 600);
        EXPECT_TRUE(lab.Command(kCmdLevel5, plate));
        lab.StandOn(beaker, plate);
        lab.Dip(thermometer, beaker);
        for (int step = 0; step < 2000 && LabBench::Read(thermometer) < celsius; ++step)
            lab.Run(1);
    }
    auto& balance = lab.Insert<CBalanza>(code::kBalanza, 700, 600);
    lab.PutOnBalance(beaker, balance);
    lab.Dip(thermometer, beaker);
    lab.Run(1);
    const double start = LabBench::Read(balance) + (catalyst ? 1.00 : 0.0);
    if (catalyst)
        lab.AddReagent(beaker, "Dióxido de manganeso (catalizador)", 1.00);
    lab.Run(1);
    int steps = 1;
    for (; steps * kSecondsPerStep < limit && LabBench::Read(balance) > start - 0.10; ++steps)
        lab.Run(1);
    if (lostWithout != nullptr)
        *lostWithout = start - LabBench::Read(balance);
    if (catalyst)
        EXPECT_NEAR(beaker.solution.solid.TotalMoles(), 1.00 / 86.937, 1e-9) << "the catalyst is all there";
    return steps * kSecondsPerStep;
}

TEST(Cinetica, TenDegreesMoreAboutHalveTheTime)
{
    const double t20 = SecondsToLose(20, true);
    const double t30 = SecondsToLose(30, true);
    const double t40 = SecondsToLose(40, true);
    std::printf("0.10 g de oxígeno: %.0f s a 20 °C, %.0f s a 30 °C, %.0f s a 40 °C\n", t20, t30, t40);
    EXPECT_GT(t20 / t30, 1.6);
    EXPECT_LT(t20 / t30, 2.7);
    EXPECT_GT(t30 / t40, 1.6);
    EXPECT_LT(t30 / t40, 2.7);
}

TEST(Cinetica, WithoutTheCatalystNothingIsSeen)
{
    const double withIt = SecondsToLose(20, true);
    double lost = 0;
    SecondsToLose(20, false, 10 * withIt, &lost);
    std::printf("sin catalizador, en %.0f s: %.4f g\n", 10 * withIt, lost);
    EXPECT_LT(lost, 0.01);
}

} // namespace
} // namespace korvo::test
