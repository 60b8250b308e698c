/*
 * Checks the arithmetic that turns amounts into moles, masses and volumes, first for single
 * substances and then for reagent recipes made of them. The last tests cover finding a substance
 * by id and the startup tables. Recipe tests share a fixture with three substances, and their
 * content lines point into that table by position, not by id. The solubility line is derived data:
 * it has to be recomputed after its two points change, and the helpers keep to that order.
 */
#include <gtest/gtest.h>

#include "model/PracticeTables.h"

using namespace korvo;

namespace {

CComponentes Water()
{
    CComponentes w;
    w.id = 1;
    w.molarMass = 18.0;
    w.density = 1.0;
    w.roomState = 1;
    return w;
}

// The two solubility points, 14.3 at 0 and 75.4 at 100, are set before UpdateSolubilityLine, which
// derives the slope from them: (75.4 - 14.3) / 100 = 0.611.
CComponentes CopperSulfate()
{
    CComponentes s;
    s.id = 40;
    s.molarMass = 159.6036;
    s.density = 3.6;
    s.roomState = 0;
    s.solubility1 = 14.3;
    s.solubility2 = 75.4;
    s.solubilityTemp1 = 0;
    s.solubilityTemp2 = 100;
    s.UpdateSolubilityLine();
    return s;
}

} // namespace

// With 18 g/mol and density 1, 36 g are 2 mol and 18 mL weigh 18 g, so 1 mol. A unit value outside
// the three named ones gives 0 moles.
TEST(Substance, UnitConversions)
{
    const CComponentes w = Water();
    struct Case { double amount; AmountUnit unit; double moles; } cases[] = {
        {36.0, AmountUnit::Grams, 2.0},
        {18.0, AmountUnit::Millilitres, 1.0},
        {0.25, AmountUnit::Moles, 0.25},
        {5.0, static_cast<AmountUnit>(7), 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(w.ToMoles(c.amount, c.unit), c.moles) << int(c.unit);

    const auto mv = w.MassAndVolume(2.0);
    EXPECT_DOUBLE_EQ(mv.mass, 36.0);
    EXPECT_DOUBLE_EQ(mv.volume, 36.0);

    // Without a positive density there is no volume to compute; zero and negative values both give
    // 0 instead of an infinite or negative volume.
    CComponentes noDensity = w;
    noDensity.density = 0;
    EXPECT_DOUBLE_EQ(noDensity.MassAndVolume(1.0).volume, 0.0);
    noDensity.density = -2;
    EXPECT_DOUBLE_EQ(noDensity.MassAndVolume(1.0).volume, 0.0);
}

TEST(Substance, SolubilityLine)
{
    const CComponentes s = CopperSulfate();
    EXPECT_NEAR(s.solubilitySlope, 0.611, 1e-12);
    EXPECT_NEAR(s.solubilityIntercept, 14.3, 1e-12);
    // 100 mL at 20 °C: (20 × 0.611 + 14.3) × 100 × 0.01 ÷ 159.6036
    EXPECT_NEAR(s.SolubleMoles(100, 20), 0.1662, 1e-4);
    // Flat above the upper point, extended below the lower one.
    EXPECT_DOUBLE_EQ(s.SolubleMoles(100, 150), 75.4 / 159.6036);
    // Ten degrees below the lower point the line has lost 10 × 0.611 = 6.11, which leaves 8.19 g
    // per 100 mL.
    EXPECT_NEAR(s.SolubleMoles(100, -10), (14.3 - 6.11) / 159.6036, 1e-12);

    // The slope and intercept copied from s are still set, and so is solubility2, so the zeros
    // below can only come from solubility1 being 0.
    CComponentes insoluble = s;
    insoluble.solubility1 = 0;
    EXPECT_EQ(insoluble.SolubleMoles(100, 20), 0.0);
    EXPECT_EQ(insoluble.SolubleMoles(100, 200), 0.0);

    // Equal temperatures: slope and intercept 0, a step at the upper point.
    CComponentes step = s;
    step.solubilityTemp1 = step.solubilityTemp2 = 50;
    // The copy still holds the line of s; without this call the old slope would stay in use.
    step.UpdateSolubilityLine();
    EXPECT_EQ(step.solubilitySlope, 0.0);
    EXPECT_EQ(step.solubilityIntercept, 0.0);
    // Just below 50 the flat line gives 0; at 50 itself the upper value already holds.
    EXPECT_EQ(step.SolubleMoles(100, 49.9), 0.0);
    EXPECT_DOUBLE_EQ(step.SolubleMoles(100, 50), 75.4 / 159.6036);
}

TEST(Substance, TemperatureRatioUsesOffset2736)
{
    CComponentes w = Water();
    w.boilingPoint = 100;
    EXPECT_DOUBLE_EQ(w.TemperatureRatio(100), 1.0);
    EXPECT_DOUBLE_EQ(w.TemperatureRatio(0), 273.6 / 373.6);
}

class ReagentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CComponentes water = Water();
        water.molarMass = 18.01528;
        CComponentes acid;
        acid.id = 157;
        acid.molarMass = 98.07348;
        acid.density = 1.834;
        acid.roomState = 1;
        CComponentes zinc;
        zinc.id = 150;
        zinc.molarMass = 65.38;
        zinc.density = 7.14;
        zinc.roomState = 0;
        // The order matters: content lines name water as 0, the acid as 1 and zinc as 2.
        tables.components = {water, acid, zinc};
    }
    static CContenido Line(int32_t component, double moles)
    {
        CContenido c;
        c.component = component;
        c.moles = moles;
        return c;
    }
    PracticeTables tables;
};

