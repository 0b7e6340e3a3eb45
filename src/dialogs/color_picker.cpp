/*
 * Shows a modal colour pop-up and hands back the colour picked. ShowPicker resets the shared
 * State, opens a PickerPopup and waits in a local event loop, while the window passes its mouse,
 * key and close events to State. State follows them through lState and the eyedropper flag, and
 * ClosePicker settles result and errCode before it closes the window, which ends the loop.
 * ShowPicker then destroys the window and raises the error or records the colour. Without a usable
 * caller the system colour dialog takes the pop-up's place. PickColour wraps the one shared picker
 * and turns a cancel into nullopt.
 */
#include "dialogs/color_picker.h"

#include "app/ui_texts.h"
#include "dialogs/color_picker_rules.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ui/control.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <functional>

using colorpicker::CloseMode;

namespace {

// System colours the pop-up is drawn in.
constexpr int kButtonFace = 15, kButtonShadow = 16, kButtonHighlight = 20, kWindowFrame = 6;
constexpr int kInfoText = 23, kInfoBackground = 24;

QColor Sys(int index) { return platform::ToQColor(platform::SystemColor(index)); }
QColor Colour(int32_t c) { return platform::ToQColor(colorpicker::ConvertSysColor(c)); }

QScreen* ScreenAt(QPoint global) {
    // A point on no screen takes the primary one, which is null when the application has no screen
    // at all.
    if (QScreen* s = QGuiApplication::screenAt(global)) return s;
    return QGuiApplication::primaryScreen();
}

// The pipette of cell 61, 16 x 15 pixels with its top-left corner at `at`.
void DrawEyedropperIcon(QPainter& p, QPoint at, bool enabled) {
    p.save();
    p.translate(at);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor outline = enabled ? QColor(0, 0, 0) : QColor(128, 128, 128);
    const QColor teal = enabled ? QColor(0, 191, 191) : QColor(192, 192, 192);
    const QColor grey = enabled ? QColor(128, 128, 128) : QColor(192, 192, 192);
    // The bulb, top right.
    p.setPen(outline);
    p.setBrush(outline);
    p.drawRect(12, 0, 2, 4);
    p.drawRect(11, 1, 4, 2);
    p.setPen(QColor(255, 255, 253));
    p.drawPoint(13, 1);
    // The collar across the stem.
    p.setPen(outline);
    p.drawLine(8, 3, 12, 7);
    // The stem down to the tip at the bottom left.
    p.drawLine(8, 5, 2, 11);
    p.drawLine(10, 7, 4, 13);
    p.drawLine(2, 11, 1, 14);
    p.drawLine(4, 13, 1, 14);
    p.setPen(teal);
    p.drawLine(9, 6, 4, 11);
    p.setPen(grey);
    p.drawLine(8, 6, 3, 11);
    p.drawPoint(3, 12);
    p.restore();
}

// The tip and the magnifier go at once from the screen and later from memory, as their events may
// still be under way.
void Dismiss(QPointer<QWidget>& w) {
    if (w) {
        w->hide();
        w->deleteLater();
    }
    // The pointer is emptied at once, so a new tip or magnifier can open while the old one still
    // awaits deletion.
    w = nullptr;
}

} // namespace

// The pop-up, its tip and the magnifier hand every event to the picker's state.
class PickerPopup;

// The settings at the top outlast a call; ShowPicker starts the pick's own fields afresh, such as
// lState, palette, sample and hotCell.
struct clsColorPicker::State {
    // Kept between calls.
    int32_t initial = 0;
    std::vector<int32_t> custom, personal;
    bool cancelError = false;
    int32_t errCode = 0;
    std::optional<QCursor> cursor;
    int32_t magFactor = 4;

