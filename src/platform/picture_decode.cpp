#include "platform/picture_decode.h"

#include "platform/ahead_work.h"
#include "platform/errors.h"
#include "platform/files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

namespace {

std::mutex hooksLock;
std::unique_ptr<MemoryBudget> testBudget;
std::function<void(const QString&, QSize)> observer;

void observe(const QString& native, QSize decoded) {
    if (native.isEmpty()) return; // bytes in memory: only decodes of files are watched
    std::function<void(const QString&, QSize)> watch;
    {
        std::lock_guard<std::mutex> hold(hooksLock);
        watch = observer;
    }
    if (watch) watch(native, decoded);
}

int64_t pixels(QSize s) { return s.isValid() ? int64_t(s.width()) * s.height() : 0; }

// What a reader declares, for a GIF at least its logical screen: Qt's reader names the first
// image's size but decodes onto the screen.
QSize declaredBy(QImageReader& reader, const QByteArray& head) {
    QSize size = reader.size();
    if (size.isValid() && reader.format() == "gif" && head.size() >= 10) {
        const auto* d = reinterpret_cast<const uchar*>(head.constData());
        size = size.expandedTo(QSize(d[6] | d[7] << 8, d[8] | d[9] << 8));
    }
    return size;
}

// Qt's reader that decides from the content asks every format plugin before its own formats, which
// loads them all. A PNG or BMP, known by its signature, goes to Qt's own reader of that format; what
// that reader refuses goes to the reader that decides from the content, as any other picture.
QByteArray builtInFormatOf(const QByteArray& head) {
    if (head.startsWith("\x89PNG\r\n\x1a\n")) return QByteArrayLiteral("png");
    if (head.startsWith("BM")) return QByteArrayLiteral("bmp");
    return {};
}

// A reader of the device from where it stands, and the size it declares.
std::unique_ptr<QImageReader> readerOf(QIODevice& device, const QByteArray& head, QSize& declared) {
    const qint64 start = device.pos();
    if (const QByteArray format = builtInFormatOf(head); !format.isEmpty()) {
        auto reader = std::make_unique<QImageReader>(&device, format);
        reader->setAutoDetectImageFormat(false);
        declared = declaredBy(*reader, head);
        if (declared.isValid()) return reader;
        device.seek(start);
    }
    auto reader = std::make_unique<QImageReader>(&device);
    reader->setDecideFormatFromContent(true);
    declared = declaredBy(*reader, head);
    return reader;
}

QSize DeclaredPictureSizeOf(QByteArray data) {
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QSize declared;
    readerOf(buffer, data, declared);
    return declared;
}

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

// A decode whose cheapest read needs more than the whole budget is not started.
QImage refused(int64_t need, int64_t* overBudget) {
    if (overBudget) *overBudget = need;
    return {};
}

QImage handedOut(QImage img, QSize target) {
    if (img.isNull() || !target.isValid() || img.size() == target) return img;
    return img.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Nothing when TurboJPEG cannot take the file (CMYK, for one), for Qt's reader to try; a null image
// when the file is refused or its data are broken.
std::optional<QImage> decodeJpeg(const QString& native, const QByteArray& data, QSize atLeast, bool* partial,
                                 bool decoderScaleOnly, int64_t* overBudget) {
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

    // Grey is decoded at a byte a pixel; Qt's smooth scaling widens it to 32 bits before it scales.
    const bool resized = !decoderScaleOnly && target != scaled;
    const int64_t pixelBytes = grey ? pixels(scaled) + (resized ? 4 * pixels(scaled) + 4 * pixels(target) : 0)
                                    : DecodeWorkingBytes(whole, scaled, resized ? target : scaled, false);
    const int64_t need = pixelBytes + JpegCoefficientBytes(data);
    MemoryBudget::Hold hold(DecodeBudget(), need);
    if (!hold.Granted()) return refused(need, overBudget);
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
    QFile file;
    if (!Ignore([&] { OpenNativeToRead(file, nativePath); })) return {};
    const QByteArray head = file.peek(10);
    QSize declared;
    readerOf(file, head, declared);
    return declared;
}

bool TooManyPixels(QSize declared) { return pixels(declared) > kMaxPicturePixels; }

QSize DecodeTargetSize(QSize declared, QSize atLeast) {
    if (!declared.isValid() || !atLeast.isValid() || atLeast.isEmpty()) return declared;
    const QSize target = declared.scaled(atLeast, Qt::KeepAspectRatioByExpanding);
    if (target.width() < declared.width() && target.height() < declared.height()) return target;
    return declared;
}

namespace {

// What a JPEG's markers up to its first scan tell of its frame.
struct JpegFrame {
    bool wholeCoefficients = true; // doubtful files count in full
    bool read = false;             // the frame header was read
    uchar marker = 0;              // the frame's marker: C0 to CF
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> sampling; // each component's horizontal and vertical factor
};

JpegFrame jpegFrame(const QByteArray& data) {
    JpegFrame f;
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return f;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xFF) return f;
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
        if (length < 2 || at + 2 + length > n) return f;
        const uchar* body = d + at + 4;
        // The frame markers C0 to CF, less the tables (C4 Huffman, CC arithmetic) and C8 (reserved).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (length < 8) return f;
            const int components = body[5];
            if (length < 8 + 3 * components) return f;
            f.read = true;
            f.marker = marker;
            f.height = body[1] << 8 | body[2];
            f.width = body[3] << 8 | body[4];
            f.sampling.clear();
            for (int c = 0; c < components; ++c) {
                const uchar factors = body[6 + 3 * c + 1];
                f.sampling.emplace_back(std::max(1, factors >> 4), std::max(1, factors & 0x0F));
            }
            // C2, C6, CA and CE are the progressive frames.
            if ((marker & 0x03) == 0x02) return f;
        } else if (marker == 0xDA) {
            f.wholeCoefficients = length < 3 || f.sampling.empty() || body[0] < int(f.sampling.size());
            return f;
        }
        at += 2 + length;
    }
    return f;
}

} // namespace

