/*
 * Runs a report list on a QTreeWidget while keeping its own column and item objects beside the
 * tree's. Each tree row carries a pointer to its ListItem, so Qt signals can be turned back into
 * items, and each ListItem points to its row, which holds the cell texts, tool tips and colours.
 * The item vector sets the display order; the tree's rows must follow it, so adding, removing and
 * sorting change both. Column changes all pass through one routine that rebuilds the headers and
 * then gives the spare width to the first column.
 */
#include "platform/ui/list_view.h"

#include "platform/errors.h"
#include "platform/ui/keyed_items.h"
#include "platform/ui/twips.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Column 0 of a row stores the address of its ListItem under this role. Add writes it and itemFor
// reads it back, so the ListItem must live as long as its row can raise signals.
constexpr int kItemRole = Qt::UserRole + 7;
constexpr int kForeColorRole = Qt::UserRole + 8; // the platform colour value as set

[[noreturn]] void outOfBounds() { Raise(errIndexOutOfBounds, QStringLiteral("Index out of bounds")); }
[[noreturn]] void invalidValue() { Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value")); }

// Tells its list view when the room for the rows changes (a scroll bar comes or goes, a resize).
class ListTree : public QTreeWidget {
public:
    // Set by the ListView to a lambda that captures it. forgetRoom empties it before the view
    // goes, and an empty function is skipped.
    std::function<void()> RoomChanged;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTreeWidget::resizeEvent(event);
        if (RoomChanged) RoomChanged();
    }
};
} // namespace

// --- columns -----------------------------------------------------------------------------------

void ColumnHeader::SetText(const QString& text) {
    m_text = text;
    m_view->columnsChanged();
}

void ColumnHeader::SetWidth(double twips) {
    // Refused before anything is stored, so a failed call leaves the column as it was. Zero is
    // accepted.
    if (twips < 0) invalidValue();
    m_width = twips;
    m_view->columnsChanged();
}

ColumnHeader& ColumnHeaderCollection::Add(const QString& text, double widthTwips) {
    // The new column's 1-based index is the count before it is pushed, plus one. Each column has
    // its own heap object, so references handed out earlier stay valid when the vector grows;
    // Clear ends them.
    auto column = std::unique_ptr<ColumnHeader>(new ColumnHeader(m_view, Count() + 1));
    column->m_text = text;
    column->m_width = widthTwips;
    m_columns.push_back(std::move(column));
    m_view->columnsChanged();
    return *m_columns.back();
}

ColumnHeader& ColumnHeaderCollection::Add(int index, const QString& key, const QString& text, double widthTwips) {
    // With two columns, only 3 is accepted. Both checks come before the column is made, so a wrong
    // position or a used key changes nothing.
    if (index != Count() + 1) outOfBounds();
    keyed::RequireFreeKey(m_columns, key);
    ColumnHeader& column = Add(text, widthTwips);
    column.m_key = key;
    return column;
}

ColumnHeader& ColumnHeaderCollection::Item(const QString& key) const {
    return keyed::ByKey(m_columns, key);
}

ColumnHeader& ColumnHeaderCollection::Item(int index) const {
    return keyed::At(m_columns, index);
}

void ColumnHeaderCollection::Clear() {
    m_columns.clear();
    m_view->columnsChanged();
}

// Rebuilds the header from the column objects after any change to them. The widths must be set
// before fitFirstColumn runs, since that reads the section sizes of the other columns.
void ListView::columnsChanged() {
    QTreeWidget* t = tree();
    if (!t) return;
    const int count = m_columns.Count();
    // Keeps one tree column even when no header is defined, so that the items' own text in column
    // 0 still has a place.
    t->setColumnCount(std::max(1, count));
    QStringList labels;
    for (const auto& c : m_columns.m_columns) labels << c->m_text;
    t->setHeaderLabels(labels);
    for (int i = 0; i < count; ++i)
        t->header()->resizeSection(i, int(std::lround(m_columns.m_columns[i]->m_width / TwipsPerPixelX())));
    fitFirstColumn();
}

