#include "library/order_rules.h"

#include <QRegularExpression>
#include <QUrl>

#include <pugixml.hpp>

#include <cmath>
#include <string_view>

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

namespace {

bool XmlBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Only XML's own white space is taken from around the number: a line separator there is part of it.
QString XmlTrimmed(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && XmlBlank(s[from])) ++from;
    while (to > from && XmlBlank(s[to - 1])) --to;
    return s.mid(from, to - from);
}

bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The fault of the references in a raw (unescaped) text: the five entities of XML and references to
// characters of XML are all a reply may hold. An entity is never expanded, so a declared one, an
// undeclared one and an external one alike would stand in the text as their name.
ReplyFault ReferenceFault(std::string_view raw) {
    for (size_t at = raw.find('&'); at != std::string_view::npos; at = raw.find('&', at + 1)) {
        const size_t end = raw.find(';', at);
        if (end == std::string_view::npos) return ReplyFault::Entity;
        const std::string_view name = raw.substr(at + 1, end - at - 1);
        if (name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot") continue;
        if (name.size() < 2 || name[0] != '#') return ReplyFault::Entity;
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8) return ReplyFault::NotXml;
        char32_t value = 0;
        for (const char d : digits) {
            const int v = (d >= '0' && d <= '9') ? d - '0'
                          : hex && (d | 0x20) >= 'a' && (d | 0x20) <= 'f' ? (d | 0x20) - 'a' + 10
                                                                          : -1;
            if (v < 0) return ReplyFault::NotXml;
            value = value * (hex ? 16 : 10) + char32_t(v);
        }
        if (!IsXmlChar(value)) return ReplyFault::NotXml;
    }
    return ReplyFault::None;
}

// Walks the whole tree without recursion (a reply may nest as deep as its length allows).
class ReferenceCheck : public pugi::xml_tree_walker {
public:
    ReplyFault fault = ReplyFault::None;
    bool for_each(pugi::xml_node& n) override {
        if (n.type() == pugi::node_doctype) fault = ReplyFault::Entity;
        if (n.type() == pugi::node_pcdata) fault = ReferenceFault(n.value());
        for (const pugi::xml_attribute a : n.attributes())
            if (fault == ReplyFault::None) fault = ReferenceFault(a.value());
        return fault == ReplyFault::None;
    }
};

// What no shown text holds: controls, format characters, surrogates, private and unassigned points.
bool IsUnprintable(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned: return true;
    default: return false;
    }
}

bool IsWebPage(const pugi::xml_node& root) {
    const QString name = QString::fromUtf8(root.name()).toLower();
    return name == u"html" || name.endsWith(u":html");
}

} // namespace

ReplyFault OrderNumberFault(const QString& number) {
    if (number.size() > kMaxOrderNumberLength) return ReplyFault::TooLong;
    for (const char32_t c : number.toUcs4()) {
        if (c == 0xFFFD) return ReplyFault::NotUtf8; // what the reading of the reply put for bytes that are not UTF-8
        if (IsUnprintable(c) || QChar::category(c) == QChar::Separator_Line || QChar::category(c) == QChar::Separator_Paragraph)
            return ReplyFault::Control;
        if (c == u'/' || c == u'\\') return ReplyFault::Path;
    }
    return ReplyFault::None;
}

Reply ReadReply(const QString& xml, long httpStatus) {
    if (httpStatus < 200 || httpStatus > 299) return {};
    if (XmlTrimmed(xml).isEmpty()) return {}; // no reply
    const auto malformed = [](ReplyFault f) { return Reply{Reply::Malformed, {}, f}; };
    // A page is said to be one even where it is no well-formed XML, as most are not.
    static const QRegularExpression page(QStringLiteral("^[ \\t\\r\\n]*(<!doctype[ \\t\\r\\n]+html|<html[ \\t\\r\\n>/])"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (page.match(QStringView(xml).left(256)).hasMatch()) return malformed(ReplyFault::WebPage);
    // A NUL would end the parser's texts early; XML has no such character.
    if (xml.contains(QChar(0))) return malformed(ReplyFault::NotXml);
    const QByteArray bytes = xml.toUtf8();
    // First as it stands, references unread, to see which it holds; then read.
    pugi::xml_document raw;
    if (!raw.load_buffer(bytes.constData(), size_t(bytes.size()), (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_doctype))
        return malformed(ReplyFault::NotXml);
    ReferenceCheck check;
    raw.traverse(check);
    if (check.fault != ReplyFault::None) return malformed(check.fault);
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()))) return malformed(ReplyFault::NotXml);
    const pugi::xml_node root = doc.document_element();
    if (!root) return malformed(ReplyFault::NotXml);
    if (IsWebPage(root)) return malformed(ReplyFault::WebPage);
    const QString text = XmlTrimmed(QString::fromUtf8(root.text().get()));
    if (root.attribute("TYPE") && QString::fromUtf8(root.attribute("TYPE").value()) == u"ERR") return {Reply::Error, PrintableExcerpt(text)};
    if (const ReplyFault f = OrderNumberFault(text); f != ReplyFault::None) return malformed(f);
    return {Reply::Number, text};
}

QString PrintableExcerpt(const QString& text) {
    QString out;
    int lines = 1;
    bool cut = false;
    const QList<uint> points = text.toUcs4();
    for (qsizetype i = 0; i < points.size(); ++i) {
        char32_t c = points[i];
        if (c == u'\r' && i + 1 < points.size() && points[i + 1] == u'\n') continue; // one break for CR LF
        if (c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029) c = u'\n';
        if (c == u'\t') c = u' ';
        if (c == u'\n') {
            if (lines == kMaxErrorExcerptLines) {
                cut = true;
                break;
            }
            ++lines;
            if (out.size() + 2 > kMaxErrorExcerptLength) {
                cut = true;
                break;
            }
            out += QStringLiteral("\r\n");
            continue;
        }
        if (IsUnprintable(c)) continue;
        const QString one = QString::fromUcs4(&c, 1);
        if (out.size() + one.size() > kMaxErrorExcerptLength) {
            cut = true;
            break;
        }
        out += one;
    }
    out = XmlTrimmed(out);
    return cut ? out + QStringLiteral("...") : out;
}

} // namespace orderrules