    // One call of ShowPicker.
    struct Run {
        // Run lives on ShowPicker's stack, not in State. When the picker is destroyed while its
        // loop runs, the destructor leaves the outcome here and ShowPicker returns it without
        // reading State again.
        bool destroyed = false;
        int32_t result = 0;
        int32_t errCode = 0;
        bool cancelError = false;
    };
    // run and loop point at locals of ShowPicker, which sets them before the loop and clears them
    // after it.
    Run* run = nullptr;
    QEventLoop* loop = nullptr;
    QPointer<QWidget> caller;
    PickerPopup* popup = nullptr;
    QPointer<QWidget> tip, magnifier;
    QImage magnified;
    int lState = 0; // 0 idle, 1 closing, 2 colour dialog open, 5 being dragged
    bool eyedropper = false;
    // False where the screen can't be read; the eyedropper cell is then drawn grey, has another
    // tip and doesn't react to a click.
    bool grabAllowed = true;
    int hotCell = colorpicker::kInitialCell;
    int32_t sample = 0;
    int32_t result = 0;
    std::vector<int32_t> palette;
    QFont font;
    // The client point last handled; a move that repeats it neither starts a drag nor tests the
    // cells again.
    QPoint lastPoint{-1, -1};
    bool pressedInTitle = false;
    QPoint dragStartGlobal, dragStartPos;

    // The pop-up has a one-pixel frame on each side; client positions in State are counted inside
    // it.
    int clientWidth() const { return colorpicker::kOuterWidth - 2; }
    int clientHeight() const { return colorpicker::kOuterHeight - 2; }
    int gridLeft() const { return colorpicker::GridLeft(clientWidth()); }

    void Paint(QPainter& p);
    void OnMove(QPoint client, QPoint global, Qt::MouseButtons buttons);
    void OnPress(QPoint client, QPoint global, Qt::MouseButton button, bool overPopup);
    void OnRelease(QPoint client, QPoint global, Qt::MouseButton button, bool overPopup);
    void OnEscape();
    void OnClosedFromOutside();

    void HighlightCell(QPoint client, bool fromPress);
    void ShowTip();
    void RemoveTip();
    bool ShowSystemColorDialog(bool fromPopup, QPoint client);
    void ClosePicker(CloseMode mode, int cell = -1);
    void EnterEyedropper();
    void LeaveEyedropper();
    void SampleScreenPixel(QPoint global);
    bool OverMagnifier(QPoint global) const;
    void ToggleMagnifier(QPoint global);
    void CloseMagnifier();
    void DestroyPopup();
    void SetSampleBarDirty();
};

// Frames the picker and passes its events on to State with two views of the pointer, inside the
// frame and on the screen. As a Qt popup it also gets presses made outside its rectangle, which
// Over tells apart.
class PickerPopup : public QWidget {
public:
    explicit PickerPopup(clsColorPicker::State* s) : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint), state(s) {
        setObjectName(QStringLiteral("ColorPicker"));
        setMouseTracking(true);
        setFixedSize(colorpicker::kOuterWidth, colorpicker::kOuterHeight);
        setFocusPolicy(Qt::StrongFocus);
    }
    // DestroyPopup sets this to null while the window lives on until its deferred deletion, so the
    // handlers test it first.
    clsColorPicker::State* state;
    bool closing = false;

protected:
    // Takes the frame off, so the widget's (1, 1) is the client's (0, 0), matching the shift in
    // paintEvent.
    static QPoint Client(const QMouseEvent* e) { return e->position().toPoint() - QPoint(1, 1); }
    bool Over(const QMouseEvent* e) const {
        const QPoint g = e->globalPosition().toPoint();
        return frameGeometry().contains(g) && isVisible();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Sys(kWindowFrame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.translate(1, 1);
        if (state) state->Paint(p);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (state) state->OnMove(Client(e), e->globalPosition().toPoint(), e->buttons());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (state) state->OnPress(Client(e), e->globalPosition().toPoint(), e->button(), Over(e));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (state) state->OnRelease(Client(e), e->globalPosition().toPoint(), e->button(), Over(e));
    }
    // Qt sends the second press of a fast pair as a double-click; treated as a press, it still
    // records the point and can start a drag.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) {
            if (state) state->OnEscape();
            return;
        }
        e->ignore();
    }
    // Another window taking the activation cancels the pick (not while the colour dialog is open).
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::ActivationChange) {
            // Activation changes before the window has once been active don't count as losing it.
            // Only the idle state closes here, so a drag or the colour dialog doesn't cancel the
            // pick.
            if (isActiveWindow()) wasActive = true;
            else if (wasActive && isVisible() && state && state->lState == 0) state->ClosePicker(CloseMode::LostFocus);
        }
        QWidget::changeEvent(e);
    }
    void showEvent(QShowEvent* e) override {
        wasActive = false;
        QWidget::showEvent(e);
    }
    bool wasActive = false;
    void closeEvent(QCloseEvent* e) override {
        if (closing) return;
        // Set before State is told, so that ClosePicker, when called from there, doesn't close the
        // window a second time. After a close that ClosePicker began, lState is 1 and
        // OnClosedFromOutside changes nothing. Either way the loop ends last, with the result
        // settled.
        closing = true;
        if (state) state->OnClosedFromOutside();
        e->accept();
        if (state && state->loop) state->loop->quit();
    }
};

