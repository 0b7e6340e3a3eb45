// The layout pop-up's commands that apply the pressed layout (iSelStyle) to every unchanged page,
// or to the odd, even, left or right ones; the window is busy meanwhile.
#include "editor/frm_vendaro.h"
#include "layouts/standard_layouts.h"
#include "platform/errors.h"

namespace {

void RunBusy(frmVendaro& w, const QString& location, void (*apply)(int16_t), int16_t layout) {
    platform::Guard g(location);
    g.Step([&] { w.Busy(); });
    g.Step([&] { apply(layout); });
    // Always ended, also after an error in the applying routine.
    g.Step([&] { w.NotBusy(); });
}

} // namespace

void frmVendaro::WireLayoutApplyCommands() {
    WireMenu(QStringLiteral("mnuSetStandardStyle"), [this] { mnuSetStandardStyle_Click(); });
    WireMenu(QStringLiteral("mnuSetStandardRStyle"), [this] { mnuSetStandardRStyle_Click(); });
    WireMenu(QStringLiteral("mnuSetStandardLeftStyle"), [this] { mnuSetStandardLeftStyle_Click(); });
    WireMenu(QStringLiteral("mnuSetStandardRightStyle"), [this] { mnuSetStandardRightStyle_Click(); });
    WireMenu(QStringLiteral("mnuSetStandardVStyle"), [this] { mnuSetStandardVStyle_Click(); });
}

void frmVendaro::mnuSetStandardStyle_Click() {
    RunBusy(*this, QStringLiteral("frmVendaro:mnuSetStandardStyle_Click"), &modGlobal::SetStandardStyle, iSelStyle);
}
void frmVendaro::mnuSetStandardRStyle_Click() {
    RunBusy(*this, QStringLiteral("frmVendaro:mnuSetStandardRStyle_Click"), &modGlobal::SetStandardRStyle, iSelStyle);
}
void frmVendaro::mnuSetStandardLeftStyle_Click() {
    RunBusy(*this, QStringLiteral("frmVendaro:mnuSetStandardLeftStyle_Click"), &modGlobal::SetStandardLeftStyle, iSelStyle);
}
void frmVendaro::mnuSetStandardRightStyle_Click() {
    RunBusy(*this, QStringLiteral("frmVendaro:mnuSetStandardRightStyle_Click"), &modGlobal::SetStandardRightStyle, iSelStyle);
}
void frmVendaro::mnuSetStandardVStyle_Click() {
    RunBusy(*this, QStringLiteral("frmVendaro:mnuSetStandardVStyle_Click"), &modGlobal::SetStandardVStyle, iSelStyle);
}
