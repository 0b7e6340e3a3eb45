#pragma once
// Windows (forms).
//
// A window of the editor is a class derived from FormOf<itself>, named as the window (frmAbout). The
// object lives for the whole run; its controls do not: Load() creates them in CreateControls() with
// their design-time settings and then fires Form_Load; Unload() fires Form_QueryUnload and Form_Unload
// (either may cancel), hides the window and destroys its controls, so that the next load starts from
// the design again. Get() loads the window when it is not loaded, as any use of an unloaded window
// does. Show(vbModal) runs a nested message loop until the window is hidden or unloaded.
//
// Controls are created with Create(member, "name"): the form owns them, and the member pointer is
// cleared when the window unloads. Control arrays are ControlArray<T> members created the same way.

#include "platform/ui/control.h"
#include "platform/ui/control_array.h"
#include "platform/ui/surface.h"

#include <QIcon>
#include <QPointer>
#include <QString>

#include <functional>
#include <type_traits>
#include <memory>
#include <vector>

class QEventLoop;
class QKeyEvent;
class QMenuBar;

namespace platform {

class MenuItem;
class FormWidget;

enum FormShowConstants : int { vbModeless = 0, vbModal = 1 };
enum QueryUnloadConstants : int { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };
enum FormBorderStyleConstants : int {
    vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3, vbFixedToolWindow = 4, vbSizableToolWindow = 5,
};
enum StartUpPositionConstants : int { vbStartUpManual = 0, vbStartUpOwner = 1, vbStartUpScreen = 2, vbStartUpWindowsDefault = 3 };
enum FormWindowStateConstants : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

class Form;
// Runs when a window has been shown modally, before its message loop: a window that the hook hides or
// unloads runs no loop. Tests answer modal windows with it; the program sets none.
using ModalHook = std::function<void(Form&)>;
void SetModalHook(ModalHook hook);

class Form : public Container, public DrawingSurface {
public:
    explicit Form(QString name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& Name() const { return m_name; }
    bool IsLoaded() const { return m_loaded; }

    // Creates the window and its controls and fires Form_Load; nothing when already loaded.
    void Load();
    // Shows the window (loading it first); vbModal returns when it is hidden or unloaded.
    void Show(int modal = vbModeless, Form* owner = nullptr);
    // Makes the shown window the active one again (after a window it owned has closed): Form_Activate
    // runs now, and the window system's own report of it, however late, runs it no second time.
    void Activate();
    void Hide();
    // Unloads the window; false when Form_QueryUnload or Form_Unload cancelled.
    bool Unload(int unloadMode = vbFormCode);
    bool Visible() const;
    bool IsModal() const { return m_modalLoop != nullptr; }

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    void SetIcon(const QIcon& icon);
    // Loads the window icon from a file; raises 53 when it is missing, 481 when it is no icon.
    void LoadIcon(const QString& path);
    int MousePointer() const { return m_mousePointer; }
    void SetMousePointer(int pointer);
    int BackColor() const { return BackColorValue(); }
    // Setting the back colour clears what was drawn, as on the platform.
    void SetBackColor(int color);
    int ContainerGround() const override { return BackColorValue(); }
    int ForeColor() const { return ForeColorValue; }
    void SetForeColor(int color) { ForeColorValue = color; }
    // The font of the window's client area: what Print and TextWidth use.
    QFont Font() const;
    void SetFont(const QFont& font);

    // Outer geometry in twips (the client area plus the frame, where the platform knows it).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top, double width = Control::kKeep, double height = Control::kKeep);
    // The outer size alone: a window not shown yet still takes its start-up position.
    void Resize(double width, double height);
    // The client area's size in twips (what the design gives).
    void SetClientSizeTwips(double width, double height);
    double ClientWidthTwips() const;
    double ClientHeightTwips() const;

    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);
    void SetControlBox(bool on);
    void SetMinButton(bool on);
    void SetMaxButton(bool on);
    void SetShowInTaskbar(bool on);
    void SetStartUpPosition(int position) { m_startUpPosition = position; }
    int WindowState() const;
    void SetWindowState(int state);
    bool KeyPreview = false;

    // Shows a pop-up menu (a menu item with sub-items) at the mouse and returns when it closes.
    void PopupMenu(MenuItem& menu);
    // The menu bar, created on first use.
    QMenuBar* MenuBar();
    void Refresh();
    void ZOrder(int position = 0);

    QWidget* widget() const;

    // Container
    QWidget* ClientWidget() const override;
    Form* OwnerForm() override { return this; }
    int ScaleMode() const override { return SurfaceScaleMode(); }
    double ScaleLeftUnits() const override { return m_scaleLeft; }
    double ScaleTopUnits() const override { return m_scaleTop; }
    double ScaleWidthUnits() const override { return ScaleWidth(); }
    double ScaleHeightUnits() const override { return ScaleHeight(); }
    // DrawingSurface
    QWidget* SurfaceWidget() const override { return ClientWidget(); }

