/*
 * Collects the spread count and the layout of a spread album and turns them into the shared
 * product state that album creation follows. Form_Activate fills both lists from sNewFormat, and
 * Next reads them back: the count by its text, the layout by its position. Next then works in a
 * fixed order, since the layout first changes the format, and the page type and spine class are
 * derived from the changed one.
 */
#include "wizard/frm_new3s.h"

#include "app/loaded_texts.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "catalogue/new_album.h"
#include "platform/errors.h"
#include "wizard/album_rules.h"
#include "wizard/frm_new2s.h"
#include "wizard/wizard_state.h"

using namespace modGlobal;
namespace spreads = wizard::spread_pages;

namespace {

const QString kSection = QStringLiteral("frmNew3S");

} // namespace

void frmNew3S::CreateControls() {
    CreateStepWindow(3375, 3915);

    Create(lblPages, QStringLiteral("lblPages"));
    lblPages->Move(120, 120, 2295, 495);
    Create(cmbPages, QStringLiteral("cmbPages"));
    cmbPages->SetStyle(platform::vbComboDropdownList);
    cmbPages->Move(2520, 240, 735, 315);
    Create(lblRemark, QStringLiteral("lblRemark"));
    lblRemark->Move(120, 720, 3135, 495);
    Create(lblLayout, QStringLiteral("lblLayout"));
    lblLayout->Move(120, 1320, 1815, 495);
    Create(cmbLayout, QStringLiteral("cmbLayout"));
    cmbLayout->SetStyle(platform::vbComboDropdownList);
    cmbLayout->Move(2040, 1440, 1215, 315);
    Create(lblSpread, QStringLiteral("lblSpread"));
    lblSpread->Move(120, 1920, 3135, 495);
    for (platform::Label* label : {lblPages, lblRemark, lblLayout, lblSpread}) label->SetWordWrap(true);

    CreatePriceLink(120, 2520);
    CreateStepButtons(120, 3000);
}

void frmNew3S::Form_Load() {
    platform::Guard g(QStringLiteral("frmNew3S:Form_Load"));
    LoadStepLook(g, {sNew3S_Me_Caption, sNew3S_lblPrices_Caption, sNew3S_lblPrices_ToolTipText, sNew3S_cmdBack_Caption,
                     sNew3S_cmdCancel_Caption, sNew3S_cmdNext_Caption});
    g.Step([&] { lblPages->SetCaption(sNew3S_lblPages_Caption); });
    g.Step([&] { lblLayout->SetCaption(sNew3S_lblLayout_Caption); });
    g.Step([&] { lblSpread->SetCaption(sNew3S_lblSpread_Caption); });
}

void frmNew3S::Form_Activate() {
    if (!IsLoaded() || !Visible()) return;
    platform::Guard g(QStringLiteral("frmNew3S:Form_Activate"));

    g.Step([&] { cmbPages->Clear(); });
    // The counts depend on the format, so the list is filled before the preset is selected in it.
    for (const QString& count : spreads::Counts(sNewFormat)) g.Step([&] { cmbPages->AddItem(count); });
    g.Step([&] { cmbPages->SetText(spreads::kPresetCount); });
    g.Step([&] { lblRemark->SetCaption(sNew3S_lblRemark1_Caption); });

    // The layout texts are read now; the entries are told apart by their place in the list.
    const auto read = [&](const char* key) {
        // A text that can't be read becomes an empty string, so its entry still takes its place in
        // the list and the positions stay right.
        return g.Value(QString(), [&] { return GetFromINI(kSection, QString::fromLatin1(key)); });
    };
    g.Step([&] { cmbLayout->Clear(); });
    // The order of these two entries must match the values of spreads::Layout, because the list
    // index is compared with them here and in cmdNext_Click.
    g.Step([&] { cmbLayout->AddItem(read("LayoutSpread")); });
    g.Step([&] { cmbLayout->AddItem(read("LayoutPage")); });
    g.Step([&] { cmbLayout->SetListIndex(static_cast<int>(spreads::Layout::Spread)); });
    // Where the format leaves no choice, the list is disabled with Spread selected, and Next reads
    // that entry as usual.
    g.Step([&] { cmbLayout->SetEnabled(spreads::LayoutChoice(sNewFormat)); });
}

void frmNew3S::cmdNext_Click() {
    platform::Guard g(QStringLiteral("frmNew3S:cmdNext_Click"));
    // Only the Page entry gives Page; no selection or a failed read counts as Spread.
    const spreads::Layout layout = g.Value(spreads::Layout::Spread, [&] {
        return cmbLayout->ListIndex() == static_cast<int>(spreads::Layout::Page) ? spreads::Layout::Page
                                                                                 : spreads::Layout::Spread;
    });
    // Has to come before the page type and the spine class, which both take the format as changed
    // here.
    sNewFormat = spreads::FormatFor(sNewFormat, layout);
    const QString count = g.Value(QString(), [&] { return cmbPages->Text(); });
    sPageType = spreads::PageType(count, sNewFormat);
    sCover = QStringLiteral("SP");
    // toInt gives 0 when the count is empty or not a number, so after a failed read the spine
    // class is asked for 0 spreads.
    iSpineClass = spreads::SpineClass(sNewFormat, count.toInt());
    // No orientation of an earlier card or wall picture goes with this product.
    sOrientation.clear();
    g.Step([&] { Hide(); });
    bTheme = false;
    sTheme.clear();
    g.Step([] { CreateAlbum(sNewAlbumName); });
}

void frmNew3S::cmdBack_Click() {
    platform::Guard g(QStringLiteral("frmNew3S:cmdBack_Click"));
    g.Step([&] { GoTo(frmNew2S::Instance()); });
}
