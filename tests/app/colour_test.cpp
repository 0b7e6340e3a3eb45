#include "app/colour.h"
#include "app/error_recorder.h"

#include <gtest/gtest.h>

namespace {

using ColourTest = ErrorRecordingTest;

TEST_F(ColourTest, RGB2VBReadsRedGreenBlueFromTheTextsParts) {
    struct Case {
        const char16_t* text;
        int32_t value;
    };
    const Case cases[] = {
        {u"FF8000", 33023},
        {u"ff8000", 33023},
        {u"fF80a0", 255 + 256 * 128 + 65536 * 160},
        {u"000000", 0},
        {u"FFFFFF", 16777215},
        {u"", 0},
        // Short texts read overlapping or partial parts: green from the third character, blue from
        // the last two.
        {u"FFA", 255 + 256 * 0xA + 65536 * 0xFA},
        {u"FF80", 255 + 256 * 0x80 + 65536 * 0x80},
        {u"01020", 0x01 + 256 * 0x02 + 65536 * 0x20},
        // Longer texts take blue from the last two characters.
        {u"12345678", 0x12 + 256 * 0x34 + 65536 * 0x78},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(modGlobal::RGB2VB(text), c.value) << text.toStdString();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ColourTest, RGB2VBReportsAnInvalidTextAndReadsItAsBlack) {
    // One and two characters leave green empty; the others hold a non-hexadecimal character.
    const char16_t* cases[] = {u"F", u"FF", u"GG0000", u"FF 000", u"-10000", u"FF80 0", u"&HFF00",
                               u"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16", u"00000x"};
    for (const char16_t* c : cases) {
        const QString text = QString::fromUtf16(c);
        errors.clear();
        EXPECT_EQ(modGlobal::RGB2VB(text), 0) << text.toStdString();
        ASSERT_EQ(errors.size(), 1u) << text.toStdString();
        EXPECT_EQ(errors[0].location, QStringLiteral("modGlobal:RGB2VB"));
        EXPECT_NE(errors[0].number, 0);
    }
}

TEST_F(ColourTest, VB2RGBWritesSixUpperCaseDigitsRedFirst) {
    struct Case {
        int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {33023, "FF8000"},  {10, "0A0000"},        {0, "000000"},
        {16777215, "FFFFFF"}, {0xABCDEF, "EFCDAB"}, {0x0B0C0D, "0D0C0B"},
        // Values outside the colour range: components by truncating division of the raw value.
        {-2147483633, "0F0101"}, {-1, "FF0000"}, {-256, "00FF00"}, {0x7FFFFFFF, "FFFFFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modGlobal::VB2RGB(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_TRUE(errors.empty());
}

TEST(ColourComponents, ExtractDividesTowardZero) {
    struct Case {
        int32_t value;
        uint8_t r, g, b;
    };
    const Case cases[] = {
        {33023, 255, 128, 0},
        {0x123456, 0x56, 0x34, 0x12},
        {-2147483633, 15, 1, 1},
        // An arithmetic shift would give 255 for the green and blue of -1 and for the blue of -256.
        {-1, 255, 0, 0},
        {-256, 0, 255, 0},
        {-65536, 0, 0, 255},
        {INT32_MIN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(modGlobal::ExtractR(c.value), c.r) << c.value;
        EXPECT_EQ(modGlobal::ExtractG(c.value), c.g) << c.value;
        EXPECT_EQ(modGlobal::ExtractB(c.value), c.b) << c.value;
    }
}

TEST(ColourRoundTrip, TextAndValueConvertBackAndForth) {
    for (int32_t v : {0, 1, 255, 256, 65535, 65536, 33023, 0x10203, 0x7F80FF, 16777214, 16777215})
        EXPECT_EQ(modGlobal::RGB2VB(modGlobal::VB2RGB(v)), v) << v;
}

} // namespace

namespace {

// An album's open tells its invalid colours; every later read of them is silent until another album.
TEST_F(ColourTest, AColourToldAlreadyReadsAsBlackWithoutAReportUntilForgotten) {
    modGlobal::MarkColoursReported({QStringLiteral("GG0000")});
    EXPECT_EQ(modGlobal::RGB2VB(QStringLiteral("GG0000")), 0);
    EXPECT_EQ(modGlobal::RGB2VB(QStringLiteral("GG0000")), 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(modGlobal::RGB2VB(QStringLiteral("HH0000")), 0);
    EXPECT_EQ(errors.size(), 1u) << "another text is reported";
    modGlobal::ForgetReportedColours();
    EXPECT_EQ(modGlobal::RGB2VB(QStringLiteral("GG0000")), 0);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(modGlobal::IsColourText(QStringLiteral("FF8000")));
    EXPECT_TRUE(modGlobal::IsColourText(QString()));
    EXPECT_FALSE(modGlobal::IsColourText(QStringLiteral("GG0000")));
}

} // namespace
