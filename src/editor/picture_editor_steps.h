#pragma once
// The picture editor window and the main window together: the editor's picture handed to the
// placement steps, and the editor's OK, Cancel and confirmation steps on the main window. The steps
// themselves (placementflow::Fit, PastePicture, ProcessPicture, ...) are declared with the canvas
// routines they use, in canvas/picture_placement.h, and defined in picture_editor_steps.cpp.

#include "canvas/picture_placement.h"

class frmPictureProcessor;

namespace placementflow {

// The editor's picture with the selection its display holds and the shape chosen.
EditorPicture EditorPictureOf(frmPictureProcessor& f);

// Gives the picture editor its OK, Cancel and confirmation steps on this window; once per run.
void InstallPlacementFlows();

} // namespace placementflow
