#pragma once
// Points, sizes and rectangles in pixels, y growing downward. Plain C++ (no Qt), so
// equipment fields and tests can use them anywhere.
//
// CRect follows the convention of the whole drawing layer: left and top are inside,
// right and bottom are one past the last column and row (a 4 × 4 rectangle at (0, 0)
// is CRect(0, 0, 4, 4)).

#include <algorithm>

namespace korvo {

// A point (x, y).
struct CPoint {
    int x = 0;
    int y = 0;
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}
    constexpr CPoint operator+(CPoint o) const { return {x + o.x, y + o.y}; }
    constexpr CPoint operator-(CPoint o) const { return {x - o.x, y - o.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr CPoint& operator+=(CPoint o) { x += o.x; y += o.y; return *this; }
    constexpr CPoint& operator-=(CPoint o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const CPoint&) const = default;
};

// A size (cx, cy).
struct CSize {
    int cx = 0;
    int cy = 0;
    constexpr CSize() = default;
    constexpr CSize(int w, int h) : cx(w), cy(h) {}
    constexpr bool operator==(const CSize&) const = default;
};

// A rectangle (left, top, right, bottom); right and bottom are exclusive.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}
    // The rectangle of a w × h block whose top-left corner is (x, y).
    static constexpr CRect FromXYWH(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // True when the rectangle covers no pixel (zero or negative width or height).
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // True when all four coordinates are 0.
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Left and top edges inside, right and bottom edges outside.
    constexpr bool PtInRect(CPoint p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    constexpr void SetRectEmpty() { left = top = right = bottom = 0; }
    constexpr void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    constexpr void OffsetRect(CPoint d) { OffsetRect(d.x, d.y); }
    constexpr void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr CRect Offset(int dx, int dy) const { CRect r = *this; r.OffsetRect(dx, dy); return r; }
    constexpr CRect Inflated(int dx, int dy) const { CRect r = *this; r.InflateRect(dx, dy); return r; }
    // The common part of the two rectangles; an empty (all zero) rectangle when they do not meet.
    constexpr CRect Intersect(const CRect& o) const
    {
        CRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom));
        if (r.IsRectEmpty())
            return {};
        return r;
    }
    // True when the two rectangles share at least one pixel.
    constexpr bool Intersects(const CRect& o) const { return !Intersect(o).IsRectEmpty(); }
    // The smallest rectangle holding both; an empty rectangle does not count.
    constexpr CRect Union(const CRect& o) const
    {
        if (IsRectEmpty())
            return o;
        if (o.IsRectEmpty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    constexpr bool operator==(const CRect&) const = default;
};

} // namespace korvo
