/*
 * Checks how layouts are loaded from the user's, the installed and a theme's XML files into one
 * library, how two entries are compared, and how a layout is put on an album page. The loader
 * takes its input from globals and files: a test writes XML into temporary folders, sets the
 * product or theme, calls GetStyles and then reads the library, its count, the source of each
 * entry and the files left behind. The page tests work on documents parsed in memory. Both
 * fixtures collect reported errors in a list and must undo the globals they set, since these
 * outlast a test.
 */
#include "layouts/layout_library.h"

#include "app/edition.h"
#include "app/folders.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/xml.h"
#include "support/failing_writes.h"
#include "support/recording_dialogs.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using platform::Attr;

// A program folder (with the theme folders) and a data folder in temporary folders; each layout
// carries a NAME so that the library's order can be read back.
class GetStylesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test works on folders that
        // could not be created.
        ASSERT_TRUE(program.isValid() && data.isValid());
        platform::SetAppPath(program.path());
        sDataFolder = data.path() + u'\\';
        sPageType = QStringLiteral("20A4");
        sStyleType = QStringLiteral("A4W");
        bTheme = false;
        sTheme.clear();
        // A value no test expects, so that a count of 0 or 4 afterwards must have been set by
        // GetStyles and cannot be left over.
        iStyleCount = 99;
        testsupport::Dialogs().Reset();
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Each error becomes one string of number and location, which lets tests
        // compare whole lists.
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
    }
    void TearDown() override {
        platform::SetErrorHandler({});
        platform::SetAppPath(QString());
        sDataFolder.clear();
        sPageType.clear();
        sStyleType.clear();
        bTheme = false;
        sTheme.clear();
        domStyles.Clear();
        iStyleCount = 0;
    }
    // Creates the missing folders first, which theme files need. The file is closed when the
    // function returns, so its content is on disk before a test calls GetStyles.
    static void Write(const QString& path, const char* xml) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(xml);
    }
    void WriteData(const char* name, const char* xml) { Write(data.filePath(QString::fromLatin1(name)), xml); }
    void WriteTheme(const char* folder, const char* xml) {
        Write(program.filePath(QStringLiteral("Foregrounds/%1/Layouts.xml").arg(QLatin1String(folder))), xml);
    }
    // The NAMEs of the library's entries, in order.
    static QStringList Library() {
        QStringList names;
        for (const pugi::xml_node& e : domStyles.documentElement().children()) names << Attr(e, "NAME");
        return names;
    }

    // Gives the raw bytes, so that a test can tell an untouched file from one written again with
    // the same entries. A file that cannot be opened gives an empty array.
    QByteArray Read(const char* name) const {
        QFile f(data.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The NAMEs, and the TYPEs, of a library file's entries as stored.
    QStringList Names(const char* name) const { return Column(name, "NAME"); }
    QStringList Types(const char* name) const { return Column(name, "TYPE"); }
    // Loads the file afresh from disk, independently of the library in memory. A file that cannot
    // be loaded gives an empty list, the same as one without entries; nodes that are not elements
    // are skipped.
    QStringList Column(const char* name, const char* attribute) const {
        platform::XmlDocument doc;
        QStringList values;
        if (!doc.Load(data.filePath(QString::fromLatin1(name)))) return values;
        for (const pugi::xml_node& e : doc.documentElement().children())
            if (e.type() == pugi::node_element) values << Attr(e, attribute);
        return values;
    }

    QTemporaryDir program, data;
    QStringList errors;
};

TEST_F(GetStylesTest, TakesTheUsersLayoutsFirstAndThenTheInstalledOnesItLacks) {
    WriteData("Styles2.xml", R"(<STYLES>
        <STYLE NAME="u1" TYPE="A4W"><PICTURE LEFT="1" TOP="2"/></STYLE>
        <STYLE NAME="other" TYPE="A5B"><PICTURE LEFT="1"/></STYLE>
        <STYLE NAME="u2" TYPE="A4W"><PICTURE LEFT="2"/><TEXT LEFT="3">Hello</TEXT></STYLE>
    </STYLES>)");
    // Of these five, two reach the library. u1 and u2 match entries of the user's file, u2 because
    // its differing text is ignored, and the type of i2 differs in case from the product's.
    WriteData("Styles.xml", R"(<STYLES>
        <STYLE NAME="u1" TYPE="A4W"><PICTURE LEFT="1" TOP="2"/></STYLE>
        <STYLE NAME="i1" TYPE="A4W"><PICTURE TOP="2" LEFT="1"/></STYLE>
        <STYLE NAME="u2" TYPE="A4W"><PICTURE LEFT="2"/><TEXT LEFT="3">Bye</TEXT></STYLE>
        <STYLE NAME="untyped"><PICTURE LEFT="9"/></STYLE>
        <STYLE NAME="i2" TYPE="A4w"><PICTURE LEFT="5"/></STYLE>
    </STYLES>)");
    GetStyles();
    // Equal entries count once (texts are not compared); the same attributes in another order are another
    // layout; an entry without TYPE belongs to every product; types compare exactly.
    EXPECT_EQ(Library(), (QStringList{"u1", "u2", "i1", "untyped"}));
    EXPECT_EQ(iStyleCount, 4);
    EXPECT_TRUE(errors.isEmpty());
}

// The type stored in an entry is translated while reading, "A4" to "A4B" and "A5H" to "A5W", but
// the product's own type is not. An entry stored as "A4" is therefore found by an "A4B" product
// and not by an "A4" one.
TEST_F(GetStylesTest, ReadsTheOldTypeNamesAsTheCurrentOnes) {
    WriteData("Styles2.xml", R"(<STYLES><STYLE NAME="old A4" TYPE="A4"/><STYLE NAME="old A5H" TYPE="A5H"/><STYLE NAME="A4B" TYPE="A4B"/></STYLES>)");
    sStyleType = QStringLiteral("A4B");
    GetStyles();
    EXPECT_EQ(Library(), (QStringList{"old A4", "A4B"}));
    sStyleType = QStringLiteral("A5W");
    GetStyles();
    EXPECT_EQ(Library(), QStringList{"old A5H"});
    // A product whose type is "A4" itself finds none of them.
    sStyleType = QStringLiteral("A4");
    GetStyles();
    EXPECT_TRUE(Library().isEmpty());
    EXPECT_EQ(iStyleCount, 0);
}

// The user's file is the precondition for the whole load: without it the installed layouts are not
// used either. They must also stay in their own file, because there is nowhere to move them to.
TEST_F(GetStylesTest, WithoutTheUsersFileThereAreNoLayoutsAndNothingIsWritten) {
    WriteData("Styles.xml", R"(<STYLES><STYLE NAME="i1" TYPE="A4W"/></STYLES>)");
    GetStyles();
    EXPECT_TRUE(Library().isEmpty());
    EXPECT_EQ(iStyleCount, 0);
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("Styles2.xml"))));
    EXPECT_EQ(Names("Styles.xml"), QStringList{"i1"});

    // A broken user's file: the parser's message, and again nothing.
    WriteData("Styles2.xml", "<STYLES><STYLE NAME=\"broken\" TYPE=\"A4W\">");
    GetStyles();
    EXPECT_TRUE(Library().isEmpty());
    EXPECT_EQ(iStyleCount, 0);
    EXPECT_EQ(Names("Styles.xml"), QStringList{"i1"});
    // The broken file is made known to the user through a dialog, while the missing file above
    // simply gives an empty library.
    EXPECT_FALSE(testsupport::Dialogs().shown.isEmpty());
}

