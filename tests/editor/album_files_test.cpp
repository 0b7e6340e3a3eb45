// The album's files: on the real main window, opening an album whose cover document is missing, or
// one of whose documents cannot be read, and saving it from the menu; a link where a backup belongs;
// and the page bitmaps that opening writes.
#include "editor/main_window_fixture.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "document/album_state.h"
#include "document/save_album.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/failing_writes.h"
#include "support/recording_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>

#include <cerrno>
#include <deque>
#include <optional>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using testsupport::Dialogs;

class AlbumFilesTest : public MainWindowTest {
protected:
    QString inAlbum(const QString& name) const { return platform::NativePath(sAlbumsRoot + QStringLiteral("Book/") + name); }
    static QString text(const char* key) { return GetFromINI(QStringLiteral("frmVendaro"), QString::fromLatin1(key)); }
    // File > Open through its file dialog, the message boxes answered in turn.
    static void openFromMenu(frmVendaro& main, const QString& path, std::deque<int> answers = {}) {
        Dialogs().Reset();
        Dialogs().textAnswers.push_back(path);
        Dialogs().msgBoxAnswers = std::move(answers);
        main.Menu(QStringLiteral("mnuOpen"))->Click();
    }
    static QList<testsupport::ShownDialog> messages() {
        QList<testsupport::ShownDialog> boxes;
        for (const auto& d : Dialogs().shown)
            if (d.kind == QStringLiteral("MsgBox")) boxes << d;
        return boxes;
    }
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

// A document that cannot be read, or whose root is the other document's (an album saved as the
// cover), is named with why and its whole backup offered. Taken, the album opens from the backup; the
// save then writes the damaged file anew and leaves the backup byte for byte as it was.
TEST_F(AlbumFilesTest, ADamagedDocumentOpensFromItsWholeBackupWhichTheSaveKeeps) {
    struct Case {
        const char* album;
        const char* damagedFile; // "aml" or "cml"
        QByteArray damaged;
        const char* firstText;
        QString why; // in the message
    };
    const Case cases[] = {
        {"WrongCover", "cml", "<ALBUM/>", "CoverDamaged1", text("RootWrong.Found") + QStringLiteral(" <ALBUM>")},
        {"WrongAlbum", "aml", "<COVER/>", "AlbumDamaged1", text("RootWrong.Found") + QStringLiteral(" <COVER>")},
        {"CutAlbum", "aml", "<ALBUM PAGETYPE=\"12A4\" COVER=\"WP\"><PAGE NR=\"1\"><TEXT COLOR=\"0", "AlbumDamaged1",
         QStringLiteral("Line: 1\r\n")},
        {"NotUtf8Album", "aml",
         "<ALBUM PAGETYPE=\"12A4\" COVER=\"WP\">" + QByteArray(200, ' ') + "<PAGE NR=\"1\"><TEXT>caf\xE9 \xED\xA0\x80</TEXT></PAGE></ALBUM>",
         "AlbumDamaged1", QStringLiteral("not UTF-8")},
    };
    frmVendaro& main = loadSized();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.album);
        const QString name = QLatin1String(c.album);
        const QString path = writeAlbum(name, QStringLiteral("12A4"), QStringLiteral("WP"), 24);
        const QString damagedPath = path.left(path.size() - 3) + QLatin1String(c.damagedFile), backup = damagedPath + QStringLiteral(".bak");
        // The backup is the user's document, marked so that what opens can be told from it.
        QByteArray whole = platform::ReadFileBytes(damagedPath);
        whole.insert(whole.indexOf(c.damagedFile == QByteArray("aml") ? "<ALBUM" : "<COVER") + 6, " MARK=\"backup\"");
        writeFile(platform::NativePath(backup), whole);
        writeFile(platform::NativePath(damagedPath), c.damaged);
        bSaved = true;
        errors.clear();

        openFromMenu(main, path, {platform::vbYes});

        const auto boxes = messages();
        EXPECT_EQ(boxes.size(), 1);
        if (!boxes.isEmpty()) {
            const QString prompt = boxes[0].prompt;
            EXPECT_TRUE(prompt.startsWith(text(c.firstText) + platform::vbCrLf + platform::ShownPath(damagedPath) + platform::vbCrLf))
                << prompt.toStdString();
            EXPECT_TRUE(prompt.contains(c.why)) << prompt.toStdString();
            EXPECT_TRUE(prompt.endsWith(platform::vbCrLf + platform::ShownPath(backup))) << prompt.toStdString();
            EXPECT_EQ(boxes[0].style, platform::vbYesNo | platform::vbExclamation);
        }
        EXPECT_EQ(platform::ReadFileBytes(damagedPath), c.damaged) << "left as it is until saved";
        EXPECT_EQ(domAlbum.documentElement().select_nodes("PAGE").size(), 24u);
        EXPECT_EQ(domCover.documentElement().select_nodes("PAGE").size(), 4u);
        EXPECT_TRUE(main.Caption().endsWith(u' ' + sChanged)) << "held as a change: " << main.Caption().toStdString();

