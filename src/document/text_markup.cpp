/*
 * Turns plain text into tagged text and back by string replacement, without parsing. Writing runs
 * the wrap marks first and the break tags second, because the wrap step hands real line breaks on
 * as CR LF for StringToXML to tag. The trip is not exact: dropped trailing breaks do not return.
 */
#include "document/text_markup.h"

#include "platform/errors.h"
#include "platform/strings.h"

#include <algorithm>

namespace modGlobal {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QChar kEuroSign(0x20AC);
} // namespace

QString StringToXML(const QString& text) {
    QString s = text;
    s.replace(kEuroSign, kTagEuro);
    // Left to right, without looking again at what was replaced.
    s.replace(QStringLiteral("\r\n \r\n"), QStringLiteral("\r\n\r\n"));
    if (!s.contains(kCrLf)) return s;
    while (s.endsWith(kCrLf) && s.size() > 1) s.chop(2);

    QString result;
    qsizetype from = 0;
    // Each round takes one run of breaks: "a", two breaks, "b" gives a<RETURN/><RETURN_BLANK/>b. A
    // run at the very start has no line to end, so all its breaks become RETURN_BLANK.
    for (qsizetype at = s.indexOf(kCrLf, from); at >= 0; at = s.indexOf(kCrLf, from)) {
        result += QStringView(s).mid(from, at - from);
        from = at;
        for (int count = 1; QStringView(s).mid(from).startsWith(kCrLf); ++count) {
            from += 2;
            result += (count == 1 && !result.isEmpty()) ? kTagReturn : kTagReturnBlank;
        }
    }
    result += QStringView(s).mid(from);
    return result;
}

QString XMLToString(const QString& text) {
    QString s = text;
    s.replace(kTagEuro, QString(kEuroSign));
    s.replace(kTagReturnBlank, kCrLf);
    s.replace(kTagReturn, kCrLf);
    return s;
}

QString GetSoftReturnTags(const QString& text) {
    QString s = text;
    s.replace(kTagNbsp, QStringLiteral(" "));
    s.replace(kTagSoftReturn, QStringLiteral(" "));
    return s;
}

QString SetSoftReturnTags(const QString& text, const std::vector<int>& lineStarts) {
    if (text.size() == 1) return text;
    QString result;
    int32_t n = 0; // characters taken over since the last line end
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const QChar c = text[i - 1];
        // A start counted from 0 equals the 1-based place of the character before it. In "ab cd"
        // start 3 hits the blank, giving ab<SOFT_RETURN/>cd.
        const bool sameLine = !std::binary_search(lineStarts.begin(), lineStarts.end(), static_cast<int>(i));
        if (sameLine) {
            result += c;
            ++n;
            continue;
        }
        if (i == 1) {
            result += c;
            result += kCrLf;
        } else if (text[i - 2] == u'\r' && c == u'\n') {
            // The CR was already taken over as an ordinary character, so it goes before the whole
            // pair is added.
            if (!result.isEmpty()) result.chop(1);
            result += kCrLf;
        } else if (n == 1 && c == u' ') {
            result += kCrLf;
        } else if (c == u' ') {
            result += kTagSoftReturn;
        } else {
            result += c;
            result += kTagSoftReturn;
        }
        n = 0;
    }
    // Done last; the tags added above hold no blanks.
    result.replace(u' ', kTagNbsp);
    return result;
}

} // namespace modGlobal
