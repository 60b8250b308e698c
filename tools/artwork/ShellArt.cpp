// Toolbar images, program icon, cursors and the check mark: small pictures
// drawn with the glassware's colours (pale glass, dark blue-grey outline,
// white highlight streaks) at the size they are shown.
#include "ShellArt.h"

#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ArtKit.h"
#include "TitrationArt.h"
#include "platform/MessageBox.h"

namespace korvo::artwork {

namespace {

// Colours of the small pictures.
const QColor kEdge(34, 58, 84);          // outlines
const QColor kGlass(226, 236, 244);      // empty glass
const QColor kGlassShade(186, 206, 222); // glass toward its walls
const QColor kBlue(70, 140, 230);        // the laboratory's blue liquid
const QColor kPink(232, 84, 168);        // indicator pink
const QColor kAmber(150, 84, 30);        // reagent bottle
const QColor kNeutral(212, 212, 212);    // toolbar face the strips are antialiased against

// Alpha below which a pixel counts as background when keying.
constexpr int kKeyAlpha = 96;

QPainterPath RRect(double x0, double y0, double x1, double y1, double r) {
  QPainterPath p;
  p.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), r, r);
  return p;
}

QPainterPath Circle(double cx, double cy, double r) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), r, r);
  return p;
}

QPainterPath Poly(std::initializer_list<QPointF> pts) {
  QPainterPath p;
  bool first = true;
  for (const QPointF& q : pts) {
    // The first point has to open the subpath; a lineTo on an empty path would start from (0, 0)
    // and add a stray corner. Callers list each corner once, since the closing line back to the
    // first point is added below.
    if (first) p.moveTo(q);
    else p.lineTo(q);
    first = false;
  }
  p.closeSubpath();
  return p;
}

// The half-plane from y downward, reaching from x -1000 to 2000 so that it is wider than any
// outline it is intersected with. Cutting a vessel's outline with it leaves the part that holds
// liquid.
QPainterPath Below(double y) {
  QPainterPath p;
  p.addRect(QRectF(-1000, y, 3000, 3000));
  return p;
}

// Glass vessel: pale glass, liquid below `level` (none when level is past the
// bottom), a highlight streak, the outline.
void Vessel(QPainter& g, const QPainterPath& outer, double level, const QColor& liquid,
            double edge = 1.0) {
  // Shading and streak are measured from the outline's bounding box along the painter's x axis. An
  // outline mapped to a slant beforehand is therefore shaded across the picture, while one drawn
  // on a rotated painter is shaded across its own width.
  const QRectF r = outer.boundingRect();
  QLinearGradient glass(r.left(), 0, r.right(), 0);
  glass.setColorAt(0, kGlassShade);
  glass.setColorAt(0.3, kGlass);
  glass.setColorAt(0.75, kGlass);
  glass.setColorAt(1, kGlassShade);
  g.fillPath(outer, glass);
  // A level above the top fills the whole outline. A level past the bottom leaves this path empty
  // and skips the liquid altogether, as the pH electrode does with level 40 against a bottom at
  // 30.8.
  QPainterPath wet = outer.intersected(Below(level));
  if (!wet.isEmpty()) {
    QLinearGradient lg(r.left(), 0, r.right(), 0);
    lg.setColorAt(0, liquid.darker(125));
    lg.setColorAt(0.35, liquid.lighter(112));
    lg.setColorAt(1, liquid.darker(140));
    g.fillPath(wet, lg);
    // The surface line spans the full bounding box, so the clip trims it to the glass. Its centre
    // is half a pixel below the level: level 15 puts a one-pixel line exactly on row 15. The
    // restore drops the clip again.
    g.save();
    g.setClipPath(outer);
    g.setPen(QPen(liquid.lighter(150), 1.0));
    g.drawLine(QPointF(r.left(), level + 0.5), QPointF(r.right(), level + 0.5));
    g.restore();
  }
  // Highlight streak on the left.
  g.save();
  g.setClipPath(outer);
  // The streak starts 28 % in from the left and takes 9 % of the width, but at least 1.5 pixels so
  // that narrow tubes still show it. The 7-wide burette would get 0.63 and is raised to 1.5; the
  // beaker, 20.5 wide with its spout, gets about 1.85.
  const double hx = r.left() + r.width() * 0.28;
  g.fillRect(QRectF(hx, r.top() + 2, std::max(1.5, r.width() * 0.09), r.height() - 4),
             QColor(255, 255, 255, 190));
  g.restore();
  g.setPen(QPen(kEdge, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // drawPath also fills with the current brush, so without NoBrush the outline would paint over
  // the glass, liquid and streak just drawn. The outline comes last to cover their soft edges.
  g.setBrush(Qt::NoBrush);
  g.drawPath(outer);
}

// Rows are whole pixel rows; the added 0.5 puts the one-pixel pen on the row's centre, so row 9
// covers y 9 to 10 and stays crisp. The pen is left set for the caller.
void Ticks(QPainter& g, double x, std::initializer_list<double> rows, double len) {
  g.setPen(QPen(kEdge, 1.0));
  for (double y : rows) g.drawLine(QPointF(x, y + 0.5), QPointF(x + len, y + 0.5));
}

// Shapes shared by several images.
QPainterPath BeakerShape(double x0, double y0, double x1, double y1) {
  // The spout reaches 2.5 to the left of x0 and 1.5 above y0, so the bounding box is larger than
  // the corners passed in: x0 7.5 and y0 5.5 give a left edge at 5 and a top at 4. Leave that room
  // when placing a beaker near the picture's edge.
  QPainterPath p;
  p.moveTo(x0 - 2.5, y0 - 1.5);  // spout
  p.lineTo(x0, y0 + 1.5);
  p.lineTo(x0, y1 - 2);
  p.quadTo(x0, y1, x0 + 2, y1);
  p.lineTo(x1 - 2, y1);
  p.quadTo(x1, y1, x1, y1 - 2);
  p.lineTo(x1, y0);
  p.closeSubpath();
  return p;
}

QPainterPath ErlenmeyerShape(double cx, double top, double bottom, double neck, double base) {
  // Here neck and base are half-widths measured from the axis cx, and the neck takes the top 30 %
  // of the height. With top 2.5 and bottom 29.5 the cone starts at 2.5 + 27 × 0.3 = 10.6.
  const double shoulder = top + (bottom - top) * 0.3;
  QPainterPath p;
  p.moveTo(cx - neck - 1, top);
  p.lineTo(cx + neck + 1, top);
  p.lineTo(cx + neck, top + 1.5);
  p.lineTo(cx + neck, shoulder);
  p.lineTo(cx + base, bottom - 1.5);
  p.quadTo(cx + base + 0.5, bottom, cx + base - 2, bottom);
  p.lineTo(cx - base + 2, bottom);
  p.quadTo(cx - base - 0.5, bottom, cx - base, bottom - 1.5);
  p.lineTo(cx - neck, shoulder);
  p.lineTo(cx - neck, top + 1.5);
  p.closeSubpath();
  return p;
}

void Drop(QPainter& g, double cx, double tip, double r, const QColor& c) {
  // The pointed end is at y = tip and the round part has radius r centred at tip + 2r, so the drop
  // is 3r high. With tip 2 and r 8.5 the centre is at 19 and the bottom at 27.5.
  QPainterPath d;
  d.moveTo(cx, tip);
  d.cubicTo(cx + r * 0.3, tip + r * 0.9, cx + r, tip + r * 1.3, cx + r, tip + r * 2);
  // A negative sweep runs clockwise: from the right side through the bottom to the left. The arc
  // begins exactly where the curve before it ends, at (cx + r, tip + 2r), so no joining line
  // appears.
  d.arcTo(QRectF(cx - r, tip + r, 2 * r, 2 * r), 0, -180);
  d.cubicTo(cx - r, tip + r * 1.3, cx - r * 0.3, tip + r * 0.9, cx, tip);
  d.closeSubpath();
  QRadialGradient rg(QPointF(cx - r * 0.35, tip + r * 1.6), r * 1.6);
  rg.setColorAt(0, c.lighter(160));
  rg.setColorAt(1, c.darker(115));
  g.fillPath(d, rg);
  g.setPen(QPen(c.darker(230), 1.0));
  g.setBrush(Qt::NoBrush);
  g.drawPath(d);
  // Small drops go without the highlight; at the dropper's r of 2.6 it would be a speck about 1.2
  // × 2 pixels.
  if (r >= 3) {
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, 220));
    g.drawEllipse(QRectF(cx - r * 0.6, tip + r * 1.4, r * 0.45, r * 0.75));
  }
}

