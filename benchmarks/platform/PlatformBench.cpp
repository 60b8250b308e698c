// Painting speed of the drawing layer: a full-HD bench with 50 filled vessels drawn the
// way the equipment draws them (masked picture, liquid and solid bands through the inverted
// interior, glass overlay, label, bubbles), which must stay well under 8 ms per frame.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <vector>

#include "platform/CBitmap.h"
#include "platform/CDC.h"

namespace {

using namespace korvo;

constexpr int kW = 78;  // a 250 ml beaker's frame
constexpr int kH = 92;

// A vessel picture: three frames (image over mask, interior shape, glass overlay).
CBitmap MakeVesselPicture()
{
    CBitmap p(3 * kW, 2 * kH, kWhite);
    CDC dc(p);
    // Frame 0: image (black outside, grey glass) over mask (white outside, black inside).
    dc.FillSolidRect(CRect(0, 0, kW, kH), kBlack);
    dc.FillSolidRect(CRect(4, 4, kW - 4, kH - 2), 0xC0C0C0);
    dc.FillSolidRect(CRect(4, kH + 4, kW - 4, 2 * kH - 2), kBlack);
    // Frame 1: interior (non-white inside).
    dc.FillSolidRect(CRect(kW + 6, 10, 2 * kW - 6, kH - 4), 0x808080);
    // Frame 2: glass overlay (white except graduations).
    for (int y = 20; y < kH - 4; y += 8)
        dc.FillSolidRect(CRect(2 * kW + 6, y, 2 * kW + 16, y + 1), kBlack);
    return p;
}

struct Vessel {
    int left;
    int top;
    CBitmap interiorMask;
    CBitmap liquid;
    CBitmap solid;
};

void DrawVessel(CDC& dc, const CBitmap& picture, const Vessel& v, bool label)
{
    dc.MaskedBlt(v.left, v.top, kW, kH, picture, 0, 0, 0, kH);
    const int y = 40, bottomRow = kH - 4;
    dc.BitBlt(v.left, v.top + y, kW, bottomRow - y, v.interiorMask, 0, y, RasterOp::SrcPaint);
    dc.BitBlt(v.left, v.top + y, kW, bottomRow - y, v.liquid, 0, y, RasterOp::SrcAnd);
    const int ys = 70;
    dc.BitBlt(v.left, v.top + ys, kW, bottomRow - ys, v.interiorMask, 0, ys, RasterOp::SrcPaint);
    dc.BitBlt(v.left, v.top + ys, kW, bottomRow - ys, v.solid, 0, ys, RasterOp::SrcAnd);
    for (int i = 0; i < 6; ++i)
        dc.Ellipse(CRect::FromXYWH(v.left + 10 + 9 * i, v.top + 50 + (i % 3) * 5, 4, 4));
    dc.BitBlt(v.left, v.top, kW, kH, picture, 2 * kW, 0, RasterOp::SrcAnd);
    if (label) {
        dc.FillSolidRect(CRect::FromXYWH(v.left + 30, v.top + 20, 17, 13), kWhite);
        dc.TextOut(v.left + 31, v.top + 18, QStringLiteral("A1"));
    }
}

void PaintBench(benchmark::State& state, bool labels)
{
    const CBitmap picture = MakeVesselPicture();
    std::vector<Vessel> vessels;
    for (int i = 0; i < 50; ++i) {
        Vessel v{(i % 10) * 190 + 5, (i / 10) * 210 + 5, CBitmap(kW, kH, kWhite), CBitmap(kW, kH, kWhite),
                 CBitmap(kW, kH, kWhite)};
        CDC m(v.interiorMask);
        m.BitBlt(0, 0, kW, kH, picture, kW, 0, RasterOp::NotSrcCopy);
        CDC l(v.liquid);
        l.BitBlt(0, 0, kW, kH, picture, kW, 0, RasterOp::SrcCopy);
        v.solid = v.liquid;
        vessels.push_back(std::move(v));
    }
    CBitmap buffer(1920, 1080);
    for (auto _ : state) {
        CDC dc(buffer);
        dc.SetViewportOrg(-7, 3); // a panned bench
        dc.PatBlt(7, -3, 1920, 1080, RasterOp::Whiteness);
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(0xFF0000);
        for (const Vessel& v : vessels)
            DrawVessel(dc, picture, v, labels);
        dc.DrawSelectionFrame(CRect(vessels[3].left - 2, vessels[3].top - 2, vessels[3].left + kW + 2,
                                    vessels[3].top + kH + 2));
        benchmark::DoNotOptimize(buffer.ScanLine(0));
    }
}

void BM_Bench50Vessels(benchmark::State& state)
{
    PaintBench(state, false);
}
BENCHMARK(BM_Bench50Vessels)->Unit(benchmark::kMillisecond);

void BM_Bench50VesselsWithLabels(benchmark::State& state)
{
    PaintBench(state, true);
}
BENCHMARK(BM_Bench50VesselsWithLabels)->Unit(benchmark::kMillisecond);

void BM_MaskedBltOneVessel(benchmark::State& state)
{
    const CBitmap picture = MakeVesselPicture();
    CBitmap buffer(400, 300);
    CDC dc(buffer);
    for (auto _ : state) {
        dc.MaskedBlt(100, 100, kW, kH, picture, 0, 0, 0, kH);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MaskedBltOneVessel);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the labels
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
