#include "document/save_album.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_io.h"
#include "document/album_state.h"
#include "document/busy.h"
#include "platform/errors.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using platform::Attr;

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

void WriteText(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

// An album folder "Trip" in a temporary albums root, a title with the changed marker, and a record of
// what the error handler receives.
class SaveAlbumTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Trip")));
        path = root.path() + QStringLiteral("\\Trip\\Trip.aml");
        sLanguage = QStringLiteral("de");
        sChanged = QStringLiteral("*");
        bCoverDoc = false;
        bSaved = false;
        window.window.title = QStringLiteral("Brand - Trip *");
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(R"(<ALBUM PAGETYPE="20A4" VERSION="2.5"><PAGE NR="1"/></ALBUM>)")));
        ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER PICCOUNT=""><PAGE NR="1"/></COVER>)")));
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        SetDocumentFiles(nullptr);
        testsupport::Dialogs().Reset();
        iCurPage = 0;
        platform::SetErrorHandler({});
        domAlbum.Clear();
        domCover.Clear();
        sLanguage.clear();
        sChanged.clear();
        bCoverDoc = false;
        bSaved = true;
    }
    QString file(const QString& name) const { return root.filePath(QStringLiteral("Trip/") + name); }

    QTemporaryDir root;
    QString path;
    testsupport::ScopedMainWindow window;
    QStringList errors;
};

TEST_F(SaveAlbumTest, WritesTheDocumentsAndMarksTheAlbumSaved) {
    bCoverDoc = true;
    EXPECT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml"))),
              QStringLiteral(R"(<ALBUM PAGETYPE="20A4" VERSION="3.7v" PICCOUNT="0" LANG="de"><PAGE NR="1"/></ALBUM>)"));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.cml"))), QStringLiteral(R"(<COVER PICCOUNT="0"><PAGE NR="1"/></COVER>)"));
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip"));
    // No backups of files that did not exist, and no temporary files left behind.
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("Trip"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Trip.aml", "Trip.cml"}));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
    EXPECT_EQ(window.window.busy, (QStringList{"SetBusy(1)", "SetBusy(0)"}));
}

TEST_F(SaveAlbumTest, PutsEveryPageIntoItsStoredOrder) {
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM><PAGE NR="1"><TEXT N="a">x</TEXT><PICTURE N="b"/><CLIPART N="c"/><TEXT N="d"/></PAGE></ALBUM>)")));
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml"))),
              QStringLiteral(R"(<ALBUM PICCOUNT="0" LANG="de"><PAGE NR="1"><PICTURE N="b"/><CLIPART N="c"/>)"
                             R"(<TEXT N="a">x</TEXT><TEXT N="d"/></PAGE></ALBUM>)"));
}

TEST_F(SaveAlbumTest, WritesNoCoverDocumentWithoutOne) {
    WriteText(file(QStringLiteral("Trip.cml")), "<COVER OLD=\"1\"/>");
    EXPECT_TRUE(SaveAlbum(path));
    // The old cover file stays, and is backed up all the same.
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.cml"))), QStringLiteral("<COVER OLD=\"1\"/>"));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.cml.bak"))), QStringLiteral("<COVER OLD=\"1\"/>"));
}

TEST_F(SaveAlbumTest, KeepsBackupsOfTheFilesItReplaces) {
    bCoverDoc = true;
    WriteText(file(QStringLiteral("Trip.aml")), "<ALBUM FIRST=\"1\"/>");
    WriteText(file(QStringLiteral("Trip.cml")), "<COVER FIRST=\"1\"/>");
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml.bak"))), QStringLiteral("<ALBUM FIRST=\"1\"/>"));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.cml.bak"))), QStringLiteral("<COVER FIRST=\"1\"/>"));
    // Saving again backs up what the first save wrote.
    const QString first = ReadText(file(QStringLiteral("Trip.aml")));
    platform::SetAttr(domAlbum.documentElement(), "ORDER", QStringLiteral("77"));
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml.bak"))), first);
    EXPECT_TRUE(ReadText(file(QStringLiteral("Trip.aml"))).contains(QStringLiteral("ORDER=\"77\"")));
}

