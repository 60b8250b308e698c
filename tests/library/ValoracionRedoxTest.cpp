// A redox titration: a vitamin C tablet dissolved in 100 mL (the unknown), 10 mL of it
// pipetted with water and starch, titrated with 0.0100 M iodine until the first drop that
// stays blue. C6H8O6 + I2 -> C6H6O6 + 2 HI, so the tablet holds V x 0.0100 x 176.12 x 10 mg;
// the textbook: 500 mg, 28.4 mL. A school laboratory gets it within 3 %.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

TEST(ValoracionRedox, TheFirstBlueDropGivesTheTabletsVitaminC)
{
    LabBench lab("valoracion-redox");
    auto& flask = lab.Insert<CErlenmeyer250>(code::kErlenmeyer250, 300, 400);
    lab.AddWater(flask, 20);
    lab.PipetteSample("Vitamina C (problema)", 1, flask);
    lab.AddIndicator(flask, "Almidón");
    lab.Run(2);
    const Colour colourless = lab.LiquidColour(flask);

    lab.BuretteOver("Yodo 0.0100 Molar (en yoduro de potasio)", flask);
    const double ml = lab.Titrate([&] { return lab.LiquidColour(flask) != colourless; }, 50);
    const double mg = ml * 0.0100 * 176.12 * 10;
    std::printf("azul a %.2f mL de yodo: %.0f mg de vitamina C\n", ml, mg);
    EXPECT_NEAR(mg, 500, 15);
    lab.ExpectGraded("Vitamina C del comprimido", mg);
}

} // namespace
} // namespace korvo::test
