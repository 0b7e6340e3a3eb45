// The settings store: text values by application, section and key (the test main keeps it in a
// temporary folder).
#include "platform/errors.h"
#include "platform/settings.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace platform;

namespace {

// Shared by the tests that can live side by side in one store. They keep apart by using different
// section names, since nothing clears the store between them; the two tests that remove the store
// file use application names of their own.
const QString kApp = QStringLiteral("VendaroSettingsTest");

TEST(Settings, TextValuesRoundTrip) {
    // Apart from the plain text, the values are ones an INI file could garble: outer blanks,
    // commas that could make a list, "=" and "[", backslashes, a line break, and the "@Variant("
    // prefix that Qt's INI format uses for serialized values. "12" and "true" must come back as
    // the same text.
    const QString values[] = {
        QStringLiteral("plain"),
        QString(),
        QStringLiteral("  blanks kept  "),
        QStringLiteral("a,b,c"),
        QStringLiteral("key=value; [section]"),
        QStringLiteral("C:\\Albums\\My Album.aml"),
        QStringLiteral("@Variant(not one)"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("line\nbreak"),
        QString::fromUtf8("été € 漢字"),
        QStringLiteral("12"),
        QStringLiteral("true"),
    };
    int n = 0;
    for (const QString& v : values) {
        // The counter gives every value its own key, Value0 to Value11, so a later write can't
        // hide an earlier failure.
        const QString key = QStringLiteral("Value%1").arg(n++);
        SaveSetting(kApp, QStringLiteral("RoundTrip"), key, v);
        // The default is not empty, so that the stored empty text can be told from a value that
        // was lost.
        EXPECT_EQ(GetSetting(kApp, QStringLiteral("RoundTrip"), key, QStringLiteral("default")), v) << v.toStdString();
    }
}

TEST(Settings, ANumberIsHeldToItsRange) {
    // The range is 50 to 300 with 200 as default. Halves go to the even neighbour: 120.5 gives
    // 120, 121.5 gives 122. 1e12 doesn't fit 32 bits but must give 300, so the limits have to be
    // applied before narrowing. "&HFFFF" gives 50, not the 300 that 65535 would: as a signed
    // 16-bit number it is -1. 1e400 is beyond a double and raises overflow instead of being held
    // to 300.
    const struct {
        const char* stored; // nullptr: absent
        int read;           // 0: raises `error`
        int error;
    } cases[] = {
        {nullptr, 200, 0}, {"120", 120, 0}, {" 120 ", 120, 0}, {"120.5", 120, 0}, {"121.5", 122, 0},
        {"1e12", 300, 0},  {"-1e12", 50, 0}, {"50", 50, 0},   {"300", 300, 0},   {"&HFFFF", 50, 0},
        {"abc", 0, errTypeMismatch}, {"", 0, errTypeMismatch}, {"1e400", 0, errOverflow},
    };
    const QString section = QStringLiteral("Ranges"), key = QStringLiteral("DPI");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // The rows share one key, so the absent row has to delete it. The call stands outside Try,
        // so deleting a key that isn't there must not raise.
        if (c.stored) SaveSetting(kApp, section, key, QString::fromLatin1(c.stored));
        else DeleteSetting(kApp, section, key);
        // A raised error skips the assignment in the lambda and leaves this 0. No successful row
        // can read 0, because the range starts at 50.
        int32_t read = 0;
        // Try turns a raised error into the returned object; its Number is 0 when the call went
        // through.
        const ErrObject e = Try([&] { read = GetSettingInRange(kApp, section, key, 200, 50, 300); });
        EXPECT_EQ(e.Number, c.error);
        EXPECT_EQ(read, c.read);
    }
}

TEST(Settings, MissingValueGivesTheDefault) {
    EXPECT_EQ(GetSetting(kApp, QStringLiteral("Nowhere"), QStringLiteral("Nothing"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    // Without a fourth argument the default is the empty text.
    EXPECT_EQ(GetSetting(kApp, QStringLiteral("Nowhere"), QStringLiteral("Nothing")), QString());
    // The section exists from here on, so the next lookup misses on the key alone and not on the
    // section.
    SaveSetting(kApp, QStringLiteral("Somewhere"), QStringLiteral("Set"), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(kApp, QStringLiteral("Somewhere"), QStringLiteral("Unset"), QStringLiteral("d")),
              QStringLiteral("d"));
    // The same section and key were just written under another application, and must not be found
    // here.
    EXPECT_EQ(GetSetting(QStringLiteral("VendaroOtherApp"), QStringLiteral("Somewhere"), QStringLiteral("Set"),
                         QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(Settings, DeleteSettingRemovesAKeyOrASection) {
    const QString s = QStringLiteral("Deleting");
    SaveSetting(kApp, s, QStringLiteral("A"), QStringLiteral("1"));
    SaveSetting(kApp, s, QStringLiteral("B"), QStringLiteral("2"));
    // The same key name as in the section being deleted, to show that neither kind of deletion
    // reaches into another section.
    SaveSetting(kApp, QStringLiteral("Kept"), QStringLiteral("A"), QStringLiteral("3"));

    DeleteSetting(kApp, s, QStringLiteral("A"));
    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("A"), QStringLiteral("gone")), QStringLiteral("gone"));
    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("B")), QStringLiteral("2"));

    // Without a key the whole section goes. "B" is still there at this point, so the call has
    // something to remove.
    DeleteSetting(kApp, s);
    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("B"), QStringLiteral("gone")), QStringLiteral("gone"));
    EXPECT_EQ(GetSetting(kApp, QStringLiteral("Kept"), QStringLiteral("A")), QStringLiteral("3"));
}

TEST(Settings, SectionsAreSeparateGroups) {
    SaveSetting(kApp, QStringLiteral("One"), QStringLiteral("Same"), QStringLiteral("1"));
    // Both writes come before the reads: if the sections shared one place, the first read would
    // give "2".
    SaveSetting(kApp, QStringLiteral("Two"), QStringLiteral("Same"), QStringLiteral("2"));
    EXPECT_EQ(GetSetting(kApp, QStringLiteral("One"), QStringLiteral("Same")), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(kApp, QStringLiteral("Two"), QStringLiteral("Same")), QStringLiteral("2"));
}

TEST(Settings, NamesWithSlashesStayFlat) {
    const QString s = QStringLiteral("Paths");
    SaveSetting(kApp, s, QStringLiteral("Last"), QStringLiteral("plain"));
    // With the slash taken as a group separator, as Qt's settings do, "Last" would be a key and a
    // group at once. Both must exist independently.
    SaveSetting(kApp, s, QStringLiteral("Last/Folder"), QStringLiteral("slash"));
    SaveSetting(kApp, s, QStringLiteral("Last\\File"), QStringLiteral("backslash"));
    // Must not overwrite "Last/Folder", which would happen if backslashes were turned into
    // slashes.
    SaveSetting(kApp, s, QStringLiteral("Last\\Folder"), QStringLiteral("not the slash one"));
    // Joined with slashes, this section and key would give the same path, Paths/Last/Folder, as
    // the key "Last/Folder" in "Paths". The two values differ, so a clash shows up in the reads
    // below.
    SaveSetting(kApp, QStringLiteral("Paths/Last"), QStringLiteral("Folder"), QStringLiteral("nested section"));

    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("Last/Folder")), QStringLiteral("slash"));
    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("Last\\File")), QStringLiteral("backslash"));
    EXPECT_EQ(GetSetting(kApp, QStringLiteral("Paths/Last"), QStringLiteral("Folder")), QStringLiteral("nested section"));
    // An escaped spelling of a name is a different name and must not find the value stored under
    // the slash.
    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("Last%2FFolder"), QStringLiteral("none")), QStringLiteral("none"));

    // Deleting the key "Last" leaves the keys whose names only begin with it.
    DeleteSetting(kApp, s, QStringLiteral("Last"));
    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("Last"), QStringLiteral("gone")), QStringLiteral("gone"));
    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("Last/Folder")), QStringLiteral("slash"));
    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("Last\\File")), QStringLiteral("backslash"));

    // Deleting the section "Paths" leaves the section "Paths/Last".
    DeleteSetting(kApp, s);
    EXPECT_EQ(GetSetting(kApp, s, QStringLiteral("Last/Folder"), QStringLiteral("gone")), QStringLiteral("gone"));
    EXPECT_EQ(GetSetting(kApp, QStringLiteral("Paths/Last"), QStringLiteral("Folder")), QStringLiteral("nested section"));
}

