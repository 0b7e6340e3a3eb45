// Building the whole album view: the strip captions by product, the thumbnail and button sizes, the
// stored page bitmaps, the album commands by product, the view tabs per cover type, the defaults
// the page's texts get, and an album whose pages share a number.
#include "editor/main_window_fixture.h"

#include "ui/frm_progress.h"
#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "editor/album_build.h"
#include "editor/page_captions.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"

#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// Adds fixed caption texts and an album writer to the main window fixture, so captions can be
// compared literally and a test can open a small album described in one call.
class AlbumBuildTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The base set-up runs first and the base tear-down last, so the texts are replaced and
        // restored while the base fixture is in place.
        MainWindowTest::SetUp();
        // The order must match the pointer array in TearDown, because values are put back by
        // position.
        saved = {sPage, sRectoPage, sVersoPage, sInside, sOutside, sOutCover, sInCover, sLeft, sRight, sFrontPage};
        sPage = QStringLiteral("Page");
        sRectoPage = QStringLiteral("Front");
        sVersoPage = QStringLiteral("Back");
        sInside = QStringLiteral("Inside");
        sOutside = QStringLiteral("Outside");
        sOutCover = QStringLiteral("Outer cover");
        sInCover = QStringLiteral("Inner cover");
        sLeft = QStringLiteral("left");
        sRight = QStringLiteral("right");
        sFrontPage = QStringLiteral("Title page");
        // Months become M1 to M12, so an expected caption such as "M11 2026" does not depend on
        // the language.
        for (int m = 1; m <= 12; ++m) arrMonth[2][m] = QStringLiteral("M%1").arg(m);
    }
    void TearDown() override {
        QString* texts[] = {&sPage, &sRectoPage, &sVersoPage, &sInside, &sOutside, &sOutCover, &sInCover, &sLeft, &sRight, &sFrontPage};
        // The loop is bounded by what was saved, so nothing is written back if the list is still
        // empty.
        for (size_t i = 0; i < saved.size(); ++i) *texts[i] = saved[i];
        MainWindowTest::TearDown();
    }
    // An album of `pages` empty pages of the product, with any extra children after them.
    frmVendaro& openAlbum(const QString& pageType, const QString& cover, int pages, const QByteArray& extra = {},
                          const QByteArray& rootAttrs = {}) {
        // The window is loaded before the album files are written and opened; the reference
        // returned is to this same window.
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Build");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray xml = "<ALBUM PAGETYPE=\"" + pageType.toUtf8() + "\" COVER=\"" + cover.toUtf8() + "\" VERSION=\"3.7v\" " +
                         rootAttrs + ">";
        // Pages are numbered from 1 without gaps, and extra follows them unchanged. Tests use it
        // to append a COVER element, a page with frames or a page whose number is already taken.
        for (int p = 1; p <= pages; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
        xml += extra + "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        // These two cover types get a second file, the cover document, with four parts for WP and
        // two for BP. Part 2, for example, holds one picture with FILE "c2.jpg" and SOURCE "s",
        // which makes parts easy to tell apart.
        if (cover == QStringLiteral("WP") || cover == QStringLiteral("BP")) {
            QByteArray doc = "<COVER>";
            for (int c = 1; c <= (cover == QStringLiteral("WP") ? 4 : 2); ++c)
                doc += "<PAGE NR=\"" + QByteArray::number(c) + "\"><PICTURE FILE=\"c" + QByteArray::number(c) +
                       ".jpg\" SOURCE=\"s\"/></PAGE>";
            writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), doc + "</COVER>");
        }
        // An ASSERT needs a function returning void, so this is an EXPECT: if opening fails, the
        // test is marked as failed but the caller still gets the window and runs on.
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        return main;
    }
    // The caption texts as they were before SetUp, in the order of its list.
    std::vector<QString> saved;
};

