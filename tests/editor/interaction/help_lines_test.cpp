// The guide lines on the real main window: laid along the held frame at the pick-up, above the
// objects and letting the mouse through; carried by a real drag and lit within two pixels of another
// object's edge; never lit by the held object's own edges; the commit snapping onto the hits with
// Autosnap ticked and not without, and unloading the lines. The direct drag of an object (its press,
// move and release) on the same page. Also the removal of lines that will not go.
#include "../main_window_fixture.h"

#include "editor/interaction/help_lines.h"
#include "platform/strings.h"
#include "support/mouse_drag.h"

#include <QWidget>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using namespace modVendaroExtra;

constexpr int32_t kRed = 0x0000FF, kGreen = 0x00FF00;

class HelpLinesTest : public MainWindowTest {
protected:
    // Page 1 holds picture frames 1 and 2 apart and two texts far from both, text 2 on a background
    // (a frame holding its text box); the page view shows it.
    frmVendaro& openPage() {
        frmVendaro& main = openPageView(
            QStringLiteral("Guides"),
            "<PICTURE LEFT=\"1000\" TOP=\"800\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\"/>"
            "<PICTURE LEFT=\"5000\" TOP=\"4000\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\"/>"
            "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"9000\" TOP=\"700\" WIDTH=\"1500\" HEIGHT=\"400\">Words</TEXT>"
            "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" BACKGROUNDCOLOR=\"FFFF00\" LEFT=\"9000\" TOP=\"2500\" "
            "WIDTH=\"1500\" HEIGHT=\"400\">Framed</TEXT>");
        main.chkAutoSnap->SetValue(platform::vbChecked);
        errors.clear();
        return main;
    }
    void TearDown() override {
        frmVendaro& main = frmVendaro::Instance();
        if (main.chkAutoSnap) main.chkAutoSnap->SetValue(platform::vbUnchecked);
        MainWindowTest::TearDown();
    }
    static int px(double twips) { return platform::RoundEven(twips / iTwipsPerPixelX); }
    static int py(double twips) { return platform::RoundEven(twips / iTwipsPerPixelY); }
    // The held frame dragged with the real mouse by (dx, dy) pixels from its place now.
    static void dragBy(platform::PictureBox& frame, int dx, int dy, bool release = true) {
        dragtest::press(frame, Qt::LeftButton, QPoint(8, 3));
        dragtest::moveOver(frame, frame, QPoint(8 + dx, 3 + dy));
        if (release) dragtest::releaseOver(frame, frame, QPoint(8, 3));
    }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += e.location.toStdString() + " " + std::to_string(e.number) + "; ";
        return out;
    }
};

TEST_F(HelpLinesTest, ThePickUpLaysFourLinesAlongTheFrameAboveTheObjectsAndTheMouseGoesThrough) {
    frmVendaro& main = openPage();
    main.frmPicPage_DblClick(1);
    const platform::PictureBox& frame = *main.picDyn;
    platform::PictureBox& canvas = main.frmPage(1);
    const int tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
    EXPECT_EQ(std::pair(lGuideColor1, lGuideColor2), std::pair(kRed, kGreen)) << "on a white page";
    const struct {
        double left, top, width, height;
    } expected[] = {
        {0, frame.Top(), canvas.ScaleWidth(), double(ty)},
        {0, frame.Top() + frame.Height() - ty, canvas.ScaleWidth(), double(ty)},
        {frame.Left(), 0, double(tx), canvas.ScaleHeight()},
        {frame.Left() + frame.Width() - tx, 0, double(tx), canvas.ScaleHeight()},
    };
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(main.HelpLines.Exists(i)) << i;
        const platform::PictureBox& line = main.HelpLines(i);
        QWidget* host = line.widget()->parentWidget();
        const QObjectList& stack = host->children();
        EXPECT_EQ(line.Parent(), static_cast<platform::Container*>(&canvas)) << i;
        EXPECT_TRUE(line.Visible()) << i;
        EXPECT_NEAR(line.Left(), expected[i - 1].left, 0.5) << i;
        EXPECT_NEAR(line.Top(), expected[i - 1].top, 0.5) << i;
        EXPECT_NEAR(line.Width(), expected[i - 1].width, 0.5) << i;
        EXPECT_NEAR(line.Height(), expected[i - 1].height, 0.5) << i;
        EXPECT_EQ(line.BackColor(), kRed) << i << ": no hit";
        for (const platform::Control* under : {static_cast<const platform::Control*>(&frame),
                                               static_cast<const platform::Control*>(&main.frmPicPage(2))})
            EXPECT_GT(stack.indexOf(line.widget()), stack.indexOf(under->widget())) << i;
        // A press on the line lands on what lies beneath it.
        const QPoint on = line.widget()->geometry().center();
        EXPECT_NE(host->childAt(on), line.widget()) << i;
    }
    EXPECT_FALSE(main.HelpLines(0).Visible()) << "the template stays hidden";
    EXPECT_FALSE(main.HelpLines.Exists(5));
    EXPECT_TRUE(errors.empty()) << reported();
}

