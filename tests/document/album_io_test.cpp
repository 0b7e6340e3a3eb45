#include "document/album_io.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "document/album_pair.h"
#include "document/album_state.h"
#include "document/catalogue_hooks.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "support/allocation_cap.h"
#include "support/failing_writes.h"
#include "support/recording_dialogs.h"
#include "support/recording_main_window.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace modGlobal;
using platform::Attr;
using testsupport::Dialogs;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The fixture albums copied into a temporary albums root; the catalogue's routines replaced by
// recorders; the program folder's texts.
class AlbumIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        const QString from = QStringLiteral(TEST_DATA_DIR "/album_io");
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString to = root.filePath(QDir(from).relativeFilePath(file));
            QDir().mkpath(QFileInfo(to).path());
            ASSERT_TRUE(QFile::copy(file, to));
        }
        platform::SetAppPath(QStringLiteral(RESOURCES_DIR));
        Dialogs().Reset();
        sBrandName = QStringLiteral("Vendaro");
        sAlbumsRoot = QStringLiteral("C:\\Before\\");
        sAlbumName = QStringLiteral("Before");
        domAlbum.Clear(); // whatever a test of another suite left open
        domCover.Clear();
        saved = Catalogue();
        Catalogue().GetAlbumInitialVars = [this] { hooks << QStringLiteral("GetAlbumInitialVars"); };
        Catalogue().SetAlbumSpecs = [this] {
            hooks << QStringLiteral("SetAlbumSpecs");
            const QString cover = Attr(domAlbum.documentElement(), "COVER");
            bCoverDoc = cover == u"WP" || cover == u"BP";
        };
        Catalogue().UpdateCaption = [this](const QString& p) { hooks << QStringLiteral("UpdateCaption(%1)").arg(p); };
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
    }
    void TearDown() override {
        Catalogue() = saved;
        platform::SetErrorHandler({});
        platform::SetAppPath({});
        Dialogs().Reset();
        domAlbum.Clear();
        domCover.Clear();
        sAlbumsRoot.clear();
        sAlbumName.clear();
        bCoverDoc = false;
        bSaved = true;
        iCurPage = 0;
    }
    QString album(const char* relative) const { return root.filePath(QString::fromLatin1(relative)); }

    QTemporaryDir root;
    testsupport::ScopedMainWindow window;
    CatalogueHooks saved;
    QStringList hooks, errors;
};

TEST_F(AlbumIoTest, LoadingSetsTheEditorUpForTheAlbum) {
    bSaved = false;
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral("<ALBUM/>")));
    PushStack();
    PushStack();
    window.window.calls.clear();
    const QString path = album("Trip/Trip.aml");
    ASSERT_TRUE(LoadAlbum(path));

    EXPECT_EQ(Attr(domAlbum.documentElement(), "PAGETYPE"), QStringLiteral("20A4"));
    EXPECT_EQ(domCover.documentElement().select_nodes("PAGE").size(), 4u);
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(iCurPage, 1);
    EXPECT_EQ(hooks, (QStringList{"GetAlbumInitialVars", "SetAlbumSpecs", "UpdateCaption(" + path + ")"}));
    EXPECT_EQ(window.window.calls, (QStringList{"SetFolderView(C:\\Pictures\\Summer)", "DocumentReplaced"}));
    // The undo stack is empty and both commands are off.
    EXPECT_EQ(iStack, 0);
    EXPECT_EQ(StackUpperBound(), 0);
    EXPECT_FALSE(window.window.enabled.value(QStringLiteral("mnuUndo"), true));
    EXPECT_FALSE(window.window.enabled.value(QStringLiteral("mnuRedo"), true));
    // The caller names the album; loading leaves that alone.
    EXPECT_EQ(sAlbumName, QStringLiteral("Before"));
    EXPECT_TRUE(Dialogs().shown.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AlbumIoTest, AnUnreadableAlbumDocumentEndsTheLoadWithItsMessage) {
    struct Case {
        const char* file;
        long line; // 0: not looked at
    };
    for (const Case c : {Case{"Broken/Broken.aml", 3}, Case{"Rootless/Rootless.aml", 0}, Case{"Gone/Gone.aml", 0}}) {
        Dialogs().Reset();
        hooks.clear();
        window.window.calls.clear();
        bSaved = false;
        EXPECT_FALSE(LoadAlbum(album(c.file))) << c.file;
        EXPECT_TRUE(bSaved) << c.file;
        EXPECT_TRUE(hooks.isEmpty()) << c.file;
        EXPECT_TRUE(window.window.calls.isEmpty()) << c.file;
        ASSERT_EQ(Dialogs().shown.size(), 1) << c.file;
        EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[0].style), platform::vbCritical);
        EXPECT_TRUE(Dialogs().shown[0].prompt.startsWith(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("AlbumDamaged1")) +
                                                        platform::vbCrLf + platform::ShownPath(album(c.file)) + platform::vbCrLf))
            << "the file named: " << Dialogs().shown[0].prompt.toStdString();
        if (c.line) {
            EXPECT_TRUE(Dialogs().shown[0].prompt.contains(QStringLiteral("Line: 3\r\n"))) << Dialogs().shown[0].prompt.toStdString();
            EXPECT_TRUE(Dialogs().shown[0].prompt.contains(QStringLiteral("<PAGE NR=2/>")));
        }
    }
}

