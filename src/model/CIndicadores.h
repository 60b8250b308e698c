#pragma once
#include <cstdint>
#include <string>

#include "model/AmountUnit.h"

namespace korvo {

// An acid-base (or concentration) indicator of the practice.
class CIndicadores {
public:
    int32_t id = 0;
    std::string name;
    int32_t component = -1;  // -1 follows pH; else the substance whose concentration it follows
    std::string variable;
    Colour lowColour = 0;
    double lowValue = 0;
    Colour highColour = 0;
    double highValue = 0;
};

} // namespace korvo
