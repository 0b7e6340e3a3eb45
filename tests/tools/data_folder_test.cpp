// The data folder the build ships: every product finds layouts of its type whose frames stay on the
// page and clear of the binding, every backgrounds folder has the default background, every picture a
// new album names is there, and the generator writes the same bytes every time.
#include "data_folder.h"
#include "pictures.h"
#include "products.h"

#include "catalogue/agenda_pages.h"
#include "catalogue/album_spec.h"
#include "platform/xml.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// The folder under test, fixed at compile time by the DATA_FOLDER_DIR macro. The tests only read
// from it; what they generate themselves goes to temporary folders.
const QString kData = QStringLiteral(DATA_FOLDER_DIR);

// A frame in the layout file's units. left + width is the first coordinate past the frame, not the
// last one inside it as with QRect::right(), and the comparisons below count on that.
struct Rect {
    long left, top, width, height;
};

// pugixml gives 0 for a missing attribute or an empty node, so an incomplete frame comes back with
// zero sizes instead of failing here; callers that need a real frame check that the width is above
// 0.
Rect RectOf(const pugi::xml_node& n) {
    return {n.attribute("LEFT").as_int(), n.attribute("TOP").as_int(), n.attribute("WIDTH").as_int(),
            n.attribute("HEIGHT").as_int()};
}

// The comparisons are strict, so frames that merely share an edge do not overlap: with lefts 0 and
// 10 and widths of 10, the test 10 < 0 + 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The layout library and the derived product specs are built once and shared by the tests of this
// suite, which only read them. The nodes the tests handle are pugixml handles into the library, so
// none may be kept past TearDownTestSuite.
class DataFolder : public ::testing::Test {
protected:
    // A failed load returns from here before specs is filled; the check for an empty list in the
    // first test then reports it.
    static void SetUpTestSuite() {
        library = new platform::XmlDocument;
        ASSERT_TRUE(library->Load(kData + QStringLiteral("/Styles.xml")));
        for (const datagen::Product& p : datagen::Products()) specs.push_back(datagen::DeriveSpec(p));
    }
    static void TearDownTestSuite() {
        delete library;
        library = nullptr;
        specs.clear();
    }
    // Returns the entries in document order, which the calendar check needs to find the template
    // last. Elements of whatever name are included, so callers that want layouts must still filter
    // on STYLE.
    static std::vector<pugi::xml_node> EntriesOf(const QString& type) {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node e : library->documentElement().children())
            if (platform::Attr(e, "TYPE") == type) out.push_back(e);
        return out;
    }
    // The label put into the failure trace: code, cover and orientation, then the style type in
    // brackets, because several products can share a code.
    static QString Name(const datagen::ProductSpec& s) {
        return s.code + u'/' + s.cover + u'/' + s.orientation + QStringLiteral(" (") + s.styleType + u')';
    }
    static inline platform::XmlDocument* library = nullptr;
    static inline std::vector<datagen::ProductSpec> specs;
};

