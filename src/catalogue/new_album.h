#pragma once
// Creating a new album from the product wizard's choices: its album document (and cover document),
// saved into the album folder, opened in the editor and followed by the product's first dialogs.

#include <QString>

namespace modGlobal {

// Builds domAlbum for sPageType, sCover, sOrientation, bTheme/sTheme, iStartMonth/iStartYear and
// iSpineClass, saves it as sAlbumsRoot + name + "\" + name + ".aml" (the folder must exist) and opens
// it. An empty name does nothing.
void CreateAlbum(QString name);

} // namespace modGlobal
