#pragma once
// The open album's frames fitted to their pages and cover parts where a value of theirs is absurd
// (document/frame_sizes.h), said once per album.

namespace modGlobal {

// Called once when an album has been opened, both documents loaded and its product values derived.
// True when a frame was put right: the documents then differ from the files.
bool FitOpenedFrames();

} // namespace modGlobal
