#pragma once
// The layers laid over the canvas in view: the guide lines with the rounded trim and the first
// hole's circle (frmLines), the binding marks with the rivets and the cover's labels (frmHoles), and
// the captions of a cover's front, spine and back. One overlay serves both sides of a window, since
// one canvas is in view at a time; the controls belong to the overlay's form.

#include "platform/ui/controls.h"

namespace platform { class Form; }

struct GuideOverlay {
    // The controls on `parent` of `form`, with their design-time looks.
    void Create(platform::Form& form, platform::Container* parent);

    platform::PictureBox* frmLines = nullptr;
    platform::ControlArray<platform::Line> linLine; // 0 to 8, in frmLines
    platform::Shape* shpRounded = nullptr;          // rounded trim outline, in frmLines
    platform::Shape* shpCircle = nullptr;           // the circle around the first hole, in frmLines
    platform::Frame* frmHoles = nullptr;
    platform::ControlArray<platform::Shape> shpHole;     // binding-hole marks in frmHoles
    platform::ControlArray<platform::Shape> shpRevetten; // the two rivets, in frmHoles
    platform::Image* imgCvrNr = nullptr;            // cover-number label, in frmHoles
    platform::Image* imgBarcode = nullptr;          // barcode label, in frmHoles
    platform::Label* lblFront = nullptr;
    platform::Label* lblRidge = nullptr;
    platform::Label* lblBack = nullptr;
};
