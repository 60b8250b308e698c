// korvo-contact-sheet <resourcedir> <out.png> [zoom]: every equipment picture
// drawn the way the bench draws it (AND the mask, OR the image) on a light
// bench colour; vessels also filled with a coloured liquid over a textured
// solid and with water, the glass overlay ANDed on top; instruments with
// sample readings; the flame strip, the vapour sprites and the textures
// enlarged. Each picture is labelled with its number. Below them the shell's
// pictures: the toolbar strips as a toolbar shows them (normal and hot, at
// 1x and 2x), the check mark on a button face, the cursors on light and dark
// ground with their hot spots marked, the program icon at every size, and the
// splash and about pictures with the about box's button and link drawn on top.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ArtworkCatalogue.h"
#include "BenchDraw.h"
#include "ShellArt.h"
#include "platform/MessageBox.h"

using namespace korvo::artwork;

namespace {

const QRgb kBench = qRgb(238, 236, 228);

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

// Replaces the key colour by `ground`.
QImage Unkeyed(const QImage& pic, QRgb key, QRgb ground) {
  QImage out = pic.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if ((out.pixel(x, y) & 0xffffff) == (key & 0xffffff)) out.setPixel(x, y, ground);
  return out;
}

// The shell's pictures from (0, oy); returns the height used.
int DrawShell(QImage* sheet, int oy, const QDir& root) {
  const int height = 60 + 2 * 32 + 2 * 64 + 40 + 110 + 40 + 450 + 20;
  if (!sheet) return height;
  const QDir bitmaps(root.filePath("bitmaps"));
  auto bmp = [&](int n) { return QImage(bitmaps.filePath(QString("%1.bmp").arg(n))); };
  QPainter p(sheet);
  QFont font("DejaVu Sans");
  font.setPixelSize(10);
  p.setFont(font);
  auto caption = [&](int x, int y, const QString& text) {
    p.setPen(QColor(60, 60, 60));
    p.drawText(x, y, text);
  };
  const QRgb face = qRgb(212, 208, 200);
  int y = oy;
  caption(14, y + 10, "166 / 167 Barra de herramientas (normal, activa; 1x y 2x)");
  y += 14;
  for (int n : {166, 167}) {
    const QImage strip = Unkeyed(bmp(n), kKeyMagenta, face);
    p.fillRect(QRect(14, y, strip.width() + 8, 40), QColor(face));
    p.drawImage(18, y + 4, strip);
    y += 40;
  }
  for (int n : {166, 167}) {
    const QImage strip = Unkeyed(bmp(n), kKeyMagenta, face);
    p.fillRect(QRect(14, y, 2 * strip.width() + 8, 72), QColor(face));
    p.drawImage(QRect(18, y + 4, 2 * strip.width(), 64), strip);
    y += 72;
  }
  y += 10;
  // Check mark on a button face, cursors, icons.
  caption(14, y + 10, "174 Aceptar");
  {
    const QImage check = Unkeyed(bmp(174), kKeyWhite, qRgb(192, 192, 192));
    p.fillRect(QRect(14, y + 14, 96, 30), QColor(192, 192, 192));
    p.drawImage(20, y + 19, check);
    p.setPen(Qt::black);
    p.drawText(QRect(44, y + 14, 66, 30), Qt::AlignVCenter, "Aceptar");
    p.drawImage(QRect(14, y + 50, 80, 80), check);
  }
  int x = 140;
  for (int id : kCursors) {
    const QImage cur(root.filePath(QString("cursors/%1.png").arg(id)));
    const QPoint hot = korvo::CursorHotSpot(id);
    caption(x, y + 10, QString("cursor %1").arg(id));
    for (int k = 0; k < 2; ++k) {
      const QRect cell(x + k * 70, y + 14, 64, 64);
      p.fillRect(cell, k == 0 ? QColor(250, 250, 250) : QColor(40, 70, 110));
      p.drawImage(cell, cur);
      p.fillRect(QRect(cell.left() + 2 * hot.x(), cell.top() + 2 * hot.y(), 2, 2), QColor(255, 0, 0));
      p.drawImage(cell.left() + 16, cell.bottom() + 6, cur);
    }
    x += 150;
  }
  for (int size : kIconSizes) {
    const QString file = size == kIconSizes.front() ? QString("128.png") : QString("128-%1.png").arg(size);
    const QImage icon(root.filePath("icons/" + file));
    caption(x, y + 10, file);
    p.drawImage(x, y + 14, size > 128 ? icon.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                      : icon);
    x += std::max(std::min(size, 128), 60) + 20;
  }
  y += 160;
  // Splash and about box, with the about box's button and link on top.
  caption(14, y + 10, "102 Presentacion");
  caption(634, y + 10, "190 Acerca de (con boton y enlace encima)");
  y += 14;
  p.drawImage(14, y, bmp(102));
  p.drawImage(634, y, bmp(190));
  const QRect button = kAboutButtonArea.translated(634, y);
  p.fillRect(button, QColor(196, 196, 196));
  p.setPen(QColor(70, 70, 70));
  p.drawRect(button.adjusted(0, 0, -1, -1));
  p.drawImage(button.left() + 4, button.top() + 5, Unkeyed(bmp(174), kKeyWhite, qRgb(196, 196, 196)));
  p.setPen(Qt::black);
  p.drawText(button.adjusted(26, 0, 0, 0), Qt::AlignVCenter, "Aceptar");
  QFont link("Liberation Sans");
  link.setPixelSize(18);
  p.setFont(link);
  p.setPen(Qt::white);
  const QRect band = kAboutLinkArea.translated(634, y);
  p.drawText(QRect(band.left(), band.top() + 3, band.width(), 24), Qt::AlignHCenter | Qt::AlignTop,
             "dantor.example");
  return height;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: korvo-contact-sheet <resourcedir> <out.png> [zoom]\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  QDir dir(root.filePath("bitmaps"));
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
  const int shellTop = sceneTop + DrawScenes(nullptr, 0, 0, dir, flame, texture);
  QImage sheet(sheetW, shellTop + DrawShell(nullptr, 0, root), QImage::Format_RGB32);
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
  DrawShell(&sheet, shellTop, root);
  if (zoom > 1) sheet = sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
