// Clip-art of pages and cover parts under the mouse. Moves share the drag state of the picture
// frames (bDragging for theirs, bDraggingClipart for clip-art), so that one object moves at a time;
// a held clip-art hands its events to the selection frame.
#include "editor/interaction/clipart_mouse.h"

#include "app/loaded_texts.h"
#include "app/ui/frm_about.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "editor/canvas/canvas_layering.h"
#include "editor/canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/released_place.h"
#include "editor/interaction/canvas_events.h"
#include "editor/interaction/frame_geometry.h"
#include "editor/interaction/help_lines.h"
#include "editor/interaction/interaction_state.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"

using namespace modGlobal;

namespace clipartmouse {

std::vector<std::pair<const char*, bool>> ClipartMenu(bool cutEmpty) {
    return {{"mnuMoveFigure", true},        {"mnuPopupFigureSep0", true},    {"mnuEdtFigure", false},
            {"mnuDelFigure", false},        {"mnuDelPicturebox", true},      {"mnuCopyPictureBox", false},
            {"mnuPopupFigureSep1", false},  {"mnuRotFig", false},            {"mnuMirFigHor", false},
            {"mnuMirFigVer", false},        {"mnuPopupFigureSep2", true},    {"mnuFig2Front", true},
            {"mnuFig2Back", true},          {"mnuPopupFigureSep3", false},   {"mnuChooseFillColor", false},
            {"mnuChangeBorder", false},     {"mnuChangeTransparency", false}, {"mnuPopupFigureSep4", cutEmpty},
            {"mnuCutFigure", cutEmpty}};
}

int32_t LayoutUnits(double twips, double resz, double zoom) {
    if (resz <= 0 || zoom <= 0) return 0;
    return platform::RoundEven(twips / resz / zoom);
}

pugi::xml_node ClipartOf(const std::function<pugi::xml_node(int part)>& partOf, int index, int max) {
    if (index < 1 || max < 1) return {};
    const ControlSlot at = SlotOfIndex(index, int16_t(max));
    return NthChildNamed(partOf(at.position + 1), xmlel::CLIPART, at.slot);
}

} // namespace clipartmouse

namespace {

QString LocationOf(bool cover, const char* event) {
    return QStringLiteral("frmVendaro:gifClipart") + (cover ? QStringLiteral("Cvr") : QString()) + u'_' + QLatin1String(event);
}

bool ViewShows(frmVendaro& w, bool cover) { return w.ShownView() == (cover ? View::CoverPart : View::Page); }

} // namespace

void frmVendaro::WireClipartMouse(platform::ucAniGIF& c, int index, bool cover) {
    const auto i = int16_t(index);
    c.MouseDown = [this, i, cover](int b, int s, double x, double y) { ClipartMouseDown(cover, i, b, s, float(x), float(y)); };
    c.MouseMove = [this, i, cover](int b, int s, double x, double y) { ClipartMouseMove(cover, i, b, s, float(x), float(y)); };
    c.MouseUp = [this, i, cover](int b, int s, double x, double y) { ClipartMouseUp(cover, i, b, s, float(x), float(y)); };
    c.DragOver = [this, cover](platform::Control& src, double, double, int state) { ClipartDragOver(cover, src, state); };
    c.DragDrop = [this, i, cover](platform::Control& src, double x, double y) { ClipartDragDrop(cover, i, src, float(x), float(y)); };
}

void frmVendaro::gifClipart_MouseDown(int16_t Index, int Button, int Shift, float X, float Y) { ClipartMouseDown(false, Index, Button, Shift, X, Y); }
void frmVendaro::gifClipartCvr_MouseDown(int16_t Index, int Button, int Shift, float X, float Y) { ClipartMouseDown(true, Index, Button, Shift, X, Y); }
void frmVendaro::gifClipart_MouseMove(int16_t Index, int Button, int Shift, float X, float Y) { ClipartMouseMove(false, Index, Button, Shift, X, Y); }
void frmVendaro::gifClipartCvr_MouseMove(int16_t Index, int Button, int Shift, float X, float Y) { ClipartMouseMove(true, Index, Button, Shift, X, Y); }
void frmVendaro::gifClipart_MouseUp(int16_t Index, int Button, int Shift, float X, float Y) { ClipartMouseUp(false, Index, Button, Shift, X, Y); }
void frmVendaro::gifClipartCvr_MouseUp(int16_t Index, int Button, int Shift, float X, float Y) { ClipartMouseUp(true, Index, Button, Shift, X, Y); }
void frmVendaro::gifClipart_DragOver(int16_t, platform::Control& Source, float, float, int State) { ClipartDragOver(false, Source, State); }
void frmVendaro::gifClipartCvr_DragOver(int16_t, platform::Control& Source, float, float, int State) { ClipartDragOver(true, Source, State); }
void frmVendaro::gifClipart_DragDrop(int16_t Index, platform::Control& Source, float X, float Y) { ClipartDragDrop(false, Index, Source, X, Y); }
void frmVendaro::gifClipartCvr_DragDrop(int16_t Index, platform::Control& Source, float X, float Y) { ClipartDragDrop(true, Index, Source, X, Y); }

