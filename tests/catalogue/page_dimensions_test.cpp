/*
 * Checks the page size, bleed and binding margin that SetPageDimensions and SetAlbumSpecs leave in
 * the globals of modGlobal. A test sets the product code, format or cover, calls one of the two
 * functions and reads the millimetre and unit fields back. Tests that call SetPageDimensions set
 * sFormat by hand, while those that call SetAlbumSpecs leave it to be worked out from sPageType.
 * Several tests seed the results with stale values first, because known products overwrite them,
 * even with 0, and unknown ones keep them.
 */
#include "catalogue/album_spec_fixture.h"

using namespace modGlobal;

namespace {

// The millimetres include the bleed on both sides: A4 is 297 x 210 mm, so with a bleed of 2 the
// row says 301 x 214.
struct PageCase {
    const char* format;
    int16_t widthMM, heightMM;
    int32_t width, height;
    int16_t bleed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PageCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.format; }

class PageSizeTest : public AlbumSpecTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageSizeTest, ComesFromTheFormatsRow) {
    const PageCase& c = GetParam();
    // No row expects 99, so the bleed check passes only if SetPageDimensions writes the field.
    iBleed = 99;
    sFormat = QString::fromUtf8(c.format);
    SetPageDimensions();
    EXPECT_EQ(iPageWidthMM, c.widthMM);
    EXPECT_EQ(iPageHeightMM, c.heightMM);
    EXPECT_EQ(lPageWidth, c.width);
    EXPECT_EQ(lPageHeight, c.height);
    EXPECT_EQ(iBleed, c.bleed);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PageSizeTest,
    ::testing::Values(
        // The fixed layout space: 7886 x 5620 units whatever the millimetres.
        PageCase{"A3", 424, 301, 7886, 5620, 2}, PageCase{"A3P", 301, 424, 5620, 7886, 2},
        PageCase{"A4", 301, 214, 7886, 5620, 2}, PageCase{"PSA4", 301, 214, 7886, 5620, 2},
        PageCase{"A4P", 214, 301, 5620, 7886, 2}, PageCase{"A5", 214, 152, 7886, 5620, 2},
        PageCase{"A5P", 152, 214, 5620, 7886, 2}, PageCase{"A6P", 109, 152, 5620, 7886, 2},
        PageCase{"A7", 109, 78, 7886, 5620, 2}, PageCase{"PLACE", 424, 301, 7886, 5620, 2},
        PageCase{"POSTER", 424, 301, 7886, 5620, 2}, PageCase{"POSTERP", 301, 424, 5620, 7886, 2},
        PageCase{"PSA5P", 152, 214, 5620, 7886, 2},
        // Cards: "_" swaps; equal millimetres need not give equal units (124 mm: 4570 and 4569).
        PageCase{"CRD1", 214, 104, 7886, 3832, 2}, PageCase{"CRD1_", 104, 214, 3832, 7886, 2},
        PageCase{"CRD2", 124, 124, 4570, 4570, 2}, PageCase{"CRD3", 94, 184, 3464, 6781, 2},
        PageCase{"CRD3_", 184, 94, 6781, 3464, 2}, PageCase{"CRD9", 244, 124, 8991, 4569, 2},
        PageCase{"CRD12", 89, 59, 3280, 2174, 2}, PageCase{"CRD13_", 104, 154, 3832, 5675, 2},
        // Photo books: 3 mm bleed, spreads twice as wide (566 mm: 20858 for B4_2, 20857 for C4_2).
        PageCase{"B6", 135, 107, 4975, 3943, 3}, PageCase{"C6_2", 300, 102, 11055, 3759, 3},
        PageCase{"B4_2", 566, 194, 20858, 7149, 3}, PageCase{"C4_2", 566, 194, 20857, 7149, 3},
        PageCase{"C5P_2", 302, 203, 11129, 7481, 3}, PageCase{"LUX7", 191, 194, 7038, 7149, 3},
        PageCase{"LUX7_2", 382, 194, 14077, 7149, 3},
        // LUX2 and every other LUX keep 2 mm.
        PageCase{"LUX2", 214, 214, 7887, 7887, 2}, PageCase{"LUX", 304, 304, 11204, 11204, 2},
        PageCase{"PSLUX", 304, 304, 11204, 11204, 2},
        // Wall art: 10 x the centimetres + 2 x the bleed, units from the material's table.
        PageCase{"CV40X30", 450, 350, 16583, 12898, 25}, PageCase{"CV40X30_", 350, 450, 12898, 16583, 25},
        PageCase{"CV150X100_", 1050, 1550, 38693, 57118, 25}, PageCase{"DB40X30", 406, 306, 14961, 11276, 3},
        PageCase{"PT200X100", 2006, 1006, 73922, 37072, 3}, PageCase{"PX90X30", 906, 306, 33386, 11276, 3},
        PageCase{"CV200X100", 2050, 1050, 75543, 38693, 25}));

