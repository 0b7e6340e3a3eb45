#pragma once
// The binding marks on the main window (frm_vendaro_guides.cpp), laid by the guide layers of
// src/canvas/guides with the window's holes frame and its controls.

#include <cstdint>

class frmVendaro;
namespace platform {
class Frame;
class PictureBox;
} // namespace platform

namespace modGlobal {

// The binding-hole marks of the product into the holes frame, after the template alone is loaded.
void LoadHoles(frmVendaro& frm, platform::Frame& fraHoles);
// Binding marks on a page or cover canvas: holes, rivets and labels in the holes frame laid over it;
// nothing changes for products without them.
void DrawHoles(frmVendaro& frm, platform::PictureBox& picPage, platform::Frame& fraHoles, int16_t iPage);
void DrawHolesCvr(frmVendaro& frm, platform::PictureBox& picCover, platform::Frame& fraHoles, int16_t iCvr);

} // namespace modGlobal