TEST_F(DataFolder, EveryProductFindsLayoutsOfItsTypeAndCalendarsEndWithTheirTemplate) {
    ASSERT_FALSE(specs.empty());
    for (const datagen::ProductSpec& s : specs) {
        SCOPED_TRACE(Name(s).toStdString());
        const auto entries = EntriesOf(s.styleType);
        int styles = 0;
        for (const pugi::xml_node& e : entries) {
            // A calendar's FIXED_STYLE template has the same TYPE as its layouts; it is not
            // counted here and is examined after the loop.
            if (QLatin1String(e.name()) != u"STYLE") continue;
            ++styles;
            int pictures = 0;
            for (pugi::xml_node f : e.children()) {
                // Other element names must stop the test here, because the else branch below takes
                // whatever is not a PICTURE for a TEXT and checks its rotation.
                ASSERT_TRUE(QLatin1String(f.name()) == u"PICTURE" || QLatin1String(f.name()) == u"TEXT");
                if (QLatin1String(f.name()) == u"PICTURE") ++pictures;
                else EXPECT_EQ(platform::Attr(f, "ROTATION"), u"0");
            }
            EXPECT_GE(pictures, 1);
            EXPECT_LE(pictures, 6);
        }
        EXPECT_GE(styles, 6);
        // Only these three codes carry a template. Other products, the one with code KAL included,
        // must have layouts and nothing else under their type.
        const bool calendar = s.code == u"KALBUR" || s.code == u"KALP" || s.code == u"KALA3P";
        // The calendar count leaves out one entry: the template, after the layouts.
        ASSERT_EQ(entries.size(), size_t(styles) + (calendar ? 1 : 0));
        if (!calendar) continue;
        // The size check above guarantees at least one entry, so back() is valid. Together with
        // the name check it proves that the one entry that is not a STYLE stands after the
        // layouts.
        const pugi::xml_node tpl = entries.back();
        EXPECT_STREQ(tpl.name(), "FIXED_STYLE");
        int texts = 0, pictures = 0, movable = 0;
        for (pugi::xml_node c : tpl.children()) {
            const QLatin1String n(c.name());
            // Each comparison adds 0 or 1, and a child has one name, so it raises at most one of
            // the three counters.
            texts += n == u"FIXED_TEXT";
            pictures += n == u"FIXED_PICTURE";
            movable += n == u"MOVABLE_TEXT";
        }
        EXPECT_EQ(texts, 45); // the highest cell either kind of month fills
        EXPECT_LE(pictures, 37);
        EXPECT_EQ(movable, s.code == u"KALBUR" ? 1 : 0);
        // The desk calendar's texts stand in its block, from the corner of the block's inside, and
        // lie wholly within it; the wall calendars' stand on the page.
        const pugi::xml_node block = tpl.child("MOVABLE_TEXT");
        const Rect b = block ? RectOf(block) : Rect{0, 0, 0, 0};
        // Brings a template child into page coordinates so that it can be compared with layout
        // frames. With a block at left 200, a FIXED_TEXT at left 10 lies at 210 on the page;
        // pictures and the block itself are already in page coordinates and pass through
        // unchanged.
        const auto onPage = [&](const pugi::xml_node& c) {
            Rect r = RectOf(c);
            if (block && QLatin1String(c.name()) == u"FIXED_TEXT") {
                EXPECT_GE(r.left, 0);
                EXPECT_GE(r.top, 0);
                EXPECT_LE(r.left + r.width, b.width);
                EXPECT_LE(r.top + r.height, b.height);
                r.left += b.left;
                r.top += b.top;
            }
            return r;
        };
        // The photo layouts lie above the cells in the stacking order: they must not hide them.
        for (const pugi::xml_node& e : entries) {
            if (QLatin1String(e.name()) != u"STYLE") continue;
            // Every frame of the layout is compared with every template child, the movable block
            // included, so a layout must leave the whole block free and not just its cells.
            for (pugi::xml_node f : e.children())
                for (pugi::xml_node c : tpl.children()) ASSERT_FALSE(Overlap(RectOf(f), onPage(c)));
        }
    }
    // Types the loader would rewrite never appear.
    for (pugi::xml_node e : library->documentElement().children()) {
        EXPECT_NE(platform::Attr(e, "TYPE"), u"A4");
        EXPECT_NE(platform::Attr(e, "TYPE"), u"A5H");
    }
}

