#pragma once
// The page and cover builds on the main window's own sides (frm_vendaro_side_builds.cpp), under
// their design names, each handed to the build in src/canvas with the window's side.

#include <pugixml.hpp>

#include <QString>

#include <cstdint>

namespace modVendaroExtra {

// One page on its canvas frmPage(NR), at overview scale or at editing scale (fResz, fZoom).
void CreatePage(pugi::xml_node page, bool overview);
// The tabs of the editor strip and the cover canvases for the product.
void CreateTabs();

// A page frame at control index ControlIndex(p, k, iMaxPic); bOverview builds it at thumbnail scale.
// bReuse: picPage(index) is still loaded with its picture (after UnloadPic) and is taken over.
void CreatePic(pugi::xml_node picElem, int index, bool bOverview, bool bReuse);
// The cover twin, in the cover part the index falls in (SlotOfIndex), always at editing scale.
void CreatePicCvr(pugi::xml_node picElem, int index, bool bReuse);

// A text frame's controls at control index iIndex (page) from its TEXT element.
void CreateTxt(pugi::xml_node text, int iIndex, bool bThumb);
void CreateTxtCvr(pugi::xml_node text, int iIndex);
// The text frames of page iPage, slot ControlIndex(iPage, k, iMaxTxt) for its k-th TEXT, built last by the
// page builder; the page strip keeps the outlines its canvas shows. Every TEXT of the page is first
// completed with its defaults (CompleteTextDefaults), in the overview too. Texts beyond the page's
// slots are left out and reported.
void CreateTxtPage(int16_t iPage, bool bOverview);
// The same for cover part iPart, each frame above what the part shows.
void CreateTxtCover(int16_t iPart);

// Writes the placement of the themed picture iInterfacePic back into its PICTURE element, one undo
// step, and marks the album changed (theme::WriteBack on the page side).
void UpdateXML();

} // namespace modVendaroExtra

namespace theme {

// The themed pictures and the foreground on the main window's page side, with the window's angles.
void BuildThemedPictures(pugi::xml_node page, int nr, bool overview, const QString& location);
void ShowForeground(pugi::xml_node page, int nr, bool overview, const QString& location);

// The in-frame angle of a themed picture on the main window's page side.
int16_t InFrameAngle(int index);
void SetInFrameAngle(int index, int16_t angle);

} // namespace theme
