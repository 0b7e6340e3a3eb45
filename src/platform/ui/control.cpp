/*
 * Puts controls on top of Qt widgets: it keeps their geometry, colours and stacking, turns Qt
 * input into control events, and lets containers convert units, dock aligned children and pass on
 * the wheel. Geometry is stored in twips; Move converts from the parent container's units, and
 * MoveTwips stores the result and sets the widget's pixels. Input arrives through a filter that
 * forwardEventsFrom installs along with a mark naming the control, and key ownership, lookup and
 * restacking depend on that mark. Container and child point at each other with plain pointers, so
 * construction, SetContainer, Disposing and both destructors must keep the two sides in step.
 */
#include "platform/ui/control.h"

#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/twips.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace platform {

// Any value without a case, vbDefault included, gives the arrow. SetMousePointer handles vbDefault
// itself, because there the widget should have no cursor of its own rather than an arrow.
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

namespace {
// The program's own values of the system colours: the light colours the windows were laid out with
// and the documents' colours were chosen against.
constexpr int kSystemColors[][3] = {
    {200, 200, 200}, {0, 0, 0},       {153, 180, 209}, {191, 205, 219}, {240, 240, 240},
    {255, 255, 255}, {100, 100, 100}, {0, 0, 0},       {0, 0, 0},       {0, 0, 0},
    {180, 180, 180}, {244, 247, 252}, {171, 171, 171}, {0, 120, 215},   {255, 255, 255},
    {240, 240, 240}, {160, 160, 160}, {109, 109, 109}, {0, 0, 0},       {0, 0, 0},
    {255, 255, 255}, {105, 105, 105}, {227, 227, 227}, {0, 0, 0},       {255, 255, 225},
};

// The role of the desktop's palette that stands for each system colour.
struct SystemRole {
    // The group matters as much as the role: grey text is the Disabled group's Text, and the
    // inactive caption text is the Inactive group's WindowText.
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
constexpr SystemRole kSystemRoles[] = {
    {QPalette::Active, QPalette::Button},          // scroll bars
    {QPalette::Active, QPalette::Shadow},          // desktop
    {QPalette::Active, QPalette::Highlight},       // active title bar
    {QPalette::Active, QPalette::Mid},             // inactive title bar
    {QPalette::Active, QPalette::Window},          // menu bar
    {QPalette::Active, QPalette::Base},            // window background
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // title bar text
    {QPalette::Active, QPalette::Mid},             // active border
    {QPalette::Active, QPalette::Midlight},        // inactive border
    {QPalette::Active, QPalette::Dark},            // application workspace
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlight text
    {QPalette::Active, QPalette::Window},          // button face: the ground of windows and their controls
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Inactive, QPalette::WindowText},    // inactive caption text
    {QPalette::Active, QPalette::Light},           // 3D highlight
    {QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3D light
    {QPalette::Active, QPalette::ToolTipText},     // info text
    {QPalette::Active, QPalette::ToolTipBase},     // info background
};
// One index reads both tables, so their rows must stay in the same order. The assertion catches a
// row missing from one of them, but not two rows swapped.
static_assert(std::size(kSystemRoles) == std::size(kSystemColors));

// Tests the bits below the sign only, so callers check for a negative value first. 0x80000018 is
// the last one known (index 24 of 25 rows); 0x80000019 is out of range, and 0x80000105 fails
// because of the bits above the low byte.
bool knownSystemColor(int v) { return (v & 0x7FFFFF00) == 0 && (v & 0xFF) < int(std::size(kSystemColors)); }
} // namespace

// A negative value names a system colour by its low byte; any other holds red in the lowest byte,
// then green, then blue, so 0x0000FF is pure red. System colours follow the desktop's palette only
// once a QGuiApplication exists, since there is no palette to ask before that; until then the
// fixed table answers. An unknown system colour is black.
QColor ToQColor(int v) {
    if (v < 0) {
        if (!knownSystemColor(v)) return QColor(0, 0, 0);
        const int index = v & 0xFF;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            const SystemRole& r = kSystemRoles[index];
            return QGuiApplication::palette().color(r.group, r.role);
        }
        const auto& c = kSystemColors[index];
        return QColor(c[0], c[1], c[2]);
    }
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}
int FromQColor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }
// Packs the table's row in the same order that ToQColor unpacks: index 15 is 240, 240, 240 and
// gives 240 + 256 * 240 + 65536 * 240 = 15790320. An index outside the table gives 0, which is
// black.
int SystemColor(int index) {
    if (index < 0 || index >= int(std::size(kSystemColors))) return 0;
    const auto& c = kSystemColors[index];
    return c[0] + 256 * c[1] + 65536 * c[2];
}
// Makes a colour independent of the desktop: a fixed colour comes back unchanged, and a system
// colour becomes the table's value, never the palette's. The result is never negative, so ToQColor
// takes it as a plain colour.
int OwnColor(int v) {
    if (v >= 0) return v;
    return knownSystemColor(v) ? SystemColor(v & 0xFF) : 0;
}

