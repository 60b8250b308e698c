// Chloride in a water by Mohr's method: 20 mL of the well water (0.0200 M chloride, 709
// mg/L) with 1 mL of 5 % potassium chromate, titrated with 0.0200 M silver nitrate. White
// silver chloride settles first; the first drop past the chloride leaves red silver chromate
// in the precipitate, which the student sees turn. The textbook: 20.0 mL; a school
// laboratory gets the chloride within 3 %.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

TEST(ClorurosMohr, ThePrecipitateTurnsRedAtTheChlorideEquivalence)
{
    LabBench lab("cloruros-mohr");
    auto& flask = lab.Insert<CErlenmeyer250>(code::kErlenmeyer250, 300, 400);
    lab.PipetteSample("Agua de pozo (problema)", 2, flask);
    lab.AddReagent(flask, "Cromato de potasio 5 % (indicador)", 1);
    lab.Run(2);

    lab.BuretteOver("Nitrato de plata 0.0200 Molar", flask);
    // The first millilitre: white silver chloride, the colour of the precipitate to watch.
    lab.Titrate([] { return false; }, 1.0);
    lab.Run(2);
    ASSERT_GT(flask.solution.solid.TotalMoles(), 0) << "silver chloride settles";
    const Colour white = PhaseColour(lab.Tables(), flask.solution.solid).colour;
    const double ml = lab.Titrate([&] { return PhaseColour(lab.Tables(), flask.solution.solid).colour != white; }, 45);
    const double chloride = ml * 0.0200 / 20 * 35453;  // mg/L
    std::printf("rojo a %.2f mL: %.0f mg/L de cloruro\n", ml, chloride);
    EXPECT_NEAR(ml, 20.0, 0.6);
    lab.ExpectGraded("Cloruros del agua", chloride);
}

} // namespace
} // namespace korvo::test
