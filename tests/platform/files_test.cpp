// The file layer: stored paths mapped onto the file system, confinement of stored names, and the
// file statements' errors.
#include "platform/errors.h"
#include "platform/files.h"
#include "support/byte_names.h"
#include "support/pipe_watch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <time.h>

using namespace platform;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class FilesTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root;
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Album One/Pictures")));
        writeFile(root + QStringLiteral("/Album One/Pictures/Photo.JPG"), "jpeg");
        writeFile(root + QStringLiteral("/Album One/Album.aml"), "<ALBUM/>");
    }
};

TEST_F(FilesTest, NativePathMapsBackslashesAndFindsOtherLetterCase) {
    struct Case {
        QString stored;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("\\Album One\\Album.aml"), QStringLiteral("/Album One/Album.aml")},
        {QStringLiteral("\\album one\\ALBUM.AML"), QStringLiteral("/Album One/Album.aml")},
        {QStringLiteral("\\ALBUM ONE\\pictures\\photo.jpg"), QStringLiteral("/Album One/Pictures/Photo.JPG")},
        {QStringLiteral("/Album One\\PICTURES/Photo.jpg"), QStringLiteral("/Album One/Pictures/Photo.JPG")},
        {QStringLiteral("\\album one\\pictures\\"), QStringLiteral("/Album One/Pictures/")},
        // A missing file keeps its name; the folders before it are still found.
        {QStringLiteral("\\album one\\New.jpg"), QStringLiteral("/Album One/New.jpg")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NativePath(root + c.stored), root + c.expected) << c.stored.toStdString();
    EXPECT_TRUE(FileExists(root + QStringLiteral("\\ALBUM ONE\\pictures\\PHOTO.jpg")));
    EXPECT_TRUE(FolderExists(root + QStringLiteral("\\album one\\PICTURES")));
    EXPECT_FALSE(FileExists(root + QStringLiteral("\\album one\\PICTURES")));
}

// What a person reads is the platform's own form, never the stored one; a name holding a backslash
// of its own has no stored form and says which file it is.
TEST(ShownAndStoredPath, ShownInThePlatformsFormStoredOnlyWhenTheNameAllows) {
    const struct {
        const char* stored;
        const char* shown;
    } shown[] = {
        {"\\home\\ann\\photos\\a.jpg", "/home/ann/photos/a.jpg"},
        {"/home/ann\\photos/", "/home/ann/photos/"},
        {"_1.jpg", "_1.jpg"},
        {"", ""},
    };
    for (const auto& c : shown) EXPECT_EQ(ShownPath(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown)) << c.stored;
    EXPECT_EQ(StoredPath(QStringLiteral("/home/ann/photos/a.jpg")), QStringLiteral("\\home\\ann\\photos\\a.jpg"));
    try {
        StoredPath(QStringLiteral("/home/ann/a\\b.jpg"));
        ADD_FAILURE() << "a backslash in a name has no stored form";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), errBadFileName);
        EXPECT_TRUE(e.description().contains(QStringLiteral("'/home/ann/a\\b.jpg'"))) << e.what();
    }
}

TEST(ConfinedPath, RefusesNamesThatLeaveTheFolder) {
    const QString folder = QStringLiteral("/data/Cliparts");
    struct Case {
        const char* name;
        QString expected;
    };
    const Case cases[] = {
        {"star.png", QStringLiteral("/data/Cliparts\\star.png")},
        {"Animals\\cat.png", QStringLiteral("/data/Cliparts\\Animals\\cat.png")},
        {"Animals/Big/cat.png", QStringLiteral("/data/Cliparts\\Animals\\Big\\cat.png")},
        {"..\\secret.txt", QString()},
        {"Animals\\..\\..\\secret.txt", QString()},
        {"../secret.txt", QString()},
        {"..", QString()},
        {"\\etc\\passwd", QString()},
        {"/etc/passwd", QString()},
        {"\\\\server\\share\\x", QString()},
        {"C:\\x", QString()},
        {"c:x", QString()},
        {"", QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfinedPath(folder, QString::fromUtf8(c.name)), c.expected) << c.name;
    EXPECT_EQ(ConfinedPath(QStringLiteral("/data/Cliparts/"), QStringLiteral("a.png")), QStringLiteral("/data/Cliparts/a.png"));
    EXPECT_EQ(ConfinedPath(QString(), QStringLiteral("a.png")), QString());
}

TEST(ProgramFile, AddsOneSeparator) {
    struct Case {
        QString folder;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("/opt/vendaro"), QStringLiteral("/opt/vendaro\\Text.ini")},
        {QStringLiteral("/opt/vendaro/"), QStringLiteral("/opt/vendaro/Text.ini")},
        {QStringLiteral("C:\\Vendaro\\"), QStringLiteral("C:\\Vendaro\\Text.ini")},
    };
    for (const auto& c : cases) {
        SetAppPath(c.folder);
        EXPECT_EQ(ProgramFile(QStringLiteral("Text.ini")), c.expected) << c.folder.toStdString();
    }
    SetAppPath(QString());
    EXPECT_FALSE(AppPath().isEmpty());
}

