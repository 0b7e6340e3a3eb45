#pragma once
// The rules of the wizard's calendar and poster roads, without windows: the calendar products with
// the step each leads to, the start month and year lists and the year a month pick moves to, the
// clock those lists are built from (tests set it), and the poster and place-mat products. The
// windows (frm_new2kal, frm_new3kal, frm_new2poster) apply them.

#include <QDate>
#include <QString>
#include <QStringList>

#include <span>

namespace wizard {

// Today's date: the system clock's, or the date a test set.
QDate Today();
// Sets the date Today() answers; an invalid date goes back to the system clock.
void SetToday(const QDate& date);

} // namespace wizard

namespace wizard::calendars {

// A calendar product of the calendar type step; the product code is also its price code (with no
// cover code).
struct CalendarType {
    const char* code;    // sPageType
    const char* picture; // in the Images folder of the program folder
    bool startMonth;     // Next goes on to the start month and year step
};
// By the index of optNewFormat, top to bottom.
std::span<const CalendarType> CalendarTypes();
inline constexpr int kPresetCalendarType = 2; // KALP
inline constexpr int kTypeTops[] = {0, 480, 960, 1440};

// The five years offered from `today` on, rising.
QStringList Years(const QDate& today);
// The year shown after month `month` (1 to 12) was picked while `shownYear` was shown: a month
// already past in the current year moves the current year on by one; nothing else moves it.
QString YearAfterMonthPick(const QDate& today, const QString& shownYear, int month);

} // namespace wizard::calendars

namespace wizard::posters {

// A product of the poster step: the two posters share one price code.
struct Poster {
    int top;               // of its option, in twips
    const char* code;      // sPageType
    const char* priceCode; // sPriceCode, with no cover code
};
// By the index of optOrientation.
std::span<const Poster> Posters();

} // namespace wizard::posters
