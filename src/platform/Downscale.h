#pragma once
// Surfaces at a fractional pixel ratio (a screen at 125 % or 150 %). Pictures exist at 1×
// and 2×, and a masked sprite can only be copied pixel for pixel: taken to the nearest
// pixel of a surface at 1.5 they show doubled steps and ragged outlines. Such a surface
// is composed at the next whole scale instead (ComposingScale) and each of its pixels
// then gets the average of the fine pixels under it (AverageInto), weighted by how much
// of each it covers: outlines come out smooth, and at a whole ratio nothing changes.

#include <QImage>
#include <QRect>

namespace korvo {

// True when a surface of `ratio` pixels per logical pixel is painted directly.
bool IsWholeScale(double ratio);
// The scale a surface of `ratio` is composed at: the ratio itself when whole, else the
// next whole number above it (at least 1).
int ComposingScale(double ratio);

// Fills the pixels `pixels` (target pixels, clipped to the target) of `target` from
// `fine`, which holds the same logical picture from the same origin at a finer device
// pixel ratio: each target pixel is the area-weighted average of the fine pixels its
// square covers. Both images are Format_RGB32; fine pixels beyond `fine` are left out of
// the average. Which pixels are asked for does not change their values, so a part
// averaged again matches its neighbours exactly.
void AverageInto(const QImage& fine, QImage& target, const QRect& pixels);

// `fine` averaged into a new image of `ratio` pixels per logical pixel and `size`
// pixels (e.g. a small widget's picture composed at its composing scale).
QImage AveragedImage(const QImage& fine, double ratio, const QSize& size);

} // namespace korvo
