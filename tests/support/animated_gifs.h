#pragma once
// GIF fixtures written with giflib's encoder: frames with their own rectangles, delays, disposals,
// transparency and interlacing, an optional global table and NETSCAPE loop count.

#include <QByteArray>

#include <gif_lib.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace giffixtures {

struct Frame {
    int left = 0, top = 0, width = 1, height = 1;
    std::vector<uint8_t> pixels; // width x height indices, top row first
    int delay = 0;               // hundredths
    int disposal = 0;
    int transparent = -1;        // index, or -1
    bool gce = true;
    bool interlaced = false;
    std::vector<GifColorType> local; // a local table when not empty (2, 4, ... entries)
};

struct Gif {
    int width = 1, height = 1;
    std::vector<GifColorType> global = BasicColours();

    // Black, red, green and blue. Made entry by entry: gcc 12 takes the list's copy of a table of
    // three-byte entries for uninitialised memory.
    static std::vector<GifColorType> BasicColours() {
        std::vector<GifColorType> colours(4, GifColorType{0, 0, 0});
        colours[1].Red = 255;
        colours[2].Green = 255;
        colours[3].Blue = 255;
        return colours;
    }
    std::optional<int> loops;
    std::vector<Frame> frames;
};

inline int WriteTo(GifFileType* f, const GifByteType* b, int n) {
    static_cast<QByteArray*>(f->UserData)->append(reinterpret_cast<const char*>(b), n);
    return n;
}

inline QByteArray Write(const Gif& g) {
    QByteArray out;
    int error = 0;
    GifFileType* f = EGifOpen(&out, WriteTo, &error);
    EGifSetGifVersion(f, true);
    ColorMapObject* global = g.global.empty() ? nullptr : GifMakeMapObject(int(g.global.size()), g.global.data());
    EGifPutScreenDesc(f, g.width, g.height, 8, 0, global);
    if (g.loops) {
        const GifByteType app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        const GifByteType sub[] = {1, GifByteType(*g.loops & 0xFF), GifByteType(*g.loops >> 8)};
        EGifPutExtensionLeader(f, APPLICATION_EXT_FUNC_CODE);
        EGifPutExtensionBlock(f, 11, app);
        EGifPutExtensionBlock(f, 3, sub);
        EGifPutExtensionTrailer(f);
    }
    for (const Frame& fr : g.frames) {
        if (fr.gce) {
            GraphicsControlBlock gcb{fr.disposal, false, fr.delay, fr.transparent};
            GifByteType ext[4];
            EGifGCBToExtension(&gcb, ext);
            EGifPutExtension(f, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        }
        ColorMapObject* local = fr.local.empty() ? nullptr : GifMakeMapObject(int(fr.local.size()), fr.local.data());
        EGifPutImageDesc(f, fr.left, fr.top, fr.width, fr.height, fr.interlaced, local);
        std::vector<GifByteType> row(size_t(fr.width));
        const auto put = [&](int y) {
            for (int x = 0; x < fr.width; ++x) row[size_t(x)] = fr.pixels[size_t(y * fr.width + x)];
            EGifPutLine(f, row.data(), fr.width);
        };
        if (fr.interlaced) {
            const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
            for (int p = 0; p < 4; ++p)
                for (int y = start[p]; y < fr.height; y += step[p]) put(y);
        } else {
            for (int y = 0; y < fr.height; ++y) put(y);
        }
        if (local) GifFreeMapObject(local);
    }
    EGifCloseFile(f, &error);
    if (global) GifFreeMapObject(global);
    return out;
}

inline Frame Filled(int left, int top, int w, int h, uint8_t index) {
    Frame f;
    f.left = left;
    f.top = top;
    f.width = w;
    f.height = h;
    f.pixels.assign(size_t(w * h), index);
    return f;
}

// 1 x 1 of index 1.
inline QByteArray OnePixel() {
    Gif g;
    g.frames = {Filled(0, 0, 1, 1, 1)};
    return Write(g);
}

// 4 x 4: red all over (disposal 1), green at (1,1) 2 x 2 restored to background (2), blue at (0,0)
// 1 x 1 restored to previous (3), then a transparent frame that leaves everything as it was.
inline QByteArray Disposals() {
    Gif g;
    g.width = g.height = 4;
    Frame red = Filled(0, 0, 4, 4, 1);
    red.disposal = 1;
    red.delay = 7;
    Frame green = Filled(1, 1, 2, 2, 2);
    green.disposal = 2;
    Frame blue = Filled(0, 0, 1, 1, 3);
    blue.disposal = 3;
    Frame clear = Filled(0, 0, 4, 4, 0);
    clear.transparent = 0;
    g.frames = {red, green, blue, clear};
    return Write(g);
}

// 3 x 9, interlaced: row y has index y % 4.
inline QByteArray Interlaced() {
    Gif g;
    g.width = 3;
    g.height = 9;
    Frame f = Filled(0, 0, 3, 9, 0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 3; ++x) f.pixels[size_t(y * 3 + x)] = uint8_t(y % 4);
    f.interlaced = true;
    g.frames = {f};
    return Write(g);
}

// Three frames of 2 x 2, red, green and blue, and a NETSCAPE loop count of `loops`.
inline QByteArray ThreeFrames(int loops) {
    Gif g;
    g.width = g.height = 2;
    g.loops = loops;
    for (uint8_t c = 1; c <= 3; ++c) {
        Frame f = Filled(0, 0, 2, 2, c);
        f.delay = 1;
        g.frames.push_back(f);
    }
    return Write(g);
}

// No global table: each frame brings its own; the second a different one.
inline QByteArray NoGlobalTable() {
    Gif g;
    g.width = g.height = 2;
    g.global.clear();
    Frame a = Filled(0, 0, 2, 2, 1);
    a.local = {{0, 0, 0}, {10, 20, 30}};
    Frame b = Filled(0, 0, 2, 2, 1);
    b.local = {{0, 0, 0}, {40, 50, 60}, {0, 0, 0}, {0, 0, 0}};
    g.frames = {a, b};
    return Write(g);
}

} // namespace giffixtures
