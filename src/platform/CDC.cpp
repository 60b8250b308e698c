/*
 * Paints shapes, text and picture blocks into a 32-bit QImage, mostly through raw rows of pixels,
 * with QPainter for wide lines, slanted scaled lines, arcs and text. Callers give logical
 * coordinates; LPtoDP adds the viewport origin, and Dev applies the target's scale. Picture
 * transfers meet in Blt, which copies pixel for pixel when both scales are the same whole number
 * and otherwise calls ResampledBlt. BitBlt2 fuses a mask and image pair into one pass over cached
 * runs. Pen, brush, font, colours, origin and position sit in state_, which SaveDC and RestoreDC
 * stack.
 */
#include "platform/CDC.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <tuple>

namespace korvo {

// ---------------------------------------------------------------- fonts

QString MapFontFace(const QString& face)
{
    // The keys are in lower case because the face is trimmed and lowered before the comparison: "
    // Arial " becomes "arial" and gives Liberation Sans. A key with a capital letter would never
    // match, and an unknown face goes back exactly as it came.
    static const std::pair<QString, QString> kMap[] = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms shell dlg"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms shell dlg 2"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
    };
    const QString key = face.trimmed().toLower();
    for (const auto& [windowsFace, family] : kMap) {
        if (key == windowsFace)
            return family;
    }
    return face;
}

namespace {

// False when there is no application object or only a console one. QFontMetrics needs a
// QGuiApplication, so the text methods ask here first and neither measure nor draw without it.
bool HaveGuiApp()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool IsFixedFace(const QString& family)
{
    return family.contains(QStringLiteral("Mono"), Qt::CaseInsensitive) ||
           family.contains(QStringLiteral("Courier"), Qt::CaseInsensitive);
}

// A negative height is the pixel size itself. Zero (taken as 16) or a positive height is the room
// for ascent plus descent, and the pixel size that fits it has to be found by measuring.
QFont BuildQFont(const CFont& f)
{
    const QString family = MapFontFace(f.face);
    QFont q;
    q.setFamilies({family, f.face});
    const bool fixed = f.fixedPitch || IsFixedFace(family);
    q.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
    q.setFixedPitch(fixed);
    q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    q.setHintingPreference(QFont::PreferFullHinting);
    const int weight = f.weight <= 0 ? 400 : std::clamp(f.weight, 1, 1000);
    q.setWeight(QFont::Weight(weight));
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setKerning(false);

    if (f.height < 0) {
        q.setPixelSize(std::max(1, -f.height));
    } else {
        const int cell = f.height == 0 ? 16 : f.height;
        // Pick the pixel size whose ascent + descent comes closest to the cell height
        // without exceeding it.
        q.setPixelSize(cell);
        const QFontMetrics fm(q);
        const int measured = fm.ascent() + fm.descent();
        // Height is taken to grow in proportion to size: with a cell of 16 and a measured 18, 256
        // / 18 = 14.2 gives size 14. A font that measures nothing keeps the cell as its size.
        int size = measured > 0 ? std::max(1, int(std::lround(double(cell) * cell / measured))) : cell;
        q.setPixelSize(size);
        // Rounding and hinting can still leave the font too tall, so it is measured again and
        // shrunk a pixel at a time, at most four times and not below 1.
        for (int guard = 0; guard < 4 && size > 1; ++guard) {
            const QFontMetrics m(q);
            if (m.ascent() + m.descent() <= cell)
                break;
            q.setPixelSize(--size);
        }
    }
    return q;
}

} // namespace

QFont ToQFont(const CFont& f)
{
    using Key = std::tuple<QString, int, int, bool, bool, bool>;
    static std::map<Key, QFont> cache;
    // Building a font can mean measuring it several times, so each distinct CFont is built once
    // and kept. Every field that BuildQFont reads has to be in the key, or two different fonts
    // would share one entry.
    const Key key{f.face, f.height, f.weight, f.italic, f.underline, f.fixedPitch};
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    QFont q = BuildQFont(f);
    cache.emplace(key, q);
    return q;
}

// ---------------------------------------------------------------- surface

CDC::CDC() = default;

CDC::CDC(CBitmap& target)
{
    SetTarget(&target.Image(), &target);
}

CDC::CDC(QImage& target)
{
    SetTarget(&target, nullptr);
}

CDC::~CDC() = default;

// Both constructors that take a target and SelectBitmap end here. The image is converted in place
// because the pixel loops work on 32-bit RGB32 pixels. Only the pointers are kept, so the target
// must live as long as it is selected.
void CDC::SetTarget(QImage* image, CBitmap* bitmap)
{
    target_ = image;
    bitmap_ = bitmap;
    if (target_ != nullptr && !target_->isNull() && target_->format() != QImage::Format_RGB32)
        target_->convertTo(QImage::Format_RGB32);
}

// Returns the bitmap painted on before, which is null when the target was a plain QImage or
// nothing. A null target unselects; the drawing state stays as it was.
CBitmap* CDC::SelectBitmap(CBitmap* target)
{
    CBitmap* previous = bitmap_;
    SetTarget(target != nullptr ? &target->Image() : nullptr, target);
    return previous;
}

int CDC::Width() const
{
    return target_ != nullptr ? target_->width() : 0;
}

int CDC::Height() const
{
    return target_ != nullptr ? target_->height() : 0;
}

double CDC::Scale() const
{
    if (target_ == nullptr || target_->isNull())
        return 1.0;
    const double s = target_->devicePixelRatio();
    return s > 0 ? s : 1.0;
}

// Rounds to the nearest target pixel, halves upward, also below zero. At scale 1.5 the edges 0, 1,
// 2, 3 become 0, 2, 3, 5.
int CDC::Dev(int v) const
{
    const double s = Scale();
    if (s == 1.0)
        return v;
    return int(std::floor(v * s + 0.5));
}

// Maps the edges and not the width, so rectangles that touch in logical pixels also touch in the
// target, without a gap or an overlap. At scale 1.5 neighbouring one-pixel columns come out 2, 1
// and 2 pixels wide.
CRect CDC::DevRect(const CRect& r) const
{
    const CRect l = LPtoDP(r);
    return {Dev(l.left), Dev(l.top), Dev(l.right), Dev(l.bottom)};
}

int CDC::Stride() const
{
    return int(target_->bytesPerLine() / 4);
}

// Asking for writable bits makes QImage detach from copies that share its pixels, so the address
// can change. Fetch the pointer anew for each drawing call.
uint32_t* CDC::DeviceBits()
{
    return reinterpret_cast<uint32_t*>(target_->bits());
}

