// Drawing kit of the artwork generator: a piece under construction (its
// picture, interior shape and glass overlay), glass and metal helpers, a
// crisp pixel font for graduation numbers, and the assembly of the final
// image-over-mask bitmap.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <string_view>

namespace korvo::artwork {

// The scale the pictures are drawn at: 1 for the reference pictures (whose
// sizes the program's geometry uses), 2 for screens at 200 %, or any other
// factor. Every picture is drawn in the same logical coordinates whatever the
// scale: a canvas holds scale x scale pixels per logical pixel (its device
// pixel ratio), and painters on it work in logical pixels.
double ArtScale();
void SetArtScale(double scale);
// A canvas of w x h logical pixels at the current scale.
QImage Canvas(int w, int h, QImage::Format format);
// The pixel of `image` at the middle of logical pixel (x, y).
QRgb LogicalPixel(const QImage& image, int x, int y);

// Colours of the glassware.
inline const QColor kGlassEdge(70, 98, 122);
inline const QColor kGlassWall(190, 208, 222);
inline const QColor kGlassAir(228, 237, 244);
inline const QColor kGlassInnerEdge(146, 170, 190);
// Marks printed on glass; dark enough that ANDing them over any colour stays dark.
inline const QColor kInk(24, 40, 56);
inline const QColor kWater(196, 222, 244);

// One piece being drawn. `body` is the picture with transparency (the mask is
// derived from its alpha); `interior` is white with the vessel's interior in
// black; `overlay` is white with whatever must stay visible over the contents.
struct Piece {
  Piece(int w, int h);
  int w, h;
  QImage body;
  QImage interior;
  QImage overlay;
};

// Painters set up for each layer: body and overlay anti-aliased, interior not.
struct Painters {
  explicit Painters(Piece& p);
  QPainter body, interior, overlay;
};

// Outline of a tube of the given width drawn along `axis`.
QPainterPath TubeAlong(const QPainterPath& axis, double width,
                       Qt::PenCapStyle cap = Qt::FlatCap);

// Glass: fills `outer` as glass wall, `inner` as the empty inside, outlines
// both, adds highlights; marks `inner` as the interior (unless `isInterior`
// is false) and shades its walls in the overlay.
struct GlassOptions {
  bool isInterior = true;   // the inside is where contents go
  bool highlights = true;   // highlight streaks and wall shading
  bool shadeOverlay = true; // wall shading over the contents
};
void DrawGlass(Piece& p, const QPainterPath& outer, const QPainterPath& inner,
               const GlassOptions& options = {});

// Closed path symmetric about x = cx from its left half, drawn from the top
// down to the axis.
QPainterPath Symmetric(const QPainterPath& leftHalf, double cx);

// Ground-glass joint (frosted) between the two paths.
void DrawFrosted(Piece& p, const QPainterPath& outer, const QPainterPath& inner);

// A 1-pixel horizontal line from x0 to x1 (inclusive) on `row`, on the body
// and the overlay.
void Tick(Piece& p, int x0, int x1, int row, const QColor& c = kInk);

// Pixel font: digits, a few letters and signs, 3x5 (m and w 5x5).
int TextWidth(std::string_view s);
void PixelText(QPainter& painter, int x, int y, std::string_view s, const QColor& c);
// The same text on the body and the overlay of a piece.
void PrintOnGlass(Piece& p, int x, int y, std::string_view s, const QColor& c = kInk);

// Frosted white label patch with a thin frame around the given rectangle.
void LabelPatch(Piece& p, int left, int top, int right, int bottom);

// Metal cylinder shading (left to right) for knobs, tubes and bodies.
QLinearGradient Metal(double x0, double x1, const QColor& base);

// Assembly of the final bitmaps.
QImage ComposeVessel(const Piece& p);
QImage ComposeSingle(const QImage& body);
// Several frames (each a body of the same size) side by side, image over mask.
QImage ComposeStrip(const std::vector<QImage>& frames);
// Mirror a vessel piece left to right.
Piece Mirrored(const Piece& p);

// Overlay values are combined with AND: keep light values on bit boundaries
// (255, 254, 252, 248, 240, 224, 192, 128) so that the result only darkens.
QImage QuantiseOverlay(const QImage& overlay);

}  // namespace korvo::artwork
