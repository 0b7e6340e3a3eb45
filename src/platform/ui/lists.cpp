/*
 * Wraps QComboBox and QListWidget as list controls that keep their own selected index and raise
 * their own events. The widget holds the texts and item numbers, while m_listIndex decides which
 * item counts as selected. Changes made by code set m_updating, so the Qt signal handlers can tell
 * them from the user's. After a change the index is corrected first and syncWidget then carries it
 * to the widget, which undoes any selection Qt made by itself.
 */
#include "platform/ui/lists.h"

#include "platform/errors.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace platform {

namespace {
// Three errors for three cases: this one for reading or writing an entry by a bad index, the next
// for a bad position in AddItem or RemoveItem, the last for a bad property value.
[[noreturn]] void invalidArrayIndex() { Raise(errInvalidPropertyArrayIndex, QStringLiteral("Invalid property array index")); }
[[noreturn]] void invalidCall() { Raise(errInvalidCall, QStringLiteral("Invalid procedure call or argument")); }
[[noreturn]] void invalidValue() { Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value")); }

// One ItemData number per item, beside its text.
constexpr int kItemDataRole = Qt::UserRole + 1;

// A list's items with their data, in place of the items it had; both list controls copy alike.
template <class List>
void CopyItems(List& to, const List& from) {
    to.Clear();
    for (int i = 0; i < from.ListCount(); ++i) {
        to.AddItem(from.List(i));
        to.SetItemData(i, from.ItemData(i));
    }
}

// A drop-down whose open list is as wide as its widest entry, at least as wide as the box: the
// style's own list would shorten a long entry to fit the box's width.
class ComboWidget : public QComboBox {
public:
    // setItemDelegate does not take ownership, so the combo box is made the delegate's parent and
    // deletes it.
    ComboWidget() { setItemDelegate(new QStyledItemDelegate(this)); }

    void showPopup() override {
        QAbstractItemView* list = view();
        // Room for the scroll bar is added only when there are more entries than the list shows at
        // once: with a limit of 8, from the ninth entry on.
        const int bar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
        // Worked out at each opening, since the entries may have changed. A widest entry of 180
        // pixels, a bar of 16 and a frame of 1 give 180 + 16 + 2 = 198; a wider box still decides.
        list->setMinimumWidth(list->sizeHintForColumn(modelColumn()) + bar + 2 * list->frameWidth());
        QComboBox::showPopup();
    }
};

} // namespace

// Expects the items to be in case-insensitive order already, as it searches by halving. Equal
// texts go after those present: into "Apple", "pear" the text "PEAR" goes at 2 and "Banana" at 1.
int SortedInsertPosition(const QStringList& items, const QString& text) {
    const auto it = std::upper_bound(items.begin(), items.end(), text, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return int(it - items.begin());
}

// --- ComboBox ----------------------------------------------------------------------------------

ComboBox::ComboBox(Container* parent, QString name) : Control(parent, std::move(name), new ComboWidget) {
    setDefaultColors(vbWindowBackground, vbWindowText);
    combo()->setEditable(true);
    // Without this, pressing Enter in the edit field would add the typed text to the list.
    combo()->setInsertPolicy(QComboBox::NoInsert);
    combo()->setMaxVisibleItems(8);
    QObject::connect(combo(), &QComboBox::currentIndexChanged, [this](int index) {
        // Ignores changes made by this class's own code and those that leave the index as it is,
        // so Click is raised once per real change.
        if (m_updating || index == m_listIndex) return;
        m_listIndex = index; // the user picked an item
        Fire("Click", Click);
    });
    wireEditor();
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

// Must run again whenever the box becomes editable, because Qt then creates a new line edit
// without these connections. A box that is not editable has none, and nothing is wired.
void ComboBox::wireEditor() {
    QLineEdit* edit = combo() ? combo()->lineEdit() : nullptr;
    if (!edit) return;
    forwardEventsFrom(edit);
    QObject::connect(edit, &QLineEdit::textEdited, [this, edit](const QString& text) {
        if (m_updating) return;
        // Typing leaves the list: no item is selected any more.
        if (m_listIndex != -1) {
            // Setting the index to -1 empties the edit field and syncWidget writes the text back,
            // which puts the caret at the end. Restoring it lets the user go on typing in the
            // middle of a word.
            const int caret = edit->cursorPosition();
            m_listIndex = -1;
            syncWidget(text);
            edit->setCursorPosition(caret);
        }
        Fire("Change", Change);
    });
}

// Carries m_listIndex and the given edit text to the widget without raising events. The index goes
// first, because setting it overwrites the edit field. m_updating is a plain flag, not a counter:
// it is false on return, even if the caller had set it.
void ComboBox::syncWidget(const QString& editText) {
    QComboBox* c = combo();
    if (!c) return;
    m_updating = true;
    c->setCurrentIndex(m_listIndex);
    if (c->isEditable() && c->currentText() != editText) c->setEditText(editText);
    m_updating = false;
}

void ComboBox::checkIndex(int index) const {
    if (index < 0 || index >= ListCount()) invalidArrayIndex();
}

void ComboBox::SetStyle(int style) {
    if (style < vbComboDropdown || style > vbComboDropdownList) invalidValue();
    // Read before the switch, since Text takes its value from the edit field or from the selected
    // item depending on whether the box is editable.
    const QString text = Text();
    m_style = style;
    QComboBox* c = combo();
    if (!c) return;
    const bool editable = style != vbComboDropdownList;
    // Two styles that are both editable differ only in m_style here; the widget and its line edit
    // stay.
    if (c->isEditable() == editable) return;
    m_updating = true;
    c->setEditable(editable);
    m_updating = false;
    if (editable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        wireEditor();
    }
    syncWidget(text);
}

void ComboBox::AddItem(const QString& text, int index) {
    QComboBox* c = combo();
    const int count = ListCount();
    if (index < -1 || index > count) invalidCall();
    int pos = index;
    // An explicit position wins even in a sorted list; sorting applies only when -1 is passed.
    if (pos < 0) {
        QStringList items;
        for (int i = 0; i < count; ++i) items << c->itemText(i);
        pos = m_sorted ? SortedInsertPosition(items, text) : count;
    }
    // Qt may select the first item put into an empty box and change the edit text with it. The
    // text is saved here and written back by syncWidget.
    const QString edit = Text();
    m_updating = true;
    c->insertItem(pos, text);
    c->setItemData(pos, 0, kItemDataRole);
    m_updating = false;
    // Keeps the same item selected: with index 2, an insertion at 1 makes it 3 and one at 3 leaves
    // it. With nothing selected, -1 is below any position and stays.
    if (m_listIndex >= pos) ++m_listIndex;
    m_newIndex = pos;
    syncWidget(edit);
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) invalidCall();
    QString edit = Text();
    m_updating = true;
    combo()->removeItem(index);
    m_updating = false;
    // Removing the selected item leaves none selected, but an editable box keeps its text as if it
    // had been typed. Removing an earlier item moves the index down by one.
    if (index == m_listIndex) {
        m_listIndex = -1;
        if (m_style == vbComboDropdownList) edit.clear();
    } else if (index < m_listIndex) {
        --m_listIndex;
    }
    syncWidget(edit);
}

void ComboBox::Clear() {
    m_updating = true;
    combo()->clear();
    if (combo()->isEditable()) combo()->setEditText(QString());
    m_updating = false;
    m_listIndex = -1;
}

// Gives an empty text for a bad index instead of raising; Text and SetListIndex rely on that for
// -1.
QString ComboBox::List(int index) const {
    return index >= 0 && index < ListCount() ? combo()->itemText(index) : QString();
}

void ComboBox::SetList(int index, const QString& text) {
    checkIndex(index);
    const QString edit = Text();
    m_updating = true;
    combo()->setItemText(index, text);
    m_updating = false;
    // If the selected entry was renamed, the edit field takes the new text; otherwise it keeps
    // what it showed.
    syncWidget(index == m_listIndex ? text : edit);
}

int ComboBox::ListCount() const { return combo() ? combo()->count() : 0; }

void ComboBox::SetListIndex(int index) {
    if (index < -1 || index >= ListCount()) invalidValue();
    // Setting the index it already has raises no Click. A real change does, after the widget has
    // been brought up to date, just as when the user picks an item.
    if (index == m_listIndex) return;
    m_listIndex = index;
    syncWidget(List(index));
    Fire("Click", Click);
}

QString ComboBox::Text() const {
    QComboBox* c = combo();
    if (!c) return {};
    if (!c->isEditable()) return List(m_listIndex);
    return c->currentText();
}

void ComboBox::SetText(const QString& text) {
    QComboBox* c = combo();
    if (!c) return;
    // A box that is not editable can only take a text from its list: the first match regardless of
    // case is selected, which may raise Click, and without a match the call fails.
    if (!c->isEditable()) {
        for (int i = 0; i < ListCount(); ++i) {
            if (c->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
                SetListIndex(i);
                return;
            }
        }
        Raise(errPropertyReadOnly, QStringLiteral("'Text' property is read-only"));
    }
    if (text == c->currentText()) return;
    // The selection survives only if the item's text equals the new one exactly, case included.
    if (m_listIndex >= 0 && c->itemText(m_listIndex) != text) m_listIndex = -1;
    syncWidget(text);
    Fire("Change", Change);
}

int ComboBox::ItemData(int index) const {
    checkIndex(index);
    return combo()->itemData(index, kItemDataRole).toInt();
}

void ComboBox::SetItemData(int index, int value) {
    checkIndex(index);
    combo()->setItemData(index, value, kItemDataRole);
}

int ComboBox::SelStart() const {
    const QLineEdit* e = combo() ? combo()->lineEdit() : nullptr;
    if (!e) return 0;
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void ComboBox::SetSelStart(int start) {
    if (start < 0) invalidValue();
    // A start past the end is cut to the text's length. Moving the caret also drops the selection,
    // so SelStart has to be set before SelLength.
    if (QLineEdit* e = combo() ? combo()->lineEdit() : nullptr) e->setCursorPosition(std::min<int>(start, e->text().size()));
}

int ComboBox::SelLength() const {
    const QLineEdit* e = combo() ? combo()->lineEdit() : nullptr;
    return e ? int(e->selectedText().size()) : 0;
}

void ComboBox::SetSelLength(int length) {
    if (length < 0) invalidValue();
    QLineEdit* e = combo() ? combo()->lineEdit() : nullptr;
    if (!e) return;
    const int start = SelStart();
    // Cut to what follows the start: in a text of 5 characters with start 3, a length of 10
    // selects 2.
    e->setSelection(start, std::min<int>(length, e->text().size() - start));
}

void ComboBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const ComboBox&>(other);
    SetStyle(o.m_style);
    m_sorted = o.m_sorted;
    CopyItems(*this, o);
    // The copied list has no item selected, so only the text of an editable box is carried over,
    // not its ListIndex.
    if (combo()->isEditable()) syncWidget(o.Text());
}

void ComboBox::Disposing() {
    Change = nullptr;
    Control::Disposing();
}

// --- ListBox -----------------------------------------------------------------------------------

ListBox::ListBox(Container* parent, QString name) : Control(parent, std::move(name), new QListWidget) {
    setDefaultColors(vbWindowBackground, vbWindowText);
    QListWidget* l = list();
    forwardEventsFrom(l->viewport());
    // With single selection the current row is the selection, so this signal is enough. In the
    // other modes the handler below takes over; each handler ignores the other's modes, so one
    // click is not reported twice.
    QObject::connect(l, &QListWidget::currentRowChanged, [this](int row) {
        if (m_updating || m_multiSelect != vbMultiSelectNone || row == m_listIndex) return;
        m_listIndex = row;
        Fire("Click", Click);
    });
    QObject::connect(l, &QListWidget::itemSelectionChanged, [this] {
        if (m_updating || m_multiSelect == vbMultiSelectNone) return;
        // With multiple selection the index means the row with the focus, which need not be
        // selected.
        m_listIndex = list()->currentRow();
        Fire("Click", Click);
    });
}

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(widget()); }

void ListBox::checkIndex(int index) const {
    if (index < 0 || index >= ListCount()) invalidArrayIndex();
}

void ListBox::syncWidget() {
    QListWidget* l = list();
    if (!l) return;
    m_updating = true;
    const QModelIndex index = m_listIndex >= 0 ? l->model()->index(m_listIndex, 0) : QModelIndex();
    if (m_multiSelect == vbMultiSelectNone) {
        // Current row and selection move together with single selection. For -1 the index is
        // invalid, and the selection is cleared explicitly.
        l->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        if (!index.isValid()) l->clearSelection();
    } else {
        // Moves the focus alone; selecting here would disturb the rows the user has chosen.
        l->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    m_updating = false;
}

void ListBox::AddItem(const QString& text, int index) {
    QListWidget* l = list();
    const int count = ListCount();
    if (index < -1 || index > count) invalidCall();
    int pos = index;
    if (pos < 0) {
        QStringList items;
        for (int i = 0; i < count; ++i) items << l->item(i)->text();
        pos = m_sorted ? SortedInsertPosition(items, text) : count;
    }
    auto* item = new QListWidgetItem(text);
    item->setData(kItemDataRole, 0);
    // The insertion may make Qt change the current row; the flag keeps that from being taken for a
    // click, and syncWidget then restores the row.
    m_updating = true;
    l->insertItem(pos, item);
    m_updating = false;
    if (m_listIndex >= pos) ++m_listIndex;
    m_newIndex = pos;
    syncWidget();
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) invalidCall();
    m_updating = true;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list()->takeItem(index);
    m_updating = false;
    if (index == m_listIndex) m_listIndex = -1;
    else if (index < m_listIndex) --m_listIndex;
    syncWidget();
}

void ListBox::Clear() {
    m_updating = true;
    list()->clear();
    m_updating = false;
    m_listIndex = -1;
}

QString ListBox::List(int index) const {
    return index >= 0 && index < ListCount() ? list()->item(index)->text() : QString();
}

void ListBox::SetList(int index, const QString& text) {
    checkIndex(index);
    list()->item(index)->setText(text);
}

int ListBox::ListCount() const { return list() ? list()->count() : 0; }

void ListBox::SetListIndex(int index) {
    if (index < -1 || index >= ListCount()) invalidValue();
    if (index == m_listIndex) return;
    m_listIndex = index;
    syncWidget();
    // With multiple selection syncWidget moved only the focus, so the row is selected here as
    // well. The flag holds back the signal, leaving the single Click below.
    if (m_multiSelect != vbMultiSelectNone && index >= 0) {
        m_updating = true;
        list()->item(index)->setSelected(true);
        m_updating = false;
    }
    Fire("Click", Click);
}

bool ListBox::Selected(int index) const {
    checkIndex(index);
    return list()->item(index)->isSelected();
}

void ListBox::SetSelected(int index, bool on) {
    checkIndex(index);
    // With single selection this works through ListIndex and so raises Click on a change.
    // Deselecting a row that is not the selected one does nothing. In the other modes the row is
    // switched silently and ListIndex stays.
    if (m_multiSelect == vbMultiSelectNone) {
        if (on) SetListIndex(index);
        else if (index == m_listIndex) SetListIndex(-1);
        return;
    }
    m_updating = true;
    list()->item(index)->setSelected(on);
    m_updating = false;
}

int ListBox::SelCount() const { return list() ? int(list()->selectedItems().size()) : 0; }

void ListBox::SetMultiSelect(int mode) {
    if (mode < vbMultiSelectNone || mode > vbMultiSelectExtended) invalidValue();
    m_multiSelect = mode;
    // Indexed by the mode itself, so the order must match the vbMultiSelect values. The range
    // check above also guards this access.
    const QAbstractItemView::SelectionMode modes[] = {QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection,
                                                      QAbstractItemView::ExtendedSelection};
    m_updating = true;
    list()->setSelectionMode(modes[mode]);
    m_updating = false;
    // On return to single selection this reduces several selected rows to the one at ListIndex, or
    // to none.
    syncWidget();
}

int ListBox::TopIndex() const {
    if (!list() || ListCount() == 0) return 0;
    // Takes the row under the point just inside the top left corner; where no item lies there the
    // row is -1 and 0 is returned.
    const int row = list()->indexAt(QPoint(1, 1)).row();
    return row < 0 ? 0 : row;
}

void ListBox::SetTopIndex(int index) {
    checkIndex(index);
    // The list cannot scroll past its end, so for one of the last rows TopIndex may afterwards
    // report a smaller number.
    list()->scrollToItem(list()->item(index), QAbstractItemView::PositionAtTop);
}

int ListBox::ItemData(int index) const {
    checkIndex(index);
    return list()->item(index)->data(kItemDataRole).toInt();
}

void ListBox::SetItemData(int index, int value) {
    checkIndex(index);
    list()->item(index)->setData(kItemDataRole, value);
}

void ListBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const ListBox&>(other);
    // Texts and item numbers are copied after the mode. The other list's selection is not, so
    // ListIndex ends at -1.
    SetMultiSelect(o.m_multiSelect);
    m_sorted = o.m_sorted;
    CopyItems(*this, o);
}

} // namespace platform
