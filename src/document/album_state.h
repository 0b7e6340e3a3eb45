#pragma once
// The open album in memory: its documents and the few values that name it.

#include "platform/xml.h"

#include <QString>
#include <QStringList>

namespace modGlobal {

inline platform::XmlDocument domAlbum;   // the album document (.aml)
inline platform::XmlDocument domCover;   // the cover document (.cml) of "WP" and "BP" covers
inline QString sAlbumName;
inline QString sOrderNr;                 // the order number of an ordered album
inline bool bSaved = true;               // no unsaved changes
inline int iCurPage = 0;                 // the page being edited
inline bool bAllBackgrounds = false;     // the background dialog's choice goes onto all pages
// The border dialogs act on every frame of their kind while set; a command for one frame clears it.
inline bool bAllBorders = false;
// An internet order of this album is being sent: until it ends nothing may close the album or start
// another order (the upload reads the album's files and stores its number in it).
inline bool bOrderRunning = false;
// The album's files that are damaged on disk, the open having taken their whole backups in their
// place: a save leaves those backups as they are until it has written the files anew.
inline QStringList arrOpenedFromBackup;

} // namespace modGlobal
