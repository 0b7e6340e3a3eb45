#pragma once
// The page count dialog: adds or removes pages in the steps and within the limits of the product;
// spread albums then follow with their spine class and cover width.

#include "dialogs/page_count_rules.h"
#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/picture_box.h"

class frmPages : public platform::FormOf<frmPages> {
public:
    frmPages() : FormOf(QStringLiteral("frmPages")) {}

    platform::Frame* frmChangePage = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ControlArray<platform::OptionButton> optChangePages;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void optChangePages_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void CreateControls() override;

private:
    pagecount::Family m_family;
};

// After the page count of a spread album changed from pagesBefore: the message when the cover may
// have changed, the class and outer width, and the class stored in the COVER after the last page.
void UpdateSpine(int pagesBefore);
