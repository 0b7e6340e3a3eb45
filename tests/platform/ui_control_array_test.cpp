// Control arrays: elements loaded from element 0, their errors, bounds and deferred unloading.
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "ui_test_util.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// A form with one array of labels and one of text boxes. Each array starts with element 0 alone,
// whose properties are set to telling values so that a copy made by Load can be recognised
// property by property.
struct ArrayForm : FormOf<ArrayForm> {
    ArrayForm() : FormOf("frmArray") {}
    ControlArray<Label> lblItem;
    ControlArray<TextBox> txtItem;
    std::vector<int> clicked;

    void CreateControls() override {
        // The function given to Create wires one element together with its index. It runs for
        // loaded elements too, so a click on element 2 pushes 2 into clicked without the test
        // setting a handler.
        Label& first = Create(lblItem, "lblItem", nullptr, [this](Label& l, int index) {
            l.Click = [this, index] { clicked.push_back(index); };
        });
        first.Move(120, 240, 1500, 300);
        first.SetCaption("Item");
        first.SetTag("T");
        first.SetAlignment(vbCenter);
        first.SetToolTipText("tip");
        first.SetBackStyle(vbTransparent);
        TextBox& text = Create(txtItem, "txtItem");
        text.SetMultiLine(true);
        // The text set next counts 8 characters with its CR LF, so a limit of 12 leaves it whole.
        text.SetMaxLength(12);
        text.SetText("one\r\ntwo");
        text.SetLocked(true);
    }
};

class ControlArrayTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Unloading comes first, because the flush then carries out the widget deletions that
        // unloading put off.
        UnloadAllForms();
        uitest::flushEvents();
    }
    ArrayForm& form = ArrayForm::Get();
};

TEST_F(ControlArrayTest, LoadedElementCopiesElementZeroAndStartsHidden) {
    form.lblItem.Load(3);
    const Label& zero = form.lblItem(0);
    const Label& three = form.lblItem(3);
    EXPECT_EQ(three.Index(), 3);
    EXPECT_EQ(three.Name(), "lblItem");
    EXPECT_DOUBLE_EQ(three.Left(), zero.Left());
    EXPECT_DOUBLE_EQ(three.Top(), zero.Top());
    EXPECT_DOUBLE_EQ(three.Width(), zero.Width());
    EXPECT_DOUBLE_EQ(three.Height(), zero.Height());
    EXPECT_EQ(three.Caption(), "Item");
    EXPECT_EQ(three.Tag(), "T");
    EXPECT_EQ(three.Alignment(), vbCenter);
    EXPECT_EQ(three.ToolTipText(), "tip");
    EXPECT_EQ(three.BackStyle(), vbTransparent);
    EXPECT_FALSE(three.Visible());
    // The test does not show the form, so isVisible would be false for every element. isVisibleTo
    // asks whether the widget would appear once its ancestors do, and so sees the element's own
    // hidden state.
    EXPECT_FALSE(three.widget()->isVisibleTo(form.ClientWidget()));
    EXPECT_TRUE(zero.Visible());

    form.txtItem.Load(1);
    const TextBox& copy = form.txtItem(1);
    EXPECT_TRUE(copy.MultiLine());
    EXPECT_EQ(copy.MaxLength(), 12);
    EXPECT_TRUE(copy.Locked());
    EXPECT_EQ(copy.Text(), "one\r\ntwo");
}

TEST_F(ControlArrayTest, LoadedElementGetsItsOwnEvents) {
    form.lblItem.Load(2);
    form.lblItem(2).SetVisible(true);
    uitest::click(form.lblItem(2).widget());
    uitest::click(form.lblItem(0).widget());
    EXPECT_EQ(form.clicked, (std::vector<int>{2, 0}));
}

