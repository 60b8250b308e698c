#include <gtest/gtest.h>

#include "model/BuiltinTablesFixture.h"
#include "model/CIndicadores.h"
#include "model/CSeno.h"

using namespace korvo;

namespace {

// Practice 902: water 0, oxygen 1, CuSO4 2, pentahydrate 3 (blue), NaOH 4,
// HCl 5; indicator 0 is phenolphthalein. Zinc (texture 2) is added as 6.
class ColourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = korvo::testing::Practice902();
        t.components.push_back(korvo::testing::CatalogueSubstance(150));
    }
    CFase Water(double ml)
    {
        CFase l(kLiquid);
        l.AddSubstance(t, kWater, ml, AmountUnit::Millilitres);
        return l;
    }
    static CIndicadores Following(int32_t component, Colour low, double lowValue, Colour high, double highValue)
    {
        CIndicadores ind;
        ind.component = component;
        ind.lowColour = low;
        ind.lowValue = lowValue;
        ind.highColour = high;
        ind.highValue = highValue;
        return ind;
    }
    PracticeTables t;
    static constexpr int32_t kCuSO4 = 2, kPenta = 3, kNaOH = 4, kZinc = 6;
};

} // namespace

TEST_F(ColourTest, IndicatorInterpolatesBetweenItsColours)
{
    CFase l = Water(100);
    l.AddSubstance(t, kCuSO4, 0.92, AmountUnit::Moles);  // 9.2 mol/L
    const CIndicadores ind = Following(kCuSO4, 0xFEFEFE, 8, 0xFF00FF, 10);
    // red (0.8 × 254 + 1.2 × 255) ÷ 2 = 254.6, green 0.8 × 254 ÷ 2 = 101.6, blue 254.6
    EXPECT_EQ(IndicatorColour(t, ind, l), MakeColour(254, 101, 254));
    EXPECT_EQ(IndicatorColour(t, Following(kCuSO4, 0xFEFEFE, 9.5, 0xFF00FF, 10), l), Colour(0xFEFEFE));
    EXPECT_EQ(IndicatorColour(t, Following(kCuSO4, 0xFEFEFE, 8, 0xFF00FF, 9), l), Colour(0xFF00FF));

    // Phenolphthalein in water with a little base: pH 11 shows magenta.
    CFase basic = Water(100);
    basic.AddSubstance(t, kNaOH, 1e-4, AmountUnit::Moles);
    EXPECT_EQ(IndicatorColour(t, t.indicators[0], basic), Colour(0xFF00FF));
    // Without water there is no pH (-1): the low colour.
    CFase dry(kLiquid);
    dry.AddSubstance(t, kNaOH, 1, AmountUnit::Moles);
    EXPECT_EQ(IndicatorColour(t, Following(-1, 0x0000FF, 3.1, 0x00FFFF, 4.4), dry), Colour(0x0000FF));
    // A concentration in a phase without volume is taken as 0.
    EXPECT_EQ(IndicatorColour(t, Following(kNaOH, 0x111111, -1, 0x222222, -0.5), dry), Colour(0x222222));
}

TEST_F(ColourTest, ChangeWithoutWidthShowsTheMidpoint)
{
    CFase l = Water(100);
    l.AddSubstance(t, kCuSO4, 0.5, AmountUnit::Moles);
    const double v = l.MolesOf(kCuSO4) / (l.volume * 0.001);
    EXPECT_EQ(IndicatorColour(t, Following(kCuSO4, MakeColour(0, 100, 255), v, MakeColour(255, 0, 0), v), l),
              MakeColour(127, 50, 127));
}

TEST_F(ColourTest, SolidsDominateTheMean)
{
    CFase l(kLiquid);
    l.AddSubstance(t, kWater, 55, AmountUnit::Moles);
    l.AddSubstance(t, kPenta, 0.1, AmountUnit::Moles);  // blue, solid at room temperature: weight 10
    const PhaseLook look = PhaseColour(t, l);
    EXPECT_EQ(ColourRed(look.colour), 214);
    EXPECT_EQ(ColourGreen(look.colour), 214);
    EXPECT_EQ(ColourBlue(look.colour), 254);
    EXPECT_EQ(look.textureSum, 5);
}

TEST_F(ColourTest, MeanOfEqualColoursIsThatColour)
{
    // Floating-point rounding of Σ w × 254 ÷ Σ w must not darken the phase.
    // These weights, in list order oxygen, HCl, water, sum to 253.99999999999997.
    CFase l(kLiquid);
    l.AddSubstance(t, kWater, 0.000195037535871935, AmountUnit::Moles);
    l.AddSubstance(t, 5, 0.009394427813412353, AmountUnit::Moles);
    l.AddSubstance(t, kOxygen, 5.692038748222123e-06, AmountUnit::Moles);
    EXPECT_EQ(PhaseColour(t, l).colour, kColourless);
}

TEST_F(ColourTest, IndicatorsMixIntoALiquid)
{
    CFase l = Water(100);
    l.AddSubstance(t, kNaOH, 1e-4, AmountUnit::Moles);  // pH 11: magenta
    l.AddIndicator(0);
    EXPECT_EQ(PhaseColour(t, l).colour, MakeColour(254, 127, 254));
    l.AddIndicator(0);  // twice: averaged in twice
    EXPECT_EQ(PhaseColour(t, l).colour, MakeColour(254, 63, 254));
    l.AddIndicator(9);  // no such indicator: skipped
    EXPECT_EQ(PhaseColour(t, l).colour, MakeColour(254, 63, 254));

    // Indicators turn only liquids.
    CFase s(kSolid);
    s.AddSubstance(t, kZinc, 1, AmountUnit::Moles);
    const Colour plain = PhaseColour(t, s).colour;
    s.AddIndicator(0);
    EXPECT_EQ(PhaseColour(t, s).colour, plain);
}

TEST_F(ColourTest, TexturesAndRepaint)
{
    CFase solid(kSolid);
    EXPECT_EQ(PhaseColour(t, solid), PhaseLook{});  // no volume: colour 0
    solid.AddSubstance(t, kZinc, 0.5, AmountUnit::Moles);
    solid.AddSubstance(t, kPenta, 0.001, AmountUnit::Moles);
    const PhaseLook look = PhaseColour(t, solid);
    EXPECT_EQ(look.textureSum, 7);
    std::vector<int32_t> textures{99};
    PhaseTextures(t, solid, textures);
    EXPECT_EQ(textures, (std::vector<int32_t>{5, 2}));

    EXPECT_TRUE(NeedsRepaint(t, solid));
    MarkPainted(solid, look);
    EXPECT_FALSE(NeedsRepaint(t, solid));
    solid.RemoveSubstance(t, kPenta, 0.001, AmountUnit::Moles);
    EXPECT_TRUE(NeedsRepaint(t, solid));
    PhaseTextures(t, solid, textures);
    EXPECT_EQ(textures, (std::vector<int32_t>{2}));
    EXPECT_EQ(PhaseColour(t, solid).colour, Colour(0xC0C0C0));
}
