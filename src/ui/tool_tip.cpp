/*
 * Shows tips for registered controls in a label window of its own. An event filter on each tool's
 * widget turns pointer events into calls that start or stop m_showTimer; its timeout shows the
 * tip, and m_popTimer or a later event takes it down. m_pending is the tool waiting for its tip,
 * m_shown the one whose tip is up. Create has to make the window first: without it no tool is
 * added, and delays, colours, margins and width are not taken. Tools whose widgets have gone are
 * dropped at the next lookup.
 */
#include "ui/tool_tip.h"

#include "app/edition.h"
#include "platform/dialogs.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyleHints>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

// A tool's window and its owner, as the tool-tip window records them.
constexpr int kToolFlags = 17; // the tool is identified by its window, whose messages the tip watches
constexpr int kPadding = 3;    // pixels between the tip's border and its text, besides the margins

// Cuts the stored text at its first zero character and leaves plain line feeds as line ends. The
// pair of carriage return and line feed is replaced first; the other way round it would become two
// line breaks.
QString displayText(const QString& stored) {
    QString t = stored.left(stored.indexOf(QChar(0)) < 0 ? stored.size() : stored.indexOf(QChar(0)));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// Milliseconds of the system clock, used to measure how long ago a tip was hidden.
qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

} // namespace

// Watches the windows of the tools for the pointer.
class ToolTipWatcher : public QObject {
public:
    // The tip owns its watcher, so the plain pointer stays valid as long as the watcher is in use.
    explicit ToolTipWatcher(clsToolTip* tip) : m_tip(tip) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        // A scrolled control takes the pointer in its viewport: that is the tool's own window.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w) w = area;
        switch (e->type()) {
        case QEvent::Enter: m_tip->pointerEntered(w); break;
        case QEvent::MouseMove: m_tip->pointerMoved(w); break;
        // A tool that is hidden under the pointer ends its tip just as the pointer leaving it
        // does.
        case QEvent::Leave:
        case QEvent::Hide: m_tip->pointerLeft(w); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress: m_tip->dismissed(w); break;
        default: break;
        }
        // The watcher only looks on; false lets the event reach the tool as usual.
        return false;
    }

private:
    clsToolTip* m_tip;
};

// A pop-up menu that opens takes the tip away: a tip never stands over an open menu.
class PopupWatcher : public QObject {
public:
    explicit PopupWatcher(clsToolTip* tip) : m_tip(tip) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // The filter sits on the application and sees every object's events, so the event type is
        // tested first. The tip's own window is of type Qt::ToolTip, not Qt::Popup, and does not
        // set this off.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->windowType() == Qt::Popup) m_tip->popupOpened();
        return false;
    }

private:
    clsToolTip* m_tip;
};

clsToolTip::clsToolTip()
    : m_watcher(std::make_unique<ToolTipWatcher>(this)), m_popupWatcher(std::make_unique<PopupWatcher>(this)),
      m_showTimer(std::make_unique<QTimer>()), m_popTimer(std::make_unique<QTimer>()) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(m_popupWatcher.get());
    m_showTimer->setSingleShot(true);
    m_popTimer->setSingleShot(true);
    // The watcher serves as the context object, so the connection ends when the watcher is
    // destroyed.
    QObject::connect(m_showTimer.get(), &QTimer::timeout, m_watcher.get(), [this] { showTip(); });
    QObject::connect(m_popTimer.get(), &QTimer::timeout, m_watcher.get(), [this] { hideTip(); });
    // A negative time asks for the defaults, so all three delays have values before any tool is
    // added.
    setDelay(TTDT_AUTOMATIC, -1);
}

clsToolTip::~clsToolTip() {
    m_showTimer->stop();
    m_popTimer->stop();
    for (const Tool& t : m_tools)
        if (t.id) t.id->removeEventFilter(m_watcher.get());
    // The label is a child of the form's widget and may have gone with it; deleting null then does
    // nothing.
    delete m_window.data();
}

