// What vessels hold: water and reagents within their room, the message for a reagent
// that does not fit, pours and their limits, gas venting and emptying.

#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "equipment/Vessels.h"
#include "platform/MessageBox.h"

namespace korvo {
namespace {

using test::EquipmentTest;
using test::kReagentInk;
using test::kReagentZinc;
using test::kTestInk;
using test::kTestOxygen;
using test::kTestWater;

const QString kDoesNotFit = QStringLiteral("La cantidad requerida no cabe en el equipo");

class Contents : public EquipmentTest {
protected:
    // Puts `ml` of red ink into the vessel's liquid directly.
    void Fill(CRecipiente& v, double ml)
    {
        v.solution.liquid.AddSubstance(tables, kTestInk, ml, AmountUnit::Millilitres);
    }
};

TEST_F(Contents, WaterIsAddedWhenItFitsAndRefusedSilentlyWhenItDoesNot)
{
    MessageBoxRecorder messages;
    CVaso100 beaker;
    EXPECT_TRUE(beaker.AddWater(tables, kTestWater, 60, AmountUnit::Millilitres));
    EXPECT_NEAR(beaker.solution.liquid.volume, 60, 1e-9);
    EXPECT_NEAR(beaker.solution.liquid.MolesOf(kTestWater), 60.0 / 18, 1e-12);

    EXPECT_FALSE(beaker.AddWater(tables, kTestWater, 101, AmountUnit::Millilitres));
    // What is already inside counts too: 60 + 50 would overflow the beaker.
    EXPECT_FALSE(beaker.AddWater(tables, kTestWater, 50, AmountUnit::Millilitres));
    EXPECT_NEAR(beaker.solution.liquid.volume, 60, 1e-9);
    EXPECT_TRUE(beaker.AddWater(tables, kTestWater, 40, AmountUnit::Millilitres));
    EXPECT_NEAR(beaker.solution.liquid.volume, 100, 1e-9);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(Contents, WaterGoesIntoThePhaseOfTheSubstancesRoomState)
{
    CVaso250 beaker;
    EXPECT_TRUE(beaker.AddWater(tables, kTestOxygen, 0.5, AmountUnit::Moles));
    EXPECT_NEAR(beaker.solution.gas.MolesOf(kTestOxygen), 0.5, 1e-12);
    EXPECT_TRUE(beaker.AddWater(tables, test::kTestZinc, 1, AmountUnit::Moles));
    EXPECT_NEAR(beaker.solution.solid.volume, 10, 1e-9);
}

TEST_F(Contents, WaterThatCannotBeAddedIsRefused)
{
    CVaso100 beaker;
    EXPECT_FALSE(beaker.AddWater(tables, 99, 10, AmountUnit::Millilitres));  // no such substance
    EXPECT_FALSE(beaker.AddWater(tables, -1, 10, AmountUnit::Millilitres));
    EXPECT_FALSE(beaker.AddWater(tables, kTestWater, -10, AmountUnit::Millilitres));
    EXPECT_FALSE(beaker.AddWater(tables, kTestWater, std::numeric_limits<double>::quiet_NaN(),
                                 AmountUnit::Millilitres));
    EXPECT_EQ(beaker.solution.liquid.volume, 0);
}

TEST_F(Contents, ReagentThatDoesNotFitShowsTheMessageAndChangesNothing)
{
    struct Case {
        double held;    // mL of liquid already in the 100 mL beaker
        double amount;  // mL of the liquid reagent
        bool fits;
    };
    for (const Case c : {Case{70, 40, false}, Case{60, 40, true}, Case{0, 100, true}, Case{0, 100.5, false}}) {
        SCOPED_TRACE(testing::Message() << c.held << " + " << c.amount);
        MessageBoxRecorder messages;
        CVaso100 beaker;
        Fill(beaker, c.held);
        EXPECT_EQ(beaker.AddReagent(tables, kReagentInk, c.amount), c.fits);
        EXPECT_NEAR(beaker.solution.liquid.volume, c.fits ? c.held + c.amount : c.held, 1e-9);
        if (c.fits) {
            EXPECT_TRUE(messages.Messages().empty());
        } else {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, kDoesNotFit);
            EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Information);
        }
    }
}

TEST_F(Contents, SolidReagentGoesToTheSolidPhaseScaledByItsMass)
{
    MessageBoxRecorder messages;
    CVaso100 beaker;
    // 65 g of the zinc reagent (1000 g = 1000/65 mol): 1 mol of zinc, 10 mL.
    EXPECT_TRUE(beaker.AddReagent(tables, kReagentZinc, 65));
    EXPECT_NEAR(beaker.solution.solid.MolesOf(test::kTestZinc), 1, 1e-12);
    EXPECT_NEAR(beaker.solution.solid.volume, 10, 1e-9);
    EXPECT_EQ(beaker.solution.liquid.volume, 0);
    EXPECT_FALSE(beaker.AddReagent(tables, 7, 1));  // no such reagent: nothing, no message
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(Contents, ReagentWhoseRecipeHasNoVolumeAddsNothing)
{
    // An "absolute" recipe of a substance without density has no volume to scale by.
    tables.components[test::kTestInk].density = 0;
    tables.reagents[kReagentInk].absolute = 1;
    CVaso100 beaker;
    EXPECT_FALSE(beaker.AddReagent(tables, kReagentInk, 10));
    EXPECT_TRUE(beaker.solution.liquid.contents.empty());
}

TEST_F(Contents, SolidsTakeHalfTheirVolumeOfTheRoom)
{
    CVaso100 beaker;
    beaker.solution.solid.AddSubstance(tables, test::kTestZinc, 8, AmountUnit::Moles);  // 80 mL
    Fill(beaker, 50);
    EXPECT_DOUBLE_EQ(beaker.OccupiedVolume(), 90);
    EXPECT_DOUBLE_EQ(beaker.FreeRoom(), 10);
}

TEST_F(Contents, PourLiquidMovesWhatFitsAndWhatWasAsked)
{
    struct Case {
        double source, target, amount, moved;
    };
    const Case cases[] = {
        {30, 80, 0, 20},    // as much as fits
        {30, 80, 5, 5},     // what was asked
        {30, 80, 25, 20},   // more than fits: what fits
        {3, 0, 5, 3},       // more than the source holds: all of it
        {0, 50, 0, 0},      // an empty source moves nothing
        {30, 100, 0, 0},    // a full target takes nothing
        {30, 80, -4, 20},   // a negative amount means as much as fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " into " << c.target << ", asked " << c.amount);
        CVaso100 from, to;
        Fill(from, c.source);
        Fill(to, c.target);
        from.PourLiquid(tables, to, c.amount);
        EXPECT_NEAR(from.solution.liquid.volume, c.source - c.moved, 1e-9);
        EXPECT_NEAR(to.solution.liquid.volume, c.target + c.moved, 1e-9);
    }
}

TEST_F(Contents, PouringIntoItselfChangesNothing)
{
    CVaso100 beaker;
    Fill(beaker, 30);
    beaker.PourLiquid(tables, beaker, 10);
    beaker.PourSolids(tables, beaker);
    EXPECT_NEAR(beaker.solution.liquid.volume, 30, 1e-9);
}

TEST_F(Contents, PouringIntoTheCalorimeterMakesItKeepItsNewTemperature)
{
    CVaso100 hot;
    CCalorimetro calorimeter;
    CVaso100 beaker;
    Fill(hot, 50);
    hot.solution.temperature = 80;
    Fill(calorimeter, 50);
    hot.PourLiquid(tables, calorimeter, 0);
    EXPECT_NEAR(calorimeter.solution.temperature, 50, 1e-9);
    EXPECT_NEAR(calorimeter.solution.ambientTemperature, 50, 1e-9);

    Fill(beaker, 50);
    calorimeter.PourLiquid(tables, beaker, 10);
    EXPECT_EQ(beaker.solution.ambientTemperature, 20);  // only the calorimeter keeps it
}

TEST_F(Contents, PourSolidsIsLimitedByTheTargetsRoom)
{
    CVaso100 from, to, full;
    from.solution.solid.AddSubstance(tables, test::kTestZinc, 3, AmountUnit::Moles);  // 30 mL
    Fill(to, 80);
    from.PourSolids(tables, to);  // room 20
    EXPECT_NEAR(to.solution.solid.volume, 20, 1e-9);
    EXPECT_NEAR(from.solution.solid.volume, 10, 1e-9);

    Fill(full, 100);
    from.PourSolids(tables, full);
    EXPECT_EQ(full.solution.solid.volume, 0);
    EXPECT_NEAR(from.solution.solid.volume, 10, 1e-9);
}

TEST_F(Contents, TickVentsHalfTheGasThenAllOfItBelowAMillimole)
{
    CVaso100 beaker;
    beaker.solution.gas.AddSubstance(tables, kTestOxygen, 0.002, AmountUnit::Moles);
    EXPECT_TRUE(beaker.Tick(tables));
    EXPECT_DOUBLE_EQ(beaker.solution.gas.TotalMoles(), 0.001);
    EXPECT_TRUE(beaker.Tick(tables));
    EXPECT_DOUBLE_EQ(beaker.solution.gas.TotalMoles(), 0.0005);
    EXPECT_TRUE(beaker.Tick(tables));
    EXPECT_EQ(beaker.solution.gas.TotalMoles(), 0);
    EXPECT_FALSE(beaker.Tick(tables));  // nothing left to vent, nothing changed
}

TEST_F(Contents, TickVentsIntoTheOutflowPartner)
{
    CVaso100 beaker, receiver;
    beaker.outflowPartner = &receiver;
    beaker.solution.gas.AddSubstance(tables, kTestOxygen, 0.004, AmountUnit::Moles);
    beaker.Tick(tables);
    EXPECT_DOUBLE_EQ(beaker.solution.gas.TotalMoles(), 0.002);
    EXPECT_DOUBLE_EQ(receiver.solution.gas.MolesOf(kTestOxygen), 0.002);
}

TEST_F(Contents, GasReactionFlaskKeepsItsGas)
{
    CMatrazGases flask;
    flask.solution.gas.AddSubstance(tables, kTestOxygen, 0.002, AmountUnit::Moles);
    for (int i = 0; i < 3; ++i)
        flask.Tick(tables);
    EXPECT_DOUBLE_EQ(flask.solution.gas.TotalMoles(), 0.002);
}

TEST_F(Contents, EmptyContentsClearsEveryPhaseAndCoolsToTwenty)
{
    CVaso100 beaker;
    Fill(beaker, 50);
    beaker.solution.solid.AddSubstance(tables, test::kTestZinc, 1, AmountUnit::Moles);
    beaker.solution.gas.AddSubstance(tables, kTestOxygen, 0.1, AmountUnit::Moles);
    beaker.solution.temperature = 90;
    beaker.solution.ambientTemperature = 60;
    beaker.solution.boilIntensity = 12;
    beaker.EmptyContents();
    EXPECT_EQ(beaker.solution.liquid.volume, 0);
    EXPECT_TRUE(beaker.solution.solid.contents.empty());
    EXPECT_TRUE(beaker.solution.gas.contents.empty());
    EXPECT_EQ(beaker.solution.temperature, 20);
    EXPECT_EQ(beaker.solution.ambientTemperature, 20);
    EXPECT_EQ(beaker.solution.boilIntensity, 0);
}

TEST_F(Contents, ClearTitrationPointsForgetsTheCurve)
{
    CBureta10 burette;
    burette.titrationPoints.push_front({0.05, 3.2});
    burette.titrationPoints.push_front({0.10, 3.4});
    burette.deliveredVolume = 0.10;
    burette.ClearTitrationPoints();
    EXPECT_TRUE(burette.titrationPoints.empty());
    EXPECT_EQ(burette.deliveredVolume, 0);
}

} // namespace
} // namespace korvo
