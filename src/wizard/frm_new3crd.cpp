/*
 * Lets the user pick landscape or portrait for a card, then hands over to the theme step or to
 * album creation. The page type chosen earlier is read from sPageType twice: at activation for the
 * preselected option, and at Next for the way forward. Option indices match cards::kOrientations,
 * so the selected index leads straight to the code stored in sOrientation.
 */
#include "wizard/frm_new3crd.h"

#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/card_rules.h"
#include "wizard/frm_new2crd.h"
#include "wizard/frm_theme.h"
#include "wizard/wizard_state.h"

#include <iterator>

using namespace modGlobal;
namespace cards = wizard::cards;

namespace {
// Taken from the table, so that creating, placing and wiring the options follow its length; the
// captions in Form_Load are set for 0 and 1 only.
constexpr int kOptions = static_cast<int>(std::size(cards::kOrientations));
} // namespace

void frmNew3CRD::CreateControls() {
    CreateStepWindow(3375, 2295);

    Create(frmOrientation, QStringLiteral("frmOrientation"));
    frmOrientation->Move(120, 120, 3135, 1095);
    Create(Picture1, QStringLiteral("Picture1"), frmOrientation);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 360, 2985, 615);

    Create(optOrientation, QStringLiteral("optOrientation"), Picture1);
    for (int i = 1; i < kOptions; ++i) CreateElement(optOrientation, i);
    for (int i = 0; i < kOptions; ++i) optOrientation(i).Move(0, cards::kOrientationTops[i], 2985, 255);
    optOrientation(1).SetValue(true);

    CreatePriceLink(120, 1320);
    CreateStepButtons(120, 1800);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i < kOptions; ++i) optOrientation(i).Click = [this, i] { optOrientation_Click(i); };
}

void frmNew3CRD::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew3CRD:Form_Load"));
    LoadStepLook(g, {sNew3CRD_Me_Caption, sNew3CRD_lblPrices_Caption, sNew3CRD_lblPrices_ToolTipText,
                     sNew3CRD_cmdBack_Caption, sNew3CRD_cmdCancel_Caption, sNew3CRD_cmdNext_Caption});
    g.Step([&] { frmOrientation->SetCaption(sNew3CRD_frmOrientation_Caption); });
    g.Step([&] { optOrientation(0).SetCaption(sNew3CRD_optOrientation0_Caption); });
    g.Step([&] { optOrientation(1).SetCaption(sNew3CRD_optOrientation1_Caption); });
}

void frmNew3CRD::Form_Activate() {
    // An activation counts only while the step is loaded and visible; otherwise the selection is
    // left alone.
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmNew3CRD:Form_Activate"));
    const int preset = cards::PreselectedOrientation(sPageType);
    // With a negative index the current selection stays, which at first is option 1 from
    // CreateControls.
    if (preset >= 0) g.Step([&] { wizard::SelectOnly(optOrientation, preset); });
}

void frmNew3CRD::optOrientation_Click(int Index) {
    platform::Guard g(QStringLiteral("frmNew3CRD:optOrientation_Click"));
    g.Step([&] { wizard::ClearOthers(optOrientation, Index); });
}

void frmNew3CRD::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew3CRD:cmdNext_Click"));
    const int chosen = g.Value(-1, [&] { return wizard::FirstSelected(optOrientation); });
    if (chosen >= 0) sOrientation = QString::fromLatin1(cards::kOrientations[chosen]);
    // sOrientation must be stored before this call, because it helps to decide whether the theme
    // step follows, along with the page type, the partner and the themes setting.
    wizard::ThemeStepOrAlbum(*this, cards::AfterOrientation(sPageType, sOrientation, sPartner, bThemes) == cards::Then::Theme);
}

void frmNew3CRD::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew3CRD:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew2CRD::Instance()); });
}
