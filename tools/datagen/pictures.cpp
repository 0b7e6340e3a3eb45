/*
 * Builds the pictures from formulas, colour constants and font glyphs, and encodes them as JPEG,
 * PNG or GIF. Patterns and clip-art are tables of per-pixel functions: a pattern goes through Tile
 * and Save, a clip-art through WriteGif into WriteIndexedGif, which drives giflib. Diary pages are
 * painted in grey first, and each pixel's shade number then becomes its GIF palette index. Month
 * versos and backgrounds are painted in their final colours and go straight to Save. No state is
 * kept between calls, but whatever draws text needs a running QGuiApplication.
 */
#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRawFont>

#include <gif_lib.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace datagen {

namespace {

// Ends the whole run: main catches the exception, prints its text and returns 1. Pictures written
// before that point stay on disk.
void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

void MakeFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) Fail(QStringLiteral("cannot create folder %1").arg(folder));
}

// The image is taken by value, so setting the resolution leaves the caller's picture as it was. A
// negative quality keeps the writer's default, as the PNG tiles do.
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

// The names double as file names: "Light grey" is written as "Light grey.jpg".
const Colour kBackgrounds[] = {
    {"White", qRgb(255, 255, 255)},      {"Cream", qRgb(246, 239, 220)}, {"Light grey", qRgb(217, 217, 217)},
    {"Sky", qRgb(206, 226, 242)},        {"Sage", qRgb(208, 222, 200)},  {"Rose", qRgb(244, 218, 220)},
    {"Charcoal", qRgb(64, 64, 66)},      {"Black", qRgb(0, 0, 0)},
};

// ----- patterns: each tile repeats its own edges -----

uint32_t Hash(uint32_t x, uint32_t y) {
    // Unsigned arithmetic wraps by definition, so the same x and y give the same noise on every
    // run and machine. A random generator here would change the bytes of the linen tile.
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Blends channel by channel: t = 0 gives a, t = 1 gives b. Nothing clamps t, so callers keep it
// within 0 to 1. From 255 to 38 at t = 1/7 the channel becomes 224.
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
    // The sample points lie at 0.125, 0.375, 0.625 and 0.875 of the pixel in both directions. The
    // result moves in steps of 1/16, which gives the dots a soft edge when Mix uses it.
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double dx = x + (sx + 0.5) / 4 - cx, dy = y + (sy + 0.5) / 4 - cy;
            if (dx * dx + dy * dy <= r * r) ++inside;
        }
    return inside / 16.0;
}

// size is the side of the square tile in pixels. Any period used inside pixel must divide it, or a
// seam shows where two tiles meet.
struct Pattern {
    const char* file;
    int size;
    std::function<QRgb(int, int)> pixel;
};

// The functions capture paper by value because they are called after this function has returned.
std::vector<Pattern> Patterns() {
    const QRgb paper = qRgb(250, 247, 240);
    return {
        {"Dots.png", 48,
         [=](int x, int y) {
             // Two dots per tile, the second on the corners so that it wraps.
             double c = Disc(x, y, 24, 24, 6);
             // Each corner disc leaves a quarter of itself inside the tile; four tiles laid
             // together complete the dot. The radius of 6 keeps it well clear of the dot in the
             // middle.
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
             // Cells of 16 pixels make four per side. The even count matters: with three, the
             // cells on both sides of a seam would have the same colour.
             const bool a = (x / 16 + y / 16) % 2 == 0;
             // The first two pixels of each cell, across and down, are tinted over the cell's own
             // colour and form the grid lines.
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
             // The weights add up to 1, so shade stays below 1, and the factor 0.6 in the next
             // step holds the cloth to little more than half the way to the darker colour.
             const double shade = 0.45 * warp + 0.35 * weft + 0.2 * grain;
             return Mix(qRgb(238, 230, 214), qRgb(206, 194, 172), shade * 0.6);
         }},
        {"Waves.png", 64,
         [=](int x, int y) {
             // One full sine period spans the 64 pixels, so the curve leaves the right edge at the
             // height where it enters the left one.
             const double wave = 8 * std::sin(2 * std::numbers::pi * x / 64.0);
             // fmod keeps the sign of its first argument, so 64 is added to stay positive; being a
             // multiple of 16 it does not move the lines. At y = 0 and wave = 8 the result is 56
             // mod 16 = 8, paper. Without it, -8 would pass the test below and be painted.
             const double d = std::fmod(y - wave + 64, 16.0);
             return d < 3 ? qRgb(120, 170, 190) : paper;
         }},
    };
}

