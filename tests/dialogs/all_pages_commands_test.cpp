// The commands that change every page from the page view (Edit > Borders of All Picture Frames,
// Borders of All Text Boxes, Backgrounds of All Pages, a border dialog's "all frames of the album")
// rebuild the other pages for the overview; the page shown keeps its binding holes and guide lines,
// and undoing such a command leaves every page buildable again.
#include "editor/canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "dialogs/frm_background.h"
#include "dialogs/frm_border.h"
#include "dialogs/frm_border_txt.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "editor/interaction/interaction_state.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using namespace relayouttest;

const QByteArray kFrames = "<PICTURE LEFT=\"2500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" BORDERWIDTH=\"0.0\"/>"
                           "<PICTURE LEFT=\"5000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>"
                           "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"2500\" TOP=\"4000\" WIDTH=\"4000\" "
                           "HEIGHT=\"600\" BORDERWIDTH=\"0.0\">Words</TEXT>"
                           "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"2500\" TOP=\"5000\" WIDTH=\"4000\" "
                           "HEIGHT=\"600\" BORDERWIDTH=\"0.0\"></TEXT>";

class AllPagesCommandsTest : public CoverRelayoutTest {
protected:
    void SetUp() override {
        CoverRelayoutTest::SetUp();
        addShippedSections({"[frmBorder]", "[frmBorderTxt]", "[frmColor]", "[frmBackground]"},
                           "sChanged=(changed)\r\nsNone=None\r\nsThickness=line width");
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        for (platform::Form* f : {static_cast<platform::Form*>(&frmBorder::Instance()), static_cast<platform::Form*>(&frmBorderTxt::Instance()),
                                  static_cast<platform::Form*>(&frmBackground::Instance())})
            if (f->IsLoaded()) f->Unload();
        iSelPic = 0;
        iSelTxt = 0;
        bAllBorders = false;
        CoverRelayoutTest::TearDown();
    }
    // A three-page photo book, each page with two picture frames and two texts (the second empty),
    // shown in the page view at page 2.
    frmVendaro& openBook() {
        QByteArray pages;
        for (int nr = 1; nr <= 3; ++nr) pages += "<PAGE NR=\"" + QByteArray::number(nr) + "\">" + kFrames + "</PAGE>";
        frmVendaro& main = openWith("W", pages);
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = 2;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        errors.clear();
        return main;
    }
    static int visibleHoles(frmVendaro& main) {
        int n = 0;
        for (int i : main.shpHole.Indices()) n += i > 0 && main.shpHole(i).Visible();
        return n;
    }
    // The guide overlay and the binding marks lie over the page shown, visible, the guides cut to
    // their lines and the wire binding's sixteen holes shown.
    static void expectLayersOnShownPage(frmVendaro& main, const std::string& what) {
        const auto* canvas = static_cast<platform::Container*>(&main.frmPage(iCurPage));
        EXPECT_EQ(main.frmLines->Parent(), canvas) << what;
        EXPECT_TRUE(main.frmLines->Visible()) << what;
        EXPECT_TRUE(main.frmLines->widget()->isVisibleTo(main.frmPage(iCurPage).widget())) << what;
        EXPECT_FALSE(main.frmLines->WindowRegion().value_or(QRegion()).isEmpty()) << what;
        EXPECT_EQ(main.frmHoles->Parent(), canvas) << what;
        EXPECT_TRUE(main.frmHoles->Visible()) << what;
        EXPECT_FALSE(main.frmHoles->WindowRegion().value_or(QRegion()).isEmpty()) << what;
        EXPECT_EQ(visibleHoles(main), 16) << what;
    }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += std::to_string(e.number) + " at " + e.location.toStdString() + "; ";
        return out;
    }
};

