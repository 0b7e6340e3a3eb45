/*
 * Checks how pages and slots map to control indexes, how an album folder's files are named, how
 * missing attributes of a frame are filled in, how its look is read back and how a page's frames
 * are ordered. The document cases parse a short XML string, call a function on a node and compare
 * an attribute, a fact or the whole serialised text; in the last form the order of attributes is
 * part of the result. Functions that must agree are run against each other: SlotOfIndex and
 * SlotRangeOf against ControlIndex, and FrameFactsAsBuilt against WriteDrawDefaults followed by
 * FrameFactsOf. The per-page maxima and the brand's stored settings are global, so the cases that
 * change them save and restore them or delete them around each run.
 */
#include "document/album_documents.h"
#include "document/frame_facts.h"

#include "document/pages.h"

#include "app/edition.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace modGlobal;

// The index numbers the slots of all pages in one row from 1, as (page - 1) * max + slot. Page 2,
// slot 1 at 32 a page gives 33, and page 136, slot 64 at 64 a page gives 135 * 64 + 64 = 8704.
TEST(ControlIndexTest, IndexAndSlotAreTheTwoSidesOfOneRule) {
    const struct {
        int32_t page, slot;
        int16_t max;
        int32_t index;
    } cases[] = {
        {1, 1, 32, 1}, {1, 32, 32, 32}, {2, 1, 32, 33}, {2, 2, 32, 34}, {136, 64, 64, 8704}, {3, 45, 45, 135},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ControlIndex(c.page, c.slot, c.max), c.index) << c.page << "/" << c.slot;
        // Page and slot go in counted from 1 and come back counted from 0: index 34 at 32 a page
        // is page 2, slot 2, and returns position 1, slot 1. A page's last slot is the edge: index
        // 32 must give position 0, slot 31, so 1 has to come off before the division, or it would
        // land on the next page.
        const ControlSlot at = SlotOfIndex(c.index, c.max);
        EXPECT_EQ(at.position, c.page - 1) << c.index;
        EXPECT_EQ(at.slot, c.slot - 1) << c.index;
    }
    // Index 0 lies before the first slot, and a maximum of 0 would be a division by zero, so both
    // raise an error. Try turns the raised error into a value whose number can be compared.
    EXPECT_EQ(platform::Try([] { SlotOfIndex(0, 32); }).Number, 5);
    EXPECT_EQ(platform::Try([] { SlotOfIndex(1, 0); }).Number, 5) << "a name without control array";
    EXPECT_EQ(platform::Try([] { ControlIndex(1, 0, 32); }).Number, 5);
}

// SlotRangeOf returns both ends inclusive. Page 7 at 93 a page runs from 6 * 93 + 1 = 559 to 651.
// Page 1200 ends at 111600, which 16 bits cannot hold, so the product has to be formed in 32 bits
// although the maximum itself is an int16_t.
TEST(ControlIndexTest, APagesSlotRangeRunsFromItsFirstToItsLastControlIndex) {
    for (const int16_t max : {int16_t(32), kMaxFixedPic, kMaxFixedTxt, int16_t(93)})
        for (const int32_t page : {1, 2, 7, 1200}) {
            const SlotRange r = SlotRangeOf(page, max);
            EXPECT_EQ(r.first, ControlIndex(page, 1, max)) << page << " x " << max;
            EXPECT_EQ(r.last, ControlIndex(page, max, max)) << page << " x " << max;
            // No index may belong to two pages or fall between them: at 32 a page, page 1 ends at
            // 32 and page 2 starts at 33.
            EXPECT_EQ(SlotRangeOf(page + 1, max).first, r.last + 1) << "ranges abut";
        }
    // Asked before the maxima are set, or for no page: nothing raised, nothing held.
    for (const SlotRange r : {SlotRangeOf(1, 0), SlotRangeOf(0, 32)})
        for (int32_t i = -40; i <= 40; ++i) EXPECT_FALSE(r.Holds(i)) << i;
}