TEST_F(AlbumIoTest, AHostileAlbumIsRefusedWithABoundedMessage) {
    // Generated here: nesting far beyond any album, and a truncated one-line album of a megabyte.
    QByteArray deep = "<ALBUM PAGETYPE=\"20A4\"><PAGE NR=\"1\">";
    for (int i = 0; i < 300000; ++i) deep += "<B>";
    for (int i = 0; i < 300000; ++i) deep += "</B>";
    deep += "</PAGE></ALBUM>";
    QByteArray cut = "<ALBUM PAGETYPE=\"20A4\">";
    while (cut.size() < 1000000) cut += "<PAGE NR=\"1\" BACKGROUND=\"White.jpg\"/>";
    cut += "<PAGE NR=\"2";
    for (const auto& [name, bytes] : {std::pair{"Deep", deep}, std::pair{"Cut", cut}}) {
        SCOPED_TRACE(name);
        const QString path = root.filePath(QStringLiteral("%1/%1.aml").arg(QString::fromLatin1(name)));
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        f.close();
        Dialogs().Reset();
        hooks.clear();
        EXPECT_FALSE(LoadAlbum(path));
        EXPECT_FALSE(domAlbum.HasRoot());
        EXPECT_TRUE(hooks.isEmpty());
        ASSERT_EQ(Dialogs().shown.size(), 1);
        EXPECT_TRUE(Dialogs().shown[0].prompt.contains(QStringLiteral("Line: 1\r\n")));
        EXPECT_LT(Dialogs().shown[0].prompt.size(), 600);
    }
}

// Documents that are refused before they are parsed: bytes that stop being UTF-8 after the first
// 200, a file of 3 GB (a header, then zeros), an album that is a link to the zero device and a cover
// that is a link to the process's own memory or to the zero device. Each is named with the reason, its whole backup is
// offered and taken, within bounded memory; a save over a link then says why it cannot be made.
TEST_F(AlbumIoTest, ADocumentRefusedUnreadIsNamedAndItsWholeBackupOffered) {
    const QByteArray albumBytes = platform::ReadFileBytes(album("Trip/Trip.aml"));
    const QByteArray coverBytes = platform::ReadFileBytes(album("Trip/Trip.cml"));
    QByteArray notUtf8 = albumBytes;
    notUtf8.replace(R"(<PAGE NR="2"/>)", R"(<PAGE NR="2"/><PAGE NR="3"><TEXT LEFT="1" TOP="2" WIDTH="3" HEIGHT="4">caf)"
                                            "\xE9 \xED\xA0\x80</TEXT></PAGE>");
    ASSERT_GT(notUtf8.indexOf("\xE9"), 200);
    enum class Made { Bytes, Sparse, Link };
    struct Case {
        const char* what;
        const char* file;
        Made made;
        QByteArray bytes; // the bytes, the header of the sparse file, or the link's target
        const char* damagedKey;
        QString reason;
    };
    const Case cases[] = {
        {"not UTF-8 after its first 200 bytes", "Trip/Trip.aml", Made::Bytes, notUtf8, "AlbumDamaged1", QStringLiteral("not UTF-8")},
        {"3 GB, a header then zeros", "Trip/Trip.aml", Made::Sparse, R"(<ALBUM PAGETYPE="20A4" COVER="WP">)", "AlbumDamaged1",
         QStringLiteral("3072 MB")},
        {"an album linked to the zero device", "Trip/Trip.aml", Made::Link, "/dev/zero", "AlbumDamaged1",
         QStringLiteral("It is a link to /dev/zero.")},
        {"a cover linked to the process's memory", "Trip/Trip.cml", Made::Link, "/proc/self/mem", "CoverDamaged1",
         QStringLiteral("It is a link to /proc/self/mem.")},
        // Not a missing cover: named as the link it is, as the album document's link is.
        {"a cover linked to the zero device", "Trip/Trip.cml", Made::Link, "/dev/zero", "CoverDamaged1",
         QStringLiteral("It is a link to /dev/zero.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = album(c.file);
        WriteFile(album("Trip/Trip.aml"), albumBytes);
        WriteFile(album("Trip/Trip.cml"), coverBytes);
        WriteFile(path + QStringLiteral(".bak"), platform::ReadFileBytes(path));
        QFile::remove(path);
        if (c.made == Made::Link) {
            ASSERT_TRUE(QFile::link(QString::fromLatin1(c.bytes), path));
        } else {
            WriteFile(path, c.bytes);
            if (c.made == Made::Sparse) { ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(3) << 30), 0); }
        }
        Dialogs().Reset();
        Dialogs().msgBoxAnswers = {platform::vbYes};
        errors.clear();
        domAlbum.Clear();
        domCover.Clear();
        {
            testsupport::AllocationCap cap(int64_t(256) << 20);
            ASSERT_TRUE(cap.Set());
            ASSERT_TRUE(LoadAlbum(album("Trip/Trip.aml")));
        }
        ASSERT_EQ(Dialogs().shown.size(), 1);
        const QString prompt = Dialogs().shown[0].prompt;
        EXPECT_TRUE(prompt.startsWith(GetFromINI(QStringLiteral("frmVendaro"), QLatin1String(c.damagedKey)) + platform::vbCrLf +
                                      platform::ShownPath(path) + platform::vbCrLf))
            << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(c.reason)) << prompt.toStdString();
        EXPECT_TRUE(prompt.endsWith(platform::ShownPath(path + QStringLiteral(".bak")))) << "the backup offered";
        EXPECT_EQ(Attr(domAlbum.documentElement(), "PAGETYPE"), QStringLiteral("20A4"));
        EXPECT_FALSE(bSaved) << "opened from the backup";
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();

        Dialogs().Reset();
        const bool saved = SaveAlbum(album("Trip/Trip.aml"));
        if (c.made != Made::Link) {
            EXPECT_TRUE(saved);
            EXPECT_TRUE(Dialogs().shown.isEmpty());
            platform::XmlDocument back;
            EXPECT_TRUE(back.Load(path)) << "written whole over the damaged file";
            continue;
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(Dialogs().shown.size(), 1);
        const QString text = Dialogs().shown[0].prompt;
        const auto ini = [](const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QLatin1String(key)); };
        EXPECT_EQ(text, ini("SaveLink1") + platform::vbCrLf + platform::ShownPath(path) + platform::vbCrLf + platform::vbCrLf +
                            ini("SaveBackupLink2") + platform::vbCrLf + QString::fromLatin1(c.bytes) + platform::vbCrLf + platform::vbCrLf +
                            ini("SaveBackupLink3"));
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link stays as it was";
        QFile::remove(path);
    }
}

