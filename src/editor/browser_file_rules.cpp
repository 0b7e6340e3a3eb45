// The browser's file rules: copy names, new names, lossless JPEG turns and the resolution test.
#include "editor/browser_file_commands.h"
#include "editor/interaction/canvas_events.h"

#include "app/ui_texts.h"
#include "imaging/picture_document.h"
#include "platform/picture_decode.h"
#include "platform/strings.h"

#include <QBuffer>
#include <QImageReader>
#include <QLocale>

#include <turbojpeg.h>

#include <algorithm>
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

// The TIFF structure of a JPEG's EXIF block, read and written in place in the file's bytes.
// Offsets given to it count from the TIFF header, as the structure's own offsets do.
struct Exif {
    QByteArray& bytes;
    qsizetype segment = 0; // the APP1 marker's 0xFF
    qsizetype tiff = 0;
    bool big = false;

    qsizetype size() const { return segment + 2 + length() - tiff; }
    qsizetype length() const { return qsizetype(uint8_t(bytes.at(segment + 2))) << 8 | uint8_t(bytes.at(segment + 3)); }
    bool fits(uint32_t at, uint32_t n) const { return qint64(at) + n <= size(); }
    uint32_t byte(uint32_t at) const { return uint8_t(bytes.at(tiff + at)); }
    uint32_t u16(uint32_t at) const { return big ? byte(at) << 8 | byte(at + 1) : byte(at + 1) << 8 | byte(at); }
    uint32_t u32(uint32_t at) const { return big ? u16(at) << 16 | u16(at + 2) : u16(at + 2) << 16 | u16(at); }
    void put16(uint32_t at, uint32_t v) {
        bytes[tiff + at + (big ? 0 : 1)] = char(v >> 8);
        bytes[tiff + at + (big ? 1 : 0)] = char(v);
    }
    void put32(uint32_t at, uint32_t v) {
        put16(at + (big ? 0 : 2), v >> 16);
        put16(at + (big ? 2 : 0), v & 0xFFFF);
    }
    // The place of an IFD's link to the next one; nothing when the IFD does not fit.
    std::optional<uint32_t> linkOf(uint32_t ifd) const {
        if (ifd < 8 || !fits(ifd, 2)) return std::nullopt;
        const uint32_t link = ifd + 2 + u16(ifd) * 12;
        return fits(link, 4) ? std::optional<uint32_t>(link) : std::nullopt;
    }
    // The entry of a SHORT or LONG tag with one value.
    std::optional<uint32_t> entryOf(uint32_t ifd, uint32_t tag) const {
        const auto link = linkOf(ifd);
        if (!link) return std::nullopt;
        for (uint32_t e = ifd + 2; e < *link; e += 12)
            if (u16(e) == tag && (u16(e + 2) == 3 || u16(e + 2) == 4) && u32(e + 4) == 1) return e;
        return std::nullopt;
    }
    uint32_t valueOf(uint32_t entry) const { return u16(entry + 2) == 3 ? u16(entry + 8) : u32(entry + 8); }
    void setValue(uint32_t entry, uint32_t v) {
        if (u16(entry + 2) == 3) put16(entry + 8, std::min<uint32_t>(v, 0xFFFF));
        else put32(entry + 8, v);
    }
};

std::optional<Exif> findExif(QByteArray& jpeg) {
    const auto byte = [&](qsizetype i) { return uint8_t(jpeg.at(i)); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size() && byte(pos) == 0xFF) {
        const uint8_t marker = byte(pos + 1);
        if (marker == 0xDA || marker == 0xD9) break; // the picture data: no more headers
        const qsizetype length = (qsizetype(byte(pos + 2)) << 8) | byte(pos + 3);
        const qsizetype end = pos + 2 + length;
        if (length < 2 || end > jpeg.size()) break;
        if (marker == 0xE1 && length >= 16 && jpeg.mid(pos + 4, 6) == QByteArray("Exif\0\0", 6)) {
            const QByteArray order = jpeg.mid(pos + 10, 2);
            if (order != "MM" && order != "II") return std::nullopt;
            return Exif{jpeg, pos, pos + 10, order == "MM"};
        }
        pos = end;
    }
    return std::nullopt;
}

constexpr uint16_t kOrientation = 0x0112, kExifIfd = 0x8769, kPixelWidth = 0xA002, kPixelHeight = 0xA003;
constexpr uint16_t kPreviewOffset = 0x0201, kPreviewLength = 0x0202;

// The eight ways a picture can stand, as the EXIF orientations list them (value 1 first), each the
// transform from the stored pixels to the picture shown and its lossless operation: x' = a x + b y,
// y' = c x + d y about the centre, y downwards.
struct Placement {
    int op;
    int a, b, c, d;
};
constexpr Placement kPlacements[8] = {
    {TJXOP_NONE, 1, 0, 0, 1},        {TJXOP_HFLIP, -1, 0, 0, 1},     {TJXOP_ROT180, -1, 0, 0, -1},
    {TJXOP_VFLIP, 1, 0, 0, -1},      {TJXOP_TRANSPOSE, 0, 1, 1, 0},  {TJXOP_ROT90, 0, -1, 1, 0},
    {TJXOP_TRANSVERSE, 0, -1, -1, 0}, {TJXOP_ROT270, 0, 1, -1, 0},
};

const Placement& placementOf(Turn turn) {
    switch (turn) {
    case Turn::Rotate1: return kPlacements[5]; // clockwise, as the picture kit's Rotate1
    case Turn::Rotate2: return kPlacements[7];
    case Turn::Mirror1: return kPlacements[1];
    case Turn::Mirror2: return kPlacements[3];
    }
    return kPlacements[0];
}

