#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/AmountUnit.h"

namespace korvo {

class PracticeTables;
class CFase;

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

// The colour and the texture sum a phase is painted with.
struct PhaseLook {
    Colour colour = 0;
    int32_t textureSum = 0;
    bool operator==(const PhaseLook&) const = default;
};

// The colour `indicator` shows in `phase`.
Colour IndicatorColour(const PracticeTables& tables, const CIndicadores& indicator, const CFase& phase);
// The colour `indicator` shows where its variable (pH or concentration) is `value`.
Colour IndicatorColourAt(const CIndicadores& indicator, double value);
// Mean colour of the phase's substances (solids weigh 100 times more),
// turned by the indicators of a liquid phase, and the sum of their textures.
PhaseLook PhaseColour(const PracticeTables& tables, const CFase& phase);
// Whether the phase's colour or texture sum differ from what was last painted.
bool NeedsRepaint(const PracticeTables& tables, const CFase& phase);
// The textures (non-zero) of the contents with moles > 0, in list order:
// the patterns a painter tiles over a textured solid phase.
void PhaseTextures(const PracticeTables& tables, const CFase& phase, std::vector<int32_t>& textures);
// Records what was painted in the phase's caches.
void MarkPainted(CFase& phase, const PhaseLook& look);

} // namespace korvo