TEST_F(AllPagesCommandsTest, ThePageShownKeepsItsHolesAndGuidesThroughEveryAllPagesCommand) {
    struct Command {
        const char* what;
        std::function<void(frmVendaro&)> run;
    };
    const Command commands[] = {
        {"Borders of All Picture Frames",
         [](frmVendaro& main) {
             dialogtest::OpenFromMenu<frmBorder>(main, "mnuChangeBorders", [](frmBorder& d) {
                 d.cmbWidth->SetListIndex(1);
                 d.cmdOK->Press();
             });
         }},
        {"Borders of All Text Boxes",
         [](frmVendaro& main) {
             dialogtest::OpenFromMenu<frmBorderTxt>(main, "mnuChangeBordersTxt", [](frmBorderTxt& d) {
                 d.cmbWidth->SetListIndex(2);
                 d.cmdOK->Press();
             });
         }},
        {"Backgrounds of All Pages",
         [](frmVendaro& main) {
             dialogtest::OpenFromMenu<frmBackground>(main, "mnuChangeBackgrounds", [](frmBackground& d) {
                 d.optBackground[1]->SetValue(true);
                 d.cmdPaperColor->SetBackColor(0xFF0000);
                 d.cmdOK->Press();
             });
         }},
        {"a picture frame's border for all frames of the album",
         [](frmVendaro& main) {
             iSelPic = 1;
             dialogtest::OpenFromMenu<frmBorder>(main, "mnuChangeBorder", [](frmBorder& d) {
                 d.cmbWidth->SetListIndex(2);
                 d.chkAll->SetValue(platform::vbChecked);
                 d.cmdOK->Press();
             });
         }},
        {"a text frame's border for all texts of the album",
         [](frmVendaro& main) {
             iSelTxt = ControlIndex(iCurPage, 1, iMaxTxt);
             dialogtest::OpenFromMenu<frmBorderTxt>(main, "mnuChangeBorderTxt", [](frmBorderTxt& d) {
                 d.cmbWidth->SetListIndex(1);
                 d.chkAll->SetValue(platform::vbChecked);
                 d.cmdOK->Press();
             });
         }},
    };
    frmVendaro& main = openBook();
    expectLayersOnShownPage(main, "opened");
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        const int stack = iStack;
        c.run(main);
        EXPECT_EQ(iStack, stack + 1) << "the command ran";
        expectLayersOnShownPage(main, c.what);
        // The page shown keeps its frames; the other pages were rebuilt and flattened into their
        // bitmaps, no frame of theirs is left.
        EXPECT_TRUE(main.frmPicPage.Exists(ControlIndex(iCurPage, 1, iMaxPic)));
        EXPECT_TRUE(main.txtPage.Exists(ControlIndex(iCurPage, 1, iMaxTxt)));
        for (int nr : {1, 3}) EXPECT_FALSE(main.frmPicPage.Exists(ControlIndex(nr, 1, iMaxPic))) << "page " << nr;
    }
    // The paper colour of the background command shows on the page shown, beside its frames.
    const QImage shown = main.frmPage(iCurPage).widget()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() * 15 / 100, shown.height() / 2)), QColor(0, 0, 255));
    EXPECT_TRUE(errors.empty()) << reported();
}

// The shadow written on every frame, then taken back step by step, in the page view and with the
// overview between: every build finds its slots free.
TEST_F(AllPagesCommandsTest, UndoingBordersWithAShadowAndBuildingAgainReportsNothing) {
    frmVendaro& main = openBook();
    const auto bordersWithShadow = [&main] {
        dialogtest::OpenFromMenu<frmBorder>(main, "mnuChangeBorders", [](frmBorder& d) {
            d.cmbWidth->SetListIndex(1);
            d.chkShadow->SetValue(platform::vbChecked);
            d.cmdOK->Press();
        });
    };
    bordersWithShadow();
    ASSERT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), 0).child("PICTURE"), "SHADOW"), QStringLiteral("1"));
    bordersWithShadow();
    main.mnuUndo_Click();
    main.mnuUndo_Click();
    EXPECT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), 0).child("PICTURE"), "SHADOW"), QString());
    expectLayersOnShownPage(main, "after two undos");
    EXPECT_TRUE(errors.empty()) << reported();
    // Once more, now that the undos have built the other pages.
    bordersWithShadow();
    expectLayersOnShownPage(main, "after the command again");
    main.mnuUndo_Click();
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    bordersWithShadow();
    main.mnuUndo_Click();
    main.mnuRedo_Click();
    EXPECT_TRUE(errors.empty()) << reported();
}

} // namespace
