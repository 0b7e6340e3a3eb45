// The side builds on a side of a window other than the editor's: a page's calendar cells and picture
// frames drawn there, and taken down there, leave the main window's controls as they were.
#include "editor/main_window_fixture.h"

#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/calendar_cells.h"
#include "canvas/canvas_side.h"
#include "canvas/canvas_unload.h"
#include "canvas/guides/guide_overlay.h"
#include "canvas/picture_frames.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "platform/files.h"
#include "platform/ui/form.h"

#include "catalogue/album_spec.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// A window with a page side of its own and its own guide layers, as a preview would hold.
class SideForm : public platform::Form {
public:
    SideForm() : platform::Form(QStringLiteral("frmSideTest")) {}
    CanvasSide side{false};
    GuideOverlay guides;

protected:
    void CreateControls() override {
        // The side works with the guide layers of this form, so it is pointed to them before its
        // canvas and slots are created.
        side.guides = &guides;
        side.CreateCanvas(*this, nullptr, {});
        side.CreateSlots(*this, {});
        guides.Create(*this, nullptr);
    }
};

// Opens an album whose third page holds the elements under test, and keeps the main window at hand
// for comparison with the foreign side.
class ForeignSideTest : public MainWindowTest {
protected:
    // `page3` is the inner XML of page 3; pages 1 and 2 stay empty. Errors from opening are
    // cleared, so later checks see only the builds.
    frmVendaro& openCalendar(const QByteArray& page3) {
        frmVendaro& main = loadSized();
        EXPECT_TRUE(openDocument(QStringLiteral("Foreign"),
                                 "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\"/><PAGE NR=\"2\"/><PAGE NR=\"3\">" +
                                     page3 + "</PAGE></ALBUM>"));
        bTheme = false;
        errors.clear();
        return main;
    }
    // Reads the element from the album document, which both windows share; only the controls
    // differ between them.
    static pugi::xml_node page(int nr) { return modVendaroExtra::ChildWithNr(domAlbum.documentElement(), nr); }
};

TEST_F(ForeignSideTest, CellsAndFramesBuildAndUnloadOnTheirOwnSide) {
    frmVendaro& main = openCalendar("<PICTURE LEFT=\"100\" TOP=\"100\" WIDTH=\"1000\" HEIGHT=\"800\" FILE=\"\"/>"
                                    "<FIXED_PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" FILLCOLOR=\"F0F0F2\"/>"
                                    "<FIXED_TEXT LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\">Mo</FIXED_TEXT>");
    // The main window's page is taken down first. Otherwise the checks that nothing landed there
    // would meet its own controls.
    main.UnloadPage(3);
    // Page, item number and the maximum for that kind make up one index, so fixed pictures, fixed
    // texts and frames each need their own maximum.
    ASSERT_FALSE(main.fpicPage.Exists(ControlIndex(3, 1, kMaxFixedPic)));
    ASSERT_FALSE(main.frmPicPage.Exists(ControlIndex(3, 1, iMaxPic)));

    SideForm other;
    // Comes before any use of the side, as its canvas and slots are set up in CreateControls.
    other.Load();
    CanvasSide& side = other.side;
    // The cells and frames are placed on canvas 3, so it has to exist before the builders run.
    side.canvas.Load(3);
    side.shown = 3;
    const QString location = QStringLiteral("test:ForeignSide");
    calendar::BuildFixedPictures(side, page(3), 3, double(fScale), location);
    calendar::BuildFixedTexts(side, currentAlbumSpec, page(3), 3, double(fScale), false, location);
    const int frame = ControlIndex(3, 1, iMaxPic);
    // The element has an empty FILE, and the frame is still expected to exist and be visible.
    picframes::BuildPictureFrame(side, page(3).child("PICTURE"), frame, true, false, location);
    EXPECT_TRUE(errors.empty());

    ASSERT_TRUE(side.fpic.Exists(ControlIndex(3, 1, kMaxFixedPic)));
    EXPECT_EQ(side.fpic(ControlIndex(3, 1, kMaxFixedPic)).Parent(), &side.canvas(3));
    EXPECT_FALSE(side.fpic(ControlIndex(3, 1, kMaxFixedPic)).Picture().isNull()) << "the fill colour's swatch";
    ASSERT_TRUE(side.ftxt.Exists(ControlIndex(3, 1, kMaxFixedTxt)));
    EXPECT_EQ(side.ftxt(ControlIndex(3, 1, kMaxFixedTxt)).Caption(), QStringLiteral("Mo"));
    EXPECT_EQ(side.ftxt(ControlIndex(3, 1, kMaxFixedTxt)).Parent(), &side.canvas(3));
    ASSERT_TRUE(side.frmPic.Exists(frame));
    EXPECT_EQ(side.frmPic(frame).Parent(), &side.canvas(3));
    EXPECT_TRUE(side.frmPic(frame).Visible());
    EXPECT_FALSE(main.fpicPage.Exists(ControlIndex(3, 1, kMaxFixedPic))) << "nothing lands on the main window";
    EXPECT_FALSE(main.ftxtPage.Exists(ControlIndex(3, 1, kMaxFixedTxt)));
    EXPECT_FALSE(main.frmPicPage.Exists(frame));

    // The main window builds its own page again; taking the other side's page down leaves it.
    main.CreatePage(3, false);
    // Both windows now hold controls with the same indices. A take-down that reached for the wrong
    // window would therefore be seen below.
    ASSERT_TRUE(main.fpicPage.Exists(ControlIndex(3, 1, kMaxFixedPic)));
    // Names the window that the part being taken down belongs to, here the foreign form instead of
    // the main window.
    canvasunload::WindowTools tools;
    tools.home = &other;
    canvasunload::UnloadPart(side, 3, tools, location);
    EXPECT_FALSE(side.fpic.Exists(ControlIndex(3, 1, kMaxFixedPic)));
    EXPECT_FALSE(side.ftxt.Exists(ControlIndex(3, 1, kMaxFixedTxt)));
    EXPECT_FALSE(side.frmPic.Exists(frame));
    EXPECT_TRUE(side.canvas.Exists(3)) << "the canvas stays for a rebuild";
    EXPECT_TRUE(main.fpicPage.Exists(ControlIndex(3, 1, kMaxFixedPic)));
    EXPECT_TRUE(main.frmPicPage.Exists(frame));
    // The guide lines must still hang on their own form after the unload.
    EXPECT_EQ(other.guides.frmLines->Parent(), &other);
    EXPECT_TRUE(errors.empty());
    other.Unload();
}

} // namespace
