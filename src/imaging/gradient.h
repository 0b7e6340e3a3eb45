#pragma once
// Two-colour linear gradients over the client area of a canvas, one pixel line at a time, painted
// straight into the canvas's persistent image (the scale mode plays no part: all is device pixels).

#include <cstdint>

namespace platform {
class DrawingSurface;
}

namespace modGradient {

// Left to right: the first column is colour 1; column x of a client area w wide gets, per channel,
// c1 + (c2 - c1) / (w / x), both divisions as written, rounded half to even. Colour 2 itself would
// fall on the column just past the area. The canvas is refreshed at the end, even when empty.
void DrawGradientH(platform::DrawingSurface& canvas, int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2,
                   int16_t b2);
// Top to bottom, by rows, with the client height in place of the width.
void DrawGradientV(platform::DrawingSurface& canvas, int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2,
                   int16_t b2);

// 0 for a zero denominator, else the quotient.
double SafeDivide(double numerator, double denominator);

// One channel of line `offset` of `extent` lines.
int16_t GradientChannel(int16_t first, int16_t second, int offset, int extent);

} // namespace modGradient