void ListView::fitFirstColumn() {
    QTreeWidget* t = tree();
    if (!t || m_columns.Count() == 0) return;
    // A name is cut only where the list has no room left for it: the first column takes whatever
    // the columns leave empty at the right, and never gets narrower than its own width.
    QHeaderView* header = t->header();
    // With an own width of 96 pixels, other columns of 200 in total and a viewport of 400, the
    // first column gets 200. With a viewport of 250 only 50 would be left, so it keeps its 96 and
    // the list scrolls sideways.
    int others = 0;
    for (int i = 1; i < m_columns.Count(); ++i) others += header->sectionSize(i);
    const int own = int(std::lround(m_columns.m_columns[0]->m_width / TwipsPerPixelX()));
    header->resizeSection(0, std::max(own, t->viewport()->width() - others));
}

// --- items -------------------------------------------------------------------------------------

int ListItem::Index() const { return m_view->m_items.indexOf(this) + 1; }

QString ListItem::Text() const { return m_item->text(0); }

void ListItem::SetText(const QString& text) { m_item->setText(0, text); }

void ListItem::checkSubItem(int index) const {
    // With three columns, 1 and 2 are valid. Column 0 is the item's own text and is reached
    // through Text instead.
    if (index < 1 || index >= m_view->m_columns.Count()) invalidValue();
}

QString ListItem::SubItems(int index) const {
    checkSubItem(index);
    return m_item->text(index);
}

void ListItem::SetSubItems(int index, const QString& text) {
    checkSubItem(index);
    m_item->setText(index, text);
}

int ListItem::cellForeColor(int column) const {
    // A cell without a stored colour reports the list's current fore colour.
    const QVariant v = m_item->data(column, kForeColorRole);
    return v.isValid() ? v.toInt() : m_view->ForeColor();
}

void ListItem::setCellForeColor(int column, int color) const {
    // The value as given is kept beside the brush, because a system colour turned into a QColor
    // could not be read back as the same number.
    m_item->setData(column, kForeColorRole, color);
    m_item->setForeground(column, QBrush(ToQColor(color)));
    // A fixed text colour was chosen against the program's own ground, not the desktop's.
    const int ground = m_view->BackColor();
    // The cell gets a ground of its own when a fixed text colour meets a system background. In
    // every other case an invalid QVariant removes a ground that an earlier colour had set.
    if (!IsSystemColor(color) && IsSystemColor(ground)) m_item->setBackground(column, QBrush(ToQColor(OwnColor(ground))));
    else m_item->setData(column, Qt::BackgroundRole, QVariant());
}

int ListItem::ForeColor() const { return cellForeColor(0); }
void ListItem::SetForeColor(int color) { setCellForeColor(0, color); }
QString ListItem::ToolTipText() const { return m_item->toolTip(0); }
void ListItem::SetToolTipText(const QString& text) { m_item->setToolTip(0, text); }

ListSubItem ListItem::ListSubItems(int index) const {
    checkSubItem(index);
    return ListSubItem(this, index);
}

QString ListSubItem::Text() const { return m_item->SubItems(m_index); }
void ListSubItem::SetText(const QString& text) {
    // Checked again on each use: the columns may have been cleared or rebuilt since this sub-item
    // was handed out.
    m_item->checkSubItem(m_index);
    m_item->m_item->setText(m_index, text);
}
int ListSubItem::ForeColor() const {
    m_item->checkSubItem(m_index);
    return m_item->cellForeColor(m_index);
}
void ListSubItem::SetForeColor(int color) {
    m_item->checkSubItem(m_index);
    m_item->setCellForeColor(m_index, color);
}
QString ListSubItem::ToolTipText() const {
    m_item->checkSubItem(m_index);
    return m_item->m_item->toolTip(m_index);
}
void ListSubItem::SetToolTipText(const QString& text) {
    m_item->checkSubItem(m_index);
    m_item->m_item->setToolTip(m_index, text);
}

bool ListItem::Selected() const { return m_item->isSelected(); }

void ListItem::SetSelected(bool on) {
    // Selecting goes through the view, so the row also becomes the current one, and with single
    // selection it replaces the former choice. Deselecting leaves the current row where it is.
    if (on) {
        m_view->SetSelectedItem(this);
    } else {
        m_item->setSelected(false);
    }
}

// Compares addresses, not texts or keys, so items with equal texts are told apart. The search is
// linear, and so is ListItem::Index, which relies on it.
int ListItemCollection::indexOf(const ListItem* item) const {
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == item) return int(i);
    }
    return -1;
}

