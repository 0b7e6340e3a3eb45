#pragma once
// The canvas passes on the main window's own sides (frm_vendaro_side_passes.cpp): each takes the
// window's page or cover side, the page surface and the tab shown, and hands them to the pass in
// src/canvas, which works on any side. The names are those the window's commands have always called.

#include <pugixml.hpp>

#include <QString>

#include <cstdint>

class frmVendaro;
namespace platform {
class Guard;
class PictureBox;
} // namespace platform

namespace modVendaroExtra {

// Repaints the canvas of page iCurPage and then its frame controls, kind after kind; nothing while
// the page surface is hidden.
void RefreshPage();
// The same for the page given (the page bitmaps capture a page that holds clip-art from the screen).
void RefreshPg(int16_t iPage);
// The same for cover part iCurCover, only while a cover tab is shown; then the binding marks (spread
// covers, or covers with holes) and the guide lines come to the top.
void RefreshCover();

// Regroups the children of page iCurPage of domAlbum by kind, keeping the order within a kind.
void ReOrderPageXML();
// The same for cover part iCurCover of domCover, or the COVER element of a spread cover.
void ReOrderCoverXML();

// Rebuilds the clip-art of page iPage after its controls were unloaded; bOverview at thumbnail
// scale, else at the page view's current zoom.
void CreateClpPage(int16_t iPage, bool bOverview);
// The same for cover part iPart, at the cover view's current zoom.
void CreateClpCover(int16_t iPart);

// A frame's controls moved from slot iFrom to slot iTo of the page side, or of the cover side.
// picElem is the moved frame's own PICTURE element; only a rounded frame without border or picture
// reads it (its FILLCOLOR decides whether the inner surface travels). Commands that change the order
// of the elements before their moves pass it; without it the element at slot iFrom in the document
// as it stands is taken, which is the moved frame's only while the document is unchanged.
void picPageCopy(int16_t iFrom, int16_t iTo, int16_t iOffsetX, pugi::xml_node picElem = {});
void picCvrCopy(int16_t iFrom, int16_t iTo, int16_t iOffsetX, pugi::xml_node picElem = {});

// The snapping grid on the page side (page iCurPage at the page zoom) and the cover side (cover part
// iCurCover at the cover zoom).
void DrawGrid(int16_t size);
void DrawGridCvr(int16_t size);

// A page's look on a canvas of the page side.
void DrawPageLook(platform::PictureBox& canvas, pugi::xml_node page, bool overview, bool atNewSize = false);

// One cover part on frmCvr(NR) (1 for the COVER element of a spread cover), at editing scale.
void CreateCover(pugi::xml_node cover);
// The look of cover part `part` on its canvas at the cover zoom: background picture (mirrored on the
// even parts of a four-part cover), paper colour, gradient or pattern; a part without one keeps the
// canvas as it is.
void DrawCoverLook(platform::Guard& g, platform::PictureBox& canvas, const pugi::xml_node& cover, int part, float zoom);

} // namespace modVendaroExtra

namespace clipart {

// One clip-art on the page side, or on the cover side.
void BuildClipart(bool cover, pugi::xml_node clip, int index, int nr, const QString& location);

} // namespace clipart

namespace modGlobal {

// Whether the main window's control array has a loaded element with the index; element 0 is always
// loaded. The names are the system's own, irregular as they are. The text-frame borders and the
// guide lines have no arrays yet, and so no tests. Canvas code asks a side's array
// (`side.frmPic.Exists(i)`).
bool IndexInArrayFrmPag(int i);
bool IndexInArrayFrmCvr(int i);
bool IndexInArrayGif(int i);
bool IndexInArrayGifCvr(int i);
bool IndexInArrayGifFG(int i);
bool IndexInArrayFrmPic(int i);
bool IndexInArrayFrmPicCvr(int i);
bool IndexInArrayPicPag(int i);
bool IndexInArrayPicCvr(int i);
bool IndexInArrayFramePicPag(int i);
bool IndexInArrayFramePicCvr(int i);
bool IndexInArrayPicRot(int i);
bool IndexInArrayPicRotCvr(int i);
bool IndexInArrayFrmTxt(int i);
bool IndexInArrayFrmTxtCvr(int i);
bool IndexInArrayTxt(int i);
bool IndexInArrayTxtRot(int i);
bool IndexInArrayTxtCvr(int i);
bool IndexInArrayTxtCvrRot(int i);

// The frame shapes on the window: the slot on the side of the tab shown (DrawFadePicture: the side
// in hand first), and the window's own desk block.
void DrawRoundRect(int16_t index);
void DrawRoundRectMovable(frmVendaro& window);
void DrawFadePicture(int16_t index);

// A page rebuilt on the page side and flattened for the overview.
void RebuildOverviewPage(platform::Guard& g, const pugi::xml_node& page);

// The page bitmap of a page from its canvas at overview scale.
void SaveThumb(int16_t iPage);

} // namespace modGlobal
