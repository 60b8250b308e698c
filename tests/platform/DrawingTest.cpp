// Shapes, lines, pixels and the selection frame, checked pixel by pixel on small pictures.

#include <gtest/gtest.h>

#include <string>

#include "PlatformTestApp.h"
#include "platform/CDC.h"

namespace korvo {
namespace {

// The picture as rows of characters: '.' white, '#' black, 'r' red, 'o' anything else.
std::string Dump(const CBitmap& b)
{
    std::string s;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const Colour c = b.GetPixel(x, y);
            // Colours are compared exactly, so a shade slightly off black or white appears as 'o'
            // and fails the comparison.
            s += c == kWhite ? '.' : c == kBlack ? '#' : c == 0x0000FF ? 'r' : 'o';
        }
        s += '\n';
    }
    return s;
}

TEST(Shapes, RectangleOutlineWithPenInsideWithBrush)
{
    CBitmap b(6, 5, kWhite);
    CDC dc(b);
    dc.SelectBrush(CBrush(0x0000FF));
    // Right and bottom are exclusive: the outline lies on rows and columns 1 and 4, leaving 2 and
    // 3 for the brush.
    dc.Rectangle(CRect(1, 1, 5, 5));
    EXPECT_EQ(Dump(b),
              "......\n"
              ".####.\n"
              ".#rr#.\n"
              ".#rr#.\n"
              ".####.\n");
}

TEST(Shapes, FillSolidRectIsExactAndClipped)
{
    CBitmap b(4, 3, kWhite);
    CDC dc(b);
    // Clipped to the picture this covers x 0 to 1 and y 1 to 2.
    dc.FillSolidRect(CRect(-5, 1, 2, 10), kBlack);
    dc.FillSolidRect(CRect(3, 0, 3, 3), kBlack); // empty
    EXPECT_EQ(Dump(b),
              "....\n"
              "##..\n"
              "##..\n");
}

// The bubbles of a boiling vessel are 4 × 4 ellipses with the default pen and brush.
TEST(Shapes, SmallEllipseIsARingWithWhiteInside)
{
    // The red ground tells the white filling of the ellipse apart from corners that were never
    // touched.
    CBitmap b(6, 6, 0x0000FF);
    CDC dc(b);
    dc.Ellipse(CRect(1, 1, 5, 5));
    EXPECT_EQ(Dump(b),
              "rrrrrr\n"
              "rr##rr\n"
              "r#..#r\n"
              "r#..#r\n"
              "rr##rr\n"
              "rrrrrr\n");
}

TEST(Shapes, EllipseWithHollowBrushAndNullPen)
{
    CBitmap b(6, 6, 0x0000FF);
    CDC dc(b);
    dc.SelectBrush(CBrush::Hollow());
    dc.Ellipse(CRect(1, 1, 5, 5));
    EXPECT_EQ(b.GetPixel(2, 2), 0x0000FFu);
    EXPECT_EQ(b.GetPixel(2, 1), kBlack);
    dc.SelectBrush(CBrush(kWhite));
    dc.SelectPen(CPen::Null());
    // The red fill removes the black ring of the first ellipse, so the checks below see only the
    // second one.
    dc.FillSolidRect(CRect(0, 0, 6, 6), 0x0000FF);
    dc.Ellipse(CRect(1, 1, 5, 5));
    // This pixel belonged to the outline before. Without a pen the brush reaches it, so the shape
    // keeps its extent.
    EXPECT_EQ(b.GetPixel(2, 1), kWhite);
    EXPECT_EQ(b.GetPixel(1, 1), 0x0000FFu);
}

TEST(Lines, OnePixelLinesLeaveOutTheirEndPoint)
{
    CBitmap b(6, 6, kWhite);
    CDC dc(b);
    dc.MoveTo(0, 0);
    dc.LineTo(4, 0);  // x 0..3
    // The corner (4, 0) left out by the first line is drawn here as the start of the second, so
    // joined lines have no gap and no pixel drawn twice.
    dc.LineTo(4, 3);  // y 0..2 at x 4
    dc.MoveTo(0, 5);
    dc.LineTo(3, 2);  // diagonal: (0,5) (1,4) (2,3)
    EXPECT_EQ(Dump(b),
              "#####.\n"
              "....#.\n"
              "....#.\n"
              "..#...\n"
              ".#....\n"
              "#.....\n");
    // The position moves to the end point even though that pixel is not drawn.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(3, 2));
}

