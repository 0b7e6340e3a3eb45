#pragma once
// The edits of the album's elements, one entry point per kind of edit. Each takes the undo step,
// writes the element in the caller's guard (a failing write is reported as the caller's and the
// other writes go on) and marks the album changed (announced as unsaved), and answers whether it
// changed the album. An edit that would leave the element as it is takes no undo step and marks
// nothing; a missing element is reported and changes nothing. The views do their own work after
// the edit: no entry point rebuilds a page or a slot.

#include "platform/errors.h"

#include <QString>
#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace elementedits {

using Values = std::vector<std::pair<const char*, QString>>;
using Numbers = std::vector<std::pair<const char*, int32_t>>;
// A write of several attributes or children, each a step of the guard it is given.
using Write = std::function<void(platform::Guard& g, pugi::xml_node e)>;

// The edit every other one is made of: one undo step, `write` on the element, the album marked
// changed; false (reported) when there is no element.
bool Edit(platform::Guard& g, pugi::xml_node e, const Write& write);

// A frame's attributes (a dragged object's place, a committed rectangle): when any value differs
// from the element's, every one is written in order as one undo step; else nothing.
bool SetAttributes(platform::Guard& g, pugi::xml_node e, const Values& values);
bool SetAttributes(platform::Guard& g, pugi::xml_node e, const Numbers& values);
// Attributes written whatever the element holds (a picture taken out of its frame, a calendar cell
// emptied or pasted into): always one undo step. An attribute the element lacks is added at its end,
// an empty value too.
bool WriteAttributes(platform::Guard& g, pugi::xml_node e, const Values& values);

// The fill colour (a window colour) as FILLCOLOR, then the attributes of `cleared` emptied (a
// calendar cell shows the colour and names no picture). Nothing when the element has that colour
// already.
bool SetFillColour(platform::Guard& g, pugi::xml_node e, int32_t colour, std::initializer_list<const char*> cleared = {});

// A page or cover part emptied of its pictures, clip-art and texts; its look and calendar cells stay.
// One undo step even when it held none (the command asked no question then).
bool ClearFrames(platform::Guard& g, pugi::xml_node part);
// Everything inside the element goes (a text emptied); its attributes stay.
bool ClearContent(platform::Guard& g, pugi::xml_node e);
// The element out of its page or cover part (a frame, a clip-art or a text deleted or cut).
bool Remove(platform::Guard& g, pugi::xml_node e);
// A new last child of `parent` made by `make` (a duplicate, a paste), after the undo step; the new
// element, or none when `make` made none or failed (the album is marked changed all the same, as the
// undo step was taken).
pugi::xml_node Append(platform::Guard& g, pugi::xml_node parent, const std::function<pugi::xml_node(pugi::xml_node parent)>& make);

// The children of a page or cover part put in another order by `reorder`, which calls its argument
// just before it moves anything and answers whether it moved anything. Nothing moved takes no step.
// Without `undoStep` the caller has taken the album's undo step already (a restack that ends a
// bigger edit).
using Reorder = std::function<bool(const std::function<void()>& beforeChange)>;
bool Restack(platform::Guard& g, pugi::xml_node part, const Reorder& reorder, bool undoStep = true);

// A picture frame turned to `angle`: `box` (its turned box, or its unturned size back) written, then
// ROTATION, then `after` (a polygon's extents, which the translations read), then for a turned
// frame its translations. Nothing when the frame has that angle already.
bool Turn(platform::Guard& g, pugi::xml_node e, int32_t angle, const Values& box, const Values& after = {});

// A picture frame's picture mirrored: its new FILE, then a polygon's mirrored POINTS.
bool Mirror(platform::Guard& g, pugi::xml_node e, const QString& file, const std::optional<QString>& points);

} // namespace elementedits
