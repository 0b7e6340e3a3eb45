// The preview's arithmetic, case by case: colours around a page, the trim mask over the bleed band,
// the card frame, the fold band of a spread cover and the two-page pairing.
#include "preview/preview_rules.h"

#include "document/album_spec.h"

#include <gtest/gtest.h>

namespace {

using namespace previewrules;

// Both values read the same in RGB and in BGR order, so these tests do not depend on how a colour
// is packed.
constexpr int kBlack = 0, kWhite = 0xFFFFFF;

// Paper counts as near black if its three channels are equal and no higher than 0F: 0F0F0F does,
// 101010 does not, and neither do 000001 and 0A0B0A, whose channels differ. Empty paper is treated
// as light. CRD4 to CRD6 ignore the paper altogether, while plain CRD follows it.
TEST(PreviewSurround, NearBlackPaperStandsOnWhiteEveryOtherOnBlackFramedCardsOnBlackWithAWhiteMask) {
    struct Case {
        const char* pageType;
        const char* paper;
        SurroundColours expected;
    } cases[] = {
        {"24A4", "000000", {kWhite, kWhite, kWhite}}, {"24A4", "0A0A0A", {kWhite, kWhite, kWhite}},
        {"24A4", "0F0F0F", {kWhite, kWhite, kWhite}}, {"24A4", "1F1F1F", {kBlack, kBlack, kBlack}},
        {"24A4", "000001", {kBlack, kBlack, kBlack}}, {"24A4", "0A0B0A", {kBlack, kBlack, kBlack}},
        {"24A4", "101010", {kBlack, kBlack, kBlack}}, {"24A4", "", {kBlack, kBlack, kBlack}},
        {"24A4", "FFFFFF", {kBlack, kBlack, kBlack}}, {"CRD5", "000000", {kBlack, kBlack, kWhite}},
        {"CRD4", "FFFFFF", {kBlack, kBlack, kWhite}}, {"CRD6", "", {kBlack, kBlack, kWhite}},
        {"CRD", "000000", {kWhite, kWhite, kWhite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.paper);
        EXPECT_EQ(SurroundOf(QString::fromLatin1(c.pageType), QString::fromLatin1(c.paper)), c.expected);
    }
}

// The frame is 5 mm of the page at the scale of its box: 5 x 8000 / 300 = 133.33, held as 133
// twips. A width of 0 mm has no scale and must not be divided by.
TEST(PreviewCardFrame, FiveMillimetresAtTheBoxScale) {
    EXPECT_EQ(CardFrameTwips(8000, 300), 133);
    EXPECT_EQ(CardFrameTwips(8000, 0), 0) << "a page without a width shows no frame";
    EXPECT_TRUE(HasCardFrame(QStringLiteral("CRD5")));
    EXPECT_FALSE(HasCardFrame(QStringLiteral("CRD")));
}

// Bleed and page width are fixed at 3 and 300 mm, which the pixel values below rest on. Changing
// either shifts the 5-pixel band and with it most of the sampled points.
modGlobal::AlbumSpec Album(const char* pageType, const char* cover, const char* format, bool rectoOnly = false) {
    modGlobal::AlbumSpec a;
    a.sPageType = QString::fromLatin1(pageType);
    a.sCover = QString::fromLatin1(cover);
    a.sFormat = QString::fromLatin1(format);
    a.bRectoOnly = rectoOnly;
    a.iBleed = 3;
    a.iPageWidthMM = 300;
    return a;
}

// 8000 x 5600 twips at 15 twips a pixel: 533.33 x 373.33 pixels, a bleed of 3 of 300 mm is 5 pixels.
constexpr double kW = 8000, kH = 5600;

// The result is box width x bleed / page width / twips a pixel: 8000 x 3 / 300 / 15 = 5.33, so 5.
// Both halves are needed: 37.5 becomes 38 under ordinary rounding as well, and 2.5 giving 2 tells
// the two rules apart.
TEST(PreviewBleed, BleedPixelsRoundHalvesToEven) {
    EXPECT_EQ(BleedPixels(kW, 3, 300, 15), 5);
    EXPECT_EQ(BleedPixels(7500, 3, 600, 1), 38) << "37.5 goes to the even 38";
    EXPECT_EQ(BleedPixels(7500, 1, 1500, 2), 2) << "2.5 goes to the even 2";
    EXPECT_EQ(BleedPixels(kW, 0, 300, 15), 0);
    EXPECT_EQ(BleedPixels(kW, 3, 0, 15), 0) << "no page width: no bleed";
}

TEST(PreviewBleed, ARectangularTrimMasksTheBandAroundIt) {
    const QRegion trim = TrimArea(Album("24A4", "BP", "A4"), kW, kH, 2, 15, 15);
    // QRegion takes a width and a height after the corner, so this covers pixels 5 to 527 across
    // and 5 to 367 down. The box is 533 x 373 pixels once its fractions are dropped, which leaves
    // 5 pixels of band on every side.
    EXPECT_EQ(trim, QRegion(5, 5, 528 - 5, 368 - 5));
    const QRegion mask = BleedMask(Album("24A4", "BP", "A4"), kW, kH, 2, 15, 15);
    EXPECT_TRUE(mask.contains(QPoint(4, 100)));
    EXPECT_TRUE(mask.contains(QPoint(100, 368)));
    EXPECT_TRUE(mask.contains(QPoint(532, 372)));
    EXPECT_FALSE(mask.contains(QPoint(5, 5)));
    EXPECT_FALSE(mask.contains(QPoint(527, 367)));
    // The mask reaches the box's outer edge and no further, though the trim is cut out of its
    // middle.
    EXPECT_EQ(BleedMask(Album("24A4", "BP", "A4"), kW, kH, 2, 15, 15).boundingRect(), QRect(0, 0, 533, 373));
}

// Two rows depend on the order: 20A7R has cover SP and still gets the A7 corners, and 24A4 with SP
// is an open spread until the format gains "_2". 11A7 shows that format A7 is not enough, as the
// page type counts too.
TEST(PreviewBleed, TheTrimKindFollowsTheProductByTheFirstRuleThatHolds) {
    struct Case {
        const char *pageType, *cover, *format;
        TrimKind expected;
    } cases[] = {
        {"10A7", "P", "A7", TrimKind::RoundedA7},   {"20A7R", "SP", "A7", TrimKind::RoundedA7},
        {"24A5", "P", "A5", TrimKind::RoundedCover}, {"24A4", "SP", "A4", TrimKind::OpenSpread},
        {"24A4", "SP", "A4_2", TrimKind::Rectangle}, {"11A7", "P", "A7", TrimKind::RoundedCover},
        {"24A4", "BP", "A4", TrimKind::Rectangle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.cover + " " + c.format);
        EXPECT_EQ(TrimKindOf(Album(c.pageType, c.cover, c.format)), c.expected);
    }
}

TEST(PreviewBleed, CoverPRoundsTheOuterCornersAndKeepsTheInnerSideSquareByParity) {
    // Corner ellipse 533.33 / 24.08 = 22 pixels; the square half runs to the box's middle, 267.
    const modGlobal::AlbumSpec p = Album("24A4", "P", "A4");
    const QRegion odd = TrimArea(p, kW, kH, 3, 15, 15), even = TrimArea(p, kW, kH, 4, 15, 15);
    EXPECT_TRUE(odd.contains(QPoint(5, 5))) << "odd page: square on the left";
    EXPECT_FALSE(odd.contains(QPoint(527, 5))) << "and rounded on the right";
    // The corner's radius is 11 pixels, so its curve ends at row 5 + 11 = 16, where the trim
    // reaches the right edge again.
    EXPECT_TRUE(odd.contains(QPoint(527, 16)));
    EXPECT_FALSE(even.contains(QPoint(5, 5))) << "even page: rounded on the left";
    EXPECT_TRUE(even.contains(QPoint(527, 5))) << "and square on the right";
    EXPECT_TRUE(TrimArea(Album("24A4", "P", "A4", true), kW, kH, 4, 15, 15).contains(QPoint(5, 5)))
        << "one-sided products treat every page as odd";
    // In A5 the corner is 533.33 / 17.12 = 31 pixels: a pixel 3 pixels into the corner along its
    // diagonal is cut there and kept with 22; one 2 pixels in is cut by both.
    const modGlobal::AlbumSpec a5 = Album("24A5", "P", "A5");
    // Along the diagonal a rounded corner cuts about 0.29 of its radius. With 31 pixels across
    // that is 4.5, with 22 it is 3.2. A pixel's centre lies half a pixel in, so offset 3 counts as
    // 3.5: kept by the smaller corner, cut by the larger. Offset 5 is kept even by the larger.
    EXPECT_FALSE(TrimArea(a5, kW, kH, 4, 15, 15).contains(QPoint(5 + 2, 5 + 2)));
    EXPECT_FALSE(TrimArea(p, kW, kH, 4, 15, 15).contains(QPoint(5 + 2, 5 + 2)));
    EXPECT_TRUE(TrimArea(p, kW, kH, 4, 15, 15).contains(QPoint(5 + 3, 5 + 3)));
    EXPECT_FALSE(TrimArea(a5, kW, kH, 4, 15, 15).contains(QPoint(5 + 3, 5 + 3)));
    EXPECT_TRUE(TrimArea(a5, kW, kH, 4, 15, 15).contains(QPoint(5 + 5, 5 + 5)));
}

// Page 1 would keep a square left side under the cover rule, so the cut corners at 5 show that A7
// cards ignore parity. The radius of 30.5 cuts 8.9 pixels along the diagonal, between the centres
// 8.5 and 9.5.
TEST(PreviewBleed, A7CardsRoundAllFourCornersBy61Pixels) {
    const QRegion trim = TrimArea(Album("10A7", "P", "A7"), kW, kH, 1, 15, 15);
    // An ellipse 61 pixels across: along a corner's diagonal the trim starts 9 pixels in.
    for (QPoint p : {QPoint(5, 5), QPoint(527, 5), QPoint(5, 367), QPoint(527, 367), QPoint(5 + 8, 5 + 8), QPoint(527 - 8, 367 - 8)})
        EXPECT_FALSE(trim.contains(p)) << p.x() << "," << p.y();
    EXPECT_TRUE(trim.contains(QPoint(5 + 9, 5 + 9)));
    EXPECT_TRUE(trim.contains(QPoint(527 - 9, 367 - 9)));
}

// An odd page is the left half of its spread, so its right band stays visible and runs into the
// page beside it. Only that one edge changes: the outer side, top and bottom are masked as for a
// rectangle, and a "_2" format masks all four.
TEST(PreviewBleed, ASpreadLeavesTheEdgeOpenWhereItsTwoPagesMeet) {
    const modGlobal::AlbumSpec sp = Album("24A4", "SP", "A4");
    const QRegion mask3 = BleedMask(sp, kW, kH, 3, 15, 15), mask4 = BleedMask(sp, kW, kH, 4, 15, 15);
    EXPECT_FALSE(mask3.contains(QPoint(532, 100))) << "page 3 is open on the right";
    EXPECT_TRUE(mask3.contains(QPoint(0, 100)));
    EXPECT_FALSE(mask4.contains(QPoint(0, 100))) << "page 4 is open on the left";
    EXPECT_TRUE(mask4.contains(QPoint(532, 100)));
    EXPECT_TRUE(mask3.contains(QPoint(100, 0)) && mask4.contains(QPoint(100, 372))) << "top and bottom stay masked";
    EXPECT_TRUE(BleedMask(Album("24A4", "SP", "A4_2"), kW, kH, 3, 15, 15).contains(QPoint(532, 100)));
}

// The band's width follows the box: band mm x box width / outer cover width / twips a pixel. B6_2
// has a bleed of 4 to show that the small formats take the bleed itself and not a fixed 3: 4 x
// 56.692913 / 15 = 15.12, so 15.
TEST(PreviewFoldBand, SixMillimetresOrTheBleedForTheSmallFormatsByTheCoversOuterWidth) {
    // At true size a millimetre is 56.692913 twips: a cover 300 mm wide is a box of 17007.87 twips.
    const double trueSize = 300 * 56.692913;
    struct Case {
        const char* format;
        int bleed;
        int bandMM;
        int32_t pixels;
    } cases[] = {
        {"A4", 3, 6, 23},    // 6 x 56.692913 / 15 = 22.68
        {"B6", 3, 3, 11},    // 3 x 56.692913 / 15 = 11.34
        {"C6", 3, 6, 23},    {"C6_2", 3, 3, 11}, {"B6_2", 4, 4, 15}, {"LUX4", 3, 3, 11}, {"LUX4_2", 3, 3, 11},
        {"B5P", 3, 3, 11},   {"B5P_2", 3, 3, 11}, {"B4P", 3, 6, 23}, {"LUX3", 3, 6, 23}, {"B4_2", 3, 6, 23},
        {"c6_2", 3, 6, 23},  // the format is compared exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        modGlobal::AlbumSpec a = Album("20X", "SP", c.format);
        a.iBleed = int16_t(c.bleed);
        a.iOuterCoverWidthMM = 300;
        EXPECT_EQ(FoldBandMM(a), c.bandMM);
        EXPECT_EQ(FoldBandPixels(a, trueSize, 15), std::optional<int32_t>(c.pixels));
    }
    modGlobal::AlbumSpec half = Album("20X", "SP", "A4");
    half.iOuterCoverWidthMM = 300;
    EXPECT_EQ(FoldBandPixels(half, trueSize / 2, 15), std::optional<int32_t>(11)) << "half the view, 11.34 pixels";
    half.iOuterCoverWidthMM = 0;
    // An empty optional, not 0 pixels, tells the caller that no band can be worked out, and the
    // division by the outer width is avoided.
    EXPECT_EQ(FoldBandPixels(half, trueSize, 15), std::nullopt) << "no outer width: no band";
}

// The band arrives in pixels and is used unchanged on both axes. The two scales size the box only,
// so deriving the band again from the vertical scale would make top and bottom thicker than the
// sides.
TEST(PreviewFoldBand, TheMaskIsARingOfTheSameWidthOnEverySideWhateverTheVerticalScale) {
    // 8000 x 5600 twips at 15 twips a pixel across and 10 down: 533 x 560 pixels.
    const QRegion ring = FoldMask(kW, kH, 23, 15, 10);
    EXPECT_EQ(ring.boundingRect(), QRect(0, 0, 533, 560));
    // Each pair is the last masked pixel and the first open one on a side. With 23 pixels the left
    // band is 0 to 22, the right one starts at 533 - 23 = 510 and the lower one at 560 - 23 = 537.
    for (const auto& [masked, open] : {std::pair{QPoint(22, 280), QPoint(23, 280)}, std::pair{QPoint(510, 280), QPoint(509, 280)},
                                       std::pair{QPoint(266, 22), QPoint(266, 23)}, std::pair{QPoint(266, 537), QPoint(266, 536)}}) {
        EXPECT_TRUE(ring.contains(masked)) << masked.x() << "," << masked.y();
        EXPECT_FALSE(ring.contains(open)) << open.x() << "," << open.y();
    }
}

} // namespace
