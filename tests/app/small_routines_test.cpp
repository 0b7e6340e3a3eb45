/*
 * Runs the small modGlobal routines (minimum and maximum, digit test, list search, address check,
 * quicksort) against tables of inputs and expected results. The quicksort tests also use a
 * reference sort, and real files with chosen modification times. Tests that must tell a reported
 * error from a thrown one use a fixture built on ErrorRecordingTest: a reported error lands in its
 * errors list, while a thrown one is caught in the test itself. Several expected values fix
 * unusual behaviour, such as the skipped element zero, so a change in a routine shows up here even
 * where the new result looks more natural.
 */
#include "app/error_recorder.h"
#include "app/small_routines.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using SmallRoutinesTest = ErrorRecordingTest;

TEST(MinMax, PickTheSmallerAndTheLarger) {
    struct Case {
        int16_t a, b, min, max;
    };
    // The last row takes both ends of the 16-bit range: a comparison made by subtracting into 16
    // bits would overflow there and pick the wrong side.
    const Case cases[] = {
        {1, 2, 1, 2}, {2, 1, 1, 2}, {-5, 3, -5, 3}, {7, 7, 7, 7}, {INT16_MIN, INT16_MAX, INT16_MIN, INT16_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(modGlobal::Min(c.a, c.b), c.min) << c.a << "," << c.b;
        EXPECT_EQ(modGlobal::Max(c.a, c.b), c.max) << c.a << "," << c.b;
    }
}

TEST_F(SmallRoutinesTest, MinArrAndMaxArrScanTheWholeArray) {
    struct Case {
        std::vector<int32_t> arr;
        int32_t min, max;
    };
    const std::vector<Case> cases = {
        {{5, 2, 2}, 2, 5},
        {{7}, 7, 7},
        {{-3, 4, -10, 4}, -10, 4},
        {{3, 9, 1}, 1, 9},       // best in the last element
        {{INT32_MAX, INT32_MIN}, INT32_MIN, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(modGlobal::MinArr(c.arr), c.min);
        EXPECT_EQ(modGlobal::MaxArr(c.arr), c.max);
    }
    // Beyond a 16-bit index.
    std::vector<int32_t> big(40000, 0);
    // Both odd values sit past index 32767, the minimum in the very last element, so a scan that
    // stops early or counts in a signed 16-bit variable would miss them.
    big[39999] = -1;
    big[35000] = 1;
    EXPECT_EQ(modGlobal::MinArr(big), -1);
    EXPECT_EQ(modGlobal::MaxArr(big), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SmallRoutinesTest, AnEmptyArrayIsReportedAndGivesZero) {
    EXPECT_EQ(modGlobal::MinArr({}), 0);
    EXPECT_EQ(modGlobal::MaxArr({}), 0);
    // Asserted rather than expected, because the indexing below would read past the end of a
    // shorter list. Entries stand in call order, so MinArr comes first.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].number, platform::errSubscript);
    EXPECT_EQ(errors[0].location, QStringLiteral("modGlobal:MinArr"));
    EXPECT_EQ(errors[1].number, platform::errSubscript);
    EXPECT_EQ(errors[1].location, QStringLiteral("modGlobal:MaxArr"));
}

TEST(Bool2Int, GivesOneOrZero) {
    EXPECT_EQ(modGlobal::Bool2Int(true), 1);
    EXPECT_EQ(modGlobal::Bool2Int(false), 0);
}

TEST(IsDigit, AcceptsOnlyTheTenAsciiDigits) {
    struct Case {
        const char16_t* text;
        bool digits;
    };
    // The whole text must consist of digits and hold at least one; nothing is trimmed and no sign
    // is accepted. The last two rows rule out QChar::isDigit as the test, since it accepts decimal
    // digits of other scripts.
    const Case cases[] = {
        {u"007", true}, {u"0123456789", true}, {u"5", true},
        {u"", false},   {u" 1", false},        {u"1 ", false},   {u"-1", false},  {u"+1", false},
        {u"1.5", false}, {u"1a", false},       {u"\u0661", false}, // Arabic-Indic one
        {u"\uFF11", false},                                        // full-width one
    };
    for (const Case& c : cases)
        EXPECT_EQ(modGlobal::IsDigit(QString::fromUtf16(c.text)), c.digits) << QString::fromUtf16(c.text).toStdString();
}

TEST(InArray, ComparesExactlyAndSkipsElementZero) {
    const QStringList arr = {QStringLiteral("zero"), QStringLiteral("ABC"), QStringLiteral("x"), QStringLiteral("")};
    struct Case {
        const char* text;
        bool found;
    };
    // "zero" stands at index 0 and is therefore not found, while "" is found because index 3 holds
    // an empty item. Case and trailing spaces count.
    const Case cases[] = {
        {"zero", false}, {"abc", false}, {"ABC", true}, {"x", true}, {"", true}, {"ABC ", false}, {"X", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modGlobal::InArray(arr, QString::fromLatin1(c.text)), c.found) << c.text;
    // An empty list and a list with nothing but element zero both leave no element to compare, so
    // the answer is false even for a text that is there.
    EXPECT_FALSE(modGlobal::InArray({}, QString()));
    EXPECT_FALSE(modGlobal::InArray({QStringLiteral("only")}, QStringLiteral("only")));
}

TEST(IsValidEmail, AppliesTheAddressRules) {
    struct Case {
        const char16_t* address;
        bool valid;
    };
    const Case cases[] = {
        {u"a@b.c", true},
        {u"first.last@mail.example.com", true},
        {u"a-b_c~d@b.c", true},
        {u".a@b.c", true},   // the local part may begin or end with a dot
        {u"a.@b.c", true},
        {u"a@b.c.", true},   // only the first dot of the domain is checked
        {u"a@b", false},
        {u"a@b.", false},
        {u"a@.b", false},
        {u"a@.", false},
        {u"@b.c", false},
        {u"ab.c", false},
        {u"", false},
        {u"a@@b.c", false},
        {u"a@b@c.d", false},
        {u"a@b.c@", false},
        {u"a..b@c.d", false},
        {u"a@b..c", false},
        {u"a\"b@c.d", false},
        {u"a b@c.d", false},
        {u"a@b.c ", false},
        {u"\u00E9@b.c", false},
        {u"\u00C9@b.c", true}, // capital accented letters are allowed
        {u"\u00C2\u00C4\u00D1@b.c", true},
        {u"\u00E7@b.c", true}, // not in the list
    };
    for (const Case& c : cases)
        EXPECT_EQ(modGlobal::IsValidEmail(QString::fromUtf16(c.address)), c.valid)
            << QString::fromUtf16(c.address).toStdString();
}

TEST(IsValidEmail, RejectsEachOfTheFiftyFourCharacters) {
    const QString forbidden = QString::fromUtf16(
        u"!#$%^&*()=+{}[]|\\;:'/?>,< \u00A8\u00B4`\u00E2\u00EA\u00FB\u00EE\u00F4\u00E4\u00EB\u00FF\u00FC"
        u"\u00EF\u00F6\u00E1\u00E9\u00FD\u00FA\u00ED\u00F3\u00E0\u00E8\u00F9\u00EC\u00F2\u00E3\u00F5\u00F1");
    // Guards the literal above: a character lost in an edit would otherwise just drop its cases
    // without a failure.
    ASSERT_EQ(forbidden.size(), 54);
    for (QChar c : forbidden) {
        EXPECT_FALSE(modGlobal::IsValidEmail(QStringLiteral("a") + c + QStringLiteral("@b.c"))) << int(c.unicode());
        EXPECT_FALSE(modGlobal::IsValidEmail(QStringLiteral("a@b") + c + QStringLiteral(".c"))) << int(c.unicode());
        // Its capital, where there is one, is allowed.
        const QChar upper = c.toUpper();
        // Punctuation has no separate capital and drops out at the first condition. The last one
        // leaves out U+00FF, whose capital U+0178 lies outside Latin-1; U+00E9, for example, stays
        // in and is tried as U+00C9.
        if (upper != c && c.unicode() >= 0xE0 && upper.unicode() < 0x100) {
            EXPECT_TRUE(modGlobal::IsValidEmail(QStringLiteral("a") + upper + QStringLiteral("@b.c"))) << int(upper.unicode());
        }
    }
}

QStringList list(std::initializer_list<const char*> items) {
    QStringList l;
    for (const char* s : items) l << QString::fromLatin1(s);
    return l;
}

TEST(QuickSortByName, SortsInCodeUnitOrder) {
    QStringList a = list({"b", "B", "a", "_", "A", "ab", "Z", "1", "a"});
    modGlobal::QuickSort(a, 0, a.size() - 1, QString());
    // Code unit order puts digits before capitals, then "_" (0x5F), then small letters (from
    // 0x61). A locale-aware comparison would mix "a" and "A". The two equal "a" items must both
    // survive.
    EXPECT_EQ(a, list({"1", "A", "B", "Z", "_", "a", "a", "ab", "b"}));
}

TEST(QuickSortByName, SortsOnlyTheGivenRange) {
    QStringList a = list({"z", "d", "c", "b", "a", "0"});
    // Both bounds are inclusive: elements 1 to 4 are sorted, while "z" and "0" outside them stay,
    // although a full sort would move both.
    modGlobal::QuickSort(a, 1, 4, QString());
    EXPECT_EQ(a, list({"z", "a", "b", "c", "d", "0"}));

    QStringList one = list({"b", "a"});
    modGlobal::QuickSort(one, 1, 1, QString());
    // A range of one element, or one whose end lies before its start, is left alone and raises no
    // error.
    modGlobal::QuickSort(one, 1, 0, QString());
    EXPECT_EQ(one, list({"b", "a"}));

    QStringList empty;
    // size() - 1 is -1 for an empty list, so callers may pass it without a check of their own.
    modGlobal::QuickSort(empty, 0, -1, QString());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(QuickSortByName, MatchesAReferenceSortOnRandomArrays) {
    // Random pivots: many runs, small alphabets for many equal keys.
    QRandomGenerator rng(12345);
    // The fixed seed makes the arrays the same each time the test runs, though not the pivots.
    // Lengths go from 1 to 39; odd runs draw from three letters, even runs from 26.
    for (int run = 0; run < 300; ++run) {
        const int n = static_cast<int>(rng.bounded(1, 40));
        QStringList a;
        for (int k = 0; k < n; ++k) a << QString(QChar(u'a' + rng.bounded(run % 2 ? 3 : 26)));
        QStringList expected = a;
        std::sort(expected.begin(), expected.end());
        modGlobal::QuickSort(a, 0, a.size() - 1, QString());
        ASSERT_EQ(a, expected) << "run " << run;
    }
}

TEST(QuickSortByName, AnIndexOutsideTheArrayPassesToTheCaller) {
    QStringList a = list({"b", "a"});
    try {
        // The list ends at index 1, so an upper bound of 2 is one too far. The comparison after
        // the catch shows that no element had moved before the error.
        modGlobal::QuickSort(a, 0, 2, QString());
        FAIL() << "no error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::errSubscript);
    }
    EXPECT_EQ(a, list({"b", "a"}));
}

// Files whose modification times run opposite to their names.
class QuickSortByDate : public ErrorRecordingTest {
protected:
    void SetUp() override {
        ErrorRecordingTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The times start ten days back and rise by a minute per file, from e.jpg at the base to
        // a.jpg 240 seconds later. The wide gaps keep the order clear on file systems that store
        // coarse times.
        const QDateTime base = QDateTime::currentDateTime().addDays(-10);
        const char* names[] = {"e.jpg", "d.jpg", "c.jpg", "b.jpg", "a.jpg"}; // oldest first
        for (int k = 0; k < 5; ++k) {
            QFile f(dir.filePath(QString::fromLatin1(names[k])));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // setFileTime works only on an open file, so the time is set before f closes at the
            // end of the loop body.
            ASSERT_TRUE(f.setFileTime(base.addSecs(k * 60), QFileDevice::FileModificationTime));
        }
    }
    QTemporaryDir dir;
};

TEST_F(QuickSortByDate, SortsOldestFirstWhateverTheFolderSeparator) {
    const QString native = dir.path();
    QString stored = native;
    stored.replace(u'/', u'\\');
    // Four spellings of one folder: slashes or backslashes, with and without a separator at the
    // end. Each must lead to the same files.
    for (const QString& folder : {native, native + u'/', stored, stored + u'\\'}) {
        QStringList a = list({"a.jpg", "c.jpg", "e.jpg", "b.jpg", "d.jpg"});
        modGlobal::QuickSort(a, 0, a.size() - 1, folder);
        EXPECT_EQ(a, list({"e.jpg", "d.jpg", "c.jpg", "b.jpg", "a.jpg"})) << folder.toStdString();
    }
    // Stored names may differ from the disk in letter case.
    QStringList mixed = list({"A.JPG", "E.jpg", "c.jpg"});
    // A.JPG has to be matched to a.jpg on disk to get its time, yet the sorted list keeps the
    // spelling it was given.
    modGlobal::QuickSort(mixed, 0, 2, stored);
    EXPECT_EQ(mixed, list({"E.jpg", "c.jpg", "A.JPG"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(QuickSortByDate, AMissingFilePassesToTheCallerAndKeepsEveryElement) {
    // The pivot is random, so the missing file can turn up at different stages of the sort;
    // repeated runs cover more of them.
    for (int run = 0; run < 20; ++run) {
        QStringList a = list({"a.jpg", "c.jpg", "missing.jpg", "e.jpg", "b.jpg", "d.jpg"});
        try {
            modGlobal::QuickSort(a, 0, a.size() - 1, dir.path());
            FAIL() << "no error";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), platform::errFileNotFound);
        }
        // The order after a failure is left open. Sorting a copy checks only that the six names
        // are still there, with none lost or doubled by an interrupted exchange.
        QStringList got = a, all = list({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "missing.jpg"});
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got, all) << "run " << run;
    }
    EXPECT_TRUE(errors.empty()); // passed to the caller, not reported
}

} // namespace
