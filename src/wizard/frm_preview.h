#pragma once
// The example pages of one theme for the product being made (sTheme, sThemeCaption, sPageType,
// sNewFormat), one at a time in a page box of the product's proportions: page p is the file "0p"
// (below 10) or "p" with ".jpg", else ".gif" (animated when it has several frames), in the theme's
// variant folder. First, Previous, Next and Last move through them; the caption names the theme and
// "(page/count)". Loaded anew at each showing from the theme step, closed with its close box.
//
// With no page at all the box stays empty and the four buttons stay disabled; a page with neither
// file shows an empty box, never the page before.

#include "platform/ui/ani_gif.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/graphics.h"
#include "platform/ui/picture_box.h"

class frmPreview : public platform::FormOf<frmPreview> {
public:
    frmPreview() : FormOf(QStringLiteral("frmPreview")) {}

    platform::PictureBox* frmPage = nullptr;
    platform::Image* jpgFG = nullptr;
    platform::ucAniGIF* gifFG = nullptr;
    platform::CommandButton* cmdFirst = nullptr;
    platform::CommandButton* cmdPrevious = nullptr;
    platform::CommandButton* cmdNext = nullptr;
    platform::CommandButton* cmdLast = nullptr;

    int Page() const { return iPreviewPage; }
    int PageCount() const { return iPageCount; }

    void Form_Load() override;
    void cmdFirst_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    void LoadPage(int page);

protected:
    void CreateControls() override;

private:
    void Busy();
    void NotBusy();
    QString VariantFolder() const;

    QString sThemeString;
    int iPreviewPage = 1;
    int iPageCount = 0;
};
