#include "platform/ui/form.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/buttons.h"
#include "platform/ui/menu.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <QFontMetricsF>

#include <cmath>

namespace platform {

namespace {
std::vector<Form*>& loadedForms() {
    static std::vector<Form*> forms;
    return forms;
}
Form* g_activeForm = nullptr;
ModalHook g_modalHook;
int g_screenPointer = vbDefault;

// Holds what an unload or a control-array unload released until the current event is done, so that
// a handler may unload the window (or the control) it runs for.
class Graveyard : public QObject {
public:
    std::vector<std::unique_ptr<Control>> controls;
    std::vector<std::unique_ptr<MenuItem>> menus;
    QPointer<QWidget> window;
    ~Graveyard() override {
        // Children before their containers: the last created goes first.
        while (!controls.empty()) controls.pop_back();
        // Menu items go before the widgets that hold their actions.
        while (!menus.empty()) menus.pop_back();
        delete window.data();
    }
};

// Swallows every context-menu request to a widget before the widget makes its own menu of it.
class StockContextMenuBlocker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        return e->type() == QEvent::ContextMenu && watched->isWidgetType();
    }
};

void useDefaultUIFont() {
    static bool done = false;
    if (done || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    done = true;
    QApplication::setFont(DefaultUIFont());
}

void bury(Graveyard* grave) {
    if (QCoreApplication::instance()) grave->deleteLater();
    else delete grave;
}
} // namespace

// The client area: the surface the window draws on and the parent of its controls.
class FormClient : public QWidget {
public:
    FormClient(Form* form, QWidget* parent) : QWidget(parent), m_form(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (m_form->AutoRedraw()) {
            m_form->paintSurface(p);
        } else {
            // Without a persistent image the window redraws itself in Form_Paint.
            m_form->paintSurface(p, [&] { m_form->FireFormEvent("Form_Paint", [&] { m_form->Form_Paint(); }); });
        }
    }
    void mousePressEvent(QMouseEvent* e) override { mouse(e, 0); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(e, 1); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouse(e, 2); }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        m_form->FireFormEvent("Form_DblClick", [&] { m_form->Form_DblClick(); });
        m_suppressClick = true;
    }

private:
    void mouse(QMouseEvent* e, int kind) {
        const double x = m_form->TwipsToUnitsX(e->position().x() * TwipsPerPixelX(), true);
        const double y = m_form->TwipsToUnitsY(e->position().y() * TwipsPerPixelY(), true);
        const int shift = ShiftFor(e->modifiers());
        if (kind == 0) {
            m_suppressClick = false;
            m_form->FireFormEvent("Form_MouseDown", [&] { m_form->Form_MouseDown(ButtonFor(e->button()), shift, x, y); });
        } else if (kind == 1) {
            m_form->FireFormEvent("Form_MouseMove", [&] { m_form->Form_MouseMove(ButtonFor(e->buttons()), shift, x, y); });
        } else {
            m_form->FireFormEvent("Form_MouseUp", [&] { m_form->Form_MouseUp(ButtonFor(e->button()), shift, x, y); });
            if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && !m_suppressClick)
                m_form->FireFormEvent("Form_Click", [&] { m_form->Form_Click(); });
            m_suppressClick = false;
        }
    }
    Form* m_form;
    bool m_suppressClick = false; // the release that ends a double click is no second click
};

// The top-level window: menu bar above the client area.
class FormWidget : public QWidget {
public:
    explicit FormWidget(Form* form) : QWidget(nullptr), m_form(form) {
        client = new FormClient(form, this);
        setObjectName(form->Name());
    }
    FormClient* client;
    QMenuBar* menuBar = nullptr;

    // isHidden, not isVisible: the bar counts while the window itself is still hidden.
    int menuHeight() const { return menuBar && !menuBar->isHidden() ? menuBar->sizeHint().height() : 0; }