// A tool window that neither takes the focus nor the pointer: the tip and the magnifier.
class PassiveWindow : public QWidget {
public:
    PassiveWindow(QWidget* owner, Qt::WindowFlags flags)
        : QWidget(owner, flags | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (paint) paint(p);
    }
};

void clsColorPicker::State::Paint(QPainter& p) {
    const int w = clientWidth(), h = clientHeight(), gl = gridLeft(), gt = colorpicker::kGridTop;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, w, h, Sys(kButtonFace));
    p.setPen(Qt::black);
    p.setBrush(Sys(kButtonShadow));
    p.drawRect(5, 5, w - 11, h - 11);
    const auto swatch = [&](int cell, const QColor& fill) {
        const QRect r = colorpicker::CellRect(cell, gl, gt);
        p.setPen(Qt::black);
        p.setBrush(fill);
        p.drawRect(r.x() + 1, r.y() + 1, 15, 15);
    };
    // A palette shorter than the grid leaves the remaining cells undrawn.
    for (int i = 0; i < colorpicker::kShownEntries && i < int(palette.size()); ++i) swatch(i, Colour(palette[size_t(i)]));
    swatch(colorpicker::kSampleCell, Colour(sample));
    swatch(colorpicker::kInitialCell, Colour(initial));
    if (hotCell >= 0) {
        const QRect r = colorpicker::CellRect(hotCell, gl, gt);
        p.setPen(Sys(kButtonHighlight));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    DrawEyedropperIcon(p, QPoint(gl + 91, gt + 127), grabAllowed);
    p.setFont(font);
    p.setPen(Sys(kButtonHighlight));
    p.drawText(QRect(gl, 10, colorpicker::kGridWidth, gt - 10), Qt::AlignCenter | Qt::TextSingleLine,
               modGlobal::sclsColorPicker_Extra);
    if (!eyedropper) return;

    // The eyedropper view: the instructions above the sample bar.
    p.fillRect(QRect(QPoint(6, 11), QPoint(w - 7, h - 7)), Sys(kButtonShadow));
    const QRect bar(gl + 18, gt + 126, 108, 18);
    const QString text = modGlobal::sclsColorPicker_Instructions1 + QStringLiteral("\n\n") +
                         modGlobal::sclsColorPicker_Instructions2 + QStringLiteral("\n\n") +
                         modGlobal::sclsColorPicker_Instructions3;
    p.setPen(Sys(kButtonHighlight));
    p.drawText(QRect(QPoint(8, 13), QPoint(w - 9, bar.y() - 3)), Qt::AlignCenter | Qt::TextWordWrap, text);
    p.setPen(Qt::black);
    p.setBrush(Colour(sample));
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    DrawEyedropperIcon(p, QPoint(gl, gt + 126), true);
}

void clsColorPicker::State::SetSampleBarDirty() {
    if (!popup) return;
    // The same rectangle as the bar in Paint, moved past the frame into widget coordinates; a
    // change to one needs the other. Only this strip is repainted while the pointer samples.
    const QRect bar(gridLeft() + 18, colorpicker::kGridTop + 126, 108, 18);
    popup->update(bar.translated(1, 1));
}

