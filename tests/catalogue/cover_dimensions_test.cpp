#include "catalogue/album_spec_fixture.h"

#include "support/recording_dialogs.h"

#include <gmock/gmock.h>

using namespace modGlobal;

namespace {

struct CoverSize {
    int16_t widthMM, heightMM;
    int32_t width, height;
};

struct CoverCase {
    const char* cover;
    const char* pageType;
    const char* format;
    int16_t spineClass;
    CoverSize outer;
    CoverSize inner;
};

void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.cover << " / " << c.pageType << " / " << c.format << " / class " << c.spineClass;
}

CoverSize Outer() { return {iOuterCoverWidthMM, iOuterCoverHeightMM, lOuterCoverWidth, lOuterCoverHeight}; }
CoverSize Inner() { return {iInnerCoverWidthMM, iInnerCoverHeightMM, lInnerCoverWidth, lInnerCoverHeight}; }

void FillCoverSizes(int16_t mm, int32_t units) {
    iOuterCoverWidthMM = iOuterCoverHeightMM = iInnerCoverWidthMM = iInnerCoverHeightMM = mm;
    lOuterCoverWidth = lOuterCoverHeight = lInnerCoverWidth = lInnerCoverHeight = units;
}

MATCHER_P(IsSize, s, "") {
    *result_listener << arg.widthMM << " x " << arg.heightMM << " mm, " << arg.width << " x " << arg.height << " units";
    return arg.widthMM == s.widthMM && arg.heightMM == s.heightMM && arg.width == s.width && arg.height == s.height;
}

class CoverSizeTest : public AlbumSpecTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverSizeTest, ComesFromCoverFormatAndSpineClass) {
    const CoverCase& c = GetParam();
    FillCoverSizes(-1, -1);
    bCoverDoc = !(QString::fromUtf8(c.cover) == u"WP" || QString::fromUtf8(c.cover) == u"BP");
    sCover = QString::fromUtf8(c.cover);
    sPageType = QString::fromUtf8(c.pageType);
    sFormat = QString::fromUtf8(c.format);
    iSpineClass = c.spineClass;
    SetCoverDimensions();
    EXPECT_THAT(Outer(), IsSize(c.outer));
    EXPECT_THAT(Inner(), IsSize(c.inner));
    EXPECT_EQ(bCoverDoc, sCover == u"WP" || sCover == u"BP");
    EXPECT_TRUE(errors.empty());
}

const CoverSize kNone = {0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    WrapCovers, CoverSizeTest,
    ::testing::Values(
        CoverCase{"WP", "20A3", "A3", 0, {425, 307, 15663, 11314}, {415, 297, 15295, 10946}},
        CoverCase{"WP", "20A4P", "A4P", 0, {215, 307, 7924, 11314}, {205, 297, 7555, 10946}},
        CoverCase{"WP", "20A4", "A4", 0, {302, 220, 11130, 8108}, {292, 210, 10762, 7739}},
        CoverCase{"WP", "20A5P", "A5P", 0, {153, 220, 5639, 8108}, {143, 210, 5270, 7739}},
        CoverCase{"WP", "20A5", "A5", 0, {215, 158, 7924, 5823}, {205, 148, 7555, 5455}},
        CoverCase{"WP", "AGA6", "A6P", 0, {110, 158, 4054, 5823}, {100, 148, 3686, 5455}}));

