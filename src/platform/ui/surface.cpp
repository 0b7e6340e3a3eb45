/*
 * Loads pictures, optionally decoded ahead on several threads, and implements a drawing surface
 * that keeps its drawings in an image layer apart from the widget. Drawing methods convert the
 * scale's units to widget pixels and pass a paint function to draw(), which applies it to the
 * lasting layer or, while a paint handler runs, to a temporary one. paintSurface() then stacks
 * back colour, picture, layer and paint layer. Layers may cover just a part of the widget, so each
 * has an origin that drawing subtracts and painting adds back.
 */
#include "platform/ui/surface.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/ui/control.h"
#include "platform/ui/twips.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using PrefetchKey = std::tuple<QString, int, int>;

// Shared by the decoding threads and the loads, so pictures is read and changed only with lock
// held.
struct Prefetched {
    std::mutex lock;
    // Each picture with the number of loads still to take it (one decode serves them all).
    std::map<PrefetchKey, std::pair<QImage, int>> pictures;
};

Prefetched& prefetched() {
    static Prefetched p;
    return p;
}

} // namespace

// Returns once everything is decoded. Requests are first counted by native path and size: the same
// file asked for three times at one size becomes one decode with a count of 3, while a second size
// of it is a decode of its own.
void PrefetchPictures(const std::vector<std::pair<QString, QSize>>& pictures) {
    if (pictures.empty()) return;
    std::map<PrefetchKey, int> uses;
    for (const auto& [path, size] : pictures) ++uses[{NativePath(path), size.width(), size.height()}];
    std::vector<std::pair<PrefetchKey, int>> work(uses.begin(), uses.end());
    std::atomic<size_t> next{0};
    // The atomic counter hands each index to one thread, so work, which no longer changes, needs
    // no lock.
    const auto run = [&] {
        for (size_t i = next++; i < work.size(); i = next++) {
            const auto& [key, count] = work[i];
            // A picture that cannot be read is kept as such: its load reports it without a second decode.
            QImage img = DecodePicture(std::get<0>(key), QSize(std::get<1>(key), std::get<2>(key)));
            // Taken only after the decode, so that threads wait for each other just while storing
            // a result. An entry already there under the same key is replaced, count included.
            std::lock_guard<std::mutex> hold(prefetched().lock);
            prefetched().pictures[key] = {std::move(img), count};
        }
    };
    // The calling thread works too, so the pool gets one thread less: 3 pictures on 16 cores make
    // 3 workers, 2 of them in the pool. hardware_concurrency() may return 0, which the clamp
    // raises to 1.
    const size_t threads = std::min<size_t>(work.size(), std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (std::thread& t : pool) t.join();
}

// Drops results that no load has taken; a later load of such a picture decodes it again.
void ForgetPrefetchedPictures() {
    std::lock_guard<std::mutex> hold(prefetched().lock);
    prefetched().pictures.clear();
}

// An empty path gives a null image, while a missing or unreadable file raises an error. A picture
// decoded ahead is used only if path and size both match the request; without a valid size the
// store is not consulted.
QImage LoadPicture(const QString& path, QSize atLeast) {
    if (path.isEmpty()) return {};
    const QString native = NativePath(path);
    if (!FactsOfNative(native).Regular) Raise(errFileNotFound);
    bool failedAhead = false;
    if (atLeast.isValid() && !atLeast.isEmpty()) {
        std::lock_guard<std::mutex> hold(prefetched().lock);
        const auto it = prefetched().pictures.find({native, atLeast.width(), atLeast.height()});
        if (it != prefetched().pictures.end()) {
            // Copied before the count goes down, since the last use erases the entry. With a count
            // of 2 the first load leaves 1 and the second removes it.
            QImage img = it->second.first;
            if (--it->second.second <= 0) prefetched().pictures.erase(it);
            if (!img.isNull()) return img;
            failedAhead = true;
        }
    }
    // Checked from the declared size before any decode here, and ahead of failedAhead, so that an
    // oversized picture is reported with the limit rather than as merely invalid.
    if (TooManyPixels(DeclaredPictureSize(native)))
        Raise(errInvalidPicture, QStringLiteral("More than %1 megapixels: ").arg(kMaxPicturePixels / 1'000'000) + path);
    if (failedAhead) Raise(errInvalidPicture);
    QImage img = DecodePicture(native, atLeast);
    if (img.isNull()) Raise(errInvalidPicture);
    return img;
}

namespace {
int px(double v) { return static_cast<int>(std::lround(v)); }

// Images drawn on carry the screen's resolution, so that fonts in points come out as on screen.
void setScreenResolution(QImage& img) {
    // 1440 twips make an inch of 0.0254 metres: 15 twips a pixel is 96 dots an inch, or 3780 a
    // metre after rounding.
    img.setDotsPerMeterX(px(1440.0 / TwipsPerPixelX() / 0.0254));
    img.setDotsPerMeterY(px(1440.0 / TwipsPerPixelY() / 0.0254));
}

QImage transparentImage(const QSize& size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is blended into it.
    img.fill(Qt::transparent);
    setScreenResolution(img);
    return img;
}

// The pen's draw modes as raster operations; copy pen (and the modes that ignore what is below)
// paint normally.
QPainter::CompositionMode penMode(int drawMode, bool& rasterOp) {
    // Tells draw() whether the mode combines with the colours below. If so, the target has to be
    // made opaque first; the default case clears the flag.
    rasterOp = true;
    switch (drawMode) {
    case vbNotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case vbMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case vbNotCopyPen: return QPainter::RasterOp_NotSource;
    case vbMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case vbInvert: return QPainter::RasterOp_NotDestination;
    case vbXorPen: return QPainter::RasterOp_SourceXorDestination;
    case vbNotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case vbMaskPen: return QPainter::RasterOp_SourceAndDestination;
    case vbNotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case vbMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case vbMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case vbMergePen: return QPainter::RasterOp_SourceOrDestination;
    default: rasterOp = false; return QPainter::CompositionMode_SourceOver;
    }
}

// Same contract as penMode(): opcodes not listed paint normally and clear the flag.
QPainter::CompositionMode pictureMode(int opcode, bool& rasterOp) {
    rasterOp = true;
    switch (opcode) {
    case vbSrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case vbSrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case vbSrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case vbSrcErase: return QPainter::RasterOp_SourceAndNotDestination;
    case vbNotSrcCopy: return QPainter::RasterOp_NotSource;
    case vbNotSrcErase: return QPainter::RasterOp_NotSourceAndNotDestination;
    case vbMergePaint: return QPainter::RasterOp_NotSourceOrDestination;
    case vbDstInvert: return QPainter::RasterOp_NotDestination;
    default: rasterOp = false; return QPainter::CompositionMode_SourceOver;
    }
}

// Styles not listed give NoBrush, which callers test for to leave the inside of a shape unpainted.
Qt::BrushStyle brushStyle(int fillStyle) {
    switch (fillStyle) {
    case vbFSSolid: return Qt::SolidPattern;
    case vbHorizontalLine: return Qt::HorPattern;
    case vbVerticalLine: return Qt::VerPattern;
    case vbUpwardDiagonal: return Qt::BDiagPattern;
    case vbDownwardDiagonal: return Qt::FDiagPattern;
    case vbCross: return Qt::CrossPattern;
    case vbDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

// The pixels from a to b, both included.
QRect spanRect(const QPoint& a, const QPoint& b) { return QRect(a, b).normalized(); }

QStringList textLines(const QString& text) {
    QString t = text;
    // The pair goes first: replacing the lone carriage return before it would turn one break into
    // two. Empty text still yields one empty line, which TextHeight() counts as a line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}
} // namespace

QFont DrawingSurface::SurfaceFont() const {
    const QWidget* w = SurfaceWidget();
    return w ? w->font() : QFont();
}

void DrawingSurface::SetSurfaceBackColor(int color) {
    m_backColor = color;
    if (QWidget* w = SurfaceWidget()) w->update();
}

void DrawingSurface::SetPicture(const QImage& picture) {
    m_picture = picture;
    pictureChanged();
    if (QWidget* w = SurfaceWidget()) w->update();
}

// Repaints just the given rectangle, in widget pixels, so it has to cover whatever differs from
// the previous picture; an empty one asks for no repaint.
void DrawingSurface::SetPicture(const QImage& picture, const QRect& changed) {
    m_picture = picture;
    pictureChanged();
    if (QWidget* w = SurfaceWidget(); w && !changed.isEmpty()) w->update(changed);
}

void DrawingSurface::LoadPictureFile(const QString& path) { SetPicture(LoadPicture(path)); }

void DrawingSurface::SetAutoSize(bool on) {
    m_autoSize = on;
    pictureChanged();
}

// Leaving the user scale resets the origin but keeps the user extents, so coming back to it later
// finds them again unless one of them is 0.
void DrawingSurface::SetScaleMode(int mode) {
    m_scaleMode = mode;
    if (mode != vbUser) {
        m_scaleLeft = m_scaleTop = 0;
    } else if (m_userWidth == 0 || m_userHeight == 0) {
        // Entering the user scale keeps the current extent in twips, as a starting point.
        const QWidget* w = SurfaceWidget();
        m_userWidth = w ? w->width() * TwipsPerPixelX() : 0;
        m_userHeight = w ? w->height() * TwipsPerPixelY() : 0;
    }
}

void DrawingSurface::SetUserScale(double left, double top, double width, double height) {
    m_scaleMode = vbUser;
    m_scaleLeft = left;
    m_scaleTop = top;
    m_userWidth = width;
    m_userHeight = height;
}

// Divides the twips of a pixel by the twips of a unit: 20 for a point, 1440 for an inch, 120
// across and 240 down for a character. At 15 twips a pixel, one pixel is 0.75 points. Modes not
// listed count as twips.
static double modeUnitsPerPixel(int mode, bool horizontal) {
    const double tpp = horizontal ? TwipsPerPixelX() : TwipsPerPixelY();
    switch (mode) {
    case vbPixels: return 1.0;
    case vbPoints: return tpp / 20.0;
    case vbInches: return tpp / 1440.0;
    case vbMillimeters: return tpp * 25.4 / 1440.0;
    case vbCentimeters: return tpp * 2.54 / 1440.0;
    case vbCharacters: return tpp / (horizontal ? 120.0 : 240.0);
    default: return tpp;
    }
}

// In the user scale the ratio follows the widget's present size: 100 units over 400 pixels are
// 0.25 a pixel, and 0.5 once the widget is 200 wide. A negative extent makes the ratio negative,
// which reverses the axis.
double DrawingSurface::unitsPerPixel(bool horizontal) const {
    if (m_scaleMode == vbUser) {
        const QWidget* w = SurfaceWidget();
        const double pixels = w ? (horizontal ? w->width() : w->height()) : 0;
        const double units = horizontal ? m_userWidth : m_userHeight;
        // An empty area or scale has no ratio: treat the units as twips.
        if (pixels <= 0 || units == 0) return horizontal ? TwipsPerPixelX() : TwipsPerPixelY();
        return units / pixels;
    }
    return modeUnitsPerPixel(m_scaleMode, horizontal);
}

double DrawingSurface::ScaleWidth() const {
    if (m_scaleMode == vbUser) return m_userWidth;
    const QWidget* w = SurfaceWidget();
    return w ? w->width() * modeUnitsPerPixel(m_scaleMode, true) : 0;
}

double DrawingSurface::ScaleHeight() const {
    if (m_scaleMode == vbUser) return m_userHeight;
    const QWidget* w = SurfaceWidget();
    return w ? w->height() * modeUnitsPerPixel(m_scaleMode, false) : 0;
}

// Setting one extent switches to the user scale with its origin at 0. The other extent is read
// before the switch, so it keeps its value in the old units; if the user scale is already on,
// origin and other extent stay.
void DrawingSurface::SetScaleWidth(double v) {
    if (m_scaleMode != vbUser) SetUserScale(0, 0, v, ScaleHeight());
    else m_userWidth = v;
}

void DrawingSurface::SetScaleHeight(double v) {
    if (m_scaleMode != vbUser) SetUserScale(0, 0, ScaleWidth(), v);
    else m_userHeight = v;
}

double DrawingSurface::UnitsToPixelsX(double v, bool position) const {
    if (position) v -= m_scaleLeft;
    return v / unitsPerPixel(true);
}

double DrawingSurface::UnitsToPixelsY(double v, bool position) const {
    if (position) v -= m_scaleTop;
    return v / unitsPerPixel(false);
}

double DrawingSurface::PixelsToUnitsX(double p, bool position) const {
    const double v = p * unitsPerPixel(true);
    return position ? v + m_scaleLeft : v;
}

double DrawingSurface::PixelsToUnitsY(double p, bool position) const {
    const double v = p * unitsPerPixel(false);
    return position ? v + m_scaleTop : v;
}

namespace {

// A control larger than this and than kFarLarger times the room its container gives it keeps a layer
// of only the part that room can show; any other keeps its whole client area, so that a zoomed
// canvas scrolled in its viewport shows what was drawn on it.
constexpr int kFarLarger = 4;
constexpr int kAlwaysWhole = 4096;

// Both limits must be passed: 5000 pixels in a room of 1000 are far larger (over 4096 and over
// 4000), in a room of 1500 they are not. The 64-bit product cannot overflow.
bool farLarger(int own, int room) { return own > kAlwaysWhole && qint64(own) > qint64(kFarLarger) * room; }

// The part of w (in its pixels) a layer keeps: its whole area, or what its container's own part shows.
QRect keptArea(const QWidget* w) {
    const QRect own = w->rect();
    const QWidget* parent = w->isWindow() ? nullptr : w->parentWidget();
    if (!parent) return own;
    // Recursion carries the limits of outer containers inwards, and the shift expresses them in
    // w's own pixels: a child at x = -3000 in a viewport 800 wide has a room that starts at 3000.
    // If the child is scrolled out of view, the intersection below may be empty.
    const QRect room = keptArea(parent).translated(-w->pos());
    if (!farLarger(own.width(), room.width()) && !farLarger(own.height(), room.height())) return own;
    return own & room;
}

} // namespace

// Never empty: with no widget or nothing to show it is one pixel, so that a layer made from it is
// a valid image that can be painted on.
QRect DrawingSurface::layerArea() const {
    const QWidget* w = SurfaceWidget();
    const QRect area = w ? keptArea(w) : QRect();
    return area.isEmpty() ? QRect(0, 0, 1, 1) : area;
}

QPoint DrawingSurface::LayerOrigin() const {
    syncLayerSize();
    return m_layerOrigin;
}

// Makes the layer on first need and enlarges it when the wanted area is no longer covered. A layer
// that covers more than needed is left alone, so shrinking a control and widening it again loses
// no drawing.
void DrawingSurface::syncLayerSize() const {
    const QRect want = layerArea();
    const QRect have(m_layerOrigin, m_layer.size());
    if (!m_layer.isNull() && have.contains(want)) return;
    // A far larger control keeps only what it can show now: where it showed before is not added on.
    const QWidget* w = SurfaceWidget();
    // Otherwise old and new areas are united: a 200 x 100 layer for a control now 150 x 300
    // becomes 200 x 300.
    const QRect kept = m_layer.isNull() || (w && want != w->rect()) ? want : want | have;
    QImage grown = transparentImage(kept.size());
    if (!m_layer.isNull() && kept.intersects(have)) {
        QPainter p(&grown);
        // Copies the old pixels with their alpha as they are instead of blending them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(have.topLeft() - kept.topLeft(), m_layer);
    }
    m_layer = grown;
    // Image and origin have to change together, since drawing and painting place the layer by this
    // origin.
    m_layerOrigin = kept.topLeft();
}

QImage& DrawingSurface::Layer() {
    syncLayerSize();
    // The caller may write through the reference unseen, so the layer counts as drawn from here
    // on; without the mark paintSurface() would skip it.
    m_layerDrawn = true;
    return m_layer;
}

// Chooses where drawing goes: the temporary layer while a paint handler runs, else the lasting
// one, brought up to size and marked as drawn.
QImage& DrawingSurface::target() {
    if (m_inPaint) {
        // Made when the paint handler first draws: most paints of a control draw nothing of their own.
        if (m_paintLayer.isNull()) m_paintLayer = transparentImage(layerArea().size());
        return m_paintLayer;
    }
    syncLayerSize();
    m_layerDrawn = true;
    return m_layer;
}

// Ask for it after target(), which may move m_layerOrigin while resizing the layer.
QPoint DrawingSurface::targetOrigin() const { return m_inPaint ? m_paintOrigin : m_layerOrigin; }

void DrawingSurface::changed() {
    if (m_inPaint) return; // the paint under way shows it
    if (QWidget* w = SurfaceWidget()) w->update();
}

// Inside a paint handler this clears only what the handler has drawn so far; the lasting layer
// stays. Outside, the layer's memory is kept, but clearing m_layerDrawn lets paintSurface() skip
// it until the next drawing.
void DrawingSurface::Cls() {
    // A layer not made yet is clear already.
    if (QImage& t = m_inPaint ? m_paintLayer : m_layer; !t.isNull()) t.fill(Qt::transparent);
    if (!m_inPaint) m_layerDrawn = false;
    CurrentX = CurrentY = 0;
    changed();
}

// Puts the fields back to their starting values without asking for a repaint. Freeing the layer
// goes with a zero origin and a cleared drawn mark, and the next drawing makes a new one.
void DrawingSurface::ResetSurface() {
    m_picture = QImage();
    m_layer = QImage();
    m_layerOrigin = QPoint();
    m_layerDrawn = false;
    m_autoRedraw = m_autoSize = false;
    m_scaleMode = vbTwips;
    m_scaleLeft = m_scaleTop = m_userWidth = m_userHeight = 0;
    m_backColor = int(0x8000000Fu); // the system's button face
    CurrentX = CurrentY = 0;
    ForeColorValue = 0;
    DrawWidth = 1;
    DrawMode = vbCopyPen;
    DrawStyle = vbSolid;
    FillColor = 0;
    FillStyle = vbFSTransparent;
    FontTransparent = true;
}

void DrawingSurface::paintSurface(QPainter& p, const std::function<void()>& paintEvent, bool ground) const {
    const QWidget* w = SurfaceWidget();
    if (!w) return;
    if (ground) p.fillRect(w->rect(), ToQColor(m_backColor));
    if (!m_picture.isNull()) p.drawImage(0, 0, m_picture);
    // A layer nobody drew on is clear: it is neither made nor blended (animated controls and the
    // pages under them repaint often, and the first paint of the window would fill one per control).
    if (m_layerDrawn) {
        syncLayerSize();
        p.drawImage(m_layerOrigin, m_layer);
    }
    // A paint that starts while a handler is running does not call a handler again, as that would
    // throw away the paint layer in use.
    if (paintEvent && !m_inPaint) {
        const QRect area = layerArea();
        m_paintLayer = QImage();
        m_paintOrigin = area.topLeft();
        // While this is set, target() sends drawing to the paint layer and changed() stays quiet.
        // Otherwise drawing in the handler would schedule the next paint, which would run the
        // handler again, and so on.
        m_inPaint = true;
        paintEvent();
        m_inPaint = false;
        if (!m_paintLayer.isNull()) p.drawImage(m_paintOrigin, m_paintLayer);
        m_paintLayer = QImage();
    }
}

// Renders back colour, picture and layer into an opaque image. No handler is passed on, so what a
// paint handler draws is not part of it. A widget without area still gives one pixel, since a
// painter cannot work on a null image.
QImage DrawingSurface::Image() const {
    const QWidget* w = SurfaceWidget();
    QImage out(w ? w->size().expandedTo(QSize(1, 1)) : QSize(1, 1), QImage::Format_RGB32);
    setScreenResolution(out);
    QPainter p(&out);
    // As data the picture stands on the program's own colours: what is made of it never depends
    // on the desktop's theme.
    if (IsSystemColor(m_backColor)) p.fillRect(out.rect(), ToQColor(OwnColor(m_backColor)));
    // The ground is painted once: above for a system colour, by paintSurface() for any other.
    paintSurface(p, {}, !IsSystemColor(m_backColor));
    return out;
}

// --- drawing -----------------------------------------------------------------------------------

void DrawingSurface::flattenUnder(QImage& t, QPoint origin, const QRect& r) const {
    if (r.isEmpty()) return;
    QImage under(r.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&under);
        p.translate(-r.topLeft());
        p.fillRect(r, ToQColor(m_backColor));
        if (!m_picture.isNull()) p.drawImage(0, 0, m_picture);
        // While a handler runs, t is the paint layer and the lasting one lies beneath it.
        // Otherwise t is the lasting layer itself, drawn once by the next step.
        if (&t != &m_layer) p.drawImage(m_layerOrigin, m_layer);
        p.drawImage(origin, t);
    }
    QPainter p(&t);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r.topLeft() - origin, under);
}

// The drawing methods all end up here. The affected rectangle is in widget pixels and must cover
// whatever paint touches, because only that part is flattened for a raster operation. If it lies
// wholly outside the target, paint is not called and no repaint is asked for.
void DrawingSurface::draw(const QRect& affected, bool rasterOp, int compositionMode,
                          const std::function<void(QPainter&)>& paint) {
    QImage& t = target();
    const QPoint origin = targetOrigin();
    const QRect r = affected & QRect(origin, t.size());
    if (r.isEmpty()) return;
    if (rasterOp) flattenUnder(t, origin, r);
    {
        QPainter p(&t);
        // Lets paint use widget pixels although the layer may begin elsewhere.
        p.translate(-origin);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::SmoothPixmapTransform, SmoothStretch);
        p.setCompositionMode(static_cast<QPainter::CompositionMode>(compositionMode));
        paint(p);
    }
    changed();
}

// Dash styles, and the invisible one, count only at width 1: a DrawWidth of 3 with vbDash gives a
// solid line. Widths below 1 are taken as 1.
QPen DrawingSurface::pen(int color) const {
    const int width = std::max(1, DrawWidth);
    QPen pen(ToQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (width == 1) {
        switch (DrawStyle) {
        case vbDash: pen.setStyle(Qt::DashLine); break;
        case vbDot: pen.setStyle(Qt::DotLine); break;
        case vbDashDot: pen.setStyle(Qt::DashDotLine); break;
        case vbDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        case vbInvisible: pen.setStyle(Qt::NoPen); break;
        default: break;
        }
    }
    return pen;
}

void DrawingSurface::drawWithPen(const QRect& affected, int color, const std::function<void(QPainter&)>& paint) {
    if (DrawMode == vbNop) return;
    // Blackness and whiteness ignore the pen's colour and what is below.
    if (DrawMode == vbBlackness) color = 0;
    if (DrawMode == vbWhiteness) color = 0xFFFFFF;
    bool rasterOp = false;
    const QPainter::CompositionMode mode = penMode(DrawMode, rasterOp);
    // A stroke reaches beyond the shape by about half its width; a margin of the full width is
    // sure to hold it.
    const int grow = std::max(1, DrawWidth);
    draw(affected.adjusted(-grow, -grow, grow, grow), rasterOp, mode, [&](QPainter& p) {
        p.setPen(pen(color));
        paint(p);
    });
}

void DrawingSurface::PSet(double x, double y, std::optional<int> color) {
    const QPoint at(px(UnitsToPixelsX(x, true)), px(UnitsToPixelsY(y, true)));
    CurrentX = x;
    CurrentY = y;
    const int c = color.value_or(ForeColorValue);
    const int width = std::max(1, DrawWidth);
    drawWithPen(QRect(at, QSize(1, 1)), c, [&](QPainter& p) {
        if (width == 1) {
            p.drawPoint(at);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(c));
            // The half pixel centres the disc on the pixel: width 5 at x = 10 runs from 8 to 13,
            // which is pixels 8 to 12.
            p.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), width / 2.0, width / 2.0);
        }
    });
}

