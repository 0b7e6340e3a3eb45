// The data folder the build ships: every product finds layouts of its type whose frames stay on the
// page and clear of the binding, every backgrounds folder has the default background, and the
// generator writes the same bytes every time.
#include "data_folder.h"
#include "products.h"

#include "platform/xml.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const QString kData = QStringLiteral(DATA_FOLDER_DIR);

struct Rect {
    long left, top, width, height;
};

Rect RectOf(const pugi::xml_node& n) {
    return {n.attribute("LEFT").as_int(), n.attribute("TOP").as_int(), n.attribute("WIDTH").as_int(),
            n.attribute("HEIGHT").as_int()};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

class DataFolder : public ::testing::Test {
protected:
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
    static std::vector<pugi::xml_node> EntriesOf(const QString& type) {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node e : library->documentElement().children())
            if (platform::Attr(e, "TYPE") == type) out.push_back(e);
        return out;
    }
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
            if (QLatin1String(e.name()) != u"STYLE") continue;
            ++styles;
            int pictures = 0;
            for (pugi::xml_node f : e.children()) {
                ASSERT_TRUE(QLatin1String(f.name()) == u"PICTURE" || QLatin1String(f.name()) == u"TEXT");
                if (QLatin1String(f.name()) == u"PICTURE") ++pictures;
                else EXPECT_EQ(platform::Attr(f, "ROTATION"), u"0");
            }
            EXPECT_GE(pictures, 1);
            EXPECT_LE(pictures, 6);
        }
        EXPECT_GE(styles, 6);
        const bool calendar = s.code == u"KALBUR" || s.code == u"KALP" || s.code == u"KALA3P";
        // The calendar count leaves out one entry: the template, after the layouts.
        ASSERT_EQ(entries.size(), size_t(styles) + (calendar ? 1 : 0));
        if (!calendar) continue;
        const pugi::xml_node tpl = entries.back();
        EXPECT_STREQ(tpl.name(), "FIXED_STYLE");
        int texts = 0, pictures = 0, movable = 0;
        for (pugi::xml_node c : tpl.children()) {
            const QLatin1String n(c.name());
            texts += n == u"FIXED_TEXT";
            pictures += n == u"FIXED_PICTURE";
            movable += n == u"MOVABLE_TEXT";
        }
        EXPECT_EQ(texts, 45); // the highest cell either kind of month fills
        EXPECT_LE(pictures, 37);
        EXPECT_EQ(movable, s.code == u"KALBUR" ? 1 : 0);
        // The photo layouts lie above the cells in the stacking order: they must not hide them.
        for (const pugi::xml_node& e : entries) {
            if (QLatin1String(e.name()) != u"STYLE") continue;
            for (pugi::xml_node f : e.children())
                for (pugi::xml_node c : tpl.children()) ASSERT_FALSE(Overlap(RectOf(f), RectOf(c)));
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
        const long bleedX = (long(s.bleedMM) * s.width + s.widthMM - 1) / s.widthMM;
        const long bleedY = (long(s.bleedMM) * s.height + s.heightMM - 1) / s.heightMM;
        const long m = s.bindingMargin;
        for (const pugi::xml_node& e : EntriesOf(s.styleType)) {
            if (QLatin1String(e.name()) != u"STYLE") continue;
            bool bindingFlag = false;
            for (pugi::xml_node f : e.children())
                if (s.facingPages && RectOf(f).left < (s.spreadCover ? m : 0)) bindingFlag = true;
            for (int page : {1, 2}) {
                const bool odd = page % 2 == 1;
                long shift = 0;
                if (s.spreadCover) shift = (!odd && !bindingFlag) ? -m : 0;
                else if ((odd || s.rectoOnly) && s.facingPages) shift = m;
                else if (s.facingPages && bindingFlag) shift = m;
                // Right-hand pages (and one-sided ones) are bound on the left, left-hand pages on the right.
                const bool boundLeft = odd || s.rectoOnly;
                for (pugi::xml_node f : e.children()) {
                    Rect r = RectOf(f);
                    r.left += shift;
                    ASSERT_GT(r.width, 0);
                    ASSERT_GT(r.height, 0);
                    ASSERT_GE(r.left, bleedX + (s.facingPages && boundLeft ? m : 0)) << "page " << page;
                    ASSERT_LE(r.left + r.width, s.width - bleedX - (s.facingPages && !boundLeft ? m : 0))
                        << "page " << page;
                    ASSERT_GE(r.top, bleedY);
                    ASSERT_LE(r.top + r.height, s.height - bleedY);
                }
            }
        }
    }
}

TEST_F(DataFolder, EveryBackgroundsFolderHasAWhiteBackgroundOfThePageShape) {
    std::set<QString> seen;
    for (const datagen::ProductSpec& s : specs) {
        if (!seen.insert(s.bgFolder).second) continue;
        SCOPED_TRACE(Name(s).toStdString());
        const QImage white(kData + QStringLiteral("/Backgrounds/") + s.bgFolder + QStringLiteral("/White.jpg"));
        ASSERT_FALSE(white.isNull()) << s.bgFolder.toStdString();
        EXPECT_EQ(white.pixel(white.width() / 2, white.height() / 2), qRgb(255, 255, 255));
        EXPECT_NEAR(double(white.width()) / white.height(), double(s.width) / s.height, 0.02);
    }
    // The folders the background dialog also uses for covers and the calendars' title pages.
    for (const char* extra : {"B4_2", "LUX3_2", "B4P"}) EXPECT_TRUE(seen.count(QLatin1String(extra))) << extra;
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
    EXPECT_TRUE(a == FilesBelow(second.path()));
    const auto built = FilesBelow(kData);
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
