#pragma once
// The rules of a picture frame under the mouse, apart from the window: which items of the frame's
// pop-up show, the texts of its information tip, and where a released frame lies in layout units.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace pictureframes {

// What a right press finds: a plain frame's shape and whether it holds a picture, or a turned frame.
enum class MenuCase { EmptyRoundedOrShadowed, EmptyOther, PictureEllipse, PictureRoundedOrShadowed, PicturePolygon, PictureOther,
                      RotatedEmpty, RotatedPicture };

// tag is a plain frame's shape code ("", "R", "E", "S" or "P" with its points); a turned frame's is
// not read.
MenuCase MenuCaseOf(bool rotated, bool holdsPicture, const QString& tag);

inline constexpr int kFigureMenuItems = 19;
// Every item of the frame pop-up in menu order, with whether it shows. The cut item and its
// separator show only while the cut buffer is empty.
std::array<std::pair<const char*, bool>, kFigureMenuItems> FigureMenu(MenuCase c, bool cutBufferEmpty);

// A frame's size inside its border, in twips: the border counts unless its Tag is "0.0".
struct InnerSize {
    double width = 0, height = 0;
};
InnerSize InnerSizeOf(double frameWidth, double frameHeight, const QString& borderTag, int borderWidthPx, int twipsPerPixelX,
                      int twipsPerPixelY);

// The texts a tip is made of, from the UI text file.
struct TipTexts {
    QString source, pixels, pictureHint, neededBefore, neededAfter;
};

// The tip of a frame with a picture: entry is "file|source" of the picture list; pixel size from the
// picture's header (0 x 0 when unreadable); page size in millimetres, zoom and the page's shown size
// in twips at zoom 1. The size line is left out when the frame has no extent inside its border.
struct PictureTipInput {
    QString entry;
    int32_t pixelWidth = 0, pixelHeight = 0;
    InnerSize inner;
    double pageWidthMM = 0, pageHeightMM = 0, zoom = 1, viewWidth = 0, viewHeight = 0;
};
QString PictureTip(const PictureTipInput& in, const TipTexts& texts);
// The part of a picture-list entry before its first "|": the processed file in the album folder.
QString FileOfEntry(const QString& entry);

// The tip of an empty frame: the pixels a picture needs to fill it at the working resolution. None
// when the canvas (in pixels) has no width or height.
struct EmptyTipInput {
    InnerSize inner;
    double pageWidthMM = 0, pageHeightMM = 0;
    int canvasWidthPx = 0, canvasHeightPx = 0;
    int twipsPerPixelX = 15, twipsPerPixelY = 15;
    int dpi = 0;
};
std::optional<QString> EmptyFrameTip(const EmptyTipInput& in, const TipTexts& texts);

// A released frame's rectangle in layout units. A plain frame's container reaches past its element
// by the border on every side; a turned frame's element is its drawing inside the holder.
struct ReleasedFrame {
    double left = 0, top = 0, width = 0, height = 0; // the container after snapping and clamping, twips
    bool rotated = false;
    QString borderTag;       // plain frames: "0.0" means no border
    int borderWidthPx = 0;   // plain frames
    double innerLeft = 0, innerTop = 0; // turned frames: the drawing's offset in its holder
    int twipsPerPixelX = 15, twipsPerPixelY = 15;
    float resz = 1, zoom = 1;
};
struct LayoutRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
};
// LEFT and TOP always; WIDTH and HEIGHT of a plain frame (a turned holder is the box around the
// turned frame, not its size).
LayoutRect LayoutOf(const ReleasedFrame& f);

} // namespace pictureframes
