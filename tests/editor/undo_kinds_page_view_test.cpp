// A picture frame's edit, restack or removal in the page view, then Undo and Redo from the Edit
// menu: after each the canvas, the page's overview picture and bitmap, and the browser's "in use"
// marks show what the document holds, as a fresh opening of it would show.
#include "canvas/relayout_fixture.h"
#include "dialogs/menu_dialog.h"

#include "dialogs/frm_border.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "editor/browser_pane_events.h"
#include "editor/interaction/interaction_state.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/ui/menu.h"
#include "support/modal_windows.h"
#include "support/mouse_drag.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace modGlobal;
using namespace relayouttest;

// Frame 1 red from a.png, frame 2 blue from b.png over its lower right corner.
QByteArray Frames(const QString& photos) {
    const QByteArray folder = photos.toUtf8();
    return "<PICTURE LEFT=\"1000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" SOURCE=\"" + folder +
           "\\a.png\" BORDERWIDTH=\"0.0\"/>"
           "<PICTURE LEFT=\"2500\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Blue.png\" SOURCE=\"" + folder +
           "\\b.png\" BORDERWIDTH=\"0.0\"/>";
}
constexpr int kPages = 3;

class UndoKindsPageViewTest : public CoverRelayoutTest {
protected:
    void SetUp() override {
        CoverRelayoutTest::SetUp();
        addShippedSections({"[frmBorder]", "[frmColor]"}, "sChanged=(changed)\r\nsNone=None\r\nsThickness=line width");
        testsupport::Dialogs().Reset();
        // A pop-up is noted, not run: the test picks its item.
        platform::SetPopupMenuHook([this](platform::MenuItem& menu) { popups << menu.Name(); });
    }
    void TearDown() override {
        platform::SetPopupMenuHook({});
        testsupport::AnswerModal({});
        if (frmBorder::Instance().IsLoaded()) frmBorder::Instance().Unload();
        iSelPic = 0;
        bAllBorders = false;
        CoverRelayoutTest::TearDown();
    }
    // Three pages, the two frames on page 2, shown in the page view.
    frmVendaro& openBook() {
        photos = home.path() + QStringLiteral("/Photos");
        QDir().mkpath(photos);
        writePicture(photos + QStringLiteral("/a.png"), Qt::red);
        writePicture(photos + QStringLiteral("/b.png"), Qt::blue);
        QByteArray pages;
        for (int nr = 1; nr <= kPages; ++nr) pages += "<PAGE NR=\"" + QByteArray::number(nr) + "\">" + (nr == 2 ? Frames(photos) : QByteArray()) + "</PAGE>";
        frmVendaro& main = openWith("W", pages);
        writePicture(sAlbumsRoot + QStringLiteral("Relayout\\Blue.png"), Qt::blue);
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = 2;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        errors.clear();
        return main;
    }
    // The slot of page 2's frame k.
    static int slot(int k) { return iMaxPic + k; }
    void popupOn(frmVendaro& main, int frame) {
        popups.clear();
        frame = slot(frame);
        dragtest::press(main.frmPicPage(frame), Qt::RightButton, QPoint(5, 5));
        dragtest::releaseOver(main.frmPicPage(frame), main.frmPicPage(frame), QPoint(5, 5), Qt::RightButton);
        EXPECT_EQ(popups, QStringList{QStringLiteral("mnuPopupFigure")}) << "frame " << frame;
    }
    // Frame k on the canvas: "left,top" in pixels, or "none".
    static QString onCanvas(frmVendaro& main, int k) {
        k = slot(k);
        if (!main.frmPicPage.Exists(k)) return QStringLiteral("none");
        if (!main.frmPicPage(k).Visible()) return QStringLiteral("hidden");
        return QStringLiteral("%1,%2").arg(qRound(main.frmPicPage(k).Left() / iTwipsPerPixelX)).arg(qRound(main.frmPicPage(k).Top() / iTwipsPerPixelY));
    }
    static QString colourAt(const QImage& image, QPoint at) { return image.valid(at) ? QColor(image.pixel(at)).name() : QStringLiteral("outside"); }
    // The colours of page 2's overview picture and of its bitmap, at each point.
    static QString overview(frmVendaro& main, const std::vector<QPoint>& at) {
        const QImage tile = main.frmPage(2).widget()->grab().toImage();
        const QImage bitmap(platform::NativePath(sAlbumsRoot + sAlbumName + u'/' + PageBitmapFile(2)));
        QStringList out;
        for (QPoint p : at) out << colourAt(tile, p) + u'/' + colourAt(bitmap, p);
        return out.join(u' ');
    }
    // The browser's mark on a.png and b.png.
    QString marks(frmVendaro& main) {
        QStringList out;
        for (const char* file : {"a.png", "b.png"}) {
            main.IkThumb1_ThumbInfo(photos, QString::fromLatin1(file), 1, 2);
            if (main.IkThumb1->DrawColor() == browserpane::kUsedMark) out << QString::fromLatin1(file);
        }
        return out.join(u',');
    }
    static void menu(frmVendaro& main, const char* item) { main.Menu(QString::fromLatin1(item))->Trigger(); }
    std::string reported() const {
        std::string out;
        for (const auto& e : errors) out += std::to_string(e.number) + " at " + e.location.toStdString() + "; ";
        return out;
    }
    QString photos;
    QStringList popups;
};

