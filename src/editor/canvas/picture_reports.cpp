#include "editor/canvas/picture_reports.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "document/album_state.h"
#include "platform/dialogs.h"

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
    if (--passes == 0) reported().clear();
}

void ReportUnloadablePicture(const QString& file) {
    using namespace modGlobal;
    const QString path = sAlbumsRoot + sAlbumName + u'\\' + file;
    if (passes > 0) {
        // Stored names that differ only in letter case name one file.
        const QString key = path.toCaseFolded();
        if (reported().contains(key)) return;
        reported().insert(key);
    }
    platform::MsgBox(QStringLiteral("Error loading picture '") + path + QStringLiteral("'."), platform::vbCritical,
                     sBrandName);
}

} // namespace modVendaroExtra
