#pragma once
// The month a calendar page shows and the texts of its cells, apart from any document: the Gregorian
// calendar (weeks start on Monday) and the two grids of the calendar template, the wall calendars'
// (day names, 37 day cells with the neighbour months' days in grey, the title last) and the desk
// calendar's (title, short day names, the month's days only).

#include <QString>

#include <optional>

namespace modGlobal {

// Gregorian: every fourth year, but not the hundredth unless also the four-hundredth.
bool IsLeapYear(int year);
// 0 for a month outside 1 to 12.
int DaysInMonth(int month, int year);
// The weekday of the month's first day, Monday 1 to Sunday 7.
int FirstWeekday(int month, int year);

struct MonthYear {
    int month = 1, year = 0;
    bool operator==(const MonthYear&) const = default;
};
// Month page j (from 1) of a calendar that starts with startMonth of startYear.
MonthYear MonthOfPage(int startMonth, int startYear, int j);

// The month that page `page` of a calendar of `pages` pages shows: a 13-page calendar's first page is
// its title page and shows none.
std::optional<MonthYear> MonthShownOnPage(int pages, int page, int startMonth, int startYear);

enum class CalendarGrid { Wall, Desk };
// The names the grids write: month names 1 to 12, day names and short day names 1 (Monday) to 7.
struct CalendarNames {
    QString months[13], days[8], shortDays[8];
};
// The text of the n-th fixed text cell (from 1) of the template, and its colour when it is a day of
// another month ("BFBFBF"); none when the cell keeps no text of the month.
struct CellText {
    QString text;
    bool otherMonth = false;
    bool operator==(const CellText&) const = default;
};
std::optional<CellText> CalendarCellText(CalendarGrid grid, int n, MonthYear shown, const CalendarNames& names);

} // namespace modGlobal
