// The picture frame menu's commands on the real main window: each edits the frame's element, builds
// the slots it touched again from the document and leaves one undo step; the refused ones leave none.
#include "editor/interaction/selection_fixture.h"
#include "editor/themed_window_fixture.h"

#include "ui/frm_about.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "canvas/themed_pictures.h"
#include "editor/interaction/picture_frame_command_rules.h"
#include "imaging/placement/frm_picture_processor.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/failing_writes.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace {

using namespace selectiontest;

// Runs the menu handlers on a page held by the base fixture and compares the document, the slot
// entries in arrPic, the window's controls and the undo depth. The cut buffer belongs to the
// window that Instance() returns, so it is emptied after each test and no cut element reaches the
// next one.
class PictureFrameCommandsTest : public HeldOnPage {
protected:
    void TearDown() override {
        frmVendaro::Instance().oCutObject.Clear();
        HeldOnPage::TearDown();
    }
    frmVendaro& shown(const QByteArray& page1) { return openShown(page1); }
    static pugi::xml_node page() { return firstPage(); }
    // Counts from 1 like the slots, so attr(k, ...) and arrPic[k] speak of the same frame. The
    // node is looked up anew at each call, which lets a test read the document after a command or
    // an undo without holding an old node.
    static pugi::xml_node picture(int k) { return nthOnFirstPage("PICTURE", k); }
    // An absent attribute and an empty one both read as an empty string. Tests that must tell them
    // apart ask platform::HasAttr instead.
    static QString attr(int k, const char* name) { return QString::fromUtf8(picture(k).attribute(name).value()); }
    static int count(const char* kind) {
        const auto all = page().children(kind);
        return int(std::distance(all.begin(), all.end()));
    }
    // Ends in a backslash, the stored form of a path. Qt's own classes get it through
    // platform::NativePath.
    static QString folder() { return sAlbumsRoot + sAlbumName + u'\\'; }
    // Queues the reply to a text prompt. It must be called before the command, because the handler
    // asks and goes on within the same call.
    static void answer(const QString& text) { testsupport::Dialogs().textAnswers.push_back(text); }
    // Gives the recorded errors as text, so a failed check on an empty error list names what was
    // raised and where.
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += std::to_string(e.number) + " at " + e.location.toStdString() + "; ";
        return out;
    }
};

// --- editing again ---

// The editor gets the processed picture of the album folder, not the user's source, and no undo
// step is taken until the editor places it.
TEST_F(PictureFrameCommandsTest, EditingAgainOpensTheAlbumsPictureInTheEditor) {
    frmVendaro& main = shown("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" SOURCE=\"C:\\red.png\"/>");
    // A slot's entry is the file's name in the album folder, a bar, and the path it came from. The
    // two halves differ here, so the check on sSourceFile below shows which one the editor
    // received.
    arrPic[1] = QStringLiteral("Red.png|C:\\red.png");
    iSelPic = 1;
    // Reset by hand so that the true expected below can come from the command alone.
    main.bTipChanged = false;
    const int stack = iStack;
    main.mnuEdtFigure_Click();
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_EQ(editor.session.iTargetIndex, 1);
    // In the stored form, whatever form the albums root has: it becomes the frame's SOURCE.
    EXPECT_EQ(editor.session.sSourceFile, QDir::cleanPath(platform::NativePath(folder() + QStringLiteral("Red.png"))).replace(u'/', u'\\'));
    EXPECT_TRUE(main.bTipChanged) << "the next move over the frame builds its tip again";
    // Opening the editor edits nothing yet: the undo depth stays and the album still counts as
    // saved.
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    // Leaves through the editor's own Cancel. The error list is checked after it, so an error
    // raised while closing counts too.
    editor.cmdCancel_Click();
    EXPECT_TRUE(errors.empty()) << reported();
}

// --- clearing ---

