/*
 * Takes the main window's place behind modGlobal::MainWindow() and listens to the document store,
 * so that code under test runs without a real window and a test can read afterwards what was asked
 * of it. Setters keep their values in public fields, which a test may also fill beforehand, and
 * the getters answer from those same fields. Actions append a line of text to calls, in the order
 * they arrive. Some announcements are logged under their own name, others are turned into the
 * window's own calls. ScopedMainWindow ties the installing and removing of a recorder to a scope.
 */
#pragma once
// A stand-in for the main editor window in all its roles: keeps menu states, the title, the
// thumbnail pane's values, the selected tab and the canvases a test hands it, and records every call.
// It observes the document store from its construction and records the announcements
// ("PartChanged(page 2)", "PartChanged(cover 2)", "DocumentReplaced", "PageAdded(21,laid out)",
// "PageCountChanged(added)", ...)
// while it is the installed window.

#include "app/edition.h"
#include "app/loaded_texts.h"
#include "app/main_window_link.h"
#include "app/settings_state.h"
#include "document/album_spec.h"
#include "document/album_state.h"
#include "document/document_changes.h"
#include "platform/errors.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <functional>

namespace testsupport {

// Calls made straight on the window are taken whether or not it is installed; only the
// announcements are filtered by Installed(). Two recorders may therefore live at once, and just
// the installed one logs what the store announces.
class RecordingMainWindow : public modGlobal::MainWindowLink, public modGlobal::DocumentObserver {
public:
    RecordingMainWindow() { modGlobal::AddDocumentObserver(this); }
    // The store was handed this object's address, so it must be taken out again before the object
    // is gone.
    ~RecordingMainWindow() override { modGlobal::RemoveDocumentObserver(this); }
    // A copy would not run the constructor that registers it, yet its destructor would still ask
    // the store to remove it.
    RecordingMainWindow(const RecordingMainWindow&) = delete;
    RecordingMainWindow& operator=(const RecordingMainWindow&) = delete;

    // Read it through MenuVisible(), which answers true for a name that was never set. Indexing an
    // absent name with [] inserts false, and the menu counts as hidden from then on.
    QHash<QString, bool> visible;     // menu name -> Visible (menus start visible)
    QHash<QString, QString> captions; // menu name -> Caption
    QString title;
    // Kept apart from calls, so neither list shows how busy changes and other calls interleave;
    // onBusy can.
    QStringList busy;                 // "SetBusy(1)", "SetBusy(0)" in order
    QStringList calls;                // "RefreshThumbnails", "ShowBackground", "PageAdded(21)", ...
    QString pictureFolder;
    // The thumbnail pane.
    int16_t thumbCols = 4, thumbRows = 3, thumbSize = 100;
    bool thumbShowFileNames = true;
    int16_t thumbSort = 1;
    QString tabKey = QStringLiteral("tab1");
    QHash<int, QString> backgroundFolders; // page -> its background library's folder
    // Borrowed pointers: the test owns the surfaces and must keep them alive while code may draw
    // on them. A number with no entry is answered with nullptr.
    QHash<int, platform::DrawingSurface*> pageCanvases, coverCanvases;
    QStringList cleared;              // the canvases whose drawn layer was wiped: "page 1", "cover 2"

    void SetMenuVisible(const QString& name, bool v) override { visible[name] = v; }
    bool MenuVisible(const QString& name) const override { return visible.value(name, true); }
    void SetMenuCaption(const QString& name, const QString& c) override { captions[name] = c; }
    QString Caption() const override { return title; }
    void SetCaption(const QString& c) override { title = c; }
    void RefreshThumbnails() override { calls << QStringLiteral("RefreshThumbnails"); }
    QString SelectedPictureFolder() const override { return pictureFolder; }
    // Empty whenever BrowserShowsPictures() is false, even if the test has set pictureFolder;
    // SelectedPictureFolder() gives the folder in either case.
    QString ShownBrowserFolder() const override { return BrowserShowsPictures() ? pictureFolder : QString(); }
    void ShowQuickstart() override { calls << QStringLiteral("ShowQuickstart"); }
    void ShowStyleStandard() override { calls << QStringLiteral("ShowStyleStandard"); }
    void ShowBackground() override { calls << QStringLiteral("ShowBackground"); }