// Composes a single pixel in the order paintSurface() uses, so the cost of blending does not grow
// with the surface. Gives -1 without a widget or outside its area.
int DrawingSurface::Point(double x, double y) const {
    const QWidget* w = SurfaceWidget();
    if (!w) return -1;
    const int ix = px(UnitsToPixelsX(x, true)), iy = px(UnitsToPixelsY(y, true));
    if (!w->rect().contains(ix, iy)) return -1;
    // One pixel of what paintSurface shows, read as Image() reads it: on the program's own colours.
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&one);
        // Moves the wanted pixel to 0, 0, the only one the image has.
        p.translate(-ix, -iy);
        p.fillRect(QRect(ix, iy, 1, 1), ToQColor(OwnColor(m_backColor)));
        if (!m_picture.isNull()) p.drawImage(0, 0, m_picture);
        syncLayerSize();
        p.drawImage(m_layerOrigin, m_layer);
        // Lets a paint handler read back what it has just drawn.
        if (m_inPaint) p.drawImage(m_paintOrigin, m_paintLayer);
    }
    return FromQColor(QColor::fromRgb(one.pixel(0, 0)));
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, std::optional<int> color, bool box, bool fill) {
    const QPoint a(px(UnitsToPixelsX(x1, true)), px(UnitsToPixelsY(y1, true)));
    const QPoint b(px(UnitsToPixelsX(x2, true)), px(UnitsToPixelsY(y2, true)));
    // Kept in units rather than rounded pixels, so a chain of LineTo() calls does not gather
    // rounding errors.
    CurrentX = x2;
    CurrentY = y2;
    const int c = color.value_or(ForeColorValue);
    const QRect span = spanRect(a, b);
    drawWithPen(span, c, [&](QPainter& p) {
        if (!box) {
            p.drawLine(a, b);
            return;
        }
        // fill counts only together with box and uses the line's colour. Without it the inside
        // follows FillStyle and FillColor, and the outline is drawn on top.
        if (fill) {
            p.fillRect(span, ToQColor(c));
            return;
        }
        const Qt::BrushStyle style = brushStyle(FillStyle);
        if (style != Qt::NoBrush) p.fillRect(span, QBrush(ToQColor(FillColor), style));
        // A stroked rectangle covers one pixel more than its size: this one ends on b.
        p.drawRect(QRect(span.topLeft(), span.size() - QSize(1, 1)));
    });
}

