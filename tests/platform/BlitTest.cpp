// Block transfers: the raster operations pixel by pixel, the masked sprite, clipping at the
// edges of both pictures, the viewport origin and blocks that overlap themselves.

#include <gtest/gtest.h>

#include <random>

#include "platform/CBitmap.h"
#include "platform/CDC.h"
#include "PlatformTestApp.h"

namespace korvo {
namespace {

// One row of the table: what the target pixel holds before the transfer, the source pixel laid on
// it, and what must be there afterwards. Colours keep red in the low byte and blue in the high
// one.
struct RopCase {
    const char* name;
    RasterOp op;
    Colour dst;
    Colour src;
    Colour expected;
};

// The mixed values can be checked byte by byte: AND gives 0x12 & 0x0F = 0x02, 0x34 & 0x0F = 0x04,
// 0x56 & 0x0F = 0x06, and XOR gives 0x1D, 0x3B, 0x59. Whiteness, blackness and dst invert must
// give the same result whatever the source holds.
const RopCase kRopCases[] = {
    {"copy", RasterOp::SrcCopy, 0x123456, 0x0F0F0F, 0x0F0F0F},
    {"and", RasterOp::SrcAnd, 0x123456, 0x0F0F0F, 0x020406},
    {"and white keeps", RasterOp::SrcAnd, 0x123456, 0xFFFFFF, 0x123456},
    {"and black clears", RasterOp::SrcAnd, 0x123456, 0x000000, 0x000000},
    {"or", RasterOp::SrcPaint, 0x123456, 0x0F0F0F, 0x1F3F5F},
    {"or black keeps", RasterOp::SrcPaint, 0x123456, 0x000000, 0x123456},
    {"not copy", RasterOp::NotSrcCopy, 0x123456, 0x0F00F0, 0xF0FF0F},
    {"not copy of white", RasterOp::NotSrcCopy, 0x123456, 0xFFFFFF, 0x000000},
    {"xor", RasterOp::SrcInvert, 0x123456, 0x0F0F0F, 0x1D3B59},
    {"whiteness", RasterOp::Whiteness, 0x123456, 0x0F0F0F, 0xFFFFFF},
    {"blackness", RasterOp::Blackness, 0x123456, 0x0F0F0F, 0x000000},
    {"dst invert", RasterOp::DstInvert, 0x123456, 0x0F0F0F, 0xEDCBA9},
    // Channels are not swapped on the way: a pure red source ANDed onto yellow gives red.
    {"and keeps channel order", RasterOp::SrcAnd, 0x00FFFF, 0x0000FF, 0x0000FF},
};

TEST(RasterOps, EachOperationOnOnePixel)
{
    for (const RopCase& c : kRopCases) {
        SCOPED_TRACE(c.name);
        // The tested pixel sits between two white ones, so a plain copy that ran one pixel too far
        // on either side would show in a neighbour.
        CBitmap dst(3, 1, kWhite);
        dst.SetPixel(1, 0, c.dst);
        CBitmap src(1, 1, c.src);
        CDC dc(dst);
        ASSERT_TRUE(dc.BitBlt(1, 0, 1, 1, src, 0, 0, c.op));
        EXPECT_EQ(dst.GetPixel(1, 0), c.expected);
        // Neighbours untouched, every pixel stays opaque.
        EXPECT_EQ(dst.GetPixel(0, 0), kWhite);
        EXPECT_EQ(dst.GetPixel(2, 0), kWhite);
        // The colours compared above have no alpha, so it is read from the image itself. Inverting
        // a whole 32-bit pixel, or XORing two opaque ones, would turn alpha 255 into 0.
        EXPECT_EQ(qAlpha(dst.Image().pixel(1, 0)), 255);
    }
}

TEST(RasterOps, PatBltFillsWithoutSource)
{
    CBitmap dst(4, 3, 0x123456);
    CDC dc(dst);
    // A block 2 wide from x = 1 covers columns 1 and 2 only; the checks on (3, 1) and (1, 0) catch
    // an edge taken as inclusive or a row too many.
    dc.PatBlt(1, 1, 2, 1, RasterOp::Whiteness);
    EXPECT_EQ(dst.GetPixel(0, 1), 0x123456u);
    EXPECT_EQ(dst.GetPixel(1, 1), kWhite);
    EXPECT_EQ(dst.GetPixel(2, 1), kWhite);
    EXPECT_EQ(dst.GetPixel(3, 1), 0x123456u);
    EXPECT_EQ(dst.GetPixel(1, 0), 0x123456u);
    dc.PatBlt(0, 0, 1, 1, RasterOp::Blackness);
    EXPECT_EQ(dst.GetPixel(0, 0), kBlack);
}

// A 3 × 2 sprite stored as image over mask (a 3 × 4 picture).
CBitmap SpriteFixture()
{
    const Colour red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;
    // Rows 0 and 1 are the image, rows 2 and 3 the mask, so the mask of image pixel (x, y) is at
    // (x, y + 2). Pixels not set below stay black, which in the mask means part of the piece.
    CBitmap s(3, 4, kBlack);
    // image: black where the bench shows through
    s.SetPixel(1, 0, red);
    s.SetPixel(2, 0, green);
    s.SetPixel(2, 1, blue);
    // mask: white where the bench shows through, black where the piece is
    s.SetPixel(0, 2, kWhite);
    s.SetPixel(0, 3, kWhite);
    s.SetPixel(1, 3, kWhite);
    return s;
}

TEST(MaskedDrawing, AndMaskThenOrImageShowsSpriteOverBackground)
{
    const Colour bg = 0x808080;
    CBitmap bench(5, 4, bg);
    CBitmap sprite = SpriteFixture();
    CDC dc(bench);
    // The mask has to go first. It blackens the sprite's shape so that the OR can lay pure colours
    // there; ORing the image first and ANDing afterwards would wipe the sprite out.
    dc.BitBlt(1, 1, 3, 2, sprite, 0, 2, RasterOp::SrcAnd);
    EXPECT_EQ(bench.GetPixel(1, 1), bg);       // mask white: kept
    EXPECT_EQ(bench.GetPixel(2, 1), kBlack);   // mask black: cleared
    // Red over the cleared pixel gives 0x0000FF; over the grey background it would have given
    // 0x8080FF. Black image pixels add nothing, so the background kept by the mask survives.
    dc.BitBlt(1, 1, 3, 2, sprite, 0, 0, RasterOp::SrcPaint);

    // Indexed as [y][x], rows first. The block starts at (1, 1), so the red sprite pixel (1, 0)
    // lands at (2, 1).
    const Colour expected[4][5] = {
        {bg, bg, bg, bg, bg},
        {bg, bg, 0x0000FF, 0x00FF00, bg},
        {bg, bg, bg, 0xFF0000, bg},
        {bg, bg, bg, bg, bg},
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(bench.GetPixel(x, y), expected[y][x]) << "at " << x << "," << y;

    // MaskedBlt does the same two steps.
    CBitmap bench2(5, 4, bg);
    CDC dc2(bench2);
    // The image origin (0, 0) comes before the mask origin (0, 2), the reverse of the order in
    // which the two are drawn.
    dc2.MaskedBlt(1, 1, 3, 2, sprite, 0, 0, 0, 2);
    EXPECT_EQ(bench2.Image(), bench.Image());
}

// Source whose every pixel is distinct: colour = x + 16 y.
CBitmap Numbered(int w, int h)
{
    // The colours are distinct only up to 16 columns; in a wider picture, x = 16 would repeat the
    // first pixel of the next row.
    CBitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, Colour(x + 16 * y));
    return b;
}

TEST(BlitClipping, BlockHangingOverEveryEdgeOfTheDestination)
{
    const CBitmap src = Numbered(4, 4);
    CBitmap dst(5, 5, kWhite);
    CDC dc(dst);
    // Two columns and three rows fall off the top left, and the source start must move by the same
    // amount: target (0, 0) takes source (2, 3), colour 50. Only two pixels of one row remain
    // visible.
    dc.BitBlt(-2, -3, 4, 4, src, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst.GetPixel(0, 0), Colour(2 + 16 * 3));
    EXPECT_EQ(dst.GetPixel(1, 0), Colour(3 + 16 * 3));
    EXPECT_EQ(dst.GetPixel(2, 0), kWhite);
    EXPECT_EQ(dst.GetPixel(0, 1), kWhite);

    // Here the bottom right is cut off, so the source start stays at (0, 0) and only columns 3 and
    // 4 of row 4 are written.
    dc.BitBlt(3, 4, 4, 4, src, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst.GetPixel(3, 4), Colour(0));
    EXPECT_EQ(dst.GetPixel(4, 4), Colour(1));
    EXPECT_EQ(dst.GetPixel(2, 4), kWhite);
    EXPECT_EQ(dst.GetPixel(3, 3), kWhite);

    // Entirely outside: nothing changes, no crash.
    const QImage before = dst.Image();
    dc.BitBlt(100, -100, 4, 4, src, 0, 0, RasterOp::SrcCopy);
    // The block spans columns -4 to -1 and ends exactly at the picture's edge, so not even column
    // 0 may change.
    dc.BitBlt(-4, 0, 4, 4, src, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst.Image(), before);
}

TEST(BlitClipping, PartOfTheBlockOutsideTheSourceIsLeftOut)
{
    const CBitmap src = Numbered(3, 3);
    CBitmap dst(6, 6, kWhite);
    CDC dc(dst);
    // Source block from (-1, 1), 3 × 3: its first column and last row lie outside.
    dc.BitBlt(1, 1, 3, 3, src, -1, 1, RasterOp::SrcCopy);
    // This pixel matches source column -1. It keeps its old colour, and the rest of the block is
    // not moved over to fill the gap.
    EXPECT_EQ(dst.GetPixel(1, 1), kWhite);
    EXPECT_EQ(dst.GetPixel(2, 1), Colour(0 + 16 * 1));
    EXPECT_EQ(dst.GetPixel(3, 2), Colour(1 + 16 * 2));
    // Row 3 of the target would read source row 3, one past the last.
    EXPECT_EQ(dst.GetPixel(2, 3), kWhite);
}

TEST(BlitOrigin, ViewportOriginShiftsDestinationAndSource)
{
    const CBitmap src = Numbered(4, 4);
    CBitmap dst(8, 8, kWhite);
    CDC dc(dst);
    // The origin is added to logical coordinates to get device ones: (-3, -2) becomes (0, 0). The
    // bitmap source of the next call is not shifted, so that pixel takes source (1, 1), colour 17.
    dc.SetViewportOrg(3, 2);
    dc.BitBlt(-3, -2, 2, 2, src, 1, 1, RasterOp::SrcCopy);
    EXPECT_EQ(dst.GetPixel(0, 0), Colour(1 + 16));
    EXPECT_EQ(dst.GetPixel(1, 1), Colour(2 + 32));
    EXPECT_EQ(dc.LPtoDP(CPoint(-3, -2)), CPoint(0, 0));
    EXPECT_EQ(dc.DPtoLP(CPoint(0, 0)), CPoint(-3, -2));
    EXPECT_EQ(dc.LPtoDP(CRect(0, 0, 2, 2)), CRect(3, 2, 5, 4));

    // A source surface's own origin applies to the source coordinates: the bench copies
    // its buffer to the window taking the source from the bench point −pan offset.
    CBitmap window(8, 8, kBlack);
    CDC wdc(window);
    // The source origin (3, 2) set on dc turns (-3, -2) into its device pixel (0, 0), so the whole
    // picture arrives unshifted.
    wdc.BitBlt(0, 0, 8, 8, dc, -3, -2, RasterOp::SrcCopy);
    EXPECT_EQ(window.Image(), dst.Image());
}

TEST(BlitOverlap, ShiftingABitmapOntoItself)
{
    CBitmap b = Numbered(5, 1);
    CDC dc(b);
    // Source and target share columns 1 to 3. A plain left-to-right copy would read pixels it had
    // just written and spread the 0 along the row; here the old values must arrive, the 4 drops
    // off the end and column 0 keeps its 0.
    dc.BitBlt(1, 0, 4, 1, b, 0, 0, RasterOp::SrcCopy);
    const Colour expected[] = {0, 0, 1, 2, 3};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(b.GetPixel(x, 0), expected[x]);
}

TEST(BlitSharing, CopyTakenBeforeDrawingKeepsItsPixels)
{
    test::EnsureApp(); // so that text starts the painter
    CBitmap a(2, 2, kWhite);
    CBitmap copy = a; // shares pixels until written
    CBitmap black(2, 2, kBlack);
    {
        CDC dc(a);
        dc.TextOut(0, 0, "x"); // starts the painter (no-op without fonts is fine)
        // This covers the whole bitmap, so the colours checked below do not depend on whether the
        // text left any ink.
        dc.BitBlt(0, 0, 2, 2, black, 0, 0, RasterOp::SrcCopy);
        dc.SetPixel(1, 1, 0x0000FF);
    }
    // Writes through the surface must detach the pixels first; otherwise the black block would
    // show up in the copy as well.
    EXPECT_EQ(copy.GetPixel(0, 0), kWhite);
    EXPECT_EQ(copy.GetPixel(1, 1), kWhite);
    EXPECT_EQ(a.GetPixel(0, 0), kBlack);
    EXPECT_EQ(a.GetPixel(1, 1), 0x0000FFu);
}

TEST(BlitSharing, CopyTakenWhileDrawingKeepsItsPixels)
{
    test::EnsureApp();
    CBitmap a(30, 20, kWhite);
    CDC dc(a);
    dc.SetBkMode(BkMode::Transparent);
    dc.TextOut(0, 0, "W"); // the painter is running now
    // Taken after the first letter, so its left part may hold ink. Only columns from 15 on are
    // compared, which relies on that letter staying to their left.
    const CBitmap snapshot = a;
    dc.TextOut(15, 0, "W");
    dc.FillSolidRect(CRect(0, 19, 30, 20), kBlack);
    for (int y = 0; y < 20; ++y)
        for (int x = 15; x < 30; ++x)
            ASSERT_EQ(snapshot.GetPixel(x, y), kWhite) << x << "," << y;
    bool inkRight = false;
    // Row 19 is left out because the black bar drawn there would count as ink even if the second
    // letter had never reached the bitmap.
    for (int y = 0; y < 19; ++y)
        for (int x = 15; x < 30; ++x)
            inkRight = inkRight || a.GetPixel(x, y) != kWhite;
    EXPECT_TRUE(inkRight);
    EXPECT_EQ(a.GetPixel(0, 19), kBlack);
}

// The scanline loops against a pixel-by-pixel reference, over random blocks that hang over
// the edges of either picture, with random origins and operations.
Colour Reference(RasterOp op, Colour d, Colour s)
{
    // Inverting a colour also sets the bits above the 24 of the channels, so the two NOT cases
    // mask them off to stay comparable with GetPixel.
    switch (op) {
    case RasterOp::SrcCopy: return s;
    case RasterOp::SrcAnd: return d & s;
    case RasterOp::SrcPaint: return d | s;
    case RasterOp::NotSrcCopy: return ~s & 0xFFFFFFu;
    case RasterOp::SrcInvert: return d ^ s;
    case RasterOp::DstInvert: return ~d & 0xFFFFFFu;
    case RasterOp::Whiteness: return 0xFFFFFFu;
    case RasterOp::Blackness: return 0;
    }
    return 0;
}

TEST(BlitClipping, RandomBlocksAgreeWithPixelByPixelReference)
{
    // The fixed seed makes a failing round come back on the next run with the same standard
    // library.
    std::mt19937 rng(7);
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // The draw below picks an index from 0 to 7, so its range must follow the length of this list.
    const RasterOp ops[] = {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcPaint, RasterOp::NotSrcCopy,
                            RasterOp::SrcInvert, RasterOp::DstInvert, RasterOp::Whiteness, RasterOp::Blackness};
    for (int round = 0; round < 300; ++round) {
        CBitmap src(uni(1, 9), uni(1, 9));
        CBitmap dst(uni(1, 12), uni(1, 12));
        for (int y = 0; y < src.Height(); ++y)
            for (int x = 0; x < src.Width(); ++x)
                src.SetPixel(x, y, Colour(rng() & 0xFFFFFF));
        for (int y = 0; y < dst.Height(); ++y)
            for (int x = 0; x < dst.Width(); ++x)
                dst.SetPixel(x, y, Colour(rng() & 0xFFFFFF));
        // The expected colours need the target as it was before the transfer, because most
        // operations combine with it.
        const CBitmap before = dst.Copy(dst.GetRect());
        const RasterOp op = ops[uni(0, 7)];
        const int ox = uni(-5, 5), oy = uni(-5, 5);
        // Widths and heights may be 0, and positions reach past either side, so empty blocks and
        // blocks wholly outside the target take part too.
        const int x = uni(-12, 12), y = uni(-12, 12), w = uni(0, 12), h = uni(0, 12);
        const int sx = uni(-4, 10), sy = uni(-4, 10);
        CDC dc(dst);
        dc.SetViewportOrg(ox, oy);
        dc.BitBlt(x, y, w, h, src, sx, sy, op);
        // These three operations fill the block even where it hangs outside the source, so the
        // source must not limit them.
        const bool withSource = op != RasterOp::Whiteness && op != RasterOp::Blackness && op != RasterOp::DstInvert;
        for (int dy = 0; dy < dst.Height(); ++dy) {
            for (int dx = 0; dx < dst.Width(); ++dx) {
                // Block offset of this device pixel.
                const int i = dx - ox - x, j = dy - oy - y;
                Colour expected = before.GetPixel(dx, dy);
                const bool inBlock = i >= 0 && j >= 0 && i < w && j < h;
                const Colour s = withSource ? src.GetPixel(sx + i, sy + j) : 0;
                // GetPixel gives kInvalidColour outside the source, and such pixels keep their old
                // colour. Without a source, s is 0 and the test always passes.
                if (inBlock && s != kInvalidColour)
                    expected = Reference(op, expected, s);
                ASSERT_EQ(dst.GetPixel(dx, dy), expected)
                    << "round " << round << " pixel " << dx << "," << dy;
            }
        }
    }
}

// A pair of transfers in one pass (a sprite through its mask, a colour through a mask)
// gives the pixels of the two transfers one after the other, whatever the pictures hold
// (black and white, where the pass skips or copies, among other colours), wherever the
// block is clipped, and again after a picture changed.
TEST(BlitPairs, TwoTransfersInOnePassAgreeWithPixelByPixelReference)
{
    std::mt19937 rng(11);
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // 0xFFFFFE is one bit short of white, so a shortcut meant for white that compares loosely
    // would give a wrong pixel.
    const Colour palette[] = {kBlack, kWhite, 0x0000FF, 0x123456, 0xFFFFFE};
    auto fill = [&](CBitmap& b) {
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                b.SetPixel(x, y, palette[uni(0, 4)]);
    };
    for (int round = 0; round < 300; ++round) {
        CBitmap first(uni(1, 9), uni(1, 9));
        CBitmap second(uni(1, 9), uni(1, 9));
        CBitmap dst(uni(1, 12), uni(1, 12));
        fill(first);
        fill(second);
        for (int y = 0; y < dst.Height(); ++y)
            for (int x = 0; x < dst.Width(); ++x)
                dst.SetPixel(x, y, Colour(rng() & 0xFFFFFF));
        // Both orders are tried, since they differ: AND then OR gives (d & a) | b, OR then AND
        // gives (d | a) & b.
        const bool andFirst = uni(0, 1) == 0;
        const RasterOp op1 = andFirst ? RasterOp::SrcAnd : RasterOp::SrcPaint;
        const RasterOp op2 = andFirst ? RasterOp::SrcPaint : RasterOp::SrcAnd;
        const int x = uni(-6, 8), y = uni(-6, 8), w = uni(0, 10), h = uni(0, 10);
        const int fx = uni(-3, 6), fy = uni(-3, 6), sx = uni(-3, 6), sy = uni(-3, 6);
        // The second pass repeats the same block after one pixel of the second picture is drawn
        // again, so anything remembered about that picture from the first pass would show. The new
        // colour may happen to equal the old one.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1)
                second.SetPixel(uni(0, second.Width() - 1), uni(0, second.Height() - 1), palette[uni(0, 4)]);
            // Taken anew in each pass, because the second one starts from the result of the first.
            const CBitmap before = dst.Copy(dst.GetRect());
            CDC dc(dst);
            dc.BitBlt2(x, y, w, h, first, fx, fy, op1, second, sx, sy, op2);
            for (int dy = 0; dy < dst.Height(); ++dy)
                for (int dx = 0; dx < dst.Width(); ++dx) {
                    const int i = dx - x, j = dy - y;
                    Colour expected = before.GetPixel(dx, dy);
                    if (i >= 0 && j >= 0 && i < w && j < h) {
                        const Colour a = first.GetPixel(fx + i, fy + j);
                        const Colour b = second.GetPixel(sx + i, sy + j);
                        // Each picture is clipped on its own: where only one of them covers the
                        // pixel, its operation still applies. With d = 0x123456, a white under AND
                        // and b = 0x0000FF under OR, the result is 0x1234FF.
                        if (a != kInvalidColour)
                            expected = Reference(op1, expected, a);
                        if (b != kInvalidColour)
                            expected = Reference(op2, expected, b);
                    }
                    ASSERT_EQ(dst.GetPixel(dx, dy), expected)
                        << "round " << round << " pass " << pass << " pixel " << dx << "," << dy;
                }
        }
    }
}

TEST(BlitTarget, SurfaceWithoutTargetDoesNothing)
{
    CDC dc;
    CBitmap src(2, 2);
    EXPECT_FALSE(dc.IsValid());
    EXPECT_FALSE(dc.BitBlt(0, 0, 2, 2, src, 0, 0, RasterOp::SrcCopy));
    EXPECT_EQ(dc.GetPixel(0, 0), kInvalidColour);
    // These drawing calls have no result to compare; the test only requires that they return
    // without a target.
    dc.FillSolidRect(CRect(0, 0, 5, 5), kBlack);
    dc.Ellipse(CRect(0, 0, 5, 5));
    dc.TextOut(0, 0, "abc");
}

TEST(BlitTarget, SelectBitmapSwitchesTargetAndReturnsPrevious)
{
    CBitmap a(2, 2, kWhite), b(2, 2, kWhite);
    CDC dc(a);
    // The previous bitmap comes back as a pointer, so a caller can select it again later. From
    // here on drawing reaches b and leaves a alone.
    EXPECT_EQ(dc.SelectBitmap(&b), &a);
    dc.SetPixel(0, 0, kBlack);
    EXPECT_EQ(a.GetPixel(0, 0), kWhite);
    EXPECT_EQ(b.GetPixel(0, 0), kBlack);
    // Selecting null detaches the surface, which leaves it in the same invalid state as one built
    // without a bitmap.
    EXPECT_EQ(dc.SelectBitmap(nullptr), &b);
    EXPECT_FALSE(dc.IsValid());
}

} // namespace
} // namespace korvo
