#pragma once
// The order on CD: the customer's data as in the internet order, then an order folder on the desktop
// (the order root named by sOrderCDDir, a folder per second's stamp) with the album document, the
// cover document of a photo cover, every picture the album uses and a five-line order text; pictures
// the album no longer uses are removed from the album folder. Nothing is sent and the album is not
// changed. Success is shown only when everything is in the folder; otherwise the message names every
// folder or file that could not be made.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QByteArray>
#include <QDateTime>

#include <functional>

class frmOrderCD : public platform::FormOf<frmOrderCD> {
public:
    frmOrderCD() : FormOf(QStringLiteral("frmOrderCD")) {}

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
    // The order root on the desktop ("...\<sOrderCDDir>\").
    static QString OrderRoot();
    // The order text file: five lines ended by CR LF, in Windows-1252.
    static QByteArray OrderText(const QString& first, const QString& last, const QString& mail);

    void Form_Load() override;
    void Form_Activate() override;
    void cmdOK_Click();
    void cmdCancel_Click();
    void Busy();
    void NotBusy();

    // The clock of the stamp; tests put a fixed time in.
    static inline std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

protected:
    void CreateControls() override;

private:
    void Fill();
    bool m_justFilled = false; // shown afresh: the activation puts the caret into the first name
};
