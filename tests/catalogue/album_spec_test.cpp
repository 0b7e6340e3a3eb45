/*
 * Checks the two steps that turn an album's root into the global product values.
 * GetAlbumInitialVars copies the root attributes of domAlbum, and SetAlbumSpecs then derives
 * resolution, format, folders, page count and sizes from the product code, cover, orientation and
 * stored setting. Both work on globals, so the tests put recognisable old values there first and
 * can tell a value that was set from one that was kept. Tables hold the rules case by case, and
 * the single tests at the end cover what happens when one album follows another.
 */
#include "catalogue/album_spec_fixture.h"

#include "document/album_state.h"

using namespace modGlobal;

namespace {

// ----- reading the album's root -----

struct InitialVarsCase {
    // An empty string stands for a document without a root; the test then clears domAlbum instead
    // of loading text.
    const char* xml;
    const char* pageType;
    const char* cover;
    // The value 9 means that the number planted by the test was kept, while 0 means that it was
    // reset.
    int16_t spineClass;
    // Kept apart from the name because an empty THEME attribute gives true with an empty name, and
    // a missing one gives false with an empty name.
    bool theme;
    const char* themeName;
    const char* orientation;
    int errorNumber; // 0: none reported
};

// The test framework finds this overload by the argument's type and prints its text for the
// parameter, in place of a dump of the struct's bytes. It has to stay in the same namespace as the
// struct.
void PrintTo(const InitialVarsCase& c, std::ostream* os) { *os << (c.xml[0] ? c.xml : "(no root)"); }

class InitialVarsTest : public AlbumSpecTest, public ::testing::WithParamInterface<InitialVarsCase> {};

// Each global starts with a value that differs from what the cases expect to be newly read, so a
// stale cover, theme or orientation shows up as a mismatch.
TEST_P(InitialVarsTest, CopiesTheRootAttributes) {
    const InitialVarsCase& c = GetParam();
    // What the previous album left.
    sPageType = QStringLiteral("PREVIOUS");
    sCover = QStringLiteral("W");
    iSpineClass = 9;
    bTheme = true;
    sTheme = QStringLiteral("OldTheme");
    sOrientation = QStringLiteral("H");
    // The comma expression lets the assertion cover both branches: clearing the document counts as
    // success, and loading must report that the text was parsed.
    ASSERT_TRUE(c.xml[0] == 0 ? (domAlbum.Clear(), true) : domAlbum.LoadXML(QString::fromUtf8(c.xml)));

    GetAlbumInitialVars();

    EXPECT_EQ(sPageType, QString::fromUtf8(c.pageType));
    EXPECT_EQ(sCover, QString::fromUtf8(c.cover));
    EXPECT_EQ(iSpineClass, c.spineClass);
    EXPECT_EQ(bTheme, c.theme);
    EXPECT_EQ(sTheme, QString::fromUtf8(c.themeName));
    EXPECT_EQ(sOrientation, QString::fromUtf8(c.orientation));
    if (c.errorNumber == 0) {
        EXPECT_TRUE(errors.empty());
    } else {
        // Only the first error is compared, because one call may report several. The assertion
        // must stop the test on an empty list, as front() would then be undefined.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().number, c.errorNumber);
        EXPECT_EQ(errors.front().location, "modGlobal:GetAlbumInitialVars");
    }
    // The document is not among the globals that ResetAlbumSpec puts back, so it is emptied here.
    domAlbum.Clear();
}

// The cases also show that reading goes on after an error. With no PAGETYPE, "PREVIOUS" stays and
// error 94 is reported, yet cover "B" and orientation "H" are still taken over. A spine class is
// read only for cover "SP": NR 14 replaces 9, NR "x" leaves 9 and reports a type mismatch, and
// other covers give 0.
INSTANTIATE_TEST_SUITE_P(
    Roots, InitialVarsTest,
    ::testing::Values(
        InitialVarsCase{R"(<ALBUM PAGETYPE="20A4" COVER="WP" THEME="Summer" ORIENTATION="V"><PAGE NR="1"/></ALBUM>)",
                        "20A4", "WP", 0, true, "Summer", "V", 0},
        // No cover, theme or orientation: empty values, and no theme. The spine class is 0 off "SP".
        InitialVarsCase{R"(<ALBUM PAGETYPE="CRD3"><PAGE NR="1"/></ALBUM>)", "CRD3", "", 0, false, "", "", 0},
        // An empty theme attribute is still a theme.
        InitialVarsCase{R"(<ALBUM PAGETYPE="20A4" COVER="W" THEME=""/>)", "20A4", "W", 0, true, "", "", 0},
        // A photo cover: the spine class is the NR of the COVER element after the pages.
        InitialVarsCase{R"(<ALBUM PAGETYPE="15B4_2" COVER="SP"><PAGE NR="1"/><PAGE NR="2"/><COVER NR="14"/></ALBUM>)",
                        "15B4_2", "SP", 14, false, "", "", 0},
        // A spine class that is missing or not a number keeps the previous one.
        InitialVarsCase{R"(<ALBUM PAGETYPE="15B4_2" COVER="SP"><PAGE NR="1"/><COVER/></ALBUM>)", "15B4_2", "SP", 9,
                        false, "", "", 94},
        InitialVarsCase{R"(<ALBUM PAGETYPE="15B4_2" COVER="SP"><PAGE NR="1"/><COVER NR="x"/></ALBUM>)", "15B4_2", "SP",
                        9, false, "", "", platform::errTypeMismatch},
        // No product code: the previous one stays and the rest is still read.
        InitialVarsCase{R"(<ALBUM COVER="B" ORIENTATION="H"/>)", "PREVIOUS", "B", 0, false, "", "H", 94},
        // No root at all: the presence tests fail, which reads as absent attributes.
        InitialVarsCase{"", "PREVIOUS", "", 0, false, "", "", platform::errObjectNotSet}));

// ----- working resolution -----

struct ResolutionCase {
    const char* pageType;
    const char* setting; // nullptr: not stored
    // The resolution before the call. It decides the result only where a book's setting cannot be
    // read as a number.
    int previous;
    int dpi;
};

// A missing setting is a null pointer, which must not be streamed as text, so it is replaced by a
// word.
void PrintTo(const ResolutionCase& c, std::ostream* os) {
    *os << c.pageType << " / setting " << (c.setting ? c.setting : "(none)") << " / previous " << c.previous;
}

// Adds the parameter to the common fixture, whose SetUp has already deleted the stored resolution
// before the test body runs.
class ResolutionTest : public AlbumSpecTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionTest, FollowsTheProductAndTheSetting) {
    const ResolutionCase& c = GetParam();
    // A null setting stores nothing, and so tests the default rather than an empty text.
    if (c.setting) SetDpiSetting(QString::fromUtf8(c.setting));
    iDPI = c.previous;
    sPageType = QString::fromUtf8(c.pageType);
    sCover = QStringLiteral("W");
    SetAlbumSpecs();
    EXPECT_EQ(iDPI, c.dpi);
}

