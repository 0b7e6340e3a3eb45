/*
 * Turns a border choice into attributes on the album's XML elements. The writers for one frame
 * first translate a control index into an element of the part shown, while those for the whole
 * album walk the page elements directly. Both kinds then hand a lambda to elementedits, which
 * supplies the guard and the node that the writes go through. The documents, the page count and
 * the cover kind are shared globals, read at the time of the call.
 */
#include "dialogs/frame_border_writers.h"

#include "app/colour.h"
#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "dialogs/decoration_rules.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/element_edits.h"
#include "document/stacking_rules.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace modGlobal {

namespace {

bool NoBorder(const QString& width) { return width == sNone; }

// The frame behind control index `index` of the part shown: on a page, or on the cover part (a
// one-piece cover's frames are counted by their slot alone). Null when there is none.
pugi::xml_node FrameOfShownPart(const char* name, int index, int16_t perPage, bool cover) {
    // The index runs on from part to part, so it splits into the part's position, counted from 0
    // as ChildAt takes it, and a slot within that part.
    const ControlSlot at = SlotOfIndex(index, perPage);
    pugi::xml_node part;
    // A one-piece cover lies in the album document behind its pages: with 12 pages it is child 12,
    // counted from 0. Other covers have a document of their own, with a child for each part.
    if (!cover) part = ChildAt(domAlbum.documentElement(), at.position);
    else if (sCover == QLatin1String("SP")) part = ChildAt(domAlbum.documentElement(), iPages);
    else part = ChildAt(domCover.documentElement(), at.position);
    return NthChildNamed(part, name, at.slot);
}

// keep overrules both values, while -1 skips just its own attribute: 1 and -1 write ROUNDRECT and
// leave SHADOW untouched.
void SetCorners(platform::Guard& g, pugi::xml_node e, int16_t roundRect, int16_t shadow, bool keep) {
    if (!keep && roundRect != -1) g.Step([&] { platform::SetAttr(e, "ROUNDRECT", QString::number(roundRect)); });
    if (!keep && shadow != -1) g.Step([&] { platform::SetAttr(e, "SHADOW", QString::number(shadow)); });
}

// A picture frame's border; a turned or elliptic frame keeps its corners and shadow.
void WritePictureBorder(platform::Guard& g, pugi::xml_node e, int32_t colour, const QString& width, int16_t roundRect,
                        int16_t shadow) {
    g.Step([&] { platform::SetAttr(e, "BORDERCOLOR", NoBorder(width) ? QString() : VB2RGB(colour)); });
    // No border has two stored spellings: a frame gets the width 0.0, the album's root in
    // SetAllBorders an empty one.
    g.Step([&] { platform::SetAttr(e, "BORDERWIDTH", NoBorder(width) ? QStringLiteral("0.0") : borders::WidthOf(width)); });
    SetCorners(g, e, roundRect, shadow, borders::KeepsCorners(e));
}

// An empty text must not reach CLng: it means no fill, which is not the same as colour 0, black.
QString FillOf(const QString& backColour) { return backColour.isEmpty() ? QString() : VB2RGB(platform::CLng(backColour)); }

// The picture made the last of its part's pictures, as part of the edit under way (no undo step of
// its own); the entry point announces the slots that changed.
void PictureToFront(platform::Guard& g, pugi::xml_node e) {
    // The rank is taken before anything moves. An element without a place ends the work here and
    // stays where it is.
    const std::optional<ElementPlace> place = elementedits::PlaceOf(e);
    if (!place) return;
    const pugi::xml_node part = e.parent();
    elementedits::Restack(
        g, part, xmlel::PICTURE,
        [&](const std::function<void()>& beforeChange) {
            return stacking::ToFront(part, xmlel::PICTURE, place->rank, place->part.cover, beforeChange);
        },
        false);
}

} // namespace

