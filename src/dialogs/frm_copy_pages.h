#pragma once
// The copy pages dialog: one page or a range of pages of the open album onto other pages, of the
// open album or of another album file, which is saved after each page.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/xml.h"

#include <cstdint>
#include <functional>

class frmCopyPages : public platform::FormOf<frmCopyPages> {
public:
    frmCopyPages() : FormOf(QStringLiteral("frmCopyPages")) {}

    platform::Label* lblSource = nullptr;
    platform::TextBox* txtSource = nullptr;
    platform::Label* lblBrowse = nullptr;
    platform::CommandButton* cmdBrowse = nullptr;
    platform::TextBox* txtOtherAlbum = nullptr;
    platform::Label* lblDestination = nullptr;
    platform::TextBox* txtDestination = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    // The copy of one page within the open album, with its screen work; the main window sets it.
    std::function<void(int16_t, int16_t)> copyInAlbum;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void cmdBrowse_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // One page of the open album onto page `to` of the other album, which is then saved.
    void PageCopy2(int16_t from, int16_t to);

protected:
    void CreateControls() override;

private:
    platform::XmlDocument m_other;
};
