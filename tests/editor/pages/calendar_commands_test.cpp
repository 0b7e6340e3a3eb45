// The calendar cells' commands and events on the real main window: the pop-up as the cut buffer
// allows, cut and paste (also after an undo, and into a cell of another proportion), delete back to
// the template, the fill colour with its preselection, the tip, a drop into a cell, the buffer
// emptied with the album; and the start month rotating the pages and writing every grid again.
#include "editor/main_window_fixture.h"

#include "app/colour.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "ui/frm_about.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "dialogs/color_picker.h"
#include "document/album_state.h"
#include "document/text_markup.h"
#include "document/undo_stack.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/pages/calendar_cells.h"
#include "imaging/placement/frm_picture_processor.h"
#include "imaging/placement/placement_session.h"
#include "layouts/layout_library.h"
#include "platform/files.h"
#include "platform/ui/menu.h"
#include "platform/ui_test_util.h"
#include "platform/xml.h"
#include "support/color_picker_driver.h"
#include "support/gif_files.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;


// Runs the calendar cells' menu commands, mouse events and drops through the main window and
// compares three things after each: the album document, the cell controls and the undo state in
// iStack and bSaved. The helpers open a prepared album, bring a page into the editor and then act
// on a cell by its number; a pop-up hook and recording dialogs stand in for the user. The window,
// the document and the settings are globals, so what one test changes is put back before the next.
// StartMonthTest builds on the same fixture with whole calendars and checks how pages, dates and
// overview tiles follow a new start month.
class CalendarCommandsTest : public MainWindowTest {
protected:
    // The hook notes the menu's name and then the visibility of four items in the fixed order cut,
    // paste, colour, delete. The expected lists in the pop-up test rely on that order.
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::SetPopupMenuHook([this](platform::MenuItem& menu) {
            popups << menu.Name();
            for (const char* item : {"mnuCutFixedFigure", "mnuPasteFixedFigure", "mnuColorFixedFigure", "mnuDelFixedFigure"})
                visible.push_back(frmVendaro::Instance().Menu(QString::fromLatin1(item))->Visible());
        });
        testsupport::Dialogs().Reset();
    }
    // The hook holds a pointer to this fixture, so it has to be removed before the object dies.
    // The template document and the zoom are globals that outlive a test: a zoom of 1.5 left
    // behind would change the geometry in the next one. The base class comes last, as the mirror
    // of SetUp.
    void TearDown() override {
        platform::SetPopupMenuHook({});
        testsupport::InstallRecordingDialogs();
        testsupport::Dialogs().Reset();
        domStyles.Clear();
        fZoom = 1;
        MainWindowTest::TearDown();
    }

    QStringList popups;
    // Four entries are added for each pop-up and none are removed, so a test that looks at a
    // second pop-up must clear the list first.
    std::vector<bool> visible;

    // A 12-page wall calendar; page 1 holds a square picture cell, an empty square cell, an empty
    // wide cell and a coloured cell, and the template gives the first three their home rectangles.
    frmVendaro& openCells() {
        // The steps depend on each other: the picture file must be in the album folder before the
        // album is opened, and showPage comes near the end because it also resets bSaved. Errors
        // noted up to here are dropped, so a later check of the list speaks for the tested command
        // alone.
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Wall"), folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        // A square picture suits the square cells as it is, while the 2000 by 1000 cell needs a
        // part of it. The paste tests rest on this difference.
        QImage square(90, 90, QImage::Format_RGB32);
        square.fill(Qt::blue);
        EXPECT_TRUE(square.save(platform::NativePath(folder + QStringLiteral("/_1.jpg")), "JPG"));
        // The number of a cell here is also the index of its control, since page 1 begins at index
        // 1. The third cell has LEFT as "3918.0" on purpose: it is the same number as "3918" but
        // another text, which the colour test needs.
        QByteArray xml = "<ALBUM PAGETYPE=\"KALP\" COVER=\"W\" VERSION=\"3.7v\" MONTH=\"1\" YEAR=\"2024\"><PAGE NR=\"1\">"
                         "<FIXED_PICTURE LEFT=\"3918\" TOP=\"150\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"_1.jpg\" "
                         "SOURCE=\"C:\\Photos\\Sea.jpg\" DPI=\"200\" JPG=\"90\" FILLCOLOR=\"\"/>"
                         "<FIXED_PICTURE LEFT=\"200\" TOP=\"1300\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\" FILLCOLOR=\"\"/>"
                         "<FIXED_PICTURE LEFT=\"3918.0\" TOP=\"1300\" WIDTH=\"2000\" HEIGHT=\"1000\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\" FILLCOLOR=\"\"/>"
                         "<FIXED_PICTURE LEFT=\"200\" TOP=\"2500\" WIDTH=\"1000\" HEIGHT=\"500\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\" FILLCOLOR=\"FF0000\"/>"
                         "</PAGE>";
        // Pages 2 to 12 stay empty; they only complete the twelve pages of the calendar.
        for (int nr = 2; nr <= 12; ++nr) xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\"/>";
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        // The first template rectangle differs from the one saved in cell 1 (LEFT 3000 against
        // 3918, WIDTH 1100 against 1000), so a return to the template can be seen in the
        // attributes. There are three entries for four cells, which leaves the fourth without a
        // home rectangle.
        EXPECT_TRUE(domStyles.LoadXML(QStringLiteral(
            "<STYLES><STYLE/><FIXED_STYLE><FIXED_PICTURE LEFT=\"3000\" TOP=\"50\" WIDTH=\"1100\" HEIGHT=\"1100\"/>"
            "<FIXED_PICTURE LEFT=\"200\" TOP=\"1300\" WIDTH=\"1000\" HEIGHT=\"1000\"/>"
            "<FIXED_PICTURE LEFT=\"3918\" TOP=\"1300\" WIDTH=\"2000\" HEIGHT=\"1000\"/></FIXED_STYLE></STYLES>")));
        bTheme = false;
        showPage(main, 1);
        errors.clear();
        return main;
    }
    // Going through tab1 makes the choice of tab2 a real change of tab even when tab2 was already
    // selected, and iCurPage is set in between so that the change happens with the new page.
    // bSaved is raised last: if a test later finds it down, the command did it and not the page
    // change.
    static void showPage(frmVendaro& main, int nr) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = int16_t(nr);
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        bSaved = true;
    }
    // The node is looked up again on each call, so a test may ask for it after an undo without
    // holding on to an old node.
    static pugi::xml_node page(int nr) { return modVendaroExtra::ChildWithNr(domAlbum.documentElement(), nr); }
    // Counts from 1 and on page 1 alone. Past the last cell the result is a null node, because
    // pugixml returns null for the sibling of a null node.
    static pugi::xml_node cell(int k) {
        pugi::xml_node e = page(1).child("FIXED_PICTURE");
        for (int i = 1; i < k; ++i) e = e.next_sibling("FIXED_PICTURE");
        return e;
    }
    static QString attr(int k, const char* name) { return platform::Attr(cell(k), name); }
    // Depends on sAlbumName, so it names the right folder only while the album is open.
    static QString albumFile(const QString& name) { return platform::NativePath(sAlbumsRoot + sAlbumName + u'\\' + name); }
    // A right press on the cell with the real mouse.
    static void rightClick(frmVendaro& main, int k) {
        QWidget* w = main.fpicPage(k).widget();
        uitest::mouse(w, QEvent::MouseButtonPress, QPoint(3, 3), Qt::RightButton);
        uitest::mouse(w, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::RightButton);
    }
    // A thumbnail of the browser dragged with the left button onto the middle of target, released there.
    static void dropThumb(frmVendaro& main, const QString& name, platform::Control& target) {
        // The name is relative to the folder in the browser, so the caller sets that with
        // SetFolderView beforehand. The order is that of a user's drag: press, begin, move over
        // the target, release.
        main.IkThumb1->SetFileName(name);
        dragtest::press(*main.IkThumb1);
        main.IkThumb1->Drag(platform::vbBeginDrag);
        dragtest::moveOver(*main.IkThumb1, target, dragtest::centre(target));
        dragtest::releaseOver(*main.IkThumb1, target, dragtest::centre(target));
    }
    // The menu commands work on the cell in iSelFixedPic. Setting it here does what a press on the
    // cell would do, without opening a pop-up.
    static void command(frmVendaro& main, int k, const char* item) {
        calendar::iSelFixedPic = int16_t(k);
        main.Menu(QString::fromLatin1(item))->Click();
    }
};

