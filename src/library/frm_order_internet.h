#pragma once
// The internet order dialog: the customer's first and last name and e-mail address, checked and kept
// in the settings ("Order": "First", "Last", "Mail", as typed), then the order of the current album
// by frmProgressFTP with the address in lower case. Shown modally by the main window's Order command
// and by the start dialog's; each showing fills caption and fields afresh, so a dialog cancelled for
// one album never shows that album's caption for the next.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

class frmOrderInternet : public platform::FormOf<frmOrderInternet> {
public:
    frmOrderInternet() : FormOf(QStringLiteral("frmOrderInternet")) {}

    platform::Frame* frmInfo = nullptr;
    platform::Label* lblInfo = nullptr;
    platform::Label* lblFirst = nullptr;
    platform::TextBox* txtFirst = nullptr;
    platform::Label* lblLast = nullptr;
    platform::TextBox* txtLast = nullptr;
    platform::Label* lblMail = nullptr;
    platform::TextBox* txtMail = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    // Loads the dialog when needed, fills it for the current album and shows it modally.
    static void ShowFor();

    void Form_Load() override;
    void Form_Activate() override;
    void cmdOK_Click();
    void cmdCancel_Click();
    void Busy();

protected:
    void CreateControls() override;

private:
    void Fill();
    bool m_justFilled = false; // shown afresh: the activation puts the caret into the first name
};
