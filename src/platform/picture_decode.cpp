#include "platform/picture_decode.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace platform {

namespace {

std::mutex hooksLock;
std::unique_ptr<MemoryBudget> testBudget;
std::function<void(const QString&, QSize)> observer;

void observe(const QString& native, QSize decoded) {
    std::function<void(const QString&, QSize)> watch;
    {
        std::lock_guard<std::mutex> hold(hooksLock);
        watch = observer;
    }
    if (watch) watch(native, decoded);
}

int64_t pixels(QSize s) { return s.isValid() ? int64_t(s.width()) * s.height() : 0; }

// The smallest of the decoder's own scales (1/8 to 1) that still covers target; the whole size when
// no target is asked for.
QSize jpegScaledSize(QSize whole, QSize target) {
    if (!target.isValid() || target.isEmpty()) return whole;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    QSize best = whole;
    for (int i = 0; factors && i < count; ++i) {
        const tjscalingfactor f = factors[i];
        if (f.num > f.denom) continue;
        const QSize s(TJSCALED(whole.width(), f), TJSCALED(whole.height(), f));
        if (s.width() >= target.width() && s.height() >= target.height() && pixels(s) < pixels(best)) best = s;
    }
    return best;
}

QImage handedOut(QImage img, QSize target) {
    if (img.isNull() || !target.isValid() || img.size() == target) return img;
    return img.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Nothing when TurboJPEG cannot take the file (CMYK, for one), for Qt's reader to try; a null image
// when the file is refused or its data are broken.
std::optional<QImage> decodeJpeg(const QString& native, const QByteArray& data, QSize atLeast, bool* partial,
                                 bool decoderScaleOnly) {
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
    if (!tj) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(tj.get(), bytes, static_cast<unsigned long>(data.size()), &width, &height, &subsampling,
                            &colourspace) != 0)
        return std::nullopt;
    const QSize whole(width, height);
    if (TooManyPixels(whole) || whole.isEmpty()) return QImage();
    if (colourspace == TJCS_CMYK || colourspace == TJCS_YCCK) return std::nullopt;
    const bool grey = colourspace == TJCS_GRAY;
    const QSize target = DecodeTargetSize(whole, atLeast);
    const QSize scaled = jpegScaledSize(whole, target);

    MemoryBudget::Hold hold(DecodeBudget(), DecodeWorkingBytes(whole, scaled, target, JpegKeepsWholeCoefficients(data)));
    observe(native, scaled);
    QImage img(scaled, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (img.isNull()) return QImage();
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const int format = grey ? TJPF_GRAY : TJPF_BGRX;
#else
    const int format = grey ? TJPF_GRAY : TJPF_XRGB;
#endif
    // A warning (a file cut short, say) still gives the picture, grey where data are missing, as
    // other readers show it. Only the data's early end counts as partial: stray bytes between
    // markers, which many cameras write, lose nothing.
    if (tjDecompress2(tj.get(), bytes, static_cast<unsigned long>(data.size()), img.bits(), scaled.width(),
                      int(img.bytesPerLine()), scaled.height(), format, 0) != 0) {
        if (tjGetErrorCode(tj.get()) != TJERR_WARNING) return QImage();
        if (partial && QByteArray(tjGetErrorStr2(tj.get())).toLower().contains("premature end")) *partial = true;
    }
    return decoderScaleOnly ? img : handedOut(std::move(img), target);
}

} // namespace

QSize DeclaredPictureSize(const QString& nativePath) {
    QImageReader reader(nativePath);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

bool TooManyPixels(QSize declared) { return pixels(declared) > kMaxPicturePixels; }

QSize DecodeTargetSize(QSize declared, QSize atLeast) {
    if (!declared.isValid() || !atLeast.isValid() || atLeast.isEmpty()) return declared;
    const QSize target = declared.scaled(atLeast, Qt::KeepAspectRatioByExpanding);
    if (target.width() < declared.width() && target.height() < declared.height()) return target;
    return declared;
}

bool JpegKeepsWholeCoefficients(const QByteArray& data) {
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return true;
    int frameComponents = 0;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xFF) return true;
        const uchar marker = d[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        const qsizetype length = qsizetype(d[at + 2] << 8 | d[at + 3]);
        if (length < 2 || at + 2 + length > n) return true;
        const uchar* body = d + at + 4;
        // The frame markers C0 to CF, less the tables (C4 Huffman, CC arithmetic) and C8 (reserved).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (length < 8) return true;
            // C2, C6, CA and CE are the progressive frames.
            if ((marker & 0x03) == 0x02) return true;
            frameComponents = body[5];
        } else if (marker == 0xDA) {
            return length < 3 || frameComponents == 0 || body[0] < frameComponents;
        }
        at += 2 + length;
    }
    return true;
}

