/*
 * Keeps two lists in step: the Tab objects owned by the collection and the tabs of the QTabBar,
 * where the same position means the same tab. Changes from code update both lists, while a pick by
 * the user arrives through currentChanged in userChanged. m_updating is set around the calls that
 * alter the bar, so that the signals they cause are not taken for a pick. m_selected holds the
 * selection, and Click comes only from userChanged or from select with fireClick set.
 */
#include "platform/ui/tab_strip.h"

#include "platform/errors.h"
#include "platform/ui/keyed_items.h"

#include <QFrame>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

namespace {
[[noreturn]] void outOfBounds() { Raise(errIndexOutOfBounds, QStringLiteral("Index out of bounds")); }

// The tab row over a framed panel, the panel taking the rest of the strip's height.
QWidget* makeStripWidget() {
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QTabBar(w);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setUsesScrollButtons(true);
    // The row keeps its own height; the panel below takes what is left, down to nothing.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* panel = new QFrame(w);
    // Ignored lets the layout squeeze the panel below its size hint, so a low strip loses panel
    // height before it loses the tab row.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    layout->addWidget(bar);
    layout->addWidget(panel, 1);
    return w;
}
} // namespace

// --- tabs --------------------------------------------------------------------------------------

int Tab::Index() const { return m_strip->positionOf(this) + 1; }

// The caption is kept in the tab as well as in the bar, so it can still be read and set once the
// bar is gone.
void Tab::SetCaption(const QString& caption) {
    m_caption = caption;
    if (QTabBar* bar = m_strip->m_bar) bar->setTabText(m_strip->positionOf(this), caption);
}

void Tab::SetToolTipText(const QString& text) {
    m_toolTip = text;
    if (QTabBar* bar = m_strip->m_bar) bar->setTabToolTip(m_strip->positionOf(this), text);
}

bool Tab::Selected() const { return m_strip->m_selected == this; }

void Tab::SetSelected(bool on) {
    if (on) m_strip->select(this, true);
}

// Both checks run before anything is changed, so a bad index or a used key leaves the list and the
// bar as they were.
Tab& TabCollection::Add(int index, const QString& key, const QString& caption) {
    if (index < 0 || index > Count() + 1) outOfBounds();
    keyed::RequireFreeKey(m_tabs, key);
    // Turns the 1-based index into a 0-based position: with three tabs, index 0 gives 3 (the end),
    // index 2 gives 1, and index 4 gives 3 again.
    const int position = index == 0 ? Count() : index - 1;
    auto tab = std::unique_ptr<Tab>(new Tab(m_strip, key));
    Tab* raw = tab.get();
    raw->m_caption = caption;
    m_tabs.insert(m_tabs.begin() + position, std::move(tab));
    if (QTabBar* bar = m_strip->m_bar) {
        // The bar makes its first tab current by itself and signals it; the flag keeps that from
        // firing Click.
        m_strip->m_updating = true;
        bar->insertTab(position, caption);
        m_strip->m_updating = false;
        // The row's height changes with its first tab: lay the strip out again.
        bar->updateGeometry();
        if (QLayout* layout = bar->parentWidget() ? bar->parentWidget()->layout() : nullptr) layout->invalidate();
    }
    // The first tab is selected as it arrives; later ones leave the selection where it was.
    if (!m_strip->m_selected) m_strip->m_selected = raw;
    // An insertion before the selected tab shifts its position, so the bar is pointed at it again,
    // without a Click.
    m_strip->select(m_strip->m_selected, false);
    return *raw;
}

Tab& TabCollection::Item(int index) const {
    return keyed::At(m_tabs, index);
}

Tab& TabCollection::Item(const QString& key) const {
    return keyed::ByKey(m_tabs, key);
}

void TabCollection::Remove(int index) {
    if (index < 1 || index > Count()) outOfBounds();
    // Compared now, because the erase below destroys the tab and m_selected would then point to
    // nothing valid.
    const bool wasSelected = m_tabs[index - 1].get() == m_strip->m_selected;
    if (QTabBar* bar = m_strip->m_bar) {
        m_strip->m_updating = true;
        bar->removeTab(index - 1);
        m_strip->m_updating = false;
    }
    m_tabs.erase(m_tabs.begin() + (index - 1));
    // Removing another tab needs no more work: the list holds pointers, so m_selected still points
    // to the same Tab, and the bar adjusts its own current index.
    if (!wasSelected) return;
    // The tab that takes the removed one's place is selected, without a Click.
    m_strip->m_selected = nullptr;
    if (!m_tabs.empty()) {
        // Removing tab 1 of 3 gives min(0, 1) = 0, the former second tab; removing tab 3 of 3
        // gives min(2, 1) = 1, the new last one.
        const int next = std::min(index - 1, Count() - 1);
        m_strip->m_selected = m_tabs[next].get();
        m_strip->select(m_strip->m_selected, false);
    }
}

void TabCollection::Remove(const QString& key) { Remove(Item(key).Index()); }

void TabCollection::Clear() {
    if (QTabBar* bar = m_strip->m_bar) {
        m_strip->m_updating = true;
        while (bar->count() > 0) bar->removeTab(bar->count() - 1);
        m_strip->m_updating = false;
    }
    // Destroys the tabs, so references obtained from Add or Item end here. No Click fires.
    m_tabs.clear();
    m_strip->m_selected = nullptr;
}

// --- the strip ---------------------------------------------------------------------------------

TabStrip::TabStrip(Container* parent, QString name)
    : Control(parent, std::move(name), makeStripWidget()), m_tabs(this) {
    m_bar = widget()->findChild<QTabBar*>();
    forwardEventsFrom(m_bar);
    // The lambda holds a bare pointer to the strip, so the connection must be cut before the strip
    // goes; the destructor and Disposing both do that.
    QObject::connect(m_bar, &QTabBar::currentChanged, m_bar, [this](int position) { userChanged(position); });
    restack(true);
}

TabStrip::~TabStrip() {
    if (m_bar) QObject::disconnect(m_bar, nullptr, nullptr, nullptr);
    m_bar = nullptr;
}

void TabStrip::Disposing() {
    if (m_bar) QObject::disconnect(m_bar, nullptr, nullptr, nullptr);
    Control::Disposing();
}

QTabBar* TabStrip::bar() const { return m_bar.data(); }

Tab* TabStrip::SelectedItem() const { return m_selected; }

void TabStrip::SetSelectedItem(Tab& tab) {
    // A tab that belongs to another strip has no position here and is refused.
    if (positionOf(&tab) < 0) Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    select(&tab, true);
}

// Positions are searched for, not stored in the tabs, so insertions and removals leave no stale
// numbers behind.
int TabStrip::positionOf(const Tab* tab) const {
    const auto& all = m_tabs.m_tabs;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].get() == tab) return int(i);
    }
    return -1;
}

void TabStrip::select(Tab* tab, bool fireClick) {
    // Taken before m_selected is overwritten. Click fires last, so a handler already sees the new
    // selection in the strip and in the bar.
    const bool changed = tab != m_selected;
    m_selected = tab;
    if (m_bar) {
        m_updating = true;
        m_bar->setCurrentIndex(positionOf(tab));
        m_updating = false;
    }
    if (changed && fireClick) Fire("Click", Click);
}

void TabStrip::userChanged(int position) {
    if (m_updating) return;
    // A position outside the list, such as the bar's -1 for no current tab, becomes a null
    // selection.
    Tab* tab = position >= 0 && position < m_tabs.Count() ? m_tabs.m_tabs[position].get() : nullptr;
    if (tab == m_selected) return;
    m_selected = tab;
    Fire("Click", Click);
}

} // namespace platform
