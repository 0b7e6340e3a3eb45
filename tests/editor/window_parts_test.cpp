// The main window's parts made on a window of their own: each owns its controls on the form it is
// made on, with the looks the main window gives them, and the form clears them when it unloads.
#include "editor/browser_panes.h"
#include "editor/interaction/selection_frame.h"
#include "editor/layout_strip_controls.h"
#include "editor/page_buttons.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

// Holds the parts as plain members of a form that stays in existence after Unload, so a test can
// read them once their controls are gone. CreateControls runs at each load and fills them anew;
// the counters it resets would otherwise carry over from an earlier load.
struct PartsForm : FormOf<PartsForm> {
    PartsForm() : FormOf("frmPartsTest") {}
    PictureBox* host = nullptr;
    SelectionFrame selection;
    PageButtons pageButtons;
    LayoutStripControls layoutStrip;
    BrowserPanes browserPanes;
    int resizes = 0;
    std::vector<int> wiredButtons;
    void CreateControls() override {
        SetClientSizeTwips(12000, 8000);
        resizes = 0; // the form outlives its loads
        wiredButtons.clear();
        browserPanes.Create(*this, nullptr);
        // The host must exist before the selection frame and the page buttons are made: both are
        // handed the pointer's present value as their parent, which on a first load is still null
        // above this line.
        Create(host, QStringLiteral("host"));
        // Records the index of a button when the strip hands it over for wiring: 0 for the
        // template during Create, then the index of one loaded later.
        layoutStrip.Create(*this, nullptr, [this](OptionButton&, int i) { wiredButtons.push_back(i); });
        selection.Create(*this, host, {.resize = [this] { ++resizes; }});
        pageButtons.Create(*this, host);
        // Kept as a separate last step because Qt stacks a new child widget above its existing
        // siblings; a control made on the form after this one would lie over the preview.
        browserPanes.CreatePreview(*this, nullptr);
    }
};

class WindowPartsTest : public ::testing::Test {
protected:
    // Unloads the form so that the next test's Get makes its controls afresh, then lets queued
    // events run before that test starts.
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
    }
};

// The end is included: Upto(5) gives the six indices 0 to 5, Upto(0) gives just 0, and a negative
// argument gives an empty list.
std::vector<int> Upto(int last) {
    std::vector<int> v;
    for (int i = 0; i <= last; ++i) v.push_back(i);
    return v;
}

TEST_F(WindowPartsTest, TheSelectionFrameHoldsItsPanelAndHandlesHiddenAndReportsItsSize) {
    PartsForm& f = PartsForm::Get();
    const SelectionFrame& s = f.selection;
    ASSERT_NE(s.picDyn, nullptr);
    EXPECT_EQ(s.picDyn->Parent(), f.host);
    EXPECT_FALSE(s.picDyn->Visible());
    EXPECT_EQ(s.txtDyn.Indices(), Upto(5));
    EXPECT_EQ(s.lblDyn.Indices(), Upto(5));
    EXPECT_EQ(s.picDragButton.Indices(), Upto(7));
    // Gathers 22 controls: the two for the ratio, six text boxes with their six labels, and eight
    // handles.
    std::vector<Control*> inside = {s.txtRatio, s.lblRatio};
    for (int i = 0; i <= 5; ++i) inside.insert(inside.end(), {&s.txtDyn(i), &s.lblDyn(i)});
    for (int i = 0; i <= 7; ++i) inside.push_back(&s.picDragButton(i));
    for (Control* c : inside) {
        EXPECT_EQ(c->Parent(), s.picDyn) << c->Name().toStdString() << " " << c->Index();
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString() << " " << c->Index();
    }
    // Every box and icon of the panel has its place; the handles are placed by the frame's size.
    EXPECT_EQ(s.readOutPlaces.size(), 14u);
    EXPECT_EQ(s.picDragButton(0).MousePointer(), vbSizeNWSE);
    EXPECT_EQ(s.picDragButton(3).MousePointer(), vbSizeWE);
    // The guide lines' template lies on the form, where the mouse goes through it.
    EXPECT_EQ(s.HelpLines.Indices(), Upto(0));
    EXPECT_EQ(s.HelpLines(0).Parent(), &f);
    EXPECT_FALSE(s.HelpLines(0).Enabled());
    EXPECT_FALSE(s.HelpLines(0).Visible());
    // Creating the frame may already have reported sizes, so the check compares with the count
    // just before the move and accepts more than one report.
    const int before = f.resizes;
    s.picDyn->Move(0, 0, 1500, 900);
    EXPECT_GT(f.resizes, before) << "the form's handler hears the frame's new size";
}

