#pragma once
// The last steps of placing a picture: fitting the picture editor's picture to its frame (resampled
// to the working resolution, never enlarged, the frame laid around it), storing it as a numbered JPEG
// in the album folder with its element's attributes, and pasting it into the frame's controls with
// its shape; a new background for the library; the two halves of a panorama. The arithmetic is
// placement::*'s (imaging/placement/placement_rules.h). The routines here lay a side's controls out
// from it; the editor (editor/picture_editor_steps.cpp) drives the picture editor window and the
// views around them.

#include "imaging/picture_document.h"
#include "imaging/placement/placement_rules.h"

class CanvasSide;
namespace modGlobal { struct AlbumSpec; }
namespace platform { class Control; class Form; class Guard; }

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

namespace placementflow {

// What the steps use of the picture editor: its placement state, its working picture (with the
// selection), the shape chosen and the JPEG written last.
struct EditorPicture {
    placement::PlacementSession& session;
    modImageKit::PictureDocument& doc;
    bool bEllipse = false; // the elliptic selection is chosen
    QString sStoredFile{}; // the file the last store wrote (stored form)
};

// The album's sizes and the resolution setting, as the rules read them.
placement::AlbumFacts CurrentAlbumFacts();

// Two of the picture editor's steps on the main window, declared here because the window's
// insertion routines (editor/pages/object_insertion.cpp) place a picture with them; the editor
// defines them over its sides (editor/picture_editor_steps.cpp), where the other steps are declared.
//
// Fits, stores and pastes the picture into the target frame; false when the picture could not be
// stored (its frame unchanged in the document, the editor's picture kept).
bool Fit(EditorPicture& e, bool Batch);
// The picture editor's way in for a frame: records the target in the editor's placement state,
// loads the picture and proposes a selection of the target's proportion; the editor is shown unless
// pictures are placed without it (bBatchMode). False when nothing was loaded: the file could not be
// read, the target has no size, or the user kept an edit still open. A frame's size is its WIDTH
// and HEIGHT in layout units; index 0 is the page or cover part itself (a new background).
bool ProcessPicture(const QString& sFileName, int16_t lIndex, int32_t lWidthTwips, int32_t lHeightTwips);

// Loads the picture control of an empty frame into it, shown and stretched over the frame, so
// that a picture can be fitted into it.
void PrepareFramePicture(CanvasSide& side, int16_t index);

// On one side's controls, for the steps above. Those taking a guard run their steps in it, so that
// a failing one is reported under the caller's name and the next runs.

// The control a picture is fitted into: a calendar cell's fixed picture (pages only) or a frame's.
platform::Control& FitTarget(CanvasSide& side, int index, bool fixedPicture);
// The fitted picture's control takes its new size; when the rule moves controls, the frame and its
// border are laid around it. The rectangle the element takes, in layout units, by the rule's way of
// reading it (zoom: the zoom of the view shown).
std::optional<placement::RectTwips> FitFrame(platform::Guard& g, CanvasSide& side, int index, platform::Control& picture,
                                             const placement::FitSizing& sizing, const placement::FitPathRule& rule, double zoom);
// The rectangle the batch's cut stores for a page frame: the frame's place with its picture's size;
// none without a scale.
std::optional<placement::RectTwips> CroppedFrameRect(CanvasSide& side, int index);

// A themed page picture takes the new picture, and its unturned twin with it, turned by its
// in-frame angle on `form`.
void PasteThemedPicture(CanvasSide& side, platform::Form& form, int index, const QImage& picture);
// A calendar cell's fixed picture takes the new picture (when it could be read) without its outline.
void PasteFixedPicture(platform::Guard& g, CanvasSide& side, int index, const QImage& picture);
// The new picture in the frame's picture control; an oval selection cuts the frame (and fits its
// border) to an ellipse, and a frame that was an ellipse before becomes a rectangle again.
void ShowPastedPicture(platform::Guard& g, CanvasSide& side, int index, const QImage& picture, bool hasBorder, bool ellipse);
// The border shows or hides as the frame has one, and a rounded frame's picture goes back inside its
// border. True when the frame is rounded: its corners are to be drawn again.
bool RestoreBorder(platform::Guard& g, CanvasSide& side, int index, bool hasBorder);
// Where the element of a turned frame stands once a picture is placed in it: the origin of the box
// its holder stands for, in layout units, which the placement writes with the picture. None for a
// frame that is not turned.
std::optional<QPoint> PastedTurnOrigin(CanvasSide& side, int index);
// A turned frame around its new picture: the holder is laid from the origin the element took, and
// the picture turned again.
void TurnPastedFrame(CanvasSide& side, int index);
// The selection's polygon cuts the frame, and the side keeps its points as the frame's outline.
void CutPolygon(platform::Guard& g, CanvasSide& side, int index, const placement::PlacementSession& s, bool loaded, bool ellipse);

// A new frame for one half of a panorama on canvas `page`, its picture shown; laid out by
// PlacePanoramaFrame at `rect` (twips at zoom 1) times `zoom`, its border and picture over it whole.
void LoadPanoramaFrame(CanvasSide& side, int index, int page);
void PlacePanoramaFrame(CanvasSide& side, int index, const placement::RectTwips& rect, double zoom);
// The half's frame shown above the page's other controls.
void ShowPanoramaFrame(CanvasSide& side, int index);

// A frame holding a rounded or turned picture takes no shape from the editor.
bool KeepsItsShape(const CanvasSide& side, int index);
// A cancelled placement: the empty picture control a drop loaded goes again, and the shadow of a
// shadowed frame is drawn again.
void DropEmptyPicture(CanvasSide& side, int index);
void RedrawFrameShadow(CanvasSide& side, int index);

} // namespace placementflow
