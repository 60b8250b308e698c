#include <cmath>

#include <gtest/gtest.h>

#include "model/BuiltinTablesFixture.h"
#include "model/CSeno.h"

using namespace korvo;
using korvo::testing::TablesBuilder;

TEST(Neutralisation, TakesTheIonisedAcidAndBaseInOneStep)
{
    const PracticeTables t = korvo::testing::Practice903();
    const int32_t naoh = 2, hcl = 3, nacl = 4;
    CSeno s;
    s.liquid.AddSubstance(t, kWater, 100, AmountUnit::Millilitres);
    s.liquid.AddSubstance(t, naoh, 0.001, AmountUnit::Moles);
    s.liquid.AddSubstance(t, hcl, 0.0001654, AmountUnit::Moles);
    EXPECT_DOUBLE_EQ(Extent(t, 0, s), 0.0001654);
    const double capacity = s.HeatCapacity(t);
    EXPECT_TRUE(RunReactions(t, s));
    EXPECT_NEAR(s.MolesEverywhere(naoh), 0.0008346, 1e-15);
    EXPECT_NEAR(s.MolesEverywhere(hcl), 0.0, 1e-18);
    EXPECT_NEAR(s.MolesEverywhere(nacl), 0.0001654, 1e-15);
    // 13.4 kcal released per mole neutralised: +2.2 cal.
    EXPECT_NEAR((s.temperature - 20) * capacity, 0.0001654 * 13.4e3, 1e-9);
    EXPECT_EQ(s.heatedThisTick, 1);
    // The heat warms: the base left over stays dissolved, and the liquid reads its pH.
    EXPECT_NEAR(s.liquid.MolesOf(naoh), 0.0008346, 1e-15);
    EXPECT_EQ(s.solid.TotalMoles(), 0.0);
    // Read at 25 °C, where pKw is 14.
    EXPECT_NEAR(s.liquid.PH(t, 25), 14 + std::log10(0.0008346 / 0.1), 1e-3);
    // Nothing left to neutralise.
    EXPECT_LE(Extent(t, 0, s), 0.0);
}

TEST(Neutralisation, OneHundredthOfAMoleWarmsAHundredMillilitresByOnePointThreeDegrees)
{
    // 0.01 mol of HCl and of NaOH in 100 mL: 13.4 kcal/mol × 0.01 mol over 100 g of water
    // at 1 cal/(g·°C) is 1.34 °C (the salt and the ions add a trace of heat capacity).
    const PracticeTables t = korvo::testing::Practice903();
    const int32_t naoh = 2, hcl = 3;
    CSeno s;
    s.liquid.AddSubstance(t, kWater, 100, AmountUnit::Millilitres);
    s.liquid.AddSubstance(t, naoh, 0.01, AmountUnit::Moles);
    s.liquid.AddSubstance(t, hcl, 0.01, AmountUnit::Moles);
    s.heatedThisTick = 1;  // no relaxation in this step
    s.Step(t);
    EXPECT_NEAR(s.temperature - 20, 1.3, 0.2);
    EXPECT_GT(s.temperature, 20) << "neutralisation is exothermic";
    EXPECT_NEAR(s.MolesEverywhere(hcl), 0, 1e-15);
    // Neutral: read at 25 °C, where water's pKw is 14 (the warmed liquid itself reads 7.06).
    EXPECT_NEAR(s.liquid.PH(t, 25), 7.0, 0.01);
}

class CopperSulfateWater : public ::testing::Test {
protected:
    // 902: water 0, oxygen 1, CuSO4 2, pentahydrate 3; hydration is reaction
    // 0, dehydration reaction 1.
    PracticeTables t = korvo::testing::Practice902();
    static constexpr int32_t kAnhydrous = 2, kPenta = 3, kHydration = 0, kDehydration = 1;
};

TEST_F(CopperSulfateWater, DehydrationNeeds35Degrees)
{
    CSeno s;
    s.solid.AddSubstance(t, kPenta, 0.01, AmountUnit::Moles);
    s.temperature = 34.99;
    EXPECT_EQ(Extent(t, kDehydration, s), 0.0);
    EXPECT_FALSE(RunReactions(t, s));
    s.temperature = 35;
    EXPECT_DOUBLE_EQ(Extent(t, kDehydration, s), 0.001);
    EXPECT_TRUE(RunReactions(t, s));
    EXPECT_NEAR(s.solid.MolesOf(kPenta), 0.009, 1e-15);
    EXPECT_NEAR(s.solid.MolesOf(kAnhydrous), 0.001, 1e-15);
    EXPECT_NEAR(s.gas.MolesOf(kWater), 0.005, 1e-15);
}

