// Picking a picture frame up on the real main window: the shadow, picture and border fitted to
// the held rectangle, the handles a turned frame offers by its angle and picture, the Tag naming
// it, and a pick-up that writes nothing and spends no undo step.
#include "editor/interaction/selection_fixture.h"

#include "document/album_documents.h"
#include "document/undo_stack.h"
#include "platform/ui/menu.h"
#include "support/mouse_drag.h"
#include "../../platform/ui_test_util.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using namespace selectiontest;

// Slots: 1 a plain filled frame, 2 a filled frame with a 3-pixel border, 3 a turned empty frame,
// 4 a shadowed frame, 5 a rounded bordered frame whose picture sits on an inner surface.
const QByteArray kFrames =
    "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" SOURCE=\"Red.png\"/>"
    "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Red.png\" SOURCE=\"Red.png\" BORDERWIDTH=\"3.0\"/>"
    "<PICTURE LEFT=\"500\" TOP=\"2200\" WIDTH=\"2732\" HEIGHT=\"2732\" WIDTH2=\"2000\" HEIGHT2=\"2000\" FILE=\"\" "
    "ROTATION=\"30\"/>"
    "<PICTURE LEFT=\"3000\" TOP=\"3000\" WIDTH=\"1800\" HEIGHT=\"1200\" FILE=\"Red.png\" SOURCE=\"Red.png\" SHADOW=\"1\"/>"
    "<PICTURE LEFT=\"6000\" TOP=\"3000\" WIDTH=\"1500\" HEIGHT=\"1500\" FILE=\"Red.png\" SOURCE=\"Red.png\" ROUNDRECT=\"1\" BORDERWIDTH=\"3.0\"/>";

class PickUpTest : public HeldOnPage {
protected:
    frmVendaro& openFrames() {
        frmVendaro& main = openAlbum(kFrames);
        showPage(main);
        EmptyStack();
        bSaved = true;
        errors.clear();
        return main;
    }
    static std::vector<bool> handlesShown(frmVendaro& main) {
        std::vector<bool> shown;
        for (int h = 0; h <= 7; ++h) shown.push_back(main.picDragButton(h).Visible());
        return shown;
    }
};

TEST_F(PickUpTest, TheHeldFrameIsFittedAndNamedAndNothingIsWritten) {
    frmVendaro& main = openFrames();
    const QString before = domAlbum.xml();

    // The picture fills the frame but for its inset on both sides; the border shape covers the
    // whole frame, its line inside it the ring around the picture.
    main.frmPicPage_DblClick(2);
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PPI2"));
    const platform::PictureBox& bordered = main.frmPicPage(2);
    EXPECT_DOUBLE_EQ(main.picPage(2).Width(), bordered.Width() - 2 * main.picPage(2).Left());
    const int border = main.shpPicPage(2).BorderWidth();
    EXPECT_GT(border, 1);
    EXPECT_DOUBLE_EQ(main.picPage(2).Left(), border * iTwipsPerPixelX);
    EXPECT_DOUBLE_EQ(main.shpPicPage(2).Left(), 0);
    EXPECT_DOUBLE_EQ(main.shpPicPage(2).Width(), bordered.Width());
    EXPECT_DOUBLE_EQ(main.shpPicPage(2).Height(), bordered.Height());
    EXPECT_EQ(main.lDynLeft, platform::RoundEven(main.picDyn->Left()));
    EXPECT_EQ(main.lDynWidth, platform::RoundEven(main.picDyn->Width()));
    EXPECT_EQ(main.lDynHeight, platform::RoundEven(main.picDyn->Height()));
    EXPECT_TRUE(bSelFrame);
    main.TP_Update();

    // Held through its inner surface: the picture keeps the surface's inset on both sides.
    ASSERT_TRUE(main.framePicPage.Exists(5));
    main.frmPicPage_DblClick(5);
    const double inset = main.framePicPage(5).Left();
    EXPECT_GT(inset, 0);
    EXPECT_DOUBLE_EQ(main.picPage(5).Width(), main.frmPicPage(5).Width() - 2 * inset);
    main.TP_Update();

    // A shadowed frame is held without its shadow: picDyn takes the frame's own rectangle.
    const double shadowedWidth = main.frmPicPage(4).Width();
    main.frmPicPage_DblClick(4);
    EXPECT_LT(main.picDyn->Width(), shadowedWidth);
    EXPECT_NEAR(main.picDyn->Width(), 1800 * fResz * fZoom, iTwipsPerPixelX);
    EXPECT_NEAR(main.picDyn->Height(), 1200 * fResz * fZoom, iTwipsPerPixelY);
    main.TP_Update();
    EXPECT_DOUBLE_EQ(main.frmPicPage(4).Width(), shadowedWidth) << "the commit draws the shadow again";

    EXPECT_EQ(domAlbum.xml(), before);
    EXPECT_TRUE(bSaved);
    EXPECT_FALSE(main.Menu(QStringLiteral("mnuUndo"))->Enabled());
    EXPECT_TRUE(errors.empty());
}

