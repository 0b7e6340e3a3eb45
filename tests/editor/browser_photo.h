#pragma once
// A photo in a Photos folder of a test's data folder, shown in the main window's picture browser with
// its thumbnail current: what a drag from the browser carries.

#include "app/folders.h"
#include "editor/frm_vendaro.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace browserphoto {

// Sea.jpg, 600 x 400 pixels; false when it could not be written.
inline bool ShowSeaPhoto(frmVendaro& main, const QTemporaryDir& data) {
    const QString photos = data.path() + QStringLiteral("/Photos");
    QDir().mkpath(photos);
    QImage photo(600, 400, QImage::Format_RGB32);
    photo.fill(qRgb(90, 140, 200));
    if (!photo.save(photos + QStringLiteral("/Sea.jpg"))) return false;
    modGlobal::sDataFolder = data.path() + u'/';
    main.SetFolderView(photos);
    main.IkThumb1->SetFileName(QStringLiteral("Sea.jpg"));
    return true;
}

} // namespace browserphoto
