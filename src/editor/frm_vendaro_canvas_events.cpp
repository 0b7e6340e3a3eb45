// The events of the bare page and cover canvases. Frames, clip-art and texts are child controls of
// the canvases, so these fire only over the background: the background pop-up, the end of the
// frames' hover state, and drops of browser thumbnails and of files from other programs. Their rules
// are canvasevents' (interaction/canvas_events.*).
#include "editor/interaction/canvas_events.h"

#include "app/edition.h"
#include "app/picture_header.h"
#include "ui/frm_about.h"
#include "catalogue/agenda_pages.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "canvas/vendaro_extra.h"
#include "editor/frm_vendaro.h"
#include "editor/pages/object_insertion.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/menu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <functional>
#include <vector>

using namespace modGlobal;

namespace {

using canvasevents::DropAction;
using canvasevents::DropCommand;
using canvasevents::PopupItems;

bool CutHeld(const frmVendaro& w) { return !w.oCutObject.Empty(); }

// Sets all five items on every call, so nothing stays visible from an earlier press on the other
// kind of canvas: pages and cover parts open this same menu. Each item has its own step, so one
// that fails does not stop the rest from being set.
void ShowBackgroundMenu(frmVendaro& w, const PopupItems& items, platform::Guard& g) {
    const auto set = [&](const char* name, bool visible) {
        g.Step([&] { w.Menu(QString::fromLatin1(name))->SetVisible(visible); });
    };
    set("mnuPopupBackgroundSep2", items.layoutSeparator);
    set("mnuCreateStyle", items.createStyle);
    set("mnuSaveStyle", items.saveStyle);
    set("mnuPopupBackgroundSep3", items.pasteSeparator);
    set("mnuPasteObject", items.paste);
    // Last, since the items must have their visibility before the menu opens.
    g.Step([&] { platform::ShowPopupMenu(*w.Menu(QStringLiteral("mnuPopupBackground"))); });
}

// An empty icon means no change: the source keeps the drag icon it has.
void SetSourceIcon(platform::Control& source, std::optional<int> icon, platform::Guard& g) {
    if (!icon) return;
    g.Step([&] { source.SetDragIcon(frmAbout::Get().imlDragIcons->ListImages()(*icon).Picture()); });
}

// Carries out a decision already made by DropDecision, for thumbnails and files alike. X and Y are
// passed on unchanged; only a picture also needs a size.
void RunDrop(frmVendaro& w, const DropAction& action, float X, float Y, platform::Guard& g) {
    switch (action.command) {
    case DropCommand::None: return;
    case DropCommand::Picture:
        g.Step([&] {
            // A size of -1 asks for the default: half the part, centred on the point.
            float left = X, top = Y, width = -1, height = -1;
            modVendaroExtra::cmdPicture(action.path, left, top, width, height);
        });
        break;
    case DropCommand::Clipart: g.Step([&] { modVendaroExtra::cmdClipart(action.path, X, Y); }); break;
    case DropCommand::Gif: g.Step([&] { modVendaroExtra::cmdGif(action.path, X, Y); }); break;
    }
    // Reached by the three inserting commands, also when their step failed; None has returned
    // above and leaves the flag alone.
    w.bTipChanged = true;
}

// A thumbnail of the browser, by type and by the browser's name.
bool FromBrowser(const frmVendaro& w, platform::Control& source) {
    // The cast gives null for any other kind of control, and IkThumb1 is tested before its name is
    // read.
    const auto* thumb = dynamic_cast<platform::ThumbnailView*>(&source);
    return thumb && w.IkThumb1 && thumb->Name() == w.IkThumb1->Name();
}

// The source is checked first because sDraggedFolder, sDraggedName and bDraggedClipart describe a
// drag from the browser and say nothing about another control. A check that fails counts as a
// foreign source, and the drop ends without effect.
void DropThumbnail(frmVendaro& w, platform::Control& source, float X, float Y, const QString& location) {
    platform::Guard g(location);
    if (!g.Value(false, [&] { return FromBrowser(w, source); })) return;
    if (canvasevents::TellUnstorableName(w.sDraggedFolder, w.sDraggedName)) return;
    const DropAction action = g.Value(DropAction{}, [&] {
        // The file the drag carries, from the folder of the tab it started on.
        return canvasevents::DropDecision(w.sDraggedName, w.bDraggedClipart, w.sDraggedFolder, w.sDraggedFolder);
    });
    RunDrop(w, action, X, Y, g);
}

// Each file stands alone: one that is refused, cannot be split or is no picture is skipped and the
// next is tried. Every accepted file gets the same point, so three pictures dropped at 100, 200
// are all inserted with 100, 200.
void DropFiles(frmVendaro& w, const QStringList& files, float X, float Y, bool viewShown, const QString& location) {
    platform::Guard g(location);
    if (!viewShown) return;
    for (const QString& file : files) {
        // A name the stored form cannot hold is told, naming the file.
        if (canvasevents::TellUnstorableFile(file)) continue;
        // Declared outside the step because it is used after it; a failed split skips the file
        // before its header is read.
        canvasevents::FolderAndName split;
        if (!g.Step([&] { split = canvasevents::SplitDroppedFile(file); })) continue;
        // The header's content decides, not the file's extension. Type 0 or a failed read means no
        // picture, and the reader is new for each file, so no result carries over from the one
        // before.
        const bool picture = g.Value(false, [&] {
            clsResolution header;
            header.ReadImageInfo(file);
            return header.ImageType() != 0;
        });
        if (!picture) continue;
        // The clip-art flag is a fixed false here: bDraggedClipart belongs to the browser's last
        // drag and must not decide about a file from another program.
        RunDrop(w, canvasevents::DropDecision(split.name, false, split.folder, QString()), X, Y, g);
    }
}

} // namespace

