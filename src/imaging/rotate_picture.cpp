#include "imaging/rotate_picture.h"

#include "ui/control_routines.h"
#include "ui/frm_about.h"
#include "app/startup_state.h"
#include "imaging/raster.h"
#include "platform/strings.h"
#include "platform/ui/graphics.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <cmath>
#include <vector>

namespace modRotatePicture {

using platform::RoundEven;

namespace {

// Slightly below pi, as the degree conversions have always used it.
constexpr double kPi = 3.14159265358979;
double radians(double degrees) { return degrees * kPi / 180; }

// A failing step is skipped; what it would have set keeps its value.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// The miter offset of every vertex of a closed polygon by d pixels outwards along both sides that
// meet in it, so that a border ring of width d follows the whole outline.
std::vector<QPoint> grownPolygon(const std::vector<QPoint>& pts, int d, int bx, int by) {
    const int n = static_cast<int>(pts.size());
    std::vector<QPoint> out(pts);
    if (n < 3) return out;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const QPoint& a = pts[i];
        const QPoint& b = pts[(i + 1) % n];
        area += double(a.x()) * b.y() - double(b.x()) * a.y();
    }
    // Outward is to the left of each side (y down) for a list that runs clockwise on screen.
    const double sign = area > 0 ? 1 : -1;
    const auto normal = [&](QPointF a, QPointF b) {
        const double dx = b.x() - a.x(), dy = b.y() - a.y(), len = std::hypot(dx, dy);
        if (len == 0) return QPointF(0, 0);
        return QPointF(sign * dy / len, -sign * dx / len);
    };
    for (int i = 0; i < n; ++i) {
        const QPointF prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        const QPointF n1 = normal(prev, cur), n2 = normal(cur, next);
        const double dot = n1.x() * n2.x() + n1.y() * n2.y();
        QPointF off = n1 + n2;
        // A very sharp corner would shoot far out; its miter is limited to four border widths.
        const double scale = dot > -0.875 ? d / (1 + dot) : 4.0 * d / std::max(1e-9, std::hypot(off.x(), off.y()));
        off *= scale;
        out[i] = QPoint(RoundEven(cur.x() + bx + off.x()), RoundEven(cur.y() + by + off.y()));
    }
    return out;
}

QRegion regionOf(const std::vector<QPoint>& pts) {
    return QRegion(QPolygon(QList<QPoint>(pts.begin(), pts.end())), Qt::WindingFill);
}

} // namespace

int32_t RoundUp(double dValue) {
    const double n = platform::RoundHalfEven(dValue);
    return static_cast<int32_t>(dValue == n ? n : n + 1);
}

QPoint RotatePoint(int32_t lCenterX, int32_t lCenterY, QPoint& pt, double dAngle) {
    const double dx = double(pt.x()) - lCenterX, dy = double(pt.y()) - lCenterY;
    pt = QPoint(RoundEven(dx * std::cos(dAngle) - dy * std::sin(dAngle)) + lCenterX,
                RoundEven(dx * std::sin(dAngle) + dy * std::cos(dAngle)) + lCenterY);
    return pt;
}

