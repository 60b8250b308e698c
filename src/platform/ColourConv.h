#pragma once
// Conversion between the program's colours (korvo::Colour, 0x00BBGGRR: red in the low
// byte) and the pixels of 32-bit pictures (0xAARRGGBB: blue in the low byte, the layout
// of QRgb and of QImage::Format_RGB32). Plain C++, usable without Qt.

#include <cstdint>

#include "model/AmountUnit.h"

namespace korvo {

// What a pixel read outside a picture answers.
inline constexpr Colour kInvalidColour = 0xFFFFFFFFu;
inline constexpr Colour kWhite = 0xFFFFFFu;
inline constexpr Colour kBlack = 0x000000u;

// Colour (0x00BBGGRR) to an opaque 32-bit pixel (0xFFRRGGBB).
constexpr uint32_t ColourToPixel(Colour c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// 32-bit pixel (0xAARRGGBB; alpha ignored) to a colour (0x00BBGGRR).
constexpr Colour PixelToColour(uint32_t p)
{
    return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

static_assert(ColourToPixel(0x0000FF) == 0xFFFF0000u, "red lies in the low byte of a colour");
static_assert(PixelToColour(0xFF0000FFu) == 0xFF0000u, "blue lies in the low byte of a pixel");

} // namespace korvo