TEST_F(GetStylesTest, TheInstalledLayoutsMoveIntoTheUsersFileOnceAndAReloadChangesNothing) {
    WriteData("Styles2.xml", R"(<STYLES><STYLE NAME="u1" TYPE="A4W"><PICTURE LEFT="1"/></STYLE><STYLE NAME="b" TYPE="A5B"/></STYLES>)");
    WriteData("Styles.xml", R"(<STYLES>
        <STYLE NAME="u1" TYPE="A4W"><PICTURE LEFT="1"/></STYLE>
        <STYLE NAME="i1" TYPE="A4W"><PICTURE LEFT="2"/></STYLE>
        <STYLE NAME="old" TYPE="A4"/>
        <STYLE NAME="i2" TYPE="A4W"><PICTURE LEFT="3"/></STYLE>
        <STYLE NAME="five" TYPE="A5W"/>
    </STYLES>)");
    GetStyles();
    EXPECT_EQ(Library(), (QStringList{"u1", "i1", "i2"}));
    // The new ones are appended to the user's file (all products' entries kept as stored) and leave the
    // installed one, whose old type names are read as current ones on the way.
    EXPECT_EQ(Names("Styles2.xml"), (QStringList{"u1", "b", "i1", "i2"}));
    // u1 is gone from the installed file although it was not appended, since the user's file
    // already holds an equal entry. What remains belongs to other products and waits until one of
    // them is loaded.
    EXPECT_EQ(Names("Styles.xml"), (QStringList{"old", "five"}));
    EXPECT_EQ(Types("Styles.xml"), (QStringList{"A4B", "A5W"}));

    // On this second load i1 and i2 come from the user's file and the installed one has no match
    // left, so neither the order nor the files may change.
    GetStyles();
    EXPECT_EQ(Library(), (QStringList{"u1", "i1", "i2"}));
    EXPECT_EQ(Names("Styles2.xml"), (QStringList{"u1", "b", "i1", "i2"}));
    EXPECT_EQ(Names("Styles.xml"), (QStringList{"old", "five"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(GetStylesTest, AFailedSaveOfTheUsersFileLosesNoLayout) {
    const QByteArray own = R"(<STYLES><STYLE NAME="u1" TYPE="A4W"/></STYLES>)";
    const QByteArray installed = R"(<STYLES><STYLE NAME="i1" TYPE="A4W"><PICTURE LEFT="2"/></STYLE></STYLES>)";
    WriteData("Styles2.xml", own.constData());
    WriteData("Styles.xml", installed.constData());
    // The failure is limited to the user's file, so the installed file could still be written.
    // That it keeps its bytes shows that entries are not removed from it unless the user's file
    // was saved; otherwise i1 would be lost from both.
    platform::SetSafeFileFailureForTesting(testsupport::FailingWrites::FilesEndingIn(QStringLiteral("Styles2.xml")));
    GetStyles();
    // The injected failure is global and has to be lifted before the second load, which is
    // expected to save.
    platform::SetSafeFileFailureForTesting({});
    // The library is complete all the same; neither file changed.
    EXPECT_EQ(Library(), (QStringList{"u1", "i1"}));
    EXPECT_EQ(Read("Styles2.xml"), own);
    EXPECT_EQ(Read("Styles.xml"), installed);
    // The next load takes them over.
    GetStyles();
    EXPECT_EQ(Names("Styles2.xml"), (QStringList{"u1", "i1"}));
    EXPECT_TRUE(Names("Styles.xml").isEmpty());
}

TEST_F(GetStylesTest, ALux2ThemeIsScaledToItsSmallerPage) {
    WriteTheme("Sea", R"(<LAYOUTS>
        <LAYOUT NAME="a"><PICTURE LEFT="1000" TOP="3" WIDTH="2000" HEIGHT="15" ROTATION="10" WIDTH2="100" HEIGHT2="200" TRANSLATION_X="-50" TRANSLATION_Y="7"/>
            <TEXT LEFT="10" TOP="20" WIDTH="30" HEIGHT="40" ROTATION="0" WIDTH2="100"/></LAYOUT>
    </LAYOUTS>)");
    bTheme = true;
    // The part before the underscore names the folder, here "Sea". The layout carries no THEME, so
    // it belongs to every variant.
    sTheme = QStringLiteral("Sea_1");
    sPageType = QStringLiteral("40LUX2");
    // Both rounds must give the same numbers. If the second one scaled the result of the first,
    // LEFT would go from 1000 to 704 and then to 496.
    for (int load = 0; load < 2; ++load) { // never accumulates
        GetStyles();
        const pugi::xml_node picture = domStyles.documentElement().first_child().first_child();
        const pugi::xml_node text = picture.next_sibling();
        // Values are rounded to whole numbers after scaling: 1000 gives 703.9 and so 704, 200
        // gives 140.8 and so 141. WIDTH2 and HEIGHT2 are scaled here because the picture is
        // rotated by 10; the text below has rotation 0 and keeps its WIDTH2.
        const QStringList scaled{Attr(picture, "LEFT"), Attr(picture, "TOP"), Attr(picture, "WIDTH"), Attr(picture, "HEIGHT"),
                                 Attr(picture, "WIDTH2"), Attr(picture, "HEIGHT2"), Attr(picture, "TRANSLATION_X"),
                                 Attr(picture, "TRANSLATION_Y")};
        // 3 x 0.70394737 = 2.11 gives 2; 15 x it = 10.56 gives 11; -50 gives -35.
        EXPECT_EQ(scaled, (QStringList{"704", "2", "1408", "11", "70", "141", "-35", "5"}));
        EXPECT_EQ(Attr(text, "LEFT"), QStringLiteral("7"));
        EXPECT_EQ(Attr(text, "WIDTH2"), QStringLiteral("100")) << "not rotated: the unrotated size stays";
    }
    EXPECT_TRUE(errors.isEmpty());
}

// This comparison defines what a duplicate is. Element names, attribute names, values and order,
// and the number of children must agree on the entry and on its direct children. Text and anything
// nested deeper are ignored, so an added B inside TEXT still counts as equal, while an extra empty
// attribute does not.
TEST(CompareElements, TwoLevelsOfNamesAndAttributesInOrder) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {R"(<STYLE TYPE="A4W"><PICTURE LEFT="1" TOP="2"/></STYLE>)", R"(<STYLE TYPE="A4W"><PICTURE LEFT="1" TOP="2"/></STYLE>)", true},
        {R"(<STYLE TYPE="A4W"><PICTURE LEFT="1" TOP="2"/></STYLE>)", R"(<STYLE TYPE="A4W"><PICTURE LEFT="2" TOP="2"/></STYLE>)", false},
        {R"(<STYLE TYPE="A4W"><PICTURE LEFT="1" TOP="2"/></STYLE>)", R"(<STYLE TYPE="A4W"><PICTURE TOP="2" LEFT="1"/></STYLE>)", false},
        {R"(<PAGE NR="1"><TEXT LEFT="1">Hello</TEXT></PAGE>)", R"(<PAGE NR="1"><TEXT LEFT="1">Bye</TEXT></PAGE>)", true},
        {R"(<PAGE NR="1"><TEXT LEFT="1"><B/></TEXT></PAGE>)", R"(<PAGE NR="1"><TEXT LEFT="1"/></PAGE>)", true},
        {R"(<PAGE NR="1"><TEXT/></PAGE>)", R"(<PAGE NR="1"><TEXT/><TEXT/></PAGE>)", false},
        {R"(<PAGE NR="1"/>)", R"(<COVER NR="1"/>)", false},
        {R"(<PAGE NR="1"/>)", R"(<PAGE NR="1" X=""/>)", false},
        {R"(<PAGE><PICTURE/></PAGE>)", R"(<PAGE><TEXT/></PAGE>)", false},
        {R"(<STYLE TYPE="a4w"/>)", R"(<STYLE TYPE="A4W"/>)", false},
    };
    for (const auto& c : cases) {
        // Both documents have to stay alive during the comparison, as the nodes passed on are just
        // handles into them.
        platform::XmlDocument a, b;
        ASSERT_TRUE(a.LoadXML(QString::fromUtf8(c.a)) && b.LoadXML(QString::fromUtf8(c.b)));
        EXPECT_EQ(CompareElements(a.documentElement(), b.documentElement()), c.equal) << c.a << " / " << c.b;
    }
    platform::XmlDocument one;
    ASSERT_TRUE(one.LoadXML(QStringLiteral("<PAGE/>")));
    // An empty node is a permitted argument and equals no element.
    EXPECT_FALSE(CompareElements(one.documentElement(), pugi::xml_node()));
}

TEST_F(GetStylesTest, TheDataFolderIsTheUsersUntilItIsSetNeverTheProgramFolder) {
    QTemporaryDir home;
    // Redirects the user's folders to a temporary home, so that the test does not read real
    // layouts. Three files with different names then show by the name found which folder was used.
    platform::SetUserFoldersHome(home.path());
    Write(program.filePath(QStringLiteral("Styles2.xml")), R"(<STYLES><STYLE NAME="program" TYPE="A4W"/></STYLES>)");
    Write(home.filePath(QStringLiteral("AppData/Vendaro/Styles2.xml")), R"(<STYLES><STYLE NAME="user" TYPE="A4W"/></STYLES>)");
    WriteData("Styles2.xml", R"(<STYLES><STYLE NAME="data" TYPE="A4W"/></STYLES>)");
    GetStyles();
    EXPECT_EQ(Library(), QStringList{"data"});
    // With the data folder empty, the lookup falls back to the application's folder under the
    // user's home. The entry in the program folder must not turn up in either load.
    sDataFolder.clear();
    GetStyles();
    // Reset before the check, because the redirection is global and no TearDown undoes it.
    platform::SetUserFoldersHome({});
    EXPECT_EQ(Library(), QStringList{"user"});
}

TEST_F(GetStylesTest, CalendarsLeaveTheirTemplateOutOfTheCount) {
    WriteData("Styles2.xml", R"(<STYLES>
        <STYLE NAME="a" TYPE="KALP"/><STYLE NAME="b" TYPE="KALP"/><STYLE NAME="c" TYPE="KALP"/>
        <FIXED_STYLE NAME="template" TYPE="KALP"/>
    </STYLES>)");
    struct Case {
        const char* pageType;
        int count;
    };
    // The page type must match as a whole: "KALPX" starts like "KALP" but still counts all four
    // entries, and so does "KAL".
    for (const Case c : {Case{"KALP", 3}, Case{"KALA3P", 3}, Case{"KALBUR", 3}, Case{"KAL", 4}, Case{"KALPX", 4}}) {
        AlbumSpec product;
        product.sPageType = QString::fromLatin1(c.pageType);
        // The page type reaches the loader through this assignment; the test does not set
        // sPageType itself.
        currentAlbumSpec = DeriveAlbumSpec(product).album;
        sStyleType = QStringLiteral("KALP");
        GetStyles();
        // The template stays in the library and is left out of the count alone, so for these
        // calendars iStyleCount is one less than the number of entries.
        EXPECT_EQ(Library().size(), 4) << c.pageType;
        EXPECT_EQ(iStyleCount, c.count) << c.pageType;
    }
}

TEST_F(GetStylesTest, AThemeTakesTheLayoutsOfItsVariantFromItsFolder) {
    WriteTheme("Autumn", R"(<LAYOUTS EN="Autumn">
        <LAYOUT NAME="a1" THEME="Autumn_1" TYPE="X"/>
        <LAYOUT NAME="a2" THEME="Autumn_2"/>
        <LAYOUT NAME="all"/>
        <LAYOUT NAME="a1b" THEME="Autumn_1"/>
    </LAYOUTS>)");
    WriteData("Styles2.xml", R"(<STYLES><STYLE NAME="plain" TYPE="A4W"/></STYLES>)");
    bTheme = true;
    sTheme = QStringLiteral("Autumn_1");
    sPageType = QStringLiteral("KALP"); // the calendar count is not for themes
    GetStyles();
    // a2 is dropped for naming another variant, while an entry without THEME fits them all. The
    // TYPE of a1 plays no part, and the user's own layout is not mixed in.
    EXPECT_EQ(Library(), (QStringList{"a1", "all", "a1b"}));
    EXPECT_EQ(iStyleCount, 3);

    // A theme whose folder is missing, or whose name would leave the theme folders, has none.
    for (const char* theme : {"Winter_1", "..\\Autumn_1", "_1", ""}) {
        sTheme = QString::fromLatin1(theme);
        GetStyles();
        EXPECT_TRUE(Library().isEmpty()) << theme;
        // The count of 3 from the load above must be replaced, not kept, when a theme yields
        // nothing.
        EXPECT_EQ(iStyleCount, 0) << theme;
    }
}

// ----- applying a layout -----

class SetStyleOnPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The other fixture clears just some of the product's values after a test, so the whole
        // specification is reset here.
        currentAlbumSpec = {};
        sBrandName = QStringLiteral("Layout Library Test");
        // Settings persist outside the process. They are removed under a brand name used for this
        // purpose, so values from an earlier run cannot alter the attributes the tests compare
        // literally.
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"));
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
            R"(<ALBUM><PAGE NR="1" BACKGROUND="1.jpg" PAPERCOLOR=""><PICTURE FILE="_1.jpg"/><TEXT>Hi</TEXT><CLIPART/></PAGE>)"
            R"(<PAGE NR="2"><FIXED_TEXT/><MOVABLE_TEXT/></PAGE></ALBUM>)")));
        ASSERT_TRUE(styles.LoadXML(QStringLiteral(
            R"(<STYLES><STYLE TYPE="A4W"><PICTURE LEFT="10" TOP="20" WIDTH="30" HEIGHT="40" ROTATION="5"/>)"
            R"(<TEXT LEFT="1" TOP="2" WIDTH="3" HEIGHT="4">Caption</TEXT><FOREGROUND FILE="x.png"/></STYLE>)"
            R"(<FIXED_STYLE TYPE="KALP"><FIXED_TEXT LEFT="1"/></FIXED_STYLE></STYLES>)")));
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
    }
    void TearDown() override {
        platform::SetErrorHandler({});
        domAlbum.Clear();
        sBrandName.clear();
    }
    // Takes a position from 0: 0 is the STYLE with a picture, a text and a foreground, 1 the
    // FIXED_STYLE. Going past the end gives an empty node, since the sibling of an empty node is
    // empty too.
    pugi::xml_node Layout(int k) const {
        pugi::xml_node n = styles.documentElement().first_child();
        while (k-- > 0) n = n.next_sibling();
        return n;
    }

    // Owns the nodes that Layout returns, so it has to live as long as they are used.
    platform::XmlDocument styles;
    QStringList errors;
};

