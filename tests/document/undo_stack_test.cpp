/*
 * Drives undo and redo over an album document and a cover document. An edit first pushes a copy
 * and then changes the live document; undo and redo exchange the live document with a stored
 * state, derive the album values again when the album was exchanged, and announce the changed
 * parts to the main window. The tests compare the documents as XML text and the window's reactions
 * as a recorded list of calls. Documents, stack, hooks and settings are globals, so the fixture
 * sets them up before each test and puts them back afterwards.
 */
#include "document/undo_stack.h"

#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/catalogue_hooks.h"
#include "platform/errors.h"
#include "platform/xml.h"
#include "support/recording_main_window.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace modGlobal;
using platform::Attr;
using platform::SetAttr;

// An album of three pages and a four-part cover document; the catalogue's derivation stood in for by
// a small one (recto-only from a final "R", the page count from the pages).
class UndoStackTest : public ::testing::Test {
protected:
    // The order matters: the documents are loaded before the hooks run, because the hooks read
    // domAlbum, and the old hooks are saved before they are replaced.
    void SetUp() override {
        // Page 1 holds a picture, page 2 is empty and page 3 holds a text, so edits can touch an
        // attribute, a frame or a text without further preparation.
        ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
            R"(<ALBUM PAGETYPE="20A4" COVER="WP"><PAGE NR="1"><PICTURE FILE="_1.jpg"/></PAGE><PAGE NR="2"/>)"
            R"(<PAGE NR="3"><TEXT>Hello</TEXT></PAGE></ALBUM>)")));
        ASSERT_TRUE(domCover.LoadXML(QStringLiteral(
            R"(<COVER><PAGE NR="1"/><PAGE NR="2"/><PAGE NR="3"/><PAGE NR="4"/></COVER>)")));
        // A copy of the whole hook table; TearDown assigns it back, since the lambdas below
        // capture this and must not outlive the fixture.
        saved = Catalogue();
        Catalogue().GetAlbumInitialVars = [this] {
            derived << QStringLiteral("GetAlbumInitialVars");
            sPageType = Attr(domAlbum.documentElement(), "PAGETYPE");
            sCover = Attr(domAlbum.documentElement(), "COVER");
        };
        // Reads sPageType, so GetAlbumInitialVars has to run first. "20A4R" sets bRectoOnly and
        // "20A4" clears it; the three PAGE children give iPages 3.
        Catalogue().SetAlbumSpecs = [this] {
            derived << QStringLiteral("SetAlbumSpecs");
            bRectoOnly = sPageType.endsWith(u'R');
            iPages = static_cast<int16_t>(domAlbum.documentElement().select_nodes("PAGE").size());
        };
        Catalogue().GetAlbumInitialVars();
        Catalogue().SetAlbumSpecs();
        // Forgets the two calls the fixture made itself, so the list holds just what a test sets
        // off.
        derived.clear();
        sPage = QStringLiteral("Page");
        iCurPage = 1;
        bSaved = true;
        // Errors are collected instead of failing on the spot; tests that must run without one
        // check that the list is empty at their end.
        platform::SetErrorHandler([this](const platform::ErrObject& e, const QString& where, long) {
            errors << QString::number(e.Number) + u' ' + where;
        });
        EmptyStack();
    }
    // Also called in the middle of tests that run several cases, so it has to stand being run
    // twice in a row.
    void TearDown() override {
        ResetStack();
        Catalogue() = saved;
        // Takes away the handler that captures this, which would otherwise refer to a destroyed
        // fixture.
        platform::SetErrorHandler({});
        domAlbum.Clear();
        domCover.Clear();
        sPageType.clear();
        sCover.clear();
        bRectoOnly = false;
        bSnap2Grid = false;
        iPages = 0;
        iCurPage = 0;
        bSaved = true;
    }
    // Searches the live document anew on each call, by the NR attribute and not by position, so it
    // stays right after an exchange. A number without a page gives an empty node, which tests as
    // false.
    pugi::xml_node Page(int nr) const {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QString::number(nr).toUtf8().constData());
    }
    // The menu entry and button 13 must both be on for this to be true; RedoOn does the same with
    // button 14.
    bool UndoOn() const { return window.window.enabled.value(QStringLiteral("mnuUndo")) && window.window.buttons.value(13); }
    bool RedoOn() const { return window.window.enabled.value(QStringLiteral("mnuRedo")) && window.window.buttons.value(14); }
    // Pushes a copy and then makes the edit, as every editing command does.
    void Edit(const std::function<void()>& change) {
        // The copy has to be taken before the change, as it is the state an undo gives back.
        PushStack();
        change();
    }

    // Its inner window records the calls the tests read. A test that installs another window with
    // SetMainWindow puts this one back before its own goes out of scope.
    testsupport::ScopedMainWindow window;
    CatalogueHooks saved;
    // Names of the derivation hooks in the order they ran, and the errors as number and place.
    QStringList derived, errors;
};