void clsColorPicker::State::ShowTip() {
    if (tip || !popup) return;
    const QString text = QLatin1Char(' ') +
                         (grabAllowed ? modGlobal::sclsColorPicker_ToolTip
                                      : modGlobal::GetFromINI(QStringLiteral("clsColorPicker"), QStringLiteral("ToolTipNoGrab"))) +
                         QLatin1Char(' ');
    const QFontMetrics fm(font);
    const QSize textSize(fm.horizontalAdvance(text) + 2, fm.height());
    const QRect work = ScreenAt(popup->frameGeometry().center())->availableGeometry();
    const QRect r = colorpicker::TipRect(popup->frameGeometry(), gridLeft(), textSize, work.x());
    auto* w = new PassiveWindow(popup, Qt::ToolTip);
    w->setObjectName(QStringLiteral("ColorPickerTip"));
    // Text and font are copied into the closure, so painting reads nothing of State.
    const QFont f = font;
    w->paint = [w, text, f](QPainter& p) {
        p.fillRect(w->rect(), Sys(kInfoBackground));
        p.setPen(Sys(kInfoText));
        p.drawRect(w->rect().adjusted(0, 0, -1, -1));
        p.setFont(f);
        p.drawText(w->rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    };
    w->setGeometry(r);
    w->show();
    tip = w;
}

void clsColorPicker::State::RemoveTip() { Dismiss(tip); }

void clsColorPicker::State::HighlightCell(QPoint client, bool fromPress) {
    if (lState == 1) return;
    if (fromPress && colorpicker::InTitleStrip(client, clientWidth())) {
        RemoveTip();
        return;
    }
    const int cell = colorpicker::HitTestCell(client, gridLeft(), colorpicker::kGridTop, true);
    // A point on no cell keeps the last highlight, and the same cell needs no repaint.
    if (cell < 0 || cell == hotCell) return;
    // The tip belongs to the eyedropper cell alone and goes when the highlight moves on.
    if (hotCell == colorpicker::kEyedropperCell) RemoveTip();
    hotCell = cell;
    if (popup) popup->update();
    if (cell == colorpicker::kEyedropperCell) ShowTip();
}

void clsColorPicker::State::OnMove(QPoint client, QPoint global, Qt::MouseButtons buttons) {
    if (!popup) return;
    if (eyedropper) {
        SampleScreenPixel(global);
        return;
    }
    // A drag needs a press in the title strip and a real move. Once lState is 5 it goes on even
    // when the pointer has left the strip.
    if ((buttons & Qt::LeftButton) && pressedInTitle && client != lastPoint &&
        (lState == 5 || colorpicker::InTitleStrip(client, clientWidth()))) {
        if (lState == 0) lState = 5;
        if (lState == 5) {
            // Counted from the press, not from the last move, so no error adds up: a window at
            // (100, 100) pressed at (150, 105) stands at (120, 110) when the pointer reaches (170,
            // 115).
            popup->move(dragStartPos + (global - dragStartGlobal));
            return;
        }
    }
    if (client != lastPoint) {
        HighlightCell(client, false);
        lastPoint = client;
    }
}

void clsColorPicker::State::OnPress(QPoint client, QPoint global, Qt::MouseButton button, bool overPopup) {
    if (!popup) return;
    if (eyedropper) {
        // While sampling, a press acts only on the title strip; the rest waits for the release.
        if (button == Qt::LeftButton && overPopup) {
            lastPoint = client;
            if (colorpicker::InTitleStrip(client, clientWidth())) LeaveEyedropper();
        }
        return;
    }
    if (!overPopup) {
        // A click elsewhere is as good as activating another window.
        if (lState == 0) ClosePicker(CloseMode::LostFocus);
        return;
    }
    if (button != Qt::LeftButton) return;
    lastPoint = client;
    pressedInTitle = colorpicker::InTitleStrip(client, clientWidth());
    if (pressedInTitle) {
        dragStartGlobal = global;
        dragStartPos = popup->pos();
    }
    HighlightCell(client, true);
}

void clsColorPicker::State::OnRelease(QPoint client, QPoint global, Qt::MouseButton button, bool overPopup) {
    if (!popup) return;
    if (eyedropper) {
        if (button == Qt::LeftButton) {
            // Over the pop-up a left release goes back to the cells, on the magnifier it takes the
            // sample. Beside an open magnifier it only closes that and samples the spot; with none
            // open it takes the sample.
            if (overPopup) LeaveEyedropper();
            else if (magnifier) {
                if (OverMagnifier(global)) ClosePicker(CloseMode::Sample);
                else {
                    // The magnifier goes first, since SampleScreenPixel ignores points beside an
                    // open one.
                    CloseMagnifier();
                    SampleScreenPixel(global);
                }
            } else ClosePicker(CloseMode::Sample);
        } else if (button == Qt::RightButton) {
            if (magnifier) CloseMagnifier();
            else if (!overPopup) ToggleMagnifier(global);
        }
        return;
    }
    if (button == Qt::LeftButton) {
        const bool wasDragging = lState == 5;
        pressedInTitle = false;
        if (wasDragging) {
            lState = 0;
            return;
        }
        if (!overPopup) return;
        const int cell = colorpicker::HitTestCell(client, gridLeft(), colorpicker::kGridTop, false);
        if ((cell >= 0 && cell < colorpicker::kShownEntries) || cell == colorpicker::kSampleCell ||
            cell == colorpicker::kInitialCell) {
            ClosePicker(CloseMode::Cell, cell);
        } else if (colorpicker::HitTestCell(client, gridLeft(), colorpicker::kGridTop, true) == colorpicker::kEyedropperCell) {
            // Entered on the release, so the same click can't also end the sampling.
            if (grabAllowed) EnterEyedropper();
        }
    } else if (button == Qt::RightButton) {
        if (overPopup && client.y() >= 1 && lState == 0) ShowSystemColorDialog(true, client);
    }
}

void clsColorPicker::State::OnEscape() {
    if (!popup) return;
    if (eyedropper) {
        // Read before LeaveEyedropper closes the magnifier. Escape with the magnifier open goes
        // back to the cells; without it, the whole pick is cancelled.
        const bool magnifierOpen = bool(magnifier);
        LeaveEyedropper();
        if (magnifierOpen) return;
    }
    ClosePicker(CloseMode::UserAbort);
}

void clsColorPicker::State::OnClosedFromOutside() {
    // A close that ClosePicker started has its result already.
    if (lState == 1) return;
    // ClosePicker refuses to act in state 2, so an outside close during the colour dialog resets
    // it first.
    lState = 0;
    ClosePicker(CloseMode::LostFocus);
}

bool clsColorPicker::State::ShowSystemColorDialog(bool fromPopup, QPoint client) {
    RemoveTip();
    // Holds off ClosePicker and the lost-activation cancel while the dialog runs its own events.
    lState = 2;
    const int32_t start =
        fromPopup ? colorpicker::DialogInitialColour(colorpicker::HitTestCell(client, gridLeft(), colorpicker::kGridTop, false),
                                                     initial, sample, palette)
                  : colorpicker::ConvertSysColor(initial);
    const auto customSlots = colorpicker::DialogCustomColours(personal, start);
    // A local guard that turns null if the window is deleted during the dialog, when State may be
    // gone too.
    QPointer<PickerPopup> shown = popup;
    if (fromPopup && shown) {
        // A visible Qt popup would keep the mouse and keyboard from the dialog.
        shown->hide();
        shown->setEnabled(false);
    }
    int colour = start;
    const bool confirmed = platform::ChooseColor(colour, QList<int>(customSlots.begin(), customSlots.end()));
    if (fromPopup && !shown) return false; // the picker went away meanwhile
    // Back to idle before ClosePicker, which does nothing in state 2.
    lState = 0;
    if (confirmed) {
        sample = result = colour;
        if (fromPopup) ClosePicker(CloseMode::Sample);
        return true;
    }
    result = colorpicker::ConvertSysColor(initial);
    if (fromPopup) {
        // The pick goes on in the pop-up. It is enabled first, since a disabled widget can't take
        // the focus.
        shown->setEnabled(true);
        shown->show();
        shown->activateWindow();
        shown->setFocus();
        hotCell = colorpicker::kInitialCell;
        shown->update();
    }
    return false;
}

void clsColorPicker::State::ClosePicker(CloseMode mode, int cell) {
    // A second close must not replace the outcome of the first, nor may one cut into the open
    // colour dialog.
    if (lState == 1 || lState == 2 || lState == 3) return;
    errCode = colorpicker::CloseErrorCode(mode);
    result = colorpicker::ClosedColour(mode, cell, initial, sample, palette);
    // Without a window only the code and colour are settled; ShowPicker uses this when the pop-up
    // is gone after the loop.
    if (!popup) return;
    // Set before the steps below, whose events come back here: LeaveEyedropper then skips its
    // repaint and closeEvent leaves the result alone.
    lState = 1;
    if (eyedropper) LeaveEyedropper();
    RemoveTip();
    if (!popup->closing) popup->close();
}

void clsColorPicker::State::EnterEyedropper() {
    if (eyedropper || !popup) return;
    RemoveTip();
    eyedropper = true;
    // The grab brings moves and clicks over other windows to the pop-up, which sampling relies on.
    popup->grabMouse(cursor ? *cursor : QCursor(Qt::PointingHandCursor));
    popup->update();
}

void clsColorPicker::State::LeaveEyedropper() {
    if (!eyedropper) return;
    CloseMagnifier();
    if (popup) popup->releaseMouse();
    eyedropper = false;
    if (lState != 1 && popup) {
        // Back among the cells, the highlight rests on the sample cell, which shows the colour
        // just read.
        hotCell = colorpicker::kSampleCell;
        popup->update();
    }
}

bool clsColorPicker::State::OverMagnifier(QPoint global) const {
    return magnifier && magnifier->frameGeometry().contains(global);
}

void clsColorPicker::State::SampleScreenPixel(QPoint global) {
    if (lState == 1 || !popup) return;
    // The picker's own pixels are no sample, so the bar keeps its colour while the pointer crosses
    // the pop-up.
    if (popup->frameGeometry().contains(global)) return;
    if (magnifier && !OverMagnifier(global)) return;
    int32_t colour = sample;
    if (magnifier) {
        // The enlarged pixels, as the magnifier shows them.
        const QPoint at = global - magnifier->frameGeometry().topLeft() - QPoint(1, 1);
        const QPoint in(std::clamp(at.x(), 0, magnified.width() - 1), std::clamp(at.y(), 0, magnified.height() - 1));
        if (magnified.isNull()) return;
        colour = platform::FromQColor(magnified.pixelColor(in));
    } else {
        QScreen* screen = ScreenAt(global);
        if (!screen) return;
        // grabWindow counts from the screen's own corner: on a screen that starts at x = 1920, a
        // global 2000 becomes 80.
        const QPoint local = global - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
        if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1) return;
        colour = platform::FromQColor(pixel.pixelColor(0, 0));
    }
    if (colour == sample) return;
    sample = colour;
    SetSampleBarDirty();
}