        Dialogs().Reset();
        main.Menu(QStringLiteral("mnuSave"))->Trigger();

        EXPECT_TRUE(Dialogs().shown.isEmpty());
        EXPECT_TRUE(bSaved);
        EXPECT_EQ(platform::ReadFileBytes(backup), whole) << "the whole backup, byte for byte";
        platform::XmlDocument saved;
        ASSERT_TRUE(saved.Load(damagedPath));
        EXPECT_EQ(platform::Attr(saved.documentElement(), "MARK"), QStringLiteral("backup"));
        // Written anew, the file is backed up by the next save as any other.
        const QByteArray written = platform::ReadFileBytes(damagedPath);
        main.Menu(QStringLiteral("mnuSave"))->Trigger();
        EXPECT_EQ(platform::ReadFileBytes(backup), written);
        for (const auto& e : errors) ADD_FAILURE() << e.location.toStdString() << " " << e.number;
    }
}

// An album document that is a link to the zero device, or a cover document linked to the process's
// own memory, is named as such on opening and its backup offered; taken, the album opens, and the
// save says that a link stands where the document belongs and where it points, leaving it alone,
// in that one message.
TEST_F(AlbumFilesTest, ADocumentLinkedToADeviceIsNamedOnOpenAndInTheSave) {
    const struct {
        const char* file;
        const char* target;
        const char* firstText;
    } cases[] = {{"Book.aml", "/dev/zero", "AlbumDamaged1"}, {"Book.cml", "/proc/self/mem", "CoverDamaged1"}};
    frmVendaro& main = loadSized();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = writeAlbum(QStringLiteral("Book"), QStringLiteral("12A4"), QStringLiteral("WP"), 24);
        const QString document = inAlbum(QLatin1String(c.file)), backup = document + QStringLiteral(".bak");
        ASSERT_TRUE(QFile::remove(backup) || !QFileInfo::exists(backup));
        ASSERT_TRUE(QFile::rename(document, backup));
        ASSERT_TRUE(QFile::link(QLatin1String(c.target), document));
        errors.clear();

        openFromMenu(main, path, {platform::vbYes});

        auto boxes = messages();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].prompt.startsWith(text(c.firstText) + platform::vbCrLf + platform::ShownPath(document) + platform::vbCrLf))
            << boxes[0].prompt.toStdString();
        EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("It is a link to ") + QLatin1String(c.target) + u'.')) << boxes[0].prompt.toStdString();
        EXPECT_TRUE(boxes[0].prompt.endsWith(platform::vbCrLf + platform::ShownPath(backup)));
        EXPECT_EQ(domAlbum.documentElement().select_nodes("PAGE").size(), 24u);
        EXPECT_EQ(domCover.documentElement().select_nodes("PAGE").size(), 4u);

        Dialogs().Reset();
        main.Menu(QStringLiteral("mnuSave"))->Trigger();

        boxes = messages();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].prompt, text("SaveLink1") + platform::vbCrLf + platform::ShownPath(document) + platform::vbCrLf +
                                       platform::vbCrLf + text("SaveBackupLink2") + platform::vbCrLf + QLatin1String(c.target) +
                                       platform::vbCrLf + platform::vbCrLf + text("SaveBackupLink3"));
        EXPECT_EQ(boxes[0].style, platform::vbCritical);
        EXPECT_FALSE(bSaved);
        EXPECT_TRUE(QFileInfo(document).isSymLink()) << "the link stays as it was";
        // A link where a document belongs is the user's machine's doing: told, not reported.
        for (const auto& e : errors) ADD_FAILURE() << "reported: " << e.location.toStdString() << " " << e.number;
        // Closed without saving: the album is changed.
        Dialogs().msgBoxAnswers = {platform::vbNo};
        main.Menu(QStringLiteral("mnuClose"))->Trigger();
        EXPECT_FALSE(domAlbum.HasRoot());
        QFile::remove(document);
    }
}

