// artwork-check <resourcedir>: checks the committed pictures against what the
// program needs of them.
//
// Equipment pictures (bitmaps/). Every picture: exact size, 24-bit, a
// black-and-white mask and a black image wherever the mask lets the bench
// through. Vessels: the interior frame lies inside the piece and away from
// the picture's side columns, the liquid's bottom row closes the interior,
// the overlay only darkens (its light values sit on bit boundaries, because
// it is ANDed over the contents), the label patch is on the piece, and the
// graduation mark of the capacity sits on the row the level rule gives.
//
// Shell pictures: the toolbar strips are 24 images of 32 x 32 keyed with exact
// magenta (no near-magenta fringe), the unused images are all key, the hot
// strip has the same shapes as the normal one but not the same colours; the
// check mark is keyed with exact white; the notes pane's four buttons are keyed
// with exact magenta and drawn mostly in their middle; the about box keeps its button corner
// plain and its link band dark; icons and cursors have the sizes the program
// loads, with transparency, and each cursor's hot spot lies on the drawing.
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "ArtKit.h"
#include <QPainter>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ArtworkCatalogue.h"
#include "ShellArt.h"
#include "platform/MessageBox.h"

using namespace korvo::artwork;

namespace {

std::vector<std::string> failures;

void Fail(const PictureInfo& info, const std::string& what) {
  failures.push_back(std::to_string(info.number) + ": " + what);
}

void Fail(const std::string& name, const std::string& what) { failures.push_back(name + ": " + what); }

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

// ---------------------------------------------------------------- shell pictures

int Luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// Pixels that are almost but not exactly the key: what antialiasing against
// the key colour leaves behind, and what shows as a fringe once it is keyed.
bool NearKey(QRgb c, QRgb key) {
  if ((c & 0xffffff) == (key & 0xffffff)) return false;
  return std::abs(qRed(c) - qRed(key)) + std::abs(qGreen(c) - qGreen(key)) +
             std::abs(qBlue(c) - qBlue(key)) <= 60;
}

void CheckKeyed(const std::string& name, const QImage& pic, QRgb key) {
  int fringe = 0;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x)
      if (NearKey(pic.pixel(x, y), key)) ++fringe;
  if (fringe) Fail(name, std::to_string(fringe) + " pixels close to the transparency colour");
}

bool IsKey(QRgb c, QRgb key) { return (c & 0xffffff) == (key & 0xffffff); }

void CheckToolbar(const std::string& name, const QImage& pic, const QImage* normal) {
  CheckKeyed(name, pic, kKeyMagenta);
  for (int i = 0; i < kToolbarImages; ++i) {
    int keyed = 0, sameShape = 0, sameColour = 0;
    for (int y = 0; y < kToolbarIcon; ++y)
      for (int x = i * kToolbarIcon; x < (i + 1) * kToolbarIcon; ++x) {
        const QRgb c = pic.pixel(x, y);
        if (IsKey(c, kKeyMagenta)) ++keyed;
        if (normal) {
          const QRgb n = normal->pixel(x, y);
          if (IsKey(c, kKeyMagenta) == IsKey(n, kKeyMagenta)) ++sameShape;
          if (!IsKey(c, kKeyMagenta) && c == n) ++sameColour;
        }
      }
    const int all = kToolbarIcon * kToolbarIcon;
    const std::string image = "image " + std::to_string(i);
    if (ToolbarImageUnused(i)) {
      if (keyed != all) Fail(name, image + " is unused but not all transparent");
      continue;
    }
    if (keyed == all) Fail(name, image + " is empty");
    if (keyed < all / 8) Fail(name, image + " fills its square: little transparent background");
    if (normal && sameShape != all) Fail(name, image + " has another outline than in the normal strip");
    if (normal && sameColour > (all - keyed) / 2) Fail(name, image + " is hardly brighter than normal");
  }
}

