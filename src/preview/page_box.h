#pragma once
// A page box of the preview: the place on a window where one page is shown as it will be printed.
//
// The box is a canvas side of its own (canvas/canvas_side.h): the page is built on the side's
// canvas of its number, laid over the whole box, by the editor's own page build, so that every frame,
// text and look is drawn as the editor's page view draws it. What the preview adds lies over that
// canvas: the bleed mask (or, for the cards with a plain frame, the card border behind the box) and
// the binding marks. The first box of a window shows calendar cells; the second draws none.
//
// A box holds one page at a time: CreatePage empties it first (UnloadPage). Frames are addressed by
// their frame index k = 1, 2, 3 ... in the order the page's frames were built, whatever control
// index the editor's build gave them; 0 names the templates and always exists.

#include "document/album_spec.h"
#include "canvas/canvas_side.h"
#include "canvas/guides/guide_overlay.h"
#include "platform/ui/controls.h"

#include <pugixml.hpp>

#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

namespace platform {
class Container;
class Form;
class Guard;
} // namespace platform

namespace preview {

// The colours a rendered page asks of what lies around and over it: the window's back colour, the
// binding marks' and the bleed mask's.
struct Surround {
    int window = 0;
    int holes = 0;
    int bleed = 0;
    bool operator==(const Surround&) const = default;
};

class PageBox {
public:
    // second: the partner page's box of the two-page view, which shows no calendar cells.
    explicit PageBox(bool second);
    PageBox(const PageBox&) = delete;
    PageBox& operator=(const PageBox&) = delete;

    // The box's design-time controls on `parent` of `form` (the form's names: frmPage, frmBleed,
    // frmBorder, frmHoles1, or with a "2"). The window places and sizes frmPage; the box counts in
    // pixels.
    void Create(platform::Form& form, platform::Container* parent);

    // Renders page element `page` of the album into the box at `twipsPerUnit` twips per layout unit,
    // the box's size as the window left it: background, frames, clip-art, foreground and texts by
    // the editor's build, then the bleed mask or card border and the binding marks. The box is hidden
    // while it is built and shown at the end. Returns the colours around the page.
    Surround CreatePage(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, float twipsPerUnit);
    // Renders cover part element `element` of the album (the part from its NR; 1 for the COVER element
    // of a spread cover) into the first box at `twipsPerUnit`: look, frames, clip-art and texts by the
    // editor's cover build, then the fold band of a spread cover and the cover's binding marks and
    // label. The box is hidden while it is built and shown at the end. Returns the colours around
    // the part.
    Surround CreateCover(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node element, float twipsPerUnit);
    // The mask over the fold band of the spread cover shown in the box, in the mask's back colour as
    // set; not shown for an album without an outer cover width.
    void DrawFoldCover(const modGlobal::AlbumSpec& albumSpec);
    // Empties the box: every element built for its page or cover part, then its canvas; the
    // templates stay.
    // Twice in a row is the same as once.
    void UnloadPage();
    // Repaints the box and its frames and texts; nothing moves.
    void RefreshPage(int16_t page);

    // Whether frame k has a rounded inner surface, or is turned (k = 0: the templates, always).
    bool IndexInArrayFramePicPag(int k) const;
    bool IndexInArrayPicRot(int k) const;
    // The number of frames the page built; the control index of frame k (0 when there is none).
    int FrameCount() const { return int(m_frames.size()); }
    int FrameSlot(int k) const;
    // The finishing steps of frame k, as the page build applies them.
    void DrawRoundRect(int k);
    void DrawFadePicture(const modGlobal::AlbumSpec& albumSpec, int k);

    // The pattern `file` of the data folder tiled over the page's canvas at its printed size.
    void DrawPattern(const modGlobal::AlbumSpec& albumSpec, const QString& file);
    // The mask over the bleed band (the canvas of page `nr`, the mask's back colour as set), and the
    // card's plain frame behind the box.
    void DrawBleed(const modGlobal::AlbumSpec& albumSpec, int16_t nr);
    void DrawBorder(const modGlobal::AlbumSpec& albumSpec);

    // The page shown (0 when the box is empty or shows a cover part) and its canvas; the cover part
    // shown (0 when none) and its canvas.
    int16_t Shown() const { return m_nr; }
    platform::PictureBox* PageCanvas() const;
    int16_t ShownCover() const { return m_cvr; }
    platform::PictureBox* CoverCanvas() const;

    const bool second;
    CanvasSide side{false};
    // The cover parts' side; its controls exist in the first box only.
    CanvasSide cover{true};
    platform::PictureBox* frmPage = nullptr;
    platform::PictureBox* frmBleed = nullptr;
    platform::PictureBox* frmBorder = nullptr;
    // The binding marks (frmHoles with its holes and labels) are the editor's overlay of marks; its
    // guide lines stay hidden, the preview shows none.
    GuideOverlay marks;

private:
    // The side of what the box shows: the cover's while it shows a cover part.
    CanvasSide& ShownSide() { return m_cvr > 0 ? cover : side; }
    const CanvasSide& ShownSide() const { return m_cvr > 0 ? cover : side; }
    // The box emptied and hidden with its masks, before a page or cover part is built.
    void Empty(platform::Guard& g);
    // Canvas `nr` of side `on` laid over the whole box, the side fitted to it at `twipsPerUnit` for
    // a part `widthMM` wide; false when it could not be loaded.
    bool LoadCanvas(CanvasSide& on, int16_t nr, float twipsPerUnit, int16_t widthMM, platform::Guard& g);
    // The frames the build made, by frame index, and the masks' colours around them.
    void TakeFrames(const Surround& surround, platform::Guard& g);
    // The binding marks of page or cover part `nr` cut out of the marks' frame over its canvas.
    void DrawMarks(const modGlobal::AlbumSpec& albumSpec, int16_t nr, bool onCover, const QString& location);
    int16_t m_nr = 0;
    int16_t m_cvr = 0;
    std::vector<int> m_frames; // control index of frame k at k - 1
};

// Renders page element `page` into an image of `size` pixels, as a page box of that size shows it
// (on a hidden form of its own, which it leaves unloaded).
QImage RenderPage(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, QSize size);
// Renders cover part element `cover` into an image of `size` pixels, as the first box of that size
// shows it.
QImage RenderCover(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node cover, QSize size);

} // namespace preview