void RotatePicture(platform::PictureBox& frmPic, platform::Shape& shpBorder, platform::Control& frmPicRot,
                   platform::PictureBox& picRot, platform::Image* imgPic, const Turn& turn) {
    const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
    const bool hasPicture = imgPic && !imgPic->Picture().isNull();
    const bool hasBorder = turn.borderWidth != QLatin1String("0.0");

    // Angle, fill text, the unturned interior.
    int angle = 0;
    step([&] { angle = platform::CInt(turn.angle); });
    angle %= 360;
    if (angle < 0) angle += 360;
    const QString& fill = turn.fill;
    const double Wf = float(frmPic.WidthTwips()), Hf = float(frmPic.HeightTwips());
    const int d = shpBorder.BorderWidth();
    int32_t W = RoundEven(Wf), H = RoundEven(Hf);
    if (hasBorder) {
        W = RoundEven(Wf - int16_t(d * 2 * modGlobal::iTwipsPerPixelX));
        H = RoundEven(Hf - int16_t(d * 2 * modGlobal::iTwipsPerPixelY));
    }
    const int a = angle % 90;
    const double s = std::sin(radians(a)), c = std::cos(radians(a));
    const bool odd = (angle / 90) % 2 == 1;

    // The turned box and the working box, which holds the unturned picture too.
    const double Wt = odd ? W * s + H * c : H * s + W * c;
    const double Ht = odd ? W * c + H * s : H * c + W * s;
    const int32_t turnedW = RoundUp(Wt), turnedH = RoundUp(Ht);
    int32_t workW = turnedW, workH = turnedH;
    if (hasPicture) {
        workW = Wt < W ? W : turnedW;
        workH = Ht < H ? H : turnedH;
    }

    // An empty working box in the right colour.
    step([&] { frmPicRot.SetVisible(false); });
    step([&] {
        picRot.SetAutoRedraw(true);
        picRot.SetAutoSize(false);
        picRot.Cls();
        picRot.MoveTwips(picRot.LeftTwips(), picRot.TopTwips(), workW, workH);
        picRot.SetBackColor(hasBorder && hasPicture ? shpBorder.BorderColor() : frmPic.BackColor());
    });

    // The picture, centred in the working box and turned about its centre.
    if (hasPicture) step([&] {
        QImage work = imaging::SurfaceImage(picRot);
        const double sw = work.width(), sh = work.height();
        {
            const QImage scaled = imgPic->Picture().scaled(RoundUp(W / tx) + 2, RoundUp(H / ty) + 2,
                                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QPainter p(&work);
            p.drawImage(RoundEven((sw - W / tx) / 2 - 1), RoundEven((sh - H / ty) / 2 - 1), scaled);
        }
        const int32_t cx = RoundEven(sw / 2), cy = RoundEven(sh / 2);
        QPoint corners[3] = {QPoint(0, 0), QPoint(RoundEven(sw), 0), QPoint(0, RoundEven(sh))};
        for (QPoint& pt : corners) RotatePoint(cx, cy, pt, -radians(angle));
        imaging::ParallelogramCopy(work, work, QRectF(0, 0, RoundEven(sw), RoundEven(sh)), corners[0], corners[1], corners[2]);
        if (turnedW < workW || turnedH < workH) {
            step([&] { frmAbout::Get().Picture2->SetPicture(work); });
            picRot.MoveTwips(picRot.LeftTwips(), picRot.TopTwips(), turnedW, turnedH);
            QImage cut = imaging::SurfaceImage(picRot);
            QPainter p(&cut);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(-1, -1, turnedW / tx + 2, turnedH / ty + 2), work,
                        QRectF((workW - turnedW) / 2.0 / tx, (workH - turnedH) / 2.0 / ty, turnedW / tx, turnedH / ty));
            p.end();
            work = cut;
        }
        imaging::StoreImage(picRot, work);
        picRot.Refresh();
    });

    // The turned rectangle in picRot's pixels: left-most, top-most, right-most, bottom-most.
    const double w1 = odd ? H : W, h1 = odd ? W : H;
    std::vector<QPoint> pts = {
        QPoint(0, RoundEven(w1 * s / ty)),
        QPoint(RoundEven(w1 * c / tx), 0),
        QPoint(RoundEven((h1 * s + w1 * c) / tx), RoundEven(h1 * c / ty)),
        QPoint(RoundEven(h1 * s / tx), RoundEven((h1 * c + w1 * s) / ty)),
    };
    pts.push_back(pts[0]);
    const std::vector<QPoint> rectangle = pts;

    // Clip the picture box and put the container over it.
    step([&] { picRot.SetWindowRegion(regionOf(pts)); });
    step([&] {
        modGlobal::MoveControl(frmPicRot, RoundEven(frmPicRot.LeftTwips() + picRot.LeftTwips()),
                               RoundEven(frmPicRot.TopTwips() + picRot.TopTwips()), RoundEven(picRot.WidthTwips()),
                               RoundEven(picRot.HeightTwips()));
        modGlobal::MoveControl(picRot, 0, 0, 0, 0);
    });

    // A polygon frame: its vertices scaled to the frame and turned about the corner the frame's
    // top-left went to.
    bool polygon = false;
    step([&] {
        const QString& tag = turn.polygon;
        if (!tag.startsWith(u'P')) return;
        polygon = true;
        const int semi = tag.indexOf(u';');
        int n = 0;
        step([&] { n = platform::CInt(tag.mid(1, semi < 0 ? -1 : semi - 1)); });
        std::vector<int32_t> xs(std::max(0, n)), ys(std::max(0, n));
        QString rest = semi < 0 ? QString() : tag.mid(semi + 1);
        for (int i = 0; i < n; ++i) {
            const int comma = rest.indexOf(u','), blank = rest.indexOf(u' ');
            step([&] { xs[i] = platform::CLng(rest.left(comma)); });
            if (comma >= 0 && blank > comma) step([&] { ys[i] = platform::CLng(rest.mid(comma + 1, blank - comma - 1)); });
            rest = blank < 0 ? QString() : rest.mid(blank + 1);
        }
        const int32_t xmax = xs.empty() ? 0 : *std::max_element(xs.begin(), xs.end());
        const int32_t ymax = ys.empty() ? 0 : *std::max_element(ys.begin(), ys.end());
        const QPoint origin = angle < 90 ? rectangle[0] : angle < 180 ? rectangle[3] : angle < 270 ? rectangle[2]
                                                                                              : rectangle[1];
        const double theta = radians(angle);
        std::vector<QPoint> poly(std::max(0, n), QPoint(0, 0));
        // A largest coordinate of 0 divides by zero: every vertex stays at (0, 0) and nothing shows.
        if (xmax != 0 && ymax != 0) {
            for (int i = 0; i < n; ++i) {
                const double u = double(xs[i]) / xmax * Wf / modGlobal::iTwipsPerPixelX;
                const double v = double(ys[i]) / ymax * Hf / modGlobal::iTwipsPerPixelY;
                poly[i] = QPoint(RoundEven(u * std::cos(theta) + v * std::sin(theta) + origin.x()),
                                 RoundEven(v * std::cos(theta) - u * std::sin(theta) + origin.y()));
            }
        }
        pts = poly;
        picRot.SetWindowRegion(regionOf(pts));
    });

    // The border as a ring of the border colour around the picture, or the outline of an empty
    // frame. Both follow the whole outline, the polygon's too.
    if (hasBorder) {
        step([&] {
            int bx = d, by = d;
            if (a != 0) {
                bx = platform::CInt(std::pow(2.0, 0.5) * d * std::cos(radians(45 - a)));
                by = platform::CInt(std::pow(2.0, 0.5) * d * std::sin(radians(a + 45)));
            }
            modGlobal::MoveControl(frmPicRot, RoundEven(frmPicRot.LeftTwips() - bx * tx), RoundEven(frmPicRot.TopTwips() - by * ty),
                                   RoundEven(frmPicRot.WidthTwips() + 2 * bx * tx),
                                   RoundEven(frmPicRot.HeightTwips() + 2 * by * ty));
            modGlobal::MoveControl(picRot, RoundEven(bx * tx), RoundEven(by * ty), 0, 0);
            frmPicRot.SetBackColor(shpBorder.BorderColor());
            if (polygon) {
                pts = grownPolygon(pts, d, bx, by);
            } else {
                const QPoint p0 = pts[0], p1 = pts[1], p2 = pts[2], p3 = pts[3];
                pts = {
                    QPoint(RoundEven(p0.x() + bx - d * (s + c)), RoundEven(p0.y() + by + d * (s - c))),
                    QPoint(RoundEven(p1.x() + bx + d * (c - s)), RoundEven(p1.y() + by - d * (s + c))),
                    QPoint(RoundEven(p2.x() + bx + d * (s + c)), RoundEven(p2.y() + by + d * (c - s))),
                    QPoint(RoundEven(p3.x() + bx + d * (s - c)), RoundEven(p3.y() + by + d * (s + c))),
                };
                pts.push_back(pts[0]);
            }
        });
    } else if (!hasPicture && fill.isEmpty()) {
        step([&] {
            picRot.DrawWidth = 2;
            const size_t n = polygon ? pts.size() : 4;
            for (size_t i = 0; i < n && n >= 2; ++i) {
                const QPoint from = pts[i], to = pts[(i + 1) % n];
                picRot.Line(picRot.PixelsToUnitsX(from.x(), true), picRot.PixelsToUnitsY(from.y(), true),
                            picRot.PixelsToUnitsX(to.x(), true), picRot.PixelsToUnitsY(to.y(), true), 0);
            }
        });
    }

    // Clip the container to the same (or the grown) outline and show both.
    step([&] { frmPicRot.SetWindowRegion(regionOf(pts)); });
    step([&] { picRot.ZOrder(0); });
    step([&] { picRot.SetVisible(true); });
    step([&] { frmPicRot.SetVisible(true); });
}

} // namespace modRotatePicture
