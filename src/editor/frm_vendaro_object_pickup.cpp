// Picking an object up into the selection frame: the double click on a picture frame, a turned
// picture, clip-art or a text lays picDyn over it and moves its controls inside; a press on another
// object puts the held one back first, and the press then goes on with the slot that shows the
// pressed object after that commit. The selection frame's own handlers take it from there.
#include "editor/frm_vendaro.h"

#include "app/startup_state.h"
#include "document/album_documents.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/interaction/held_controls.h"
#include "editor/interaction/grab_handles.h"
#include "editor/interaction/help_lines.h"
#include "editor/coordinate_read_out.h"
#include "editor/interaction/typed_coordinates.h"
#include "editor/interaction/interaction_state.h"
#include "canvas/shown_shadow.h"
#include "canvas/frame_shadow.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/rich_text_box.h"

using namespace modGlobal;
using platform::RoundEven;

namespace {

constexpr int kWhite = 0xFFFFFF;

QString TagOf(bool cover, const char* kind, int index) {
    return QString(QChar(cover ? u'C' : u'P')) + QLatin1String(kind) + QString::number(index);
}

// A held control inside the selection frame, switched off so that the pointer reaches the frame.
void Hold(platform::Guard& g, platform::Control& c) {
    g.Step([&] { c.SetContainer(frmVendaro::Instance().picDyn); });
    g.Step([&] { c.SetEnabled(false); });
}

} // namespace

