#include <cmath>

#include <gtest/gtest.h>

#include "model/BuiltinTablesFixture.h"
#include "model/CSeno.h"

using namespace korvo;

namespace {

// Practice 903's substances (water 0, oxygen 1, NaOH 2, HCl 3, NaCl 4) and
// practice 901's mixture (NaCl 2, ethanol 3, acetone 4) in a second table.
class InteriorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = korvo::testing::Practice903();
        t901 = korvo::testing::Practice901();
    }
    CSeno WithWater(double ml)
    {
        CSeno s;
        s.liquid.AddSubstance(t, kWater, ml, AmountUnit::Millilitres);
        return s;
    }
    PracticeTables t, t901;
    static constexpr int32_t kNaOH = 2, kHCl = 3, kNaCl = 4;
    static constexpr int32_t kEthanol = 3, kAcetone = 4;
};

} // namespace

TEST_F(InteriorTest, StartsAndResetsAsAnEmptyInterior)
{
    CSeno s = WithWater(10);
    EXPECT_EQ(s.liquid.state, kLiquid);
    EXPECT_EQ(s.solid.state, kSolid);
    EXPECT_EQ(s.gas.state, kGas);
    s.temperature = 80;
    s.ambientTemperature = 50;
    s.boilIntensity = 12;
    s.recordedVolume = 4;
    s.closedToAir = 1;
    s.condenseRate = 0.01;
    s.heatedThisTick = 1;
    s.Reset();
    EXPECT_TRUE(s.liquid.contents.empty());
    EXPECT_EQ(s.temperature, 20);
    EXPECT_EQ(s.ambientTemperature, 20);
    EXPECT_EQ(s.boilIntensity, 0);
    EXPECT_EQ(s.recordedVolume, 0);
    EXPECT_EQ(s.closedToAir, 1);
    EXPECT_EQ(s.condenseRate, 0.01);
    EXPECT_EQ(s.heatedThisTick, 1);
}

TEST_F(InteriorTest, HeatingWaterToTheBoil)
{
    CSeno s = WithWater(100);
    EXPECT_FALSE(s.ApplyHeat(t, 500));
    EXPECT_NEAR(s.temperature, 20 + 500.0 / 100, 1e-9);  // 100 g at 1 cal/(g·°C); no glass
    EXPECT_EQ(s.heatedThisTick, 1);
    // From 99 °C, 500 cal: 100 cal bring it to the boil, 400 cal boil off 400 / 540 g.
    s.temperature = 99;
    const double before = s.liquid.MolesOf(kWater);
    EXPECT_TRUE(s.ApplyHeat(t, 500));
    EXPECT_EQ(s.temperature, 100);
    EXPECT_EQ(s.boilIntensity, 30);
    EXPECT_NEAR((before - s.liquid.MolesOf(kWater)) * 18.01528, 400.0 / 540, 1e-9);
    EXPECT_NEAR(s.gas.MolesOf(kWater) * 18.01528, 400.0 / 540, 1e-9);
}

TEST_F(InteriorTest, BoilIntensityAndRelaxation)
{
    CSeno s = WithWater(100);
    const double d = 2.0 / 100;
    s.temperature = 70 + d;
    EXPECT_TRUE(s.RelaxToAmbient(t));
    EXPECT_NEAR(s.temperature, 70, 1e-9);
    EXPECT_EQ(s.boilIntensity, 7);
    s.temperature = 50;
    s.RelaxToAmbient(t);
    EXPECT_EQ(s.boilIntensity, 0);

    s.temperature = 100;
    s.RelaxToAmbient(t);
    EXPECT_NEAR(s.temperature, 100 - d, 1e-12);
    // Never past the surroundings; at them nothing runs.
    s.temperature = 20 + d / 2;
    s.RelaxToAmbient(t);
    EXPECT_EQ(s.temperature, 20);
    EXPECT_FALSE(s.RelaxToAmbient(t));

    CSeno empty;
    empty.temperature = 10;
    empty.RelaxToAmbient(t);
    EXPECT_NEAR(empty.temperature, 10 + 2.0 / kEmptyHeatCapacity, 1e-12);
}