// The build runs the program beside its files; an install keeps them in share/vendaro beside bin/.
TEST(ProgramFolderOf, BesideTheProgramElseTheInstalledFolder) {
    struct Case {
        const char* name;
        bool besideHasText, installedHasText;
        const char* expected; // below the temporary root
    };
    const Case cases[] = {
        {"build tree", true, false, "bin"},
        {"beside wins over installed", true, true, "bin"},
        {"installed", false, true, "share/vendaro"},
        {"neither: beside", false, false, "bin"},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString bin = root.path() + QStringLiteral("/bin");
        const QString installed = root.path() + QStringLiteral("/share/vendaro");
        ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(installed));
        if (c.besideHasText) writeFile(bin + QStringLiteral("/Text.ini"), "[x]");
        if (c.installedHasText) writeFile(installed + QStringLiteral("/Text.ini"), "[x]");
        EXPECT_EQ(ProgramFolderOf(bin), root.path() + u'/' + QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST_F(FilesTest, FileStatementsRaiseTheFileErrors) {
    const QString album = root + QStringLiteral("/Album One");
    const QString aml = album + QStringLiteral("/Album.aml");
    struct Case {
        const char* name;
        std::function<void()> call;
        int number;
    };
    const Case cases[] = {
        {"MkDir of an existing folder", [&] { MkDir(album); }, 75},
        {"MkDir of an existing file", [&] { MkDir(aml); }, 75},
        {"MkDir in a missing folder", [&] { MkDir(root + QStringLiteral("/none/new")); }, 76},
        {"RmDir of a folder that holds files", [&] { RmDir(album); }, 75},
        {"RmDir of a missing folder", [&] { RmDir(root + QStringLiteral("/none")); }, 76},
        {"RmDir of a file", [&] { RmDir(aml); }, 76},
        {"Kill of a missing file", [&] { Kill(album + QStringLiteral("/none.aml")); }, 53},
        {"Kill of a folder", [&] { Kill(album + QStringLiteral("/Pictures")); }, 53},
        {"FileCopy of a missing file", [&] { FileCopy(album + QStringLiteral("/none"), root + QStringLiteral("/x")); }, 53},
        {"FileCopy into a missing folder", [&] { FileCopy(aml, root + QStringLiteral("/none/x.aml")); }, 76},
        {"FileCopy onto a folder", [&] { FileCopy(aml, album + QStringLiteral("/Pictures")); }, 75},
        {"Name of a missing file", [&] { Name(album + QStringLiteral("/none"), root + QStringLiteral("/x")); }, 53},
        {"Name onto an existing file",
         [&] { Name(aml, album + QStringLiteral("/Pictures/Photo.JPG")); }, 58},
        {"Name onto an existing file in other letter case",
         [&] { Name(aml, album + QStringLiteral("/pictures/photo.jpg")); }, 58},
    };
    for (const auto& c : cases) EXPECT_EQ(Try(c.call).Number, c.number) << c.name;
    // Nothing was changed by the failures.
    EXPECT_EQ(readFile(aml), QByteArray("<ALBUM/>"));
    EXPECT_EQ(readFile(album + QStringLiteral("/Pictures/Photo.JPG")), QByteArray("jpeg"));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/x")));
    EXPECT_TRUE(QFileInfo::exists(aml)) << "a folder that holds files stays whole";
    MkDir(root + QStringLiteral("/Empty"));
    RmDir(root + QStringLiteral("/Empty"));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/Empty")));
}

TEST_F(FilesTest, FileStatementsDoTheirWork) {
    const QString album = root + QStringLiteral("/Album One");
    MkDir(root + QStringLiteral("\\album one\\Backup\\"));
    EXPECT_TRUE(QFileInfo(album + QStringLiteral("/Backup")).isDir());

    FileCopy(root + QStringLiteral("\\album one\\album.aml"), album + QStringLiteral("\\Backup\\Album.bak"));
    EXPECT_EQ(readFile(album + QStringLiteral("/Backup/Album.bak")), QByteArray("<ALBUM/>"));
    EXPECT_EQ(FileDateTime(album + QStringLiteral("/Backup/Album.bak")), FileDateTime(album + QStringLiteral("/Album.aml")));

    // FileCopy replaces an existing target (found in any letter case) and leaves no temporary file.
    writeFile(album + QStringLiteral("/Album.aml"), "<ALBUM PAGES=\"2\"/>");
    FileCopy(album + QStringLiteral("/Album.aml"), album + QStringLiteral("/BACKUP/album.BAK"));
    EXPECT_EQ(readFile(album + QStringLiteral("/Backup/Album.bak")), QByteArray("<ALBUM PAGES=\"2\"/>"));
    EXPECT_EQ(QDir(album + QStringLiteral("/Backup")).entryList(QDir::Files | QDir::Hidden), QStringList{"Album.bak"});

    Name(album + QStringLiteral("/Backup/Album.bak"), album + QStringLiteral("/Backup/Old.bak"));
    EXPECT_FALSE(QFileInfo::exists(album + QStringLiteral("/Backup/Album.bak")));
    EXPECT_EQ(FileLen(album + QStringLiteral("\\backup\\old.bak")), 18);

    Kill(album + QStringLiteral("\\BACKUP\\OLD.BAK"));
    EXPECT_FALSE(QFileInfo::exists(album + QStringLiteral("/Backup/Old.bak")));
}

TEST_F(FilesTest, FileCopyOntoItselfFailsAndKeepsTheFile) {
    const QString aml = root + QStringLiteral("/Album One/Album.aml");
    EXPECT_NE(Try([&] { FileCopy(aml, aml); }).Number, 0);
    EXPECT_NE(Try([&] { FileCopy(aml, root + QStringLiteral("\\ALBUM ONE\\album.aml")); }).Number, 0);
    EXPECT_EQ(readFile(aml), QByteArray("<ALBUM/>"));
}

TEST_F(FilesTest, NameCanChangeOnlyTheLetterCase) {
    const QString album = root + QStringLiteral("/Album One");
    Name(album + QStringLiteral("/Album.aml"), album + QStringLiteral("\\ALBUM.AML"));
    EXPECT_EQ(QDir(album).entryList(QDir::Files), QStringList{"ALBUM.AML"});
    EXPECT_EQ(readFile(album + QStringLiteral("/ALBUM.AML")), QByteArray("<ALBUM/>"));
}

TEST_F(FilesTest, ListFilesMatchesWithoutRegardToCase) {
    writeFile(root + QStringLiteral("/Album One/Pictures/b.jpg"), "b");
    writeFile(root + QStringLiteral("/Album One/Pictures/c.png"), "c");
    EXPECT_EQ(ListFiles(root + QStringLiteral("\\album one\\pictures"), QStringLiteral("*.jpg")),
              (QStringList{"b.jpg", "Photo.JPG"}));
    EXPECT_EQ(ListFolders(root + QStringLiteral("\\album one")), QStringList{"Pictures"});
}

// The date the file lists show: the moment the file was last written, in the user's time zone.
TEST_F(FilesTest, AFileDateIsItsLastWriteInLocalTime) {
    const QByteArray savedZone = qgetenv("TZ");
    qputenv("TZ", "Europe/Amsterdam");
    tzset();
    const QString file = root + QStringLiteral("/Album One/Album.aml");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC), QFileDevice::FileModificationTime));
    }
    const QDateTime written = FileDateTime(root + QStringLiteral("\\album one\\ALBUM.AML"));
    EXPECT_EQ(written.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(written.toString(QStringLiteral("yyyy-MM-dd HH:mm")), QStringLiteral("2024-07-01 14:00"));
    EXPECT_EQ(written.toMSecsSinceEpoch(), Q_INT64_C(1719835200000));
    if (savedZone.isNull()) qunsetenv("TZ");
    else qputenv("TZ", savedZone);
    tzset();
}