// --- members, in the order of the interface -----------------------------------------------------

bool clsToolTip::AddTool(platform::Control& ctrl, const QString& strText) {
    // A graphical or disposed control, or one without a widget, has nothing that could be watched.
    // This refusal alone shows a message; the two below just return false.
    if (!fIsWindow(ctrl)) {
        platform::MsgBox(ctrl.Name() + QStringLiteral(" cannot have a tool tip"), platform::vbCritical,
                         modGlobal::sBrandName);
        return false;
    }
    if (!hasWindow()) return false;
    QWidget* id = ctrl.widget();
    // A control already registered keeps its text; SetToolText is the way to change it.
    if (findTool(id)) return false;
    Tool t;
    t.id = id;
    t.owner = ctrl.Parent() && ctrl.Parent()->ClientWidget() ? ctrl.Parent()->ClientWidget() : id->parentWidget();
    t.flags = kToolFlags;
    // Without a text the tool is registered but shows nothing, not even the header, until
    // SetToolText gives it one.
    if (!strText.isEmpty()) t.text = withHeader(strText);
    noteLength(t.text);
    m_tools.push_back(t);
    id->installEventFilter(m_watcher.get());
    // A scrolled control gets its pointer events in the viewport, so that is watched too; the
    // filter maps it back to the control.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(id)) area->viewport()->installEventFilter(m_watcher.get());
    // A tip on show must not outlive its tool's window.
    QObject::connect(id, &QObject::destroyed, m_watcher.get(), [this] {
        if (!m_shown) hideTip();
    });
    // Added under the resting pointer: the tip comes as if the pointer had just arrived.
    if (id->underMouse()) pointerEntered(id);
    return true;
}

int clsToolTip::BackColor() const { return hasWindow() ? m_back : 0; }

void clsToolTip::SetBackColor(int clr) {
    if (!hasWindow()) return;
    // Converted there and back, so BackColor returns the colour the label really shows.
    m_back = platform::FromQColor(platform::ToQColor(clr));
    QPalette pal = m_window->palette();
    pal.setColor(QPalette::Window, platform::ToQColor(m_back));
    m_window->setPalette(pal);
}

// Makes the tip's window once. A later call succeeds without change, so the first form stays its
// owner; a form without a widget is loaded first.
bool clsToolTip::Create(platform::Form& frm) {
    if (hasWindow()) return true;
    if (!frm.widget()) frm.Load();
    QWidget* owner = frm.widget();
    if (!owner) return false;
    // A tip window of its own, so that it shows while its window is inactive and keeps its own delays,
    // colours, margins and width.
    auto* w = new QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint);
    w->setObjectName(QStringLiteral("tooltips_class32"));
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    // The tip lets the pointer through; otherwise a tip under the pointer would make the tool lose
    // it and so hide itself.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Characters that look like markup are shown as written.
    w->setTextFormat(Qt::PlainText);
    w->setFrameStyle(QFrame::Box | QFrame::Plain);
    w->setAutoFillBackground(true);
    w->setFont(QToolTip::font());
    // A label paints with the Window and WindowText colours, so the tool-tip colours are copied
    // into those roles.
    const QPalette tips = QToolTip::palette();
    m_back = platform::FromQColor(tips.color(QPalette::ToolTipBase));
    m_fore = platform::FromQColor(tips.color(QPalette::ToolTipText));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, platform::ToQColor(m_back));
    pal.setColor(QPalette::WindowText, platform::ToQColor(m_fore));
    w->setPalette(pal);
    w->hide();
    m_window = w;
    layoutTip();
    return true;
}

int clsToolTip::DelayTime(int dwType) const {
    if (!hasWindow()) return 0;
    // Only the two lowest bits count; the automatic type falls to the default and gives the
    // initial delay.
    switch (dwType & 3) {
    case TTDT_RESHOW: return m_reshow;
    case TTDT_AUTOPOP: return m_autoPop;
    default: return m_initial;
    }
}

