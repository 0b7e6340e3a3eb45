#include "card_pictures.h"

#include "pictures.h"

#include <QDir>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace datagen {

namespace {

constexpr int kSide = 300;
const QColor kInk(51, 51, 51);
// The product stands in this box; its code and kind below it.
const QRectF kBox(30, 24, 240, 180);
constexpr double kTitleBase = 246, kKindBase = 272;

enum class Fold { None, Vertical };

QRectF Fitted(double widthMM, double heightMM, double scale) {
    const double w = widthMM * scale, h = heightMM * scale;
    return QRectF(kBox.center().x() - w / 2, kBox.center().y() - h / 2, w, h);
}
// The scale at which a product of that size just fills the box.
double FillScale(double widthMM, double heightMM) {
    return std::min(kBox.width() / widthMM, kBox.height() / heightMM);
}

void Outline(QPainter& p, const QRectF& r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r);
}

void Sheet(QPainter& p, const QRectF& r, QColor fill, Fold fold) {
    p.fillRect(r, fill);
    if (fold == Fold::Vertical) {
        p.setPen(QPen(kInk, 2, Qt::DashLine));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    }
    Outline(p, r);
}

// A few cards lying one on the other, the top one at r.
void Stack(QPainter& p, const QRectF& r, QColor fill) {
    for (int i = 2; i >= 0; --i) Sheet(p, r.translated(8 * i, -8 * i), i == 0 ? fill : fill.darker(100 + 6 * i), Fold::None);
}

// A spiral-bound agenda: the cover drawn by `cover`, the rings along its left edge.
void Agenda(QPainter& p, const QRectF& r, const std::function<void(QPainter&, const QRectF&)>& cover) {
    p.save();
    p.setClipRect(r);
    cover(p, r);
    p.restore();
    Outline(p, r);
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(150, 150, 150));
    const int rings = static_cast<int>(r.height() / 16);
    for (int i = 0; i < rings; ++i) p.drawEllipse(QPointF(r.left(), r.top() + 12 + i * (r.height() - 24) / (rings - 1)), 5, 5);
}

void PlainCover(QPainter& p, const QRectF& r, QColor fill) { p.fillRect(r, fill); }

void PhotoCover(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(120, 178, 230));
    sky.setColorAt(1, QColor(226, 240, 250));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 206, 70));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.24), r.width() * 0.12, r.width() * 0.12);
    p.setBrush(QColor(92, 156, 84));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.bottom() + r.height() * 0.05), r.width() * 0.8, r.height() * 0.38);
    p.setBrush(QColor(70, 128, 66));
    p.drawEllipse(QPointF(r.right(), r.bottom() + r.height() * 0.1), r.width() * 0.7, r.height() * 0.3);
}

void SpecialCover(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(176, 40, 60));
    p.setPen(QPen(QColor(236, 196, 120), 6));
    for (double x = r.left() - r.height(); x < r.right(); x += 22) p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
}

QImage Picture(const QString& title, const QString& kind, const std::function<void(QPainter&)>& product) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    product(p);
    DrawCentredText(p, true, 30, title, kSide / 2.0, kTitleBase, QColor(26, 26, 26));
    DrawCentredText(p, true, 15, kind, kSide / 2.0, kKindBase, kInk);
    p.end();
    return image;
}

struct FoldedCard {
    const char* code;
    double widthMM, heightMM; // open, as printed
    Fold fold;
    const char* kind;
    QRgb fill;
};

// clang-format off
const FoldedCard kCards[] = {
    {"CRD1",  210, 100, Fold::None,     "flat card",          qRgb(210, 228, 245)},
    {"CRD2",  120, 120, Fold::None,     "flat card",          qRgb(214, 236, 210)},
    {"CRD3",   90, 180, Fold::None,     "flat card",          qRgb(246, 220, 226)},
    {"CRD7",  300, 100, Fold::Vertical, "folded card",        qRgb(206, 232, 232)},
    {"CRD8",  420, 100, Fold::Vertical, "folded card",        qRgb(236, 234, 196)},
    {"CRD9",  240, 120, Fold::Vertical, "folded card",        qRgb(220, 226, 250)},
    {"CRD10", 420, 297, Fold::Vertical, "large folded card",  qRgb(240, 218, 200)},
    {"CRD11", 200, 150, Fold::Vertical, "folded card",        qRgb(250, 228, 206)},
};

