#include "fuzz_support.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/settings.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace fuzzsupport {

namespace {

// Every box is answered OK and every dialog cancelled, so that nothing waits on a window.
class SilentDialogs : public platform::DialogProvider {
public:
    int MsgBox(const QString&, int, const QString&) override { return platform::vbOK; }
    bool InputBox(const QString&, const QString&, const QString&, QString&) override { return false; }
    QStringList FileDialog(const platform::FileDialogRequest&) override { return {}; }
    QString BrowseForFolder(const QString&, const QString&) override { return {}; }
    bool ChooseColor(int&, const QList<int>&) override { return false; }
    bool ChooseFont(platform::FontChoice&) override { return false; }
};

QTemporaryDir* scratch = nullptr;

} // namespace

void Start() {
    static bool started = false;
    if (started) return;
    started = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
    scratch = new QTemporaryDir;
    platform::SetSettingsFolder(scratch->filePath(QStringLiteral("settings")));
    platform::SetUserFoldersHome(scratch->filePath(QStringLiteral("home")));
    platform::SetDialogProvider(std::make_shared<SilentDialogs>());
    // A report would go to the print service; the fuzzer looks for crashes, not for reports.
    platform::SetErrorHandler([](const platform::ErrObject&, const QString&, long) {});
}

const QString& Scratch() {
    static const QString path = scratch ? scratch->path() : QString();
    return path;
}

void WriteInput(const QString& path, const uint8_t* data, size_t size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace fuzzsupport
