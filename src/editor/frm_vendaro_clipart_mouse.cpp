// Clip-art of pages and cover parts under the mouse. Moves share the drag state of the picture
// frames (bDragging for theirs, bDraggingClipart for clip-art), so that one object moves at a time;
// a held clip-art hands its events to the selection frame. The rules are clipartmouse's
// (interaction/clipart_mouse.*).
#include "editor/interaction/clipart_mouse.h"

#include "app/loaded_texts.h"
#include "ui/frm_about.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/canvas_events.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/released_place.h"
#include "editor/object_drag.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace {

QString LocationOf(bool cover, const char* event) {
    return QStringLiteral("frmVendaro:gifClipart") + (cover ? QStringLiteral("Cvr") : QString()) + u'_' + QLatin1String(event);
}

bool ViewShows(frmVendaro& w, bool cover) { return w.ShownView() == (cover ? View::CoverPart : View::Page); }

// A clip-art as its drag sees it: its own drag flag, in front while it moves, kept inside its side,
// its place written only after its own press (its size is its picture's), the stacking of the
// document put back afterwards.
objectdrag::Kind ClipartKind(frmVendaro& w, platform::Guard& g, bool cover, int16_t index) {
    CanvasSide& s = w.SideOf(cover);
    objectdrag::Kind k;
    g.Step([&] { k.moved = &s.gif(index); });
    k.dragging = &frmVendaro::bDraggingClipart;
    k.stillWhile = &frmVendaro::bDragging;
    k.frontWhileDragged = true;
    k.step = objectdrag::SingleStep;
    k.onlyAfterItsPress = true;
    k.clamp = objectdrag::KeptInside(cover);
    k.element = [&s, index] {
        const pugi::xml_node elem = clipartmouse::ClipartOf([&](int part) { return s.Element(part); }, index, iMaxPic);
        if (!elem) platform::Raise(platform::errSubscript, QStringLiteral("No clip-art element for control %1").arg(index));
        return elem;
    };
    k.writes = [&s](platform::Guard&, const platform::Control& clip, const QRectF&) -> releasedplace::Writes {
        return {{"LEFT", clipartmouse::LayoutUnits(clip.Left(), fResz, s.zoom)},
                {"TOP", clipartmouse::LayoutUnits(clip.Top(), fResz, s.zoom)}};
    };
    k.settle = objectdrag::Restacked(cover);
    return k;
}

} // namespace

void frmVendaro::WireClipartMouse(platform::ucAniGIF& c, int index, bool cover) {
    const auto i = int16_t(index);
    objectdrag::WireMouse(c, *this, &frmVendaro::ClipartMouseDown, &frmVendaro::ClipartMouseMove, &frmVendaro::ClipartMouseUp, cover, i);
    c.DragOver = [this, cover](platform::Control& src, double, double, int state) { ClipartDragOver(cover, src, state); };
    c.DragDrop = [this, i, cover](platform::Control& src, double x, double y) { ClipartDragDrop(cover, i, src, float(x), float(y)); };
}

void frmVendaro::gifClipart_MouseDown(int16_t Index, int Button, int Shift, float X, float Y) { ClipartMouseDown(false, Index, Button, Shift, X, Y); }
void frmVendaro::gifClipart_MouseMove(int16_t Index, int Button, int Shift, float X, float Y) { ClipartMouseMove(false, Index, Button, Shift, X, Y); }
void frmVendaro::gifClipart_DragOver(int16_t, platform::Control& Source, float, float, int State) { ClipartDragOver(false, Source, State); }
void frmVendaro::gifClipart_DragDrop(int16_t Index, platform::Control& Source, float X, float Y) { ClipartDragDrop(false, Index, Source, X, Y); }

// The press takes no undo step: the release takes one when the clip-art moved. The pop-up's
// commands run while it is open and find the clip-art by iSelClipart.
void frmVendaro::ClipartMouseDown(bool cover, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, "MouseDown"));
    CanvasSide& s = SideOf(cover);
    platform::ucAniGIF* clip = nullptr;
    g.Step([&] { clip = &s.gif(Index); });
    // A held clip-art is the selection frame's before it is selected again.
    if (objectdrag::HandedToSelection(*this, g, clip, objectdrag::Event::Down, Button, Shift, X, Y)) return;
    // Puts another held object back first; the clip-art may have another slot, or new controls, then.
    const objectdrag::Kind k = ClipartKind(*this, g, cover, ObjectMouseDown(cover, "CL", Index));
    if (k.moved && !objectdrag::Press(*this, g, k, Button, Shift, X, Y) && Button == platform::vbRightButton) {
        g.Step([&] { Menu(QStringLiteral("mnuDelPicturebox"))->SetCaption(sVendaro_mnuDelClipart_Caption); });
        for (const auto& [item, shown] : clipartmouse::ClipartMenu(oCutObject.Empty()))
            g.Step([&, item = item, shown = shown] { Menu(QLatin1String(item))->SetVisible(shown); });
        g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupFigure"))); });
    }
    iSelClipart = 0;
}

void frmVendaro::ClipartMouseMove(bool cover, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, "MouseMove"));
    objectdrag::Move(*this, g, ClipartKind(*this, g, cover, Index), Button, Shift, X, Y);
}

// A release that leaves the element as it was changes nothing: no undo step, the album not marked.
void frmVendaro::ClipartMouseUp(bool cover, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, "MouseUp"));
    objectdrag::Release(*this, g, ClipartKind(*this, g, cover, Index), Button, Shift, X, Y);
}

void frmVendaro::ClipartDragOver(bool cover, platform::Control& Source, int State) {
    platform::Guard g(LocationOf(cover, "DragOver"));
    const bool thumb = dynamic_cast<platform::ThumbnailView*>(&Source) != nullptr;
    const bool shown = g.Value(false, [&] { return ViewShows(*this, cover); });
    const std::optional<int> icon = canvasevents::DragIcon(thumb, shown, State);
    if (icon) g.Step([&] { Source.SetDragIcon(frmAbout::Get().imlDragIcons->ListImages()(*icon).Picture()); });
}

// The drop always makes a new object of the page or part, at the point in the view's twips; the
// clip-art under the pointer stays as it is.
void frmVendaro::ClipartDragDrop(bool cover, int16_t Index, platform::Control& Source, float X, float Y) {
    platform::Guard g(LocationOf(cover, "DragDrop"));
    if (!g.Value(false, [&] { return ViewShows(*this, cover); })) return;
    float x = 0, y = 0;
    bool placed = false;
    g.Step([&] {
        const platform::ucAniGIF& clip = SideOf(cover).gif(Index);
        x = float(clip.Left()) + X;
        y = float(clip.Top()) + Y;
        placed = true;
    });
    if (!placed) return;
    const int16_t part = int16_t(cover ? iCurCover : iCurPage);
    g.Step([&] { cover ? frmCvr_DragDrop(part, Source, x, y) : frmPage_DragDrop(part, Source, x, y); });
}
