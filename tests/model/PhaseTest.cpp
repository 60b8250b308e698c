#include <cmath>

#include <gtest/gtest.h>

#include "model/BuiltinTablesFixture.h"
#include "model/CFase.h"

using namespace korvo;
using korvo::testing::Practice903;

namespace {

// Practice 903's substances: water 0, oxygen 1, NaOH 2, HCl 3, NaCl 4, plus
// a weak acid (5) and a liquid with no water in it (6) for the cases below.
class PhaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = Practice903();
        CComponentes weak;
        weak.formula = "HAc";
        weak.molarMass = 60.05;
        weak.density = 1.05;
        weak.roomState = 1;
        weak.dissociationK = 1.8e-5;
        weak.cation = "H+";
        weak.cationCount = 1;
        weak.anion = "Ac-";
        weak.anionCount = 1;
        weak.boilingPoint = 118;
        t.components.push_back(weak);
        CComponentes oil;
        oil.formula = "C8H18";
        oil.molarMass = 114.23;
        oil.density = 0.7;
        oil.roomState = 1;
        oil.boilingPoint = 125.6;
        t.components.push_back(oil);
    }
    CFase Water(double ml)
    {
        CFase l(kLiquid);
        l.AddSubstance(t, kWater, ml, AmountUnit::Millilitres);
        return l;
    }
    PracticeTables t;
    static constexpr int32_t kNaOH = 2, kHCl = 3, kNaCl = 4, kWeak = 5, kOil = 6;
};

} // namespace

TEST_F(PhaseTest, WaterBecomesSolventAndIsNeutral)
{
    CFase l = Water(50);
    ASSERT_NE(l.solvent, nullptr);
    EXPECT_EQ(l.solvent->component, kWater);
    EXPECT_NEAR(l.solvent->moles, 2.7754, 1e-4);
    EXPECT_DOUBLE_EQ(l.volume, 50);
    EXPECT_DOUBLE_EQ(l.mass, 50);
    EXPECT_NEAR(l.solvent->cationMoles, 5e-9, 1e-20);
    EXPECT_NEAR(l.solvent->anionMoles, 5e-9, 1e-20);
    EXPECT_NEAR(l.PH(t), 7.0, 1e-9);
}

TEST_F(PhaseTest, StrongElectrolytesSetThePH)
{
    struct Case { int32_t substance; double ph; } cases[] = {{kHCl, 1.30103}, {kNaOH, 12.69897}};
    for (const Case& c : cases) {
        CFase l = Water(100);
        l.AddSubstance(t, c.substance, 0.005, AmountUnit::Moles);
        EXPECT_NEAR(l.PH(t), c.ph, 1e-4) << c.substance;
        EXPECT_DOUBLE_EQ(l.Find(c.substance)->cationMoles, 0.005);
    }
    // Acid and base neutralise each other: 0.004 mol of H+ are left in 0.1 L.
    CFase both = Water(100);
    both.AddSubstance(t, kHCl, 0.005, AmountUnit::Moles);
    both.AddSubstance(t, kNaOH, 0.001, AmountUnit::Moles);
    EXPECT_NEAR(both.PH(t), 1.39794, 1e-4);
    // Clamped to 0..14.
    CFase strong = Water(10);
    strong.AddSubstance(t, kHCl, 1.0, AmountUnit::Moles);
    EXPECT_EQ(strong.PH(t), 0.0);
}

TEST_F(PhaseTest, NoPHWithoutWaterOrOutsideALiquid)
{
    CFase oil(kLiquid);
    oil.AddSubstance(t, kOil, 10, AmountUnit::Millilitres);
    oil.AddSubstance(t, kWeak, 5, AmountUnit::Millilitres);
    EXPECT_EQ(oil.PH(t), -1);
    // Lowest boiling point of its liquids, no elevation without a solvent.
    oil.AddSubstance(t, kNaCl, 0.5, AmountUnit::Moles);
    EXPECT_DOUBLE_EQ(oil.BoilingTemperature(t), 118);

    CFase gas(kGas);
    gas.AddSubstance(t, kWater, 1, AmountUnit::Moles);
    EXPECT_EQ(gas.PH(t), -1);
    EXPECT_EQ(gas.BoilingTemperature(t), 1000);
    EXPECT_EQ(CFase(kLiquid).BoilingTemperature(t), 1000);
}

