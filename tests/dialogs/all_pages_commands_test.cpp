// The commands that change every page from the page view (Edit > Borders of All Picture Frames,
// Borders of All Text Boxes, Backgrounds of All Pages, a border dialog's "all frames of the album")
// rebuild the other pages for the overview; the page shown keeps its binding holes and guide lines,
// and undoing such a command leaves every page buildable again. From the overview they draw every
// page again for it.
#include "canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "dialogs/frm_background.h"
#include "dialogs/frm_border.h"
#include "dialogs/frm_border_txt.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "editor/interaction/interaction_state.h"
#include "platform/ui/menu.h"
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
    // The text frames' controls and the canvas of the page shown (an empty text is a frame alone).
    static std::vector<const platform::Control*> textAndCanvasControls(frmVendaro& main) {
        std::vector<const platform::Control*> out{&main.frmPage(iCurPage)};
        for (int k : {1, 2}) {
            const int i = ControlIndex(iCurPage, k, iMaxTxt);
            if (main.txtPage.Exists(i)) out.push_back(&main.txtPage(i));
            if (main.frmTxtPage.Exists(i)) out.push_back(&main.frmTxtPage(i));
        }
        return out;
    }
    // Places on a page's overview canvas (135 x 96 pixels here): the left edge of the second picture
    // frame, the lower edge of the first text frame, the paper left of the frames.
    static constexpr QPoint kPictureEdge{86, 25}, kTextEdge{46, 86}, kPaper{10, 48};
    static QColor overviewPixel(frmVendaro& main, int nr, QPoint at) {
        const QImage image = main.frmPage(nr).widget()->grab().toImage();
        EXPECT_EQ(image.size(), QSize(135, 96)) << "page " << nr;
        return image.valid(at) ? QColor(image.pixel(at)) : QColor();
    }
    static QColor bitmapPixel(int nr, QPoint at) {
        const QImage image(platform::NativePath(sAlbumsRoot + sAlbumName + u'/' + PageBitmapFile(nr)));
        EXPECT_EQ(image.size(), QSize(135, 96)) << "page " << nr << "'s bitmap";
        return image.valid(at) ? QColor(image.pixel(at)) : QColor();
    }
    // The border dialog from its menu item, OK on 2.0 mm in red.
    template <class Dialog>
    static std::function<void(frmVendaro&)> redBorders(const char* item) {
        return [item](frmVendaro& main) {
            dialogtest::OpenFromMenu<Dialog>(main, item, [](Dialog& d) {
                d.cmbWidth->SetListIndex(3);
                d.cmdColor->SetBackColor(0xFF0000);
                d.cmdOK->Press();
            });
        };
    }
    // Backgrounds of All Pages, OK on a red paper colour.
    static void redPaperOnAllPages(frmVendaro& main) {
        dialogtest::OpenFromMenu<frmBackground>(main, "mnuChangeBackgrounds", [](frmBackground& d) {
            d.optBackground[1]->SetValue(true);
            d.cmdPaperColor->SetBackColor(0xFF0000);
            d.cmdOK->Press();
        });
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
        {"Backgrounds of All Pages", redPaperOnAllPages},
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

// The borders of all picture frames from the Edit menu, on the page view of page 2: the page shown
// rebuilds its picture frames alone, the other pages are drawn again with their bitmaps, and one
// undo takes it all back.
TEST_F(AllPagesCommandsTest, BordersOfAllPictureFramesReachEveryViewAndTheRestStays) {
    frmVendaro& main = openBook();
    const std::vector<const platform::Control*> kept = textAndCanvasControls(main);
    ASSERT_EQ(kept.size(), 3u) << "the canvas, the first text's box, the empty text's frame";
    const QColor blue(0, 0, 255);
    for (int nr : {1, 3}) EXPECT_NE(overviewPixel(main, nr, kPictureEdge), blue) << "page " << nr << " before";
    const int stack = iStack;
    dialogtest::OpenFromMenu<frmBorder>(main, "mnuChangeBorders", [](frmBorder& d) {
        d.cmbWidth->SetListIndex(3);
        d.cmdColor->SetBackColor(0xFF0000);
        d.cmdOK->Press();
    });
    EXPECT_EQ(iStack, stack + 1);
    // Every frame of the page shown shows the border: 2.0 mm is 6 pixels at this fit.
    for (int k : {1, 2}) {
        const int i = ControlIndex(iCurPage, k, iMaxPic);
        ASSERT_TRUE(main.shpPicPage.Exists(i)) << k;
        EXPECT_TRUE(main.shpPicPage(i).Visible()) << k;
        EXPECT_EQ(main.shpPicPage(i).BorderColor(), 0xFF0000) << k;
        EXPECT_EQ(main.shpPicPage(i).BorderWidth(), 6) << k;
    }
    // The texts and the canvas of the page shown were not built again.
    EXPECT_EQ(textAndCanvasControls(main), kept);
    // The other pages' overview canvases and their bitmaps show the second frame's left edge.
    for (int nr : {1, 3}) {
        EXPECT_EQ(overviewPixel(main, nr, kPictureEdge), blue) << "page " << nr;
        EXPECT_EQ(bitmapPixel(nr, kPictureEdge), blue) << "page " << nr;
    }
    expectLayersOnShownPage(main, "after the borders");
    EXPECT_TRUE(errors.empty()) << reported();

    main.mnuUndo_Click();
    EXPECT_EQ(iStack, stack);
    for (int nr : {1, 2, 3})
        for (int k : {0, 1}) EXPECT_EQ(platform::Attr(NthChildNamed(ChildAt(domAlbum.documentElement(), nr - 1), "PICTURE", k), "BORDERWIDTH"), QStringLiteral("0.0"));
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "BORDERCOLOR"), QStringLiteral("00FF00"));
    EXPECT_FALSE(main.shpPicPage(ControlIndex(iCurPage, 1, iMaxPic)).Visible());
    // The frame without a picture keeps the outline it always shows, no longer in the border's colour.
    EXPECT_NE(main.shpPicPage(ControlIndex(iCurPage, 2, iMaxPic)).BorderColor(), 0xFF0000);
    for (int nr : {1, 3}) EXPECT_NE(overviewPixel(main, nr, kPictureEdge), blue) << "page " << nr << " after the undo";
    expectLayersOnShownPage(main, "after the undo");
    EXPECT_TRUE(errors.empty()) << reported();
}

