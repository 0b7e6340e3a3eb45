#pragma once
// String and number conversions with the platform's semantics: 1-based positions, half-to-even
// rounding, error 5 for an invalid argument, 13 for text that is not a number, 6 for overflow.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

enum class Compare { Binary, Text };

long Len(const QString& s);
QString Left(const QString& s, long length);
QString Right(const QString& s, long length);
// Mid$(s, start[, length]); start is 1-based, a start past the end gives "".
QString Mid(const QString& s, long start);
QString Mid(const QString& s, long start, long length);
// InStr([start,] s1, s2): 1-based position of s2 in s1 from start, 0 when absent; an empty s2 gives
// start (when start is within s1 + 1).
long InStr(const QString& s1, const QString& s2, Compare cmp = Compare::Binary);
long InStr(long start, const QString& s1, const QString& s2, Compare cmp = Compare::Binary);
long InStrRev(const QString& s1, const QString& s2, long start = -1, Compare cmp = Compare::Binary);
QString LCase(const QString& s);
QString UCase(const QString& s);
QString Trim(const QString& s);   // blanks only, as the platform trims
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Replace(const QString& s, const QString& find, const QString& with, Compare cmp = Compare::Binary);
QStringList Split(const QString& s, const QString& delimiter = QStringLiteral(" "));
QString Join(const QStringList& parts, const QString& delimiter = QStringLiteral(" "));
QString Space(long n);
QString String(long n, QChar c);
int Asc(const QString& s);
QString Chr(int code);
int StrComp(const QString& a, const QString& b, Compare cmp = Compare::Binary);
QString Hex(long long value);
QString StrReverse(const QString& s);
// Decodes Windows-1252 text (the code page of the editor's older 8-bit files) without relying on the
// converters that Qt may lack.
QString FromWindows1252(const QByteArray& bytes);
// The text without the control characters an XML 1.0 document cannot hold (U+0000 to U+001F other
// than tab, line feed and carriage return); each vertical tab, the line break within a paragraph
// that word processors put on the clipboard, becomes `lineBreak`.
QString WithoutControlCharacters(const QString& text, const QString& lineBreak);

inline const QString vbCrLf = QStringLiteral("\r\n");
inline const QString vbCr = QStringLiteral("\r");
inline const QString vbLf = QStringLiteral("\n");
inline const QString vbTab = QStringLiteral("\t");

// Conversions.
bool IsNumeric(const QString& s);
double CDbl(const QString& s);
double CDbl(double v);
float CSng(const QString& s);
int16_t CInt(double v);
int16_t CInt(const QString& s);
int32_t CLng(double v);
int32_t CLng(const QString& s);
uint8_t CByte(double v);
// The one rounding of geometry and pixels, half to even as the conversions round (2.5 gives 2, 3.5
// gives 4): RoundHalfEven as a double, RoundEven as the nearest 32-bit integer, CLng for numbers that
// must not fail (NaN as 0, beyond the range its nearest end).
double RoundHalfEven(double v);
int32_t RoundEven(double v);
bool CBool(const QString& s);
// The leading number of a text: blanks are skipped, reading stops at the first character that cannot
// continue the number; "" and non-numbers give 0. Understands &H and &O prefixes.
double Val(const QString& s);
QString CStr(double v);
QString CStr(long long v);
inline QString CStr(int v) { return CStr(static_cast<long long>(v)); }
inline QString CStr(long v) { return CStr(static_cast<long long>(v)); }
inline QString CStr(int16_t v) { return CStr(static_cast<long long>(v)); }
inline QString CStr(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
inline QString CStr(const QString& s) { return s; }
// Int rounds down, Fix toward zero, Round half to even.
double Int(double v);
double Fix(double v);
double Round(double v, int digits = 0);

} // namespace platform
