// One simulation step of a vessel holding ten substances in three phases,
// with two reactions that run at every step and phenolphthalein in the
// liquid. Also counts heap allocations: a step must make none once the
// contents exist.
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "model/BuiltinTablesFixture.h"
#include "model/CIndicadores.h"
#include "model/CSeno.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Counting replacements of the global allocation functions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace korvo;
using namespace korvo::testing;

struct Vessel {
    PracticeTables tables;
    CSeno interior;
};

Vessel MakeVessel()
{
    TablesBuilder b({1, 14, 2, 3, 4, 9, 23, 157, 158, 150, 47, 7});
    // Both reactions find their reactants at every step; the per-step cap
    // keeps the vessel practically unchanged over millions of steps.
    CReacciones& n = b.Reaction(1, "Neutralización", {{1, 2, 0}, {1, 3, 0}}, {{1, 4, 0}, {1, 1, 2}}, -97.324);
    n.unlimited = 0;
    n.maxExtent = 1e-13;
    CReacciones& z = b.Reaction(37, "Zn + H2SO4", {{1, 150, 1}, {1, 157, 0}}, {{1, 158, 0}, {1, 7, 3}}, 0);
    z.unlimited = 0;
    z.maxExtent = 1e-13;
    b.Indicator(1, "Fenolftaleina", 0xFEFEFE, 8, 0xFF00FF, 10);

    Vessel v{b.t, {}};
    const PracticeTables& t = v.tables;
    CSeno& s = v.interior;
    s.liquid.AddSubstance(t, b.P(1), 100, AmountUnit::Millilitres);
    s.liquid.AddSubstance(t, b.P(2), 0.004, AmountUnit::Moles);
    s.liquid.AddSubstance(t, b.P(3), 0.001, AmountUnit::Moles);
    s.liquid.AddSubstance(t, b.P(4), 0.01, AmountUnit::Moles);
    s.liquid.AddSubstance(t, b.P(9), 5, AmountUnit::Millilitres);
    s.liquid.AddSubstance(t, b.P(23), 5, AmountUnit::Millilitres);
    s.liquid.AddSubstance(t, b.P(157), 0.002, AmountUnit::Moles);
    s.liquid.AddSubstance(t, b.P(158), 0.001, AmountUnit::Moles);
    s.liquid.Redissociate(t);
    for (CContenido& c : s.liquid.contents)
        c.dissolved = 1;  // as if they had dissolved from the solid phase
    s.solid.AddSubstance(t, b.P(150), 0.5, AmountUnit::Grams);
    s.solid.AddSubstance(t, b.P(47), 0.5, AmountUnit::Grams);
    s.gas.AddSubstance(t, b.P(7), 1e-4, AmountUnit::Moles);
    s.gas.AddSubstance(t, b.P(14), 1e-4, AmountUnit::Moles);
    s.liquid.AddIndicator(0);
    // Contents for every product exist: run one step to create them.
    s.Step(t);
    return v;
}

bool BothReactionsRun(benchmark::State& state, const Vessel& v)
{
    if (Extent(v.tables, 0, v.interior) > 0 && Extent(v.tables, 1, v.interior) > 0)
        return true;
    state.SkipWithError("the reactions do not run");
    return false;
}

// Steps the vessel warm and unheated, running `afterStep` on it after each
// step; fails when the steps allocate.
template <class AfterStep>
void StepLoop(benchmark::State& state, AfterStep afterStep)
{
    Vessel v = MakeVessel();
    if (!BothReactionsRun(state, v))
        return;
    const long before = gAllocations.load();
    for (auto _ : state) {
        v.interior.temperature = 50;
        v.interior.heatedThisTick = 0;
        benchmark::DoNotOptimize(v.interior.Step(v.tables));
        afterStep(v);
    }
    const long allocations = gAllocations.load() - before;
    state.counters["allocations"] = double(allocations);
    if (allocations != 0)
        state.SkipWithError("a step allocated memory");
}

// Warm, unheated: relaxation, crystallisation and condensation checks,
// dissolution checks, both reactions, the common-ion correction.
void BM_Step(benchmark::State& state)
{
    StepLoop(state, [](const Vessel&) {});
}
BENCHMARK(BM_Step);

// The same step followed by the colour check a vessel makes before painting.
void BM_StepAndRepaintCheck(benchmark::State& state)
{
    StepLoop(state, [](const Vessel& v) {
        benchmark::DoNotOptimize(NeedsRepaint(v.tables, v.interior.liquid));
        benchmark::DoNotOptimize(NeedsRepaint(v.tables, v.interior.solid));
    });
}
BENCHMARK(BM_StepAndRepaintCheck);

// One pH of the vessel's liquid (ten contents, strong and weak electrolytes): the solve
// of its charge balance. Allocates nothing.
void BM_PHSolve10(benchmark::State& state)
{
    Vessel v = MakeVessel();
    state.counters["contents"] = double(v.interior.liquid.contents.size());
    const long before = gAllocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(v.interior.liquid.PH(v.tables));
    if (gAllocations.load() != before)
        state.SkipWithError("the pH allocated memory");
}
BENCHMARK(BM_PHSolve10);

} // namespace
