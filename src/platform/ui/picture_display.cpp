/*
 * Shows an image either fitted to the control or at a set zoom, and lets the mouse draw, move and
 * resize a rectangular selection on it. The selection is kept in picture pixels; viewGeometry
 * gives the scale and origin that painting and mouse handling both use to convert to display
 * pixels, so the two agree. The inner widget passes presses, moves and releases to the control,
 * whose grip state lasts from press to release. Selection changes go through applySelection, which
 * keeps them inside the picture. Changes of zoom, mode, picture or size must call
 * updateScrollBars, because the view's origin depends on the bars.
 */
#include "platform/ui/picture_display.h"

#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {
// A press and release closer than this (display pixels) is a click, not a drag.
constexpr int kClickSlop = 2;
// Handles are squares of this side, and take the pointer a pixel beyond.
constexpr int kHandleSide = 7;
// 7 / 2 + 1 is 4, so a handle reacts within 4 pixels of its centre on both axes: a 9 pixel square
// around the 7 pixel one drawn.
constexpr int kHandleReach = kHandleSide / 2 + 1;

// The handles clockwise from the top left corner: which x and y edge each moves (-1 the left or
// top, 1 the right or bottom, 0 none), and the pointer over it.
struct HandleKind {
    int x, y;
    Qt::CursorShape cursor;
};
// The order matters: corners have even indices and edges odd ones, which handleAt uses to test
// corners first. m_handle is an index into this table.
constexpr HandleKind kHandles[8] = {
    {-1, -1, Qt::SizeFDiagCursor}, {0, -1, Qt::SizeVerCursor}, {1, -1, Qt::SizeBDiagCursor}, {1, 0, Qt::SizeHorCursor},
    {1, 1, Qt::SizeFDiagCursor},   {0, 1, Qt::SizeVerCursor},  {-1, 1, Qt::SizeBDiagCursor}, {-1, 0, Qt::SizeHorCursor},
};

// A whole-pixel size of height per width `ratio` no larger than maxW x maxH, from the size the
// pointer asks for: the larger of the two asks decides, and the size shrinks to fit. The smaller
// side is derived from the larger, so it lies within half a pixel of the ratio.
QSize LockedSize(double w, double h, double ratio, int maxW, int maxH) {
    // The ratio must be above 0, as it is a divisor. Asking for 100 x 30 at ratio 0.5 within 80 x
    // 60 first becomes 100 x 50, then shrinks to 80 x 40.
    if (h > w * ratio) w = h / ratio;
    else h = w * ratio;
    if (w > maxW) {
        w = maxW;
        h = w * ratio;
    }
    if (h > maxH) {
        h = maxH;
        w = h / ratio;
    }
    // The larger side rounded, the smaller derived from it. Both lie within their limits already;
    // the min only guards against the last bit of rounding.
    int wi, hi;
    if (ratio <= 1) {
        wi = std::min(maxW, RoundEven(w));
        hi = std::min(maxH, RoundEven(wi * ratio));
    } else {
        hi = std::min(maxH, RoundEven(h));
        wi = std::min(maxW, RoundEven(hi / ratio));
    }
    return {std::max(0, wi), std::max(0, hi)};
}

// The span from a fixed edge `anchor` over `length` in direction `dir`.
void Span(int anchor, int length, int dir, int32_t& lo, int32_t& hi) {
    // The result is ordered whichever way it runs: anchor 50 and length 20 give 50 to 70 forwards
    // and 30 to 50 backwards.
    lo = dir > 0 ? anchor : anchor - length;
    hi = dir > 0 ? anchor + length : anchor;
}

// Rounds up so that a last partial pixel can still be scrolled into view, and caps values that an
// int cannot hold.
int ClampToInt(double v) { return v >= INT_MAX ? INT_MAX : int(std::ceil(v)); }
} // namespace

