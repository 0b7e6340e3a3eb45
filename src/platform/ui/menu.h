#pragma once
// Menu items: the entries of a window's menu bar and of its pop-up menus. A caption of "-" is a
// separator; "&" marks the access key; a tab separates the shortcut text shown on the right.

#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace platform {

class Form;

// Connects the desktop's session bus on a thread of its own: the first menu bar asks for it (a
// desktop may show the menus in a bar of its own), and waits meanwhile; where no bus runs, the
// connection tries to start one. Begun from the entry point, after the application object.
void ConnectSessionBusAhead();

class MenuItem {
public:
    MenuItem(Form* form, MenuItem* parent, QString name);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const QString& Name() const { return m_name; }
    Form* ParentForm() const { return m_form; }
    MenuItem* ParentItem() const { return m_parent; }

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    bool Visible() const { return m_visible; }
    void SetVisible(bool v);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool v);
    bool Checked() const { return m_checked; }
    void SetChecked(bool v);
    const QString& Tag() const { return m_tag; }
    void SetTag(const QString& t) { m_tag = t; }

    std::function<void()> Click;

    QAction* Action() const { return m_action; }
    // The menu of this item's sub-items (created on first use).
    QMenu* Menu();
    // Runs the item's Click as a user's choice does (disabled or hidden items do nothing).
    void Trigger();

private:
    void attachSubmenu();
    Form* m_form;
    MenuItem* m_parent;
    QString m_name;
    QString m_caption;
    bool m_visible = true, m_enabled = true, m_checked = false;
    QString m_tag;
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

// Shows a menu item's sub-items as a pop-up menu at the mouse and returns when it closes.
void ShowPopupMenu(MenuItem& menu);
// Tests replace the pop-up with a recorder (empty restores the real menu).
void SetPopupMenuHook(std::function<void(MenuItem&)> hook);

} // namespace platform