// A backup that is a link out of the album folder is no backup of it, though the file it points to
// is a whole document: the damaged document is named and the album is not opened, for the album
// document and for the cover document alike.
TEST_F(AlbumIoTest, ABackupLinkedOutOfTheFolderIsNotOffered) {
    const QByteArray albumBytes = platform::ReadFileBytes(album("Trip/Trip.aml"));
    const QByteArray coverBytes = platform::ReadFileBytes(album("Trip/Trip.cml"));
    const struct {
        const char* file;
        const char* notOpenedKey;
    } cases[] = {{"Trip/Trip.aml", "AlbumDamaged2"}, {"Trip/Trip.cml", "CoverDamaged2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = album(c.file);
        WriteFile(album("Trip/Trip.aml"), albumBytes);
        WriteFile(album("Trip/Trip.cml"), coverBytes);
        // A whole document of the same kind beside the albums root, and the backup a link to it.
        const QString outside = root.filePath(QStringLiteral("Outside.") + QFileInfo(path).suffix());
        WriteFile(outside, platform::ReadFileBytes(path));
        WriteFile(path, "<unclosed");
        QFile::remove(path + QStringLiteral(".bak"));
        ASSERT_TRUE(QFile::link(outside, path + QStringLiteral(".bak")));
        Dialogs().Reset();
        Dialogs().msgBoxAnswers = {platform::vbYes};
        errors.clear();
        domAlbum.Clear();
        domCover.Clear();
        EXPECT_FALSE(LoadAlbum(album("Trip/Trip.aml"))) << "no backup to open from";
        ASSERT_EQ(Dialogs().shown.size(), 1);
        const QString prompt = Dialogs().shown[0].prompt;
        EXPECT_TRUE(prompt.endsWith(GetFromINI(QStringLiteral("frmVendaro"), QLatin1String(c.notOpenedKey))))
            << "a backup linked out of the album folder was offered: " << prompt.toStdString();
        EXPECT_FALSE(prompt.contains(platform::ShownPath(path + QStringLiteral(".bak"))));
        QFile::remove(path + QStringLiteral(".bak"));
        QFile::remove(outside);
    }
    WriteFile(album("Trip/Trip.aml"), albumBytes);
    WriteFile(album("Trip/Trip.cml"), coverBytes);
}

// A photo cover's missing document is named to the user, who goes on with a fresh cover that the
// album holds as an unsaved change.
TEST_F(AlbumIoTest, AMissingCoverDocumentIsNamedAndReplacedByAFreshOne) {
    Catalogue().CreateCML = [this] {
        hooks << QStringLiteral("CreateCML");
        domCover.ResetWithRoot("COVER");
    };
    sChanged = QStringLiteral("*");
    QFile::remove(album("Trip/Trip.cml"));
    ASSERT_TRUE(LoadAlbum(album("Trip/Trip.aml")));
    ASSERT_EQ(Dialogs().shown.size(), 1);
    const QString prompt = Dialogs().shown[0].prompt;
    EXPECT_TRUE(prompt.contains(album("Trip/Trip.cml"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.startsWith(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("CoverMissing1"))));
    EXPECT_TRUE(prompt.endsWith(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("CoverMissing2"))));
    EXPECT_EQ(platform::MsgBoxIcon(Dialogs().shown[0].style), platform::vbExclamation);
    EXPECT_TRUE(hooks.contains(QStringLiteral("CreateCML")));
    EXPECT_TRUE(domCover.HasRoot());
    EXPECT_TRUE(window.window.calls.contains(QStringLiteral("DocumentReplaced")));
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.isEmpty()) << "a missing file of the user's is no fault of the program";
    sChanged.clear();
}