namespace {

// A painter on the target for one drawing call: it ends before the call returns, so the
// picture is never left with a painter attached (its owner may copy or replace it freely
// between calls).
class ScopedPainter {
public:
    // `smooth`: anti-aliased shapes and text (a target of a scale other than 1). The
    // painter works in the target's logical coordinates (Qt applies its pixel ratio).
    explicit ScopedPainter(QImage* image, bool smooth = false)
    {
        if (image != nullptr && !image->isNull() && painter_.begin(image)) {
            painter_.setRenderHint(QPainter::Antialiasing, smooth);
            painter_.setRenderHint(QPainter::TextAntialiasing, smooth);
        }
    }
    ~ScopedPainter()
    {
        if (painter_.isActive())
            painter_.end();
    }
    ScopedPainter(const ScopedPainter&) = delete;
    ScopedPainter& operator=(const ScopedPainter&) = delete;
    explicit operator bool() const { return painter_.isActive(); }
    QPainter* operator->() { return &painter_; }

private:
    QPainter painter_;
};

} // namespace

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = state_.org;
    state_.org = {x, y};
    return old;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const CPoint old = state_.org;
    state_.org += CPoint(dx, dy);
    return old;
}

// ---------------------------------------------------------------- block transfers

namespace {

// Alpha byte of an RGB32 pixel. Inverting a pixel, or XOR of two opaque ones, clears it, so the
// operations put it back.
constexpr uint32_t kOpaque = 0xFF000000u;

// Strides count pixels, and op gets the destination pixel first. __restrict promises that the two
// blocks do not overlap, which is why Blt copies a source that shares memory with the target
// before coming here.
template <class Op>
void CombineRows(uint32_t* dst, int dstStride, const uint32_t* src, int srcStride, int w, int h, Op op)
{
    for (int row = 0; row < h; ++row) {
        uint32_t* __restrict d = dst + std::ptrdiff_t(row) * dstStride;
        const uint32_t* __restrict s = src + std::ptrdiff_t(row) * srcStride;
        for (int i = 0; i < w; ++i)
            d[i] = op(d[i], s[i]);
    }
}

template <class Op>
void FillRows(uint32_t* dst, int dstStride, int w, int h, Op op)
{
    for (int row = 0; row < h; ++row) {
        uint32_t* __restrict d = dst + std::ptrdiff_t(row) * dstStride;
        for (int i = 0; i < w; ++i)
            d[i] = op(d[i]);
    }
}

bool NeedsSource(RasterOp op)
{
    return op != RasterOp::Whiteness && op != RasterOp::Blackness && op != RasterOp::DstInvert;
}

// Calls `apply` with how a raster operation that reads a source combines a destination
// pixel with a source pixel; does nothing for the others.
template <class Apply>
void WithSourceOp(RasterOp op, Apply apply)
{
    // Each operation hands over its own lambda type, so the row loops are compiled once per
    // operation and need no test of op for each pixel.
    switch (op) {
    case RasterOp::SrcCopy: apply([](uint32_t, uint32_t v) { return v | kOpaque; }); break;
    case RasterOp::SrcAnd: apply([](uint32_t d, uint32_t v) { return (d & v) | kOpaque; }); break;
    case RasterOp::SrcPaint: apply([](uint32_t d, uint32_t v) { return d | v | kOpaque; }); break;
    case RasterOp::NotSrcCopy: apply([](uint32_t, uint32_t v) { return ~v | kOpaque; }); break;
    case RasterOp::SrcInvert: apply([](uint32_t d, uint32_t v) { return (d ^ v) | kOpaque; }); break;
    default: break;
    }
}

} // namespace

namespace {

// Runs of pixels of a block, row by row, each row's runs in order from its left.
template <class Run>
class RowRuns {
public:
    std::span<const Run> Row(int y) const
    {
        if (y < 0 || size_t(y) + 1 >= rowStart_.size())
            return {};
        // A row's runs go from its own start to the next row's. With starts 0, 2, 2, 5, row 0 has
        // runs 0 and 1, row 1 has none and row 2 has runs 2 to 4. This is why one more start is
        // needed after the last row.
        return std::span<const Run>(runs_.data() + rowStart_[size_t(y)], rowStart_[size_t(y) + 1] - rowStart_[size_t(y)]);
    }

protected:
    // Called before each row's runs, and once more after the last row.
    void StartRow() { rowStart_.push_back(uint32_t(runs_.size())); }