// The seeds 11 to 16 differ from one another, so a value that lands in the wrong field shows up.
TEST_F(AlbumSpecTest, UnknownFormatKeepsPageSizeAndMargin) {
    iPageWidthMM = 11;
    iPageHeightMM = 12;
    lPageWidth = 13;
    lPageHeight = 14;
    iBindingMarginMM = 15;
    lBindingMargin = 16;
    iBleed = 25;
    // The near misses show that the lookup wants the whole name in its exact case: "a4" is not A4,
    // and a known prefix with another size or extra characters does not match.
    for (const char* format : {"", "A2", "CV70X70", "B6_3x", "a4"}) {
        sFormat = QString::fromUtf8(format);
        SetPageDimensions();
        EXPECT_EQ(iPageWidthMM, 11) << format;
        EXPECT_EQ(lPageHeight, 14) << format;
        EXPECT_EQ(lBindingMargin, 16) << format;
        EXPECT_EQ(iBleed, 2) << format; // the bleed is always set
    }
}

// ----- binding margins -----

struct MarginCase {
    const char* pageType;
    const char* format;
    const char* cover;
    // The same millimetres give different units per format, since the scale follows the page: 10
    // mm is 186 units on an A3 (18.6 per mm) and 723 on an A7 (7886 / 109, about 72.3 per mm).
    int16_t mm;
    int32_t units;
};

void PrintTo(const MarginCase& c, std::ostream* os) {
    *os << c.pageType << " / " << c.format << " / cover \"" << c.cover << '"';
}

class BindingMarginTest : public AlbumSpecTest, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(BindingMarginTest, FollowsFormatCoverAndProduct) {
    const MarginCase& c = GetParam();
    // No row expects 77 or 7777, so an expected 0 means the margin was written as 0 and not merely
    // left alone.
    iBindingMarginMM = 77;
    lBindingMargin = 7777;
    sPageType = QString::fromUtf8(c.pageType);
    sFormat = QString::fromUtf8(c.format);
    sCover = QString::fromUtf8(c.cover);
    SetPageDimensions();
    EXPECT_EQ(iBindingMarginMM, c.mm);
    EXPECT_EQ(lBindingMargin, c.units);
    EXPECT_TRUE(errors.empty());
}