// The left edge of the frame against picture 2's left edge, the top against its bottom, the right
// against its right, by a real drag; within two pixels the line lights up, at three it does not.
TEST_F(HelpLinesTest, ADraggedFramesLineLightsUpWithinTwoPixelsOfAnotherEdgeAndNotAtThree) {
    frmVendaro& main = openPage();
    main.frmPicPage_DblClick(1);
    platform::PictureBox& frame = *main.picDyn;
    const platform::PictureBox& other = main.frmPicPage(2);
    const int tx = iTwipsPerPixelX, ty = iTwipsPerPixelY;
    const int left = px(other.Left()), right = px(other.Left() + other.Width()), bottom = py(other.Top() + other.Height());
    // Far from picture 2 on the other axis, so that only the edge in question can meet.
    const double farTop = other.Top() + other.Height() + 60 * ty, farLeft = 10 * tx;
    enum Edge { LeftOnLeft, TopOnBottom, RightOnRight };
    const struct {
        Edge edge;
        int off; // pixels from the other edge after the drag
        bool lit;
    } cases[] = {
        {LeftOnLeft, 0, true},  {LeftOnLeft, 2, true},  {LeftOnLeft, -2, true},  {LeftOnLeft, 3, false},
        {LeftOnLeft, -3, false}, {TopOnBottom, 2, true}, {TopOnBottom, -3, false}, {RightOnRight, -2, true},
        {RightOnRight, 3, false},
    };
    for (const auto& c : cases) {
        // Placed ten pixels short of where the drag ends.
        int line = 0;
        if (c.edge == LeftOnLeft) {
            frame.Move((left + c.off - 10) * tx, farTop);
            line = 3;
        } else if (c.edge == RightOnRight) {
            frame.Move((right + c.off - 10) * tx - frame.Width(), farTop);
            line = 4;
        } else {
            frame.Move(farLeft, (bottom + c.off - 10) * ty);
            line = 1;
        }
        const bool across = c.edge != TopOnBottom;
        dragBy(frame, across ? 10 : 0, across ? 0 : 10, false);
        ASSERT_TRUE(main.HelpLines.Exists(line));
        EXPECT_EQ(main.HelpLines(line).BackColor(), c.lit ? kGreen : kRed) << c.edge << " " << c.off;
        // The line follows the dragged edge: line 4 on the frame's last pixel column inside.
        if (line == 3) { EXPECT_NEAR(main.HelpLines(3).Left(), frame.Left(), 0.5); }
        if (line == 4) { EXPECT_NEAR(main.HelpLines(4).Left(), frame.Left() + frame.Width() - tx, 0.5); }
        if (line == 1) { EXPECT_NEAR(main.HelpLines(1).Top(), frame.Top(), 0.5); }
        dragtest::releaseOver(frame, frame, QPoint(8 + (across ? 10 : 0), 3 + (across ? 0 : 10)));
    }
    EXPECT_TRUE(errors.empty()) << reported();
}