TEST_F(PictureFrameCommandsTest, ClearingTakesThePictureOutAndKeepsTheFrame) {
    // One frame for each thing that clearing treats differently: an ellipse with a fade, a rounded
    // outline with a border, a turned frame with its own inner size, and a shadow.
    frmVendaro& main = shown(
        "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" SOURCE=\"C:\\red.png\" DPI=\"300\" JPG=\"90\" ELLIPSE=\"1\" TRANSPARENCY=\"40\"/>"
        "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Red.png\" ROUNDRECT=\"1\" BORDERWIDTH=\"2.0\"/>"
        "<PICTURE LEFT=\"500\" TOP=\"3000\" WIDTH=\"2000\" HEIGHT=\"2000\" WIDTH2=\"1600\" HEIGHT2=\"1200\" FILE=\"Red.png\" ROTATION=\"15\"/>"
        "<PICTURE LEFT=\"3000\" TOP=\"3000\" WIDTH=\"1800\" HEIGHT=\"1200\" FILE=\"Red.png\" SHADOW=\"1\"/>");
    // Without these preconditions the checks after clearing could pass on frames that had no
    // ellipse, shadow or turn to begin with.
    ASSERT_EQ(main.pageSide.PictureAt(1).ShapeCode(), QStringLiteral("E"));
    ASSERT_EQ(main.pageSide.PictureAt(4).ShapeCode(), QStringLiteral("S"));
    ASSERT_TRUE(main.frmPicPageRot.Exists(3));
    for (int k = 1; k <= 4; ++k) {
        iSelPic = int16_t(k);
        // Taken anew in each round, since each clear adds a step of its own: four clears end four
        // steps higher.
        const int stack = iStack;
        const QString left = attr(k, "LEFT"), width = attr(k, "WIDTH");
        main.mnuDelFigure_Click();
        for (const char* name : {"FILE", "SOURCE", "DPI", "JPG"}) EXPECT_EQ(attr(k, name), QString()) << k << name;
        EXPECT_TRUE(arrPic[k].isEmpty()) << k;
        EXPECT_EQ(attr(k, "LEFT"), left) << k;
        EXPECT_EQ(attr(k, "WIDTH"), width) << k;
        EXPECT_TRUE(main.frmPicPage.Exists(k)) << "the frame stays " << k;
        EXPECT_EQ(iStack, stack + 1) << k;
    }
    // Outside a themed album the shape and the fade go with the picture, as
    // ClearedAttributes(false) lists them. Rounding, turn and shadow are not on that list and
    // stay.
    EXPECT_NE(attr(1, "ELLIPSE"), QStringLiteral("1"));
    EXPECT_EQ(attr(1, "TRANSPARENCY"), QString());
    EXPECT_NE(main.pageSide.PictureAt(1).ShapeCode(), QStringLiteral("E")) << "an elliptic frame becomes a rectangle";
    EXPECT_EQ(main.pageSide.PictureAt(2).ShapeCode(), QStringLiteral("R")) << "a rounded frame keeps its outline";
    EXPECT_TRUE(main.framePicPage.Exists(2));
    EXPECT_EQ(attr(3, "ROTATION"), QStringLiteral("15"));
    EXPECT_EQ(attr(3, "WIDTH2"), QStringLiteral("1600"));
    EXPECT_EQ(attr(3, "HEIGHT2"), QStringLiteral("1200"));
    EXPECT_TRUE(main.frmPicPageRot.Exists(3)) << "the turned outline is drawn again";
    EXPECT_EQ(main.pageSide.PictureAt(4).ShapeCode(), QStringLiteral("S")) << "the shadow is drawn around the empty frame";
    EXPECT_FALSE(bSaved);
    // One undo reverts the last clear, frame 4. Frame 3 was cleared a step earlier and must still
    // be empty.
    mnuUndo_Click();
    EXPECT_EQ(attr(4, "FILE"), QStringLiteral("Red.png")) << "one undo step per clear";
    EXPECT_EQ(attr(3, "FILE"), QString());
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(PictureFrameCommandsTest, ClearingOneOfTwoFramesSharingAFileLeavesTheOtherAndTheFile) {
    frmVendaro& main = shown("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\"/>"
                             "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\"/>");
    // Both slots hold the same entry, so a clear that searched by file name instead of by slot
    // would empty the second one as well.
    arrPic[1] = arrPic[2] = QStringLiteral("Red.png|C:\\red.png");
    iSelPic = 1;
    main.mnuDelFigure_Click();
    EXPECT_EQ(attr(2, "FILE"), QStringLiteral("Red.png"));
    EXPECT_FALSE(arrPic[2].isEmpty());
    EXPECT_TRUE(platform::FileExists(folder() + QStringLiteral("Red.png")));
}

// --- deleting ---

const QByteArray kThreeFrames = "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"Red.png\"/>"
                                "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"Red.png\" ROTATION=\"20\" WIDTH2=\"800\" HEIGHT2=\"800\"/>"
                                "<PICTURE LEFT=\"6000\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\"/>"
                                "<CLIPART LEFT=\"6000\" TOP=\"3000\" WIDTH=\"900\" HEIGHT=\"900\"/>";

// Deletes each of the three frames in turn, so the first, the middle and the last position are all
// covered. Frame 2 is the turned one: its rotated control must follow it to the new slot, or
// vanish when it is the frame deleted.
TEST_F(PictureFrameCommandsTest, DeletingMovesTheFramesBehindDownWithTheirPictures) {
    struct Case {
        int deleted;
        std::vector<QString> lefts; // of the frames left, in document order
    };
    const Case cases[] = {{1, {"3000", "6000"}}, {2, {"500", "6000"}}, {3, {"500", "3000"}}};
    for (const Case& c : cases) {
        frmVendaro& main = shown(kThreeFrames);
        arrPic[1] = QStringLiteral("Red.png|one");
        arrPic[2] = QStringLiteral("Red.png|two");
        arrPic[3] = QString();
        // A copy of the entries before the command, indexed by the old slot numbers.
        const QStringList before = arrPic;
        iSelPic = int16_t(c.deleted);
        const int stack = iStack;
        main.mnuDelPicturebox_Click();
        ASSERT_EQ(count("PICTURE"), 2) << c.deleted;
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(attr(k, "LEFT"), c.lefts[k - 1]) << c.deleted << " slot " << k;
            // Slots before the deleted one keep their frame, later ones show the frame from one
            // slot higher. With frame 2 deleted, slot 1 still shows old 1 and slot 2 shows old 3.
            const int old = k < c.deleted ? k : k + 1;
            EXPECT_EQ(arrPic[k], before[old]) << c.deleted << " slot " << k;
            ASSERT_TRUE(main.frmPicPage.Exists(k));
            // After deleting frame 1 the turn is expected in slot 1, after deleting frame 3 in
            // slot 2, and after deleting frame 2 in neither.
            EXPECT_EQ(main.frmPicPageRot.Exists(k), old == 2) << "a turned frame keeps its turn " << c.deleted;
            const platform::Control& shownFrame = old == 2 ? static_cast<platform::Control&>(main.frmPicPageRot(k)) : main.frmPicPage(k);
            // Document units times fResz times fZoom give the control's position, compared within
            // one pixel. The turned frame is left out of this comparison.
            if (old != 2) { EXPECT_NEAR(shownFrame.Left(), attr(k, "LEFT").toDouble() * fResz * fZoom, iTwipsPerPixelX) << c.deleted; }
        }
        // The slot vacated at the end must lose its control, its turned control and its entry
        // together, or a later command would find a frame that the document no longer has.
        EXPECT_FALSE(main.frmPicPage.Exists(3)) << c.deleted;
        EXPECT_FALSE(main.frmPicPageRot.Exists(3)) << c.deleted;
        EXPECT_TRUE(arrPic[3].isEmpty()) << c.deleted;
        EXPECT_EQ(count("CLIPART"), 1);
        EXPECT_EQ(iStack, stack + 1);
        mnuUndo_Click();
        EXPECT_EQ(count("PICTURE"), 3) << "one undo step";
        EXPECT_TRUE(errors.empty()) << reported();
        // Starts the next case on a fresh fixture. SetUp comes last because the test framework
        // calls TearDown once more after the body.
        TearDown();
        SetUp();
    }
}

TEST_F(PictureFrameCommandsTest, TheClipartMenuDeletesTheClipartOnly) {
    frmVendaro& main = shown(kThreeFrames);
    ASSERT_TRUE(main.gifClipart.Exists(1));
    // Both selections are set on purpose: the clip-art takes precedence, and the picture selected
    // along with it must survive.
    iSelClipart = 1;
    iSelPic = 1;
    main.mnuDelPicturebox_Click();
    EXPECT_EQ(count("CLIPART"), 0);
    EXPECT_FALSE(main.gifClipart.Exists(1));
    EXPECT_EQ(count("PICTURE"), 3);
    EXPECT_TRUE(main.frmPicPage.Exists(3));
    EXPECT_TRUE(errors.empty()) << reported();
}

// --- duplicating ---

TEST_F(PictureFrameCommandsTest, DuplicatingPlacesACopyInTheFirstFreeSlot) {
    // Frame 2 is copied because it carries the most: a turn, an inner size and a file. Three slots
    // are taken, so the copy goes to slot 4.
    frmVendaro& main = shown(kThreeFrames);
    arrPic[2] = QStringLiteral("Red.png|two");
    iSelPic = 2;
    const int stack = iStack;
    main.mnuCopyPictureBox_Click();
    ASSERT_EQ(count("PICTURE"), 4);
    // The copy is set off by 100 units each way, from 3000, 500 to 3100, 600, so it does not hide
    // the original exactly.
    EXPECT_EQ(attr(4, "LEFT"), QStringLiteral("3100"));
    EXPECT_EQ(attr(4, "TOP"), QStringLiteral("600"));
    EXPECT_EQ(attr(4, "ROTATION"), QStringLiteral("20"));
    EXPECT_EQ(attr(4, "FILE"), QStringLiteral("Red.png"));
    EXPECT_EQ(arrPic[4], arrPic[2]) << "both name one file";
    EXPECT_TRUE(main.frmPicPageRot.Exists(4));
    // The original keeps its place; the offset applies to the copy.
    EXPECT_EQ(attr(2, "LEFT"), QStringLiteral("3000"));
    EXPECT_EQ(iStack, stack + 1);
    mnuUndo_Click();
    EXPECT_EQ(count("PICTURE"), 3);
    EXPECT_TRUE(errors.empty()) << reported();
}

