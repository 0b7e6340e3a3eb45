#pragma once
// Choosing a folder in the platform's folder dialog.
//
// The answer is a native path of this platform, "/" separated, with a trailing separator only for
// the root of the file system ("/", which stands where a drive root stands on a drive-letter
// platform); "" when the user cancelled or chose nothing that is a file-system folder. A caller that
// appends a separator to the answer therefore tests for one first.

#include <QString>

namespace platform {
class Form;
}

namespace modBrowseForFolder {

// The folder the dialog shows selected when it opens; set by every call and kept afterwards.
inline QString sStartFolder;

// Opens the folder dialog with startFolder selected (when not empty) and title as its title (when
// not empty), modal to the owner window, and returns the chosen folder's path or "".
QString BrowseForFolder(const QString& startFolder, platform::Form* owner, const QString& title);

} // namespace modBrowseForFolder
