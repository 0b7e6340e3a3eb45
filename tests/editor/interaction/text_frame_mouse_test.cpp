// Text frames on the real main window: a drag writes the new place as one undo step (a ring frame's
// text travelling along), a click changes nothing, a double click picks the text up and the commit
// writes it back; the pop-up's commands, the quarter turns, the cut and the paste.
#include "editor/interaction/selection_fixture.h"

#include "app/fonts.h"
#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "dialogs/frm_text_processor.h"
#include "document/album_state.h"
#include "document/file_commands.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "canvas/handle_text.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_layout.h"
#include "platform/xml.h"
#include "support/gif_files.h"
#include "support/mouse_drag.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using namespace selectiontest;

// Within the page's safe area: a click's clamp moves nothing.
const QByteArray kTexts =
    "<TEXT COLOR=\"000000\" ROTATION=\"0\" LEFT=\"500\" TOP=\"500\" WIDTH=\"1500\" HEIGHT=\"400\" BORDERWIDTH=\"2.0\" "
    "BORDERCOLOR=\"000000\">Ring</TEXT>"
    "<TEXT COLOR=\"FFFFFF\" ROTATION=\"0\" LEFT=\"500\" TOP=\"1500\" WIDTH=\"1500\" HEIGHT=\"400\" BORDERWIDTH=\"2.0\" "
    "BORDERCOLOR=\"000000\">White</TEXT>"
    "<TEXT COLOR=\"000000\" ROTATION=\"0\" LEFT=\"500\" TOP=\"2500\" WIDTH=\"1500\" HEIGHT=\"400\" BORDERWIDTH=\"0.0\">Plain</TEXT>";

// Tests on the texts of a single shown page. Unless a test brings its own page, slot 1 is a ring
// with dark text, slot 2 a ring with white text and slot 3 a text without a frame, so that each
// way of showing a plain text is at hand.
class TextFrameTest : public HeldOnPage {
protected:
    frmVendaro& shownPage(const QByteArray& page = kTexts) { return openShown(page); }
    static pugi::xml_node page() { return firstPage(); }
    // The k-th text of the page, counted from 1 as the slots are. It is looked up at each call, so
    // it follows deletions and undo.
    static pugi::xml_node text(int k) { return nthOnFirstPage("TEXT", k); }
    static QString attr(int k, const char* name) { return platform::Attr(text(k), name); }
    static int texts() {
        const auto all = page().children("TEXT");
        return int(std::distance(all.begin(), all.end()));
    }
    void SetUp() override {
        HeldOnPage::SetUp();
        // Keeps what the last pop-up showed. The items are read while it is open, because their
        // visible state is set for each pop-up and a later one overwrites it in the map.
        onPopup = [this] {
            frmVendaro& main = frmVendaro::Instance();
            for (const char* name : {"mnuDeleteText", "mnuPopupTextSep4", "mnuCutText"})
                menu[name] = main.Menu(QString::fromLatin1(name))->Visible();
        };
    }
    void TearDown() override {
        // The window is one instance for all tests, so a cut text left in its buffer would change
        // which items the next test's pop-ups offer.
        frmVendaro::Instance().oCutObject.Clear();
        HeldOnPage::TearDown();
    }
    std::map<std::string, bool> menu;
};

// A ring frame is two controls, the border and the text inside it, which have to move together
// whichever of them the mouse holds. Both ways are dragged here, the first with its undo step and
// the undo itself.
TEST_F(TextFrameTest, ADragOnARingFrameCarriesItsTextAndIsOneUndoStep) {
    frmVendaro& main = shownPage();
    ASSERT_TRUE(main.frmTxtPage.Exists(1));
    ASSERT_TRUE(main.pageSide.TextAt(1).ring) << "a border and no background";
    platform::PictureBox& frame = main.frmTxtPage(1);
    platform::RichTextBox& box = main.txtPage(1);
    // The text lies inside the border by this width, and LEFT in the document is the place of the
    // text, not that of the ring.
    const int border = main.shpTxtPage(1).BorderWidth();
    ASSERT_GT(border, 0);
    // The places before the drag, read from the controls, so that the checks below measure only
    // the way moved.
    const double left = frame.Left(), boxLeft = box.Left(), boxTop = box.Top();
    const int stack = iStack;
    // One pixel inside the corner is still on the border, so the frame gets the press and not the
    // text in it.
    dragtest::press(frame, Qt::LeftButton, QPoint(1, 1));
    EXPECT_TRUE(main.bDragging);
    EXPECT_EQ(iSelTxt, 1);
    // The undo copy is left to the release, because only then is it known whether the press was a
    // drag or a click.
    EXPECT_EQ(iStack, stack) << "a press alone takes no undo copy";
    dragtest::moveOver(frame, frame, QPoint(21, 11));
    EXPECT_NEAR(frame.Left(), left + 20 * iTwipsPerPixelX, 0.5);
    EXPECT_NEAR(box.Left(), boxLeft + 20 * iTwipsPerPixelX, 0.5) << "the text travels with its ring";
    EXPECT_NEAR(box.Top(), boxTop + 10 * iTwipsPerPixelY, 0.5);
    dragtest::releaseOver(frame, frame, QPoint(21, 11));
    EXPECT_FALSE(main.bDragging);
    // The page is shown 14060 twips wide for its 7886 units: the text at 500 units lies at 891 twips,
    // inside its ring; 20 and 10 pixels on, 1191 and 1041 twips are 668 and 584 units.
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("668")) << "the text inside the border";
    EXPECT_EQ(attr(1, "TOP"), QStringLiteral("584"));
    EXPECT_EQ(attr(1, "WIDTH"), QStringLiteral("1500")) << "the size stays when the clamp kept it";
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    mnuUndo_Click();
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("500"));

    // A press on the text inside the ring drags the same frame.
    platform::PictureBox& again = main.frmTxtPage(1);
    // Both controls are fetched again after the undo instead of using the references from before
    // it.
    platform::RichTextBox& inside = main.txtPage(1);
    const double at = again.Left();
    dragtest::press(inside, Qt::LeftButton, QPoint(5, 5));
    EXPECT_TRUE(main.bDragging);
    dragtest::moveOver(inside, inside, QPoint(11, 5));
    // The mouse moved over the text box, yet it is the frame that has to follow, by six pixels or
    // 90 twips.
    EXPECT_NEAR(again.Left(), at + 6 * iTwipsPerPixelX, 0.5);
    dragtest::releaseOver(inside, inside, QPoint(11, 5));
    EXPECT_FALSE(main.bDragging);
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("550")) << "899 + 90 twips";
    EXPECT_TRUE(errors.empty());
}