// The limit is not written into the test: an empty page is opened first to read iMaxPic, then the
// fixture restarts and the page is filled with exactly that many frames.
TEST_F(PictureFrameCommandsTest, AFullPageRefusesTheDuplicateWithoutAnUndoStep) {
    shown({}); // the product's slot count
    const int16_t perPage = iMaxPic;
    ASSERT_GT(perPage, 0);
    TearDown();
    SetUp();
    QByteArray frames;
    for (int k = 0; k < perPage; ++k)
        frames += "<PICTURE LEFT=\"" + QByteArray::number(100 + 10 * k) + "\" TOP=\"100\" WIDTH=\"500\" HEIGHT=\"500\"/>";
    frmVendaro& main = shown(frames);
    // Each slot must really be loaded. A free one would let the copy succeed and the refusal would
    // go untested.
    for (int i = 1; i <= iMaxPic; ++i) ASSERT_TRUE(main.frmPicPage.Exists(i)) << i << " " << reported();
    iSelPic = 1;
    const int stack = iStack;
    main.mnuCopyPictureBox_Click();
    EXPECT_EQ(count("PICTURE"), iMaxPic);
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    // Exactly one message box, and its text names the limit. The document, the undo depth and the
    // saved state are as before the command.
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1u);
    EXPECT_EQ(testsupport::Dialogs().shown[0].kind, QStringLiteral("MsgBox"));
    EXPECT_TRUE(testsupport::Dialogs().shown[0].prompt.contains(QString::number(iMaxPic)));
    EXPECT_TRUE(errors.empty()) << reported();
}

// --- cutting ---

TEST_F(PictureFrameCommandsTest, CuttingBuffersTheFrameWithItsEntryAndDeletesIt) {
    // A cut is a copy into the buffer followed by the deletion. The buffer has to take the element
    // and its arrPic entry first, since the deletion removes the one and overwrites the other with
    // the entry of the frame behind.
    frmVendaro& main = shown(kThreeFrames);
    arrPic[1] = QStringLiteral("Red.png|one");
    arrPic[2] = QStringLiteral("Red.png|two");
    iSelPic = 1;
    main.mnuCutFigure_Click();
    ASSERT_FALSE(main.oCutObject.Empty());
    EXPECT_EQ(QString::fromUtf8(main.oCutObject.Element().name()), QStringLiteral("PICTURE"));
    EXPECT_EQ(QString::fromUtf8(main.oCutObject.Element().attribute("LEFT").value()), QStringLiteral("500"));
    EXPECT_EQ(main.oCutObject.sCutPic(), QStringLiteral("Red.png|one"));
    EXPECT_EQ(count("PICTURE"), 2);
    // The second frame has moved into slot 1 with its entry, so the buffer's entry and the slot's
    // entry now differ.
    EXPECT_EQ(arrPic[1], QStringLiteral("Red.png|two"));
    EXPECT_TRUE(arrPic[3].isEmpty());
    EXPECT_TRUE(platform::FileExists(folder() + QStringLiteral("Red.png"))) << "the cut deletes no file";
    // The clip-art's cut keeps no picture entry.
    main.oCutObject.Clear();
    // iSelPic is still 1 here, so the clip-art selection must win again. The two pictures left by
    // the first cut stay.
    iSelClipart = 1;
    main.mnuCutFigure_Click();
    EXPECT_EQ(QString::fromUtf8(main.oCutObject.Element().name()), QStringLiteral("CLIPART"));
    EXPECT_TRUE(main.oCutObject.sCutPic().isEmpty());
    EXPECT_EQ(count("CLIPART"), 0);
    EXPECT_EQ(count("PICTURE"), 2);
    EXPECT_TRUE(errors.empty()) << reported();
}

// The order removes the pictures no document names: the buffer lets go of its file first.
TEST_F(PictureFrameCommandsTest, AnOrderEmptiesTheCutBuffer) {
    frmVendaro& main = shown(kThreeFrames);
    iSelPic = 1;
    main.mnuCutFigure_Click();
    // Makes sure that the buffer is filled, as otherwise finding it empty after the order would
    // prove nothing.
    ASSERT_FALSE(main.oCutObject.Empty());
    main.mnuSubOrder_Click(0);
    EXPECT_TRUE(main.oCutObject.Empty());
}

// --- the free rotation ---

