#pragma once
// Where the product guides of a page or cover part go: trim, middle, binding-margin and spine lines,
// the rounded trim outline of the small products with its hole circle, and the panel captions.
//
// The arithmetic is a pure function of the album facts and the canvas size, so that it can be checked
// without a window. The guide overlay (frmLines) applies a layout in order: it covers the canvas'
// inner area, sets linLine(0..8), shpRounded and shpCircle, builds its window region from the pieces
// (added and cut in list order, starting from nothing) and places the captions.
//
// All region boxes are in whole pixels of the overlay, as the pixels they cover (QRect's x, y, width,
// height); every value that becomes a whole number is rounded halves to even.

#include "document/album_spec.h"

#include <QRect>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace guides {

constexpr int kLines = 9; // linLine(0) to linLine(8)

// The canvas the overlay lies on: a page canvas or a cover part's container.
struct CanvasFacts {
    // Inner scale rectangle, twips.
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;
    int16_t twipsPerPixelX = 15, twipsPerPixelY = 15;
    // Outer size as its container sees it, pixels; places the captions and sizes ring corners.
    double outerWidth = 0, outerHeight = 0;
    float zoom = 1; // fZoom or fZoomCvr; captions only at exactly 1
};

struct PageGuideFacts {
    modGlobal::AlbumSpec albumSpec;
    int16_t iCurPage = 1;
    CanvasFacts canvas;
    // "20A7R": the box of the first binding-hole mark, twips of the mark layer (which covers the canvas).
    QRectF firstHoleTwips;
    // shpRounded's box in the overlay when an earlier layout placed it there; the ring of cover "P"
    // products follows it and is left out when the shape was never placed.
    std::optional<QRect> placedRoundedBox;
};

struct CoverGuideFacts {
    modGlobal::AlbumSpec albumSpec;
    int16_t iCoverWidthMM = 0, iCoverHeightMM = 0; // the cover part being edited
    int16_t iCurCover = 1;                         // 1 and 4 outer, 2 and 3 inner
    int16_t iSpineWidthMM = 0;                     // GetSpineWidth()
    CanvasFacts canvas;
};

struct GuideLine {
    bool visible = false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // overlay pixels, unrounded
};

struct RegionPiece {
    enum class Op { Add, Cut };
    enum class Shape { Strip, Rect, RoundRing, EllipseRing };
    Op op = Op::Add;
    Shape shape = Shape::Strip;
    QRect box;      // a strip's or rectangle's pixels; a ring's outer edge
    QRect inner;    // rings: the hole inside, one pixel in from the outer edge
    int corner = 0; // RoundRing: width and height of the corner ellipse
};

enum class Label { Front, Back, Ridge }; // lblFront, lblBack, lblRidge

struct Caption {
    Label label = Label::Front;
    // Key of section "frmVendaro" of the UI text file; empty: the label's text is left as it is.
    QString key;
    bool shown = false;
    // The label's left edge, given its own width: at x, ending at x, or centred on x.
    enum class Anchor { Left, Right, Centre } anchor = Anchor::Left;
    double x = 0, top = 0; // pixels from the canvas' outer top-left corner, in the page area
};

struct GuideLayout {
    // false: the overlay is left where it is (and hidden).
    bool overlayPlaced = false;
    // false: the overlay is hidden and no region is built.
    bool overlayShown = false;
    // Where the overlay goes inside the canvas, whole twips.
    QRect overlayTwips;
    std::array<GuideLine, kLines> lines{};
    std::optional<QRect> rounded; // shpRounded's box when shown, overlay pixels
    std::optional<QRect> circle;  // shpCircle's box when shown
    std::vector<RegionPiece> region;
    std::vector<Caption> captions;
};

// The guides of page iCurPage. Cards "CRD4" to "CRD6" have none: the overlay and captions are hidden,
// so that nothing of the previous album's guides stays on them.
GuideLayout PageGuides(const PageGuideFacts& f);

// The guides of cover part iCurCover; the three caption texts are refreshed for every cover type.
// A part the catalogue gives no size (0 mm) has no lines, only its captions.
GuideLayout CoverGuides(const CoverGuideFacts& f);

// Millimetres added to the spine for the outer spine-zone lines of a spread cover.
int SpineZoneAllowance(int pages);

// Formats whose spread cover has its edge lines at the bleed and no outer spine zone; exact match.
bool IsBleedGuideFormat(const QString& format);

// A caption's left edge once its label is sized to its text.
int32_t CaptionLeft(const Caption& c, double labelWidth);

} // namespace guides
