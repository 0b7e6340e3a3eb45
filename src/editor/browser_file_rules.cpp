// The browser's file rules: copy names, new names, lossless JPEG turns and the resolution test.
#include "editor/browser_file_commands.h"
#include "editor/interaction/canvas_events.h"

#include "app/ui_texts.h"
#include "platform/strings.h"

#include <QLocale>

#include <turbojpeg.h>

#include <cmath>
#include <memory>
#include <optional>

namespace browserfiles {

QString PicturePath(const QString& folder, const QString& name) { return canvasevents::JoinPath(folder, name); }

namespace {
bool digit(QChar c) { return c >= u'0' && c <= u'9'; }
// 1-based, as the rule counts.
QChar at(const QString& s, qsizetype position) { return s.at(position - 1); }
} // namespace

QString CopyName(const QString& name, const std::function<bool(const QString&)>& taken) {
    const qsizetype dot = name.indexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    const qsizetype n = name.size(), l = extension.size();
    qsizetype stemLength = n - l;
    if (n > l + 3 && at(name, n - l) == u')') {
        if (at(name, n - l - 2) == u'(' && digit(at(name, n - l - 1))) stemLength = n - l - 3;
        else if (at(name, n - l - 3) == u'(' && digit(at(name, n - l - 2)) && digit(at(name, n - l - 1)))
            stemLength = n - l - 4;
    }
    const QString stem = name.left(stemLength);
    for (int copy = 0; copy <= INT16_MAX; ++copy) {
        const QString candidate = stem + u'(' + QString::number(copy) + u')' + extension;
        if (!taken(candidate)) return candidate;
    }
    return {};
}

NewName CheckNewName(const QString& oldName, const QString& answer, const std::function<bool(const QString&)>& exists) {
    if (answer.isEmpty() || answer == oldName) return NewName::Unchanged;
    for (QChar c : answer)
        if (QStringView(u"\\/:*?\"<>|").contains(c)) return NewName::BadCharacter;
    return exists(answer) ? NewName::Taken : NewName::Accepted;
}

namespace {

// Where the orientation value of IFD0 lies in the file, and the byte order.
struct OrientationField {
    qsizetype offset = 0;
    bool bigEndian = false;
};

std::optional<OrientationField> findOrientation(const QByteArray& jpeg) {
    const auto byte = [&](qsizetype i) { return uint8_t(jpeg.at(i)); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size() && byte(pos) == 0xFF) {
        const uint8_t marker = byte(pos + 1);
        if (marker == 0xDA || marker == 0xD9) break; // the picture data: no more headers
        const qsizetype length = (qsizetype(byte(pos + 2)) << 8) | byte(pos + 3);
        const qsizetype body = pos + 4, end = pos + 2 + length;
        if (length < 2 || end > jpeg.size()) break;
        if (marker == 0xE1 && length >= 16 && jpeg.mid(body, 6) == QByteArray("Exif\0\0", 6)) {
            const qsizetype tiff = body + 6;
            const bool big = jpeg.mid(tiff, 2) == "MM";
            if (!big && jpeg.mid(tiff, 2) != "II") return std::nullopt;
            const auto u16 = [&](qsizetype i) -> uint32_t {
                return big ? (uint32_t(byte(i)) << 8 | byte(i + 1)) : (uint32_t(byte(i + 1)) << 8 | byte(i));
            };
            const auto u32 = [&](qsizetype i) -> uint32_t { return big ? (u16(i) << 16 | u16(i + 2)) : (u16(i + 2) << 16 | u16(i)); };
            const qsizetype ifd = tiff + qsizetype(u32(tiff + 4));
            if (ifd + 2 > end) return std::nullopt;
            const uint32_t entries = u16(ifd);
            for (uint32_t k = 0; k < entries; ++k) {
                const qsizetype entry = ifd + 2 + qsizetype(k) * 12;
                if (entry + 12 > end) break;
                if (u16(entry) == 0x0112 && u16(entry + 2) == 3) return OrientationField{entry + 8, big};
            }
            return std::nullopt;
        }
        pos = end;
    }
    return std::nullopt;
}

} // namespace

int ExifOrientation(const QByteArray& jpeg) {
    const auto field = findOrientation(jpeg);
    if (!field) return 0;
    const uint8_t a = uint8_t(jpeg.at(field->offset)), b = uint8_t(jpeg.at(field->offset + 1));
    return field->bigEndian ? (a << 8 | b) : (b << 8 | a);
}

QByteArray TurnJpegLossless(const QByteArray& jpeg, Turn turn) {
    if (jpeg.isEmpty()) return {};
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitTransform(), tjDestroy);
    if (!tj) return {};
    tjtransform transform{};
    switch (turn) {
    case Turn::Rotate1: transform.op = TJXOP_ROT90; break; // clockwise, as the picture kit's Rotate1
    case Turn::Rotate2: transform.op = TJXOP_ROT270; break;
    case Turn::Mirror1: transform.op = TJXOP_HFLIP; break;
    case Turn::Mirror2: transform.op = TJXOP_VFLIP; break;
    }
    // Only an exact transform: the fallback decodes and encodes rather than cutting off edge blocks.
    transform.options = TJXOPT_PERFECT;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int rc = tjTransform(tj.get(), reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()),
                               1, &out, &outSize, &transform, 0);
    QByteArray result;
    if (rc == 0 && out && outSize > 0) result = QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
    if (out) tjFree(out);
    if (const auto field = findOrientation(result)) {
        result[field->offset] = char(field->bigEndian ? 0 : 1);
        result[field->offset + 1] = char(field->bigEndian ? 1 : 0);
    }
    return result;
}