// PICTURE and TEXT take their maximum from the variables as they stand at the call, the two fixed
// kinds have constant ones. A name without slots gives 0, which SlotRangeOf turns into a range
// that holds no index and SlotOfIndex answers with an error.
TEST(ControlIndexTest, EachKindHasItsOwnPerPageMaximum) {
    // The maxima are shared with the other tests of the process and are put back at the end. The
    // checks in between are EXPECTs, which carry on after a failure; a failing ASSERT would return
    // early and leave 64 and 93 behind.
    const int16_t pic = iMaxPic, txt = iMaxTxt;
    iMaxPic = 64;
    iMaxTxt = 93;
    EXPECT_EQ(PerPageMaximum(QStringLiteral("PICTURE")), 64);
    EXPECT_EQ(PerPageMaximum(QStringLiteral("TEXT")), 93);
    EXPECT_EQ(PerPageMaximum(QStringLiteral("FIXED_PICTURE")), 37);
    EXPECT_EQ(PerPageMaximum(QStringLiteral("FIXED_TEXT")), 45);
    EXPECT_EQ(PerPageMaximum(QStringLiteral("CLIPART")), 0);
    EXPECT_EQ(PerPageMaximum(QStringLiteral("picture")), 0) << "names are case-sensitive";
    iMaxPic = pic;
    iMaxTxt = txt;
}

// The number counts from 0 among siblings of the same name, as the slot returned by SlotOfIndex
// does. Here p2 is the page's fifth child but PICTURE number 1.
TEST(ControlIndexTest, OnlyElementsOfTheSameNameCountForTheSlot) {
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral(
        "<PAGE><TEXT N=\"t1\"/><PICTURE N=\"p1\"/><CLIPART N=\"c1\"/><TEXT N=\"t2\"/><PICTURE N=\"p2\"/></PAGE>")));
    // The node is a handle into the tree that doc owns, so doc has to outlive it.
    const pugi::xml_node page = doc.documentElement();
    EXPECT_EQ(platform::Attr(NthChildNamed(page, "PICTURE", 0), "N"), QStringLiteral("p1"));
    EXPECT_EQ(platform::Attr(NthChildNamed(page, "PICTURE", 1), "N"), QStringLiteral("p2"));
    EXPECT_EQ(platform::Attr(NthChildNamed(page, "TEXT", 1), "N"), QStringLiteral("t2"));
    // Asking past the last match, or for a name the page lacks, gives a null node, which tests as
    // false; callers can check the result instead of counting first.
    EXPECT_FALSE(NthChildNamed(page, "PICTURE", 2));
    EXPECT_FALSE(NthChildNamed(page, "FIXED_TEXT", 0));
}

// Each name is put to both predicates, so a kind added to one must not answer to the other as
// well. CLIPART is a picture kind although PerPageMaximum gives it no slots, so having slots is no
// test for being a picture.
TEST(AlbumVocabularyTest, PictureKindsAndTextKindsSplitTheSixFrameElements) {
    for (const char* name : {"PICTURE", "FIXED_PICTURE", "CLIPART"}) {
        EXPECT_TRUE(IsPictureKind(name)) << name;
        EXPECT_FALSE(IsTextKind(name)) << name;
    }
    for (const char* name : {"TEXT", "FIXED_TEXT", "MOVABLE_TEXT"}) {
        EXPECT_TRUE(IsTextKind(name)) << name;
        EXPECT_FALSE(IsPictureKind(name)) << name;
    }
    EXPECT_FALSE(IsPictureKind("PAGE"));
    EXPECT_FALSE(IsTextKind("COVER"));
}

// The backup ending is added to the whole file name, which keeps the backups of the .aml and the
// .cml apart. A page's bitmap has two names, 12_.bmp and the committed 12.bmp, so both can lie in
// the folder at once.
TEST(AlbumVocabularyTest, FolderFilesAreNamedAfterTheAlbumAndThePage) {
    EXPECT_EQ(AlbumDocumentFile(QStringLiteral("Holiday")), QStringLiteral("Holiday.aml"));
    EXPECT_EQ(CoverDocumentFile(QStringLiteral("Holiday")), QStringLiteral("Holiday.cml"));
    EXPECT_EQ(BackupFile(QStringLiteral("Holiday.aml")), QStringLiteral("Holiday.aml.bak"));
    EXPECT_EQ(PageBitmapFile(12), QStringLiteral("12_.bmp"));
    EXPECT_EQ(CommittedPageBitmapFile(12), QStringLiteral("12.bmp"));
}

