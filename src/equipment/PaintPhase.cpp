/*
 * Boils the look of a phase down to an ink, a colour with an optional 8 × 8 pattern, and lays it
 * over the non-white pixels of a picture. PaintPhase joins the steps: it asks NeedsRepaint, takes
 * the ink, then paints. Taking an ink already marks the phase as painted, so a caller that takes
 * one must also paint with it. Separate helpers derive the surface and layer line tones and the
 * volume a settled solid seems to fill.
 */
#include "equipment/PaintPhase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "equipment/Pictures.h"
#include "model/CFase.h"
#include "model/CIndicadores.h"
#include "model/PracticeTables.h"
#include "platform/ColourConv.h"

namespace korvo {

namespace {

constexpr int kTile = PhaseInk::kTile;
using Tile = decltype(PhaseInk::tile);

// The texture canvas of a solid phase, one 8 × 8 tile: white, then every pattern of the
// phase's textured contents ANDed over it. False when no pattern darkens anything.
bool BuildTextureTile(const PracticeTables& tables, const CFase& phase, Tile& tile)
{
    // White is neutral under the AND below, so untouched pixels stay white and count as
    // unpatterned.
    for (auto& row : tile)
        row.fill(kWhite);
    std::vector<int32_t> textures;
    PhaseTextures(tables, phase, textures);
    for (int32_t n : textures) {
        const CBitmap* pattern = SharedPicture(kTexturePatternBase + n);
        if (!pattern || pattern->IsNull())
            continue;
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
                tile[y][x] &= pattern->GetPixel(x, y) & kWhite;  // outside a small pattern: white
    }
    for (const auto& row : tile)
        for (Colour c : row)
            if (c != kWhite)
                return true;
    return false;
}

constexpr Colour kWaterTint = MakeColour(214, 233, 250);
constexpr Colour kWaterSurface = MakeColour(104, 136, 170);

bool IsColourless(Colour c)
{
    // Bits above the low 24 are ignored and 254 passes like 255: (254, 255, 254) is colourless,
    // (253, 255, 255) is not.
    auto channel = [c](int shift) { return int((c >> shift) & 0xFFu); };
    return channel(0) >= 0xFE && channel(8) >= 0xFE && channel(16) >= 0xFE;
}

} // namespace

Colour ShownLiquidColour(Colour colour)
{
    // The tint also keeps a painted liquid off pure white, which PaintWithInk would take for
    // outside the phase.
    return IsColourless(colour) ? kWaterTint : colour & 0xFFFFFFu;
}

Colour SurfaceLineColour(Colour colour)
{
    if (IsColourless(colour))
        return kWaterSurface;
    auto darker = [colour](int shift) { return int(((colour >> shift) & 0xFFu) * 3 / 5); };
    return MakeColour(darker(0), darker(8), darker(16));
}

double SettledVolume(const PracticeTables& tables, const CFase& solid, double liquidVolume)
{
    double loose = 0;
    double packed = 0;
    for (const CContenido& c : solid.contents) {
        const CComponentes* s = tables.Substance(c.component);
        if (!s || !(c.volume > 0) || !solid.Counts(tables, c))
            continue;
        (s->solubilityProduct > 0 || !s->Soluble() ? loose : packed) += c.volume;
    }
    // Under 30 mL of liquid, 0.1 mL loose shows as 2, 1 mL is capped at 15, and 20 mL keeps its
    // own 20. Packed crystals are added after the cap.
    const double bulk = std::min(kSettledBulk * loose, std::max(loose, 0.5 * liquidVolume));
    return bulk + packed;
}

Colour SettledLineColour(Colour colour)
{
    // White needs no special case here: 255 becomes 153, a mid grey.
    auto darker = [colour](int shift) { return int(((colour >> shift) & 0xFFu) * 3 / 5); };
    return MakeColour(darker(0), darker(8), darker(16));
}

PhaseInk TakePhaseInk(const PracticeTables& tables, CFase& phase)
{
    const PhaseLook look = PhaseColour(tables, phase);
    PhaseInk ink;
    // 1. A textured solid gets its canvas of patterns.
    ink.textured = look.textureSum != 0 && phase.state == kSolid && BuildTextureTile(tables, phase, ink.tile);
    // A failed build leaves the tile white, not zero; clearing it lets plain inks of one colour
    // compare equal.
    if (!ink.textured)
        ink.tile = {};
    ink.colourPixel = ColourToPixel(phase.state == kLiquid ? ShownLiquidColour(look.colour) : look.colour);
    // 2. Remember what is painted.
    MarkPainted(phase, look);
    return ink;
}

void PaintWithInk(const PhaseInk& ink, CBitmap& picture)
{
    // Every pixel of the phase (not pure white): black on the pattern, else the colour.
    if (picture.IsNull())
        return;
    const uint32_t blackPixel = ColourToPixel(kBlack);
    // The pattern keeps its logical size on a picture of a larger scale.
    const double scale = picture.Scale();
    // At scale 2, pixels 0 to 15 map to 0 to 7, so one tile spans 16 pixels.
    auto logical = [scale](int v) { return scale == 1.0 ? v : int(v / scale); };
    const int width = picture.Width();
    const int height = picture.Height();
    for (int y = 0; y < height; ++y) {
        uint32_t* line = picture.ScanLine(y);
        const auto& tileRow = ink.tile[size_t(logical(y) % kTile)];
        for (int x = 0; x < width; ++x) {
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu)
                continue;
            line[x] = ink.textured && tileRow[size_t(logical(x) % kTile)] != kWhite ? blackPixel : ink.colourPixel;
        }
    }
}

bool PaintPhase(const PracticeTables& tables, CFase& phase, CBitmap& picture, bool force)
{
    // The check sees only the phase, so a fresh picture of an unchanged phase needs `force`.
    if (!force && !NeedsRepaint(tables, phase))
        return false;
    PaintWithInk(TakePhaseInk(tables, phase), picture);
    return true;
}

} // namespace korvo
