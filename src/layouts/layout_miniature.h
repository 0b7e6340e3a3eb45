#pragma once
// The miniature of a layout as the layout strip draws it: the boxes of its picture and text frames
// inside a page-sized grey area, shifted by the binding margin as the pages show them, turned
// pictures as their outline. Pure arithmetic over the entry and the album's product values; the
// strip paints what these give (editor/layout_strip.cpp).
//
// Units: boxes are placed in twips inside the miniature (layout units times fScale); the offsets
// dX, dY and the corners of a turned box are pixels relative to the box; tx and ty are twips per
// pixel.

#include "document/album_spec.h"

#include <pugixml.hpp>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace miniature {

// Set when a frame of the entry starts left of the binding threshold: lBindingMargin for a spread
// cover ("SP"), else 0. A frame without LEFT does not count; a LEFT that is no number counts as left
// of it, as a failing test runs its block.
bool BindingFlag(const pugi::xml_node& entry, const modGlobal::AlbumSpec& album);

// How far right the boxes move, in layout units. Rule A serves text boxes and the first placement of
// picture boxes; rule B the second placement of pictures turned by a multiple of 90 degrees.
double MarginA(const modGlobal::AlbumSpec& album, bool binding);
double MarginB(const modGlobal::AlbumSpec& album, bool binding);

struct TwipsBox {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsBox&) const = default;
};
// A frame's box in twips inside the miniature, each side rounded to a whole twip.
TwipsBox Place(double left, double top, double width, double height, double margin, float scale);

struct Offsets {
    int16_t dX = 0, dY = 0;
    bool operator==(const Offsets&) const = default;
};
// The inset of a turned picture whose WIDTH and HEIGHT hold its unturned size (WIDTH2, HEIGHT2);
// 0 on the side where they differ (the box is then already the turned frame's).
Offsets RotationOffsets(int rotation, const QString& width, const QString& height, const QString& width2,
                        const QString& height2, float scale, int tx, int ty);

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
// The outline of a turned picture: P0 to P3 clockwise from the left corner, P4 = P0, in pixels of
// the box.
std::array<Point, 5> OutlineCorners(int rotation, double width2, double height2, Offsets offsets, float scale, int tx,
                                    int ty);

// A turn in whole degrees within 0..359, the same turn: -45 is 315, 360 is 0.
int NormalisedRotation(const QString& rotation);

// What the strip draws of one frame of a STYLE entry.
struct Box {
    enum class Kind { Picture, Text } kind = Kind::Picture;
    TwipsBox box;               // in twips inside the miniature
    bool turned = false;        // a turn that is no multiple of 90 degrees: the outline is drawn
    std::array<Point, 5> outline{}; // when turned, in pixels of the box
};
struct Sizes {
    float scale = 0;  // fScale, twips per layout unit
    int tx = 15, ty = 15;
};
// The boxes of a STYLE entry in the order they stack (the first lies lowest).
std::vector<Box> BoxesOf(const pugi::xml_node& entry, const modGlobal::AlbumSpec& album, Sizes sizes);

// The picture of layout `number` of a theme: Foregrounds\<folder>\<variant>T\NN.gif below the
// program folder, NN with a leading zero below 10. Relative to the program folder; empty when the
// theme has no variant.
QString ThemeThumbnail(const QString& theme, int number);

} // namespace miniature