TEST_F(PhaseTest, DissolvedSolidAddsMassButNoVolume)
{
    CFase l = Water(100);
    l.AddSubstance(t, kNaCl, 2, AmountUnit::Grams);
    EXPECT_DOUBLE_EQ(l.volume, 100);
    EXPECT_DOUBLE_EQ(l.mass, 102);
    // A solid counts in the solid phase, and a melt in the liquid.
    CFase s(kSolid);
    s.AddSubstance(t, kNaCl, 2.163, AmountUnit::Grams);
    EXPECT_DOUBLE_EQ(s.volume, 1.0);
    l.Find(kNaCl)->molten = 1;
    EXPECT_TRUE(l.Counts(t, *l.Find(kNaCl)));
}

TEST_F(PhaseTest, WeakElectrolyteDissociation)
{
    CFase l = Water(100);
    l.AddSubstance(t, kWeak, 0.01, AmountUnit::Moles);
    // [H+] = sqrt(K c): 0.1 L × sqrt(1.8e-5 × 0.1)
    EXPECT_NEAR(l.Find(kWeak)->cationMoles, 0.1 * std::sqrt(1.8e-6), 1e-12);
    // The pH solves Ka = h² / (c − h) exactly.
    EXPECT_NEAR(l.PH(t), -std::log10((-1.8e-5 + std::sqrt(1.8e-5 * 1.8e-5 + 4 * 1.8e-5 * 0.1)) / 2), 1e-6);

    // An approximation at or above the amount itself gives no dissociation.
    t.components[kWeak].dissociationK = 10;
    CFase strongish = Water(100);
    strongish.AddSubstance(t, kWeak, 0.001, AmountUnit::Moles);
    EXPECT_EQ(strongish.Find(kWeak)->cationMoles, 0.0);
    EXPECT_EQ(strongish.Find(kWeak)->anionMoles, 0.0);

    // No ions at all: not dissociated, instead of an infinite exponent.
    t.components[kWeak].cationCount = 0;
    t.components[kWeak].anionCount = 0;
    CFase noIons = Water(100);
    noIons.AddSubstance(t, kWeak, 0.01, AmountUnit::Moles);
    EXPECT_EQ(noIons.Find(kWeak)->cationMoles, 0.0);
}

TEST_F(PhaseTest, RemovingMoreThanPresentLeavesAFiniteEmptyContent)
{
    CFase l = Water(100);
    l.AddSubstance(t, kHCl, 0.001, AmountUnit::Moles);
    l.RemoveSubstance(t, kHCl, 0.003, AmountUnit::Moles);
    const CContenido* c = l.Find(kHCl);
    ASSERT_NE(c, nullptr);  // stays listed
    EXPECT_DOUBLE_EQ(c->moles, -0.002);
    EXPECT_EQ(c->mass, 0.0);
    EXPECT_EQ(c->volume, 0.0);
    // A negative amount carries no ions: the pH is water's, not NaN.
    EXPECT_EQ(c->cationMoles, 0.0);
    EXPECT_NEAR(l.PH(t), 7.0, 1e-9);
    EXPECT_GT(l.HeatCapacity(t), 0);

    // Removing what is not there does nothing.
    const double mass = l.mass;
    l.RemoveSubstance(t, kNaOH, 1, AmountUnit::Moles);
    EXPECT_EQ(l.Find(kNaOH), nullptr);
    EXPECT_EQ(l.mass, mass);
}