TEST_F(FilesTest, ReadingAMissingFileRaises53) {
    EXPECT_EQ(Try([&] { ReadFileBytes(root + QStringLiteral("/none")); }).Number, 53);
    EXPECT_EQ(Try([&] { FileLen(root + QStringLiteral("/none")); }).Number, 53);
    EXPECT_EQ(Try([&] { FileDateTime(root + QStringLiteral("/none")); }).Number, 53);
    EXPECT_EQ(ReadFileBytes(root + QStringLiteral("\\album one\\album.aml"), 3), QByteArray("<AL"));
}

// Read as a file of its folder: a link is followed only to a file inside the folder (or below it),
// and nothing but a plain file is read; the same reads follow any link when links may be followed.
TEST_F(FilesTest, AReadInTheFolderNeverFollowsALinkOutOfIt) {
    const QString album = root + QStringLiteral("/Album One");
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret"));
    writeFile(secret, "secret");
    ASSERT_TRUE(QFile::link(secret, album + QStringLiteral("/out.bmp")));
    ASSERT_TRUE(QFile::link(album + QStringLiteral("/Pictures/Photo.JPG"), album + QStringLiteral("/in.bmp")));
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("none")), album + QStringLiteral("/dangling.bmp")));
    ASSERT_TRUE(QFile::link(root, album + QStringLiteral("/up.bmp")));
    struct Case {
        const char* name;
        int inFolder;      // error number of a read as a file of the folder; 0: reads
        const char* bytes; // what it reads
        int follow;        // error number of a read that follows links
    };
    const Case cases[] = {
        {"Album.aml", 0, "<ALBUM/>", 0},
        {"in.bmp", 0, "jpeg", 0},
        {"out.bmp", errPathFileAccess, "secret", 0},
        {"dangling.bmp", errPathFileAccess, "", errFileNotFound},
        {"up.bmp", errPathFileAccess, "", errFileNotFound},
        {"Pictures", errFileNotFound, "", errFileNotFound},
        {"none.bmp", errFileNotFound, "", errFileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = album + u'/' + QLatin1String(c.name);
        QByteArray read;
        EXPECT_EQ(Try([&] { read = ReadFileBytes(path, -1, SourceLinks::InFolder); }).Number, c.inFolder);
        if (!c.inFolder) { EXPECT_EQ(read, QByteArray(c.bytes)); }
        EXPECT_EQ(Try([&] { read = ReadFileBytes(path); }).Number, c.follow);
        if (!c.follow) { EXPECT_EQ(read, QByteArray(c.bytes)); }
        // A copy reads its source the same way; nothing is made where it is refused.
        const QString copy = album + QStringLiteral("/copy");
        QFile::remove(copy);
        // (53 for a link to nothing, as for any missing source)
        EXPECT_EQ(Try([&] { FileCopy(path, copy, Durability::Synced, SourceLinks::InFolder); }).Number != 0, c.inFolder != 0);
        EXPECT_EQ(readFile(copy), c.inFolder ? QByteArray("<missing>") : QByteArray(c.bytes));
    }
    EXPECT_EQ(readFile(secret), QByteArray("secret"));
}

