#include "equipment/PaintPhase.h"

#include <array>
#include <vector>

#include "equipment/Pictures.h"
#include "model/CFase.h"
#include "model/CIndicadores.h"
#include "platform/ColourConv.h"

namespace korvo {

namespace {

constexpr int kTile = 8;
using Tile = std::array<std::array<Colour, kTile>, kTile>;

// The texture canvas of a solid phase, one 8 × 8 tile: white, then every pattern of the
// phase's textured contents ANDed over it. False when no pattern darkens anything.
bool BuildTextureTile(const PracticeTables& tables, const CFase& phase, Tile& tile)
{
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

} // namespace

bool PaintPhase(const PracticeTables& tables, CFase& phase, CBitmap& picture, bool force)
{
    if (!force && !NeedsRepaint(tables, phase))
        return false;
    const PhaseLook look = PhaseColour(tables, phase);

    // 1. A textured solid gets its canvas of patterns.
    Tile tile{};
    const bool textured = look.textureSum != 0 && phase.state == kSolid && BuildTextureTile(tables, phase, tile);

    // 2. Remember what is painted.
    MarkPainted(phase, look);

    // 3. Every pixel of the phase (not pure white): black on the pattern, else the colour.
    if (picture.IsNull())
        return true;
    const uint32_t colourPixel = ColourToPixel(look.colour);
    const uint32_t blackPixel = ColourToPixel(kBlack);
    for (int y = 0; y < picture.Height(); ++y) {
        uint32_t* line = picture.ScanLine(y);
        const auto& tileRow = tile[y % kTile];
        for (int x = 0; x < picture.Width(); ++x) {
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu)
                continue;
            line[x] = textured && tileRow[x % kTile] != kWhite ? blackPixel : colourPixel;
        }
    }
    return true;
}

} // namespace korvo
