#pragma once
// The border of the desk calendar's movable text block: a width from the list (or none), a colour
// and rounded corners, for the block of the page shown or, with the all-pages box, every block of
// the album. OK is one undo step, each block written through the element-edit entry point: the page
// shown is built again for editing and the other pages' bitmaps are drawn again as the views follow.
// A page without a block, with nothing else to write, changes nothing.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/lists.h"

#include <pugixml.hpp>

#include <array>

class frmBorderMovable : public platform::FormOf<frmBorderMovable> {
public:
    frmBorderMovable() : FormOf(QStringLiteral("frmBorderMovable")) {}

    platform::Frame* frmBrdr = nullptr;
    platform::ComboBox* cmbWidth = nullptr;
    platform::CommandButton* cmdColor = nullptr; // the border colour on its face
    platform::CheckBox* chkRoundRect = nullptr;
    platform::CheckBox* chkAll = nullptr;        // every page; unticked at each opening
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void cmdColor_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The hourglass over the whole screen and the dialog's controls off while OK writes; back after.
    void Busy();
    void NotBusy();

    // The first MOVABLE_TEXT of the page shown; null when it has none.
    static pugi::xml_node CurrentBlock();

protected:
    void CreateControls() override;

private:
    std::array<platform::Control*, 6> Inputs() const;
};
