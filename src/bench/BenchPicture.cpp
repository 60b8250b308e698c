/*
 * Draws the bench's pieces into a device context, and makes a stand-alone picture that is just
 * large enough for the pieces. BenchPicture joins the paint extents, adds the margin and passes
 * that same rectangle to DrawBench, so the test that leaves out pieces beyond the area leaves out
 * none here.
 */
#include "bench/BenchPicture.h"

#include "equipment/CEquipo.h"
#include "platform/CDC.h"
#include "platform/ColourConv.h"

namespace korvo {

namespace {

// Blue labels on the bench.
constexpr Colour kLabelColour = 0x00FF0000;

} // namespace

CRect PaintExtent(const CEquipo& piece)
{
    // The selection frame is drawn 2 pixels out, the pour target's 4.
    return piece.PaintArea().Inflated(5, 5);
}

void DrawBench(CDC& dc, const BenchList& bench, const PracticeTables& tables, const CRect& benchArea)
{
    dc.FillSolidRect(benchArea, kWhite);
    dc.SelectFont(BenchLabelFont());
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(kLabelColour);
    for (const auto& piece : bench)
        if (PaintExtent(*piece).Intersects(benchArea))
            piece->Draw(&dc, tables);
}

QImage BenchPicture(const BenchList& bench, const PracticeTables& tables, int margin)
{
    CRect all;
    bool any = false;
    for (const auto& piece : bench) {
        const CRect extent = PaintExtent(*piece);
        // The first extent is taken as it stands, so the initial rectangle has no part in the
        // union.
        all = any ? all.Union(extent) : extent;
        any = true;
    }
    if (!any)
        all = CRect(0, 0, 64, 64);
    all = all.Inflated(margin, margin);
    QImage image(all.Width(), all.Height(), QImage::Format_RGB32);
    {
        CDC dc(image);
        // Moves the rectangle's corner to pixel (0, 0): a left edge at -20 gives an origin of 20.
        dc.SetViewportOrg(-all.left, -all.top);
        DrawBench(dc, bench, tables, all);
    }
    return image;
}

} // namespace korvo
