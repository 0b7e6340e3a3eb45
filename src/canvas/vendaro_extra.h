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

// The page tab's caption for the album's product: the spread word, a wall-art material or the page word.
QString PageTabCaption();
// Where a new object of `kind` goes: the current page in the page view, the current cover part in a
// cover view; the caller commits a pending selection first. None in the overview (nothing changes,
// so nothing is marked changed), and none for a part whose slots of that kind are taken, after the
// warning.
std::optional<pugi::xml_node> InsertionTarget(platform::Guard& g, const char* kind);

} // namespace modVendaroExtra

namespace modGlobal {

} // namespace modGlobal