    std::vector<Run> runs_;
    std::vector<uint32_t> rowStart_;
};

// The runs of a picture's block, kept while the picture is what it was: the pieces paint
// the same pictures at every step. Pictures are few, but painted phases come and go (a
// titration's colours): what is no longer painted goes when the cache fills.
template <class Runs, class Key, class Make>
std::shared_ptr<const Runs> CachedRuns(const Key& key, Make make)
{
    static std::map<Key, std::shared_ptr<const Runs>> cache;
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    constexpr size_t kMaxEntries = 2048;
    // Emptying the map does no harm to a caller still walking its runs: the shared_ptr it holds
    // keeps them alive.
    if (cache.size() >= kMaxEntries)
        cache.clear();
    auto runs = std::make_shared<const Runs>(make());
    cache.emplace(key, runs);
    return runs;
}

struct ChangingRun {
    int start = 0;
    int length = 0;
};

// The runs of a block of a picture whose pixels change the surface under AND (all but
// white) or under OR (all but black), row by row.
class ChangingRuns : public RowRuns<ChangingRun> {
public:
    ChangingRuns(const QImage& image, const CRect& block, bool isAnd)
    {
        // The value that leaves the destination alone: d & white is d, and d | black is d. Alpha
        // is left out of the comparison.
        const uint32_t still = isAnd ? 0xFFFFFFu : 0u;
        for (int y = block.top; y < block.bottom; ++y) {
            StartRow();
            const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
            bool inRun = false;
            for (int x = block.left; x < block.right; ++x) {
                const bool changes = (line[x] & 0xFFFFFFu) != still;
                // Under AND, a row of white, black, black, white gives one run with start 1 and
                // length 2. inRun begins false on each row, so a run never continues from the row
                // above.
                if (changes && inRun)
                    ++runs_.back().length;
                else if (changes)
                    runs_.push_back({x - block.left, 1});
                inRun = changes;
            }
        }
        StartRow();
    }
};

std::shared_ptr<const ChangingRuns> ChangingRunsOf(const QImage& image, const CRect& block, bool isAnd)
{
    using Key = std::tuple<qint64, int, int, int, int, bool>;
    // Qt changes an image's cacheKey when the image is altered, so a picture drawn into since then
    // gets new runs instead of stale ones. The key must also hold whatever else shapes the runs:
    // the block and the operation.
    return CachedRuns<ChangingRuns>(Key{image.cacheKey(), block.left, block.top, block.right, block.bottom, isAnd},
                                    [&] { return ChangingRuns(image, block, isAnd); });
}

struct BlendRun {
    uint16_t start = 0;
    uint16_t length = 0;
    bool copy = false;
};

// What a pair of pictures does to the surface, row by row, for a pair of block transfers
// (AND then OR, or OR then AND): the runs of pixels it changes, each either a copy of the
// second picture or a combination; pixels it leaves as they are belong to no run.
class BlendRuns : public RowRuns<BlendRun> {
public:
    BlendRuns(const QImage& a, CPoint aOrigin, const QImage& b, CPoint bOrigin, CSize size, bool andFirst)
    {
        constexpr uint32_t kRgb = 0xFFFFFFu;
        rowStart_.reserve(size_t(std::max(0, size.cy)) + 1);
        for (int y = 0; y < size.cy; ++y) {
            StartRow();
            const int ya = aOrigin.y + y;
            const int yb = bOrigin.y + y;
            if (ya < 0 || ya >= a.height() || yb < 0 || yb >= b.height())
                continue;
            const auto* pa = reinterpret_cast<const uint32_t*>(a.constScanLine(ya));
            const auto* pb = reinterpret_cast<const uint32_t*>(b.constScanLine(yb));
            int kindBefore = 0;  // 0: unchanged, 1: copy, 2: combined
            for (int x = 0; x < size.cx; ++x) {
                const int xa = aOrigin.x + x;
                const int xb = bOrigin.x + x;
                int kind = 0;
                if (xa >= 0 && xa < a.width() && xb >= 0 && xb < b.width()) {
                    const uint32_t va = pa[xa] & kRgb;
                    const uint32_t vb = pb[xb] & kRgb;
                    const uint32_t keep = andFirst ? kRgb : 0;  // a that keeps the surface
                    const uint32_t pass = andFirst ? 0 : kRgb;  // b that keeps it
                    // For AND then OR the result is (d & a) | b. White in a with black in b
                    // changes nothing; black in a gives b whatever d was, so it is a copy; white
                    // in a with red in b still needs d. For OR then AND, (d | a) & b, black and
                    // white change places.
                    kind = va == keep && vb == pass ? 0 : va == (andFirst ? 0 : kRgb) ? 1 : 2;
                }
                if (kind != 0 && kind == kindBefore && runs_.back().length < 0xFFFF)
                    ++runs_.back().length;
                else if (kind != 0)
                    runs_.push_back({uint16_t(x), 1, kind == 1});
                kindBefore = kind;
            }
        }
        StartRow();
    }
};

// BitBlt2 passes the size of the whole block before clipping, so a sprite that slides partly off
// the target finds the same runs again.
std::shared_ptr<const BlendRuns> RunsOf(const QImage& a, CPoint aOrigin, const QImage& b, CPoint bOrigin, CSize size,
                                        bool andFirst)
{
    using Key = std::tuple<qint64, qint64, int, int, int, int, int, int, bool>;
    return CachedRuns<BlendRuns>(
        Key{a.cacheKey(), b.cacheKey(), aOrigin.x, aOrigin.y, bOrigin.x, bOrigin.y, size.cx, size.cy, andFirst},
        [&] { return BlendRuns(a, aOrigin, b, bOrigin, size, andFirst); });
}

} // namespace

// The path behind BitBlt and PatBlt. It returns false only when there is no valid target; an empty
// block, one that is clipped away or a missing source paints nothing and returns true.
bool CDC::Blt(int x, int y, int w, int h, const QImage* src, int sx, int sy, RasterOp op)
{
    if (!IsValid())
        return false;
    if (w <= 0 || h <= 0)
        return true;
    const bool withSource = NeedsSource(op);
    if (withSource && (src == nullptr || src->isNull()))
        return true;

    const std::optional<DeviceBlock> block = DirectBlock(x, y, w, h, withSource ? src : nullptr, sx, sy);
    if (!block) {
        // DirectBlock gives up only when it was handed a source, so src is not null here. Both
        // rectangles include the viewport origin, the first in target pixels and the second in
        // logical ones.
        ResampledBlt(DevRect(CRect::FromXYWH(x, y, w, h)), CRect::FromXYWH(x, y, w, h).Offset(state_.org.x, state_.org.y),
                     *src, sx, sy, op);
        return true;
    }
    if (block->w <= 0 || block->h <= 0)
        return true;
    const int dx = block->dx;
    const int dy = block->dy;
    w = block->w;
    h = block->h;
    sx = block->sx;
    sy = block->sy;

    // This comes before the sharing test below: it detaches the target first, so equal addresses
    // afterwards mean that the source really lies in the same memory.
    uint32_t* dst = DeviceBits() + std::ptrdiff_t(dy) * Stride() + dx;
    const int dstStride = Stride();

    switch (op) {
    case RasterOp::Whiteness:
        // Whole rows are one block of memory: one fill, which the C library does at the
        // memory's full speed for a large picture.
        if (w == dstStride)
            std::memset(dst, 0xFF, size_t(w) * size_t(h) * 4);
        else
            FillRows(dst, dstStride, w, h, [](uint32_t) { return 0xFFFFFFFFu; });
        return true;
    case RasterOp::Blackness:
        FillRows(dst, dstStride, w, h, [](uint32_t) { return kOpaque; });
        return true;
    case RasterOp::DstInvert:
        FillRows(dst, dstStride, w, h, [](uint32_t d) { return ~d | kOpaque; });
        return true;
    default:
        break;
    }

    // The source as 32-bit rows; a private copy when it is not in our format or when it
    // shares its pixels with the destination (the block could overlap itself).
    QImage copy;
    const QImage* s = src;
    if (src->format() != QImage::Format_RGB32) {
        copy = src->copy(sx, sy, w, h).convertToFormat(QImage::Format_RGB32);
        s = &copy;
        sx = sy = 0;
    } else if (src->constBits() == target_->constBits()) {
        copy = src->copy(sx, sy, w, h);
        s = &copy;
        sx = sy = 0;
    }
    const int srcStride = int(s->bytesPerLine() / 4);
    const uint32_t* sp = reinterpret_cast<const uint32_t*>(s->constBits()) + std::ptrdiff_t(sy) * srcStride + sx;

    if (op == RasterOp::SrcCopy) {
        // Rows of our format copied as they are (their alpha is already opaque).
        for (int row = 0; row < h; ++row)
            std::memcpy(dst + std::ptrdiff_t(row) * dstStride, sp + std::ptrdiff_t(row) * srcStride,
                        size_t(w) * 4);
        return true;
    }
    // A private copy has a new cacheKey each time, so its runs would never be found again; such
    // sources take the plain loop at the end.
    if ((op == RasterOp::SrcAnd || op == RasterOp::SrcPaint) && s == src) {
        // Only the pixels that change anything are combined (an outline's, not the white
        // around it); where they are is kept with the picture.
        const bool isAnd = op == RasterOp::SrcAnd;
        const std::shared_ptr<const ChangingRuns> runs = ChangingRunsOf(*src, CRect::FromXYWH(sx, sy, w, h), isAnd);
        for (int row = 0; row < h; ++row) {
            uint32_t* d = dst + std::ptrdiff_t(row) * dstStride;
            const uint32_t* p = sp + std::ptrdiff_t(row) * srcStride;
            for (const ChangingRun& run : runs->Row(row)) {
                const int end = run.start + run.length;
                if (isAnd)
                    for (int i = run.start; i < end; ++i)
                        d[i] = (d[i] & p[i]) | kOpaque;
                else
                    for (int i = run.start; i < end; ++i)
                        d[i] = d[i] | p[i] | kOpaque;
            }
        }
        return true;
    }
    WithSourceOp(op, [&](auto combine) { CombineRows(dst, dstStride, sp, srcStride, w, h, combine); });
    return true;
}

