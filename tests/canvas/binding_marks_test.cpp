// Binding-mark geometry: the hole shapes each product loads and where the holes, rivets and labels
// land on pages and cover parts, checked against sizes worked out by hand in millimetres.
#include "canvas/guides/binding_marks.h"

#include "platform/strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace guides;

// Builds the smallest input the placement calls need. Holes are switched on here, so a test for a
// product without holes must clear bHoles itself. Sizes in millimetres, margin and page count keep
// the defaults of BindingFacts unless the test sets them.
BindingFacts Facts(const char* pageType, const char* cover, const char* format) {
    BindingFacts f;
    f.albumSpec = modGlobal::AlbumSpec{.sPageType = pageType, .sCover = cover, .sFormat = format, .bHoles = true};
    return f;
}

// Both ends are included, so Range(1, 1) gives one index, and a last below first gives an empty
// list.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

// The first list is taken by value because it is extended and returned; the caller's copy stays as
// it was.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Looks a mark up by its index, not its position in the vector, because calendar rows skip
// indices: in KALP, hole 15 is the eleventh entry. The result refers into marks, so marks must
// outlive it.
const Mark& Hole(const BindingMarks& marks, int index) {
    for (const Mark& m : marks.holes)
        if (m.index == index) return m;
    // Static, because a reference to it is returned. A missing hole then fails the test with its
    // number, and the remaining checks still run against this placeholder.
    static const Mark none{-1};
    ADD_FAILURE() << "hole " << index << " not placed";
    return none;
}

// Keeps the order in which the marks were placed, so comparing with a Range checks the order as
// well as the set.
std::vector<int> Indices(const BindingMarks& marks) {
    std::vector<int> v;
    for (const Mark& m : marks.holes) v.push_back(m.index);
    return v;
}

// One product and the hole set it must load. An empty index list means no holes are loaded, and
// shape is then not compared.
struct LoadRow {
    const char* pageType;
    const char* cover;
    const char* format;
    HoleShape shape;
    std::vector<int> indices;
};

// Page type, cover and format together choose the set: 24A4P gives 23 rectangles with a WP cover
// but 36 ovals with B, and 24A7 gives 8 ovals with W but a single one with H. The gaps in the KALP
// and KALA3P index lists leave room for the half circle, which is the last index.
TEST(BindingMarks, LoadHolesCountsAndShapesPerProduct) {
    const LoadRow rows[] = {
        {"24A4P", "WP", "A4P", HoleShape::Rectangle, Range(1, 23)},
        {"24A4P", "B", "A4P", HoleShape::Oval, Range(1, 36)},
        {"AGA4_", "", "A4", HoleShape::Rectangle, Range(1, 23)},
        {"24A3", "W", "A3", HoleShape::Rectangle, Range(1, 23)},
        {"24A4", "W", "A4", HoleShape::Rectangle, Range(1, 16)},
        {"AGA5_", "", "A5", HoleShape::Rectangle, Range(1, 16)},
        {"AGA6", "", "A6", HoleShape::Rectangle, Range(1, 11)},
        {"24A5", "W", "A5", HoleShape::Rectangle, Range(1, 11)},
        {"24A7", "W", "A7", HoleShape::Oval, Range(1, 8)},
        {"24A7", "H", "A7", HoleShape::Oval, Range(1, 1)},
        {"KALA3P", "W", "A3P", HoleShape::Rectangle, {}},  // a wire calendar matches no wire row
        {"KALA3P", "", "A3P", HoleShape::Oval, Join(Range(1, 15), Range(20, 35))},
        {"KALP", "", "A4P", HoleShape::Oval, Join(Range(1, 10), Range(15, 25))},
        {"KAL", "", "A4", HoleShape::Oval, Range(1, 25)},
        {"KALBUR", "", "A4", HoleShape::Oval, Range(1, 24)},
        {"24A3", "B", "A3", HoleShape::Oval, Range(1, 3)},
        {"24PSA5P", "", "A5P", HoleShape::Oval, Range(1, 18)},
        {"24A5", "H", "A5", HoleShape::Oval, Range(1, 18)},
        {"24LUX2", "B", "LUX2", HoleShape::Oval, Range(1, 2)},
        {"24LUX", "B", "LUX", HoleShape::Oval, Range(1, 3)},
        {"24LUX", "H", "LUX", HoleShape::Oval, Range(1, 36)},
        {"24PSA4", "", "A4", HoleShape::Oval, Range(1, 36)},
        {"24A4", "B", "A4", HoleShape::Oval, Range(1, 2)},
    };
    for (const LoadRow& row : rows) {
        const HoleSet set = LoadHoles(Facts(row.pageType, row.cover, row.format));
        EXPECT_EQ(set.indices, row.indices) << row.pageType << " " << row.cover;
        if (!row.indices.empty()) {
            EXPECT_EQ(set.shape, row.shape) << row.pageType << " " << row.cover;
        }
    }
    // Without bHoles the set is empty even for a product that otherwise loads 23 holes.
    BindingFacts none = Facts("24A4P", "WP", "A4P");
    none.albumSpec.bHoles = false;
    EXPECT_TRUE(LoadHoles(none).indices.empty());
}