// Runs a table of products through Caption without opening an album; the specs are built by hand,
// so just the fields the two helpers set differ from a default AlbumSpec.
TEST_F(AlbumBuildTest, CaptionsSayWhatEachPageIsInTheProduct) {
    using modGlobal::AlbumSpec;
    // Builds a product with recto pages only that starts in the given month of 2026. Cover and
    // format stay unset.
    const auto calendar = [](const char* type, int pages, int month) {
        AlbumSpec a;
        a.sPageType = QString::fromLatin1(type);
        a.iPages = int16_t(pages);
        a.bRectoOnly = true;
        a.iStartMonth = int16_t(month);
        a.iStartYear = 2026;
        return a;
    };
    // Builds a product by cover type; format and verso folder are empty unless a row needs them.
    const auto product = [](const char* type, const char* cover, int pages, const char* format = "", const char* verso = "") {
        AlbumSpec a;
        a.sPageType = QString::fromLatin1(type);
        a.sCover = QString::fromLatin1(cover);
        a.iPages = int16_t(pages);
        a.sFormat = QString::fromLatin1(format);
        a.sVersoFolder = QString::fromLatin1(verso);
        return a;
    };
    // Some rows worked out: a start in November puts page 3 at 11 + 3 - 1 = 13, which is month 1
    // of 2027. With a title page the months shift by one, so a March start gives page 11 month 3 +
    // 11 - 2 = 12, still 2026. The 24-page booklet has two cover pages in front, so page 3 is
    // "Page 1". On a card of four panels, page 5 opens card 2. A false wide flag asks for the
    // short form, "P. 24" instead of "Page 24".
    const struct {
        AlbumSpec product;
        int n;
        bool wide;
        const char* caption;
    } cases[] = {
        // A year of months from November rolls into the next year.
        {calendar("KALP", 12, 11), 1, true, "M11 2026"},
        {calendar("KALP", 12, 11), 3, true, "M1 2027"},
        {calendar("KALP", 12, 11), 12, true, "M10 2027"},
        // Thirteen pages: a title page, then the months.
        {calendar("KALBUR", 13, 3), 1, true, "Title page"},
        {calendar("KALBUR", 13, 3), 2, true, "M3 2026"},
        {calendar("KALBUR", 13, 3), 11, true, "M12 2026"},
        {calendar("KALBUR", 13, 3), 13, true, "M2 2027"},
        {calendar("24A4", 10, 1), 3, true, "Page 5"},
        // The booklet: cover pages around the numbered ones.
        {product("24A4", "N", 24), 1, true, "Outer cover right"},
        {product("24A4", "N", 24), 2, true, "Inner cover left"},
        {product("24A4", "N", 24), 3, true, "Page 1 right"},
        {product("24A4", "N", 24), 4, true, "Page 2 left"},
        {product("24A4", "N", 24), 23, true, "Inner cover right"},
        {product("24A4", "N", 24), 24, true, "Outer cover left"},
        // Folded cards of four panels.
        {product("CRD4", "CRD", 8), 1, true, "Front 1"},
        {product("CRD4", "CRD", 8), 2, true, "Inside left 1"},
        {product("CRD4", "CRD", 8), 3, true, "Inside right 1"},
        {product("CRD4", "CRD", 8), 4, true, "Back 1"},
        {product("CRD4", "CRD", 8), 5, true, "Front 2"},
        {product("CRD12", "CRD", 4), 4, true, "Back 2"},
        {product("CRD1", "CRD", 4), 3, true, "Front 2"},
        {product("CRD10", "CRD", 4), 3, true, "Outside 2"},
        {product("CRD10", "CRD", 4), 4, true, "Inside 2"},
        // Spread covers: the first and last page lie inside the cover.
        {product("24B4", "SP", 24, "B4"), 1, true, "Page 1 (Inside)"},
        {product("24B4", "SP", 24, "B4"), 24, false, "P. 24 (Inside)"},
        {product("24B4", "SP", 24, "B4"), 2, true, "Page 2"},
        {product("15B6_2", "SP", 15, "B6_2"), 3, true, "Spread 3"},
        // The wall calendar's two sides of each month.
        {product("KAL", "W", 24, "", "Versos\\KAL\\"), 1, true, "M1 1"},
        {product("KAL", "W", 24, "", "Versos\\KAL\\"), 2, true, "M1 2"},
        {product("KAL", "W", 24, "", "Versos\\KAL\\"), 3, true, "M2 1"},
        {product("24A4", "WP", 24), 7, true, "Page 7"},
    };
    for (const auto& c : cases) {
        // Names the product and page in a failure message, since many rows share one check.
        SCOPED_TRACE(c.product.sPageType.toStdString() + " page " + std::to_string(c.n));
        EXPECT_EQ(captions::Caption(c.n, c.product, c.wide), QString::fromLatin1(c.caption));
    }
    // A damaged start month has no caption.
    EXPECT_THROW(captions::Caption(1, calendar("KALP", 12, 30), true), platform::RuntimeError);
    // Pages nobody designs.
    EXPECT_TRUE(captions::Undesignable(22, QStringLiteral("11A7")));
    EXPECT_FALSE(captions::Undesignable(2, QStringLiteral("11A7")));
    // Here the type is also placed in the global, which is cleared again below so that the next
    // test does not inherit it.
    sPageType = QStringLiteral("AG136");
    EXPECT_TRUE(captions::Undesignable(3, sPageType));
    EXPECT_FALSE(captions::Undesignable(5, sPageType));
    sPageType.clear();
}