// Works out the clipped block in target pixels for a transfer without resampling. No value means
// that source and target differ in scale or that the scale is fractional; without a source there
// is always a value. Width or height may come out zero or negative, which the callers test.
std::optional<CDC::DeviceBlock> CDC::DirectBlock(int x, int y, int w, int h, const QImage* src, int sx, int sy) const
{
    const double scale = Scale();
    const double sourceScale = src != nullptr && src->devicePixelRatio() > 0 ? src->devicePixelRatio() : scale;
    const bool whole = scale == std::floor(scale);
    if (src != nullptr && (sourceScale != scale || !whole))
        return std::nullopt;
    if (scale != 1.0) {
        // The block in target pixels; a source of the same whole scale is copied pixel for
        // pixel (a fractional scale comes here only without a source).
        const CRect d = DevRect(CRect::FromXYWH(x, y, w, h));
        x = d.left - state_.org.x;  // undone below, where the origin is added
        y = d.top - state_.org.y;
        w = d.Width();
        h = d.Height();
        sx *= int(scale);
        sy *= int(scale);
    }
    // Clip the block to the destination and (with a source) to the source.
    const bool withSource = src != nullptr;
    int dx = x + state_.org.x;
    int dy = y + state_.org.y;
    // Cutting off the left side moves destination and source together: d = -5, s = 10, len = 20
    // becomes 0, 15, 15. A source that starts at -3 moves the destination 3 to the right instead.
    auto clip = [&](int& d, int& s, int& len, int dLimit, int sLimit) {
        if (d < 0) { s -= d; len += d; d = 0; }
        if (withSource && s < 0) { d -= s; len += s; s = 0; }
        if (d + len > dLimit) len = dLimit - d;
        if (withSource && s + len > sLimit) len = sLimit - s;
    };
    clip(dx, sx, w, target_->width(), withSource ? src->width() : 0);
    clip(dy, sy, h, target_->height(), withSource ? src->height() : 0);
    return DeviceBlock{dx, dy, w, h, sx, sy};
}

// Gives the same pixels as two BitBlt calls in turn, but in one pass where it can. That needs an
// AND and OR pair, both pictures in RGB32 with memory apart from the target's, and the same
// clipped block for both. Otherwise the two calls at the end do the work in order.
bool CDC::BitBlt2(int x, int y, int w, int h, const CBitmap& first, int fx, int fy, RasterOp firstOp,
                  const CBitmap& second, int sx, int sy, RasterOp secondOp)
{
    if (!IsValid())
        return false;
    const QImage& a = first.Image();
    const QImage& b = second.Image();
    // The pairs the pieces paint with (a sprite through its mask, a colour through a mask).
    const bool fusable = (firstOp == RasterOp::SrcAnd && secondOp == RasterOp::SrcPaint) ||
                         (firstOp == RasterOp::SrcPaint && secondOp == RasterOp::SrcAnd);
    auto direct = [this](const QImage& image) {
        return !image.isNull() && image.format() == QImage::Format_RGB32 && image.constBits() != target_->constBits();
    };
    if (fusable && w > 0 && h > 0 && direct(a) && direct(b)) {
        const std::optional<DeviceBlock> p = DirectBlock(x, y, w, h, &a, fx, fy);
        const std::optional<DeviceBlock> q = DirectBlock(x, y, w, h, &b, sx, sy);
        if (p && q && p->dx == q->dx && p->dy == q->dy && p->w == q->w && p->h == q->h) {
            if (p->w <= 0 || p->h <= 0)
                return true;
            // Where the pair leaves the surface alone (outside a sprite, outside a vessel's
            // interior) nothing is read or written; where the second picture simply shows,
            // it is copied; the rest is combined. The runs are made once per pair of pictures.
            const int scale = int(Scale());
            const bool andFirst = firstOp == RasterOp::SrcAnd;
            // The scale is a whole number here, since DirectBlock refuses a source at a fractional
            // one, so these products are exact.
            const CPoint aOrigin(fx * scale, fy * scale);
            const CPoint bOrigin(sx * scale, sy * scale);
            const std::shared_ptr<const BlendRuns> runs =
                RunsOf(a, aOrigin, b, bOrigin, CSize(w * scale, h * scale), andFirst);
            const int stride = Stride();
            const int aStride = int(a.bytesPerLine() / 4);
            const int bStride = int(b.bytesPerLine() / 4);
            const auto* aBits = reinterpret_cast<const uint32_t*>(a.constBits());
            const auto* bBits = reinterpret_cast<const uint32_t*>(b.constBits());
            uint32_t* bits = DeviceBits();
            // The clipped block, in the runs' coordinates.
            const int col0 = p->sx - aOrigin.x;
            const int row0 = p->sy - aOrigin.y;
            for (int r = 0; r < p->h; ++r) {
                const int row = row0 + r;
                // Subtracting col0 lets i count from the unclipped block's left edge for all three
                // pointers. With 8 columns cut off on the left, col0 is 8, and d[8] is the first
                // visible pixel, matching pa[8] and pb[8].
                uint32_t* d = bits + std::ptrdiff_t(p->dy + r) * stride + p->dx - col0;
                const uint32_t* pa = aBits + std::ptrdiff_t(aOrigin.y + row) * aStride + aOrigin.x;
                const uint32_t* pb = bBits + std::ptrdiff_t(bOrigin.y + row) * bStride + bOrigin.x;
                for (const BlendRun& run : runs->Row(row)) {
                    const int from = std::max(int(run.start), col0);
                    const int to = std::min(int(run.start) + int(run.length), col0 + p->w);
                    if (from >= to)
                        continue;
                    if (run.copy) {
                        for (int i = from; i < to; ++i)
                            d[i] = pb[i] | kOpaque;
                    } else if (andFirst) {
                        for (int i = from; i < to; ++i)
                            d[i] = (d[i] & pa[i]) | pb[i] | kOpaque;
                    } else {
                        for (int i = from; i < to; ++i)
                            d[i] = ((d[i] | pa[i]) & pb[i]) | kOpaque;
                    }
                }
            }
            return true;
        }
    }
    const bool one = BitBlt(x, y, w, h, first, fx, fy, firstOp);
    const bool two = BitBlt(x, y, w, h, second, sx, sy, secondOp);
    return one && two;
}

