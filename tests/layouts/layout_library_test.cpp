#include "layouts/layout_library.h"

#include "app/folders.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"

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
        ASSERT_TRUE(program.isValid() && data.isValid());
        platform::SetAppPath(program.path());
        sDataFolder = data.path() + u'\\';
        sPageType = QStringLiteral("20A4");
        sStyleType = QStringLiteral("A4W");
        bTheme = false;
        sTheme.clear();
        iStyleCount = 99;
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

    QTemporaryDir program, data;
    QStringList errors;
};

TEST_F(GetStylesTest, TakesTheUsersLayoutsFirstAndThenTheInstalledOnesItLacks) {
    WriteData("Styles2.xml", R"(<STYLES>
        <STYLE NAME="u1" TYPE="A4W"><PICTURE LEFT="1" TOP="2"/></STYLE>
        <STYLE NAME="other" TYPE="A5B"><PICTURE LEFT="1"/></STYLE>
        <STYLE NAME="u2" TYPE="A4W"><PICTURE LEFT="2"/><TEXT LEFT="3">Hello</TEXT></STYLE>
    </STYLES>)");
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

TEST_F(GetStylesTest, AMissingOrBrokenFileGivesNoLayouts) {
    GetStyles();
    EXPECT_TRUE(Library().isEmpty());
    EXPECT_EQ(iStyleCount, 0);
    EXPECT_TRUE(domStyles.HasRoot());

    WriteData("Styles2.xml", "<STYLES><STYLE NAME=\"broken\" TYPE=\"A4W\">");
    WriteData("Styles.xml", R"(<STYLES><STYLE NAME="i1" TYPE="A4W"/></STYLES>)");
    GetStyles();
    EXPECT_EQ(Library(), QStringList{"i1"});
    EXPECT_EQ(iStyleCount, 1);
}

TEST_F(GetStylesTest, TheDataFolderIsTheProgramFolderUntilItIsSet) {
    Write(program.filePath(QStringLiteral("Styles2.xml")), R"(<STYLES><STYLE NAME="program" TYPE="A4W"/></STYLES>)");
    WriteData("Styles2.xml", R"(<STYLES><STYLE NAME="data" TYPE="A4W"/></STYLES>)");
    GetStyles();
    EXPECT_EQ(Library(), QStringList{"data"});
    sDataFolder.clear();
    GetStyles();
    EXPECT_EQ(Library(), QStringList{"program"});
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
    for (const Case c : {Case{"KALP", 3}, Case{"KALA3P", 3}, Case{"KALBUR", 3}, Case{"KAL", 4}, Case{"KALPX", 4}}) {
        sPageType = QString::fromLatin1(c.pageType);
        sStyleType = QStringLiteral("KALP");
        GetStyles();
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
    EXPECT_EQ(Library(), (QStringList{"a1", "all", "a1b"}));
    EXPECT_EQ(iStyleCount, 3);

    // A theme whose folder is missing, or whose name would leave the theme folders, has none.
    for (const char* theme : {"Winter_1", "..\\Autumn_1", "_1", ""}) {
        sTheme = QString::fromLatin1(theme);
        GetStyles();
        EXPECT_TRUE(Library().isEmpty()) << theme;
        EXPECT_EQ(iStyleCount, 0) << theme;
    }
}

// ----- applying a layout -----

class SetStyleOnPageTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    }
    pugi::xml_node Layout(int k) const {
        pugi::xml_node n = styles.documentElement().first_child();
        while (k-- > 0) n = n.next_sibling();
        return n;
    }

    platform::XmlDocument styles;
    QStringList errors;
};

TEST_F(SetStyleOnPageTest, ReplacesThePagesFramesByEmptyCopiesOfTheLayouts) {
    SetStyleOnPage(Layout(0), 1, true);
    EXPECT_EQ(domAlbum.xml(),
              QStringLiteral(R"(<ALBUM><PAGE NR="1" BACKGROUND="1.jpg" PAPERCOLOR="">)"
                             R"(<PICTURE LEFT="10" TOP="20" WIDTH="30" HEIGHT="40" ROTATION="5"/>)"
                             R"(<TEXT LEFT="1" TOP="2" WIDTH="3" HEIGHT="4"/></PAGE>)"
                             R"(<PAGE NR="2"><FIXED_TEXT/><MOVABLE_TEXT/></PAGE></ALBUM>)"));
    // The layout itself is untouched.
    EXPECT_TRUE(styles.xml().contains(QStringLiteral(">Caption</TEXT>")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SetStyleOnPageTest, ALayoutWithoutFramesEmptiesThePage) {
    SetStyleOnPage(Layout(1), 2, false);
    EXPECT_FALSE(domAlbum.documentElement().last_child().first_child());
}

TEST_F(SetStyleOnPageTest, AMissingPageOrLayoutIsReported) {
    const QString before = domAlbum.xml();
    SetStyleOnPage(Layout(0), 3, true);
    SetStyleOnPage(Layout(0), 0, true);
    SetStyleOnPage(pugi::xml_node(), 1, true);
    EXPECT_EQ(errors, (QStringList{"91 modGlobal:SetStyleOnPage", "91 modGlobal:SetStyleOnPage",
                                   "91 modGlobal:SetStyleOnPage"}));
    EXPECT_EQ(before, domAlbum.xml());
}

} // namespace
