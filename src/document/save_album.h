#pragma once
// Writing the open album to its folder, and the changed state of the open album (the flag bSaved and
// the marker at the end of the main window's title).

#include <QString>

namespace modGlobal {

// Writes domAlbum to path (the album folder's ".aml") and, for albums with a cover document, domCover
// beside it as ".cml", after ".bak" copies of the files there; brings VERSION, PICCOUNT and LANG up to
// date and commits the pending page bitmaps. True when every document was written; a failed save is
// reported, leaves the album marked changed and answers false.
bool SaveAlbum(const QString& path);

// The album has unsaved changes: bSaved false, the changed marker once at the end of the title.
void DOMChanged();
// The album is saved: bSaved true, the changed marker removed from the title.
void DOMSaved();

} // namespace modGlobal