INSTANTIATE_TEST_SUITE_P(
    BoundCovers, CoverSizeTest,
    ::testing::Values(
        CoverCase{"BP", "20A3PRO", "A3", 0, {925, 314, 34087, 11571}, {911, 300, 33571, 11055}},
        // Without "PRO" the inner height is 11057 units, not 11055.
        CoverCase{"BP", "20A3", "A3", 0, {887, 310, 32690, 11425}, {877, 300, 32322, 11057}},
        CoverCase{"BP", "20A4RPRO", "A4", 0, {668, 224, 24616, 8254}, {654, 210, 24100, 7739}},
        CoverCase{"BP", "20A4", "A4", 0, {647, 220, 23845, 8108}, {637, 210, 23477, 7739}},
        CoverCase{"BP", "20A5", "A5", 0, {475, 156, 17506, 5749}, {465, 146, 17138, 5381}},
        CoverCase{"BP", "20LUXPRO", "LUX", 0, {685, 314, 25243, 11571}, {671, 300, 24727, 11055}},
        CoverCase{"BP", "20LUX", "LUX", 0, {647, 310, 23842, 11424}, {637, 300, 23474, 11055}},
        // 8107 units high, not 8108.
        CoverCase{"BP", "20LUX2", "LUX2", 0, {467, 220, 17209, 8107}, {457, 210, 16841, 7739}}));

// The spread cover is one sheet; its width by spine class is catalogued in tenths of a millimetre and
// held whole, a half going to the even neighbour.
INSTANTIATE_TEST_SUITE_P(
    SpreadCovers, CoverSizeTest,
    ::testing::Values(
        CoverCase{"SP", "15B4_2", "B4_2", 14, {610, 206, 22497, 7591}, kNone},  // 610.5
        CoverCase{"SP", "15B4", "B4", 1, {598, 206, 22051, 7591}, kNone},       // 598.4
        CoverCase{"SP", "15B4", "B4", 13, {610, 206, 22471, 7591}, kNone},      // 609.8
        CoverCase{"SP", "15B4", "B4", 18, {613, 206, 22600, 7591}, kNone},
        CoverCase{"SP", "15B6", "B6", 1, {276, 107, 10190, 3943}, kNone},       // 276.5, every class
        CoverCase{"SP", "15B6_2", "B6_2", 0, {276, 107, 10190, 3943}, kNone},
        CoverCase{"SP", "12C6_2", "C6_2", 7, {300, 102, 11055, 3759}, kNone},
        CoverCase{"SP", "15B5P", "B5P", 3, {278, 201, 10263, 7407}, kNone},
        CoverCase{"SP", "15C5P", "C5P", 12, {354, 232, 13027, 8549}, kNone},    // 353.5
        CoverCase{"SP", "15C5P_2", "C5P_2", 11, {353, 232, 13008, 8549}, kNone},
        CoverCase{"SP", "15C5", "C5", 10, {454, 165, 16715, 6080}, kNone},
        CoverCase{"SP", "15B4P", "B4P", 4, {462, 288, 17043, 10613}, kNone},    // 462.5
        CoverCase{"SP", "15C4P", "C4P", 8, {492, 316, 18130, 11645}, kNone},
        CoverCase{"SP", "15C4", "C4", 5, {622, 214, 22921, 7886}, kNone},
        CoverCase{"SP", "15B3_2", "B3_2", 12, {890, 288, 32808, 10613}, kNone},
        CoverCase{"SP", "15C3", "C3", 1, {909, 316, 33497, 11645}, kNone},
        CoverCase{"SP", "15LUX3", "LUX3", 13, {590, 288, 21760, 10613}, kNone}, // 590.5
        CoverCase{"SP", "15LUX4", "LUX4", 2, {388, 194, 14317, 7149}, kNone},   // 388.5
        CoverCase{"SP", "15LUX5_2", "LUX5_2", 14, {426, 206, 15717, 7591}, kNone},
        CoverCase{"SP", "15LUX6", "LUX6", 8, {654, 316, 24100, 11645}, kNone},
        CoverCase{"SP", "15LUX7_2", "LUX7_2", 4, {439, 214, 16177, 7886}, kNone}));