// Shrinks a picture that is too large but never enlarges one; a picture that fits is centred at
// scale 1. A 400 x 100 picture in a 200 x 100 area gets scale 0.5 and offsets 0 and 25. An empty
// picture or area returns early, before any division.
FitView FitPicture(float areaWidth, float areaHeight, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return {};
    const float w = float(pictureWidth), h = float(pictureHeight);
    if (areaWidth >= w && areaHeight >= h) return {1, (areaWidth - w) / 2, (areaHeight - h) / 2};
    if (areaWidth / areaHeight < w / h) {
        const float s = areaWidth / w;
        return {s, 0, (areaHeight - h * s) / 2};
    }
    const float s = areaHeight / h;
    return {s, (areaWidth - w * s) / 2, 0};
}

// The control's widget: it paints the display and holds the scroll bars of a zoomed view. It
// filters its own mouse events, installed after the control's event filter so that it sees them
// first: the selection is up to date when MouseDown, MouseMove and MouseUp fire. MouseUpImage
// fires from the release handler, after every filter.
class PictureDisplay::Widget : public QWidget {
public:
    explicit Widget(PictureDisplay* d) : m_d(d) {
        // Qt does not clear the background of an opaque widget, so paint must cover the whole
        // widget; it fills it before drawing anything else.
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (QScrollBar** bar : {&m_h, &m_v}) {
            *bar = new QScrollBar(bar == &m_h ? Qt::Horizontal : Qt::Vertical, this);
            (*bar)->hide();
            // viewGeometry reads the bars' values at each paint, so a repaint is all that
            // scrolling needs.
            QObject::connect(*bar, &QScrollBar::valueChanged, this, [this] { update(); });
        }
    }
    PictureDisplay* m_d;
    QScrollBar* m_h = nullptr;
    QScrollBar* m_v = nullptr;

    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (o != this || !m_d || (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease))
            return false;
        const auto* me = static_cast<QMouseEvent*>(e);
        const QPoint at = me->position().toPoint();
        if (t == QEvent::MouseButtonPress) m_d->mousePressed(at, me->button());
        else if (t == QEvent::MouseMove) m_d->mouseMoved(at);
        else m_d->mouseReleased(at, me->button(), ShiftFor(me->modifiers()));
        // False lets the event travel on to the control's filter and then to the handlers below.
        return false;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (m_d) m_d->paint(p);
    }
    // Accepting the mouse events keeps Qt from passing them on to the parent widget.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (m_d) m_d->fireReleaseOverPicture();
    }
};

PictureDisplay::PictureDisplay(Container* parent, QString name) : Control(parent, std::move(name), new Widget(this)) {
    setDefaultColors(vbApplicationWorkspace, vbWindowText);
    if (view()) view()->installEventFilter(view());
    updateScrollBars();
}

// Clears the widget's back pointer, which its event and paint handlers test, so that they do
// nothing if the widget outlives the control.
PictureDisplay::~PictureDisplay() {
    if (view()) view()->m_d = nullptr;
}

PictureDisplay::Widget* PictureDisplay::view() const { return static_cast<Widget*>(widget()); }

void PictureDisplay::SetPicture(const QImage& picture, KeepView keep) {
    m_picture = picture;
    // paint checks only the size of the fitted copy, so without this a new picture of the same
    // fitted size would show the old image.
    m_fitCopy = QImage();
    m_grip = Grip::None;
    m_ellipse = false;
    if (keep == KeepView::No) {
        m_fit = true;
        m_zoomedView = false;
    }
    updateScrollBars();
    // The selection survives a change of picture, cut to the new bounds; an empty picture leaves
    // none.
    applySelection(m_selection);
    if (view()) view()->update();
}

void PictureDisplay::ClearPicture() { SetPicture(QImage()); }

void PictureDisplay::SetFitMode() {
    m_fit = true;
    m_zoomedView = false;
    m_ellipse = false;
    updateScrollBars();
    if (view()) view()->update();
}

