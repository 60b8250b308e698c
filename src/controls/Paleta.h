#pragma once
// The bevel palette of the laboratory's picture buttons, and the two colour helpers it is
// made with. The palette is computed once at start-up from the application's button
// colour (IniciarPaleta) and shared by every CBotonBisel.

#include "model/AmountUnit.h"

namespace korvo {

// Each of red, green and blue raised by n, stopping at 255.
Colour Aclarar(Colour colour, int n);
// Each channel lowered by n when it is at least n; a smaller channel is left as it is.
Colour Oscurecer(Colour colour, int n);

// Faces and edges of the bevel: the normal set (N), the lit set (E) and the dark edges
// (D) that both sets share.
struct PaletaBisel {
    Colour n0 = 0, n1 = 0, n2 = 0, n3 = 0;
    Colour e0 = 0, e1 = 0, e2 = 0, e3 = 0;
    Colour d1 = 0, d2 = 0;
    bool operator==(const PaletaBisel&) const = default;
};

// The palette for a button face colour. N0 is the face darkened by 0x14 on every channel
// (a channel below 0x14 becomes 0), so no channel borrows from its neighbour.
PaletaBisel CalcularPaleta(Colour buttonFace);

// Computes the shared palette from the application palette's button colour
// (QPalette::Button). Called once at start-up, after the application object exists and
// before any window is created; calling it again recomputes it.
void IniciarPaleta();
// The same from a given face colour.
void IniciarPaleta(Colour buttonFace);
// The shared palette. Before IniciarPaleta it is the palette of the classic grey face
// RGB(192, 192, 192).
const PaletaBisel& Paleta();

} // namespace korvo
