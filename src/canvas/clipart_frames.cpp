#include "canvas/clipart_frames.h"

#include "app/folders.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "canvas/canvas_side.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/surface.h"
#include "platform/xml.h"

#include <QBitmap>
#include <QRegion>

#include <cmath>
#include <cstring>

using namespace modGlobal;

namespace {

QSize PixelSize(const platform::Control& c) { return c.widget() ? c.widget()->size() : QSize(); }

// A frame without a picture: a thin outline at its rectangle, the page visible inside it.
void FitEmpty(platform::PictureBox& c) {
    const QSize s = PixelSize(c);
    if (s.isEmpty()) return;
    QRegion ring(0, 0, s.width(), s.height());
    if (s.width() > 2 && s.height() > 2) ring -= QRegion(1, 1, s.width() - 2, s.height() - 2);
    c.SetWindowRegion(ring);
}

// One clip-art frame: load, container, rectangle, file, visibility, front; each step guarded so that
// a failing one leaves the rest to run.
void BuildOne(CanvasSide& side, pugi::xml_node e, int index, int nr, double scale, bool still, platform::Guard& g) {
    g.Step([&] {
        // A slot still loaded is taken as it is.
        if (!side.gif.Exists(index)) side.gif.Load(index);
    });
    if (!side.gif.Exists(index)) return;
    platform::ucAniGIF& gif = side.gif(index);
    g.Step([&] {
        gif.SetBorderStyle(0);
        gif.SetContainer(&side.canvas(nr));
    });
    g.Step([&] {
        const auto r = [&](const char* name) { return platform::RoundHalfEven(AttrNumber(e, name) * scale); };
        gif.Move(r("LEFT"), r("TOP"), r("WIDTH"), r("HEIGHT"));
    });
    g.Step([&] {
        // A name that would leave its folder gives no path and counts as missing; FILE stays as it is.
        // A missing file is shown as missing, as with picture frames, without a report.
        const QString path = clipart::ClipartPath(platform::Attr(e, "FILE"));
        if (path.isEmpty() || !platform::FileExists(path)) clipart::LoadGifFile(gif, QString(), 0, still);
        else clipart::LoadGifFile(gif, path, 0, still);
    });
    g.Step([&] { gif.SetVisible(true); });
    g.Step([&] { gif.ZOrder(0); });
}

void Build(CanvasSide& side, pugi::xml_node part, int nr, double scale, bool still, const QString& location) {
    if (!part || iMaxPic < 1 || nr < 1 || !side.canvas.Exists(nr)) return;
    platform::Guard g(location);
    int k = 0;
    for (pugi::xml_node e : part.children("CLIPART")) {
        // Beyond the part's slots an element would take the next part's indices: left out, reported.
        if (++k > iMaxPic) {
            g.Step([&] {
                platform::Raise(platform::errSubscript, QStringLiteral("More than %1 clip-art on part %2").arg(iMaxPic).arg(nr));
            });
            return;
        }
        BuildOne(side, e, ControlIndex(nr, k, iMaxPic), nr, scale, still, g);
    }
}

} // namespace

namespace clipart {

QString ClipartPath(const QString& file) {
    if (file.startsWith(u'_')) {
        if (sAlbumsRoot.isEmpty() || sAlbumName.isEmpty()) return {};
        return platform::ConfinedPath(sAlbumsRoot + sAlbumName + u'\\', file);
    }
    if (sDataFolder.isEmpty()) return {};
    return platform::ConfinedPath(DataFolderFor(QStringLiteral("Cliparts\\")), file);
}

void LoadGifFile(platform::ucAniGIF& control, const QString& path, int mirrored, bool still) {
    platform::ucAniGIF* c = &control;
    control.SetHoldFirstFrame(still);
    control.SetMirrored(mirrored);
    if (!path.isEmpty() && control.LoadAnimatedGIF_File(path)) {
        control.Resize = nullptr;
        return;
    }
    // The control is empty now; the outline follows its size.
    control.Resize = [c] { FitEmpty(*c); };
    FitEmpty(control);
    // A file that is there but gives no picture is broken, and said so.
    if (!path.isEmpty() && platform::FileExists(path)) platform::Raise(platform::errInvalidPicture, path);
}

void BuildClipart(CanvasSide& side, pugi::xml_node clip, int index, int nr, const QString& location) {
    platform::Guard g(location);
    BuildOne(side, clip, index, nr, double(side.Scale()) * side.zoom, false, g);
}

void BuildPartClipart(CanvasSide& side, pugi::xml_node part, int nr, double scale, const QString& location, bool still) {
    Build(side, part, nr, scale, still, location);
}

void RebuildClipart(CanvasSide& side, int16_t part, bool overview) {
    const QString location = side.cover ? QStringLiteral("modVendaroExtra:CreateClpCover") : QStringLiteral("modVendaroExtra:CreateClpPage");
    const double scale = overview ? double(fScale) : double(side.Scale()) * side.zoom;
    BuildPartClipart(side, side.Element(part), part, scale, location, overview);
}

} // namespace clipart