// A class the catalogue has no sheet width for (an album stored with classes 9 to 12 of the eight-class
// families) takes the last sized class's sheet, a broken class below 1 the first: never 0 x 0, and the
// derivation that undo runs again says nothing.
INSTANTIATE_TEST_SUITE_P(
    UnsizedSpineClasses, CoverSizeTest,
    ::testing::Values(
        CoverCase{"SP", "43C4", "C4", 9, {628, 214, 23142, 7886}, kNone},
        CoverCase{"SP", "50C4_2", "C4_2", 12, {628, 214, 23142, 7886}, kNone},
        CoverCase{"SP", "45C4P", "C4P", 10, {492, 316, 18130, 11645}, kNone},
        CoverCase{"SP", "48C4P_2", "C4P_2", 11, {492, 316, 18130, 11645}, kNone},
        CoverCase{"SP", "50C3", "C3", 12, {924, 316, 34050, 11645}, kNone},
        CoverCase{"SP", "43C3_2", "C3_2", 9, {924, 316, 34050, 11645}, kNone},
        CoverCase{"SP", "48LUX6", "LUX6", 11, {654, 316, 24100, 11645}, kNone},
        CoverCase{"SP", "45LUX6_2", "LUX6_2", 10, {654, 316, 24100, 11645}, kNone},
        CoverCase{"SP", "43LUX7", "LUX7", 9, {448, 214, 16509, 7886}, kNone},
        CoverCase{"SP", "50LUX7_2", "LUX7_2", 12, {448, 214, 16509, 7886}, kNone},
        CoverCase{"SP", "15C5", "C5", 11, {454, 165, 16715, 6080}, kNone},
        CoverCase{"SP", "15B4_2", "B4_2", 19, {613, 206, 22600, 7591}, kNone},
        CoverCase{"SP", "15LUX4", "LUX4", 0, {386, 194, 14243, 7149}, kNone},
        CoverCase{"SP", "15C4", "C4", -1, {613, 214, 22589, 7886}, kNone}));

INSTANTIATE_TEST_SUITE_P(
    OtherCovers, CoverSizeTest,
    ::testing::Values(CoverCase{"W", "20A4", "A4", 0, kNone, kNone}, CoverCase{"B", "20A4", "A4", 0, kNone, kNone},
                      CoverCase{"H", "20A5", "A5", 0, kNone, kNone}, CoverCase{"P", "20A5", "A5", 0, kNone, kNone},
                      CoverCase{"N", "4LUX2", "LUX2", 0, kNone, kNone},
                      CoverCase{"CRD", "10A4R", "A4", 0, kNone, kNone},
                      CoverCase{"", "CV40X30", "CV40X30", 0, kNone, kNone},
                      // An unknown cover type counts as "other" too.
                      CoverCase{"X", "20A4", "A4", 0, kNone, kNone}));

// A product of the catalogue with a photo cover for which there is no size gets 0, unreported (known
// products reach it); an unknown code keeps what the previous album had.
struct MissingCoverCase {
    const char* cover;
    const char* pageType;
    const char* format;
    int16_t spineClass;
};

class MissingCoverSizeTest : public AlbumSpecTest, public ::testing::WithParamInterface<MissingCoverCase> {};

TEST_P(MissingCoverSizeTest, IsZeroForKnownProductsOnly) {
    const MissingCoverCase& c = GetParam();
    sCover = QString::fromUtf8(c.cover);
    sFormat = QString::fromUtf8(c.format);
    iSpineClass = c.spineClass;

    FillCoverSizes(500, 18000);
    sPageType = QString::fromUtf8(c.pageType);
    SetCoverDimensions();
    EXPECT_THAT(Outer(), IsSize(kNone));
    EXPECT_THAT(Inner(), IsSize(kNone));
    EXPECT_TRUE(errors.empty());

    FillCoverSizes(500, 18000);
    sPageType = QStringLiteral("XYZ");
    SetCoverDimensions();
    const CoverSize previous = {500, 500, 18000, 18000};
    EXPECT_THAT(Outer(), IsSize(previous));
    EXPECT_THAT(Inner(), IsSize(c.cover == QLatin1String("SP") ? kNone : previous));
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, MissingCoverSizeTest,
    ::testing::Values(MissingCoverCase{"WP", "11A7", "A7", 0}, MissingCoverCase{"WP", "20LUX", "LUX", 0},
                      MissingCoverCase{"BP", "20A4P", "A4P", 0}, MissingCoverCase{"BP", "20PSLUX", "PSLUX", 0},
                      // A format outside the spread families.
                      MissingCoverCase{"SP", "20A4", "A4", 3}));