TEST_F(CalendarCommandsTest, ThePopUpOffersCutOrPasteAsTheBufferHoldsACellAndALeftPressOnlySelects) {
    frmVendaro& main = openCells();
    QWidget* w = main.fpicPage(2).widget();
    ASSERT_NE(w, nullptr);
    // The left press goes to cell 2 and the right press below to cell 1, so the two checks of
    // iSelFixedPic cannot pass on a value left from before.
    uitest::mouse(w, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
    uitest::mouse(w, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton);
    EXPECT_EQ(calendar::iSelFixedPic, 2);
    EXPECT_TRUE(popups.isEmpty()) << "no menu on the left button";
    rightClick(main, 1);
    EXPECT_EQ(popups, QStringList{QStringLiteral("mnuPopupFixedFigure")});
    // With an empty buffer: cut shown, paste hidden, colour and delete shown.
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(calendar::iSelFixedPic, 1);
    command(main, 1, "mnuCutFixedFigure");
    visible.clear();
    // Cell 3 is empty and is not the one that was cut, which shows that the choice between cut and
    // paste follows the buffer and not the content of the cell.
    rightClick(main, 3);
    EXPECT_EQ(visible, (std::vector<bool>{false, true, true, true})) << "after a cut, on every cell";
    EXPECT_TRUE(errors.empty());
}

TEST_F(CalendarCommandsTest, CutOnAnEmptyCellDoesNothing) {
    frmVendaro& main = openCells();
    const int16_t stack = iStack;
    // The document is kept as text, so a change to any attribute of any page would show, not just
    // one in the cell concerned.
    const std::string before = domAlbum.xml().toStdString();
    command(main, 2, "mnuCutFixedFigure");
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(main.oCutFixedPic.Empty());
    EXPECT_EQ(domAlbum.xml().toStdString(), before);
}

TEST_F(CalendarCommandsTest, CutUndoPasteGivesTwoCellsTheSamePicture) {
    frmVendaro& main = openCells();
    // Taken before the cut, because the control loses its picture then. The same image is later
    // compared with the buffer and with the cell that receives the paste.
    const QImage shown = main.fpicPage(1).Picture();
    ASSERT_FALSE(shown.isNull());
    const int16_t stack = iStack;
    command(main, 1, "mnuCutFixedFigure");
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    for (const char* name : {"FILE", "SOURCE", "DPI", "JPG", "FILLCOLOR"}) EXPECT_EQ(attr(1, name), QString()) << name;
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("3000")) << "home from the template";
    EXPECT_EQ(attr(1, "WIDTH"), QStringLiteral("1100"));
    EXPECT_EQ(main.fpicPage(1).BorderStyle(), 1);
    EXPECT_TRUE(main.fpicPage(1).Picture().isNull());
    ASSERT_FALSE(main.oCutFixedPic.Empty());
    // The buffer has two halves: the cell's element in oCutFixedPic and its picture in fpicCut on
    // the about form. Both are checked here, and both must be empty again after the paste.
    EXPECT_EQ(platform::Attr(main.oCutFixedPic.Element(), "FILE"), QStringLiteral("_1.jpg"));
    EXPECT_EQ(frmAbout::Get().fpicCut->Picture(), shown);

    // The undo restores the document but leaves the buffer alone. That is how the same picture can
    // end up in two cells.
    main.mnuUndo_Click();
    EXPECT_EQ(attr(1, "FILE"), QStringLiteral("_1.jpg")) << "undo brings the cell back";
    EXPECT_FALSE(main.oCutFixedPic.Empty()) << "and the buffer stays full";

    // Source and target are both 1000 by 1000, so the paste takes over the file name and the two
    // cells then share _1.jpg.
    command(main, 2, "mnuPasteFixedFigure");
    EXPECT_EQ(attr(2, "FILE"), QStringLiteral("_1.jpg"));
    EXPECT_EQ(attr(1, "FILE"), QStringLiteral("_1.jpg"));
    EXPECT_EQ(attr(2, "SOURCE"), QStringLiteral("C:\\Photos\\Sea.jpg"));
    EXPECT_EQ(attr(2, "DPI"), QStringLiteral("200"));
    EXPECT_EQ(attr(2, "JPG"), QStringLiteral("90"));
    EXPECT_EQ(attr(2, "LEFT"), QStringLiteral("200")) << "the target keeps its rectangle";
    EXPECT_EQ(main.fpicPage(2).BorderStyle(), 0);
    EXPECT_EQ(main.fpicPage(2).Picture(), shown);
    EXPECT_TRUE(main.oCutFixedPic.Empty());
    EXPECT_TRUE(frmAbout::Get().fpicCut->Picture().isNull());
    // The next number would have been 2, so a _2.jpg in the folder would mean that the picture had
    // been written again.
    EXPECT_FALSE(QFileInfo::exists(albumFile(QStringLiteral("_2.jpg")))) << "the same proportion is not processed again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(CalendarCommandsTest, APasteIntoACellOfAnotherProportionGetsThePicturesCentreInThatProportion) {
    frmVendaro& main = openCells();
    command(main, 1, "mnuCutFixedFigure");
    // The cell is 2000 by 1000, a proportion of 2 to 1. Of the 90 by 90 picture the full width is
    // kept and the height becomes 90 / 2 = 45.
    command(main, 3, "mnuPasteFixedFigure");
    EXPECT_EQ(attr(3, "FILE"), QStringLiteral("_2.jpg")) << "a new album picture";
    EXPECT_EQ(attr(3, "SOURCE"), QStringLiteral("C:\\Photos\\Sea.jpg"));
    EXPECT_EQ(attr(3, "WIDTH"), QStringLiteral("2000"));
    EXPECT_EQ(attr(3, "HEIGHT"), QStringLiteral("1000"));
    const QImage stored(albumFile(QStringLiteral("_2.jpg")));
    EXPECT_EQ(stored.size(), QSize(90, 45));
    EXPECT_EQ(main.fpicPage(3).Picture().size(), QSize(90, 45));
    // A cell may still refer to _1.jpg after an undo of the cut, so the file has to outlast both
    // the cut and the paste.
    EXPECT_TRUE(QFileInfo::exists(albumFile(QStringLiteral("_1.jpg")))) << "the cut picture's file stays";
    EXPECT_TRUE(errors.empty());
}

