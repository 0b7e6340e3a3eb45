// The main window's tool bar, the menu commands it shares with the menus, and the scroll bars that pan
// a zoomed page or cover part.
#include "editor/frm_vendaro.h"

#include "document/album_state.h"
#include "document/file_commands.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "library/frm_order_cd.h"
#include "library/frm_order_internet.h"
#include "library/frm_quickstart.h"
#include "library/frm_wizard.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "canvas/vendaro_extra.h"
#include "wizard/frm_new1.h"
#include "wizard/wizard_flow.h"

using namespace modGlobal;

// --- commands ------------------------------------------------------------------------------------

// The store closes the album; the window the user asked for is the window's own to open. A held
// object is put back first, so that the question to save covers where the user left it.
void frmVendaro::mnuNew_Click() {
    CommitPickUp();
    if (modGlobal::mnuNew_Click()) ShowNewAlbumWizard();
}
void frmVendaro::mnuOpen_Click() {
    CommitPickUp();
    modGlobal::mnuOpen_Click();
}
void frmVendaro::mnuSave_Click() { modGlobal::mnuSave_Click(); }
void frmVendaro::mnuSaveAs_Click() { modGlobal::mnuSaveAs_Click(); }
void frmVendaro::mnuClose_Click() {
    CommitPickUp();
    modGlobal::mnuClose_Click();
}
void frmVendaro::mnuWizard_Click() {
    CommitPickUp();
    if (modGlobal::mnuWizard_Click()) ShowStartDialog();
}
// Unless refused, the page and cover are repainted when the command is over, ordered or not.
void frmVendaro::mnuSubOrder_Click(int16_t index) {
    const OrderStart start = modGlobal::mnuSubOrder_Click();
    if (start == OrderStart::Refused) return;
    platform::Guard g(QStringLiteral("frmVendaro:mnuSubOrder_Click"));
    // The order window is modal; what goes wrong in it stays its own.
    if (start == OrderStart::Ready) platform::Ignore([&] { ShowOrder(index == 0 ? 0 : 1); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}
void frmVendaro::mnuUndo_Click() { modGlobal::mnuUndo_Click(); }
void frmVendaro::mnuRedo_Click() { modGlobal::mnuRedo_Click(); }

void frmVendaro::mnuExit_Click() { platform::Ignore([&] { Unload(); }); }

// The browser's thumbnails are read from their folder again (not from the cache) while it shows
// pictures; the page and the cover part are repainted in every case.
void frmVendaro::mnuRefresh_Click() {
    platform::Guard g(QStringLiteral("frmVendaro:mnuRefresh_Click"));
    if (g.Value(false, [&] { return BrowserShowsPictures(); })) {
        g.Step([&] { IkThumb1->SetCacheFile(QString()); });
        g.Step([&] { CreatePicThumbs(SelectedPictureFolder()); });
    }
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}

QString frmVendaro::BrowserTabKey() const {
    const platform::Tab* tab = TabStrip2 ? TabStrip2->SelectedItem() : nullptr;
    return tab ? tab->Key() : QString();
}

void frmVendaro::ShowStartDialog() { platform::Ignore([] { wizard::Run(frmWizard::Instance()); }); }
// Inside a run of the start dialog this hands over to the wizard's first step.
void frmVendaro::ShowQuickstart() { platform::Ignore([] { frmQuickstart::Get().Show(platform::vbModal); }); }
void frmVendaro::ShowOrder(int index) {
    oCutObject.Clear();
    if (index == 0) platform::Ignore([] { frmOrderInternet::ShowFor(); });
    else platform::Ignore([] { frmOrderCD::ShowFor(); });
}
void frmVendaro::ShowNewAlbumWizard() { platform::Ignore([] { wizard::Run(frmNew1::Instance()); }); }

void frmVendaro::WireMenus() {
    const std::pair<const char*, void (frmVendaro::*)()> commands[] = {
        {"mnuNew", &frmVendaro::mnuNew_Click},         {"mnuOpen", &frmVendaro::mnuOpen_Click},
        {"mnuSave", &frmVendaro::mnuSave_Click},       {"mnuSaveAs", &frmVendaro::mnuSaveAs_Click},
        {"mnuClose", &frmVendaro::mnuClose_Click},     {"mnuRefresh", &frmVendaro::mnuRefresh_Click},
        {"mnuExit", &frmVendaro::mnuExit_Click},       {"mnuBatch1", &frmVendaro::mnuBatch1_Click},
        {"mnuBatch2", &frmVendaro::mnuBatch2_Click},
        {"mnuUndo", &frmVendaro::mnuUndo_Click},       {"mnuRedo", &frmVendaro::mnuRedo_Click},
        {"mnuWizard", &frmVendaro::mnuWizard_Click},
    };
    for (const auto& [name, command] : commands)
        WireMenu(QString::fromLatin1(name), [this, command = command] { (this->*command)(); });
    for (int16_t i : {int16_t(0), int16_t(1)}) WireMenu(QStringLiteral("mnuSubOrder(%1)").arg(i), [this, i] { mnuSubOrder_Click(i); });
    WireAlbumCommands();
}

// --- tool bar ------------------------------------------------------------------------------------

void frmVendaro::Toolbar1_ButtonClick(int index) {
    switch (index) {
    case 1: mnuQuickstart_Click(); break;
    case 2: mnuNew_Click(); break;
    case 3: mnuOpen_Click(); break;
    case 4: mnuSave_Click(); break;
    case 6: mnuBatch1_Click(); break;
    case 7: mnuBatch2_Click(); break;
    case 8: mnuSettings_Click(); break;
    case 10: mnuSubOrder_Click(0); break;
    case 11: mnuSubOrder_Click(1); break;
    case 13: mnuUndo_Click(); break;
    case 14: mnuRedo_Click(); break;
    case 16: mnuPrintPreview_Click(); break;
    default: break; // the separators
    }
}

// --- scroll bars ---------------------------------------------------------------------------------

void frmVendaro::HScroll1_Change() {
    switch (ShownView()) {
    case View::Page:
        frmPage(iCurPage).SetLeft(-HScroll1->Value());
        RefreshPage();
        break;
    case View::CoverPart:
        frmCvr(iCurCover).SetLeft(-HScroll1->Value());
        RefreshCover();
        break;
    default: break;
    }
}

void frmVendaro::VScroll1_Change() {
    switch (ShownView()) {
    case View::Page:
        frmPage(iCurPage).SetTop(-VScroll1->Value());
        RefreshPage();
        break;
    case View::CoverPart:
        frmCvr(iCurCover).SetTop(-VScroll1->Value());
        RefreshCover();
        break;
    default: break;
    }
}

void frmVendaro::HScroll1_Scroll() { HScroll1_Change(); }
void frmVendaro::VScroll1_Scroll() { VScroll1_Change(); }
