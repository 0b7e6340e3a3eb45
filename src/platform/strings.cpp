/*
 * Implements text functions with 1-based positions on top of QString's 0-based ones, and the
 * conversions between text and numbers. Strict conversions (CDbl, CSng, CInt, CLng, CBool) send
 * text through parseNumber, and requireNumber turns its verdict into a value or an error; Val has
 * its own lenient reader, which stops where the number stops. Narrowing to an integer goes through
 * RoundHalfEven first and checks the range afterwards. The functions share no changing state, but
 * the rounding follows the floating-point mode in force.
 */
#include "platform/strings.h"

#include "platform/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
Qt::CaseSensitivity cs(Compare cmp) { return cmp == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive; }
void requireNonNegative(long n) {
    if (n < 0) Raise(errInvalidCall);
}
// What Val skips: blanks, tabs and line feeds (not carriage returns).
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
} // namespace

long Len(const QString& s) { return s.size(); }

QString Left(const QString& s, long length) {
    requireNonNegative(length);
    // A length beyond the end gives the whole text.
    return s.left(length);
}

QString Right(const QString& s, long length) {
    requireNonNegative(length);
    return s.right(length);
}

QString Mid(const QString& s, long start) {
    if (start < 1) Raise(errInvalidCall);
    if (start > s.size()) return {};
    return s.mid(start - 1);
}

QString Mid(const QString& s, long start, long length) {
    if (start < 1) Raise(errInvalidCall);
    requireNonNegative(length);
    if (start > s.size()) return {};
    // Mid("abcdef", 3, 2) reads from index 2 and gives "cd"; a length past the end is cut to what
    // is left.
    return s.mid(start - 1, length);
}

long InStr(const QString& s1, const QString& s2, Compare cmp) { return InStr(1, s1, s2, cmp); }

long InStr(long start, const QString& s1, const QString& s2, Compare cmp) {
    if (start < 1) Raise(errInvalidCall);
    // An empty s2 is found at start, which may stand just past the end.
    if (s1.isEmpty() || start > s1.size() + 1) return 0;
    if (s2.isEmpty()) return start;
    const auto pos = s1.indexOf(s2, start - 1, cs(cmp));
    // The shift by one also turns index 0 into position 1, which keeps 0 free for "absent".
    // InStr(3, "abcabc", "c") searches from index 2 and gives 3.
    return pos < 0 ? 0 : pos + 1;
}

long InStrRev(const QString& s1, const QString& s2, long start, Compare cmp) {
    if (start == 0 || start < -1) Raise(errInvalidCall);
    if (s1.isEmpty()) return 0;
    // -1 means from the end; replaced here so that the tests below work with a real position.
    if (start == -1) start = s1.size();
    if (s2.isEmpty()) return start > s1.size() ? 0 : start;
    if (start > s1.size()) return 0;
    // The match must end at or before start.
    const long from = start - s2.size();
    // A negative index would make lastIndexOf count from the end and find matches beyond start.
    // For InStrRev("abcabc", "bc", 5), from is 3, so the match at index 4 is passed over and the
    // one at index 1 gives 2.
    if (from < 0) return 0;
    const auto pos = s1.lastIndexOf(s2, from, cs(cmp));
    return pos < 0 ? 0 : pos + 1;
}

QString LCase(const QString& s) { return s.toLower(); }
QString UCase(const QString& s) { return s.toUpper(); }

QString LTrim(const QString& s) {
    long i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    long n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString Replace(const QString& s, const QString& find, const QString& with, Compare cmp) {
    // QString::replace with an empty search text would insert `with` around the characters.
    if (find.isEmpty()) return s;
    QString r = s;
    return r.replace(find, with, cs(cmp));
}

QStringList Split(const QString& s, const QString& delimiter) {
    // QString::split would give one empty part here; callers get an empty list instead. Empty
    // parts inside a text are kept: "a,,b" split at "," has three.
    if (s.isEmpty()) return {};
    if (delimiter.isEmpty()) return {s};
    return s.split(delimiter);
}

QString Join(const QStringList& parts, const QString& delimiter) { return parts.join(delimiter); }

QString Space(long n) {
    requireNonNegative(n);
    return QString(n, u' ');
}

QString String(long n, QChar c) {
    requireNonNegative(n);
    return QString(n, c);
}

int Asc(const QString& s) {
    if (s.isEmpty()) Raise(errInvalidCall);
    // The first UTF-16 code unit, not a code page byte: "€" gives 8364, which Chr turns back into
    // "€".
    return s[0].unicode();
}

QString Chr(int code) {
    if (code < 0 || code > 0xFFFF) Raise(errInvalidCall);
    return QString(QChar(static_cast<char16_t>(code)));
}

int StrComp(const QString& a, const QString& b, Compare cmp) {
    const int r = QString::compare(a, b, cs(cmp));
    // QString::compare promises only the sign of its result, so it is reduced to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

QString Hex(long long value) {
    // Negative values that fit 32 bits are written with 32 bits: -1 gives FFFFFFFF, not sixteen
    // Fs.
    if (value < 0 && value >= std::numeric_limits<int32_t>::min())
        return QString::number(static_cast<uint32_t>(value), 16).toUpper();
    return QString::number(value, 16).toUpper();
}

QString WithoutControlCharacters(const QString& text, const QString& lineBreak) {
    const auto unwritable = [](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; };
    if (std::none_of(text.begin(), text.end(), unwritable)) return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Tested first, because a vertical tab also counts as unwritable and would otherwise be
        // dropped without its line break.
        if (c == u'\v') out += lineBreak;
        else if (!unwritable(c)) out += c;
    }
    return out;
}

QString FromWindows1252(const QByteArray& bytes) {
    // 0x80-0x9F differ from Latin-1; the five bytes the code page leaves undefined (0) map to
    // themselves, as the platform's converter maps them.
    static constexpr char16_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the range test
        // below.
        const auto b = static_cast<unsigned char>(bytes[i]);
        // 0 means "keep the byte's own value": 0x80 becomes U+20AC, while 0x81 and 0xE9 stay
        // U+0081 and U+00E9. The text has exactly one character per byte.
        const char16_t mapped = b >= 0x80 && b < 0xA0 ? high[b - 0x80] : 0;
        text[i] = QChar(mapped ? mapped : char16_t(b));
    }
    return text;
}

