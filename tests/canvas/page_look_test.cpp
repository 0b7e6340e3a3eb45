// The look of a page canvas: which look wins, where background files come from, when left pages
// are mirrored, the attributes older documents get, and the pixels of built pages in both modes.
#include "editor/main_window_fixture.h"

#include "app/colour.h"
#include "app/folders.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "canvas/page_look.h"
#include "canvas/vendaro_extra.h"
#include "imaging/gradient.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <QColor>
#include <QImage>

namespace {

using namespace modGlobal;
using namespace modVendaroExtra;
using namespace mainwindowtest;

// The album specification values the rules read, put back after each test.
struct AlbumValues {
    // The initialisers read the globals at the moment an object is created, so AlbumValues{} is a
    // snapshot of them. A value a test changes has to be listed here and in restore() to be put
    // back.
    QString pageType = sPageType, cover = sCover, format = sFormat, bgFolder = sBGFolder, verso = sVersoFolder;
    QString data = sDataFolder;
    bool recto = bRectoOnly, facing = bFacingPages, all = bAllBackgrounds;
    int16_t pages = iPages;
    void restore() const {
        sPageType = pageType, sCover = cover, sFormat = format, sBGFolder = bgFolder, sVersoFolder = verso;
        sDataFolder = data;
        bRectoOnly = recto, bFacingPages = facing, bAllBackgrounds = all;
        iPages = pages;
    }
};

// The rules about folders and mirroring are tested by setting the specification globals directly;
// the pixels by building pages from a small album, in overview and in edit mode. Both ways change
// globals that outlive the test, which is why every test runs between a snapshot and its
// restoring.
class PageLookTest : public MainWindowTest {
protected:
    // The member already took a snapshot when the fixture was constructed, before the base set-up
    // ran. It is taken again here so that the values put back are those in force after that
    // set-up.
    void SetUp() override {
        MainWindowTest::SetUp();
        album = AlbumValues{};
    }
    void TearDown() override {
        album.restore();
        ForgetAlbumLook();
        MainWindowTest::TearDown();
    }

    // A product whose left pages take mirrored library backgrounds.
    static void facingBook() {
        // The starting point for the mirroring cases: even pages of this product mirror a library
        // JPEG under all three rules. Each case then changes what it is about, so a differing
        // result comes from that change.
        sPageType = QStringLiteral("24A4");
        sCover = QStringLiteral("N");
        sFormat = QStringLiteral("A4");
        sBGFolder = QStringLiteral("Backgrounds\\A4W\\");
        sVersoFolder.clear();
        bRectoOnly = false;
        bFacingPages = true;
        bAllBackgrounds = false;
    }

    // An album with the given look attributes on its root and on its pages (one string each).
    frmVendaro& openAlbum(const QByteArray& rootLook, const std::vector<QByteArray>& pageLooks) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Look");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\" " + rootLook + ">";
        // The index runs from 0 but page numbers from 1, so pageLooks[1] is the look of page 2, a
        // left page.
        for (size_t p = 0; p < pageLooks.size(); ++p)
            xml += "<PAGE NR=\"" + QByteArray::number(int(p + 1)) + "\" " + pageLooks[p] + "/>";
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        // The data folder of the test, with the product's backgrounds folder.
        sDataFolder = home.path() + QStringLiteral("/data/");
        // Has to follow open(), which works from the page type and cover in the file. Set earlier,
        // these values could be replaced by those of the opened album.
        facingBook();
        QDir().mkpath(platform::NativePath(sDataFolder + sBGFolder));
        errors.clear();
        return main;
    }
    // A picture file: left half `left`, right half `right` (PNG content; the loader goes by content).
    static void writePicture(const QString& path, QColor left, QColor right = {}) {
        // Without a second colour `right` is an invalid QColor and the whole picture takes the
        // first one. PNG loses nothing, so pixels can be compared within a small tolerance even
        // though the names end in .jpg. A failed save ends just this helper, not the calling test.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(left);
        if (right.isValid())
            for (int y = 0; y < 20; ++y)
                for (int x = 20; x < 40; ++x) image.setPixel(x, y, right.rgb());
        ASSERT_TRUE(image.save(platform::NativePath(path), "PNG"));
    }
    QString libraryFile(const QString& name) const { return sDataFolder + sBGFolder + name; }
    // With an empty name this gives the album folder itself, ending in a backslash, which the
    // folder test uses as a prefix.
    QString ownFile(const QString& name) const { return sAlbumsRoot + sAlbumName + u'\\' + name; }

