#include "ui/edition_icon.h"

#include "app/edition.h"
#include "platform/ahead_work.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/ui/form.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <memory>
#include <vector>

#ifndef VENDARO_PROGRAM_ICON_FOLDER
#define VENDARO_PROGRAM_ICON_FOLDER "../icons/hicolor"
#endif

namespace modGlobal {

void ApplyEditionIcon(platform::Form& form) {
    if (!EditionUsesIconFile()) return;
    form.LoadIcon(platform::ProgramFile(QStringLiteral("icon32.ico")));
}

namespace {

// A window manager draws a window's icon at most this large; the theme's larger pictures are the
// launchers', and would cost the start-up their decoding and every window their copy.
constexpr int kLargestWindowIcon = 128;

// The icon theme's pictures of the program for windows, one file a size.
QStringList IconFiles(const QString& programFolder) {
    const QDir theme(QDir(programFolder).absoluteFilePath(QStringLiteral(VENDARO_PROGRAM_ICON_FOLDER)));
    QStringList files;
    for (const QString& size : theme.entryList({QStringLiteral("*x*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (size.section(u'x', 0, 0).toInt() > kLargestWindowIcon) continue;
        const QString file = theme.filePath(size + QStringLiteral("/apps/vendaro.png"));
        if (QFileInfo(file).isFile()) files << file;
    }
    return files;
}

// Each picture at its own size: the window manager picks the one nearest to what it draws.
QIcon IconOf(const std::vector<QImage>& pictures, const QString& programFolder) {
    QIcon icon;
    for (const QImage& picture : pictures)
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    if (!icon.availableSizes().isEmpty()) return icon;
    const QString file = QDir(programFolder).filePath(QStringLiteral("icon32.ico"));
    return QFileInfo(file).isFile() ? QIcon(file) : QIcon();
}

struct IconAhead {
    QString programFolder;
    std::unique_ptr<platform::AheadWork<QImage>> pictures;
};
IconAhead& Ahead() {
    static IconAhead ahead;
    return ahead;
}

} // namespace

QIcon ProgramIcon(const QString& programFolder) {
    std::vector<QImage> pictures;
    for (const QString& file : IconFiles(programFolder)) pictures.push_back(platform::DecodePicture(file));
    return IconOf(pictures, programFolder);
}

void ReadProgramIconAhead() {
    IconAhead& ahead = Ahead();
    ahead.programFolder = platform::NativePath(platform::AppPath());
    const QStringList files = IconFiles(ahead.programFolder);
    ahead.pictures = std::make_unique<platform::AheadWork<QImage>>(
        size_t(files.size()), [files](size_t i) { return platform::DecodePicture(files[qsizetype(i)]); }, 1);
}

void SetProgramIcon() {
    IconAhead& ahead = Ahead();
    const QString folder = platform::NativePath(platform::AppPath());
    QGuiApplication::setWindowIcon(ahead.pictures && ahead.programFolder == folder ? IconOf(ahead.pictures->Take(), folder)
                                                                                  : ProgramIcon(folder));
    ahead.pictures.reset();
}

} // namespace modGlobal
