#pragma once
// What the pointer's work over pictures keeps between events.

#include <cstdint>

namespace modGlobal {

// Control index of the themed picture that the in-frame adjustment icons act on.
inline int16_t iInterfacePic = 0;

// An object is held in the selection frame.
inline bool bSelFrame = false;

} // namespace modGlobal
