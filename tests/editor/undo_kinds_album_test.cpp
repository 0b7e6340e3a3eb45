// Changes to the album as a whole (its page count, its cover type, its printing mode), made through
// the real main window and then undone and redone from the Edit menu: the overview's tiles, their
// captions and bitmaps, the view tabs and the strip's page numbers are those of the album as it is.
#include "canvas/relayout_fixture.h"
#include "browser_photo.h"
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

#include <algorithm>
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
    // A photo book of `pages` pages, pages 1 and 3 with a red picture frame, and on page 24 of a
    // longer one a frame of Sea.jpg, which the browser beside it shows; on the overview.
    frmVendaro& openBook(int pages = 4) {
        // The picture is there before the album opens, so that the overview is built with it.
        loadSized();
        const QString folder = sAlbumsRoot + QStringLiteral("Relayout");
        QDir().mkpath(platform::NativePath(folder));
        writePicture(folder + QStringLiteral("\\Red.png"), Qt::red);
        const QByteArray sea = QDir(home.path()).absoluteFilePath(QStringLiteral("Photos/Sea.jpg")).toUtf8();
        QByteArray xml;
        for (int nr = 1; nr <= pages; ++nr) {
            QByteArray frame = nr == 1 || nr == 3 ? kFrame : QByteArray();
            if (nr == 24) frame = QByteArray(kFrame).replace("FILE=", "SOURCE=\"" + sea + "\" FILE=");
            xml += "<PAGE NR=\"" + QByteArray::number(nr) + "\">" + frame + "</PAGE>";
        }
        frmVendaro& main = openWith("W", xml);
        EXPECT_TRUE(browserphoto::ShowSeaPhoto(main, home));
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
        return QStringLiteral("%1 tiles: %2 | tabs %3 | marked %4")
            .arg(tiles.size())
            .arg(tiles.join(QStringLiteral(", ")), tabs.join(u','), browserphoto::MarkedShown(main).join(u','));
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
// menu: after every step the overview, its captions and bitmaps, the browser's marks and the view
// tabs show the album; the photo cover redone shows its front.
TEST_F(UndoKindsAlbumTest, AnAlbumWideChangeUndoneAndRedoneShowsTheAlbumAsItIs) {
    const auto pageCount = [](int option) {
        return [option](frmVendaro& main) {
            testsupport::Dialogs().msgBoxAnswers = {platform::vbYes};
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
    // The overview of `n` tiles, red where the frames are.
    const auto tiles = [](int n, std::initializer_list<int> red) {
        QStringList shown;
        for (int nr = 1; nr <= n; ++nr)
            shown << QStringLiteral("Page %1 %2").arg(nr).arg(std::count(red.begin(), red.end(), nr) ? "#ff0000" : "#ffffff");
        return QStringLiteral("%1 tiles: %2").arg(n).arg(shown.join(QStringLiteral(", ")));
    };
    const QString four = tiles(4, {1, 3}), fourteen = tiles(14, {1, 3}), twentyTwo = tiles(22, {1, 3}), twentyFour = tiles(24, {1, 3, 24});
    struct Case {
        const char* what;
        int pages;
        std::function<void(frmVendaro&)> command;
        QString opened, after;
        bool cover = false; // the redone album has cover parts to show
    };
    const Case cases[] = {
        {"ten pages more", 4, pageCount(0), four + QStringLiteral(" | tabs tab1,tab2 | marked "),
         fourteen + QStringLiteral(" | tabs tab1,tab2 | marked ")},
        {"two pages fewer, Sea.jpg's page among them", 24, pageCount(3), twentyFour + QStringLiteral(" | tabs tab1,tab2 | marked Sea.jpg"),
         twentyTwo + QStringLiteral(" | tabs tab1,tab2 | marked ")},
        {"a photo cover", 4, photoCover, four + QStringLiteral(" | tabs tab1,tab2 | marked "),
         four + QStringLiteral(" | tabs tab1,tab2,tab3,tab4,tab5,tab6 | marked "), true},
        {"one-sided printing", 4, oneSided, four + QStringLiteral(" | tabs tab1,tab2 | marked "),
         QStringLiteral("4 tiles: Page 1 #ff0000, Page 3 #ffffff, Page 5 #ff0000, Page 7 #ffffff | tabs tab1,tab2 | marked ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmVendaro& main = openBook(c.pages);
        const QString& opened = c.opened;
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
        if (c.cover) {
            // Redone once more, the cover's front is there to be shown and edited.
            menu(main, "mnuRedo");
            selectPart(main, 1);
            ASSERT_TRUE(main.frmCvr.Exists(1)) << "the front is built";
            EXPECT_TRUE(main.frmCvr(1).Visible());
            EXPECT_EQ(ShownViewOfWindow(), View::CoverPart);
        }
        EXPECT_TRUE(errors.empty()) << reported();
        bSaved = true;
        menu(main, "mnuClose");
    }
}

} // namespace
