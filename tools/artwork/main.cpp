// korvo-artwork <resourcedir> [factor...]: draws every picture of the program
// and writes the equipment and shell bitmaps as <resourcedir>/bitmaps/<number>.bmp
// (24-bit), the program icon as <resourcedir>/icons/128.png and
// 128-<size>.png, and the cursors as <resourcedir>/cursors/<number>.png.
//
// The pictures are drawn at 1x (the reference, whose sizes the program's
// geometry uses) and again at each factor asked (2 unless told), written as
// <resourcedir>/bitmaps/<number>@<factor>x.png: the same drawing with factor x
// factor pixels per pixel of the reference, for screens above 100 %. The
// texture tiles have no such set (they are tiled pixel for pixel).
#include <QDir>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ArtKit.h"

#include "ArtworkCatalogue.h"
#include "Pictures.h"
#include "ShellArt.h"

using namespace korvo::artwork;

namespace {

int failures = 0;

bool MakeDir(const QDir& dir) {
  if (dir.exists() || QDir().mkpath(dir.path())) return true;
  std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.path()));
  ++failures;
  return false;
}

void Write(const QImage& img, const QString& path, const char* format) {
  if (!img.save(path, format)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++failures;
  }
}

void CheckSize(int number, const QImage& img, int w, int h) {
  if (img.isNull() || img.width() != w || img.height() != h) {
    std::fprintf(stderr, "%d: drawn %dx%d, expected %dx%d\n", number, img.width(), img.height(), w, h);
    ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: korvo-artwork <resourcedir> [factor...]\n");
    return 2;
  }
  std::vector<double> factors;
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const double f = QString::fromLocal8Bit(argv[i]).toDouble(&ok);
    if (!ok || !(f > 1.0) || f > 8.0) {
      std::fprintf(stderr, "korvo-artwork: factor %s is not a number above 1 and at most 8\n", argv[i]);
      return 2;
    }
    factors.push_back(f);
  }
  if (argc == 2) factors.push_back(2.0);
  const QDir root(QString::fromLocal8Bit(argv[1]));
  const QDir bitmaps(root.filePath("bitmaps")), icons(root.filePath("icons")),
      cursors(root.filePath("cursors"));
  if (!MakeDir(bitmaps) || !MakeDir(icons) || !MakeDir(cursors)) return 1;
  for (double factor : factors) {
    SetArtScale(factor);
    const QString suffix = QString("@%1x.png").arg(factor);
    auto scaled = [factor](int v) { return int(std::lround(v * factor)); };
    for (const PictureInfo& info : kPictures) {
      if (info.layout == Layout::Texture) continue;
      QImage img = VesselPicture(info.number);
      if (img.isNull()) img = OtherPicture(info.number);
      CheckSize(info.number, img, info.layout == Layout::Vessel || info.layout == Layout::Strip
                                      ? info.frames * scaled(info.width / info.frames)
                                      : scaled(info.width),
                2 * scaled(info.height / 2));
      if (!img.isNull())
        Write(img.convertToFormat(QImage::Format_RGB888), bitmaps.filePath(QString::number(info.number) + suffix),
              "PNG");
    }
    for (const ShellPicture& info : kShellPictures) {
      if (!ScalableShellPicture(info.number, factor)) continue;
      const QImage img = ShellBitmap(info.number);
      CheckSize(info.number, img, scaled(info.width), scaled(info.height));
      if (!img.isNull())
        Write(img.convertToFormat(QImage::Format_RGB888), bitmaps.filePath(QString::number(info.number) + suffix),
              "PNG");
    }
  }
  SetArtScale(1.0);
  for (const PictureInfo& info : kPictures) {
    QImage img = VesselPicture(info.number);
    if (img.isNull()) img = OtherPicture(info.number);
    CheckSize(info.number, img, info.width, info.height);
    if (img.isNull()) continue;
    Write(img.convertToFormat(QImage::Format_RGB888), bitmaps.filePath(QString("%1.bmp").arg(info.number)),
          "BMP");
  }
  for (const ShellPicture& info : kShellPictures) {
    const QImage img = ShellBitmap(info.number);
    CheckSize(info.number, img, info.width, info.height);
    if (img.isNull()) continue;
    Write(img.convertToFormat(QImage::Format_RGB888), bitmaps.filePath(QString("%1.bmp").arg(info.number)),
          "BMP");
  }
  for (int size : kIconSizes) {
    const QString name = size == kIconSizes.front() ? QString("128.png") : QString("128-%1.png").arg(size);
    Write(ProgramIcon(size).convertToFormat(QImage::Format_ARGB32), icons.filePath(name), "PNG");
  }
  for (int id : kCursors)
    Write(CursorPicture(id).convertToFormat(QImage::Format_ARGB32), cursors.filePath(QString("%1.png").arg(id)),
          "PNG");
  return failures == 0 ? 0 : 1;
}