// Hot plate, balance, pH meter: boxes with a bevel.
void Box(QPainter& g, const QRectF& r, const QColor& c, double radius = 1.5) {
  // The gradient runs over the box's own height, so the bevel looks the same at any position. The
  // pen and this gradient brush stay set on the painter afterwards; callers set their own before
  // the next shape.
  QLinearGradient lg(0, r.top(), 0, r.bottom());
  lg.setColorAt(0, c.lighter(125));
  lg.setColorAt(0.5, c);
  lg.setColorAt(1, c.darker(135));
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(lg);
  g.drawRoundedRect(r, radius, radius);
}

// Display with green digits in the pixel font.
void Display(QPainter& g, const QRectF& r, const char* text) {
  g.setPen(QPen(QColor(20, 30, 20), 1.0));
  g.setBrush(QColor(24, 48, 28));
  g.drawRect(r);
  // The text is centred from its measured width, then moved to whole pixels because the pixel font
  // is placed by integers. For the pH meter's display the middle is at y 13.5, so the text's y is
  // 11.5 cut to 11.
  const int tw = TextWidth(text);
  PixelText(g, int(r.center().x() - tw / 2.0 + 0.5), int(r.center().y() - 2), text,
            QColor(90, 255, 110));
}

// ---------------------------------------------------------------- the images

void Water(QPainter& g) {
  Drop(g, 15.5, 2, 8.5, QColor(64, 150, 236));
  // The small pool the drop falls in.
  QPainterPath pool;
  // Painted after the drop, whose bottom is at 27.5, so the pool's upper edge at 26.5 overlaps it
  // and the drop seems to enter the water.
  pool.addEllipse(QRectF(4.5, 26.5, 23, 4));
  g.setPen(QPen(QColor(30, 80, 150), 1.0));
  g.setBrush(QColor(150, 200, 244));
  g.drawPath(pool);
}

void ReagentBottle(QPainter& g) {
  // Stopper.
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(QColor(200, 214, 226));
  // Edges lie on half coordinates because a one-pixel pen is centred on its path: a line at 11.5
  // fills the pixel from 11 to 12. On whole coordinates antialiasing would smear it over two
  // pixels.
  g.drawRoundedRect(QRectF(11.5, 1.5, 9, 4), 2, 2);
  g.drawRect(QRectF(13.5, 5.5, 5, 3));
  // Bottle of amber glass.
  QPainterPath b;
  // The mouth at y 8 overlaps the stopper, which ends at 8.5, and is painted over it, so no gap
  // shows between the two.
  b.moveTo(12.5, 8);
  b.lineTo(19.5, 8);
  b.lineTo(19.5, 11);
  b.quadTo(26.5, 12, 26.5, 17);
  b.lineTo(26.5, 28);
  b.quadTo(26.5, 30.5, 24, 30.5);
  b.lineTo(8, 30.5);
  b.quadTo(5.5, 30.5, 5.5, 28);
  b.lineTo(5.5, 17);
  b.quadTo(5.5, 12, 12.5, 11);
  b.closeSubpath();
  QLinearGradient lg(5, 0, 27, 0);
  lg.setColorAt(0, kAmber.darker(130));
  lg.setColorAt(0.3, kAmber.lighter(150));
  lg.setColorAt(1, kAmber.darker(160));
  g.fillPath(b, lg);
  g.fillRect(QRectF(8, 13, 1.6, 15), QColor(255, 230, 200, 150));
  g.setPen(QPen(QColor(60, 30, 8), 1.0));
  g.setBrush(Qt::NoBrush);
  g.drawPath(b);
  // Label.
  g.setPen(QPen(QColor(90, 70, 50), 1.0));
  g.setBrush(QColor(250, 248, 236));
  g.drawRect(QRectF(9.5, 17.5, 13, 9));
  g.setPen(QPen(QColor(40, 40, 60), 1.0));
  g.drawLine(QPointF(11.5, 20.5), QPointF(20.5, 20.5));
  g.drawLine(QPointF(11.5, 23.5), QPointF(18.5, 23.5));
}

void Dropper(QPainter& g) {
  g.save();
  // The dropper is drawn upright around the origin on a painter turned 35° clockwise about (18,
  // 14). The glass tip at (0, 15) then lands near (9.4, 26.3) in the picture.
  g.translate(18, 14);
  g.rotate(35);
  // Glass tube, pink liquid in its lower part.
  QPainterPath tube;
  tube.moveTo(-2.5, -4);
  tube.lineTo(2.5, -4);
  tube.lineTo(2.5, 8);
  tube.lineTo(0.8, 15);
  tube.lineTo(-0.8, 15);
  tube.lineTo(-2.5, 8);
  tube.closeSubpath();
  // Level 3 is in the turned coordinates, so the liquid's surface runs square across the tube,
  // unlike in the test tube, whose path is mapped before it is filled.
  Vessel(g, tube, 3, kPink);
  // Rubber bulb.
  QPainterPath bulb = RRect(-3.5, -8, 3.5, -3.5, 1).united(RRect(-3, -15, 3, -6.5, 3));
  QLinearGradient rg(-3.5, 0, 3.5, 0);
  rg.setColorAt(0, QColor(150, 20, 20));
  rg.setColorAt(0.35, QColor(236, 80, 60));
  rg.setColorAt(1, QColor(120, 10, 10));
  g.fillPath(bulb, rg);
  g.setPen(QPen(QColor(80, 10, 10), 1.0));
  g.setBrush(Qt::NoBrush);
  g.drawPath(bulb);
  g.restore();
  // Drawn after the restore, in picture coordinates, so the drop hangs straight down although the
  // tube is tilted. It starts at (9, 24) and covers the glass tip.
  Drop(g, 9, 24, 2.6, kPink);
}

void Beaker(QPainter& g) {
  QPainterPath b = BeakerShape(7.5, 5.5, 25.5, 29.5);
  Vessel(g, b, 15, kBlue);
  Ticks(g, 20, {9, 13, 17, 21, 25}, 3.5);
}

void Erlenmeyer(QPainter& g) {
  QPainterPath e = ErlenmeyerShape(16, 2.5, 29.5, 3.5, 12.5);
  Vessel(g, e, 18.5, kBlue);
  Ticks(g, 19, {14, 20, 25}, 3);
}

void RoundFlask(QPainter& g) {
  // Cork ring.
  g.setPen(QPen(QColor(96, 64, 36), 1.0));
  g.setBrush(QColor(178, 130, 80));
  g.drawRoundedRect(QRectF(8.5, 26.5, 15, 4), 2, 2);
  // Bulb, neck and lip become one path so that the outline has no inner edges. The bulb ends at
  // 27.5 and is drawn after the cork ring, which starts at 26.5, so the flask appears to sit in
  // it. Level 18 is the circle's centre: the bulb is half full.
  QPainterPath f = Circle(16, 18, 9.5).united(RRect(12.5, 3, 19.5, 10, 0)).united(RRect(11.5, 1.5, 20.5, 4, 1));
  Vessel(g, f, 18, kPink);
}

