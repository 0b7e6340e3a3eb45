#include "wizard/calendar_rules.h"

#include <iterator>

namespace wizard {

namespace {
QDate& SetDate() {
    static QDate date;
    return date;
}
} // namespace

QDate Today() { return SetDate().isValid() ? SetDate() : QDate::currentDate(); }

void SetToday(const QDate& date) { SetDate() = date; }

} // namespace wizard

namespace wizard::calendars {

namespace {
// clang-format off
const CalendarType kCalendarTypes[] = {
    // code      picture        startMonth
    {"KALBUR",   "KALBUR.jpg",  true},
    {"KAL",      "KALA5.jpg",   false},
    {"KALP",     "KALA4.jpg",   true},
    {"KALA3P",   "KALA3.jpg",   true},
};
// clang-format on
constexpr int kYearsOffered = 5;
} // namespace

std::span<const CalendarType> CalendarTypes() { return kCalendarTypes; }

QStringList Years(const QDate& today) {
    QStringList years;
    for (int i = 0; i < kYearsOffered; ++i) years << QString::number(today.year() + i);
    return years;
}

QString YearAfterMonthPick(const QDate& today, const QString& shownYear, int month) {
    if (shownYear == QString::number(today.year()) && month < today.month()) return QString::number(today.year() + 1);
    return shownYear;
}

} // namespace wizard::calendars

namespace wizard::posters {

namespace {
// clang-format off
const Poster kPosters[] = {
    // top  code        priceCode
    {0,     "POSTER",   "POSTER"},
    {360,   "POSTERP",  "POSTER"},
    {720,   "PLACE",    "PLACE"},
};
// clang-format on
} // namespace

std::span<const Poster> Posters() { return kPosters; }

} // namespace wizard::posters