    // Places menu bar and client area. Called on every resize: a hidden window gets its resize
    // event only when shown, and its client area must have its size before that.
    void relayout() {
        const int mh = menuHeight();
        if (menuBar) menuBar->setGeometry(0, 0, width(), mh);
        const QRect area(0, mh, width(), std::max(0, height() - mh));
        if (client->geometry() == area) return;
        client->setGeometry(area);
        m_form->ArrangeAligned();
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        relayout();
        if (m_form->IsLoaded()) m_form->FireFormEvent("Form_Resize", [&] { m_form->Form_Resize(); });
    }
    void closeEvent(QCloseEvent* e) override {
        // Qt closes every window before it quits, and a refusal cancels the quit. A hidden window, one
        // its form has let go, or one whose unload is under way (the main window ends the run from
        // its Form_Unload) is closed without a further unload: the windows still loaded are unloaded
        // after the loop.
        if (isHidden() || m_form->widget() != this || m_form->m_inUnload) {
            e->accept();
            return;
        }
        // The unload hides the window itself, or keeps it when it is cancelled.
        e->ignore();
        m_form->closeRequested();
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::ActivationChange && isActiveWindow()) m_form->activated();
        QWidget::changeEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override { key(e, true); }
    void keyReleaseEvent(QKeyEvent* e) override { key(e, false); }

private:
    void key(QKeyEvent* e, bool down) {
        // Keys of a focused control reach the window only by key preview, which the control's
        // event filter has already done.
        const QWidget* focus = QApplication::focusWidget();
        if ((focus && ControlOfWidget(focus)) || KeyEventHandledBelow(e, this)) {
            e->ignore();
            return;
        }
        if (down && m_form->HandleDialogKey(nullptr, e)) return;
        int code = KeyCodeFor(e->key(), e->modifiers());
        const int shift = ShiftFor(e->modifiers());
        if (down) {
            m_form->FireFormEvent("Form_KeyDown", [&] { m_form->Form_KeyDown(code, shift); });
            if (!e->text().isEmpty()) {
                int ascii = e->text().at(0).unicode();
                m_form->FireFormEvent("Form_KeyPress", [&] { m_form->Form_KeyPress(ascii); });
            }
        } else {
            m_form->FireFormEvent("Form_KeyUp", [&] { m_form->Form_KeyUp(code, shift); });
        }
    }
    Form* m_form;
};

// --- Form --------------------------------------------------------------------------------------

Form::Form(QString name) : m_name(std::move(name)) {}

Form::~Form() {
    releaseControls();
    delete m_widget.data();
}

QWidget* Form::widget() const { return m_widget.data(); }
QWidget* Form::ClientWidget() const { return m_widget ? m_widget->client : nullptr; }

void Form::Load() {
    if (m_loaded) return;
    BlockStockContextMenus();
    useDefaultUIFont();
    m_loaded = true;
    m_placed = false;
    m_widget = new FormWidget(this);
    // The window's own font, not the application's: a desktop's Qt theme may set the application
    // font after the program set its own, and the windows are laid out for this one.
    m_widget->setFont(DefaultUIFont());
    m_widget->setAttribute(Qt::WA_DeleteOnClose, false);
    m_widget->relayout();
    applyWindowFlags();
    loadedForms().push_back(this);
    try {
        CreateControls();
    } catch (...) {
        reportFormEventError("CreateControls");
    }
    if (m_clientWidth > 0 || m_clientHeight > 0) SetClientSizeTwips(m_clientWidth, m_clientHeight);
    if (!m_caption.isNull()) m_widget->setWindowTitle(m_caption);
    FireFormEvent("Form_Load", [&] { Form_Load(); });
}

