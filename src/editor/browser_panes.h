#pragma once
// The picture browser's panes: the tab strip of pictures and clip-art with the folder box holding
// the two folder trees, the thumbnail pane, the two splitters between them, and the large preview
// that lies over the window's panes. They belong to the form they are made on; the window wires
// their events (browser_pane_events.cpp, picture_browser.cpp).

#include "platform/ui/controls.h"
#include "platform/ui/tab_strip.h"

namespace platform { class Form; }

struct BrowserPanes {
    // The panes on `parent` of `form`, stacked below the controls made after them.
    void Create(platform::Form& form, platform::Container* parent);
    // The preview, hidden, on `parent` of `form`: made after the window's other controls, so that it
    // lies over them.
    void CreatePreview(platform::Form& form, platform::Container* parent);

    platform::TabStrip* TabStrip2 = nullptr;
    platform::PictureBox* picResize = nullptr; // the folder box
    platform::FolderTree* FT1 = nullptr;       // picture folders, in picResize
    platform::FolderTree* FT2 = nullptr;       // clip-art folders, in picResize
    platform::PictureBox* picResizeH = nullptr;
    platform::Label* lblResizeH = nullptr;
    platform::PictureBox* picThumb = nullptr;
    platform::ThumbnailView* IkThumb1 = nullptr; // in picThumb
    platform::PictureBox* picResizeV = nullptr;
    platform::Label* lblResizeV = nullptr;
    platform::PictureBox* frmPicturePreview = nullptr;
    platform::Image* imgPicturePreview = nullptr;
};