TEST_F(InteriorTest, NegativeHeatStopsAtZero)
{
    CSeno s = WithWater(10);
    s.ApplyHeat(t, -1e6);
    EXPECT_EQ(s.temperature, 0.0);
    // Water freezes only below its melting point; at exactly 0 it stays.
    EXPECT_EQ(s.solid.TotalMoles(), 0.0);
    // A non-finite heat input changes nothing.
    s.ApplyHeat(t, INFINITY);
    EXPECT_EQ(s.temperature, 0.0);
}

TEST_F(InteriorTest, FreezingAndMeltingKeepVolumes)
{
    CSeno s = WithWater(10);
    EXPECT_TRUE(s.liquid.SolidifyInto(t, s.solid, -5));
    EXPECT_TRUE(s.solid.Find(kWater)->frozen);
    EXPECT_NEAR(s.solid.MolesOf(kWater), 0.1, 1e-15);
    EXPECT_NEAR(s.solid.volume, 0.1 * 18.01528, 1e-12);
    EXPECT_NEAR(s.solid.volume + s.liquid.volume, 10, 1e-12);

    EXPECT_TRUE(s.solid.MeltInto(t, s.liquid, 5));
    EXPECT_NEAR(s.liquid.volume, 10, 1e-12);
    EXPECT_NEAR(s.solid.volume, 0, 1e-12);

    // A dissolved solid does not freeze out.
    CSeno brine = WithWater(100);
    brine.liquid.AddSubstance(t, kNaCl, 0.01, AmountUnit::Moles);
    brine.liquid.Find(kNaCl)->dissolved = 1;
    brine.liquid.SolidifyInto(t, brine.solid, 19);
    EXPECT_EQ(brine.solid.MolesOf(kNaCl), 0.0);
}

TEST_F(InteriorTest, MeltCountsInTheLiquidAndSetsBackAsSolid)
{
    CSeno s;
    s.solid.AddSubstance(t, kNaCl, 0.15, AmountUnit::Moles);
    const double v = t.components[kNaCl].MassAndVolume(0.1).volume;
    EXPECT_TRUE(s.solid.MeltInto(t, s.liquid, 900));
    EXPECT_TRUE(s.liquid.Find(kNaCl)->molten);
    EXPECT_NEAR(s.liquid.volume, v, 1e-12);
    EXPECT_NEAR(s.solid.MolesOf(kNaCl), 0.05, 1e-15);
    s.solid.MeltInto(t, s.liquid, 900);
    EXPECT_NEAR(s.liquid.volume, 1.5 * v, 1e-12);

    // Below the melting point the melt sets at 0.1 mol per call.
    EXPECT_TRUE(s.liquid.Crystallise(t, s.solid, 700));
    EXPECT_NEAR(s.solid.MolesOf(kNaCl), 0.1, 1e-15);
    EXPECT_NEAR(s.liquid.volume, 0.5 * v, 1e-12);
    EXPECT_NEAR(s.solid.volume, v, 1e-12);
}