TEST_F(SaveAlbumTest, RaisesOnlyVersionsBeforeThree) {
    struct Case {
        const char* root;
        const char* version; // nullptr: none after saving
    };
    const Case cases[] = {
        {R"(<ALBUM VERSION="2.5"/>)", "3.7v"}, {R"(<ALBUM VERSION=""/>)", "3.7v"},
        {R"(<ALBUM VERSION="1"/>)", "3.7v"},   {R"(<ALBUM VERSION="3.1"/>)", "3.1"},
        {R"(<ALBUM VERSION="4.0"/>)", "4.0"},  {R"(<ALBUM VERSION="v2"/>)", "v2"},
        {R"(<ALBUM/>)", nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(domAlbum.LoadXML(QString::fromLatin1(c.root)));
        ASSERT_TRUE(SaveAlbum(path));
        platform::XmlDocument saved;
        ASSERT_TRUE(saved.Load(file(QStringLiteral("Trip.aml"))));
        const pugi::xml_node r = saved.documentElement();
        if (c.version)
            EXPECT_EQ(Attr(r, "VERSION"), QString::fromLatin1(c.version)) << c.root;
        else
            EXPECT_FALSE(platform::HasAttr(r, "VERSION")) << c.root;
    }
}

TEST_F(SaveAlbumTest, CountsTheAlbumsOwnPictureFiles) {
    bCoverDoc = true;
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM BACKGROUND="7.jpg">)"
        R"(<PAGE NR="1" BACKGROUND="12.jpg"><PICTURE FILE="_1.jpg" SOURCE="C:\a.jpg"/><PICTURE FILE="_1.jpg" SOURCE="C:\a.jpg"/></PAGE>)"
        R"(<PAGE NR="2" BACKGROUND="12.jpg"><PICTURE FILE="_2.jpg" SOURCE=""/><CLIPART FILE="Stars\x.gif"/></PAGE>)"
        R"(<PAGE NR="3" BACKGROUND="12.jpg"><FIXED_PICTURE FILE="_3.jpg" SOURCE="C:\b.jpg"/><TEXT FILE="_4.jpg" SOURCE="C:\c.jpg"/></PAGE>)"
        R"(<PAGE NR="4" BACKGROUND="White.jpg"/><PAGE NR="5" BACKGROUND="x1.jpg"/><PAGE NR="6" BACKGROUND=".jpg"/>)"
        R"(</ALBUM>)")));
    // The cover shows the album's page background twice on its parts and has no own files besides.
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral(
        R"(<COVER><PAGE NR="1" BACKGROUND="12.jpg"/><PAGE NR="2" BACKGROUND="12.jpg"/><PAGE NR="3" BACKGROUND="7.jpg"/></COVER>)")));
    ASSERT_TRUE(SaveAlbum(path));
    // 7.jpg, 12.jpg, _1.jpg and _3.jpg: a file counts once, a frame without source and clip-art not at all.
    EXPECT_EQ(Attr(domAlbum.documentElement(), "PICCOUNT"), QStringLiteral("4"));
    // The cover's own files (12.jpg, 7.jpg) less the pairs of pages sharing a background: 3 pages of the
    // album x 2 parts with 12.jpg; the roots' own backgrounds are not compared.
    EXPECT_EQ(Attr(domCover.documentElement(), "PICCOUNT"), QStringLiteral("-4"));
}