// A cover has no fixed margin of its own: H takes 22 mm on an A4 but 10 mm on an A5. The PS rule
// is per format too: 20PSA4 with cover B stays at 10 mm, while 20PSLUX with B gets 22.
INSTANTIATE_TEST_SUITE_P(
    Rules, BindingMarginTest,
    ::testing::Values(
        MarginCase{"20A3", "A3", "W", 10, 186}, MarginCase{"20A3", "A3", "WP", 10, 186},
        MarginCase{"20A3", "A3", "B", 22, 409}, MarginCase{"20A3RPRO", "A3", "BP", 22, 409},
        MarginCase{"KALA3P", "A3P", "", 10, 186},
        // "PS" in the product code goes before the cover.
        MarginCase{"20PSA4", "PSA4", "B", 10, 262}, MarginCase{"20A4", "A4", "W", 10, 262},
        MarginCase{"20A4", "A4", "B", 22, 577}, MarginCase{"20A4", "A4", "H", 22, 577},
        MarginCase{"20A4", "A4", "P", 22, 577},
        MarginCase{"20A4P", "A4P", "B", 10, 262}, MarginCase{"KALP", "A4P", "", 10, 262},
        MarginCase{"AGA4_", "A4P", "SP", 10, 262},
        // A5: the calendars first, then "H" with "W", "P" with "B".
        MarginCase{"KAL", "A5", "", 10, 370}, MarginCase{"KALBUR", "A5", "B", 10, 370},
        MarginCase{"20A5", "A5", "W", 10, 368}, MarginCase{"20A5", "A5", "H", 10, 368},
        MarginCase{"20A5", "A5", "B", 22, 811}, MarginCase{"20A5", "A5", "BP", 22, 811},
        MarginCase{"20A5", "A5", "P", 22, 811},
        MarginCase{"20A5P", "A5P", "B", 10, 370}, MarginCase{"AGA6", "A6P", "W", 10, 516},
        // A7 asks for the cover "W" exactly.
        MarginCase{"11A7", "A7", "W", 10, 723}, MarginCase{"11A7", "A7", "WP", 0, 0},
        MarginCase{"20A7R", "A7", "B", 0, 0},
        MarginCase{"PLACE", "PLACE", "", 0, 0}, MarginCase{"POSTER", "POSTER", "", 0, 0},
        MarginCase{"POSTERP", "POSTERP", "", 0, 0}, MarginCase{"20PSA5P", "PSA5P", "", 10, 368},
        MarginCase{"CRD5", "CRD5", "", 0, 0},
        MarginCase{"15B6", "B6", "SP", 3, 111}, MarginCase{"15B6_2", "B6_2", "SP", 0, 0},
        MarginCase{"20LUX4", "LUX4", "W", 3, 111},
        MarginCase{"4LUX2", "LUX2", "N", 0, 0}, MarginCase{"20LUX2", "LUX2", "W", 22, 811},
        MarginCase{"20LUX", "LUX", "W", 10, 369}, MarginCase{"20LUX", "LUX", "BP", 22, 811},
        MarginCase{"20PSLUX", "PSLUX", "", 10, 369}, MarginCase{"20PSLUX", "PSLUX", "B", 22, 811},
        MarginCase{"CV40X30", "CV40X30_", "", 0, 0},
        // Album cards are unbound, whatever their format's rule says.
        MarginCase{"10A4R", "A4", "CRD", 0, 0}, MarginCase{"10A3PR", "A3P", "CRD", 0, 0},
        MarginCase{"10LUX2R", "LUX2", "CRD", 0, 0}));

// An A4 book with a margin of 577 units is opened first, so the zeros afterwards show that opening
// the card cleared it.
TEST_F(AlbumSpecTest, AlbumCardHasTheFormatsPageAndNoMargin) {
    sPageType = QStringLiteral("20A4");
    sCover = QStringLiteral("B");
    SetAlbumSpecs();
    ASSERT_EQ(lBindingMargin, 577);
    sPageType = QStringLiteral("10A4R");
    sCover = QStringLiteral("CRD");
    SetAlbumSpecs();
    EXPECT_EQ(iPageWidthMM, 301);
    EXPECT_EQ(iPageHeightMM, 214);
    EXPECT_EQ(lPageWidth, 7886);
    EXPECT_EQ(iBindingMarginMM, 0);
    EXPECT_EQ(lBindingMargin, 0);
}

