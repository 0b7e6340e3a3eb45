#include "new_album_fixture.h"

#include "platform/settings.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace modGlobal;
using platform::Attr;
using platform::HasAttr;

QString ReadText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

// A golden document is kept indented (with a comment on what it shows) and compared as the text the
// editor writes: parsed and written again without indentation. "@RES@" stands for the screen size.
QString Golden(const char* file) {
    platform::XmlDocument doc;
    const QString path = QStringLiteral(TEST_DATA_DIR "/new_album/") + QString::fromLatin1(file);
    if (!doc.Load(path)) return QStringLiteral("<unreadable %1>").arg(path);
    // The comment is the golden file's own note, not part of what the editor writes.
    while (const pugi::xml_node note = doc.doc().find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_comment; }))
        doc.doc().remove_child(note);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() * screen->devicePixelRatio() : QSize();
    return doc.xml().replace(QStringLiteral("@RES@"),
                             QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
}

struct GoldenCase {
    const char* label;
    ProductChoice product;
    const char* album;
    const char* cover; // nullptr: the product has no cover document
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.label; }

class NewAlbumGoldenTest : public NewAlbumTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(NewAlbumGoldenTest, WritesTheProductsDocuments) {
    const GoldenCase& c = GetParam();
    Create(c.product, QStringLiteral("Golden"));
    EXPECT_EQ(ReadText(AlbumFile(QStringLiteral("Golden"), ".aml")), Golden(c.album));
    if (c.cover)
        EXPECT_EQ(ReadText(AlbumFile(QStringLiteral("Golden"), ".cml")), Golden(c.cover));
    else
        EXPECT_FALSE(QFile::exists(AlbumFile(QStringLiteral("Golden"), ".cml")));
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Products, NewAlbumGoldenTest,
    ::testing::Values(GoldenCase{"SpreadBookWithPhotoCover", {"10B5P_2", "SP", "", nullptr, 2}, "sp_book.aml", nullptr},
                      GoldenCase{"BookWithFourPartCover", {"10A4", "WP"}, "wp_book.aml", "wp_book.cml"},
                      GoldenCase{"ProBookWithTwoPartCover", {"10A4PRO", "BP"}, "bp_book.aml", "bp_book.cml"},
                      GoldenCase{"WallCalendar", {"KALP", "", "", nullptr, 0, 3, 2025}, "kalp.aml", nullptr},
                      GoldenCase{"PortraitCanvas", {"CV60X40", "", "V"}, "canvas.aml", nullptr}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.label); });

// ----- opening the album and the first dialogs -----

