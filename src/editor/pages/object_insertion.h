#pragma once
// New objects on the shown page or cover part: an empty picture frame or one filled with a picture,
// clip-art from the library, or the user's own GIF, which is first copied into the album folder so
// that the album keeps working when the original moves.
//
// Each takes the next slot of its kind on the page or part (on a part without one they warn and add
// nothing), writes its element, builds its controls from it and restores the stacking order; one
// undo step. In the overview they only mark the album changed.

#include "canvas/frame_clamps.h"

#include <QString>

#include <cstdint>
#include <vector>

class CanvasSide;
class QImage;

namespace objectinsertion {

// cmdPicture, cmdClipart and cmdGif on the side the view shown edits, `pages` or `covers`, as the
// insertion target decides it (the caller commits a held object first, as the window's commands
// do); `clipartFolder` is the clip-art tree's folder (the library's frame
// folder makes clip-art twice as high).
void InsertPicture(CanvasSide& pages, CanvasSide& covers, const QString& sFile, float& fLeft, float& fTop, float& fWidth,
                   float& fHeight);
void InsertClipart(CanvasSide& pages, CanvasSide& covers, const QString& clipartFolder, const QString& sFile, float x, float y);
void InsertGif(CanvasSide& pages, CanvasSide& covers, const QString& sFile, float x, float y);

// The FILE value of library clip-art: the path relative to the clip-art folder `root`, at any depth;
// empty when the path lies outside it. Either separator is taken; the value keeps "\".
QString LibraryName(const QString& path, const QString& root);
// Whether the clip-art tree's folder is the library's frame folder (its last part is exactly "Frames").
bool IsFramesFolder(const QString& folder);

// A new frame's rectangle on a part W x H twips wide, from the values cmdPicture takes.
frameclamps::Rect NewFrameRect(double W, double H, double left, double top, double width, double height);
// The border of a new frame in pixels from the default BORDERWIDTH ("0.5", "1.0", "2.0"; "" or "0.0"
// none: 0), the part's width in pixels and the product's width in millimetres; at least 1.
int BorderPixels(const QString& borderWidth, double widthPixels, double productWidthMM);
// The element's rectangle in layout units: the frame less its border of b pixels on each side, at
// `units` twips per layout unit, halves to the even neighbour, in full 32 bits.
struct LayoutRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const LayoutRect&) const = default;
};
LayoutRect PictureGeometry(const frameclamps::Rect& frame, int b, double twipsPerPixelX, double twipsPerPixelY, double units);
// A new frame on a page or part of W x H twips that reaches into the band along its binding: the
// edge its holes (or rivets) lie along, out to the holes' far side or the binding margin there
// (`marginAcross` twips from a side edge, `marginDown` from the top or bottom edge), whichever is
// wider. Such a frame moves out of the band, shrinking with its proportions kept when it no longer
// fits beside it; any other frame, or any frame on a part without holes, stays as it is.
frameclamps::Rect ClearOfHoles(frameclamps::Rect r, const std::vector<frameclamps::Rect>& holes, double W, double H,
                               double marginAcross, double marginDown);
// New clip-art on a view W x H twips: `share` of the view's height high, the picture's proportions,
// centred on (x, y), or on the view when either is negative.
frameclamps::Rect ClipartRect(double W, double H, double x, double y, double pictureWidth, double pictureHeight, double share);
// The first free name "_1.gif", "_2.gif"... of the album folder; empty when the bounded search
// finds none.
QString FreeGifName(const QString& albumFolder);

} // namespace objectinsertion