TEST_F(WindowPartsTest, PageButtonsAndLayoutStripWaitHiddenAndTheWindowWiresEachLayoutButton) {
    PartsForm& f = PartsForm::Get();
    const PageButtons& b = f.pageButtons;
    EXPECT_EQ(b.cmdPage.Indices(), Upto(8));
    EXPECT_EQ(b.picButtons.Indices(), Upto(8));
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(b.cmdPage(i).Parent(), f.host);
        EXPECT_FALSE(b.cmdPage(i).Visible()) << i;
        EXPECT_FALSE(b.picButtons(i).Visible()) << i;
        EXPECT_FALSE(b.picButtons(i).Enabled()) << "its clicks go to the button beneath, " << i;
    }
    ASSERT_NE(b.chkAutoSnap, nullptr);
    EXPECT_FALSE(b.chkAutoSnap->Visible());

    LayoutStripControls& l = f.layoutStrip;
    EXPECT_EQ(l.picSlideStyle->Parent(), l.picStyles);
    EXPECT_EQ(l.vsbStyle->Parent(), l.picStyles);
    EXPECT_EQ(l.optStyle(0).Parent(), l.picSlideStyle);
    EXPECT_FALSE(l.optStyle(0).Visible()) << "the template";
    EXPECT_EQ(f.wiredButtons, std::vector<int>{0});
    // Index 3 leaves a gap after the template, which shows that the handler receives the control's
    // own index and not its position in the array.
    l.optStyle.Load(3);
    EXPECT_EQ(f.wiredButtons, (std::vector<int>{0, 3})) << "a loaded button is wired too";
}

TEST_F(WindowPartsTest, TheBrowserPanesNestAndThePreviewLiesOverTheOtherControls) {
    PartsForm& f = PartsForm::Get();
    const BrowserPanes& p = f.browserPanes;
    EXPECT_EQ(p.FT1->Parent(), p.picResize);
    EXPECT_EQ(p.FT2->Parent(), p.picResize);
    EXPECT_EQ(p.IkThumb1->Parent(), p.picThumb);
    EXPECT_EQ(p.lblResizeH->Parent(), p.picResizeH);
    EXPECT_EQ(p.lblResizeV->Parent(), p.picResizeV);
    // The element type is spelled out because the pointers are of different control classes, from
    // which a braced list could not deduce one type.
    for (Control* c : std::initializer_list<Control*>{p.picResizeH, p.lblResizeH}) EXPECT_EQ(c->MousePointer(), vbSizeNS);
    for (Control* c : std::initializer_list<Control*>{p.picResizeV, p.lblResizeV}) EXPECT_EQ(c->MousePointer(), vbSizeWE);
    EXPECT_EQ(p.imgPicturePreview->Parent(), p.frmPicturePreview);
    EXPECT_FALSE(p.frmPicturePreview->Visible());
    // Made last, the preview is the topmost of the form's own controls.
    QWidget* top = nullptr;
    // Qt lists child widgets in stacking order, so the last one found is the topmost; the cast
    // skips children that are not widgets.
    for (QObject* o : f.ClientWidget()->children())
        if (auto* w = qobject_cast<QWidget*>(o)) top = w;
    EXPECT_EQ(top, p.frmPicturePreview->widget());
}

TEST_F(WindowPartsTest, AnUnloadedFormClearsThePartsAndTheNextLoadMakesThemAgain) {
    PartsForm& f = PartsForm::Get();
    f.Unload();
    // Reading through f is valid here because Unload clears the parts but leaves the form object.
    EXPECT_EQ(f.selection.picDyn, nullptr);
    EXPECT_EQ(f.selection.HelpLines.Count(), 0);
    EXPECT_EQ(f.pageButtons.chkAutoSnap, nullptr);
    EXPECT_EQ(f.pageButtons.cmdPage.Count(), 0);
    EXPECT_EQ(f.layoutStrip.picStyles, nullptr);
    EXPECT_EQ(f.browserPanes.IkThumb1, nullptr);
    EXPECT_EQ(f.browserPanes.frmPicturePreview, nullptr);
    PartsForm& again = PartsForm::Get();
    ASSERT_NE(again.selection.picDyn, nullptr);
    EXPECT_EQ(again.selection.txtDyn.Indices(), Upto(5));
    EXPECT_EQ(again.pageButtons.cmdPage.Indices(), Upto(8));
    // The 14 places are six text boxes, six labels and the two ratio controls; if places were
    // appended without clearing, the second load would give 28.
    EXPECT_EQ(again.selection.readOutPlaces.size(), 14u) << "the places of this load only";
}

} // namespace