// --- Container ---------------------------------------------------------------------------------

double Container::unitFactor(bool horizontal) const {
    // The result is twips per unit, which the four conversions below multiply or divide by. A
    // millimetre, for instance, is 1440 / 25.4, about 56.7 twips.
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
        // Without a client widget or with a scale of zero units there is nothing to divide by, so
        // a unit counts as one twip. Otherwise a client area 200 pixels wide at 15 twips a pixel
        // is 3000 twips, and with a scale width of 100 each unit is 30 twips.
        if (!w || units == 0) return 1.0;
        const double twips = horizontal ? w->width() * TwipsPerPixelX() : w->height() * TwipsPerPixelY();
        return twips / units;
    }
    default: return 1.0;
    }
}

double Container::UnitsToTwipsX(double v, bool position) const {
    // Only a position is shifted by the scale's origin; a width or height is a distance and must
    // not be. With an origin of 10 and 30 twips a unit, position 15 is (15 - 10) * 30 = 150 twips,
    // while width 15 is 450.
    if (position && ScaleMode() == vbUser) v -= ScaleLeftUnits();
    return v * unitFactor(true);
}

double Container::UnitsToTwipsY(double v, bool position) const {
    if (position && ScaleMode() == vbUser) v -= ScaleTopUnits();
    return v * unitFactor(false);
}

double Container::TwipsToUnitsX(double twips, bool position) const {
    // The exact reverse of UnitsToTwipsX: it divides first and adds the origin afterwards, so 150
    // twips at 30 a unit is 5, plus an origin of 10 gives 15 again.
    double v = twips / unitFactor(true);
    if (position && ScaleMode() == vbUser) v += ScaleLeftUnits();
    return v;
}

double Container::TwipsToUnitsY(double twips, bool position) const {
    double v = twips / unitFactor(false);
    if (position && ScaleMode() == vbUser) v += ScaleTopUnits();
    return v;
}

Container::~Container() {
    // Children that outlive their container (their widgets went with it) must not reach back.
    for (Control* c : m_children) c->m_parent = nullptr;
}

// Docks the aligned, visible children in list order, each taking its strip from what the earlier
// ones left. In a client area of 3000 by 2000 twips, a top child 300 high takes the full width; a
// left child 500 wide after it starts at 300 and is 1700 high. With the order reversed, the left
// child would get the full height.
void Container::ArrangeAligned() {
    QWidget* w = ClientWidget();
    // MoveTwips calls back here for an aligned control, so without this flag each move made below
    // would start the whole arrangement again.
    if (m_arranging || !w) return;
    m_arranging = true;
    double left = 0, top = 0;
    double right = w->width() * TwipsPerPixelX(), bottom = w->height() * TwipsPerPixelY();
    // The loop runs over a copy, so a change to the child list while a control is being moved
    // cannot invalidate the iteration.
    const std::vector<Control*> kids = m_children;
    for (Control* c : kids) {
        if (c->m_align == vbAlignNone || !c->m_visible) continue;
        const double cw = c->m_width, ch = c->m_height;
        switch (c->m_align) {
        case vbAlignTop:
            // The thickness across the edge stays the child's own, and only the length along it is
            // stretched. The length is held at zero or more, since earlier strips may already have
            // used up more than the whole area.
            c->MoveTwips(left, top, std::max(0.0, right - left), ch);
            top += ch;
            break;
        case vbAlignBottom:
            c->MoveTwips(left, bottom - ch, std::max(0.0, right - left), ch);
            bottom -= ch;
            break;
        case vbAlignLeft:
            c->MoveTwips(left, top, cw, std::max(0.0, bottom - top));
            left += cw;
            break;
        case vbAlignRight:
            c->MoveTwips(right - cw, top, cw, std::max(0.0, bottom - top));
            right -= cw;
            break;
        default: break;
        }
    }
    m_arranging = false;
}

// Children that show this container's ground choose their text and fill by it, so they work their
// colours out again when it changes. Those that paint their own ground do not depend on it.
void Container::groundChanged() {
    for (Control* c : m_children)
        if (!c->PaintsOwnGround()) c->applyColors();
}

// A null bar clears that direction. With neither set, RouteWheel passes over this container and
// tries the next one out.
void Container::SetWheelScrollBar(ScrollBar* bar, ScrollBar* sideways) {
    m_wheelBar = bar ? bar->widget() : nullptr;
    m_wheelBarSideways = sideways ? sideways->widget() : nullptr;
}

