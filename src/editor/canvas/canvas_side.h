#pragma once
// One side of the editing canvases: the pages or the cover parts. The main window holds one of each
// (pageSide, coverSide); a pass that works alike on both takes the side instead of choosing arrays,
// zoom and document itself, so that the page and cover builds stay one routine.
//
// The side refers to the window's control arrays and to the view state; it owns nothing and lives
// as long as the window.

#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"

#include <pugixml.hpp>

#include <QStringList>

#include <cstdint>

struct CanvasSide {
    bool cover;
    // One canvas per page or cover part, and the controls of its slots, one element per control index.
    platform::ControlArray<platform::PictureBox>& canvas;
    platform::ControlArray<platform::PictureBox>& frmPic;    // a picture frame's container
    platform::ControlArray<platform::Image>& pic;            // its picture
    platform::ControlArray<platform::Shape>& shpPic;         // its border
    platform::ControlArray<platform::PictureBox>& framePic;  // the inner surface of a rounded frame
    platform::ControlArray<platform::Frame>& frmPicRot;      // a turned frame's holder
    platform::ControlArray<platform::PictureBox>& picRot;    // and its drawing
    platform::ControlArray<platform::ucAniGIF>& gif;         // clip-art
    platform::ControlArray<platform::RichTextBox>& txt;
    platform::ControlArray<platform::PictureBox>& txtRot;
    platform::ControlArray<platform::PictureBox>& frmTxt;    // a text's frame: background and border holder
    platform::ControlArray<platform::Shape>& shpTxt;         // its border
    platform::PictureBox*& zoomWindow;  // the viewport of the zoomed canvas
    float& zoom;                        // fZoom or fZoomCvr
    int& shown;                         // iCurPage or iCurCover
    int16_t& widthMM;                   // iPageWidthMM or iCoverWidthMM
    QStringList& pictureFiles;          // arrPic or arrPicCvr

    // The element of page or cover part `part` (1-based) in its document: a page of the album, a part
    // of the cover document, or for a one-piece cover the element after the album's last page. Null
    // when there is none.
    pugi::xml_node Element(int part) const;
    // The element of `kind` behind control index `index` (`perPart` slots a part); raises when there
    // is none, so that the caller's guard reports it.
    pugi::xml_node SlotElement(const char* kind, int index, int16_t perPart) const;
    // The control index that shows `element`, a child of part `part`: its rank among the part's
    // children of its name. 0 when it is no child of that part.
    int SlotIndexOf(const pugi::xml_node& element, int part, int16_t perPart) const;
};
