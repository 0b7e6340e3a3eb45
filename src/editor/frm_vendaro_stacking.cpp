// Bringing a picture frame, a clip-art or a text frame to the front of its kind on the shown page or
// cover part, or sending it to the back. The document is edited first; the slots whose element
// changed are then built again from it, so that the k-th element of a kind is always the frame of
// slot k and a failing step cannot leave the two out of step. A command that moves nothing takes no
// undo step and leaves the album unmarked.
#include "editor/stacking.h"

#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/element_edits.h"
#include "canvas/canvas_layering.h"
#include "canvas/clipart_frames.h"
#include "canvas/picture_frames.h"
#include "canvas/picture_lists.h"
#include "canvas/themed_pictures.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/frm_vendaro.h"
#include "editor/interaction/interaction_state.h"
#include "platform/errors.h"

#include <cstring>

using namespace modGlobal;

namespace {

// The side a command works on: the view shown, or for the commit the held object's tag.
std::optional<bool> CoverOf(frmVendaro& w, bool fromTag) {
    if (fromTag) {
        const QString tag = w.picDyn ? w.picDyn->Tag() : QString();
        if (tag.startsWith(u'P')) return false;
        if (tag.startsWith(u'C')) return true;
        return std::nullopt;
    }
    const View v = w.ShownView();
    if (v == View::Page) return false;
    if (v == View::CoverPart) return true;
    return std::nullopt;
}

// The picture frames of `moved` built again from their elements, their list entries with them.
void RebuildPictures(platform::Guard& g, frmVendaro& w, CanvasSide& s, pugi::xml_node part, int base, stacking::Moved moved) {
    g.Step([&] { s.cover ? modVendaroExtra::FillarrPicCvr(part, false) : modVendaroExtra::FillArrPic(part, false); });
    for (int k = moved.first; k <= moved.last; ++k) {
        const int i = base + k;
        g.Step([&] { s.cover ? w.UnloadPicCvr(i) : w.UnloadPic(i); });
        // The slot's picture belongs to another element now.
        g.Step([&] { if (s.pic.Exists(i)) s.pic.Unload(i); });
        const pugi::xml_node e = NthChildNamed(part, xmlel::PICTURE, k - 1);
        g.Step([&] { s.cover ? modVendaroExtra::CreatePicCvr(e, i, false) : modVendaroExtra::CreatePic(e, i, false, false); });
    }
}

// Picture frames stacked in document order, turned frames with them.
void StackPictures(platform::Guard& g, CanvasSide& s, pugi::xml_node part, int base) {
    int k = 0;
    for (pugi::xml_node e = part.child(xmlel::PICTURE); e; e = e.next_sibling(xmlel::PICTURE)) {
        const int i = base + ++k;
        if (s.frmPic.Exists(i)) g.Step([&] { s.frmPic(i).ZOrder(0); });
        if (s.picRot.Exists(i)) g.Step([&] { s.frmPicRot(i).ZOrder(0); });
    }
}

} // namespace

void frmVendaro::Fig2Front(int iIndex, bool bPush, bool bNoTabs) { Restack(true, iIndex, bPush, bNoTabs); }

void frmVendaro::Fig2Back(int iIndex) { Restack(false, iIndex, true, false); }

void frmVendaro::Restack(bool front, int iIndex, bool bPush, bool bNoTabs) {
    platform::Guard g(front ? QStringLiteral("frmVendaro:Fig2Front") : QStringLiteral("frmVendaro:Fig2Back"));
    // A clip-art's pop-up is open: the command is the clip-art's, on a themed page too.
    const bool clipart = iSelClipart > 0;
    const int index = clipart ? iSelClipart : iIndex;
    const std::optional<bool> cover = g.Value(std::optional<bool>(), [&] { return CoverOf(*this, bNoTabs); });
    if (!cover || index < 1 || iMaxPic < 1) return;
    CanvasSide& s = SideOf(*cover);
    const ControlSlot at = SlotOfIndex(index, iMaxPic);
    const pugi::xml_node part = g.Value(pugi::xml_node(), [&] { return platform::Require(s.Element(at.position + 1)); });
    if (!part) return;
    const char* kind = clipart ? xmlel::CLIPART : xmlel::PICTURE;
    // The slots moved are announced and built again by the side's follower; nothing moved still
    // stacks the frames shown in document order.
    const bool moved = elementedits::Restack(
        g, part, kind,
        [&](const std::function<void()>& beforeChange) {
            return front ? stacking::ToFront(part, kind, at.slot + 1, *cover, beforeChange) : stacking::ToBack(part, kind, at.slot + 1, beforeChange);
        },
        bPush);
    if (!moved) stacking::ShowRestacked(g, *this, *cover, at.position + 1, part, kind, stacking::Moved{});
}

