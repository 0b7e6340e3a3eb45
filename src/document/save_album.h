#pragma once
// Writing the open album to its folder, and the changed state of the open album (the flag bSaved and
// the marker at the end of the main window's title).

#include <QString>

namespace modGlobal {

// Writes domAlbum to path (the album folder's ".aml") and, for albums with a cover document, domCover
// beside it as ".cml", after ".bak" copies of the files there; raises an old VERSION, brings PICCOUNT
// and LANG up to date (putting every page into its stored order) and commits the page bitmaps. Each
// file is replaced through a temporary file, so a failed write leaves the old one whole. True when
// every document was written; a failed save is shown, leaves the album marked changed and answers
// false.
bool SaveAlbum(const QString& path);

// The album has unsaved changes: bSaved false, announced (the window's title shows the changed
// marker once at its end).
void DOMChanged();
// The album is saved: bSaved true, announced (the marker leaves the title).
void DOMSaved();

} // namespace modGlobal
