/*
 * Keeps the bench's pieces in an owning linked list whose order is the drawing order. Reordering
 * relinks nodes, so pointers to pieces stay valid. Removal, clearing and destruction share one
 * path, in which the remaining pieces forget a piece before it is destroyed.
 */
#include "bench/BenchList.h"

#include <algorithm>

namespace korvo {

CBenchList::~CBenchList()
{
    Clear();
}

CEquipo* CBenchList::AddHead(std::unique_ptr<CEquipo> piece)
{
    if (!piece)
        return nullptr;
    items_.push_front(std::move(piece));
    return items_.front().get();
}

CEquipo* CBenchList::AddTail(std::unique_ptr<CEquipo> piece)
{
    if (!piece)
        return nullptr;
    items_.push_back(std::move(piece));
    return items_.back().get();
}

CBenchList::iterator CBenchList::Find(const CEquipo* piece)
{
    return std::find_if(items_.begin(), items_.end(),
                        [piece](const std::unique_ptr<CEquipo>& p) { return p.get() == piece; });
}

bool CBenchList::Contains(const CEquipo* piece) const
{
    return piece != nullptr &&
           std::any_of(items_.begin(), items_.end(),
                       [piece](const std::unique_ptr<CEquipo>& p) { return p.get() == piece; });
}

bool CBenchList::MoveToHead(const CEquipo* piece)
{
    const auto it = Find(piece);
    if (it == items_.end())
        return false;
    // Splicing a piece that is already at the head changes nothing, yet the result is still true.
    items_.splice(items_.begin(), items_, it);
    return true;
}

bool CBenchList::MoveToTail(const CEquipo* piece)
{
    const auto it = Find(piece);
    if (it == items_.end())
        return false;
    items_.splice(items_.end(), items_, it);
    return true;
}

bool CBenchList::PlaceAfterDrag(const CEquipo* piece)
{
    // Contains compares addresses only, so `piece` is not dereferenced until it is known to be
    // listed.
    if (piece == nullptr || !Contains(piece))
        return false;
    // The Tail test keeps a true result meaning that the order changed.
    if (piece->GetCategory() == EquipmentCategory::Instrument && Tail() != piece)
        return MoveToTail(piece);
    if (piece->typeCode == code::kBanoHielo && Head() != piece)
        return MoveToHead(piece);
    return false;
}

bool CBenchList::Remove(const CEquipo* piece)
{
    const auto it = Find(piece);
    if (it == items_.end())
        return false;
    // Ownership is taken out before the node is erased: the piece stays alive while the others
    // forget it, and the loop no longer visits it.
    std::unique_ptr<CEquipo> leaving = std::move(*it);
    items_.erase(it);
    for (const auto& other : items_)
        other->ForgetPiece(leaving.get());
    leaving.reset();
    return true;
}

void CBenchList::Clear()
{
    // Pieces leave one by one from the tail, so that none is ever left pointing at a
    // destroyed one while it is being destroyed itself.
    while (!items_.empty())
        Remove(items_.back().get());
}

CEquipo* CBenchList::TopmostAt(CPoint p) const
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if ((*it)->HitTest(p))
            return it->get();
    return nullptr;
}

} // namespace korvo