void clsColorPicker::State::ToggleMagnifier(QPoint global) {
    if (magnifier) {
        CloseMagnifier();
        return;
    }
    QScreen* screen = ScreenAt(global);
    if (!screen) return;
    const int factor = colorpicker::MagFactorRule(magFactor);
    const int side = colorpicker::MagnifierSide(factor);
    const QRect screenGeometry = screen->geometry();
    const QPoint local = global - screenGeometry.topLeft();
    const QRect source = colorpicker::MagnifierSource(local, side);
    // Grabbed before the magnifier is shown, so it can't appear in its own picture.
    const QImage grabbed = screen->grabWindow(0, source.x(), source.y(), source.width(), source.height()).toImage();
    // Fast scaling repeats pixels without blending; SampleScreenPixel reads colours back from this
    // image, and smoothing would give colours that are not on the screen.
    magnified = grabbed.isNull() ? QImage() : grabbed.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QPoint at = colorpicker::MagnifierPlacement(local, screenGeometry.size()) + screenGeometry.topLeft();
    // The flags keep the activation with the pop-up; losing it would cancel the pick through
    // changeEvent.
    auto* w = new PassiveWindow(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                                             Qt::BypassWindowManagerHint);
    w->setObjectName(QStringLiteral("ColorPickerMagnifier"));
    const QImage image = magnified;
    w->paint = [w, image](QPainter& p) {
        p.fillRect(w->rect(), Qt::black);
        // The offset leaves a one-pixel black frame, which SampleScreenPixel subtracts again.
        if (!image.isNull()) p.drawImage(1, 1, image);
    };
    w->setGeometry(QRect(at, QSize(colorpicker::kMagnifierSize, colorpicker::kMagnifierSize)));
    w->show();
    magnifier = w;
}

