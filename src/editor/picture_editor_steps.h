#pragma once
// The picture editor window and the main window together: the editor's picture handed to the
// placement steps, and the editor's OK, Cancel and confirmation steps on the main window; the steps
// themselves are defined in picture_editor_steps.cpp (Fit and ProcessPicture are declared with the
// canvas routines, in canvas/picture_placement.h, as the window's pages call them too).

#include "canvas/picture_placement.h"

class frmPictureProcessor;

namespace placementflow {

// The editor's picture with the selection its display holds and the shape chosen.
EditorPicture EditorPictureOf(frmPictureProcessor& f);

// Gives the picture editor its OK, Cancel and confirmation steps on this window; once per run.
void InstallPlacementFlows();

// The batch's variant of Fit: cut to the selection, resampled to the whole frame, stored and pasted
// without moving the frame. Nothing without a selection.
bool Crop2Fit(EditorPicture& e);
// Writes the picture as the next "_n.jpg" of the album folder and records it in the frame's element
// and picture list. All four values 0 or less keep the element's geometry. False when the JPEG could
// not be written: then nothing else has changed.
bool SavePicture(EditorPicture& e, int32_t left, int32_t top, int32_t width, int32_t height);
// Puts the file just stored into the target frame's controls with the frame's shape.
void PastePicture(EditorPicture& e);
// The picture resampled to the page or cover part shown and written as the next background of its
// folder; false when it could not be written.
bool AddBackground(EditorPicture& e);
// The two halves of a panorama, each into a new frame of its page, under one undo step.
bool PanoramaCommit(EditorPicture& e);

// The picture editor's other ways in, as ProcessPicture: a themed picture (ProcessImage), a turned
// frame by its unturned picture's size on screen in twips (ProcessPicture2, placed without the editor
// in bBatchMode too), the two frames of a panorama.
bool ProcessImage(const QString& sFileName, int16_t lIndex, int32_t lWidthTwips, int32_t lHeightTwips);
bool ProcessPicture2(const QString& sFileName, int16_t lIndex, int32_t lWidthTwips, int32_t lHeightTwips);
bool ProcessPanoramicPicture(const QString& sFileName, int16_t iIndex1, int16_t iIndex2);
// A browser picture file edited and written back, no target.
bool EditPicture(const QString& sFileName);

} // namespace placementflow
