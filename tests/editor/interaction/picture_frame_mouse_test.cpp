// Picture frames under the mouse on the real main window: a drag writes the frame's new place as one
// undo step, a click changes nothing, a turned frame is placed by its drawing, the pop-up offers what
// the frame can do, and the pointer over a frame shows its tip once per entry.
#include "editor/interaction/selection_fixture.h"

#include "app/loaded_texts.h"
#include "ui/tool_tip.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "support/mouse_drag.h"

#include <gtest/gtest.h>

namespace {

using namespace selectiontest;

class PictureFrameMouseTest : public HeldOnPage {
protected:
    frmVendaro& shownPage() {
        frmVendaro& main = openAlbum(kMixedPage);
        showPage(main);
        errors.clear();
        bSaved = true;
        // Placed pictures name their source too.
        arrPic[1] = QStringLiteral("Red.png|C:\\Photos\\red.png");
        arrPic[3] = arrPic[1];
        return main;
    }
    static pugi::xml_node picture(int k) {
        pugi::xml_node p = domAlbum.documentElement().child("PAGE").child("PICTURE");
        while (--k > 0) p = p.next_sibling("PICTURE");
        return p;
    }
    static QString attr(int k, const char* name) { return QString::fromUtf8(picture(k).attribute(name).value()); }
    void SetUp() override {
        HeldOnPage::SetUp();
        onPopup = [this] {
            frmVendaro& main = frmVendaro::Instance();
            for (const char* name : {"mnuEdtFigure", "mnuChangeBorder", "mnuChooseFillColor", "mnuCutFigure", "mnuRotFig"})
                menu[name] = main.Menu(QString::fromLatin1(name))->Visible();
            deleteCaption = main.Menu(QStringLiteral("mnuDelPicturebox"))->Caption();
        };
    }
    void TearDown() override {
        frmVendaro::Instance().oCutObject.Clear();
        HeldOnPage::TearDown();
    }
    std::map<std::string, bool> menu;
    QString deleteCaption;
};

TEST_F(PictureFrameMouseTest, ADragWritesTheNewPlaceAsOneUndoStep) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = main.frmPicPage(1);
    const double left = frame.Left(), top = frame.Top();
    const int stack = iStack;
    main.frmPicPage_MouseMove(2, 0, 0, 30, 30); // another frame hovered last
    dragtest::press(frame, Qt::LeftButton, QPoint(5, 5));
    EXPECT_TRUE(main.bDragging);
    EXPECT_EQ(iStack, stack) << "a press alone takes no undo copy";
    EXPECT_EQ(iSelPic, 1);
    dragtest::moveOver(frame, frame, QPoint(25, 15));
    EXPECT_NEAR(frame.Left(), left + 20 * iTwipsPerPixelX, 0.5) << "the grab point stays under the pointer";
    EXPECT_NEAR(frame.Top(), top + 10 * iTwipsPerPixelY, 0.5);
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("500")) << "nothing written while moving";
    dragtest::releaseOver(frame, frame, QPoint(5, 5));
    EXPECT_FALSE(main.bDragging);
    // The page is shown 14060 twips wide for its 7886 units: 500 units lie at 891 twips, and 20 and 10
    // pixels on, 1191 and 1041 twips are 668 and 584 units.
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("668"));
    EXPECT_EQ(attr(1, "TOP"), QStringLiteral("584"));
    EXPECT_EQ(attr(1, "WIDTH"), QStringLiteral("2000")) << "the size stays when the clamp kept it";
    EXPECT_EQ(attr(2, "LEFT"), QStringLiteral("3000")) << "the frame released is written, not the one hovered";
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    mnuUndo_Click();
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("500")) << "one undo step puts it back";
    EXPECT_EQ(attr(1, "TOP"), QStringLiteral("500"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureFrameMouseTest, AClickWithoutAMoveChangesNothing) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = main.frmPicPage(2); // with a border
    const int stack = iStack;
    dragtest::dragTo(frame, frame);
    EXPECT_FALSE(main.bDragging);
    EXPECT_EQ(attr(2, "LEFT"), QStringLiteral("3000"));
    EXPECT_EQ(attr(2, "TOP"), QStringLiteral("500"));
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved) << "the album is not marked changed";
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureFrameMouseTest, ATurnedFrameIsPlacedByItsDrawing) {
    frmVendaro& main = shownPage();
    ASSERT_TRUE(main.frmPicPageRot.Exists(3));
    platform::Frame& holder = main.frmPicPageRot(3);
    dragtest::press(holder, Qt::LeftButton, QPoint(30, 30));
    dragtest::moveOver(holder, holder, QPoint(40, 35));
    dragtest::releaseOver(holder, holder, QPoint(40, 35));
    // The drawing stood at 891, 5349 twips of the 14060-twip page (500, 3000 units); 10 and 5 pixels on,
    // 1041 and 5424 twips are 584 and 3042 units.
    EXPECT_EQ(attr(3, "LEFT"), QStringLiteral("584"));
    EXPECT_EQ(attr(3, "TOP"), QStringLiteral("3042"));
    EXPECT_EQ(attr(3, "WIDTH"), QStringLiteral("2000"));
    // The drawing covers its holder: a drag on it is the holder's.
    const double left = holder.Left();
    platform::PictureBox& covering = main.picPageRot(3);
    dragtest::press(covering, Qt::LeftButton, QPoint(30, 30));
    EXPECT_TRUE(main.bDragging);
    dragtest::moveOver(covering, covering, QPoint(36, 30));
    EXPECT_NEAR(holder.Left(), left + 6 * iTwipsPerPixelX, 0.5);
    dragtest::releaseOver(covering, covering, QPoint(36, 30));
    EXPECT_FALSE(main.bDragging);
    EXPECT_EQ(attr(3, "LEFT"), QStringLiteral("634")) << "1041 + 90 twips";
    EXPECT_TRUE(errors.empty());
}

