// The preview window's arithmetic, case by case: which views a product offers and their cycle, the
// fit to the screen, the paging steps and the typed page number, the true-size placement with its
// scroll ranges, the two-page arrangement, the panel's place and the page order the preview renders.
#include "preview/preview_layout.h"

#include "document/album_spec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace previewlayout;

// Fills the fields that the view, paging and class rules are tested on. Page sizes are left at the
// spec's defaults, so a test of fit or placement wraps the result in Sized. The page count narrows
// to 16 bits and has to stay within 32767.
modGlobal::AlbumSpec Album(const char* pageType, const char* cover = "", const char* format = "", int pages = 0,
                           bool rectoOnly = false) {
    modGlobal::AlbumSpec a;
    a.sPageType = QString::fromLatin1(pageType);
    a.sCover = QString::fromLatin1(cover);
    a.sFormat = QString::fromLatin1(format);
    a.iPages = static_cast<int16_t>(pages);
    a.bRectoOnly = rectoOnly;
    return a;
}

// Takes the spec by value and returns the changed copy, so it can wrap Album(...) inside a table
// row. The two sizes describe the same page: millimetres lead to true size and margins, units are
// the page's own coordinates. 100 mm held as 1000 units gives 10 units a millimetre.
modGlobal::AlbumSpec Sized(modGlobal::AlbumSpec a, int mmW, int mmH, int unitsW, int unitsH) {
    a.iPageWidthMM = static_cast<int16_t>(mmW);
    a.iPageHeightMM = static_cast<int16_t>(mmH);
    a.lPageWidth = unitsW;
    a.lPageHeight = unitsH;
    return a;
}

// A screen of 1600 x 1000 pixels, in twips.
const QSizeF kScreen(24000, 15000);

// Several rows differ from a neighbour in one field, so that a failure points at the clause. 24A4
// with cover BP is offered until rectoOnly is set, and 15B6 with cover SP loses the view once its
// format ends in "_2". A new clause must keep its place in the order, as an earlier one decides
// first.
TEST(PreviewViews, TheTwoPageViewIsOfferedByTheFirstClauseThatHolds) {
    struct Case {
        const char *pageType, *cover, *format;
        bool rectoOnly, offered;
    } cases[] = {
        {"KALA3P", "", "A3", false, false},   // one-sided calendar
        {"KAL", "", "A4", false, true},
        {"15B6_2", "SP", "B6_2", false, false}, // a spread album of a "_2" format
        {"15B6", "SP", "B6", false, true},
        {"24A4", "BP", "A4", false, true},
        {"24A4", "BP", "A4", true, false},    // printed on one side
        {"26A3", "BP", "A3", false, true},
        {"20A5P", "P", "A5P", false, true},
        {"LUX2", "BP", "LUX2", false, true},
        {"LUX2", "SP", "LUX2_2", false, false},
        {"PS24A4", "BP", "PSA4", false, false},
        {"A4R", "CRD", "A4", false, false},   // an album-format card
        {"CRD3", "", "", false, true},
        {"CRD4", "", "", false, true},
        {"CV60X40_", "", "", false, false},
    };
    // The page count is fixed at 24 in every row, so the result can differ only through type,
    // cover, format and one-sided printing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.cover + " " + c.format);
        EXPECT_EQ(TwoPageViewOffered(Album(c.pageType, c.cover, c.format, 24, c.rectoOnly)), c.offered);
    }
}

// The page type alone decides here, since cover and format stay empty and the page count is 0.
// POSTER is the near miss: it is a single item like the wall art, yet its view can still be
// changed.
TEST(PreviewViews, WallArtShowsTheFitViewOnly) {
    struct Case {
        const char* pageType;
        bool enabled;
    } cases[] = {{"CV60X40_", false}, {"DB40X30_", false}, {"PX90X60_", false}, {"PT50X70_", false},
                 {"24A4", true},      {"KAL", true},       {"CRD4", true},      {"POSTER", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageType);
        EXPECT_EQ(ChangeViewEnabled(Album(c.pageType)), c.enabled);
    }
}

