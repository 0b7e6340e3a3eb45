#pragma once
// Small picture files whose headers declare another size than their data hold: a few hundred bytes
// that claim 30000 x 30000 pixels, as a hostile or broken file would.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QSize>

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

} // namespace testsupport
