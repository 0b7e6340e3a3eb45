#pragma once
// Text to UTF-8 bytes and back, for the web requests and files that need UTF-8.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace modStringToUTF8 {

int32_t ByteArrayLength(const QByteArray& bytes);
// No terminating zero; the empty text gives an empty array. A lone surrogate becomes U+FFFD.
QByteArray StringToUTF8(const QString& s);
// Every byte counts, zeros included; invalid sequences become U+FFFD.
QString UTF8ToString(const QByteArray& bytes);

} // namespace modStringToUTF8