void clsToolTip::SetDelayTime(int dwType, int dwMilliSecs) {
    if (hasWindow()) setDelay(dwType, dwMilliSecs);
}

// Sets one delay, or all three from a single time: with 500 the automatic type gives 500 initial,
// 5000 until the tip goes and 100 for reshow. A negative time falls back on the double-click
// interval; at 400 that makes 400, 4000 and 80.
void clsToolTip::setDelay(int dwType, int dwMilliSecs) {
    // The platform's defaults follow the double-click time.
    const int click = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const bool reset = dwMilliSecs < 0;
    switch (dwType & 3) {
    case TTDT_AUTOMATIC:
        m_initial = reset ? click : dwMilliSecs;
        m_autoPop = 10 * m_initial;
        m_reshow = m_initial / 5;
        break;
    case TTDT_RESHOW: m_reshow = reset ? click / 5 : dwMilliSecs; break;
    case TTDT_AUTOPOP: m_autoPop = reset ? 10 * click : dwMilliSecs; break;
    case TTDT_INITIAL: m_initial = reset ? click : dwMilliSecs; break;
    }
}

bool clsToolTip::fIsWindow(const platform::Control& ctrl) const {
    return !ctrl.IsDisposed() && ctrl.widget() && !ctrl.IsGraphical();
}

int clsToolTip::ForeColor() const { return hasWindow() ? m_fore : 0; }

void clsToolTip::SetForeColor(int clr) {
    if (!hasWindow()) return;
    m_fore = platform::FromQColor(platform::ToQColor(clr));
    QPalette pal = m_window->palette();
    pal.setColor(QPalette::WindowText, platform::ToQColor(m_fore));
    m_window->setPalette(pal);
}

bool clsToolTip::HasToolTip(const platform::Control& ctrl) const {
    return hasWindow() && findTool(ctrl.widget()) != nullptr;
}

QWidget* clsToolTip::hWnd() const { return m_window.data(); }

// The index runs 0 left, 1 top, 2 right, 3 bottom, the order in which layoutTip hands the margins
// on; any other gives 0.
int clsToolTip::Margin(int dwType) const {
    if (!hasWindow() || dwType < 0 || dwType > 3) return 0;
    return m_margin[dwType];
}

void clsToolTip::SetMargin(int dwType, int cPixels) {
    if (!hasWindow()) return;
    if (dwType >= 0 && dwType <= 3) m_margin[dwType] = cPixels;
    layoutTip();
}

// No limit is held as -1 and reads as 65535 through the mask.
int clsToolTip::MaxTipWidth() const { return hasWindow() ? (m_maxWidth & 0xFFFF) : 0; }

void clsToolTip::SetMaxTipWidth(int lngWidth) {
    if (!hasWindow()) return;
    // Any width below 1, zero included, lifts the limit, and lines then break only where the text
    // does.
    m_maxWidth = lngWidth < 1 ? -1 : lngWidth;
    layoutTip();
}

bool clsToolTip::RemoveTool(const platform::Control& ctrl) {
    if (!hasWindow()) return false;
    QWidget* id = ctrl.widget();
    Tool* t = findTool(id);
    if (!t) return false;
    if (m_pending == id) {
        m_showTimer->stop();
        m_pending = nullptr;
    }
    // Hidden before the filter goes, since afterwards no event of this tool could take its tip
    // down.
    if (m_shown == id) hideTip();
    id->removeEventFilter(m_watcher.get());
    // Without this, a control removed and added again would carry the connection twice.
    QObject::disconnect(id, &QObject::destroyed, m_watcher.get(), nullptr);
    // The pointer's distance from the start of the list is the tool's index; t must not be used
    // after the erase.
    m_tools.erase(m_tools.begin() + (t - m_tools.data()));
    return true;
}

