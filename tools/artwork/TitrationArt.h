// The titration window's pictures and the plot's cursor.
#pragma once

#include <QImage>

namespace korvo::artwork {

inline constexpr int kStopcockWidth = 72;
inline constexpr int kStopcockHeight = 100;

// 144: the burette's tip with its stopcock, on white. The window paints over it the
// knob (x 62..67, y 28..50), the cyan bore in the plug (22..35, 30..44) and the drops
// below the outlet (26..31, 89..96), which the picture keeps clear.
QImage StopcockPicture();
// 145: two 6 x 8 drops on white, one above the other.
QImage DropStrip();
// Cursor 182: a cross-hair on transparency, its centre on the hot spot (15, 15).
QImage PlotCursor();

}  // namespace korvo::artwork