TEST_F(AlbumSpecTest, CoverChangeOfAnA3ChangesOnlyItsMargin) {
    sPageType = QStringLiteral("20A3");
    sCover = QStringLiteral("W");
    SetAlbumSpecs();
    ASSERT_EQ(lBindingMargin, 186);
    sCover = QStringLiteral("B");
    SetAlbumSpecs();
    EXPECT_EQ(iBindingMarginMM, 22);
    EXPECT_EQ(lBindingMargin, 409);
    EXPECT_EQ(iPageWidthMM, 424);
    EXPECT_EQ(iPageHeightMM, 301);
    EXPECT_EQ(lPageWidth, 7886);
    EXPECT_EQ(lPageHeight, 5620);
}

// Known products whose format rule has no binding margin or cover size for their cover get none:
// they must not take the values of whatever album was open before. They are opened in normal use,
// so nothing is reported.
TEST_F(AlbumSpecTest, KnownProductsWithoutMarginOrCoverRowGetNoneAndNoReport) {
    const struct {
        const char* pageType;
        const char* cover;
        int16_t spineClass;
        // False means the value is not checked for that row, not that a margin or cover size is
        // expected.
        bool noMargin, noCover;
    } cases[] = {
        {"CRD10", "", 0, true, false},      {"20A3", "H", 0, true, false},     {"20A3", "N", 0, true, false},
        {"20A4", "N", 0, true, false},      {"20A5", "N", 0, true, false},     {"SAMPLE", "", 0, true, false},
        {"11A7", "WP", 0, false, true},     {"20LUX", "WP", 0, false, true},   {"20A4P", "BP", 0, false, true},
        {"20A4", "SP", 3, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " / " + c.cover);
        errors.clear();
        // 22 mm and 409 units are what an A3 with cover B gets, so they stand for the album that
        // was open before.
        iBindingMarginMM = 22;
        lBindingMargin = 409;
        iOuterCoverWidthMM = iOuterCoverHeightMM = iInnerCoverWidthMM = iInnerCoverHeightMM = 500;
        lOuterCoverWidth = lOuterCoverHeight = lInnerCoverWidth = lInnerCoverHeight = 18000;
        sPageType = QString::fromUtf8(c.pageType);
        sCover = QString::fromUtf8(c.cover);
        iSpineClass = c.spineClass;
        SetAlbumSpecs();
        if (c.noMargin) {
            EXPECT_EQ(iBindingMarginMM, 0);
            EXPECT_EQ(lBindingMargin, 0);
        }
        if (c.noCover) {
            EXPECT_EQ(iOuterCoverWidthMM, 0);
            EXPECT_EQ(lOuterCoverWidth, 0);
            EXPECT_EQ(lOuterCoverHeight, 0);
        }
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front().number << " at " << errors.front().location.toStdString();
    }
}

// The format is not always the product code: SetAlbumSpecs turns CRD10 into the format A3 and the
// page size follows from that.
TEST_F(AlbumSpecTest, CardTenHasTheA3Page) {
    sPageType = QStringLiteral("CRD10");
    SetAlbumSpecs();
    EXPECT_EQ(sFormat, "A3");
    EXPECT_EQ(iPageWidthMM, 424);
    EXPECT_EQ(lPageHeight, 5620);
}

// Same format and cover as the 20A3 / H row above, which ends at 0. Only the product code differs,
// and an unknown one keeps the old margin, also without a report.
TEST_F(AlbumSpecTest, UnknownCodeWithoutMarginRuleKeepsTheMargin) {
    sFormat = QStringLiteral("A3");
    sPageType = QStringLiteral("XYZ");
    sCover = QStringLiteral("H");
    iBindingMarginMM = 22;
    lBindingMargin = 409;
    SetPageDimensions();
    EXPECT_EQ(iBindingMarginMM, 22);
    EXPECT_EQ(lBindingMargin, 409);
    EXPECT_TRUE(errors.empty());
}

} // namespace
