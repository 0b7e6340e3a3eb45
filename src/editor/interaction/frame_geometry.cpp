#include "editor/interaction/frame_geometry.h"

#include "app/settings_state.h"
#include "app/startup_state.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "editor/canvas/frame_clamps.h"
#include "editor/canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/canvas/grid.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <pugixml.hpp>

namespace framegeometry {

HeldObject HeldObjectOf(const QString& tag) {
    HeldObject h;
    if (tag.size() < 3 || (tag[0] != u'P' && tag[0] != u'C')) return h;
    h.side = char(tag[0].unicode());
    h.kind = tag.mid(1, 2);
    bool ok = false;
    h.index = tag.mid(3).toInt(&ok);
    if (!ok) h.index = 0;
    return h;
}

} // namespace framegeometry

namespace modVendaroExtra {

using namespace modGlobal;

namespace {

using frameclamps::FrameKind;

// A text by its control's name or, for the selection frame, by what it holds.
FrameKind KindOf(const platform::Control& ctl, const platform::Control* selectionFrame, bool cover) {
    const QString held = &ctl == selectionFrame ? framegeometry::HeldObjectOf(selectionFrame->Tag()).kind : QString();
    const QString& name = ctl.Name();
    const bool text = held == u"TE" || (cover ? (name == u"txtCvr" || name == u"txtCvrRot" || name == u"frmTxtCvr")
                                             : (name == u"frmTxtPage" || name == u"txtPageRot" || name == u"txtPage"));
    if (text) return FrameKind::Text;
    if (held == u"RP" || name == (cover ? u"frmPicCvrRot" : u"frmPicPageRot")) return FrameKind::RotatedPicture;
    return FrameKind::Picture;
}

void checkFrameOn(platform::Control& ctl, bool cover, const QString& location) {
    platform::Guard g(location);
    frmVendaro& w = frmVendaro::Instance();
    g.Step([&] {
        const platform::PictureBox& canvas = cover ? w.frmCvr(iCurCover) : w.frmPage(modGlobal::iCurPage);
        const frameclamps::FrameMeasures m =
            cover ? frameclamps::CurrentCoverMeasures(canvas) : frameclamps::CurrentPageMeasures(canvas);
        const frameclamps::Rect was{ctl.Left(), ctl.Top(), ctl.Width(), ctl.Height()};
        const frameclamps::Rect r = frameclamps::ClampFrame(was, KindOf(ctl, w.picDyn, cover), m);
        if (r != was) ctl.Move(r.left, r.top, r.width, r.height);
    });
}

// Each attribute is read on its own: one that does not read as a number is reported and left as it
// is, and the rules still put the others right, taking it as 0 (a box of unknown size still starts
// inside the page).
void checkElement(pugi::xml_node elem, const frameclamps::ElementMeasures& m, const QString& location) {
    platform::Guard g(location);
    if (!g.Step([&] { platform::Require(elem); })) return;
    const char* const names[] = {"LEFT", "TOP", "WIDTH", "HEIGHT"};
    int32_t v[4] = {};
    bool read[4] = {};
    for (int i = 0; i < 4; ++i) read[i] = g.Step([&] { v[i] = platform::CLng(platform::Attr(elem, names[i])); });
    const frameclamps::ElementRect r = frameclamps::ClampElement(
        {v[0], v[1], v[2], v[3]}, QLatin1String(elem.name()) == QLatin1String(xmlel::TEXT), m);
    const int32_t now[] = {r.left, r.top, r.width, r.height};
    for (int i = 0; i < 4; ++i)
        if (read[i] && now[i] != v[i]) g.Step([&] { platform::SetAttr(elem, names[i], QString::number(now[i])); });
}

} // namespace

void CheckFrame(platform::Control& ctl, bool byTag) {
    platform::Guard g(QStringLiteral("frmVendaro:CheckFrame"));
    frmVendaro& w = frmVendaro::Instance();
    bool page = false, cover = false;
    if (byTag) {
        const char side = g.Value(char(0), [&] { return framegeometry::HeldObjectOf(w.picDyn->Tag()).side; });
        page = side == 'P';
        cover = side == 'C';
    } else {
        const modGlobal::View view = w.ShownView();
        page = view == modGlobal::View::Page;
        cover = view == modGlobal::View::CoverPart;
    }
    if (page) CheckFramePage(ctl);
    else if (cover) CheckFrameCover(ctl);
}

void CheckFramePage(platform::Control& ctl) { checkFrameOn(ctl, false, QStringLiteral("modVendaroExtra:CheckFramePage")); }
void CheckFrameCover(platform::Control& ctl) { checkFrameOn(ctl, true, QStringLiteral("modVendaroExtra:CheckFrameCover")); }

void CheckXMLPage(pugi::xml_node elem) {
    checkElement(elem,
                 frameclamps::ElementMeasuresOf(lPageWidth, lPageHeight,
                                                frameclamps::PageMargins(modGlobal::currentAlbumSpec, modGlobal::iCurPage)),
                 QStringLiteral("modVendaroExtra:CheckXMLPage"));
}

void CheckXMLCover(pugi::xml_node elem) {
    // Turned texts on the cover are only kept inside the part, whatever the cover type.
    checkElement(elem, frameclamps::ElementMeasuresOf(lCoverWidth, lCoverHeight, frameclamps::Margins{}),
                 QStringLiteral("modVendaroExtra:CheckXMLCover"));
}

void Snap2Grid() {
    platform::Guard g(QStringLiteral("modVendaroExtra:Snap2Grid"));
    if (iGridSize < 1) return;
    frmVendaro& w = frmVendaro::Instance();
    platform::PictureBox& frame = *w.picDyn;
    const framegeometry::HeldObject held = framegeometry::HeldObjectOf(frame.Tag());
    if (!held.side) return;
    const bool cover = held.side == 'C';
    gridgeometry::Axis ax, ay;
    if (!g.Step([&] {
            const platform::PictureBox& canvas = cover ? w.frmCvr(iCurCover) : w.frmPage(modGlobal::iCurPage);
            const float zoom = cover ? fZoomCvr : fZoom;
            ax = gridgeometry::AxisOf(iGridSize, iTwipsPerPixelX, zoom, canvas.ScaleWidth());
            ay = gridgeometry::AxisOf(iGridSize, iTwipsPerPixelY, zoom, canvas.ScaleHeight());
        }))
        return;
    if (!ax.valid() || !ay.valid()) return;
    g.Step([&] { frame.Move(gridgeometry::SnapEdge(frame.Left(), ax), gridgeometry::SnapEdge(frame.Top(), ay)); });
    // A picture keeps the proportions its frame was fitted to; an empty frame and a text take whole
    // steps. The held frame's own slot tells whether it holds a picture.
    bool sized = held.kind == u"TE";
    if (held.kind == u"PI" || held.kind == u"RP")
        g.Step([&] {
            const QStringList& pictures = cover ? modGlobal::arrPicCvr : modGlobal::arrPic;
            if (held.index < 0 || held.index >= pictures.size())
                platform::Raise(platform::errSubscript, QStringLiteral("No picture slot %1").arg(held.index));
            sized = pictures[held.index].isEmpty();
        });
    if (!sized) return;
    // Each size change runs the frame's resize handling before the next.
    g.Step([&] { frame.SetWidth(gridgeometry::SnapExtent(frame.Width(), ax)); });
    g.Step([&] { frame.SetHeight(gridgeometry::SnapExtent(frame.Height(), ay)); });
}

} // namespace modVendaroExtra
