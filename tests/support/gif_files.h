#pragma once
// Small GIF files written byte by byte, for tests that need pictures the image library cannot save.

#include <QByteArray>
#include <QColor>

#include <cstdint>
#include <vector>

namespace testsupport {

// A GIF of 4-colour palette entries, index 0 transparent when asked. Each pair of pixels is preceded
// by a clear code, so the codes stay 3 bits wide and need no compression table.
inline QByteArray IndexedGif(int w, int h, const std::vector<QRgb>& palette, const std::vector<uint8_t>& pixels, bool transparent) {
    QByteArray g("GIF89a");
    const auto word = [&](int v) { g += char(v & 0xFF); g += char((v >> 8) & 0xFF); };
    word(w);
    word(h);
    g += char(0x91); // global table of 4 entries
    g += char(0);
    g += char(0);
    for (int i = 0; i < 4; ++i) {
        const QRgb c = i < int(palette.size()) ? palette[i] : qRgb(255, 255, 255);
        g += char(qRed(c)); g += char(qGreen(c)); g += char(qBlue(c));
    }
    if (transparent) g += QByteArray("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);
    g += char(0x2C);
    word(0); word(0); word(w); word(h);
    g += char(0);
    g += char(2); // minimum code size
    QByteArray data;
    uint32_t acc = 0;
    int bits = 0;
    const auto put = [&](int code) {
        acc |= uint32_t(code) << bits;
        bits += 3;
        while (bits >= 8) { data += char(acc & 0xFF); acc >>= 8; bits -= 8; }
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % 2 == 0) put(4);
        put(pixels[i]);
    }
    put(5);
    if (bits > 0) data += char(acc & 0xFF);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        g += char(block.size());
        g += block;
    }
    g += char(0);
    g += char(0x3B);
    return g;
}

// w x h of one colour; with `ring` a transparent border of that many pixels around it.
inline QByteArray PlainGif(int w, int h, QRgb colour, int ring = 0) {
    std::vector<uint8_t> pixels(size_t(w * h), 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < ring || y < ring || x >= w - ring || y >= h - ring) pixels[size_t(y * w + x)] = 0;
    return IndexedGif(w, h, {qRgb(0, 0, 0), colour}, pixels, ring > 0);
}

} // namespace testsupport
