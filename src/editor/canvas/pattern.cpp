/*
 * Repeats a picture tile over a canvas by filling an off-screen image of the canvas's size and
 * painting that image in one go. The steps run in order through one guard: a load that fails ends
 * the drawing, while a scale that fails falls back to 1. The scale comes from the views' shared
 * zoom or from the width ratio of two page canvases.
 */
#include "editor/canvas/pattern.h"

#include "app/folders.h"
#include "app/main_window_link.h"
#include "document/album_state.h"
#include "editor/canvas/view_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/surface.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace modGlobal {

namespace {

QString dataFolder() {
    QString folder = sDataFolder.isEmpty() ? platform::ProgramFile(QString()) : sDataFolder;
    // PatternPath appends the subfolder name directly, so the result must end in a separator.
    if (!folder.endsWith(u'\\') && !folder.endsWith(u'/')) folder += u'\\';
    return folder;
}

bool coverTabShown() {
    const Canvases* window = WindowCanvases();
    return window && window->ShownView() == View::CoverPart;
}

double canvasWidth(platform::DrawingSurface* canvas) {
    const QWidget* w = canvas ? canvas->SurfaceWidget() : nullptr;
    return w ? w->width() : 0;
}

double tileScale(bool thumbnail) {
    if (!thumbnail) {
        const double zoom = coverTabShown() ? fZoomCvr : fZoom;
        return std::isfinite(zoom) && zoom > 0 ? zoom : 1.0;
    }
    Canvases* window = WindowCanvases();
    if (!window) return 1.0;
    const double overview = canvasWidth(window->PageCanvas(0));
    const double page = canvasWidth(window->PageCanvas(iCurPage));
    // An overview canvas 200 pixels wide and an edited page's canvas 800 wide give 0.25, so a 100
    // pixel tile is drawn 25 wide. A missing canvas or zero width gives 1.
    return overview > 0 && page > 0 ? overview / page : 1.0;
}

} // namespace

QString PatternPath(const QString& sFile) {
    return platform::ConfinedPath(dataFolder() + QStringLiteral("Patterns\\"), sFile);
}

void DrawPattern(platform::DrawingSurface& canvas, const QString& sFile, bool bFlag) {
    platform::Guard g(QStringLiteral("modGlobal:DrawPattern"));
    QImage tile;
    const bool loaded = g.Step([&] {
        const QString path = PatternPath(sFile);
        // An empty path means the name was refused; raising makes it fail this step as an
        // unreadable file would.
        if (path.isEmpty()) platform::Raise(platform::errFileNotFound);
        tile = platform::LoadPicture(path);
    });
    if (!loaded) return;
    const double scale = g.Value(1.0, [&] { return tileScale(bFlag); });
    g.Step([&] {
        const QWidget* w = canvas.SurfaceWidget();
        if (!w || w->width() <= 0 || w->height() <= 0) return;
        // At least one pixel a tile, so that the tiles always cover the canvas in a bounded count.
        const int stepX = std::max(1, int(std::lround(tile.width() * scale)));
        const int stepY = std::max(1, int(std::lround(tile.height() * scale)));
        const QImage scaled = tile.scaled(stepX, stepY, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage tiled(w->size(), QImage::Format_ARGB32_Premultiplied);
        tiled.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is handed to the canvas.
            QPainter p(&tiled);
            p.fillRect(tiled.rect(), QBrush(scaled));
        }
        canvas.PaintPicture(tiled, canvas.PixelsToUnitsX(0, true), canvas.PixelsToUnitsY(0, true));
    });
}

} // namespace modGlobal