// drawn tells whether the call handled the page at all. It stays false for page 0, for a product
// without holes, and for a spread page before the last one.
TEST(BindingMarks, PageEntryLeavesMarksAlone) {
    BindingFacts f = Facts("24A4", "B", "A4");
    EXPECT_FALSE(PageBindingMarks(f, 6020, 4280, 0).drawn);
    f.albumSpec.bHoles = false;
    EXPECT_FALSE(PageBindingMarks(f, 6020, 4280, 3).drawn);
    BindingFacts spread = Facts("20B6_2", "SP", "B6_2");
    spread.albumSpec.bHoles = false;
    spread.albumSpec.iPages = 20;
    EXPECT_FALSE(PageBindingMarks(spread, 6020, 4280, 19).drawn);
    // The last spread page counts as drawn even with holes off, yet B6_2 gets no barcode there, so
    // both holes and label stay empty.
    const BindingMarks last = PageBindingMarks(spread, 6020, 4280, 20);
    EXPECT_TRUE(last.drawn);
    EXPECT_TRUE(last.holes.empty());
    EXPECT_FALSE(last.label.has_value());
}

// At 6020 units for 301 mm, a millimetre is 20 units and the 22 mm margin is 440. The hole is a
// fiftieth of the page width, 120.4, and sits in the middle of the margin: (440 - 120.4) / 2 =
// 159.8, rounded to 160. The tops are 4280 / 5 = 856 and, mirrored from the bottom, 4280 - 856 -
// 120.4 = 3303.6, rounded to 3304.
TEST(BindingMarks, PhotoBookHolesFollowPageSide) {
    BindingFacts f = Facts("24A4", "B", "A4");
    f.albumSpec.iBindingMarginMM = 22;
    f.albumSpec.iPageWidthMM = 301;
    const BindingMarks right = PageBindingMarks(f, 6020, 4280, 3);
    // An assertion rather than an expectation, because the lines below index into holes and must
    // not run if the marks are missing.
    ASSERT_EQ(Indices(right), Range(1, 2));
    EXPECT_FLOAT_EQ(float(right.holes[0].width), 120.4f);
    EXPECT_FLOAT_EQ(float(right.holes[0].height), 120.4f);
    EXPECT_EQ(right.holes[0].left, 160);
    EXPECT_EQ(right.holes[0].top, 856);
    EXPECT_EQ(right.holes[1].top, 3304);
    // Even pages have the margin on the right: 6020 - 440 + 159.8 = 5739.8, rounded to 5740. The
    // tops do not change.
    const BindingMarks left = PageBindingMarks(f, 6020, 4280, 4);
    EXPECT_EQ(left.holes[0].left, 5740);
    EXPECT_EQ(left.holes[1].left, 5740);
    EXPECT_EQ(left.holes[1].top, 3304);
    // With bRectoOnly, an even page is laid out like an odd one, so page 4 has its holes on the
    // left again.
    f.albumSpec.bRectoOnly = true;
    EXPECT_EQ(PageBindingMarks(f, 6020, 4280, 4).holes[0].left, 160);
}

