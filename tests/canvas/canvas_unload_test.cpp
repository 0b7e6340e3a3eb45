// Taking the controls of pages, cover parts and single frames down: exactly the slot range of the part,
// every kind, contents before containers, element 0 never; the frame's picture kept for its rebuild.
#include "editor/main_window_fixture.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/pages.h"
#include "canvas/view_state.h"
#include "support/recording_dialogs.h"

#include <functional>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// One kind of control of a part, loaded into the place the canvas builder gives it.
struct Kind {
    // Used in SCOPED_TRACE and failure messages only, so that a failing slot can be traced to its
    // control array.
    QString name;
    // Slots each part owns. Part p holds the indices (p - 1) * perPart + 1 to p * perPart, so with
    // 4 per part page 2 holds 5 to 8. Index 0 is the template and belongs to no part.
    int perPart;
    // The two functions hide the control type, which lets arrays of different controls stand in
    // one vector and be checked by the same loops.
    std::function<bool(int)> exists;
    std::function<void(int index, int part)> load;
};

// The lambdas hold the array by reference, so a Kind must not outlive the window it was made from.
// The container rule is copied, and it is asked for the container only at load time, when the
// enclosing frame already exists.
template <class T, class Into>
Kind MakeKind(const char* name, int perPart, platform::ControlArray<T>& array, Into into) {
    return {QString::fromLatin1(name), perPart, [&array](int i) { return array.Exists(i); },
            [&array, into](int i, int part) {
                // A repeated load of the same slot is allowed. It happens when a part has a single
                // slot, since its first and last index are then the same.
                if (!array.Exists(i)) array.Load(i);
                // Runs for a control that already existed too, so after load() the control stands
                // in the container of its kind whatever its history.
                array(i).SetContainer(into(i, part));
            }};
}

