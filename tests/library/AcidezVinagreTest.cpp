// Acidity of a commercial vinegar: 10 mL of each sample pipetted into a flask with water
// and phenolphthalein, titrated with 0.5 M sodium hydroxide from a 50 mL burette until the
// first drop that turns the flask pink. A school laboratory takes the result to within
// 0.1 % (m/v) of the label (two drops of the burette are 0.03 %).

#include "library/LabBench.h"

namespace korvo::test {
namespace {

struct VinegarCase {
    const char* sample;
    double percent;      // g of acetic acid per 100 mL, the teacher's answer
    const char* answer;  // the practice's answer it is handed in as
};

class AcidezVinagre : public ::testing::TestWithParam<VinegarCase> {};

TEST_P(AcidezVinagre, TitrationWithPhenolphthaleinGivesTheLabelsAcidity)
{
    const VinegarCase& c = GetParam();
    LabBench lab("acidez-vinagre");

    auto& flask = lab.Insert<CErlenmeyer250>(code::kErlenmeyer250, 300, 400);
    lab.AddWater(flask, 20);
    lab.PipetteSample(c.sample, 1, flask);
    lab.AddIndicator(flask, "Fenolftaleina");
    lab.Run(3);
    const CIndicadores& phenolphthalein = lab.IndicatorNamed("Fenolftaleina");
    const Colour colourless = lab.LiquidColour(flask);
    EXPECT_NE(colourless, phenolphthalein.highColour);

    lab.BuretteOver("Hidróxido de sodio 0.5 Molar", flask);

    // The end point: the flask is painted pink (no longer the colourless liquid).
    const double ml = lab.Titrate([&] { return lab.LiquidColour(flask) != colourless; }, 50);
    const double percent = ml * 0.5 * 60.05 * 100 / (1000 * 10);
    std::printf("%s: %.2f mL de NaOH 0.5 M, %.2f %% (m/v)\n", c.sample, ml, percent);
    EXPECT_NEAR(percent, c.percent, 0.1);
    EXPECT_GE(percent, 5.0);
    EXPECT_LE(percent, 6.0);
    lab.ExpectGraded(c.answer, percent);
}

INSTANTIATE_TEST_SUITE_P(Samples, AcidezVinagre,
                         ::testing::Values(VinegarCase{"Vinagre de vino (problema A)", 5.2,
                                                       "Acidez del vinagre de vino (problema A)"},
                                           VinegarCase{"Vinagre de manzana (problema B)", 5.8,
                                                       "Acidez del vinagre de manzana (problema B)"}));

} // namespace
} // namespace korvo::test
