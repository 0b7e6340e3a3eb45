#pragma once
// The background dialog (modal): a page, the cover part shown, a run of pages or all pages take a
// picture of the background library (with a transparency), a paper colour, a two-colour gradient or
// a tiled pattern. It opens on the look in force, lays itself out for the product (the wall
// calendars offer their library pictures alone), lets the user add a picture of their own through
// the picture editor (the dialog is only hidden meanwhile) and delete one, and applies the choice
// with OK as one undo step through the page decoration's writers, which the main window's canvases
// role reaches (app/main_window_link.h).

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/thumbnail_view.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>

class frmBackground : public platform::FormOf<frmBackground> {
public:
    frmBackground() : FormOf(QStringLiteral("frmBackground")) {}

    std::array<platform::OptionButton*, 4> optBackground{}; // picture, paper colour, gradient, pattern
    platform::CommandButton* cmdAddBackground = nullptr;
    platform::ThumbnailView* IkThumb2 = nullptr; // the background library of the page
    platform::Frame* frmTransparency = nullptr;
    platform::HScrollBar* sbTransparency = nullptr;
    platform::Label* lblOpaque = nullptr;
    platform::Label* lblTransparent = nullptr;
    platform::CheckBox* chkAll = nullptr;
    platform::CommandButton* cmdOK = nullptr;
    platform::ThumbnailView* IkThumb1 = nullptr; // the patterns
    platform::CommandButton* cmdPaperColor = nullptr;
    platform::CommandButton* cmdGradient1 = nullptr;
    platform::CommandButton* cmdGradient2 = nullptr;
    platform::PictureBox* pic = nullptr;
    std::array<platform::OptionButton*, 2> optOrientation{}; // horizontal, vertical
    platform::PictureBox* picGradientH = nullptr;
    platform::PictureBox* picGradientV = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::MenuItem* mnuPopupThumb2 = nullptr;
    platform::MenuItem* mnuDeleteBackground = nullptr;

    // The thumbnails each pane listed when it last read its folder.
    int16_t iPatternCount = 0;
    int16_t iBackgroundCount = 0;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    // The background pane reads the library folder of the current page again.
    void RefreshThumbs();
    void Busy();
    void NotBusy();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdAddBackground_Click();
    void mnuDeleteBackground_Click();
    void cmdPaperColor_Click();
    void cmdGradient1_Click();
    void cmdGradient2_Click();
    void sbTransparency_Change();
    void IkThumb2_MouseDown(int Button);
    void IkThumb1_MouseDown(int Button);

    // The element whose look the dialog opens on: the album's root for all pages, else the page
    // shown, the one-piece cover after the pages, or the cover document's part. Null for none.
    static pugi::xml_node LookElement();

protected:
    void CreateControls() override;

private:
    void Layout(platform::Guard& g);
    void MoveOwnBackgrounds(platform::Guard& g);
    void FillPatterns(platform::Guard& g);
    void Preselect(platform::Guard& g);
    // A colour button's choice; a new colour also selects its mode.
    void PickInto(platform::CommandButton& button, int mode, const char* handler);
    // The selected file of a pane; empty when none is selected.
    static QString SelectedFile(const platform::ThumbnailView& pane);
};