// Four edits give five states. The undos walk down through them and the redos walk up again, with
// one click too many at each end that must change nothing.
TEST_F(UndoStackTest, UndoAndRedoGiveBackTheDocumentsByteForByte) {
    struct Case {
        const char* tab;
        const char* cover;
        bool coverDocument; // the document the view edits
    };
    // The view and the cover type together choose the document: on tab3 the album is edited with
    // "SP" and the cover document with "WP".
    for (const Case c : {Case{"tab1", "WP", false}, Case{"tab2", "WP", false}, Case{"tab3", "SP", false},
                         Case{"tab3", "WP", true}, Case{"tab6", "WP", true}}) {
        SCOPED_TRACE(std::string(c.tab) + " " + c.cover);
        // Each case from a fresh fixture: the hooks it installs go back to the ones before it.
        TearDown();
        SetUp();
        // SetUp has loaded the album with "WP" again, so the case's cover is set afterwards, in
        // the attribute and the global alike. It happens before the first push, so each stored
        // album state carries it.
        SetAttr(domAlbum.documentElement(), "COVER", QString::fromLatin1(c.cover));
        sCover = QString::fromLatin1(c.cover);
        window.window.tabKey = QString::fromLatin1(c.tab);
        platform::XmlDocument& doc = c.coverDocument ? domCover : domAlbum;
        // The document this view does not edit; it must still read the same after all the undos
        // and redos.
        const QString other = (c.coverDocument ? domAlbum : domCover).xml();
        const pugi::xml_node root = doc.documentElement();

        // states[k] is the document after k edits, so the index matches the value of iStack at
        // that point.
        QStringList states{doc.xml()};
        Edit([&] { SetAttr(root.first_child(), "BACKGROUND", QStringLiteral("7.jpg")); });
        states << doc.xml();
        // Letters outside ASCII show that the text keeps its encoding through copy and exchange.
        Edit([&] { root.first_child().append_child("TEXT").text().set("Grüße €"); });
        states << doc.xml();
        // On the album this removes the picture of page 1, as the new text was appended after it;
        // on the cover, whose part 1 began empty, it removes that text.
        Edit([&] { root.first_child().remove_child(root.first_child().first_child()); });
        states << doc.xml();
        Edit([&] { SetAttr(root.last_child(), "PAPERCOLOR", QStringLiteral("00FF00")); });
        states << doc.xml();
        ASSERT_EQ(iStack, 4);

        for (int k = 3; k >= 0; --k) {
            mnuUndo_Click();
            EXPECT_EQ(doc.xml(), states[k]) << "undo to " << k;
        }
        EXPECT_EQ(iStack, 0);
        mnuUndo_Click(); // nothing more to undo
        EXPECT_EQ(doc.xml(), states[0]);
        for (int k = 1; k <= 4; ++k) {
            mnuRedo_Click();
            EXPECT_EQ(doc.xml(), states[k]) << "redo to " << k;
        }
        mnuRedo_Click(); // nothing more to redo
        EXPECT_EQ(doc.xml(), states[4]);
        // Back and forth again through the same states.
        mnuUndo_Click();
        // From the state after edit 4, two undos lead to the one after edit 2, and a redo to the
        // one after edit 3.
        mnuUndo_Click();
        EXPECT_EQ(doc.xml(), states[2]);
        mnuRedo_Click();
        EXPECT_EQ(doc.xml(), states[3]);
        EXPECT_EQ((c.coverDocument ? domAlbum : domCover).xml(), other);
        EXPECT_FALSE(bSaved); // an undone album counts as changed
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
        // The copies share nothing with the live document.
        SetAttr(doc.documentElement(), "LIVE", QStringLiteral("1"));
        // The slots in use run from 1 to the upper bound. A slot that shared nodes with the live
        // document would show the attribute just set there.
        for (int i = 1; i <= StackUpperBound(); ++i) EXPECT_FALSE(arrStack[i]->xml().contains(QStringLiteral("LIVE")));
        TearDown();
    }
}

