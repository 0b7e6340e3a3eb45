// Writes the icon theme's pictures of the program's icon under the folder named on the command line,
// for the desktop entry of an install and the windows' icon: each picture of the icon file as
// <size>x<size>/apps/vendaro.png (the small sizes, drawn pixel by pixel), the drawing rendered at the
// larger sizes a launcher or a high-density screen asks for, and the drawing itself as
// scalable/apps/vendaro.svg.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <cstdio>

namespace {

const int kDrawnSizes[] = {64, 128, 256};

bool save(const QImage& image, const QString& out) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(image.width());
    if (QDir().mkpath(folder) && image.save(folder + QStringLiteral("/vendaro.png"), "PNG")) return true;
    std::fprintf(stderr, "vendaro_icon_png: cannot write %s\n", qPrintable(folder));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: vendaro_icon_png ICON_FILE SVG_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QString svg = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    QSet<int> written;
    for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToNextImage()) break;
        const QImage image = reader.read();
        // The icon theme holds square pictures only, one per size.
        if (image.isNull() || image.width() != image.height() || written.contains(image.width())) continue;
        if (!save(image, out)) return 1;
        written.insert(image.width());
    }
    if (written.isEmpty()) {
        std::fprintf(stderr, "vendaro_icon_png: no picture read from %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }

    QSvgRenderer drawing(svg);
    if (!drawing.isValid()) {
        std::fprintf(stderr, "vendaro_icon_png: %s is no drawing\n", argv[2]);
        return 1;
    }
    for (int size : kDrawnSizes) {
        if (written.contains(size)) continue;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter);
        painter.end();
        if (!save(image.convertToFormat(QImage::Format_ARGB32), out)) return 1;
    }
    const QString scalable = out + QStringLiteral("/scalable/apps");
    QFile::remove(scalable + QStringLiteral("/vendaro.svg"));
    if (!QDir().mkpath(scalable) || !QFile::copy(svg, scalable + QStringLiteral("/vendaro.svg"))) {
        std::fprintf(stderr, "vendaro_icon_png: cannot write %s\n", qPrintable(scalable));
        return 1;
    }
    return 0;
}
