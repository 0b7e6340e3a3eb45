#pragma once
// The last steps of placing a picture, on the main window: fitting the picture editor's picture to
// its frame (resampled to the working resolution, never enlarged, the frame laid around it), storing
// it as a numbered JPEG in the album folder with its element's attributes, and pasting it into the
// frame's controls with its shape; a new background for the library; the two halves of a panorama.
// The arithmetic is placement::*'s (imaging/placement/placement_rules.h); this file applies it to
// the window's controls, files and documents.

#include "imaging/picture_document.h"
#include "imaging/placement/placement_rules.h"

struct CanvasSide;
class frmPictureProcessor;

#include <QString>

#include <cstdint>

namespace placementflow {

// What the steps use of the picture editor: its placement state, its working picture (with the
// selection), the shape chosen and the JPEG written last.
struct EditorPicture {
    placement::PlacementSession& session;
    modImageKit::PictureDocument& doc;
    bool bEllipse = false; // the elliptic selection is chosen
    QString sStoredFile;   // the file the last store wrote (stored form)
    bool bSnapshotTaken = false; // the caller took the undo snapshot of this placement
};

// The editor's picture with the selection its display holds and the shape chosen.
EditorPicture EditorPictureOf(frmPictureProcessor& f);

// The album's sizes and the resolution setting, as the rules read them.
placement::AlbumFacts CurrentAlbumFacts();

// Fits, stores and pastes the picture into the target frame; false when the picture could not be
// stored (its frame unchanged in the document, the editor's picture kept).
bool Fit(EditorPicture& e, bool Batch);
// The batch's variant: cut to the selection, resampled to the whole frame, stored and pasted without
// moving the frame. Nothing without a selection.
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

// The picture editor's ways in: each records the target in the editor's placement state, loads the
// picture and proposes a selection of the target's proportion; the editor is shown unless pictures
// are placed without it (bBatchMode, for ProcessPicture and ProcessPicture2). False when nothing was
// loaded: the file could not be read, the target has no size, or the user kept an edit still open.
// A frame's size is its WIDTH and HEIGHT in layout units (ProcessPicture2: its unturned picture's
// size on screen in twips); index 0 is the page or cover part itself (a new background).
bool ProcessPicture(const QString& sFileName, int16_t lIndex, int32_t lWidthTwips, int32_t lHeightTwips);
bool ProcessImage(const QString& sFileName, int16_t lIndex, int32_t lWidthTwips, int32_t lHeightTwips);
bool ProcessPicture2(const QString& sFileName, int16_t lIndex, int32_t lWidthTwips, int32_t lHeightTwips);
bool ProcessPanoramicPicture(const QString& sFileName, int16_t iIndex1, int16_t iIndex2);
// A browser picture file edited and written back, no target.
bool EditPicture(const QString& sFileName);

// Loads the picture control of an empty frame into it, shown and stretched over the frame, so
// that a picture can be fitted into it.
void PrepareFramePicture(CanvasSide& side, int16_t index);

// Gives the picture editor its OK, Cancel and confirmation steps on this window; once per run.
void InstallPlacementFlows();

} // namespace placementflow