bool JpegKeepsWholeCoefficients(const QByteArray& data) { return jpegFrame(data).wholeCoefficients; }

int64_t JpegCoefficientBytes(const QByteArray& data) {
    const JpegFrame f = jpegFrame(data);
    if (!f.wholeCoefficients) return 0;
    if (!f.read || f.sampling.empty()) return 6 * pixels(DeclaredPictureSizeOf(data));
    int hMax = 1, vMax = 1;
    for (const auto& [h, v] : f.sampling) hMax = std::max(hMax, h), vMax = std::max(vMax, v);
    const auto blocks = [](int64_t size, int factor, int most) { return (size * factor + 8 * most - 1) / (8 * most); };
    const auto roundUp = [](int64_t v, int m) { return (v + m - 1) / m * m; };
    int64_t total = 0;
    for (const auto& [h, v] : f.sampling)
        total += roundUp(blocks(f.width, h, hMax), h) * roundUp(blocks(f.height, v, vMax), v);
    return total * 64 * 2;
}

namespace {

// The bytes of a JPEG's entropy-coded data, all scans together, with any stray bytes between
// markers: everything but the markers and their segments; counted only until `enough`.
int64_t jpegScanBytes(const QByteArray& data, int64_t enough) {
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    const auto isRestart = [](uchar m) { return m >= 0xD0 && m <= 0xD7; };
    int64_t total = 0;
    qsizetype at = 2;
    while (at + 4 <= n && total < enough) {
        if (d[at] != 0xFF) {
            ++total, ++at;
            continue;
        }
        const uchar marker = d[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD9) break;
        if (marker == 0x01 || marker == 0xD8 || isRestart(marker)) {
            at += 2;
            continue;
        }
        const qsizetype length = qsizetype(d[at + 2] << 8 | d[at + 3]);
        if (length < 2) break;
        at += 2 + length;
        if (marker != 0xDA) continue;
        const qsizetype start = std::min(at, n);
        const qsizetype stop = qsizetype(std::min<int64_t>(n, start + (enough - total)));
        while (at + 1 < stop && !(d[at] == 0xFF && d[at + 1] != 0x00 && !isRestart(d[at + 1]))) ++at;
        if (at + 1 >= stop) at = stop;
        total += at - start;
    }
    return total;
}

// Whether a JPEG's scans are too short for the blocks its frame declares. With Huffman codes every
// block of the first component takes a bit at least, for its DC coefficient; arithmetic codes (the
// frames C9 and above) can take far less for a plain picture, so those are not judged.
bool jpegCannotFill(const QByteArray& data) {
    const JpegFrame f = jpegFrame(data);
    if (!f.read || f.sampling.empty() || f.marker >= 0xC9) return false;
    int hMax = 1, vMax = 1;
    for (const auto& [h, v] : f.sampling) hMax = std::max(hMax, h), vMax = std::max(vMax, v);
    const auto blocks = [](int64_t size, int factor, int most) { return ((size * factor + most - 1) / most + 7) / 8; };
    const int64_t first = blocks(f.width, f.sampling[0].first, hMax) * blocks(f.height, f.sampling[0].second, vMax);
    const int64_t least = (first + 7) / 8;
    return jpegScanBytes(data, least) < least;
}

// Whether an uncompressed BMP holds fewer bytes than its rows need (the last row's padding may be
// missing). Run-length data may end the bitmap or skip over it in a few bytes, so those are not judged.
bool bmpCannotFill(const QByteArray& data) {
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 26 || d[0] != 'B' || d[1] != 'M') return false;
    const auto le16 = [&](int at) { return int64_t(d[at] | d[at + 1] << 8); };
    const auto le32 = [&](int at) { return uint32_t(d[at] | d[at + 1] << 8 | d[at + 2] << 16 | uint32_t(d[at + 3]) << 24); };
    const int64_t offset = le32(10);
    const uint32_t header = le32(14);
    int64_t width = 0, height = 0, bits = 0;
    uint32_t compression = 0;
    if (header == 12) {
        width = le16(18), height = le16(20), bits = le16(24);
    } else if (header >= 40 && n >= 34) {
        width = int32_t(le32(18)), height = std::abs(int64_t(int32_t(le32(22)))), bits = le16(28), compression = le32(30);
    } else {
        return false;
    }
    // 0 plain, 3 and 6 plain with bit fields.
    if ((compression != 0 && compression != 3 && compression != 6) || width <= 0 || height <= 0 || bits <= 0) return false;
    const int64_t stride = (width * bits + 31) / 32 * 4;
    return int64_t(n) - offset < stride * (height - 1) + (width * bits + 7) / 8;
}

} // namespace

