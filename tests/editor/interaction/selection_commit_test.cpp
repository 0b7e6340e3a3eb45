// Picking an object up into the selection frame and putting it back: the layout-unit arithmetic,
// the element a slot names, when a text is laid out again, and on the real main window the pick-up,
// the commit into the album document as one undo step, and an untouched hold that changes nothing.
#include "../main_window_fixture.h"

#include "catalogue/album_spec.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "editor/canvas/view_state.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/selection_rules.h"
#include "platform/strings.h"
#include "support/mouse_drag.h"
#include "platform/xml.h"

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using namespace selectionrules;

TEST(SelectionRules, LayoutUnitsDivideByTheScaleThenTheZoomAndRoundOnce) {
    const struct {
        double twips, fResz, zoom;
        std::optional<int32_t> units;
    } cases[] = {
        {1500, 0, 1.5, std::nullopt}, {1500, 0.5, 0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUnits(c.twips, c.fResz, c.zoom), c.units) << c.twips << " " << c.fResz;
    // Halves go to the even neighbour: 1234.5 and 1235.5 layout units.
    EXPECT_EQ(ToUnits(1234.5 * 0.6, 0.6, 1), 1234);
    EXPECT_EQ(ToUnits(1235.5 * 0.6, 0.6, 1), 1236);
    EXPECT_FALSE(ToUnits(0, 0, 0, 10, 0.4, 0).has_value());
}

TEST(SelectionRules, BordersAndTurnedPicturesGiveTheStoredRectangle) {
    // A picture frame at 1500, 750, 3000 x 2250 with a 3-pixel border at 15 twips per pixel.
    const TwipsRect inside = InsideBorder({1500, 750, 3000, 2250}, 3, 15, 15);
    EXPECT_EQ(ToUnits(inside.left, inside.top, inside.width, inside.height, 0.4, 1.5), (UnitRect{2575, 1325, 4850, 3600}));
    EXPECT_EQ(ToUnits(1500, 750, 3000, 2250, 0.4, 1.5), (UnitRect{2500, 1250, 5000, 3750}));
    // A turned picture: the box at 1200, 900 holding the drawing at 60, 30 of 2400 x 1800, its
    // unturned frame 2000 x 1500 with a 2-pixel border.
    EXPECT_EQ(ToUnits(1200 + 60, 900 + 30, 2400, 1800, 0.4, 1.5), (UnitRect{2100, 1550, 4000, 3000}));
    const TwipsRect unturned = InsideBorder({0, 0, 2000, 1500}, 2, 15, 15);
    EXPECT_EQ(ToUnits(unturned.width, 0.4, 1.5), 3233);
    EXPECT_EQ(ToUnits(unturned.height, 0.4, 1.5), 2400);
}

TEST(SelectionRules, SlotsNameTheirPartAndRank) {
    EXPECT_EQ(PlaceOfSlot(33, 32).part, 2);
    EXPECT_EQ(PlaceOfSlot(33, 32).rank, 1);
    EXPECT_EQ(PlaceOfSlot(32, 32).part, 1);
    EXPECT_EQ(PlaceOfSlot(32, 32).rank, 32);
    EXPECT_EQ(PlaceOfSlot(0, 32).part, 0);
}

TEST(SelectionRules, ATextIsLaidOutAgainOnlyWhenItsLinesChangeLength) {
    const struct {
        const char* rotation;
        int32_t width, height;
        Relayout relayout;
    } cases[] = {
        {"0", 900, 200, Relayout::Upright}, {"0", 800, 300, Relayout::None},     {"180", 900, 200, Relayout::Turned},
        {"-180", 800, 300, Relayout::None}, {"90", 900, 200, Relayout::None},    {"90", 800, 300, Relayout::Turned},
        {"-270", 800, 300, Relayout::Turned}, {"45", 900, 300, Relayout::None}, {"", 900, 300, Relayout::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RelayoutOf(QString::fromLatin1(c.rotation), 800, 200, c.width, c.height), c.relayout) << c.rotation;
}

class SelectionCommitTest : public MainWindowTest {
protected:
    // Page 1 holds a picture frame and a text; the page view shows page 1.
    frmVendaro& openPage() {
        frmVendaro& main = openPageView(
            QStringLiteral("Held"),
            "<PICTURE LEFT=\"1000\" TOP=\"800\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\"/>"
            "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"4000\" TOP=\"3000\" WIDTH=\"2400\" HEIGHT=\"600\">A few words that wrap</TEXT>");
        EmptyStack();
        bSaved = true;
        errors.clear();
        return main;
    }
    static pugi::xml_node element(const char* name) { return domAlbum.documentElement().first_child().child(name); }
    static int32_t attr(const pugi::xml_node& e, const char* name) { return platform::CLng(platform::Attr(e, name)); }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += e.location.toStdString() + " " + std::to_string(e.number) + "; ";
        return out;
    }
};

TEST_F(SelectionCommitTest, APickedUpFrameMovedAndCommittedIsOneUndoStep) {
    frmVendaro& main = openPage();
    platform::PictureBox& frame = main.frmPicPage(1);
    const double left = frame.Left(), top = frame.Top();
    main.frmPicPage_DblClick(1);
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PPI1"));
    EXPECT_TRUE(bSelFrame);
    EXPECT_EQ(frame.Parent(), static_cast<platform::Container*>(main.picDyn));
    EXPECT_FALSE(frame.Enabled());
    EXPECT_EQ(main.picDyn->Parent(), static_cast<platform::Container*>(&main.frmPage(1)));
    EXPECT_DOUBLE_EQ(main.picDyn->Left(), left);
    EXPECT_EQ(main.lDynLeft, platform::RoundEven(left));

    // Moved 600 twips to the right and 300 down, then put back.
    main.picDyn->Move(left + 600, top + 300);
    main.TP_Update();
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_FALSE(bSelFrame);
    EXPECT_FALSE(main.picDyn->Visible());
    EXPECT_EQ(frame.Parent(), static_cast<platform::Container*>(&main.frmPage(1)));
    EXPECT_TRUE(frame.Enabled());
    const pugi::xml_node picture = element("PICTURE");
    const int32_t movedLeft = attr(picture, "LEFT");
    EXPECT_EQ(movedLeft, platform::RoundEven((left + 600) / fResz / fZoom));
    EXPECT_EQ(attr(picture, "WIDTH"), 2000) << "the size is kept";
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << reported();

    main.mnuUndo_Click();
    EXPECT_EQ(attr(element("PICTURE"), "LEFT"), 1000);
    main.mnuRedo_Click();
    EXPECT_EQ(attr(element("PICTURE"), "LEFT"), movedLeft);
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(SelectionCommitTest, AnUntouchedHoldChangesNothing) {
    frmVendaro& main = openPage();
    const QString before = domAlbum.xml();
    main.frmPicPage_DblClick(1);
    main.TP_Update();
    EXPECT_TRUE(bSaved) << "the album is not marked changed";
    EXPECT_FALSE(main.Menu(QStringLiteral("mnuUndo"))->Enabled()) << "no undo step";
    EXPECT_EQ(domAlbum.xml(), before);
    // With nothing held the commit does nothing at all.
    main.TP_Update();
    EXPECT_EQ(main.BusyDepth(), 0);
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(SelectionCommitTest, PickingUpAnotherObjectPutsTheHeldOneBack) {
    frmVendaro& main = openPage();
    main.frmPicPage_DblClick(1);
    main.picDyn->Move(main.picDyn->Left() + 450, main.picDyn->Top());
    const int t = 1;
    ASSERT_TRUE(main.txtPage.Exists(t));
    main.txtPage_DblClick(int16_t(t));
    EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PTE1"));
    EXPECT_NE(attr(element("PICTURE"), "LEFT"), 1000) << "the picture was committed first";
    EXPECT_EQ(main.txtPage(t).Parent(), static_cast<platform::Container*>(main.picDyn));
    // Double-clicking the held object ends the editing.
    main.txtPage_DblClick(int16_t(t));
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_EQ(main.txtPage(t).Parent(), static_cast<platform::Container*>(&main.frmPage(1)));
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(SelectionCommitTest, AWiderTextIsStoredWithItsNewLineBreaksAndAHigherOneKeepsItsText) {
    frmVendaro& main = openPage();
    const QString text = platform::NodeText(element("TEXT"));
    main.txtPage_DblClick(1);
    main.picDyn->Move(main.picDyn->Left(), main.picDyn->Top(), main.picDyn->Width(), main.picDyn->Height() * 2);
    main.TP_Update();
    EXPECT_EQ(platform::NodeText(element("TEXT")), text) << "only the height changed";
    EXPECT_GT(attr(element("TEXT"), "HEIGHT"), 600);

    main.txtPage_DblClick(1);
    main.picDyn->Move(main.picDyn->Left(), main.picDyn->Top(), main.picDyn->Width() / 3, main.picDyn->Height());
    main.TP_Update();
    EXPECT_LT(attr(element("TEXT"), "WIDTH"), 2400);
    EXPECT_TRUE(platform::NodeText(element("TEXT")).contains(QStringLiteral("<SOFT_RETURN/>")))
        << platform::NodeText(element("TEXT")).toStdString();
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(SelectionCommitTest, AViewChangeCommitsTheHeldObject) {
    frmVendaro& main = openPage();
    main.frmPicPage_DblClick(1);
    main.picDyn->Move(main.picDyn->Left() + 300, main.picDyn->Top());
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_NE(attr(element("PICTURE"), "LEFT"), 1000);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << reported();
}

// The whole road with the mouse: a double click picks the frame up, a drag moves it, a typed width
// sizes it, a double click puts it back; undo and redo step over the whole edit.
TEST_F(SelectionCommitTest, TheMouseAndTheCoordinateBoxesMoveAndSizeAFrameAsOneUndoStep) {
    frmVendaro& main = openPage();
    platform::PictureBox& frame = main.frmPicPage(1);
    const auto doubleClick = [](platform::Control& c) {
        QWidget* w = c.widget();
        dragtest::send(w, QEvent::MouseButtonDblClick, w->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
    };
    doubleClick(frame);
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PPI1"));
    EXPECT_TRUE(main.picDragButton(4).Visible());
    EXPECT_TRUE(main.txtDyn(0).Visible());
    const double left = main.picDyn->Left();

    dragtest::press(*main.picDyn, Qt::LeftButton, QPoint(10, 10));
    dragtest::moveOver(*main.picDyn, *main.picDyn, QPoint(40, 20));
    dragtest::releaseOver(*main.picDyn, *main.picDyn, QPoint(40, 20));
    EXPECT_NEAR(main.picDyn->Left(), left + 30 * iTwipsPerPixelX, 1);
    main.txtDyn(0).SetText(QStringLiteral("50"));
    const double width = main.picDyn->Width();
    EXPECT_NEAR(width, 50.0 * fZoom * lViewWidth / iPageWidthMM, 1);
    EXPECT_NEAR(frame.Width(), width, 1) << "the held frame follows";

    doubleClick(*main.picDyn);
    ASSERT_TRUE(main.picDyn->Tag().isEmpty());
    const int32_t movedLeft = attr(element("PICTURE"), "LEFT"), sized = attr(element("PICTURE"), "WIDTH");
    EXPECT_NEAR(movedLeft, (left + 30 * iTwipsPerPixelX) / fResz / fZoom, 2);
    EXPECT_NEAR(sized, width / fResz / fZoom, 2);
    EXPECT_EQ(attr(element("PICTURE"), "HEIGHT"), 1500) << "a frame without a picture keeps its height";
    EXPECT_TRUE(errors.empty()) << reported();

    main.mnuUndo_Click();
    EXPECT_EQ(attr(element("PICTURE"), "LEFT"), 1000);
    EXPECT_EQ(attr(element("PICTURE"), "WIDTH"), 2000);
    main.mnuRedo_Click();
    EXPECT_EQ(attr(element("PICTURE"), "LEFT"), movedLeft);
    EXPECT_EQ(attr(element("PICTURE"), "WIDTH"), sized);
    EXPECT_TRUE(errors.empty()) << reported();
}

} // namespace
