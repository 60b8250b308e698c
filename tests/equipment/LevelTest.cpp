// The level rules: the picture row of the surface for a volume, per class.

#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "equipment/CreateEquipment.h"
#include "equipment/Vessels.h"

namespace korvo {
namespace {

using test::EquipmentTest;

struct LevelCase {
    int32_t code;
    double volume;
    int row;
};

const LevelCase kLevels[] = {
    // Beakers: above the capacity the surface is at the top.
    {1, 0, 89}, {1, 50, 51}, {1, 100, 14}, {1, 100.0001, 0}, {1, 101, 0},
    {2, 100, 64}, {2, 250, 13}, {2, 251, 0},
    {3, 200, 68}, {3, 601, 0},
    // Erlenmeyer flasks: piecewise; exactly at a break the lower piece applies.
    {4, 0, 103}, {4, 25, 99}, {4, 25.01, 99}, {4, 50, 87}, {4, 75, 69}, {4, 100, 42}, {4, 100.5, 5},
    {5, 0, 119}, {5, 50, 115}, {5, 100, 106}, {5, 150, 91}, {5, 200, 70}, {5, 250, 43}, {5, 251, 5},
    // Round flasks: the capacity itself is already too much.
    {6, 100, 65}, {6, 249.9, 5}, {6, 250, 0},
    {13, 100, 95}, {13, 300, 0},
    {7, 5, 64}, {7, 10, 14}, {7, 10.5, 0},
    {8, 50, 107},
    {10, 50, 2}, {10, 51, 0},
    {11, 0, 28}, {11, 50, 2}, {11, 101, 0},
    // The test tube and the condensers have no capacity test.
    {9, 50, 6}, {9, 60, -12},
    {31, 5, 27}, {36, 10, 111},
    // Burettes fill from row 220 upward.
    {20, 0, 220}, {20, 5, 120}, {20, 10, 20}, {21, 25, 120}, {21, 50, 20},
    // Pipettes: beyond 10.1 mL the surface is at the bottom row.
    {22, 0, 174}, {22, 1, 154}, {22, 5, 94}, {22, 10.1, 17}, {22, 10.2, 174},
    {23, 0.5, 131}, {23, 1, 83}, {23, 9.5, 46}, {23, 10, 27}, {23, 10.2, 179},
    // Fixed rows.
    {12, 0, 0}, {12, 400, 0}, {30, 5, 134}, {32, 5, 52}, {34, 5, 1},
    // The Buchner funnel keeps the base rule: its width.
    {33, 0, 56}, {33, 70, 56},
};

TEST_F(EquipmentTest, LevelRulesPerClass)
{
    for (const LevelCase& c : kLevels) {
        auto piece = CreateEquipment(c.code);
        auto* vessel = dynamic_cast<CRecipiente*>(piece.get());
        ASSERT_NE(vessel, nullptr) << c.code;
        EXPECT_EQ(vessel->LevelY(c.volume), c.row) << "code " << c.code << ", " << c.volume << " ml";
    }
}

TEST_F(EquipmentTest, LevelOfExactlyZeroUsesTheRecordedVolume)
{
    CVaso100 beaker;
    beaker.solution.recordedVolume = 40;
    EXPECT_EQ(beaker.LevelY(0), 59);
    EXPECT_EQ(beaker.LevelY(100), 14);  // any other volume is taken as it is
    CBureta10 burette;
    burette.solution.recordedVolume = 5;
    EXPECT_EQ(burette.LevelY(0), 120);
}

TEST_F(EquipmentTest, LevelOfAVolumeThatIsNotANumberStaysAnOrdinaryRow)
{
    CTuboEnsaye tube;
    EXPECT_EQ(tube.LevelY(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(tube.LevelY(1e300), -1000000);
}

} // namespace
} // namespace korvo
