// Densities: the mass from the balance (tared with the empty cylinder on it) and the volume
// from the 100 mL cylinder's mark; a solid's volume by the water it displaces. A school
// laboratory gets a liquid's density to 0.02 g/mL and a metal's to 5 %, enough to tell
// aluminium from zinc and copper from iron.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

// The volume the cylinder's mark shows: the liquid with whatever sank in it.
double Mark(const CRecipiente& cylinder) { return cylinder.solution.liquid.volume + cylinder.solution.solid.volume; }

// A 100 mL cylinder on the balance, tared empty.
struct Weighing {
    LabBench& lab;
    CBalanza& balance;
    CProbeta100& cylinder;
};
Weighing TaredCylinder(LabBench& lab)
{
    auto& balance = lab.Insert<CBalanza>(code::kBalanza, 300, 450);
    auto& cylinder = lab.Insert<CProbeta100>(code::kProbeta100, 100, 300);
    lab.PutOnBalance(cylinder, balance);
    lab.Run(2);
    EXPECT_GT(LabBench::Read(balance), 0) << "the empty cylinder weighs something";
    EXPECT_TRUE(lab.Command(kCmdTare, balance));
    lab.Run(1);
    EXPECT_NEAR(LabBench::Read(balance), 0, 1e-9);
    return {lab, balance, cylinder};
}

struct LiquidCase {
    const char* liquid;  // nullptr: water ("Agregar agua")
    double density;      // g/mL, the table's
};

class DensidadLiquido : public ::testing::TestWithParam<LiquidCase> {};

TEST_P(DensidadLiquido, FiftyMillilitresOnTheTaredBalance)
{
    LabBench lab("densidades");
    const Weighing w = TaredCylinder(lab);
    if (GetParam().liquid == nullptr)
        lab.AddWater(w.cylinder, 50);
    else
        lab.AddReagent(w.cylinder, GetParam().liquid, 50);
    lab.Run(2);
    const double volume = Mark(w.cylinder);
    EXPECT_NEAR(volume, 50, 0.5);
    const double density = LabBench::Read(w.balance) / volume;
    std::printf("%s: %.3f g/mL\n", GetParam().liquid ? GetParam().liquid : "Agua", density);
    EXPECT_NEAR(density, GetParam().density, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Liquidos, DensidadLiquido,
                         ::testing::Values(LiquidCase{nullptr, 1.00}, LiquidCase{"Etanol", 0.79}));

struct MetalCase {
    const char* sample;
    double density;  // the teacher's answer: aluminium, copper
};

class DensidadMetal : public ::testing::TestWithParam<MetalCase> {};

TEST_P(DensidadMetal, TheWaterDisplacedGivesTheMetalsVolume)
{
    LabBench lab("densidades");
    const Weighing w = TaredCylinder(lab);
    lab.AddWater(w.cylinder, 50);
    lab.Run(2);
    const double before = Mark(w.cylinder);
    EXPECT_TRUE(lab.Command(kCmdTare, w.balance));
    lab.Run(1);
    lab.AddReagent(w.cylinder, GetParam().sample, 25);
    lab.Run(5);
    const double mass = LabBench::Read(w.balance);
    EXPECT_NEAR(mass, 25, 0.01);
    const double density = mass / (Mark(w.cylinder) - before);
    std::printf("%s: %.2f g/mL\n", GetParam().sample, density);
    EXPECT_NEAR(density, GetParam().density, 0.05 * GetParam().density);
    lab.ExpectGraded(std::string("Densidad del metal problema ") + (GetParam().density < 5 ? "A" : "B"), density);
}

INSTANTIATE_TEST_SUITE_P(Metales, DensidadMetal,
                         ::testing::Values(MetalCase{"Metal problema A (granalla)", 2.70},
                                           MetalCase{"Metal problema B (granalla)", 8.96}));

} // namespace
} // namespace korvo::test