    int16_t ThumbCols() const override { return thumbCols; }
    // Stores and logs: after SetThumbCols(5), ThumbCols() answers 5 and calls ends with
    // "SetThumbCols(5)". Setting the same value again is logged again.
    void SetThumbCols(int16_t v) override { thumbCols = v; calls << QStringLiteral("SetThumbCols(%1)").arg(v); }
    int16_t ThumbRows() const override { return thumbRows; }
    void SetThumbRows(int16_t v) override { thumbRows = v; calls << QStringLiteral("SetThumbRows(%1)").arg(v); }
    int16_t ThumbSize() const override { return thumbSize; }
    void SetThumbSize(int16_t v) override { thumbSize = v; calls << QStringLiteral("SetThumbSize(%1)").arg(v); }
    bool ThumbShowFileNames() const override { return thumbShowFileNames; }
    // Neither this setter nor SetThumbSort leaves a line in calls, so a test checks the field
    // itself.
    void SetThumbShowFileNames(bool v) override { thumbShowFileNames = v; }
    void SetThumbSort(int16_t v) override { thumbSort = v; }
    void CreatePicThumbs(const QString& folder) override { calls << QStringLiteral("CreatePicThumbs(%1)").arg(folder); }
    void ArrangeThumbs() override { calls << QStringLiteral("ArrangeThumbs"); }
    void mnuRefresh_Click() override { calls << QStringLiteral("mnuRefresh_Click"); }
    QString SelectedTabKey() const override { return tabKey; }
    platform::DrawingSurface* PageCanvas(int page) { return pageCanvases.value(page, nullptr); }
    platform::DrawingSurface* CoverCanvas(int part) { return coverCanvases.value(part, nullptr); }
    // Only notes the request in cleared; the surface in pageCanvases is not touched, and its
    // pixels stay as they were.
    void ClearPageDrawing(int page) { cleared << QStringLiteral("page %1").arg(page); }
    void ClearCoverDrawing(int part) { cleared << QStringLiteral("cover %1").arg(part); }
    std::function<void(bool)> onBusy;   // told of each busy change, if a test needs the order
    void SetBusy(bool b) override {
        busy << QStringLiteral("SetBusy(%1)").arg(b ? 1 : 0);
        // Runs after the change was added to busy, so the callback already finds it there; looking
        // at calls from inside it tells which calls came before the change. Calling an empty
        // std::function would throw, hence the test.
        if (onBusy) onBusy(b);
    }
    void DrawGrid(int16_t size) { calls << QStringLiteral("DrawGrid(%1)").arg(size); }
    void DrawGridCvr(int16_t size) { calls << QStringLiteral("DrawGridCvr(%1)").arg(size); }

    void UnloadPage(int16_t page) { calls << QStringLiteral("UnloadPage(%1)").arg(page); }

    // Menus and tool buttons, the browser's tabs, the views' rebuilds and the file commands' windows.
    QHash<QString, bool> enabled;     // menu name -> Enabled (menus start enabled)
    QHash<int, bool> buttons;         // tool button -> Enabled
    QHash<int, QString> pageButtonCaptions;
    QString browserTabKey = QStringLiteral("tab1");
    int coverPart = 1;
    // Leaves no line in calls: what was switched shows in enabled and buttons, and only the last
    // state of each is kept.
    void SetMenuEnabled(const QString& name, bool v) override { enabled[name] = v; }
    void SetToolButtonEnabled(int i, bool v) override { buttons[i] = v; }
    void SetFolderView(const QString& p) override { calls << QStringLiteral("SetFolderView(%1)").arg(p); }
    QString BrowserTabKey() const override { return browserTabKey; }
    void RefreshPage() { calls << QStringLiteral("RefreshPage"); }
    void RefreshCover() { calls << QStringLiteral("RefreshCover"); }
    // Its own, as the window's: a test may commit a pick-up of its own.
    virtual void CommitPickUp() { calls << QStringLiteral("CommitPickUp"); }
    void CreatePage(int p, bool o) { calls << QStringLiteral("CreatePage(%1,%2)").arg(p).arg(o ? 1 : 0); }
    void SaveThumb(int p) { calls << QStringLiteral("SaveThumb(%1)").arg(p); }
    int16_t pressedFixedText = 0, pressedPictureFrame = 0;
    QHash<int, int32_t> fixedTextColours; // the loaded labels
    int16_t PressedFixedText() const override { return pressedFixedText; }
    int16_t PressedPictureFrame() const override { return pressedPictureFrame; }
    int32_t FixedTextColour(int label) const override {
        // A label must be put into fixedTextColours before it is asked for. One that is absent
        // raises the control array error, since value() alone would pass it off as colour 0.
        if (!fixedTextColours.contains(label)) platform::Raise(platform::errControlArrayElement);
        return fixedTextColours.value(label);
    }
    int16_t pressedTextFrame = 0;
    int16_t PressedTextFrame() const override { return pressedTextFrame; }
    void DrawHolesAndLines(int p) { calls << QStringLiteral("DrawHolesAndLines(%1)").arg(p); }
    QString BackgroundFolder(int n) override { return backgroundFolders.value(n); }
    void AddOwnBackground(const QString& path) override { calls << QStringLiteral("AddOwnBackground(%1)").arg(path); }
    void SetThumbnailMaker(platform::ThumbnailView&) override { calls << QStringLiteral("SetThumbnailMaker"); }
    void UnloadCover(int c) { calls << QStringLiteral("UnloadCover(%1)").arg(c); }
    void CreateCover(int c) { calls << QStringLiteral("CreateCover(%1)").arg(c); }
    void DrawHolesAndLinesCvr(int c) { calls << QStringLiteral("DrawHolesAndLinesCvr(%1)").arg(c); }
    int CurrentCoverPart() const override { return coverPart; }
    // The window's answers to a new cover type: the layout strip, the view tabs.
    void RebuildStyles() { calls << QStringLiteral("RebuildStyles"); }
    void RebuildTabs() { calls << QStringLiteral("RebuildTabs"); }
    void SetPageButtonCaption(int p, const QString& c) { pageButtonCaptions[p] = c; }
    void UnloadStyles() { calls << QStringLiteral("UnloadStyles"); }
    void ResetTabsToOverview(const QString& o, const QString& p) {
        // Both texts go in with a single arg() call, so a "%1" or "%2" inside the first is not
        // mistaken for a place to fill.
        calls << QStringLiteral("ResetTabsToOverview(%1,%2)").arg(o, p);
    }
    void ShowNewAlbumWizard() override { calls << QStringLiteral("ShowNewAlbumWizard"); }
    void ShowStartDialog() override { calls << QStringLiteral("ShowStartDialog"); }
    void ShowOrder(int i) override { calls << QStringLiteral("ShowOrder(%1)").arg(i); }

