// Preparing 100 mL of 0.1 M sodium chloride twice — 0.584 g of the solid weighed on a
// tared watch glass and dissolved, and 10 mL of the 1 M stock pipetted — each made up to
// the 100 mL cylinder's mark and checked with the conductivity meter: 0.2 mol/L of ions.
// A school laboratory prepares it within 3 %; the unknown is read to the same.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

double Mark(const CRecipiente& cylinder) { return cylinder.solution.liquid.volume + cylinder.solution.solid.volume; }

// Water added until the cylinder's mark reads 100 mL.
void MakeUpTo100(LabBench& lab, CRecipiente& cylinder)
{
    lab.AddWater(cylinder, 100 - Mark(cylinder));
    lab.Run(2);
    EXPECT_NEAR(Mark(cylinder), 100, 0.2);
}

double Conductivity(LabBench& lab, CRecipiente& vessel)
{
    auto& meter = lab.Insert<CConductimetro>(code::kConductimetro, 50, 50);
    lab.Dip(meter, vessel);
    lab.Run(2);
    const double ions = LabBench::Read(meter);
    lab.document->Remove(&meter);
    return ions;
}

TEST(PreparacionDisoluciones, FromTheSolidAndByDilutionBothGiveTenthMolar)
{
    LabBench lab("preparacion-disoluciones");
    // From the solid.
    auto& balance = lab.Insert<CBalanza>(code::kBalanza, 100, 450);
    auto& glass = lab.Insert<CVidrioReloj>(code::kVidrioReloj, 100, 300);
    lab.PutOnBalance(glass, balance);
    lab.Run(1);
    ASSERT_TRUE(lab.Command(kCmdTare, balance));
    const double grams = 0.1 * 0.100 * 58.44;
    lab.AddReagent(glass, "Cloruro de sodio (sólido)", grams);
    lab.Run(1);
    EXPECT_NEAR(LabBench::Read(balance), 0.584, 0.0005);
    auto& fromSolid = lab.Insert<CProbeta100>(code::kProbeta100, 400, 300);
    lab.AddWater(fromSolid, 50);
    lab.Transfer(glass, fromSolid);
    auto& rod = lab.Insert<CAgitador>(code::kAgitador, 400, 50);
    lab.Dip(rod, fromSolid);
    for (int step = 0; step < 400 && fromSolid.solution.solid.TotalMoles() > 0; ++step)
        lab.Run(1);
    EXPECT_EQ(fromSolid.solution.solid.TotalMoles(), 0) << "all of it dissolved";
    lab.document->Remove(&rod);
    MakeUpTo100(lab, fromSolid);

    // By dilution.
    auto& stock = lab.Insert<CVaso100>(code::kVaso100, 600, 450);
    lab.AddReagent(stock, "Cloruro de sodio 1 Molar", 30);
    auto& pipette = lab.Insert<CPipetaVolumetrica>(code::kPipetaVolumetrica, 600, 100);
    auto& diluted = lab.Insert<CProbeta100>(code::kProbeta100, 800, 300);
    lab.Pipette(pipette, stock, diluted);
    MakeUpTo100(lab, diluted);

    for (CRecipiente* made : {static_cast<CRecipiente*>(&fromSolid), static_cast<CRecipiente*>(&diluted)}) {
        const double ions = Conductivity(lab, *made);
        std::printf("%s: %.4f mol/L de iones\n", made == &fromSolid ? "desde el sólido" : "por dilución", ions);
        EXPECT_NEAR(ions, 0.2, 0.2 * 0.03);
    }
}

TEST(PreparacionDisoluciones, TheUnknownsMolarityIsHalfItsIons)
{
    LabBench lab("preparacion-disoluciones");
    auto& beaker = lab.Insert<CVaso100>(code::kVaso100, 300, 450);
    lab.AddReagent(beaker, "Disolución de cloruro de sodio (problema)", 50);
    const double molarity = Conductivity(lab, beaker) / 2;
    EXPECT_NEAR(molarity, 0.035, 0.035 * 0.03);
    lab.ExpectGraded("Molaridad de la disolución problema", molarity);
}

} // namespace
} // namespace korvo::test