// The clamp acts on the turned frame's holder; the drawing's place inside it is what is written.
TEST_F(PictureFrameMouseTest, ATurnedFramePushedOffThePageIsWrittenWhereTheClampPutItAsOneUndoStep) {
    frmVendaro& main = shownPage();
    platform::Frame& holder = main.frmPicPageRot(3);
    const int stack = iStack;
    dragtest::press(holder, Qt::LeftButton, QPoint(30, 30));
    dragtest::moveOver(holder, holder, QPoint(30 - 400, 30));
    ASSERT_LT(holder.Left(), 0);
    dragtest::releaseOver(holder, holder, QPoint(30 - 400, 30));
    EXPECT_GE(holder.Left(), 0);
    EXPECT_EQ(attr(3, "LEFT"), QStringLiteral("0")) << "the drawing on the left edge";
    EXPECT_EQ(attr(3, "TOP"), QStringLiteral("3000"));
    EXPECT_EQ(attr(3, "WIDTH"), QStringLiteral("2000"));
    EXPECT_EQ(iStack, stack + 1);
    mnuUndo_Click();
    EXPECT_EQ(attr(3, "LEFT"), QStringLiteral("500"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureFrameMouseTest, AFramePushedOffThePageIsWrittenWhereTheClampPutIt) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = main.frmPicPage(1);
    dragtest::press(frame, Qt::LeftButton, QPoint(5, 5));
    dragtest::moveOver(frame, frame, QPoint(5 - 400, 5));
    ASSERT_LT(frame.Left(), 0);
    dragtest::releaseOver(frame, frame, QPoint(5 - 400, 5));
    EXPECT_GE(frame.Left(), 0);
    // Pulled onto the left edge, its 3596 x 2697 twips kept: 2000 x 1500 units again.
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("0"));
    EXPECT_EQ(attr(1, "WIDTH"), QStringLiteral("2000"));
    EXPECT_EQ(attr(1, "HEIGHT"), QStringLiteral("1500"));
}

// A frame nearly as wide as its page is stretched to the page by the clamp; the element follows.
TEST_F(PictureFrameMouseTest, AReleaseWritesTheSizeTheClampGaveTheFrame) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = main.frmPicPage(1);
    const double full = main.frmPage(iCurPage).ScaleWidth();
    frame.Move(30, frame.Top(), full - 30, frame.Height());
    const int stack = iStack;
    dragtest::dragTo(frame, frame);
    ASSERT_NE(frame.Width(), full - 30) << "the clamp left the size alone";
    const int border = main.pageSide.PictureAt(1).borderWidth == QStringLiteral("0.0") ? 0 : main.shpPicPage(1).BorderWidth();
    EXPECT_EQ(attr(1, "WIDTH").toInt(), platform::RoundEven((frame.Width() - 2 * border * iTwipsPerPixelX) / fResz / fZoom));
    EXPECT_EQ(attr(1, "LEFT").toInt(), platform::RoundEven((frame.Left() + border * iTwipsPerPixelX) / fResz / fZoom));
    EXPECT_EQ(attr(1, "HEIGHT"), QStringLiteral("1500")) << "the height stays where the clamp kept it";
    EXPECT_EQ(iStack, stack + 1);
}

