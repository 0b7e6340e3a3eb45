/*
 * Turns the frames of one layout entry into boxes and outlines ready to paint. BoxesOf leads: it
 * settles the binding flag once per entry, derives both margins from it, then places each PICTURE
 * or TEXT child. A turned picture also gets an inset from RotationOffsets, which feeds either
 * OutlineCorners or a second placement by the other margin. Nothing is stored between calls.
 * ThemeThumbnail stands apart and only builds a path.
 */
#include "layouts/layout_miniature.h"

#include "platform/strings.h"
#include "platform/xml.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace miniature {

namespace {

constexpr double kPi = 3.14159265358979;

double Number(const pugi::xml_node& frame, const char* name) { return platform::Val(platform::Attr(frame, name)); }

bool SpreadWithBinding(const modGlobal::AlbumSpec& album, bool binding) { return album.sCover == u"SP" && binding; }

// The whole margin when the flag is set, else half of it. Dividing as double keeps the half of an
// odd margin: 301 gives 150.5.
double ByBinding(const modGlobal::AlbumSpec& album, bool binding) {
    return binding ? double(album.lBindingMargin) : double(album.lBindingMargin) / 2;
}

} // namespace

// One such frame settles the flag for the whole entry, and child elements of every name are
// tested, not only PICTURE and TEXT. The comparison is strict: with a threshold of 300, LEFT 299
// sets it and 300 does not.
bool BindingFlag(const pugi::xml_node& entry, const modGlobal::AlbumSpec& album) {
    const double threshold = album.sCover == u"SP" ? double(album.lBindingMargin) : 0.0;
    for (const pugi::xml_node& child : entry.children()) {
        if (child.type() != pugi::node_element || !child.attribute("LEFT")) continue;
        const QString left = platform::Attr(child, "LEFT");
        if (!platform::IsNumeric(left) || platform::CDbl(left) < threshold) return true;
    }
    return false;
}

double MarginA(const modGlobal::AlbumSpec& album, bool binding) {
    if (SpreadWithBinding(album, binding) || !album.bFacingPages) return 0;
    return ByBinding(album, binding);
}

// Unlike MarginA this does not look at bFacingPages; printed versos and calendar templates bring
// it to 0 instead.
double MarginB(const modGlobal::AlbumSpec& album, bool binding) {
    if (!album.sVersoFolder.isEmpty() || album.bCalendarTemplates || SpreadWithBinding(album, binding)) return 0;
    return ByBinding(album, binding);
}

TwipsBox Place(double left, double top, double width, double height, double margin, float scale) {
    const double s = double(scale);
    // The margin is in layout units, so it is added before scaling, and it moves the left side
    // alone: left 100, margin 50 and scale 0.1 give 15.
    return {platform::RoundEven((left + margin) * s), platform::RoundEven(top * s), platform::RoundEven(width * s),
            platform::RoundEven(height * s)};
}

int NormalisedRotation(const QString& rotation) {
    // Rounding comes before the remainder, so 359.6 becomes 360 and then 0. The remainder keeps
    // its sign: -405 leaves -45, which the next line lifts to 315.
    const int r = platform::RoundEven(platform::Val(rotation)) % 360;
    return r < 0 ? r + 360 : r;
}

Offsets RotationOffsets(int rotation, const QString& width, const QString& height, const QString& width2,
                        const QString& height2, float scale, int tx, int ty) {
    const double w2 = platform::Val(width2), h2 = platform::Val(height2);
    const double a = std::abs(rotation % 90) * kPi / 180;
    const int turn = std::abs(rotation);
    // The angle is cut to its part of a quarter turn, so width and height trade roles in every
    // second quarter. At 90 degrees with WIDTH2 1000, HEIGHT2 600, scale 0.15 and 15 twips per
    // pixel, dX is 2 and dY is -2.
    const bool firstRow = turn < 90 || (turn >= 180 && turn < 270);
    const double s = double(scale);
    Offsets o;
    // The sizes are compared as text, so "600" and "600.0" count as different and leave the offset
    // at 0.
    if (width2 == width) {
        const double across = firstRow ? h2 * std::sin(a) + w2 * std::cos(a) : w2 * std::sin(a) + h2 * std::cos(a);
        o.dX = int16_t(platform::RoundEven(s * (w2 - across) / 2 / tx));
    }
    if (height2 == height) {
        const double down = firstRow ? h2 * std::cos(a) + w2 * std::sin(a) : w2 * std::cos(a) + h2 * std::sin(a);
        o.dY = int16_t(platform::RoundEven(s * (h2 - down) / 2 / ty));
    }
    return o;
}