    // The announcements of the document store.
    std::function<void(const modGlobal::PartPlace&)> onPartChanged;
    void PartChanged(platform::Guard&, const modGlobal::PartPlace& part) override {
        if (!Installed()) return;
        calls << QStringLiteral("PartChanged(%1 %2)").arg(part.cover ? QStringLiteral("cover") : QStringLiteral("page")).arg(part.number);
        // Called after the line was logged, so a callback that looks at calls finds this change as
        // its last entry.
        if (onPartChanged) onPartChanged(part);
    }
    void DocumentClosed(platform::Guard&) override {
        if (!Installed()) return;
        calls << QStringLiteral("DocumentClosed");
        // Replaces the whole title, so a marker added by UnsavedChanged goes with it.
        SetCaption(modGlobal::sBrandName);
    }
    void ViewsReset(platform::Guard&) override {
        if (Installed()) calls << QStringLiteral("ViewsReset");
    }
    void ViewSettingsChanged(platform::Guard&) override {
        if (Installed()) calls << QStringLiteral("ViewSettingsChanged");
    }
    void BrowserSettingsChanged(platform::Guard&) override {
        if (Installed()) calls << QStringLiteral("BrowserSettingsChanged");
    }
    void DocumentReplaced(platform::Guard&) override {
        if (Installed()) calls << QStringLiteral("DocumentReplaced");
    }
    void PageAdded(platform::Guard&, int page, bool laidOut) override {
        // The second argument brings its own comma: page 21 gives "PageAdded(21,laid out)" when
        // laid out and "PageAdded(21)" when not.
        if (Installed()) calls << QStringLiteral("PageAdded(%1%2)").arg(page).arg(laidOut ? QStringLiteral(",laid out") : QString());
    }
    void PageRemoved(platform::Guard&, int page) override {
        if (Installed()) calls << QStringLiteral("PageRemoved(%1)").arg(page);
    }
    void PagesRebuilt(platform::Guard&) override {
        if (Installed()) calls << QStringLiteral("PagesRebuilt");
    }
    void PageCountChanged(platform::Guard&, modGlobal::PageCountChange how) override {
        if (!Installed()) return;
        using modGlobal::PageCountChange;
        // Whatever is neither Added nor Removed is logged as "rebuilt", so a value added to the
        // enumeration would show up under that word until it gets a branch here.
        calls << QStringLiteral("PageCountChanged(%1)")
                     .arg(how == PageCountChange::Added     ? QStringLiteral("added")
                          : how == PageCountChange::Removed ? QStringLiteral("removed")
                                                            : QStringLiteral("rebuilt"));
    }