// One hole on one page: W and H are the page box, left and top the rounded corner, width and
// height the unrounded size.
struct HoleRow {
    const char* pageType;
    const char* cover;
    const char* format;
    double W, H;
    int page;
    int index;
    int32_t left, top;
    double width, height;
};

// The first and last holes of a row pin down its start and pitch. For the 24A4P wire page, 4700 /
// 47 = 100 is the slot height and the pitch is 200, so hole 23 has its top at 100 + 22 x 200 =
// 4500. On page 2 the left becomes 3340 - 75 - 50 = 3215. The 24PSA rows run along the top edge
// instead: for 24PSA5P hole 18 has its left at 120 + 17 x 160 = 2840.
TEST(BindingMarks, PageHolePositions) {
    const HoleRow rows[] = {
        {"24LUX", "H", "LUX", 6080, 4000, 1, 1, 80, 160, 80, 80},
        {"24LUX", "H", "LUX", 6080, 4000, 1, 36, 80, 5760, 80, 80},
        {"24LUX", "H", "LUX", 6080, 4000, 2, 36, 5920, 5760, 80, 80},
        {"24A4P", "WP", "A4P", 3340, 4700, 1, 1, 75, 100, 50, 100},
        {"24A4P", "WP", "A4P", 3340, 4700, 1, 23, 75, 4500, 50, 100},
        {"24A4P", "WP", "A4P", 3340, 4700, 2, 23, 3215, 4500, 50, 100},
        {"AGA5_", "", "A5", 2980, 4200, 1, 1, 100, 127, 100, 100},
        {"AGA5_", "", "A5", 2980, 4200, 2, 16, 2780, 3945, 100, 100},
        {"24A7", "W", "A7", 2520, 1800, 1, 1, 100, 150, 100, 100},
        {"24A7", "W", "A7", 2520, 1800, 2, 8, 2320, 1550, 100, 100},
        {"24A7", "H", "A7", 2520, 3900, 2, 1, 300, 300, 300, 300},
        {"24PSA4", "", "A4", 6020, 4280, 2, 1, 160, 80, 80, 80},
        {"24PSA4", "", "A4", 6020, 4280, 2, 36, 5760, 80, 80, 80},
        {"24PSA5P", "", "A5P", 3040, 4280, 1, 1, 120, 80, 80, 80},
        {"24PSA5P", "", "A5P", 3040, 4280, 1, 18, 2840, 80, 80, 80},
    };
    for (const HoleRow& row : rows) {
        const BindingMarks marks = PageBindingMarks(Facts(row.pageType, row.cover, row.format), row.W, row.H, row.page);
        const Mark& m = Hole(marks, row.index);
        // Stored as a message so that the four checks below can share the same text.
        const auto what = testing::Message() << row.pageType << " page " << row.page << " hole " << row.index;
        EXPECT_EQ(m.left, row.left) << what;
        EXPECT_EQ(m.top, row.top) << what;
        EXPECT_NEAR(m.width, row.width, 1e-4) << what;
        EXPECT_NEAR(m.height, row.height, 1e-4) << what;
    }
    // This row is checked in units of its own hole size: holes start 1.5 sizes down and step by
    // two, so hole 18 begins at 1.5 + 17 x 2 = 35.5 sizes.
    BindingFacts a5h = Facts("24A5", "H", "A5");
    const BindingMarks marks = PageBindingMarks(a5h, 4280, 6020, 1);
    ASSERT_EQ(Indices(marks), Range(1, 18));
    const double s = marks.holes[0].width;
    EXPECT_EQ(marks.holes[0].top, platform::RoundEven(1.5 * s));
    EXPECT_EQ(marks.holes[17].top, platform::RoundEven(35.5 * s));
}

