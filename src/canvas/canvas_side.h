#pragma once
// One side of the editing canvases: the pages or the cover parts, with the controls that show them.
// The main window holds one of each (pageSide, coverSide) and keeps its design names as references
// into them; another window can hold a side of its own and have the same builds draw on it. A pass
// that works alike on both takes the side instead of choosing arrays, zoom and document itself, so
// that the page and cover builds stay one routine.

#include "imaging/rotate_picture.h"
#include "platform/ui/ani_gif.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text_box.h"

#include <pugixml.hpp>

#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>

namespace platform { class Form; }
namespace modGlobal { enum class View; }
struct GuideOverlay;

class CanvasSide {
    // The storage of a side of its own; the editor's sides leave it unused.
    struct OwnState {
        float zoom = 1.0f;
        int shown = 0;
        int16_t widthMM = 0;
        QStringList pictureFiles;
        float scale = 0; // none given: the editor's
        int32_t viewWidth = 0, viewHeight = 0;
        bool zooms = true;
    } m_own;
    const bool m_windowsView; // the editor's sides draw for the view its window shows

public:
    // A side that keeps its own zoom, shown part, width and picture list: a side of a window other
    // than the editor's (the preview, a layout miniature).
    explicit CanvasSide(bool cover);
    // A side whose zoom, shown part, width and picture list are the program's view state, which the
    // rest of the program reads under those names (the editor's two sides).
    CanvasSide(bool cover, float& zoom, int& shown, int16_t& widthMM, QStringList& pictureFiles);
    CanvasSide(const CanvasSide&) = delete;
    CanvasSide& operator=(const CanvasSide&) = delete;

    // What connects each control's events, element 0 now and each element as it loads. Empty ones
    // leave the controls without handlers (a side that only shows).
    template <class T> using Wire = std::function<void(T&, int)>;
    struct Wiring {
        Wire<platform::PictureBox> canvas, frmPic, picRot, txtRot, frmTxt;
        Wire<platform::Image> pic, fpic, imgInterface;
        Wire<platform::Frame> frmPicRot;
        Wire<platform::ucAniGIF> gif;
        Wire<platform::RichTextBox> txt;
        Wire<platform::Label> ftxt;
    };
    // The side's canvas template on `parent` of `form` (the names are the form's: frmPage, frmCvr).
    platform::PictureBox& CreateCanvas(platform::Form& form, platform::Container* parent, const Wiring& wiring);
    // The templates of the slots inside the canvas template, with their design-time looks; after
    // CreateCanvas.
    void CreateSlots(platform::Form& form, const Wiring& wiring);
    // The viewport of the zoomed canvas on `parent`.
    platform::PictureBox& CreateZoomWindow(platform::Form& form, platform::Container* parent);

