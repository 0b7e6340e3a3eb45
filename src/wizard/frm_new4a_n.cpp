/*
 * Offers the booklet's page counts in one drop-down list and turns the choice into the globals
 * that describe the product. The list is refilled at each activation, so Next normally finds a
 * count selected. Next sets product code, cover, orientation and theme globals before it calls
 * CreateAlbum, which gets only the album name as an argument.
 */
#include "wizard/frm_new4a_n.h"

#include "app/loaded_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/frm_new3a.h"
#include "wizard/photo_book_rules.h"
#include "wizard/wizard_state.h"

using namespace modGlobal;
namespace pages_n = wizard::pages_n;

void frmNew4A_N::CreateControls() {
    CreateStepWindow(3375, 2535);

    Create(lblPages_N, QStringLiteral("lblPages_N"));
    lblPages_N->Move(120, 120, 2295, 615);
    lblPages_N->SetWordWrap(true);
    Create(cmbPages, QStringLiteral("cmbPages"));
    cmbPages->SetStyle(platform::vbComboDropdownList);
    cmbPages->Move(2520, 360, 735, 315);
    Create(lblRemark, QStringLiteral("lblRemark"));
    lblRemark->Move(120, 840, 3135, 495);
    lblRemark->SetWordWrap(true);

    CreatePriceLink(120, 1560);
    CreateStepButtons(120, 2040);
}

void frmNew4A_N::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew4A_N:Form_Load"));
    // The texts of the page-count step; only the count's caption is the booklet's own.
    LoadStepLook(g, {sNew4A_Me_Caption, sNew4A_lblPrices_Caption, sNew4A_lblPrices_ToolTipText, sNew4A_cmdBack_Caption,
                     sNew4A_cmdCancel_Caption, sNew4A_cmdNext_Caption});
    g.Step([&] { lblPages_N->SetCaption(sNew4A_lblPages_N_Caption); });
    g.Step([&] { lblRemark->SetCaption(sNew4A_lblRemark_Caption); });
}

void frmNew4A_N::Form_Activate() {
    // An activation that arrives while the window is unloaded or hidden leaves the list and its
    // selection alone.
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmNew4A_N:Form_Activate"));
    // Without the clearing, a second showing would append the seven counts from 8 to 32 again.
    g.Step([&] { cmbPages->Clear(); });
    for (const QString& count : pages_n::Counts()) g.Step([&] { cmbPages->AddItem(count); });
    g.Step([&] { cmbPages->SetText(pages_n::kPresetCount); });
}

void frmNew4A_N::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew4A_N:cmdNext_Click"));
    // The code carries a quarter of the pages: 20 pages in format LUX2 give "5LUX2".
    g.Step([&] { sPageType = pages_n::PageType(cmbPages->Text(), sNewFormat); });
    sCover = QStringLiteral("N");
    // No orientation of an earlier card or wall picture goes with this product.
    sOrientation.clear();
    g.Step([&] { Hide(); });
    // A theme chosen in an earlier run would otherwise stay in these globals.
    bTheme = false;
    sTheme.clear();
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmNew4A_N::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew4A_N:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew3A::Instance()); });
}