// Defaults are appended behind the attributes already there, in a fixed order for each kind. LEFT
// and HALIGN keep their place and value, the empty BORDERCOLOR stays empty, and a CLIPART gets
// nothing.
TEST(DrawDefaultsTest, MissingAttributesAreWrittenAndPresentOnesStay) {
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral(
        "<PAGE><TEXT LEFT=\"1\" BORDERCOLOR=\"\" HALIGN=\"LEFT\">a</TEXT><PICTURE SHADOW=\"1\"/><CLIPART/></PAGE>")));
    const pugi::xml_node page = doc.documentElement();
    // Empty font and size arguments select the built-in Times New Roman and 12pt. The call adds
    // attributes to f but leaves the sibling list alone, so walking on from f is sound.
    for (pugi::xml_node f = page.first_child(); f; f = f.next_sibling()) WriteDrawDefaults(f, {}, {});
    EXPECT_EQ(doc.xml(), QStringLiteral(
        "<PAGE><TEXT LEFT=\"1\" BORDERCOLOR=\"\" HALIGN=\"LEFT\" FONT=\"Times New Roman\" SIZE=\"12pt\" UNDERLINE=\"0\" "
        "ROTATION=\"0\" BORDERWIDTH=\"0.0\" BACKGROUNDCOLOR=\"\">a</TEXT>"
        "<PICTURE SHADOW=\"1\" BORDERWIDTH=\"0.0\" ELLIPSE=\"0\" ROUNDRECT=\"0\" FILLCOLOR=\"\" TRANSPARENCY=\"\"/>"
        "<CLIPART/></PAGE>"));

    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<TEXT/>")));
    // A font and size that are passed in replace the built-in ones and are written as given: the
    // comma in 8,25pt stays, where CompleteTextDefaults would turn it into the user's separator.
    WriteDrawDefaults(doc.documentElement(), QStringLiteral("Arial"), QStringLiteral("8,25pt"));
    EXPECT_EQ(platform::Attr(doc.documentElement(), "FONT"), QStringLiteral("Arial"));
    EXPECT_EQ(platform::Attr(doc.documentElement(), "SIZE"), QStringLiteral("8,25pt"));
}

// The settings "Font" and "FontSize" under a brand of the test's own, absent unless a case saves them.
class TextDefaultsTest : public ::testing::Test {
protected:
    // The section is dropped before each case as well as after it, so a value left behind by a run
    // that broke off cannot pose as a setting of this case.
    void SetUp() override {
        sBrandName = QStringLiteral("Text Defaults Test");
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
    }
    void TearDown() override {
        // This has to come before the brand name is cleared, because the name is what selects the
        // settings to delete.
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        sBrandName.clear();
    }
    // A null value removes the key instead of storing an empty text, so a table row can state that
    // a setting is absent.
    static void setSetting(const char* key, const char* value) {
        if (value) platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QLatin1String(key), QLatin1String(value));
        else platform::DeleteSetting(sBrandName, QStringLiteral("Settings"), QLatin1String(key));
    }
};

