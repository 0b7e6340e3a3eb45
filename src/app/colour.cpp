/*
 * Turns a colour text into a number with red in the lowest byte, and back. RGB2VB and IsColourText
 * share one parser, so they agree on which texts are valid; only RGB2VB reports a bad one, unless
 * the text is in a shared set. RGB2VB reads that set but adds nothing to it, so a bad text that
 * was not marked is reported again on each call.
 */
#include "app/colour.h"

#include "platform/errors.h"
#include "platform/strings.h"

#include <QSet>

#include <optional>

namespace modGlobal {

namespace {
// A colour component of one or two hexadecimal digits; none for anything else.
std::optional<int32_t> hexPart(const QString& part) {
    // This makes a text of one or two characters invalid: "FF" has no third character, so its
    // green part arrives here empty.
    if (part.isEmpty()) return std::nullopt;
    int32_t value = 0;
    for (QChar c : part) {
        const int digit = (c >= u'0' && c <= u'9') ? c.unicode() - u'0'
                        : (c >= u'A' && c <= u'F') ? c.unicode() - u'A' + 10
                        : (c >= u'a' && c <= u'f') ? c.unicode() - u'a' + 10
                                                   : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

std::optional<int32_t> ColourOf(const QString& sColor) {
    if (sColor.isEmpty()) return 0;
    const auto red = hexPart(platform::Left(sColor, 2)), green = hexPart(platform::Mid(sColor, 3, 2)),
               blue = hexPart(platform::Right(sColor, 2));
    if (!red || !green || !blue) return std::nullopt;
    return *red + 256 * *green + 65536 * *blue;
}

QSet<QString>& told() {
    static QSet<QString> texts;
    return texts;
}
} // namespace

int32_t RGB2VB(const QString& sColor) {
    if (const std::optional<int32_t> colour = ColourOf(sColor)) return *colour;
    if (!told().contains(sColor))
        platform::ReportError({platform::errTypeMismatch, platform::ErrorText(platform::errTypeMismatch)},
                              QStringLiteral("modGlobal:RGB2VB"));
    return 0;
}

bool IsColourText(const QString& sColor) { return ColourOf(sColor).has_value(); }

void MarkColoursReported(const QStringList& texts) {
    for (const QString& t : texts) told().insert(t);
}

void ForgetReportedColours() { told().clear(); }

QString VB2RGB(int32_t lColor) {
    // 33023 is 255 + 256 x 128, so it gives "FF8000"; the padding keeps a component below 16 at
    // two digits.
    const auto hex2 = [](uint8_t c) { return QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper(); };
    return hex2(ExtractR(lColor)) + hex2(ExtractG(lColor)) + hex2(ExtractB(lColor));
}

// For -1 red is 255 but green and blue are 0, because -1 / 256 truncates to 0; a shift would give
// 255 for all three.
uint8_t ExtractR(int32_t lColor) { return static_cast<uint8_t>(lColor & 255); }
uint8_t ExtractG(int32_t lColor) { return static_cast<uint8_t>((lColor / 256) & 255); }
uint8_t ExtractB(int32_t lColor) { return static_cast<uint8_t>((lColor / 65536) & 255); }

} // namespace modGlobal