void Form::placeAtStart(Form* owner) {
    if (m_placed || !m_widget) return;
    m_placed = true;
    QRect area;
    if (m_startUpPosition == vbStartUpOwner && owner && owner->widget()) area = owner->widget()->frameGeometry();
    else if (m_startUpPosition == vbStartUpScreen || m_startUpPosition == vbStartUpOwner) {
        if (const QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    }
    if (area.isValid()) {
        const QSize size = m_widget->frameGeometry().size();
        m_widget->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

namespace {

// The client width at which a window manager's title bar shows the caption whole. Managers draw it
// in a bold face larger than the windows' 8-point UI font (commonly sans-serif, bold, 8 points),
// between the window's icon and the minimise, maximise and close buttons, which they draw whatever
// the window asks for: four squares as high as the bar, 4 pixels on either side, and the frame's
// 2-pixel edges. The title itself keeps 4 pixels from what lies beside it, or it is shortened.
int TitleBarWidthFor(const QString& caption) {
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(8);
    font.setBold(true);
    const QFontMetrics fm(font);
    const int bar = fm.height() + 6;
    // The text's own width rounded up: an advance rounded down leaves it a part of a pixel short.
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(caption))) + 1 + 2 * 4 + 4 * (bar + 2 * 4) + 2 * 2;
}

} // namespace

// A window narrower than its title bar needs grows to show the caption whole; its controls stay.
void Form::fitCaption() {
    if (!m_widget || m_borderStyle == vbBSNone || m_caption.isEmpty() || WindowState() == vbMaximized) return;
    const int need = TitleBarWidthFor(m_caption);
    if (ClientWidget() && ClientWidget()->width() < need) SetClientSizeTwips(need * TwipsPerPixelX(), ClientHeightTwips());
}

void Form::Show(int modal, Form* owner) {
    if (!m_loaded) Load();
    if (!m_loaded || !m_widget) return; // Form_Load unloaded the window again
    fitCaption();
    if (modal == vbModal && m_widget->isVisible() && !m_modalLoop)
        Raise(errFormShownModal, QStringLiteral("Form already displayed; can't show modally"));
    // An owned window stays above its owner; a new parent would hide a shown window a moment.
    if (owner && owner->widget() && owner->widget() != m_widget && m_widget->parentWidget() != owner->widget()) {
        const QPoint pos = m_widget->pos();
        m_widget->setParent(owner->widget(), m_widget->windowFlags());
        applyWindowFlags();
        m_widget->move(pos);
    }
    placeAtStart(owner);
    const bool wasVisible = m_widget->isVisible();
    if (modal == vbModal) m_widget->setWindowModality(Qt::ApplicationModal);
    m_widget->show();
    m_widget->raise();
    if (!wasVisible || g_activeForm != this) {
        g_activeForm = this;
        FireFormEvent("Form_Activate", [&] { Form_Activate(); });
    }
    fitCaption(); // the activation may have laid the window out anew
    if (modal == vbModal && g_modalHook && m_widget && m_widget->isVisible()) {
        const ModalHook hook = g_modalHook; // the hook may replace itself
        hook(*this);
    }
    if (modal == vbModal && m_widget && m_widget->isVisible()) {
        QEventLoop loop;
        m_modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_modalLoop = nullptr;
        if (m_widget) m_widget->setWindowModality(Qt::NonModal);
    }
}

void Form::Hide() {
    if (!m_loaded) Load();
    if (m_widget) m_widget->hide();
    if (g_activeForm == this) g_activeForm = nullptr;
    if (m_modalLoop) m_modalLoop->quit();
}

bool Form::Visible() const { return m_widget && m_widget->isVisible(); }

bool Form::Unload(int unloadMode) {
    if (!m_loaded) return true;
    if (m_inUnload) return false;
    m_inUnload = true;
    int cancel = 0;
    FireFormEvent("Form_QueryUnload", [&] { Form_QueryUnload(cancel, unloadMode); });
    if (cancel == 0) FireFormEvent("Form_Unload", [&] { Form_Unload(cancel); });
    m_inUnload = false;
    if (cancel != 0) return false;
    if (m_widget) m_widget->hide();
    if (m_modalLoop) m_modalLoop->quit();
    if (g_activeForm == this) g_activeForm = nullptr;
    releaseControls();
    m_loaded = false;
    auto& forms = loadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    return true;
}

void Form::releaseControls() {
    for (auto& reset : m_slotResets) reset();
    m_slotResets.clear();
    // Array elements first: their graveyards go before the one of the containers they may sit in.
    for (ControlArrayBase* a : m_arrays) a->Reset();
    m_arrays.clear();
    auto* grave = new Graveyard;
    for (auto& c : m_controls) {
        c->Disposing();
        grave->controls.push_back(std::move(c));
    }
    m_controls.clear();
    for (auto& m : m_menus) {
        m->Click = nullptr;
        grave->menus.push_back(std::move(m));
    }
    m_menus.clear();
    grave->window = m_widget.data();
    if (m_widget) m_widget->hide();
    m_widget = nullptr;
    m_menuBar = nullptr;
    // The next load starts from the design: nothing drawn, no picture, twips.
    ResetSurface();
    bury(grave);
}

void Form::DisposeLater(std::unique_ptr<Control> control) {
    if (!control) return;
    control->Disposing();
    auto* grave = new Graveyard;
    grave->controls.push_back(std::move(control));
    bury(grave);
}

namespace {
bool usableButton(const CommandButton* b, const QWidget* window) {
    const QWidget* w = b->widget();
    return w && b->Visible() && b->Enabled() && w->isVisibleTo(window) && w->isEnabled();
}

CommandButton* findDialogButton(const Container& c, bool cancel, const QWidget* window) {
    for (Control* k : c.Children()) {
        if (auto* b = dynamic_cast<CommandButton*>(k)) {
            if ((cancel ? b->Cancel() : b->Default()) && usableButton(b, window)) return b;
        }
        if (auto* inner = dynamic_cast<Container*>(k)) {
            if (CommandButton* b = findDialogButton(*inner, cancel, window)) return b;
        }
    }
    return nullptr;
}
} // namespace

bool Form::HandleDialogKey(Control* from, QKeyEvent* e) {
    if (!m_widget || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    const int key = e->key();
    if (key == Qt::Key_Escape) {
        CommandButton* b = findDialogButton(*this, true, m_widget);
        if (!b) return false;
        b->Press();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (auto* own = dynamic_cast<CommandButton*>(from)) {
        own->Press();
        return true;
    }
    if (auto* text = dynamic_cast<TextBox*>(from); text && text->MultiLine()) return false;
    if (auto* rich = dynamic_cast<RichTextBox*>(from); rich && rich->MultiLine()) return false;
    CommandButton* b = findDialogButton(*this, false, m_widget);
    if (!b) return false;
    b->Press();
    return true;
}

void Form::closeRequested() { Unload(vbFormControlMenu); }

void Form::Activate() {
    if (!m_loaded || !m_widget || !m_widget->isVisible()) return;
    m_widget->activateWindow();
    activated();
}

void Form::activated() {
    // The window system may report the activation of a window that was just unloaded.
    if (!m_loaded || g_activeForm == this) return;
    if (g_activeForm && g_activeForm->IsLoaded()) {
        Form* previous = g_activeForm;
        previous->FireFormEvent("Form_Deactivate", [&] { previous->Form_Deactivate(); });
    }
    g_activeForm = this;
    FireFormEvent("Form_Activate", [&] { Form_Activate(); });
}

void Form::SetBackColor(int color) {
    SetSurfaceBackColor(color);
    Cls();
    groundChanged();
}

QFont Form::Font() const { return ClientWidget() ? ClientWidget()->font() : QFont(); }

void Form::SetFont(const QFont& font) {
    if (!m_loaded) Load();
    if (ClientWidget()) ClientWidget()->setFont(font);
}

void Form::SetCaption(const QString& caption) {
    m_caption = caption;
    if (m_widget) m_widget->setWindowTitle(caption);
    if (m_widget && m_widget->isVisible()) fitCaption();
}

void Form::SetIcon(const QIcon& icon) {
    m_icon = icon;
    if (m_widget) m_widget->setWindowIcon(icon);
}

void Form::LoadIcon(const QString& path) {
    const QString native = NativePath(path);
    if (!QFileInfo(native).isFile()) Raise(errFileNotFound);
    QIcon icon(native);
    if (icon.isNull() || icon.availableSizes().isEmpty()) Raise(errInvalidPicture);
    SetIcon(icon);
}

void Form::SetMousePointer(int pointer) {
    m_mousePointer = pointer;
    if (!m_widget) return;
    if (pointer == vbDefault) m_widget->unsetCursor();
    else m_widget->setCursor(CursorFor(pointer));
}

double Form::Left() const { return m_widget ? m_widget->frameGeometry().x() * TwipsPerPixelX() : 0; }
double Form::Top() const { return m_widget ? m_widget->frameGeometry().y() * TwipsPerPixelY() : 0; }
double Form::Width() const { return m_widget ? m_widget->frameGeometry().width() * TwipsPerPixelX() : 0; }
double Form::Height() const { return m_widget ? m_widget->frameGeometry().height() * TwipsPerPixelY() : 0; }

void Form::Move(double left, double top, double width, double height) {
    if (!m_loaded) Load();
    if (!m_widget) return;
    m_placed = true;
    m_widget->move(static_cast<int>(std::lround(left / TwipsPerPixelX())),
                   static_cast<int>(std::lround(top / TwipsPerPixelY())));
    Resize(width, height);
}

void Form::Resize(double width, double height) {
    if (!m_loaded) Load();
    if (!m_widget) return;
    const QRect frame = m_widget->frameGeometry(), inner = m_widget->geometry();
    const int extraW = frame.width() - inner.width(), extraH = frame.height() - inner.height();
    if (!std::isnan(width) || !std::isnan(height)) {
        const int w = std::isnan(width) ? inner.width() : std::max(1, static_cast<int>(std::lround(width / TwipsPerPixelX())) - extraW);
        const int h = std::isnan(height) ? inner.height() : std::max(1, static_cast<int>(std::lround(height / TwipsPerPixelY())) - extraH);
        if (m_borderStyle == vbSizable || m_borderStyle == vbSizableToolWindow) m_widget->resize(w, h);
        else m_widget->setFixedSize(w, h);
        m_widget->relayout();
    }
}

void Form::SetClientSizeTwips(double width, double height) {
    m_clientWidth = width;
    m_clientHeight = height;
    if (!m_widget) return;
    const int w = std::max(1, static_cast<int>(std::lround(width / TwipsPerPixelX())));
    const int h = std::max(1, static_cast<int>(std::lround(height / TwipsPerPixelY()))) + m_widget->menuHeight();
    if (m_borderStyle == vbSizable || m_borderStyle == vbSizableToolWindow) m_widget->resize(w, h);
    else m_widget->setFixedSize(w, h);
    m_widget->relayout();
}

double Form::ClientWidthTwips() const { return ClientWidget() ? ClientWidget()->width() * TwipsPerPixelX() : 0; }
double Form::ClientHeightTwips() const { return ClientWidget() ? ClientWidget()->height() * TwipsPerPixelY() : 0; }

void Form::applyWindowFlags() {
    if (!m_widget) return;
    Qt::WindowFlags f = m_borderStyle == vbFixedDialog ? Qt::Dialog : Qt::Window;
    if (m_borderStyle == vbBSNone) f |= Qt::FramelessWindowHint;
    if (!m_showInTaskbar && m_borderStyle != vbFixedDialog) f = (f & ~Qt::Window) | Qt::Tool;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_controlBox) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_controlBox && m_minButton) f |= Qt::WindowMinimizeButtonHint;
    if (m_controlBox && m_maxButton) f |= Qt::WindowMaximizeButtonHint;
    // The window system keeps a window above its owner only when it is a dialog or a tool window.
    if (m_widget->parentWidget() && (f & Qt::WindowType_Mask) == Qt::Window) f = (f & ~Qt::WindowType_Mask) | Qt::Dialog;
    const bool visible = m_widget->isVisible();
    m_widget->setWindowFlags(f);
    if (visible) m_widget->show();
}

void Form::SetBorderStyle(int style) {
    m_borderStyle = style;
    if (style != vbSizable && style != vbSizableToolWindow) m_minButton = m_maxButton = false;
    applyWindowFlags();
}
void Form::SetControlBox(bool on) { m_controlBox = on; applyWindowFlags(); }
void Form::SetMinButton(bool on) { m_minButton = on; applyWindowFlags(); }
void Form::SetMaxButton(bool on) { m_maxButton = on; applyWindowFlags(); }
void Form::SetShowInTaskbar(bool on) { m_showInTaskbar = on; applyWindowFlags(); }

int Form::WindowState() const {
    if (!m_widget) return vbNormal;
    if (m_widget->isMinimized()) return vbMinimized;
    if (m_widget->isMaximized()) return vbMaximized;
    return vbNormal;
}

void Form::SetWindowState(int state) {
    if (!m_loaded) Load();
    if (!m_widget) return;
    Qt::WindowStates s = Qt::WindowNoState;
    if (state == vbMinimized) s = Qt::WindowMinimized;
    if (state == vbMaximized) s = Qt::WindowMaximized;
    m_widget->setWindowState(s);
}

QMenuBar* Form::MenuBar() {
    if (!m_loaded) Load();
    if (!m_widget) return nullptr;
    if (!m_widget->menuBar) {
        m_widget->menuBar = new QMenuBar(m_widget);
        m_widget->menuBar->show();
        m_menuBar = m_widget->menuBar;
        // Keep the client area its design size below the new bar.
        if (m_clientWidth > 0 || m_clientHeight > 0) SetClientSizeTwips(m_clientWidth, m_clientHeight);
        else m_widget->relayout();
    }
    return m_widget->menuBar;
}

void Form::PopupMenu(MenuItem& menu) { ShowPopupMenu(menu); }

void Form::Refresh() {
    if (m_widget) m_widget->repaint();
}

void Form::ZOrder(int position) {
    if (!m_widget) return;
    if (position == 0) m_widget->raise();
    else m_widget->lower();
}

void Form::reportFormEventError(const char* event) const {
    QString name = QString::fromLatin1(event);
    ReportError(CurrentError(), m_name + u':' + name, 0);
}

std::vector<Form*> Form::LoadedForms() { return loadedForms(); }

void SetModalHook(ModalHook hook) { g_modalHook = std::move(hook); }

void UnloadAllForms() {
    auto forms = loadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        Form* f = *it;
        if (!f->IsLoaded()) continue;
        if (!f->Unload(vbAppWindows)) {
            // The end of the run does not wait for a window that refuses to close.
            f->Hide();
        }
    }
}

QFont DefaultUIFont() {
    // Liberation Sans at 8 points measures close to the classic UI font the layouts were made for.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(8);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void BlockStockContextMenus() {
    static QPointer<QObject> blocker;
    QCoreApplication* app = QCoreApplication::instance();
    if (blocker || !app) return;
    blocker = new StockContextMenuBlocker(app);
    app->installEventFilter(blocker);
}

void SetScreenMousePointer(int pointer) {
    if (!QGuiApplication::instance()) return;
    if (g_screenPointer != vbDefault) QGuiApplication::restoreOverrideCursor();
    g_screenPointer = pointer;
    if (pointer != vbDefault) QGuiApplication::setOverrideCursor(CursorFor(pointer));
}

int ScreenMousePointer() { return g_screenPointer; }

// --- control arrays ----------------------------------------------------------------------------

void ControlArrayBase::dispose(Form* form, std::unique_ptr<Control> element) {
    if (form) form->DisposeLater(std::move(element));
}

void ControlArrayBase::raiseMissing(const QString& name, int index) {
    Raise(errControlArrayElement, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
}

} // namespace platform
