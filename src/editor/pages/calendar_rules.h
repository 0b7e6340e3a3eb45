#pragma once
// The calendar's rules apart from the window: the Gregorian calendar, which month each page shows,
// the page order and start month after "start with this month", the month grid written into a
// page's fixed texts, the colour a cell's colour command offers, and the part of a picture that fits
// a cell of another proportion.

#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace calendarrules {

// Gregorian: every fourth year, but not the hundredth unless also the four-hundredth.
bool IsLeapYear(int year);
int DaysInMonth(int month, int year);
// The weekday of the month's first day, Monday 1 to Sunday 7.
int FirstWeekday(int month, int year);

struct MonthYear {
    int month = 1, year = 0;
    bool operator==(const MonthYear&) const = default;
};
// Month page j (from 1) of a calendar that starts with startMonth of startYear.
MonthYear MonthOfPage(int startMonth, int startYear, int j);

// Making the current page the first month: the months before it go to the end in their order; a
// 13-page calendar keeps its title page first. order[i] is the former position (from 1) of the
// page that stands at position i + 1 afterwards.
struct Rotation {
    std::vector<int> order;
    MonthYear start;
};
// pages is 12 or 13; currentPage the page that is to show the first month (1 or 2 move nothing).
Rotation RotateToPage(int pages, int currentPage, int startMonth, int startYear);

// The two grid layouts: the wall calendars' 45 texts (day names, 37 day cells, title last) and the
// desk calendar's (title, short day names, day cells).
enum class GridFamily { Wall, Desk };
struct GridNames {
    QString monthNames[13]; // 1..12: the titles' names
    QString dayNames[8];    // 1..7, Monday first
    QString shortDayNames[8];
};
struct GridText {
    QString text;
    std::optional<QString> colour; // none: COLOR is left as it is
    bool operator==(const GridText&) const = default;
};
// What the page's k-th fixed text (from 1) shows for that month; none for a text the grid leaves alone.
std::optional<GridText> GridTextOf(GridFamily family, int k, MonthYear shown, const GridNames& names);

// The colour the colour command offers first: white, the template's grey for the two cells whose
// LEFT reads exactly "3918" or "4667" (compared as text), else the cell's own FILLCOLOR (platform
// colour values).
int32_t OfferedCellColour(const QString& left, const QString& fillColour);

// The centred part of a picture of `picture` pixels that has the proportion of a cell cellWidth x
// cellHeight (layout units); the whole picture when it already has it (to the pixel) or either size
// is unusable.
QRect FitToProportion(QSize picture, int32_t cellWidth, int32_t cellHeight);

} // namespace calendarrules
