/*
 * Repeats a tile picture over a canvas at a size that follows the scale of the shown page or cover
 * part. Both public overloads hand the shared worker a callback that yields the shown size in
 * twips and the real size in millimetres. The worker loads the tile, calls back, turns each axis
 * into a step and paints one composed image. Twips per pixel and, in the overload with an overview
 * box, zoom and page size are shared state read at drawing time.
 */
#include "canvas/pattern.h"

#include "app/folders.h"
#include "app/startup_state.h"
#include "document/album_spec.h"
#include "app/main_window_link.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/surface.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace modGlobal {

namespace {

// Without a canvas or widget this gives 0, which PatternStep turns into its minimum step rather
// than an error.
int canvasPixels(const platform::DrawingSurface* canvas, bool width) {
    const QWidget* w = canvas ? canvas->SurfaceWidget() : nullptr;
    return w ? (width ? w->width() : w->height()) : 0;
}

} // namespace

QString PatternPath(const QString& sFile) {
    return platform::ConfinedPath(DataFolderFor(QStringLiteral("Patterns\\")), sFile);
}

// A 1500 twip tile on a 210 mm page shown 5953 twips wide: the page is at about half its printed
// size, so 1500 * 0.5 * 0.8 gives a step of 600.
int32_t PatternStep(double tileTwips, double shownTwips, int mm, int twipsPerPixel) {
    // Floating-point division by 0 would not raise by itself.
    if (mm <= 0) platform::Raise(platform::errDivisionByZero);
    const float reduction = float(21.0 / 26.25);
    const float twipsPerMM = 56.692913f;
    const int32_t step = platform::RoundEven(tileTwips * shownTwips / (mm * double(twipsPerMM)) * reduction);
    // A step of 0 would never move on.
    return std::max<int32_t>(step, std::max(1, twipsPerPixel));
}

namespace {

struct ShownPart {
    double width = 0, height = 0;
    int widthMM = 0, heightMM = 0;
};

void drawPattern(platform::DrawingSurface& canvas, const QString& sFile, const std::function<ShownPart()>& shownPart) {
    platform::Guard g(QStringLiteral("modGlobal:DrawPattern"));
    const int tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
    QImage tile;
    const bool loaded = g.Step([&] {
        const QString path = PatternPath(sFile);
        // Raising inside the step sends a refused name down the same path as a failed load.
        if (path.isEmpty()) platform::Raise(platform::errFileNotFound);
        tile = platform::LoadPicture(path);
    });
    if (!loaded) return;
    const QWidget* surface = canvas.SurfaceWidget();
    if (!surface || surface->width() <= 0 || surface->height() <= 0) return;
    // The area in twips, and the tile's size at screen resolution.
    const int32_t W = int32_t(surface->width()) * tx, H = int32_t(surface->height()) * ty;
    const double tileW = double(tile.width()) * tx, tileH = double(tile.height()) * ty;
    // Both stay 0 if the callback or the first PatternStep raises, and the check after the step
    // then stops the drawing.
    int32_t TW = 0, TH = 0;
    g.Step([&] {
        const ShownPart shown = shownPart();
        TW = PatternStep(tileW, shown.width, shown.widthMM, tx);
        TH = PatternStep(tileH, shown.height, shown.heightMM, ty);
    });
    if (TW <= 0 || TH <= 0) return;
    g.Step([&] {
        // Column by column, each tile half a pixel larger than the step so that neighbours overlap.
        QImage tiled(surface->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, and see-through parts of the tile must let the
        // canvas show.
        tiled.fill(Qt::transparent);
        {
            QPainter p(&tiled);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(1.0 / tx, 1.0 / ty);
            const double w = TW + tx / 2.0, h = TH + ty / 2.0;
            // The 64-bit counters cannot overflow when a step is added near the 32-bit limit.
            for (int64_t x = 0; x <= W; x += TW)
                for (int64_t y = 0; y <= H; y += TH) p.drawImage(QRectF(double(x), double(y), w, h), tile);
        }
        canvas.PaintPicture(tiled, canvas.PixelsToUnitsX(0, true), canvas.PixelsToUnitsY(0, true));
    });
}

} // namespace

void DrawPattern(platform::DrawingSurface& canvas, const QString& sFile, const platform::DrawingSurface* overviewBox) {
    drawPattern(canvas, sFile, [&] {
        const int tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
        // The overview box is tested first, so it decides even while a cover part is shown.
        if (overviewBox) {
            return ShownPart{double(canvasPixels(overviewBox, true)) * tx, double(canvasPixels(overviewBox, false)) * ty,
                             iPageWidthMM, iPageHeightMM};
        }
        if (ShownViewOfWindow() == View::CoverPart)
            return ShownPart{double(lViewWidth) * fZoomCvr, double(lViewHeight) * fZoomCvr, iCoverWidthMM, iCoverHeightMM};
        return ShownPart{double(lViewWidth) * fZoom, double(lViewHeight) * fZoom, iPageWidthMM, iPageHeightMM};
    });
}

void DrawPattern(platform::DrawingSurface& canvas, const QString& sFile, double shownWidth, double shownHeight, int widthMM,
                 int heightMM) {
    drawPattern(canvas, sFile, [&] { return ShownPart{shownWidth, shownHeight, widthMM, heightMM}; });
}

} // namespace modGlobal
