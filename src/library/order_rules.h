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
// What a reply holds that the web service never sends, so that it cannot be the service's answer.
enum class ReplyFault {
    None,
    NotXml,     // not a well-formed XML document
    Entity,     // a document type, or a reference to an entity other than the five of XML
    WebPage,    // an HTML page (a network's sign-in page, a proxy's notice)
    NotUtf8,    // the number holds bytes that are not UTF-8
    Control,    // the number holds control or format characters, or line or paragraph separators
    TooLong,    // the number is longer than kMaxOrderNumberLength
    Path,       // the number holds a path separator
};
// The fault of an order number that may not be stored in the album and shown, None for one that
// may: up to kMaxOrderNumberLength printable characters, none a path separator (empty included).
ReplyFault OrderNumberFault(const QString& number);

// The web service's reply: the order number (empty too), or the service's own error text, or none
// (no reply, a failure status), or a malformed one with its fault. Only a reply of a success
// status (2xx) is read.
struct Reply {
    enum Kind { Unreadable, Malformed, Error, Number } kind = Unreadable;
    QString text; // the error text's excerpt or the order number
    ReplyFault fault = ReplyFault::None;
};
Reply ReadReply(const QString& xml, long httpStatus = 200);

// The most of the service's error text that is shown: a few lines.
inline constexpr int kMaxErrorExcerptLength = 400;
inline constexpr int kMaxErrorExcerptLines = 8;
// The text as a message may show it: line breaks kept (at most kMaxErrorExcerptLines lines), tabs as
// blanks, other control and format characters dropped, at most kMaxErrorExcerptLength characters,
// "..." where it was cut.
QString PrintableExcerpt(const QString& text);

} // namespace orderrules
