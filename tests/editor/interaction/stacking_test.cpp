// Stacking on a page or cover part: the reorder rules on elements, and the commands on the real
// main window, where document order, slot order and screen stacking must agree after each.
#include "editor/stacking.h"

#include "editor/interaction/clipart_mouse.h"
#include "editor/interaction/selection_fixture.h"

#include "document/album_state.h"
#include "document/undo_stack.h"
#include "editor/interaction/interaction_state.h"
#include "dialogs/color_picker.h"
#include "platform/ui/menu.h"
#include "support/color_picker_driver.h"
#include "support/mouse_drag.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

// The children of the part as "NAME" or "NAME.ID" (ID the attribute of that name), in order.
QString Order(const pugi::xml_node& part) {
    QStringList out;
    for (pugi::xml_node c : part.children()) {
        // An element with an ID is listed by the ID alone and one without by its element name, so
        // PICTURE ID='P1' followed by a bare NOTE gives "P1,NOTE".
        const QString id = QString::fromUtf8(c.attribute("ID").value());
        out << (id.isEmpty() ? QString::fromUtf8(c.name()) : id);
    }
    return out.join(u',');
}

// A parse error fails the running test but does not stop it, since EXPECT only records. The caller
// has to keep the returned document in a local: pugi nodes are handles into it and do not keep it
// alive.
pugi::xml_document Part(const char* xml) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(xml));
    return d;
}

