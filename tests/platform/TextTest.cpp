// Text: fonts found for the Windows face names, pixels of the text colour inside the
// expected box, alignment, background mode.

#include <gtest/gtest.h>

#include <QFontInfo>

#include "PlatformTestApp.h"
#include "platform/CDC.h"

namespace korvo {
namespace {

// Fonts need a running application object, so each test in this group makes sure of one before it
// starts.
class Text : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApp(); }
};

// Bounding box of the pixels that differ from the background; counts the text-coloured ones.
struct Ink {
    // Right and bottom are exclusive, so a single pixel at (5, 3) gives the box (5, 3, 6, 4).
    CRect box;
    int textPixels = 0;
    int otherPixels = 0; // neither background nor text colour
};

// Colours are compared exactly: a blended edge pixel counts as neither background nor text and
// lands in otherPixels, which is how the tests detect anti-aliasing. A picture without ink gives
// zero counts and the initial box.
Ink FindInk(const CBitmap& b, Colour background, Colour text)
{
    Ink ink;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const Colour c = b.GetPixel(x, y);
            if (c == background)
                continue;
            // The box starts empty, and Union has to ignore an empty rectangle for the first ink
            // pixel to set all four edges.
            ink.box = ink.box.Union(CRect(x, y, x + 1, y + 1));
            if (c == text)
                ++ink.textPixels;
            else
                ++ink.otherPixels;
        }
    }
    return ink;
}