    static pugi::xml_node page(int nr) {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    // Builds page nr again, in overview mode on its thumbnail or in edit mode as the page tab shows it.
    static QImage build(frmVendaro& main, int nr, bool overview) {
        // Brings up the tab that fits the mode, unloads the page and creates it again from the
        // document, so changes made to the XML since the last build are picked up. The unloading
        // must come first, or CreatePage would meet the canvas that is already there. The image
        // returned is the canvas's own; what lies on top of it has to be grabbed from the widget.
        const auto select = [&](const char* key) { main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(key))); };
        // Edit mode builds the page the page tab shows, laid out at the view's size.
        if (!overview && (main.SelectedTabKey() != QStringLiteral("tab2") || iCurPage != nr)) {
            // The page number is changed while tab1 is showing, so that choosing tab2 lays out the
            // new page. If tab2 already shows page nr, the switch is skipped.
            select("tab1");
            iCurPage = nr;
            select("tab2");
        }
        if (overview && main.SelectedTabKey() != QStringLiteral("tab1")) select("tab1");
        main.UnloadPage(int16_t(nr));
        CreatePage(page(nr), overview);
        return main.frmPage(nr).Image();
    }
    // Takes positions as fractions of the image, because overview and edit canvases differ in
    // size. On a width of 200, 0.9 reads column 180; 1.0 would give 200 and is held to 199, the
    // last column.
    static QRgb at(const QImage& image, double fx, double fy) {
        return image.pixel(std::min(image.width() - 1, int(fx * image.width())), std::min(image.height() - 1, int(fy * image.height())));
    }

    AlbumValues album;
};

// Colours within the rounding of stretching and fading.
::testing::AssertionResult Near(QRgb actual, QRgb expected, int tolerance = 2) {
    // The largest difference among red, green and blue decides, so one channel that is off cannot
    // be averaged away. With the default tolerance 127 passes for 128, and 124 does not.
    const int d = std::max({std::abs(qRed(actual) - qRed(expected)), std::abs(qGreen(actual) - qGreen(expected)),
                            std::abs(qBlue(actual) - qBlue(expected))});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << QColor(actual).name().toStdString() << " is not " << QColor(expected).name().toStdString();
}

// The order of precedence is background, paper colour, gradient, pattern, and an empty value
// counts as not set. A gradient needs its direction and both colours: with GRADIENT2 empty the
// pattern is next in line, and without a pattern there is no look. A direction of "D" still counts
// as a gradient, although nothing is drawn for it. TRANSPARENCY alone is no look.
TEST(PageLookRules, TheFirstKindThatIsSetWins) {
    struct Case {
        const char* attributes;
        PageLookKind kind;
    } cases[] = {
        {"", PageLookKind::None},
        {"BACKGROUND=\"a.jpg\" PAPERCOLOR=\"FF0000\" GRADIENT=\"H\" GRADIENT1=\"000000\" GRADIENT2=\"FFFFFF\" PATTERN=\"p.png\"",
         PageLookKind::Background},
        {"BACKGROUND=\"\" PAPERCOLOR=\"FF0000\" PATTERN=\"p.png\"", PageLookKind::PaperColor},
        {"GRADIENT=\"H\" GRADIENT1=\"000000\" GRADIENT2=\"FFFFFF\" PATTERN=\"p.png\"", PageLookKind::Gradient},
        {"GRADIENT=\"D\" GRADIENT1=\"000000\" GRADIENT2=\"FFFFFF\"", PageLookKind::Gradient},
        {"GRADIENT=\"H\" GRADIENT1=\"000000\" GRADIENT2=\"\" PATTERN=\"p.png\"", PageLookKind::Pattern},
        {"GRADIENT=\"H\" GRADIENT1=\"000000\"", PageLookKind::None},
        {"TRANSPARENCY=\"50\"", PageLookKind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string((std::string("<PAGE NR=\"1\" ") + c.attributes + "/>").c_str()));
        EXPECT_EQ(LookKindOf(doc.first_child()), c.kind);
    }
}

