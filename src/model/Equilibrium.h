#pragma once
// The equilibrium of a liquid phase: acids and bases, water's own ions and the salts that
// barely dissolve, found together from the balance of the charges.
//
// The species come from the practice's substances, not from special cases:
// - water ionises with Kw at the phase's temperature;
// - a weak acid (cation "H+" and one to three stepwise constants) and every salt whose
//   anion is that acid's anion, with or without hydrogen ("PO4-3", "HPO4-2", "H2PO4-"),
//   make one system whose total is shared out over its protonation states;
// - a weak base (anion "OH-" and its constants) and the salts of its cation likewise;
// - strong electrolytes are fully dissociated; what belongs to no system is a spectator;
// - a salt with a solubility product keeps its free ions at or below Ksp, and what is
//   beyond stays (or becomes) solid; the solid held by the vessel counts as available.
// The [H+] that balances the charges is found by Newton's method on ln[H+] inside a
// bracket that it never leaves (the balance grows with [H+], so the root is unique and
// the search always ends); each salt's solid amount by false position on the logarithm
// of what stays dissolved, the salts in turn until none moves.

#include <cstdint>
#include <limits>
#include <vector>

namespace korvo {

class CComponentes;
inline constexpr double kOwnTemperature = std::numeric_limits<double>::quiet_NaN();
class CFase;
class PracticeTables;

// Water's ion product at `celsius`, from the fit pKw = 4470.99/T − 6.0875 + 0.01706·T
// (T in kelvin) of the tabulated values, anchored at 14.00 at 25 °C: pKw 14.95 at 0 °C,
// 13.27 at 50, 12.80 at 70, 12.27 at 100.
double WaterKw(double celsius);

// The stepwise constants of a substance as an acid or base, in order (K1 ≥ K2 ≥ K3);
// a strong step is -1. Those of `dissociationConstants`, else the one `dissociationK`.
// Returns how many (0-3).
int StepConstants(const CComponentes& substance, double (&out)[3]);

// The ions of one content at equilibrium, in mol.
struct IonAmounts {
    double cation = 0;
    double anion = 0;
};

// Of a salt with a solubility product: the moles that are solid at equilibrium.
struct SolidAmount {
    int32_t component = 0;
    double moles = 0;
};

struct EquilibriumState {
    // -1 when the phase has no pH (not a liquid, or no water in it).
    double pH = -1;
    // Per content of the phase, in its order (filled when asked for).
    std::vector<IonAmounts> ions;
    // Every salt with a solubility product that the phase (or the solid) holds ions of.
    std::vector<SolidAmount> solids;
};

// The equilibrium of `liquid` at its temperature; `solid`, when given, is the vessel's
// solid phase, whose salts with a solubility product may dissolve. With `withIons` the
// ion amounts of every content too.
// `celsius` stands in for the phase's own temperature when it is a number (the interior's,
// which the phase follows only from step to step).
EquilibriumState SolveEquilibrium(const CFase& liquid, const PracticeTables& tables, const CFase* solid,
                                  bool withIons, double celsius = kOwnTemperature);

// Of that equilibrium only the solids: the charge balance is solved only when the phase
// holds (or the solid offers) a salt with a solubility product.
std::vector<SolidAmount> EquilibriumSolids(const CFase& liquid, const PracticeTables& tables, const CFase* solid);

} // namespace korvo
