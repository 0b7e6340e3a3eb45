// The background dialog on the real main window: the page pop-up's "Background...", Edit >
// Backgrounds of All Pages and a cover part's "Background..." open it; what it applies shows on the
// canvas and one undo takes it back.
#include "editor/canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "app/colour.h"
#include "dialogs/frm_background.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "editor/canvas/page_look.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using namespace relayouttest;

class BackgroundWindowTest : public CoverRelayoutTest {
protected:
    void SetUp() override {
        CoverRelayoutTest::SetUp();
        addShippedSections({"[frmBackground]"}, "sChanged=(changed)");
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        if (frmBackground::Instance().IsLoaded()) frmBackground::Instance().Unload();
        CoverRelayoutTest::TearDown();
    }
    static void choose(frmVendaro& main, const char* item, const std::function<void(frmBackground&)>& answer) {
        dialogtest::OpenFromMenu<frmBackground>(main, item, answer);
    }
    static int numberOf(const platform::ThumbnailView& pane, const QString& name) {
        for (int n = 1; n <= pane.Count(); ++n)
            if (pane.FileNameOf(n) == name) return n;
        return 0;
    }
    static QColor middleOf(const platform::PictureBox& canvas) {
        const QImage shown = canvas.widget()->grab().toImage();
        return QColor(shown.pixel(shown.width() / 2, shown.height() / 2));
    }
};

