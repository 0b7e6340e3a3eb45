// The canvases follow the document by its announcements: after an undo, a redo or a page command on
// the real window, the pages and cover parts built again are exactly those announced, on the side
// they belong to, and no other part is built. A built part is told by its canvas: the build paints it
// with the paper colour of its element again, over the colour the test gave every canvas before.
#include "main_window_fixture.h"

#include "document/album_documents.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "document/file_commands.h"
#include "document/undo_stack.h"
#include "canvas/canvas_layering.h"
#include "canvas/view_state.h"
#include "editor/page_moves.h"
#include "editor/frm_create_style.h"
#include "editor/pages/page_management.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"
#include "../platform/ui_test_util.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace modGlobal;

// The pages and cover parts the document store and the page commands announce, counted per part.
struct CountingObserver : DocumentObserver {
    std::map<int, int> pages, parts;
    CountingObserver() { AddDocumentObserver(this); }
    ~CountingObserver() override { RemoveDocumentObserver(this); }
    void PartChanged(platform::Guard&, const PartPlace& part) override { ++(part.cover ? parts : pages)[part.number]; }
    std::set<int> announcedPages() const { return keys(pages); }
    std::set<int> announcedParts() const { return keys(parts); }
    static std::set<int> keys(const std::map<int, int>& m) {
        std::set<int> k;
        for (const auto& [part, times] : m) {
            EXPECT_EQ(times, 1) << "part " << part << " announced more than once";
            k.insert(part);
        }
        return k;
    }
};

constexpr int kMarked = 0x123456; // no paper colour of the album
constexpr int kPages = 5, kParts = 4;

class SideFollowerTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        testsupport::Dialogs().Reset();
        platform::SetPopupMenuHook({});
        bSnap2Grid = false;
        iGridSize = 10;
        MainWindowTest::TearDown();
    }

    // A photo book of five pages and a four-part cover, a text on every page and every part.
    frmVendaro& openBook() {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Follow"), folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        const auto part = [](const char* what, int n) {
            return "<PAGE NR=\"" + QByteArray::number(n) + "\" PAPERCOLOR=\"FFFFFF\"><TEXT COLOR=\"000000\" UNDERLINE=\"0\" "
                   "ROTATION=\"0\" LEFT=\"100\" TOP=\"100\" WIDTH=\"800\" HEIGHT=\"200\">" + QByteArray(what) + ' ' +
                   QByteArray::number(n) + "</TEXT></PAGE>";
        };
        QByteArray album = "<ALBUM PAGETYPE=\"24A4\" COVER=\"WP\" VERSION=\"3.7v\">";
        for (int p = 1; p <= kPages; ++p) album += part("Page", p);
        album += "</ALBUM>";
        QByteArray cover = "<COVER>";
        for (int c = 1; c <= kParts; ++c) cover += part("Part", c);
        cover += "</COVER>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), album);
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), cover);
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        bSaved = true;
        return main;
    }
    static void show(frmVendaro& main, const char* tab) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(tab)));
        uitest::flushEvents();
    }
    static int count(bool cover) { return cover ? kParts : kPages; }
    static void markCanvases(frmVendaro& main) {
        for (bool cover : {false, true})
            for (int part = 1; part <= count(cover); ++part) {
                ASSERT_TRUE(main.SideOf(cover).canvas.Exists(part)) << cover << ' ' << part;
                main.SideOf(cover).canvas(part).SetBackColor(kMarked);
            }
    }
    // The parts of a side whose canvas was painted since the mark, each with its paper colour.
    static std::set<int> built(frmVendaro& main, bool cover) {
        std::set<int> b;
        for (int part = 1; part <= count(cover); ++part) {
            const int color = main.SideOf(cover).canvas(part).BackColor();
            if (color == kMarked) continue;
            b.insert(part);
            EXPECT_EQ(color, 0xFFFFFF) << "part " << part << " in its paper colour";
        }
        return b;
    }
    static void setText(pugi::xml_node part, const char* text) { part.child("TEXT").text().set(text); }
    static pugi::xml_node page(int p) { return ChildAt(domAlbum.documentElement(), p - 1); }
    static pugi::xml_node coverPart(int c) { return ChildAt(domCover.documentElement(), c - 1); }

    // Runs the command with the marks set and an observer counting; then checks that the announced
    // pages and parts are the ones built again, on their own side, and that they were expected.
    void expectFollowed(frmVendaro& main, const std::function<void()>& command, const std::set<int>& pages,
                        const std::set<int>& parts) {
        markCanvases(main);
        errors.clear();
        CountingObserver counted;
        command();
        EXPECT_EQ(counted.announcedPages(), pages);
        EXPECT_EQ(counted.announcedParts(), parts);
        EXPECT_EQ(built(main, false), pages) << "the pages built again";
        EXPECT_EQ(built(main, true), parts) << "the cover parts built again";
        for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
    }
};