// Shrinks the slots per part to a few, so that the edges of three parts lie close together and
// whole ranges can be walked quickly. The limits are globals that other tests read too, which is
// why they are saved and put back.
class CanvasUnloadTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The fixture's own set-up comes first, so the limits saved below are the ones it leaves
        // behind.
        MainWindowTest::SetUp();
        savedPic = iMaxPic;
        savedTxt = iMaxTxt;
        // The two limits differ on purpose of the checks: page 2 holds pictures 5 to 8 but texts 4
        // to 6. A loop that took the picture limit for texts would spare slot 4 and take slot 7,
        // which is page 3's.
        iMaxPic = 4;
        iMaxTxt = 3;
    }
    void TearDown() override {
        iMaxPic = savedPic;
        iMaxTxt = savedTxt;
        // Single tests switch the theme on or choose a cover part. Both are globals and would
        // otherwise carry over into the next test.
        bTheme = false;
        iCurCover = 0;
        MainWindowTest::TearDown();
    }

    // Gives a window with the canvases of pages and cover parts 1 to parts, but no frames on them.
    // The Exists checks leave a canvas alone that is already loaded, so the helper does not depend
    // on what loadSized() built.
    frmVendaro& window(int parts = 3) {
        frmVendaro& w = loadSized();
        for (int p = 1; p <= parts; ++p) {
            if (!w.frmPage.Exists(p)) w.frmPage.Load(p);
            if (!w.optPage.Exists(p)) w.optPage.Load(p);
            if (!w.gifFG.Exists(p)) w.gifFG.Load(p);
            if (!w.frmCvr.Exists(p)) w.frmCvr.Load(p);
        }
        return w;
    }

    // In the order a builder loads them: containers first.
    static std::vector<Kind> PageKinds(frmVendaro& w) {
        // Two container rules serve the list: a frame standing directly on the page looks only at
        // the part number, while contents look only at the slot and go into the frame with their
        // own index.
        const auto canvas = [&w](int, int p) { return &w.frmPage(p); };
        // The order matters to LoadEdges: picPage(i) asks for frmPicPage(i) as its container, so
        // that kind must come earlier in the list. The limits are copied into each Kind here, so
        // the list has to be made after SetUp has changed them.
        return {MakeKind("frmPicPage", iMaxPic, w.frmPicPage, canvas),
                MakeKind("picPage", iMaxPic, w.picPage, [&w](int i, int) { return &w.frmPicPage(i); }),
                MakeKind("shpPicPage", iMaxPic, w.shpPicPage, [&w](int i, int) { return &w.frmPicPage(i); }),
                MakeKind("framePicPage", iMaxPic, w.framePicPage, [&w](int i, int) { return &w.frmPicPage(i); }),
                MakeKind("frmPicPageRot", iMaxPic, w.frmPicPageRot, canvas),
                MakeKind("picPageRot", iMaxPic, w.picPageRot, [&w](int i, int) { return &w.frmPicPageRot(i); }),
                MakeKind("img_ori", iMaxPic, w.img_ori, canvas),
                MakeKind("gifClipart", iMaxPic, w.gifClipart, canvas),
                MakeKind("frmTxtPage", iMaxTxt, w.frmTxtPage, canvas),
                MakeKind("txtPage", iMaxTxt, w.txtPage, [&w](int i, int) { return &w.frmTxtPage(i); }),
                MakeKind("txtPageRot", iMaxTxt, w.txtPageRot, canvas),
                MakeKind("shpTxtPage", iMaxTxt, w.shpTxtPage, [&w](int i, int) { return &w.frmTxtPage(i); }),
                MakeKind("ftxtPage", kMaxFixedTxt, w.ftxtPage, canvas),
                MakeKind("fpicPage", kMaxFixedPic, w.fpicPage, canvas)};
    }
    // The same scheme for cover parts, with the cover's own arrays. There is no counterpart here
    // to img_ori, ftxtPage and fpicPage, which only the page list has.
    static std::vector<Kind> CoverKinds(frmVendaro& w) {
        const auto canvas = [&w](int, int p) { return &w.frmCvr(p); };
        return {MakeKind("frmPicCvr", iMaxPic, w.frmPicCvr, canvas),
                MakeKind("picCvr", iMaxPic, w.picCvr, [&w](int i, int) { return &w.frmPicCvr(i); }),
                MakeKind("shpPicCvr", iMaxPic, w.shpPicCvr, [&w](int i, int) { return &w.frmPicCvr(i); }),
                MakeKind("framePicCvr", iMaxPic, w.framePicCvr, [&w](int i, int) { return &w.frmPicCvr(i); }),
                MakeKind("frmPicCvrRot", iMaxPic, w.frmPicCvrRot, canvas),
                MakeKind("picCvrRot", iMaxPic, w.picCvrRot, [&w](int i, int) { return &w.frmPicCvrRot(i); }),
                MakeKind("gifClipartCvr", iMaxPic, w.gifClipartCvr, canvas),
                MakeKind("frmTxtCvr", iMaxTxt, w.frmTxtCvr, canvas),
                MakeKind("txtCvr", iMaxTxt, w.txtCvr, [&w](int i, int) { return &w.frmTxtCvr(i); }),
                MakeKind("txtCvrRot", iMaxTxt, w.txtCvrRot, canvas),
                MakeKind("shpTxtCvr", iMaxTxt, w.shpTxtCvr, [&w](int i, int) { return &w.frmTxtCvr(i); })};
    }
    // The first and last slot of each part: the edges of the ranges are where an off-by-one shows.
    static void LoadEdges(const std::vector<Kind>& kinds, int parts) {
        // The kinds form the outer loop, so the frames of all parts are there before the first of
        // their contents is loaded.
        for (const Kind& k : kinds)
            for (int p = 1; p <= parts; ++p) {
                // With 4 slots per part, page 2 gets 5 and 8; with 3 it gets 4 and 6. The
                // neighbouring edges, 4 and 9 or 3 and 7, belong to pages 1 and 3 and must survive
                // when page 2 is emptied.
                k.load((p - 1) * k.perPart + 1, p);
                k.load(p * k.perPart, p);
            }
    }
    // Expects the edge slots loaded by LoadEdges to be missing for the part "gone" and present for
    // the others. Passing 0 names no part, so then every edge slot has to be there.
    static void ExpectOnlyPartGone(const std::vector<Kind>& kinds, int parts, int gone) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE(k.name.toStdString());
            // Index 0 is checked for each kind because a range that starts one too low would reach
            // it when part 1 is emptied.
            EXPECT_TRUE(k.exists(0)) << "the template stays";
            for (int p = 1; p <= parts; ++p)
                for (int i : {(p - 1) * k.perPart + 1, p * k.perPart}) EXPECT_EQ(k.exists(i), p != gone) << "part " << p << ", index " << i;
        }
    }

    int16_t savedPic = 0, savedTxt = 0;
};

