// Combo boxes, list boxes and list views.
#include "platform/ui/controls.h"
#include "ui_test_util.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace platform;

struct ListsForm : FormOf<ListsForm> {
    ListsForm() : FormOf("frmLists") {}
    ComboBox* cmbEdit = nullptr;
    ComboBox* cmbList = nullptr;
    ListBox* lstItems = nullptr;
    ListView* lvwAlbums = nullptr;
    // Handlers append here in the order they fire, with the index or text read at that moment.
    // Comparing the whole vector therefore checks the events, their order, their number and the
    // state they saw.
    std::vector<QString> log;

    void CreateControls() override {
        Create(cmbEdit, "cmbEdit");
        Create(cmbList, "cmbList");
        // This style takes no free text, so the two combo boxes cover both kinds: cmbEdit accepts
        // what is typed, cmbList holds to its items.
        cmbList->SetStyle(vbComboDropdownList);
        Create(lstItems, "lstItems");
        Create(lvwAlbums, "lvwAlbums");
        for (ComboBox* c : {cmbEdit, cmbList}) {
            c->Move(0, 0, 2000, 300);
            // The pointer c is captured by value because the loop variable is gone by the time the
            // handler runs.
            c->Click = [this, c] { log.push_back(c->Name() + "_Click " + QString::number(c->ListIndex())); };
            c->Change = [this, c] { log.push_back(c->Name() + "_Change " + c->Text()); };
        }
        lstItems->Click = [this] { log.push_back("lstItems_Click " + QString::number(lstItems->ListIndex())); };
        lvwAlbums->ColumnClick = [this](int column) { log.push_back("ColumnClick " + QString::number(column)); };
        lvwAlbums->ItemClick = [this](ListItem& item) { log.push_back("ItemClick " + item.Text()); };
    }
    // Drops what the handlers logged up to this point of loading, so that a test does not find
    // events of the set-up in its log.
    void Form_Load() override { log.clear(); }
};

class ListsTest : public ::testing::Test {
protected:
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    ListsForm& form = ListsForm::Get();
};

// --- combo boxes -------------------------------------------------------------------------------

TEST_F(ListsTest, AddingItemsSelectsNothingAndKeepsTheText) {
    for (ComboBox* c : {form.cmbEdit, form.cmbList}) {
        // The editable box keeps any text. The drop-down list refuses, with error 383, a text that
        // matches none of its items, and here it has none yet.
        if (c == form.cmbEdit) c->SetText("typed");
        else EXPECT_EQ(Try([&] { c->SetText("nothing"); }).Number, 383);
        // Setting the text may itself log a Change, so the log is emptied before the part that
        // must stay silent.
        form.log.clear();
        c->AddItem("Beta");
        // Inserting at 0 puts Alpha ahead of Beta, and NewIndex then reports 0, the place of the
        // item added last, not the end of the list.
        c->AddItem("Alpha", 0);
        EXPECT_EQ(c->ListIndex(), -1) << c->Name().toStdString();
        EXPECT_EQ(c->Text(), c == form.cmbEdit ? "typed" : "");
        EXPECT_EQ(c->ListCount(), 2);
        EXPECT_EQ(c->List(0), "Alpha");
        // Reading past the end gives an empty string, while inserting past the end, as in the last
        // check of this loop, raises an error.
        EXPECT_EQ(c->List(5), "");
        EXPECT_EQ(c->NewIndex(), 0);
        EXPECT_TRUE(form.log.empty()) << "adding items fires nothing";
        EXPECT_EQ(Try([&] { c->AddItem("x", 5); }).Number, errInvalidCall);
    }
}

TEST_F(ListsTest, ListIndexFromCodeFiresClickOnceWhenItChanges) {
    ComboBox& c = *form.cmbList;
    for (const char* t : {"A", "B", "C"}) c.AddItem(t);
    c.SetListIndex(1);
    // Setting the same index again must not log a second Click. Clearing with -1 is a change and
    // does log one.
    c.SetListIndex(1);
    c.SetListIndex(-1);
    EXPECT_EQ(form.log, (std::vector<QString>{"cmbList_Click 1", "cmbList_Click -1"}));
    // Three items allow -1 to 2, so these are the nearest values outside on either side.
    for (int bad : {-2, 3}) EXPECT_EQ(Try([&] { c.SetListIndex(bad); }).Number, 380);

    form.log.clear();
    c.SetText("c"); // a drop-down list takes the text of one of its items, whatever its case
    EXPECT_EQ(c.ListIndex(), 2);
    EXPECT_EQ(c.Text(), "C");
    // Goes straight to the Qt widget and past the control's own setters. The Click must still
    // arrive and ListIndex must follow.
    static_cast<QComboBox*>(c.widget())->setCurrentIndex(0); // as the user picks an item
    EXPECT_EQ(form.log, (std::vector<QString>{"cmbList_Click 2", "cmbList_Click 0"}));
}