TEST_F(CalendarCommandsTest, DeleteEmptiesTheCellAndPutsItBackOnItsTemplateRectangleAtTheZoom) {
    frmVendaro& main = openCells();
    main.Zoom(1.5f);
    // At a zoom of 1 the position checks below would pass even if the zoom were left out of the
    // calculation, so the test stops here if the zoom was not taken over.
    ASSERT_NE(fZoom, 1.0f);
    const int16_t stack = iStack;
    command(main, 1, "mnuDelFixedFigure");
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(attr(1, "FILE"), QString());
    EXPECT_EQ(attr(1, "SOURCE"), QString());
    EXPECT_EQ(attr(1, "LEFT"), QStringLiteral("3000"));
    EXPECT_EQ(attr(1, "TOP"), QStringLiteral("50"));
    const platform::Image& c = main.fpicPage(1);
    // Document units become twips by the factors fResz and fZoom. One twip of difference is
    // allowed for rounding.
    EXPECT_NEAR(c.LeftTwips(), 3000 * fResz * fZoom, 1);
    EXPECT_NEAR(c.TopTwips(), 50 * fResz * fZoom, 1);
    EXPECT_NEAR(c.WidthTwips(), 1100 * fResz * fZoom, 1);
    EXPECT_EQ(c.BorderStyle(), 1);
    EXPECT_TRUE(QFileInfo::exists(albumFile(QStringLiteral("_1.jpg")))) << "the picture's file stays";

    // The fourth cell has no template cell: cleared, in its own rectangle.
    const double left = main.fpicPage(4).LeftTwips();
    command(main, 4, "mnuDelFixedFigure");
    EXPECT_EQ(attr(4, "FILLCOLOR"), QString());
    EXPECT_EQ(attr(4, "LEFT"), QStringLiteral("200"));
    // Compared exactly, as the cell must not be moved at all; a detour through the document values
    // could round.
    EXPECT_EQ(main.fpicPage(4).LeftTwips(), left);
    EXPECT_EQ(main.fpicPage(4).BorderStyle(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CalendarCommandsTest, TheColourCommandOffersTheCellsColourAndAppliesOnlyAChosenNewOne) {
    frmVendaro& main = openCells();
    const int16_t stack = iStack;
    // Offered: "3918" the template's grey, "3918.0" white (compared as text), a cell's own colour.
    const struct {
        // The offered colours are in the Visual Basic order with red in the lowest byte, so the
        // cell's FILLCOLOR "FF0000" is expected as 0x0000FF.
        int k;
        int32_t offered;
    } offers[] = {{1, RGB2VB(QStringLiteral("F0F0F2"))}, {2, 0xFFFFFF}, {3, 0xFFFFFF}, {4, 0x0000FF}};
    for (const auto& o : offers) {
        // The answer is set up before the command because the picker is open while the command
        // runs. InitialColor can still be read after the picker has closed.
        testsupport::AnswerPickerWithEscape();
        command(main, o.k, "mnuColorFixedFigure");
        EXPECT_EQ(oColorPicker().InitialColor(), o.offered) << o.k;
    }
    // Cancelled, the preselection is not applied.
    EXPECT_EQ(iStack, stack);
    // Cells 1, 3 and 4 went through the same cancelled picker, so the unchanged iStack and bSaved
    // cover the four of them together.
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(attr(2, "FILLCOLOR"), QString());
    EXPECT_EQ(main.fpicPage(2).BorderStyle(), 1);
    // The same colour, and black on a cell without colour, change nothing (the picker's cells 17
    // pure red, 40 black, 20 pure green).
    testsupport::AnswerPickerWithCell(17);
    // Cell 4 already has FF0000 and the picker returns pure red, so there is nothing to write and
    // no undo step.
    command(main, 4, "mnuColorFixedFigure");
    testsupport::AnswerPickerWithCell(40);
    command(main, 2, "mnuColorFixedFigure");
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);

    // A new colour on the picture cell: the document names the colour alone, as the cell shows it.
    testsupport::AnswerPickerWithCell(20);
    command(main, 1, "mnuColorFixedFigure");
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(attr(1, "FILLCOLOR"), QStringLiteral("00FF00"));
    // A fill colour replaces the picture: FILE and SOURCE are emptied in the same step, so the
    // cell never names both.
    EXPECT_EQ(attr(1, "FILE"), QString());
    EXPECT_EQ(attr(1, "SOURCE"), QString());
    EXPECT_EQ(main.fpicPage(1).BorderStyle(), 0);
    EXPECT_EQ(main.fpicPage(1).Picture().pixel(0, 0), qRgb(0, 255, 0));
    // No bitmap of that name may be left in the album folder once the colour is applied.
    EXPECT_FALSE(QFileInfo::exists(albumFile(QStringLiteral("dummy.bmp"))));
    // Built again from the document, the cell shows the same.
    main.UnloadPage(1);
    modVendaroExtra::CreatePage(page(1), false);
    EXPECT_EQ(main.fpicPage(1).Picture().pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CalendarCommandsTest, TheTipTellsThePictureOrThePixelsTheCellNeeds) {
    frmVendaro& main = openCells();
    // Page size and resolution are set by hand so that the pixel numbers in the tip can be worked
    // out.
    iPageWidthMM = 297;
    iPageHeightMM = 210;
    iDPI = 200;
    const platform::PictureBox& canvas = main.frmPage(1);
    // A cell 60 mm by 40 mm of the page.
    main.fpicPage(2).MoveTwips(0, 0, canvas.WidthTwips() * 60 / 297, canvas.HeightTwips() * 40 / 210);
    uitest::mouse(main.fpicPage(2).widget(), QEvent::MouseMove, QPoint(2, 2)); // the pointer comes onto the cell
    ASSERT_TRUE(main.oToolTip);
    // 60 mm at 200 dpi are 60 / 25.4 * 200 = 472.4 pixels, and 40 mm are 314.96. The tip says
    // 472x314, so the fraction is cut off and not rounded.
    const QString advice = sVendaro_DelFigure1 + QStringLiteral(" 472x314 ") + sPixels;
    // The tip belongs to the page's canvas and not to the cell, so its text is asked for there;
    // iTipFixedPic tells which cell it currently speaks of.
    EXPECT_EQ(main.oToolTip->ToolText(canvas), advice);
    EXPECT_EQ(main.iTipFixedPic, 2);

    // A FILE without SOURCE is advised too.
    platform::SetAttr(cell(2), "FILE", QStringLiteral("_1.jpg"));
    // The tip already stands for cell 2, so the flag is raised by hand to have the text made again
    // after the attribute has changed.
    main.bTipChanged = true;
    main.fpicPage_MouseMove(2, 0, 0, 1, 1);
    EXPECT_EQ(main.oToolTip->ToolText(canvas), advice);

    main.fpicPage_MouseMove(1, 0, 0, 1, 1);
    const QStringList lines = main.oToolTip->ToolText(canvas).split(QStringLiteral("\r\n"));
    // Three lines parted by CR LF: the file with its source, the size in pixels, and a fixed hint.
    // The source has backslashes in the document but slashes in the tip.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("_1.jpg  (") + sSource + QStringLiteral(" = C:/Photos/Sea.jpg)"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("90x90 ") + sPixels)) << lines[1].toStdString();
    EXPECT_EQ(lines[2], sVendaro_ToolTipFixedPictureText);
    // Over the background the tip goes.
    main.frmPage_MouseMove(1, 0, 0, 1, 1);
    EXPECT_FALSE(main.oToolTip->HasToolTip(canvas));
    EXPECT_EQ(main.iTipFixedPic, 0);
}

TEST_F(CalendarCommandsTest, APictureDroppedOnACellGoesIntoItAndTheFlagIsDownAfterTheHandOver) {
    frmVendaro& main = openCells();
    QTemporaryDir photos;
    // At 3 to 2 the photo does not fit the square cell, and the drop leads to the picture editor
    // instead of straight into the cell.
    QImage wide(300, 200, QImage::Format_RGB32);
    wide.fill(QColor(40, 160, 90));
    ASSERT_TRUE(wide.save(photos.path() + QStringLiteral("/Wide.jpg"), "JPG"));
    main.SetFolderView(photos.path());
    dropThumb(main, QStringLiteral("Wide.jpg"), main.fpicPage(2));
    // The flag is global. By now the editor has its own note of the target in session, so later
    // drops are not taken for drops on a cell.
    EXPECT_FALSE(bFixedPic);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_EQ(editor.session.iTargetIndex, 2);
    EXPECT_TRUE(editor.session.bFixedTarget);
    // More than one OK may be needed to finish. The limit of three keeps the test from running on
    // without end if the editor stays open.
    for (int i = 0; i < 3 && editor.IsLoaded(); ++i) editor.cmdOK_Click();
    EXPECT_FALSE(editor.IsLoaded());
    // The album already has _1.jpg, so the new picture gets the next number.
    EXPECT_EQ(attr(2, "FILE"), QStringLiteral("_2.jpg"));
    EXPECT_EQ(attr(2, "SOURCE"), QString(photos.path() + QStringLiteral("/Wide.jpg")).replace(u'/', u'\\'));
    EXPECT_EQ(main.fpicPage(2).BorderStyle(), 0);
    EXPECT_FALSE(page(1).child("PICTURE")) << "no picture frame";
    EXPECT_FALSE(bFixedPic);
}

TEST_F(CalendarCommandsTest, AGifDroppedOnACellBecomesTheUsersClipArtOnThePageAndTheCellStaysAsItWas) {
    frmVendaro& main = openCells();
    QTemporaryDir photos;
    writeFile(photos.path() + QStringLiteral("/Star.GIF"), testsupport::PlainGif(10, 10, qRgb(0, 0, 255)));
    main.SetFolderView(photos.path());
    // Only the cells' attributes are collected, not the whole document, because the page itself is
    // expected to gain a CLIPART element.
    const std::string before = [] {
        std::string s;
        for (int k = 1; k <= 4; ++k)
            for (pugi::xml_attribute a : cell(k).attributes()) s += std::string(a.name()) + "=" + a.value() + " ";
        return s;
    }();
    dropThumb(main, QStringLiteral("Star.GIF"), main.fpicPage(2));
    const pugi::xml_node clip = page(1).child("CLIPART");
    ASSERT_TRUE(clip);
    // The number 1 is used although _1.jpg exists, so the clip art's number does not follow on
    // from the JPEG's.
    EXPECT_EQ(platform::Attr(clip, "FILE"), QStringLiteral("_1.gif"));
    std::string after;
    for (int k = 1; k <= 4; ++k)
        for (pugi::xml_attribute a : cell(k).attributes()) after += std::string(a.name()) + "=" + a.value() + " ";
    EXPECT_EQ(after, before);
    EXPECT_FALSE(frmPictureProcessor::Instance().IsLoaded()) << "no picture editor";
}

TEST_F(CalendarCommandsTest, EveryCalendarFillsColoursAndClearsItsCells) {
    const struct {
        // The kinds cover both page counts, with a title page (13) and without (12), and include
        // the last page of each KALA3P calendar.
        const char* pageType;
        int pages, page;
    } kinds[] = {{"KALBUR", 12, 3}, {"KALP", 12, 2}, {"KALP", 13, 2}, {"KALA3P", 13, 13}, {"KALA3P", 12, 12}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(std::string(kind.pageType) + " " + std::to_string(kind.pages));
        frmVendaro& main = loadSized();
        QByteArray xml = QByteArray("<ALBUM PAGETYPE=\"") + kind.pageType + "\" COVER=\"W\" VERSION=\"3.7v\" MONTH=\"1\" YEAR=\"2024\">";
        for (int nr = 1; nr <= kind.pages; ++nr) {
            xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\">";
            // The two cells start at 1400 and 2600 and are 1000 wide, so they do not overlap.
            for (int k = 1; k <= 2; ++k)
                xml += "<FIXED_PICTURE LEFT=\"" + QByteArray::number(200 + 1200 * k) +
                       "\" TOP=\"300\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"\" SOURCE=\"\" DPI=\"\" JPG=\"\" FILLCOLOR=\"\"/>";
            xml += "</PAGE>";
        }
        ASSERT_TRUE(openDocument(QStringLiteral("Kind"), xml + "</ALBUM>"));
        showPage(main, 1);
        showPage(main, kind.page);
        // Each page has 37 indices for its cells, one for each day box a month can need. Page 3
        // therefore starts at 2 * 37 + 1 = 75 and page 13 at 12 * 37 + 1 = 445.
        const int first = (kind.page - 1) * 37 + 1;
        ASSERT_TRUE(main.fpicPage.Exists(first + 1));
        // The two nodes are kept through the commands below, which change attributes in place. No
        // undo happens in between.
        const pugi::xml_node one = page(kind.page).child("FIXED_PICTURE"), two = one.next_sibling("FIXED_PICTURE");
        // The picker's value has red in the lowest byte: 0x336699 is red 99, green 66, blue 33,
        // and the document writes it as 996633.
        testsupport::AnswerPickerThroughDialog(0x336699);
        command(main, first, "mnuColorFixedFigure");
        EXPECT_EQ(platform::Attr(one, "FILLCOLOR"), QStringLiteral("996633"));
        EXPECT_EQ(main.fpicPage(first).BorderStyle(), 0);
        // A cell with a colour and no picture can be cut too; the buffer then carries the colour
        // to the neighbouring cell.
        command(main, first, "mnuCutFixedFigure");
        EXPECT_EQ(platform::Attr(one, "FILLCOLOR"), QString());
        command(main, first + 1, "mnuPasteFixedFigure");
        EXPECT_EQ(platform::Attr(two, "FILLCOLOR"), QStringLiteral("996633"));
        EXPECT_EQ(main.fpicPage(first + 1).Picture().pixel(0, 0), qRgb(0x99, 0x66, 0x33));
        command(main, first + 1, "mnuDelFixedFigure");
        EXPECT_EQ(platform::Attr(two, "FILLCOLOR"), QString());
        EXPECT_EQ(main.fpicPage(first + 1).BorderStyle(), 1);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(CalendarCommandsTest, AThumbnailOverACellGetsTheDropIconOnEnteringAndTheOtherOnLeaving) {
    frmVendaro& main = openCells();
    const auto icon = [](int k) { return frmAbout::Get().imlDragIcons->ListImages()(k).Picture().toImage(); };
    // A plain red icon that is not in the list shows whether the handler replaced the icon or left
    // it alone.
    QPixmap marked(4, 4);
    marked.fill(Qt::red);
    platform::ThumbnailView& thumb = *main.IkThumb1;
    thumb.SetDragIcon(marked);
    main.fpicPage_DragOver(2, thumb, 5, 5, platform::vbEnter);
    EXPECT_EQ(thumb.DragIcon().toImage(), icon(1));
    // Marked again, since entering has just replaced the icon; otherwise a change while moving
    // could go unnoticed.
    thumb.SetDragIcon(marked);
    main.fpicPage_DragOver(2, thumb, 6, 6, platform::vbOver);
    EXPECT_EQ(thumb.DragIcon().toImage(), marked.toImage()) << "moving within the cell changes nothing";
    main.fpicPage_DragOver(2, thumb, 6, 6, platform::vbLeave);
    EXPECT_EQ(thumb.DragIcon().toImage(), icon(2));
    // Another source keeps its icon.
    main.optPage(1).SetDragIcon(marked);
    // An option button is the source here, so the handler has to look at what is being dragged
    // before it touches the icon.
    main.fpicPage_DragOver(2, main.optPage(1), 5, 5, platform::vbEnter);
    EXPECT_EQ(main.optPage(1).DragIcon().toImage(), marked.toImage());
}

TEST_F(CalendarCommandsTest, ClosingOrOpeningAnAlbumEmptiesTheCellsBuffer) {
    frmVendaro& main = openCells();
    command(main, 1, "mnuCutFixedFigure");
    ASSERT_FALSE(main.oCutFixedPic.Empty());
    // Opens the album a second time without closing it first. The buffered element names its file
    // as _1.jpg, relative to the album folder, and in another album that name could belong to
    // another picture.
    openCells();
    EXPECT_TRUE(main.oCutFixedPic.Empty());
    EXPECT_TRUE(frmAbout::Get().fpicCut->Picture().isNull());
}

} // namespace

namespace {

// The start month on whole calendars: 45 fixed texts on every month page, each page marked by a
// picture cell naming its page, so that the moves show.
class StartMonthTest : public CalendarCommandsTest {
protected:
    // What pageAttributes returns goes straight into the PAGE tag, so it must begin with a space.
    // Each text starts as "old" in the colour 123456, which makes it visible later whether a text
    // or its colour was written.
    frmVendaro& openCalendar(const char* pageType, int pages, int month, int year, const std::function<QByteArray(int nr)>& pageAttributes = {}) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Months"), folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray xml = QByteArray("<ALBUM PAGETYPE=\"") + pageType + "\" COVER=\"W\" VERSION=\"3.7v\" MONTH=\"" +
                         QByteArray::number(month) + "\" YEAR=\"" + QByteArray::number(year) + "\">";
        for (int nr = 1; nr <= pages; ++nr) {
            xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\"" + (pageAttributes ? pageAttributes(nr) : QByteArray()) + "><FIXED_PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"\" "
                   "SOURCE=\"page" + QByteArray::number(nr) + "\" FILLCOLOR=\"\"/>";
            // In a calendar of 13 pages the first is the title page: it has the marking cell but
            // no grid, and the months start on page 2.
            if (pages == 13 && nr == 1) {
                xml += "</PAGE>";
                continue;
            }
            // A grid needs 7 day names, 37 day boxes and one title, which makes 45. The 37 come
            // from the longest case, a month of 31 days that starts in the seventh column: 6 + 31.
            for (int k = 1; k <= 45; ++k)
                xml += "<FIXED_TEXT LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" COLOR=\"123456\">old</FIXED_TEXT>";
            xml += "</PAGE>";
        }
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        EXPECT_EQ(iPages, pages);
        bTheme = false;
        errors.clear();
        return main;
    }
    // The page at a position (from 1) by the cell that marks it, and its k-th fixed text.
    static QString mark(int position) { return platform::Attr(ChildAt(domAlbum.documentElement(), position - 1).child("FIXED_PICTURE"), "SOURCE"); }
    // Both numbers count from 1, and the page is found by its position in the document, not by its
    // NR, so the order of the pages can be tested apart from their numbering.
    static pugi::xml_node text(int position, int k) {
        pugi::xml_node e = ChildAt(domAlbum.documentElement(), position - 1).child("FIXED_TEXT");
        for (int i = 1; i < k; ++i) e = e.next_sibling("FIXED_TEXT");
        return e;
    }
    static QString shown(int position, int k) { return XMLToString(platform::NodeText(text(position, k))); }
    static QString colour(int position, int k) { return platform::Attr(text(position, k), "COLOR"); }
    static QString root(const char* name) { return platform::Attr(domAlbum.documentElement(), name); }
    // The answer must be queued before the click, because the question is asked while the command
    // runs. Reset comes first so that the list of shown dialogs holds just those of this command.
    static void choose(frmVendaro& main, int current, int answer) {
        showPage(main, current);
        testsupport::Dialogs().Reset();
        testsupport::Dialogs().msgBoxAnswers.push_back(answer);
        main.Menu(QStringLiteral("mnuStartMonth"))->Click();
    }
};

TEST_F(StartMonthTest, TheQuestionNamesTheMonthAndNoChangesNothing) {
    frmVendaro& main = openCalendar("KALP", 12, 1, 2022);
    const std::string before = domAlbum.xml().toStdString();
    // Read before the command, as the prompt must name the month the way the page's caption shows
    // it.
    const QString caption = main.optPage(5).Caption();
    const int16_t stack = iStack;
    choose(main, 5, platform::vbNo);
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1u);
    const testsupport::ShownDialog& box = testsupport::Dialogs().shown[0];
    EXPECT_EQ(box.prompt, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("StartMonth1a")) + u' ' + caption + u' ' +
                              GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("StartMonth1b")) + QStringLiteral("\r\n") +
                              GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("StartMonth2")));
    // If the key were not in the language file, both sides of the comparison above could be empty
    // and still match.
    EXPECT_FALSE(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("StartMonth2")).isEmpty());
    EXPECT_EQ(box.title, GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("StartMonthTitle")));
    EXPECT_EQ(box.style, platform::vbYesNo);
    EXPECT_EQ(domAlbum.xml().toStdString(), before);
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
}