// The next view follows from the view shown and two flags, with no stored position in the cycle.
// The cover row sets twoPages to true on purpose: a cover skips the two-page view even where the
// product offers it for its pages.
TEST(PreviewViews, TheCycleRunsOnTheViewItselfWithAndWithoutTwoPagesAndOnTheCover) {
    struct Case {
        const char* what;
        bool cover, twoPages;
        std::vector<View> cycle; // from the fit view, press after press
    } cases[] = {
        {"pages with two pages", false, true, {View::TwoPages, View::TrueSize, View::FitScreen, View::TwoPages}},
        {"pages without", false, false, {View::TrueSize, View::FitScreen, View::TrueSize}},
        {"cover", true, true, {View::TrueSize, View::FitScreen, View::TrueSize}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result of one press is the input of the next, so a wrong step also upsets the
        // presses after it. Each list ends one press past the return to the fit view, which shows
        // that the cycle closes and starts again.
        View shown = View::FitScreen;
        for (View expected : c.cycle) {
            shown = NextView(shown, c.cover, c.twoPages);
            EXPECT_EQ(shown, expected);
        }
    }
}

// The scale is the smaller of window over item on the two axes, and the margin enlarges the item
// before that division. For CRD4 the height becomes 1400 + 2 x 5 x 10 = 1500 units, so 10000 /
// 1500 = 6.6667. The box is then 1400 x 6.6667 = 9333.33 high, without the margin, and centring
// leaves 333.33 above it.
TEST(PreviewFit, GroupOfFourCardsKeepFiveMillimetresEachSideOtherItemsFillTheTighterAxis) {
    // A card of 100 x 140 mm held as 1000 x 1400 units: 10 units a millimetre.
    struct Case {
        const char* pageType;
        bool cover;
        QSizeF window;
        float scale;
        QRectF box;
    } cases[] = {
        // Height the tighter axis: 150 mm fill 10000 twips, so 5 mm are 333.33 above and below.
        {"CRD4", false, {15000, 10000}, 6.666667f, {4166.667, 333.333, 6666.667, 9333.333}},
        {"CRD6", false, {15000, 10000}, 6.666667f, {4166.667, 333.333, 6666.667, 9333.333}},
        // Width the tighter axis: 110 mm fill 10000 twips, 5 mm are 454.55 beside the card.
        {"CRD5", false, {10000, 20000}, 9.090909f, {454.545, 3636.364, 9090.909, 12727.273}},
        {"CRD3", false, {15000, 10000}, 7.142857f, {3928.571, 0, 7142.857, 10000}},
        {"CRD3", false, {10000, 20000}, 10.0f, {0, 3000, 10000, 14000}},
        {"24A4", false, {10000, 20000}, 10.0f, {0, 3000, 10000, 14000}},
        {"CRD4", true, {15000, 10000}, 7.142857f, {3928.571, 0, 7142.857, 10000}}, // a cover part: no margin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + (c.cover ? " cover" : "") + " " + std::to_string(c.window.width()));
        // The units and millimetres are the same for every row, so only the page type, the window
        // and the cover flag move the scale. CRD3 has no margin: 10000 / 1400 = 7.142857 by
        // height, or 10000 / 1000 = 10 in the narrow window.
        const modGlobal::AlbumSpec a = Sized(Album(c.pageType), 100, 140, 1000, 1400);
        const float scale = FitScale(a, c.window, QSizeF(1000, 1400), c.cover);
        EXPECT_NEAR(scale, c.scale, 1e-5);
        // The box is built from the scale just computed, not from the expected one, so this checks
        // the two functions as a caller chains them. The scale is in single precision, hence a
        // tolerance of a hundredth of a twip on the box.
        const QRectF box = CentredBox(c.window, QSizeF(1000, 1400), scale);
        EXPECT_NEAR(box.left(), c.box.left(), 1e-2);
        EXPECT_NEAR(box.top(), c.box.top(), 1e-2);
        EXPECT_NEAR(box.width(), c.box.width(), 1e-2);
        EXPECT_NEAR(box.height(), c.box.height(), 1e-2);
    }
    // Zero is the answer for "cannot be scaled", in place of a division by zero. A caller can test
    // for it before it places a box.
    EXPECT_EQ(FitScale(Album("24A4"), kScreen, QSizeF(0, 1400), false), 0.0f) << "a zero size gives no scale";
    // The item has a size here, but the page is 0 mm wide and high. The 5 mm margin of a card of
    // four needs units per millimetre, which cannot be had from that, so the scale is 0 again.
    EXPECT_EQ(FitScale(Sized(Album("CRD4"), 0, 0, 1000, 1400), kScreen, QSizeF(1000, 1400), false), 0.0f);
}

// Steps from `start` until the step does nothing (bounded, so that a fault cannot loop).
std::vector<int> Walk(std::optional<int> (*step)(const modGlobal::AlbumSpec&, int, bool),
                      const modGlobal::AlbumSpec& a, int start, bool twoPages) {
    // The starting page is not recorded. An empty result therefore means that the first step
    // already did nothing, which is how the rows at the end of an album are written.
    std::vector<int> pages;
    // NextPage and PreviousPage share one signature, so a plain function pointer serves for both
    // directions. An empty optional ends the walk, and each page found becomes the start of the
    // next step.
    for (std::optional<int> n = step(a, start, twoPages); n && pages.size() < 100; n = step(a, *n, twoPages))
        pages.push_back(*n);
    return pages;
}

// Books and calendars move by two and keep the parity they started with: from 2 the book goes 4,
// 6, 8, 10, from 1 it goes 3, 5, 7, 9. A step that would pass either end does nothing rather than
// stopping at the end page, so 9 of 10 stays, as 11 does not exist, and 2 cannot go back to 0.
TEST(PreviewPaging, TheStepsWalkThePairsOfEachProduct) {
    // Cards of four repeat the pattern "one alone, a pair, one alone". Forwards from 1 that is 2
    // (with 3), 4, then 5 of the next card, so steps of one and two alternate unevenly. Backwards
    // the walk lands on the higher page of a pair: 8, 7, 5, 4, 3, 1. With twoPages off, the same
    // product moves page by page.
    struct Case {
        const char* what;
        modGlobal::AlbumSpec album;
        bool next, twoPages;
        int start;
        std::vector<int> walk;
    } cases[] = {
        {"photo book next", Album("24A4", "BP", "A4", 10), true, true, 1, {3, 5, 7, 9}},
        {"photo book previous", Album("24A4", "BP", "A4", 10), false, true, 9, {7, 5, 3, 1}},
        {"photo book from an even page", Album("24A4", "BP", "A4", 10), true, true, 2, {4, 6, 8, 10}},
        {"photo book previous at 2", Album("24A4", "BP", "A4", 10), false, true, 2, {}},
        {"photo book at the page before the last", Album("24A4", "BP", "A4", 10), true, true, 9, {}},
        {"calendar next", Album("KAL", "", "A4", 24), true, true, 1, {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}},
        {"calendar previous", Album("KAL", "", "A4", 24), false, true, 23, {21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1}},
        {"cards of four next", Album("CRD4", "", "", 12), true, true, 1, {2, 4, 5, 6, 8, 9, 10, 12}},
        {"cards of four previous", Album("CRD4", "", "", 80), false, true, 8, {7, 5, 4, 3, 1}},
        {"cards of four from 3", Album("CRD5", "", "", 80), false, true, 3, {1}},
        {"one page at a time", Album("CRD4", "", "", 5), true, false, 1, {2, 3, 4, 5}},
        {"one page at a time back", Album("24A4", "BP", "A4", 4), false, false, 4, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Walk(c.next ? &NextPage : &PreviousPage, c.album, c.start, c.twoPages), c.walk);
    }
}

// An empty optional means "already there", which differs from returning the current page: the
// caller can leave the screen as it is. LastPage takes the current page first and the page count
// second, and swapping them would still compile.
TEST(PreviewPaging, FirstAndLastDoNothingAtTheirEnd) {
    EXPECT_EQ(FirstPage(1), std::nullopt);
    EXPECT_EQ(FirstPage(7), 1);
    EXPECT_EQ(LastPage(10, 10), std::nullopt);
    EXPECT_EQ(LastPage(3, 10), 10);
}

// Leading zeros are accepted at any length, so the length of the text cannot be used to reject a
// number. The value must lie from 1 to the page count and also within 32767, the largest 16-bit
// page number: "32768" is refused even in an album of 40000 pages. Twenty nines must be refused
// too, without wrapping round to a valid page.
TEST(PreviewPaging, OnlyDigitsNamingAPageOfTheAlbumAreTaken) {
    struct Case {
        const char* text;
        int pages;
        std::optional<int> page;
    } cases[] = {
        {"007", 10, 7},       {"10", 10, 10},       {"1", 10, 1},          {"0000000000000000000005", 10, 5},
        {"0", 10, {}},        {"11", 10, {}},       {"", 10, {}},          {"-1", 10, {}},
        {"+1", 10, {}},       {" 1", 10, {}},       {"1 ", 10, {}},        {"1a", 10, {}},
        {"x", 10, {}},        {"1.5", 10, {}},      {"32767", 32767, 32767}, {"32768", 40000, {}},
        {"40000", 40000, {}}, {"99999999999999999999", 32767, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypedPage(QString::fromLatin1(c.text), c.pages), c.page);
    }
    // U+0663 is the Arabic-Indic digit three. QChar::isDigit accepts it, so the check has to
    // compare with '0' to '9' or an equal range.
    EXPECT_EQ(TypedPage(QStringLiteral("\u0663"), 10), std::nullopt) << "digits of other scripts are no digits";
}

// True size is 1440 / 25.4 = 56.692913 twips a millimetre. Across, 301 mm are 17064.567 twips, and
// over 7886 units that gives 2.1639. Down, 214 mm are 12132.284, and over 5620 units that gives
// 2.1588. One shared zoom would make one of the two sides wrong on screen.
TEST(PreviewTrueSize, AnA4LandscapePageHasItsOwnScaleOnEachAxis) {
    const TrueSizePlacement t = PlaceTrueSize(kScreen, QRectF(1476, 0, 21048, 15000), QSize(301, 214), QSizeF(7886, 5620));
    EXPECT_NEAR(t.zoomX, 2.1639, 1e-4);
    EXPECT_NEAR(t.zoomY, 2.1588, 1e-4);
    // It fits the screen: centred, no viewport, no bars.
    EXPECT_FALSE(t.viewport);
    EXPECT_FALSE(t.across.shown);
    EXPECT_FALSE(t.down.shown);
    // Centring is half of what the window leaves free: (24000 - 17064.567) / 2 = 3467.716 and
    // (15000 - 12132.284) / 2 = 1433.858. The box keeps its fractions here, unlike the box of an
    // item that scrolls.
    EXPECT_NEAR(t.boxPlace.left(), 3467.716, 1e-2);
    EXPECT_NEAR(t.boxPlace.top(), 1433.858, 1e-2);
    EXPECT_NEAR(t.box.width(), 17064.567, 1e-2);
    EXPECT_NEAR(t.box.height(), 12132.284, 1e-2);
}

// The scroll range is the item's length less the viewport's: 34016 - 24000 = 10016 across, 34016 -
// 15000 = 19016 down. A large step is one viewport and a small step a tenth of it. With both bars,
// each takes 255 twips from the other axis first, so the range is 49890 - 15105 = 34785, which
// needs more than 16 bits.
TEST(PreviewTrueSize, AnOverflowingItemScrollsInAViewportBesideItsBars) {
    // Holds what is expected of one ScrollRange. In a row where the bar is hidden the other values
    // are mere fillers and are not compared.
    struct Bar {
        bool shown;
        QRectF place;
        int32_t max, smallChange, largeChange;
    };
    struct Case {
        const char* what;
        QSizeF window;
        QRectF fitBox;
        QSize mm;
        QSizeF units;
        QSizeF box;
        QRectF viewport;
        Bar across, down;
    } cases[] = {
        // 600 x 200 mm: as high as the item, centred vertically, the bar below.
        {"across only", kScreen, {0, 3500, 24000, 8000}, {600, 200}, {6000, 2000}, {34016, 11339},
         {0, 1830.709, 24000, 11338.583},
         {true, {0, 13169.291, 24000, 255}, 10016, 2400, 24000}, {false, {}, 0, 0, 0}},
        // 200 x 600 mm: as wide as the item, centred across, the bar to its right.
        {"down only", kScreen, {9500, 0, 5000, 15000}, {200, 600}, {2000, 6000}, {11339, 34016},
         {6330.709, 0, 11338.583, 15000}, {false, {}, 0, 0, 0},
         {true, {17669.291, 0, 255, 15000}, 19016, 1500, 15000}},
        // A spread cover of 880 x 310 mm on 1024 x 768 pixels: viewport and bars fill the fit box; the
        // far edge lies beyond 32767 twips, and a tenth of 15105 rounds to the even 1510.
        {"both", {15360, 11520}, {0, 3054.5, 15360, 5411}, {880, 310}, {8800, 3100}, {49890, 17575},
         {0, 3054.5, 15105, 5156},
         {true, {0, 8210.5, 15105, 255}, 34785, 1510, 15105},
         {true, {15105, 3054.5, 255, 5156}, 12419, 516, 5156}},
    };
    const auto expectRect = [](const QRectF& got, const QRectF& want) {
        EXPECT_NEAR(got.left(), want.left(), 1e-2);
        EXPECT_NEAR(got.top(), want.top(), 1e-2);
        EXPECT_NEAR(got.width(), want.width(), 1e-2);
        EXPECT_NEAR(got.height(), want.height(), 1e-2);
    };
    const auto expectBar = [&](const ScrollRange& got, const Bar& want) {
        EXPECT_EQ(got.shown, want.shown);
        // For a hidden bar only the flag is promised. Its place and steps are left open, so code
        // that uses a ScrollRange should look at shown first.
        if (!want.shown) return;
        expectRect(got.place, want.place);
        EXPECT_EQ(got.max, want.max);
        EXPECT_EQ(got.smallChange, want.smallChange);
        EXPECT_EQ(got.largeChange, want.largeChange);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TrueSizePlacement t = PlaceTrueSize(c.window, c.fitBox, c.mm, c.units);
        // All three items are held at 10 units a millimetre, so 56.692913 / 10 = 5.6692913 holds
        // for every row and on both axes, whatever the item's size.
        EXPECT_NEAR(t.zoomX, 5.6692913, 1e-6);
        EXPECT_NEAR(t.zoomY, 5.6692913, 1e-6);
        EXPECT_TRUE(t.viewport);
        // 600 mm are 34015.75 twips and become 34016, so that the scroll range is a whole number.
        // The viewport keeps its fraction: 200 mm give a box of 11339 but a viewport 11338.583
        // high.
        EXPECT_EQ(t.box, c.box) << "whole twips";
        EXPECT_EQ(t.boxPlace, QRectF(QPointF(0, 0), c.box)) << "the scroll position starts at the top-left corner";
        expectRect(t.viewportPlace, c.viewport);
        expectBar(t.across, c.across);
        expectBar(t.down, c.down);
    }
}

// The order of the rules shows where two could apply: CRD6 and CRD3 with cover SP stay cards and
// do not become spreads. KAL is matched as a whole, so KALP and KALBUR fall to Others, and
// lower-case crd3 is no card.
TEST(PreviewTwoPages, TheProductClassIsTheFirstRowThatHolds) {
    struct Case {
        const char *pageType, *cover;
        PairClass pairClass;
    } cases[] = {
        {"KAL", "", PairClass::StackedCalendar},   {"KALP", "", PairClass::Others},
        {"KALBUR", "", PairClass::Others},         {"KALA3P", "", PairClass::Others},
        {"CRD4", "", PairClass::GroupOfFour},      {"CRD6", "SP", PairClass::GroupOfFour},
        {"CRD3", "", PairClass::OtherCards},       {"CRD3", "SP", PairClass::OtherCards},
        {"crd3", "", PairClass::Others},           {"15B6", "SP", PairClass::Spread},
        {"24A4", "BP", PairClass::Others},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.cover);
        EXPECT_EQ(PairClassOf(Album(c.pageType, c.cover)), c.pairClass);
    }
}