// KALP at 4280 wide has holes of 4280 / 50 = 85.6 at a pitch of 171.2. Hole 15 keeps the place it
// would have without the gap: 114.13 + 14 x 171.2 = 2510.9, rounded to 2511. Index 25 is the half
// circle: five hole sizes wide, 428, centred at (4280 - 428) / 2 = 1926, and raised by half its
// height to -214, so that only its lower half is on the page.
TEST(BindingMarks, CalendarRowsWithGapAndHalfCircle) {
    BindingFacts kalp = Facts("KALP", "", "A4P");
    kalp.albumSpec.iBindingMarginMM = 10;
    kalp.albumSpec.iPageHeightMM = 301;
    const BindingMarks p = PageBindingMarks(kalp, 4280, 6020, 1);
    EXPECT_EQ(Indices(p), Join(Join(Range(1, 10), Range(15, 24)), {25}));
    EXPECT_FLOAT_EQ(float(Hole(p, 1).width), 85.6f);
    EXPECT_EQ(Hole(p, 1).top, 76);
    EXPECT_EQ(Hole(p, 1).left, 114);
    EXPECT_EQ(Hole(p, 10).left, 1655);
    EXPECT_EQ(Hole(p, 15).left, 2511);
    EXPECT_EQ(Hole(p, 24).left, 4052);
    EXPECT_NEAR(Hole(p, 25).width, 428, 1e-4);
    EXPECT_EQ(Hole(p, 25).left, 1926);
    EXPECT_EQ(Hole(p, 25).top, -214);

    // The wider calendar follows the same scheme with other numbers: the row starts 2.5 hole sizes
    // in, 2.5 x 85.13 = 212.8, and indices 16 to 19 are left out for the half circle, here index
    // 35.
    BindingFacts a3 = Facts("KALA3P", "", "A3P");
    a3.albumSpec.iBindingMarginMM = 10;
    a3.albumSpec.iPageHeightMM = 424;
    const BindingMarks q = PageBindingMarks(a3, 6020, 8480, 2);
    EXPECT_EQ(Indices(q), Join(Join(Range(1, 15), Range(20, 34)), {35}));
    EXPECT_NEAR(Hole(q, 1).width, 85.13, 0.01);
    EXPECT_EQ(Hole(q, 1).top, 77);
    EXPECT_EQ(Hole(q, 1).left, 213);
    EXPECT_EQ(Hole(q, 15).left, 2597);
    EXPECT_EQ(Hole(q, 20).left, 3448);
    EXPECT_EQ(Hole(q, 34).left, 5831);
    EXPECT_NEAR(Hole(q, 35).width, 425.66, 0.01);
    EXPECT_EQ(Hole(q, 35).left, 2797);
    EXPECT_EQ(Hole(q, 35).top, -213);

    // KAL has a full row of 24 and a single hole 25 centred on the opposite edge: (4280 - 85.6) /
    // 2 = 2097.2. On even pages the row is at the top and hole 25 at the bottom, 3040 - 76.3 -
    // 85.6 = 2878.1; on odd pages the two swap.
    BindingFacts kal = Facts("KAL", "", "A4");
    kal.albumSpec.iBindingMarginMM = 10;
    kal.albumSpec.iPageHeightMM = 152;
    kal.albumSpec.bRectoOnly = true;  // the calendars go by the page number alone
    const BindingMarks even = PageBindingMarks(kal, 4280, 3040, 2);
    EXPECT_EQ(Hole(even, 1).top, 76);
    EXPECT_EQ(Hole(even, 25).left, 2097);
    EXPECT_EQ(Hole(even, 25).top, 2878);
    const BindingMarks odd = PageBindingMarks(kal, 4280, 3040, 3);
    EXPECT_EQ(Hole(odd, 24).top, 2878);
    EXPECT_EQ(Hole(odd, 25).top, 76);

    // KALBUR has the row of 24 but no single hole on the opposite edge.
    BindingFacts bur = Facts("KALBUR", "", "A4");
    bur.albumSpec.iBindingMarginMM = 10;
    bur.albumSpec.iPageHeightMM = 152;
    EXPECT_EQ(Indices(PageBindingMarks(bur, 4280, 3040, 3)), Range(1, 24));
}