// A turned frame shows the corner handles only while it holds a picture or stands at a diagonal,
// compared as the stored text; each pick-up sets all eight anew.
TEST_F(PickUpTest, ATurnedFrameOffersTheCornersByItsPictureAndAngle) {
    frmVendaro& main = openFrames();
    ASSERT_TRUE(main.frmPicPageRot.Exists(3));
    const std::vector<bool> corners{true, false, true, false, true, false, true, false}, all(8, true);
    const struct {
        const char* angle;
        const char* picture;
        bool cornersOnly;
    } cases[] = {
        {"45", "", true},   {"30", "", false},  {"135", "", true},  {"90", "", false},   {"225", "", true},
        {"180", "", false}, {"315", "", true},  {"270", "", false}, {"45.0", "", false}, {"+45", "", false},
        {"045", "", false}, {"30", "Red.png|", true}, {"90", "Red.png|", true},
    };
    const QRectF frameRect = rectOf(main.frmPicPageRot(3));
    const QRectF drawingRect = rectOf(main.picPageRot(3));
    for (const auto& c : cases) {
        main.pageSide.pictureFacts[3].rotation = QString::fromLatin1(c.angle);
        arrPic[3] = QString::fromLatin1(c.picture);
        main.frmPicPageRot_DblClick(3);
        ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PRP3")) << c.angle;
        EXPECT_EQ(handlesShown(main), c.cornersOnly ? corners : all) << c.angle << " " << c.picture;
        EXPECT_DOUBLE_EQ(main.picDyn->Width(), frameRect.width()) << "nothing is shrunk";
        EXPECT_EQ(rectOf(main.picPageRot(3)), drawingRect) << "the drawing keeps its size and place";
        // Back as stored, so that the commit writes nothing and the frame keeps its slot.
        main.pageSide.pictureFacts[3].rotation = QStringLiteral("30");
        arrPic[3].clear();
        main.TP_Update();
    }
    EXPECT_TRUE(errors.empty());

    // The menu command picks a turned frame up through its own handler.
    arrPic[3].clear();
    main.pageSide.pictureFacts[3].rotation = QStringLiteral("30");
    iSelPic = 3;
    main.mnuMoveFigure_Click();
    EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PRP3"));
    main.TP_Update();

    // A slot the picture list does not reach is reported and offered the corners.
    const QStringList list = arrPic;
    arrPic = list.mid(0, 3);
    main.frmPicPageRot_DblClick(3);
    EXPECT_EQ(handlesShown(main), corners);
    EXPECT_EQ(errors.size(), 1u);
    arrPic = list;
    main.TP_Update();
}

// A turned frame with a shadow is held by its turned box without the shadow, and a commit that
// changes nothing draws the shadow once again and writes nothing, however often it is held.
TEST_F(PickUpTest, ATurnedShadowedFrameIsHeldWithoutItsShadowAndGetsItBackOnce) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2732\" HEIGHT=\"2732\" WIDTH2=\"2000\" "
                                 "HEIGHT2=\"2000\" FILE=\"Red.png\" SOURCE=\"Red.png\" ROTATION=\"30\" SHADOW=\"1\"/>");
    showPage(main);
    EmptyStack();
    bSaved = true;
    errors.clear();
    const QString before = domAlbum.xml();
    ASSERT_TRUE(main.frmPicPageRot.Exists(1));
    const QRectF shadowed = rectOf(main.frmPicPageRot(1));
    for (int round = 0; round < 2; ++round) {
        main.frmPicPageRot_DblClick(1);
        ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PRP1"));
        // The turned box of 2000 x 2000 at 30 degrees: 2732 units on each side.
        EXPECT_LT(main.picDyn->Width(), shadowed.width()) << round;
        EXPECT_NEAR(main.picDyn->Width(), 2732 * fResz * fZoom, 2 * iTwipsPerPixelX) << round;
        EXPECT_NEAR(main.picDyn->Height(), 2732 * fResz * fZoom, 2 * iTwipsPerPixelY) << round;
        main.TP_Update();
        EXPECT_EQ(rectOf(main.frmPicPageRot(1)), shadowed) << round;
        EXPECT_FALSE(main.frmPicPage(1).Visible()) << round;
    }
    EXPECT_EQ(domAlbum.xml(), before);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.empty());
}

