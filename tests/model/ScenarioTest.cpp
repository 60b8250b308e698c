// The built-in practices run through the model's own operations, step by
// step as the bench drives a vessel: the bench clears `heatedThisTick`, a heat
// source standing under the vessel may hand it heat, and the vessel's step is
// the interior's Step followed by venting its gas to the open air (half of it
// while it holds 0.001 mol or more, else all of it).
#include <cmath>

#include <gtest/gtest.h>

#include "model/BuiltinTablesFixture.h"
#include "model/CIndicadores.h"
#include "model/CSeno.h"

using namespace korvo;
using namespace korvo::testing;

namespace {

void VentToAir(const PracticeTables& t, CSeno& s)
{
    const double g = s.gas.TotalMoles();
    if (g > 0)
        s.gas.TransferFraction(t, nullptr, g >= 0.001 ? 0.5 : 1.0);
}

// One bench step of a vessel; `heat` > 0 comes from a heat source that the
// bench list walks before the vessel.
void BenchStep(const PracticeTables& t, CSeno& s, double heat = 0)
{
    s.heatedThisTick = 0;
    if (heat != 0)
        s.ApplyHeat(t, heat);
    s.Step(t);
    VentToAir(t, s);
}

// Water's pKw at 20 °C, the room temperature of the bench (tabulated: 14.167).
constexpr double kPKw20 = 14.167;

double TextbookPH(double acidMoles, double baseMoles, double litres)
{
    if (acidMoles > baseMoles)
        return -std::log10((acidMoles - baseMoles) / litres);
    if (baseMoles > acidMoles)
        return kPKw20 + std::log10((baseMoles - acidMoles) / litres);
    return kPKw20 / 2;
}

} // namespace

// 100 mL of each problem solution of practice 903 with phenolphthalein,
// titrated with 0.1 M sodium hydroxide in drops of 0.05 mL.
TEST(Titration, StrongAcidWithStrongBase)
{
    const PracticeTables t = Practice903();
    const int32_t base = ReagentNamed(t, "Hidróxido de sodio 0.1 Molar");
    const int32_t phenolphthalein = IndicatorNamed(t, "Fenolftaleina");
    ASSERT_EQ(phenolphthalein, 2);
    struct Case {
        const char* problem;
        double acidMoles;  // in the 100 mL
        int turnDrop;      // drop after which the colour has turned
    } cases[] = {
        {"Solución problema 1", 0.001654, 331},  // end point 16.54 mL; turns at 16.55 mL
        {"Solución problema 2", 0.000854, 171},  // 8.54 mL; turns at 8.55 mL
        {"Solución problema 3", 0.001, 201},     // 10.00 mL; turns at 10.05 mL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        CSeno flask;
        flask.liquid.AddRecipe(t, ReagentNamed(t, c.problem), 100.0 / 1000);
        flask.liquid.AddIndicator(phenolphthalein);
        EXPECT_NEAR(flask.liquid.PH(t), TextbookPH(c.acidMoles, 0, 0.1), 1e-3);

        int turned = 0;
        for (int drop = 1; drop <= 400; ++drop) {
            flask.liquid.AddRecipe(t, base, 0.05 / 1000);
            BenchStep(t, flask);
            const double baseMoles = drop * 0.05e-4;
            const double ph = flask.liquid.PH(t);
            // The drop that reaches the end point of problem 3 leaves, up to rounding,
            // neither acid nor base: water's own ions.
            if (std::abs(baseMoles - c.acidMoles) < 1e-12)
                EXPECT_NEAR(ph, kPKw20 / 2, 0.005) << drop;
            else
                EXPECT_NEAR(ph, TextbookPH(c.acidMoles, baseMoles, (100 + drop * 0.05) / 1000), 0.01) << drop;
            if (turned == 0 && PhaseColour(t, flask.liquid).colour != kColourless)
                turned = drop;
        }
        EXPECT_EQ(turned, c.turnDrop);
        // Far past the end point: magenta mixed into the colourless solution.
        EXPECT_EQ(PhaseColour(t, flask.liquid).colour, MakeColour(254, 127, 254));
        // The heat of neutralisation has been relaxed away.
        EXPECT_NEAR(flask.temperature, 20, 0.01);
    }
}