struct Look {
    QString canvas1, canvas2, marks, picture;
};

// The command, then none, Undo, or Undo and Redo from the Edit menu: the frames' places on the page
// view (in pixels; a delete leaves one), the pictures the browser marks used, and then on the
// overview page 2's picture and bitmap where frame 1 alone lay, on its left edge, and where the
// frames overlap.
TEST_F(UndoKindsPageViewTest, APictureFrameEditRestackOrRemovalUndoneAndRedoneShowsTheDocumentEverywhere) {
    const std::vector<QPoint> points{{22, 15}, {17, 20}, {48, 26}};
    const auto dragFirst = [](frmVendaro& main) {
        platform::PictureBox& frame = main.frmPicPage(slot(1));
        dragtest::press(frame, Qt::LeftButton, QPoint(5, 5));
        dragtest::moveOver(frame, frame, QPoint(105, 45));
        dragtest::releaseOver(frame, frame, QPoint(105, 45));
    };
    const auto borderFirst = [this](frmVendaro& main) {
        popupOn(main, 1);
        dialogtest::OpenFromMenu<frmBorder>(main, "mnuChangeBorder", [](frmBorder& d) {
            d.cmbWidth->SetListIndex(3);
            d.cmdColor->SetBackColor(0xFF0000);
            d.cmdOK->Press();
        });
    };
    const auto popupItem = [this](int frame, const char* item) {
        return [this, frame, item](frmVendaro& main) {
            popupOn(main, frame);
            menu(main, item);
        };
    };
    struct Case {
        const char* what;
        std::function<void(frmVendaro&)> command;
        Look changed;
    };
    const QString red = QStringLiteral("#ff0000/#ff0000"), white = QStringLiteral("#ffffff/#ffffff"), blue = QStringLiteral("#0000ff/#0000ff");
    const auto colours = [](const QString& a, const QString& b, const QString& c) { return a + u' ' + b + u' ' + c; };
    const Look opened{"119,59", "297,119", "a.png,b.png", colours(red, red, blue)};
    const Case cases[] = {
        {"frame 1 dragged", dragFirst, {"219,99", "297,119", "a.png,b.png", colours(white, white, blue)}},
        // A border brings its frame to the front, and the border lies outside the picture.
        {"a border on frame 1", borderFirst, {"297,119", "113,53", "a.png,b.png", colours(red, blue, red)}},
        {"frame 1 to the front", popupItem(1, "mnuFig2Front"), {"297,119", "119,59", "a.png,b.png", colours(red, red, red)}},
        {"frame 2 to the back", popupItem(2, "mnuFig2Back"), {"297,119", "119,59", "a.png,b.png", colours(red, red, red)}},
        {"frame 1 deleted", popupItem(1, "mnuDelPicturebox"), {"297,119", "none", "b.png", colours(white, white, blue)}},
    };
    const std::vector<const char*> runs[] = {{}, {"mnuUndo"}, {"mnuUndo", "mnuRedo"}};
    for (const Case& c : cases)
        for (const auto& steps : runs) {
            SCOPED_TRACE(QStringLiteral("%1, then %2 steps").arg(QLatin1String(c.what)).arg(steps.size()).toStdString());
            frmVendaro& main = openBook();
            const QString before = domAlbum.xml();
            testsupport::Dialogs().Reset();
            c.command(main);
            const QString after = domAlbum.xml();
            ASSERT_NE(after, before) << "the command changed the album";
            for (const char* step : steps) menu(main, step);
            const Look& want = steps.size() == 1 ? opened : c.changed;
            EXPECT_EQ(domAlbum.xml(), steps.size() == 1 ? before : after);
            EXPECT_EQ(onCanvas(main, 1), want.canvas1);
            EXPECT_EQ(onCanvas(main, 2), want.canvas2);
            EXPECT_EQ(marks(main), want.marks);
            main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
            EXPECT_EQ(overview(main, points), want.picture) << "on the overview";
            EXPECT_TRUE(errors.empty()) << reported();
            bSaved = true;
            menu(main, "mnuClose");
        }
}

} // namespace
