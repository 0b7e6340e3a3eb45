#pragma once
// The main window of the tests' start-up fixture, made on first use and kept for a whole benchmark
// run, so that a bench's rows share one window with its folders and albums made outside the timings.
//
// A bench derives `class X : public benchwindow::KeptWindow<X>`, befriends its base and gives a
// private `Prepare()` (run once, after the fixture's set-up) and, when it holds windows of its own, a
// `BeforeTearDown()`; its main is `return benchwindow::RunBenchmarks<X>(argc, argv);`.

#include "editor/main_window_fixture.h"

#include "platform/settings.h"
#include "support/modal_windows.h"
#include "support/recording_dialogs.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace benchwindow {

template <class T>
class KeptWindow : public mainwindowtest::MainWindowTest {
public:
    static T& Get() {
        if (!s_kept) {
            s_kept.reset(new T);
            s_kept->SetUp();
            s_kept->Prepare();
        }
        return *s_kept;
    }
    // Unloads the window and removes the temporary folders, after what the bench itself holds.
    static void Close() {
        if (!s_kept) return;
        s_kept->BeforeTearDown();
        s_kept->TearDown();
        s_kept.reset();
    }
    void TestBody() override {}

    // What went wrong since the last call, joined; empty when all went well.
    QString takeReports() { return takeErrorReports().join(QStringLiteral("; ")); }

    // Ends the row with what went wrong meanwhile; true when something did.
    bool Skipped(benchmark::State& state) {
        // The library may keep the pointer until it reports the row.
        static std::string reports;
        reports = static_cast<T&>(*this).takeReports().toStdString();
        if (reports.empty()) return false;
        state.SkipWithError(reports.c_str());
        return true;
    }

protected:
    QStringList takeErrorReports() {
        QStringList out;
        for (const auto& e : errors) out << QStringLiteral("error %1 in %2").arg(e.number).arg(e.location);
        errors.clear();
        return out;
    }
    void BeforeTearDown() {}

private:
    static inline std::unique_ptr<T> s_kept;
};

// Offscreen, with the settings in a folder of the run's own; dialogs are recorded and answered with
// their default, modal windows (the start dialog) hidden. The kept window goes before the library
// shuts down.
template <class T>
int RunBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settingsDir;
    platform::SetSettingsFolder(settingsDir.path());
    testsupport::InstallRecordingDialogs();
    testsupport::InstallModalAnswers();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    T::Close();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchwindow
