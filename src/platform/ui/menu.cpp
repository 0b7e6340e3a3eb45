/*
 * Wraps each menu entry in a MenuItem that keeps its own caption and flags and mirrors them into a
 * Qt action. Form::CreateMenu builds the items and the form owns them; an item without a parent
 * gets a menu on the menu bar, while a child adds an action to its parent's menu, which is created
 * when first asked for. A user's choice and Trigger both arrive through the action's triggered
 * signal, which runs Click and reports what it throws. Pop-ups go through one replaceable hook
 * shared by the whole process.
 */
#include "platform/ui/menu.h"

#include "platform/ahead_work.h"
#include "platform/errors.h"
#include "platform/ui/form.h"

#include <QAction>
#include <QCursor>
#include <QDBusConnection>
#include <QMenu>
#include <QMenuBar>

namespace platform {

// The static is built on the first call, so later calls start no second connection.
void ConnectSessionBusAhead() {
    static AheadWork<bool> connect(1, [](size_t) { return QDBusConnection::sessionBus().isConnected(); }, 1);
}

namespace {
std::function<void(MenuItem&)>& popupHook() {
    static std::function<void(MenuItem&)> hook;
    return hook;
}
} // namespace

MenuItem::MenuItem(Form* form, MenuItem* parent, QString name) : m_form(form), m_parent(parent), m_name(std::move(name)) {
    if (!m_parent) {
        // A top-level menu: its own menu on the menu bar.
        m_menu = new QMenu(m_form->widget());
        m_action = m_menu->menuAction();
        if (QMenuBar* bar = m_form->MenuBar()) bar->addMenu(m_menu);
    } else {
        QMenu* host = m_parent->Menu();
        m_action = new QAction(host);
        host->addAction(m_action);
    }
    m_action->setObjectName(m_name);
    QObject::connect(m_action, &QAction::triggered, [this] {
        if (!Click) return;
        // Copies: the handler may unload the window, and this item with it.
        const std::function<void()> handler = Click;
        // Built before the handler runs, since m_form and m_name may be gone when an error is
        // reported. Form "Main" and item "Open" give "Main:Open_Click".
        const QString location = (m_form ? m_form->Name() : QString()) + u':' + m_name + QStringLiteral("_Click");
        try {
            handler();
        } catch (...) {
            ReportError(CurrentError(), location, 0);
        }
    });
}

// The QPointers turn null when Qt has deleted their objects, so nothing is deleted twice. A
// top-level item deletes its menu, and the menu's own action goes with it.
MenuItem::~MenuItem() {
    // Actions and menus belong to the window's widgets, which may already be gone.
    if (m_parent == nullptr) delete m_menu.data();
    else if (m_action) delete m_action.data();
}

QMenu* MenuItem::Menu() {
    if (!m_menu) attachSubmenu();
    return m_menu;
}

void MenuItem::attachSubmenu() {
    m_menu = new QMenu(m_form->widget());
    m_menu->setTitle(m_caption);
    if (m_action) m_action->setMenu(m_menu.data());
}

void MenuItem::SetCaption(const QString& caption) {
    m_caption = caption;
    if (!m_action) return;
    const bool separator = caption == u"-";
    m_action->setSeparator(separator);
    m_action->setText(separator ? QString() : caption); // some styles print a separator's text beside its line
    if (m_menu) m_menu->setTitle(caption);
}

void MenuItem::SetVisible(bool v) {
    m_visible = v;
    if (m_action) m_action->setVisible(v);
}

void MenuItem::SetEnabled(bool v) {
    m_enabled = v;
    if (m_action) m_action->setEnabled(v);
}

void MenuItem::SetChecked(bool v) {
    m_checked = v;
    if (!m_action) return;
    // Once checked, an item stays checkable after it is unchecked.
    m_action->setCheckable(v || m_action->isCheckable());
    m_action->setChecked(v);
}

void MenuItem::Trigger() {
    if (m_visible && m_enabled && m_action) m_action->trigger();
}

void ShowPopupMenu(MenuItem& menu) {
    if (auto& hook = popupHook()) {
        hook(menu);
        return;
    }
    if (QMenu* m = menu.Menu()) m->exec(QCursor::pos());
}

void SetPopupMenuHook(std::function<void(MenuItem&)> hook) { popupHook() = std::move(hook); }

// --- Form's menu creation ----------------------------------------------------------------------

MenuItem* Form::CreateMenu(MenuItem*& slot, const QString& name, MenuItem* parent) {
    if (!m_loaded) Raise(errInvalidCall);
    auto item = std::make_unique<MenuItem>(this, parent, name);
    MenuItem* raw = item.get();
    m_menus.push_back(std::move(item));
    slot = raw;
    // The reset holds a reference to the caller's pointer, so the slot must live until the resets
    // have run or been dropped.
    m_slotResets.push_back([&slot] { slot = nullptr; });
    return raw;
}

} // namespace platform
