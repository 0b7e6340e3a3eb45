// Menu items and pop-up menus.
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/rich_text_box.h"
#include "ui_test_util.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>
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
    // Belongs to the form object and not to a control, so it can still be read after the form is
    // unloaded.
    std::vector<QString> clicks;
    void CreateControls() override {
        SetClientSizeTwips(4500, 3000);
        CreateMenu(mnuFile, "mnuFile")->SetCaption("&File");
        // The third argument is the parent, so mnuFile has to exist before its entries are made.
        // Items created without it go on the menu bar.
        CreateMenu(mnuFileSave, "mnuFileSave", mnuFile)->SetCaption("&Save\tCtrl+S");
        CreateMenu(mnuFileSep, "mnuFileSep", mnuFile)->SetCaption("-");
        CreateMenu(mnuFileExit, "mnuFileExit", mnuFile)->SetCaption("E&xit");
        // Hidden on the bar but still usable through PopupMenu, as the pop-up test shows.
        CreateMenu(mnuPopup, "mnuPopup")->SetVisible(false);
        CreateMenu(mnuPopupCopy, "mnuPopupCopy", mnuPopup)->SetCaption("&Copy");
        mnuFileSave->Click = [this] { clicks.push_back("save"); };
        mnuFileExit->Click = [this] {
            clicks.push_back("exit");
            // Unloads the form while this item's own Click is still running, so nothing of the
            // form's controls may be touched after it.
            Unload();
        };
    }
    void Form_Load() override { clicks.clear(); }
};