TEST_F(CopperSulfateWater, HydrationTakesWhateverRunsOutFirst)
{
    struct Case { double sulfate, waterMoles, extent; } cases[] = {
        {0.01, 1.0, 0.01},    // sulfate limits
        {0.01, 0.02, 0.004},  // water limits (0.02 ÷ 5)
    };
    for (const Case& c : cases) {
        CSeno s;
        s.solid.AddSubstance(t, kAnhydrous, c.sulfate, AmountUnit::Moles);
        s.liquid.AddSubstance(t, kWater, c.waterMoles, AmountUnit::Moles);
        EXPECT_DOUBLE_EQ(Extent(t, kHydration, s), c.extent);
        RunReactions(t, s);
        EXPECT_NEAR(s.solid.MolesOf(kPenta), c.extent, 1e-15);
        EXPECT_NEAR(s.solid.MolesOf(kAnhydrous), c.sulfate - c.extent, 1e-15);
        EXPECT_NEAR(s.liquid.MolesOf(kWater), c.waterMoles - 5 * c.extent, 1e-15);
        EXPECT_GT(s.temperature, 20);  // 0.25 kcal per mole: it warms
    }
}

namespace {

// Water, oxygen and three plain liquids X, Y, Z for made-up reactions.
class MadeUpReactions : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* f : {"X", "Y", "Z"}) {
            CComponentes s;
            s.formula = f;
            s.molarMass = 50;
            s.density = 1;
            s.roomState = 1;
            s.boilingPoint = 200;
            b.t.components.push_back(s);
        }
        interior.liquid.AddSubstance(b.t, kWater, 100, AmountUnit::Millilitres);
    }
    CReacciones& Add(std::array<int32_t, 3> reactants, std::array<int32_t, 3> coefs,
                     std::array<int32_t, 3> selectors, std::array<int32_t, 3> products,
                     std::array<int32_t, 3> productCoefs)
    {
        CReacciones r;
        const int32_t none = b.t.SubstanceCount();
        for (size_t i = 0; i < 3; ++i) {
            r.reactant[i] = reactants[i] < 0 ? none : reactants[i];
            r.reactantCoef[i] = coefs[i];
            r.reactantPhase[i] = selectors[i];
            r.product[i] = products[i] < 0 ? none : products[i];
            r.productCoef[i] = productCoefs[i];
            r.productPhase[i] = kSelectorLiquid;
        }
        r.unlimited = 1;
        r.catalyst = none;
        b.t.reactions.push_back(r);
        return b.t.reactions.back();
    }
    TablesBuilder b{{1, 14}};
    CSeno interior;
    static constexpr int32_t X = 2, Y = 3, Z = 4, kNone = -1;
};

} // namespace

TEST_F(MadeUpReactions, AirOxygenIsTenAndNeverTaken)
{
    CReacciones& r = Add({kOxygen, kNone, kNone}, {2, 0, 0}, {kSelectorGas, 0, 0}, {Y, kNone, kNone}, {1, 0, 0});
    EXPECT_DOUBLE_EQ(Extent(b.t, 0, interior), 10.0);  // not divided by the coefficient
    r.unlimited = 0;
    r.maxExtent = 0.01;
    RunReactions(b.t, interior);
    EXPECT_DOUBLE_EQ(interior.liquid.MolesOf(Y), 0.01);
    EXPECT_EQ(interior.gas.MolesOf(kOxygen), 0.0);  // nothing was taken from the gas

    // A closed vessel uses the oxygen it holds.
    CSeno closed = interior;
    closed.closedToAir = 1;
    EXPECT_EQ(Extent(b.t, 0, closed), 0.0);
    closed.gas.AddSubstance(b.t, kOxygen, 0.008, AmountUnit::Moles);
    EXPECT_DOUBLE_EQ(Extent(b.t, 0, closed), 0.004);
    RunReactions(b.t, closed);
    EXPECT_NEAR(closed.gas.MolesOf(kOxygen), 0.0, 1e-18);
}

TEST_F(MadeUpReactions, EarlierReactionTakesFirstAndLimitsAreApplied)
{
    Add({X, kNone, kNone}, {1, 0, 0}, {kSelectorLiquid, 0, 0}, {Y, kNone, kNone}, {1, 0, 0});
    Add({X, kNone, kNone}, {1, 0, 0}, {kSelectorLiquid, 0, 0}, {Z, kNone, kNone}, {1, 0, 0});
    interior.liquid.AddSubstance(b.t, X, 0.05, AmountUnit::Moles);
    EXPECT_TRUE(RunReactions(b.t, interior));
    EXPECT_DOUBLE_EQ(interior.liquid.MolesOf(Y), 0.05);
    EXPECT_EQ(interior.liquid.MolesOf(Z), 0.0);

    // Limiting reactant over coefficients; maxExtent caps.
    CReacciones& r = b.t.reactions[0];
    r.reactant[1] = Y;
    r.reactantCoef[1] = 2;
    r.reactantPhase[1] = kSelectorLiquid;
    interior.liquid.AddSubstance(b.t, X, 0.05, AmountUnit::Moles);
    EXPECT_DOUBLE_EQ(Extent(b.t, 0, interior), 0.025);  // Y: 0.05 ÷ 2
    r.unlimited = 0;
    r.maxExtent = 0.01;
    EXPECT_DOUBLE_EQ(Extent(b.t, 0, interior), 0.01);
    // The minimum temperature switches it off below.
    r.needsTemperature = 1;
    r.minTemperature = 30;
    EXPECT_EQ(Extent(b.t, 0, interior), 0.0);
}

