#include "app/main_window_link.h"

namespace modGlobal {

namespace {
MainWindowLink* g_window = nullptr;
}

MainWindowLink* MainWindow() { return g_window; }
void SetMainWindow(MainWindowLink* window) { g_window = window; }

} // namespace modGlobal