// Marks that no layout lays out are not returned, so no hole shows at its loading place.
TEST(BindingMarks, OnlyPlacedMarksAreReturned) {
    // The page is still reported as drawn; an empty holes list is not the same as a page left
    // alone.
    const BindingMarks wireCalendar = PageBindingMarks(Facts("KALA3P", "W", "A3P"), 6020, 8480, 1);
    EXPECT_TRUE(wireCalendar.drawn);
    EXPECT_TRUE(wireCalendar.holes.empty());
    // Loading and placing are separate steps: this product loads two holes, but no page layout
    // claims them, so none come back.
    BindingFacts other = Facts("24A6", "H", "A6");
    EXPECT_EQ(LoadHoles(other).indices, Range(1, 2));
    EXPECT_TRUE(PageBindingMarks(other, 3000, 4000, 1).holes.empty());
    // A wire cover of an A7 book: the cover rows lay out no 8-hole column.
    BindingFacts a7 = Facts("24A7", "W", "A7");
    a7.iCoverWidthMM = 109;
    a7.iCoverHeightMM = 78;
    const BindingMarks cover = CoverBindingMarks(a7, 2520, 1800, 1);
    EXPECT_TRUE(cover.drawn);
    EXPECT_TRUE(cover.holes.empty());
}

// With 20 units to the millimetre, the barcode is 7.5 x 5.5 mm: 150 x 110 units. Its right edge
// ends 6000 - 5870 = 130 units, or 6.5 mm, before the page edge.
TEST(BindingMarks, SpreadLastPageBarcode) {
    BindingFacts f = Facts("20B4_2", "SP", "B4_2");
    f.albumSpec.bHoles = false;
    f.albumSpec.iPages = 20;
    f.albumSpec.iPageWidthMM = 300;
    f.albumSpec.iPageHeightMM = 200;
    const BindingMarks marks = PageBindingMarks(f, 6000, 4000, 20);
    ASSERT_TRUE(marks.label.has_value());
    EXPECT_EQ(marks.labelKind, CoverLabel::Barcode);
    EXPECT_EQ(marks.label->left, 5720);
    EXPECT_EQ(marks.label->top, 3806);
    EXPECT_EQ(marks.label->width, 150);
    EXPECT_EQ(marks.label->height, 110);
    // The label is cut one pixel in from each side. At 15 units a pixel, its left is 381.3 and its
    // right 391.3, which give 382 and 390.
    EXPECT_EQ(RegionBox(*marks.label, 15, 15), (PixelBox{382, 255, 390, 260, false}));
    EXPECT_TRUE(marks.holes.empty());
    // These formats get no barcode on the last page. The exclusion concerns pages only: B6_2 does
    // have one on its cover, as the cover label test shows.
    for (const char* excluded : {"C6_2", "B6", "B6_2", "LUX4", "LUX4_2", "B5P", "B5P_2"}) {
        f.albumSpec.sFormat = excluded;
        EXPECT_FALSE(PageBindingMarks(f, 6000, 4000, 20).label.has_value()) << excluded;
    }
}

// RegionBox turns a mark into pixel edges, given the units per pixel in each direction. The
// rectangle spans 75 to 125, so 5 to 8.3 pixels, giving 5 and 8. The ellipse spans 160 to 280.4,
// so 10.7 to 18.7, giving 11 and 19, and then gets one more pixel on the right and bottom: 20. The
// last field is true for an ellipse.
TEST(BindingMarks, RegionBoxesPerCut) {
    const Mark rect{1, 75, 100, 50, 100, MarkCut::Rectangle};
    EXPECT_EQ(RegionBox(rect, 15, 15), (PixelBox{5, 7, 8, 13, false}));
    const Mark oval{1, 160, 856, 120.4, 120.4, MarkCut::Ellipse};
    EXPECT_EQ(RegionBox(oval, 15, 15), (PixelBox{11, 57, 20, 66, true}));
    // Wire pages cut slots as rectangles, wire A7 books their circles as ellipses.
    EXPECT_EQ(PageBindingMarks(Facts("24A4P", "WP", "A4P"), 3340, 4700, 1).holes[0].cut, MarkCut::Rectangle);
    EXPECT_EQ(PageBindingMarks(Facts("24A7", "W", "A7"), 2520, 1800, 1).holes[0].cut, MarkCut::Ellipse);
    EXPECT_EQ(PageBindingMarks(Facts("AGA5_", "", "A5"), 2980, 4200, 1).holes[0].cut, MarkCut::Rectangle);
}