// A press and a release at the same point, on a ring and on a bare text. The clamp runs at the
// release too, so the texts have to lie well inside the page for it to leave them alone. The
// selection still follows the last press.
TEST_F(TextFrameTest, AClickWithoutAMoveChangesNothing) {
    frmVendaro& main = shownPage();
    const int stack = iStack;
    dragtest::dragTo(main.frmTxtPage(1), main.frmTxtPage(1));
    dragtest::dragTo(main.txtPage(3), main.txtPage(3));
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("500"));
    EXPECT_EQ(attr(3, "TOP"), QStringLiteral("2500"));
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(iSelTxt, 3);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextFrameTest, AFramelessTextPushedOffThePageIsWrittenWhereTheClampPutIt) {
    frmVendaro& main = shownPage();
    platform::RichTextBox& box = main.txtPage(3);
    // With a border width of 0 there is no frame control, so the text control itself is what the
    // mouse drags.
    ASSERT_FALSE(main.frmTxtPage.Exists(3));
    dragtest::press(box, Qt::LeftButton, QPoint(5, 5));
    // 400 pixels to the left are 6000 twips, far more than the 891 twips at which the text starts,
    // so it ends up well off the page.
    dragtest::moveOver(box, box, QPoint(5 - 400, 5));
    dragtest::releaseOver(box, box, QPoint(5 - 400, 5));
    EXPECT_GE(box.Left(), 0);
    // Kept twice the 2 mm bleed clear of the left trim: 4 of the page's 301 mm are 105 units; the width
    // stays.
    EXPECT_EQ(attr(3, "LEFT"), QStringLiteral("105"));
    // Only the place may change here; the clamp could also have cut the text to fit.
    EXPECT_EQ(attr(3, "WIDTH"), QStringLiteral("1500"));
}

// The clamp stretches a text nearly as wide as its page; the element follows.
TEST_F(TextFrameTest, AReleaseWritesTheSizeTheClampGaveTheText) {
    frmVendaro& main = shownPage();
    platform::RichTextBox& box = main.txtPage(3);
    const double full = main.frmPage(iCurPage).ScaleWidth();
    // The control is moved directly, without the document, to be 30 twips narrower than the page.
    // The click that follows makes the release run its clamp on this size.
    box.Move(30, box.Top(), full - 30, box.Height());
    dragtest::dragTo(box, box);
    // If the clamp had kept the width, the comparison after it would hold without proving that the
    // release writes the clamped size, so the test stops here.
    ASSERT_NE(box.Width(), full - 30) << "the clamp left the size alone";
    // The way back from twips to units divides by both factors and rounds halves to the even
    // neighbour, as the release does.
    EXPECT_EQ(attr(3, "WIDTH").toInt(), platform::RoundEven(box.Width() / fResz / fZoom));
    EXPECT_EQ(attr(3, "HEIGHT"), QStringLiteral("400"));
}

TEST_F(TextFrameTest, ADoubleClickPicksTheTextUpAndTheCommitWritesIt) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = main.frmTxtPage(1);
    QWidget* w = frame.widget();
    // Qt delivers a double click as press, release, double click, release. The full sequence is
    // sent, so that the first press, which starts a drag, and the last release, which could write
    // a place, both take their part.
    dragtest::press(frame, Qt::LeftButton, QPoint(1, 1));
    dragtest::releaseOver(frame, frame, QPoint(1, 1));
    dragtest::send(w, QEvent::MouseButtonDblClick, w->mapToGlobal(QPoint(1, 1)), Qt::LeftButton, Qt::LeftButton);
    dragtest::releaseOver(frame, frame, QPoint(1, 1));
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PTE1"));
    // While it is picked up, the frame and its text are children of the selection frame, which is
    // why moving that one control moves both.
    EXPECT_EQ(frame.Parent(), main.picDyn);
    EXPECT_EQ(main.txtPage(1).Parent(), main.picDyn);
    EXPECT_EQ(main.picDyn->BackColor(), 0xFFFFFF) << "dark text on the white frame";
    // Read after the pick-up, so the one step counted below is that of the commit.
    const int stack = iStack;
    // The selection frame moves; the commit writes the new place as one step.
    platform::PictureBox& dyn = *main.picDyn;
    dyn.Move(dyn.Left() + 300, dyn.Top() + 150, dyn.Width(), dyn.Height());
    // The commit writes the new place and clears the tag. An empty tag is how the window tells
    // that nothing is picked up.
    main.TP_Update();
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_GT(attr(1, "LEFT").toInt(), 500);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_TRUE(errors.empty());
}

// White text on the usual white selection frame could not be seen, so the colour of the text
// decides the background: FFFFFF in slot 2 gives black. The commit has to put white back for the
// next object.
TEST_F(TextFrameTest, WhiteTextPickedUpThroughItsRingShowsOnBlack) {
    frmVendaro& main = shownPage();
    main.frmTxtPage_DblClick(2);
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PTE2"));
    EXPECT_EQ(main.picDyn->BackColor(), 0);
    main.TP_Update();
    EXPECT_EQ(main.picDyn->BackColor(), 0xFFFFFF);
}

TEST_F(TextFrameTest, ThePopupOffersTheEmptyCommandAndTheCutByTheSlotAndTheBuffer) {
    frmVendaro& main = shownPage("<TEXT ROTATION=\"0\" LEFT=\"1000\" TOP=\"1000\" WIDTH=\"3000\" HEIGHT=\"600\" BORDERWIDTH=\"2.0\"/>"
                                 "<TEXT ROTATION=\"0\" LEFT=\"1000\" TOP=\"3000\" WIDTH=\"3000\" HEIGHT=\"600\" BORDERWIDTH=\"0.0\">x</TEXT>");
    // An empty text with a border has a frame control but no text control. The press therefore
    // goes to the frame, and it is the case in which the emptying command is not offered.
    ASSERT_TRUE(main.frmTxtPage.Exists(1));
    ASSERT_FALSE(main.txtPage.Exists(1));
    dragtest::press(main.frmTxtPage(1), Qt::RightButton, QPoint(1, 1));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups.back().menu, QStringLiteral("mnuPopupText"));
    EXPECT_FALSE(menu["mnuDeleteText"]) << "an empty text has nothing to empty";
    EXPECT_TRUE(menu["mnuCutText"]);
    EXPECT_FALSE(main.bDragging);
    {
        // The buffer is filled with a picture, not a text: any object in it hides the cut, so that
        // a second cut cannot replace the first. The block ends the source document before the
        // next pop-up.
        pugi::xml_document cut;
        main.oCutObject.Store(cut.append_child("PICTURE"), QString());
    }
    dragtest::press(main.txtPage(2), Qt::RightButton);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_TRUE(menu["mnuDeleteText"]);
    // With the buffer full the cut goes, and the separator in front of it with it.
    EXPECT_FALSE(menu["mnuCutText"]);
    EXPECT_FALSE(menu["mnuPopupTextSep4"]);
    EXPECT_EQ(iSelTxt, 2);
}

