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
// load and destroys them on unload (after the event being handled, so that a handler may unload its own
// window). A disposed control fires no more events.
//
// Stacking follows the platform: graphical controls (labels, images, shapes, lines) always lie below
// the windowed ones of the same container; ZOrder moves a control within its own layer.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>

class QWheelEvent;

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace platform {

class Form;
class Control;
class ControlEventFilter;
class FileDropFilter;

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

// The platform's virtual-key codes, as KeyDown and KeyUp report them.
enum KeyCodeConstants : int {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyClear = 12, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17,
    vbKeyMenu = 18, vbKeyPause = 19, vbKeyCapital = 20, vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33,
    vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39,
    vbKeyDown = 40, vbKeySnapshot = 44, vbKeyInsert = 45, vbKeyDelete = 46, vbKeyHelp = 47,
    vbKey0 = 48, vbKey1 = 49, vbKey2 = 50, vbKey3 = 51, vbKey4 = 52, vbKey5 = 53, vbKey6 = 54, vbKey7 = 55,
    vbKey8 = 56, vbKey9 = 57,
    vbKeyA = 65, vbKeyB = 66, vbKeyC = 67, vbKeyD = 68, vbKeyE = 69, vbKeyF = 70, vbKeyG = 71, vbKeyH = 72,
    vbKeyI = 73, vbKeyJ = 74, vbKeyK = 75, vbKeyL = 76, vbKeyM = 77, vbKeyN = 78, vbKeyO = 79, vbKeyP = 80,
    vbKeyQ = 81, vbKeyR = 82, vbKeyS = 83, vbKeyT = 84, vbKeyU = 85, vbKeyV = 86, vbKeyW = 87, vbKeyX = 88,
    vbKeyY = 89, vbKeyZ = 90,
    vbKeyNumpad0 = 96, vbKeyNumpad1 = 97, vbKeyNumpad2 = 98, vbKeyNumpad3 = 99, vbKeyNumpad4 = 100,
    vbKeyNumpad5 = 101, vbKeyNumpad6 = 102, vbKeyNumpad7 = 103, vbKeyNumpad8 = 104, vbKeyNumpad9 = 105,
    vbKeyMultiply = 106, vbKeyAdd = 107, vbKeySubtract = 109, vbKeyDecimal = 110, vbKeyDivide = 111,
    vbKeyF1 = 112, vbKeyF2 = 113, vbKeyF3 = 114, vbKeyF4 = 115, vbKeyF5 = 116, vbKeyF6 = 117, vbKeyF7 = 118,
    vbKeyF8 = 119, vbKeyF9 = 120, vbKeyF10 = 121, vbKeyF11 = 122, vbKeyF12 = 123, vbKeyF13 = 124,
    vbKeyF14 = 125, vbKeyF15 = 126, vbKeyF16 = 127,
    vbKeyNumlock = 144, vbKeyScrollLock = 145,
};

// Manual drag and drop: what Drag does, and the states of DragOver.
enum DragConstants : int { vbCancelDrag = 0, vbBeginDrag = 1, vbEndDrag = 2 };
enum DragOverConstants : int { vbEnter = 0, vbLeave = 1, vbOver = 2 };

// Back styles of labels and shapes.
enum BackStyleConstants : int { vbTransparent = 0, vbOpaque = 1 };

// Alignment of a control along an edge of its container.
enum AlignConstants : int { vbAlignNone = 0, vbAlignTop = 1, vbAlignBottom = 2, vbAlignLeft = 3, vbAlignRight = 4 };

// System colours: the high bit set and the index of the system colour.
enum SystemColorConstants : int {
    vbScrollBars = int(0x80000000u), vbDesktop = int(0x80000001u), vbActiveTitleBar = int(0x80000002u),
    vbInactiveTitleBar = int(0x80000003u), vbMenuBar = int(0x80000004u), vbWindowBackground = int(0x80000005u),
    vbWindowFrame = int(0x80000006u), vbMenuText = int(0x80000007u), vbWindowText = int(0x80000008u),
    vbTitleBarText = int(0x80000009u), vbActiveBorder = int(0x8000000Au), vbInactiveBorder = int(0x8000000Bu),
    vbApplicationWorkspace = int(0x8000000Cu), vbHighlight = int(0x8000000Du), vbHighlightText = int(0x8000000Eu),
    vbButtonFace = int(0x8000000Fu), vbButtonShadow = int(0x80000010u), vbGrayText = int(0x80000011u),
    vbButtonText = int(0x80000012u), vbInactiveCaptionText = int(0x80000013u), vb3DHighlight = int(0x80000014u),
    vb3DDKShadow = int(0x80000015u), vb3DLight = int(0x80000016u), vbInfoText = int(0x80000017u),
    vbInfoBackground = int(0x80000018u),
};

// Colours are platform colour values: red + 256 * green + 65536 * blue, or a system colour.
inline bool IsSystemColor(int colorValue) { return colorValue < 0; }
// The colour shown for a value: a system colour is the desktop palette's role for it (the Window role
// for vbButtonFace, Base for vbWindowBackground, WindowText, Text, ButtonText, Highlight...), so
// that a dark desktop gives dark windows.
QColor ToQColor(int colorValue);
int FromQColor(const QColor& c);
// The program's own value of system colour `index` (the low byte of a system colour) as red + 256 *
// green + 65536 * blue, the light colour the windows and documents were made with, whatever the
// desktop shows; black for an index the platform does not know.
int SystemColor(int index);
// A colour value in the program's own palette: a system colour as SystemColor gives it, any other as it is.
int OwnColor(int colorValue);

// Something that holds controls and gives them their coordinate space: a form, a picture box, a frame.
class ScrollBar;

class Container {
public:
    virtual ~Container();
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

    // Controls placed directly in this container, in creation order (disposed ones are gone).
    const std::vector<Control*>& Children() const { return m_children; }

    // Places the aligned children along the edges of the client area; call when it changes size.
    void ArrangeAligned();

    // The scroll bar that the mouse wheel turns over this container and every control in it (but
    // controls that scroll themselves), while the bar is visible and enabled; null for none. The
    // sideways bar, when given, takes the wheel turned with Shift held and a sideways swipe.
    void SetWheelScrollBar(ScrollBar* bar, ScrollBar* sideways = nullptr);
    // Hands a wheel turned over `over` to the scroll bar of the nearest container that has one;
    // false when none takes it.
    static bool RouteWheel(Control& over, QWheelEvent* e);

    // The colour the container paints under its children.
    virtual int ContainerGround() const { return vbButtonFace; }
    // Tells the children that show this ground that it changed.
    void groundChanged();

private:
    friend class Control;
    double unitFactor(bool horizontal) const; // twips per unit
    std::vector<Control*> m_children;
    QPointer<QWidget> m_wheelBar, m_wheelBarSideways;
    bool m_arranging = false;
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
    // The container; null once the control has been disposed.
    Container* Parent() const { return m_parent; }
    Form* ParentForm() const { return m_form; }
    // Moves the control into another container of its form; left, top, width and height keep their
    // values, now in the new container's units.
    void SetContainer(Container* container);
    bool IsDisposed() const { return m_disposed; }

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
    int Align() const { return m_align; }
    void SetAlign(int align);

    virtual int BackColor() const { return m_backColor; }
    virtual void SetBackColor(int color);
    virtual int ForeColor() const { return m_foreColor; }
    virtual void SetForeColor(int color);
    virtual QFont Font() const;
    virtual void SetFont(const QFont& font);
    // The colour under the control's text: its own back colour, or its container's where it paints no
    // ground of its own.
    int GroundColor() const;
    // Whether the control paints its own ground; one that does not shows its container's.
    virtual bool PaintsOwnGround() const { return true; }

    // 0 brings the control to the front of its siblings, 1 sends it to the back (within its layer).
    void ZOrder(int position = 0);
    // Mouse events over the control stay with it; by default its container gets them too.
    void SetKeepsMouse(bool keep);
    // The mouse passes through the control to what lies beneath it: presses, moves and drops go to
    // the control under it, as if it were not there. It is still shown.
    void SetMouseThrough(bool through);
    // The window region: the only part of the control that is shown and takes the mouse, in pixels
    // of its widget. An empty region hides the whole control; none gives the whole window back.
    void SetWindowRegion(std::optional<QRegion> region);
    const std::optional<QRegion>& WindowRegion() const { return m_region; }
    void SetFocus();
    virtual void Refresh();

    // Copies the properties that a new control-array element takes from element 0.
    virtual void CopyPropertiesFrom(const Control& other);

    // Manual drag (drag.cpp). vbBeginDrag makes this control the source of a drag that follows the
    // pointer until the button is released: the enabled control under the pointer gets DragOver as
    // the pointer enters it (vbEnter), moves over it (vbOver) and leaves it (vbLeave), and DragDrop
    // on the release; the source itself gets no mouse events meanwhile. vbEndDrag drops at once
    // where the pointer is, vbCancelDrag ends the drag without a drop. Only one drag runs at a time.
    void Drag(int action = vbBeginDrag);
    // Whether a drag of this control is under way.
    bool IsDragging() const;
    // What the pointer shows while this control is dragged; a null picture shows the control's
    // outline. It stays until it is set again.
    const QPixmap& DragIcon() const { return m_dragIcon; }
    void SetDragIcon(const QPixmap& icon);
    // Files dragged in from other programs: a handler makes the control a drop target for them
    // (over its children too, unless one of them takes them itself). The paths are native ones.
    void SetFileDrop(std::function<void(const QStringList& Files, double X, double Y)> handler);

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
    // Source is the dragged control; X and Y in this control's mouse units.
    std::function<void(Control& Source, double X, double Y, int State)> DragOver;
    std::function<void(Control& Source, double X, double Y)> DragDrop;
    // On the source: its drag is over, after the target's DragDrop when there was a drop, or without
    // one (released over no control, vbCancelDrag, the source unloaded, another drag begun).
    std::function<void()> DragEnded;

    // Runs an event handler; an error inside is reported, never passed on. The handler is copied
    // first, so that it may replace itself or unload its window while it runs.
    template <class F, class... Args>
    void Fire(const char* event, const F& handler, Args&&... args) {
        if (!handler || m_disposed) return;
        const F h = handler;
        try {
            h(std::forward<Args>(args)...);
        } catch (...) {
            reportEventError(event);
        }
    }

    // Mouse coordinates of a widget event in the units this control reports them in: its own scale
    // for containers with a scale, else twips. pixels are relative to widget().
    virtual double MouseUnitsX(double pixels) const;
    virtual double MouseUnitsY(double pixels) const;

    // Graphical controls lie below the windowed controls of their container.
    virtual bool IsGraphical() const { return false; }

    // The form hands the control over for destruction: it leaves its container, stops whatever it
    // runs on its own (timers) and drops its event handlers. Subclasses extend it for their events.
    virtual void Disposing();

protected:
    // Applies the stored twips geometry to the widget.
    void applyGeometry();
    // Called after the widget took a new geometry (also while it is hidden).
    virtual void geometryApplied() {}
    // Called after the widget took a new window region.
    virtual void regionApplied() {}
    // Forwards the mouse, key and focus events of an inner widget too (the control's own widget is
    // forwarded from the start).
    void forwardEventsFrom(QWidget* inner);
    // Widgets without a click signal of their own (labels, pictures) raise Click on a left release.
    void setClickFromMouseRelease(bool on) { m_clickFromRelease = on; }
    // The colours a control starts with; the widget's palette is touched only where the pair needs
    // it (a system text on a fixed ground).
    void setDefaultColors(int back, int fore) {
        m_backColor = back;
        m_foreColor = fore;
        m_colorsKnown = true;
        applyColors();
    }
    // Puts the back and fore colours into the widget's palette as one pair (see control.cpp).
    void applyColors();
    // The back colour as shown: with a fixed text colour, a system back colour is the program's own.
    QColor ShownBackColor() const;
    void reportEventError(const char* event) const;
    // Puts the widget back into its layer after a change of stacking.
    void restack(bool toFront);

private:
    friend class ControlEventFilter;
    friend class FileDropFilter;
    friend class Container;
    QString m_name;
    int m_index = -1;
    Container* m_parent = nullptr;
    Form* m_form = nullptr;
    bool m_disposed = false;
    QPointer<QWidget> m_widget;
    bool m_clickFromRelease = false;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_toolTip;
    QString m_tag;
    int m_mousePointer = vbDefault;
    int m_tabIndex = 0;
    int m_align = vbAlignNone;
    int m_backColor = 0xFFFFFF;
    int m_foreColor = 0;
    bool m_backSet = false, m_foreSet = false;
    bool m_colorsKnown = false; // a control that never names its colours keeps the widget's own
    bool m_textPaired = false; // the text roles hold the program's own text colour for a fixed ground
    std::optional<QRegion> m_region;
    QPixmap m_dragIcon;
    std::function<void(const QStringList&, double, double)> m_fileDrop;
};

// Key codes from Qt keys (the platform's virtual-key codes: vbKeyA = 65, vbKeyF5 = 116, ...). The
// keypad modifier tells the number pad's keys from the main keyboard's.
int KeyCodeFor(int qtKey, Qt::KeyboardModifiers mods = {});
int ShiftFor(Qt::KeyboardModifiers mods);
int ButtonFor(Qt::MouseButtons buttons);

// The control whose widget (or one of its inner widgets) is w or holds w; null for none.
Control* ControlOfWidget(const QWidget* w);

// Whether a control inside w already handled this key event on its way up to w.
bool KeyEventHandledBelow(const QEvent* e, const QWidget* w);

// Runs f for every control in c and in the containers inside it, depth first.
void ForEachControl(const Container& c, const std::function<void(Control&)>& f);

} // namespace platform