void SetAllBorders(int32_t lColor, const QString& sWidth, int16_t iRoundRect, int16_t iShadow) {
    platform::Guard g(QStringLiteral("modGlobal:SetAllBorders"));
    // Stays open until the function returns, so the edit of the root and the look edits of the
    // pages fall into the same step.
    elementedits::OneStep step;
    const pugi::xml_node root = domAlbum.documentElement();
    // The album's defaults: no border leaves both empty.
    elementedits::Edit(g, root, [&](platform::Guard& g, pugi::xml_node root) {
        g.Step([&] { platform::SetAttr(root, "BORDERCOLOR", NoBorder(sWidth) ? QString() : VB2RGB(lColor)); });
        g.Step([&] { platform::SetAttr(root, "BORDERWIDTH", NoBorder(sWidth) ? QString() : borders::WidthOf(sWidth)); });
        // The root is no frame and has no turned or elliptic shape to respect, so the corner
        // defaults are written unless they are -1.
        SetCorners(g, root, iRoundRect, iShadow, false);
    });
    // Just the PAGE children of the album document are walked. A cover's frames, in the cover
    // document or under a one-piece cover's element, keep their borders.
    for (pugi::xml_node page = root.child(xmlel::PAGE); page; page = page.next_sibling(xmlel::PAGE))
        elementedits::EditLook(g, page, PartLook::PictureBorders, [&](platform::Guard& g, pugi::xml_node page) {
            for (pugi::xml_node picture : page.children(xmlel::PICTURE)) WritePictureBorder(g, picture, lColor, sWidth, iRoundRect, iShadow);
        });
}

void SetBorder(int32_t lColor, const QString& sWidth, int16_t iIndex, int16_t iRoundRect, int16_t iShadow, bool bToFront) {
    platform::Guard g(QStringLiteral("modGlobal:SetBorder"));
    elementedits::OneStep step;
    const bool cover = ShownViewOfWindow() == View::CoverPart;
    // A lookup that fails yields a null node instead of leaving the function; the result of Edit
    // then decides whether the restacking below runs.
    const pugi::xml_node e = g.Value(pugi::xml_node(), [&] { return FrameOfShownPart(xmlel::PICTURE, iIndex, iMaxPic, cover); });
    const bool written = elementedits::Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
        WritePictureBorder(g, e, lColor, sWidth, iRoundRect, iShadow);
    });
    if (written && bToFront) PictureToFront(g, e);
}

void SetAllBordersTxt(int32_t lColor, const QString& sWidth, const QString& sBackColor) {
    platform::Guard g(QStringLiteral("modGlobal:SetAllBordersTxt"));
    elementedits::OneStep step;
    for (pugi::xml_node page = domAlbum.documentElement().child(xmlel::PAGE); page; page = page.next_sibling(xmlel::PAGE))
        elementedits::EditLook(g, page, PartLook::TextBorders, [&](platform::Guard& g, pugi::xml_node page) {
            for (pugi::xml_node text : page.children(xmlel::TEXT)) {
                // No border clears the fill as well.
                g.Step([&] { platform::SetAttr(text, "BORDERWIDTH", NoBorder(sWidth) ? QStringLiteral("0.0") : borders::WidthOf(sWidth)); });
                g.Step([&] { platform::SetAttr(text, "BORDERCOLOR", NoBorder(sWidth) ? QString() : VB2RGB(lColor)); });
                g.Step([&] { platform::SetAttr(text, "BACKGROUNDCOLOR", NoBorder(sWidth) ? QString() : FillOf(sBackColor)); });
            }
        });
}

void SetBorderTxt(int32_t lColor, const QString& sWidth, const QString& sBackColor, int16_t iIndex) {
    platform::Guard g(QStringLiteral("modGlobal:SetBorderTxt"));
    elementedits::OneStep step;
    const bool cover = ShownViewOfWindow() == View::CoverPart;
    // Text frames are counted with their own number of slots, iMaxTxt. Splitting the index with
    // iMaxPic could lead to another page or slot.
    const pugi::xml_node e = g.Value(pugi::xml_node(), [&] { return FrameOfShownPart(xmlel::TEXT, iIndex, iMaxTxt, cover); });
    elementedits::Edit(g, e, [&](platform::Guard& g, pugi::xml_node e) {
        g.Step([&] { platform::SetAttr(e, "BORDERCOLOR", NoBorder(sWidth) ? QString() : VB2RGB(lColor)); });
        g.Step([&] { platform::SetAttr(e, "BORDERWIDTH", NoBorder(sWidth) ? QStringLiteral("0.0") : borders::WidthOf(sWidth)); });
        g.Step([&] { platform::SetAttr(e, "BACKGROUNDCOLOR", FillOf(sBackColor)); });
    });
}

} // namespace modGlobal
