/*
 * Forwards every dialog call to the DialogProvider held in one process-wide slot, and answers by
 * itself while the slot is empty. MsgBox then decodes the style number for its default button, and
 * the others return empty or false. The slot shares ownership, but callers get a raw pointer,
 * which replacing the provider can leave dangling.
 */
#include "platform/dialogs.h"

#include "platform/files.h"

namespace platform {

namespace {
std::shared_ptr<DialogProvider>& providerSlot() {
    static std::shared_ptr<DialogProvider> provider;
    return provider;
}
} // namespace

QList<int> MsgBoxButtons(int style) {
    // The low three bits pick the set: 36 (vbYesNo + vbQuestion) gives 4, so Yes and No. The
    // values 6 and 7 name no set and get OK alone.
    switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int MsgBoxDefaultAnswer(int style) {
    const QList<int> buttons = MsgBoxButtons(style);
    // Bits 8-9 number the default button from 0 (vbDefaultButton4 is 768); a button the set lacks
    // falls back to the first.
    const int index = (style >> 8) & 3;
    // 260 (vbYesNo + vbDefaultButton2) has index 1 and answers vbNo; 513 (vbOKCancel +
    // vbDefaultButton3) has index 2 in a set of two and answers vbOK.
    return buttons.value(index < buttons.size() ? index : 0);
}

int MsgBoxIcon(int style) { return style & 0x70; }

void SetDialogProvider(std::shared_ptr<DialogProvider> provider) { providerSlot() = std::move(provider); }
DialogProvider* CurrentDialogProvider() { return providerSlot().get(); }

int MsgBox(const QString& prompt, int style, const QString& title) {
    if (auto* p = CurrentDialogProvider()) return p->MsgBox(prompt, style, title);
    return MsgBoxDefaultAnswer(style);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QString answer;
    if (auto* p = CurrentDialogProvider())
        if (p->InputBox(prompt, title, defaultText, answer)) return answer;
    // Drops whatever a cancelled provider wrote into answer, so callers can't tell a cancel from
    // an accepted empty text.
    return {};
}

QStringList ShowFileDialog(const FileDialogRequest& request) {
    QStringList chosen;
    if (auto* p = CurrentDialogProvider()) chosen = p->FileDialog(request);
    // The dialog names a file as it shows it; a name that is not UTF-8 is found again by its bytes.
    for (QString& file : chosen) file = FoundByShownName(file);
    return chosen;
}

QString BrowseForFolder(const QString& title, const QString& startFolder) {
    if (auto* p = CurrentDialogProvider()) return p->BrowseForFolder(title, startFolder);
    return {};
}

bool ChooseColor(int& color, const QList<int>& customColours) {
    if (auto* p = CurrentDialogProvider()) return p->ChooseColor(color, customColours);
    return false;
}

bool ChooseFont(FontChoice& font) {
    if (auto* p = CurrentDialogProvider()) return p->ChooseFont(font);
    return false;
}

} // namespace platform
