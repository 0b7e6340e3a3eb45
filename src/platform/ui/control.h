#pragma once
// Controls and their containers.
//
// A control is a C++ object that owns one Qt widget and exposes the properties the editor's windows
// use: geometry in the container's scale units (twips unless the container says otherwise), visibility,
// enabled state, tool-tip, tag, mouse pointer, z-order. Events are std::function members; they are
// fired through Fire(), so that no exception ever escapes a handler: it is reported to the error
// handler with the location "<form>:<control>_<Event>".
//
// Geometry is kept in twips as set, so that a value written is the value read back (the widget sits at
// the nearest pixel). Controls belong to their form, which creates them in CreateControls() on every
// load and destroys them on unload.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>
#include <limits>

namespace platform {

class Form;
class Control;
class ControlEventFilter;

// Scale modes of a container.
enum ScaleModeConstants : int { vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCentimeters = 7, vbMillimeters = 6, vbInches = 5, vbCharacters = 4 };

// Mouse buttons and shift states of mouse and key events.
enum MouseButtonConstants : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftConstants : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Mouse pointers.
enum MousePointerConstants : int {
    vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbSizePointer = 5, vbSizeNESW = 6, vbSizeNS = 7,
    vbSizeNWSE = 8, vbSizeWE = 9, vbUpArrow = 10, vbHourglass = 11, vbNoDrop = 12, vbArrowHourglass = 13,
    vbArrowQuestion = 14, vbSizeAll = 15, vbCustom = 99,
};
Qt::CursorShape CursorFor(int mousePointer);

// Colours are platform colour values: red + 256 * green + 65536 * blue.
QColor ToQColor(int colorValue);
int FromQColor(const QColor& c);

// Something that holds controls and gives them their coordinate space: a form, a picture box, a frame.
class Container {
public:
    virtual ~Container() = default;
    // The widget the children are placed in.
    virtual QWidget* ClientWidget() const = 0;
    virtual Form* OwnerForm() = 0;

    // The scale of the client area. Twips unless a subclass offers other scale modes.
    virtual int ScaleMode() const { return vbTwips; }
    // User scale: the client area spans ScaleLeft .. ScaleLeft + ScaleWidth.
    virtual double ScaleLeftUnits() const { return 0; }
    virtual double ScaleTopUnits() const { return 0; }
    virtual double ScaleWidthUnits() const { return 0; }
    virtual double ScaleHeightUnits() const { return 0; }

    // Conversions between the container's units and twips. Positions include the scale offset.
    double UnitsToTwipsX(double v, bool position) const;
    double UnitsToTwipsY(double v, bool position) const;
    double TwipsToUnitsX(double twips, bool position) const;
    double TwipsToUnitsY(double twips, bool position) const;

    // Controls placed directly in this container, in creation order.
    const std::vector<Control*>& Children() const { return m_children; }

private:
    friend class Control;
    double unitFactor(bool horizontal) const; // twips per unit
    std::vector<Control*> m_children;
};

class Control {
public:
    Control(Container* parent, QString name, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return m_name; }
    int Index() const { return m_index; } // -1 outside a control array
    void SetIndex(int index) { m_index = index; }
    QWidget* widget() const { return m_widget; }
    Container* Parent() const { return m_parent; }
    Form* ParentForm() const;

    // Geometry in the container's units.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    // Move(left, top[, width, height]); a NaN leaves that value as it is.
    void Move(double left, double top, double width = kKeep, double height = kKeep);
    static constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();

    // Geometry in twips, relative to the container's client origin.
    double LeftTwips() const { return m_left; }
    double TopTwips() const { return m_top; }
    double WidthTwips() const { return m_width; }
    double HeightTwips() const { return m_height; }
    void MoveTwips(double left, double top, double width, double height);

    // The control's own Visible setting (true even while its form is hidden).
    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool v);
    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool v);
    QString ToolTipText() const { return m_toolTip; }
    void SetToolTipText(const QString& text);
    const QString& Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }
    int MousePointer() const { return m_mousePointer; }
    void SetMousePointer(int pointer);
    int TabIndex() const { return m_tabIndex; }
    void SetTabIndex(int i) { m_tabIndex = i; }

    virtual int BackColor() const { return m_backColor; }
    virtual void SetBackColor(int color);
    virtual int ForeColor() const { return m_foreColor; }
    virtual void SetForeColor(int color);
    QFont Font() const;
    virtual void SetFont(const QFont& font);

    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    void ZOrder(int position = 0);
    void SetFocus();
    virtual void Refresh();

    // Copies the properties that a new control-array element takes from element 0.
    virtual void CopyPropertiesFrom(const Control& other);

    // Events.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> MouseMove;
    std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // Runs an event handler; an error inside is reported, never passed on.
    template <class F, class... Args>
    void Fire(const char* event, const F& handler, Args&&... args) {
        if (!handler) return;
        try {
            handler(std::forward<Args>(args)...);
        } catch (...) {
            reportEventError(event);
        }
    }

    // Mouse coordinates of a widget event in the units this control reports them in: its own scale
    // for containers with a scale, else twips.
    virtual double MouseUnitsX(double pixels) const;
    virtual double MouseUnitsY(double pixels) const;

protected:
    // Applies the stored twips geometry to the widget.
    void applyGeometry();
    // Forwards the mouse, key and focus events of an inner widget too (the control's own widget is
    // forwarded from the start).
    void forwardEventsFrom(QWidget* inner);
    // Widgets without a click signal of their own (labels, pictures) raise Click on a left release.
    void setClickFromMouseRelease(bool on);
    void reportEventError(const char* event) const;

private:
    friend class ControlEventFilter;
    QString m_name;
    int m_index = -1;
    Container* m_parent = nullptr;
    QPointer<QWidget> m_widget;
    ControlEventFilter* m_filter = nullptr;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_toolTip;
    QString m_tag;
    int m_mousePointer = vbDefault;
    int m_tabIndex = 0;
    int m_backColor = 0xFFFFFF;
    int m_foreColor = 0;
};

// Key codes from Qt keys (the platform's virtual-key codes: vbKeyA = 65, vbKeyF5 = 116, ...).
int KeyCodeFor(int qtKey);
int ShiftFor(Qt::KeyboardModifiers mods);
int ButtonFor(Qt::MouseButtons buttons);

} // namespace platform
