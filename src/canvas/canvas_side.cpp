/*
 * Builds one side's canvas and slot templates on a form and answers what the side's passes ask:
 * view, scale, facts about a slot, and the document element behind a control. A side either
 * follows the program's view state or keeps its own in m_own, and m_windowsView picks the source.
 * CreateCanvas has to run before CreateSlots, which parents its templates to canvas element 0.
 * Slots and elements are linked by rank: SlotElement goes from control index to element,
 * SlotIndexOf goes back.
 */
#include "canvas/canvas_side.h"

#include "app/main_window_link.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/album_documents.h"
#include "canvas/view_state.h"
#include "platform/errors.h"
#include "canvas/picture_frames.h"
#include "canvas/text_frames.h"
#include "canvas/vendaro_extra.h"
#include "platform/ui/form.h"

using namespace modGlobal;
using namespace platform;

// The public references bind to this object's own m_own, which is declared before them and so
// already exists here.
CanvasSide::CanvasSide(bool cover)
    : m_windowsView(false), cover(cover), zoom(m_own.zoom), shown(m_own.shown), widthMM(m_own.widthMM),
      pictureFiles(m_own.pictureFiles) {}

CanvasSide::CanvasSide(bool cover, float& zoom, int& shown, int16_t& widthMM, QStringList& pictureFiles)
    : m_windowsView(true), cover(cover), zoom(zoom), shown(shown), widthMM(widthMM), pictureFiles(pictureFiles) {}

View CanvasSide::ShownView() const {
    if (m_windowsView) return ShownViewOfWindow();
    return cover ? View::CoverPart : View::Page;
}

// Looks up without inserting, so asking about a slot that was never built leaves the map
// unchanged. A found reference points into the map and dies when the slot's facts are erased.
const CanvasSide::PictureFacts& CanvasSide::PictureAt(int index) const {
    static const PictureFacts none;
    const auto at = pictureFacts.find(index);
    return at == pictureFacts.end() ? none : at->second;
}

const CanvasSide::TextFacts& CanvasSide::TextAt(int index) const {
    static const TextFacts none;
    const auto at = textFacts.find(index);
    return at == textFacts.end() ? none : at->second;
}

// Needs the frame control loaded, not just its facts. An outline starting with P comes back whole;
// "E", "R" and an empty one all give an empty string.
QString CanvasSide::PolygonCode(int index) const {
    if (!frmPic.Exists(index)) return {};
    const QString& outline = PictureAt(index).outline;
    return outline.startsWith(u'P') ? outline : QString();
}

modRotatePicture::Turn CanvasSide::TurnAt(int index) const {
    const PictureFacts& f = PictureAt(index);
    return {f.rotation, f.fill, f.borderWidth, PolygonCode(index)};
}

// All three getters test the scale, not their own value, so scale, width and height come from the
// same source. Until SetFit stores a scale above 0, a side of its own reads the editor's.
float CanvasSide::Scale() const { return m_windowsView || m_own.scale <= 0 ? fResz : m_own.scale; }
int32_t CanvasSide::ViewWidth() const { return m_windowsView || m_own.scale <= 0 ? lViewWidth : m_own.viewWidth; }
int32_t CanvasSide::ViewHeight() const { return m_windowsView || m_own.scale <= 0 ? lViewHeight : m_own.viewHeight; }

// The decode sizes multiply this by the largest zoom, so a side that never zooms divides it out
// beforehand. If the largest zoom were 4, a scale of 10 at zoom 1 would give 2.5, and the decode
// would end at 10 again.
double CanvasSide::DecodeFit() const {
    if (m_windowsView || m_own.zooms) return Scale();
    return double(Scale()) * zoom / picframes::kLargestZoom;
}

PictureBox& CanvasSide::CreateCanvas(Form& form, Container* parent, const Wiring& wiring) {
    PictureBox& c = form.Create(canvas, cover ? QStringLiteral("frmCvr") : QStringLiteral("frmPage"), parent, wiring.canvas);
    // A page stands on the program's own colours, never on the desktop's.
    c.SetBackColor(OwnColor(vbButtonFace));
    if (!cover) {
        // Page containers start disabled: in the overview the strip button beneath takes the mouse;
        // the page view enables the page it shows.
        c.SetBorderStyle(0);
        c.SetEnabled(false);
    }
    return c;
}

PictureBox& CanvasSide::CreateZoomWindow(Form& form, Container* parent) {
    return *form.Create(zoomWindow, cover ? QStringLiteral("frmZoomWindowCvr") : QStringLiteral("frmZoomWindow"), parent);
}