void DrawingSurface::LineTo(double x2, double y2, std::optional<int> color, bool box, bool fill) {
    Line(CurrentX, CurrentY, x2, y2, color, box, fill);
}

void DrawingSurface::Circle(double x, double y, double radius, std::optional<int> color, double aspect) {
    const QPointF centre(UnitsToPixelsX(x, true), UnitsToPixelsY(y, true));
    CurrentX = x;
    CurrentY = y;
    // Measured in horizontal units even where the vertical scale differs, so a circle stays round
    // on screen.
    const double r = std::abs(UnitsToPixelsX(radius, false));
    if (aspect <= 0) aspect = 1.0;
    // The radius is that of the longer axis.
    const double rx = aspect <= 1 ? r : r / aspect;
    // The aspect is height over width: a radius of 100 pixels gives 100 x 50 at 0.5 and 50 x 100
    // at 2. Zero or negative values were set to 1 above.
    const double ry = aspect <= 1 ? r * aspect : r;
    const int c = color.value_or(ForeColorValue);
    const QRect bounds = QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry).toAlignedRect();
    drawWithPen(bounds, c, [&](QPainter& p) {
        const Qt::BrushStyle style = brushStyle(FillStyle);
        if (style != Qt::NoBrush) p.setBrush(QBrush(ToQColor(FillColor), style));
        p.drawEllipse(centre, rx, ry);
    });
}