// The bounds are applied after the fallback as well: "abc" with a previous 450 gives 300, and with
// a previous 0 gives 50. A value such as 1e12, too large for a 32-bit int, must still end at 300
// and may not overflow on the way.
INSTANTIATE_TEST_SUITE_P(
    Products, ResolutionTest,
    ::testing::Values(
        // Wall art ignores the setting: canvas 50, the other materials 100.
        ResolutionCase{"CV60X40", "300", 200, 50}, ResolutionCase{"DB50X50", "300", 200, 100},
        ResolutionCase{"PX90X30", "300", 200, 100}, ResolutionCase{"PT60X40", nullptr, 200, 100},
        // Any code that contains "CV", known or not.
        ResolutionCase{"XCVX", "250", 200, 50},
        // Books take the setting, default 200, held to 50..300.
        ResolutionCase{"20A4", nullptr, 50, 200}, ResolutionCase{"20A4", "400", 200, 300},
        ResolutionCase{"20A4", "250", 200, 250}, ResolutionCase{"20A4", "72", 200, 72},
        ResolutionCase{"20A4", "300", 200, 300}, ResolutionCase{"20A4", "50", 200, 50},
        ResolutionCase{"20A4", "0", 200, 50}, ResolutionCase{"20A4", "49", 200, 50},
        ResolutionCase{"20A4", "-300", 200, 50}, ResolutionCase{"20A4", "10", 200, 50},
        ResolutionCase{"20A4", "1e12", 200, 300}, ResolutionCase{"20A4", "-1e12", 200, 50},
        // A setting that is not a number keeps the previous value, still bounded.
        ResolutionCase{"20A4", "abc", 150, 150}, ResolutionCase{"20A4", "abc", 450, 300},
        ResolutionCase{"20A4", "abc", 0, 50}));

