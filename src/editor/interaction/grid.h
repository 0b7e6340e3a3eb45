#pragma once
// The snapping grid drawn over the page or cover part being edited.

#include <cstdint>

namespace platform {
class DrawingSurface;
}

namespace modVendaroExtra {

// A plus of five pixels every size x twips per pixel x zoom twips across and down, with a node on the
// canvas centre; white on a dark back colour (red, green and blue each below 0x50), black otherwise.
// Nothing for a size below 1. The main window is busy meanwhile.
void DrawGrid(int16_t size);    // page iCurPage, page zoom
void DrawGridCvr(int16_t size); // cover part iCurCover, cover zoom

// The grid on one canvas at a zoom (what both draw).
void DrawGridOn(platform::DrawingSurface& canvas, int16_t size, double zoom);

} // namespace modVendaroExtra