// The extension has to be a dot and three characters in either case, so "0007.jpeg" fails despite
// its digits. At least one digit must come before it, which rules out ".jpg" and the empty name.
TEST(PageLookRules, OnlyDigitsBeforeAFourCharacterExtensionNameTheUsersOwnPicture) {
    const std::pair<const char*, bool> cases[] = {
        {"0007.jpg", true}, {"12.JPG", true}, {"0007.jpeg", false}, {"White.jpg", false},
        {"07a.jpg", false}, {".jpg", false},  {"jpg", false},       {"", false},
    };
    for (const auto& [name, own] : cases) EXPECT_EQ(IsOwnBackground(QString::fromLatin1(name)), own) << name;
}

// Three rules are checked side by side because they differ: for a page's own background, for the
// album's default in edit mode and for that default in the overview. An odd page, an own picture
// and a one-sided product stop all three. The 11A7 and card types and a verso folder leave the
// overview rule standing, and a double-width spread stops just the page rule.
TEST_F(PageLookTest, LeftPagesMirrorLibraryBackgroundsOnlyWhereTheProductAllows) {
    struct Case {
        const char* why;
        std::function<void()> set;
        int nr;
        const char* name;
        // Expected answers for the page's own background, the album default in edit mode and the
        // album default in the overview. The "gif" and "GIF" rows differ in the first, so that
        // rule is sensitive to the case of the extension.
        bool page, albumEdit, albumOverview;
    } cases[] = {
        {"even page of a facing book", [] {}, 2, "White.jpg", true, true, true},
        {"odd page", [] {}, 3, "White.jpg", false, false, false},
        {"own picture", [] {}, 2, "0007.jpg", false, false, false},
        {"gif", [] {}, 2, "Stars.gif", false, true, true},
        {"GIF in capitals", [] {}, 2, "Stars.GIF", true, true, true},
        {"one-sided", [] { bRectoOnly = true; }, 2, "White.jpg", false, false, false},
        {"11A7", [] { sPageType = QStringLiteral("11A7"); }, 2, "White.jpg", false, false, true},
        {"card", [] { sPageType = QStringLiteral("CRD3"); }, 2, "White.jpg", false, false, true},
        {"verso folder", [] { sVersoFolder = QStringLiteral("Versos\\KAL\\"); }, 2, "White.jpg", false, false, true},
        {"double-width spread", [] { sFormat = QStringLiteral("B4_2"); }, 2, "White.jpg", false, true, true},
        {"no facing pages, cover W",
         [] {
             bFacingPages = false;
             sCover = QStringLiteral("W");
         },
         2, "White.jpg", true, true, false},
        {"no facing pages, PS product",
         [] {
             // The same settings as the case before except for a page type beginning with PS,
             // which turns the overview answer from false to true.
             bFacingPages = false;
             sCover = QStringLiteral("W");
             sPageType = QStringLiteral("PS24");
         },
         2, "White.jpg", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Goes back to the common starting point before every case, as the previous one may have
        // changed several globals.
        facingBook();
        c.set();
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(MirrorPageBackground(c.nr, name), c.page);
        EXPECT_EQ(MirrorAlbumDefaultEdit(c.nr, name), c.albumEdit);
        EXPECT_EQ(MirrorAlbumDefaultOverview(c.nr, name), c.albumOverview);
    }
}

// One album is opened to have a window with tabs; each case then overwrites the globals the rule
// reads. Even pages go to the verso folder when there is one, ahead of the calendar title. Page 1
// of a 13-page KALP or KALA3P calendar uses B4P unless all backgrounds are allowed. On the cover
// tab an SP cover takes its format with _2 added once, and a BP cover takes B4_2 for A4, LUX3_2
// for the LUX formats and an empty path for B4.
TEST_F(PageLookTest, TheBackgroundFolderFollowsTheCalendarTitleTheCoverTabsAndTheVersos) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Trip"), writeAlbum(QStringLiteral("Trip"), QStringLiteral("24A4"), QStringLiteral("WP"), 4)));
    sDataFolder = QStringLiteral("D:\\Data\\");
    const auto tab = [&](const char* key) { main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(key))); };
    struct Case {
        const char* why;
        const char* tab;
        const char* pageType;
        const char* cover;
        const char* format;
        const char* bgFolder;
        // curPage is the page the program is on and `number` the page asked about. They differ in
        // two calendar rows, which show that the answer follows the page asked about: page 1 is
        // the title even while page 2 is current.
        int pages, curPage;
        bool all;
        const char* verso;
        int number;
        const char* folder;
    } cases[] = {
        {"a page", "tab1", "24A4", "W", "A4", "Backgrounds\\A4W\\", 24, 1, false, "", 1, "D:\\Data\\Backgrounds\\A4W\\"},
        {"calendar title", "tab1", "KALP", "N", "A4", "Backgrounds\\KALP\\", 13, 1, false, "", 1, "D:\\Data\\Backgrounds\\B4P\\"},
        {"A3 calendar title", "tab1", "KALA3P", "N", "A3", "Backgrounds\\KALA3P\\", 13, 1, false, "", 1,
         "D:\\Data\\Backgrounds\\B4P\\"},
        {"calendar, all pages", "tab1", "KALP", "N", "A4", "Backgrounds\\KALP\\", 13, 1, true, "", 1,
         "D:\\Data\\Backgrounds\\KALP\\"},
        {"calendar title asked while another page is current", "tab1", "KALP", "N", "A4", "Backgrounds\\KALP\\", 13, 2, false, "",
         1, "D:\\Data\\Backgrounds\\B4P\\"},
        {"calendar page 3 asked while the title is current", "tab1", "KALP", "N", "A4", "Backgrounds\\KALP\\", 13, 1, false, "",
         3, "D:\\Data\\Backgrounds\\KALP\\"},
        {"BP cover A4", "tab3", "24A4", "BP", "A4", "Backgrounds\\A4B\\", 24, 1, false, "", 1, "D:\\Data\\Backgrounds\\B4_2\\"},
        {"BP cover LUX", "tab3", "24LUX", "BP", "LUX3", "Backgrounds\\LUXB\\", 24, 1, false, "", 1,
         "D:\\Data\\Backgrounds\\LUX3_2\\"},
        {"BP cover of a LUX book whose folder has three letters", "tab3", "20LUX", "BP", "LUX", "Backgrounds\\LUX\\", 40, 1, false,
         "", 1, "D:\\Data\\Backgrounds\\LUX3_2\\"},
        {"BP cover PSLUX", "tab3", "20PSLUX", "BP", "PSLUX", "Backgrounds\\PSLUX\\", 40, 1, false, "", 1,
         "D:\\Data\\Backgrounds\\LUX3_2\\"},
        {"BP cover, other format: no library folder", "tab3", "24B4", "BP", "B4", "Backgrounds\\B4\\", 24, 1, false, "", 1, ""},
        {"BP album on a page tab", "tab1", "24A4", "BP", "A4", "Backgrounds\\A4B\\", 24, 1, false, "", 1,
         "D:\\Data\\Backgrounds\\A4B\\"},
        {"SP cover", "tab3", "24B4", "SP", "B4", "Backgrounds\\B4\\", 24, 1, false, "", 1, "D:\\Data\\Backgrounds\\B4_2\\"},
        {"SP cover of a spread format", "tab3", "24B4", "SP", "B4_2", "Backgrounds\\B4_2\\", 24, 1, false, "", 1,
         "D:\\Data\\Backgrounds\\B4_2\\"},
        {"verso, even", "tab1", "KAL", "N", "A4", "Backgrounds\\KAL\\", 12, 1, false, "Versos\\KAL\\", 2,
         "D:\\Data\\Versos\\KAL\\"},
        {"verso, odd", "tab1", "KAL", "N", "A4", "Backgrounds\\KAL\\", 12, 1, false, "Versos\\KAL\\", 3,
         "D:\\Data\\Backgrounds\\KAL\\"},
        {"verso beats the calendar title", "tab1", "KALP", "N", "A4", "Backgrounds\\KALP\\", 13, 1, false, "Versos\\KAL\\", 2,
         "D:\\Data\\Versos\\KAL\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The tab is changed before the globals are set, so that nothing the change itself does to
        // them, such as moving the current page, can replace the values of the case.
        tab(c.tab);
        sPageType = QString::fromLatin1(c.pageType);
        sCover = QString::fromLatin1(c.cover);
        sFormat = QString::fromLatin1(c.format);
        sBGFolder = QString::fromLatin1(c.bgFolder);
        iPages = int16_t(c.pages);
        iCurPage = c.curPage;
        bAllBackgrounds = c.all;
        sVersoFolder = QString::fromLatin1(c.verso);
        EXPECT_EQ(GetBGPath(c.number), QString::fromLatin1(c.folder));
    }
    // Leaves the cover tab before the fixture puts the specification values back.
    tab("tab1");
}

