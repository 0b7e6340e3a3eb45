/*
 * Tests adding and deleting album pages: the XML document, the count in its product code, the
 * global page state, the page bitmaps on disk and the calls to the main window must stay in step.
 * The first tests call the counting functions on plain strings. The others use a fixture that sets
 * shared modGlobal variables, loads an album through Open(), changes its pages and compares the
 * outcome with what the kind of album requires. Because that state is global, SetUp writes it anew
 * before a test, and TearDown takes back the error handler, the application path and the theme
 * flag.
 */
#include "document/pages.h"

#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/recording_main_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using platform::Attr;

// The children of the album root as "PAGE 1", "COVER 0", ...
QStringList Children() {
    // The names are collected in document order, so a page or cover in the wrong place fails a
    // comparison just as a missing one does.
    QStringList out;
    for (const pugi::xml_node& n : domAlbum.documentElement().children())
        out << QString::fromUtf8(n.name()) + u' ' + Attr(n, "NR");
    return out;
}

QStringList Pages(int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << QStringLiteral("PAGE %1").arg(i);
    return out;
}

// An open album "Trip" of `pages` pages in a temporary albums root, shown on the overview of a
// recording main window.
class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Trip")));
        sAlbumsRoot = root.path() + u'\\';
        sAlbumName = QStringLiteral("Trip");
        sPage = QStringLiteral("Page");
        sVendaro_optPage_ToolTipText2 = QStringLiteral("Click to edit");
        sChanged = QStringLiteral("*");
        bTheme = false;
        bRectoOnly = false;
        sFormat = QStringLiteral("A4");
        iStyleCount = 0;
        // Two picture slots a page: arrPic then has 2 * pages + 1 entries, and page p owns slots
        // 2p - 1 and 2p.
        iMaxPic = 2;
        iCurPage = 1;
        bSaved = true;
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is destroyed.
        platform::SetErrorHandler({});
        platform::SetAppPath({});
        bTheme = false; // a test opens a themed album; the tests after it expect none
    }

    // PAGETYPE, cover type and pages 1..n (and a COVER element for "SP"), the overview showing them.
    void Open(const QString& pageType, const QString& cover, int n, const QString& rootLook = {}) {
        sCover = cover;
        QString xml = QStringLiteral("<ALBUM PAGETYPE=\"%1\" COVER=\"%2\"%3>").arg(pageType, cover, rootLook);
        // Both %1 take the page number, so page 7 holds p7.jpg and can still be recognised after
        // it has been renumbered.
        for (int i = 1; i <= n; ++i) xml += QStringLiteral("<PAGE NR=\"%1\"><PICTURE FILE=\"p%1.jpg\"/></PAGE>").arg(i);
        // The cover stands behind the pages, so new pages have to go in before it.
        if (cover == QLatin1String("SP")) xml += QStringLiteral("<COVER NR=\"0\"/>");
        xml += QStringLiteral("</ALBUM>");
        ASSERT_TRUE(domAlbum.LoadXML(xml));
        iPages = static_cast<int16_t>(n);
        sPageType = pageType;
        // The slots are all filled, which lets a test tell old ones from newly added empty ones.
        // 20 pages give 41 entries, with index 0 belonging to no page.
        arrPic = QStringList(n * iMaxPic + 1, QStringLiteral("x.jpg"));
        // Cleared last, so the recorded calls begin with those of the change under test.
        window.window.calls.clear();
    }

    QString Bitmap(const QString& name) { return root.path() + QStringLiteral("/Trip/") + name; }
    void MakeBitmaps(int first, int last) {
        for (int i = first; i <= last; ++i) {
            QFile f(Bitmap(QStringLiteral("%1.bmp").arg(i)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QList<int> BitmapsLeft(int first, int last) {
        QList<int> out;
        for (int i = first; i <= last; ++i)
            if (QFile::exists(Bitmap(QStringLiteral("%1.bmp").arg(i)))) out << i;
        return out;
    }

    QTemporaryDir root;
    testsupport::ScopedMainWindow window;
    QStringList errors;
};

// ---- The count at the head of the product code ----

struct CountCase {
    const char* pageType;
    int nPages;
    bool add;
    // True when the code counts pages, so it moves by nPages; false when it counts sheets of two
    // pages, or of four for a booklet.
    bool onePerSheet;
    const char* expected;
};

TEST(PageCount, RewritesTheLeadingCountBySheetsOrPages) {
    // 20 pages off 120A4 are 10 sheets, giving 110A4; 4 pages more on 9A5 are one booklet sheet,
    // giving 10A5. What follows the count, such as A7R or B6_2, must come back unchanged.
    const CountCase cases[] = {
        {"10A4", 2, true, false, "11A4"},       // two pages per sheet
        {"99A4", 2, true, false, "100A4"},      // two digits grow into three
        {"100A4", 2, false, false, "99A4"},     // and back, without a leading zero
        {"120A4", 20, false, false, "110A4"},
        {"2A5", 4, true, false, "3A5"},         // booklet: one digit counts four pages
        {"3A5", 4, false, false, "2A5"},
        {"9A5", 4, true, false, "10A5"},
        {"15B6_2", 1, true, true, "16B6_2"},    // spread album: one page per sheet
        {"20A7R", 1, true, true, "21A7R"},      // recto-only
        {"100A7R", 1, false, true, "99A7R"},
        {"99A7R", 1, true, true, "100A7R"},
        {"12CRD7", 2, false, false, "11CRD7"},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(RewritePageCount(QString::fromLatin1(c.pageType), c.nPages, c.add, c.onePerSheet),
                  QString::fromLatin1(c.expected))
            << c.pageType << (c.add ? " + " : " - ") << c.nPages;
}

TEST(PageCount, ANonNumericCountOrAnOverflowIsAnError) {
    // Try runs the call and hands back the error it raised. XA4 and A4 have no number at their
    // head; 999 + 32767 is 33766, past the 16-bit limit of 32767.
    EXPECT_EQ(platform::Try([] { RewritePageCount(QStringLiteral("XA4"), 2, true, false); }).Number, 13);
    EXPECT_EQ(platform::Try([] { RewritePageCount(QStringLiteral("A4"), 1, true, true); }).Number, 13);
    EXPECT_EQ(platform::Try([] { RewritePageCount(QStringLiteral("999A4"), 32767, true, true); }).Number, 6);
}

TEST(PageCount, CountsPagesForRectoOnlyAndSpreadAlbumsOnly) {
    // Recto-only is enough even with an empty cover. Otherwise it takes both the SP cover and the
    // B6_2 format: either one alone gives false.
    EXPECT_TRUE(CountsPagesPerSheet(true, QString(), QStringLiteral("A4")));
    EXPECT_TRUE(CountsPagesPerSheet(false, QStringLiteral("SP"), QStringLiteral("B6_2")));
    EXPECT_FALSE(CountsPagesPerSheet(false, QStringLiteral("SP"), QStringLiteral("B6")));
    EXPECT_FALSE(CountsPagesPerSheet(false, QStringLiteral("HC"), QStringLiteral("B6_2")));
    EXPECT_FALSE(CountsPagesPerSheet(false, QStringLiteral("N"), QStringLiteral("A5")));
}

// ---- Pages in and out of the document, by kind of album ----

struct PageChangeCase {
    const char* name;
    const char* pageType;
    const char* cover;
    const char* format;
    bool rectoOnly;
    int pages;
    bool add;
    int nPages;
    QStringList children;   // the root's children afterwards
    const char* expectedType;
    int expectedPages;
};

// Follows one change through the document, the globals and the picture slots. In the spread album,
// deleting 2 of 16 pages must take pages 15 and 16 and leave the COVER element last.
TEST_F(PagesTest, AddAndDeletePutPagesWhereTheProductPrescribes) {
    const PageChangeCase cases[] = {
        {"two-sided add", "10A4", "HC", "A4", false, 20, true, 2, Pages(1, 22), "11A4", 22},
        {"two-sided delete", "100A4", "HC", "A4", false, 200, false, 2, Pages(1, 198), "99A4", 198},
        {"booklet add", "2A5", "N", "A5", false, 8, true, 4, Pages(1, 12), "3A5", 12},
        {"spread add", "15B6_2", "SP", "B6_2", false, 15, true, 1, Pages(1, 16) << "COVER 0", "16B6_2", 16},
        {"spread delete keeps the cover", "16B6_2", "SP", "B6_2", false, 16, false, 2,
         Pages(1, 14) << "COVER 0", "14B6_2", 14},
        {"recto-only add", "20A7R", "", "A7", true, 20, true, 1, Pages(1, 21), "21A7R", 21},
    };
    for (const PageChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        sFormat = QString::fromLatin1(c.format);
        bRectoOnly = c.rectoOnly;
        Open(QString::fromLatin1(c.pageType), QString::fromLatin1(c.cover), c.pages);
        // The second argument false means the document itself is changed;
        // ViewOnlyLeavesTheDocumentAndFollowsIt passes true.
        if (c.add) AddPages(static_cast<int16_t>(c.nPages), false);
        else DeletePages(static_cast<int16_t>(c.nPages), false);
        EXPECT_EQ(Children(), c.children);
        EXPECT_EQ(Attr(domAlbum.documentElement(), "PAGETYPE"), QString::fromLatin1(c.expectedType));
        EXPECT_EQ(sPageType, QString::fromLatin1(c.expectedType));
        EXPECT_EQ(iPages, c.expectedPages);
        if (std::string_view(c.cover) != "N") {  // a booklet's overview rebuilds its slots itself
            EXPECT_EQ(arrPic.size(), c.expectedPages * iMaxPic + 1);
        }
        EXPECT_FALSE(bSaved);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
    }
}

// New pages go in before the last two, and deleted ones are taken from there too. With 8 pages,
// adding 4 turns 7 and 8 into 11 and 12; deleting 4 of 12 removes 7 to 10 and brings them back to
// 7 and 8. A bitmap is named after its page number, so from page 7 on it would show the wrong page
// and must go.
TEST_F(PagesTest, ABookletKeepsItsLastTwoPagesLastAndDropsTheirStaleBitmaps) {
    Open(QStringLiteral("2A5"), QStringLiteral("N"), 8);
    MakeBitmaps(1, 8);
    QFile(Bitmap(QStringLiteral("7_.bmp"))).open(QIODevice::WriteOnly);
    AddPages(4, false);
    // The old pages 7 and 8 (with their pictures) are now 11 and 12; the new pages 7 to 10 are empty.
    const pugi::xml_node albumRoot = domAlbum.documentElement();
    EXPECT_EQ(Attr(albumRoot.find_child_by_attribute("PAGE", "NR", "11").child("PICTURE"), "FILE"), QStringLiteral("p7.jpg"));
    EXPECT_EQ(Attr(albumRoot.find_child_by_attribute("PAGE", "NR", "12").child("PICTURE"), "FILE"), QStringLiteral("p8.jpg"));
    for (const char* nr : {"7", "8", "9", "10"})
        EXPECT_TRUE(albumRoot.find_child_by_attribute("PAGE", "NR", nr).first_child().empty()) << nr;
    EXPECT_EQ(BitmapsLeft(1, 12), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(QFile::exists(Bitmap(QStringLiteral("7_.bmp"))));   // working bitmaps stay
    // The booklet's overview is rebuilt whole, and the busy state ends as it began.
    EXPECT_EQ(window.window.calls, (QStringList{"PagesRebuilt", "PageCountChanged(rebuilt)"}));
    EXPECT_EQ(window.window.busy, (QStringList{"SetBusy(1)", "SetBusy(0)"}));
    // Only busy is cleared; calls keeps its first two entries, which is why the later check starts
    // at mid(2).
    window.window.busy.clear();

    MakeBitmaps(7, 12);
    // Page 12 will not exist afterwards, so the current page must fall back to the new last page,
    // 8.
    iCurPage = 12;
    DeletePages(4, false);
    EXPECT_EQ(Children(), Pages(1, 8));
    EXPECT_EQ(Attr(albumRoot.find_child_by_attribute("PAGE", "NR", "7").child("PICTURE"), "FILE"), QStringLiteral("p7.jpg"));
    EXPECT_EQ(Attr(albumRoot.find_child_by_attribute("PAGE", "NR", "8").child("PICTURE"), "FILE"), QStringLiteral("p8.jpg"));
    EXPECT_EQ(Attr(albumRoot, "PAGETYPE"), QStringLiteral("2A5"));
    EXPECT_EQ(BitmapsLeft(1, 12), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(iPages, 8);
    EXPECT_EQ(iCurPage, 8);
    EXPECT_EQ(window.window.calls.mid(2), (QStringList{"PagesRebuilt", "PageCountChanged(rebuilt)"}));
    EXPECT_EQ(window.window.busy, (QStringList{"SetBusy(1)", "SetBusy(0)"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

// Here the last pages themselves go and no other page changes its number, so the bitmaps are left
// on disk, even those of the deleted pages 19 and 20.
TEST_F(PagesTest, OtherAlbumsKeepTheirBitmaps) {
    Open(QStringLiteral("10A4"), QStringLiteral("HC"), 20);
    MakeBitmaps(19, 20);
    DeletePages(2, false);
    EXPECT_EQ(BitmapsLeft(19, 20), (QList<int>{19, 20}));
}

TEST_F(PagesTest, ANewPageTakesTheRootLookUnlessTheAlbumHasATheme) {
    Open(QStringLiteral("10A4"), QStringLiteral("HC"), 20,
         QStringLiteral(R"( BACKGROUND="bg.jpg" TRANSPARENCY="20" PAPERCOLOR="FFFFFF" GRADIENT1="000000" GRADIENT2="FF0000" GRADIENT="H" PATTERN="p.gif")"));
    AddPages(2, false);
    const pugi::xml_node page = domAlbum.documentElement().last_child();
    QStringList attrs;
    for (const pugi::xml_attribute& a : page.attributes()) attrs << QString::fromUtf8(a.name()) + u'=' + QString::fromUtf8(a.value());
    EXPECT_EQ(attrs, (QStringList{"NR=22", "BACKGROUND=bg.jpg", "TRANSPARENCY=20", "PAPERCOLOR=FFFFFF",
                                  "GRADIENT1=000000", "GRADIENT2=FF0000", "GRADIENT=H", "PATTERN=p.gif"}));
    EXPECT_EQ(window.window.calls, (QStringList{"PageAdded(21,laid out)", "PageAdded(22,laid out)", "PageCountChanged(added)"}));

    // Must be set before AddPages. The root still has its BACKGROUND, yet the new page may carry
    // NR alone, hence one attribute.
    bTheme = true;
    Open(QStringLiteral("10A4"), QStringLiteral("HC"), 20, QStringLiteral(R"( BACKGROUND="bg.jpg")"));
    AddPages(2, false);
    EXPECT_EQ(std::distance(domAlbum.documentElement().last_child().attributes().begin(),
                            domAlbum.documentElement().last_child().attributes().end()), 1);
}

TEST_F(PagesTest, StripButtonsAreCaptionedByKindOfAlbum) {
    platform::SetAppPath(root.path());
    EXPECT_EQ(StripPicture(), root.path() + QStringLiteral("\\dummy.bmp"));
    struct Case {
        bool rectoOnly;
        const char* cover;
        const char* format;
        int page;
        const char* caption;
    };
    // In a recto-only album page 21 is captioned 2 * 21 - 1 = 41, as the backs are counted too.
    // The word Spread needs both the SP cover and the B6_2 format, the same pair that
    // CountsPagesPerSheet asks for.
    for (const Case& c : {Case{true, "", "A7", 21, "Page 41"}, Case{false, "SP", "B6_2", 16, "Spread 16"},
                          Case{false, "SP", "A4", 16, "Page 16"}, Case{false, "HC", "A4", 22, "Page 22"}}) {
        bRectoOnly = c.rectoOnly;
        sCover = QString::fromLatin1(c.cover);
        sFormat = QString::fromLatin1(c.format);
        EXPECT_EQ(StripCaption(c.page), QString::fromLatin1(c.caption)) << c.caption;
    }
}

TEST_F(PagesTest, TheViewsAreToldOfEachPageAndThenOfTheNewCountWhenNoLongerBusy) {
    Open(QStringLiteral("10A4"), QStringLiteral("HC"), 20);
    // The hook writes busy changes into the same list as the view calls, so their order relative
    // to each other can be checked.
    window.window.onBusy = [&](bool busy) { window.window.calls << (busy ? QStringLiteral("busy") : QStringLiteral("not busy")); };
    AddPages(2, false);
    EXPECT_EQ(window.window.calls, (QStringList{"busy", "PageAdded(21,laid out)", "PageAdded(22,laid out)", "not busy",
                                                "PageCountChanged(added)"}));
    window.window.calls.clear();
    DeletePages(2, false);
    // Pages are removed from the highest number down, so 22 goes before 21.
    EXPECT_EQ(window.window.calls, (QStringList{"busy", "PageRemoved(22)", "PageRemoved(21)", "not busy",
                                                "PageCountChanged(removed)"}));
    window.window.onBusy = {};
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(PagesTest, ViewOnlyLeavesTheDocumentAndFollowsIt) {
    iStyleCount = 3;
    Open(QStringLiteral("10A4"), QStringLiteral("HC"), 20);
    // A restored copy with 22 pages and its own code, shown with 20.
    QString restored = QStringLiteral("<ALBUM PAGETYPE=\"11A4\">");
    for (int i = 1; i <= 22; ++i) restored += QStringLiteral("<PAGE NR=\"%1\"/>").arg(i);
    // Loading past Open() leaves iPages at 20 while the document holds 22 pages, which is the gap
    // the view-only call has to close.
    ASSERT_TRUE(domAlbum.LoadXML(restored + QStringLiteral("</ALBUM>")));
    const QString before = domAlbum.xml();
    AddPages(2, true);
    EXPECT_EQ(domAlbum.xml(), before);
    EXPECT_EQ(sPageType, QStringLiteral("11A4"));
    EXPECT_EQ(iPages, 22);
    EXPECT_FALSE(bSaved);
    // Restored pages are shown, not laid out again.
    EXPECT_EQ(window.window.calls, (QStringList{"PageAdded(21)", "PageAdded(22)", "PageCountChanged(added)"}));

    DeletePages(2, true);
    EXPECT_EQ(domAlbum.xml(), before);
    EXPECT_EQ(iPages, 20);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(PagesTest, DeletingTheCurrentPageMovesToTheNewLast) {
    Open(QStringLiteral("11A4"), QStringLiteral("HC"), 22);
    window.window.pictureFolder = QStringLiteral("C:\\Pictures");
    iCurPage = 22;
    DeletePages(2, false);
    EXPECT_EQ(iCurPage, 20);
    EXPECT_EQ(iPages, 20);
    EXPECT_EQ(window.window.calls, (QStringList{"PageRemoved(22)", "PageRemoved(21)", "PageCountChanged(removed)"}));
    EXPECT_EQ(arrPic.size(), 20 * iMaxPic + 1);
}

TEST_F(PagesTest, AddedPagesGetEmptyPictureSlots) {
    Open(QStringLiteral("10A4"), QStringLiteral("HC"), 20);
    AddPages(2, false);
    ASSERT_EQ(arrPic.size(), 22 * iMaxPic + 1);
    // Slot 40 is the last of page 20 and keeps its value; 41 to 44 are two slots each for pages 21
    // and 22.
    EXPECT_EQ(arrPic[40], QStringLiteral("x.jpg"));
    for (int s = 41; s <= 44; ++s) EXPECT_TRUE(arrPic[s].isEmpty()) << s;
}

TEST_F(PagesTest, WithoutAWindowTheCountFollowsTheDocument) {
    Open(QStringLiteral("10A4"), QStringLiteral("HC"), 20);
    // With no window there is nothing to notify, yet the counts must still come out: 20 + 2 = 22,
    // then 22 - 4 = 18.
    modGlobal::SetMainWindow(nullptr);
    AddPages(2, false);
    EXPECT_EQ(iPages, 22);
    DeletePages(4, false);
    EXPECT_EQ(iPages, 18);
    EXPECT_EQ(Children(), Pages(1, 18));
    // The checks above are EXPECTs, which do not end the test, so the fixture's window is put back
    // even when one fails.
    modGlobal::SetMainWindow(&window.window);
}

} // namespace
