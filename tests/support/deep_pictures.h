#pragma once
// Pictures of 16 bits a channel and one grey all over, written here without decoding anything: a
// PNG of 15000 x 15000 is a few MB on disk and 1.8 GB once Qt's reader decodes it. Every byte of
// the pixels is `level` (a sample of level * 257), so the file compresses to runs.

#include <QByteArray>
#include <QSize>

#include <array>
#include <cstdint>

namespace testsupport {

namespace deep {

inline void put32(QByteArray& out, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

inline uint32_t crc32(const QByteArray& bytes, qsizetype from) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (qsizetype i = from; i < bytes.size(); ++i) c = table[(c ^ uint8_t(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

inline void chunk(QByteArray& png, const char* type, const QByteArray& body) {
    put32(png, uint32_t(body.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(body);
    put32(png, crc32(png, start));
}

// Bits in the order deflate packs them: the first bit in the lowest bit of each byte.
struct Bits {
    QByteArray out;
    uint32_t acc = 0;
    int count = 0;
    void put(uint32_t value, int bits) { // value's low bits, lowest first
        acc |= value << count;
        count += bits;
        while (count >= 8) {
            out.append(char(acc & 0xFF));
            acc >>= 8;
            count -= 8;
        }
    }
    void code(uint32_t code, int bits) { // a Huffman code, its highest bit first
        uint32_t reversed = 0;
        for (int i = 0; i < bits; ++i) reversed |= ((code >> i) & 1) << (bits - 1 - i);
        put(reversed, bits);
    }
    void flush() {
        if (count > 0) out.append(char(acc & 0xFF));
        acc = 0;
        count = 0;
    }
};

// A fixed-Huffman literal (0 to 143 only: all this writer needs).
inline void literal(Bits& b, uint8_t v) { b.code(0x30 + v, 8); }
// A copy of `length` bytes from one byte back: 258 has a code of its own, 3 to 10 need no extra bits.
inline void repeat(Bits& b, int length) {
    if (length == 258) b.code(0xC5, 8); // code 285
    else b.code(uint32_t(length - 2), 7); // codes 257 to 264
    b.code(0, 5); // distance 1
}

} // namespace deep

// A non-interlaced RGB PNG of 16 bits a channel, every byte of its pixels `level` (below 144).
inline QByteArray GreyPng16(QSize size, uint8_t level = 0x70) {
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    QByteArray ihdr;
    deep::put32(ihdr, uint32_t(size.width()));
    deep::put32(ihdr, uint32_t(size.height()));
    ihdr.append(char(16)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    deep::chunk(png, "IHDR", ihdr);

    // Each row: filter byte 0, then 6 bytes a pixel of `level`, the first a literal and the rest
    // copies of it.
    deep::Bits bits;
    bits.out.append(char(0x78)).append(char(0x01)); // zlib: deflate, 32 KB window, no dictionary
    bits.put(1, 1);                                  // the final block
    bits.put(1, 2);                                  // fixed Huffman codes
    const int rowBytes = 6 * size.width();
    uint32_t a = 1, s2 = 0; // Adler-32
    for (int y = 0; y < size.height(); ++y) {
        deep::literal(bits, 0);
        deep::literal(bits, level);
        int left = rowBytes - 1;
        while (left > 0) {
            const int n = left >= 258 ? 258 : left > 12 ? 10 : left > 10 ? left - 3 : left;
            deep::repeat(bits, n);
            left -= n;
        }
        // The filter byte adds nothing to a; n bytes of `level` add n * a + level * n(n+1)/2 to s2.
        s2 = (s2 + a) % 65521;
        const uint64_t n = uint64_t(rowBytes);
        s2 = uint32_t((s2 + n % 65521 * a + uint64_t(level) * (n * (n + 1) / 2 % 65521)) % 65521);
        a = uint32_t((a + n % 65521 * level) % 65521);
    }
    bits.code(0, 7); // end of block
    bits.flush();
    deep::put32(bits.out, s2 << 16 | a);
    // IDAT chunks of at most 1 MB, as writers split them.
    for (qsizetype at = 0; at < bits.out.size(); at += 1 << 20) deep::chunk(png, "IDAT", bits.out.mid(at, 1 << 20));
    deep::chunk(png, "IEND", {});
    return png;
}

// An RGB TIFF of 16 bits a channel, one row a strip, PackBits: all rows share one strip's bytes.
inline QByteArray GreyTiff16(QSize size, uint8_t level = 0x70) {
    QByteArray tiff("II*\0", 4);
    const auto le16 = [](QByteArray& o, uint16_t v) { o.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto le32 = [](QByteArray& o, uint32_t v) {
        for (int i = 0; i < 4; ++i) o.append(char((v >> (8 * i)) & 0xFF));
    };
    QByteArray strip;
    for (int left = 6 * size.width(); left > 0;) {
        const int n = left < 128 ? left : 128;
        strip.append(char(1 - n)).append(char(level));
        left -= n;
    }
    const uint32_t rows = uint32_t(size.height());
    const uint32_t stripAt = 8, bitsAt = stripAt + uint32_t(strip.size()), offsetsAt = bitsAt + 6,
                   countsAt = offsetsAt + 4 * rows, ifdAt = countsAt + 4 * rows;
    le32(tiff, ifdAt);
    tiff.append(strip);
    for (int i = 0; i < 3; ++i) le16(tiff, 16);
    for (uint32_t i = 0; i < rows; ++i) le32(tiff, stripAt);
    for (uint32_t i = 0; i < rows; ++i) le32(tiff, uint32_t(strip.size()));
    struct Entry {
        uint16_t tag, type;
        uint32_t count, value;
    };
    const Entry entries[] = {
        {256, 4, 1, uint32_t(size.width())}, {257, 4, 1, rows},           {258, 3, 3, bitsAt},
        {259, 3, 1, 32773},                  {262, 3, 1, 2},              {273, 4, rows, rows == 1 ? stripAt : offsetsAt},
        {277, 3, 1, 3},                      {278, 4, 1, 1},              {279, 4, rows, rows == 1 ? uint32_t(strip.size()) : countsAt},
        {284, 3, 1, 1},
    };
    le16(tiff, uint16_t(std::size(entries)));
    for (const Entry& e : entries) {
        le16(tiff, e.tag);
        le16(tiff, e.type);
        le32(tiff, e.count);
        if (e.type == 3 && e.count == 1) {
            le16(tiff, uint16_t(e.value));
            le16(tiff, 0);
        } else {
            le32(tiff, e.value);
        }
    }
    le32(tiff, 0);
    return tiff;
}

} // namespace testsupport
