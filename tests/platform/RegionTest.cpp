// Regions built from rectangles, as a vessel builds its inside row by row.

#include <gtest/gtest.h>

#include "platform/CRgn.h"

namespace korvo {
namespace {

// Two one-pixel-high runs per row, like a U-shaped interior: rows 0..9, columns 2..4 and
// 7..9 (right edges exclusive: 5 and 10).
CRgn UFixture()
{
    CRgn rgn;
    for (int y = 0; y < 10; ++y) {
        rgn.AddRect(CRect(2, y, 5, y + 1));
        rgn.AddRect(CRect(7, y, 10, y + 1));
    }
    return rgn;
}

TEST(Region, PointTestHonoursExclusiveRightAndBottom)
{
    const CRgn rgn = UFixture();
    EXPECT_TRUE(rgn.PtInRegion(2, 0));
    EXPECT_TRUE(rgn.PtInRegion(4, 9));
    EXPECT_FALSE(rgn.PtInRegion(5, 3));  // right edge of the first run
    EXPECT_FALSE(rgn.PtInRegion(6, 3));  // gap
    EXPECT_TRUE(rgn.PtInRegion(9, 3));
    EXPECT_FALSE(rgn.PtInRegion(9, 10)); // below the last row
    EXPECT_FALSE(rgn.PtInRegion(1, 5));
    EXPECT_EQ(rgn.GetRgnBox(), CRect(2, 0, 10, 10));
}

TEST(Region, RectangleTouchingAnyPixelIsInRegion)
{
    const CRgn rgn = UFixture();
    EXPECT_TRUE(rgn.RectInRegion(CRect(4, 4, 8, 8)));   // overlaps both runs
    EXPECT_FALSE(rgn.RectInRegion(CRect(5, 0, 7, 10))); // exactly the gap
    EXPECT_TRUE(rgn.RectInRegion(CRect(6, 9, 8, 13)));  // one corner pixel (7, 9)
    EXPECT_FALSE(rgn.RectInRegion(CRect(6, 10, 8, 14))); // just below
    EXPECT_FALSE(rgn.RectInRegion(CRect(0, -6, 4, -2))); // a bubble above the vessel
    EXPECT_FALSE(rgn.RectInRegion(CRect(3, 3, 3, 8)));  // empty rectangle
}

TEST(Region, TallRectanglesFoundFromLaterRows)
{
    CRgn rgn;
    rgn.AddRect(CRect(0, 0, 2, 50)); // one tall rectangle added first
    for (int y = 0; y < 50; ++y)
        rgn.AddRect(CRect(10, y, 12, y + 1));
    EXPECT_TRUE(rgn.RectInRegion(CRect(0, 40, 1, 41)));
    EXPECT_TRUE(rgn.PtInRegion(1, 49));
    EXPECT_FALSE(rgn.PtInRegion(5, 25));
}

TEST(Region, OffsetAndEmpty)
{
    CRgn rgn = UFixture();
    rgn.OffsetRgn(100, 50);
    EXPECT_TRUE(rgn.PtInRegion(102, 50));
    EXPECT_FALSE(rgn.PtInRegion(2, 0));
    rgn.SetEmpty();
    EXPECT_TRUE(rgn.IsEmpty());
    EXPECT_FALSE(rgn.PtInRegion(102, 50));
    EXPECT_TRUE(rgn.GetRgnBox().IsRectEmpty());
}

} // namespace
} // namespace korvo
