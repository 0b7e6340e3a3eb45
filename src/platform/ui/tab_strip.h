#pragma once
// Tab strips: a row of tabs over a panel. The strip holds no controls of its own: the controls of a
// tab are its siblings laid over the panel, and the window shows and hides them on Click. So that
// captions laid over it stay visible, the strip lies in the lowest layer, with the graphical controls.
//
// Tabs are 1-based and carry a key. Click fires when the user picks another tab and when code selects
// another tab; adding the first tab selects it without a Click, and clearing leaves none selected.

#include "platform/ui/control.h"

#include <QPointer>

#include <memory>
#include <vector>

class QTabBar;

namespace platform {

class TabStrip;

class Tab {
public:
    int Index() const;
    const QString& Key() const { return m_key; }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    QString ToolTipText() const { return m_toolTip; }
    void SetToolTipText(const QString& text);
    bool Selected() const;
    // true selects this tab (and fires Click when it was not selected); false does nothing.
    void SetSelected(bool on);
    QString Tag;

private:
    friend class TabCollection;
    Tab(TabStrip* strip, QString key) : m_strip(strip), m_key(std::move(key)) {}
    TabStrip* m_strip;
    QString m_key;
    QString m_caption, m_toolTip;
};

class TabCollection {
public:
    // Inserts a tab at a 1-based position (0: at the end); beyond Count + 1 raises 35600, a key
    // already used 35602.
    Tab& Add(int index = 0, const QString& key = {}, const QString& caption = {});
    int Count() const { return int(m_tabs.size()); }
    // Out of range raises 35600, an unknown key 35601.
    Tab& Item(int index) const;
    Tab& Item(const QString& key) const;
    Tab& operator()(int index) const { return Item(index); }
    Tab& operator()(const QString& key) const { return Item(key); }
    void Remove(int index);
    void Remove(const QString& key);
    void Clear();

private:
    friend class TabStrip;
    friend class Tab;
    explicit TabCollection(TabStrip* strip) : m_strip(strip) {}
    TabStrip* m_strip;
    std::vector<std::unique_ptr<Tab>> m_tabs;
};

class TabStrip : public Control {
public:
    TabStrip(Container* parent, QString name);
    ~TabStrip() override;

    TabCollection& Tabs() { return m_tabs; }
    const TabCollection& Tabs() const { return m_tabs; }
    // The selected tab; null when the strip has no tabs.
    Tab* SelectedItem() const;
    void SetSelectedItem(Tab& tab);

    bool IsGraphical() const override { return true; }
    void Disposing() override;

    QTabBar* bar() const;

private:
    friend class Tab;
    friend class TabCollection;
    void select(Tab* tab, bool fireClick);
    void userChanged(int position);
    int positionOf(const Tab* tab) const;
    TabCollection m_tabs;
    Tab* m_selected = nullptr;
    QPointer<QTabBar> m_bar;
    bool m_updating = false;
};

} // namespace platform
