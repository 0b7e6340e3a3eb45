// Conversions as the platform converts: half to even, 13 for text that is no number, 6 for overflow,
// Val reads only the leading number.
#include "platform/errors.h"
#include "platform/strings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

namespace {

TEST(Conversions, CIntAndCLngRoundHalfToEven) {
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(CLng(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    EXPECT_EQ(CLng(-2147483648.4), std::numeric_limits<int32_t>::min());
}

TEST(Conversions, RoundEvenHoldsWhatCLngWouldRefuse) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {2.5, 2}, {-3.5, -4}, {1e12, std::numeric_limits<int32_t>::max()}, {-1e12, std::numeric_limits<int32_t>::min()},
        {inf, std::numeric_limits<int32_t>::max()}, {-inf, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0}, {2147483647.4, 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundEven(c.value), c.expected) << c.value;
}

TEST(Conversions, OverflowRaises6) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"CInt 32767.5 rounds to 32768", [] { CInt(32767.5); }},
        {"CInt 32768", [] { CInt(32768.0); }},
        {"CInt -32768.6", [] { CInt(-32768.6); }},
        {"CInt text", [] { CInt(QStringLiteral("40000")); }},
        {"CInt NaN", [&] { CInt(nan); }},
        {"CLng 2147483647.5", [] { CLng(2147483647.5); }},
        {"CLng -2147483649", [] { CLng(-2147483649.0); }},
        {"CLng infinity", [] { CLng(std::numeric_limits<double>::infinity()); }},
        {"CByte 256", [] { CByte(255.5); }},
        {"CByte -1", [] { CByte(-0.6); }},
        {"CByte NaN", [&] { CByte(nan); }},
        {"CDbl beyond a double", [] { CDbl(QStringLiteral("1e400")); }},
        {"CSng beyond a single", [] { CSng(QStringLiteral("1e39")); }},
        {"CLng of a hex literal too long", [] { CLng(QStringLiteral("&H123456789")); }},
        {"Val beyond a double", [] { Val(QStringLiteral("9e999")); }},
    };
    for (const auto& [name, call] : cases) EXPECT_EQ(Try(call).Number, 6) << name;
}

TEST(Conversions, TextThatIsNoNumberRaises13) {
    const char* texts[] = {"", " ", "abc", "1x", "1 2", "1e", "e3", ".", "-", "1.2.3", "&H", "&HG", "&X10", "0x10"};
    for (const char* t : texts) {
        EXPECT_EQ(Try([&] { CInt(QString::fromUtf8(t)); }).Number, 13) << '"' << t << '"';
        EXPECT_EQ(Try([&] { CLng(QString::fromUtf8(t)); }).Number, 13) << '"' << t << '"';
        EXPECT_EQ(Try([&] { CDbl(QString::fromUtf8(t)); }).Number, 13) << '"' << t << '"';
        EXPECT_FALSE(IsNumeric(QString::fromUtf8(t))) << '"' << t << '"';
    }
}

TEST(Conversions, TextNumbersThatConvert) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {" 12 ", 12}, {"1e3", 1000}, {"1E3", 1000}, {"1d2", 100}, {"&HFF", 255}, {"&hff", 255},
        {"&HFFFF", -1}, {"&H8000", -32768}, {"&O17", 15}, {"-7", -7}, {"+7", 7}, {"2.5", 2},
        {"3.5", 4}, {".5", 0}, {"1.", 1}, {"\t9\t", 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(QString::fromUtf8(c.text)), c.expected) << c.text;
        EXPECT_TRUE(IsNumeric(QString::fromUtf8(c.text))) << c.text;
    }
    EXPECT_EQ(CLng(QStringLiteral("&H10000")), 65536);
    EXPECT_EQ(CLng(QStringLiteral("&HFFFFFFFF")), -1);
    EXPECT_EQ(CLng(QStringLiteral("100000")), 100000);
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("-3.25e2")), -325.0);
}

TEST(Conversions, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12abc", 12},   {" 1 2 3", 123},  {"-3.5e2x", -350}, {"abc", 0},   {"", 0},
        {"&H10", 16},    {"&HFFFF", -1},   {"&H10000", 65536}, {"&O10", 8},  {".5", 0.5},
        {"1.2.3", 1.2},  {"1e", 1},        {"1e+", 1},         {"2e-1", 0.2}, {"-", 0},
        {"\t4\n2", 42},  {"1\r2", 1},      {"+.5", 0.5},       {"12,5", 12},  {"&", 0},
        {"&H1G", 1},     {"  -  7", -7},   {"1D3", 1000},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(Conversions, CStrWritesNumbersAsThePlatform) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, "2.5"},       {3, "3"},           {-3, "-3"},   {0, "0"},
        {1e20, "1E+20"},    {1e15, "1E+15"},    {123456789012345.0, "123456789012345"},
        {0.1 + 0.2, "0.3"}, {-0.25, "-0.25"},   {1.5e-20, "1.5E-20"},
    };
    for (const auto& c : cases) EXPECT_EQ(CStr(c.value), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_EQ(CStr(42), QStringLiteral("42"));
    EXPECT_EQ(CStr(true), QStringLiteral("True"));
}

TEST(Conversions, RoundingHelpers) {
    EXPECT_DOUBLE_EQ(Round(2.5), 2);
    EXPECT_DOUBLE_EQ(Round(3.5), 4);
    EXPECT_DOUBLE_EQ(Int(-2.5), -3);
    EXPECT_DOUBLE_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Try([] { Round(1.0, -1); }).Number, 5);
}

TEST(Conversions, GeometryRoundsHalvesToTheEvenNeighbour) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.4999, 1}, {7.0, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundEven(c.value), c.expected) << c.value;
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(RoundEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundEven(1e12), std::numeric_limits<int32_t>::max());
}

} // namespace
