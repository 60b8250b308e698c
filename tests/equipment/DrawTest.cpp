// Drawing: pixels of a surface after a vessel was drawn on it. The synthetic beaker has
// walls around an interior of columns 3..74 and rows 1..89, a black graduation mark in its
// glass overlay, and stands at (261, 108) on a green bench.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "EquipmentFixture.h"
#include "equipment/CreateEquipment.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/PaintPhase.h"
#include "equipment/Vessels.h"
#include "model/CIndicadores.h"
#include "platform/CDC.h"

namespace korvo {
namespace {

using test::kInkColour;
using test::kZincColour;

// Colours hold red in the low byte and blue in the high one, so 0xFF0000 below is blue and the
// 0x0000FF that later tests look for is red.
constexpr Colour kBench = 0x00FF00;
constexpr Colour kLabelBlue = 0xFF0000;

// Each test draws pieces through dc and reads the pixels back from surface, the bitmap that dc
// paints on. The whole surface starts in the bench colour, so a pixel still in that colour shows
// that nothing was painted there.
class Drawing : public test::EquipmentTest {
protected:
    Drawing() : surface(640, 400, kBench), dc(surface)
    {
        // What the bench selects before drawing its pieces.
        dc.SelectFont(CFont("Arial", 14));
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(kLabelBlue);
    }

    // Turns piece coordinates into surface coordinates and reads the bitmap directly. A viewport
    // origin set on dc is not taken into account, so a test that moves the origin has to work out
    // its surface positions itself.
    Colour At(const CEquipo& piece, int x, int y) const { return surface.GetPixel(piece.left + x, piece.top + y); }

