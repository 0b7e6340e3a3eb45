#pragma once
// The selection frame's controls: the frame (picDyn) that an object is picked up into, its
// coordinate panel with the drawn icons, its grab handles, and the guide lines a drag lays over the
// canvas shown. They belong to the form they are made on; the window wires their events.

#include "platform/ui/controls.h"

#include <QRectF>

#include <functional>
#include <utility>
#include <vector>

namespace platform { class Form; }

struct SelectionFrame {
    struct Wiring {
        std::function<void()> resize; // every new size of the frame
    };
    // The frame on `parent` of `form` with its panel and handles inside it, hidden, and the guide
    // lines' template on the form (selection_panel.cpp).
    void Create(platform::Form& form, platform::Container* parent, const Wiring& wiring);

    platform::PictureBox* picDyn = nullptr;
    // The coordinate boxes, 0 width, 1 height, 2 left, 3 right, 4 top, 5 bottom, with their icons.
    platform::ControlArray<platform::TextBox> txtDyn;
    platform::TextBox* txtRatio = nullptr;
    platform::ControlArray<platform::PictureBox> lblDyn;
    platform::PictureBox* lblRatio = nullptr;
    platform::ControlArray<platform::PictureBox> picDragButton; // the eight grab handles
    // Element 0 the hidden template on the form; 1 to 4 are loaded while an object moves.
    platform::ControlArray<platform::PictureBox> HelpLines;
    // The panel's controls with their places inside the frame (twips of the frame).
    std::vector<std::pair<platform::Control*, QRectF>> readOutPlaces;
};
