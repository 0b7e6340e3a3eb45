#include "platform/safe_file.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "support/failing_writes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

using namespace platform;

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void WriteThrough(const QString& path, const QByteArray& bytes) {
    WriteFileSafely(path, [&](QIODevice& d) { return d.write(bytes) == bytes.size(); });
}

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(outside.isValid());
        folder = dir.path();
    }
    void TearDown() override { SetSafeFileFailureForTesting({}); }
    QString at(const QString& name) const { return folder + u'/' + name; }

    QTemporaryDir dir, outside;
    QString folder;
};

TEST_F(SafeFileTest, ReplacesTheFileOnlyWhenCommitted) {
    Write(at(QStringLiteral("a.aml")), "old");
    QFile::setPermissions(at(QStringLiteral("a.aml")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        SafeFile file(at(QStringLiteral("A.AML"))); // found in any letter case
        file.Open();
        file.Device().write("new bytes");
        file.Finish();
        // Written and synced beside the target, under a name a later run knows as its own.
        EXPECT_EQ(Read(at(QStringLiteral("a.aml"))), QByteArray("old"));
        const QStringList entries = Entries(folder);
        ASSERT_EQ(entries.size(), 2);
        EXPECT_TRUE(IsLeftoverTemporaryName(entries[0])) << entries[0].toStdString();
        file.Commit();
    }
    EXPECT_EQ(Read(at(QStringLiteral("a.aml"))), QByteArray("new bytes"));
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("a.aml")});
    // (the bits of the current user aside, which name the same owner)
    EXPECT_EQ(QFileInfo(at(QStringLiteral("a.aml"))).permissions() & ~QFileDevice::Permissions(0x0F00),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        << "the replaced file's permissions are kept";
    // An uncommitted file leaves nothing behind and the old file as it was.
    {
        SafeFile file(at(QStringLiteral("a.aml")));
        file.Open();
        file.Device().write("lost");
    }
    EXPECT_EQ(Read(at(QStringLiteral("a.aml"))), QByteArray("new bytes"));
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("a.aml")});
}

TEST_F(SafeFileTest, ANewFileGetsThePermissionsOfAnyNewFile) {
    Write(at(QStringLiteral("plain")), "x");
    WriteThrough(at(QStringLiteral("safe")), "x");
    EXPECT_EQ(QFileInfo(at(QStringLiteral("safe"))).permissions(), QFileInfo(at(QStringLiteral("plain"))).permissions());
}

// Each step that fails leaves the old file whole and no temporary file; the failure is raised.
TEST_F(SafeFileTest, AFailingStepLeavesTheOldFileWhole) {
    for (const SafeFileStep step : {SafeFileStep::Create, SafeFileStep::Write, SafeFileStep::Rename}) {
        SCOPED_TRACE(int(step));
        Write(at(QStringLiteral("a.aml")), "old");
        const testsupport::FailingWrites failing([&](SafeFileStep s, const QString& target) {
            return s == step && target.endsWith(QStringLiteral("/a.aml"));
        });
        EXPECT_EQ(Try([&] { WriteThrough(at(QStringLiteral("a.aml")), "new"); }).Number, errPathFileAccess);
        EXPECT_EQ(Read(at(QStringLiteral("a.aml"))), QByteArray("old"));
        EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("a.aml")});
        // Other files are not affected.
        EXPECT_FALSE(Try([&] { WriteThrough(at(QStringLiteral("b.aml.bak")), "b"); }));
        QFile::remove(at(QStringLiteral("b.aml.bak")));
    }
    // What fills the file can fail too.
    EXPECT_TRUE(Try([&] { WriteFileSafely(at(QStringLiteral("a.aml")), [](QIODevice&) { return false; }); }));
    EXPECT_EQ(Read(at(QStringLiteral("a.aml"))), QByteArray("old"));
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("a.aml")});
}