ListItem& ListItemCollection::Add(const QString& text, const QString& key) {
    keyed::RequireFreeKey(m_items, key);
    QTreeWidget* t = m_view->tree();
    auto* treeItem = new QTreeWidgetItem;
    treeItem->setText(0, text);
    auto item = std::unique_ptr<ListItem>(new ListItem(m_view, treeItem, key));
    // Stores the address of the heap object, not of the unique_ptr; sorting and growing the vector
    // move the pointers but leave that address unchanged.
    treeItem->setData(0, kItemRole, QVariant::fromValue(static_cast<void*>(item.get())));
    t->addTopLevelItem(treeItem);
    m_items.push_back(std::move(item));
    // Taken before sorting, because afterwards the last element of the vector may be another item.
    ListItem& added = *m_items.back();
    if (m_view->m_sorted) m_view->Sort();
    return added;
}

ListItem& ListItemCollection::Item(int index) const {
    return keyed::At(m_items, index);
}

ListItem& ListItemCollection::Item(const QString& key) const {
    return keyed::ByKey(m_items, key);
}

void ListItemCollection::Remove(int index) {
    if (index < 1 || index > Count()) outOfBounds();
    QTreeWidget* t = m_view->tree();
    QTreeWidgetItem* treeItem = m_items[index - 1]->m_item;
    // takeTopLevelItem gives up ownership, so the row is deleted here. The ListItem is erased
    // after it, which keeps the pointer stored in the row valid while the tree handles the
    // removal.
    delete t->takeTopLevelItem(t->indexOfTopLevelItem(treeItem));
    m_items.erase(m_items.begin() + (index - 1));
}

void ListItemCollection::Remove(const QString& key) { Remove(Item(key).Index()); }

void ListItemCollection::Clear() {
    // Deletes the rows before the ListItems they point to, the same order as in Remove.
    m_view->tree()->clear();
    m_items.clear();
}

// --- ListView ----------------------------------------------------------------------------------

ListView::ListView(Container* parent, QString name)
    : Control(parent, std::move(name), new ListTree), m_columns(this), m_items(this) {
    setDefaultColors(vbWindowBackground, vbWindowText);
    QTreeWidget* t = tree();
    t->setRootIsDecorated(false);
    t->setItemsExpandable(false);
    t->setUniformRowHeights(true);
    // Qt's own sorting stays off because it would reorder the rows without the item vector. A
    // click on a header just raises ColumnClick.
    t->setSortingEnabled(false);
    t->header()->setStretchLastSection(false);
    t->header()->setSectionsClickable(true);
    t->header()->setSectionsMovable(false);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In a Qt scroll area the mouse events of the rows arrive at the viewport, not at the tree
    // widget itself.
    forwardEventsFrom(t->viewport());
    setClickFromMouseRelease(true);
    columnsChanged();
    // The cast holds because the constructor passed a ListTree to the base class.
    static_cast<ListTree*>(t)->RoomChanged = [this] { fitFirstColumn(); };
    QObject::connect(t->header(), &QHeaderView::sectionClicked, [this](int logical) {
        // Qt counts sections from 0, the event from 1: a click on the leftmost header reports 1.
        Fire("ColumnClick", ColumnClick, logical + 1);
    });
    QObject::connect(t, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* treeItem, int) {
        if (ListItem* item = itemFor(treeItem)) Fire("ItemClick", ItemClick, *item);
    });
}

// The callback uses m_columns, which is destroyed before the base class part, so it is dropped
// first.
ListView::~ListView() { forgetRoom(); }

void ListView::forgetRoom() {
    if (QTreeWidget* t = tree()) static_cast<ListTree*>(t)->RoomChanged = nullptr;
}

QTreeWidget* ListView::tree() const { return static_cast<QTreeWidget*>(widget()); }

ListItem* ListView::itemFor(QTreeWidgetItem* treeItem) const {
    return treeItem ? static_cast<ListItem*>(treeItem->data(0, kItemRole).value<void*>()) : nullptr;
}

void ListView::SetSorted(bool on) {
    m_sorted = on;
    if (on) Sort();
}

