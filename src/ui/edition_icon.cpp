#include "ui/edition_icon.h"

#include "app/edition.h"
#include "platform/files.h"
#include "platform/ui/form.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#ifndef VENDARO_PROGRAM_ICON_FOLDER
#define VENDARO_PROGRAM_ICON_FOLDER "../icons/hicolor"
#endif

namespace modGlobal {

void ApplyEditionIcon(platform::Form& form) {
    if (!EditionUsesIconFile()) return;
    form.LoadIcon(platform::ProgramFile(QStringLiteral("icon32.ico")));
}

QIcon ProgramIcon(const QString& programFolder) {
    const QDir folder(programFolder);
    const QDir theme(folder.absoluteFilePath(QStringLiteral(VENDARO_PROGRAM_ICON_FOLDER)));
    QIcon icon;
    // Each picture at its own size: the window manager picks the one nearest to what it draws.
    for (const QString& size : theme.entryList({QStringLiteral("*x*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = theme.filePath(size + QStringLiteral("/apps/vendaro.png"));
        if (QFileInfo(file).isFile()) icon.addFile(file);
    }
    if (!icon.availableSizes().isEmpty()) return icon;
    const QString file = folder.filePath(QStringLiteral("icon32.ico"));
    return QFileInfo(file).isFile() ? QIcon(file) : QIcon();
}

void SetProgramIcon() { QGuiApplication::setWindowIcon(ProgramIcon(platform::NativePath(platform::AppPath()))); }

} // namespace modGlobal
