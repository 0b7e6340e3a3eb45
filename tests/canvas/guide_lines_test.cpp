// The product guides of a page and a cover part as pure geometry: which lines show and where, the
// strips and rings of the overlay's region, and the panel captions.
#include "canvas/guides/guide_lines.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace guides;
using Shape = RegionPiece::Shape;
using Op = RegionPiece::Op;

// A canvas of width x height pixels at 15 twips per pixel, its outer size the same.
CanvasFacts Canvas(double width, double height, float zoom = 1) {
    // Two units meet here: the scale sizes are in twips, the outer sizes in pixels. A 602 x 400
    // canvas gets a scale of 9030 x 6000. The tests below expect line positions and strips in
    // pixels, but overlayTwips in twips.
    CanvasFacts c;
    c.scaleWidth = width * 15;
    c.scaleHeight = height * 15;
    c.outerWidth = width;
    c.outerHeight = height;
    c.zoom = zoom;
    return c;
}

// A 301 x 200 mm page with a 3 mm bleed and a 22 mm binding margin on a 602 x 400 pixel canvas.
PageGuideFacts Page(const char* type, const char* cover, const char* format, int page, bool rectoOnly = false) {
    PageGuideFacts f;
    f.albumSpec = modGlobal::AlbumSpec{.sPageType = type,
                                  .sCover = cover,
                                  .sFormat = format,
                                  .bRectoOnly = rectoOnly,
                                  .iBleed = 3,
                                  .iPageWidthMM = 301,
                                  .iPageHeightMM = 200,
                                  .iBindingMarginMM = 22};
    f.iCurPage = static_cast<int16_t>(page);
    f.canvas = Canvas(602, 400);
    return f;
}

// The boxes keep the order of the region, so comparing the result also checks that order. Rings
// and cut rectangles are dropped and op is not looked at, which is why the tests check the
// region's size or its pieces separately.
std::vector<QRect> Strips(const GuideLayout& g) {
    std::vector<QRect> out;
    for (const RegionPiece& p : g.region)
        if (p.shape == Shape::Strip) out.push_back(p.box);
    return out;
}

struct PageCase {
    const char* name;
    PageGuideFacts facts;
    std::optional<float> line0; // x of the middle or binding-margin line; unset: hidden
    bool left, right;           // trim lines 1 and 3 (2 and 4 show on every such page)
};