// The 26th push drops the oldest copy, states[0]. The copies left are states[1] to states[25], so
// 25 undos end at the state where N is 1.
TEST_F(UndoStackTest, TwentySixEditsKeepTwentyFiveSteps) {
    const pugi::xml_node page = Page(2);
    QStringList states{domAlbum.xml()};
    for (int i = 1; i <= 26; ++i) {
        Edit([&] { SetAttr(page, "N", QString::number(i)); });
        states << domAlbum.xml();
        // The limit is checked after each push, so the stack may not exceed it even for a moment
        // between two edits.
        EXPECT_LE(StackUpperBound(), kUndoLimit);
    }
    EXPECT_EQ(iStack, 25);
    EXPECT_EQ(StackUpperBound(), 25);
    for (int i = 0; i < 25; ++i) mnuUndo_Click();
    // The state before the first edit is gone; the oldest one kept is the one after it.
    EXPECT_EQ(domAlbum.xml(), states[1]);
    EXPECT_EQ(iStack, 0);
    EXPECT_FALSE(UndoOn());
    EXPECT_TRUE(RedoOn());
}

// After edits 1, 2 and 3, two undos leave A at 1 and the pointer at 1. The next edit pushes that
// state as step 2 and drops what lay above, so both iStack and the upper bound are 2.
TEST_F(UndoStackTest, TheCommandsFollowThePointer) {
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(RedoOn());
    Edit([&] { SetAttr(Page(1), "A", QStringLiteral("1")); });
    Edit([&] { SetAttr(Page(1), "A", QStringLiteral("2")); });
    Edit([&] { SetAttr(Page(1), "A", QStringLiteral("3")); });
    EXPECT_TRUE(UndoOn());
    EXPECT_FALSE(RedoOn());
    mnuUndo_Click();
    mnuUndo_Click();
    EXPECT_TRUE(UndoOn());
    EXPECT_TRUE(RedoOn());
    // An edit after undoing drops every redo state.
    Edit([&] { SetAttr(Page(1), "A", QStringLiteral("x")); });
    EXPECT_EQ(iStack, 2);
    EXPECT_EQ(StackUpperBound(), 2);
    EXPECT_FALSE(RedoOn());
    // With the pointer at the top this click must do nothing; a redo state left over would bring
    // back 2 or 3.
    mnuRedo_Click();
    EXPECT_EQ(Attr(Page(1), "A"), QStringLiteral("x"));
    mnuUndo_Click();
    EXPECT_EQ(Attr(Page(1), "A"), QStringLiteral("1"));
    mnuUndo_Click();
    EXPECT_FALSE(UndoOn());
    // The first copy was taken before A existed, so the attribute has to be absent here, not just
    // empty.
    EXPECT_FALSE(platform::HasAttr(Page(1), "A"));
    mnuRedo_Click();
    mnuRedo_Click();
    EXPECT_FALSE(RedoOn());
    EXPECT_EQ(Attr(Page(1), "A"), QStringLiteral("x"));
    EmptyStack();
    EXPECT_EQ(iStack, 0);
    EXPECT_EQ(StackUpperBound(), 0);
    EXPECT_FALSE(UndoOn());
    EXPECT_FALSE(RedoOn());
}

TEST_F(UndoStackTest, TheOverviewRebuildsOnlyTheChangedPages) {
    Edit([&] { SetAttr(Page(2), "PAPERCOLOR", QStringLiteral("FF0000")); });
    // Cleared after the edit, so the list shows the undo alone. Comparing the full list also fixes
    // the order: commit first, then the changed page, then the two refreshes.
    window.window.calls.clear();
    mnuUndo_Click();
    EXPECT_EQ(window.window.calls, (QStringList{"CommitPickUp", "PartChanged(page 2)", "RefreshPage", "RefreshCover"}));
    // The product values were derived again from the restored root.
    EXPECT_EQ(derived, (QStringList{"GetAlbumInitialVars", "SetAlbumSpecs"}));
    // A page whose only change is a frame's text is rebuilt too.
    Edit([&] { Page(3).child("TEXT").text().set("Bye"); });
    window.window.calls.clear();
    mnuUndo_Click();
    EXPECT_TRUE(window.window.calls.contains(QStringLiteral("PartChanged(page 3)")));
    EXPECT_FALSE(window.window.calls.contains(QStringLiteral("PartChanged(page 1)")));
}

