// A picture composed at 2× shown on a surface between whole scales: each pixel is the
// average of the fine pixels it covers, weighted by how much of each it covers.

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "platform/Downscale.h"

namespace korvo {
namespace {

QImage Image(int w, int h, double ratio, QRgb fill)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

// One row: white with the logical pixel 1 black (fine pixels 2 and 3), averaged by hand.
// At 1.5 a target pixel covers 4/3 fine pixels, at 1.25 it covers 8/5; the last target
// pixel hangs over the fine picture's end and takes only what lies inside.
TEST(AverageInto, ALogicalPixelSpreadsOverTheTargetPixelsByTheirCover)
{
    struct Case {
        double ratio;
        std::vector<int> grey;  // expected level of each target pixel
    };
    const Case cases[] = {
        // [0,4/3) white; [4/3,8/3) half black; [8/3,4) black; then white.
        {1.5, {255, 128, 0, 255, 255}},
        // [0,1.6) white; [1.6,3.2) 1.2 of 1.6 black; [3.2,4.8) half; then white.
        {1.25, {255, 64, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        QImage fine = Image(6, 1, 2, 0xFFFFFFFF);
        fine.setPixel(2, 0, 0xFF000000);
        fine.setPixel(3, 0, 0xFF000000);
        QImage target = Image(int(c.grey.size()), 1, c.ratio, 0xFFFF00FF);
        AverageInto(fine, target, target.rect());
        for (int x = 0; x < target.width(); ++x) {
            SCOPED_TRACE(x);
            const QRgb p = target.pixel(x, 0);
            EXPECT_EQ(qRed(p), c.grey[x]);
            EXPECT_EQ(qGreen(p), c.grey[x]);
            EXPECT_EQ(qBlue(p), c.grey[x]);
        }
    }
}

// A plain area keeps its colour exactly (the weights of every pixel add up to one and the
// channels do not bleed into each other), and in both directions at once.
TEST(AverageInto, APlainColourStaysThatColour)
{
    for (QRgb colour : {0xFFFFFFFFu, 0xFF123456u, 0xFFFF0001u, 0xFF00FF00u}) {
        SCOPED_TRACE(colour);
        const QImage fine = Image(20, 14, 2, colour);
        QImage target = Image(13, 9, 1.25, 0xFF000000);
        AverageInto(fine, target, target.rect());
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                ASSERT_EQ(target.pixel(x, y), colour) << x << "," << y;
    }
}

// Which pixels are asked for changes nothing: a picture averaged in odd pieces (each small
// enough for one thread) is the picture averaged whole (large enough to be shared out
// between threads), and nothing outside a piece is touched.
TEST(AverageInto, PiecesMatchTheWhole)
{
    QImage fine = Image(1400, 1000, 2, 0);
    QRandomGenerator random(7);
    for (int y = 0; y < fine.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(fine.scanLine(y));
        for (int x = 0; x < fine.width(); ++x)
            row[x] = 0xFF000000u | random.generate();
    }
    for (double ratio : {1.25, 1.5}) {
        SCOPED_TRACE(ratio);
        QImage whole = Image(int(700 * ratio), int(500 * ratio), ratio, 0xFF000000);
        AverageInto(fine, whole, whole.rect());
        QImage pieces = Image(whole.width(), whole.height(), ratio, 0xFF000000);
        const int xs[] = {0, 7, 20, 333, whole.width()};
        for (int top = 0, step = 5; top < whole.height(); top += step, step = 97)
            for (int n = 0; n + 1 < int(std::size(xs)); ++n)
                AverageInto(fine, pieces, QRect(xs[n], top, xs[n + 1] - xs[n], step));
        EXPECT_TRUE(pieces == whole);
        QImage one = Image(whole.width(), whole.height(), ratio, 0xFF000000);
        AverageInto(fine, one, QRect(3, 4, 5, 6));
        EXPECT_EQ(one.copy(3, 4, 5, 6), whole.copy(3, 4, 5, 6));
        EXPECT_EQ(one.pixel(2, 4), 0xFF000000u);
        EXPECT_EQ(one.pixel(8, 9), 0xFF000000u);
        EXPECT_EQ(one.pixel(3, 10), 0xFF000000u);
    }
}

TEST(ComposingScale, WholeRatiosStayFractionalOnesGoUp)
{
    EXPECT_TRUE(IsWholeScale(1.0));
    EXPECT_TRUE(IsWholeScale(2.0));
    EXPECT_FALSE(IsWholeScale(1.25));
    EXPECT_EQ(ComposingScale(1.0), 1);
    EXPECT_EQ(ComposingScale(1.25), 2);
    EXPECT_EQ(ComposingScale(1.5), 2);
    EXPECT_EQ(ComposingScale(2.0), 2);
    EXPECT_EQ(ComposingScale(2.5), 3);
}

} // namespace
} // namespace korvo
