// Undo and redo on the real main window leave every view as a fresh build of the restored document
// gives it: the pages built again beside the page shown get their bitmaps, and what a save commits
// and the next opening shows is the look the document holds.
#include "canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "dialogs/frm_background.h"
#include "dialogs/frm_border.h"
#include "editor/page_moves.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "editor/interaction/interaction_state.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace modGlobal;
using namespace relayouttest;

const QByteArray kFrames = "<PICTURE LEFT=\"2500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" BORDERWIDTH=\"0.0\"/>"
                           "<PICTURE LEFT=\"5000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Red.png\" BORDERWIDTH=\"0.0\"/>"
                           "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"2500\" TOP=\"4000\" WIDTH=\"4000\" "
                           "HEIGHT=\"600\" BORDERWIDTH=\"0.0\">Words</TEXT>";
constexpr int kPages = 4;

class UndoViewsTest : public CoverRelayoutTest {
protected:
    void SetUp() override {
        CoverRelayoutTest::SetUp();
        addShippedSections({"[frmBorder]", "[frmColor]", "[frmBackground]"}, "sChanged=(changed)\r\nsNone=None\r\nsThickness=line width");
        testsupport::Dialogs().Reset();
        // A pop-up is noted, not run: the test picks its item.
        platform::SetPopupMenuHook([this](platform::MenuItem& menu) { popups << menu.Name(); });
    }
    void TearDown() override {
        platform::SetPopupMenuHook({});
        testsupport::AnswerModal({});
        for (platform::Form* f : {static_cast<platform::Form*>(&frmBorder::Instance()), static_cast<platform::Form*>(&frmBackground::Instance())})
            if (f->IsLoaded()) f->Unload();
        iSelPic = 0;
        bAllBorders = false;
        CoverRelayoutTest::TearDown();
    }
    // A four-page photo book, each page but `emptyPage` with two picture frames and a text, shown
    // in the page view at page 2.
    frmVendaro& openBook(int emptyPage = 0) {
        QByteArray pages;
        for (int nr = 1; nr <= kPages; ++nr)
            pages += "<PAGE NR=\"" + QByteArray::number(nr) + "\">" + (nr == emptyPage ? QByteArray() : kFrames) + "</PAGE>";
        frmVendaro& main = openWith("W", pages);
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = 2;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        errors.clear();
        return main;
    }
    // Places on a page's overview picture (135 x 96 pixels here): the left edge of the second picture
    // frame, the middle of the first, the paper left of the frames.
    static constexpr QPoint kPictureEdge{86, 25}, kFirstFrame{60, 25}, kPaper{10, 48};
    static QColor overviewPixel(frmVendaro& main, int nr, QPoint at) {
        const QImage image = main.frmPage(nr).widget()->grab().toImage();
        EXPECT_EQ(image.size(), QSize(135, 96)) << "page " << nr;
        return image.valid(at) ? QColor(image.pixel(at)) : QColor();
    }
    static QColor bitmapPixel(const QString& file, QPoint at) {
        const QImage image(platform::NativePath(sAlbumsRoot + sAlbumName + u'/' + file));
        EXPECT_EQ(image.size(), QSize(135, 96)) << file.toStdString();
        return image.valid(at) ? QColor(image.pixel(at)) : QColor();
    }
    static void menu(frmVendaro& main, const char* item) { main.Menu(QString::fromLatin1(item))->Trigger(); }
    QStringList popups;
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += std::to_string(e.number) + " at " + e.location.toStdString() + "; ";
        return out;
    }
};