// The disk fails a save from the File menu (Ctrl+S): full, a folder without write rights, the album's
// folder deleted while the album is open. Each is told once, in words, with its cause; nothing is
// reported as the program's fault; the documents are byte for byte as they were (their backups those
// of the old files), and the album stays open and changed.
TEST_F(AlbumFilesTest, AFailingDiskIsToldWithItsCauseAndLosesNothing) {
    enum class Opening { Backup, Write };
    struct Case {
        const char* what;
        platform::SafeFileStep step;
        const char* failing; // the file whose step fails; nullptr: the album's folder is deleted
        int systemError;
        Opening opening;
        const char* cause;
    };
    const Case cases[] = {
        {"disk full writing the album", platform::SafeFileStep::Write, "Book.aml", ENOSPC, Opening::Write, "SaveDiskFull"},
        {"disk full writing the cover", platform::SafeFileStep::Write, "Book.cml", ENOSPC, Opening::Write, "SaveDiskFull"},
        {"disk full making the backup", platform::SafeFileStep::Write, "Book.aml.bak", ENOSPC, Opening::Backup, "SaveDiskFull"},
        {"folder without write rights", platform::SafeFileStep::Create, "Book.aml.bak", EACCES, Opening::Backup, "SaveNoRights"},
        {"read-only disk at the rename", platform::SafeFileStep::Rename, "Book.aml", EROFS, Opening::Write, "SaveNoRights"},
        {"album folder deleted", platform::SafeFileStep::Create, nullptr, 0, Opening::Write, "SaveFolderGone"},
    };
    frmVendaro& main = loadSized();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeAlbum(QStringLiteral("Book"), QStringLiteral("12A4"), QStringLiteral("WP"), 24);
        ASSERT_TRUE(open(QStringLiteral("Book"), path));
        main.Menu(QStringLiteral("mnuSave"))->Trigger(); // backups exist, as after any save
        platform::SetAttr(domAlbum.documentElement(), "ORDER", QStringLiteral("77"));
        DOMChanged();
        const QString folder = platform::NativePath(sAlbumsRoot + QStringLiteral("Book"));
        QMap<QString, QByteArray> before;
        for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden)) before[f] = platform::ReadFileBytes(folder + u'/' + f);
        std::optional<testsupport::FailingWrites> failing;
        if (c.failing) {
            const QString target = folder + u'/' + QLatin1String(c.failing);
            failing.emplace([target, step = c.step](platform::SafeFileStep s, const QString& at) { return s == step && at == target; },
                            c.systemError);
        } else {
            ASSERT_TRUE(QDir(folder).removeRecursively());
        }
        errors.clear();
        Dialogs().Reset();

        main.Menu(QStringLiteral("mnuSave"))->Trigger();

        const QString named = c.failing && QByteArray(c.failing) == "Book.cml" ? CoverPathOf(path) : path;
        const QString opening = c.opening == Opening::Backup
                                    ? text("SaveBackup") + platform::vbCrLf + platform::ShownPath(path)
                                    : QStringLiteral("Error saving DOM to '") + platform::ShownPath(named) + QStringLiteral("'.");
        QString cause = text(c.cause);
        if (QByteArray(c.cause) != "SaveDiskFull") cause += platform::vbCrLf + platform::ShownPath(FolderOf(path));
        const auto boxes = messages();
        ASSERT_EQ(boxes.size(), 1) << "told once";
        EXPECT_EQ(boxes[0].prompt, opening + platform::vbCrLf + platform::vbCrLf + cause + platform::vbCrLf + platform::vbCrLf +
                                       text("SaveKept"));
        EXPECT_EQ(boxes[0].style, platform::vbCritical);
        for (const auto& e : errors) ADD_FAILURE() << "reported as the program's fault: " << e.location.toStdString() << " " << e.number;
        EXPECT_FALSE(bSaved);
        EXPECT_TRUE(main.Caption().endsWith(u' ' + sChanged)) << main.Caption().toStdString();
        EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "ORDER"), QStringLiteral("77")) << "the change stays in the open album";
        if (c.failing) {
            QMap<QString, QByteArray> after;
            for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden)) after[f] = platform::ReadFileBytes(folder + u'/' + f);
            QMap<QString, QByteArray> expected = before;
            // A write fails after the backups of the old files were made.
            if (c.opening == Opening::Write)
                for (const char* document : {"Book.aml", "Book.cml"}) expected[QLatin1String(document) + QStringLiteral(".bak")] = before[QLatin1String(document)];
            EXPECT_EQ(after, expected) << "every file whole as it was, no other file left";
        }
        bSaved = true;
        main.Menu(QStringLiteral("mnuClose"))->Trigger();
        QDir(folder).removeRecursively();
    }
    for (const char* key : {"SaveDiskFull", "SaveNoRights", "SaveFolderGone", "SaveKept"}) EXPECT_FALSE(text(key).isEmpty()) << key;
}

