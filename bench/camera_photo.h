#pragma once
// The camera-like 24 MP JPEG the placement benchmarks place: written once per run, encoded by
// TurboJPEG as a camera does (quality 92, 4:2:0).

#include <QByteArray>
#include <QSize>
#include <QThreadPool>

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace benchphoto {

inline const QSize kPhoto(6000, 4000);

using Handle = std::unique_ptr<void, int (*)(tjhandle)>;

// Bytes B, G, R, X a pixel, as QImage's RGB32 lies in memory on little-endian machines.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
    uint8_t* Row(int y) { return bytes.data() + size_t(y) * size_t(width) * 4; }
    const uint8_t* Row(int y) const { return bytes.data() + size_t(y) * size_t(width) * 4; }
};

inline QByteArray Encode(const uint8_t* bytes, int width, int pitch, int height, int quality) {
    const Handle tj(tjInitCompress(), tjDestroy);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    QByteArray jpeg;
    if (tjCompress2(tj.get(), bytes, width, pitch, height, TJPF_BGRX, &out, &size, TJSAMP_420, quality, 0) == 0)
        jpeg = QByteArray(reinterpret_cast<const char*>(out), qsizetype(size));
    tjFree(out);
    return jpeg;
}

// A photo-like scene: smooth sky and ground gradients, soft shapes, fine texture (foliage, fabric)
// that survives the reduction, and sensor grain.
inline QByteArray CameraJpeg() {
    Pixels p;
    p.width = kPhoto.width();
    p.height = kPhoto.height();
    p.bytes.resize(size_t(p.width) * size_t(p.height) * 4);
    QThreadPool pool;
    constexpr int kBand = 100;
    for (int y0 = 0; y0 < p.height; y0 += kBand)
        pool.start([&p, y0] {
            std::mt19937 noise{unsigned(y0)};
            std::normal_distribution<float> grain(0.0f, 5.0f);
            for (int y = y0; y < std::min(p.height, y0 + kBand); ++y) {
                uint8_t* line = p.Row(y);
                const float fy = float(y) / p.height;
                for (int x = 0; x < p.width; ++x) {
                    const float fx = float(x) / p.width;
                    const float shape = 0.5f + 0.5f * std::sin(fx * 9.0f + std::cos(fy * 7.0f) * 2.0f) * std::cos(fy * 5.0f);
                    const float texture = fy > 0.45f ? 14.0f * std::sin(float(x) * 0.9f + 3.0f * std::sin(float(y) * 0.31f)) *
                                                           std::sin(float(y) * 0.7f + float(x) * 0.05f)
                                                     : 3.0f * std::sin(float(x) * 0.21f + float(y) * 0.13f);
                    const float r = 70 + 120 * shape * (1 - fy) + 40 * fy + texture;
                    const float g = 100 + 80 * shape + 30 * fx + texture;
                    const float b = 170 - 110 * fy + 30 * shape + 0.5f * texture;
                    const auto at = [&](float v) { return uint8_t(std::clamp(int(v + grain(noise)), 0, 255)); };
                    line[4 * x] = at(b);
                    line[4 * x + 1] = at(g);
                    line[4 * x + 2] = at(r);
                    line[4 * x + 3] = 255;
                }
            }
        });
    pool.waitForDone();
    return Encode(p.bytes.data(), p.width, p.width * 4, p.height, 92);
}

} // namespace benchphoto
