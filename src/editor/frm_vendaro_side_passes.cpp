// The main window's entry points into the canvas passes: each takes the window's page or cover side
// (and the guides, the page surface, the tab shown, the album's product choices) and hands them to
// the pass, which works on any side. The names are those the window's commands have always called.
#include "editor/frm_vendaro.h"

#include "app/startup_state.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/canvas_layering.h"
#include "canvas/canvas_scaling.h"
#include "canvas/clipart_frames.h"
#include "canvas/cover_canvas.h"
#include "canvas/frame_shapes.h"
#include "canvas/frame_slot_move.h"
#include "canvas/grid.h"
#include "canvas/page_bitmaps.h"
#include "canvas/page_decoration.h"
#include "canvas/page_look.h"
#include "canvas/text_fit.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "platform/errors.h"
#include "platform/ui/picture_box.h"

using namespace modGlobal;

namespace {

// Looked up anew at each call and handed on by reference through the two side accessors below, so
// a pass works on the window's own arrays and state, not on a copy.
frmVendaro& W() { return frmVendaro::Instance(); }
CanvasSide& Pages() { return W().pageSide; }
CanvasSide& Covers() { return W().coverSide; }

} // namespace

// --- the loaded-slot tests, the repaints and the restacks ---------------------------------------

namespace modVendaroExtra {

// The added side argument selects the pass's overload of the same name; with the size alone the
// call would come back to this function without end.
void DrawGrid(int16_t size) { DrawGrid(Pages(), size); }
void DrawGridCvr(int16_t size) { DrawGrid(Covers(), size); }
// The current page number is read at the moment of the call, so a command that changes iCurPage
// has to do so before it asks for the repaint.
void RefreshPage() { layering::RefreshPage(Pages(), iCurPage, W().picSlidePage, QStringLiteral("modVendaroExtra:RefreshPage")); }
void RefreshPg(int16_t iPage) { layering::RefreshPage(Pages(), iPage, W().picSlidePage, QStringLiteral("modVendaroExtra:RefreshPg")); }
void RefreshCover() { layering::RefreshCover(Covers(), currentAlbumSpec, iCurCover, W().ShownView()); }
void ReOrderPage() { layering::ReOrderPage(Pages(), currentAlbumSpec, iCurPage, W().picSlidePage); }
void ReOrderCover() { layering::ReOrderCover(Covers(), currentAlbumSpec, iCurCover, W().ShownView()); }
void ReOrderPageXML() { layering::ReOrderXML(Pages(), iCurPage); }
void ReOrderCoverXML() { layering::ReOrderXML(Covers(), iCurCover); }

} // namespace modVendaroExtra

namespace modGlobal {

// Page and cover slots are held in separate arrays: a loaded page slot 7 says nothing about cover
// slot 7, so the test has to match the array that is indexed afterwards.
bool IndexInArrayFrmPag(int i) { return Pages().canvas.Exists(i); }
bool IndexInArrayFrmCvr(int i) { return Covers().canvas.Exists(i); }
bool IndexInArrayGif(int i) { return Pages().gif.Exists(i); }
bool IndexInArrayGifCvr(int i) { return Covers().gif.Exists(i); }
bool IndexInArrayGifFG(int i) { return Pages().gifFG.Exists(i); }
bool IndexInArrayFrmPic(int i) { return Pages().frmPic.Exists(i); }
bool IndexInArrayFrmPicCvr(int i) { return Covers().frmPic.Exists(i); }
bool IndexInArrayPicPag(int i) { return Pages().pic.Exists(i); }
bool IndexInArrayPicCvr(int i) { return Covers().pic.Exists(i); }
bool IndexInArrayFramePicPag(int i) { return Pages().framePic.Exists(i); }
bool IndexInArrayFramePicCvr(int i) { return Covers().framePic.Exists(i); }
bool IndexInArrayPicRot(int i) { return Pages().picRot.Exists(i); }
bool IndexInArrayPicRotCvr(int i) { return Covers().picRot.Exists(i); }
bool IndexInArrayFrmTxt(int i) { return Pages().frmTxt.Exists(i); }
bool IndexInArrayFrmTxtCvr(int i) { return Covers().frmTxt.Exists(i); }
bool IndexInArrayTxt(int i) { return Pages().txt.Exists(i); }
bool IndexInArrayTxtRot(int i) { return Pages().txtRot.Exists(i); }
bool IndexInArrayTxtCvr(int i) { return Covers().txt.Exists(i); }
bool IndexInArrayTxtCvrRot(int i) { return Covers().txtRot.Exists(i); }

// --- outlines and fades --------------------------------------------------------------------------

void DrawRoundRect(int16_t index) {
    // Read once, so that the side chosen and the view handed to the pass agree. Any view other
    // than CoverPart selects the page side.
    const View shown = W().ShownView();
    DrawRoundRect(W().SideOf(shown == View::CoverPart), shown, index);
}

void DrawRoundRectMovable(frmVendaro& window) {
    // Both pointers are dereferenced at the end. A missing one is raised inside a Step, so that it
    // carries this location, and the return keeps the dereference from being reached afterwards.
    if (!window.frmMovable || !window.shpMovable) {
        platform::Step(QStringLiteral("modGlobal:DrawRoundRectMovable"), [] { platform::Raise(platform::errObjectNotSet); });
        return;
    }
    DrawRoundRectMovable(*window.frmMovable, *window.shpMovable);
}

void DrawFadePicture(int16_t index) {
    // What is tested first is whether sideInHand is set, not its value: when it holds false while
    // a cover tab is shown, the page side is still taken. The comparison with the shown view
    // belongs to the fallback alone.
    DrawFadePicture(W().SideOf(sideInHand ? *sideInHand : W().ShownView() == View::CoverPart), currentAlbumSpec, index);
}

} // namespace modGlobal

