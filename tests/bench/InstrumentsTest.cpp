// Instruments: readings taken from a vessel, displays on pixels, the balance's tare and
// the stirring rod's strokes.

#include <limits>
#include <string>

#include "BenchFixture.h"
#include "model/CComponentes.h"

namespace korvo {
namespace {

// Checks what the measuring instruments read, show and draw, and how the stirring rod moves.
// Drawing tests paint an instrument through dc and compare the result with known pixels, or with
// the same picture built on a second surface by plain drawing calls. The two surfaces must start
// alike, so tests that draw several cases wipe them to white before each one. Reading tests either
// call Sample and NoSample directly or place pieces on the bench and let Step find the vessel
// under the probe.
constexpr Colour kBench = 0x00FF00;
// Colours hold red in the low byte and blue in the high one, so 0xFF0000 is blue and 0x0000FF is
// red.
constexpr Colour kBenchText = 0xFF0000;  // blue, as the bench selects it
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;
const std::string kDegree = "\xC2\xBA";  // U+00BA, the ordinal indicator the display uses

class Instruments : public test::BenchTest {
protected:
    Instruments() : surface(400, 300, kWhite), dc(surface), reference(400, 300, kWhite), refDc(reference)
    {
        // Both contexts get the same font, background mode and text colour. A difference here
        // would show up as wrong pixels in the comparisons even when the instrument draws
        // correctly.
        for (CDC* d : {&dc, &refDc}) {
            d->SelectFont(CFont("Arial", 14));
            d->SetBkMode(BkMode::Transparent);
            d->SetTextColor(kBenchText);
        }
    }