// Each row runs one command on one small part and checks three results together: the order of the
// children, the range of slots reported as moved, and how often the undo callback ran. The ranges
// read lower slot first in both directions: P1 sent to the front of three and P3 sent to the back
// of three both give {1, 3}, because all three slots then hold another element.
TEST(StackingRules, PictureAndClipartFrontAndBack) {
    const struct {
        const char* name;
        const char* xml;
        bool front;
        const char* kind;
        // The slot counts from 1 among the children of the same kind, not among all children: P3
        // is slot 3 in the first row although it is the fourth child.
        int k;
        const char* order;
        // An empty value stands for no move and tests as false, which the check on the callback
        // count below relies on.
        stacking::Moved moved;
    } cases[] = {
        {"front on P1 regroups the text after the pictures",
         "<PAGE><PICTURE ID='P1'/><TEXT ID='T1'/><PICTURE ID='P2'/><PICTURE ID='P3'/></PAGE>", true, "PICTURE", 1,
         "P2,P3,P1,T1", {1, 3}},
        {"front on the last moves nothing", "<PAGE><PICTURE ID='P1'/><PICTURE ID='P2'/><TEXT ID='T1'/></PAGE>", true,
         "PICTURE", 2, "P1,P2,T1", {}},
        {"back on P3", "<PAGE><PICTURE ID='P1'/><PICTURE ID='P2'/><PICTURE ID='P3'/><TEXT ID='T1'/></PAGE>", false,
         "PICTURE", 3, "P3,P1,P2,T1", {1, 3}},
        {"back on slot 2 moves slot 1 only", "<PAGE><PICTURE ID='P1'/><PICTURE ID='P2'/><PICTURE ID='P3'/></PAGE>", false,
         "PICTURE", 2, "P2,P1,P3", {1, 2}},
        {"back on slot 1 moves nothing", "<PAGE><PICTURE ID='P1'/><PICTURE ID='P2'/></PAGE>", false, "PICTURE", 1, "P1,P2", {}},
        {"a calendar page keeps its cells first",
         "<PAGE><FIXED_PICTURE ID='F1'/><FIXED_PICTURE ID='F2'/><PICTURE ID='P1'/><PICTURE ID='P2'/><CLIPART ID='C1'/>"
         "<MOVABLE_TEXT ID='M'/><FIXED_TEXT ID='X'/><TEXT ID='T1'/></PAGE>",
         false, "PICTURE", 2, "F1,F2,P2,P1,C1,M,X,T1", {1, 2}},
        {"clip-art to the front stays before the texts",
         "<PAGE><PICTURE ID='P1'/><CLIPART ID='C1'/><CLIPART ID='C2'/><TEXT ID='T1'/></PAGE>", true, "CLIPART", 1,
         "P1,C2,C1,T1", {1, 2}},
        {"children of unknown kinds stay", "<PAGE><PICTURE ID='P1'/><NOTE ID='N'/><PICTURE ID='P2'/></PAGE>", true,
         "PICTURE", 1, "P2,P1,N", {1, 2}},
        {"no such slot", "<PAGE><PICTURE ID='P1'/></PAGE>", true, "PICTURE", 4, "P1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pugi::xml_document d = Part(c.xml);
        int before = 0;
        // The callback is where a caller takes its undo copy. Counting the calls shows that a
        // refused or idle command, such as slot 4 on a part with one picture, never asks for one.
        const auto count = [&] { ++before; };
        const stacking::Moved m = c.front ? stacking::ToFront(d.first_child(), c.kind, c.k, false, count)
                                          : stacking::ToBack(d.first_child(), c.kind, c.k, count);
        EXPECT_EQ(Order(d.first_child()), QString::fromLatin1(c.order));
        EXPECT_EQ(m, c.moved);
        EXPECT_EQ(before, m ? 1 : 0) << "the undo step comes once, and only for a move";
    }
}

// The two text commands treat the rest of the part differently. To the front only carries the text
// behind the last child, so A, B, X becomes B, X, A with the calendar text left in between. To the
// back also regroups the part into pictures, clip-art, texts, calendar texts and then unknown
// kinds.
TEST(StackingRules, TextFrontAndBack) {
    const struct {
        const char* name;
        const char* xml;
        bool front;
        int k;
        const char* order;
        // This tells whether the part changed at all, not whether the chosen text did. Back on A
        // in A, X, P, B, M, C yields P, C, A, B, X, M and true: A was the first text already, but
        // the grouping was new. In P, A, B the same command finds the groups in order and returns
        // false.
        bool moved;
    } cases[] = {
        {"front on A", "<PAGE><TEXT ID='A'/><TEXT ID='B'/><TEXT ID='C'/></PAGE>", true, 1, "B,C,A", true},
        {"back on C", "<PAGE><TEXT ID='A'/><TEXT ID='B'/><TEXT ID='C'/></PAGE>", false, 3, "C,A,B", true},
        {"front on the last", "<PAGE><TEXT ID='A'/><TEXT ID='B'/></PAGE>", true, 2, "A,B", false},
        {"front goes behind the calendar texts", "<PAGE><TEXT ID='A'/><TEXT ID='B'/><FIXED_TEXT ID='X'/></PAGE>", true, 1,
         "B,X,A", true},
        {"back groups pictures first and calendar texts last",
         "<PAGE><TEXT ID='A'/><FIXED_TEXT ID='X'/><PICTURE ID='P'/><TEXT ID='B'/><MOVABLE_TEXT ID='M'/><CLIPART ID='C'/></PAGE>",
         false, 1, "P,C,A,B,X,M", true},
        {"back keeps children of unknown kinds, last",
         "<PAGE><TEXT ID='A'/><NOTE ID='N'/><TEXT ID='B'/></PAGE>", false, 2, "B,A,N", true},
        {"back on the first of a grouped part", "<PAGE><PICTURE ID='P'/><TEXT ID='A'/><TEXT ID='B'/></PAGE>", false, 1,
         "P,A,B", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pugi::xml_document d = Part(c.xml);
        int before = 0;
        const auto count = [&] { ++before; };
        const bool moved = c.front ? stacking::TextToFront(d.first_child(), c.k, count) : stacking::TextToBack(d.first_child(), c.k, count);
        EXPECT_EQ(Order(d.first_child()), QString::fromLatin1(c.order));
        EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(before, moved ? 1 : 0);
    }
}

// The whole subtree has to travel with a moved text: its attributes, both pieces of character data
// and the line break between them. The call also goes without an undo callback, which is optional.
TEST(StackingRules, ATextKeepsItsContentWhenMoved) {
    pugi::xml_document d = Part("<PAGE><TEXT ID='A' SIZE='12'>one<BR/>&amp;two</TEXT><TEXT ID='B'/></PAGE>");
    stacking::TextToFront(d.first_child(), 1);
    // After the move A is the last child of the page, so it is found by place and not by a handle
    // taken before.
    const pugi::xml_node a = d.first_child().last_child();
    EXPECT_STREQ(a.attribute("SIZE").value(), "12");
    EXPECT_STREQ(a.first_child().value(), "one");
    // The parser turned &amp;amp; into a plain ampersand on loading, hence the comparison with
    // "&two" for the piece after the BR.
    EXPECT_STREQ(a.child("BR").next_sibling().value(), "&two");
}

// --- on the window ---

using namespace selectiontest;

// Each element has a LEFT of its own within its kind, which serves as its name in the checks
// below. The text lies between the first two pictures, so a regrouping shows in the document, and
// the second picture has no file, so it can be told apart by its empty picture entry as well.
const QByteArray kThreeFrames =
    "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"Red.png\" SOURCE=\"a.png\"/>"
    "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"6000\" WIDTH=\"4000\" HEIGHT=\"600\">T1</TEXT>"
    "<PICTURE LEFT=\"2000\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\"/>"
    "<PICTURE LEFT=\"3500\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"Red.png\" SOURCE=\"c.png\"/>"
    "<CLIPART LEFT=\"5000\" TOP=\"500\" WIDTH=\"900\" HEIGHT=\"900\"/>"
    "<CLIPART LEFT=\"6000\" TOP=\"500\" WIDTH=\"900\" HEIGHT=\"900\"/>";

class StackingTest : public HeldOnPage {
protected:
    frmVendaro& shownPage(const QByteArray& page1 = kThreeFrames) { return openShown(page1); }
    // The element is looked up at each call, so a check made after an undo does not depend on a
    // handle taken before it.
    static pugi::xml_node page1() { return firstPage(); }
    // The LEFT values of one kind in document order, as "500,2000,3500" for the pictures of the
    // default page. They identify the elements, whatever slot each has moved to.
    static QString lefts(const char* kind) {
        QStringList out;
        for (pugi::xml_node e : page1().children(kind)) out << QString::fromUtf8(e.attribute("LEFT").value());
        return out.join(u',');
    }
    // Where the control lies among its siblings on screen: higher is drawn above.
    static int layer(platform::Control& c) {
        // Qt keeps the children of a widget in stacking order and moves a child within that list
        // when it is raised or lowered, so the index serves as the height. Two results compare
        // only for controls with the same parent.
        QWidget* w = c.widget();
        return int(w->parentWidget()->children().indexOf(w));
    }
    void TearDown() override {
        // The theme flag is global and one test below switches it on, so it is put back here for
        // the tests that follow.
        bTheme = false;
        HeldOnPage::TearDown();
    }
};

TEST_F(StackingTest, FrontEditsTheDocumentAndRebuildsTheSlotsFromIt) {
    frmVendaro& main = shownPage();
    const int stack = iStack;
    // Twips for one layout unit at the current zoom; the document keeps units and the controls lie
    // in twips.
    const double unit = fResz * fZoom;
    iSelPic = 1;
    main.Menu(QStringLiteral("mnuFig2Front"))->Click();
    EXPECT_EQ(lefts("PICTURE"), QStringLiteral("2000,3500,500"));
    EXPECT_EQ(QString::fromUtf8(page1().last_child().name()), QStringLiteral("TEXT")) << "the text follows the pictures again";
    // Slot 1 now belongs to the frame at 2000, which has no file, so its entry is empty. The
    // entries of the other two moved along with their elements, as file name and source joined by
    // a bar.
    EXPECT_EQ(arrPic.value(1), QString());
    EXPECT_EQ(arrPic.value(2), QStringLiteral("Red.png|c.png"));
    EXPECT_EQ(arrPic.value(3), QStringLiteral("Red.png|a.png"));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(main.frmPicPage.Exists(k));
        // NthChildNamed counts from 0 and the slots from 1, hence k - 1. The place is compared
        // with the element now in that slot; four pixels of tolerance leave room for rounding to
        // whole pixels.
        EXPECT_NEAR(main.frmPicPage(k).Left(), modGlobal::NthChildNamed(page1(), "PICTURE", k - 1).attribute("LEFT").as_double() * unit,
                    4 * iTwipsPerPixelX);
    }
    EXPECT_FALSE(main.picPage.Exists(1)) << "the empty frame now in slot 1 shows no picture";
    EXPECT_TRUE(main.picPage.Exists(3));
    // The three checks on the pictures and the clip-art, with the one on the text, pin the layers
    // from the bottom up: pictures in slot order, then clip-art, then texts. Rebuilding only the
    // picture controls without restoring their depth would put them above the clip-art.
    EXPECT_GT(layer(main.frmPicPage(3)), layer(main.frmPicPage(2)));
    EXPECT_GT(layer(main.frmPicPage(2)), layer(main.frmPicPage(1)));
    EXPECT_GT(layer(main.gifClipart(1)), layer(main.frmPicPage(3))) << "clip-art stays above the pictures";
    EXPECT_GT(layer(main.txtPage(1)), layer(main.gifClipart(2))) << "and the text above all";
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(iSelClipart, 0);

    mnuUndo_Click();
    EXPECT_EQ(lefts("PICTURE"), QStringLiteral("500,2000,3500"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(StackingTest, ATurnedFrameMovesWithItsTurnedControls) {
    frmVendaro& main = shownPage(kMixedPage);
    // Ensures that the frame sent to the front is a turned one, or the checks on the turned
    // controls would say nothing.
    ASSERT_TRUE(main.picPageRot.Exists(3));
    iSelPic = 3;
    main.Menu(QStringLiteral("mnuFig2Front"))->Click();
    // NthChildNamed counts from 0, so this is the fifth picture: the turned element went from slot
    // 3 to slot 5.
    EXPECT_STREQ(modGlobal::NthChildNamed(page1(), "PICTURE", 4).attribute("ROTATION").value(), "15");
    EXPECT_FALSE(main.picPageRot.Exists(3));
    ASSERT_TRUE(main.frmPicPageRot.Exists(5));
    EXPECT_GT(layer(main.frmPicPageRot(5)), layer(main.frmPicPage(4)));
    // The frames that followed moved down a slot with their shadow and their rounded shape.
    EXPECT_EQ(main.pageSide.PictureAt(3).ShapeCode(), QStringLiteral("S"));
    // The rounded shape sits one slot lower than before, and nothing of it may stay behind in slot
    // 5, which now belongs to the turned frame.
    EXPECT_TRUE(main.framePicPage.Exists(4));
    EXPECT_FALSE(main.framePicPage.Exists(5));
    EXPECT_TRUE(errors.empty());
}

// Both ends are tried: the first frame sent to the back and the last one sent to the front.
// Besides the order, the undo depth and the saved mark have to stay, or the user would be asked to
// save an album that did not change.
TEST_F(StackingTest, WhatMovesNothingTakesNoUndoStep) {
    frmVendaro& main = shownPage();
    const int stack = iStack;
    iSelPic = 1;
    main.Menu(QStringLiteral("mnuFig2Back"))->Click();
    iSelPic = 3;
    main.Menu(QStringLiteral("mnuFig2Front"))->Click();
    EXPECT_EQ(lefts("PICTURE"), QStringLiteral("500,2000,3500"));
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StackingTest, BackOnTheLastFrameTakesSlotOne) {
    frmVendaro& main = shownPage();
    iSelPic = 3;
    main.Menu(QStringLiteral("mnuFig2Back"))->Click();
    EXPECT_EQ(lefts("PICTURE"), QStringLiteral("3500,500,2000"));
    // The picture entries have to shift together with the elements: c.png comes into slot 1 and
    // a.png moves from slot 1 to slot 2. An entry left in its old slot would belong to another
    // frame.
    EXPECT_EQ(arrPic.value(1), QStringLiteral("Red.png|c.png"));
    EXPECT_EQ(arrPic.value(2), QStringLiteral("Red.png|a.png"));
    EXPECT_LT(layer(main.frmPicPage(1)), layer(main.frmPicPage(2)));
    EXPECT_TRUE(errors.empty());
}

// From a clip-art's pop-up the clip-art moves, on a themed page too, whichever frame was pressed last.
class ClipartPopupTest : public StackingTest, public testing::WithParamInterface<bool> {};

TEST_P(ClipartPopupTest, MovesTheClipart) {
    frmVendaro& main = shownPage();
    bTheme = GetParam();
    // A picture frame is left selected on purpose. The same menu item serves pictures and
    // clip-art, so the command has to go by the clip-art whose pop-up is open and not by this
    // older selection.
    iSelPic = 1;
    // The click has to happen while the pop-up is open, that is inside the MouseDown call below:
    // the clip-art selection is back at 0 when that call returns.
    onPopup = [&] { main.Menu(QStringLiteral("mnuFig2Front"))->Click(); };
    main.gifClipart_MouseDown(1, platform::vbRightButton, 0, 30, 30);
    onPopup = nullptr;
    EXPECT_EQ(lefts("CLIPART"), QStringLiteral("6000,5000"));
    EXPECT_EQ(lefts("PICTURE"), QStringLiteral("500,2000,3500")) << "no picture frame moves";
    ASSERT_TRUE(main.gifClipart.Exists(2));
    // The clip-art that was at 5000 units is now in slot 2, so its control has to be found there
    // at that place.
    EXPECT_NEAR(main.gifClipart(2).Left(), 5000 * fResz * fZoom, 2 * iTwipsPerPixelX);
    EXPECT_GT(layer(main.gifClipart(2)), layer(main.gifClipart(1)));
    EXPECT_EQ(iSelClipart, 0);
}

INSTANTIATE_TEST_SUITE_P(PlainAndThemed, ClipartPopupTest, testing::Bool());

TEST_F(StackingTest, TextFramesAreBuiltAgainInTheirNewOrder) {
    frmVendaro& main = shownPage(
        "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"600\">A</TEXT>"
        "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"2000\" WIDTH=\"3000\" HEIGHT=\"600\">B</TEXT>"
        "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"3500\" WIDTH=\"3000\" HEIGHT=\"600\">C</TEXT>");
    const int stack = iStack;
    // The three texts share their LEFT and differ in TOP, so TOP names them here: 500 is A, 2000
    // is B and 3500 is C.
    const auto tops = [] {
        QStringList out;
        for (pugi::xml_node e : page1().children("TEXT")) out << QString::fromUtf8(e.attribute("TOP").value());
        return out.join(u',');
    };
    iSelTxt = 1;
    main.Menu(QStringLiteral("mnuTxt2Front"))->Click();
    EXPECT_EQ(tops(), QStringLiteral("2000,3500,500"));
    // A text shows either in a frame control or as a bare text control. The cast to the common
    // base gives both branches of the conditional one type; without it the two control types would
    // not fit together.
    platform::Control& third = main.frmTxtPage.Exists(3) ? static_cast<platform::Control&>(main.frmTxtPage(3)) : main.txtPage(3);
    EXPECT_NEAR(third.Top(), 500 * fResz * fZoom, 4 * iTwipsPerPixelY) << "slot 3 shows A";
    iSelTxt = 1;
    main.Menu(QStringLiteral("mnuTxt2Back"))->Click();
    EXPECT_EQ(tops(), QStringLiteral("2000,3500,500")) << "the first already is at the back";
    iSelTxt = 3;
    main.Menu(QStringLiteral("mnuTxt2Back"))->Click();
    EXPECT_EQ(tops(), QStringLiteral("500,2000,3500"));
    // Three commands ran but only two moved a text: A to the front, and A from slot 3 to the back
    // again. The one on slot 1 in between took no step.
    EXPECT_EQ(iStack, stack + 2);
    EXPECT_TRUE(errors.empty());
}

// --- clip-art under the mouse ---

TEST(ClipartMouseRules, ReleaseUnitsAndTheElementOfAnIndex) {
    // Twips are divided by both factors: 3000 / (0.5 * 1.5) = 4000. The next two lines pin the
    // rounding of halves to the even neighbour, 2.5 to 2 and 3.5 to 4, and the last one a result
    // beyond the 16-bit range.
    EXPECT_EQ(clipartmouse::LayoutUnits(3000, 0.5, 1.5), 4000);
    EXPECT_EQ(clipartmouse::LayoutUnits(2.5, 1, 1), 2);
    EXPECT_EQ(clipartmouse::LayoutUnits(3.5, 1, 1), 4);
    EXPECT_EQ(clipartmouse::LayoutUnits(73922 * 0.5, 0.5, 1), 73922);
    pugi::xml_document d = Part("<ALBUM><PAGE><CLIPART ID='a'/></PAGE><PAGE><PICTURE/><CLIPART ID='b'/><CLIPART ID='c'/></PAGE></ALBUM>");
    // Parts count from 1 and ChildAt from 0.
    const auto partOf = [&](int p) { return modGlobal::ChildAt(d.first_child(), p - 1); };
    // An index runs over all parts with 32 slots each: 33 is slot 1 of part 2 and 34 its slot 2,
    // where the picture before the clip-art does not count. Index 2 is an unused slot of part 1
    // and 0 belongs to no part; both give an empty node.
    EXPECT_STREQ(clipartmouse::ClipartOf(partOf, 33, 32).attribute("ID").value(), "b");
    EXPECT_STREQ(clipartmouse::ClipartOf(partOf, 34, 32).attribute("ID").value(), "c");
    EXPECT_STREQ(clipartmouse::ClipartOf(partOf, 1, 32).attribute("ID").value(), "a");
    EXPECT_FALSE(clipartmouse::ClipartOf(partOf, 2, 32));
    EXPECT_FALSE(clipartmouse::ClipartOf(partOf, 0, 32));
}

// The clip-art goes through a click, a move that is not its own, and a real drag. Only the last
// may write the document, and it does so at the release as one undo step.
TEST_F(StackingTest, ADragWritesTheClipartsPlaceAsOneUndoStepAndAClickNothing) {
    frmVendaro& main = shownPage();
    platform::ucAniGIF& clip = main.gifClipart(1);
    const int stack = iStack;
    dragtest::press(clip, Qt::LeftButton, QPoint(5, 5));
    EXPECT_TRUE(main.bDraggingClipart);
    EXPECT_EQ(iStack, stack) << "a press alone takes no undo step";
    EXPECT_GT(layer(clip), layer(main.gifClipart(2))) << "in front while dragged";
    dragtest::releaseOver(clip, clip, QPoint(5, 5));
    EXPECT_FALSE(main.bDraggingClipart);
    EXPECT_EQ(iStack, stack) << "a click changes nothing";
    EXPECT_TRUE(bSaved);
    EXPECT_LT(layer(clip), layer(main.gifClipart(2))) << "the release puts the document's stacking back";

    // Another object being dragged keeps the clip-art where it is.
    const double left = clip.Left();
    // With both flags set, the move below belongs to another object. The grab point is put at 0,
    // so a move to 300, 300 that was wrongly obeyed would shift the clip-art visibly.
    main.bDraggingClipart = true;
    main.bDragging = true;
    main.fGrabX = main.fGrabY = 0;
    main.gifClipart_MouseMove(1, 1, 0, 300, 300);
    EXPECT_EQ(clip.Left(), left);
    main.bDragging = main.bDraggingClipart = false;

    dragtest::press(clip, Qt::LeftButton, QPoint(5, 5));
    dragtest::moveOver(clip, clip, QPoint(25, 15));
    // Twenty pixels at 15 twips each are 300 twips, the distance used in the calculation of the
    // new LEFT.
    EXPECT_NEAR(clip.Left(), left + 20 * iTwipsPerPixelX, 0.5);
    dragtest::releaseOver(clip, clip, QPoint(25, 15));
    const pugi::xml_node e = page1().child("CLIPART");
    // 5000 units lie at 8915 twips of the 14060-twip page; 300 twips on is 5169 units.
    EXPECT_EQ(e.attribute("LEFT").as_int(), 5169);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    mnuUndo_Click();
    EXPECT_EQ(QString::fromUtf8(page1().child("CLIPART").attribute("LEFT").value()), QStringLiteral("5000"));
    EXPECT_TRUE(errors.empty());
}

// Pushed past the page's right edge, the clip-art is pulled back inside and written there; one undo
// step puts it back.
TEST_F(StackingTest, AClipartPushedOffThePageIsWrittenWhereTheClampPutIt) {
    frmVendaro& main = shownPage();
    platform::ucAniGIF& clip = main.gifClipart(2);
    const int stack = iStack;
    dragtest::press(clip, Qt::LeftButton, QPoint(5, 5));
    dragtest::moveOver(clip, clip, QPoint(5 + 400, 5));
    // The drag itself does not hold the clip-art inside the page; 400 pixels are 6000 twips, which
    // carries it past the edge. The pull back comes only with the release.
    ASSERT_GT(clip.Left() + clip.Width(), main.frmPage(iCurPage).WidthTwips());
    dragtest::releaseOver(clip, clip, QPoint(5 + 400, 5));
    EXPECT_NEAR(clip.Left() + clip.Width(), main.frmPage(iCurPage).WidthTwips(), 15) << "against the right edge";
    const pugi::xml_node e = page1().child("CLIPART").next_sibling("CLIPART");
    // Its 900 units against the right edge of the 7886-unit page, not of the canvas's whole pixels.
    EXPECT_EQ(QString::fromUtf8(e.attribute("LEFT").value()), QStringLiteral("6986"));
    EXPECT_EQ(QString::fromUtf8(e.attribute("TOP").value()), QStringLiteral("500"));
    EXPECT_EQ(QString::fromUtf8(e.attribute("WIDTH").value()), QStringLiteral("900"));
    EXPECT_EQ(iStack, stack + 1);
    mnuUndo_Click();
    EXPECT_EQ(QString::fromUtf8(page1().child("CLIPART").next_sibling("CLIPART").attribute("LEFT").value()), QStringLiteral("6000"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(StackingTest, TheClipartPopupShowsItsItemsAndThePickUpCornerHandles) {
    frmVendaro& main = shownPage();
    // The visible state of each item is noted while the pop-up is open, as the state that the user
    // sees. The names come from ClipartMenu, the checks from the real menu.
    std::map<std::string, bool> seen;
    QString caption;
    int during = 0;
    onPopup = [&] {
        for (const auto& [item, shown] : clipartmouse::ClipartMenu(true)) seen[item] = main.Menu(QLatin1String(item))->Visible();
        caption = main.Menu(QStringLiteral("mnuDelPicturebox"))->Caption();
        during = iSelClipart;
    };
    main.gifClipart_MouseDown(2, platform::vbRightButton, 0, 10, 10);
    // The selection holds only for the time of the pop-up: slot 2 while it is open, 0 as soon as
    // the mouse handler returns.
    EXPECT_EQ(during, 2);
    EXPECT_EQ(iSelClipart, 0);
    EXPECT_EQ(caption, sVendaro_mnuDelClipart_Caption);
    for (const char* shown : {"mnuMoveFigure", "mnuDelPicturebox", "mnuFig2Front", "mnuFig2Back", "mnuCutFigure"}) EXPECT_TRUE(seen[shown]) << shown;
    for (const char* hidden : {"mnuEdtFigure", "mnuRotFig", "mnuChooseFillColor", "mnuChangeBorder", "mnuCopyPictureBox"})
        EXPECT_FALSE(seen[hidden]) << hidden;
    // The cut item has to stay the last entry of the list, because this check reaches it through
    // back().
    EXPECT_FALSE(clipartmouse::ClipartMenu(false).back().second) << "no cut while the buffer holds something";

    main.gifClipart_DblClick(2);
    // The tag of the selection frame names what it carries: PCL for a clip-art, then its slot.
    // Only the even handles show while a clip-art is picked up.
    EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PCL2"));
    for (int h = 0; h <= 7; ++h) EXPECT_EQ(main.picDragButton(h).Visible(), h % 2 == 0) << h;
    // Ends the pick-up, so the clip-art is not left in the selection frame.
    main.TP_Update();
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

// --- fill colour and border launchers ---

class FillColourTest : public StackingTest {};

// Cells of the picker's palette: 17 pure red, 40 black.
TEST_F(FillColourTest, ACancelledOrUnchangedPickWritesNothingAndANewColourIsOneStep) {
    frmVendaro& main = shownPage();
    const int stack = iStack;
    iSelPic = 2;
    // The result is dropped: the call is made so that the count read after the first click covers
    // that click only.
    testsupport::PickersShown();
    // Index 1 is the second picture, the one in slot 2. The handle serves until the undo; after it
    // the element is looked up again.
    const pugi::xml_node e = modGlobal::NthChildNamed(page1(), "PICTURE", 1);
    // The answer has to be set before the click, since the click returns only when the picker is
    // done with.
    testsupport::AnswerPickerWithEscape();
    main.Menu(QStringLiteral("mnuChooseFillColor"))->Click();
    EXPECT_EQ(testsupport::PickersShown(), 1);
    EXPECT_EQ(oColorPicker().InitialColor(), main.frmPicPage(2).BackColor()) << "the picker starts from the colour shown";
    EXPECT_STREQ(e.attribute("FILLCOLOR").value(), "") << "no colour written for a cancelled pick";
    testsupport::AnswerPickerWithCell(40); // black: what an empty fill counts as
    main.Menu(QStringLiteral("mnuChooseFillColor"))->Click();
    EXPECT_STREQ(e.attribute("FILLCOLOR").value(), "");
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);

    testsupport::AnswerPickerWithCell(17);
    main.Menu(QStringLiteral("mnuChooseFillColor"))->Click();
    // The document keeps the colour as red, green, blue digits, while the control has red in the
    // lowest byte. The same red is therefore "FF0000" here and 0x0000FF in the next check.
    EXPECT_STREQ(e.attribute("FILLCOLOR").value(), "FF0000");
    EXPECT_EQ(main.frmPicPage(2).BackColor(), 0x0000FF);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    mnuUndo_Click();
    EXPECT_STREQ(modGlobal::NthChildNamed(page1(), "PICTURE", 1).attribute("FILLCOLOR").value(), "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FillColourTest, TheOverviewOpensNoPickerAndTheBorderLaunchersOnlyRepaint) {
    frmVendaro& main = shownPage();
    testsupport::PickersShown();
    iSelPic = 1;
    // On the overview tab no page is open for editing, so the command has to stop before the
    // picker even though a slot is still selected.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    main.Menu(QStringLiteral("mnuChooseFillColor"))->Click();
    EXPECT_EQ(testsupport::PickersShown(), 0);
    showPage(main);
    const int stack = iStack;
    // Set to true first, so that the check after the click proves the launcher itself switched it
    // off. The text launcher gets the same treatment below.
    bAllBorders = true;
    main.Menu(QStringLiteral("mnuChangeBorder"))->Click();
    EXPECT_FALSE(bAllBorders) << "the dialog edits the one frame";
    bAllBorders = true;
    iSelTxt = 1;
    main.Menu(QStringLiteral("mnuChangeBorderTxt"))->Click();
    EXPECT_FALSE(bAllBorders);
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace selectiontest;

class CoverStackingTest : public HeldOnCover {};

// On a cover part the part's element in the cover document is reordered and only that part.
TEST_F(CoverStackingTest, BackOnASecondPartFrameMovesItsPartOnly) {
    // The pictures of parts 1 and 2 have the same LEFT values on purpose: a reorder applied to the
    // wrong part would turn its "100,900" round and be seen.
    frmVendaro& main = openCover(
        "<PAGE NR=\"1\"><PICTURE LEFT=\"100\" TOP=\"100\" WIDTH=\"500\" HEIGHT=\"500\"/><PICTURE LEFT=\"900\" TOP=\"100\" WIDTH=\"500\" HEIGHT=\"500\"/></PAGE>"
        "<PAGE NR=\"2\"><PICTURE LEFT=\"100\" TOP=\"100\" WIDTH=\"500\" HEIGHT=\"500\"/>"
        "<CLIPART LEFT=\"300\" TOP=\"900\" WIDTH=\"400\" HEIGHT=\"400\"/>"
        "<PICTURE LEFT=\"900\" TOP=\"100\" WIDTH=\"500\" HEIGHT=\"500\"/></PAGE><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
    selectPart(main, 2);
    errors.clear();
    const auto lefts = [](const pugi::xml_node& part) {
        QStringList out;
        for (pugi::xml_node e : part.children("PICTURE")) out << QString::fromUtf8(e.attribute("LEFT").value());
        return out.join(u',');
    };
    // The picture controls of all cover parts share one array, so slot 2 of part 2 has to be
    // turned into its index there before it can be selected.
    const int second = ControlIndex(2, 2, iMaxPic);
    ASSERT_TRUE(main.frmPicCvr.Exists(second));
    iSelPic = int16_t(second);
    main.Menu(QStringLiteral("mnuFig2Back"))->Click();
    EXPECT_EQ(lefts(secondPart()), QStringLiteral("900,100"));
    EXPECT_EQ(lefts(domCover.documentElement().child("PAGE")), QStringLiteral("100,900")) << "the first part is left alone";
    // The cover has a zoom of its own, so the place is worked out with fZoomCvr and not with the
    // page's fZoom.
    EXPECT_NEAR(main.frmPicCvr(ControlIndex(2, 1, iMaxPic)).Left(), 900 * fResz * fZoomCvr, 4 * iTwipsPerPixelX);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty());
}

} // namespace
