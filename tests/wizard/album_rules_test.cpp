// The spread album's and the photo series' rules without windows: the spread counts a size offers,
// the product code, format and spine class that a count and layout give, and the photo series'
// formats; and the price page's address.
#include "wizard/album_rules.h"
#include "wizard/frm_prices.h"

#include <gtest/gtest.h>

namespace {

namespace spreads = wizard::spread_pages;
using spreads::Layout;

TEST(SpreadPages, TheCountsFollowTheSize) {
    const QStringList all = {"13", "17", "21", "25", "29", "33", "37", "41", "45", "50", "55", "60", "65"};
    EXPECT_EQ(spreads::Counts(QStringLiteral("C6_2")), (QStringList{"10", "15", "20", "25", "30", "35", "39"}));
    EXPECT_EQ(spreads::Counts(QStringLiteral("B3_2")), all.mid(0, 10));
    for (const char* format : {"C5P_2", "C5_2", "LUX5_2", "B4_2", "B4P_2", "LUX3_2"})
        EXPECT_EQ(spreads::Counts(QString::fromLatin1(format)), all) << format;
    for (const char* format : {"C6_2", "B3_2", "B4_2"})
        EXPECT_TRUE(spreads::Counts(QString::fromLatin1(format)).contains(spreads::kPresetCount)) << format;
}

TEST(SpreadPages, CountAndLayoutGiveTheProductCodeAndTheCatalogueSpineClass) {
    const struct {
        const char* format;
        Layout layout;
        const char* count;
        const char* newFormat; // sNewFormat after Next
        const char* pageType;
        int spineClass;
    } cases[] = {
        {"C6_2", Layout::Spread, "25", "C6_2", "25C6_2", 4},
        // One cover for every class: the same class at every count, whatever the album before had.
        {"C6_2", Layout::Spread, "10", "C6_2", "10C6_2", 4},
        {"C6_2", Layout::Spread, "39", "C6_2", "39C6_2", 4},
        {"C6_2", Layout::Page, "15", "C6_2", "15C6_2", 4}, // its pages are spreads only
        {"B3_2", Layout::Spread, "50", "B3_2", "50B3_2", 12},
        {"B4_2", Layout::Page, "25", "B4", "25B4", 5},
        {"B4_2", Layout::Spread, "65", "B4_2", "65B4_2", 18},
        {"C5_2", Layout::Spread, "21", "C5_2", "21C5_2", 2},
        {"C5_2", Layout::Spread, "17", "C5_2", "17C5_2", 2},
        {"C5P_2", Layout::Page, "41", "C5P", "41C5P", 10},
        {"LUX5_2", Layout::Spread, "13", "LUX5_2", "13LUX5_2", 1},
        {"LUX3_2", Layout::Spread, "41", "LUX3_2", "41LUX3_2", 9},
        // The catalogue's table: 25 spreads are the top of class 3.
        {"LUX3_2", Layout::Spread, "25", "LUX3_2", "25LUX3_2", 3},
        {"B4P_2", Layout::Page, "65", "B4P", "65B4P", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.count + (c.layout == Layout::Page ? " per page" : " spreads"));
        const QString format = spreads::FormatFor(QString::fromLatin1(c.format), c.layout);
        EXPECT_EQ(format, QString::fromLatin1(c.newFormat));
        EXPECT_EQ(spreads::PageType(QString::fromLatin1(c.count), format), QString::fromLatin1(c.pageType));
        EXPECT_EQ(spreads::SpineClass(format, QString::fromLatin1(c.count).toInt()), c.spineClass);
    }
    EXPECT_FALSE(spreads::LayoutChoice(QStringLiteral("C6_2")));
    EXPECT_TRUE(spreads::LayoutChoice(QStringLiteral("B4_2")));
}

TEST(PhotoSeries, TheFormatChosenBeforeFindsItsOption) {
    namespace series = wizard::photo_series;
    const struct {
        const char* format;
        int index;
    } cases[] = {{"PSA5P", 0}, {"PSA4", 1}, {"PSLUX", 2}, {"A4", -1}, {"psa4", -1}, {"", -1}};
    for (const auto& c : cases) EXPECT_EQ(series::IndexOf(QString::fromLatin1(c.format)), c.index) << c.format;
    EXPECT_TRUE(series::IsPhotoSeries(QStringLiteral("PSLUX")));
    EXPECT_FALSE(series::IsPhotoSeries(QStringLiteral("LUX")));
}

TEST(PricePage, TheQueryNamesLanguageCodesAndThePartnerOfOtherEditions) {
    const QString service = QStringLiteral("https://www.vendaro.example/vendaro.php");
    const struct {
        const char* language;
        const char* code;
        const char* cover;
        const char* partner;
        const char* address;
    } cases[] = {
        {"nl", "B4", "SP", "brenzo", "https://www.vendaro.example/prijs.php?LANG=nl&code=B4&cover=SP"},
        {"nl", "B4", "SP", "Brenzo", "https://www.vendaro.example/prijs.php?LANG=nl&code=B4&cover=SP"},
        {"nl", "B4", "SP", "Orlanza", "https://www.vendaro.example/prijs.php?LANG=nl&code=B4&cover=SP&partner=Orlanza"},
        {"en", "B4", "SP", "", "https://www.vendaro.example/prijs.php?LANG=en&code=B4&cover=SP&partner="},
        {"fr", "CRD13", "", "brenzo", "https://www.vendaro.example/prijs.php?LANG=fr&code=CRD13&cover="},
        {"fr", "POSTER", "", "Velmora", "https://www.vendaro.example/prijs.php?LANG=fr&code=POSTER&cover=&partner=Velmora"},
        // Every value is percent-encoded, so that none can add a key of its own.
        {"nl", "A4&cover=X", "h ispiral", "Vel/mora", "https://www.vendaro.example/prijs.php?LANG=nl&code=A4%26cover%3DX&cover=h%20ispiral&partner=Vel%2Fmora"},
        {"nl", "Ä5~_.-", "SP", "brenzo", "https://www.vendaro.example/prijs.php?LANG=nl&code=%C3%845~_.-&cover=SP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wizard::prices::Address(service, QString::fromUtf8(c.language), QString::fromUtf8(c.code),
                                          QString::fromUtf8(c.cover), QString::fromUtf8(c.partner)),
                  QString::fromUtf8(c.address));
    }
    // The page lies beside the web service's script, and is always asked for over HTTPS.
    EXPECT_EQ(wizard::prices::Address(QStringLiteral("http://127.0.0.1:8080/service/vendaro.php?x=1"), QStringLiteral("nl"),
                                      QStringLiteral("B4"), QStringLiteral("SP"), QStringLiteral("brenzo")),
              QStringLiteral("https://127.0.0.1:8080/service/prijs.php?LANG=nl&code=B4&cover=SP"));
}

} // namespace