// Texts are numbered without gaps, so the controls have to close up with the elements. A control
// left in slot 3 would have no element behind it.
TEST_F(TextFrameTest, DeletingTheSecondOfThreeMovesTheThirdDown) {
    frmVendaro& main = shownPage();
    iSelTxt = 2;
    const int stack = iStack;
    main.mnuDeleteTextbox_Click();
    EXPECT_EQ(texts(), 2);
    EXPECT_EQ(platform::NodeText(text(2)), QStringLiteral("Plain"));
    EXPECT_TRUE(main.txtPage.Exists(2));
    EXPECT_FALSE(main.txtPage.Exists(3) || main.frmTxtPage.Exists(3)) << "slot 3 is free";
    EXPECT_EQ(main.txtPage(2).Text(), QStringLiteral("Plain"));
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty());
}

// Emptying a text and deleting its box are two commands. This one takes only the content; the
// element stays with its border and place, and the window shows the frame without a text control.
TEST_F(TextFrameTest, EmptyingATextKeepsItsFrameAndUndoBringsTheTextBack) {
    frmVendaro& main = shownPage();
    iSelTxt = 1;
    main.mnuDeleteText_Click();
    EXPECT_TRUE(platform::NodeText(text(1)).isEmpty());
    EXPECT_EQ(attr(1, "BORDERWIDTH"), QStringLiteral("2.0"));
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("500"));
    EXPECT_TRUE(main.frmTxtPage.Exists(1));
    EXPECT_FALSE(main.txtPage.Exists(1)) << "no text control";
    mnuUndo_Click();
    EXPECT_EQ(platform::NodeText(text(1)), QStringLiteral("Ring"));
    EXPECT_TRUE(errors.empty());
}

// The copy goes to the end of the page, which makes it the topmost text, and is set 50 units to
// the right and down: 500, 500 becomes 550, 550, so that it does not cover its source exactly.
TEST_F(TextFrameTest, ADuplicateTakesTheNextSlotFiftyUnitsOn) {
    frmVendaro& main = shownPage();
    iSelTxt = 1;
    const int stack = iStack;
    main.mnuCopyTextBox_Click();
    ASSERT_EQ(texts(), 4);
    EXPECT_EQ(page().last_child(), text(4));
    EXPECT_EQ(attr(4, "LEFT"), QStringLiteral("550"));
    EXPECT_EQ(attr(4, "TOP"), QStringLiteral("550"));
    EXPECT_EQ(platform::NodeText(text(4)), QStringLiteral("Ring"));
    EXPECT_TRUE(main.frmTxtPage.Exists(4));
    EXPECT_EQ(iSelTxt, 1) << "the selection stays on the source";
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextFrameTest, AFullPageRefusesTheDuplicateAndThePasteWithoutAnUndoStep) {
    frmVendaro& main = shownPage();
    ASSERT_GT(iMaxTxt, 3);
    // The page filled up to the product's slot count.
    while (texts() < iMaxTxt) page().append_copy(text(3));
    rebuild(main);
    ASSERT_TRUE(main.txtPage.Exists(iMaxTxt));
    iSelTxt = 1;
    const int stack = iStack;
    main.mnuCopyTextBox_Click();
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    // The expected message is put together from the language file with the real slot count, so the
    // test holds for any language and limit.
    const QString message = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxTxt1")) + QString::number(iMaxTxt) +
                            GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("MaxTxt2"));
    EXPECT_EQ(testsupport::Dialogs().shown.back().prompt, message);
    EXPECT_EQ(texts(), iMaxTxt);
    {
        pugi::xml_document cut;
        cut.append_child("TEXT").append_child(pugi::node_pcdata).set_value("kept");
        main.oCutObject.Store(cut.document_element(), QString());
    }
    main.mnuPasteObject_Click();
    // The paste is refused with a message of its own, the second one. Both refusals have to come
    // before the undo copy, since the depth and the saved mark are checked only after the two of
    // them.
    EXPECT_EQ(testsupport::Dialogs().shown.size(), 2);
    EXPECT_FALSE(main.oCutObject.Empty()) << "the buffer keeps its text for another page";
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
}

TEST_F(TextFrameTest, ACutTextComesBackLastOnThePageWithItsText) {
    frmVendaro& main = shownPage(kTexts + "<TEXT COLOR=\"000000\" ROTATION=\"0\" LEFT=\"2500\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"400\" "
                                          "BORDERWIDTH=\"0.0\">Fourth</TEXT>");
    iSelTxt = 2;
    // One cut, one undo, one redo and one paste follow. The depth has to end at two more than
    // here, one for the cut and one for the paste.
    const int stack = iStack;
    main.mnuCutText_Click();
    EXPECT_EQ(iStack, stack + 1);
    ASSERT_EQ(texts(), 3);
    // The texts behind the cut one move down a slot each: Plain from 3 to 2 and Fourth from 4 to
    // 3.
    EXPECT_EQ(platform::NodeText(text(2)), QStringLiteral("Plain"));
    EXPECT_EQ(platform::NodeText(text(3)), QStringLiteral("Fourth"));
    EXPECT_FALSE(main.txtPage.Exists(4) || main.frmTxtPage.Exists(4)) << "slot 4 is free";
    ASSERT_FALSE(main.oCutObject.Empty());
    EXPECT_EQ(platform::NodeText(main.oCutObject.Element()), QStringLiteral("White"));
    // Undo gives the page back; the buffer keeps its copy.
    mnuUndo_Click();
    EXPECT_EQ(texts(), 4);
    // The buffer is no part of the undo steps. After the undo the text is both on the page and in
    // the buffer, so the cut is done again before the paste.
    EXPECT_FALSE(main.oCutObject.Empty());
    mnuRedo_Click();
    main.mnuPasteObject_Click();
    EXPECT_EQ(iStack, stack + 2);
    ASSERT_EQ(texts(), 4);
    EXPECT_EQ(page().last_child(), text(4));
    EXPECT_EQ(platform::NodeText(text(4)), QStringLiteral("White"));
    // A paste keeps the old place, unlike a duplicate, which is shifted by 50 units. What changes
    // is the order: White was second and comes back as the last.
    EXPECT_EQ(attr(4, "LEFT"), QStringLiteral("500"));
    EXPECT_EQ(attr(4, "TOP"), QStringLiteral("1500"));
    EXPECT_TRUE(main.frmTxtPage.Exists(4));
    EXPECT_TRUE(main.oCutObject.Empty());
    // Reports each error with its number and place, where a bare check for an empty list would
    // only say that there was one.
    for (const auto& e : errors) ADD_FAILURE() << e.number << " " << e.location.toStdString();
}