// What a killed save left in the album folder goes when the album is opened; files of other names,
// and what a link among the leftovers points to, stay.
TEST_F(AlbumIoTest, OpeningRemovesTheTemporaryFilesOfAKilledSave) {
    QTemporaryDir outside;
    const QString kept = outside.filePath(QStringLiteral("kept.txt"));
    WriteFile(kept, "kept");
    const QStringList leftovers = {".Trip.aml.saving-Ab3dE9", ".Trip.cml.saving-zzzzzz", ".copy-QwErTy", "Trip.aml.tmp",
                                   "Trip.cml.tmp"};
    const QStringList others = {"Trip.aml.backup", ".copy-toolong", "1_.bmp", "Trip.aml.tmp.txt", "Other.aml.tmp",
                                ".Trip.aml.saving-short", "notes.tmp"};
    for (const QString& name : leftovers + others) WriteFile(album("Trip/") + name, "x");
    QFile::remove(album("Trip/Trip.cml.tmp"));
    ASSERT_TRUE(QFile::link(kept, album("Trip/Trip.cml.tmp")));

    ASSERT_TRUE(LoadAlbum(album("Trip/Trip.aml")));

    for (const QString& name : leftovers) EXPECT_FALSE(QFileInfo(album("Trip/") + name).isSymLink() || QFile::exists(album("Trip/") + name)) << name.toStdString();
    for (const QString& name : others) EXPECT_TRUE(QFile::exists(album("Trip/") + name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(album("Trip/Trip.aml")));
    EXPECT_TRUE(QFile::exists(album("Trip/Trip.cml")));
    EXPECT_EQ(platform::ReadFileBytes(kept), QByteArray("kept"));
}

// A cover document cut short is named to the user with the parser's message and both files are
// left as they are. Where its backup is whole (it parses, with the cover's root) the user may open
// the album with that cover, which a save then writes, the backup kept; otherwise, or when the user
// declines, the album is not opened.
TEST_F(AlbumIoTest, ADamagedCoverDocumentIsNamedAndItsWholeBackupOffered) {
    enum class Backup { None, Damaged, OtherRoot, Whole };
    struct Case {
        const char* label;
        Backup backup;
        int answer; // 0: no question is asked
        bool opens;
    };
    const Case cases[] = {
        {"no backup", Backup::None, 0, false},
        {"a damaged backup", Backup::Damaged, 0, false},
        {"a backup of an album document", Backup::OtherRoot, 0, false},
        {"a whole backup, taken", Backup::Whole, platform::vbYes, true},
        {"a whole backup, declined", Backup::Whole, platform::vbNo, false},
    };
    const QByteArray albumBytes = platform::ReadFileBytes(album("Trip/Trip.aml"));
    const QByteArray damaged = platform::ReadFileBytes(album("Trip/Trip.cml")).left(40);
    const QByteArray whole = R"(<COVER PAPERCOLOR="00FF00"><PAGE NR="1"/></COVER>)";
    sLanguage = QStringLiteral("de");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WriteFile(album("Trip/Trip.cml"), damaged);
        QFile::remove(album("Trip/Trip.cml.bak"));
        if (c.backup != Backup::None)
            WriteFile(album("Trip/Trip.cml.bak"), c.backup == Backup::Whole ? whole : c.backup == Backup::OtherRoot ? albumBytes : damaged);
        Dialogs().Reset();
        if (c.answer) Dialogs().msgBoxAnswers = {c.answer};
        window.window.calls.clear();
        domAlbum.Clear();
        domCover.Clear();

        EXPECT_EQ(LoadAlbum(album("Trip/Trip.aml")), c.opens);

        ASSERT_EQ(Dialogs().shown.size(), 1);
        const QString prompt = Dialogs().shown[0].prompt;
        EXPECT_TRUE(prompt.startsWith(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("CoverDamaged1")) + platform::vbCrLf +
                                      album("Trip/Trip.cml") + platform::vbCrLf))
            << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QStringLiteral("Line: 1\r\n"))) << "the parser's message";
        if (c.answer) {
            EXPECT_EQ(Dialogs().shown[0].style, platform::vbYesNo | platform::vbExclamation);
            EXPECT_TRUE(prompt.endsWith(album("Trip/Trip.cml.bak"))) << prompt.toStdString();
        } else {
            EXPECT_EQ(Dialogs().shown[0].style, platform::vbCritical);
        }
        // Nothing is written while opening.
        EXPECT_EQ(platform::ReadFileBytes(album("Trip/Trip.aml")), albumBytes);
        EXPECT_EQ(platform::ReadFileBytes(album("Trip/Trip.cml")), damaged);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
        if (!c.opens) {
            EXPECT_FALSE(domAlbum.HasRoot());
            EXPECT_FALSE(domCover.HasRoot());
            EXPECT_FALSE(window.window.calls.contains(QStringLiteral("DocumentReplaced")));
            continue;
        }
        EXPECT_EQ(Attr(domCover.documentElement(), "PAPERCOLOR"), QStringLiteral("00FF00"));
        EXPECT_TRUE(window.window.calls.contains(QStringLiteral("DocumentReplaced")));
        EXPECT_FALSE(bSaved) << "held as a change until it is saved";
        // The album can be saved again: the pair on disk is whole once more.
        ASSERT_TRUE(SaveAlbum(album("Trip/Trip.aml")));
        platform::XmlDocument cover;
        ASSERT_TRUE(cover.Load(album("Trip/Trip.cml")));
        EXPECT_EQ(Attr(cover.documentElement(), "PAPERCOLOR"), QStringLiteral("00FF00"));
        EXPECT_EQ(platform::ReadFileBytes(album("Trip/Trip.cml.bak")), whole) << "the damaged file is never kept over the whole backup";
        WriteFile(album("Trip/Trip.aml"), albumBytes);
    }
    sLanguage.clear();
}

