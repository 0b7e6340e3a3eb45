/*
 * Loads frame pictures from the open album's folder and tells the user about files that fail to
 * decode. A count of live pass objects and a set of case-folded paths, both static, decide whether
 * a failure is shown again.
 */
#include "editor/canvas/picture_reports.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "document/album_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ui/surface.h"

#include <QSet>

namespace modVendaroExtra {

namespace {
int passes = 0;
QSet<QString>& reported() {
    static QSet<QString> files;
    return files;
}
} // namespace

OnePictureReportPerFile::OnePictureReportPerFile() { ++passes; }

OnePictureReportPerFile::~OnePictureReportPerFile() {
    // Only the end of the outermost pass empties the set, so a file reported inside a nested pass
    // stays silent until the whole build is over.
    if (--passes == 0) reported().clear();
}

void ReportUnloadablePicture(const QString& file) {
    using namespace modGlobal;
    const QString path = sAlbumsRoot + sAlbumName + u'\\' + file;
    if (passes > 0) {
        // Stored names that differ only in letter case name one file.
        const QString key = path.toCaseFolded();
        if (reported().contains(key)) return;
        // Recorded before the message box opens, so a repeat arriving while it is up is already
        // silent.
        reported().insert(key);
    }
    platform::MsgBox(QStringLiteral("Error loading picture '") + platform::ShownPath(path) + QStringLiteral("'."), platform::vbCritical,
                     sBrandName);
}

std::optional<QImage> LoadFramePicture(const QString& file, QSize atLeast) {
    using namespace modGlobal;
    if (file.isEmpty() || sAlbumsRoot.isEmpty() || sAlbumName.isEmpty()) return std::nullopt;
    const QString path = platform::ConfinedPath(sAlbumsRoot + sAlbumName + u'\\', file);
    if (path.isEmpty() || !platform::FileExists(path)) return std::nullopt;
    try {
        return platform::LoadPicture(path, atLeast);
    } catch (const std::exception&) {
        ReportUnloadablePicture(file);
        return std::nullopt;
    }
}

} // namespace modVendaroExtra
