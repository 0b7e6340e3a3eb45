// Tab strips: 1-based tabs with keys, insertion and removal, selection and its Click, and the strip
// lying below the captions laid over it.
#include "platform/ui/label.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/form.h"
#include "ui_test_util.h"

#include <QTabBar>
#include <gtest/gtest.h>

namespace {

using namespace platform;

struct TabForm : FormOf<TabForm> {
    TabForm() : FormOf("frmTabs") {}
    TabStrip* TabStrip1 = nullptr;
    Label* lblOver = nullptr;
    int clicks = 0;
    void CreateControls() override {
        SetClientSizeTwips(6000, 3000);
        Create(TabStrip1, "TabStrip1");
        TabStrip1->Move(120, 120, 5000, 2000);
        TabStrip1->Click = [this] { ++clicks; };
        Create(lblOver, "lblOver");
        lblOver->Move(240, 840, 2000, 255);
    }
};

class TabStripTest : public ::testing::Test {
protected:
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    TabForm& form = TabForm::Get();
    TabStrip& strip = *form.TabStrip1;
    TabCollection& tabs = strip.Tabs();
    QStringList keys() const {
        QStringList k;
        for (int i = 1; i <= tabs.Count(); ++i) k << tabs(i).Key();
        return k;
    }
};

// The row of a strip that was empty when it was laid out gets its height with its first tabs.
TEST_F(TabStripTest, TheTabRowShowsOnceItHasTabs) {
    tabs.Add(0, QStringLiteral("tab1"), QStringLiteral("Pages"));
    tabs.Add(0, QStringLiteral("tab2"), QStringLiteral("Page"));
    form.Show();
    uitest::flushEvents();
    QTabBar* bar = strip.bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->sizeHint().height(), 0);
    EXPECT_EQ(bar->height(), bar->sizeHint().height());
}

TEST_F(TabStripTest, AddInsertsAtItsIndexAndRenumbers) {
    tabs.Add(1, "a", "A");
    tabs.Add(0, "c", "C");
    tabs.Add(2, "b", "B");
    EXPECT_EQ(keys(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(tabs("c").Index(), 3);
    EXPECT_EQ(strip.bar()->tabText(1), QStringLiteral("B"));
    const struct {
        std::function<void()> call;
        int number;
    } errors[] = {
        {[&] { tabs.Add(5, "x"); }, 35600}, {[&] { tabs.Add(-1, "x"); }, 35600}, {[&] { tabs.Add(1, "a"); }, 35602},
        {[&] { tabs.Item(4); }, 35600},     {[&] { tabs.Item("zz"); }, 35601},   {[&] { tabs.Remove(0); }, 35600},
    };
    for (const auto& e : errors) EXPECT_EQ(Try(e.call).Number, e.number);
    EXPECT_EQ(tabs.Count(), 3);
}

TEST_F(TabStripTest, SelectionFiresClickOnlyWhenItChanges) {
    tabs.Add(1, "a", "A");
    EXPECT_EQ(strip.SelectedItem(), &tabs("a")) << "the first tab is selected as it arrives";
    tabs.Add(2, "b", "B");
    tabs.Add(1, "z", "Z"); // inserted before the selected tab: the selection stays with "a"
    EXPECT_EQ(strip.SelectedItem()->Key(), QStringLiteral("a"));
    EXPECT_EQ(strip.bar()->currentIndex(), 1);
    EXPECT_EQ(form.clicks, 0);
    tabs("a").SetSelected(true);
    EXPECT_EQ(form.clicks, 0);
    tabs("b").SetSelected(true);
    EXPECT_EQ(form.clicks, 1);
    EXPECT_TRUE(tabs("b").Selected());
    strip.bar()->setCurrentIndex(0); // as the user picks a tab
    EXPECT_EQ(form.clicks, 2);
    EXPECT_EQ(strip.SelectedItem()->Key(), QStringLiteral("z"));
    tabs.Remove("z"); // the selected one goes: its neighbour takes over, without a Click
    EXPECT_EQ(strip.SelectedItem()->Key(), QStringLiteral("a"));
    EXPECT_EQ(form.clicks, 2);
    tabs.Clear();
    EXPECT_EQ(strip.SelectedItem(), nullptr);
    EXPECT_EQ(strip.bar()->count(), 0);
    EXPECT_EQ(form.clicks, 2);
}

TEST_F(TabStripTest, CaptionsLaidOverTheStripStayAboveIt) {
    QWidget* parent = strip.widget()->parentWidget();
    const QObjectList& order = parent->children(); // back to front
    EXPECT_LT(order.indexOf(strip.widget()), order.indexOf(form.lblOver->widget()));
}

} // namespace
