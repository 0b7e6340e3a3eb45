#include "platform/ui/control.h"

#include "platform/errors.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace platform {

Qt::CursorShape CursorFor(int p) {
    switch (p) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizePointer:
    case vbSizeAll: return Qt::SizeAllCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbArrowQuestion: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

QColor ToQColor(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
int FromQColor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

// --- Container ---------------------------------------------------------------------------------

double Container::unitFactor(bool horizontal) const {
    switch (ScaleMode()) {
    case vbPixels: return horizontal ? TwipsPerPixelX() : TwipsPerPixelY();
    case vbPoints: return 20.0;
    case vbInches: return 1440.0;
    case vbMillimeters: return 1440.0 / 25.4;
    case vbCentimeters: return 1440.0 / 2.54;
    case vbCharacters: return horizontal ? 120.0 : 240.0;
    case vbUser: {
        const QWidget* w = ClientWidget();
        const double units = horizontal ? ScaleWidthUnits() : ScaleHeightUnits();
        if (!w || units == 0) return 1.0;
        const double twips = horizontal ? w->width() * TwipsPerPixelX() : w->height() * TwipsPerPixelY();
        return twips / units;
    }
    default: return 1.0;
    }
}

double Container::UnitsToTwipsX(double v, bool position) const {
    if (position && ScaleMode() == vbUser) v -= ScaleLeftUnits();
    return v * unitFactor(true);
}

double Container::UnitsToTwipsY(double v, bool position) const {
    if (position && ScaleMode() == vbUser) v -= ScaleTopUnits();
    return v * unitFactor(false);
}

double Container::TwipsToUnitsX(double twips, bool position) const {
    double v = twips / unitFactor(true);
    if (position && ScaleMode() == vbUser) v += ScaleLeftUnits();
    return v;
}

double Container::TwipsToUnitsY(double twips, bool position) const {
    double v = twips / unitFactor(false);
    if (position && ScaleMode() == vbUser) v += ScaleTopUnits();
    return v;
}

// --- event forwarding --------------------------------------------------------------------------

int ShiftFor(Qt::KeyboardModifiers mods) {
    int s = 0;
    if (mods & Qt::ShiftModifier) s |= vbShiftMask;
    if (mods & Qt::ControlModifier) s |= vbCtrlMask;
    if (mods & Qt::AltModifier) s |= vbAltMask;
    return s;
}

int ButtonFor(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

int KeyCodeFor(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;         // 65..90
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;         // 48..57
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    default: return 0;
    }
}

// Translates the widget's input events into the control's events.
class ControlEventFilter : public QObject {
public:
    explicit ControlEventFilter(Control* c) : QObject(c->widget()), m_control(c) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        Control* c = m_control;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            QWidget* w = static_cast<QWidget*>(watched);
            const QPoint p = w->mapTo(c->widget(), me->position().toPoint());
            const double x = c->MouseUnitsX(p.x()), y = c->MouseUnitsY(p.y());
            const int shift = ShiftFor(me->modifiers());
            if (e->type() == QEvent::MouseButtonPress) {
                c->Fire("MouseDown", c->MouseDown, ButtonFor(me->button()), shift, x, y);
            } else if (e->type() == QEvent::MouseButtonRelease) {
                c->Fire("MouseUp", c->MouseUp, ButtonFor(me->button()), shift, x, y);
                if (me->button() == Qt::LeftButton && c->widget()->rect().contains(p) && m_clickOnRelease)
                    c->Fire("Click", c->Click);
            } else {
                c->Fire("MouseMove", c->MouseMove, ButtonFor(me->buttons()), shift, x, y);
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            c->Fire("DblClick", c->DblClick);
            break;
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            int code = KeyCodeFor(ke->key());
            c->Fire("KeyDown", c->KeyDown, code, ShiftFor(ke->modifiers()));
            if (code == 0 && c->KeyDown) return true; // the handler swallowed the key
            if (!ke->text().isEmpty() && c->KeyPress) {
                int ascii = ke->text().at(0).unicode();
                c->Fire("KeyPress", c->KeyPress, ascii);
                if (ascii == 0) return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(e);
            int code = KeyCodeFor(ke->key());
            c->Fire("KeyUp", c->KeyUp, code, ShiftFor(ke->modifiers()));
            break;
        }
        case QEvent::FocusIn:
            c->Fire("GotFocus", c->GotFocus);
            break;
        case QEvent::FocusOut:
            c->Fire("LostFocus", c->LostFocus);
            break;
        default:
            break;
        }
        return false;
    }

    // Widgets without a click signal of their own get Click from the mouse release.
    bool m_clickOnRelease = false;

private:
    Control* m_control;
};

// --- Control -----------------------------------------------------------------------------------

Control::Control(Container* parent, QString name, QWidget* widget)
    : m_name(std::move(name)), m_parent(parent), m_widget(widget) {
    if (m_parent) {
        m_parent->m_children.push_back(this);
        if (m_widget && m_parent->ClientWidget()) m_widget->setParent(m_parent->ClientWidget());
    }
    if (m_widget) {
        m_widget->setObjectName(m_name);
        forwardEventsFrom(m_widget);
        m_widget->show();
    }
}

Control::~Control() {
    if (m_parent) {
        auto& kids = m_parent->m_children;
        kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
    }
    delete m_widget.data();
}

void Control::forwardEventsFrom(QWidget* inner) {
    if (!inner) return;
    auto* filter = new ControlEventFilter(this);
    inner->installEventFilter(filter);
    if (!m_filter) m_filter = filter;
}

void Control::setClickFromMouseRelease(bool on) {
    if (m_filter) m_filter->m_clickOnRelease = on;
}

Form* Control::ParentForm() const { return m_parent ? m_parent->OwnerForm() : nullptr; }

double Control::Left() const { return m_parent ? m_parent->TwipsToUnitsX(m_left, true) : m_left; }
double Control::Top() const { return m_parent ? m_parent->TwipsToUnitsY(m_top, true) : m_top; }
double Control::Width() const { return m_parent ? m_parent->TwipsToUnitsX(m_width, false) : m_width; }
double Control::Height() const { return m_parent ? m_parent->TwipsToUnitsY(m_height, false) : m_height; }

void Control::SetLeft(double v) { Move(v, Top()); }
void Control::SetTop(double v) { Move(Left(), v); }
void Control::SetWidth(double v) { Move(Left(), Top(), v, Height()); }
void Control::SetHeight(double v) { Move(Left(), Top(), Width(), v); }

void Control::Move(double left, double top, double width, double height) {
    if ((!std::isnan(width) && width < 0) || (!std::isnan(height) && height < 0)) Raise(380, {});
    const auto toX = [&](double v, bool pos) { return m_parent ? m_parent->UnitsToTwipsX(v, pos) : v; };
    const auto toY = [&](double v, bool pos) { return m_parent ? m_parent->UnitsToTwipsY(v, pos) : v; };
    MoveTwips(std::isnan(left) ? m_left : toX(left, true), std::isnan(top) ? m_top : toY(top, true),
              std::isnan(width) ? m_width : toX(width, false), std::isnan(height) ? m_height : toY(height, false));
}

void Control::MoveTwips(double left, double top, double width, double height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void Control::applyGeometry() {
    if (!m_widget) return;
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    const int x = static_cast<int>(std::lround(m_left / tx));
    const int y = static_cast<int>(std::lround(m_top / ty));
    const int w = std::max(0, static_cast<int>(std::lround(m_width / tx)));
    const int h = std::max(0, static_cast<int>(std::lround(m_height / ty)));
    m_widget->setGeometry(x, y, w, h);
}

void Control::SetVisible(bool v) {
    m_visible = v;
    if (m_widget) m_widget->setVisible(v);
}

void Control::SetEnabled(bool v) {
    m_enabled = v;
    if (m_widget) m_widget->setEnabled(v);
}

void Control::SetToolTipText(const QString& text) {
    m_toolTip = text;
    if (m_widget) m_widget->setToolTip(text);
}

void Control::SetMousePointer(int pointer) {
    m_mousePointer = pointer;
    if (!m_widget) return;
    if (pointer == vbDefault) m_widget->unsetCursor();
    else m_widget->setCursor(CursorFor(pointer));
}

void Control::SetBackColor(int color) {
    m_backColor = color;
    if (!m_widget) return;
    QPalette pal = m_widget->palette();
    pal.setColor(QPalette::Window, ToQColor(color));
    pal.setColor(QPalette::Base, ToQColor(color));
    pal.setColor(QPalette::Button, ToQColor(color));
    m_widget->setPalette(pal);
}

void Control::SetForeColor(int color) {
    m_foreColor = color;
    if (!m_widget) return;
    QPalette pal = m_widget->palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    pal.setColor(QPalette::Text, ToQColor(color));
    pal.setColor(QPalette::ButtonText, ToQColor(color));
    m_widget->setPalette(pal);
}

QFont Control::Font() const { return m_widget ? m_widget->font() : QFont(); }

void Control::SetFont(const QFont& font) {
    if (m_widget) m_widget->setFont(font);
}

void Control::ZOrder(int position) {
    if (!m_widget) return;
    if (position == 0) m_widget->raise();
    else m_widget->lower();
}

void Control::SetFocus() {
    if (!m_widget || !m_widget->isVisible() || !m_widget->isEnabled()) Raise(5, QStringLiteral("Invalid procedure call or argument"));
    m_widget->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
    if (m_widget) m_widget->repaint();
}

void Control::CopyPropertiesFrom(const Control& o) {
    MoveTwips(o.m_left, o.m_top, o.m_width, o.m_height);
    SetEnabled(o.m_enabled);
    SetToolTipText(o.m_toolTip);
    m_tag = o.m_tag;
    SetMousePointer(o.m_mousePointer);
    SetBackColor(o.m_backColor);
    SetForeColor(o.m_foreColor);
    SetFont(o.Font());
    m_tabIndex = o.m_tabIndex;
}

double Control::MouseUnitsX(double pixels) const { return pixels * TwipsPerPixelX(); }
double Control::MouseUnitsY(double pixels) const { return pixels * TwipsPerPixelY(); }

void Control::reportEventError(const char* event) const {
    const Form* f = ParentForm();
    QString location = (f ? f->Name() : QString()) + u':' + m_name + u'_' + QString::fromLatin1(event);
    ReportError(CurrentError(), location, 0);
}

} // namespace platform
