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
    virtual void EmptyStack() = 0;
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
    // The canvas of page n (0 the overview) and of cover part n; nullptr when there is none.
    virtual platform::DrawingSurface* PageCanvas(int page) = 0;
    virtual platform::DrawingSurface* CoverCanvas(int part) = 0;
    virtual void SetBusy(bool busy) = 0;

    // Painters on the canvas of a page, and the snapping grid on the current page or cover part.
    virtual void DrawGradient(int page, bool horizontal, int r1, int g1, int b1, int r2, int g2, int b2) = 0;
    virtual void DrawPattern(int page, const QString& file) = 0;
    virtual void DrawGrid(int16_t size) = 0;
    virtual void DrawGridCvr(int16_t size) = 0;
};

// The installed window, or nullptr.
MainWindowLink* MainWindow();
void SetMainWindow(MainWindowLink* window);

} // namespace modGlobal