// ----- spine width -----

struct SpineCase {
    const char* cover;
    const char* pageType;
    const char* format;
    int16_t spineClass;
    int16_t width;
};

void PrintTo(const SpineCase& c, std::ostream* os) {
    *os << c.cover << " / " << c.pageType << " / " << c.format << " / class " << c.spineClass;
}

class SpineWidthTest : public AlbumSpecTest, public ::testing::WithParamInterface<SpineCase> {};

TEST_P(SpineWidthTest, FollowsBindingAndSpineClass) {
    const SpineCase& c = GetParam();
    sCover = QString::fromUtf8(c.cover);
    sPageType = QString::fromUtf8(c.pageType);
    sFormat = QString::fromUtf8(c.format);
    iSpineClass = c.spineClass;
    EXPECT_EQ(GetSpineWidth(), c.width);
}

INSTANTIATE_TEST_SUITE_P(
    BoundBooks, SpineWidthTest,
    ::testing::Values(SpineCase{"B", "20A4PRO", "A4", 0, 36}, SpineCase{"BP", "20A4RPRO", "A4", 0, 36},
                      SpineCase{"B", "20A3PRO", "A3", 0, 53}, SpineCase{"BP", "20LUXPRO", "LUX", 0, 53},
                      SpineCase{"B", "20A4", "A4", 0, 19}, SpineCase{"BP", "20LUX", "LUX", 0, 19},
                      SpineCase{"W", "20A4PRO", "A4", 0, 0}, SpineCase{"H", "20A5", "A5", 0, 0},
                      SpineCase{"P", "20A5", "A5", 0, 0}, SpineCase{"N", "4LUX2", "LUX2", 0, 0},
                      SpineCase{"CRD", "10A4R", "A4", 0, 0}, SpineCase{"", "CV40X30", "CV40X30", 0, 0}));

INSTANTIATE_TEST_SUITE_P(
    SpreadAlbums, SpineWidthTest,
    ::testing::Values(
        // 6.5 mm held as 6, for every class.
        SpineCase{"SP", "15B6", "B6", 1, 6}, SpineCase{"SP", "15B6_2", "B6_2", 40, 6},
        SpineCase{"SP", "12C6_2", "C6_2", 1, 0},
        // 4.5, 6.5 and 8.5 mm held as 4, 6 and 8.
        SpineCase{"SP", "15B5P", "B5P", 1, 4}, SpineCase{"SP", "15LUX4", "LUX4", 2, 6},
        SpineCase{"SP", "15LUX4_2", "LUX4_2", 3, 8},
        // class + 10.
        SpineCase{"SP", "15B4_2", "B4_2", 14, 24}, SpineCase{"SP", "15C5P", "C5P", 18, 28},
        SpineCase{"SP", "15LUX5", "LUX5", 1, 11}, SpineCase{"SP", "15B4P", "B4P", 17, 27},
        SpineCase{"SP", "15B3", "B3", 12, 22},
        // 2 x class + 10.
        SpineCase{"SP", "15C5", "C5", 1, 12}, SpineCase{"SP", "15C5", "C5", 10, 30},
        // The eight-class families.
        SpineCase{"SP", "15C4", "C4", 1, 11}, SpineCase{"SP", "15C4P_2", "C4P_2", 4, 17},
        SpineCase{"SP", "15C3", "C3", 5, 20}, SpineCase{"SP", "15LUX6_2", "LUX6_2", 7, 24},
        SpineCase{"SP", "15LUX7", "LUX7", 8, 26},
        // A class beyond the sized ones is the spine of the last sized class, one below 1 that of the
        // first: the spine of the cover sheet that is shown, never a line on the middle.
        SpineCase{"SP", "43LUX7", "LUX7", 9, 26}, SpineCase{"SP", "50C4_2", "C4_2", 12, 26},
        SpineCase{"SP", "45C3", "C3", 10, 26}, SpineCase{"SP", "48LUX6_2", "LUX6_2", 11, 26},
        SpineCase{"SP", "45C4P", "C4P", 10, 26}, SpineCase{"SP", "15C4", "C4", 0, 11},
        SpineCase{"SP", "15B5P_2", "B5P_2", 4, 8}, SpineCase{"SP", "15B4", "B4", 19, 28},
        SpineCase{"SP", "15LUX3_2", "LUX3_2", 18, 27}, SpineCase{"SP", "15B3_2", "B3_2", 13, 22},
        SpineCase{"SP", "15C5_2", "C5_2", 11, 30},
        // Any other format.
        SpineCase{"SP", "20A4", "A4", 3, 0}, SpineCase{"SP", "20LUX", "LUX", 3, 0}));

} // namespace

