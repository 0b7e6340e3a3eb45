#pragma once
// The cover document of a new photo cover ("WP": four parts, "BP": two parts and a spine text), with
// the empty frames a new cover starts with.

namespace modGlobal {

// Replaces domCover by a new cover document for sCover, its frames placed by the cover part sizes of
// the open album. Not saved here: the album's next save writes it.
void CreateCML();

} // namespace modGlobal
