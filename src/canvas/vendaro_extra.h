#pragma once
// The canvas services the main window's views call: building the album's page strip and the page
// and cover canvases from their documents, the view tabs, repaint and stacking, page bitmaps, text
// frames, binding marks and the loaded-slot tests.
//
// A page shows its look (background picture, paper colour, gradient or pattern: page_look.h), its
// picture frames (picture_frames.h, or themed_pictures.h in themed albums), clip-art, calendar cells
// and last its text frames, plain text boxes for now (outlines in the page strip); cover parts show
// plain paper under their frames. The full text layout replaces them behind the same names.

#include "document/album_spec.h"
#include "canvas/canvas_layering.h"
#include "canvas/canvas_unload.h"

#include <pugixml.hpp>

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class CanvasSide;
class frmVendaro;
namespace platform {
class Container;
class Frame;
class Guard;
class PictureBox;
class TabStrip;
} // namespace platform

namespace modVendaroExtra {

// The first element child of root whose NR is the number; null when there is none.
pugi::xml_node ChildWithNr(const pugi::xml_node& root, int nr);

// The whole open album on the main window: strip buttons and overview canvases of every page, the
// view tabs, the album commands enabled; iPages is the number of pages built. The editor defines it
// (editor/album_build.cpp), over its strips and menus.
void CreatePageThumbs();
// What a page build leaves out where it only shows the page as printed (the preview's boxes): the
// editing aids and, in a box without calendar cells, the cells.
struct PageBuildOptions {
    bool emptyFrames = true;   // frames with neither a picture file nor a fill colour, outlined
    bool calendarCells = true; // fixed pictures, the desk calendar's block and fixed texts
    bool emptyTexts = true;    // text frames without text, as a box with its outline
    // Whether the build draws the frame of PICTURE element `picture`.
    bool Builds(const pugi::xml_node& picture) const;
    // Whether the build makes the controls of TEXT element `text`.
    bool BuildsText(const pugi::xml_node& text) const;
};
// One page on its canvas of the page side, canvas(NR), at overview scale or at editing scale (fResz
// times the side's zoom).
void BuildPage(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, bool overview,
               const PageBuildOptions& options = {});
// The view tabs of the product on `tabs`, and on `parent` a canvas of the cover side for each cover
// part, after the parts built before are unloaded (`tools` as for the unloads); loadHoles loads the
// product's binding-hole marks after the side's holes but the template are unloaded.
void BuildTabs(CanvasSide& cover, const modGlobal::AlbumSpec& albumSpec, platform::TabStrip* tabs, platform::Container* parent,
               const canvasunload::WindowTools& tools, const std::function<void()>& loadHoles);
// The text frames of page iPage on the page side, and of cover part iPart on the cover side, as
// CreateTxtPage and CreateTxtCover say.
// A text the options leave out keeps its slot: the next text's index is the same either way.
void BuildPageTexts(CanvasSide& side, int16_t iPage, bool bOverview, const PageBuildOptions& options = {});
void BuildCoverTexts(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, int16_t iPart, const PageBuildOptions& options = {});

// The main window's builds on its page and cover sides; the editor defines them over its sides.
// One page on its canvas frmPage(NR), at overview scale or at editing scale (fResz, fZoom).
void CreatePage(pugi::xml_node page, bool overview);
// One cover part on frmCvr(NR) (1 for the COVER element of a spread cover), at editing scale.
void CreateCover(pugi::xml_node cover);
// The look of cover part `part` on its canvas at the cover zoom: background picture (mirrored on the
// even parts of a four-part cover), paper colour, gradient or pattern; a part without one keeps the
// canvas as it is.
void DrawCoverLook(platform::Guard& g, platform::PictureBox& canvas, const pugi::xml_node& cover, int part, float zoom);
// The tabs of the editor strip and the cover canvases for the product (the editor defines it).
void CreateTabs();
// The page tab's caption for the album's product: the spread word, a wall-art material or the page word.
QString PageTabCaption();
// Captions and tips of the strip buttons.
void SetOverviewCaptions();
// A text frame's controls at control index iIndex (page) from its TEXT element (the editor defines
// these four over its sides).
void CreateTxt(pugi::xml_node text, int iIndex, bool bThumb);
void CreateTxtCvr(pugi::xml_node text, int iIndex);
// The text frames of page iPage, slot ControlIndex(iPage, k, iMaxTxt) for its k-th TEXT, built last by the
// page builder; the page strip keeps the outlines its canvas shows. Every TEXT of the page is first
// completed with its defaults (CompleteTextDefaults), in the overview too. Texts beyond the page's
// slots are left out and reported.
void CreateTxtPage(int16_t iPage, bool bOverview);
// The same for cover part iPart, each frame above what the part shows.
void CreateTxtCover(int16_t iPart);
// Where a new object of `kind` goes: the current page in the page view, the current cover part in a
// cover view; the caller commits a pending selection first. None in the overview (nothing changes,
// so nothing is marked changed), and none for a part whose slots of that kind are taken, after the
// warning.
std::optional<pugi::xml_node> InsertionTarget(platform::Guard& g, const char* kind);

} // namespace modVendaroExtra

namespace modGlobal {

// The page bitmap of a page from its canvas at overview scale.
void SaveThumb(int16_t iPage);
// The binding-hole marks of the product into the holes frame, after the template alone is loaded.
void LoadHoles(frmVendaro& frm, platform::Frame& fraHoles);
// Binding marks on a page or cover canvas: holes, rivets and labels in the holes frame laid over it
// (frm_vendaro_guides.cpp); nothing changes for products without them.
void DrawHoles(frmVendaro& frm, platform::PictureBox& picPage, platform::Frame& fraHoles, int16_t iPage);
void DrawHolesCvr(frmVendaro& frm, platform::PictureBox& picCover, platform::Frame& fraHoles, int16_t iCvr);

} // namespace modGlobal
