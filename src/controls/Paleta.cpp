/*
 * Derives the ten bevel colours from one button face colour and keeps them in a single
 * function-local palette, which IniciarPaleta overwrites in place, so a reference already taken
 * from Paleta() shows the new colours.
 */
#include "controls/Paleta.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

#include "platform/ColourConv.h"

namespace korvo {

namespace {

PaletaBisel& Shared()
{
    static PaletaBisel palette = CalcularPaleta(MakeColour(192, 192, 192));
    return palette;
}


} // namespace

Colour Aclarar(Colour colour, int n)
{
    const auto up = [n](int channel) { return std::min(channel + n, 255); };
    return MakeColour(up(ColourRed(colour)), up(ColourGreen(colour)), up(ColourBlue(colour)));
}

Colour Oscurecer(Colour colour, int n)
{
    // Lowering by 51 turns 60 into 9 but leaves 40 at 40, so the order of two channels can change.
    const auto down = [n](int channel) { return channel >= n ? channel - n : channel; };
    return MakeColour(down(ColourRed(colour)), down(ColourGreen(colour)), down(ColourBlue(colour)));
}

// For the grey 192 the normal set is 172, 180, 188, 196, the lit set 198, 206, 214, 222, and the
// dark edges 121 and 70.
PaletaBisel CalcularPaleta(Colour face)
{
    const auto minus = [](int channel) { return std::max(channel - 0x14, 0); };
    PaletaBisel p;
    p.n0 = MakeColour(minus(ColourRed(face)), minus(ColourGreen(face)), minus(ColourBlue(face)));
    p.e0 = Aclarar(face, 6);
    p.n1 = Aclarar(p.n0, 8);
    p.n2 = Aclarar(p.n1, 8);
    p.n3 = Aclarar(p.n2, 8);
    p.d1 = Oscurecer(p.n0, 51);
    p.d2 = Oscurecer(p.d1, 51);
    p.e1 = Aclarar(p.e0, 8);
    p.e2 = Aclarar(p.e1, 8);
    p.e3 = Aclarar(p.e2, 8);
    return p;
}

void IniciarPaleta()
{
    const QPalette palette = QApplication::palette();
    IniciarPaleta(PixelToColour(palette.color(QPalette::Active, QPalette::Button).rgb()));
}

void IniciarPaleta(Colour buttonFace) { Shared() = CalcularPaleta(buttonFace); }

const PaletaBisel& Paleta() { return Shared(); }

} // namespace korvo