namespace {

// The open album's stored class that no sheet width exists for is reported, once, where the album is
// opened; a sized class, a one-width sheet and the other covers are not. A class past the last sized
// one is also told to the user in a box (fewer spreads before ordering); a class below 1 is only a
// broken document.
TEST_F(AlbumSpecTest, AnUnsizedStoredSpineClassIsReported) {
    const struct {
        const char* cover;
        const char* format;
        int16_t spineClass;
        bool reported;
        bool told;
    } cases[] = {
        {"SP", "C4", 9, true, true},    {"SP", "LUX7_2", 12, true, true}, {"SP", "C4", 8, false, false},
        {"SP", "C4", 0, true, false},   {"SP", "B3", 12, false, false},   {"SP", "B3", 13, true, true},
        {"SP", "C6_2", 4, false, false}, {"SP", "B6", 9, false, false},   {"SP", "A4", 9, false, false},
        {"WP", "C4", 9, false, false},
    };
    for (const auto& c : cases) {
        sCover = QString::fromLatin1(c.cover);
        sFormat = QString::fromLatin1(c.format);
        iSpineClass = c.spineClass;
        errors.clear();
        testsupport::Dialogs().Reset();
        ReportUnsizedSpineClass();
        EXPECT_EQ(testsupport::Dialogs().shown.size(), c.told ? 1 : 0) << c.cover << ' ' << c.format << ' ' << c.spineClass;
        ASSERT_EQ(errors.size(), c.reported ? 1u : 0u) << c.cover << ' ' << c.format << ' ' << c.spineClass;
        if (c.reported) {
            EXPECT_EQ(errors[0].number, platform::errSubscript);
            EXPECT_EQ(errors[0].location, QStringLiteral("modGlobal:SetCoverDimensions"));
        }
    }
    errors.clear();
    testsupport::Dialogs().Reset();
}

// Spread covers keep their frames the bleed from the edges in the small formats, 9 mm in the others;
// other covers have no margins.
TEST_F(AlbumSpecTest, CoverEdgeDistanceFollowsCoverTypeAndFormat) {
    const struct {
        const char* cover;
        const char* format;
        int16_t bleed;
        int16_t edge;
    } cases[] = {
        {"SP", "LUX4", 3, 3}, {"SP", "B5P_2", 2, 2}, {"SP", "C6_2", 3, 3}, {"SP", "A4", 3, 9},
        {"SP", "LUX4_3", 3, 9}, {"WP", "LUX4", 3, 0}, {"BP", "A4", 3, 0}, {"", "A4", 3, 0},
    };
    for (const auto& c : cases) {
        sCover = QString::fromLatin1(c.cover);
        sFormat = QString::fromLatin1(c.format);
        iBleed = c.bleed;
        iCoverEdgeMM = -1;
        SetCoverDimensions();
        EXPECT_EQ(iCoverEdgeMM, c.edge) << c.cover << " " << c.format;
        errors.clear();
    }
}

} // namespace
