// The album's files: on the real main window, opening an album whose cover document is missing and
// saving it from the menu, and the page bitmaps that opening writes.
#include "editor/main_window_fixture.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "document/album_state.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using testsupport::Dialogs;

class AlbumFilesTest : public MainWindowTest {
protected:
    QString inAlbum(const QString& name) const { return platform::NativePath(sAlbumsRoot + QStringLiteral("Book/") + name); }
    static QString text(const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); }
};

TEST_F(AlbumFilesTest, AnAlbumWithoutItsCoverDocumentOpensAndSaves) {
    frmVendaro& main = loadSized();
    const QString path = writeAlbum(QStringLiteral("Book"), QStringLiteral("12A4"), QStringLiteral("WP"), 24);
    ASSERT_TRUE(QFile::remove(inAlbum(QStringLiteral("Book.cml"))));
    Dialogs().Reset();

    ASSERT_TRUE(open(QStringLiteral("Book"), path));

    ASSERT_EQ(Dialogs().shown.size(), 1);
    EXPECT_EQ(Dialogs().shown[0].prompt, text("CoverMissing1") + platform::vbCrLf + CoverPathOf(path) + platform::vbCrLf +
                                             platform::vbCrLf + text("CoverMissing2"));
    EXPECT_FALSE(text("CoverMissing1").isEmpty());
    EXPECT_FALSE(text("CoverMissing2").isEmpty());
    EXPECT_EQ(domCover.documentElement().select_nodes("PAGE").size(), 4u) << "a fresh cover of four parts";
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(main.Caption().endsWith(u' ' + sChanged)) << main.Caption().toStdString();

    Dialogs().Reset();
    main.Menu(QStringLiteral("mnuSave"))->Trigger();

    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_TRUE(bSaved);
    platform::XmlDocument cover;
    ASSERT_TRUE(cover.Load(inAlbum(QStringLiteral("Book.cml"))));
    EXPECT_EQ(cover.documentElement().select_nodes("PAGE").size(), 4u);
    EXPECT_TRUE(QFile::exists(inAlbum(QStringLiteral("Book.aml.bak"))));
    for (const auto& e : errors) ADD_FAILURE() << e.location.toStdString() << " " << e.number;
}

// A link planted under a page bitmap's name, pointing out of the album folder: opening the album
// writes every other bitmap, leaves the link's target alone and reports the refusal.
TEST_F(AlbumFilesTest, OpeningWritesNoBitmapThroughALinkOutOfTheAlbumFolder) {
    loadSized();
    const QString path = writeAlbum(QStringLiteral("Book"), QStringLiteral("20A4"), QStringLiteral("N"), 3);
    QTemporaryDir outside;
    const QString precious = outside.filePath(QStringLiteral("precious.txt"));
    writeFile(precious, "precious");
    ASSERT_TRUE(QFile::link(precious, inAlbum(QStringLiteral("1_.bmp"))));

    ASSERT_TRUE(open(QStringLiteral("Book"), path));

    EXPECT_EQ(platform::ReadFileBytes(precious), QByteArray("precious"));
    EXPECT_TRUE(QFileInfo(inAlbum(QStringLiteral("1_.bmp"))).isSymLink());
    for (const char* other : {"2_.bmp", "3_.bmp"}) EXPECT_TRUE(QFile::exists(inAlbum(QLatin1String(other)))) << other;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("modGlobal:SaveThumb"));
    EXPECT_EQ(errors[0].number, platform::errPathFileAccess);
}

} // namespace