// The resolution is worked out anew at each call. The 50 of the canvas must not be taken for the
// user's choice, so the following book reads 240 from the setting again.
TEST_F(AlbumSpecTest, BookAfterWallArtGetsTheUsersResolutionBack) {
    SetDpiSetting(QStringLiteral("240"));
    sPageType = QStringLiteral("CV60X40");
    SetAlbumSpecs();
    ASSERT_EQ(iDPI, 50);
    sPageType = QStringLiteral("20A4");
    sCover = QStringLiteral("W");
    SetAlbumSpecs();
    EXPECT_EQ(iDPI, 240);
}

// ----- format code, backgrounds folder, page count and one-sided flag -----

struct FormatCase {
    // One row of a rule table: product code, cover and orientation go in, the other four members
    // are expected after SetAlbumSpecs. The format "previous" marks a rule that leaves format and
    // folder alone.
    const char* pageType;
    const char* cover;
    const char* orientation;
    const char* format;
    const char* folder;
    int16_t pages;
    bool rectoOnly;
};

// Cover and orientation are put in quotes so that an empty one can be seen in a failure message.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.pageType << " / cover \"" << c.cover << "\" / orientation \"" << c.orientation << '"';
}

// Holds the check that the rule tables share. Each table derives its own empty class from it,
// because a parameterised suite runs all the tables instantiated for it and the names keep the
// groups of products apart.
class FormatRulesTest : public AlbumSpecTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    void Check() {
        const FormatCase& c = GetParam();
        // Values that a rule which forgets to set them would leave behind.
        sFormat = QStringLiteral("previous");
        sBGFolder = QStringLiteral("Backgrounds\\previous\\");
        // No rule yields a negative count, so -1 after the call means that the page count was
        // never set.
        iPages = -1;
        // Starting from the opposite of the expected side makes a rule fail if it does not assign
        // the flag.
        bRectoOnly = !c.rectoOnly;
        // The three inputs are set last but before the call, since SetAlbumSpecs reads them from
        // the globals.
        sPageType = QString::fromUtf8(c.pageType);
        sCover = QString::fromUtf8(c.cover);
        sOrientation = QString::fromUtf8(c.orientation);
        SetAlbumSpecs();
        EXPECT_EQ(sFormat, QString::fromUtf8(c.format));
        EXPECT_EQ(sBGFolder, QString::fromUtf8(c.folder));
        EXPECT_EQ(iPages, c.pages);
        EXPECT_EQ(bRectoOnly, c.rectoOnly);
    }
};

class BookRulesTest : public FormatRulesTest {};
TEST_P(BookRulesTest, SetFormatFolderAndPages) { Check(); }