bool DataCannotFill(const QByteArray& data) {
    if (data.startsWith("\xFF\xD8")) return jpegCannotFill(data);
    return bmpCannotFill(data);
}

int64_t DecodeWorkingBytes(QSize declared, QSize decoded, QSize handedOutSize, bool wholeCoefficients) {
    int64_t bytes = 4 * pixels(decoded);
    if (handedOutSize != decoded) bytes += 4 * pixels(handedOutSize);
    if (wholeCoefficients) bytes += 6 * pixels(declared);
    return bytes;
}

namespace {

// A decoded picture's pixels in a block of our own, so that a resampling over them can hand the
// block's unused end back to the system.
struct Block {
    void* data = nullptr;
    bool keep = false; // taken back from the image: its cleanup leaves the data alone
};
void releaseBlock(void* info) {
    auto* b = static_cast<Block*>(info);
    if (!b->keep) std::free(b->data);
    delete b;
}

int bitsOf(QImage::Format f) {
    return f > QImage::Format_Invalid && f < QImage::NImageFormats ? QImage::toPixelFormat(f).bitsPerPixel() : 0;
}
int64_t lineBytes(int width, int bits) { return ((int64_t(width) * bits + 31) >> 5) << 2; }

// Rows of the decoded picture converted at a time for the resampling.
constexpr int kBandRows = 16;

// The resampling's split of source lines (columns or rows) over the lines handed out: source line
// i covers [i, i + 1), handed-out line x covers [x * ratio, (x + 1) * ratio); a source line falls
// into at most two of them when the ratio is 1 or more. Weights are of the handed-out line's area.
struct Split {
    int at = 0;
    float first = 0, second = 0; // to line `at`, and to `at + 1`
};
std::vector<Split> splits(int from, int to) {
    std::vector<Split> out(static_cast<size_t>(from));
    const double ratio = double(from) / double(to);
    for (int i = 0; i < from; ++i) {
        const int at = std::min(to - 1, int(std::floor(i / ratio)));
        const double boundary = (at + 1) * ratio;
        Split s;
        s.at = at;
        if (i + 1 <= boundary || at + 1 >= to) {
            s.first = float(1 / ratio);
        } else {
            s.first = float((boundary - i) / ratio);
            s.second = float((i + 1 - boundary) / ratio);
        }
        out[size_t(i)] = s;
    }
    return out;
}

// Resamples `src` by area to `size`, 8 bits a channel (ARGB32 when it has alpha, else RGB32),
// into `out` with lines of 4 * width bytes. `out` may be src's own pixels: each line handed out is
// written only once the source lines under it have been read, and it ends before the first source
// line still to be read, provided a line handed out is no longer than a source line.
void resampleByArea(const QImage& src, uchar* out, QSize size, bool alpha) {
    const int w = size.width(), h = size.height();
    const std::vector<Split> cols = splits(src.width(), w), rows = splits(src.height(), h);
    std::vector<float> line(size_t(w) * 4), acc(size_t(w) * 4, 0.f), next(size_t(w) * 4, 0.f);
    int current = 0;
    const auto flush = [&] {
        auto* dst = reinterpret_cast<QRgb*>(out + qsizetype(current) * w * 4);
        for (int x = 0; x < w; ++x) {
            const float* p = &acc[size_t(x) * 4];
            const float a = p[3];
            if (!alpha) {
                dst[x] = qRgb(int(p[0] / 257.f + 0.5f), int(p[1] / 257.f + 0.5f), int(p[2] / 257.f + 0.5f));
            } else if (a < 0.5f) {
                dst[x] = 0;
            } else {
                // Premultiplied sums: the colour is their share of the alpha.
                const auto c = [&](float v) { return std::clamp(int(v / a * 255.f + 0.5f), 0, 255); };
                dst[x] = qRgba(c(p[0]), c(p[1]), c(p[2]), std::clamp(int(a / 257.f + 0.5f), 0, 255));
            }
        }
        std::swap(acc, next);
        std::fill(next.begin(), next.end(), 0.f);
        ++current;
    };
    for (int y0 = 0; y0 < src.height(); y0 += kBandRows) {
        const int n = std::min(kBandRows, src.height() - y0);
        // Premultiplied here: Qt 6.4's conversion to premultiplied 16-bit multiplies the alpha too.
        const QImage band = src.copy(0, y0, src.width(), n).convertToFormat(QImage::Format_RGBA64);
        for (int r = 0; r < n; ++r) {
            const Split& v = rows[size_t(y0 + r)];
            while (current < v.at) flush();
            std::fill(line.begin(), line.end(), 0.f);
            const auto* px = reinterpret_cast<const QRgba64*>(band.constScanLine(r));
            for (int i = 0; i < src.width(); ++i) {
                const Split& c = cols[size_t(i)];
                const float al = float(px[i].alpha()), k = al / 65535.f;
                const float ch[4] = {float(px[i].red()) * k, float(px[i].green()) * k, float(px[i].blue()) * k, al};
                float* a = &line[size_t(c.at) * 4];
                for (int j = 0; j < 4; ++j) a[j] += c.first * ch[j];
                if (c.second > 0)
                    for (int j = 0; j < 4; ++j) a[4 + j] += c.second * ch[j];
            }
            for (size_t k = 0; k < line.size(); ++k) {
                acc[k] += v.first * line[k];
                if (v.second > 0) next[k] += v.second * line[k];
            }
        }
    }
    while (current < h) flush();
}

// Decodes through Qt's reader into a block made beforehand at the declared size and the reader's
// own format: Qt's allocation limit covers only the images its readers make themselves.
QImage decodeWithReader(const QString& observed, QImageReader& reader, QSize declared, QSize target, int64_t* overBudget) {
    const QImage::Format format = reader.imageFormat();
    const int bits = bitsOf(format);
    const bool narrow = bits > 32;
    const bool resample = narrow || target != declared;
    // Qt's readers of 16-bit PNG and TIFF decode the whole picture at its own depth also when asked
    // for a smaller size (setScaledSize), so that is the least such a read takes.
    const int64_t need = ReaderWorkingBytes(declared, format, target);
    MemoryBudget::Hold hold(DecodeBudget(), need);
    if (!hold.Granted()) return refused(need, overBudget);
    observe(observed, declared);
    QImage img;
    Block* block = nullptr;
    if (bits > 0) {
        const int64_t bpl = lineBytes(declared.width(), bits);
        void* data = std::malloc(size_t(bpl * declared.height()));
        if (!data) return {};
        block = new Block{data};
        img = QImage(static_cast<uchar*>(data), declared.width(), declared.height(), qsizetype(bpl), format,
                     releaseBlock, block);
    }
    if (!reader.read(&img) || img.isNull()) return {};
    if (!resample) return img;
    const bool alpha = img.hasAlphaChannel();
    const QImage::Format outFormat = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    // Over the decoded pixels when the reader decoded into the block and nothing else holds it.
    const bool ours = block && img.constBits() == block->data && img.isDetached() && img.size() == declared;
    if (!ours || int64_t(target.width()) * 4 > img.bytesPerLine()) {
        QImage out(target, outFormat);
        if (out.isNull()) return {};
        resampleByArea(img, out.bits(), target, alpha);
        return out;
    }
    resampleByArea(img, static_cast<uchar*>(block->data), target, alpha);
    block->keep = true;
    void* data = block->data;
    img = QImage(); // the block is ours again
    const size_t bytes = size_t(target.width()) * 4 * size_t(target.height());
    void* shrunk = std::realloc(data, bytes);
    if (!shrunk) shrunk = data;
    auto* owner = new Block{shrunk};
    return QImage(static_cast<uchar*>(shrunk), target.width(), target.height(), qsizetype(target.width()) * 4,
                  outFormat, releaseBlock, owner);
}

// The scale inside the decoder that Qt's JPEG reader takes for a size asked: 1/2, 1/4 or 1/8, the
// smallest that still covers it, or 1.
int qtJpegScale(QSize declared, QSize asked) {
    const int fits = std::min(declared.width() / asked.width(), declared.height() / asked.height());
    return fits >= 8 ? 8 : fits >= 4 ? 4 : fits >= 2 ? 2 : 1;
}
QSize scaledBy(QSize declared, int scale) {
    return QSize((declared.width() + scale - 1) / scale, (declared.height() + scale - 1) / scale);
}

// A JPEG that TurboJPEG does not take, asked for smaller than it is, read by Qt's reader scaled inside
// the decoder as TurboJPEG would: never decoded whole first. Nothing when no scale of the decoder's
// serves the size asked, for the whole decode.
std::optional<QImage> decodeScaledJpegWithReader(const QString& observed, QImageReader& reader, const QByteArray& data,
                                                 QSize declared, QSize target, bool decoderScaleOnly, int64_t* overBudget) {
    if (target == declared || qtJpegScale(declared, target) == 1) return std::nullopt;
    const QSize out = decoderScaleOnly ? scaledBy(declared, qtJpegScale(declared, target)) : target;
    const QSize decoded = scaledBy(declared, qtJpegScale(declared, out));
    const int64_t need = DecodeWorkingBytes(declared, decoded, out, false) + JpegCoefficientBytes(data);
    MemoryBudget::Hold hold(DecodeBudget(), need);
    if (!hold.Granted()) return refused(need, overBudget);
    observe(observed, decoded);
    reader.setScaledSize(out);
    QImage img;
    if (!reader.read(&img) || img.isNull()) return QImage();
    return img;
}

QImage decodeData(const QString& observed, QByteArray data, const DecodeRequest& request, bool* partial,
                  int64_t* overBudget = nullptr) {
    if (partial) *partial = false;
    if (overBudget) *overBudget = 0;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QSize declared;
    const std::unique_ptr<QImageReader> made = readerOf(buffer, data, declared);
    QImageReader& reader = *made;
    // A reader that cannot tell the size from the header cannot decode the picture either.
    if (!declared.isValid() || declared.isEmpty()) return {};
    if (pixels(declared) > std::min(request.MaxPixels, kMaxPicturePixels)) {
        // Told as too large as a picture over the budget is, with what reading it whole takes.
        if (overBudget && TooManyPixels(declared)) *overBudget = ReaderWorkingBytes(declared, reader.imageFormat(), declared);
        return {};
    }
    if (DataCannotFill(data)) return {};
    const QSize target = DecodeTargetSize(declared, request.AtLeast);
    if (reader.format() == "jpeg") {
        if (std::optional<QImage> img = decodeJpeg(observed, data, request.AtLeast, partial, request.DecoderScaleOnly, overBudget))
            return *img;
        buffer.seek(0);
        reader.setDevice(&buffer);
        if (std::optional<QImage> img =
                decodeScaledJpegWithReader(observed, reader, data, declared, target, request.DecoderScaleOnly, overBudget))
            return *img;
    }
    return decodeWithReader(observed, reader, declared, request.DecoderScaleOnly ? declared : target, overBudget);
}

} // namespace