void PictureDisplay::SetZoom(double factor) {
    // The test is negated so that NaN, which fails every comparison, raises too. Setting a zoom
    // leaves fit mode but does not turn on the scroll bars; SetZoomedView does that.
    if (!(factor > 0 && factor <= kMaxZoom)) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_fit = false;
    m_zoom = factor;
    updateScrollBars();
    if (view()) view()->update();
}

// In fit mode this is the scale the picture is shown at now, not the last factor set.
double PictureDisplay::Zoom() const {
    if (!m_fit) return m_zoom;
    double s, x, y;
    viewGeometry(s, x, y);
    return s;
}

void PictureDisplay::SetZoomedView(bool on) {
    m_zoomedView = on;
    updateScrollBars();
    if (view()) view()->update();
}

QPoint PictureDisplay::ScrollPosition() const {
    if (!view()) return {};
    // A hidden bar counts as 0. isHidden tells whether the bar itself was hidden, so the answer
    // does not depend on the window being on screen.
    return {view()->m_h->isHidden() ? 0 : view()->m_h->value(), view()->m_v->isHidden() ? 0 : view()->m_v->value()};
}

void PictureDisplay::SetScrollPosition(QPoint position) {
    if (!view()) return;
    // A bar limits the value to its range, so zoom and zoomed view must be set before the
    // position.
    view()->m_h->setValue(position.x());
    view()->m_v->setValue(position.y());
}

QRect PictureDisplay::area() const {
    const Widget* w = view();
    if (!w) return {};
    const int t = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {0, 0, std::max(0, w->width() - (w->m_v->isHidden() ? 0 : t)),
            std::max(0, w->height() - (w->m_h->isHidden() ? 0 : t))};
}

// A display point is the origin plus the picture point times the scale. When zoomed, each axis is
// handled alone: a picture narrower than the area is centred, 200 in 300 giving origin 50, and a
// wider one starts at minus the scrolled distance.
void PictureDisplay::viewGeometry(double& scale, double& originX, double& originY) const {
    if (m_fit) {
        // The area as the editor measures it: the control's size in twips, in pixels.
        const FitView f = FitPicture(float(WidthTwips() / TwipsPerPixelX()), float(HeightTwips() / TwipsPerPixelY()),
                                     m_picture.width(), m_picture.height());
        scale = f.Scale;
        originX = f.OffsetX;
        originY = f.OffsetY;
        return;
    }
    scale = m_zoom;
    const QRect a = area();
    const QPoint scrolled = ScrollPosition();
    const double w = m_picture.width() * scale, h = m_picture.height() * scale;
    originX = w < a.width() ? (a.width() - w) / 2 : -scrolled.x();
    originY = h < a.height() ? (a.height() - h) / 2 : -scrolled.y();
}

void PictureDisplay::updateScrollBars() {
    Widget* w = view();
    if (!w) return;
    const int t = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int aw = w->width(), ah = w->height();
    const double zw = m_picture.width() * m_zoom, zh = m_picture.height() * m_zoom;
    bool needH = false, needV = false;
    if (!m_fit && m_zoomedView && HasPicture()) {
        needH = zw > aw;
        needV = zh > ah;
        // One bar takes room that may make the other necessary. With bars 16 thick, a 210 x 190
        // view in a 200 x 200 control needs the horizontal bar; only 184 rows remain, so the
        // vertical one appears as well.
        if (needH && !needV) needV = zh > ah - t;
        if (needV && !needH) needH = zw > aw - t;
    }
    if (needV) aw = std::max(0, aw - t);
    if (needH) ah = std::max(0, ah - t);
    w->m_h->setGeometry(0, ah, aw, t);
    // The range is the part that does not fit: 210 wide in 184 scrolls from 0 to 26. Shrinking the
    // range also pulls an old scroll position back within it.
    w->m_h->setRange(0, needH ? ClampToInt(zw - aw) : 0);
    w->m_h->setPageStep(std::max(1, aw));
    w->m_h->setSingleStep(16);
    w->m_h->setVisible(needH);
    w->m_v->setGeometry(aw, 0, t, ah);
    w->m_v->setRange(0, needV ? ClampToInt(zh - ah) : 0);
    w->m_v->setPageStep(std::max(1, ah));
    w->m_v->setSingleStep(16);
    w->m_v->setVisible(needV);
}