namespace {
// Widgets that turn the wheel into their own scrolling or choice keep it.
bool scrollsItself(const QWidget* w) {
    if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    // A scroll area receives its wheel events at its viewport, a plain widget that none of the
    // casts above recognise, so the viewport is traced back to its area.
    const auto* area = w->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w;
}
} // namespace

// Looks for a scroll bar from the control outwards: first the control itself if it is a container,
// then each enclosing container until one has a bar that is visible and enabled. Returns true once
// a bar has been sent the event, whether or not it could still move, and false if the widget
// scrolls itself or no bar was found.
bool Container::RouteWheel(Control& over, QWheelEvent* e) {
    if (over.widget() && scrollsItself(over.widget())) return false;
    Container* k = dynamic_cast<Container*>(&over);
    if (!k) k = over.Parent();
    // Shift with the wheel, or a purely horizontal turn such as an angle delta of (120, 0), means
    // sideways. If the container has no usable sideways bar, the turn goes to its ordinary one.
    const bool sideways = (e->modifiers() & Qt::ShiftModifier) || (e->angleDelta().y() == 0 && e->angleDelta().x() != 0);
    const auto usable = [](QWidget* bar) { return bar && bar->isVisible() && bar->isEnabled(); };
    while (k) {
        QWidget* bar = k->m_wheelBar.data();
        if (sideways && usable(k->m_wheelBarSideways.data())) bar = k->m_wheelBarSideways.data();
        if (usable(bar)) {
            QCoreApplication::sendEvent(bar, e);
            return true;
        }
        // A container that is not itself a control, such as one at the top of the chain, has no
        // parent to go on to, and the search ends there.
        auto* asControl = dynamic_cast<Control*>(k);
        k = asControl ? asControl->Parent() : nullptr;
    }
    return false;
}

// --- event forwarding --------------------------------------------------------------------------

