#pragma once
// Working copies of pictures in hidden picture boxes: a picture stretched to a size, and the left-right
// mirror image of a box. The background buffers of pages and cover parts are made with them.

#include <cstdint>

namespace platform {
class PictureBox;
}

namespace modGlobal {

// The destination shows the source's picture stretched over width x height (units of its
// container), keeps it as its own picture and keeps that size. Source and destination may be one box.
void ResizePic(platform::PictureBox& picSource, platform::PictureBox& picDest, int32_t lWidth, int32_t lHeight);
// The destination takes the source's scale and size, and its persistent image becomes the source's
// image mirrored left to right; its picture is left as it was. Source and destination may be one box.
void FlipHor(platform::PictureBox& picSource, platform::PictureBox& picDest);

} // namespace modGlobal