void CheckAbout(const std::string& name, const QImage& pic) {
  // The button sits on a plain stretch; the link's white or yellow text on a dark one.
  int lo = 255, hi = 0;
  for (int y = kAboutButtonArea.top(); y <= kAboutButtonArea.bottom(); ++y)
    for (int x = kAboutButtonArea.left(); x <= kAboutButtonArea.right(); ++x) {
      lo = std::min(lo, Luma(pic.pixel(x, y)));
      hi = std::max(hi, Luma(pic.pixel(x, y)));
    }
  if (hi - lo > 40) Fail(name, "the button corner is not plain");
  long sum = 0;
  int bright = 0;
  for (int y = kAboutLinkArea.top(); y <= kAboutLinkArea.bottom(); ++y)
    for (int x = kAboutLinkArea.left(); x <= kAboutLinkArea.right(); ++x) {
      const int l = Luma(pic.pixel(x, y));
      sum += l;
      if (l > 120) ++bright;
    }
  const long mean = sum / (long(kAboutLinkArea.width()) * kAboutLinkArea.height());
  if (mean > 80 || bright > 0) Fail(name, "the link band is too light for white text");
}

// The stopcock: the window paints the knob, the bore and the drops over it, so those
// places must be drawn for them (the knob's track, the plug) or left white (the drops).
void CheckStopcock(const std::string& name, const QImage& pic) {
  for (int y = 89; y < 97; ++y)
    for (int x = 26; x < 32; ++x)
      if (pic.pixel(x, y) != qRgb(255, 255, 255)) {
        Fail(name, "the drop area is not white");
        return;
      }
  if (Luma(pic.pixel(29, 38)) > 200) Fail(name, "no plug under the bore");
  if (pic.pixel(64, 40) == qRgb(255, 255, 255)) Fail(name, "no track under the knob");
  if (pic.pixel(29, 80) == qRgb(255, 255, 255)) Fail(name, "no tip above the drops");
}

// Two drops, one in each 6 x 8 frame, each on white at its top-left corner.
void CheckDrops(const std::string& name, const QImage& pic) {
  for (int frame = 0; frame < 2; ++frame) {
    int drawn = 0;
    for (int y = frame * 8; y < frame * 8 + 8; ++y)
      for (int x = 0; x < 6; ++x) drawn += pic.pixel(x, y) != qRgb(255, 255, 255);
    if (drawn < 8) Fail(name, "frame " + std::to_string(frame + 1) + " holds no drop");
    if (pic.pixel(0, frame * 8) != qRgb(255, 255, 255)) Fail(name, "frame corner not white");
  }
}

