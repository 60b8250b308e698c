// Glassware and the other vessels: three frames each (picture, interior
// shape, glass overlay), drawn so that the liquid rows the vessels compute
// from a volume meet the graduation marks printed on the glass.
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "ArtworkCatalogue.h"
#include "Pictures.h"

namespace korvo::artwork {

namespace {

// One line of a graduation scale. Scale turns the volume into a picture row through the vessel's
// own level rule, so a mark moves with the liquid and is never placed by hand.
struct Mark {
  double volume;  // volume whose surface row the mark sits on
  // Used as the index into Scale's three tick lengths, so it must stay within 0..2.
  int kind;       // 0 minor, 1 medium, 2 major
  // Left empty for a bare tick; Scale then skips the whole search for a place to print.
  std::string text;
};

// Leftmost and rightmost interior column on a row, or -1.
std::pair<int, int> InteriorSpan(const Piece& p, int row) {
  // Both ends stay -1 when the row lies outside the picture or holds only white pixels. Callers
  // must be ready for that pair: with ir = -1 no number can fit to the right of a tick.
  int l = -1, r = -1;
  if (row < 0 || row >= p.h) return {l, r};
  for (int x = 0; x < p.w; ++x)
    if (LogicalPixel(p.interior, x, row) != qRgb(255, 255, 255)) {
      // The first coloured pixel fixes the left end and each later one moves the right end, so
      // white gaps inside the row are bridged and not reported.
      if (l < 0) l = x;
      r = x;
    }
  return {l, r};
}

// The white label patch of the vessel with the given type code.
void VesselLabelPatch(Piece& p, int typeCode) {
  // The rectangle comes from the vessel class itself, so the patch lies where the program keeps
  // its label area.
  const LabelRect label = Label(typeCode);
  LabelPatch(p, label.left, label.top, label.right, label.bottom);
}

// Tests the box x0..x1, y0..y1, ends included, against the label grown by one pixel on each side,
// so a number that merely touches the patch counts as a collision. An empty label collides with
// nothing, which is how vessels without a label use Scale's default argument.
bool InLabel(const LabelRect& lab, int x0, int x1, int y0, int y1) {
  if (lab.Empty()) return false;
  return x1 >= lab.left - 1 && x0 <= lab.right + 1 && y1 >= lab.top - 1 && y0 <= lab.bottom + 1;
}

// Graduation scale: ticks start at column x and run right (`lengths` per
// kind); numbers go right of the tick, or left when they do not fit inside
// the glass or would touch the label patch.
void Scale(Piece& p, int typeCode, int x, const std::vector<Mark>& marks,
           std::array<int, 3> lengths, const LabelRect& label = {}, bool numbersLeft = false) {
  for (const Mark& m : marks) {
    int row = LevelRow(typeCode, m.volume);
    // A mark whose row comes out as 0 or less is asked for again a millionth of a unit lower,
    // which gives the row just under that volume instead.
    if (row <= 0) row = LevelRow(typeCode, m.volume - 1e-6);
    int len = lengths[m.kind];
    // Last column of the tick, inclusive. With x = 48 and a length of 8 the tick covers columns 48
    // to 55, and a number to its right starts at 57, leaving column 56 blank.
    int x1 = x + len - 1;
    if (!m.text.empty()) {
      int tw = TextWidth(m.text);
      // The span is measured on the interior already drawn into the piece, so DrawGlass has to run
      // before Scale. It is taken for each row because in a conical flask the room for a number
      // changes with the height.
      auto [il, ir] = InteriorSpan(p, row);
      int tx = x1 + 2;
      bool right = !numbersLeft && tx + tw - 1 <= ir - 1 && !InLabel(label, tx, tx + tw - 1, row - 2, row + 2);
      if (!right) {
        // Left placement: the number ends two columns before the tick, again with one or more
        // blank columns between them. It must begin beyond the first interior column, or it would
        // sit on the glass wall.
        tx = x - 2 - tw;
        if (tx < il + 1 || InLabel(label, tx, tx + tw - 1, row - 2, row + 2)) {
          // Neither side: shorten the tick and put the number after it.
          tx = std::max(x + 2, ir - tw);
          // The number is pushed against the right wall and the tick is cut to end two columns
          // before it. When the number starts at its minimum, x + 2, the tick shrinks to the
          // single column x.
          x1 = std::min(x1, tx - 2);
        }
      }
      // The number takes the rows from row - 2 to row + 2, the same five that the label test used,
      // so it is centred on its tick.
      PrintOnGlass(p, tx, row - 2, m.text);
    }
    Tick(p, x, x1, row);
  }
}

// Builds evenly spaced marks by counting steps, and picks the kind from the step's index, not from
// its volume. EveryMarks(25, 250, 2) gives ten marks from 25 to 250, with the even ones, 50, 100
// and so on to 250, major and numbered. A mark that is both major and medium becomes major.
std::vector<Mark> EveryMarks(double step, double to, int majorEvery, int mediumEvery = 0,
                             bool numberMajors = true, double from = -1) {
  std::vector<Mark> marks;
  // Rounded, not truncated: a quotient such as 19.9999 from floating-point division would
  // otherwise lose the last mark of the scale. Computing each volume as i * step also keeps
  // rounding errors from adding up along the scale.
  int n = int(std::lround(to / step));
  // A negative start means begin at the first step, so zero gets no mark at the vessel's bottom.
  // Pass 0 to have one.
  int start = from < 0 ? 1 : int(std::lround(from / step));
  for (int i = start; i <= n; ++i) {
    double v = i * step;
    Mark m{v, 0, ""};
    if (majorEvery > 0 && i % majorEvery == 0) {
      m.kind = 2;
      if (numberMajors) {
        double shown = v;
        // The text is a whole number, so majors should fall on whole volumes. With step 0.5 and
        // every second mark major, the majors are 1, 2, 3 and so on.
        m.text = std::to_string(int(std::lround(shown)));
      }
    } else if (mediumEvery > 0 && i % mediumEvery == 0) {
      m.kind = 1;
    }
    marks.push_back(m);
  }
  return marks;
}

// Takes two opposite corners, unlike Qt's own addRect with four numbers, which takes a width and a
// height. Rect(0, 3, w, h) therefore ends at y = h, not at h + 3.
QPainterPath Rect(double x0, double y0, double x1, double y1) {
  QPainterPath p;
  p.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
  return p;
}

// Corners as in Rect, then one radius used for both directions of the rounding.
QPainterPath RRect(double x0, double y0, double x1, double y1, double r) {
  QPainterPath p;
  p.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), r, r);
  return p;
}

// Takes the centre and the two radii, so the shape is twice rx wide and twice ry high.
QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

// Closed symmetric path from a profile of (half width, y) points, top down.
QPainterPath Profile(double cx, const std::vector<QPointF>& halfWidths) {
  // Only the left half is traced; Symmetric supplies the right one. The list must hold at least
  // one point, because front() and back() are undefined on an empty vector.
  QPainterPath left;
  left.moveTo(cx - halfWidths.front().x(), halfWidths.front().y());
  for (size_t i = 1; i < halfWidths.size(); ++i)
    left.lineTo(cx - halfWidths[i].x(), halfWidths[i].y());
  // The last step runs to the axis at the lowest height, which gives the shape a flat bottom of
  // the last half width.
  left.lineTo(cx, halfWidths.back().y());
  return Symmetric(left, cx);
}

// ---------------------------------------------------------------- beakers

