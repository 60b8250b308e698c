/*
 * Composes pictures pixel by pixel with two raster operations, in which white is neutral for AND
 * and black is neutral for OR. DrawVessel stacks the layers in a fixed order: the piece through
 * its mask, the liquid, the solid over it, the overlay and last the label. The contents pass
 * through PhaseBitmap, which colours the interior, and Band, which limits it to a range of rows.
 * DrawExtras goes on top of a piece already drawn, since its lines and texts simply cover what is
 * there.
 */
#include "BenchDraw.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace korvo::artwork {

// Clips against dst only, so the caller must keep the source block inside src. Alpha is forced to
// opaque and only the colour bits are combined.
void And(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int tx = dx + x, ty = dy + y;
      if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
      dst.setPixel(tx, ty, (dst.pixel(tx, ty) & src.pixel(sx + x, sy + y)) | 0xff000000u);
    }
}

void Or(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int tx = dx + x, ty = dy + y;
      if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
      dst.setPixel(tx, ty, dst.pixel(tx, ty) | src.pixel(sx + x, sy + y) | 0xff000000u);
    }
}

// The mask lies h rows below its image. ANDing it first blackens the piece's shape and leaves the
// rest of dst alone; the OR then fills that black with the image. The image has to be black
// wherever the mask is white, or it would lighten the background.
void Masked(QImage& dst, int dx, int dy, const QImage& pic, int sx, int w, int h) {
  And(dst, dx, dy, pic, sx, h, w, h);
  Or(dst, dx, dy, pic, sx, 0, w, h);
}

