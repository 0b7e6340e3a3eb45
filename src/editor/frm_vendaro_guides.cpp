// The main window's guide overlay and binding marks: the controls of both layers, and the routines
// that lay them over the page or cover part in view from the album's facts.
#include "editor/frm_vendaro.h"

#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/guides/guide_layers.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "platform/errors.h"
#include "platform/files.h"

using namespace modGlobal;

namespace {

guides::CanvasFacts FactsOf(const platform::PictureBox& canvas, float zoom) {
    guides::CanvasFacts c;
    c.scaleLeft = canvas.ScaleLeft();
    c.scaleTop = canvas.ScaleTop();
    c.scaleWidth = canvas.ScaleWidth();
    c.scaleHeight = canvas.ScaleHeight();
    c.twipsPerPixelX = iTwipsPerPixelX;
    c.twipsPerPixelY = iTwipsPerPixelY;
    c.outerWidth = canvas.Width();
    c.outerHeight = canvas.Height();
    c.zoom = zoom;
    return c;
}

guides::OverlaySet OverlayOf(frmVendaro& w) {
    return {w.frmLines, &w.linLine, w.shpRounded, w.shpCircle, w.lblFront, w.lblBack, w.lblRidge, w.picPages};
}

guides::MarkSet MarksOf(frmVendaro& w) { return {&w.shpHole, &w.shpRevetten, w.imgBarcode, w.imgCvrNr}; }

guides::BindingFacts BindingFactsNow() { return {currentAlbumSpec, iCoverWidthMM, iCoverHeightMM}; }

QString GuideText(const QString& key) { return GetFromINI(QStringLiteral("frmVendaro"), key); }

// The rounded outline's box as last placed; the ring of other rounded-cover products follows it.
std::optional<QRect> placedRoundedBox;

} // namespace

namespace {

// The guide facts of the page in view, laid out; the first hole anchors the lines of a punched page.
guides::GuideLayout PageGuideLayout(frmVendaro& w, CanvasSide& s, const platform::PictureBox& canvas, platform::Guard& g) {
    guides::PageGuideFacts f;
    f.albumSpec = currentAlbumSpec;
    f.iCurPage = int16_t(s.shown);
    f.canvas = FactsOf(canvas, s.zoom);
    if (sPageType == QStringLiteral("20A7R"))
        g.Step([&] {
            const platform::Shape& first = w.shpHole(1);
            f.firstHoleTwips = QRectF(first.LeftTwips(), first.TopTwips(), first.WidthTwips(), first.HeightTwips());
        });
    f.placedRoundedBox = placedRoundedBox;
    const guides::GuideLayout layout = guides::PageGuides(f);
    if (layout.rounded) placedRoundedBox = layout.rounded;
    return layout;
}

// The guide facts of the cover part in view, laid out.
guides::GuideLayout CoverGuideLayout(CanvasSide& s, const platform::PictureBox& canvas, platform::Guard& g) {
    guides::CoverGuideFacts f;
    f.albumSpec = currentAlbumSpec;
    f.iCoverWidthMM = iCoverWidthMM;
    f.iCoverHeightMM = iCoverHeightMM;
    f.iCurCover = int16_t(s.shown);
    g.Step([&] { f.iSpineWidthMM = GetSpineWidth(); });
    f.canvas = FactsOf(canvas, s.zoom);
    return guides::CoverGuides(f);
}

// The binding marks of page or cover part `part` on side `s`, laid over its canvas.
void DrawHolesOn(frmVendaro& frm, CanvasSide& s, platform::PictureBox& canvas, platform::Frame& fraHoles, int16_t part,
                 const QString& location) {
    platform::Guard g(location);
    const guides::BindingMarks placed =
        s.cover ? guides::CoverBindingMarks(BindingFactsNow(), canvas.ScaleWidth(), canvas.ScaleHeight(), part)
                : guides::PageBindingMarks(BindingFactsNow(), canvas.ScaleWidth(), canvas.ScaleHeight(), part);
    guides::MarkSet marks = MarksOf(frm);
    guides::ApplyMarks(marks, canvas, fraHoles, placed, s.cover, iTwipsPerPixelX, iTwipsPerPixelY, g);
}

} // namespace

void frmVendaro::DrawLines() { DrawLinesOn(pageSide, QStringLiteral("frmVendaro:DrawLines")); }
void frmVendaro::DrawLinesCvr() { DrawLinesOn(coverSide, QStringLiteral("frmVendaro:DrawLinesCvr")); }

void frmVendaro::DrawLinesOn(CanvasSide& s, const QString& location) {
    platform::Guard g(location);
    g.Step([&] {
        platform::PictureBox& canvas = s.canvas(s.shown);
        const guides::GuideLayout layout = s.cover ? CoverGuideLayout(s, canvas, g) : PageGuideLayout(*this, s, canvas, g);
        guides::OverlaySet overlay = OverlayOf(*this);
        guides::ApplyGuides(overlay, canvas, layout, GuideText, g);
    });
}

namespace modGlobal {

void LoadHoles(frmVendaro& frm, platform::Frame& fraHoles) {
    platform::Guard g(QStringLiteral("modGlobal:LoadHoles"));
    guides::MarkSet marks = MarksOf(frm);
    guides::LoadHoleShapes(marks, fraHoles, BindingFactsNow(), g);
}

void DrawHoles(frmVendaro& frm, platform::PictureBox& picPage, platform::Frame& fraHoles, int16_t iPage) {
    DrawHolesOn(frm, frm.pageSide, picPage, fraHoles, iPage, QStringLiteral("modGlobal:DrawHoles"));
}

void DrawHolesCvr(frmVendaro& frm, platform::PictureBox& picCover, platform::Frame& fraHoles, int16_t iCvr) {
    DrawHolesOn(frm, frm.coverSide, picCover, fraHoles, iCvr, QStringLiteral("modGlobal:DrawHolesCvr"));
}

} // namespace modGlobal