void frmVendaro::PickUp(bool cover, const char* kind, int index, platform::Control& pressed) {
    platform::Guard g(QStringLiteral("frmVendaro:PickUp"));
    if (picDyn->Tag() == TagOf(cover, kind, index)) {
        g.Step([&] { picDyn_DblClick(); });
        return;
    }
    platform::Control* found = &pressed;
    if (!picDyn->Tag().isEmpty()) {
        index = CommitOtherHold(cover, kind, index);
        // The commit may have built the object's controls again: those of its slot now.
        found = g.Value<platform::Control*>(nullptr, [&] { return &HeldControlOf(cover, kind, index); });
    }
    if (!found) return;
    platform::Control& object = *found;
    const QString tag = TagOf(cover, kind, index);
    CanvasSide& s = SideOf(cover);
    const QLatin1String k(kind);
    // A held frame has no shadow: the selection frame takes its own box (a turned one's turned box).
    if ((k == QLatin1String("PI") || k == QLatin1String("RP")) && g.Value(false, [&] { (void)s.frmPic(index); return s.PictureAt(index).shadow; }))
        g.Step([&] { modDropShadow::RemoveFrameShadow(s, currentAlbumSpec, index, 1); });

    g.Step([&] { picDyn->SetVisible(false); });
    g.Step([&] { picDyn->SetContainer(object.Parent()); });
    g.Step([&] { picDyn->Move(object.Left(), object.Top(), object.Width(), object.Height()); });
    g.Step([&] { picDyn->SetBackColor(kWhite); });
    if (k == QLatin1String("TE")) {
        // A ring frame holds its text beside it, inset by the border; an enclosing frame holds it inside.
        const bool framed = s.frmTxt.Exists(index);
        const bool ring = framed && g.Value(false, [&] { (void)s.frmTxt(index); return s.TextAt(index).ring; });
        platform::Control* text = helds::TextOf(s, index);
        if (framed) Hold(g, s.frmTxt(index));
        if (text && (!framed || ring)) Hold(g, *text);
        helds::FitHeldText(g, s, index, *picDyn);
        if (text && (!framed || ring)) g.Step([&] { text->ZOrder(0); });
        // White text would vanish on the white selection frame, seen through a ring as well.
        if (text && (!framed || ring) && g.Value(false, [&] {
                // A text box's colour is that of its text; a turned text's is its drawing's.
                const auto* box = dynamic_cast<const platform::RichTextBox*>(text);
                return (box ? box->SelColor() : text->ForeColor()) == kWhite;
            }))
            g.Step([&] { picDyn->SetBackColor(0); });
    } else {
        Hold(g, object);
        g.Step([&] { object.Move(0, 0, picDyn->ScaleWidth(), picDyn->ScaleHeight()); });
        if (k == QLatin1String("PI")) helds::FitFrameContents(g, s, index);
    }
    const bool boxes = k != QLatin1String("TE") || !(s.txt.Exists(index) || s.txtRot.Exists(index));
    g.Step([&] { ShowCoordinateBoxes(boxes, k != QLatin1String("TE")); });
    // Clip-art, and a turned picture that holds a picture (or stands at an odd eighth turn), are sized
    // from their corners.
    bool cornersOnly = k == QLatin1String("CL");
    if (k == QLatin1String("RP"))
        // A slot the picture list does not reach is a fault: reported, and sized from its corners.
        cornersOnly = g.Value(true, [&] {
            if (index < 0 || index >= s.pictureFiles.size()) platform::Raise(platform::errIndexOutOfBounds);
            (void)s.picRot(index);
            const QString angle = s.PictureAt(index).rotation;
            return !s.pictureFiles.at(index).isEmpty() || angle == QLatin1String("45") || angle == QLatin1String("135") ||
                   angle == QLatin1String("225") || angle == QLatin1String("315");
        });
    g.Step([] { modVendaroExtra::SetGrabHandles(); });
    for (int h = 0; h <= 7; ++h) g.Step([&] { picDragButton(h).SetVisible(!cornersOnly || h % 2 == 0); });
    g.Step([&] { modResizeKeepRatio::Hook(*picDyn); });
    g.Step([&] { picDyn->ZOrder(0); });
    g.Step([&] { picDyn->SetVisible(true); });
    g.Step([&] { modVendaroExtra::HelpLinesDown2(*picDyn); });
    g.Step([&] { modVendaroExtra::HelpLinesMove(*picDyn); });
    // The tag last: the resizes of the pick-up itself only update the read-out.
    g.Step([&] { picDyn->SetTag(tag); });
    lDynLeft = RoundEven(picDyn->Left());
    lDynTop = RoundEven(picDyn->Top());
    lDynWidth = RoundEven(picDyn->Width());
    lDynHeight = RoundEven(picDyn->Height());
    heldAtPickUp = QRect(lDynLeft, lDynTop, lDynWidth, lDynHeight);
    iInfoPic = 0; // the picture's header is read afresh for this hold
    bSelFrame = true;
    g.Step([] { modVendaroExtra::GetWidthHeight(); });
}

void frmVendaro::frmPicPage_DblClick(int16_t Index) { PickUp(false, "PI", Index, frmPicPage(Index)); }
void frmVendaro::frmPicCvr_DblClick(int16_t Index) { PickUp(true, "PI", Index, frmPicCvr(Index)); }
void frmVendaro::frmPicPageRot_DblClick(int16_t Index) { PickUp(false, "RP", Index, frmPicPageRot(Index)); }
void frmVendaro::frmPicCvrRot_DblClick(int16_t Index) { PickUp(true, "RP", Index, frmPicCvrRot(Index)); }
void frmVendaro::gifClipart_DblClick(int16_t Index) { PickUp(false, "CL", Index, gifClipart(Index)); }
void frmVendaro::gifClipartCvr_DblClick(int16_t Index) { PickUp(true, "CL", Index, gifClipartCvr(Index)); }
void frmVendaro::frmTxtPage_DblClick(int16_t Index) { PickUp(false, "TE", Index, frmTxtPage(Index)); }
void frmVendaro::frmTxtCvr_DblClick(int16_t Index) { PickUp(true, "TE", Index, frmTxtCvr(Index)); }
void frmVendaro::txtPage_DblClick(int16_t Index) { PickUp(false, "TE", Index, TextObjectOf(pageSide, Index, txtPage(Index))); }
void frmVendaro::txtCvr_DblClick(int16_t Index) { PickUp(true, "TE", Index, TextObjectOf(coverSide, Index, txtCvr(Index))); }
void frmVendaro::txtPageRot_DblClick(int16_t Index) { PickUp(false, "TE", Index, TextObjectOf(pageSide, Index, txtPageRot(Index))); }
void frmVendaro::txtCvrRot_DblClick(int16_t Index) { PickUp(true, "TE", Index, TextObjectOf(coverSide, Index, txtCvrRot(Index))); }

