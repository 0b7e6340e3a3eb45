#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <gif_lib.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace datagen {

namespace {

void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

void MakeFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) Fail(QStringLiteral("cannot create folder %1").arg(folder));
}

void Save(QImage image, const QString& path, const char* format, int quality = -1) {
    // The resolution is written into the file; without this it follows the screen of the process.
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    QImageWriter writer(path, format);
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(image)) Fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

// ----- backgrounds -----

struct Colour {
    const char* name;
    QRgb rgb;
};

const Colour kBackgrounds[] = {
    {"White", qRgb(255, 255, 255)},      {"Cream", qRgb(246, 239, 220)}, {"Light grey", qRgb(217, 217, 217)},
    {"Sky", qRgb(206, 226, 242)},        {"Sage", qRgb(208, 222, 200)},  {"Rose", qRgb(244, 218, 220)},
    {"Charcoal", qRgb(64, 64, 66)},      {"Black", qRgb(0, 0, 0)},
};

// ----- patterns: each tile repeats its own edges -----

uint32_t Hash(uint32_t x, uint32_t y) {
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

QRgb Mix(QRgb a, QRgb b, double t) {
    auto m = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

QImage Tile(int size, const std::function<QRgb(int, int)>& pixel) {
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.setPixel(x, y, pixel(x, y));
    return image;
}

// Coverage of a disc of radius r around (cx, cy) at pixel (x, y), sampled 4 x 4.
double Disc(int x, int y, double cx, double cy, double r) {
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double dx = x + (sx + 0.5) / 4 - cx, dy = y + (sy + 0.5) / 4 - cy;
            if (dx * dx + dy * dy <= r * r) ++inside;
        }
    return inside / 16.0;
}

struct Pattern {
    const char* file;
    int size;
    std::function<QRgb(int, int)> pixel;
};

std::vector<Pattern> Patterns() {
    const QRgb paper = qRgb(250, 247, 240);
    return {
        {"Dots.png", 48,
         [=](int x, int y) {
             // Two dots per tile, the second on the corners so that it wraps.
             double c = Disc(x, y, 24, 24, 6);
             for (int cx : {0, 48})
                 for (int cy : {0, 48}) c = std::max(c, Disc(x, y, cx, cy, 6));
             return Mix(paper, qRgb(196, 84, 84), c);
         }},
        {"Stripes.png", 64,
         [=](int x, int y) {
             // Diagonal stripes whose period divides the tile.
             const int d = (x + y) % 32;
             return d < 12 ? qRgb(160, 196, 222) : paper;
         }},
        {"Checks.png", 64,
         [=](int x, int y) {
             const bool a = (x / 16 + y / 16) % 2 == 0;
             const bool band = (x % 16 < 2) || (y % 16 < 2);
             QRgb c = a ? qRgb(226, 236, 214) : paper;
             return band ? Mix(c, qRgb(150, 180, 130), 0.35) : c;
         }},
        {"Linen.png", 64,
         [=](int x, int y) {
             // Threads: a little noise per column and per row, the same at both ends of the tile.
             const double warp = (Hash(uint32_t(x), 7) % 100) / 100.0;
             const double weft = (Hash(3, uint32_t(y)) % 100) / 100.0;
             const double grain = (Hash(uint32_t(x), uint32_t(y)) % 100) / 100.0;
             const double shade = 0.45 * warp + 0.35 * weft + 0.2 * grain;
             return Mix(qRgb(238, 230, 214), qRgb(206, 194, 172), shade * 0.6);
         }},
        {"Waves.png", 64,
         [=](int x, int y) {
             const double wave = 8 * std::sin(2 * std::numbers::pi * x / 64.0);
             const double d = std::fmod(y - wave + 64, 16.0);
             return d < 3 ? qRgb(120, 170, 190) : paper;
         }},
    };
}

// ----- clip-art -----

// Palette index 0 is the transparent ground.
struct Clipart {
    const char* category;
    const char* file;
    int width, height;
    std::vector<QRgb> colours; // indices 1...
    std::function<int(double, double)> index; // coordinates in -1..1 over the picture
};

std::vector<Clipart> Cliparts() {
    const double pi = std::numbers::pi;
    return {
        {"Shapes", "Heart.gif", 128, 128, {qRgb(200, 30, 50)},
         [](double x, double y) {
             const double yy = -y * 1.15 + 0.25, xx = x * 1.15;
             const double a = xx * xx + yy * yy - 1;
             return a * a * a - xx * xx * yy * yy * yy <= 0 ? 1 : 0;
         }},
        {"Shapes", "Star.gif", 128, 128, {qRgb(240, 190, 30)},
         [pi](double x, double y) {
             const double r = std::hypot(x, y), a = std::atan2(x, -y);
             // Five points: the outline runs between the outer and the inner radius.
             const double k = std::fmod(a + 2 * pi + pi / 5, 2 * pi / 5) - pi / 5;
             const double outer = 0.95, inner = 0.4;
             const double edge = inner + (outer - inner) * (1 - std::abs(k) / (pi / 5));
             return r <= edge ? 1 : 0;
         }},
        {"Shapes", "Sun.gif", 128, 128, {qRgb(250, 170, 20), qRgb(250, 210, 60)},
         [pi](double x, double y) {
             const double r = std::hypot(x, y), a = std::atan2(y, x);
             if (r <= 0.5) return 2;
             const double ray = std::fmod(a + 2 * pi, pi / 6) / (pi / 6);
             return (r <= 0.95 && r >= 0.6 && ray > 0.35 && ray < 0.65) ? 1 : 0;
         }},
        {"Shapes", "Flower.gif", 128, 128, {qRgb(230, 110, 170), qRgb(250, 220, 80)},
         [](double x, double y) {
             const double r = std::hypot(x, y), a = std::atan2(y, x);
             if (r <= 0.25) return 2;
             return r <= 0.6 + 0.35 * std::cos(5 * a) ? 1 : 0;
         }},
        {"Frames", "Gold.gif", 160, 120, {qRgb(190, 150, 60), qRgb(230, 200, 110)},
         [](double x, double y) {
             const double m = std::max(std::abs(x) * 160 / 150, std::abs(y) * 120 / 110);
             if (m > 1) return 0;
             if (m > 0.93) return 1;
             if (m > 0.88) return 2;
             return 0;
         }},
        {"Frames", "Black.gif", 160, 120, {qRgb(20, 20, 20)},
         [](double x, double y) {
             const double m = std::max(std::abs(x), std::abs(y));
             return m > 0.92 ? 1 : 0;
         }},
    };
}

void WriteGif(const QString& path, const Clipart& c) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif) Fail(QStringLiteral("cannot write %1: %2").arg(path, QString::fromLatin1(GifErrorString(error))));
    auto close = [&] {
        int e = 0;
        const int done = EGifCloseFile(gif, &e);
        gif = nullptr;
        return done == GIF_OK;
    };

    // A power-of-two palette; unused entries are white.
    GifColorType colours[8] = {};
    for (GifColorType& g : colours) g = {255, 255, 255};
    for (size_t i = 0; i < c.colours.size() && i < 7; ++i)
        colours[i + 1] = {GifByteType(qRed(c.colours[i])), GifByteType(qGreen(c.colours[i])),
                          GifByteType(qBlue(c.colours[i]))};
    ColorMapObject* map = GifMakeMapObject(8, colours);
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, c.width, c.height, 8, 0, map) == GIF_OK;

    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = 0;
    gcb.TransparentColor = 0;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, c.width, c.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<size_t>(c.width));
    for (int y = 0; ok && y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const double u = (x + 0.5) / c.width * 2 - 1, v = (y + 0.5) / c.height * 2 - 1;
            line[size_t(x)] = GifPixelType(c.index(u, v));
        }
        ok = EGifPutLine(gif, line.data(), c.width) == GIF_OK;
    }
    GifFreeMapObject(map);
    const bool closed = close();
    if (!ok || !closed) Fail(QStringLiteral("cannot write %1").arg(path));
    // giflib makes the file readable by its owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

void WriteBackgrounds(const QString& folder, int32_t pageWidth, int32_t pageHeight) {
    MakeFolder(folder);
    // They are stretched over the page: a modest size at the page's aspect is enough.
    constexpr int kLongSide = 400;
    const bool wide = pageWidth >= pageHeight;
    const int w = wide ? kLongSide : std::max(1, int(std::lround(double(kLongSide) * pageWidth / pageHeight)));
    const int h = wide ? std::max(1, int(std::lround(double(kLongSide) * pageHeight / pageWidth))) : kLongSide;
    for (const Colour& c : kBackgrounds) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(c.rgb);
        Save(image, folder + u'/' + QLatin1String(c.name) + QStringLiteral(".jpg"), "jpeg", 90);
    }
}

void WritePatterns(const QString& folder) {
    MakeFolder(folder);
    for (const Pattern& p : Patterns()) Save(Tile(p.size, p.pixel), folder + u'/' + QLatin1String(p.file), "png");
}

void WriteCliparts(const QString& folder) {
    for (const Clipart& c : Cliparts()) {
        const QString sub = folder + u'/' + QLatin1String(c.category);
        MakeFolder(sub);
        WriteGif(sub + u'/' + QLatin1String(c.file), c);
    }
}

} // namespace datagen