// The leading number counts sheets. Two-sided books double it, so "20A3" gives 40 pages and
// "120A3" 240, while an "R" after the format makes the book one-sided and "20A3R" stays at 20.
// Formats contain one another, so the order of the tests matters: "20PSA4" must not end as "A4",
// nor "20A5P" as "A5". The cover often picks the folder but not the format, as with "A4W" and
// "A4B".
INSTANTIATE_TEST_SUITE_P(
    Books, BookRulesTest,
    ::testing::Values(
        FormatCase{"AGA5", "W", "", "A5P", "Backgrounds\\AGA5\\", 136, false},
        FormatCase{"AGA6", "B", "", "A6P", "Backgrounds\\AGA6\\", 136, false},
        FormatCase{"AGA4_", "W", "", "A4P", "Backgrounds\\AGA4_\\", 116, false},
        FormatCase{"AGA5_", "", "", "A5P", "Backgrounds\\AGA5_\\", 116, false},
        // A3: sheet counts of three digits; "99" followed by a letter is 99 sheets.
        FormatCase{"20A3", "W", "", "A3", "Backgrounds\\A3W\\", 40, false},
        FormatCase{"20A3", "B", "", "A3", "Backgrounds\\A3B\\", 40, false},
        FormatCase{"20A3R", "WP", "", "A3", "Backgrounds\\A3W\\", 20, true},
        FormatCase{"120A3", "B", "", "A3", "Backgrounds\\A3B\\", 240, false},
        FormatCase{"99A3", "W", "", "A3", "Backgrounds\\A3W\\", 198, false},
        FormatCase{"120A3RPRO", "BP", "", "A3", "Backgrounds\\A3B\\", 120, true},
        FormatCase{"20A3PRO", "B", "", "A3", "Backgrounds\\A3B\\", 40, false},
        // "KALA3P" contains "A3" but is the calendar.
        FormatCase{"KALA3P", "", "", "A3P", "Backgrounds\\KALA3P\\", 13, true},
        FormatCase{"20A4P", "W", "", "A4P", "Backgrounds\\A4P\\", 40, false},
        FormatCase{"20A4PR", "B", "", "A4P", "Backgrounds\\A4P\\", 20, true},
        // "A4PRO" is the A4 PRO book, not a portrait A4.
        FormatCase{"20A4PRO", "W", "", "A4", "Backgrounds\\A4W\\", 40, false},
        FormatCase{"20A4PRO", "B", "", "A4", "Backgrounds\\A4B\\", 40, false},
        FormatCase{"20A4RPRO", "BP", "", "A4", "Backgrounds\\A4B\\", 20, true},
        FormatCase{"20A4R", "H", "", "A4", "Backgrounds\\A4B\\", 20, true},
        FormatCase{"20PSA4", "B", "", "PSA4", "Backgrounds\\PSA4\\", 40, false},
        FormatCase{"20PSA4R", "W", "", "PSA4", "Backgrounds\\PSA4\\", 20, true},
        // A5: cover "H" counts as "W".
        FormatCase{"20A5", "H", "", "A5", "Backgrounds\\A5W\\", 40, false},
        FormatCase{"20A5", "WP", "", "A5", "Backgrounds\\A5W\\", 40, false},
        FormatCase{"20A5", "B", "", "A5", "Backgrounds\\A5B\\", 40, false},
        FormatCase{"20A5R", "P", "", "A5", "Backgrounds\\A5B\\", 20, true},
        FormatCase{"20A5P", "W", "", "A5P", "Backgrounds\\A5P\\", 40, false},
        FormatCase{"20A5PR", "B", "", "A5P", "Backgrounds\\A5P\\", 20, true},
        FormatCase{"20PSA5P", "", "", "PSA5P", "Backgrounds\\PSA5P\\", 40, false},
        FormatCase{"11A7", "W", "", "A7", "Backgrounds\\A7W\\", 22, false},
        FormatCase{"10A7", "W", "", "A7", "Backgrounds\\A7W\\", 20, false},
        FormatCase{"20A7R", "B", "", "A7", "Backgrounds\\A7B\\", 20, true},
        FormatCase{"KAL", "", "", "A5", "Backgrounds\\KAL\\", 24, false},
        FormatCase{"KALBUR", "", "", "A5", "Backgrounds\\KALBUR\\", 13, true},
        FormatCase{"KALP", "", "", "A4P", "Backgrounds\\KALP\\", 13, true},
        FormatCase{"PLACE", "", "", "PLACE", "Backgrounds\\PLACE\\", 1, true},
        FormatCase{"POSTER", "", "", "POSTER", "Backgrounds\\POSTER\\", 1, true},
        FormatCase{"POSTERP", "", "", "POSTERP", "Backgrounds\\POSTERP\\", 1, true},
        FormatCase{"SAMPLE", "", "", "A5", "Backgrounds\\A5B\\", 10, false},
        // B, C and LUX3 to LUX7: "_2" spreads count sheets as pages; a trailing "R" is not looked at.
        FormatCase{"15B6", "SP", "", "B6", "Backgrounds\\B6\\", 30, false},
        FormatCase{"15B6_2", "SP", "", "B6_2", "Backgrounds\\B6_2\\", 15, false},
        FormatCase{"15C4P_2", "SP", "", "C4P_2", "Backgrounds\\C4P_2\\", 15, false},
        FormatCase{"15C4P", "SP", "", "C4P", "Backgrounds\\C4P\\", 30, false},
        FormatCase{"15C5P_2", "SP", "", "C5P_2", "Backgrounds\\C5P_2\\", 15, false},
        FormatCase{"15B5P", "W", "", "B5P", "Backgrounds\\B5P\\", 30, false},
        FormatCase{"12C6_2", "SP", "", "C6_2", "Backgrounds\\C6_2\\", 12, false},
        FormatCase{"10LUX3_2R", "SP", "", "LUX3_2", "Backgrounds\\LUX3_2\\", 10, false},
        FormatCase{"20LUX7", "SP", "", "LUX7", "Backgrounds\\LUX7\\", 40, false}));

