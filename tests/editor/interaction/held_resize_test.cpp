// Resizing a held object with its grab handles on the real main window: the dragged edge follows
// the pointer with the opposite edges fixed, corners keep the ratio a side drag recorded, a size of
// ten pixels or less springs back whole, and a picture is not enlarged past its print resolution.
#include "editor/interaction/selection_fixture.h"

#include "app/settings_state.h"
#include "document/album_state.h"
#include "canvas/handle_text.h"
#include "platform/ui/picture_box.h"
#include "platform/xml.h"
#include "support/mouse_drag.h"

#include <gtest/gtest.h>

namespace {

using namespace selectiontest;

class HeldResizeTest : public HeldOnPage {
protected:
    // Picture frame `i` of the mixed page picked up by its double click.
    frmVendaro& pickUp(int i) {
        frmVendaro& main = openAlbum(kMixedPage);
        showPage(main);
        main.frmPicPage_DblClick(int16_t(i));
        EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PPI%1").arg(i));
        errors.clear();
        return main;
    }
    // Handle h dragged by (dx, dy) pixels and released.
    static void dragHandle(frmVendaro& main, int h, int dx, int dy) {
        platform::PictureBox& handle = main.picDragButton(h);
        const QPoint at = dragtest::centre(handle);
        dragtest::press(handle, Qt::LeftButton, at);
        dragtest::moveOver(handle, handle, at + QPoint(dx, dy));
        dragtest::releaseOver(handle, handle, at + QPoint(dx, dy));
    }
    static QRect pixelsOf(const platform::Control& c) {
        return QRect(platform::RoundEven(c.Left() / iTwipsPerPixelX), platform::RoundEven(c.Top() / iTwipsPerPixelY),
                     platform::RoundEven(c.Width() / iTwipsPerPixelX), platform::RoundEven(c.Height() / iTwipsPerPixelY));
    }
};

TEST_F(HeldResizeTest, SideAndCornerHandlesSizeAnEmptyFrameKeepingTheRatioASideRecorded) {
    frmVendaro& main = pickUp(5); // the empty rounded frame
    platform::PictureBox& frame = main.frmPicPage(5);
    const QRect start = pixelsOf(*main.picDyn);

    dragHandle(main, 3, 24, 0); // the right edge
    QRect now = pixelsOf(*main.picDyn);
    EXPECT_EQ(now.left(), start.left());
    EXPECT_EQ(now.width(), start.width() + 24);
    EXPECT_NEAR(now.height(), start.height(), 1) << "a side drag changes one extent";
    EXPECT_NEAR(frame.Width(), main.picDyn->ScaleWidth(), 1) << "the held frame follows";
    EXPECT_EQ(main.lDynWidth, platform::RoundEven(main.picDyn->Width())) << "recorded as accepted";
    const double ratio = double(now.width()) / now.height();

    dragHandle(main, 4, 30, 0); // the bottom-right corner, moved sideways only
    now = pixelsOf(*main.picDyn);
    EXPECT_EQ(now.topLeft(), start.topLeft()) << "the opposite corner stays";
    EXPECT_NEAR(double(now.width()) / now.height(), ratio, 0.05) << "the corner keeps the side's ratio";

    dragHandle(main, 0, -10, -10); // the top-left corner: the bottom-right one stays
    const QRect moved = pixelsOf(*main.picDyn);
    EXPECT_EQ(moved.right(), now.right());
    EXPECT_EQ(moved.bottom(), now.bottom());
    EXPECT_TRUE(errors.empty());
}

TEST_F(HeldResizeTest, TenPixelsOrLessSpringsBackWholeAndRightButtonsDoNothing) {
    frmVendaro& main = pickUp(5);
    const QRect start = pixelsOf(*main.picDyn);
    dragHandle(main, 7, start.width() - 10, 0); // the left edge to ten pixels from the right one
    EXPECT_EQ(pixelsOf(*main.picDyn), start) << "refused: the last accepted rectangle, place included";
    dragHandle(main, 7, start.width() - 11, 0);
    EXPECT_EQ(pixelsOf(*main.picDyn).width(), 11);

    const QRect before = pixelsOf(*main.picDyn);
    platform::PictureBox& handle = main.picDragButton(3);
    dragtest::press(handle, Qt::RightButton);
    dragtest::moveOver(handle, handle, dragtest::centre(handle) + QPoint(20, 0), Qt::RightButton);
    dragtest::releaseOver(handle, handle, {}, Qt::RightButton);
    EXPECT_EQ(pixelsOf(*main.picDyn), before);
    EXPECT_TRUE(errors.empty());
}

TEST_F(HeldResizeTest, APictureIsNotEnlargedPastItsPrintResolutionButMayShrink) {
    iDPI = 10;
    frmVendaro& main = pickUp(1);
    arrPic[1] = QStringLiteral("Red.png|Red.png"); // placed: Red.png, 40 x 20 pixels, in the album folder
    const QRect start = pixelsOf(*main.picDyn);
    dragHandle(main, 3, 400, 0);
    EXPECT_EQ(pixelsOf(*main.picDyn), start) << "40 pixels over that width print below the floor";
    dragHandle(main, 3, -20, 0);
    EXPECT_EQ(pixelsOf(*main.picDyn).width(), start.width() - 20) << "smaller is always allowed";
    EXPECT_EQ(main.iInfoPic, 1) << "the header was read for this hold";

    // Committed, the element has the new width.
    main.picDyn_DblClick();
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    // Put back, the frame's element is the last picture of its page.
    EXPECT_LT(platform::CLng(platform::Attr(NthChildNamed(domAlbum.documentElement().first_child(), "PICTURE", 4), "WIDTH")), 2000);
    EXPECT_EQ(main.iInfoPic, 0);
    iDPI = 200;
    EXPECT_TRUE(errors.empty());
}

TEST_F(HeldResizeTest, AHeldTextTakesASizeItsLinesFitAndRefusesOneTheyDoNot) {
    frmVendaro& main = openAlbum(kMixedPage);
    showPage(main);
    const int t = main.txtPage.Indices().back();
    main.txtPage_DblClick(int16_t(t));
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PTE%1").arg(t));
    errors.clear();
    const QRect start = pixelsOf(*main.picDyn);
    dragHandle(main, 5, 0, 30); // taller: room for the lines
    EXPECT_EQ(pixelsOf(*main.picDyn).height(), start.height() + 30);
    EXPECT_NEAR(main.txtPage(t).Height(), main.picDyn->ScaleHeight(), 1) << "the text follows";
    const QRect taller = pixelsOf(*main.picDyn);
    dragHandle(main, 5, 0, 11 - taller.height()); // eleven pixels high: no line of "Hello" fits
    EXPECT_EQ(pixelsOf(*main.picDyn), taller) << "refused";
    EXPECT_NEAR(main.txtPage(t).Height(), main.picDyn->ScaleHeight(), 1) << "the text kept its size";
    main.picDyn_DblClick();
    EXPECT_GT(platform::CLng(platform::Attr(domAlbum.documentElement().first_child().child("TEXT"), "HEIGHT")), 600);
    EXPECT_TRUE(errors.empty());
}

// The lines of a text turned by a quarter turn, as its box shows them: the bands of columns that hold
// ink, left to right, each with the rows its ink spans (the line's length along the box's height).
std::vector<std::pair<int, int>> ShownLines(platform::PictureBox& box) {
    const QImage shown = box.Image().convertToFormat(QImage::Format_RGB32);
    const QRgb back = platform::ToQColor(box.BackColor()).rgb();
    std::vector<std::pair<int, int>> lines; // first and last row with ink
    bool inLine = false;
    for (int x = 0; x < std::min(shown.width(), box.widget()->width()); ++x) {
        int first = -1, last = -1;
        for (int y = 0; y < std::min(shown.height(), box.widget()->height()); ++y)
            if (shown.pixel(x, y) != back) {
                if (first < 0) first = y;
                last = y;
            }
        if (first < 0) {
            inLine = false;
            continue;
        }
        if (!inLine) lines.push_back({first, last});
        lines.back() = {std::min(lines.back().first, first), std::max(lines.back().second, last)};
        inLine = true;
    }
    return lines;
}

// While a turned text is resized it shows the print-size layout, the one the build and the print use,
// and not a drawing of its own that breaks elsewhere; the commit then stores those very breaks.
TEST_F(HeldResizeTest, AResizedTurnedTextShowsTheLineBreaksOfItsPrint) {
    frmVendaro& main = openAlbum(
        "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"90\" FONT=\"Arial\" SIZE=\"20pt\" EMPH=\"\" HALIGN=\"LEFT\" "
        "LEFT=\"500\" TOP=\"500\" WIDTH=\"1600\" HEIGHT=\"3000\">"
        "the quick brown fox jumps over the lazy dog while seven wizards quietly judge a boxing match</TEXT>");
    showPage(main);
    const int t = main.txtPageRot.Indices().back();
    main.txtPageRot_DblClick(int16_t(t));
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PTE%1").arg(t));
    errors.clear();
    dragHandle(main, 5, 0, 40); // longer lines: the text breaks anew
    platform::PictureBox& turned = main.txtPageRot(t);
    const auto shown = ShownLines(turned);
    main.picDyn_DblClick();
    const pugi::xml_node e = domAlbum.documentElement().first_child().child("TEXT");
    // The print layout at the new size: three lines, the second and third starting at these characters.
    const modHandleText::PrintLayout& print = modHandleText::PrintLayoutOf(e);
    EXPECT_EQ(print.lineStarts, (std::vector<int>{40, 80}));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(ShownLines(main.txtPageRot(t)), shown) << "the commit draws what the resize showed";
    rebuild(main);
    ASSERT_TRUE(main.txtPageRot.Exists(t));
    EXPECT_EQ(ShownLines(main.txtPageRot(t)), shown) << "and so does the page built again";
    EXPECT_TRUE(errors.empty());
}

} // namespace
