// The background dialog on the real main window: the page pop-up's "Background...", Edit >
// Backgrounds of All Pages and a cover part's "Background..." open it; what it applies shows on the
// canvas and one undo takes it back.
#include "canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "app/colour.h"
#include "dialogs/frm_background.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "canvas/page_bitmaps.h"
#include "canvas/page_look.h"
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

// Gives each test the cover fixture plus what the dialog needs, and helpers that open it from a
// menu item, find a picture in a pane and read the colour painted on a canvas.
class BackgroundWindowTest : public CoverRelayoutTest {
protected:
    // The base set-up comes first, since the section is added to what it prepares. The recorded
    // dialogs are shared between tests and are emptied so that no earlier message counts here.
    void SetUp() override {
        CoverRelayoutTest::SetUp();
        addShippedSections({"[frmBackground]"}, "sChanged=(changed)");
        testsupport::Dialogs().Reset();
    }
    // The modal answer is withdrawn and a dialog still loaded is unloaded before the base fixture
    // goes, so that neither reaches into the next test. This matters when a test stops half way
    // with the dialog open.
    void TearDown() override {
        testsupport::AnswerModal({});
        if (frmBackground::Instance().IsLoaded()) frmBackground::Instance().Unload();
        CoverRelayoutTest::TearDown();
    }
    // The callback plays the user while the dialog is open and has to press OK for anything to be
    // applied. An ASSERT that fails inside it leaves the callback alone, not the test, so the
    // checks after the call still run.
    static void choose(frmVendaro& main, const char* item, const std::function<void(frmBackground&)>& answer) {
        dialogtest::OpenFromMenu<frmBackground>(main, item, answer);
    }
    // Positions in the pane count from 1, which leaves 0 free for "not listed"; callers check for
    // that before they select. The name has to match with its case.
    static int numberOf(const platform::ThumbnailView& pane, const QString& name) {
        for (int n = 1; n <= pane.Count(); ++n)
            if (pane.FileNameOf(n) == name) return n;
        return 0;
    }
    // Grabs the widget as painted, so a look that reached the document but was not drawn still
    // fails.
    static QColor middleOf(const platform::PictureBox& canvas) {
        const QImage shown = canvas.widget()->grab().toImage();
        return QColor(shown.pixel(shown.width() / 2, shown.height() / 2));
    }
};

