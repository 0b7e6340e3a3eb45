// What a window manager does with the program's windows: owners, stacking, activation, frames and
// titles, read from the X server. Tests of a suite named *UnderWindowManager run on the test X server
// with openbox (tools/test.sh, or ctest's <program>.UnderWindowManager entry through wm_session.sh);
// anywhere else they skip, and a run that asked for the window manager fails instead of skipping.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QWidget;

namespace testsupport::wm {

// Empty when a window manager runs on the display the program uses; otherwise why not.
QString Missing();

// Lets the window manager and the program answer each other for about ms milliseconds.
void Settle(int ms = 300);

// The X window of a top-level widget (made if the widget has none yet).
uint32_t WindowOf(const QWidget* w);
// The window WM_TRANSIENT_FOR names (0 for none).
uint32_t TransientFor(const QWidget* w);
// The program's group leader the window names (WM_CLIENT_LEADER, 0 for none): the owner of a
// window that has no window of its own above it.
uint32_t ClientLeader(const QWidget* w);
// The names of the _NET_WM_WINDOW_TYPE atoms ("_NET_WM_WINDOW_TYPE_DIALOG", ...).
QStringList WindowTypes(const QWidget* w);
// _NET_WM_STATE's atom names ("_NET_WM_STATE_MODAL", ...).
QStringList WindowStates(const QWidget* w);
// The window the manager names active (_NET_ACTIVE_WINDOW), 0 for none.
uint32_t ActiveWindow();
// The managed windows from bottom to top (_NET_CLIENT_LIST_STACKING).
std::vector<uint32_t> Stacking();
// True when a is stacked above b by the manager.
bool Above(const QWidget* a, const QWidget* b);
// The frame's extents around the client (_NET_FRAME_EXTENTS): left, top, right, bottom as a rect's
// coordinates (x = left, y = top, width = right, height = bottom).
QRect FrameExtents(const QWidget* w);
// The title the window gives the manager (_NET_WM_NAME).
QString Title(const QWidget* w);
// The window's icon sizes (_NET_WM_ICON), "WxH" each.
QStringList IconSizes(const QWidget* w);

// A real click of the X server's pointer (xdotool) at a point of the screen, then a settle: it goes
// through the window manager as a user's click does.
void ClickAt(QPoint global, int button = 1);
// Real keys typed on the X server (xdotool key ...), to whichever window has the focus.
void Key(const QString& keys);
// Real text typed on the X server (xdotool type ...), a key press and release per character, to
// whichever window has the focus.
void Type(const QString& text);

} // namespace testsupport::wm

// In a test's body or SetUp: skips offscreen, fails when the run asked for a window manager and
// none answers.
#define VENDARO_NEEDS_WINDOW_MANAGER()                                                              \
    do {                                                                                            \
        const QString missing_ = ::testsupport::wm::Missing();                                      \
        if (!missing_.isEmpty()) {                                                                  \
            if (qgetenv("VENDARO_TEST_DISPLAY") == "wm") FAIL() << missing_.toStdString();          \
            GTEST_SKIP() << missing_.toStdString();                                                 \
        }                                                                                           \
    } while (0)
