#pragma once
// Taking a side's controls down before a rebuild, at four grains: everything (album closed, pages
// added or removed), one page or cover part, one kind on a part, one frame.

#include "canvas/canvas_side.h"

#include <QString>

#include <functional>

namespace platform {
class Container;
class Guard;
} // namespace platform

namespace canvasunload {

// What an unload asks of the window that shows the side: its own tools taken off the canvas first
// (the selection frame, the coordinate boxes beside it, the guide lines of a drag, which go) when
// they lie on `from`, the canvas being emptied (null: wherever they lie), and the container the
// guide and mark layers wait in meanwhile.
struct WindowTools {
    std::function<void(platform::Guard&, const platform::Container* from)> takeOff;
    platform::Container* home = nullptr;
};

// The frames of page or cover part `part` and what its canvas shows; the canvas stays. The tools and
// layers that lie on its canvas go back to the window first. On the page side the desk calendar's
// block leaves the page hidden, the holes frame is hidden when it lay there, and the calendar cells,
// the unturned twins and (with the page that holds them) the adjustment icons go too.
// Reported at location.
void UnloadPart(CanvasSide& side, int part, const WindowTools& tools, const QString& location);
// UnloadPart, then the page's foreground and its canvas.
void UnloadPageAndCanvas(CanvasSide& page, int part, const WindowTools& tools, const QString& location);
// Every control of both sides, their canvases and the binding marks; windowControls unloads the
// window's own controls of the pages (the strip's page buttons) at their place in the order.
void UnloadEverything(CanvasSide& page, CanvasSide& cover, const WindowTools& tools,
                      const std::function<void(platform::Guard&)>& windowControls, const QString& location);

// One kind of one part, before that kind is built again in the document's order.
void UnloadClipart(CanvasSide& side, int part, const QString& location);
void UnloadTexts(CanvasSide& side, int part, const QString& location);

// A frame's controls but its picture, which stays loaded, hidden, on the side's shown canvas, for
// a rebuild that takes it back; a text frame's controls.
void UnloadFrameButPicture(CanvasSide& side, int index);
void UnloadTextFrame(CanvasSide& side, int index);

} // namespace canvasunload
