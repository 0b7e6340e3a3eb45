// Menu items and pop-up menus.
#include "platform/ui/controls.h"
#include "ui_test_util.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

using namespace platform;

struct MenuForm : FormOf<MenuForm> {
    MenuForm() : FormOf("frmMenu") {}
    MenuItem* mnuFile = nullptr;
    MenuItem* mnuFileSave = nullptr;
    MenuItem* mnuFileSep = nullptr;
    MenuItem* mnuFileExit = nullptr;
    MenuItem* mnuPopup = nullptr;
    MenuItem* mnuPopupCopy = nullptr;
    std::vector<QString> clicks;
    void CreateControls() override {
        SetClientSizeTwips(4500, 3000);
        CreateMenu(mnuFile, "mnuFile")->SetCaption("&File");
        CreateMenu(mnuFileSave, "mnuFileSave", mnuFile)->SetCaption("&Save\tCtrl+S");
        CreateMenu(mnuFileSep, "mnuFileSep", mnuFile)->SetCaption("-");
        CreateMenu(mnuFileExit, "mnuFileExit", mnuFile)->SetCaption("E&xit");
        CreateMenu(mnuPopup, "mnuPopup")->SetVisible(false);
        CreateMenu(mnuPopupCopy, "mnuPopupCopy", mnuPopup)->SetCaption("&Copy");
        mnuFileSave->Click = [this] { clicks.push_back("save"); };
        mnuFileExit->Click = [this] {
            clicks.push_back("exit");
            Unload();
        };
    }
    void Form_Load() override { clicks.clear(); }
};

class MenuTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetPopupMenuHook({});
        UnloadAllForms();
        uitest::flushEvents();
    }
    MenuForm& form = MenuForm::Get();
};

TEST_F(MenuTest, PropertiesReachTheActions) {
    QAction* save = form.mnuFileSave->Action();
    EXPECT_EQ(save->text(), "&Save\tCtrl+S");
    EXPECT_TRUE(form.mnuFileSep->Action()->isSeparator());
    EXPECT_FALSE(form.mnuFileExit->Action()->isSeparator());
    const struct {
        std::function<void(bool)> set;
        std::function<bool()> property, action;
    } flags[] = {
        {[&](bool v) { form.mnuFileSave->SetVisible(v); }, [&] { return form.mnuFileSave->Visible(); }, [&] { return save->isVisible(); }},
        {[&](bool v) { form.mnuFileSave->SetEnabled(v); }, [&] { return form.mnuFileSave->Enabled(); }, [&] { return save->isEnabled(); }},
        {[&](bool v) { form.mnuFileSave->SetChecked(v); }, [&] { return form.mnuFileSave->Checked(); }, [&] { return save->isChecked(); }},
    };
    for (const auto& f : flags) {
        for (bool v : {false, true}) { // ending true: a hidden action also reads as disabled
            f.set(v);
            EXPECT_EQ(f.property(), v);
            EXPECT_EQ(f.action(), v);
        }
    }
    form.mnuFileSave->SetCaption("-");
    EXPECT_TRUE(save->isSeparator());
    form.mnuFileSave->SetCaption("Save &as");
    EXPECT_FALSE(save->isSeparator());
    EXPECT_EQ(form.MenuBar()->actions().size(), 2);
}

TEST_F(MenuTest, TriggerClicksOnlyVisibleEnabledItems) {
    form.mnuFileSave->Trigger();
    form.mnuFileSave->SetEnabled(false);
    form.mnuFileSave->Trigger();
    form.mnuFileSave->SetEnabled(true);
    form.mnuFileSave->SetVisible(false);
    form.mnuFileSave->Trigger();
    EXPECT_EQ(form.clicks, (std::vector<QString>{"save"}));
}

TEST_F(MenuTest, AnItemMayUnloadItsWindow) {
    QPointer<QAction> exit = form.mnuFileExit->Action();
    form.mnuFileExit->Trigger();
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(form.mnuFileExit, nullptr);
    EXPECT_EQ(form.clicks, (std::vector<QString>{"exit"}));
    uitest::flushEvents();
    EXPECT_TRUE(exit.isNull());
}

TEST_F(MenuTest, PopupMenuGoesThroughTheHook) {
    std::vector<QString> shown;
    SetPopupMenuHook([&](MenuItem& m) {
        shown.push_back(m.Name());
        m.Menu()->actions().at(0)->trigger(); // the user picks the first entry
    });
    form.mnuPopupCopy->Click = [&] { form.clicks.push_back("copy"); };
    form.PopupMenu(*form.mnuPopup);
    EXPECT_EQ(shown, (std::vector<QString>{"mnuPopup"}));
    EXPECT_EQ(form.clicks, (std::vector<QString>{"copy"}));
    EXPECT_FALSE(form.mnuPopup->Action()->isVisible()) << "a pop-up menu may stay off the menu bar";
}

} // namespace