// Four pictures are laid out so that name and place are tested apart. 0007.jpg is numbered and in
// the album; 0008.jpg is numbered but just in the library, and is found there. Sand.jpg has a
// library name but lies in the album folder, and is found in the overview and not in edit mode. A
// missing file, a name with path steps and an empty name give an empty path.
TEST_F(PageLookTest, OwnPicturesComeFromTheAlbumFolderAndLibraryBackgroundsFromTheirFolder) {
    openAlbum("", {"", ""});
    writePicture(ownFile(QStringLiteral("0007.jpg")), Qt::red);
    writePicture(libraryFile(QStringLiteral("0008.jpg")), Qt::red);
    writePicture(libraryFile(QStringLiteral("Cream.jpg")), Qt::red);
    writePicture(ownFile(QStringLiteral("Sand.jpg")), Qt::red);
    // Both folders and the file found are passed through NativePath, so differing separators
    // cannot spoil the comparison of their beginnings.
    const QString album = platform::NativePath(ownFile({})), library = platform::NativePath(sDataFolder + sBGFolder);
    struct Case {
        const char* name;
        bool overview;
        QString folder; // "" = not found
    } cases[] = {
        {"0007.jpg", true, album},     {"0007.jpg", false, album},     {"0008.jpg", false, library},
        {"Cream.jpg", false, library}, {"Sand.jpg", true, album},      {"Sand.jpg", false, ""},
        {"Gone.jpg", true, ""},        {"..\\..\\Look\\Sand.jpg", true, ""}, {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.overview ? " overview" : " edit"));
        const QString file = PageBackgroundFile(QString::fromLatin1(c.name), 1, c.overview);
        // "Not found" needs a check of its own, because every string starts with the empty string
        // and the prefix test would then accept any file.
        if (c.folder.isEmpty()) EXPECT_TRUE(file.isEmpty()) << file.toStdString();
        else EXPECT_TRUE(platform::NativePath(file).startsWith(c.folder)) << file.toStdString();
    }
}

