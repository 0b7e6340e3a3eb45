/*
 * Answers colour picker pop-ups with synthetic mouse and key events, so that tests run without a
 * person. A test queues its answers first; an event filter on the application then notices each
 * pop-up as it is shown, counts it and posts a zero timer. When that timer fires, the oldest
 * answer is taken from the queue and played on the open pop-up. The queue and the counter are
 * shared by the whole process, so answers left unused are met by later pickers.
 */
#include "support/color_picker_driver.h"

#include "dialogs/color_picker_rules.h"
#include "support/recording_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>

namespace testsupport {

namespace {

struct Answer {
    enum Kind { Cell, Escape, Dialog } kind;
    int value;
};

std::deque<Answer>& Queue() {
    static std::deque<Answer> q;
    return q;
}
int shownCount = 0;

QWidget* OpenPicker() {
    QWidget* w = QApplication::activePopupWidget();
    return w && w->objectName() == QLatin1String("ColorPicker") && w->isVisible() ? w : nullptr;
}

// A click as the pointer gives it, at a point of the pop-up (client point + its 1-pixel border).
void Click(QWidget* popup, QPoint client, Qt::MouseButton button) {
    const QPointF local = client + QPoint(1, 1);
    const QPointF global = popup->mapToGlobal(local);
    // The press may close or even delete the pop-up, so the release is sent only if it still
    // exists and is visible.
    QPointer<QWidget> alive = popup;
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
    if (!alive || !alive->isVisible()) return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &release);
}

void PressEscape(QWidget* popup) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &key);
}

QPoint CellCentre(QWidget* popup, int cell) {
    // Takes off the border of one pixel on each side, because cells are laid out in client
    // coordinates, which Click shifts back by that pixel.
    const int clientWidth = popup->width() - 2;
    return colorpicker::CellRect(cell, colorpicker::GridLeft(clientWidth)).center();
}

void AnswerOpenPicker() {
    QWidget* popup = OpenPicker();
    if (!popup) return; // closed meanwhile by the test itself
    if (Queue().empty()) {
        ADD_FAILURE() << "a colour picker opened with no answer waiting; cancelled";
        PressEscape(popup);
        return;
    }
    const Answer a = Queue().front();
    // Taken off before it is played, so a picker opened while the events are handled gets the next
    // answer and not this one again.
    Queue().pop_front();
    switch (a.kind) {
    case Answer::Cell: Click(popup, CellCentre(popup, a.value), Qt::LeftButton); break;
    case Answer::Escape: PressEscape(popup); break;
    case Answer::Dialog: {
        auto* dialogs = dynamic_cast<RecordingDialogs*>(platform::CurrentDialogProvider());
        if (!dialogs) {
            ADD_FAILURE() << "no recording dialog provider to answer the colour dialog";
            PressEscape(popup);
            return;
        }
        // The colour has to be waiting before the right click is sent, since handling that click
        // may ask for it at once.
        dialogs->colorAnswers.push_back(a.value);
        Click(popup, CellCentre(popup, colorpicker::kInitialCell), Qt::RightButton);
        break;
    }
    }
}

// Notices every pop-up of the picker as it opens and answers it once the picker's loop runs.
class PickerWatcher : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && o->objectName() == QLatin1String("ColorPicker")) {
            auto* w = static_cast<QWidget*>(o);
            if (w != seen) { // shown again after a cancelled colour dialog: the same pop-up
                seen = w;
                ++shownCount;
                // During the Show event the picker is not yet waiting for input; the zero timer
                // puts the answer off until an event loop runs.
                QTimer::singleShot(0, qApp, [] { AnswerOpenPicker(); });
            }
        }
        return false;
    }
    // Becomes null when the pop-up is destroyed, so a new one that happens to get the same address
    // still counts as new.
    QPointer<QWidget> seen;
};

void InstallWatcher() {
    static PickerWatcher* watcher = nullptr;
    if (watcher) return;
    watcher = new PickerWatcher;
    qApp->installEventFilter(watcher);
}
// Runs when the application object is constructed, as the filter needs qApp to exist.
Q_COREAPP_STARTUP_FUNCTION(InstallWatcher)

} // namespace

void AnswerPickerWithCell(int cell) { Queue().push_back({Answer::Cell, cell}); }
void AnswerPickerWithEscape() { Queue().push_back({Answer::Escape, 0}); }
void AnswerPickerThroughDialog(int colour) { Queue().push_back({Answer::Dialog, colour}); }

// Reading resets the count, so a second call straight after returns 0.
int PickersShown() {
    const int n = shownCount;
    shownCount = 0;
    return n;
}

} // namespace testsupport