// The thermometer draws its column upward from its base with a red pen: from row 67 up to
// row a, a itself left out.
TEST(Lines, VerticalColumnUpward)
{
    CBitmap b(8, 70, kWhite);
    CDC dc(b);
    const CPen old = dc.SelectPen(CPen(0x0000FF, 1));
    dc.MoveTo(4, 67);
    // Rows 67 down to 58 are drawn, ten pixels for a difference of ten.
    dc.LineTo(4, 57);
    dc.SelectPen(old);
    EXPECT_EQ(b.GetPixel(4, 67), 0x0000FFu);
    EXPECT_EQ(b.GetPixel(4, 58), 0x0000FFu);
    EXPECT_EQ(b.GetPixel(4, 57), kWhite);
    EXPECT_EQ(b.GetPixel(4, 68), kWhite);
    // SelectPen returned the pen that was active before, here the default one.
    EXPECT_EQ(old, CPen());
}

TEST(Lines, FarOffscreenLinesAreClippedQuickly)
{
    CBitmap b(10, 10, kWhite);
    CDC dc(b);
    // Each line spans two billion columns, so stepping through them one by one would take far too
    // long. The line has to be cut to the picture first.
    dc.MoveTo(-1000000000, 5);
    dc.LineTo(1000000000, 5);
    dc.MoveTo(-1000000000, -999999995);
    dc.LineTo(1000000000, 1000000005);
    EXPECT_EQ(b.GetPixel(0, 5), kBlack);
    EXPECT_EQ(b.GetPixel(9, 5), kBlack);
}

TEST(Lines, WidePenCoversItsWidth)
{
    test::EnsureApp();
    CBitmap b(20, 20, kWhite);
    CDC dc(b);
    dc.SelectPen(CPen(0x0000FF, 3));
    dc.MoveTo(5, 10);
    dc.LineTo(15, 10);
    // The width is centred on row 10, giving rows 9 to 11. Column 10 is the middle of the line, so
    // the shape of its ends has no influence.
    for (int y = 9; y <= 11; ++y)
        EXPECT_EQ(b.GetPixel(10, y), 0x0000FFu) << y;
    // Rows 8 and 12 are not checked, which leaves a pixel of tolerance at each side.
    EXPECT_EQ(b.GetPixel(10, 7), kWhite);
    EXPECT_EQ(b.GetPixel(10, 13), kWhite);
}

// Arcs run counter-clockwise from the start direction to the end direction.
TEST(Lines, ArcFromRightToLeftIsTheUpperHalf)
{
    test::EnsureApp();
    CBitmap b(40, 40, kWhite);
    CDC dc(b);
    // The two points only give directions from the centre (20, 20): the first points right, the
    // second left. Going counter-clockwise on the screen leads over the top.
    dc.Arc(CRect(5, 5, 35, 35), CPoint(40, 20), CPoint(0, 20));
    int upper = 0, lower = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (b.GetPixel(x, y) == kBlack) {
                if (y < 19)
                    ++upper;
                else if (y > 21) // rows near the diameter may hold the arc's end points
                    ++lower;
            }
    // The upper half of a circle 30 pixels wide needs at least about one pixel per column, hence
    // the bound.
    EXPECT_GT(upper, 30);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(b.GetPixel(20, 5), kBlack); // top of the circle
}

