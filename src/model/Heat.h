#pragma once
// The figures the heat bookkeeping of a vessel interior needs beyond a substance's own
// constants: the heat that vaporises a mole of a liquid, and how many particles a formula
// unit of a solute gives in water.

#include <cstdint>

namespace korvo {

class CComponentes;
class PracticeTables;

// Water's latent heat of vaporisation at 100 °C, cal/g.
inline constexpr double kWaterLatentHeat = 540;
// Trouton's rule: the entropy of vaporisation of a liquid at its normal boiling point is
// about 21 cal/(mol·K) (88 J/(mol·K)); it estimates the latent heat of every liquid other
// than water, for which the practice tables carry no figure.
inline constexpr double kTroutonEntropy = 21;
// The gas constant in L·atm/(mol·K).
inline constexpr double kGasConstant = 0.082057;
inline constexpr double kAbsoluteZero = -273.15;  // °C

// Heat that turns one mole of substance `component` from liquid to vapour, cal/mol: water
// (position 0) from its latent heat, any other liquid by Trouton's rule from its boiling
// point. 0 for no substance.
double VaporisationHeat(const PracticeTables& tables, int32_t component);

// Particles one formula unit gives in solution (van 't Hoff factor): its ions, cations and
// anions, for a strong electrolyte; 1 for anything else (a weak electrolyte dissociates too
// little to count).
double SoluteParticles(const CComponentes& substance);

} // namespace korvo
