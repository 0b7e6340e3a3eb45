#pragma once
// Small picture files whose headers declare another size than their data hold: a few hundred bytes
// that claim 30000 x 30000 pixels, as a hostile or broken file would; and pictures written byte by
// byte in forms Qt's writers do not make.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QSize>

#include "support/deep_pictures.h"

namespace testsupport {

// A baseline JPEG of a plain w x h picture, encoded by Qt.
inline QByteArray PlainJpeg(int w, int h, QColor colour = Qt::red, QImage::Format format = QImage::Format_RGB32) {
    QImage img(w, h, format);
    img.fill(colour);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    img.save(&out, "JPG");
    return bytes;
}

// A progressive JPEG of a plain w x h picture, encoded by Qt.
inline QByteArray ProgressiveJpeg(int w, int h, QColor colour = Qt::red, QImage::Format format = QImage::Format_RGB32) {
    QImage img(w, h, format);
    img.fill(colour);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "JPG");
    writer.setProgressiveScanWrite(true);
    writer.write(img);
    return bytes;
}

// The JPEG with its frame header (SOF0) patched to declare `declared`; empty when it has none.
inline QByteArray JpegDeclaring(QSize declared, int w = 16, int h = 16) {
    QByteArray jpeg = PlainJpeg(w, h);
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0) return {};
    jpeg[sof + 5] = char(declared.height() >> 8);
    jpeg[sof + 6] = char(declared.height() & 0xFF);
    jpeg[sof + 7] = char(declared.width() >> 8);
    jpeg[sof + 8] = char(declared.width() & 0xFF);
    return jpeg;
}