// A link at the target: one that leads out of the folder (or nowhere) is refused and its target
// untouched; one that stays inside is replaced by the file, its own target untouched.
TEST_F(SafeFileTest, NeverWritesThroughALink) {
    struct Case {
        const char* label;
        bool inside;
        bool dangling;
        bool refused;
    };
    const Case cases[] = {
        {"to a file outside", false, false, true},
        {"to nothing", false, true, true},
        {"to a file inside", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString pointed = c.inside ? at(QStringLiteral("real.bmp")) : outside.filePath(QStringLiteral("precious"));
        QFile::remove(pointed);
        QFile::remove(at(QStringLiteral("1_.bmp")));
        if (!c.dangling) Write(pointed, "precious");
        ASSERT_TRUE(QFile::link(pointed, at(QStringLiteral("1_.bmp"))));

        const ErrObject err = Try([&] { WriteThrough(at(QStringLiteral("1_.bmp")), "bitmap"); });

        EXPECT_EQ(err.Number, c.refused ? errPathFileAccess : 0);
        if (c.refused) { EXPECT_TRUE(err.Description.contains(QStringLiteral("1_.bmp"))) << err.Description.toStdString(); }
        EXPECT_EQ(QFileInfo::exists(pointed), !c.dangling) << "nothing made at the link's target";
        if (!c.dangling) { EXPECT_EQ(Read(pointed), QByteArray("precious")); }
        EXPECT_EQ(QFileInfo(at(QStringLiteral("1_.bmp"))).isSymLink(), c.refused);
        if (!c.refused) { EXPECT_EQ(Read(at(QStringLiteral("1_.bmp"))), QByteArray("bitmap")); }
        for (const QString& e : Entries(folder)) EXPECT_FALSE(IsLeftoverTemporaryName(e)) << e.toStdString();
    }
}

// A copy writes its target as any other file: never through a link.
TEST_F(SafeFileTest, ACopyOntoALinkIsRefused) {
    Write(at(QStringLiteral("3_.bmp")), "draft");
    const QString precious = outside.filePath(QStringLiteral("precious"));
    Write(precious, "precious");
    ASSERT_TRUE(QFile::link(precious, at(QStringLiteral("3.bmp"))));
    EXPECT_EQ(Try([&] { FileCopy(at(QStringLiteral("3_.bmp")), at(QStringLiteral("3.bmp"))); }).Number, errPathFileAccess);
    EXPECT_EQ(Read(precious), QByteArray("precious"));
    EXPECT_EQ(Entries(folder), (QStringList{QStringLiteral("3.bmp"), QStringLiteral("3_.bmp")}));
}

// A kept copy is a second name of the file where that is possible: it keeps the old bytes when the
// file is written again, a copy kept again leaves no name behind, and a link is copied for what it
// points to when that lies in the folder; a link out of it is refused and nothing is copied in.
TEST_F(SafeFileTest, AKeptCopyKeepsTheOldBytes) {
    Write(at(QStringLiteral("a.aml")), "first");
    KeepCopy(at(QStringLiteral("a.aml")), at(QStringLiteral("a.aml.bak")));
    KeepCopy(at(QStringLiteral("a.aml")), at(QStringLiteral("a.aml.bak"))); // the same file already
    WriteThrough(at(QStringLiteral("a.aml")), "second");
    EXPECT_EQ(Read(at(QStringLiteral("a.aml.bak"))), QByteArray("first"));
    KeepCopy(at(QStringLiteral("a.aml")), at(QStringLiteral("a.aml.bak")));
    EXPECT_EQ(Read(at(QStringLiteral("a.aml.bak"))), QByteArray("second"));
    EXPECT_EQ(Entries(folder), (QStringList{QStringLiteral("a.aml"), QStringLiteral("a.aml.bak")}));

    const QString precious = outside.filePath(QStringLiteral("precious"));
    Write(precious, "precious");
    ASSERT_TRUE(QFile::link(at(QStringLiteral("a.aml")), at(QStringLiteral("b.aml"))));
    KeepCopy(at(QStringLiteral("b.aml")), at(QStringLiteral("b.aml.bak")));
    EXPECT_FALSE(QFileInfo(at(QStringLiteral("b.aml.bak"))).isSymLink());
    EXPECT_EQ(Read(at(QStringLiteral("b.aml.bak"))), QByteArray("second"));
    ASSERT_TRUE(QFile::link(precious, at(QStringLiteral("e.aml"))));
    EXPECT_EQ(Try([&] { KeepCopy(at(QStringLiteral("e.aml")), at(QStringLiteral("e.aml.bak"))); }).Number, errPathFileAccess);
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("e.aml.bak"))));
    // Refused as any write: onto a link out of the folder.
    ASSERT_TRUE(QFile::link(precious, at(QStringLiteral("c.aml.bak"))));
    EXPECT_EQ(Try([&] { KeepCopy(at(QStringLiteral("a.aml")), at(QStringLiteral("c.aml.bak"))); }).Number, errPathFileAccess);
    EXPECT_EQ(Read(precious), QByteArray("precious"));
    EXPECT_EQ(Try([&] { KeepCopy(at(QStringLiteral("none")), at(QStringLiteral("x"))); }).Number, errFileNotFound);
    // A backup that is a link to the file itself would follow it: it becomes a copy.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("a.aml")), at(QStringLiteral("d.aml.bak"))));
    KeepCopy(at(QStringLiteral("a.aml")), at(QStringLiteral("d.aml.bak")));
    WriteThrough(at(QStringLiteral("a.aml")), "third");
    EXPECT_FALSE(QFileInfo(at(QStringLiteral("d.aml.bak"))).isSymLink());
    EXPECT_EQ(Read(at(QStringLiteral("d.aml.bak"))), QByteArray("second"));
}

