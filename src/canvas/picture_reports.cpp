#include "canvas/picture_reports.h"

#include "app/edition.h"
#include "app/settings_state.h"
#include "document/album_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

namespace modVendaroExtra {

namespace {

QSet<QString>& reported() {
    static QSet<QString> files;
    return files;
}

// The file as it is on disk: its path, size and times. A file written anew under the same name (a
// new file renamed over it, or its bytes rewritten) changes its change time at least.
QString FileState(const QString& stored) {
    const QString native = platform::NativePath(stored);
    const QFileInfo info(native);
    if (!info.exists()) return native.toCaseFolded();
    return native + u'|' + QString::number(info.size()) + u'|' +
           QString::number(info.lastModified().toMSecsSinceEpoch()) + u'|' +
           QString::number(info.metadataChangeTime().toMSecsSinceEpoch());
}

} // namespace

void ReportUnloadablePicture(const QString& file) {
    using namespace modGlobal;
    const QString path = sAlbumsRoot + sAlbumName + u'\\' + file;
    // Stored names that differ only in letter case name one file: the lookup maps both to it.
    const QString key = FileState(path);
    if (reported().contains(key)) return;
    reported().insert(key);
    platform::MsgBox(QStringLiteral("Error loading picture '") + platform::ShownPath(path) + QStringLiteral("'."), platform::vbCritical,
                     sBrandName);
}

void ForgetReportedPictures() { reported().clear(); }

} // namespace modVendaroExtra
