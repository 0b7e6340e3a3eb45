#include "app/main_window_link.h"

namespace modGlobal {

namespace {
MainWindowLink* g_window = nullptr;
}

// The keys are "tab1" the overview, "tab2" the page, "tab3" and up the cover parts in order.
View MainWindowLink::ShownView() const {
    const QString key = SelectedTabKey();
    if (key == QStringLiteral("tab1")) return View::Overview;
    if (key == QStringLiteral("tab2")) return View::Page;
    if (!key.isEmpty() && key.back().isDigit() && key.back().digitValue() > 2) return View::CoverPart;
    return View::None;
}

int MainWindowLink::ShownCoverPart() const {
    return ShownView() == View::CoverPart ? SelectedTabKey().back().digitValue() - 2 : 0;
}

bool MainWindowLink::BrowserShowsPictures() const { return BrowserTabKey() == QStringLiteral("tab1"); }

MainWindowLink* MainWindow() { return g_window; }
void SetMainWindow(MainWindowLink* window) { g_window = window; }

} // namespace modGlobal