// A folder's sync succeeds on a folder, in any letter case; a missing folder or a file raises 75,
// and so does a sync the failure seam fails.
TEST_F(SafeFileTest, AFolderSyncFailsOnlyWhereThereIsNoFolderToSync) {
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("Trip")));
    Write(at(QStringLiteral("a.aml")), "x");
    EXPECT_FALSE(Try([&] { SyncFolder(folder + QStringLiteral("\\TRIP\\")); }));
    EXPECT_EQ(Try([&] { SyncFolder(at(QStringLiteral("Gone"))); }).Number, errPathFileAccess);
    EXPECT_EQ(Try([&] { SyncFolder(at(QStringLiteral("a.aml"))); }).Number, errPathFileAccess);
    const testsupport::FailingWrites failing([](SafeFileStep step, const QString&) { return step == SafeFileStep::SyncFolder; });
    EXPECT_EQ(Try([&] { SyncFolder(at(QStringLiteral("Trip"))); }).Number, errPathFileAccess);
}

TEST(SafeFileNames, OnlyTheWritersOwnNamesCountAsLeftovers) {
    const struct {
        const char* name;
        bool leftover;
    } cases[] = {
        {".Trip.aml.saving-Ab3dE9", true}, {".1_.bmp.saving-000000", true}, {".copy-QwErTy", true},
        {"Trip.aml.saving-Ab3dE9", false}, {".Trip.aml.saving-Ab3dE", false}, {".Trip.aml.saving-Ab3dE9x", false},
        {".copy-QwErT", false},           {"x.copy-QwErTy", false},          {"Trip.aml.tmp", false},
        {"Trip.aml.backup", false},       {".saving-Ab3dE9", false},         {".a.saving-Ab3d.9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsLeftoverTemporaryName(QString::fromLatin1(c.name)), c.leftover) << c.name;
}

} // namespace

namespace {

// A failed write carries what the system answered, so that the user can be told the cause: a folder
// that is gone, a link or a folder at the name, and (injected) a full disk or missing write rights;
// a fault of the program's own carries none.
TEST_F(SafeFileTest, AFailureCarriesTheSystemsCause) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at(QStringLiteral("zero.aml"))));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.aml")));
    struct Case {
        const char* what;
        const char* file;
        SafeFileStep step;
        int injected; // 0: nothing injected, the real file system answers
        int systemError;
        SystemCause cause;
    };
    const Case cases[] = {
        {"the folder gone", "Gone/a.aml", SafeFileStep::Create, 0, ENOENT, SystemCause::FolderMissing},
        {"a link to a device at the name", "zero.aml", SafeFileStep::Create, 0, ELOOP, SystemCause::Other},
        {"a folder at the name", "folder.aml", SafeFileStep::Create, 0, EISDIR, SystemCause::Other},
        {"a full disk", "a.aml", SafeFileStep::Write, ENOSPC, ENOSPC, SystemCause::DiskFull},
        {"no write rights", "a.aml", SafeFileStep::Create, EACCES, EACCES, SystemCause::NoWriteRights},
        {"a read-only disk at the rename", "a.aml", SafeFileStep::Rename, EROFS, EROFS, SystemCause::NoWriteRights},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = at(QLatin1String(c.file));
        testsupport::FailingWrites failing([&](SafeFileStep step, const QString& t) { return c.injected && step == c.step && t == target; },
                                           c.injected ? c.injected : EIO);
        const ErrObject err = Try([&] { WriteThrough(target, "new"); });
        EXPECT_EQ(err.Number, errPathFileAccess);
        EXPECT_EQ(err.SystemError, c.systemError);
        EXPECT_EQ(CauseOf(err), c.cause);
    }
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("zero.aml")}) << "no temporary file left";
    // The program's own fault: finishing a file never opened.
    SafeFile never(at(QStringLiteral("b.aml")));
    const ErrObject own = Try([&] { never.Finish(); });
    EXPECT_EQ(own.Number, errPathFileAccess);
    EXPECT_EQ(CauseOf(own), SystemCause::None);
}

} // namespace