TEST_F(PhaseTest, ContentsGoToTheFrontAndKeepTheirOrder)
{
    CFase l = Water(10);
    l.AddSubstance(t, kNaOH, 0.01, AmountUnit::Moles);
    l.AddSubstance(t, kNaCl, 0.01, AmountUnit::Moles);
    l.AddSubstance(t, kNaOH, 0.01, AmountUnit::Moles);  // existing: no new entry
    std::vector<int32_t> order;
    for (const CContenido& c : l.contents)
        order.push_back(c.component);
    EXPECT_EQ(order, (std::vector<int32_t>{kNaCl, kNaOH, kWater}));
    EXPECT_DOUBLE_EQ(l.MolesOf(kNaOH), 0.02);
    EXPECT_EQ(l.MolesOf(kHCl), 0.0);

    // A substance outside the table is never added.
    l.AddSubstance(t, 99, 1, AmountUnit::Moles);
    l.AddSubstance(t, -1, 1, AmountUnit::Moles);
    EXPECT_EQ(l.contents.size(), 3u);

    // Copies and moves keep the solvent inside their own list.
    CFase copy = l;
    EXPECT_EQ(copy.solvent, copy.Find(kWater));
    EXPECT_NE(copy.solvent, l.solvent);
    CFase moved = std::move(copy);
    EXPECT_EQ(moved.solvent, moved.Find(kWater));
    EXPECT_EQ(copy.solvent, nullptr);

    l.AddIndicator(2);
    l.AddIndicator(0);
    EXPECT_EQ(l.indicatorList, (std::vector<int32_t>{0, 2}));
    l.colourCache = 5;
    l.Clear();
    EXPECT_TRUE(l.contents.empty());
    EXPECT_TRUE(l.indicatorList.empty());
    EXPECT_EQ(l.solvent, nullptr);
    EXPECT_EQ(l.volume, 0);
    EXPECT_EQ(l.colourCache, 0u);
    EXPECT_EQ(l.state, kLiquid);
}

TEST_F(PhaseTest, ContentOutsideTheTableIsSkipped)
{
    CFase l = Water(100);
    CContenido& stray = l.contents.emplace_front();
    stray.component = 42;
    stray.moles = 3;
    stray.cationMoles = 3;
    EXPECT_NEAR(l.PH(t), 7.0, 1e-9);
    EXPECT_NEAR(l.HeatCapacity(t), 100, 1e-9);
    EXPECT_EQ(l.PropertyRowCount(t, true), 3);  // water and its two ions
    l.Redissociate(t);
    EXPECT_EQ(stray.cationMoles, 3);
}

TEST_F(PhaseTest, HeatCapacity)
{
    EXPECT_EQ(CFase(kLiquid).HeatCapacity(t), 31);
    CFase l = Water(100);
    EXPECT_NEAR(l.HeatCapacity(t), 100, 1e-9);
    // No specific heat: the mass counts at 1 cal/(g·°C), dissolved or not.
    l.AddSubstance(t, kNaCl, 5, AmountUnit::Grams);
    EXPECT_NEAR(l.HeatCapacity(t), 105, 1e-9);
    // With a specific heat, only an amount that counts in the phase.
    t.components[kNaCl].specificHeat = 0.2;
    EXPECT_NEAR(l.HeatCapacity(t), 100, 1e-9);
    CFase s(kSolid);
    s.AddSubstance(t, kNaCl, 5, AmountUnit::Grams);
    EXPECT_NEAR(s.HeatCapacity(t), 1.0, 1e-9);
}