// Cover slots divide the height into 48 parts, unlike the 47 of the 24A4P page: 4800 / 48 = 100,
// so the first top is 1.5 x 100 = 150 and the last 45.5 x 100 = 4550. Even parts mirror the
// column: 3300 - 75 - 50 = 3175. Part 0 is not drawn.
TEST(BindingMarks, WireCoverHoles) {
    BindingFacts f = Facts("24A4P", "WP", "A4P");
    f.iCoverWidthMM = 220;
    f.iCoverHeightMM = 307;
    const BindingMarks odd = CoverBindingMarks(f, 3300, 4800, 1);
    ASSERT_EQ(Indices(odd), Range(1, 23));
    EXPECT_NEAR(odd.holes[0].height, 100, 1e-4);
    EXPECT_NEAR(odd.holes[0].width, 50, 1e-4);
    EXPECT_EQ(odd.holes[0].left, 75);
    EXPECT_EQ(odd.holes[0].top, 150);
    EXPECT_EQ(odd.holes[22].top, 4550);
    EXPECT_EQ(CoverBindingMarks(f, 3300, 4800, 4).holes[0].left, 3175);
    EXPECT_FALSE(CoverBindingMarks(f, 3300, 4800, 0).drawn);

    BindingFacts agenda = Facts("AGA4_", "W", "A4");
    const BindingMarks a = CoverBindingMarks(agenda, 3300, 6100, 3);
    ASSERT_EQ(Indices(a), Range(1, 23));
    EXPECT_NEAR(a.holes[0].width, 100, 1e-4);
    EXPECT_EQ(a.holes[0].left, 100);
    EXPECT_EQ(a.holes[0].top, 191);   // 6100 x 1.5 / 48 = 190.6
    EXPECT_EQ(a.holes[22].top, 5782); // 6100 x 45.5 / 48 = 5782.3
}

// At 10 units to the millimetre, a rivet is 7 mm across and centred in the width: (2000 - 70) / 2
// = 965. The two are symmetric in the height, since 160 - 108 - 7 = 45 mm remain below the second.
// Only part 1 carries them, and they are returned in rivets, not holes.
TEST(BindingMarks, BpCoverRivets) {
    BindingFacts f = Facts("24A4", "BP", "A4");
    f.iCoverWidthMM = 200;
    f.iCoverHeightMM = 160;
    const BindingMarks part1 = CoverBindingMarks(f, 2000, 1600, 1);
    ASSERT_EQ(part1.rivets.size(), 2u);
    EXPECT_NEAR(part1.rivets[0].height, 70, 1e-4);
    EXPECT_NEAR(part1.rivets[0].width, 70, 1e-4);
    EXPECT_EQ(part1.rivets[0].left, 965);
    EXPECT_EQ(part1.rivets[0].top, 450);   // 45 mm
    EXPECT_EQ(part1.rivets[1].top, 1080);  // 108 mm
    EXPECT_EQ(part1.rivets[0].cut, MarkCut::Ellipse);
    EXPECT_TRUE(part1.holes.empty());
    EXPECT_TRUE(CoverBindingMarks(f, 2000, 1600, 2).rivets.empty());
}

