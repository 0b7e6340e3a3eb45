#pragma once
// The copy pages dialog's checks of what the user typed, in the order they are made, and the
// range's order.

#include <QString>

#include <optional>

namespace copypages {

enum class Box { Source, Destination };

// A failed check: the message key (without "Spread"), the box that takes the focus, and the page
// count the message ends with (-1 for none).
struct Refusal {
    QString key;
    Box focus = Box::Source;
    int count = -1;
};

// What passed: the first and last source page (equal for one page), the destination and whether
// the source was a range.
struct Request {
    int first = 0, last = 0, destination = 0;
    bool range = false;
};

// Digits only, at least one.
bool IsDigits(const QString& s);
// Form and source bounds against the open album's page count.
std::optional<Refusal> CheckSource(const QString& source, const QString& destination, int openPages, Request& out);
// The receiving album: its page count, and whether it is the open album.
std::optional<Refusal> CheckDestination(const Request& r, int receivingPages, bool openAlbum);
// "7-3" as "3-7", each side kept as typed; anything else unchanged.
QString Ordered(const QString& source);

} // namespace copypages
