// Fitting the shown page or cover part to a new window size, or zooming it, in place: the controls
// are scaled by the change of the fit or by the zoom step, and what does not scale by itself is
// drawn again. Both run the same passes (canvas_scaling.h).
#include "editor/frm_vendaro.h"

#include "app/ui/control_routines.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "editor/canvas/view_state.h"
#include "editor/canvas/canvas_scaling.h"
#include "editor/canvas/canvas_layering.h"
#include "editor/interaction/grid.h"
#include "editor/canvas/themed_pictures.h"
#include "editor/canvas/vendaro_extra.h"
#include "document/album_documents.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <optional>

using namespace modGlobal;

namespace {

// The fit's new scale against the old one; none when the fit left the scale as it was, so that
// nothing is rescaled (and nothing drifts) for a resize that changes nothing.
std::optional<double> RelayoutFactor(frmVendaro& w, float before, int32_t width, int32_t height) {
    const double old = before == 0 ? 1.0 : double(before);
    w.GetfResz(width, height);
    if (fResz == 0 || fResz == before) return std::nullopt;
    return double(fResz) / old;
}

// A zoomed page or part lies in its viewport: the viewport takes the fitted place less the scroll
// bars, the canvas the fitted size times the zoom, and the view goes back to its top-left corner.
void ZoomedView(frmVendaro& w, platform::Guard& g, platform::PictureBox& canvas, platform::PictureBox& viewport, float zoom) {
    g.Step([&] { MoveControl(viewport, int(canvas.Left()), int(canvas.Top()), int(canvas.Width()), int(canvas.Height())); });
    g.Step([&] {
        MoveControl(canvas, int(canvas.Left()), int(canvas.Top()), platform::RoundEven(canvas.Width() * zoom),
                    platform::RoundEven(canvas.Height() * zoom));
    });
    g.Step([&] {
        viewport.MoveTwips(viewport.LeftTwips(), viewport.TopTwips(), viewport.WidthTwips() - w.VScroll1->WidthTwips(),
                           viewport.HeightTwips() - w.HScroll1->HeightTwips());
    });
    g.Step([&] {
        MoveControl(*w.frmLines, platform::RoundEven(canvas.ScaleLeft()), platform::RoundEven(canvas.ScaleTop()),
                    platform::RoundEven(canvas.ScaleWidth()), platform::RoundEven(canvas.ScaleHeight()));
    });
    g.Step([&] {
        w.HScroll1->MoveTwips(viewport.LeftTwips(), viewport.TopTwips() + viewport.HeightTwips(), viewport.WidthTwips(),
                              w.HScroll1->HeightTwips());
        w.VScroll1->MoveTwips(viewport.LeftTwips() + viewport.WidthTwips(), viewport.TopTwips(), w.VScroll1->WidthTwips(),
                              viewport.HeightTwips());
    });
    g.Step([&] { canvasscaling::SetZoomScrollBars(*w.HScroll1, *w.VScroll1, canvas, viewport); });
}

// A themed page: its bare pictures and their unturned twins scale with it (the twin's size is what
// the write-back stores), and its foreground is laid over it again.
void ThemedPage(frmVendaro& w, platform::Guard& g, const canvasscaling::Scaling& s) {
    const layering::SlotRange range = layering::SlotRangeOf(s.part, iMaxPic);
    for (int i : w.picPage.Indices())
        if (i >= range.first && i <= range.last) g.Step([&] { canvasscaling::ScaleControl(w.picPage(i), s.factor); });
    for (int i : w.img_ori.Indices())
        if (i >= range.first && i <= range.last) g.Step([&] { canvasscaling::ScaleControl(w.img_ori(i), s.factor); });
    const pugi::xml_node page = modVendaroExtra::ChildWithNr(domAlbum.documentElement(), s.part);
    if (!platform::Attr(page, "FOREGROUND").isEmpty())
        theme::ShowForeground(page, s.part, false, s.location.isEmpty() ? QStringLiteral("frmVendaro:ResizePage") : s.location);
}

void RescaleAndRedraw(const canvasscaling::Scaling& s) {
    canvasscaling::ScalePictureFrames(s);
    canvasscaling::ScaleClipart(s);
    canvasscaling::ScaleTexts(s);
    canvasscaling::ScaleCalendarCells(s);
}

// The steps page and cover share, from the commit of a held object to the binding marks and guides.
void Relayout(frmVendaro& w, platform::Guard& g, canvasscaling::Scaling s, platform::PictureBox& canvas, int32_t width,
              int32_t height) {
    if (!g.Value(QString(), [&] { return w.picDyn->Tag(); }).isEmpty()) g.Step([&] { w.TP_Update(); });
    // The page goes back into the overview while it is arranged for the new window, and remembers its
    // new place there for the switch back. A zoomed page stays in its viewport.
    if (!s.cover && s.zoom <= 1) {
        platform::Step(QStringLiteral("frmVendaro:ResizePage(overview)"),
                       [&] { MoveControl(canvas, w.lOverviewLeft, w.lOverviewTop, w.lOverviewWidth, w.lOverviewHeight); });
        g.Step([&] { w.ArrangePages(); });
        g.Step([&] {
            w.lOverviewLeft = platform::RoundEven(canvas.Left());
            w.lOverviewTop = platform::RoundEven(canvas.Top());
            w.lOverviewWidth = platform::RoundEven(canvas.Width());
            w.lOverviewHeight = platform::RoundEven(canvas.Height());
        });
    }
    const auto factor = RelayoutFactor(w, fResz, width, height);
    s.factor = factor.value_or(1.0);
    s.scale = double(fResz) * s.zoom;
    // Off before the canvas moves: a shadow's depth follows the frame's height and the part's.
    if (factor) canvasscaling::RemoveShadows(s);
    g.Step([&] { MoveControl(canvas, 0, 0, int(w.picSlidePage->Width()), int(w.picSlidePage->Height())); });
    if (!s.cover) g.Step([&] { canvas.SetEnabled(true); });
    if (s.zoom > 1) ZoomedView(w, g, canvas, *w.SideOf(s.cover).zoomWindow, s.zoom);
    // The old grid goes before the background is drawn again, so none of it is left under the new one.
    if (bSnap2Grid) g.Step([&] { canvas.Cls(); });
    if (factor) {
        g.Step([&] { canvasscaling::DrawBackgroundAtSize(s); });
        RescaleAndRedraw(s);
        if (!s.cover && bTheme) ThemedPage(w, g, s);
    }
    g.Step([&] { s.cover ? w.DrawHolesAndLinesCvr(s.part) : w.DrawHolesAndLines(s.part); });
}

} // namespace

