#include "dialogs/frm_binding.h"

#include "app/loaded_texts.h"
#include "app/ui/edition_icon.h"
#include "app/ui/frm_progress.h"
#include "dialogs/cover_change.h"
#include "document/album_spec.h"
#include "platform/errors.h"

#include <optional>

using namespace modGlobal;
using coverbinding::Binding;

namespace {

constexpr int kOptions = 3;

} // namespace

void frmBinding::CreateControls() {
    SetProgressWindowStyle(*this);
    SetAutoRedraw(true);
    SetClientSizeTwips(3975, 2175);
    Create(frmChangeBinding, QStringLiteral("frmChangeBinding"));
    frmChangeBinding->Move(120, 120, 3735, 1455);
    Create(Picture1, QStringLiteral("Picture1"), frmChangeBinding);
    Picture1->Move(120, 360, 3450, 975);
    Picture1->SetBorderStyle(0);
    Picture1->SetAutoRedraw(true);
    Create(optChangeBinding, QStringLiteral("optChangeBinding"), Picture1);
    for (int i = 1; i < kOptions; ++i) CreateElement(optChangeBinding, i);
    for (int i = 0; i < kOptions; ++i) {
        optChangeBinding(i).Move(0, 360 * i, 3450, 255);
        optChangeBinding(i).Click = [this, i] { optChangeBinding_Click(i); };
    }
    optChangeBinding(0).SetValue(true);
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 1680, 1815, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(2040, 1680, 1815, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmBinding::Form_Load() {
    platform::Guard g(QStringLiteral("frmBinding:Form_Load"));
    g.Step([&] { ApplyEditionIcon(*this); });
    g.Step([&] { SetCaption(sBinding_Me_Caption); });
    g.Step([&] { frmChangeBinding->SetCaption(sBinding_frmChangeBinding_Caption); });
    g.Step([&] { optChangeBinding(0).SetCaption(sBinding_optChangeBinding0_Caption); });
    g.Step([&] { optChangeBinding(1).SetCaption(sBinding_optChangeBinding1_Caption); });
    g.Step([&] { optChangeBinding(2).SetCaption(sBinding_optChangeBinding2_Caption); });
    g.Step([&] { cmdOK->SetCaption(sBinding_cmdOK_Caption); });
    g.Step([&] { cmdCancel->SetCaption(sBinding_cmdCancel_Caption); });
    const coverbinding::BindingDialog d = coverbinding::BindingDialogFor(sPageType, sFormat, sCover);
    for (int i = 0; i < kOptions; ++i) g.Step([&] { optChangeBinding(i).SetEnabled(d.enabled[size_t(i)]); });
    g.Step([&] { optChangeBinding(int(d.preselected)).SetValue(true); });
}

void frmBinding::optChangeBinding_Click(int index) {
    platform::Guard g(QStringLiteral("frmBinding:optChangeBinding_Click"));
    for (int i = 0; i < kOptions; ++i)
        if (i != index && optChangeBinding(i).Value()) g.Step([&] { optChangeBinding(i).SetValue(false); });
}

void frmBinding::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmBinding:cmdOK_Click"));
    std::optional<Binding> choice;
    for (int i = 0; i < kOptions && !choice; ++i)
        if (g.Value(false, [&] { return optChangeBinding(i).Value(); })) choice = Binding(i);
    coverbinding::Change change;
    change.coverBefore = change.coverAfter = sCover;
    change.coverDocAfter = bCoverDoc;
    if (choice) change = coverbinding::BindingOk(sPageType, sFormat, sCover, *choice);
    // Declined: the dialog stays open, nothing changed, for another choice or Cancel.
    if (!g.Value(true, [&] { return coverbinding::ConfirmReplacement(change); })) return;
    coverbinding::Apply(g, change, true);
    g.Step([&] { Unload(); });
}

void frmBinding::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmBinding:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}
