// The cover type and binding dialogs on the real main window, opened from the Edit menu: what OK
// makes of the album's cover, tabs, margins and layout strip, the question before a cover holding
// pictures makes way for an empty one, and the undo that gives all of it back.
#include "canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "dialogs/frm_binding.h"
#include "dialogs/frm_cover.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using namespace relayouttest;

// Two layouts of each spiral-bound type (A4, A5) and of the special cover's LUX, three of each
// screw-post one.
const QByteArray kLayouts =
    "<STYLES>"
    "<STYLE TYPE=\"A4W\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"A4W\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"4000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"A4B\"><PICTURE LEFT=\"900\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"A4B\"><PICTURE LEFT=\"900\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"A4B\"><PICTURE LEFT=\"900\" TOP=\"500\" WIDTH=\"4000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"A5W\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"A5W\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"A5B\"><PICTURE LEFT=\"900\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"A5B\"><PICTURE LEFT=\"900\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"A5B\"><PICTURE LEFT=\"900\" TOP=\"500\" WIDTH=\"4000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"LUX\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"LUX\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"LUXB\"><PICTURE LEFT=\"900\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"LUXB\"><PICTURE LEFT=\"900\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\"/></STYLE>"
    "<STYLE TYPE=\"LUXB\"><PICTURE LEFT=\"900\" TOP=\"500\" WIDTH=\"4000\" HEIGHT=\"2000\"/></STYLE>"
    "</STYLES>";

// Four cover parts, as many as a "WP" cover has. Parts 1 and 3 hold a picture that names a file
// and parts 2 and 4 are empty, so framedPictures gives 2 and replacing this cover raises the
// question.
const QByteArray kFramedParts = "<PAGE NR=\"1\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\"/></PAGE>"
                                "<PAGE NR=\"2\"/>"
                                "<PAGE NR=\"3\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\"/></PAGE>"
                                "<PAGE NR=\"4\"/>";

// The same four parts without pictures: a cover that may be replaced with no question.
const QByteArray kEmptyParts = "<PAGE NR=\"1\"/><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/>";

