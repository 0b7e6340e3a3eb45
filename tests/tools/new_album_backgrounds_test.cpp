// A new album of every product, made with the layouts of the data folder the build ships, names only
// background pictures that the data folder holds, so that it opens on a fresh machine without a
// missing picture.
#include "products.h"

#include "catalogue/album_spec_fixture.h"

#include "app/folders.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/new_album.h"
#include "document/album_state.h"
#include "layouts/layout_library.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/recording_main_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <map>

namespace {

const QString kData = QStringLiteral(DATA_FOLDER_DIR);

class NewAlbumBackgrounds : public AlbumSpecTest {
protected:
    void SetUp() override {
        AlbumSpecTest::SetUp();
        ASSERT_TRUE(albums.isValid());
        ASSERT_TRUE(program.isValid());
        // Loading the layouts writes the library back: the album reads a copy of it.
        ASSERT_TRUE(QFile::copy(kData + QStringLiteral("/Styles.xml"), program.filePath(QStringLiteral("Styles.xml"))));
        platform::SetAppPath(program.path());
        modGlobal::sDataFolder.clear();
        modGlobal::sAlbumsRoot = albums.path() + u'\\';
        modGlobal::sLanguage = QStringLiteral("en");
        modGlobal::sPartner = QStringLiteral("Brenzo");
        modGlobal::iWinVersion = 261;
        const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
        for (int m = 1; m <= 12; ++m) modGlobal::arrMonth[1][m] = QString::fromLatin1(months[m - 1]);
        modGlobal::SetMainWindow(&window);
        modGlobal::domAlbum.Clear();
        modGlobal::domCover.Clear();
    }
    void TearDown() override {
        platform::DeleteSetting(modGlobal::sBrandName, QStringLiteral("Settings"), QStringLiteral("VB"));
        modGlobal::SetMainWindow(nullptr);
        platform::SetAppPath(QString());
        modGlobal::sAlbumsRoot.clear();
        modGlobal::sLanguage.clear();
        modGlobal::sPartner.clear();
        modGlobal::iWinVersion = 0;
        for (auto& m : modGlobal::arrMonth[1]) m.clear();
        modGlobal::domAlbum.Clear();
        modGlobal::domCover.Clear();
        modGlobal::domStyles.Clear();
        modGlobal::iStyleCount = 0;
        modGlobal::bSaved = true;
        modGlobal::bAllBackgrounds = false;
        AlbumSpecTest::TearDown();
    }

    // The picture a page look names, as the editor looks for it: even pages of an album with printed
    // versos in the verso folder, everything else in the product's backgrounds folder.
    static QString PicturePath(const QString& name, int page) {
        const bool verso = page > 0 && page % 2 == 0 && !modGlobal::sVersoFolder.isEmpty();
        QString folder = verso ? modGlobal::sVersoFolder : modGlobal::sBGFolder;
        folder.replace(u'\\', u'/');
        return kData + u'/' + folder + name;
    }

    // Whether the picture loads; each file is read once.
    bool Loads(const QString& path) {
        const auto it = loaded.find(path);
        if (it != loaded.end()) return it->second;
        return loaded[path] = !QImage(path).isNull();
    }

    QTemporaryDir albums, program;
    testsupport::RecordingMainWindow window;
    std::map<QString, bool> loaded;
};

TEST_F(NewAlbumBackgrounds, EveryPictureANewAlbumOfEveryProductNamesIsInTheDataFolder) {
    int n = 0, named = 0;
    std::map<QString, int> namesSeen; // of each kind of product, to show the sweep reached them
    for (const datagen::Product& p : datagen::Products()) {
        const std::string label = p.code + " / " + p.cover + " / " + p.orientation;
        SCOPED_TRACE(label);
        modGlobal::sPageType = QString::fromStdString(p.code);
        modGlobal::sCover = QString::fromStdString(p.cover);
        modGlobal::sOrientation = QString::fromStdString(p.orientation);
        modGlobal::bTheme = false;
        modGlobal::sTheme.clear();
        modGlobal::iSpineClass = p.cover == "SP" ? 1 : 0;
        modGlobal::iStartMonth = 1;
        modGlobal::iStartYear = 2021;
        const QString name = QStringLiteral("Album%1").arg(++n);
        ASSERT_TRUE(QDir(albums.path()).mkpath(name));
        modGlobal::CreateAlbum(name);

        const pugi::xml_node root = modGlobal::domAlbum.documentElement();
        ASSERT_TRUE(root) << label;
        ASSERT_EQ(platform::Attr(root, "PAGETYPE"), modGlobal::sPageType);
        // The album default, then every page and the spread cover.
        std::vector<std::pair<QString, int>> looks{{platform::Attr(root, "BACKGROUND"), 0}};
        int pages = 0;
        for (pugi::xml_node e : root.children()) {
            if (QLatin1String(e.name()) == u"PAGE") ++pages;
            looks.emplace_back(platform::Attr(e, "BACKGROUND"), platform::Attr(e, "NR").toInt());
            if (QLatin1String(e.name()) == u"COVER") looks.back().second = 0;
        }
        EXPECT_EQ(pages, modGlobal::iPages);
        for (pugi::xml_node e : modGlobal::domCover.documentElement().children())
            EXPECT_TRUE(platform::Attr(e, "BACKGROUND").isEmpty()) << "cover part";
        for (const auto& [background, page] : looks) {
            if (background.isEmpty()) continue;
            ++named;
            ++namesSeen[QFileInfo(background).suffix()];
            const QString path = PicturePath(background, page);
            ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString() << " (page " << page << ")";
            ASSERT_TRUE(Loads(path)) << path.toStdString();
        }
    }
    // The agendas name their printed pages, the calendars their versos and white pages.
    EXPECT_GT(namesSeen["gif"], 1000);
    EXPECT_GT(namesSeen["jpg"], 12);
    EXPECT_GT(named, namesSeen["gif"]);
}

} // namespace
