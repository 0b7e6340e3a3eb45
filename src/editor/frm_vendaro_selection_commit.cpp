// The commit of the selection frame: the held object's controls put back on its page or cover part
// and its new rectangle (for a text, its new line breaks) written into its element as one undo step.
#include "editor/frm_vendaro.h"

#include "app/startup_state.h"
#include "ui/control_routines.h"
#include "document/album_documents.h"
#include "document/element_edits.h"
#include "document/rotated_offsets.h"
#include "document/text_markup.h"
#include "canvas/canvas_layering.h"
#include "canvas/frame_shapes.h"
#include "canvas/handle_text.h"
#include "canvas/text_frames.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/interaction/frame_geometry.h"
#include "editor/interaction/held_controls.h"
#include "editor/interaction/grab_handles.h"
#include "editor/interaction/help_lines.h"
#include "editor/interaction/typed_coordinates.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/selection_rules.h"
#include "canvas/shown_shadow.h"
#include "canvas/frame_shadow.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

using namespace modGlobal;
using platform::RoundEven;
using selectionrules::TwipsRect;

namespace {

// What a put-back step hands to the document write.
struct Handed {
    // Empty until a put-back step has filled it in. TP_Update looks for an element only when this
    // is set, so an empty name means that the document is not written.
    QString sElement;
    int iSlots = 0;
    std::optional<selectionrules::UnitRect> rect; // none: the stored rectangle stays
    // The unturned size of a turned picture. While either is 0, as for the other kinds, WIDTH2 and
    // HEIGHT2 in the element are neither compared nor written.
    int32_t lWidth2 = 0, lHeight2 = 0;
};

TwipsRect RectOf(const platform::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The control gets rounded values, so its rectangle may differ from r by a fraction. The put-back
// steps therefore read the rectangle back from the control before they convert it to document
// units.
void MoveOnto(platform::Control& c, const TwipsRect& r) {
    MoveControl(c, RoundEven(r.left), RoundEven(r.top), RoundEven(r.width), RoundEven(r.height));
}

// A held control back in the container of the selection frame, on rectangle r, active and in front.
void PutOnto(platform::Guard& g, platform::Control& c, platform::Container* into, const TwipsRect& r) {
    g.Step([&] { c.SetEnabled(true); });
    // The container is changed before the move, because r was read from picDyn and is measured in
    // the container picDyn lies in.
    g.Step([&] { c.SetContainer(into); });
    g.Step([&] { MoveOnto(c, r); });
    g.Step([&] { c.SetVisible(true); });
    g.Step([&] { c.ZOrder(0); });
}

// Converts twips to document units at the side's own zoom. The result can be empty; Changes then
// answers false and the stored rectangle stays as it is.
std::optional<selectionrules::UnitRect> UnitsOf(const TwipsRect& r, CanvasSide& side) {
    return selectionrules::ToUnits(r.left, r.top, r.width, r.height, fResz, side.zoom);
}

// A text without a frame takes picDyn's whole rectangle. With a frame, the frame takes it, and the
// text control is moved as well only when the text is a ring. A slot with neither raises an error.
void PutBackText(platform::Guard& g, frmVendaro& w, CanvasSide& s, int i, Handed& h) {
    platform::PictureBox& dyn = *w.picDyn;
    platform::Container* into = dyn.Parent();
    const TwipsRect r0 = RectOf(dyn);
    const bool framed = s.frmTxt.Exists(i);
    const bool bordered = s.shpTxt.Exists(i);
    const int b = bordered ? s.shpTxt(i).BorderWidth() : 0;
    const TwipsRect r1 = selectionrules::InsideBorder(r0, b, iTwipsPerPixelX, iTwipsPerPixelY);
    const bool ring = framed && g.Value(false, [&] { (void)s.frmTxt(i); return s.TextAt(i).ring; });

    platform::Control* text = helds::TextOf(s, i);
    if (!framed && text) {
        PutOnto(g, *text, into, r0);
        h.rect = UnitsOf(RectOf(*text), s);
    } else if (framed) {
        platform::PictureBox& frame = s.frmTxt(i);
        PutOnto(g, frame, into, r0);
        if (ring && text) {
            // The text lies inside the border only while the border shape is visible, else it
            // fills the frame. Without a border shape the fallback picks r1, which was computed
            // with a border of 0.
            const bool inset = g.Value(true, [&] { return s.shpTxt(i).Visible(); });
            PutOnto(g, *text, into, inset ? r1 : r0);
            g.Step([&] {
                // The region is built from the frame's size, so it is set only after the frame has
                // its new one.
                frame.SetWindowRegion(textframes::RingRegion(frame.WidthTwips(), frame.HeightTwips(), b,
                                                             iTwipsPerPixelX, iTwipsPerPixelY));
            });
        }
        // The rectangle to store comes from the frame, not from the text control, which was moved
        // only in the ring case. A border is taken off whether or not it is showing at the moment.
        const TwipsRect f = RectOf(frame);
        h.rect = UnitsOf(bordered ? selectionrules::InsideBorder(f, b, iTwipsPerPixelX, iTwipsPerPixelY) : f, s);
    } else {
        platform::Raise(platform::errObjectNotSet);
    }
    // Filled in last: an error raised above leaves sElement empty, and the element is not touched.
    h.iSlots = iMaxTxt;
    h.sElement = QStringLiteral("TEXT");
}

// The stored rectangle of a frame: its own, less the border on every side when it has one.
TwipsRect InsideFrameBorder(platform::Guard& g, CanvasSide& s, int i, const TwipsRect& r) {
    // The border shape is fetched first, so if the fetch fails the fallback r, the whole frame, is
    // the answer.
    return g.Value(r, [&] {
        const platform::Shape& border = s.shpPic(i);
        if (s.PictureAt(i).borderWidth == QLatin1String("0.0")) return r;
        return selectionrules::InsideBorder(r, border.BorderWidth(), iTwipsPerPixelX, iTwipsPerPixelY);
    });
}

// The frame is moved first; its contents, outline, fade and shadow follow, since they have to
// match the new size. The rectangle to store is read from the frame after the move, without its
// border.
void PutBackPicture(platform::Guard& g, frmVendaro& w, CanvasSide& s, int i, Handed& h) {
    platform::PictureBox& dyn = *w.picDyn;
    platform::PictureBox& frame = s.frmPic(i);
    g.Step([&] { frame.SetEnabled(true); });
    g.Step([&] { frame.SetContainer(dyn.Parent()); });
    g.Step([&] { MoveControl(frame, RoundEven(dyn.Left()), RoundEven(dyn.Top()), RoundEven(dyn.Width()), RoundEven(dyn.Height())); });
    helds::FitFrameContents(g, s, i);
    const QString shape = s.PictureAt(i).outline;
    if (shape == QLatin1String("E")) g.Step([&] { DrawEllipse(frame, s.shpPic(i)); });
    if (const QString polygon = s.PolygonCode(i); !polygon.isEmpty()) g.Step([&] { DrawPolygon(frame, polygon); });
    // The picture control is fetched only so that a failed fetch turns the answer to false; its
    // value is dropped. DrawFadePicture is told the slot but not the side, which TP_Update holds
    // in hand during this call.
    if (g.Value(false, [&] { return !s.pictureFiles.value(i).isEmpty() && ((void)s.pic(i), !s.PictureAt(i).fade.isEmpty()); }))
        g.Step([&] { DrawFadePicture(int16_t(i)); });
    h.iSlots = iMaxPic;
    h.rect = UnitsOf(InsideFrameBorder(g, s, i, RectOf(frame)), s);
    h.sElement = QStringLiteral("PICTURE");
    if (s.PictureAt(i).shadow) g.Step([&] { modDropShadow::DrawDropShadow(frame); });
}

// A turned picture yields two results: the rectangle of the drawing within its box, which becomes
// the stored place and size, and the size of the unturned frame without its border, which goes
// into WIDTH2 and HEIGHT2.
void PutBackRotated(platform::Guard& g, frmVendaro& w, CanvasSide& s, int i, Handed& h) {
    platform::PictureBox& dyn = *w.picDyn;
    platform::Frame& box = s.frmPicRot(i);
    g.Step([&] { box.SetEnabled(true); });
    g.Step([&] { box.SetContainer(dyn.Parent()); });
    g.Step([&] { MoveControl(box, RoundEven(dyn.Left()), RoundEven(dyn.Top()), RoundEven(dyn.Width()), RoundEven(dyn.Height())); });
    g.Step([&] { MoveControl(s.frmPic(i), RoundEven(dyn.Left()), RoundEven(dyn.Top()), 0, 0); });
    g.Step([&] { box.SetVisible(true); });
    g.Step([&] { box.ZOrder(0); });
    h.iSlots = iMaxPic;
    g.Step([&] {
        const platform::PictureBox& drawing = s.picRot(i);
        // The drawing's position is relative to the box, so the box's corner is added: a box at
        // 3000, 1500 with the drawing at 30, 45 gives 3030, 1545.
        h.rect = UnitsOf({box.Left() + drawing.Left(), box.Top() + drawing.Top(), drawing.Width(), drawing.Height()}, s);
        const TwipsRect unturned = InsideFrameBorder(g, s, i, RectOf(s.frmPic(i)));
        const auto w2 = selectionrules::ToUnits(unturned.width, fResz, s.zoom);
        const auto h2 = selectionrules::ToUnits(unturned.height, fResz, s.zoom);
        // Both sizes or neither: if one cannot be converted, both stay 0 and WriteElement leaves
        // the stored pair alone.
        if (w2 && h2) {
            h.lWidth2 = *w2;
            h.lHeight2 = *h2;
        }
    });
    h.sElement = QStringLiteral("PICTURE");
    if (g.Value(false, [&] { (void)s.frmPic(i); return s.PictureAt(i).shadow; })) g.Step([&] { modDropShadow::DrawFrameShadow(s, i); });
}

void PutBackClipart(platform::Guard& g, frmVendaro& w, CanvasSide& s, int i, Handed& h) {
    platform::PictureBox& dyn = *w.picDyn;
    platform::ucAniGIF& clip = s.gif(i);
    g.Step([&] { clip.SetContainer(dyn.Parent()); });
    g.Step([&] { MoveControl(clip, RoundEven(dyn.Left()), RoundEven(dyn.Top()), RoundEven(dyn.Width()), RoundEven(dyn.Height())); });
    g.Step([&] { clip.SetEnabled(true); });
    // Cliparts use the same slot count as pictures, but their rank is counted among the CLIPART
    // elements only.
    h.iSlots = iMaxPic;
    h.rect = UnitsOf(RectOf(clip), s);
    h.sElement = QStringLiteral("CLIPART");
}

// The k-th element named `name` among the part's children; null when there are fewer.
pugi::xml_node NthOfKind(pugi::xml_node part, const QString& name, int k) {
    const QByteArray tag = name.toLatin1();
    // Ranks start at 1 and children of other kinds are not counted: among PICTURE, TEXT, PICTURE,
    // the second PICTURE is the third child. A rank of 0 finds nothing.
    int count = 0;
    for (pugi::xml_node c : part.children(tag.constData()))
        if (++count == k) return c;
    return {};
}

// A value that is not numeric reads as 0 instead of reaching the conversion.
int32_t StoredInt(const pugi::xml_node& e, const char* name) {
    const QString v = platform::Attr(e, name);
    return platform::IsNumeric(v) ? platform::CLng(v) : 0;
}

// Whether the element would change: its rectangle, its unturned size, or its text's line breaks.
bool Changes(const pugi::xml_node& e, const Handed& h) {
    // This test also protects WriteElement, which uses h.rect without checking it and may run only
    // after Changes has answered true.
    if (!h.rect) return false;
    const selectionrules::UnitRect stored{StoredInt(e, "LEFT"), StoredInt(e, "TOP"), StoredInt(e, "WIDTH"), StoredInt(e, "HEIGHT")};
    if (stored != *h.rect) return true;
    // Reached when the outer rectangle is the same, since the unturned size can still differ on
    // its own.
    return h.lWidth2 != 0 && h.lHeight2 != 0 &&
           (StoredInt(e, "WIDTH2") != h.lWidth2 || StoredInt(e, "HEIGHT2") != h.lHeight2);
}

// The new rectangle into the element; a text whose lines changed length is laid out at its new size
// for its own side and stored with its new soft returns.
void WriteElement(platform::Guard& g, CanvasSide& s, int i, pugi::xml_node e, const Handed& h) {
    using selectionrules::Relayout;
    // Decided before the attributes are written, because it compares the stored width and height
    // with the new ones. An empty text is never laid out again.
    Relayout relayout = Relayout::None;
    if (h.sElement == QLatin1String("TEXT") && !platform::NodeText(e).isEmpty())
        relayout = selectionrules::RelayoutOf(platform::Attr(e, "ROTATION"), StoredInt(e, "WIDTH"), StoredInt(e, "HEIGHT"),
                                              h.rect->width, h.rect->height);
    g.Step([&] { platform::SetAttr(e, "LEFT", QString::number(h.rect->left)); });
    g.Step([&] { platform::SetAttr(e, "TOP", QString::number(h.rect->top)); });
    g.Step([&] { platform::SetAttr(e, "WIDTH", QString::number(h.rect->width)); });
    g.Step([&] { platform::SetAttr(e, "HEIGHT", QString::number(h.rect->height)); });
    if (h.lWidth2 != 0 && h.lHeight2 != 0) {
        g.Step([&] { platform::SetAttr(e, "WIDTH2", QString::number(h.lWidth2)); });
        g.Step([&] { platform::SetAttr(e, "HEIGHT2", QString::number(h.lHeight2)); });
        // SetTranslations is given nothing but the element, so it has to come after both unturned
        // sizes are written.
        g.Step([&] { SetTranslations(e); });
    }
    if (relayout == Relayout::None) return;
    // The layout reads the new size from the element, so it follows the write.
    g.Step([&] {
        if (relayout == Relayout::Upright) modHandleText::HandleText(s.txt(i), e, false, s.zoom, s.textFacts[i]);
        else modHandleText::HandleRotatedText(s.txtRot(i), e, false, s.zoom, s.textFacts[i]);
        // This is the layout left by the call just above. No other text may be laid out in
        // between, or its line starts would end up in this element.
        const modHandleText::PrintLayout& laid = modHandleText::LastPrintLayout();
        platform::SetNodeText(e, StringToXML(SetSoftReturnTags(modHandleText::DisplayText(e), laid.lineStarts)));
    });
}

} // namespace

// Commits the hold in a fixed order: guide lines, clamp, controls put back, frame hidden, element
// written, objects restacked, Tag cleared. The controls go back even when the document does not
// change, so an untouched object still returns to its page or cover part.
void frmVendaro::TP_Update() {
    platform::Guard g(QStringLiteral("frmVendaro:TP_Update"));
    if (!picDyn || picDyn->Tag().isEmpty()) return;
    // Any snap to a guide line happens here, before the clamp below, so the clamp has the last
    // word on the frame's place.
    g.Step([&] { modVendaroExtra::HelpLinesUp(picDyn); });
    const framegeometry::HeldObject held = framegeometry::HeldObjectOf(picDyn->Tag());
    const int i = held.index;
    if (i == 0) return;
    // Goes by the Tag, so the rules are those of the side that owns the object, even if another
    // tab is shown by now.
    g.Step([&] { modVendaroExtra::CheckFrame(*picDyn, true); });
    // An object put back where and as large as it was picked up changes nothing: the round trip
    // through twips must not nudge its stored rectangle.
    const bool touched = g.Value(true, [&] {
        return QRect(RoundEven(picDyn->Left()), RoundEven(picDyn->Top()), RoundEven(picDyn->Width()),
                     RoundEven(picDyn->Height())) != heldAtPickUp;
    });
    g.Step([&] { Busy(); });

    // With any other side letter, s refers to the page side but is not used: nothing is put back,
    // written or restacked.
    const bool known = held.side == 'P' || held.side == 'C';
    const bool cover = held.side == 'C';
    CanvasSide& s = SideOf(cover);
    Handed h;
    if (known) {
        ScopedSideInHand inHand(cover);
        if (held.kind == QLatin1String("TE")) g.Step([&] { PutBackText(g, *this, s, i, h); });
        else if (held.kind == QLatin1String("PI")) PutBackPicture(g, *this, s, i, h);
        else if (held.kind == QLatin1String("RP")) PutBackRotated(g, *this, s, i, h);
        else if (held.kind == QLatin1String("CL")) PutBackClipart(g, *this, s, i, h);
        g.Step([&] { modResizeKeepRatio::Unhook(*picDyn); });
    }
    g.Step([&] { picDyn->SetVisible(false); });
    g.Step([&] { CoordinateBoxesIntoFrame(); }); // those beside a small frame go with it
    iInfoPic = 0;
    g.Step([&] { picDyn->SetBackColor(0xFFFFFF); });

    bool changed = false;
    if (known && !h.sElement.isEmpty()) {
        // Slot number and slots per part together give the part's element and the rank within it.
        // This relies on slots and elements of one kind being in the same order.
        const selectionrules::SlotPlace place = selectionrules::PlaceOfSlot(i, h.iSlots);
        const pugi::xml_node e = g.Value(pugi::xml_node(), [&] { return NthOfKind(s.Element(place.part), h.sElement, place.rank); });
        // Every commit that changes the album is one undo step, whichever way the hold ended.
        const elementedits::DrawnByCaller drawn; // this handler shows the edit itself
        if (e && touched && Changes(e, h))
            changed = elementedits::Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
                // The earlier scope ended with the put-back block, so the side is taken in hand
                // again for the layout.
                ScopedSideInHand inHand(cover);
                WriteElement(g, s, i, e, h);
            });
    }
    if (known) {
        if (changed && h.sElement == QLatin1String("PICTURE")) g.Step([&] { Fig2Front(i, false, true); });
        // Needed even when nothing was written, because putting back a text or a turned picture
        // brought its control to the front.
        g.Step([&] { cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
    }
    // The Tag marks the hold. Once it is empty, TP_Update, DropHold and picDyn_DblClick return at
    // once, so it is cleared only after the steps that read it.
    g.Step([&] { picDyn->SetTag({}); });
    bSelFrame = false;
    g.Step([&] { NotBusy(); });
}

// Ends the hold without a commit: the frame and its boxes go and the state is reset as in
// TP_Update, but the held controls are not put back or enabled, and no element is written.
void frmVendaro::DropHold(platform::Guard& g) {
    if (!picDyn || picDyn->Tag().isEmpty()) return;
    g.Step([&] { modVendaroExtra::HelpLinesUp(picDyn); });
    g.Step([&] { modResizeKeepRatio::Unhook(*picDyn); });
    g.Step([&] { picDyn->SetVisible(false); });
    HideCoordinateBoxes(g);
    g.Step([&] { picDyn->SetBackColor(0xFFFFFF); });
    g.Step([&] { picDyn->SetTag({}); });
    iInfoPic = 0;
    bSelFrame = false;
}
