// The pH of liquid phases by their charge balance, against textbook values worked out here
// independently: closed forms where there are some, and for whole titration curves a
// reference solve of the titration's own balance written for this test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/Equilibrium.h"
#include "model/CFase.h"
#include "model/CIndicadores.h"
#include "model/PracticeTables.h"

using namespace korvo;

namespace {

constexpr double kKw = 1e-14;
constexpr double kKa = 1.8e-5;  // acetic acid, pKa 4.745
constexpr double kKb = 1.8e-5;  // ammonia, pKb 4.745

// Water, oxygen, then the solutes of the tests.
enum : int32_t { kH2O = 0, kO2, kHCl, kNaOH, kHAc, kNaAc, kNH4OH, kNH4Cl, kNaCl, kSugar };

CComponentes Substance(int32_t id, const char* formula, double k, const char* cation, const char* anion)
{
    CComponentes s;
    s.id = id;
    s.name = formula;
    s.formula = formula;
    s.molarMass = 50;
    s.density = 1;
    s.roomState = 0;  // solutes are solids: they add no volume to the liquid
    s.meltingPoint = 500;
    s.boilingPoint = 1000;
    s.solubility1 = s.solubility2 = 100;
    s.solubilityTemp2 = 100;
    s.dissociationK = k;
    s.cation = cation;
    s.anion = anion;
    s.cationCount = *cation ? 1 : 0;
    s.anionCount = *anion ? 1 : 0;
    s.cationCharge = 1;
    s.anionCharge = -1;
    return s;
}

PracticeTables Tables()
{
    PracticeTables t;
    CComponentes water = Substance(1, "H2O", 1e-14, "H+", "OH-");
    water.molarMass = 18;
    water.roomState = 1;
    water.meltingPoint = 0;
    water.boilingPoint = 100;
    t.components.push_back(water);
    CComponentes oxygen = Substance(2, "O2", 0, "", "");
    oxygen.roomState = 2;
    t.components.push_back(oxygen);
    t.components.push_back(Substance(3, "HCl", -1, "H+", "Cl-"));
    t.components.push_back(Substance(4, "NaOH", -1, "Na+", "OH-"));
    t.components.push_back(Substance(5, "CH3COOH", kKa, "H+", "CH3COO-"));
    t.components.push_back(Substance(6, "CH3COONa", -1, "Na+", "CH3COO-"));
    t.components.push_back(Substance(7, "NH4OH", kKb, "NH4+", "OH-"));
    t.components.push_back(Substance(8, "NH4Cl", -1, "NH4+", "Cl-"));
    t.components.push_back(Substance(9, "NaCl", -1, "Na+", "Cl-"));
    t.components.push_back(Substance(10, "C12H22O11", 0, "", ""));
    for (auto& s : t.components)
        s.UpdateSolubilityLine();
    return t;
}

// A liquid of `ml` of water and the given moles of solutes.
CFase Liquid(const PracticeTables& t, double ml, std::initializer_list<std::pair<int32_t, double>> solutes)
{
    CFase l(kLiquid);
    l.AddSubstance(t, kH2O, ml, AmountUnit::Millilitres);
    for (const auto& [component, moles] : solutes)
        l.AddSubstance(t, component, moles, AmountUnit::Moles);
    return l;
}

// The pH at which a monotone charge balance is zero: a reference solve, by bisection on h.
double ReferencePH(const std::function<double(double)>& balance)
{
    double lo = 1e-16, hi = 10;
    for (int i = 0; i < 400; ++i) {
        const double mid = std::sqrt(lo * hi);
        (balance(mid) > 0 ? hi : lo) = mid;
    }
    return -std::log10(std::sqrt(lo * hi));
}

TEST(AcidBase, TextbookSolutions)
{
    const PracticeTables t = Tables();
    const double hDilute = (1e-8 + std::sqrt(1e-16 + 4 * kKw)) / 2;
    const double hAcetic = (-kKa + std::sqrt(kKa * kKa + 4 * kKa * 0.1)) / 2;
    const double pKa = -std::log10(kKa);
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int32_t, double>> solutes;
        double pH;
        double tolerance;
    };
    const Case cases[] = {
        {"pure water", {}, 7.00, 1e-6},
        {"sugar water", {{kSugar, 0.1}}, 7.00, 1e-6},
        {"1e-8 M HCl", {{kHCl, 1e-8}}, -std::log10(hDilute), 1e-6},  // 6.98, not 8
        {"0.1 M HCl", {{kHCl, 0.1}}, 1.00, 1e-6},
        {"0.1 M NaOH", {{kNaOH, 0.1}}, 13.00, 1e-6},
        {"0.1 M NaCl", {{kNaCl, 0.1}}, 7.00, 1e-6},
        {"0.1 M acetic acid", {{kHAc, 0.1}}, -std::log10(hAcetic), 1e-3},                    // 2.87
        {"0.1 M sodium acetate", {{kNaAc, 0.1}}, 14 + 0.5 * std::log10(kKw / kKa * 0.1), 1e-3},  // 8.87
        {"0.1 M ammonium chloride", {{kNH4Cl, 0.1}}, -0.5 * std::log10(kKw / kKb * 0.1), 1e-3},  // 5.13
        {"0.1 M ammonia", {{kNH4OH, 0.1}}, 14 + std::log10((-kKb + std::sqrt(kKb * kKb + 4 * kKb * 0.1)) / 2), 1e-3},
        {"1:1 buffer", {{kHAc, 0.1}, {kNaAc, 0.1}}, pKa, 1e-3},
        {"buffer + 10 % base", {{kHAc, 0.1}, {kNaAc, 0.1}, {kNaOH, 0.01}}, pKa + std::log10(0.11 / 0.09), 1e-3},
        {"salt before its acid", {{kNaAc, 0.1}, {kHAc, 0.1}}, pKa, 1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CFase l = Liquid(t, 1000, c.solutes);
        EXPECT_NEAR(l.PH(t), c.pH, c.tolerance);
    }
    // The textbook's two-decimal figures.
    EXPECT_NEAR(Liquid(t, 1000, {{kNaAc, 0.1}}).PH(t), 8.87, 0.006);
    EXPECT_NEAR(Liquid(t, 1000, {{kHAc, 0.1}}).PH(t), 2.87, 0.006);
    EXPECT_NEAR(Liquid(t, 1000, {{kNH4Cl, 0.1}}).PH(t), 5.13, 0.006);
    EXPECT_NEAR(Liquid(t, 1000, {{kHCl, 1e-8}}).PH(t), 6.98, 0.006);
}

TEST(AcidBase, NoWaterNoPH)
{
    const PracticeTables t = Tables();
    CFase gas(kGas);
    gas.AddSubstance(t, kO2, 0.1, AmountUnit::Moles);
    EXPECT_EQ(gas.PH(t), -1);
    CFase dry(kLiquid);
    dry.AddSubstance(t, kHAc, 0.1, AmountUnit::Moles);
    EXPECT_EQ(dry.PH(t), -1);
}

// The ions shown and conducted are the equilibrium's: acetic acid is ionised only in part,
// and the sodium acetate's anion takes part of water's protons.
TEST(AcidBase, IonAmountsAreTheEquilibriums)
{
    const PracticeTables t = Tables();
    const CFase acid = Liquid(t, 1000, {{kHAc, 0.1}});
    const EquilibriumState s = SolveEquilibrium(acid, t, nullptr, true);
    const double hAcetic = (-kKa + std::sqrt(kKa * kKa + 4 * kKa * 0.1)) / 2;
    ASSERT_EQ(s.ions.size(), acid.contents.size());
    double acetate = 0;
    for (std::size_t i = 0; const CContenido& c : acid.contents) {
        if (c.component == kHAc)
            acetate = s.ions[i].anion;
        ++i;
    }
    EXPECT_NEAR(acetate, hAcetic, 1e-6);
    EXPECT_NEAR(acid.IonConcentration(t), 2 * hAcetic, 1e-5);
    const CFase salt = Liquid(t, 1000, {{kNaCl, 0.1}});
    EXPECT_NEAR(salt.IonConcentration(t), 0.2, 1e-6);
}

// Whole titration curves, drop by drop (0.05 mL of 0.1 M titrant), against the reference
// solve of each titration's balance.
TEST(AcidBase, TitrationCurvesFollowTheChargeBalance)
{
    const PracticeTables t = Tables();
    struct Case {
        const char* what;
        int32_t analyte;
        int32_t titrant;
        double equivalencePH;
        // The reference balance for `a` mol/L of analyte and `b` mol/L of titrant.
        std::function<double(double h, double a, double b)> balance;
    };
    const Case cases[] = {
        {"acetic acid with NaOH", kHAc, kNaOH, 8.72,
         [](double h, double a, double b) { return h + b - kKw / h - a * kKa / (kKa + h); }},
        {"ammonia with HCl", kNH4OH, kHCl, 5.28,
         [](double h, double a, double b) { return h + a * h / (h + kKw / kKb) - kKw / h - b; }},
        {"HCl with NaOH", kHCl, kNaOH, 7.00, [](double h, double a, double b) { return h + b - kKw / h - a; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFase l = Liquid(t, 25, {{c.analyte, 0.0025}});
        double worst = 0;
        for (int drop = 1; drop <= 1000; ++drop) {  // 50 mL
            l.AddSubstance(t, kH2O, 0.05, AmountUnit::Millilitres);
            l.AddSubstance(t, c.titrant, 0.05 * 0.1 * 0.001, AmountUnit::Moles);
            const double litres = l.solvent->volume * 0.001;
            const double a = 0.0025 / litres;
            const double b = drop * 5e-6 / litres;
            const double expected = ReferencePH([&](double h) { return c.balance(h, a, b); });
            const double got = l.PH(t);
            const double tolerance = drop == 500 ? 0.05 : 0.02;
            ASSERT_NEAR(got, expected, tolerance) << "drop " << drop;
            worst = std::max(worst, std::abs(got - expected));
            if (drop == 500) {
                EXPECT_NEAR(got, c.equivalencePH, 0.01);
            }
        }
        EXPECT_LT(worst, 1e-6);
    }
}

// The indicator follows: phenolphthalein turns within two drops of the acetic acid
// equivalence (25 mL), methyl orange well before it.
TEST(AcidBase, IndicatorsTurnWhereTheCurveSays)
{
    PracticeTables t = Tables();
    CIndicadores phenolphthalein;
    phenolphthalein.component = -1;
    phenolphthalein.lowColour = 0xFEFEFE;
    phenolphthalein.lowValue = 8.2;
    phenolphthalein.highColour = 0xFF00FF;
    phenolphthalein.highValue = 10;
    CIndicadores methylOrange = phenolphthalein;
    methylOrange.lowColour = 0x0000FF;
    methylOrange.lowValue = 3.1;
    methylOrange.highColour = 0x00FFFF;
    methylOrange.highValue = 4.4;
    CFase l = Liquid(t, 25, {{kHAc, 0.0025}});
    int pinkAt = 0, yellowAt = 0;
    for (int drop = 1; drop <= 600 && pinkAt == 0; ++drop) {
        l.AddSubstance(t, kH2O, 0.05, AmountUnit::Millilitres);
        l.AddSubstance(t, kNaOH, 5e-6, AmountUnit::Moles);
        if (yellowAt == 0 && IndicatorColour(t, methylOrange, l) == methylOrange.highColour)
            yellowAt = drop;
        if (IndicatorColour(t, phenolphthalein, l) != phenolphthalein.lowColour)
            pinkAt = drop;
    }
    EXPECT_NEAR(pinkAt, 500, 2);
    EXPECT_GT(yellowAt, 0);
    EXPECT_LT(yellowAt, 300);  // well before 25 mL
}

} // namespace