// Applies the binding rule of a page without a theme to one layout and checks where its frames land.
TEST_F(DataFolder, FramesStayInsideTheTrimmedPageAndClearOfTheBindingOnEveryPage) {
    for (const datagen::ProductSpec& s : specs) {
        SCOPED_TRACE(Name(s).toStdString());
        // Converts the bleed from millimetres to layout units, rounded up so that a frame is never
        // allowed into part of the bleed. For 3 mm on a page 1000 units and 210 mm wide: (3000 +
        // 209) / 210 = 15, where plain division would give 14.
        const long bleedX = (long(s.bleedMM) * s.width + s.widthMM - 1) / s.widthMM;
        const long bleedY = (long(s.bleedMM) * s.height + s.heightMM - 1) / s.heightMM;
        const long m = s.bindingMargin;
        for (const pugi::xml_node& e : EntriesOf(s.styleType)) {
            if (QLatin1String(e.name()) != u"STYLE") continue;
            // The flag belongs to the layout as a whole: one frame far enough to the left sets it,
            // and all the frames then move together. It must therefore be known before any single
            // frame is placed.
            bool bindingFlag = false;
            for (pugi::xml_node f : e.children())
                if (s.facingPages && RectOf(f).left < (s.spreadCover ? m : 0)) bindingFlag = true;
            // Pages 1 and 2 stand for all odd and all even pages, since only the parity enters the
            // rule.
            for (int page : {1, 2}) {
                const bool odd = page % 2 == 1;
                // With a margin of 50, a facing-pages layout whose leftmost frame is at 40 starts
                // at 90 on page 1 and stays at 40 on page 2; one that starts at -20 moves to 30 on
                // both. On a spread cover only an even page without the flag moves, to the left:
                // 60 becomes 10. Products with neither property keep their positions.
                long shift = 0;
                if (s.spreadCover) shift = (!odd && !bindingFlag) ? -m : 0;
                else if ((odd || s.rectoOnly) && s.facingPages) shift = m;
                else if (s.facingPages && bindingFlag) shift = m;
                // Right-hand pages (and one-sided ones) are bound on the left, left-hand pages on the right.
                const bool boundLeft = odd || s.rectoOnly;
                for (pugi::xml_node f : e.children()) {
                    Rect r = RectOf(f);
                    r.left += shift;
                    // Zero sizes would slip through the edge checks below, and they are also what
                    // a missing attribute gives.
                    ASSERT_GT(r.width, 0);
                    ASSERT_GT(r.height, 0);
                    // The bound side needs the bleed and the margin, the other side the bleed
                    // alone. With 15 and 50, a right-hand facing page allows frames from 65 up to
                    // 15 before the right edge, a left-hand page from 15 up to 65 before it.
                    ASSERT_GE(r.left, bleedX + (s.facingPages && boundLeft ? m : 0)) << "page " << page;
                    ASSERT_LE(r.left + r.width, s.width - bleedX - (s.facingPages && !boundLeft ? m : 0))
                        << "page " << page;
                    // The binding never runs along the top or bottom, so the bleed is the whole
                    // limit there.
                    ASSERT_GE(r.top, bleedY);
                    ASSERT_LE(r.top + r.height, s.height - bleedY);
                }
            }
        }
    }
}

// The folders the background dialog lists for a product: its own, and on cover tabs or the title
// page of a calendar the special ones.
std::set<QString> BackgroundFoldersOf(const datagen::ProductSpec& s) {
    // Paths are relative to the data folder. The conditions below add to the product's own folder
    // and do not replace it: cover BP with format A4 gives its own folder and Backgrounds/B4_2.
    std::set<QString> folders{QStringLiteral("Backgrounds/") + s.bgFolder};
    if ((s.code == u"KALP" || s.code == u"KALA3P") && s.pages == 13) folders.insert(QStringLiteral("Backgrounds/B4P"));
    if (s.cover == u"BP" && (s.format == u"A3" || s.format == u"A4" || s.format == u"A5"))
        folders.insert(QStringLiteral("Backgrounds/B4_2"));
    else if (s.cover == u"BP" && s.format.contains(u"LUX"))
        folders.insert(QStringLiteral("Backgrounds/LUX3_2"));
    // The SP cover's extra folder is derived from the product's own by the suffix, so C5P leads to
    // C5P_2; a format that already contains _2 gets none.
    if (s.cover == u"SP" && !s.format.contains(u"_2")) folders.insert(QStringLiteral("Backgrounds/") + s.bgFolder + QStringLiteral("_2"));
    // versoFolder already holds its path from the data folder, such as Versos/KAL, so no
    // Backgrounds/ prefix is added.
    if (!s.versoFolder.isEmpty()) folders.insert(s.versoFolder);
    return folders;
}

