#include "preview/page_box.h"

#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/canvas_layering.h"
#include "canvas/canvas_unload.h"
#include "canvas/cover_canvas.h"
#include "canvas/frame_shapes.h"
#include "canvas/guides/binding_marks.h"
#include "canvas/guides/guide_layers.h"
#include "canvas/pattern.h"
#include "canvas/vendaro_extra.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "platform/ui/form.h"
#include "preview/preview_rules.h"

#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

namespace preview {

using namespace platform;
using modGlobal::iTwipsPerPixelX;
using modGlobal::iTwipsPerPixelY;

namespace {

QString Location(const PageBox& box, const char* procedure) {
    return QStringLiteral("frmPrintPreview:") + QLatin1String(procedure) + (box.second ? QStringLiteral("2") : QString());
}

// The number of the cover part `element` is: 1 for the one part of a spread cover, else its NR
// (raises on one that is not a number).
int16_t CoverPartOf(const modGlobal::AlbumSpec& albumSpec, const pugi::xml_node& element) {
    return albumSpec.sCover == QStringLiteral("SP") ? int16_t(1) : platform::CInt(platform::Attr(element, "NR"));
}

// A hidden form of its own for RenderPage: one page box over its whole client area.
class RenderForm : public Form {
public:
    RenderForm() : Form(QStringLiteral("frmPreviewRender")), box(false) {}
    PageBox box;
    QSize size;

protected:
    void CreateControls() override {
        SetScaleMode(vbPixels);
        SetClientSizeTwips(size.width() * double(iTwipsPerPixelX), size.height() * double(iTwipsPerPixelY));
        box.Create(*this, nullptr);
        box.frmPage->Move(0, 0, size.width(), size.height());
    }
};

} // namespace

PageBox::PageBox(bool second) : second(second) {}

void PageBox::Create(Form& form, Container* parent) {
    const QString two = second ? QStringLiteral("2") : QString();
    form.Create(frmBorder, QStringLiteral("frmBorder") + two, parent);
    frmBorder->SetBorderStyle(0);
    frmBorder->SetVisible(false);
    form.Create(frmPage, QStringLiteral("frmPage") + two, parent);
    frmPage->SetBorderStyle(0);
    frmPage->SetScaleMode(vbPixels);
    frmPage->SetEnabled(false);
    frmPage->SetVisible(false);
    // The side's canvas template and slots lie in the box: a page's canvas covers it. Nothing is
    // wired: nothing in a page box reacts to the mouse or the keyboard.
    side.CreateCanvas(form, frmPage, {});
    side.CreateSlots(form, {});
    side.CreateZoomWindow(form, frmPage).SetVisible(false);
    side.SetFixedZoom();
    marks.Create(form, frmPage);
    marks.frmLines->SetVisible(false);
    marks.frmHoles->SetVisible(false);
    for (Label* caption : {marks.lblFront, marks.lblRidge, marks.lblBack}) caption->SetVisible(false);
    side.guides = &marks;
    // The cover is shown in the first box only.
    if (!second) {
        // Borderless as the page canvases: the part fills the box to its edges.
        cover.CreateCanvas(form, frmPage, {}).SetBorderStyle(0);
        cover.CreateSlots(form, {});
        cover.CreateZoomWindow(form, frmPage).SetVisible(false);
        cover.SetFixedZoom();
        cover.guides = &marks;
    }
    form.Create(frmBleed, QStringLiteral("frmBleed") + two, frmPage);
    frmBleed->SetBorderStyle(0);
    frmBleed->SetScaleMode(vbPixels);
    frmBleed->SetBackColor(0);
    frmBleed->SetVisible(false);
}

PictureBox* PageBox::PageCanvas() const { return m_nr > 0 && side.canvas.Exists(m_nr) ? &side.canvas(m_nr) : nullptr; }

PictureBox* PageBox::CoverCanvas() const { return m_cvr > 0 && cover.canvas.Exists(m_cvr) ? &cover.canvas(m_cvr) : nullptr; }

int PageBox::FrameSlot(int k) const { return k >= 1 && k <= FrameCount() ? m_frames[size_t(k - 1)] : 0; }

bool PageBox::IndexInArrayFramePicPag(int k) const {
    if (k == 0) return true;
    const int slot = FrameSlot(k);
    return slot > 0 && ShownSide().framePic.Exists(slot);
}

bool PageBox::IndexInArrayPicRot(int k) const {
    if (k == 0) return true;
    const int slot = FrameSlot(k);
    return slot > 0 && ShownSide().picRot.Exists(slot);
}

void PageBox::DrawRoundRect(int k) {
    CanvasSide& shown = ShownSide();
    if (const int slot = FrameSlot(k)) modGlobal::DrawRoundRect(shown, shown.ShownView(), int16_t(slot));
}

void PageBox::DrawFadePicture(const modGlobal::AlbumSpec& albumSpec, int k) {
    if (const int slot = FrameSlot(k)) modGlobal::DrawFadePicture(ShownSide(), albumSpec, int16_t(slot));
}

void PageBox::DrawPattern(const modGlobal::AlbumSpec& albumSpec, const QString& file) {
    if (PictureBox* canvas = PageCanvas())
        modGlobal::DrawPattern(*canvas, file, canvas->WidthTwips(), canvas->HeightTwips(), albumSpec.iPageWidthMM,
                               albumSpec.iPageHeightMM);
}

void PageBox::UnloadPage() {
    Guard g(Location(*this, "UnloadPage"));
    g.Step([&] { frmBleed->SetContainer(frmPage); });
    // The editor's teardown of a page or cover part: its frames, cells, texts and foreground, then
    // its canvas.
    const canvasunload::WindowTools tools{{}, frmPage};
    if (m_nr > 0) canvasunload::UnloadPageAndCanvas(side, m_nr, tools, Location(*this, "UnloadPage"));
    if (m_cvr > 0) canvasunload::UnloadPageAndCanvas(cover, m_cvr, tools, Location(*this, "UnloadPage"));
    g.Step([&] { marks.frmHoles->SetVisible(false); });
    m_frames.clear();
    m_nr = 0;
    m_cvr = 0;
}

void PageBox::RefreshPage(int16_t page) {
    Guard g(Location(*this, "RefreshPage"));
    CanvasSide& shown = ShownSide();
    g.Step([&] { frmPage->Refresh(); });
    if (page > 0 && shown.canvas.Exists(page)) g.Step([&] { shown.canvas(page).Refresh(); });
    for (int k = 1; k <= FrameCount(); ++k) {
        const int slot = FrameSlot(k);
        g.Step([&] {
            if (shown.pic.Exists(slot)) shown.pic(slot).Refresh();
            shown.frmPic(slot).Refresh();
            if (shown.picRot.Exists(slot)) shown.picRot(slot).Refresh();
            if (shown.frmPicRot.Exists(slot)) shown.frmPicRot(slot).Refresh();
        });
    }
}

void PageBox::Empty(Guard& g) {
    UnloadPage();
    g.Step([&] {
        frmPage->SetVisible(false);
        frmBorder->SetVisible(false);
        frmBleed->SetVisible(false);
    });
}

bool PageBox::LoadCanvas(CanvasSide& on, int16_t nr, float twipsPerUnit, int16_t widthMM, Guard& g) {
    const bool loaded = g.Step([&] {
        on.canvas.Load(nr);
        PictureBox& canvas = on.canvas(nr);
        canvas.SetContainer(frmPage);
        canvas.Move(0, 0, frmPage->ScaleWidth(), frmPage->ScaleHeight());
        canvas.SetEnabled(false);
        canvas.SetVisible(true);
    });
    if (!loaded) return false;
    on.SetFit(twipsPerUnit, int32_t(frmPage->WidthTwips()), int32_t(frmPage->HeightTwips()));
    on.zoom = 1;
    on.shown = nr;
    on.widthMM = widthMM;
    return true;
}

void PageBox::TakeFrames(const Surround& surround, Guard& g) {
    for (int index : ShownSide().frmPic.Indices())
        if (index > 0) m_frames.push_back(index);
    std::sort(m_frames.begin(), m_frames.end());
    // A picture box's new back colour clears its drawing: the mask is given one only when it changes.
    g.Step([&] {
        if (marks.frmHoles->BackColor() != surround.holes) marks.frmHoles->SetBackColor(surround.holes);
        if (frmBleed->BackColor() != surround.bleed) frmBleed->SetBackColor(surround.bleed);
    });
}

Surround PageBox::CreatePage(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, float twipsPerUnit) {
    const QString location = Location(*this, "CreatePage");
    Guard g(location);
    Empty(g);
    const int16_t nr = g.Value<int16_t>(0, [&] { return platform::CInt(platform::Attr(page, "NR")); });
    const previewrules::SurroundColours colours =
        previewrules::SurroundOf(albumSpec.sPageType, platform::Attr(page, "PAPERCOLOR"));
    const Surround surround{colours.window, colours.holes, colours.bleed};
    if (nr < 1) {
        g.Step([&] { Raise(errSubscript, QStringLiteral("A page without a number")); });
        return surround;
    }
    if (!LoadCanvas(side, nr, twipsPerUnit, albumSpec.iPageWidthMM, g)) return surround;
    m_nr = nr;

    // The editor's page build: look, frames, clip-art, cells, foreground and texts as the page view
    // draws them, without the outlines of empty frames and texts; the second box has no calendar cells.
    modVendaroExtra::PageBuildOptions options;
    options.emptyFrames = false;
    options.emptyTexts = false;
    options.calendarCells = !second;
    g.Step([&] { modVendaroExtra::BuildPage(side, albumSpec, page, false, options); });
    TakeFrames(surround, g);
    if (previewrules::HasCardFrame(albumSpec.sPageType)) {
        DrawBorder(albumSpec);
    } else {
        DrawBleed(albumSpec, nr);
        DrawMarks(albumSpec, nr, false, location);
    }
    g.Step([&] { frmPage->SetVisible(true); });
    if (!albumSpec.bTheme) RefreshPage(nr);
    return surround;
}

Surround PageBox::CreateCover(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node element, float twipsPerUnit) {
    const QString location = Location(*this, "CreateCover");
    Guard g(location);
    Empty(g);
    const int16_t part = g.Value<int16_t>(0, [&] { return CoverPartOf(albumSpec, element); });
    // A cover has no card frame: a near-black part stands on white, any other on black.
    const previewrules::SurroundColours colours = previewrules::SurroundOf(QString(), platform::Attr(element, "PAPERCOLOR"));
    const Surround surround{colours.window, colours.holes, colours.bleed};
    const std::optional<modGlobal::CoverPartSize> size = modGlobal::CoverPartSizeOf(albumSpec, part);
    if (!size || second) {
        g.Step([&] { Raise(errSubscript, QStringLiteral("No cover part %1 in this box").arg(part)); });
        return surround;
    }
    // Borders of frames and texts are scaled by the part's own width.
    if (!LoadCanvas(cover, part, twipsPerUnit, size->widthMM, g)) return surround;
    m_cvr = part;

    // The editor's cover build: look, frames (framed in themed albums too), clip-art and texts,
    // without the outlines of empty frames and texts.
    modVendaroExtra::PageBuildOptions options;
    options.emptyFrames = false;
    options.emptyTexts = false;
    g.Step([&] { modVendaroExtra::CreateCover(cover, albumSpec, element, options); });
    TakeFrames(surround, g);
    if (albumSpec.sCover == QStringLiteral("SP")) DrawFoldCover(albumSpec);
    DrawMarks(albumSpec, part, true, location);
    g.Step([&] { frmPage->SetVisible(true); });
    RefreshPage(part);
    return surround;
}

void PageBox::DrawFoldCover(const modGlobal::AlbumSpec& albumSpec) {
    Guard g(Location(*this, "DrawFoldCover"));
    PictureBox* canvas = CoverCanvas();
    if (!canvas) return;
    const double W = canvas->WidthTwips(), H = canvas->HeightTwips();
    // Without the cover's width there is no band to measure: no mask, and nothing to report.
    const std::optional<int32_t> band = previewrules::FoldBandPixels(albumSpec, W, iTwipsPerPixelX);
    if (!band) return;
    g.Step([&] {
        frmBleed->SetContainer(canvas);
        frmBleed->Move(0, 0, canvas->ScaleWidth(), canvas->ScaleHeight());
    });
    g.Step([&] { frmBleed->SetWindowRegion(previewrules::FoldMask(W, H, *band, iTwipsPerPixelX, iTwipsPerPixelY)); });
    g.Step([&] { frmBleed->ZOrder(0); });
    g.Step([&] { frmBleed->SetVisible(true); });
}

void PageBox::DrawBleed(const modGlobal::AlbumSpec& albumSpec, int16_t nr) {
    Guard g(Location(*this, "DrawBleed"));
    PictureBox* canvas = PageCanvas();
    if (!canvas) return;
    g.Step([&] {
        const double W = canvas->WidthTwips(), H = canvas->HeightTwips();
        frmBleed->SetContainer(canvas);
        frmBleed->Move(0, 0, canvas->ScaleWidth(), canvas->ScaleHeight());
        frmBleed->SetWindowRegion(previewrules::BleedMask(albumSpec, W, H, nr, iTwipsPerPixelX, iTwipsPerPixelY));
        frmBleed->ZOrder(0);
        frmBleed->SetVisible(true);
    });
}

void PageBox::DrawBorder(const modGlobal::AlbumSpec& albumSpec) {
    Guard g(Location(*this, "DrawBorder"));
    g.Step([&] {
        const double d = previewrules::CardFrameTwips(frmPage->WidthTwips(), albumSpec.iPageWidthMM);
        frmBorder->MoveTwips(frmPage->LeftTwips() - d, frmPage->TopTwips() - d, frmPage->WidthTwips() + 2 * d,
                             frmPage->HeightTwips() + 2 * d);
        frmBorder->SetBackColor(0xFFFFFF);
        frmBorder->ZOrder(0);
        frmPage->ZOrder(0);
        frmBorder->SetVisible(true);
    });
}

void PageBox::DrawMarks(const modGlobal::AlbumSpec& albumSpec, int16_t nr, bool onCover, const QString& location) {
    Guard g(location);
    PictureBox* canvas = onCover ? CoverCanvas() : PageCanvas();
    if (!canvas) return;
    // A cover part's marks are placed in its own millimetres, not those of the part the editor shows.
    const std::optional<modGlobal::CoverPartSize> size = modGlobal::CoverPartSizeOf(albumSpec, nr);
    const guides::BindingFacts facts{albumSpec, int16_t(onCover && size ? size->widthMM : 0),
                                     int16_t(onCover && size ? size->heightMM : 0)};
    guides::MarkSet set{&marks.shpHole, &marks.shpRevetten, marks.imgBarcode, marks.imgCvrNr};
    g.Step([&] {
        for (int h : marks.shpHole.Indices())
            if (h > 0) marks.shpHole.Unload(h);
    });
    guides::LoadHoleShapes(set, *marks.frmHoles, facts, g);
    const guides::BindingMarks placed = onCover ? guides::CoverBindingMarks(facts, canvas->ScaleWidth(), canvas->ScaleHeight(), nr)
                                                : guides::PageBindingMarks(facts, canvas->ScaleWidth(), canvas->ScaleHeight(), nr);
    guides::ApplyMarks(set, *canvas, *marks.frmHoles, placed, onCover, iTwipsPerPixelX, iTwipsPerPixelY, g);
    g.Step([&] {
        if (marks.frmHoles->Visible()) marks.frmHoles->ZOrder(0);
    });
    // The holes and rivets are cut into the marks' frame; the shapes themselves are not needed any
    // more.
    g.Step([&] {
        for (int h : marks.shpHole.Indices())
            if (h > 0) marks.shpHole.Unload(h);
    });
    if (onCover)
        for (int k = 0; k <= 1; ++k) g.Step([&] { marks.shpRevetten(k).SetVisible(false); });
}

namespace {

// The box of a hidden form of `size` pixels, `render` drawing into it at the scale that fits a
// width of `units` layout units to the image.
QImage RenderInto(QSize size, int32_t units, const std::function<void(PageBox&, float)>& render) {
    RenderForm form;
    form.size = size;
    form.Load();
    form.Show();
    const float scale = units > 0 ? float(size.width() * double(iTwipsPerPixelX) / units) : 0.0f;
    render(form.box, scale);
    QImage image = form.box.frmPage->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    form.box.UnloadPage();
    form.Unload();
    return image;
}

} // namespace

QImage RenderPage(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, QSize size) {
    return RenderInto(size, albumSpec.lPageWidth, [&](PageBox& box, float scale) { box.CreatePage(albumSpec, page, scale); });
}

QImage RenderCover(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node element, QSize size) {
    int16_t part = 0;
    platform::Ignore([&] { part = CoverPartOf(albumSpec, element); });
    const std::optional<modGlobal::CoverPartSize> partSize = modGlobal::CoverPartSizeOf(albumSpec, part);
    return RenderInto(size, partSize ? partSize->width : 0,
                      [&](PageBox& box, float scale) { box.CreateCover(albumSpec, element, scale); });
}

} // namespace preview