// ----- clip-art -----

// Palette index 0 is the transparent ground.
struct Clipart {
    // Becomes the subfolder the picture is written to.
    const char* category;
    const char* file;
    int width, height;
    std::vector<QRgb> colours; // indices 1...
    std::function<int(double, double)> index; // coordinates in -1..1 over the picture
};

// Each function returns 0 for clear, or a position in colours counted from 1, so a 2 means the
// second colour. Its y grows downwards, as in the picture.
std::vector<Clipart> Cliparts() {
    const double pi = std::numbers::pi;
    return {
        {"Shapes", "Heart.gif", 128, 128, {qRgb(200, 30, 50)},
         [](double x, double y) {
             // y is negated because the heart curve has its lobes at positive y, while picture
             // rows run downwards.
             const double yy = -y * 1.15 + 0.25, xx = x * 1.15;
             const double a = xx * xx + yy * yy - 1;
             return a * a * a - xx * xx * yy * yy * yy <= 0 ? 1 : 0;
         }},
        {"Shapes", "Star.gif", 128, 128, {qRgb(240, 190, 30)},
         [pi](double x, double y) {
             // With the arguments in this order, angle 0 points straight up, so one point of the
             // star stands at the top.
             const double r = std::hypot(x, y), a = std::atan2(x, -y);
             // Five points: the outline runs between the outer and the inner radius.
             const double k = std::fmod(a + 2 * pi + pi / 5, 2 * pi / 5) - pi / 5;
             const double outer = 0.95, inner = 0.4;
             // k is the angle from the nearest point's axis, between -pi/5 and pi/5. The edge
             // falls evenly with it: 0.95 at k = 0, 0.675 at pi/10 and 0.4 at pi/5, midway between
             // two points.
             const double edge = inner + (outer - inner) * (1 - std::abs(k) / (pi / 5));
             return r <= edge ? 1 : 0;
         }},
        {"Shapes", "Sun.gif", 128, 128, {qRgb(250, 170, 20), qRgb(250, 210, 60)},
         [pi](double x, double y) {
             const double r = std::hypot(x, y), a = std::atan2(y, x);
             if (r <= 0.5) return 2;
             // Divides the circle into twelve sectors and gives the place within one as 0 to 1.
             // Only the middle 30 percent of a sector is a ray, and the ring between 0.5 and 0.6
             // stays clear, which sets the rays off from the disc.
             const double ray = std::fmod(a + 2 * pi, pi / 6) / (pi / 6);
             return (r <= 0.95 && r >= 0.6 && ray > 0.35 && ray < 0.65) ? 1 : 0;
         }},
        {"Shapes", "Flower.gif", 128, 128, {qRgb(230, 110, 170), qRgb(250, 220, 80)},
         [](double x, double y) {
             const double r = std::hypot(x, y), a = std::atan2(y, x);
             if (r <= 0.25) return 2;
             // The cosine makes five petals whose radius swings between 0.25 and 0.95. The lowest
             // value equals the radius of the centre, so the gaps between petals reach exactly
             // down to it.
             return r <= 0.6 + 0.35 * std::cos(5 * a) ? 1 : 0;
         }},
        {"Frames", "Gold.gif", 160, 120, {qRgb(190, 150, 60), qRgb(230, 200, 110)},
         [](double x, double y) {
             // Scaled so that m = 1 lies 5 pixels inside the picture on all four sides: 75 of 80
             // pixels across, 55 of 60 down. Beyond that, and inside 0.88, the frame is clear.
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

// A GIF of one image with a global colour table of 2 to 256 entries (padded with white to a power
// of two); `transparent` is the index of the clear colour, or -1.
void WriteIndexedGif(const QString& path, int width, int height, const std::vector<QRgb>& palette, int transparent,
                     const std::function<int(int, int)>& index) {
    // Finds the smallest table that holds the palette: 8 colours need 3 bits, 9 need 4 and leave
    // seven padded entries. It stops at 8 bits, and the check below rejects a longer palette.
    int bits = 1;
    while ((1 << bits) < int(palette.size()) && bits < 8) ++bits;
    if (palette.empty() || int(palette.size()) > (1 << bits)) Fail(QStringLiteral("%1: too many colours").arg(path));
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{255, 255, 255});
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])), GifByteType(qBlue(palette[i]))};

    int error = 0;
    // false lets giflib replace a file that already exists, so a folder can be written again.
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif) Fail(QStringLiteral("cannot write %1: %2").arg(path, QString::fromLatin1(GifErrorString(error))));
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    // Must come before the screen descriptor, which writes the header with the version. The
    // control block for transparency belongs to the newer GIF version.
    EGifSetGifVersion(gif, transparent >= 0);
    // ok gathers the result of each step. After the first failure the remaining writes are
    // skipped, but control still reaches the clean-up further down.
    bool ok = map && EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK;

    // The control block applies to the image that follows it, so it goes out before the image
    // descriptor.
    if (transparent >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = transparent;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
    }
    // No colour map of its own is passed, so the image uses the global one.
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        // index must return values below 1 << bits, the size of the colour table.
        for (int x = 0; x < width; ++x) line[size_t(x)] = GifPixelType(index(x, y));
        ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
    }
    // The map is freed and the file closed before the result is looked at, so a failed write leaks
    // neither. Closing also finishes the file, which is why its result counts as well.
    GifFreeMapObject(map);
    int e = 0;
    const bool closed = EGifCloseFile(gif, &e) == GIF_OK;
    if (!ok || !closed) Fail(QStringLiteral("cannot write %1").arg(path));
    // giflib makes the file readable by its owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void WriteGif(const QString& path, const Clipart& c) {
    // Index 0, the clear ground, and unused entries are white.
    std::vector<QRgb> palette(8, qRgb(255, 255, 255));
    // Entry 0 is taken by the clear ground, which leaves room for seven colours in the table of
    // eight.
    for (size_t i = 0; i < c.colours.size() && i < 7; ++i) palette[i + 1] = c.colours[i];
    WriteIndexedGif(path, c.width, c.height, palette, 0, [&](int x, int y) {
        // Maps pixel centres to -1..1, so the shape sits symmetrically: at width 128 the first
        // column gives -0.992 and the last 0.992.
        const double u = (x + 0.5) / c.width * 2 - 1, v = (y + 0.5) / c.height * 2 - 1;
        return c.index(u, v);
    });
}