TEST(Settings, EmptyNamesAreInvalid) {
    EXPECT_EQ(Try([] { GetSetting(kApp, QString(), QStringLiteral("k")); }).Number, 5);
    EXPECT_EQ(Try([] { SaveSetting(kApp, QStringLiteral("s"), QString(), QStringLiteral("v")); }).Number, 5);
    EXPECT_EQ(Try([] { SaveSetting(QString(), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")); }).Number, 5);
    // Leaving out the key means the whole section, so an empty section name has to be refused here
    // and not be taken as a wider deletion.
    EXPECT_EQ(Try([] { DeleteSetting(kApp, QString()); }).Number, 5);
}

#ifndef Q_OS_WIN
// The store keeps the customer's name and e-mail address: no other user of the machine may read it,
// from the first write on, after every later one, and once a file an older version left readable to
// all is written again. The mask a desktop session usually has would give 0644.
TEST(Settings, TheStoreFileIsTheUsersAlone) {
    // The mask belongs to the whole process, so the old one is kept and put back at the end. Under
    // a stricter mask such as 077 new files would be private anyway, and the checks would prove
    // nothing about the store.
    const mode_t mask = ::umask(022);
    const auto mode = [](const QString& file) {
        // A file that can't be examined gives -1, which never equals a real mode, so a missing
        // file fails the comparison with 0600.
        struct stat st {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    const QString fresh = QStringLiteral("VendaroPrivateNew"), old = QStringLiteral("VendaroPrivateOld");
    const QString freshFile = SettingsFile(fresh), oldFile = SettingsFile(old);
    // A leftover file would turn the first write into a later one, and creation would go untested.
    QFile::remove(freshFile);
    ASSERT_FALSE(QFileInfo::exists(freshFile));

    SaveSetting(fresh, QStringLiteral("Order"), QStringLiteral("First"), QStringLiteral("Anna"));
    EXPECT_EQ(mode(freshFile), 0600) << "after the first write";
    SaveSetting(fresh, QStringLiteral("Order"), QStringLiteral("Mail"), QStringLiteral("anna@example.org"));
    EXPECT_EQ(mode(freshFile), 0600) << "after a later write";
    DeleteSetting(fresh, QStringLiteral("Order"), QStringLiteral("First"));
    EXPECT_EQ(mode(freshFile), 0600) << "after a removal";
    EXPECT_EQ(GetSetting(fresh, QStringLiteral("Order"), QStringLiteral("Mail")), QStringLiteral("anna@example.org"));

    {
        // The inner block closes the file, so its text is on disk before the store reads it.
        QFile f(oldFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Order]\nFirst=Berta\n");
    }
    // Set explicitly, because opening an existing file for writing keeps the mode it had.
    ASSERT_EQ(::chmod(QFile::encodeName(oldFile).constData(), 0644), 0);
    // Writes a key the file lacks, so the contents really change; "First" has to survive that.
    SaveSetting(old, QStringLiteral("Order"), QStringLiteral("Mail"), QStringLiteral("berta@example.org"));
    EXPECT_EQ(mode(oldFile), 0600) << "a file readable to all before";
    EXPECT_EQ(GetSetting(old, QStringLiteral("Order"), QStringLiteral("First")), QStringLiteral("Berta")) << "its values kept";

    QFile::remove(freshFile);
    QFile::remove(oldFile);
    ::umask(mask);
}
#endif

// A write replaces the file and waits for the disk: a value the file already holds leaves it as it
// is (the same file, by its inode), whoever wrote it there, and still puts a file open to all right.
TEST(Settings, AValueTheFileHoldsIsNotWrittenAgain) {
    const QString app = QStringLiteral("VendaroSettingsSame"), file = SettingsFile(app);
    const QString section = QStringLiteral("Settings"), key = QStringLiteral("LastMap");
    QFile::remove(file);
    // Gives 0 for a missing file. A write that puts a new file in place of the old one changes the
    // number, while one that is skipped leaves it.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    // Each value is saved twice in a row, and the second save must leave the file alone. The empty
    // text counts as a value: it is written once over the path and then recognised as present.
    // "a,b" must compare equal to its stored form although a comma can separate list items.
    const struct {
        const char* value;
        bool written;
    } steps[] = {
        {"C:\\Pictures", true}, {"C:\\Pictures", false}, {"C:\\Pictures\\2024", true},
        {"C:\\Pictures\\2024", false}, {"", true}, {"", false}, {"a,b", true}, {"a,b", false},
    };
    // Creates the file, so that the first step has an inode to compare with, and gives a
    // neighbouring key that every rewrite must keep.
    SaveSetting(app, section, QStringLiteral("Other"), QStringLiteral("kept"));
    for (const auto& s : steps) {
        SCOPED_TRACE(s.value);
        const ino_t before = inode();
        ASSERT_NE(before, ino_t(0));
        SaveSetting(app, section, key, QString::fromUtf8(s.value));
        EXPECT_EQ(inode() != before, s.written);
        EXPECT_EQ(GetSetting(app, section, key, QStringLiteral("absent")), QString::fromUtf8(s.value));
        EXPECT_EQ(GetSetting(app, section, QStringLiteral("Other")), QStringLiteral("kept"));
    }

    // Another program wrote the file, readable to all: the value it holds is not written again,
    // one it lacks is, and the file is the user's alone after either.
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "the value held" : "another value");
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The literal puts two backslashes into the file, which the INI format reads as one:
            // the value is D:\Albums.
            f.write("[Settings]\nLastMap=D:\\\\Albums\n");
        }
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
        // Taken after the file was written by hand, so a difference below can come from
        // SaveSetting alone.
        const ino_t before = inode();
        SaveSetting(app, section, key, same ? QStringLiteral("D:\\Albums") : QStringLiteral("E:\\"));
        EXPECT_EQ(inode() != before, !same);
        EXPECT_EQ(GetSetting(app, section, key), same ? QStringLiteral("D:\\Albums") : QStringLiteral("E:\\"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        // When the value is the same no new file is made, so the mode of the existing one has to
        // be changed in place.
        EXPECT_EQ(int(st.st_mode & 07777), 0600);
    }
    QFile::remove(file);
}

} // namespace
