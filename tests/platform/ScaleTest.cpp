// Surfaces of more than one pixel per logical pixel (screens above 100 %): positions and
// sizes stay logical, pictures of the surface's scale are copied pixel for pixel, others
// are resampled to their logical size, and text is drawn at the full resolution.

#include <gtest/gtest.h>

#include "platform/CBitmap.h"
#include "platform/CDC.h"
#include "PlatformTestApp.h"

namespace korvo {
namespace {

constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

CBitmap Surface(int logicalW, int logicalH, double scale, Colour fill = kWhite)
{
    CBitmap b(int(logicalW * scale + 0.5), int(logicalH * scale + 0.5), fill);
    b.SetScale(scale);
    return b;
}

// 2 × 2 blocks of the picture's pixels, within r (pixels), that hold more than one colour.
int MixedBlocks(const CBitmap& b, const CRect& r)
{
    int mixed = 0;
    for (int y = r.top; y + 1 < r.bottom; y += 2)
        for (int x = r.left; x + 1 < r.right; x += 2) {
            const Colour c = b.GetPixel(x, y);
            mixed += b.GetPixel(x + 1, y) != c || b.GetPixel(x, y + 1) != c || b.GetPixel(x + 1, y + 1) != c;
        }
    return mixed;
}

TEST(ScaledSurface, ShapesAndPixelsCoverTheirLogicalPixelsAtScaleTwo)
{
    CBitmap surface = Surface(20, 10, 2.0);
    CDC dc(surface);
    EXPECT_EQ(dc.Scale(), 2.0);
    dc.SetViewportOrg(1, 0);
    dc.FillSolidRect(CRect(1, 1, 3, 2), kRed);  // logical (2, 1)..(4, 2) with the origin
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(surface.GetPixel(x, y), x >= 4 && x < 8 && y >= 2 && y < 4 ? kRed : kWhite) << x << "," << y;
    dc.SetPixel(5, 3, kBlue);  // logical (6, 3): pixels (12..13, 6..7)
    EXPECT_EQ(surface.GetPixel(12, 6), kBlue);
    EXPECT_EQ(surface.GetPixel(13, 7), kBlue);
    EXPECT_EQ(surface.GetPixel(14, 6), kWhite);
    EXPECT_EQ(dc.GetPixel(5, 3), kBlue);
    // A one-pixel line is one logical pixel thick.
    dc.SelectPen(CPen(kBlue));
    dc.MoveTo(0, 8);
    dc.LineTo(4, 8);
    EXPECT_EQ(surface.GetPixel(2, 16), kBlue);
    EXPECT_EQ(surface.GetPixel(9, 17), kBlue);
    EXPECT_EQ(surface.GetPixel(10, 16), kWhite);  // the end point is left out
}

TEST(ScaledSurface, FractionalScaleTilesWithoutGapsOrOverlaps)
{
    for (double scale : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(scale);
        CBitmap surface = Surface(40, 4, scale, 0x00FF00);
        CDC dc(surface);
        for (int x = 0; x < 40; ++x)
            dc.FillSolidRect(CRect(x, 0, x + 1, 4), x % 2 ? kRed : kBlue);
        int left = 0;
        for (int x = 0; x < surface.Width(); ++x)
            left += surface.GetPixel(x, 0) == 0x00FF00;
        EXPECT_EQ(left, 0);
    }
}

TEST(ScaledSurface, PicturesKeepTheirLogicalSizeAtAnyScale)
{
    // A 4 × 2 logical picture at 1× (left half red) and the same drawn at 2× with a detail
    // of one pixel that 1× cannot show.
    CBitmap one(4, 2, kBlue);
    one.SetPixel(0, 0, kRed);
    one.SetPixel(1, 0, kRed);
    one.SetPixel(0, 1, kRed);
    one.SetPixel(1, 1, kRed);
    CBitmap two = Surface(4, 2, 2.0, kBlue);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            two.SetPixel(x, y, kRed);
    two.SetPixel(7, 3, 0x00FF00);

    struct Case {
        const char* name;
        double surfaceScale;
        const CBitmap* picture;
        std::vector<std::pair<CPoint, Colour>> expected;  // surface pixels
    } cases[] = {
        {"1x on 2x: doubled", 2.0, &one, {{{2, 2}, kRed}, {{5, 5}, kRed}, {{6, 2}, kBlue}, {{9, 5}, kBlue}, {{10, 2}, kWhite}}},
        {"2x on 2x: pixel for pixel", 2.0, &two, {{{2, 2}, kRed}, {{9, 5}, 0x00FF00}, {{8, 5}, kBlue}, {{10, 5}, kWhite}}},
        {"2x on 1x: its logical size", 1.0, &two, {{{1, 1}, kRed}, {{3, 2}, kBlue}, {{5, 1}, kWhite}, {{1, 3}, kWhite}}},
        {"2x on 1.5x", 1.5, &two, {{{2, 2}, kRed}, {{7, 3}, kBlue}, {{8, 3}, kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBitmap surface = Surface(10, 5, c.surfaceScale);
        CDC dc(surface);
        dc.BitBlt(1, 1, 4, 2, *c.picture, 0, 0, RasterOp::SrcCopy);
        for (const auto& [at, colour] : c.expected)
            EXPECT_EQ(surface.GetPixel(at.x, at.y), colour) << at.x << "," << at.y;
    }
}

TEST(ScaledSurface, MaskedSpriteOfTheSurfacesScaleKeepsItsEdgeDetail)
{
    // A 2× sprite, image over mask, 3 × 3 logical: a disc whose edge falls between the
    // logical pixels.
    CBitmap sprite = Surface(3, 6, 2.0, kBlack);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool on = (x - 2.5) * (x - 2.5) + (y - 2.5) * (y - 2.5) <= 6.5;
            sprite.SetPixel(x, y, on ? kRed : kBlack);
            sprite.SetPixel(x, 6 + y, on ? kBlack : kWhite);
        }
    CBitmap surface = Surface(5, 5, 2.0, 0x00FF00);
    CDC dc(surface);
    EXPECT_TRUE(dc.MaskedBlt(1, 1, 3, 3, sprite, 0, 0, 0, 3));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool on = (x - 2.5) * (x - 2.5) + (y - 2.5) * (y - 2.5) <= 6.5;
            EXPECT_EQ(surface.GetPixel(2 + x, 2 + y), on ? kRed : 0x00FF00u) << x << "," << y;
        }
    EXPECT_GT(MixedBlocks(surface, CRect(2, 2, 8, 8)), 0);
}

TEST(ScaledSurface, TextIsDrawnAtTheFullResolution)
{
    test::EnsureApp();
    CBitmap surface = Surface(80, 20, 2.0);
    CDC dc(surface);
    dc.SelectFont(CFont("Arial", 14));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(kBlack);
    dc.TextOut(2, 2, "20 \u00BAC pH");
    // Glyphs of a doubled 1× text would fill whole 2 × 2 blocks.
    const CRect box(4, 4, 4 + 2 * dc.GetTextExtent("20 \u00BAC pH").cx, 4 + 28);
    int ink = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            ink += surface.GetPixel(x, y) != kWhite;
    ASSERT_GT(ink, 50);
    EXPECT_GT(MixedBlocks(surface, box), 20);
    // Measured in logical pixels, as at 1×.
    CBitmap plain(80, 20);
    CDC plainDc(plain);
    plainDc.SelectFont(CFont("Arial", 14));
    EXPECT_EQ(dc.GetTextExtent("20 \u00BAC pH"), plainDc.GetTextExtent("20 \u00BAC pH"));
}

} // namespace
} // namespace korvo
