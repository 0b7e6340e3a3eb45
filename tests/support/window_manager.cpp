/*
 * Lets tests see their windows as the X server and the window manager see them, and drive them
 * with real mouse and key input. Queries turn a widget into its X window id, read a property over
 * Qt's own connection and decode it; without a connection, window or property they give an empty
 * value, 0 or false. Input goes through the xdotool program, with the event loop run before and
 * after. Missing() tells a test beforehand whether the display can serve it.
 */
#include "support/window_manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace testsupport::wm {
namespace {

// The connection belongs to Qt and must not be closed here; it is null on any platform but xcb.
xcb_connection_t* connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root() {
    xcb_connection_t* c = connection();
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    if (!c) return 0;
    // The 0 after the connection has the server create a name it does not know yet. xcb replies
    // are allocated with malloc, so their owner releases them with free.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &std::free);
    return r ? r->atom : 0;
}

QString atomName(xcb_atom_t a) {
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> r(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr), &std::free);
    if (!r) return QString();
    return QString::fromLatin1(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
}

// A property's 32-bit items (window ids, atoms, cardinals).
std::vector<uint32_t> items(xcb_window_t w, const char* property) {
    xcb_connection_t* c = connection();
    if (!c || !w) return {};
    // Reads from the start without deleting the property. The limit counts 32-bit units, so 1 <<
    // 20 allows 4 MiB, room for large icons.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr),
        &std::free);
    // A property the window does not have comes back as a reply with format 0, so it ends here as
    // an empty list.
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // The length is in bytes: 12 bytes make 3 items. The values are copied, as the reply is freed
    // on return.
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

QByteArray bytes(xcb_window_t w, const char* property) {
    xcb_connection_t* c = connection();
    if (!c || !w) return {};
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16), nullptr),
        &std::free);
    if (!r || r->format != 8) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
}

void xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    // Blocks for at most ten seconds without running this program's event loop, so the input is
    // handled only once Settle() runs afterwards.
    p.waitForFinished(10000);
}

} // namespace

QString Missing() {
    if (!connection()) return QStringLiteral("needs an X11 display with a window manager, running on %1").arg(QGuiApplication::platformName());
    const std::vector<uint32_t> check = items(root(), "_NET_SUPPORTING_WM_CHECK");
    // A running window manager names its own check window on the root; an absent or zero id counts
    // as none.
    if (check.empty() || !check[0]) return QStringLiteral("no window manager runs on the X display");
    return QString();
}

void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    // Keeps going until the time is up even when no event is pending, since the window manager
    // answers from another process and its events may come late.
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Sends requests still waiting in the buffer, which the window manager could not act on
        // otherwise.
        if (xcb_connection_t* c = connection()) xcb_flush(c);
    }
}

// Takes the top-level window around the widget; winId() creates the native window if there is none
// yet.
uint32_t WindowOf(const QWidget* w) { return w ? uint32_t(w->window()->winId()) : 0; }

uint32_t TransientFor(const QWidget* w) {
    const std::vector<uint32_t> v = items(WindowOf(w), "WM_TRANSIENT_FOR");
    return v.empty() ? 0 : v[0];
}

uint32_t ClientLeader(const QWidget* w) {
    const std::vector<uint32_t> v = items(WindowOf(w), "WM_CLIENT_LEADER");
    return v.empty() ? 0 : v[0];
}

QStringList WindowTypes(const QWidget* w) {
    QStringList names;
    for (uint32_t a : items(WindowOf(w), "_NET_WM_WINDOW_TYPE")) names << atomName(a);
    return names;
}

QStringList WindowStates(const QWidget* w) {
    QStringList names;
    for (uint32_t a : items(WindowOf(w), "_NET_WM_STATE")) names << atomName(a);
    return names;
}

uint32_t ActiveWindow() {
    const std::vector<uint32_t> v = items(root(), "_NET_ACTIVE_WINDOW");
    return v.empty() ? 0 : v[0];
}

std::vector<uint32_t> Stacking() { return items(root(), "_NET_CLIENT_LIST_STACKING"); }

// The stacking list runs from bottom to top, so the larger index is nearer the viewer. If either
// window is not listed the answer is false, so false does not prove that b is above a.
bool Above(const QWidget* a, const QWidget* b) {
    const std::vector<uint32_t> s = Stacking();
    int ia = -1, ib = -1;
    for (int k = 0; k < int(s.size()); ++k) {
        if (s[k] == WindowOf(a)) ia = k;
        if (s[k] == WindowOf(b)) ib = k;
    }
    return ia >= 0 && ib >= 0 && ia > ib;
}

QRect FrameExtents(const QWidget* w) {
    const std::vector<uint32_t> v = items(WindowOf(w), "_NET_FRAME_EXTENTS");
    if (v.size() < 4) return QRect();
    // The property's order is left, right, top, bottom; the rectangle only carries the four widths
    // as x = left, y = top, width = right, height = bottom. Items 4, 5, 24, 6 give QRect(4, 24, 5,
    // 6).
    return QRect(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

QString Title(const QWidget* w) { return QString::fromUtf8(bytes(WindowOf(w), "_NET_WM_NAME")); }

QStringList IconSizes(const QWidget* w) {
    QStringList sizes;
    const std::vector<uint32_t> v = items(WindowOf(w), "_NET_WM_ICON");
    for (size_t k = 0; k + 1 < v.size();) {
        sizes << QStringLiteral("%1x%2").arg(v[k]).arg(v[k + 1]);
        // Each icon is its width, its height and then one item per pixel: a 16x16 icon takes 2 +
        // 256 items, so the next one starts at 258. Multiplying as size_t keeps large sizes from
        // wrapping at 32 bits.
        k += 2 + size_t(v[k]) * v[k + 1];
    }
    return sizes;
}

void ClickAt(QPoint global, int button) {
    // Lets pending moves and newly shown windows take effect first, so the click meets the window
    // the test expects at that point.
    Settle(50);
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QString::number(button)});
    Settle();
}

void Key(const QString& keys) {
    Settle(50);
    // The whole string is one argument, so it names one key or chord, such as "ctrl+z".
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
    Settle();
}

void Type(const QString& text) {
    Settle(50);
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    Settle();
}

} // namespace testsupport::wm
