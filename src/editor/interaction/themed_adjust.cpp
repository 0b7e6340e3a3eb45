/*
 * Works out the geometry and texts for adjusting a box through numbered icons: where the icons
 * stand, what a nudge, zoom step or turn does, how far a pan has gone, and the tips for filled and
 * empty pictures. The box functions return a changed copy and leave storing it to the caller; Pan
 * alone carries state from one call to the next.
 */
#include "editor/interaction/themed_adjust.h"

#include "platform/strings.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace themedadjust {

std::array<QPointF, 12> IconPlaces(const Box& p, double s, double t) {
    const double cx = p.left + p.width / 2, cy = p.top + p.height / 2;
    std::array<QPointF, 12> at;
    // The first eight places ring the centre clockwise, the order kSteps uses too. With the centre
    // at (100, 100) and s and t 20 they start at (70, 70), and the middle cell stays free.
    at[0] = {cx - 3 * s / 2, cy - 3 * t / 2};
    at[1] = {cx - s / 2, at[0].y()};
    at[2] = {cx + s / 2, at[0].y()};
    at[3] = {at[2].x(), cy - t / 2};
    at[4] = {at[2].x(), cy + t / 2};
    at[5] = {at[1].x(), at[4].y()};
    at[6] = {at[0].x(), at[4].y()};
    at[7] = {at[0].x(), at[3].y()};
    // The last four form pairs above and below the ring, pushed 1 outwards from the centre line on
    // each side.
    at[8] = {at[0].x() + s / 2 - 1, at[0].y() - t};
    at[9] = {at[1].x() + s / 2 + 1, at[8].y()};
    at[10] = {at[8].x(), at[4].y() + t};
    at[11] = {at[9].x(), at[10].y()};
    return at;
}

Box Nudged(const Box& box, int icon, double px, double py) {
    // Steps across and down of icons 1 to 8, clockwise from the upper left.
    static constexpr int kSteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    // Other icons leave the box alone, and kSteps is never indexed out of range.
    if (icon < 1 || icon > 8) return box;
    Box b = box;
    b.top += 2 * kSteps[icon - 1][1] * py;
    b.left += 2 * kSteps[icon - 1][0] * px;
    return b;
}

// The long side changes by p at both ends, so the centre stays; the short side then takes 0, 1 or
// 2 steps of q, whichever comes nearest the old proportions. With steps of 1, 400 by 200 grows to
// 402 by 201.
Box ZoomStep(const Box& box, int sign, double px, double py) {
    Box b = box;
    const bool tall = b.width < b.height;
    // These refer into b, so writing through them changes the box that is returned.
    double& longOrigin = tall ? b.top : b.left;
    double& longSide = tall ? b.height : b.width;
    double& shortOrigin = tall ? b.left : b.top;
    double& shortSide = tall ? b.width : b.height;
    const double p = tall ? py : px, q = tall ? px : py;
    if (shortSide <= 0 || longSide + sign * 2 * p < p) return box;
    // Must be taken before the long side changes, as it is the proportion to be kept.
    const double r = longSide / shortSide;
    longOrigin -= sign * p;
    longSide += sign * 2 * p;
    const double L = longSide, S = shortSide;
    // A candidate that would leave less than one step is never the best.
    const auto rating = [&](double side) {
        return side < q ? std::numeric_limits<float>::infinity() : float(std::abs(L / side - r));
    };
    const float e0 = rating(S), e1 = rating(S + sign * q), e2 = rating(S + 2 * sign * q);
    // The short side stays only if that is strictly better than both steps; on a tie it moves.
    if (e1 > e0 && e2 > e0) return b;
    if (e2 > e1) {
        shortOrigin -= sign * q / 2;
        shortSide += sign * q;
    } else {
        shortOrigin -= sign * q;
        shortSide += sign * 2 * q;
    }
    return b;
}

std::optional<int16_t> TurnedAngle(int16_t angle, int icon) {
    // Added as int, so 32765 + 5 is seen as 32770 and refused instead of wrapping.
    const int turned = angle + (icon == 9 ? 5 : icon == 10 ? -5 : 0);
    if (turned < std::numeric_limits<int16_t>::min() || turned > std::numeric_limits<int16_t>::max()) return std::nullopt;
    return int16_t(turned);
}

// The first call only sets the anchor. Later offsets count from that anchor, not from the previous
// call, and moved stays true even when the pointer returns to it.
std::optional<QPointF> Pan::Move(double x, double y) {
    if (!grab) {
        grab = QPointF(x, y);
        return std::nullopt;
    }
    const QPointF by(x - grab->x(), y - grab->y());
    if (!by.isNull()) moved = true;
    return by;
}

QString PictureTip(const QString& file, const QString& source, int32_t width, int32_t height, double mmWidth,
                   double mmHeight, const QString& sourceLabel, const QString& pixelsLabel) {
    const auto dpiOf = [](int32_t pixels, double mm) { return mm > 0 ? platform::RoundEven(pixels / mm * 25.4) : 0; };
    // The weaker axis is shown: 300 dpi across and 254 down give 254. An axis without a size in
    // millimetres counts as 0.
    const int32_t dpi = std::min(dpiOf(width, mmWidth), dpiOf(height, mmHeight));
    return file + QStringLiteral("  (") + sourceLabel + QStringLiteral(" = ") + platform::ShownPath(source) + QStringLiteral("), ") +
           QString::number(width) + u'x' + QString::number(height) + u' ' + pixelsLabel + QStringLiteral(", ") +
           QString::number(platform::RoundEven(mmWidth)) + u'x' + QString::number(platform::RoundEven(mmHeight)) +
           QStringLiteral(" mm (") + QString::number(dpi) + QStringLiteral(" dpi)");
}

QString EmptyPictureTip(double pageWidthMM, double pageHeightMM, double width, double height, double canvasWidth,
                        double canvasHeight, int dpi, const QString& label, const QString& pixelsLabel) {
    if (canvasWidth == 0 || canvasHeight == 0) return {};
    const auto need = [&](double mm, double side, double canvas) {
        // Centimetres of the page times the frame's share of the canvas, in whole pixels rounded
        // down: 200 mm, half the canvas and 300 dpi need 1181.
        return qint64(std::floor(mm / 10 * side / canvas * dpi / 2.54));
    };
    return label + u' ' + QString::number(need(pageWidthMM, width, canvasWidth)) + u'x' +
           QString::number(need(pageHeightMM, height, canvasHeight)) + u' ' + pixelsLabel;
}

} // namespace themedadjust
