#pragma once
// Calendar cells of a page: the k-th FIXED_PICTURE becomes the side's fpic(ControlIndex(nr, k,
// kMaxFixedPic)), the k-th FIXED_TEXT its ftxt(ControlIndex(nr, k, kMaxFixedTxt)), k counting the
// children of that kind alone; a MOVABLE_TEXT moves the desk calendar's single block (the side's
// frmMovable with its inner surface shpMovable) onto the page. Older documents get the attributes
// they lack. The builds take the page side they draw on.

#include "document/album_spec.h"
#include "canvas/canvas_side.h"

#include <pugixml.hpp>

#include <QImage>
#include <QString>

#include <cstdint>

namespace calendar {

// A cell's plain colour (a platform colour value), stretched over the cell; made in memory rather
// than through a file in the album folder.
QImage Swatch(int32_t colour);

// The cells of page nr on `side` at `scale` twips per layout unit; errors are reported at `location`.
// BuildMovableText tells whether the page has a block (and so holds its fixed texts); it reports a
// border through the block's inner surface being shown.
void BuildFixedPictures(CanvasSide& side, pugi::xml_node page, int nr, double scale, const QString& location);
bool BuildMovableText(CanvasSide& side, pugi::xml_node page, int nr, double scale, bool overview, const QString& location);
void BuildFixedTexts(CanvasSide& side, const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, int nr, double scale,
                     bool blockPlaced, const QString& location);

// Takes the text block off page nr (any page for 0), hidden, so that a page without a block never
// shows one left by another page and unloading a page never takes the block with it.
void ParkMovable(CanvasSide& side, int nr);

// Border of the block in pixels for a BORDERWIDTH value other than "0.0"; pageWidthPixels is the
// width of the current page's container.
int MovableBorderPixels(const QString& borderWidth, bool overview, int pageWidthPixels);

// Point size of a fixed text shown `shownTwips` wide for a cell `width` layout units wide printed at
// `points`; 0 when the page's sizes are unknown.
double FixedTextPointSize(double points, double shownTwips, double width);

} // namespace calendar
