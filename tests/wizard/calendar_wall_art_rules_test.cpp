// The calendar, wall-art and poster roads' rules without windows: the start years offered and the year
// a month pick moves to, the wall-art shapes, sizes and codes (the catalogue's 92), and the products
// of the poster step.
#include "catalogue/product_codes.h"
#include "wizard/calendar_rules.h"
#include "wizard/wall_art_rules.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

namespace calendars = wizard::calendars;
namespace wall_art = wizard::wall_art;

// The list begins with the year of the given date, also on its last day, and holds texts because
// the step shows them as they are.
TEST(CalendarRules, FiveYearsFromTheCurrentOne) {
    EXPECT_EQ(calendars::Years(QDate(2026, 3, 15)), (QStringList{"2026", "2027", "2028", "2029", "2030"}));
    EXPECT_EQ(calendars::Years(QDate(2026, 12, 31)).first(), QStringLiteral("2026"));
}

// The year moves only when the shown year is the current one and the picked month lies before
// today's month. It then becomes the next year.
TEST(CalendarRules, AMonthAlreadyPastMovesTheCurrentYearOnAndNothingElseMovesIt) {
    // On 15 March 2026 with 2026 shown, January and February give 2027, while March, the running
    // month, stays in 2026. With 2027 or 2030 shown an early month changes nothing, as it is still
    // to come.
    const struct {
        QDate today;
        const char* shown;
        int month;
        const char* year;
    } cases[] = {
        {QDate(2026, 3, 15), "2026", 1, "2027"},  {QDate(2026, 3, 15), "2026", 2, "2027"},
        {QDate(2026, 3, 15), "2026", 3, "2026"},  {QDate(2026, 3, 15), "2026", 12, "2026"},
        {QDate(2026, 3, 15), "2027", 1, "2027"},  {QDate(2026, 3, 15), "2030", 2, "2030"},
        {QDate(2026, 1, 1), "2026", 1, "2026"},   {QDate(2026, 12, 31), "2026", 11, "2027"},
        {QDate(2026, 12, 1), "2026", 1, "2027"},  {QDate(2026, 12, 1), "2026", 12, "2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " " + c.shown + " " + std::to_string(c.month));
        EXPECT_EQ(calendars::YearAfterMonthPick(c.today, QString::fromLatin1(c.shown), c.month), QString::fromLatin1(c.year));
    }
    // In January no month is past; in December every month but December is.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(calendars::YearAfterMonthPick(QDate(2026, 1, 20), QStringLiteral("2026"), m), QStringLiteral("2026")) << m;
        EXPECT_EQ(calendars::YearAfterMonthPick(QDate(2026, 12, 20), QStringLiteral("2026"), m),
                  m == 12 ? QStringLiteral("2026") : QStringLiteral("2027"))
            << m;
    }
}

TEST(CalendarRules, TheClockIsTheSystemsUnlessATestSetsIt) {
    // The set date holds for the whole program, so the null date below must follow, or later
    // callers would go on living in March 2026.
    wizard::SetToday(QDate(2026, 3, 15));
    EXPECT_EQ(wizard::Today(), QDate(2026, 3, 15));
    wizard::SetToday(QDate());
    EXPECT_EQ(wizard::Today(), QDate::currentDate());
}

// The order matters as well as the content, because the preset is an index into this list. KAL
// alone asks for no start month. Picture names do not follow from the codes: KAL shows KALA5.jpg.
TEST(CalendarRules, TheFourCalendarsAndWhichAskForAStartMonth) {
    QStringList codes, pictures, startMonth;
    for (const auto& t : calendars::CalendarTypes()) {
        codes << QString::fromLatin1(t.code);
        pictures << QString::fromLatin1(t.picture);
        if (t.startMonth) startMonth << QString::fromLatin1(t.code);
    }
    EXPECT_EQ(codes, (QStringList{"KALBUR", "KAL", "KALP", "KALA3P"}));
    EXPECT_EQ(pictures, (QStringList{"KALBUR.jpg", "KALA5.jpg", "KALA4.jpg", "KALA3.jpg"}));
    EXPECT_EQ(startMonth, (QStringList{"KALBUR", "KALP", "KALA3P"}));
    EXPECT_EQ(codes[calendars::kPresetCalendarType], QStringLiteral("KALP"));
}

