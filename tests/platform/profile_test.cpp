// The UI text file reader: the profile reader's matching and value rules, the encodings, the cache.
#include "platform/profile.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// TEST_DATA_DIR has to be a macro that expands to a string literal, because it is joined to the
// rest of the path at compile time.
const QString kText = QStringLiteral(TEST_DATA_DIR "/profile/text.ini");

// The file is closed when f goes out of scope, so the bytes are written out before the caller
// looks anything up. ASSERT_* needs a void function and leaves just this helper: after a failure
// here the calling test still runs on. Truncate matters when a test rewrites a file with shorter
// content, since no old tail may remain.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(Profile, LooksUpValuesAsTheProfileReaderDoes) {
    // An expected "" cannot tell an empty value from a missing key, as QString treats null and
    // empty as equal when compared.
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {"frmMain", "cmdOK", "OK", "plain"},
        {"FRMMAIN", "CMDOK", "OK", "section and key ignore case"},
        {"frmmain", "caption", "Album editor", "blanks around key and value trimmed"},
        {"frmMain", "Quoted", " keeps its blanks ", "one pair of quotes removed, blanks inside kept"},
        {"frmMain", "Single", "single", "single quotes removed too"},
        {"frmMain", "Inner", "say \"hi\" there", "quotes inside stay"},
        {"frmMain", "Half", "\"open only", "an unpaired quote stays"},
        {"frmMain", "Twice", "\"twice\"", "only one pair removed"},
        {"frmMain", "Empty", "", "empty value"},
        {"frmMain", "Blank", "", "value of blanks"},
        {"frmMain", "First", "one", "first key wins"},
        {"frmMain", "Equals", "a=b", "value keeps later ="},
        {"frmMain", "Commented", "", "comment line"},
        {"frmMain", ";Commented", "", "comment line is no key"},
        {"frmMain", "Indented", "in", "indented key"},
        {"frmMain", "Late", "", "a repeated section is not read"},
        {"frmMain", "Repeated", "", "a repeated section is not read, even much later"},
        {"Other", "First", "other one", "same key in another section"},
        {"Other", "cmdOK", "Fine", "section after a repeated one"},
        {"frmMain", "Missing", "", "missing key"},
        {"Missing", "cmdOK", "", "missing section"},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the reason text
    // names the row that failed.
    for (const auto& c : cases)
        EXPECT_EQ(GetProfileString(kText, QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
                  QString::fromUtf8(c.expected))
            << c.why;
}

TEST(Profile, EmptySectionOrKeyGivesEmptyWithoutReading) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unread.ini"));
    writeFile(path, "[s]\nk=v\n");
    // The count may already have been raised by earlier tests in the same process, so it is
    // compared as a difference from here.
    const int before = ProfileParseCount();
    // The file exists and holds k=v, so an empty result and an unchanged count can come only from
    // the empty argument. The count check has to stay ahead of the full lookup below, which raises
    // it.
    EXPECT_EQ(GetProfileString(path, QString(), QStringLiteral("k")), QString());
    EXPECT_EQ(GetProfileString(path, QStringLiteral("s"), QString()), QString());
    EXPECT_EQ(ProfileParseCount(), before);
    EXPECT_EQ(GetProfileString(path, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("v"));
    EXPECT_EQ(ProfileParseCount(), before + 1); // the first real lookup is the first read
}

