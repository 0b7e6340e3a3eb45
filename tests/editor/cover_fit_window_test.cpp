// A spiral book's page and cover parts in the real main window, maximised under the window manager:
// at zoom 1 each shows whole inside the editor's area.
#include "main_window_fixture.h"

#include "canvas/view_state.h"
#include "support/window_manager.h"

#include <QWidget>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

class CoverFitUnderWindowManager : public MainWindowTest {};

// Where a widget lies on the screen as shown.
QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

TEST_F(CoverFitUnderWindowManager, TheSpiralBooksPageAndCoverPartsFitTheMaximisedWindow) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    frmVendaro& main = load();
    ASSERT_TRUE(open(QStringLiteral("Spiral"), writeAlbum(QStringLiteral("Spiral"), QStringLiteral("20A4"), QStringLiteral("WP"), 4)));
    main.Show();
    main.SetWindowState(platform::vbMaximized);
    testsupport::wm::Settle(800);
    ASSERT_TRUE(main.widget()->isMaximized());

    for (const char* tab : {"tab2", "tab3", "tab4", "tab5", "tab6"}) {
        SCOPED_TRACE(tab);
        platform::Tab* found = nullptr;
        ASSERT_NO_THROW(found = &main.TabStrip1->Tabs()(QString::fromLatin1(tab)));
        main.TabStrip1->SetSelectedItem(*found);
        testsupport::wm::Settle(300);
        const int part = tab[3] - '2'; // the tabs after the page's show cover parts 1 to 4
        const bool cover = part > 0;
        if (cover) { EXPECT_EQ(iCurCover, part); }
        const platform::PictureBox& canvas = cover ? main.frmCvr(iCurCover) : main.frmPage(iCurPage);
        ASSERT_TRUE(canvas.widget()->isVisible());
        const QRect shown = OnScreen(canvas.widget());
        // What the user can see of it: the screen, the window and every box the canvas lies in.
        QRect visible(0, 0, 1600, 1000);
        for (const QWidget* p = canvas.widget()->parentWidget(); p; p = p->parentWidget()) visible &= OnScreen(p);
        const auto text = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        };
        EXPECT_TRUE(visible.contains(shown)) << "canvas " << text(shown) << " seen within " << text(visible);
        // Whole at zoom 1, and as wide as the tab area leaves room for: no scroll bar is needed.
        const QRect strip = OnScreen(main.TabStrip1->widget());
        EXPECT_GE(shown.width(), strip.width() - 16) << text(shown) << " in the tab area " << text(strip);
        EXPECT_FALSE(main.HScroll1->Visible());
    }
}

} // namespace
