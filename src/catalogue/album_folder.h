#pragma once
// The gate for a new album's name: the album folder below the albums root.

#include <QString>

namespace modGlobal {

// Refuses a name that cannot serve as a folder name or that belongs to an existing album, telling the
// user why; otherwise makes sure the folder sAlbumsRoot + name exists. True when the folder now exists
// and holds no album document of that name.
bool CreateAlbumFolder(const QString& name);

} // namespace modGlobal