    const bool cover;
    // One canvas per page or cover part, and the controls of its slots, one element per control
    // index. The side's form owns the elements; the side lives as long as the form is loaded.
    platform::ControlArray<platform::PictureBox> canvas;
    platform::ControlArray<platform::PictureBox> frmPic;    // a picture frame's container
    platform::ControlArray<platform::Image> pic;            // its picture
    platform::ControlArray<platform::Shape> shpPic;         // its border
    platform::ControlArray<platform::PictureBox> framePic;  // the inner surface of a rounded frame
    platform::ControlArray<platform::Frame> frmPicRot;      // a turned frame's holder
    platform::ControlArray<platform::PictureBox> picRot;    // and its drawing
    platform::ControlArray<platform::ucAniGIF> gif;         // clip-art
    platform::ControlArray<platform::RichTextBox> txt;
    platform::ControlArray<platform::PictureBox> txtRot;
    platform::ControlArray<platform::PictureBox> frmTxt;    // a text's frame: background and border holder
    platform::ControlArray<platform::Shape> shpTxt;         // its border
    // Pages only. Calendar cells: fixed texts and fixed pictures per page; the desk calendar's one
    // text block and its inner surface, moved to the page built last. Themed albums: the unturned
    // twin of each page picture, the twelve in-frame adjustment icons, one foreground per page above
    // everything of the page, and the in-frame angle of each page picture by control index, in
    // degrees, not brought into 0..359.
    platform::ControlArray<platform::Label> ftxt;
    platform::ControlArray<platform::Image> fpic;
    platform::PictureBox* frmMovable = nullptr;
    platform::PictureBox* shpMovable = nullptr;
    platform::ControlArray<platform::Image> imgOri;
    platform::ControlArray<platform::Image> imgInterface;
    platform::ControlArray<platform::ucAniGIF> gifFG;
    std::map<int, int16_t> themedAngles;
    // What a slot draws that its element states, read when its frame is built and kept with the
    // slot: moved with its controls, dropped when they unload. A slot never built reads as empty.
    struct PictureFacts {
        // The outline drawn: "E" ellipse, "R" rounded corners, "P<n>;x,y ..." a polygon, empty a box.
        // A shadowed frame keeps only a polygon's: its other redraws treat it as a box.
        QString outline;
        bool shadow = false;
        QString fade;        // the picture's fade percentage (TRANSPARENCY), empty when not faded
        QString borderWidth; // BORDERWIDTH as built: "0.0" none
        QString rotation;    // a turned frame's ROTATION
        QString fill;        // a turned frame's FILLCOLOR
        // The frame's shape as the placement and menu rules name it: "S" while shadowed.
        QString ShapeCode() const { return shadow ? QStringLiteral("S") : outline; }
    };
    struct TextFacts {
        bool ring = false;   // a border without background: the frame is cut to its ring
        QString borderWidth; // BORDERWIDTH of a bordered frame
        QString halign, rotation, text; // HALIGN, ROTATION and the text shown
    };
    std::map<int, PictureFacts> pictureFacts;
    std::map<int, TextFacts> textFacts;
    const PictureFacts& PictureAt(int index) const;
    const TextFacts& TextAt(int index) const;
    // The polygon code slot `index` is outlined by, empty when it is no polygon.
    QString PolygonCode(int index) const;
    // What slot `index`'s turned set is drawn from.
    modRotatePicture::Turn TurnAt(int index) const;

    // What the side's passes ask of the window that shows it, given by that window when it makes the
    // side: its busy state and the repaint of the part shown (the grid's redraw). Unset on a side
    // of its own, which is never busy and repaints as it draws.
    struct ShowingWindow {
        std::function<void(bool)> setBusy;
        std::function<void()> repaintShown;
    } window;

    platform::PictureBox* zoomWindow = nullptr;  // the viewport of the zoomed canvas
    GuideOverlay* guides = nullptr;              // the window's overlay, shared by its sides
    float& zoom;                                 // fZoom or fZoomCvr
    int& shown;                                  // iCurPage or iCurCover
    int16_t& widthMM;                            // iPageWidthMM or iCoverWidthMM
    QStringList& pictureFiles;                   // arrPic or arrPicCvr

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
    // The view the side's controls are drawn for: the editor's sides draw for the tab the window
    // shows; a side of its own always for its edit view (a page or a cover part), whatever any
    // other window shows.
    modGlobal::View ShownView() const;
    // The side's fit of its part to the view: the editing scale, twips per layout unit before the
    // zoom, and the unzoomed view's size in twips. The editor's sides use the editor's (fResz,
    // lViewWidth, lViewHeight); a side of its own keeps what its window gives it, the editor's
    // until then.
    float Scale() const;
    int32_t ViewWidth() const;
    int32_t ViewHeight() const;
    void SetFit(float twipsPerUnit, int32_t viewWidth, int32_t viewHeight) {
        m_own.scale = twipsPerUnit;
        m_own.viewWidth = viewWidth;
        m_own.viewHeight = viewHeight;
    }
    // A side that never zooms (the preview's boxes): its pictures are decoded at the size shown
    // rather than at the largest zoom of the editing views.
    void SetFixedZoom() { m_own.zooms = false; }
    // The scale the side's frame pictures are decoded for, as the decode sizes take it (the editing
    // scale they multiply by the largest zoom).
    double DecodeFit() const;
    // True for a side of a window of its own: its builds ask nothing of the editor's view.
    bool OwnView() const { return !m_windowsView; }

private:
    void CreateFrameSlots(platform::Form& form, const Wiring& wiring);
};
