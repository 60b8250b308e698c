#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/AmountUnit.h"
#include "model/CComponentes.h"
#include "model/ClassWork.h"

namespace korvo {

class PracticeTables;

// A removal that leaves no more than this share of what was there took all of it: the
// rest is rounding (a boiled-off liquid left 1e-15 of its moles behind).
inline constexpr double kRoundingResidue = 1e-12;

// An amount of one substance: a recipe line of a reagent, or what a phase
// holds of that substance.
class CContenido {
public:
    int32_t component = 0;  // position in the substance table
    int32_t dissolved = 0;  // a solid that dissolved from the solid phase
    int32_t molten = 0;     // solid at room temperature, here as melt (memory only)
    int32_t frozen = 0;     // liquid at room temperature, here frozen (memory only)
    double moles = 0;
    double mass = 0;
    double volume = 0;
    double anionMoles = 0;
    double cationMoles = 0;
    std::string name;       // recipe lines only
    // Recipe lines only: the line is a student's unknown, its moles drawn in this range
    // for every variant of the practice.
    std::optional<UnknownRange> unknown;

    // Adds an amount of the substance; returns the mass and volume added.
    // A content whose substance is not in the table adds nothing.
    CComponentes::MassVolume Add(const PracticeTables& tables, double amount, AmountUnit unit);
    // Removes an amount; when nothing is left (moles at or below 0, or only a
    // rounding residue, which becomes 0) mass and volume become 0 and moles keeps
    // its value. Returns the mass and volume
    // of the amount removed.
    CComponentes::MassVolume Remove(const PracticeTables& tables, double amount, AmountUnit unit);
    // Sets anionMoles and cationMoles for this amount dissolved in
    // `solventVolume` mL of water.
    void Dissociate(const PracticeTables& tables, double solventVolume);
    // Dissociated moles of the ion named `ion` in this content.
    double IonMoles(const PracticeTables& tables, std::string_view ion) const;
};

} // namespace korvo
