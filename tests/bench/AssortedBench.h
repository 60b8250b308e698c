#pragma once
// A bench with a bit of everything, for the saved-bench tests, the fuzzer's seeds and
// the benchmark: several vessel kinds filled through the model (water, every reagent of
// the practice, indicators, all three phases, melt and ice flags set), the glass tube
// with its exit to the left mounted on its flask, heat sources and instruments, and
// non-stored state (labels, readings, interior settings) changed from what the
// constructors give so that a reader that kept them would be caught.

#include <memory>

#include "bench/BenchDocument.h"
#include "bench/BenchList.h"
#include "equipment/CEquipo.h"
#include "equipment/CRecipiente.h"
#include "equipment/CreateEquipment.h"
#include "equipment/HeatSources.h"
#include "equipment/InsertionPoint.h"
#include "equipment/Instruments.h"
#include "equipment/TestApp.h"
#include "equipment/Vessels.h"
#include "model/PracticeTables.h"

namespace korvo::test {

// Adds `piece` at the tail of the bench (drawn on top) and returns it, owned by the list.
template <class T>
T* AddTail(BenchList& bench, std::unique_ptr<T> piece)
{
    T* raw = piece.get();
    bench.push_back(std::move(piece));
    return raw;
}

template <class T>
T* AddTail(CBenchList& bench, std::unique_ptr<T> piece)
{
    return static_cast<T*>(bench.AddTail(std::move(piece)));
}

template <class T>
T* AddTail(CBenchDocument& document, std::unique_ptr<T> piece)
{
    return static_cast<T*>(document.AddTail(std::move(piece)));
}

// Hands every piece of `pieces` to the tail of `document`'s bench, in order.
inline void Adopt(CBenchDocument& document, BenchList pieces)
{
    for (auto& piece : pieces)
        document.AddTail(std::move(piece));
}

// Hands every piece of `pieces` to the tail of `bench`, in order.
inline void Adopt(CBenchList& bench, BenchList pieces)
{
    for (auto& piece : pieces)
        bench.AddTail(std::move(piece));
}

// Settings that no file stores, changed from the constructor's.
inline void Disturb(CEquipo& piece)
{
    piece.label = "Z9";
    piece.selected = 1;
    piece.animateParticles = 1;
    if (auto* v = dynamic_cast<CRecipiente*>(&piece)) {
        v->solution.ambientTemperature = 31.5;
        v->solution.condenseRate = 0.01;
        v->solution.boilIntensity = 17;
        v->solution.heatedThisTick = 1;
        v->solution.closedToAir = 1 - v->solution.closedToAir;
        v->deliveredVolume = 4.5;
        v->titrationPoints.push_back({1.0, 7.0});
    }
    if (auto* p = dynamic_cast<CParrilla*>(&piece))
        p->SetLevel(5);
    if (auto* h = dynamic_cast<CFuenteCalor*>(&piece))
        h->flameFrame = 1;
    if (auto* ph = dynamic_cast<CPhmetro*>(&piece))
        ph->reading = 3.5;
    if (auto* c = dynamic_cast<CConductimetro*>(&piece))
        c->reading = 0.25;
    if (auto* t = dynamic_cast<CTermometro*>(&piece))
        t->reading = 87.0;
    if (auto* b = dynamic_cast<CBalanza*>(&piece)) {
        b->reading = 12.0;
        b->tare = 3.0;
    }
    if (auto* l = dynamic_cast<CTapaCalorimetro*>(&piece))
        l->reading = 55.0;
}

// Puts one of each reagent of the practice, some water, indicators and a gas into the
// vessels of `bench`, and lays out the pieces with `step` pixels between them.
inline void FillBench(const PracticeTables& t, BenchList& bench, int step = 60)
{
    size_t reagent = 0;
    int x = 20;
    for (auto& piece : bench) {
        piece->MoveTo(x, 100 + (x % 7) * 10);
        x += step;
        auto* v = dynamic_cast<CRecipiente*>(piece.get());
        if (!v || v->typeCode == code::kTuboVidrio)
            continue;
        CSeno& s = v->solution;
        s.liquid.AddSubstance(t, kWater, std::min(20.0, v->capacity / 4), AmountUnit::Millilitres);
        if (!t.reagents.empty()) {
            const int32_t r = int32_t(reagent++ % t.reagents.size());
            v->AddReagent(t, r, std::min(5.0, v->capacity / 10));
        }
        // Ice in the solid, water vapour and oxygen in the gas.
        s.solid.AddSubstance(t, kWater, 0.05, AmountUnit::Moles);
        s.solid.Find(kWater)->frozen = 1;
        s.gas.AddSubstance(t, kOxygen, 0.002, AmountUnit::Moles);
        s.gas.AddSubstance(t, kWater, 0.001, AmountUnit::Moles);
        if (!s.liquid.contents.empty())
            s.liquid.contents.back().molten = 1;
        for (int32_t i = 0; i < int32_t(t.indicators.size()); ++i)
            s.liquid.AddIndicator(int32_t(t.indicators.size()) - 1 - i);
        if (!t.indicators.empty())
            s.solid.AddIndicator(0);
        s.temperature = 20.0 + x / 7.0;
        s.liquid.colourCache = 0x00ABCDEF;
    }
}

// Every kind of piece the catalogue has once, vessels filled, and a 250 ml Erlenmeyer
// flask carrying a glass tube that exits to the left.
inline BenchList AssortedBench(const PracticeTables& t)
{
    SetPuntoInsercion(400, 300);
    BenchList bench;
    const int32_t codes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 20, 21, 22,
                             23, 30, 31, 32, 33, 35, 36, 40, 41, 42, 43, 44, 45, 46, 47};
    for (int32_t c : codes)
        bench.push_back(CreateEquipment(c));
    FillBench(t, bench);

    // The tube mounted on a 250 ml Erlenmeyer flask, exit to the left: the flask's corner
    // is 71 pixels right of the tube's and 25 below it.
    auto* flask = AddTail(bench, std::make_unique<CErlenmeyer250>());
    flask->MoveTo(700, 420);
    flask->solution.liquid.AddSubstance(t, kWater, 30, AmountUnit::Millilitres);
    auto* tube = AddTail(bench, std::make_unique<CTuboVidrio>(CTuboVidrio::kExitLeft));
    tube->MoveTo(700 - 71, 420 - 25);
    tube->solution.gas.AddSubstance(t, kOxygen, 0.0005, AmountUnit::Moles);
    tube->solution.temperature = 44.0;

    for (auto& piece : bench)
        Disturb(*piece);
    return bench;
}

} // namespace korvo::test
