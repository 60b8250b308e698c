#pragma once
// The acid–base equilibrium of a liquid phase, from the balance of its charges.
//
// Every ion in the water counts: water's own H+ and OH- (Kw), strong acids, bases and salts
// fully dissociated, every weak acid (a substance with the cation "H+" and a dissociation
// constant) as Ka shared by every content that carries the same anion (its salts bring its
// conjugate base), every weak base (anion "OH-" and a constant) as Kb shared by every
// content with the same cation, and the other ions as spectators. The one [H+] at which the
// positive and negative charges balance is found by bisection on the pH; the charge
// balance grows with [H+], so there is exactly one and the search always ends.

#include <vector>

namespace korvo {

class CFase;
class PracticeTables;

// Water's ion product at 25 °C. The practice tables give no heat of ionisation, so the
// same constant serves at every temperature.
inline constexpr double kWaterKw = 1e-14;

// The ions of one content at equilibrium, in mol.
struct IonAmounts {
    double cation = 0;
    double anion = 0;
};

struct AcidBaseState {
    // -1 when the phase has no pH (not a liquid, or no water in it).
    double pH = -1;
    // Per content of the phase, in its order (filled when asked for).
    std::vector<IonAmounts> ions;
};

// The equilibrium of `phase`; with `withIons` the ion amounts of every content too.
AcidBaseState SolveAcidBase(const CFase& phase, const PracticeTables& tables, bool withIons);

} // namespace korvo
