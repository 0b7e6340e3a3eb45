// The text frames of page and cover under the mouse: a left press starts a move, each move carries
// the pressed control (a ring frame's text with it), the release snaps it, keeps it inside its page
// or cover part and writes its place to its element; a right press opens the text pop-up. One set of
// handlers serves the frame, the text box and the turned text of both sides; the text inside a ring
// frame hands its events to the frame.
#include "app/startup_state.h"
#include "document/album_documents.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "editor/canvas/canvas_layering.h"
#include "editor/canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/released_place.h"
#include "editor/interaction/frame_geometry.h"
#include "editor/interaction/held_controls.h"
#include "editor/interaction/help_lines.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/picture_frame_rules.h"
#include "editor/interaction/text_frame_rules.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"

#include <QSizeF>

#include <utility>
#include <vector>

using namespace modGlobal;
using TextPart = frmVendaro::TextPart;

namespace {

QString LocationOf(bool cover, TextPart part, const char* event) {
    const QString side = cover ? QStringLiteral("Cvr") : QStringLiteral("Page");
    const QString name = part == TextPart::Frame ? QStringLiteral("frmTxt") + side
                         : part == TextPart::Text ? QStringLiteral("txt") + side
                                                  : QStringLiteral("txt") + side + QStringLiteral("Rot");
    return QStringLiteral("frmVendaro:") + name + u'_' + QLatin1String(event);
}

platform::Control& PressedOf(CanvasSide& s, TextPart part, int index) {
    switch (part) {
    case TextPart::Frame: return s.frmTxt(index);
    case TextPart::Text: return s.txt(index);
    default: return s.txtRot(index);
    }
}

// A frame cut to its border ring, its text lying beside it on the canvas.
bool RingFrame(const CanvasSide& s, int index) { return s.frmTxt.Exists(index) && s.frmTxt(index).Tag() == QLatin1String("0"); }

} // namespace

void frmVendaro::WireTextMouse(platform::Control& c, int index, bool cover, TextPart part) {
    const auto i = int16_t(index);
    c.MouseDown = [this, i, cover, part](int b, int s, double x, double y) { TextMouseDown(cover, part, i, b, s, float(x), float(y)); };
    c.MouseMove = [this, i, cover, part](int b, int s, double x, double y) { TextMouseMove(cover, part, i, b, s, float(x), float(y)); };
    c.MouseUp = [this, i, cover, part](int b, int s, double x, double y) { TextMouseUp(cover, part, i, b, s, float(x), float(y)); };
}

// The text of a ring frame passes the event on in the frame's twips; true when it did.
static bool HandedToRing(frmVendaro& w, bool cover, TextPart part, int16_t index, float& x, float& y) {
    CanvasSide& s = w.SideOf(cover);
    if (part == TextPart::Turned) {
        x *= float(iTwipsPerPixelX);
        y *= float(iTwipsPerPixelY);
    }
    if (part == TextPart::Frame || !RingFrame(s, index)) return false;
    const platform::Control& text = PressedOf(s, part, index);
    const platform::Control& frame = s.frmTxt(index);
    x += float(text.Left() - frame.Left());
    y += float(text.Top() - frame.Top());
    return true;
}

// The press takes no undo copy: the release takes one when the text has moved.
void frmVendaro::TextMouseDown(bool cover, TextPart part, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, part, "MouseDown"));
    if (HandedToRing(*this, cover, part, Index, X, Y)) {
        TextMouseDown(cover, TextPart::Frame, Index, Button, Shift, X, Y);
        platform::Ignore([&] { SideOf(cover).frmTxt(Index).SetFocus(); });
        return;
    }
    Index = ObjectMouseDown(cover, "TE", Index);
    g.Step([&] { picSlidePage->SetFocus(); });
    CanvasSide& s = SideOf(cover);
    platform::Control* pressed = nullptr;
    g.Step([&] { pressed = &PressedOf(s, part, Index); });
    if (HeldOrDragPress(g, pressed, Button, Shift, X, Y)) return;
    if (Button == platform::vbRightButton) {
        const bool hasText = part != TextPart::Frame || helds::TextOf(s, Index) != nullptr;
        for (const auto& [item, shown] : textframerules::TextMenu(hasText, oCutObject.Empty()))
            g.Step([&] { Menu(QLatin1String(item))->SetVisible(shown); });
        g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupText"))); });
    }
}

