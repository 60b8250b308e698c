#pragma once
// Shared ground for the bench tests: the equipment tests' synthetic pictures and tables,
// a bench list, and helpers that put pieces at exact places.

#include <gtest/gtest.h>

#include <memory>

#include "bench/BenchList.h"
#include "bench/SimulationClock.h"
#include "equipment/CreateEquipment.h"
#include "equipment/EquipmentFixture.h"
#include "equipment/HeatSources.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "platform/CDC.h"

namespace korvo::test {

class BenchTest : public EquipmentTest {
protected:
    // A new piece of class T with its top-left corner at (x, y), added at the tail of the
    // bench (so pieces come in head-to-tail order). The bench owns it.
    template <typename T>
    T& Put(int x, int y)
    {
        auto piece = std::make_unique<T>();
        piece->MoveTo(x, y);
        return static_cast<T&>(*bench.AddTail(std::move(piece)));
    }
    // The same, added at the head.
    template <typename T>
    T& PutAtHead(int x, int y)
    {
        auto piece = std::make_unique<T>();
        piece->MoveTo(x, y);
        return static_cast<T&>(*bench.AddHead(std::move(piece)));
    }

    bool Step() { return SimulationStep(bench, tables); }

    // The bench drawn as the bench view draws it, on a white surface of w × h logical
    // pixels at `scale` pixels per logical pixel.
    CBitmap PaintBench(int w, int h, double scale = 1.0)
    {
        CBitmap surface(int(w * scale + 0.5), int(h * scale + 0.5), kWhite);
        surface.SetScale(scale);
        CDC dc(surface);
        dc.SelectFont(BenchLabelFont());
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(MakeColour(0, 0, 255));
        for (const auto& piece : bench)
            piece->Draw(&dc, tables);
        return surface;
    }

    // 100 mL of water.
    void Fill(CRecipiente& v, double mL = 100) { v.solution.liquid.AddSubstance(tables, kTestWater, mL, AmountUnit::Millilitres); }

    CBenchList bench;
};

// Where the bottom of a piece of height `h` stands on top of another whose top is `y`.
inline int StandOn(int y, int h) { return y - h; }

} // namespace korvo::test
