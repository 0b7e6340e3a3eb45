#pragma once
// The border of text frames and the colour behind their text: a width from the list (or none), a
// border colour, and no fill or one colour. Opened for the text frame pressed last (with the choice
// of every text frame of its page or cover part, or, on a page, of the album) or, from the Edit
// menu, for every text frame of the album's pages (bAllBorders). OK is one undo step, remembers the
// border in the settings; the border writers write through the element-edit entry point
// (frame_border_writers.h) and the views follow.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/lists.h"
#include "platform/ui/picture_box.h"

#include <pugixml.hpp>

#include <array>

class frmBorderTxt : public platform::FormOf<frmBorderTxt> {
public:
    frmBorderTxt() : FormOf(QStringLiteral("frmBorderTxt")) {}

    platform::Frame* frmBrdr = nullptr;
    platform::ComboBox* cmbWidth = nullptr;
    platform::CommandButton* cmdColor = nullptr;           // the border colour on its face
    platform::Label* lblBackgroundColor = nullptr;
    // No fill (0) and the fill of cmdBackgroundColor (1), each in a box of its own: they exclude
    // each other through their click, not by sharing a container.
    std::array<platform::PictureBox*, 2> picBackgroundColor{};
    std::array<platform::OptionButton*, 2> optBackgroundColor{};
    platform::CommandButton* cmdBackgroundColor = nullptr; // the fill on its face
    platform::CheckBox* chkAllPage = nullptr;
    platform::CheckBox* chkAll = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    void Form_Load() override;
    void cmdColor_Click();
    void cmdBackgroundColor_Click();
    void optBackgroundColor_Click(int index);
    void chkAll_Click();
    void chkAllPage_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The hourglass over the whole screen and the choices and buttons off while OK writes (the
    // scope boxes stay on); back after.
    void Busy();
    void NotBusy();

    // The TEXT element of the text frame pressed last on the page or cover part shown; null on the
    // overview or when there is none.
    static pugi::xml_node FrameElement();

protected:
    void CreateControls() override;

private:
    std::array<platform::Control*, 7> Inputs() const;
};
