// korvo-artwork <outdir>: draws every equipment picture and writes it as
// <outdir>/<number>.bmp (24-bit).
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ArtworkCatalogue.h"
#include "Pictures.h"

using namespace korvo::artwork;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvo-artwork <outdir>\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  int failures = 0;
  for (const PictureInfo& info : kPictures) {
    QImage img = VesselPicture(info.number);
    if (img.isNull()) img = OtherPicture(info.number);
    if (img.isNull() || img.width() != info.width || img.height() != info.height) {
      std::fprintf(stderr, "%d: drawn %dx%d, expected %dx%d\n", info.number, img.width(), img.height(),
                   info.width, info.height);
      ++failures;
      continue;
    }
    QString path = out.filePath(QString("%1.bmp").arg(info.number));
    if (!img.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
