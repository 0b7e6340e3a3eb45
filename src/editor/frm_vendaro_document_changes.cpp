// What the main window does when the document store announces an undo or redo, its saved or busy
// state, or a close (document/document_changes.h). The store commands no view; these are the
// window's own answers, given while it is the installed window. The page announcements (PageAdded,
// ...) are answered in frm_vendaro_canvas.cpp; the pages and cover parts an undo, a redo or a page
// command changed are built again by the sides' followers (side_follower.h).
#include "editor/frm_vendaro.h"

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "canvas/vendaro_extra.h"
#include "editor/album_build.h"
#include "platform/errors.h"
#include "platform/strings.h"

using namespace modGlobal;

namespace {

// Disabled when no album is open, in this order; then the tool buttons.
const char* const kAlbumMenus[] = {
    "mnuCopyPages",   "mnuChangePages", "mnuChangeBackgrounds", "mnuChangeBorders", "mnuChangeBordersTxt",
    "mnuChangePrinting", "mnuChangeCover", "mnuChangeBinding", "mnuStandardStyle", "mnuSave",
    "mnuSaveAs",      "mnuClose",       "mnuOrder",             "mnuBatch1",        "mnuBatch2",
    "mnuPrintPreview",
};
const int kAlbumButtons[] = {4, 6, 7, 10, 11, 16};

} // namespace

bool frmVendaro::IsInstalledWindow() const { return modGlobal::MainWindow() == this; }

// A picked-up object goes into the document before it is exchanged.
void frmVendaro::UndoRedoStarting(platform::Guard& g) {
    if (IsInstalledWindow()) g.Step([&] { CommitPickUp(); });
}

// The grid again on the view that shows it, and page and cover repainted.
void frmVendaro::UndoRedoFinished(platform::Guard& g) {
    if (!IsInstalledWindow()) return;
    const View view = ShownView();
    if (view == View::Page && bSnap2Grid)
        g.Step([&] { DrawGrid(static_cast<int16_t>(iGridSize)); });
    else if (view == View::CoverPart && bSnap2Grid)
        g.Step([&] { DrawGridCvr(static_cast<int16_t>(iGridSize)); });
    g.Step([&] { RefreshPage(); });
    g.Step([&] { RefreshCover(); });
}

// The layout strip again when the layouts offered may differ; the view tabs, the cover canvases and
// the binding marks always, for the new cover code.
void frmVendaro::CoverTypeChanged(platform::Guard& g, bool layoutTypeChanged) {
    if (!IsInstalledWindow()) return;
    if (layoutTypeChanged) g.Step([&] { RebuildStyles(); });
    g.Step([] { modVendaroExtra::CreateTabs(); });
}

// A calendar's first month and year again from the root; the overview's captions name the months
// from them. The page the caption pass walks to stays the current one.
void frmVendaro::AlbumAttributesChanged(platform::Guard& g) {
    if (!IsInstalledWindow()) return;
    modVendaroExtra::ReadCalendarStart(g);
    if (ShownView() != View::Overview) return;
    const int16_t current = iCurPage;
    g.Step([&] { SetOverviewCaptions(); });
    iCurPage = current;
}

// Printed on one side, the strip counts the sheets' fronts: 1, 3, 5, ...
void frmVendaro::PageNumberingChanged(platform::Guard& g) {
    if (!IsInstalledWindow()) return;
    for (int i = 1; i <= iPages; ++i)
        g.Step([&] { SetPageButtonCaption(i, sPage + u' ' + platform::CStr(bRectoOnly ? 2 * i - 1 : i)); });
}

void frmVendaro::UndoAvailable(platform::Guard& g, bool available) {
    if (!IsInstalledWindow()) return;
    g.Step([&] {
        SetMenuEnabled(QStringLiteral("mnuUndo"), available);
        SetToolButtonEnabled(13, available);
    });
}

void frmVendaro::RedoAvailable(platform::Guard& g, bool available) {
    if (!IsInstalledWindow()) return;
    g.Step([&] {
        SetMenuEnabled(QStringLiteral("mnuRedo"), available);
        SetToolButtonEnabled(14, available);
    });
}

// The changed marker, once, at the end of the title while the album is unsaved.
void frmVendaro::UnsavedChanged(platform::Guard& g, bool unsaved) {
    if (!IsInstalledWindow()) return;
    g.Step([&] {
        const QString marker = u' ' + sChanged;
        const QString title = Caption();
        if (unsaved && !title.endsWith(marker)) SetCaption(title + marker);
        if (!unsaved && title.endsWith(marker)) SetCaption(title.left(title.size() - marker.size()));
    });
}

void frmVendaro::WorkChanged(platform::Guard&, bool working) {
    if (IsInstalledWindow()) SetBusy(working);
}

void frmVendaro::LastPictureFolderLoaded(platform::Guard&, const QString& folder) {
    if (IsInstalledWindow()) SetFolderView(folder);
}

void frmVendaro::NoAlbumOpen(platform::Guard& g) {
    if (!IsInstalledWindow()) return;
    for (const char* menu : kAlbumMenus) g.Step([&] { SetMenuEnabled(QString::fromLatin1(menu), false); });
    for (const int button : kAlbumButtons) g.Step([&] { SetToolButtonEnabled(button, false); });
    g.Step([&] { SetMenuVisible(QStringLiteral("mnuAddBackground"), false); });
    g.Step([&] { SetMenuVisible(QStringLiteral("mnuAddPanoramPic"), false); });
}