void PictureDisplay::geometryApplied() { updateScrollBars(); }

QPointF PictureDisplay::ToDisplay(QPointF picturePoint) const {
    double s, x, y;
    viewGeometry(s, x, y);
    return {x + picturePoint.x() * s, y + picturePoint.y() * s};
}

// The result is fractional and may lie outside the picture; callers clamp or test it. Without a
// positive scale it is the origin, which avoids dividing by zero.
QPointF PictureDisplay::ToPicture(QPoint displayPoint) const {
    double s, x, y;
    viewGeometry(s, x, y);
    if (!(s > 0)) return {};
    return {(displayPoint.x() - x) / s, (displayPoint.y() - y) / s};
}

void PictureDisplay::SetSelection(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    applySelection({left, top, right, bottom});
    // applySelection returns early when nothing changes, so the ellipse is cleared here for that
    // case too.
    m_ellipse = false;
    if (view()) view()->update();
}

// Accepts edges in either order and outside the picture. On a 100 x 80 picture, left 120 and right
// -5 become 0 and 100. A selection without width or height becomes the empty one. Right and bottom
// are exclusive, so a full selection ends at the picture's width and height.
void PictureDisplay::applySelection(PictureSelection s) {
    const int32_t w = m_picture.width(), h = m_picture.height();
    if (s.Left > s.Right) std::swap(s.Left, s.Right);
    if (s.Top > s.Bottom) std::swap(s.Top, s.Bottom);
    s = {std::clamp(s.Left, 0, w), std::clamp(s.Top, 0, h), std::clamp(s.Right, 0, w), std::clamp(s.Bottom, 0, h)};
    if (s.Right <= s.Left || s.Bottom <= s.Top) s = {};
    if (s == m_selection) return;
    m_selection = s;
    m_ellipse = false;
    if (view()) view()->update();
}

void PictureDisplay::SetSelectionColors(int color1, int color2) {
    m_color1 = color1;
    m_color2 = color2;
    if (view()) view()->update();
}

void PictureDisplay::SetMouseSelection(bool on) {
    m_mouseSelection = on;
    // Ends a drag in progress, so later moves no longer change the selection.
    m_grip = Grip::None;
    if (view()) view()->update();
}

void PictureDisplay::SetSelectionRatio(double heightPerWidth) {
    // Zero leaves the shape free. The negated test rejects NaN along with negative values. A new
    // ratio acts on later drags and does not reshape the present selection.
    if (!(heightPerWidth >= 0) || !std::isfinite(heightPerWidth))
        Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_ratio = heightPerWidth;
}

// The outline is temporary: Refresh, SetFitMode, a new picture and any change of the selection
// remove it, so it must be set after them.
void PictureDisplay::SetEllipseOutline(bool on) {
    m_ellipse = on;
    if (view()) view()->update();
}

void PictureDisplay::Refresh() {
    m_ellipse = false;
    Control::Refresh();
}

void PictureDisplay::Disposing() {
    MouseUpImage = nullptr;
    Control::Disposing();
}

// --- Painting ------------------------------------------------------------------------------------

