#include "layouts/calendar_month.h"

#include <QDate>

namespace modGlobal {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month];
}

int FirstWeekday(int month, int year) {
    // The proleptic Gregorian calendar, whatever the user's date format.
    return QDate(year, month, 1).dayOfWeek();
}

MonthYear MonthOfPage(int startMonth, int startYear, int j) {
    const int m = startMonth + j - 1;
    return m > 12 ? MonthYear{m - 12, startYear + 1} : MonthYear{m, startYear};
}

std::optional<MonthYear> MonthShownOnPage(int pages, int page, int startMonth, int startYear) {
    const int j = pages == 13 ? page - 1 : page;
    if (j < 1) return std::nullopt;
    return MonthOfPage(startMonth, startYear, j);
}

std::optional<CellText> CalendarCellText(CalendarGrid grid, int n, MonthYear shown, const CalendarNames& names) {
    if (n < 1 || shown.month < 1 || shown.month > 12) return std::nullopt;
    const int w = FirstWeekday(shown.month, shown.year);
    const int L = DaysInMonth(shown.month, shown.year);
    const int P = shown.month == 1 ? 31 : DaysInMonth(shown.month - 1, shown.year);
    const QString title = names.months[shown.month] + u' ' + QString::number(shown.year);
    const auto day = [](int d, bool other) { return CellText{QString::number(d), other}; };
    if (grid == CalendarGrid::Desk) {
        if (n == 1) return CellText{title};
        if (n <= 8) return CellText{names.shortDays[n - 1]};
        if (n >= w + 8 && n <= w + 7 + L) return day(n - 7 - w, false);
        return std::nullopt;
    }
    if (n <= 7) return CellText{names.days[n]};
    if (n <= w + 6) return day(P + n - 6 - w, true);
    if (n <= w + 6 + L) return day(n - 6 - w, false);
    if (n <= 44) return day(n - 6 - w - L, true);
    if (n == 45) return CellText{title};
    return std::nullopt;
}

} // namespace modGlobal
