// Changes to the album as a whole (its page count, its cover type, its printing mode), made through
// the real main window and then undone and redone from the Edit menu: the overview's tiles, their
// captions and bitmaps, the view tabs and the strip's page numbers are those of the album as it is.
#include "canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "dialogs/frm_cover.h"
#include "dialogs/frm_pages.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace modGlobal;
using namespace relayouttest;

const QByteArray kFrame = "<PICTURE LEFT=\"2500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" BORDERWIDTH=\"0.0\"/>";

class UndoKindsAlbumTest : public CoverRelayoutTest {
protected:
    void SetUp() override {
        CoverRelayoutTest::SetUp();
        addShippedSections({"[frmCover]", "[frmPages]"}, "sChanged=(changed)\r\nsCoverChanged=The cover changed.");
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        testsupport::AnswerModal({});
        for (platform::Form* f : std::initializer_list<platform::Form*>{&frmCover::Instance(), &frmPages::Instance()})
            if (f->IsLoaded()) f->Unload();
        CoverRelayoutTest::TearDown();
    }
    // A four-page photo book, pages 1 and 3 with a red picture frame, on the overview.
    frmVendaro& openBook() {
        // The picture is there before the album opens, so that the overview is built with it.
        loadSized();
        const QString folder = sAlbumsRoot + QStringLiteral("Relayout");
        QDir().mkpath(platform::NativePath(folder));
        writePicture(folder + QStringLiteral("\\Red.png"), Qt::red);
        frmVendaro& main = openWith("W", "<PAGE NR=\"1\">" + kFrame + "</PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\">" + kFrame +
                                             "</PAGE><PAGE NR=\"4\"/>");
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        errors.clear();
        return main;
    }
    // The middle of the frame on a page's overview picture (135 x 96 pixels).
    static constexpr QPoint kFrameMiddle{60, 25};
    static QString colourAt(const QImage& image, QPoint at) {
        return image.size() == QSize(135, 96) && image.valid(at) ? QColor(image.pixel(at)).name()
                                                                   : QStringLiteral("(%1x%2)").arg(image.width()).arg(image.height());
    }
    // What the user sees of the album: the tiles on the overview with their strip captions, the
    // colour of each tile's canvas and bitmap at the frame's middle, and the view tabs.
    static QString shown(frmVendaro& main) {
        QStringList tiles;
        for (int i : main.optPage.Indices()) {
            if (i < 1 || !main.optPage(i).Visible()) continue;
            QString tile = main.optPage(i).Caption();
            if (main.frmPage.Exists(i)) {
                const QString canvas = colourAt(main.frmPage(i).widget()->grab().toImage(), kFrameMiddle);
                const QString bitmap = colourAt(QImage(platform::NativePath(sAlbumsRoot + sAlbumName + u'/' + PageBitmapFile(i))), kFrameMiddle);
                tile += canvas == bitmap ? u' ' + canvas : QStringLiteral(" canvas %1 bitmap %2").arg(canvas, bitmap);
            } else {
                tile += QStringLiteral(" (no canvas)");
            }
            tiles << tile;
        }
        QStringList tabs;
        for (int i = 1; i <= main.TabStrip1->Tabs().Count(); ++i) tabs << main.TabStrip1->Tabs()(i).Key();
        return QStringLiteral("%1 tiles: %2 | tabs %3").arg(tiles.size()).arg(tiles.join(QStringLiteral(", ")), tabs.join(u','));
    }
    static void menu(frmVendaro& main, const char* item) {
        platform::MenuItem* m = main.Menu(QString::fromLatin1(item));
        ASSERT_NE(m, nullptr) << item;
        ASSERT_TRUE(m->Enabled()) << item;
        m->Trigger();
    }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += std::to_string(e.number) + " at " + e.location.toStdString() + "; ";
        return out;
    }
};

// Pages added with Edit > Add or Remove Pages, a photo cover chosen in Edit > Change Cover, and
// one-sided printing from Edit > Change Printing, each undone, redone and undone again from the Edit
// menu: after every step the overview, its captions and bitmaps, and the view tabs show the album.
TEST_F(UndoKindsAlbumTest, AnAlbumWideChangeUndoneAndRedoneShowsTheAlbumAsItIs) {
    const auto pageCount = [](int option) {
        return [option](frmVendaro& main) {
            dialogtest::OpenFromMenu<frmPages>(main, "mnuChangePages", [option](frmPages& d) {
                d.optChangePages(option).SetValue(true);
                d.cmdOK->Press();
            });
        };
    };
    const auto photoCover = [](frmVendaro& main) {
        testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
        dialogtest::OpenFromMenu<frmCover>(main, "mnuChangeCover", [](frmCover& d) {
            d.optChangeCover(1).SetValue(true);
            d.cmdOK->Press();
            if (d.IsLoaded()) d.cmdCancel->Press();
        });
    };
    const auto oneSided = [](frmVendaro& main) {
        testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
        menu(main, "mnuChangePrinting");
    };
    const QString opened =
        QStringLiteral("4 tiles: Page 1 #ff0000, Page 2 #ffffff, Page 3 #ff0000, Page 4 #ffffff | tabs tab1,tab2");
    struct Case {
        const char* what;
        std::function<void(frmVendaro&)> command;
        QString after;
    };
    const Case cases[] = {
        {"ten pages more", pageCount(0),
         QStringLiteral("14 tiles: Page 1 #ff0000, Page 2 #ffffff, Page 3 #ff0000, Page 4 #ffffff, Page 5 #ffffff, Page 6 #ffffff, "
                        "Page 7 #ffffff, Page 8 #ffffff, Page 9 #ffffff, Page 10 #ffffff, Page 11 #ffffff, Page 12 #ffffff, "
                        "Page 13 #ffffff, Page 14 #ffffff | tabs tab1,tab2")},
        {"a photo cover", photoCover,
         QStringLiteral("4 tiles: Page 1 #ff0000, Page 2 #ffffff, Page 3 #ff0000, Page 4 #ffffff | tabs tab1,tab2,tab3,tab4,tab5,tab6")},
        {"one-sided printing", oneSided,
         QStringLiteral("4 tiles: Page 1 #ff0000, Page 3 #ffffff, Page 5 #ff0000, Page 7 #ffffff | tabs tab1,tab2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = openBook();
        EXPECT_EQ(shown(main), opened) << "as opened";
        const QString before = domAlbum.xml();
        testsupport::Dialogs().Reset();
        c.command(main);
        const QString changed = domAlbum.xml();
        ASSERT_NE(changed, before) << "the command changed the album";
        EXPECT_EQ(shown(main), c.after) << "after the command";
        for (const char* step : {"mnuUndo", "mnuRedo", "mnuUndo"}) {
            menu(main, step);
            const bool undone = std::string_view(step) == "mnuUndo";
            EXPECT_EQ(domAlbum.xml(), undone ? before : changed) << step;
            EXPECT_EQ(shown(main), undone ? opened : c.after) << step;
        }
        EXPECT_TRUE(errors.empty()) << reported();
        bSaved = true;
        menu(main, "mnuClose");
    }
}

} // namespace
