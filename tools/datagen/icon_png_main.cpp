// Writes each picture of the program's icon file as <size>x<size>/apps/vendaro.png under the folder
// named on the command line: the icon theme's layout, for the desktop entry of an install.
#include <QGuiApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vendaro_icon_png ICON_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    int written = 0;
    for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToNextImage()) break;
        const QImage image = reader.read();
        // The icon theme holds square pictures only, one per size.
        if (image.isNull() || image.width() != image.height()) continue;
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(image.width());
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/vendaro.png"), "PNG")) {
            std::fprintf(stderr, "vendaro_icon_png: cannot write %s\n", qPrintable(folder));
            return 1;
        }
        ++written;
    }
    if (written == 0) {
        std::fprintf(stderr, "vendaro_icon_png: no picture read from %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
