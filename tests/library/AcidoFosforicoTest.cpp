// Phosphoric acid titrated with 0.1 M sodium hydroxide on the pH meter: 20 mL of the
// unknown (0.0950 M) give two jumps, at V1 = 19.0 mL and V2 = 2 V1 = 38.0 mL, with the pH
// at (pKa1 + pKa2)/2 = 4.7 and (pKa2 + pKa3)/2 = 9.7 there. Methyl orange has turned at
// the first, phenolphthalein at the second. A school laboratory reads each volume to
// 0.5 mL and each pH to 0.2.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

constexpr double kAcid = 0.0950;
constexpr double kFirst = 20 * kAcid / 0.1;

CVaso250& Sample(LabBench& lab)
{
    auto& beaker = lab.Insert<CVaso250>(code::kVaso250, 300, 400);
    lab.PipetteSample("Ácido fosfórico (problema)", 2, beaker);
    return beaker;
}

TEST(AcidoFosforico, TwoJumpsAtV1AndTwiceV1WithTheirTextbookPh)
{
    LabBench lab("acido-fosforico");
    CVaso250& beaker = Sample(lab);
    auto& meter = lab.Insert<CPhmetro>(code::kPhmetro, 300, 100);
    lab.Dip(meter, beaker);
    lab.Run(2);
    lab.BuretteOver("Hidróxido de sodio 0.1 Molar", beaker);
    const LabBench::Curve curve = lab.RecordCurve(meter, 45);
    auto readAt = [&](double ml) { return curve.At(ml); };
    // The steepest rise per mL, searched on each side of the second buffer's middle.
    auto steepest = [&](double from, double to) {
        double best = 0, at = 0;
        for (double v = from; v < to; v += 0.2) {
            const double rise = readAt(v + 0.4) - readAt(v);
            if (rise > best)
                best = rise, at = v + 0.2;
        }
        return at;
    };
    const double v1 = steepest(5, 1.5 * kFirst);
    const double v2 = steepest(1.5 * kFirst, 44);
    std::printf("V1 = %.2f mL (pH %.2f), V2 = %.2f mL (pH %.2f)\n", v1, readAt(v1), v2, readAt(v2));
    EXPECT_NEAR(v1, kFirst, 0.5);
    EXPECT_NEAR(v2, 2 * kFirst, 0.5);
    // The meter's first reading once each equivalence volume is in.
    auto readFrom = [&](double ml) { return curve.From(ml); };
    EXPECT_NEAR(readFrom(kFirst), 4.7, 0.2);
    EXPECT_NEAR(readFrom(2 * kFirst), 9.7, 0.2);
    lab.ExpectGraded("Concentración del ácido fosfórico (problema)", 0.1 * v1 / 20);
}

struct IndicatorCase {
    const char* name;
    double at;  // mL: where it has turned
};

class FosforicoIndicador : public ::testing::TestWithParam<IndicatorCase> {};

TEST_P(FosforicoIndicador, EachIndicatorSeesItsOwnEquivalence)
{
    LabBench lab("acido-fosforico");
    CVaso250& beaker = Sample(lab);
    lab.AddIndicator(beaker, GetParam().name);
    lab.Run(2);
    const CIndicadores& indicator = lab.IndicatorNamed(GetParam().name);
    lab.BuretteOver("Hidróxido de sodio 0.1 Molar", beaker);
    const double turned = lab.Titrate(
        [&] { return IndicatorColour(lab.Tables(), indicator, beaker.solution.liquid) == indicator.highColour; }, 45);
    std::printf("%s ha virado a %.2f mL\n", GetParam().name, turned);
    EXPECT_NEAR(turned, GetParam().at, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Indicadores, FosforicoIndicador,
                         ::testing::Values(IndicatorCase{"Naranja de Metilo", kFirst},
                                           IndicatorCase{"Fenolftaleina", 2 * kFirst}));

} // namespace
} // namespace korvo::test
