#pragma once
#include <cstdint>
#include <string>

#include "model/AmountUnit.h"

namespace korvo {

class PracticeTables;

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
};

} // namespace korvo
