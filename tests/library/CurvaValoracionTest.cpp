// The titration curve of a strong acid with a strong base, read on the pH meter: 20 mL of
// the unknown hydrochloric acid (0.0840 M) pipetted into a beaker and titrated with 0.1 M
// sodium hydroxide. The equivalence, where the meter reads 7, is at 16.8 mL; a school
// laboratory reads it to 0.2 mL (four drops: the meter is read between drops). Each of the
// three indicators has reached its basic colour within that of the equivalence; methyl
// orange starts to turn some drops before (at pH 3.1, 0.3 mL early), as the notes warn.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

constexpr double kAcid = 0.0840;                        // mol/L, the teacher's answer
constexpr double kEquivalence = 20 * kAcid / 0.1;        // mL of 0.1 M NaOH

// 20 mL of the unknown in a 250 mL beaker (the 10 mL pipette twice).
CVaso250& Prepare(LabBench& lab)
{
    auto& beaker = lab.Insert<CVaso250>(code::kVaso250, 300, 400);
    lab.PipetteSample("Ácido clorhídrico (problema)", 2, beaker);
    return beaker;
}

TEST(CurvaValoracion, ThePhMeterReadsSevenAtTheEquivalence)
{
    LabBench lab("curva-valoracion-fuerte");
    CVaso250& beaker = Prepare(lab);
    auto& meter = lab.Insert<CPhmetro>(code::kPhmetro, 300, 100);
    lab.Dip(meter, beaker);
    lab.Run(2);
    EXPECT_NEAR(LabBench::Read(meter), -std::log10(kAcid), 0.05) << "initial pH";

    lab.BuretteOver("Hidróxido de sodio 0.1 Molar", beaker);
    const LabBench::Curve curve = lab.RecordCurve(meter, 30);
    auto readAt = [&](double ml) { return curve.At(ml); };
    const double atSeven = curve.FirstAtLeast(7);
    std::printf("pH 7 a %.2f mL (equivalencia %.2f mL); pH a 8 mL %.2f, a 30 mL %.2f\n", atSeven, kEquivalence,
                readAt(8), readAt(30));
    EXPECT_NEAR(atSeven, kEquivalence, 0.2);
    lab.ExpectGraded("Concentración del ácido clorhídrico (problema)", 0.1 * atSeven / 20);
    // Before it the excess acid, after it the excess base decide the reading.
    const double acidLeft = (20 * kAcid - 8 * 0.1) / 28;
    EXPECT_NEAR(readAt(8), -std::log10(acidLeft), 0.1);
    const double baseOver = (30 * 0.1 - 20 * kAcid) / 50;
    // Water's pKw at the bench's 20 °C is 14.167 (tabulated).
    EXPECT_NEAR(readAt(30), 14.167 + std::log10(baseOver), 0.1);
    // The jump: from below 4 to above 10 within a millilitre around the equivalence.
    EXPECT_LT(readAt(kEquivalence - 0.5), 4);
    EXPECT_GT(readAt(kEquivalence + 0.5), 10);
}

class IndicadorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(IndicadorTest, EachIndicatorTurnsAtTheEquivalence)
{
    LabBench lab("curva-valoracion-fuerte");
    CVaso250& beaker = Prepare(lab);
    lab.AddIndicator(beaker, GetParam());
    lab.Run(2);
    const Colour acidColour = lab.LiquidColour(beaker);
    const CIndicadores& indicator = lab.IndicatorNamed(GetParam());
    lab.BuretteOver("Hidróxido de sodio 0.1 Molar", beaker);
    double starts = 0;
    const double turned = lab.Titrate(
        [&] {
            if (starts == 0 && lab.LiquidColour(beaker) != acidColour)
                starts = lab.ui.titrationBurette->deliveredVolume;
            return IndicatorColour(lab.Tables(), indicator, beaker.solution.liquid) == indicator.highColour;
        },
        30);
    std::printf("%s empieza a virar a %.2f mL y termina a %.2f mL\n", GetParam(), starts, turned);
    EXPECT_NEAR(turned, kEquivalence, 0.2);
    EXPECT_GT(starts, kEquivalence - 0.5);
}

INSTANTIATE_TEST_SUITE_P(Indicadores, IndicadorTest,
                         ::testing::Values("Naranja de Metilo", "Azul de Bromotimol", "Fenolftaleina"));

} // namespace
} // namespace korvo::test
