// The main window's order and quick-start commands open their windows: File > Order > Online and On
// CD (and their tool buttons) the two order dialogs for the open album, Help > Quick Start the
// quick-start window.
#include "editor/main_window_fixture.h"

#include "library/frm_order_cd.h"
#include "library/frm_order_internet.h"
#include "library/frm_quickstart.h"
#include "platform/ui/menu.h"
#include "platform/ui/toolbar.h"
#include "support/modal_windows.h"

namespace {

class OrderCommandsTest : public mainwindowtest::MainWindowTest {
protected:
    void TearDown() override {
        for (platform::Form* f : std::initializer_list<platform::Form*>{&frmOrderInternet::Instance(), &frmOrderCD::Instance(),
                                                                          &frmQuickstart::Instance()})
            f->Unload();
        MainWindowTest::TearDown();
    }
};

TEST_F(OrderCommandsTest, TheMenusAndButtonsOpenTheirWindows) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(openDocument(QStringLiteral("Trip"), "<ALBUM PAGETYPE=\"20A4\" COVER=\"B\" VERSION=\"3.7v\"><PAGE NR=\"1\"/></ALBUM>"));
    const struct {
        const char* what;
        std::function<void()> act;
        const char* window;
    } cases[] = {
        {"Order > Online", [&] { main.Menu(QStringLiteral("mnuSubOrder(0)"))->Click(); }, "frmOrderInternet"},
        {"Order > On CD", [&] { main.Menu(QStringLiteral("mnuSubOrder(1)"))->Click(); }, "frmOrderCD"},
        {"the order button", [&] { main.Toolbar1->ButtonClick(QStringLiteral("tool10")); }, "frmOrderInternet"},
        {"the CD order button", [&] { main.Toolbar1->ButtonClick(QStringLiteral("tool11")); }, "frmOrderCD"},
        {"Help > Quick Start", [&] { main.Menu(QStringLiteral("mnuQuickstart"))->Click(); }, "frmQuickstart"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ModalShown().clear();
        c.act();
        EXPECT_TRUE(testsupport::ModalShown().contains(QString::fromLatin1(c.window))) << testsupport::ModalShown().join(u' ').toStdString();
    }
    EXPECT_TRUE(frmOrderInternet::Instance().Caption().startsWith(QStringLiteral("'Trip' ")));
    EXPECT_TRUE(frmOrderCD::Instance().Caption().startsWith(QStringLiteral("'Trip' ")));
}

} // namespace
