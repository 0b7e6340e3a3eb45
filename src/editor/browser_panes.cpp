/*
 * Builds the browser's controls on a form and keeps their pointers in the struct, in two calls so
 * that the preview can come later than the panes. Each container is made before the controls
 * placed in it.
 */
#include "editor/browser_panes.h"

#include "platform/ui/form.h"

void BrowserPanes::Create(platform::Form& form, platform::Container* parent) {
    using namespace platform;
    form.Create(TabStrip2, QStringLiteral("TabStrip2"), parent);
    form.Create(picResize, QStringLiteral("picResize"), parent);
    // The parent is passed as a pointer that is still null until picResize has been created, so
    // the box has to come before its trees.
    form.Create(FT1, QStringLiteral("FT1"), picResize);
    form.Create(FT2, QStringLiteral("FT2"), picResize);
    form.Create(picResizeH, QStringLiteral("picResizeH"), parent);
    form.Create(lblResizeH, QStringLiteral("lblResizeH"), picResizeH);
    form.Create(picThumb, QStringLiteral("picThumb"), parent);
    form.Create(IkThumb1, QStringLiteral("IkThumb1"), picThumb);
    form.Create(picResizeV, QStringLiteral("picResizeV"), parent);
    form.Create(lblResizeV, QStringLiteral("lblResizeV"), picResizeV);
    picResize->MoveTwips(0, 0, 3000, 2500);
    picResizeH->SetMousePointer(vbSizeNS);
    lblResizeH->SetMousePointer(vbSizeNS);
    picResizeV->SetMousePointer(vbSizeWE);
    lblResizeV->SetMousePointer(vbSizeWE);
    for (PictureBox* p : {picResize, picThumb}) p->SetBorderStyle(1);
}

void BrowserPanes::CreatePreview(platform::Form& form, platform::Container* parent) {
    form.Create(frmPicturePreview, QStringLiteral("frmPicturePreview"), parent);
    frmPicturePreview->SetBorderStyle(0);
    frmPicturePreview->SetBackColor(platform::vbWindowBackground);
    frmPicturePreview->SetVisible(false);
    form.Create(imgPicturePreview, QStringLiteral("imgPicturePreview"), frmPicturePreview);
    // The picture is decoded only roughly to the preview's size, or in full when its header gave
    // none; stretching fits either.
    imgPicturePreview->SetStretch(true);
    imgPicturePreview->SetVisible(false);
}
