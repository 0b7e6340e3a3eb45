/*
 * Breaks text into lines, prints them turned by a quarter turn and cuts the box's window to the
 * printed pixels. For each line RotateText calls SetPrintPosition, which leaves the starting point
 * in the box's CurrentX and CurrentY, and the Printer draws from there. SetPrintPosition also
 * widens the shared bounds iTextLeft to iTextBottom; RotateText resets them before the first line,
 * and GetTextRegion reads them after the last to limit its pixel scan.
 */
#include "imaging/rotate_text.h"

#include "imaging/raster.h"
#include "platform/strings.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <vector>

namespace modRotateText {

using platform::RoundEven;

namespace {

// The turned font's face: the box's font at a whole number of points, as a character height in the
// box's pixels.
QFont turnedFont(const platform::PictureBox& pic) {
    QFont f = pic.Font();
    // A font set in pixels reports a point size of -1, so its pixels are converted at 96 per inch:
    // 16 pixels give 12 points.
    const int points = RoundEven(f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0);
    // An inch has 1440 twips: at 15 twips per pixel this is 96, and 12 points become 16 pixels.
    // The lower limit of 1 is there because Qt refuses a pixel size of 0.
    const double dpi = 1440.0 / platform::TwipsPerPixelY();
    // MulDiv rounds half away from zero.
    f.setPixelSize(std::max(1, static_cast<int>(std::floor(points * dpi / 72.0 + 0.5))));
    return f;
}

// Measuring and printing with the turned font; the measures are those of the unturned text.
struct Printer {
    platform::PictureBox& pic;
    QFont font;
    QFontMetricsF metrics;
    int angle;
    double width(const QString& s) const { return metrics.horizontalAdvance(s); }
    double height(const QString&) const { return metrics.lineSpacing(); }
    void print(QPainter& p, const QString& line) const {
        p.save();
        p.translate(pic.CurrentX, pic.CurrentY);
        // QPainter turns clockwise for positive angles. The current position is the line's
        // upper-left corner as read, so the baseline lies one ascent further down in the turned
        // system.
        p.rotate(-angle);
        p.drawText(QPointF(0, metrics.ascent()), line);
        p.restore();
    }
};

// The remainder keeps the sign of the angle, so 360 is added before the second one: -90 becomes
// 270.
int normalAngle(int angle) { return ((angle % 360) + 360) % 360; }

} // namespace

void SetPrintPosition(platform::PictureBox& pic, const QString& sLine, int16_t iAngle, const QString& sAlign,
                      int iLineOffset) {
    // An unknown alignment or an angle between the quarter turns leaves the position at (0, 0) and
    // the bounds as they were.
    pic.CurrentX = 0;
    pic.CurrentY = 0;
    const QFontMetricsF fm(turnedFont(pic));
    const double W = pic.ScaleWidth(), H = pic.ScaleHeight();
    const double tw = fm.horizontalAdvance(sLine), th = fm.lineSpacing();
    const double o = iLineOffset;
    const int a = normalAngle(iAngle);
    const int col = sAlign == QLatin1String("LEFT") ? 0 : sAlign == QLatin1String("CENTER") ? 1
                  : sAlign == QLatin1String("RIGHT") ? 2 : -1;
    if (col < 0) return;
    struct Pos {
        double x, y;
    };
    // Rows 0, 90, 180, 270 degrees; columns LEFT, CENTER, RIGHT.
    const Pos table[4][3] = {
        {{0, o}, {W / 2 - tw / 2, o}, {W - tw, o}},
        {{o, H}, {o, tw / 2 + H / 2}, {o, tw}},
        {{W, H - o}, {tw / 2 + W / 2, H - o}, {tw, H - o}},
        {{W - o, 0}, {W - o, H / 2 - tw / 2}, {W - o, H - tw}},
    };
    // Must come before the table is read: 45 / 90 is 0 and would pick the row of the unturned
    // text.
    if (a % 90 != 0) return;
    const Pos pos = table[a / 90][col];
    pic.CurrentX = pos.x;
    pic.CurrentY = pos.y;
    const double cx = pos.x, cy = pos.y;
    double l = 0, t = 0, r = 0, b = 0;
    // The rectangle the line covers, seen from its starting corner. The side from which the lines
    // are stacked is taken right to the edge of the box, for example the top at 0 degrees and the
    // left at 90.
    switch (a) {
    case 0: l = cx, t = 0, r = cx + tw, b = cy + th; break;
    case 90: l = 0, t = cy - tw, r = cx + th, b = cy; break;
    case 180: l = cx - tw, t = cy - th, r = cx, b = H; break;
    default: l = cx - th, t = cy, r = W, b = cy + tw; break;
    }
    iTextLeft = int16_t(std::min<int>(iTextLeft, RoundEven(l)));
    iTextTop = int16_t(std::min<int>(iTextTop, RoundEven(t)));
    iTextRight = int16_t(std::max<int>(iTextRight, RoundEven(r)));
    iTextBottom = int16_t(std::max<int>(iTextBottom, RoundEven(b)));
}

std::optional<QRegion> GetTextRegion(platform::PictureBox& pic) {
    const QImage img = imaging::SurfaceImage(pic);
    const int sw = RoundEven(pic.ScaleWidth()), sh = RoundEven(pic.ScaleHeight());
    const QRgb background = img.pixel(0, 0);
    int left = iTextLeft, top = iTextTop, right = iTextRight, bottom = iTextBottom;
    // A bound already on the edge of the box stays there. The right bound may thus equal sw, a
    // column that is never text, which closes a run reaching the edge.
    if (left > 0) --left;
    if (top > 0) --top;
    if (right < sw) ++right;
    if (bottom < sh) ++bottom;
    std::vector<QRect> runs;
    const auto text = [&](int x, int y) {
        // The column at ScaleWidth lies outside the box: never text.
        return x != sw && img.valid(x, y) && img.pixel(x, y) != background;
    };
    for (int y = std::max(0, top); y <= bottom && y < img.height(); ++y) {
        int start = -1;
        for (int x = std::max(0, left); x <= right; ++x) {
            if (text(x, y)) {
                if (start < 0) start = x;
            } else if (start >= 0) {
                runs.emplace_back(start, y, x - start, 1);
                start = -1;
            }
        }
        // A run still open after the last column includes that column: from 5 to a right bound of
        // 9 it is 5 pixels wide.
        if (start >= 0) runs.emplace_back(start, y, right + 1 - start, 1);
    }
    if (runs.empty()) return std::nullopt;
    // One row's runs are sorted and apart, rows follow each other: already the banded form.
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

void RotateText(platform::PictureBox& pic, const QString& sText, int16_t iAngle, const QString& sAlign) {
    if (iAngle % 90 != 0) return;
    const QString align = sAlign == QLatin1String("JUSTIFY") ? QStringLiteral("LEFT") : sAlign;
    const QFont font = turnedFont(pic);
    const Printer printer{pic, font, QFontMetricsF(font), normalAngle(iAngle)};

    // The bounds start inside out, so the minimum and maximum taken for the first line replace
    // them.
    iTextLeft = int16_t(RoundEven(pic.ScaleWidth()));
    iTextTop = int16_t(RoundEven(pic.ScaleHeight()));
    iTextRight = 0;
    iTextBottom = 0;
    // The room along the reading direction: the box's width for upright or upside-down text, its
    // height for text running up or down.
    const double L = RoundEven(iAngle % 180 == 0 ? pic.ScaleWidth() : pic.ScaleHeight());

    QImage& layer = pic.Layer();
    QPainter painter(&layer);
    painter.translate(-QPointF(pic.LayerOrigin()));
    painter.setFont(font);
    painter.setPen(platform::ToQColor(pic.ForeColorValue));
    int offset = 0;
    const auto printLine = [&](const QString& line) {
        SetPrintPosition(pic, line, iAngle, align, offset);
        printer.print(painter, line);
        offset += RoundEven(printer.height(line));
    };

    const QString br = QStringLiteral("\r\n");
    QString rest = sText;
    // A pass prints the piece up to the next line break if it fits, or else one line gathered word
    // by word. With room for 7 characters of equal width, "aaa bbb ccc" prints "aaa bbb" and
    // leaves "ccc" for the print after the loop.
    for (;;) {
        const int lineBreak = rest.indexOf(br);
        if (lineBreak >= 0) {
            const QString line = rest.left(lineBreak);
            if (printer.width(line) <= L) {
                printLine(line);
                rest = rest.mid(lineBreak + 2);
                continue;
            }
        } else if (printer.width(rest) <= L) {
            break;
        }
        // A line without blanks is never split; it goes out whole, possibly wider than the box.
        if (!rest.contains(u' ')) break;
        QString line;
        bool printed = false;
        while (rest.contains(u' ')) {
            const int blank = rest.indexOf(u' ');
            const QString w = rest.left(blank);
            // The first word is taken without measuring it, so a pass always uses up some text and
            // the outer loop comes to an end.
            if (line.isEmpty()) {
                line = w;
                rest = rest.mid(blank + 1);
            } else if (printer.width(line + u' ' + w) > L) {
                printLine(line);
                printed = true;
                break;
            } else {
                line += u' ' + w;
                rest = rest.mid(blank + 1);
            }
        }
        // The blanks ran out before the line was full: the gathered words go out here, and the
        // last word stays in rest for the next pass.
        if (!printed) printLine(line);
    }
    printLine(rest);
    painter.end();
    if (QWidget* w = pic.SurfaceWidget()) w->update();

    if (rest.isEmpty()) return;
    // Set before the region is built, because GetTextRegion compares ScaleWidth and ScaleHeight
    // with pixel positions.
    pic.SetScaleMode(platform::vbPixels);
    pic.SetBorderStyle(0);
    pic.SetWindowRegion(GetTextRegion(pic));
}

} // namespace modRotateText
