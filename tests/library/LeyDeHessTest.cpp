// Hess's law in the calorimeter:
//   1. 2.00 g of sodium hydroxide (0.050 mol) dissolved in 100 mL of water,
//   2. 2.00 g of it straight into 100 mL of 0.5 M hydrochloric acid,
//   3. 50 mL of 1 M sodium hydroxide and 50 mL of 1 M hydrochloric acid.
// Each ΔH = −m c ΔT / n with the solution's 100 g; the tables: −44.5, −101.6 and
// −57.1 kJ/mol. A school calorimeter gives each within 10 %, and ΔH2 = ΔH1 + ΔH3 as well.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

// The calorimeter covered, `first` in it; `then` poured or added; the lid's thermometer read
// before and at its highest. Answers ΔH in kJ/mol for 0.050 mol.
template <typename Fill, typename Then>
double Enthalpy(Fill first, Then then)
{
    LabBench lab("ley-de-hess");
    auto& calorimeter = lab.Insert<CCalorimetro>(code::kCalorimetro, 300, 400);
    first(lab, calorimeter);
    EXPECT_TRUE(lab.Command(kCmdCoverCalorimeter, calorimeter));
    lab.Run(3);
    const double before = LabBench::Read(*calorimeter.lidSlot);
    then(lab, calorimeter);
    double highest = before;
    for (int step = 0; step < 30; ++step) {
        lab.Run(1);
        highest = std::max(highest, LabBench::Read(*calorimeter.lidSlot));
    }
    return -(100 * 4.18 * (highest - before)) / 1000 / 0.050;
}

TEST(LeyDeHess, TheDirectRouteEqualsTheSumOfTheTwoSteps)
{
    const double dissolving = Enthalpy([](LabBench& lab, CCalorimetro& c) { lab.AddWater(c, 100); },
                                       [](LabBench& lab, CCalorimetro& c) {
                                           lab.AddReagent(c, "Hidróxido de sodio en lentejas", 2.00);
                                       });
    const double direct = Enthalpy(
        [](LabBench& lab, CCalorimetro& c) { lab.AddReagent(c, "Ácido clorhídrico 0.5 Molar", 100); },
        [](LabBench& lab, CCalorimetro& c) { lab.AddReagent(c, "Hidróxido de sodio en lentejas", 2.00); });
    const double neutralising = Enthalpy(
        [](LabBench& lab, CCalorimetro& c) { lab.AddReagent(c, "Ácido clorhídrico 1 Molar", 50); },
        [](LabBench& lab, CCalorimetro& c) {
            auto& base = lab.Insert<CVaso100>(code::kVaso100, 100, 400);
            lab.AddReagent(base, "Hidróxido de sodio 1 Molar", 50);
            lab.Decant(base, c);
        });
    std::printf("ΔH1 = %.1f, ΔH2 = %.1f, ΔH3 = %.1f kJ/mol; ΔH1 + ΔH3 = %.1f\n", dissolving, direct, neutralising,
                dissolving + neutralising);
    EXPECT_NEAR(dissolving, -44.5, 4.45);
    EXPECT_NEAR(direct, -101.6, 10.2);
    EXPECT_NEAR(neutralising, -57.1, 5.7);
    EXPECT_NEAR(direct, dissolving + neutralising, 0.1 * 101.6);
    LabBench key("ley-de-hess");
    key.ExpectGraded("Entalpía de disolución del NaOH", dissolving);
    key.ExpectGraded("Entalpía de la reacción directa", direct);
    key.ExpectGraded("Entalpía de neutralización", neutralising);
}

} // namespace
} // namespace korvo::test