namespace {

// columns and rows give the source index for each target column and row of dev. A value of -1
// means no source pixel there, and the destination keeps what it has.
template <class Op>
void MappedRows(uint32_t* bits, int stride, const CRect& dev, const uint32_t* src, int srcStride,
                const std::vector<int>& columns, const std::vector<int>& rows, Op op)
{
    for (int j = 0; j < dev.Height(); ++j) {
        if (rows[size_t(j)] < 0)
            continue;
        uint32_t* d = bits + std::ptrdiff_t(dev.top + j) * stride + dev.left;
        const uint32_t* s = src + std::ptrdiff_t(rows[size_t(j)]) * srcStride;
        for (int i = 0; i < dev.Width(); ++i)
            if (columns[size_t(i)] >= 0)
                d[i] = op(d[i], s[columns[size_t(i)]]);
    }
}

} // namespace

// Picks one source pixel for each target pixel and does not blend, so a black and white mask stays
// purely black and white. Columns and rows are mapped separately, once each, because neither
// depends on the other.
void CDC::ResampledBlt(const CRect& devBlock, const CRect& logical, const QImage& src, int sx, int sy, RasterOp op)
{
    const CRect dev = devBlock.Intersect(CRect(0, 0, target_->width(), target_->height()));
    if (dev.IsRectEmpty())
        return;
    const double scale = Scale();
    const double sourceScale = src.devicePixelRatio() > 0 ? src.devicePixelRatio() : 1.0;
    // The source pixel under the middle of every target column and row of the block: the
    // logical pixel the target pixel belongs to (as Dev rounds), and where in it.
    auto map = [&](int from, int count, int blockStart, int sourceStart, int blockLength, int sourceLimit) {
        std::vector<int> index(size_t(count), -1);
        for (int i = 0; i < count; ++i) {
            const int d = from + i;
            // The inverse of Dev: the largest v with floor(v * scale + 0.5) <= d. At scale 1.5,
            // target pixels 0 and 1 belong to logical pixel 0, pixel 2 to 1, and pixels 3 and 4 to
            // 2.
            const int logical = int(std::ceil((d + 0.5) / scale)) - 1;
            if (logical < blockStart || logical >= blockStart + blockLength)
                continue;
            const int first = Dev(logical);
            const int span = std::max(1, Dev(logical + 1) - first);
            // Where the middle of the target pixel falls, in logical pixels from the block's
            // start. At scale 1.5 with a source of scale 2 and both starts 0, pixel 1 gives 1.5 /
            // 2 = 0.75 and reads source column 1; pixel 2 gives 1.5 and reads column 3.
            const double offset = logical - blockStart + (d - first + 0.5) / span;
            const int p = int(std::floor((sourceStart + offset) * sourceScale));
            if (p >= 0 && p < sourceLimit)
                index[size_t(i)] = p;
        }
        return index;
    };
    const std::vector<int> columns = map(dev.left, dev.Width(), logical.left, sx, logical.Width(), src.width());
    const std::vector<int> rows = map(dev.top, dev.Height(), logical.top, sy, logical.Height(), src.height());

    QImage copy;
    const QImage* s = &src;
    if (src.format() != QImage::Format_RGB32 || src.constBits() == target_->constBits()) {
        copy = src.convertToFormat(QImage::Format_RGB32);
        // Converting an image that is already RGB32 returns one that shares the same pixels. It is
        // detached here, or painting would overwrite pixels still to be read.
        if (copy.constBits() == target_->constBits())
            copy.detach();
        s = &copy;
    }
    const uint32_t* sp = reinterpret_cast<const uint32_t*>(s->constBits());
    const int srcStride = int(s->bytesPerLine() / 4);
    uint32_t* bits = DeviceBits();
    const int stride = Stride();
    WithSourceOp(op, [&](auto combine) { MappedRows(bits, stride, dev, sp, srcStride, columns, rows, combine); });
}

bool CDC::BitBlt(int x, int y, int w, int h, const CBitmap& src, int sx, int sy, RasterOp op)
{
    return Blt(x, y, w, h, &src.Image(), sx, sy, op);
}

bool CDC::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, RasterOp op)
{
    return Blt(x, y, w, h, &src, sx, sy, op);
}

// The source coordinates are logical ones of the other CDC, so its viewport origin is added before
// Blt scales them. For an operation that reads no source, the other CDC is ignored and may even be
// without a target.
bool CDC::BitBlt(int x, int y, int w, int h, const CDC& src, int sx, int sy, RasterOp op)
{
    if (!NeedsSource(op))
        return Blt(x, y, w, h, nullptr, 0, 0, op);
    if (!src.IsValid())
        return IsValid();
    return Blt(x, y, w, h, src.target_, sx + src.state_.org.x, sy + src.state_.org.y, op);
}

// Paints with the operations that need no source. With any other one nothing is drawn, and the
// result only tells whether there is a target.
bool CDC::PatBlt(int x, int y, int w, int h, RasterOp op)
{
    if (NeedsSource(op))
        return IsValid();
    return Blt(x, y, w, h, nullptr, 0, 0, op);
}

// Mask and image are two areas of one picture. The AND clears the surface where the mask is black,
// then the OR puts the image in, so the image has to be black wherever the mask is white.
bool CDC::MaskedBlt(int x, int y, int w, int h, const CBitmap& src, int imageX, int imageY,
                    int maskX, int maskY)
{
    return BitBlt2(x, y, w, h, src, maskX, maskY, RasterOp::SrcAnd, src, imageX, imageY, RasterOp::SrcPaint);
}

// ---------------------------------------------------------------- state

CPen CDC::SelectPen(const CPen& pen)
{
    return std::exchange(state_.pen, pen);
}

CBrush CDC::SelectBrush(const CBrush& brush)
{
    return std::exchange(state_.brush, brush);
}

CFont CDC::SelectFont(const CFont& font)
{
    // The built QFont belongs to the old font, so it is dropped and CurrentQFont makes the next
    // one on demand. Selecting an equal font keeps it.
    if (!(font == state_.font))
        qfont_.reset();
    return std::exchange(state_.font, font);
}

Colour CDC::SetTextColor(Colour c)
{
    return std::exchange(state_.textColour, c & 0xFFFFFFu);
}