// Only wire and spread covers, and the first part of a riveted cover, show the holes frame.
TEST(BindingMarks, CoverFrameShownByCoverType) {
    // drawn and frameShown are separate answers: each of these covers is drawn, but the frame
    // depends on the cover type and, for BP, on the part.
    const struct {
        const char* cover;
        int part;
        bool shown;
    } cases[] = {{"W", 2, true}, {"WP", 4, true}, {"SP", 3, true}, {"BP", 1, true}, {"BP", 2, false},
                 {"B", 1, false}, {"H", 1, false}, {"P", 1, false}, {"N", 1, false}, {"CRD", 1, false}, {"", 1, false}};
    for (const auto& c : cases) {
        BindingFacts f = Facts("24A4", c.cover, "A4");
        f.iCoverWidthMM = 200;
        f.iCoverHeightMM = 160;
        const BindingMarks marks = CoverBindingMarks(f, 2000, 1600, c.part);
        EXPECT_TRUE(marks.drawn) << c.cover;
        EXPECT_EQ(marks.frameShown, c.shown) << c.cover << c.part;
    }
    // The page call shows the frame even for a B cover, whose cover parts do not.
    EXPECT_TRUE(PageBindingMarks(Facts("24A4", "B", "A4"), 6020, 4280, 3).frameShown);
}

// The expected label for one spread format, with its corner and size in twips.
struct LabelCase {
    const char* format;
    CoverLabel kind;
    int32_t left, top, width, height;
};

// C6_2 gets a cover number of 12 x 5 mm, the other rows a barcode of 7.5 x 5.5 mm, the size also
// used on the last spread page. The place differs by format, so each row fixes its own corner.
TEST(BindingMarks, SpreadCoverLabels) {
    // A part of 100 x 100 mm in a box of 10000 x 10000 twips: a millimetre is 100 twips.
    const LabelCase rows[] = {
        {"C6_2", CoverLabel::CoverNumber, 2600, 9100, 1200, 500},
        {"B6_2", CoverLabel::Barcode, 840, 9030, 750, 550},
        {"B3", CoverLabel::Barcode, 1570, 8640, 750, 550},
        {"LUX3_2", CoverLabel::Barcode, 1860, 8610, 750, 550},
        {"B4P", CoverLabel::Barcode, 1860, 8690, 750, 550},
        {"LUX5", CoverLabel::Barcode, 1690, 8520, 750, 550},
        {"C5P_2", CoverLabel::Barcode, 2360, 6920, 750, 550},
    };
    for (const LabelCase& row : rows) {
        BindingFacts f = Facts("20X", "SP", row.format);
        f.albumSpec.bHoles = false;
        f.iCoverWidthMM = 100;
        f.iCoverHeightMM = 100;
        const BindingMarks marks = CoverBindingMarks(f, 10000, 10000, 1);
        // The label is optional and is dereferenced below, so a missing one ends the test here,
        // naming the format.
        ASSERT_TRUE(marks.label.has_value()) << row.format;
        EXPECT_EQ(marks.labelKind, row.kind) << row.format;
        EXPECT_EQ(marks.label->left, row.left) << row.format;
        EXPECT_EQ(marks.label->top, row.top) << row.format;
        EXPECT_EQ(marks.label->width, row.width) << row.format;
        EXPECT_EQ(marks.label->height, row.height) << row.format;
        EXPECT_EQ(marks.label->cut, MarkCut::Inset) << row.format;
        // Only the first cover part carries the label.
        EXPECT_FALSE(CoverBindingMarks(f, 10000, 10000, 2).label.has_value()) << row.format;
    }
    // Spread formats the label table has no place for get no barcode rather than a stray one.
    for (const char* missing : {"C4", "C4_2", "C4P", "C4P_2", "C3", "C3_2", "LUX6", "LUX6_2", "LUX7", "LUX7_2"}) {
        // Holes stay switched on here, unlike in the rows above; the cover is drawn, but both the
        // label and its kind must say that there is none.
        BindingFacts f = Facts("20X", "SP", missing);
        f.iCoverWidthMM = 100;
        f.iCoverHeightMM = 100;
        const BindingMarks marks = CoverBindingMarks(f, 10000, 10000, 1);
        EXPECT_TRUE(marks.drawn) << missing;
        EXPECT_FALSE(marks.label.has_value()) << missing;
        EXPECT_EQ(marks.labelKind, CoverLabel::None) << missing;
    }
}

} // namespace