struct AlbumCard {
    const char* format;
    double widthMM, heightMM;
    QRgb fill;
};
// At one scale, so that the formats compare in size.
const AlbumCard kAlbumCards[] = {
    {"A5",   210, 148, qRgb(226, 214, 240)},
    {"A4",   297, 210, qRgb(214, 226, 244)},
    {"A3",   420, 297, qRgb(244, 222, 214)},
    {"LUX2", 210, 210, qRgb(222, 238, 222)},
    {"LUX",  300, 300, qRgb(240, 236, 210)},
};
// clang-format on

} // namespace

std::vector<ProductPicture> CardAndAgendaPictures() {
    std::vector<ProductPicture> pictures;
    const auto add = [&](const QString& file, QImage image) { pictures.push_back({file, std::move(image)}); };

    for (const FoldedCard& c : kCards) {
        const QRectF r = Fitted(c.widthMM, c.heightMM, FillScale(c.widthMM, c.heightMM));
        add(QLatin1String(c.code) + QStringLiteral(".jpg"),
            Picture(QLatin1String(c.code), QLatin1String(c.kind), [&](QPainter& p) { Sheet(p, r, QColor(c.fill), c.fold); }));
    }
    // Business cards, several at once.
    {
        const QRectF r = Fitted(85, 55, FillScale(85, 55) * 0.85);
        add(QStringLiteral("CRD12.jpg"), Picture(QStringLiteral("CRD12"), QStringLiteral("business cards"),
                                                 [&](QPainter& p) { Stack(p, r.translated(-8, 8), QColor(250, 240, 200)); }));
    }

    const double albumScale = FillScale(420, 300) * 0.9;
    for (const AlbumCard& c : kAlbumCards) {
        const QRectF r = Fitted(c.widthMM, c.heightMM, albumScale).translated(-8, 8);
        add(QStringLiteral("CRD_") + QLatin1String(c.format) + QStringLiteral(".jpg"),
            Picture(QLatin1String(c.format) + QStringLiteral(" cards"), QStringLiteral("album-size cards"),
                    [&](QPainter& p) { Stack(p, r, QColor(c.fill)); }));
    }

    // The A5 agenda (the A6 one has its picture already), and the three covers on the A5 shape.
    const QRectF a5 = Fitted(148, 210, FillScale(148, 210));
    add(QStringLiteral("AGA5.jpg"), Picture(QStringLiteral("A5"), QStringLiteral("agenda"), [&](QPainter& p) {
            Agenda(p, a5, [](QPainter& q, const QRectF& r) { PlainCover(q, r, QColor(222, 236, 214)); });
        }));
    add(QStringLiteral("AGW.jpg"), Picture(QStringLiteral("W"), QStringLiteral("standard cover"), [&](QPainter& p) {
            Agenda(p, a5, [](QPainter& q, const QRectF& r) {
                PlainCover(q, r, QColor(44, 58, 92));
                q.fillRect(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.4, r.width() * 0.5, r.height() * 0.16),
                           QColor(236, 236, 236));
            });
        }));
    add(QStringLiteral("AGWP.jpg"),
        Picture(QStringLiteral("WP"), QStringLiteral("photo cover"), [&](QPainter& p) { Agenda(p, a5, PhotoCover); }));
    add(QStringLiteral("AGP.jpg"),
        Picture(QStringLiteral("P"), QStringLiteral("special cover"), [&](QPainter& p) { Agenda(p, a5, SpecialCover); }));
    return pictures;
}

void WriteCardAndAgendaPictures(const QString& folder) {
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create folder " + folder.toStdString());
    for (ProductPicture& picture : CardAndAgendaPictures()) {
        // The resolution is written into the file; without this it follows the screen of the process.
        picture.image.setDotsPerMeterX(3780);
        picture.image.setDotsPerMeterY(3780);
        const QString path = folder + u'/' + picture.file;
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        if (!writer.write(picture.image))
            throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
}

} // namespace datagen
