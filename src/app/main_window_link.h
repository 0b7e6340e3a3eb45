#pragma once
// What the catalogue, the document store, album creation and the settings dialog need of the main
// editor window and of the dialogs that follow a new album. The main window implements this
// interface and installs itself; until it does (and in tests, with a recording double) the calls are
// skipped.
//
// The drawing calls exist because this area is the lowest one: the main window forwards them to the
// painters of the imaging and editor areas, with its own canvases.

#include <QString>

#include <cstdint>

namespace platform {
class DrawingSurface;
}

namespace modGlobal {

// What the tab strip over the editor area shows; None before its tabs exist.
enum class View { None, Overview, Page, CoverPart };

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // Menu items of the main window, by name ("mnuChangePages").
    virtual void SetMenuVisible(const QString& name, bool visible) = 0;
    virtual bool MenuVisible(const QString& name) const = 0;
    virtual void SetMenuCaption(const QString& name, const QString& caption) = 0;

    // The main window's title.
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;

    // Steps of opening a newly created album in the editor.
    virtual void CreatePageThumbs() = 0;
    virtual void ArrangePages() = 0;
    virtual void SelectPage(int page) = 0;        // the page strip's button of that page
    virtual void RefreshThumbnails() = 0;         // the picture browser's thumbnail pane
    virtual QString SelectedPictureFolder() const = 0;

    // The dialogs shown after a new album is created (modal).
    virtual void ShowQuickstart() = 0;
    virtual void ShowStyleStandard() = 0;
    virtual void ShowBackground() = 0;

    // The picture browser's thumbnail pane: its live layout and look.
    virtual int16_t ThumbCols() const = 0;
    virtual void SetThumbCols(int16_t cols) = 0;
    virtual int16_t ThumbRows() const = 0;
    virtual void SetThumbRows(int16_t rows) = 0;
    virtual int16_t ThumbSize() const = 0;          // in the pane's own unit
    virtual void SetThumbSize(int16_t size) = 0;
    virtual bool ThumbShowFileNames() const = 0;
    virtual void SetThumbShowFileNames(bool show) = 0;
    virtual void SetThumbSort(int16_t order) = 0;   // 1 by file name, 2 by date
    // Fills the pane with the pictures of a folder (nothing for an empty or missing folder).
    virtual void CreatePicThumbs(const QString& folder) = 0;
    // Rows and columns from the pane's size, when the automatic layout is on.
    virtual void ArrangeThumbs() = 0;
    // The refresh command: thumbnails again when the browser shows pictures, page and cover repainted.
    virtual void mnuRefresh_Click() = 0;

    // The key of the tab selected over the editor area: "tab1" overview, "tab2" one page, "tab3".. cover.
    virtual QString SelectedTabKey() const = 0;
    // The views ask these rather than the keys.
    View ShownView() const;
    // The cover part whose tab is selected (1 for "tab3"); 0 while no cover part is shown.
    int ShownCoverPart() const;
    // The canvas of page n (0 the overview) and of cover part n; nullptr when there is none.
    virtual platform::DrawingSurface* PageCanvas(int page) = 0;
    virtual platform::DrawingSurface* CoverCanvas(int part) = 0;
    // The drawn layer of page n's canvas and of cover part n's wiped (the snap grid); none, nothing.
    virtual void ClearPageDrawing(int page) = 0;
    virtual void ClearCoverDrawing(int part) = 0;
    virtual void SetBusy(bool busy) = 0;

    // Painters on the canvas of a page, and the snapping grid on the current page or cover part.
    virtual void DrawGradient(int page, bool horizontal, int r1, int g1, int b1, int r2, int g2, int b2) = 0;
    virtual void DrawPattern(int page, const QString& file) = 0;
    virtual void DrawGrid(int16_t size) = 0;
    virtual void DrawGridCvr(int16_t size) = 0;

    // The page overview while pages are added or removed: the page controls of page n (its canvas,
    // strip button and, with a theme, the foreground filling the canvas), loaded from element 0 and
    // shown.
    virtual int16_t PagesShown() const = 0;   // strip buttons above the template
    virtual void LoadPage(int16_t page, const QString& toolTip, bool foreground) = 0;
    virtual void SetPageButton(int16_t page, const QString& picture, const QString& caption) = 0;
    // The frame controls of page n; its canvas stays.
    virtual void UnloadPage(int16_t page) = 0;
    // Page n leaves the overview: its canvas, strip button and foreground (missing ones are passed over).
    virtual void UnloadPageControls(int16_t page) = 0;
    virtual void UnloadPages() = 0;
    virtual void SetOverviewCaptions() = 0;
    virtual void SetPageTabCaption(const QString& caption) = 0;
    // Layout number `layout` of domStyles onto page n, drawn into its canvas.
    virtual void SetStyleOnPage(int16_t layout, int16_t page) = 0;
    // The thumbnail pane forgets its folder, so that the next fill reads it again.
    virtual void ClearThumbFolder() = 0;
    // Copies the current page onto the matching page of every other card.
    virtual void mnuCopyPageAll_Click() = 0;

    // What the document store needs for opening, closing and undoing an album and for the file
    // commands. Each does nothing until the editor window provides it.
    virtual void SetMenuEnabled(const QString& /*name*/, bool /*enabled*/) {}
    virtual void SetToolButtonEnabled(int /*index*/, bool /*enabled*/) {}   // Toolbar1, 1-based
    virtual void SetFolderView(const QString& /*path*/) {}                   // the picture folder tree
    virtual QString BrowserTabKey() const { return QStringLiteral("tab1"); } // "tab1" pictures, "tab2" clip-art
    bool BrowserShowsPictures() const;
    virtual void RefreshPage() {}
    virtual void RefreshCover() {}
    // A picked-up object is committed to the document (nothing when none is picked up).
    virtual void CommitPickUp() {}
    // Page n (1-based) or cover part n rebuilt from the document, with its picture list; the page
    // bitmap renewed; binding marks and guide lines drawn.
    virtual void CreatePage(int /*page*/, bool /*overview*/) {}
    virtual void SaveThumb(int /*page*/) {}
    virtual void DrawHolesAndLines(int /*page*/) {}
    virtual void UnloadCover(int /*part*/) {}
    virtual void CreateCover(int /*part*/) {}
    virtual void DrawHolesAndLinesCvr(int /*part*/) {}
    virtual int CurrentCoverPart() const { return 1; }
    // After a change of the cover type: the layout strip and the view tabs again.
    virtual void RebuildStylesAndTabs() {}
    virtual void SetPageButtonCaption(int /*page*/, const QString& /*caption*/) {}
    // Closing the album: the layout chooser unloaded; the tabs back to overview and page, the overview
    // shown, the strips' scroll bars reset.
    virtual void UnloadStyles() {}
    virtual void ResetTabsToOverview(const QString& /*overviewCaption*/, const QString& /*pageCaption*/) {}
    // The windows that follow the file commands (modal).
    virtual void ShowNewAlbumWizard() {}
    virtual void ShowStartDialog() {}
    virtual void ShowOrder(int /*index*/) {}
};

// The installed window, or nullptr.
MainWindowLink* MainWindow();
void SetMainWindow(MainWindowLink* window);

} // namespace modGlobal