TEST_F(StartMonthTest, TheCurrentMonthComesFirstAndTheEarlierOnesFollowAYearLater) {
    // The calendar starts with November 2022, so page 4 is February 2023 and the year changes
    // inside it.
    frmVendaro& main = openCalendar("KALP", 12, 11, 2022);
    const int16_t stack = iStack;
    choose(main, 4, platform::vbYes); // February 2023
    EXPECT_EQ(root("MONTH"), QStringLiteral("2"));
    EXPECT_EQ(root("YEAR"), QStringLiteral("2023"));
    EXPECT_EQ(iStartMonth, 2);
    EXPECT_EQ(iStartYear, 2023);
    const QStringList marks{"page4", "page5", "page6", "page7", "page8", "page9", "page10", "page11", "page12", "page1", "page2", "page3"};
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(mark(p), marks[p - 1]) << p;
        EXPECT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), p - 1), "NR"), QString::number(p));
    }
    // February 2023 (Wednesday, 28 days), then March with its grey leading days ending with 28.
    EXPECT_EQ(shown(1, 1), arrDay[1]);
    EXPECT_EQ(colour(1, 1), QStringLiteral("123456")) << "day names keep their colour";
    // The boxes start at text 8 with Monday. The 1st is a Wednesday, so texts 8 and 9 belong to
    // January and the 1st stands in text 10.
    EXPECT_EQ(shown(1, 9), QStringLiteral("31"));
    EXPECT_EQ(colour(1, 9), QStringLiteral("BFBFBF"));
    EXPECT_EQ(shown(1, 10), QStringLiteral("1"));
    EXPECT_EQ(colour(1, 10), QStringLiteral("000000"));
    // 10 + 27 = 37 is the last day of February, and the boxes up to 44 go on with March.
    EXPECT_EQ(shown(1, 37), QStringLiteral("28"));
    EXPECT_EQ(shown(1, 38), QStringLiteral("1"));
    EXPECT_EQ(shown(1, 45), arrMonth[2][2] + QStringLiteral(" 2023"));
    // February has 28 days, exactly four weeks, so March starts on a Wednesday as well and its 1st
    // stands in text 10 again.
    EXPECT_EQ(shown(2, 9), QStringLiteral("28"));
    EXPECT_EQ(shown(2, 10), QStringLiteral("1"));
    EXPECT_EQ(shown(12, 45), arrMonth[2][1] + QStringLiteral(" 2024")) << "the moved January, a year later";
    // Moving the pages, numbering them and writing the grids together make one undo step.
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    // The control array counts one more element than there are pages.
    EXPECT_EQ(main.optPage.Count() - 1, 12) << "the editor built again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartMonthTest, OnTheFirstMonthNothingMovesButEveryGridIsWrittenAgain) {
    for (const int pages : {12, 13}) {
        SCOPED_TRACE(pages);
        frmVendaro& main = openCalendar(pages == 13 ? "KALA3P" : "KALP", pages, 8, 2022);
        // The first month is on page 2 when there is a title page.
        const int first = pages == 13 ? 2 : 1;
        const int16_t stack = iStack;
        choose(main, first, platform::vbYes);
        EXPECT_EQ(root("MONTH"), QStringLiteral("8"));
        EXPECT_EQ(root("YEAR"), QStringLiteral("2022"));
        for (int p = 1; p <= pages; ++p) EXPECT_EQ(mark(p), QStringLiteral("page%1").arg(p));
        // August 2022 begins on a Monday: no grey leading days.
        EXPECT_EQ(shown(first, 8), QStringLiteral("1"));
        EXPECT_EQ(colour(first, 8), QStringLiteral("000000"));
        // Text 44 is the 37th box. August has 31 days and starts in the first box, so 37 - 31 = 6
        // September.
        EXPECT_EQ(shown(first, 44), QStringLiteral("6"));
        // The texts are written even though no page moves, so this counts as a change and can be
        // undone.
        EXPECT_EQ(iStack, stack + 1);
        EXPECT_FALSE(bSaved);
    }
}