void clsColorPicker::State::CloseMagnifier() {
    Dismiss(magnifier);
    magnified = QImage();
}

void clsColorPicker::State::DestroyPopup() {
    RemoveTip();
    CloseMagnifier();
    if (!popup) return;
    PickerPopup* p = popup;
    // Both links are cut before the window is hidden, so events it still gets find no State.
    popup = nullptr;
    p->state = nullptr;
    if (p->isVisible()) {
        if (QWidget::mouseGrabber() == p) p->releaseMouse();
        p->closing = true;
        p->hide();
    }
    // Deferred, as one of the window's own handlers may still be on the stack.
    p->deleteLater();
}

clsColorPicker::clsColorPicker() : d(std::make_unique<State>()) {}

clsColorPicker::~clsColorPicker() {
    // The program is ending with a pick open: cancel it and let the shut-down go on.
    if (d->popup) {
        // Clears a closing or dialog state in which ClosePicker would do nothing.
        d->lState = 0;
        d->ClosePicker(CloseMode::UserAbort);
        // ShowPicker may be waiting in its loop further down the stack; the outcome is copied to
        // its Run before State goes.
        if (d->run) {
            d->run->destroyed = true;
            d->run->result = d->result;
            d->run->errCode = d->errCode;
            d->run->cancelError = d->cancelError;
        }
        if (d->loop) d->loop->quit();
    }
    d->DestroyPopup();
}