TEST_F(DataFolder, EveryFolderABackgroundComesFromHasAWhiteBackground) {
    // Many products can share a folder. These sets let each folder be examined once: own for the
    // shape of the white picture, seen for its existence.
    std::set<QString> own, seen;
    for (const datagen::ProductSpec& s : specs) {
        SCOPED_TRACE(Name(s).toStdString());
        const QImage white(kData + QStringLiteral("/Backgrounds/") + s.bgFolder + QStringLiteral("/White.jpg"));
        // Stops on a missing picture, because the centre pixel and the division by its height
        // below need a real image.
        ASSERT_FALSE(white.isNull()) << s.bgFolder.toStdString();
        EXPECT_EQ(white.pixel(white.width() / 2, white.height() / 2), qRgb(255, 255, 255));
        // second is true only at the first insertion, so the shape is compared with the first
        // product that names the folder.
        if (own.insert(s.bgFolder).second) {
            EXPECT_NEAR(double(white.width()) / white.height(), double(s.width) / s.height, 0.02);
        }
        // White is also what a page whose picture has gone missing shows, in every folder it may come from.
        for (const QString& folder : BackgroundFoldersOf(s)) {
            if (seen.insert(folder).second) {
                EXPECT_TRUE(QFileInfo::exists(kData + u'/' + folder + QStringLiteral("/White.jpg"))) << folder.toStdString();
            }
        }
    }
    // These folders come from the special cases above. Finding them in seen proves that the
    // product list still reaches those cases; otherwise their checks could drop out unnoticed.
    for (const char* extra : {"Backgrounds/B4_2", "Backgrounds/LUX3_2", "Backgrounds/B4P", "Backgrounds/C5P_2", "Versos/KAL"})
        EXPECT_TRUE(seen.count(QLatin1String(extra))) << extra;
}

TEST_F(DataFolder, TheCalendarVersosAreTwelveDifferentMonthPicturesOfThePageShape) {
    // Matches the code exactly, so KALP or KALBUR is not taken. The iterator is checked against
    // end() before it is used.
    const auto kal = std::find_if(specs.begin(), specs.end(), [](const auto& s) { return s.code == u"KAL"; });
    ASSERT_NE(kal, specs.end());
    ASSERT_EQ(kal->versoFolder, u"Versos/KAL");
    // The file names use the English month names.
    const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    // Holds the raw file contents, so two months with the same picture collapse into one entry and
    // the final size falls below 12.
    std::set<QByteArray> distinct;
    for (const char* month : months) {
        SCOPED_TRACE(month);
        const QString path = kData + QStringLiteral("/Versos/KAL/") + QLatin1String(month) + QStringLiteral(".jpg");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        distinct.insert(file.readAll());
        const QImage image(path, "JPEG");
        ASSERT_FALSE(image.isNull());
        EXPECT_NEAR(double(image.width()) / image.height(), double(kal->width) / kal->height, 0.02);
        // A design, not a plain colour: the month's name stands on its tint.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 160;
        // More than one pixel in 500 must be darker than grey level 160: a picture of 1000 by 500
        // needs more than 1000 of them, which a plain light tint would not have.
        EXPECT_GT(dark, image.width() * image.height() / 500);
    }
    EXPECT_EQ(distinct.size(), 12u);
}

