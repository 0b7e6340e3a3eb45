#pragma once
// The main window's title for the open album: brand, album name and the printed size of its format.

#include <QString>

namespace modGlobal {

// Sets the title from the album document's full path (a ".aml" file), sFormat and sPageType. A format
// without a size label leaves the title as it was; a PRO product still gets " PRO" appended.
void UpdateCaption(const QString& path);

} // namespace modGlobal
