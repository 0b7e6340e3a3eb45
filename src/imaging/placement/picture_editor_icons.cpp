/*
 * Paints small glyphs into fresh transparent images with QPainter, using nothing but the arguments
 * passed in. Effect, red-eye and magnifier glyphs are laid out on a fixed design grid, which the
 * painter scales to the requested size, so coordinates and pen widths below are grid units; shape
 * and information icons are worked out directly in pixels. A coloured tile, where there is one, is
 * painted before the glyph, since later strokes cover earlier ones. Pen and brush are painter
 * state that carries over from one drawing call to the next, which is why they are reset between
 * steps.
 */
#include "imaging/placement/picture_editor_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace pictureicons {

namespace {

QColor ink(Look look) { return look == Look::Disabled ? QColor(160, 160, 160) : QColor(40, 40, 40); }

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size holds uninitialised memory, so without this fill stray pixels
    // would show around the glyph.
    img.fill(Qt::transparent);
    return img;
}

// Fills a triangle whose tip lies at the given point. An angle of 0 points right and growing
// angles turn clockwise, as y runs downwards. With the tip at (22, 9), angle 0 and length 7, the
// back corners are (15, 5.5) and (15, 12.5).
void arrowHead(QPainter& p, QPointF tip, double angleDeg, double len) {
    QPainterPath path;
    path.moveTo(tip);
    QTransform t;
    t.translate(tip.x(), tip.y());
    // Rotating after translating makes the mapped points turn about the tip; in the other order
    // they would turn about the origin and land elsewhere.
    t.rotate(angleDeg);
    path.lineTo(t.map(QPointF(-len, -len / 2)));
    path.lineTo(t.map(QPointF(-len, len / 2)));
    path.closeSubpath();
    // Takes the pen's colour, so the head matches the line it ends in the disabled look too.
    p.fillPath(path, p.pen().color());
}

// A gradient square for the colour buttons.
void colourSquare(QPainter& p, const QRectF& r, QColor a, QColor b, bool disabled) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, disabled ? QColor(210, 210, 210) : a);
    g.setColorAt(1, disabled ? QColor(150, 150, 150) : b);
    p.fillRect(r, g);
    // The outline uses the caller's pen, and the caller's brush must be empty or this call would
    // paint over the gradient.
    p.drawRect(r);
}

} // namespace

// Draws on a 40 x 40 grid: at size 20 the scale is 0.5 and the 3-unit pen becomes 1.5 pixels wide.
// A number without a case yields just the background, which is transparent or the hover tile.
QImage EffectIcon(int k, Look look, int size) {
    QImage img = blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 40.0;
    p.scale(s, s);
    if (look == Look::Hover) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 150));
        p.drawRoundedRect(QRectF(1, 1, 38, 38), 6, 6);
    }
    const bool off = look == Look::Disabled;
    p.setPen(QPen(ink(look), 3, Qt::SolidLine, Qt::RoundCap));
    // The hover tile leaves its yellow brush set; without this reset the outlined shapes below
    // would be filled with it.
    p.setBrush(Qt::NoBrush);
    const QRectF ring(9, 9, 22, 22);
    switch (k) {
    case 1: // reload: an open circle with its arrow
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // arc runs from 100 to 390 degrees and leaves a gap from 30 to 100, into which the arrow
        // at its start points.
        p.drawArc(ring, 100 * 16, 290 * 16);
        arrowHead(p, QPointF(22, 9), 0, 7);
        break;
    case 2: // red eye: an eye with a red pupil
        p.drawEllipse(QRectF(5, 12, 30, 16));
        p.setBrush(off ? QColor(170, 170, 170) : QColor(220, 30, 30));
        p.drawEllipse(QRectF(15, 15, 10, 10));
        break;
    case 3: // a quarter turn clockwise
    case 4: // and anticlockwise
        p.drawRect(QRectF(12, 16, 16, 16));
        if (k == 3) {
            // The negative span sweeps clockwise from the left over the top, and the arrow at its
            // right end points almost straight down. The anticlockwise case mirrors this with a
            // positive span.
            p.drawArc(QRectF(8, 4, 24, 20), 180 * 16, -150 * 16);
            arrowHead(p, QPointF(31, 12), 80, 6);
        } else {
            p.drawArc(QRectF(8, 4, 24, 20), 0, 150 * 16);
            arrowHead(p, QPointF(9, 12), 100, 6);
        }
        break;
    case 5: // mirrored left to right: two triangles about an upright axis
    case 6: { // top to bottom: about a level axis
        if (k == 6) {
            // Turns the drawing by 90 degrees about the grid's centre, so the same lines serve
            // both mirrorings: the upright axis becomes level and the filled triangle comes to lie
            // above it.
            p.translate(20, 20);
            p.rotate(90);
            p.translate(-20, -20);
        }
        p.drawLine(QPointF(20, 5), QPointF(20, 35));
        QPolygonF left{QPointF(16, 10), QPointF(16, 30), QPointF(5, 30)};
        QPolygonF right{QPointF(24, 10), QPointF(24, 30), QPointF(35, 30)};
        p.setBrush(ink(look));
        p.drawPolygon(left);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(right);
        break;
    }
    case 7: colourSquare(p, QRectF(8, 8, 24, 24), Qt::white, Qt::black, off); break;
    case 8: colourSquare(p, QRectF(8, 8, 24, 24), QColor(240, 220, 180), QColor(110, 70, 30), off); break;
    case 9: { // negative: half dark, half light
        p.fillRect(QRectF(8, 8, 12, 24), off ? QColor(120, 120, 120) : Qt::black);
        p.fillRect(QRectF(20, 8, 12, 24), Qt::white);
        // Drawn after both fills so that they do not cover the frame.
        p.drawRect(QRectF(8, 8, 24, 24));
        break;
    }
    case 10: // blur: rings fading outwards
        for (int i = 0; i < 3; ++i) {
            QColor c = ink(look);
            // The opacities are 255, 175 and 95 for radii 5, 10 and 15.
            c.setAlpha(255 - i * 80);
            p.setPen(QPen(c, 3));
            p.drawEllipse(QPointF(20, 20), 5.0 + i * 5, 5.0 + i * 5);
        }
        break;
    case 11: // motion blur: a ball with speed lines
        p.setBrush(ink(look));
        p.drawEllipse(QPointF(27, 20), 6, 6);
        p.drawLine(QPointF(5, 14), QPointF(16, 14));
        p.drawLine(QPointF(3, 20), QPointF(16, 20));
        p.drawLine(QPointF(5, 26), QPointF(16, 26));
        break;
    case 12: // waves
        for (int row = 0; row < 3; ++row) {
            QPainterPath w;
            const double y = 11 + row * 9;
            w.moveTo(5, y);
            w.cubicTo(12, y - 6, 16, y + 6, 20, y);
            w.cubicTo(24, y - 6, 28, y + 6, 35, y);
            p.drawPath(w);
        }
        break;
    case 13: // ripple: rings about a centre
        p.drawEllipse(QPointF(20, 20), 3, 3);
        p.drawEllipse(QPointF(20, 20), 9, 9);
        p.drawEllipse(QPointF(20, 20), 15, 15);
        break;
    case 14: // canvas: a woven grid
        // A thinner pen keeps gaps open between lines that are only 6 units apart.
        p.setPen(QPen(ink(look), 2));
        for (int i = 0; i < 5; ++i) {
            p.drawLine(QPointF(8 + i * 6, 6), QPointF(8 + i * 6, 34));
            p.drawLine(QPointF(6, 8 + i * 6), QPointF(34, 8 + i * 6));
        }
        break;
    default: break;
    }
    return img;
}

