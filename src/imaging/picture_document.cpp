#include "imaging/picture_document.h"

#include "imaging/raster.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/gif.h"
#include "platform/picture_decode.h"
#include "platform/safe_file.h"

#include <gif_lib.h>

#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>

#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <memory>

namespace modImageKit {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

// Qt's readers report the EXIF (or TIFF) orientation without decoding; the flips come first, then
// the quarter turn clockwise, as the orientation values are defined.
QImage upright(QImage img, QImageIOHandler::Transformations t) {
    if (t & QImageIOHandler::TransformationMirror) img = img.mirrored(true, false);
    if (t & QImageIOHandler::TransformationFlip) img = img.mirrored(false, true);
    if (t & QImageIOHandler::TransformationRotate90) img = img.transformed(QTransform().rotate(90));
    return img;
}

bool countsAsWhite(QRgb p) { return qAlpha(p) < 128 || (p | 0xFF000000u) == kWhite; }

int cellOf(QRgb p) { return (qRed(p) >> 3) << 10 | (qGreen(p) >> 3) << 5 | (qBlue(p) >> 3); }

struct Cell {
    int64_t count = 0, r = 0, g = 0, b = 0;
};

struct Box {
    std::vector<int> cells; // occupied histogram cells
    int64_t count = 0;
};

int channel(int cell, int c) { return (cell >> (10 - 5 * c)) & 31; }

// Splits the box whose longest side, weighted by its pixels, is largest, at the median pixel of
// that side, until there are `colours` boxes or none can be split.
std::vector<Box> medianCut(const std::vector<Cell>& hist, int colours) {
    std::vector<Box> boxes(1);
    for (int i = 0; i < int(hist.size()); ++i)
        if (hist[i].count) {
            boxes[0].cells.push_back(i);
            boxes[0].count += hist[i].count;
        }
    if (boxes[0].cells.empty()) return {};
    while (int(boxes.size()) < colours) {
        int best = -1, bestChannel = 0;
        double bestScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].cells.size() < 2) continue;
            for (int c = 0; c < 3; ++c) {
                int lo = 31, hi = 0;
                for (int cell : boxes[i].cells) {
                    lo = std::min(lo, channel(cell, c));
                    hi = std::max(hi, channel(cell, c));
                }
                const double score = double(hi - lo) * double(boxes[i].count);
                if (hi > lo && score > bestScore) {
                    bestScore = score;
                    best = i;
                    bestChannel = c;
                }
            }
        }
        if (best < 0) break;
        Box& box = boxes[size_t(best)];
        std::stable_sort(box.cells.begin(), box.cells.end(),
                         [&](int a, int b) { return channel(a, bestChannel) < channel(b, bestChannel); });
        int64_t seen = 0;
        size_t cut = 1;
        for (size_t k = 0; k + 1 < box.cells.size(); ++k) {
            seen += hist[size_t(box.cells[k])].count;
            cut = k + 1;
            if (2 * seen >= box.count) break;
        }
        Box upper;
        upper.cells.assign(box.cells.begin() + std::ptrdiff_t(cut), box.cells.end());
        box.cells.resize(cut);
        for (int cell : upper.cells) upper.count += hist[size_t(cell)].count;
        box.count -= upper.count;
        boxes.push_back(std::move(upper));
    }
    return boxes;
}

struct Quantised {
    std::vector<uint32_t> palette; // 0x00RRGGBB
    std::vector<uint8_t> indexOfCell;
    int first = 0; // the index of palette[0] in the picture's table
};

