// Instruments, heat sources, the burner's flame strip, the vapour sprites and
// the texture tiles of undissolved solids.
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Pictures.h"

namespace korvo::artwork {

namespace {

// Hides the three-argument artwork::Canvas inside this namespace, which is why the call below is
// qualified. The fill gives the background alpha zero before anything is drawn, so the pixels a
// drawing leaves untouched reach ComposeSingle and ComposeStrip as transparent ones.
QImage Canvas(int w, int h) {
  QImage img = artwork::Canvas(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Holds a painter open on the image for as long as the Brush lives, with smoothing switched on. It
// keeps no copy of the image, so the QImage must be declared before the Brush and outlive it, as
// it does in the drawing functions here.
struct Brush {
  explicit Brush(QImage& img) : p(&img) { p.setRenderHint(QPainter::Antialiasing, true); }
  QPainter p;
};

// y0 and y1 are canvas rows, not fractions of the shape, so callers pass the top and bottom of
// what they are about to fill. Beyond the two rows the end colours simply continue. A shape that
// is moved needs its gradient rows moved as well.
QLinearGradient Vertical(double y0, double y1, const QColor& top, const QColor& bottom) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

// The highlight sits 30 per cent of the way across, which makes the light seem to come from the
// left. For GlassRod(1, 9) it falls at 1 + 0.3 * 8 = 3.4. The stops are canvas columns, so x0 and
// x1 must be the edges of the rod being filled.
QLinearGradient GlassRod(double x0, double x1) {
  QLinearGradient g(x0, 0, x1, 0);
  g.setColorAt(0, QColor(150, 176, 196));
  g.setColorAt(0.3, QColor(248, 252, 255));
  g.setColorAt(0.6, QColor(214, 228, 238));
  g.setColorAt(1, QColor(140, 166, 188));
  return g;
}

// Strokes one Bezier curve twice: a wide dark line, then a thin grey one shifted up and left as a
// sheen. The brush is cleared because a filled open curve would show as a solid patch. The painter
// is left with this pen and no brush, so callers set both again before their next shape.
void Cable(QPainter& p, QPointF a, QPointF c1, QPointF c2, QPointF b) {
  QPainterPath path;
  path.moveTo(a);
  path.cubicTo(c1, c2, b);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(20, 20, 22), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(QColor(90, 90, 96), 0.8, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path.translated(-0.4, -0.4));
}

// ---------------------------------------------------------------- thermometer

QImage Thermometer() {
  QImage img = Canvas(28, 82);
  Brush b(img);
  QPainter& p = b.p;
  QPainterPath stem;
  // The top rows stay clear: the reading is written there.
  stem.addRoundedRect(QRectF(1, 14.5, 8, 57), 3.8, 3.8);
  // The ellipse reaches up to 73.5 - 6.2 = 67.3 while the stem goes down to 71.5, so the two
  // overlap and can be merged into one outline.
  QPainterPath bulb;
  bulb.addEllipse(QPointF(5, 73.5), 4.3, 6.2);
  p.setPen(QPen(QColor(84, 104, 124), 1));
  p.setBrush(GlassRod(1, 9));
  // Uniting the shapes first removes the border lines that would otherwise cross the glass where
  // the stem enters the bulb.
  p.drawPath(stem.united(bulb));
  // Capillary (the column itself is drawn over it) and the reservoir.
  p.setRenderHint(QPainter::Antialiasing, false);
  // Covers rows 17 to 67, which are the rows of the 100 and 0 degree ticks below. Capillary and
  // scale have to move together, or a column drawn over this picture no longer matches the ticks.
  p.fillRect(QRect(4, 17, 2, 51), QColor(236, 238, 240));
  // Joins the zero mark to the reservoir: rows 67 to 69 are red, and the ellipse drawn next begins
  // at 74 - 4.8 = 69.2.
  p.fillRect(QRect(4, 67, 2, 3), QColor(210, 20, 20));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 20, 20));
  p.drawEllipse(QPointF(5, 74), 3, 4.8);
  p.setBrush(QColor(255, 150, 150));
  p.drawEllipse(QPointF(4, 72), 0.8, 1.6);
  // Scale: a tick every 10 degrees (5 pixels), numbers at 0, 50 and 100.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor ink(20, 30, 60);
  for (int t = 0; t <= 100; t += 10) {
    // Two degrees per pixel, counted upwards from row 67: 0 gives 67, 50 gives 67 - 25 = 42 and
    // 100 gives 17. Steps of ten keep t / 2 exact in integer arithmetic.
    int row = 67 - t / 2;
    bool major = t % 50 == 0;
    p.fillRect(QRect(10, row, major ? 4 : 2, 1), ink);
    if (major) PixelText(p, 15, row - 2, std::to_string(t), ink);
  }
  return ComposeSingle(img);
}

// ---------------------------------------------------------------- stirring rod

QImage StirringRod() {
  QImage img = Canvas(4, 130);
  Brush b(img);
  b.p.setPen(QPen(QColor(100, 124, 146), 0.8));
  b.p.setBrush(GlassRod(0, 4));
  // The inset of 0.4 is half the pen width, so the outline just fits the canvas: it runs from 0 to
  // 4 across and from 0 to 130 down. A thicker pen needs a larger inset or its edge is cut off.
  b.p.drawRoundedRect(QRectF(0.4, 0.4, 3.2, 129.2), 1.6, 1.6);
  return ComposeSingle(img);
}

// ---------------------------------------------------------------- pH meter

QImage PhMeter() {
  // Drawn from back to front. The cable starts at x 30, under the left edge of the meter case, and
  // ends at row 58, under the electrode's cap; both are painted later and hide its ends.
  QImage img = Canvas(92, 130);
  Brush b(img);
  QPainter& p = b.p;
  // Electrode: cap, glass body with its inner wire, sensing bulb at the probe.
  Cable(p, QPointF(30, 47), QPointF(12, 47), QPointF(3, 46), QPointF(3, 58));
  p.setPen(QPen(QColor(80, 100, 120), 0.9));
  p.setBrush(GlassRod(0.5, 5.5));
  p.drawRoundedRect(QRectF(0.7, 68, 4.6, 56), 1.5, 1.5);
  // Reaches 124.6 + 4.8 = 129.4, and half the pen takes it to 129.85, just inside the 130 rows of
  // the canvas. The bulb cannot grow downwards without a taller picture.
  p.drawEllipse(QPointF(3, 124.6), 2.5, 4.8);
  p.setPen(QPen(QColor(150, 150, 150), 0.7));
  p.drawLine(QPointF(3, 72), QPointF(3, 119));
  p.setPen(QPen(QColor(10, 10, 10), 0.8));
  p.setBrush(QBrush(Metal(0.5, 5.5, QColor(60, 60, 66))));
  // The cap ends at row 69.5 and the glass begins at 68, so drawing the cap last hides the rounded
  // top of the glass.
  p.drawRoundedRect(QRectF(0.5, 56.5, 5, 13), 1.8, 1.8);
  // Meter.
  p.setPen(QPen(QColor(50, 60, 76), 1));
  p.setBrush(Vertical(1, 61, QColor(232, 236, 242), QColor(176, 186, 200)));
  p.drawRoundedRect(QRectF(29.5, 1.5, 62, 59), 5, 5);
  p.setBrush(QColor(40, 60, 100));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(31, 3, 59, 7), 3, 3);
  PixelText(p, 35, 4, "pH-METRO", QColor(236, 240, 250));
  // Display: the reading is written at (37, 16).
  p.setPen(QPen(QColor(30, 30, 34), 1));
  p.setBrush(QColor(70, 74, 80));
  p.drawRoundedRect(QRectF(32.5, 11.5, 58, 23), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(13, 33, QColor(204, 220, 192), QColor(186, 204, 174)));
  // The clear area runs from x 34 to 89 and from row 13 to 33, which leaves the reading's origin
  // three pixels inside its top left corner.
  p.drawRect(QRectF(34, 13, 55, 20));
  // Buttons.
  struct Button { double x; QColor c; const char* text; };
  for (const Button& bt : {Button{36, QColor(60, 170, 80), "ON"}, Button{55, QColor(200, 200, 204), "CAL"},
                           Button{74, QColor(200, 200, 204), "pH"}}) {
    p.setPen(QPen(QColor(60, 60, 66), 0.9));
    p.setBrush(Vertical(39, 47, bt.c.lighter(130), bt.c.darker(120)));
    p.drawRoundedRect(QRectF(bt.x, 39, 13, 8), 2, 2);
    // Centres the label under its button, which is 13 pixels wide with its middle pixel at x + 6.
    // A label 10 pixels wide under the button at 36 starts at 36 + 7 - 5 - 1 = 37. Row 50 lies
    // below the button, which ends at 47.
    PixelText(p, int(bt.x) + 7 - TextWidth(bt.text) / 2 - 1, 50, bt.text, QColor(40, 50, 70));
  }
  return ComposeSingle(img);
}

// ---------------------------------------------------------------- conductivity meter

QImage ConductivityMeter() {
  QImage img = Canvas(85, 130);
  Brush b(img);
  QPainter& p = b.p;
  // Comes first so that the meter case, whose right edge is at 53.5, and the cell's cap, which
  // starts at row 55.5, cover the two ends of the cable.
  Cable(p, QPointF(53, 28), QPointF(72, 26), QPointF(82, 36), QPointF(82, 57));
  // Conductivity cell: dark cap, white body with a window over the plates.
  p.setPen(QPen(QColor(80, 84, 90), 0.9));
  p.setBrush(QBrush(Metal(79.5, 84.5, QColor(228, 230, 232))));
  p.drawRoundedRect(QRectF(79.6, 66, 4.8, 63.6), 1.5, 1.5);
  p.setBrush(QColor(40, 44, 50));
  p.drawRoundedRect(QRectF(80.6, 110, 2.8, 15), 0.8, 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(160, 160, 150));
  p.drawRect(QRectF(80.8, 113, 0.9, 9));
  p.drawRect(QRectF(82.3, 113, 0.9, 9));
  p.setPen(QPen(QColor(10, 10, 10), 0.8));
  p.setBrush(QBrush(Metal(79.5, 84.5, QColor(60, 60, 66))));
  p.drawRoundedRect(QRectF(79.5, 55.5, 5, 13), 1.8, 1.8);
  // Meter case.
  p.setPen(QPen(QColor(40, 50, 60), 1));
  p.setBrush(Vertical(6, 65, QColor(90, 120, 140), QColor(50, 72, 90)));
  p.drawRoundedRect(QRectF(0.5, 6.5, 53, 58), 5, 5);
  PixelText(p, 18, 7, "COND", QColor(230, 240, 246));
  // Dial face around the needle's pivot (24, 37).
  p.setPen(QPen(QColor(20, 24, 30), 1));
  p.setBrush(QColor(252, 248, 232));
  // Traced from the bottom left corner upwards, over a half circle and down the right side. The
  // arc's box has its centre at (24, 36) and a radius of 21.5; the sweep of -180 from 180 runs
  // clockwise over the top. A positive sweep would pass underneath and turn the face inside out.
  QPainterPath face;
  face.moveTo(2.5, 42.5);
  face.lineTo(2.5, 36);
  face.arcTo(QRectF(2.5, 14.5, 43, 43), 180, -180);
  face.lineTo(45.5, 42.5);
  face.closeSubpath();
  p.drawPath(face);
  // Coloured band and a tick per decade (25.71 degrees), ten to the minus
  // seven at the left, one mole per litre at the right.
  const double cx = 24, cy = 37;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 160, 80), 2.0, Qt::SolidLine, Qt::FlatCap));
  // Qt takes arc angles in sixteenths of a degree, counted anticlockwise from three o'clock. This
  // one starts at the top and covers the left quarter in green; the next starts at the right and
  // covers the other quarter in orange.
  p.drawArc(QRectF(cx - 19.5, cy - 19.5, 39, 39), 90 * 16, 90 * 16);
  p.setPen(QPen(QColor(220, 120, 30), 2.0, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(QRectF(cx - 19.5, cy - 19.5, 39, 39), 0, 90 * 16);
  p.setPen(QPen(QColor(20, 20, 20), 0.9));
  for (int k = 0; k <= 7; ++k) {
    // k counts decades down from the right: 0 is the one mole per litre end and 7 gives 179.97
    // degrees, practically the left end. The sine is subtracted below because rows grow downwards.
    // A needle drawn over the dial has to use the same angle per decade to agree with the ticks.
    double a = k * 25.71 * M_PI / 180;
    QPointF in(cx + 15.5 * std::cos(a), cy - 15.5 * std::sin(a));
    QPointF out(cx + 20.5 * std::cos(a), cy - 20.5 * std::sin(a));
    p.drawLine(in, out);
  }
  PixelText(p, 38, 38, "1", QColor(20, 20, 20));
  PixelText(p, 5, 38, "0", QColor(20, 20, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 30));
  // The added half pixel puts the hub on the middle of pixel (24, 37) instead of on its top left
  // corner.
  p.drawEllipse(QPointF(cx + 0.5, cy + 0.5), 2.2, 2.2);
  // Knobs.
  for (double kx : {13.0, 35.0}) {
    p.setPen(QPen(QColor(10, 10, 10), 0.8));
    p.setBrush(QBrush(Metal(kx - 5, kx + 5, QColor(60, 60, 64))));
    p.drawEllipse(QPointF(kx, 53), 5, 5);
    p.setPen(QPen(QColor(240, 240, 240), 1));
    p.drawLine(QPointF(kx, 53), QPointF(kx - 2.5, 49));
  }
  return ComposeSingle(img);
}

// ---------------------------------------------------------------- balance

QImage Balance() {
  QImage img = Canvas(117, 39);
  Brush b(img);
  QPainter& p = b.p;
  // Pan on its post.
  p.setPen(QPen(QColor(40, 40, 44), 0.8));
  p.setBrush(QBrush(Metal(52, 64, QColor(90, 90, 96))));
  // The post spans rows 3 to 8.5, longer than the gap between pan and case, and is drawn before
  // both so that they overlap its ends.
  p.drawRect(QRectF(53.5, 3, 9, 5.5));
  p.setPen(QPen(QColor(70, 72, 76), 0.9));
  p.setBrush(QBrush(Metal(16, 101, QColor(200, 204, 210))));
  // The pan's middle is 16.5 + 84 / 2 = 58.5. The contact sheet's scene places a beaker on it
  // using column 58 and the picture's top row, so a shifted pan needs that offset changed too.
  p.drawRoundedRect(QRectF(16.5, 0.5, 84, 3.5), 1.5, 1.5);
  // Case.
  p.setPen(QPen(QColor(70, 72, 74), 1));
  p.setBrush(Vertical(7, 39, QColor(238, 238, 234), QColor(186, 188, 184)));
  p.drawRoundedRect(QRectF(1.5, 7.5, 114, 31), 4, 4);
  // Display: green digits are written right-aligned at x 90, top 15.
  p.setBrush(QColor(54, 56, 60));
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.drawRoundedRect(QRectF(10.5, 11.5, 86, 22), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(8, 20, 12));
  p.drawRect(QRectF(12, 13, 83, 19));
  // Starts one column to the right of the digits' right edge at 90, so a reading of any length
  // ends beside the unit.
  PixelText(p, 91, 24, "g", QColor(40, 150, 60));
  // Tare and power buttons.
  p.setPen(QPen(QColor(20, 40, 90), 0.9));
  p.setBrush(Vertical(12, 22, QColor(110, 150, 230), QColor(40, 80, 170)));
  p.drawEllipse(QPointF(106.5, 17.5), 5, 5);
  PixelText(p, 105, 15, "T", QColor(255, 255, 255));
  p.setPen(QPen(QColor(90, 20, 20), 0.9));
  p.setBrush(Vertical(25, 32, QColor(240, 110, 100), QColor(170, 40, 30)));
  p.drawEllipse(QPointF(106.5, 29.5), 3.2, 3.2);
  return ComposeSingle(img);
}

// ---------------------------------------------------------------- calorimeter lid

QImage CalorimeterLid() {
  QImage img = Canvas(55, 16);
  Brush b(img);
  QPainter& p = b.p;
  // Stirrer handle through the lid on the right.
  p.setPen(QPen(QColor(60, 60, 66), 0.8));
  p.setBrush(QBrush(Metal(46, 51, QColor(150, 154, 160))));
  // Runs down to row 8.5, past the rim's top at 7.5. The rim is painted afterwards and hides the
  // lower end, so the handle appears to pass into the lid.
  p.drawRect(QRectF(47.5, 0.5, 3, 8));
  p.setBrush(QColor(40, 40, 44));
  p.drawRoundedRect(QRectF(45.5, 0.5, 7, 2.5), 1, 1);
  // Insulating lid: a raised top over a rim that covers the cup's opening.
  p.setPen(QPen(QColor(90, 96, 108), 1));
  p.setBrush(Vertical(7, 16, QColor(236, 240, 246), QColor(190, 198, 210)));
  // The contact sheet places this picture 7 rows above the calorimeter vessel. With the rim
  // starting at 7.5, the rim falls on the vessel's top rows while the raised part and the handle
  // stand above it.
  p.drawRoundedRect(QRectF(0.5, 7.5, 54, 8), 2.5, 2.5);
  p.setBrush(Vertical(1, 9, QColor(252, 252, 255), QColor(222, 228, 236)));
  p.drawRoundedRect(QRectF(6.5, 0.5, 38, 10), 3, 3);
  return ComposeSingle(img);
}

// ---------------------------------------------------------------- Bunsen burner

QImage Burner() {
  QImage img = Canvas(48, 80);
  Brush b(img);
  QPainter& p = b.p;
  // Axis of the barrel and the collar. The base is written in plain numbers that mirror around the
  // same column (4 and 40, 9 and 35, 16 and 28), so changing cx alone would push the barrel off
  // its base.
  const double cx = 22;
  // Gas inlet with hose barbs.
  p.setPen(QPen(QColor(90, 60, 10), 0.9));
  p.setBrush(QBrush(Vertical(63, 70, QColor(236, 200, 110), QColor(150, 110, 30))));
  // Begins at x 30, inside the outline of the base, which is painted over it; the tube then seems
  // to come out of the base.
  p.drawRect(QRectF(30, 64.5, 16.5, 5));
  for (double x : {37.5, 41.5, 45.5}) p.drawLine(QPointF(x, 63.8), QPointF(x, 70.2));
  // Heavy base.
  QPainterPath base;
  base.moveTo(4, 79.6);
  base.lineTo(9, 70);
  base.quadTo(11, 66.5, 16, 66.5);
  base.lineTo(28, 66.5);
  base.quadTo(33, 66.5, 35, 70);
  base.lineTo(40, 79.6);
  base.closeSubpath();
  p.setPen(QPen(QColor(10, 14, 24), 1));
  QLinearGradient bg(4, 0, 40, 0);
  bg.setColorAt(0, QColor(30, 40, 60));
  bg.setColorAt(0.35, QColor(90, 106, 136));
  bg.setColorAt(1, QColor(24, 30, 44));
  p.setBrush(bg);
  p.drawPath(base);
  // Barrel.
  p.setPen(QPen(QColor(60, 60, 66), 0.9));
  p.setBrush(QBrush(Metal(cx - 5, cx + 5, QColor(196, 198, 204))));
  // Ends at row 68, below the base's top at 66.5, and is painted after the base so that no gap
  // shows at the joint.
  p.drawRect(QRectF(cx - 4.5, 16, 9, 52));
  p.drawRoundedRect(QRectF(cx - 5.5, 14.5, 11, 3.5), 1, 1);
  p.setBrush(QColor(30, 30, 34));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(cx - 3.8, 14.8, 7.6, 1.8));
  // Air collar with its hole.
  p.setPen(QPen(QColor(90, 60, 10), 0.9));
  p.setBrush(QBrush(Metal(cx - 6.5, cx + 6.5, QColor(206, 164, 70))));
  p.drawRoundedRect(QRectF(cx - 6.5, 50.5, 13, 9), 1.5, 1.5);
  p.setBrush(QColor(30, 22, 8));
  p.drawRoundedRect(QRectF(cx - 2.5, 53, 5, 4), 1, 1);
  return ComposeSingle(img);
}

