#pragma once
// Contrast as the accessibility guidelines measure it, and the bench's high-contrast
// look. The contrast ratio of two colours is (L1 + 0.05) / (L2 + 0.05), L1 the lighter
// relative luminance; 3:1 is the least for outlines and graphics, 4.5:1 for text.

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

namespace korvo {

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(QColor c);
// The contrast ratio of two colours, 1 to 21.
double ContrastRatio(QColor a, QColor b);

// Whether `palette` is a high-contrast one the bench should follow: window and text
// colours at least 7:1 apart on a dark window (a light high-contrast palette looks like
// the ordinary one; the user turns the high-contrast bench on for it).
bool IsHighContrastPalette(const QPalette& palette);

// `c` moved in lightness, its hue and saturation kept, until it stands at least `ratio`
// from `background` (towards white on a dark background, towards black on a light one);
// `c` itself when it already does.
QColor WithContrast(QColor c, QColor background, double ratio);

// The bench drawn on white made into the high-contrast bench, in `area` (pixels of
// `image`): the white of the bench becomes `background` and every other pixel is given at
// least `ratio` of contrast against it (WithContrast).
void ApplyHighContrast(QImage& image, const QRect& area, QColor background, double ratio = 3.0);

} // namespace korvo
