// The text frames of page and cover under the mouse: a left press starts a move, each move carries
// the pressed control (a ring frame's text with it), the release snaps it, keeps it inside its page
// or cover part and writes its place to its element; a right press opens the text pop-up. One set of
// handlers serves the frame, the text box and the turned text of both sides; the text inside a ring
// frame hands its events to the frame.
#include "app/startup_state.h"
#include "document/album_documents.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/released_place.h"
#include "editor/interaction/held_controls.h"
#include "editor/object_drag.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/picture_frame_rules.h"
#include "editor/interaction/text_frame_rules.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"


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
bool RingFrame(CanvasSide& s, int index) { return s.frmTxt.Exists(index) && s.TextAt(index).ring; }

} // namespace

void frmVendaro::WireTextMouse(platform::Control& c, int index, bool cover, TextPart part) {
    objectdrag::WireMouse(c, *this, &frmVendaro::TextMouseDown, &frmVendaro::TextMouseMove, &frmVendaro::TextMouseUp, cover, part,
                          int16_t(index));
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

// A text as its drag sees it: the pressed control moves (a ring frame's text beside it travelling
// along), kept inside its side, and is placed by its area inside the border; a turned text is
// measured as it lies, with no border to take off.
static objectdrag::Kind TextKind(frmVendaro& w, platform::Guard& g, bool cover, TextPart part, int16_t index) {
    CanvasSide& s = w.SideOf(cover);
    objectdrag::Kind k;
    g.Step([&] { k.moved = &PressedOf(s, part, index); });
    if (part == TextPart::Frame && RingFrame(s, index)) k.companion = helds::TextOf(s, index);
    k.step = objectdrag::DoubleStep;
    k.clamp = objectdrag::KeptInside(cover);
    k.element = [&s, index] { return s.SlotElement(xmlel::TEXT, index, iMaxTxt); };
    k.writes = [&s, part, index](platform::Guard& g, const platform::Control& text, const QRectF& before) {
        pictureframes::ReleasedFrame f = releasedplace::FrameOf(text, s.zoom);
        g.Step([&] {
            // A frame with a border shape stands out around the text's box by its width: a border, or an
            // empty text's outline of at least a pixel though its border width reads "0.0".
            const bool around = part != TextPart::Turned && s.shpTxt.Exists(index);
            f.borderTag = around ? QStringLiteral("outline") : QStringLiteral("0.0");
            f.borderWidthPx = around ? s.shpTxt(index).BorderWidth() : 0;
        });
        return releasedplace::PlaceOf(pictureframes::LayoutOf(f), f.width != before.width(), f.height != before.height());
    };
    k.settle = objectdrag::Refreshed(cover);
    return k;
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
    if (objectdrag::Press(*this, g, TextKind(*this, g, cover, part, Index), Button, Shift, X, Y)) return;
    CanvasSide& s = SideOf(cover);
    if (Button == platform::vbRightButton) {
        const bool hasText = part != TextPart::Frame || helds::TextOf(s, Index) != nullptr;
        for (const auto& [item, shown] : textframerules::TextMenu(hasText, oCutObject.Empty()))
            g.Step([&, item = item, shown = shown] { Menu(QLatin1String(item))->SetVisible(shown); });
        g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupText"))); });
    }
}

void frmVendaro::TextMouseMove(bool cover, TextPart part, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, part, "MouseMove"));
    if (HandedToRing(*this, cover, part, Index, X, Y)) {
        TextMouseMove(cover, TextPart::Frame, Index, Button, Shift, X, Y);
        return;
    }
    // The caret must not stay in a text box that moves.
    if (objectdrag::Move(*this, g, TextKind(*this, g, cover, part, Index), Button, Shift, X, Y) && part == TextPart::Text)
        platform::Ignore([&] { SideOf(cover).canvas(SideOf(cover).shown).SetFocus(); });
}

// A release that leaves the element as it was changes nothing: no undo step, the album not marked.
void frmVendaro::TextMouseUp(bool cover, TextPart part, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, part, "MouseUp"));
    if (HandedToRing(*this, cover, part, Index, X, Y)) {
        TextMouseUp(cover, TextPart::Frame, Index, Button, Shift, X, Y);
        return;
    }
    objectdrag::Release(*this, g, TextKind(*this, g, cover, part, Index), Button, Shift, X, Y);
}
