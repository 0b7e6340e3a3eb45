#pragma once
// Stacking order on a page or cover part is document order: the k-th element of a kind is the frame
// of slot k and lies above the (k - 1)-th, and the kinds stack in a fixed order (pictures, clip-art,
// texts). These rules reorder the children of one part; the callers edit the document with them
// through elementedits::Restack, and the views build the moved slots again from it, so that
// document, slots and screen cannot end out of step.
//
// Elements keep their identity, attributes and content; children of kinds the rules do not know stay
// in the part.

#include <pugixml.hpp>

#include <functional>
#include <span>

namespace stacking {

// The kinds of a page and of a cover part, in stacking order from the bottom.
std::span<const char* const> PageKinds();
std::span<const char* const> CoverKinds();

// Regroups the children of part by the kinds given, each group in document order. Children of other
// kinds (from documents written elsewhere) follow the known groups in their own order, never dropped.
// The element keeps its name, its attributes and its identity.
void RegroupByKind(pugi::xml_node part, std::span<const char* const> kinds);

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