void DrawingSurface::PaintPicture(const QImage& picture, double x, double y, double w, double h, double sx,
                                  double sy, double sw, double sh, int opcode) {
    if (picture.isNull()) Raise(errInvalidPicture);
    // Source sizes use the same units as the destination, without its origin.
    const int srcX = px(UnitsToPixelsX(sx, false)), srcY = px(UnitsToPixelsY(sy, false));
    // NaN stands for a size not given: the source then runs to the picture's edge, and the
    // destination takes the size of the clipped source.
    int srcW = std::isnan(sw) ? picture.width() - srcX : px(UnitsToPixelsX(sw, false));
    int srcH = std::isnan(sh) ? picture.height() - srcY : px(UnitsToPixelsY(sh, false));
    bool flipX = srcW < 0, flipY = srcH < 0;
    QRect source = QRect(srcX, srcY, std::abs(srcW), std::abs(srcH));
    // A negative size runs back from the start point: x = 100 with a width of -30 reads pixels 70
    // to 99, mirrored.
    if (srcW < 0) source.moveLeft(srcX + srcW);
    if (srcH < 0) source.moveTop(srcY + srcH);
    source &= picture.rect();
    if (source.isEmpty()) return;

    const int dx = px(UnitsToPixelsX(x, true)), dy = px(UnitsToPixelsY(y, true));
    const int dw = std::isnan(w) ? source.width() : px(UnitsToPixelsX(w, false));
    const int dh = std::isnan(h) ? source.height() : px(UnitsToPixelsY(h, false));
    if (dw == 0 || dh == 0) return;
    // Mirrored source and mirrored destination cancel out, hence a toggle rather than setting the
    // flag.
    if (dw < 0) flipX = !flipX;
    if (dh < 0) flipY = !flipY;
    const QRect dest(dw < 0 ? dx + dw : dx, dh < 0 ? dy + dh : dy, std::abs(dw), std::abs(dh));

    QImage part = picture.copy(source);
    if (flipX || flipY) part = part.mirrored(flipX, flipY);
    bool rasterOp = false;
    const QPainter::CompositionMode mode = pictureMode(opcode, rasterOp);
    draw(dest, rasterOp, mode, [&](QPainter& p) { p.drawImage(dest, part); });
}

