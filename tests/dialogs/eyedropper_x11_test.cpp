// The eyedropper on a real display: it reads the screen's pixels, so it runs only under X11 (its
// own CTest entry and tools/test.sh give it a virtual display); offscreen it is skipped.
#include "dialogs/color_picker.h"
#include "dialogs/color_picker_rules.h"
#include "support/color_picker_driver.h"
#include "support/recording_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int32_t kKnown = 0x20 + 0x80 * 256 + 0xC0 * 65536; // red 0x20, green 0x80, blue 0xC0
const QPoint kInside(700, 500);                             // within the coloured window

void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QWidget* Find(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

// Runs the step on the picker's pop-up once it shows. On a busy machine the pop-up may take longer
// than the first look: the step waits for it rather than failing and leaving the picker's loop open.
int pickerRun = 0; // which test's picker a late watch belongs to

void OnPopup(std::function<void(QWidget*)> step, int waitedMs = 0) {
    if (waitedMs == 0) ++pickerRun;
    QTimer::singleShot(waitedMs == 0 ? 150 : 50, qApp, [step = std::move(step), waitedMs]() mutable {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            step(popup);
            // A step whose check failed may leave the picker open: it is closed, so the failure shows
            // instead of a hang.
            QTimer::singleShot(10000, qApp, [run = pickerRun] {
                if (QWidget* open = QApplication::activePopupWidget(); open && run == pickerRun) {
                    ADD_FAILURE() << "the picker was still open 10 s after the step";
                    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(open, &esc);
                }
            });
            return;
        }
        if (waitedMs >= 20000) return ADD_FAILURE() << "the picker's pop-up did not show";
        OnPopup(std::move(step), waitedMs + (waitedMs == 0 ? 150 : 50));
    });
}

void Send(QWidget* popup, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, popup->mapFromGlobal(QPointF(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &e);
}

class EyedropperOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            // A run that asked for the X11 display must not pass by skipping everything.
            if (qgetenv("VENDARO_TEST_DISPLAY") == "x11")
                FAIL() << "asked for X11 but running on " << QGuiApplication::platformName().toStdString();
            GTEST_SKIP() << "needs an X11 display";
        }
        testsupport::Dialogs().Reset();
        target.setObjectName(QStringLiteral("KnownColour"));
        target.setAutoFillBackground(true);
        QPalette pal = target.palette();
        pal.setColor(QPalette::Window, QColor(0x20, 0x80, 0xC0));
        target.setPalette(pal);
        target.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        target.setGeometry(600, 400, 240, 200);
        target.show();
        caller.setGeometry(40, 40, 200, 150);
        caller.show();
        Settle(300);
    }
    void TearDown() override {
        target.hide();
        caller.hide();
    }
    QWidget target, caller;
    clsColorPicker picker;
};

TEST_F(EyedropperOnX11, SamplesAPixelOfAWindow) {
    picker.SetInitialColor(0x0000FF);
    testsupport::AnswerPickerWithCell(colorpicker::kEyedropperCell);
    bool grabbed = false;
    OnPopup([&](QWidget* popup) {
        grabbed = QWidget::mouseGrabber() == popup;
        Send(popup, QEvent::MouseMove, kInside, Qt::NoButton, Qt::NoButton);
        Send(popup, QEvent::MouseButtonPress, kInside, Qt::LeftButton, Qt::LeftButton);
        Send(popup, QEvent::MouseButtonRelease, kInside, Qt::LeftButton, Qt::NoButton);
    });
    EXPECT_EQ(picker.ShowPicker(&caller, 100, 100), kKnown);
    EXPECT_EQ(picker.LastErr(), 0);
    EXPECT_TRUE(grabbed) << "the pointer is held in eyedropper mode";
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(EyedropperOnX11, TheMagnifierOpensOnARightReleaseAndGivesTheColourUnderIt) {
    picker.SetInitialColor(0x0000FF);
    picker.SetMagFactor(3);
    testsupport::AnswerPickerWithCell(colorpicker::kEyedropperCell);
    QRect magnifier;
    OnPopup([&](QWidget* popup) {
        Send(popup, QEvent::MouseButtonRelease, kInside, Qt::RightButton, Qt::NoButton);
        QWidget* m = Find("ColorPickerMagnifier");
        ASSERT_NE(m, nullptr) << "no magnifier";
        magnifier = m->frameGeometry();
        const QPoint over = magnifier.center();
        Send(popup, QEvent::MouseMove, over, Qt::NoButton, Qt::NoButton);
        Send(popup, QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
    });
    EXPECT_EQ(picker.ShowPicker(&caller, 100, 100), kKnown);
    EXPECT_EQ(magnifier, QRect(kInside - QPoint(49, 49), QSize(98, 98)));
    QCoreApplication::processEvents();
    EXPECT_EQ(Find("ColorPickerMagnifier"), nullptr);
}

TEST_F(EyedropperOnX11, AtTheScreensCornerTheMagnifierStaysOnIt) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    picker.SetInitialColor(0x0000FF);
    testsupport::AnswerPickerWithCell(colorpicker::kEyedropperCell);
    QRect magnifier;
    OnPopup([&](QWidget* popup) {
        const QPoint corner(screen.width() - 3, screen.height() - 3);
        Send(popup, QEvent::MouseButtonRelease, corner, Qt::RightButton, Qt::NoButton);
        if (QWidget* m = Find("ColorPickerMagnifier")) magnifier = m->frameGeometry();
        Send(popup, QEvent::MouseButtonRelease, corner, Qt::RightButton, Qt::NoButton); // closes it
        const bool closed = Find("ColorPickerMagnifier") == nullptr;
        EXPECT_TRUE(closed);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &esc); // out of the mode and cancelled
    });
    EXPECT_EQ(picker.ShowPicker(&caller, 100, 100), 0x0000FF);
    EXPECT_EQ(magnifier, QRect(QPoint(screen.width() - 98, screen.height() - 98), QSize(98, 98)));
}

} // namespace
