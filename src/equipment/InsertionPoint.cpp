/*
 * Keeps the insertion point in one variable that only these functions reach.
 */
#include "equipment/InsertionPoint.h"

namespace korvo {

namespace {
CPoint g_insertionPoint;
}

CPoint PuntoInsercion()
{
    return g_insertionPoint;
}

void SetPuntoInsercion(CPoint p)
{
    g_insertionPoint = p;
}

} // namespace korvo
