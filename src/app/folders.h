#pragma once
// Folders of the program's own data that the main window settles at start-up.

#include <QString>

namespace modGlobal {

// The data folder (layout files, clip-art, backgrounds, patterns), ending with "\". Empty until the
// main window sets it: readers then take the program folder.
inline QString sDataFolder;
// The layouts as installed and the user's own, both in the data folder.
inline QString sStylesFile;
inline QString sStyles2File;

} // namespace modGlobal
