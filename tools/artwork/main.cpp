// korvo-artwork <resourcedir>: draws every picture of the program and writes
// the equipment and shell bitmaps as <resourcedir>/bitmaps/<number>.bmp
// (24-bit), the program icon as <resourcedir>/icons/128.png and
// 128-<size>.png, and the cursors as <resourcedir>/cursors/<number>.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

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
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvo-artwork <resourcedir>\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  const QDir bitmaps(root.filePath("bitmaps")), icons(root.filePath("icons")),
      cursors(root.filePath("cursors"));
  if (!MakeDir(bitmaps) || !MakeDir(icons) || !MakeDir(cursors)) return 1;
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