int clsToolTip::ToolCount() const {
    if (!hasWindow()) return 0;
    findTool(nullptr); // drops the tools whose controls have gone
    return int(m_tools.size());
}

QString clsToolTip::ToolText(const platform::Control& ctrl) const {
    if (!hasWindow()) return {};
    const Tool* t = findTool(ctrl.widget());
    if (!t) return {};
    const int zero = t->text.indexOf(QChar(0));
    // The text comes back with the header it was stored with. m_longest counts one more than the
    // longest text noted, hence the minus 1.
    return t->text.left(zero < 0 ? t->text.size() : zero).left(std::max(0, m_longest - 1));
}

void clsToolTip::SetToolText(const platform::Control& ctrl, const QString& strText) {
    if (!hasWindow()) return;
    // An empty text unregisters the control instead of blanking its tip.
    if (strText.isEmpty()) {
        RemoveTool(ctrl);
        return;
    }
    const QString text = withHeader(strText);
    Tool* t = findTool(ctrl.widget());
    // A control that was not added is ignored, not registered.
    if (!t) return;
    t->text = text;
    noteLength(text);
    // A tip already on screen changes in place, or goes when nothing is left to display.
    if (m_shown && m_shown == t->id) {
        if (displayText(text).isEmpty()) hideTip();
        else layoutTip();
    }
}

QWidget* clsToolTip::ToolTipHandle() const { return m_window.data(); }

QString clsToolTip::ToolTipHeader() const { return m_header; }

void clsToolTip::SetToolTipHeader(const QString& vNewValue) {
    // The header is joined in when a text is stored, so it affects texts set from now on and not
    // those already held. Setting it also switches it on.
    m_header = vNewValue;
    m_headerShow = true;
}

bool clsToolTip::ToolTipHeaderShow() const { return m_headerShow; }

void clsToolTip::SetToolTipHeaderShow(bool vNewValue) { m_headerShow = vNewValue; }

// --- tools -------------------------------------------------------------------------------------

clsToolTip::Tool* clsToolTip::findTool(const QWidget* id) const {
    // Clears out tools whose widgets have gone, even in const calls. The erase can move the
    // entries, so a Tool pointer from an earlier call must not be kept across another one.
    m_tools.erase(std::remove_if(m_tools.begin(), m_tools.end(), [](const Tool& t) { return t.id.isNull(); }),
                  m_tools.end());
    if (!id) return nullptr;
    for (Tool& t : m_tools)
        if (t.id == id) return &t;
    return nullptr;
}

QString clsToolTip::withHeader(const QString& text) const {
    // Header "Save" and text "Ctrl+S" give a tip of two lines.
    if (m_headerShow && !m_header.isEmpty()) return m_header + QStringLiteral("\r\n") + text;
    return text;
}

// Counts one place for a closing zero, so "Open" needs 5. The value only grows; removing a tool
// does not lower it.
void clsToolTip::noteLength(const QString& text) { m_longest = std::max(m_longest, int(text.size()) + 1); }

// --- showing -----------------------------------------------------------------------------------

void clsToolTip::pointerEntered(QWidget* id) {
    if (!hasWindow() || m_shown == id) return;
    const Tool* t = findTool(id);
    if (!t) return;
    // Moving on from one tip to the next takes the shorter reshow delay.
    const bool moving = m_shown || (m_lastHidden >= 0 && now() - m_lastHidden <= m_initial);
    if (m_shown) hideTip();
    m_pending = id;
    // With 400 initial and 80 reshow, arriving 300 ms after the last tip went waits 80 ms,
    // arriving after 500 ms waits 400.
    m_showTimer->start(std::max(0, moving ? m_reshow : m_initial));
}

// A move over the waiting tool restarts the timer with the interval it already has, so a reshow
// keeps its short delay.
void clsToolTip::pointerMoved(QWidget* id) {
    if (m_shown == id) return;
    if (m_pending != id) {
        pointerEntered(id);
        return;
    }
    // The tip comes when the pointer rests.
    if (m_showTimer->isActive()) m_showTimer->start();
}