// A shadowed triangle, turned and upright, picked up and put back unchanged: its outline is the
// triangle it was built with, not its box, and its container still says "S".
TEST_F(PickUpTest, AShadowedPolygonFrameKeepsItsPolygonThroughAPickUp) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2732\" HEIGHT=\"2732\" WIDTH2=\"2000\" "
                                 "HEIGHT2=\"2000\" FILE=\"Red.png\" SOURCE=\"Red.png\" ROTATION=\"30\" SHADOW=\"1\" POLYGON=\"3\" "
                                 "POINTS=\"0,0 200,0 100,150 \" XMAX=\"200\" YMAX=\"150\"/>"
                                 "<PICTURE LEFT=\"5000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" "
                                 "SOURCE=\"Red.png\" SHADOW=\"1\" POLYGON=\"3\" POINTS=\"0,0 200,0 100,150 \" XMAX=\"200\" YMAX=\"150\"/>");
    showPage(main);
    EmptyStack();
    errors.clear();
    ASSERT_TRUE(main.frmPicPageRot.Exists(1));
    ASSERT_TRUE(main.frmPicPageRot(1).WindowRegion().has_value());
    ASSERT_TRUE(main.frmPicPage(2).WindowRegion().has_value());
    const QRegion turned = *main.frmPicPageRot(1).WindowRegion(), upright = *main.frmPicPage(2).WindowRegion();
    // The upright triangle leaves its box's lower corners out.
    const int h = int(main.frmPicPage(2).Height() / iTwipsPerPixelY);
    EXPECT_FALSE(upright.contains(QPoint(2, h - 3)));

    main.frmPicPageRot_DblClick(1);
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PRP1"));
    main.TP_Update();
    EXPECT_EQ(main.frmPicPageRot(1).WindowRegion(), std::optional<QRegion>(turned));
    EXPECT_EQ(main.pageSide.PictureAt(1).ShapeCode(), QStringLiteral("S"));

    main.frmPicPage_DblClick(2);
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PPI2"));
    main.TP_Update();
    EXPECT_EQ(main.frmPicPage(2).WindowRegion(), std::optional<QRegion>(upright));
    EXPECT_EQ(main.pageSide.PictureAt(2).ShapeCode(), QStringLiteral("S"));
    EXPECT_TRUE(errors.empty());
}

// The text pick-up's panel has no ratio row; a picture held afterwards shows its second column again.
TEST_F(PickUpTest, APictureHeldAfterATextShowsItsWholePanel) {
    frmVendaro& main = openWith("W", "<PAGE NR=\"1\">" + kFrames +
                                         "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"6000\" "
                                         "WIDTH=\"4000\" HEIGHT=\"600\">Hello</TEXT></PAGE><PAGE NR=\"2\"/>");
    showPage(main);
    main.txtPage_DblClick(1);
    main.TP_Update();
    main.frmPicPage_DblClick(1);
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(main.txtDyn(i).Visible()) << i;
    EXPECT_TRUE(main.txtRatio->Visible());
    EXPECT_DOUBLE_EQ(main.lblDyn(4).Left(), main.lblDyn(2).Left());
    EXPECT_GT(main.lblDyn(4).Top(), main.lblDyn(3).Top());
    EXPECT_GT(main.lblDyn(5).Top(), main.lblDyn(4).Top());
    main.TP_Update();
}

