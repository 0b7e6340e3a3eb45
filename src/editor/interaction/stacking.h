#pragma once
// Stacking order on a page or cover part is document order: the k-th element of a kind is the frame
// of slot k and lies above the (k - 1)-th. These rules reorder the children of one part; the window's
// commands (stacking.cpp) edit the document with them first and then rebuild the moved slots from
// it, so that document, slots and screen cannot end out of step.
//
// Elements keep their identity, attributes and content; children of kinds the rules do not know stay
// in the part.

#include <pugixml.hpp>

#include <functional>

namespace stacking {

// Each rule calls `beforeChange` just before it edits (the caller's undo step), and not at all when
// nothing moves.
using BeforeChange = std::function<void()>;

// The k-th child named `kind` (1-based) made the last of its kind, the part then regrouped by kind
// (page or cover kinds). Returns the slots that changed, [first, last]; none when the element
// already was the last (or there is no k-th).
struct Moved {
    int first = 0, last = 0;
    bool operator==(const Moved&) const = default;
    explicit operator bool() const { return first > 0; }
};
Moved ToFront(pugi::xml_node part, const char* kind, int k, bool cover, const BeforeChange& beforeChange = {});
// The k-th child named `kind` made the first of its kind; nothing else moves.
Moved ToBack(pugi::xml_node part, const char* kind, int k, const BeforeChange& beforeChange = {});

// Text frames: to the front the k-th TEXT becomes the part's last child (false when it already is
// the last TEXT, or there is none). To the back the children are ordered: FIXED_PICTURE, PICTURE and
// CLIPART in their order, the k-th TEXT, the other TEXTs, FIXED_TEXT and MOVABLE_TEXT in their order,
// and last the children of other kinds in their order. Both tell whether the order changed.
bool TextToFront(pugi::xml_node part, int k, const BeforeChange& beforeChange = {});
bool TextToBack(pugi::xml_node part, int k, const BeforeChange& beforeChange = {});

} // namespace stacking
