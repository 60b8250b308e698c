// The alcohol content of a wine by distillation: 100 mL of wine boiled in the ball flask
// with the distillation set, the distillate collected in a 100 mL cylinder while the head's
// thermometer stays near ethanol's 78 °C, then its volume read on the cylinder and its mass
// on the balance. With volumes that add, V(ethanol) = (V − m) / (1 − 0.789): a school
// laboratory gets the wine's 12.5 % vol within one degree.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

double HeadReading(const CMatrazBalon& flask)
{
    // The head's thermometer shows the flask's temperature as "%.0f ºC".
    return std::stod(CCabezaDestilacion::ReadingText(flask.solution.temperature));
}

TEST(DestilacionVino, TheDistillatesVolumeAndMassGiveTheAlcoholContent)
{
    LabBench lab("destilacion-vino");
    auto& balance = lab.Insert<CBalanza>(code::kBalanza, 700, 600);
    auto& cylinder = lab.Insert<CProbeta100>(code::kProbeta100, 700, 300);
    lab.PutOnBalance(cylinder, balance);
    lab.Run(1);
    const double empty = LabBench::Read(balance);

    auto& plate = lab.Insert<CParrilla>(code::kParrilla, 250, 600);
    ASSERT_TRUE(lab.Command(kCmdLevel5, plate));
    auto& flask = lab.Insert<CMatrazBalon>(code::kMatrazBalon, 250, 300);
    lab.StandOn(flask, plate);
    lab.AddReagent(flask, "Vino tinto (problema)", 100);
    ASSERT_TRUE(lab.Command(kCmdAttachHead, flask));
    ASSERT_TRUE(lab.Command(kCmdAttachCondenser, flask));
    ASSERT_TRUE(lab.Command(kCmdAttachTakeOff, flask));
    const CEquipo& elbow = *flask.takeOffSlot;
    // The cylinder under the take-off.
    lab.document->MoveBy(cylinder, (elbow.bounds.left + elbow.bounds.right) / 2 - (cylinder.bounds.left + cylinder.bounds.right) / 2,
                         elbow.bounds.bottom + 40 - cylinder.bounds.top);
    lab.document->PlaceAfterDrag(cylinder);

    // Heated until the head's thermometer has passed 90 °C: the alcohol is over.
    int steps = 0, boilingAt = -1;
    for (; steps < 20000 && HeadReading(flask) < 90; ++steps) {
        lab.Run(1);
        if (boilingAt < 0 && cylinder.solution.liquid.volume > 0)
            boilingAt = HeadReading(flask);
    }
    ASSERT_LT(steps, 20000);
    EXPECT_NEAR(boilingAt, 78, 2) << "the first drops come over at ethanol's boiling point";
    // The cylinder back to the balance.
    lab.PutOnBalance(cylinder, balance);
    lab.Run(2);
    const double volume = cylinder.solution.liquid.volume;
    const double mass = LabBench::Read(balance) - empty;
    const double ethanol = (volume - mass) / (1 - 0.789);
    const double degree = ethanol / 100 * 100;
    std::printf("destilado %.1f mL, %.2f g: %.1f mL de etanol, %.1f %% vol (%d pasos)\n", volume, mass, ethanol, degree,
                steps);
    EXPECT_NEAR(degree, 12.5, 1.0);
    lab.ExpectGraded("Grado alcohólico del vino", degree);
    // What stays in the flask keeps the wine's colour; the distillate has none.
    EXPECT_NE(lab.LiquidColour(flask), lab.LiquidColour(cylinder));
}

} // namespace
} // namespace korvo::test