TEST_F(TextFrameTest, APasteOnTheOverviewIsRefusedAndTheBufferKept) {
    frmVendaro& main = shownPage();
    // On the overview no single page is open, so there is none that the paste could go to. The
    // refusal has to leave the buffer, the undo depth and the saved mark as they were.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    {
        pugi::xml_document cut;
        main.oCutObject.Store(cut.append_child("TEXT"), QString());
    }
    const int stack = iStack;
    main.mnuPasteObject_Click();
    EXPECT_FALSE(main.oCutObject.Empty());
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved) << "the album is not marked changed";
    EXPECT_EQ(texts(), 3);
}

TEST_F(TextFrameTest, APastedPictureTakesItsPictureEntry) {
    frmVendaro& main = shownPage();
    {
        // The source document ends with this block, before the paste, so the pasted element cannot
        // lean on it.
        pugi::xml_document cut;
        pugi::xml_node p = cut.append_child("PICTURE");
        // The first pair gives the list its type, which lets the others be written as plain
        // braces.
        for (auto [name, value] : {std::pair{"LEFT", "4000"}, {"TOP", "4000"}, {"WIDTH", "1000"}, {"HEIGHT", "1000"}, {"FILE", "Red.png"}})
            p.append_attribute(name) = value;
        // The picture entry, file name and source path, is not part of the element. It travels
        // beside it in the buffer and has to arrive in the slot that the pasted frame takes.
        main.oCutObject.Store(p, QStringLiteral("Red.png|C:\\Photos\\red.png"));
    }
    main.mnuPasteObject_Click();
    // The page had no picture before, so the pasted one takes slot 1.
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    EXPECT_EQ(arrPic.value(1), QStringLiteral("Red.png|C:\\Photos\\red.png"));
    EXPECT_STREQ(page().child("PICTURE").attribute("FILE").value(), "Red.png");
    EXPECT_TRUE(main.oCutObject.Empty());
    EXPECT_TRUE(main.oCutObject.sCutPic().isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextFrameTest, APastedClipartIsPlacedAtTheZoomAndItsFileKeptInItsFolder) {
    frmVendaro& main = shownPage();
    QDir().mkpath(platform::NativePath(sDataFolder + QStringLiteral("Cliparts")));
    writeFile(platform::NativePath(sDataFolder + QStringLiteral("Cliparts/a.gif")), testsupport::PlainGif(8, 8, qRgb(0, 0, 255)));
    // The same picture is also put one folder higher, where "..\x.gif" points. The file is really
    // there, so an empty clip-art later on shows that the name was refused and not that nothing
    // was found.
    writeFile(platform::NativePath(sDataFolder + QStringLiteral("x.gif")), testsupport::PlainGif(8, 8, qRgb(0, 0, 255)));
    // Set without a rebuild: only the pasted control has to come out at this zoom. A paste that
    // ignored it would be a third too small.
    fZoom = 1.5f;
    // Each call fills the buffer from a new document and pastes at once, so the clip-art of the
    // second call lands in slot 2.
    const auto paste = [&](const char* file) {
        pugi::xml_document cut;
        pugi::xml_node c = cut.append_child("CLIPART");
        for (auto [name, value] : {std::pair{"LEFT", "1000"}, {"TOP", "2000"}, {"WIDTH", "900"}, {"HEIGHT", "600"}, {"FILE", file}})
            c.append_attribute(name) = value;
        main.oCutObject.Store(c, QString());
        main.mnuPasteObject_Click();
    };
    paste("a.gif");
    ASSERT_TRUE(main.gifClipart.Exists(1));
    const platform::ucAniGIF& gif = main.gifClipart(1);
    EXPECT_NEAR(gif.Left(), 1000 * fResz * 1.5, 1) << "at the page's zoom";
    EXPECT_NEAR(gif.Width(), 900 * fResz * 1.5, 1);
    EXPECT_EQ(gif.Parent(), &main.frmPage(1));
    EXPECT_GT(gif.FrameCount(), 0);
    // A name that leaves the clip-art folder is shown as missing and kept as it is.
    paste("..\\x.gif");
    ASSERT_TRUE(main.gifClipart.Exists(2));
    // No frames means that no picture was loaded. The control still exists, and the name stays in
    // the document as it was, so a save does not lose it.
    EXPECT_EQ(main.gifClipart(2).FrameCount(), 0);
    EXPECT_STREQ(page().last_child().attribute("FILE").value(), "..\\x.gif");
    EXPECT_TRUE(main.oCutObject.Empty());
    EXPECT_TRUE(errors.empty());
}

// The buffer may hold an element and a picture entry that belong to the old album, so opening
// another one has to clear it.
TEST_F(TextFrameTest, OpeningAnotherAlbumEmptiesTheBuffer) {
    frmVendaro& main = shownPage();
    iSelTxt = 1;
    main.mnuCutText_Click();
    ASSERT_FALSE(main.oCutObject.Empty());
    ASSERT_TRUE(openDocument(QStringLiteral("Other"), "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\"/></ALBUM>"));
    EXPECT_TRUE(main.oCutObject.Empty());
}

TEST_F(TextFrameTest, AQuarterTurnBuildsATurnedTextInsideThePage) {
    frmVendaro& main = shownPage();
    iSelTxt = 3;
    // The place is changed in the document only, not on the control, which shows that the turn
    // works from the element.
    text(3).attribute("LEFT").set_value("2000");
    text(3).attribute("TOP").set_value("1000");
    const int stack = iStack;
    main.mnuRotTextBox1_Click();
    EXPECT_EQ(attr(3, "ROTATION"), QStringLiteral("-90"));
    // Width and height change places, and the box turns about its lower left corner. That corner
    // lay at 2000, 1000 + 400 and becomes the upper right one: 2000 - 400 gives a LEFT of 1600,
    // and TOP is 1400.
    EXPECT_EQ(attr(3, "WIDTH"), QStringLiteral("400"));
    EXPECT_EQ(attr(3, "HEIGHT"), QStringLiteral("1500"));
    EXPECT_EQ(attr(3, "LEFT"), QStringLiteral("1600"));
    EXPECT_EQ(attr(3, "TOP"), QStringLiteral("1400"));
    // Turned texts live in a control array of their own, so the slot has to change arrays. A
    // control left in the plain one would show the text twice.
    EXPECT_TRUE(main.txtPageRot.Exists(3));
    EXPECT_FALSE(main.txtPage.Exists(3));
    EXPECT_EQ(iStack, stack + 1);
    // Turned up from the top edge, the page check moves it back in.
    iSelTxt = 1;
    // So near to the top edge, a text 1500 units wide that is turned upwards would stick out of
    // the page, which brings the page check into play.
    text(1).attribute("TOP").set_value("100");
    main.mnuRotTextBox2_Click();
    EXPECT_EQ(attr(1, "ROTATION"), QStringLiteral("90"));
    EXPECT_GE(attr(1, "TOP").toInt(), 0);
    mnuUndo_Click();
    EXPECT_EQ(attr(1, "ROTATION"), QStringLiteral("0"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextFrameTest, EditingOpensTheEditorOnTheTextAtItsPrintSizeWhateverTheZoom) {
    frmVendaro& main = shownPage();
    iSelTxt = 3;
    const int stack = iStack;
    // Sets the zoom, opens the editor, notes the width of its text box and cancels. The width has
    // to be read before the cancel, which unloads the editor.
    const auto openedWidth = [&](float zoom) {
        main.Zoom(zoom);
        main.mnuEditText_Click();
        frmTextProcessor& editor = frmTextProcessor::Instance();
        EXPECT_TRUE(editor.IsLoaded() && editor.Visible());
        const double width = editor.txtText->Width();
        EXPECT_EQ(editor.txtText->Text(), platform::NodeText(text(3)));
        editor.cmdCancel_Click();
        EXPECT_FALSE(editor.IsLoaded());
        return width;
    };
    // 1500 of the page's 7886 units are 1500 / 7886 of its 301 mm: 3245.9 twips, the printed width,
    // whichever zoom the frame is shown at (within the pixel the box is rounded to).
    EXPECT_NEAR(openedWidth(1.0f), 3245.9, 16.0);
    // At the larger zoom the frame on the page is half as wide again, but the editor has to give
    // the same width. Otherwise its lines would break at other words than those in print.
    EXPECT_NEAR(openedWidth(1.5f), 3245.9, 16.0);
    EXPECT_EQ(iStack, stack) << "opening and cancelling take no undo step";
    EXPECT_TRUE(bSaved);
}

// What the user types in the editor is what the page shows: the same line breaks at every zoom and
// after the album is saved and opened again; a text that fills its frame takes no further letter.
TEST_F(TextFrameTest, ATextTypedToItsLastLineShowsTheSameLinesOnThePageAtEveryZoomAndAfterReopening) {
    frmVendaro& main = shownPage("<TEXT FONT=\"Times New Roman\" SIZE=\"12pt\" COLOR=\"000000\" HALIGN=\"LEFT\" UNDERLINE=\"0\" "
                                 "EMPH=\"\" ROTATION=\"0\" LEFT=\"500\" TOP=\"500\" WIDTH=\"1500\" HEIGHT=\"500\" "
                                 "BORDERWIDTH=\"0.0\">Our</TEXT>");
    ASSERT_TRUE(main.txtPage.Exists(1));
    iSelTxt = 1;
    main.Menu(QStringLiteral("mnuEditText"))->Click();
    frmTextProcessor& editor = frmTextProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded() && editor.Visible());
    // Key events have to go to the inner editing widget, not to the control that wraps it.
    QWidget* keys = editor.txtText->Editor();
    const auto type = [&](QChar c) {
        // The key code is the same for every letter; what gets typed is the string passed with the
        // event.
        QKeyEvent press(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(keys, &press);
    };
    // Four times the sentence is far more than a frame of 500 units can hold at 12 points, so the
    // loop is sure to reach the refusal.
    const QString words = QStringLiteral(" summer by the lake, with long evenings and warm water every single day of July").repeated(4);
    QString kept;
    for (QChar c : words) {
        // The text is noted before each letter, so that after the break it is the last accepted
        // state. The event is handled before sendEvent returns, so a message can be looked for
        // right after it.
        kept = editor.txtText->Text();
        type(c);
        if (!testsupport::Dialogs().shown.isEmpty()) break;
    }
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1) << "the frame filled before the words ran out";
    EXPECT_EQ(editor.txtText->Text(), kept) << "the letter that would not fit is refused";
    // The line starts are taken before OK, which unloads the editor and its layout with it.
    const std::vector<int> inEditor = editor.ShownLayout()->LineStarts();
    ASSERT_GE(inEditor.size(), 1u);
    editor.cmdOK_Click();
    ASSERT_FALSE(editor.IsLoaded());
    EXPECT_EQ(modHandleText::DisplayText(text(1)), kept.trimmed()) << "OK drops the trailing blank";

    // The control is looked up at each call, since zooming and reopening may build another one.
    // Without a layout the list comes back empty and cannot equal that of the editor, which has at
    // least one line.
    const auto pageLines = [&] {
        EXPECT_TRUE(main.txtPage.Exists(1));
        const auto& shown = main.txtPage(1).ShownLayout();
        return shown ? shown->LineStarts() : std::vector<int>{};
    };
    EXPECT_EQ(pageLines(), inEditor);
    main.Zoom(1.5f);
    EXPECT_EQ(pageLines(), inEditor) << "zoomed";
    main.Zoom(1.0f);
    const QString path = sAlbumsRoot + sAlbumName + u'/' + sAlbumName + QStringLiteral(".aml");
    ASSERT_TRUE(SaveAlbum(path));
    // The name and the path are kept in locals, because the globals belong to the album that is
    // closed next.
    const QString name = sAlbumName;
    CloseAlbum();
    ASSERT_TRUE(open(name, path));
    showPage(main);
    EXPECT_EQ(pageLines(), inEditor) << "reopened";
    // An undo right after reopening, with nothing edited yet, must not raise an error.
    mnuUndo_Click();
    EXPECT_TRUE(errors.empty());
}

// A text of the text editor on the page view of a three-page album: OK shows the new text in its
// frame alone, the page's other frames and the other pages' overview canvases stay as they are;
// "all texts" with a new font and colour reaches the page view and every other page's overview
// canvas (the page bitmap it shows). Each OK is one undo step.
TEST_F(TextFrameTest, TheEditorsTextShowsInItsFrameAloneAndAllTextsReachEveryPagesOverview) {
    // A text of 24 points with a given top and content. The large letters leave enough coloured
    // pixels on the small overview pictures to be counted.
    const auto frame = [](int top, const char* words) {
        return "<TEXT FONT=\"Times New Roman\" SIZE=\"24pt\" COLOR=\"000000\" HALIGN=\"LEFT\" UNDERLINE=\"0\" EMPH=\"\" "
               "ROTATION=\"0\" LEFT=\"500\" TOP=\"" + QByteArray::number(top) + "\" WIDTH=\"3000\" HEIGHT=\"1500\" "
               "BORDERWIDTH=\"0.0\">" + QByteArray(words) + "</TEXT>";
    };
    const QByteArray picture = "<PICTURE LEFT=\"4000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Blue.png\"/>";
    frmVendaro& main = openWith("W", "<PAGE NR=\"1\">" + frame(500, "Hello") + picture + frame(3000, "Second") + "</PAGE>"
                                     "<PAGE NR=\"2\">" + picture + frame(500, "Page two") + "</PAGE>"
                                     "<PAGE NR=\"3\">" + frame(500, "Page three") + "</PAGE>");
    // The picture is blue, so it never adds to the red pixels that are counted below.
    writePicture(sAlbumsRoot + sAlbumName + QStringLiteral("\\Blue.png"), Qt::blue);
    // The fonts the editor offers, as the start-up finds them installed.
    struct Fonts {
        // The old list is saved when the member is initialised, before the constructor body
        // replaces it. The destructor puts it back even when an ASSERT leaves the test early.
        std::vector<QString> kept = arrFonts;
        Fonts() { arrFonts = {QStringLiteral("Arial"), QStringLiteral("Times New Roman")}; }
        ~Fonts() { arrFonts = kept; }
    } fonts;
    showPage(main);
    errors.clear();
    bSaved = true;
    // Pixels of a page's overview canvas in a strong red: the colour the texts take.
    const auto redOn = [&](int page) {
        const QImage shown = main.frmPage(page).Picture();
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c(shown.pixel(x, y));
                // Red has to lead both green and blue by more than 60. White, black and blue all
                // fail this, while the softened edges of red letters still pass in part.
                if (c.red() - c.green() > 60 && c.red() - c.blue() > 60) ++n;
            }
        return n;
    };
    for (int page : {2, 3}) {
        ASSERT_FALSE(main.frmPage(page).Picture().isNull()) << "page " << page << " shows its bitmap";
        // Without this the count after the change would prove nothing, as the red could have been
        // there before.
        ASSERT_EQ(redOn(page), 0) << page;
    }
    // The cache key names the content of an image, so an equal key later on means that the page's
    // bitmap was not drawn again, not merely that it looks the same.
    const qint64 bitmaps[] = {main.frmPage(2).Picture().cacheKey(), main.frmPage(3).Picture().cacheKey()};
    // The addresses of the controls are kept. A control that was removed and built again would
    // show the same content but be another object.
    const std::vector<const platform::Control*> others = {&main.txtPage(2), &main.frmPicPage(1), &main.picPage(1)};
    // Runs one edit from the menu to OK. A failed ASSERT inside leaves only this lambda, and the
    // test goes on with its own checks.
    const auto edit = [&](const std::function<void(frmTextProcessor&)>& work) {
        iSelTxt = 1;
        main.Menu(QStringLiteral("mnuEditText"))->Click();
        frmTextProcessor& editor = frmTextProcessor::Instance();
        ASSERT_TRUE(editor.IsLoaded() && editor.Visible());
        work(editor);
        editor.cmdOK_Click();
        ASSERT_FALSE(editor.IsLoaded());
    };

    const int stack = iStack;
    edit([](frmTextProcessor& editor) {
        // The letters land behind the old content, so Hello becomes "Hello there": the editor
        // opens with the caret at the end.
        for (QChar c : QStringLiteral(" there")) {
            QKeyEvent press(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(editor.txtText->Editor(), &press);
        }
    });
    ASSERT_TRUE(main.txtPage.Exists(1));
    EXPECT_EQ(main.txtPage(1).Text(), QStringLiteral("Hello there"));
    ASSERT_TRUE(main.txtPage(1).ShownLayout());
    EXPECT_EQ(main.txtPage(1).ShownLayout()->LineCount(), 1);
    EXPECT_EQ((std::vector<const platform::Control*>{&main.txtPage(2), &main.frmPicPage(1), &main.picPage(1)}), others)
        << "the page's other frames keep their controls";
    EXPECT_EQ(main.frmPage(2).Picture().cacheKey(), bitmaps[0]) << "the other pages are not drawn again";
    EXPECT_EQ(main.frmPage(3).Picture().cacheKey(), bitmaps[1]);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);

    // Applying the format to all texts asks first. The answer has to be ready before OK is
    // pressed, as the question comes within that call.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    edit([](frmTextProcessor& editor) {
        int arial = -1;
        for (int i = 0; i < editor.cmbFont->ListCount(); ++i)
            if (editor.cmbFont->List(i) == QLatin1String("Arial")) arial = i;
        ASSERT_GE(arial, 0) << "the font list offers Arial";
        editor.cmbFont->SetListIndex(arial);
        // The control's colour has red in its lowest byte, so this is the strong red that redOn
        // looks for.
        editor.SetForeColor(0x0000FF);
        editor.chkAll->SetValue(platform::vbChecked);
    });
    for (int k : {1, 2}) {
        ASSERT_TRUE(main.txtPage.Exists(k));
        EXPECT_EQ(main.txtPage(k).Font().family(), QStringLiteral("Arial")) << "page view, text " << k;
    }
    // Only the format goes to all texts; each keeps its own words.
    EXPECT_EQ(main.txtPage(1).Text(), QStringLiteral("Hello there"));
    for (int page : {2, 3}) {
        EXPECT_EQ(platform::Attr(domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", std::to_string(page).c_str()).child("TEXT"), "FONT"),
                  QStringLiteral("Arial"));
        EXPECT_GT(redOn(page), 10) << "page " << page << "'s overview shows the texts' new format";
    }
    // Even with all texts changed, the pictures of the shown page are not rebuilt.
    EXPECT_EQ(&main.frmPicPage(1), others[1]) << "the page view's pictures stay";
    EXPECT_EQ(&main.picPage(1), others[2]);
    EXPECT_EQ(iStack, stack + 2) << "one step for all texts";

    mnuUndo_Click();
    // ChildAt counts from 0, so this is page 2: the single undo has to take the format back on the
    // other pages as well.
    EXPECT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), 1).child("TEXT"), "FONT"), QStringLiteral("Times New Roman"));
    EXPECT_EQ(modHandleText::DisplayText(text(1)), QStringLiteral("Hello there")) << "the first OK stays";
    // The message is only put together when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().location.toStdString();
}