TEST(PageGuides, LinesByProductCoverFormatAndPage) {
    // The rows separate two choices. The margin side follows the page number unless bRectoOnly is
    // set: page 1 gives 44, page 2 gives 558, page 2 with recto only gives 44 again. The trim line
    // missing from a single spread page follows the page number alone, so with recto only page 2
    // has its margin at 44 and still lacks the left trim.
    const PageCase cases[] = {
        {"A4 bound, odd page: margin on the left", Page("PB", "B", "A4", 1), 44, true, true},
        {"A4 bound, even page: margin on the right", Page("PB", "B", "A4", 2), 558, true, true},
        {"recto only: margin left on an even page", Page("PB", "B", "A4", 2, true), 44, true, true},
        {"A3", Page("PB", "H", "A3", 3), 44, true, true},
        {"A5 with a spine cover", Page("PB", "B", "A5", 1), 44, true, true},
        {"LUX with a cover containing B", Page("PB", "BP", "LUX2", 1), 44, true, true},
        {"A4P is not A4", Page("PB", "B", "A4P", 1), std::nullopt, true, true},
        {"A5 with cover H", Page("PB", "H", "A5", 1), std::nullopt, true, true},
        {"cover W", Page("PB", "W", "A4", 1), std::nullopt, true, true},
        {"cover WP", Page("PB", "WP", "A4", 1), std::nullopt, true, true},
        {"LUX without B", Page("PB", "H", "LUX2", 1), std::nullopt, true, true},
        {"calendar", Page("KAL12", "B", "A4", 1), std::nullopt, true, true},
        {"poster", Page("PS30", "B", "A4", 1), std::nullopt, true, true},
        {"card cover", Page("PB", "CRD", "A4", 1), std::nullopt, true, true},
        {"folded card: middle line", Page("CRD7", "CRD", "A4", 1), 301, true, true},
        {"spread in a _2 format: middle line", Page("PB", "SP", "A4_2", 2), 301, true, true},
        {"single spread page, even: no left trim", Page("PB", "SP", "A4", 2), 558, false, true},
        {"single spread page, odd: no right trim", Page("PB", "SP", "A4", 3), 44, true, false},
        {"single spread page, recto only keeps the parity", Page("PB", "SP", "A5", 2, true), 44, false, true},
        {"single spread page without margin", Page("PB", "SP", "B6", 3), std::nullopt, true, false},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GuideLayout g = PageGuides(c.facts);
        EXPECT_TRUE(g.overlayShown);
        // A failed ASSERT returns from the test body, so a wrong visibility here also ends the
        // rows that follow; the EXPECT checks let them run on.
        ASSERT_EQ(g.lines[0].visible, c.line0.has_value());
        if (c.line0) {
            EXPECT_FLOAT_EQ(g.lines[0].x1, *c.line0);
            EXPECT_EQ(g.lines[0].x2, g.lines[0].x1);
            EXPECT_EQ(g.lines[0].y1, 0);
            EXPECT_FLOAT_EQ(g.lines[0].y2, 400);
        }
        EXPECT_EQ(g.lines[1].visible, c.left);
        EXPECT_TRUE(g.lines[2].visible);
        EXPECT_EQ(g.lines[3].visible, c.right);
        EXPECT_TRUE(g.lines[4].visible);
        // Lines from 5 up are the spine lines that CoverGuides places; a page leaves them hidden.
        for (int i = 5; i < kLines; ++i) EXPECT_FALSE(g.lines[i].visible) << i;
        // Hidden lines are still placed.
        EXPECT_FLOAT_EQ(g.lines[1].x1, 6);
        EXPECT_FLOAT_EQ(g.lines[3].x1, 596);
        EXPECT_FALSE(g.rounded);
        EXPECT_FALSE(g.circle);
    }
}

TEST(PageGuides, RegionIsOnePixelStripsOfTheShownLinesInOrder) {
    const GuideLayout odd = PageGuides(Page("PB", "B", "A4", 1));
    EXPECT_EQ(odd.overlayTwips, QRect(0, 0, 9030, 6000));
    // Pieces follow the line index: margin, left, top, right, bottom. A vertical line becomes a
    // strip 1 pixel wide over the height of 400, a horizontal one a strip 1 pixel high over the
    // width of 602.
    EXPECT_EQ(Strips(odd), (std::vector<QRect>{QRect(44, 0, 1, 400), QRect(6, 0, 1, 400), QRect(0, 6, 602, 1),
                                              QRect(596, 0, 1, 400), QRect(0, 394, 602, 1)}));
    // Strips() would silently leave out a ring or a cut, so the full count is needed to show that
    // the region holds nothing else.
    EXPECT_EQ(odd.region.size(), 5u);
    for (const RegionPiece& p : odd.region) EXPECT_EQ(p.op, Op::Add);

    const GuideLayout spread = PageGuides(Page("PB", "SP", "A4", 2));
    EXPECT_EQ(Strips(spread), (std::vector<QRect>{QRect(558, 0, 1, 400), QRect(0, 6, 602, 1),
                                                 QRect(596, 0, 1, 400), QRect(0, 394, 602, 1)}));
}

