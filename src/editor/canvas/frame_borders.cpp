/*
 * Writes border, corner, shadow and fill attributes into the album or cover document, then brings
 * the controls into line with them. The one-frame setters find the element behind a control index,
 * write it, unload that frame, build it again from the element and restack the part. The
 * all-frames setters walk the album's pages, write a page completely and then rebuild it once
 * where the view calls for it. Attributes come before the rebuild because the builders are handed
 * the element.
 */
#include "editor/canvas/frame_borders.h"

#include "app/colour.h"
#include "app/loaded_texts.h"
#include "dialogs/decoration_rules.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/save_album.h"
#include "editor/canvas/canvas_layering.h"
#include "editor/canvas/page_decoration.h"
#include "editor/canvas/picture_frames.h"
#include "editor/canvas/text_frames.h"
#include "editor/canvas/vendaro_extra.h"
#include "editor/canvas/canvas_side.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace modGlobal {

namespace {

bool NoBorder(const QString& width) { return width == sNone; }

// The frame behind control index `index` of the part shown: on a page, or on the cover part (a
// one-piece cover's frames are counted by their slot alone).
pugi::xml_node FrameOfShownPart(const AlbumSpec& albumSpec, const char* name, int index, int16_t perPage, bool cover) {
    // SlotOfIndex splits the index into a part position that counts from zero and a slot, so
    // ChildAt takes the position as it stands.
    const ControlSlot at = SlotOfIndex(index, perPage);
    pugi::xml_node part;
    if (!cover) part = ChildAt(domAlbum.documentElement(), at.position);
    else if (albumSpec.sCover == QLatin1String("SP")) part = ChildAt(domAlbum.documentElement(), albumSpec.iPages);
    else part = ChildAt(domCover.documentElement(), at.position);
    return platform::Require(NthChildNamed(platform::Require(part), name, at.slot));
}

// -1 holds back one attribute alone: roundRect 1 with shadow -1 writes ROUNDRECT "1" and leaves
// SHADOW as stored. With keep set, neither is touched.
void SetCorners(platform::Guard& g, pugi::xml_node e, int16_t roundRect, int16_t shadow, bool keep) {
    if (!keep && roundRect != -1) g.Step([&] { platform::SetAttr(e, "ROUNDRECT", QString::number(roundRect)); });
    if (!keep && shadow != -1) g.Step([&] { platform::SetAttr(e, "SHADOW", QString::number(shadow)); });
}

// A picture frame's border; a turned or elliptic frame keeps its corners and shadow.
void WritePictureBorder(platform::Guard& g, pugi::xml_node e, int32_t colour, const QString& width, int16_t roundRect,
                        int16_t shadow) {
    g.Step([&] { platform::SetAttr(e, "BORDERCOLOR", NoBorder(width) ? QString() : VB2RGB(colour)); });
    // Without a border a frame stores the width "0.0" and an empty colour; "2.0 mm (...)" is
    // stored as "2.0".
    g.Step([&] { platform::SetAttr(e, "BORDERWIDTH", NoBorder(width) ? QStringLiteral("0.0") : borders::WidthOf(width)); });
    // Only corners and shadow depend on this; a turned or elliptic frame has already taken the new
    // colour and width.
    const bool keep = picframes::IsRotated(e) || platform::Attr(e, "ELLIPSE") == QLatin1String("1");
    SetCorners(g, e, roundRect, shadow, keep);
}

// Empty text means no fill and is caught before CLng, which needs a number to convert.
QString FillOf(const QString& backColour) { return backColour.isEmpty() ? QString() : VB2RGB(platform::CLng(backColour)); }

// A page written by an all-frames setter: rebuilt for the overview unless it is the page being
// edited; nothing is rebuilt while a cover part is shown.
bool RebuildForOverview(View view, int nr) { return view == View::Overview || (view == View::Page && nr != iCurPage); }

} // namespace

void SetAllBorders(CanvasSide& side, const AlbumSpec&, const SetterWindow& window, int32_t lColor, const QString& sWidth,
                   int16_t iRoundRect, int16_t iShadow) {
    platform::Guard g(QStringLiteral("modGlobal:SetAllBorders"));
    const pugi::xml_node root = domAlbum.documentElement();
    // The album's defaults: no border leaves both empty.
    g.Step([&] { platform::SetAttr(platform::Require(root), "BORDERCOLOR", NoBorder(sWidth) ? QString() : VB2RGB(lColor)); });
    g.Step([&] { platform::SetAttr(platform::Require(root), "BORDERWIDTH", NoBorder(sWidth) ? QString() : borders::WidthOf(sWidth)); });
    // The root is no frame, so keep is false here and only -1 holds a default back.
    SetCorners(g, root, iRoundRect, iShadow, false);
    const View view = window.shown;
    for (pugi::xml_node page = root.child(xmlel::PAGE); page; page = page.next_sibling(xmlel::PAGE)) {
        for (pugi::xml_node picture : page.children(xmlel::PICTURE)) WritePictureBorder(g, picture, lColor, sWidth, iRoundRect, iShadow);
        if (RebuildForOverview(view, NrOf(page))) RebuildOverviewPage(g, side, window.unloadPage, page);
    }
    g.Step([] { DOMChanged(); });
}