// --- moving a picture frame to another slot ------------------------------------------------------

namespace modVendaroExtra {

// The side is fixed by the function called and the shown view travels separately, so a page move
// asked for while a cover tab is open still addresses page slots.
void picPageCopy(int16_t iFrom, int16_t iTo, int16_t iOffsetX, pugi::xml_node picElem) {
    MovePictureSlot(Pages(), currentAlbumSpec, W().ShownView(), iFrom, iTo, iOffsetX, picElem);
}
void picCvrCopy(int16_t iFrom, int16_t iTo, int16_t iOffsetX, pugi::xml_node picElem) {
    MovePictureSlot(Covers(), currentAlbumSpec, W().ShownView(), iFrom, iTo, iOffsetX, picElem);
}

// --- clip-art, cover parts, page looks and page bitmaps ------------------------------------------

void CreateClpPage(int16_t iPage, bool bOverview) { clipart::RebuildClipart(Pages(), iPage, bOverview); }
// The overview flag is fixed to false because cover clip-art has no thumbnail build here.
void CreateClpCover(int16_t iPart) { clipart::RebuildClipart(Covers(), iPart, false); }

void CreateCover(pugi::xml_node cover) { CreateCover(Covers(), currentAlbumSpec, cover); }
void DrawCoverLook(platform::Guard& g, platform::PictureBox& canvas, const pugi::xml_node& cover, int part, float zoom) {
    // Guard, canvas and zoom are the caller's own, so the drawing joins the caller's run of steps
    // and uses the zoom given.
    DrawCoverLook(Covers(), currentAlbumSpec, g, canvas, cover, part, zoom);
}

void DrawPageLook(platform::PictureBox& canvas, pugi::xml_node page, bool overview, bool atNewSize) {
    DrawPageLook(Pages(), canvas, page, overview, atNewSize);
}

} // namespace modVendaroExtra

namespace clipart {

// The caller's flag decides the side, whichever tab is shown.
void BuildClipart(bool cover, pugi::xml_node clip, int index, int nr, const QString& location) {
    BuildClipart(W().SideOf(cover), clip, index, nr, location);
}

} // namespace clipart

namespace modGlobal {

// The pass gets the unload as a callback and so needs no knowledge of the window. UnloadPage
// brings the window tools along, which can take the selection frame and the drag's guide lines off
// the canvas before it goes.
void SaveThumb(int16_t iPage) { SaveThumb(Pages(), iPage, [](int16_t page) { W().UnloadPage(page); }); }

} // namespace modGlobal

// --- the fit checks of a text frame held in the selection frame ----------------------------------

namespace modHandleText {

namespace {

// The selection frame's inner size, read where the check reports.
InnerSize SelectionInner(const QString& location, const std::optional<InnerSize>& given) {
    // A size supplied by the caller wins, and picDyn is then not touched at all.
    if (given) return *given;
    // Returned as it stands if the reading below fails. Width and height are assigned together
    // after both were read, so a failure at the height does not leave a new width beside an old
    // height.
    InnerSize inner;
    platform::Step(location, [&] {
        const platform::PictureBox& picDyn = *W().picDyn;
        inner = {picDyn.ScaleWidth(), picDyn.ScaleHeight()};
    });
    return inner;
}

} // namespace

// SelectionInner returns a plain InnerSize, which matches the pass's overload exactly. Handing on
// the optional itself would select this function again and recurse.
bool HandleResizedText(platform::RichTextBox& box, std::optional<InnerSize> inner) {
    return HandleResizedText(box, SelectionInner(QStringLiteral("modHandleText:HandleResizedText"), inner));
}
bool HandleResizedTextFrame(platform::RichTextBox& box, platform::PictureBox& frame, bool ring, std::optional<InnerSize> inner) {
    // The location comes into play when no size was given and the selection frame has to be read;
    // each check passes its own name, so a failed reading is reported under the check that needed
    // it.
    return HandleResizedTextFrame(box, frame, ring, SelectionInner(QStringLiteral("modHandleText:HandleResizedTextFrame"), inner));
}
bool HandleResizedRotatedText(platform::PictureBox& box, const TextShown& shown, std::optional<InnerSize> inner) {
    return HandleResizedRotatedText(box, shown, SelectionInner(QStringLiteral("modHandleText:HandleResizedRotatedText"), inner));
}
bool HandleResizedRotatedTextFrame(platform::PictureBox& box, platform::PictureBox& frame, const TextShown& shown,
                                   std::optional<InnerSize> inner) {
    return HandleResizedRotatedTextFrame(box, frame, shown,
                                         SelectionInner(QStringLiteral("modHandleText:HandleResizedRotatedTextFrame"), inner));
}

} // namespace modHandleText

// --- the overview rebuild and the border setters -----------------------------------------------

namespace modGlobal {

// The steps run under the caller's guard, and the callback fetches the window when the pass calls
// it, not when it is created.
void RebuildOverviewPage(platform::Guard& g, const pugi::xml_node& page) {
    RebuildOverviewPage(g, Pages(), [](int16_t nr) { W().UnloadPage(nr); }, page);
}


} // namespace modGlobal
