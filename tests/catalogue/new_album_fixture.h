/*
 * Gives each test its own folders on disk and a known set of modGlobal values, since album
 * creation takes the product from globals rather than parameters. SetUp fills these globals;
 * Create stores the product in them, makes the album folder and runs CreateAlbum. Results are then
 * read from domAlbum through Page, from disk through AlbumFile and from the window's recorded
 * calls. TearDown detaches the window and the folders before the members that own them are
 * destroyed.
 */
#pragma once
// A fixture for creating new albums: a temporary albums root, the product library of
// data/new_album/program as program folder, the start-up values the album records, and a recording
// main window that also notes whether the background dialog opens for all pages.

#include "catalogue/album_spec_fixture.h"

#include "app/folders.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/new_album.h"
#include "document/album_state.h"
#include "layouts/layout_library.h"
#include "platform/files.h"
#include "support/recording_main_window.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

class NewAlbumWindow : public testsupport::RecordingMainWindow {
public:
    void ShowStyleStandard() override {
        calls << QStringLiteral("ShowStyleStandard(all=%1)").arg(All());
    }
    void ShowBackground() override { calls << QStringLiteral("ShowBackground(all=%1)").arg(All()); }

private:
    // Read when the dialog call arrives, so the recorded text keeps the flag's value at that
    // moment.
    static QString All() { return modGlobal::bAllBackgrounds ? QStringLiteral("true") : QStringLiteral("false"); }
};

// What the product wizard chooses.
struct ProductChoice {
    // Tests fill this by position, so the member order matters: {"KALP", "", "", nullptr, 0, 3,
    // 2025} means month 3 of 2025 without a theme.
    const char* pageType;
    const char* cover = "";
    const char* orientation = "";
    const char* theme = nullptr; // themed when set
    int16_t spineClass = 0;
    int16_t startMonth = 0;
    int16_t startYear = 0;
};

class NewAlbumTest : public AlbumSpecTest {
protected:
    void SetUp() override {
        AlbumSpecTest::SetUp();
        ASSERT_TRUE(albums.isValid());
        // A copy of the product library: loading layouts writes the library files back.
        ASSERT_TRUE(program.isValid());
        const QString from = QStringLiteral(TEST_DATA_DIR "/new_album/program");
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString to = program.filePath(QDir(from).relativeFilePath(file));
            // QFile::copy creates no folders, so the target's parent has to exist first.
            QDir().mkpath(QFileInfo(to).path());
            ASSERT_TRUE(QFile::copy(file, to));
        }
        platform::SetAppPath(program.path());
        // The copy is the data folder too: the layouts are read, and written back, there alone.
        modGlobal::sDataFolder = program.path() + u'\\';
        modGlobal::sStylesFile.clear();
        modGlobal::sStyles2File.clear();
        modGlobal::sAlbumsRoot = albums.path() + u'\\';
        modGlobal::sLanguage = QStringLiteral("en");
        modGlobal::sPartner = QStringLiteral("Brenzo");
        modGlobal::iWinVersion = 261;
        modGlobal::sChanged = QStringLiteral("*");
        const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
        // Months count from 1 while the name list counts from 0: m = 1 stores "January" from
        // months[0].
        for (int m = 1; m <= 12; ++m) modGlobal::arrMonth[1][m] = QString::fromLatin1(months[m - 1]);
        window.pictureFolder = QStringLiteral("C:\\Pictures\\Holiday");
        modGlobal::SetMainWindow(&window);
        modGlobal::domAlbum.Clear();
        modGlobal::domCover.Clear();
        modGlobal::bSaved = true;
        modGlobal::bAllBackgrounds = false;
        modGlobal::iCurPage = 0;
        modGlobal::sAlbumName.clear();
        // Not empty, so that a test can tell whether creating an album cleared it or left it
        // alone.
        modGlobal::sOrderNr = QStringLiteral("4711");
        modGlobal::iStartMonth = modGlobal::iStartYear = 0;
        // Removed before and after each test, so that a value written for one album is not taken
        // for another's.
        platform::DeleteSetting(modGlobal::sBrandName, QStringLiteral("Settings"), QStringLiteral("VB"));
    }
    void TearDown() override {
        platform::DeleteSetting(modGlobal::sBrandName, QStringLiteral("Settings"), QStringLiteral("VB"));
        // The global holds the address of a fixture member, which is destroyed soon after
        // TearDown, so it must be dropped here.
        modGlobal::SetMainWindow(nullptr);
        platform::SetAppPath(QString());
        modGlobal::sDataFolder.clear();
        modGlobal::sStylesFile.clear();
        modGlobal::sStyles2File.clear();
        modGlobal::sAlbumsRoot.clear();
        modGlobal::sLanguage.clear();
        modGlobal::sPartner.clear();
        modGlobal::iWinVersion = 0;
        modGlobal::sChanged.clear();
        for (auto& m : modGlobal::arrMonth[1]) m.clear();
        modGlobal::domAlbum.Clear();
        modGlobal::domCover.Clear();
        modGlobal::domStyles.Clear();
        modGlobal::iStyleCount = 0;
        modGlobal::bSaved = true;
        modGlobal::iStartMonth = modGlobal::iStartYear = 0;
        AlbumSpecTest::TearDown();
    }

    static void Choose(const ProductChoice& c) {
        modGlobal::sPageType = QString::fromLatin1(c.pageType);
        modGlobal::sCover = QString::fromLatin1(c.cover);
        modGlobal::sOrientation = QString::fromLatin1(c.orientation);
        // Null means no theme; an empty string would still set bTheme, with an empty sTheme.
        modGlobal::bTheme = c.theme != nullptr;
        modGlobal::sTheme = c.theme ? QString::fromLatin1(c.theme) : QString();
        modGlobal::iSpineClass = c.spineClass;
        modGlobal::iStartMonth = c.startMonth;
        modGlobal::iStartYear = c.startYear;
    }
    // The wizard's first step has made the folder before the album is created.
    void Create(const ProductChoice& c, const QString& name = QStringLiteral("Album")) {
        Choose(c);
        // mkpath also succeeds when the folder exists, so a name can be reused. A failed ASSERT
        // returns from this helper alone, and the calling test runs on.
        ASSERT_TRUE(QDir(albums.path()).mkpath(name));
        modGlobal::CreateAlbum(name);
    }
    QString AlbumFile(const QString& name, const char* extension) const {
        // Folder and file share the name: "Trip" with ".aml" gives Trip/Trip.aml under the albums
        // root.
        return albums.filePath(name + u'/' + name + QString::fromLatin1(extension));
    }
    // Gives a null node, which tests as false, when no page has this number.
    static pugi::xml_node Page(int nr) {
        return modGlobal::domAlbum.documentElement().find_child_by_attribute(
            "PAGE", "NR", QByteArray::number(nr).constData());
    }

    QTemporaryDir albums;
    QTemporaryDir program;
    NewAlbumWindow window;
};