    // The reference surface with the synthetic instrument picture of `piece` on it.
    void ReferencePicture(const CEquipo& piece)
    {
        // The fill covers the whole rectangle of the piece, so it has to come before any line or
        // text drawn on the reference.
        refDc.FillSolidRect(piece.bounds, test::kInstrument);
    }
    // Text drawn on the reference as a display should draw it.
    void ReferenceText(int x, int y, const std::string& text, const CFont& font, Colour colour, TextAlign align)
    {
        // Each setter returns the value it replaces. Putting the three back leaves refDc as the
        // constructor set it, ready for the next case.
        const CFont oldFont = refDc.SelectFont(font);
        const Colour oldColour = refDc.SetTextColor(colour);
        const TextAlign oldAlign = refDc.SetTextAlign(align);
        refDc.TextOut(x, y, text);
        refDc.SelectFont(oldFont);
        refDc.SetTextColor(oldColour);
        refDc.SetTextAlign(oldAlign);
    }
    // Every pixel of the two surfaces agrees.
    void ExpectSameAsReference()
    {
        // Counts all differing pixels but reports only the first five, so that a shifted picture
        // does not flood the log.
        int wrong = 0;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                if (surface.GetPixel(x, y) != reference.GetPixel(x, y) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << surface.GetPixel(x, y)
                                  << ", expected " << reference.GetPixel(x, y);
        EXPECT_EQ(wrong, 0);
    }
    // The surface's state the bench set before drawing is still in place.
    void ExpectBenchStateKept()
    {
        // Font and text colour are the constructor's; alignment and pen are the defaults, which no
        // test changes on dc. Draw must therefore restore whatever it selects.
        EXPECT_EQ(dc.GetTextColor(), kBenchText);
        EXPECT_EQ(dc.GetTextAlign(), TextAlign{});
        EXPECT_EQ(dc.GetFont(), CFont("Arial", 14));
        EXPECT_EQ(dc.GetPen(), CPen());
    }
    int CountColour(const CEquipo& piece, Colour c) const
    {
        // The right and bottom edges are exclusive, and each matching pixel adds 1 through the
        // bool.
        int n = 0;
        for (int y = piece.top; y < piece.bounds.bottom; ++y)
            for (int x = piece.left; x < piece.bounds.right; ++x)
                n += surface.GetPixel(x, y) == c;
        return n;
    }

    // Members are initialised in the order declared here, so each bitmap has to stay ahead of the
    // context built on it.
    CBitmap surface;
    CDC dc;
    CBitmap reference;
    CDC refDc;
};

// ---- thermometer

TEST_F(Instruments, ThermometerColumnRisesHalfARowPerDegreeUpToRow12)
{
    struct Case {
        double reading;
        int columnTop;
    };
    // The top is 67 less half the reading, with the fraction dropped: 20 gives 67 - 10 = 57, and
    // 21.9 gives 57 too. 110 reaches row 12, where 500 is also held. Below zero the column hangs
    // down from the base, so -10 gives 72.
    const Case cases[] = {{20, 57}, {0, 67}, {21.9, 57}, {110, 12}, {500, 12}, {-10, 72}};
    for (const Case& c : cases) {
        CTermometro t;
        t.MoveTo(100, 50);
        t.reading = c.reading;
        EXPECT_EQ(t.ColumnTop(), c.columnTop) << c.reading;
        surface.Image().fill(0xFFFFFFFFu);
        t.Draw(&dc, tables);
        auto red = [&](int x, int y) { return surface.GetPixel(100 + x, 50 + y) == kRed; };
        // Two pixel columns from the base at row 67 to the top, which is left out.
        const int from = std::min(67, c.columnTop + 1), to = std::max(67, c.columnTop - 1);
        for (int y = from; y <= to && c.columnTop != 67; ++y) {
            EXPECT_TRUE(red(4, y) && red(5, y)) << c.reading << " row " << y;
            EXPECT_FALSE(red(3, y) || red(6, y)) << c.reading << " row " << y;
        }
        // At 0 °C the line has no length and draws nothing.
        EXPECT_FALSE(red(4, c.columnTop)) << c.reading;
        // Two columns of |67 - top| rows, for example 20 pixels at 20 degrees. The exact total
        // also rules out red anywhere else on the piece.
        EXPECT_EQ(CountColour(t, kRed), 2 * std::abs(67 - c.columnTop)) << c.reading;
        ExpectBenchStateKept();
    }
}

TEST_F(Instruments, ThermometerShowsWholeDegreesInTheBenchTextColour)
{
    struct Case {
        double reading;
        std::string text;
    };
    // The text rounds, so 99.6 shows as 100, whereas the column above drops the fraction.
    const Case cases[] = {{20, "20 " + kDegree + "C"}, {99.6, "100 " + kDegree + "C"}, {0, "0 " + kDegree + "C"}};
    for (const Case& c : cases) {
        CTermometro t;
        t.MoveTo(100, 50);
        t.reading = c.reading;
        EXPECT_EQ(t.DisplayText(), c.text);

        surface.Image().fill(0xFFFFFFFFu);
        reference.Image().fill(0xFFFFFFFFu);
        t.Draw(&dc, tables);
        ReferencePicture(t);
        refDc.SelectPen(CPen(kRed));
        // The same two columns as offsets 4 and 5 from the piece's left edge. LineTo leaves out
        // its end point, so a reading of 0 draws nothing here either.
        for (int x : {104, 105}) {
            refDc.MoveTo(x, 50 + 67);
            refDc.LineTo(x, 50 + t.ColumnTop());
        }
        refDc.SelectPen(CPen());
        ReferenceText(102, 51, c.text, CFont("Arial", 12), kBenchText, {});
        ExpectSameAsReference();
        // The comparison would also pass if text came out blank on both surfaces; this count
        // excludes that.
        EXPECT_GT(CountColour(t, kBenchText), 20) << "the text is drawn";
    }
}

TEST_F(Instruments, ThermometerFollowsItsVesselAndFallsBackTo20OnTheBareBench)
{
    CVaso100& beaker = Put<CVaso100>(100, 100);
    Fill(beaker);
    beaker.solution.temperature = 80;
    beaker.solution.ambientTemperature = 80;  // stays at 80 while stepping
    CTermometro& t = Put<CTermometro>(120, 100);  // probe (125, 178) inside the beaker
    EXPECT_TRUE(Step());
    EXPECT_EQ(t.reading, 80.0);
    // The probe sits 5 right of and 78 below the piece's corner, so it is now at (305, 78), above
    // the beaker's top edge at 100.
    t.MoveTo(300, 0);
    Step();
    EXPECT_EQ(t.reading, 20.0);
    EXPECT_FALSE(t.NoSample());  // already idle: nothing to repaint
    // Sample is handed the beaker directly, so the thermometer's place on the bench does not
    // matter. The result tells whether the reading changed, here from 20 back to 80.
    EXPECT_TRUE(t.Sample(&beaker, tables));
    EXPECT_FALSE(t.Sample(&beaker, tables));  // the same value again: nothing to repaint
}

TEST_F(Instruments, ReadingsNeverTakeValuesThatAreNotFinite)
{
    CVaso100 beaker;
    Fill(beaker);
    beaker.solution.temperature = std::numeric_limits<double>::quiet_NaN();
    beaker.solution.liquid.mass = std::numeric_limits<double>::infinity();
    CTermometro t;
    // Starts away from the fallback of 20, so that the true result proves a change. The balance
    // below starts at 3 for the same reason.
    t.reading = 50;
    EXPECT_TRUE(t.Sample(&beaker, tables));
    EXPECT_EQ(t.reading, 20.0);
    CBalanza b;
    b.reading = 3;
    EXPECT_TRUE(b.Sample(&beaker, tables));
    EXPECT_EQ(b.reading, 0.0);
}

// ---- pH meter

TEST_F(Instruments, PhMeterShowsTwoDecimalsOrDashesForNegativeReadings)
{
    struct Case {
        double reading;
        const char* text;
    };
    // The sign is tested before rounding: -0.001 gives dashes, not a zero. 13.999 rounds up to
    // 14.00.
    const Case cases[] = {{0, "pH: 0.00"}, {7, "pH: 7.00"}, {13.999, "pH: 14.00"}, {-1, "pH: --.--"}, {-0.001, "pH: --.--"}};
    for (const Case& c : cases) {
        CPhmetro m;
        m.MoveTo(50, 20);
        m.reading = c.reading;
        EXPECT_EQ(m.DisplayText(), c.text);
        surface.Image().fill(0xFFFFFFFFu);
        reference.Image().fill(0xFFFFFFFFu);
        m.Draw(&dc, tables);
        ReferencePicture(m);
        ReferenceText(87, 36, c.text, CFont("Arial", 14), kBenchText, {});
        ExpectSameAsReference();
        ExpectBenchStateKept();
    }
}

TEST_F(Instruments, PhMeterReadsTheLiquidAndIdlesWithoutOne)
{
    CVaso100 beaker;
    CPhmetro m;
    EXPECT_FALSE(m.NoSample());  // idle already
    EXPECT_FALSE(m.Sample(&beaker, tables));  // no liquid: -1, the idle value
    EXPECT_EQ(m.DisplayText(), "pH: --.--");
    Fill(beaker);
    EXPECT_TRUE(m.Sample(&beaker, tables));
    EXPECT_NEAR(m.reading, 7.085, 0.01);  // neutral water at 20 °C
    EXPECT_TRUE(m.NoSample());
    EXPECT_EQ(m.reading, -1.0);
}

// ---- conductivity meter

TEST_F(Instruments, ConductivityNeedleTurnsADecadeAt25Point71Degrees)
{
    struct Case {
        double reading;
        CPoint end;
    };
    // The needle is 20 pixels long and turns about (24, 37). The angle is 25.71 degrees for each
    // power of ten below 1, and the offsets lose their fraction: at 0.1 they are 18.02 and 8.68,
    // which gives (24 + 18, 37 - 8) = (42, 29). The limited angle of 1e-9 ends at x = 5, one pixel
    // short of the 4 used for zero and negative readings.
    const Case cases[] = {
        {0.001, {28, 18}},  // 77.13 degrees
        {1.0, {44, 37}},    // right
        {50.0, {44, 37}},   // more than 1 mol/L: still right
        {0.1, {42, 29}},    // 25.71 degrees
        {0.0, {4, 37}},     // nothing: straight left
        {-3.0, {4, 37}},
        {1e-9, {5, 37}},    // limited to 180 degrees
    };
    for (const Case& c : cases) {
        CConductimetro m;
        m.reading = c.reading;
        EXPECT_EQ(m.NeedleEnd(), c.end) << c.reading;
    }
}

TEST_F(Instruments, ConductivityNeedleIsARedLineFromThePivotLeavingOutItsEnd)
{
    CConductimetro m;
    m.MoveTo(100, 100);
    m.reading = 0.001;
    m.Draw(&dc, tables);
    EXPECT_EQ(surface.GetPixel(124, 137), kRed);
    EXPECT_NE(surface.GetPixel(128, 118), kRed);
    // The line climbs from row 137 to row 118 with one pixel in each row; without the end row that
    // makes 19.
    EXPECT_EQ(CountColour(m, kRed), 19);
    for (int y = 100; y < 100 + m.height; ++y)
        for (int x = 100; x < 100 + m.width; ++x)
            if (surface.GetPixel(x, y) == kRed) {
                EXPECT_TRUE(x >= 124 && x <= 128 && y >= 119 && y <= 137) << x << "," << y;
            }
    ExpectBenchStateKept();
}

TEST_F(Instruments, ConductivityMeterReadsIonsAndAlwaysRepaintsWhenIdle)
{
    CVaso100 beaker;
    Fill(beaker);
    CConductimetro m;
    m.Sample(&beaker, tables);
    EXPECT_EQ(m.reading, beaker.solution.liquid.IonConcentration(tables));  // the equilibrium's ions
    // Unlike the thermometer and the pH meter, this returns true even when the reading is already
    // at its idle value.
    EXPECT_TRUE(m.NoSample());
    EXPECT_TRUE(m.NoSample());
    EXPECT_EQ(m.reading, 0.0);
}

// ---- balance

TEST_F(Instruments, BalanceWeighsGlassLiquidAndSolidAndTaresToZero)
{
    CVaso100& beaker = Put<CVaso100>(100, 100);  // glass 65 g; bottom at 192
    Fill(beaker, 50);                            // 50 g of water
    CBalanza& balance = Put<CBalanza>(90, 192);  // probe (148, 187): in the beaker
    Step();
    EXPECT_EQ(balance.reading, 115.0);
    EXPECT_EQ(balance.DisplayText(), "115.0000");
    EXPECT_TRUE(balance.HandleCommand(kCmdTare));
    // The tare is kept apart from the reading and subtracted only for display. Once the beaker is
    // gone the reading is 0 and the display shows 0 - 115.
    EXPECT_EQ(balance.DisplayText(), "0.0000");
    EXPECT_FALSE(balance.HandleCommand(kCmdLevel1));
    beaker.MoveTo(300, 0);  // lifted off
    Step();
    EXPECT_EQ(balance.DisplayText(), "-115.0000");

    beaker.solution.solid.AddSubstance(tables, test::kTestSalt, 2, AmountUnit::Grams);
    EXPECT_TRUE(balance.Sample(&beaker, tables));
    // 65 g of glass, 50 g of water and 2 g of salt; the tare set earlier does not enter the
    // reading.
    EXPECT_EQ(balance.reading, 117.0);
}

TEST_F(Instruments, BalanceDisplayIsGreenCourierRightAlignedAt90)
{
    for (const char* text : {"115.0000", "-115.0000", "0.0000"}) {
        CBalanza b;
        b.MoveTo(40, 60);
        // A new balance has no tare, so its display equals the reading and the expected text can
        // supply the number.
        b.reading = std::stod(text);
        EXPECT_EQ(b.DisplayText(), text);
        surface.Image().fill(0xFFFFFFFFu);
        reference.Image().fill(0xFFFFFFFFu);
        b.Draw(&dc, tables);
        ReferencePicture(b);
        CFont courier("Courier New", 14);
        courier.fixedPitch = true;
        ReferenceText(130, 75, text, courier, kGreen, {HAlign::Right, VAlign::Top});
        ExpectSameAsReference();
        ExpectBenchStateKept();
        // The text ends just left of x = 90 and starts at or below y = 15.
        int rightmost = -1, topmost = 1000;
        for (int y = 60; y < 60 + b.height; ++y)
            for (int x = 40; x < 40 + b.width; ++x)
                if (surface.GetPixel(x, y) == kGreen) {
                    rightmost = std::max(rightmost, x - 40);
                    topmost = std::min(topmost, y - 60);
                }
        // The reference uses the same text routine, so matching it does not show where right
        // alignment puts the digits. These limits measure that from the pixels, and a display
        // without any green fails here because rightmost stays at -1.
        EXPECT_GE(rightmost, 84) << text;
        EXPECT_LE(rightmost, 89) << text;
        EXPECT_GE(topmost, 15) << text;
    }
}

TEST_F(Instruments, MeasuringInstrumentsOfferTheirPlotAndTheBalanceItsTare)
{
    MenuModel balance;
    CBalanza().BuildMenu(balance);
    // The id 0 takes position 1, which puts the tare at index 2 and the plot at index 3 in the
    // checks below.
    EXPECT_EQ(balance.Ids(), (std::vector<int>{kCmdDelete, 0, kCmdTare, kCmdGraph}));
    EXPECT_EQ(balance.Entries()[2].text, "Tarar");
    EXPECT_EQ(balance.Entries()[3].text, "Gráfica");
    for (int32_t type : {code::kTermometro, code::kPhmetro, code::kConductimetro, code::kTapaCalorimetro}) {
        MenuModel menu;
        CreateEquipment(type)->BuildMenu(menu);
        EXPECT_EQ(menu.Ids(), (std::vector<int>{kCmdDelete, 0, kCmdGraph})) << type;
    }
    // The stirring rod measures nothing.
    MenuModel rod;
    CreateEquipment(code::kAgitador)->BuildMenu(rod);
    EXPECT_EQ(rod.Ids(), (std::vector<int>{kCmdDelete, 0}));
}

// ---- stirring rod

class StirringRod : public test::BenchTest {
protected:
    void SetUp() override
    {
        BenchTest::SetUp();
        CComponentes& salt = tables.components[test::kTestSalt];
        salt.solubility1 = salt.solubility2 = 36;  // g per 100 mL at any temperature
        salt.solubilityTemp1 = 0;
        salt.solubilityTemp2 = 100;
        // Has to follow the assignments above, since the line is worked out from them. Equal
        // solubilities at 0 and 100 degrees make it flat.
        salt.UpdateSolubilityLine();
    }
};

TEST_F(StirringRod, OneStirringIs33StepsEndingSixPixelsRightAndDissolvesFaster)
{
    CVaso250& beaker = Put<CVaso250>(100, 100);  // 86 × 102
    Fill(beaker);
    // One mole is more than the 0.742 mol expected to dissolve by the end, so the solid does not
    // run out and cut the total short.
    beaker.solution.solid.AddSubstance(tables, test::kTestSalt, 1, AmountUnit::Moles);
    CAgitador& rod = Put<CAgitador>(140, 0);  // probe (142, 128): in the beaker
    Step();                                   // put in: starts at the next step
    EXPECT_EQ(rod.left, 140);
    EXPECT_EQ(rod.stirPosition, 0);
    std::vector<int> offsets;
    for (int i = 0; i < 40; ++i) {
        Step();
        offsets.push_back(rod.left - 140);
    }
    // The rod moves 2 pixels a step and turns at 6 and at 0, a cycle of six moves. 33 moves are
    // five cycles and three more, which is why it stops at 6 and not where it began.
    const std::vector<int> firstMoves{2, 4, 6, 4, 2, 0, 2, 4, 6, 4, 2, 0};
    EXPECT_EQ(std::vector<int>(offsets.begin(), offsets.begin() + 12), firstMoves);
    EXPECT_EQ(offsets[32], 6);  // the 33rd move ends the stirring
    EXPECT_EQ(rod.stirPosition, -1);
    for (size_t i = 32; i < offsets.size(); ++i)
        EXPECT_EQ(offsets[i], 6) << "no second stirring in the same vessel";
    // The vessel is remembered after the stirring ends; that keeps the rod still while it stays in
    // the same one.
    EXPECT_EQ(rod.stirredVessel, &beaker);
    // 41 interior steps of 0.002 mol and 33 stirring steps of 0.02 mol.
    EXPECT_NEAR(beaker.solution.liquid.MolesOf(test::kTestSalt), 41 * 0.002 + 33 * 0.02, 1e-9);
}

TEST_F(StirringRod, StirsAgainAfterAStepOutsideOrInAnotherVessel)
{
    Put<CVaso250>(100, 100);
    CVaso250& second = Put<CVaso250>(300, 100);
    CAgitador& rod = Put<CAgitador>(140, 0);
    // One step to notice the vessel, 33 moves, and six steps to spare.
    for (int i = 0; i < 40; ++i)
        Step();
    ASSERT_EQ(rod.stirPosition, -1);

    // Into the other vessel: a whole new stirring, again starting to the right.
    rod.MoveTo(340, 0);
    // The rod goes straight from one vessel to the other with no step outside, so the change of
    // vessel alone has to start the new stirring.
    Step();
    EXPECT_EQ(rod.stirredVessel, &second);
    EXPECT_EQ(rod.stirPosition, 0);
    Step();
    EXPECT_EQ(rod.left, 342);
    // The move above and the first 32 of these complete the 33; the remaining eight must leave the
    // rod at 346.
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_EQ(rod.left, 346);
    EXPECT_EQ(rod.stirPosition, -1);

    // Out of every vessel for a step, then back into the same one: stirs again.
    rod.MoveTo(0, 400);
    Step();
    // Forgetting the vessel is what allows a second stirring in it. The direction is reset as
    // well, so the next one sets off to the right.
    EXPECT_EQ(rod.stirredVessel, nullptr);
    EXPECT_EQ(rod.stirPosition, -1);
    EXPECT_EQ(rod.stirDirection, 1);
    rod.MoveTo(340, 0);
    Step();
    EXPECT_EQ(rod.stirPosition, 0);
    Step();
    EXPECT_EQ(rod.left, 342);
}

TEST_F(StirringRod, TickDoesNothingWithoutAVessel)
{
    CAgitador rod;
    const int left = rod.left;
    EXPECT_FALSE(rod.Tick(tables));
    // Forces the state of a rod in mid-stirring, so that Tick has to notice the absent vessel
    // itself and neither move nor ask for a repaint.
    rod.stirPosition = 1;  // stirring state without a vessel
    EXPECT_FALSE(rod.Tick(tables));
    EXPECT_EQ(rod.left, left);
}

} // namespace
} // namespace korvo
