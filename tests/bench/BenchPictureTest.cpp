// A picture of a small bench drawn with the real artwork, written to the build tree as
// bench.png for a person to look at: a thermometer in a beaker, a pH meter and a
// conductivity meter in a beaker of salt water, a balance with a beaker on it, a burner with
// its flame and a hot plate at level 3 under a beaker. The test itself checks only what
// the artwork does not decide.

#include <QImage>
#include <QString>

#include <cstdio>

#include "BenchFixture.h"

#ifndef KORVO_TEST_OUTPUT_DIR
#define KORVO_TEST_OUTPUT_DIR "."
#endif

namespace korvo {
namespace {

class BenchPicture : public test::BenchTest {
protected:
    void SetUp() override
    {
        BenchTest::SetUp();
        ClearPictureOverrides();  // the real artwork
    }
    // A new piece standing with the middle of its bottom edge on (x, y), at the head.
    template <typename T>
    T& Stand(int x, int y)
    {
        SetPuntoInsercion(x, y);
        return static_cast<T&>(*bench.AddHead(std::make_unique<T>()));
    }
};

TEST_F(BenchPicture, SmallBenchWithEveryInstrumentAndHeatSource)
{
    const int floor = 330;
    // Hot plate at level 3 with a beaker of water on it, a thermometer in the beaker.
    CParrilla& plate = Stand<CParrilla>(90, floor);
    plate.HandleCommand(kCmdLevel3);
    CVaso250& hot = Stand<CVaso250>(90, plate.top);
    Fill(hot, 150);
    hot.solution.temperature = 63;
    CTermometro& thermometer = Stand<CTermometro>(110, hot.top + 90);
    bench.MoveToTail(&thermometer);

    // A 600 mL beaker of water with the pH meter in it, and a 250 mL one with the
    // conductivity meter.
    CVaso600& wide = Stand<CVaso600>(260, floor);
    Fill(wide, 400);
    CPhmetro& ph = Stand<CPhmetro>(wide.left + 20 + 46, wide.top + 80);
    bench.MoveToTail(&ph);
    CVaso250& salty = Stand<CVaso250>(440, floor);
    Fill(salty, 150);
    CConductimetro& cond = Stand<CConductimetro>(salty.left + 60 - 82 + 42, salty.top + 85);
    bench.MoveToTail(&cond);

    // The balance with a 100 mL beaker holding 50 mL on its pan.
    CBalanza& balance = Stand<CBalanza>(600, floor);
    CVaso100& weighed = Stand<CVaso100>(600, balance.top);
    Fill(weighed, 50);
    bench.MoveToTail(&balance);

    // The burner alone, its flame one frame on.
    CMechero& burner = Stand<CMechero>(740, floor);
    CAgitador& rod = Stand<CAgitador>(weighed.left + 40, weighed.top + 80);
    bench.MoveToTail(&rod);

    SimulationStep(bench, tables);
    EXPECT_NEAR(thermometer.reading, 63, 1);
    EXPECT_NEAR(ph.reading, 7.085, 0.01);  // neutral water at 20 °C
    EXPECT_GT(cond.reading, 0);
    cond.reading = 0.001;  // set by hand, to show the needle half-way
    EXPECT_EQ(balance.DisplayText(), "115.0000");
    EXPECT_EQ(burner.flameFrame, 1);
    rod.selected = 1;

    CBitmap surface(800, 360, kWhite);
    CDC dc(surface);
    dc.SelectFont(CFont("Arial", 14));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(MakeColour(0, 0, 255));
    for (const auto& piece : bench)
        piece->Draw(&dc, tables);
    const QString path = QStringLiteral(KORVO_TEST_OUTPUT_DIR "/bench.png");
    EXPECT_TRUE(surface.Image().save(path)) << path.toStdString();
    // Three times as large, pixels kept square, for a closer look.
    const QImage& image = surface.Image();
    image.scaled(image.width() * 3, image.height() * 3).save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/bench_x3.png"));

    // The hot plate's three bars are red, the fourth place is not.
    EXPECT_EQ(surface.GetPixel(plate.left + 7, plate.top + 29), MakeColour(255, 0, 0));
    EXPECT_EQ(surface.GetPixel(plate.left + 49 + 16, plate.top + 30), MakeColour(255, 0, 0));
    EXPECT_NE(surface.GetPixel(plate.left + 70, plate.top + 29), MakeColour(255, 0, 0));
}

// The same glassware painted on a surface at 2 pixels per logical pixel (a screen at
// 200 %), from the pictures drawn at 2×: outlines and text carry detail finer than a
// logical pixel, where the 1× picture doubled would show 2 × 2 blocks of one colour.
TEST_F(BenchPicture, AtScaleTwoTheEquipmentHasDetailFinerThanItsLogicalPixels)
{
    CVaso250& beaker = Stand<CVaso250>(80, 260);
    Fill(beaker, 150);
    beaker.label = "Agua";
    CBureta50& burette = Stand<CBureta50>(200, 280);
    Fill(burette, 30);
    CMatrazBalon& flask = Stand<CMatrazBalon>(330, 280);
    Fill(flask, 120);
    CTermometro& thermometer = Stand<CTermometro>(460, 260);
    thermometer.reading = 63;

    const CBitmap one = PaintBench(520, 300);
    const CBitmap two = PaintBench(520, 300, 2.0);
    two.Image().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/bench_2x.png"));

    // Over every logical pixel painted with equipment (not the white bench): the share of
    // its 2 × 2 block that holds more than one colour; and the same over the pixels where
    // the 1× picture changes colour (outlines, marks, text), where doubling shows steps.
    int painted = 0, paintedMixed = 0, edges = 0, edgesMixed = 0;
    for (int y = 1; y + 1 < one.Height(); ++y)
        for (int x = 1; x + 1 < one.Width(); ++x) {
            const Colour c = one.GetPixel(x, y);
            if (c == kWhite)
                continue;
            const Colour b = two.GetPixel(2 * x, 2 * y);
            const bool mixed = two.GetPixel(2 * x + 1, 2 * y) != b || two.GetPixel(2 * x, 2 * y + 1) != b ||
                               two.GetPixel(2 * x + 1, 2 * y + 1) != b;
            ++painted;
            paintedMixed += mixed;
            const bool edge = one.GetPixel(x - 1, y) != c || one.GetPixel(x + 1, y) != c || one.GetPixel(x, y - 1) != c ||
                              one.GetPixel(x, y + 1) != c;
            if (edge) {
                ++edges;
                edgesMixed += mixed;
            }
        }
    ASSERT_GT(painted, 1000);
    const double paintedShare = double(paintedMixed) / painted;
    const double edgeShare = double(edgesMixed) / edges;
    std::printf("2x2 blocks of more than one colour: %.1f %% of %d painted pixels, %.1f %% of %d edge pixels\n",
                100 * paintedShare, painted, 100 * edgeShare, edges);
    EXPECT_GT(edgeShare, 0.5);
    EXPECT_GT(paintedShare, 0.25);
}

} // namespace
} // namespace korvo
