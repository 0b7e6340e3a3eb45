// List views: column keys, the colour and tool tip of a row and of its cells, and Click on the rows.
#include "platform/ui/controls.h"
#include "ui_test_util.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace platform;

struct CellsForm : FormOf<CellsForm> {
    CellsForm() : FormOf("frmCells") {}
    ListView* LV1 = nullptr;
    // Counts runs of the Click handler set in CreateControls, so a test can tell one Click from
    // none or from two.
    int clicks = 0;

    void CreateControls() override {
        Create(LV1, "LV1");
        LV1->Move(0, 0, 4000, 2000);
        LV1->Click = [this] { ++clicks; };
    }
};

class ListViewCellsTest : public ::testing::Test {
protected:
    // Unloads the form a test used, then works off pending events, so that nothing queued for its
    // widgets runs into the next test.
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    CellsForm& form = CellsForm::Get();
};

TEST_F(ListViewCellsTest, ColumnsTakeAKeyAndGoInAtTheRight) {
    ColumnHeaderCollection& headers = form.LV1->ColumnHeaders();
    headers.Add(1, "col1", "Name", 1600);
    headers.Add(2, "col2", "Date", 1775);
    // Columns count from 1 in the collection but from 0 in the tree, so column 2 here is header
    // section 1 in the text check below.
    EXPECT_EQ(headers.Item("col2").Index(), 2);
    EXPECT_EQ(headers(1).Key(), "col1");
    EXPECT_DOUBLE_EQ(headers(2).Width(), 1775);
    EXPECT_EQ(form.LV1->tree()->headerItem()->text(1), "Date");

    // With two columns present, 3 is the index that appends. Index 1 would insert and 4 would
    // leave a gap, and both give 35600. The last row uses the good index 3, so its error 35602 can
    // come from nothing but the repeated key.
    const struct {
        const char* label;
        int index;
        const char* key;
        int error;
    } refused[] = {{"in the middle", 1, "col3", 35600}, {"past the end", 4, "col3", 35600}, {"a used key", 3, "col1", 35602}};
    for (const auto& r : refused)
        EXPECT_EQ(Try([&] { headers.Add(r.index, r.key, "x"); }).Number, r.error) << r.label;
    // A refused Add must leave no half-made column behind.
    EXPECT_EQ(headers.Count(), 2);
    EXPECT_EQ(Try([&] { (void)headers.Item("nothing"); }).Number, 35601);
}

TEST_F(ListViewCellsTest, RowsAndCellsHaveTheirOwnColourAndToolTip) {
    ListView& v = *form.LV1;
    // Three columns give a row the sub-items 1 and 2, which is why 0 and 3 are refused at the end
    // of the test.
    v.ColumnHeaders().Add("Name");
    v.ColumnHeaders().Add("Date");
    v.ColumnHeaders().Add("Order");
    ListItem& row = v.ListItems().Add("Trip", "key_Trip");
    row.SetSubItems(1, "2020-11-04");
    EXPECT_EQ(row.ForeColor(), v.ForeColor()) << "the list's colour until one is set";
    EXPECT_EQ(row.ListSubItems(2).ForeColor(), v.ForeColor());

    const int grey = 0xC0C0C0;
    row.SetForeColor(grey);
    row.SetToolTipText("ordered");
    // Red sits in the low byte of a colour, so 0x0000FF is red and must reach Qt as QColor(255, 0,
    // 0). The grey above has three equal bytes and could not show a swap of red and blue.
    row.ListSubItems(1).SetForeColor(0x0000FF);
    row.ListSubItems(1).SetToolTipText("date");
    row.ListSubItems(2).SetText("4711");

    QTreeWidgetItem* item = v.tree()->topLevelItem(0);
    EXPECT_EQ(row.ForeColor(), grey);
    EXPECT_EQ(item->foreground(0).color(), QColor(192, 192, 192));
    EXPECT_EQ(item->toolTip(0), "ordered");
    EXPECT_EQ(row.ListSubItems(1).ForeColor(), 0x0000FF);
    EXPECT_EQ(item->foreground(1).color(), QColor(255, 0, 0));
    EXPECT_EQ(item->toolTip(1), "date");
    EXPECT_EQ(row.ListSubItems(2).ForeColor(), v.ForeColor()) << "cells keep their own colour";
    EXPECT_EQ(row.SubItems(2), "4711");
    EXPECT_EQ(row.ListSubItems(2).ToolTipText(), "");

    // The colours travel with their rows when the list sorts.
    v.ListItems().Add("Beach", "key_Beach");
    // "Beach" sorts ahead of "Trip", so the coloured row moves from first to second place: index 1
    // in the tree, 2 in ListItems.
    v.SetSortOrder(lvwAscending);
    v.SetSorted(true);
    EXPECT_EQ(v.tree()->topLevelItem(1)->toolTip(0), "ordered");
    EXPECT_EQ(v.ListItems()(2).ForeColor(), grey);

    for (int bad : {0, 3}) EXPECT_EQ(Try([&] { (void)row.ListSubItems(bad); }).Number, 380) << bad;
}

TEST_F(ListViewCellsTest, AClickOnTheRowsRaisesClick) {
    form.Show();
    form.LV1->ColumnHeaders().Add("Name");
    form.LV1->ListItems().Add("Trip");
    // The viewport holds the rows without the header, so a point near its top left corner falls on
    // the first row.
    uitest::click(form.LV1->tree()->viewport(), {5, 5});
    EXPECT_EQ(form.clicks, 1);
}

} // namespace