// Draws one frame of the flicker, i from 0 to 3; the index goes unchecked into three tables of
// four. Both flames keep their foot fixed on the bottom edge while the tips move, so the fire
// sways without leaving the burner. For i = 1 the outer tip is at (7.8, 0.4) and the inner one,
// with half the lean, at (7.4, 6.4). The frame is returned uncomposed because OtherPicture joins
// the four into a strip.
QImage FlameFrame(int i) {
  QImage img = Canvas(14, 15);
  Brush b(img);
  QPainter& p = b.p;
  const double lean[4] = {0.0, 0.8, -0.3, -0.9};
  // Rows of the outer tip, so a smaller number means a taller flame: frame 1 is the tallest and
  // frame 2 the shortest.
  const double tip[4] = {1.2, 0.4, 1.6, 0.8};
  const double core[4] = {7.0, 6.4, 7.4, 6.8};
  const double cx = 7.0;
  QPainterPath outer;
  outer.moveTo(cx - 4.2, 15);
  outer.cubicTo(cx - 5.2, 9, cx - 1.5 + lean[i], 5, cx + lean[i], tip[i]);
  outer.cubicTo(cx + 1.5 + lean[i], 5, cx + 5.2, 9, cx + 4.2, 15);
  outer.closeSubpath();
  QLinearGradient og(0, tip[i], 0, 15);
  // The alpha rises from 150 at the tip to 255 at the foot, which lets the outer flame fade out
  // upwards.
  og.setColorAt(0, QColor(190, 170, 255, 150));
  og.setColorAt(0.5, QColor(120, 150, 255, 230));
  og.setColorAt(1, QColor(90, 130, 250, 255));
  p.setPen(Qt::NoPen);
  p.setBrush(og);
  p.drawPath(outer);
  QPainterPath inner;
  inner.moveTo(cx - 2.4, 15);
  inner.cubicTo(cx - 2.6, 11, cx - 0.8 + lean[i] / 2, 9, cx + lean[i] / 2, core[i]);
  inner.cubicTo(cx + 0.8 + lean[i] / 2, 9, cx + 2.6, 11, cx + 2.4, 15);
  inner.closeSubpath();
  QLinearGradient ig(0, core[i], 0, 15);
  ig.setColorAt(0, QColor(120, 230, 255));
  ig.setColorAt(1, QColor(20, 80, 230));
  p.setBrush(ig);
  p.drawPath(inner);
  return img;
}

