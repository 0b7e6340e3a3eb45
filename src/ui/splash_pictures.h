#pragma once
// The pictures of the splash's image lists, decoded ahead for its first load.

namespace modGlobal {

// Starts decoding them on a thread (platform::DecodePicturesAhead); the splash's load takes them.
void DecodeSplashPicturesAhead();

} // namespace modGlobal