TEST_F(PictureFrameMouseTest, ThePopupOffersWhatTheFrameCanDo) {
    frmVendaro& main = shownPage();
    // The clip-art pop-up renamed the delete item; a frame's pop-up names it again.
    main.Menu(QStringLiteral("mnuDelPicturebox"))->SetCaption(QStringLiteral("Delete clip-art"));
    main.pageSide.pictureFacts[1].outline = QStringLiteral("P10,10,200,10,100,200");
    dragtest::press(main.frmPicPage(1), Qt::RightButton);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.back().menu, QStringLiteral("mnuPopupFigure"));
    EXPECT_EQ(deleteCaption, sVendaro_mnuDelPictureBox_Caption);
    EXPECT_FALSE(menu["mnuEdtFigure"]);
    EXPECT_FALSE(menu["mnuChangeBorder"]);
    EXPECT_FALSE(menu["mnuChooseFillColor"]);
    EXPECT_TRUE(menu["mnuCutFigure"]);
    EXPECT_FALSE(main.bDragging) << "a right press starts no move";

    // An empty rounded frame with the cut buffer full.
    {
        pugi::xml_document cut;
        main.oCutObject.Store(cut.append_child("PICTURE"), QString());
    }
    dragtest::press(main.frmPicPage(5), Qt::RightButton);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_FALSE(menu["mnuRotFig"]);
    EXPECT_TRUE(menu["mnuChooseFillColor"]);
    EXPECT_FALSE(menu["mnuCutFigure"]);
    EXPECT_EQ(iSelPic, 5);

    // A middle press selects and nothing more.
    dragtest::press(main.frmPicPage(2), Qt::MiddleButton);
    EXPECT_EQ(iSelPic, 2);
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_FALSE(main.bDragging);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureFrameMouseTest, AHeldFrameHandsItsEventsToTheSelectionFrame) {
    frmVendaro& main = shownPage();
    iSelPic = 1;
    platform::PictureBox& held = hold(main, main.frmPicPage(1), QStringLiteral("PPI1"));
    const double left = held.Left();
    const int stack = iStack;
    main.frmPicPage_MouseDown(1, 1, 0, 60, 60);
    EXPECT_TRUE(main.bDragging);
    main.frmPicPage_MouseMove(1, 1, 0, 360, 60);
    EXPECT_NEAR(held.Left(), left + 300, 0.5) << "the selection frame moved";
    main.frmPicPage_MouseUp(1, 1, 0, 360, 60);
    EXPECT_FALSE(main.bDragging);
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("500")) << "the selection frame's release writes nothing";
    EXPECT_EQ(iStack, stack);
    EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PPI1")) << "still held";
}