// The start-up begins its text file ahead: the lookups find it read once, and a file that changes
// afterwards is read again as always.
TEST(Profile, AFileReadAheadIsParsedOnceForTheLookupsThatFollow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ahead.ini"));
    writeFile(path, "[Texts]\nfirst=one\nsecond = \"two\"\n");
    const int before = ProfileParseCount();
    ReadProfileAhead(path);
    // Answers come back in the order of the requested pairs. The two requests also differ in
    // letter case from the file or from each other, yet must share one parse.
    EXPECT_EQ(GetProfileStrings(path, {{QStringLiteral("texts"), QStringLiteral("FIRST")}, {QStringLiteral("Texts"), QStringLiteral("second")}}),
              (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_EQ(GetProfileString(path, QStringLiteral("Texts"), QStringLiteral("first")), QStringLiteral("one"));
    EXPECT_EQ(ProfileParseCount(), before + 1);

    // No file time is set here, but the size goes from 33 to 30 bytes, so the change shows even if
    // both writes get the same time stamp.
    writeFile(path, "[Texts]\nfirst=changed on disk\n");
    ReadProfileAhead(dir.filePath(QStringLiteral("none.ini"))); // a missing file is no error
    EXPECT_EQ(GetProfileString(path, QStringLiteral("Texts"), QStringLiteral("first")), QStringLiteral("changed on disk"));
}

TEST(Profile, MissingFileGivesEmpty) {
    QTemporaryDir dir;
    EXPECT_EQ(GetProfileString(dir.filePath(QStringLiteral("none.ini")), QStringLiteral("s"), QStringLiteral("k")),
              QString());
}

TEST(Profile, LongValueIsCutTo510Characters) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.ini"));
    QByteArray value;
    // The running alphabet shows which part was kept: the first 510 characters run from 'a' to
    // 'p', while the last 510 would begin with 'm'.
    for (int i = 0; i < 600; ++i) value.append(char('a' + i % 26));
    writeFile(path, "[s]\nlong=" + value + "\nquoted=\"" + value + "\"\n");
    const QString got = GetProfileString(path, QStringLiteral("s"), QStringLiteral("long"));
    EXPECT_EQ(got.size(), 510);
    EXPECT_EQ(got, QString::fromLatin1(value.left(510)));
    // Equal to the unquoted result, so the quotes come off before the cut. Cutting first would
    // leave an unpaired opening quote and just 509 characters of the value.
    EXPECT_EQ(GetProfileString(path, QStringLiteral("s"), QStringLiteral("quoted")), got);
}

TEST(Profile, ReadsTheEncodingsAndLineEnds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    // The first two rows expect the same text from different bytes: \xE9 followed by a blank is
    // not valid UTF-8, so that file has to be read as Windows-1252. A BOM left in place would hide
    // the section's bracket, and a CR left at the line end would keep the closing quote from being
    // matched. When adding rows, note that a hex escape swallows any hex digit right after it.
    const Case cases[] = {
        {"UTF-8", QByteArray("[s]\nk=caf\xC3\xA9 \xE2\x82\xAC\n"), QString::fromUtf8("café €")},
        {"Windows-1252", QByteArray("[s]\nk=caf\xE9 \x80\n"), QString::fromUtf8("café €")},
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF[s]\nk=caf\xC3\xA9\n"), QString::fromUtf8("café")},
        {"CRLF", QByteArray("[s]\r\nother=x\r\nk=v\r\n"), QStringLiteral("v")},
        {"CRLF quoted", QByteArray("[s]\r\nk=\" v \"\r\n"), QStringLiteral(" v ")},
        {"no final line end", QByteArray("[s]\nk=v"), QStringLiteral("v")},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const auto& c : cases) {
        // A new name for each row, so that nothing cached for an earlier row can answer.
        const QString path = dir.filePath(QStringLiteral("enc%1.ini").arg(n++));
        writeFile(path, c.bytes);
        EXPECT_EQ(GetProfileString(path, QStringLiteral("S"), QStringLiteral("K")), c.expected) << c.name;
    }
}

TEST(Profile, SecondLookupUsesTheCacheAndARewrittenFileIsReadAnew) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cache.ini"));
    writeFile(path, "[s]\nk=old\nj=other\n");
    // Times are set by hand, so the test neither waits nor depends on how finely the file system
    // records them.
    const QDateTime first = QDateTime::currentDateTime().addSecs(-60);
    {
        QFile f(path);
        // ReadWrite keeps the content, where WriteOnly alone would empty the file; setFileTime
        // needs the file open.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(first, QFileDevice::FileModificationTime));
    }

    const int start = ProfileParseCount();
    EXPECT_EQ(GetProfileString(path, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("old"));
    EXPECT_EQ(ProfileParseCount(), start + 1);
    EXPECT_EQ(GetProfileString(path, QStringLiteral("s"), QStringLiteral("j")), QStringLiteral("other"));
    EXPECT_EQ(GetProfileString(path, QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("old"));
    EXPECT_EQ(ProfileParseCount(), start + 1);

    // Same size, later time.
    writeFile(path, "[s]\nk=new\nj=other\n");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // "old" and "new" leave the file at 18 bytes, so the time is the one thing that tells the
        // versions apart. A fixed time can also be repeated exactly in the next step.
        ASSERT_TRUE(f.setFileTime(first.addSecs(10), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(GetProfileString(path, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("new"));
    EXPECT_EQ(ProfileParseCount(), start + 2);

    // Same time, other size.
    writeFile(path, "[s]\nk=newer\nj=other\n");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The same time as before, but "newer" makes the file 20 bytes instead of 18, so the size
        // alone has to trigger the new read.
        ASSERT_TRUE(f.setFileTime(first.addSecs(10), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(GetProfileString(path, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("newer"));
    EXPECT_EQ(ProfileParseCount(), start + 3);

    // Gone, then back.
    ASSERT_TRUE(QFile::remove(path));
    // The values read earlier must not outlive the file: once it is gone the lookup gives empty,
    // and the file written next is read afresh.
    EXPECT_EQ(GetProfileString(path, QStringLiteral("s"), QStringLiteral("k")), QString());
    writeFile(path, "[s]\nk=back\n");
    EXPECT_EQ(GetProfileString(path, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("back"));
}

TEST(Profile, StoredPathWithBackslashesAndOtherLetterCase) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("Text.ini")), "[s]\nk=found\n");
    // The folder part keeps its true spelling; the separator and the file name differ from what is
    // on disk. Where names are case-sensitive and '/' separates folders, opening this string as it
    // stands would find nothing, so the lookup has to resolve it to Text.ini first.
    const QString stored = dir.path() + QStringLiteral("\\TEXT.INI");
    EXPECT_EQ(GetProfileString(stored, QStringLiteral("s"), QStringLiteral("k")), QStringLiteral("found"));
}

} // namespace
