#include "library/order_rules.h"

#include <QUrl>

#include <pugixml.hpp>

#include <cmath>

namespace orderrules {

namespace {

bool AllDigits(QStringView s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString Encoded(const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }

} // namespace

std::optional<QString> PictureToSend(const QString& fileName) {
    const QString lower = fileName.toLower();
    if (!lower.endsWith(QStringLiteral(".jpg")) && !lower.endsWith(QStringLiteral(".gif"))) return std::nullopt;
    const QStringView stem = QStringView(lower).chopped(4);
    if (AllDigits(stem) || (stem.startsWith(u'_') && AllDigits(stem.mid(1)))) return lower;
    return std::nullopt;
}

Cleanup CleanupOf(const QString& fileName, const std::optional<QString>& cover) {
    const QString end = fileName.right(3).toLower();
    if (end == u"jpg" || end == u"gif") return Cleanup::DeleteWhenUnused;
    if (end == u"cml" && cover && *cover != u"WP" && *cover != u"BP") return Cleanup::Delete;
    return Cleanup::Keep;
}

QString Stamp(const QDateTime& localTime) { return localTime.toString(QStringLiteral("yyyyMMddHHmmss")); }

bool IsUsableMailFolder(const QString& mail) {
    for (QChar c : mail)
        if (c.category() == QChar::Other_Control) return false;
    return !mail.isEmpty();
}

QString RegistrationQuery(const Registration& r) {
    QString q = QStringLiteral("ACTION=album.submit&EMAIL=") + Encoded(r.mail);
    q += QStringLiteral("&NAME=") + Encoded(r.first) + u'+' + Encoded(r.last);
    const std::pair<const char*, const QString*> rest[] = {
        {"&FILE=", &r.stamp},       {"&PAGETYPE=", &r.pageType}, {"&COVER=", &r.cover},
        {"&ALBUMNAME=", &r.albumName}, {"&VERSION=", nullptr},   {"&LANG=", &r.language},
        {"&PARTNER=", &r.partner},  {"&ORIENTATION=", &r.orientation},
    };
    for (const auto& [key, value] : rest) q += QString::fromLatin1(key) + (value ? Encoded(*value) : QStringLiteral("3.7v"));
    if (r.theme) q += QStringLiteral("&THEME=") + Encoded(r.themeName);
    return q;
}

int TotalPercent(int counter, int maximum) {
    if (maximum == 0) return 0;
    return int(std::nearbyint(double(counter) * 100.0 / double(maximum)));
}

bool IsUsableOrderNumber(const QString& number) {
    if (number.isEmpty() || number.size() > kMaxOrderNumberLength) return false;
    for (QChar c : number)
        if (!c.isPrint() || c == u'/' || c == u'\\') return false;
    return true;
}

Reply ReadReply(const QString& xml, long httpStatus) {
    if (httpStatus < 200 || httpStatus > 299) return {};
    pugi::xml_document doc;
    const QByteArray bytes = xml.toUtf8();
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()))) return {};
    const pugi::xml_node root = doc.document_element();
    if (!root) return {};
    const QString text = QString::fromUtf8(root.text().get()).trimmed();
    if (QString::fromUtf8(root.attribute("TYPE").value()) == u"ERR" && root.attribute("TYPE")) return {Reply::Error, text};
    if (!IsUsableOrderNumber(text)) return {Reply::NoNumber, {}};
    return {Reply::Number, text};
}

} // namespace orderrules
