// Conservation of mass: 1.00 g of marble chips dropped into 50 mL of 1 M hydrochloric acid
// on the balance. In an open beaker the carbon dioxide leaves and the balance falls by
// 1.00 x 44.01 / 100.09 = 0.440 g; in the closed reactor nothing leaves and it reads what
// it read before. A school balance and a school lab: 0.02 g.

#include "library/LabBench.h"

namespace korvo::test {
namespace {

struct VesselCase {
    const char* what;
    int32_t typeCode;
    double lost;  // g, the textbook's
    const char* answer;
};

class ConservacionMasa : public ::testing::TestWithParam<VesselCase> {};

TEST_P(ConservacionMasa, TheBalanceShowsWhatLeavesAsGas)
{
    LabBench lab("conservacion-masa");
    auto& balance = lab.Insert<CBalanza>(code::kBalanza, 300, 500);
    CEquipo* piece = lab.document->InsertNew(GetParam().typeCode);
    ASSERT_NE(piece, nullptr);
    auto& vessel = dynamic_cast<CRecipiente&>(*piece);
    lab.PutOnBalance(vessel, balance);
    lab.AddReagent(vessel, "Ácido clorhídrico 1 Molar", 50);
    lab.Run(2);
    // The marble weighed apart: 1.00 g on the watch glass, then into the vessel.
    const double before = LabBench::Read(balance) + 1.00;
    lab.AddReagent(vessel, "Mármol en trocitos (carbonato de calcio)", 1.00);
    for (int step = 0; step < 3000 && vessel.solution.solid.TotalMoles() > 0; ++step)
        lab.Run(1);
    lab.Run(300);  // what dissolved goes on leaving
    EXPECT_EQ(vessel.solution.solid.TotalMoles(), 0) << "the marble is gone";
    const double lost = before - LabBench::Read(balance);
    std::printf("%s: %.3f g perdidos\n", GetParam().what, lost);
    EXPECT_NEAR(lost, GetParam().lost, 0.02);
    lab.ExpectGraded(GetParam().answer, lost);
}

INSTANTIATE_TEST_SUITE_P(Recipientes, ConservacionMasa,
                         ::testing::Values(VesselCase{"vaso abierto", code::kVaso250, 0.440, "Masa perdida en el vaso abierto"},
                                           VesselCase{"reactor cerrado", code::kMatrazGases, 0.0,
                                                      "Masa perdida en el reactor cerrado"}));

} // namespace
} // namespace korvo::test