// For side-by-side pairs other than cards of four, the second box starts at the window's middle
// and the gap is taken from the left: for the book 12000 - 56.693 - 11914.347 = 28.960. Cards of
// four split their gap, 283.465 on each side of 12000. The calendar does the same as the book but
// downwards, with its second page at 7500.
TEST(PreviewTwoPages, EachClassPlacesItsPairWithItsGapAndPages) {
    const QSizeF veryWide(60000, 5000);
    const modGlobal::AlbumSpec book = Sized(Album("24A4", "BP", "A4", 10), 301, 214, 7886, 5620);
    const modGlobal::AlbumSpec calendar = Sized(Album("KAL", "", "A4", 24), 301, 214, 7886, 5620);
    const modGlobal::AlbumSpec cardsOfFour = Sized(Album("CRD4", "", "", 80), 100, 140, 1000, 1400);
    const modGlobal::AlbumSpec cards = Sized(Album("CRD3", "", "", 40), 100, 140, 1000, 1400);
    const modGlobal::AlbumSpec spread = Sized(Album("15B6", "SP", "B6", 16), 100, 140, 1000, 1400);
    struct Case {
        const char* what;
        // A reference, so the named specs above must outlive the table. A temporary such as
        // Sized(...) should not be put here without checking its lifetime.
        const modGlobal::AlbumSpec& album;
        QSizeF window;
        // Page 0 stands for an empty side. Both boxes are placed all the same, so a page that
        // stands alone keeps the half it would have in a pair.
        int n, firstPage, secondPage;
        float zoom;
        QPointF first, second;
    } cases[] = {
        {"book, page 1 alone on the right", book, kScreen, 1, 0, 1, 1.5108227f, {28.960, 3254.588}, {12000, 3254.588}},
        {"book, 2 with 3", book, kScreen, 2, 2, 3, 1.5108227f, {28.960, 3254.588}, {12000, 3254.588}},
        {"book, 3 with 2", book, kScreen, 3, 2, 3, 1.5108227f, {28.960, 3254.588}, {12000, 3254.588}},
        {"book, the last page alone on the left", book, kScreen, 10, 10, 0, 1.5108227f, {28.960, 3254.588},
         {12000, 3254.588}},
        {"book, a very wide window fits by height", book, veryWide, 4, 4, 5, 0.88967973f, {22927.293, 0}, {30000, 0}},
        {"calendar, 5 above 6", calendar, kScreen, 6, 5, 6, 1.3211918f, {6790.541, 18.209}, {6790.541, 7500}},
        {"cards of four, 5 alone on the right", cardsOfFour, kScreen, 5, 0, 5, 10.0f, {1716.535, 500}, {12283.465, 500}},
        {"cards of four, 6 with 7", cardsOfFour, kScreen, 6, 6, 7, 10.0f, {1716.535, 500}, {12283.465, 500}},
        {"cards of four, 7 with 6", cardsOfFour, kScreen, 7, 6, 7, 10.0f, {1716.535, 500}, {12283.465, 500}},
        {"cards of four, 8 alone on the left", cardsOfFour, kScreen, 8, 8, 0, 10.0f, {1716.535, 500}, {12283.465, 500}},
        {"other cards, 3 with 4", cards, kScreen, 4, 3, 4, 10.714286f, {1229.021, 0}, {12000, 0}},
        {"spread, 3 with 4, touching", spread, kScreen, 3, 3, 4, 10.714286f, {1285.714, 0}, {12000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TwoPages t = ArrangeTwoPages(c.album, c.window, c.n);
        EXPECT_EQ(t.firstPage, c.firstPage);
        EXPECT_EQ(t.secondPage, c.secondPage);
        // The book's zoom is 24000 / (2 x 7886 + 113.386) = 1.5108, with two millimetres in twips
        // added to the two widths. Cards of four fit by height with their 5 mm margins: 15000 /
        // 1500 = 10. In the very wide window the book's height is tighter: 5000 / 5620 = 0.88968.
        EXPECT_FLOAT_EQ(t.zoom, c.zoom);
        EXPECT_NEAR(t.first.left(), c.first.x(), 1e-2);
        EXPECT_NEAR(t.first.top(), c.first.y(), 1e-2);
        EXPECT_NEAR(t.second.left(), c.second.x(), 1e-2);
        EXPECT_NEAR(t.second.top(), c.second.y(), 1e-2);
        EXPECT_EQ(t.second.size(), t.first.size()) << "both boxes have the page's size";
        EXPECT_NEAR(t.first.width(), t.zoom * c.album.lPageWidth, 1e-2);
        EXPECT_NEAR(t.first.height(), t.zoom * c.album.lPageHeight, 1e-2);
    }
}

// In a book an even page is followed by its odd partner, so page 1 has an empty left side. Spreads
// and calendars begin with the odd page, so 1 goes with 2. The last page stands alone if its
// partner would exceed the count: book page 47 of 47 gives 47 and 0, not 48.
TEST(PreviewTwoPages, PagesPairByTheProductsClassAndNeverBeyondTheLastPage) {
    const modGlobal::AlbumSpec book = Sized(Album("24A4", "BP", "A4", 47), 301, 214, 7886, 5620);
    // An odd count: the element after page 7 is the cover, never a page.
    const modGlobal::AlbumSpec spread = Sized(Album("24A4", "SP", "A4", 7), 301, 214, 7886, 5620);
    const modGlobal::AlbumSpec calendar = Sized(Album("KAL", "", "A4", 24), 301, 214, 7886, 5620);
    struct Case {
        const modGlobal::AlbumSpec* album;
        int page, firstPage, secondPage;
    } cases[] = {
        {&book, 1, 0, 1},      {&book, 2, 2, 3},      {&book, 3, 2, 3},     {&book, 46, 46, 47},
        {&book, 47, 47, 0},    {&spread, 1, 1, 2},    {&spread, 2, 1, 2},   {&spread, 6, 5, 6},
        {&spread, 7, 7, 0},    {&calendar, 23, 23, 24}, {&calendar, 24, 23, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.album->sCover + QStringLiteral(" page ") + QString::number(c.page)).toStdString());
        const TwoPages t = ArrangeTwoPages(*c.album, kScreen, c.page);
        EXPECT_EQ(t.firstPage, c.firstPage);
        EXPECT_EQ(t.secondPage, c.secondPage);
    }
}

// The gap is measured in twips on screen and does not grow with the zoom: the book at 1.51 and the
// calendar at 1.32 both show 56.69. Multiplying it by the zoom would break the rows for book,
// calendar and cards.
TEST(PreviewTwoPages, TheGapsAreOneMillimetreTenForCardsOfFourNoneForSpreads) {
    struct Case {
        const char* what;
        modGlobal::AlbumSpec album;
        bool stacked;
        double gap;
    } cases[] = {
        {"book", Sized(Album("24A4", "BP", "A4", 10), 301, 214, 7886, 5620), false, 56.692913},
        {"calendar", Sized(Album("KAL", "", "A4", 24), 301, 214, 7886, 5620), true, 56.692913},
        {"cards of four", Sized(Album("CRD4", "", "", 80), 100, 140, 1000, 1400), false, 566.9291305541992},
        {"other cards", Sized(Album("CRD3", "", "", 40), 100, 140, 1000, 1400), false, 56.692913},
        {"spread", Sized(Album("15B6", "SP", "B6", 16), 100, 140, 1000, 1400), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TwoPages t = ArrangeTwoPages(c.album, kScreen, 2);
        // QRectF's right and bottom are the true edges, x plus width and y plus height, so the
        // subtraction gives the gap itself. QRect would be off by one. The other axis must agree
        // exactly, as both pages stand on one line.
        if (c.stacked) {
            EXPECT_NEAR(t.second.top() - t.first.bottom(), c.gap, 1e-4);
            EXPECT_DOUBLE_EQ(t.second.left(), t.first.left());
        } else {
            EXPECT_NEAR(t.second.left() - t.first.right(), c.gap, 1e-4);
            EXPECT_DOUBLE_EQ(t.second.top(), t.first.top());
        }
    }
}

TEST(PreviewTwoPages, AWindowOfTheArrangementsShapeInSinglePrecisionFitsByWidth) {
    // 15419 / 5455 lies just above the book's shape (2 x 7886 + 2 mm) / 5620 in double precision and
    // equals it in single precision: the fit is by width, 15419 over the arrangement's width.
    const TwoPages t = ArrangeTwoPages(Sized(Album("24A4", "BP", "A4", 10), 301, 214, 7886, 5620), QSizeF(15419, 5455), 2);
    // The two candidates are neighbouring floats, so an exact comparison is needed.
    // EXPECT_FLOAT_EQ allows four steps of difference and would accept either, and comparing the
    // shapes in double precision would choose the height, 5455 / 5620.
    EXPECT_EQ(t.zoom, 0.9706406f);
    EXPECT_NE(t.zoom, 0.97064054f) << "by height";
}

// The second number is the page on screen, the third the page asked for. Cards of four give false
// even for 6 and 7, which do share the screen, and so does a request for the very page shown, 3
// for 3. True therefore means "the partner of this page, in a class that can skip the work".
TEST(PreviewTwoPages, ARequestWithinThePairOnScreenRendersNothingAgain) {
    struct Case {
        PairClass pairClass;
        int thisPage, n;
        bool same;
    } cases[] = {
        {PairClass::Others, 2, 3, true},           {PairClass::Others, 3, 2, true},
        {PairClass::Others, 1, 2, false},          {PairClass::Others, 3, 4, false},
        {PairClass::StackedCalendar, 5, 6, true},  {PairClass::StackedCalendar, 6, 7, false},
        {PairClass::OtherCards, 1, 2, true},       {PairClass::OtherCards, 2, 3, false},
        {PairClass::Spread, 1, 2, true},           {PairClass::Spread, 2, 3, false},
        {PairClass::GroupOfFour, 6, 7, false},     {PairClass::GroupOfFour, 2, 3, false},
        {PairClass::Others, 3, 3, false},          {PairClass::Others, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.pairClass)) + ": " + std::to_string(c.thisPage) + " " +
                     std::to_string(c.n));
        EXPECT_EQ(SamePair(c.pairClass, c.thisPage, c.n), c.same);
    }
}

