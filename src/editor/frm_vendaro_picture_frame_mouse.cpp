// The picture frames of page and cover under the mouse: a left press starts a move, each move
// carries the frame and keeps its tip current, the release snaps it, keeps it inside its page or
// cover part and writes its place to its element; a right press opens the frame pop-up. One set of
// handlers serves plain and turned frames of both sides.
#include "app/loaded_texts.h"
#include "app/picture_header.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/tool_tip.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/frame_facts.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/released_place.h"
#include "editor/object_drag.h"
#include "editor/interaction/picture_frame_rules.h"
#include "editor/interaction/sizing_rules.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"


#include <functional>
#include <utility>
#include <vector>

using namespace modGlobal;

namespace {

QString LocationOf(bool cover, bool rotated, const char* event) {
    return QStringLiteral("frmVendaro:frmPic") + (cover ? QStringLiteral("Cvr") : QStringLiteral("Page")) +
           (rotated ? QStringLiteral("Rot") : QString()) + u'_' + QLatin1String(event);
}

platform::Control& ContainerOf(CanvasSide& s, bool rotated, int index) {
    return rotated ? static_cast<platform::Control&>(s.frmPicRot(index)) : s.frmPic(index);
}

bool HoldsPicture(CanvasSide& s, int index) { return !s.pictureFiles.value(index).isEmpty(); }

pictureframes::TipTexts TipTextsOf() {
    return {sSource, sPixels, sVendaro_ToolTipPictureText, sVendaro_DelFigure1, sVendaro_DelFigure2};
}

// A picture frame as its drag sees it: the frame itself moves (a turned one by its holder), kept
// inside its side; a turned frame is placed by its drawing, a plain one by its area inside the border,
// and only a plain frame's side that the clamp changed is written.
objectdrag::Kind FrameKind(frmVendaro& w, platform::Guard& g, bool cover, bool rotated, int16_t index) {
    CanvasSide& s = w.SideOf(cover);
    objectdrag::Kind k;
    g.Step([&] { k.moved = &ContainerOf(s, rotated, index); });
    k.step = objectdrag::SingleStep;
    k.clamp = objectdrag::KeptInside(cover);
    k.element = [&s, index] { return s.SlotElement(xmlel::PICTURE, index, iMaxPic); };
    k.writes = [&s, rotated, index](platform::Guard& g, const platform::Control& frame, const QRectF& before) {
        pictureframes::ReleasedFrame f = releasedplace::FrameOf(frame, s.zoom);
        g.Step([&] {
            f.rotated = rotated;
            if (rotated) {
                f.innerLeft = s.picRot(index).Left();
                f.innerTop = s.picRot(index).Top();
            } else {
                f.borderTag = FrameFactsAsBuilt(s.SlotElement(xmlel::PICTURE, index, iMaxPic)).borderWidth;
                f.borderWidthPx = s.shpPic(index).BorderWidth();
            }
        });
        return releasedplace::PlaceOf(pictureframes::LayoutOf(f), !rotated && f.width != before.width(),
                                      !rotated && f.height != before.height());
    };
    k.settle = objectdrag::Refreshed(cover);
    return k;
}

} // namespace

void frmVendaro::WireFrameMouse(platform::Control& c, int index, bool cover, bool rotated) {
    objectdrag::WireMouse(c, *this, &frmVendaro::FrameMouseDown, &frmVendaro::FrameMouseMove, &frmVendaro::FrameMouseUp, cover,
                          rotated, int16_t(index));
}

void frmVendaro::WireFrameInnerMouse(platform::Control& inner, int index, bool cover, bool rotated) {
    using Handler = std::function<void(int, int, double, double)>;
    const auto i = int16_t(index);
    // In the frame's twips; a themed page's bare picture is no frame's.
    const auto forward = [this, i, cover, rotated, &inner](Handler themed, void (frmVendaro::*handler)(bool, bool, int16_t, int, int, float, float)) {
        return [this, i, cover, rotated, &inner, themed = std::move(themed), handler](int b, int s, double x, double y) {
            if (!rotated && !cover && bTheme) {
                if (themed) themed(b, s, x, y);
                return;
            }
            // A turned frame's drawing measures in pixels.
            const auto* box = dynamic_cast<const platform::PictureBox*>(&inner);
            const bool pixels = box && box->ScaleMode() == platform::vbPixels;
            const double tx = pixels ? iTwipsPerPixelX : 1, ty = pixels ? iTwipsPerPixelY : 1;
            (this->*handler)(cover, rotated, i, b, s, float(x * tx + inner.LeftTwips()), float(y * ty + inner.TopTwips()));
        };
    };
    inner.MouseDown = forward(inner.MouseDown, &frmVendaro::FrameMouseDown);
    inner.MouseMove = forward(inner.MouseMove, &frmVendaro::FrameMouseMove);
    inner.MouseUp = forward(inner.MouseUp, &frmVendaro::FrameMouseUp);
}

void frmVendaro::frmPicPage_MouseDown(int16_t Index, int Button, int Shift, float X, float Y) { FrameMouseDown(false, false, Index, Button, Shift, X, Y); }
void frmVendaro::frmPicPage_MouseMove(int16_t Index, int Button, int Shift, float X, float Y) { FrameMouseMove(false, false, Index, Button, Shift, X, Y); }
void frmVendaro::frmPicPageRot_MouseMove(int16_t Index, int Button, int Shift, float X, float Y) { FrameMouseMove(false, true, Index, Button, Shift, X, Y); }
void frmVendaro::frmPicPage_MouseUp(int16_t Index, int Button, int Shift, float X, float Y) { FrameMouseUp(false, false, Index, Button, Shift, X, Y); }

