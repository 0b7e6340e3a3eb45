/*
 * Turns album facts in millimetres and a canvas in twips into a layout of guide lines, region
 * pieces and captions. Distances become fractions of the page or cover part, are multiplied by the
 * overlay's pixel size and land in fixed slots: 0 for the middle or binding line, 1 to 4 for the
 * left, top, right and bottom edges, 5 and 6 for the spine, 7 and 8 for the zone around it. Line
 * visibility must be final before the strips are collected, and rings follow the strips because
 * pieces apply in list order.
 */
#include "canvas/guides/guide_lines.h"

#include "platform/strings.h"

#include <algorithm>

namespace guides {

namespace {

using platform::RoundEven;
using Op = RegionPiece::Op;
using Shape = RegionPiece::Shape;

const QString kNoGuideCards[] = {"CRD4", "CRD5", "CRD6"};
const QString kFoldedCards[] = {"CRD7", "CRD8", "CRD9", "CRD10", "CRD11"};
const QString kBleedGuideFormats[] = {"C6_2", "B6", "B6_2", "LUX4", "LUX4_2", "B5P", "B5P_2"};
const QString kRoundedProducts[] = {"10A7", "20A7R"};

// Spine-zone allowance by page count: up to `lastPages` pages, `mm` millimetres.
struct Allowance {
    int lastPages;
    int mm;
};
// Must stay in ascending order, since the first row that fits wins: 27 pages give 8, 28 pass the
// first row and give 10, and 58 fall through to kAllowanceBeyond.
constexpr Allowance kAllowances[] = {
    {27, 8},
    {42, 10},
    {57, 12},
};
constexpr int kAllowanceBeyond = 14;

template <class List>
bool OneOf(const QString& s, const List& list) {
    return std::find(std::begin(list), std::end(list), s) != std::end(list);
}

// The overlay's size in pixels.
struct Pixels {
    double w, h;
};

Pixels OverlayPixels(const CanvasFacts& c) {
    return {c.scaleWidth / c.twipsPerPixelX, c.scaleHeight / c.twipsPerPixelY};
}

QRect OverlayTwips(const CanvasFacts& c) {
    return QRect(RoundEven(c.scaleLeft), RoundEven(c.scaleTop), RoundEven(c.scaleWidth),
                 RoundEven(c.scaleHeight));
}

// Both ends get the same float, which is how Strip recognises a vertical line by exact comparison.
GuideLine Vertical(double x, const Pixels& px) {
    const auto fx = static_cast<float>(x);
    return {true, fx, 0, fx, static_cast<float>(px.h)};
}

GuideLine Horizontal(double y, const Pixels& px) {
    const auto fy = static_cast<float>(y);
    return {true, 0, fy, static_cast<float>(px.w), fy};
}

// The pixel column or row under a line; each corner of its polygon is rounded on its own, so a line
// on a half pixel can cover two columns.
QRect Strip(const GuideLine& l) {
    int left, top, right, bottom;
    if (l.x1 == l.x2) {
        // With halves rounded to even, a line at 10.5 has edges 10.5 and 11.5, which become 10 and
        // 12: two columns.
        left = RoundEven(l.x1);
        right = RoundEven(l.x1 + 1.0f);
        top = RoundEven(l.y1);
        bottom = RoundEven(l.y2);
    } else {
        left = RoundEven(l.x1);
        right = RoundEven(l.x2);
        top = RoundEven(l.y1);
        bottom = RoundEven(l.y1 + 1.0f);
    }
    return QRect(left, top, right - left, bottom - top);
}

void AddStrips(GuideLayout& out) {
    for (const GuideLine& l : out.lines)
        if (l.visible) out.region.push_back({Op::Add, Shape::Strip, Strip(l), {}, 0});
}

// A one-pixel outline along a shape's box: from its corner to one pixel beyond its far edges, less
// the inside one pixel in.
RegionPiece Ring(Shape shape, const QRect& box, int corner) {
    // For a box at 0 with width 10 the outer edge covers columns 0 to 10 and the hole 1 to 9,
    // which leaves columns 0 and 10 as the outline.
    return {Op::Add, shape, QRect(box.x(), box.y(), box.width() + 1, box.height() + 1),
            QRect(box.x() + 1, box.y() + 1, box.width() - 1, box.height() - 1), corner};
}

QRect MovedBox(double left, double top, double width, double height) {
    return QRect(RoundEven(left), RoundEven(top), RoundEven(width), RoundEven(height));
}

// Both page captions hidden, their texts left alone.
std::vector<Caption> HiddenPageCaptions() {
    Caption front, back;
    back.label = Label::Back;
    return {front, back};
}

Caption Shown(Label label, const QString& key, Caption::Anchor anchor, double x, double top) {
    return {label, key, true, anchor, x, top};
}

// One caption starting at a tenth of the width, the other ending at nine tenths, just under the canvas.
std::vector<Caption> PanelCaptions(const CanvasFacts& c, Label left, const QString& leftKey,
                                   Label right, const QString& rightKey) {
    return {Shown(left, leftKey, Caption::Anchor::Left, c.outerWidth / 10, c.outerHeight),
            Shown(right, rightKey, Caption::Anchor::Right, 9 * c.outerWidth / 10, c.outerHeight)};
}

// A5 drops out only when the cover is exactly "H", while LUX formats need a "B" somewhere in the
// cover code. "W", "KAL" and "PS" exclude wherever they occur in their field.
bool HasBindingMargin(const PageGuideFacts& f) {
    const bool format = f.albumSpec.sFormat == "A3" || f.albumSpec.sFormat == "A4" || (f.albumSpec.sFormat == "A5" && f.albumSpec.sCover != "H") ||
                        (f.albumSpec.sFormat.contains("LUX") && f.albumSpec.sCover.contains("B"));
    return format && !f.albumSpec.sCover.contains("W") && !f.albumSpec.sPageType.contains("KAL") && !f.albumSpec.sPageType.contains("PS") &&
           f.albumSpec.sCover != "CRD";
}

void PlaceRoundedOutline(const PageGuideFacts& f, GuideLayout& out) {
    const GuideLine& left = out.lines[1];
    const GuideLine& top = out.lines[2];
    out.rounded = MovedBox(left.x1, top.y1, out.lines[3].x1 - left.x1, out.lines[4].y1 - top.y1);
    for (int i = 1; i <= 4; ++i) out.lines[i].visible = false;
    if (f.albumSpec.sPageType != "20A7R" || f.iCurPage == 1) return;
    // Centred on the first hole and touching the left and top trim lines.
    const double cx = (f.firstHoleTwips.left() + f.firstHoleTwips.width() / 2) / f.canvas.twipsPerPixelX;
    const double cy = (f.firstHoleTwips.top() + f.firstHoleTwips.height() / 2) / f.canvas.twipsPerPixelY;
    // Doubling the distance from trim line to hole centre puts the hole in the middle: with the
    // trim at 10 and the hole at 60, the box starts at 10 and is 100 wide.
    out.circle = MovedBox(left.x1, top.y1, 2 * (cx - left.x1), 2 * (cy - top.y1));
}

void AddOutlineRings(const PageGuideFacts& f, GuideLayout& out) {
    if (out.rounded) {
        out.region.push_back(Ring(Shape::RoundRing, *out.rounded, RoundEven(0.168 * f.canvas.outerWidth)));
        if (out.circle) {
            // The circle takes the rounded corner's place at the top left.
            const QRect& c = *out.circle;
            // The cut comes after the rounded ring and before the circle's own, otherwise the
            // corner would stay or part of the circle would go. A circle box from 10 with width
            // 100 is cut up to 110 / 1.6 = 68.75, rounded to 69.
            const int right = RoundEven((c.x() + c.width()) / 1.6);
            const int bottom = RoundEven((c.y() + c.height()) / 1.6);
            out.region.push_back({Op::Cut, Shape::Rect, QRect(0, 0, right, bottom), {}, 0});
            out.region.push_back(Ring(Shape::EllipseRing, c, 0));
        }
    } else if (f.albumSpec.sCover == "P" && f.placedRoundedBox) {
        out.region.push_back(Ring(Shape::RoundRing, *f.placedRoundedBox, RoundEven(0.170 * f.canvas.outerWidth)));
    }
}

} // namespace

int SpineZoneAllowance(int pages) {
    for (const Allowance& a : kAllowances)
        if (pages <= a.lastPages) return a.mm;
    return kAllowanceBeyond;
}

bool IsBleedGuideFormat(const QString& format) { return OneOf(format, kBleedGuideFormats); }

int32_t CaptionLeft(const Caption& c, double labelWidth) {
    switch (c.anchor) {
    case Caption::Anchor::Left: return RoundEven(c.x);
    case Caption::Anchor::Right: return RoundEven(c.x - labelWidth);
    case Caption::Anchor::Centre: break;
    }
    return RoundEven(c.x - labelWidth / 2);
}

GuideLayout PageGuides(const PageGuideFacts& f) {
    GuideLayout out;
    if (OneOf(f.albumSpec.sPageType, kNoGuideCards)) {
        out.captions = HiddenPageCaptions();
        return out;
    }
    const Pixels px = OverlayPixels(f.canvas);
    out.overlayPlaced = true;
    out.overlayTwips = OverlayTwips(f.canvas);
    const bool odd = f.iCurPage % 2 != 0;

    if (OneOf(f.albumSpec.sPageType, kFoldedCards) || (f.albumSpec.sCover == "SP" && f.albumSpec.sFormat.contains("_2"))) {
        out.lines[0] = Vertical(px.w / 2, px);
    } else if (HasBindingMargin(f)) {
        // The cast keeps the fraction: a margin of 10 on a page 200 wide is 0.05, so with 400
        // pixels the line is at 20 on odd pages and at 380 on even ones, unless bRectoOnly keeps
        // it at 20.
        const double m = static_cast<double>(f.albumSpec.iBindingMarginMM) / f.albumSpec.iPageWidthMM;
        out.lines[0] = Vertical(odd || f.albumSpec.bRectoOnly ? m * px.w : px.w - m * px.w, px);
    }

    // Width and height need separate fractions, since each is scaled by its own pixel extent. A
    // bleed of 3 on a width of 150 is 0.02; with 500 pixels the side lines lie at 10 and 490.
    const double bx = static_cast<double>(f.albumSpec.iBleed) / f.albumSpec.iPageWidthMM;
    const double by = static_cast<double>(f.albumSpec.iBleed) / f.albumSpec.iPageHeightMM;
    out.lines[1] = Vertical(bx * px.w, px);
    out.lines[2] = Horizontal(by * px.h, px);
    out.lines[3] = Vertical((1 - bx) * px.w, px);
    out.lines[4] = Horizontal((1 - by) * px.h, px);

    if (OneOf(f.albumSpec.sPageType, kRoundedProducts)) {
        PlaceRoundedOutline(f, out);
    } else if (f.albumSpec.sCover == "SP" && !f.albumSpec.sFormat.contains("_2")) {
        // A single spread page: no trim at the gutter side.
        out.lines[1].visible = odd;
        out.lines[3].visible = !odd;
    }

    AddStrips(out);
    AddOutlineRings(f, out);
    out.overlayShown = true;

    if (f.canvas.zoom == 1 && OneOf(f.albumSpec.sPageType, kFoldedCards)) {
        // Label::Back only picks the left-hand control here and Label::Front the right-hand one;
        // the key decides the text.
        out.captions = odd ? PanelCaptions(f.canvas, Label::Back, "sOutBack", Label::Front, "sOutFront")
                           : PanelCaptions(f.canvas, Label::Back, "sInLeft", Label::Front, "sInRight");
    } else {
        out.captions = HiddenPageCaptions();
    }
    return out;
}

GuideLayout CoverGuides(const CoverGuideFacts& f) {
    GuideLayout out;
    out.overlayPlaced = true;
    out.overlayTwips = OverlayTwips(f.canvas);
    const bool spine = f.albumSpec.sCover.contains("B");
    const bool spread = f.albumSpec.sCover == "SP";
    // A part the catalogue gives no size has no millimetres to place its lines by.
    const bool sized = f.iCoverWidthMM > 0 && f.iCoverHeightMM > 0;

    if ((spine || spread) && sized) {
        const Pixels px = OverlayPixels(f.canvas);
        const double wmm = f.iCoverWidthMM;
        if (spread) {
            const bool bleedFormat = IsBleedGuideFormat(f.albumSpec.sFormat);
            const double e = bleedFormat ? f.albumSpec.iBleed : 9;
            out.lines[1] = Vertical(e / wmm * px.w, px);
            out.lines[2] = Horizontal(e / f.iCoverHeightMM * px.h, px);
            out.lines[3] = Vertical((1 - e / wmm) * px.w, px);
            out.lines[4] = Horizontal((1 - e / f.iCoverHeightMM) * px.h, px);
            if (!bleedFormat) {
                // With a spine of 10 and 40 pages the zone is 10 + 10 = 20; on a cover 400 wide
                // and 800 pixels across, half of it is 20 pixels, so the lines lie at 380 and 420.
                const double zone = f.iSpineWidthMM + SpineZoneAllowance(f.albumSpec.iPages);
                out.lines[7] = Vertical(px.w / 2 - (zone / wmm) / 2 * px.w, px);
                out.lines[8] = Vertical(px.w / 2 + (zone / wmm) / 2 * px.w, px);
            }
        }
        // The same spine of 10 gives lines at 390 and 410, inside the zone lines; a spine of 0
        // puts both on the middle.
        const double s = f.iSpineWidthMM;
        out.lines[5] = Vertical(px.w / 2 - (s / wmm) / 2 * px.w, px);
        out.lines[6] = Vertical(px.w / 2 + (s / wmm) / 2 * px.w, px);
        AddStrips(out);
        out.overlayShown = true;
    }

    const bool atZoom1 = f.canvas.zoom == 1;
    // Parts 3 and 4 meet neither condition, so their captions stay hidden, as they do at other
    // zooms.
    const bool outside = f.iCurCover == 1 && atZoom1 && (spine || spread);
    const bool inside = f.iCurCover == 2 && atZoom1 && spine;
    const Label left = inside ? Label::Front : Label::Back;
    const Label right = inside ? Label::Back : Label::Front;
    const auto key = [](Label l) {
        return l == Label::Front ? QString("lblFront.Caption") : QString("lblBack.Caption");
    };
    out.captions = PanelCaptions(f.canvas, left, key(left), right, key(right));
    out.captions.push_back(Shown(Label::Ridge, "lblRidge.Caption", Caption::Anchor::Centre, f.canvas.outerWidth / 2,
                                 f.canvas.outerHeight));
    // Overrides the flag set by Shown, so hidden captions still carry their keys and their texts
    // can be refreshed.
    for (Caption& c : out.captions) c.shown = outside || inside;
    return out;
}

} // namespace guides
