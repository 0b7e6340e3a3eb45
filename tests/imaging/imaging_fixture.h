#pragma once
// A small window for the raster effects: a page canvas with a frame box on it, and the five controls
// of a turned picture frame's slot.

#include "platform/ui/controls.h"

#include <QCoreApplication>
#include <QImage>

namespace imagingtest {

using namespace platform;

struct EffectsForm : FormOf<EffectsForm> {
    EffectsForm() : FormOf("frmEffects") {}
    PictureBox* frmPage = nullptr;    // a page canvas, twips, persistent image
    PictureBox* frmPicPage = nullptr; // a frame box on it
    Shape* shpPicPage = nullptr;
    platform::Image* picPage = nullptr;
    Frame* frmPicPageRot = nullptr;
    PictureBox* picPageRot = nullptr;
    PictureBox* picWhite = nullptr;
    PictureBox* picOut = nullptr;
    PictureBox* picWork = nullptr;
    platform::Image* imgSrc = nullptr;
    platform::Image* imgDst = nullptr;

    void CreateControls() override {
        SetClientSizeTwips(15 * 900, 15 * 700);
        Create(frmPage, "frmPage");
        frmPage->SetBorderStyle(0);
        frmPage->SetAutoRedraw(true);
        frmPage->Move(0, 0, 15 * 400, 15 * 600);
        Create(frmPicPage, "frmPicPage", frmPage);
        frmPicPage->SetBorderStyle(0);
        frmPicPage->SetAutoRedraw(true);
        Create(shpPicPage, "shpPicPage", frmPicPage);
        Create(picPage, "picPage", frmPicPage);
        picPage->SetStretch(true);
        Create(frmPicPageRot, "frmPicPageRot", frmPage);
        frmPicPageRot->SetBorderStyle(0);
        Create(picPageRot, "picPageRot", frmPicPageRot);
        picPageRot->SetBorderStyle(0);
        picPageRot->SetScaleMode(vbPixels);
        Create(picWhite, "picWhite");
        picWhite->SetBorderStyle(0);
        picWhite->SetScaleMode(vbPixels);
        picWhite->SetAutoRedraw(true);
        picWhite->SetBackColor(0xFFFFFF);
        Create(picOut, "picOut");
        picOut->SetBorderStyle(0);
        picOut->SetScaleMode(vbPixels);
        Create(picWork, "picWork");
        picWork->SetBorderStyle(0);
        picWork->SetAutoSize(true);
        Create(imgSrc, "imgSrc");
        Create(imgDst, "imgDst");
    }
};

inline QImage solid(int w, int h, QRgb c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Sizes a picture box to w x h pixels of its container (which measures in twips).
inline void sizePixels(Control& c, double left, double top, double w, double h) {
    c.MoveTwips(left * 15, top * 15, w * 15, h * 15);
}

} // namespace imagingtest