// A 24-bit BMP of a plain w x h picture with its info header patched to declare `declared`.
inline QByteArray BmpDeclaring(QSize declared, int w = 4, int h = 4) {
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(Qt::green);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    img.save(&out, "BMP");
    const auto put32 = [&](int at, int v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    put32(18, declared.width());
    put32(22, declared.height());
    return bytes;
}

// A baseline JPEG of one mid grey, written here: every block is a DC difference of 0 and an end of
// block, a bit each with tables of one code, so its scan is zero bytes, two bits a block. The first
// component is sampled `lumaH` x `lumaV`, the two others 1 x 1 (3 x 1 is a sampling TurboJPEG does
// not take). `scanBytes` cuts the scan to that many bytes; -1 keeps the whole of it.
inline QByteArray GreyJpeg(QSize size, int lumaH = 1, int lumaV = 1, qsizetype scanBytes = -1) {
    QByteArray j("\xFF\xD8", 2);
    const auto segment = [&](uchar marker, const QByteArray& body) {
        j.append(char(0xFF)).append(char(marker));
        j.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
        j.append(body);
    };
    segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    QByteArray sof;
    sof.append(char(8)).append(char(size.height() >> 8)).append(char(size.height() & 0xFF));
    sof.append(char(size.width() >> 8)).append(char(size.width() & 0xFF)).append(char(3));
    sof.append(char(1)).append(char(lumaH << 4 | lumaV)).append(char(0));
    sof.append("\x02\x11\x00\x03\x11\x00", 6);
    segment(0xC0, sof);
    for (const char table : {'\x00', '\x10'}) { // DC and AC: one code of one bit, for 0 (for AC, end of block)
        QByteArray dht(1, table);
        dht.append(char(1)).append(QByteArray(15, '\0')).append(char(0));
        segment(0xC4, dht);
    }
    segment(0xDA, QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00", 10));
    const auto mcus = [](int length, int factor) { return (int64_t(length) + 8 * factor - 1) / (8 * factor); };
    const int64_t blocks = mcus(size.width(), lumaH) * mcus(size.height(), lumaV) * (lumaH * lumaV + 2);
    j.append(QByteArray(scanBytes >= 0 ? scanBytes : qsizetype((2 * blocks + 7) / 8), '\0'));
    j.append("\xFF\xD9", 2);
    return j;
}

// A grey JPEG of `declared` that TurboJPEG does not take (3 x 1 sampling), cut to `bytes` in all:
// a few hundred zero bytes of scan where a whole one takes MB.
inline QByteArray ShortJpegTurboRefuses(QSize declared, qsizetype bytes) {
    const qsizetype head = GreyJpeg(declared, 3, 1, 0).size();
    return GreyJpeg(declared, 3, 1, bytes - head);
}

// An uncompressed BMP of `bits` a pixel and a palette of two colours, with `dataBytes` of pixels
// after its headers whatever its rows would need.
inline QByteArray BmpWithData(QSize declared, int bits, int dataBytes) {
    QByteArray b;
    const auto le16 = [&](int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto le32 = [&](int64_t v) {
        for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
    };
    const int offset = 14 + 40 + 8;
    b.append("BM", 2);
    le32(offset + dataBytes);
    le32(0);
    le32(offset);
    le32(40);
    le32(declared.width());
    le32(declared.height());
    le16(1);
    le16(bits);
    le32(0); // no compression
    le32(0);
    le32(2835);
    le32(2835);
    le32(2); // colours used
    le32(0);
    b.append("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8);
    b.append(QByteArray(dataBytes, '\x11'));
    return b;
}

// Headers of 8 bits a channel RGB pictures declaring `declared`, with a few bytes of data: what Qt's
// readers take for a picture of that size until they decode it.
inline QByteArray PngDeclaring(QSize declared) {
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    QByteArray ihdr;
    deep::put32(ihdr, uint32_t(declared.width()));
    deep::put32(ihdr, uint32_t(declared.height()));
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    deep::chunk(png, "IHDR", ihdr);
    deep::chunk(png, "IDAT", QByteArray("\x78\x01\x01\x00\x00\xFF\xFF", 7));
    deep::chunk(png, "IEND", {});
    return png;
}

inline QByteArray TiffDeclaring(QSize declared) {
    QByteArray tiff("II*\0", 4);
    const auto le16 = [&](uint16_t v) { tiff.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto le32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) tiff.append(char((v >> (8 * i)) & 0xFF));
    };
    const struct {
        uint16_t tag, type;
        uint32_t count, value;
    } entries[] = {
        {256, 4, 1, uint32_t(declared.width())}, {257, 4, 1, uint32_t(declared.height())}, {258, 3, 3, 0},
        {259, 3, 1, 1}, {262, 3, 1, 2}, {273, 4, 1, 0}, {277, 3, 1, 3}, {278, 4, 1, uint32_t(declared.height())},
        {279, 4, 1, 16},
    };
    const uint32_t count = sizeof entries / sizeof entries[0];
    const uint32_t bitsAt = 8 + 2 + 12 * count + 4, stripAt = bitsAt + 6;
    le32(8);
    le16(uint16_t(count));
    for (const auto& e : entries) {
        le16(e.tag);
        le16(e.type);
        le32(e.count);
        le32(e.tag == 258 ? bitsAt : e.tag == 273 ? stripAt : e.type == 3 ? e.value & 0xFFFF : e.value);
    }
    le32(0);
    for (int i = 0; i < 3; ++i) le16(8);
    tiff.append(QByteArray(16, '\x40'));
    return tiff;
}

// A lossless WebP: its header names the size in 14 bits, so 16384 x 16384 at most.
inline QByteArray WebpDeclaring(QSize declared) {
    QByteArray body("VP8L", 4);
    QByteArray bits(1, '\x2F');
    const uint32_t v = uint32_t(declared.width() - 1) | uint32_t(declared.height() - 1) << 14;
    for (int i = 0; i < 4; ++i) bits.append(char((v >> (8 * i)) & 0xFF));
    bits.append(QByteArray(7, '\0'));
    for (int i = 0; i < 4; ++i) body.append(char((bits.size() >> (8 * i)) & 0xFF));
    body.append(bits);
    QByteArray webp("RIFF", 4);
    const uint32_t size = uint32_t(4 + body.size());
    for (int i = 0; i < 4; ++i) webp.append(char((size >> (8 * i)) & 0xFF));
    return webp + "WEBP" + body;
}

} // namespace testsupport
