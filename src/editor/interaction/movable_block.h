#pragma once
// The desk calendar's text block follows the mouse one axis at a time and stays strictly inside its
// page; on release the corner of its coloured inner area is stored in layout units. The arithmetic is
// kept here, apart from the window, so that it can be checked alone.

#include <cstdint>
#include <optional>

namespace movableblock {

// One axis of a drag step, in twips of the page: the block's near edge moved by delta when the block
// then still lies inside the page (near edge above 0, far edge below pageSize); none when the step
// is dropped, so a fast move towards an edge leaves the block short of it. The sums are taken in
// single precision, as the stored positions are.
std::optional<float> Step(float nearEdge, float size, float delta, float pageSize);

// The stored coordinate: (outer + innerOffset) twips at resz twips per layout unit and the view's
// zoom, rounded half to even; none when the scale is unusable or the result leaves 32 bits.
std::optional<int32_t> StoredPosition(float outer, float innerOffset, float resz, float zoom);

} // namespace movableblock