// These codes have their own table because cover "N" changes what the leading number means.
class LuxRulesTest : public FormatRulesTest {};
TEST_P(LuxRulesTest, SetFormatFolderAndPages) { Check(); }

// With cover "N", "5LUX" gives 5 x 4 + 4 = 24 pages, whereas "20LUX" with another cover is simply
// doubled to 40. The same cover has its own folder for "LUX2" but shares the plain one for "LUX".
// The "R" is recognised in front of "PRO" as well, so "120LUXRPRO" is one-sided with 120 pages.
INSTANTIATE_TEST_SUITE_P(
    Lux, LuxRulesTest,
    ::testing::Values(
        // Cover "N" codes carry pages / 4: 16 pages are "4LUX2", and 4 x 4 + 4 = 20.
        FormatCase{"4LUX2", "N", "", "LUX2", "Backgrounds\\LUX2N\\", 20, false},
        FormatCase{"5LUX", "N", "", "LUX", "Backgrounds\\LUX\\", 24, false},
        FormatCase{"20LUX2", "W", "", "LUX2", "Backgrounds\\LUX2\\", 40, false},
        FormatCase{"20LUX2R", "", "", "LUX2", "Backgrounds\\LUX2\\", 20, true},
        FormatCase{"20LUX", "BP", "", "LUX", "Backgrounds\\LUXB\\", 40, false},
        FormatCase{"20LUX", "B", "", "LUX", "Backgrounds\\LUXB\\", 40, false},
        FormatCase{"20LUX", "SP", "", "LUX", "Backgrounds\\LUX\\", 40, false},
        FormatCase{"20LUX", "W", "", "LUX", "Backgrounds\\LUX\\", 40, false},
        FormatCase{"20LUXPRO", "B", "", "LUX", "Backgrounds\\LUXB\\", 40, false},
        FormatCase{"120LUXRPRO", "BP", "", "LUX", "Backgrounds\\LUXB\\", 120, true},
        FormatCase{"120LUX", "W", "", "LUX", "Backgrounds\\LUX\\", 240, false},
        FormatCase{"20PSLUX", "B", "", "PSLUX", "Backgrounds\\PSLUX\\", 40, false}));

