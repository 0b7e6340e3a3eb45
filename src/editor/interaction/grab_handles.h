#pragma once
// The eight grab handles of the selection frame, picDragButton(0..7): on its corners and edge
// middles, clockwise from the top-left corner.

#include <QPointF>

#include <array>

struct SelectionFrame;

namespace grabhandles {

// Where each handle's top-left corner goes in a frame `width` x `height` twips, for handles of
// `handleWidth` x `handleHeight` twips: 0 top-left, 1 top middle, 2 top-right, 3 right middle,
// 4 bottom-right, 5 bottom middle, 6 bottom-left, 7 left middle.
std::array<QPointF, 8> PlacesOf(double width, double height, double handleWidth, double handleHeight);
// The order the handles are brought to the front in: the last lies on top.
inline constexpr std::array<int, 8> kFrontOrder = {0, 2, 4, 6, 1, 5, 3, 7};

// The handles of `frame` placed on its inner area and brought in front of what it holds, the size
// of handle 4 standing for all; neither their size nor their visibility changes.
void SetGrabHandles(SelectionFrame& frame);

} // namespace grabhandles