// The coordinate panel of a frame too short or too narrow for it lies whole on the canvas beside
// the frame, below it or above it when there is no room below; a large frame shows it inside. A
// value typed into a box beside the frame still sizes the frame, and the box keeps the focus when
// the panel goes back inside.
class SmallFrameReadOutTest : public PickUpTest {
protected:
    // One empty frame, held by its double click at a rectangle (twips of the canvas); the read-out's page
    // is 301 mm on 15050 twips at zoom 1.5 both ways, so 22575 twips make 301 mm.
    frmVendaro& openOne() {
        frmVendaro& main = openAlbum("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"\"/>");
        showPage(main);
        errors.clear();
        iPageWidthMM = iPageHeightMM = 301;
        lViewWidth = lViewHeight = 15050;
        fZoom = 1.5;
        return main;
    }
    static void holdAt(frmVendaro& main, const QRect& rect) {
        main.frmPicPage(1).Move(rect.x(), rect.y(), rect.width(), rect.height());
        main.frmPicPage_DblClick(1);
        EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PPI1"));
    }
    static std::vector<const platform::Control*> panel(frmVendaro& main) {
        std::vector<const platform::Control*> out{main.lblRatio, main.txtRatio};
        for (int i = 0; i <= 5; ++i) out.insert(out.end(), {&main.lblDyn(i), &main.txtDyn(i)});
        return out;
    }
    // Every shown control of the panel wholly inside its parent and inside the canvas; the panel's
    // rectangle in canvas pixels.
    static QRect checkWhole(frmVendaro& main) {
        QWidget* canvas = main.frmPage(1).widget();
        QRect all;
        for (const platform::Control* c : panel(main)) {
            const QWidget* w = c->widget();
            EXPECT_TRUE(w->isVisible()) << c->Name().toStdString();
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << c->Name().toStdString() << " cut by its parent";
            const QRect onCanvas(w->mapTo(canvas, QPoint(0, 0)), w->size());
            EXPECT_TRUE(canvas->rect().contains(onCanvas)) << c->Name().toStdString() << " cut by the canvas";
            all |= onCanvas;
        }
        return all;
    }
    static QRect frameOnCanvas(frmVendaro& main) { return main.picDyn->widget()->geometry(); }
};

TEST_F(SmallFrameReadOutTest, TheReadOutOfASmallFrameLiesWholeBesideIt) {
    const struct {
        const char* what;
        QRect rect;
        const char* width;
        const char* height;
    } cases[] = {
        {"short", {1500, 1500, 4500, 600}, "60.0", "8.0"},
        {"narrow", {1500, 1500, 1200, 4500}, "16.0", "60.0"},
    };
    frmVendaro& main = openOne();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        holdAt(main, c.rect);
        const QRect all = checkWhole(main);
        const QRect frame = frameOnCanvas(main);
        EXPECT_GE(all.top(), frame.bottom()) << "below the frame";
        EXPECT_EQ(main.txtDyn(0).Text(), QString::fromLatin1(c.width));
        EXPECT_EQ(main.txtDyn(1).Text(), QString::fromLatin1(c.height));
        EXPECT_EQ(main.txtDyn(2).Text(), QStringLiteral("20.0"));
        EXPECT_EQ(main.txtDyn(4).Text(), QStringLiteral("20.0"));

        // Dragged to the bottom of the canvas, the panel goes above the frame and follows it.
        dragtest::press(*main.picDyn, Qt::LeftButton, QPoint(5, 5));
        const int down = main.frmPage(1).widget()->height() - frame.bottom() - 2;
        dragtest::moveOver(*main.picDyn, *main.picDyn, QPoint(5, 5 + down));
        dragtest::releaseOver(*main.picDyn, *main.picDyn, QPoint(5, 5 + down));
        const QRect moved = frameOnCanvas(main);
        ASSERT_GT(moved.top(), frame.top());
        EXPECT_LE(checkWhole(main).bottom(), moved.top()) << "above the frame";
        main.TP_Update();
        for (const platform::Control* p : panel(main)) EXPECT_EQ(p->Parent(), main.picDyn) << "back in the frame when hidden";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SmallFrameReadOutTest, ATypedSizeMovesThePanelInAndTheBoxKeepsTheFocus) {
    frmVendaro& main = openOne();
    holdAt(main, {1500, 1500, 4500, 600});
    main.widget()->activateWindow();
    QApplication::setActiveWindow(main.widget());
    platform::TextBox& height = main.txtDyn(1);
    ASSERT_NE(height.Parent(), main.picDyn);
    height.SetFocus();
    height.SetSelStart(0);
    height.SetSelLength(int(height.Text().size()));
    // Typed key by key: 4 mm leaves the frame short, 40 mm makes room for the panel inside.
    for (const QChar ch : QStringLiteral("40")) uitest::key(QApplication::focusWidget(), ch.unicode(), QString(ch));
    EXPECT_NEAR(main.picDyn->Height(), 3000, 1);
    EXPECT_EQ(height.Text(), QStringLiteral("40"));
    EXPECT_EQ(QApplication::focusWidget(), height.Editor()) << "still typing in the box";
    for (const platform::Control* c : panel(main)) EXPECT_EQ(c->Parent(), main.picDyn) << c->Name().toStdString();
    checkWhole(main);

    // Back to 6 mm: the panel leaves again, and the box still takes what is typed.
    uitest::key(QApplication::focusWidget(), Qt::Key_Backspace);
    uitest::key(QApplication::focusWidget(), Qt::Key_Backspace);
    uitest::key(QApplication::focusWidget(), '6', QStringLiteral("6"));
    EXPECT_NEAR(main.picDyn->Height(), 450, 1);
    EXPECT_NE(height.Parent(), main.picDyn);
    EXPECT_EQ(QApplication::focusWidget(), height.Editor());
    checkWhole(main);
    main.TP_Update();
    EXPECT_TRUE(errors.empty());
}