TEST_F(SaveAlbumTest, CountsAPictureSharedByFramesOnceAndACoverCanGoBelowZero) {
    bCoverDoc = true;
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM><PAGE NR="1" BACKGROUND="5.jpg"><PICTURE FILE="_1.jpg" SOURCE="C:\p.jpg"/></PAGE>)"
        R"(<PAGE NR="2" BACKGROUND="5.jpg"><PICTURE FILE="_1.jpg" SOURCE="C:\p.jpg"/></PAGE>)"
        R"(<PAGE NR="3" BACKGROUND="9.jpg"/><PAGE NR="4" BACKGROUND="9.jpg"/></ALBUM>)")));
    // The cover uses the background of two album pages, and nothing else of its own.
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER><PAGE NR="1" BACKGROUND="9.jpg"/></COVER>)")));
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(Attr(domAlbum.documentElement(), "PICCOUNT"), QStringLiteral("3")); // 5.jpg, _1.jpg, 9.jpg
    EXPECT_EQ(Attr(domCover.documentElement(), "PICCOUNT"), QStringLiteral("-1"));
}

TEST_F(SaveAlbumTest, FromThePageViewTheCurrentPagesCommittedBitmapGoes) {
    for (const char* tab : {"tab2", "tab1"}) {
        WriteText(file(QStringLiteral("4_.bmp")), "draft");
        WriteText(file(QStringLiteral("3.bmp")), "three");
        QFile::remove(file(QStringLiteral("4.bmp")));
        window.window.tabKey = QString::fromLatin1(tab);
        iCurPage = 4;
        ASSERT_TRUE(SaveAlbum(path));
        EXPECT_TRUE(QFile::exists(file(QStringLiteral("4_.bmp")))) << tab;
        EXPECT_EQ(QFile::exists(file(QStringLiteral("4.bmp"))), std::string_view(tab) == "tab1") << tab;
        EXPECT_TRUE(QFile::exists(file(QStringLiteral("3.bmp")))) << tab;
    }
}

// File steps that fail on request: a write that stops half-way (a full disk) or a rename that fails.
class FailingFiles : public DocumentFiles {
public:
    QString failOn;        // the file name whose temporary file fails
    bool diskFull = false; // else the rename fails
    QStringList temporaries;
    bool Write(const QString& path, const platform::XmlDocument& doc) override {
        temporaries << path;
        if (!path.contains(failOn) || !diskFull) return DocumentFiles::Write(path, doc);
        const QByteArray bytes = DocumentBytes(doc);
        WriteBytes(path, bytes.left(bytes.size() / 2));
        return false;
    }
    bool Rename(const QString& from, const QString& to) override {
        if (to.contains(failOn) && !diskFull) return false;
        return DocumentFiles::Rename(from, to);
    }
};

TEST_F(SaveAlbumTest, AFaultWhileWritingLeavesTheOldFileWholeAndTheAlbumUnsaved) {
    struct Case {
        const char* failOn;
        bool diskFull;
    };
    const QByteArray oldAlbum = R"(<ALBUM PAGETYPE="20A4" OLD="1"><PAGE NR="1"/></ALBUM>)";
    const QByteArray oldCover = R"(<COVER OLD="1"/>)";
    for (const Case c : {Case{"Trip.aml", true}, Case{"Trip.aml", false}, Case{"Trip.cml", true}, Case{"Trip.cml", false}}) {
        const std::string label = std::string(c.failOn) + (c.diskFull ? " full disk" : " rename");
        WriteText(file(QStringLiteral("Trip.aml")), oldAlbum);
        WriteText(file(QStringLiteral("Trip.cml")), oldCover);
        WriteText(file(QStringLiteral("2_.bmp")), "draft");
        QFile::remove(file(QStringLiteral("2.bmp")));
        FailingFiles files;
        files.failOn = QString::fromLatin1(c.failOn);
        files.diskFull = c.diskFull;
        SetDocumentFiles(&files);
        testsupport::Dialogs().Reset();
        bCoverDoc = true;
        bSaved = true;
        window.window.title = QStringLiteral("Brand - Trip");

        EXPECT_FALSE(SaveAlbum(path)) << label;

        const bool albumFailed = files.failOn == u"Trip.aml";
        EXPECT_EQ(ReadText(file(files.failOn)).toUtf8(), albumFailed ? oldAlbum : oldCover) << label;
        EXPECT_FALSE(bSaved) << label;
        EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip *")) << label;
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1) << label;
        EXPECT_EQ(testsupport::Dialogs().shown[0].prompt,
                  QStringLiteral("Error saving DOM to '") + (albumFailed ? path : path.left(path.size() - 3) + "cml") + "'.");
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("2.bmp")))) << label;
        // Every temporary file was in the album folder, and none is left there.
        EXPECT_FALSE(files.temporaries.isEmpty());
        for (const QString& t : files.temporaries) EXPECT_FALSE(QFile::exists(t)) << t.toStdString();
        // The backups were made before anything was written.
        EXPECT_EQ(ReadText(file(QStringLiteral("Trip.aml.bak"))).toUtf8(), oldAlbum) << label;
        SetDocumentFiles(nullptr);
    }
    // With the faults gone the same album saves.
    EXPECT_TRUE(SaveAlbum(path));
    EXPECT_TRUE(bSaved);
}