// Same eye as effect 2, always on a tile. The waiting look has a reddish tile and a dark pupil;
// the other is grey throughout.
QImage RedEyeModeIcon(bool waiting, int size) {
    QImage img = blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 40.0, size / 40.0);
    p.setPen(Qt::NoPen);
    p.setBrush(waiting ? QColor(255, 200, 200) : QColor(220, 220, 220));
    p.drawRoundedRect(QRectF(1, 1, 38, 38), 6, 6);
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 12, 30, 16));
    p.setBrush(waiting ? QColor(30, 30, 30) : QColor(150, 150, 150));
    p.drawEllipse(QRectF(15, 15, 10, 10));
    return img;
}

QImage ShapeIcon(int index, int width, int height) {
    QImage img = blank(width, height);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The remainder picks the look and the index below or from 4 picks the shape: 6 gives
    // remainder 2, a disabled ellipse.
    const int state = index % 4; // plain, hovered, disabled, chosen
    if (state == 1 || state == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(state == 1 ? QColor(255, 230, 150) : QColor(190, 215, 255));
        p.drawRoundedRect(QRectF(0, 0, width, height), 4, 4);
    }
    p.setPen(QPen(state == 2 ? QColor(160, 160, 160) : QColor(40, 40, 40), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The 4-pixel margin is not scaled, so an icon has to be more than 8 pixels wide and high to
    // show its outline.
    const QRectF r(4, 4, width - 8, height - 8);
    if (index < 4) p.drawRect(r);
    else p.drawEllipse(r);
    return img;
}

QImage ZoomIcon(bool enabled, int size) {
    QImage img = blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // This glyph uses a grid of 16 units, not 40.
    const double s = size / 16.0;
    p.scale(s, s);
    p.setPen(QPen(enabled ? QColor(40, 40, 40) : QColor(160, 160, 160), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    return img;
}

QImage InfoIcon(bool hovered, int size) {
    QImage img = blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(hovered ? QColor(60, 130, 230) : QColor(30, 90, 180));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // At size 32 the pen is 4 pixels wide; below 16 it stays at 2 so the sign remains legible. The
    // round cap turns the single point into a dot.
    p.setPen(QPen(Qt::white, std::max(2.0, size / 8.0), Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(size / 2.0, size * 0.28));
    p.drawLine(QPointF(size / 2.0, size * 0.45), QPointF(size / 2.0, size * 0.75));
    return img;
}

} // namespace pictureicons