// Here the cover code "CRD" selects the rules, not the product code, which looks like that of a
// book.
class AlbumCardRulesTest : public FormatRulesTest {};
TEST_P(AlbumCardRulesTest, AreOneSidedWithTheirPageCount) { Check(); }

// The number is used as it stands: "12A3R" has 12 pages, and "08A5R" reads its leading zero as
// part of 8. The portrait codes have to be told from the shorter ones they contain, so "12A3PR"
// must give "A3P" and not "A3".
INSTANTIATE_TEST_SUITE_P(
    AlbumCards, AlbumCardRulesTest,
    ::testing::Values(
        FormatCase{"10LUX2R", "CRD", "", "LUX2", "Backgrounds\\CRD_LUX2\\", 10, true},
        FormatCase{"10LUXR", "CRD", "", "LUX", "Backgrounds\\CRD_LUX\\", 10, true},
        FormatCase{"12A3PR", "CRD", "", "A3P", "Backgrounds\\CRD_A3P\\", 12, true},
        FormatCase{"12A3R", "CRD", "", "A3", "Backgrounds\\CRD_A3\\", 12, true},
        FormatCase{"10A4PR", "CRD", "", "A4P", "Backgrounds\\CRD_A4P\\", 10, true},
        FormatCase{"10A4R", "CRD", "", "A4", "Backgrounds\\CRD_A4\\", 10, true},
        FormatCase{"08A5PR", "CRD", "", "A5P", "Backgrounds\\CRD_A5P\\", 8, true},
        FormatCase{"08A5R", "CRD", "", "A5", "Backgrounds\\CRD_A5\\", 8, true},
        // None of the card formats: format and folder stay, the page count and side are still set.
        FormatCase{"10B6R", "CRD", "", "previous", "Backgrounds\\previous\\", 10, true}));

// Unlike the album cards above, these products carry "CRD" in the product code and have no sheet
// count in front.
class CardRulesTest : public FormatRulesTest {};
TEST_P(CardRulesTest, FollowTheOrientation) { Check(); }

// A trailing underscore marks the turned variant and goes into both format and folder. Which
// orientation turns a card differs: "CRD1" turns for "V", "CRD3" for "H", and "CRD2" not even for
// "V". "CRD1" is also the beginning of "CRD10" to "CRD13", so a match on the beginning alone would
// give those the wrong values. "CRD10" is the one whose format, "A3", differs from its folder.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardRulesTest,
    ::testing::Values(
        FormatCase{"CRD1", "", "", "CRD1", "Backgrounds\\CRD1\\", 40, false},
        FormatCase{"CRD1", "", "V", "CRD1_", "Backgrounds\\CRD1_\\", 40, false},
        FormatCase{"CRD1", "", "H", "CRD1", "Backgrounds\\CRD1\\", 40, false},
        FormatCase{"CRD2", "", "V", "CRD2", "Backgrounds\\CRD2\\", 40, false},
        FormatCase{"CRD3", "", "", "CRD3", "Backgrounds\\CRD3\\", 40, false},
        FormatCase{"CRD3", "", "H", "CRD3_", "Backgrounds\\CRD3_\\", 40, false},
        FormatCase{"CRD3", "", "V", "CRD3", "Backgrounds\\CRD3\\", 40, false},
        FormatCase{"CRD4", "", "", "CRD4", "Backgrounds\\CRD4\\", 80, false},
        FormatCase{"CRD5", "", "", "CRD5", "Backgrounds\\CRD5\\", 80, false},
        FormatCase{"CRD6", "", "", "CRD6", "Backgrounds\\CRD6\\", 80, false},
        FormatCase{"CRD7", "", "", "CRD7", "Backgrounds\\CRD7\\", 40, false},
        FormatCase{"CRD8", "", "", "CRD8", "Backgrounds\\CRD8\\", 40, false},
        FormatCase{"CRD9", "", "", "CRD9", "Backgrounds\\CRD9\\", 40, false},
        FormatCase{"CRD10", "", "", "A3", "Backgrounds\\CRD10\\", 2, false},
        FormatCase{"CRD11", "", "", "CRD11", "Backgrounds\\CRD11\\", 40, false},
        FormatCase{"CRD12", "", "", "CRD12", "Backgrounds\\CRD12\\", 40, false},
        // "CRD13" stands unless the orientation is "H".
        FormatCase{"CRD13", "", "", "CRD13_", "Backgrounds\\CRD13_\\", 40, false},
        FormatCase{"CRD13", "", "H", "CRD13", "Backgrounds\\CRD13\\", 40, false},
        FormatCase{"CRD13", "", "V", "CRD13_", "Backgrounds\\CRD13_\\", 40, false}));