TEST_F(CanvasUnloadTest, UnloadPageTakesEveryKindOfItsSlotRangeAndNothingElse) {
    frmVendaro& w = window();
    const std::vector<Kind> kinds = PageKinds(w);
    LoadEdges(kinds, 3);
    // The canvas gets a picture first; without it the later check for a null picture would hold
    // even if UnloadPage never touched it.
    w.frmPage(2).SetPicture(QImage(4, 4, QImage::Format_RGB32));
    // These two belong to the window and not to the page. They are put on the very canvas that is
    // emptied, where they must be moved away and not unloaded.
    w.picDyn->SetContainer(&w.frmPage(2));
    w.frmHoles->SetContainer(&w.frmPage(2));
    w.frmHoles->SetVisible(true);
    // Drops what building the window may have reported, so that the check at the end speaks of the
    // unloading alone.
    errors.clear();

    w.UnloadPage(2);
    ExpectOnlyPartGone(kinds, 3, 2);
    // The canvas, its strip button and its foreground stay, the canvas without a picture.
    EXPECT_TRUE(w.frmPage.Exists(2));
    // The strip button and foreground are loaded per page like the frames, but with one slot each.
    // They are no part of PageKinds, hence the separate checks.
    EXPECT_TRUE(w.optPage.Exists(2));
    EXPECT_TRUE(w.gifFG.Exists(2));
    EXPECT_TRUE(w.frmPage(2).Picture().isNull());
    // The tools are back in the page area, the binding marks hidden.
    EXPECT_EQ(w.picDyn->Parent(), static_cast<platform::Container*>(w.picPages));
    // Parent() is compared as a Container pointer, so the picture box has to be converted to that
    // base before the two addresses can be compared.
    EXPECT_EQ(w.frmHoles->Parent(), static_cast<platform::Container*>(w.picPages));
    EXPECT_FALSE(w.frmHoles->Visible());
    EXPECT_TRUE(errors.empty());

    // Again on the emptied page: nothing is left to take and nothing is reported.
    w.UnloadPage(2);
    // The second call finds empty slots throughout its range, so each kind has to be tested for
    // existence before it is unloaded.
    ExpectOnlyPartGone(kinds, 3, 2);
    EXPECT_TRUE(errors.empty());
}

