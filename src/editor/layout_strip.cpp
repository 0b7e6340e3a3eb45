#include "editor/layout_strip.h"

#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "editor/frm_style_standard.h"
#include "editor/frm_vendaro.h"
#include "editor/layout_strip_controls.h"
#include "layouts/frame_slots.h"
#include "layouts/layout_library.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/surface.h"

#include <QLineF>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QRegion>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace layoutstrip {

namespace {

struct ApplyRow {
    modGlobal::CardFold fold; // None: the wall calendar with a verso folder
    ApplyItems items;
};

// In the order they are tested; a product of none of them shows only the item for every page.
const ApplyRow kApplyRows[] = {
    {modGlobal::CardFold::None, {false, Caption::R, false, Caption::V}},
    {modGlobal::CardFold::FourPanels, {false, Caption::R, true, Caption::V}},
    {modGlobal::CardFold::RectoVerso, {false, Caption::R, false, Caption::V}},
    {modGlobal::CardFold::OutsideInside, {false, Caption::Out, false, Caption::In}},
};

} // namespace

ApplyItems ApplyItemsFor(const QString& pageType, const QString& versoFolder) {
    const modGlobal::CardFold fold = modGlobal::CardFoldOf(pageType);
    for (const ApplyRow& row : kApplyRows) {
        const bool applies = row.fold == modGlobal::CardFold::None ? !versoFolder.isEmpty() : row.fold == fold;
        if (applies) return row.items;
    }
    return {};
}

} // namespace layoutstrip

