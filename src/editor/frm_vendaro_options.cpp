// The album-wide commands of the Edit, Options and Help menus.
#include "editor/frm_vendaro.h"

#include "app/frm_about.h"
#include "app/frm_settings.h"
#include "platform/errors.h"

using namespace modGlobal;

void frmVendaro::WireAlbumCommands() {
    if (platform::MenuItem* m = Menu(QStringLiteral("mnuSettings"))) m->Click = [this] { mnuSettings_Click(); };
    if (platform::MenuItem* m = Menu(QStringLiteral("mnuAbout"))) m->Click = [this] { mnuAbout_Click(); };
}

void frmVendaro::mnuSettings_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuSettings_Click"));
    g.Step([] { frmSettings::Instance().Show(platform::vbModal); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}

void frmVendaro::mnuAbout_Click() {
    platform::Ignore([] { frmAbout::Instance().Show(platform::vbModal); });
}