void frmVendaro::WireCanvasEvents() {}

// The page number is captured by value, as the handlers run long after this call returns. They
// also hold this window's pointer, so the window must outlive them. Only the mouse handlers use
// the number; the drag and drop handlers go by the view shown.
void frmVendaro::WirePageCanvas(platform::PictureBox& canvas, int index) {
    const auto i = int16_t(index);
    canvas.MouseDown = [this, i](int b, int s, double x, double y) { frmPage_MouseDown(i, b, s, float(x), float(y)); };
    canvas.MouseMove = [this, i](int b, int s, double x, double y) { frmPage_MouseMove(i, b, s, float(x), float(y)); };
    canvas.DragOver = [this, i](platform::Control& src, double x, double y, int state) {
        frmPage_DragOver(i, src, float(x), float(y), state);
    };
    canvas.DragDrop = [this, i](platform::Control& src, double x, double y) { frmPage_DragDrop(i, src, float(x), float(y)); };
    canvas.SetFileDrop([this, i](const QStringList& files, double x, double y) { frmPage_FileDrop(i, files, float(x), float(y)); });
}

// Same wiring for a cover part. The part number is passed along, but none of the five cover
// handlers reads it.
void frmVendaro::WireCoverCanvas(platform::PictureBox& canvas, int index) {
    const auto i = int16_t(index);
    canvas.MouseDown = [this, i](int b, int s, double x, double y) { frmCvr_MouseDown(i, b, s, float(x), float(y)); };
    canvas.MouseMove = [this, i](int b, int s, double x, double y) { frmCvr_MouseMove(i, b, s, float(x), float(y)); };
    canvas.DragOver = [this, i](platform::Control& src, double x, double y, int state) {
        frmCvr_DragOver(i, src, float(x), float(y), state);
    };
    canvas.DragDrop = [this, i](platform::Control& src, double x, double y) { frmCvr_DragDrop(i, src, float(x), float(y)); };
    canvas.SetFileDrop([this, i](const QStringList& files, double x, double y) { frmCvr_FileDrop(i, files, float(x), float(y)); });
}

// The button is not tested here: PagePopup gets it with the rest and answers through items.show.
// The pressed page and the current page go in separately, as they can differ.
void frmVendaro::frmPage_MouseDown(int16_t Index, int Button, int, float, float) {
    platform::Guard g(QStringLiteral("frmVendaro:frmPage_MouseDown"));
    canvasevents::PagePopupInput in;
    in.albumSpec = currentAlbumSpec;
    in.page = Index;
    in.currentPage = iCurPage;
    // If this cannot be determined, the page counts as not editable.
    in.agendaEditable = g.Value(false, [&] { return AgendaEditablePage(Index); });
    in.button = Button;
    in.cutHeld = CutHeld(*this);
    const PopupItems items = canvasevents::PagePopup(in);
    if (items.show) ShowBackgroundMenu(*this, items, g);
}