// Backgrounds of All Pages in blue, or 2.0 mm blue borders with a shadow on every picture frame,
// from the page view of page 2, then undone and redone: the bitmaps of the other pages, the ones a
// save commits and the overview shows after the album is opened again, have the look the document
// ends with.
TEST_F(UndoViewsTest, ThePagesBesideThePageShownGetTheirBitmapsFromUndoAndRedo) {
    const QColor blue(0, 0, 255), white(255, 255, 255);
    const auto bluePaper = [](frmVendaro& main) {
        dialogtest::OpenFromMenu<frmBackground>(main, "mnuChangeBackgrounds", [](frmBackground& d) {
            d.optBackground[1]->SetValue(true);
            d.cmdPaperColor->SetBackColor(0xFF0000);
            d.cmdOK->Press();
        });
    };
    const auto blueBorders = [](frmVendaro& main) {
        dialogtest::OpenFromMenu<frmBorder>(main, "mnuChangeBorders", [](frmBorder& d) {
            d.cmbWidth->SetListIndex(3);
            d.cmdColor->SetBackColor(0xFF0000);
            d.chkShadow->SetValue(platform::vbChecked);
            d.cmdOK->Press();
        });
    };
    struct Case {
        const char* what;
        std::function<void(frmVendaro&)> command;
        std::vector<const char*> steps;
        QPoint at;
        QColor shown; // at `at` on every page but the one shown
    };
    const Case cases[] = {
        {"paper, undone", bluePaper, {"mnuUndo"}, kPaper, white},
        {"paper, undone and redone", bluePaper, {"mnuUndo", "mnuRedo"}, kPaper, blue},
        {"borders, undone", blueBorders, {"mnuUndo"}, kPictureEdge, QColor(255, 0, 0)},
        {"borders, undone, redone and undone", blueBorders, {"mnuUndo", "mnuRedo", "mnuUndo"}, kPictureEdge, QColor(255, 0, 0)},
        {"borders, undone and redone", blueBorders, {"mnuUndo", "mnuRedo"}, kPictureEdge, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = openBook();
        c.command(main);
        for (const char* step : c.steps) menu(main, step);
        for (int nr : {1, 3, 4}) EXPECT_EQ(bitmapPixel(PageBitmapFile(nr), c.at), c.shown) << "page " << nr << "'s bitmap";
        EXPECT_TRUE(errors.empty()) << reported();

        menu(main, "mnuSave");
        ASSERT_TRUE(bSaved);
        for (int nr : {1, 3, 4}) EXPECT_EQ(bitmapPixel(CommittedPageBitmapFile(nr), c.at), c.shown) << "page " << nr << " as saved";
        menu(main, "mnuClose");
        ASSERT_TRUE(open(QStringLiteral("Relayout"), sAlbumsRoot + QStringLiteral("Relayout/Relayout.aml")));
        ASSERT_EQ(ShownViewOfWindow(), View::Overview);
        for (int nr : {1, 3, 4}) EXPECT_EQ(overviewPixel(main, nr, c.at), c.shown) << "page " << nr << " on the overview opened again";
        EXPECT_TRUE(errors.empty()) << reported();
        bSaved = true;
        menu(main, "mnuClose");
    }
}

// A look of all pages, a cleared page and a moved page, from the overview or beside the page view of
// page 2, then Undo, Redo and Undo from the Edit menu: after each the page they changed shows, in
// its bitmap and on its overview canvas, what the document holds (the paper, or the first frame's
// red picture).
TEST_F(UndoViewsTest, AChangedPageUndoneAndRedoneShowsTheDocumentInItsBitmapAndCanvas) {
    const auto page = [](int nr) {
        return [nr](frmVendaro& main) {
            return QStringLiteral("bitmap %1 canvas %2")
                .arg(bitmapPixel(PageBitmapFile(nr), kFirstFrame).name(), overviewPixel(main, nr, kFirstFrame).name());
        };
    };
    struct Case {
        const char* what;
        const char* tab;
        std::function<void(frmVendaro&)> command;
        std::function<QString(frmVendaro&)> look;
        QString before, after;
    };
    const auto bluePaper = [](frmVendaro& main) {
        dialogtest::OpenFromMenu<frmBackground>(main, "mnuChangeBackgrounds", [](frmBackground& d) {
            d.optBackground[1]->SetValue(true);
            d.cmdPaperColor->SetBackColor(0xFF0000);
            d.cmdOK->Press();
        });
    };
    const auto clearPage3 = [this](frmVendaro& main) {
        testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
        dragtest::press(main.optPage(3), Qt::RightButton);
        dragtest::releaseOver(main.optPage(3), main.optPage(3), {}, Qt::RightButton);
        EXPECT_EQ(popups.size(), 1);
        menu(main, "mnuDelPage");
    };
    const auto paper3 = [](frmVendaro& main) {
        return QStringLiteral("bitmap %1 canvas %2").arg(bitmapPixel(PageBitmapFile(3), kPaper).name(), overviewPixel(main, 3, kPaper).name());
    };
    const QString red = QStringLiteral("bitmap #ff0000 canvas #ff0000"), white = QStringLiteral("bitmap #ffffff canvas #ffffff"),
                  blue = QStringLiteral("bitmap #0000ff canvas #0000ff");
    const Case cases[] = {
        {"the paper of all pages, on the overview", "tab1", bluePaper, paper3, white, blue},
        {"the paper of all pages, on the page view of page 2", "tab2", bluePaper, paper3, white, blue},
        {"page 3 cleared on the overview", "tab1", clearPage3, page(3), red, white},
        {"page 4 moved before page 1", "tab1", [](frmVendaro&) { modVendaroExtra::PageDragDrop(4, 1); }, page(1), red, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = openBook(4);
        popups.clear();
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(c.tab)));
        EXPECT_EQ(c.look(main), c.before) << "as opened";
        const QString opened = domAlbum.xml();
        testsupport::Dialogs().Reset();
        c.command(main);
        const QString changed = domAlbum.xml();
        ASSERT_NE(changed, opened) << "the command changed the album";
        EXPECT_EQ(c.look(main), c.after) << "after the command";
        for (const char* step : {"mnuUndo", "mnuRedo", "mnuUndo"}) {
            menu(main, step);
            const bool undone = std::string_view(step) == "mnuUndo";
            EXPECT_EQ(domAlbum.xml(), undone ? opened : changed) << step;
            EXPECT_EQ(c.look(main), undone ? c.before : c.after) << step;
        }
        EXPECT_TRUE(errors.empty()) << reported();
        bSaved = true;
        menu(main, "mnuClose");
    }
}

} // namespace
