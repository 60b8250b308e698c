/*
 * Draws laboratory pieces on three layers of equal size and flattens them into bitmaps with each
 * image above its mask. The scale has to be set before a piece is made, because its canvases take
 * their pixel count from it. Drawing helpers then paint in logical coordinates, each opening its
 * own painters on the piece, so later calls cover earlier ones. The compose functions come last
 * and read raw pixels: the body's alpha decides the mask, while the interior and overlay become
 * further frames of a vessel picture.
 */
#include "ArtKit.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <QTransform>
#include <array>
#include <cmath>
#include <map>

namespace korvo::artwork {

namespace {

// Alpha from which a pixel of the body belongs to the piece (mask black).
constexpr int kMaskAlpha = 80;

// Five rows per character, '#' being an inked cell. Rows of one glyph must have equal length: the
// first row's length is taken as the width of all five, so a shorter row would be read past its
// end.
const std::map<char, std::array<const char*, 5>>& Glyphs() {
  static const std::map<char, std::array<const char*, 5>> glyphs = {
      {'0', {"###", "#.#", "#.#", "#.#", "###"}},
      {'1', {".#.", "##.", ".#.", ".#.", "###"}},
      {'2', {"###", "..#", "###", "#..", "###"}},
      {'3', {"###", "..#", ".##", "..#", "###"}},
      {'4', {"#.#", "#.#", "###", "..#", "..#"}},
      {'5', {"###", "#..", "###", "..#", "###"}},
      {'6', {"###", "#..", "###", "#.#", "###"}},
      {'7', {"###", "..#", ".#.", ".#.", ".#."}},
      {'8', {"###", "#.#", "###", "#.#", "###"}},
      {'9', {"###", "#.#", "###", "..#", "###"}},
      {'m', {".....", ".....", "####.", "#.#.#", "#.#.#"}},
      {'w', {".....", ".....", "#.#.#", "#.#.#", ".#.#."}},
      {'l', {"#", "#", "#", "#", "#"}},
      {'g', {"...", "###", "#.#", "###", "..#"}},
      {'p', {"...", "##.", "#.#", "##.", "#.."}},
      {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
      {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
      {'C', {"###", "#..", "#..", "#..", "###"}},
      {'E', {"###", "#..", "##.", "#..", "###"}},
      {'F', {"###", "#..", "##.", "#..", "#.."}},
      {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
      {'L', {"#..", "#..", "#..", "#..", "###"}},
      {'I', {"###", ".#.", ".#.", ".#.", "###"}},
      {'P', {"##.", "#.#", "##.", "#..", "#.."}},
      {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
      {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
      {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
      {'O', {"###", "#.#", "#.#", "#.#", "###"}},
      {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
      {'S', {"###", "#..", "###", "..#", "###"}},
      {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
      {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
      {'-', {"...", "...", "###", "...", "..."}},
      {'.', {".", ".", ".", ".", "#"}},
      {'+', {"...", ".#.", "###", ".#.", "..."}},
      {'o', {"###", "#.#", "###", "...", "..."}},
      {' ', {"..", "..", "..", "..", ".."}},
  };
  return glyphs;
}

// Rounds a channel down to a value whose set bits are all at the top, leaving darker values alone:
// 232 gives 224, 216 gives 192, 100 stays 100. ANDing with 224 clears just the low five bits, so
// it takes at most 31 from a colour.
int Level(int v) {
  static constexpr int kLevels[] = {255, 254, 252, 248, 240, 224, 192, 128};
  if (v < 128) return v;
  for (int l : kLevels)
    if (v >= l) return l;
  return 128;
}

}  // namespace

namespace {
double artScale = 1.0;
}  // namespace

double ArtScale() { return artScale; }
// Affects only canvases made afterwards; an existing one keeps its own pixel ratio. Zero or a
// negative scale falls back to 1.
void SetArtScale(double scale) { artScale = scale > 0 ? scale : 1.0; }

QImage Canvas(int w, int h, QImage::Format format) {
  // Rounded to whole pixels, so 3 logical pixels at scale 1.25 become 4. The new image's contents
  // are undefined until it is filled.
  QImage img(int(std::lround(w * artScale)), int(std::lround(h * artScale)), format);
  img.setDevicePixelRatio(artScale);
  return img;
}

// Half a logical pixel is added before scaling to hit the middle: x = 3 gives pixel 3 at scale 1
// and pixel 7 at scale 2. The upper clamp matters when the canvas size was rounded down: 6 logical
// pixels at scale 0.4 make 2 real ones, and x = 5 would land on pixel 2.
QRgb LogicalPixel(const QImage& image, int x, int y) {
  const double s = image.devicePixelRatio();
  const int px = std::min(image.width() - 1, int((x + 0.5) * s));
  const int py = std::min(image.height() - 1, int((y + 0.5) * s));
  return image.pixel(px, py);
}

Piece::Piece(int w_, int h_)
    : w(w_),
      h(h_),
      body(Canvas(w_, h_, QImage::Format_ARGB32_Premultiplied)),
      interior(Canvas(w_, h_, QImage::Format_RGB32)),
      overlay(Canvas(w_, h_, QImage::Format_RGB32)) {
  body.fill(Qt::transparent);
  interior.fill(Qt::white);
  overlay.fill(Qt::white);
}

// Qt allows one active painter per image, so a caller must let its Painters go out of scope before
// calling a helper that opens another on the same piece.
Painters::Painters(Piece& p) : body(&p.body), interior(&p.interior), overlay(&p.overlay) {
  body.setRenderHint(QPainter::Antialiasing, true);
  overlay.setRenderHint(QPainter::Antialiasing, true);
  // Without smoothing the interior stays pure black or white; ComposeVessel counts any pixel that
  // is not white as inside, so grey edges would enlarge it.
  interior.setRenderHint(QPainter::Antialiasing, false);
}

QPainterPath TubeAlong(const QPainterPath& axis, double width, Qt::PenCapStyle cap) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(cap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // Simplifying merges the overlaps a stroke makes at bends, which would otherwise show as lines
  // inside the tube when it is outlined.
  return stroker.createStroke(axis).simplified();
}

QPainterPath Symmetric(const QPainterPath& leftHalf, double cx) {
  QTransform m;
  m.translate(2 * cx, 0);
  // The scale applies to points before the translation, so x becomes 2 * cx - x: with cx = 20, a
  // point at 5 goes to 35.
  m.scale(-1, 1);
  // Reversed so that the right half starts at the axis, where the left half ends, and runs back
  // up; closing the path then joins the two top ends.
  QPainterPath right = m.map(leftHalf).toReversed();
  QPainterPath out = leftHalf;
  out.connectPath(right);
  out.closeSubpath();
  return out;
}

void DrawGlass(Piece& p, const QPainterPath& outer, const QPainterPath& inner,
               const GlassOptions& options) {
  const bool isInterior = options.isInterior;
  const bool highlights = options.highlights;
  Painters g(p);
  // Wall and inside.
  g.body.fillPath(outer, kGlassWall);
  // Painted over the wall fill, so the wall is what remains visible between the two paths.
  g.body.fillPath(inner, kGlassAir);
  // Soft shading toward the walls of the inside, highlight streaks.
  if (highlights) {
    QRectF r = inner.boundingRect();
    g.body.save();
    g.body.setClipPath(inner);
    QLinearGradient shade(r.left(), 0, r.right(), 0);
    shade.setColorAt(0.0, QColor(200, 216, 230, 200));
    shade.setColorAt(0.12, QColor(255, 255, 255, 0));
    shade.setColorAt(0.88, QColor(255, 255, 255, 0));
    shade.setColorAt(1.0, QColor(190, 208, 224, 220));
    g.body.fillRect(r, shade);
    // Narrower bores have no room for separate streaks and keep just the wall shading.
    if (r.width() >= 6) {
      double hx = r.left() + r.width() * 0.2;
      // For an inside 50 wide the streak reaches 3.5 to either side of its centre; the floor of 1
      // keeps it visible in narrow tubes.
      double hw = std::max(1.0, r.width() * 0.07);
      QLinearGradient hl(hx - hw, 0, hx + hw, 0);
      hl.setColorAt(0, QColor(255, 255, 255, 0));
      hl.setColorAt(0.5, QColor(255, 255, 255, 235));
      hl.setColorAt(1, QColor(255, 255, 255, 0));
      g.body.fillRect(QRectF(hx - hw, r.top(), 2 * hw, r.height()), hl);
      double hx2 = r.left() + r.width() * 0.82;
      QLinearGradient hl2(hx2 - 1, 0, hx2 + 1, 0);
      hl2.setColorAt(0, QColor(255, 255, 255, 0));
      hl2.setColorAt(0.5, QColor(255, 255, 255, 170));
      hl2.setColorAt(1, QColor(255, 255, 255, 0));
      g.body.fillRect(QRectF(hx2 - 1, r.top(), 2, r.height()), hl2);
    }
    g.body.restore();
  }
  g.body.setPen(QPen(kGlassInnerEdge, 0.8));
  g.body.setBrush(Qt::NoBrush);
  g.body.drawPath(inner);
  g.body.setPen(QPen(kGlassEdge, 1.1));
  g.body.drawPath(outer);

  if (isInterior) g.interior.fillPath(inner, Qt::black);
  // Without an interior there are no contents to shade, so shadeOverlay has no effect when
  // isInterior is false.
  if (isInterior && options.shadeOverlay) {
    // Over the contents: the walls shade the liquid a little, and the inner
    // edge of the glass stays visible.
    g.overlay.save();
    // The clip hides the outer half of each stroke: the 4 wide pen shades 2 pixels inward from the
    // wall, and the darker 1.4 pen drawn over it leaves a 0.7 edge.
    g.overlay.setClipPath(inner);
    g.overlay.setPen(QPen(QColor(224, 240, 248), 4));
    g.overlay.drawPath(inner);
    g.overlay.setPen(QPen(QColor(192, 216, 232), 1.4));
    g.overlay.drawPath(inner);
    g.overlay.restore();
  }
}

void DrawFrosted(Piece& p, const QPainterPath& outer, const QPainterPath& inner) {
  Painters g(p);
  QPainterPath wall = outer.subtracted(inner);
  g.body.fillPath(wall, QColor(222, 228, 232));
  // Grain of the ground glass.
  g.body.save();
  g.body.setClipPath(wall);
  QRectF r = wall.boundingRect();
  // A fixed seed makes the grain the same on every run, so regenerated pictures do not differ.
  unsigned seed = 12345;
  for (int y = int(r.top()); y <= int(r.bottom()); ++y)
    for (int x = int(r.left()); x <= int(r.right()); ++x) {
      // Unsigned arithmetic wraps by definition, which the generator relies on. The test below
      // uses the upper bits because the low bits of such a sequence repeat quickly; about one
      // pixel in three is darkened.
      seed = seed * 1103515245u + 12345u;
      if ((seed >> 16) % 3 == 0) g.body.fillRect(x, y, 1, 1, QColor(200, 208, 214));
    }
  g.body.restore();
  g.body.setPen(QPen(kGlassEdge, 1.0));
  g.body.setBrush(Qt::NoBrush);
  g.body.drawPath(outer);
}

void Tick(Piece& p, int x0, int x1, int row, const QColor& c) {
  Painters g(p);
  g.body.setRenderHint(QPainter::Antialiasing, false);
  g.overlay.setRenderHint(QPainter::Antialiasing, false);
  g.body.fillRect(QRect(x0, row, x1 - x0 + 1, 1), c);
  g.overlay.fillRect(QRect(x0, row, x1 - x0 + 1, 1), c);
}

// Counts each known glyph plus one column of spacing, then drops the last spacing: "10 ml" is 4 +
// 4 + 3 + 6 + 2 - 1 = 18. Characters without a glyph are skipped here and in PixelText, so the
// measured and drawn widths agree.
int TextWidth(std::string_view s) {
  int w = 0;
  for (char ch : s) {
    auto it = Glyphs().find(ch);
    if (it == Glyphs().end()) continue;
    w += int(std::string_view(it->second[0]).size()) + 1;
  }
  return w > 0 ? w - 1 : 0;
}

namespace {

// A character of the pixel font drawn for a picture finer than 1x: the outline of the
// same character in a sans-serif face, fitted over the cells the coarse glyph inks, so
// that the text keeps its place and size and is drawn with the finer picture's pixels.
void FineGlyph(QPainter& painter, int x, int y, char ch, const std::array<const char*, 5>& rows, const QColor& c) {
  const int gw = int(std::string_view(rows[0]).size());
  int left = gw, right = -1, top = 5, bottom = -1;
  for (int ry = 0; ry < 5; ++ry)
    for (int rx = 0; rx < gw; ++rx)
      if (rows[ry][rx] == '#') {
        left = std::min(left, rx);
        right = std::max(right, rx);
        top = std::min(top, ry);
        bottom = std::max(bottom, ry);
      }
  // Nothing inked, as for a space; the caller still advances by the glyph's width.
  if (right < 0) return;
  const QRectF cells(x + left, y + top, right - left + 1, bottom - top + 1);
  // The degree sign is the pixel font's small 'o' over the line.
  const QString text = ch == 'o' ? QString(QChar(0x00B0)) : QString(QLatin1Char(ch));
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::DemiBold);
  // The size only gives the outline enough detail, since the fit below rescales it to the cells.
  font.setPixelSize(40);
  QPainterPath outline;
  outline.addText(0, 0, font, text);
  const QRectF ink = outline.boundingRect();
  if (ink.width() <= 0 || ink.height() <= 0) return;
  // Fitted to the cells' height; narrow marks ('1', 'l', '.') keep their own shape,
  // centred on their cells, and no mark is made wider than its cells.
  const double sy = cells.height() / ink.height();
  const double sx = std::min(sy, cells.width() / ink.width());
  QTransform fit;
  // The outline is placed on a baseline at y = 0, so its top is normally negative; subtracting the
  // scaled top brings it to the top of the cells.
  fit.translate(cells.center().x() - ink.center().x() * sx, cells.top() - ink.top() * sy);
  fit.scale(sx, sy);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(fit.map(outline), c);
  painter.restore();
}

}  // namespace

void PixelText(QPainter& painter, int x, int y, std::string_view s, const QColor& c) {
  // A picture finer than 1x gets the characters drawn with its own pixels, not the 1x
  // cells made larger.
  const bool fine = painter.device() != nullptr && painter.device()->devicePixelRatio() > 1.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (char ch : s) {
    auto it = Glyphs().find(ch);
    if (it == Glyphs().end()) continue;
    const auto& rows = it->second;
    int gw = int(std::string_view(rows[0]).size());
    if (fine) {
      FineGlyph(painter, x, y, ch, rows, c);
      // Advances by the coarse glyph's width rather than the font's, so text takes the same room
      // at every scale.
      x += gw + 1;
      continue;
    }
    for (int ry = 0; ry < 5; ++ry)
      for (int rx = 0; rx < gw; ++rx)
        if (rows[ry][rx] == '#') painter.fillRect(x + rx, y + ry, 1, 1, c);
    x += gw + 1;
  }
  painter.restore();
}

void PrintOnGlass(Piece& p, int x, int y, std::string_view s, const QColor& c) {
  Painters g(p);
  PixelText(g.body, x, y, s, c);
  PixelText(g.overlay, x, y, s, c);
}

void LabelPatch(Piece& p, int left, int top, int right, int bottom) {
  Painters g(p);
  // The vessel whitens the label rectangle widened by one pixel to the right
  // and downward; the frame lies just outside that.
  QRect r(left, top, right - left + 1, bottom - top + 1);
  g.body.setRenderHint(QPainter::Antialiasing, false);
  g.body.fillRect(r, QColor(250, 250, 248));
  // Frosted grain.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (((x * 7 + y * 13) % 5) == 0) g.body.fillRect(x, y, 1, 1, QColor(238, 240, 240));
  // Grown only up and left because drawRect puts its right and bottom lines one pixel beyond the
  // rectangle's own cells: for columns 10 to 19 the frame falls on 9 and 20.
  QRect frame = r.adjusted(-1, -1, 0, 0);
  g.body.setPen(QColor(150, 160, 168));
  g.body.drawRect(frame);
  g.overlay.setRenderHint(QPainter::Antialiasing, false);
  g.overlay.setPen(QColor(128, 128, 128));
  g.overlay.drawRect(frame);
}

// Darkest at both edges with the highlight a quarter of the way across, like a cylinder lit from
// the left. The colours run in x alone, so one gradient serves any height.
QLinearGradient Metal(double x0, double x1, const QColor& base) {
  QLinearGradient gr(x0, 0, x1, 0);
  gr.setColorAt(0.0, base.darker(170));
  gr.setColorAt(0.25, base.lighter(135));
  gr.setColorAt(0.45, base.lighter(115));
  gr.setColorAt(0.8, base.darker(125));
  gr.setColorAt(1.0, base.darker(190));
  return gr;
}

namespace {

// Image pixel over white and mask pixel for one body pixel.
void Split(QRgb px, QRgb& image, QRgb& mask) {
  // Alpha 79 is left out and 80 is drawn. Black under a white mask changes nothing when the mask
  // is ANDed and the image ORed onto a background. For a kept pixel, alpha 200 with a stored red
  // of 100 gives 100 + 55 = 155.
  int a = qAlpha(px);
  if (a < kMaskAlpha) {
    image = qRgb(0, 0, 0);
    mask = qRgb(255, 255, 255);
    return;
  }
  // Premultiplied colour over a white bench.
  int r = qRed(px) + (255 - a);
  int gg = qGreen(px) + (255 - a);
  int b = qBlue(px) + (255 - a);
  image = qRgb(std::min(r, 255), std::min(gg, 255), std::min(b, 255));
  mask = qRgb(0, 0, 0);
}

}  // namespace

QImage QuantiseOverlay(const QImage& overlay) {
  QImage out = overlay.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QRgb c = line[x];
      line[x] = qRgb(Level(qRed(c)), Level(qGreen(c)), Level(qBlue(c)));
    }
  }
  return out;
}

// The composed pictures are plain pixel arrays: frames are placed by pixel.
QImage ComposeVessel(const Piece& p) {
  const int w = p.body.width(), h = p.body.height();
  // Top row: image, interior, overlay. The mask goes below the image and the rest of the lower
  // half stays white. A body of 78 x 92 pixels gives 234 x 184.
  QImage out(3 * w, 2 * h, QImage::Format_RGB32);
  out.fill(Qt::white);
  QImage over = QuantiseOverlay(p.overlay);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QRgb image, mask;
      Split(p.body.pixel(x, y), image, mask);
      out.setPixel(x, y, image);
      out.setPixel(x, y + h, mask);
      bool inside = p.interior.pixel(x, y) != qRgb(255, 255, 255);
      out.setPixel(w + x, y, inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
      out.setPixel(2 * w + x, y, over.pixel(x, y));
    }
  return out;
}

QImage ComposeSingle(const QImage& body) {
  // Needs no initial fill, as the loop writes both halves completely.
  QImage out(body.width(), 2 * body.height(), QImage::Format_RGB32);
  for (int y = 0; y < body.height(); ++y)
    for (int x = 0; x < body.width(); ++x) {
      QRgb image, mask;
      Split(body.pixel(x, y), image, mask);
      out.setPixel(x, y, image);
      out.setPixel(x, y + body.height(), mask);
    }
  return out;
}

QImage ComposeStrip(const std::vector<QImage>& frames) {
  // Needs at least one frame, as the first sets the cell size for the whole strip; frame i starts
  // at column i * fw.
  int fw = frames.front().width(), fh = frames.front().height();
  QImage out(fw * int(frames.size()), 2 * fh, QImage::Format_RGB32);
  for (size_t i = 0; i < frames.size(); ++i) {
    const QImage one = ComposeSingle(frames[i]);
    for (int y = 0; y < one.height(); ++y)
      for (int x = 0; x < one.width(); ++x) out.setPixel(int(i) * fw + x, y, one.pixel(x, y));
  }
  return out;
}

// Flips all three layers together so that they stay aligned. Text already printed is flipped too,
// so it has to be added after mirroring to stay readable.
Piece Mirrored(const Piece& p) {
  Piece m(p.w, p.h);
  m.body = p.body.mirrored(true, false);
  m.interior = p.interior.mirrored(true, false);
  m.overlay = p.overlay.mirrored(true, false);
  return m;
}

}  // namespace korvo::artwork
