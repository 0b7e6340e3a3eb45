/*
 * Checks the conversion between UTF-16 strings and UTF-8 bytes in both directions against one
 * shared table of valid pairs, then the replacement of invalid input. The expected bytes are
 * written out by hand, so an error made alike in both directions still shows.
 */
#include "app/utf8.h"

#include <gtest/gtest.h>

namespace {

// Values above 0x7F do not fit a signed char, hence the cast; a braced list of char would be
// refused as narrowing.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}

struct Case {
    QString text;
    QByteArray utf8;
};

const Case kValid[] = {
    {QString(), QByteArray()},
    {QStringLiteral("abc"), QByteArrayLiteral("abc")},
    {QString(QChar(0xE9)), bytes({0xC3, 0xA9})},
    {QString(QChar(0x20AC)), bytes({0xE2, 0x82, 0xAC})},
    {QString::fromUtf16(u"\U0001F600"), bytes({0xF0, 0x9F, 0x98, 0x80})}, // a surrogate pair
    {QString::fromUtf16(u"a\0b", 3), bytes({0x61, 0x00, 0x62})},         // zeros are bytes too
};

TEST(Utf8, EncodesWithoutATerminatingZero) {
    for (const Case& c : kValid) {
        const QByteArray got = modStringToUTF8::StringToUTF8(c.text);
        EXPECT_EQ(got, c.utf8) << c.text.toStdString();
        EXPECT_EQ(modStringToUTF8::ByteArrayLength(got), c.utf8.size());
    }
}

TEST(Utf8, DecodesEveryByte) {
    for (const Case& c : kValid) EXPECT_EQ(modStringToUTF8::UTF8ToString(c.utf8), c.text) << c.text.toStdString();
    EXPECT_TRUE(modStringToUTF8::UTF8ToString(QByteArray()).isEmpty());
}

// A lone surrogate, high or low, becomes one U+FFFD, which is the three bytes EF BF BD; its
// neighbours stay as they are.
TEST(Utf8, InvalidInputBecomesTheReplacementCharacter) {
    const QChar replacement(0xFFFD);
    EXPECT_EQ(modStringToUTF8::StringToUTF8(QString(QChar(0xD800))), bytes({0xEF, 0xBF, 0xBD}));
    EXPECT_EQ(modStringToUTF8::StringToUTF8(QString::fromUtf16(u"a\xDC00" u"b", 3)), bytes({0x61, 0xEF, 0xBF, 0xBD, 0x62}));
    EXPECT_EQ(modStringToUTF8::UTF8ToString(bytes({0x61, 0xFF, 0x62})), QStringLiteral("a") + replacement + QStringLiteral("b"));
    EXPECT_EQ(modStringToUTF8::UTF8ToString(bytes({0xC3})), QString(replacement)); // cut short
}

TEST(Utf8, ByteArrayLengthCountsElements) {
    EXPECT_EQ(modStringToUTF8::ByteArrayLength(QByteArray()), 0);
    EXPECT_EQ(modStringToUTF8::ByteArrayLength(QByteArray(5, '\0')), 5);
}

} // namespace