// Opened from the backup of its damaged cover document, an album that then drops its cover document
// (a cover type without one) saves without writing the cover: the damaged file and its whole backup
// both stay, however often it is saved.
TEST_F(AlbumIoTest, ACoverNoLongerWrittenKeepsTheBackupItWasOpenedFrom) {
    const QByteArray damaged = "<ALBUM/>";
    const QByteArray whole = R"(<COVER PAPERCOLOR="00FF00"><PAGE NR="1"/></COVER>)";
    WriteFile(album("Trip/Trip.cml"), damaged);
    WriteFile(album("Trip/Trip.cml.bak"), whole);
    Dialogs().msgBoxAnswers = {platform::vbYes};
    sLanguage = QStringLiteral("de");
    ASSERT_TRUE(LoadAlbum(album("Trip/Trip.aml")));
    ASSERT_EQ(Attr(domCover.documentElement(), "PAPERCOLOR"), QStringLiteral("00FF00"));

    bCoverDoc = false;
    ASSERT_TRUE(SaveAlbum(album("Trip/Trip.aml")));
    ASSERT_TRUE(SaveAlbum(album("Trip/Trip.aml")));

    EXPECT_EQ(platform::ReadFileBytes(album("Trip/Trip.cml")), damaged);
    EXPECT_EQ(platform::ReadFileBytes(album("Trip/Trip.cml.bak")), whole);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
    sLanguage.clear();
}

