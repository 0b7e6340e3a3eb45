// The main window's non-modal windows under a window manager: the picture editor and the text editor
// are owned by the main window and stay above it when the user clicks it, and the text editor opens
// as the active window with the caret in its text.
#include "browser_photo.h"
#include "main_window_fixture.h"
#include "support/mouse_drag.h"
#include "support/window_manager.h"

#include "dialogs/frm_text_processor.h"
#include "document/pages.h"
#include "imaging/placement/frm_picture_processor.h"
#include "platform/ui/menu.h"

#include <QTemporaryDir>

namespace {

using namespace modGlobal;
namespace wm = testsupport::wm;

class OwnedWindowsUnderWindowManager : public mainwindowtest::MainWindowTest {
protected:
    void TearDown() override {
        for (platform::Form* f : {static_cast<platform::Form*>(&frmPictureProcessor::Instance()),
                                  static_cast<platform::Form*>(&frmTextProcessor::Instance())})
            if (f->IsLoaded()) f->Unload();
        arrPic.clear();
        sDataFolder.clear();
        MainWindowTest::TearDown();
    }

    // Page 1 of a photo book with one picture frame and one text frame, in the page view of the
    // main window as it shows on the screen.
    frmVendaro& shownBook() {
        frmVendaro& main = openPageView(QStringLiteral("Owned"),
                                        "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>"
                                        "<TEXT FONT=\"Arial\" SIZE=\"12pt\" COLOR=\"000000\" HALIGN=\"LEFT\" UNDERLINE=\"0\" "
                                        "EMPH=\"\" ROTATION=\"0\" LEFT=\"4000\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"1500\" "
                                        "BORDERWIDTH=\"0.0\">Hello</TEXT>");
        main.Show();
        wm::Settle(500);
        errors.clear();
        return main;
    }

    // A point of the main window's title bar that the other window (if any) does not cover: a click
    // there brings the main window forward as a user's click on it does.
    static QPoint titleBarBeside(const frmVendaro& main, const QWidget* other) {
        const QRect frame = main.widget()->frameGeometry();
        const int y = frame.top() + std::max(2, wm::FrameExtents(main.widget()).y() / 2);
        for (int x = frame.left() + frame.width() / 4; x < frame.right() - 100; x += 40)
            if (!other || !other->frameGeometry().contains(QPoint(x, y))) return {x, y};
        ADD_FAILURE() << "the other window covers the main window's whole title bar";
        return {};
    }

    // The owner, and the stacking after a click on the main window.
    static void expectStaysAbove(const frmVendaro& main, const QWidget* window) {
        EXPECT_EQ(wm::TransientFor(window), wm::WindowOf(main.widget())) << "owned by the main window";
        wm::ClickAt(titleBarBeside(main, window));
        wm::Settle(500);
        EXPECT_EQ(wm::ActiveWindow(), wm::WindowOf(main.widget())) << "the click reached the main window";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(wm::Above(window, main.widget())) << "still above the main window";
    }

    QTemporaryDir data;
};

// A picture dropped from the browser onto a frame opens the editor with the placement half done: a
// click on the main window must not hide it behind the maximised window.
TEST_F(OwnedWindowsUnderWindowManager, ThePictureEditorStaysAboveTheMainWindowWhenTheUserClicksIt) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    ASSERT_TRUE(data.isValid());
    frmVendaro& main = shownBook();
    ASSERT_TRUE(browserphoto::ShowSeaPhoto(main, data));
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    platform::PictureBox& frame = main.frmPicPage(1);

    dragtest::dragTo(*main.IkThumb1, frame);
    wm::Settle(500);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded() && editor.Visible()) << "the drop opens the picture editor";

    expectStaysAbove(main, editor.widget());
    EXPECT_TRUE(errors.empty());
}

// Edit Text... of a text frame: the keys the user types next go into the text, after the caret
// at its end, and the editor stays above the main window.
TEST_F(OwnedWindowsUnderWindowManager, TheTextEditorOpensActiveWithTheKeysGoingIntoTheText) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    frmVendaro& main = shownBook();
    ASSERT_TRUE(main.txtPage.Exists(1));
    wm::ClickAt(titleBarBeside(main, nullptr));
    ASSERT_EQ(wm::ActiveWindow(), wm::WindowOf(main.widget())) << "the user works in the main window";

    iSelTxt = 1;
    main.Menu(QStringLiteral("mnuEditText"))->Click();
    wm::Settle(500);
    frmTextProcessor& editor = frmTextProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded() && editor.Visible());
    EXPECT_EQ(wm::ActiveWindow(), wm::WindowOf(editor.widget())) << "the editor is the active window";

    for (const char* key : {"space", "s", "u", "n"}) wm::Key(QString::fromLatin1(key));
    EXPECT_EQ(editor.txtText->Text(), QStringLiteral("Hello sun")) << "typed at the end of the text";

    expectStaysAbove(main, editor.widget());
    EXPECT_TRUE(errors.empty());
}

} // namespace