// The tests drive the real window but read the outcome mostly from the modGlobal variables
// (sCover, bCoverDoc, domCover, sStyleType, iStack). Each test therefore starts with openProduct,
// which sets up an album on disk and opens it, and then changes it through coverTo, bindingTo or
// choose.
class CoverBindingWindowTest : public CoverRelayoutTest {
protected:
    void SetUp() override {
        CoverRelayoutTest::SetUp();
        addShippedSections({"[frmCover]", "[frmBinding]"}, "sChanged=(changed)");
        testsupport::Dialogs().Reset();
    }
    // Both dialogs are reached through a shared Instance(), so one left loaded by a failed test
    // would still be there for the next; it is unloaded here. The derived clean-up comes first and
    // the base fixture's TearDown last.
    void TearDown() override {
        testsupport::AnswerModal({});
        for (platform::Form* f : std::initializer_list<platform::Form*>{&frmCover::Instance(), &frmBinding::Instance()})
            if (f->IsLoaded()) f->Unload();
        // openProduct points these two globals at files below this test's home folder. They get
        // their earlier paths back so that later tests do not look for layouts there.
        sStylesFile = stylesFile;
        sStyles2File = styles2File;
        CoverRelayoutTest::TearDown();
    }
    // An album of two pages of the given product and cover (and cover document), opened on the
    // overview with a red Red.png beside it.
    frmVendaro& openProduct(const char* pageType, const char* cover, const QByteArray& coverParts = {}) {
        // The window has to be loaded before the paths below are set, since loading it chooses a
        // layout library of its own, which would otherwise win over kLayouts.
        frmVendaro& main = loadSized();
        // The layout library the album opens with, in place of the one the window found.
        sDataFolder = home.path() + QStringLiteral("/data/");
        QDir().mkpath(platform::NativePath(sDataFolder));
        sStylesFile = sDataFolder + QStringLiteral("Styles.xml");
        sStyles2File = sDataFolder + QStringLiteral("Styles2.xml");
        writeFile(platform::NativePath(sStylesFile), kLayouts);
        writeFile(platform::NativePath(sStyles2File), "<STYLES/>");
        const QString folder = sAlbumsRoot + QStringLiteral("Relayout"), base = folder + QStringLiteral("/Relayout");
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(base + QStringLiteral(".aml")),
                  "<ALBUM PAGETYPE=\"" + QByteArray(pageType) + "\" COVER=\"" + QByteArray(cover) +
                      "\" VERSION=\"3.7v\"><PAGE NR=\"1\"/><PAGE NR=\"2\"/></ALBUM>");
        // One test opens several albums, all under this same name. A cover document left by the
        // previous one would otherwise be found beside an album that was asked for without
        // coverParts.
        QFile::remove(platform::NativePath(base + QStringLiteral(".cml")));
        if (!coverParts.isEmpty()) writeFile(platform::NativePath(base + QStringLiteral(".cml")), "<COVER>" + coverParts + "</COVER>");
        writePicture(folder + QStringLiteral("\\Red.png"), Qt::red);
        // EXPECT and not ASSERT: a gtest ASSERT returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(open(QStringLiteral("Relayout"), base + QStringLiteral(".aml")));
        bTheme = false;
        // Errors noted while the window loads and the album opens are dropped, so a test's closing
        // check of errors covers what happened after its latest openProduct call.
        errors.clear();
        return main;
    }
    // The dialog opened from its Edit menu item, which the user sees and can press on the overview.
    template <class Dialog>
    static void choose(frmVendaro& main, const char* item, const std::function<void(Dialog&)>& answer) {
        platform::MenuItem* menu = main.Menu(QString::fromLatin1(item));
        // A failed ASSERT leaves only this function, not the test that called it; it keeps the
        // null item from being used in the next two checks.
        ASSERT_NE(menu, nullptr) << item;
        EXPECT_TRUE(menu->Visible()) << item;
        EXPECT_TRUE(menu->Enabled()) << item;
        dialogtest::OpenFromMenu<Dialog>(main, item, answer);
    }
    // Option 0 is the plain cover, 1 the photo cover and 2 the special one, "P". On a "W" album
    // option 1 gives "WP", and option 0 then gives "W" again.
    static void coverTo(frmVendaro& main, int option) {
        choose<frmCover>(main, "mnuChangeCover", [option](frmCover& d) {
            d.optChangeCover(option).SetValue(true);
            d.cmdOK->Click();
            if (d.IsLoaded()) d.cmdCancel->Click(); // a declined question leaves it open
        });
    }
    // Option 0 is "W", 1 is "B" and 2 the concealed "H". A photo cover keeps its photo variant
    // under the first two: "WP" with option 1 becomes "BP".
    static void bindingTo(frmVendaro& main, int option) {
        choose<frmBinding>(main, "mnuChangeBinding", [option](frmBinding& d) {
            d.optChangeBinding(option).SetValue(true);
            d.cmdOK->Click();
            if (d.IsLoaded()) d.cmdCancel->Click();
        });
    }
    // The keys come in strip order, so comparing the lists checks the order of the tabs as well as
    // their presence. The tab collection counts from 1.
    static QStringList tabKeys(frmVendaro& main) {
        QStringList keys;
        for (int i = 1; i <= main.TabStrip1->Tabs().Count(); ++i) keys << main.TabStrip1->Tabs()(i).Key();
        return keys;
    }
    // The layout buttons the strip shows.
    static int layoutButtons(frmVendaro& main) {
        // Index 0 of the control array is left out, and hidden buttons do not count. With kLayouts
        // an "A4W" album gives 2 and an "A4B" album 3, one button for each STYLE of that type.
        int n = 0;
        for (int i : main.optStyle.Indices())
            if (i > 0 && main.optStyle(i).Visible()) ++n;
        return n;
    }
    // Counts pictures that name a file; a frame with an empty FILE is no picture of the user's. It
    // reads the document it is given whatever bCoverDoc says, so it also sees the pictures of a
    // hidden cover.
    static int framedPictures(const platform::XmlDocument& cover) {
        int n = 0;
        for (pugi::xml_node part : cover.documentElement().children("PAGE"))
            for (pugi::xml_node pic : part.children("PICTURE"))
                if (!platform::Attr(pic, "FILE").isEmpty()) ++n;
        return n;
    }
    // The count runs on over the whole test, since the record is reset only in SetUp: a second
    // question in the same test makes it 2, not 1.
    static int questions() {
        int n = 0;
        for (const auto& shown : testsupport::Dialogs().shown)
            if (shown.kind == QStringLiteral("MsgBox")) ++n;
        return n;
    }
    // Searches from the newest entry back. Without any question it returns a text that matches no
    // real prompt, so the comparison fails with a readable message.
    static QString lastQuestion() {
        for (auto it = testsupport::Dialogs().shown.rbegin(); it != testsupport::Dialogs().shown.rend(); ++it)
            if (it->kind == QStringLiteral("MsgBox")) return it->prompt;
        return QStringLiteral("(no question)");
    }
    // The question promises nothing of Undo: the next view change empties the undo stack, and the
    // replaced cover's pictures count as unused from then on.
    static inline const QString kReplaceQuestion = QStringLiteral(
        "The cover holds your pictures or texts. The new cover starts empty: they are removed from the album. Change the cover?");
    // Copied when the fixture object is built, before SetUp and openProduct run, so these hold the
    // paths as they were before the test changed them.
    QString stylesFile = sStylesFile, styles2File = sStyles2File;
    // The two tabs every album here has, and one for each of the four parts of a "WP" cover. A
    // "BP" cover has two parts and ends at "tab4".
    const QStringList kFourCoverTabs{"tab1", "tab2", "tab3", "tab4", "tab5", "tab6"};
};