// A cover press depends on just two things, the button and whether a cut object is held; no page
// or album kind enters into it.
void frmVendaro::frmCvr_MouseDown(int16_t, int Button, int, float, float) {
    platform::Guard g(QStringLiteral("frmVendaro:frmCvr_MouseDown"));
    const PopupItems items = canvasevents::CoverPopup(Button, CutHeld(*this));
    if (items.show) ShowBackgroundMenu(*this, items, g);
}

void frmVendaro::frmPage_MouseMove(int16_t Index, int, int, float, float) {
    platform::Guard g(QStringLiteral("frmVendaro:frmPage_MouseMove"));
    // A calendar photo cell registers its tip on the page canvas: it must not show over the background.
    g.Step([&] {
        // The order matters: the tip object may be null and the canvas may be gone, and each is
        // tested before it is used.
        if (oToolTip && frmPage.Exists(Index) && oToolTip->HasToolTip(frmPage(Index))) oToolTip->RemoveTool(frmPage(Index));
    });
    // Cleared before the bTheme test, so the hover state ends with or without it.
    iTipPic = iTipFixedPic = iTipPicRot = 0;
    if (!bTheme) return;
    // One step per icon: if number 5 fails, 6 to 12 are still hidden.
    for (int i = 1; i <= 12; ++i)
        g.Step([&] {
            if (imgInterface.Exists(i)) imgInterface(i).SetVisible(false);
        });
    g.Step([] { platform::SetScreenMousePointer(platform::vbDefault); });
}

// These are the same three fields the page handler clears, so a move over either side ends the
// hover state of both.
void frmVendaro::frmCvr_MouseMove(int16_t, int, int, float, float) {
    // Cover parts carry no tip of their own and no adjustment icons.
    iTipPic = iTipFixedPic = iTipPicRot = 0;
}

// The source's type is enough for the icon; its name is compared only at the drop, in FromBrowser.
// A view that cannot be read counts as not shown.
void frmVendaro::frmPage_DragOver(int16_t, platform::Control& Source, float, float, int State) {
    platform::Guard g(QStringLiteral("frmVendaro:frmPage_DragOver"));
    const bool thumb = dynamic_cast<platform::ThumbnailView*>(&Source) != nullptr;
    const bool shown = g.Value(false, [&] { return ShownView() == View::Page; });
    SetSourceIcon(Source, canvasevents::DragIcon(thumb, shown, State), g);
}

void frmVendaro::frmCvr_DragOver(int16_t, platform::Control& Source, float, float, int State) {
    platform::Guard g(QStringLiteral("frmVendaro:frmCvr_DragOver"));
    const bool thumb = dynamic_cast<platform::ThumbnailView*>(&Source) != nullptr;
    const bool shown = g.Value(false, [&] { return ShownView() == View::CoverPart; });
    SetSourceIcon(Source, canvasevents::DragIcon(thumb, shown, State), g);
}

// Also called by ClipartDragDrop, which first adds the clip-art's position: a drop at 50, 20 on a
// clip-art at 300, 200 arrives here as 350, 220. X and Y must therefore be relative to the canvas.
void frmVendaro::frmPage_DragDrop(int16_t, platform::Control& Source, float X, float Y) {
    DropThumbnail(*this, Source, X, Y, QStringLiteral("frmVendaro:frmPage_DragDrop"));
}

void frmVendaro::frmCvr_DragDrop(int16_t, platform::Control& Source, float X, float Y) {
    DropThumbnail(*this, Source, X, Y, QStringLiteral("frmVendaro:frmCvr_DragDrop"));
}

// With another view in front the drop does nothing. The location text ends in OLEDragDrop, unlike
// the method's name, so search for that when tracing a reported place.
void frmVendaro::frmPage_FileDrop(int16_t, const QStringList& Files, float X, float Y) {
    DropFiles(*this, Files, X, Y, ShownView() == View::Page, QStringLiteral("frmVendaro:frmPage_OLEDragDrop"));
}

void frmVendaro::frmCvr_FileDrop(int16_t, const QStringList& Files, float X, float Y) {
    DropFiles(*this, Files, X, Y, ShownView() == View::CoverPart, QStringLiteral("frmVendaro:frmCvr_OLEDragDrop"));
}