TEST_F(PictureFrameMouseTest, TheTipIsBuiltOncePerEntryAndAfterAPictureChange) {
    frmVendaro& main = shownPage();
    ASSERT_TRUE(main.oToolTip);
    platform::PictureBox& frame = main.frmPicPage(1);
    main.frmPicPage_MouseMove(1, 0, 0, 30, 30);
    EXPECT_EQ(main.iTipPic, 1);
    const QString tip = main.oToolTip->ToolText(frame);
    EXPECT_TRUE(tip.startsWith(QStringLiteral("Red.png"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("40x20 ") + sPixels)) << tip.toStdString();
    // Within the frame the tip stays as it is.
    main.oToolTip->SetToolText(frame, QStringLiteral("kept"));
    main.frmPicPage_MouseMove(1, 0, 0, 60, 30);
    EXPECT_EQ(main.oToolTip->ToolText(frame), QStringLiteral("kept"));
    main.bTipChanged = true;
    main.frmPicPage_MouseMove(1, 0, 0, 60, 30);
    EXPECT_EQ(main.oToolTip->ToolText(frame), tip);
    EXPECT_FALSE(main.bTipChanged);

    // The empty rounded frame tells what it needs; over the canvas the tips are forgotten.
    main.frmPicPage_MouseMove(5, 0, 0, 30, 30);
    EXPECT_TRUE(main.oToolTip->ToolText(main.frmPicPage(5)).startsWith(sVendaro_DelFigure1));
    main.frmPage_MouseMove(1, 0, 0, 5, 5);
    EXPECT_EQ(main.iTipPic, 0);
    // A turned frame has its own gate.
    main.frmPicPageRot_MouseMove(3, 0, 0, 30, 30);
    EXPECT_EQ(main.iTipPicRot, 3);
    EXPECT_EQ(main.iTipPic, 0);
    EXPECT_TRUE(main.oToolTip->ToolText(main.frmPicPageRot(3)).contains(sPixels));
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace selectiontest;

class FramePictureMouseTest : public PictureFrameMouseTest {};

// The picture covers its frame inside the border: a drag on it is the frame's.
TEST_F(FramePictureMouseTest, ADragOnThePictureMovesItsFrame) {
    frmVendaro& main = shownPage();
    ASSERT_TRUE(main.picPage.Exists(2));
    platform::Image& picture = main.picPage(2);
    platform::PictureBox& frame = main.frmPicPage(2);
    const double left = frame.Left();
    dragtest::press(picture, Qt::LeftButton, QPoint(5, 5));
    EXPECT_TRUE(main.bDragging);
    EXPECT_EQ(iSelPic, 2);
    dragtest::moveOver(picture, picture, QPoint(15, 5));
    EXPECT_NEAR(frame.Left(), left + 10 * iTwipsPerPixelX, 0.5);
    dragtest::releaseOver(picture, picture, QPoint(15, 5));
    EXPECT_FALSE(main.bDragging);
    const int border = main.shpPicPage(2).BorderWidth();
    ASSERT_GT(border, 0);
    EXPECT_EQ(attr(2, "LEFT").toInt(), platform::RoundEven((frame.Left() + border * iTwipsPerPixelX) / fResz / fZoom)) << "inside the border";
}

} // namespace

namespace {

using namespace selectiontest;

// A one-piece cover keeps its frames in the album document, after the last page.
class OnePieceCoverFrameTest : public HeldOnCover {};

TEST_F(OnePieceCoverFrameTest, AReleaseOnAOnePieceCoverWritesTheCoverElement) {
    frmVendaro& main = loadSized();
    const QString name = QStringLiteral("OnePiece"), folder = sAlbumsRoot + name, base = folder + u'/' + name;
    QDir().mkpath(platform::NativePath(folder));
    writeFile(platform::NativePath(base + QStringLiteral(".aml")),
              "<ALBUM PAGETYPE=\"15B6_2\" COVER=\"SP\" VERSION=\"3.7v\"><PAGE NR=\"1\"><PICTURE LEFT=\"100\" TOP=\"100\" "
              "WIDTH=\"1000\" HEIGHT=\"1000\"/></PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/><COVER NR=\"1\"><PICTURE "
              "LEFT=\"2000\" TOP=\"1000\" WIDTH=\"1500\" HEIGHT=\"1500\"/></COVER></ALBUM>");
    ASSERT_TRUE(open(name, base + QStringLiteral(".aml")));
    bTheme = false;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    ASSERT_TRUE(main.frmPicCvr.Exists(1));
    errors.clear();
    platform::PictureBox& frame = main.frmPicCvr(1);
    dragtest::press(frame, Qt::LeftButton, QPoint(5, 5));
    dragtest::moveOver(frame, frame, QPoint(15, 10));
    dragtest::releaseOver(frame, frame, QPoint(15, 10));
    const pugi::xml_node root = domAlbum.documentElement();
    const pugi::xml_node cover = root.child("COVER").child("PICTURE"), page = root.child("PAGE").child("PICTURE");
    // The sheet is shown 14060 twips wide for its 10190 units: 2000 units lie at 2760 twips, and 10
    // pixels on, 2910 twips are 2109 units.
    EXPECT_STREQ(cover.attribute("LEFT").value(), "2109");
    EXPECT_STREQ(page.attribute("LEFT").value(), "100") << "the first page's frame stays";
    EXPECT_TRUE(errors.empty());
}

} // namespace