void Burette(QPainter& g) {
  // The tapered tip overlaps the tube by one unit, from 23 to 24, and is united with it, so the
  // liquid runs through to the tip.
  QPainterPath tube = RRect(12.5, 1.5, 19.5, 24, 1).united(
      Poly({{14.5, 23}, {17.5, 23}, {16.6, 31}, {15.4, 31}}));
  Vessel(g, tube, 7, kBlue);
  Ticks(g, 16.5, {10, 13, 16, 19}, 2.5);
  // Stopcock key.
  g.setPen(QPen(kEdge, 1.0));
  // The key and its round plug go over the finished glass, hiding the joint between tube and tip.
  g.setBrush(QColor(60, 110, 200));
  g.drawRoundedRect(QRectF(9.5, 24.5, 13, 3), 1.5, 1.5);
  g.setBrush(QColor(230, 236, 240));
  g.drawEllipse(QRectF(13.5, 23.5, 5, 5));
}

void TestTube(QPainter& g) {
  g.save();
  g.translate(16, 16);
  g.rotate(30);
  QPainterPath t;
  t.moveTo(-5.5, -14.5);
  t.lineTo(5.5, -14.5);
  t.lineTo(4.5, -13);
  t.lineTo(4.5, 9);
  t.arcTo(QRectF(-4.5, 4.5, 9, 9), 0, -180);
  t.lineTo(-4.5, -13);
  t.closeSubpath();
  g.restore();
  // The path itself is turned, not the painter. Vessel then works in picture coordinates and its
  // level is a horizontal line, so the liquid stays level at y 17 in a tube tilted by 30°.
  QTransform m;
  m.translate(16, 16);
  m.rotate(30);
  QPainterPath shape = m.map(t);
  Vessel(g, shape, 17, QColor(60, 190, 110));
}

void VolumetricPipette(QPainter& g) {
  QTransform m;
  m.translate(16, 16);
  m.rotate(45);
  // Stem, bulb and tip overlap by 2.5 units along the axis, so uniting them gives one continuous
  // outline. As with the test tube, the path is mapped before filling to keep the surface
  // horizontal.
  QPainterPath p = RRect(-1.5, -16, 1.5, -4, 0.5)
                       .united(RRect(-3.5, -6.5, 3.5, 6.5, 3.5))
                       .united(Poly({{-1.5, 4}, {1.5, 4}, {0.6, 16}, {-0.6, 16}}));
  QPainterPath shape = m.map(p);
  Vessel(g, shape, 12, kBlue);
  // Mark ring on the stem.
  g.setPen(QPen(kEdge, 1.2));
  // The mark goes through the same transform as the glass, so it stays square to the stem if the
  // angle is changed.
  g.drawLine(m.map(QPointF(-2.5, -10)), m.map(QPointF(2.5, -10)));
}