TEST_F(CoverBindingWindowTest, APhotoCoverWithPicturesGoesPlainAndBackAskingFirstAndUndoGivesThePicturesBack) {
    frmVendaro& main = openProduct("24A4", "WP", kFramedParts);
    ASSERT_EQ(tabKeys(main), kFourCoverTabs);
    ASSERT_EQ(framedPictures(domCover), 2);

    // Going plain takes the cover out of use but leaves domCover with its two pictures. That is
    // why this step asks nothing, and why the way back to a photo cover does.
    coverTo(main, 0);
    EXPECT_EQ(sCover, QStringLiteral("W"));
    EXPECT_FALSE(bCoverDoc);
    EXPECT_EQ(platform::Attr(domAlbum.documentElement(), "COVER"), QStringLiteral("W"));
    EXPECT_EQ(tabKeys(main), QStringList({"tab1", "tab2"}));
    EXPECT_FALSE(main.frmCvr.Exists(1)) << "no cover part stays loaded";
    EXPECT_EQ(questions(), 0) << "hiding the cover loses nothing";
    EXPECT_FALSE(bSaved);

    // Back to a photo cover: the hidden cover with its pictures would make way for an empty one.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbNo};
    // Taken after the first change, which has added its own step, so the comparison below concerns
    // the declined change alone.
    const int steps = iStack;
    coverTo(main, 1);
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(lastQuestion(), kReplaceQuestion);
    EXPECT_EQ(sCover, QStringLiteral("W")) << "declined: nothing changes";
    EXPECT_EQ(iStack, steps) << "and no undo step";
    EXPECT_EQ(framedPictures(domCover), 2);

    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    coverTo(main, 1);
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(sCover, QStringLiteral("WP"));
    EXPECT_TRUE(bCoverDoc);
    EXPECT_EQ(tabKeys(main), kFourCoverTabs);
    EXPECT_EQ(domCover.documentElement().select_nodes("PAGE").size(), 4u);
    EXPECT_EQ(framedPictures(domCover), 0) << "a new, empty cover";

    // Two changes went through and the declined one left no step, so two undos lead back to the
    // start: first "W" with the hidden pictures, then "WP" with the cover in use.
    mnuUndo_Click();
    EXPECT_EQ(sCover, QStringLiteral("W"));
    EXPECT_EQ(tabKeys(main), QStringList({"tab1", "tab2"}));
    EXPECT_EQ(framedPictures(domCover), 2) << "the replaced cover is back";
    mnuUndo_Click();
    EXPECT_EQ(sCover, QStringLiteral("WP"));
    EXPECT_TRUE(bCoverDoc);
    EXPECT_EQ(tabKeys(main), kFourCoverTabs);
    EXPECT_EQ(framedPictures(domCover), 2);
    // Selecting the front shows that undo restored a document the window can build its controls
    // from, not just the codes and the tab keys.
    selectPart(main, 1);
    ASSERT_TRUE(main.frmCvr.Exists(1));
    EXPECT_TRUE(main.picCvr.Exists(1)) << "the front's picture frame is built again";
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().location.toStdString();
}