TEST_F(SetStyleOnPageTest, ReplacesThePagesFramesByEmptyCopiesOfTheLayouts) {
    SetStyleOnPage(Layout(0), 1, true);
    // The page keeps its own attributes and loses all its children, the CLIPART included. Copies
    // keep the layout's attributes in order and the missing ones are appended: the picture keeps
    // ROTATION 5, the text gets 0. The caption and the FOREGROUND are not taken over, and page 2
    // stays as it was.
    EXPECT_EQ(domAlbum.xml(),
              QStringLiteral(R"(<ALBUM><PAGE NR="1" BACKGROUND="1.jpg" PAPERCOLOR="">)"
                             R"(<PICTURE LEFT="10" TOP="20" WIDTH="30" HEIGHT="40" ROTATION="5" FILE="" SOURCE="" DPI="" JPG="")"
                             R"( BORDERCOLOR="" BORDERWIDTH="" ELLIPSE="0" ROUNDRECT="0" FILLCOLOR="" SHADOW="0" TRANSPARENCY=""/>)"
                             R"(<TEXT LEFT="1" TOP="2" WIDTH="3" HEIGHT="4" SIZE="12pt" FONT="Times New Roman" COLOR="" EMPH="")"
                             R"( UNDERLINE="" HALIGN="CENTER" ROTATION="0" BORDERWIDTH="0.0" BORDERCOLOR="" BACKGROUNDCOLOR=""/></PAGE>)"
                             R"(<PAGE NR="2"><FIXED_TEXT/><MOVABLE_TEXT/></PAGE></ALBUM>)"));
    // The layout itself is untouched.
    EXPECT_TRUE(styles.xml().contains(QStringLiteral(">Caption</TEXT>")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(SetStyleOnPageTest, ALayoutWithoutFramesEmptiesThePage) {
    // This layout does have a child, but a FIXED_TEXT is not copied as a frame. The page's own
    // FIXED_TEXT and MOVABLE_TEXT are removed all the same.
    SetStyleOnPage(Layout(1), 2, false);
    EXPECT_FALSE(domAlbum.documentElement().last_child().first_child());
}

TEST_F(SetStyleOnPageTest, AMissingPageOrLayoutIsReported) {
    const QString before = domAlbum.xml();
    // The album has pages 1 and 2, so 3 lies past the end and 0 before the start.
    SetStyleOnPage(Layout(0), 3, true);
    SetStyleOnPage(Layout(0), 0, true);
    SetStyleOnPage(pugi::xml_node(), 1, true);
    EXPECT_EQ(errors, (QStringList{"91 modGlobal:SetStyleOnPage", "91 modGlobal:SetStyleOnPage",
                                   "91 modGlobal:SetStyleOnPage"}));
    // The last call names an existing page but no layout, so the layout has to be checked before
    // the page is emptied.
    EXPECT_EQ(before, domAlbum.xml());
}

} // namespace

namespace {

// Each entry of the library as "file:position" (u user's file, i installed file, t theme, - none).
QStringList Sources() {
    // Turns arrStyleSource into strings in library order, so that one comparison covers file and
    // position of every entry.
    QStringList out;
    for (const StyleSource& s : arrStyleSource) {
        const char* f = s.file == StyleFile::User ? "u" : s.file == StyleFile::Installed ? "i" : s.file == StyleFile::Theme ? "t" : "-";
        out << QString::fromLatin1(f) + u':' + QString::number(s.position);
    }
    return out;
}

} // namespace

TEST_F(GetStylesTest, EachEntryKnowsItsPlaceInItsFile) {
    // Entries of other types sit between the user's own; an old type name and an untyped entry count as
    // the product's; installed entries the user lacks are appended to the user's file.
    WriteData("Styles2.xml", R"(<STYLES>
        <STYLE NAME="u1" TYPE="A4W"/>
        <STYLE NAME="other" TYPE="A5B"/>
        <STYLE NAME="untyped"/>
        <STYLE NAME="other2" TYPE="A5W"/>
        <STYLE NAME="u2" TYPE="A4W"/>
    </STYLES>)");
    WriteData("Styles.xml", R"(<STYLES><STYLE NAME="x" TYPE="A5B"/><STYLE NAME="i1" TYPE="A4W"><PICTURE LEFT="2"/></STYLE></STYLES>)");
    GetStyles();
    ASSERT_EQ(Library(), (QStringList{"u1", "untyped", "u2", "i1"}));
    // Positions count from 0 over all entries of the file, those of other products included:
    // "other" at 1 and "other2" at 3 are skipped. i1 was appended behind five entries and so
    // stands at 5, and it now counts as the user's.
    EXPECT_EQ(Sources(), (QStringList{"u:0", "u:2", "u:4", "u:5"}));
    EXPECT_EQ(Names("Styles2.xml").at(5), QStringLiteral("i1"));
    // The argument is the entry's number in the library, counted from 1, while the result is the
    // position in the file, counted from 0. Entry 2 is "untyped", at position 2. With four
    // entries, 0 and 5 are out of range and give no value.
    EXPECT_EQ(UserStylePosition(2), 2);
    EXPECT_FALSE(UserStylePosition(0));
    EXPECT_FALSE(UserStylePosition(5));
}

TEST_F(GetStylesTest, InstalledEntriesNotSavedIntoTheUsersFileAreNotInIt) {
    WriteData("Styles2.xml", R"(<STYLES><STYLE NAME="other" TYPE="A5B"/><STYLE NAME="u1" TYPE="A4W"/></STYLES>)");
    WriteData("Styles.xml", R"(<STYLES><STYLE NAME="x" TYPE="A5B"/><STYLE NAME="i1" TYPE="A4W"><PICTURE LEFT="2"/></STYLE></STYLES>)");
    platform::SetSafeFileFailureForTesting(testsupport::FailingWrites::FilesEndingIn(QStringLiteral("Styles2.xml")));
    GetStyles();
    platform::SetSafeFileFailureForTesting({});
    ASSERT_EQ(Library(), (QStringList{"u1", "i1"}));
    // As the save failed, i1 keeps its place in the installed file, position 1 behind "x". It is
    // in the library but has no position in the user's file, so UserStylePosition gives none for
    // entry 2.
    EXPECT_EQ(Sources(), (QStringList{"u:1", "i:1"}));
    EXPECT_EQ(UserStylePosition(1), 1);
    EXPECT_FALSE(UserStylePosition(2));
}

TEST_F(GetStylesTest, AThemesLayoutsAreNotInTheUsersFile) {
    WriteTheme("Autumn", R"(<LAYOUTS><LAYOUT NAME="a2" THEME="Autumn_2"/><LAYOUT NAME="a1" THEME="Autumn_1"/></LAYOUTS>)");
    WriteData("Styles2.xml", R"(<STYLES><STYLE NAME="plain" TYPE="A4W"/></STYLES>)");
    bTheme = true;
    sTheme = QStringLiteral("Autumn_1");
    GetStyles();
    ASSERT_EQ(Library(), QStringList{"a1"});
    // The position counts a2 as well, although its variant was not loaded. It must not be taken
    // for a position in the user's file, which has an entry of its own.
    EXPECT_EQ(Sources(), QStringList{"t:1"});
    EXPECT_FALSE(UserStylePosition(1));
    // Without the theme's file there is nothing to map.
    sTheme = QStringLiteral("Winter_1");
    GetStyles();
    // The sources of the previous load have to go together with its entries, or a position would
    // refer to a layout no longer in the library.
    EXPECT_TRUE(arrStyleSource.empty());
}