// Building a page completes both its element and the root. Attributes already present keep their
// value and place, and the missing ones are added empty behind them: page 1 starts with BACKGROUND
// and GRADIENT and gets the other five after those.
TEST_F(PageLookTest, MissingLookAttributesAreWrittenEmptyAndPresentOnesKept) {
    openAlbum("PAPERCOLOR=\"00FF00\"", {"BACKGROUND=\"Cream.jpg\" GRADIENT=\"V\"", ""});
    bSaved = true;
    CreatePage(page(1), true);
    CreatePage(page(2), true);
    // Lists attributes in document order, so the comparison also fails when one is added in
    // another place or twice.
    const auto names = [](const pugi::xml_node& e) {
        QStringList out;
        for (const pugi::xml_attribute& a : e.attributes()) out << QString::fromUtf8(a.name()) + u'=' + QString::fromUtf8(a.value());
        return out.join(u' ');
    };
    EXPECT_EQ(names(page(1)), QStringLiteral("NR=1 BACKGROUND=Cream.jpg GRADIENT=V TRANSPARENCY= PAPERCOLOR= GRADIENT1= GRADIENT2= PATTERN="));
    EXPECT_EQ(names(page(2)), QStringLiteral("NR=2 BACKGROUND= TRANSPARENCY= PAPERCOLOR= GRADIENT1= GRADIENT2= GRADIENT= PATTERN="));
    // Only the end of the list is compared, because the root carries PAGETYPE, COVER and VERSION
    // ahead of its look.
    EXPECT_TRUE(names(domAlbum.documentElement()).endsWith(
        QStringLiteral("PAPERCOLOR=00FF00 BACKGROUND= TRANSPARENCY= GRADIENT1= GRADIENT2= GRADIENT= PATTERN=")));
    EXPECT_TRUE(bSaved) << "completing the document is no change of the album";
}