TEST_F(InteriorTest, DissolvingAndCrystallisingRates)
{
    CSeno s = WithWater(10);
    s.solid.AddSubstance(t, kNaCl, 0.5, AmountUnit::Moles);
    // Unsaturated: at most 0.002 mol per step, and a rate of 0 means 0.002.
    EXPECT_TRUE(s.solid.DissolveInto(t, s.liquid, 20, 0));
    EXPECT_NEAR(s.liquid.MolesOf(kNaCl), 0.002, 1e-15);
    EXPECT_TRUE(s.liquid.Find(kNaCl)->dissolved);
    for (int i = 0; i < 100; ++i)
        s.Step(t);
    // Saturated at 20 °C: 10 mL hold (35.7 + 20 × 0.041) × 0.1 ÷ 58.44 mol.
    const double saturated = (35.7 + 20 * 0.041) * 10 * 0.01 / 58.44277;
    EXPECT_NEAR(s.liquid.MolesOf(kNaCl), saturated, 1e-12);

    // Cooling a saturated solution deposits at most 0.001 mol per call.
    CSeno hot = WithWater(10);
    hot.liquid.AddSubstance(t, kNaCl, 0.1, AmountUnit::Moles);
    EXPECT_TRUE(hot.liquid.Crystallise(t, hot.solid, 20));
    EXPECT_NEAR(hot.solid.MolesOf(kNaCl), 0.001, 1e-15);
    // Insoluble data: nothing dissolves.
    CSeno none = WithWater(10);
    t.components[kNaCl].solubility1 = 0;
    none.solid.AddSubstance(t, kNaCl, 0.5, AmountUnit::Moles);
    EXPECT_FALSE(none.solid.DissolveInto(t, none.liquid, 20, 0.002));
}

TEST_F(InteriorTest, ElevatedBoilingScalesEvaporation)
{
    // 0.1 mol of NaCl (two ions) in 100 g of water: 0.512 × 2 × 1 mol/kg above 100 °C.
    CSeno s = WithWater(100);
    s.liquid.AddSubstance(t, kNaCl, 0.1, AmountUnit::Moles);
    const double tb = s.liquid.BoilingTemperature(t);
    EXPECT_NEAR(tb, 101.024, 1e-9);
    s.temperature = tb - 0.1;
    // 100 g of water and 5.844 g of salt counted at 1 cal/(g·°C).
    const double capacity = 100 + 0.1 * 58.44277;
    s.ApplyHeat(t, 100);
    EXPECT_NEAR(s.temperature, tb, 1e-12);
    // The water alone is volatile: all the heat beyond the boil goes into it.
    EXPECT_NEAR(s.gas.MolesOf(kWater) * 18.01528, (100 - 0.1 * capacity) / 540, 1e-9);
    EXPECT_EQ(s.gas.MolesOf(kNaCl), 0.0);
}

TEST_F(InteriorTest, MixtureBoilsAtItsLowestBoilingPoint)
{
    CSeno s;
    s.liquid.AddSubstance(t901, kWater, 50, AmountUnit::Millilitres);
    s.liquid.AddSubstance(t901, kEthanol, 50, AmountUnit::Millilitres);
    EXPECT_DOUBLE_EQ(s.liquid.BoilingTemperature(t901), 78.4);
    s.temperature = 78;
    const double ne = s.liquid.MolesOf(kEthanol), nw = s.liquid.MolesOf(kWater);
    const double n = ne + nw;
    const double capacity = 50 + 50 * 0.789 * 0.587;  // water, and ethanol at 0.587 cal/(g·°C)
    s.ApplyHeat(t901, 1000);
    EXPECT_EQ(s.temperature, 78.4);
    // Ethanol leaves with its mole, water with its mole fraction scaled by the absolute
    // temperatures; together they take the heat beyond the boil, water 540 cal/g and
    // ethanol 21 cal/(mol·K) at its boiling point (Trouton).
    const double ethanol = s.gas.MolesOf(kEthanol), water = s.gas.MolesOf(kWater);
    EXPECT_NEAR(water / ethanol, (78.4 + 273.6) / 373.6 * nw / n, 1e-12);
    EXPECT_NEAR(water * 540 * 18.01528 + ethanol * 21 * (78.4 + 273.15), 1000 - 0.4 * capacity, 1e-9);
    EXPECT_EQ(s.gas.MolesOf(kAcetone), 0.0);
}

