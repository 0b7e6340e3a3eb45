#pragma once
// What the pointer's work over pictures keeps between events.

#include <cstdint>

namespace modGlobal {

// An object is held in the selection frame.
inline bool bSelFrame = false;

// Control indexes of the picture frame, the text and the clip-art pressed last (0: none). iSelClipart
// is set only while a clip-art press is handled, the pop-up it opens included.
inline int16_t iSelPic = 0;
inline int16_t iSelTxt = 0;
inline int16_t iSelClipart = 0;

} // namespace modGlobal

namespace modVendaroExtra {

// The read-out is writing the coordinate boxes (their changes are not typed values); a typed value
// is being applied (the read-out stands still, so the box keeps what the user typed).
inline bool bSettingSize = false;
inline bool bTypingSize = false;

} // namespace modVendaroExtra