namespace layoutstrip {

namespace {

constexpr QRgb kPage = 0xC0C0C0, kPictureBox = 0xE0E0E0, kTextBox = 0xFFFFFF, kLine = 0x000000;

int Pixels(int twips, int perPixel) { return platform::RoundEven(double(twips) / perPixel); }

// A layout file may place a frame anywhere, far beyond any page: what is drawn is first cut to the
// picture and a margin wider than any line, in 64 bits, so that no region is made and no coordinate
// taken at a size no miniature has (a turned frame's region spanning the whole integer range took
// gigabytes). What a frame within the margin draws is exactly what it always drew.
constexpr int kMargin = 16;

// The box in pixels, its far edges counted in 64 bits, cut to `bounds`; empty when nothing is left.
QRect BoxWithin(const QRect& bounds, qint64 left, qint64 top, qint64 width, qint64 height) {
    if (width <= 0 || height <= 0) return {};
    const qint64 x1 = std::max<qint64>(left, bounds.left()), y1 = std::max<qint64>(top, bounds.top());
    const qint64 x2 = std::min<qint64>(left + width - 1, bounds.right()), y2 = std::min<qint64>(top + height - 1, bounds.bottom());
    if (x1 > x2 || y1 > y2) return {};
    return QRect(QPoint(int(x1), int(y1)), QPoint(int(x2), int(y2)));
}

bool Within(const QRectF& bounds, const QPointF& c) {
    return c.x() >= bounds.left() && c.x() <= bounds.right() && c.y() >= bounds.top() && c.y() <= bounds.bottom();
}

// The polygon cut to `bounds` (one pass per side, keeping what lies inside it).
QPolygonF PolygonWithin(const QRectF& bounds, const QPolygonF& polygon) {
    QPolygonF cut = polygon;
    const auto side = [&](auto inside, auto cross) {
        QPolygonF kept;
        for (qsizetype i = 0; i < cut.size(); ++i) {
            const QPointF a = cut[i], b = cut[(i + 1) % cut.size()];
            if (inside(a)) kept << a;
            if (inside(a) != inside(b)) kept << cross(a, b);
        }
        cut = kept;
    };
    const auto atX = [](double x) {
        return [x](const QPointF& a, const QPointF& b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    const auto atY = [](double y) {
        return [y](const QPointF& a, const QPointF& b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    side([&](const QPointF& c) { return c.x() >= bounds.left(); }, atX(bounds.left()));
    side([&](const QPointF& c) { return c.x() <= bounds.right(); }, atX(bounds.right()));
    side([&](const QPointF& c) { return c.y() >= bounds.top(); }, atY(bounds.top()));
    side([&](const QPointF& c) { return c.y() <= bounds.bottom(); }, atY(bounds.bottom()));
    return cut;
}

// The line from a to b cut to `bounds`; none when it misses them.
std::optional<QLineF> LineWithin(const QRectF& bounds, QPointF a, QPointF b) {
    double from = 0, to = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - bounds.left(), bounds.right() - a.x(), a.y() - bounds.top(), bounds.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return std::nullopt;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) from = std::max(from, r);
        else to = std::min(to, r);
        if (from > to) return std::nullopt;
    }
    return QLineF(a + (b - a) * from, a + (b - a) * to);
}

// A turned frame: its outline filled within the box, and of its edges the half inside it.
void PaintTurned(QPainter& p, const QRect& bounds, const QRect& box, QPoint corner, const miniature::Box& b, const QColor& fill) {
    const QRectF limits(bounds);
    QPolygonF outline;
    for (int k = 0; k < 4; ++k) {
        const miniature::Point& c = b.outline[size_t(k)];
        outline << QPointF(double(c.x) + corner.x(), double(c.y) + corner.y()); // no int sum to overflow
    }
    const bool whole = std::all_of(outline.begin(), outline.end(), [&](const QPointF& c) { return Within(limits, c); });
    const QPolygon shape = (whole ? outline : PolygonWithin(limits, outline)).toPolygon();
    p.setClipRegion(QRegion(shape, Qt::WindingFill) & QRegion(box));
    p.fillRect(box, fill);
    p.setPen(QPen(QColor::fromRgb(kLine), 2));
    for (int k = 0; k < 4; ++k) {
        const QPointF a = outline[(k + 3) % 4], c = outline[k];
        if (whole) p.drawLine(a.toPoint(), c.toPoint());
        else if (const std::optional<QLineF> line = LineWithin(limits, a, c)) p.drawLine(*line);
    }
}

} // namespace

QImage PaintMiniature(const std::vector<miniature::Box>& boxes, int width, int height, int tx, int ty) {
    QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(kPage);
    QPainter p(&image);
    const QRect bounds = image.rect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    for (const miniature::Box& b : boxes) {
        const int left = Pixels(b.box.left, tx), top = Pixels(b.box.top, ty);
        const QRect box = BoxWithin(bounds, left, top, Pixels(b.box.width, tx), Pixels(b.box.height, ty));
        if (box.isEmpty()) continue;
        const QColor fill = QColor::fromRgb(b.kind == miniature::Box::Kind::Text ? kTextBox : kPictureBox);
        p.setClipRect(box);
        if (b.turned) {
            // The outline stands on the box's own corner, wherever the cut left the box.
            PaintTurned(p, bounds, box, QPoint(left, top), b, fill);
        } else {
            p.fillRect(box, fill);
            p.setPen(QPen(QColor::fromRgb(kLine), 1));
            p.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
    p.setClipping(false);
    return image;
}

QImage ButtonPicture(const QImage& miniature, int buttonWidth) {
    // The graphical button draws its picture 2 pixels below its top edge, centred across its inner
    // width (the button less 2 pixels each side): a picture of that width, made even, starts 2
    // pixels inside.
    constexpr int kEdge = 2, kLeft = 6 - kEdge, kTop = 7 - kEdge;
    const int inner = buttonWidth - 2 * kEdge;
    const int width = std::max(miniature.width() + kLeft, 2 * ((inner - 1) / 2 + 1));
    QImage picture(width, miniature.height() + kTop, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.drawImage(kLeft, kTop, miniature);
    return picture;
}

Grid GridFor(int paneWidth, int scrollBarWidth, int buttonWidth, int buttonHeight, int count) {
    if (buttonWidth <= 0) return {};
    const int columns = (paneWidth - scrollBarWidth) / buttonWidth;
    if (columns <= 0) return {};
    // C++ division truncates towards zero as the grid's does: no button still makes one row.
    return {columns, columns * buttonWidth, buttonHeight * ((count - 1) / columns + 1)};
}

} // namespace layoutstrip

namespace modGlobal {

namespace {

// What a build needs of its window: the strip's controls and the window's busy state.
struct StripHost {
    LayoutStripControls& strip;
    std::function<void()> busy, notBusy;
};

QString StyleCaption(int i) { return sStyle + u' ' + QString::number(i); }

// A layout file's fault (a number too large for a double) fails the miniature of every button it
// reaches, at every build of the strip: it is told once per file and kind of error while the program
// runs, naming the file; the buttons stay without their pictures.
void ReportMiniatureFault(const platform::ErrObject& err, int button) {
    static QSet<QString> told;
    const std::optional<int> entry = EntryOfButton(button);
    const QString file = entry ? StyleFileOf(*entry) : QString();
    const QString key = file + u'|' + QString::number(err.Number);
    if (told.contains(key)) return;
    told.insert(key);
    const QString where = file.isEmpty() ? QString() : QStringLiteral(" in '") + platform::ShownPath(file) + u'\'';
    platform::ReportError({err.Number, err.Description + where}, QStringLiteral("modGlobal:CreateStyleThumbs"));
}

void AddStyleButton(platform::Guard& g, LayoutStripControls& s, const pugi::xml_node& entry, int i, QSize page,
                    QSize button) {
    // A button that cannot be made is left out without a word; one that exists is used as it is.
    platform::Ignore([&] {
        if (!s.optStyle.Exists(i)) s.optStyle.Load(i);
        s.optStyle(i).SetContainer(s.picSlideStyle);
    });
    if (!s.optStyle.Exists(i)) return;
    const miniature::Sizes sizes{fScale, iTwipsPerPixelX, iTwipsPerPixelY};
    const platform::ErrObject fault = platform::Try([&] {
        const QImage mini = layoutstrip::PaintMiniature(miniature::BoxesOf(entry, currentAlbumSpec, sizes), page.width(),
                                                        page.height(), sizes.tx, sizes.ty);
        s.optStyle(i).SetPicture(layoutstrip::ButtonPicture(mini, button.width()));
    });
    if (fault) ReportMiniatureFault(fault, i);
    g.Step([&] { s.optStyle(i).SetCaption(StyleCaption(i)); });
    g.Step([&] { s.optStyle(i).SetVisible(true); });
}

void AddThemeButton(platform::Guard& g, LayoutStripControls& s, int i, QSize page, QSize button) {
    g.Step([&] {
        if (!s.optStyle.Exists(i)) s.optStyle.Load(i);
        s.optStyle(i).SetContainer(s.picSlideStyle);
    });
    if (!s.optStyle.Exists(i)) return;
    // A thumbnail that is missing (or a theme without a variant) is told; the button keeps its caption.
    g.Step([&] {
        const QString file = miniature::ThemeThumbnail(sTheme, i);
        const QString path = file.isEmpty() ? QString() : platform::ConfinedPath(platform::AppPath(), file);
        if (path.isEmpty()) platform::Raise(platform::errFileNotFound);
        // The thumbnail may be far larger than a miniature: the button would show its top band only.
        const QImage thumbnail = platform::LoadPicture(path);
        const QImage fitted = page.isEmpty() || thumbnail.isNull()
                                  ? thumbnail
                                  : thumbnail.scaled(page, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        s.optStyle(i).SetPicture(fitted.isNull() ? fitted : layoutstrip::ButtonPicture(fitted, button.width()));
    });
    g.Step([&] { s.optStyle(i).SetCaption(StyleCaption(i)); });
    g.Step([&] { s.optStyle(i).SetVisible(true); });
}

void BuildStrip(StripHost host) {
    platform::Guard g(QStringLiteral("modGlobal:CreateStyleThumbs"));
    LayoutStripControls& s = host.strip;
    g.Step([&] { host.busy(); });
    // Always the main window's page strip sizes: the dialog's layouts look as the pages do.
    QSize page, button;
    g.Step([&] {
        frmVendaro& main = frmVendaro::Instance();
        page = QSize(platform::RoundEven(main.frmPage(0).Width()), platform::RoundEven(main.frmPage(0).Height()));
        button = QSize(platform::RoundEven(main.optPage(0).Width()), platform::RoundEven(main.optPage(0).Height()));
        s.optStyle(0).Move(0, 0, button.width(), button.height());
    });
    g.Step([&] { SetLayoutScale(page.width()); });
    g.Step([&] { UnloadStyles(s); });
    g.Step([] { GetStyles(); });
    g.Step([&] {
        s.picSlideStyle->SetVisible(false);
        s.picSlideStyle->Move(0, 0, button.width(), button.height());
        s.picSlideStyle->SetBackColor(platform::vbButtonFace);
    });
    g.Step([] { SetFrameMaxima(); });
    int i = 0;
    for (const pugi::xml_node& entry : domStyles.documentElement().children()) {
        if (entry.type() != pugi::node_element) continue;
        const std::string_view kind = entry.name();
        if (kind != "STYLE" && kind != "LAYOUT") continue; // the calendars' template: no button
        platform::DoEvents();
        ++i;
        if (kind == "STYLE") AddStyleButton(g, s, entry, i, page, button);
        else AddThemeButton(g, s, i, page, button);
    }
    g.Step([&] { s.picSlideStyle->SetVisible(true); });
    g.Step([&] { host.notBusy(); });
}

} // namespace

void CreateStyleThumbs(frmVendaro& frm) {
    BuildStrip({frm.layoutStrip, [&] { frm.Busy(); }, [&] { frm.NotBusy(); }});
}

void CreateStyleThumbs(frmStyleStandard& frm) {
    BuildStrip({frm.strip, [&] { frm.Busy(); }, [&] { frm.NotBusy(); }});
}

void UnloadStyles(LayoutStripControls& strip) {
    platform::Guard g(QStringLiteral("modGlobal:UnloadStyles"));
    // Once each, the last first: an element that refuses cannot hold the loop.
    std::vector<int> indices = strip.optStyle.Indices();
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        if (*it > 0) g.Step([&] { strip.optStyle.Unload(*it); });
}

void UnloadStyles(frmVendaro& frm) { UnloadStyles(frm.layoutStrip); }
void UnloadStyles(frmStyleStandard& frm) { UnloadStyles(frm.strip); }

void ArrangeStyles(LayoutStripControls& s) {
    platform::Guard g(QStringLiteral("modGlobal:ArrangeStyles"));
    const int w = platform::RoundEven(s.optStyle(0).Width()), h = platform::RoundEven(s.optStyle(0).Height());
    int n = 0;
    for (int i : s.optStyle.Indices()) n = std::max(n, i);
    const layoutstrip::Grid grid = layoutstrip::GridFor(platform::RoundEven(s.picStyles->ScaleWidth()),
                                                        platform::RoundEven(s.vsbStyle->Width()), w, h, n);
    if (grid.columns <= 0) return;
    for (int i = 1; i <= n; ++i)
        if (s.optStyle.Exists(i))
            g.Step([&] { s.optStyle(i).Move(((i - 1) % grid.columns) * w, ((i - 1) / grid.columns) * h, w, h); });
    g.Step([&] {
        s.picSlideStyle->SetVisible(false);
        s.picSlideStyle->Move(s.picSlideStyle->Left(), s.picSlideStyle->Top(), grid.sheetWidth, grid.sheetHeight);
        s.picSlideStyle->SetVisible(true);
    });
    g.Step([&] {
        s.vsbStyle->SetValue(0);
        ScrollStyles(s); // also when the value was 0 already
    });
    g.Step([&] {
        const int inner = platform::RoundEven(s.picStyles->ScaleHeight());
        const int max = grid.sheetHeight - inner;
        // Only a sheet shorter than the pane turns the bar off; one exactly as tall keeps it on.
        s.vsbStyle->SetMax(std::max(0, max));
        s.vsbStyle->SetEnabled(max >= 0);
        if (max >= 0) {
            s.vsbStyle->SetSmallChange(std::max(1, h));
            s.vsbStyle->SetLargeChange(std::max(1, inner));
        }
    });
}

void ScrollStyleIntoView(LayoutStripControls& s, int button) {
    const platform::OptionButton& b = s.optStyle(button);
    const int top = platform::RoundEven(b.Top()), height = platform::RoundEven(b.Height());
    const int inner = platform::RoundEven(s.picStyles->ScaleHeight());
    const int now = s.vsbStyle->Value();
    int value = now;
    if (top < now) value = top;
    else if (top + height > now + inner) value = top + height - inner;
    value = std::clamp(value, 0, std::max(0, s.vsbStyle->Max()));
    if (value == now) return;
    s.vsbStyle->SetValue(value); // its change moves the sheet
    ScrollStyles(s);
}

void ScrollStyles(LayoutStripControls& s) {
    platform::Ignore([&] { s.picSlideStyle->SetTop(-s.vsbStyle->Value()); });
    platform::Ignore([&] { s.picStyles->SetFocus(); });
}

} // namespace modGlobal

void frmVendaro::UnloadStyles() { modGlobal::UnloadStyles(*this); }

void frmVendaro::ArrangeStyles() { modGlobal::ArrangeStyles(layoutStrip); }