TEST(Heating, WaterBoilsAtAHundredAndCoolsBack)
{
    const PracticeTables t = Practice903();
    CSeno beaker;
    beaker.liquid.AddSubstance(t, kWater, 100, AmountUnit::Millilitres);
    BenchStep(t, beaker, 500);
    EXPECT_NEAR(beaker.temperature, 20 + 500.0 / 100, 1e-9);  // 100 g of water take the heat
    int steps = 1;
    while (beaker.temperature < 100 && steps < 100) {
        BenchStep(t, beaker, 500);
        ++steps;
    }
    EXPECT_EQ(steps, 16);  // 80 °C at 5 °C per step
    EXPECT_EQ(beaker.boilIntensity, 30);
    for (int i = 0; i < 50; ++i) {
        const double before = beaker.liquid.MolesOf(kWater);
        BenchStep(t, beaker, 500);
        EXPECT_EQ(beaker.temperature, 100);
        // 500 cal boil off 500 / 540 g of water.
        EXPECT_NEAR((before - beaker.liquid.MolesOf(kWater)) * 18.01528, 500.0 / 540, 1e-9);
    }
    EXPECT_EQ(beaker.boilIntensity, 30);

    // Off the heat: 2 cal per step over the heat capacity, down to 20 °C.
    const double capacity = beaker.liquid.MolesOf(kWater) * 18.01528;  // 1 cal/(g·°C)
    BenchStep(t, beaker);
    EXPECT_NEAR(beaker.temperature, 100 - 2 / capacity, 1e-9);
    double last = beaker.temperature;
    int cooling = 1;
    while (beaker.temperature > 20 && cooling < 10000) {
        BenchStep(t, beaker);
        EXPECT_LE(beaker.temperature, last);
        last = beaker.temperature;
        ++cooling;
    }
    EXPECT_EQ(beaker.temperature, 20);
    EXPECT_NEAR(cooling, 80 * capacity / 2, 2);
    EXPECT_EQ(beaker.boilIntensity, 0);
}

// Practice 901: 100 mL of "Mezcla de liquidos" on a hot plate at level 4
// (15 cal per step, its surface at 400 °C).
TEST(Distillation, MixtureBoilsOffInOrderAndLeavesItsSaltDry)
{
    const PracticeTables t = Practice901();
    const int32_t salt = 2, ethanol = 3, acetone = 4;
    const int32_t mixture = ReagentNamed(t, "Mezcla de liquidos");
    CSeno flask;
    CSeno receiver;  // collects what boils off
    flask.liquid.AddRecipe(t, mixture, 100 / t.reagents[size_t(mixture)].RecipeVolume(t));
    const double water0 = flask.liquid.MolesOf(kWater), ethanol0 = flask.liquid.MolesOf(ethanol);
    const double salt0 = flask.liquid.MolesOf(salt);
    EXPECT_DOUBLE_EQ(flask.liquid.BoilingTemperature(t), 56.5);

    int acetoneGone = 0, ethanolGone = 0, dry = 0;
    double last = flask.temperature;
    for (int step = 1; step <= 40000 && !dry; ++step) {
        flask.heatedThisTick = 0;
        flask.ApplyHeat(t, 15, 400);
        flask.Step(t);
        flask.gas.TransferFraction(t, &receiver.gas, 1.0);
        // (The salt coming out of the saturated water lowers it by a trace at times.)
        EXPECT_GE(flask.temperature, last - 1e-3);
        last = flask.temperature;
        if (!acetoneGone && flask.liquid.MolesOf(acetone) <= 0) {
            acetoneGone = step;
            // The heat left over in that step warms the rest towards the next boil.
            EXPECT_GE(flask.temperature, 56.5);
            EXPECT_LT(flask.temperature, 78.4);
            EXPECT_DOUBLE_EQ(flask.liquid.BoilingTemperature(t), 78.4);
            // Acetone is out; the others only partly.
            EXPECT_GT(flask.liquid.MolesOf(ethanol), 0.75 * ethanol0);
            EXPECT_GT(flask.liquid.MolesOf(kWater), 0.75 * water0);
        }
        if (!ethanolGone && flask.liquid.MolesOf(ethanol) <= 0) {
            ethanolGone = step;
            EXPECT_GE(flask.temperature, 78.4);
            EXPECT_GT(flask.liquid.BoilingTemperature(t), 100);  // water, raised by the salt
            EXPECT_GT(flask.liquid.MolesOf(kWater), 0.25 * water0);
        }
        if (ethanolGone && !(flask.liquid.volume > 0))
            dry = step;
    }
    EXPECT_GT(acetoneGone, 0);
    EXPECT_GT(ethanolGone, acetoneGone);
    ASSERT_GT(dry, ethanolGone);
    // Nothing is lost: what left the flask is in the receiver.
    EXPECT_NEAR(receiver.gas.MolesOf(ethanol), ethanol0, 1e-9);
    EXPECT_NEAR(receiver.gas.MolesOf(kWater), water0, 1e-9);
    // Dry: the salt lies in the flask as a solid, no liquid is left to read a pH from,
    // and the flask warms no further than the plate's surface.
    EXPECT_EQ(flask.liquid.volume, 0.0);
    EXPECT_EQ(flask.liquid.PH(t), -1);
    EXPECT_NEAR(flask.solid.MolesOf(salt), salt0, 1e-12);
    EXPECT_EQ(flask.boilIntensity, 0);
    for (int step = 0; step < 2000; ++step) {
        flask.ApplyHeat(t, 15, 400);
        flask.Step(t);
    }
    EXPECT_EQ(flask.temperature, 400);
}

