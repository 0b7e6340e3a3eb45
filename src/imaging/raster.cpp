#include "imaging/raster.h"

#include "platform/ui/surface.h"

#include <QPainter>
#include <QThreadPool>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <memory>

namespace imaging {

namespace {
std::atomic<int> threadLimit{0};
}

void SetMaxThreads(int threads) { threadLimit = std::max(0, threads); }

void ForEachBand(int rows, int bandRows, const std::function<void(int, int)>& work, int maxThreads) {
    if (rows <= 0) return;
    bandRows = std::max(1, bandRows);
    const int bands = (rows + bandRows - 1) / bandRows;
    int cores = threadLimit > 0 ? threadLimit.load() : int(std::max(1u, std::thread::hardware_concurrency()));
    if (maxThreads > 0) cores = std::min(cores, maxThreads);
    const int threads = std::min(bands, cores);
    if (threads <= 1) {
        for (int b = 0; b < bands; ++b) work(b * bandRows, std::min(rows, (b + 1) * bandRows));
        return;
    }
    // The pool's threads outlive the call, so that a job costs no thread start-up. A helper that
    // starts late finds every band taken and leaves without touching the caller's work.
    struct Job {
        std::atomic<int> next{0};
        std::atomic<int> done{0};
        int bands = 0, bandRows = 0, rows = 0;
        const std::function<void(int, int)>* work = nullptr;
        void run() {
            for (int b = next++; b < bands; b = next++) {
                (*work)(b * bandRows, std::min(rows, (b + 1) * bandRows));
                if (++done == bands) done.notify_all();
            }
        }
    };
    auto job = std::make_shared<Job>();
    job->bands = bands;
    job->bandRows = bandRows;
    job->rows = rows;
    job->work = &work;
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int i = 1; i < threads; ++i) pool->start([job] { job->run(); });
    job->run();
    for (int d = job->done.load(); d < bands; d = job->done.load()) job->done.wait(d);
}

QImage SurfaceImage(const platform::DrawingSurface& surface) {
    QImage img = surface.Image();
    if (img.format() != QImage::Format_RGB32) img = img.convertToFormat(QImage::Format_RGB32);
    return img;
}

void StoreImage(platform::DrawingSurface& surface, const QImage& image) {
    QImage& layer = surface.Layer();
    const QPoint origin = surface.LayerOrigin();
    const QImage opaque = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // An opaque 32-bit pixel is the same word in the layer's premultiplied format: rows copy as they
    // are, the part of the image the layer keeps.
    const QRect part = QRect(origin, layer.size()) & opaque.rect();
    uchar* bits = layer.bits();
    const qsizetype bpl = layer.bytesPerLine();
    if (!part.isEmpty()) ForEachBand(part.height(), 256, [&](int y0, int y1) {
        for (int y = part.top() + y0; y < part.top() + y1; ++y)
            std::memcpy(bits + (y - origin.y()) * bpl + qsizetype(part.left() - origin.x()) * 4,
                        opaque.constScanLine(y) + qsizetype(part.left()) * 4, size_t(part.width()) * 4);
    }, 2); // memory bound
    if (QWidget* widget = surface.SurfaceWidget()) widget->update();
}

void ParallelogramCopy(QImage& dst, const QImage& src, const QRectF& source, QPointF p0, QPointF p1, QPointF p2,
                       bool smooth) {
    if (dst.isNull() || src.isNull() || source.width() <= 0 || source.height() <= 0) return;
    // In place the source must not change under the painters.
    const QImage from = (src.constBits() == dst.constBits()) ? src.copy() : src;
    const double w = source.width(), h = source.height();
    const QTransform map = QTransform::fromTranslate(-source.x(), -source.y()) *
                           QTransform((p1.x() - p0.x()) / w, (p1.y() - p0.y()) / w, (p2.x() - p0.x()) / h,
                                      (p2.y() - p0.y()) / h, p0.x(), p0.y());
    // A quarter turn or a mirror onto whole pixels moves pixels without blending them: filtering it
    // would only smear each pixel a little into its neighbours.
    const auto unit = [](double v) { return v == 0 || v == 1 || v == -1; };
    const auto whole = [](double v) { return v == std::round(v); };
    if (unit(map.m11()) && unit(map.m12()) && unit(map.m21()) && unit(map.m22()) && whole(map.dx()) && whole(map.dy()))
        smooth = false;
    if (dst.format() != QImage::Format_RGB32 && dst.format() != QImage::Format_ARGB32_Premultiplied)
        dst = dst.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only the part that is copied, and no copy at all for the whole picture.
    const QRect aligned = source.toAlignedRect() & from.rect();
    const QImage part = aligned == from.rect() ? from : from.copy(aligned);
    const QTransform partMap = QTransform::fromTranslate(aligned.x(), aligned.y()) * map;
    uchar* bits = dst.bits();
    const qsizetype bpl = dst.bytesPerLine();
    const QImage::Format format = dst.format();
    const int width = dst.width();
    ForEachBand(dst.height(), 64, [&](int y0, int y1) {
        // A band is a view on the rows of dst: no copy, and no painter shares a buffer with another.
        QImage band(bits + y0 * bpl, width, y1 - y0, bpl, format);
        QPainter p(&band);
        p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        p.setTransform(partMap * QTransform::fromTranslate(0, -y0));
        p.drawImage(0, 0, part);
    });
}

} // namespace imaging
