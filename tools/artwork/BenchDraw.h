// Drawing of finished equipment pictures the way the bench draws them: the
// mask ANDed and the image ORed, the contents painted through the interior
// frame and the glass overlay ANDed on top, with the readings the pieces
// print over their pictures. Used by the contact sheet and by the pictures
// of the shell that show glassware (splash screen, about box).
#pragma once

#include <QImage>

#include "ArtworkCatalogue.h"

namespace korvo::artwork {

// dst &= src and dst |= src over a w x h block from (sx, sy) to (dx, dy),
// clipped to dst.
void And(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h);
void Or(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h);
// Image-over-mask frame of w x h at column sx of `pic`, drawn at (dx, dy).
void Masked(QImage& dst, int dx, int dy, const QImage& pic, int sx, int w, int h);

// A vessel picture at (dx, dy) with `liquid` and `solid` ml (solid shown with
// `texture` when one is given), its label patch marked "A1" unless
// `label` is false.
void DrawVessel(QImage& dst, int dx, int dy, const PictureInfo& info, const QImage& pic, double liquid,
                double solid, QRgb liquidColour, QRgb solidColour, const QImage* texture,
                bool label = true);

// Readings and moving parts that the pieces draw over their pictures (sample
// values); `flame` is the flame strip for the burner.
void DrawExtras(QImage& dst, int dx, int dy, const PictureInfo& info, const QImage& flame);

}  // namespace korvo::artwork