TEST(PageGuides, StripCornersRoundHalvesToEvenEachOnItsOwn) {
    // A middle line at x = 2.5: its left edge rounds down to 2, its right edge (3.5) up to 4.
    PageGuideFacts f = Page("CRD7", "CRD", "A4", 1);
    f.canvas = Canvas(5, 4.5);
    const GuideLayout g = PageGuides(f);
    EXPECT_FLOAT_EQ(g.lines[0].x1, 2.5f);
    // The bottom corner rounds as well, 4.5 down to 4. Rounding the strip's width of 1 instead of
    // its two edges would give a different box.
    EXPECT_EQ(Strips(g).front(), QRect(2, 0, 2, 4));
    // The overlay's twips box is rounded too: 4.5 px is 67.5 twips.
    f.canvas.scaleLeft = 10.5;
    f.canvas.scaleTop = 11.5;
    // Here position and size are rounded separately, unlike the strips: 10.5 gives 10, 11.5 gives
    // 12, the width stays 75 and 67.5 gives 68. Rounding the corners would give a width of 76
    // instead, from 85.5 rounded to 86 less 10.
    EXPECT_EQ(PageGuides(f).overlayTwips, QRect(10, 12, 75, 68));
}

TEST(PageGuides, CardsWithoutGuidesHideTheOverlayAndCaptions) {
    for (const char* type : {"CRD4", "CRD5", "CRD6"}) {
        SCOPED_TRACE(type);
        const GuideLayout g = PageGuides(Page(type, "CRD", "A4", 1));
        EXPECT_FALSE(g.overlayShown);
        EXPECT_TRUE(g.region.empty());
        for (const GuideLine& l : g.lines) EXPECT_FALSE(l.visible);
        // The two captions stay in the list although hidden, so whoever walks through it has to go
        // by shown and not by the count.
        ASSERT_EQ(g.captions.size(), 2u);
        for (const Caption& c : g.captions) EXPECT_FALSE(c.shown);
    }
}

struct CaptionCase {
    const char* name;
    const char* type;
    int page;
    float zoom;
    const char* front; // nullptr: both captions hidden
    const char* back;
};

TEST(PageGuides, FoldedCardCaptionsAtZoomOne) {
    const CaptionCase cases[] = {
        {"outside", "CRD7", 1, 1, "sOutFront", "sOutBack"},
        {"inside", "CRD11", 2, 1, "sInRight", "sInLeft"},
        {"zoomed in", "CRD7", 1, 1.5f, nullptr, nullptr},
        {"not a folded card", "PB", 1, 1, nullptr, nullptr},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        PageGuideFacts f = Page(c.type, "CRD", "A4", c.page);
        f.canvas.zoom = c.zoom;
        const GuideLayout g = PageGuides(f);
        EXPECT_TRUE(g.overlayShown);
        ASSERT_EQ(g.captions.size(), 2u);
        for (const Caption& cap : g.captions) {
            // The captions need a folded card at zoom 1. When they are hidden their key is empty
            // too, whereas the hidden captions of a cover keep theirs.
            EXPECT_EQ(cap.shown, c.front != nullptr);
            if (!c.front) {
                EXPECT_TRUE(cap.key.isEmpty());
                continue;
            }
            // The captions start at the lower edge of the canvas, its outer height of 400.
            EXPECT_EQ(cap.top, 400);
            if (cap.label == Label::Front) {
                EXPECT_EQ(cap.key, c.front);
                // The front caption is aligned by its right end at nine tenths of the width: 0.9 x
                // 602 = 541.8, less the text width of 40 gives 501.8, rounded to 502. The back
                // caption starts at one tenth, so its own width does not matter.
                EXPECT_EQ(CaptionLeft(cap, 40), 502); // ends at 541.8
            } else {
                EXPECT_EQ(cap.label, Label::Back);
                EXPECT_EQ(cap.key, c.back);
                EXPECT_EQ(CaptionLeft(cap, 40), 60); // 60.2
            }
        }
        if (c.zoom != 1) {
            EXPECT_TRUE(g.lines[0].visible); // the guides stay
        }
    }
}