// A zoom step: the canvas grows or shrinks by the factor in its viewport, and its controls follow
// with the re-layout's passes. The caller hands the canvas to the viewport and back around the call.
void frmVendaro::ZoomSide(CanvasSide& side, float fFactor, const QString& location) {
    platform::Guard g(location);
    g.Step([&] { Busy(); });
    canvasscaling::Scaling s;
    s.cover = side.cover;
    s.part = side.shown;
    s.factor = fFactor;
    s.location = location;
    // Off at the depth they were drawn with, before the canvas changes its height.
    canvasscaling::RemoveShadows(s);
    side.zoom = float(side.zoom * fFactor);
    s.zoom = side.zoom;
    s.scale = double(fResz) * side.zoom;
    g.Step([&] {
        platform::PictureBox& canvas = side.canvas(side.shown);
        canvas.Move(canvas.Left(), canvas.Top(), float(canvas.Width() * fFactor), float(canvas.Height() * fFactor));
    });
    g.Step([&] {
        const platform::PictureBox& canvas = side.canvas(side.shown);
        MoveControl(*frmLines, platform::RoundEven(canvas.ScaleLeft()), platform::RoundEven(canvas.ScaleTop()),
                    platform::RoundEven(canvas.ScaleWidth()), platform::RoundEven(canvas.ScaleHeight()));
    });
    g.Step([&] { canvasscaling::SetZoomScrollBars(*HScroll1, *VScroll1, side.canvas(side.shown), *side.zoomWindow); });
    // The old grid goes before the background is drawn again, so none of it is left under the new one.
    if (bSnap2Grid) g.Step([&] { side.canvas(side.shown).Cls(); });
    g.Step([&] { canvasscaling::DrawBackgroundAtSize(s); });
    RescaleAndRedraw(s);
    if (!s.cover && bTheme) ThemedPage(*this, g, s);
    g.Step([&] { s.cover ? DrawHolesAndLinesCvr(s.part) : DrawHolesAndLines(s.part); });
    if (bSnap2Grid)
        g.Step([&] { s.cover ? modVendaroExtra::DrawGridCvr(int16_t(iGridSize)) : modVendaroExtra::DrawGrid(int16_t(iGridSize)); });
    g.Step([&] { NotBusy(); });
}

void frmVendaro::ResizePage() { ResizeSide(pageSide, lPageWidth, lPageHeight, QStringLiteral("frmVendaro:ResizePage")); }
void frmVendaro::ResizeCover() { ResizeSide(coverSide, lCoverWidth, lCoverHeight, QStringLiteral("frmVendaro:ResizeCover")); }

void frmVendaro::ResizeSide(CanvasSide& side, int32_t width, int32_t height, const QString& location) {
    platform::Guard g(location);
    if (side.shown < 1 || !side.canvas.Exists(side.shown)) return;
    canvasscaling::Scaling s;
    s.cover = side.cover;
    s.part = side.shown;
    s.zoom = side.zoom;
    Relayout(*this, g, s, side.canvas(side.shown), width, height);
    if (side.cover) bCoverSized = true;
    if (bSnap2Grid)
        g.Step([&] { side.cover ? modVendaroExtra::DrawGridCvr(int16_t(iGridSize)) : modVendaroExtra::DrawGrid(int16_t(iGridSize)); });
}