void StirringRod(QPainter& g) {
  // A little liquid in a dish, the rod standing in it at a slant, swirl lines.
  QPainterPath dish;
  dish.moveTo(3.5, 22.5);
  dish.lineTo(28.5, 22.5);
  dish.quadTo(27, 30.5, 16, 30.5);
  dish.quadTo(5, 30.5, 3.5, 22.5);
  dish.closeSubpath();
  Vessel(g, dish, 24.5, kBlue);
  QPainterPath rod;
  rod.moveTo(24, 2);
  rod.lineTo(12, 27);
  // The same line is stroked twice, 3.6 wide in the edge colour and then 2.0 in pale glass, which
  // leaves a 0.8 outline on each side. The thin white stroke after that is the highlight. The
  // order must stay from widest to narrowest.
  g.setPen(QPen(kEdge, 3.6, Qt::SolidLine, Qt::RoundCap));
  g.drawPath(rod);
  g.setPen(QPen(QColor(214, 230, 242), 2.0, Qt::SolidLine, Qt::RoundCap));
  g.drawPath(rod);
  g.setPen(QPen(Qt::white, 0.8, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QPointF(23.4, 3.5), QPointF(18, 14.5));
  // Swirl.
  g.setPen(QPen(QColor(30, 70, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
  g.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right. This runs
  // from 200° to 340° through the bottom, so the swirl is the front half of the ellipse, open at
  // the top.
  g.drawArc(QRectF(5, 15, 22, 8), 200 * 16, 140 * 16);
  g.drawLine(QPointF(23.8, 21), QPointF(26.5, 19.5));
  g.drawLine(QPointF(23.8, 21), QPointF(23.2, 17.8));
}

void Thermometer(QPainter& g) {
  QPainterPath t = RRect(12.5, 1.5, 19.5, 25, 3.5).united(Circle(16, 25.5, 5));
  QLinearGradient lg(11, 0, 21, 0);
  lg.setColorAt(0, kGlassShade);
  lg.setColorAt(0.35, QColor(250, 252, 255));
  lg.setColorAt(1, kGlassShade);
  g.fillPath(t, lg);
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(Qt::NoBrush);
  g.drawPath(t);
  // Red column and bulb.
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(220, 30, 30));
  g.drawEllipse(QPointF(16, 25.5), 3.4, 3.4);
  // The column runs from 9 to 24 and so overlaps the red bulb, whose top is at 22.1; the two read
  // as one body of liquid.
  g.fillRect(QRectF(15, 9, 2, 15), QColor(220, 30, 30));
  g.setBrush(QColor(255, 170, 170));
  g.drawEllipse(QRectF(14, 23.5, 1.6, 1.6));
  Ticks(g, 17.5, {5, 8, 11, 14, 17}, 1.6);
  g.setPen(QPen(kEdge, 1.0));
  g.drawLine(QPointF(17.5, 11.5), QPointF(19, 11.5));
}

void PhMeter(QPainter& g) {
  // Cable from the box to the electrode.
  QPainterPath cable;
  // The cable is drawn before the box and the electrode so that both cover its ends: it starts at
  // x 19, inside the box's right edge at 19.5, and stops at y 6, below the electrode's top at 5.5.
  cable.moveTo(19, 18);
  cable.cubicTo(25, 18, 26, 8, 26, 6);
  g.setPen(QPen(QColor(30, 30, 30), 1.4));
  g.setBrush(Qt::NoBrush);
  g.drawPath(cable);
  // Box.
  Box(g, QRectF(1.5, 7.5, 18, 22), QColor(86, 112, 150), 2);
  Display(g, QRectF(3.5, 9.5, 14, 8), "7.0");
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(QColor(70, 200, 90));
  g.drawRect(QRectF(4.5, 21.5, 4, 3));
  g.setBrush(QColor(220, 220, 220));
  g.drawRect(QRectF(11.5, 21.5, 4, 3));
  PixelText(g, 5, 25, "pH", Qt::white);
  // Electrode.
  QPainterPath e = RRect(23.5, 5.5, 28.5, 27, 1).united(Circle(26, 28, 2.8));
  // Level 40 lies below the electrode's bottom, so no liquid is drawn and the colour passed has no
  // effect.
  Vessel(g, e, 40, kBlue);
  g.fillRect(QRectF(23.5, 5.5, 5, 3), QColor(40, 40, 40));
}

// Both icons share the glassware and differ in the yellow solid: with it, a layer lies in the
// target and grains ride in the stream; without it, the solid stays on the source's floor. The
// painting order matters: target, source, stream, then grains on top of the stream.
void Decant(QPainter& g, bool withSolid) {
  // Target beaker at the bottom right.
  QPainterPath target = BeakerShape(14.5, 17.5, 29.5, 30.5);
  Vessel(g, target, withSolid ? 24 : 24.5, kBlue);
  if (withSolid) {
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(240, 200, 60));
    g.drawRect(QRectF(15, 27.5, 14, 2.5));
  }
  // Source beaker tipped to the right over it, its lip at `lip`.
  const QPointF lip(16.5, 10.5);
  // The local outline has its lip next to the origin, so the turn of 58° pivots on the lip and the
  // pouring point stays put whatever the angle.
  QTransform t;
  t.translate(lip.x(), lip.y());
  t.rotate(58);
  QPainterPath local;
  local.moveTo(1.5, -1.5);
  local.lineTo(0, 1);
  local.lineTo(0, 10.5);
  local.quadTo(0, 12, -1.5, 12);
  local.lineTo(-8.5, 12);
  local.quadTo(-10, 12, -10, 10.5);
  local.lineTo(-10, 0);
  local.closeSubpath();
  // The outline arrives already mapped, so the level is a picture coordinate: y 8.5, two above the
  // lip. The liquid lies horizontal in the tipped beaker and reaches over the lip.
  Vessel(g, t.map(local), lip.y() - 2, kBlue);
  // Decanting leaves the solid behind on the bottom; transferring takes it along.
  if (!withSolid) g.fillPath(t.map(RRect(-9.5, 9.5, -0.5, 11.5, 0.5)), QColor(240, 200, 60));
  // Stream from the lip into the target.
  QPainterPath s;
  s.moveTo(lip + QPointF(0.5, 0.5));
  s.cubicTo(19, 12, 20.5, 15, 20.5, 24);
  // One path stroked twice: a dark 2.6 line, then a light 0.9 line along its middle, which makes
  // the stream look round.
  g.setPen(QPen(kBlue.darker(135), 2.6, Qt::SolidLine, Qt::RoundCap));
  g.setBrush(Qt::NoBrush);
  g.drawPath(s);
  g.setPen(QPen(kBlue.lighter(135), 0.9, Qt::SolidLine, Qt::RoundCap));
  g.drawPath(s);
  if (withSolid) {
    g.setPen(QPen(QColor(120, 80, 0), 0.8));
    g.setBrush(QColor(250, 210, 60));
    for (QPointF q : {QPointF(19.5, 15.0), QPointF(21.8, 19.5), QPointF(19.0, 21.5)})
      g.drawRect(QRectF(q.x() - 1.2, q.y() - 1.2, 2.4, 2.4));
  }
}

void Folder(QPainter& g) {
  QPainterPath back;
  // Painted from back to front: rear cover, sheet, front flap. The sheet spans 11.5 to 21.5 and
  // the flap starts at 14.5, so three units of paper stay visible above it.
  back.moveTo(2.5, 7.5);
  back.lineTo(10.5, 7.5);
  back.lineTo(12.5, 9.5);
  back.lineTo(25.5, 9.5);
  back.lineTo(25.5, 26.5);
  back.lineTo(2.5, 26.5);
  back.closeSubpath();
  g.setPen(QPen(QColor(120, 84, 10), 1.0));
  g.setBrush(QColor(214, 170, 50));
  g.drawPath(back);
  // A sheet sticking out.
  g.setPen(QPen(QColor(120, 120, 120), 1.0));
  g.setBrush(Qt::white);
  g.drawRect(QRectF(6.5, 11.5, 16, 10));
  // Front flap, open.
  QPainterPath front;
  front.moveTo(6.5, 14.5);
  front.lineTo(30.5, 14.5);
  front.lineTo(25.5, 26.5);
  front.lineTo(2.5, 26.5);
  front.closeSubpath();
  QLinearGradient lg(0, 14, 0, 27);
  lg.setColorAt(0, QColor(255, 230, 120));
  lg.setColorAt(1, QColor(236, 186, 52));
  g.setPen(QPen(QColor(120, 84, 10), 1.0));
  g.setBrush(lg);
  g.drawPath(front);
}

void Disk(QPainter& g) {
  QPainterPath d;
  d.moveTo(3.5, 3.5);
  d.lineTo(25.5, 3.5);
  d.lineTo(28.5, 6.5);
  d.lineTo(28.5, 28.5);
  d.lineTo(3.5, 28.5);
  d.closeSubpath();
  QLinearGradient lg(0, 3, 0, 29);
  lg.setColorAt(0, QColor(80, 110, 200));
  lg.setColorAt(1, QColor(36, 56, 130));
  g.setPen(QPen(QColor(16, 24, 60), 1.0));
  g.setBrush(lg);
  g.drawPath(d);
  // Metal shutter.
  g.setPen(QPen(QColor(70, 70, 80), 1.0));
  g.setBrush(QColor(200, 204, 210));
  g.drawRect(QRectF(9.5, 3.5, 13, 8));
  g.setBrush(QColor(60, 70, 110));
  g.drawRect(QRectF(17.5, 5.5, 3, 4));
  // Label.
  g.setPen(QPen(QColor(120, 120, 120), 1.0));
  g.setBrush(QColor(250, 250, 244));
  g.drawRect(QRectF(7.5, 15.5, 17, 13));
  g.setPen(QPen(QColor(200, 40, 40), 1.0));
  g.drawLine(QPointF(8, 18.5), QPointF(24, 18.5));
  g.setPen(QPen(QColor(110, 120, 140), 1.0));
  g.drawLine(QPointF(9.5, 22.5), QPointF(22.5, 22.5));
  g.drawLine(QPointF(9.5, 25.5), QPointF(19.5, 25.5));
}

void Star(QPainter& g, QPointF c, double rOut, double rIn) {
  QPainterPath s;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36° apart, outer and inner radius in turn, starting at the top. The sine is
    // subtracted because y grows downward. With centre (24.5, 8) and outer radius 7 the top point
    // is at y 1 and the rightmost near x 31.2, just inside the 32-pixel picture.
    const double a = M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? rIn : rOut;
    QPointF q(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    if (i == 0) s.moveTo(q);
    else s.lineTo(q);
  }
  s.closeSubpath();
  g.setPen(QPen(QColor(150, 90, 0), 1.0));
  g.setBrush(QColor(255, 214, 40));
  g.drawPath(s);
}

void NewPractice(QPainter& g) {
  QPainterPath page;
  page.moveTo(4.5, 2.5);
  page.lineTo(18.5, 2.5);
  page.lineTo(24.5, 8.5);
  page.lineTo(24.5, 29.5);
  page.lineTo(4.5, 29.5);
  page.closeSubpath();
  g.setPen(QPen(QColor(90, 90, 100), 1.0));
  g.setBrush(Qt::white);
  g.drawPath(page);
  g.setBrush(QColor(220, 224, 230));
  // This triangle fills the corner cut out of the page outline, in grey, as the turned-down fold.
  g.drawPath(Poly({{18.5, 2.5}, {18.5, 8.5}, {24.5, 8.5}}));
  g.setPen(QPen(QColor(150, 160, 176), 1.0));
  for (double y : {6.5, 9.5}) g.drawLine(QPointF(7, y), QPointF(16, y));
  QPainterPath e = ErlenmeyerShape(14.5, 12.5, 27.5, 2.5, 7.5);
  Vessel(g, e, 21, kPink);
  // Drawn last, so the star lies over the folded corner and the page's edge.
  Star(g, QPointF(24.5, 8), 7, 3);
}

void GasReactor(QPainter& g) {
  // Jar with a clamped lid, a valve and a gauge, as on the bench.
  QPainterPath jar = RRect(4.5, 9.5, 27.5, 30.5, 2);
  Vessel(g, jar, 21, kBlue);
  Ticks(g, 20, {14, 18, 22, 26}, 3);
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(QColor(150, 156, 164));
  // The lid reaches from 6.5 to 10.5 and is painted over the jar's top edge at 9.5, hiding the
  // rounded corners.
  g.drawRoundedRect(QRectF(2.5, 6.5, 27, 4), 1, 1);
  // Gauge.
  g.setBrush(Qt::white);
  g.drawEllipse(QPointF(9, 4), 3.2, 3.2);
  g.setPen(QPen(QColor(200, 0, 0), 1.0));
  g.drawLine(QPointF(9, 4), QPointF(10.6, 2.4));
  // Valve.
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(QColor(110, 110, 118));
  g.drawRect(QRectF(21.5, 3.5, 3, 3));
  g.setBrush(QColor(220, 40, 30));
  g.drawRect(QRectF(19.5, 1.5, 7, 2));
}

void HotPlate(QPainter& g) {
  // Plate on top, glowing.
  Box(g, QRectF(2.5, 14.5, 27, 14), QColor(190, 188, 180));
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(QColor(60, 60, 66));
  g.drawRoundedRect(QRectF(4.5, 10.5, 23, 4), 1, 1);
  g.setPen(QPen(QColor(255, 80, 30), 1.0));
  g.drawLine(QPointF(6.5, 12.5), QPointF(25.5, 12.5));
  // Heat waves.
  g.setPen(QPen(QColor(230, 60, 20), 1.1, Qt::SolidLine, Qt::RoundCap));
  g.setBrush(Qt::NoBrush);
  for (double x : {9.0, 16.0, 23.0}) {
    QPainterPath w;
    w.moveTo(x, 8.5);
    // The two control points lie on opposite sides of x, which bends the line into an S. It is
    // drawn upward from just above the plate.
    w.cubicTo(x - 2, 6.5, x + 2, 4.5, x, 1.5);
    g.drawPath(w);
  }
  // Level bars and knob.
  for (int i = 0; i < 3; ++i) g.fillRect(QRectF(5 + 4 * i, 19, 3, 2), QColor(230, 30, 20));
  // The fourth bar continues the three red ones at x 5, 9 and 13 with the same spacing of 4, in
  // grey.
  g.fillRect(QRectF(17, 19, 3, 2), QColor(90, 90, 90));
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(QColor(40, 40, 44));
  g.drawEllipse(QPointF(24.5, 21.5), 3, 3);
  g.setPen(QPen(Qt::white, 1.0));
  g.drawLine(QPointF(24.5, 21.5), QPointF(24.5, 19));
}

void Balance(QPainter& g) {
  // Pan on its post, body with a display.
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(QColor(120, 120, 128));
  // The post goes first: the pan then covers its top, and the body, which starts at 15.5, meets
  // its foot.
  g.drawRect(QRectF(14.5, 10.5, 3, 5));
  QLinearGradient pan(0, 7, 0, 11);
  pan.setColorAt(0, QColor(236, 238, 240));
  pan.setColorAt(1, QColor(150, 154, 160));
  g.setBrush(pan);
  g.drawRoundedRect(QRectF(4.5, 8.5, 23, 3), 1.5, 1.5);
  Box(g, QRectF(1.5, 15.5, 29, 14), QColor(196, 198, 204));
  Display(g, QRectF(4.5, 18.5, 17, 8), "115");
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(QColor(40, 90, 220));
  g.drawEllipse(QPointF(26, 20.5), 2, 2);
  g.setBrush(QColor(220, 30, 30));
  g.drawEllipse(QPointF(26, 26), 1.6, 1.6);
}

// A broad arrow bending back over a flask's mouth: undo points left, redo right.
void HistoryArrow(QPainter& g, bool redo) {
  g.save();
  if (redo) {
    // Mirrors the drawing about the icon's middle, x becoming 32 - x: the arrow tip at 3.5 moves
    // to 28.5. One outline thus serves both directions, and the vertical gradient is not affected
    // by the flip.
    g.translate(32, 0);
    g.scale(-1, 1);
  }
  // The arc of the arrow's body, from the lower right up and over to the left.
  QPainterPath body;
  // The band is 6 wide at both ends, from 20.5 to 26.5 at the foot and from 9.5 to 15.5 where it
  // meets the arrowhead. Move both curves together to keep that width.
  body.moveTo(26.5, 25.5);
  body.cubicTo(27.5, 13.5, 20.5, 8.5, 12.5, 9.5);
  body.lineTo(12.5, 4.5);
  body.lineTo(3.5, 12.5);
  body.lineTo(12.5, 20.5);
  body.lineTo(12.5, 15.5);
  body.cubicTo(18.5, 14.5, 21.5, 18.5, 20.5, 25.5);
  body.closeSubpath();
  QLinearGradient fill(0, 4, 0, 26);
  fill.setColorAt(0, QColor(120, 186, 250));
  fill.setColorAt(1, kBlue.darker(130));
  g.setPen(QPen(kEdge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  g.setBrush(fill);
  g.drawPath(body);
  // Glass highlight along the arc.
  g.setPen(QPen(QColor(255, 255, 255, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
  g.setBrush(Qt::NoBrush);
  QPainterPath shine;
  shine.moveTo(13.5, 11.5);
  shine.cubicTo(19.5, 11.0, 23.5, 14.5, 24.5, 20.5);
  g.drawPath(shine);
  g.restore();
}

using IconPainter = std::function<void(QPainter&)>;

const IconPainter& IconFor(int index) {
  // The position in this list is the toolbar image index, so entries must not be reordered or
  // removed. The two null entries, 7 and 11, hold their places so that later icons keep their
  // numbers. The table is built on the first call and the returned reference stays valid.
  static const std::array<IconPainter, kToolbarImages> painters{{
      Water, ReagentBottle, Dropper, Beaker, Erlenmeyer, RoundFlask, Burette, nullptr, TestTube,
      VolumetricPipette, StirringRod, nullptr, Thermometer, PhMeter,
      [](QPainter& g) { Decant(g, false); }, [](QPainter& g) { Decant(g, true); }, Folder, Disk,
      NewPractice, GasReactor, HotPlate, Balance,
      [](QPainter& g) { HistoryArrow(g, false); }, [](QPainter& g) { HistoryArrow(g, true); },
  }};
  // Throws std::out_of_range for an index outside the table; a negative one becomes a huge size_t
  // and is refused as well.
  return painters.at(static_cast<size_t>(index));
}

// Brighter, more saturated copy for the hot strip.
QImage Hot(const QImage& src) {
  // The colours are changed with straight alpha, since premultiplied channels would make soft
  // edges look darker than they are. The result goes back to the premultiplied format so that
  // normal and hot icons come in the same one.
  QImage out = src.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QColor c = QColor::fromRgba(line[x]);
      if (c.alpha() == 0) continue;
      float h, s, v, a;
      c.getHsvF(&h, &s, &v, &a);
      // Saturation 0.5 becomes 0.5 × 1.45 + 0.08 = 0.805. Values up to 0.08 miss the fixed part,
      // so greys and white stay close to neutral instead of taking on a tint: 0.05 becomes about
      // 0.07. Both results are capped at 1.
      s = std::min(1.0f, s * 1.45f + (s > 0.08f ? 0.08f : 0.0f));
      v = std::min(1.0f, v * 1.12f + 0.03f);
      // Qt reports hue -1 for a pure grey. Zero takes its place, which leaves the colour unchanged
      // because the saturation is 0 there.
      c.setHsvF(h < 0 ? 0 : h, s, v, a);
      line[x] = c.rgba();
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Canvas(int w, int h) {
  // The qualified name selects the three-argument Canvas of the enclosing namespace; unqualified,
  // this two-argument function would hide it. Clearing to transparent is what lets Keyed tell
  // background from drawing later.
  QImage img = artwork::Canvas(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

}  // namespace

// Turns a picture with alpha into an opaque one in which the background is exactly `key`. Soft
// edges are blended against `neutral`, not against the key, so no fringe of the key colour
// surrounds the shape on a face close to the neutral colour.
QImage Keyed(const QImage& argb, QRgb key, QRgb neutral) {
  // Straight alpha is needed because the blend below multiplies each channel by alpha itself.
  const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  // A new image starts with ratio 1, so the source's ratio is copied to keep the same logical
  // size. The loops run over device pixels and need no scaling.
  out.setDevicePixelRatio(src.devicePixelRatio());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const QRgb p = src.pixel(x, y);
      const int a = qAlpha(p);
      // Alpha 95 and below turns into background; from 96 up the pixel counts as drawn. There is
      // no half-transparent result, so this limit decides how thick the edges look.
      if (a < kKeyAlpha) {
        out.setPixel(x, y, key);
        continue;
      }
      // Adding 127 rounds the division to the nearest value. With alpha 128, a channel of 34 over
      // a neutral 212 gives (4352 + 26924 + 127) / 255 = 123. At alpha 255 the channel comes back
      // unchanged.
      auto mix = [a](int c, int n) { return (c * a + n * (255 - a) + 127) / 255; };
      QRgb c = qRgb(mix(qRed(p), qRed(neutral)), mix(qGreen(p), qGreen(neutral)),
                    mix(qBlue(p), qBlue(neutral)));
      // A drawn pixel never takes the key colour itself.
      if ((c & 0xffffff) == (key & 0xffffff)) c = qRgb(qRed(c), qGreen(c) ^ 1, qBlue(c));
      // With a white key, for instance, a pure white highlight is stored as (255, 254, 255): the
      // eye sees no difference, but it is not taken for background.
      out.setPixel(x, y, c);
    }
  return out;
}

// Draws one icon on a transparent square. An index whose table entry is null gives an empty
// picture, and an index outside the table throws.
QImage ToolbarIcon(int index, bool hot) {
  QImage img = Canvas(kToolbarIcon, kToolbarIcon);
  const IconPainter& paint = IconFor(index);
  // Calling an empty std::function would throw, so the null places are skipped here.
  if (paint) {
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, true);
    paint(g);
  }
  // The painter's block has ended by now, so the image is complete when it is read. The hot
  // colours are applied before any keying; done afterwards they would shift the key colour too.
  return hot ? Hot(img) : img;
}

QImage ToolbarStrip(bool hot) {
  // No fill is needed: the keyed icons are opaque and stand edge to edge, image i at x = i ×
  // kToolbarIcon, so they cover the whole strip. A null entry becomes a cell of pure key colour,
  // which keeps the later images at their offsets.
  QImage strip = artwork::Canvas(kToolbarImages * kToolbarIcon, kToolbarIcon, QImage::Format_RGB32);
  QPainter p(&strip);
  for (int i = 0; i < kToolbarImages; ++i)
    p.drawImage(i * kToolbarIcon, 0, Keyed(ToolbarIcon(i, hot), kKeyMagenta, kNeutral.rgb()));
  return strip;
}

// ---------------------------------------------------------------- product face

void DrawProductFlask(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The flask is designed 256 units high and scaled by the box's height alone; the width serves
  // just to centre it. A box much narrower than it is high would be overrun at the sides.
  const double s = box.height() / 256.0;
  // Used for minimum line widths. In a box 16 high, s is 0.0625 and px 16 units, so the outline is
  // 1.15 × 16 = 18.4 units instead of 7, which would be under half a pixel. From a height of about
  // 42 up, the fixed 7 units win.
  const double px = 1.0 / s;  // one device pixel in flask units
  // Below a height of 40 the bubbles, the second streak and the graduation marks are left out, as
  // they would blur into the liquid.
  const bool detailed = box.height() >= 40;
  // Translation comes before scaling, so the offset is in the caller's units: it puts the axis,
  // unit 128, on the middle of the box and unit 0 on its top edge.
  painter.translate(box.center().x() - 128 * s, box.top());
  painter.scale(s, s);
  const double cx = 128;
  // Outline of the flask: lip, neck, shoulders, cone, rounded base.
  QPainterPath f;
  f.moveTo(cx - 34, 10);
  f.quadTo(cx - 34, 4, cx - 28, 4);
  f.lineTo(cx + 28, 4);
  f.quadTo(cx + 34, 4, cx + 34, 10);
  f.quadTo(cx + 34, 18, cx + 26, 20);
  f.lineTo(cx + 26, 84);
  f.quadTo(cx + 26, 96, cx + 34, 108);
  f.lineTo(cx + 102, 220);
  f.quadTo(cx + 116, 246, cx + 86, 248);
  f.lineTo(cx - 86, 248);
  f.quadTo(cx - 116, 246, cx - 102, 220);
  f.lineTo(cx - 34, 108);
  f.quadTo(cx - 26, 96, cx - 26, 84);
  f.lineTo(cx - 26, 20);
  f.quadTo(cx - 34, 18, cx - 34, 10);
  f.closeSubpath();
  const QRectF r = f.boundingRect();
  // Glass.
  QLinearGradient glass(r.left(), 0, r.right(), 0);
  glass.setColorAt(0, QColor(176, 200, 222));
  glass.setColorAt(0.25, QColor(238, 245, 250));
  glass.setColorAt(0.7, QColor(226, 236, 244));
  glass.setColorAt(1, QColor(160, 186, 210));
  painter.fillPath(f, glass);
  // Liquid: a magenta indicator turning violet toward the bottom.
  const double level = 150;
  QPainterPath liquid = f.intersected(Below(level));
  QLinearGradient lg(0, level, 0, 250);
  lg.setColorAt(0, QColor(246, 92, 196));
  lg.setColorAt(1, QColor(150, 30, 160));
  painter.fillPath(liquid, lg);
  // A second, translucent pass over the same liquid: the first gradient runs downward, this one
  // darkens the sides, and together they make the body look round.
  QLinearGradient side(r.left(), 0, r.right(), 0);
  side.setColorAt(0, QColor(60, 0, 60, 90));
  side.setColorAt(0.3, QColor(255, 255, 255, 40));
  side.setColorAt(0.75, QColor(0, 0, 0, 0));
  side.setColorAt(1, QColor(60, 0, 60, 110));
  painter.fillPath(liquid, side);
  painter.save();
  painter.setClipPath(f);
  // Surface of the liquid, seen slightly from above.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 170, 230));
  // Centred on the level, from 145 to 155. Its half-width of 64 is a little more than the cone's
  // at that height, 34 + 42 × 68 / 112 = 59.5, so it reaches both walls and the clip trims the
  // rest.
  painter.drawEllipse(QRectF(cx - 64, level - 5, 128, 10));
  if (detailed) {
    // Bubbles rising.
    painter.setPen(QPen(QColor(255, 255, 255, 220), std::max(2.0, 1.0 * px)));
    painter.setBrush(QColor(255, 255, 255, 70));
    for (auto [bx, by, br] : {std::tuple{cx + 22.0, 196.0, 9.0}, {cx - 8.0, 216.0, 6.0},
                              {cx + 44.0, 226.0, 5.0}, {cx + 4.0, 178.0, 5.0}, {cx - 30.0, 232.0, 4.0}})
      painter.drawEllipse(QPointF(bx, by), br, br);
  }
  // Highlight streaks.
  QPainterPath streak;
  streak.moveTo(cx - 16, 22);
  streak.lineTo(cx - 12, 22);
  streak.lineTo(cx - 12, 92);
  streak.lineTo(cx - 62, 212);
  streak.lineTo(cx - 72, 212);
  streak.lineTo(cx - 18, 92);
  streak.closeSubpath();
  painter.fillPath(streak, QColor(255, 255, 255, 200));
  if (detailed) {
    painter.setPen(QPen(QColor(255, 255, 255, 150), 4));
    painter.drawLine(QPointF(cx + 14, 24), QPointF(cx + 14, 80));
  }
  // The clip has to go before the outline is drawn, because half of that pen's width lies outside
  // the path and would be cut off.
  painter.restore();
  // Graduation marks.
  if (detailed) {
    painter.setPen(QPen(QColor(34, 58, 84), std::max(4.0, 1.0 * px), Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 3; ++i) {
      const double y = 132 + 28 * i;
      // The wall runs from (cx + 34, 108) to (cx + 102, 220), 68 across for 112 down. At y 132 it
      // is at 128 + 34 + 14.6 = 176.6, so that mark goes from 146.6 to 168.6. Change these numbers
      // along with the outline above.
      const double edge = cx + 34 + (y - 108) * 68.0 / 112.0;  // the cone's right side
      painter.drawLine(QPointF(edge - 30, y), QPointF(edge - 8, y));
    }
  }
  // Outline last, at least one device pixel wide.
  painter.setPen(QPen(QColor(28, 44, 70), std::max(7.0, 1.15 * px), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(f);
  painter.restore();
}

QImage ProgramIcon(int size) {
  QImage img = Canvas(size, size);
  QPainter p(&img);
  // From 32 pixels up, 1/32 of the size is left free on each side: 64 gives a margin of 2 and a
  // flask 60 high. Smaller icons use the full height, since they have no pixels to spare.
  const double margin = size >= 32 ? size / 32.0 : 0.0;
  DrawProductFlask(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
  return img;
}

// ---------------------------------------------------------------- cursors

QImage CursorPicture(int id) {
  if (id == 182) return PlotCursor();
  QImage img = Canvas(32, 32);
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing, true);
  // The shapes below are placed relative to the hot spot, so the picture follows when it is moved,
  // but they must still fit in 32 × 32. An id without a case gives a fully transparent picture.
  const QPoint hot = CursorHotSpot(id);
  switch (id) {
    case kCursorPour: {
      // A beaker tipped to the right, its lip on the hot spot, a stream
      // falling from the lip.
      const QPointF lip(hot.x() + 0.5, hot.y() + 0.5);
      QTransform t;
      t.translate(lip.x(), lip.y());
      t.rotate(55);
      QPainterPath local;
      local.moveTo(1.5, -1.5);
      local.lineTo(0, 1);
      local.lineTo(0, 12.5);
      local.quadTo(0, 14, -1.5, 14);
      local.lineTo(-10.5, 14);
      local.quadTo(-12, 14, -12, 12.5);
      local.lineTo(-12, 0);
      local.closeSubpath();
      // One mapped path serves both the halo and the beaker, so the two cannot drift apart.
      const QPainterPath beaker = t.map(local);
      QPainterPath s;
      s.moveTo(lip);
      // The stream's end is fixed at y 30.5, near the picture's lower edge, while the rest of the
      // curve follows the lip.
      s.cubicTo(lip.x() + 1.5, lip.y() + 1, lip.x() + 2, lip.y() + 4, lip.x() + 2, 30.5);
      // White halo so the cursor shows on any background.
      g.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      g.setBrush(Qt::white);
      g.drawPath(beaker);
      // White 4.4 wide under blue 2.2 leaves a 1.1 halo on each side. The halos of both shapes are
      // painted before either colour, so neither halo cuts into the other shape.
      g.setPen(QPen(Qt::white, 4.4, Qt::SolidLine, Qt::RoundCap));
      g.setBrush(Qt::NoBrush);
      g.drawPath(s);
      g.setPen(QPen(QColor(30, 80, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
      g.drawPath(s);
      Vessel(g, beaker, lip.y() - 2.5, kBlue, 1.3);
      break;
    }
    case kCursorPan: {
      // Four-way arrow.
      QPainterPath a;
      const double c = hot.x() + 0.5, m = hot.y() + 0.5;
      // Builds the upward arm around the origin and turns it about the centre of the hot pixel.
      // The tip is 15.5 away, so a hot spot far from the picture's middle would cut an arm off.
      auto arm = [&](double ang) {
        QTransform t;
        t.translate(c, m);
        t.rotate(ang);
        return t.map(Poly({{-2, -3}, {-2, -10}, {-5.5, -10}, {0, -15.5}, {5.5, -10}, {2, -10}, {2, -3}}));
      };
      for (double ang : {0.0, 90.0, 180.0, 270.0}) a = a.united(arm(ang));
      // The arms begin 3 from the centre, inside the disc of radius 4.5, so all parts join.
      // Uniting and simplifying leaves a single outer contour for the outline to follow.
      a = a.united(Circle(c, m, 4.5)).simplified();
      g.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      g.setBrush(Qt::white);
      g.drawPath(a);
      g.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      g.setBrush(Qt::white);
      g.drawPath(a);
      g.setPen(Qt::NoPen);
      g.setBrush(Qt::black);
      g.drawEllipse(QPointF(c, m), 1.6, 1.6);
      break;
    }
    case kCursorLink: {
      // Pointing hand, the tip of the index finger on the hot spot.
      const double fx = hot.x(), fy = hot.y() + 0.5;
      // Fingers, palm, thumb and cuff overlap and are united so that halo and outline run around
      // the whole hand. The cuff ends at fy + 30, so a hot spot lower than y 1 would push it out
      // of the 32-pixel picture.
      QPainterPath hand = RRect(fx - 2.5, fy, fx + 2.5, fy + 17, 2.5)
                              .united(RRect(fx + 2, fy + 8, fx + 6.5, fy + 19, 2.2))
                              .united(RRect(fx + 6.5, fy + 9, fx + 11, fy + 19, 2.2))
                              .united(RRect(fx + 11, fy + 10.5, fx + 15, fy + 19, 2))
                              .united(RRect(fx - 2.5, fy + 14, fx + 15, fy + 27, 4))
                              .united(TubeAlong([&] {
                                QPainterPath axis;
                                axis.moveTo(fx - 1, fy + 21);
                                axis.lineTo(fx - 6.5, fy + 14.5);
                                return axis;
                              }(), 5, Qt::RoundCap))
                              .united(RRect(fx + 0.5, fy + 25, fx + 14, fy + 30, 1))
                              .simplified();
      g.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      g.setBrush(Qt::white);
      g.drawPath(hand);
      g.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      g.setBrush(Qt::white);
      g.drawPath(hand);
      // Cuff and the lines between the fingers.
      g.fillRect(QRectF(fx + 1, fy + 25.5, 12.5, 4), QColor(60, 90, 180));
      g.setPen(QPen(Qt::black, 1.0));
      // The union removed the edges between the fingers, so these short lines draw them back in.
      g.drawLine(QPointF(fx + 2.2, fy + 13), QPointF(fx + 2.2, fy + 17));
      g.drawLine(QPointF(fx + 6.6, fy + 13), QPointF(fx + 6.6, fy + 17.5));
      g.drawLine(QPointF(fx + 11, fy + 14), QPointF(fx + 11, fy + 18));
      break;
    }
    default:
      break;
  }
  return img;
}

// ---------------------------------------------------------------- check mark

QImage CheckMark() {
  QImage img = Canvas(kCheckSide, kCheckSide);
  {
    // The painter lives in its own block so that it has finished with the image before Keyed reads
    // it.
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath tick;
    tick.moveTo(3.5, 10.5);
    tick.lineTo(8, 15);
    tick.lineTo(16.5, 4.5);
    // The tick is stroked dark at 4.6 and then green at 2.4, which leaves a dark rim of 1.1 on
    // each side.
    g.setPen(QPen(QColor(0, 70, 0), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(tick);
    g.setPen(QPen(QColor(40, 190, 60), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(tick);
  }
  // Antialiased against the button's grey face, the rest white (transparent).
  return Keyed(img, kKeyWhite, qRgb(192, 192, 192));
}

// ---------------------------------------------------------------- notes buttons
// Drawn at 16 x 16 on pixel centres, in the colours of the toolbar images.

namespace {

const QColor kPaper(252, 252, 246);
const QColor kInk(70, 86, 110);

// A sheet of paper with a folded corner.
void Sheet(QPainter& g, const QRectF& r) {
  // The upper right corner is cut off by 3 and then filled as the fold below, so the sheet must be
  // clearly larger than 3 each way. The fold's brush is left set on the painter.
  QPainterPath p;
  p.moveTo(r.left(), r.top());
  p.lineTo(r.right() - 3, r.top());
  p.lineTo(r.right(), r.top() + 3);
  p.lineTo(r.right(), r.bottom());
  p.lineTo(r.left(), r.bottom());
  p.closeSubpath();
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(kPaper);
  g.drawPath(p);
  g.setBrush(kGlassShade);
  g.drawPolygon(QPolygonF({QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3),
                           QPointF(r.right(), r.top() + 3)}));
}

void PrinterIcon(QPainter& g) {
  // Paper going in at the back.
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(kPaper);
  g.drawRect(QRectF(4.5, 1.5, 7, 5));
  // Body.
  QLinearGradient body(0, 6, 0, 12);
  body.setColorAt(0, QColor(196, 204, 214));
  body.setColorAt(1, QColor(120, 132, 148));
  // The outline pen set for the paper is still in force here. The body is painted over the paper's
  // lower end, at 6.5, so the sheet seems to go in behind it.
  g.setBrush(body);
  g.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.2, 1.2);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(60, 200, 90));
  g.drawRect(QRectF(11.5, 7, 1.5, 1.5));
  // The printed sheet coming out in front, with lines of text.
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(kPaper);
  // Starts inside the body, at 9.5 against its lower edge at 11.5, and is painted over it, so the
  // sheet appears to come out in front.
  g.drawRect(QRectF(3.5, 9.5, 9, 5));
  g.setPen(QPen(kInk, 1.0));
  g.drawLine(QPointF(5, 11.5), QPointF(11, 11.5));
  g.drawLine(QPointF(5, 13), QPointF(9, 13));
}

void BookIcon(QPainter& g) {
  // Blue cover under two open pages.
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(kBlue.darker(120));
  QPainterPath cover;
  cover.moveTo(0.5, 3.5);
  cover.lineTo(0.5, 13.5);
  cover.lineTo(8, 14.5);
  cover.lineTo(15.5, 13.5);
  cover.lineTo(15.5, 3.5);
  cover.closeSubpath();
  g.drawPath(cover);
  // Both pages come from the same numbers mirrored about the spine at x 8: the outer edges fall at
  // 1.5 and 14.5, leaving one unit of the cover visible on each side.
  for (int side : {-1, 1}) {
    QPainterPath page;
    page.moveTo(8, 4);
    page.quadTo(8 + side * 3.5, 1.5, 8 + side * 6.5, 2.5);
    page.lineTo(8 + side * 6.5, 12.5);
    page.quadTo(8 + side * 3.5, 11.5, 8, 13.5);
    page.closeSubpath();
    g.setBrush(kPaper);
    g.drawPath(page);
    g.setPen(QPen(kInk, 1.0));
    for (double y : {5.5, 7.5, 9.5})
      g.drawLine(QPointF(8 + side * 2, y), QPointF(8 + side * 5.5, y - 0.5));
    // The text lines changed the pen; without this the second page would be outlined in the ink
    // colour.
    g.setPen(QPen(kEdge, 1.0));
  }
}

void ResultsIcon(QPainter& g) {
  Sheet(g, QRectF(1.5, 0.5, 10, 14));
  // A small plot on the sheet.
  g.setPen(QPen(kInk, 1.0));
  g.drawLine(QPointF(3.5, 3), QPointF(3.5, 11.5));
  g.drawLine(QPointF(3.5, 11.5), QPointF(9.5, 11.5));
  g.setPen(QPen(QColor(200, 40, 40), 1.2));
  g.drawPolyline(QPolygonF({QPointF(4.5, 10), QPointF(6, 8.5), QPointF(7.5, 6), QPointF(9.5, 5)}));
  // Pencil across the corner.
  g.save();
  // The pencil is drawn upright around the origin and turned 35° clockwise, which brings its point
  // from (0, 5) to about (9.6, 14.1), at the sheet's lower right.
  g.translate(12.5, 10);
  g.rotate(35);
  g.setPen(QPen(kEdge, 1.0));
  g.setBrush(QColor(246, 196, 60));
  g.drawRect(QRectF(-1.5, -6, 3, 8));
  g.setBrush(QColor(236, 208, 170));
  g.drawPolygon(QPolygonF({QPointF(-1.5, 2), QPointF(1.5, 2), QPointF(0, 5)}));
  g.restore();
}

void ProcedureIcon(QPainter& g) {
  Sheet(g, QRectF(2.5, 0.5, 11, 15));
  // Steps: a tick for each done, lines of text beside them.
  for (int i = 0; i < 3; ++i) {
    // The rows fall at 4.5, 8 and 11.5. The first two get a tick and the last an empty box, for a
    // procedure still in progress.
    const double y = 4.5 + i * 3.5;
    g.setPen(QPen(QColor(30, 140, 60), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (i < 2)
      g.drawPolyline(QPolygonF({QPointF(4, y), QPointF(5, y + 1), QPointF(6.5, y - 1.2)}));
    else {
      g.setPen(QPen(kEdge, 1.0));
      g.setBrush(Qt::NoBrush);
      g.drawRect(QRectF(4, y - 1.5, 2.5, 2.5));
    }
    g.setPen(QPen(kInk, 1.0));
    g.drawLine(QPointF(8, y + 0.5), QPointF(11.5, y + 0.5));
  }
}

}  // namespace

QImage NotesIcon(int number) {
  // A number without a case returns this canvas as it is, fully transparent but not null, so the
  // result cannot be used to test whether a number exists.
  QImage img = Canvas(kNoteSide, kNoteSide);
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing, true);
  switch (number) {
    case 169: PrinterIcon(g); break;
    case 170: BookIcon(g); break;
    case 171: ResultsIcon(g); break;
    case 172: ProcedureIcon(g); break;
    default: break;
  }
  return img;
}

QImage ShellBitmap(int number) {
  // Notes pictures are drawn with alpha and keyed here like the toolbar images, with the same key
  // and neutral colour. This check comes first, so a number it accepts never reaches the switch.
  if (NotesButtonPicture(number)) return Keyed(NotesIcon(number), kKeyMagenta, kNeutral.rgb());
  switch (number) {
    case 166: return ToolbarStrip(false);
    case 167: return ToolbarStrip(true);
    case 174: return CheckMark();
    case 102: return SplashPicture();
    case 190: return AboutPicture();
    case 144: return StopcockPicture();
    case 145: return DropStrip();
    // A null image tells the caller that the number is not one of these pictures.
    default: return QImage();
  }
}

}  // namespace korvo::artwork