TEST_F(AlbumBuildTest, ThumbnailAndStripButtonSizesFollowThePageShape) {
    // The short side becomes 96 and the long side follows the page's proportions: 297 x 210 gives
    // 96 x 297 / 210 = 135.77. The long side stops at 136, so 600 x 300, which would need 192 x
    // 96, shrinks to 136 x 68 instead.
    const struct {
        int w, h;
        double tw, th;
    } sizes[] = {{297, 210, 135.77, 96}, {210, 297, 96, 135.77}, {200, 200, 96, 96}, {600, 300, 136, 68}};
    for (const auto& s : sizes) {
        const QSizeF t = albumbuild::ThumbnailSize(s.w, s.h, QSizeF(1, 1));
        EXPECT_NEAR(t.width(), s.tw, 0.01) << s.w << "x" << s.h;
        EXPECT_NEAR(t.height(), s.th, 0.01) << s.w << "x" << s.h;
    }
    EXPECT_EQ(albumbuild::ThumbnailSize(0, 0, QSizeF(7, 9)), QSizeF(96, 9)) << "an unknown page keeps its height";
    // The expected sizes fit margins that shrink as the last two arguments grow: 96 + 180 / 15 =
    // 108 and 96 + 420 / 15 = 124 here, 96 + 180 / 12 = 111 and 96 + 420 / 12 = 131 in the next
    // line.
    EXPECT_EQ(albumbuild::StripButtonSize(QSizeF(96, 96), 15, 15), QSizeF(108, 124));
    EXPECT_EQ(albumbuild::StripButtonSize(QSizeF(96, 96), 12, 12), QSizeF(111, 131));
    // 98 against 95.6 is 2.4 apart and must still fit, as it does once 95.6 is rounded to 96 and
    // two pixels are tolerated. Three pixels, 99 against 96, are too many.
    EXPECT_TRUE(albumbuild::BitmapFits(98, 98, 96.4, 95.6));
    EXPECT_FALSE(albumbuild::BitmapFits(99, 96, 96, 96));
    EXPECT_FALSE(albumbuild::BitmapFits(0, 0, 96, 96)) << "an unreadable bitmap never fits";
}

TEST_F(AlbumBuildTest, AlbumCommandsFollowTheProduct) {
    // Looks a command up by name. If a name occurs more than once the last entry wins, as it would
    // when the states are applied in order.
    const auto state = [](const std::vector<albumbuild::CommandState>& all, const char* name) -> int {
        int s = -1; // left as it was
        for (const auto& c : all)
            if (c.name == QLatin1String(name)) s = c.on;
        return s;
    };
    // The flags are positional, so compare the calls: clipartTab differs from plain in the fourth
    // and sixth flag, and in the table that switches off mnuBatch1, Toolbar1(7) and
    // mnuAddBackground.
    const auto plain = albumbuild::AlbumCommands(false, false, true, true, false, true);
    const auto themed = albumbuild::AlbumCommands(true, false, false, false, true, true);
    const auto wall = albumbuild::AlbumCommands(true, true, true, false, false, true);
    const auto clipartTab = albumbuild::AlbumCommands(false, false, true, false, false, false);
    // 1 is enabled, 0 is disabled, and -1 means that the returned list must not mention the
    // command at all. Replacing a -1 by 0 would demand something different: an entry that disables
    // the command.
    const struct {
        const char* name;
        int plain, themed, wall, clipartTab;
    } table[] = {
        {"mnuSave", 1, 1, 1, 1},          {"Toolbar1(16)", 1, 1, 1, 1},       {"mnuCopyPages", 1, 1, 0, 1},
        {"mnuChangePages", 1, 0, 0, 1},   {"mnuChangePrinting", 1, -1, 0, 1}, {"mnuChangeBackgrounds", 1, -1, 1, 1},
        {"mnuChangeBordersTxt", 1, 1, 1, 1}, {"mnuBatch1", 1, -1, 0, 0},      {"Toolbar1(7)", 1, -1, 0, 0},
        {"mnuAddBackground", 1, 0, 0, 0}, {"mnuAddPanoramPic", 0, 1, 0, 0},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(state(plain, t.name), t.plain);
        EXPECT_EQ(state(themed, t.name), t.themed);
        EXPECT_EQ(state(wall, t.name), t.wall);
        EXPECT_EQ(state(clipartTab, t.name), t.clipartTab);
    }
}

