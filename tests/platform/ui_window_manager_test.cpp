// The window manager's display itself: a window shown there is framed, titled and made active by the
// manager, as every test of a suite *UnderWindowManager takes for granted.
#include "support/window_manager.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(DisplayUnderWindowManager, AWindowShownIsFramedTitledAndActive) {
    VENDARO_NEEDS_WINDOW_MANAGER();
    QWidget w;
    w.setWindowTitle(QStringLiteral("Probe \u00e9t\u00e9"));
    w.resize(300, 200);
    w.show();
    testsupport::wm::Settle(500);
    EXPECT_EQ(testsupport::wm::Title(&w), QStringLiteral("Probe \u00e9t\u00e9"));
    EXPECT_GT(testsupport::wm::FrameExtents(&w).y(), 0) << "the manager draws a title bar";
    EXPECT_EQ(testsupport::wm::ActiveWindow(), testsupport::wm::WindowOf(&w));
}