// A moved frame's commit brings it to the front and builds the frames after it again, each in a new
// slot. The press on another frame that caused the commit acts on the frame under the pointer: the
// pop-up's Delete deletes it, the double click holds it, and a move of that hold moves it.
class PressAfterCommitTest : public PickUpTest {
protected:
    // Frames a, b and c at lefts 500, 3000 and 6000; a held by a double click and dragged right.
    frmVendaro& withAMoved() {
        frmVendaro& main = openAlbum("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\"/>"
                                     "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\"/>"
                                     "<PICTURE LEFT=\"6000\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\"/>");
        showPage(main);
        EmptyStack();
        errors.clear();
        doubleClick(main.frmPicPage(1));
        EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PPI1"));
        drag(*main.picDyn);
        return main;
    }
    static void doubleClick(platform::Control& c) {
        QWidget* w = c.widget();
        dragtest::send(w, QEvent::MouseButtonDblClick, w->mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
    }
    static void drag(platform::Control& c) {
        dragtest::press(c, Qt::LeftButton, QPoint(5, 5));
        dragtest::moveOver(c, c, QPoint(25, 15));
        dragtest::releaseOver(c, c, QPoint(25, 15));
    }
    static QStringList lefts() {
        QStringList out;
        for (pugi::xml_node p : firstPage().children("PICTURE")) out << QString::fromUtf8(p.attribute("LEFT").value());
        return out;
    }
};

TEST_F(PressAfterCommitTest, TheRightClickedFrameIsTheOneDeleted) {
    frmVendaro& main = withAMoved();
    onPopup = [&main] { main.Menu(QStringLiteral("mnuDelPicturebox"))->Trigger(); };
    dragtest::press(main.frmPicPage(2), Qt::RightButton);
    ASSERT_EQ(popups.size(), 1u);
    const QStringList left = lefts();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0], QStringLiteral("6000")) << "c is kept";
    EXPECT_NE(left[1], QStringLiteral("500")) << "a, moved, is kept in front";
    EXPECT_FALSE(left.contains(QStringLiteral("3000"))) << "b is deleted";
    EXPECT_TRUE(errors.empty());
}

TEST_F(PressAfterCommitTest, TheDoubleClickedFrameIsTheOneHeldAndMoved) {
    frmVendaro& main = withAMoved();
    doubleClick(main.frmPicPage(2));
    EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PPI1")) << "b is the first frame now";
    EXPECT_NEAR(main.picDyn->Left(), 3000 * fResz * fZoom, iTwipsPerPixelX) << "the hold lies over b";
    drag(*main.picDyn);
    main.TP_Update();
    const QStringList left = lefts();
    ASSERT_EQ(left.size(), 3);
    EXPECT_EQ(left[0], QStringLiteral("6000")) << "c stays where it was";
    EXPECT_FALSE(left.contains(QStringLiteral("3000"))) << "b is moved";
    EXPECT_TRUE(errors.empty());
}

} // namespace