// The press takes no undo copy: the release takes one when the frame has moved.
void frmVendaro::FrameMouseDown(bool cover, bool rotated, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, rotated, "MouseDown"));
    // Selects the frame and puts another held object back first; the frame may have another slot then.
    const int16_t pressed = Index;
    Index = ObjectMouseDown(cover, rotated ? "RP" : "PI", Index);
    g.Step([&] { picSlidePage->SetFocus(); });
    // In another slot it was built again (the frame put back came to the front): the control pressed
    // is gone and its release with it, so no drag starts that nothing would end.
    if (Index != pressed && Button == platform::vbLeftButton) return;
    if (objectdrag::Press(*this, g, FrameKind(*this, g, cover, rotated, Index), Button, Shift, X, Y)) return;
    CanvasSide& s = SideOf(cover);
    if (Button == platform::vbRightButton) {
        // The clip-art pop-up shares this menu and renames one item.
        g.Step([&] { Menu(QStringLiteral("mnuDelPicturebox"))->SetCaption(sVendaro_mnuDelPictureBox_Caption); });
        const pictureframes::MenuCase menuCase = g.Value(pictureframes::MenuCase::EmptyOther, [&] {
            return pictureframes::MenuCaseOf(rotated, HoldsPicture(s, Index), rotated ? QString() : ((void)s.frmPic(Index), s.PictureAt(Index).ShapeCode()));
        });
        const bool cutEmpty = oCutObject.Empty();
        for (const auto& [item, shown] : pictureframes::FigureMenu(menuCase, cutEmpty))
            g.Step([&, item = item, shown = shown] { Menu(QLatin1String(item))->SetVisible(shown); });
        g.Step([&] { platform::ShowPopupMenu(*Menu(QStringLiteral("mnuPopupFigure"))); });
    }
}

void frmVendaro::FrameMouseMove(bool cover, bool rotated, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, rotated, "MouseMove"));
    const objectdrag::Kind k = FrameKind(*this, g, cover, rotated, Index);
    const RepeatedMove repeat = std::exchange(frameMoveRepeat, RepeatedMove{});
    if (k.moved && repeat.frame == k.moved && repeat.x == X && repeat.y == Y) return;
    const bool fresh = g.Value(false, [&] { return FrameTip(cover, rotated, Index); });
    if (!k.moved) return;
    if (fresh) frameMoveRepeat = {k.moved, X, Y};
    objectdrag::Move(*this, g, k, Button, Shift, X, Y);
}

// Built once as the pointer enters a frame, and again after its picture changed. A turned frame tells
// the size of the frame itself, from its hidden unturned twin.
bool frmVendaro::FrameTip(bool cover, bool rotated, int16_t Index) {
    int16_t& gate = rotated ? iTipPicRot : iTipPic;
    if (Index == gate && !bTipChanged) return false;
    platform::Guard g(LocationOf(cover, rotated, "MouseMove"));
    iTipPic = iTipFixedPic = iTipPicRot = 0;
    gate = Index;
    bTipChanged = false;
    if (!oToolTip) {
        oToolTip = std::make_unique<clsToolTip>();
        oToolTip->Create(*this);
    }
    CanvasSide& s = SideOf(cover);
    const platform::PictureBox& canvas = s.canvas(s.shown);
    g.Step([&] {
        if (oToolTip->HasToolTip(canvas)) oToolTip->RemoveTool(canvas);
    });
    QString text;
    g.Step([&] {
        const platform::PictureBox& measured = s.frmPic(Index);
        const platform::Shape& border = s.shpPic(Index);
        const pictureframes::InnerSize inner = pictureframes::InnerSizeOf(
            measured.Width(), measured.Height(), FrameFactsAsBuilt(s.SlotElement(xmlel::PICTURE, Index, iMaxPic)).borderWidth,
            border.BorderWidth(), iTwipsPerPixelX, iTwipsPerPixelY);
        const double widthMM = cover ? iCoverWidthMM : iPageWidthMM, heightMM = cover ? iCoverHeightMM : iPageHeightMM;
        const QString entry = s.pictureFiles.value(Index);
        if (!entry.isEmpty()) {
            const std::optional<QString> path = sizingrules::PicturePathOf(sAlbumsRoot + sAlbumName + u'\\', entry);
            if (path) oResolution.ReadImageInfo(*path);
            else oResolution = clsResolution();
            text = pictureframes::PictureTip({entry, oResolution.Width(), oResolution.Height(), inner, widthMM, heightMM, s.zoom,
                                              double(lViewWidth), double(lViewHeight)},
                                             TipTextsOf());
        } else {
            const int canvasWidth = int(canvas.Width()), canvasHeight = int(canvas.Height());
            text = pictureframes::EmptyFrameTip({inner, widthMM, heightMM, canvasWidth, canvasHeight, iTwipsPerPixelX, iTwipsPerPixelY, iDPI},
                                                TipTextsOf())
                       .value_or(QString());
        }
    });
    platform::Control& frame = ContainerOf(s, rotated, Index);
    const bool fresh = g.Value(false, [&] { return oToolTip->AddTool(frame); });
    g.Step([&] { oToolTip->SetToolText(frame, text); });
    return fresh;
}

// A release that leaves the element as it was changes nothing: no undo step, the album not marked.
void frmVendaro::FrameMouseUp(bool cover, bool rotated, int16_t Index, int Button, int Shift, float X, float Y) {
    platform::Guard g(LocationOf(cover, rotated, "MouseUp"));
    objectdrag::Release(*this, g, FrameKind(*this, g, cover, rotated, Index), Button, Shift, X, Y);
}