Colour CDC::SetBkColor(Colour c)
{
    return std::exchange(state_.bkColour, c & 0xFFFFFFu);
}

BkMode CDC::SetBkMode(BkMode mode)
{
    return std::exchange(state_.bkMode, mode);
}

TextAlign CDC::SetTextAlign(TextAlign align)
{
    return std::exchange(state_.align, align);
}

// Pushes a copy of the drawing state, origin, pen position and font included. The target is not
// part of it, so RestoreDC does not undo a SelectBitmap.
void CDC::SaveDC()
{
    saved_.push_back(state_);
}

void CDC::RestoreDC()
{
    if (saved_.empty())
        return;
    // Compared before state_ is overwritten, while the current font is still known.
    const bool fontChanged = !(saved_.back().font == state_.font);
    state_ = saved_.back();
    saved_.pop_back();
    if (fontChanged)
        qfont_.reset();
}

// ---------------------------------------------------------------- pixels and shapes

void CDC::WritePixel(int dx, int dy, uint32_t pixel)
{
    if (!IsValid() || dx < 0 || dy < 0 || dx >= target_->width() || dy >= target_->height())
        return;
    DeviceBits()[std::ptrdiff_t(dy) * Stride() + dx] = pixel;
}

void CDC::FillDevice(CRect r, uint32_t pixel)
{
    if (!IsValid())
        return;
    r = r.Intersect(CRect(0, 0, target_->width(), target_->height()));
    if (r.IsRectEmpty())
        return;
    uint32_t* bits = DeviceBits();
    const int stride = Stride();
    // White (or any pixel of four equal bytes) over whole rows: one fill of the memory.
    const bool byteFill = (pixel & 0xFFu) * 0x01010101u == pixel;
    // White is four bytes of FF and passes; opaque black has 00 below an FF alpha and does not. A
    // width equal to the stride means that the rows follow each other without padding, so one call
    // covers them.
    if (byteFill && r.Width() == stride) {
        std::memset(bits + std::ptrdiff_t(r.top) * stride, int(pixel & 0xFFu), size_t(stride) * size_t(r.Height()) * 4);
        return;
    }
    for (int y = r.top; y < r.bottom; ++y)
        std::fill_n(bits + std::ptrdiff_t(y) * stride + r.left, r.Width(), pixel);
}

Colour CDC::GetPixel(int x, int y) const
{
    if (!IsValid())
        return kInvalidColour;
    const int dx = Dev(x + state_.org.x);
    const int dy = Dev(y + state_.org.y);
    if (dx < 0 || dy < 0 || dx >= target_->width() || dy >= target_->height())
        return kInvalidColour;
    return PixelToColour(reinterpret_cast<const uint32_t*>(target_->constScanLine(dy))[dx]);
}

// Returns the colour that was set, or kInvalidColour when the pixel lies outside the target. At
// scale 2 a logical pixel is a 2 x 2 square of the target, so it is filled through DevRect.
Colour CDC::SetPixel(int x, int y, Colour c)
{
    const int dx = Dev(x + state_.org.x);
    const int dy = Dev(y + state_.org.y);
    if (!IsValid() || dx < 0 || dy < 0 || dx >= target_->width() || dy >= target_->height())
        return kInvalidColour;
    FillDevice(DevRect(CRect(x, y, x + 1, y + 1)), ColourToPixel(c));
    return c & 0xFFFFFFu;
}

void CDC::FillSolidRect(const CRect& r, Colour c)
{
    FillDevice(DevRect(r), ColourToPixel(c));
}

void CDC::FillRect(const CRect& r, const CBrush& brush)
{
    if (!brush.hollow)
        FillSolidRect(r, brush.colour);
}

// The frame lies wholly inside r: a pen of 2 on a 10 x 10 rectangle leaves 6 x 6 for the brush. A
// null pen counts as width 0, and the brush then fills all of r.
void CDC::Rectangle(const CRect& r)
{
    if (r.IsRectEmpty())
        return;
    const CPen& pen = state_.pen;
    const int pw = pen.IsNull() ? 0 : std::max(1, pen.width);
    if (!state_.brush.hollow)
        FillSolidRect(r.Inflated(-pw, -pw), state_.brush.colour);
    if (pw == 0)
        return;
    const Colour c = pen.colour;
    const int tw = std::min(pw, r.Height());
    const int lw = std::min(pw, r.Width());
    FillSolidRect(CRect(r.left, r.top, r.right, r.top + tw), c);
    FillSolidRect(CRect(r.left, r.bottom - tw, r.right, r.bottom), c);
    FillSolidRect(CRect(r.left, r.top, r.left + lw, r.bottom), c);
    FillSolidRect(CRect(r.right - lw, r.top, r.right, r.bottom), c);
}

// Judges each visible target pixel by its centre. Outside the ellipse it is left alone; between
// that and an inner ellipse, smaller by the pen's width, it gets the pen's colour; further in it
// gets the brush's, unless the brush is hollow.
void CDC::Ellipse(const CRect& r)
{
    if (!IsValid() || r.IsRectEmpty())
        return;
    const CRect dev = DevRect(r);
    const CRect visible = dev.Intersect(CRect(0, 0, target_->width(), target_->height()));
    if (visible.IsRectEmpty())
        return;
    const CPen& pen = state_.pen;
    const int pw = pen.IsNull() ? 0 : std::max(1, int(std::lround(std::max(1, pen.width) * Scale())));
    const double cx = (dev.left + dev.right) / 2.0;
    const double cy = (dev.top + dev.bottom) / 2.0;
    const double a = dev.Width() / 2.0;
    const double b = dev.Height() / 2.0;
    // Half axes of the inner ellipse: a box 10 wide with a pen of 1 has 5 outside and 4 inside. At
    // zero or less the pen reaches the middle; the test then fails everywhere and the pen paints
    // the whole ellipse.
    const double ia = a - pw;
    const double ib = b - pw;
    auto inside = [&](double px, double py, double sa, double sb) {
        if (sa <= 0 || sb <= 0)
            return false;
        const double u = (px - cx) / sa;
        const double v = (py - cy) / sb;
        return u * u + v * v <= 1.0;
    };
    const uint32_t penPixel = ColourToPixel(pen.colour);
    const uint32_t brushPixel = ColourToPixel(state_.brush.colour);
    const bool fill = !state_.brush.hollow;
    uint32_t* bits = DeviceBits();
    const int stride = Stride();
    for (int y = visible.top; y < visible.bottom; ++y) {
        const double py = y + 0.5;
        uint32_t* row = bits + std::ptrdiff_t(y) * stride;
        for (int x = visible.left; x < visible.right; ++x) {
            const double px = x + 0.5;
            if (!inside(px, py, a, b))
                continue;
            if (pw > 0 && !inside(px, py, ia, ib))
                row[x] = penPixel;
            else if (fill)
                row[x] = brushPixel;
        }
    }
}