int64_t ReaderWorkingBytes(QSize declared, QImage::Format decoded, QSize handedOut) {
    const int bits = bitsOf(decoded);
    // A reader that names no format makes its own image; counted at 32 bits a pixel.
    const int64_t bpl = lineBytes(declared.width(), bits > 0 ? bits : 32);
    int64_t bytes = bpl * declared.height();
    if (bits <= 32 && handedOut == declared) return bytes;
    if (!handedOut.isValid()) handedOut = declared;
    // The band converted to 16 bits a channel, its copy in the reader's format, three lines of sums
    // and the split of every source column and row.
    const int rows = std::min(kBandRows, declared.height());
    bytes += int64_t(rows) * (bpl + 8 * int64_t(declared.width())) + 3 * 16 * int64_t(handedOut.width()) +
             int64_t(sizeof(Split)) * (declared.width() + declared.height());
    if (bits <= 0 || int64_t(handedOut.width()) * 4 > bpl) bytes += 4 * pixels(handedOut);
    return bytes;
}

QImage DecodePictureData(const QByteArray& data, const DecodeRequest& request, bool* partial) {
    return decodeData(QString(), data, request, partial);
}

QImage DecodePicture(const QString& nativePath, QSize atLeast, bool* partial, bool decoderScaleOnly, int64_t* overBudget) {
    if (partial) *partial = false;
    if (overBudget) *overBudget = 0;
    QFile file;
    if (!Ignore([&] { OpenNativeToRead(file, nativePath); })) return {};
    const QByteArray data = file.readAll();
    file.close();
    return decodeData(nativePath, data, DecodeRequest{atLeast, kMaxPicturePixels, decoderScaleOnly}, partial, overBudget);
}

