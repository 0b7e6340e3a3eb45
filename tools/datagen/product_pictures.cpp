#include "product_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace datagen {

namespace {

void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

constexpr int kSide = 300;       // every picture is square; the step stretches it to its image box
constexpr int kRoomWide = 240;   // the product's drawing fits this box, centred
constexpr int kRoomHigh = 200;
const QColor kInk(40, 40, 40);

// How a closed book shows its binding along its left edge; an open spread shows none.
enum class Binding { None, Spine, Screws, Staples };

struct Picture {
    const char* file;
    const char* code;  // the large label
    const char* kind;  // the small label below it
    double widthCM, heightCM; // one page of the product
    int pages;         // drawn side by side: 2 for an open spread
    QRgb colour;
    Binding binding = Binding::None;
};

// clang-format off
const Picture kPictures[] = {
    // The spread albums' sizes (the B4 and C4 pictures were drawn before in this style).
    {"C6SP.jpg",   "C6",   "spread album", 15,   10,   2, qRgb(198, 225, 240)},
    {"C5PSP.jpg",  "C5P",  "spread album", 15,   20,   2, qRgb(214, 232, 200)},
    {"C5SP.jpg",   "C5",   "spread album", 20,   15,   2, qRgb(240, 214, 214)},
    {"LUX5SP.jpg", "LUX5", "spread album", 19,   19,   2, qRgb(226, 214, 240)},
    {"B4PSP.jpg",  "B4P",  "spread album", 21,   27,   2, qRgb(245, 230, 180)},
    {"LUX3SP.jpg", "LUX3", "spread album", 27,   27,   2, qRgb(200, 228, 222)},
    {"B3SP.jpg",   "B3",   "spread album", 42,   27,   2, qRgb(236, 204, 178)},
    // The photo series, closed, at the page of its format.
    {"PSA5P.jpg",  "A5P",  "presentation", 14.8, 21,   1, qRgb(200, 226, 206), Binding::Spine},
    {"PSA4.jpg",   "A4",   "presentation", 29.7, 21,   1, qRgb(212, 234, 196), Binding::Spine},
    {"PSLUX.jpg",  "LUX",  "presentation", 30,   30,   1, qRgb(190, 222, 214), Binding::Spine},
    // Finishes of the portrait and square books.
    {"A4SH.jpg",   "A4P",  "hard cover",   21,   29.7, 1, qRgb(204, 216, 240), Binding::Spine},
    {"LUXB.jpg",   "LUX",  "screw",        30,   30,   1, qRgb(214, 220, 244), Binding::Screws},
    {"LUXPRO.jpg", "LUX",  "PRO lay-flat", 30,   30,   1, qRgb(232, 214, 196), Binding::Spine},
    {"LUX2N.jpg",  "LUX2", "booklet",      21,   21,   1, qRgb(242, 228, 190), Binding::Staples},
};
// clang-format on

// Glyphs come from the font file itself, so every machine with that file draws the same pixels.
QRawFont Font(int pixelSize) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        Fail(QStringLiteral("drawing text needs a QGuiApplication"));
    const QString file = QString::fromUtf8(VENDARO_PAGE_FONT_BOLD);
    QRawFont font(file, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid()) Fail(QStringLiteral("cannot load the font %1").arg(file));
    return font;
}

void DrawCentred(QPainter& painter, const QRawFont& font, const QString& text, double centre, double baseline) {
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    QList<QPointF> positions;
    double x = 0;
    for (const QPointF& advance : font.advancesForGlyphIndexes(glyphs)) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.setPen(kInk);
    painter.drawGlyphRun(QPointF(centre - x / 2, baseline), run);
}

void DrawBinding(QPainter& painter, const QRect& book, Binding binding) {
    switch (binding) {
    case Binding::None: break;
    case Binding::Spine:
        painter.setPen(QPen(kInk, 2));
        painter.drawLine(book.left() + 9, book.top(), book.left() + 9, book.bottom());
        break;
    case Binding::Screws:
        painter.setPen(QPen(kInk, 2));
        painter.setBrush(Qt::white);
        for (const int y : {book.top() + book.height() / 5, book.bottom() - book.height() / 5})
            painter.drawEllipse(QPoint(book.left() + 10, y), 4, 4);
        painter.setBrush(Qt::NoBrush);
        break;
    case Binding::Staples:
        for (const int y : {book.top() + book.height() / 4, book.bottom() - book.height() / 4})
            painter.fillRect(QRect(book.left() + 7, y - 8, 4, 16), kInk);
        break;
    }
}

QImage Draw(const Picture& p, bool labels) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const double openWidth = p.widthCM * p.pages;
    const double scale = std::min(kRoomWide / openWidth, kRoomHigh / p.heightCM);
    const int w = int(std::lround(openWidth * scale));
    const int h = int(std::lround(p.heightCM * scale));
    const QRect product((kSide - w) / 2, (kSide - h) / 2, w, h);
    painter.fillRect(product, QColor(p.colour));
    painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(product);
    painter.setPen(QPen(kInk, 2));
    for (int page = 1; page < p.pages; ++page) {
        const int x = product.left() + w * page / p.pages;
        painter.drawLine(x, product.top(), x, product.bottom());
    }
    DrawBinding(painter, product, p.binding);
    if (!labels) {
        painter.end();
        return image;
    }

    // The labels sit in the middle; on a flat product they are smaller.
    const bool flat = h < 100;
    const double centre = kSide / 2.0;
    DrawCentred(painter, Font(flat ? 22 : 28), QString::fromLatin1(p.code), centre, centre + (flat ? 2 : 4));
    DrawCentred(painter, Font(flat ? 11 : 13), QString::fromLatin1(p.kind), centre, centre + (flat ? 20 : 27));
    painter.end();
    return image;
}

} // namespace

QImage DrawProductPicture(const QString& name, bool labels) {
    for (const Picture& p : kPictures)
        if (name == QLatin1String(p.file)) return Draw(p, labels);
    return {};
}

QStringList ProductPictureNames() {
    QStringList names;
    for (const Picture& p : kPictures) names << QString::fromLatin1(p.file);
    return names;
}

void WriteProductPictures(const QString& folder) {
    if (!QDir().mkpath(folder)) Fail(QStringLiteral("cannot create folder %1").arg(folder));
    for (const Picture& p : kPictures) {
        QImage image = Draw(p, true);
        image.setDotsPerMeterX(3780); // 96 dpi, whatever the screen of the process
        image.setDotsPerMeterY(3780);
        const QString path = folder + u'/' + QString::fromLatin1(p.file);
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        if (!writer.write(image)) Fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    }
}

} // namespace datagen