TEST_F(SaveAlbumTest, CommitsThePendingPageBitmaps) {
    WriteText(file(QStringLiteral("3_.bmp")), "new three");
    WriteText(file(QStringLiteral("3.bmp")), "old three");
    WriteText(file(QStringLiteral("12_.BMP")), "new twelve");
    WriteText(file(QStringLiteral("4.bmp")), "four");
    ASSERT_TRUE(SaveAlbum(path));
    EXPECT_EQ(ReadText(file(QStringLiteral("3.bmp"))), QStringLiteral("new three"));
    EXPECT_EQ(ReadText(file(QStringLiteral("3_.bmp"))), QStringLiteral("new three"));
    EXPECT_EQ(ReadText(file(QStringLiteral("12.bmp"))), QStringLiteral("new twelve"));
    EXPECT_EQ(ReadText(file(QStringLiteral("4.bmp"))), QStringLiteral("four"));
}

TEST_F(SaveAlbumTest, AFailedSaveIsNoSuccess) {
    struct Case {
        const char* label;
        bool coverDoc;
        bool missingFolder;
    };
    // No album folder; or the cover document's place taken by a folder.
    for (const Case c : {Case{"album", false, true}, Case{"cover", true, false}}) {
        errors.clear();
        bSaved = true;
        window.window.title = QStringLiteral("Brand - Trip");
        bCoverDoc = c.coverDoc;
        WriteText(file(QStringLiteral("1_.bmp")), "draft");
        QFile::remove(file(QStringLiteral("1.bmp")));
        const QString target = c.missingFolder ? root.path() + QStringLiteral("\\Gone\\Gone.aml") : path;
        if (c.coverDoc) ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Trip/Trip.cml")));

        EXPECT_FALSE(SaveAlbum(target)) << c.label;
        EXPECT_FALSE(bSaved) << c.label;
        EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip *")) << c.label;
        ASSERT_FALSE(errors.isEmpty()) << c.label;
        EXPECT_TRUE(errors.last().endsWith(QStringLiteral(" frmVendaro:SaveAlbum"))) << c.label;
        // The page bitmaps stay pending with the changes they show.
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("1.bmp")))) << c.label;
    }
}

TEST_F(SaveAlbumTest, TheChangedMarkerStandsInTheTitleOnce) {
    window.window.title = QStringLiteral("Brand - Trip");
    bSaved = true;
    for (int i = 0; i < 3; ++i) DOMChanged();
    EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip *"));
    EXPECT_FALSE(bSaved);
    DOMSaved();
    EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip"));
    EXPECT_TRUE(bSaved);
    DOMSaved(); // nothing more to remove
    EXPECT_EQ(window.window.title, QStringLiteral("Brand - Trip"));
    // A title that only ends in the marker's character, without the blank, is not marked.
    window.window.title = QStringLiteral("Brand*");
    DOMSaved();
    EXPECT_EQ(window.window.title, QStringLiteral("Brand*"));
}

TEST_F(SaveAlbumTest, TheFlagChangesWithoutAMainWindow) {
    modGlobal::SetMainWindow(nullptr);
    bSaved = true;
    DOMChanged();
    EXPECT_FALSE(bSaved);
    DOMSaved();
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