// Another page or part emptied (rebuilt for the overview) leaves the window's tools and the guide and
// mark layers where they lie, shown; the part they lie on gives them back.
TEST_F(CanvasUnloadTest, ToolsAndLayersLeaveOnlyTheCanvasTheyLieOn) {
    frmVendaro& w = window();
    const auto* home = static_cast<platform::Container*>(w.picPages);
    // The tools always lie on page 2 or cover part 2. Emptying a neighbour must leave them there,
    // and only emptying number 2 itself sends them home.
    const struct {
        bool cover;
        int emptied;
        bool taken;
    } cases[] = {{false, 1, false}, {false, 3, false}, {false, 2, true}, {true, 1, false}, {true, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.cover ? "cover part " : "page ") << c.emptied);
        platform::PictureBox& shown = c.cover ? w.frmCvr(2) : w.frmPage(2);
        // The tools are placed and shown anew for each case, because the case before may have
        // moved them to the page area and hidden the marks.
        for (platform::Control* tool : std::initializer_list<platform::Control*>{w.picDyn, w.frmLines, w.frmHoles}) {
            tool->SetContainer(&shown);
            tool->SetVisible(true);
        }
        c.cover ? w.UnloadCover(c.emptied) : w.UnloadPage(int16_t(c.emptied));
        const platform::Container* expected = c.taken ? home : &shown;
        EXPECT_EQ(w.picDyn->Parent(), expected);
        EXPECT_EQ(w.frmLines->Parent(), expected);
        EXPECT_EQ(w.frmHoles->Parent(), expected);
        // Expected hidden in one case only, page 2 emptied while the marks lie on it. When cover
        // part 2 is emptied they move home as well but stay visible.
        EXPECT_EQ(w.frmHoles->Visible(), !c.taken || c.cover) << "a page that held the marks hides them";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasUnloadTest, UnloadCoverTakesOnlyItsPartsFramesAndLeavesThePages) {
    frmVendaro& w = window();
    // Both lists are loaded with the same slot numbers, so a cover routine that reached into a
    // page array would take controls that the page check below misses.
    const std::vector<Kind> cover = CoverKinds(w), pages = PageKinds(w);
    LoadEdges(cover, 3);
    LoadEdges(pages, 3);
    w.frmCvr(2).SetPicture(QImage(4, 4, QImage::Format_RGB32));
    errors.clear();

    w.UnloadCover(2);
    ExpectOnlyPartGone(cover, 3, 2);
    // No part number is 0, so this demands that the edge slots of all three pages are still there.
    ExpectOnlyPartGone(pages, 3, 0);
    EXPECT_TRUE(w.frmCvr.Exists(2));
    EXPECT_TRUE(w.frmCvr(2).Picture().isNull());
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasUnloadTest, ThemedIconsGoWithThePageThatHoldsThem) {
    frmVendaro& w = window();
    bTheme = true;
    // The icons are numbered 1 to 12 regardless of the page, so their slot says nothing about
    // where they lie. Only their container, page 2, ties them to a page.
    for (int i = 1; i <= 12; ++i) {
        w.imgInterface.Load(i);
        w.imgInterface(i).SetContainer(&w.frmPage(2));
    }
    // A bare themed picture has no frame container; it goes with its slot all the same.
    w.picPage.Load(5);
    // With 4 picture slots per page, slot 5 is the first of page 2 and slot 1 the first of page 1.
    // Both pictures stand directly on the canvas, without the frame that PageKinds would give
    // them.
    w.picPage(5).SetContainer(&w.frmPage(2));
    w.picPage.Load(1);
    w.picPage(1).SetContainer(&w.frmPage(1));
    errors.clear();

    w.UnloadPage(1); // another page flattened into its bitmap: the edited page keeps its icons
    // The twelve icons and the template: emptying page 1 must take none of them, although the
    // theme is on.
    EXPECT_EQ(w.imgInterface.Count(), 13);
    EXPECT_FALSE(w.picPage.Exists(1));
    EXPECT_TRUE(w.picPage.Exists(5));

    w.UnloadPage(2);
    // Here the page that holds the icons goes, so the array shrinks to its template.
    EXPECT_EQ(w.imgInterface.Indices(), std::vector<int>{0});
    EXPECT_FALSE(w.picPage.Exists(5));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasUnloadTest, UnloadPicKeepsThePictureHiddenInTheShownCanvas) {
    frmVendaro& w = window();
    const std::vector<Kind> kinds = PageKinds(w);
    LoadEdges(kinds, 3);
    // The shown page decides where the kept picture goes, so it is set before the frame is
    // unloaded.
    iCurPage = 2;
    const int slot = 5; // page 2's first picture slot, a turned frame as well
    // Made visible first, so that finding it hidden afterwards proves that UnloadPic did it.
    w.picPage(slot).SetVisible(true);
    errors.clear();

    w.UnloadPic(slot);
    // The picture lay inside frmPicPage(5), which is unloaded. It can only survive if it is moved
    // to another container before its frame goes.
    ASSERT_TRUE(w.picPage.Exists(slot));
    EXPECT_FALSE(w.picPage(slot).Visible());
    EXPECT_EQ(w.picPage(slot).Parent(), &w.frmPage(2));
    // One list can hold only pointers of one type, so the arrays of other control types are
    // checked on their own below.
    for (auto* gone : {&w.frmPicPage, &w.framePicPage, &w.picPageRot}) EXPECT_FALSE(gone->Exists(slot));
    EXPECT_FALSE(w.shpPicPage.Exists(slot));
    EXPECT_FALSE(w.frmPicPageRot.Exists(slot));
    // Slot 8 is the last picture slot of page 2. UnloadPic works on a single slot, unlike
    // UnloadPage, which clears 5 to 8.
    EXPECT_TRUE(w.frmPicPage.Exists(slot + 3)) << "the page's other frame stays";

    // A frame that is not turned, and an index that holds nothing: skipped without a word.
    w.UnloadPic(slot + 3);
    // On this second call slot 5 holds nothing but the kept picture. Its frame, border and turned
    // holder are gone, and asking for them must not report an error.
    w.UnloadPic(slot);
    // Three pages of 4 slots end at 12, so 77 lies beyond all that was loaded.
    w.UnloadPic(77);
    EXPECT_FALSE(w.frmPicPage.Exists(slot + 3));
    EXPECT_TRUE(errors.empty());

    // Unloading the page takes the kept pictures along.
    w.UnloadPage(2);
    // The kept pictures no longer have a frame around them, so UnloadPage has to find them by
    // their slot and not through their container.
    EXPECT_FALSE(w.picPage.Exists(slot));
    EXPECT_FALSE(w.picPage.Exists(slot + 3));
}

