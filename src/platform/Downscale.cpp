#include "platform/Downscale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace korvo {

namespace {

// Weights are in 256ths, so that a sum of packed 0x00RR00BB pixels times weights stays
// inside its 16-bit lanes.
constexpr int kOne = 256;

// The fine pixels one target pixel covers along an axis: at most three, since a target
// pixel spans less than two fine pixels (the composing scale is below twice the ratio).
struct Taps {
    int first = 0;
    int count = 0;
    int weight[3] = {0, 0, 0};
};

// The taps of target index i with `k` fine pixels per target pixel and `size` fine
// pixels along the axis.
Taps TapsFor(int i, double k, int size)
{
    Taps taps;
    const double from = i * k;
    const double to = (i + 1) * k;
    const int first = std::clamp(int(std::floor(from)), 0, size - 1);
    const int last = std::clamp(int(std::ceil(to)) - 1, first, size - 1);
    double cover[3] = {0, 0, 0};
    double total = 0;
    const int count = std::min(last - first + 1, 3);
    for (int n = 0; n < count; ++n) {
        const double lo = std::max(from, double(first + n));
        const double hi = std::min(to, double(first + n + 1));
        cover[n] = std::max(0.0, hi - lo);
        total += cover[n];
    }
    taps.first = first;
    taps.count = count;
    if (total <= 0) {  // beyond the fine picture: its last pixel
        taps.count = 1;
        taps.weight[0] = kOne;
        return taps;
    }
    // Rounded weights that sum to exactly kOne: the rounding's remainder goes to the
    // largest share.
    int sum = 0, largest = 0;
    for (int n = 0; n < count; ++n) {
        taps.weight[n] = int(std::lround(cover[n] / total * kOne));
        sum += taps.weight[n];
        if (taps.weight[n] > taps.weight[largest])
            largest = n;
    }
    taps.weight[largest] += kOne - sum;
    return taps;
}

// The weighted sum of up to three pixels, red and blue in one word, green in another.
struct Sum {
    uint32_t rb = 0, g = 0;
    void Add(uint32_t pixel, int weight)
    {
        rb += (pixel & 0x00FF00FFu) * uint32_t(weight);
        g += (pixel & 0x0000FF00u) * uint32_t(weight);
    }
    uint32_t Pixel() const
    {
        return 0xFF000000u | (((rb + 0x00800080u) >> 8) & 0x00FF00FFu) | (((g + 0x00008000u) >> 8) & 0x0000FF00u);
    }
};

} // namespace

bool IsWholeScale(double ratio) { return ratio == std::floor(ratio); }

int ComposingScale(double ratio) { return std::max(1, int(std::ceil(ratio))); }

namespace {

// The rows [top, bottom) of `area`; `columns` are the taps of its columns.
void AverageRows(const QImage& fine, uchar* targetBits, qsizetype targetStride, const QRect& area,
                 const std::vector<Taps>& columns, double k, int top, int bottom)
{
    // The fine columns the area reads; every column reads three (unused ones weigh
    // nothing), so the row is padded.
    const int firstColumn = columns.front().first;
    const int span = std::min(columns.back().first + 3, fine.width()) - firstColumn;
    std::vector<uint32_t> down(span + 3, 0);

    for (int y = top; y < bottom; ++y) {
        // Down first, over whole fine rows with one set of weights, then across.
        const Taps rows = TapsFor(y, k, fine.height());
        const uint8_t* line[3];
        uint16_t weight[3];
        for (int n = 0; n < 3; ++n) {
            const bool used = n < rows.count;
            line[n] = fine.constScanLine(rows.first + (used ? n : 0)) + 4 * firstColumn;
            weight[n] = used ? uint16_t(rows.weight[n]) : 0;
        }
        // Byte by byte in 16 bits (255 × 256 + 128 fits): the same for every channel, so
        // the compiler makes vector code of it.
        auto* bytes = reinterpret_cast<uint8_t*>(down.data());
        for (int i = 0; i < 4 * span; ++i)
            bytes[i] = uint8_t((uint16_t(line[0][i] * weight[0]) + uint16_t(line[1][i] * weight[1]) +
                                uint16_t(line[2][i] * weight[2]) + 128u) >> 8);
        auto* out = reinterpret_cast<uint32_t*>(targetBits + y * targetStride) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            const Taps& c = columns[x];
            const uint32_t* p = down.data() + (c.first - firstColumn);
            Sum sum;
            sum.Add(p[0], c.weight[0]);
            sum.Add(p[1], c.weight[1]);
            sum.Add(p[2], c.weight[2]);
            out[x] = sum.Pixel();
        }
    }
}

// Below this many target pixels one thread does it all.
constexpr int kPixelsPerThread = 256 * 1024;
constexpr unsigned kMaxThreads = 4;

} // namespace

void AverageInto(const QImage& fine, QImage& target, const QRect& pixels)
{
    const QRect area = pixels.intersected(target.rect());
    if (area.isEmpty() || fine.isNull() || target.isNull())
        return;
    const double k = fine.devicePixelRatio() / target.devicePixelRatio();
    std::vector<Taps> columns(area.width());
    for (int x = 0; x < area.width(); ++x)
        columns[x] = TapsFor(area.left() + x, k, fine.width());
    // Every row stands on its own: a large area is shared out in bands of rows. The
    // target's pixels are detached from other copies first, once.
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const unsigned threads = std::clamp<unsigned>(
        std::min<unsigned>(std::thread::hardware_concurrency(), kMaxThreads), 1u,
        unsigned(std::max<qint64>(1, qint64(area.width()) * area.height() / kPixelsPerThread)));
    const int top = area.top(), height = area.height();
    auto bandEdge = [&](unsigned n) { return top + int(height * qint64(n) / threads); };
    std::vector<std::thread> helpers;
    unsigned started = 1;
    try {
        for (; started < threads; ++started)
            helpers.emplace_back(AverageRows, std::cref(fine), bits, stride, area, std::cref(columns), k,
                                 bandEdge(started), bandEdge(started + 1));
    } catch (const std::system_error&) {
        // No more threads to be had: this one does the bands left.
    }
    AverageRows(fine, bits, stride, area, columns, k, top, bandEdge(1));
    for (unsigned n = started; n < threads; ++n)
        AverageRows(fine, bits, stride, area, columns, k, bandEdge(n), bandEdge(n + 1));
    for (std::thread& helper : helpers)
        helper.join();
}

QImage AveragedImage(const QImage& fine, double ratio, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    AverageInto(fine.convertToFormat(QImage::Format_RGB32), image, image.rect());
    return image;
}

} // namespace korvo