TEST_F(CoverBindingWindowTest, TheBindingMovesTheMarginAndTheLayoutStripAndUndoMovesThemBack) {
    frmVendaro& main = openProduct("24A4", "W");
    ASSERT_EQ(sStyleType, QStringLiteral("A4W"));
    EXPECT_EQ(layoutButtons(main), 2);
    EXPECT_EQ(lBindingMargin, 262);

    // "W" to "B" moves the margin from 10 mm to 22 mm, 262 to 577 units, and the layout type from
    // "A4W" to "A4B". The strip has to be refilled for it: 2 buttons become 3, which is why
    // kLayouts gives the two types different numbers of layouts.
    bindingTo(main, 1);
    EXPECT_EQ(sCover, QStringLiteral("B"));
    EXPECT_EQ(iBindingMarginMM, 22);
    EXPECT_EQ(lBindingMargin, 577);
    EXPECT_EQ(sStyleType, QStringLiteral("A4B"));
    EXPECT_EQ(layoutButtons(main), 3) << "the strip offers the screw-post layouts";
    EXPECT_FALSE(bSaved);

    mnuUndo_Click();
    EXPECT_EQ(sCover, QStringLiteral("W"));
    EXPECT_EQ(lBindingMargin, 262);
    EXPECT_EQ(sStyleType, QStringLiteral("A4W"));
    EXPECT_EQ(layoutButtons(main), 2);
    // Redo has to refill the strip too, not only set the cover code again.
    mnuRedo_Click();
    EXPECT_EQ(sCover, QStringLiteral("B"));
    EXPECT_EQ(layoutButtons(main), 3);
    EXPECT_TRUE(errors.empty()) << errors.front().location.toStdString();
}

TEST_F(CoverBindingWindowTest, APhotoCoverKeepsItsVariantAcrossBindingsWithANewCoverAndEndsWithTheConcealedOne) {
    frmVendaro& main = openProduct("24A4", "WP", kEmptyParts);
    // "WP" becomes "BP", whose new cover document has two parts instead of four, so "tab5" and
    // "tab6" go. Undo has to bring back the document together with the code, or tabs and parts
    // would no longer match.
    bindingTo(main, 1);
    EXPECT_EQ(sCover, QStringLiteral("BP"));
    EXPECT_EQ(tabKeys(main), QStringList({"tab1", "tab2", "tab3", "tab4"}));
    EXPECT_EQ(domCover.documentElement().select_nodes("PAGE").size(), 2u);
    EXPECT_EQ(questions(), 0) << "an empty cover is replaced without asking";
    mnuUndo_Click();
    EXPECT_EQ(sCover, QStringLiteral("WP"));
    EXPECT_EQ(tabKeys(main), kFourCoverTabs);
    EXPECT_EQ(domCover.documentElement().select_nodes("PAGE").size(), 4u);

    // A photo cover holding pictures asks the same question before its new cover.
    frmVendaro& framed = openProduct("24A4", "WP", kFramedParts);
    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
    bindingTo(framed, 1);
    // Still the first question of the test, as the empty cover above was replaced without one.
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(lastQuestion(), kReplaceQuestion);
    EXPECT_EQ(sCover, QStringLiteral("BP"));
    EXPECT_EQ(framedPictures(domCover), 0);

    // On A5 the concealed binding is offered: the photo cover ends, the spiral margin stays.
    frmVendaro& a5 = openProduct("20A5", "WP", kEmptyParts);
    // "H" has no photo variant, so the cover document goes out of use. On A5 it shares 10 mm and
    // "A5W" with "W", so margin and layout type stay although the code changes.
    bindingTo(a5, 2);
    EXPECT_EQ(sCover, QStringLiteral("H"));
    EXPECT_FALSE(bCoverDoc);
    EXPECT_EQ(tabKeys(a5), QStringList({"tab1", "tab2"}));
    EXPECT_EQ(iBindingMarginMM, 10);
    EXPECT_EQ(sStyleType, QStringLiteral("A5W"));
    EXPECT_TRUE(errors.empty()) << errors.front().location.toStdString();
}

