// The calendar's rules: Gregorian leap years and weekdays, the page order and start month after a
// rotation, the month grids of both families, the colour the cell command offers, and the part of a
// picture that fits a cell of another proportion.
#include "editor/pages/calendar_rules.h"

#include "app/colour.h"

#include <gtest/gtest.h>

namespace {

using namespace calendarrules;

TEST(CalendarRulesTest, LeapYearsAndMonthLengthsAreGregorian) {
    // Every fourth year is leap, but a century only when 400 divides it: 2000, 2400 and 1600 are
    // leap, 2100 and 1900 are not. A test on 4 alone would pass for 2024 and 2023 and fail on
    // those two centuries.
    const struct {
        int year;
        bool leap;
    } years[] = {{2024, true}, {2023, false}, {2100, false}, {1900, false}, {2000, true}, {2400, true}, {1600, true}};
    for (const auto& y : years) {
        EXPECT_EQ(IsLeapYear(y.year), y.leap) << y.year;
        // The month comes before the year in the arguments, and both are plain ints, so swapping
        // them would still compile.
        EXPECT_EQ(DaysInMonth(2, y.year), y.leap ? 29 : 28) << y.year;
    }
    EXPECT_EQ(DaysInMonth(4, 2022), 30);
    EXPECT_EQ(DaysInMonth(12, 2022), 31);
}

TEST(CalendarRulesTest, TheFirstWeekdayCountsFromMonday) {
    // Weekdays run from 1 for Monday to 7 for Sunday. March 2022 began on a Tuesday, hence 2, and
    // May 2022 on a Sunday, hence 7 and not 0. The grid tests below rest on this numbering.
    const struct {
        int month, year, weekday;
    } cases[] = {{3, 2022, 2}, {8, 2022, 1}, {5, 2022, 7}, {2, 2024, 4}, {3, 2024, 5}, {2, 2100, 1}, {1, 2000, 6}};
    for (const auto& c : cases) EXPECT_EQ(FirstWeekday(c.month, c.year), c.weekday) << c.month << "/" << c.year;
}

TEST(CalendarRulesTest, RotationMovesTheEarlierMonthsToTheEndAndAdvancesTheStart) {
    // Both ends are included, so range(5, 12) holds eight pages.
    const auto range = [](int from, int to) {
        std::vector<int> v;
        for (int p = from; p <= to; ++p) v.push_back(p);
        return v;
    };
    // The first list is taken by value, so appending to it leaves the caller's list alone.
    const auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The order lists the old page numbers in their new sequence. With 12 pages, page p holds
    // month p, so going to page 4 moves three pages and the start advances by three: November 2022
    // becomes February 2023. With 13 pages the first is the title and page p holds month p - 1, so
    // page 6 advances January by four, to May.
    const struct {
        int pages, current, month, year;
        std::vector<int> order;
        MonthYear start;
        const char* what;
    } cases[] = {
        {12, 1, 1, 2022, range(1, 12), {1, 2022}, "12 pages on page 1: nothing moves"},
        {13, 2, 3, 2022, range(1, 13), {3, 2022}, "13 pages on page 2: nothing moves"},
        {12, 5, 1, 2022, join(range(5, 12), range(1, 4)), {5, 2022}, "May 2022 first"},
        {12, 4, 11, 2022, join(range(4, 12), range(1, 3)), {2, 2023}, "February of the next year"},
        {12, 12, 12, 2022, join({12}, range(1, 11)), {11, 2023}, "the last page"},
        {13, 6, 1, 2022, join(join({1}, range(6, 13)), range(2, 5)), {5, 2022}, "the title page stays first"},
    };
    for (const auto& c : cases) {
        const Rotation r = RotateToPage(c.pages, c.current, c.month, c.year);
        EXPECT_EQ(r.order, c.order) << c.what;
        EXPECT_EQ(r.start, c.start) << c.what;
    }
    // The position counts from 1: from November 2022, the third month page is January 2023.
    EXPECT_EQ(MonthOfPage(11, 2022, 3), (MonthYear{1, 2023}));
}

// Made-up names that carry their own index, so a wrong month or weekday shows in the failing text.
// Months and days are filled from index 1, as the rules count them.
GridNames Names() {
    GridNames n;
    for (int m = 1; m <= 12; ++m) n.monthNames[m] = QStringLiteral("M%1").arg(m);
    for (int d = 1; d <= 7; ++d) {
        n.dayNames[d] = QStringLiteral("Day%1").arg(d);
        n.shortDayNames[d] = QStringLiteral("D%1").arg(d);
    }
    return n;
}

// The texts k = from..to of a month's grid, as "text/colour" ("-" for no colour, "x" for untouched).
QStringList Grid(GridFamily family, MonthYear shown, int from, int to) {
    QStringList out;
    const GridNames names = Names();
    for (int k = from; k <= to; ++k) {
        // Two levels of absence are kept apart: no result means the cell's text is not to be
        // changed, while a result without a colour sets the text and leaves the colour alone.
        const auto t = GridTextOf(family, k, shown, names);
        out << (t ? t->text + u'/' + t->colour.value_or(QStringLiteral("-")) : QStringLiteral("x"));
    }
    return out;
}

TEST(CalendarRulesTest, TheWallGridHasGreyDaysOfTheNeighbouringMonthsAroundTheMonth) {
    const QString g = QStringLiteral("/BFBFBF"), b = QStringLiteral("/000000");
    // February 2024 begins on a Thursday and has 29 days.
    EXPECT_EQ(Grid(GridFamily::Wall, {2, 2024}, 1, 1), QStringList{QStringLiteral("Day1/-")});
    // Cells 1 to 7 are the weekday names and the days start at cell 8. Weekday 4 puts the 1st at 8
    // + 3 = 11, which leaves cells 8 to 10 for 29 to 31 January.
    EXPECT_EQ(Grid(GridFamily::Wall, {2, 2024}, 7, 12),
              (QStringList{"Day7/-", "29" + g, "30" + g, "31" + g, "1" + b, "2" + b}));
    // The day cells end at 44, which is just enough for six leading cells and 31 days. The title
    // follows in cell 45, and cell 46 is beyond the grid.
    EXPECT_EQ(Grid(GridFamily::Wall, {2, 2024}, 39, 46), (QStringList{"29" + b, "1" + g, "2" + g, "3" + g, "4" + g, "5" + g,
                                                                       QStringLiteral("M2 2024/-"), QStringLiteral("x")}));
    // March 2024 begins on a Friday, so four leading cells count back from 29, the length of a
    // leap February.
    EXPECT_EQ(Grid(GridFamily::Wall, {3, 2024}, 8, 12), (QStringList{"26" + g, "27" + g, "28" + g, "29" + g, "1" + b}));
    // February 2023 has 28 days: March's grey leading cells end with 28.
    EXPECT_EQ(Grid(GridFamily::Wall, {2, 2023}, 37, 38), (QStringList{"28" + b, "1" + g}));
    EXPECT_EQ(Grid(GridFamily::Wall, {3, 2023}, 8, 10), (QStringList{"27" + g, "28" + g, "1" + b}));
    // February 2100 is not a leap year.
    EXPECT_EQ(Grid(GridFamily::Wall, {2, 2100}, 35, 36), (QStringList{"28" + b, "1" + g}));
    // August 2022 begins on a Monday: no grey leading cells, 1 to 6 of September after the 31st.
    EXPECT_EQ(Grid(GridFamily::Wall, {8, 2022}, 8, 8), QStringList{"1" + b});
    // With the 1st in cell 8, the 31st falls in cell 8 + 30 = 38.
    EXPECT_EQ(Grid(GridFamily::Wall, {8, 2022}, 38, 44), (QStringList{"31" + b, "1" + g, "2" + g, "3" + g, "4" + g, "5" + g, "6" + g}));
    // January's month before is December of the year before.
    EXPECT_EQ(Grid(GridFamily::Wall, {1, 2022}, 8, 12), (QStringList{"27" + g, "28" + g, "29" + g, "30" + g, "31" + g}));
}

TEST(CalendarRulesTest, TheDeskGridHasTheTitleFirstAndEmptyCellsAroundTheMonth) {
    // Here the title takes cell 1 and the short weekday names cells 2 to 8, so the days start at
    // cell 9, one later than on the wall grid.
    EXPECT_EQ(Grid(GridFamily::Desk, {8, 2022}, 1, 10),
              (QStringList{"M8 2022/-", "D1/-", "D2/-", "D3/-", "D4/-", "D5/-", "D6/-", "D7/-", "1/-", "2/-"}));
    // May 2022 begins on a Sunday: cells 9 to 14 are empty, 15 to 45 hold 1 to 31, and beyond is empty.
    QStringList may = Grid(GridFamily::Desk, {5, 2022}, 9, 47);
    // An empty cell is a text set to nothing, not an untouched one: "/-" and not "x". An old
    // number in that cell is thereby cleared when the month changes.
    EXPECT_EQ(may.mid(0, 6), QStringList(6, QStringLiteral("/-")));
    // Index i of this list is cell 9 + i, so index 6 is cell 15 and index 36 is cell 45.
    EXPECT_EQ(may[6], QStringLiteral("1/-"));
    EXPECT_EQ(may[36], QStringLiteral("31/-"));
    EXPECT_EQ(may.mid(37), QStringList(2, QStringLiteral("/-")));
}

TEST(CalendarRulesTest, TheOfferedColourComparesLeftAsTextAndTheCellsOwnColourWins) {
    const int32_t grey = modGlobal::RGB2VB(QStringLiteral("F0F0F2"));
    // An empty fill means the cell has no colour of its own. "3918.0" equals 3918 as a number but
    // not as text, so it gets white. The fill "FF0000" comes back as 0x0000FF because the integer
    // keeps red in its lowest byte.
    const struct {
        const char *left, *fill;
        int32_t offered;
    } cases[] = {
        {"100", "", 0xFFFFFF}, {"3918", "", grey}, {"4667", "", grey}, {"3918.0", "", 0xFFFFFF}, {"3918", "FF0000", 0x0000FF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OfferedCellColour(QString::fromLatin1(c.left), QString::fromLatin1(c.fill)), c.offered) << c.left << " " << c.fill;
}

TEST(CalendarRulesTest, APictureIsCutAboutItsCentreToTheCellsProportion) {
    // The part keeps the picture's full extent one way and is centred the other way. For 1000 x
    // 500 in a square cell, 500 columns remain and (1000 - 500) / 2 = 250 are skipped on the left.
    // For 801 x 400 at 2:1, the single spare column halves to an offset of 0. A cell without width
    // has no proportion, so the whole picture is returned.
    const struct {
        QSize picture;
        int32_t w, h;
        QRect part;
        const char* what;
    } cases[] = {
        {{1000, 500}, 100, 100, {250, 0, 500, 500}, "wider than the cell"},
        {{600, 900}, 200, 100, {0, 300, 600, 300}, "taller than the cell"},
        {{800, 400}, 1000, 500, {0, 0, 800, 400}, "the same proportion"},
        {{801, 400}, 1000, 500, {0, 0, 800, 400}, "one pixel too wide"},
        {{800, 400}, 0, 500, {0, 0, 800, 400}, "a cell without width"},
        {{0, 0}, 100, 100, {0, 0, 0, 0}, "no picture"},
    };
    for (const auto& c : cases) EXPECT_EQ(FitToProportion(c.picture, c.w, c.h), c.part) << c.what;
}

} // namespace
