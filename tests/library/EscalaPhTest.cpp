// The pH scale: household solutions, each in a test tube, read with the pH meter and seen
// with three indicators. The figures are the textbook's (strong acids and bases whole, weak
// ones from their Ka or Kb by the quadratic); a school pH meter reads to 0.1. Each
// indicator shows its acid colour below its range and its basic colour above it.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

struct Household {
    const char* solution;
    double pH;
};

// Water's pKw at 20 °C, the bench's room temperature (tabulated: 14.167; 14.00 at 25 °C).
constexpr double kPKw20 = 14.167;

// The [H+] (or [OH-]) of a weak acid (or base) of constant k at concentration c.
double Weak(double k, double c) { return (-k + std::sqrt(k * k + 4 * k * c)) / 2; }

const Household kSolutions[] = {
    {"Salfumán diluido (HCl 0.01 M)", 2.00},
    {"Vinagre", -std::log10(Weak(1.8e-5, 0.83))},
    {"Zumo de limón diluido", -std::log10(Weak(7.4e-4, 0.06))},
    {"Agua con sal", kPKw20 / 2},
    {"Acetato de sodio 0.1 M", kPKw20 + std::log10(Weak(std::pow(10, -kPKw20) / 1.8e-5, 0.1))},
    {"Amoníaco doméstico diluido", kPKw20 + std::log10(Weak(1.8e-5, 0.1))},
    {"Desatascador diluido (NaOH 0.01 M)", kPKw20 - 2},
    {"Disolución problema X", kPKw20 + std::log10(Weak(1.8e-5, 0.02))},
    {"Disolución problema Y", -std::log10(Weak(1.8e-5, 0.2))},
};

class EscalaPh : public ::testing::TestWithParam<Household> {};

TEST_P(EscalaPh, ThePhMeterAndTheIndicatorsAgreeWithTheTextbook)
{
    const Household& h = GetParam();
    LabBench lab("escala-ph");
    auto& tube = lab.Insert<CTuboEnsaye>(code::kTuboEnsaye, 300, 400);
    lab.AddReagent(tube, h.solution, 15);
    auto& meter = lab.Insert<CPhmetro>(code::kPhmetro, 300, 100);
    lab.Dip(meter, tube);
    lab.Run(3);
    const double pH = LabBench::Read(meter);
    std::printf("%s: pH %.2f (tablas %.2f)\n", h.solution, pH, h.pH);
    EXPECT_NEAR(pH, h.pH, 0.1);

    // Three more tubes of the solution, one indicator each, as the procedure has it.
    for (const char* name : {"Naranja de Metilo", "Azul de Bromotimol", "Fenolftaleina"}) {
        auto& withIndicator = lab.Insert<CTuboEnsaye>(code::kTuboEnsaye, 500, 400);
        lab.AddReagent(withIndicator, h.solution, 5);
        lab.AddIndicator(withIndicator, name);
        lab.Run(2);
        const CIndicadores& indicator = lab.IndicatorNamed(name);
        const Colour seen = IndicatorColour(lab.Tables(), indicator, withIndicator.solution.liquid);
        if (h.pH < indicator.lowValue - 0.2)
            EXPECT_EQ(seen, indicator.lowColour) << name;
        else if (h.pH > indicator.highValue + 0.2)
            EXPECT_EQ(seen, indicator.highColour) << name;
        lab.document->Remove(&withIndicator);
    }
}

INSTANTIATE_TEST_SUITE_P(Disoluciones, EscalaPh, ::testing::ValuesIn(kSolutions));

} // namespace
} // namespace korvo::test
