/*
 * Takes the number of cards and, for some formats, their orientation, and creates the album from
 * them. CreateControls builds the window with the orientation frame, and Form_Activate then fits
 * it to sNewFormat and refills the list of counts. Next combines count, format and orientation
 * into sPageType before it calls CreateAlbum. The step sets no price code of its own.
 */
#include "wizard/frm_new3a_crd.h"

#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/card_rules.h"
#include "wizard/frm_new2a_crd.h"
#include "wizard/wizard_state.h"

using namespace modGlobal;
namespace album_cards = wizard::album_cards;

void frmNew3A_CRD::CreateControls() {
    // The window is built with room for the orientation frame; Form_Activate switches between this
    // placement and the one without it.
    const album_cards::Placement& at = album_cards::kWithOrientation;
    CreateStepWindow(3375, at.height);

    Create(lblPages, QStringLiteral("lblPages"));
    lblPages->Move(120, 120, 3135, 255);
    Create(cmbPages, QStringLiteral("cmbPages"));
    cmbPages->SetStyle(platform::vbComboDropdownList);
    cmbPages->Move(120, 480, 735, 315);
    Create(lblExample, QStringLiteral("lblExample"));
    lblExample->Move(960, 480, 2295, 495);
    lblExample->SetWordWrap(true);
    Create(lblRemark, QStringLiteral("lblRemark"));
    lblRemark->Move(120, 960, 3135, 495);
    lblRemark->SetWordWrap(true);

    Create(frmNewOrientation, QStringLiteral("frmNewOrientation"));
    frmNewOrientation->Move(120, 1560, 3135, 1215);
    Create(Picture1, QStringLiteral("Picture1"), frmNewOrientation);
    Picture1->SetBorderStyle(0);
    Picture1->Move(120, 240, 2985, 855);
    Create(optNewOrientation, QStringLiteral("optNewOrientation"), Picture1);
    CreateElement(optNewOrientation, 1);
    // The second button stands at 480 and ends at 855, the full height of Picture1.
    for (int i = 0; i <= 1; ++i) optNewOrientation(i).Move(0, 480 * i, 2985, 375);
    optNewOrientation(0).SetValue(true);

    CreatePriceLink(120, at.prices);
    CreateStepButtons(120, at.buttons);

    // Wired once the preset is on, so that the design setting runs no handler.
    for (int i = 0; i <= 1; ++i) optNewOrientation(i).Click = [this, i] { optNewOrientation_Click(i); };
}

void frmNew3A_CRD::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew3A_CRD:Form_Load"));
    LoadStepLook(g, {sNew3A_CRD_Me_Caption, sNew3A_CRD_lblPrices_Caption, sNew3A_CRD_lblPrices_ToolTipText,
                     sNew3A_CRD_cmdBack_Caption, sNew3A_CRD_cmdCancel_Caption, sNew3A_CRD_cmdNext_Caption});
    g.Step([&] { lblPages->SetCaption(sNew3A_CRD_lblPages_Caption); });
    g.Step([&] { lblExample->SetCaption(sNew3A_CRD_lblExample_Caption); });
    g.Step([&] { lblRemark->SetCaption(sNew3A_CRD_lblRemark_Caption); });
    g.Step([&] { frmNewOrientation->SetCaption(sNew3A_CRD_frmNewOrientation_Caption); });
    g.Step([&] { optNewOrientation(0).SetCaption(sNew3A_CRD_optNewOrientation0_Caption); });
    g.Step([&] { optNewOrientation(1).SetCaption(sNew3A_CRD_optNewOrientation1_Caption); });
}

void frmNew3A_CRD::Form_Activate() {
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmNew3A_CRD:Form_Activate"));

    // Worked out at each showing and not in Form_Load, because the form can be shown again after
    // another format was chosen.
    const bool withOrientation = album_cards::OrientationShown(sNewFormat);
    const album_cards::Placement& at =
        withOrientation ? album_cards::kWithOrientation : album_cards::kWithoutOrientation;
    // Frame, price link, buttons and window height change together. The last three come from the
    // same placement, so hiding the frame leaves no gap and showing it covers nothing.
    g.Step([&] { frmNewOrientation->SetVisible(withOrientation); });
    g.Step([&] { lblPrices->SetTop(at.prices); });
    for (platform::CommandButton* button : {cmdBack, cmdCancel, cmdNext}) g.Step([&] { button->SetTop(at.buttons); });
    g.Step([&] { SetClientSizeTwips(3375, at.height); });

    // The list is refilled each time this handler gets here, so without Clear every count would
    // appear once more per showing. The preset is set last, when the list holds its entries again.
    g.Step([&] { cmbPages->Clear(); });
    for (const QString& count : album_cards::Counts()) g.Step([&] { cmbPages->AddItem(count); });
    g.Step([&] { cmbPages->SetText(album_cards::kPresetCount); });
}

void frmNew3A_CRD::optNewOrientation_Click(int Index) {
    platform::Guard g(QStringLiteral("frmNew3A_CRD:optNewOrientation_Click"));
    g.Step([&] { wizard::ClearOthers(optNewOrientation, Index); });
}

void frmNew3A_CRD::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew3A_CRD:cmdNext_Click"));
    // Option 0 stands for landscape and option 1 for portrait; None covers both no choice and a
    // failed read. The buttons are read even while their frame is hidden, so PageType can receive
    // an orientation for a format that shows none; it gets sNewFormat as well.
    const album_cards::Orientation orientation = g.Value(album_cards::Orientation::None, [&] {
        if (optNewOrientation(0).Value()) return album_cards::Orientation::Landscape;
        if (optNewOrientation(1).Value()) return album_cards::Orientation::Portrait;
        return album_cards::Orientation::None;
    });
    // The current sPageType goes in as the last argument and is then overwritten by the result. If
    // the call fails, the old value stays.
    g.Step([&] { sPageType = album_cards::PageType(cmbPages->Text(), sNewFormat, orientation, sPageType); });
    // These cards carry their orientation in the product code: none of an earlier product goes with them.
    sOrientation.clear();
    g.Step([&] { Hide(); });
    // Theme values left from an earlier pass through the wizard are reset before CreateAlbum, so
    // that they do not go with these cards.
    bTheme = false;
    sTheme.clear();
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmNew3A_CRD::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew3A_CRD:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew2A_CRD::Instance()); });
}