// The same commands from the overview, page 2 the page last shown: every page, page 2 among them, is
// drawn again for the overview, on its canvas and in its bitmap, and no page keeps frames to edit.
TEST_F(AllPagesCommandsTest, CommandsOnTheOverviewDrawEveryPageAgainWithItsBitmap) {
    const QColor blue(0, 0, 255);
    const struct {
        const char* what;
        std::function<void(frmVendaro&)> run;
        QPoint at;
    } cases[] = {
        {"Borders of All Picture Frames", redBorders<frmBorder>("mnuChangeBorders"), kPictureEdge},
        {"Borders of All Text Boxes", redBorders<frmBorderTxt>("mnuChangeBordersTxt"), kTextEdge},
        {"Backgrounds of All Pages", redPaperOnAllPages, kPaper},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = openBook();
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        ASSERT_EQ(ShownViewOfWindow(), View::Overview);
        ASSERT_EQ(iCurPage, 2);
        for (int nr : {1, 2, 3}) ASSERT_NE(bitmapPixel(nr, c.at), blue) << "page " << nr << " before";
        const int stack = iStack;
        c.run(main);
        EXPECT_EQ(iStack, stack + 1) << "the command ran";
        for (int nr : {1, 2, 3}) {
            EXPECT_EQ(overviewPixel(main, nr, c.at), blue) << "page " << nr;
            EXPECT_EQ(bitmapPixel(nr, c.at), blue) << "page " << nr;
            EXPECT_FALSE(main.frmPicPage.Exists(ControlIndex(nr, 1, iMaxPic))) << "page " << nr;
            EXPECT_FALSE(main.txtPage.Exists(ControlIndex(nr, 1, iMaxTxt))) << "page " << nr;
        }
        EXPECT_TRUE(errors.empty()) << reported();
        bSaved = true;
        main.Menu(QStringLiteral("mnuClose"))->Trigger();
    }
}

// The same for the borders of all text frames: the page shown builds its texts again, its picture
// frames and canvas stay.
TEST_F(AllPagesCommandsTest, BordersOfAllTextFramesReachEveryViewAndThePicturesStay) {
    frmVendaro& main = openBook();
    std::vector<const platform::Control*> kept{&main.frmPage(iCurPage)};
    for (int k : {1, 2}) kept.push_back(&main.frmPicPage(ControlIndex(iCurPage, k, iMaxPic)));
    const QColor blue(0, 0, 255);
    const int stack = iStack;
    dialogtest::OpenFromMenu<frmBorderTxt>(main, "mnuChangeBordersTxt", [](frmBorderTxt& d) {
        d.cmbWidth->SetListIndex(3);
        d.cmdColor->SetBackColor(0xFF0000);
        d.cmdOK->Press();
    });
    EXPECT_EQ(iStack, stack + 1);
    for (int k : {1, 2}) {
        const int i = ControlIndex(iCurPage, k, iMaxTxt);
        ASSERT_TRUE(main.shpTxtPage.Exists(i)) << k;
        EXPECT_TRUE(main.shpTxtPage(i).Visible()) << k;
        EXPECT_EQ(main.shpTxtPage(i).BorderColor(), 0xFF0000) << k;
        EXPECT_EQ(main.shpTxtPage(i).BorderWidth(), 6) << k;
    }
    std::vector<const platform::Control*> now{&main.frmPage(iCurPage)};
    for (int k : {1, 2}) now.push_back(&main.frmPicPage(ControlIndex(iCurPage, k, iMaxPic)));
    EXPECT_EQ(now, kept);
    for (int nr : {1, 3}) {
        EXPECT_EQ(overviewPixel(main, nr, kTextEdge), blue) << "page " << nr;
        EXPECT_EQ(bitmapPixel(nr, kTextEdge), blue) << "page " << nr;
    }
    expectLayersOnShownPage(main, "after the borders");
    main.mnuUndo_Click();
    EXPECT_EQ(iStack, stack);
    EXPECT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), 0).child("TEXT"), "BORDERWIDTH"), QStringLiteral("0.0"));
    const int first = ControlIndex(iCurPage, 1, iMaxTxt), empty = ControlIndex(iCurPage, 2, iMaxTxt);
    EXPECT_FALSE(main.shpTxtPage.Exists(first) && main.shpTxtPage(first).Visible());
    // The empty text keeps the outline it always shows, no longer in the border's colour.
    ASSERT_TRUE(main.shpTxtPage.Exists(empty));
    EXPECT_NE(main.shpTxtPage(empty).BorderColor(), 0xFF0000);
    for (int nr : {1, 3}) EXPECT_NE(overviewPixel(main, nr, kTextEdge), blue) << "page " << nr << " after the undo";
    EXPECT_TRUE(errors.empty()) << reported();
}

} // namespace