namespace {

// Phase picture: the interior frame recoloured (black texture pixels over the
// colour where a texture is given).
// `k` is the picture's pixels per logical pixel; the texture keeps its logical size.
QImage PhaseBitmap(const QImage& pic, int w, int h, QRgb colour, const QImage* texture, int k) {
  QImage out(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QRgb s = pic.pixel(w + x, y) | 0xff000000u;
      // Pixels outside the interior stay white, so the AND in Band leaves the canvas unchanged
      // there.
      if (s == qRgb(255, 255, 255)) {
        out.setPixel(x, y, qRgb(255, 255, 255));
      } else if (texture && (texture->pixel(x / k % 8, y / k % 8) | 0xff000000u) != qRgb(255, 255, 255)) {
        out.setPixel(x, y, qRgb(0, 0, 0));
      } else {
        out.setPixel(x, y, colour);
      }
    }
  return out;
}

// Paints the phase in columns x0 to x1 - 1 and rows y0 to y1 - 1, clipped to the frame. The OR has
// to come first: it turns the interior white, so that the AND gives the exact phase colour
// whatever was underneath.
void Band(QImage& dst, int dx, int dy, const QImage& interiorMask, const QImage& phase, int x0, int x1,
          int y0, int y1) {
  if (y1 <= y0) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, phase.width());
  y0 = std::max(y0, 0);
  y1 = std::min(y1, phase.height());
  if (x1 <= x0 || y1 <= y0) return;
  Or(dst, dx + x0, dy + y0, interiorMask, x0, y0, x1 - x0, y1 - y0);
  And(dst, dx + x0, dy + y0, phase, x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

// Draws a vessel at (dx, dy) as the bench does, with `liquid` and `solid` ml. A
// picture drawn at k times the reference goes on a canvas of the same scale: rows
// and columns of the vessel's rules are logical, and multiplied by k here.
void DrawVessel(QImage& dst, int dx, int dy, const PictureInfo& info, const QImage& pic, double liquid,
                double solid, QRgb liquidColour, QRgb solidColour, const QImage* texture,
                bool showLabel) {
  const int k = std::max(1, int(std::lround(dst.devicePixelRatio())));
  const int w = pic.width() / 3, h = pic.height() / 2;
  // Kept unscaled because QPainter applies the device pixel ratio itself, while And and Or count
  // real pixels.
  const int lx = dx, ly = dy;  // logical, for the painter
  dx *= k;
  dy *= k;
  Masked(dst, dx, dy, pic, 0, w, h);
  QImage interiorMask(w, h, QImage::Format_RGB32);
  // The inverted interior frame, white inside and black outside, is the form that the OR in Band
  // needs.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) interiorMask.setPixel(x, y, ~pic.pixel(w + x, y) | 0xff000000u);
  const int bottom = BottomRow(info.typeCode) * k;
  auto bandRows = [&](int top, int& y0, int& y1) {
    y0 = top * k;
    y1 = bottom;
    if (y1 < y0) std::swap(y0, y1);  // the funnel: rows between the two
  };
  if (liquid > 0) {
    QImage phase = PhaseBitmap(pic, w, h, liquidColour, nullptr, k);
    int y0, y1;
    // The surface stands at the row of both volumes together, and the liquid is painted right down
    // to the bottom; the solid then covers its lower part.
    bandRows(LevelRow(info.typeCode, liquid + solid), y0, y1);
    Band(dst, dx, dy, interiorMask, phase, 0, w, y0, y1);
  }
  if (solid > 0) {
    QImage phase = PhaseBitmap(pic, w, h, solidColour, texture, k);
    int y = LevelRow(info.typeCode, solid);
    int y0, y1;
    bandRows(y, y0, y1);
    Band(dst, dx, dy, interiorMask, phase, 0, w, y0, y1);
    const int lw = w / k;
    // Two narrower steps, each two logical rows high, heap the solid above its level. In a frame
    // 86 wide, c = 41 and l = 22 give columns 22 to 62, then c2 = 31 and l2 = 27 give columns 27
    // to 57. The upper step is never narrower than 10.
    int c = (lw - 4) / 2, l = (lw - c) / 2;
    Band(dst, dx, dy, interiorMask, phase, l * k, (l + c) * k, (y - 2) * k, y * k);
    int c2 = c - 10 <= 10 ? 10 : c - 10, l2 = (lw - c2) / 2;
    Band(dst, dx, dy, interiorMask, phase, l2 * k, (l2 + c2) * k, (y - 4) * k, (y - 2) * k);
  }
  // The overlay follows the contents so that its marks and shading darken them too.
  And(dst, dx, dy, pic, 2 * w, 0, w, h);
  const LabelRect label = Label(info.typeCode);
  if (showLabel && !label.Empty()) {
    QPainter p(&dst);
    p.fillRect(QRect(lx + label.left, ly + label.top, label.right - label.left + 1,
                     label.bottom - label.top + 1),
               Qt::white);
    p.setPen(QColor(0, 0, 255));
    p.setFont(QFont("DejaVu Sans", 8));
    p.drawText(lx + label.left + 1, ly + label.top - 2 + 11, "A1");
  }
}

// Readings and moving parts that the pieces draw over their pictures.
void DrawExtras(QImage& dst, int dx, int dy, const PictureInfo& info, const QImage& flame) {
  QPainter p(&dst);
  p.translate(dx, dy);
  QFont arial12("Liberation Sans");
  arial12.setPixelSize(12);
  QFont arial14("Liberation Sans");
  arial14.setPixelSize(14);
  QFont courier14("Liberation Mono");
  courier14.setPixelSize(14);
  p.setPen(QColor(0, 0, 255));
  switch (info.typeCode) {
    case 43: {  // thermometer at 37 degrees
      // Half a pixel per degree, cut to whole pixels: 37 gives 18, so the column rises from row 67
      // to row 49.
      int a = 67 - int(0.5 * 37);
      p.setPen(QColor(255, 0, 0));
      p.drawLine(4, 67, 4, a);
      p.drawLine(5, 67, 5, a);
      p.setPen(QColor(0, 0, 255));
      p.setFont(arial12);
      p.drawText(QPoint(2, 1 + 11), "37 \u00baC");
      break;
    }
    case 44:
      p.setFont(arial14);
      p.drawText(QPoint(37, 16 + 13), "pH: 7.00");
      break;
    case 46: {
      // The needle turns 25.71 degrees per decade: 0.001 is three decades, 77.13 degrees, which
      // puts the tip at (28, 18). The sine is subtracted because rows grow downwards.
      double reading = 0.001, angle = 25.71 * std::log10(1 / reading) * 0.01745327777777778;
      p.setPen(QColor(255, 0, 0));
      p.drawLine(24, 37, 24 + int(20 * std::cos(angle)), 37 - int(20 * std::sin(angle)));
      break;
    }
    case 45:
      p.setFont(courier14);
      p.setPen(QColor(0, 255, 0));
      p.drawText(QRect(0, 15, 90, 16), Qt::AlignRight | Qt::AlignTop, "115.0000");
      break;
    case 41:
      for (int i = 0; i < 3; ++i) p.fillRect(QRect(7 + 21 * i, 29, 17, 2), QColor(255, 0, 0));
      break;
    case 40:
      // The painter is closed before the pixels of dst are written directly. And and Or know
      // nothing of its translation, hence the explicit dx and dy. The strip's first frame is used,
      // with its mask from row 15 down.
      p.end();
      And(dst, dx + 15, dy, flame, 0, 15, 14, 15);
      Or(dst, dx + 15, dy, flame, 0, 0, 14, 15);
      break;
    case 35:
      p.setFont(arial12);
      p.drawText(QPoint(11, 1 + 11), "24 \u00baC");
      break;
    case 13:
      p.setPen(QPen(QColor(255, 0, 0), 3));
      p.drawLine(59, 8, 63, 4);
      break;
    case 30: {
      int a = 78 - int(0.25 * 98);
      p.setPen(QColor(255, 0, 0));
      p.drawLine(40, 78, 40, a);
      p.setFont(arial12);
      p.setBackgroundMode(Qt::OpaqueMode);
      p.setBackground(QColor(255, 255, 0));
      p.setPen(QColor(0, 0, 255));
      // Ending left of the stem, clear of the scale's numbers.
      const QRect box = p.fontMetrics().boundingRect("98 \u00baC");
      p.drawText(QPoint(36 - box.width(), 1 + 11), "98 \u00baC");
      break;
    }
    case 32:
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      p.drawEllipse(QRect(43, 83, 6, 9));
      break;
    default:
      break;
  }
}

}  // namespace korvo::artwork
