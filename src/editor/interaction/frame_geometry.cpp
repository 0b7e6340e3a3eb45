#include "editor/interaction/frame_geometry.h"

#include "app/settings_state.h"
#include "app/startup_state.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/canvas_side.h"
#include "canvas/frame_clamps.h"
#include "canvas/grid.h"
#include "canvas/view_state.h"
#include "editor/interaction/selection_frame.h"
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

namespace {

using namespace modGlobal;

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

void checkFrameOn(const SelectionFrame& frame, CanvasSide& side, platform::Control& ctl, const QString& location) {
    platform::Guard g(location);
    const bool cover = side.cover;
    g.Step([&] {
        // Only a part on its canvas is clamped, measured by its layout size at the scale it is drawn with.
        [[maybe_unused]] const platform::PictureBox& canvas = side.canvas(side.shown);
        const double twipsPerUnit = double(side.Scale()) * side.zoom;
        const frameclamps::FrameMeasures m =
            cover ? frameclamps::CurrentCoverMeasures(twipsPerUnit) : frameclamps::CurrentPageMeasures(twipsPerUnit);
        const frameclamps::Rect was{ctl.Left(), ctl.Top(), ctl.Width(), ctl.Height()};
        const frameclamps::Rect r = frameclamps::ClampFrame(was, KindOf(ctl, frame.picDyn, cover), m);
        if (r != was) ctl.Move(r.left, r.top, r.width, r.height);
    });
}

// Each attribute is read on its own: one that does not read as a number is reported, and the rule
// whose test it fails writes a number in its place (the page's size, or 0 before the margins).
void checkElement(pugi::xml_node elem, const frameclamps::ElementMeasures& m, const QString& location) {
    platform::Guard g(location);
    if (!g.Step([&] { platform::Require(elem); })) return;
    const char* const names[] = {"LEFT", "TOP", "WIDTH", "HEIGHT"};
    std::optional<int32_t> v[4];
    for (int i = 0; i < 4; ++i) g.Step([&] { v[i] = platform::CLng(platform::Attr(elem, names[i])); });
    const frameclamps::ElementRect r = frameclamps::ClampElementAsRead(
        frameclamps::ElementReading{v[0], v[1], v[2], v[3]}, QLatin1String(elem.name()) == QLatin1String(xmlel::TEXT), m);
    const int32_t now[] = {r.left, r.top, r.width, r.height};
    for (int i = 0; i < 4; ++i)
        if (v[i] != now[i]) g.Step([&] { platform::SetAttr(elem, names[i], QString::number(now[i])); });
}

} // namespace

namespace framegeometry {

void CheckFrame(const SelectionFrame& frame, CanvasSide& pages, CanvasSide& covers, modGlobal::View shown,
                platform::Control& ctl, bool byTag) {
    platform::Guard g(QStringLiteral("frmVendaro:CheckFrame"));
    bool page = false, cover = false;
    if (byTag) {
        const char side = g.Value(char(0), [&] { return HeldObjectOf(frame.picDyn->Tag()).side; });
        page = side == 'P';
        cover = side == 'C';
    } else {
        page = shown == modGlobal::View::Page;
        cover = shown == modGlobal::View::CoverPart;
    }
    if (page) CheckFrameOn(frame, pages, ctl);
    else if (cover) CheckFrameOn(frame, covers, ctl);
}

void CheckFrameOn(const SelectionFrame& frame, CanvasSide& side, platform::Control& ctl) {
    checkFrameOn(frame, side, ctl,
                 side.cover ? QStringLiteral("modVendaroExtra:CheckFrameCover") : QStringLiteral("modVendaroExtra:CheckFramePage"));
}

void Snap2Grid(SelectionFrame& selection, CanvasSide& pages, CanvasSide& covers) {
    using namespace modGlobal;
    platform::Guard g(QStringLiteral("modVendaroExtra:Snap2Grid"));
    if (iGridSize < 1) return;
    platform::PictureBox& frame = *selection.picDyn;
    const HeldObject held = HeldObjectOf(frame.Tag());
    if (!held.side) return;
    const bool cover = held.side == 'C';
    CanvasSide& side = cover ? covers : pages;
    gridgeometry::Axis ax, ay;
    if (!g.Step([&] {
            const platform::PictureBox& canvas = side.canvas(side.shown);
            const float zoom = side.zoom;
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
            const QStringList& pictures = side.pictureFiles;
            if (held.index < 0 || held.index >= pictures.size())
                platform::Raise(platform::errSubscript, QStringLiteral("No picture slot %1").arg(held.index));
            sized = pictures[held.index].isEmpty();
        });
    if (!sized) return;
    // Each size change runs the frame's resize handling before the next.
    g.Step([&] { frame.SetWidth(gridgeometry::SnapExtent(frame.Width(), ax)); });
    g.Step([&] { frame.SetHeight(gridgeometry::SnapExtent(frame.Height(), ay)); });
}

} // namespace framegeometry

namespace modVendaroExtra {

using namespace modGlobal;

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

} // namespace modVendaroExtra