// The four pages hold a paper colour and gradients with the directions H, V and D. Running them in
// both modes shows that the small overview canvas and the large edit canvas follow the same rules.
TEST_F(PageLookTest, PaperColourAndGradientsFillThePageInBothModes) {
    frmVendaro& main = openAlbum("", {"PAPERCOLOR=\"336699\"", "GRADIENT=\"H\" GRADIENT1=\"FF0000\" GRADIENT2=\"0000FF\"",
                                      "GRADIENT=\"V\" GRADIENT1=\"000000\" GRADIENT2=\"FFFFFF\"",
                                      "GRADIENT=\"D\" GRADIENT1=\"FF0000\" GRADIENT2=\"0000FF\""});
    for (bool overview : {true, false}) {
        SCOPED_TRACE(overview ? "overview" : "edit");
        QImage image = build(main, 1, overview);
        EXPECT_TRUE(Near(at(image, 0.5, 0.5), qRgb(0x33, 0x66, 0x99)));
        EXPECT_EQ(main.frmPage(1).BackColor(), RGB2VB(QStringLiteral("336699")));

        image = build(main, 2, overview);
        const int w = image.width();
        EXPECT_EQ(image.pixel(0, image.height() / 2), qRgb(255, 0, 0));
        const QRgb last = image.pixel(w - 1, image.height() / 2);
        // The first column is exactly the start colour, but the last is step w - 1 of w, so its
        // value is taken from GradientChannel and not assumed to be pure blue. The limit of 240
        // below then makes sure that it comes close to the end.
        EXPECT_EQ(qRed(last), modGradient::GradientChannel(255, 0, w - 1, w));
        EXPECT_EQ(qBlue(last), modGradient::GradientChannel(0, 255, w - 1, w));
        EXPECT_GT(qBlue(last), 240);

        image = build(main, 3, overview);
        EXPECT_EQ(image.pixel(image.width() / 2, 0), qRgb(0, 0, 0));
        EXPECT_GT(qRed(image.pixel(image.width() / 2, image.height() - 1)), 240);
        // A vertical gradient must not vary along a row, so both ends of the middle row are equal.
        EXPECT_EQ(image.pixel(0, image.height() / 2), image.pixel(image.width() - 1, image.height() / 2));

        image = build(main, 4, overview);
        EXPECT_EQ(at(image, 0.5, 0.5), qRgb(255, 255, 255)) << "an unknown direction draws nothing";
    }
    EXPECT_TRUE(errors.empty());
}