// Opens one album per cover type and compares tab keys, the caption of the page tab and the cover
// canvases. BP yields two cover tabs and canvases, the spread cover one, and W none.
TEST_F(AlbumBuildTest, TabsAndCoverCanvasesFollowTheCoverType) {
    const struct {
        const char* pageType;
        const char* cover;
        const char* extra;
        const char* keys;
        const char* pageTab;
        std::vector<int> canvases;
    } cases[] = {
        {"24A4", "BP", "", "tab1 tab2 tab3 tab4", "Page", {1, 2}},
        {"15B6_2", "SP", "<COVER NR=\"1\"/>", "tab1 tab2 tab3", "Spread", {1}},
        {"24A4", "W", "", "tab1 tab2", "Page", {}},
        {"CV60X40_", "W", "", "tab1 tab2", "Canvas", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageType + std::string(" ") + c.cover);
        // The canvas product gets a single page, the others four.
        const int pages = QByteArray(c.pageType).startsWith("CV") ? 1 : 4;
        frmVendaro& main = openAlbum(QString::fromLatin1(c.pageType), QString::fromLatin1(c.cover), pages, c.extra);
        QStringList keys;
        // The tab collection counts from 1, so the loop includes Count().
        for (int i = 1; i <= main.TabStrip1->Tabs().Count(); ++i) keys << main.TabStrip1->Tabs()(i).Key();
        EXPECT_EQ(keys.join(u' '), QString::fromLatin1(c.keys));
        EXPECT_EQ(main.TabStrip1->Tabs()(2).Caption(), QString::fromLatin1(c.pageTab));
        std::vector<int> canvases;
        // Element 0 is left out, because it exists whether or not the album has a cover to show.
        for (int i : main.frmCvr.Indices())
            if (i > 0) canvases.push_back(i);
        EXPECT_EQ(canvases, c.canvases);
        // Unloading lets the next product start with a newly loaded window instead of the tabs and
        // canvases of this one.
        main.Unload();
    }
    // The photo cover's picture list holds every part's pictures, part p from (p - 1) x iMaxPic + 1.
    frmVendaro& main = openAlbum(QStringLiteral("24A4"), QStringLiteral("WP"), 4);
    // Guards the subscripts below, the highest of which is 3 x iMaxPic + 1 for part 4. With 32
    // slots, for example, the parts would start at 1, 33, 65 and 97.
    ASSERT_GT(arrPicCvr.size(), 3 * iMaxPic + 1);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(arrPicCvr[(p - 1) * iMaxPic + 1], QStringLiteral("c%1.jpg|s").arg(p)) << p;
    EXPECT_TRUE(arrPicCvr[2].isEmpty());
    // Once is as good as twice.
    modVendaroExtra::CreateTabs();
    // Six tabs are the two common ones and four cover parts; five canvases are element 0 and the
    // same four parts. A second CreateTabs must not add to either.
    EXPECT_EQ(main.TabStrip1->Tabs().Count(), 6);
    EXPECT_EQ(main.frmCvr.Count(), 5);
}

