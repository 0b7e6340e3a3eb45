#pragma once
// The start dialog: every run begins here, and the Wizard command comes back to it. It offers a new
// album (the product wizard), an album file chosen in a file dialog, or an album of the list below,
// which shows each folder of the albums root that holds an album document of its own name, with the
// document's date and, once ordered, the order number (ordered albums in grey).
//
// The main window's start-up and Wizard command show it modally; opening an album only hides it, so
// that it stays loaded and each showing refills the list (Form_Activate). Cancel and the close box
// unload it. It reads sAlbumsRoot and sets sAlbumName; the album itself is loaded, saved and closed
// by the document store.
//
// A right click on the list offers the commands on one album (order online or on CD, delete) or on
// several (join, delete); joining lives in album_join.*.
//
// An album document that does not parse is listed in red with a tool tip that says so, and the rest
// of the list still appears. Its parser message is shown once for that state of the file, not at
// every showing of the dialog: several such documents of one refill share one message.

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"

namespace platform {
class Guard;
}

class frmWizard : public platform::FormOf<frmWizard> {
public:
    frmWizard() : FormOf(QStringLiteral("frmWizard")) {}

    // The frame that bears the dialog's own name ("frmWizard"); a member cannot share the class's name.
    platform::Frame* fraWizard = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optWizard; // 0 new, 1 from a file, 2 from the list
    platform::ListView* LV1 = nullptr;
    platform::Frame* frmInfo = nullptr;
    platform::Label* lblInfo = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    // The two pop-up menus of the list (never shown on the menu bar).
    platform::MenuItem* mnuPopupLV = nullptr; // one selected album
    platform::MenuItem* mnuOrderAlbum = nullptr;
    platform::MenuItem* mnuOrderInternet = nullptr;
    platform::MenuItem* mnuOrderCD = nullptr;
    platform::MenuItem* mnuDelAlbum = nullptr;
    platform::MenuItem* mnuPopupLV2 = nullptr; // several selected albums
    platform::MenuItem* mnuJoinAlbums = nullptr;
    platform::MenuItem* mnuDeleteAlbums = nullptr;

    void Form_Load() override;
    void Form_Activate() override;

    // Refills the list from the albums root and sorts it on the order number.
    void RefreshList();
    void Busy();
    void NotBusy();

    void optWizard_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void LV1_Click();
    void LV1_DblClick();
    void LV1_ColumnClick(int columnIndex);
    void LV1_MouseUp(int button, int shift, double x, double y);

    // The album commands of the pop-up menus. Ordering loads the album into memory only as far as
    // the order dialogs need it, and releases it when the dialog closes; deleting asks per album.
    void mnuOrderInternet_Click();
    void mnuOrderCD_Click();
    void mnuDelAlbum_Click();
    void mnuJoinAlbums_Click();
    void mnuDeleteAlbums_Click();
    // Deletes one album's folder after asking, and its row at the 1-based position.
    void DeleteAlbum(const QString& name, int position);

protected:
    void CreateControls() override;

private:
    void openSelectedAlbum(platform::Guard& g);
    void orderSelected(const QString& location, bool onCD);
};