// Pixels less than half opaque count as white. With whiteAside, white pixels stay out of the
// reduction (they get index 0 of their own, the palette starting at 1) and no mean of other colours
// may come out white.
Quantised quantise(const QImage& argb, int colours, bool whiteAside) {
    std::vector<Cell> hist(32768);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (whiteAside && countsAsWhite(line[x])) continue;
            const QRgb p = qAlpha(line[x]) < 128 ? kWhite : line[x];
            Cell& c = hist[size_t(cellOf(p))];
            ++c.count;
            c.r += qRed(p);
            c.g += qGreen(p);
            c.b += qBlue(p);
        }
    }
    Quantised q;
    q.first = whiteAside ? 1 : 0;
    q.indexOfCell.assign(32768, 0);
    const std::vector<Box> boxes = medianCut(hist, colours);
    for (size_t i = 0; i < boxes.size(); ++i) {
        Cell sum;
        for (int cell : boxes[i].cells) {
            q.indexOfCell[size_t(cell)] = uint8_t(q.first + int(i));
            sum.count += hist[size_t(cell)].count;
            sum.r += hist[size_t(cell)].r;
            sum.g += hist[size_t(cell)].g;
            sum.b += hist[size_t(cell)].b;
        }
        const auto mean = [&](int64_t v) { return uint32_t((v + sum.count / 2) / sum.count); };
        uint32_t colour = mean(sum.r) << 16 | mean(sum.g) << 8 | mean(sum.b);
        if (whiteAside && colour == 0xFFFFFF) colour = 0xFEFEFE;
        q.palette.push_back(colour);
    }
    return q;
}

std::vector<uint8_t> indicesOf(const QImage& argb, const Quantised& q, bool whiteAside) {
    std::vector<uint8_t> indices(size_t(argb.width()) * size_t(argb.height()));
    imaging::ForEachBand(argb.height(), 64, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            uint8_t* out = indices.data() + size_t(y) * size_t(argb.width());
            for (int x = 0; x < argb.width(); ++x) {
                if (whiteAside && countsAsWhite(line[x])) {
                    out[x] = 0;
                    continue;
                }
                out[x] = q.indexOfCell[size_t(cellOf(qAlpha(line[x]) < 128 ? kWhite : line[x]))];
            }
        }
    });
    return indices;
}

} // namespace

QImage Editable(const QImage& img) {
    if (img.isNull()) return img;
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage ReadPicture(const QString& nativePath, QSize atLeast, bool* partial, QSize* whole, bool decoderScaleOnly,
                   int64_t* overBudget) {
    if (whole) *whole = QSize();
    if (partial) *partial = false;
    // Read through the file layer, which reads nothing but a plain file and opens it by its name's bytes.
    QFile file;
    if (!platform::Ignore([&] { platform::OpenNativeToRead(file, nativePath); })) return {};
    QImageReader probe(&file);
    probe.setDecideFormatFromContent(true);
    const QImageIOHandler::Transformations t = probe.transformation();
    if (whole) *whole = (t & QImageIOHandler::TransformationRotate90) ? probe.size().transposed() : probe.size();
    file.close();
    // The size asked for is of the upright picture; the decoder sees the stored one.
    if ((t & QImageIOHandler::TransformationRotate90) && atLeast.isValid()) atLeast.transpose();
    QImage img = platform::DecodePicture(nativePath, atLeast, partial, decoderScaleOnly, overBudget);
    if (img.isNull()) return img;
    return upright(Editable(img), t);
}

QByteArray EncodeJpeg(const QImage& image, int quality) {
    if (image.isNull() || quality < 1 || quality > 100) return {};
    // An opaque picture is encoded as it is; only transparency needs the white beneath it.
    QImage flat = image.format() == QImage::Format_RGB32 ? image : QImage(image.size(), QImage::Format_RGB32);
    if (image.format() != QImage::Format_RGB32) {
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitCompress(), tjDestroy);
    if (!tj) return {};
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const int format = TJPF_BGRX;
#else
    const int format = TJPF_XRGB;
#endif
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Chroma at full resolution for the high qualities that write back a user's own photo.
    const int sampling = quality >= 90 ? TJSAMP_444 : TJSAMP_420;
    const int rc = tjCompress2(tj.get(), flat.constBits(), flat.width(), int(flat.bytesPerLine()), flat.height(),
                               format, &out, &size, sampling, quality, TJFLAG_ACCURATEDCT);
    QByteArray bytes;
    if (rc == 0 && out) bytes = QByteArray(reinterpret_cast<const char*>(out), qsizetype(size));
    tjFree(out);
    return bytes;
}

ReducedPicture ReduceColours(const QImage& image, int colours) {
    ReducedPicture r;
    if (image.isNull() || colours < 1) return r;
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    r.Width = src.width();
    r.Height = src.height();
    const Quantised q = quantise(src, std::min(colours, 256), false);
    r.Palette = q.palette;
    r.Indices = indicesOf(src, q, false);
    return r;
}

QImage ToImage(const ReducedPicture& reduced) {
    QImage img(reduced.Width, reduced.Height, QImage::Format_RGB32);
    if (img.isNull()) return img;
    imaging::ForEachBand(reduced.Height, 64, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            const uint8_t* in = reduced.Indices.data() + size_t(y) * size_t(reduced.Width);
            for (int x = 0; x < reduced.Width; ++x) line[x] = 0xFF000000u | reduced.Palette[in[x]];
        }
    });
    return img;
}