TEST_F(MadeUpReactions, CatalystOverridesEquilibriumAndCap)
{
    CReacciones& r = Add({X, kNone, kNone}, {1, 0, 0}, {kSelectorLiquid, 0, 0}, {Y, kNone, kNone}, {1, 0, 0});
    interior.liquid.AddSubstance(b.t, X, 0.1, AmountUnit::Moles);
    r.unlimited = 0;
    r.maxExtent = 0.001;
    r.catalyst = Z;
    r.catalystExtent = 0.05;
    EXPECT_DOUBLE_EQ(Extent(b.t, 0, interior), 0.001);  // no catalyst present
    interior.solid.AddSubstance(b.t, Z, 1e-9, AmountUnit::Moles);  // any phase, any amount
    EXPECT_DOUBLE_EQ(Extent(b.t, 0, interior), 0.05);
    r.catalystExtent = 0.5;  // never more than the limiting reactant
    EXPECT_DOUBLE_EQ(Extent(b.t, 0, interior), 0.1);
    r.catalystExtent = 0.05;
    r.equilibrium = 1;
    r.equilibriumK = 1e-6;
    EXPECT_DOUBLE_EQ(Extent(b.t, 0, interior), 0.05);
}

TEST_F(MadeUpReactions, EquilibriumLimit)
{
    CReacciones& r = Add({X, kNone, kNone}, {1, 0, 0}, {kSelectorLiquid, 0, 0}, {Y, kNone, kNone}, {1, 0, 0});
    r.equilibrium = 1;
    r.equilibriumK = 0.01;
    interior.liquid.AddSubstance(b.t, X, 0.1, AmountUnit::Moles);
    // s = 1: x = L × (0.1 × 0.01 ÷ L) = 0.001.
    EXPECT_NEAR(Extent(b.t, 0, interior), 0.001, 1e-15);
    RunReactions(b.t, interior);
    // Product at (or past) its equilibrium amount, other slots empty: stops.
    EXPECT_EQ(Extent(b.t, 0, interior), 0.0);

    // Two products: x = L × (r K ÷ L)^(1/2), then slot 1 bounds by its own lack.
    CReacciones& two = b.t.reactions[0];
    two.product[1] = Z;
    two.productCoef[1] = 1;
    CSeno fresh;
    fresh.liquid.AddSubstance(b.t, kWater, 100, AmountUnit::Millilitres);
    fresh.liquid.AddSubstance(b.t, X, 0.1, AmountUnit::Moles);
    // X adds 5 mL: L = 0.105, x = sqrt(0.105 × 0.1 × 0.01).
    EXPECT_NEAR(Extent(b.t, 0, fresh), std::sqrt(0.105 * 0.001), 1e-15);

    // Product coefficients adding up to 0: the rule has no exponent; the
    // reaction does not run.
    two.productCoef = {0, 0, 0};
    EXPECT_EQ(Extent(b.t, 0, fresh), 0.0);
}

TEST_F(MadeUpReactions, MalformedSlotsDoNotRun)
{
    CReacciones& r = Add({X, kNone, kNone}, {0, 0, 0}, {kSelectorLiquid, 0, 0}, {Y, kNone, kNone}, {1, 0, 0});
    interior.liquid.AddSubstance(b.t, X, 0.1, AmountUnit::Moles);
    EXPECT_EQ(Extent(b.t, 0, interior), 0.0);  // coefficient 0
    r.reactantCoef[0] = 1;
    r.reactantPhase[0] = 7;
    EXPECT_EQ(Extent(b.t, 0, interior), 0.0);  // selector outside 0-3
    r.reactantPhase[0] = kSelectorLiquid;
    r.reactant[0] = b.t.SubstanceCount();
    EXPECT_EQ(Extent(b.t, 0, interior), 0.0);  // slot 0 empty
    r.reactant[0] = -5;
    EXPECT_EQ(Extent(b.t, 0, interior), 0.0);
    EXPECT_EQ(Extent(b.t, 3, interior), 0.0);  // no such reaction
    r.reactant[0] = X;
    r.productPhase[0] = 9;  // puts nothing
    RunReactions(b.t, interior);
    EXPECT_EQ(interior.MolesEverywhere(Y), 0.0);
    EXPECT_EQ(interior.liquid.MolesOf(X), 0.0);

    // An empty interior runs nothing.
    CSeno empty;
    EXPECT_FALSE(RunReactions(b.t, empty));
}
