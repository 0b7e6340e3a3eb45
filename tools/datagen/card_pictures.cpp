/*
 * Draws the wizard's product pictures on 300 by 300 canvases and saves them as JPEG. The two list
 * builders walk the tables and hand Picture a title, a kind and a callback; Picture makes the
 * white ground, lets the callback paint the product, then puts the two lines of text below it. The
 * callbacks paint into rectangles that FillScale and Fitted centre in kBox. The helpers share one
 * painter and leave its pen and brush changed, so each sets its own before drawing. WritePictures
 * stamps the resolution and stops at the first file that fails.
 */
#include "card_pictures.h"

#include "pictures.h"

#include <QDir>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace datagen {

namespace {

constexpr int kSide = 300;
const QColor kInk(51, 51, 51);
// The product stands in this box; its code and kind below it.
const QRectF kBox(30, 24, 240, 180);
// kBox ends at y = 204, so what sticks out below a product, such as the easel of the desk
// calendar, still stays clear of the title.
constexpr double kTitleBase = 246, kKindBase = 272;

enum class Fold { None, Vertical };

// Centres the product on (150, 114), the middle of kBox. The size is not clamped: a scale above
// the one from FillScale reaches out of the box.
QRectF Fitted(double widthMM, double heightMM, double scale) {
    const double w = widthMM * scale, h = heightMM * scale;
    return QRectF(kBox.center().x() - w / 2, kBox.center().y() - h / 2, w, h);
}
// The scale at which a product of that size just fills the box.
double FillScale(double widthMM, double heightMM) {
    // The tighter side decides: 210 x 148 gives min(240 / 210, 180 / 148) = 1.143, so the product
    // becomes 240 wide and about 169 high.
    return std::min(kBox.width() / widthMM, kBox.height() / heightMM);
}

// The pen is 3 wide and centred on the edge, so the line reaches 1.5 beyond r. The mitred joins
// keep the corners square.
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
    // Drawn last, so that the frame covers the ends of the fold line and the rim of the fill.
    Outline(p, r);
}

// A few cards lying one on the other, the top one at r.
void Stack(QPainter& p, const QRectF& r, QColor fill) {
    // Runs from the back card to the front one, so that each covers the one behind it. The rear
    // cards lie 8 and 16 pixels to the right and up and are 6 and 12 steps darker; the whole stack
    // is thus 16 wider and higher than r, which callers allow for by moving r by (-8, 8).
    for (int i = 2; i >= 0; --i) Sheet(p, r.translated(8 * i, -8 * i), i == 0 ? fill : fill.darker(100 + 6 * i), Fold::None);
}

// A spiral-bound agenda: the cover drawn by `cover`, the rings along its left edge.
void Agenda(QPainter& p, const QRectF& r, const std::function<void(QPainter&, const QRectF&)>& cover) {
    p.save();
    // The covers may paint past r; the clip cuts that off. It must be gone again before the rings
    // are drawn, as their left halves lie outside the cover.
    p.setClipRect(r);
    cover(p, r);
    p.restore();
    Outline(p, r);
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(150, 150, 150));
    const int rings = static_cast<int>(r.height() / 16);
    // Spreads the rings evenly from 12 below the top to 12 above the bottom. A cover 180 high gets
    // 180 / 16 = 11 rings, 156 / 10 = 15.6 apart. The division by rings - 1 needs at least two
    // rings, so r must be 32 high or more.
    for (int i = 0; i < rings; ++i) p.drawEllipse(QPointF(r.left(), r.top() + 12 + i * (r.height() - 24) / (rings - 1)), 5, 5);
}

void PlainCover(QPainter& p, const QRectF& r, QColor fill) { p.fillRect(r, fill); }