// The control whose rectangle a text's hold takes: its frame when it has one (a ring frame's text
// lies inside the ring), else the text itself.
platform::Control& frmVendaro::TextObjectOf(CanvasSide& s, int index, platform::Control& text) {
    return s.frmTxt.Exists(index) ? static_cast<platform::Control&>(s.frmTxt(index)) : text;
}

// The control a hold of `kind` takes for the object of slot `index`; raises when the slot has none.
platform::Control& frmVendaro::HeldControlOf(bool cover, const char* kind, int index) {
    CanvasSide& s = SideOf(cover);
    const QLatin1String k(kind);
    if (k == QLatin1String("PI")) return s.frmPic(index);
    if (k == QLatin1String("RP")) return s.frmPicRot(index);
    if (k == QLatin1String("CL")) return s.gif(index);
    return TextObjectOf(s, index, s.txt.Exists(index) ? static_cast<platform::Control&>(s.txt(index)) : s.txtRot(index));
}

// The commit of the held object may build the slots of its kind again in a new order (a moved
// picture frame comes to the front): the pressed object is then found by the element its slot
// showed before, and its new index is returned.
int frmVendaro::CommitOtherHold(bool cover, const char* kind, int index) {
    platform::Guard g(QStringLiteral("frmVendaro:ObjectMouseDown"));
    const QLatin1String k(kind);
    const char* element = k == QLatin1String("TE") ? xmlel::TEXT : k == QLatin1String("CL") ? xmlel::CLIPART : xmlel::PICTURE;
    const int16_t perPart = k == QLatin1String("TE") ? iMaxTxt : iMaxPic;
    CanvasSide& s = SideOf(cover);
    int part = 0;
    pugi::xml_node shown;
    if (index > 0 && perPart > 0) {
        const ControlSlot at = SlotOfIndex(index, perPart);
        part = at.position + 1;
        shown = NthChildNamed(s.Element(part), element, at.slot);
    }
    g.Step([&] { TP_Update(); });
    const int now = shown ? s.SlotIndexOf(shown, part, perPart) : 0;
    return now > 0 ? now : index;
}

// A press on an object puts another held object back first and remembers what was pressed; returns
// the pressed object's index after that commit.
int16_t frmVendaro::ObjectMouseDown(bool cover, const char* kind, int index) {
    if (!picDyn->Tag().isEmpty() && picDyn->Tag() != TagOf(cover, kind, index)) index = CommitOtherHold(cover, kind, index);
    const QLatin1String k(kind);
    if (k == QLatin1String("TE")) iSelTxt = int16_t(index);
    else if (k == QLatin1String("CL")) iSelClipart = int16_t(index);
    else iSelPic = int16_t(index);
    return int16_t(index);
}

void frmVendaro::WireHeldObject(platform::Control& c, bool cover, const char* kind, int index,
                                void (frmVendaro::*pickUp)(int16_t)) {
    const auto i = int16_t(index);
    c.DblClick = [this, i, pickUp] { (this->*pickUp)(i); };
    c.MouseDown = [this, cover, kind, i](int Button, int, double, double) {
        ObjectMouseDown(cover, kind, i);
        // A clip-art press is its own only while it is handled.
        if (QLatin1String(kind) == QLatin1String("CL")) iSelClipart = 0;
        (void)Button;
    };
}
