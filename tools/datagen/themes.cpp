#include "themes.h"

#include "catalogue/theme_variants.h"
#include "platform/errors.h"
#include "platform/xml.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gif_lib.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace datagen {

namespace {

void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// The size in pixels of a variant's pictures, twice the example's page box; the variants and the
// products they are drawn for are the catalogue's.
struct PictureSize {
    const char* variant;
    int width, height;
};
const PictureSize kSizes[] = {
    {"A3", 848, 602},   {"Square", 608, 608}, {"Poster", 602, 848}, {"Place", 848, 602},  {"KAL", 856, 608},  {"CRD1", 856, 416},
    {"CRD2", 496, 496}, {"CRD3", 376, 736},   {"CRD7", 1216, 416},  {"CRD8", 1696, 416}, {"CRD9", 976, 496},
};

struct Variant {
    const char* name;
    int width, height;
    QSize page; // the page the layouts are drawn for, in layout units
};
std::vector<Variant> Variants() {
    std::vector<Variant> all;
    for (const modGlobal::ThemeVariant& v : modGlobal::ThemeVariants()) {
        const auto size = std::find_if(std::begin(kSizes), std::end(kSizes),
                                       [&](const PictureSize& s) { return std::string_view(s.variant) == v.name; });
        if (size == std::end(kSizes)) Fail(QStringLiteral("no picture size for the variant ") + QLatin1String(v.name));
        all.push_back({v.name, size->width, size->height, modGlobal::ThemeVariantPage(v)});
    }
    return all;
}

struct Theme {
    const char* folder;
    const char* captions[4][2]; // UI language, caption
    QRgb colours[4];            // 1 frame, 2 and 3 decoration, 4 the window's rim
    bool animated;
};
const Theme kThemes[] = {
    {"Harbour", {{"EN", "Harbour"}, {"DE", "Hafen"}, {"NL", "Haven"}, {"FR", "Port"}},
     {qRgb(18, 52, 96), qRgb(240, 240, 232), qRgb(200, 40, 40), qRgb(255, 255, 255)}, false},
    {"Confetti", {{"EN", "Confetti"}, {"DE", "Konfetti"}, {"NL", "Confetti"}, {"FR", "Confettis"}},
     {qRgb(250, 214, 60), qRgb(230, 40, 120), qRgb(40, 150, 220), qRgb(255, 255, 255)}, true},
};
constexpr int kPages = 4;
constexpr int kFrames = 4; // of an animated page and its thumbnail

// The window of page `page` (from 1), where the picture goes: a rectangle inside the frame, in
// hundredths of the page. A still foreground is shown unmirrored on left-hand pages while its layout
// is mirrored there, so every window of a still theme, and its decoration, is the same mirrored; an
// animated foreground is mirrored with its layout, so its windows may lie to either side.
struct Window {
    int left, top, width, height;
};
Window WindowOf(const Theme& t, int page) {
    switch (page) {
    case 1: return {10, 12, 80, 76};
    case 2: return t.animated ? Window{8, 10, 55, 80} : Window{30, 10, 40, 80};
    case 3: return t.animated ? Window{37, 10, 55, 80} : Window{8, 25, 84, 50};
    default: return {20, 18, 60, 64};
    }
}

// The window's right edge: a symmetric window ends as far from the right as it starts from the left,
// to the pixel or layout unit, so that mirroring keeps it in place.
int RightOf(const Window& win, int extent) {
    const int left = win.left * extent / 100;
    if (win.left * 2 + win.width == 100) return extent - left;
    return (win.left + win.width) * extent / 100;
}

// The palette index of a pixel of page `page` in frame `frame`: 0 inside the window (transparent in
// the GIFs), else the frame with its decoration, which moves from frame to frame.
int Pixel(const Theme& t, int page, int frame, int w, int h, int x, int y) {
    const Window win = WindowOf(t, page);
    const int l = win.left * w / 100, tp = win.top * h / 100;
    const int r = RightOf(win, w), b = (win.top + win.height) * h / 100;
    const int rim = std::max(2, std::min(w, h) / 100);
    if (x >= l && x < r && y >= tp && y < b) return 0;
    if (x >= l - rim && x < r + rim && y >= tp - rim && y < b + rim) return 4;
    const int cell = std::max(8, std::min(w, h) / 12);
    if (t.animated) {
        const int cx = (x + frame * cell / kFrames) % cell, cy = (y + (page - 1) * cell / 3) % cell;
        const int dx = cx - cell / 2, dy = cy - cell / 2;
        if (dx * dx + dy * dy < cell * cell / 16) return ((x / cell + y / cell + frame) % 2) ? 2 : 3;
        return 1;
    }
    // A rope of stripes along the frame, a dot in every cell, laid out from both side edges alike.
    const int xs = std::min(x, w - 1 - x);
    const int cx = xs % cell, cy = (y + (page - 1) * cell / 3) % cell;
    const int dx = cx - cell / 2, dy = cy - cell / 2;
    if (dx * dx + dy * dy < cell * cell / 36) return 3;
    return ((xs + y) / (cell / 2 + 1) + page) % 2 ? 1 : 2;
}

void WriteJpeg(const Theme& t, int page, int w, int h, const QString& path) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int i = Pixel(t, page, 0, w, h, x, y);
            line[x] = i == 0 ? qRgb(255, 255, 255) : t.colours[i - 1];
        }
    }
    if (!image.save(path, "JPG", 90)) Fail(QStringLiteral("cannot write ") + path);
}

