// Fitting the shown page or cover part to a new window size, or zooming it, in place: the controls
// are scaled by the change of the fit or by the zoom step, and what does not scale by itself is
// drawn again. Both run the same passes (canvas_scaling.h).
#include "canvas/canvas_relayout.h"

#include "ui/control_routines.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "canvas/canvas_scaling.h"
#include "canvas/canvas_layering.h"
#include "canvas/grid.h"
#include "canvas/themed_pictures.h"
#include "canvas/guides/guide_overlay.h"
#include "canvas/vendaro_extra.h"
#include "document/album_documents.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/controls.h"
#include "platform/xml.h"

#include <optional>

using namespace modGlobal;

namespace relayout {

namespace {

// The fit's new scale against the old one; none when the fit left the scale as it was, so that
// nothing is rescaled (and nothing drifts) for a resize that changes nothing.
std::optional<double> RelayoutFactor(const WindowParts& w, const modGlobal::AlbumSpec& albumSpec, float before, int32_t width,
                                     int32_t height) {
    const double old = before == 0 ? 1.0 : double(before);
    viewfit::FitView(w.fit, albumSpec, width, height, QStringLiteral("frmVendaro:GetfResz"));
    if (fResz == 0 || fResz == before) return std::nullopt;
    return double(fResz) / old;
}

// A zoomed page or part lies in its viewport: the viewport takes the fitted place less the scroll
// bars, the canvas the fitted size times the zoom, and the view goes back to its top-left corner.
void ZoomedView(const WindowParts& w, CanvasSide& side, platform::Guard& g, platform::PictureBox& canvas,
                platform::PictureBox& viewport, float zoom) {
    g.Step([&] { MoveControl(viewport, int(canvas.Left()), int(canvas.Top()), int(canvas.Width()), int(canvas.Height())); });
    g.Step([&] {
        MoveControl(canvas, int(canvas.Left()), int(canvas.Top()), platform::RoundEven(canvas.Width() * zoom),
                    platform::RoundEven(canvas.Height() * zoom));
    });
    g.Step([&] {
        viewport.MoveTwips(viewport.LeftTwips(), viewport.TopTwips(), viewport.WidthTwips() - w.vScroll->WidthTwips(),
                           viewport.HeightTwips() - w.hScroll->HeightTwips());
    });
    g.Step([&] {
        MoveControl(*side.guides->frmLines, platform::RoundEven(canvas.ScaleLeft()), platform::RoundEven(canvas.ScaleTop()),
                    platform::RoundEven(canvas.ScaleWidth()), platform::RoundEven(canvas.ScaleHeight()));
    });
    g.Step([&] {
        w.hScroll->MoveTwips(viewport.LeftTwips(), viewport.TopTwips() + viewport.HeightTwips(), viewport.WidthTwips(),
                              w.hScroll->HeightTwips());
        w.vScroll->MoveTwips(viewport.LeftTwips() + viewport.WidthTwips(), viewport.TopTwips(), w.vScroll->WidthTwips(),
                              viewport.HeightTwips());
    });
    g.Step([&] { canvasscaling::SetZoomScrollBars(*w.hScroll, *w.vScroll, canvas, viewport); });
}

// A themed page: its bare pictures and their unturned twins scale with it (the twin's size is what
// the write-back stores), and its foreground is laid over it again.
void ThemedPage(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, platform::Guard& g, const canvasscaling::Scaling& s) {
    const layering::SlotRange range = layering::SlotRangeOf(s.part, iMaxPic);
    for (int i : side.pic.Indices())
        if (i >= range.first && i <= range.last) g.Step([&] { canvasscaling::ScaleControl(side.pic(i), s.factor); });
    for (int i : side.imgOri.Indices())
        if (i >= range.first && i <= range.last) g.Step([&] { canvasscaling::ScaleControl(side.imgOri(i), s.factor); });
    const pugi::xml_node page = modVendaroExtra::ChildWithNr(domAlbum.documentElement(), s.part);
    if (!platform::Attr(page, "FOREGROUND").isEmpty())
        theme::ShowForeground(side, albumSpec, page, s.part, false, s.location.isEmpty() ? QStringLiteral("frmVendaro:ResizePage") : s.location);
}

void RescaleAndRedraw(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const WindowParts& w, const canvasscaling::Scaling& s) {
    canvasscaling::ScalePictureFrames(side, albumSpec, s, w.shown);
    canvasscaling::ScaleClipart(side, s);
    canvasscaling::ScaleTexts(side, s, canvasscaling::TextRebuildOn(side, albumSpec));
    canvasscaling::ScaleCalendarCells(side, albumSpec, s);
}

// The steps page and cover share, from the commit of a held object to the binding marks and guides.
void Relayout(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const WindowParts& w, platform::Guard& g,
              canvasscaling::Scaling s, platform::PictureBox& canvas, int32_t width, int32_t height) {
    if (w.commitHeld) w.commitHeld(g);
    // The page goes back into the overview while it is arranged for the new window, and remembers its
    // new place there for the switch back. A zoomed page stays in its viewport.
    if (!s.cover && s.zoom <= 1) {
        platform::Step(QStringLiteral("frmVendaro:ResizePage(overview)"),
                       [&] { MoveControl(canvas, *w.overviewLeft, *w.overviewTop, *w.overviewWidth, *w.overviewHeight); });
        g.Step([&] { w.arrangeOverview(); });
        g.Step([&] {
            *w.overviewLeft = platform::RoundEven(canvas.Left());
            *w.overviewTop = platform::RoundEven(canvas.Top());
            *w.overviewWidth = platform::RoundEven(canvas.Width());
            *w.overviewHeight = platform::RoundEven(canvas.Height());
        });
    }
    const auto factor = RelayoutFactor(w, albumSpec, fResz, width, height);
    s.factor = factor.value_or(1.0);
    s.scale = double(fResz) * s.zoom;
    // Off before the canvas moves: a shadow's depth follows the frame's height and the part's.
    if (factor) canvasscaling::RemoveShadows(side, albumSpec, s);
    g.Step([&] { MoveControl(canvas, 0, 0, int(w.sheet->ScaleWidth()), int(w.sheet->ScaleHeight())); });
    if (!s.cover) g.Step([&] { canvas.SetEnabled(true); });
    if (s.zoom > 1) ZoomedView(w, side, g, canvas, *side.zoomWindow, s.zoom);
    // The old grid goes before the background is drawn again, so none of it is left under the new one.
    if (bSnap2Grid) g.Step([&] { canvas.Cls(); });
    if (factor) {
        g.Step([&] { canvasscaling::DrawBackgroundAtSize(side, albumSpec, s); });
        RescaleAndRedraw(side, albumSpec, w, s);
        if (!s.cover && albumSpec.bTheme) ThemedPage(side, albumSpec, g, s);
    }
    g.Step([&] { w.holesAndLines(s.cover, s.part); });
}

} // namespace

void ZoomSide(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const WindowParts& w, float fFactor, const QString& location) {
    platform::Guard g(location);
    g.Step([&] { w.setBusy(true); });
    canvasscaling::Scaling s;
    s.cover = side.cover;
    s.part = side.shown;
    s.factor = fFactor;
    s.location = location;
    // Off at the depth they were drawn with, before the canvas changes its height.
    canvasscaling::RemoveShadows(side, albumSpec, s);
    side.zoom = float(side.zoom * fFactor);
    s.zoom = side.zoom;
    s.scale = double(fResz) * side.zoom;
    g.Step([&] {
        platform::PictureBox& canvas = side.canvas(side.shown);
        canvas.Move(canvas.Left(), canvas.Top(), float(canvas.Width() * fFactor), float(canvas.Height() * fFactor));
    });
    g.Step([&] {
        const platform::PictureBox& canvas = side.canvas(side.shown);
        MoveControl(*side.guides->frmLines, platform::RoundEven(canvas.ScaleLeft()), platform::RoundEven(canvas.ScaleTop()),
                    platform::RoundEven(canvas.ScaleWidth()), platform::RoundEven(canvas.ScaleHeight()));
    });
    g.Step([&] { canvasscaling::SetZoomScrollBars(*w.hScroll, *w.vScroll, side.canvas(side.shown), *side.zoomWindow); });
    // The old grid goes before the background is drawn again, so none of it is left under the new one.
    if (bSnap2Grid) g.Step([&] { side.canvas(side.shown).Cls(); });
    g.Step([&] { canvasscaling::DrawBackgroundAtSize(side, albumSpec, s); });
    RescaleAndRedraw(side, albumSpec, w, s);
    if (!s.cover && albumSpec.bTheme) ThemedPage(side, albumSpec, g, s);
    g.Step([&] { w.holesAndLines(s.cover, s.part); });
    if (bSnap2Grid)
        g.Step([&] { modVendaroExtra::DrawGrid(side, int16_t(iGridSize)); });
    g.Step([&] { w.setBusy(false); });
}

bool ResizeSide(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, const WindowParts& w, int32_t width, int32_t height,
                const QString& location) {
    platform::Guard g(location);
    if (side.shown < 1 || !side.canvas.Exists(side.shown)) return false;
    canvasscaling::Scaling s;
    s.cover = side.cover;
    s.part = side.shown;
    s.zoom = side.zoom;
    Relayout(side, albumSpec, w, g, s, side.canvas(side.shown), width, height);
    if (bSnap2Grid)
        g.Step([&] { modVendaroExtra::DrawGrid(side, int16_t(iGridSize)); });
    return true;
}

} // namespace relayout