QString StrReverse(const QString& s) {
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}

// --- numbers -----------------------------------------------------------------------------------

namespace {

// Overflow is kept apart from NotNumber because requireNumber raises a different error for each.
enum class Parsed { Number, NotNumber, Overflow };

// Accepts hexadecimal digits whatever the base; callers must also reject a result of base or more,
// such as 8 in an octal literal.
int digitValue(QChar c) {
    const char16_t u = c.toUpper().unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Parses a whole text as a number the way the conversions accept it: surrounding blanks, a sign,
// digits with one decimal point, an exponent, or a &H / &O literal. A well-formed number too large
// for a double is an overflow, not a mismatch.
Parsed parseNumber(const QString& text, double& out) {
    const QString s = text.trimmed();
    if (s.isEmpty()) return Parsed::NotNumber;
    if (s.startsWith(u'&')) {
        const QChar kind = s.size() > 1 ? s[1].toUpper() : QChar();
        const int base = kind == u'H' ? 16 : (kind == u'O' ? 8 : 0);
        const qsizetype digits = s.size() - 2;
        if (base == 0 || digits < 1) return Parsed::NotNumber;
        qulonglong v = 0;
        for (qsizetype i = 2; i < s.size(); ++i) {
            const int d = digitValue(s[i]);
            if (d < 0 || d >= base) return Parsed::NotNumber;
            v = v * base + d;
            // Checked after each digit, so v is below 2^32 before the next multiplication and
            // cannot wrap in 64 bits, however long the literal is.
            if (v > 0xFFFFFFFFull) return Parsed::Overflow;
        }
        // Literals of up to 4 hex digits are 16-bit, longer ones 32-bit, as signed values.
        const bool word = base == 16 ? digits <= 4 : v <= 0xFFFF;
        // The width decides the sign: &HFFFF has four digits and gives -1, &H0FFFF has five and
        // gives 65535. Octal literals go by value instead, so &O177777 gives -1.
        out = word ? static_cast<double>(static_cast<int16_t>(v)) : static_cast<double>(static_cast<int32_t>(v));
        return Parsed::Number;
    }
    qsizetype i = 0;
    if (s[i] == u'+' || s[i] == u'-') ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (isAsciiDigit(s[i])) digits = true;
        else if (s[i] == u'.' && !point) point = true;
        else break;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." and "-" do
    // not.
    if (!digits) return Parsed::NotNumber;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) ++j;
        const qsizetype start = j;
        while (j < s.size() && isAsciiDigit(s[j])) ++j;
        // An exponent mark without digits spoils the whole text here, whereas Val ignores it: "3E"
        // is no number for CDbl but 3 for Val.
        if (j == start) return Parsed::NotNumber;
        i = j;
    }
    if (i != s.size()) return Parsed::NotNumber;
    QString norm = s;
    norm.replace(u'D', u'E').replace(u'd', u'E');
    bool ok = false;
    out = norm.toDouble(&ok);
    // The form is already checked, so a failed conversion is reported as overflow, as for "1E400".
    if (!ok || !std::isfinite(out)) return Parsed::Overflow;
    return Parsed::Number;
}

// Relies on Raise not returning: no path after it yields a value.
double requireNumber(const QString& s) {
    double v = 0;
    switch (parseNumber(s, v)) {
    case Parsed::Number: return v;
    case Parsed::Overflow: Raise(errOverflow);
    case Parsed::NotNumber: break;
    }
    Raise(errTypeMismatch);
}

// The default floating-point rounding mode rounds half to even, as the platform's conversions do.
} // namespace

bool IsNumeric(const QString& s) {
    double v;
    return parseNumber(s, v) == Parsed::Number;
}