std::array<Point, 5> OutlineCorners(int rotation, double width2, double height2, Offsets offsets, float scale, int tx,
                                    int ty) {
    const double a = std::abs(rotation % 90) * kPi / 180;
    const double sx = double(scale) / tx, sy = double(scale) / ty;
    // From 90 up to 180 and from 270 up the frame lies on its other side: its sides swap.
    const bool upright = (rotation >= 0 && rotation < 90) || (rotation >= 180 && rotation < 270);
    const double w = upright ? width2 : height2, h = upright ? height2 : width2;
    const double sin = std::sin(a), cos = std::cos(a);
    const auto at = [&](double x, double y) {
        return Point{platform::RoundEven(x * sx + offsets.dX), platform::RoundEven(y * sy + offsets.dY)};
    };
    // Example: 30 degrees, 200 by 100, one pixel per unit and no offsets give (0,100), (173,0),
    // (223,87) and (50,187).
    const Point p0 = at(0, w * sin), p1 = at(w * cos, 0), p2 = at(h * sin + w * cos, h * cos),
                p3 = at(h * sin, h * cos + w * sin);
    return {p0, p1, p2, p3, p0};
}

std::vector<Box> BoxesOf(const pugi::xml_node& entry, const modGlobal::AlbumSpec& album, Sizes sizes) {
    std::vector<Box> boxes;
    const bool binding = BindingFlag(entry, album);
    const double a = MarginA(album, binding), b = MarginB(album, binding);
    for (const pugi::xml_node& frame : entry.children()) {
        if (frame.type() != pugi::node_element) continue;
        const bool picture = !std::strcmp(frame.name(), "PICTURE");
        if (!picture && std::strcmp(frame.name(), "TEXT")) continue;
        const double left = Number(frame, "LEFT"), top = Number(frame, "TOP"), width = Number(frame, "WIDTH"),
                     height = Number(frame, "HEIGHT");
        Box box{picture ? Box::Kind::Picture : Box::Kind::Text, Place(left, top, width, height, a, sizes.scale)};
        // A text box never shows its turn.
        const QString turnText = platform::Attr(frame, "ROTATION");
        const int r = picture ? NormalisedRotation(turnText) : 0;
        if (r != 0) {
            const Offsets o = RotationOffsets(r, platform::Attr(frame, "WIDTH"), platform::Attr(frame, "HEIGHT"),
                                              platform::Attr(frame, "WIDTH2"), platform::Attr(frame, "HEIGHT2"),
                                              sizes.scale, sizes.tx, sizes.ty);
            if (r % 90 != 0) {
                box.turned = true;
                box.outline = OutlineCorners(r, Number(frame, "WIDTH2"), Number(frame, "HEIGHT2"), o, sizes.scale,
                                             sizes.tx, sizes.ty);
            } else {
                box.box = Place(left, top, width, height, b, sizes.scale);
                if (r % 180 == 0) {
                    box.box.left += o.dX * sizes.tx;
                    box.box.width -= 2 * o.dX * sizes.tx;
                } else {
                    // Pixels times twips per pixel are twips again. Taking the offset twice from
                    // the height keeps the middle in place: dY -2 at 15 twips moves the top up by
                    // 30 and adds 60 to the height.
                    box.box.top += o.dY * sizes.ty;
                    box.box.height -= 2 * o.dY * sizes.ty;
                }
            }
        }
        boxes.push_back(box);
    }
    return boxes;
}

QString ThemeThumbnail(const QString& theme, int number) {
    // The first underscore parts folder from variant: "Wood_L" with number 7 gives
    // Foregrounds\Wood\LT\07.gif.
    const qsizetype cut = theme.indexOf(u'_');
    if (cut < 0) return {};
    const QString name = (number < 10 ? QStringLiteral("0") : QString()) + QString::number(number) + QStringLiteral(".gif");
    return QStringLiteral("Foregrounds\\") + theme.left(cut) + u'\\' + theme.mid(cut + 1) + QStringLiteral("T\\") + name;
}

} // namespace miniature