QImage Beaker(int typeCode, int w, int h, double halfWidth, double rim, int scaleX,
              const std::vector<Mark>& marks, const char* capacityText) {
  // The inner floor comes from the vessel class while the outer glass runs to the picture's
  // bottom, so the thickness of the base is whatever the vessel's level rule leaves between the
  // two.
  const int bottomRow = BottomRow(typeCode);
  const LabelRect label = Label(typeCode);
  Piece p(w, h);
  const double cx = w / 2.0;
  // Left outer wall. The spout reaches 5.5 columns further left, so the half width has to leave
  // that much room: for the 78 wide beaker 39 - 33 = 6, and the spout's tip is at 0.5.
  const double xl = cx - halfWidth;
  QPainterPath lh;
  lh.moveTo(xl, rim);
  lh.lineTo(xl, h - 5);
  lh.quadTo(xl, h, xl + 5, h);
  lh.lineTo(cx, h);
  QPainterPath outer = Symmetric(lh, cx);
  QPainterPath bead = RRect(xl - 1.2, rim - 1.5, cx + halfWidth + 1.2, rim + 1.6, 1.5);
  QPainterPath spout;
  spout.moveTo(xl + 0.5, rim + 11);
  spout.cubicTo(xl - 0.5, rim + 5, xl - 2.5, rim + 1, xl - 5.5, rim - 2.8);
  spout.lineTo(xl - 3.8, rim - 3.6);
  spout.cubicTo(xl - 1, rim - 2.2, xl + 1.5, rim - 1, xl + 2.5, rim + 1);
  spout.lineTo(xl + 2.5, rim + 11);
  spout.closeSubpath();
  outer = outer.united(bead).united(spout);
  // The wall is two pixels thick, and the inside starts at the lower edge of the rim bead, rim +
  // 1.6.
  const double ix = halfWidth - 2;
  QPainterPath li;
  li.moveTo(cx - ix, rim + 1.6);
  li.lineTo(cx - ix, bottomRow - 4);
  li.quadTo(cx - ix, bottomRow, cx - ix + 4, bottomRow);
  li.lineTo(cx, bottomRow);
  QPainterPath inner = Symmetric(li, cx);
  // Has to come before Scale, which looks up the width of the interior to place its numbers.
  DrawGlass(p, outer, inner);
  Scale(p, typeCode, scaleX, marks, {4, 6, 8}, label);
  PrintOnGlass(p, int(xl) + 6, int(rim) + 5, capacityText);
  VesselLabelPatch(p, typeCode);
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- Erlenmeyer

QImage Erlenmeyer(int typeCode, int w, int h, double baseHalf, double neckHalf, double shoulder,
                  int scaleX, const std::vector<Mark>& marks, const char* capacityText) {
  const int bottomRow = BottomRow(typeCode);
  const LabelRect label = Label(typeCode);
  Piece p(w, h);
  const double cx = w / 2.0;
  const double rim = 2;
  QPainterPath lh;
  // The lip stands 1.6 wider than the neck for a few rows. From the shoulder the wall bends
  // outward and then runs straight to the base, where it is rounded into the bottom.
  lh.moveTo(cx - neckHalf - 1.6, rim - 0.5);
  lh.lineTo(cx - neckHalf - 1.6, rim + 2.5);
  lh.lineTo(cx - neckHalf, rim + 3.5);
  lh.lineTo(cx - neckHalf, shoulder);
  lh.quadTo(cx - neckHalf, shoulder + 5, cx - neckHalf - 3, shoulder + 9);
  lh.lineTo(cx - baseHalf, h - 6);
  lh.quadTo(cx - baseHalf - 1, h, cx - baseHalf + 6, h);
  lh.lineTo(cx, h);
  QPainterPath outer = Symmetric(lh, cx);
  // The inner outline follows the outer one inset by this much. On the slope its points are also
  // set about a row and a half lower, so that the wall does not thin out where the neck opens into
  // the cone.
  const double wall = 2.2;
  QPainterPath li;
  li.moveTo(cx - neckHalf + wall, rim + 1.2);
  li.lineTo(cx - neckHalf + wall, shoulder + 1);
  li.quadTo(cx - neckHalf + wall, shoulder + 6, cx - neckHalf - 1, shoulder + 10.5);
  li.lineTo(cx - baseHalf + wall + 0.6, bottomRow - 4.5);
  li.quadTo(cx - baseHalf + wall, bottomRow, cx - baseHalf + wall + 6, bottomRow);
  li.lineTo(cx, bottomRow);
  QPainterPath inner = Symmetric(li, cx);
  DrawGlass(p, outer, inner);
  Scale(p, typeCode, scaleX, marks, {4, 5, 7}, label);
  // Placed from the label's rectangle, so this text moves with the label if the vessel class
  // changes it.
  PrintOnGlass(p, label.left, label.bottom + 4, capacityText);
  VesselLabelPatch(p, typeCode);
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- round flask

QImage RoundFlask() {
  // The bulb's inner radius is 38 - 2 = 36 about y = 69, which gives the 105 named here. These
  // numbers are fixed in the drawing and not read from the vessel, so a change to centre or radius
  // must keep that sum.
  const int w = 80, h = 110;  // liquid down to row 105: the bulb's inside ends there
  Piece p(w, h);
  const double cx = 40.5, cy = 69, r = 38;
  {
    // Cork ring under the bulb.
    Painters g(p);
    QRectF ring(QPointF(17, 99), QPointF(64, 110));
    QLinearGradient cork(0, ring.top(), 0, ring.bottom());
    cork.setColorAt(0, QColor(196, 150, 98));
    cork.setColorAt(1, QColor(138, 96, 56));
    g.body.setPen(QPen(QColor(96, 64, 36), 1));
    g.body.setBrush(cork);
    g.body.drawRoundedRect(ring.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // Specks of cork grain. The remainders scatter them without a random generator, so each run
    // gives the same picture; x stays within 19..62 and y within 101..108, inside the ring.
    for (int i = 0; i < 40; ++i) {
      int x = 19 + (i * 37) % 44, y = 101 + (i * 11) % 8;
      g.body.fillRect(x, y, 1, 1, QColor(120, 84, 48));
    }
  }
  // The neck runs down to y = 39, well inside the bulb, whose edge at that half width is near y =
  // 32. The overlap lets the union melt both into one outline without a seam; the bore below does
  // the same.
  QPainterPath outer = Ellipse(cx, cy, r, r)
                           .united(Rect(cx - 9, 1.5, cx + 9, cy - 30))
                           .united(RRect(cx - 10.8, 0, cx + 10.8, 4, 1.5));
  QPainterPath inner = Ellipse(cx, cy, r - 2, r - 2).united(Rect(cx - 7, 3, cx + 7, cy - 30));
  // Comes after the cork, so the bulb is painted in front of the ring it rests in.
  DrawGlass(p, outer, inner);
  PrintOnGlass(p, 14, 52, "250ml");
  VesselLabelPatch(p, 6);
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- gas reactor

QImage GasReactor() {
  const int w = 80, h = 135, bottomRow = BottomRow(13);
  Piece p(w, h);
  QPainterPath lh;
  lh.moveTo(4, 18);
  lh.lineTo(4, h - 6);
  lh.quadTo(4, h, 10, h);
  lh.lineTo(40, h);
  QPainterPath body = Symmetric(lh, 40);
  QPainterPath flange = RRect(1, 15, 79, 21, 2);
  QPainterPath outer = body.united(flange);
  QPainterPath li;
  // The inside starts at y = 21, the lower edge of the flange, and lies three pixels within the
  // outer wall at x = 4.
  li.moveTo(7, 21);
  li.lineTo(7, bottomRow - 4);
  li.quadTo(7, bottomRow, 11, bottomRow);
  li.lineTo(40, bottomRow);
  QPainterPath inner = Symmetric(li, 40);
  // The glass goes first because the lid, clamps and fittings below are painted over its upper
  // edge.
  DrawGlass(p, outer, inner);
  {
    Painters g(p);
    // Steel lid with clamps.
    g.body.setPen(QPen(QColor(60, 64, 70), 1));
    g.body.setBrush(QBrush(Metal(2, 78, QColor(170, 176, 184))));
    g.body.drawRoundedRect(QRectF(2.5, 9.5, 75, 7), 2, 2);
    // Each clamp spans y 8.5 to 22.5, which covers the lid from 9.5 and the flange down to 21, so
    // it appears to hold the two together.
    for (double bx : {5.0, 71.0}) {
      g.body.setBrush(QBrush(Metal(bx, bx + 4, QColor(110, 114, 120))));
      g.body.drawRect(QRectF(bx + 0.5, 8.5, 3.5, 14));
    }
    // Pressure gauge on the left.
    g.body.setBrush(QBrush(Metal(17, 23, QColor(190, 150, 60))));
    g.body.drawRect(QRectF(18.5, 6.5, 3, 3.5));
    g.body.setBrush(QColor(250, 250, 245));
    g.body.setPen(QPen(QColor(40, 40, 40), 1));
    g.body.drawEllipse(QPointF(20, 4.5), 4, 4);
    g.body.setPen(QPen(QColor(200, 0, 0), 0.8));
    g.body.drawLine(QPointF(20, 4.5), QPointF(22, 2.5));
    // Valve with its pivot for the lever.
    g.body.setPen(QPen(QColor(80, 60, 20), 1));
    g.body.setBrush(QBrush(Metal(56, 63, QColor(200, 160, 70))));
    g.body.drawRect(QRectF(56.5, 3.5, 6, 6.5));
    g.body.setBrush(QColor(50, 50, 55));
    g.body.setPen(QPen(QColor(20, 20, 20), 0.8));
    g.body.drawEllipse(QPointF(59.5, 8.5), 2.2, 2.2);
  }
  // Gives six ticks from 50 to 300 with 100, 200 and 300 numbered. No label is passed, so only the
  // glass limits where the numbers go.
  Scale(p, 13, 50, EveryMarks(50, 300, 2), {4, 6, 8});
  PrintOnGlass(p, 12, 40, "300ml");
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- cylinders

QImage Cylinder(int typeCode, int w, int h, double outerHalf, double innerHalf,
                const std::vector<Mark>& marks, std::array<int, 3> lengths, const char* text) {
  const int bottomRow = BottomRow(typeCode);
  Piece p(w, h);
  const double cx = w / 2.0;
  // The foot starts one row above the vessel's bottom row and the tube runs two rows into it. The
  // foot is painted later and hides the tube's cut end.
  const double footTop = bottomRow - 1;
  QPainterPath tube = Rect(cx - outerHalf, 2, cx + outerHalf, footTop + 2);
  QPainterPath bead = RRect(cx - outerHalf - 1.2, 0.8, cx + outerHalf + 1.2, 3.8, 1.5);
  QPainterPath spout;
  double xl = cx - outerHalf;
  spout.moveTo(xl + 0.5, 9);
  spout.cubicTo(xl - 0.5, 5, xl - 2, 2.5, xl - 4, 0.6);
  spout.lineTo(xl - 2.5, 0.2);
  spout.lineTo(xl + 2, 2);
  spout.lineTo(xl + 2, 9);
  spout.closeSubpath();
  // Ends exactly at the vessel's bottom row. The foot is painted on the body alone, so it does not
  // enlarge the area that can hold liquid.
  QPainterPath inner = Rect(cx - innerHalf, 3.6, cx + innerHalf, bottomRow);
  DrawGlass(p, tube.united(bead).united(spout), inner);
  {
    // Hexagonal glass foot.
    Painters g(p);
    QPainterPath foot;
    foot.moveTo(cx - outerHalf - 3, footTop);
    foot.lineTo(cx + outerHalf + 3, footTop);
    foot.lineTo(w - 2.5, h - 2.5);
    foot.lineTo(w - 3, h);
    foot.lineTo(3, h);
    foot.lineTo(2.5, h - 2.5);
    foot.closeSubpath();
    QLinearGradient fg(0, 0, w, 0);
    fg.setColorAt(0, QColor(170, 192, 208));
    fg.setColorAt(0.3, QColor(226, 236, 244));
    fg.setColorAt(0.55, QColor(196, 212, 224));
    fg.setColorAt(1, QColor(160, 184, 202));
    g.body.setPen(QPen(kGlassEdge, 1));
    g.body.setBrush(fg);
    g.body.drawPath(foot);
    g.body.setPen(QPen(QColor(150, 174, 192), 0.8));
    g.body.drawLine(QPointF(cx - outerHalf + 1, h - 2.5), QPointF(cx + outerHalf - 1, h - 2.5));
  }
  // The ticks start at the first whole column inside the bore: for the small cylinder 18 - 5.6 =
  // 12.4, so column 13.
  Scale(p, typeCode, int(std::ceil(cx - innerHalf)), marks, lengths);
  // Capacity, written upward along the tube near its foot.
  PrintOnGlass(p, int(cx + innerHalf) - TextWidth(text) - 1, bottomRow - 10, text);
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- test tube

QImage TestTube() {
  const int w = 25, h = 102;
  Piece p(w, h);
  const double cx = 12.5;
  QPainterPath lh;
  lh.moveTo(cx - 9.5, 3);
  lh.lineTo(cx - 9.5, 89.7);
  // The last control point has the same height as the end point, so the curve arrives at the axis
  // level and the two mirrored halves meet in a round bottom without a point.
  lh.cubicTo(cx - 9.5, 96, cx - 6, 101.3, cx, 101.3);
  QPainterPath outer = Symmetric(lh, cx).united(RRect(cx - 11, 1, cx + 11, 4.5, 1.6));
  QPainterPath li;
  li.moveTo(cx - 7.3, 3.4);
  li.lineTo(cx - 7.3, 89.7);
  // The inside ends at 97.0 against 101.3 for the outside, which leaves the thicker glass at the
  // bottom of the tube.
  li.cubicTo(cx - 7.3, 93.8, cx - 4.1, 97.0, cx, 97.0);
  QPainterPath inner = Symmetric(li, cx);
  DrawGlass(p, outer, inner);
  VesselLabelPatch(p, 9);
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- watch glass

QImage WatchGlass() {
  const int w = 75, h = 30;
  Piece p(w, h);
  {
    Painters g(p);
    // Contact shadow on the bench under the curve of the glass.
    g.body.setPen(Qt::NoPen);
    g.body.setBrush(QColor(212, 214, 216));
    g.body.drawEllipse(QPointF(37.5, 27.2), 24, 2.4);
    g.body.setBrush(QColor(180, 182, 186));
    g.body.drawEllipse(QPointF(37.5, 27.4), 13, 2.2);
  }
  // Radius of a circle from the half width a and depth s of a cut through it: (a * a + s * s) / (2
  // * s). With 34.5 and 19 this is about 40.8, so a circle whose lowest point is y = 22 is 34.5
  // wide on each side at y = 3, where it is clipped.
  const double r1 = (34.5 * 34.5 + 19 * 19) / 38.0;
  // The same rule for the underside, with half width 36 and depth 24.5, gives about 38.7. Its
  // lowest point is y = 26.5, so the glass is 4.5 thick in the middle and thins towards the rim.
  const double r2 = (36.0 * 36.0 + 24.5 * 24.5) / 49.0;
  QPainterPath inner = Ellipse(37.5, 22 - r1, r1, r1).intersected(Rect(0, 3, w, h));
  QPainterPath outer = Ellipse(37.5, 26.5 - r2, r2, r2).intersected(Rect(0, 1.6, w, h));
  DrawGlass(p, outer, inner, {true, false, true});
  {
    // Light along the curve of the glass.
    Painters g(p);
    g.body.setPen(QPen(QColor(255, 255, 255, 220), 1.0));
    // The box describes a circle with the inner curve's centre and a radius three pixels smaller.
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this runs from the lower left, 225 degrees, to the lowest point, 270.
    g.body.drawArc(QRectF(37.5 - r1 + 3, 22 - r1 - r1 + 3, 2 * r1 - 6, 2 * r1 - 6), 225 * 16, 45 * 16);
  }
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- porcelain dish

QImage PorcelainDish() {
  const int w = 88, h = 50;
  Piece p(w, h);
  const double cx = 44, cy = 16.5;
  {
    Painters g(p);
    // Unglazed foot ring.
    g.body.setPen(QPen(QColor(120, 110, 96), 1));
    QLinearGradient fg(28, 0, 60, 0);
    fg.setColorAt(0, QColor(190, 180, 160));
    fg.setColorAt(0.4, QColor(236, 228, 212));
    fg.setColorAt(1, QColor(170, 160, 142));
    g.body.setBrush(fg);
    // Reaches up to y = 40.5 although the bowl comes down to 45: the bowl is painted afterwards
    // and covers the top of the ring.
    g.body.drawRoundedRect(QRectF(29.5, 40.5, 29, 9), 2, 2);
    // Bowl, glazed white.
    QPainterPath bowl;
    bowl.moveTo(1.5, cy);
    bowl.cubicTo(2.5, 33, 20, 45, cx, 45);
    bowl.cubicTo(68, 45, 85.5, 33, 86.5, cy);
    bowl.closeSubpath();
    // The curve above draws only the lower body, closed by a straight line at the rim's height.
    // Joining the ellipse adds the far half of the opening above that line.
    bowl = bowl.united(Ellipse(cx, cy, 42.5, 15));
    // Pouring lip on the left.
    QPainterPath lip;
    lip.moveTo(3, 11);
    lip.quadTo(-0.5, 14, 0.5, 17.5);
    lip.lineTo(4, 19);
    lip.closeSubpath();
    bowl = bowl.united(lip);
    QRadialGradient glaze(QPointF(30, 26), 50);
    glaze.setColorAt(0, QColor(255, 255, 253));
    glaze.setColorAt(0.6, QColor(238, 238, 234));
    glaze.setColorAt(1, QColor(180, 182, 180));
    g.body.setPen(QPen(QColor(110, 112, 112), 1));
    g.body.setBrush(glaze);
    g.body.drawPath(bowl);
    // Inside of the bowl: the far wall darker than the near one.
    QPainterPath inside = Ellipse(cx, 16.8, 39.5, 13.9);
    QLinearGradient in(0, 3, 0, 31);
    in.setColorAt(0, QColor(176, 178, 178));
    in.setColorAt(0.45, QColor(226, 226, 222));
    in.setColorAt(1, QColor(250, 250, 248));
    g.body.setBrush(in);
    g.body.setPen(QPen(QColor(150, 152, 152), 0.8));
    g.body.drawPath(inside);
    g.body.setPen(QPen(QColor(255, 255, 255, 230), 1.2));
    g.body.drawArc(QRectF(cx - 41, cy - 14, 82, 28), 200 * 16, 70 * 16);
    // Porcelain does not go through DrawGlass, so the interior shape must be filled by hand. It
    // uses the same ellipse as the painted inside, which keeps the contents within the visible
    // opening.
    g.interior.fillPath(inside, Qt::black);
    // The near rim stays in front of the contents.
    g.overlay.setPen(QPen(QColor(192, 192, 192), 1.2));
    g.overlay.drawArc(QRectF(cx - 39.5, 16.8 - 13.9, 79, 27.8), 180 * 16, 180 * 16);
    g.overlay.setPen(QPen(QColor(240, 240, 240), 3));
    // The clip keeps only the inner half of the three pixel stroke, so this light band does not
    // spill over the outer edge of the rim. Saving and restoring takes the clip off again for
    // whatever is painted next.
    g.overlay.save();
    g.overlay.setClipPath(inside);
    g.overlay.drawArc(QRectF(cx - 39.5, 16.8 - 13.9, 79, 27.8), 180 * 16, 180 * 16);
    g.overlay.restore();
  }
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- calorimeter

QImage Calorimeter() {
  const int w = 55, h = 98;
  Piece p(w, h);
  Painters g(p);
  // Insulated double-walled cup in a plastic jacket.
  g.body.setPen(QPen(QColor(60, 70, 84), 1));
  g.body.setBrush(QBrush(Metal(1, 54, QColor(206, 214, 224))));
  g.body.drawRoundedRect(QRectF(1.5, 6.5, 52, 91), 3, 3);
  // Rim of the opening and the top band.
  g.body.setBrush(QBrush(Metal(0, 55, QColor(150, 160, 176))));
  g.body.drawRoundedRect(QRectF(0.5, 2.5, 54, 8), 2.5, 2.5);
  g.body.setBrush(QColor(60, 66, 76));
  g.body.drawEllipse(QRectF(6, 3.5, 43, 4));
  // Ribs and base.
  g.body.setBrush(QBrush(Metal(1, 54, QColor(150, 160, 176))));
  g.body.drawRect(QRectF(1.5, 88.5, 52, 9));
  // Each rib is a dark line with a light one directly under it, which reads as a groove pressed
  // into the jacket.
  for (double y : {30.5, 58.5}) {
    g.body.setPen(QPen(QColor(150, 160, 172), 1));
    g.body.drawLine(QPointF(2, y), QPointF(53, y));
    g.body.setPen(QPen(QColor(250, 252, 255), 1));
    g.body.drawLine(QPointF(2, y + 1), QPointF(53, y + 1));
  }
  // Insulation symbol: a stylised flask outline inside a window.
  g.body.setPen(QPen(QColor(90, 100, 114), 1));
  g.body.setBrush(QColor(236, 240, 246));
  g.body.drawRoundedRect(QRectF(12.5, 38.5, 30, 14), 2, 2);
  PixelText(g.body, 16, 43, "CAL", QColor(40, 60, 100));
  // The inner cup, where the water is (never shown through the jacket).
  g.interior.fillRect(QRect(7, 9, 41, 80), Qt::black);
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- burettes

void Stopcock(Piece& p, double cx, double y) {
  // y is the top of the barrel and the other parts are measured from it. At cx = 14.5 the parts
  // reach from 1.5 to 29, which just fits the burettes' 30 columns.
  Painters g(p);
  // Glass barrel, plug and handle.
  QPainterPath barrel = RRect(cx - 11, y, cx + 10, y + 9, 3);
  g.body.setPen(QPen(kGlassEdge, 1));
  QLinearGradient bg(0, y, 0, y + 9);
  bg.setColorAt(0, QColor(236, 242, 248));
  bg.setColorAt(0.5, QColor(200, 216, 228));
  bg.setColorAt(1, QColor(170, 190, 206));
  g.body.setBrush(bg);
  g.body.drawPath(barrel);
  g.body.setPen(QPen(QColor(120, 120, 120), 0.8));
  QLinearGradient pg(0, y, 0, y + 9);
  pg.setColorAt(0, QColor(250, 250, 250));
  pg.setColorAt(1, QColor(200, 200, 200));
  g.body.setBrush(pg);
  g.body.drawRoundedRect(QRectF(cx - 13, y + 2, 4, 5), 1, 1);
  g.body.setPen(QPen(QColor(20, 50, 110), 1));
  QLinearGradient hg(0, y - 2, 0, y + 11);
  hg.setColorAt(0, QColor(90, 140, 230));
  hg.setColorAt(1, QColor(30, 70, 160));
  g.body.setBrush(hg);
  g.body.drawRoundedRect(QRectF(cx + 9, y - 1.5, 5.5, 12), 1.5, 1.5);
}

QImage Burette(bool ten) {
  const int w = 30, h = 250;
  // The choice also selects the level rule, so tube shape and type code have to be changed
  // together.
  const int typeCode = ten ? 20 : 21;
  Piece p(w, h);
  const double cx = 14.5;
  QPainterPath outer, inner;
  if (ten) {
    // Narrow tube under a wider filling cup.
    outer = Profile(cx, {{10.5, 0.5}, {10.5, 3}, {9.5, 4}, {9.5, 14}, {5.5, 20}, {5.5, 222},
                         {2.6, 229}, {2.6, 240}});
    // The interior stops at y = 220, above the stopcock. Its narrow part begins at 14.5 - 3.5 =
    // 11, the column where the ticks of this scale start.
    inner = Profile(cx, {{7.5, 3}, {7.5, 14}, {3.5, 20.5}, {3.5, 220}});
  } else {
    outer = Profile(cx, {{9.6, 0.5}, {9.6, 3.5}, {8.5, 4.3}, {8.5, 224}, {2.6, 231},
                         {2.6, 240}});
    // Here the interior continues through the stopcock into the tip, down to 247. The tube's bore
    // begins at 14.5 - 6.5 = 8, which is again the scale's first column.
    inner = Profile(cx, {{6.5, 3.4}, {6.5, 224}, {1.45, 230}, {1.45, 247}});
  }
  DrawGlass(p, outer, inner);
  Stopcock(p, cx, 229);
  {
    // Delivery tip.
    Painters g(p);
    QPainterPath tip = Profile(cx, {{2.3, 238}, {2.0, 244}, {1.2, 249.6}});
    g.body.setPen(QPen(kGlassEdge, 0.9));
    g.body.setBrush(kGlassWall);
    g.body.drawPath(tip);
    // The channel is painted over the stopcock and tip, which were drawn after the glass and would
    // otherwise hide it. Both variants end at y = 249: 222 + 27 and 238 + 11.
    g.body.fillRect(QRectF(cx - 0.5, ten ? 222 : 238, 1, ten ? 27 : 11), kGlassAir);
  }
  if (ten) {
    Scale(p, typeCode, 11, [] {
      std::vector<Mark> m;
      for (int i = 0; i <= 50; ++i) {
        double reading = i * 0.2;
        // A burette is read from the top, so the mark for a reading sits at the volume still
        // inside: reading 0 at 10, reading 10 at 0. Every fifth step of 0.2 is a whole unit and
        // gets the long tick.
        Mark mk{10 - reading, i % 5 == 0 ? 2 : 0, ""};
        m.push_back(mk);
      }
      return m;
    }(), {2, 3, 4});
    // The bore is only seven pixels wide, so the numbers stand beside the tube, whose right edge
    // is at 20. Their rows are fixed at 20 + 20 * r, from 20 to 220, while the ticks follow the
    // level rule; a change to that rule has to be repeated here.
    for (int r = 0; r <= 10; ++r) {
      std::string t = std::to_string(r);
      Painters g(p);
      PixelText(g.body, 22, 20 + 20 * r - 2, t, kInk);
    }
  } else {
    std::vector<Mark> m;
    // Same reversal for 50 units: reading 5 is placed at volume 45. Every fifth mark is long and
    // numbered, and the bore is wide enough for Scale to place the text.
    for (int r = 0; r <= 50; ++r) m.push_back({50.0 - r, r % 5 == 0 ? 2 : 0, r % 5 == 0 ? std::to_string(r) : ""});
    Scale(p, typeCode, 8, m, {3, 4, 5});
  }
  VesselLabelPatch(p, typeCode);
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- pipettes

QImage GraduatedPipette() {
  const int w = 17, h = 176;
  Piece p(w, h);
  const double cx = 7.5;
  QPainterPath outer = Profile(cx, {{3.5, 0.3}, {3.5, 156}, {1.4, 172}, {1.1, 175.7}});
  QPainterPath inner = Profile(cx, {{1.9, 0.6}, {1.9, 156}, {0.45, 170}, {0.45, 174}});
  DrawGlass(p, outer, inner, {true, true, false});
  {
    Painters g(p);
    g.body.fillRect(QRectF(4, 4, 7, 3), QColor(230, 120, 20));
    g.body.fillRect(QRectF(4, 8, 7, 1), QColor(230, 120, 20));
  }
  // Readings 0 to 9 in halves, placed like the burettes' at the volume left in the tube. The
  // numbers go to column 13, outside the glass, because the bore of under four pixels cannot hold
  // them; this is why Scale is not used.
  for (int i = 0; i <= 18; ++i) {
    double reading = i * 0.5;
    int row = LevelRow(22, 10 - reading);
    bool major = i % 2 == 0;
    // Both ends are columns: a whole unit crosses the bore from 5 to 9, a half stops at 7.
    Tick(p, 5, major ? 9 : 7, row);
    if (major) {
      Painters g(p);
      PixelText(g.body, 13, row - 2, std::to_string(i / 2), kInk);
    }
  }
  return ComposeVessel(p);
}

QImage VolumetricPipette() {
  const int w = 13, h = 181;
  Piece p(w, h);
  const double cx = 6.5;
  QPainterPath outer = Profile(cx, {{3.0, 0.3}, {3.0, 36}, {5.9, 46}, {5.9, 90}, {2.6, 100},
                                    {2.6, 165}, {1.0, 180.7}});
  // The wide stretch from 46.5 to 89.5 is the bulb; it holds the two lines of text printed below
  // at rows 58 and 65.
  QPainterPath inner = Profile(cx, {{1.4, 0.6}, {1.4, 36.5}, {4.1, 46.5}, {4.1, 89.5},
                                    {1.4, 99.5}, {1.4, 165}, {0.42, 179}});
  DrawGlass(p, outer, inner, {true, true, false});
  {
    Painters g(p);
    g.body.fillRect(QRectF(3.5, 4, 6, 3), QColor(230, 120, 20));
  }
  // Calibration ring.
  Tick(p, 3, 9, LevelRow(23, 10.0));
  PrintOnGlass(p, 3, 58, "10");
  PrintOnGlass(p, 3, 65, "ml");
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- assembly geometry

// The condenser is inclined so that its inner tube runs from the head's side
// arm down into the take-off elbow. Its axis is y = kCondY0 + kCondSlope * x in
// condenser coordinates; the head sees it moved by (67, 155) and the elbow by
// (-174, -65).
constexpr double kCondSlope = 0.3739;  // tan(20.5 degrees)
// Full widths measured across the axis, not radii: a bore of 5 in a tube of 9 leaves two pixels of
// glass on each side.
constexpr double kCondBore = 5.0;
constexpr double kCondTube = 9.0;
// The x at which the tube stops, not its length along the slope. It lies just inside the 190 wide
// picture.
constexpr double kCondEnd = 188.4;

// Finds the height by trial: it draws the bore as the condenser does, looks for the lowest painted
// row, and returns the first height that gives row 75. Screen y grows downward, so the search
// starts with the largest y0 and moves the tube up in steps of 0.05.
double CondenserY0() {
  // Highest axis for which the lowest row of the bore is row 75, so that the
  // liquid's bottom row (76, excluded) closes the bore.
  for (double y0 = 6; y0 > -2; y0 -= 0.05) {
    QPainterPath axis;
    axis.moveTo(0, y0);
    axis.lineTo(kCondEnd, y0 + kCondSlope * kCondEnd);
    // The clip cuts the bore at the tube's end, as in Condenser. The two have to stay alike, since
    // the row found here is meant to hold for that picture.
    QPainterPath bore = TubeAlong(axis, kCondBore).intersected(Rect(0, -10, kCondEnd, 100));
    QImage img(190, 91, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter pt(&img);
    pt.fillPath(bore, Qt::black);
    // The painter must be finished before the pixels are read.
    pt.end();
    int lowest = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != qRgb(255, 255, 255)) lowest = y;
    if (lowest == 75) return y0;
  }
  // Fixed height for the case that no step of the search gives row 75.
  return 2.9;
}

// Height of the condenser's axis at x, in condenser coordinates. The head, the condenser and the
// elbow all take their slope and height from here, so the three pictures keep meeting when the
// axis moves.
double CondY(double x) {
  // A function-local static: the pixel search runs on the first call only, and later calls reuse
  // its result.
  static const double y0 = CondenserY0();
  return y0 + kCondSlope * x;
}

// The angle turns clockwise on the screen because y grows downward: a positive one points down and
// to the right, and minus 45 degrees points up and to the right.
QPointF Along(QPointF from, double angleRad, double dist) {
  return from + QPointF(std::cos(angleRad) * dist, std::sin(angleRad) * dist);
}

void JacketWater(Piece& p, const QPainterPath& jacket, const QPainterPath& innerTube) {
  Painters g(p);
  // Cutting out the inner tube keeps the water in the jacket alone. The fill still covers the
  // glass drawn before it, so the caller has to repaint the outlines afterwards.
  QPainterPath water = jacket.subtracted(innerTube);
  g.body.setPen(Qt::NoPen);
  g.body.setBrush(QColor(206, 228, 246));
  g.body.drawPath(water);
}

// Glass tube with its bore; the bore is the interior unless told otherwise.
void GlassTube(Piece& p, const QPainterPath& axis, double outerWidth, double boreWidth,
               bool interior = true, Qt::PenCapStyle cap = Qt::FlatCap) {
  QPainterPath outer = TubeAlong(axis, outerWidth, cap);
  QPainterPath bore = TubeAlong(axis, boreWidth, cap);
  DrawGlass(p, outer, bore, {interior, false, false});
}

// ---------------------------------------------------------------- distillation head

QImage DistillationHead() {
  const int w = 83, h = 217;
  Piece p(w, h);
  const double cx = 40.5;
  // The side arm leaves the body where its axis meets the condenser's.
  const double joinY = CondY(0) + 155 - kCondSlope * (67 - cx);
  // The condenser's origin sits at (67, 155) in this picture. Its axis is followed back from there
  // to the body, 26.5 columns at 0.3739, so the arm leaves the body about 9.9 rows higher.
  QPainterPath arm;
  arm.moveTo(cx, joinY);
  arm.lineTo(82.2, joinY + kCondSlope * (82.2 - cx));
  QPainterPath armOuter = TubeAlong(arm, 12);
  QPainterPath armBore = TubeAlong(arm, 8);
  // Socket at the end of the arm, which takes the condenser.
  QPainterPath socketAxis;
  socketAxis.moveTo(62, joinY + kCondSlope * (62 - cx));
  socketAxis.lineTo(83, joinY + kCondSlope * (83 - cx));
  QPainterPath socket = TubeAlong(socketAxis, 15);

  QPainterPath body = RRect(cx - 8, 100, cx + 8, 201, 2);
  QPainterPath collar = RRect(cx - 10, 92, cx + 10, 106, 2);
  QPainterPath cone = Profile(cx, {{6.2, 199}, {5.2, 217.2}});
  QPainterPath outer = body.united(collar).united(armOuter).united(socket).united(cone);
  // The bores of body, cone and arm overlap, so that their union is one connected interior. The
  // arm's bore is cut at the body's axis and just short of the right edge.
  QPainterPath bodyBore = Rect(cx - 6, 96, cx + 6, 200);
  QPainterPath coneBore = Profile(cx, {{4.0, 199}, {3.2, 216}});
  QPainterPath inner =
      bodyBore.united(coneBore).united(armBore.intersected(Rect(cx, 0, 81.9, h)));
  DrawGlass(p, outer, inner, {true, true, true});
  {
    // Frosted ground joints.
    Painters g(p);
    // Only the ring of glass around the bore is tinted, which leaves the channel through the joint
    // as DrawGlass painted it.
    QPainterPath coneWall = cone.subtracted(coneBore);
    g.body.fillPath(coneWall, QColor(224, 230, 234, 230));
    QPainterPath socketWall = socket.subtracted(armBore);
    g.body.fillPath(socketWall, QColor(214, 224, 232, 160));
    g.body.setPen(QPen(kGlassEdge, 1));
    g.body.drawPath(cone);
    // Rubber adapter holding the thermometer.
    QLinearGradient rub(cx - 7, 0, cx + 7, 0);
    rub.setColorAt(0, QColor(40, 40, 44));
    rub.setColorAt(0.4, QColor(110, 110, 118));
    rub.setColorAt(1, QColor(30, 30, 34));
    g.body.setPen(QPen(QColor(20, 20, 20), 0.8));
    g.body.setBrush(rub);
    g.body.drawPath(Profile(cx, {{7.5, 82}, {6.0, 97}}));
  }
  {
    // Thermometer through the adapter down to the side arm. The column above
    // row 78 is drawn by the head itself from the flask's temperature.
    Painters g(p);
    QPainterPath stem = RRect(cx - 3, 3, cx + 3, 146, 2.5);
    QPainterPath bulb = Ellipse(cx, 148, 3.4, 6.5);
    // The thermometer is painted on the body and again, in its own colours, on the overlay, so it
    // stays visible in front of whatever the head contains.
    for (QPainter* q : {&g.body, &g.overlay}) {
      q->setPen(QPen(q == &g.body ? QColor(110, 130, 150) : QColor(192, 208, 224), 0.9));
      if (q == &g.body) {
        QLinearGradient rod(cx - 3, 0, cx + 3, 0);
        rod.setColorAt(0, QColor(170, 192, 210));
        rod.setColorAt(0.3, QColor(250, 252, 255));
        rod.setColorAt(0.7, QColor(226, 236, 244));
        rod.setColorAt(1, QColor(160, 184, 204));
        q->setBrush(rod);
      } else {
        q->setBrush(Qt::white);
      }
      q->drawPath(stem.united(bulb));
      // Smoothing is off for the thread so that it fills column 40 exactly instead of blurring
      // into its neighbours; cx = 40.5 is the middle of that column. It is switched on again for
      // the round bulb.
      q->setRenderHint(QPainter::Antialiasing, false);
      q->fillRect(QRect(40, 79, 1, 64), QColor(220, 0, 0));
      q->setRenderHint(QPainter::Antialiasing, true);
      q->setPen(Qt::NoPen);
      q->setBrush(QColor(220, 20, 20));
      q->drawEllipse(QPointF(cx, 148.5), 2.2, 5);
    }
    for (int t = 0; t <= 300; t += 20) {
      // Four units to a row: 0 is on row 78, 100 on 53 and 300 on row 3. The step of 20 divides
      // evenly by 4, so the integer division loses nothing.
      int row = 78 - t / 4;
      int len = (t % 100 == 0) ? 3 : 1;
      g.body.setRenderHint(QPainter::Antialiasing, false);
      g.body.fillRect(QRect(42, row, len, 1), kInk);
      // Zero gets the long tick but no number.
      if (t % 100 == 0 && t > 0) PixelText(g.body, 45, row - 2, std::to_string(t), kInk);
    }
  }
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- condenser

QImage Condenser() {
  const int w = 190, h = 91;
  Piece p(w, h);
  auto at = [](double x) { return QPointF(x, CondY(x)); };
  const double angle = std::atan(kCondSlope);
  QPainterPath axis;
  axis.moveTo(at(0));
  axis.lineTo(at(kCondEnd));
  QPainterPath tubeOuter = TubeAlong(axis, kCondTube);
  // Clipped just inside the left edge and at the tube's end, so the bore is cut upright there and
  // not square to the slope.
  QPainterPath bore = TubeAlong(axis, kCondBore).intersected(Rect(0.6, -10, kCondEnd, 100));
  // Water jacket with rounded shoulders.
  QPainterPath jAxis;
  jAxis.moveTo(at(34));
  jAxis.lineTo(at(160));
  QPainterPath jacket = TubeAlong(jAxis, 24, Qt::RoundCap);
  // Hose nozzles: outlet up near the upper end, inlet down near the lower end.
  const double nx1 = 58, nx2 = 148;
  // Each nozzle starts six pixels from the axis, inside the jacket, whose half width is 12. The
  // union therefore has no line between them, and the nozzle reaches 21 from the axis.
  QPainterPath n1 = Rect(nx1 - 3, CondY(nx1) - 21, nx1 + 3, CondY(nx1) - 6);
  QPainterPath n2 = Rect(nx2 - 3, CondY(nx2) + 6, nx2 + 3, CondY(nx2) + 21);
  QPainterPath outer = tubeOuter.united(jacket).united(n1).united(n2);
  DrawGlass(p, outer, bore, {true, false, true});
  JacketWater(p, jacket.united(n1).united(n2).subtracted(
                     TubeAlong(jAxis, 22.2, Qt::RoundCap).subtracted(jacket)),
              tubeOuter);
  {
    Painters g(p);
    // Redraw the inner tube over the water and the outlines on top.
    g.body.fillPath(tubeOuter.intersected(jacket), kGlassWall);
    g.body.fillPath(bore, kGlassAir);
    g.body.setPen(QPen(kGlassInnerEdge, 0.8));
    g.body.setBrush(Qt::NoBrush);
    g.body.drawPath(bore);
    g.body.setPen(QPen(QColor(110, 134, 154), 0.9));
    g.body.drawPath(tubeOuter.intersected(jacket));
    g.body.setPen(QPen(kGlassEdge, 1.1));
    g.body.drawPath(outer);
    // Hose barbs.
    for (QPainterPath n : {n1, n2}) {
      QRectF r = n.boundingRect();
      for (int k = 0; k < 3; ++k) {
        double y = (n == n1) ? r.top() + 1 + 3 * k : r.bottom() - 2 - 3 * k;
        g.body.drawLine(QPointF(r.left() - 0.8, y), QPointF(r.right() + 0.8, y));
      }
    }
    // Highlight along the jacket.
    QPainterPath hl;
    // Turning the axis angle back by a right angle points to the upper side. Eight pixels out lies
    // between the inner tube at 4.5 and the jacket wall at 12.
    hl.moveTo(Along(at(40), angle - M_PI / 2, 8));
    hl.lineTo(Along(at(156), angle - M_PI / 2, 8));
    g.body.setPen(QPen(QColor(255, 255, 255, 210), 1.6));
    g.body.drawPath(hl);
  }
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- take-off elbow

QImage TakeOff() {
  const int w = 66, h = 83;
  Piece p(w, h);
  const double angle = std::atan(kCondSlope);
  // The elbow sees the condenser moved by (-174, -65), so its left edge is the condenser's x =
  // 174.
  const double y0 = CondY(174) - 65;  // condenser axis where it enters the elbow
  const double vx = 46.0;             // the drip tip's column
  QPointF a(0, y0), b(20, y0 + kCondSlope * 20);
  // Radius of the circle that touches the sloping axis at b and the upright line x = vx. Its
  // rightmost point is b.x + radius * (1 - sin(angle)), which must equal 46; that gives 26 / 0.65,
  // about 40.
  const double radius = (vx - b.x()) / (1 - std::sin(angle));
  QPointF centre = b + QPointF(-std::sin(angle) * radius, std::cos(angle) * radius);
  QPainterPath axis;
  axis.moveTo(a);
  axis.lineTo(b);
  QRectF arcBox(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  const double startDeg = 90 + qRadiansToDegrees(angle);
  axis.arcTo(arcBox, startDeg, -(startDeg));
  axis.lineTo(vx, 70);
  QPainterPath outer = TubeAlong(axis, 10);
  QPainterPath bore = TubeAlong(axis, 5.6);
  QPainterPath socket;
  {
    QPainterPath s;
    // Starts two columns to the left of the picture, so the square cut of the slanted socket falls
    // outside it.
    s.moveTo(a - QPointF(2, 2 * kCondSlope));
    s.lineTo(b);
    socket = TubeAlong(s, 14);
  }
  // Begins half a row above the tube's end at y = 70, so the two overlap and the union shows no
  // seam. The bore of the tip does the same.
  QPainterPath tip = Profile(vx, {{5, 69.5}, {2.0, 82.8}});
  QPainterPath tipBore = Profile(vx, {{2.8, 69.5}, {0.7, 80}});
  // Vent nipple on the outside of the bend.
  QPointF mid = Along(centre, -qDegreesToRadians(45.0), radius);
  QPainterPath vent;
  vent.moveTo(mid);
  vent.lineTo(Along(mid, -qDegreesToRadians(45.0), 13));
  QPainterPath ventOuter = TubeAlong(vent, 6);
  QPainterPath outerAll = outer.united(socket).united(tip).united(ventOuter);
  QPainterPath inner = bore.united(tipBore).intersected(Rect(0.6, 0, w, h));
  DrawGlass(p, outerAll, inner, {true, false, true});
  {
    Painters g(p);
    QPainterPath socketWall = socket.subtracted(bore);
    g.body.fillPath(socketWall, QColor(214, 224, 232, 170));
    g.body.setPen(QPen(kGlassEdge, 1));
    g.body.setBrush(Qt::NoBrush);
    g.body.drawPath(socket);
    // Painted only beyond the tube's own outline, so the channel does not cut into the bend. The
    // vent is not part of the interior and stays empty.
    g.body.fillPath(TubeAlong(vent, 2.4).subtracted(outer), kGlassAir);
  }
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- glass delivery tube

QImage GlassDeliveryTube(bool left) {
  const int w = 154, h = 120;
  Piece p(w, h);
  // With an outer width of 6.6 the right leg reaches 150.5 + 3.3 = 153.8, just inside the 154
  // columns, and the top stays at y = 3.2.
  const double lx = 41.5, rx = 150.5, top = 6.5, r = 9;
  QPainterPath axis;
  axis.moveTo(lx, 64);
  axis.lineTo(lx, top + r);
  axis.arcTo(QRectF(lx, top, 2 * r, 2 * r), 180, -90);
  axis.lineTo(rx - r, top);
  axis.arcTo(QRectF(rx - 2 * r, top, 2 * r, 2 * r), 90, -90);
  axis.lineTo(rx, 119.6);
  // Comes before the stopper, which then covers the tube; the half transparent strip at the end
  // brings its outline back through the rubber.
  GlassTube(p, axis, 6.6, 3.0);
  {
    // Rubber stopper in the flask's neck.
    Painters g(p);
    QPainterPath stopper = Profile(lx, {{11, 20}, {10.5, 23}, {7.4, 36}});
    QLinearGradient rub(lx - 11, 0, lx + 11, 0);
    rub.setColorAt(0, QColor(70, 24, 20));
    rub.setColorAt(0.35, QColor(170, 70, 56));
    rub.setColorAt(1, QColor(60, 20, 16));
    g.body.setPen(QPen(QColor(40, 10, 8), 0.9));
    g.body.setBrush(rub);
    g.body.drawPath(stopper);
    g.body.setPen(QPen(QColor(210, 130, 110), 1));
    g.body.drawLine(QPointF(lx - 10, 21), QPointF(lx + 10, 21));
    // The tube passes through the stopper: show it over the rubber.
    QPainterPath seg = Rect(lx - 3.3, 20, lx + 3.3, 36);
    g.body.fillPath(seg, QColor(140, 60, 50, 120));
    g.body.setPen(QPen(QColor(60, 20, 16), 0.7));
    g.body.drawLine(QPointF(lx - 3.3, 21), QPointF(lx - 3.3, 35));
    g.body.drawLine(QPointF(lx + 3.3, 21), QPointF(lx + 3.3, 35));
  }
  // One drawing serves both hands. The whole piece is mirrored before it is composed, so picture,
  // interior and overlay turn together.
  return ComposeVessel(left ? Mirrored(p) : p);
}

// ---------------------------------------------------------------- reflux condenser

QImage RefluxCondenser() {
  const int w = 84, h = 175;
  Piece p(w, h);
  const double cx = 40.5;
  QPainterPath tubeOuter = Rect(cx - 4.5, 4, cx + 4.5, 160);
  QPainterPath bore = Rect(cx - 2.5, 2, cx + 2.5, 172);
  // Bulbs of the inner tube.
  QPainterPath bulbsOuter, bulbsBore;
  // Five bulbs with centres from y = 44 to 128. Each is 19 high at a spacing of 21, so two rows of
  // plain tube remain between neighbours, and all of them lie within the jacket's 24 to 146.
  for (int i = 0; i < 5; ++i) {
    double y = 44 + i * 21;
    bulbsOuter = bulbsOuter.united(Ellipse(cx, y, 9, 9.5));
    bulbsBore = bulbsBore.united(Ellipse(cx, y, 7, 7.5));
  }
  QPainterPath innerTube = tubeOuter.united(bulbsOuter);
  QPainterPath jacket = RRect(cx - 14, 24, cx + 14, 146, 8);
  // Starts inside the jacket, whose wall is at cx + 14, so the union joins the nozzle to it
  // without a line.
  QPainterPath n1 = Rect(cx + 10, 30, 66, 36);
  QPainterPath n2 = Rect(cx + 10, 132, 66, 138);
  QPainterPath topCup = Profile(cx, {{7.5, 0.4}, {7.5, 3}, {5.5, 10}, {4.5, 14}});
  QPainterPath cone = Profile(cx, {{6.2, 157}, {5.2, 175}});
  QPainterPath outer = innerTube.united(jacket).united(n1).united(n2).united(topCup).united(cone);
  QPainterPath inner = bore.united(bulbsBore).united(Profile(cx, {{5.5, 1.4}, {5.5, 3}, {3.6, 10}, {2.5, 14}}));
  DrawGlass(p, outer, inner, {true, false, true});
  {
    Painters g(p);
    g.body.setPen(Qt::NoPen);
    g.body.setBrush(QColor(206, 228, 246));
    // The water is laid over the finished glass, so the order that follows matters: wall, then
    // bore, then the outlines. Painting the water later would hide the inner tube.
    g.body.drawPath(jacket.united(n1).united(n2).subtracted(innerTube));
    g.body.fillPath(innerTube.intersected(jacket), kGlassWall);
    g.body.fillPath(inner.intersected(jacket), kGlassAir);
    g.body.setBrush(Qt::NoBrush);
    g.body.setPen(QPen(QColor(110, 134, 154), 0.9));
    g.body.drawPath(innerTube.intersected(jacket));
    g.body.setPen(QPen(kGlassInnerEdge, 0.8));
    g.body.drawPath(inner);
    g.body.setPen(QPen(kGlassEdge, 1.1));
    g.body.drawPath(outer);
    for (QPainterPath n : {n1, n2}) {
      QRectF r = n.boundingRect();
      for (int k = 0; k < 3; ++k) {
        // Three barbs counted back from the nozzle's free end: x = 65, 62 and 59.
        double x = r.right() - 1 - 3 * k;
        g.body.drawLine(QPointF(x, r.top() - 0.8), QPointF(x, r.bottom() + 0.8));
      }
    }
    g.body.setPen(QPen(QColor(255, 255, 255, 210), 1.6));
    g.body.drawLine(QPointF(cx - 10, 30), QPointF(cx - 10, 140));
    QPainterPath coneWall = cone.subtracted(inner);
    g.body.fillPath(coneWall, QColor(224, 230, 234, 230));
    g.body.setPen(QPen(kGlassEdge, 1));
    g.body.drawPath(cone);
  }
  return ComposeVessel(p);
}

// ---------------------------------------------------------------- Buchner funnel

QImage BuchnerFunnel() {
  const int w = 56, h = 58;
  Piece p(w, h);
  // Off the picture's middle: the rim, 19.6 on each side, reaches from 16.4 to 55.6 and nearly
  // touches the right edge.
  const double cx = 36.0;  // over the flask's neck
  Painters g(p);
  // Rubber adapter sitting on the flask's neck.
  QPainterPath adapter = Profile(cx, {{9.5, 23}, {8.5, 27}, {6.4, 34}});
  // Porcelain: bowl, cone and stem.
  QPainterPath porcelain = Profile(cx, {{19.6, 0.6}, {19.6, 2.5}, {18.6, 3.2}, {18.6, 20},
                                        {16, 24}, {4.2, 29.5}, {3.2, 31}, {2.9, 57.6}});
  // The bowl ends at 19.5 and the space below starts at 20.5. The plate lies over this gap, on
  // rows 19 and 20, and divides the interior in two.
  QPainterPath bowl = Profile(cx, {{16.2, 2.2}, {16.2, 19.5}});
  QPainterPath below = Profile(cx, {{15.5, 20.5}, {13, 23}, {2.8, 27.8}, {1.3, 29.5}, {1.3, 56.4}});
  QLinearGradient glaze(cx - 20, 0, cx + 20, 0);
  glaze.setColorAt(0, QColor(186, 188, 186));
  glaze.setColorAt(0.3, QColor(255, 255, 253));
  glaze.setColorAt(0.6, QColor(238, 238, 234));
  glaze.setColorAt(1, QColor(170, 172, 170));
  g.body.setPen(QPen(QColor(100, 102, 102), 1));
  g.body.setBrush(glaze);
  g.body.drawPath(porcelain);
  // Inside of the bowl (seen through, as on every vessel) with the plate.
  QLinearGradient in(0, 2, 0, 20);
  in.setColorAt(0, QColor(214, 214, 210));
  in.setColorAt(1, QColor(244, 244, 240));
  g.body.setPen(QPen(QColor(150, 150, 150), 0.8));
  g.body.setBrush(in);
  g.body.drawPath(bowl);
  g.body.setBrush(QColor(236, 236, 232));
  g.body.drawPath(below);
  QLinearGradient rub(cx - 10, 0, cx + 10, 0);
  rub.setColorAt(0, QColor(30, 30, 32));
  rub.setColorAt(0.35, QColor(100, 100, 106));
  rub.setColorAt(1, QColor(24, 24, 26));
  g.body.setPen(QPen(QColor(10, 10, 10), 0.8));
  g.body.setBrush(rub);
  // Painted after the porcelain, because the rubber surrounds the stem and has to hide it.
  g.body.drawPath(adapter);
  QPainterPath inner = bowl.united(below);
  g.interior.fillPath(inner, Qt::black);
  // Perforated plate with its filter paper: stays over the contents.
  for (QPainter* q : {&g.body, &g.overlay}) {
    q->setRenderHint(QPainter::Antialiasing, false);
    q->fillRect(QRect(int(cx - 16), 19, 32, 2), QColor(128, 128, 128));
    // Ten light holes, three columns apart, from column 22 to 49. With smoothing off they stay one
    // pixel wide.
    for (int x = int(cx - 14); x < int(cx + 15); x += 3) q->fillRect(QRect(x, 19, 1, 2), QColor(248, 248, 248));
    q->setRenderHint(QPainter::Antialiasing, true);
  }
  g.overlay.setPen(QPen(QColor(128, 128, 128), 1));
  g.overlay.drawPath(porcelain);
  // These painters live until the function returns, so they are ended by hand before ComposeVessel
  // uses the images they paint on.
  g.body.end();
  g.interior.end();
  g.overlay.end();
  return ComposeVessel(p);
}

}  // namespace

// Draws the vessel picture with the given catalogue number. The table is built once, on the first
// call, but holds only functions: a picture is drawn afresh each time it is asked for.
QImage VesselPicture(int number) {
  static const std::map<int, std::function<QImage()>> makers = {
      {152, [] { return Beaker(1, 78, 92, 33, 4, 48, EveryMarks(10, 100, 2), "100ml"); }},
      {130, [] { return Beaker(2, 86, 102, 37, 4, 50, EveryMarks(25, 250, 2), "250ml"); }},
      {153, [] { return Beaker(3, 113, 99, 50, 5, 52, EveryMarks(50, 600, 2), "600ml"); }},
      {154, [] {
         // Type code, picture size, then the shape in pixels: half width of the base, half width
         // of the neck, height of the shoulder and the column where the ticks start.
         return Erlenmeyer(4, 75, 109, 35, 8.5, 22, 42,
                           {{25, 2, "25"}, {50, 2, "50"}, {75, 2, "75"}, {100, 2, "100"}}, "100ml");
       }},
      {155, [] {
         return Erlenmeyer(5, 83, 125, 39.5, 9.5, 24, 46,
                           {{50, 2, "50"}, {100, 2, "100"}, {150, 2, "150"}, {200, 2, "200"}, {250, 2, "250"}},
                           "250ml");
       }},
      {148, [] { return RoundFlask(); }},
      {156, [] { return Cylinder(7, 36, 118, 7.5, 5.6, EveryMarks(0.5, 10, 2), {2, 3, 5}, "ml"); }},
      {157, [] { return Cylinder(8, 42, 211, 9.5, 7.3, EveryMarks(2, 100, 5, 0), {2, 3, 5}, "ml"); }},
      {163, [] { return TestTube(); }},
      {179, [] { return WatchGlass(); }},
      {180, [] { return PorcelainDish(); }},
      {181, [] { return Calorimeter(); }},
      {184, [] { return GasReactor(); }},
      {158, [] { return Burette(true); }},
      {141, [] { return Burette(false); }},
      {161, [] { return GraduatedPipette(); }},
      {160, [] { return VolumetricPipette(); }},
      {149, [] { return DistillationHead(); }},
      {150, [] { return Condenser(); }},
      {151, [] { return TakeOff(); }},
      {159, [] { return BuchnerFunnel(); }},
      {178, [] { return GlassDeliveryTube(false); }},
      {185, [] { return GlassDeliveryTube(true); }},
      {189, [] { return RefluxCondenser(); }},
  };
  auto it = makers.find(number);
  // A number that is not in the table gives a null image, so callers can test the result with
  // isNull().
  return it == makers.end() ? QImage() : it->second();
}

}  // namespace korvo::artwork
