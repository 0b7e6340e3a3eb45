#pragma once
// The main editor window. It carries the start-up that the whole program hangs on (platform check,
// splash window, end of the run on a required update, title), and the window's shell: the menu tree
// with its pop-up menus, the tool bar, the two tab strips, the panes with their splitters and the
// page overview grid. The panes that later work fills (folder trees, thumbnails, canvases, layout
// strip) are empty placeholders here.
//
// The window installs itself as the main-window link while it is loaded, so that the lower areas can
// reach its menus, title, grids and tool buttons. The run ends when this window unloads.
//
// The pane and grid arithmetic are pure functions below, so that they can be checked without a window.

#include "app/main_window_link.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/toolbar.h"

#include <QRect>

#include <map>
#include <optional>
#include <vector>

namespace frmVendaroLayout {

// What the pane layout reads, in twips of the window's inner area.
struct PaneInput {
    int W = 0, H = 0;       // the window's inner size
    int T = 0;              // tool bar height while it is shown, else 0
    int CL = 0;             // left edge of TabStrip2's client area within the strip
    int tabTop = 0;         // top of TabStrip2's client area below the strip's top (tab row and border)
    int FW = 0, FH = 0;     // the folder box, after the minimum
    int thumbPos = 0;       // 0 left column, 1 top band
    bool thumbnails = true;
    bool splitterDrag = false;
};

// Where the panes go. An empty optional: the pane is not moved.
struct PaneRects {
    std::optional<QRect> tabStrip2, picResize, picResizeH, picThumb, picResizeV, tabStrip1;
};

// The minimum folder box: 1500 x 500 twips.
QSize MinimumFolderBox(QSize box);
PaneRects LayoutPanes(const PaneInput& in);

// The page overview grid: cell w x h pixels, `pages` buttons, a page area of the given inner width
// with its scroll bar. No columns (0) means the grid stays as it is.
struct PageGrid {
    int columns = 0;
    std::vector<QPoint> cells;   // top left of the button of page 1, 2...
    QSize sheet;                 // picSlidePage
};
PageGrid ArrangeGrid(int innerWidth, int scrollBarWidth, int w, int h, int pages);
// Thumbnail columns (or rows) of a pane `twips` long for cells of `cellPixels` (0: not set).
std::optional<int> ThumbCount(double twips, int cellPixels, double twipsPerPixel);

// Ratios stored as text: written with a point, read with a point or a comma.
QString RatioToText(float ratio);
std::optional<float> RatioFromText(const QString& text);

} // namespace frmVendaroLayout

namespace frmVendaroKeys {

// What a key does in the window's own key handler; the shift state does not matter.
enum class Command { None, PreviousPage, NextPage, LastPage, FirstPage, NudgeLeft, NudgeUp, NudgeRight, NudgeDown };
// zoomed: the page or the cover view is zoomed; held: the selection frame holds an object;
// textFocus: the focus is in one of the plain text boxes (the coordinate boxes).
Command CommandFor(int keyCode, bool zoomed, bool held, bool textFocus);

} // namespace frmVendaroKeys

class frmVendaro : public platform::FormOf<frmVendaro>, public modGlobal::MainWindowLink {
public:
    frmVendaro() : FormOf(QStringLiteral("frmVendaro")) {}

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Resize() override;
    void picResize_Resize();

    // The busy state around long work: the hourglass, the menus and the browser's trees off, and the
    // tool bar and tab strips take no commands. It counts: only the NotBusy that matches the first
    // Busy frees the window, so an inner pair cannot re-enable it while the outer work still runs.
    void Busy();
    void NotBusy();
    int BusyDepth() const { return m_busyDepth; }
    bool IsBusy() const { return m_busyDepth > 0; }

    // Page turning; waiting for the page navigation.
    void FirstPage() {}
    void PreviousPage() {}
    void NextPage() {}
    void LastPage() {}
    // The selection frame and its read-outs; waiting for the selection frame and the guide lines.
    QString picDynTag() const { return {}; }
    bool FocusInPlainTextBox() const { return false; }
    void MoveSelectionFrame(int /*dxTwips*/, int /*dyTwips*/) {}
    void GetWidthHeight() {}
    void HelpLinesMove() {}

    // Menu items by name ("mnuSave"; control-array elements as "mnuSubOrder(1)"); null when none.
    platform::MenuItem* Menu(const QString& name) const;

    // --- tool bar and image lists ---
    platform::Toolbar* Toolbar1 = nullptr;
    platform::ControlArray<platform::ImageList> iml32;