// Names are bytes: every byte string comes back from its name as it was, UTF-8 read as text and
// each other byte kept as its own character, shown as U+FFFD.
TEST(FileNames, EveryByteStringComesBackAndShowsReadably) {
    const struct {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"plain.jpg", QStringLiteral("plain.jpg")},
        {"caf\xc3\xa9.jpg", QStringLiteral("caf\u00e9.jpg")},                  // UTF-8
        {"caf\xe9.jpg", QStringLiteral("caf\uFFFD.jpg")},                       // Latin-1
        {"\xf0\x9f\x93\xb7.jpg", QStringLiteral("\U0001F4F7.jpg")},            // beyond 16 bits
        {"\xc0\xaf\xed\xa0\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")}, // overlong, surrogate
        {"\xef\x9f\xa9", QStringLiteral("\uFFFD\uFFFD\uFFFD")},                // an escape's own UTF-8
        {"\xef\x9d\x9c", QStringLiteral("\uFFFD\uFFFD\uFFFD")},                // a name backslash's own UTF-8
        {"cut\xe2\x82", QStringLiteral("cut\uFFFD\uFFFD")},                     // a sequence cut short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const QString name = FromFileSystemName(c.bytes);
        EXPECT_EQ(FileSystemName(name), c.bytes);
        EXPECT_EQ(ShownName(name), c.shown);
        EXPECT_EQ(ShownPath(name), c.shown);
        EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(name.toUtf8(), QString::fromUtf8(name.toUtf8()).toUtf8()) << "a document can store it";
    }
}

