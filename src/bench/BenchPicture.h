#pragma once
// The bench drawn as the laboratory window draws it: white, then every piece from head to
// tail with its contents and its label. The window draws the part it shows; the report
// takes a picture of the whole bench.

#include <QImage>

#include "bench/BenchList.h"
#include "platform/Geometry.h"

namespace korvo {

class CDC;
class PracticeTables;

// The area a piece may paint (its bounds, its label and its selection frame), in bench
// coordinates.
CRect PaintExtent(const CEquipo& piece);

// Paints `benchArea` (bench coordinates, through the viewport origin of `dc`) white and
// draws on it every piece of `bench` that meets it.
void DrawBench(CDC& dc, const BenchList& bench, const PracticeTables& tables, const CRect& benchArea);

// A picture of the whole bench: every piece, with `margin` white pixels around them.
// A bench without pieces gives a small white picture.
QImage BenchPicture(const BenchList& bench, const PracticeTables& tables, int margin = 16);

} // namespace korvo