int ShiftFor(Qt::KeyboardModifiers mods) {
    int s = 0;
    if (mods & Qt::ShiftModifier) s |= vbShiftMask;
    if (mods & Qt::ControlModifier) s |= vbCtrlMask;
    if (mods & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// Adds up every button in the set: a press or release passes the one button that changed, while a
// mouse move passes all those held, so left and right together give the sum of both bits.
int ButtonFor(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

// Translates a Qt key to the platform's key code. Digits and letters have the same numbers in
// both, so they pass through, but a digit from the keypad gets a code of its own: 5 there is
// vbKeyNumpad0 + 5. A key without a case gives 0, which keyPress must tell apart from a code that
// a handler set to 0.
int KeyCodeFor(int k, Qt::KeyboardModifiers mods) {
    const bool keypad = mods & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? vbKeyNumpad0 + (k - Qt::Key_0) : k; // 48..57
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;                                          // 65..90
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Clear: return vbKeyClear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return vbKeyPause;
    case Qt::Key_CapsLock: return vbKeyCapital;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Print: return vbKeySnapshot;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Help: return vbKeyHelp;
    case Qt::Key_NumLock: return vbKeyNumlock;
    case Qt::Key_ScrollLock: return vbKeyScrollLock;
    case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : 0;
    // The main keyboard's plus and equals are one key on a US layout, so both give 187; the same
    // holds for the other shifted pairs below.
    case Qt::Key_Plus: return keypad ? vbKeyAdd : 187;
    case Qt::Key_Minus: return keypad ? vbKeySubtract : 189;
    case Qt::Key_Period: return keypad ? vbKeyDecimal : 190;
    case Qt::Key_Slash: return keypad ? vbKeyDivide : 191;
    // The keys of a US layout's punctuation (the platform's OEM codes).
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

namespace {
constexpr char kControlProperty[] = "platformControl";

// Reads back the pointer that forwardEventsFrom stored. It was stored as a Control pointer turned
// into void*, so it must be read as exactly that type; a derived type or Container here could
// yield a wrong address. A widget without the mark gives null.
Control* controlProperty(const QWidget* w) {
    const QVariant v = w->property(kControlProperty);
    return v.isValid() ? static_cast<Control*>(v.value<void*>()) : nullptr;
}

// The Qt key that types a character, for re-sending a key press whose character a handler changed.
int keyForAscii(int ascii) {
    switch (ascii) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    // Qt numbers a letter key by its capital, so 'a' (97) becomes Key_A (65). The other printable
    // characters already equal their Qt key. Where no key is known, the re-sent event still
    // carries the character as its text.
    if (ascii >= 'a' && ascii <= 'z') return Qt::Key_A + (ascii - 'a');
    if (ascii >= 32 && ascii < 127) return ascii;
    return Qt::Key_unknown;
}

// The key event a control handled last, and the widget it reached it at. The event travels on to
// the parents of that widget while they ignore it.
const QEvent* g_lastKey = nullptr;
// The event pointer serves only for comparison and is never followed, as the event may be gone by
// then. The widget is held by a guarded pointer that empties when the widget is destroyed, so the
// check in KeyEventHandledBelow then fails instead of reading a dead widget.
QPointer<QWidget> g_lastKeyWidget;

// A key event travels from the focus widget up to its parents while they ignore it; it belongs to
// the first control on that way, so that a control never sees the keys of a control inside it and
// an inner widget and its control never both report it.
bool ownsKeyEvent(QWidget* watched, const QEvent* e) {
    bool owns = true;
    QWidget* focus = QApplication::focusWidget();
    // With the focus outside the watched widget, the event was sent there directly and walking up
    // from the focus would say nothing about it. It then belongs to this widget unless one inside
    // it has already reported it.
    if (!focus || (focus != watched && !watched->isAncestorOf(focus))) {
        owns = !KeyEventHandledBelow(e, watched); // sent to a widget directly
    } else {
        // The first marked widget from the focus upwards decides. If the focus is in a text box
        // inside a frame, the text box owns the key, and the frame's filter finds that the owner
        // is not its own widget.
        for (QWidget* w = focus; w; w = w->parentWidget()) {
            if (controlProperty(w)) {
                owns = w == watched;
                break;
            }
        }
    }
    if (owns) {
        g_lastKey = e;
        g_lastKeyWidget = watched;
    }
    return owns;
}
} // namespace

bool KeyEventHandledBelow(const QEvent* e, const QWidget* w) {
    // True only for a widget strictly inside w: the widget that handled the key itself does not
    // count as below.
    return e == g_lastKey && g_lastKeyWidget && g_lastKeyWidget != w && w->isAncestorOf(g_lastKeyWidget);
}

// Starts at the widget itself and climbs, so an unmarked inner part of a control leads to the
// control around it. Null, or a widget with no control above it, gives null.
Control* ControlOfWidget(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (Control* c = controlProperty(w)) return c;
    }
    return nullptr;
}

// Visits a control before the ones inside it. The copy of the list lets f add or remove children,
// but f must not destroy the control it is given or a sibling still to come, because their
// pointers are used afterwards.
void ForEachControl(const Container& c, const std::function<void(Control&)>& f) {
    const std::vector<Control*> kids = c.Children();
    for (Control* k : kids) {
        f(*k);
        if (const auto* inner = dynamic_cast<const Container*>(k)) ForEachControl(*inner, f);
    }
}

// Translates the widget's input events into the control's events.
class ControlEventFilter : public QObject {
public:
    // The filter is a child of the widget it watches, so Qt deletes the two together.
    ControlEventFilter(Control* c, QObject* parent) : QObject(parent), m_control(c) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        Control* c = m_control;
        // Lets the event through to the widget unreported: one that keyPress re-sent has been
        // through the handlers already, and a disposed control must raise nothing more.
        if (m_synthetic || c->IsDisposed() || !watched->isWidgetType()) return false;
        QWidget* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            // An inner widget reports positions from its own corner; they are mapped so that
            // handlers get them relative to the control whichever part was hit.
            const QPoint p = w == c->widget() ? me->position().toPoint() : w->mapTo(c->widget(), me->position().toPoint());
            const double x = c->MouseUnitsX(p.x()), y = c->MouseUnitsY(p.y());
            const int shift = ShiftFor(me->modifiers());
            if (e->type() == QEvent::MouseButtonPress) {
                m_suppressClick = false;
                c->Fire("MouseDown", c->MouseDown, ButtonFor(me->button()), shift, x, y);
            } else if (e->type() == QEvent::MouseButtonRelease) {
                c->Fire("MouseUp", c->MouseUp, ButtonFor(me->button()), shift, x, y);
                // A click needs the left button released inside the control, so dragging off
                // before letting go cancels it. MouseUp comes first, and its handler may have done
                // away with the widget, hence the test for null.
                const bool click = me->button() == Qt::LeftButton && c->widget() && c->widget()->rect().contains(p);
                if (click && c->m_clickFromRelease && !m_suppressClick) c->Fire("Click", c->Click);
                m_suppressClick = false;
            } else {
                c->Fire("MouseMove", c->MouseMove, ButtonFor(me->buttons()), shift, x, y);
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            c->Fire("DblClick", c->DblClick);
            // The release that ends a double click is no second click.
            m_suppressClick = true;
            break;
        case QEvent::KeyPress:
            if (ownsKeyEvent(w, e)) return keyPress(w, static_cast<QKeyEvent*>(e));
            break;
        case QEvent::KeyRelease:
            if (ownsKeyEvent(w, e)) {
                auto* ke = static_cast<QKeyEvent*>(e);
                int code = KeyCodeFor(ke->key(), ke->modifiers());
                const int shift = ShiftFor(ke->modifiers());
                Form* f = c->ParentForm();
                // With KeyPreview the form sees the release before the control does. Unlike a
                // press, a release always goes on to the widget, whatever the handlers do with the
                // code.
                if (f && f->KeyPreview) f->FireFormEvent("Form_KeyUp", [&] { f->Form_KeyUp(code, shift); });
                c->Fire("KeyUp", c->KeyUp, code, shift);
            }
            break;
        case QEvent::Wheel:
            // Checked on the widget the wheel reached: a control's inner scrolling part keeps it.
            if (!scrollsItself(w) && Container::RouteWheel(*c, static_cast<QWheelEvent*>(e))) return true;
            break;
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

private:
    // Returns true when the key is consumed: a dialog key, or a handler set the code or character to 0.
    bool keyPress(QWidget* w, QKeyEvent* ke) {
        Control* c = m_control;
        Form* f = c->ParentForm();
        // Dialog keys come before any handler, so a key the form uses this way raises neither
        // KeyDown nor KeyPress.
        if (f && f->HandleDialogKey(c, ke)) return true;
        int code = KeyCodeFor(ke->key(), ke->modifiers());
        const int originalCode = code;
        const int shift = ShiftFor(ke->modifiers());
        const bool preview = f && f->KeyPreview;
        if (preview) f->FireFormEvent("Form_KeyDown", [&] { f->Form_KeyDown(code, shift); });
        // A zero counts as consumed only if the key had a code to begin with; otherwise every key
        // unknown to KeyCodeFor would be swallowed. When the form clears the code, the control
        // never gets its KeyDown.
        if (originalCode != 0 && code == 0) return true;
        c->Fire("KeyDown", c->KeyDown, code, shift);
        if (originalCode != 0 && code == 0) return true;
        // Keys that type nothing, such as the arrows, have no KeyPress and go straight to the
        // widget, as does any key when neither the control nor a previewing form handles KeyPress.
        if (ke->text().isEmpty() || (!c->KeyPress && !preview)) return false;
        const int originalAscii = ke->text().at(0).unicode();
        int ascii = originalAscii;
        if (preview) f->FireFormEvent("Form_KeyPress", [&] { f->Form_KeyPress(ascii); });
        // The form's handler runs first and may change the character: the control then sees the
        // changed one, or nothing at all if it was set to 0.
        if (ascii != 0) c->Fire("KeyPress", c->KeyPress, ascii);
        if (ascii == 0) return true;
        if (ascii != originalAscii) {
            // The handler typed another character: the widget gets that one instead.
            QKeyEvent typed(QEvent::KeyPress, keyForAscii(ascii), ke->modifiers(), QString(QChar(ascii)), ke->isAutoRepeat());
            // The new event passes through this same filter, and the flag keeps it from being
            // reported twice. If a handler turns 'a' (97) into 'A' (65), the widget receives Key_A
            // with the text "A", and returning true drops the original press.
            m_synthetic = true;
            QCoreApplication::sendEvent(w, &typed);
            m_synthetic = false;
            return true;
        }
        return false;
    }

    Control* m_control;
    bool m_suppressClick = false;
    bool m_synthetic = false;
};

// --- Control -----------------------------------------------------------------------------------

Control::Control(Container* parent, QString name, QWidget* widget)
    : m_name(std::move(name)), m_parent(parent), m_widget(widget) {
    AwaitFontConfiguration(); // a control may measure its text as it is made
    if (m_parent) {
        m_form = m_parent->OwnerForm();
        m_parent->m_children.push_back(this);
        // Qt hides a widget when it is given a new parent, which is why it is shown again at the
        // end of the constructor.
        if (m_widget && m_parent->ClientWidget()) m_widget->setParent(m_parent->ClientWidget());
    }
    if (m_widget) {
        m_widget->setObjectName(m_name);
        applyGeometry(); // no size until one is given, as the stored geometry says
        forwardEventsFrom(m_widget);
        // A widget without a container would become a window of its own.
        if (m_widget->parentWidget()) m_widget->show();
    }
}

Control::~Control() {
    // The parent is null if the container was destroyed first or Disposing has already unlinked
    // this control, so the list is touched only while it still exists.
    if (m_parent) {
        auto& kids = m_parent->m_children;
        kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
    }
    delete m_widget.data();
}

// Takes the control out of use without destroying it: the object and its widget, now hidden, last
// until the destructor. A second call does nothing.
void Control::Disposing() {
    if (m_disposed) return;
    // The drag is cancelled while the control is still linked to its container and has its
    // handlers, all of which are cleared below.
    if (IsDragging()) Drag(vbCancelDrag);
    m_disposed = true;
    if (m_parent) {
        auto& kids = m_parent->m_children;
        kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
        m_parent = nullptr;
    }
    Click = nullptr;
    DblClick = nullptr;
    MouseDown = MouseMove = MouseUp = nullptr;
    KeyDown = KeyUp = nullptr;
    KeyPress = nullptr;
    GotFocus = LostFocus = nullptr;
    DragOver = nullptr;
    DragDrop = nullptr;
    DragEnded = nullptr;
    m_fileDrop = nullptr;
    if (m_widget) m_widget->hide();
}

// Called for the control's own widget and usable for further widgets inside it, which then report
// as the same control. Call it once per widget: each call installs another filter, and two on one
// widget would report its events twice.
void Control::forwardEventsFrom(QWidget* inner) {
    if (!inner) return;
    auto* filter = new ControlEventFilter(this, inner);
    inner->installEventFilter(filter);
    inner->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    // The platform reports every mouse move, and a control's mouse events stay with it.
    inner->setMouseTracking(true);
    inner->setAttribute(Qt::WA_NoMousePropagation);
}

void Control::SetContainer(Container* container) {
    if (!container || container == m_parent || m_disposed) return;
    for (const Container* c = container; c;) { // not into itself or one of its own children
        // The cast is null for a control that is not a container, and c never is, so only a
        // container can meet itself here. The check runs before anything is changed, so a refused
        // move leaves the control where it was.
        if (c == dynamic_cast<const Container*>(this)) Raise(errInvalidPropertyValue, {});
        auto* asControl = dynamic_cast<const Control*>(c);
        c = asControl ? asControl->Parent() : nullptr;
    }
    // Read in the old container's units, before the parent changes, and applied below in the new
    // one's. The numbers stay and the size on screen may not: a Left of 10 pixels, 150 twips at 15
    // a pixel, becomes 10 twips in a container measured in twips.
    const double left = Left(), top = Top(), width = Width(), height = Height();
    if (m_parent) {
        auto& kids = m_parent->m_children;
        kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
    }
    m_parent = container;
    m_parent->m_children.push_back(this);
    if (m_widget && m_parent->ClientWidget()) {
        m_widget->setParent(m_parent->ClientWidget());
        m_widget->setVisible(m_visible);
    }
    applyColors(); // on the new container's ground
    Move(left, top, width, height);
}

// Converted from twips at each read, so the number changes when the container's scale does,
// although the control has not moved. Without a container the twips are returned as they are.
double Control::Left() const { return m_parent ? m_parent->TwipsToUnitsX(m_left, true) : m_left; }
double Control::Top() const { return m_parent ? m_parent->TwipsToUnitsY(m_top, true) : m_top; }
double Control::Width() const { return m_parent ? m_parent->TwipsToUnitsX(m_width, false) : m_width; }
double Control::Height() const { return m_parent ? m_parent->TwipsToUnitsY(m_height, false) : m_height; }

void Control::SetLeft(double v) { Move(v, Top()); }
void Control::SetTop(double v) { Move(Left(), v); }
void Control::SetWidth(double v) { Move(Left(), Top(), v, Height()); }
void Control::SetHeight(double v) { Move(Left(), Top(), Width(), v); }

// NaN stands for a value left out and keeps the stored twips without converting them. Negative
// sizes raise an error before anything moves; negative positions are allowed.
void Control::Move(double left, double top, double width, double height) {
    if ((!std::isnan(width) && width < 0) || (!std::isnan(height) && height < 0)) Raise(errInvalidPropertyValue, {});
    const auto toX = [&](double v, bool pos) { return m_parent ? m_parent->UnitsToTwipsX(v, pos) : v; };
    const auto toY = [&](double v, bool pos) { return m_parent ? m_parent->UnitsToTwipsY(v, pos) : v; };
    MoveTwips(std::isnan(left) ? m_left : toX(left, true), std::isnan(top) ? m_top : toY(top, true),
              std::isnan(width) ? m_width : toX(width, false), std::isnan(height) ? m_height : toY(height, false));
}

// Takes twips and does no checks. For an aligned control the position given is provisional, since
// the arrangement that follows puts it back at its edge and keeps only its thickness.
void Control::MoveTwips(double left, double top, double width, double height) {
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
    // An aligned control keeps its edge; its new size moves the others.
    if (m_align != vbAlignNone && m_parent) m_parent->ArrangeAligned();
}

// Rounds to whole pixels for the widget only; the stored twips stay exact, so repeated moves do
// not add up rounding errors. At 15 twips a pixel, 100 twips is 6.67 and becomes 7 pixels.
void Control::applyGeometry() {
    if (m_widget) {
        const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
        const int x = static_cast<int>(std::lround(m_left / tx));
        const int y = static_cast<int>(std::lround(m_top / ty));
        const int w = std::max(0, static_cast<int>(std::lround(m_width / tx)));
        const int h = std::max(0, static_cast<int>(std::lround(m_height / ty)));
        m_widget->setGeometry(x, y, w, h);
    }
    geometryApplied();
}

void Control::SetVisible(bool v) {
    // The control keeps its own flag because Qt calls a widget invisible whenever its parent is
    // hidden. ArrangeAligned reads this flag, so it must be set before the call below; a hidden
    // control gives up its strip.
    m_visible = v;
    if (m_widget) m_widget->setVisible(v);
    if (m_align != vbAlignNone && m_parent) m_parent->ArrangeAligned();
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
    // Without a cursor of its own the widget shows the one of the widget around it.
    if (pointer == vbDefault) m_widget->unsetCursor();
    else m_widget->setCursor(CursorFor(pointer));
}

// The range check relies on the align constants running without gaps from vbAlignNone to
// vbAlignRight. Going back to vbAlignNone leaves the control where it is while the other aligned
// ones close up.
void Control::SetAlign(int align) {
    if (align < vbAlignNone || align > vbAlignRight) Raise(errInvalidPropertyValue, {});
    m_align = align;
    if (m_parent) m_parent->ArrangeAligned();
}

void Control::SetBackColor(int color) {
    m_backColor = color;
    // Until a colour has been set, applyColors returns at once and the widget keeps Qt's own look.
    // m_backSet records separately that the ground was set, so that setting only the text does not
    // force a ground.
    m_backSet = m_colorsKnown = true;
    applyColors();
    if (auto* holder = dynamic_cast<Container*>(this)) holder->groundChanged();
}

void Control::SetForeColor(int color) {
    m_foreColor = color;
    m_foreSet = m_colorsKnown = true;
    applyColors();
}

// The colour the text really stands on: the control's own, or that of its container if the
// container shows through.
int Control::GroundColor() const {
    if (PaintsOwnGround() || !m_parent) return BackColor();
    return m_parent->ContainerGround();
}

// With a system text colour the ground may follow the desktop. With a fixed one, a system ground
// takes the program's value: black text on the button face gets 240, 240, 240 even on a dark
// desktop, where it would otherwise be unreadable.
QColor Control::ShownBackColor() const { return ToQColor(IsSystemColor(m_foreColor) ? BackColor() : OwnColor(BackColor())); }

// A text and its ground come from one source: both system colours follow the desktop's palette; where
// either is fixed (a colour the window or the document chose), the other takes the program's own
// value, the one that fixed colour was chosen against.
void Control::applyColors() {
    if (!m_widget || !m_colorsKnown) return;
    const bool fixedGround = !IsSystemColor(GroundColor()), fixedText = !IsSystemColor(m_foreColor);
    QPalette pal = m_widget->palette();
    bool changed = false;
    if (PaintsOwnGround()) {
        if (m_backSet || fixedText) {
            const QColor ground = ShownBackColor();
            // All three roles are set because widgets differ in which one they fill their ground
            // with.
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, ground);
            changed = true;
        }
    } else if (fixedText && !fixedGround) {
        // A fixed text over the desktop's ground: it shows on the program's own value of that ground.
        const QColor ground = ToQColor(OwnColor(GroundColor()));
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, ground);
        m_widget->setAutoFillBackground(true);
        changed = true;
    } else {
        // Takes back the fill that an earlier pass may have switched on, so that the container
        // shows through again.
        m_widget->setAutoFillBackground(false);
    }
    const QPalette::ColorRole texts[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
    // m_textPaired notes that the text was adapted to a fixed ground without having been set
    // itself. When the ground returns to a system colour, it brings the code in here once more to
    // put the desktop's text colour back, and is then cleared.
    if (m_foreSet || fixedGround || m_textPaired) {
        if (fixedText || (m_foreSet && !fixedGround)) {
            // Setting a role without naming a group covers all groups, so this colour also shows
            // while the control is disabled.
            for (QPalette::ColorRole role : texts) pal.setColor(role, ToQColor(m_foreColor));
        } else {
            // A system text colour: the program's own over a fixed ground, greyed when disabled as
            // the desktop would grey it.
            const QColor text = fixedGround ? ToQColor(OwnColor(m_foreColor)) : ToQColor(m_foreColor);
            const QColor grey = fixedGround ? ToQColor(OwnColor(vbGrayText)) : ToQColor(vbGrayText);
            for (QPalette::ColorRole role : texts) {
                pal.setColor(QPalette::Active, role, text);
                pal.setColor(QPalette::Inactive, role, text);
                pal.setColor(QPalette::Disabled, role, grey);
            }
        }
        m_textPaired = fixedGround && !m_foreSet;
        changed = true;
    }
    // Setting a palette fixes its changed roles on the widget, so it is skipped when nothing was
    // chosen and the widget goes on following the desktop.
    if (changed) m_widget->setPalette(pal);
}

QFont Control::Font() const { return m_widget ? m_widget->font() : QFont(); }

void Control::SetFont(const QFont& font) {
    if (m_widget) m_widget->setFont(font);
}

// Position 0 is the front; every other value means the back.
void Control::ZOrder(int position) { restack(position == 0); }

// With keep false, mouse events the widget ignores travel on to its parent widget, undoing what
// forwardEventsFrom set up.
void Control::SetKeepsMouse(bool keep) {
    if (m_widget) m_widget->setAttribute(Qt::WA_NoMousePropagation, keep);
}

void Control::SetMouseThrough(bool through) {
    if (m_widget) m_widget->setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

void Control::SetWindowRegion(std::optional<QRegion> region) {
    // No region at all means the whole control shows, while an empty region means none of it does;
    // the two must not be confused.
    m_region = std::move(region);
    if (!m_widget) return;
    if (!m_region) m_widget->clearMask();
    // Qt takes an empty mask for no mask; a pixel outside the widget shows nothing instead.
    else if (m_region->isEmpty()) m_widget->setMask(QRegion(-1, -1, 1, 1));
    else m_widget->setMask(*m_region);
    regionApplied();
}

// Keeps graphical controls beneath the windowed ones in the same parent, whichever is moved. It
// relies on Qt keeping a parent's children in stacking order, lowest first, as raise and lower
// maintain it.
void Control::restack(bool toFront) {
    QWidget* w = m_widget;
    QWidget* p = w ? w->parentWidget() : nullptr;
    if (!p) return;
    const auto siblingControl = [&](QObject* o) -> Control* {
        // Plain widgets without a control and controls already disposed of do not count in the
        // order.
        if (o == w || !o->isWidgetType()) return nullptr;
        Control* c = controlProperty(static_cast<QWidget*>(o));
        return c && !c->IsDisposed() ? c : nullptr;
    };
    if (toFront) {
        w->raise();
        if (!IsGraphical()) return;
        // A graphical control's front is just below the lowest windowed sibling.
        for (QObject* o : p->children()) {
            Control* c = siblingControl(o);
            if (c && !c->IsGraphical()) {
                // With G1, G2, W1, W2 from the bottom up, raising G1 gives G2, W1, W2, G1; W1 is
                // the first windowed one found, and stacking under it gives G2, G1, W1, W2.
                w->stackUnder(static_cast<QWidget*>(o));
                break;
            }
        }
    } else {
        w->lower();
        if (IsGraphical()) return;
        // A windowed control's back is just above the graphical siblings: lower them beneath it,
        // topmost first, so that they keep their own order.
        std::vector<QWidget*> graphical;
        // Collected before any is lowered, because lowering reorders the very list being walked.
        // Sending W2 to the back of G1, G2, W1, W2 gives W2, G1, G2, W1; lowering G2 and then G1
        // ends at G1, G2, W2, W1.
        for (QObject* o : p->children()) {
            Control* c = siblingControl(o);
            if (c && c->IsGraphical()) graphical.push_back(static_cast<QWidget*>(o));
        }
        for (auto it = graphical.rbegin(); it != graphical.rend(); ++it) (*it)->lower();
    }
}

void Control::SetFocus() {
    // Qt counts a widget as hidden or disabled when one around it is, so a control inside a hidden
    // frame raises the error too.
    if (!m_widget || !m_widget->isVisible() || !m_widget->isEnabled()) Raise(errInvalidCall, QStringLiteral("Invalid procedure call or argument"));
    m_widget->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
    // repaint draws before it returns, where update would wait for the event loop, so progress
    // shows even during a long-running handler.
    if (m_widget) m_widget->repaint();
}

// Geometry is copied in twips, so the copy has the same size even if its container uses other
// units. Name, container, visibility and event handlers stay the copy's own.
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
    // Comes after the geometry, because docking takes its thickness from the size just copied.
    if (o.m_align != vbAlignNone) SetAlign(o.m_align);
    m_dragIcon = o.m_dragIcon;
}

// Gives twips whatever scale the container uses, counted from the control's own corner.
double Control::MouseUnitsX(double pixels) const { return pixels * TwipsPerPixelX(); }
double Control::MouseUnitsY(double pixels) const { return pixels * TwipsPerPixelY(); }

void Control::reportEventError(const char* event) const {
    const Form* f = ParentForm();
    // Builds the place of the error as form, colon, control, underscore, event, for example
    // "Main:List_Click". Without a form, the part before the colon is empty.
    QString location = (f ? f->Name() : QString()) + u':' + m_name + u'_' + QString::fromLatin1(event);
    ReportError(CurrentError(), location, 0);
}

} // namespace platform