void PictureDisplay::paint(QPainter& p) {
    const Widget* w = view();
    p.fillRect(w->rect(), ToQColor(BackColor()));
    if (!HasPicture()) return;
    double s, x, y;
    viewGeometry(s, x, y);
    if (m_fit && s == 1) {
        p.drawImage(QPointF(x, y), m_picture);
    } else if (m_fit) {
        // At least one pixel each way keeps thin pictures visible: 1000 x 1 at scale 0.1 would
        // otherwise round to no rows.
        const QSize size(std::max(1, RoundEven(m_picture.width() * s)), std::max(1, RoundEven(m_picture.height() * s)));
        // Kept between paints, so repainting during a selection drag does not scale the whole
        // picture again.
        if (m_fitCopy.size() != size) m_fitCopy = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QPointF(x, y), m_fitCopy);
    } else {
        // Only the part in view is scaled.
        const QRectF shown = QRectF(x, y, m_picture.width() * s, m_picture.height() * s) & QRectF(area());
        if (!shown.isEmpty()) {
            // Maps the visible part back to picture pixels. At zoom 4 with origin -40, a visible
            // strip from 0 to 200 comes from picture columns 10 to 60.
            const QRectF source((shown.x() - x) / s, (shown.y() - y) / s, shown.width() / s, shown.height() / s);
            // Smooths only when shrinking; enlarged pixels keep hard edges.
            p.setRenderHint(QPainter::SmoothPixmapTransform, s < 1);
            p.drawImage(shown, m_picture, source);
        }
    }
    // Outline and handles can reach past the area, so they are clipped to stay out of the bars'
    // space.
    p.setClipRect(area());
    drawSelection(p);
}

void PictureDisplay::drawSelection(QPainter& p) const {
    if (m_selection.IsNone()) return;
    const QPointF a = ToDisplay(QPointF(m_selection.Left, m_selection.Top));
    const QPointF b = ToDisplay(QPointF(m_selection.Right, m_selection.Bottom));
    const int x1 = RoundEven(a.x()), y1 = RoundEven(a.y()), x2 = RoundEven(b.x()), y2 = RoundEven(b.y());
    // A one pixel pen draws a rectangle one pixel larger than its size. Taking one off puts the
    // far line on the last selected pixel: edges 10 and 20 draw at 10 and 19.
    const QRect outline(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1));
    p.setBrush(Qt::NoBrush);
    // The solid outline goes first and the dashes over it, so the second colour shows in the gaps.
    p.setPen(QPen(ToQColor(m_color2), 0));
    p.drawRect(outline);
    QPen dashes(ToQColor(m_color1), 0, Qt::CustomDashLine);
    dashes.setDashPattern({4, 4});
    p.setPen(dashes);
    p.drawRect(outline);
    if (m_ellipse) {
        p.setPen(QPen(Qt::black, 0));
        p.drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
    }
    if (!m_mouseSelection) return;
    p.setPen(QPen(ToQColor(m_color2), 0));
    p.setBrush(ToQColor(m_color1));
    for (const HandleKind& k : kHandles) {
        // These centres must match those in handleAt, or the pointer would grab beside the handles
        // drawn.
        const int hx = k.x < 0 ? x1 : k.x > 0 ? x2 : (x1 + x2) / 2;
        const int hy = k.y < 0 ? y1 : k.y > 0 ? y2 : (y1 + y2) / 2;
        p.drawRect(hx - kHandleSide / 2, hy - kHandleSide / 2, kHandleSide - 1, kHandleSide - 1);
    }
}

// --- The mouse on the selection ------------------------------------------------------------------

int PictureDisplay::handleAt(QPoint d) const {
    if (!m_mouseSelection || m_selection.IsNone()) return -1;
    const QPointF a = ToDisplay(QPointF(m_selection.Left, m_selection.Top));
    const QPointF b = ToDisplay(QPointF(m_selection.Right, m_selection.Bottom));
    const int x1 = RoundEven(a.x()), y1 = RoundEven(a.y()), x2 = RoundEven(b.x()), y2 = RoundEven(b.y());
    // Corners first: on a small selection they lie over the edges' handles.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = pass; i < 8; i += 2) {
            const HandleKind& k = kHandles[i];
            const int hx = k.x < 0 ? x1 : k.x > 0 ? x2 : (x1 + x2) / 2;
            const int hy = k.y < 0 ? y1 : k.y > 0 ? y2 : (y1 + y2) / 2;
            if (std::abs(d.x() - hx) <= kHandleReach && std::abs(d.y() - hy) <= kHandleReach) return i;
        }
    }
    return -1;
}

