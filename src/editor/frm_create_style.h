#pragma once
// The grid layout generator: the page or cover part shown cleared and filled with rows x columns of
// empty picture frames (layouts/grid_layout.h does the arithmetic). Each frame is added by the main
// window's frame insertion, so each is an ordinary frame with its own undo step. After a run the
// dialog hides and keeps its values for the next showing; Cancel unloads it, back to the defaults.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

class frmCreateStyle : public platform::FormOf<frmCreateStyle> {
public:
    frmCreateStyle() : FormOf(QStringLiteral("frmCreateStyle")) {}

    platform::Label* lblInfo = nullptr;
    platform::Label* lblRows = nullptr;
    platform::TextBox* txtRows = nullptr;
    platform::Label* lblCols = nullptr;
    platform::TextBox* txtCols = nullptr;
    platform::Label* lblFromSide = nullptr;
    platform::TextBox* txtFromSide = nullptr;
    platform::Label* lblBetweenFrames = nullptr;
    platform::TextBox* txtBetweenFrames = nullptr;
    platform::CheckBox* chkMargin = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void CreateControls() override;
};
