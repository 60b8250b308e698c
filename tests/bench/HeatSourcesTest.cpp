// Heat sources: the burner's flame animation and drawing, the hot plate's levels, menu
// and bars.

#include "BenchFixture.h"

namespace korvo {
namespace {

constexpr Colour kBench = 0x00FF00;
// A Colour keeps red in its low byte, whereas the QImage fills below take 0xAARRGGBB. The bench
// green reads the same in both orders.
constexpr Colour kRed = 0x0000FF;

// A 56 × 30 flame strip: four 14 × 15 frames, frame i painted in FrameColour(i) on its
// upper half (rows 0..6) and see-through below (white mask, black image).
Colour FrameColour(int i) { return 0x101010u * Colour(i + 1); }

// The upper 15 rows hold the picture and the lower 15 its mask, black where the picture covers.
// For frame 2, x = 3, y = 5, pixel (31, 5) becomes 0x303030 and its mask pixel (31, 20) black.
CBitmap FlameStrip()
{
    CBitmap strip(56, 30, kBlack);
    for (int i = 0; i < 4; ++i)
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 14; ++x) {
                const bool flame = y < 7;
                strip.SetPixel(i * 14 + x, y, flame ? FrameColour(i) : kBlack);
                strip.SetPixel(i * 14 + x, 15 + y, flame ? kBlack : kWhite);
            }
    return strip;
}

class HeatSources : public test::BenchTest {
protected:
    // dc draws on surface, so surface must stay declared before it: members are built in order of
    // declaration.
    HeatSources() : surface(400, 300, kBench), dc(surface) {}
    CBitmap surface;
    CDC dc;
};

TEST_F(HeatSources, BurnerFlameRunsThroughItsFourFramesEvenWithNothingOnIt)
{
    CMechero& burner = Put<CMechero>(10, 10);
    // Starts with the frame before the first step, so five steps give six entries and show the
    // wrap from 3 to 0.
    std::vector<int> frames{burner.flameFrame};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Step());  // the flame alone asks for a repaint
        frames.push_back(burner.flameFrame);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST_F(HeatSources, SourcesWithoutFlameNeverAnimate)
{
    CParrilla plate;
    CBanoHielo bath;
    EXPECT_FALSE(plate.AdvanceFlame());
    EXPECT_FALSE(bath.AdvanceFlame());
    EXPECT_EQ(plate.flameFrame, 0);
}

TEST_F(HeatSources, BurnerDrawsTheCurrentFrameMaskedAtItsOffset)
{
    // Set before the burner is built, so that whatever it reads of this picture comes from the
    // strip. Its flame size is then 56 / 4 by 30 / 2.
    SetPictureOverride(134, FlameStrip());
    CMechero burner;
    burner.MoveTo(100, 100);
    ASSERT_EQ(burner.flameSize, CSize(14, 15));
    for (int frame = 0; frame < 4; ++frame) {
        // Wipes the previous round, so that a pixel left from the last frame cannot pass for this
        // one.
        surface.Image().fill(0xFF00FF00u);  // the bench colour
        burner.flameFrame = frame;
        burner.Draw(&dc, tables);
        // Flame part of the frame, at (15, 0) from the corner.
        EXPECT_EQ(surface.GetPixel(115, 100), FrameColour(frame)) << frame;
        // Last column and last covering row of the flame: 115 + 13 and 100 + 6.
        EXPECT_EQ(surface.GetPixel(128, 106), FrameColour(frame)) << frame;
        // Its see-through part shows the burner beneath; outside the frame, the burner.
        EXPECT_EQ(surface.GetPixel(115, 107), test::kInstrument) << frame;
        // 129 = 115 + 14 is the first column right of the frame, and 114 the last one left of it.
        EXPECT_EQ(surface.GetPixel(129, 100), test::kInstrument) << frame;
        EXPECT_EQ(surface.GetPixel(114, 100), test::kInstrument) << frame;
    }
}

TEST_F(HeatSources, HotPlateCommandsSetLevelAndPower)
{
    struct Case {
        int command;
        int level;
        double power;
    };
    // Power does not grow in proportion to the level, so each pair is listed. Off comes last, when
    // level 2 has left something to reset.
    const Case cases[] = {
        {kCmdLevel5, 5, 20.0}, {kCmdLevel4, 4, 15.0}, {kCmdLevel3, 3, 10.0},
        {kCmdLevel1, 1, 2.0},  {kCmdLevel2, 2, 5.0},  {kCmdHotPlateOff, 0, 0.0},
    };
    CParrilla plate;
    for (const Case& c : cases) {
        EXPECT_TRUE(plate.HandleCommand(c.command)) << c.command;
        EXPECT_EQ(plate.level, c.level) << c.command;
        EXPECT_EQ(plate.power, c.power) << c.command;
    }
    EXPECT_FALSE(plate.HandleCommand(kCmdTare));
    // Levels outside 0 to 5: after both calls the plate is still off, as the last command left it.
    plate.SetLevel(6);
    plate.SetLevel(-1);
    EXPECT_EQ(plate.level, 0);
    EXPECT_EQ(plate.power, 0.0);
}

TEST_F(HeatSources, MenusAddTheirEntriesAfterTheBaseOnes)
{
    MenuModel plateMenu;
    CParrilla().BuildMenu(plateMenu);
    // The base menu gives the first two ids, so the plate's own begin at index 2. The level ids
    // run downwards: 1110 is "Nivel 1" and 1106 is "Nivel 5".
    EXPECT_EQ(plateMenu.Ids(), (std::vector<int>{kCmdDelete, 0, 1105, 1110, 1109, 1108, 1107, 1106}));
    EXPECT_EQ(plateMenu.Entries()[2].text, "Apagar");
    EXPECT_EQ(plateMenu.Entries()[3].text, "Nivel 1");
    EXPECT_EQ(plateMenu.Entries()[7].text, "Nivel 5");
    MenuModel burnerMenu;
    CMechero().BuildMenu(burnerMenu);
    EXPECT_EQ(burnerMenu.Ids(), (std::vector<int>{kCmdDelete, 0}));
}

TEST_F(HeatSources, HotPlateDrawsOneRedBarPerLevel)
{
    CParrilla plate;
    plate.MoveTo(50, 60);
    // Takes coordinates from the plate's corner, which stands at (50, 60).
    auto red = [&](int x, int y) { return surface.GetPixel(50 + x, 60 + y) == kRed; };
    plate.SetLevel(5);
    plate.Draw(&dc, tables);
    // Left edges are 21 apart, a 17 pixel bar and a gap of 4: 7 + 4 × 21 = 91.
    const int barLeft[] = {7, 28, 49, 70, 91};
    for (int left : barLeft) {
        for (int y : {29, 30}) {
            EXPECT_TRUE(red(left, y)) << left << "," << y;
            EXPECT_TRUE(red(left + 16, y)) << left << "," << y;
            EXPECT_FALSE(red(left + 17, y)) << left << "," << y;  // 17 pixels wide
            EXPECT_FALSE(red(left - 1, y)) << left << "," << y;
        }
        EXPECT_FALSE(red(left, 28));
        EXPECT_FALSE(red(left, 31));
    }
    // Counts over the whole plate, which also catches red outside the places probed above: 5 × 17
    // × 2 = 170.
    int redCount = 0;
    for (int y = 0; y < plate.height; ++y)
        for (int x = 0; x < plate.width; ++x)
            redCount += red(x, y);
    EXPECT_EQ(redCount, 5 * 17 * 2);

    plate.SetLevel(0);
    // Without this the bars of level 5 might still be on the surface and hide what level 0 draws.
    surface.Image().fill(0xFF00FF00u);
    plate.Draw(&dc, tables);
    EXPECT_FALSE(red(7, 29));
    EXPECT_EQ(surface.GetPixel(50 + 7, 60 + 29), test::kInstrument);

    plate.SetLevel(3);
    plate.Draw(&dc, tables);
    // 49 is the left edge of the third bar and 70 that of the fourth. No wipe is needed, as level
    // 0 left no bars.
    EXPECT_TRUE(red(49, 29));
    EXPECT_FALSE(red(70, 29));
}

} // namespace
} // namespace korvo