// Word processors put control characters on the clipboard: pasted into the editor, a vertical tab
// (a line break within a paragraph) is a line break and a bell goes, so that the saved album stays
// well-formed for every reader.
TEST_F(TextFrameTest, ControlCharactersPastedIntoTheEditorLeaveTheSavedAlbumWellFormed) {
    frmVendaro& main = shownPage("<TEXT FONT=\"Times New Roman\" SIZE=\"12pt\" COLOR=\"000000\" HALIGN=\"LEFT\" UNDERLINE=\"0\" "
                                 "EMPH=\"\" ROTATION=\"0\" LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"1500\" "
                                 "BORDERWIDTH=\"0.0\">Old</TEXT>");
    iSelTxt = 1;
    main.Menu(QStringLiteral("mnuEditText"))->Click();
    frmTextProcessor& editor = frmTextProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded() && editor.Visible());
    QGuiApplication::clipboard()->setText(QStringLiteral("Dear\vfriends\a!"));
    QWidget* keys = editor.txtText->Editor();
    // Select all comes first, so that the paste replaces "Old". The keys are looked up from the
    // platform's standard shortcuts and sent as a real press, which takes the editor's own way of
    // pasting.
    for (const QKeySequence::StandardKey k : {QKeySequence::SelectAll, QKeySequence::Paste}) {
        const QKeyCombination combination = QKeySequence(k)[0];
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QCoreApplication::sendEvent(keys, &press);
    }
    // The vertical tab becomes a line break of two characters and the bell is dropped without a
    // trace.
    EXPECT_EQ(editor.txtText->Text(), QStringLiteral("Dear\r\nfriends!"));
    editor.cmdOK_Click();
    ASSERT_FALSE(editor.IsLoaded());
    main.Menu(QStringLiteral("mnuSave"))->Click();
    ASSERT_TRUE(bSaved);

    QFile saved(platform::NativePath(sAlbumsRoot + sAlbumName + u'/' + sAlbumName + QStringLiteral(".aml")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file is read back from disk with another XML parser than the program's own. Qt's reader
    // stops with an error at a control character that XML does not allow, which a more lenient
    // reader could let pass.
    QXmlStreamReader reader(bytes);
    QStringList texts;
    while (!reader.atEnd()) {
        reader.readNext();
        // readElementText reports an error when it meets a child element. That it returns
        // "Dear<RETURN/>friends!" therefore shows that the break is stored as escaped text and not
        // as an element.
        if (reader.isStartElement() && reader.name() == u"TEXT") texts << reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " in " << bytes.toStdString();
    EXPECT_EQ(texts, QStringList{QStringLiteral("Dear<RETURN/>friends!")});
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace selectiontest;

class TurnedTextMouseTest : public TextFrameTest {};

// A turned text's drawing measures in pixels; its place is written without any border rule.
TEST_F(TurnedTextMouseTest, ADragOnATurnedTextMovesItInTwipsAndWritesItsPlace) {
    frmVendaro& main = shownPage("<TEXT COLOR=\"000000\" ROTATION=\"90\" LEFT=\"500\" TOP=\"500\" WIDTH=\"400\" HEIGHT=\"1500\" "
                                 "BORDERWIDTH=\"0.0\">Up</TEXT>");
    ASSERT_TRUE(main.txtPageRot.Exists(1));
    platform::PictureBox& turned = main.txtPageRot(1);
    // Taken in twips from the control, although the drawing inside it measures in pixels. A move
    // that mixed the two would shift the text by 10 instead of 150.
    const double left = turned.Left();
    const int stack = iStack;
    dragtest::press(turned, Qt::LeftButton, QPoint(5, 5));
    EXPECT_TRUE(main.bDragging);
    EXPECT_EQ(iSelTxt, 1);
    dragtest::moveOver(turned, turned, QPoint(15, 5));
    EXPECT_NEAR(turned.Left(), left + 10 * iTwipsPerPixelX, 0.5) << "ten pixels are 150 twips";
    dragtest::releaseOver(turned, turned, QPoint(15, 5));
    EXPECT_FALSE(main.bDragging);
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("584")) << "891 + 150 twips of the 14060-twip page";
    EXPECT_EQ(attr(1, "ROTATION"), QStringLiteral("90"));
    EXPECT_EQ(iStack, stack + 1);
    // The move command picks a bare turned text up through its drawing.
    main.mnuMoveText_Click();
    EXPECT_EQ(main.picDyn->Tag(), QStringLiteral("PTE1"));
    // A bare turned text has no frame around it, so its drawing itself becomes the child of the
    // selection frame.
    EXPECT_EQ(turned.Parent(), main.picDyn);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TurnedTextMouseTest, ATurnedTextPushedOffThePageIsWrittenWhereTheClampPutItAsOneUndoStep) {
    frmVendaro& main = shownPage("<TEXT COLOR=\"000000\" ROTATION=\"90\" LEFT=\"500\" TOP=\"500\" WIDTH=\"400\" HEIGHT=\"1500\" "
                                 "BORDERWIDTH=\"0.0\">Up</TEXT>");
    platform::PictureBox& turned = main.txtPageRot(1);
    const int stack = iStack;
    dragtest::press(turned, Qt::LeftButton, QPoint(5, 5));
    // Dragged off at two edges at once, left and top, so that both clamps have to work in one
    // release.
    dragtest::moveOver(turned, turned, QPoint(5 - 400, 5 - 400));
    // The drag is not held inside the page; only the release pulls the text back.
    ASSERT_LT(turned.Left(), 0);
    dragtest::releaseOver(turned, turned, QPoint(5 - 400, 5 - 400));
    EXPECT_GE(turned.Left(), 0);
    // Kept twice the bleed clear of the left and top trims, as a plain text: 105 units each.
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("105"));
    EXPECT_EQ(attr(1, "TOP"), QStringLiteral("105"));
    EXPECT_EQ(iStack, stack + 1);
    // One undo has to bring both values back, since the drag and the clamp were written together.
    mnuUndo_Click();
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("500"));
    EXPECT_EQ(attr(1, "TOP"), QStringLiteral("500"));
    EXPECT_TRUE(errors.empty());
}

