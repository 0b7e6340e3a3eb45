/*
 * Turns the page numbers typed as text into a checked Request and stops at the first check that
 * fails. CheckSource must run first and succeed: it fills the request that CheckDestination then
 * tests against the receiving album. Ordered works apart from both, on the text alone.
 */
#include "dialogs/copy_pages_rules.h"

#include <QRegularExpression>

namespace copypages {

namespace {

// The page number of digits; any value beyond a page number counts as out of range.
int PageOf(const QString& digits) {
    // The lookahead keeps the last character, so "007" becomes "7" and "000" becomes "0", which
    // InRange then refuses.
    const QString n = QString(digits).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    // Seven digits or more are not converted: 1 << 30 lies above the 32767 limit of InRange, and
    // toInt cannot overflow.
    if (n.size() > 6) return 1 << 30;
    return n.toInt();
}

bool InRange(int n, int pages) { return n >= 1 && n <= 32767 && n <= pages; }

} // namespace

bool IsDigits(const QString& s) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(s).hasMatch();
}

std::optional<Refusal> CheckSource(const QString& source, const QString& destination, int openPages, Request& out) {
    // Only the first dash splits. In "1-2-3" the second part is "2-3", which fails IsDigits, and
    // so does the empty side of "5-".
    const int dash = source.indexOf(u'-');
    const QString before = dash < 0 ? source : source.left(dash), after = dash < 0 ? QString() : source.mid(dash + 1);
    out.range = dash >= 0;
    if (!(IsDigits(source) || (out.range && IsDigits(before) && IsDigits(after)))) return Refusal{QStringLiteral("CopyPages1"), Box::Source};
    if (!IsDigits(destination)) return Refusal{QStringLiteral("CopyPages2"), Box::Destination};
    const int a = PageOf(before), b = out.range ? PageOf(after) : a;
    if (!out.range && !InRange(a, openPages)) return Refusal{QStringLiteral("CopyPages3"), Box::Source, openPages};
    if (out.range && !(InRange(a, openPages) && InRange(b, openPages)))
        return Refusal{QStringLiteral("CopyPages4"), Box::Source, openPages};
    out.first = std::min(a, b);
    out.last = std::max(a, b);
    out.destination = PageOf(destination);
    return std::nullopt;
}

std::optional<Refusal> CheckDestination(const Request& r, int receivingPages, bool openAlbum) {
    if (!InRange(r.destination, receivingPages)) return Refusal{QStringLiteral("CopyPages5"), Box::Destination, receivingPages};
    if (openAlbum && r.destination == r.first) return Refusal{QStringLiteral("CopyPages6"), Box::Destination};
    // The last copied page must fit too: pages 3 to 5 put at page 9 end at 9 + 2 = 11, too many
    // for a 10-page album.
    if (r.destination + (r.last - r.first) > receivingPages)
        return Refusal{QStringLiteral("CopyPages5"), Box::Destination, receivingPages};
    return std::nullopt;
}

QString Ordered(const QString& source) {
    const int dash = source.indexOf(u'-');
    if (dash < 0) return source;
    const QString a = source.left(dash), b = source.mid(dash + 1);
    if (!IsDigits(a) || !IsDigits(b) || PageOf(a) <= PageOf(b)) return source;
    return b + u'-' + a;
}

} // namespace copypages
