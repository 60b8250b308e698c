#pragma once
#include <cstdint>

namespace korvo {

// Unit of every call that adds or removes an amount of a substance.
enum class AmountUnit : int32_t {
    Grams = 0,
    Millilitres = 1,
    Moles = 2,
};

// Colours are 0x00BBGGRR: red in the low byte.
using Colour = uint32_t;
inline constexpr Colour kColourless = 0xFEFEFE;

constexpr int ColourRed(Colour c) { return int(c & 0xFF); }
constexpr int ColourGreen(Colour c) { return int((c >> 8) & 0xFF); }
constexpr int ColourBlue(Colour c) { return int((c >> 16) & 0xFF); }
constexpr Colour MakeColour(int r, int g, int b)
{
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}

} // namespace korvo