TEST(PageGuides, SmallProductsGetTheRoundedOutlineInPlaceOfTrimLines) {
    // 10A7 on every page and 20A7R on its first: the ring along the trim rectangle only.
    const std::pair<const char*, int> rows[] = {{"10A7", 1}, {"10A7", 2}, {"20A7R", 1}};
    for (const auto& [type, page] : rows) {
        SCOPED_TRACE(type);
        const GuideLayout g = PageGuides(Page(type, "P", "A7", page));
        EXPECT_TRUE(g.overlayShown);
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(g.lines[i].visible) << i;
        ASSERT_TRUE(g.rounded);
        // The trim rectangle runs from 6, 6 to 596, 394, which makes it 590 x 388.
        EXPECT_EQ(*g.rounded, QRect(6, 6, 590, 388));
        EXPECT_FALSE(g.circle);
        ASSERT_EQ(g.region.size(), 1u);
        const RegionPiece& ring = g.region[0];
        EXPECT_EQ(ring.shape, Shape::RoundRing);
        // The ring's outer box is one pixel larger than the rectangle it follows, and the inner
        // box starts one pixel further in: 6 to 597 outside and 7 to 596 inside leave a line one
        // pixel thick on both sides.
        EXPECT_EQ(ring.box, QRect(6, 6, 591, 389));
        EXPECT_EQ(ring.inner, QRect(7, 7, 589, 387));
        EXPECT_EQ(ring.corner, 101); // 0.168 x 602 = 101.136
    }
}

TEST(PageGuides, RingedProductLaterPagesCircleTheFirstHole) {
    PageGuideFacts f = Page("20A7R", "P", "A7", 2);
    // Hole centred at (30, 25) pixels.
    f.firstHoleTwips = QRectF(300, 225, 300, 300);
    const GuideLayout g = PageGuides(f);
    ASSERT_TRUE(g.circle);
    // The circle starts at the trim corner and is centred on the hole, so its size is twice the
    // distance between them: 2 x (30 - 6) = 48 and 2 x (25 - 6) = 38.
    EXPECT_EQ(*g.circle, QRect(6, 6, 48, 38));
    ASSERT_EQ(g.region.size(), 3u);
    EXPECT_EQ(g.region[0].shape, Shape::RoundRing);
    // The rounded corner at the top left is cut away: (6 + 48) / 1.6 = 33.75, (6 + 38) / 1.6 = 27.5.
    EXPECT_EQ(g.region[1].op, Op::Cut);
    EXPECT_EQ(g.region[1].shape, Shape::Rect);
    EXPECT_EQ(g.region[1].box, QRect(0, 0, 34, 28));
    // The order matters: the circle reaches from 6 to 54 and overlaps the cut rectangle, so a cut
    // made after it would take away its upper left arc.
    EXPECT_EQ(g.region[2].op, Op::Add);
    EXPECT_EQ(g.region[2].shape, Shape::EllipseRing);
    EXPECT_EQ(g.region[2].box, QRect(6, 6, 49, 39));
    EXPECT_EQ(g.region[2].inner, QRect(7, 7, 47, 37));
}

TEST(PageGuides, CoverPRingOnlyWhereTheShapeWasPlaced) {
    // Without a placed box, cover P yields just the four trim strips; this format has no margin
    // line.
    PageGuideFacts f = Page("PB", "P", "A6", 1);
    GuideLayout g = PageGuides(f);
    EXPECT_EQ(g.region.size(), 4u);
    for (const RegionPiece& p : g.region) EXPECT_EQ(p.shape, Shape::Strip);

    f.placedRoundedBox = QRect(10, 20, 100, 50);
    g = PageGuides(f);
    // The ring comes after the strips and adds to them, where the small products have it in place
    // of the trim lines. It follows the placed box, not the trim rectangle.
    ASSERT_EQ(g.region.size(), 5u);
    EXPECT_EQ(g.region[4].shape, Shape::RoundRing);
    EXPECT_EQ(g.region[4].box, QRect(10, 20, 101, 51));
    EXPECT_EQ(g.region[4].corner, 102); // 0.170 x 602 = 102.34
    EXPECT_FALSE(g.rounded);            // neither placed nor shown here
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(g.lines[i].visible) << i;

    // The box is still set here, so it is the cover WP alone that takes the ring away.
    f.albumSpec.sCover = "WP";
    EXPECT_EQ(PageGuides(f).region.size(), 4u);
}

