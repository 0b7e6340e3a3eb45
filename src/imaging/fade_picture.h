#pragma once
// Fading a picture towards another (white at every call site) by a percentage: the source is
// stretched over the whole destination and blended with one constant alpha.

#include <cstdint>

class QImage;

namespace platform {
class DrawingSurface;
}

namespace modFadePicture {

// The constant alpha of a percentage: percent x 2.55 rounded half to even (50 gives 127, since the
// product lies just below 127.5). Above 100 it no longer fits a byte: raises 6 (overflow).
uint8_t FadeAlpha(int percent);

// Blends picSrc over picDst's persistent image: each channel becomes src x a / 255 +
// dst x (1 - a / 255), then picDst is refreshed. Raises 6 for a percent above 100, before drawing.
void FadePicture(platform::DrawingSurface& picDst, const platform::DrawingSurface& picSrc, int percent);

// The blend on plain images; dst keeps its size and src is stretched over it.
void BlendInto(QImage& dst, const QImage& src, uint8_t alpha);
// The same into a new image, the picture left as it is.
QImage Faded(const QImage& picture, const QImage& towards, uint8_t alpha);

} // namespace modFadePicture