// Declined, or with no whole backup (one of the other document's root is none), the album does not
// open and its files stay as they are.
TEST_F(AlbumFilesTest, ADamagedAlbumWithoutABackupTakenDoesNotOpen) {
    struct Case {
        const char* label;
        QByteArray backup; // empty: none
        int answer;        // 0: nothing is asked
    };
    const Case cases[] = {
        {"declined", "<ALBUM PAGETYPE=\"12A4\" COVER=\"WP\"/>", platform::vbNo},
        {"no backup", {}, 0},
        {"a backup of the other root", "<COVER/>", 0},
    };
    frmVendaro& main = loadSized();
    const QString path = writeAlbum(QStringLiteral("Book"), QStringLiteral("12A4"), QStringLiteral("WP"), 24);
    const QByteArray damaged = "<ALBUM PAGETYPE=\"12A4\"><PAGE";
    writeFile(inAlbum(QStringLiteral("Book.aml")), damaged);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(inAlbum(QStringLiteral("Book.aml.bak")));
        if (!c.backup.isEmpty()) writeFile(inAlbum(QStringLiteral("Book.aml.bak")), c.backup);
        bSaved = true;

        openFromMenu(main, path, c.answer ? std::deque<int>{c.answer} : std::deque<int>{});

        const auto boxes = messages();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].prompt.startsWith(text("AlbumDamaged1") + platform::vbCrLf + platform::ShownPath(path) + platform::vbCrLf))
            << boxes[0].prompt.toStdString();
        EXPECT_TRUE(boxes[0].prompt.contains(QStringLiteral("Line: 1\r\n"))) << "the parser's message";
        EXPECT_EQ(boxes[0].style, c.answer ? platform::vbYesNo | platform::vbExclamation : platform::vbCritical);
        if (!c.answer) { EXPECT_TRUE(boxes[0].prompt.endsWith(text("AlbumDamaged2"))); }
        EXPECT_FALSE(domAlbum.HasRoot());
        EXPECT_FALSE(main.Menu(QStringLiteral("mnuSave"))->Enabled()) << "no album is open";
        EXPECT_EQ(platform::ReadFileBytes(inAlbum(QStringLiteral("Book.aml"))), damaged);
        if (c.backup.isEmpty()) EXPECT_FALSE(QFileInfo::exists(inAlbum(QStringLiteral("Book.aml.bak"))));
        else EXPECT_EQ(platform::ReadFileBytes(inAlbum(QStringLiteral("Book.aml.bak"))), c.backup);
    }
    for (const auto& e : errors) ADD_FAILURE() << e.location.toStdString() << " " << e.number;
}

// A link planted where a backup belongs, leading out of the album folder (or to nothing), stops the
// save, as no save writes through a link; the message names the link and where it points.
TEST_F(AlbumFilesTest, ALinkWhereABackupBelongsIsNamedInTheSavesMessage) {
    frmVendaro& main = loadSized();
    const QString path = writeAlbum(QStringLiteral("Book"), QStringLiteral("12A4"), QStringLiteral("WP"), 24);
    ASSERT_TRUE(open(QStringLiteral("Book"), path));
    QTemporaryDir outside;
    const QString precious = outside.filePath(QStringLiteral("precious.txt")), nowhere = outside.filePath(QStringLiteral("gone.txt"));
    writeFile(precious, "precious");
    const QByteArray album = platform::ReadFileBytes(inAlbum(QStringLiteral("Book.aml")));
    const QByteArray cover = platform::ReadFileBytes(inAlbum(QStringLiteral("Book.cml")));
    const struct {
        const char* backup;
        QString target;
    } cases[] = {{"Book.aml.bak", precious}, {"Book.cml.bak", precious}, {"Book.aml.bak", nowhere}};
    for (const auto& c : cases) {
        const QString link = inAlbum(QLatin1String(c.backup));
        SCOPED_TRACE(link.toStdString() + " to " + c.target.toStdString());
        QFile::remove(inAlbum(QStringLiteral("Book.aml.bak")));
        QFile::remove(inAlbum(QStringLiteral("Book.cml.bak")));
        ASSERT_TRUE(QFile::link(c.target, link));
        Dialogs().Reset();

        main.Menu(QStringLiteral("mnuSave"))->Trigger();

        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].prompt, text("SaveBackupLink1") + platform::vbCrLf + platform::ShownPath(link) + platform::vbCrLf +
                                            platform::vbCrLf + text("SaveBackupLink2") + platform::vbCrLf +
                                            platform::ShownPath(c.target) + platform::vbCrLf + platform::vbCrLf +
                                            text("SaveBackupLink3"));
        EXPECT_EQ(messages()[0].style, platform::vbCritical);
        EXPECT_FALSE(bSaved);
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays as it was";
        EXPECT_EQ(platform::ReadFileBytes(precious), QByteArray("precious"));
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        EXPECT_EQ(platform::ReadFileBytes(inAlbum(QStringLiteral("Book.aml"))), album);
        EXPECT_EQ(platform::ReadFileBytes(inAlbum(QStringLiteral("Book.cml"))), cover);
    }
    for (const char* key : {"SaveBackupLink1", "SaveBackupLink2", "SaveBackupLink3"}) EXPECT_FALSE(text(key).isEmpty()) << key;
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