void CheckShellPictures(const QDir& bitmaps) {
  QImage normal;
  for (const ShellPicture& info : kShellPictures) {
    const std::string name = std::to_string(info.number);
    const QString path = bitmaps.filePath(QString("%1.bmp").arg(info.number));
    QImage pic(path);
    if (pic.isNull()) {
      Fail(name, "missing or unreadable");
      continue;
    }
    if (BitsPerPixel(path) != 24) Fail(name, "not a 24-bit bitmap");
    if (pic.width() != info.width || pic.height() != info.height) {
      Fail(name, "size " + std::to_string(pic.width()) + "x" + std::to_string(pic.height()));
      continue;
    }
    pic = pic.convertToFormat(QImage::Format_RGB32);
    switch (info.number) {
      case 166:
        CheckToolbar(name, pic, nullptr);
        normal = pic;
        break;
      case 167: CheckToolbar(name, pic, normal.isNull() ? nullptr : &normal); break;
      case 174: {
        CheckKeyed(name, pic, kKeyWhite);
        int drawn = 0;
        for (int y = 0; y < pic.height(); ++y)
          for (int x = 0; x < pic.width(); ++x) drawn += IsKey(pic.pixel(x, y), kKeyWhite) ? 0 : 1;
        if (drawn == 0) Fail(name, "nothing drawn");
        for (QPoint corner : {QPoint(0, 0), QPoint(pic.width() - 1, pic.height() - 1)})
          if (!IsKey(pic.pixel(corner), kKeyWhite)) Fail(name, "corner not transparent white");
        break;
      }
      case 169: case 170: case 171: case 172: {
        // Notes buttons: keyed with exact magenta, a clear rim so the bevel shows
        // around the picture, and a drawing that fills most of the middle.
        CheckKeyed(name, pic, kKeyMagenta);
        int drawn = 0;
        for (int y = 0; y < pic.height(); ++y)
          for (int x = 0; x < pic.width(); ++x) drawn += IsKey(pic.pixel(x, y), kKeyMagenta) ? 0 : 1;
        if (drawn < pic.width() * pic.height() / 3) Fail(name, "too little drawn");
        for (QPoint corner : {QPoint(0, 0), QPoint(pic.width() - 1, 0), QPoint(0, pic.height() - 1),
                              QPoint(pic.width() - 1, pic.height() - 1)})
          if (!IsKey(pic.pixel(corner), kKeyMagenta)) Fail(name, "corner not transparent");
        break;
      }
      case 190: CheckAbout(name, pic); break;
      case 144: CheckStopcock(name, pic); break;
      case 145: CheckDrops(name, pic); break;
      default: break;
    }
  }
}

// A PNG with alpha of the given size: transparent somewhere, opaque somewhere.
QImage CheckAlphaPicture(const std::string& name, const QString& path, int side) {
  QImage pic(path);
  if (pic.isNull()) {
    Fail(name, "missing or unreadable");
    return {};
  }
  if (pic.width() != side || pic.height() != side) {
    Fail(name, "size " + std::to_string(pic.width()) + "x" + std::to_string(pic.height()));
    return {};
  }
  if (!pic.hasAlphaChannel()) Fail(name, "no transparency");
  pic = pic.convertToFormat(QImage::Format_ARGB32);
  int clear = 0, opaque = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const int a = qAlpha(pic.pixel(x, y));
      clear += a == 0;
      opaque += a == 255;
    }
  if (!clear || !opaque) Fail(name, "not a picture on a transparent background");
  return pic;
}

void CheckIconsAndCursors(const QDir& root) {
  const QDir icons(root.filePath("icons")), cursors(root.filePath("cursors"));
  for (int size : kIconSizes) {
    const QString file = size == kIconSizes.front() ? QString("128.png") : QString("128-%1.png").arg(size);
    const QImage pic = CheckAlphaPicture("icons/" + file.toStdString(), icons.filePath(file), size);
    if (!pic.isNull() && qAlpha(pic.pixel(size / 2, size * 3 / 4)) != 255)
      Fail("icons/" + file.toStdString(), "the flask's body is not opaque");
  }
  for (int id : kCursors) {
    const std::string name = "cursors/" + std::to_string(id) + ".png";
    const QImage pic = CheckAlphaPicture(name, cursors.filePath(QString("%1.png").arg(id)), 32);
    if (pic.isNull()) continue;
    const QPoint hot = korvo::CursorHotSpot(id);
    if (!QRect(0, 0, 32, 32).contains(hot)) {
      Fail(name, "hot spot outside the picture");
      continue;
    }
    // The hot spot is on the drawing (lip, fingertip, centre), not beside it.
    int near = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint q = hot + QPoint(dx, dy);
        if (QRect(0, 0, 32, 32).contains(q) && qAlpha(pic.pixel(q)) >= 128) ++near;
      }
    if (near < 3) Fail(name, "hot spot not on the drawing");
  }
}

}  // namespace

