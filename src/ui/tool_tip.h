#pragma once
// The information tips of a window: one tool-tip window per clsToolTip, and the controls registered
// with it as tools. The tip of a tool shows when the mouse rests over the control (also while the
// window is inactive) and hides when the mouse leaves or presses, or when a pop-up menu opens.
//
// The main window and the picture editor each keep one instance. To show a text on a control they
// remove its tool when it has one, add the control with an empty text and then set the text.
//
// Until Create has made the tool-tip window every member does nothing and answers 0, False or "".
// Tools end with their controls or with RemoveTool; the tool-tip window ends with the instance or
// with the window it belongs to.

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QTimer;
class QWidget;

namespace platform {
class Control;
class Form;
} // namespace platform

class ToolTipWatcher;
class PopupWatcher;

// Delay types of DelayTime.
enum ToolTipDelayType : int { TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3 };

class clsToolTip {
public:
    clsToolTip();
    ~clsToolTip();
    clsToolTip(const clsToolTip&) = delete;
    clsToolTip& operator=(const clsToolTip&) = delete;

    // Registers the control as a tool; False for a control without a window of its own (with a
    // message), without tool-tip window, or for a control that has a tool already.
    bool AddTool(platform::Control& ctrl, const QString& strText = {});
    // Platform colour values.
    int BackColor() const;
    void SetBackColor(int clr);
    // Makes the tool-tip window of the form, once; True when it exists.
    bool Create(platform::Form& frm);
    // Milliseconds of a delay type (only its two lowest bits count). Setting TTDT_AUTOMATIC sets all
    // three from the initial delay; a negative value restores the default.
    int DelayTime(int dwType) const;
    void SetDelayTime(int dwType, int dwMilliSecs);
    // True when the control has a window of its own (labels, images, shapes and lines have none).
    bool fIsWindow(const platform::Control& ctrl) const;
    int ForeColor() const;
    void SetForeColor(int clr);
    bool HasToolTip(const platform::Control& ctrl) const;
    QWidget* hWnd() const;
    // dwType: 0 left, 1 top, 2 right, 3 bottom; pixels.
    int Margin(int dwType) const;
    void SetMargin(int dwType, int cPixels);
    // The widest a tip's text may be, in pixels, where it can break; 65535 for no limit. A value
    // below 1 sets no limit.
    int MaxTipWidth() const;
    void SetMaxTipWidth(int lngWidth);
    bool RemoveTool(const platform::Control& ctrl);
    int ToolCount() const;
    // The text up to its first zero character; "" when the control has no tool.
    QString ToolText(const platform::Control& ctrl) const;
    // An empty text removes the tool; a control without tool gets none.
    void SetToolText(const platform::Control& ctrl, const QString& strText);
    QWidget* ToolTipHandle() const;
    // A header shown on a line of its own above every text given afterwards.
    QString ToolTipHeader() const;
    void SetToolTipHeader(const QString& vNewValue);
    bool ToolTipHeaderShow() const;
    void SetToolTipHeaderShow(bool vNewValue);

private:
    friend class ToolTipWatcher;
    friend class PopupWatcher;
    struct Tool {
        QPointer<QWidget> id;    // the control's window
        QPointer<QWidget> owner; // the window of the control's container
        int flags = 0;
        QString text;
    };

    bool hasWindow() const { return !m_window.isNull(); }
    // The live tool of a window, or null; tools whose controls have gone are dropped first.
    Tool* findTool(const QWidget* id) const;
    QString withHeader(const QString& text) const;
    void noteLength(const QString& text);
    void setDelay(int dwType, int dwMilliSecs);

    // Showing and hiding, driven by the watcher of the tools' windows.
    void pointerEntered(QWidget* id);
    void pointerMoved(QWidget* id);
    void pointerLeft(QWidget* id);
    void dismissed(QWidget* id);
    // A pop-up menu opened anywhere in the program: the tip goes, and a waiting one does not come.
    void popupOpened();
    void showTip();
    void hideTip();
    void layoutTip();

    QPointer<QLabel> m_window;
    mutable std::vector<Tool> m_tools;
    std::unique_ptr<ToolTipWatcher> m_watcher;
    std::unique_ptr<PopupWatcher> m_popupWatcher;
    std::unique_ptr<QTimer> m_showTimer, m_popTimer;
    QPointer<QWidget> m_pending, m_shown;
    qint64 m_lastHidden = -1;
    QString m_header;
    bool m_headerShow = false;
    int m_longest = 0;
    int m_initial = 500, m_autoPop = 5000, m_reshow = 100;
    int m_maxWidth = -1;
    int m_margin[4] = {0, 0, 0, 0};
    int m_back = 0, m_fore = 0;
};