// Sky, sun and two hills, all placed by fractions of r so that the scene fits any proportions. The
// hills are ellipses that run over the edges of r, so the caller has to set a clip, as Agenda and
// Landscape do.
void PhotoCover(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(120, 178, 230));
    sky.setColorAt(1, QColor(226, 240, 250));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 206, 70));
    // Both radii come from the width, which keeps the sun round on tall and wide pictures alike.
    p.drawEllipse(QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.24), r.width() * 0.12, r.width() * 0.12);
    p.setBrush(QColor(92, 156, 84));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.bottom() + r.height() * 0.05), r.width() * 0.8, r.height() * 0.38);
    p.setBrush(QColor(70, 128, 66));
    p.drawEllipse(QPointF(r.right(), r.bottom() + r.height() * 0.1), r.width() * 0.7, r.height() * 0.3);
}

void SpecialCover(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(176, 40, 60));
    p.setPen(QPen(QColor(236, 196, 120), 6));
    // Each stripe runs as far across as it rises, so it lies at 45 degrees. Starting one height to
    // the left of r lets the first stripe end in the top left corner; a start at r.left() would
    // leave that corner bare. The ends stick out of r and rely on the clip in Agenda.
    for (double x = r.left() - r.height(); x < r.right(); x += 22) p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
}

// The callback runs before this returns and is not kept, so callers may capture their locals by
// reference. It paints first, which leaves the text on top should a product reach that far down.
QImage Picture(const QString& title, const QString& kind, const std::function<void(QPainter&)>& product) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    product(p);
    DrawCentredText(p, true, 30, title, kSide / 2.0, kTitleBase, QColor(26, 26, 26));
    DrawCentredText(p, true, 15, kind, kSide / 2.0, kKindBase, kInk);
    // The painter would otherwise still be active on the image while it is being returned, since p
    // lives until the end of the function.
    p.end();
    return image;
}

// A folded card is shown opened out, with the fold at half its width: "CRD7" at 300 x 100 reads as
// two halves of 150 x 100. The code serves both as the title and as the file name.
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
    {"CRD13", 150, 100, Fold::None,     "flat card",          qRgb(232, 220, 240)},
    {"CRD7",  300, 100, Fold::Vertical, "folded card",        qRgb(206, 232, 232)},
    {"CRD8",  420, 100, Fold::Vertical, "folded card",        qRgb(236, 234, 196)},
    {"CRD9",  240, 120, Fold::Vertical, "folded card",        qRgb(220, 226, 250)},
    {"CRD10", 420, 297, Fold::Vertical, "large folded card",  qRgb(240, 218, 200)},
    {"CRD11", 200, 150, Fold::Vertical, "folded card",        qRgb(250, 228, 206)},
};

// The format becomes part of the file name and of the title: "A5" gives "CRD_A5.jpg" with the
// title "A5 cards".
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

// Wall art: a landscape under a sky, as a photo printed on the material.
void Landscape(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r);
    PhotoCover(p, r);
    p.restore();
}

// Each material shows its own finish around the same photo.
void WallArt(QPainter& p, const QRectF& r, char material) {
    // The letter comes from the look column of kWallArtLooks. A letter without a case of its own,
    // like 'X', gets the acrylic finish.
    switch (material) {
    case 'T': // poster: thin paper with a white margin
        p.fillRect(r, Qt::white);
        Landscape(p, r.adjusted(6, 6, -6, -6));
        break;
    case 'V': // canvas: wrapped round a deep frame, its side in shade
        // The shaded side is a copy of r moved 7 right and down, so it reaches outside r; the
        // caller has to leave that room. The photo then covers all but the strip along two edges.
        p.fillRect(r.translated(7, 7), QColor(120, 110, 96));
        Landscape(p, r);
        break;
    case 'B': // aluminium composite: a brushed grey edge
        p.fillRect(r, QColor(176, 180, 186));
        Landscape(p, r.adjusted(4, 4, -4, -4));
        break;
    default: { // acrylic glass: a glossy streak across the photo
        Landscape(p, r);
        // Runs from corner to corner. White fades in from 35% to 45% of the way and out again by
        // 55%; the rest stays fully transparent, so the photo shows through unchanged.
        QLinearGradient gloss(r.topLeft(), r.bottomRight());
        gloss.setColorAt(0.35, QColor(255, 255, 255, 0));
        gloss.setColorAt(0.45, QColor(255, 255, 255, 150));
        gloss.setColorAt(0.55, QColor(255, 255, 255, 0));
        p.fillRect(r, gloss);
        break;
    }
    }
    Outline(p, r);
}