// The operation that takes the stored pixels to the picture shown, then turned.
int operationFor(int orientation, Turn turn) {
    const Placement& s = kPlacements[orientation >= 1 && orientation <= 8 ? orientation - 1 : 0];
    const Placement& t = placementOf(turn);
    const Placement m{0, t.a * s.a + t.b * s.c, t.a * s.b + t.b * s.d, t.c * s.a + t.d * s.c, t.c * s.b + t.d * s.d};
    for (const Placement& p : kPlacements)
        if (p.a == m.a && p.b == m.b && p.c == m.c && p.d == m.d) return p.op;
    return TJXOP_NONE;
}

QSize jpegSize(const QByteArray& jpeg) {
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
    int w = 0, h = 0, sampling = 0, colourspace = 0;
    if (!tj || tjDecompressHeader3(tj.get(), reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                   static_cast<unsigned long>(jpeg.size()), &w, &h, &sampling, &colourspace) != 0)
        return {};
    return {w, h};
}

// The picture fitted into a square of `side`, decoded at that size by Qt's reader (the decoder's own
// scaling does most of it), as a preview JPEG.
QByteArray previewOf(const QByteArray& jpeg, QSize whole, int side, int quality) {
    const QSize size = whole.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage small = platform::DecodePictureData(jpeg, platform::DecodeRequest{size});
    if (!small.isNull() && small.size() != size) small = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return small.isNull() ? QByteArray() : modImageKit::EncodeJpeg(small.convertToFormat(QImage::Format_RGB32), quality);
}

// A camera's preview is about 160 pixels on its longer side.
constexpr int kPreviewSide = 160;

} // namespace

int ExifOrientation(const QByteArray& jpeg) {
    QByteArray copy = jpeg;
    auto exif = findExif(copy);
    if (!exif) return 0;
    const auto entry = exif->entryOf(exif->u32(4), kOrientation);
    return entry ? int(exif->valueOf(*entry)) : 0;
}

QByteArray RenewExif(QByteArray jpeg) {
    auto exif = findExif(jpeg);
    if (!exif || !exif->fits(4, 4)) return jpeg;
    const uint32_t ifd0 = exif->u32(4);
    const auto link = exif->linkOf(ifd0);
    if (!link) return jpeg;
    if (const auto e = exif->entryOf(ifd0, kOrientation)) exif->setValue(*e, 1);
    const QSize whole = jpegSize(jpeg);
    if (const auto sub = exif->entryOf(ifd0, kExifIfd); sub && whole.isValid()) {
        const uint32_t ifd = exif->valueOf(*sub);
        if (const auto w = exif->entryOf(ifd, kPixelWidth)) exif->setValue(*w, uint32_t(whole.width()));
        if (const auto h = exif->entryOf(ifd, kPixelHeight)) exif->setValue(*h, uint32_t(whole.height()));
    }
    const uint32_t ifd1 = exif->u32(*link);
    if (ifd1 == 0) return jpeg;
    const auto offset = exif->entryOf(ifd1, kPreviewOffset), length = exif->entryOf(ifd1, kPreviewLength);
    // The preview is made anew where it ends the block, as cameras write it; any other is unlinked
    // (the second IFD with it), so that no reader shows the picture as it stood before.
    if (offset && length && whole.isValid()) {
        const uint32_t at = exif->valueOf(*offset), old = exif->valueOf(*length);
        if (at > 8 && exif->fits(at, old) && qsizetype(at) + old == exif->size()) {
            QByteArray oldPreview = jpeg.mid(exif->tiff + at, old);
            QBuffer b(&oldPreview);
            b.open(QIODevice::ReadOnly);
            const QSize oldSize = QImageReader(&b, "jpeg").size();
            const int side = oldSize.isValid() ? std::max(oldSize.width(), oldSize.height()) : kPreviewSide;
            for (const int quality : {80, 60, 40}) {
                const QByteArray preview = previewOf(jpeg, whole, side, quality);
                const qsizetype segmentLength = exif->tiff + at + preview.size() - exif->segment - 2;
                if (preview.isEmpty() || segmentLength > 0xFFFF) continue;
                exif->setValue(*length, uint32_t(preview.size()));
                jpeg[exif->segment + 2] = char(segmentLength >> 8);
                jpeg[exif->segment + 3] = char(segmentLength & 0xFF);
                jpeg.replace(exif->tiff + at, old, preview);
                return jpeg;
            }
        }
    }
    exif->put32(*link, 0);
    return jpeg;
}

QByteArray WithExifOf(const QByteArray& encoded, const QByteArray& original) {
    QByteArray source = original;
    const auto exif = findExif(source);
    if (!exif || !encoded.startsWith("\xFF\xD8")) return encoded;
    const QByteArray segment = source.mid(exif->segment, 2 + exif->length());
    return RenewExif(encoded.left(2) + segment + encoded.mid(2));
}

QByteArray TurnJpegLossless(const QByteArray& jpeg, Turn turn) {
    if (jpeg.isEmpty()) return {};
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitTransform(), tjDestroy);
    if (!tj) return {};
    tjtransform transform{};
    transform.op = operationFor(ExifOrientation(jpeg), turn);
    // Only an exact transform: the fallback decodes and encodes rather than cutting off edge blocks.
    transform.options = TJXOPT_PERFECT;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int rc = tjTransform(tj.get(), reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()),
                               1, &out, &outSize, &transform, 0);
    QByteArray result;
    if (rc == 0 && out && outSize > 0) result = QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
    if (out) tjFree(out);
    return result.isEmpty() ? result : RenewExif(result);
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