class MenuTest : public ::testing::Test {
protected:
    void TearDown() override {
        // A test's hook refers to local variables of that test, so it has to go before anything
        // else could call it.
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
        // Both getters are checked after each change: the item's own property, and the state of
        // the QAction that the user sees.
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
    // The caption alone decides: "-" makes the action a separator, and any other text makes it an
    // ordinary entry again.
    form.mnuFileSave->SetCaption("-");
    EXPECT_TRUE(save->isSeparator());
    form.mnuFileSave->SetCaption("Save &as");
    EXPECT_FALSE(save->isSeparator());
    // Counts mnuFile and the hidden mnuPopup. Entries with a parent are not on the bar.
    EXPECT_EQ(form.MenuBar()->actions().size(), 2);
}

TEST_F(MenuTest, TriggerClicksOnlyVisibleEnabledItems) {
    form.mnuFileSave->Trigger();
    form.mnuFileSave->SetEnabled(false);
    form.mnuFileSave->Trigger();
    // Enabled again before it is hidden, so that the third Trigger can fail for no reason but the
    // missing visibility. Of three calls, just the first logs "save".
    form.mnuFileSave->SetEnabled(true);
    form.mnuFileSave->SetVisible(false);
    form.mnuFileSave->Trigger();
    EXPECT_EQ(form.clicks, (std::vector<QString>{"save"}));
}

TEST_F(MenuTest, AnItemMayUnloadItsWindow) {
    // A QPointer turns null when its object is destroyed, which lets the test see the end of the
    // action without touching freed memory.
    QPointer<QAction> exit = form.mnuFileExit->Action();
    form.mnuFileExit->Trigger();
    EXPECT_FALSE(form.IsLoaded());
    // Unloading resets the form's pointers to its items, while the form object itself lives on and
    // can be asked for its state.
    EXPECT_EQ(form.mnuFileExit, nullptr);
    EXPECT_EQ(form.clicks, (std::vector<QString>{"exit"}));
    // The action is checked after pending events have run, since it may have to outlive the
    // trigger that is being carried out when the form unloads.
    uitest::flushEvents();
    EXPECT_TRUE(exit.isNull());
}

TEST_F(MenuTest, PopupMenuGoesThroughTheHook) {
    std::vector<QString> shown;
    // The hook receives the menu that would pop up, so the test can choose an entry without a menu
    // waiting for a user.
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

namespace {

// Controls whose widgets have a menu of their own in the toolkit.
struct ContextForm : FormOf<ContextForm> {
    ContextForm() : FormOf("frmContext") {}
    TextBox* txtLine = nullptr;
    TextBox* txtNotes = nullptr;
    RichTextBox* rtfText = nullptr;
    ComboBox* cboName = nullptr;
    ListBox* lstNames = nullptr;
    ListView* lvwAlbums = nullptr;
    VScrollBar* vsbList = nullptr;
    MenuItem* mnuText = nullptr;
    MenuItem* mnuTextCopy = nullptr;
    void CreateControls() override {
        SetClientSizeTwips(6000, 6000);
        Create(txtLine, "txtLine")->Move(0, 0, 2000, 300);
        Create(txtNotes, "txtNotes")->SetMultiLine(true);
        txtNotes->Move(0, 400, 2000, 900);
        Create(rtfText, "rtfText")->Move(0, 1400, 2000, 900);
        Create(cboName, "cboName")->Move(0, 2400, 2000, 300);
        Create(lstNames, "lstNames")->Move(0, 2800, 2000, 900);
        Create(lvwAlbums, "lvwAlbums")->Move(2200, 0, 3000, 2000);
        Create(vsbList, "vsbList")->Move(5400, 0, 255, 3000);
        CreateMenu(mnuText, "mnuText")->SetVisible(false);
        CreateMenu(mnuTextCopy, "mnuTextCopy", mnuText)->SetCaption("&Copy");
        // The program's own pop-up, on the right button's release.
        rtfText->MouseUp = [this](int button, int, double, double) {
            // Other buttons must not open the menu, so the button is tested first.
            if (button == vbRightButton) PopupMenu(*mnuText);
        };
    }
};

// Where a right click or the menu key lands on each control: the widget and its inner parts.
std::vector<QWidget*> ContextTargets(ContextForm& f) {
    std::vector<QWidget*> out;
    for (Control* c : f.Children()) {
        out.push_back(c->widget());
        // findChildren goes down through all levels and so reaches viewports, edit fields and
        // scroll bars, which can get the event in place of the outer widget.
        for (QWidget* inner : c->widget()->findChildren<QWidget*>()) out.push_back(inner);
    }
    return out;
}

TEST(StockContextMenuTest, NoToolkitMenuShowsOnAnyControl) {
    ContextForm& f = ContextForm::Get();
    f.Show();
    // Has to come before the targets are collected, or the edit field would not be among them.
    f.cboName->SetStyle(0); // with its edit field
    QStringList shown;
    int sent = 0;
    for (QWidget* target : ContextTargets(f)) {
        for (auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
            // A stock menu runs its own loop: the timer records and closes it.
            QTimer::singleShot(0, [&] {
                // When no menu opened there is no active popup and nothing is recorded. When one
                // did, closing it ends its loop, and sendEvent below can return.
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    shown << target->metaObject()->className() + (u' ' + target->objectName());
                    popup->close();
                }
            });
            QContextMenuEvent e(reason, QPoint(4, 4), target->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(target, &e);
            ++sent;
        }
        // The timers refer to target, so those still waiting are worked off before the loop moves
        // on to another widget.
        uitest::flushEvents();
    }
    // Seven controls with two reasons each make 14 events, so a higher number proves that inner
    // parts were reached as well.
    EXPECT_GT(sent, 14);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u", ").toStdString();
    // These tests have no fixture to clean up after them, so they unload the form themselves.
    f.Unload();
    uitest::flushEvents();
}

TEST(StockContextMenuTest, TheProgramsOwnPopUpStillShowsOnTheRightButton) {
    ContextForm& f = ContextForm::Get();
    f.Show();
    QStringList popups;
    // Records the name and opens nothing, so the test never waits on a menu.
    SetPopupMenuHook([&](MenuItem& m) { popups << m.Name(); });
    auto* editor = qobject_cast<QTextEdit*>(f.rtfText->widget());
    ASSERT_NE(editor, nullptr);
    // A QTextEdit takes its mouse events on the viewport, so they are sent there and not to the
    // editor itself.
    QWidget* at = editor->viewport();
    uitest::mouse(at, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
    // The context menu event falls between press and release. The whole sequence must give exactly
    // one pop-up, the one opened by the MouseUp handler.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), at->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(at, &e);
    uitest::mouse(at, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
    EXPECT_EQ(popups, QStringList{"mnuText"});
    // The hook refers to the local list popups and must not outlive it.
    SetPopupMenuHook({});
    f.Unload();
    uitest::flushEvents();
}

} // namespace
