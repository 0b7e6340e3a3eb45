#include "app/browse_for_folder.h"

#include "platform/dialogs.h"

#include <QDir>

namespace modBrowseForFolder {

QString BrowseForFolder(const QString& startFolder, platform::Form* owner, const QString& title) {
    // The dialog seam parents its dialogs to the active window, which is the owner while the owner's
    // handler runs.
    (void)owner;
    sStartFolder = startFolder;
    QString path = platform::BrowseForFolder(title, sStartFolder);
    if (path.isEmpty()) return {};
    path = QDir::fromNativeSeparators(path);
    // Only a file-system folder is an answer.
    if (!QDir::isAbsolutePath(path)) return {};
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
}

} // namespace modBrowseForFolder