TEST_F(PhaseTest, BoilingPointElevation)
{
    CFase l = Water(100);
    EXPECT_EQ(l.BoilingTemperature(t), 100);
    // 0.5 mol/kg of a salt: 0.512 °C·kg/mol × its particles per formula unit.
    struct Case {
        const char* what;
        double k;
        int32_t cations, anions;
        double boiling;
    } cases[] = {
        {"NaCl, two ions", -1, 1, 1, 100.512},
        {"a salt of three ions", -1, 2, 1, 100.768},
        {"not an electrolyte", 0, 1, 1, 100.256},
        {"a weak electrolyte counts as one particle", 1e-5, 1, 1, 100.256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PracticeTables salted = t;
        salted.components[kNaCl].dissociationK = c.k;
        salted.components[kNaCl].cationCount = c.cations;
        salted.components[kNaCl].anionCount = c.anions;
        CFase w = Water(100);
        w.AddSubstance(salted, kNaCl, 0.05, AmountUnit::Moles);
        EXPECT_NEAR(w.BoilingTemperature(salted), c.boiling, 1e-9);
    }
    l.AddSubstance(t, kNaCl, 0.05, AmountUnit::Moles);
    EXPECT_NEAR(l.BoilingTemperature(t), 100.512, 1e-9);
    // A lower-boiling liquid sets the temperature and takes no elevation.
    t.components[kOil].boilingPoint = 60;
    l.AddSubstance(t, kOil, 1, AmountUnit::Millilitres);
    EXPECT_EQ(l.BoilingTemperature(t), 60);
}

TEST_F(PhaseTest, IonConcentrationAndIonizedMoles)
{
    CFase l = Water(100);
    l.AddSubstance(t, kNaCl, 0.01, AmountUnit::Moles);
    EXPECT_NEAR(l.IonConcentration(), (0.02 + 2e-8) / 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(l.IonizedMoles(t, kNaCl), 0.01);
    EXPECT_EQ(l.IonizedMoles(t, kHCl), 0.0);  // absent
    // Without anions there is nothing ionised to count.
    t.components[kNaCl].anionCount = 0;
    EXPECT_EQ(l.IonizedMoles(t, kNaCl), 0.0);
    // A phase without volume reads 0, not infinity.
    CFase gas(kGas);
    gas.AddSubstance(t, kHCl, 0.01, AmountUnit::Moles);
    gas.Find(kHCl)->cationMoles = 0.01;
    gas.volume = 0;
    EXPECT_EQ(gas.IonConcentration(), 0.0);
}

TEST_F(PhaseTest, CommonIonCorrectsWater)
{
    CFase l = Water(100);
    l.AddSubstance(t, kNaOH, 0.001, AmountUnit::Moles);
    const double a = l.solvent->anionMoles;
    EXPECT_TRUE(l.ApplyCommonIon(t));
    const double n = l.solvent->moles;
    const double x = n * 1e-14 / (1e-14 + (a + 0.001) / 0.1);
    EXPECT_DOUBLE_EQ(l.solvent->anionMoles, x);
    EXPECT_DOUBLE_EQ(l.solvent->cationMoles, x);

    // Water's common ion is OH- (its cation is H+): an acid does not correct it.
    CFase acid = Water(100);
    acid.AddSubstance(t, kHCl, 0.001, AmountUnit::Moles);
    EXPECT_FALSE(acid.ApplyCommonIon(t));
    // No volume: nothing to correct.
    CFase empty(kLiquid);
    EXPECT_FALSE(empty.ApplyCommonIon(t));
}

TEST_F(PhaseTest, RecipeScalesAndDissolvesWithoutVolume)
{
    CFase l(kLiquid);
    l.AddRecipe(t, korvo::testing::ReagentNamed(t, "Hidróxido de sodio 0.1 Molar"), 50.0 / 1000);
    EXPECT_NEAR(l.MolesOf(kWater), 2.7754, 1e-4);
    EXPECT_DOUBLE_EQ(l.MolesOf(kNaOH), 0.005);
    EXPECT_NEAR(l.volume, 50.0, 1e-9);
    EXPECT_NEAR(l.PH(t), 14 + std::log10(0.005 / 0.05), 1e-6);
    l.AddRecipe(t, 17, 1.0);  // no such reagent
    EXPECT_NEAR(l.volume, 50.0, 1e-9);
}

TEST_F(PhaseTest, TransferFraction)
{
    CFase from = Water(100);
    from.AddSubstance(t, kNaCl, 0.02, AmountUnit::Moles);
    from.Find(kNaCl)->molten = 1;  // melt: counts in the liquid
    from.volume += t.components[kNaCl].MassAndVolume(0.02).volume;
    const double total = from.volume;
    CFase to = Water(50);
    from.TransferFraction(t, &to, 0.25);
    EXPECT_NEAR(from.MolesOf(kWater), 0.75 * 100 / 18.01528, 1e-12);
    EXPECT_NEAR(to.MolesOf(kNaCl), 0.005, 1e-15);
    EXPECT_TRUE(to.Find(kNaCl)->molten);
    // Melt volume moves with it, so volumes add up.
    EXPECT_NEAR(from.volume + to.volume, total + 50, 1e-9);
    EXPECT_NEAR(to.Find(kNaCl)->cationMoles, 0.005, 1e-15);

    // Frozen liquid poured with a solid keeps its volume as well.
    CFase ice(kSolid);
    ice.AddSubstance(t, kWater, 1.0, AmountUnit::Moles);
    ice.Find(kWater)->frozen = 1;  // ice: counts in the solid
    ice.volume += t.components[kWater].MassAndVolume(1.0).volume;
    const double iceVolume = ice.volume;
    CFase otherSolid(kSolid);
    ice.TransferFraction(t, &otherSolid, 0.5);
    EXPECT_TRUE(otherSolid.Find(kWater)->frozen);
    EXPECT_NEAR(ice.volume, iceVolume / 2, 1e-9);
    EXPECT_NEAR(otherSolid.volume, iceVolume / 2, 1e-9);

    // No target: the amounts are lost.
    CFase gas(kGas);
    gas.AddSubstance(t, kHCl, 0.002, AmountUnit::Moles);
    gas.TransferFraction(t, nullptr, 0.5);
    EXPECT_DOUBLE_EQ(gas.MolesOf(kHCl), 0.001);
}

TEST_F(PhaseTest, PropertyRows)
{
    CFase l = Water(50);
    l.AddSubstance(t, kNaOH, 0.005, AmountUnit::Moles);
    l.AddSubstance(t, kHCl, 0.001, AmountUnit::Moles);
    l.RemoveSubstance(t, kHCl, 0.001, AmountUnit::Moles);  // moles 0: no row
    ASSERT_EQ(l.PropertyRowCount(t, false), 2);
    ASSERT_EQ(l.PropertyRowCount(t, true), 6);

    std::vector<PropertyRow> rows(1);
    int next = 1;
    l.FillPropertyRows(t, rows, next, true);
    ASSERT_EQ(next, 7);
    auto texts = [](const PropertyRow& r) {
        return std::vector<std::string>{r.substance, r.moles, r.mass, r.state, r.volume, r.phase};
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(texts(rows[1]), (V{"NaOH", "5.00e-03", "0.20", "Disolución", "", "Liquido"}));
    EXPECT_EQ(texts(rows[2]), (V{"Na+", "5.00e-03", "-", "En solución", "-", ""}));
    EXPECT_EQ(texts(rows[3]), (V{"OH-", "5.00e-03", "-", "En solución", "-", ""}));
    EXPECT_EQ(texts(rows[4]), (V{"H2O", "2.78", "50.00", "Liquido", "50.00", "Liquido"}));
    // Water's own ions at pH 13: as many H+ as there are.
    EXPECT_EQ(texts(rows[5]), (V{"H+", "5.00e-15", "-", "En solución", "-", ""}));

    // State names by phase and flags.
    CFase gas(kGas);
    gas.AddSubstance(t, kWater, 0.001, AmountUnit::Moles);
    CFase solid(kSolid);
    solid.AddSubstance(t, kWater, 1, AmountUnit::Moles);
    solid.Find(kWater)->frozen = 1;
    CFase melt(kLiquid);
    melt.AddSubstance(t, kNaCl, 1, AmountUnit::Moles);
    melt.Find(kNaCl)->molten = 1;
    std::vector<PropertyRow> more;
    int m = 0;
    gas.FillPropertyRows(t, more, m, false);
    solid.FillPropertyRows(t, more, m, false);
    melt.FillPropertyRows(t, more, m, false);
    ASSERT_EQ(m, 3);
    EXPECT_EQ(texts(more[0]), (V{"H2O", "1.00e-03", "0.02", "Gaseoso", "", "Gaseoso"}));
    EXPECT_EQ(texts(more[1]), (V{"H2O", "1.00", "18.02", "Solido", "", "Solido"}));
    EXPECT_EQ(texts(more[2]), (V{"NaCl", "1.00", "58.44", "Liquido", "27.02", "Liquido"}));
    EXPECT_STREQ(StateName(3), "");
}
