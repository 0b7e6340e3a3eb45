#pragma once
// Two-colour linear gradients over the client area of a canvas, one pixel line at a time.

#include <cstdint>

namespace platform {
class DrawingSurface;
}

namespace modGradient {

// Left to right: column x (0 at the left) gets, per channel, first + (second - first) * x / width,
// rounded half to even; then the canvas is refreshed.
void DrawGradientH(platform::DrawingSurface& canvas, int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2,
                   int16_t b2);
// Top to bottom, by rows, with the client height in place of the width.
void DrawGradientV(platform::DrawingSurface& canvas, int16_t r1, int16_t g1, int16_t b1, int16_t r2, int16_t g2,
                   int16_t b2);

// One channel of line `offset` of `extent` lines.
int16_t GradientChannel(int16_t first, int16_t second, int offset, int extent);

} // namespace modGradient
