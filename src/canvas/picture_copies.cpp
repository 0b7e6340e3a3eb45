/*
 * Makes stretched and mirrored copies by drawing into picture boxes. Each function takes the
 * source's image out before it changes the destination, then sizes the destination before drawing,
 * because the drawing fills its current scale area.
 */
#include "canvas/picture_copies.h"

#include "platform/errors.h"
#include "platform/ui/picture_box.h"

#include <QImage>

namespace modGlobal {

void ResizePic(platform::PictureBox& picSource, platform::PictureBox& picDest, int32_t lWidth, int32_t lHeight) {
    platform::Guard g(QStringLiteral("modGlobal:ResizePic"));
    // Read first: the source may be the destination.
    const QImage source = picSource.Picture();
    // Persistent drawing must be on for Image() to return what is painted below.
    g.Step([&] {
        picDest.SetAutoRedraw(true);
        picDest.SetAutoSize(false);
    });
    g.Step([&] { picDest.Move(picDest.Left(), picDest.Top(), lWidth, lHeight); });
    g.Step([&] {
        picDest.Cls();
        picDest.SetPicture(QImage());
        if (!source.isNull()) picDest.PaintPicture(source, picDest.ScaleLeft(), picDest.ScaleTop(), picDest.ScaleWidth(), picDest.ScaleHeight());
    });
    // The image is taken before Cls, which would erase it.
    g.Step([&] {
        const QImage shown = picDest.Image();
        picDest.Cls();
        picDest.SetPicture(shown);
    });
}

void FlipHor(platform::PictureBox& picSource, platform::PictureBox& picDest) {
    platform::Guard g(QStringLiteral("modGlobal:FlipHor"));
    const QImage source = picSource.Image();
    g.Step([&] { picDest.SetScaleMode(picSource.ScaleMode()); });
    g.Step([&] { picDest.Move(picDest.Left(), picDest.Top(), picSource.Width(), picSource.Height()); });
    g.Step([&] {
        picDest.Cls();
        // Drawn over the whole box, so the image is the mirror whatever the box's picture is.
        const double w = picDest.ScaleWidth(), h = picDest.ScaleHeight();
        // The negative width draws leftwards from the right edge: in a box 200 wide starting at 0,
        // the source's left column lands at 200 and its right column at 0.
        picDest.PaintPicture(source, picDest.ScaleLeft() + w, picDest.ScaleTop(), -w, h);
    });
}

} // namespace modGlobal
