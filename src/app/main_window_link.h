#pragma once
// What the catalogue, the document store, album creation and the settings dialog need of the main
// editor window, in four roles: its menus and title, its overview and canvases, the picture browser's
// thumbnail pane, and the dialogs that follow a new album. A caller asks for the role it needs; until
// the window installs itself (and in tests, with a recording double) there is none and the calls are
// skipped. What the document store changes it announces (document/document_changes.h); the window
// observes, so the store does not rebuild views through these roles.
//
// The drawing calls exist because this area is the lowest one: the main window forwards them to the
// painters of the imaging and editor areas, with its own canvases.

#include <QString>

#include <cstdint>

namespace platform {
class DrawingSurface;
class Guard;
class ThumbnailView;
}

namespace modGlobal {

// What the tab strip over the editor area shows; None before its tabs exist.
enum class View { None, Overview, Page, CoverPart };

// Menu items and tool buttons of the main window, by name ("mnuChangePages") or 1-based index, its
// title and its busy state.
class MenusAndTitle {
public:
    virtual ~MenusAndTitle() = default;
    virtual void SetMenuVisible(const QString& name, bool visible) = 0;
    virtual bool MenuVisible(const QString& name) const = 0;
    virtual void SetMenuCaption(const QString& name, const QString& caption) = 0;
    virtual void SetMenuEnabled(const QString& name, bool enabled) = 0;
    virtual void SetToolButtonEnabled(int index, bool enabled) = 0;   // Toolbar1, 1-based
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // The hourglass, with menus and tool buttons off.
    virtual void SetBusy(bool busy) = 0;
};

// The tab strip's views, the page overview with its strip, the canvases of pages and cover parts and
// the painters on them.
class Canvases {
public:
    virtual ~Canvases() = default;

    // What the window shows and what was pressed last: queries only. What an edit changes reaches the
    // canvases as the document's announcements (document/document_changes.h), which the window's
    // sides follow.

    // The key of the tab selected over the editor area: "tab1" overview, "tab2" one page, "tab3".. cover.
    virtual QString SelectedTabKey() const = 0;
    // The views ask these rather than the keys.
    View ShownView() const;
    // The cover part whose tab is selected (1 for "tab3"); 0 while no cover part is shown.
    int ShownCoverPart() const;
    virtual int CurrentCoverPart() const = 0;
    // The fixed text and the picture frame pressed last, by control index (0 before the first press).
    virtual int16_t PressedFixedText() const = 0;
    virtual int16_t PressedPictureFrame() const = 0;
    // The text colour of fixed-text label n of the pages; raises 340 while it is not loaded.
    virtual int32_t FixedTextColour(int label) const = 0;
    // The text frame pressed last, by control index (0 before the first press).
    virtual int16_t PressedTextFrame() const = 0;
    // The background library's folder for page (or, on a cover tab, cover part) n.
    virtual QString BackgroundFolder(int n) = 0;
};

// The picture browser: its folder tree, its tabs and the thumbnail pane's live layout and look.
class ThumbnailPane {
public:
    virtual ~ThumbnailPane() = default;
    virtual void SetFolderView(const QString& path) = 0;              // the picture folder tree
    virtual QString SelectedPictureFolder() const = 0;
    virtual QString BrowserTabKey() const = 0;                         // "tab1" pictures, "tab2" clip-art
    // The folder of the shown tab's tree, the one the pane lists: the picture tree's on the pictures
    // tab, the clip-art tree's on the clip-art tab. A refill of the pane takes this one.
    virtual QString ShownBrowserFolder() const = 0;
    virtual void RefreshThumbnails() = 0;
    bool BrowserShowsPictures() const;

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
    // Gives a pane of another window what makes the thumbnails (and keeps their cache file).
    virtual void SetThumbnailMaker(platform::ThumbnailView& pane) = 0;
    // Rows and columns from the pane's size, when the automatic layout is on.
    virtual void ArrangeThumbs() = 0;
    // The pane forgets its folder, so that the next fill reads it again.
    // The refresh command: thumbnails again when the browser shows pictures, page and cover repainted.
    virtual void mnuRefresh_Click() = 0;
};

// The windows that follow a new album and the file commands (modal).
class FollowUpDialogs {
public:
    virtual ~FollowUpDialogs() = default;
    virtual void ShowQuickstart() = 0;
    virtual void ShowStyleStandard() = 0;
    virtual void ShowBackground() = 0;
    // The picture editor opened on a picture of the user's own for the page or cover part shown,
    // to store it as a new background.
    virtual void AddOwnBackground(const QString& path) = 0;
    virtual void ShowNewAlbumWizard() = 0;
    virtual void ShowStartDialog() = 0;
    virtual void ShowOrder(int index) = 0;
};

// The main window in all its roles, as it installs itself.
class MainWindowLink : public MenusAndTitle, public Canvases, public ThumbnailPane, public FollowUpDialogs {};

// The installed window, or nullptr; and each of its roles, nullptr while none is installed.
MainWindowLink* MainWindow();
void SetMainWindow(MainWindowLink* window);
MenusAndTitle* WindowMenus();
Canvases* WindowCanvases();
ThumbnailPane* WindowThumbnails();
FollowUpDialogs* WindowDialogs();

// What the installed window shows: View::None while none is installed.
View ShownViewOfWindow();

} // namespace modGlobal