TEST_F(ListsTest, RemovingItemsKeepsListIndexOnTheSameItemOrClearsIt) {
    const struct {
        // With C selected at 2, removing A moves it to 1, removing D behind it leaves it at 2, and
        // removing C itself gives -1. With nothing selected, a removal must not select anything.
        int selected, removed, after;
    } cases[] = {{2, 0, 1}, {2, 3, 2}, {2, 2, -1}, {-1, 1, -1}};
    for (const auto& k : cases) {
        for (ComboBox* c : {form.cmbEdit, form.cmbList}) {
            // Items stay in the controls from one case to the next, so the four letters are put in
            // afresh.
            c->Clear();
            for (const char* t : {"A", "B", "C", "D"}) c->AddItem(t);
            c->SetListIndex(k.selected);
            c->RemoveItem(k.removed);
            EXPECT_EQ(c->ListIndex(), k.after) << c->Name().toStdString() << " " << k.selected << "/" << k.removed;
            // The widget's own index has to agree with ListIndex, or the box would show a
            // different item from the one the program reads.
            EXPECT_EQ(static_cast<QComboBox*>(c->widget())->currentIndex(), k.after);
        }
        form.lstItems->Clear();
        for (const char* t : {"A", "B", "C", "D"}) form.lstItems->AddItem(t);
        form.lstItems->SetListIndex(k.selected);
        form.lstItems->RemoveItem(k.removed);
        EXPECT_EQ(form.lstItems->ListIndex(), k.after) << "list " << k.selected << "/" << k.removed;
    }
    EXPECT_EQ(Try([&] { form.lstItems->RemoveItem(9); }).Number, errInvalidCall);
}

TEST_F(ListsTest, ItemDataAndSortedInsertion) {
    // Combo box and list box offer these methods without a common base for them, so the lambdas
    // pick the type. Exactly one of the two casts succeeds for each control.
    for (Control* c : std::initializer_list<Control*>{form.cmbList, form.lstItems}) {
        auto* combo = dynamic_cast<ComboBox*>(c);
        auto* list = dynamic_cast<ListBox*>(c);
        const auto add = [&](const QString& t) { combo ? combo->AddItem(t) : list->AddItem(t); };
        const auto text = [&](int i) { return combo ? combo->List(i) : list->List(i); };
        // Sorted insertion can put an item anywhere, so its data is attached through NewIndex.
        // Using the last index instead would mark the wrong item.
        const auto setData = [&](int v) { combo ? combo->SetItemData(combo->NewIndex(), v) : list->SetItemData(list->NewIndex(), v); };
        const auto data = [&](int i) { return combo ? combo->ItemData(i) : list->ItemData(i); };
        combo ? combo->SetSorted(true) : list->SetSorted(true);
        int n = 0;
        // The data numbers follow the order of adding: pear 1, Apple 2, fig 3, apple 4, Banana 5.
        // After sorting, Apple is first with 2 and pear last with 1, which shows that data moves
        // along with its item.
        for (const char* t : {"pear", "Apple", "fig", "apple", "Banana"}) {
            add(t);
            setData(++n);
        }
        // Case is ignored in the comparison, and Apple and apple, being equal, stay in the order
        // they were added.
        const QStringList order = {"Apple", "apple", "Banana", "fig", "pear"};
        for (int i = 0; i < order.size(); ++i) EXPECT_EQ(text(i), order[i]) << c->Name().toStdString();
        EXPECT_EQ(data(0), 2);
        EXPECT_EQ(data(1), 4);
        EXPECT_EQ(data(4), 1);
        EXPECT_EQ(Try([&] { (void)data(5); }).Number, 381);
    }
}