TEST_F(PictureFrameCommandsTest, TurningWritesTheBoxAndThePicturesOwnSize) {
    // WIDTH and HEIGHT describe the upright box around the turned picture, WIDTH2 and HEIGHT2 the
    // picture itself. At 90 degrees 400 x 300 gets a box of 300 x 400 while the inner size stays
    // 400 x 300.
    frmVendaro& main = shown("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"400\" HEIGHT=\"300\" FILE=\"Red.png\"/>");
    iSelPic = 1;
    const int stack = iStack;
    answer(QStringLiteral("90"));
    main.mnuRotFig_Click();
    EXPECT_EQ(attr(1, "ROTATION"), QStringLiteral("90"));
    EXPECT_EQ(attr(1, "WIDTH2"), QStringLiteral("400"));
    EXPECT_EQ(attr(1, "HEIGHT2"), QStringLiteral("300"));
    EXPECT_EQ(attr(1, "WIDTH"), QStringLiteral("300"));
    EXPECT_EQ(attr(1, "HEIGHT"), QStringLiteral("400"));
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("1000"));
    EXPECT_EQ(attr(1, "TOP"), QStringLiteral("1000"));
    EXPECT_FALSE(attr(1, "TRANSLATION_X").isEmpty());
    EXPECT_TRUE(main.frmPicPageRot.Exists(1));
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(main.IsBusy());
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1u);
    // The prompt offers the frame's current angle, 0 for a frame without ROTATION. The second
    // prompt below offers 90.
    EXPECT_EQ(testsupport::Dialogs().shown[0].defaultText, QStringLiteral("0"));
    // A new angle keeps the box's top-left corner, not its centre.
    answer(QStringLiteral("-30"));
    // The new box comes from the inner size, not from the old box: 400 x 300 at 330 degrees gives
    // 496 x 460. Turning the 300 x 400 box instead would give 460 x 496, and the frame would drift
    // with each further turn.
    main.mnuRotFig_Click();
    EXPECT_EQ(attr(1, "ROTATION"), QStringLiteral("330"));
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("1000"));
    EXPECT_EQ(attr(1, "TOP"), QStringLiteral("1000"));
    EXPECT_EQ(attr(1, "WIDTH"), QStringLiteral("496"));
    EXPECT_EQ(attr(1, "HEIGHT"), QStringLiteral("460"));
    EXPECT_EQ(attr(1, "WIDTH2"), QStringLiteral("400"));
    EXPECT_EQ(testsupport::Dialogs().shown[1].defaultText, QStringLiteral("90"));
    // Back to 0: the picture's size is the frame's again.
    answer(QStringLiteral("0"));
    main.mnuRotFig_Click();
    EXPECT_EQ(attr(1, "ROTATION"), QStringLiteral("0"));
    EXPECT_EQ(attr(1, "WIDTH"), QStringLiteral("400"));
    EXPECT_EQ(attr(1, "HEIGHT"), QStringLiteral("300"));
    // At angle 0 the box and the picture are the same, so the inner size and the translations are
    // dropped. ROTATION itself stays, as "0".
    for (const char* name : {"WIDTH2", "HEIGHT2", "TRANSLATION_X", "TRANSLATION_Y"}) EXPECT_EQ(attr(1, name), QString()) << name;
    EXPECT_FALSE(main.frmPicPageRot.Exists(1));
    EXPECT_EQ(iStack, stack + 3);
    // Undoes the turn back to 0 alone. The two earlier turns are steps of their own, so 330
    // returns.
    mnuUndo_Click();
    EXPECT_EQ(attr(1, "ROTATION"), QStringLiteral("330"));
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(PictureFrameCommandsTest, AnswersThatChangeNothingTakeNoUndoStep) {
    frmVendaro& main = shown("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"400\" HEIGHT=\"300\" FILE=\"Red.png\"/>");
    iSelPic = 1;
    const int stack = iStack;
    // Cancel, no number, the same angle, and a number beyond 32 bits (refused, not taken as 0).
    for (const char* typed : {"", "abc", "0", "360", "1e12"}) {
        answer(QString::fromLatin1(typed));
        main.mnuRotFig_Click();
        EXPECT_EQ(iStack, stack) << typed;
        EXPECT_EQ(attr(1, "WIDTH"), QStringLiteral("400")) << typed;
        // Asks for the attribute itself: a command that wrote ROTATION="0" would have changed the
        // element although the picture looks the same.
        EXPECT_FALSE(platform::HasAttr(picture(1), "ROTATION")) << typed;
        EXPECT_FALSE(main.IsBusy()) << typed;
    }
    EXPECT_TRUE(bSaved);
    // Repeats the refusal on a turned frame. On an unturned one, an answer wrongly taken as 0
    // would look the same as a refusal.
    answer(QStringLiteral("90"));
    main.mnuRotFig_Click();
    answer(QStringLiteral("1e12"));
    main.mnuRotFig_Click();
    EXPECT_EQ(attr(1, "ROTATION"), QStringLiteral("90")) << "a turned frame is not turned back by an answer out of range";
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(PictureFrameCommandsTest, ABorderIsLeftOutOfThePicturesOwnSize) {
    frmVendaro& main = shown("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1000\" FILE=\"Red.png\" BORDERWIDTH=\"2.0\"/>");
    iSelPic = 1;
    // Read from the control before the turn. The document states the border in another measure,
    // and the expected inner size is worked out from what is drawn.
    const int border = main.shpPicPage(1).BorderWidth();
    ASSERT_GT(border, 0);
    answer(QStringLiteral("90"));
    main.mnuRotFig_Click();
    // Pixels times twips per pixel gives twips; dividing by fResz and fZoom turns them into
    // document units. The border lies on both sides of the picture, hence twice this value off
    // each dimension.
    const double units = border * iTwipsPerPixelX / fResz / fZoom;
    EXPECT_NEAR(attr(1, "WIDTH2").toDouble(), 2000 - 2 * units, 1);
    EXPECT_NEAR(attr(1, "HEIGHT2").toDouble(), 1000 - 2 * units, 1);
    // At 90 degrees the sides swap, so the box's width is the picture's height without its border.
    EXPECT_EQ(attr(1, "WIDTH"), attr(1, "HEIGHT2"));
    EXPECT_TRUE(errors.empty()) << reported();
}

// The translations of a polygon are taken from its extents: they are written first.
TEST_F(PictureFrameCommandsTest, APolygonsExtentsAreWrittenBeforeItsTranslations) {
    frmVendaro& main = shown("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"400\" HEIGHT=\"300\" FILE=\"Red.png\" POLYGON=\"3\" "
                             "POINTS=\"0,0 40,10 20,30 \" XMAX=\"40\" YMAX=\"30\"/>");
    ASSERT_TRUE(main.pageSide.PictureAt(1).ShapeCode().startsWith(u'P'));
    iSelPic = 1;
    answer(QStringLiteral("30"));
    main.mnuRotFig_Click();
    // The extents grow with the box: 40 * 496 / 400 = 49.6, rounded to 50, and 30 * 460 / 300 =
    // 46.
    EXPECT_EQ(attr(1, "XMAX2"), QStringLiteral("50"));
    EXPECT_EQ(attr(1, "YMAX2"), QStringLiteral("46"));
    const double ty = attr(1, "TRANSLATION_Y").toDouble();
    // TRANSLATION_Y2 is TRANSLATION_Y carried from the box height 460 to the extent 46, a tenth of
    // it. A translation of 150 would give 15. With YMAX2 not yet written there would be nothing to
    // scale to.
    EXPECT_EQ(attr(1, "TRANSLATION_Y2").toInt(), platform::RoundEven(ty / 460 * 46));
    EXPECT_TRUE(errors.empty()) << "the first turn finds its extents";
}

// A shadowed polygon is a polygon too: its extents are written all the same.
TEST_F(PictureFrameCommandsTest, AShadowedPolygonsExtentsAreWrittenToo) {
    frmVendaro& main = shown("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"400\" HEIGHT=\"300\" FILE=\"Red.png\" POLYGON=\"3\" "
                             "POINTS=\"0,0 40,10 20,30 \" XMAX=\"40\" YMAX=\"30\" SHADOW=\"1\"/>");
    // The shape code reads "S" here, not "P...", so a command that recognised polygons by this
    // code alone would pass the frame over.
    ASSERT_EQ(main.pageSide.PictureAt(1).ShapeCode(), QStringLiteral("S"));
    iSelPic = 1;
    answer(QStringLiteral("30"));
    main.mnuRotFig_Click();
    EXPECT_EQ(attr(1, "XMAX2"), QStringLiteral("50"));
    EXPECT_EQ(attr(1, "YMAX2"), QStringLiteral("46"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureFrameCommandsTest, AFrameTurnedBeyondThePageKeepsAConsistentElement) {
    // The frame fills the page, so its box at 45 degrees cannot fit and has to be cut down to the
    // page.
    frmVendaro& main = shown("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"" + QByteArray::number(lPageWidth) + "\" HEIGHT=\"" +
                             QByteArray::number(lPageHeight) + "\" FILE=\"Red.png\"/>");
    iSelPic = 1;
    answer(QStringLiteral("45"));
    main.mnuRotFig_Click();
    const int32_t w = attr(1, "WIDTH").toInt(), h = attr(1, "HEIGHT").toInt();
    EXPECT_LE(attr(1, "LEFT").toInt() + w, lPageWidth);
    EXPECT_LE(attr(1, "TOP").toInt() + h, lPageHeight);
    // Works the box out again from the stored inner size. Cutting WIDTH and HEIGHT without
    // shrinking WIDTH2 and HEIGHT2 by the same ratio would fail here. The 2 units allow for
    // rounding in both steps.
    const framecommands::Size32 box = framecommands::TurnedBox(attr(1, "WIDTH2").toInt(), attr(1, "HEIGHT2").toInt(), 45);
    EXPECT_NEAR(box.width, w, 2) << "the box encloses exactly the picture it names";
    EXPECT_NEAR(box.height, h, 2);
    EXPECT_TRUE(errors.empty()) << reported();
}

// Wall art measures beyond 16 bits: the turned box of a frame as large as the canvas stays whole.
TEST_F(PictureFrameCommandsTest, AHugeFrameOnWallArtTurnsInto32BitGeometry) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(openDocument(QStringLiteral("Wall"), "<ALBUM PAGETYPE=\"DB150X100\" COVER=\"\" VERSION=\"3.7v\"><PAGE NR=\"1\">"
                                                    "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"40000\" HEIGHT=\"30000\"/></PAGE></ALBUM>"));
    showPage(main);
    // The test needs a page wider than a signed 16-bit number can hold; on a smaller one a
    // narrowing would go unnoticed.
    ASSERT_GT(lPageWidth, 32767);
    errors.clear();
    iSelPic = 1;
    answer(QStringLiteral("30"));
    main.mnuRotFig_Click();
    EXPECT_EQ(attr(1, "ROTATION"), QStringLiteral("30"));
    const int32_t w = attr(1, "WIDTH").toInt(), h = attr(1, "HEIGHT").toInt();
    // Uncut, the box would be 40000 * 0.866 + 30000 * 0.5 = 49641 wide, above 32767. A value
    // squeezed into 16 bits would come out far smaller or negative.
    EXPECT_GT(w, 40000) << "the box is wider than the picture";
    EXPECT_LE(attr(1, "LEFT").toInt() + w, lPageWidth);
    EXPECT_LE(attr(1, "TOP").toInt() + h, lPageHeight);
    const framecommands::Size32 box = framecommands::TurnedBox(attr(1, "WIDTH2").toInt(), attr(1, "HEIGHT2").toInt(), 30);
    EXPECT_NEAR(box.width, w, 2);
    EXPECT_NEAR(box.height, h, 2);
    EXPECT_TRUE(errors.empty()) << reported();
}

// --- mirroring ---

TEST_F(PictureFrameCommandsTest, MirroringWritesTheFirstFreeNumber) {
    frmVendaro& main = shown("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1000\" FILE=\"Halves.png\" JPG=\"75\"/>");
    WriteHalves(folder() + QStringLiteral("Halves.png"), Qt::red, Qt::blue);
    // Takes the numbers 1 and 3, so the free name lies in the gap and not after the highest
    // number.
    writePicture(folder() + QStringLiteral("_1.jpg"), Qt::green);
    writePicture(folder() + QStringLiteral("_3.jpg"), Qt::green);
    arrPic[1] = QStringLiteral("Halves.png|C:\\halves.png");
    iSelPic = 1;
    const int stack = iStack;
    main.mnuMirFigHor_Click();
    EXPECT_EQ(attr(1, "FILE"), QStringLiteral("_2.jpg"));
    EXPECT_EQ(attr(1, "JPG"), QStringLiteral("75"));
    EXPECT_EQ(arrPic[1], QStringLiteral("_2.jpg|") + folder() + QStringLiteral("Halves.png"));
    const QImage mirrored(platform::NativePath(folder() + QStringLiteral("_2.jpg")));
    ASSERT_FALSE(mirrored.isNull());
    // A pixel near the left edge, which was red before. The threshold is 200 instead of 255
    // because JPEG does not keep colours exactly.
    EXPECT_GT(QColor(mirrored.pixel(2, 10)).blue(), 200) << "blue now on the left";
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(main.IsBusy());
    // Undo changes the name in the document back, which works because mirroring wrote a new file
    // and left Halves.png in the folder.
    mnuUndo_Click();
    EXPECT_EQ(attr(1, "FILE"), QStringLiteral("Halves.png")) << "undo names the old file";
    EXPECT_TRUE(platform::FileExists(folder() + QStringLiteral("Halves.png")));
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(PictureFrameCommandsTest, APolygonCutIsMirroredWithItsPicture) {
    // The cut has to follow the picture, or the triangle would show another part of it.
    // Horizontally each x becomes 40 - x, so 0,0 40,10 20,30 turns into 40,0 0,10 20,30.
    frmVendaro& main = shown("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"400\" HEIGHT=\"300\" FILE=\"Red.png\" POLYGON=\"3\" "
                             "POINTS=\"0,0 40,10 20,30 \" XMAX=\"40\" YMAX=\"30\"/>");
    arrPic[1] = QStringLiteral("Red.png|C:\\red.png");
    iSelPic = 1;
    main.mnuMirFigHor_Click();
    EXPECT_EQ(attr(1, "POINTS"), QStringLiteral("40,0 0,10 20,30 "));
    EXPECT_EQ(attr(1, "POLYGON"), QStringLiteral("3"));
    EXPECT_EQ(attr(1, "FILE"), QStringLiteral("_1.jpg"));
    main.mnuMirFigVer_Click();
    // The second command works on the points left by the first: each y becomes 30 - y, giving
    // 40,30 0,20 20,0. Since _1.jpg now exists, the picture goes to _2.jpg.
    EXPECT_EQ(attr(1, "POINTS"), QStringLiteral("40,30 0,20 20,0 "));
    EXPECT_EQ(attr(1, "FILE"), QStringLiteral("_2.jpg"));
    EXPECT_TRUE(errors.empty()) << reported();
}

// A shadowed polygon's points are mirrored with its picture too: its outline is the polygon's.
TEST_F(PictureFrameCommandsTest, AShadowedPolygonCutIsMirroredWithItsPicture) {
    frmVendaro& main = shown("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"400\" HEIGHT=\"300\" FILE=\"Red.png\" POLYGON=\"3\" "
                             "POINTS=\"0,0 40,10 20,30 \" XMAX=\"40\" YMAX=\"30\" SHADOW=\"1\"/>");
    // Confirms that the shadow was read from the element, so the case differs from the plain
    // polygon above.
    ASSERT_TRUE(main.pageSide.PictureAt(1).shadow);
    arrPic[1] = QStringLiteral("Red.png|C:\\red.png");
    iSelPic = 1;
    main.mnuMirFigHor_Click();
    EXPECT_EQ(attr(1, "POINTS"), QStringLiteral("40,0 0,10 20,30 "));
    EXPECT_EQ(attr(1, "FILE"), QStringLiteral("_1.jpg"));
    EXPECT_TRUE(main.pageSide.PictureAt(1).shadow) << "the shadow stays";
    EXPECT_TRUE(errors.empty()) << reported();
}

// The picture must be written before the element, the points, the entry or the undo stack is
// touched. With that order a failed write has nothing to roll back.
TEST_F(PictureFrameCommandsTest, AFailedSaveOfTheMirroredPictureChangesNothing) {
    frmVendaro& main = shown("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"400\" HEIGHT=\"300\" FILE=\"Red.png\" POLYGON=\"3\" "
                             "POINTS=\"0,0 40,10 20,30 \" XMAX=\"40\" YMAX=\"30\"/>");
    arrPic[1] = QStringLiteral("Red.png|C:\\red.png");
    iSelPic = 1;
    const QString entry = arrPic[1];
    const int stack = iStack;
    {
        // The writes to .jpg files fail within this block only, so the checks after it run under
        // normal conditions.
        testsupport::FailingWrites failing(testsupport::FailingWrites::FilesEndingIn(QStringLiteral(".jpg")));
        main.mnuMirFigHor_Click();
    }
    EXPECT_EQ(attr(1, "FILE"), QStringLiteral("Red.png"));
    EXPECT_EQ(attr(1, "POINTS"), QStringLiteral("0,0 40,10 20,30 "));
    EXPECT_EQ(arrPic[1], entry);
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    // No partly written file may stay behind; it would also occupy the number 1 for the next
    // mirroring.
    EXPECT_FALSE(platform::FileExists(folder() + QStringLiteral("_1.jpg")));
    EXPECT_FALSE(testsupport::Dialogs().shown.empty()) << "the user is told";
    // The busy state has to end on the failure path as well, not just after a successful
    // mirroring.
    EXPECT_FALSE(main.IsBusy());
}

// Off the page and cover views nothing is edited; a frame the document lacks is reported.
TEST_F(PictureFrameCommandsTest, CommandsThatFindNoFrameChangeNothing) {
    frmVendaro& main = shown(kThreeFrames);
    const int stack = iStack;
    // The page has three pictures, so the selection points past the last one and the lookup of the
    // element fails.
    iSelPic = 5; // no fifth PICTURE
    main.mnuDelFigure_Click();
    main.mnuDelPicturebox_Click();
    main.mnuCutFigure_Click();
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(main.oCutObject.Empty());
    // Three commands, three reports: each handler makes its own lookup and stops there, before
    // taking an undo step.
    EXPECT_EQ(errors.size(), 3u) << "each lookup reported";
    errors.clear();
    // Switches to the overview with a valid selection, so it is the view that stops the commands
    // and not a missing frame. This time no error is expected either.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    iSelPic = 1;
    for (auto command : {&frmVendaro::mnuDelFigure_Click, &frmVendaro::mnuDelPicturebox_Click, &frmVendaro::mnuCopyPictureBox_Click,
                         &frmVendaro::mnuCutFigure_Click, &frmVendaro::mnuRotFig_Click, &frmVendaro::mnuMirFigHor_Click})
        (main.*command)();
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(count("PICTURE"), 3);
    // The rotation must check the view before it asks for an angle, and the other commands
    // likewise open no dialog.
    EXPECT_TRUE(testsupport::Dialogs().shown.empty()) << "no prompt on the overview";
    EXPECT_FALSE(main.IsBusy());
    EXPECT_TRUE(errors.empty()) << reported();
}

// --- the window's menu ---

// The frame behind a deleted one moves down a slot with what its element states: it shows its
// shadow and its triangle in the new slot, the slot it left keeps nothing of them, and the undo's
// rebuild gives each slot its own again.
TEST_F(PictureFrameCommandsTest, AShadowedPolygonMovedDownASlotKeepsItsShadowAndOutline) {
    // The same figures as WIDTH and HEIGHT of the second frame below; the expected pixel sizes are
    // computed from them.
    constexpr double kWidth = 2400, kHeight = 1600;
    frmVendaro& main = shown("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"Red.png\"/>"
                             "<PICTURE LEFT=\"3000\" TOP=\"1200\" WIDTH=\"2400\" HEIGHT=\"1600\" FILE=\"Red.png\" SHADOW=\"1\" "
                             "POLYGON=\"3\" POINTS=\"0,0 200,0 100,150 \"/>");
    // The outline code is "P", the vertex count, a semicolon and then the POINTS text unchanged.
    const QString triangle = QStringLiteral("P3;0,0 200,0 100,150 ");
    const CanvasSide& side = main.pageSide;
    ASSERT_TRUE(main.picPage.Exists(2));
    iSelPic = 1;
    // Goes through the menu item, so its connection to the handler is tested along with the
    // deletion.
    main.Menu(QStringLiteral("mnuDelPicturebox"))->Trigger();
    ASSERT_EQ(count("PICTURE"), 1);
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    EXPECT_FALSE(main.frmPicPage.Exists(2));
    EXPECT_TRUE(side.PictureAt(1).shadow);
    EXPECT_EQ(side.PolygonCode(1), triangle);
    // The facts per slot are kept apart from the controls, so they must be cleared as well. A
    // shadow left at 2 would be drawn around the next frame placed there.
    EXPECT_FALSE(side.PictureAt(2).shadow) << "the slot left keeps no shadow";
    EXPECT_TRUE(side.PictureAt(2).outline.isEmpty());

    // On screen: the frame's own box grown by the shadow (2.5 mm of the page's height), cut to the triangle.
    const platform::PictureBox& frm = main.frmPicPage(1);
    // s converts document units to twips. The sizes are rounded to whole twips first and then to
    // whole pixels, each time to the nearest.
    const double tx = iTwipsPerPixelX, ty = iTwipsPerPixelY, s = double(fResz) * fZoom;
    const int w = platform::RoundEven(platform::RoundHalfEven(kWidth * s) / tx);
    const int h = platform::RoundEven(platform::RoundHalfEven(kHeight * s) / ty);
    // Twips over ty give the page's height in pixels; 2.5 / iPageHeightMM is the shadow's share of
    // it.
    const int depth = platform::CInt(main.frmPage(1).HeightTwips() / ty * 2.5 / iPageHeightMM);
    // The widths below are compared within one pixel, so a shallower shadow could not be told from
    // none at all.
    ASSERT_GT(depth, 2);
    EXPECT_NEAR(frm.LeftTwips(), 3000 * s, tx);
    EXPECT_NEAR(frm.WidthTwips(), (w + depth) * tx, tx) << "the shadow drawn around the moved frame";
    EXPECT_NEAR(frm.HeightTwips(), (h + depth) * ty, ty);
    ASSERT_TRUE(frm.WindowRegion());
    // Turns fractions of the frame's box, without the shadow, into pixels of the control.
    const auto at = [&](double fx, double fy) { return QPoint(int(fx * w), int(fy * h)); };
    // The points reach 200 across and 150 down, so at a fraction f of the height the triangle
    // spans f/2 to 1 - f/2 of the width. At 0.9 that is 0.45 to 0.55: the middle lies inside, 0.1
    // and 0.9 outside.
    for (const QPoint p : {at(0.5, 0.25), at(0.1, 0.05), at(0.5, 0.9)}) EXPECT_TRUE(frm.WindowRegion()->contains(p)) << p.x() << "," << p.y();
    for (const QPoint p : {at(0.1, 0.9), at(0.9, 0.9)}) EXPECT_FALSE(frm.WindowRegion()->contains(p)) << p.x() << "," << p.y();

    // The undo shifts the frames up again, so slot 1 must lose the shadow, the outline and the
    // window region it had just taken over.
    mnuUndo_Click();
    ASSERT_EQ(count("PICTURE"), 2);
    EXPECT_FALSE(side.PictureAt(1).shadow);
    EXPECT_TRUE(side.PolygonCode(1).isEmpty());
    EXPECT_FALSE(main.frmPicPage(1).WindowRegion()) << "the plain frame is not cut";
    EXPECT_TRUE(side.PictureAt(2).shadow);
    EXPECT_EQ(side.PolygonCode(2), triangle);
    EXPECT_TRUE(errors.empty()) << reported();
}

TEST_F(PictureFrameCommandsTest, TheMenuItemsRunTheCommands) {
    frmVendaro& main = shown(kThreeFrames);
    iSelPic = 1;
    main.Menu(QStringLiteral("mnuCopyPictureBox"))->Trigger();
    EXPECT_EQ(count("PICTURE"), 4);
    // Slot 4 holds the copy made a moment before. The selection is set by hand, so the test does
    // not depend on what the copy command selects.
    iSelPic = 4;
    main.Menu(QStringLiteral("mnuDelPicturebox"))->Trigger();
    EXPECT_EQ(count("PICTURE"), 3);
    EXPECT_TRUE(errors.empty()) << reported();
}

// --- a themed album's page pictures ---

class ThemedPictureCommandsTest : public mainwindowtest::ThemedWindowTest {
protected:
    // iSelPic outlives the window's tests, so the selection is taken back before the base fixture
    // closes down.
    void TearDown() override {
        iSelPic = 0;
        MainWindowTest::TearDown();
    }
    // Writes an album with a theme and one picture into the albums folder, opens it and shows its
    // first page. The given attributes go into the PICTURE element, so a case can add a turn, a
    // shape or a fade.
    frmVendaro& openAlbum(const QByteArray& attributes) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Themed"), folder = sAlbumsRoot + name;
        // The folder has to exist before the image and the album file can be written into it.
        QDir().mkpath(platform::NativePath(folder));
        QImage sky(60, 40, QImage::Format_RGB32);
        sky.fill(Qt::blue);
        EXPECT_TRUE(sky.save(platform::NativePath(folder + QStringLiteral("/Sky.png"))));
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")),
                  "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\" THEME=\"Sea_Blue\"><PAGE NR=\"1\">"
                  "<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"3000\" HEIGHT=\"2000\" FILE=\"Sky.png\" SOURCE=\"C:\\sky.png\" " +
                      attributes + "/></PAGE><PAGE NR=\"2\"/></ALBUM>");
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        // The page is chosen before the tab, because selecting the tab shows the current page.
        iCurPage = 1;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        EXPECT_TRUE(main.picPage.Exists(1));
        // Errors raised while opening are not the subject here; from now on the list holds those
        // of the command.
        errors.clear();
        return main;
    }
    static QString attr(const char* name) {
        return QString::fromUtf8(domAlbum.documentElement().child("PAGE").child("PICTURE").attribute(name).value());
    }
};

TEST_F(ThemedPictureCommandsTest, ClearingShowsThePlaceholderTurnedAsThePictureWas) {
    struct Case {
        QByteArray attributes;
        int16_t angle;
    };
    // A fade held in the picture's Tag is no turn.
    const Case cases[] = {{"ELLIPSE=\"1\" TRANSPARENCY=\"50\"", 0}, {"ROTATION=\"10\" ELLIPSE=\"1\" TRANSPARENCY=\"50\"", 10}};
    for (const Case& c : cases) {
        frmVendaro& main = openAlbum(c.attributes);
        // Puts the fade where a turn might be looked for. An angle read from it would be 50
        // instead of the 0 or 10 expected.
        main.pageSide.pictureFacts[1].fade = QStringLiteral("50");
        iSelPic = 1;
        const int stack = iStack;
        main.mnuDelFigure_Click();
        EXPECT_EQ(attr("FILE"), QString()) << c.angle;
        EXPECT_EQ(attr("SOURCE"), QString()) << c.angle;
        // In a themed album the shape and the fade belong to the page's design, so
        // ClearedAttributes(true) leaves them out and the next picture takes them over.
        EXPECT_EQ(attr("ELLIPSE"), QStringLiteral("1")) << c.angle;
        EXPECT_EQ(attr("TRANSPARENCY"), QStringLiteral("50")) << c.angle;
        EXPECT_TRUE(arrPic[1].isEmpty());
        EXPECT_EQ(theme::InFrameAngle(1), c.angle);
        const QImage placeholder(QStringLiteral(RESOURCES_DIR "/empty.jpg"));
        // img_ori holds the picture without its turn and picPage the one shown. Turning the shown
        // picture again would add one turn to another, so each turn starts from img_ori.
        EXPECT_EQ(main.img_ori(1).Picture().size(), placeholder.size()) << "the unturned twin holds the placeholder";
        // Without a turn both controls hold the same image, with 10 degrees they must differ. This
        // shows that the placeholder was turned at 10 and left alone at 0.
        EXPECT_EQ(main.picPage(1).Picture() == main.img_ori(1).Picture(), c.angle == 0) << "turned only by the turn " << c.angle;
        EXPECT_EQ(iStack, stack + 1);
        EXPECT_TRUE(errors.empty());
        TearDown();
        SetUp();
    }
}

// A themed page mirrors the bare picture in place, turned again by its in-frame turn; its cut and its
// place in the stacking stay.
TEST_F(ThemedPictureCommandsTest, MirroringTurnsTheMirroredPictureAgain) {
    // The polygon is there to show the difference from a plain album, where the same points would
    // be mirrored with the picture.
    frmVendaro& main = openAlbum("ROTATION=\"10\" POLYGON=\"3\" POINTS=\"0,0 40,10 20,30 \"");
    arrPic[1] = QStringLiteral("Sky.png|C:\\sky.png");
    iSelPic = 1;
    const int stack = iStack;
    main.mnuMirFigHor_Click();
    EXPECT_EQ(attr("FILE"), QStringLiteral("_1.jpg"));
    EXPECT_EQ(attr("POINTS"), QStringLiteral("0,0 40,10 20,30 ")) << "a themed cut keeps its points";
    // The previous file in the album folder becomes the source, as on a plain page.
    EXPECT_EQ(arrPic[1], QStringLiteral("_1.jpg|") + sAlbumsRoot + sAlbumName + QStringLiteral("\\Sky.png"));
    EXPECT_EQ(theme::InFrameAngle(1), 10);
    EXPECT_NE(main.picPage(1).Picture(), main.img_ori(1).Picture()) << "turned again from the mirrored twin";
    // The twin keeps the 60 x 40 pixels of Sky.png: mirroring does not alter the size, and the
    // turn stays out of this image.
    EXPECT_EQ(main.img_ori(1).Picture().size(), QSize(60, 40));
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_TRUE(errors.empty());
}

} // namespace