// These products are one-sided with a single page, and the orientation matters only for some of
// their sizes.
class WallArtRulesTest : public FormatRulesTest {};
TEST_P(WallArtRulesTest, TurnOnlyTheOblongSizes) { Check(); }

// "PX40X30" with "V" becomes "PX40X30_" in format and folder; with "H" the code stays as it is. A
// size that is not turned ignores "V", so "DB100X50" gets no underscore.
INSTANTIATE_TEST_SUITE_P(
    WallArt, WallArtRulesTest,
    ::testing::Values(
        FormatCase{"PX40X30", "", "V", "PX40X30_", "Backgrounds\\PX40X30_\\", 1, true},
        FormatCase{"PX40X30", "", "H", "PX40X30", "Backgrounds\\PX40X30\\", 1, true},
        FormatCase{"CV60X45", "", "", "CV60X45", "Backgrounds\\CV60X45\\", 1, true},
        FormatCase{"PT150X100", "", "V", "PT150X100_", "Backgrounds\\PT150X100_\\", 1, true},
        FormatCase{"DB45X30", "", "V", "DB45X30_", "Backgrounds\\DB45X30_\\", 1, true},
        // Square, 2:1 and 3:1 sizes have no standing variant.
        FormatCase{"CV40X40", "", "V", "CV40X40", "Backgrounds\\CV40X40\\", 1, true},
        FormatCase{"CV100X100", "", "V", "CV100X100", "Backgrounds\\CV100X100\\", 1, true},
        FormatCase{"DB100X50", "", "V", "DB100X50", "Backgrounds\\DB100X50\\", 1, true},
        FormatCase{"PX120X40", "", "V", "PX120X40", "Backgrounds\\PX120X40\\", 1, true},
        // A size the catalogue does not have: the code is the format, the folder stays.
        FormatCase{"CV70X70", "", "V", "CV70X70", "Backgrounds\\previous\\", 1, true}));

// The folder has to be emptied at the start of each call, or the backgrounds of "KAL" would stay
// with the product opened after it.
TEST_F(AlbumSpecTest, OnlyTheWallCalendarHasVersoBackgrounds) {
    sPageType = QStringLiteral("KAL");
    SetAlbumSpecs();
    EXPECT_EQ(sVersoFolder, "Versos\\KAL\\");
    sPageType = QStringLiteral("KALBUR");
    SetAlbumSpecs();
    EXPECT_EQ(sVersoFolder, "");
    // Cleared for any code, also one that no rule takes.
    sPageType = QStringLiteral("KAL");
    SetAlbumSpecs();
    sPageType = QStringLiteral("XYZ");
    SetAlbumSpecs();
    EXPECT_EQ(sVersoFolder, "");
}