TEST_F(ControlArrayTest, MisuseRaisesThePlatformsErrors) {
    // Element 4 gives the first case a duplicate to run into, while 5 and 7 stay missing.
    form.lblItem.Load(4);
    const struct {
        const char* what;
        std::function<void()> step;
        int error;
    } cases[] = {
        {"load an element that exists", [&] { form.lblItem.Load(4); }, 360},
        {"load element 0 again", [&] { form.lblItem.Load(0); }, 360},
        {"read a missing element", [&] { (void)form.lblItem(5).Caption(); }, 340},
        {"read a negative index", [&] { (void)form.lblItem[-1]; }, 340},
        {"unload a missing element", [&] { form.lblItem.Unload(7); }, 340},
        {"unload the design element", [&] { form.lblItem.Unload(0); }, 362},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Try(c.step).Number, c.error) << c.what;
    }
    EXPECT_TRUE(form.lblItem.Exists(4)) << "a failed call leaves the array as it was";
}

TEST_F(ControlArrayTest, BoundsFollowLoadAndUnload) {
    auto& a = form.lblItem;
    EXPECT_EQ(a.Count(), 1);
    // Loading 5 before 2 checks that Indices comes back sorted. The gaps keep Count apart from the
    // bounds: indices 0, 2 and 5 give a Count of 3 and a UBound of 5.
    a.Load(5);
    a.Load(2);
    EXPECT_EQ(a.LBound(), 0);
    EXPECT_EQ(a.UBound(), 5);
    EXPECT_EQ(a.Count(), 3);
    EXPECT_TRUE(a.Exists(2));
    EXPECT_FALSE(a.Exists(1));
    EXPECT_EQ(a.Indices(), (std::vector<int>{0, 2, 5}));
    a.Unload(5);
    EXPECT_EQ(a.UBound(), 2);
    EXPECT_EQ(a.Count(), 2);
    EXPECT_FALSE(a.Exists(5));
    a.Load(5); // an unloaded index can be loaded again
    EXPECT_TRUE(a.Exists(5));
}

TEST_F(ControlArrayTest, AnElementMayUnloadItselfInItsOwnEvent) {
    form.lblItem.Load(1);
    Label& one = form.lblItem(1);
    QPointer<QWidget> w = one.widget();
    one.SetVisible(true);
    // This handler is stored in the very element it unloads. Destroying the element at once would
    // destroy the function while it runs, so the deletion has to wait for the event loop.
    one.Click = [this] { form.lblItem.Unload(1); };
    uitest::click(w);
    EXPECT_FALSE(form.lblItem.Exists(1));
    ASSERT_FALSE(w.isNull()) << "destroyed only after the event";
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(std::find(form.Children().begin(), form.Children().end(), &one) == form.Children().end())
        << "an unloaded element leaves its container at once";
    uitest::flushEvents();
    EXPECT_TRUE(w.isNull());
}

TEST_F(ControlArrayTest, ElementsInAPictureBoxUseItsScale) {
    struct PicForm : FormOf<PicForm> {
        PicForm() : FormOf("frmPicArray") {}
        PictureBox* picHost = nullptr;
        ControlArray<Shape> shpMark;
        void CreateControls() override {
            Create(picHost, "picHost");
            picHost->SetBorderStyle(0);
            picHost->Move(0, 0, 3000, 3000);
            // The scale has to be in pixels before the shape is placed, since the Move on the next
            // line is read in the container's units.
            picHost->SetScaleMode(vbPixels);
            Create(shpMark, "shpMark", picHost).Move(10, 20, 30, 40);
        }
    };
    PicForm& f = PicForm::Get();
    f.shpMark.Load(1);
    Shape& s = f.shpMark(1);
    EXPECT_EQ(s.Parent(), f.picHost);
    // Given only a position, Move keeps the size copied from element 0, hence the 30 by 40 below.
    s.Move(50, 60);
    EXPECT_EQ(s.widget()->geometry(), QRect(50, 60, 30, 40));
    EXPECT_EQ(s.widget()->parentWidget(), f.picHost->ClientWidget());
}

} // namespace
