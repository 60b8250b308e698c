// The titration window's pictures: the burette's tip with its stopcock (144), the
// falling drop in two frames (145), and the plot's cross-hair cursor (182). Drawn in
// the glassware's colours on white, the background the window copies them onto.
#include "TitrationArt.h"

#include <QPainter>
#include <QPainterPath>

#include "ArtKit.h"

namespace korvo::artwork {

namespace {

const QColor kLiquid(150, 196, 240);
const QColor kPlug(120, 128, 138);

QPainterPath RoundRect(double x0, double y0, double x1, double y1, double r) {
  QPainterPath p;
  p.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), r, r);
  return p;
}

}  // namespace

QImage StopcockPicture() {
  QImage img = Canvas(kStopcockWidth, kStopcockHeight, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing, true);
  const double cx = 29.5;

  // The burette's tube coming from above, full of liquid.
  QPainterPath tube = RoundRect(cx - 5.5, -4, cx + 5.5, 34, 1);
  g.setPen(QPen(kGlassEdge, 1.0));
  g.setBrush(kGlassWall);
  g.drawPath(tube);
  g.setPen(Qt::NoPen);
  g.setBrush(kLiquid);
  g.drawRect(QRectF(cx - 3.5, -1, 7, 33));
  g.setBrush(QColor(255, 255, 255, 170));
  g.drawRect(QRectF(cx - 3, 0, 1.2, 30));

  // The tip below the stopcock, narrowing to the outlet above the drop area.
  QPainterPath tip;
  tip.moveTo(cx - 4.5, 48);
  tip.lineTo(cx + 4.5, 48);
  tip.lineTo(cx + 3.5, 70);
  tip.lineTo(cx + 1.8, 86);
  tip.lineTo(cx - 1.8, 86);
  tip.lineTo(cx - 3.5, 70);
  tip.closeSubpath();
  g.setPen(QPen(kGlassEdge, 1.0));
  g.setBrush(kGlassWall);
  g.drawPath(tip);
  g.setPen(Qt::NoPen);
  g.setBrush(kGlassAir);
  QPainterPath bore;
  bore.moveTo(cx - 1.5, 49);
  bore.lineTo(cx + 1.5, 49);
  bore.lineTo(cx + 0.7, 85);
  bore.lineTo(cx - 0.7, 85);
  bore.closeSubpath();
  g.drawPath(bore);

  // The stopcock's barrel across the tube.
  QPainterPath barrel = RoundRect(12.5, 27.5, 46.5, 49.5, 5);
  QLinearGradient glass(0, 27, 0, 50);
  glass.setColorAt(0, kGlassAir);
  glass.setColorAt(0.5, kGlassWall);
  glass.setColorAt(1, kGlassInnerEdge);
  g.setPen(QPen(kGlassEdge, 1.0));
  g.setBrush(glass);
  g.drawPath(barrel);
  // The plug seen end-on; the window paints its bore in cyan on it.
  QRadialGradient plug(cx - 3, 35, 12);
  plug.setColorAt(0, kPlug.lighter(150));
  plug.setColorAt(1, kPlug);
  g.setBrush(plug);
  g.drawEllipse(QRectF(19.5, 28.5, 20, 20));

  // The key: a lever from the plug to the track the knob slides in.
  QLinearGradient lever(0, 35, 0, 42);
  lever.setColorAt(0, kPlug.lighter(140));
  lever.setColorAt(1, kPlug.darker(115));
  g.setBrush(lever);
  g.drawPath(RoundRect(38, 35.5, 60, 42.5, 2));
  // The track: from fully closed (knob at 45) to fully open (knob at 28).
  QLinearGradient track(59, 0, 70, 0);
  track.setColorAt(0, QColor(210, 214, 220));
  track.setColorAt(0.5, QColor(246, 248, 250));
  track.setColorAt(1, QColor(190, 196, 204));
  g.setBrush(track);
  g.drawPath(RoundRect(58.5, 24.5, 71.5, 53.5, 4));
  g.setPen(QPen(kInk, 1.0));
  for (int row : {28, 36, 45}) g.drawLine(QPointF(69, row + 3.5), QPointF(71, row + 3.5));
  g.end();
  return img;
}

QImage DropStrip() {
  QImage img = Canvas(6, 16, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setPen(QPen(QColor(60, 110, 170), 0.8));
  g.setBrush(kLiquid);
  // Frame 1: the drop just off the tip, drawn out; frame 2: round, further down.
  QPainterPath hanging;
  hanging.moveTo(3, 0.2);
  hanging.cubicTo(3.6, 2, 5.6, 3.2, 5.6, 5);
  hanging.cubicTo(5.6, 6.7, 4.4, 7.7, 3, 7.7);
  hanging.cubicTo(1.6, 7.7, 0.4, 6.7, 0.4, 5);
  hanging.cubicTo(0.4, 3.2, 2.4, 2, 3, 0.2);
  g.drawPath(hanging);
  g.drawEllipse(QRectF(0.5, 10.3, 5, 5.2));
  g.end();
  return img;
}

QImage PlotCursor() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter g(&img);
  const int c = 15;
  // A cross-hair with a white halo and a gap in the middle.
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::white);
  for (const QRect& r : {QRect(c - 1, 2, 3, 11), QRect(c - 1, c + 3, 3, 11), QRect(2, c - 1, 11, 3),
                         QRect(c + 3, c - 1, 11, 3), QRect(c - 1, c - 1, 3, 3)})
    g.drawRect(r);
  g.setBrush(Qt::black);
  for (const QRect& r : {QRect(c, 3, 1, 9), QRect(c, c + 4, 1, 9), QRect(3, c, 9, 1), QRect(c + 4, c, 9, 1),
                         QRect(c, c, 1, 1)})
    g.drawRect(r);
  g.end();
  return img;
}

}  // namespace korvo::artwork
