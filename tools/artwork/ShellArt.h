// Pictures of the program's shell: the toolbar strips, the program icon, the
// cursors, the "Aceptar" check mark, the splash screen and the about box.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <array>

namespace korvo::artwork {

// Transparency colours: the toolbar strips are masked with magenta, the
// button image with white.
inline constexpr QRgb kKeyMagenta = qRgb(255, 0, 255);
inline constexpr QRgb kKeyWhite = qRgb(255, 255, 255);

// Toolbar strips: kToolbarImages images of kToolbarIcon x kToolbarIcon side by side.
inline constexpr int kToolbarImages = 24;
inline constexpr int kToolbarIcon = 32;
// Images of the strips that no toolbar button shows (left all magenta).
inline bool ToolbarImageUnused(int index) { return index == 7 || index == 11; }

// Cursor pictures (32 x 32 PNG with alpha).
inline constexpr std::array<int, 4> kCursors{139, 187, 216, 182};
// Sizes of the program icon's pictures: 128.png is the largest, the others
// are 128-<size>.png.
inline constexpr std::array<int, 6> kIconSizes{256, 16, 32, 48, 64, 128};

// The button image's side.
inline constexpr int kCheckSide = 20;

// The about box: where its button and its web link go (client coordinates),
// so the picture keeps them clear.
inline constexpr QRect kAboutButtonArea(600 - 10 - 80, 10, 80, 30);
inline constexpr QRect kAboutLinkArea(140, 16, 150, 44);

// The shell's bitmaps (24-bit BMP, by resource number).
struct ShellPicture {
  int number;
  int width, height;
  QRgb key;  // transparency colour, or 0 for an opaque picture
  const char* name;
};
// The notes pane's buttons: pictures of kNoteSide x kNoteSide on the bevelled face.
inline constexpr int kNoteSide = 16;
inline bool NotesButtonPicture(int number) { return number >= 169 && number <= 172; }

inline constexpr std::array<ShellPicture, 11> kShellPictures{{
    {166, kToolbarImages * kToolbarIcon, kToolbarIcon, kKeyMagenta, "Barra de herramientas"},
    {167, kToolbarImages * kToolbarIcon, kToolbarIcon, kKeyMagenta, "Barra de herramientas (activa)"},
    {174, kCheckSide, kCheckSide, kKeyWhite, "Aceptar"},
    {169, kNoteSide, kNoteSide, kKeyMagenta, "Imprimir"},
    {170, kNoteSide, kNoteSide, kKeyMagenta, "Marco teorico"},
    {171, kNoteSide, kNoteSide, kKeyMagenta, "Resultados y conclusiones"},
    {172, kNoteSide, kNoteSide, kKeyMagenta, "Procedimiento"},
    {102, 600, 450, 0, "Presentacion"},
    {190, 600, 450, 0, "Acerca de"},
    {144, 72, 100, 0, "Llave de bureta"},
    {145, 6, 16, 0, "Gotas (2 cuadros)"},
}};

// One toolbar image with transparency (32 x 32); hot: brighter and more
// saturated, as under the pointer. Unused images are fully transparent.
QImage ToolbarIcon(int index, bool hot);
// The finished strip, antialiased against a neutral grey and keyed with magenta.
QImage ToolbarStrip(bool hot);

// The product's face: a stylised Erlenmeyer flask with coloured liquid, drawn
// into `box` (its height sets the scale; its width should be at least as big).
// Details that would blur below about 40 pixels are left out.
void DrawProductFlask(QPainter& painter, const QRectF& box);
// The program icon, size x size with transparency.
QImage ProgramIcon(int size);

// Cursor picture with transparency (32 x 32); its hot spot is the program's
// (CursorHotSpot).
QImage CursorPicture(int id);

// The "Aceptar" check mark on white.
QImage CheckMark();

// The notes pane's button pictures (169 print, 170 theory, 171 results, 172
// procedure) with transparency, kNoteSide x kNoteSide.
QImage NotesIcon(int number);

// Splash screen (102) and about box (190) backgrounds, 600 x 450.
QImage SplashPicture();
QImage AboutPicture();

// Whether a shell picture is also drawn at the scales above 1: all of them (the
// splash and the about box compose the glassware pixel by pixel, at whole
// factors only).
inline bool ScalableShellPicture(int number, double factor) {
  return (number != 102 && number != 190) || factor == double(int(factor));
}

// Any of kShellPictures by number, finished (keyed where it has a key); a
// null image for another number.
QImage ShellBitmap(int number);

// Transparent picture flattened for a colour key: pixels that are nearly
// transparent become `key`, the others are composed over `neutral`.
QImage Keyed(const QImage& argb, QRgb key, QRgb neutral);

}  // namespace korvo::artwork
