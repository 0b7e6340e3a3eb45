#include "canvas/canvas_layering.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/canvas_side.h"
#include "canvas/guides/guide_overlay.h"
#include "platform/errors.h"
#include "platform/xml.h"


using namespace modGlobal;

namespace {

using layering::SlotRange;
using layering::SlotRangeOf;

const QString kSP = QStringLiteral("SP");

// A control of the window that is not there yet (before its first load) is an object not set.
template <class T>
T& Need(T* control) {
    if (!control) platform::Raise(platform::errObjectNotSet);
    return *control;
}

// Walks every loaded element (not the range alone) in ascending index order and acts on those of
// the range; a control that fails is reported and the walk goes on.
template <class T, class F>
void InRange(platform::Guard& g, platform::ControlArray<T>& array, const SlotRange& range, F&& act) {
    for (int i : array.Indices())
        if (range.Holds(i)) g.Step([&] { act(array(i)); });
}

// The frames of pictures walk their kinds over iMaxPic slots, the texts over iMaxTxt.
void Repaint(platform::Guard& g, CanvasSide& a, int part) {
    g.Step([&] { a.canvas(part).Refresh(); });
    const SlotRange pics = SlotRangeOf(part, iMaxPic), texts = SlotRangeOf(part, iMaxTxt);
    const auto refresh = [](platform::Control& c) { c.Refresh(); };
    InRange(g, a.pic, pics, refresh);
    InRange(g, a.shpPic, pics, refresh);
    InRange(g, a.frmPic, pics, refresh);
    InRange(g, a.picRot, pics, refresh);
    InRange(g, a.frmPicRot, pics, refresh);
    // The clip-art control's own immediate repaint.
    InRange(g, a.gif, pics, refresh);
    InRange(g, a.txtRot, texts, refresh);
    InRange(g, a.frmTxt, texts, refresh);
    InRange(g, a.txt, texts, refresh);
}

void RaiseOverlays(platform::Guard& g, const CanvasSide& side, const AlbumSpec& albumSpec) {
    GuideOverlay* guides = side.guides;
    if (albumSpec.sCover == kSP || albumSpec.bHoles) g.Step([&] { Need(guides ? guides->frmHoles : nullptr).ZOrder(0); });
    g.Step([&] { Need(guides ? guides->frmLines : nullptr).ZOrder(0); });
}

void BringToFront(platform::Control& c) { c.ZOrder(0); }

// The three text walks, in the order that puts every rotated text above every frame container and
// the text of every unrotated frame above both.
void RaiseTexts(platform::Guard& g, CanvasSide& a, int part) {
    const SlotRange texts = SlotRangeOf(part, iMaxTxt);
    InRange(g, a.frmTxt, texts, BringToFront);
    InRange(g, a.txtRot, texts, BringToFront);
    InRange(g, a.txt, texts, BringToFront);
}

// Month pages of the three calendars hold the fixed texts; a 13-page calendar's page 1 is its title.
bool HasFixedTexts(const AlbumSpec& albumSpec, int page) {
    return CalendarKindOf(albumSpec.sPageType).templates && (albumSpec.iPages == 12 || (albumSpec.iPages == 13 && page != 1));
}

} // namespace

namespace layering {

// The page twins share their guard: the page surface, which also carries the cover canvases.
void RefreshPage(CanvasSide& side, int part, const platform::Control* surface, const QString& location) {
    platform::Guard g(location);
    // A guard that cannot be read ends the repaint: nothing is painted.
    if (!g.Value(false, [&] { return Need(surface).Visible(); })) return;
    Repaint(g, side, part);
}

void RefreshCover(CanvasSide& side, const AlbumSpec& albumSpec, int part, View shown) {
    platform::Guard g(QStringLiteral("modVendaroExtra:RefreshCover"));
    // Without a selected tab there is nothing to ask: reported.
    const View view = g.Value(View::None, [&] {
        if (shown == View::None) platform::Raise(platform::errObjectNotSet);
        return shown;
    });
    if (view != View::CoverPart) return;
    Repaint(g, side, part);
    RaiseOverlays(g, side, albumSpec);
}

void ReOrderPage(CanvasSide& side, const AlbumSpec& albumSpec, int part, const platform::Control* surface) {
    platform::Guard g(QStringLiteral("modVendaroExtra:ReOrderPage"));
    if (!g.Value(false, [&] { return Need(surface).Visible(); })) return;
    const int p = part;
    CanvasSide& a = side;
    InRange(g, a.gif, SlotRangeOf(p, iMaxPic), BringToFront);
    if (g.Cond([&] { return HasFixedTexts(albumSpec, p); })) {
        // The fixed texts the page builder made stack as windows: they rise above the clip-art and
        // the picture frames, plain or turned. A cell the page does not hold is passed over.
        const SlotRange cells = SlotRangeOf(p, kMaxFixedTxt);
        for (int i = cells.first; i <= cells.last; ++i)
            if (i > 0 && a.ftxt.Exists(i)) g.Step([&] { a.ftxt(i).ZOrder(0); });
    }
    if (g.Cond([&] { return CalendarKindOf(albumSpec.sPageType).deskBlock; }))
        g.Step([&] { Need(a.frmMovable).ZOrder(0); });
    RaiseTexts(g, a, p);
    GuideOverlay* guides = a.guides;
    g.Step([&] { Need(guides ? guides->frmHoles : nullptr).ZOrder(0); });
    g.Step([&] { Need(guides ? guides->frmLines : nullptr).ZOrder(0); });
    g.Step([&] { RefreshPage(a, p, surface, QStringLiteral("modVendaroExtra:RefreshPage")); });
}

void ReOrderCover(CanvasSide& side, const AlbumSpec& albumSpec, int part, View shown) {
    platform::Guard g(QStringLiteral("modVendaroExtra:ReOrderCover"));
    const int c = part;
    CanvasSide& a = side;
    InRange(g, a.gif, SlotRangeOf(c, iMaxPic), BringToFront);
    RaiseTexts(g, a, c);
    RaiseOverlays(g, a, albumSpec);
    g.Step([&] { RefreshCover(a, albumSpec, c, shown); });
}

void ReOrderXML(CanvasSide& side, int part) {
    platform::Guard g(side.cover ? QStringLiteral("modVendaroExtra:ReOrderCoverXML") : QStringLiteral("modVendaroExtra:ReOrderPageXML"));
    g.Step([&] { RegroupByKind(side.Element(part), side.cover ? CoverKinds() : PageKinds()); });
}

} // namespace layering