TEST_F(DataFolder, EveryAgendaPageTheUserDoesNotDesignHasItsPrintedPictureAndNoOtherPageHasOne) {
    int agendas = 0;
    for (const datagen::ProductSpec& s : specs) {
        // Matches every code that contains AGA, so the variants of the agenda are covered; the
        // total of 12 at the end keeps the loop from passing with none.
        if (!s.code.contains(u"AGA")) continue;
        ++agendas;
        SCOPED_TRACE(Name(s).toStdString());
        ASSERT_GT(s.pages, 100);
        // The product type is global state in modGlobal. It is set before AgendaEditablePage is
        // asked about this product's pages and cleared after the loop, so that it does not carry
        // over into later tests.
        modGlobal::sPageType = s.code;
        const QString folder = kData + QStringLiteral("/Backgrounds/") + s.bgFolder + u'/';
        int printed = 0;
        for (int16_t page = 1; page <= s.pages; ++page) {
            const QString file = folder + datagen::AgendaPageFile(page);
            if (modGlobal::AgendaEditablePage(page)) {
                // A page the user designs must have no printed file; it is skipped before the
                // count, so printed holds only the fixed pages.
                EXPECT_FALSE(QFileInfo::exists(file)) << page;
                continue;
            }
            ++printed;
            const QImage image(file, "GIF");
            ASSERT_FALSE(image.isNull()) << file.toStdString();
            EXPECT_NEAR(double(image.width()) / image.height(), double(s.width) / s.height, 0.02) << page;
        }
        modGlobal::sPageType.clear();
        // An agenda of 136 pages therefore has 136 - 108 = 28 pages for the user to design.
        EXPECT_EQ(printed, s.pages == 136 ? 108 : 92);
        // The loop looks only at page numbers up to s.pages. Counting the files on disk as well
        // catches surplus ones, such as a page 137 in a folder for 136 pages.
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("Agenda 2021_Page_*.gif")}, QDir::Files).size(), printed);
    }
    EXPECT_EQ(agendas, 12);
    EXPECT_EQ(datagen::AgendaPageFile(7), u"Agenda 2021_Page_007.gif");
    EXPECT_EQ(datagen::AgendaPageFile(136), u"Agenda 2021_Page_136.gif");
}