    // --- panes ---
    platform::TabStrip* TabStrip2 = nullptr;
    platform::PictureBox* picResize = nullptr;
    platform::PictureBox* FT1 = nullptr;
    platform::PictureBox* FT2 = nullptr;
    platform::PictureBox* picResizeH = nullptr;
    platform::Label* lblResizeH = nullptr;
    platform::PictureBox* picThumb = nullptr;
    platform::PictureBox* IkThumb1 = nullptr;
    platform::PictureBox* picResizeV = nullptr;
    platform::Label* lblResizeV = nullptr;
    platform::TabStrip* TabStrip1 = nullptr;
    platform::PictureBox* picPages = nullptr;
    platform::PictureBox* picSlidePage = nullptr;
    platform::VScrollBar* vsbPage = nullptr;
    platform::HScrollBar* HScroll1 = nullptr;
    platform::VScrollBar* VScroll1 = nullptr;
    platform::ControlArray<platform::OptionButton> optPage;
    platform::ControlArray<platform::PictureBox> frmPage;
    platform::ControlArray<platform::PictureBox> frmCvr;
    platform::PictureBox* picStyles = nullptr;
    platform::PictureBox* picSlideStyle = nullptr;
    platform::VScrollBar* vsbStyle = nullptr;

    // View state of the panes (read from the settings at start-up by later work).
    int16_t iThumbPos = 0;
    bool bSplitterDrag = false;
    bool bToolbar = true;
    bool bThumbnails = true;
    bool bStyles = true;
    bool bCoverSized = false;

    // --- the main-window link ---
    void SetMenuVisible(const QString& name, bool visible) override;
    bool MenuVisible(const QString& name) const override;
    void SetMenuCaption(const QString& name, const QString& caption) override;
    void SetMenuEnabled(const QString& name, bool enabled) override;
    void SetToolButtonEnabled(int index, bool enabled) override;
    QString Caption() const override { return Form::Caption(); }
    void SetCaption(const QString& caption) override { Form::SetCaption(caption); }
    void ArrangePages() override;
    void ArrangeThumbs() override;
    QString SelectedTabKey() const override;

    void CreatePageThumbs() override {}
    void SelectPage(int) override {}
    void RefreshThumbnails() override {}
    QString SelectedPictureFolder() const override { return {}; }
    void ShowQuickstart() override {}
    void ShowStyleStandard() override {}
    void ShowBackground() override {}
    int16_t ThumbCols() const override { return m_thumbCols; }
    void SetThumbCols(int16_t cols) override { m_thumbCols = cols; }
    int16_t ThumbRows() const override { return m_thumbRows; }
    void SetThumbRows(int16_t rows) override { m_thumbRows = rows; }
    int16_t ThumbSize() const override { return m_thumbSize; }
    void SetThumbSize(int16_t size) override { m_thumbSize = size; }
    bool ThumbShowFileNames() const override { return m_thumbNames; }
    void SetThumbShowFileNames(bool show) override { m_thumbNames = show; }
    void SetThumbSort(int16_t) override {}
    void CreatePicThumbs(const QString&) override {}
    void mnuRefresh_Click() override {}
    platform::DrawingSurface* PageCanvas(int) override { return nullptr; }
    platform::DrawingSurface* CoverCanvas(int) override { return nullptr; }
    void SetBusy(bool busy) override { busy ? Busy() : NotBusy(); }
    void DrawGradient(int, bool, int, int, int, int, int, int) override {}
    void DrawPattern(int, const QString&) override {}
    void DrawGrid(int16_t) override {}
    void DrawGridCvr(int16_t) override {}
    int16_t PagesShown() const override { return 0; }
    void LoadPage(int16_t, const QString&, bool) override {}
    void SetPageButton(int16_t, const QString&, const QString&) override {}
    void UnloadPage(int16_t) override {}
    void UnloadPages() override {}
    void SetOverviewCaptions() override {}
    void SetPageTabCaption(const QString&) override {}
    void SetStyleOnPage(int16_t, int16_t) override {}
    void ClearThumbFolder() override {}
    void mnuCopyPageAll_Click() override {}

protected:
    void CreateControls() override;

private:
    void CreateMenus();
    void CreatePanes();
    void ApplyTexts();
    void BuildToolbar();
    void LoadToolbarPictures();

    // Also the slots the form clears on unload: map nodes never move.
    std::map<QString, platform::MenuItem*> m_menuByName;
    int m_busyDepth = 0;
    void ApplyBusy(bool busy);
    void ReleaseAll();
    int16_t m_thumbCols = 0, m_thumbRows = 0, m_thumbSize = 0;
    bool m_thumbNames = false;
};
