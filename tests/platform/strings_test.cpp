// String functions with 1-based positions; an invalid position or length is error 5.
#include "platform/errors.h"
#include "platform/strings.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// One table row. The call is kept as a closure and runs in the checking loop, where the name
// identifies the row that failed.
struct TextCase {
    const char* name;
    std::function<QString()> call;
    QString expected;
};

TEST(Strings, SubstringsCountFromOne) {
    const QString s = QStringLiteral("Vendaro");
    // In the seven letters of "Vendaro", Mid(s, 2, 3) takes positions 2 to 4, "end". A length that
    // reaches too far is cut: Mid(s, 6, 10) gives "ro". Position 8, just past the end, gives empty
    // text and no error.
    const TextCase cases[] = {
        {"Mid from 1", [&] { return Mid(s, 1); }, QStringLiteral("Vendaro")},
        {"Mid from 3", [&] { return Mid(s, 3); }, QStringLiteral("ndaro")},
        {"Mid at the last", [&] { return Mid(s, 7); }, QStringLiteral("o")},
        {"Mid past the end", [&] { return Mid(s, 8); }, QString()},
        {"Mid with length", [&] { return Mid(s, 2, 3); }, QStringLiteral("end")},
        {"Mid length beyond the end", [&] { return Mid(s, 6, 10); }, QStringLiteral("ro")},
        {"Mid length 0", [&] { return Mid(s, 2, 0); }, QString()},
        {"Left 3", [&] { return Left(s, 3); }, QStringLiteral("Ven")},
        {"Left 0", [&] { return Left(s, 0); }, QString()},
        {"Left beyond", [&] { return Left(s, 50); }, s},
        {"Right 3", [&] { return Right(s, 3); }, QStringLiteral("aro")},
        {"Right beyond", [&] { return Right(s, 50); }, s},
        {"Mid of empty", [] { return Mid(QString(), 1, 2); }, QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
}

TEST(Strings, SearchesCountFromOne) {
    struct Case {
        const char* name;
        std::function<long()> call;
        long expected;
    };
    const QString s = QStringLiteral("abcabc");
    // "bc" stands at 2 and 5, and results count from the start of the text even when the search
    // begins later. InStrRev needs the whole match to end by its start: from 5 the match at 5
    // would reach 6, so it gives 2, and from 6 it gives 5. An empty search text gives the start
    // itself up to one past the end, here 7, and 0 beyond; in an empty text the answer is 0.
    const Case cases[] = {
        {"InStr first", [&] { return InStr(s, QStringLiteral("bc")); }, 2},
        {"InStr from start", [&] { return InStr(3, s, QStringLiteral("bc")); }, 5},
        {"InStr from the match", [&] { return InStr(5, s, QStringLiteral("bc")); }, 5},
        {"InStr absent", [&] { return InStr(s, QStringLiteral("x")); }, 0},
        {"InStr start past the end", [&] { return InStr(7, s, QStringLiteral("c")); }, 0},
        {"InStr binary is case-sensitive", [&] { return InStr(s, QStringLiteral("B")); }, 0},
        {"InStr text ignores case", [&] { return InStr(1, s, QStringLiteral("BC"), Compare::Text); }, 2},
        {"InStr empty s2 gives start", [&] { return InStr(4, s, QString()); }, 4},
        {"InStr empty s2 just past the end", [&] { return InStr(7, s, QString()); }, 7},
        {"InStr empty s2 beyond", [&] { return InStr(8, s, QString()); }, 0},
        {"InStr in empty", [] { return InStr(QString(), QString()); }, 0},
        {"InStrRev last", [&] { return InStrRev(s, QStringLiteral("bc")); }, 5},
        {"InStrRev match must end by start", [&] { return InStrRev(s, QStringLiteral("bc"), 5); }, 2},
        {"InStrRev match ending at start", [&] { return InStrRev(s, QStringLiteral("bc"), 6); }, 5},
        {"InStrRev before any", [&] { return InStrRev(s, QStringLiteral("bc"), 2); }, 0},
        {"InStrRev start past the end", [&] { return InStrRev(s, QStringLiteral("a"), 7); }, 0},
        {"InStrRev empty s2 gives start", [&] { return InStrRev(s, QString(), 3); }, 3},
        {"InStrRev text ignores case", [&] { return InStrRev(s, QStringLiteral("A"), -1, Compare::Text); }, 4},
        {"InStrRev in empty", [] { return InStrRev(QString(), QStringLiteral("a")); }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
}

TEST(Strings, InvalidPositionsAndLengthsRaise5) {
    const QString s = QStringLiteral("abc");
    // InStrRev takes -1 as "from the end", so -2 is the negative start to refuse. For the lengths
    // of Mid, Left and Right -1 has no such meaning and raises. The closures return void, as just
    // the error counts.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Mid start 0", [&] { Mid(s, 0); }},
        {"Mid start negative", [&] { Mid(s, -1, 1); }},
        {"Mid length negative", [&] { Mid(s, 1, -1); }},
        {"Left negative", [&] { Left(s, -1); }},
        {"Right negative", [&] { Right(s, -1); }},
        {"InStr start 0", [&] { InStr(0, s, QStringLiteral("a")); }},
        {"InStrRev start 0", [&] { InStrRev(s, QStringLiteral("a"), 0); }},
        {"InStrRev start -2", [&] { InStrRev(s, QStringLiteral("a"), -2); }},
        {"Space negative", [] { Space(-1); }},
        {"Asc of empty", [] { Asc(QString()); }},
    };
    // A call that raises nothing gives Number 0 and fails here under its row's name.
    for (const auto& [name, call] : cases) EXPECT_EQ(Try(call).Number, 5) << name;
}

TEST(Strings, TrimRemovesBlanksOnly) {
    // Blank means the space character alone: " a\r\n" loses its leading space but keeps its line
    // end, and tabs at the edges stay.
    const TextCase cases[] = {
        {"both ends", [] { return Trim(QStringLiteral("  a b  ")); }, QStringLiteral("a b")},
        {"tabs stay", [] { return Trim(QStringLiteral("\t a \t")); }, QStringLiteral("\t a \t")},
        {"line ends stay", [] { return Trim(QStringLiteral(" a\r\n")); }, QStringLiteral("a\r\n")},
        {"only blanks", [] { return Trim(QStringLiteral("   ")); }, QString()},
        {"LTrim", [] { return LTrim(QStringLiteral("  a  ")); }, QStringLiteral("a  ")},
        {"RTrim", [] { return RTrim(QStringLiteral("  a  ")); }, QStringLiteral("  a")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
}

TEST(Strings, ReplaceEveryOccurrence) {
    // The search goes on behind the inserted text: "aXa" with "a" made "aa" gives "aaXaa", whereas
    // searching the replacement again would never end. An empty search text matches nowhere and
    // leaves the text as it was.
    const TextCase cases[] = {
        {"all", [] { return Replace(QStringLiteral("a.b.c"), QStringLiteral("."), QStringLiteral("\\")); },
         QStringLiteral("a\\b\\c")},
        {"longer with", [] { return Replace(QStringLiteral("aXa"), QStringLiteral("a"), QStringLiteral("aa")); },
         QStringLiteral("aaXaa")},
        {"binary is case-sensitive", [] { return Replace(QStringLiteral("aA"), QStringLiteral("a"), QStringLiteral("-")); },
         QStringLiteral("-A")},
        {"text ignores case",
         [] { return Replace(QStringLiteral("aA"), QStringLiteral("a"), QStringLiteral("-"), Compare::Text); },
         QStringLiteral("--")},
        {"empty find leaves it", [] { return Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")); },
         QStringLiteral("abc")},
        {"delete", [] { return Replace(QStringLiteral("a b c"), QStringLiteral(" "), QString()); }, QStringLiteral("abc")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
}

TEST(Strings, SplitOfEmptyTextIsAnEmptyList) {
    struct Case {
        QString text, delimiter;
        QStringList expected;
    };
    // A text holding n delimiters gives n + 1 items, empty ones included, so "," gives two empty
    // items. The empty text is the exception with none, where one empty item might be expected. An
    // empty delimiter gives the whole text as a single item.
    const Case cases[] = {
        {QString(), QStringLiteral(","), {}},
        {QStringLiteral("a,b,,c"), QStringLiteral(","), {"a", "b", "", "c"}},
        {QStringLiteral(","), QStringLiteral(","), {"", ""}},
        {QStringLiteral("a||b"), QStringLiteral("||"), {"a", "b"}},
        {QStringLiteral("abc"), QString(), {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text, c.delimiter), c.expected) << c.text.toStdString();
    // The delimiter defaults to one space. The extra parentheses keep the macro from splitting its
    // arguments at the comma in the braces.
    EXPECT_EQ(Split(QStringLiteral("a b")), (QStringList{"a", "b"}));
    EXPECT_EQ(Join({"a", "b"}, QStringLiteral("|")), QStringLiteral("a|b"));
}

TEST(Strings, Windows1252DecodesTheBytesThatLatin1Lacks) {
    // The length covers all eight bytes, and the space after \x81 ends that escape. 0xE9 is the
    // same character in Latin-1; 0x80, 0x93, 0x94 and 0x92 are the euro sign and curly quotes in
    // Windows-1252 alone. 0x81 has no character there and must come through as U+0081, not be
    // dropped or replaced.
    const QByteArray bytes("\xE9\x80\x93\x94\x92\x81 A", 8);
    EXPECT_EQ(FromWindows1252(bytes), QString::fromUtf8("é€“”’\u0081 A"));
}

} // namespace
