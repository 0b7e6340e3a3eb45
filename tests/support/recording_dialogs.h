#pragma once
// A dialog provider for tests: records every dialog it is asked to show and answers from a queue
// (or with the default answer when the queue is empty).

#include "platform/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>

namespace testsupport {

struct ShownDialog {
    QString kind{}; // "MsgBox", "InputBox", "File", "Folder", "Color", "Font"
    QString prompt{};
    QString title{};
    int style = 0;
    QString defaultText{}; // an input box's default answer
    QString initialDir{};  // the folder a file dialog opens in
};

class RecordingDialogs : public platform::DialogProvider {
public:
    QList<ShownDialog> shown;
    std::deque<int> msgBoxAnswers;
    std::deque<QString> textAnswers; // input boxes, file and folder dialogs; "" cancels
    std::deque<int> colorAnswers;    // colour dialogs; cancelled while there is none
    // The last colour dialog: the colour it was offered and the custom colours it was given.
    int offeredColor = -1;
    QList<int> offeredCustomColours;

    void Reset() {
        shown.clear();
        msgBoxAnswers.clear();
        textAnswers.clear();
        colorAnswers.clear();
        offeredColor = -1;
        offeredCustomColours.clear();
    }

    int MsgBox(const QString& prompt, int style, const QString& title) override {
        shown.append({QStringLiteral("MsgBox"), prompt, title, style, {}});
        if (msgBoxAnswers.empty()) return platform::MsgBoxDefaultAnswer(style);
        const int a = msgBoxAnswers.front();
        msgBoxAnswers.pop_front();
        return a;
    }
    bool InputBox(const QString& prompt, const QString& title, const QString& def, QString& answer) override {
        shown.append({QStringLiteral("InputBox"), prompt, title, 0, def});
        answer = nextText(def);
        return !answer.isEmpty();
    }
    QStringList FileDialog(const platform::FileDialogRequest& r) override {
        shown.append({QStringLiteral("File"), r.filter, r.title, r.save ? 1 : 0, {}, r.initialDir});
        const QString a = nextText({});
        return a.isEmpty() ? QStringList{} : QStringList{a};
    }
    QString BrowseForFolder(const QString& title, const QString& start) override {
        shown.append({QStringLiteral("Folder"), start, title, 0, {}});
        return nextText({});
    }
    bool ChooseColor(int& color, const QList<int>& customColours) override {
        shown.append({QStringLiteral("Color"), {}, {}, color, {}});
        offeredColor = color;
        offeredCustomColours = customColours;
        return nextColor(color);
    }
    bool ChooseFont(platform::FontChoice&) override {
        shown.append({QStringLiteral("Font"), {}, {}, 0, {}});
        return false;
    }

protected:
    bool nextColor(int& color) {
        if (colorAnswers.empty()) return false;
        color = colorAnswers.front();
        colorAnswers.pop_front();
        return true;
    }

private:
    QString nextText(const QString& fallback) {
        if (textAnswers.empty()) return fallback;
        QString a = textAnswers.front();
        textAnswers.pop_front();
        return a;
    }
};

// A recorder whose colour dialog answers with `pick` (after any queued colour answers), or cancels
// while there is none; it keeps the colour it was offered and how often it was asked.
class PickingDialogs : public RecordingDialogs {
public:
    std::optional<int> pick;
    int offered = -1;
    int asked = 0;
    bool ChooseColor(int& color, const QList<int>& customColours) override {
        ++asked;
        offered = color;
        offeredColor = color;
        offeredCustomColours = customColours;
        if (nextColor(color)) return true;
        if (!pick) return false;
        color = *pick;
        return true;
    }
};

// The recorder installed for the whole test run.
RecordingDialogs& Dialogs();
void InstallRecordingDialogs();

} // namespace testsupport