// A code that no rule takes is not an error: values from the last known album stay, and only the
// resolution and the verso folder are brought up to date.
TEST_F(AlbumSpecTest, UnknownCodesKeepThePreviousAlbumsValues) {
    SetDpiSetting(QStringLiteral("250"));
    sPageType = QStringLiteral("20A4");
    sCover = QStringLiteral("W");
    SetAlbumSpecs();
    ASSERT_EQ(sFormat, "A4");
    ASSERT_EQ(iBindingMarginMM, 10);
    // A different setting from the first call, so that 180 can only come from a fresh read and not
    // from the kept values.
    SetDpiSetting(QStringLiteral("180"));
    // Planted by hand because the "20A4" album leaves this folder empty, and the later check would
    // then prove nothing.
    sVersoFolder = QStringLiteral("Versos\\KAL\\");

    // "20X9" has a valid sheet count but no known format, so the count alone may not change the 40
    // pages.
    for (const char* code : {"", "XYZ", "20X9"}) {
        SCOPED_TRACE(code);
        sPageType = QString::fromUtf8(code);
        sCover = QStringLiteral("W");
        SetAlbumSpecs();
        EXPECT_EQ(sFormat, "A4");
        EXPECT_EQ(sBGFolder, "Backgrounds\\A4W\\");
        EXPECT_EQ(iPages, 40);
        EXPECT_FALSE(bRectoOnly);
        EXPECT_EQ(iPageWidthMM, 301);
        EXPECT_EQ(lBindingMargin, 262);
        EXPECT_EQ(iDPI, 180);      // still read
        EXPECT_EQ(sVersoFolder, ""); // still cleared
    }
}

// "XXA4" is recognised as A4, but "XX" cannot be converted. The error is reported and the routine
// carries on, which is why the format is new while the planted 33 stays.
TEST_F(AlbumSpecTest, SheetCountThatIsNoNumberKeepsThePageCount) {
    iPages = 33;
    // Starts as true so that false afterwards proves that the rule ran on past the failed
    // conversion.
    bRectoOnly = true;
    sPageType = QStringLiteral("XXA4");
    sCover = QStringLiteral("W");
    SetAlbumSpecs();
    EXPECT_EQ(sFormat, "A4");
    EXPECT_EQ(iPages, 33);
    EXPECT_FALSE(bRectoOnly); // the rule still sets the side
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().number, platform::errTypeMismatch);
    EXPECT_EQ(errors.front().location, "modGlobal:SetAlbumSpecs");
}

// The sizes, bleed, margin and cover values depend on the format, so the format has to be derived
// first. If the sizes were taken from the old "A4", the second album would get the measurements of
// the first.
TEST_F(AlbumSpecTest, SecondStageWorksFromTheFormatJustDerived) {
    // The previous album was an A4 with a wrap cover.
    sPageType = QStringLiteral("20A4");
    sCover = QStringLiteral("WP");
    SetAlbumSpecs();
    // Makes sure the flag was really true, so that the later false is a change made by the second
    // call.
    ASSERT_TRUE(bCoverDoc);

    sPageType = QStringLiteral("15B4_2");
    sCover = QStringLiteral("SP");
    // Set directly because GetAlbumInitialVars does not run here; 14 is also what it reads for
    // this product and cover in the first table.
    iSpineClass = 14;
    SetAlbumSpecs();
    EXPECT_EQ(sFormat, "B4_2");
    EXPECT_EQ(iPageWidthMM, 566);
    EXPECT_EQ(lPageWidth, 20858);
    EXPECT_EQ(iBleed, 3);
    EXPECT_EQ(iBindingMarginMM, 0);
    // The first album's cover document must not carry over to an album with cover "SP".
    EXPECT_FALSE(bCoverDoc);
    EXPECT_EQ(iOuterCoverWidthMM, 610);
    EXPECT_EQ(lOuterCoverWidth, 22497);
    EXPECT_EQ(iInnerCoverWidthMM, 0);
    EXPECT_EQ(sStyleType, "B4_2");
    EXPECT_TRUE(errors.empty());
}

} // namespace