int32_t clsColorPicker::ShowPicker(QWidget* CallingHwnd, int32_t PopupX, int32_t PopupY) {
    State& s = *d;
    s.errCode = 0;
    s.DestroyPopup();
    s.lState = 0;
    s.eyedropper = false;
    s.result = colorpicker::ConvertSysColor(s.initial);
    s.palette = colorpicker::BuildPalette(s.custom, s.personal);
    s.sample = colorpicker::ReturnGrayScale(s.initial);
    s.hotCell = colorpicker::kInitialCell;
    s.lastPoint = QPoint(-1, -1);
    s.pressedInTitle = false;
    s.font = QFont(QStringLiteral("Tahoma"));
    s.font.setStyleHint(QFont::SansSerif);
    s.font.setPixelSize(11);
    s.font.setWeight(QFont::Normal);

    const bool sameThread = qApp && QThread::currentThread() == qApp->thread();
    // Widgets belong to the GUI thread; a missing caller or one of another thread gets the system
    // colour dialog instead.
    const bool usable = CallingHwnd && sameThread && CallingHwnd->thread() == QThread::currentThread();
    bool cancelled = false;
    State::Run run;
    if (usable) {
        s.caller = CallingHwnd->window();
        const QPoint pointer = QCursor::pos();
        // -1 puts that coordinate at the pointer, each on its own.
        QPoint at(PopupX == -1 ? pointer.x() : PopupX, PopupY == -1 ? pointer.y() : PopupY);
        QScreen* screen = ScreenAt(at);
        if (screen) at = colorpicker::ClampPopup(at, screen->availableGeometry());
        // Wayland gives no general access to the screen; elsewhere a one-pixel trial grab shows
        // whether reading works.
        s.grabAllowed = !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && screen &&
                        !screen->grabWindow(0, 0, 0, 1, 1).isNull();

        auto* popup = new PickerPopup(&s);
        s.popup = popup;
        popup->move(at);
        QEventLoop loop;
        s.loop = &loop;
        s.run = &run;
        // Ends the loop even if the window is deleted without a close.
        QObject::connect(popup, &QObject::destroyed, &loop, &QEventLoop::quit);
        popup->show();
        popup->activateWindow();
        popup->setFocus();
        // Showing or activating may already have closed the window. A quit sent before exec has no
        // effect, so the loop would then wait for an end that has passed.
        if (s.popup && !popup->closing) loop.exec();
        if (run.destroyed) {
            // The picker itself went away while open: nothing of it may be touched now.
            if (run.errCode != 0 && run.cancelError)
                platform::Raise(colorpicker::LastErrOf(run.errCode),
                                QStringLiteral("clsColorPicker: ") + colorpicker::ErrorDescription(run.errCode));
            return run.result;
        }
        s.loop = nullptr;
        s.run = nullptr;
        if (s.popup && s.lState != 1) {
            // The loop ended without a close (the program is quitting): a cancel.
            s.lState = 0;
            s.ClosePicker(CloseMode::UserAbort);
        } else if (!s.popup && s.lState != 1) {
            s.ClosePicker(CloseMode::LostFocus);
        }
        cancelled = s.errCode != 0;
        s.DestroyPopup();
    } else {
        // Recorded as a failed start even when the dialog is confirmed; cancelled, not errCode,
        // tells whether a colour was chosen.
        s.errCode = colorpicker::errFailedInit;
        cancelled = !s.ShowSystemColorDialog(false, {});
    }

    if (s.errCode != 0 && s.cancelError) {
        s.result = s.initial;
        s.palette.clear();
        platform::Raise(LastErr(), QStringLiteral("clsColorPicker: ") + LastErrDescription());
    }
    colorpicker::RecordPersonal(s.personal, s.palette, s.result, cancelled);
    s.palette.clear();
    return s.result;
}