// ---------------------------------------------------------------- hot plate

QImage HotPlate() {
  QImage img = Canvas(117, 39);
  Brush b(img);
  QPainter& p = b.p;
  // Feet.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 32));
  // The feet start at row 34 and the case, painted next, reaches 35.5, so their rounded tops
  // disappear behind it.
  p.drawRoundedRect(QRectF(7, 34, 12, 5), 1.5, 1.5);
  p.drawRoundedRect(QRectF(98, 34, 12, 5), 1.5, 1.5);
  // Case.
  p.setPen(QPen(QColor(70, 70, 72), 1));
  p.setBrush(Vertical(5, 36, QColor(244, 244, 240), QColor(196, 198, 194)));
  p.drawRoundedRect(QRectF(1.5, 5.5, 114, 30), 3, 3);
  // Heating top.
  p.setPen(QPen(QColor(20, 20, 22), 1));
  QLinearGradient top(0, 0, 117, 0);
  top.setColorAt(0, QColor(50, 52, 56));
  top.setColorAt(0.3, QColor(110, 112, 118));
  top.setColorAt(1, QColor(44, 46, 50));
  p.setBrush(top);
  p.drawRoundedRect(QRectF(3.5, 0.5, 110, 6), 1.5, 1.5);
  // Level lamps: the lit ones are filled in red over these slots.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(4, 26, 109, 8), QColor(28, 28, 30));
  for (int i = 0; i < 5; ++i) {
    // Slots are 17 wide with 4 between them, starting at 7, 28, 49, 70 and 91; the last ends at
    // column 107, inside the dark strip that ends at 112. Whatever lights the lamps has to use the
    // same spacing.
    p.fillRect(QRect(7 + 21 * i, 29, 17, 2), QColor(86, 22, 20));
    PixelText(p, 14 + 21 * i, 19, std::to_string(i + 1), QColor(40, 40, 44));
  }
  PixelText(p, 7, 10, "NIVEL", QColor(60, 60, 64));
  p.setRenderHint(QPainter::Antialiasing, true);
  return ComposeSingle(img);
}

