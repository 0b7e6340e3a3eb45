#pragma once
// Combo boxes and list boxes. Indices are 0-based; ListIndex -1 selects nothing. The list keeps the
// platform's rules where Qt's differ: adding the first item selects nothing, removing the selected
// item leaves none selected, and setting ListIndex from code fires Click (once, and only when it
// changes). Each item carries an ItemData number.

#include "platform/ui/control.h"

class QComboBox;
class QListWidget;

namespace platform {

enum ComboBoxStyleConstants : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };
enum MultiSelectConstants : int { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };

class ComboBox : public Control {
public:
    ComboBox(Container* parent, QString name);

    // vbComboDropdown (and vbComboSimple) have an edit field; vbComboDropdownList only the list.
    int Style() const { return m_style; }
    void SetStyle(int style);
    // Inserts at index (-1: at the end, or in order when Sorted); beyond the end raises 5.
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    // An item's text; "" for an index that is not in the list.
    QString List(int index) const;
    void SetList(int index, const QString& text);
    int ListCount() const;
    int ListIndex() const { return m_listIndex; }
    // -1 .. ListCount - 1, else 380; fires Click when it changes.
    void SetListIndex(int index);
    // The index of the item added last.
    int NewIndex() const { return m_newIndex; }
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool on) { m_sorted = on; }
    // The edit field (the selected item's text for a drop-down list). A drop-down list takes only
    // the text of one of its items (it selects that item), else raises 383.
    QString Text() const;
    void SetText(const QString& text);
    int ItemData(int index) const;
    void SetItemData(int index, int value);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);

    std::function<void()> Change;

    void CopyPropertiesFrom(const Control& other) override;
    void Disposing() override;

private:
    QComboBox* combo() const;
    void wireEditor();
    void checkIndex(int index) const;
    // Shows m_listIndex (and keeps the edit text) without firing events.
    void syncWidget(const QString& editText);
    int m_style = vbComboDropdown;
    int m_listIndex = -1;
    int m_newIndex = -1;
    bool m_sorted = false;
    bool m_updating = false;
};

class ListBox : public Control {
public:
    ListBox(Container* parent, QString name);

    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    void SetList(int index, const QString& text);
    int ListCount() const;
    int ListIndex() const { return m_listIndex; }
    void SetListIndex(int index);
    int NewIndex() const { return m_newIndex; }
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool on) { m_sorted = on; }
    // The text of the item at ListIndex.
    QString Text() const { return List(m_listIndex); }
    bool Selected(int index) const;
    // In a single-selection list this sets ListIndex (and fires Click).
    void SetSelected(int index, bool on);
    int SelCount() const;
    int MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(int mode);
    int TopIndex() const;
    void SetTopIndex(int index);
    int ItemData(int index) const;
    void SetItemData(int index, int value);

    void CopyPropertiesFrom(const Control& other) override;

private:
    QListWidget* list() const;
    void checkIndex(int index) const;
    void syncWidget();
    int m_listIndex = -1;
    int m_newIndex = -1;
    int m_multiSelect = vbMultiSelectNone;
    bool m_sorted = false;
    bool m_updating = false;
};

// Where text goes in a sorted list: after the items that sort before it or equal it, ignoring case.
int SortedInsertPosition(const QStringList& items, const QString& text);

} // namespace platform