// Tested in picture coordinates with right and bottom excluded, so adjoining selections share no
// point.
bool PictureDisplay::insideSelection(QPoint d) const {
    if (m_selection.IsNone()) return false;
    const QPointF p = ToPicture(d);
    return p.x() >= m_selection.Left && p.x() < m_selection.Right && p.y() >= m_selection.Top && p.y() < m_selection.Bottom;
}

void PictureDisplay::updatePointer(QPoint d) {
    Widget* w = view();
    if (!w) return;
    // A handle wins over the inside of the selection, in the same order as mousePressed, so the
    // pointer shows what a press would do. Elsewhere the control's own pointer applies.
    const int handle = m_mouseSelection && HasPicture() ? handleAt(d) : -1;
    if (handle >= 0) w->setCursor(kHandles[handle].cursor);
    else if (m_mouseSelection && HasPicture() && insideSelection(d)) w->setCursor(Qt::SizeAllCursor);
    else if (MousePointer() == vbDefault) w->unsetCursor();
    else w->setCursor(CursorFor(MousePointer()));
}

void PictureDisplay::mousePressed(QPoint d, Qt::MouseButton b) {
    m_releaseOverPicture = false;
    if (b != Qt::LeftButton || !m_mouseSelection || !HasPicture() || !area().contains(d)) return;
    m_handle = handleAt(d);
    m_grip = m_handle >= 0 ? Grip::Resize : insideSelection(d) ? Grip::Move : Grip::Draw;
    m_pressDisplay = d;
    m_pressPicture = ToPicture(d);
    // Each move is worked out from this copy and the press point, not from the previous move, so
    // rounding errors do not add up during a drag.
    m_atPress = m_selection;
    m_dragged = false;
}

