#pragma once
// Painting a phase: the vessel keeps, per phase, a picture the size of the piece that is
// white outside the phase and holds the phase's colour inside; this recolours it.

#include <array>
#include <compare>
#include <cstdint>

#include "platform/CBitmap.h"

namespace korvo {

class CFase;
class PracticeTables;

// How a liquid of colour `colour` shows on the screen: its own colour, or, for a colourless
// one (kColourless, or white), a faint water tint that stands out from the empty glass.
// Files and the phase's caches keep the phase's own colour.
Colour ShownLiquidColour(Colour colour);
// The line drawn along a liquid's surface: a darker tone of its colour, a grey-blue for a
// colourless liquid.
Colour SurfaceLineColour(Colour colour);

// Recolours every pixel of `picture` that is not pure white with the phase's colour
// (PhaseColour; a liquid in ShownLiquidColour). A textured solid phase gets its texture patterns (pictures 501-506, the
// top-left 8 × 8 block of each, tiled from the picture's corner and combined by AND) in
// black over the colour. Records what was painted in the phase's colour and texture
// caches. Does nothing, and returns false, when the caches already match (NeedsRepaint)
// unless `force` is set.
bool PaintPhase(const PracticeTables& tables, CFase& phase, CBitmap& picture, bool force = false);

// What a phase is painted with: its shown colour and, for a textured solid, the 8 × 8 tile
// of its patterns (white where none darkens). Equal inks paint equal pictures, so vessels of
// one picture whose phases look alike share what they paint with.
struct PhaseInk {
    static constexpr int kTile = 8;
    uint32_t colourPixel = 0;
    bool textured = false;
    std::array<std::array<Colour, kTile>, kTile> tile{};
    auto operator<=>(const PhaseInk&) const = default;
};
// The ink of `phase` now, recorded in its colour and texture caches as painted.
PhaseInk TakePhaseInk(const PracticeTables& tables, CFase& phase);
// Recolours every pixel of `picture` that is not pure white with `ink`.
void PaintWithInk(const PhaseInk& ink, CBitmap& picture);

} // namespace korvo