// Pages 1 and 2 show the same two-coloured picture as it is and mirrored, and pages 3 and 4 show
// it faded. Samples at a tenth and nine tenths of the width keep clear of the blurred border
// between the halves.
TEST_F(PageLookTest, ABackgroundPictureWinsFadesAndShowsMirroredOnLeftPages) {
    frmVendaro& main = openAlbum("", {"BACKGROUND=\"Halves.jpg\" PAPERCOLOR=\"00FF00\"", "BACKGROUND=\"Halves.jpg\"",
                                      "BACKGROUND=\"Halves.jpg\" TRANSPARENCY=\"100\"",
                                      "BACKGROUND=\"Halves.jpg\" TRANSPARENCY=\"50\"", "BACKGROUND=\"0005.jpg\""});
    writePicture(libraryFile(QStringLiteral("Halves.jpg")), Qt::red, Qt::blue);
    writePicture(ownFile(QStringLiteral("0005.jpg")), Qt::red, Qt::blue);
    for (bool overview : {true, false}) {
        SCOPED_TRACE(overview ? "overview" : "edit");
        QImage image = build(main, 1, overview);
        EXPECT_TRUE(Near(at(image, 0.1, 0.5), qRgb(255, 0, 0))) << "the picture, not the paper colour";
        EXPECT_TRUE(Near(at(image, 0.9, 0.5), qRgb(0, 0, 255)));
        // When a picture wins, the page's green paper colour is not used even as the back colour:
        // the canvas gets a grey in the overview and white in edit mode.
        EXPECT_EQ(main.frmPage(1).BackColor(), overview ? RGB2VB(QStringLiteral("D6D3CE")) : 0xFFFFFF);

        image = build(main, 2, overview);
        EXPECT_TRUE(Near(at(image, 0.1, 0.5), qRgb(0, 0, 255))) << "a left page shows the library picture mirrored";
        EXPECT_TRUE(Near(at(image, 0.9, 0.5), qRgb(255, 0, 0)));

        // A TRANSPARENCY of 100 leaves nothing of the picture, so its red half comes out white.
        image = build(main, 3, overview);
        EXPECT_TRUE(Near(at(image, 0.1, 0.5), qRgb(255, 255, 255)));
        // Page 4 is a left page, so blue lies on the left. Faded by 50, its red and green channels
        // rise from 0 half-way to 255, about 127, while blue stays at 255.
        image = build(main, 4, overview);
        EXPECT_TRUE(Near(at(image, 0.1, 0.5), qRgb(127, 127, 255))) << "page 4 is mirrored and faded half-way";
        EXPECT_TRUE(Near(at(image, 0.9, 0.5), qRgb(255, 127, 127)));

        image = build(main, 5, overview);
        EXPECT_TRUE(Near(at(image, 0.1, 0.5), qRgb(255, 0, 0))) << "the user's own picture is not mirrored";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PageLookTest, AZoomedPageShowsItsBackgroundOverTheWholeEnlargedPage) {
    frmVendaro& main = openAlbum("", {"BACKGROUND=\"Halves.jpg\""});
    writePicture(libraryFile(QStringLiteral("Halves.jpg")), Qt::red, Qt::blue);
    build(main, 1, false);
    // The size is noted before zooming, because the zoomed picture is judged relative to it.
    const QSize shown = main.frmPage(1).Picture().size();
    main.cmdPage_Click(7); // zoom in
    ASSERT_FLOAT_EQ(fZoom, 1.5f);
    const QImage zoomed = main.frmPage(1).Picture();
    // Two pixels of slack, since the enlarged size is rounded to whole pixels and need not be
    // exactly one and a half times the rounded smaller one.
    EXPECT_NEAR(zoomed.width(), shown.width() * 1.5, 2);
    EXPECT_NEAR(zoomed.height(), shown.height() * 1.5, 2);
    // A picture still drawn at the old size would end at 1 / 1.5, about 67 percent of the way
    // across and down, so a sample at 90 percent would miss it.
    EXPECT_TRUE(Near(at(zoomed, 0.9, 0.9), qRgb(0, 0, 255))) << "the far corner is the picture's, not empty";
    // Zooms out again, which also returns the global zoom to 1.
    main.cmdPage_Click(8);
    EXPECT_FLOAT_EQ(fZoom, 1.0f);
    EXPECT_TRUE(errors.empty());
}

// One page has a number above the range and the other a value that is no number. Both builds must
// go on to show the picture in full red and record one error each, placed in CreatePage.
TEST_F(PageLookTest, AFadeOutOfRangeIsReportedAndTheBackgroundShownUnfaded) {
    frmVendaro& main = openAlbum("", {"BACKGROUND=\"Red.jpg\" TRANSPARENCY=\"150\"", "BACKGROUND=\"Red.jpg\" TRANSPARENCY=\"x\""});
    writePicture(libraryFile(QStringLiteral("Red.jpg")), Qt::red);
    for (int nr : {1, 2}) {
        SCOPED_TRACE(nr);
        // Cleared before every build, so that the count of one belongs to this page.
        errors.clear();
        const QImage image = build(main, nr, true);
        EXPECT_TRUE(Near(at(image, 0.5, 0.5), qRgb(255, 0, 0)));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].location, QStringLiteral("modVendaroExtra:CreatePage"));
    }
}

