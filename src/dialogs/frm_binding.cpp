/*
 * Shows the three bindings as option buttons and hands the chosen one to the coverbinding
 * functions, which decide what may be picked and carry out the change. Form_Load asks them, from
 * the album's page type, format and cover, which buttons to enable and which to select.
 * cmdOK_Click turns the selected button into a change and closes the dialog only once
 * ConfirmAndApply accepts it.
 */
#include "dialogs/frm_binding.h"

#include "app/loaded_texts.h"
#include "ui/edition_icon.h"
#include "dialogs/cover_change.h"
#include "document/album_spec.h"
#include "platform/errors.h"

using namespace modGlobal;
using coverbinding::Binding;

void frmBinding::CreateControls() {
    coverbinding::CreateChoiceControls(*this, {frmChangeBinding, Picture1, optChangeBinding, cmdOK, cmdCancel},
                                       QStringLiteral("frmChangeBinding"), QStringLiteral("optChangeBinding"),
                                       [this](int i) { optChangeBinding_Click(i); }, [this] { cmdOK_Click(); },
                                       [this] { cmdCancel_Click(); });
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
    // The button index doubles as the index into `enabled` and as the Binding value that
    // cmdOK_Click casts back, so the buttons must keep the order of the enum: index 1 is "B" in
    // all three places.
    for (int i = 0; i < coverbinding::kChoices; ++i) g.Step([&] { optChangeBinding(i).SetEnabled(d.enabled[size_t(i)]); });
    g.Step([&] { optChangeBinding(int(d.preselected)).SetValue(true); });
}

void frmBinding::optChangeBinding_Click(int index) {
    platform::Guard g(QStringLiteral("frmBinding:optChangeBinding_Click"));
    coverbinding::ClearOtherOptions(g, optChangeBinding, index);
}

void frmBinding::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmBinding:cmdOK_Click"));
    std::optional<coverbinding::Change> change;
    // With no button selected `change` stays empty and goes to ConfirmAndApply in that state.
    if (const std::optional<int> i = coverbinding::ChosenOption(g, optChangeBinding))
        change = coverbinding::BindingOk(sPageType, sFormat, sCover, Binding(*i));
    // Declined: the dialog stays open, nothing changed, for another choice or Cancel.
    if (!coverbinding::ConfirmAndApply(g, change, true)) return;
    g.Step([&] { Unload(); });
}

void frmBinding::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmBinding:cmdCancel_Click"));
    g.Step([&] { Unload(); });
}