// A product count above the pages the album holds (a damaged or cut album) names no page past them:
// the overview would build pages that are not there.
TEST_F(UndoStackTest, TheOverviewAnnouncesNoPagePastTheAlbumsPages) {
    // Replaced after SetUp, so iPages is 3 until the undo derives the values and makes it 40,
    // while the album still holds three pages. A loop running to iPages would go on to announce
    // pages 4 to 40.
    Catalogue().SetAlbumSpecs = [] { iPages = 40; }; // what the product code "20A4" gives
    Edit([&] { SetAttr(Page(2), "PAPERCOLOR", QStringLiteral("FF0000")); });
    window.window.calls.clear();
    mnuUndo_Click();
    EXPECT_EQ(window.window.calls, (QStringList{"CommitPickUp", "PartChanged(page 2)", "RefreshPage", "RefreshCover"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

// Which edits of page 2 make the overview rebuild it on undo: any difference in its own attributes
// (name, value, order, count) or anywhere below it; none when the edit changed nothing.
TEST_F(UndoStackTest, ThePagesAreComparedToTheLastAttributeAndText) {
    // Page 2 now has two attributes, a frame and a nested text, so there is something to change at
    // each depth. Pages 1 and 3 stay equal and must not be announced in any case.
    ASSERT_TRUE(domAlbum.LoadXML(QStringLiteral(
        R"(<ALBUM PAGETYPE="20A4" COVER="WP"><PAGE NR="1"/><PAGE NR="2" A="1" B="2"><PICTURE FILE="_1.jpg"/>)"
        R"(<TEXT SIZE="9">Hello<B>there</B></TEXT></PAGE><PAGE NR="3"/></ALBUM>)")));
    // Looked up at each use, because every case ends with an undo that exchanges the document, and
    // a node kept from before could belong to the stored state.
    const auto page = [&] { return Page(2); };
    struct Case {
        const char* what;
        std::function<void()> edit;
        bool rebuilt;
    };
    // The added attribute has an empty value, so a comparison that took a missing attribute for an
    // empty one would fail that case.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a value set to what it was", [&] { SetAttr(page(), "A", QStringLiteral("1")); }, false},
        {"an attribute's value", [&] { SetAttr(page(), "A", QStringLiteral("3")); }, true},
        {"an attribute added", [&] { SetAttr(page(), "C", QString()); }, true},
        {"an attribute removed", [&] { page().remove_attribute("B"); }, true},
        {"an attribute renamed", [&] { page().attribute("B").set_name("C"); }, true},
        {"the attributes in another order",
         [&] {
             // Taking A out and setting it again puts it after B: the names and values are the
             // same and just the order differs.
             page().remove_attribute("A");
             SetAttr(page(), "A", QStringLiteral("1"));
         },
         true},
        {"a frame's attribute", [&] { SetAttr(page().child("PICTURE"), "FILE", QStringLiteral("_2.jpg")); }, true},
        {"a text deep down", [&] { page().child("TEXT").child("B").text().set("then"); }, true},
        {"a frame added", [&] { page().append_child("PICTURE"); }, true},
        {"the last frame removed", [&] { page().remove_child(page().last_child()); }, true},
        {"the frames in another order", [&] { page().append_move(page().first_child()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = domAlbum.xml();
        // The push happens even when the edit changes nothing, so each case has one step to undo.
        Edit(c.edit);
        window.window.calls.clear();
        mnuUndo_Click();
        EXPECT_EQ(domAlbum.xml(), before);
        EXPECT_EQ(window.window.calls.contains(QStringLiteral("PartChanged(page 2)")), c.rebuilt);
        for (int other : {1, 3}) EXPECT_FALSE(window.window.calls.contains(QStringLiteral("PartChanged(page %1)").arg(other)));
        // Drops the redo state the undo left, so the next case starts from an empty stack.
        EmptyStack();
    }
}

// A rebuild that empties the stack (a change of view on the way) keeps what it emptied empty; one
// that leaves it alone finds the exchanged state in its slot for redo.
TEST_F(UndoStackTest, TheExchangedStateGoesBackToItsSlotOnlyWhileTheStackStands) {
    testsupport::RecordingMainWindow emptying;
    // Runs while the undo is still announcing parts, so the stack is emptied between the exchange
    // and the end of the command.
    emptying.onPartChanged = [](const PartPlace&) { EmptyStack(); };
    Edit([&] { SetAttr(Page(2), "PAPERCOLOR", QStringLiteral("FF0000")); });
    const QString edited = domAlbum.xml();
    // First a round trip with the ordinary window, which leaves the stack alone: the redo can find
    // the edited state only if the undo put it into its slot.
    mnuUndo_Click();
    mnuRedo_Click();
    EXPECT_EQ(domAlbum.xml(), edited);

    SetMainWindow(&emptying);
    mnuUndo_Click();
    // Put back before the checks, since the other window is local to this test.
    SetMainWindow(&window.window);
    EXPECT_FALSE(platform::HasAttr(Page(2), "PAPERCOLOR"));
    EXPECT_EQ(StackUpperBound(), 0);
    // Slot 0 exists even with an upper bound of 0. A state written back after the emptying would
    // show up here or in the upper bound.
    EXPECT_FALSE(arrStack[0]);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

// Whatever the view, an undo announces every page and cover part that differs between the two
// states as an edit announces a part with new content, and the part the view edits in any case,
// last; the grid is drawn again over the view that shows it.
TEST_F(UndoStackTest, AnUndoAnnouncesEveryChangedPartAndThePartEditedLast) {
    // The announced parts are listed in the expected order: changed parts by rising number, then
    // the part the view edits. With page 1 shown and page 3 changed that gives page 3, page 1; a
    // shown part that has changed itself appears once.
    struct Case {
        const char* what;
        const char* tab;
        const char* cover;
        std::function<void()> edit;
        QStringList announced;
        const char* grid; // drawn after the announcements
    };
    // Functions and not stored nodes, because the documents are loaded anew for each case and
    // exchanged by each undo and redo.
    const auto album = [] { return domAlbum.documentElement(); };
    const auto coverDoc = [] { return domCover.documentElement(); };
    const Case cases[] = {
        {"overview, two pages", "tab1", "WP",
         [&] {
             // ChildAt counts from 0, so 0 and 2 are pages 1 and 3.
             SetAttr(ChildAt(album(), 0), "PAPERCOLOR", QStringLiteral("FF0000"));
             ChildAt(album(), 2).child("TEXT").text().set("Bye");
         },
         {"PartChanged(page 1)", "PartChanged(page 3)"}, nullptr},
        {"page view, another page", "tab2", "WP", [&] { SetAttr(ChildAt(album(), 2), "PAPERCOLOR", QStringLiteral("FF0000")); },
         {"PartChanged(page 3)", "PartChanged(page 1)"}, "DrawGrid(12)"},
        {"page view, nothing changed", "tab2", "WP", [] {}, {"PartChanged(page 1)"}, "DrawGrid(12)"},
        {"page view, the page shown", "tab2", "WP", [&] { SetAttr(ChildAt(album(), 0), "PAPERCOLOR", QStringLiteral("FF0000")); },
         {"PartChanged(page 1)"}, "DrawGrid(12)"},
        {"cover part 2 shown, parts 1 and 4 changed", "tab4", "WP",
         [&] {
             // Parts 1 and 4 change while part 2 is shown, so part 2 comes last although its
             // number is lower than 4 and its content is the same.
             SetAttr(ChildAt(coverDoc(), 0), "PAPERCOLOR", QStringLiteral("000000"));
             SetAttr(ChildAt(coverDoc(), 3), "PAPERCOLOR", QStringLiteral("000000"));
         },
         {"PartChanged(cover 1)", "PartChanged(cover 4)", "PartChanged(cover 2)"}, "DrawGridCvr(12)"},
        {"spread cover shown", "tab3", "SP", [&] { SetAttr(album().last_child(), "PAPERCOLOR", QStringLiteral("000000")); },
         {"PartChanged(cover 1)"}, "DrawGridCvr(12)"},
        {"spread cover changed on the overview", "tab1", "SP",
         [&] { SetAttr(album().last_child(), "PAPERCOLOR", QStringLiteral("000000")); }, {"PartChanged(cover 1)"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // A spread cover is a COVER element in the album itself. It is appended after the three
        // pages and before the push, so last_child() in these cases is the cover, and both states
        // contain it.
        if (QString::fromLatin1(c.cover) == u"SP") {
            album().append_child("COVER").append_attribute("NR").set_value("1");
            SetAttr(album(), "COVER", QStringLiteral("SP"));
            sCover = QStringLiteral("SP");
        }
        window.window.tabKey = QString::fromLatin1(c.tab);
        // One side is made a std::string so that the characters are compared; two char pointers
        // would compare addresses.
        window.window.coverPart = c.cover == std::string("SP") ? 1 : 2;
        // The grid is on in every case, so a case without a grid call shows that the overview
        // draws none. The size 12 is the number in the expected DrawGrid and DrawGridCvr calls.
        bSnap2Grid = true;
        iGridSize = 12;
        const QString before = (window.window.tabKey == u"tab4" ? domCover : domAlbum).xml();
        Edit(c.edit);
        const QString after = (window.window.tabKey == u"tab4" ? domCover : domAlbum).xml();
        // One list serves undo and redo, since the same parts differ whichever way the states are
        // exchanged.
        QStringList expected = QStringList{"CommitPickUp"} + c.announced;
        if (c.grid) expected << QString::fromLatin1(c.grid);
        expected << "RefreshPage" << "RefreshCover";
        window.window.calls.clear();
        mnuUndo_Click();
        EXPECT_EQ(window.window.calls, expected) << "undo";
        EXPECT_EQ((window.window.tabKey == u"tab4" ? domCover : domAlbum).xml(), before);
        window.window.calls.clear();
        mnuRedo_Click();
        EXPECT_EQ(window.window.calls, expected) << "redo";
        EXPECT_EQ((window.window.tabKey == u"tab4" ? domCover : domAlbum).xml(), after);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
    }
}

// Part 2, at index 1, is both changed and shown, and is announced a single time.
TEST_F(UndoStackTest, TheCoverViewsRebuildTheirPart) {
    window.window.tabKey = QStringLiteral("tab4");
    window.window.coverPart = 2;
    Edit([&] { SetAttr(ChildAt(domCover.documentElement(), 1), "PAPERCOLOR", QStringLiteral("000000")); });
    window.window.calls.clear();
    mnuUndo_Click();
    EXPECT_EQ(window.window.calls, (QStringList{"CommitPickUp", "PartChanged(cover 2)", "RefreshPage", "RefreshCover"}));
    // The album document was not exchanged, so nothing was derived.
    EXPECT_TRUE(derived.isEmpty());
}

TEST_F(UndoStackTest, UndoingTheRectoMarkerRelabelsThePageButtons) {
    Edit([&] { SetAttr(domAlbum.documentElement(), "PAGETYPE", QStringLiteral("20A4R")); });
    // The edit touches only the attribute, so the derivation is run by hand. The flag has to be
    // true before the undo, or its return to false would prove nothing.
    Catalogue().GetAlbumInitialVars();
    Catalogue().SetAlbumSpecs();
    ASSERT_TRUE(bRectoOnly);
    mnuUndo_Click();
    EXPECT_FALSE(bRectoOnly);
    EXPECT_EQ(sPageType, QStringLiteral("20A4")); // product code and flag agree with the document
    EXPECT_EQ(window.window.pageButtonCaptions.value(3), QStringLiteral("Page 3"));
    mnuRedo_Click();
    EXPECT_TRUE(bRectoOnly);
    EXPECT_EQ(sPageType, QStringLiteral("20A4R"));
    // With recto-only pages, button n is labelled 2n - 1: buttons 1, 2 and 3 read 1, 3 and 5.
    // Without the marker button 3 reads 3 again.
    EXPECT_EQ(window.window.pageButtonCaptions.value(1), QStringLiteral("Page 1"));
    EXPECT_EQ(window.window.pageButtonCaptions.value(2), QStringLiteral("Page 3"));
    EXPECT_EQ(window.window.pageButtonCaptions.value(3), QStringLiteral("Page 5"));
}

TEST_F(UndoStackTest, UndoingACoverChangeRebuildsLayoutsAndTabs) {
    Edit([&] { SetAttr(domAlbum.documentElement(), "COVER", QStringLiteral("H")); });
    // Set along with the attribute, so the undo really goes from "H" back to "WP" and has a change
    // of cover to react to.
    sCover = QStringLiteral("H");
    window.window.calls.clear();
    mnuUndo_Click();
    EXPECT_EQ(sCover, QStringLiteral("WP"));
    EXPECT_TRUE(window.window.calls.contains(QStringLiteral("RebuildStyles")));
    EXPECT_TRUE(window.window.calls.contains(QStringLiteral("RebuildTabs")));
}

TEST_F(UndoStackTest, AStepOfBothDocumentsGivesBothBackAndAgain) {
    const QString album = domAlbum.xml(), cover = domCover.xml();
    // Stores both documents as one step, so a single undo or redo must move them together.
    PushStackWithCover();
    SetAttr(domAlbum.documentElement(), "COVER", QStringLiteral("BP"));
    sCover = QStringLiteral("BP");
    // Leaves two of the four cover parts, with the first two unchanged.
    ASSERT_TRUE(domCover.LoadXML(QStringLiteral(R"(<COVER><PAGE NR="1"/><PAGE NR="2"/></COVER>)")));
    const QString albumAfter = domAlbum.xml(), coverAfter = domCover.xml();
    // A later step of the album alone leaves the cover document where it is.
    Edit([&] { SetAttr(Page(1), "PAPERCOLOR", QStringLiteral("FF0000")); });

    // Takes back the page colour alone; the cover document must still have its two parts.
    mnuUndo_Click();
    EXPECT_EQ(domAlbum.xml(), albumAfter);
    EXPECT_EQ(domCover.xml(), coverAfter);
    window.window.calls.clear();
    mnuUndo_Click();
    EXPECT_EQ(domAlbum.xml(), album);
    EXPECT_EQ(domCover.xml(), cover);
    // The cover document's parts that came back or went are announced as parts with new content.
    for (int part : {1, 2}) EXPECT_FALSE(window.window.calls.contains(QStringLiteral("PartChanged(cover %1)").arg(part)));
    // Parts 3 and 4 exist in just one of the two states and therefore count as changed, while 1
    // and 2 are equal in both.
    for (int part : {3, 4}) EXPECT_TRUE(window.window.calls.contains(QStringLiteral("PartChanged(cover %1)").arg(part)));
    EXPECT_EQ(sCover, QStringLiteral("WP"));
    EXPECT_TRUE(window.window.calls.contains(QStringLiteral("RebuildStyles")));
    EXPECT_TRUE(window.window.calls.contains(QStringLiteral("RebuildTabs")));
    // One redo repeats the joint step only, so page 1 is still without its colour and the album
    // equals albumAfter.
    mnuRedo_Click();
    EXPECT_EQ(domAlbum.xml(), albumAfter);
    EXPECT_EQ(domCover.xml(), coverAfter);
}

// The undo goes from four pages to three, so the window is told to remove page 4 and the count is
// derived again from the restored album.
TEST_F(UndoStackTest, UndoingAnAddedPageTakesItsViewAway) {
    Edit([&] {
        domAlbum.documentElement().append_child("PAGE").append_attribute("NR").set_value("4");
        // Edit runs no derivation, so the count is raised by hand to match the new page.
        iPages = 4;
    });
    window.window.calls.clear();
    mnuUndo_Click();
    EXPECT_EQ(domAlbum.documentElement().select_nodes("PAGE").size(), 3u);
    EXPECT_TRUE(window.window.calls.contains(QStringLiteral("PageRemoved(4)")));
    EXPECT_EQ(iPages, 3);
    EXPECT_FALSE(Page(4));
}

TEST_F(UndoStackTest, APickedUpObjectIsCommittedBeforeTheExchange) {
    // The window's commit writes the moved frame's geometry into the live document.
    struct PickingUp : testsupport::RecordingMainWindow {
        // Undo and redo both call this before they exchange anything. The geometry therefore lands
        // in the state that goes to the stack; written after the exchange it would end up in the
        // restored state, and the first check would find LEFT there.
        void CommitPickUp() override {
            SetAttr(domAlbum.documentElement().first_child().first_child(), "LEFT", QStringLiteral("99"));
        }
    } picking;
    SetMainWindow(&picking);
    // Pushed without a change, because the change comes from the commit inside the undo.
    PushStack(); // the pick-up's own copy
    mnuUndo_Click();
    EXPECT_FALSE(platform::HasAttr(Page(1).first_child(), "LEFT"));
    mnuRedo_Click();
    EXPECT_EQ(Attr(Page(1).first_child(), "LEFT"), QStringLiteral("99"));
    // The picking window is local, so the fixture's window is installed again before it is
    // destroyed.
    SetMainWindow(&window.window);
}

} // namespace
