#pragma once
// CBenchList: every piece of equipment on the bench, in drawing order (the head is drawn
// first, furthest back; the tail last, in front). The list owns its pieces: removing an
// entry destroys the piece, after every remaining piece has dropped its pointers to it.
//
// The application object owns one bench list for the whole run.

#include <cstddef>
#include <memory>

#include "equipment/CEquipo.h"

namespace korvo {

class CBenchList {
public:
    using iterator = BenchList::iterator;
    using const_iterator = BenchList::const_iterator;

    CBenchList() = default;
    ~CBenchList();
    CBenchList(const CBenchList&) = delete;
    CBenchList& operator=(const CBenchList&) = delete;

    // Takes ownership of `piece` and puts it at the head (drawn behind everything) or the
    // tail (drawn in front). Returns the piece, still owned by the list; a null piece is
    // not added and gives null.
    CEquipo* AddHead(std::unique_ptr<CEquipo> piece);
    CEquipo* AddTail(std::unique_ptr<CEquipo> piece);

    // Moves `piece` (not owned; a piece of this list) to the head or the tail. False when
    // it is not in the list.
    bool MoveToHead(const CEquipo* piece);
    bool MoveToTail(const CEquipo* piece);

    // After `piece` (not owned; a piece of this list) was dragged: an instrument comes to
    // the tail (in front of the vessel it was dragged into), the ice bath to the head
    // (behind the vessel it cools); other pieces keep their place. True when the order
    // changed.
    bool PlaceAfterDrag(const CEquipo* piece);

    // Takes `piece` out of the list, has every remaining piece forget it (ForgetPiece),
    // then destroys it. False, and nothing happens, when it is not in the list.
    bool Remove(const CEquipo* piece);
    // Destroys every piece.
    void Clear();

    bool Contains(const CEquipo* piece) const;
    bool Empty() const { return items_.empty(); }
    std::size_t Size() const { return items_.size(); }
    // The first and the last piece, or null; still owned by the list.
    CEquipo* Head() const { return items_.empty() ? nullptr : items_.front().get(); }
    CEquipo* Tail() const { return items_.empty() ? nullptr : items_.back().get(); }
    // The topmost piece whose bounds contain p (walking from tail to head), or null. The
    // piece stays owned by the list.
    CEquipo* TopmostAt(CPoint p) const;

    // Head to tail. The pieces stay owned by the list; do not add or remove while walking.
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    // The underlying list, for the pieces' Relink after a bench file was read.
    const BenchList& Items() const { return items_; }

private:
    // The place of `piece`; end() when it is not on the list (null included: no item is null).
    iterator Find(const CEquipo* piece);

    BenchList items_;
};

} // namespace korvo