TEST_F(CanvasUnloadTest, UnloadPicCvrKeepsThePictureInTheShownCoverPart) {
    frmVendaro& w = window();
    LoadEdges(CoverKinds(w), 3);
    // Slot 5 belongs to part 2, whose slots are 5 to 8, but part 3 is the one shown. The check on
    // the parent below therefore tells the shown part from the slot's own part.
    iCurCover = 3;
    errors.clear();
    w.UnloadPicCvr(5); // a frame of the second cover part, while the third is shown
    ASSERT_TRUE(w.picCvr.Exists(5));
    EXPECT_EQ(w.picCvr(5).Parent(), &w.frmCvr(3));
    EXPECT_FALSE(w.frmPicCvr.Exists(5));
    EXPECT_FALSE(w.frmPicCvrRot.Exists(5));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasUnloadTest, UnloadTxtTakesOneTextFrameAndIgnoresEmptySlots) {
    frmVendaro& w = window();
    LoadEdges(PageKinds(w), 3);
    LoadEdges(CoverKinds(w), 3);
    errors.clear();
    // With 3 text slots per part, 4 is the first slot of part 2 and 6 its last. The page and the
    // cover lose different ones, so a call that took from the wrong array shows in the two checks
    // that 6 and 4 remain.
    w.UnloadTxt(4);
    w.UnloadTxtCvr(6);
    for (int i : {4}) EXPECT_FALSE(w.txtPage.Exists(i) || w.txtPageRot.Exists(i) || w.frmTxtPage.Exists(i));
    for (int i : {6}) EXPECT_FALSE(w.txtCvr.Exists(i) || w.txtCvrRot.Exists(i) || w.frmTxtCvr.Exists(i));
    EXPECT_TRUE(w.frmTxtPage.Exists(6));
    EXPECT_TRUE(w.frmTxtCvr.Exists(4));
    // Index 0 is the template and must be refused. Index 2 lies between the edges 1 and 3 and was
    // never loaded, and 500 is beyond every part.
    for (int i : {0, 2, 500}) {
        w.UnloadTxt(i);
        w.UnloadTxtCvr(i);
    }
    EXPECT_TRUE(w.txtPage.Exists(0));
    EXPECT_TRUE(w.frmTxtCvr.Exists(0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasUnloadTest, UnloadPagesLeavesOnlyTheTemplates) {
    frmVendaro& w = window();
    const std::vector<Kind> pages = PageKinds(w), cover = CoverKinds(w);
    LoadEdges(pages, 3);
    LoadEdges(cover, 3);
    // An icon and a hole mark are added because they follow no slots per part, yet must also go
    // when everything is unloaded.
    w.imgInterface.Load(1);
    w.imgInterface(1).SetContainer(&w.frmPage(1));
    w.shpHole.Load(1);
    // The tools lie on canvases that are about to be unloaded themselves. They must be moved home
    // before that, or they would go down with their container.
    w.picDyn->SetContainer(&w.frmPage(1));
    w.frmLines->SetContainer(&w.frmCvr(1));
    w.frmMovable->SetContainer(&w.frmPage(2));
    // Shown beforehand, so that the check for the hidden block has something to tell.
    w.frmMovable->SetVisible(true);
    // The lists follow the control arrays: entry 0 is empty, like template 0, and the file names
    // start at 1.
    arrPic = QStringList{QString(), QStringLiteral("a.jpg"), QStringLiteral("b.jpg")};
    arrPicCvr = QStringList{QString(), QStringLiteral("c.jpg")};
    errors.clear();

    w.UnloadPages();
    for (const std::vector<Kind>* kinds : {&pages, &cover})
        for (const Kind& k : *kinds) {
            EXPECT_TRUE(k.exists(0)) << k.name.toStdString();
            // Here every slot is walked and not just the edges: 1 to 12 for pictures, 1 to 9 for
            // texts. None may be left in any part.
            for (int i = 1; i <= 3 * k.perPart; ++i) EXPECT_FALSE(k.exists(i)) << k.name.toStdString() << i;
        }
    // A generic lambda, since the arrays hold different control types. Comparing the whole index
    // list also catches a control left beyond the slots the test loaded.
    const auto onlyTemplate = [](const auto& array) { return array.Indices() == std::vector<int>{0}; };
    EXPECT_TRUE(onlyTemplate(w.frmPage));
    EXPECT_TRUE(onlyTemplate(w.frmCvr));
    EXPECT_TRUE(onlyTemplate(w.optPage));
    EXPECT_TRUE(onlyTemplate(w.gifFG));
    EXPECT_TRUE(onlyTemplate(w.imgInterface));
    EXPECT_TRUE(onlyTemplate(w.shpHole));
    // The lists are cut back to entry 0 and not emptied, so that index 1 is again the first free
    // place.
    EXPECT_EQ(arrPic, QStringList{QString()});
    EXPECT_EQ(arrPicCvr, QStringList{QString()});
    EXPECT_EQ(w.picDyn->Parent(), static_cast<platform::Container*>(w.picPages));
    EXPECT_EQ(w.frmLines->Parent(), static_cast<platform::Container*>(w.picPages));
    EXPECT_FALSE(w.frmMovable->Visible()) << "the text block survives its page, hidden";
    EXPECT_TRUE(errors.empty());

    // With nothing built nothing is unloaded, and the picture lists still end with one empty entry.
    arrPic.clear();
    // The list starts without any entry here, so UnloadPages has to put the empty one in and
    // cannot rely on finding it.
    w.UnloadPages();
    EXPECT_EQ(arrPic, QStringList{QString()});
    EXPECT_TRUE(onlyTemplate(w.frmPage));
    EXPECT_TRUE(errors.empty());
}

// A page built from its document in the page view: after UnloadPage no frame control is left on it.
TEST_F(CanvasUnloadTest, ABuiltPageKeepsNoControlOfItsOwn) {
    // Takes the bare window and not window(), so that the canvases and frames come from the
    // program's own builder.
    frmVendaro& w = loadSized();
    const QString path = writeAlbum(QStringLiteral("Trip"), QStringLiteral("24A4"), QStringLiteral("WP"), 2);
    ASSERT_TRUE(open(QStringLiteral("Trip"), path));
    pugi::xml_node page = domAlbum.documentElement().first_child();
    // The parsed fragment lives only for the length of the call, so a deep copy of its element is
    // hung into the album's page.
    const auto add = [&](const char* xml) {
        pugi::xml_document d;
        d.load_string(xml);
        page.append_copy(d.first_child());
    };
    add("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"2000\" HEIGHT=\"2000\"/>");
    add("<PICTURE LEFT=\"3000\" TOP=\"0\" WIDTH=\"2000\" HEIGHT=\"2000\" WIDTH2=\"2000\" HEIGHT2=\"2000\" ROTATION=\"12.0\"/>");
    add("<CLIPART LEFT=\"0\" TOP=\"3000\" WIDTH=\"1000\" HEIGHT=\"1000\"/>");
    // The tab is chosen after the elements were added, because the page is built from the document
    // at that moment. The assertions below make sure that there is something to unload.
    w.TabStrip1->SetSelectedItem(w.TabStrip1->Tabs()(QStringLiteral("tab2")));
    ASSERT_EQ(iCurPage, 1);
    ASSERT_TRUE(w.frmPicPage.Exists(1));
    ASSERT_TRUE(w.txtPage.Exists(1));
    // Whether page 2 has been built as well is recorded and not assumed. Slot iMaxTxt + 1 is its
    // first text slot, 4 with the limit of 3.
    const bool secondBuilt = w.frmTxtPage.Exists(iMaxTxt + 1);
    errors.clear();

    w.UnloadPage(1);
    // Walks the slots that still exist and rejects those from 1 to the limit, which are page 1's.
    // Index 0 and the slots of other pages pass.
    for (auto* a : {&w.frmPicPage, &w.picPageRot, &w.framePicPage})
        for (int i : a->Indices()) EXPECT_FALSE(i >= 1 && i <= iMaxPic) << i;
    for (int i : w.gifClipart.Indices()) EXPECT_FALSE(i >= 1 && i <= iMaxPic) << i;
    for (auto* a : {&w.frmTxtPage, &w.txtPageRot})
        for (int i : a->Indices()) EXPECT_FALSE(i >= 1 && i <= iMaxTxt) << i;
    for (int i : w.txtPage.Indices()) EXPECT_FALSE(i >= 1 && i <= iMaxTxt) << i;
    for (int i : w.picPage.Indices()) EXPECT_FALSE(i >= 1 && i <= iMaxPic) << i;
    EXPECT_EQ(w.frmTxtPage.Exists(iMaxTxt + 1), secondBuilt) << "page 2 is left as it was";
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

TEST_F(CanvasUnloadTest, OneKindOfOnePartGoesAlone) {
    frmVendaro& w = window();
    // The first and last clip-art slots of parts 1 and 2, at 4 slots each. The controls get no
    // container, so what goes is decided by the slot range.
    for (int i : {1, 4, 5, 8}) {
        w.gifClipart.Load(i);
        w.gifClipartCvr.Load(i);
    }
    // The last text slot of part 1 and both edges of part 2, at 3 slots each: 3 must survive when
    // part 2 is emptied, 4 and 6 must not.
    for (int i : {3, 4, 6}) {
        w.txtPage.Load(i);
        w.frmTxtPage.Load(i);
        w.txtCvr.Load(i);
    }
    w.UnloadClpPage(2);
    EXPECT_TRUE(w.gifClipart.Exists(4));
    EXPECT_FALSE(w.gifClipart.Exists(5));
    EXPECT_FALSE(w.gifClipart.Exists(8));
    EXPECT_TRUE(w.gifClipartCvr.Exists(5)) << "the cover's clip-art stays";
    w.UnloadClpCover(1);
    EXPECT_FALSE(w.gifClipartCvr.Exists(1));
    EXPECT_FALSE(w.gifClipartCvr.Exists(4));
    EXPECT_TRUE(w.gifClipartCvr.Exists(8));
    w.UnloadTxtPage(2);
    EXPECT_TRUE(w.txtPage.Exists(3));
    EXPECT_FALSE(w.txtPage.Exists(4));
    EXPECT_FALSE(w.frmTxtPage.Exists(6));
    // The cover text in the same slot 4 is still there after the page's texts went; it goes only
    // with UnloadTxtCover below.
    EXPECT_TRUE(w.txtCvr.Exists(4));
    w.UnloadTxtCover(2);
    EXPECT_FALSE(w.txtCvr.Exists(4));
    EXPECT_TRUE(w.txtCvr.Exists(3));
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

// File > Close after new text frames on a page and a cover part: their borders leave with the album,
// so that the next album of the session builds its own text frames in those slots.
TEST_F(CanvasUnloadTest, TheNextAlbumBuildsItsTextFramesWhereAClosedOneAddedSome) {
    frmVendaro& w = loadSized();
    ASSERT_TRUE(open(QStringLiteral("First"), writeAlbum(QStringLiteral("First"), QStringLiteral("24A4"), QStringLiteral("WP"), 2)));
    w.TabStrip1->SetSelectedItem(w.TabStrip1->Tabs()(QStringLiteral("tab2")));
    // Adds a text frame to the shown page through the button a user would press. The album's own
    // text holds slot 1, so the new one gets slot 2.
    w.cmdPage(0).Click();
    w.TabStrip1->SetSelectedItem(w.TabStrip1->Tabs()(QStringLiteral("tab3")));
    w.cmdPage(0).Click();
    ASSERT_TRUE(w.shpTxtPage.Exists(2)) << "the new page text, the page's second, has its border";
    ASSERT_TRUE(w.shpTxtCvr.Exists(1)) << "the new cover text has its border";
    ASSERT_TRUE(errors.empty());
    // The answer has to be waiting before the menu is clicked, since closing a changed album asks
    // about saving during that click.
    testsupport::Dialogs().msgBoxAnswers = {platform::vbNo}; // not saved

    w.Menu(QStringLiteral("mnuClose"))->Click();
    // A border left behind would still occupy slot 2 when the next album is built, the slot its
    // second text needs.
    EXPECT_EQ(w.shpTxtPage.Indices(), std::vector<int>{0});
    EXPECT_EQ(w.shpTxtCvr.Indices(), std::vector<int>{0});

    // The overview builds the first page of the next album, an empty bordered text its second.
    ASSERT_TRUE(openDocument(QStringLiteral("Second"),
                             "<ALBUM PAGETYPE=\"24A4\" COVER=\"B\" VERSION=\"3.7v\"><PAGE NR=\"1\">"
                             "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">One</TEXT>"
                             "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"900\" WIDTH=\"800\" HEIGHT=\"200\" "
                             "BORDERWIDTH=\"1.0\" BORDERCOLOR=\"000000\"/></PAGE><PAGE NR=\"2\"/></ALBUM>"));
    w.TabStrip1->SetSelectedItem(w.TabStrip1->Tabs()(QStringLiteral("tab2")));
    // The second text of the new album has a border width, so a border in slot 2 proves that the
    // text was built there.
    EXPECT_TRUE(w.shpTxtPage.Exists(2));
    // Reports each error with its number and place, which a plain check for an empty list would
    // not tell.
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

} // namespace