int64_t DecodeWorkingBytes(QSize declared, QSize decoded, QSize handedOutSize, bool wholeCoefficients) {
    int64_t bytes = 4 * pixels(decoded);
    if (handedOutSize != decoded) bytes += 4 * pixels(handedOutSize);
    if (wholeCoefficients) bytes += 6 * pixels(declared);
    return bytes;
}

QImage DecodePicture(const QString& nativePath, QSize atLeast, bool* partial, bool decoderScaleOnly) {
    if (partial) *partial = false;
    // A reader that cannot tell the size from the header cannot decode the picture either.
    const QSize declared = DeclaredPictureSize(nativePath);
    if (!declared.isValid() || TooManyPixels(declared)) return {};
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray data = file.readAll();
    file.close();

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (reader.format() == "jpeg") {
        if (std::optional<QImage> img = decodeJpeg(nativePath, data, atLeast, partial, decoderScaleOnly)) return *img;
        buffer.seek(0);
        reader.setDevice(&buffer);
    }
    const QSize target = decoderScaleOnly ? declared : DecodeTargetSize(declared, atLeast);
    // Qt's own allocation limit sits below large real photos; the pixel limit above stands in for it.
    QImageReader::setAllocationLimit(int((kMaxPicturePixels * 4 >> 20) + 1));
    MemoryBudget::Hold hold(DecodeBudget(), DecodeWorkingBytes(declared, declared, target, false));
    observe(nativePath, declared);
    if (target != declared) reader.setScaledSize(target);
    return reader.read();
}

MemoryBudget::Hold::Hold(MemoryBudget& budget, int64_t bytes)
    : m_budget(budget), m_bytes(std::clamp<int64_t>(bytes, 0, budget.m_total)) {
    std::unique_lock<std::mutex> lock(m_budget.m_lock);
    m_budget.m_freed.wait(lock, [&] { return m_budget.m_held + m_bytes <= m_budget.m_total; });
    m_budget.m_held += m_bytes;
    m_budget.m_peak = std::max(m_budget.m_peak, m_budget.m_held);
}

MemoryBudget::Hold::~Hold() {
    {
        std::lock_guard<std::mutex> lock(m_budget.m_lock);
        m_budget.m_held -= m_bytes;
    }
    m_budget.m_freed.notify_all();
}

int64_t MemoryBudget::Peak() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_peak;
}

MemoryBudget& DecodeBudget() {
    static MemoryBudget shared(kDecodeMemoryBudget);
    std::lock_guard<std::mutex> hold(hooksLock);
    return testBudget ? *testBudget : shared;
}

void SetDecodeBudgetForTesting(int64_t bytes) {
    std::lock_guard<std::mutex> hold(hooksLock);
    testBudget = bytes > 0 ? std::make_unique<MemoryBudget>(bytes) : nullptr;
}

void SetDecodeObserverForTesting(std::function<void(const QString&, QSize)> o) {
    std::lock_guard<std::mutex> hold(hooksLock);
    observer = std::move(o);
}

} // namespace platform
