#pragma once
// The border of picture frames: a width from the list (or none), a colour, and rounded corners or a
// drop shadow. Opened for the frame pressed last (with the choice of every frame of its page or
// cover part, or of the album) or, from the Edit menu, for every frame of the album's pages and
// the album's defaults (bAllBorders). OK is one undo step; the border writers write the elements
// through the element-edit entry point (frame_border_writers.h) and the views follow.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/lists.h"

#include <pugixml.hpp>

#include <array>

class frmBorder : public platform::FormOf<frmBorder> {
public:
    frmBorder() : FormOf(QStringLiteral("frmBorder")) {}

    platform::Frame* frmBrdr = nullptr;
    platform::ComboBox* cmbWidth = nullptr;
    platform::CommandButton* cmdColor = nullptr; // shows the colour on its face
    platform::CheckBox* chkRoundRect = nullptr;
    platform::CheckBox* chkShadow = nullptr;
    platform::Frame* Frame1 = nullptr; // the scopes
    platform::CheckBox* chkAllPage = nullptr;
    platform::CheckBox* chkAll = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void cmdColor_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Rounded corners and shadow exclude each other, and so do the two scopes: the last ticked wins.
    void chkRoundRect_Click();
    void chkShadow_Click();
    void chkAll_Click();
    void chkAllPage_Click();
    // The hourglass over the whole screen and the list and buttons off while OK writes; back after.
    void Busy();
    void NotBusy();

    // Where the starting values come from: the album root on the overview, else the PICTURE element
    // of the frame pressed last on the view shown; null when there is none.
    static pugi::xml_node SourceElement();

protected:
    void CreateControls() override;

private:
    std::array<platform::Control*, 4> Inputs() const;
};
