#include "app/colour.h"

#include "platform/errors.h"
#include "platform/strings.h"

namespace modGlobal {

namespace {
// A colour component of one or two hexadecimal digits; anything else is a type mismatch.
int32_t hexPart(const QString& part) {
    if (part.isEmpty()) platform::Raise(platform::errTypeMismatch);
    int32_t value = 0;
    for (QChar c : part) {
        const int digit = (c >= u'0' && c <= u'9') ? c.unicode() - u'0'
                        : (c >= u'A' && c <= u'F') ? c.unicode() - u'A' + 10
                        : (c >= u'a' && c <= u'f') ? c.unicode() - u'a' + 10
                                                   : -1;
        if (digit < 0) platform::Raise(platform::errTypeMismatch);
        value = value * 16 + digit;
    }
    return value;
}
} // namespace

int32_t RGB2VB(const QString& sColor) {
    if (sColor.isEmpty()) return 0;
    return platform::Value<int32_t>(QStringLiteral("modGlobal:RGB2VB"), 0, [&] {
        const int32_t red = hexPart(platform::Left(sColor, 2));
        const int32_t green = hexPart(platform::Mid(sColor, 3, 2));
        const int32_t blue = hexPart(platform::Right(sColor, 2));
        return red + 256 * green + 65536 * blue;
    });
}

QString VB2RGB(int32_t lColor) {
    const auto hex2 = [](uint8_t c) { return QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper(); };
    return hex2(ExtractR(lColor)) + hex2(ExtractG(lColor)) + hex2(ExtractB(lColor));
}

uint8_t ExtractR(int32_t lColor) { return static_cast<uint8_t>(lColor & 255); }
uint8_t ExtractG(int32_t lColor) { return static_cast<uint8_t>((lColor / 256) & 255); }
uint8_t ExtractB(int32_t lColor) { return static_cast<uint8_t>((lColor / 65536) & 255); }

} // namespace modGlobal