// On the overview an undo announces the pages it changed, and a redo the same ones back.
TEST_F(SideFollowerTest, UndoAndRedoOnTheOverviewBuildTheChangedPagesOnly) {
    frmVendaro& main = openBook();
    show(main, "tab1");
    PushStack();
    setText(page(2), "Two");
    setText(page(4), "Four");
    expectFollowed(main, [&] { main.mnuUndo_Click(); }, {2, 4}, {});
    expectFollowed(main, [&] { main.mnuRedo_Click(); }, {2, 4}, {});
}

// On the page view the page shown is always built again, besides the pages that changed.
TEST_F(SideFollowerTest, UndoOnThePageViewBuildsThePageShownAndTheChangedPages) {
    frmVendaro& main = openBook();
    iCurPage = 3;
    main.optPage(3).SetValue(true);
    show(main, "tab2");
    ASSERT_EQ(ShownViewOfWindow(), View::Page);
    PushStack();
    setText(page(5), "Five");
    expectFollowed(main, [&] { main.mnuUndo_Click(); }, {3, 5}, {});
    SCOPED_TRACE("nothing changed: the page shown all the same");
    PushStack();
    expectFollowed(main, [&] { main.mnuUndo_Click(); }, {3}, {});
}

// On a cover part the undo announces the part shown, which alone is built again; no page is.
TEST_F(SideFollowerTest, UndoOnACoverPartBuildsThatPartOnly) {
    frmVendaro& main = openBook();
    show(main, "tab4");
    ASSERT_EQ(iCurCover, 2);
    PushStack();
    setText(coverPart(2), "Back");
    expectFollowed(main, [&] { main.mnuUndo_Click(); }, {}, {2});
    EXPECT_EQ(platform::NodeText(coverPart(2).child("TEXT")), QStringLiteral("Part 2"));
    const int textSlot = layering::SlotRangeOf(2, iMaxTxt).first;
    ASSERT_TRUE(main.coverSide.txt.Exists(textSlot));
    EXPECT_EQ(main.coverSide.txt(textSlot).Text().trimmed(), QStringLiteral("Part 2")) << "built from the restored part";
    expectFollowed(main, [&] { main.mnuRedo_Click(); }, {}, {2});
    ASSERT_TRUE(main.coverSide.txt.Exists(textSlot));
    EXPECT_EQ(main.coverSide.txt(textSlot).Text().trimmed(), QStringLiteral("Back"));
}