// The prefix starts the product code, and the look selects the case in WallArt.
struct WallArtMaterialLook {
    const char* prefix;
    char look;
    const char* kind;
};
const WallArtMaterialLook kWallArtLooks[] = {
    {"PT", 'T', "poster"}, {"CV", 'V', "canvas"}, {"DB", 'B', "aluminium"}, {"PX", 'X', "acrylic glass"}};

// Width and height matter only as a ratio, because FillScale brings them to the size of the box: 4
// by 3 fills it at a scale of 60.
struct WallArtShapeLook {
    char letter;
    double width, height;
    const char* ratio;
};
const WallArtShapeLook kWallArtShapes[] = {
    {'S', 1, 1, "1:1"}, {'R', 4, 3, "4:3"}, {'C', 3, 2, "3:2"}, {'W', 2, 1, "2:1"}, {'P', 3, 1, "3:1"}};

// A calendar: its month grid below a photo, rings along the top when it hangs.
void Calendar(QPainter& p, const QRectF& r, bool rings, QColor accent) {
    p.fillRect(r, Qt::white);
    const QRectF photo(r.left() + 8, r.top() + 8, r.width() - 16, r.height() * 0.5);
    Landscape(p, photo);
    p.fillRect(QRectF(r.left() + 8, photo.bottom() + 6, r.width() - 16, 10), accent);
    p.setPen(QPen(kInk, 1));
    const double top = photo.bottom() + 22, cellW = (r.width() - 16) / 7, cellH = (r.bottom() - 8 - top) / 5;
    for (int row = 0; row <= 5; ++row) p.drawLine(QPointF(r.left() + 8, top + row * cellH), QPointF(r.right() - 8, top + row * cellH));
    // The inclusive bound is needed because seven columns take eight lines.
    for (int col = 0; col <= 7; ++col) p.drawLine(QPointF(r.left() + 8 + col * cellW, top), QPointF(r.left() + 8 + col * cellW, r.bottom() - 8));
    Outline(p, r);
    if (!rings) return;
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(150, 150, 150));
    // Eight rings have seven gaps between them, the outer ones 14 in from the sides. They are
    // centred on the top edge and drawn after the outline, so that they seem to grip it.
    for (int i = 0; i < 8; ++i) p.drawEllipse(QPointF(r.left() + 14 + i * (r.width() - 28) / 7, r.top()), 4, 4);
}

// A desk calendar standing on its easel, seen from the front.
void DeskCalendar(QPainter& p, const QRectF& r, QColor accent) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    // The easel shows as a strip that widens by 10 on both sides over the 10 pixels below the
    // calendar. It lies outside r, so r must not fill the box.
    p.drawPolygon(QPolygonF({QPointF(r.left() - 10, r.bottom() + 10), QPointF(r.right() + 10, r.bottom() + 10),
                             QPointF(r.right(), r.bottom()), QPointF(r.left(), r.bottom())}));
    Calendar(p, r, true, accent);
}

} // namespace