// ---------------------------------------------------------------- ice bath

QImage IceBath() {
  QImage img = Canvas(120, 52);
  Brush b(img);
  QPainter& p = b.p;
  // This path serves three times: filled with water, as the clip for the contents, and as the
  // final outline. Its walls slope from 3 and 117 at the top to 9 and 111 near the bottom.
  QPainterPath tub;
  tub.moveTo(3, 7);
  tub.lineTo(117, 7);
  tub.lineTo(111, 47);
  tub.quadTo(110.3, 51.6, 106, 51.6);
  tub.lineTo(14, 51.6);
  tub.quadTo(9.7, 51.6, 9, 47);
  tub.closeSubpath();
  // Cold water.
  QLinearGradient water(0, 12, 0, 52);
  water.setColorAt(0, QColor(176, 214, 242));
  water.setColorAt(1, QColor(120, 170, 220));
  p.setPen(QPen(QColor(40, 70, 110), 1));
  p.setBrush(water);
  p.drawPath(tub);
  // Air above the water line.
  p.save();
  // Keeps the air and the ice within the sloping walls, since the rectangle and some cubes would
  // otherwise spill over them.
  p.setClipPath(tub);
  p.fillRect(QRectF(0, 6, 120, 7.5), QColor(236, 244, 250));
  p.setPen(QPen(QColor(250, 252, 255), 1.2));
  p.drawLine(QPointF(4, 13.5), QPointF(116, 13.5));
  // Ice cubes: some float at the surface, some lie lower down.
  struct Cube { double x, y, s, a; };
  // Values are the left and top of the unturned cube, its side, and its turn in degrees, clockwise
  // when positive. The first seven start at rows 8 to 10 and are 8 or 9 high, so they straddle the
  // water line at 13.5; the other six start at row 24 or lower.
  const Cube cubes[] = {{12, 8, 9, 10},  {25, 10, 8, -14}, {40, 8.5, 9, 6},  {57, 10, 8, 20},
                        {71, 8, 9, -8},  {86, 10, 8, 12},  {100, 8.5, 9, -4}, {18, 24, 8, 30},
                        {48, 30, 7, -20}, {80, 27, 8, 40}, {64, 40, 7, 15},  {96, 38, 7, -30},
                        {30, 40, 7, 5}};
  for (const Cube& c : cubes) {
    p.save();
    // Moves the origin to the cube's middle, so that the rotation turns it in place rather than
    // around the canvas corner. The first cube gets (12 + 4.5, 8 + 4.5) = (16.5, 12.5). The save
    // and restore around it stop the turns from adding up, and leave the clip in force.
    p.translate(c.x + c.s / 2, c.y + c.s / 2);
    p.rotate(c.a);
    QRectF r(-c.s / 2, -c.s / 2, c.s, c.s);
    p.setPen(QPen(QColor(120, 160, 200), 0.9));
    QLinearGradient ice(r.topLeft(), r.bottomRight());
    ice.setColorAt(0, QColor(255, 255, 255, 245));
    ice.setColorAt(1, QColor(200, 228, 248, 235));
    p.setBrush(ice);
    p.drawRoundedRect(r, 1.6, 1.6);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawLine(QPointF(r.left() + 1.5, r.top() + 1.5), QPointF(r.left() + 1.5, r.bottom() - 2));
    p.restore();
  }
  // Lifts the clip before the rim is drawn; the rim spans 0.5 to 119.5 and would otherwise be cut
  // to the tub's width.
  p.restore();
  // Rim of the tub.
  p.setPen(QPen(QColor(40, 70, 110), 1));
  p.setBrush(Vertical(5, 9, QColor(120, 160, 220), QColor(40, 90, 170)));
  p.drawRoundedRect(QRectF(0.5, 4.5, 119, 4), 2, 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 70, 110), 1));
  // Repeats the outline because the air and the ice have painted over the inner half of the first
  // one. The brush has to be empty here, or the fill would cover the contents.
  p.drawPath(tub);
  return ComposeSingle(img);
}

