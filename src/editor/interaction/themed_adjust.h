#pragma once
// The in-frame adjustment of a themed album's bare pictures, as pure functions: where the twelve
// icons sit over a picture, what each icon does to the picture's box (nudge, turn, zoom step), the
// pan of a left drag, and the picture's one-line information tip. Boxes are twips of the page canvas;
// a step is one screen pixel (px across, py down).

#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace themedadjust {

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

// The icons' top-left corners, icon 1 first: icons 1 to 8 clockwise round the free centre cell of a
// 3 x 3 block centred on the picture, 9 and 10 in a row above it, 11 and 12 below; s x t is the icon
// size. Icons 9 and 10 leave one twip either side of the centre line.
std::array<QPointF, 12> IconPlaces(const Box& picture, double s, double t);

// Icons 1 to 8 move the box two steps towards the icon's own side; others leave it.
Box Nudged(const Box& box, int icon, double px, double py);

// A zoom step, sign -1 smaller (icon 11) or +1 larger (icon 12): the long side changes by two steps
// about its centre, then the short side by none, one or two steps, whichever keeps the ratio best.
// A side never shrinks below one step: a smaller step that would take the long side there does
// nothing, and a short-side candidate that would is not rated.
Box ZoomStep(const Box& box, int sign, double px, double py);

// The angle after icon 9 (+5 degrees) or icon 10 (-5); none when it would leave the 16-bit range.
std::optional<int16_t> TurnedAngle(int16_t angle, int icon);

// The pan of a left drag: the first move keeps where the picture was grabbed (in its own twips),
// each further move gives the offset that keeps that point under the pointer.
struct Pan {
    std::optional<QPointF> grab;
    bool moved = false; // some move of this drag shifted the picture
    // The offset for the pointer at (x, y) of the picture; none while the grab is being taken.
    std::optional<QPointF> Move(double x, double y);
};

// The tip of a placed picture: its file, source, pixel size, its box's print size in millimetres and
// the resolution that gives (0 when it has no size).
QString PictureTip(const QString& file, const QString& source, int32_t width, int32_t height, double mmWidth,
                   double mmHeight, const QString& sourceLabel, const QString& pixelsLabel);
// The tip of an empty picture: the pixels it needs at dpi, from the page's millimetres and the
// picture's and canvas's twips; empty while the canvas has no size.
QString EmptyPictureTip(double pageWidthMM, double pageHeightMM, double width, double height, double canvasWidth,
                        double canvasHeight, int dpi, const QString& label, const QString& pixelsLabel);

} // namespace themedadjust