// A one-piece cover keeps its texts in the album document, after the last page.
class OnePieceCoverTextTest : public HeldOnCover {};

TEST_F(OnePieceCoverTextTest, AReleaseOnAOnePieceCoverWritesTheCoverElement) {
    frmVendaro& main = loadSized();
    const QString name = QStringLiteral("OnePieceText"), folder = sAlbumsRoot + name, base = folder + u'/' + name;
    QDir().mkpath(platform::NativePath(folder));
    // Page 1 and the cover both have a text in slot 1. A release that wrote to the page instead of
    // the cover would change the page's LEFT of 100.
    writeFile(platform::NativePath(base + QStringLiteral(".aml")),
              "<ALBUM PAGETYPE=\"15B6_2\" COVER=\"SP\" VERSION=\"3.7v\"><PAGE NR=\"1\"><TEXT COLOR=\"000000\" ROTATION=\"0\" LEFT=\"100\" "
              "TOP=\"100\" WIDTH=\"1000\" HEIGHT=\"400\" BORDERWIDTH=\"0.0\">Page</TEXT></PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\"/>"
              "<PAGE NR=\"4\"/><COVER NR=\"1\"><TEXT COLOR=\"000000\" ROTATION=\"0\" LEFT=\"2000\" TOP=\"1000\" WIDTH=\"1500\" "
              "HEIGHT=\"400\" BORDERWIDTH=\"0.0\">Cover</TEXT></COVER></ALBUM>");
    ASSERT_TRUE(open(name, base + QStringLiteral(".aml")));
    bTheme = false;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    ASSERT_TRUE(main.txtCvr.Exists(1));
    // Only errors from the drag onwards count, not those from opening the album.
    errors.clear();
    platform::RichTextBox& box = main.txtCvr(1);
    dragtest::press(box, Qt::LeftButton, QPoint(5, 5));
    dragtest::moveOver(box, box, QPoint(15, 10));
    dragtest::releaseOver(box, box, QPoint(15, 10));
    // The elements are taken from the album document, not from a cover document of its own,
    // because this kind of cover is stored there.
    const pugi::xml_node root = domAlbum.documentElement();
    const pugi::xml_node cover = root.child("COVER").child("TEXT"), page = root.child("PAGE").child("TEXT");
    // The sheet is shown 14060 twips wide for its 10190 units: 2000 units lie at 2760 twips, and 10
    // pixels on, 2910 twips are 2109 units.
    EXPECT_STREQ(cover.attribute("LEFT").value(), "2109");
    EXPECT_STREQ(page.attribute("LEFT").value(), "100") << "the first page's text stays";
    // Cut and pasted back on the same cover: last in the cover element again.
    iSelTxt = 1;
    main.mnuCutText_Click();
    // The cut has to take the text from the cover element, although the first page has one in the
    // same slot.
    EXPECT_FALSE(root.child("COVER").child("TEXT"));
    main.mnuPasteObject_Click();
    EXPECT_STREQ(root.child("COVER").last_child().name(), "TEXT");
    EXPECT_TRUE(main.txtCvr.Exists(1));
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace selectiontest;

class TextMenuWiringTest : public TextFrameTest {};

// The items the user picks reach the commands: a right press, then the menu's own items.
TEST_F(TextMenuWiringTest, ThePopupItemsRunTheirCommands) {
    frmVendaro& main = shownPage();
    dragtest::press(main.txtPage(3), Qt::RightButton);
    ASSERT_EQ(iSelTxt, 3);
    main.Menu(QStringLiteral("mnuCopyTextBox"))->Trigger();
    EXPECT_EQ(texts(), 4);
    // The duplicate before left the selection on its source, so the turn still applies to slot 3
    // and not to the copy in slot 4.
    main.Menu(QStringLiteral("mnuRotTextBox2"))->Trigger();
    EXPECT_EQ(attr(3, "ROTATION"), QStringLiteral("90"));
    // The cut takes the turned text, and the copy moves down from slot 4 to slot 3.
    main.Menu(QStringLiteral("mnuCutText"))->Trigger();
    EXPECT_EQ(texts(), 3);
    EXPECT_FALSE(main.oCutObject.Empty());
    // The background pop-up offers the paste while the buffer is full.
    dragtest::press(main.frmPage(1), Qt::RightButton, QPoint(2, 2));
    // Near the corner of the page there is no text or picture, so the press opens the background's
    // pop-up, the one with the paste.
    ASSERT_EQ(popups.back().menu, QStringLiteral("mnuPopupBackground"));
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuPasteObject"))->Visible());
    main.Menu(QStringLiteral("mnuPasteObject"))->Trigger();
    EXPECT_EQ(texts(), 4);
    EXPECT_TRUE(main.oCutObject.Empty());
    iSelTxt = 1;
    // The two similar item names have to reach different commands: the first empties text 1 and
    // keeps its frame, the second removes the element, which is why the count falls only after it.
    main.Menu(QStringLiteral("mnuDeleteText"))->Trigger();
    EXPECT_TRUE(platform::NodeText(text(1)).isEmpty());
    main.Menu(QStringLiteral("mnuDeleteTextbox"))->Trigger();
    EXPECT_EQ(texts(), 3);
    EXPECT_TRUE(main.txtPage(1).Locked()) << "text is never edited on the canvas";
    EXPECT_TRUE(errors.empty());
}

} // namespace