// POSTERP has no price of its own and is asked for under POSTER, so a price lookup must use the
// price code and not the product code.
TEST(PosterRules, TheTwoPostersShareAPriceCode) {
    QStringList codes, prices;
    for (const auto& p : wizard::posters::Posters()) {
        codes << QString::fromLatin1(p.code);
        prices << QString::fromLatin1(p.priceCode);
    }
    EXPECT_EQ(codes, (QStringList{"POSTER", "POSTERP", "PLACE"}));
    EXPECT_EQ(prices, (QStringList{"POSTER", "POSTER", "PLACE"}));
}

// A product code is the prefix and the size in capitals without its "cm": PT and 120x90cm give
// PT120X90. Price codes and pictures take the letter of a shape instead, found by its index in
// Shapes(): index 1 is R, hence PTR, and index 4 is P, hence PXP.jpg. Reordering the shapes would
// change all of these.
TEST(WallArtRules, CodesPricesAndPicturesFromPrefixShapeAndSize) {
    EXPECT_EQ(wall_art::ProductCode(QStringLiteral("PT"), QStringLiteral("120x90cm")), QStringLiteral("PT120X90"));
    EXPECT_EQ(wall_art::ProductCode(QStringLiteral("DB"), QStringLiteral("200x100cm")), QStringLiteral("DB200X100"));
    EXPECT_EQ(wall_art::ProductCode(QStringLiteral("PX"), QStringLiteral("150x50cm")), QStringLiteral("PX150X50"));
    EXPECT_EQ(wall_art::ProductCode(QStringLiteral("CV"), QStringLiteral("100x100cm")), QStringLiteral("CV100X100"));
    EXPECT_EQ(wall_art::PriceCode(QStringLiteral("PT"), 1), QStringLiteral("PTR"));
    EXPECT_EQ(wall_art::Picture(QStringLiteral("PX"), 4), QStringLiteral("PXP.jpg"));
    EXPECT_EQ(wall_art::Shapes()[wall_art::kPresetShape].letter, 'S');
    // Gathers the letters of the shapes that offer an orientation, in list order, so one too many,
    // one missing or a changed order shows in a single comparison.
    QString orientable;
    for (const auto& s : wall_art::Shapes())
        if (s.orientation) orientable += QLatin1Char(s.letter);
    EXPECT_EQ(orientable, QStringLiteral("RC"));
    EXPECT_EQ(wall_art::Sizes(1).last(), QStringLiteral("120x90cm"));
    EXPECT_EQ(wall_art::Sizes(2).first(), QStringLiteral("45x30cm"));
}

// The steps offer exactly the catalogue's wall art: 23 sizes on each of four materials.
TEST(WallArtRules, TheNinetyTwoCodesAreTheCataloguesWallArt) {
    const QStringList codes = wall_art::AllProductCodes();
    EXPECT_EQ(codes.size(), 92);
    // The set drops duplicates, so an equal size shows that no two choices lead to the same code.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 92);
    for (const QString& code : codes) {
        // Only the page type is filled in; the other fields keep their defaults.
        modGlobal::AlbumSpec a;
        a.sPageType = code;
        EXPECT_TRUE(modGlobal::IsCatalogueProduct(a)) << code.toStdString();
    }
    // The check tells a size the catalogue does not print.
    modGlobal::AlbumSpec unknown;
    // Without this counterexample the loop above would also pass if the catalogue check said yes
    // to every code.
    unknown.sPageType = QStringLiteral("PT35X35");
    EXPECT_FALSE(modGlobal::IsCatalogueProduct(unknown));
}

} // namespace