// The pictures drawn at 2x (<number>@2x.png): every equipment picture but the
// texture tiles, and every shell picture, twice the reference's size; the
// equipment's masks black and white with a black image where the bench shows
// through, and the vessels' interior frame black and white.
void CheckDoublePictures(const QDir& dir) {
  for (const PictureInfo& info : kPictures) {
    if (info.layout == Layout::Texture) continue;
    const QImage pic = QImage(dir.filePath(QString("%1@2x.png").arg(info.number))).convertToFormat(QImage::Format_RGB32);
    if (pic.isNull()) {
      Fail(info, "no picture at 2x");
      continue;
    }
    if (pic.width() != 2 * info.width || pic.height() != 2 * info.height) {
      Fail(info, "2x size " + std::to_string(pic.width()) + "x" + std::to_string(pic.height()));
      continue;
    }
    const int frameWidth = pic.width() / info.frames, frameHeight = pic.height() / 2;
    const int images = info.layout == Layout::Vessel ? 1 : info.frames;
    for (int f = 0; f < images; ++f) CheckFrame(info, pic, f * frameWidth, frameWidth, frameHeight);
    if (info.layout == Layout::Vessel) {
      int grey = 0;
      for (int y = 0; y < frameHeight; ++y)
        for (int x = frameWidth; x < 2 * frameWidth; ++x)
          grey += !White(pic.pixel(x, y)) && !Black(pic.pixel(x, y));
      if (grey) Fail(info, "2x interior frame not black and white");
    }
  }
  for (const ShellPicture& info : kShellPictures) {
    const QImage pic(dir.filePath(QString("%1@2x.png").arg(info.number)));
    if (pic.isNull())
      Fail(info.name, "no picture at 2x");
    else if (pic.width() != 2 * info.width || pic.height() != 2 * info.height)
      Fail(info.name, "2x size " + std::to_string(pic.width()) + "x" + std::to_string(pic.height()));
  }
}

// The pixel font on a 2x picture is drawn with the 2x pixels, not as the 1x cells made
// twice as large, and stays within the place the 1x text takes.
void CheckFineText() {
  const std::string_view text = "250ml";
  QImage coarse(40, 8, QImage::Format_RGB32);
  coarse.fill(Qt::white);
  {
    QPainter p(&coarse);
    PixelText(p, 1, 1, text, Qt::black);
  }
  QImage fine(80, 16, QImage::Format_RGB32);
  fine.setDevicePixelRatio(2);
  fine.fill(Qt::white);
  {
    QPainter p(&fine);
    PixelText(p, 1, 1, text, Qt::black);
  }
  int differ = 0, stray = 0, ink = 0;
  for (int y = 0; y < fine.height(); ++y)
    for (int x = 0; x < fine.width(); ++x) {
      const bool dark = qGray(fine.pixel(x, y)) < 128;
      ink += dark;
      differ += dark != (qGray(coarse.pixel(x / 2, y / 2)) < 128);
      // Within the line of text: rows 1..5 and the columns the 1x text spans.
      if (qGray(fine.pixel(x, y)) < 250 && (y < 2 || y >= 12 || x < 2 || x >= 2 * (1 + 21)))
        ++stray;
    }
  if (ink == 0) Fail("pixel font at 2x", "draws nothing");
  if (differ == 0) Fail("pixel font at 2x", "is the 1x text made twice as large");
  if (stray) Fail("pixel font at 2x", std::to_string(stray) + " pixels outside the line of text");
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: artwork-check <resourcedir>\n");
    return 2;
  }
  CheckFineText();
  const QDir root(QString::fromLocal8Bit(argv[1]));
  const QDir dir(root.filePath("bitmaps"));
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
  CheckShellPictures(dir);
  CheckDoublePictures(dir);
  CheckIconsAndCursors(root);
  for (const std::string& f : failures) std::fprintf(stderr, "%s\n", f.c_str());
  std::printf("%zu pictures checked, %zu problems\n",
              kPictures.size() + kShellPictures.size() + kIconSizes.size() + kCursors.size(), failures.size());
  return failures.empty() ? 0 : 1;
}