TEST_F(AlbumBuildTest, StoredBitmapsOfTheThumbnailSizeStandForTheirPages) {
    frmVendaro& main = openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 3);
    // Element 0 has the size the thumbnails take, so the bitmaps below are measured against it
    // rather than against fixed numbers.
    const int w = int(std::lround(main.frmPage(0).Width())), h = int(std::lround(main.frmPage(0).Height()));
    const QString folder = platform::NativePath(sAlbumsRoot + sAlbumName) + u'/';
    // Clears the bitmaps left from opening the album, so that the files found later come from the
    // build started below.
    for (const QString& f : QDir(folder).entryList({QStringLiteral("*.bmp")})) QFile::remove(folder + f);
    // Page 1 within 2 pixels, page 2 three pixels off; page 3's is a link to a fitting bitmap out of
    // the album folder, which is no bitmap of the album.
    QImage fits(w + 2, h - 2, QImage::Format_RGB32);
    // Red serves as a marker: a red pixel in a page's picture shows that the stored file was used
    // instead of a newly built page.
    fits.fill(Qt::red);
    ASSERT_TRUE(fits.save(folder + QStringLiteral("1.bmp"), "BMP"));
    QTemporaryDir outside;
    ASSERT_TRUE(fits.save(outside.filePath(QStringLiteral("planted.bmp")), "BMP"));
    // The target has a fitting size and the marker colour, so page 3 can be rejected only because
    // its bitmap is a link out of the folder.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("planted.bmp")), folder + QStringLiteral("3.bmp")));
    QImage off(w + 3, h, QImage::Format_RGB32);
    off.fill(Qt::red);
    ASSERT_TRUE(off.save(folder + QStringLiteral("2.bmp"), "BMP"));
    // Opening the album has built the thumbnails once already; this second build is the one that
    // meets the prepared bitmaps.
    modVendaroExtra::CreatePageThumbs();
    EXPECT_EQ(main.frmPage(1).Picture().pixel(1, 1), qRgb(255, 0, 0)) << "shown from its bitmap";
    // A captured page leaves a file with an underscore after its number. Page 1 must have none,
    // because it was taken from its bitmap and never built.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("1_.bmp")));
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("%1_.bmp").arg(n))) << "built and captured";
        EXPECT_NE(main.frmPage(n).Picture().pixel(1, 1), qRgb(255, 0, 0));
    }
    // The second build must not count the pages again, and it has to leave the strip visible and
    // the window ready for use.
    EXPECT_EQ(iPages, 3);
    EXPECT_TRUE(main.picSlidePage->Visible());
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty());
}

TEST_F(AlbumBuildTest, ASpreadCoverLeavesTheCurrentPageOnAPageAndGetsItsLookAttributes) {
    // The cover carries number 12, well past the four pages, so taking it for a page would show in
    // iCurPage or as a strip button.
    frmVendaro& main = openAlbum(QStringLiteral("24B4"), QStringLiteral("SP"), 4, "<COVER NR=\"12\"/>");
    modVendaroExtra::CreatePageThumbs();
    EXPECT_EQ(iCurPage, 4) << "not the cover's spine class";
    EXPECT_EQ(iPages, 4);
    EXPECT_FALSE(main.optPage.Exists(12));
    EXPECT_TRUE(platform::HasAttr(domAlbum.documentElement().child("COVER"), "TRANSPARENCY"));
    // child() gives the first PAGE, which was written without attributes other than NR; PATTERN
    // must therefore have been added while the album was opened or built.
    EXPECT_TRUE(platform::HasAttr(domAlbum.documentElement().child("PAGE"), "PATTERN"));
}

TEST_F(AlbumBuildTest, StripButtonsTellEmptyPagesFromPagesWithFrames) {
    // Pages 1 and 2 are empty, and page 3 holds one picture frame without a file.
    frmVendaro& main = openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 2,
                                 "<PAGE NR=\"3\"><PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"\"/></PAGE>");
    EXPECT_EQ(main.optPage(1).ToolTipText(), sVendaro_optPage_ToolTipText1);
    EXPECT_EQ(main.optPage(3).ToolTipText(), sVendaro_optPage_ToolTipText2) << "an empty frame is content";
    EXPECT_EQ(main.optPage(3).Caption(), QStringLiteral("Page 3"));
    EXPECT_TRUE(main.optPage(3).Visible());
    EXPECT_FALSE(main.optPage(3).Picture().isNull()) << "the blank picture";
}