int32_t clsColorPicker::InitialColor() const { return d->initial; }
void clsColorPicker::SetInitialColor(int32_t c) { d->initial = c; }
// An empty palette is reported as the single entry -1.
std::vector<int32_t> clsColorPicker::CustomPalette() const { return d->custom.empty() ? std::vector<int32_t>{-1} : d->custom; }
void clsColorPicker::SetCustomPalette(const std::vector<int32_t>& p) { d->custom = p; }
std::vector<int32_t> clsColorPicker::PersonalPalette() const { return d->personal.empty() ? std::vector<int32_t>{-1} : d->personal; }
void clsColorPicker::SetPersonalPalette(const std::vector<int32_t>& p) { d->personal = p; }
bool clsColorPicker::CancelError() const { return d->cancelError; }
void clsColorPicker::SetCancelError(bool b) { d->cancelError = b; }
int32_t clsColorPicker::LastErr() const { return colorpicker::LastErrOf(d->errCode); }
QString clsColorPicker::LastErrDescription() const { return colorpicker::ErrorDescription(d->errCode); }
std::optional<QCursor> clsColorPicker::ScreenCursor() const { return d->cursor; }
void clsColorPicker::SetScreenCursor(const QCursor& c) { d->cursor = c; }
void clsColorPicker::ClearScreenCursor() { d->cursor.reset(); }
int32_t clsColorPicker::MagFactor() const { return d->magFactor; }
void clsColorPicker::SetMagFactor(int32_t m) { d->magFactor = colorpicker::MagFactorRule(m); }
int32_t clsColorPicker::ConvertSysColor(int32_t c) { return colorpicker::ConvertSysColor(c); }
int32_t clsColorPicker::ReturnGrayScale(int32_t c) { return colorpicker::ReturnGrayScale(c); }
void clsColorPicker::ReturnRGBvalues(int32_t c, uint8_t& r, uint8_t& g, uint8_t& b) { colorpicker::ReturnRGBvalues(c, r, g, b); }

clsColorPicker& oColorPicker() {
    // Created on first use and shared, so palettes, cursor and factor carry over from one caller
    // to the next.
    static clsColorPicker picker;
    return picker;
}

namespace modGlobal {

std::optional<int32_t> PickColour(QWidget* caller, int32_t inUse) {
    clsColorPicker& p = oColorPicker();
    // A cancel must come back as a colour equal to the one in use, never as an error.
    const bool raise = p.CancelError();
    p.SetCancelError(false);
    p.SetInitialColor(inUse);
    const int32_t chosen = p.ShowPicker(caller, -1, -1);
    // The picker is shared, so its error setting goes back to what it was before this call.
    p.SetCancelError(raise);
    // The error code alone doesn't prove a cancel: the fallback dialog leaves errFailedInit behind
    // even for a confirmed colour. Only an error together with the unchanged colour gives nullopt.
    if (p.LastErr() != 0 && chosen == clsColorPicker::ConvertSysColor(inUse)) return std::nullopt;
    return chosen;
}

} // namespace modGlobal
