#pragma once
// The layout strip's controls: the strip, the sheet of layout buttons in it, the buttons (one per
// layout of the library, element 0 the hidden template) and the sheet's scroll bar. They belong to
// the form they are made on; the window wires their events (layout_strip_events.cpp).

#include "platform/ui/controls.h"

#include <functional>

namespace platform { class Form; }

struct LayoutStripControls {
    // The strip on `parent` of `form`; wireButton connects each layout button, loaded ones too.
    void Create(platform::Form& form, platform::Container* parent,
                std::function<void(platform::OptionButton&, int)> wireButton);

    platform::PictureBox* picStyles = nullptr;
    platform::PictureBox* picSlideStyle = nullptr;
    platform::ControlArray<platform::OptionButton> optStyle; // one per layout of the library
    platform::VScrollBar* vsbStyle = nullptr;
};
