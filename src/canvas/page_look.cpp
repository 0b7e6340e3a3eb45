#include "canvas/page_look.h"

#include "app/colour.h"
#include "app/folders.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "app/small_routines.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "canvas/pattern.h"
#include "canvas/view_state.h"
#include "canvas/canvas_side.h"
#include "imaging/fade_picture.h"
#include "imaging/gradient.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/xml.h"
#include "canvas/vendaro_extra.h"

#include <QDateTime>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <tuple>

using namespace modGlobal;
using namespace modVendaroExtra;

namespace {

const QString kLocation = QStringLiteral("modVendaroExtra:CreatePage");
constexpr int kPaper = 0xFFFFFF;
// The back colour under a picture background of an overview page and of a page drawn again at a
// new size.
const QString kUnderPicture = QStringLiteral("D6D3CE");

QString attr(const pugi::xml_node& e, const char* name) { return platform::Attr(e, name); }

QString cutRight(const QString& s, int n) { return s.left(std::max<qsizetype>(0, s.size() - n)); }

// The folder that holds a product's background folder ("Backgrounds\KALP\" gives "Backgrounds\").
QString ParentFolder(const QString& folder) {
    const qsizetype cut = folder.lastIndexOf(u'\\', folder.endsWith(u'\\') ? -2 : -1);
    return cut < 0 ? QString() : folder.left(cut + 1);
}

bool IsCard() { return CardFoldOf(sPageType) != CardFold::None; }

QString albumFolder() { return sAlbumsRoot + sAlbumName + u'\\'; }

// The file `name` inside `folder` when it exists there; "" when not, or when the name would leave it.
QString existingIn(const QString& folder, const QString& name) {
    const QString path = platform::ConfinedPath(folder, name);
    return !path.isEmpty() && platform::FileExists(path) ? path : QString();
}

// Pixel size of a size in twips, whole twips first (halves to even), as the surfaces take it.
QSize pixelsOfTwips(double widthTwips, double heightTwips) {
    const double w = platform::RoundHalfEven(widthTwips), h = platform::RoundHalfEven(heightTwips);
    return QSize(int(std::lround(w / platform::TwipsPerPixelX())), int(std::lround(h / platform::TwipsPerPixelY())));
}

QSize thumbnailSize(const CanvasSide& side) {
    const platform::PictureBox& tpl = side.canvas(0);
    return pixelsOfTwips(tpl.Width() * iTwipsPerPixelX, tpl.Height() * iTwipsPerPixelY);
}



// The thumbnail's size in whole twips, as the buffers are sized.
QSize thumbnailTwips(const CanvasSide& side) {
    const platform::PictureBox& tpl = side.canvas(0);
    return QSize(platform::RoundEven(tpl.Width() * iTwipsPerPixelX), platform::RoundEven(tpl.Height() * iTwipsPerPixelY));
}

// --- the album default, prepared once for the pages that follow --------------------------------

struct AlbumLook {
    // What the copies were made from; a change of any of them prepares again.
    std::tuple<QString, QString, QDateTime, long long, QSize, bool> key;
    bool prepared = false;
    BackgroundCopies copies; // shown at thumbnail size, with its mirror for left pages
    bool picture() const { return !copies.shown.isNull(); }
};

AlbumLook& albumLook() {
    static AlbumLook look;
    return look;
}

// The picture as loaded, stretched over a size in twips (whole twips first, as boxes take them).
QImage Stretched(const QImage& picture, double widthTwips, double heightTwips) {
    const QSize size = pixelsOfTwips(widthTwips, heightTwips);
    if (picture.isNull() || size.isEmpty()) return {};
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Mirrored(const QImage& picture) { return picture.isNull() ? QImage() : picture.mirrored(true, false); }

// The album build's share: the album's background loaded once, at thumbnail size and mirrored.
void prepareAlbumLook(platform::Guard& g, const CanvasSide& side) {
    const QString background = attr(domAlbum.documentElement(), "BACKGROUND");
    QString file = existingIn(albumFolder(), background);
    if (file.isEmpty()) file = DataFileIn(DataFolderFor(sBGFolder), background);
    const QSize size = thumbnailSize(side);
    const bool mirror = MirrorAlbumDefaultOverview(2, background);
    QDateTime stamp;
    long long length = 0;
    if (!file.isEmpty()) {
        platform::Ignore([&] { stamp = platform::FileDateTime(file); });
        platform::Ignore([&] { length = platform::FileLen(file); });
    }
    const auto key = std::make_tuple(background, file, stamp, length, size, mirror);
    AlbumLook& look = albumLook();
    if (look.prepared && look.key == key) return;
    look = AlbumLook{key, true, {}};
    // Not found: the pages show plain, and the album keeps the name it has.
    if (file.isEmpty()) return;
    if (!g.Step([&] { look.copies.loaded = platform::LoadPicture(file); })) return;
    g.Step([&] {
        look.copies.shown = Stretched(look.copies.loaded, thumbnailTwips(side).width(), thumbnailTwips(side).height());
        if (mirror) look.copies.mirrored = Mirrored(look.copies.shown);
    });
}

// Overview pages start from the album's look, as the album build leaves it on the template.
void albumLookOverview(platform::Guard& g, platform::PictureBox& canvas, int nr) {
    ShowPlain(canvas);
    const pugi::xml_node root = domAlbum.documentElement();
    const QString background = attr(root, "BACKGROUND");
    if (!background.isEmpty()) {
        const AlbumLook& look = albumLook();
        if (!look.picture()) return;
        g.Step([&] {
            const bool mirror = MirrorAlbumDefaultOverview(nr, background) && !look.copies.mirrored.isNull();
            canvas.SetPicture(mirror ? look.copies.mirrored : look.copies.shown);
        });
        return;
    }
    const QString paper = attr(root, "PAPERCOLOR");
    if (!paper.isEmpty()) g.Step([&] { canvas.SetBackColor(RGB2VB(paper)); });
}

// Edit mode's fallback: the album's background at the view's size, else its paper colour.
bool albumLookEdit(platform::Guard& g, const CanvasSide& side, platform::PictureBox& canvas, int nr, bool atNewSize) {
    const pugi::xml_node root = domAlbum.documentElement();
    const QString background = attr(root, "BACKGROUND");
    if (!background.isEmpty()) {
        const AlbumLook& look = albumLook();
        if (!look.picture()) return true;
        if (atNewSize) g.Step([&] { canvas.SetBackColor(RGB2VB(kUnderPicture)); });
        g.Step([&] {
            const QImage view = Stretched(look.copies.loaded, platform::RoundEven(side.ViewWidth() * double(side.zoom)),
                                          platform::RoundEven(side.ViewHeight() * double(side.zoom)));
            canvas.SetPicture(MirrorAlbumDefaultEdit(nr, background) ? Mirrored(view) : view);
        });
        return true;
    }
    const QString paper = attr(root, "PAPERCOLOR");
    if (paper.isEmpty()) return false;
    g.Step([&] {
        canvas.SetPicture(QImage());
        canvas.SetBackColor(RGB2VB(paper));
    });
    return true;
}

// --- the page's own look ----------------------------------------------------------------------

void pictureBackground(platform::Guard& g, const CanvasSide& side, platform::PictureBox& canvas, const pugi::xml_node& page,
                       int nr, bool overview, bool atNewSize) {
    const QString name = attr(page, "BACKGROUND");
    const QString file = PageBackgroundFile(name, nr, overview, side.ShownView());
    // A file in no folder is shown as missing: the page stays plain and keeps the name.
    if (file.isEmpty()) {
        ShowPlain(canvas);
        return;
    }
    // A zoomed page shows its background over the whole enlarged canvas.
    ShowBackgroundPicture(g, side, canvas, file, attr(page, "TRANSPARENCY"), overview,
                          overview || atNewSize ? kUnderPicture : QString(),
                          MirrorPageBackground(nr, name), overview ? 1.0 : double(side.zoom));
}

} // namespace

namespace modGlobal {

QString GetBGPath(int number) { return GetBGPath(number, ShownViewOfWindow()); }

QString GetBGPath(int number, View shown) {
    // The verso folder of a calendar with one wins for every even number, on cover tabs as well.
    if (number % 2 == 0 && !sVersoFolder.isEmpty()) return DataFolderFor(sVersoFolder);
    // The title page of a 13-page calendar: the number asked about, not whichever page is current.
    if (CalendarKindOf(sPageType).titlePage && iPages == 13 && number == 1 && !bAllBackgrounds)
        return DataFolderFor(ParentFolder(sBGFolder) + QStringLiteral("B4P\\"));
    // The cover folders lie beside the product's, whatever the length of its name ("LUX", "PSLUX").
    if (shown == View::CoverPart && sCover == QStringLiteral("BP")) {
        if (sFormat == QStringLiteral("A3") || sFormat == QStringLiteral("A4") || sFormat == QStringLiteral("A5"))
            return DataFolderFor(ParentFolder(sBGFolder) + QStringLiteral("B4_2\\"));
        if (sFormat.contains(QStringLiteral("LUX"))) return DataFolderFor(ParentFolder(sBGFolder) + QStringLiteral("LUX3_2\\"));
        // No library folder: nothing is looked up, not even in the working folder.
        return {};
    }
    if (shown == View::CoverPart && sCover == QStringLiteral("SP") && !sFormat.contains(QStringLiteral("_2")))
        return DataFolderFor(cutRight(sBGFolder, 1) + QStringLiteral("_2\\"));
    return DataFolderFor(sBGFolder);
}

} // namespace modGlobal

namespace modVendaroExtra {

PageLookKind LookKindOf(const pugi::xml_node& e) {
    if (!attr(e, "BACKGROUND").isEmpty()) return PageLookKind::Background;
    if (!attr(e, "PAPERCOLOR").isEmpty()) return PageLookKind::PaperColor;
    if (!attr(e, "GRADIENT").isEmpty() && !attr(e, "GRADIENT1").isEmpty() && !attr(e, "GRADIENT2").isEmpty())
        return PageLookKind::Gradient;
    if (!attr(e, "PATTERN").isEmpty()) return PageLookKind::Pattern;
    return PageLookKind::None;
}

bool IsOwnBackground(const QString& name) { return IsDigit(cutRight(name, 4)); }

bool MirrorPageBackground(int nr, const QString& name) {
    return nr % 2 == 0 && !bRectoOnly && sPageType != QStringLiteral("11A7") && !IsCard() &&
           sVersoFolder.isEmpty() && !IsOwnBackground(name) && !sFormat.contains(QStringLiteral("_2")) &&
           !name.endsWith(QStringLiteral(".gif"));
}

bool MirrorAlbumDefaultEdit(int nr, const QString& rootBackground) {
    return nr % 2 == 0 && !bRectoOnly && sPageType != QStringLiteral("11A7") && !IsCard() &&
           sVersoFolder.isEmpty() && !IsOwnBackground(rootBackground);
}

bool MirrorAlbumDefaultOverview(int nr, const QString& rootBackground) {
    return nr % 2 == 0 && !bRectoOnly && !IsOwnBackground(rootBackground) &&
           (sCover == QStringLiteral("N") || bFacingPages || sPageType.contains(QStringLiteral("PS")));
}

QString PageBackgroundFile(const QString& name, int nr, bool overview) {
    return PageBackgroundFile(name, nr, overview, ShownViewOfWindow());
}

QString PageBackgroundFile(const QString& name, int nr, bool overview, View shown) {
    if (name.isEmpty()) return {};
    if (overview || IsOwnBackground(name)) {
        const QString own = existingIn(albumFolder(), name);
        if (!own.isEmpty()) return own;
    }
    return DataFileIn(GetBGPath(nr, shown), name);
}

void DrawPageLook(CanvasSide& side, platform::PictureBox& canvas, pugi::xml_node page, bool overview, bool atNewSize) {
    platform::Guard g(kLocation);
    const int nr = g.Value(0, [&] { return int(platform::CInt(attr(page, "NR"))); });
    if (overview) {
        if (!attr(domAlbum.documentElement(), "BACKGROUND").isEmpty()) g.Step([&] { prepareAlbumLook(g, side); });
        albumLookOverview(g, canvas, nr);
    } else {
        ShowPlain(canvas);
        // The album default is read from its buffers in edit mode too.
        if (!attr(domAlbum.documentElement(), "BACKGROUND").isEmpty()) g.Step([&] { prepareAlbumLook(g, side); });
    }
    switch (LookKindOf(page)) {
    case PageLookKind::Background: pictureBackground(g, side, canvas, page, nr, overview, atNewSize); break;
    case PageLookKind::PaperColor:
        g.Step([&] {
            canvas.SetPicture(QImage());
            canvas.SetBackColor(RGB2VB(attr(page, "PAPERCOLOR")));
        });
        break;
    case PageLookKind::Gradient: DrawLookGradient(g, canvas, page); break;
    case PageLookKind::Pattern: DrawLookPattern(side, canvas, page, overview); break;
    case PageLookKind::None:
        if (!overview) albumLookEdit(g, side, canvas, nr, atNewSize);
        break;
    }
}

void ForgetAlbumLook() { albumLook() = AlbumLook{}; }

void ShowPlain(platform::PictureBox& canvas) {
    canvas.SetPicture(QImage());
    canvas.Cls();
    canvas.SetBackColor(kPaper);
}

const BackgroundCopies& AlbumDefaultCopies() { return albumLook().copies; }

BackgroundCopies& PageBackgroundCopies() {
    static BackgroundCopies copies;
    return copies;
}

void ShowBackgroundPicture(platform::Guard& g, const CanvasSide& side, platform::PictureBox& canvas, const QString& file,
                           const QString& transparency, bool thumbnail, const QString& underColour, bool mirrored, double zoom) {
    // What a failed load leaves must not be the previous page's picture.
    BackgroundCopies& copies = PageBackgroundCopies();
    copies = BackgroundCopies{};
    if (!g.Step([&] { copies.loaded = platform::LoadPicture(file); }) || copies.loaded.isNull()) {
        ShowPlain(canvas);
        return;
    }
    if (!g.Step([&] {
            const QSize twips = thumbnail ? thumbnailTwips(side)
                                          : QSize(platform::RoundEven(side.ViewWidth() * zoom), platform::RoundEven(side.ViewHeight() * zoom));
            copies.shown = Stretched(copies.loaded, twips.width(), twips.height());
        }))
        return;
    if (!transparency.isEmpty() && transparency != QStringLiteral("0") && !copies.shown.isNull())
        g.Step([&] {
            QImage white(copies.shown.size(), QImage::Format_RGB32);
            white.fill(Qt::white);
            copies.shown = modFadePicture::Faded(copies.shown, white, modFadePicture::FadeAlpha(platform::CInt(transparency)));
        });
    if (!underColour.isEmpty()) g.Step([&] { canvas.SetBackColor(RGB2VB(underColour)); });
    g.Step([&] {
        if (mirrored) copies.mirrored = Mirrored(copies.shown);
        canvas.SetPicture(mirrored ? copies.mirrored : copies.shown);
    });
}

void DrawLookPattern(const CanvasSide& side, platform::PictureBox& canvas, const pugi::xml_node& element, bool overview) {
    // A side of its own tiles for the view its window gives it, not for the editor's.
    if (side.OwnView() && !overview)
        DrawPattern(canvas, attr(element, "PATTERN"), double(side.ViewWidth()) * side.zoom, double(side.ViewHeight()) * side.zoom,
                    side.widthMM, side.cover ? iCoverHeightMM : iPageHeightMM);
    // The overview tiles for its page box, the page side's canvas template.
    else DrawPattern(canvas, attr(element, "PATTERN"), overview && side.canvas.Exists(0) ? &side.canvas(0) : nullptr);
}

void DrawLookGradient(platform::Guard& g, platform::PictureBox& canvas, const pugi::xml_node& element) {
    canvas.SetPicture(QImage());
    const QString direction = attr(element, "GRADIENT");
    if (direction != QStringLiteral("H") && direction != QStringLiteral("V")) return;
    g.Step([&] {
        const int32_t c1 = RGB2VB(attr(element, "GRADIENT1")), c2 = RGB2VB(attr(element, "GRADIENT2"));
        const auto draw = direction == QStringLiteral("H") ? modGradient::DrawGradientH : modGradient::DrawGradientV;
        draw(canvas, ExtractR(c1), ExtractG(c1), ExtractB(c1), ExtractR(c2), ExtractG(c2), ExtractB(c2));
    });
}

} // namespace modVendaroExtra
