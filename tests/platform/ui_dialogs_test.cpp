// The widget dialog provider's translation of the platform's arguments (nothing is shown).
#include "platform/ui/widget_dialogs.h"

#include <QAbstractButton>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace platform;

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

QList<int> answersOf(QMessageBox& box) {
    QList<int> out;
    for (QAbstractButton* b : box.buttons()) out << MsgBoxAnswerFor(box.standardButton(b));
    std::sort(out.begin(), out.end());
    return out;
}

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
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(MsgBoxAnswerFor(box->standardButton(box->defaultButton())), c.defaultAnswer) << c.style;
        const int escape = box->escapeButton() ? MsgBoxAnswerFor(box->standardButton(box->escapeButton())) : 0;
        EXPECT_EQ(escape, c.escapeAnswer) << c.style;
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), "Title");
    }
    EXPECT_EQ(MsgBoxAnswerFor(QMessageBox::NoButton), vbCancel);
}

} // namespace