// Acts only for the tool named: a late leave from one tool does not cancel the tip of the next.
void clsToolTip::pointerLeft(QWidget* id) {
    if (m_pending == id) {
        m_showTimer->stop();
        m_pending = nullptr;
    }
    if (m_shown == id) hideTip();
}

void clsToolTip::dismissed(QWidget* id) {
    // Comes first because hiding a tip records the time; the reset below wipes it, so the next tip
    // waits the full initial delay.
    pointerLeft(id);
    // Another press, or leaving and entering again, brings the tip back.
    m_lastHidden = -1;
}

void clsToolTip::popupOpened() {
    m_showTimer->stop();
    m_pending = nullptr;
    hideTip();
}

void clsToolTip::showTip() {
    QWidget* id = m_pending;
    // Cleared before the checks, so a tip refused below is no longer waiting.
    m_pending = nullptr;
    const Tool* t = findTool(id);
    if (!hasWindow() || !t || displayText(t->text).isEmpty()) return;
    // No tip while a pop-up menu is open.
    if (QApplication::activePopupWidget()) return;
    // Set before layoutTip, which takes the text from the tool in m_shown.
    m_shown = id;
    layoutTip();
    QPoint at = QCursor::pos() + QPoint(0, 20);
    if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        // Keeps the tip on the screen: with an area from 0 to 1919 and a tip 300 wide, x is at
        // most 1619. The inner max keeps the upper bound from falling below the lower one when the
        // tip is wider than the screen, which std::clamp does not allow.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_window->width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - m_window->height())));
    }
    m_window->move(at);
    m_window->show();
    m_window->raise();
    // With a time of 0 or less no timer runs, and the tip stays until an event takes it down.
    if (m_autoPop > 0) m_popTimer->start(m_autoPop);
}

void clsToolTip::hideTip() {
    m_popTimer->stop();
    if (m_window) m_window->hide();
    // Only a tip that was really up counts for the reshow delay; a call with none on show keeps
    // the old time.
    if (m_shown) m_lastHidden = now();
    m_shown = nullptr;
}

// Applies margins, text and size in one go. With no tool on show the text is empty and the window
// is merely prepared.
void clsToolTip::layoutTip() {
    if (!m_window) return;
    const Tool* t = m_shown ? findTool(m_shown) : nullptr;
    const QString text = t ? displayText(t->text) : QString();
    m_window->setContentsMargins(kPadding + m_margin[0], kPadding + m_margin[1], kPadding + m_margin[2],
                                 kPadding + m_margin[3]);
    const QFontMetrics fm(m_window->font());
    int natural = 0, longestWord = 0;
    for (const QString& line : text.split(u'\n')) {
        natural = std::max(natural, fm.horizontalAdvance(line));
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, fm.horizontalAdvance(word));
    }
    // Long lines break at blanks to stay within the width; a word wider than that stays whole.
    const bool wrap = m_maxWidth > 0 && natural > m_maxWidth;
    // With a limit of 200, a line of 350 and a longest word of 240, the text gets 240.
    const int textWidth = wrap ? std::max(m_maxWidth, longestWord) : natural;
    m_window->setWordWrap(wrap);
    m_window->setText(text);
    const QMargins m = m_window->contentsMargins();
    const int frame = 2 * m_window->frameWidth();
    const int width = textWidth + m.left() + m.right() + frame + 1;
    // A wrapped text's height depends on the width, so wrapping and text are set before it is
    // asked for.
    const int height = wrap ? m_window->heightForWidth(width) : m_window->sizeHint().height();
    // Never lower than one line of text with its margins and frame, even when the text is empty.
    m_window->resize(width, std::max(height, fm.height() + m.top() + m.bottom() + frame));
}
