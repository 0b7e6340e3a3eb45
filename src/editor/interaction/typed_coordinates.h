#pragma once
// The selection frame's coordinate boxes: the rules by which the held frame's size and place read in
// millimetres of the printed product, and by which a value typed into one moves or resizes the frame.
// The read-out and the handlers are the window's (editor/coordinate_read_out.h,
// editor/frm_vendaro_typed_coordinates.cpp); the arithmetic is pure, so that tests check it without a window.

#include <QString>

#include <optional>

namespace typedcoords {

// One axis of the page or cover part being edited: its size in whole millimetres, the view's zoom,
// and its size in twips at zoom 1.
struct Axis {
    double mm = 0;
    double zoom = 0;
    double view = 0;
};

// Twips on screen as millimetres of the product; none when the zoom or the view size is 0.
std::optional<double> MMOfTwips(double twips, const Axis& a);
// Millimetres as twips on screen; none when the axis has no size in millimetres.
std::optional<double> TwipsOfMM(double mm, const Axis& a);

// What the boxes show for a frame inside a container of the given size (twips): a value that would
// divide by zero stays unset, and its box keeps its old text.
struct ReadOut {
    std::optional<double> width, height, ratio, left, right, top, bottom;
};
ReadOut ReadOutOf(double left, double top, double width, double height, double containerWidth,
                  double containerHeight, const Axis& x, const Axis& y);

// "#0.0" and "#0.00" with the user's separator ("." when decimalPoint, else ",").
QString FormatMM(double mm, bool decimalPoint);
QString FormatRatio(double ratio, bool decimalPoint);

// The text with the other separator turned into the user's; none when there is nothing to turn.
std::optional<QString> WithUserSeparator(const QString& text, bool decimalPoint);
// A box's text as a number in the user's notation (an optional sign, blanks around); none for an
// empty text, letters or a value that is not finite.
std::optional<double> NumberOf(const QString& text, bool decimalPoint);

// What a text frame keeps from every edge, in twips of a container `extent` twips across that
// stands for `sizeMM` millimetres: two bleed widths on a page, 12 mm on the cover.
double TextMarginTwips(bool cover, int bleedMM, double sizeMM, double extent);

// A typed start (left or top) kept on its axis: not before the margin (0 for pictures and clip-art),
// then not past far - extent - margin. The lower bound comes first, so a frame wider than the room
// ends at the far limit.
double ClampStart(double start, double extent, double farEdge, double margin);
// A typed extent (width or height) cut so that the far edge stays margin before the container's.
double ClampExtent(double extent, double start, double farEdge, double margin);

} // namespace typedcoords
