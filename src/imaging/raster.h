#pragma once
// Pixel helpers shared by the raster effects: the persistent image of a surface as a plain image and
// back, the parallelogram copy that turns a picture, and row bands spread over the cores.
//
// Work is cut into bands of a fixed height whatever the number of cores, so a result never depends
// on how many threads painted it.

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <functional>

namespace platform {
class DrawingSurface;
}

namespace imaging {

// Runs work(firstRow, endRow) over [0, rows) in bands of bandRows rows, on several threads when the
// job is large enough to pay for them; at most maxThreads of them when it is not 0.
void ForEachBand(int rows, int bandRows, const std::function<void(int, int)>& work, int maxThreads = 0);
// At most this many threads (0: one per core); tests compare one thread with many.
void SetMaxThreads(int threads);

// What the surface shows (back colour, picture, drawing), in an opaque 32-bit format.
QImage SurfaceImage(const platform::DrawingSurface& surface);
// Makes image, from the surface's top-left corner, the surface's persistent drawing.
void StoreImage(platform::DrawingSurface& surface, const QImage& image);

// Copies the source rectangle of src onto dst so that its upper-left, upper-right and lower-left
// corners land on p0, p1 and p2; pixels outside the parallelogram keep their value. dst and src
// may be the same image.
void ParallelogramCopy(QImage& dst, const QImage& src, const QRectF& source, QPointF p0, QPointF p1, QPointF p2,
                       bool smooth = true);

} // namespace imaging
