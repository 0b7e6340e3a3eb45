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

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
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

protected:
    void CreateControls() override;

private:
    void openSelectedAlbum(platform::Guard& g);
};
