#pragma once
// One seam for every message box, input box and common dialog. The running editor installs the
// widget provider; tests install a recorder that answers without showing anything. With no provider
// installed a message box answers its default button and the other dialogs answer "cancelled".

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// Button sets, icons and default buttons of a message box, combined by adding them.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbDefaultButton4 = 768,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The answers of each button set, in button order.
QList<int> MsgBoxButtons(int style);
int MsgBoxDefaultAnswer(int style);
int MsgBoxIcon(int style); // 0, vbCritical, vbQuestion, vbExclamation or vbInformation

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;     // "Albums (*.aml)|*.aml|All files|*.*"
    int filterIndex = 1;
    QString initialDir;
    QString fileName;
    bool multiSelect = false;
};

struct FontChoice {
    QString name;
    double size = 12;
    bool bold = false, italic = false, underline = false;
    int color = 0;
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual int MsgBox(const QString& prompt, int style, const QString& title) = 0;
    // Returns false when cancelled.
    virtual bool InputBox(const QString& prompt, const QString& title, const QString& defaultText, QString& answer) = 0;
    // Returns the chosen paths; empty when cancelled.
    virtual QStringList FileDialog(const FileDialogRequest& request) = 0;
    virtual QString BrowseForFolder(const QString& title, const QString& startFolder) = 0;
    // color is a platform colour value (red + 256 green + 65536 blue); false when cancelled. The
    // dialog's custom colours take customColours, slot by slot (at most 16; the rest as they were).
    virtual bool ChooseColor(int& color, const QList<int>& customColours) = 0;
    virtual bool ChooseFont(FontChoice& font) = 0;
};

void SetDialogProvider(std::shared_ptr<DialogProvider> provider);
DialogProvider* CurrentDialogProvider();

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});
// "" when cancelled, as the platform's input box answers.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
QStringList ShowFileDialog(const FileDialogRequest& request);
QString BrowseForFolder(const QString& title, const QString& startFolder = {});
bool ChooseColor(int& color, const QList<int>& customColours = {});
bool ChooseFont(FontChoice& font);

} // namespace platform