// The album folder's files as a save killed at one of its steps leaves them: the seam copies them
// into another albums root when the step starts, and the save runs on.
class KilledSaveTest : public AlbumIoTest {
protected:
    void SetUp() override {
        AlbumIoTest::SetUp();
        ASSERT_TRUE(killed.isValid());
        sLanguage = QStringLiteral("de");
        oldAlbum = platform::ReadFileBytes(album("Trip/Trip.aml"));
        oldCover = platform::ReadFileBytes(album("Trip/Trip.cml"));
    }
    // The fixture pair in the album folder, opened and changed; the killed copy gone.
    void OpenChanged() {
        QDir(killedAt("Trip")).removeRecursively();
        for (const QString& name : QDir(album("Trip")).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(album("Trip/") + name);
        WriteFile(album("Trip/Trip.aml"), oldAlbum);
        WriteFile(album("Trip/Trip.cml"), oldCover);
        WriteFile(album("Trip/1_.bmp"), "bitmap");
        ASSERT_TRUE(LoadAlbum(album("Trip/Trip.aml")));
        platform::SetAttr(domAlbum.documentElement(), "ORDER", QStringLiteral("new"));
        platform::SetAttr(domCover.documentElement(), "PAPERCOLOR", QStringLiteral("000000"));
    }
    void TearDown() override {
        platform::SetSafeFileFailureForTesting({});
        sLanguage.clear();
        AlbumIoTest::TearDown();
    }
    // Saves the open album, the folder copied as it is when the nth step of that kind (on a target
    // whose name ends in targetEnd) starts. False when the save never came to that step.
    bool SaveKilledAt(platform::SafeFileStep step, const QString& targetEnd, int nth = 1) {
        int seen = 0;
        bool copied = false;
        const testsupport::FailingWrites seam([&](platform::SafeFileStep s, const QString& target) {
            if (s == step && target.endsWith(targetEnd) && ++seen == nth) copied = CopyFolder(album("Trip"), killedAt("Trip"));
            return false;
        });
        EXPECT_TRUE(SaveAlbum(album("Trip/Trip.aml")));
        newAlbum = DocumentBytes(domAlbum);
        newCover = DocumentBytes(domCover);
        return copied;
    }
    static bool CopyFolder(const QString& from, const QString& to) {
        QDir().mkpath(to);
        for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!QFile::copy(from + u'/' + name, to + u'/' + name)) return false;
        return true;
    }
    QString killedAt(const char* relative) const { return killed.filePath(QString::fromLatin1(relative)); }
    QStringList KilledFolder() const {
        return QDir(killedAt("Trip")).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    QTemporaryDir killed;
    QByteArray oldAlbum, oldCover, newAlbum, newCover;
};

// Killed at any step of the save, the open finds the old pair or the new one, each whole and
// silently: a save cut between the two renames is finished by the open. The pair's note and the
// temporary files go.
TEST_F(KilledSaveTest, AnOpenAfterAKilledSaveFindsTheOldPairOrTheNewOne) {
    using platform::SafeFileStep;
    struct Case {
        const char* label;
        SafeFileStep step;
        const char* target;
        int nth;
        bool newPair;
    };
    const Case cases[] = {
        {"writing the album", SafeFileStep::Write, "Trip.aml", 1, false},
        {"writing the note", SafeFileStep::Rename, ".Trip.aml.pair", 1, false},
        {"the note written", SafeFileStep::SyncFolder, "Trip/", 1, false},
        {"before the album's rename", SafeFileStep::Rename, "Trip.aml", 1, false},
        {"between the renames", SafeFileStep::Rename, "Trip.cml", 1, true},
        {"after both renames", SafeFileStep::SyncFolder, "Trip/", 2, true},
        {"committing the page bitmaps", SafeFileStep::Create, "1.bmp", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenChanged();
        ASSERT_TRUE(SaveKilledAt(c.step, QString::fromLatin1(c.target), c.nth)) << "the save has that step";
        Dialogs().Reset();

        ASSERT_TRUE(LoadAlbum(killedAt("Trip/Trip.aml")));

        EXPECT_TRUE(Dialogs().shown.isEmpty());
        EXPECT_TRUE(bSaved);
        const QByteArray wantAlbum = c.newPair ? newAlbum : oldAlbum, wantCover = c.newPair ? newCover : oldCover;
        EXPECT_EQ(platform::ReadFileBytes(killedAt("Trip/Trip.aml")), wantAlbum);
        EXPECT_EQ(platform::ReadFileBytes(killedAt("Trip/Trip.cml")), wantCover);
        EXPECT_EQ(DocumentBytes(domCover), wantCover);
        for (const QString& name : KilledFolder())
            EXPECT_TRUE(QStringList({"Trip.aml", "Trip.cml", "Trip.aml.bak", "Trip.cml.bak", "1_.bmp", "1.bmp"}).contains(name))
                << name.toStdString();
    }
}

// A new album beside an old cover whose new file is lost: the open says so, names both files and
// offers the backups, which belong together. Either choice opens the album held as a change, the
// files left as they are until a save makes them one pair again.
TEST_F(KilledSaveTest, AMixedPairIsNamedAndItsBackupsOffered) {
    struct Case {
        const char* label;
        bool backups;
        int answer; // 0: no question is asked
        bool fromBackups;
    };
    const Case cases[] = {
        {"backups taken", true, platform::vbYes, true},
        {"backups declined", true, platform::vbNo, false},
        {"no whole backups", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenChanged();
        ASSERT_TRUE(SaveKilledAt(platform::SafeFileStep::Rename, QStringLiteral("Trip.cml")));
        for (const QString& name : KilledFolder())
            if (platform::IsLeftoverTemporaryName(name)) QFile::remove(killedAt("Trip/") + name);
        if (!c.backups) WriteFile(killedAt("Trip/Trip.aml.bak"), "<ALBUM");
        const QStringList before = KilledFolder();
        Dialogs().Reset();
        if (c.answer) Dialogs().msgBoxAnswers = {c.answer};

        ASSERT_TRUE(LoadAlbum(killedAt("Trip/Trip.aml")));

        ASSERT_EQ(Dialogs().shown.size(), 1);
        const QString prompt = Dialogs().shown[0].prompt;
        const QString named = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("PairMixed1")) + platform::vbCrLf +
                              killedAt("Trip/Trip.aml") + platform::vbCrLf + killedAt("Trip/Trip.cml");
        EXPECT_TRUE(prompt.startsWith(named)) << prompt.toStdString();
        if (c.answer) {
            EXPECT_EQ(Dialogs().shown[0].style, platform::vbYesNo | platform::vbExclamation);
            EXPECT_TRUE(prompt.endsWith(killedAt("Trip/Trip.aml.bak") + platform::vbCrLf + killedAt("Trip/Trip.cml.bak")));
        } else {
            EXPECT_EQ(Dialogs().shown[0].style, platform::vbExclamation);
        }
        EXPECT_EQ(DocumentBytes(domAlbum), c.fromBackups ? oldAlbum : newAlbum);
        EXPECT_EQ(DocumentBytes(domCover), oldCover);
        EXPECT_FALSE(bSaved);
        EXPECT_EQ(KilledFolder(), before) << "nothing is written or removed by the open";
        EXPECT_EQ(platform::ReadFileBytes(killedAt("Trip/Trip.aml")), newAlbum);

        // Saved, the pair is whole: the next open is silent.
        ASSERT_TRUE(SaveAlbum(killedAt("Trip/Trip.aml")));
        Dialogs().Reset();
        ASSERT_TRUE(LoadAlbum(killedAt("Trip/Trip.aml")));
        EXPECT_TRUE(Dialogs().shown.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(killedAt("Trip/.Trip.aml.pair")));
    }
}

TEST_F(AlbumIoTest, OpeningTakesTheFolderAboveTheAlbumFolderAsAlbumsRoot) {
    Dialogs().textAnswers = {album("Trip/Trip.aml")};
    OpenAlbum();
    EXPECT_EQ(sAlbumName, QStringLiteral("Trip"));
    EXPECT_EQ(sAlbumsRoot, root.path() + u'/');
    EXPECT_EQ(Attr(domAlbum.documentElement(), "PAGETYPE"), QStringLiteral("20A4"));
    ASSERT_EQ(Dialogs().shown.size(), 1);
    const auto& dialog = Dialogs().shown[0];
    EXPECT_EQ(dialog.kind, QStringLiteral("File"));
    EXPECT_EQ(dialog.title, QStringLiteral("Open Album"));
    EXPECT_EQ(dialog.prompt, QStringLiteral("Album Markup Files (*.aml)|*.aml"));
    EXPECT_EQ(dialog.style, 0); // an open dialog

    // Outside Windows a "\" belongs to a file's name, which the stored form cannot hold: the file is
    // reported and nothing opens.
    Dialogs().Reset();
    Dialogs().textAnswers = {root.path() + QStringLiteral("/Trip\\Trip.aml")};
    domAlbum = platform::XmlDocument();
    OpenAlbum();
    EXPECT_EQ(sAlbumsRoot, root.path() + u'/');
    EXPECT_FALSE(domAlbum.HasRoot());
    EXPECT_EQ(errors, QStringList{QStringLiteral("52 frmVendaro:OpenAlbum")});
    errors.clear();
}

TEST_F(AlbumIoTest, OpeningRefusesAFileOutsideAFolderOfItsName) {
    for (const QString& file : {album("Stray/Trip.aml"), QStringLiteral("Trip.aml"), QStringLiteral("/Trip.aml")}) {
        Dialogs().Reset();
        Dialogs().textAnswers = {file};
        OpenAlbum();
        EXPECT_EQ(sAlbumName, QStringLiteral("Before")) << file.toStdString();
        EXPECT_EQ(sAlbumsRoot, QStringLiteral("C:\\Before\\"));
        EXPECT_FALSE(domAlbum.HasRoot());
        ASSERT_EQ(Dialogs().shown.size(), 2) << file.toStdString();
        EXPECT_TRUE(Dialogs().shown[1].prompt.startsWith(QStringLiteral("An album file must lie in a folder")));
        EXPECT_TRUE(Dialogs().shown[1].prompt.endsWith(file));
        EXPECT_EQ(Dialogs().shown[1].title, QStringLiteral("Vendaro"));
    }
    EXPECT_TRUE(window.window.calls.isEmpty());
}

TEST_F(AlbumIoTest, CancellingTheOpenDialogChangesNothing) {
    OpenAlbum();
    EXPECT_EQ(sAlbumName, QStringLiteral("Before"));
    EXPECT_EQ(sAlbumsRoot, QStringLiteral("C:\\Before\\"));
    EXPECT_EQ(Dialogs().shown.size(), 1);
    EXPECT_TRUE(window.window.calls.isEmpty());
}

TEST(OwnPictureFile, IsANameOfDigitsWithAnExtension) {
    const std::pair<const char*, bool> cases[] = {
        {"12.jpg", true}, {"0.gif", true}, {"007.JPG", true}, {".jpg", false}, {"", false},
        {"_1.jpg", false}, {"x1.jpg", false}, {"White.jpg", false}, {"1.jpeg", false}, {"12", false},
    };
    for (const auto& [name, own] : cases) EXPECT_EQ(IsOwnPictureFile(QString::fromLatin1(name)), own) << name;
}

// Pictures go before texts; every other node (elements of other names with their own children,
// text, comments, processing instructions, CDATA) moves with the frame before it.
TEST(CntFigsInDom, PutsPicturesBeforeTextsAndKeepsEveryOtherNode) {
    struct Case {
        const char* what;
        const char* page;
        const char* stored;
    };
    const Case cases[] = {
        {"a picture after a text", R"(<TEXT A="t1">one<B/></TEXT><PICTURE FILE="_1.jpg" SOURCE="s"><X/></PICTURE><CLIPART/>)",
         R"(<PICTURE FILE="_1.jpg" SOURCE="s"/><CLIPART/><TEXT A="t1">one<B/></TEXT>)"},
        {"other elements with the frame they follow",
         R"(<NEW1><C/></NEW1><TEXT A="t1"/><NEW2/><PICTURE/><NEW3/>text<TEXT A="t2"/><FIXED_PICTURE/><NEW4/>)",
         R"(<NEW1><C/></NEW1><PICTURE/><NEW3/>text<FIXED_PICTURE/><NEW4/><TEXT A="t1"/><NEW2/><TEXT A="t2"/>)"},
        {"other kinds of node with the frame they follow",
         R"(<!--first--><TEXT A="t1"/><?after t1?><PICTURE/><![CDATA[after <p>]]><!--still--><TEXT A="t2"/><!--last-->)",
         R"(<!--first--><PICTURE/><![CDATA[after <p>]]><!--still--><TEXT A="t1"/><?after t1?><TEXT A="t2"/><!--last-->)"},
        {"already in order", R"(<NEW1/><PICTURE/><NEW2/>text<TEXT/><NEW3/>)", R"(<NEW1/><PICTURE/><NEW2/>text<TEXT/><NEW3/>)"},
        {"nothing known", R"(<NEW1/><NEW2 A="1"/>)", R"(<NEW1/><NEW2 A="1"/>)"},
    };
    for (const Case& c : cases) {
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.LoadXML(QStringLiteral("<ALBUM><PAGE>%1</PAGE></ALBUM>").arg(QString::fromUtf8(c.page)))) << c.what;
        CntFigsInDom(doc);
        EXPECT_EQ(doc.xml(), QStringLiteral("<ALBUM><PAGE>%1</PAGE></ALBUM>").arg(QString::fromUtf8(c.stored))) << c.what;
    }
}

TEST(CntFigsInDom, CountsNothingInAnEmptyDocument) {
    platform::XmlDocument empty;
    EXPECT_EQ(CntFigsInDom(empty), 0);
}

TEST(CntFigsInDom, CountsEachFileOnceAcrossPagesAndKinds) {
    QByteArray many = "<ALBUM>";
    for (int p = 0; p < 30; ++p) {
        many += "<PAGE>";
        for (int i = 0; i < 10; ++i) many += "<PICTURE FILE=\"_" + QByteArray::number(p * 10 + i) + ".jpg\" SOURCE=\"s\"/>";
        many += "<PICTURE FILE=\"_0.jpg\" SOURCE=\"s\"/></PAGE>";
    }
    many += "</ALBUM>";
    const struct {
        const char* what;
        QByteArray xml;
        int count;
    } cases[] = {
        {"one file in frames on two pages",
         R"(<ALBUM><PAGE><PICTURE FILE="a.jpg" SOURCE="s"/><PICTURE FILE="a.jpg" SOURCE="t"/></PAGE>)"
         R"(<PAGE><FIXED_PICTURE FILE="a.jpg" SOURCE="s"/></PAGE></ALBUM>)",
         1},
        {"names that differ in case",
         R"(<ALBUM><PAGE><PICTURE FILE="a.jpg" SOURCE="s"/><PICTURE FILE="A.JPG" SOURCE="s"/></PAGE></ALBUM>)", 2},
        {"a background that a frame shows too",
         R"(<ALBUM BACKGROUND="12.jpg"><PAGE BACKGROUND="12.jpg"><PICTURE FILE="12.jpg" SOURCE="s"/></PAGE></ALBUM>)", 1},
        {"clip-art with a source", R"(<ALBUM><PAGE><CLIPART FILE="x.gif" SOURCE="s"/></PAGE></ALBUM>)", 1},
        {"frames without a source or a file",
         R"(<ALBUM><PAGE><PICTURE FILE="a.jpg"/><PICTURE SOURCE="s"/><PICTURE FILE="" SOURCE="s"/></PAGE></ALBUM>)", 0},
        {"300 files, one of them on every page", many, 300},
    };
    for (const auto& c : cases) {
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.LoadXML(QString::fromUtf8(c.xml))) << c.what;
        EXPECT_EQ(CntFigsInDom(doc), c.count) << c.what;
    }
}

// A saved document holds exactly the bytes the editor writes, also where the serialiser's pieces
// fill its buffer several times over.
TEST(DocumentBytesTest, ASavedDocumentHoldsTheEditorsBytes) {
    QTemporaryDir dir;
    platform::XmlDocument doc;
    QString text = QStringLiteral("<ALBUM LANG=\"de\">");
    for (int p = 1; p <= 20000; ++p) text += QStringLiteral("<PAGE NR=\"%1\"><TEXT>Grüße &amp; €</TEXT></PAGE>").arg(p);
    ASSERT_TRUE(doc.LoadXML(text + QStringLiteral("</ALBUM>")));
    const QString path = dir.filePath(QStringLiteral("a.aml"));
    doc.Save(path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_GT(bytes.size(), 1024 * 1024);
    EXPECT_EQ(bytes, DocumentBytes(doc));
    EXPECT_TRUE(bytes.startsWith("<ALBUM LANG=\"de\"><PAGE NR=\"1\">"));
}

} // namespace