// ----- pictures with text -----

// A size with the page's aspect whose longer side is longSide.
QSize AtAspect(int longSide, int32_t pageWidth, int32_t pageHeight) {
    // Both page sides must be above zero, since the longer one is the divisor. For longSide 400
    // and a page of 210 x 297 the result is 283 x 400. A very narrow page still gets one pixel.
    const bool wide = pageWidth >= pageHeight;
    const int w = wide ? longSide : std::max(1, int(std::lround(double(longSide) * pageWidth / pageHeight)));
    const int h = wide ? std::max(1, int(std::lround(double(longSide) * pageHeight / pageWidth))) : longSide;
    return {w, h};
}

// Glyphs come from the font file itself, never from a face the system matches, so every machine
// with that file draws the same pixels.
QRawFont PageFont(bool bold, int pixelSize) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        Fail(QStringLiteral("drawing text needs a QGuiApplication"));
    const QString file = QString::fromUtf8(bold ? VENDARO_PAGE_FONT_BOLD : VENDARO_PAGE_FONT);
    // The size is in pixels, not points, so the screen's resolution has no effect. Hinting is
    // turned down because it could shift outlines from one platform to another.
    QRawFont font(file, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid()) Fail(QStringLiteral("cannot load the font %1").arg(file));
    return font;
}

struct Line {
    QGlyphRun run;
    double width = 0;
};

// Sets glyphs end to end by their own advances, without kerning or ligatures, which is enough for
// the plain labels drawn here. Advances of 10, 8 and 9 give positions 0, 10 and 18 and a width of
// 27.
Line Shape(const QRawFont& font, const QString& text) {
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    double x = 0;
    for (const QPointF& a : advances) {
        positions.append(QPointF(x, 0));
        x += a.x();
    }
    Line line;
    line.run.setRawFont(font);
    line.run.setGlyphIndexes(glyphs);
    line.run.setPositions(positions);
    line.width = x;
    return line;
}

// One line of text whose left end is at x, on the baseline y.
void DrawLine(QPainter& painter, const QRawFont& font, const QString& text, double x, double y, QColor colour) {
    // A glyph run is painted in the pen's colour; the brush plays no part.
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(x, y), Shape(font, text).run);
}

void DrawCentred(QPainter& painter, const QRawFont& font, const QString& text, double centre, double y, QColor colour) {
    DrawLine(painter, font, text, centre - Shape(font, text).width / 2, y, colour);
}

void FillRect(QPainter& painter, double left, double top, double width, double height, QColor colour) {
    painter.fillRect(QRectF(left, top, width, height), colour);
}

