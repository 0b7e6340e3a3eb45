#pragma once
// The page bitmap of a page: its canvas at overview scale rendered off the screen, written to the
// album folder and kept as the canvas's picture, its frame controls unloaded. The editor's
// modGlobal::SaveThumb (vendaro_extra.h) is this on its page side.

#include <cstdint>
#include <functional>

class CanvasSide;

namespace modGlobal {

// `unloadPage` unloads the page's frame controls once it is rendered; its canvas stays.
void SaveThumb(CanvasSide& side, int16_t iPage, const std::function<void(int16_t)>& unloadPage);

} // namespace modGlobal
