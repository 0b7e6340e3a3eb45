/*
 * Checks how a product code, a cover, an orientation and a spine class grow into a complete album
 * specification. DeriveAlbumSpec takes the choices as one AlbumSpec and returns a filled-in album
 * together with the faults its rules raised, leaving currentAlbumSpec untouched. Fields that no
 * rule sets keep the value they came in with, so several tests start from prepared values to see
 * what survives. The later suites check the per-code lookups for materials, cards, calendars and
 * filled pages; for all but the materials they also check that the derived album carries the same
 * facts.
 */
#include "catalogue/album_spec.h"

#include "catalogue/wall_art.h"

#include <gtest/gtest.h>

using namespace modGlobal;

namespace {

// Sets only the four choices and leaves the other fields at their AlbumSpec defaults, so the
// expected sizes, folders and counts have to come from the derivation.
AlbumSpec Choices(const char* code, const char* cover, const char* orientation = "", int16_t spineClass = 0) {
    AlbumSpec a;
    a.sPageType = QString::fromUtf8(code);
    a.sCover = QString::fromUtf8(cover);
    a.sOrientation = QString::fromUtf8(orientation);
    a.iSpineClass = spineClass;
    return a;
}

// Rows are filled by position, so the order of these fields must match the rows below. The MM
// fields are millimetres; width, height and outerWidth are the same measures in layout units.
struct DeriveCase {
    AlbumSpec choices;
    const char* format;
    const char* folder;
    int16_t pages;
    bool rectoOnly;
    int16_t bleed;
    int16_t widthMM, heightMM;
    int32_t width, height;
    int16_t marginMM;
    bool coverDoc;
    int16_t outerWidthMM;
    int32_t outerWidth;
    const char* styleType;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DeriveCase. It names a failing row by its choices.
void PrintTo(const DeriveCase& c, std::ostream* os) {
    *os << c.choices.sPageType.toStdString() << " / " << c.choices.sCover.toStdString() << " / "
        << c.choices.sOrientation.toStdString() << " / class " << c.choices.iSpineClass;
}

class DeriveAlbumSpecTest : public ::testing::TestWithParam<DeriveCase> {};

TEST_P(DeriveAlbumSpecTest, DerivesTheWholeAlbumSpecificationFromTheChoices) {
    const DeriveCase& c = GetParam();
    const AlbumSpecDerivation d = DeriveAlbumSpec(c.choices);
    const AlbumSpec& a = d.album;
    EXPECT_TRUE(d.faults.empty());
    EXPECT_EQ(a.sPageType, c.choices.sPageType); // the choices pass through
    EXPECT_EQ(a.sCover, c.choices.sCover);
    EXPECT_EQ(a.sFormat, c.format);
    EXPECT_EQ(a.sBGFolder, c.folder);
    EXPECT_EQ(a.iPages, c.pages);
    EXPECT_EQ(a.bRectoOnly, c.rectoOnly);
    EXPECT_EQ(a.iBleed, c.bleed);
    EXPECT_EQ(a.iPageWidthMM, c.widthMM);
    EXPECT_EQ(a.iPageHeightMM, c.heightMM);
    EXPECT_EQ(a.lPageWidth, c.width);
    EXPECT_EQ(a.lPageHeight, c.height);
    EXPECT_EQ(a.iBindingMarginMM, c.marginMM);
    EXPECT_EQ(a.bCoverDoc, c.coverDoc);
    EXPECT_EQ(a.iOuterCoverWidthMM, c.outerWidthMM);
    EXPECT_EQ(a.lOuterCoverWidth, c.outerWidth);
    EXPECT_EQ(a.sStyleType, c.styleType);
}

// Page millimetres include the bleed on both sides: A4 is 297 + 2 x 2 = 301 wide, and the turned
// DB45X30 is 300 + 2 x 3 = 306 wide and 456 high. A square size has no turned format, so CV40X40
// ignores the "V". Units do not follow from millimetres by one factor: 20A4 and KAL both have 7886
// x 5620 units, for 301 x 214 mm and 214 x 152 mm.
INSTANTIATE_TEST_SUITE_P(
    Products, DeriveAlbumSpecTest,
    ::testing::Values(
        // code, cover, orientation, class | format, folder, pages, one-sided | bleed, page mm and units,
        // margin | cover document, outer width | layout type
        DeriveCase{Choices("20A4", "W"), "A4", "Backgrounds\\A4W\\", 40, false, 2, 301, 214, 7886, 5620, 10,
                   false, 0, 0, "A4W"},
        DeriveCase{Choices("15B4_2", "SP", "", 14), "B4_2", "Backgrounds\\B4_2\\", 15, false, 3, 566, 194, 20858,
                   7149, 0, false, 610, 22497, "B4_2"},
        // Wall art: standing 3:2 sizes swap the sides; the canvas has its own bleed and units.
        DeriveCase{Choices("DB45X30", "", "V"), "DB45X30_", "Backgrounds\\DB45X30_\\", 1, true, 3, 306, 456, 11276,
                   16804, 0, false, 0, 0, "DB45X30_"},
        DeriveCase{Choices("CV40X40", "", "V"), "CV40X40", "Backgrounds\\CV40X40\\", 1, true, 25, 450, 450, 16583,
                   16583, 0, false, 0, 0, "CV40X40"},
        DeriveCase{Choices("KAL", ""), "A5", "Backgrounds\\KAL\\", 24, false, 2, 214, 152, 7886, 5620, 10, false, 0,
                   0, "KAL"}));

// Compares the whole structure before and after. The cover WP makes the derived album a cover
// document, which shows that the derivation did its work on its own copy.
TEST(DeriveAlbumSpec, LeavesTheCurrentAlbumSpecificationAlone) {
    const AlbumSpec before = currentAlbumSpec;
    const AlbumSpecDerivation d = DeriveAlbumSpec(Choices("20A4", "WP"));
    EXPECT_EQ(currentAlbumSpec, before);
    EXPECT_TRUE(d.album.bCoverDoc);
}

// Starts from a finished 20A4 album so that there is something to keep: format, 40 pages and the
// binding margin, 10 mm or 262 units. The verso folder is filled beforehand because clearing an
// empty one would prove nothing.
TEST(DeriveAlbumSpec, AnUnknownCodeKeepsWhatItStartsFrom) {
    AlbumSpec from = DeriveAlbumSpec(Choices("20A4", "W")).album;
    from.sPageType = QStringLiteral("XYZ");
    from.sVersoFolder = QStringLiteral("Versos\\KAL\\");
    const AlbumSpecDerivation d = DeriveAlbumSpec(from);
    EXPECT_TRUE(d.faults.empty());
    EXPECT_EQ(d.album.sFormat, "A4");
    EXPECT_EQ(d.album.iPages, 40);
    EXPECT_EQ(d.album.lBindingMargin, 262);
    EXPECT_EQ(d.album.sVersoFolder, ""); // cleared for every code
}

// "XXA4" has letters where "20A4" has its count, which raises a type mismatch. The page count and
// the one-sided flag are preset to values A4 would not give, so the kept 33 and the reset flag can
// be told apart from untouched defaults.
TEST(DeriveAlbumSpec, HandsBackWhatARuleRaisedInsteadOfReportingIt) {
    AlbumSpec from = Choices("XXA4", "W");
    from.iPages = 33;
    from.bRectoOnly = true;
    bool reported = false;
    platform::SetErrorHandler([&](const platform::ErrObject&, const QString&, long) { reported = true; });
    const AlbumSpecDerivation d = DeriveAlbumSpec(from);
    // The handler holds a reference to the local variable above, so it is removed before any
    // check. The ASSERT below can leave the function early, and a later error would then reach a
    // dead variable.
    platform::SetErrorHandler({});
    EXPECT_FALSE(reported);
    ASSERT_EQ(d.faults.size(), 1u);
    EXPECT_EQ(d.faults.front().Number, platform::errTypeMismatch);
    EXPECT_EQ(d.album.iPages, 33);         // the count kept
    EXPECT_FALSE(d.album.bRectoOnly);      // the rest of the rule applied
    EXPECT_EQ(d.album.iPageWidthMM, 301); // and the second stage ran
}

TEST(CurrentAlbumSpecification, TheNamesAreItsMembers) {
    // The test writes to the shared album, once through the plain names and once through the
    // structure, to show that both reach the same storage. The checks are EXPECTs, so the restore
    // at the end runs even when one fails.
    const AlbumSpec saved = currentAlbumSpec;
    sPageType = QStringLiteral("20A4");
    lPageWidth = 7886;
    EXPECT_EQ(currentAlbumSpec.sPageType, "20A4");
    currentAlbumSpec.iPages = 12;
    EXPECT_EQ(iPages, 12);
    currentAlbumSpec = saved;
}

// ----- the wall-art materials -----

struct MaterialCase {
    const char* code;
    const char* prefix; // nullptr: no wall art
    const char* caption;
    int16_t dpi;
};

class WallArtMaterialTest : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(WallArtMaterialTest, TheCodeNamesItsMaterialByPrefix) {
    const MaterialCase& c = GetParam();
    const WallArtMaterial* m = FindWallArtMaterial(QString::fromUtf8(c.code));
    // For a code without a material the lookup returns null, and the row's caption and dpi are not
    // used.
    if (!c.prefix) {
        EXPECT_EQ(m, nullptr);
        return;
    }
    ASSERT_NE(m, nullptr);
    // Compares the text; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(m->prefix, c.prefix);
    EXPECT_STREQ(m->caption, c.caption);
    EXPECT_EQ(m->dpi, c.dpi);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, WallArtMaterialTest,
    ::testing::Values(MaterialCase{"CV40X40", "CV", "Canvas", 50}, MaterialCase{"DB45X30", "DB", "Dibond", 100},
                      MaterialCase{"PX60X40", "PX", "Plexi", 100}, MaterialCase{"XPT", "PT", "Poster", 100},
                      // Anywhere in the code; with two prefixes the first material of the table.
                      MaterialCase{"DBCV", "CV", "Canvas", 50}, MaterialCase{"20A4", nullptr, "", 0},
                      MaterialCase{"", nullptr, "", 0}));

// ----- the card and calendar columns, and what the derivation hands down of them -----

struct ProductColumnsCase {
    const char* code;
    CardFold fold;
    CalendarKind calendar;
};

class ProductColumnsTest : public ::testing::TestWithParam<ProductColumnsCase> {};

// Checks each fact at the lookup and again in the derived album. The album is asked only whether
// the card has four panels, so CRD4 gives true and CRD7 false; the other folds and the desk block
// are checked at the lookup alone.
TEST_P(ProductColumnsTest, TheCodeHasItsCardAndCalendarColumnsAndTheAlbumSpecificationTheirFacts) {
    const ProductColumnsCase& c = GetParam();
    const QString code = QString::fromUtf8(c.code);
    EXPECT_EQ(CardFoldOf(code), c.fold);
    const CalendarKind k = CalendarKindOf(code);
    EXPECT_EQ(k.templates, c.calendar.templates);
    EXPECT_EQ(k.titlePage, c.calendar.titlePage);
    EXPECT_EQ(k.deskBlock, c.calendar.deskBlock);
    EXPECT_EQ(k.monthVersos, c.calendar.monthVersos);

    const AlbumSpec album = DeriveAlbumSpec(Choices(c.code, "")).album;
    EXPECT_EQ(album.bFourPanelCard, c.fold == CardFold::FourPanels);
    EXPECT_EQ(album.bCalendarTemplates, c.calendar.templates);
    EXPECT_EQ(album.bCalendarTitlePage, c.calendar.titlePage);
    EXPECT_EQ(album.bMonthVersos, c.calendar.monthVersos);
}

using F = CardFold;
INSTANTIATE_TEST_SUITE_P(
    Codes, ProductColumnsTest,
    ::testing::Values(
        //                 code      fold              templates titlePage deskBlock monthVersos
        ProductColumnsCase{"CRD1",   F::RectoVerso,    {}},
        ProductColumnsCase{"CRD3",   F::RectoVerso,    {}},
        ProductColumnsCase{"CRD4",   F::FourPanels,    {}},
        ProductColumnsCase{"CRD6",   F::FourPanels,    {}},
        ProductColumnsCase{"CRD7",   F::OutsideInside, {}},
        ProductColumnsCase{"CRD10",  F::A3Sheet,       {}},
        ProductColumnsCase{"CRD11",  F::OutsideInside, {}},
        ProductColumnsCase{"CRD12",  F::RectoVerso,    {}},
        ProductColumnsCase{"CRD13",  F::RectoVerso,    {}},
        ProductColumnsCase{"KAL",    F::None,          {false,    false,    false,    true}},
        ProductColumnsCase{"KALBUR", F::None,          {true,     false,    true,     false}},
        ProductColumnsCase{"KALP",   F::None,          {true,     true,     false,    false}},
        ProductColumnsCase{"KALA3P", F::None,          {true,     true,     false,    false}},
        // The codes name the product whole: no column by a part of the code.
        ProductColumnsCase{"CRD4X",  F::None,          {}},
        ProductColumnsCase{"KALPX",  F::None,          {}},
        ProductColumnsCase{"20A4",   F::None,          {}},
        ProductColumnsCase{"",       F::None,          {}}));

// ----- the card copy column and the always-filled products -----

struct FillCopyCase {
    const char* code;
    int16_t copyPages; // 0: no card
    bool alwaysFilled;
};

class FillCopyColumnsTest : public ::testing::TestWithParam<FillCopyCase> {};

// A copy count of 0 means that the code is no card, so bCard must agree with it. The count cannot
// be worked out from the fold: CRD7 and CRD11 are both OutsideInside, yet copy 4 and 2 pages.
TEST_P(FillCopyColumnsTest, TheCodeHasItsCopyAndFillColumnsAndTheAlbumSpecificationTheirFacts) {
    const FillCopyCase& c = GetParam();
    const QString code = QString::fromUtf8(c.code);
    EXPECT_EQ(CardCopyPagesOf(code), c.copyPages);
    EXPECT_EQ(PagesAlwaysFilledOf(code), c.alwaysFilled);

    const AlbumSpec album = DeriveAlbumSpec(Choices(c.code, "")).album;
    EXPECT_EQ(album.bCard, c.copyPages != 0);
    EXPECT_EQ(album.iCardCopyPages, c.copyPages);
    EXPECT_EQ(album.bPagesAlwaysFilled, c.alwaysFilled);
}

// PT60X40 is wall art with the caption "Poster", yet its pages are not always filled: the text of
// the code decides, not the caption.
INSTANTIATE_TEST_SUITE_P(
    Codes, FillCopyColumnsTest,
    ::testing::Values(
        //           code       copyPages alwaysFilled
        FillCopyCase{"CRD1",    2,        false},
        FillCopyCase{"CRD2",    2,        false},
        FillCopyCase{"CRD3",    2,        false},
        FillCopyCase{"CRD4",    4,        false},
        FillCopyCase{"CRD5",    4,        false},
        FillCopyCase{"CRD6",    4,        false},
        FillCopyCase{"CRD7",    4,        false},
        FillCopyCase{"CRD8",    4,        false},
        FillCopyCase{"CRD9",    4,        false},
        FillCopyCase{"CRD10",   2,        false},
        FillCopyCase{"CRD11",   2,        false},
        FillCopyCase{"CRD12",   2,        false},
        FillCopyCase{"CRD13",   2,        false},
        FillCopyCase{"KAL",     0,        true},
        FillCopyCase{"KALBUR",  0,        true},
        FillCopyCase{"KALP",    0,        true},
        FillCopyCase{"KALA3P",  0,        true},
        FillCopyCase{"POSTER",  0,        true},
        FillCopyCase{"POSTERP", 0,        true},
        FillCopyCase{"PLACE",   0,        true},
        FillCopyCase{"AGA5",    0,        true},
        FillCopyCase{"AGA6",    0,        true},
        FillCopyCase{"AGA4_",   0,        true},
        FillCopyCase{"AGA5_",   0,        true},
        // The copy column by the whole code; the fill by a text the code contains.
        FillCopyCase{"CRD4X",   0,        false},
        FillCopyCase{"13KALA4", 0,        true},
        FillCopyCase{"20A4",    0,        false},
        FillCopyCase{"PT60X40", 0,        false},
        FillCopyCase{"",        0,        false}));

} // namespace
