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

// A solid lying in a liquid settles to its bottom as a flat layer. A precipitate (a salt
// that barely dissolves, or one that does not dissolve at all) settles loose, its grains
// far apart with liquid between them: its layer takes kSettledBulk times the volume of its
// crystals, yet never more than half the liquid's height unless the crystals themselves
// need it. Crystals of a soluble solid lie packed and take their own volume.
inline constexpr double kSettledBulk = 20;
// However little of it there is, a settled layer takes at least this many rows (logical
// pixels) above the vessel's bottom row, from a milligram on (less is a trace that does not
// show): its top line and three rows or more above the glass of the vessel's bottom.
inline constexpr int kSettledMinRows = 6;
inline constexpr double kLeastSeenSolid = 0.001;  // g
// The volume (mL) that the solid phase `solid` seems to take as a layer settled under
// `liquidVolume` mL of liquid. Drawing only: the phase's volume stays as it is.
double SettledVolume(const PracticeTables& tables, const CFase& solid, double liquidVolume);
// The line drawn along the top of a settled layer: a darker tone of its colour, grey for a
// white one, so that a white precipitate stands out against a colourless liquid.
Colour SettledLineColour(Colour colour);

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