TEST_F(ListsTest, TypingInADropDownComboFiresChangeAndLeavesTheList) {
    ComboBox& c = *form.cmbEdit;
    c.AddItem("Alpha");
    c.AddItem("Beta");
    c.SetListIndex(1);
    EXPECT_EQ(c.Text(), "Beta");
    QLineEdit* edit = static_cast<QComboBox*>(c.widget())->lineEdit();
    // Position 4 is the end of "Beta", so the typed letter is appended.
    edit->setCursorPosition(4);
    uitest::key(edit, Qt::Key_X, "x");
    EXPECT_EQ(c.Text(), "Betax");
    // The text no longer matches the chosen item, so the index falls to -1. The expected log holds
    // no Click for this, just the Change.
    EXPECT_EQ(c.ListIndex(), -1);
    c.SetText("Gamma");
    // The repeated text is no change and must log nothing.
    c.SetText("Gamma");
    EXPECT_EQ(form.log, (std::vector<QString>{"cmbEdit_Click 1", "cmbEdit_Change Betax", "cmbEdit_Change Gamma"}));
}

TEST_F(ListsTest, ListBoxSelection) {
    ListBox& l = *form.lstItems;
    for (const char* t : {"A", "B", "C"}) l.AddItem(t);
    l.SetListIndex(2);
    EXPECT_EQ(l.Text(), "C");
    EXPECT_TRUE(l.Selected(2));
    // Turning on item 0 turns off item 2 and fires Click, since the one selected item and
    // ListIndex are the same thing in this mode.
    l.SetSelected(0, true); // single selection: that is ListIndex
    EXPECT_FALSE(l.Selected(2));
    static_cast<QListWidget*>(l.widget())->setCurrentRow(1); // as the user does
    EXPECT_EQ(form.log, (std::vector<QString>{"lstItems_Click 2", "lstItems_Click 0", "lstItems_Click 1"}));

    form.log.clear();
    l.SetMultiSelect(vbMultiSelectSimple);
    EXPECT_TRUE(l.Selected(1)) << "the selection stays when the list turns multi-selection";
    // Starting with item 1 selected, these three calls leave items 0 and 2, hence the count of 2.
    l.SetSelected(0, true);
    l.SetSelected(1, false);
    l.SetSelected(2, true);
    EXPECT_EQ(l.SelCount(), 2);
    EXPECT_TRUE(l.Selected(0));
    EXPECT_FALSE(l.Selected(1));
    EXPECT_TRUE(form.log.empty()) << "Selected from code in a multi-selection list fires nothing";
    EXPECT_EQ(Try([&] { (void)l.Selected(3); }).Number, 381);
}

// --- list views --------------------------------------------------------------------------------

QStringList texts(ListView& v) {
    QStringList out;
    // Reads the order the control reports, counting from 1. The function below reads the order of
    // the tree's rows, counting from 0, and the sort test needs both to agree.
    for (int i = 1; i <= v.ListItems().Count(); ++i) out << v.ListItems()(i).Text();
    return out;
}

QStringList shownOrder(ListView& v) {
    QStringList out;
    QTreeWidget* t = v.tree();
    for (int i = 0; i < t->topLevelItemCount(); ++i) out << t->topLevelItem(i)->text(0);
    return out;
}

