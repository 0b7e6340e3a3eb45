/*
 * Holds one pointer to the installed main window and hands it out whole or as one of its roles;
 * converting a null pointer to a base class keeps it null. The tab keys are turned into views
 * here.
 */
#include "app/main_window_link.h"

namespace modGlobal {

namespace {
// Not owned: whoever installs a window must set nullptr before destroying it.
MainWindowLink* g_window = nullptr;
}

// The keys are "tab1" the overview, "tab2" the page, "tab3" and up the cover parts in order.
View Canvases::ShownView() const {
    const QString key = SelectedTabKey();
    if (key == QStringLiteral("tab1")) return View::Overview;
    if (key == QStringLiteral("tab2")) return View::Page;
    if (!key.isEmpty() && key.back().isDigit() && key.back().digitValue() > 2) return View::CoverPart;
    return View::None;
}

int Canvases::ShownCoverPart() const {
    // "tab5" ends in 5, above 2, so it is cover part 5 - 2 = 3.
    return ShownView() == View::CoverPart ? SelectedTabKey().back().digitValue() - 2 : 0;
}

bool ThumbnailPane::BrowserShowsPictures() const { return BrowserTabKey() == QStringLiteral("tab1"); }

MainWindowLink* MainWindow() { return g_window; }
void SetMainWindow(MainWindowLink* window) { g_window = window; }
MenusAndTitle* WindowMenus() { return g_window; }
Canvases* WindowCanvases() { return g_window; }
ThumbnailPane* WindowThumbnails() { return g_window; }
FollowUpDialogs* WindowDialogs() { return g_window; }
View ShownViewOfWindow() { return g_window ? g_window->ShownView() : View::None; }

} // namespace modGlobal