TEST_F(NewAlbumTest, SavesAndOpensTheAlbumOnPageOne) {
    Create({"10A4", "W"}, QStringLiteral("Trip"));
    EXPECT_TRUE(QFile::exists(AlbumFile(QStringLiteral("Trip"), ".aml")));
    EXPECT_EQ(sAlbumName, QStringLiteral("Trip"));
    EXPECT_TRUE(sOrderNr.isEmpty());
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(iCurPage, 1);
    EXPECT_TRUE(window.title.contains(QStringLiteral("Trip"))) << window.title.toStdString();
    // The standard layout first; the background dialog then works on all pages.
    EXPECT_EQ(window.calls, (QStringList{"DocumentReplaced", "ShowStyleStandard(all=false)",
                                         "ShowBackground(all=true)"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(NewAlbumTest, NeedsNoMainWindow) {
    SetMainWindow(nullptr);
    Create({"10A4", "W"}, QStringLiteral("Quiet"));
    EXPECT_TRUE(QFile::exists(AlbumFile(QStringLiteral("Quiet"), ".aml")));
    EXPECT_EQ(Attr(domAlbum.documentElement(), "LASTMAP"), QString());
    EXPECT_EQ(iCurPage, 1);
    EXPECT_TRUE(bAllBackgrounds);
    EXPECT_TRUE(errors.empty());
}

TEST_F(NewAlbumTest, TheProductDecidesTheFollowUpDialogs) {
    struct Case {
        ProductChoice product;
        QStringList dialogs;
    };
    const Case cases[] = {
        {{"10A4", "W"}, {"ShowStyleStandard(all=false)", "ShowBackground(all=true)"}},
        {{"KALP"}, {"ShowStyleStandard(all=false)", "ShowBackground(all=true)"}},
        {{"11A7", "W"}, {"ShowQuickstart"}},
        {{"10A4", "W", "", "Autumn_1"}, {}},
        {{"CV60X40", "", "H"}, {}},
        {{"DB40X40"}, {}},
        {{"PX90X30"}, {}},
        {{"PT100X50"}, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        window.calls.clear();
        bAllBackgrounds = false;
        const QString name = QStringLiteral("Album%1").arg(++n);
        Create(c.product, name);
        QStringList dialogs;
        for (const QString& call : window.calls)
            if (call.startsWith(QStringLiteral("Show"))) dialogs << call;
        EXPECT_EQ(dialogs, c.dialogs) << c.product.pageType;
        EXPECT_EQ(bAllBackgrounds, !c.dialogs.isEmpty() && c.dialogs.size() == 2) << c.product.pageType;
    }
}

TEST_F(NewAlbumTest, AnEmptyNameDoesNothing) {
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral("<ALBUM PAGETYPE=\"OLD\"/>")));
    sAlbumName = QStringLiteral("Old");
    Choose({"10A4", "W"});
    CreateAlbum(QString());
    EXPECT_EQ(domAlbum.xml(), QStringLiteral("<ALBUM PAGETYPE=\"OLD\"/>"));
    EXPECT_EQ(sAlbumName, QStringLiteral("Old"));
    EXPECT_EQ(sOrderNr, QStringLiteral("4711"));
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(NewAlbumTest, AMissingAlbumFolderLeavesTheAlbumUnsavedInMemory) {
    Choose({"10A4", "W"});
    testsupport::Dialogs().Reset();
    CreateAlbum(QStringLiteral("Nowhere"));
    // The save says so; a folder that is not there is no fault of the program's.
    ASSERT_FALSE(testsupport::Dialogs().shown.isEmpty());
    EXPECT_TRUE(testsupport::Dialogs().shown.back().prompt.startsWith(QStringLiteral("Error saving DOM to '")));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(bSaved);
    EXPECT_FALSE(QFileInfo::exists(albums.filePath(QStringLiteral("Nowhere"))));
    EXPECT_EQ(Attr(domAlbum.documentElement(), "PAGETYPE"), QStringLiteral("10A4"));
    EXPECT_TRUE(Page(20));
    // It is still shown in the editor.
    EXPECT_TRUE(window.calls.contains(QStringLiteral("DocumentReplaced")));
}

TEST_F(NewAlbumTest, WritesTheSettingVBForTheSampleAndTheSmallSpreadBooks) {
    struct Case {
        ProductChoice product;
        const char* vb;
    };
    const Case cases[] = {
        {{"SAMPLE"}, "1"},
        {{"15B6", "SP", "", nullptr, 1}, "1"},
        {{"15B6_2", "SP", "", nullptr, 1}, "1"},
        {{"10B6", "SP", "", nullptr, 1}, ""},
        {{"10A4", "W"}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        platform::DeleteSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("VB"));
        Create(c.product, QStringLiteral("Album%1").arg(++n));
        EXPECT_EQ(platform::GetSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("VB")),
                  QString::fromLatin1(c.vb))
            << c.product.pageType;
    }
}

// ----- the root element -----

TEST_F(NewAlbumTest, RootAttributesFollowTheProduct) {
    struct Case {
        ProductChoice product;
        const char* present; // attributes that must be there
        const char* absent;  // and that must not
    };
    const Case cases[] = {
        // A theme replaces the album defaults.
        {{"10A4", "W", "", "Autumn_1"}, "THEME COVER", "BACKGROUND PAPERCOLOR BORDERCOLOR BORDERWIDTH"},
        {{"10A4", "W", "H"}, "BACKGROUND PAPERCOLOR BORDERCOLOR BORDERWIDTH ORIENTATION COVER", "THEME MONTH YEAR"},
        // MONTH and YEAR for the month calendars only; KAL has none.
        {{"KALBUR", "", "", nullptr, 0, 1, 2026}, "MONTH YEAR", "COVER ORIENTATION"},
        {{"KALA3P", "", "", nullptr, 0, 1, 2026}, "MONTH YEAR", "COVER"},
        {{"KAL", "", "", nullptr, 0, 1, 2026}, "", "MONTH YEAR COVER"},
        // COVER: the sample, codes with "A7" or "AG", the B6 spread books, and products whose page count
        // may change.
        {{"SAMPLE", "B"}, "COVER", ""},
        {{"11A7", "W"}, "COVER", ""},
        {{"AGA5", "W"}, "COVER", ""},
        {{"15B6", "SP", "", nullptr, 1}, "COVER", ""},
        {{"15B6_2", "SP", "", nullptr, 1}, "COVER", ""},
        {{"CRD3", "", "H"}, "ORIENTATION", "COVER"},
        {{"POSTER"}, "", "COVER"},
    };
    int n = 0;
    for (const Case& c : cases) {
        Create(c.product, QStringLiteral("Album%1").arg(++n));
        const pugi::xml_node root = domAlbum.documentElement();
        for (const QString& a : QString::fromLatin1(c.present).split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(HasAttr(root, a.toLatin1().constData())) << c.product.pageType << " " << c.product.cover << " " << a.toStdString();
        for (const QString& a : QString::fromLatin1(c.absent).split(u' ', Qt::SkipEmptyParts))
            EXPECT_FALSE(HasAttr(root, a.toLatin1().constData())) << c.product.pageType << " " << c.product.cover << " " << a.toStdString();
    }
    EXPECT_TRUE(errors.empty());
}

// ----- page looks -----

// BACKGROUND and PAPERCOLOR of a page, "-" for an attribute that is not written.
QString Look(int nr) {
    const pugi::xml_node page = modGlobal::domAlbum.documentElement().find_child_by_attribute(
        "PAGE", "NR", QByteArray::number(nr).constData());
    const auto value = [&](const char* name) { return HasAttr(page, name) ? Attr(page, name) : QStringLiteral("-"); };
    return value("BACKGROUND") + u'|' + value("PAPERCOLOR");
}

TEST_F(NewAlbumTest, PagesTakeTheLookOfTheirProduct) {
    struct Case {
        ProductChoice product;
        int page;
        const char* look;
    };
    const Case cases[] = {
        // The verso pages of the calendar KAL show the months.
        {{"KAL"}, 1, "|FFFFFF"},
        {{"KAL"}, 2, "January.jpg|"},
        {{"KAL"}, 23, "|FFFFFF"},
        {{"KAL"}, 24, "December.jpg|"},
        // With a theme, only the month versos have a look of their own.
        {{"KAL", "", "", "Autumn_1"}, 4, "February.jpg|"},
        {{"KAL", "", "", "Autumn_1"}, 5, "-|-"},
        {{"10A4", "W", "", "Autumn_1"}, 1, "-|-"},
        // Agendas: the open pages are plain, the others show their printed page.
        {{"AGA5", "W"}, 1, "|FFFFFF"},
        {{"AGA5", "W"}, 3, "Agenda 2021_Page_003.gif|"},
        {{"AGA5", "W"}, 134, "Agenda 2021_Page_134.gif|"},
        {{"AGA5", "W"}, 136, "|FFFFFF"},
        {{"AGA4_", "W"}, 115, "Agenda 2021_Page_115.gif|"},
        {{"KALA3P"}, 1, "|FFFFFF"},
        {{"KALA3P"}, 13, "White.jpg|"},
        {{"10A4", "W"}, 20, "|FFFFFF"},
        {{"CRD1"}, 40, "|FFFFFF"},
    };
    int n = 0;
    for (const Case& c : cases) {
        Create(c.product, QStringLiteral("Album%1").arg(++n));
        EXPECT_EQ(Look(c.page), QString::fromLatin1(c.look)) << c.product.pageType << " page " << c.page;
    }
    EXPECT_TRUE(errors.empty());
}

// ----- layouts -----

// Which layout each page took: the fixture's layouts are told apart by the LEFT of their first frame
// (1000 for the first, 2000 for the second, ...); "-" for a page without frames, "P" for the
// full-page picture of a wall calendar. A page's frame is matched to its layout by its size and
// TOP, which the binding shift and the theme mirror keep; calendar cells lie below the frames.
QString LayoutsOfPages(int count) {
    const auto firstFrame = [](const pugi::xml_node& parent) {
        for (pugi::xml_node f : parent.children())
            if (std::strcmp(f.name(), "PICTURE") == 0 || std::strcmp(f.name(), "TEXT") == 0) return f;
        return pugi::xml_node();
    };
    const auto layoutOf = [&](const pugi::xml_node& frame) {
        for (pugi::xml_node entry : modGlobal::domStyles.documentElement().children()) {
            const pugi::xml_node f = firstFrame(entry);
            if (f && Attr(f, "TOP") == Attr(frame, "TOP") && Attr(f, "WIDTH") == Attr(frame, "WIDTH") &&
                Attr(f, "HEIGHT") == Attr(frame, "HEIGHT"))
                return f;
        }
        return frame;
    };
    QString out;
    for (int nr = 1; nr <= count; ++nr) {
        const pugi::xml_node first = firstFrame(modGlobal::domAlbum.documentElement().find_child_by_attribute(
            "PAGE", "NR", QByteArray::number(nr).constData()));
        if (!first) out += u'-';
        else if (Attr(first, "LEFT") == u"0") out += u'P';
        else out += QString::number(Attr(layoutOf(first), "LEFT").toInt() / 1000);
    }
    return out;
}

TEST_F(NewAlbumTest, PagesTakeTheLayoutsInTheirProductsOrder) {
    struct Case {
        const char* label;
        ProductChoice product;
        const char* layouts; // pages 1, 2, ...
    };
    const Case cases[] = {
        {"book", {"10A4", "W"}, "1231"},
        {"verso calendar: odd pages", {"KAL"}, "1-2-3-1-"},
        {"wall calendar: page 1 keeps its picture", {"KALP"}, "P1212"},
        {"no layout of the type", {"AGA5", "W"}, "------"},
        // Themed: pages 1 and 2 share the first layout; Autumn_2's layout is not one of them.
        {"themed book", {"10A4", "W", "", "Autumn_1"}, "112312"},
        {"themed one-sided book", {"10A4R", "W", "", "Autumn_1"}, "1231"},
        {"themed verso calendar", {"KAL", "", "", "Autumn_1"}, "1-2-3-1"},
        {"themed card, odd pages", {"CRD1", "", "", "Autumn_1"}, "1-3-2-1-"},
        {"themed card, two of four", {"CRD4", "", "", "Autumn_1"}, "1-2-2-3-3"},
        {"themed card, every page", {"CRD7", "", "", "Autumn_1"}, "1231"},
    };
    int n = 0;
    for (const Case& c : cases) {
        Create(c.product, QStringLiteral("Album%1").arg(++n));
        EXPECT_EQ(LayoutsOfPages(static_cast<int>(strlen(c.layouts))), QString::fromLatin1(c.layouts)) << c.label;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(NewAlbumTest, ACalendarLibraryOfOnlyItsTemplateGivesNoLayouts) {
    QTemporaryDir data;
    QFile styles(data.filePath(QStringLiteral("Styles2.xml")));
    ASSERT_TRUE(styles.open(QIODevice::WriteOnly));
    styles.write(R"(<STYLES><FIXED_STYLE TYPE="KALP"><FIXED_TEXT LEFT="1000"/></FIXED_STYLE></STYLES>)");
    styles.close();
    sDataFolder = data.path() + u'\\';
    Create({"KALP"});
    sDataFolder.clear();
    EXPECT_EQ(iStyleCount, 0);
    EXPECT_EQ(LayoutsOfPages(13), QStringLiteral("P------------"));
}

// ----- the "SP" cover -----

TEST_F(NewAlbumTest, TheSpreadCoverFrameRoundsHalvesToEven) {
    // A code outside the catalogue keeps the cover sizes it finds (and has no spine), so the sizes can
    // be chosen: 18 mm of 288 mm and 20 mm of 320 mm are sixteenths.
    struct Case {
        int32_t w, h;
        const char* frame; // LEFT TOP HEIGHT
    };
    const Case cases[] = {
        {10008, 6008, "5630 376 5256"}, // 5004 + 625.5, 375.5
        {10024, 6024, "5638 376 5272"}, // 5012 + 626.5, 376.5
    };
    int n = 0;
    for (const Case& c : cases) {
        sFormat = QStringLiteral("TESTFORMAT");
        iPages = 2;
        lOuterCoverWidth = c.w;
        lOuterCoverHeight = c.h;
        iOuterCoverWidthMM = 288;
        iOuterCoverHeightMM = 320;
        Create({"TESTBOOK", "SP", "", nullptr, 1}, QStringLiteral("Album%1").arg(++n));
        ASSERT_EQ(iBleed, 2);
        const pugi::xml_node cover = domAlbum.documentElement().last_child();
        ASSERT_STREQ(cover.name(), "COVER");
        const pugi::xml_node pic = cover.child("PICTURE");
        EXPECT_EQ(Attr(pic, "LEFT") + u' ' + Attr(pic, "TOP") + u' ' + Attr(pic, "HEIGHT"), QString::fromLatin1(c.frame));
    }
}

} // namespace