    // Announcements the window answers with calls of its own: answered here as the main window does
    // (editor/frm_vendaro_document_changes.cpp), so that the calls are recorded in the window's order.
    void UndoRedoStarting(platform::Guard&) override {
        // Goes through the virtual method, so a derived recorder's own commit runs here in place
        // of the logged line.
        if (Installed()) CommitPickUp();
    }
    void UndoRedoFinished(platform::Guard&) override {
        if (!Installed()) return;
        // The grid comes before both refreshes, and only for a page or cover part view with
        // snapping on. With grid size 10 in the page view, calls gains "DrawGrid(10)",
        // "RefreshPage", "RefreshCover"; with snapping off, just the last two.
        const modGlobal::View view = ShownView();
        if (view == modGlobal::View::Page && modGlobal::bSnap2Grid) DrawGrid(static_cast<int16_t>(modGlobal::iGridSize));
        else if (view == modGlobal::View::CoverPart && modGlobal::bSnap2Grid) DrawGridCvr(static_cast<int16_t>(modGlobal::iGridSize));
        RefreshPage();
        RefreshCover();
    }
    void CoverTypeChanged(platform::Guard&, bool layoutTypeChanged) override {
        if (!Installed()) return;
        // The layout strip is rebuilt only when the layout type changed too, and then ahead of the
        // tabs, which are rebuilt either way.
        if (layoutTypeChanged) RebuildStyles();
        RebuildTabs();
    }
    void PageNumberingChanged(platform::Guard&) override {
        if (!Installed()) return;
        // Pages count from 1. With bRectoOnly each page takes an odd number: page 3 is captioned
        // with 2 * 3 - 1 = 5, otherwise with 3. Captions of pages beyond iPages are left from
        // earlier calls.
        for (int i = 1; i <= modGlobal::iPages; ++i)
            SetPageButtonCaption(i, modGlobal::sPage + u' ' + QString::number(modGlobal::bRectoOnly ? 2 * i - 1 : i));
    }
    void UndoAvailable(platform::Guard&, bool on) override {
        if (!Installed()) return;
        SetMenuEnabled(QStringLiteral("mnuUndo"), on);
        // The button is switched along with the menu, 13 for undo here and 14 for redo below; a
        // test can check both in buttons and enabled.
        SetToolButtonEnabled(13, on);
    }
    void RedoAvailable(platform::Guard&, bool on) override {
        if (!Installed()) return;
        SetMenuEnabled(QStringLiteral("mnuRedo"), on);
        SetToolButtonEnabled(14, on);
    }
    void UnsavedChanged(platform::Guard&, bool unsaved) override {
        if (!Installed()) return;
        // The blank belongs to the marker, so removing it gives back the exact earlier title. The
        // endsWith() tests make repeated announcements harmless: with sChanged as "*", "Album"
        // becomes "Album *" once, however often unsaved is announced, and "Album" again
        // afterwards.
        const QString marker = u' ' + modGlobal::sChanged;
        if (unsaved && !title.endsWith(marker)) title += marker;
        if (!unsaved && title.endsWith(marker)) title.chop(marker.size());
    }
    void WorkChanged(platform::Guard&, bool working) override {
        // Passed on to SetBusy(), so it appears in busy and reaches onBusy, but adds nothing to
        // calls.
        if (Installed()) SetBusy(working);
    }
    void LastPictureFolderLoaded(platform::Guard&, const QString& folder) override {
        // Logged as the call the window makes, "SetFolderView(...)", not under the announcement's
        // name.
        if (Installed()) SetFolderView(folder);
    }
    void NoAlbumOpen(platform::Guard&) override {
        if (Installed()) calls << QStringLiteral("NoAlbumOpen");
    }

private:
    // Asked anew at each announcement, so a recorder starts and stops logging at the moment it is
    // installed or replaced.
    bool Installed() const { return modGlobal::MainWindow() == this; }
};

// Installs a recorder for the lifetime of a scope.
class ScopedMainWindow {
public:
    // The member is built before this body runs, so the recorder already observes the store when
    // it becomes the main window.
    ScopedMainWindow() { modGlobal::SetMainWindow(&window); }
    // Runs before the member is destroyed, so MainWindow() never points at a dead recorder. It
    // leaves no window installed, not the one from before, so a scope nested in another ends the
    // outer one's recording too.
    ~ScopedMainWindow() { modGlobal::SetMainWindow(nullptr); }
    RecordingMainWindow window;
};

} // namespace testsupport
