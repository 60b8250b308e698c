// korvo-contact-sheet <bitmapdir> <out.png> [zoom]: every equipment picture
// drawn the way the bench draws it (AND the mask, OR the image) on a light
// bench colour; vessels also filled with a coloured liquid over a textured
// solid and with water, the glass overlay ANDed on top; instruments with
// sample readings; the flame strip, the vapour sprites and the textures
// enlarged. Each picture is labelled with its number.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ArtworkCatalogue.h"

using namespace korvo::artwork;

namespace {

const QRgb kBench = qRgb(238, 236, 228);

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

void Masked(QImage& dst, int dx, int dy, const QImage& pic, int sx, int w, int h) {
  And(dst, dx, dy, pic, sx, h, w, h);
  Or(dst, dx, dy, pic, sx, 0, w, h);
}

// Phase picture: the interior frame recoloured (black texture pixels over the
// colour where a texture is given).
QImage PhaseBitmap(const QImage& pic, int w, int h, QRgb colour, const QImage* texture) {
  QImage out(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QRgb s = pic.pixel(w + x, y) | 0xff000000u;
      if (s == qRgb(255, 255, 255)) {
        out.setPixel(x, y, qRgb(255, 255, 255));
      } else if (texture && (texture->pixel(x % 8, y % 8) | 0xff000000u) != qRgb(255, 255, 255)) {
        out.setPixel(x, y, qRgb(0, 0, 0));
      } else {
        out.setPixel(x, y, colour);
      }
    }
  return out;
}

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

// Draws a vessel at (dx, dy) as the bench does, with `liquid` and `solid` ml.
void DrawVessel(QImage& dst, int dx, int dy, const PictureInfo& info, const QImage& pic, double liquid,
                double solid, QRgb liquidColour, QRgb solidColour, const QImage* texture) {
  const int w = pic.width() / 3, h = pic.height() / 2;
  Masked(dst, dx, dy, pic, 0, w, h);
  QImage interiorMask(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) interiorMask.setPixel(x, y, ~pic.pixel(w + x, y) | 0xff000000u);
  const int bottom = BottomRow(info.typeCode);
  auto bandRows = [&](int top, int& y0, int& y1) {
    y0 = top;
    y1 = bottom;
    if (y1 < y0) std::swap(y0, y1);  // the funnel: rows between the two
  };
  if (liquid > 0) {
    QImage phase = PhaseBitmap(pic, w, h, liquidColour, nullptr);
    int y0, y1;
    bandRows(LevelRow(info.typeCode, liquid + solid), y0, y1);
    Band(dst, dx, dy, interiorMask, phase, 0, w, y0, y1);
  }
  if (solid > 0) {
    QImage phase = PhaseBitmap(pic, w, h, solidColour, texture);
    int y = LevelRow(info.typeCode, solid);
    int y0, y1;
    bandRows(y, y0, y1);
    Band(dst, dx, dy, interiorMask, phase, 0, w, y0, y1);
    int c = (w - 4) / 2, l = (w - c) / 2;
    Band(dst, dx, dy, interiorMask, phase, l, l + c, y - 2, y);
    int c2 = c - 10 <= 10 ? 10 : c - 10, l2 = (w - c2) / 2;
    Band(dst, dx, dy, interiorMask, phase, l2, l2 + c2, y - 4, y - 2);
  }
  And(dst, dx, dy, pic, 2 * w, 0, w, h);
  const LabelRect label = Label(info.typeCode);
  if (!label.Empty()) {
    QPainter p(&dst);
    p.fillRect(QRect(dx + label.left, dy + label.top, label.right - label.left + 1,
                     label.bottom - label.top + 1),
               Qt::white);
    p.setPen(QColor(0, 0, 255));
    p.setFont(QFont("DejaVu Sans", 8));
    p.drawText(dx + label.left + 1, dy + label.top - 2 + 11, "A1");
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
      p.drawText(QPoint(27, 1 + 11), "98 \u00baC");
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

// Assemblies and pieces in use, placed with the offsets the equipment uses,
// to check that the pictures meet one another.
int DrawScenes(QImage* sheet, int ox, int oy, const QDir& dir, const QImage& flame, const QImage& texture) {
  auto load = [&](int n) {
    return QImage(dir.filePath(QString("%1.bmp").arg(n))).convertToFormat(QImage::Format_RGB32);
  };
  auto vessel = [&](int n, int x, int y, double liquid, QRgb colour, double solid = 0) {
    const PictureInfo& info = *FindPicture(n);
    QImage pic = load(n);
    if (sheet) {
      DrawVessel(*sheet, ox + x, oy + y, info, pic, liquid, solid, colour, qRgb(250, 250, 250), &texture);
      DrawExtras(*sheet, ox + x, oy + y, info, flame);
    }
    return pic.width() / 3;
  };
  auto single = [&](int n, int x, int y) {
    const PictureInfo& info = *FindPicture(n);
    QImage pic = load(n);
    if (sheet) {
      Masked(*sheet, ox + x, oy + y, pic, 0, pic.width(), pic.height() / 2);
      DrawExtras(*sheet, ox + x, oy + y, info, flame);
    }
  };
  const QRgb water = qRgb(254, 254, 254), pink = qRgb(254, 127, 254), blue = qRgb(70, 140, 230);
  // Distillation on a hot plate, receiver under the drip tip.
  int fx = 20, fy = 230;
  single(164, fx + 40 - 58, fy + 110);
  vessel(148, fx, fy, 150, blue);
  vessel(149, fx, fy - 200, 0, water);
  vessel(150, fx + 67, fy - 45, 2, blue);
  vessel(151, fx + 241, fy + 20, 0, water);
  vessel(154, fx + 287 - 37, fy + 116, 30, blue);
  // Reflux on a burner.
  int rx = 420, ry = 230;
  single(133, rx + 40 - 24, ry + 110);
  vessel(148, rx, ry, 120, pink);
  vessel(189, rx, ry - 158, 0, water);
  // Filtration, and gas delivery to the right and to the left.
  int ex = 560, ey = 250;
  vessel(155, ex, ey, 60, water);
  vessel(159, ex + 5, ey - 25, 30, blue, 10);
  int gx = 680;
  vessel(155, gx, ey, 120, blue);
  vessel(178, gx, ey - 25, 0, water);
  vessel(130, gx + 150 - 43, ey + 23, 150, pink);
  int hx = 1000;
  vessel(163, hx - 71 + 3 - 12, ey + 23, 30, blue);
  vessel(155, hx, ey, 80, water);
  vessel(185, hx - 71, ey - 25, 0, water);
  // Calorimeter with its lid; beaker in the ice bath; beaker on the balance.
  int cx = 1120, cy = 250;
  vessel(181, cx, cy, 100, water);
  single(182, cx, cy - 7);
  single(183, cx + 80, cy + 46);
  vessel(152, cx + 80 + 60 - 39, cy + 46 + 52 - 92 + 8, 50, blue);
  single(176, cx + 220, cy + 98 - 39);
  vessel(152, cx + 220 + 58 - 39, cy + 98 - 39 - 92, 60, pink);
  // Row of instruments in a beaker, burette over a flask, pipette over a beaker.
  int ix = 20, iy = 600;
  vessel(130, ix, iy, 180, blue);
  single(135, ix + 30, iy + 90 - 78);
  single(137, ix + 60, iy + 95 - 128);
  vessel(130, ix + 110, iy, 120, water);
  single(140, ix + 110 + 40 - 2, iy + 90 - 128);
  vessel(130, ix + 310, iy, 120, pink);
  single(177, ix + 310 + 40 - 82, iy + 90 - 128);
  vessel(158, ix + 440, iy - 170, 8, blue);
  vessel(154, ix + 440 + 15 - 37, iy + 100 - 109 + 2 + 80, 40, pink);
  vessel(141, ix + 530, iy - 170, 35, blue);
  vessel(161, ix + 610, iy - 120, 7, blue);
  vessel(160, ix + 650, iy - 120, 10, pink);
  vessel(152, ix + 600, iy + 70, 40, water);
  single(133, ix + 760, iy + 40);
  vessel(153, ix + 760 + 24 - 56, iy + 40 - 99, 300, blue, 40);
  vessel(156, ix + 900, iy + 2, 6, pink);
  vessel(157, ix + 950, iy - 91, 55, blue);
  vessel(179, ix + 1010, iy + 90, 12, blue);
  vessel(180, ix + 1100, iy + 70, 20, pink, 5);
  vessel(184, ix + 1210, iy - 15, 180, water);
  return 810;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: korvo-contact-sheet <bitmapdir> <out.png> [zoom]\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  const int zoom = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
  auto load = [&](int n) {
    return QImage(dir.filePath(QString("%1.bmp").arg(n))).convertToFormat(QImage::Format_RGB32);
  };
  const QImage flame = load(134);
  const QImage texture = load(503);

  struct Cell { const PictureInfo* info; QImage pic; int w, h; };
  std::vector<Cell> cells;
  for (const PictureInfo& info : kPictures) {
    QImage pic = load(info.number);
    if (pic.isNull()) {
      std::fprintf(stderr, "missing %d\n", info.number);
      return 1;
    }
    int w = 0, h = 0;
    switch (info.layout) {
      case Layout::Vessel: w = 3 * (pic.width() / 3) + 16; h = pic.height() / 2; break;
      case Layout::Single: w = pic.width(); h = pic.height() / 2; break;
      case Layout::Strip: w = pic.width() * 4 + (info.frames - 1) * 4; h = pic.height() / 2 * 4; break;
      case Layout::Texture: w = 32 * 2; h = 32 * 2; break;
    }
    cells.push_back({&info, pic, std::max(w, 60), h + 16});
  }
  // Shelf packing.
  const int sheetW = 1500, gap = 14;
  int x = gap, y = gap, rowH = 0;
  std::vector<QPoint> at;
  for (const Cell& c : cells) {
    if (x + c.w + gap > sheetW) {
      x = gap;
      y += rowH + gap;
      rowH = 0;
    }
    at.push_back(QPoint(x, y));
    x += c.w + gap;
    rowH = std::max(rowH, c.h);
  }
  const int sceneTop = y + rowH + gap + 20;
  QImage sheet(sheetW, sceneTop + DrawScenes(nullptr, 0, 0, dir, flame, texture), QImage::Format_RGB32);
  sheet.fill(kBench);
  QFont font("DejaVu Sans");
  font.setPixelSize(10);
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    const PictureInfo& info = *c.info;
    QPoint o = at[i];
    {
      QPainter p(&sheet);
      p.setFont(font);
      p.setPen(QColor(60, 60, 60));
      p.drawText(o.x(), o.y() + 10, QString("%1 %2").arg(info.number).arg(info.name));
    }
    const int top = o.y() + 14;
    switch (info.layout) {
      case Layout::Vessel: {
        int w = c.pic.width() / 3;
        double cap = Capacity(info.typeCode);
        DrawVessel(sheet, o.x(), top, info, c.pic, 0, 0, 0, 0, nullptr);
        DrawExtras(sheet, o.x(), top, info, flame);
        DrawVessel(sheet, o.x() + w + 8, top, info, c.pic, cap * 0.55, cap * 0.12, qRgb(70, 140, 230),
                   qRgb(240, 200, 60), &texture);
        DrawVessel(sheet, o.x() + 2 * w + 16, top, info, c.pic, cap * 0.35, 0, qRgb(254, 254, 254), 0,
                   nullptr);
        break;
      }
      case Layout::Single: {
        int w = c.pic.width(), h = c.pic.height() / 2;
        Masked(sheet, o.x(), top, c.pic, 0, w, h);
        DrawExtras(sheet, o.x(), top, info, flame);
        break;
      }
      case Layout::Strip: {
        int fw = c.pic.width() / info.frames, fh = c.pic.height() / 2;
        for (int f = 0; f < info.frames; ++f) {
          QImage cell(fw, fh, QImage::Format_RGB32);
          cell.fill(kBench);
          Masked(cell, 0, 0, c.pic, f * fw, fw, fh);
          QPainter p(&sheet);
          p.drawImage(QRect(o.x() + f * (fw * 4 + 4), top, fw * 4, fh * 4), cell);
        }
        break;
      }
      case Layout::Texture: {
        QImage tile(32, 32, QImage::Format_RGB32);
        for (int ty = 0; ty < 32; ++ty)
          for (int tx = 0; tx < 32; ++tx) tile.setPixel(tx, ty, c.pic.pixel(tx % 8, ty % 8));
        QPainter p(&sheet);
        p.drawImage(QRect(o.x(), top, 64, 64), tile);
        break;
      }
    }
  }
  DrawScenes(&sheet, 0, sceneTop, dir, flame, texture);
  if (zoom > 1) sheet = sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