// Prints line by line from the current point, always painting normally whatever DrawMode says.
// Empty lines draw nothing but still move the point.
void DrawingSurface::Print(const QString& text, bool newLine) {
    const QFont font = SurfaceFont();
    const QStringList lines = textLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const double lineHeight = TextHeight(QString());
        const double width = TextWidth(line);
        if (!line.isEmpty()) {
            const QRect area = QRectF(UnitsToPixelsX(CurrentX, true), UnitsToPixelsY(CurrentY, true),
                                      std::abs(UnitsToPixelsX(width, false)), std::abs(UnitsToPixelsY(lineHeight, false)))
                                   .toAlignedRect();
            const int c = ForeColorValue;
            draw(area, false, QPainter::CompositionMode_SourceOver, [&](QPainter& p) {
                if (!FontTransparent) p.fillRect(area, ToQColor(m_backColor));
                p.setFont(font);
                p.setPen(ToQColor(c));
                p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
            });
        }
        const bool last = i == lines.size() - 1;
        // Without newLine the point stays behind the last line, so the next Print() goes on there.
        // Printing two lines this way returns to the left edge once, then moves right by the width
        // of the second.
        if (last && !newLine) {
            CurrentX += width;
        } else {
            CurrentX = m_scaleLeft;
            CurrentY += lineHeight;
        }
    }
}

// The widest line decides, so text with breaks is not measured as one long line. The result is a
// distance, without the scale's origin.
double DrawingSurface::TextWidth(const QString& text) const {
    const QFontMetricsF fm(SurfaceFont(), SurfaceWidget());
    double widest = 0;
    for (const QString& line : textLines(text)) widest = std::max(widest, fm.horizontalAdvance(line));
    return PixelsToUnitsX(widest, false);
}

double DrawingSurface::TextHeight(const QString& text) const {
    const QFontMetricsF fm(SurfaceFont(), SurfaceWidget());
    // Line count times line spacing: three lines at 16 pixels are 48, converted to units. Empty
    // text gives one line, the step Print() moves down by.
    return PixelsToUnitsY(fm.lineSpacing() * textLines(text).size(), false);
}

} // namespace platform