TEST_F(BackgroundWindowTest, ALibraryPictureAndAPaperColourGoOntoThePageAndComeOffWithUndo) {
    frmVendaro& main = openAlbum("");
    showPage(main);
    ASSERT_TRUE(QDir().mkpath(platform::NativePath(GetBGPath(1))));
    writePicture(GetBGPath(1) + QStringLiteral("Green.jpg"), Qt::green);
    const int stack = iStack;
    choose(main, "mnuChangeBackground", [](frmBackground& d) {
        const int green = numberOf(*d.IkThumb2, QStringLiteral("Green.jpg"));
        ASSERT_GT(green, 0);
        d.IkThumb2->Select(green);
        d.cmdOK->Press();
    });
    const pugi::xml_node page = domAlbum.documentElement().child("PAGE");
    EXPECT_EQ(platform::Attr(page, "BACKGROUND"), QStringLiteral("Green.jpg"));
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_EQ(middleOf(main.frmPage(1)).green(), 255);
    EXPECT_LT(middleOf(main.frmPage(1)).red(), 40);

    // All pages, a paper colour: the album's root and every page take it.
    choose(main, "mnuChangeBackgrounds", [](frmBackground& d) {
        d.optBackground[1]->SetValue(true);
        d.cmdPaperColor->SetBackColor(0xFF0000); // blue
        d.cmdOK->Press();
    });
    for (pugi::xml_node p = domAlbum.documentElement().child("PAGE"); p; p = p.next_sibling("PAGE"))
        EXPECT_EQ(platform::Attr(p, "PAPERCOLOR"), QStringLiteral("0000FF")) << platform::Attr(p, "NR").toStdString();
    EXPECT_EQ(middleOf(main.frmPage(1)).blue(), 255);
    mnuUndo_Click();
    EXPECT_EQ(platform::Attr(domAlbum.documentElement().child("PAGE"), "BACKGROUND"), QStringLiteral("Green.jpg"));
    EXPECT_EQ(middleOf(main.frmPage(1)).green(), 255) << "the picture is back on the screen";
    mnuRedo_Click();
    EXPECT_EQ(middleOf(main.frmPage(1)).blue(), 255) << "and the paper colour again";

    // A pattern from the data folder's patterns.
    ASSERT_TRUE(QDir().mkpath(platform::NativePath(sDataFolder + QStringLiteral("Patterns"))));
    writePicture(sDataFolder + QStringLiteral("Patterns\\Red.png"), Qt::red);
    choose(main, "mnuChangeBackground", [](frmBackground& d) {
        const int red = numberOf(*d.IkThumb1, QStringLiteral("Red.png"));
        ASSERT_GT(red, 0);
        d.IkThumb1->Select(red);
        d.optBackground[3]->SetValue(true);
        d.cmdOK->Press();
    });
    EXPECT_EQ(platform::Attr(domAlbum.documentElement().child("PAGE"), "PATTERN"), QStringLiteral("Red.png"));
    EXPECT_EQ(middleOf(main.frmPage(1)).red(), 255);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackgroundWindowTest, ACoverPartTakesAGradient) {
    frmVendaro& main = openCover("<PAGE NR=\"1\"/><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
    selectPart(main, 2);
    choose(main, "mnuChangeBackground", [](frmBackground& d) {
        EXPECT_FALSE(d.chkAll->Visible()) << "no scope on a cover part";
        d.cmdGradient1->SetBackColor(0x0000FF);
        d.cmdGradient2->SetBackColor(0x00FF00);
        d.optBackground[2]->SetValue(true);
        d.optOrientation[0]->SetValue(true);
        d.cmdOK->Press();
    });
    const pugi::xml_node part = ChildAt(domCover.documentElement(), 1);
    EXPECT_EQ(platform::Attr(part, "GRADIENT1"), QStringLiteral("FF0000"));
    EXPECT_EQ(platform::Attr(part, "GRADIENT2"), QStringLiteral("00FF00"));
    EXPECT_EQ(platform::Attr(part, "GRADIENT"), QStringLiteral("H"));
    EXPECT_TRUE(errors.empty());
}

// The folded card's two sides take a library picture and its partner ("12.jpg" outside, "12_.jpg"
// inside) whenever the scope box is left unticked, from the page's command and from Edit >
// Backgrounds of All Pages alike; a picture without a partner goes on the page shown alone.
TEST_F(BackgroundWindowTest, TheFoldedCardsSidesTakeAPictureAndItsPartner) {
    enum class From { Page, AllPages };
    const QStringList pair{"12.jpg", "12_.jpg"}, single{"12.jpg"}, upper{"12.JPG", "12_.jpg"};
    const struct {
        QStringList library;
        const char* chosen;
        bool ticked;
        From from;
        const char* page1; // BACKGROUND after OK; page 2 is shown
        const char* page2;
    } cases[] = {
        {pair, "12_.jpg", false, From::Page, "12.jpg", "12_.jpg"},
        {pair, "12_.jpg", false, From::AllPages, "12.jpg", "12_.jpg"},
        {pair, "12_.jpg", true, From::Page, "12_.jpg", "12_.jpg"},
        {pair, "12.jpg", false, From::Page, "12.jpg", "12_.jpg"},
        {pair, "12.jpg", false, From::AllPages, "12.jpg", "12_.jpg"},
        {pair, "12.jpg", true, From::Page, "12.jpg", "12.jpg"},
        {single, "12.jpg", false, From::Page, "", "12.jpg"},
        {single, "12.jpg", false, From::AllPages, "", "12.jpg"},
        {single, "12.jpg", true, From::Page, "12.jpg", "12.jpg"},
        // Names are matched with their case: "12.JPG" has no partner.
        {upper, "12.JPG", false, From::Page, "", "12.JPG"},
        {upper, "12.JPG", false, From::AllPages, "", "12.JPG"},
        {upper, "12.JPG", true, From::Page, "12.JPG", "12.JPG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + (c.ticked ? " ticked" : " unticked") + (c.from == From::Page ? " from the page" : " for all pages") +
                     " in " + c.library.join(u',').toStdString());
        frmVendaro& main = loadSized();
        ASSERT_TRUE(openDocument(QStringLiteral("Card"), R"(<ALBUM PAGETYPE="CRD10" COVER="" VERSION="3.7v"><PAGE NR="1"/><PAGE NR="2"/></ALBUM>)"));
        sDataFolder = home.path() + QStringLiteral("/data/");
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = 2;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        const QString folder = GetBGPath(1);
        ASSERT_TRUE(folder.endsWith(QStringLiteral("Backgrounds\\CRD10\\"))) << folder.toStdString();
        ASSERT_EQ(GetBGPath(2), folder) << "one library for both sides";
        QDir(platform::NativePath(folder)).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(platform::NativePath(folder)));
        for (const QString& name : c.library) writePicture(folder + name, Qt::green);
        errors.clear();

        choose(main, c.from == From::Page ? "mnuChngBackground" : "mnuChangeBackgrounds", [&](frmBackground& d) {
            EXPECT_EQ(d.chkAll->Visible(), c.from == From::Page);
            if (c.ticked) d.chkAll->SetValue(platform::vbChecked);
            const int n = numberOf(*d.IkThumb2, QString::fromLatin1(c.chosen));
            ASSERT_GT(n, 0) << "listed";
            d.IkThumb2->Select(n);
            d.cmdOK->Press();
        });
        const pugi::xml_node page1 = domAlbum.documentElement().child("PAGE"), page2 = page1.next_sibling("PAGE");
        EXPECT_EQ(platform::Attr(page1, "BACKGROUND"), QString::fromLatin1(c.page1));
        EXPECT_EQ(platform::Attr(page2, "BACKGROUND"), QString::fromLatin1(c.page2));
        EXPECT_TRUE(errors.empty());
    }
}

} // namespace
