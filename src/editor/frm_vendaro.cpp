#include "editor/frm_vendaro.h"

#include "app/control_routines.h"
#include "app/edition.h"
#include "app/frm_about.h"
#include "app/startup_state.h"
#include "app/web.h"
#include "app/win_version.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <QCoreApplication>
#include <QThread>

using namespace modGlobal;

namespace {
const QString kOldVersionWarning =
    QStringLiteral("This software was written specifically for Windows XP or any of the more recent versions of Windows.") +
    platform::vbCrLf +
    QStringLiteral("Previous Windows versions (like the one installed on this system) will result in unexpected behaviour.") +
    platform::vbCrLf + QStringLiteral("Therefore our software may not function properly on your system.");
} // namespace

void frmVendaro::CreateControls() { SetClientSizeTwips(12000, 8000); }

void frmVendaro::Form_Load() {
    platform::Guard g(QStringLiteral("frmVendaro:Form_Load"));
    // The platform version; one that cannot be read counts as old.
    modGetVersion::WinVersionParts version;
    g.Step([&] {
        version = modGetVersion::QueryWinVersion();
        iWinVersion = platform::CInt(platform::Left(modGetVersion::GetWinVersion(), 3));
    });
    // Compared part by part: the three-digit cut would make a major version of 10 look like 1.0.
    if (g.Cond([&] { return modGetVersion::IsOlderThanXP(version); }))
        g.Step([] { platform::MsgBox(kOldVersionWarning, platform::vbCritical); });
    g.Step([] {
        bStarting = true;
        sFTPServer = sFTPHost;
    });
    // The splash window's load runs the start-up.
    platform::Ignore([] { frmAbout::Instance().Show(platform::vbModeless); });
    bStarting = false;
    if (bUpdateRequired) {
        UnloadObject(*this); // ends the run
        return;
    }
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sBrandName); });
    g.Step([] { frmAbout::Instance().Hide(); });
}

void frmVendaro::Form_Unload(int&) {
    // Only a running message loop has a run to end (the start-up may unload before it runs).
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
}
