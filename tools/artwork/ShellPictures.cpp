// The splash screen and the about box: the product's face, its name and
// volume, over a night-blue laboratory with the equipment pictures standing
// on a bench, drawn the way the bench draws them.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include <cmath>

#include "ArtKit.h"
#include "ArtworkCatalogue.h"
#include "BenchDraw.h"
#include "Pictures.h"
#include "ShellArt.h"

namespace korvo::artwork {

namespace {

constexpr int kWidth = 600, kHeight = 450;

// Liquids of the glassware shown.
constexpr QRgb kBlueLiquid = qRgb(70, 140, 230);
constexpr QRgb kPinkLiquid = qRgb(254, 127, 254);
constexpr QRgb kGreenLiquid = qRgb(90, 200, 120);
constexpr QRgb kAmberLiquid = qRgb(250, 180, 60);

struct Glassware {
  int number;       // vessel picture
  int x;            // left edge of the piece
  double liquid;    // ml
  QRgb colour;
  double solid = 0; // ml of a pale solid
};

// Night-blue wall with a soft light behind the product, and the bench whose
// top edge is at `benchTop`.
QImage Backdrop(int benchTop, QPointF glow) {
  QImage img = Canvas(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient wall(0, 0, 0, benchTop);
  wall.setColorAt(0, QColor(8, 16, 42));
  wall.setColorAt(1, QColor(26, 56, 102));
  p.fillRect(QRect(0, 0, kWidth, benchTop), wall);
  QRadialGradient light(glow, 260);
  light.setColorAt(0, QColor(90, 150, 220, 120));
  light.setColorAt(1, QColor(90, 150, 220, 0));
  p.fillRect(QRect(0, 0, kWidth, benchTop), light);
  // Faint tiles on the wall.
  p.setPen(QPen(QColor(255, 255, 255, 14), 1));
  for (int y = benchTop - 40; y > 0; y -= 40) p.drawLine(0, y, kWidth, y);
  for (int x = 20; x < kWidth; x += 40) p.drawLine(x, 0, x, benchTop);
  // Bench: worktop edge and front.
  QLinearGradient top(0, benchTop, 0, benchTop + 12);
  top.setColorAt(0, QColor(150, 164, 180));
  top.setColorAt(1, QColor(92, 106, 124));
  p.fillRect(QRect(0, benchTop, kWidth, 12), top);
  QLinearGradient front(0, benchTop + 12, 0, kHeight);
  front.setColorAt(0, QColor(44, 52, 66));
  front.setColorAt(1, QColor(20, 24, 32));
  p.fillRect(QRect(0, benchTop + 12, kWidth, kHeight - benchTop - 12), front);
  p.setPen(QColor(200, 212, 226));
  p.drawLine(0, benchTop, kWidth, benchTop);
  return img;
}

// Stands each vessel on the bench (bottom edge of the piece on `benchTop`).
void StandGlassware(QImage& img, int benchTop, const std::vector<Glassware>& pieces) {
  const QImage texture = OtherPicture(503);
  for (const Glassware& g : pieces) {
    const PictureInfo* info = FindPicture(g.number);
    const QImage pic = VesselPicture(g.number);
    if (!info || pic.isNull()) continue;
    const int h = int(std::lround(pic.height() / 2 / img.devicePixelRatio()));  // logical
    DrawVessel(img, g.x, benchTop - h, *info, pic, g.liquid, g.solid, g.colour, qRgb(250, 250, 244),
               &texture, false);
    // A blank paper label where the vessel has one.
    const LabelRect label = Label(info->typeCode);
    if (!label.Empty()) {
      QPainter p(&img);
      p.fillRect(QRect(g.x + label.left, benchTop - h + label.top, label.right - label.left + 1,
                       label.bottom - label.top + 1),
                 QColor(252, 252, 246));
    }
  }
}

// Text with a dark shadow under it.
void ShadowText(QPainter& p, const QFont& font, QPointF at, const QString& text, const QColor& colour) {
  p.setFont(font);
  p.setPen(QColor(0, 0, 0, 170));
  p.drawText(at + QPointF(2, 2), text);
  p.setPen(colour);
  p.drawText(at, text);
}

QFont Font(const char* family, int pixels, bool bold, bool italic = false) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace

QImage SplashPicture() {
  const int benchTop = 400;
  QImage img = Backdrop(benchTop, QPointF(140, 250));
  StandGlassware(img, benchTop,
                 {{155, 286, 150, kPinkLiquid},
                  {130, 378, 120, kBlueLiquid, 20},
                  {148, 472, 140, kGreenLiquid},
                  {163, 562, 28, kAmberLiquid}});
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // The product's face, standing on the bench.
  DrawProductFlask(p, QRectF(16, benchTop - 262, 250, 262));
  // Name, volume and what it is.
  const QFont title = Font("Liberation Serif", 104, true, true);
  ShadowText(p, title, QPointF(262, 132), QStringLiteral("Korvo"), QColor(255, 255, 255));
  const QFont volume = Font("Liberation Sans", 40, true);
  const double titleRight = 262 + QFontMetricsF(title).horizontalAdvance(QStringLiteral("Korvo"));
  const double volumeWidth = QFontMetricsF(volume).horizontalAdvance(QStringLiteral("Vol. 1"));
  ShadowText(p, volume, QPointF(titleRight - volumeWidth, 182), QStringLiteral("Vol. 1"),
             QColor(255, 208, 60));
  ShadowText(p, Font("Liberation Sans", 19, false), QPointF(280, 226),
             QStringLiteral("Laboratorio virtual de química"), QColor(190, 216, 244));
  return img;
}

QImage AboutPicture() {
  const int benchTop = 420;
  QImage img = Backdrop(benchTop, QPointF(70, 80));
  StandGlassware(img, benchTop,
                 {{154, 14, 60, kPinkLiquid},
                  {152, 100, 55, kBlueLiquid},
                  {156, 190, 6, kGreenLiquid},
                  {153, 238, 250, kAmberLiquid, 40},
                  {148, 362, 130, kBlueLiquid},
                  {163, 452, 30, kPinkLiquid},
                  {179, 488, 20, kGreenLiquid}});
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  DrawProductFlask(p, QRectF(10, 14, 124, 124));
  // The web link is drawn over kAboutLinkArea and the button over
  // kAboutButtonArea: the wall is dark and plain there.
  const QFont title = Font("Liberation Serif", 64, true, true);
  ShadowText(p, title, QPointF(140, 124), QStringLiteral("Korvo"), QColor(255, 255, 255));
  const double titleRight = 140 + QFontMetricsF(title).horizontalAdvance(QStringLiteral("Korvo"));
  ShadowText(p, Font("Liberation Sans", 30, true), QPointF(titleRight + 14, 124), QStringLiteral("Vol. 1"),
             QColor(255, 208, 60));
  // The legal notice on a darker panel.
  const QRectF panel(140, 146, 446, 134);
  p.setPen(QPen(QColor(120, 150, 190, 150), 1));
  p.setBrush(QColor(4, 10, 28, 170));
  p.drawRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  const QStringList notice = {
      QStringLiteral("Korvo Vol. 1 \u2014 versión " KORVO_VERSION),
      QStringLiteral("\u00a9 2003 DANTOR Soft. Todos los derechos reservados."),
      QStringLiteral("Este programa está protegido por las leyes de derechos de autor"),
      QStringLiteral("y por los tratados internacionales. Su reproducción o distribución"),
      QStringLiteral("sin autorización, total o parcial, está prohibida y será"),
      QStringLiteral("perseguida conforme a la ley."),
  };
  const QFont first = Font("Liberation Sans", 15, true);
  const QFont body = Font("Liberation Sans", 13, false);
  double y = panel.top() + 24;
  for (int i = 0; i < notice.size(); ++i) {
    p.setFont(i == 0 ? first : body);
    p.setPen(i == 0 ? QColor(255, 208, 60) : QColor(226, 234, 244));
    p.drawText(QPointF(panel.left() + 14, y), notice[i]);
    y += i == 0 ? 23 : 19;
  }
  return img;
}

}  // namespace korvo::artwork
