#pragma once
// The copy pages dialog: one page or a range of pages of the open album onto other pages, of the
// open album or of another album file. The other album is backed up once before the first page
// reaches it and saved once after the last, so that its ".bak" holds it as it was before the command.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/xml.h"

#include <cstdint>
#include <functional>
#include <vector>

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
    // One page of the open album onto page `to` of the other album, in memory: the command saves the
    // other album once, after its last page.
    void PageCopy2(int16_t from, int16_t to);

protected:
    void CreateControls() override;

private:
    // The other album's file copied to its ".bak"; false (reported, and the user told) when the copy
    // failed, and then nothing may be written.
    bool BackUpOtherAlbum(const QString& path);
    // Writes the other album with its new picture count; the saved bitmaps of the pages it received
    // go once it is written.
    void SaveOtherAlbum(const QString& path, const std::vector<int16_t>& received);

    platform::XmlDocument m_other;
};
