/*
 * Measures the contrast of two colours from their linear-light luminance and repaints a picture
 * drawn on white for a dark or other background. ApplyHighContrast hands each distinct non-white
 * colour to WithContrast, which searches lightness with ContrastRatio as its test. No state is
 * kept between calls.
 */
#include "platform/Contrast.h"

#include <cmath>
#include <unordered_map>

namespace korvo {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(QColor c)
{
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double ContrastRatio(QColor a, QColor b)
{
    double la = RelativeLuminance(a);
    double lb = RelativeLuminance(b);
    if (la < lb)
        std::swap(la, lb);
    // White on black gives 1.05 / 0.05 = 21; equal colours give 1.
    return (la + 0.05) / (lb + 0.05);
}

bool IsHighContrastPalette(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // At window luminance 0.1, white text gives exactly 1.05 / 0.15 = 7.
    return RelativeLuminance(window) < 0.1 && ContrastRatio(window, text) >= 7.0;
}

QColor WithContrast(QColor c, QColor background, double ratio)
{
    if (ContrastRatio(c, background) >= ratio)
        return c;
    const bool lighten = RelativeLuminance(background) < 0.5;
    const QColor end = lighten ? QColor(Qt::white) : QColor(Qt::black);
    // The lightness that first gives the ratio, found by halving the interval; the end
    // (white or black) is the answer when nothing short of it does.
    float h = 0, s = 0, l = 0, a = 0;
    c.getHslF(&h, &s, &l, &a);
    double from = l, to = lighten ? 1.0 : 0.0;
    QColor best = end;
    // `from` stays on the failing side and `to` on the passing side or at the end, so `best` is
    // the passing candidate nearest the original lightness.
    for (int i = 0; i < 16; ++i) {
        const double mid = (from + to) / 2;
        // Judged as it will be shown, in whole 8-bit channels.
        const QColor candidate(QColor::fromHslF(h < 0 ? 0 : h, s, float(mid)).rgb());
        if (ContrastRatio(candidate, background) >= ratio) {
            best = candidate;
            to = mid;
        } else {
            from = mid;
        }
    }
    return best;
}

void ApplyHighContrast(QImage& image, const QRect& area, QColor background, double ratio)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const QRect r = area.intersected(image.rect());
    const QRgb bg = background.rgb() | 0xFF000000u;
    // Remembers each result, so the search runs once per colour, not per pixel.
    std::unordered_map<QRgb, QRgb> mapped;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // Format_RGB32 leaves the top byte unspecified; forcing it makes the white test and
            // map keys reliable.
            const QRgb p = line[x] | 0xFF000000u;
            if (p == 0xFFFFFFFFu) {
                // A second pass would see this background as a colour lacking contrast and change
                // it, so apply once per drawing.
                line[x] = bg;
                continue;
            }
            auto it = mapped.find(p);
            if (it == mapped.end())
                it = mapped.emplace(p, WithContrast(QColor(p), background, ratio).rgb() | 0xFF000000u).first;
            line[x] = it->second;
        }
    }
}

} // namespace korvo