    // Checks every pixel of the beaker against the synthetic picture, with `contents`
    // giving the colour expected on an interior pixel (nothing: the empty inside).
    void ExpectBeaker(const CRecipiente& v, const std::function<std::optional<Colour>(int, int)>& contents)
    {
        const CRect body = test::BodyOf(v.width, v.height);
        const CRect inside = test::InteriorOf(v.width, v.height);
        // labelArea includes its right and bottom edges while PtInRect leaves them out, hence the
        // + 1. For the area (26, 64, 43, 75), column 43 and row 75 still count as label.
        const CRect label(v.labelArea.left, v.labelArea.top, v.labelArea.right + 1, v.labelArea.bottom + 1);
        int wrong = 0;
        // The scan goes three pixels beyond each side, so paint that leaks out of the bounds is
        // caught too, such as a selection frame, which lies two pixels out.
        for (int y = -3; y < v.height + 3; ++y) {
            for (int x = -3; x < v.width + 3; ++x) {
                Colour expected = kBench;
                // The cases run from the topmost layer down and the first match wins: the white
                // label hides the graduation, the graduation lies over the glass, and the contents
                // show just where none of these applies. Changing the order changes which colour
                // is expected where layers overlap.
                if (x < 0 || y < 0 || x >= v.width || y >= v.height || !body.PtInRect({x, y}))
                    expected = kBench;
                else if (!v.labelArea.IsRectEmpty() && label.PtInRect({x, y}))
                    expected = kWhite;
                else if (test::OnGraduation(x, y, v.height))
                    expected = kBlack;
                else if (!inside.PtInRect({x, y}))
                    expected = test::kGlass;
                else
                    expected = contents(x, y).value_or(test::kInside);
                // The count goes up only on a mismatch, because && skips the increment otherwise.
                // The first five wrong pixels are reported one by one; the rest are just counted,
                // so a shifted picture does not flood the log.
                if (At(v, x, y) != expected && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << At(v, x, y)
                                  << ", expected " << expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // Must stay declared before dc: members are built in declaration order and dc is constructed
    // from this bitmap.
    CBitmap surface;
    CDC dc;
};

TEST_F(Drawing, LiquidShowsItsColourOnTheLevelRowsInsideTheInteriorUnderTheOverlay)
{
    CVaso100 beaker;
    beaker.solution.liquid.AddSubstance(tables, test::kTestInk, 50, AmountUnit::Millilitres);
    // The rows in the lambda below are fixed numbers, so the test stops here if the scale of the
    // beaker changes.
    ASSERT_EQ(beaker.LevelY(50), 51);
    beaker.Draw(&dc, tables);
    // Rows 51 to 87: the surface row, a line of a darker red, down to the row above
    // bottomRow 88 in the ink's own colour.
    ExpectBeaker(beaker, [](int, int y) -> std::optional<Colour> {
        if (y == 51)
            return SurfaceLineColour(kInkColour);
        if (y > 51 && y < 88)
            return kInkColour;
        return std::nullopt;
    });
    // The cache holds the colour of the phase itself, not the darker tone painted on the surface
    // row.
    EXPECT_EQ(beaker.solution.liquid.colourCache, kInkColour);
}

TEST_F(Drawing, SurfaceLineIsADarkerToneOfAColouredLiquidAndGreyBlueForAColourlessOne)
{
    struct Case {
        Colour phase;
        bool colourless;
    } cases[] = {{kInkColour, false}, {0x204060, false}, {0xF0F0F0, false}, {kColourless, true}, {kWhite, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        const Colour line = SurfaceLineColour(c.phase);
        const Colour shown = ShownLiquidColour(c.phase);
        if (c.colourless) {
            // Colourless and pure white liquids are both shown in a substitute tint, and the
            // surface line has to differ from that tint as well.
            EXPECT_NE(shown, c.phase);
            EXPECT_NE(line, shown);
        } else {
            EXPECT_EQ(shown, c.phase);  // a coloured phase keeps its exact colour
        }
        // The shifts pick the three colour channels in turn, lowest byte first.
        for (int shift : {0, 8, 16}) {
            EXPECT_LE((line >> shift) & 0xFF, (shown >> shift) & 0xFF);
            // Darker enough to be seen against the liquid, on every channel that has light.
            if (((shown >> shift) & 0xFF) > 0x40) {
                // Integer arithmetic sets the limit. For 0x204060 the low channel is 0x60 = 96,
                // and 96 * 4 / 5 = 76, so the line may have at most 75 there; the channels 0x40
                // and 0x20 are not above 0x40 and skip this check.
                EXPECT_LT((line >> shift) & 0xFF, ((shown >> shift) & 0xFF) * 4 / 5);
            }
        }
    }
}

TEST_F(Drawing, ColourlessLiquidShowsATintAndItsSurfaceInEveryVesselButTheFileKeepsItsColour)
{
    // Every piece that holds a liquid and shows its level, the burettes and pipettes
    // included; half full of water.
    const int32_t codes[] = {code::kVaso100,        code::kVaso250,      code::kVaso600,   code::kErlenmeyer100,
                             code::kErlenmeyer250,  code::kMatrazBalon,  code::kProbeta10, code::kProbeta100,
                             code::kTuboEnsaye,     code::kVidrioReloj,  code::kCrisol,    code::kMatrazGases,
                             code::kBureta10,       code::kBureta50,     code::kPipetaGraduada,
                             code::kPipetaVolumetrica, code::kCondensador, code::kCondensadorReflujo};
    const Colour tint = ShownLiquidColour(kColourless);
    const Colour line = SurfaceLineColour(kColourless);
    for (int32_t typeCode : codes) {
        SCOPED_TRACE(typeCode);
        // All the pieces share one surface, so what the previous one left is wiped before the next
        // is drawn.
        surface.Fill(kBench);
        std::unique_ptr<CEquipo> piece = CreateEquipment(typeCode);
        auto* vessel = AsVessel(piece.get());
        ASSERT_NE(vessel, nullptr);
        vessel->solution.liquid.AddSubstance(tables, test::kTestWater, vessel->capacity / 2, AmountUnit::Millilitres);
        const int y = vessel->LevelY(vessel->solution.liquid.volume);
        // Together with the next check this keeps the sampled rows apart: y - 1 is at least row 1,
        // and y + 1 is at most bottomRow - 1, so there is empty glass above the surface line and
        // at least one row of tint below it.
        ASSERT_GT(y, 1);
        ASSERT_LT(y + 1, vessel->bottomRow);
        vessel->Draw(&dc, tables);
        // A column of the interior clear of the label.
        const int x = vessel->labelArea.IsRectEmpty() ? vessel->width / 2 : vessel->labelArea.right + 2;
        EXPECT_EQ(At(*vessel, x, y - 1), test::kInside);  // the empty glass above
        EXPECT_EQ(At(*vessel, x, y), line);
        EXPECT_EQ(At(*vessel, x, y + 1), tint);
        EXPECT_EQ(At(*vessel, x, vessel->bottomRow - 1), tint);
        // Only the screen changes: the phase keeps its colour for the files.
        EXPECT_EQ(vessel->solution.liquid.colourCache, kColourless);
    }
}

TEST_F(Drawing, EmptyVesselShowsOnlyItsPicture)
{
    CVaso100 beaker;
    beaker.Draw(&dc, tables);
    ExpectBeaker(beaker, [](int, int) { return std::nullopt; });
}

TEST_F(Drawing, LiquidIsRepaintedWhenItsColourChanges)
{
    CVaso100 beaker;
    // A pure white substance first: its pixels must still be found for the next colour.
    tables.components[test::kTestInk].colour = kWhite;
    beaker.solution.liquid.AddSubstance(tables, test::kTestInk, 50, AmountUnit::Millilitres);
    beaker.Draw(&dc, tables);
    EXPECT_EQ(At(beaker, 40, 60), ShownLiquidColour(kWhite));

    // Only the substance table changes; the contents of the beaker stay as they were. The second
    // Draw therefore has to work out the colour from the tables again instead of relying on
    // unchanged contents.
    tables.components[test::kTestInk].colour = kInkColour;
    beaker.Draw(&dc, tables);
    ExpectBeaker(beaker, [](int, int y) -> std::optional<Colour> {
        if (y == 51)
            return SurfaceLineColour(kInkColour);
        if (y > 51 && y < 88)
            return kInkColour;
        return std::nullopt;
    });
}

// Vessels of one picture share what they paint with; each still shows its own contents,
// and a change of one's colour leaves the other's alone.
TEST_F(Drawing, VesselsOfOnePictureEachShowTheirOwnContents)
{
    CVaso100 water;
    CVaso100 ink;
    // The beaker is 78 pixels wide, so a shift of 200 keeps the two pictures from overlapping.
    ink.MoveBy(200, 0);
    water.solution.liquid.AddSubstance(tables, test::kTestWater, 50, AmountUnit::Millilitres);
    ink.solution.liquid.AddSubstance(tables, test::kTestInk, 50, AmountUnit::Millilitres);
    water.Draw(&dc, tables);
    ink.Draw(&dc, tables);
    const Colour waterShown = ShownLiquidColour(PhaseColour(tables, water.solution.liquid).colour);
    // If water were shown in the ink's colour, the checks below could not tell the two vessels
    // apart.
    ASSERT_NE(waterShown, kInkColour);
    // Row 60 is below the surface row 51 and above the label, which starts at row 64, so this
    // pixel shows plain liquid.
    EXPECT_EQ(At(water, 40, 60), waterShown);
    EXPECT_EQ(At(ink, 40, 60), kInkColour);

    tables.components[test::kTestInk].colour = kZincColour;
    water.Draw(&dc, tables);
    ink.Draw(&dc, tables);
    EXPECT_EQ(At(water, 40, 60), waterShown);
    EXPECT_EQ(At(ink, 40, 60), ShownLiquidColour(kZincColour));
}

TEST_F(Drawing, TexturedSolidShowsItsPatternInBlackWithTheRoundedTop)
{
    CVaso100 beaker;  // 78 wide: strips over columns 20..56 and 25..51
    beaker.solution.solid.AddSubstance(tables, test::kTestZinc, 2, AmountUnit::Moles);  // 20 mL
    const int y = beaker.LevelY(20);
    ASSERT_EQ(y, 74);
    beaker.Draw(&dc, tables);
    // Pattern 502 has black where (x + 2) % 4 == 0 and y % 4 == 0, tiled from the corner.
    auto zinc = [](int x, int row) { return (x + 2) % 4 == 0 && row % 4 == 0 ? kBlack : kZincColour; };
    ExpectBeaker(beaker, [&](int x, int row) -> std::optional<Colour> {
        // With y = 74 the band covers rows 74 to 87, the lower strip rows 72 and 73, and the upper
        // strip rows 70 and 71. The pattern counts from the corner of the picture and not from the
        // top of the solid, so its dark rows here are 72, 76, 80 and 84.
        const bool band = row >= y && row < 88;
        const bool strip1 = row >= y - 2 && row < y && x >= 20 && x < 57;
        const bool strip2 = row >= y - 4 && row < y - 2 && x >= 25 && x < 52;
        if (band || strip1 || strip2)
            return zinc(x, row);
        return std::nullopt;
    });
}

TEST_F(Drawing, SolidStripsOfANarrowPipetteKeepTheirMinimumWidth)
{
    CPipetaVolumetrica pipette;  // 13 wide: C = 4, C2 = 10, L2 = 1
    pipette.solution.solid.AddSubstance(tables, test::kTestSalt, 1, AmountUnit::Moles);  // 1 mL
    const int y = pipette.LevelY(1);
    pipette.Draw(&dc, tables);
    const Colour salt = tables.components[test::kTestSalt].colour;
    const CRect inside = test::InteriorOf(pipette.width, pipette.height);
    for (int x = 0; x < pipette.width; ++x) {
        // The upper strip starts at L2 = 1 and is C2 = 10 columns wide, so it would cover columns
        // 1 to 10; the interior test cuts off what would fall on the walls. In this narrow piece
        // it is wider than the lower strip, which has the four columns 4 to 7.
        const bool inStrip2 = x >= 1 && x < 11 && inside.PtInRect({x, y - 3});
        EXPECT_EQ(At(pipette, x, y - 3) == salt, inStrip2) << "column " << x;
        const bool inStrip1 = x >= 4 && x < 8;
        EXPECT_EQ(At(pipette, x, y - 1) == salt, inStrip1) << "column " << x;
    }
}

TEST_F(Drawing, SolidInTheLiquidPhaseIsNotTextured)
{
    CVaso100 beaker;
    beaker.solution.liquid.AddSubstance(tables, test::kTestZinc, 5, AmountUnit::Moles);  // counts no volume
    beaker.solution.liquid.AddSubstance(tables, test::kTestInk, 50, AmountUnit::Millilitres);
    beaker.Draw(&dc, tables);
    // Read after Draw, which fills the cache. It differs from the pure ink colour because the zinc
    // takes part in the mix although it adds no volume.
    const Colour mixed = beaker.solution.liquid.colourCache;
    EXPECT_NE(mixed, kInkColour);
    // Row 80 would give a texture away: it divides by 4, so the zinc pattern would put black at
    // columns 6, 10, 14 and so on. It also lies below the label, which ends at row 75, so the
    // whole interior width can be compared.
    for (int x = 3; x < 75; ++x)
        EXPECT_EQ(At(beaker, x, 80), mixed) << x;
}

TEST_F(Drawing, LabelIsWrittenInTheSurfacesFontAndColourOnAWhiteArea)
{
    CVaso100 beaker;  // label area (26, 64, 43, 75)
    beaker.label = "A";
    beaker.Draw(&dc, tables);
    int blue = 0;
    for (int y = 64; y <= 75; ++y)
        for (int x = 26; x <= 43; ++x) {
            const Colour c = At(beaker, x, y);
            // Only the two pure colours are accepted, so text with smoothed edges would fail here.
            EXPECT_TRUE(c == kWhite || c == kLabelBlue) << x << "," << y;
            blue += c == kLabelBlue;
        }
    // A loose lower bound: it proves that a letter was written without fixing the exact shape of
    // the glyph.
    EXPECT_GT(blue, 10);
}

TEST_F(Drawing, SelectionFrameIsDottedTwoPixelsAroundTheBounds)
{
    CVaso100 beaker;  // bounds (261, 108, 339, 200): frame on (259, 106) .. (340, 201)
    // Drawn unselected first, to show that the corner pixel turns black because of the selection
    // and not because of the piece.
    beaker.Draw(&dc, tables);
    EXPECT_EQ(surface.GetPixel(259, 106), kBench);
    beaker.selected = 1;
    beaker.Draw(&dc, tables);
    EXPECT_EQ(surface.GetPixel(259, 106), kBlack);
    EXPECT_EQ(surface.GetPixel(260, 106), kBench);
    EXPECT_EQ(surface.GetPixel(261, 106), kBlack);
    EXPECT_EQ(surface.GetPixel(260, 107), kBench);  // between the frame and the piece
    EXPECT_EQ(surface.GetPixel(258, 106), kBench);  // nothing outside the frame
    EXPECT_EQ(surface.GetPixel(341, 106), kBench);
    int black = 0;
    // Counting the whole edge leaves open whether its dots fall on odd or even columns; 82 pixels
    // from 259 to 340 give 41 either way.
    for (int x = 259; x <= 340; ++x)
        black += surface.GetPixel(x, 201) == kBlack;
    EXPECT_EQ(black, 41);  // every other pixel of the 82-pixel bottom edge
}

TEST_F(Drawing, SelectionFrameFollowsTheSurfaceOrigin)
{
    CTermometro thermometer;  // bounds (286, 118, 314, 200)
    thermometer.selected = 1;
    dc.SetViewportOrg(-100, -50);
    thermometer.Draw(&dc, tables);
    // The frame corner is two pixels outside the bounds, at (284, 116), and the origin moves it by
    // (-100, -50) to (184, 66). The corner of the piece itself goes from (286, 118) to (186, 68).
    EXPECT_EQ(surface.GetPixel(184, 66), kBlack);
    EXPECT_EQ(surface.GetPixel(186, 68), test::kInstrument);
}

TEST_F(Drawing, BoilingDrawsAndStepsExactlyTheFirstBubbles)
{
    CVaso100 beaker;
    beaker.solution.liquid.AddSubstance(tables, test::kTestInk, 80, AmountUnit::Millilitres);
    beaker.solution.boilIntensity = 12;
    beaker.Draw(&dc, tables);  // first draw: bubbles made, none stepped
    // A copy, because the next Draw moves the bubbles in place and the old positions are needed
    // for comparison.
    const auto before = beaker.gasDrawing.bubbles;
    for (const Bubble& b : before) {
        EXPECT_EQ(b.rect.Width(), 4);
        // Bubble heights count from bottomRow, with negative values going up: -6 is row 82 in this
        // beaker, whose bottomRow is 88.
        EXPECT_EQ(b.rect.top, -6);
        EXPECT_GE(b.rect.left, 2);
        EXPECT_LE(b.rect.right, beaker.width - 2);
        EXPECT_TRUE(b.speed == 1 || b.speed == 2);
    }
    // Bubbles at the bottom of the liquid: black outlines inside the ink.
    int outline = 0;
    for (int y = 80; y < 88; ++y)
        for (int x = 3; x < 75; ++x)
            outline += At(beaker, x, y) == kBlack;
    EXPECT_GT(outline, 0);

    // A one-shot request: the next Draw moves the particles one step and sets the flag back to 0,
    // so an ordinary repaint does not speed up the animation.
    beaker.animateParticles = 1;
    beaker.Draw(&dc, tables);
    EXPECT_EQ(beaker.animateParticles, 0);
    for (int i = 0; i < kBubbleCount; ++i) {
        const Bubble& was = before[size_t(i)];
        const Bubble& now = beaker.gasDrawing.bubbles[size_t(i)];
        // boilIntensity is 12, so bubbles 0 to 11 move and the others keep their place.
        if (i < 12) {
            // The toggle makes a bubble zigzag as it rises. With toggle 1 and speed 2 it goes one
            // column right and two rows up, then the toggle becomes 0 and the next step goes one
            // column left.
            EXPECT_EQ(now.rect, was.rect.Offset(was.toggle != 0 ? 1 : -1, -was.speed)) << i;
            EXPECT_EQ(now.toggle, was.toggle != 0 ? 0 : 1) << i;
        } else {
            EXPECT_EQ(now.rect, was.rect) << i;
        }
    }
}

TEST_F(Drawing, BubblesAboveTheSurfaceStartAgainAtTheBottom)
{
    CVaso100 beaker;
    beaker.solution.liquid.AddSubstance(tables, test::kTestInk, 20, AmountUnit::Millilitres);
    beaker.solution.boilIntensity = 30;
    beaker.Draw(&dc, tables);
    // Surface at row 74, bottom row 88: a bubble whose bottom rises above -14 starts again.
    const int t = beaker.LevelY(20) - beaker.bottomRow;
    // At one or two rows a step, forty steps carry a moving bubble much farther than the 14 rows
    // of liquid, so it has to start again along the way.
    for (int step = 0; step < 40; ++step) {
        beaker.animateParticles = 1;
        beaker.Draw(&dc, tables);
        // The limit is t - 2 = -16 and not -14, because a bubble whose bottom is exactly at -14
        // may still take one more step of up to two rows.
        for (const Bubble& b : beaker.gasDrawing.bubbles)
            EXPECT_GE(b.rect.bottom, t - 2);
    }
}

TEST_F(Drawing, VapourRisesAsSpritesInsideTheVessel)
{
    CVaso100 beaker;
    beaker.solution.gas.AddSubstance(tables, test::kTestOxygen, 0.1, AmountUnit::Moles);
    // Set before the first Draw, so the particles are created and moved once in the same call.
    beaker.animateParticles = 1;
    beaker.Draw(&dc, tables);
    int sprite = 0;
    for (int y = 0; y < beaker.height; ++y)
        for (int x = 0; x < beaker.width; ++x)
            sprite += At(beaker, x, y) == 0x0000FFu;
    // The beaker holds gas and no liquid, so red pixels can be counted as vapour sprites.
    EXPECT_GT(sprite, 0);
    // Only inside the interior.
    for (int y = 0; y < beaker.height; ++y) {
        for (int x = 0; x < beaker.width; ++x) {
            if (!test::InteriorOf(beaker.width, beaker.height).PtInRect({x, y})) {
                EXPECT_NE(At(beaker, x, y), 0x0000FFu) << x << "," << y;
            }
        }
    }
    for (const VapourParticle& p : beaker.gasDrawing.vapour) {
        // One step lifts a particle by its own speed from the starting height -13: with speed 4 it
        // stands at -17.
        EXPECT_EQ(p.pos.y, -13 - p.speed);
        EXPECT_EQ(p.frame, 1);
        EXPECT_TRUE(p.speed >= 1 && p.speed <= 10);
    }
}

TEST_F(Drawing, GasFlaskLeverRisesWhileItHoldsGas)
{
    CMatrazGases flask;
    flask.Draw(&dc, tables);
    // The lever is red. Without gas it covers (57, 10); with gas it covers (61, 6), four columns
    // to the right and four rows higher, and each position is checked to be free of red in the
    // other state.
    EXPECT_EQ(At(flask, 57, 10), 0x0000FFu);
    EXPECT_NE(At(flask, 61, 6), 0x0000FFu);

    // Without this, red left by the first drawing could remain wherever the second one paints
    // nothing.
    surface.Fill(kBench);
    flask.solution.gas.AddSubstance(tables, test::kTestOxygen, 0.01, AmountUnit::Moles);
    flask.Draw(&dc, tables);
    EXPECT_EQ(At(flask, 61, 6), 0x0000FFu);
    EXPECT_NE(At(flask, 57, 10), 0x0000FFu);
}

TEST_F(Drawing, InstrumentsAndHeatSourcesDrawTheirMaskedPicture)
{
    CTermometro thermometer;
    CParrilla plate;
    plate.MoveBy(100, 0);
    thermometer.Draw(&dc, tables);
    plate.Draw(&dc, tables);
    EXPECT_EQ(At(thermometer, 0, 0), test::kInstrument);
    // The bounds are 28 by 82, so (27, 81) is the last pixel of the picture, opposite the corner
    // checked above.
    EXPECT_EQ(At(thermometer, 27, 81), test::kInstrument);
    EXPECT_EQ(surface.GetPixel(thermometer.left - 1, thermometer.top), kBench);
    EXPECT_EQ(At(plate, 116, 38), test::kInstrument);
}

// ---- PaintPhase on its own

CBitmap PhasePicture()
{
    // A white picture with a dark block in columns 2 to 13 and rows 4 to 11 that stands for the
    // phase. PaintPhase is expected to recolour the block and leave the white alone.
    CBitmap b(16, 16, kWhite);
    for (int y = 4; y < 12; ++y)
        for (int x = 2; x < 14; ++x)
            b.SetPixel(x, y, 0x202020);
    return b;
}

TEST_F(Drawing, PaintPhaseRecoloursOnlyThePhasePixelsAndRemembersWhatItPainted)
{
    CFase liquid(kLiquid);
    liquid.AddSubstance(tables, test::kTestInk, 10, AmountUnit::Millilitres);
    CBitmap picture = PhasePicture();
    EXPECT_TRUE(PaintPhase(tables, liquid, picture));
    // These two pixels are opposite corners of the block; the next two lie one column left of it
    // and one row below it, where white must remain.
    EXPECT_EQ(picture.GetPixel(2, 4), kInkColour);
    EXPECT_EQ(picture.GetPixel(13, 11), kInkColour);
    EXPECT_EQ(picture.GetPixel(1, 4), kWhite);
    EXPECT_EQ(picture.GetPixel(2, 12), kWhite);
    EXPECT_EQ(liquid.colourCache, kInkColour);
    EXPECT_EQ(liquid.textureCache, 0);

    // Nothing changed since: nothing is done.
    picture.SetPixel(5, 5, 0x123456);
    // The odd pixel set above survives, which shows that the call skipped the painting altogether.
    // It is the remembered look of the phase that decides, so altered pixels in the picture go
    // unnoticed.
    EXPECT_FALSE(PaintPhase(tables, liquid, picture));
    EXPECT_EQ(picture.GetPixel(5, 5), 0x123456u);
}

TEST_F(Drawing, PaintPhaseCombinesThePatternsOfEveryTexturedSolid)
{
    CFase solid(kSolid);
    solid.AddSubstance(tables, test::kTestZinc, 1, AmountUnit::Moles);  // pattern 502
    tables.components[test::kTestSalt].texture = 4;                      // pattern 504
    solid.AddSubstance(tables, test::kTestSalt, 1, AmountUnit::Moles);
    CBitmap picture = PhasePicture();
    ASSERT_TRUE(PaintPhase(tables, solid, picture));
    const PhaseLook look = PhaseColour(tables, solid);
    // Texture 4 is pattern 504 and pattern 502 goes with 2; the cache keeps both as one value, 6,
    // so adding or removing one textured solid changes it.
    EXPECT_EQ(solid.textureCache, 6);
    for (int y = 4; y < 12; ++y)
        for (int x = 2; x < 14; ++x) {
            // 502: (x + 2) % 4 == 0; 504: x % 4 == 0; both on rows y % 4 == 0.
            const bool dark = y % 4 == 0 && ((x + 2) % 4 == 0 || x % 4 == 0);
            EXPECT_EQ(picture.GetPixel(x, y), dark ? kBlack : look.colour) << x << "," << y;
        }
}

} // namespace
} // namespace korvo