// The press takes no undo step: the release takes one when the clip-art moved. The pop-up's
// commands run while it is open and find the clip-art by iSelClipart.
void frmVendaro::ClipartMouseDown(bool cover, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, "MouseDown"));
    CanvasSide& s = SideOf(cover);
    platform::ucAniGIF* clip = nullptr;
    g.Step([&] { clip = &s.gif(Index); });
    if (clip && clip->Parent() == picDyn) {
        g.Step([&] { picDyn_MouseDown(Button, Shift, X, Y); });
        return;
    }
    // Puts another held object back first; the clip-art may have another slot, or new controls, then.
    const int16_t pressed = ObjectMouseDown(cover, "CL", Index);
    clip = nullptr;
    g.Step([&] { clip = &s.gif(pressed); });
    if (clip && Button == platform::vbLeftButton) {
        bDraggingClipart = true;
        fGrabX = X;
        fGrabY = Y;
        // On screen only: the release restores the document's stacking.
        g.Step([&] { clip->ZOrder(0); });
        g.Step([&] { modVendaroExtra::HelpLinesDown1(*clip); });
    } else if (clip && Button == platform::vbRightButton) {
        g.Step([&] { Menu(QStringLiteral("mnuDelPicturebox"))->SetCaption(sVendaro_mnuDelClipart_Caption); });
        for (const auto& [item, shown] : clipartmouse::ClipartMenu(oCutObject.Empty()))
            g.Step([&] { Menu(QLatin1String(item))->SetVisible(shown); });
        g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupFigure"))); });
    }
    iSelClipart = 0;
}

void frmVendaro::ClipartMouseMove(bool cover, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, "MouseMove"));
    platform::ucAniGIF* clip = nullptr;
    g.Step([&] { clip = &SideOf(cover).gif(Index); });
    if (!clip) return;
    if (clip->Parent() == picDyn) {
        g.Step([&] { picDyn_MouseMove(Button, Shift, X, Y); });
        return;
    }
    if (!bDraggingClipart || bDragging) return;
    g.Step([&] {
        clip->SetLeft(float(clip->Left()) + X - fGrabX);
        clip->SetTop(float(clip->Top()) + Y - fGrabY);
    });
    g.Step([&] { modVendaroExtra::HelpLinesMove(*clip); });
}

// A release that leaves the element as it was changes nothing: no undo step, the album not marked.
void frmVendaro::ClipartMouseUp(bool cover, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, "MouseUp"));
    CanvasSide& s = SideOf(cover);
    platform::ucAniGIF* clip = nullptr;
    g.Step([&] { clip = &s.gif(Index); });
    if (!clip) return;
    if (clip->Parent() == picDyn) {
        g.Step([&] { picDyn_MouseUp(Button, Shift, X, Y); });
        return;
    }
    const bool dragged = std::exchange(bDraggingClipart, false);
    if (dragged) {
        g.Step([&] { modVendaroExtra::HelpLinesUp(clip); });
        g.Step([&] { cover ? modVendaroExtra::CheckFrameCover(*clip) : modVendaroExtra::CheckFramePage(*clip); });
        pugi::xml_node elem;
        g.Step([&] {
            elem = clipartmouse::ClipartOf([&](int part) { return s.Element(part); }, Index, iMaxPic);
            if (!elem) platform::Raise(platform::errSubscript, QStringLiteral("No clip-art element for control %1").arg(Index));
        });
        if (elem)
            releasedplace::Write(g, elem, {{"LEFT", clipartmouse::LayoutUnits(clip->Left(), fResz, s.zoom)},
                                           {"TOP", clipartmouse::LayoutUnits(clip->Top(), fResz, s.zoom)}});
    }
    g.Step([&] { cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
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