// Practice 902: 10 g of copper sulfate pentahydrate in a test tube over a
// burner (5 cal per step), cooled, then 4 mL of water.
TEST(Reversibility, CopperSulfateDehydratesAndHydrates)
{
    const PracticeTables t = Practice902();
    const int32_t anhydrous = 2, penta = 3;
    const int32_t salt = ReagentNamed(t, "Sulfato de cobre pentahidratado");
    CSeno tube;
    tube.solid.AddRecipe(t, salt, 10 / t.reagents[size_t(salt)].RecipeMass(t));
    const double n = tube.solid.MolesOf(penta);
    EXPECT_NEAR(n, 10 / 249.68, 1e-12);
    EXPECT_EQ(PhaseColour(t, tube.solid).colour, Colour(0xFF0000));

    int step = 0;
    while (tube.solid.MolesOf(penta) > 0 && step < 1000) {
        const double before = tube.solid.MolesOf(penta);
        const bool hotEnough = tube.temperature + 5 / std::max(tube.solid.HeatCapacity(t), 31.0) >= 35;
        BenchStep(t, tube, 5);
        ++step;
        const double dehydrated = before - tube.solid.MolesOf(penta);
        if (!hotEnough)
            EXPECT_EQ(dehydrated, 0) << step;
        else
            EXPECT_NEAR(dehydrated, std::min(0.001, before), 1e-15) << step;
    }
    EXPECT_GE(tube.temperature, 35);
    EXPECT_LT(tube.temperature, 110);  // never near the pentahydrate's melting point
    EXPECT_NEAR(tube.solid.MolesOf(anhydrous), n, 1e-12);
    EXPECT_EQ(PhaseColour(t, tube.solid).colour, kColourless);  // white solid
    // The water goes off as vapour and out of the tube while it is heated.
    for (int i = 0; i < 20 && tube.gas.TotalMoles() > 0; ++i)
        BenchStep(t, tube, 5);
    EXPECT_EQ(tube.gas.TotalMoles(), 0);
    EXPECT_EQ(tube.liquid.TotalMoles(), 0);

    while (tube.temperature > 20)
        BenchStep(t, tube);
    EXPECT_EQ(tube.temperature, 20);
    EXPECT_EQ(tube.solid.MolesOf(penta), 0);  // stays white while dry

    EXPECT_TRUE(tube.AddByRoomState(t, kWater, 4, AmountUnit::Millilitres));
    BenchStep(t, tube);
    // First the step's dissolution takes 0.002 mol of anhydrous sulfate into
    // the water, then hydration binds the rest with 5 water each.
    EXPECT_NEAR(tube.liquid.MolesOf(anhydrous), 0.002, 1e-15);
    EXPECT_NEAR(tube.solid.MolesOf(penta), n - 0.002, 1e-12);
    EXPECT_EQ(tube.solid.MolesOf(anhydrous), 0);
    // 0.25 kcal per mole hydrated: it warms; so little matter counts the interior's least
    // heat capacity, 31 cal/°C.
    EXPECT_NEAR(tube.temperature, 20 + (n - 0.002) * 250 / 31, 1e-9);
    EXPECT_EQ(PhaseColour(t, tube.solid).colour, Colour(0xFF0000));  // blue again
}

