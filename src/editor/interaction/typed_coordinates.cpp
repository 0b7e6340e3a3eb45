/*
 * Converts between twips on screen and millimetres of the product, and turns the boxes' text into
 * numbers and back. A frame's geometry goes through MMOfTwips into a ReadOut and is then
 * formatted; typed text goes through NumberOf, and the clamps bound a start or extent in twips.
 * Nothing here keeps state, so each result depends on its arguments alone.
 */
#include "editor/interaction/typed_coordinates.h"

#include "platform/strings.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace typedcoords {

// With mm 200, zoom 0.5 and view 12000, 3000 twips give 200 * 3000 / 0.5 / 12000 = 100 mm.
std::optional<double> MMOfTwips(double twips, const Axis& a) {
    if (a.zoom == 0 || a.view == 0) return std::nullopt;
    return a.mm * twips / a.zoom / a.view;
}

std::optional<double> TwipsOfMM(double mm, const Axis& a) {
    if (a.mm == 0) return std::nullopt;
    return mm * a.zoom * a.view / a.mm;
}

ReadOut ReadOutOf(double left, double top, double width, double height, double containerWidth,
                  double containerHeight, const Axis& x, const Axis& y) {
    ReadOut r;
    r.width = MMOfTwips(width, x);
    r.height = MMOfTwips(height, y);
    // The zoom cancels out of the ratio.
    if (height != 0 && x.view != 0 && y.view != 0) r.ratio = (x.mm * width / x.view) / (y.mm * height / y.view);
    r.left = MMOfTwips(left, x);
    // The gap between the frame's right edge and the container's; it turns negative when the frame
    // sticks out.
    r.right = MMOfTwips(containerWidth - left - width, x);
    r.top = MMOfTwips(top, y);
    r.bottom = MMOfTwips(containerHeight - top - height, y);
    return r;
}

namespace {

// Expects text from QString::number, which writes a point whatever the system locale.
QString withSeparator(QString text, bool decimalPoint) {
    if (!decimalPoint) text.replace(u'.', u',');
    return text;
}

} // namespace

QString FormatMM(double mm, bool decimalPoint) { return withSeparator(QString::number(mm, 'f', 1), decimalPoint); }
QString FormatRatio(double ratio, bool decimalPoint) { return withSeparator(QString::number(ratio, 'f', 2), decimalPoint); }

std::optional<QString> WithUserSeparator(const QString& text, bool decimalPoint) {
    const QChar foreign = decimalPoint ? u',' : u'.';
    if (!text.contains(foreign)) return std::nullopt;
    return QString(text).replace(foreign, decimalPoint ? u'.' : u',');
}

std::optional<double> NumberOf(const QString& text, bool decimalPoint) {
    QString t = text.trimmed();
    // Only the user's separator counts; the other one makes the text unreadable.
    if (t.isEmpty() || t.contains(decimalPoint ? u',' : u'.')) return std::nullopt;
    if (!decimalPoint) t.replace(u',', u'.');
    bool ok = false;
    // The C locale reads a comma as a group separator, so the test above must already have refused
    // foreign commas.
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double TextMarginTwips(bool cover, int bleedMM, double sizeMM, double extent) {
    if (sizeMM == 0) return 0;
    // On a 300 mm cover 6000 twips across, 12 mm make 240 twips.
    const double marginMM = cover ? 12.0 : 2.0 * bleedMM;
    return marginMM / sizeMM * extent;
}

// Only a start that is moved gets rounded; one within the limits comes back unchanged. With start
// 50, extent 900, far edge 1000 and margin 100, the start first becomes 100, then 0.
double ClampStart(double start, double extent, double farEdge, double margin) {
    if (margin > start) start = platform::RoundHalfEven(margin);
    const double limit = farEdge - extent - margin;
    if (limit < start) start = platform::RoundHalfEven(limit);
    return start;
}

double ClampExtent(double extent, double start, double farEdge, double margin) {
    const double limit = farEdge - start - margin;
    return limit < extent ? platform::RoundHalfEven(limit) : extent;
}

} // namespace typedcoords