void frmVendaro::TextMouseMove(bool cover, TextPart part, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, part, "MouseMove"));
    if (HandedToRing(*this, cover, part, Index, X, Y)) {
        TextMouseMove(cover, TextPart::Frame, Index, Button, Shift, X, Y);
        return;
    }
    CanvasSide& s = SideOf(cover);
    platform::Control* pressed = nullptr;
    g.Step([&] { pressed = &PressedOf(s, part, Index); });
    if (!pressed) return;
    if (pressed->Parent() == picDyn) {
        g.Step([&] { picDyn_MouseMove(Button, Shift, X, Y); });
        return;
    }
    if (!bDragging || bDraggingClipart) return;
    const double dx = X - fGrabX, dy = Y - fGrabY;
    g.Step([&] { pressed->Move(pressed->Left() + dx, pressed->Top() + dy, pressed->Width(), pressed->Height()); });
    // The ring's text lies beside it and travels along.
    if (part == TextPart::Frame && RingFrame(s, Index))
        if (platform::Control* text = helds::TextOf(s, Index)) g.Step([&] { text->Move(text->Left() + dx, text->Top() + dy, text->Width(), text->Height()); });
    g.Step([&] { modVendaroExtra::HelpLinesMove(*pressed); });
    if (part == TextPart::Text) platform::Ignore([&] { s.canvas(s.shown).SetFocus(); });
}

// A release that leaves the element as it was changes nothing: no undo step, the album not marked.
void frmVendaro::TextMouseUp(bool cover, TextPart part, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, part, "MouseUp"));
    if (HandedToRing(*this, cover, part, Index, X, Y)) {
        TextMouseUp(cover, TextPart::Frame, Index, Button, Shift, X, Y);
        return;
    }
    CanvasSide& s = SideOf(cover);
    platform::Control* pressed = nullptr;
    g.Step([&] { pressed = &PressedOf(s, part, Index); });
    if (pressed && pressed->Parent() == picDyn) {
        g.Step([&] { picDyn_MouseUp(Button, Shift, X, Y); });
        return;
    }
    bDragging = false;
    if (!pressed) return;
    platform::Control* companion = part == TextPart::Frame && RingFrame(s, Index) ? helds::TextOf(s, Index) : nullptr;
    const QRectF before(pressed->Left(), pressed->Top(), pressed->Width(), pressed->Height());
    g.Step([&] { modVendaroExtra::HelpLinesUp(pressed); });
    g.Step([&] { cover ? modVendaroExtra::CheckFrameCover(*pressed) : modVendaroExtra::CheckFramePage(*pressed); });
    // The ring's text follows the snap and the clamp.
    if (companion)
        g.Step([&] {
            companion->Move(companion->Left() + pressed->Left() - before.left(), companion->Top() + pressed->Top() - before.top(),
                            companion->Width() + pressed->Width() - before.width(),
                            companion->Height() + pressed->Height() - before.height());
        });
    pugi::xml_node elem;
    g.Step([&] { elem = s.SlotElement(xmlel::TEXT, Index, iMaxTxt); });
    if (elem) {
        pictureframes::ReleasedFrame f = releasedplace::FrameOf(*pressed, s.zoom);
        g.Step([&] {
            // A turned text is measured as it lies: no border to take off.
            f.borderTag = part != TextPart::Turned && s.shpTxt.Exists(Index) ? s.shpTxt(Index).Tag() : QStringLiteral("0.0");
            f.borderWidthPx = s.shpTxt.Exists(Index) ? s.shpTxt(Index).BorderWidth() : 0;
        });
        releasedplace::Write(g, elem, releasedplace::PlaceOf(pictureframes::LayoutOf(f), f.width != before.width(),
                                                             f.height != before.height()));
    }
    g.Step([&] { cover ? modVendaroExtra::RefreshCover() : modVendaroExtra::RefreshPage(); });
}