// A missing picture is not an error: the page comes out white, nothing is reported, the album
// stays saved and the name stays in the document. The third page's name climbs out of the album
// folder and back into it, to a Red.jpg that does exist, so the blank page comes from refusing the
// path and not from a missing file.
TEST_F(PageLookTest, AMissingBackgroundShowsAPlainPageAndKeepsItsName) {
    frmVendaro& main = openAlbum("", {"BACKGROUND=\"Red.jpg\"", "BACKGROUND=\"Gone.jpg\"", "BACKGROUND=\"..\\Look\\Red.jpg\""});
    writePicture(libraryFile(QStringLiteral("Red.jpg")), Qt::red);
    writePicture(ownFile(QStringLiteral("Red.jpg")), Qt::red);
    bSaved = true;
    for (bool overview : {true, false}) {
        SCOPED_TRACE(overview ? "overview" : "edit");
        // Built first on purpose, to leave a red picture in the buffers for the page that follows.
        EXPECT_TRUE(Near(at(build(main, 1, overview), 0.5, 0.5), qRgb(255, 0, 0)));
        // Built right after a page with a picture: the buffers must not lend it that picture.
        EXPECT_EQ(at(build(main, 2, overview), 0.5, 0.5), qRgb(255, 255, 255));
        EXPECT_EQ(platform::Attr(page(2), "BACKGROUND"), QStringLiteral("Gone.jpg"));
        EXPECT_EQ(at(build(main, 3, overview), 0.5, 0.5), qRgb(255, 255, 255)) << "a name leaving its folder is missing";
    }
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.empty());
}

// The root's look applies to pages with no look of their own and is mirrored on left pages like a
// page's own. Page 3 shows that the page comes before the album as a whole: its paper colour beats
// the album's picture, although within one element a background would win over a paper colour.
TEST_F(PageLookTest, PagesWithoutALookShowTheAlbumsDefault) {
    frmVendaro& main = openAlbum("BACKGROUND=\"Halves.jpg\" PAPERCOLOR=\"00FF00\"", {"", "", "PAPERCOLOR=\"336699\""});
    writePicture(libraryFile(QStringLiteral("Halves.jpg")), Qt::red, Qt::blue);
    for (bool overview : {true, false}) {
        SCOPED_TRACE(overview ? "overview" : "edit");
        QImage image = build(main, 1, overview);
        EXPECT_TRUE(Near(at(image, 0.1, 0.5), qRgb(255, 0, 0)));
        image = build(main, 2, overview);
        EXPECT_TRUE(Near(at(image, 0.1, 0.5), qRgb(0, 0, 255))) << "mirrored on a left page";
        image = build(main, 3, overview);
        EXPECT_TRUE(Near(at(image, 0.1, 0.5), qRgb(0x33, 0x66, 0x99))) << "the page's own look first";
    }

    // Without an album background the album's paper colour shows.
    platform::SetAttr(domAlbum.documentElement(), "BACKGROUND", QString());
    // Every build creates page 1 anew, so the changed root is read again in both modes. Page 1
    // still has no look, and with the album's picture cleared its paper colour is next in line.
    for (bool overview : {true, false})
        EXPECT_TRUE(Near(at(build(main, 1, overview), 0.5, 0.5), qRgb(0, 255, 0))) << overview;
    EXPECT_TRUE(errors.empty());
}

// The frame covers the upper left quarter of the page, so a sample at a quarter of the width and
// height falls inside it and one at three quarters falls on bare paper.
TEST_F(PageLookTest, FramesAreDrawnOverTheLook) {
    frmVendaro& main = openAlbum("", {"PAPERCOLOR=\"336699\""});
    // Added to the document before the build, because the frames are made from the page's element
    // when the page is created. It has no FILE, so it shows the grey of an empty frame.
    pugi::xml_node frame = page(1).append_child("PICTURE");
    for (const char* a : {"LEFT", "TOP"}) platform::SetAttr(frame, a, QStringLiteral("0"));
    platform::SetAttr(frame, "WIDTH", QString::number(lPageWidth / 2));
    platform::SetAttr(frame, "HEIGHT", QString::number(lPageHeight / 2));
    build(main, 1, false);
    // Grabs the widget instead of using the image that build() returns, so that what lies on top
    // of the canvas is included.
    const QImage image = main.frmPage(1).widget()->grab().toImage();
    EXPECT_EQ(QColor(at(image, 0.25, 0.25)).rgb(), qRgb(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(Near(at(image, 0.75, 0.75), qRgb(0x33, 0x66, 0x99)));
}

} // namespace