TEST_F(InteriorTest, CondensingGas)
{
    CSeno s = WithWater(10);
    s.gas.AddSubstance(t, kWater, 0.01, AmountUnit::Moles);
    s.gas.AddSubstance(t, kHCl, 0.01, AmountUnit::Moles);
    EXPECT_FALSE(s.gas.CondenseInto(t, s.liquid, 99.5, 0.0001));  // needs T + 1 < 100
    EXPECT_TRUE(s.gas.CondenseInto(t, s.liquid, 50, 0.0001));
    EXPECT_NEAR(s.gas.MolesOf(kWater), 0.0099, 1e-15);
    EXPECT_EQ(s.gas.MolesOf(kHCl), 0.01);  // boils at -85

    // Condensers take only substances liquid at room temperature, at any T.
    CSeno receiver;
    EXPECT_TRUE(s.gas.CondenseLiquidsInto(t, receiver.liquid, 0.005));
    EXPECT_NEAR(receiver.liquid.MolesOf(kWater), 0.005, 1e-15);
    EXPECT_EQ(receiver.liquid.MolesOf(kHCl), 0.0);

    // Relaxation condenses at condenseRate once the gas has mass.
    CSeno cooling = WithWater(10);
    cooling.gas.AddSubstance(t, kWater, 0.01, AmountUnit::Moles);
    cooling.temperature = 60;
    cooling.condenseRate = 0.01;
    cooling.RelaxToAmbient(t);
    EXPECT_NEAR(cooling.gas.MolesOf(kWater), 0.0, 1e-15);
}

TEST_F(InteriorTest, PouringMixesTemperatures)
{
    // What is poured and what the target holds share their heat: water at 80 °C into
    // 100 mL at 20 °C, whatever the source holds beside it.
    struct Case {
        double held, poured, expected;
    } cases[] = {
        {100, 1, 20.594},   // 1 mL barely warms it
        {100, 10, 25.455},
        {10, 10, 25.455},   // all of a small source
        {500, 10, 25.455},  // from a large one: the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poured);
        CSeno source = WithWater(c.held), target = WithWater(100);
        source.temperature = 80;
        source.PourLiquid(t, target, c.poured);
        EXPECT_NEAR(target.temperature, c.expected, 1e-3);
        EXPECT_EQ(source.temperature, 80);
    }
    CSeno hot = WithWater(100), cold = WithWater(100);
    hot.temperature = 80;
    hot.PourLiquid(t, cold, 10);
    EXPECT_NEAR(cold.liquid.volume, 110, 1e-9);
    EXPECT_NEAR(hot.liquid.volume, 90, 1e-9);

    // More than the source holds moves everything, never a negative rest.
    CSeno small = WithWater(5), big = WithWater(10);
    small.PourLiquid(t, big, 50);
    EXPECT_NEAR(big.liquid.volume, 15, 1e-9);
    EXPECT_EQ(small.liquid.MolesOf(kWater), 0.0);
    // From an empty source nothing happens (no division by 0).
    CSeno empty;
    empty.temperature = 90;
    empty.PourLiquid(t, big, 5);
    EXPECT_EQ(big.temperature, 20);

    // Solids: half of 58.44 g of salt (counted at 1 cal/(g·°C)) at 100 °C into 100 g of
    // water at 20 °C.
    CSeno a, b = WithWater(100);
    a.solid.AddSubstance(t, kNaCl, 1, AmountUnit::Moles);
    a.temperature = 100;
    a.PourSolids(t, b, a.solid.volume / 2);
    const double cs = 58.44277 / 2;
    EXPECT_NEAR(b.temperature, (cs * 100 + 100 * 20) / (cs + 100), 1e-12);
    EXPECT_NEAR(b.solid.MolesOf(kNaCl), 0.5, 1e-15);
}

