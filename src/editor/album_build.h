#pragma once
// The rules of building the whole album view, as functions of their inputs: the thumbnail and strip
// button sizes, whether a stored page bitmap can stand for a page, the page numbers that occur twice,
// and which album commands a product turns on or off.

#include "platform/errors.h"

#include <pugixml.hpp>

#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace albumbuild {

// The page thumbnail in pixels of the strip (not rounded) for a page of widthMM x heightMM; a side
// whose proportion cannot be computed keeps its current value.
QSizeF ThumbnailSize(int widthMM, int heightMM, QSizeF current);
// The strip button around a thumbnail: 12 and 28 pixels more on a screen of 15 twips per pixel.
QSizeF StripButtonSize(QSizeF thumbnail, int twipsPerPixelX, int twipsPerPixelY);
// A stored page bitmap of bitmapWidth x bitmapHeight pixels fits a container of the given size when
// each side differs by at most 2 pixels (the container's size rounded to whole pixels).
bool BitmapFits(int bitmapWidth, int bitmapHeight, double containerWidth, double containerHeight);
// The first page number that two PAGE children of root share, if any.
std::optional<int> DuplicatePageNumber(const pugi::xml_node& root);

// What the album build does to one command: enable or disable it, or show or hide it. Tool buttons
// are named "Toolbar1(<index>)".
struct CommandState {
    QString name;
    bool visibility; // true: shown or hidden; false: enabled or disabled
    bool on;
};
// In the order they are applied; a command left out keeps its state.
std::vector<CommandState> AlbumCommands(bool theme, bool wallArt, bool changePages, bool addBackground, bool panorama,
                                        bool browserShowsPictures);

} // namespace albumbuild

namespace modVendaroExtra {

// The whole open album on the main window: strip buttons and overview canvases of every page, the
// view tabs, the album commands enabled; iPages is the number of pages built.
void CreatePageThumbs();

// A calendar made from the templates keeps its first month and year on the album's root; iStartMonth
// and iStartYear are read from there (as the album opens, and after an undo gives back a root).
void ReadCalendarStart(platform::Guard& g);

} // namespace modVendaroExtra