TEST_F(AlbumBuildTest, AnAlbumBackgroundFoundNowhereKeepsItsName) {
    // No such picture exists for this album. The name has to survive the failed search, or saving
    // would lose the user's choice, and the pages must still load.
    openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 2, {}, "BACKGROUND=\"Gone.jpg\"");
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "BACKGROUND"), QStringLiteral("Gone.jpg"));
    EXPECT_EQ(iPages, 2);
}

TEST_F(AlbumBuildTest, PagesSharingANumberStopTheBuildBeforeAnyPageIsMade) {
    // The extra page repeats number 2. Opening itself still reports success, as openAlbum checks;
    // the clash shows up as a message.
    frmVendaro& main = openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 3, "<PAGE NR=\"2\"/>");
    const auto& shown = testsupport::Dialogs().shown;
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.back().prompt, QStringLiteral("Error loading option button on page 2 (possible cause: low on memory).\r\n"
                                                  "Please free more system resources and retry."));
    // Page 1 has no clash of its own, yet it must not get a button either, so the numbers have to
    // be checked before the first button is made.
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(main.optPage.Exists(n)) << n;
    EXPECT_FALSE(main.IsBusy());
    // Visible() is asked only of a loaded form. After the early stop neither the busy state nor
    // the progress window may remain.
    EXPECT_FALSE(frmProgress::Instance().IsLoaded() && frmProgress::Instance().Visible());
}

