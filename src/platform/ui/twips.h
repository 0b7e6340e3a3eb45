#pragma once
// Screen geometry in twips (1/1440 inch). Twips per pixel come from the screen: 15 at 96 dpi.

namespace platform {

double TwipsPerPixelX();
double TwipsPerPixelY();

} // namespace platform