PixelsNeeded RequiredPixels(double wCm, double hCm, int iDPI) {
    return {int32_t(std::floor(wCm * iDPI / 2.54)) + 1, int32_t(std::floor(hCm * iDPI / 2.54)) + 1};
}

bool LargeEnough(double wCm, double hCm, int iDPI, int32_t lWidth, int32_t lHeight) {
    return !(wCm * iDPI > lWidth * 2.54 || hCm * iDPI > lHeight * 2.54);
}

QString ResolutionMessage(bool panorama, double wCm, double hCm, int iDPI, int32_t lWidth, int32_t lHeight) {
    const auto t = [](const char* key) { return modGlobal::GetFromINI(QStringLiteral("frmBackground"), QLatin1String(key)); };
    const auto cm = [](double v) { return QLocale().toString(v, 'f', 1); };
    const PixelsNeeded need = RequiredPixels(wCm, hCm, iDPI);
    const QString dpi = QString::number(iDPI), nw = QString::number(need.lWidth), nh = QString::number(need.lHeight);
    return t("Res1a") + u' ' + dpi + u' ' + t("Res1b") + platform::vbCrLf + t(panorama ? "Res2aPAN" : "Res2aBG") + u' ' + cm(wCm) + u' ' +
           t("Res2b") + u' ' + cm(hCm) + u' ' + t("Res2c") + u' ' + t("Res3a") + u' ' + dpi + u' ' + t("Res3b") + u' ' + nw + u'x' + nh +
           u' ' + t("Res3c") + QStringLiteral(" (") + cm(wCm) + u'x' + dpi + QStringLiteral("/2,54 = ") + nw + u' ' + t("Res3d") + u' ' +
           cm(hCm) + u'x' + dpi + QStringLiteral("/2,54 = ") + nh + QStringLiteral("; 1 inch = 2,54 cm), ") + t("Res3e") + u' ' +
           QString::number(lWidth) + u'x' + QString::number(lHeight) + u' ' + t("Res3f") + platform::vbCrLf + t("Res4");
}

int16_t SpreadLeftPage(int16_t page, const QString& cover) {
    const bool startsOdd = cover == QStringLiteral("SP");
    const bool even = page % 2 == 0;
    return (startsOdd ? !even : even) ? page : int16_t(page - 1);
}

} // namespace browserfiles