// --- cover parts ---

namespace {

// Runs the same commands on cover parts, whose slots use frmPicCvr, frmPicCvrRot and arrPicCvr in
// place of the page's controls and entries.
class CoverFrameCommandsTest : public HeldOnCover {
protected:
    static void answer(const QString& text) { testsupport::Dialogs().textAnswers.push_back(text); }
    // Takes the part as an argument, because a cover's frames can be in the cover document or in
    // the album's COVER element.
    static int countIn(const pugi::xml_node& part) {
        const auto all = part.children("PICTURE");
        return int(std::distance(all.begin(), all.end()));
    }
};

const QByteArray kCoverFrames = "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"800\" FILE=\"Red.png\" SOURCE=\"one\"/>"
                                "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"800\" FILE=\"Red.png\" SOURCE=\"two\"/>";

// A photo cover's frames live in the cover document, slots of its second part.
TEST_F(CoverFrameCommandsTest, APhotoCoversFramesAreEditedInTheCoverDocument) {
    frmVendaro& main = openCover("<PAGE NR=\"1\"/><PAGE NR=\"2\">" + kCoverFrames + "</PAGE><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
    selectPart(main, 2);
    errors.clear();
    // Each part has iMaxPic slots, so the second part starts at iMaxPic + 1. Its first frame is
    // element 1 of the part but not slot 1.
    const int first = iMaxPic + 1;
    ASSERT_TRUE(main.frmPicCvr.Exists(first + 1));
    arrPicCvr[first] = QStringLiteral("Red.png|one");
    arrPicCvr[first + 1] = QStringLiteral("Red.png|two");
    const pugi::xml_node part = secondPart();
    iSelPic = int16_t(first);
    // The copy lands in the part's third slot with LEFT 500 + 100 = 600 and the entry of the frame
    // it was made from.
    main.mnuCopyPictureBox_Click();
    ASSERT_EQ(countIn(part), 3);
    EXPECT_EQ(platform::Attr(part.child("PICTURE").next_sibling("PICTURE").next_sibling("PICTURE"), "LEFT"), QStringLiteral("600"));
    EXPECT_TRUE(main.frmPicCvr.Exists(first + 2));
    EXPECT_EQ(arrPicCvr[first + 2], QStringLiteral("Red.png|one"));
    answer(QStringLiteral("90"));
    iSelPic = int16_t(first + 1);
    // Turns the middle one of three frames. It moves to the end, so the copy drops to first + 1,
    // and the entries must change places with the elements.
    main.mnuRotFig_Click();
    // The turned frame ends in front: the part's last element and slot.
    const pugi::xml_node turned = part.last_child();
    EXPECT_EQ(platform::Attr(turned, "ROTATION"), QStringLiteral("90"));
    // 1000 x 800 at 90 degrees has a box 800 wide.
    EXPECT_EQ(platform::Attr(turned, "WIDTH"), QStringLiteral("800"));
    EXPECT_TRUE(main.frmPicCvrRot.Exists(first + 2));
    EXPECT_EQ(arrPicCvr[first + 2], QStringLiteral("Red.png|two"));
    EXPECT_EQ(arrPicCvr[first + 1], QStringLiteral("Red.png|one"));
    iSelPic = int16_t(first);
    // Deletes the original. The copy, with the same entry "one", moves into its slot, and the
    // turned frame goes from first + 2 to first + 1.
    main.mnuDelPicturebox_Click();
    EXPECT_EQ(countIn(part), 2);
    EXPECT_EQ(arrPicCvr[first], QStringLiteral("Red.png|one"));
    EXPECT_EQ(arrPicCvr[first + 1], QStringLiteral("Red.png|two"));
    EXPECT_TRUE(main.frmPicCvrRot.Exists(first + 1)) << "the turned frame moved down with its turn";
    EXPECT_FALSE(main.frmPicCvr.Exists(first + 2));
    EXPECT_EQ(countIn(ChildAt(domAlbum.documentElement(), 1)), 0) << "no album page touched";
    EXPECT_TRUE(errors.empty());
}


// A one-piece cover's frames are the album's COVER element's.
TEST_F(CoverFrameCommandsTest, AOnePieceCoversFramesAreTheAlbumsCoverElements) {
    frmVendaro& main = openWith("SP", "<PAGE NR=\"1\"/><PAGE NR=\"2\"/><COVER NR=\"1\">" + kCoverFrames + "</COVER>");
    selectPart(main, 1);
    errors.clear();
    // The index counts from 0, so iPages is the element right behind the last page. The check on
    // its name guards this assumption.
    const pugi::xml_node cover = ChildAt(domAlbum.documentElement(), iPages);
    ASSERT_EQ(QString::fromUtf8(cover.name()), QStringLiteral("COVER"));
    ASSERT_TRUE(main.frmPicCvr.Exists(2));
    // This is the cover's first part, so its slots start at 1 and match the elements' positions.
    arrPicCvr[1] = QStringLiteral("Red.png|one");
    iSelPic = 1;
    main.mnuCutFigure_Click();
    EXPECT_EQ(countIn(cover), 1);
    EXPECT_EQ(platform::Attr(cover.child("PICTURE"), "LEFT"), QStringLiteral("3000"));
    EXPECT_EQ(main.oCutObject.sCutPic(), QStringLiteral("Red.png|one"));
    // The frame left over has moved from slot 2 to slot 1, which is why slot 1 is selected again
    // for the clear below.
    EXPECT_FALSE(main.frmPicCvr.Exists(2));
    main.oCutObject.Clear();
    iSelPic = 1;
    main.mnuDelFigure_Click();
    EXPECT_EQ(platform::Attr(cover.child("PICTURE"), "FILE"), QString());
    // Clearing takes the file out of the remaining frame; its element and its control stay.
    EXPECT_TRUE(main.frmPicCvr.Exists(1));
    EXPECT_TRUE(errors.empty());
}

} // namespace