TEST_F(StartMonthTest, ThirteenPagesKeepTheTitlePageAndTheDeskCalendarItsOwnGrid) {
    frmVendaro& main = openCalendar("KALP", 13, 1, 2022);
    // January is on page 2, so May is on page 6.
    choose(main, 6, platform::vbYes); // May 2022
    EXPECT_EQ(root("MONTH"), QStringLiteral("5"));
    EXPECT_EQ(root("YEAR"), QStringLiteral("2022"));
    // The title page stays in front, pages 6 to 13 follow, and the earlier months 2 to 5 go to the
    // end.
    const QStringList marks{"page1", "page6", "page7", "page8", "page9", "page10", "page11", "page12", "page13", "page2", "page3", "page4", "page5"};
    for (int p = 1; p <= 13; ++p) {
        EXPECT_EQ(mark(p), marks[p - 1]) << p;
        EXPECT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), p - 1), "NR"), QString::number(p));
    }
    // May 2022 begins on a Sunday.
    EXPECT_EQ(shown(2, 8), QStringLiteral("25"));
    // Sunday is the seventh column: 8 + 6 = 14. The six boxes before it hold 25 to 30 April.
    EXPECT_EQ(shown(2, 14), QStringLiteral("1"));

    openCalendar("KALBUR", 12, 1, 2022);
    // Without a title page, May is page 5.
    choose(main, 5, platform::vbYes);
    // The desk calendar has its title first, the day names in texts 2 to 8 and the day boxes in 9
    // to 45. The 1st on a Sunday is therefore text 9 + 6 = 15, and the 31st falls exactly on the
    // last text.
    EXPECT_EQ(shown(1, 1), arrMonth[2][5] + QStringLiteral(" 2022"));
    EXPECT_EQ(shown(1, 2), arrDayShort[1]);
    EXPECT_EQ(shown(1, 9), QString()) << "empty before the first";
    EXPECT_EQ(shown(1, 15), QStringLiteral("1"));
    EXPECT_EQ(shown(1, 45), QStringLiteral("31"));
    EXPECT_EQ(colour(1, 15), QStringLiteral("123456")) << "no colours on the desk calendar";
}