TEST_F(BackgroundWindowTest, ALibraryPictureAndAPaperColourGoOntoThePageAndComeOffWithUndo) {
    frmVendaro& main = openAlbum("");
    showPage(main);
    // The library folder and its picture have to be there before the dialog opens, because the
    // pane is searched as soon as it is up. The paths carry backslashes and go through NativePath
    // for Qt's directory calls.
    ASSERT_TRUE(QDir().mkpath(platform::NativePath(GetBGPath(1))));
    writePicture(GetBGPath(1) + QStringLiteral("Green.jpg"), Qt::green);
    // The undo depth before OK; one more afterwards shows that the whole change is a single step.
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
    // JPEG is lossy, so the red part is given some room instead of being held to 0.
    EXPECT_LT(middleOf(main.frmPage(1)).red(), 40);

    // All pages, a paper colour: the album's root and every page take it.
    choose(main, "mnuChangeBackgrounds", [](frmBackground& d) {
        d.optBackground[1]->SetValue(true);
        // The button's colour has blue in the high byte, the document's text has red first:
        // 0xFF0000 is stored as "0000FF".
        d.cmdPaperColor->SetBackColor(0xFF0000); // blue
        d.cmdOK->Press();
    });
    for (pugi::xml_node p = domAlbum.documentElement().child("PAGE"); p; p = p.next_sibling("PAGE"))
        EXPECT_EQ(platform::Attr(p, "PAPERCOLOR"), QStringLiteral("0000FF")) << platform::Attr(p, "NR").toStdString();
    EXPECT_EQ(middleOf(main.frmPage(1)).blue(), 255);
    // One undo has to take back the paper colour on all pages and bring back the picture of the
    // step before, in the document as well as on the canvas.
    mnuUndo_Click();
    EXPECT_EQ(platform::Attr(domAlbum.documentElement().child("PAGE"), "BACKGROUND"), QStringLiteral("Green.jpg"));
    EXPECT_EQ(middleOf(main.frmPage(1)).green(), 255) << "the picture is back on the screen";
    mnuRedo_Click();
    EXPECT_EQ(middleOf(main.frmPage(1)).blue(), 255) << "and the paper colour again";

    // A pattern from the data folder's patterns.
    ASSERT_TRUE(QDir().mkpath(platform::NativePath(sDataFolder + QStringLiteral("Patterns"))));
    writePicture(sDataFolder + QStringLiteral("Patterns\\Red.png"), Qt::red);
    choose(main, "mnuChangeBackground", [](frmBackground& d) {
        // Patterns are listed in IkThumb1, library pictures in IkThumb2.
        const int red = numberOf(*d.IkThumb1, QStringLiteral("Red.png"));
        ASSERT_GT(red, 0);
        d.IkThumb1->Select(red);
        // Option 3 makes the pattern the look that OK applies; option 1 did the same for the paper
        // colour, and option 2 does it for the gradient in the next test.
        d.optBackground[3]->SetValue(true);
        d.cmdOK->Press();
    });
    EXPECT_EQ(platform::Attr(domAlbum.documentElement().child("PAGE"), "PATTERN"), QStringLiteral("Red.png"));
    EXPECT_EQ(middleOf(main.frmPage(1)).red(), 255);
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackgroundWindowTest, ACoverPartTakesAGradient) {
    frmVendaro& main = openCover("<PAGE NR=\"1\"/><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
    // Parts count from 1 here while ChildAt below counts from 0, so part 2 is the child at index
    // 1.
    selectPart(main, 2);
    choose(main, "mnuChangeBackground", [](frmBackground& d) {
        EXPECT_FALSE(d.chkAll->Visible()) << "no scope on a cover part";
        // Low byte first again: 0x0000FF is red and is stored as "FF0000". Green sits in the
        // middle byte and reads the same both ways.
        d.cmdGradient1->SetBackColor(0x0000FF);
        d.cmdGradient2->SetBackColor(0x00FF00);
        d.optBackground[2]->SetValue(true);
        // Orientation 0 is the horizontal one, stored as "H".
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
    // In the third library the underscore name is present but the chosen one ends in ".JPG", so
    // the two do not pair.
    const QStringList pair{"12.jpg", "12_.jpg"}, single{"12.jpg"}, upper{"12.JPG", "12_.jpg"};
    // An empty page1 means that the page got no background. Ticked rows put the chosen name on
    // both pages as it is, even "12_.jpg"; unticked rows sort the pair so that the plain name is
    // always on page 1, whichever half was chosen.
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
        // Window and album are loaded anew for each row, so no background from the row before can
        // satisfy a check.
        frmVendaro& main = loadSized();
        ASSERT_TRUE(openDocument(QStringLiteral("Card"), R"(<ALBUM PAGETYPE="CRD10" COVER="" VERSION="3.7v"><PAGE NR="1"/><PAGE NR="2"/></ALBUM>)"));
        sDataFolder = home.path() + QStringLiteral("/data/");
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        // The page number is set while the first tab is selected; changing to the second tab then
        // brings up page 2.
        iCurPage = 2;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        const QString folder = GetBGPath(1);
        ASSERT_TRUE(folder.endsWith(QStringLiteral("Backgrounds\\CRD10\\"))) << folder.toStdString();
        ASSERT_EQ(GetBGPath(2), folder) << "one library for both sides";
        // The library is emptied for each row. Otherwise "12_.jpg" from the pair rows would still
        // be there for the single rows, and the picture would find a partner.
        QDir(platform::NativePath(folder)).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(platform::NativePath(folder)));
        for (const QString& name : c.library) writePicture(folder + name, Qt::green);
        errors.clear();

        choose(main, c.from == From::Page ? "mnuChngBackground" : "mnuChangeBackgrounds", [&](frmBackground& d) {
            // From the all-pages command the box is hidden and stays unticked, which is why the
            // ticked rows all come from the page.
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


// Edit > Backgrounds of All Pages on the page view: the page shown takes the paper colour in place,
// keeping its frame controls, its binding marks, guides and grid; every other page's overview canvas
// and bitmap take it too, and the two pages the product passes over ("11A7": 1 and 22) keep theirs.
// One undo takes it all back.
TEST_F(BackgroundWindowTest, AllPagesPaperColourFollowsOnEveryViewWithoutRebuildingThePageShown) {
    frmVendaro& main = loadSized();
    QByteArray xml = "<ALBUM PAGETYPE=\"11A7\" COVER=\"W\" VERSION=\"3.7v\" PAPERCOLOR=\"FFFFFF\">";
    // Each page has its own white paper colour and two text frames. The two frames are what the
    // count of the page's controls is checked against further down.
    for (int p = 1; p <= 22; ++p)
        xml += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"FFFFFF\">"
               "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">One</TEXT>"
               "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"400\" WIDTH=\"800\" HEIGHT=\"200\">Two</TEXT></PAGE>";
    xml += "</ALBUM>";
    ASSERT_TRUE(openDocument(QStringLiteral("Looks"), xml));
    ASSERT_TRUE(sVersoFolder.isEmpty());
    // Snapping with a grid size gives the layer something to draw, so its loss or return can be
    // seen.
    bSnap2Grid = true;
    iGridSize = 10;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    iCurPage = 2;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    errors.clear();

    const QColor white(255, 255, 255), blue(0, 0, 255);
    // Kept by reference, so its address can be compared after OK to prove that the canvas was not
    // replaced.
    platform::PictureBox& shown = main.frmPage(2);
    // The frame controls of the page shown, by object.
    std::vector<const platform::Control*> frames;
    // Index 0 is left out of the count, which leaves the two text frames. Their addresses are
    // kept, because new controls with equal contents would look the same otherwise.
    for (int i : main.txtPage.Indices())
        if (i >= 1) frames.push_back(&main.txtPage(i));
    ASSERT_EQ(frames.size(), 2u);
    // Any pixel that is not fully transparent counts as drawn.
    const auto layerDrawn = [](platform::PictureBox& canvas) {
        const QImage& layer = canvas.Layer();
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                if (layer.pixelColor(x, y).alpha() > 0) return true;
        return false;
    };
    ASSERT_TRUE(layerDrawn(shown)) << "the grid is drawn";
    const bool holes = main.frmHoles && main.frmHoles->Visible();
    const bool lines = main.frmLines && main.frmLines->Visible();
    // A spot of the page shown that neither a frame nor the grid covers.
    const auto emptySpot = [&] {
        const QImage& layer = shown.Layer();
        for (int y = layer.height() - 3; y > layer.height() / 2; --y)
            for (int x = layer.width() - 3; x > layer.width() / 2; --x)
                if (layer.pixelColor(x, y).alpha() == 0) return QPoint(x, y);
        return QPoint(-1, -1);
    };
    // Found once and used for all three readings, so white, blue and white again come from the
    // same pixel.
    const QPoint spot = emptySpot();
    ASSERT_GE(spot.x(), 0);
    const auto shownAt = [&](QPoint p) { return QColor(shown.widget()->grab().toImage().pixel(p)); };
    ASSERT_EQ(shownAt(spot), white);
    // Reads the page's bitmap back from the album folder. A file that is missing or does not load
    // gives an invalid QColor, which equals neither white nor blue, so it fails the check. The
    // pixel lies just inside the lower right corner, away from the text.
    const auto bitmap = [](int page) {
        const QImage b(platform::NativePath(sAlbumsRoot + sAlbumName + u'\\' + PageBitmapFile(page)));
        return b.isNull() ? QColor() : QColor(b.pixel(b.width() - 2, b.height() - 2));
    };
    // Reads the picture the canvas holds, not the painted widget, with the same invalid colour
    // when there is none.
    const auto overview = [&](int page) {
        const QImage& picture = main.frmPage(page).Picture();
        return picture.isNull() ? QColor() : QColor(picture.pixel(picture.width() - 2, picture.height() - 2));
    };
    // Pages 1 and 22 are the ones passed over; 3 and 21 stand for those that change. All four have
    // to start white, or the later comparison would prove nothing.
    for (int p : {1, 3, 21, 22}) {
        ASSERT_EQ(overview(p), white) << p;
        ASSERT_EQ(bitmap(p), white) << p;
    }
    const int stack = iStack;

    choose(main, "mnuChangeBackgrounds", [](frmBackground& d) {
        d.optBackground[1]->SetValue(true);
        d.cmdPaperColor->SetBackColor(0xFF0000); // blue
        d.cmdOK->Press();
    });
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_EQ(&main.frmPage(2), &shown);
    std::vector<const platform::Control*> after;
    for (int i : main.txtPage.Indices())
        if (i >= 1) after.push_back(&main.txtPage(i));
    // Equal vectors mean the same objects in the same order, not merely as many frames as before.
    EXPECT_EQ(after, frames) << "the page shown keeps its frames";
    EXPECT_EQ(shownAt(spot), blue);
    EXPECT_TRUE(layerDrawn(shown)) << "the grid is drawn again";
    EXPECT_EQ(main.frmHoles && main.frmHoles->Visible(), holes);
    EXPECT_EQ(main.frmLines && main.frmLines->Visible(), lines);
    for (int p : {3, 21}) {
        EXPECT_EQ(overview(p), blue) << p;
        EXPECT_EQ(bitmap(p), blue) << p;
    }
    for (int p : {1, 22}) {
        EXPECT_EQ(overview(p), white) << "passed over: " << p;
        EXPECT_EQ(bitmap(p), white) << "passed over: " << p;
        // The document has to agree with the views: ChildAt counts from 0, so page 22 is the child
        // at 21.
        EXPECT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), p - 1), "PAPERCOLOR"), QStringLiteral("FFFFFF"));
    }
    // The root takes the new colour although two of its pages keep the old one.
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "PAPERCOLOR"), QStringLiteral("0000FF"));

    // The undo builds the other pages from the document again, as it does for every edit.
    mnuUndo_Click();
    EXPECT_EQ(iStack, stack);
    EXPECT_EQ(shownAt(spot), white);
    for (int p : {3, 21}) {
        // After the undo the colour is taken from the painted widget, not from Picture() as before
        // OK.
        const QImage drawn = main.frmPage(p).widget()->grab().toImage();
        EXPECT_EQ(QColor(drawn.pixel(drawn.width() - 2, drawn.height() - 2)), white) << p;
    }
    EXPECT_TRUE(errors.empty());
    // The setting is global and would otherwise stay on for the tests that follow.
    bSnap2Grid = false;
}

} // namespace