// Missing and empty attributes are filled, FONT and SIZE from the settings where these exist,
// otherwise from the built-in values. Attributes already present keep their position and missing
// ones follow in a fixed order. The separator is turned last, whatever the source of the size: a
// stored 10.5pt becomes 10,5pt for a user with a decimal comma.
TEST_F(TextDefaultsTest, MissingOrEmptyValuesAreCompletedAndTheSizeTakesTheUsersSeparator) {
    const struct {
        const char* name;
        const char* font;  // the setting "Font", nullptr when absent
        const char* size;  // the setting "FontSize"
        // True when the user's separator is a point, false when it is a comma. It is handed to the
        // call, so both forms can be tested whatever the machine's locale.
        bool decimalPoint;
        const char* before;
        const char* after;
    } cases[] = {
        {"a bare text gets every default in order", nullptr, nullptr, true, "<TEXT/>",
         "<TEXT FONT=\"Times New Roman\" SIZE=\"12pt\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" "
         "BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"},
        {"empty values are filled in place, empty colours stay", nullptr, nullptr, true,
         "<TEXT BACKGROUNDCOLOR=\"\" BORDERCOLOR=\"\" BORDERWIDTH=\"\" UNDERLINE=\"\" ROTATION=\"\" HALIGN=\"\" SIZE=\"\" FONT=\"\">a</TEXT>",
         "<TEXT BACKGROUNDCOLOR=\"\" BORDERCOLOR=\"\" BORDERWIDTH=\"0.0\" UNDERLINE=\"0\" ROTATION=\"0\" HALIGN=\"CENTER\" "
         "SIZE=\"12pt\" FONT=\"Times New Roman\">a</TEXT>"},
        {"present values stay, whatever the settings", "Arial", "9pt", true,
         "<TEXT FONT=\"Verdana\" SIZE=\"20pt\" HALIGN=\"LEFT\" ROTATION=\"90\" UNDERLINE=\"1\" BORDERWIDTH=\"2.5\" "
         "BORDERCOLOR=\"FF0000\" BACKGROUNDCOLOR=\"00FF00\"/>",
         "<TEXT FONT=\"Verdana\" SIZE=\"20pt\" HALIGN=\"LEFT\" ROTATION=\"90\" UNDERLINE=\"1\" BORDERWIDTH=\"2.5\" "
         "BORDERCOLOR=\"FF0000\" BACKGROUNDCOLOR=\"00FF00\"/>"},
        {"an empty font takes the setting", "Arial", nullptr, true,
         "<TEXT FONT=\"\" SIZE=\"12pt\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>",
         "<TEXT FONT=\"Arial\" SIZE=\"12pt\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"},
        {"a missing size takes the setting", nullptr, "14pt", true, "<TEXT FONT=\"Arial\"/>",
         "<TEXT FONT=\"Arial\" SIZE=\"14pt\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"},
        {"a decimal point becomes a comma", nullptr, nullptr, false,
         "<TEXT FONT=\"Arial\" SIZE=\"10.5pt\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>",
         "<TEXT FONT=\"Arial\" SIZE=\"10,5pt\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"},
        {"a decimal comma becomes a point", nullptr, nullptr, true,
         "<TEXT FONT=\"Arial\" SIZE=\"10,5pt\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>",
         "<TEXT FONT=\"Arial\" SIZE=\"10.5pt\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"},
        {"every separator is turned", nullptr, nullptr, true, "<TEXT SIZE=\"1,5,5pt\"/>",
         "<TEXT SIZE=\"1.5.5pt\" FONT=\"Times New Roman\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" "
         "BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"},
        {"a whole size under a decimal point", nullptr, "12pt", true, "<TEXT SIZE=\"12pt\"/>",
         "<TEXT SIZE=\"12pt\" FONT=\"Times New Roman\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" "
         "BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"},
        {"a whole size under a decimal comma", nullptr, "12pt", false, "<TEXT SIZE=\"12pt\"/>",
         "<TEXT SIZE=\"12pt\" FONT=\"Times New Roman\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" "
         "BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"},
        {"a size from the setting takes the user's separator too", "Arial", "10.5pt", false, "<TEXT/>",
         "<TEXT FONT=\"Arial\" SIZE=\"10,5pt\" HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" "
         "BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"/>"},
        {"only texts are completed", "Arial", "10.5pt", false, "<PICTURE SIZE=\"10.5pt\"/>", "<PICTURE SIZE=\"10.5pt\"/>"},
        {"names are case-sensitive", nullptr, nullptr, true, "<Text/>", "<Text/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are applied for each row, null included; otherwise Arial from one row
        // would still be there when a later one expects Times New Roman.
        setSetting("Font", c.font);
        setSetting("FontSize", c.size);
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.LoadXML(QString::fromLatin1(c.before)));
        CompleteTextDefaults(doc.documentElement(), c.decimalPoint);
        EXPECT_EQ(doc.xml(), QString::fromLatin1(c.after));
        // The colours are still empty after the first run and are met again here; they must be
        // neither filled nor added a second time.
        CompleteTextDefaults(doc.documentElement(), c.decimalPoint);
        EXPECT_EQ(doc.xml(), QString::fromLatin1(c.after)) << "a second build writes nothing";
    }
}

// Nothing is remembered between calls: the first text is completed with Arial and the built-in
// 12pt, the second with Courier New and 8,5pt turned into 8.5pt. What was written into the first
// text does not follow the later change.
TEST_F(TextDefaultsTest, TheSettingsAreReadAtEachCompletion) {
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<PAGE><TEXT/><TEXT/></PAGE>")));
    const pugi::xml_node first = doc.documentElement().first_child(), second = first.next_sibling();
    setSetting("Font", "Arial");
    CompleteTextDefaults(first, true);
    setSetting("Font", "Courier New");
    setSetting("FontSize", "8,5pt");
    CompleteTextDefaults(second, true);
    EXPECT_EQ(platform::Attr(first, "FONT"), QStringLiteral("Arial"));
    EXPECT_EQ(platform::Attr(first, "SIZE"), QStringLiteral("12pt"));
    EXPECT_EQ(platform::Attr(second, "FONT"), QStringLiteral("Courier New"));
    EXPECT_EQ(platform::Attr(second, "SIZE"), QStringLiteral("8.5pt"));
}

// Each entry carries two values, one for ordinary albums and one for background calendars.
// Ordinary albums start with white paper and no background, the calendars with White.jpg and no
// paper colour. Joining the pairs makes the order, and the attributes whose value is empty, part
// of the check.
TEST(DrawDefaultsTest, ANewAlbumsRootStartsWhiteExceptTheBackgroundCalendars) {
    QStringList plain, calendar;
    for (const RootDefault& d : NewAlbumRootDefaults()) {
        plain << QStringLiteral("%1=%2").arg(QLatin1String(d.attribute), QLatin1String(d.value));
        calendar << QStringLiteral("%1=%2").arg(QLatin1String(d.attribute), QLatin1String(d.calendarValue));
    }
    EXPECT_EQ(plain.join(u' '), QStringLiteral("BACKGROUND= PAPERCOLOR=FFFFFF BORDERCOLOR= BORDERWIDTH="));
    EXPECT_EQ(calendar.join(u' '), QStringLiteral("BACKGROUND=White.jpg PAPERCOLOR= BORDERCOLOR= BORDERWIDTH="));
}

// AttrNumber needs the whole text to be a number, AttrLeadingWhole takes the whole number it
// starts with: 12abc gives 0 and 12, and -250.5 gives -250.5 and -250. Finite values beyond the
// bound are cut to it with their sign, while infinities and nan read as 0, not as the bound.
TEST(AlbumVocabularyTest, AbsurdNumbersOfAttributesAreHeldWithinTheirBound) {
    // The bound has to fit an int32_t. Text such as 1e12 does not, and converting a double that is
    // out of range to an integer is undefined in C++, so the cut must come before the conversion.
    const int32_t most = int32_t(kMaxAttributeNumber);
    const struct {
        const char* text;
        double number;
        int32_t leading;
    } cases[] = {
        {"1e12", kMaxAttributeNumber, most},
        {"-1e12", -kMaxAttributeNumber, -most},
        {"1e308", kMaxAttributeNumber, most},
        {"inf", 0, 0},
        {"-inf", 0, 0},
        {"nan", 0, 0},
        {"74000", 74000, 74000},
        {"-250.5", -250.5, -250},
        {"12abc", 0, 12},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::XmlDocument doc;
        pugi::xml_node e = doc.ResetWithRoot("PICTURE");
        platform::SetAttr(e, "WIDTH", QString::fromLatin1(c.text));
        // Comparing doubles exactly is fine here, since -250.5 and the whole numbers have exact
        // binary forms.
        EXPECT_EQ(AttrNumber(e, "WIDTH"), c.number);
        EXPECT_EQ(AttrLeadingWhole(e, "WIDTH"), c.leading);
    }
}

// The text must be exactly 1. Other spellings of yes, an empty value and a missing attribute all
// read as off, so code that sets a flag has to write 1.
TEST(AlbumVocabularyTest, OnlyAOneIsAFlagThatIsOn) {
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<PICTURE ELLIPSE=\"1\" SHADOW=\"\" ROUNDRECT=\"0\" POLYGON=\"true\"/>")));
    const pugi::xml_node p = doc.documentElement();
    EXPECT_TRUE(FlagOn(p, "ELLIPSE"));
    EXPECT_FALSE(FlagOn(p, "SHADOW"));
    EXPECT_FALSE(FlagOn(p, "ROUNDRECT"));
    EXPECT_FALSE(FlagOn(p, "POLYGON"));
    EXPECT_FALSE(FlagOn(p, "MISSING"));
}

} // namespace