// The page commands announce the pages and cover parts they wrote: a move the pages between its
// ends, a copy its target, clearing the page or part cleared, on the overview, the page view (page 3
// shown) or a cover part (part 2 shown).
TEST_F(SideFollowerTest, PageCommandsAnnounceThePagesTheyWrite) {
    const auto clear = [](bool cover, int part) {
        return [=](frmVendaro& main) {
            testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
            EXPECT_FALSE(main.DeletePage(cover, part));
            EXPECT_EQ(testsupport::Dialogs().shown.size(), 1u) << "asked first: the part held a text";
        };
    };
    struct Case {
        const char* name;
        const char* tab;
        std::function<void(frmVendaro&)> command;
        std::set<int> pages, parts;
    };
    const Case cases[] = {
        {"move 2 to 4", "tab1", [](frmVendaro&) { modVendaroExtra::PageDragDrop(2, 4); }, {2, 3, 4}, {}},
        {"move 5 to 3", "tab1", [](frmVendaro&) { modVendaroExtra::PageDragDrop(5, 3); }, {3, 4, 5}, {}},
        {"copy 1 onto 3", "tab1", [](frmVendaro&) { modVendaroExtra::PageCopy(1, 3); }, {3}, {}},
        {"clear 2 on the overview", "tab1", clear(false, 2), {2}, {}},
        {"clear the page shown", "tab2", clear(false, 3), {3}, {}},
        {"clear another page than the one shown", "tab2", clear(false, 4), {4}, {}},
        {"clear the cover part shown", "tab4", clear(true, 2), {}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmVendaro& main = openBook();
        iCurPage = 3;
        main.optPage(3).SetValue(true);
        show(main, c.tab);
        testsupport::Dialogs().Reset();
        expectFollowed(main, [&] { c.command(main); }, c.pages, c.parts);
        CloseAlbum();
    }
}

// With Snap to grid on, the page shown cleared from its pop-up, or given a layout by the grid
// generator, is built again by its follower with the grid the user saw on it: the grid's marks are
// in the canvas's drawn layer again, and nothing else of the window draws them for the follower.
TEST_F(SideFollowerTest, ThePageShownBuiltAgainByAPageCommandKeepsItsGrid) {
    struct Case {
        const char* name;
        const char* item; // of the page's pop-up
        std::function<void()> answer;
        int frames; // the page's picture frames after it
    };
    const Case cases[] = {
        {"Clear Page", "mnuDeletePage", [] {}, 0},
        {"the grid generator's layout", "mnuCreateStyle",
         [] {
             testsupport::AnswerModal([](platform::Form& f) {
                 auto* d = dynamic_cast<frmCreateStyle*>(&f);
                 ASSERT_NE(d, nullptr) << "the grid generator opens";
                 d->txtRows->SetText(QStringLiteral("1"));
                 d->txtCols->SetText(QStringLiteral("2"));
                 d->txtFromSide->SetText(QStringLiteral("40"));
                 d->txtBetweenFrames->SetText(QStringLiteral("20"));
                 d->cmdOK->SetValue(true);
                 if (d->IsLoaded() && d->Visible()) d->Hide();
             });
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmVendaro& main = openBook();
        bSnap2Grid = true; // after the window's start-up, which reads the stored setting
        iGridSize = 10;
        iCurPage = 3;
        main.optPage(3).SetValue(true);
        show(main, "tab2");
        ASSERT_EQ(ShownViewOfWindow(), View::Page);
        platform::PictureBox& canvas = main.frmPage(3);
        // The marks of the grid in the drawn layer: black on the white paper.
        const auto marks = [&canvas] {
            const QImage drawn = canvas.Image().convertToFormat(QImage::Format_RGB32);
            int n = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) n += (drawn.pixel(x, y) & 0xFFFFFF) == 0;
            return n;
        };
        // A node every 10 pixels each way: at least one mark per node of the canvas.
        const int nodes = (canvas.widget()->width() / 10) * (canvas.widget()->height() / 10);
        ASSERT_GE(marks(), nodes) << "the page view shows the grid";
        testsupport::Dialogs().Reset();
        testsupport::Dialogs().msgBoxAnswers = {platform::vbYes}; // the page held a text
        errors.clear();
        c.answer();
        platform::SetPopupMenuHook([&](platform::MenuItem& menu) {
            if (menu.Name() == QStringLiteral("mnuPopupBackground")) main.Menu(QString::fromLatin1(c.item))->Click();
        });
        main.frmPage_MouseDown(3, platform::vbRightButton, 0, 100, 100);
        platform::SetPopupMenuHook({});
        testsupport::AnswerModal({});
        EXPECT_FALSE(page(3).child("TEXT")) << "the page was cleared";
        EXPECT_EQ(std::distance(page(3).children("PICTURE").begin(), page(3).children("PICTURE").end()), c.frames);
        EXPECT_FALSE(main.txtPage.Exists(ControlIndex(3, 1, iMaxTxt))) << "and built again";
        EXPECT_GE(marks(), nodes) << "the page shown built again keeps its grid while Snap to grid is on";
        for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
        if (frmCreateStyle::Instance().IsLoaded()) frmCreateStyle::Instance().Unload();
        CloseAlbum();
        bSnap2Grid = false;
    }
}

} // namespace