// The top right and bottom left corners belong to bottomRight: the topLeft lines stop one pixel
// short of them.
void CDC::Draw3dRect(const CRect& r, Colour topLeft, Colour bottomRight)
{
    if (r.IsRectEmpty())
        return;
    FillSolidRect(CRect(r.left, r.top, r.right - 1, r.top + 1), topLeft);
    FillSolidRect(CRect(r.left, r.top, r.left + 1, r.bottom - 1), topLeft);
    FillSolidRect(CRect(r.right - 1, r.top, r.right, r.bottom), bottomRight);
    FillSolidRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), bottomRight);
}

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(state_.pos, CPoint(x, y));
}

// Takes target pixels and leaves out the end point, so joined lines paint their shared pixel once.
// The caller must have checked that the target is valid.
void CDC::ThinLine(CPoint from, CPoint to, uint32_t pixel)
{
    const int w = target_->width();
    const int h = target_->height();
    // Horizontal and vertical lines are clipped arithmetically.
    if (from.y == to.y) {
        if (from.y < 0 || from.y >= h || from.x == to.x)
            return;
        const int step = to.x > from.x ? 1 : -1;
        int a = from.x;
        // From 5 to 2 the step is -1, so the last pixel is 3 and, after the swap, 3 to 5 are
        // filled.
        int b = to.x - step; // last pixel drawn
        if (a > b) std::swap(a, b);
        FillDevice(CRect(a, from.y, b + 1, from.y + 1), pixel);
        return;
    }
    if (from.x == to.x) {
        if (from.x < 0 || from.x >= w)
            return;
        const int step = to.y > from.y ? 1 : -1;
        int a = from.y;
        int b = to.y - step;
        if (a > b) std::swap(a, b);
        FillDevice(CRect(from.x, a, from.x + 1, b + 1), pixel);
        return;
    }
    // Other lines: Bresenham, end point left out.
    long long dx = std::llabs((long long)to.x - from.x);
    long long dy = -std::llabs((long long)to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    // From (0,0) to (4,2), dx is 4 and dy is -2, so err starts at 2 and the four steps paint
    // (0,0), (1,1), (2,1) and (3,2).
    long long err = dx + dy;
    long long x = from.x;
    long long y = from.y;
    // The longer axis advances on each step, so this count stops just before the end point.
    const long long steps = std::max(dx, -dy);
    uint32_t* bits = DeviceBits();
    const int stride = Stride();
    for (long long i = 0; i < steps; ++i) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            bits[std::ptrdiff_t(y) * stride + std::ptrdiff_t(x)] = pixel;
        const long long e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
        // Past the picture and moving away from it: nothing more to draw.
        if ((sx > 0 ? x >= w : x < 0) || (sy > 0 ? y >= h : y < 0))
            break;
    }
}

// The position moves first, so it advances even when nothing can be drawn. Thin unscaled lines are
// plotted by ThinLine, thin straight scaled ones are filled as rectangles, and the rest go to
// QPainter.
void CDC::LineTo(int x, int y)
{
    const CPoint from = state_.pos;
    state_.pos = {x, y};
    if (!IsValid() || state_.pen.IsNull())
        return;
    const CPoint d0 = LPtoDP(from);
    const CPoint d1 = LPtoDP(CPoint(x, y));
    const bool scaled = Scale() != 1.0;
    if (state_.pen.width <= 1 && !scaled) {
        ThinLine(d0, d1, ColourToPixel(state_.pen.colour));
        return;
    }
    if (state_.pen.width <= 1 && (from.x == x || from.y == y)) {
        // Straight across or down: the logical pixels of the line, end left out.
        if (from == CPoint(x, y))
            return;
        const int stepX = x > from.x ? 1 : x < from.x ? -1 : 0;
        const int stepY = y > from.y ? 1 : y < from.y ? -1 : 0;
        const CPoint last(x - stepX, y - stepY);
        FillSolidRect(CRect(std::min(from.x, last.x), std::min(from.y, last.y), std::max(from.x, last.x) + 1,
                            std::max(from.y, last.y) + 1),
                      state_.pen.colour);
        return;
    }
    ScopedPainter p(target_, scaled);
    if (!p)
        return;
    QPen qpen(QColor::fromRgb(ColourToPixel(state_.pen.colour)), std::max(1, state_.pen.width), Qt::SolidLine,
              Qt::RoundCap, Qt::RoundJoin);
    p->setPen(qpen);
    p->setBrush(Qt::NoBrush);
    if (scaled && state_.pen.width <= 1) {
        // A thin slanted line through the middles of its logical pixels.
        qpen.setCapStyle(Qt::FlatCap);
        // The painter holds its own copy of the pen, so the changed cap takes effect only when the
        // pen is set again.
        p->setPen(qpen);
        p->drawLine(QPointF(d0.x + 0.5, d0.y + 0.5), QPointF(d1.x + 0.5, d1.y + 0.5));
        return;
    }
    p->drawLine(QPoint(d0.x, d0.y), QPoint(d1.x, d1.y));
}

void CDC::Polyline(const std::vector<CPoint>& points)
{
    if (points.empty())
        return;
    // LineTo moves the position, so it is put back at the end. A thin unscaled pen leaves each
    // line's end to the next line, so the pixel at the last point stays unpainted in an open
    // figure.
    const CPoint saved = state_.pos;
    MoveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        LineTo(points[i]);
    state_.pos = saved;
}

void CDC::Arc(const CRect& r, CPoint start, CPoint end)
{
    if (!IsValid() || r.IsRectEmpty() || state_.pen.IsNull())
        return;
    ScopedPainter p(target_, Scale() != 1.0);
    if (!p)
        return;
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    constexpr double kDeg = 180.0 / 3.14159265358979323846;
    // Qt counts angles counterclockwise with y pointing up, while y grows downward here, hence the
    // minus.
    const double a0 = std::atan2(-(start.y - cy), start.x - cx) * kDeg;
    const double a1 = std::atan2(-(end.y - cy), end.x - cx) * kDeg;
    double span = a1 - a0;
    // Makes the span positive: from 90 to 0 degrees gives -90 and then 270. Equal angles give 360,
    // the full ellipse.
    while (span <= 0)
        span += 360.0;
    const CRect dev = LPtoDP(r);
    p->setPen(QPen(QColor::fromRgb(ColourToPixel(state_.pen.colour)), std::max(1, state_.pen.width)));
    p->setBrush(Qt::NoBrush);
    // The right and bottom edges of r are exclusive, hence the 1 taken off. drawArc counts in
    // sixteenths of a degree, so 90 degrees is 1440.
    p->drawArc(QRect(dev.left, dev.top, dev.Width() - 1, dev.Height() - 1), int(std::lround(a0 * 16)),
               int(std::lround(span * 16)));
}

