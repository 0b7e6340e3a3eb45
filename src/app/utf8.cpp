#include "app/utf8.h"

namespace modStringToUTF8 {

int32_t ByteArrayLength(const QByteArray& bytes) { return static_cast<int32_t>(bytes.size()); }

QByteArray StringToUTF8(const QString& s) {
    // Qt would write "?" for a lone surrogate; the system's converter writes U+FFFD.
    QString text = s;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text.toUtf8();
}

QString UTF8ToString(const QByteArray& bytes) {
    if (ByteArrayLength(bytes) == 0) return {};
    return QString::fromUtf8(bytes);
}

} // namespace modStringToUTF8
