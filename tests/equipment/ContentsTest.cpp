// What vessels hold: water and reagents within their room, the message for a reagent
// that does not fit, pours and their limits, gas venting and emptying.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

template <typename T>
std::unique_ptr<CRecipiente> Make()
{
    return std::make_unique<T>();
}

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

TEST_F(Contents, PourLiquidPutsInWhatFitsAndSpillsTheRest)
{
    struct Case {
        double source, target, amount, moved, spilled;
    };
    const Case cases[] = {
        {30, 50, 0, 30, 0},   // all of it when no amount is given
        {30, 80, 5, 5, 0},    // what was asked
        {30, 80, 0, 20, 10},  // more than fits: what fits goes in, the rest is lost
        {30, 80, 25, 20, 5},
        {3, 0, 5, 3, 0},      // more than the source holds: all of it
        {0, 50, 0, 0, 0},     // an empty source moves nothing
        {30, 100, 0, 0, 30},  // a full target takes nothing: all of it spills
        {30, 50, -4, 30, 0},  // a negative amount means all of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " into " << c.target << ", asked " << c.amount);
        CVaso100 from, to;
        Fill(from, c.source);
        Fill(to, c.target);
        from.PourLiquid(tables, to, c.amount);
        EXPECT_NEAR(from.solution.liquid.volume, c.source - c.moved - c.spilled, 1e-9);
        EXPECT_NEAR(to.solution.liquid.volume, c.target + c.moved, 1e-9);
        EXPECT_NEAR(to.spilled, c.spilled, 1e-9);
        EXPECT_EQ(from.spilled, 0);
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

TEST_F(Contents, PourSolidsPutsInWhatFitsAndSpillsTheRest)
{
    CVaso100 from, to, full;
    from.solution.solid.AddSubstance(tables, test::kTestZinc, 3, AmountUnit::Moles);  // 30 mL
    Fill(to, 80);
    from.PourSolids(tables, to);  // room 20
    EXPECT_NEAR(to.solution.solid.volume, 20, 1e-9);
    EXPECT_NEAR(to.spilled, 10, 1e-9);
    EXPECT_NEAR(from.solution.solid.volume, 0, 1e-9);

    from.solution.solid.AddSubstance(tables, test::kTestZinc, 1, AmountUnit::Moles);
    Fill(full, 100);
    from.PourSolids(tables, full);
    EXPECT_EQ(full.solution.solid.volume, 0);
    EXPECT_NEAR(full.spilled, 10, 1e-9);
}

// Every way by which liquid (or solid) arrives in a vessel: the receiver takes at most its
// free room, what does not fit is lost and counted as spilled, and nothing else is lost.
TEST_F(Contents, EveryWayIntoAVesselStopsAtItsCapacityAndSpillsTheRest)
{
    struct Path {
        const char* name;
        std::function<std::unique_ptr<CRecipiente>()> source;
        std::function<std::unique_ptr<CRecipiente>()> receiver;
        bool solid;  // the source holds solid instead of liquid
        std::function<void(const PracticeTables&, CRecipiente& source, CRecipiente& receiver)> run;
    };
    auto steps = [](int n) {
        return [n](const PracticeTables& t, CRecipiente& source, CRecipiente& receiver) {
            source.outflowPartner = &receiver;
            for (int i = 0; i < n; ++i)
                source.Tick(t);
        };
    };
    const Path paths[] = {
        {"toma de destilado", &Make<CCodoDestilacion>, &Make<CVaso100>, false, steps(60)},
        {"condensador", &Make<CCondensador>, &Make<CCodoDestilacion>, false, steps(300)},
        {"condensador de reflujo", &Make<CCondensadorReflujo>, &Make<CMatrazBalon>, false, steps(300)},
        {"filtro Buchner", &Make<CFiltroBuchner>, &Make<CErlenmeyer250>, false, steps(60)},
        {"pipeta (Vaciar en)", &Make<CPipetaGraduada>, &Make<CTuboEnsaye>, false,
         [](const PracticeTables& t, CRecipiente& source, CRecipiente& receiver) {
             source.PourLiquid(t, receiver, 8);
         }},
        {"pipeta (Llenar desde)", &Make<CVaso100>, &Make<CPipetaVolumetrica>, false,
         [](const PracticeTables& t, CRecipiente& source, CRecipiente& receiver) {
             source.PourLiquid(t, receiver, CPipetaVolumetrica::kVolume);
         }},
        {"gotas de la bureta", &Make<CBureta10>, &Make<CVaso100>, false,
         [](const PracticeTables& t, CRecipiente& source, CRecipiente& receiver) {
             for (int drop = 0; drop < 1000 && PourDrop(t, source, receiver, kDropVolume); ++drop) {
             }
         }},
        {"Decantar", &Make<CVaso250>, &Make<CVaso100>, false,
         [](const PracticeTables& t, CRecipiente& source, CRecipiente& receiver) {
             source.PourLiquid(t, receiver, 0);
         }},
        {"Transferir", &Make<CVaso250>, &Make<CVaso100>, true,
         [](const PracticeTables& t, CRecipiente& source, CRecipiente& receiver) {
             source.PourLiquid(t, receiver, 0);
             source.PourSolids(t, receiver);
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        std::unique_ptr<CRecipiente> source = path.source();
        std::unique_ptr<CRecipiente> receiver = path.receiver();
        // 8 mL (or what the source holds) arrive where 2 mL of room are left.
        const double sent = std::min(8.0, source->capacity);
        if (path.solid)
            source->solution.solid.AddSubstance(tables, test::kTestZinc, sent / 10, AmountUnit::Moles);
        else
            Fill(*source, sent);
        receiver->solution.liquid.AddSubstance(tables, kTestWater, receiver->capacity - 2, AmountUnit::Millilitres);
        auto total = [](const CRecipiente& v) { return v.solution.liquid.volume + v.solution.solid.volume; };
        const double before = total(*source) + total(*receiver);

        path.run(tables, *source, *receiver);

        EXPECT_LE(receiver->OccupiedVolume(), receiver->capacity + 1e-9);
        // Filled to the brim (a solid takes half its volume of room: a little is left).
        EXPECT_NEAR(receiver->FreeRoom(), path.solid ? 1 : 0, 1e-6);
        EXPECT_NEAR(receiver->spilled, sent - 2, 1e-6);
        EXPECT_NEAR(total(*source) + total(*receiver) + receiver->spilled, before, 1e-6);
    }
}

// Gas bubbled in takes no room, but what it becomes in the liquid does: a vessel whose own
// step leaves more liquid than it holds spills the excess.
TEST_F(Contents, LiquidMadeInsideAVesselBeyondItsCapacitySpills)
{
    CVaso100 beaker;
    Fill(beaker, 120);  // as a condensation or a reaction might leave it
    beaker.Tick(tables);
    EXPECT_NEAR(beaker.solution.liquid.volume, 100, 1e-9);
    EXPECT_NEAR(beaker.spilled, 20, 1e-9);

    CTuboVidrio tube;
    CVaso100 receiver;
    Fill(receiver, 110);
    tube.outflowPartner = &receiver;
    tube.Tick(tables);
    EXPECT_NEAR(receiver.solution.liquid.volume, 100, 1e-9);
    EXPECT_NEAR(receiver.spilled, 10, 1e-9);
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