void PictureDisplay::mouseMoved(QPoint d) {
    if (m_grip == Grip::None) {
        updatePointer(d);
        return;
    }
    // The distance is the sum of both axes: a move of (1, 1) is still a click, (2, 1) starts a
    // drag. Once started, the drag continues even if the pointer returns to where it began.
    if (!m_dragged && (d - m_pressDisplay).manhattanLength() <= kClickSlop) return;
    m_dragged = true;
    const int32_t W = m_picture.width(), H = m_picture.height();
    const QPointF raw = ToPicture(d);
    const QPointF at(std::clamp(raw.x(), 0.0, double(W)), std::clamp(raw.y(), 0.0, double(H)));
    const PictureSelection& s0 = m_atPress;
    PictureSelection s;

    // From a fixed corner to the pointer: drawing, and resizing by a corner.
    const auto fromCorner = [&](int ax, int ay) {
        // The pointer may cross the fixed corner, and the selection then flips to the other side.
        // From corner (20, 20) to pointer (5, 50) without a ratio it spans 5 to 20 across and 20
        // to 50 down. The maxima are the room from the corner to the picture's edge on that side.
        const double dx = at.x() - ax, dy = at.y() - ay;
        const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
        const int maxW = sx > 0 ? W - ax : ax, maxH = sy > 0 ? H - ay : ay;
        const QSize size = m_ratio > 0 ? LockedSize(std::abs(dx), std::abs(dy), m_ratio, maxW, maxH)
                                       : QSize(std::min(RoundEven(std::abs(dx)), maxW), std::min(RoundEven(std::abs(dy)), maxH));
        Span(ax, size.width(), sx, s.Left, s.Right);
        Span(ay, size.height(), sy, s.Top, s.Bottom);
    };

    if (m_grip == Grip::Move) {
        const int32_t w = s0.Right - s0.Left, h = s0.Bottom - s0.Top;
        // Uses the unclamped pointer, so the selection keeps its offset from the pointer when that
        // leaves the picture. Only the position is limited; the size stays as it was.
        s.Left = std::clamp(RoundEven(s0.Left + raw.x() - m_pressPicture.x()), 0, W - w);
        s.Top = std::clamp(RoundEven(s0.Top + raw.y() - m_pressPicture.y()), 0, H - h);
        s.Right = s.Left + w;
        s.Bottom = s.Top + h;
    } else if (m_grip == Grip::Draw) {
        fromCorner(RoundEven(std::clamp(m_pressPicture.x(), 0.0, double(W))),
                   RoundEven(std::clamp(m_pressPicture.y(), 0.0, double(H))));
    } else {
        const HandleKind& k = kHandles[m_handle];
        if (k.x != 0 && k.y != 0) {
            // The corner opposite the dragged handle is the fixed one.
            fromCorner(k.x > 0 ? s0.Left : s0.Right, k.y > 0 ? s0.Top : s0.Bottom);
        } else {
            // An edge: the opposite edge stays; locked, the other axis follows about its centre.
            // Axis 0 is across, 1 down.
            const int a = k.x != 0 ? 0 : 1, o = 1 - a;
            const int lim[2] = {W, H};
            const double pointer[2] = {at.x(), at.y()};
            int32_t lo[2] = {s0.Left, s0.Top}, hi[2] = {s0.Right, s0.Bottom};
            const int anchor = (a == 0 ? k.x : k.y) > 0 ? lo[a] : hi[a];
            const double moved = std::abs(pointer[a] - anchor);
            const int dir = pointer[a] < anchor ? -1 : 1, room = dir > 0 ? lim[a] - anchor : anchor;
            int length = std::min(RoundEven(moved), room);
            if (m_ratio > 0) {
                const double centre = (lo[o] + hi[o]) / 2.0;
                // The largest extent that stays centred inside the picture: centre 30 in a limit
                // of 100 allows 60.
                const int across = int(std::floor(2 * std::min(centre, lim[o] - centre)));
                // Both asks already agree with the ratio, so LockedSize only limits and rounds. At
                // ratio 0.5, pulling the right edge to 80 from a left edge at 0 gives height 40;
                // around centre 30 that is 10 to 50.
                const QSize size = a == 0 ? LockedSize(moved, moved * m_ratio, m_ratio, room, across)
                                          : LockedSize(moved / m_ratio, moved, m_ratio, across, room);
                length = a == 0 ? size.width() : size.height();
                const int other = a == 0 ? size.height() : size.width();
                lo[o] = std::clamp(RoundEven(centre - other / 2.0), 0, lim[o] - other);
                hi[o] = lo[o] + other;
            }
            Span(anchor, length, dir, lo[a], hi[a]);
            s = {lo[0], lo[1], hi[0], hi[1]};
        }
    }
    applySelection(s);
}

void PictureDisplay::mouseReleased(QPoint d, Qt::MouseButton b, int shift) {
    if (b == Qt::LeftButton && m_grip != Grip::None) {
        // The release point counts as the last move of a drag. A plain click outside the selection
        // and its handles clears the selection.
        if (m_dragged) mouseMoved(d);
        else if (m_grip == Grip::Draw) applySelection({});
        m_grip = Grip::None;
        updatePointer(d);
    }
    // Kept for MouseUpImage, which fires after MouseUp.
    m_releaseOverPicture = false;
    if (!HasPicture() || !area().contains(d)) return;
    const QPointF p = ToPicture(d);
    // Floor, not truncation: a point at -0.5 must become -1 and be rejected, where a plain cast
    // would give 0 and count it as inside.
    const int x = int(std::floor(p.x())), y = int(std::floor(p.y()));
    if (x < 0 || y < 0 || x >= m_picture.width() || y >= m_picture.height()) return;
    m_releaseOverPicture = true;
    m_releaseButton = ButtonFor(b);
    m_releaseShift = shift;
    m_releaseX = x;
    m_releaseY = y;
}

void PictureDisplay::fireReleaseOverPicture() {
    if (!m_releaseOverPicture) return;
    // Cleared before the handler runs, so one release fires the event once even if the handler
    // leads back here.
    m_releaseOverPicture = false;
    Fire("MouseUpImage", MouseUpImage, m_releaseButton, m_releaseShift, m_releaseX, m_releaseY);
}

} // namespace platform