TEST(Pixels, ReadAndWriteThroughOrigin)
{
    CBitmap b(5, 5, kWhite);
    CDC dc(b);
    dc.SetViewportOrg(2, 1);
    EXPECT_EQ(dc.SetPixel(0, 0, 0x123456), 0x123456u);
    EXPECT_EQ(b.GetPixel(2, 1), 0x123456u);
    EXPECT_EQ(dc.GetPixel(0, 0), 0x123456u);
    EXPECT_EQ(dc.GetPixel(-2, -1), kWhite);
    // Logical (-3, 0) is device (-1, 1), just beyond the left edge, while (-2, -1) above is the
    // first device pixel.
    EXPECT_EQ(dc.GetPixel(-3, 0), kInvalidColour);
    // SetPixel reports a write outside the picture through its result: x = 3 + 2 = 5 is one past
    // the last column.
    EXPECT_EQ(dc.SetPixel(3, 0, kBlack), kInvalidColour);
}

TEST(SelectionFrame, EveryOtherPixelClockwiseFromTopLeft)
{
    CBitmap b(8, 6, kWhite);
    CDC dc(b);
    // The alternation runs on around the corners. The walk has 6 + 3 + 5 + 2 = 16 pixels and the
    // even steps are black: step 4 is (5, 1), step 6 is (6, 2).
    dc.DrawSelectionFrame(CRect(1, 1, 7, 5));
    // Edge walk: top (1..6, 1), right (6, 2..4), bottom (5..1, 4), left (1, 3..2).
    EXPECT_EQ(Dump(b),
              "........\n"
              ".#.#.#..\n"
              "......#.\n"
              ".#......\n"
              "..#.#.#.\n"
              "........\n");
}

TEST(SelectionFrame, DrawnInDevicePixelsThroughTheOrigin)
{
    CBitmap a(8, 6, kWhite), b(8, 6, kWhite);
    CDC da(a), db(b);
    da.DrawSelectionFrame(CRect(1, 1, 7, 5));
    db.SetViewportOrg(-10, 20);
    // Adding the origin (-10, 20) turns this into (1, 1, 7, 5), so the same pixels must come out
    // black.
    db.DrawSelectionFrame(CRect(11, -19, 17, -15));
    EXPECT_EQ(a.Image(), b.Image());
}

TEST(SelectionFrame, ThinAndClippedFramesDoNotCrash)
{
    CBitmap b(4, 4, kWhite);
    CDC dc(b);
    dc.DrawSelectionFrame(CRect(0, 1, 4, 2)); // one row
    EXPECT_EQ(Dump(b), "....\n#.#.\n....\n....\n");
    // All four edges lie outside the 4 × 4 picture, so every step of the walk has to be clipped.
    dc.DrawSelectionFrame(CRect(-3, -3, 10, 10));
    dc.DrawSelectionFrame(CRect(2, 2, 2, 9)); // empty: nothing
}

TEST(Target, NewPicturesAssignedToTheTargetAreDrawnInto)
{
    test::EnsureApp();
    CBitmap b(30, 20, kWhite);
    CDC dc(b);
    dc.SetBkMode(BkMode::Transparent);
    dc.TextOut(0, 0, "W");
    // The surface is bound to the bitmap object, not to the pixels it held when drawing began. The
    // running painter must therefore move to the new picture.
    b = CBitmap(30, 20, 0x0000FF); // the vessel repaints its colour picture
    dc.TextOut(0, 0, "W");
    // The new picture is plain red, so black can come only from the second letter. If that went
    // into the old pixels the count would stay 0.
    int black = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            black += b.GetPixel(x, y) == kBlack;
    EXPECT_GT(black, 5);
}

TEST(State, SaveAndRestoreTheWholeState)
{
    CBitmap b(4, 4);
    CDC dc(b);
    // The state is saved while it still has its defaults, so after the restore each setting can be
    // compared with a default value.
    dc.SaveDC();
    dc.SetViewportOrg(5, 5);
    dc.SetTextColor(0x0000FF);
    dc.SelectPen(CPen(0x00FF00, 3));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign({HAlign::Right, VAlign::Baseline});
    dc.RestoreDC();
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    EXPECT_EQ(dc.GetTextColor(), kBlack);
    EXPECT_EQ(dc.GetPen(), CPen());
    EXPECT_EQ(dc.GetBkMode(), BkMode::Opaque);
    EXPECT_EQ(dc.GetTextAlign(), TextAlign());
}

} // namespace
} // namespace korvo