// Walks once round the edge and paints every other pixel, beginning at the top left corner. One
// counter runs through all four sides, so the dots keep their rhythm at the corners: a 4 x 3 frame
// has 10 edge pixels, 5 of them painted.
void CDC::DrawSelectionFrame(const CRect& r, Colour c)
{
    if (!IsValid() || r.IsRectEmpty())
        return;
    const CRect d = LPtoDP(r);
    const uint32_t pixel = ColourToPixel(c);
    const bool scaled = Scale() != 1.0;
    int i = 0;
    auto visit = [&](int x, int y) {
        if ((i++ & 1) != 0)
            return;
        if (scaled)
            FillDevice(CRect(Dev(x), Dev(y), Dev(x + 1), Dev(y + 1)), pixel);
        else
            WritePixel(x, y, pixel);
    };
    const int l = d.left, t = d.top, rr = d.right - 1, b = d.bottom - 1;
    for (int x = l; x <= rr; ++x) visit(x, t);          // top, left to right
    // A frame one pixel high or wide ends early, or the way back would visit the same pixels again
    // and fill the gaps.
    if (b == t) return;
    for (int y = t + 1; y <= b; ++y) visit(rr, y);      // right, downward
    if (rr == l) return;
    for (int x = rr - 1; x >= l; --x) visit(x, b);      // bottom, right to left
    for (int y = b - 1; y > t; --y) visit(l, y);        // left, upward
}

// ---------------------------------------------------------------- text

const QFont& CDC::CurrentQFont() const
{
    // Built at first use and kept until SelectFont or RestoreDC changes the font; a reference
    // taken from here is good only until then.
    if (!qfont_)
        qfont_ = std::make_unique<QFont>(ToQFont(state_.font));
    return *qfont_;
}

// The font for painting, smoothed on a scaled target. Measuring stays with CurrentQFont, so the
// layout is the same in logical pixels at any scale.
QFont CDC::DrawingFont() const
{
    QFont font = CurrentQFont();
    if (Scale() != 1.0)
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferMatch));
    return font;
}

TextMetrics CDC::GetTextMetrics() const
{
    if (!HaveGuiApp())
        return {};
    const QFontMetrics fm(CurrentQFont());
    TextMetrics m;
    m.ascent = fm.ascent();
    m.descent = fm.descent();
    m.height = m.ascent + m.descent;
    m.aveCharWidth = fm.averageCharWidth();
    return m;
}

CSize CDC::GetTextExtent(const QString& text) const
{
    if (!HaveGuiApp())
        return {};
    const QFontMetrics fm(CurrentQFont());
    return {fm.horizontalAdvance(text), fm.ascent() + fm.descent()};
}

// Finds the left end and the baseline from the alignment, then draws. The position includes the
// origin but not the scale, which the painter applies through the image's pixel ratio.
void CDC::TextOut(int x, int y, const QString& text)
{
    if (!IsValid() || text.isEmpty() || !HaveGuiApp())
        return;
    const QFont& font = CurrentQFont();
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(text);
    const int ascent = fm.ascent();
    const int descent = fm.descent();
    const CPoint d = LPtoDP(CPoint(x, y));
    int left = d.x;
    if (state_.align.h == HAlign::Right)
        left = d.x - w;
    else if (state_.align.h == HAlign::Center)
        left = d.x - w / 2;
    // With ascent 12, descent 3 and y at 10, the baseline is 22 when y is the top of the text, 10
    // for Baseline and 7 for Bottom.
    int baseline = d.y + ascent;
    if (state_.align.v == VAlign::Baseline)
        baseline = d.y;
    else if (state_.align.v == VAlign::Bottom)
        baseline = d.y - descent;
    // The box already includes the origin and DevRect adds it again, so it is taken off first.
    if (state_.bkMode == BkMode::Opaque)
        FillDevice(DevRect(CRect(left, baseline - ascent, left + w, baseline + descent).Offset(-state_.org.x, -state_.org.y)),
                   ColourToPixel(state_.bkColour));
    ScopedPainter p(target_, Scale() != 1.0);
    if (!p)
        return;
    p->setFont(DrawingFont());
    p->setPen(QColor::fromRgb(ColourToPixel(state_.textColour)));
    p->drawText(QPoint(left, baseline), text);
}

// Returns the height of the laid out text, or 0 for empty text or without a GUI application. Only
// DT::CalcRect changes r, and then nothing is painted. Measuring works without a target.
int CDC::DrawText(const QString& text, CRect& r, unsigned flags)
{
    if (!HaveGuiApp() || text.isEmpty())
        return 0;
    int qflags = 0;
    // The first flag that matches wins: Center over Right, VCenter over Bottom, SingleLine over
    // WordBreak.
    if (flags & DT::Center)
        qflags |= Qt::AlignHCenter;
    else if (flags & DT::Right)
        qflags |= Qt::AlignRight;
    else
        qflags |= Qt::AlignLeft;
    if (flags & DT::VCenter)
        qflags |= Qt::AlignVCenter;
    else if (flags & DT::Bottom)
        qflags |= Qt::AlignBottom;
    else
        qflags |= Qt::AlignTop;
    if (flags & DT::SingleLine)
        qflags |= Qt::TextSingleLine;
    else if (flags & DT::WordBreak)
        qflags |= Qt::TextWordWrap;
    const QFont& font = CurrentQFont();
    const QFontMetrics fm(font);
    const CRect d = LPtoDP(r);
    const QRect box(d.left, d.top, std::max(0, d.Width()), std::max(0, d.Height()));
    const QRect bound = fm.boundingRect(box, qflags, text);
    if (flags & DT::CalcRect) {
        // Wrapped text keeps the width it was wrapped to; otherwise the right edge moves to the
        // measured width. Left and top stay in both cases.
        if (!(flags & DT::WordBreak) || (flags & DT::SingleLine))
            r.right = r.left + bound.width();
        r.bottom = r.top + bound.height();
        return bound.height();
    }
    if (!IsValid())
        return bound.height();
    if (state_.bkMode == BkMode::Opaque)
        FillDevice(DevRect(CRect(bound.left(), bound.top(), bound.left() + bound.width(), bound.top() + bound.height())
                               .Offset(-state_.org.x, -state_.org.y)),
                   ColourToPixel(state_.bkColour));
    ScopedPainter p(target_, Scale() != 1.0);
    if (!p)
        return bound.height();
    p->setFont(DrawingFont());
    p->setPen(QColor::fromRgb(ColourToPixel(state_.textColour)));
    // Uses the same box and flags as the measurement, so the text lands on the background filled
    // above.
    p->drawText(box, qflags, text);
    return bound.height();
}

} // namespace korvo
