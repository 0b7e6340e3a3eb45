#pragma once
// Picture frames of pages and cover parts: one PICTURE element becomes the controls of its slot on
// a canvas side (container, border shape, picture, and where asked a rounded inner surface and a
// turned holder with its drawing), all sharing the slot's control index. The page and cover builders
// are one build on the page or cover side (canvas_side.h).
//
// The rules the build applies are pure functions below, so that they can be checked without a window.

#include <pugixml.hpp>

#include <QSize>
#include <QString>

#include <functional>

class CanvasSide;
#include <utility>
#include <vector>

namespace picframes {

// The frame of `picture` at control index `index` on `side`, in the part the index falls in
// (SlotOfIndex); overview builds it at thumbnail scale, else at editing scale (fResz times the
// side's zoom). reuse: the side's pic(index) is still loaded with its picture (after UnloadPic) and
// is taken over. Errors are reported at location.
void BuildPictureFrame(CanvasSide& side, pugi::xml_node picture, int index, bool overview, bool reuse,
                       const QString& location);

// Every PICTURE of a page or cover part nr handed to build with its slot, ControlIndex(nr, k, iMaxPic).
// Elements beyond the part's slots would take the next part's indices: they are left out and
// reported at location.
void BuildSlots(const pugi::xml_node& part, int nr, const QString& location,
                const std::function<void(pugi::xml_node, int)>& build);
// The picture files of the frames BuildSlots hands out, each with FrameDecodeSize, for
// PlanFramePictures (build_pictures.h); an editing view at unzoomed scale fit (fResz without it).
std::vector<std::pair<QString, QSize>> SlotPictures(const pugi::xml_node& part, bool overview);
std::vector<std::pair<QString, QSize>> SlotPictures(const pugi::xml_node& part, bool overview, double fit);

// The size a page-strip frame's picture is decoded at: twice the frame's size in pixels at fScale.
QSize OverviewDecodeSize(const pugi::xml_node& picture);
// The highest zoom of the page and cover views (1, 1.5, 2.25).
inline constexpr double kLargestZoom = 2.25;
// The size an editing view's frame picture is decoded at: the frame's size in pixels at the largest
// zoom of the view built at unzoomed scale fit (fResz), so that zooming in shows no coarser picture.
QSize EditDecodeSize(const pugi::xml_node& picture, double fit);
// The size a frame of the strip (overview) or of an editing view built at fResz asks its picture
// at: the two sizes above, or the whole picture (an empty size) for a turned frame of an editing
// view, whose drawing is made from the whole picture. With fit, of an editing view built at fit.
QSize FrameDecodeSize(const pugi::xml_node& picture, bool overview);
QSize FrameDecodeSize(const pugi::xml_node& picture, bool overview, double fit);
// Border thickness in pixels of a border-width text on a part shown `shownPixels` wide that is
// `widthMM` millimetres wide: "0.5" is half a millimetre, else the first character counts; never 0.
int BorderPixels(const QString& borderWidth, double shownPixels, int widthMM);
// The shape code a frame's container carries: "E", "P<n>;POINTS", "R" or "S", the last that applies
// winning; the first two need a picture that exists, "R" only in the page view.
QString ShapeCode(const pugi::xml_node& picture, bool pictureFound, bool pageView);
// A ROTATION that builds the turned set: present and neither empty nor "0" (text test).
bool IsRotated(const pugi::xml_node& picture);
// The border colour of a frame: none without a border; a page frame without its own takes the
// album's, a cover frame without its own is drawn black.
QString BorderColour(const pugi::xml_node& picture, const QString& albumColour, bool cover);

} // namespace picframes
