#pragma once
// PuntoInsercion: the insertion point shared by the whole program. Every equipment
// constructor stands the new piece with the middle of its bottom edge on it. The bench
// keeps it near the centre of its view; tests set it directly.

#include "platform/Geometry.h"

namespace korvo {

// The current insertion point, in bench coordinates.
CPoint PuntoInsercion();
void SetPuntoInsercion(CPoint p);
inline void SetPuntoInsercion(int x, int y) { SetPuntoInsercion(CPoint(x, y)); }

} // namespace korvo