void ListView::SetSortKey(int key) {
    // There is no upper limit. A key beyond the last column finds empty text in every row, and the
    // stable sort then leaves the order as it is.
    if (key < 0) invalidValue();
    m_sortKey = key;
    if (m_sorted) Sort();
}

void ListView::SetSortOrder(int order) {
    if (order != lvwAscending && order != lvwDescending) invalidValue();
    m_sortOrder = order;
    if (m_sorted) Sort();
}

// Sorts the item vector first, then takes all rows out of the tree and puts them back in that
// order. Current row and selection are noted beforehand, since taking the rows out loses them.
void ListView::Sort() {
    auto& items = m_items.m_items;
    const int column = m_sortKey;
    const bool descending = m_sortOrder == lvwDescending;
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
        const int c = a->m_item->text(column).compare(b->m_item->text(column), Qt::CaseInsensitive);
        // Descending turns the comparison round instead of reversing the result, so items with
        // equal text keep their relative order both ways. Numbers compare as text: "10" comes
        // before "9" when ascending.
        return descending ? c > 0 : c < 0;
    });
    QTreeWidget* t = tree();
    if (!t) return;
    // Put the rows in the new order, keeping selection and focus.
    ListItem* current = itemFor(t->currentItem());
    std::vector<ListItem*> selected;
    for (const auto& it : items) {
        if (it->m_item->isSelected()) selected.push_back(it.get());
    }
    // Keeps the tree's signals quiet while the rows are out and the selection is rebuilt.
    const QSignalBlocker block(t);
    (void)t->invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> ordered;
    for (const auto& it : items) ordered << it->m_item;
    t->addTopLevelItems(ordered);
    // NoUpdate moves the focus without selecting, so a row that was current but not selected stays
    // that way.
    if (current) t->setCurrentItem(current->m_item, 0, QItemSelectionModel::NoUpdate);
    for (ListItem* it : selected) it->m_item->setSelected(true);
}

ListItem* ListView::SelectedItem() const {
    QTreeWidget* t = tree();
    if (!t) return nullptr;
    // The current row counts only while it is selected; otherwise the first selected item in
    // display order is returned.
    if (ListItem* current = itemFor(t->currentItem()); current && current->m_item->isSelected()) return current;
    for (const auto& it : m_items.m_items) {
        if (it->m_item->isSelected()) return it.get();
    }
    return nullptr;
}

void ListView::SetSelectedItem(ListItem* item) {
    QTreeWidget* t = tree();
    if (!t) return;
    if (!item) {
        t->clearSelection();
        t->setCurrentItem(nullptr);
        return;
    }
    // With multiple selection the item joins those already selected; otherwise it replaces them.
    const auto command = m_multiSelect ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
    t->setCurrentItem(item->m_item, 0, command | QItemSelectionModel::Rows);
}

void ListView::SetMultiSelect(bool on) {
    m_multiSelect = on;
    if (tree()) tree()->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListView::SetFullRowSelect(bool on) {
    m_fullRowSelect = on;
    if (tree()) tree()->setAllColumnsShowFocus(on);
}

void ListView::SetGridLines(bool on) {
    m_gridLines = on;
    if (tree()) tree()->setStyleSheet(on ? QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }") : QString());
}

void ListView::SetHideSelection(bool on) { m_hideSelection = on; }

void ListView::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const ListView&>(other);
    m_columns.Clear();
    // Adding at Count() + 1 meets Add's position rule, and the Clear before it frees the old keys.
    // The items of the other list are not copied.
    for (const auto& c : o.m_columns.m_columns) m_columns.Add(m_columns.Count() + 1, c->m_key, c->m_text, c->m_width);
    m_sortKey = o.m_sortKey;
    m_sortOrder = o.m_sortOrder;
    m_sorted = o.m_sorted;
    SetMultiSelect(o.m_multiSelect);
    SetFullRowSelect(o.m_fullRowSelect);
    SetGridLines(o.m_gridLines);
    m_hideSelection = o.m_hideSelection;
}

void ListView::Disposing() {
    // Cuts the callback and the event handlers before the base class disposes, so that a late
    // resize or click no longer reaches them.
    forgetRoom();
    ColumnClick = nullptr;
    ItemClick = nullptr;
    Control::Disposing();
}

} // namespace platform
