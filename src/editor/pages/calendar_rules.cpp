/*
 * Computes calendar facts from plain values, without touching the document or the window. The
 * three date functions forward to modGlobal. MonthOfPage turns a page number into a month, which
 * RotateToPage uses to find the new start, and GridTextOf lays that month's days out over numbered
 * texts using the month's length and first weekday.
 */
#include "editor/pages/calendar_rules.h"

#include "app/colour.h"
#include "layouts/calendar_month.h"

#include <algorithm>
#include <cmath>

namespace calendarrules {

bool IsLeapYear(int year) { return modGlobal::IsLeapYear(year); }

int DaysInMonth(int month, int year) { return modGlobal::DaysInMonth(month, year); }

int FirstWeekday(int month, int year) { return modGlobal::FirstWeekday(month, year); }

MonthYear MonthOfPage(int startMonth, int startYear, int j) {
    // The year turns over at most once, so m must stay within 24: start month 11 with j = 3 gives
    // 13, month 1 of the next year.
    const int m = startMonth + j - 1;
    return m > 12 ? MonthYear{m - 12, startYear + 1} : MonthYear{m, startYear};
}

Rotation RotateToPage(int pages, int currentPage, int startMonth, int startYear) {
    Rotation r;
    const int first = pages == 13 ? 2 : 1; // the first month page
    // With 13 pages, current page 1 is raised to 2, so the title page is never rotated. Page 5
    // gives the order 1, 5 to 13, 2 to 4, and the start moves on three months.
    const int from = std::clamp(currentPage, first, std::max(first, pages));
    for (int p = 1; p < first; ++p) r.order.push_back(p);
    for (int p = from; p <= pages; ++p) r.order.push_back(p);
    for (int p = first; p < from; ++p) r.order.push_back(p);
    r.start = MonthOfPage(startMonth, startYear, from - first + 1);
    return r;
}

std::optional<GridText> GridTextOf(GridFamily family, int k, MonthYear shown, const GridNames& names) {
    if (k < 1 || shown.month < 1 || shown.month > 12) return std::nullopt;
    const int f = FirstWeekday(shown.month, shown.year);
    const int d = DaysInMonth(shown.month, shown.year);
    const MonthYear before = shown.month == 1 ? MonthYear{12, shown.year - 1} : MonthYear{shown.month - 1, shown.year};
    const int p = DaysInMonth(before.month, before.year);
    const QString title = names.monthNames[shown.month] + u' ' + QString::number(shown.year);
    const QString grey = QStringLiteral("BFBFBF"), black = QStringLiteral("000000");
    if (family == GridFamily::Desk) {
        if (k == 1) return GridText{title, std::nullopt};
        if (k <= 8) return GridText{names.shortDayNames[k - 1], std::nullopt};
        if (k >= f + 8 && k <= f + 7 + d) return GridText{QString::number(k - 7 - f), std::nullopt};
        return GridText{QString(), std::nullopt};
    }
    if (k <= 7) return GridText{names.dayNames[k], std::nullopt};
    // With f = 3 and p = 31, texts 8 and 9 show 30 and 31, and text 10 starts the month. With f =
    // 1 this range is empty.
    if (k <= f + 6) return GridText{QString::number(p - 6 + k - f), grey};
    if (k <= f + 6 + d) return GridText{QString::number(k - 6 - f), black};
    if (k <= 44) return GridText{QString::number(k - 6 - f - d), grey};
    if (k == 45) return GridText{title, std::nullopt};
    return std::nullopt;
}

int32_t OfferedCellColour(const QString& left, const QString& fillColour) {
    int32_t c = 0xFFFFFF;
    if (left == QStringLiteral("3918") || left == QStringLiteral("4667")) c = modGlobal::RGB2VB(QStringLiteral("F0F0F2"));
    if (!fillColour.isEmpty()) c = modGlobal::RGB2VB(fillColour);
    return c;
}

QRect FitToProportion(QSize picture, int32_t cellWidth, int32_t cellHeight) {
    const QRect whole(QPoint(0, 0), picture);
    if (picture.width() < 1 || picture.height() < 1 || cellWidth < 1 || cellHeight < 1) return whole;
    const double ratio = double(cellWidth) / double(cellHeight);
    if (double(picture.width()) / picture.height() > ratio) {
        // Rounding may give the full width back, in which case nothing is cut; the minimum of 1
        // keeps the part from being empty. A 400 x 300 picture for a square cell keeps 300 columns
        // from x = 50.
        const int w = std::max(1, int(std::lround(picture.height() * ratio)));
        return w >= picture.width() ? whole : QRect((picture.width() - w) / 2, 0, w, picture.height());
    }
    const int h = std::max(1, int(std::lround(picture.width() / ratio)));
    return h >= picture.height() ? whole : QRect(0, (picture.height() - h) / 2, picture.width(), h);
}

} // namespace calendarrules
