// One solve of a liquid's equilibrium: ten contents, three of them polyprotic acid
// systems and one salt that settles out (silver chloride), with the solid it may dissolve.
#include <benchmark/benchmark.h>

#include "model/CSeno.h"
#include "model/Equilibrium.h"
#include "model/PracticeTables.h"

namespace {

using namespace korvo;

// The counts and charges must balance, cc × cq + ac × aq = 0: H3PO4 has 3 × 1 + 1 × (-3) = 0.
// Melting at 800 makes each substance a solid at room temperature unless the caller overrides the
// fields, as Tables does for water.
CComponentes Substance(const char* formula, const char* cation, int cc, int cq, const char* anion, int ac, int aq,
                       double k)
{
    CComponentes s;
    s.formula = s.name = formula;
    s.molarMass = 100;
    s.density = 2;
    s.roomState = 0;
    s.meltingPoint = 800;
    s.boilingPoint = 1500;
    s.cation = cation;
    s.cationCount = cc;
    s.cationCharge = cq;
    s.anion = anion;
    s.anionCount = ac;
    s.anionCharge = aq;
    s.dissociationK = k;
    s.solubility1 = s.solubility2 = 100;
    s.solubilityTemp2 = 100;
    return s;
}

// The order of the pushes is the interface, because the benchmark picks substances by index: water
// is 0, O2 1, the three acids 2 to 4, the salts and NaOH 5 to 10, AgCl 11.
PracticeTables Tables()
{
    PracticeTables t;
    CComponentes water = Substance("H2O", "H+", 1, 1, "OH-", 1, -1, 1e-14);
    water.molarMass = 18.01528;
    water.density = 1;
    water.roomState = 1;
    water.meltingPoint = 0;
    water.boilingPoint = 100;
    t.components.push_back(water);
    t.components.push_back(Substance("O2", "", 0, 0, "", 0, 0, 0));
    CComponentes phosphoric = Substance("H3PO4", "H+", 3, 1, "PO4-3", 1, -3, 0);
    // One constant per H+ released, in order of release, so the length matches the cation count of
    // 3.
    phosphoric.dissociationConstants = {7.08e-3, 6.31e-8, 4.47e-13};
    CComponentes carbonic = Substance("H2CO3", "H+", 2, 1, "CO3-2", 1, -2, 0);
    carbonic.dissociationConstants = {4.47e-7, 4.68e-11};
    CComponentes sulfuric = Substance("H2SO4", "H+", 2, 1, "SO4-2", 1, -2, -1);
    sulfuric.dissociationConstants = {-1, 1.02e-2};
    CComponentes silverChloride = Substance("AgCl", "Ag+", 1, 1, "Cl-", 1, -1, -1);
    silverChloride.solubilityProduct = 1.8e-10;
    for (const CComponentes& s :
         {phosphoric, carbonic, sulfuric, Substance("Na2HPO4", "Na+", 2, 1, "HPO4-2", 1, -2, -1),
          Substance("NaHCO3", "Na+", 1, 1, "HCO3-", 1, -1, -1), Substance("NaCl", "Na+", 1, 1, "Cl-", 1, -1, -1),
          Substance("AgNO3", "Ag+", 1, 1, "NO3-", 1, -1, -1), Substance("KNO3", "K+", 1, 1, "NO3-", 1, -1, -1),
          Substance("NaOH", "Na+", 1, 1, "OH-", 1, -1, -1), silverChloride})
        t.components.push_back(s);
    return t;
}

void BM_SolveTenContents(benchmark::State& state)
{
    const PracticeTables t = Tables();
    CSeno s;
    s.liquid.AddSubstance(t, 0, 100, AmountUnit::Millilitres);
    // Indexed by table position; entries 0 and 1 are fillers, since water goes in by volume and O2
    // is left out. Water plus indices 2 to 10 gives the ten contents. In about 0.1 l, 0.001 mol of
    // AgNO3 and 0.002 mol of NaCl give an ion product near 0.01 × 0.02 = 2e-4, far above silver
    // chloride's 1.8e-10, so the precipitation branch has work to do.
    const double moles[] = {0, 0, 0.002, 0.001, 0.0005, 0.001, 0.001, 0.002, 0.001, 0.0005, 0.003};
    for (int32_t i = 2; i < 11; ++i)
        s.liquid.AddSubstance(t, i, moles[i], AmountUnit::Moles);
    s.solid.AddSubstance(t, 11, 0.0001, AmountUnit::Moles);
    for (auto _ : state) {
        EquilibriumState e = SolveEquilibrium(s.liquid, t, &s.solid, false);
        benchmark::DoNotOptimize(e);
    }
}
// Target: under 20 µs per solve.
BENCHMARK(BM_SolveTenContents)->Unit(benchmark::kMicrosecond);

} // namespace