// A liquid that is not absolute counts as 1000 for both volume and mass, whatever its lines add up
// to; here they weigh about 1044.6 g. Asking for 50 therefore scales each line by 50 / 1000 =
// 0.05, so 52.54 mol of water become 2.627.
TEST_F(ReagentTest, PerLitreLiquidScalesByThousand)
{
    CReactivos acid;
    acid.liquid = 1;
    acid.absolute = 0;
    acid.contents = {Line(0, 52.54011150897631), Line(1, 1)};
    EXPECT_EQ(acid.RecipeVolume(tables), 1000.0);
    EXPECT_EQ(acid.RecipeMass(tables), 1000.0);
    EXPECT_EQ(acid.RequestedVolume(tables, 50), 50.0);
    const double k = 50 / acid.RecipeVolume(tables);
    EXPECT_NEAR(k * acid.contents[0].moles, 2.627, 1e-3);
    EXPECT_NEAR(k * acid.contents[1].moles, 0.05, 1e-12);
}

TEST_F(ReagentTest, AbsoluteSolidCountsHalfItsVolume)
{
    CReactivos zinc;
    zinc.liquid = 0;
    zinc.absolute = 1;
    zinc.contents = {Line(2, 100)};
    // 10 g of zinc fill 10 / 7.14 = 1.40 mL, and half of that is expected: 0.70.
    EXPECT_NEAR(zinc.RequestedVolume(tables, 10), 10 / 14.28, 1e-9);
    EXPECT_NEAR(zinc.RecipeMass(tables), 6538, 1e-9);
    EXPECT_NEAR(10 / zinc.RecipeMass(tables) * 100, 0.153, 1e-3);

    // With no lines there is no mass or density to divide by, and the volume is 0.
    CReactivos empty;
    empty.liquid = 0;
    EXPECT_EQ(empty.RequestedVolume(tables, 10), 0.0);
}

TEST_F(ReagentTest, AbsoluteLiquidVolumeIsSumOfLines)
{
    CReactivos mix;
    mix.liquid = 1;
    mix.absolute = 1;
    mix.contents = {Line(0, 10), Line(1, 1)};
    // Volumes simply add up: 180.15 mL of water and 53.48 mL of acid, about 233.63 mL.
    EXPECT_NEAR(mix.RecipeVolume(tables), 10 * 18.01528 + 98.07348 / 1.834, 1e-9);
    EXPECT_DOUBLE_EQ(mix.RecipeMoles(), 11.0);
}

// A position equal to the substance count is what an unresolved id turns into, and -4 lies before
// the table. Neither line may add mass or spoil the volume of the zinc line.
TEST_F(ReagentTest, LinesWithoutSubstanceAreSkipped)
{
    CReactivos r;
    r.liquid = 0;
    r.absolute = 1;
    r.contents = {Line(2, 100), Line(tables.SubstanceCount(), 5), Line(-4, 5)};
    EXPECT_NEAR(r.RecipeMass(tables), 6538, 1e-9);
    EXPECT_GT(r.RequestedVolume(tables, 10), 0.0);
}

TEST(Tables, FindSubstanceAndResolve)
{
    PracticeTables t;
    t.components.resize(4);
    t.components[0].id = 1;
    t.components[1].id = 14;
    t.components[2].id = 47;
    t.components[3].id = 47;
    EXPECT_EQ(t.FindSubstance(47), 2);  // the first of two
    EXPECT_EQ(t.FindSubstance(14), 1);
    EXPECT_EQ(t.FindSubstance(0), 4);   // none: the number of substances
    EXPECT_EQ(t.Substance(4), nullptr);
    EXPECT_EQ(t.Substance(-1), nullptr);

    CReactivos r;
    CContenido line;
    line.component = 47;
    r.contents.push_back(line);
    line.component = 999;
    r.contents.push_back(line);
    // Replaces the ids in the lines by positions: 47 becomes 2, the first match, and the unknown
    // 999 becomes 4, the table's size.
    r.ResolveReferences(t);
    EXPECT_EQ(r.contents[0].component, 2);
    EXPECT_EQ(r.contents[1].component, 4);
}

TEST(Tables, StartupSubstances)
{
    const PracticeTables t = PracticeTables::Startup(OleDate{0, 37000.5});
    // An assertion, because the checks below index the three substances.
    ASSERT_EQ(t.components.size(), 3u);
    EXPECT_TRUE(t.reagents.empty());
    EXPECT_TRUE(t.reactions.empty());
    EXPECT_TRUE(t.indicators.empty());
    EXPECT_EQ(t.title, "Nueva");
    EXPECT_EQ(t.speedAdjustable, 1);
    EXPECT_EQ(t.propertiesAllowed, 1);
    EXPECT_EQ(t.createdOn.days, 37000.5);

    EXPECT_EQ(t.components[0].name, "Agua");
    EXPECT_EQ(t.components[1].formula, "NaOH");
    EXPECT_EQ(t.components[2].formula, "CuSO2");
    EXPECT_EQ(t.components[2].cation, "Cu");
    EXPECT_EQ(t.components[1].colour, 0x00FF00u);
    EXPECT_EQ(t.components[1].texture, 2);
    // The startup substances share id 0, so position and name tell them apart, not the id.
    for (const auto& s : t.components) {
        EXPECT_EQ(s.id, 0);
        EXPECT_TRUE(s.formulaRtf.empty());
        EXPECT_EQ(s.solubilityTemp2, 100);
    }
    // Solubility line computed: NaOH 37.5 at 0, 39.8 at 100.
    EXPECT_NEAR(t.components[1].solubilitySlope, 0.023, 1e-12);
    // The slope is (39.8 - 37.5) / 100 = 0.023, and the value at 0 degrees is the intercept
    // itself.
    EXPECT_NEAR(t.components[1].solubilityIntercept, 37.5, 1e-12);
    EXPECT_EQ(t.components[0].dissociationK, 1e-14);
}
