#pragma once
// A photo in a Photos folder of a test's data folder, shown in the main window's picture browser with
// its thumbnail current: what a drag from the browser carries; and the thumbnails the browser marks used.

#include "app/folders.h"
#include "app/startup_state.h"
#include "editor/frm_vendaro.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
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

// The names of the thumbnails the pane shows marked on the screen, once the window has painted
// what changed.
inline QStringList MarkedShown(frmVendaro& main) {
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
    auto* area = static_cast<QAbstractScrollArea*>(main.IkThumb1->widget());
    QWidget* viewport = area->viewport();
    const QPoint at = viewport->mapToGlobal(QPoint(0, 0));
    const QImage shown = viewport->screen()->grabWindow(0, at.x(), at.y(), viewport->width(), viewport->height()).toImage();
    QStringList names;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y) != QColor(200, 100, 100)) continue;
            const QPoint inPane = viewport->mapTo(area, QPoint(x, y));
            const QString name = main.IkThumb1->FileNameOf(main.IkThumb1->NumberAt(inPane.x() * modGlobal::iTwipsPerPixelX, inPane.y() * modGlobal::iTwipsPerPixelY));
            if (!name.isEmpty() && !names.contains(name)) names << name;
        }
    names.sort();
    return names;
}

} // namespace browserphoto