// Used both as the heading on the page and as the file name, so a change here renames the written
// files too.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// ----- diary pages: drawn in eight shades of grey, then coloured from paper to ink -----

constexpr int kShades = 8;

// k runs from 0, white, to 7, black. Shade(1) is 219 and Shade(2) is 183.
QColor Shade(int k) {
    const int g = 255 - k * 255 / (kShades - 1);
    return QColor(g, g, g);
}

// The inverse of Shade, rounded to the nearest step so that the soft edges of glyphs also land on
// one of the eight. Red 219 gives (36 * 7 + 127) / 255 = 1. One channel is enough because Shade
// sets all three alike.
int ShadeOf(QRgb pixel) { return ((255 - qRed(pixel)) * (kShades - 1) + 127) / 255; }

// Loaded once by WriteAgendaPages and shared by all pages of a run.
struct DiaryFonts {
    QRawFont title, day, small;
};

// Positions are fractions of the width and height, so the design follows the page's aspect. The
// shades are only placeholders for palette entries: 0 ends up as paper, 7 as ink.
QImage DiaryPage(QSize size, int16_t page, const DiaryFonts& fonts) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Shade(0));
    QPainter painter(&image);
    const double w = size.width(), h = size.height();
    const double mx = w * 0.09, my = h * 0.06;
    const double rule = std::max(1.0, std::round(h / 400));
    // Left-hand pages (even) hold the first half of the week and a notes field, right-hand pages the rest.
    const bool left = page % 2 == 0;
    const char* const days[2][4] = {{"Monday", "Tuesday", "Wednesday", "Notes"},
                                    {"Thursday", "Friday", "Saturday", "Sunday"}};

    // The heading: a band with "Week" and a line to write the week on, on the outer side.
    const double bandTop = my, bandH = h * 0.065;
    FillRect(painter, mx, bandTop, w - 2 * mx, bandH, Shade(1));
    const double titleBase = bandTop + bandH * 0.72;
    // On a right-hand page the heading is set back from the right edge. The 0.22 is the gap of
    // 0.03 plus the writing line of 0.19 used below, so that line ends 0.03 of the width inside
    // the band, mirroring the left-hand page. Change the three together.
    const double titleX = left ? mx + w * 0.03 : w - mx - w * 0.03 - Shape(fonts.title, QStringLiteral("Week")).width - w * 0.22;
    DrawLine(painter, fonts.title, QStringLiteral("Week"), titleX, titleBase, Shade(7));
    const double blankX = titleX + Shape(fonts.title, QStringLiteral("Week")).width + w * 0.03;
    FillRect(painter, blankX, titleBase, w * 0.19, rule, Shade(5));

    // Four day fields with ruled lines.
    const double top = bandTop + bandH + h * 0.02, bottom = h - my - h * 0.04;
    const double field = (bottom - top) / 4, step = h * 0.032;
    for (int d = 0; d < 4; ++d) {
        const double ft = top + d * field;
        const double nameBase = ft + h * 0.035;
        DrawLine(painter, fonts.day, QLatin1String(days[left ? 0 : 1][d]), mx, nameBase, Shade(7));
        FillRect(painter, mx, nameBase + h * 0.008, w - 2 * mx, rule, Shade(5));
        // Stops 0.4 of a step before the field ends, to keep the last line away from the next
        // day's name. At h = 560 a field is 105.7 high and the step 17.92, which gives four lines
        // per day.
        for (double y = nameBase + h * 0.008 + step; y < ft + field - step * 0.4; y += step)
            FillRect(painter, mx, std::round(y), w - 2 * mx, rule, Shade(2));
    }

    // The page number in the outer corner.
    const QString number = QString::number(page);
    const double nx = left ? mx : w - mx - Shape(fonts.small, number).width;
    DrawLine(painter, fonts.small, number, nx, h - my * 0.6, Shade(4));
    // Painting is closed before the image is handed back, so no painter is still active on it.
    painter.end();
    return image;
}

} // namespace

void WriteBackgrounds(const QString& folder, int32_t pageWidth, int32_t pageHeight) {
    MakeFolder(folder);
    // They are stretched over the page: a modest size at the page's aspect is enough.
    const QSize size = AtAspect(400, pageWidth, pageHeight);
    for (const Colour& c : kBackgrounds) {
        QImage image(size, QImage::Format_RGB32);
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
        // Runs again for each picture of a category; mkpath also succeeds when the folder is
        // already there.
        MakeFolder(sub);
        WriteGif(sub + u'/' + QLatin1String(c.file), c);
    }
}