void CanvasSide::CreateSlots(Form& form, const Wiring& wiring) {
    const QString side = cover ? QStringLiteral("Cvr") : QStringLiteral("Page");
    const auto named = [&](const char* page, const char* cvr) { return QLatin1String(cover ? cvr : page); };
    PictureBox* part = &canvas(0);
    // Clip-art and foregrounds fill their rectangles (Stretch 2) and play once loaded.
    form.Create(gif, named("gifClipart", "gifClipartCvr"), part, wiring.gif).SetStretch(2);
    // Just one of the two CreateFrameSlots calls runs: here for a cover, at the end of the page
    // block for a page.
    if (cover) CreateFrameSlots(form, wiring);
    form.Create(txt, QStringLiteral("txt") + side, part, wiring.txt);
    form.Create(txtRot, QStringLiteral("txt") + side + QStringLiteral("Rot"), part, wiring.txtRot);
    form.Create(frmTxt, QStringLiteral("frmTxt") + side, part, wiring.frmTxt);
    // Its parent is the text frame's template, so frmTxt has to be created first.
    form.Create(shpTxt, QStringLiteral("shpTxt") + side, &frmTxt(0));
    if (!cover) {
        Label& cell = form.Create(ftxt, QStringLiteral("ftxtPage"), part, wiring.ftxt);
        cell.SetWordWrap(true);
        // An ampersand in a cell's text is shown as typed instead of underlining the next letter.
        cell.SetUseMnemonic(false);
        cell.SetAlignment(vbCenter);
        form.Create(fpic, QStringLiteral("fpicPage"), part, wiring.fpic).SetStretch(true);
        form.Create(frmMovable, QStringLiteral("frmMovable"), part);
        frmMovable->SetBorderStyle(0);
        frmMovable->SetVisible(false);
        form.Create(shpMovable, QStringLiteral("shpMovable"), frmMovable);
        shpMovable->SetBorderStyle(0);
        shpMovable->SetVisible(false);
        form.Create(imgOri, QStringLiteral("img_ori"), part).SetVisible(false);
        // The icons' template is never shown; the icons take their size from it.
        form.Create(imgInterface, QStringLiteral("imgInterface"), part, wiring.imgInterface).SetVisible(false);
        // 20 by 20 pixels, converted because the move takes twips: at 15 twips per pixel that is
        // 300 by 300.
        imgInterface(0).MoveTwips(0, 0, 20 * TwipsPerPixelX(), 20 * TwipsPerPixelY());
        form.Create(gifFG, QStringLiteral("gifFG"), part);
        gifFG(0).SetBorderStyle(0);
        gifFG(0).SetVisible(false);
        gifFG(0).SetStretch(2);
        CreateFrameSlots(form, wiring);
    }
    // Takes all four text templates, so it comes after the last of them is created.
    textframes::SetUpSlotTemplates(txt(0), txtRot(0), frmTxt(0), shpTxt(0));
    // Text is edited in the text editor, never on the canvas.
    txt(0).SetLocked(true);
}

// Builds two separate trees on the canvas template: frmPic holding border, picture and inner
// surface, and frmPicRot holding picRot. Each container is created before its contents, which take
// it as parent.
void CanvasSide::CreateFrameSlots(Form& form, const Wiring& wiring) {
    // A picture frame: a light grey container without border, its border line and picture; the inner
    // surface of rounded frames; the holder and pixel-scale drawing of turned frames.
    const QString side = cover ? QStringLiteral("Cvr") : QStringLiteral("Page");
    PictureBox* part = &canvas(0);
    PictureBox& box = form.Create(frmPic, QStringLiteral("frmPic") + side, part, wiring.frmPic);
    box.SetBorderStyle(0);
    // What is drawn on the box is kept and survives a repaint.
    box.SetAutoRedraw(true);
    box.SetBackColor(0xE0E0E0);
    form.Create(shpPic, QStringLiteral("shpPic") + side, &box);
    form.Create(pic, QStringLiteral("pic") + side, &box, wiring.pic).SetStretch(true);
    PictureBox& surface = form.Create(framePic, QStringLiteral("framePic") + side, &box);
    surface.SetBorderStyle(0);
    surface.SetBackColor(0xE0E0E0);
    Frame& holder = form.Create(frmPicRot, QStringLiteral("frmPic") + side + QStringLiteral("Rot"), part, wiring.frmPicRot);
    holder.SetBorderStyle(0);
    holder.SetBackColor(0xE0E0E0);
    PictureBox& drawing = form.Create(picRot, QStringLiteral("pic") + side + QStringLiteral("Rot"), &holder, wiring.picRot);
    drawing.SetBorderStyle(0);
    drawing.SetScaleMode(vbPixels);
}

pugi::xml_node CanvasSide::Element(int part) const {
    if (!cover) return modGlobal::ChildAt(domAlbum.documentElement(), part - 1);
    // The pages take child positions 0 to iPages - 1, so position iPages is the element after
    // them: with 20 pages, position 20. The part number plays no role here.
    if (sCover == QStringLiteral("SP")) return modGlobal::ChildAt(domAlbum.documentElement(), iPages);
    return modGlobal::ChildAt(domCover.documentElement(), part - 1);
}

pugi::xml_node CanvasSide::SlotElement(const char* kind, int index, int16_t perPart) const {
    // The position counts parts from 0 while Element counts from 1, hence the + 1 below.
    const ControlSlot at = SlotOfIndex(index, perPart);
    const pugi::xml_node e = NthChildNamed(Element(at.position + 1), kind, at.slot);
    if (!e) platform::Raise(platform::errSubscript, QStringLiteral("No %1 element for control %2").arg(QLatin1String(kind)).arg(index));
    return e;
}

int CanvasSide::SlotIndexOf(const pugi::xml_node& element, int part, int16_t perPart) const {
    // The null test matters: a null element's parent is null too, and would equal the null Element
    // of a part that does not exist.
    if (!element || element.parent() != Element(part)) return 0;
    int rank = 1;
    // Only siblings of the same name count: a third TEXT with pictures in between still gets rank
    // 3.
    for (pugi::xml_node e = element.previous_sibling(element.name()); e; e = e.previous_sibling(element.name())) ++rank;
    // A rank beyond perPart has no slot in this part, so it yields 0 rather than an index outside
    // the part's range. Index 0 is the template's, so callers must read it as "not shown".
    return rank <= perPart ? ControlIndex(part, rank, perPart) : 0;
}
