#pragma once
// Calendar cells of a page: the k-th FIXED_PICTURE becomes fpicPage(ControlIndex(nr, k, kMaxFixedPic)),
// the k-th FIXED_TEXT ftxtPage(ControlIndex(nr, k, kMaxFixedTxt)), k counting the children of that
// kind alone; a MOVABLE_TEXT moves the desk calendar's single block frmMovable onto the page. Older
// documents get the attributes they lack.

#include <pugixml.hpp>

#include <QImage>
#include <QString>

#include <cstdint>

namespace calendar {

// The cell and the fixed text pressed last (control indices, 0: none); the cells' commands and the
// text colour dialog act on them.
inline int16_t iSelFixedPic = 0;
inline int16_t iSelFixedTxt = 0;

// A cell's plain colour (a platform colour value), stretched over the cell; made in memory rather
// than through a file in the album folder.
QImage Swatch(int32_t colour);

// The cells of page nr at `scale` twips per layout unit; errors are reported at `location`.
// BuildMovableText tells whether the page has a block (and so holds its fixed texts); it reports a
// border through the block's inner surface being shown.
void BuildFixedPictures(pugi::xml_node page, int nr, double scale, const QString& location);
bool BuildMovableText(pugi::xml_node page, int nr, double scale, bool overview, const QString& location);
void BuildFixedTexts(pugi::xml_node page, int nr, double scale, bool blockPlaced, const QString& location);

// Takes the text block off page nr (any page for 0), hidden, so that a page without a block never
// shows one left by another page and unloading a page never takes the block with it.
void ParkMovable(int nr);

// Border of the block in pixels for a BORDERWIDTH value other than "0.0"; pageWidthPixels is the
// width of the current page's container.
int MovableBorderPixels(const QString& borderWidth, bool overview, int pageWidthPixels);

// Point size of a fixed text shown `shownTwips` wide for a cell `width` layout units wide printed at
// `points`; 0 when the page's sizes are unknown.
double FixedTextPointSize(double points, double shownTwips, double width);

} // namespace calendar
