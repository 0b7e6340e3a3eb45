/*
 * Asks for the customer's data and hands the current album's order to frmProgressFTP. ShowFor
 * refills the one shared form and shows it modally; OK checks the fields, saves them, unloads the
 * dialog and then starts the upload, which shows a window of its own. Cancel just hides the form,
 * so Fill has to restore everything that an earlier showing may have changed.
 */
#include "library/frm_order_internet.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "document/album_state.h"
#include "app/small_routines.h"
#include "ui/control_routines.h"
#include "ui/edition_icon.h"
#include "ui/frm_progress.h"
#include "app/ui_texts.h"
#include "library/frm_progress_ftp.h"
#include "library/order_customer.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"

#include <array>

using namespace modGlobal;

namespace {

QString OrderText(const char* key) { return GetFromINI(QStringLiteral("frmOrderInternet"), QString::fromLatin1(key)); }

} // namespace

void frmOrderInternet::CreateControls() {
    using namespace platform;
    SetProgressWindowStyle(*this);
    SetClientSizeTwips(4335, 3855);
    Create(frmInfo, QStringLiteral("frmInfo"));
    frmInfo->Move(120, 60, 4095, 1815);
    Create(lblInfo, QStringLiteral("lblInfo"), frmInfo);
    lblInfo->Move(120, 240, 3855, 1455);
    lblInfo->SetAlignment(vbCenter);
    lblInfo->SetWordWrap(true);
    // Pointers to members pair each label with its box, so one loop can create both through
    // this->*. The order must match that of the names below, since the index i links the two
    // tables.
    const std::array<std::pair<Label* frmOrderInternet::*, TextBox* frmOrderInternet::*>, 3> rows{
        std::pair{&frmOrderInternet::lblFirst, &frmOrderInternet::txtFirst},
        std::pair{&frmOrderInternet::lblLast, &frmOrderInternet::txtLast},
        std::pair{&frmOrderInternet::lblMail, &frmOrderInternet::txtMail}};
    const char* names[3][2] = {{"lblFirst", "txtFirst"}, {"lblLast", "txtLast"}, {"lblMail", "txtMail"}};
    for (int i = 0; i < 3; ++i) {
        Create(this->*rows[i].first, QString::fromLatin1(names[i][0]));
        (this->*rows[i].first)->Move(120, 2040 + 420 * i, 1455, 255);
        Create(this->*rows[i].second, QString::fromLatin1(names[i][1]));
        (this->*rows[i].second)->Move(1680, 2000 + 420 * i, 2535, 315);
    }
    Create(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(120, 3360, 1935, 375);
    cmdOK->SetDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };
    Create(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->SetCancel(true);
    cmdCancel->Move(2280, 3360, 1935, 375);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

// An icon that cannot be loaded ends the load, as the callers ignore what the showing raises.
void frmOrderInternet::Form_Load() {
    ApplyEditionIcon(*this);
    lblInfo->SetCaption(sOrderInternet_lblInfo_Caption1);
    lblFirst->SetCaption(sOrderInternet_lblFirst_Caption);
    lblLast->SetCaption(sOrderInternet_lblLast_Caption);
    lblMail->SetCaption(sOrderInternet_lblMail_Caption);
    cmdOK->SetCaption(sOrderInternet_cmdOK_Caption);
    cmdCancel->SetCaption(sOrderInternet_cmdCancel_Caption);
    Resize(4425, 4275);
}

// Enables the controls itself, as this form has no counterpart to Busy. No guard is used: an error
// here leaves ShowFor before the dialog appears.
void frmOrderInternet::Fill() {
    SetCaption(u'\'' + sAlbumName + QStringLiteral("' ") + OrderText("Me.Caption"));
    ordercustomer::Fill({txtFirst, txtLast, txtMail});
    for (platform::TextBox* t : {txtFirst, txtLast, txtMail}) t->SetEnabled(true);
    for (platform::CommandButton* b : {cmdOK, cmdCancel}) b->SetEnabled(true);
    m_justFilled = true;
}

void frmOrderInternet::Form_Activate() {
    // Activation can also come while the form is not visible; the flag set by Fill is then left
    // for a later one.
    if (Visible()) ordercustomer::FocusFirstOnce(m_justFilled, QStringLiteral("frmOrderInternet:Form_Activate"), {txtFirst, txtLast, txtMail});
}

void frmOrderInternet::ShowFor() {
    frmOrderInternet& f = Get();
    f.Fill();
    f.Show(platform::vbModal);
}

void frmOrderInternet::cmdOK_Click() {
    platform::Guard g(QStringLiteral("frmOrderInternet:cmdOK_Click"));
    const ordercustomer::Fields fields{txtFirst, txtLast, txtMail};
    if (!ordercustomer::Check(g, fields, QStringLiteral("frmOrderInternet"))) return;
    // The texts are copied out now because the form, and its boxes with it, is unloaded before the
    // order starts.
    const QString first = txtFirst->Text();
    const QString last = txtLast->Text();
    const QString mail = txtMail->Text();
    Busy();
    // Saves the address as typed; the lower-case form is made only for the upload call below.
    ordercustomer::Save(g, fields);
    g.Step([&] { UnloadObject(*this); });
    // The address becomes a folder name on the server, so lower case leads to the same folder
    // however it was typed. The call returns only when the order has finished, failed or been
    // cancelled.
    g.Step([&] { frmProgressFTP::Instance().FTPAlbum(first, last, mail.toLower()); });
    // Takes back the hourglass set by Busy. It is a step of its own, so it also runs when the
    // order step has failed.
    g.Step([] { platform::SetScreenMousePointer(platform::vbDefault); });
}

void frmOrderInternet::cmdCancel_Click() {
    platform::Guard g(QStringLiteral("frmOrderInternet:cmdCancel_Click"));
    g.Step([&] { Hide(); });
}

void frmOrderInternet::Busy() {
    platform::Guard g(QStringLiteral("frmOrderInternet:Busy"));
    g.Step([] { platform::SetScreenMousePointer(platform::vbHourglass); });
    // Each control is disabled in its own step, so a failure on one still lets the rest be
    // disabled.
    for (platform::Control* c : std::array<platform::Control*, 5>{txtFirst, txtLast, txtMail, cmdOK, cmdCancel})
        g.Step([&] { c->SetEnabled(false); });
}
