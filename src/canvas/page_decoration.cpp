#include "canvas/page_decoration.h"

#include "app/colour.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/canvas_side.h"
#include "canvas/cover_canvas.h"
#include "canvas/page_bitmaps.h"
#include "canvas/page_look.h"
#include "canvas/pattern.h"
#include "canvas/view_state.h"
#include "canvas/vendaro_extra.h"
#include "canvas/frame_shadow.h"
#include "imaging/gradient.h"
#include "platform/errors.h"
#include "platform/xml.h"

#include <functional>

namespace modGlobal {

namespace {

// The look of one kind shown on a canvas that keeps its controls: the page being edited or the
// cover part shown, from the element just written.
using ShowInPlace = std::function<void(platform::Guard& g, CanvasSide& side, platform::PictureBox& canvas,
                                       const pugi::xml_node& element, int part)>;

struct LookSetter {
    ShowInPlace show;
};

// A canvas's colour changed under its frames: their drop shadows take it up again.
void RedrawShadows(platform::Guard& g, CanvasSide& side, const AlbumSpec& albumSpec, int part) {
    const SlotRange range = SlotRangeOf(part, iMaxPic);
    for (int i : side.frmPic.Indices()) {
        if (i < 1 || i < range.first || i > range.last) continue;
        if (!side.PictureAt(i).shadow) continue;
        g.Step([&] { modDropShadow::RemoveFrameShadow(side, albumSpec, i, 1.0f); });
        g.Step([&] { modDropShadow::DrawFrameShadow(side, i); });
    }
}

void ShowOnCanvas(platform::Guard& g, const LookSetter& k, CanvasSide& side, const AlbumSpec& albumSpec, const pugi::xml_node& element,
                  int part) {
    g.Step([&] { k.show(g, side, side.canvas(part), element, part); });
    RedrawShadows(g, side, albumSpec, part);
}

LookSetter PaperColour(const QString& colour) {
    return {[colour](platform::Guard&, CanvasSide&, platform::PictureBox& canvas, const pugi::xml_node&, int) {
        canvas.SetPicture(QImage());
        canvas.SetBackColor(RGB2VB(colour));
    }};
}

LookSetter Gradient(const QString& colour1, const QString& colour2, const QString& direction) {
    return {[=](platform::Guard&, CanvasSide& side, platform::PictureBox& canvas, const pugi::xml_node&, int) {
        // A cover part is painted over; a page starts from an empty picture.
        if (!side.cover) canvas.SetPicture(QImage());
        const bool h = direction == QLatin1String("H"), v = direction == QLatin1String("V");
        if (!h && !v) return;
        const int32_t c1 = RGB2VB(colour1), c2 = RGB2VB(colour2);
        (h ? modGradient::DrawGradientH : modGradient::DrawGradientV)(canvas, ExtractR(c1), ExtractG(c1), ExtractB(c1), ExtractR(c2),
                                                                     ExtractG(c2), ExtractB(c2));
    }};
}

LookSetter Pattern(const QString& file) {
    return {[file](platform::Guard&, CanvasSide&, platform::PictureBox& canvas, const pugi::xml_node&, int) { DrawPattern(canvas, file, nullptr); }};
}

// A picture background at the view's size (the cover zoom on a cover tab), faded and mirrored as
// the page or part shows it.
LookSetter Picture(const AlbumSpec& albumSpec) {
    return {[&albumSpec](platform::Guard& g, CanvasSide& side, platform::PictureBox& canvas, const pugi::xml_node& element, int part) {
        if (side.cover) modVendaroExtra::DrawCoverLook(side, albumSpec, g, canvas, element, part, side.zoom);
        else modVendaroExtra::DrawPageLook(side, canvas, element, false);
    }};
}

} // namespace

void RebuildOverviewPage(platform::Guard& g, CanvasSide& pages, const std::function<void(int16_t)>& unloadPage,
                         const pugi::xml_node& page) {
    g.Step([&] { unloadPage(int16_t(NrOf(page))); });
    g.Step([&] { modVendaroExtra::BuildPage(pages, currentAlbumSpec, page, true); });
    g.Step([&] { SaveThumb(pages, int16_t(NrOf(page)), unloadPage); });
}

void ShowLookInPlace(platform::Guard& g, CanvasSide& side, const AlbumSpec& albumSpec, const pugi::xml_node& element, int part) {
    LookSetter k;
    switch (modVendaroExtra::LookKindOf(element)) {
    case modVendaroExtra::PageLookKind::PaperColor: k = PaperColour(platform::Attr(element, "PAPERCOLOR")); break;
    case modVendaroExtra::PageLookKind::Gradient:
        k = Gradient(platform::Attr(element, "GRADIENT1"), platform::Attr(element, "GRADIENT2"), platform::Attr(element, "GRADIENT"));
        break;
    case modVendaroExtra::PageLookKind::Pattern: k = Pattern(platform::Attr(element, "PATTERN")); break;
    case modVendaroExtra::PageLookKind::Background:
    case modVendaroExtra::PageLookKind::None: k = Picture(albumSpec); break;
    }
    ShowOnCanvas(g, k, side, albumSpec, element, part);
}

} // namespace modGlobal