// The held picture lies inside the frame at 0, 0: its own edges would read as an object at the
// page's corner, and its right edge as one at its width.
TEST_F(HelpLinesTest, TheHeldObjectGivesNoEdges) {
    frmVendaro& main = openPage();
    main.frmPicPage_DblClick(1);
    platform::PictureBox& frame = *main.picDyn;
    ASSERT_EQ(main.frmPicPage(1).Parent(), static_cast<platform::Container*>(&frame));
    const platform::PictureBox& other = main.frmPicPage(2);
    const int tx = iTwipsPerPixelX;
    ASSERT_TRUE(main.frmTxtPage.Exists(2));
    const platform::PictureBox& framed = main.frmTxtPage(2);
    const auto expectOnlyTheOthers = [&] {
        // Picture 2, text 2 once (by its frame), text 1: in visiting order.
        ASSERT_EQ(arrEdges.left.size(), 3u);
        EXPECT_EQ(arrEdges.left[0], px(other.Left()));
        EXPECT_EQ(arrEdges.right[0], px(other.Left() + other.Width()));
        EXPECT_EQ(arrEdges.top[1], py(framed.Top()));
        EXPECT_EQ(arrEdges.bottom[1], py(framed.Top() + framed.Height()));
        EXPECT_EQ(arrEdges.left[2], px(main.txtPage(1).Left()));
        for (const auto* list : {&arrEdges.left, &arrEdges.top})
            for (const int32_t e : *list) EXPECT_GT(e, 0);
    };
    expectOnlyTheOthers(); // at the pick-up
    // Its left edge dragged onto the held picture's right edge in the frame's own units.
    const int heldRight = px(frame.Width());
    frame.Move((heldRight - 10) * tx, other.Top() + other.Height() + 900);
    dragBy(frame, 10, 0, false);
    expectOnlyTheOthers(); // at the press
    EXPECT_EQ(main.HelpLines(3).BackColor(), kRed);
    dragtest::releaseOver(frame, frame, QPoint(18, 3));
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(HelpLinesTest, TheCommitSnapsOntoTheHitsWithAutosnapTickedAndUnloadsTheLines) {
    frmVendaro& main = openPage();
    for (const bool autosnap : {false, true}) {
        SCOPED_TRACE(autosnap);
        main.chkAutoSnap->SetValue(autosnap ? platform::vbChecked : platform::vbUnchecked);
        main.frmPicPage_DblClick(1);
        platform::PictureBox& frame = *main.picDyn;
        const platform::PictureBox& other = main.frmPicPage(2);
        const int tx = iTwipsPerPixelX, ty = iTwipsPerPixelY, left = px(other.Left());
        // Over picture 2, twenty pixels higher, and dropped two pixels right of its left edge.
        const double top = (py(other.Top()) - 20) * ty;
        frame.Move((left + 2 - 10) * tx, top);
        dragBy(frame, 10, 0);
        ASSERT_NEAR(frame.Left(), (left + 2) * tx, 0.5) << "the release does not snap";
        ASSERT_TRUE(main.HelpLines.Exists(3)) << "the lines stay until the commit";
        main.TP_Update();
        // Put back in front of the other picture, the frame takes slot 2; the other one slot 1, so
        // that the next round holds it.
        const platform::PictureBox& put = main.frmPicPage(2);
        // The stored place comes back within a few twips: compared in pixels.
        EXPECT_EQ(px(put.Left()), autosnap ? left : left + 2);
        EXPECT_EQ(py(put.Top()), py(top)) << "no hit across";
        EXPECT_EQ(main.HelpLines.Indices(), std::vector<int>{0});
        EXPECT_TRUE(arrEdges.left.empty());
        // A later move creates no line.
        modVendaroExtra::HelpLinesMove(*main.picDyn);
        EXPECT_EQ(main.HelpLines.Count(), 1);
    }
    EXPECT_TRUE(errors.empty()) << reported();
}

// An object dragged directly: its own edges are not collected, the other frame's and the text's
// are, a hidden one's not; the bottom and right lines start on the first pixel outside it; the
// release snaps it by its top onto picture 1's bottom.
TEST_F(HelpLinesTest, ADirectDragCollectsTheOthersAndSnapsOnRelease) {
    frmVendaro& main = openPage();
    platform::PictureBox& moved = main.frmPicPage(2);
    const platform::PictureBox& first = main.frmPicPage(1);
    const int ty = iTwipsPerPixelY;
    main.txtPage(1).SetVisible(false);
    modVendaroExtra::HelpLinesDown1(moved);
    ASSERT_EQ(arrEdges.left.size(), 2u); // picture 1 and text 2
    EXPECT_EQ(arrEdges.bottom[0], py(first.Top() + first.Height()));
    EXPECT_NEAR(main.HelpLines(2).Top(), moved.Top() + moved.Height(), 0.5);
    EXPECT_NEAR(main.HelpLines(4).Left(), moved.Left() + moved.Width(), 0.5);
    main.txtPage(1).SetVisible(true);
    modVendaroExtra::HelpLinesDown1(moved);
    EXPECT_EQ(arrEdges.left.size(), 3u);

    // Its top two pixels below picture 1's bottom.
    const int bottom = py(first.Top() + first.Height());
    moved.Move(moved.Left(), (bottom + 2) * ty);
    modVendaroExtra::HelpLinesMove(moved);
    EXPECT_EQ(guideHits.topBottom, bottom);
    EXPECT_EQ(main.HelpLines(1).BackColor(), kGreen);
    const double left = moved.Left();
    modVendaroExtra::HelpLinesUp(&moved);
    EXPECT_NEAR(moved.Top(), bottom * ty, 0.5);
    EXPECT_DOUBLE_EQ(moved.Left(), left);
    EXPECT_EQ(main.HelpLines.Count(), 1);
    EXPECT_TRUE(errors.empty()) << reported();
}

// A line that cannot be unloaded (here one made with the window) stays; the others go and the
// removal ends.
struct LinesForm : platform::FormOf<LinesForm> {
    LinesForm() : FormOf("frmLinesTest") {}
    platform::ControlArray<platform::PictureBox> lines;
    void CreateControls() override {
        Create(lines, QStringLiteral("lines"));
        CreateElement(lines, 3);
    }
};

TEST(HelpLinesRemoval, ALineThatWillNotGoStaysAndTheRemovalEnds) {
    LinesForm& form = LinesForm::Get();
    form.lines.Load(1);
    form.lines.Load(2);
    form.lines.Load(4);
    helplines::UnloadLines(form.lines);
    EXPECT_EQ(form.lines.Indices(), (std::vector<int>{0, 3}));
    form.Unload();
}

} // namespace