double CDbl(const QString& s) { return requireNumber(s); }
double CDbl(double v) { return v; }

float CSng(const QString& s) {
    const double v = requireNumber(s);
    // Tested on the double, because casting a value outside float's range is undefined.
    if (std::fabs(v) > std::numeric_limits<float>::max()) Raise(errOverflow);
    return static_cast<float>(v);
}

int16_t CInt(double v) {
    // NaN compares false with both bounds and would slip through the range test into an undefined
    // cast.
    if (std::isnan(v)) Raise(errOverflow);
    const double r = RoundHalfEven(v);
    // The range applies to the rounded value: 32767.4 becomes 32767 and passes, 32767.5 becomes
    // 32768 and raises.
    if (r < -32768.0 || r > 32767.0) Raise(errOverflow);
    return static_cast<int16_t>(r);
}

int16_t CInt(const QString& s) { return CInt(requireNumber(s)); }

int32_t CLng(double v) {
    if (std::isnan(v)) Raise(errOverflow);
    const double r = RoundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) Raise(errOverflow);
    return static_cast<int32_t>(r);
}

int32_t CLng(const QString& s) { return CLng(requireNumber(s)); }

// nearbyint follows the current floating-point rounding mode; code that changes the mode changes
// CInt, CLng, CByte, RoundEven and Round with it.
double RoundHalfEven(double v) { return std::nearbyint(v); }

int32_t RoundEven(double v) {
    // std::clamp passes NaN on, and casting that to an integer is undefined.
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::clamp(RoundHalfEven(v), -2147483648.0, 2147483647.0));
}

uint8_t CByte(double v) {
    if (std::isnan(v)) Raise(errOverflow);
    const double r = RoundHalfEven(v);
    // -0.5 rounds to negative zero, which is not below 0, and gives 0; 255.5 rounds to 256 and
    // raises.
    if (r < 0 || r > 255) Raise(errOverflow);
    return static_cast<uint8_t>(r);
}

bool CBool(const QString& s) {
    const QString t = s.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    // Any other text must be a number: "-3" is true, "0.0" is false, and "yes" or "" raises a type
    // mismatch.
    return requireNumber(t) != 0;
}

double Val(const QString& text) {
    // Blanks, tabs and line feeds are skipped anywhere in the number.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c)) s.append(c);
    // The decimal branch reads s[0] without a length check and relies on this return.
    if (s.isEmpty()) return 0;
    if (s.startsWith(u'&') && s.size() > 1) {
        const QChar kind = s[1].toUpper();
        const int base = kind == u'H' ? 16 : (kind == u'O' ? 8 : 0);
        if (base == 0) return 0;
        int i = 2;
        qulonglong v = 0;
        for (; i < s.size(); ++i) {
            const int d = digitValue(s[i]);
            if (d < 0 || d >= base) break;
            v = v * base + d;
        }
        // i - 2 is the number of digits read, not the length of the text: "&HFFFFz" stops after
        // four and gives -1.
        if (i - 2 <= 4) return static_cast<int16_t>(v);
        return static_cast<int32_t>(v);
    }
    int i = 0;
    QString num;
    if (s[i] == u'+' || s[i] == u'-') num.append(s[i++]);
    bool point = false, digits = false;
    for (; i < s.size(); ++i) {
        // isDigit also accepts digits of other scripts; the limit of 128 leaves only 0 to 9.
        if (s[i].isDigit() && s[i].unicode() < 128) { num.append(s[i]); digits = true; }
        else if (s[i] == u'.' && !point) { num.append(u'.'); point = true; }
        else break;
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        // Collected apart and added only once a digit follows, so "12E+" gives 12 and "2D2x" gives
        // 200.
        QString exp = QStringLiteral("E");
        int j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exp.append(s[j++]);
        bool expDigits = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) { exp.append(s[j++]); expDigits = true; }
        if (expDigits) num.append(exp);
    }
    const double v = num.toDouble();
    // Val raises only here: text that is no number gives 0, but one too large for a double is an
    // overflow.
    if (!std::isfinite(v)) Raise(errOverflow);
    return v;
}

QString CStr(double v) {
    // Whole numbers are written without an exponent up to the 15 digits used below; 1e15 itself
    // becomes "1E+15". The limit also keeps infinity out of the integer cast.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<long long>(v));
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written "0.3".
    QString s = QString::number(v, 'g', 15);
    // The platform writes exponents as E+NN.
    const auto e = s.indexOf(u'e');
    if (e >= 0) s[e] = u'E';
    return s;
}

QString CStr(long long v) { return QString::number(v); }

// Int and Fix differ only below zero: Int(-2.5) is -3, Fix(-2.5) is -2.
double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

double Round(double v, int digits) {
    if (digits < 0) Raise(errInvalidCall);
    const double f = std::pow(10.0, digits);
    // Scales, rounds and scales back: Round(0.125, 2) rounds 12.5 to the even 12 and gives 0.12.
    return RoundHalfEven(v * f) / f;
}

} // namespace platform
