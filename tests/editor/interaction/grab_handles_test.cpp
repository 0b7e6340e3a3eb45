// The grab handles' places on the selection frame and their stacking on the real main window.
#include "editor/interaction/selection_fixture.h"

#include "editor/interaction/grab_handles.h"

#include <gtest/gtest.h>

namespace {

using namespace selectiontest;

TEST(GrabHandlePlaces, CornersAndEdgeMiddlesFlushWithTheFrame) {
    const struct {
        double width, height, handle;
        double middleX, middleY; // handles 1 and 5 across, 3 and 7 down
    } cases[] = {
        {3500, 2000, 135, 1682.5, 932.5}, // an odd difference keeps its half twip
        {3000, 1500, 135, 1432.5, 682.5},
        {135, 135, 135, 0, 0},            // as large as a handle: all on one spot
        {100, 60, 135, -17.5, -37.5},     // smaller: negative, no error
    };
    for (const auto& c : cases) {
        const auto p = grabhandles::PlacesOf(c.width, c.height, c.handle, c.handle);
        const double right = c.width - c.handle, bottom = c.height - c.handle;
        const QPointF expected[] = {{0, 0},      {c.middleX, 0},      {right, 0}, {right, c.middleY},
                                    {right, bottom}, {c.middleX, bottom}, {0, bottom}, {0, c.middleY}};
        for (int h = 0; h < 8; ++h) EXPECT_EQ(p[h], expected[h]) << c.width << " x " << c.height << ", handle " << h;
        for (const int h : {2, 3, 4}) EXPECT_EQ(p[h].x() + c.handle, c.width) << "flush right " << h;
        for (const int h : {4, 5, 6}) EXPECT_EQ(p[h].y() + c.handle, c.height) << "flush bottom " << h;
    }
}

using GrabHandlesTest = HeldOnPage;

// Corners first, then the edge middles: on a frame no larger than a handle, handle 7 lies on top;
// all lie above the held object and the coordinate boxes; hidden handles stay hidden.
TEST_F(GrabHandlesTest, TheHandlesComeToTheFrontCornersFirst) {
    frmVendaro& main = openAlbum(kMixedPage);
    showPage(main);
    errors.clear();
    iSelPic = 1;
    platform::PictureBox& frame = hold(main, main.frmPicPage(1), QStringLiteral("PPI1"));
    for (int h = 0; h <= 7; ++h) main.picDragButton(h).SetVisible(h % 2 == 0);
    frame.Resize = nullptr; // a handle-sized frame, which the held picture would refuse
    frame.Move(1000, 1000, 135, 135);
    modVendaroExtra::SetGrabHandles();
    const QObjectList& stack = main.picDragButton(0).widget()->parentWidget()->children();
    const auto rank = [&](const platform::Control& c) { return stack.indexOf(c.widget()); };
    int below = rank(main.frmPicPage(1));
    for (const int c : {static_cast<int>(rank(main.txtDyn(0))), static_cast<int>(rank(*main.lblRatio))}) below = std::max(below, c);
    int previous = below;
    for (const int h : {0, 2, 4, 6, 1, 5, 3, 7}) {
        const platform::PictureBox& handle = main.picDragButton(h);
        EXPECT_GT(rank(handle), previous) << h;
        previous = rank(handle);
        EXPECT_EQ(QPointF(handle.Left(), handle.Top()), QPointF(0, 0)) << h;
        EXPECT_EQ(handle.Visible(), h % 2 == 0) << h;
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
