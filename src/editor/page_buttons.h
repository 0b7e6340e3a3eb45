#pragma once
// The page view's buttons below the page or cover part being edited (new text frame, new picture
// frame, grid, page navigation, the zoom steps), the hover pictures over them and the Autosnap box.
// They belong to the form they are made on; the window wires their events
// (frm_vendaro_page_buttons.cpp).

#include "platform/ui/controls.h"

namespace platform { class Form; }

struct PageButtons {
    // The nine buttons, their pictures and the box on `parent` of `form`, hidden until the page view.
    void Create(platform::Form& form, platform::Container* parent);

    platform::ControlArray<platform::CommandButton> cmdPage;
    platform::ControlArray<platform::PictureBox> picButtons; // over cmdPage, the same index
    platform::CheckBox* chkAutoSnap = nullptr;
};
