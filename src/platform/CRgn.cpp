/*
 * Keeps a region as a plain list of rectangles and answers hit tests from a copy sorted by top.
 * Adding a rectangle marks that copy stale, and the next query that gets past the bounding box
 * rebuilds it. The greatest height seen so far limits how far above the query the search has to
 * start.
 */
#include "platform/CRgn.h"

#include <algorithm>

namespace korvo {

void CRgn::AddRect(const CRect& r)
{
    if (r.IsRectEmpty())
        return;
    rects_.push_back(r);
    box_ = box_.Union(r);
    maxHeight_ = std::max(maxHeight_, r.Height());
    sortedValid_ = false;
}

void CRgn::AddRegion(const CRgn& other)
{
    for (const CRect& r : other.rects_)
        AddRect(r);
}

void CRgn::SetEmpty()
{
    rects_.clear();
    sorted_.clear();
    sortedValid_ = true;
    maxHeight_ = 0;
    box_ = CRect();
}

void CRgn::Sort() const
{
    if (sortedValid_)
        return;
    sorted_ = rects_;
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const CRect& a, const CRect& b) { return a.top < b.top; });
    sortedValid_ = true;
}

bool CRgn::PtInRegion(CPoint p) const
{
    return RectInRegion(CRect(p.x, p.y, p.x + 1, p.y + 1));
}

bool CRgn::RectInRegion(const CRect& r) const
{
    if (r.IsRectEmpty() || !box_.Intersects(r))
        return false;
    Sort();
    // Only rectangles whose top lies in [r.top - maxHeight + 1, r.bottom) can meet r.
    const int firstTop = r.top - maxHeight_ + 1;
    // With r.top 10 and maxHeight_ 4, firstTop is 7: a rectangle with top 6 ends at row 10 at the
    // latest, and that edge is exclusive.
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), firstTop,
                               [](const CRect& a, int top) { return a.top < top; });
    for (; it != sorted_.end() && it->top < r.bottom; ++it) {
        if (it->Intersects(r))
            return true;
    }
    return false;
}

void CRgn::OffsetRgn(int dx, int dy)
{
    for (CRect& r : rects_)
        r.OffsetRect(dx, dy);
    // An equal shift keeps the order by top, so sortedValid_ need not change.
    for (CRect& r : sorted_)
        r.OffsetRect(dx, dy);
    if (!box_.IsRectEmpty())
        box_.OffsetRect(dx, dy);
}

} // namespace korvo