// Started with March from the overview's pop-up, each tile of the overview shows the page now in
// its place, not the saved bitmap of the page that stood there, after an undo and a redo too, and so
// do the bitmaps saved with the album once it is opened again: every page on a paper colour of its
// own.
TEST_F(StartMonthTest, TheOverviewShowsEveryMovedPageInItsNewPlaceAlsoFromTheSavedBitmaps) {
    // Gives a different colour for each page from 1 to 12: page 1 is (20, 235, 64), page 12 is
    // (240, 15, 64). From 13 on, 20 times the number would no longer fit into a byte.
    const auto paper = [](int nr) { return qRgb(nr * 20, 255 - nr * 20, 0x40); };
    frmVendaro& main = openCalendar("KALP", 12, 1, 2027, [&](int nr) {
        // QColor names the colour as #14eb40 for page 1; the sign is cut off and the letters are
        // raised to give 14EB40.
        return " PAPERCOLOR=\"" + QColor(paper(nr)).name().mid(1).toUpper().toLatin1() + "\"";
    });
    const QString path = sAlbumsRoot + QStringLiteral("Months/Months.aml");
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    const auto tiles = [&main] {
        // Reads what is really painted: the whole strip is grabbed and the pixel in the middle of
        // each tile is taken. The grids and cells lie in the top left corner, so the middle shows
        // bare paper. The fixed format makes the pixels comparable with qRgb values.
        const QImage strip = main.picSlidePage->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<QRgb> shown;
        for (int p = 1; p <= 12; ++p) {
            const QWidget* tile = main.frmPage(p).widget();
            shown.push_back(strip.pixel(tile->mapTo(main.picSlidePage->widget(), QPoint(tile->width() / 2, tile->height() / 2))));
        }
        return shown;
    };
    // Makes sure that the tiles show the paper colours at all before the moves are judged by them.
    ASSERT_EQ(tiles()[0], paper(1));
    // Saved once: the page bitmaps are the album's.
    main.Menu(QStringLiteral("mnuSave"))->Click();
    ASSERT_TRUE(bSaved);
    testsupport::Dialogs().Reset();
    testsupport::Dialogs().msgBoxAnswers.push_back(platform::vbYes);
    // A real right press on the third tile picks the page for the command. The helper choose() is
    // of no use here, as it would leave the overview for tab2.
    dragtest::press(main.optPage(3), Qt::RightButton);
    dragtest::releaseOver(main.optPage(3), main.optPage(3), {}, Qt::RightButton);
    main.Menu(QStringLiteral("mnuStartMonth"))->Trigger();
    ASSERT_EQ(root("MONTH"), QStringLiteral("3"));
    // March to December, then January and February of 2028.
    const std::vector<QRgb> expected{paper(3), paper(4), paper(5), paper(6), paper(7), paper(8),
                                     paper(9), paper(10), paper(11), paper(12), paper(1), paper(2)};
    EXPECT_EQ(tiles(), expected);
    // The last tile is February of the next year; its caption says so, and follows the undo.
    const auto lastYear = [&main] { return main.optPage(12).Caption().contains(QStringLiteral("2028")); };
    EXPECT_TRUE(lastYear()) << main.optPage(12).Caption().toStdString();
    // Undo and redo have to bring back the tiles and the captions along with the document, so both
    // are compared after each step.
    main.Menu(QStringLiteral("mnuUndo"))->Trigger();
    ASSERT_EQ(root("MONTH"), QStringLiteral("1"));
    std::vector<QRgb> original;
    for (int p = 1; p <= 12; ++p) original.push_back(paper(p));
    EXPECT_EQ(tiles(), original) << "undone";
    EXPECT_FALSE(lastYear()) << "undone: " << main.optPage(12).Caption().toStdString();
    main.Menu(QStringLiteral("mnuRedo"))->Trigger();
    ASSERT_EQ(root("MONTH"), QStringLiteral("3"));
    EXPECT_EQ(tiles(), expected) << "redone";
    EXPECT_TRUE(lastYear()) << "redone: " << main.optPage(12).Caption().toStdString();
    main.Menu(QStringLiteral("mnuSave"))->Click();
    ASSERT_TRUE(bSaved);
    // The album is closed before it is opened again, so the tiles are built from what was saved
    // and not from the pages still in the window. The path is queued as the answer to the open
    // dialog.
    main.Menu(QStringLiteral("mnuClose"))->Click();
    testsupport::Dialogs().textAnswers.push_back(path);
    main.Menu(QStringLiteral("mnuOpen"))->Click();
    ASSERT_EQ(iPages, 12);
    ASSERT_EQ(root("MONTH"), QStringLiteral("3"));
    // The second save must have written the bitmaps in the new order; old ones would show here as
    // paper(1) on the first tile instead of paper(3).
    EXPECT_EQ(tiles(), expected) << "from the saved bitmaps";
    EXPECT_TRUE(errors.empty());
}

} // namespace
