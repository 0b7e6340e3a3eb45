#pragma once
// The dialog provider of the running editor: message boxes, input boxes and the file, folder,
// colour and font dialogs as Qt widgets. The editor installs it at start-up; tests never do (they
// answer dialogs with a recorder). The helpers that turn the platform's arguments into Qt's are
// exposed so that they can be checked without showing anything.

#include "platform/dialogs.h"

#include <QMessageBox>
#include <QStringList>

#include <memory>

namespace platform {

class WidgetDialogs : public DialogProvider {
public:
    int MsgBox(const QString& prompt, int style, const QString& title) override;
    bool InputBox(const QString& prompt, const QString& title, const QString& defaultText, QString& answer) override;
    QStringList FileDialog(const FileDialogRequest& request) override;
    QString BrowseForFolder(const QString& title, const QString& startFolder) override;
    bool ChooseColor(int& color, const QList<int>& customColours) override;
    bool ChooseFont(FontChoice& font) override;
};

// Installs WidgetDialogs as the dialog provider.
void InstallWidgetDialogs();

// A message box set up as the style asks (buttons, icon, default and escape buttons), not shown.
std::unique_ptr<QMessageBox> BuildMessageBox(const QString& prompt, int style, const QString& title,
                                             QWidget* parent = nullptr);
// The platform's answer (vbOK, vbYes, ...) for a button of such a box; vbCancel for none.
int MsgBoxAnswerFor(QMessageBox::StandardButton button);
// "Albums (*.aml)|*.aml|All files|*.*" as Qt name filters: "Albums (*.aml)", "All files (*.*)".
QStringList QtNameFilters(const QString& filter);

} // namespace platform
