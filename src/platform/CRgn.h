#pragma once
// CRgn: a region, the union of rectangles (e.g. the inside of a vessel built row by row
// from its interior picture). Plain C++; holds its rectangles by value. Queries answer
// whether a point or a rectangle touches the region.

#include <vector>

#include "platform/Geometry.h"

namespace korvo {

class CRgn {
public:
    CRgn() = default;
    explicit CRgn(const CRect& r) { AddRect(r); }

    // Adds a rectangle to the region (empty rectangles are ignored).
    void AddRect(const CRect& r);
    // Adds every rectangle of another region.
    void AddRegion(const CRgn& other);
    // Empties the region.
    void SetEmpty();

    bool IsEmpty() const { return rects_.empty(); }
    // The rectangles added, in the order they were added (they may overlap).
    const std::vector<CRect>& Rects() const { return rects_; }
    // The smallest rectangle holding the whole region (empty for an empty region).
    CRect GetRgnBox() const { return box_; }

    // True when the point lies in the region (right and bottom edges of each rectangle
    // outside).
    bool PtInRegion(CPoint p) const;
    bool PtInRegion(int x, int y) const { return PtInRegion(CPoint(x, y)); }
    // True when any pixel of the rectangle lies in the region.
    bool RectInRegion(const CRect& r) const;
    // Moves the whole region.
    void OffsetRgn(int dx, int dy);

private:
    // Rectangles sorted by top (kept lazily) so queries look only at nearby rows.
    void Sort() const;

    std::vector<CRect> rects_;
    mutable std::vector<CRect> sorted_;
    mutable bool sortedValid_ = true;
    int maxHeight_ = 0;
    CRect box_;
};

} // namespace korvo