TEST_F(DataFolder, ClipartIsGifWithATransparentGroundAndPatternsAreReadable) {
    int cliparts = 0;
    for (QDirIterator it(kData + QStringLiteral("/Cliparts"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        // Library clip-art lies directly in a category folder.
        EXPECT_EQ(QFileInfo(path).dir().dirName() != u"Cliparts", true);
        EXPECT_TRUE(path.endsWith(QStringLiteral(".gif")));
        const QImage image(path, "GIF");
        ASSERT_FALSE(image.isNull());
        // Shapes stand on a clear ground, frames are clear inside.
        const QRgb corner = image.pixel(0, 0), centre = image.pixel(image.width() / 2, image.height() / 2);
        EXPECT_TRUE(qAlpha(corner) == 0 || qAlpha(centre) == 0);
        // A wholly transparent picture would pass the check above, so at least one fully opaque
        // pixel is required. Both loops stop at the first one found.
        bool opaque = false;
        for (int y = 0; y < image.height() && !opaque; ++y)
            for (int x = 0; x < image.width() && !opaque; ++x) opaque = qAlpha(image.pixel(x, y)) == 255;
        EXPECT_TRUE(opaque);
        ++cliparts;
    }
    EXPECT_GE(cliparts, 4);
    const QStringList patterns = QDir(kData + QStringLiteral("/Patterns")).entryList(QDir::Files);
    EXPECT_GE(patterns.size(), 4);
    for (const QString& p : patterns) EXPECT_FALSE(QImage(kData + QStringLiteral("/Patterns/") + p).isNull()) << p.toStdString();
}

// The shipped themes: each captioned in every UI language, with layouts, example pages and
// thumbnails for every variant the products use; Harbour's pages are still JPEGs, Confetti's animated
// GIFs with animated thumbnails.
TEST_F(DataFolder, TwoThemesCoverEveryVariantWithLayoutsPagesAndThumbnails) {
    const QString foregrounds = kData + QStringLiteral("/Foregrounds");
    // Sorted by name, so that the comparison with the fixed list does not depend on the order the
    // file system gives.
    const QStringList themes = QDir(foregrounds).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(themes, (QStringList{QStringLiteral("Confetti"), QStringLiteral("Harbour")}));
    const char* const variants[] = {"A3", "Square", "Poster", "Place", "KAL", "CRD1", "CRD2", "CRD3", "CRD7", "CRD8", "CRD9"};
    // The highest frame count seen among each theme's thumbnails. A new entry starts at 0, so the
    // checks at the end also fail for a theme whose thumbnails were never read.
    std::map<QString, int> mostFrames;
    for (const QString& theme : themes) {
        SCOPED_TRACE(theme.toStdString());
        // A layout's THEME joins theme and variant with an underscore, as in Confetti_A3; one
        // inside the folder's name would blur where the theme ends.
        EXPECT_FALSE(theme.contains(u'_'));
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.Load(foregrounds + u'/' + theme + QStringLiteral("/Layouts.xml")));
        const pugi::xml_node root = doc.documentElement();
        for (const char* language : {"EN", "DE", "NL", "FR"}) EXPECT_FALSE(QString::fromUtf8(root.attribute(language).value()).isEmpty()) << language;
        for (const char* variant : variants) {
            SCOPED_TRACE(variant);
            const QString key = theme + u'_' + QLatin1String(variant);
            const QString folder = foregrounds + u'/' + theme + u'/' + QLatin1String(variant);
            const QStringList pages = QDir(folder).entryList(QDir::Files, QDir::Name);
            ASSERT_GE(pages.size(), 2);
            // Only the numbered pages, 01 on: the example window counts every file as a page.
            const QString type = theme == u"Confetti" ? QStringLiteral(".gif") : QStringLiteral(".jpg");
            // The list is sorted and counts from 0, the pages from 1: pages[0] must be 01.jpg or
            // 01.gif. A gap or a stray file shifts the names and fails the comparison.
            for (int p = 1; p <= pages.size(); ++p) EXPECT_EQ(pages[p - 1], QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0')) + type);
            int layouts = 0;
            for (pugi::xml_node layout = root.child("LAYOUT"); layout; layout = layout.next_sibling("LAYOUT")) {
                if (QString::fromUtf8(layout.attribute("THEME").value()) != key) continue;
                ++layouts;
                const QString foreground = QString::fromUtf8(layout.attribute("FOREGROUND").value());
                // A reader is used in place of a plain QImage because the number of animation
                // frames is needed after the first one is read.
                QImageReader pageReader(folder + u'/' + foreground);
                const QImage page = pageReader.read();
                ASSERT_FALSE(page.isNull()) << foreground.toStdString();
                if (theme == u"Confetti") { EXPECT_GT(pageReader.imageCount(), 1) << foreground.toStdString(); }
                // Thumbnails lie in a sister folder with a T added and are GIFs for both themes:
                // the thumbnail of A3/01.jpg is A3T/01.gif. The name is copied first because
                // replace() changes the string it is called on.
                QImageReader thumbnail(folder + QStringLiteral("T/") + QString(foreground).replace(QStringLiteral("jpg"), QStringLiteral("gif")));
                const QImage first = thumbnail.read();
                ASSERT_FALSE(first.isNull()) << foreground.toStdString();
                // The thumbnail keeps the page's proportions, with the height rounded down: a page
                // of 1000 by 707 at a thumbnail width of 150 gives 150 * 707 / 1000 = 106.
                EXPECT_EQ(first.width() * page.height() / page.width(), first.height());
                mostFrames[theme] = std::max(mostFrames[theme], thumbnail.imageCount());
                // The picture's frame is where the foreground leaves a clear window.
                const pugi::xml_node picture = layout.child("PICTURE");
                ASSERT_TRUE(picture);
                const Rect r = RectOf(picture);
                EXPECT_GT(r.width, 0);
                // Only the centre of the first frame is sampled here; the next test follows the
                // window's edges for the photo books' variants.
                EXPECT_EQ(qAlpha(first.pixel(first.width() / 2, first.height() / 2)), 0);
            }
            // As many layouts as page files, so a page without a layout fails here.
            EXPECT_EQ(layouts, pages.size());
        }
    }
    // The highest count being 1 means that no Harbour thumbnail is animated.
    EXPECT_EQ(mostFrames[QStringLiteral("Harbour")], 1);
    EXPECT_GT(mostFrames[QStringLiteral("Confetti")], 1);
}

// A left-hand page of a photo book shows its theme layout mirrored; a still foreground (".jpg")
// stays as it is there, an animated one (".gif") and every thumbnail are mirrored with the layout. So
// on both sides of the book each frame lies in its foreground's window: inside the frame and on its
// rim the pictures show through, a little beyond its sides the foreground's band is opaque.
TEST_F(DataFolder, ThemeFramesLieInTheirForegroundsWindowOnRightAndLeftHandPages) {
    const QString foregrounds = kData + QStringLiteral("/Foregrounds");
    // The photo books' variants and the product whose page their layouts are drawn for.
    const std::pair<const char*, const char*> books[] = {{"A3", "20A4"}, {"Square", "20LUX"}};
    int checked = 0;
    for (const QString& theme : {QStringLiteral("Confetti"), QStringLiteral("Harbour")}) {
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.Load(foregrounds + u'/' + theme + QStringLiteral("/Layouts.xml")));
        for (const auto& [variant, product] : books) {
            // Stay 0 if no spec has the product's code. The assertion below then stops the test
            // before the width is used as a divisor.
            int32_t pageWidth = 0, pageHeight = 0;
            for (const datagen::ProductSpec& s : specs)
                if (s.code == QLatin1String(product)) pageWidth = s.width, pageHeight = s.height;
            ASSERT_GT(pageWidth, 0) << product;
            const QString folder = foregrounds + u'/' + theme + u'/' + QLatin1String(variant);
            for (pugi::xml_node layout : doc.documentElement().children("LAYOUT")) {
                if (platform::Attr(layout, "THEME") != theme + u'_' + QLatin1String(variant)) continue;
                const QString foreground = platform::Attr(layout, "FOREGROUND");
                SCOPED_TRACE((theme + u'/' + QLatin1String(variant) + u'/' + foreground).toStdString());
                const bool still = foreground.endsWith(QStringLiteral(".jpg"));
                const Rect frame = RectOf(layout.child("PICTURE"));
                QImage page(folder + u'/' + foreground);
                QImage thumbnail(folder + QStringLiteral("T/") + QString(foreground).replace(QStringLiteral("jpg"), QStringLiteral("gif")));
                ASSERT_FALSE(page.isNull());
                ASSERT_FALSE(thumbnail.isNull());
                for (const bool left : {false, true}) {
                    SCOPED_TRACE(left ? "left-hand page" : "right-hand page");
                    Rect shown = frame;
                    // Mirrors the frame about the page's vertical middle: on a page 1000 wide,
                    // left 100 and width 300 become 1000 - 100 - 300 = 600.
                    if (left) shown.left = pageWidth - frame.left - frame.width;
                    // A still foreground is not mirrored, so its frame must be centred for both
                    // sides to agree: left 350 and width 300 on a page of 1000 give 350 again.
                    if (still) { EXPECT_EQ(shown.left, frame.left) << "a still theme's frame stays where its foreground's window is"; }
                    const QImage gif = left ? thumbnail.mirrored(true, false) : thumbnail;
                    const QImage full = left && !still ? page.mirrored(true, false) : page;
                    // A point of the page in layout units, on a picture of the page.
                    const auto at = [&](const QImage& image, double x, double y) {
                        // Scales by the picture's own size, so one point serves both page and
                        // thumbnail: 500 on a page 1000 wide is pixel 150 of a picture 300 wide.
                        // The clamp keeps points on or past the edge within the image.
                        return image.pixel(std::clamp(int(x * image.width() / pageWidth), 0, image.width() - 1),
                                           std::clamp(int(y * image.height() / pageHeight), 0, image.height() - 1));
                    };
                    const double l = shown.left, t = shown.top, r = shown.left + shown.width, b = shown.top + shown.height;
                    // Both distances come from the page width and are used as they are for heights
                    // too. A width of 1000 gives samples 10 units inside the frame and 30 units
                    // outside it.
                    const double inset = pageWidth / 100.0, beyond = pageWidth * 3 / 100.0;
                    const double midY = (t + b) / 2;
                    // The centre and a point just inside each corner, so a window that is shifted
                    // or too small shows up even when its middle still matches.
                    const std::pair<double, double> inside[] = {{(l + r) / 2, midY}, {l + inset, t + inset}, {r - inset, t + inset},
                                                                {l + inset, b - inset}, {r - inset, b - inset}};
                    for (const auto& [x, y] : inside) {
                        EXPECT_EQ(qAlpha(at(gif, x, y)), 0) << "the thumbnail's window at " << x << ", " << y;
                        // A still page is a JPEG and has no transparency, so its window is
                        // recognised by near-white blue values. The window needs 248 or more and
                        // the band less than 244, which keeps the two apart despite the JPEG's
                        // loss.
                        if (still) EXPECT_GE(qBlue(at(full, x, y)), 248) << "the page's white window at " << x << ", " << y;
                        else EXPECT_EQ(qAlpha(at(full, x, y)), 0) << "the page's window at " << x << ", " << y;
                    }
                    for (const double x : {l - beyond, r + beyond}) {
                        // A frame close to the page's edge has no band to sample on that side.
                        if (x < 0 || x >= pageWidth) continue;
                        EXPECT_EQ(qAlpha(at(gif, x, midY)), 255) << "the thumbnail's band at " << x;
                        if (still) EXPECT_LT(qBlue(at(full, x, midY)), 244) << "the page's band (no white) at " << x;
                        else EXPECT_EQ(qAlpha(at(full, x, midY)), 255) << "the page's band at " << x;
                    }
                }
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 16) << "four layouts of each book variant of each theme";
}

// Keys are relative to root, so the maps of two folders can be compared directly. A file that
// cannot be opened is reported but still listed, with empty contents.
std::map<QString, QByteArray> FilesBelow(const QString& root) {
    std::map<QString, QByteArray> files;
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        files[QDir(root).relativeFilePath(path)] = f.readAll();
    }
    return files;
}

TEST(DataFolderGenerator, WritesTheSameBytesEveryTimeAndAsTheBuildDid) {
    QTemporaryDir first, second;
    datagen::WriteDataFolder(first.path());
    datagen::WriteDataFolder(second.path());
    const auto a = FilesBelow(first.path());
    EXPECT_GT(a.size(), 100u);
    // The maps are ordered by name, so equality covers both file names and contents. As a plain
    // bool, a failure does not print the contents of whole files.
    EXPECT_TRUE(a == FilesBelow(second.path()));
    const auto built = FilesBelow(kData);
    // Walks the built files so that each difference is reported by name. Files that only the
    // generator wrote are not seen here; the comparison of the two sizes below catches them.
    for (const auto& [name, bytes] : built) {
        const auto it = a.find(name);
        EXPECT_TRUE(it != a.end() && it->second == bytes) << name.toStdString();
    }
    EXPECT_EQ(a.size(), built.size());
    // The editor's own format: no declaration, no line breaks.
    EXPECT_TRUE(a.at(QStringLiteral("Styles.xml")).startsWith("<STYLES><STYLE "));
    EXPECT_FALSE(a.at(QStringLiteral("Styles.xml")).contains('\n'));
}

} // namespace