// The thumbnail: the window transparent; with `frames` above 1 a looping animation.
void WriteGif(const Theme& t, int page, int w, int h, int frames, const QString& path) {
    GifColorType colours[8] = {};
    colours[0] = {255, 255, 255};
    for (int i = 0; i < 4; ++i)
        colours[i + 1] = {GifByteType(qRed(t.colours[i])), GifByteType(qGreen(t.colours[i])), GifByteType(qBlue(t.colours[i]))};
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif) Fail(QStringLiteral("cannot write %1: %2").arg(path, QString::fromLatin1(GifErrorString(error))));
    ColorMapObject* map = GifMakeMapObject(8, colours);
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, w, h, 3, 0, map) == GIF_OK;
    if (frames > 1) {
        const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        const GifByteType loop[] = {1, 0, 0}; // for ever
        ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
             EGifPutExtensionBlock(gif, sizeof netscape, netscape) == GIF_OK &&
             EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    std::vector<GifPixelType> line(static_cast<size_t>(w));
    for (int f = 0; ok && f < frames; ++f) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_BACKGROUND;
        gcb.DelayTime = frames > 1 ? 25 : 0;
        gcb.TransparentColor = 0;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < h; ++y) {
            for (int x = 0; x < w; ++x) line[size_t(x)] = GifPixelType(Pixel(t, page, f, w, h, x, y));
            ok = EGifPutLine(gif, line.data(), w) == GIF_OK;
        }
    }
    GifFreeMapObject(map);
    int e = 0;
    const bool closed = EGifCloseFile(gif, &e) == GIF_OK;
    if (!ok || !closed) Fail(QStringLiteral("cannot write ") + path);
    // giflib makes the file readable by its owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

void WriteThemes(const QString& foregrounds) {
    for (const Theme& t : kThemes) {
        const QString folder = foregrounds + u'/' + QLatin1String(t.folder);
        platform::XmlDocument doc;
        pugi::xml_node root = doc.ResetWithRoot("LAYOUTS");
        for (const auto& caption : t.captions) root.append_attribute(caption[0]).set_value(caption[1]);
        for (const Variant& v : Variants()) {
            const QString variant = folder + u'/' + QLatin1String(v.name);
            if (!QDir().mkpath(variant) || !QDir().mkpath(variant + u'T')) Fail(QStringLiteral("cannot create ") + variant);
            const int32_t pageWidth = v.page.width(), pageHeight = v.page.height();
            for (int page = 1; page <= kPages; ++page) {
                const QString number = QStringLiteral("%1").arg(page, 2, 10, QLatin1Char('0'));
                // An animated theme's pages are GIFs, which the page view plays over the pictures and
                // mirrors on left-hand pages; a still theme's are JPEGs under the pictures.
                const QString foreground = number + (t.animated ? QStringLiteral(".gif") : QStringLiteral(".jpg"));
                if (t.animated) WriteGif(t, page, v.width, v.height, kFrames, variant + u'/' + foreground);
                else WriteJpeg(t, page, v.width, v.height, variant + u'/' + foreground);
                WriteGif(t, page, v.width / 2, v.height / 2, t.animated ? kFrames : 1,
                         variant + QStringLiteral("T/") + number + QStringLiteral(".gif"));
                pugi::xml_node layout = root.append_child("LAYOUT");
                platform::SetAttr(layout, "THEME", QLatin1String(t.folder) + u'_' + QLatin1String(v.name));
                platform::SetAttr(layout, "FOREGROUND", foreground);
                const Window win = WindowOf(t, page);
                const int32_t left = int32_t(int64_t(pageWidth) * win.left / 100);
                pugi::xml_node picture = layout.append_child("PICTURE");
                platform::SetAttr(picture, "LEFT", QString::number(left));
                platform::SetAttr(picture, "TOP", QString::number(int64_t(pageHeight) * win.top / 100));
                platform::SetAttr(picture, "WIDTH", QString::number(RightOf(win, pageWidth) - left));
                platform::SetAttr(picture, "HEIGHT", QString::number(int64_t(pageHeight) * win.height / 100));
            }
        }
        if (platform::Try([&] { doc.Save(folder + QStringLiteral("/Layouts.xml")); }))
            Fail(QStringLiteral("cannot write Layouts.xml in ") + folder);
    }
}

} // namespace datagen