TEST_F(InteriorTest, AddByRoomStateAndTotals)
{
    CSeno s;
    EXPECT_TRUE(s.AddByRoomState(t, kWater, 18.01528, AmountUnit::Grams));
    EXPECT_TRUE(s.AddByRoomState(t, kNaOH, 0.5, AmountUnit::Moles));
    EXPECT_TRUE(s.AddByRoomState(t, kHCl, 0.25, AmountUnit::Moles));
    EXPECT_DOUBLE_EQ(s.liquid.MolesOf(kWater), 1);
    EXPECT_DOUBLE_EQ(s.solid.MolesOf(kNaOH), 0.5);
    EXPECT_DOUBLE_EQ(s.gas.MolesOf(kHCl), 0.25);
    EXPECT_DOUBLE_EQ(s.MolesInLiquidAndSolid(), 1.5);
    s.liquid.AddSubstance(t, kHCl, 0.25, AmountUnit::Moles);
    EXPECT_DOUBLE_EQ(s.MolesEverywhere(kHCl), 0.5);
    t.components[kNaCl].roomState = 3;
    EXPECT_FALSE(s.AddByRoomState(t, kNaCl, 1, AmountUnit::Moles));
    EXPECT_FALSE(s.AddByRoomState(t, 77, 1, AmountUnit::Moles));
    EXPECT_EQ(s.MolesEverywhere(kNaCl), 0.0);

    // Property rows: liquid first, then solid, then gas.
    std::vector<PropertyRow> rows;
    int next = 0;
    ASSERT_EQ(s.PropertyRowCount(t, false), 4);
    s.FillPropertyRows(t, rows, next, false);
    ASSERT_EQ(next, 4);
    EXPECT_EQ(rows[0].phase, "Liquido");
    EXPECT_EQ(rows[2].phase, "Solido");
    EXPECT_EQ(rows[3].phase, "Gaseoso");
}

// Cases the rules leave open: every result stays finite and no matter is
// created.
TEST_F(InteriorTest, OpenCasesStayFinite)
{
    // A liquid boiling at or below 0 °C: full intensity once past its onset.
    CComponentes cold;
    cold.formula = "N2";
    cold.molarMass = 28;
    cold.density = 0.8;
    cold.roomState = kLiquid;
    cold.boilingPoint = -10;
    t.components.push_back(cold);
    const int32_t kCold = t.SubstanceCount() - 1;
    CSeno s;
    s.liquid.AddSubstance(t, kCold, 10, AmountUnit::Millilitres);
    s.ApplyHeat(t, 10);
    EXPECT_EQ(s.boilIntensity, 30);
    EXPECT_EQ(s.temperature, -10);

    // Evaporation far above a liquid's boiling point never takes more than
    // there is.
    CSeno mix;
    mix.liquid.AddSubstance(t901, kWater, 1e-4, AmountUnit::Moles);
    mix.liquid.AddSubstance(t901, kEthanol, 1e-4, AmountUnit::Moles);
    mix.liquid.EvaporateInto(t901, mix.gas, 1e7, 1e12);
    EXPECT_LE(mix.gas.MolesOf(kWater), 1e-4);
    EXPECT_GE(mix.liquid.MolesOf(kWater), 0);

    // A solvent with almost no mass: no infinite elevation.
    CSeno dry = WithWater(1);
    dry.liquid.AddSubstance(t, kNaCl, 1, AmountUnit::Moles);
    dry.liquid.solvent->mass = 1e-320;
    EXPECT_EQ(dry.liquid.BoilingTemperature(t), 100);

    // Contents below zero give nothing away and weigh nothing.
    CSeno from = WithWater(10), to;
    from.liquid.AddSubstance(t, kHCl, 0.001, AmountUnit::Moles);
    from.liquid.RemoveSubstance(t, kHCl, 0.002, AmountUnit::Moles);
    from.PourLiquid(t, to, 5);
    EXPECT_EQ(to.liquid.MolesOf(kHCl), 0.0);
    EXPECT_DOUBLE_EQ(from.liquid.MolesOf(kHCl), -0.001);
    EXPECT_NEAR(from.liquid.HeatCapacity(t), 5, 1e-9);

    // Pouring solids from an empty solid phase changes nothing.
    CSeno noSolid, target = WithWater(10);
    noSolid.temperature = 90;
    noSolid.PourSolids(t, target, 5);
    EXPECT_EQ(target.temperature, 20);
}