    // The window's own events.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}
    virtual void Form_Resize() {}
    virtual void Form_Paint() {}
    virtual void Form_KeyDown(int& KeyCode, int Shift) {}
    virtual void Form_KeyUp(int& KeyCode, int Shift) {}
    virtual void Form_KeyPress(int& KeyAscii) {}
    virtual void Form_MouseDown(int Button, int Shift, double X, double Y) {}
    virtual void Form_MouseMove(int Button, int Shift, double X, double Y) {}
    virtual void Form_MouseUp(int Button, int Shift, double X, double Y) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}

    // Runs one of the window's own event handlers with the error guard.
    template <class F>
    void FireFormEvent(const char* event, F&& handler) {
        try {
            handler();
        } catch (...) {
            reportFormEventError(event);
        }
    }

    // The loaded windows, in load order.
    static std::vector<Form*> LoadedForms();

    // Hands a control over for destruction once the current event has been handled.
    void DisposeLater(std::unique_ptr<Control> control);

    // Enter and Esc of a dialog: Esc clicks the Cancel button, Enter the focused command button or
    // else the Default button (a multi-line text box keeps its Enter). from is the control with the
    // focus, or null. Returns true when the key was used.
    bool HandleDialogKey(Control* from, QKeyEvent* e);

    // The design-time controls. Public so that a part of a window that creates its own controls on
    // it (a canvas side) can; the form owns them either way and clears the slots on unload.
    template <class T, class... Args>
    T* Create(T*& slot, const QString& name, Container* parent = nullptr, Args&&... args) {
        auto control = std::make_unique<T>(parent ? parent : this, name, std::forward<Args>(args)...);
        T* raw = control.get();
        m_controls.push_back(std::move(control));
        slot = raw;
        m_slotResets.push_back([&slot] { slot = nullptr; });
        return raw;
    }

    // Creates a control array with its design-time element 0. wire connects the events of every
    // element (element 0 now, each loaded element later) and gets the element's index.
    template <class T>
    T& Create(ControlArray<T>& array, const QString& name, Container* parent = nullptr,
              std::type_identity_t<std::function<void(T&, int)>> wire = {}) {
        array.init(this, parent ? parent : this, name, std::move(wire));
        m_arrays.push_back(&array);
        return array.createDesignElement(0);
    }
    // A further design-time element of an array made with Create (one that cannot be unloaded).
    template <class T>
    T& CreateElement(ControlArray<T>& array, int index) {
        return array.createDesignElement(index);
    }

protected:
    // Creates the design-time controls; runs on every load.
    virtual void CreateControls() {}

    // Creates a menu item: a top-level menu of the menu bar when parent is null, else an entry of
    // parent's menu.
    MenuItem* CreateMenu(MenuItem*& slot, const QString& name, MenuItem* parent = nullptr);

private:
    friend class FormWidget;
    void closeRequested();
    void activated();
    void reportFormEventError(const char* event) const;
    void releaseControls();
    void placeAtStart(Form* owner);
    void applyWindowFlags();
    void fitCaption();

    QString m_name;
    bool m_loaded = false;
    bool m_inUnload = false;
    QPointer<FormWidget> m_widget;
    QEventLoop* m_modalLoop = nullptr;
    QString m_caption;
    QIcon m_icon;
    int m_mousePointer = vbDefault;
    int m_borderStyle = vbSizable;
    bool m_controlBox = true, m_minButton = true, m_maxButton = true, m_showInTaskbar = true;
    int m_startUpPosition = vbStartUpWindowsDefault;
    bool m_placed = false;
    double m_clientWidth = 0, m_clientHeight = 0;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<std::function<void()>> m_slotResets;
    std::vector<ControlArrayBase*> m_arrays;
    std::vector<std::unique_ptr<MenuItem>> m_menus;
    QMenuBar* m_menuBar = nullptr;
};

// The one object of a window class, loaded on demand. Base is Form or a class of windows that share
// more than Form.
template <class T, class Base = Form>
class FormOf : public Base {
public:
    using Base::Base;
    // The window object, without loading it.
    static T& Instance() {
        static T* form = new T(); // lives to the end of the run, after its widgets are gone
        return *form;
    }
    // The window, loaded if it was not.
    static T& Get() {
        T& f = Instance();
        if (!f.IsLoaded()) f.Load();
        return f;
    }
};

// Unloads every loaded window (at the end of the run), last loaded first; cancellations are ignored.
void UnloadAllForms();

// The font of every window and control unless one sets its own: the metrics the windows' twips
// layouts were made for (8 points, the width of the classic 8-point UI font). The first window's
// load makes it the application's font.
QFont DefaultUIFont();

// Keeps the toolkit's own context menus (a text box's edit menu, a scroll bar's menu) from ever
// showing: the program's pop-up menus come from right mouse events. Every window's load and the
// widget dialogs put it in place; once is enough.
void BlockStockContextMenus();

// The screen's mouse pointer, over every window of the program.
void SetScreenMousePointer(int pointer);
int ScreenMousePointer();

} // namespace platform