// The furthest place allowed is window less panel: 24000 - 2040 = 21960 and 15000 - 1170 = 13830.
// In a window of 1500 x 900 that limit is negative and 0 must win, so the lower bound has the last
// word. The axes are handled apart: a NaN across becomes 0 while 700 down is kept.
TEST(PreviewPanel, AStoredPlaceIsBroughtBackSoThatTheWholePanelLiesOnTheWindow) {
    const QSizeF panel(2040, 1170);
    struct Case {
        const char* what;
        QPointF stored, expected;
        QSizeF window;
    } cases[] = {
        {"inside", {3000, 4000}, {3000, 4000}, kScreen},
        {"partly off to the right and below", {23000, 14500}, {21960, 13830}, kScreen},
        {"far off", {1e9, 1e9}, {21960, 13830}, kScreen},
        {"negative", {-500, -1}, {0, 0}, kScreen},
        {"a window smaller than the panel", {100, 100}, {0, 0}, QSizeF(1500, 900)},
        {"not a number", {std::nan(""), 700}, {0, 700}, kScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClampPanel(c.stored, panel, c.window), c.expected);
    }
}

// A panel over the page goes to the nearest side of it that has room on the window; one off the page
// stays where it is.
TEST(PreviewPanel, APanelOverThePageMovesBesideItWhereThereIsRoom) {
    const QSizeF window(21600, 13500);
    const QRectF portrait(6000, 0, 9600, 13500); // 6000 twips free on each side
    const QRectF wide(0, 2000, 21600, 9500);     // 2000 free above and below
    struct Case {
        const char* what;
        QRectF panel, page;
        QPointF expected;
    } cases[] = {
        {"off the page", {100, 200, 2040, 1170}, portrait, {100, 200}},
        {"over its left part", {7000, 5000, 2040, 1170}, portrait, {3960, 5000}},
        {"over its right part", {14000, 3000, 2040, 1170}, portrait, {15600, 3000}},
        {"touching its edge", {3960, 0, 2040, 1170}, portrait, {3960, 0}},
        {"over a wide page's top", {8000, 2500, 2040, 1170}, wide, {8000, 830}},
        {"over its bottom, the left edge kept on the window", {-300, 10000, 2040, 1170}, wide, {0, 11500}},
        {"no room beside it", {8000, 2500, 2040, 2200}, wide, {8000, 2500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PanelBesidePage(c.panel, c.page, window), c.expected);
    }
}

// Each TextRoom pairs the size a text needs with the size its control has, and the largest ratio
// on each axis is the growth: 2130 / 1065 = 2 across, 570 / 285 = 2 down. The result does not fall
// below 1, so spare room does not shrink the panel. A control of size 0 is left out, which also
// avoids a division by zero.
TEST(PreviewPanel, ThePanelGrowsAcrossAndDownAsItsWidestAndTallestTextNeed) {
    struct Case {
        const char* what;
        std::initializer_list<TextRoom> rooms;
        QSizeF expected;
    } cases[] = {
        {"room to spare", {{{900, 300}, {1065, 450}}, {{300, 200}, {375, 285}}}, {1, 1}},
        {"a long caption", {{{2130, 300}, {1065, 450}}, {{300, 200}, {375, 285}}}, {2, 1}},
        {"a tall font", {{{900, 300}, {1065, 450}}, {{300, 570}, {375, 285}}}, {1, 2}},
        {"a control without room is no measure", {{{900, 300}, {0, 0}}}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PanelGrowth(c.rooms), c.expected);
    }
}

} // namespace
