// The widget dialog provider's translation of the platform's arguments (nothing is shown).
#include "platform/ui/widget_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform;

// The platform's filter is description and pattern in turn, split by bars, and each pair becomes
// one Qt entry with the patterns separated by spaces instead of semicolons. A description that
// already ends in its pattern list must not get a second one: "JPEG (*.jpg;*.jpeg)" comes out as
// "JPEG (*.jpg *.jpeg)". A description with no pattern after it yields no entry.
TEST(WidgetDialogs, FileFiltersBecomeQtNameFilters) {
    const struct {
        QString filter;
        QStringList expected;
    } cases[] = {
        {"Albums (*.aml)|*.aml|All files|*.*", {"Albums (*.aml)", "All files (*.*)"}},
        {"Pictures|*.jpg;*.jpeg;*.bmp", {"Pictures (*.jpg *.jpeg *.bmp)"}},
        {"JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg", {"JPEG (*.jpg *.jpeg)"}},
        {"", {}},
        {"Dangling description", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter.toStdString();
}

// Sorted by answer value, so the comparison does not depend on the order in which Qt lays out the
// buttons.
QList<int> answersOf(QMessageBox& box) {
    QList<int> out;
    for (QAbstractButton* b : box.buttons()) out << MsgBoxAnswerFor(box.standardButton(b));
    std::sort(out.begin(), out.end());
    return out;
}

// The style is a sum of a button set, an icon and a default position. In the last row the fourth
// button is asked for in a box of two, and the default falls back to Retry.
TEST(WidgetDialogs, MessageBoxesTakeButtonsIconAndDefaultFromTheStyle) {
    const struct {
        int style;
        QList<int> answers; // sorted
        QMessageBox::Icon icon;
        int defaultAnswer;
        int escapeAnswer; // 0: none
    } cases[] = {
        {vbOKOnly, {vbOK}, QMessageBox::NoIcon, vbOK, vbOK},
        {vbOKCancel + vbQuestion, {vbOK, vbCancel}, QMessageBox::Question, vbOK, vbCancel},
        {vbYesNo + vbExclamation + vbDefaultButton2, {vbYes, vbNo}, QMessageBox::Warning, vbNo, 0},
        {vbYesNoCancel + vbCritical + vbDefaultButton3, {vbCancel, vbYes, vbNo}, QMessageBox::Critical, vbCancel, vbCancel},
        {vbAbortRetryIgnore + vbInformation + vbDefaultButton2, {vbAbort, vbRetry, vbIgnore}, QMessageBox::Information, vbRetry, 0},
        {vbRetryCancel + vbDefaultButton4, {vbCancel, vbRetry}, QMessageBox::NoIcon, vbRetry, vbCancel},
    };
    for (const auto& c : cases) {
        auto box = BuildMessageBox("Save <b>now</b>?", c.style, "Title");
        EXPECT_EQ(answersOf(*box), c.answers) << c.style;
        EXPECT_EQ(box->icon(), c.icon) << c.style;
        // Must stop the test here: a null button would be looked up as NoButton, which translates
        // to vbCancel and could pass for a real default.
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(MsgBoxAnswerFor(box->standardButton(box->defaultButton())), c.defaultAnswer) << c.style;
        // The null check keeps "no escape button" apart from Cancel, for the same reason; Yes/No
        // and Abort/Retry/Ignore have none.
        const int escape = box->escapeButton() ? MsgBoxAnswerFor(box->standardButton(box->escapeButton())) : 0;
        EXPECT_EQ(escape, c.escapeAnswer) << c.style;
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), "Title");
    }
    EXPECT_EQ(MsgBoxAnswerFor(QMessageBox::NoButton), vbCancel);
}

// Answers the colour dialog once it runs.
void AnswerColorDialog(std::function<void(QColorDialog&)> answer) {
    // ChooseColor blocks until the dialog closes, so this must be called before it; the timer then
    // fires inside the dialog's event loop. The callback is copied because this function has
    // returned by then.
    QTimer::singleShot(0, qApp, [answer] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QColorDialog*>(w); d && d->isVisible()) {
                answer(*d);
                return;
            }
        ADD_FAILURE() << "no colour dialog open";
    });
}

TEST(WidgetDialogs, TheColourDialogGetsTheCustomColoursAndAnswersInPlatformColours) {
    WidgetDialogs dialogs;
    QList<int> custom;
    // Greys from 15 to 240 read the same in either byte order; the two entries replaced below are
    // the ones that would expose swapped red and blue.
    for (int k = 0; k < 16; ++k) custom << 15 * (k + 1) * 0x010101;
    custom[0] = 0x0000FF;  // red
    custom[15] = 0x336699; // red 0x99, green 0x66, blue 0x33
    QList<QColor> seen;
    QColor offered;
    AnswerColorDialog([&](QColorDialog& d) {
        // Qt keeps the custom colours for the whole application, so reading them while the dialog
        // is open shows they were set before it ran.
        for (int k = 0; k < 16; ++k) seen << QColorDialog::customColor(k);
        offered = d.currentColor();
        d.setCurrentColor(QColor(0x10, 0x20, 0x30));
        d.accept();
    });
    int colour = 0x00FF00;
    ASSERT_TRUE(dialogs.ChooseColor(colour, custom));
    EXPECT_EQ(colour, 0x10 + 0x20 * 256 + 0x30 * 65536);
    EXPECT_EQ(offered, QColor(0, 255, 0));
    ASSERT_EQ(seen.size(), 16);
    EXPECT_EQ(seen[0], QColor(255, 0, 0));
    EXPECT_EQ(seen[1], QColor(30, 30, 30));
    EXPECT_EQ(seen[15], QColor(0x99, 0x66, 0x33));

    // Cancelled: false, the colour as it was; no custom colours given leaves them as they were.
    seen.clear();
    // Slot 15 still holds the colour from the first call, since an empty list overwrites nothing.
    AnswerColorDialog([&](QColorDialog& d) {
        seen << QColorDialog::customColor(15);
        d.reject();
    });
    colour = 0x0000FF;
    EXPECT_FALSE(dialogs.ChooseColor(colour, {}));
    EXPECT_EQ(colour, 0x0000FF);
    EXPECT_EQ(seen, QList<QColor>{QColor(0x99, 0x66, 0x33)});
}

} // namespace
