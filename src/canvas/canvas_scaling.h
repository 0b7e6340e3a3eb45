#pragma once
// Scaling the controls of the shown page or cover part by a factor in place, and drawing its
// background again at the new size. The re-layout after a window resize and the zoom share these:
// each pass takes the factor, the zoom the part is shown at and the shadow factor (how much the
// frames' heights changed since their shadows were drawn).

#include "app/main_window_link.h"
#include "document/album_spec.h"

#include <QString>

#include <cstdint>
#include <functional>

class CanvasSide;
namespace platform {
class Control;
class HScrollBar;
class PictureBox;
class VScrollBar;
}

namespace canvasscaling {

struct Scaling {
    double factor = 1.0;
    float zoom = 1.0f;
    float shadowFactor = 1.0f;
    // The new absolute scale (fit x zoom, layout units to twips); when set, picture frames are placed
    // from the document at it rather than by scaling their old rectangles, so nothing drifts.
    double scale = 0.0;
    bool cover = false; // the cover's control arrays instead of the page's (the editor's forms)
    int part = 0;       // the part shown: iCurPage or iCurCover
    // Where failures are reported; the re-layout's own location when empty.
    QString location;
};

// A fixed calendar text's point size for its cell's shown width: the print size against the cell's
// printed width in twips, so that the text keeps its size relative to the cell at every scale.
float CalendarFontSize(double points, double labelWidth, double cellWidth, int pageWidthMM, int32_t pageWidth);

// The scroll bars of a zoomed view: back at the top-left corner, their ranges from the canvas and the
// viewport that shows part of it (a tenth of the viewport a step, the viewport a page), rounded half
// to even.
void SetZoomScrollBars(platform::HScrollBar& h, platform::VScrollBar& v, const platform::PictureBox& canvas,
                       const platform::PictureBox& viewport);

// Left, Top, Width and Height times f, in one move.
void ScaleControl(platform::Control& control, double f);
// A border width times f, never below 1 pixel.
int ScaledBorderWidth(int width, double f);

// The passes on part s.part of a side. Shadows come off first, with the depth they were drawn with,
// so that a frame is scaled without the strips its shadow added; ScalePictureFrames draws them again
// at the new size (rounded outlines only while `shown` is a page or cover part).
void RemoveShadows(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const Scaling& s);
void ScalePictureFrames(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const Scaling& s, modGlobal::View shown);
void ScaleClipart(CanvasSide& side, const Scaling& s);
// The texts are built again from the document at the new scale, by the window that holds the side:
// their controls unloaded, then built.
struct TextRebuild {
    std::function<void(int16_t part)> unload, build;
};
void ScaleTexts(CanvasSide& side, const Scaling& s, const TextRebuild& texts);
// The rebuild of a part's texts on the side itself: its text slots unloaded, its TEXT elements built.
TextRebuild TextRebuildOn(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec);
// The fixed cells of a calendar page and its desk block (nothing on other pages or on covers).
void ScaleCalendarCells(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const Scaling& s);

// The canvas's own look (picture, paper colour, gradient or pattern) at the current shown size.
// A background file found in no folder shows the plain canvas, never another part's picture.
void DrawBackgroundAtSize(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const Scaling& s);


} // namespace canvasscaling
