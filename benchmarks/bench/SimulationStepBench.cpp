// One simulation step over a busy bench of 200 pieces: 40 stations, each a 250 mL beaker
// of water with dissolving salt and some ink on a heat source (hot plate, burner or ice
// bath) with an instrument in it (thermometer, pH meter, conductivity meter or stirring
// rod), and a 100 mL beaker of water on a balance. The target is a median under 1 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchList.h"
#include "bench/SimulationClock.h"
#include "equipment/HeatSources.h"
#include "equipment/InsertionPoint.h"
#include "equipment/Instruments.h"
#include "equipment/Vessels.h"
#include "model/PracticeTables.h"

namespace {

using namespace korvo;

constexpr int32_t kWater = 0;
constexpr int32_t kSalt = 2;
constexpr int32_t kInk = 3;

CComponentes Substance(const char* name, double molarMass, double density, int32_t roomState, double melting,
                       double boiling)
{
    CComponentes s;
    s.name = s.formula = name;
    s.molarMass = molarMass;
    s.density = density;
    s.specificHeat = 1;
    s.colour = 0x808080;
    s.roomState = roomState;
    s.meltingPoint = melting;
    s.boilingPoint = boiling;
    return s;
}

PracticeTables Tables()
{
    PracticeTables t;
    CComponentes water = Substance("Agua", 18, 1, 1, 0, 100);
    water.colour = 0xFEFEFE;
    water.dissociationK = 1e-14;
    water.cation = "H+";
    water.anion = "OH-";
    water.cationCount = water.anionCount = 1;
    t.components.push_back(water);
    t.components.push_back(Substance("Oxigeno", 32, 1, 2, -251, -183));
    CComponentes salt = Substance("Sal", 58.5, 2.16, 0, 801, 1413);
    salt.dissociationK = 0.5;
    salt.cation = "Na+";
    salt.anion = "Cl-";
    salt.cationCount = salt.anionCount = 1;
    salt.solubility1 = 35.7;
    salt.solubility2 = 39.2;
    salt.solubilityTemp1 = 0;
    salt.solubilityTemp2 = 100;
    salt.UpdateSolubilityLine();
    t.components.push_back(salt);
    t.components.push_back(Substance("Tinta", 100, 1, 1, -50, 200));
    for (size_t i = 0; i < t.components.size(); ++i)
        t.components[i].id = int32_t(i + 1);
    return t;
}

template <typename T>
T& Stand(CBenchList& bench, int x, int y)
{
    SetPuntoInsercion(x, y);
    return static_cast<T&>(*bench.AddHead(std::make_unique<T>()));
}

void BuildBench(CBenchList& bench, const PracticeTables& tables)
{
    for (int i = 0; i < 40; ++i) {
        const int x = 100 + (i % 10) * 300;
        const int floor = 300 + (i / 10) * 320;
        CFuenteCalor* source = nullptr;
        switch (i % 3) {
        case 0: source = &Stand<CParrilla>(bench, x, floor); static_cast<CParrilla*>(source)->SetLevel(1 + i % 5); break;
        case 1: source = &Stand<CMechero>(bench, x, floor); break;
        default: source = &Stand<CBanoHielo>(bench, x, floor); break;
        }
        // On the plate or burner; sunk 20 pixels into the ice bath.
        CVaso250& beaker = Stand<CVaso250>(bench, x, source->top + (i % 3 == 2 ? 20 : 0));
        beaker.solution.liquid.AddSubstance(tables, kWater, 100, AmountUnit::Millilitres);
        beaker.solution.liquid.AddSubstance(tables, kInk, 5, AmountUnit::Millilitres);
        beaker.solution.solid.AddSubstance(tables, kSalt, 0.5, AmountUnit::Moles);
        CInstrumento* instrument = nullptr;
        switch (i % 4) {
        case 0: instrument = &Stand<CTermometro>(bench, x, beaker.top + 90); break;
        case 1: instrument = &Stand<CPhmetro>(bench, x + 30, beaker.top + 80); break;
        case 2: instrument = &Stand<CConductimetro>(bench, x - 30, beaker.top + 80); break;
        default: instrument = &Stand<CAgitador>(bench, x, beaker.top + 90); break;
        }
        bench.MoveToTail(instrument);

        CBalanza& balance = Stand<CBalanza>(bench, x + 150, floor);
        CVaso100& weighed = Stand<CVaso100>(bench, x + 150, balance.top);
        weighed.solution.liquid.AddSubstance(tables, kWater, 50, AmountUnit::Millilitres);
        bench.MoveToTail(&balance);
    }
}

void BM_SimulationStep200(benchmark::State& state)
{
    const PracticeTables tables = Tables();
    CBenchList bench;
    BuildBench(bench, tables);
    if (bench.Size() != 200 || bench.Head()->width == 0) {
        state.SkipWithError("the bench was not built (pictures missing?)");
        return;
    }
    // Warm up past the first steps, when every reading changes at once.
    for (int i = 0; i < 20; ++i)
        SimulationStep(bench, tables);
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulationStep(bench, tables));
    state.counters["pieces"] = double(bench.Size());
    // How much of the bench takes part: beakers heated or cooled by their source.
    int heated = 0;
    for (const auto& piece : bench)
        if (auto* v = dynamic_cast<CRecipiente*>(piece.get()))
            heated += v->solution.heatedThisTick;
    state.counters["heated"] = heated;
}
BENCHMARK(BM_SimulationStep200)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