QByteArray EncodeGifWhiteTransparent(const QImage& image) {
    if (image.isNull()) return {};
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    bool anyWhite = false;
    for (int y = 0; y < src.height() && !anyWhite; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width() && !anyWhite; ++x) anyWhite = countsAsWhite(line[x]);
    }
    constexpr int kColours = 8;
    const Quantised q = quantise(src, anyWhite ? kColours - 1 : kColours, anyWhite);
    platform::gif::ColorTable table;
    size_t next = 0;
    if (anyWhite) table.Colors[next++] = 0xFFFFFF;
    for (uint32_t colour : q.palette) table.Colors[next++] = colour;
    table.Count = int(next);
    platform::gif::FrameIndices px;
    px.Width = src.width();
    px.Height = src.height();
    px.Pixels = indicesOf(src, q, anyWhite);
    px.RowDecoded.assign(size_t(px.Height), true);
    return platform::gif::EncodeFrameGIF(px, table, anyWhite, 0);
}

bool WriteGif(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    if (w > 65535 || h > 65535) return false;
    const size_t n = size_t(w) * size_t(h);
    std::vector<GifByteType> r(n), gr(n), b(n), out(n);
    std::vector<bool> clear(n);
    bool transparent = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            if (qAlpha(line[x]) < 128) {
                clear[i] = transparent = true;
                continue; // black in the palette input: costs one colour at most
            }
            r[i] = GifByteType(qRed(line[x]));
            gr[i] = GifByteType(qGreen(line[x]));
            b[i] = GifByteType(qBlue(line[x]));
        }
    }
    // The last index stays free for the transparent colour.
    std::vector<GifColorType> palette(256, GifColorType{0, 0, 0});
    int colours = transparent ? 255 : 256;
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &colours, r.data(), gr.data(), b.data(), out.data(), palette.data()) == GIF_ERROR)
        return false;
    // The quantiser keeps five bits a channel: each colour becomes the exact mean of its pixels, so
    // that flat areas keep their colour.
    std::vector<std::array<uint64_t, 4>> sums(256, {0, 0, 0, 0});
    for (size_t i = 0; i < n; ++i) {
        if (clear[i]) continue;
        auto& s = sums[out[i]];
        s[0] += r[i];
        s[1] += gr[i];
        s[2] += b[i];
        ++s[3];
    }
    for (int c = 0; c < 256; ++c) {
        const auto& s = sums[c];
        if (!s[3]) continue;
        palette[c] = {GifByteType((s[0] + s[3] / 2) / s[3]), GifByteType((s[1] + s[3] / 2) / s[3]), GifByteType((s[2] + s[3] / 2) / s[3])};
    }
    // The last entry is the transparent colour's.
    constexpr uint8_t kClear = 255;
    platform::gif::ColorTable table;
    table.Count = 256;
    for (int c = 0; c < 256; ++c)
        table.Colors[size_t(c)] = uint32_t(palette[c].Red) << 16 | uint32_t(palette[c].Green) << 8 | palette[c].Blue;
    platform::gif::FrameIndices px;
    px.Width = w;
    px.Height = h;
    px.Pixels.assign(out.begin(), out.end());
    if (transparent)
        for (size_t i = 0; i < n; ++i)
            if (clear[i]) px.Pixels[i] = kClear;
    px.RowDecoded.assign(size_t(h), true);
    // Eight bits a primary: the colours are exact means of the picture's own.
    const QByteArray bytes = platform::gif::EncodeFrameGIF(px, table, transparent, kClear, 8);
    if (bytes.isEmpty()) return false;
    // A failed write leaves no file: the safe writer discards its temporary file.
    return !platform::Try([&] {
        platform::WriteFileSafely(path, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); });
    });
}

} // namespace modImageKit