// A cover part of width x 200 mm shown at 2 pixels a millimetre.
CoverGuideFacts Cover(const char* cover, const char* format, int widthMM, int spineMM, int pages = 20,
                      int part = 1, float zoom = 1) {
    // With 2 pixels a millimetre, half a width in millimetres on each side of the middle is the
    // same number in pixels. For the 400 mm cover the middle is at 400, so a 19 mm spine gives
    // lines at 381 and 419.
    CoverGuideFacts f;
    f.albumSpec = modGlobal::AlbumSpec{
        .sCover = cover, .sFormat = format, .iPages = static_cast<int16_t>(pages), .iBleed = 3};
    f.iCoverWidthMM = static_cast<int16_t>(widthMM);
    f.iCoverHeightMM = 200;
    f.iCurCover = static_cast<int16_t>(part);
    f.iSpineWidthMM = static_cast<int16_t>(spineMM);
    f.canvas = Canvas(2.0 * widthMM, 400, zoom);
    return f;
}

struct CoverCase {
    const char* name;
    CoverGuideFacts facts;
    std::array<std::optional<float>, kLines> at; // x of vertical lines, y of horizontal; unset: hidden
};

TEST(CoverGuides, LinesByCoverAndFormat) {
    const std::nullopt_t no = std::nullopt;
    const CoverCase cases[] = {
        {"spine cover", Cover("B", "A4", 400, 19), {no, no, no, no, no, 381, 419, no, no}},
        {"spine cover BP", Cover("BP", "A4", 400, 19, 20, 2), {no, no, no, no, no, 381, 419, no, no}},
        {"spread, other format", Cover("SP", "A4", 400, 12), {no, 18, 18, 782, 382, 388, 412, 380, 420}},
        {"spread, bleed format, no spine", Cover("SP", "C6_2", 400, 0), {no, 6, 6, 794, 394, 400, 400, no, no}},
        {"lower-case b6 is not a bleed format", Cover("SP", "b6", 400, 12), {no, 18, 18, 782, 382, 388, 412, 380, 420}},
        {"B6 is", Cover("SP", "B6", 400, 12), {no, 6, 6, 794, 394, 388, 412, no, no}},
        {"58 pages widen the spine zone", Cover("SP", "A4", 400, 12, 58), {no, 18, 18, 782, 382, 388, 412, 374, 426}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GuideLayout g = CoverGuides(c.facts);
        EXPECT_TRUE(g.overlayShown);
        std::vector<QRect> strips;
        for (int i = 0; i < kLines; ++i) {
            const GuideLine& l = g.lines[i];
            ASSERT_EQ(l.visible, c.at[i].has_value()) << i;
            if (!l.visible) continue;
            const bool horizontal = i == 2 || i == 4;
            EXPECT_FLOAT_EQ(horizontal ? l.y1 : l.x1, *c.at[i]) << i;
            EXPECT_FLOAT_EQ(horizontal ? l.x2 : l.y2, horizontal ? c.facts.canvas.outerWidth : 400) << i;
            const int at = static_cast<int>(*c.at[i]);
            // The expected strips are gathered from the same row in index order, so the region
            // must match the visible lines one for one. The cast loses nothing because the
            // positions in the table are whole numbers.
            strips.push_back(horizontal ? QRect(0, at, 800, 1) : QRect(at, 0, 1, 400));
        }
        EXPECT_EQ(Strips(g), strips);
        EXPECT_EQ(g.region.size(), strips.size());
    }
}

TEST(CoverGuides, SpineZoneAllowanceByPageCount) {
    // The pairs sit on both sides of each step: the allowance changes at 28, 43 and 58 pages and
    // stays at 14 mm from there on.
    const std::pair<int, int> rows[] = {{0, 8}, {27, 8}, {28, 10}, {42, 10}, {43, 12}, {57, 12}, {58, 14}, {200, 14}};
    for (const auto& [pages, mm] : rows) EXPECT_EQ(SpineZoneAllowance(pages), mm) << pages;
}

TEST(CoverGuides, BleedFormatsMatchExactly) {
    for (const char* f : {"C6_2", "B6", "B6_2", "LUX4", "LUX4_2", "B5P", "B5P_2"}) EXPECT_TRUE(IsBleedGuideFormat(f)) << f;
    // Case, a trailing blank and a longer or shorter name each make the format a different one.
    for (const char* f : {"b6", "c6_2", "B6 ", "LUX4_22", "C6", "", "B5"}) EXPECT_FALSE(IsBleedGuideFormat(f)) << f;
}

TEST(CoverGuides, OtherCoversShowNothingButRefreshTheCaptionTexts) {
    for (const char* cover : {"W", "WP", "H", "P", "N", ""}) {
        SCOPED_TRACE(cover);
        const GuideLayout g = CoverGuides(Cover(cover, "A4", 400, 19));
        EXPECT_FALSE(g.overlayShown);
        EXPECT_TRUE(g.region.empty());
        for (const GuideLine& l : g.lines) EXPECT_FALSE(l.visible);
        ASSERT_EQ(g.captions.size(), 3u);
        for (const Caption& c : g.captions) {
            EXPECT_FALSE(c.shown);
            // The keys are filled in even though nothing is shown, so the caption texts can be set
            // while the captions are hidden.
            EXPECT_FALSE(c.key.isEmpty());
        }
    }
}

struct CoverCaptionCase {
    const char* name;
    CoverGuideFacts facts;
    bool shown;
    bool frontLeft; // the front caption starts at a tenth (inside layout)
};

TEST(CoverGuides, PanelCaptions) {
    // Inside layout needs both a spine cover and part 2: BP on part 2 swaps front and back, while
    // SP on part 2 hides the captions and keeps them placed as outside.
    const CoverCaptionCase cases[] = {
        {"spine cover outside", Cover("B", "A4", 400, 19), true, false},
        {"spine cover inside", Cover("BP", "A4", 400, 19, 20, 2), true, true},
        {"spread outside", Cover("SP", "A4", 400, 12), true, false},
        {"spread has no inside layout", Cover("SP", "A4", 400, 12, 20, 2), false, false},
        {"outer back part", Cover("B", "A4", 400, 19, 20, 4), false, false},
        {"zoomed in", Cover("B", "A4", 400, 19, 20, 1, 1.25f), false, false},
    };
    for (const CoverCaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GuideLayout g = CoverGuides(c.facts);
        EXPECT_TRUE(g.lines[5].visible); // the guides do not depend on zoom or part
        ASSERT_EQ(g.captions.size(), 3u);
        for (const Caption& cap : g.captions) {
            EXPECT_EQ(cap.shown, c.shown);
            // Positions and keys are checked for the hidden rows too, as hiding a caption does not
            // stop it from being placed.
            EXPECT_EQ(cap.top, 400);
            switch (cap.label) {
            case Label::Ridge:
                EXPECT_EQ(cap.key, "lblRidge.Caption");
                EXPECT_EQ(CaptionLeft(cap, 60), 370); // centred on 400
                break;
            case Label::Front:
                EXPECT_EQ(cap.key, "lblFront.Caption");
                // On the 800 pixel canvas the left place starts at a tenth, 80, and the right
                // place ends at nine tenths, 720, less the text width of 60 gives 660. Front and
                // back swap these two places.
                EXPECT_EQ(CaptionLeft(cap, 60), c.frontLeft ? 80 : 660);
                break;
            case Label::Back:
                EXPECT_EQ(cap.key, "lblBack.Caption");
                EXPECT_EQ(CaptionLeft(cap, 60), c.frontLeft ? 660 : 80);
                break;
            }
        }
    }
}

} // namespace