// A file named in bytes that are not UTF-8 is listed, found, measured, read and copied by its name;
// a pipe beside it is neither listed nor read, nor waited on.
TEST_F(FilesTest, AFileNamedInOtherBytesIsUsedByItsNameAndAPipeIsPassedOver) {
    const testsupport::ByteNamedFile photo(QFile::encodeName(root) + "/caf\xe9.jpg", "jpeg bytes");
    ASSERT_TRUE(photo.Written());
    const QString pipe = root + QStringLiteral("/pipe.jpg");
    ASSERT_TRUE(testsupport::MakePipe(pipe));
    const testsupport::PipeWatch watch(pipe);
    const QStringList listed = ListFiles(root, QStringLiteral("*.JPG"));
    ASSERT_EQ(listed.size(), 1);
    const QString name = root + u'\\' + listed[0];
    EXPECT_EQ(ShownName(listed[0]), QStringLiteral("caf\uFFFD.jpg"));
    EXPECT_TRUE(FileExists(name));
    EXPECT_EQ(FileLen(name), 10);
    EXPECT_EQ(ReadFileBytes(name), QByteArray("jpeg bytes"));
    FileCopy(name, root + QStringLiteral("/copy.jpg"));
    EXPECT_EQ(readFile(root + QStringLiteral("/copy.jpg")), QByteArray("jpeg bytes"));
    EXPECT_EQ(FileIdentity(name), QDir(root).canonicalPath() + u'/' + listed[0]);

    EXPECT_FALSE(FileExists(pipe));
    for (SourceLinks links : {SourceLinks::Follow, SourceLinks::InFolder}) {
        QFile f;
        EXPECT_EQ(Try([&] { OpenNativeToRead(f, pipe, links); }).Number, errFileNotFound);
    }
    EXPECT_FALSE(watch.Blocked());
}

// A folder whose own name holds a backslash is opened through the form that holds that backslash as
// kNameBackslash, not the folder the stored form would read (a folder "b" in a folder "a"); shown,
// it reads as the platform writes it, and it has no stored form.
TEST_F(FilesTest, ANameBackslashOpensItsOwnFolderAndHasNoStoredForm) {
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("a\\b")));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("a/b")));
    writeFile(root + QStringLiteral("/a\\b/red.jpg"), "red");
    writeFile(root + QStringLiteral("/a/b/blue.jpg"), "blue");
    const QString folder = root + QStringLiteral("\\a") + QChar(kNameBackslash) + u'b';
    EXPECT_TRUE(FolderExists(folder));
    EXPECT_EQ(ListFiles(folder), QStringList{QStringLiteral("red.jpg")});
    EXPECT_EQ(ReadFileBytes(folder + QStringLiteral("\\red.jpg")), QByteArray("red"));
    EXPECT_EQ(ShownPath(folder + QStringLiteral("\\red.jpg")), root + QStringLiteral("/a\\b/red.jpg"));
    EXPECT_FALSE(HasStoredForm(folder));
    EXPECT_TRUE(HasStoredForm(root + QStringLiteral("\\a\\b")));
    const ErrObject e = Try([&] { StoredPath(NativePath(folder + QStringLiteral("\\red.jpg"))); });
    EXPECT_EQ(e.Number, errBadFileName) << "a name backslash has no stored form";
    EXPECT_TRUE(e.Description.contains(u'\'' + root + QStringLiteral("/a\\b/red.jpg'"))) << e.Description.toStdString();
}

// A pipe planted at the name neither holds the read nor is read.
TEST_F(FilesTest, AReadInTheFolderRefusesAPipe) {
    const QString pipe = root + QStringLiteral("/Album One/3_.bmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(Try([&] { ReadFileBytes(pipe, -1, SourceLinks::InFolder); }).Number, errFileNotFound);
}

} // namespace

namespace {

TEST_F(FilesTest, KeptListingsFindAnyLetterCaseAndAreForgottenAfterwards) {
    {
        const KeptFolderListings keep;
        EXPECT_TRUE(FileExists(root + QStringLiteral("\\album one\\pictures\\photo.jpg")));
        EXPECT_FALSE(FileExists(root + QStringLiteral("\\album one\\pictures\\later.jpg")));
        // A name written in its own case is found even when the kept listing predates it.
        writeFile(root + QStringLiteral("/Album One/Pictures/Now.jpg"), "n");
        EXPECT_TRUE(FileExists(root + QStringLiteral("/Album One/Pictures/Now.jpg")));
    }
    writeFile(root + QStringLiteral("/Album One/Pictures/Later.JPG"), "l");
    EXPECT_TRUE(FileExists(root + QStringLiteral("\\album one\\pictures\\later.jpg"))) << "listed anew once no batch keeps it";
}

} // namespace

namespace {

TEST(UserFolders, AFreshAccountGetsItsFoldersMade) {
    QTemporaryDir home;
    platform::SetUserFoldersHome(home.path());
    for (const QString& folder : {platform::DocumentsFolder(), platform::AppDataFolder(), platform::DesktopFolder()})
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    platform::SetUserFoldersHome({});
}

} // namespace