TEST_F(Text, WindowsFacesMapToInstalledMetricCompatibleFonts)
{
    EXPECT_EQ(MapFontFace(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(MapFontFace(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    // Asks Qt which font it really resolved, since a mapped name alone does not prove that the
    // font is installed.
    EXPECT_EQ(QFontInfo(ToQFont(CFont(QStringLiteral("Arial"), 14))).family(), QStringLiteral("Liberation Sans"));
    const QFontInfo mono(ToQFont(CFont(QStringLiteral("Courier New"), 14)));
    EXPECT_EQ(mono.family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(mono.fixedPitch());
}

TEST_F(Text, CellHeightMatchesTheRequestedHeight)
{
    CBitmap b(10, 10);
    CDC dc(b);
    for (int h : {12, 14, 16, 24}) {
        dc.SelectFont(CFont(QStringLiteral("Arial"), h));
        const TextMetrics m = dc.GetTextMetrics();
        // The font may come out up to two pixels lower than asked, but not taller, or text would
        // spill out of a row of the requested height.
        EXPECT_LE(m.height, h) << h;
        EXPECT_GE(m.height, h - 2) << h;
    }
    dc.SelectFont(CFont(QStringLiteral("Courier New"), 14));
    // Both strings have six characters, so in a fixed-pitch font they must be equally wide,
    // whatever the digits or signs.
    EXPECT_EQ(dc.GetTextExtent(QStringLiteral("0.0000")).cx, dc.GetTextExtent(QStringLiteral("-115.0")).cx);
}

TEST_F(Text, TopLeftTextDrawsTextColourPixelsInsideItsCell)
{
    CBitmap b(80, 30, kWhite);
    CDC dc(b);
    dc.SelectFont(CFont(QStringLiteral("Arial"), 12));
    dc.SetTextColor(0xFF0000); // blue
    dc.SetBkMode(BkMode::Transparent);
    const QString s = QStringLiteral("20 ºC");
    dc.TextOut(2, 1, s);
    const CSize ext = dc.GetTextExtent(s);
    const Ink ink = FindInk(b, kWhite, 0xFF0000);
    // Guards the box checks below, which would say little about a picture with next to no text on
    // it.
    EXPECT_GT(ink.textPixels, 20);
    EXPECT_EQ(ink.otherPixels, 0); // no anti-aliasing
    EXPECT_GE(ink.box.left, 2);
    EXPECT_GE(ink.box.top, 1);
    EXPECT_LE(ink.box.right, 2 + ext.cx);
    EXPECT_LE(ink.box.bottom, 1 + ext.cy);
    EXPECT_LT(ink.box.left, 5); // starts near the reference point
}

TEST_F(Text, RightAlignedTextEndsAtTheReferencePoint)
{
    CBitmap b(100, 40, kBlack);
    CDC dc(b);
    dc.SelectFont(CFont(QStringLiteral("Courier New"), 14));
    dc.SetTextColor(MakeColour(0, 255, 0));
    dc.SetBkMode(BkMode::Transparent);
    // The previous alignment is returned by the setter, so it can be put back after drawing.
    const TextAlign old = dc.SetTextAlign({HAlign::Right, VAlign::Top});
    dc.TextOut(90, 15, QStringLiteral("115.0000"));
    dc.SetTextAlign(old);
    const Ink ink = FindInk(b, kBlack, MakeColour(0, 255, 0));
    EXPECT_GT(ink.textPixels, 20);
    EXPECT_EQ(ink.otherPixels, 0);
    EXPECT_LE(ink.box.right, 90);
    // The last digit may leave some blank space at the right of its cell, so the ink may end up to
    // six pixels before the reference point.
    EXPECT_GE(ink.box.right, 84);
    EXPECT_GE(ink.box.top, 15);
    EXPECT_LE(ink.box.bottom, 15 + 14);
}

TEST_F(Text, BaselineAndCentreAlignment)
{
    CBitmap b(100, 60, kWhite);
    CDC dc(b);
    dc.SelectFont(CFont(QStringLiteral("Arial"), 20));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign({HAlign::Center, VAlign::Baseline});
    dc.TextOut(50, 40, QStringLiteral("HH"));
    const Ink ink = FindInk(b, kWhite, kBlack);
    EXPECT_EQ(ink.box.bottom, 40); // capitals sit on the baseline
    // The middle of the ink may be off by two pixels, as side gaps and integer division shift it.
    EXPECT_LE(std::abs((ink.box.left + ink.box.right) / 2 - 50), 2);
}

TEST_F(Text, OpaqueModeFillsTheCellWithTheBackgroundColour)
{
    CBitmap b(60, 20, kWhite);
    CDC dc(b);
    dc.SelectFont(CFont(QStringLiteral("Arial"), 14));
    dc.SetBkColor(0x00FFFF);
    dc.SetBkMode(BkMode::Opaque);
    dc.SetViewportOrg(3, 2); // through the origin too
    dc.TextOut(0, 0, QStringLiteral("a b"));
    const CSize ext = dc.GetTextExtent(QStringLiteral("a b"));
    EXPECT_EQ(b.GetPixel(3, 2), 0x00FFFFu);
    // The last pixel of the cell, since the extent is a size: a cell starting at 3 and cx wide
    // ends at column 3 + cx - 1, and the next column must still be white.
    EXPECT_EQ(b.GetPixel(3 + ext.cx - 1, 2 + ext.cy - 1), 0x00FFFFu);
    EXPECT_EQ(b.GetPixel(3 + ext.cx, 2), kWhite);
    EXPECT_EQ(b.GetPixel(2, 2), kWhite);
}

TEST_F(Text, DrawTextMeasuresAndCentres)
{
    CBitmap b(100, 60, kWhite);
    CDC dc(b);
    dc.SelectFont(CFont(QStringLiteral("Arial"), 14));
    // The width is given and the height left at zero; with CalcRect, DrawText fills in the bottom
    // edge and keeps the width of 40.
    CRect r(0, 0, 40, 0);
    const int h = dc.DrawText(QStringLiteral("una dos tres cuatro"), r, DT::WordBreak | DT::Center | DT::CalcRect);
    EXPECT_GT(h, 14); // wrapped onto several lines
    EXPECT_EQ(r.bottom, h);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(FindInk(b, kWhite, kBlack).textPixels, 0); // measuring draws nothing

    dc.SetBkMode(BkMode::Transparent);
    dc.DrawText(QStringLiteral("Hi"), CRect(0, 0, 100, 60), DT::Center | DT::VCenter | DT::SingleLine);
    const Ink ink = FindInk(b, kWhite, kBlack);
    EXPECT_GT(ink.textPixels, 0);
    EXPECT_LE(std::abs((ink.box.left + ink.box.right) / 2 - 50), 3);
    // The tolerance is wider than across because "Hi" has no descenders: the cell is centred, and
    // the ink sits a little above its middle.
    EXPECT_LE(std::abs((ink.box.top + ink.box.bottom) / 2 - 30), 4);
}

TEST_F(Text, DrawingAfterTextKeepsBothOnThePicture)
{
    // The text painter and the direct pixel loops share one picture.
    CBitmap b(40, 20, kWhite);
    // Red is in the low byte of a Colour, so 0x0000FF is red and 0xFF0000 is blue.
    CBitmap red(4, 4, 0x0000FF);
    CDC dc(b);
    dc.SetBkMode(BkMode::Transparent);
    dc.TextOut(0, 0, QStringLiteral("W"));
    dc.BitBlt(30, 10, 4, 4, red, 0, 0, RasterOp::SrcCopy);
    dc.TextOut(10, 0, QStringLiteral("W"));
    dc.SetPixel(39, 19, kBlack);
    EXPECT_EQ(b.GetPixel(31, 11), 0x0000FFu);
    EXPECT_EQ(b.GetPixel(39, 19), kBlack);
    const Ink ink = FindInk(b, kWhite, kBlack);
    // The left edge of the ink comes from the first W, which must survive the copy and the second
    // text drawn after it.
    EXPECT_LT(ink.box.left, 3);
    EXPECT_GT(ink.box.right, 12);
}

} // namespace
} // namespace korvo
