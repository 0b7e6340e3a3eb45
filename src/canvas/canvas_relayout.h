#pragma once
// Fitting the shown page or cover part of a side to a new window size, or zooming it, in place: the
// controls are scaled by the change of the fit or by the zoom step, and what does not scale by itself
// is drawn again. Both run the same passes (canvas_scaling.h).

#include "app/main_window_link.h"
#include "document/album_spec.h"
#include "canvas/canvas_side.h"
#include "canvas/view_fit.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace platform {
class Guard;
class HScrollBar;
class PictureBox;
class VScrollBar;
} // namespace platform

namespace relayout {

// What the re-layout needs of the window that shows the side.
struct WindowParts {
    // The object held in the selection frame written back; the held state is read in the step.
    std::function<void(platform::Guard&)> commitHeld;
    // The overview grid arranged again, and the place the page canvas has there (twips).
    std::function<void()> arrangeOverview;
    int32_t* overviewLeft = nullptr;
    int32_t* overviewTop = nullptr;
    int32_t* overviewWidth = nullptr;
    int32_t* overviewHeight = nullptr;
    platform::PictureBox* sheet = nullptr;  // the shown canvas's holder, picSlidePage
    platform::HScrollBar* hScroll = nullptr; // a zoomed canvas's scroll bars
    platform::VScrollBar* vScroll = nullptr;
    viewfit::FitControls fit;
    std::function<void(bool busy)> setBusy;
    // The binding marks and guide lines over the canvas of part `part` again.
    std::function<void(bool cover, int part)> holesAndLines;
    modGlobal::View shown = modGlobal::View::None; // the window's view, for the frame outlines
};

// The canvas in view on `side` laid out again for its layout size width x height; false when the
// side shows no canvas.
bool ResizeSide(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const WindowParts& w, int32_t width, int32_t height,
                const QString& location);
// A zoom step: the canvas grows or shrinks by the factor in its viewport, and its controls follow
// with the re-layout's passes. The caller hands the canvas to the viewport and back around the call.
void ZoomSide(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const WindowParts& w, float factor, const QString& location);

} // namespace relayout
