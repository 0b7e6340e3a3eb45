/*
 * Turns a picture about the centre of its unturned box and puts the result into an image control.
 * RotateImage sizes the work box to the picture and the output box to the work box, draws the
 * turned picture into the output box and copies that surface to the target. The drawing itself
 * works on a plain image; the variant for a surface fetches the surface's image, draws into it and
 * stores it back when something was drawn.
 */
#include "imaging/rotate_image.h"

#include "imaging/raster.h"
#include "platform/strings.h"
#include "platform/ui/graphics.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <cmath>

namespace modRotateImage {

using platform::RoundEven;

namespace {

// Swallows whatever f throws, so the steps after it still run: imgDst becomes visible again even
// when the drawing failed.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

} // namespace

int DrawRotatedPicture(QImage& dest, int32_t lLeft, int32_t lTop, float fAngle, const QImage& oPicture) {
    if (oPicture.isNull() || dest.isNull()) return 0;
    const int wp = oPicture.width(), hp = oPicture.height();
    const float hw = wp / 2.0f, hh = hp / 2.0f;
    // Single precision throughout, with the constants the turn has always used.
    const float theta = fAngle / 180.0f * 3.14159f;
    // a runs from the centre to the middle of the right side, b to the middle of the lower side.
    // For 100 x 50 turned by 90, a is (0, 50), b is (-25, 0) and c is (50, 25): the upper-left
    // corner lands on (75, -25) and the upper-right on (75, 75).
    const QPointF a(RoundEven(std::cos(theta) * hw), RoundEven(std::sin(theta) * hw));
    const QPointF b(RoundEven(std::cos(theta + 1.570795f) * hh), RoundEven(std::sin(theta + 1.570795f) * hh));
    const QPointF c(lLeft + hw, lTop + hh);
    const auto corner = [](QPointF p) { return QPointF(RoundEven(p.x()), RoundEven(p.y())); };
    imaging::ParallelogramCopy(dest, oPicture, QRectF(0, 0, wp, hp), corner(c - a - b), corner(c + a - b),
                               corner(c - a + b));
    return 1;
}

int DrawRotatedPicture(platform::DrawingSurface& dest, int32_t lLeft, int32_t lTop, float fAngle,
                       const QImage& oPicture, platform::Form*) {
    if (oPicture.isNull()) return 0;
    QImage img = imaging::SurfaceImage(dest);
    const int result = DrawRotatedPicture(img, lLeft, lTop, fAngle, oPicture);
    if (result) imaging::StoreImage(dest, img);
    return result;
}

void RotateImage(platform::Form* frm, platform::Image& imgDst, platform::Image& imgSrc, platform::PictureBox& picWork,
                 platform::PictureBox& picOut, int16_t iAngle) {
    const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
    step([&] { imgDst.SetVisible(false); });
    step([&] {
        picWork.SetPicture(imgSrc.Picture());
        const QImage& pic = picWork.Picture();
        if (!pic.isNull()) picWork.MoveTwips(picWork.LeftTwips(), picWork.TopTwips(), pic.width() * tx, pic.height() * ty);
    });
    step([&] {
        // Needs the size picWork got in the step before; without a picture that is the size
        // picWork already had.
        picOut.MoveTwips(picOut.LeftTwips(), picOut.TopTwips(), picWork.WidthTwips(), picWork.HeightTwips());
        picOut.SetAutoRedraw(true);
        picOut.Cls();
    });
    // iAngle counts counter-clockwise and the drawing clockwise, hence the minus sign.
    step([&] { DrawRotatedPicture(picOut, 0, 0, -float(iAngle), picWork.Picture(), frm); });
    step([&] {
        picOut.Refresh();
        imgDst.SetPicture(imaging::SurfaceImage(picOut));
    });
    step([&] { imgDst.SetVisible(true); });
}

} // namespace modRotateImage