// Practice 900: copper through its cycle, conserved at every stage.
TEST(Conservation, CopperCycle)
{
    const PracticeTables t = Practice900();
    const int32_t copper = t.FindSubstance(47), nitrate = t.FindSubstance(159),
                  hydroxide = t.FindSubstance(155), sulfate = t.FindSubstance(40), zinc = t.FindSubstance(150);
    auto reagent = [&](const char* name) { return ReagentNamed(t, name); };
    auto copperAtoms = [&](const CSeno& s) {
        return s.MolesEverywhere(copper) + s.MolesEverywhere(nitrate) + s.MolesEverywhere(hydroxide) +
               s.MolesEverywhere(sulfate);
    };

    CSeno beaker, filtrate1, filtrate2;
    const int32_t filings = reagent("Limaduras de Cobre");
    beaker.solid.AddRecipe(t, filings, 2 / t.reagents[size_t(filings)].RecipeMass(t));
    const double cu = copperAtoms(beaker);
    EXPECT_NEAR(cu, 2 / 63.546, 1e-12);

    // 85 mL of 1 M nitric acid dissolves the copper as nitrate in one step.
    beaker.liquid.AddRecipe(t, reagent("Acido nitrico 1 M"), 85.0 / 1000);
    BenchStep(t, beaker);
    EXPECT_NEAR(beaker.liquid.MolesOf(nitrate), cu, 1e-12);
    EXPECT_EQ(beaker.solid.MolesOf(copper), 0);
    EXPECT_NEAR(copperAtoms(beaker), cu, 1e-12);

    // 64 mL of 1 M hydroxide precipitates it.
    beaker.liquid.AddRecipe(t, reagent("Hidroxido de sodio 1 M"), 64.0 / 1000);
    BenchStep(t, beaker);
    EXPECT_NEAR(beaker.solid.MolesOf(hydroxide), cu, 1e-12);
    EXPECT_NEAR(beaker.liquid.MolesOf(nitrate), 0, 1e-15);
    EXPECT_NEAR(copperAtoms(beaker), cu, 1e-12);

    // Filtering: the liquid passes on, the precipitate stays.
    beaker.PourLiquid(t, filtrate1, beaker.liquid.volume);
    EXPECT_NEAR(copperAtoms(filtrate1), 0, 1e-15);
    EXPECT_NEAR(copperAtoms(beaker), cu, 1e-12);

    // 45 mL of 1 M sulfuric acid redissolves it as sulfate.
    beaker.liquid.AddRecipe(t, reagent("Acido sulfúrico 1 M"), 45.0 / 1000);
    BenchStep(t, beaker);
    EXPECT_NEAR(beaker.liquid.MolesOf(sulfate), cu, 1e-12);
    EXPECT_NEAR(beaker.solid.MolesOf(hydroxide), 0, 1e-15);
    EXPECT_NEAR(copperAtoms(beaker), cu, 1e-12);

    // 2.5 g of zinc displaces the copper; the excess zinc goes on the acid.
    const int32_t zincFilings = reagent("Limaduras de zinc");
    beaker.solid.AddRecipe(t, zincFilings, 2.5 / t.reagents[size_t(zincFilings)].RecipeMass(t));
    BenchStep(t, beaker);
    EXPECT_NEAR(beaker.solid.MolesOf(copper), cu, 1e-12);
    EXPECT_NEAR(beaker.solid.MolesOf(zinc), 0, 1e-15);
    EXPECT_NEAR(copperAtoms(beaker), cu, 1e-12);

    // Filtered again and weighed: the 2 g of copper are back.
    beaker.PourLiquid(t, filtrate2, beaker.liquid.volume);
    EXPECT_NEAR(copperAtoms(filtrate2), 0, 1e-15);
    EXPECT_NEAR(beaker.solid.mass, 2.0, 1e-9);
    EXPECT_NEAR(copperAtoms(beaker) + copperAtoms(filtrate1) + copperAtoms(filtrate2), cu, 1e-12);
}
