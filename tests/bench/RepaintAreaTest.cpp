// The area a piece says it paints (PaintArea) against what it really paints, with the real
// artwork: every kind of piece, with its reading, label or drop at its widest and then at
// its narrowest, and back. The bench repaints only that area after a piece changed, so
// a partial repaint there must give the same picture as a full repaint of the bench.

#include <functional>
#include <string>

#include "BenchFixture.h"

namespace korvo {
namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 760;

class RepaintArea : public test::BenchTest {
protected:
    void SetUp() override
    {
        BenchTest::SetUp();
        ClearPictureOverrides();  // the real artwork
    }

    // The whole bench drawn on white, as the bench view does.
    CBitmap FullRepaint() { return PaintBench(kWidth, kHeight); }

    // `shown` after only `area` was painted again: inside it the bench as drawn now,
    // outside it what was shown before.
    CBitmap PartialRepaint(const CBitmap& shown, const CRect& area)
    {
        const CBitmap fresh = FullRepaint();
        CBitmap result = shown;
        CDC dc(result);
        const CRect part = area.Intersect(result.GetRect());
        dc.BitBlt(part.left, part.top, part.Width(), part.Height(), fresh, part.left, part.top, RasterOp::SrcCopy);
        return result;
    }

    // Pixels where the two pictures differ.
    static int Differences(const CBitmap& a, const CBitmap& b, CPoint* first)
    {
        int count = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.GetPixel(x, y) != b.GetPixel(x, y) && count++ == 0)
                    *first = {x, y};
        return count;
    }
};

// How one kind of piece is set to its widest and its narrowest look.
struct Case {
    int32_t typeCode;
    std::function<void(CEquipo&, bool wide)> set;
};

void Label(CEquipo& piece, bool wide)
{
    piece.label = wide ? "Solución problema 1 (ácido)" : "";
}

TEST_F(RepaintArea, PartialRepaintOfAChangedPieceMatchesAFullRepaint)
{
    // The distillation head reads its carrier's temperature; the take-off shows its drop.
    CMatrazBalon& flask = Put<CMatrazBalon>(40, 520);
    auto withHead = [&](CEquipo& piece, bool wide) {
        auto& head = static_cast<CCabezaDestilacion&>(piece);
        if (flask.headSlot == nullptr)
            flask.LinkHead(head);
        flask.solution.temperature = wide ? -1234.0 : 5.0;
    };
    const std::vector<Case> cases = {
        {code::kTermometro, [](CEquipo& p, bool wide) { static_cast<CTermometro&>(p).reading = wide ? -1234 : 5; }},
        {code::kPhmetro, [](CEquipo& p, bool wide) { static_cast<CPhmetro&>(p).reading = wide ? 14.0 : -1.0; }},
        {code::kBalanza, [](CEquipo& p, bool wide) { static_cast<CBalanza&>(p).reading = wide ? 123456.789 : 0; }},
        {code::kTapaCalorimetro,
         [](CEquipo& p, bool wide) { static_cast<CTapaCalorimetro&>(p).reading = wide ? -1234 : 5; }},
        {code::kConductimetro,
         [](CEquipo& p, bool wide) { static_cast<CConductimetro&>(p).reading = wide ? 1e-9 : 1.0; }},
        {code::kCabezaDestilacion, withHead},
        {code::kCodoDestilacion,
         [](CEquipo& p, bool wide) {
             auto& elbow = static_cast<CCodoDestilacion&>(p);
             elbow.dropShown = wide ? 1 : 0;
             elbow.solution.liquid.volume = 0;
         }},
        {code::kVaso100, Label},
        {code::kErlenmeyer250, Label},
        {code::kTuboEnsaye, Label},
        {code::kBureta50, Label},
        {code::kMechero, [](CEquipo& p, bool wide) { static_cast<CMechero&>(p).flameFrame = wide ? 3 : 0; }},
        {code::kParrilla, [](CEquipo& p, bool wide) { static_cast<CParrilla&>(p).level = wide ? 5 : 0; }},
        {code::kBanoHielo, [](CEquipo&, bool) {}},
        {code::kAgitador, [](CEquipo&, bool) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeCode);
        SetPuntoInsercion(500, 400);
        std::unique_ptr<CEquipo> made = CreateEquipment(c.typeCode);
        ASSERT_NE(made, nullptr);
        CEquipo& piece = *bench.AddTail(std::move(made));
        for (bool startWide : {true, false}) {
            SCOPED_TRACE(startWide ? "wide, then narrow" : "narrow, then wide");
            c.set(piece, startWide);
            const CBitmap before = FullRepaint();
            c.set(piece, !startWide);
            // The bench view repaints the area the piece gives after it changed.
            const CBitmap partial = PartialRepaint(before, piece.PaintArea());
            const CBitmap full = FullRepaint();
            CPoint first;
            EXPECT_EQ(Differences(partial, full, &first), 0)
                << "first stale pixel at (" << first.x - piece.left << ", " << first.y - piece.top
                << ") of the piece";
        }
        // Drawn alone, nothing is painted outside the area, whatever the look.
        for (bool wide : {true, false}) {
            c.set(piece, wide);
            CBitmap alone(kWidth, kHeight, kWhite);
            CDC dc(alone);
            dc.SelectFont(BenchLabelFont());
            dc.SetBkMode(BkMode::Transparent);
            dc.SetTextColor(MakeColour(0, 0, 255));
            piece.Draw(&dc, tables);
            const CRect area = piece.PaintArea();
            int outside = 0;
            for (int y = 0; y < alone.Height(); ++y)
                for (int x = 0; x < alone.Width(); ++x)
                    if (!area.PtInRect({x, y}) && alone.GetPixel(x, y) != kWhite)
                        ++outside;
            EXPECT_EQ(outside, 0) << (wide ? "wide" : "narrow");
        }
        bench.Remove(&piece);
    }
}

TEST_F(RepaintArea, HeadReadingLeavesTheNumbersOfTheScaleInSight)
{
    CMatrazBalon& flask = Put<CMatrazBalon>(40, 520);
    CCabezaDestilacion& head = Put<CCabezaDestilacion>(40, 320);
    auto draw = [&] {
        CBitmap surface(kWidth, kHeight, kWhite);
        CDC dc(surface);
        head.Draw(&dc, tables);
        return surface;
    };
    // Without its carrier the head shows no reading: its scale as drawn.
    const CBitmap bare = draw();
    int ink = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 44; x < head.width; ++x)
            ink += bare.GetPixel(head.left + x, head.top + y) != kWhite;
    ASSERT_GT(ink, 5) << "the top number of the scale";
    flask.LinkHead(head);
    for (double t : {20.0, 100.0, 300.0, -20.0, 1000.0}) {
        SCOPED_TRACE(t);
        flask.solution.temperature = t;
        const CBitmap shown = draw();
        int yellow = 0;
        for (int y = 0; y < 20; ++y)
            yellow += shown.GetPixel(head.left + 20, head.top + y) == MakeColour(255, 255, 0);
        EXPECT_GT(yellow, 3) << "the reading's patch";
        // Right of the thermometer's stem, where the numbers are, nothing changed.
        int covered = 0;
        for (int y = 0; y < head.height; ++y)
            for (int x = 44; x < head.width; ++x)
                covered += shown.GetPixel(head.left + x, head.top + y) != bare.GetPixel(head.left + x, head.top + y);
        EXPECT_EQ(covered, 0);
    }
}

} // namespace
} // namespace korvo