namespace {

// A frame's look read from its element, missing and unreadable values included.
TEST(FrameFactsTest, AFramesLookIsReadFromItsElement) {
    struct Case {
        const char* element;
        const char* borderWidth;
        // A frame without BORDERWIDTH reads as bordered, one with 0.0 does not. A bare PICTURE
        // therefore answers true here and false once WriteDrawDefaults has written 0.0 into it.
        bool bordered;
        // A polygon wins over an ellipse: with POLYGON 3 the code is P3, a semicolon and the
        // POINTS text, even though ELLIPSE is 1. A count that is 0, negative or no number means no
        // polygon, and the code is then E for an ellipse or empty.
        const char* clip;
        // Faded needs a TRANSPARENCY other than zero: 40 fades, while 0, an empty value and a
        // missing attribute do not.
        bool roundRect, shadow, faded;
    };
    const Case cases[] = {
        {"<PICTURE/>", "", true, "", false, false, false},
        {"<PICTURE BORDERWIDTH=\"0.0\" ELLIPSE=\"0\" ROUNDRECT=\"0\" SHADOW=\"0\" TRANSPARENCY=\"\"/>", "0.0", false, "", false, false, false},
        {"<PICTURE BORDERWIDTH=\"0.5\" ELLIPSE=\"1\" TRANSPARENCY=\"40\"/>", "0.5", true, "E", false, false, true},
        {"<PICTURE ELLIPSE=\"1\" POLYGON=\"3\" POINTS=\"1,2;3,4;5,6\"/>", "", true, "P3;1,2;3,4;5,6", false, false, false},
        {"<PICTURE ELLIPSE=\"true\" POLYGON=\"x\" POINTS=\"1,2\"/>", "", true, "", false, false, false},
        {"<PICTURE ELLIPSE=\"1\" POLYGON=\"0\" ROUNDRECT=\"1\" SHADOW=\"1\" TRANSPARENCY=\"0\"/>", "", true, "E", true, true, false},
        {"<PICTURE POLYGON=\"-2\" SHADOW=\"yes\" ROUNDRECT=\"\"/>", "", true, "", false, false, false},
        {"<TEXT BORDERWIDTH=\"2\">a</TEXT>", "2", true, "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.LoadXML(QString::fromUtf8(c.element)));
        const modGlobal::FrameFacts f = modGlobal::FrameFactsOf(doc.documentElement());
        EXPECT_EQ(f.borderWidth, QString::fromUtf8(c.borderWidth));
        EXPECT_EQ(f.Bordered(), c.bordered);
        EXPECT_EQ(f.ClipCode(), QString::fromUtf8(c.clip));
        EXPECT_EQ(f.roundRect, c.roundRect);
        EXPECT_EQ(f.shadow, c.shadow);
        EXPECT_EQ(f.Faded(), c.faded);
    }
}

// What a build reads: the draw defaults filled in first, the element itself left as it is.
TEST(FrameFactsTest, TheFactsAsBuiltFillTheDrawDefaultsOnACopy) {
    const struct {
        const char* element;
        const char* borderWidth;
        bool bordered;
    } cases[] = {
        {"<PICTURE BORDERWIDTH=\"\" FILE=\"a.jpg\"/>", "0.0", false}, // a panorama half before its next build
        {"<PICTURE/>", "0.0", false},
        {"<PICTURE BORDERWIDTH=\"1.0\"/>", "1.0", true},
        {"<PICTURE BORDERWIDTH=\"0.0\" TRANSPARENCY=\"30\"/>", "0.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.LoadXML(QString::fromUtf8(c.element)));
        const QString before = doc.xml();
        // FrameFactsOf alone would call the bare PICTURE bordered. Filling the defaults in first
        // gives 0.0 and no border, the answer a build arrives at.
        const modGlobal::FrameFacts built = modGlobal::FrameFactsAsBuilt(doc.documentElement());
        EXPECT_EQ(built.borderWidth, QString::fromUtf8(c.borderWidth));
        EXPECT_EQ(built.Bordered(), c.bordered);
        // This has to be compared before the WriteDrawDefaults call below, which does add
        // attributes to the same document.
        EXPECT_EQ(doc.xml(), before) << "the document is not written";
        // The build reads the same after writing its defaults into the element itself.
        modGlobal::WriteDrawDefaults(doc.documentElement(), {}, {});
        const modGlobal::FrameFacts written = modGlobal::FrameFactsOf(doc.documentElement());
        EXPECT_EQ(written.borderWidth, built.borderWidth);
        EXPECT_EQ(written.Faded(), built.Faded());
        EXPECT_EQ(written.ClipCode(), built.ClipCode());
        EXPECT_EQ(written.shadow, built.shadow);
        EXPECT_EQ(written.roundRect, built.roundRect);
    }
    // A null node must come through the copying without an error; its empty width compares equal
    // to QString().
    EXPECT_EQ(modGlobal::FrameFactsAsBuilt(pugi::xml_node()).borderWidth, QString()) << "no element, no facts";
}

// The count is converted when Polygon() is called, not by FrameFactsOf. Converting it earlier
// would make one bad POLYGON value take the frame's shadow and border down with it.
TEST(FrameFactsTest, APolygonCountTooLargeRaisesWhereItIsAsked) {
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXML(QStringLiteral("<PICTURE POLYGON=\"40000\" SHADOW=\"1\"/>")));
    const modGlobal::FrameFacts f = modGlobal::FrameFactsOf(doc.documentElement());
    EXPECT_TRUE(f.shadow);
    EXPECT_THROW((void)f.Polygon(), platform::RuntimeError);
}

// The names of a node's children, in order.
std::string Children(pugi::xml_node node) {
    std::string names;
    // children() also visits text nodes, whose name is empty, so one that follows an element would
    // leave a stray space. The pages listed with this helper hold elements alone.
    for (pugi::xml_node child : node.children()) names += std::string(names.empty() ? "" : " ") + child.name();
    return names;
}

// The page is sorted into three groups, picture kinds, text kinds and then everything else, each
// keeping its own order. The NOTE thus goes from second place to the end, whereas CntFigsInDom
// keeps such an element behind the frame it follows.
TEST(FramesOrderedAsSaved, PicturesComeBeforeTextsWholeAndInTheirOrderAndNothingIsLost) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        "<ALBUM><PAGE NR=\"1\" BACKGROUND=\"3\">"
        "<TEXT LEFT=\"10\" COLOR=\"FF0000\">Hello &lt;b&gt;there&lt;/b&gt;</TEXT>"
        "<NOTE KIND=\"odd\"><X/></NOTE>"
        "<PICTURE LEFT=\"20\" FILE=\"a.jpg\"><EXTRA/></PICTURE>"
        "<MOVABLE_TEXT LEFT=\"30\">moved</MOVABLE_TEXT>"
        "<CLIPART FILE=\"c.gif\"/><FIXED_TEXT>fixed</FIXED_TEXT><FIXED_PICTURE FILE=\"f.jpg\"/>"
        "</PAGE>"
        "<PAGE NR=\"2\"><PICTURE FILE=\"b.jpg\"/><TEXT>in order</TEXT></PAGE>"
        "<COVER><TEXT>cover</TEXT><PICTURE FILE=\"cv.jpg\"/></COVER></ALBUM>"));
    const pugi::xml_node root = doc.document_element();
    // One page that had to be reordered is enough for true; page 2 was in order already. The
    // result tells the caller whether the document was changed.
    EXPECT_TRUE(OrderFramesAsSaved(root));

    const pugi::xml_node page = root.first_child();
    EXPECT_EQ(Children(page), "PICTURE CLIPART FIXED_PICTURE TEXT MOVABLE_TEXT FIXED_TEXT NOTE");
    EXPECT_STREQ(page.attribute("BACKGROUND").value(), "3");
    EXPECT_STREQ(page.child("PICTURE").attribute("FILE").value(), "a.jpg");
    EXPECT_TRUE(page.child("PICTURE").child("EXTRA")) << "moved whole, content and all";
    EXPECT_STREQ(page.child("TEXT").attribute("COLOR").value(), "FF0000");
    // The escaped tags are part of the text, so they have to come back as characters and must not
    // turn into child elements.
    EXPECT_STREQ(page.child("TEXT").child_value(), "Hello <b>there</b>");
    EXPECT_TRUE(page.child("NOTE").child("X")) << "a child of another kind is kept";
    EXPECT_EQ(Children(root.child("COVER")), "TEXT PICTURE") << "only pages are prepared";

    EXPECT_FALSE(OrderFramesAsSaved(root)) << "a second opening finds every page prepared";
    EXPECT_EQ(Children(page), "PICTURE CLIPART FIXED_PICTURE TEXT MOVABLE_TEXT FIXED_TEXT NOTE");
}

// A page without frames, like the second one here, counts as in order and does not make the result
// true.
TEST(FramesOrderedAsSaved, PagesInOrderAlreadyAreLeftAsTheyAre) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<ALBUM><PAGE NR=\"1\"><PICTURE/><TEXT/></PAGE><PAGE NR=\"2\"/></ALBUM>"));
    EXPECT_FALSE(OrderFramesAsSaved(doc.document_element()));
    EXPECT_EQ(Children(doc.document_element().first_child()), "PICTURE TEXT");
}

} // namespace