void stacking::ShowRestacked(platform::Guard& g, frmVendaro& w, bool cover, int n, pugi::xml_node part, const char* kind, Moved moved) {
    CanvasSide& s = w.SideOf(cover);
    const bool clipart = std::strcmp(kind, xmlel::CLIPART) == 0;
    const int base = (n - 1) * iMaxPic;
    if (std::strcmp(kind, xmlel::TEXT) == 0) {
        const int16_t shown = int16_t(s.shown);
        g.Step([&] { cover ? w.UnloadTxtCover(shown) : w.UnloadTxtPage(shown); });
        g.Step([&] { cover ? modVendaroExtra::CreateTxtCover(shown) : modVendaroExtra::CreateTxtPage(shown, false); });
        g.Step([&] { cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
        return;
    }
    if (moved) {
        if (clipart) {
            const int16_t shown = int16_t(s.shown);
            g.Step([&] { cover ? w.UnloadClpCover(shown) : w.UnloadClpPage(shown); });
            g.Step([&] { cover ? modVendaroExtra::CreateClpCover(shown) : modVendaroExtra::CreateClpPage(shown, false); });
        } else if (!cover && bTheme) {
            // A themed page's pictures are bare on the page, built together for the page.
            for (int k = moved.first; k <= moved.last; ++k)
                g.Step([&] {
                    if (w.picPage.Exists(base + k)) w.picPage.Unload(base + k);
                    if (w.img_ori.Exists(base + k)) w.img_ori.Unload(base + k);
                });
            g.Step([&] { modVendaroExtra::FillArrPic(part, false); });
            g.Step([&] { theme::BuildThemedPictures(part, n, false, QStringLiteral("frmVendaro:Fig2Front")); });
        } else {
            RebuildPictures(g, w, s, part, base, moved);
        }
    }
    if (!clipart && !(!cover && bTheme)) StackPictures(g, s, part, base);
    if (!cover && bTheme && w.gifFG.Exists(iCurPage)) g.Step([&] { w.gifFG(iCurPage).ZOrder(0); });
    g.Step([&] { cover ? modVendaroExtra::ReOrderCover() : modVendaroExtra::ReOrderPage(); });
}

void frmVendaro::mnuFig2Front_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuFig2Front_Click"));
    g.Step([&] { Busy(); });
    g.Step([&] { Fig2Front(iSelPic, true, false); });
    g.Step([&] { NotBusy(); });
}

void frmVendaro::mnuFig2Back_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuFig2Back_Click"));
    g.Step([&] { Busy(); });
    g.Step([&] { Fig2Back(iSelPic); });
    g.Step([&] { NotBusy(); });
}

void frmVendaro::mnuTxt2Front_Click() { RestackText(true); }
void frmVendaro::mnuTxt2Back_Click() { RestackText(false); }

void frmVendaro::RestackText(bool front) {
    platform::Guard g(front ? QStringLiteral("frmVendaro:mnuTxt2Front_Click") : QStringLiteral("frmVendaro:mnuTxt2Back_Click"));
    const std::optional<bool> cover = g.Value(std::optional<bool>(), [&] { return CoverOf(*this, false); });
    if (!cover || iSelTxt < 1 || iMaxTxt < 1) return;
    g.Step([&] { Busy(); });
    CanvasSide& s = SideOf(*cover);
    const ControlSlot at = SlotOfIndex(iSelTxt, iMaxTxt);
    const pugi::xml_node part = g.Value(pugi::xml_node(), [&] { return platform::Require(s.Element(at.position + 1)); });
    // The text frames of the slots that changed places: to the front those from the text on, to the
    // back those up to it.
    int texts = 0;
    for (pugi::xml_node t = part.child(xmlel::TEXT); t; t = t.next_sibling(xmlel::TEXT)) ++texts;
    const int k = at.slot + 1;
    if (part)
        elementedits::Restack(g, part, xmlel::TEXT, [&](const std::function<void()>& beforeChange) {
            const bool moved = front ? stacking::TextToFront(part, k, beforeChange) : stacking::TextToBack(part, k, beforeChange);
            if (!moved) return stacking::Moved{};
            return front ? stacking::Moved{k, texts} : stacking::Moved{1, k};
        });
    g.Step([&] { NotBusy(); });
}