TEST_F(CoverBindingWindowTest, APlainCoverInPlaceOfTheSpecialOneTakesTheScrewPostLayouts) {
    frmVendaro& main = openProduct("20LUX", "P");
    ASSERT_EQ(sStyleType, QStringLiteral("LUX"));
    EXPECT_EQ(layoutButtons(main), 2);
    // A case where the cover dialog alone changes the layout type: on LUX the "P" cover uses "LUX"
    // and "B" uses "LUXB". On A5 both use "A5B", and the same choice would leave the strip as it
    // is.
    coverTo(main, 0);
    EXPECT_EQ(sCover, QStringLiteral("B"));
    EXPECT_EQ(sStyleType, QStringLiteral("LUXB"));
    EXPECT_EQ(layoutButtons(main), 3) << "the strip follows the new layout type";
    EXPECT_EQ(tabKeys(main), QStringList({"tab1", "tab2"}));
    EXPECT_TRUE(errors.empty()) << errors.front().location.toStdString();
}

// A new cover type whose pages keep their layout type leaves the layout strip as it is (the same
// buttons); the tabs follow the new cover.
TEST_F(CoverBindingWindowTest, ACoverThatKeepsTheLayoutTypeLeavesTheLayoutStripAlone) {
    frmVendaro& main = openProduct("24A4", "W");
    ASSERT_EQ(sStyleType, QStringLiteral("A4W"));
    // Collects the addresses of the buttons. A strip built again for the same type would also show
    // 2 buttons, so the count could not tell the difference; comparing the control objects can.
    const auto buttons = [&] {
        std::vector<const platform::Control*> out;
        for (int i : main.optStyle.Indices())
            if (i > 0) out.push_back(&main.optStyle(i));
        return out;
    };
    const std::vector<const platform::Control*> before = buttons();
    ASSERT_EQ(before.size(), 2u);
    coverTo(main, 1);
    EXPECT_EQ(sCover, QStringLiteral("WP"));
    EXPECT_EQ(tabKeys(main), kFourCoverTabs);
    EXPECT_EQ(sStyleType, QStringLiteral("A4W"));
    EXPECT_EQ(buttons(), before) << "the strip is not built again";
    EXPECT_EQ(layoutButtons(main), 2);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty()) << errors.front().location.toStdString();
}

TEST_F(CoverBindingWindowTest, TheDialogsOpenOnTheAlbumsCodeAndCancelChangesNothing) {
    frmVendaro& main = openProduct("24A4", "B");
    const int steps = iStack;
    // Set by hand so that a cancelled dialog that still marked the album as changed would show up
    // in the check at the end.
    bSaved = true;
    choose<frmCover>(main, "mnuChangeCover", [](frmCover& d) {
        EXPECT_TRUE(d.optChangeCover(0).Value());
        EXPECT_EQ(d.optChangeCover(0).Caption(), QStringLiteral("Standard cover for screw-post binding"));
        EXPECT_TRUE(d.optChangeCover(2).Visible()) << "A4 without PRO offers the special cover";
        // Another option is chosen before Cancel, here and in the binding dialog below. Had either
        // choice been applied, the code would no longer be "B": the photo cover gives "BP" and
        // binding 0 gives "W".
        d.optChangeCover(1).SetValue(true);
        d.cmdCancel->Click();
    });
    choose<frmBinding>(main, "mnuChangeBinding", [](frmBinding& d) {
        // Code "B" opens this dialog on option 1, while the cover dialog above opens on option 0,
        // because "B" is a plain cover with screw-post binding.
        EXPECT_TRUE(d.optChangeBinding(1).Value());
        EXPECT_FALSE(d.optChangeBinding(2).Enabled()) << "A4 has no concealed binding";
        d.optChangeBinding(0).SetValue(true);
        d.cmdCancel->Click();
    });
    EXPECT_EQ(sCover, QStringLiteral("B"));
    EXPECT_EQ(iStack, steps);
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(tabKeys(main), QStringList({"tab1", "tab2"}));
}

} // namespace
