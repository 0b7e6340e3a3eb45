// Image lists and tool bars.
#include "platform/ui/controls.h"
#include "ui_test_util.h"

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// A new QPixmap holds undefined pixels until fill runs, so the colour checks depend on it.
QPixmap filled(int w, int h, QColor c) {
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

struct ToolForm : FormOf<ToolForm> {
    ToolForm() : FormOf("frmTools") {}
    ImageList* imlNormal = nullptr;
    ImageList* imlHot = nullptr;
    ImageList* imlDisabled = nullptr;
    Toolbar* tbrMain = nullptr;
    std::vector<QString> clicks;
    void CreateControls() override {
        SetClientSizeTwips(6000, 3000);
        Create(imlNormal, "imlNormal");
        Create(imlHot, "imlHot");
        Create(imlDisabled, "imlDisabled");
        // The three lists get the same keys in the same order, because a button names its picture
        // by one number that must mean the same in each list.
        for (auto [list, colour] : {std::pair{imlNormal, Qt::red}, std::pair{imlHot, Qt::green}, std::pair{imlDisabled, Qt::gray}}) {
            list->ListImages().Add("open", filled(16, 16, colour));
            list->ListImages().Add("save", filled(32, 32, colour));
        }
        Create(tbrMain, "tbrMain");
        tbrMain->SetImageList(imlNormal);
        tbrMain->SetHotImageList(imlHot);
        tbrMain->SetDisabledImageList(imlDisabled);
        tbrMain->Buttons().Add("open", "", tbrDefault, 1).SetToolTipText("Open");
        // The separator takes a place of its own in the collection, so "save" becomes button 3,
        // although its picture is number 2.
        tbrMain->Buttons().Add("", "", tbrSeparator);
        tbrMain->Buttons().Add("save", "", tbrDefault, 2);
        tbrMain->Buttons().Add("grid", "", tbrCheck);
        tbrMain->ButtonClick = [this](const QString& key) { clicks.push_back(key); };
    }
    void Form_Load() override { clicks.clear(); }
};

// TearDown unloads the forms after each test. The first test empties imlNormal, and the next one
// needs a form with its pictures in place.
class ToolbarTest : public ::testing::Test {
protected:
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    ToolForm& form = ToolForm::Get();
};

TEST_F(ToolbarTest, AnImageListHoldsPicturesAtItsSize) {
    ImageList& l = *form.imlNormal;
    EXPECT_EQ(l.ListImages().Count(), 2);
    EXPECT_EQ(l.ImageWidth(), 16) << "the first picture gives the size";
    EXPECT_EQ(l.ListImages()("open").Index(), 1);
    EXPECT_EQ(l.ListImages()(2).Key(), "save");
    // The second picture went in at 32x32 and comes out at the list's 16x16.
    EXPECT_EQ(l.ListImages().Scaled(2).size(), QSize(16, 16));
    // Each step must fail and leave the list as it was, since the lines below still count on
    // exactly "open" and "save".
    const struct {
        std::function<void()> step;
        int error;
    } misuse[] = {
        {[&] { l.SetImageWidth(24); }, 35611},
        {[&] { (void)l.ListImages()(3); }, 35600},
        {[&] { (void)l.ListImages()("print"); }, 35601},
        {[&] { l.ListImages().Add("open", filled(16, 16, Qt::blue)); }, 35602},
    };
    for (const auto& m : misuse) EXPECT_EQ(Try(m.step).Number, m.error);
    l.ListImages().Remove("open");
    EXPECT_EQ(l.ListImages()("save").Index(), 1);
    l.ListImages().Clear();
    // The same call gave 35611 while the list held pictures; after Clear it is accepted.
    l.SetImageWidth(24);
    EXPECT_EQ(l.ImageWidth(), 24);
    EXPECT_EQ(l.widget(), nullptr);
}

TEST_F(ToolbarTest, ButtonsCarryTheirPicturesAndReportTheirKey) {
    Toolbar& t = *form.tbrMain;
    ButtonCollection& b = t.Buttons();
    ASSERT_EQ(b.Count(), 4);
    EXPECT_TRUE(b(2).Action()->isSeparator());
    EXPECT_EQ(b("save").Index(), 3);
    const QIcon icon = b("open").Action()->icon();
    EXPECT_EQ(icon.pixmap(16, 16, QIcon::Normal).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(icon.pixmap(16, 16, QIcon::Active).toImage().pixelColor(8, 8), QColor(Qt::green));
    // Qt::gray is (160, 160, 164), so equal channels show a conversion to grey. With the weights
    // of qGray: (160*11 + 160*16 + 164*5) / 32 = 160.
    EXPECT_EQ(icon.pixmap(16, 16, QIcon::Disabled).toImage().pixelColor(8, 8), QColor(160, 160, 160)) << "the disabled picture in grey";
    EXPECT_EQ(b("open").Action()->toolTip(), "Open");

    b("open").Action()->trigger();
    b("grid").Action()->trigger();
    b("save").SetEnabled(false);
    // QAction::trigger does nothing on a disabled action, so "save" must be missing from the
    // clicks.
    b("save").Action()->trigger();
    EXPECT_EQ(form.clicks, (std::vector<QString>{"open", "grid"}));
    EXPECT_EQ(b("grid").Value(), tbrPressed);
    b("open").SetVisible(false);
    EXPECT_FALSE(b("open").Action()->isVisible());
}

TEST_F(ToolbarTest, AToolbarSitsAtTheTopAcrossItsWindow) {
    Toolbar& t = *form.tbrMain;
    EXPECT_EQ(t.Align(), vbAlignTop);
    EXPECT_EQ(t.widget()->geometry().topLeft(), QPoint(0, 0));
    // The form is 6000 twips wide, and at 15 twips to the pixel that is 400 pixels.
    EXPECT_EQ(t.widget()->width(), 400);
    EXPECT_GE(t.widget()->height(), 16);
    EXPECT_EQ(t.bar()->iconSize(), QSize(16, 16));
}

TEST_F(ToolbarTest, AToolbarKeepsItsPicturesWhenTheImageListGoesAway) {
    struct Other : FormOf<Other> {
        Other() : FormOf("frmOther") {}
        ImageList* imlButtons = nullptr;
        void CreateControls() override {
            Create(imlButtons, "imlButtons");
            imlButtons->ListImages().Add("x", filled(8, 8, Qt::blue));
        }
    };
    Toolbar& t = *form.tbrMain;
    t.SetImageList(Other::Get().imlButtons);
    Other::Get().Unload();
    // Deletions still waiting in the event queue take place here, so the button below is added
    // when the list's form is gone. Picture 1 must then come from what the toolbar itself holds.
    uitest::flushEvents();
    ToolbarButton& b = t.Buttons().Add("new", "", tbrDefault, 1);
    EXPECT_EQ(b.Action()->icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::blue));
}

} // namespace