// ---------------------------------------------------------------- vapour sprites

QImage Vapour() {
  // Six frames of four rows with three characters: a is grey, w is nearly white, and a dot leaves
  // the pixel transparent. The strings are indexed by row and then column, so a row must keep its
  // three characters.
  static const char* frames[6][4] = {
      {".a.", ".w.", "...", "..."}, {".a.", "awa", ".a.", "..."}, {"aw.", "waw", ".wa", "..."},
      {".wa", "awa", "aw.", ".a."}, {"a.a", ".w.", "a.a", "..."}, {"..a", ".a.", "a..", "..."}};
  std::vector<QImage> list;
  for (const auto& f : frames) {
    QImage img = Canvas(3, 4);
    {
      // The inner block ends this painter before the image is copied into the list. Smoothing
      // stays off, as the sprites are set pixel by pixel.
      QPainter p(&img);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
          char c = f[y][x];
          if (c == 'a') p.fillRect(x, y, 1, 1, QColor(168, 178, 192));
          if (c == 'w') p.fillRect(x, y, 1, 1, QColor(246, 248, 252));
        }
    }
    list.push_back(img);
  }
  return ComposeStrip(list);
}

// ---------------------------------------------------------------- textures

QImage Texture(int number) {
  // Most tiles are 8 by 8, but 502 is 9 wide and 506 is 12 by 12. The extra rows and columns come
  // from wrapping the pattern, so the ninth column of 502 repeats its first.
  const int w = number == 502 ? 9 : number == 506 ? 12 : 8;
  const int h = number == 506 ? 12 : 8;
  // Each tile repeats every 8 pixels; only its top-left 8 x 8 block is used.
  static const std::map<int, std::array<const char*, 8>> tiles = {
      {501, {"#.......", "........", "....#...", "........", "..#.....", "........", "......#.", "........"}},
      {502, {"##......", "........", "....##..", ".....#..", "........", "#.......", ".....##.", "........"}},
      {503, {"#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..", ".#....#.", "#......#"}},
      {504, {"#...#...", "...#...#", "..#...#.", ".#...#..", "#...#...", "...#...#", "..#...#.", ".#...#.."}},
      {505, {"##...#..", "#.....#.", "...##...", "...#....", ".#....##", "......#.", "..#.....", ".##....."}},
      {506, {".##.....", "#..#....", "#..#....", ".##.....", ".....##.", "....#..#", "....#..#", ".....##."}},
  };
  // Throws std::out_of_range for a number without a pattern; OtherPicture passes 501 to 506, which
  // are all in the table.
  const auto& t = tiles.at(number);
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, t[y % 8][x % 8] == '#' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  // Returned as it is, opaque and without ComposeSingle: the contact sheet reads a texture
  // directly from its top rows, whereas it splits the other layouts into two halves by height.
  return img;
}

}  // namespace

// Draws the picture afresh on each call and returns it ready composed, or as a plain tile for 501
// to 506. A number not handled here gives a null QImage, so callers can test isNull() to tell that
// the picture is not one of these. A new picture needs both its drawing function and a case here.
QImage OtherPicture(int number) {
  switch (number) {
    case 182: return CalorimeterLid();
    case 137: return StirringRod();
    case 135: return Thermometer();
    case 140: return PhMeter();
    case 176: return Balance();
    case 177: return ConductivityMeter();
    case 133: return Burner();
    case 134: return ComposeStrip({FlameFrame(0), FlameFrame(1), FlameFrame(2), FlameFrame(3)});
    case 164: return HotPlate();
    case 183: return IceBath();
    case 136: return Vapour();
    case 501: case 502: case 503: case 504: case 505: case 506: return Texture(number);
    default: return QImage();
  }
}

}  // namespace korvo::artwork