TEST_F(AlbumBuildTest, EveryTextOfAPageIsCompletedAsTheAlbumOpensAndTheViewsWriteNothing) {
    loadSized(); // the start-up takes the separator from the locale
    // The member initialiser notes the separator setting when the object is created, and the
    // destructor puts it back even if an ASSERT leaves the test early. It also deletes the stored
    // font, which would otherwise change the default that later tests get.
    struct Restore {
        bool point = bDecimalPoint;
        ~Restore() {
            bDecimalPoint = point;
            platform::DeleteSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("Font"));
        }
    } restore;
    // Selects the decimal comma, so "10.5pt" must come out as "10,5pt". This has to follow
    // loadSized(), which would overwrite it.
    bDecimalPoint = false;
    // The stored font is the default for texts whose FONT is missing, like the first one, or
    // empty, like the second.
    platform::SaveSetting(sBrandName, QStringLiteral("Settings"), QStringLiteral("Font"), QStringLiteral("Arial"));
    frmVendaro& main = openAlbum(QStringLiteral("24A4"), QStringLiteral("W"), 1,
                                 "<PAGE NR=\"2\"><PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"\"/>"
                                 "<TEXT LEFT=\"10\" TOP=\"10\" WIDTH=\"400\" HEIGHT=\"100\" SIZE=\"10.5pt\" COLOR=\"\">one</TEXT>"
                                 "<CLIPART LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"\"/>"
                                 "<TEXT LEFT=\"10\" TOP=\"200\" WIDTH=\"400\" HEIGHT=\"100\" FONT=\"\" BORDERCOLOR=\"\" COLOR=\"\">two</TEXT></PAGE>");
    // ChildAt counts from 0, so 1 is the second page, the one with frames.
    const pugi::xml_node page = ChildAt(domAlbum.documentElement(), 1);
    const auto texts = page.children("TEXT");
    ASSERT_EQ(std::distance(texts.begin(), texts.end()), 2);
    // The overview built the page when the album opened.
    const char* const completed[] = {
        "<TEXT LEFT=\"10\" TOP=\"10\" WIDTH=\"400\" HEIGHT=\"100\" SIZE=\"10,5pt\" COLOR=\"\" FONT=\"Arial\" HALIGN=\"CENTER\" ROTATION=\"0\" "
        "UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\">one</TEXT>",
        "<TEXT LEFT=\"10\" TOP=\"200\" WIDTH=\"400\" HEIGHT=\"100\" FONT=\"Arial\" BORDERCOLOR=\"\" COLOR=\"\" SIZE=\"12pt\" HALIGN=\"CENTER\" "
        "ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BACKGROUNDCOLOR=\"\">two</TEXT>",
    };
    // Copies the element into a document of its own, so that xml() returns the text of this
    // element alone.
    const auto xmlOf = [](const pugi::xml_node& e) {
        platform::XmlDocument one;
        one.doc().append_copy(e);
        return one.xml();
    };
    int k = 0;
    // Attributes already present keep their place and the missing ones are appended. The empty
    // FONT of the second text is filled where it stands, while its empty colours are left empty.
    for (pugi::xml_node text : texts) EXPECT_EQ(xmlOf(text), QString::fromLatin1(completed[k++])) << "after the overview";
    // These snapshots are taken after completion, so a later difference can only come from a view
    // that writes.
    const QString others = xmlOf(page.child("PICTURE")) + xmlOf(page.child("CLIPART"));
    const QString album = domAlbum.xml();

    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    // The page number is set while tab1 is selected, so that changing to tab2 builds page 2.
    iCurPage = 2;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    EXPECT_EQ(domAlbum.xml(), album) << "the page view writes nothing further";
    EXPECT_EQ(xmlOf(page.child("PICTURE")) + xmlOf(page.child("CLIPART")), others);
    // Slots count the texts only.
    EXPECT_EQ(main.txtPage(ControlIndex(2, 1, iMaxTxt)).Text(), QStringLiteral("one"));
    // The second text is the fourth child of its page but has text slot 2, since the picture and
    // the clip-art between them use no text slot.
    EXPECT_EQ(main.txtPage(ControlIndex(2, 2, iMaxTxt)).Text(), QStringLiteral("two"));
    EXPECT_FALSE(main.txtPage.Exists(ControlIndex(2, 3, iMaxTxt)));
    EXPECT_FALSE(main.Caption().endsWith(u' ' + sChanged)) << "completing is no change of the album";
    // A text that lacks an attribute later is built with its default and left as it is.
    main.UnloadPage(2);
    pugi::xml_node one = page.child("TEXT");
    // Takes away an attribute that was filled in on opening, to imitate a text that lost it
    // afterwards.
    one.remove_attribute("HALIGN");
    const QString lacking = domAlbum.xml();
    modVendaroExtra::CreatePage(page, false);
    EXPECT_EQ(domAlbum.xml(), lacking) << "the page view writes nothing";
    EXPECT_EQ(main.txtPage(ControlIndex(2, 1, iMaxTxt)).Text(), QStringLiteral("one"));
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// An older album whose frames lack the attributes newer ones store: what it lacks is written once as
// the window takes it, and then no view that shows it writes into it.
TEST_F(AlbumBuildTest, WhatAnOlderAlbumLacksIsCompletedOnceAsItOpensAndNoViewWritesAfterwards) {
    frmVendaro& main = loadSized(); // the start-up takes the separator from the locale
    // Puts the separator setting back however the test ends.
    struct Restore {
        bool point = bDecimalPoint;
        ~Restore() { bDecimalPoint = point; }
    } restore;
    bDecimalPoint = false; // a size is stored with the user's separator
    // The files are written by hand because openAlbum puts pictures only into its cover parts, and
    // here a cover text has to be completed too.
    const QString name = QStringLiteral("Older");
    const QString folder = sAlbumsRoot + name;
    QDir().mkpath(platform::NativePath(folder));
    writeFile(platform::NativePath(folder + QStringLiteral("/Older.aml")),
              "<ALBUM PAGETYPE=\"24A4\" COVER=\"BP\" VERSION=\"3.7v\"><PAGE NR=\"1\"/>"
              "<PAGE NR=\"2\"><TEXT LEFT=\"10\" TOP=\"10\" WIDTH=\"400\" HEIGHT=\"100\" COLOR=\"\">two</TEXT>"
              "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\"/></PAGE></ALBUM>");
    writeFile(platform::NativePath(folder + QStringLiteral("/Older.cml")),
              "<COVER><PAGE NR=\"1\"><TEXT LEFT=\"10\" TOP=\"10\" WIDTH=\"400\" HEIGHT=\"100\" SIZE=\"9.5pt\" COLOR=\"\">cover</TEXT>"
              "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"\"/></PAGE><PAGE NR=\"2\"/></COVER>");
    ASSERT_TRUE(open(name, folder + QStringLiteral("/Older.aml")));
    // As in the test above, but returning std::string, the type of the expected values in the
    // table.
    const auto xmlOf = [](const pugi::xml_node& e) {
        platform::XmlDocument one;
        one.doc().append_copy(e);
        return one.xml().toStdString();
    };
    // Serves only as the failure message of the two attribute checks below.
    const char* const kLook = "BACKGROUND=\"\" TRANSPARENCY=\"\" PAPERCOLOR=\"\" GRADIENT1=\"\" GRADIENT2=\"\" GRADIENT=\"\" PATTERN=\"\"";
    // FILE is not among these defaults: the page's picture lacks it and is expected to go on
    // lacking it.
    const char* const kPictureDefaults = "BORDERWIDTH=\"0.0\" ELLIPSE=\"0\" ROUNDRECT=\"0\" FILLCOLOR=\"\" SHADOW=\"\" TRANSPARENCY=\"\"";
    const char* const kTextDefaults = "HALIGN=\"CENTER\" ROTATION=\"0\" UNDERLINE=\"0\" BORDERWIDTH=\"0.0\" BORDERCOLOR=\"\" BACKGROUNDCOLOR=\"\"";
    // A node is a handle into the live document, not a copy, so the comparisons read the
    // document's current state.
    const pugi::xml_node page2 = ChildAt(domAlbum.documentElement(), 1);
    const pugi::xml_node part1 = ChildAt(domCover.documentElement(), 0);
    // The page text has neither font nor size and gets Times New Roman and 12pt. The cover text
    // keeps its own size but in the user's notation, 9.5pt becoming 9,5pt, so both documents go
    // through the same completion.
    const struct {
        pugi::xml_node element;
        std::string completed;
    } cases[] = {
        {page2.child("TEXT"), std::string("<TEXT LEFT=\"10\" TOP=\"10\" WIDTH=\"400\" HEIGHT=\"100\" COLOR=\"\" FONT=\"Times New Roman\" SIZE=\"12pt\" ") +
                                  kTextDefaults + ">two</TEXT>"},
        {page2.child("PICTURE"), std::string("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" ") + kPictureDefaults + "/>"},
        {part1.child("TEXT"), std::string("<TEXT LEFT=\"10\" TOP=\"10\" WIDTH=\"400\" HEIGHT=\"100\" SIZE=\"9,5pt\" COLOR=\"\" FONT=\"Times New Roman\" ") +
                                  kTextDefaults + ">cover</TEXT>"},
        {part1.child("PICTURE"), std::string("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"\" ") + kPictureDefaults + "/>"},
    };
    for (const auto& c : cases) EXPECT_EQ(xmlOf(c.element), c.completed) << "as the album opened";
    // An empty value alone proves little, as an absent attribute may read the same; the HasAttr
    // checks in the next line show that it was really added.
    EXPECT_EQ(platform::Attr(page2, "PATTERN"), QString()) << kLook;
    EXPECT_TRUE(platform::HasAttr(page2, "PATTERN") && platform::HasAttr(domAlbum.documentElement(), "GRADIENT")) << kLook;
    EXPECT_FALSE(main.Caption().endsWith(u' ' + sChanged)) << "completing is no change of the album";

    // Every view of the album, the page and the cover part built for editing, writes nothing.
    const QString album = domAlbum.xml(), cover = domCover.xml();
    iCurPage = 2;
    // The overview tab comes last, so that it is returned to after the page and both cover parts
    // have been built.
    for (const char* tab : {"tab2", "tab3", "tab4", "tab1"}) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(tab)));
        // Without this check a tab change that did nothing would pass, because an unused view
        // leaves both documents unchanged anyway.
        ASSERT_EQ(main.SelectedTabKey(), QString::fromLatin1(tab));
        EXPECT_EQ(domAlbum.xml(), album) << tab;
        EXPECT_EQ(domCover.xml(), cover) << tab;
    }
    // Likewise shows that the cover view built its text, part 1, slot 1, so the unchanged cover
    // document means something.
    EXPECT_TRUE(main.txtCvr.Exists(ControlIndex(1, 1, iMaxTxt))) << "the cover part's text was built";
    // Reports each fault with number and location instead of merely saying that the list was not
    // empty.
    for (const auto& e : errors) ADD_FAILURE() << e.number << " at " << e.location.toStdString();
}

} // namespace
