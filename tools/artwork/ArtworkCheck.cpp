// artwork-check <bitmapdir>: checks the committed equipment pictures against
// what the equipment needs of them. Every picture: exact size, 24-bit, a
// black-and-white mask and a black image wherever the mask lets the bench
// through. Vessels: the interior frame lies inside the piece and away from
// the picture's side columns, the liquid's bottom row closes the interior,
// the overlay only darkens (its light values sit on bit boundaries, because
// it is ANDed over the contents), the label patch is on the piece, and the
// graduation mark of the capacity sits on the row the level rule gives.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <string>
#include <vector>

#include "ArtworkCatalogue.h"

using namespace korvo::artwork;

namespace {

std::vector<std::string> failures;

void Fail(const PictureInfo& info, const std::string& what) {
  failures.push_back(std::to_string(info.number) + ": " + what);
}

bool White(QRgb c) { return (c & 0xffffff) == 0xffffff; }
bool Black(QRgb c) { return (c & 0xffffff) == 0; }

// One image-over-mask frame of w x h at column x0.
void CheckFrame(const PictureInfo& info, const QImage& pic, int x0, int w, int h) {
  int grey = 0, halo = 0, opaque = 0;
  for (int y = 0; y < h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      QRgb m = pic.pixel(x, y + h);
      if (!White(m) && !Black(m)) ++grey;
      if (White(m) && !Black(pic.pixel(x, y))) ++halo;
      if (Black(m)) ++opaque;
    }
  if (grey) Fail(info, std::to_string(grey) + " mask pixels neither black nor white");
  if (halo) Fail(info, std::to_string(halo) + " image pixels not black where the mask is white");
  if (!opaque) Fail(info, "empty mask");
}

bool OnBitBoundary(int v) {
  if (v < 128) return true;
  for (int l : {255, 254, 252, 248, 240, 224, 192, 128})
    if (v == l) return true;
  return false;
}

void CheckVessel(const PictureInfo& info, const QImage& pic) {
  const int w = info.width / 3, h = info.height / 2;
  const int bottomRow = BottomRow(info.typeCode);
  const LabelRect label = Label(info.typeCode);
  CheckFrame(info, pic, 0, w, h);
  auto inside = [&](int x, int y) { return !White(pic.pixel(w + x, y)); };
  int outsidePiece = 0, sideColumns = 0, lowest = -1;
  bool rowAboveBottom = false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y)) continue;
      if (!Black(pic.pixel(x, y + h))) ++outsidePiece;
      if (x == 0 || x == w - 1) ++sideColumns;
      lowest = y;
      if (y == bottomRow - 1) rowAboveBottom = true;
    }
  if (lowest < 0) Fail(info, "no interior");
  if (outsidePiece) Fail(info, std::to_string(outsidePiece) + " interior pixels outside the mask");
  if (sideColumns) Fail(info, "interior touches the first or last column");
  if (bottomRow > 0 && !rowAboveBottom) Fail(info, "no interior on the row above bottomRow");
  if (info.closedBottom && lowest != bottomRow - 1)
    Fail(info, "interior ends on row " + std::to_string(lowest) + ", not above bottomRow " +
                   std::to_string(bottomRow));
  int offGrid = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QRgb c = pic.pixel(2 * w + x, y);
      if (!OnBitBoundary(qRed(c)) || !OnBitBoundary(qGreen(c)) || !OnBitBoundary(qBlue(c))) ++offGrid;
    }
  if (offGrid) Fail(info, std::to_string(offGrid) + " overlay pixels that could lighten under AND");
  if (!label.Empty()) {
    for (int y = label.top; y <= label.bottom; ++y)
      for (int x = label.left; x <= label.right; ++x)
        if (!Black(pic.pixel(x, y + h))) {
          Fail(info, "label patch leaves the piece");
          y = label.bottom + 1;
          break;
        }
  }
  // Graduated vessels: the mark of the capacity on its row, in dark ink.
  switch (info.typeCode) {
    case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 13: case 20: case 21: case 22: case 23: {
      double cap = Capacity(info.typeCode);
      int row = LevelRow(info.typeCode, cap);
      if (row <= 0) row = LevelRow(info.typeCode, cap - 1e-6);
      int ink = 0;
      for (int x = 0; x < w; ++x) {
        QRgb c = pic.pixel(2 * w + x, row);
        if (inside(x, row) && qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64) ++ink;
      }
      if (ink < 3) Fail(info, "no capacity mark on row " + std::to_string(row));
      break;
    }
    default:
      break;
  }
}

int BitsPerPixel(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  QByteArray head = f.read(30);
  if (head.size() < 30 || head[0] != 'B' || head[1] != 'M') return -1;
  return static_cast<unsigned char>(head[28]) | (static_cast<unsigned char>(head[29]) << 8);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: artwork-check <bitmapdir>\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  for (const PictureInfo& info : kPictures) {
    QString path = dir.filePath(QString("%1.bmp").arg(info.number));
    QImage pic(path);
    if (pic.isNull()) {
      Fail(info, "missing or unreadable");
      continue;
    }
    if (BitsPerPixel(path) != 24) Fail(info, "not a 24-bit bitmap");
    if (pic.width() != info.width || pic.height() != info.height) {
      Fail(info, "size " + std::to_string(pic.width()) + "x" + std::to_string(pic.height()));
      continue;
    }
    pic = pic.convertToFormat(QImage::Format_RGB32);
    switch (info.layout) {
      case Layout::Vessel: CheckVessel(info, pic); break;
      case Layout::Single: CheckFrame(info, pic, 0, info.width, info.height / 2); break;
      case Layout::Strip:
        for (int f = 0; f < info.frames; ++f)
          CheckFrame(info, pic, f * info.width / info.frames, info.width / info.frames, info.height / 2);
        break;
      case Layout::Texture: {
        int black = 0, grey = 0;
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 8; ++x) {
            QRgb c = pic.pixel(x, y);
            if (Black(c)) ++black;
            else if (!White(c)) ++grey;
          }
        if (grey) Fail(info, "texture not black on white");
        if (black == 0 || black == 64) Fail(info, "texture without a pattern");
        break;
      }
    }
  }
  for (const std::string& f : failures) std::fprintf(stderr, "%s\n", f.c_str());
  std::printf("%zu pictures checked, %zu problems\n", kPictures.size(), failures.size());
  return failures.empty() ? 0 : 1;
}