std::vector<ProductPicture> CalendarAndWallArtPictures() {
    std::vector<ProductPicture> pictures;
    const auto add = [&](const QString& file, QImage image) { pictures.push_back({file, std::move(image)}); };

    // The factor 0.85 leaves room for the easel: the calendar is 204 wide and ends near y = 186,
    // the easel near 196, still inside the box.
    const QRectF desk = Fitted(210, 148, FillScale(210, 148) * 0.85);
    add(QStringLiteral("KALBUR.jpg"), Picture(QStringLiteral("KALBUR"), QStringLiteral("desk calendar"),
                                               [&](QPainter& p) { DeskCalendar(p, desk, QColor(70, 120, 190)); }));
    const QRectF a5 = Fitted(148, 210, FillScale(420, 297) * 0.6);
    // The file name and the drawn title are independent: this file carries the title "KAL", and
    // "KALA3.jpg" the title "KALA3P".
    add(QStringLiteral("KALA5.jpg"), Picture(QStringLiteral("KAL"), QStringLiteral("birthday calendar"),
                                              [&](QPainter& p) { Calendar(p, a5, true, QColor(210, 90, 120)); }));
    const QRectF a3 = Fitted(297, 420, FillScale(297, 420));
    add(QStringLiteral("KALA3.jpg"), Picture(QStringLiteral("KALA3P"), QStringLiteral("wall calendar A3"),
                                              [&](QPainter& p) { Calendar(p, a3, true, QColor(90, 160, 90)); }));

    // Goes material by material, so the order is PTR, PTC, PTW, PTP, CVR and so on. Four materials
    // in five shapes less the two skipped below make 18 pictures.
    for (const WallArtMaterialLook& m : kWallArtLooks)
        for (const WallArtShapeLook& s : kWallArtShapes) {
            const QString code = QLatin1String(m.prefix) + QLatin1Char(s.letter);
            // The two square pictures of the first step serve the size steps too.
            if (code == u"PTS" || code == u"CVS") continue;
            // At 0.92 a picture that fills the height is 165.6 high, with 7.2 free above and
            // below: just enough for the side of the canvas, which sticks out by 7.
            const QRectF r = Fitted(s.width, s.height, FillScale(s.width, s.height) * 0.92);
            add(code + QStringLiteral(".jpg"),
                Picture(code, QLatin1String(m.kind) + u' ' + QLatin1String(s.ratio), [&](QPainter& p) { WallArt(p, r, m.look); }));
        }
    return pictures;
}

std::vector<ProductPicture> CardAndAgendaPictures() {
    std::vector<ProductPicture> pictures;
    const auto add = [&](const QString& file, QImage image) { pictures.push_back({file, std::move(image)}); };

    for (const FoldedCard& c : kCards) {
        // Each card gets a scale of its own, so sizes cannot be compared between these pictures:
        // "CRD2" comes out 180 x 180, the wider "CRD8" 240 x 57.
        const QRectF r = Fitted(c.widthMM, c.heightMM, FillScale(c.widthMM, c.heightMM));
        add(QLatin1String(c.code) + QStringLiteral(".jpg"),
            Picture(QLatin1String(c.code), QLatin1String(c.kind), [&](QPainter& p) { Sheet(p, r, QColor(c.fill), c.fold); }));
    }
    // Business cards, several at once.
    {
        // The card becomes 204 x 132. With the 16 pixels of the cards behind it the stack measures
        // 220 x 148, and the shift by (-8, 8) centres it in the box.
        const QRectF r = Fitted(85, 55, FillScale(85, 55) * 0.85);
        add(QStringLiteral("CRD12.jpg"), Picture(QStringLiteral("CRD12"), QStringLiteral("business cards"),
                                                 [&](QPainter& p) { Stack(p, r.translated(-8, 8), QColor(250, 240, 200)); }));
    }

    // 420 is the greatest width in the table and 300 the greatest height; a larger format needs
    // these raised. The factor 0.9 keeps room for the cards behind: A3 is drawn 216 wide, 232 with
    // the stack.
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
                // A light label, half as wide as the cover and centred across it, a little above
                // the middle.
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

namespace {
// Takes the list by value because it changes the images. An existing folder is fine, and files of
// the same name are replaced; after a failure the files already written stay.
void WritePictures(const QString& folder, std::vector<ProductPicture> pictures) {
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create folder " + folder.toStdString());
    for (ProductPicture& picture : pictures) {
        // The resolution is written into the file; without this it follows the screen of the process.
        picture.image.setDotsPerMeterX(3780);
        // 3780 dots per metre are about 96 per inch (3780 x 0.0254).
        picture.image.setDotsPerMeterY(3780);
        const QString path = folder + u'/' + picture.file;
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        if (!writer.write(picture.image))
            throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
}
} // namespace

// The argument is evaluated first, so all pictures are drawn before the folder is touched.
void WriteCardAndAgendaPictures(const QString& folder) { WritePictures(folder, CardAndAgendaPictures()); }

void WriteCalendarAndWallArtPictures(const QString& folder) { WritePictures(folder, CalendarAndWallArtPictures()); }

} // namespace datagen