void WriteMonthVersos(const QString& folder, int32_t pageWidth, int32_t pageHeight) {
    MakeFolder(folder);
    // Larger than the plain backgrounds: the month name must stay crisp when stretched.
    const QSize size = AtAspect(600, pageWidth, pageHeight);
    const double w = size.width(), h = size.height(), border = std::min(w, h) * 0.05;
    // Both fonts are loaded once, before the loop, and serve all twelve pages.
    const QRawFont name = PageFont(true, int(std::lround(h * 0.08)));
    const QRawFont label = PageFont(false, int(std::lround(h * 0.035)));
    for (int k = 0; k < 12; ++k) {
        // A pale tint of its own for every month, with the name and ruled lines for notes.
        const int hue = k * 30;
        // The three colours share the month's hue, 0 for January up to 330 for December.
        // Saturation rises and brightness falls from tint to line to ink, which keeps the text
        // readable on its own ground.
        const QColor tint = QColor::fromHsv(hue, 22, 252), line = QColor::fromHsv(hue, 70, 215),
                     ink = QColor::fromHsv(hue, 150, 140);
        QImage image(size, QImage::Format_RGB32);
        image.fill(tint);
        QPainter painter(&image);
        const double frame = std::max(2.0, std::round(std::min(w, h) / 150));
        FillRect(painter, border, border, w - 2 * border, frame, line);
        FillRect(painter, border, h - border - frame, w - 2 * border, frame, line);
        FillRect(painter, border, border, frame, h - 2 * border, line);
        FillRect(painter, w - border - frame, border, frame, h - 2 * border, line);
        const double nameBase = border + h * 0.14;
        DrawCentred(painter, name, QLatin1String(kMonths[k]), w / 2, nameBase, ink);
        const double notesBase = nameBase + h * 0.09;
        DrawLine(painter, label, QStringLiteral("Notes"), border * 2, notesBase, ink);
        const double step = h * 0.06;
        // The lines end two borders above the page's edge, inside the frame. On a 424 x 600
        // picture they start at 195.2, step by 36 and stop before 557.6, which makes eleven.
        for (double y = notesBase + step; y < h - border * 2; y += step)
            FillRect(painter, border * 2, std::round(y), w - border * 4, std::max(1.0, frame / 2), line);
        painter.end();
        Save(image, folder + u'/' + QLatin1String(kMonths[k]) + QStringLiteral(".jpg"), "jpeg", 90);
    }
}

// Pads to three digits without cutting longer numbers: 7 gives "007", 1000 stays "1000".
// WriteAgendaPages takes its names from here, so references built with this function match the
// files.
QString AgendaPageFile(int16_t page) {
    return QStringLiteral("Agenda 2021_Page_") + QString::number(page).rightJustified(3, u'0') +
           QStringLiteral(".gif");
}

void WriteAgendaPages(const QString& folder, int32_t pageWidth, int32_t pageHeight,
                      const std::vector<int16_t>& pages) {
    // Returns before the folder is made, so a product without printed pages leaves no empty folder
    // behind.
    if (pages.empty()) return;
    MakeFolder(folder);
    const QSize size = AtAspect(560, pageWidth, pageHeight);
    const int h = size.height();
    const DiaryFonts fonts{PageFont(true, int(std::lround(h * 0.036))), PageFont(true, int(std::lround(h * 0.024))),
                           PageFont(false, int(std::lround(h * 0.02)))};
    const QRgb paper = qRgb(255, 253, 247), ink = qRgb(38, 52, 72);
    std::vector<QRgb> palette;
    // Entry k is the final colour of Shade(k), from paper at 0 to ink at 7. This order must match
    // ShadeOf, whose result is written as the index.
    for (int k = 0; k < kShades; ++k) palette.push_back(Mix(paper, ink, double(k) / (kShades - 1)));
    for (int16_t page : pages) {
        const QImage image = DiaryPage(size, page, fonts);
        // -1 means no clear colour: the diary pages are opaque.
        WriteIndexedGif(folder + u'/' + AgendaPageFile(page), size.width(), size.height(), palette, -1,
                        [&](int x, int y) { return ShadeOf(image.pixel(x, y)); });
    }
}

void DrawCentredText(QPainter& painter, bool bold, int pixelSize, const QString& text, double centre, double y,
                     QColor colour) {
    // Loads the font file anew on each call and throws if that fails. The painter keeps the given
    // colour as its pen afterwards.
    DrawCentred(painter, PageFont(bold, pixelSize), text, centre, y, colour);
}

} // namespace datagen
