/*
 * Works out the numbers, names and point lists behind the picture frame commands without touching
 * a control. What is loaded or already exists is asked through callbacks the caller passes in.
 * Input that allows no answer gives an empty optional, or an empty result from RemovalOf. The box
 * sizes go through one rounding helper that stays within 32 bits.
 */
#include "editor/interaction/picture_frame_command_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace framecommands {

namespace {

// Not-a-number would pass through the clamp, and converting it or an out-of-range double to an
// integer is undefined, so both checks come before the cast.
int32_t Whole(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max()));
    return int32_t(std::nearbyint(v)); // the default rounding: halves to the even neighbour
}

// Coordinates are parsed as 32 bits but held in 64, so that the subtraction in MirroredPoints
// cannot overflow.
struct Vertex {
    int64_t x = 0, y = 0;
};

// The vertices of "P<count>;x,y x,y ..."; none when the code is not a polygon's.
std::optional<std::vector<Vertex>> VerticesOf(const QString& code) {
    if (!code.startsWith(u'P')) return std::nullopt;
    const qsizetype semi = code.indexOf(u';');
    if (semi < 0) return std::nullopt;
    bool ok = false;
    const int count = code.mid(1, semi - 1).trimmed().toInt(&ok);
    if (!ok || count < 1) return std::nullopt;
    const QStringList pairs = code.mid(semi + 1).split(u' ', Qt::SkipEmptyParts);
    // Too few pairs reject the code, while pairs beyond the count are ignored.
    if (pairs.size() < count) return std::nullopt;
    std::vector<Vertex> out;
    out.reserve(size_t(count));
    for (int v = 0; v < count; ++v) {
        const QStringList xy = pairs[v].split(u',');
        bool okX = false, okY = false;
        if (xy.size() != 2) return std::nullopt;
        const int32_t x = xy[0].toInt(&okX), y = xy[1].toInt(&okY);
        if (!okX || !okY) return std::nullopt;
        out.push_back({x, y});
    }
    return out;
}

} // namespace

// Slots are numbered from 1 in runs of perPage, and k is the place within the run. Index 6 with 4
// per page and 3 in use has k = 2, so the one move is 7 to 6 and slot 7 is vacated. With k at or
// past count nothing moves and the index itself is vacated.
Removal RemovalOf(int index, int count, int16_t perPage) {
    Removal r;
    if (perPage < 1 || index < 1 || count < 1) return r;
    const int k = (index - 1) % perPage + 1;
    r.vacated = index + std::max(count - k, 0);
    for (int j = 1; j <= count - k; ++j) r.moves.push_back({index + j, index + j - 1});
    return r;
}

std::optional<int> FirstFreeSlot(int part, int16_t perPage, const std::function<bool(int)>& loaded) {
    if (part < 1 || perPage < 1) return std::nullopt;
    // Part 3 with 4 per page searches slots 9 to 12.
    const int first = (part - 1) * perPage + 1;
    for (int i = first; i < first + perPage; ++i)
        if (!loaded(i)) return i;
    return std::nullopt;
}

QStringList ClearedAttributes(bool themedPage) {
    QStringList names = {QStringLiteral("FILE"), QStringLiteral("SOURCE"), QStringLiteral("DPI"), QStringLiteral("JPG")};
    if (!themedPage) names << QStringLiteral("ELLIPSE") << QStringLiteral("TRANSPARENCY");
    return names;
}

std::optional<int32_t> AngleOf(double answer) {
    if (!std::isfinite(answer)) return std::nullopt;
    const double whole = std::nearbyint(answer);
    // The range is checked after rounding and before the cast, which would be undefined outside 32
    // bits.
    if (whole < double(std::numeric_limits<int32_t>::min()) || whole > double(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    int32_t a = int32_t(whole) % 360;
    // The remainder keeps the sign of its dividend, so -90 stays -90 until this turns it into 270;
    // 725 is already 5.
    if (a < 0) a += 360;
    return a;
}

// Only the angle within its quarter goes into the sine and cosine, which keeps both from going
// negative; the second and fourth quarters then swap the sides. A 400 x 200 box at 90 degrees
// gives 200 x 400.
Size32 TurnedBox(int32_t w, int32_t h, int32_t angle) {
    angle = ((angle % 360) + 360) % 360;
    const int32_t a = angle % 90;
    // Quarter turns exactly, without the sine's rounding.
    const double c = a == 0 ? 1.0 : std::cos(a * std::numbers::pi / 180.0);
    const double s = a == 0 ? 0.0 : std::sin(a * std::numbers::pi / 180.0);
    const double across = double(w) * c + double(h) * s, down = double(w) * s + double(h) * c;
    const bool swapped = (angle >= 90 && angle < 180) || angle >= 270;
    return swapped ? Size32{Whole(down), Whole(across)} : Size32{Whole(across), Whole(down)};
}

Size32 InnerOf(int32_t width, int32_t height, double borderX, double borderY) {
    // Borders wider than the box give 0, not a negative size.
    return {std::max(Whole(double(width) - 2 * borderX), 0), std::max(Whole(double(height) - 2 * borderY), 0)};
}

Size32 ScaledInner(Size32 inner, Size32 boxBefore, Size32 boxAfter) {
    if (boxBefore == boxAfter || boxBefore.width <= 0 || boxBefore.height <= 0) return inner;
    // The clamp keeps the box's proportions: one factor serves both sides.
    const double f = std::min(double(boxAfter.width) / boxBefore.width, double(boxAfter.height) / boxBefore.height);
    // A box going from 400 x 200 to 200 x 100 has the factor 0.5, so an inner area of 360 x 160
    // becomes 180 x 80.
    return {Whole(inner.width * f), Whole(inner.height * f)};
}

Size32 PolygonExtents(int32_t xmax, int32_t ymax, Size32 box, Size32 inner) {
    const auto scaled = [](int32_t extent, int32_t to, int32_t from) {
        if (from == 0) return int32_t(0);
        // The product is taken in 64 bits because two 32-bit factors can exceed 32. An extent of
        // 50 in an inner width of 100 becomes 60 in a box of 120.
        return Whole(double(int64_t(extent) * int64_t(to)) / double(from));
    };
    return {scaled(xmax, box.width, inner.width), scaled(ymax, box.height, inner.height)};
}

// Tries _1.jpg, _2.jpg and so on; the bound limits the calls to exists, and a bound below 1 gives
// no name.
std::optional<QString> FreePictureName(const std::function<bool(const QString&)>& exists, int bound) {
    for (int n = 1; n <= bound; ++n) {
        const QString name = u'_' + QString::number(n) + QStringLiteral(".jpg");
        if (!exists(name)) return name;
    }
    return std::nullopt;
}

std::optional<QString> MirroredPoints(const QString& shapeCode, bool leftToRight) {
    std::optional<std::vector<Vertex>> vertices = VerticesOf(shapeCode);
    if (!vertices) return std::nullopt;
    int64_t axis = std::numeric_limits<int64_t>::min();
    // The largest coordinate becomes the new zero: x values 0, 10, 4 turn into 10, 0, 6.
    for (const Vertex& v : *vertices) axis = std::max(axis, leftToRight ? v.x : v.y);
    QString points;
    for (Vertex v : *vertices) {
        (leftToRight ? v.x : v.y) = axis - (leftToRight ? v.x : v.y);
        points += QString::number(v.x) + u',' + QString::number(v.y) + u' ';
    }
    // Only the points are returned, each followed by a space, without the leading count.
    return points;
}

} // namespace framecommands
