#include "preview/page_box.h"

#include "app/startup_state.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "editor/canvas/canvas_layering.h"
#include "editor/canvas/canvas_unload.h"
#include "editor/canvas/frame_shapes.h"
#include "editor/canvas/guides/binding_marks.h"
#include "editor/canvas/guides/guide_layers.h"
#include "editor/canvas/pattern.h"
#include "editor/canvas/vendaro_extra.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "platform/ui/form.h"
#include "preview/preview_rules.h"

#include <QWidget>

#include <algorithm>

namespace preview {

using namespace platform;
using modGlobal::iTwipsPerPixelX;
using modGlobal::iTwipsPerPixelY;

namespace {

QString Location(const PageBox& box, const char* procedure) {
    return QStringLiteral("frmPrintPreview:") + QLatin1String(procedure) + (box.second ? QStringLiteral("2") : QString());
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
    form.Create(frmBleed, QStringLiteral("frmBleed") + two, frmPage);
    frmBleed->SetBorderStyle(0);
    frmBleed->SetScaleMode(vbPixels);
    frmBleed->SetBackColor(0);
    frmBleed->SetVisible(false);
}

PictureBox* PageBox::PageCanvas() const { return m_nr > 0 && side.canvas.Exists(m_nr) ? &side.canvas(m_nr) : nullptr; }

int PageBox::FrameSlot(int k) const { return k >= 1 && k <= FrameCount() ? m_frames[size_t(k - 1)] : 0; }

bool PageBox::IndexInArrayFramePicPag(int k) const {
    if (k == 0) return true;
    const int slot = FrameSlot(k);
    return slot > 0 && side.framePic.Exists(slot);
}

bool PageBox::IndexInArrayPicRot(int k) const {
    if (k == 0) return true;
    const int slot = FrameSlot(k);
    return slot > 0 && side.picRot.Exists(slot);
}

void PageBox::DrawRoundRect(int k) {
    if (const int slot = FrameSlot(k)) modGlobal::DrawRoundRect(side, modGlobal::View::Page, int16_t(slot));
}

void PageBox::DrawFadePicture(const modGlobal::AlbumSpec& albumSpec, int k) {
    if (const int slot = FrameSlot(k)) modGlobal::DrawFadePicture(side, albumSpec, int16_t(slot));
}

void PageBox::DrawPattern(const modGlobal::AlbumSpec& albumSpec, const QString& file) {
    if (PictureBox* canvas = PageCanvas())
        modGlobal::DrawPattern(*canvas, file, canvas->WidthTwips(), canvas->HeightTwips(), albumSpec.iPageWidthMM,
                               albumSpec.iPageHeightMM);
}

void PageBox::UnloadPage() {
    Guard g(Location(*this, "UnloadPage"));
    g.Step([&] { frmBleed->SetContainer(frmPage); });
    if (m_nr > 0) {
        // The editor's teardown of a page: its frames, cells, texts and foreground, then its canvas.
        const canvasunload::WindowTools tools{{}, frmPage};
        canvasunload::UnloadPageAndCanvas(side, m_nr, tools, Location(*this, "UnloadPage"));
    }
    g.Step([&] { marks.frmHoles->SetVisible(false); });
    m_frames.clear();
    m_nr = 0;
}

void PageBox::RefreshPage(int16_t page) {
    Guard g(Location(*this, "RefreshPage"));
    g.Step([&] { frmPage->Refresh(); });
    if (page > 0 && side.canvas.Exists(page)) g.Step([&] { side.canvas(page).Refresh(); });
    for (int k = 1; k <= FrameCount(); ++k) {
        const int slot = FrameSlot(k);
        g.Step([&] {
            if (side.pic.Exists(slot)) side.pic(slot).Refresh();
            side.frmPic(slot).Refresh();
            if (side.picRot.Exists(slot)) side.picRot(slot).Refresh();
            if (side.frmPicRot.Exists(slot)) side.frmPicRot(slot).Refresh();
        });
    }
}

Surround PageBox::CreatePage(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, float twipsPerUnit) {
    const QString location = Location(*this, "CreatePage");
    Guard g(location);
    UnloadPage();
    g.Step([&] {
        frmPage->SetVisible(false);
        frmBorder->SetVisible(false);
        frmBleed->SetVisible(false);
    });
    const int16_t nr = g.Value<int16_t>(0, [&] { return platform::CInt(platform::Attr(page, "NR")); });
    const previewrules::SurroundColours colours =
        previewrules::SurroundOf(albumSpec.sPageType, platform::Attr(page, "PAPERCOLOR"));
    const Surround surround{colours.window, colours.holes, colours.bleed};
    if (nr < 1) {
        g.Step([&] { Raise(errSubscript, QStringLiteral("A page without a number")); });
        return surround;
    }
    const bool loaded = g.Step([&] {
        side.canvas.Load(nr);
        PictureBox& canvas = side.canvas(nr);
        canvas.SetContainer(frmPage);
        canvas.Move(0, 0, frmPage->ScaleWidth(), frmPage->ScaleHeight());
        canvas.SetEnabled(false);
        canvas.SetVisible(true);
    });
    if (!loaded) return surround;
    m_nr = nr;
    side.SetFit(twipsPerUnit, int32_t(frmPage->WidthTwips()), int32_t(frmPage->HeightTwips()));
    side.zoom = 1;
    side.shown = nr;
    side.widthMM = albumSpec.iPageWidthMM;

    // The editor's page build: look, frames, clip-art, cells, foreground and texts as the page view
    // draws them, without the outlines of empty frames; the second box has no calendar cells.
    modVendaroExtra::PageBuildOptions options;
    options.emptyFrames = false;
    options.calendarCells = !second;
    g.Step([&] { modVendaroExtra::BuildPage(side, albumSpec, page, false, options); });
    for (int index : side.frmPic.Indices())
        if (index > 0) m_frames.push_back(index);
    std::sort(m_frames.begin(), m_frames.end());

    // A picture box's new back colour clears its drawing: the mask is given one only when it changes.
    g.Step([&] {
        if (marks.frmHoles->BackColor() != surround.holes) marks.frmHoles->SetBackColor(surround.holes);
        if (frmBleed->BackColor() != surround.bleed) frmBleed->SetBackColor(surround.bleed);
    });
    if (previewrules::HasCardFrame(albumSpec.sPageType)) {
        DrawBorder(albumSpec);
    } else {
        DrawBleed(albumSpec, nr);
        DrawMarks(albumSpec, nr);
    }
    g.Step([&] { frmPage->SetVisible(true); });
    if (!albumSpec.bTheme) RefreshPage(nr);
    return surround;
}

Surround PageBox::CreateCover(const modGlobal::AlbumSpec&, pugi::xml_node, float) { return {}; }

void PageBox::DrawFoldCover(const modGlobal::AlbumSpec&) {}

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

void PageBox::DrawMarks(const modGlobal::AlbumSpec& albumSpec, int16_t nr) {
    Guard g(Location(*this, "CreatePage"));
    PictureBox* canvas = PageCanvas();
    if (!canvas) return;
    const guides::BindingFacts facts{albumSpec, 0, 0};
    guides::MarkSet set{&marks.shpHole, &marks.shpRevetten, marks.imgBarcode, marks.imgCvrNr};
    g.Step([&] {
        for (int h : marks.shpHole.Indices())
            if (h > 0) marks.shpHole.Unload(h);
    });
    guides::LoadHoleShapes(set, *marks.frmHoles, facts, g);
    const guides::BindingMarks placed = guides::PageBindingMarks(facts, canvas->ScaleWidth(), canvas->ScaleHeight(), nr);
    guides::ApplyMarks(set, *canvas, *marks.frmHoles, placed, false, iTwipsPerPixelX, iTwipsPerPixelY, g);
    g.Step([&] {
        if (marks.frmHoles->Visible()) marks.frmHoles->ZOrder(0);
    });
    // The holes are cut into the marks' frame; the shapes themselves are not needed any more.
    g.Step([&] {
        for (int h : marks.shpHole.Indices())
            if (h > 0) marks.shpHole.Unload(h);
    });
}

QImage RenderPage(const modGlobal::AlbumSpec& albumSpec, pugi::xml_node page, QSize size) {
    RenderForm form;
    form.size = size;
    form.Load();
    form.Show();
    const float scale = albumSpec.lPageWidth > 0 ? float(size.width() * double(iTwipsPerPixelX) / albumSpec.lPageWidth) : 0.0f;
    form.box.CreatePage(albumSpec, page, scale);
    QImage image = form.box.frmPage->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    form.box.UnloadPage();
    form.Unload();
    return image;
}

QImage RenderCover(const modGlobal::AlbumSpec&, pugi::xml_node, QSize size) { return QImage(size, QImage::Format_RGB32); }

} // namespace preview
