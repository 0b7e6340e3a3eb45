/*
 * Finds a picture's type, size and depth at fixed header positions for PNG, GIF and BMP, and by
 * walking the segments of a JPEG up to its frame header. ReadImageInfo resets the fields, fills a
 * buffer and tries the formats in turn; the JPEG walk runs only while the type is still 0.
 */
#include "app/picture_header.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QByteArray>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
constexpr int kBufferSize = 262144;
// Every scan stops before this position, so the furthest read (8 bytes on) stays in the buffer.
constexpr int kScanEnd = kBufferSize - 11;

// C4, C8 and CC are left out: they mark Huffman tables, a reserved code and arithmetic coding
// conditions, not a frame with a size.
bool isFrameMarker(int m) {
    return (m >= 0xC0 && m <= 0xC3) || (m >= 0xC5 && m <= 0xC7) || (m >= 0xC9 && m <= 0xCB) ||
           (m >= 0xCD && m <= 0xCF);
}

// 16 bits in 4 channels give 64; a product above 255 would wrap in the 8-bit field, so it reads 0.
uint8_t depthOrZero(int bits) { return bits > 255 ? 0 : static_cast<uint8_t>(bits); }

// A 32-bit size held to what the fields can carry; no picture comes near the bound.
int32_t sizeOf(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX)); }
} // namespace

void clsResolution::ReadImageInfo(const QString& sFileName) {
    m_width = m_height = 0;
    m_depth = 0;
    m_type = 0;

    // The zeros stand in for whatever a short or unreadable file does not supply, so the fixed
    // positions below need no length check.
    QByteArray buffer(kBufferSize, '\0');
    platform::Ignore([&] {
        const QByteArray head = platform::ReadFileBytes(sFileName, kBufferSize);
        buffer.replace(0, head.size(), head);
    });
    const auto B = [&](int i) -> int { return static_cast<uint8_t>(buffer[i]); };
    const auto word = [&](int hi, int lo) { return B(hi) * 256 + B(lo); };
    const auto bigEndian32 = [&](int i) -> int64_t {
        return (uint32_t(B(i)) << 24) | (uint32_t(B(i + 1)) << 16) | (uint32_t(B(i + 2)) << 8) | uint32_t(B(i + 3));
    };
    const auto littleEndianSigned32 = [&](int i) -> int64_t {
        return int32_t((uint32_t(B(i + 3)) << 24) | (uint32_t(B(i + 2)) << 16) | (uint32_t(B(i + 1)) << 8) | uint32_t(B(i)));
    };

    if (B(0) == 137 && B(1) == 80 && B(2) == 78) {
        m_type = 3;
        const int bitDepth = B(24);
        switch (B(25)) {
        case 0: m_depth = depthOrZero(bitDepth); break;
        case 2: m_depth = depthOrZero(bitDepth * 3); break;
        case 3: m_depth = 8; break;
        case 4: m_depth = depthOrZero(bitDepth * 2); break;
        case 6: m_depth = depthOrZero(bitDepth * 4); break;
        default: m_type = 0; break;
        }
        if (m_type == 3) {
            m_width = sizeOf(bigEndian32(16));
            m_height = sizeOf(bigEndian32(20));
        }
    }
    if (B(0) == 71 && B(1) == 73 && B(2) == 70) {
        m_type = 1;
        m_width = word(7, 6);
        m_height = word(9, 8);
        m_depth = static_cast<uint8_t>((B(10) & 7) + 1);
    }
    if (B(0) == 66 && B(1) == 77) {
        m_type = 4;
        m_width = sizeOf(littleEndianSigned32(18));
        m_height = sizeOf(std::abs(littleEndianSigned32(22))); // negative for a top-down bitmap
        m_depth = static_cast<uint8_t>(B(28));
    }
    if (m_type != 0) return;

    // JPEG, also for a PNG whose colour type was not accepted.
    int p = 0;
    while (p < kScanEnd && !(B(p) == 255 && B(p + 1) == 216 && B(p + 2) == 255)) ++p;
    p += 2;
    while (p < kScanEnd) {
        if (B(p) != 255 || B(p + 1) == 255) {
            ++p;
            continue;
        }
        ++p;
        if (isFrameMarker(B(p))) {
            m_type = 2;
            // Counted from the marker byte, the length is at 1, the sample precision at 3, the
            // height at 4, the width at 6 and the component count at 8; three components give
            // depth 24.
            m_height = word(p + 4, p + 5);
            m_width = word(p + 6, p + 7);
            m_depth = depthOrZero(B(p + 8) * 8);
            return;
        }
        // The length counts its own two bytes but not the marker, so p lands on the segment's last
        // byte and the loop steps on to the next marker.
        p += word(p + 1, p + 2); // skip the segment by its length field
    }
}
