// The heat of neutralisation: 50 mL of 1 M hydrochloric acid in the calorimeter, 50 mL of
// 1 M sodium hydroxide poured in, the lid's thermometer read before and at its highest.
// The textbook: 0.05 mol of water formed releases 0.05 x 57.1 kJ = 2.86 kJ into about
// 100 g of solution, a rise of 6.8 °C. A school calorimeter gives the rise within 0.5 °C
// and ΔH within 10 % (±5.7 kJ/mol).

#include "library/LabBench.h"

namespace korvo::test {
namespace {

TEST(CalorNeutralizacion, TheTemperatureRiseGivesMinus57KilojoulesPerMole)
{
    LabBench lab("calor-neutralizacion");
    auto& calorimeter = lab.Insert<CCalorimetro>(code::kCalorimetro, 300, 400);
    lab.AddReagent(calorimeter, "Ácido clorhídrico 1 Molar", 50);
    auto& base = lab.Insert<CVaso100>(code::kVaso100, 100, 400);
    lab.AddReagent(base, "Hidróxido de sodio 1 Molar", 50);
    ASSERT_TRUE(lab.Command(kCmdCoverCalorimeter, calorimeter));
    ASSERT_NE(calorimeter.lidSlot, nullptr);
    lab.Run(5);
    const double before = LabBench::Read(*calorimeter.lidSlot);
    EXPECT_NEAR(before, 20, 0.5);

    lab.Decant(base, calorimeter);
    double highest = before;
    for (int step = 0; step < 30; ++step) {
        lab.Run(1);
        highest = std::max(highest, LabBench::Read(*calorimeter.lidSlot));
    }
    const double rise = highest - before;
    // q = m c ΔT with the solution's 100 g and 4.18 J/(g °C); ΔH per mole of water formed.
    const double deltaH = -(100 * 4.18 * rise) / 1000 / 0.05;
    std::printf("ΔT = %.2f °C, ΔH = %.1f kJ/mol\n", rise, deltaH);
    EXPECT_NEAR(rise, 57.1 * 0.05 * 1000 / (100 * 4.18), 0.5);
    EXPECT_NEAR(deltaH, -57.1, 5.7);
}

} // namespace
} // namespace korvo::test
