#pragma once
// The picture editor's icons, drawn at load: one small glyph per effect button in its normal,
// hover and disabled looks, the red-eye mode's two, the shape choice's eight, the magnifier and the
// information sign.

#include <QImage>

namespace pictureicons {

enum class Look { Normal, Hover, Disabled };

// k: button number 1 to 14; size in pixels.
QImage EffectIcon(int k, Look look, int size);
// waiting: red-eye mode waits for the second press; else the correction runs.
QImage RedEyeModeIcon(bool waiting, int size);
// index 0 to 7: rectangle plain, hovered, disabled, chosen; ellipse likewise.
QImage ShapeIcon(int index, int width, int height);
QImage ZoomIcon(bool enabled, int size);
QImage InfoIcon(bool hovered, int size);

} // namespace pictureicons
