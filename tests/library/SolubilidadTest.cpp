// Solubility by crystallisation: potassium nitrate and 10 mL of water in a test tube,
// heated on the hot plate to 75 °C, the plate turned off until it all dissolves, then taken off to cool in the air with
// the thermometer in it; the temperature at which the first crystals appear is a point of
// the solubility curve. The tables (g per 100 g of water): 45.8 at 30 °C, 63.9 at 40 °C,
// 85.5 at 50 °C, 105 at 58 °C. A school laboratory reads the crystallisation within 2.5 °C.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

// Heats the tube's contents until all dissolves, cools them off the plate, and answers
// the thermometer's reading when the first crystals show.
double CrystallisationTemperature(LabBench& lab, CTuboEnsaye& tube)
{
    auto& plate = lab.Insert<CParrilla>(code::kParrilla, 300, 600);
    EXPECT_TRUE(lab.Command(kCmdLevel5, plate));
    lab.StandOn(tube, plate);
    auto& thermometer = lab.Insert<CTermometro>(code::kTermometro, 300, 50);
    lab.Dip(thermometer, tube);
    // Heated to 75 °C, then the plate turned off while the last of the solid dissolves.
    int steps = 0;
    for (; steps < 3000 && LabBench::Read(thermometer) < 75; ++steps)
        lab.Run(1);
    EXPECT_TRUE(lab.Command(kCmdHotPlateOff, plate));
    for (steps = 0; steps < 3000 && tube.solution.solid.TotalMoles() > 0; ++steps)
        lab.Run(1);
    EXPECT_EQ(tube.solution.solid.TotalMoles(), 0) << "it all dissolved";
    // Off the plate (the thermometer goes with the tube) to cool in the air.
    lab.document->MoveBy(tube, 300, 0);
    lab.document->MoveBy(thermometer, 300, 0);
    lab.document->PlaceAfterDrag(thermometer);
    for (steps = 0; steps < 20000 && tube.solution.solid.TotalMoles() == 0; ++steps)
        lab.Run(1);
    EXPECT_GT(tube.solution.solid.TotalMoles(), 0) << "crystals appeared";
    return LabBench::Read(thermometer);
}

struct CurvePoint {
    double grams;        // in 10 mL of water
    double temperature;  // °C, the tables'
};

const CurvePoint kCurve[] = {{4.58, 30}, {6.39, 40}, {8.55, 50}, {10.5, 58}};

class Solubilidad : public ::testing::TestWithParam<CurvePoint> {};

TEST_P(Solubilidad, CrystalsAppearAtTheTemperatureOfTheTables)
{
    LabBench lab("solubilidad-cristalizacion");
    auto& tube = lab.Insert<CTuboEnsaye>(code::kTuboEnsaye, 300, 400);
    lab.AddWater(tube, 10);
    lab.AddReagent(tube, "Nitrato de potasio", GetParam().grams);
    const double t = CrystallisationTemperature(lab, tube);
    std::printf("%.2f g en 10 mL: cristaliza a %.1f °C (tablas %.0f °C)\n", GetParam().grams, t, GetParam().temperature);
    EXPECT_NEAR(t, GetParam().temperature, 2.5);
}

INSTANTIATE_TEST_SUITE_P(Curva, Solubilidad, ::testing::ValuesIn(kCurve));

// The unknown solution's crystallisation temperature read on the tables' curve gives its
// concentration.
TEST(SolubilidadProblema, TheCurveGivesTheUnknownsConcentration)
{
    LabBench lab("solubilidad-cristalizacion");
    auto& tube = lab.Insert<CTuboEnsaye>(code::kTuboEnsaye, 300, 400);
    lab.AddReagent(tube, "Disolución de nitrato de potasio (problema)", 10);
    const double t = CrystallisationTemperature(lab, tube);
    // Between the tables' points, straight.
    double solubility = 0;
    for (size_t i = 0; i + 1 < std::size(kCurve); ++i) {
        const CurvePoint& a = kCurve[i];
        const CurvePoint& b = kCurve[i + 1];
        if (t >= a.temperature && t <= b.temperature)
            solubility = 10 * (a.grams + (b.grams - a.grams) * (t - a.temperature) / (b.temperature - a.temperature));
    }
    std::printf("problema: cristaliza a %.1f °C, %.1f g/100 g\n", t, solubility);
    lab.ExpectGraded("Solubilidad del problema a su temperatura de cristalización", solubility);
}

} // namespace
} // namespace korvo::test