std::vector<QImage> DecodePictures(const std::vector<QString>& nativePaths) {
    std::vector<QImage> out(nativePaths.size());
    std::atomic<size_t> next{0};
    const auto run = [&] {
        for (size_t i = next++; i < nativePaths.size(); i = next++) out[i] = DecodePicture(nativePaths[i]);
    };
    // A thread is worth starting for a dozen small pictures; more than four gain little on those.
    const size_t threads = std::min<size_t>({(nativePaths.size() + 11) / 12, 4, std::max(1u, std::thread::hardware_concurrency())});
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (std::thread& t : pool) t.join();
    return out;
}

namespace {
struct AheadBatch {
    std::vector<QString> Paths;
    std::unique_ptr<AheadWork<QImage>> Pictures;
};
std::mutex g_aheadLock;
std::vector<AheadBatch> g_ahead;
} // namespace

void DecodePicturesAhead(const std::vector<QString>& nativePaths) {
    // One thread, one picture after the other: the main thread has its own work meanwhile, and
    // decodes what is left when it takes them.
    auto pictures = std::make_unique<AheadWork<QImage>>(
        nativePaths.size(), [nativePaths](size_t i) { return DecodePicture(nativePaths[i]); }, 1);
    std::unique_ptr<AheadWork<QImage>> replaced; // dropped outside the lock
    const std::lock_guard hold(g_aheadLock);
    // A batch of the same list not taken yet (a window built without its load) gives way to this one.
    const auto it = std::find_if(g_ahead.begin(), g_ahead.end(), [&](const AheadBatch& b) { return b.Paths == nativePaths; });
    if (it != g_ahead.end()) {
        replaced = std::move(it->Pictures);
        it->Pictures = std::move(pictures);
    } else {
        g_ahead.push_back({nativePaths, std::move(pictures)});
    }
}

std::vector<QImage> TakePictures(const std::vector<QString>& nativePaths) {
    std::unique_ptr<AheadWork<QImage>> ahead;
    {
        const std::lock_guard hold(g_aheadLock);
        const auto it = std::find_if(g_ahead.begin(), g_ahead.end(), [&](const AheadBatch& b) { return b.Paths == nativePaths; });
        if (it != g_ahead.end()) {
            ahead = std::move(it->Pictures);
            g_ahead.erase(it);
        }
    }
    return ahead ? ahead->Take() : DecodePictures(nativePaths);
}

MemoryBudget::Hold::Hold(MemoryBudget& budget, int64_t bytes)
    : m_budget(budget), m_bytes(std::max<int64_t>(bytes, 0)), m_granted(m_bytes <= budget.m_total) {
    if (!m_granted) {
        m_bytes = 0;
        return;
    }
    std::unique_lock<std::mutex> lock(m_budget.m_lock);
    m_budget.m_freed.wait(lock, [&] { return m_budget.m_held + m_bytes <= m_budget.m_total; });
    m_budget.m_held += m_bytes;
    m_budget.m_peak = std::max(m_budget.m_peak, m_budget.m_held);
}

MemoryBudget::Hold::~Hold() {
    if (!m_granted) return;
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
