#pragma once
// The rules of an internet order without a window: which files of the album folder are sent and
// which are cleaned away first, the order's stamp, the registration's query, the total percentage and
// the reading of the web service's reply. frmProgressFTP applies them.

#include <QDateTime>
#include <QString>

#include <optional>

namespace orderrules {

// The remote name (lower case) of a file that is sent as a picture: ".jpg" or ".gif" in any case,
// named by digits alone (backgrounds) or by "_" and digits (processed pictures); none otherwise.
std::optional<QString> PictureToSend(const QString& fileName);

// What the clean-up before an upload does with a file of the album folder.
enum class Cleanup { Keep, DeleteWhenUnused, Delete };
// cover: the album root's COVER attribute, none when the root lacks it.
Cleanup CleanupOf(const QString& fileName, const std::optional<QString>& cover);

// "yyyyMMddhhmmss", 24-hour clock: the order's name on the server and in the registration.
QString Stamp(const QDateTime& localTime);

// A customer address that may name a remote folder: no control characters (the dialog's check has
// already refused separators and blanks).
bool IsUsableMailFolder(const QString& mail);

struct Registration {
    QString mail, first, last, stamp, pageType, cover, albumName, language, partner, orientation;
    bool theme = false;
    QString themeName{};
};
// The query after "?": keys in their fixed order, each value percent-encoded; NAME joins the encoded
// first and last names with "+"; THEME last and only for a themed album.
QString RegistrationQuery(const Registration& r);

// The pictures' total percentage: counter x 100 / maximum, halves to the even neighbour.
int TotalPercent(int counter, int maximum);

// The longest order number taken: the service's are a dozen characters.
inline constexpr int kMaxOrderNumberLength = 40;
// An order number that may be stored in the album and shown: 1 to kMaxOrderNumberLength printable
// characters, none a path separator.
bool IsUsableOrderNumber(const QString& number);

// The web service's reply: the order number, or the service's own error text, or neither. Only a
// reply of a success status (2xx) that is well-formed XML is read; one whose text is no usable
// order number has none.
struct Reply {
    enum Kind { Unreadable, Error, NoNumber, Number } kind = Unreadable;
    QString text; // the error text or the order number
};
Reply ReadReply(const QString& xml, long httpStatus = 200);

} // namespace orderrules
