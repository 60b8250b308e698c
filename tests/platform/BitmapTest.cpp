// Pictures: colour convention, loading by resource number, pixel access.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "platform/CBitmap.h"
#include "platform/ColourConv.h"

namespace korvo {
namespace {

// Checks the two colour layouts against each other, then CBitmap on its own with no drawing
// surface. Pixels are written through the bitmap and read through its image, or the other way
// round, so an error in either conversion shows. Pictures come from a size, a resource number, a
// file or a QImage, and failure is seen as an empty bitmap. Each test builds its own pictures, so
// their order does not matter.
TEST(ColourConversion, BothWays)
{
    // The three channels differ in the mixed case, which exposes a swap of red and blue:
    // MakeColour(10, 20, 30) is 0x1E140A, while its pixel has 10 in the red position.
    struct Case {
        Colour colour;
        QRgb pixel;
    } const cases[] = {
        {0x0000FF, qRgb(255, 0, 0)},     // red in the low byte of a colour
        {0x00FF00, qRgb(0, 255, 0)},
        {0xFF0000, qRgb(0, 0, 255)},
        {MakeColour(10, 20, 30), qRgb(10, 20, 30)},
        {kColourless, qRgb(254, 254, 254)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColourToPixel(c.colour), c.pixel);
        EXPECT_EQ(PixelToColour(c.pixel), c.colour);
    }
    // Alpha of a pixel never leaks into a colour.
    EXPECT_EQ(PixelToColour(qRgba(1, 2, 3, 0)), MakeColour(1, 2, 3));
}

TEST(Bitmap, PixelReadWriteAgreesWithTheImage)
{
    CBitmap b(4, 3, kWhite);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Height(), 3);
    EXPECT_EQ(b.Image().format(), QImage::Format_RGB32);
    b.SetPixel(1, 2, MakeColour(10, 20, 30));
    EXPECT_EQ(b.Image().pixel(1, 2), qRgb(10, 20, 30));
    b.Image().setPixel(3, 0, qRgb(1, 2, 3));
    EXPECT_EQ(b.GetPixel(3, 0), MakeColour(1, 2, 3));
    // Outside: reads invalid, writes nothing.
    EXPECT_EQ(b.GetPixel(-1, 0), kInvalidColour);
    EXPECT_EQ(b.GetPixel(4, 0), kInvalidColour);
    EXPECT_EQ(b.GetPixel(0, 3), kInvalidColour);
    b.SetPixel(4, 0, kBlack);
    b.SetPixel(0, -1, kBlack);
    EXPECT_EQ(b.GetPixel(3, 1), kWhite);
}

TEST(Bitmap, CreateWithNonPositiveSizeIsEmpty)
{
    CBitmap b;
    EXPECT_TRUE(b.IsNull());
    EXPECT_FALSE(b.CreateBitmap(0, 5));
    EXPECT_TRUE(b.IsNull());
    EXPECT_EQ(b.GetPixel(0, 0), kInvalidColour);
}

TEST(Bitmap, LoadsResourceByNumber)
{
    CBitmap b;
    ASSERT_TRUE(b.LoadBitmap(9001));
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_EQ(b.GetPixel(0, 0), 0x0000FFu); // red
    EXPECT_EQ(b.GetPixel(1, 0), 0x00FF00u);
    EXPECT_EQ(b.GetPixel(2, 0), 0xFF0000u); // blue
    EXPECT_EQ(b.GetPixel(0, 1), kWhite);
    EXPECT_EQ(b.GetPixel(1, 1), kBlack);
    EXPECT_EQ(b.GetPixel(2, 1), 0x123456u);
    EXPECT_NE(CBitmap::FromResource(9001), nullptr);
}

TEST(Bitmap, MissingResourceGivesEmptyBitmap)
{
    // The bitmap starts with valid pixels, so the failed load must also drop the old picture
    // instead of keeping it.
    CBitmap b(2, 2);
    EXPECT_FALSE(b.LoadBitmap(9999));
    EXPECT_TRUE(b.IsNull());
    EXPECT_EQ(CBitmap::FromResource(9999), nullptr);
}

TEST(Bitmap, PaletteAndTransparentFilesBecomeOpaqueRgb)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An 8-bit indexed picture.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    // The table has to be in place first, because setPixel on an indexed image takes a table
    // index, not a colour.
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    const QString p1 = dir.filePath(QStringLiteral("i.bmp"));
    ASSERT_TRUE(indexed.save(p1));
    CBitmap b;
    ASSERT_TRUE(b.LoadFile(p1));
    EXPECT_EQ(b.GetPixel(0, 0), 0x0000FFu);
    EXPECT_EQ(b.GetPixel(1, 0), 0xFF0000u);
    // Transparent pixels are flattened onto white, opaque ones keep their colour.
    QImage argb(2, 1, QImage::Format_ARGB32);
    // This pixel is black with zero alpha. Merely dropping the alpha would leave black, so white
    // proves that it was blended.
    argb.setPixel(0, 0, qRgba(0, 0, 0, 0));
    argb.setPixel(1, 0, qRgba(0, 0, 255, 255));
    CBitmap flat(argb);
    EXPECT_EQ(flat.GetPixel(0, 0), kWhite);
    EXPECT_EQ(flat.GetPixel(1, 0), 0xFF0000u);
    EXPECT_EQ(qAlpha(flat.Image().pixel(0, 0)), 255);
}

TEST(Bitmap, CopyOfAPartIsClipped)
{
    CBitmap b(4, 4, kWhite);
    b.SetPixel(3, 3, kBlack);
    // Right and bottom are exclusive. Clipped to 4 × 4 the block is (2, 2) to (4, 4), so source
    // pixel (3, 3) becomes (1, 1) of the copy.
    const CBitmap part = b.Copy(CRect(2, 2, 10, 10));
    EXPECT_EQ(part.Width(), 2);
    EXPECT_EQ(part.Height(), 2);
    EXPECT_EQ(part.GetPixel(1, 1), kBlack);
    EXPECT_TRUE(b.Copy(CRect(5, 5, 9, 9)).IsNull());
}

TEST(Bitmap, MaskFromTransparencyColourDrawsAsSprite)
{
    const Colour key = 0xFF00FF; // magenta background
    CBitmap pic(3, 1, key);
    pic.SetPixel(1, 0, 0x0000FF);
    // The mask must be taken before BlackenColour, which overwrites the key colour that the mask
    // is derived from.
    const CBitmap mask = pic.MaskFromColour(key);
    EXPECT_EQ(mask.GetPixel(0, 0), kWhite);
    EXPECT_EQ(mask.GetPixel(1, 0), kBlack);
    pic.BlackenColour(key);
    EXPECT_EQ(pic.GetPixel(0, 0), kBlack);
    EXPECT_EQ(pic.GetPixel(1, 0), 0x0000FFu);
}

} // namespace
} // namespace korvo
