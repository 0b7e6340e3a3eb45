/*
 * Clips picture frames to ellipses, polygons and rounded rectangles by giving controls a window
 * region, and paints faded pictures. Control sizes arrive in twips and are divided by the global
 * twips per pixel; the pure functions in frameshapes turn the pixel sizes into regions, and the
 * modGlobal functions apply them. Steps run through a Guard, so the later code checks what an
 * earlier step managed to set before relying on it. The fade path takes a turned frame through the
 * rotation first, and paints an unturned one into its inner surface or its container before
 * blending.
 */
#include "canvas/frame_shapes.h"

#include "ui/frm_about.h"
#include "app/small_routines.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/pages.h"
#include "canvas/canvas_side.h"
#include "canvas/view_state.h"
#include "canvas/frame_shadow.h"
#include "imaging/drop_shadow.h"
#include "imaging/fade_picture.h"
#include "imaging/rotate_picture.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace modGlobal;

namespace frameshapes {

using platform::RoundEven;

// A box of 200 x 150 gets 150 / 10 = 15; a shorter side under about 5 pixels gives 0, which
// RoundRectRegion treats as square corners.
int32_t CornerSize(int32_t w, int32_t h) { return RoundEven(std::min(w, h) / 10.0); }

RoundBox RoundRectBox(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY,
                      float extra) {
    // Single precision, as the sides have always been measured.
    const float w = float(widthTwips) / float(twipsPerPixelX);
    const float h = float(heightTwips) / float(twipsPerPixelY);
    // The corner comes from the sides without `extra`, so the added pixel moves the edges and
    // leaves the curve alone. With 15 twips per pixel, 3000 x 2250 twips and an extra of 1 give
    // edges 201 and 151 and corner 15.
    return {RoundEven(w + extra), RoundEven(h + extra), CornerSize(RoundEven(w), RoundEven(h))};
}

// Builds the region from one-pixel rows in the top and bottom bands and a single rectangle between
// them. For a 10 x 10 box with a 4 x 4 corner, row 0 has its centre 1.5 above the corner's centre,
// an inset of about 0.68, and so covers x 1 to 8; row 1 has an inset of about 0.06 and is whole.
QRegion RoundRectRegion(int32_t right, int32_t bottom, int32_t ew, int32_t eh) {
    if (right <= 0 || bottom <= 0) return {};
    // A corner ellipse larger than the box is cut to the box, which keeps the left and right
    // curves from crossing.
    ew = std::min(ew, right);
    eh = std::min(eh, bottom);
    if (ew < 2 || eh < 2) return QRegion(0, 0, right, bottom);
    // A pixel belongs to the region when its centre lies inside the rounded outline; the rows of the
    // corner bands are cut, the rows between them are whole.
    const double rx = ew / 2.0, ry = eh / 2.0;
    const auto row = [&](int y) {
        const double yc = y + 0.5;
        // Vertical distance from the row's centre to the centre line of the nearer corner ellipse,
        // 0 for rows between the two lines.
        const double dy = yc < ry ? ry - yc : yc > bottom - ry ? yc - (bottom - ry) : 0;
        const double t = 1 - (dy * dy) / (ry * ry);
        const double inset = rx - rx * std::sqrt(std::max(0.0, t));
        // The first pixel whose centre, at left + 0.5, is not left of the outline; the next line
        // finds the last one on the right in the same way.
        const int left = int(std::ceil(inset - 0.5));
        const int last = int(std::floor(right - inset - 0.5));
        return QRect(left, y, last - left + 1, 1);
    };
    // QRegion::setRects needs rectangles that do not overlap and are sorted from top to bottom, so
    // the order top band, middle, bottom band matters.
    std::vector<QRect> rects;
    const int band = int(std::ceil(ry));
    for (int y = 0; y < std::min(band, bottom); ++y)
        if (QRect r = row(y); r.width() > 0) rects.push_back(r);
    if (bottom - 2 * band > 0) rects.push_back(QRect(0, band, right, bottom - 2 * band));
    // Starting no higher than `band` keeps a row from being added twice when the bands meet. An
    // ellipse 5 pixels high has a band of 3: the first loop takes rows 0 to 2, there is no middle,
    // and this loop takes 3 and 4.
    for (int y = std::max(band, bottom - band); y < bottom; ++y)
        if (QRect r = row(y); r.width() > 0) rects.push_back(r);
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

QRegion EllipticRegion(int32_t right, int32_t bottom) { return RoundRectRegion(right, bottom, right, bottom); }

// With the winding rule the centre of a five-pointed star drawn in one stroke stays filled; the
// odd-even rule would leave a hole there.
QRegion PolygonRegion(const QPolygon& points) { return QRegion(points, Qt::WindingFill); }

// Scales each axis by its own maximum, so the proportions follow the box: with maxima 100 and 100
// and a box of 200 x 150, the point 50,100 becomes 100,150. The smallest x and y are not
// subtracted, so a margin on the left or top is scaled along with the rest.
QPolygon ScalePolygon(const std::vector<QPoint>& points, double w, double h) {
    int32_t xmax = 0, ymax = 0;
    for (const QPoint& p : points) {
        xmax = std::max(xmax, int32_t(p.x()));
        ymax = std::max(ymax, int32_t(p.y()));
    }
    if (xmax <= 0 || ymax <= 0) return {};
    QPolygon out;
    for (const QPoint& p : points) out << QPoint(RoundEven(double(p.x()) / xmax * w), RoundEven(double(p.y()) / ymax * h));
    return out;
}

} // namespace frameshapes

namespace {

using platform::RoundEven;

// One picture slot's controls on the page or cover side.
struct Slot {
    CanvasSide& side;
    int16_t index;
    platform::PictureBox& frm() const { return side.frmPic(index); }
    platform::Image& pic() const { return side.pic(index); }
    platform::Shape& shp() const { return side.shpPic(index); }
    platform::PictureBox& frame() const { return side.framePic(index); }
    platform::Frame& rot() const { return side.frmPicRot(index); }
    platform::PictureBox& picRot() const { return side.picRot(index); }
    bool hasPic() const { return side.pic.Exists(index); }
    bool hasFrame() const { return side.framePic.Exists(index); }
    bool hasPicRot() const { return side.picRot.Exists(index); }
    // Whether the slot's entry in the picture list names a picture.
    bool placed() const { return index >= 0 && index < side.pictureFiles.size() && !side.pictureFiles[index].isEmpty(); }
};

void ApplyRoundBox(platform::PictureBox& box, float extra) {
    const frameshapes::RoundBox b =
        frameshapes::RoundRectBox(box.WidthTwips(), box.HeightTwips(), iTwipsPerPixelX, iTwipsPerPixelY, extra);
    box.SetWindowRegion(frameshapes::RoundRectRegion(b.right, b.bottom, b.corner, b.corner));
}

// One pair of the point text: "x,y " taken from the front of `rest`.
void ReadPoint(platform::Guard& g, QString& rest, QPoint& point) {
    const int comma = int(rest.indexOf(u','));
    g.Step([&] {
        if (comma < 0) platform::Raise(platform::errInvalidCall, QStringLiteral("A polygon point without ','"));
        point.setX(platform::CLng(rest.left(comma)));
    });
    // A last pair written without its closing blank is read to the end of the text.
    const int blank = int(rest.indexOf(u' ', std::max(comma, 0)));
    g.Step([&] {
        if (comma < 0) platform::Raise(platform::errInvalidCall, QStringLiteral("A polygon point without ','"));
        point.setY(platform::CLng(rest.mid(comma + 1, blank < 0 ? -1 : blank - comma - 1)));
    });
    rest = blank < 0 ? QString() : rest.mid(blank + 1);
}

} // namespace

namespace modGlobal {

void DrawEllipse(platform::PictureBox& frmPic, const platform::Shape& shpBorder) {
    platform::Guard g(QStringLiteral("modGlobal:DrawEllipse"));
    if (g.Cond([&] { return shpBorder.Visible(); })) g.Step([&] { frmPic.SetBackColor(shpBorder.BorderColor()); });
    platform::Ignore([&] {
        frmPic.SetWindowRegion(frameshapes::EllipticRegion(RoundEven(frmPic.WidthTwips() / iTwipsPerPixelX),
                                                           RoundEven(frmPic.HeightTwips() / iTwipsPerPixelY)));
    });
}

// For "P3;0,0 50,100 100,0 " the count is the text between the first character and the semicolon,
// here 3, and the pairs follow it. Pairs beyond the count are not read.
void DrawPolygon(platform::PictureBox& frmPic, const QString& tag) {
    platform::Guard g(QStringLiteral("modGlobal:DrawPolygon"));
    int32_t n = 0;
    QString rest;
    g.Step([&] {
        const int semi = int(tag.indexOf(u';'));
        if (semi < 1) platform::Raise(platform::errInvalidCall, QStringLiteral("A polygon tag without ';'"));
        n = platform::CLng(tag.mid(1, semi - 1));
        rest = tag.mid(semi + 1);
    });
    // Also taken when the count could not be read, as n is then still 0; the frame keeps the
    // region it had.
    if (n < 1) return;
    std::vector<QPoint> points;
    bool shortReported = false;
    for (int32_t i = 0; i < n; ++i) {
        QPoint p(0, 0);
        if (rest.isEmpty()) {
            // The points the tag lacks are (0, 0); one report for all of them, however many it names.
            if (!shortReported)
                g.Step([&] { platform::Raise(platform::errInvalidCall, QStringLiteral("The polygon tag names %1 points and holds %2").arg(n).arg(i)); });
            shortReported = true;
        } else {
            ReadPoint(g, rest, p);
        }
        points.push_back(p);
    }
    g.Step([&] {
        const QPolygon pixels = frameshapes::ScalePolygon(points, frmPic.WidthTwips() / iTwipsPerPixelX,
                                                          frmPic.HeightTwips() / iTwipsPerPixelY);
        // Without a largest x or y above 0 the points cannot be scaled; an empty outline would hide
        // the frame, so it is shown whole.
        if (pixels.isEmpty()) {
            // The region is cleared before the error is raised, because raising leaves the step at
            // once.
            frmPic.SetWindowRegion(std::nullopt);
            platform::Raise(platform::errDivisionByZero, QStringLiteral("A polygon without extent"));
        }
        frmPic.SetWindowRegion(frameshapes::PolygonRegion(pixels));
    });
}

void DrawRoundRect(CanvasSide& canvasSide, View shown, int16_t index) {
    platform::Guard g(QStringLiteral("modGlobal:DrawRoundRect"));
    if (shown != View::Page && shown != View::CoverPart) return;
    // The container and the inner surface are measured separately, so each gets a corner size from
    // its own sides.
    const Slot side{canvasSide, index};
    platform::Ignore([&] { ApplyRoundBox(side.frm(), 1); });
    if (!g.Value(false, [&] { return side.hasFrame(); })) return;
    platform::Ignore([&] {
        // A slot without a placed picture has its surface one pixel smaller on the right and bottom.
        ApplyRoundBox(side.frame(), side.placed() ? 1 : 0);
    });
}

void DrawRoundRectMovable(platform::PictureBox& frmMovable, platform::PictureBox& shpMovable) {
    platform::Guard g(QStringLiteral("modGlobal:DrawRoundRectMovable"));
    g.Step([&] { ApplyRoundBox(frmMovable, 1); });
    // Without the extra pixel the inner box ends exactly at its own rounded size, while the outer
    // one reaches one pixel further.
    g.Step([&] { ApplyRoundBox(shpMovable, 0); });
}

void DrawFadePicture(CanvasSide& canvasSide, const AlbumSpec& albumSpec, int16_t index) {
    platform::Guard g(QStringLiteral("modGlobal:DrawFadePicture"));
    // A themed album's page pictures have no frame to fade into.
    if (!canvasSide.cover && albumSpec.bTheme) return;
    const Slot side{canvasSide, index};

    const auto fade = [&](platform::PictureBox& surface) {
        // Stays empty when a read in the step below fails, and the surface is then left unblended.
        std::optional<int> percent;
        g.Step([&] { (void)side.pic();
            percent = platform::CByte(platform::CDbl(canvasSide.PictureAt(index).fade)); });
        if (!percent) return;
        g.Step([&] {
            platform::PictureBox& white = *frmAbout::Get().picWhite;
            // The white box has no size of its own, and one of size 0 would blend nothing.
            if (white.SurfaceWidget() && white.SurfaceWidget()->size().isEmpty())
                white.MoveTwips(0, 0, 16.0 * iTwipsPerPixelX, 16.0 * iTwipsPerPixelY);
            modFadePicture::FadePicture(surface, white, *percent);
        });
    };

    if (g.Cond([&] { return side.hasPicRot(); })) {
        g.Step([&] {
            // A frame without a picture is still turned; the rotation is then given a null
            // picture.
            platform::Image* pic = side.hasPic() ? &side.pic() : nullptr;
            modRotatePicture::RotatePicture(side.frm(), side.shp(), side.rot(), side.picRot(), pic, canvasSide.TurnAt(index));
        });
        platform::Ignore([&] { fade(side.picRot()); });
        return;
    }

    // Scale of the shown picture against its own size: a control 3000 twips wide showing a 400
    // pixel picture at 15 twips per pixel gives 3000 / 6000 = 0.5. Both stay 0 if the picture
    // cannot be read, which the painting step tests before dividing.
    double fx = 0, fy = 0;
    g.Step([&] {
        const platform::Image& pic = side.pic();
        const QImage& own = pic.Picture();
        if (own.isNull()) platform::Raise(platform::errInvalidPicture);
        fx = float(pic.WidthTwips()) / float(own.width() * iTwipsPerPixelX);
        fy = float(pic.HeightTwips()) / float(own.height() * iTwipsPerPixelY);
    });
    // The picture control would otherwise cover the surface that is about to be painted.
    g.Step([&] { side.pic().SetVisible(false); });
    const bool shaping = g.Cond([&] { return side.hasFrame(); });
    platform::PictureBox* surface = nullptr;
    g.Step([&] { surface = shaping ? &side.frame() : &side.frm(); });
    if (!surface) return;
    g.Step([&] {
        const platform::Image& pic = side.pic();
        if (fx == 0 || fy == 0) platform::Raise(platform::errDivisionByZero);
        // The border matters only when painting straight into the container; an inner surface is
        // filled to its edges.
        const bool border = !shaping && side.shp().Visible();
        if (!border) {
            surface->PaintPicture(pic.Picture(), surface->ScaleLeft(), surface->ScaleTop(), surface->ScaleWidth(),
                                  surface->ScaleHeight(), pic.Left() / fx, pic.Top() / fy, pic.Width() / fx, pic.Height() / fy);
            return;
        }
        // Inside the border on every side, the whole picture.
        const int32_t b = side.shp().BorderWidth();
        // A border of 3 pixels at 15 twips per pixel is 45 twips, so the picture starts 45 in and
        // is 90 smaller each way.
        const double bx = double(b * int32_t(iTwipsPerPixelX)), by = double(b * int32_t(iTwipsPerPixelY));
        surface->PaintPicture(pic.Picture(), surface->ScaleLeft() + bx, surface->ScaleTop() + by,
                              surface->ScaleWidth() - 2 * bx, surface->ScaleHeight() - 2 * by, 0, 0, pic.Width() / fx,
                              pic.Height() / fy);
    });
    // Blending works on what the surface already shows, so it has to follow the painting.
    fade(*surface);
}

} // namespace modGlobal
