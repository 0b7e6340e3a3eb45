#pragma once
// The main window against the start-up's stand-ins, with the window's own texts from the shipped
// UI text file, and small albums written into the temporary documents folder's albums root.

#include "editor/frm_vendaro.h"

#include "app/colour.h"
#include "app/settings_state.h"
#include "app/startup_fixture.h"
#include "app/win_version.h"
#include "catalogue/document_hooks.h"
#include "document/album_io.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/picture_reports.h"
#include "editor/interaction/interaction_state.h"
#include "platform/settings.h"
#include "support/modal_windows.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace mainwindowtest {

// Every file below `from` copied to the same place below `to`; false when one could not be.
inline bool CopyTree(const QString& from, const QString& to) {
    for (QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        const QString copy = to + u'/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(copy).path());
        if (!QFile::copy(file, copy)) return false;
    }
    return true;
}

class MainWindowTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The window's own texts from the shipped file, after the fixture's start-up texts.
        QFile shipped(QStringLiteral(RESOURCES_DIR "/Text.ini"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QByteArray all = shipped.readAll();
        QByteArray text = startuptest::TextFile(QStringLiteral("Brenzo"));
        // A section the start-up's file has already gets the shipped keys in its place (the first
        // section of a name is the one read).
        for (const char* section : {"[frmVendaro]", "[frmWizard]", "[frmCreateStyle]"}) {
            const qsizetype from = all.indexOf(section);
            const qsizetype to = all.indexOf("\n[", from + 1);
            const QByteArray shipped = all.mid(from, to - from).trimmed() + "\r\n";
            const QByteArray header = QByteArray(section) + "\r\n";
            if (text.contains(header)) text.replace(header, shipped);
            else text += "\r\n" + shipped;
        }
        text.replace("[modGlobal]\r\n", "[modGlobal]\r\nsPictures=Pictures\r\nsCliparts=Clip-art\r\nsCut=Cu&t\r\n"
                                         "sOutCover=Outside\r\nsInCover=Inside\r\nsOutFirstCvr=Front outside\r\n"
                                         "sInFirstCvr=Front inside\r\nsInLastCvr=Back inside\r\nsOutLastCvr=Back outside\r\n");
        writeTextFile(text);
        modGetVersion::SetKernelReleaseForTesting(QStringLiteral("6.1.0-18-amd64"));
        modGlobal::InstallDocumentHooks();
        frmVendaro::Instance().SetCaption({}); // the window object outlives its loads
        testsupport::ModalShown().clear();
        modVendaroExtra::ForgetReportedPictures(); // no test hears of another's unreadable pictures
        modGlobal::ForgetReportedColours();        // nor is silenced by another's colours
    }
    void TearDown() override {
        modGlobal::bSaved = true; // no save question stops the unload
        frmVendaro::Instance().Unload();
        platform::DeleteSetting(QStringLiteral("Vendaro"), QStringLiteral("Settings"));
        testsupport::AnswerModal({});
        modGetVersion::SetKernelReleaseForTesting({});
        modGlobal::domAlbum.Clear();
        modGlobal::domCover.Clear();
        modGlobal::currentAlbumSpec = modGlobal::AlbumSpec{}; // no product choice reaches the next test
        modGlobal::bAllBackgrounds = false; // a new album's or a command's choice for the background dialog
        modGlobal::iCurPage = 0;
        modGlobal::sAlbumName.clear();
        modGlobal::bAuto = true;
        modGlobal::bSelFrame = false; // a test may end with an object held: the unloaded window holds none
        StartupTest::TearDown();
    }

    frmVendaro& load() {
        frmVendaro& main = frmVendaro::Get();
        EXPECT_TRUE(main.IsLoaded());
        return main;
    }
    // The window at a desktop size (it opens maximised on the test's small screen).
    frmVendaro& loadSized(int widthTwips = 21600, int heightTwips = 13500) {
        frmVendaro& main = load();
        main.SetWindowState(platform::vbNormal);
        main.SetClientSizeTwips(widthTwips, heightTwips);
        main.Form_Resize();
        return main;
    }

    // An album of `pages` pages, each with one text frame, in the albums root; for "WP" and "BP" a
    // cover document beside it. Returns the album document's path.
    QString writeAlbum(const QString& name, const QString& pageType, const QString& cover, int pages) {
        const QString folder = modGlobal::sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray xml = "<ALBUM PAGETYPE=\"" + pageType.toUtf8() + "\" COVER=\"" + cover.toUtf8() + "\" VERSION=\"3.7v\">";
        for (int p = 1; p <= pages; ++p)
            xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"><TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">Page " +
                   QByteArray::number(p) + "</TEXT></PAGE>";
        if (cover == "SP") xml += "<COVER NR=\"1\"/>";
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        const int parts = cover == "WP" ? 4 : cover == "BP" ? 2 : 0;
        if (parts) {
            QByteArray doc = "<COVER>";
            for (int c = 1; c <= parts; ++c) doc += "<PAGE NR=\"" + QByteArray::number(c) + "\" PAPERCOLOR=\"FFFFFF\"/>";
            doc += "</COVER>";
            writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), doc);
        }
        return folder + u'/' + name + QStringLiteral(".aml");
    }
    // A four-page photo book whose page 1 holds `page1`, shown in the page view.
    frmVendaro& openPageView(const QString& name, const QByteArray& page1) {
        frmVendaro& main = loadSized();
        const QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"B\" VERSION=\"3.7v\"><PAGE NR=\"1\">" + page1 +
                               "</PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/></ALBUM>";
        EXPECT_TRUE(openDocument(name, xml));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        return main;
    }
    // An album of the given document in the albums root, opened as the start dialog does.
    bool openDocument(const QString& name, const QByteArray& xml) {
        const QString folder = modGlobal::sAlbumsRoot + name, path = folder + u'/' + name + QStringLiteral(".aml");
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(path), xml);
        return open(name, path);
    }
    // Opens an album as the start dialog does.
    bool open(const QString& name, const QString& path) {
        modGlobal::sAlbumName = name;
        return modGlobal::LoadAlbum(path);
    }
};

} // namespace mainwindowtest