// The element is chosen by window.shown but the frame is built on side, so the two must name the
// same tab.
void SetBorder(CanvasSide& side, const AlbumSpec& albumSpec, const SetterWindow& window, int32_t lColor, const QString& sWidth,
               int16_t iIndex, int16_t iRoundRect, int16_t iShadow, bool bToFront) {
    platform::Guard g(QStringLiteral("modGlobal:SetBorder"));
    const bool cover = window.shown == View::CoverPart;
    pugi::xml_node e;
    g.Step([&] { e = FrameOfShownPart(albumSpec, xmlel::PICTURE, iIndex, iMaxPic, cover); });
    // e is still null when the lookup found no frame, and there is then no element to write to.
    if (e) WritePictureBorder(g, e, lColor, sWidth, iRoundRect, iShadow);
    // The old controls go first, because the frame is built again under the same index.
    g.Step([&] { window.unloadPicture(cover, iIndex); });
    if (cover) {
        g.Step([&] { picframes::BuildPictureFrame(side, e, iIndex, false, true, QStringLiteral("modVendaroExtra:CreatePicCvr")); });
        g.Step([&] { layering::ReOrderCover(side, albumSpec, side.shown, window.shown); });
    } else {
        g.Step([&] { picframes::BuildPictureFrame(side, e, iIndex, false, true, QStringLiteral("modVendaroExtra:CreatePic")); });
        // A newly built frame has to be sorted in again among the frames that stayed loaded.
        g.Step([&] { layering::ReOrderPage(side, albumSpec, side.shown, window.surface); });
    }
    // Raising the frame comes after the restack, which could otherwise put it back in its document
    // order.
    if (bToFront) g.Step([&] { window.pictureToFront(iIndex); });
    g.Step([] { DOMChanged(); });
}

// No defaults are written on the root here, only the TEXT elements of the pages. While a cover
// part is shown neither branch in the loop applies, and the change goes into the document alone.
void SetAllBordersTxt(CanvasSide& side, const AlbumSpec& albumSpec, const SetterWindow& window, int32_t lColor, const QString& sWidth,
                      const QString& sBackColor) {
    platform::Guard g(QStringLiteral("modGlobal:SetAllBordersTxt"));
    const View view = window.shown;
    for (pugi::xml_node page = domAlbum.documentElement().child(xmlel::PAGE); page; page = page.next_sibling(xmlel::PAGE)) {
        for (pugi::xml_node text : page.children(xmlel::TEXT)) {
            // No border clears the fill as well.
            g.Step([&] { platform::SetAttr(text, "BORDERWIDTH", NoBorder(sWidth) ? QStringLiteral("0.0") : borders::WidthOf(sWidth)); });
            g.Step([&] { platform::SetAttr(text, "BORDERCOLOR", NoBorder(sWidth) ? QString() : VB2RGB(lColor)); });
            g.Step([&] { platform::SetAttr(text, "BACKGROUNDCOLOR", NoBorder(sWidth) ? QString() : FillOf(sBackColor)); });
        }
        const int nr = NrOf(page);
        if (RebuildForOverview(view, nr)) RebuildOverviewPage(g, side, window.unloadPage, page);
        // RebuildForOverview is false for exactly this page, so no page is handled twice. In the
        // page view with iCurPage 5, the other pages are rebuilt for the overview, while page 5
        // has just its texts built again and restacked.
        if (view == View::Page && nr == iCurPage) {
            g.Step([&] { window.unloadPageTexts(int16_t(nr)); });
            g.Step([&] { modVendaroExtra::BuildPageTexts(side, int16_t(nr), false); });
            g.Step([&] { layering::ReOrderPage(side, albumSpec, side.shown, window.surface); });
        }
    }
    g.Step([] { DOMChanged(); });
}

void SetBorderTxt(CanvasSide& side, const AlbumSpec& albumSpec, const SetterWindow& window, int32_t lColor, const QString& sWidth,
                  const QString& sBackColor, int16_t iIndex) {
    platform::Guard g(QStringLiteral("modGlobal:SetBorderTxt"));
    const bool cover = window.shown == View::CoverPart;
    pugi::xml_node e;
    // Text indexes are divided by iMaxTxt, picture indexes by iMaxPic; an index means the right
    // slot only with the maximum of its own kind.
    g.Step([&] { e = FrameOfShownPart(albumSpec, xmlel::TEXT, iIndex, iMaxTxt, cover); });
    g.Step([&] { platform::SetAttr(e, "BORDERCOLOR", NoBorder(sWidth) ? QString() : VB2RGB(lColor)); });
    g.Step([&] { platform::SetAttr(e, "BORDERWIDTH", NoBorder(sWidth) ? QStringLiteral("0.0") : borders::WidthOf(sWidth)); });
    // The fill does not pass through NoBorder, unlike in SetAllBordersTxt: sNone with a colour
    // stores the width "0.0" and still writes BACKGROUNDCOLOR.
    g.Step([&] { platform::SetAttr(e, "BACKGROUNDCOLOR", FillOf(sBackColor)); });
    g.Step([&] { window.unloadText(cover, iIndex); });
    if (cover) {
        g.Step([&] { textframes::BuildTextFrame(side, e, iIndex, false, QStringLiteral("modVendaroExtra:CreateTxtCvr")); });
        g.Step([&] { layering::ReOrderCover(side, albumSpec, side.shown, window.shown); });
    } else {
        g.Step([&] { textframes::BuildTextFrame(side, e, iIndex, false, QStringLiteral("modVendaroExtra:CreateTxt")); });
        g.Step([&] { layering::ReOrderPage(side, albumSpec, side.shown, window.surface); });
    }
    g.Step([] { DOMChanged(); });
}

} // namespace modGlobal
