#pragma once
// List views in report view: column headers and list items with sub-items. Indices of columns,
// items and sub-items are 1-based, as on the platform. Sorting compares text without regard to
// case, by SortKey (0 the item's text, n its n-th sub-item) and SortOrder; with Sorted set the list
// stays sorted as items are added. A click on the rows area raises Click as well as ItemClick.
// The first column is shown wider than its Width where the columns leave room at the list's right.

#include "platform/ui/control.h"

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class ListView;

enum ListSortOrderConstants : int { lvwAscending = 0, lvwDescending = 1 };
enum ListViewConstants : int { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };

class ColumnHeader {
public:
    int Index() const { return m_index; }
    const QString& Key() const { return m_key; }
    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    // In twips.
    double Width() const { return m_width; }
    void SetWidth(double twips);

private:
    friend class ColumnHeaderCollection;
    friend class ListView;
    ColumnHeader(ListView* view, int index) : m_view(view), m_index(index) {}
    ListView* m_view;
    int m_index;
    QString m_key;
    QString m_text;
    double m_width = 1440;
};

class ColumnHeaderCollection {
public:
    // Adds a column at the right; the width in twips (the platform's default when left out).
    ColumnHeader& Add(const QString& text = {}, double widthTwips = 1440);
    // The same with the position and a key; columns go in at the right only (another position
    // raises 35600), a key already used raises 35602.
    ColumnHeader& Add(int index, const QString& key, const QString& text, double widthTwips = 1440);
    int Count() const { return int(m_columns.size()); }
    // 1-based; out of range raises 35600.
    ColumnHeader& Item(int index) const;
    ColumnHeader& operator()(int index) const { return Item(index); }
    // By key; an unknown key raises 35601.
    ColumnHeader& Item(const QString& key) const;
    void Clear();

private:
    friend class ListView;
    explicit ColumnHeaderCollection(ListView* view) : m_view(view) {}
    ListView* m_view;
    std::vector<std::unique_ptr<ColumnHeader>> m_columns;
};

class ListItem;

// One cell of a row right of the first column (1 .. ColumnHeaders().Count() - 1, else 380): a view
// onto the row, valid while the row is.
class ListSubItem {
public:
    QString Text() const;
    void SetText(const QString& text);
    // A platform colour value; the list's fore colour until one is set.
    int ForeColor() const;
    void SetForeColor(int color);
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);

private:
    friend class ListItem;
    ListSubItem(const ListItem* item, int index) : m_item(item), m_index(index) {}
    const ListItem* m_item;
    int m_index;
};

class ListItem {
public:
    // The item's position, 1-based.
    int Index() const;
    const QString& Key() const { return m_key; }
    QString Text() const;
    void SetText(const QString& text);
    // 1 .. ColumnHeaders().Count() - 1, else 380.
    QString SubItems(int index) const;
    void SetSubItems(int index, const QString& text);
    ListSubItem ListSubItems(int index) const;
    // The first column's colour and the row's tool tip.
    int ForeColor() const;
    void SetForeColor(int color);
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);
    const QString& Tag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }
    bool Selected() const;
    void SetSelected(bool on);

private:
    friend class ListItemCollection;
    friend class ListView;
    friend class ListSubItem;
    int cellForeColor(int column) const;
    void setCellForeColor(int column, int color) const;
    ListItem(ListView* view, QTreeWidgetItem* item, QString key) : m_view(view), m_item(item), m_key(std::move(key)) {}
    void checkSubItem(int index) const;
    ListView* m_view;
    QTreeWidgetItem* m_item;
    QString m_key;
    QString m_tag;
};

class ListItemCollection {
public:
    // Adds an item at the end (in order when the view is sorted). A key already used raises 35602.
    ListItem& Add(const QString& text, const QString& key = {});
    int Count() const { return int(m_items.size()); }
    // 1-based; out of range raises 35600, an unknown key 35601.
    ListItem& Item(int index) const;
    ListItem& Item(const QString& key) const;
    ListItem& operator()(int index) const { return Item(index); }
    ListItem& operator()(const QString& key) const { return Item(key); }
    void Remove(int index);
    void Remove(const QString& key);
    void Clear();

private:
    friend class ListView;
    friend class ListItem;
    explicit ListItemCollection(ListView* view) : m_view(view) {}
    int indexOf(const ListItem* item) const;
    ListView* m_view;
    std::vector<std::unique_ptr<ListItem>> m_items; // in display order
};

class ListView : public Control {
public:
    ListView(Container* parent, QString name);
    ~ListView() override;

    ColumnHeaderCollection& ColumnHeaders() { return m_columns; }
    ListItemCollection& ListItems() { return m_items; }

    bool Sorted() const { return m_sorted; }
    // true sorts now, and keeps the list sorted.
    void SetSorted(bool on);
    int SortKey() const { return m_sortKey; }
    void SetSortKey(int key);
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order);
    // Sorts once by SortKey and SortOrder.
    void Sort();

    // The focused item; null when there is none.
    ListItem* SelectedItem() const;
    void SetSelectedItem(ListItem* item);
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool on);
    bool FullRowSelect() const { return m_fullRowSelect; }
    void SetFullRowSelect(bool on);
    bool GridLines() const { return m_gridLines; }
    void SetGridLines(bool on);
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool on);
    // Only the report view is offered.
    int View() const { return lvwReport; }

    std::function<void(int ColumnIndex)> ColumnClick;
    std::function<void(ListItem& Item)> ItemClick;

    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

    QTreeWidget* tree() const;

private:
    friend class ColumnHeader;
    friend class ColumnHeaderCollection;
    friend class ListItemCollection;
    friend class ListItem;
    ListItem* itemFor(QTreeWidgetItem* item) const;
    void columnsChanged();
    void fitFirstColumn();
    void forgetRoom();
    ColumnHeaderCollection m_columns;
    ListItemCollection m_items;
    bool m_sorted = false;
    int m_sortKey = 0;
    int m_sortOrder = lvwAscending;
    bool m_multiSelect = false, m_fullRowSelect = false, m_gridLines = false, m_hideSelection = true;
};

} // namespace platform