TEST_F(ListsTest, ListViewSortsByColumnAndOrder) {
    ListView& v = *form.lvwAlbums;
    v.ColumnHeaders().Add("Name", 2000);
    v.ColumnHeaders().Add("Date", 1500);
    const struct {
        const char* name;
        const char* date;
    } rows[] = {{"beta", "2021"}, {"Alpha", "2023"}, {"gamma", "2019"}, {"alpha", "2020"}};
    // Add returns the new item, so its date can be set in the same statement. Sub-item 1 is the
    // second column.
    for (const auto& r : rows) v.ListItems().Add(r.name).SetSubItems(1, r.date);
    EXPECT_EQ(texts(v), (QStringList{"beta", "Alpha", "gamma", "alpha"})) << "unsorted: as added";

    const struct {
        // Sort key 0 is the item's own text and 1 is its first sub-item, here the date.
        int key, order;
        QStringList expected;
    } cases[] = {
        {0, lvwAscending, {"Alpha", "alpha", "beta", "gamma"}},  // case ignored, equal keys keep their order
        {0, lvwDescending, {"gamma", "beta", "Alpha", "alpha"}},
        {1, lvwAscending, {"gamma", "alpha", "beta", "Alpha"}},
        {1, lvwDescending, {"Alpha", "beta", "alpha", "gamma"}},
    };
    // Descending is more than the ascending list reversed: Alpha still stands before alpha,
    // because equal keys keep their order both ways.
    for (const auto& c : cases) {
        v.SetSortKey(c.key);
        v.SetSortOrder(c.order);
        v.SetSorted(true);
        EXPECT_EQ(texts(v), c.expected) << c.key << "/" << c.order;
        EXPECT_EQ(shownOrder(v), c.expected) << "the rows are shown in that order";
        // Index follows the sorted place, not the order of adding.
        EXPECT_EQ(v.ListItems()(1).Index(), 1);
        // Sorting is switched off so that the next key and order are both set before the list
        // sorts again.
        v.SetSorted(false);
    }
    v.SetSorted(true);
    // Here key and order change while sorting is on, and the list must follow at once.
    v.SetSortKey(0);
    v.SetSortOrder(lvwAscending);
    v.ListItems().Add("Delta");
    EXPECT_EQ(texts(v), (QStringList{"Alpha", "alpha", "beta", "Delta", "gamma"})) << "a sorted list stays sorted as items come";
}

TEST_F(ListsTest, ListItemsAndSubItems) {
    ListView& v = *form.lvwAlbums;
    v.ColumnHeaders().Add("Name");
    v.ColumnHeaders().Add("Pages");
    EXPECT_EQ(v.ColumnHeaders().Count(), 2);
    // A column added without a width gets 1440 twips, which is 96 pixels at 15 twips each.
    EXPECT_DOUBLE_EQ(v.ColumnHeaders()(2).Width(), 1440);
    EXPECT_EQ(v.tree()->header()->sectionSize(1), 96);
    ListItem& a = v.ListItems().Add("Holiday", "k1");
    a.SetSubItems(1, "24");
    a.SetTag("C:\\Albums\\Holiday");
    ListItem& b = v.ListItems().Add("Wedding", "k2");
    EXPECT_EQ(a.SubItems(1), "24");
    EXPECT_EQ(v.tree()->topLevelItem(0)->text(1), "24");
    // Two columns leave room for one sub-item. Index 0 is refused too: the item's own text is not
    // reachable as a sub-item.
    EXPECT_EQ(Try([&] { (void)a.SubItems(2); }).Number, 380);
    EXPECT_EQ(Try([&] { (void)a.SubItems(0); }).Number, 380);
    EXPECT_EQ(Try([&] { v.ListItems().Add("Again", "k1"); }).Number, 35602);
    // Compares addresses: looking up by key must give the very object that Add returned.
    EXPECT_EQ(&v.ListItems().Item("k2"), &b);
    EXPECT_EQ(Try([&] { (void)v.ListItems()(3); }).Number, 35600);

    EXPECT_EQ(v.SelectedItem(), nullptr);
    b.SetSelected(true);
    EXPECT_EQ(v.SelectedItem(), &b);
    a.SetSelected(true);
    EXPECT_FALSE(b.Selected()) << "one selected item at a time";
    // Removes a, which must not be used from here on. The reference b has to stay valid, and its
    // index moves down from 2 to 1.
    v.ListItems().Remove(1);
    EXPECT_EQ(v.ListItems().Count(), 1);
    EXPECT_EQ(b.Index(), 1);
    EXPECT_EQ(v.tree()->topLevelItemCount(), 1);
    v.ListItems().Clear();
    EXPECT_EQ(v.ListItems().Count(), 0);
}

TEST_F(ListsTest, ListViewEventsCarryTheColumnAndTheItem) {
    ListView& v = *form.lvwAlbums;
    v.ColumnHeaders().Add("Name");
    v.ColumnHeaders().Add("Pages");
    v.ListItems().Add("Holiday");
    // Emits Qt's own signals in place of real clicks. Qt counts sections from 0, so section 1 must
    // arrive in ColumnClick as column 2.
    emit v.tree()->header()->sectionClicked(1);
    emit v.tree()->itemClicked(v.tree()->topLevelItem(0), 0);
    EXPECT_EQ(form.log, (std::vector<QString>{"ColumnClick 2", "ItemClick Holiday"}));
}

} // namespace
