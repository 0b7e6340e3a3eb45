#pragma once
// The main editor window. It carries the start-up that the whole program hangs on (platform check,
// splash window, end of the run on a required update, title), and the window's shell: the menu tree
// with its pop-up menus, the tool bar, the two tab strips, the panes with their splitters and the
// page overview grid. The panes that later work fills (folder trees, thumbnails, canvases, layout
// strip) are empty placeholders here.
//
// The window installs itself as the main-window link while it is loaded, so that the lower areas can
// reach its menus, title, grids and tool buttons, and observes the document store's announcements.
// The run ends when this window unloads.
//
// The pane and grid arithmetic are pure functions below, so that they can be checked without a window.

#include "app/main_window_link.h"
#include "ui/tool_tip.h"
#include "document/document_changes.h"
#include "editor/browser_pane_events.h"
#include "editor/browser_settings_follower.h"
#include "editor/browser_panes.h"
#include "editor/frm_vendaro_guides.h"
#include "editor/frm_vendaro_insertion.h"
#include "editor/frm_vendaro_selection.h"
#include "editor/frm_vendaro_side_builds.h"
#include "editor/frm_vendaro_side_passes.h"
#include "canvas/canvas_side.h"
#include "canvas/guides/guide_overlay.h"
#include "editor/interaction/cut_buffer.h"
#include "editor/interaction/selection_frame.h"
#include "editor/interaction/sizing_rules.h"
#include "editor/interaction/themed_adjust.h"
#include "editor/layout_strip_controls.h"
#include "editor/page_buttons.h"
#include "editor/side_follower.h"
#include "platform/errors.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/thumbnail_view.h"
#include "platform/ui/toolbar.h"

#include <QRect>
#include <QRectF>

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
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
// Thumbnail columns (or rows) of a pane `twips` long for cells of `cellPixels` (0: not set); at
// least one.
std::optional<int> ThumbCount(double twips, int cellPixels, double twipsPerPixel);

// A tab strip's client area (inside its tab row and border), in twips of its container.
int ClientTopTwips(const platform::TabStrip& strip);
int ClientInsetTwips();
QRect ClientAreaTwips(const platform::TabStrip& strip);

// Ratios stored as text: written with a point, read with a point or a comma and held to 0..1.
QString RatioToText(float ratio);
std::optional<float> RatioFromText(const QString& text);

} // namespace frmVendaroLayout

namespace frmVendaroKeys {

// What a key does in the window's own key handler; the shift state does not matter.
// A zoomed view turns the page keys into scrolling: a window's height up or down, the top, the foot.
enum class Command { None, PreviousPage, NextPage, LastPage, FirstPage, NudgeLeft, NudgeUp, NudgeRight, NudgeDown,
                     ScrollPageUp, ScrollPageDown, ScrollTop, ScrollBottom };
// zoomed: the page or the cover view is zoomed; held: the selection frame holds an object;
// textFocus: the focus is in one of the plain text boxes (the coordinate boxes).
Command CommandFor(int keyCode, bool zoomed, bool held, bool textFocus);

} // namespace frmVendaroKeys

namespace frmVendaroStartup {

// The picture folder to start in from the stored last folder: the folder itself while it exists; one
// that has gone, other than the documents folder, loses its last part ("D:\Photos\Trip" gives
// "D:\Photos\"); "\" and "/" both separate.
QString StartFolder(const QString& lastMap, const QString& documents, const std::function<bool(const QString&)>& folderExists);
// Whether the start-up makes the default albums folder: the albums root ends with its name.
bool AlbumsRootWantsDefaultFolder(const QString& albumsRoot, const QString& folderName);

} // namespace frmVendaroStartup

class frmAbout;

class frmVendaro : public platform::FormOf<frmVendaro>,
                   public modGlobal::MainWindowLink,
                   public modGlobal::DocumentObserver {
public:
    frmVendaro();

    // The canvases by side; every pass that works alike on pages and cover parts takes one. The
    // design names of their controls (frmPage, frmPicPage, ...) are references into them. First of
    // the members, so that the references bind to constructed sides.
    CanvasSide pageSide;
    CanvasSide coverSide;
    GuideOverlay guides; // over the canvas in view, of either side
    // The window's other groups of controls; their design names below are references into them.
    SelectionFrame selection;
    PageButtons pageButtons;
    LayoutStripControls layoutStrip;
    BrowserPanes browserPanes;
    CanvasSide& SideOf(bool cover) { return cover ? coverSide : pageSide; }
    // What builds the announced pages and cover parts again on each side (observers while installed).
    SideFollower pageFollower{*this, pageSide};
    SideFollower coverFollower{*this, coverSide};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Resize() override;
    void picResize_Resize();
    // The splitters: a drag resizes the folder box; the pane layout follows each step.
    void lblResizeH_MouseDown();
    void lblResizeV_MouseDown();

    // The tool bar runs the command of its button's menu item; separators do nothing.
    void Toolbar1_ButtonClick(int index);
    // Panning a zoomed page or cover part.
    void HScroll1_Change();
    void HScroll1_Scroll();
    void VScroll1_Change();
    void VScroll1_Scroll();

    // Menu commands.
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuClose_Click();
    void mnuExit_Click();
    void mnuWizard_Click();
    void mnuSubOrder_Click(int16_t index);
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuBatch1_Click();
    void mnuBatch2_Click();

    // --- album-wide commands of the Edit, Options and Help menus (frm_vendaro_options.cpp) ---
    void WireAlbumCommands();
    void mnuPrintPreview_Click();
    void mnuCopyPages_Click();
    void mnuCopyPageDifPos_Click();
    void mnuChangePages_Click();
    void mnuChangeBackgrounds_Click();
    // One page or cover part; on the spreads of "C6_2" a cover part gets a paper colour instead.
    void mnuChangeBackground_Click();
    void mnuChngBackground_Click();
    void mnuChangeBorders_Click();
    void mnuChangeBordersTxt_Click();
    // Between printing on both sides of a sheet and on its front only: one undoable edit.
    void mnuChangePrinting_Click();
    void mnuChangeCover_Click();
    void mnuChangeBinding_Click();
    void mnuStandardStyle_Click();
    // The view toggles and the pane position: stored at once, read back at the next start.
    void mnuThumbnails_Click();
    void mnuStyles_Click();
    void mnuToolbar_Click();
    void mnuThumbsPos_Click();
    void mnuDwnldBackgrounds_Click();
    void mnuDwnldStyles_Click();
    void mnuSettings_Click();
    void mnuQuickstart_Click();
    void mnuSite_Click();
    void mnuAbout_Click();
    // The printing-mode rules, kept apart from the window so that they can be checked alone.
    enum class PrintingRefusal { None, OddPages, TenPages, TooManyPages };
    static PrintingRefusal PrintingLimit(bool rectoOnly, int pages, const QString& pageType, const QString& format,
                                         const QString& cover);
    // The product code for the other mode, or none when the code has no form for it.
    static std::optional<QString> PrintingPageType(const QString& pageType, bool toRectoOnly);

private:
    // The flag inverted and stored, the pane (when it has its own) shown to match, the layout again.
    void ToggleView(const QString& location, bool& shown, const QString& key, platform::Control* pane);
    // The windows these commands open.
    void ShowPrintPreview();   // page_commands.cpp
    void ShowCopyPages();      // page_commands.cpp
    void ShowPages();          // page_commands.cpp
    void ShowBorder();         // frm_vendaro_fill_and_border.cpp
    void ShowBorderTxt();      // frm_vendaro_fill_and_border.cpp
    void ShowCover();          // page_commands.cpp
    void ShowBinding();        // page_commands.cpp

public:
    // --- end of the album-wide commands ---

    // The busy state around long work: the hourglass, the menus and the browser's trees off, and the
    // tool bar and tab strips take no commands. It counts: only the NotBusy that matches the first
    // Busy frees the window, so an inner pair cannot re-enable it while the outer work still runs.
    void Busy();
    void NotBusy();
    int BusyDepth() const { return m_busyDepth; }
    bool IsBusy() const { return m_busyDepth > 0; }

    // The layout buttons in a grid of the layout strip, and its scroll bar (layout_strip.cpp).
    void ArrangeStyles();

    // --- views (frm_vendaro_views.cpp) ---
    using View = modGlobal::View;
    void TabStrip1_Click();
    void SetTabOverview();
    void SetTabPage();
    void SetTabCover(int16_t iCvr);
    // The Edit menu and the batch commands as the view allows them.
    void SetViewCommands(View view);
    // Which of the overview and page views was opened last, and whether a cover part came since.
    bool bOverviewShown = false;
    bool bPageShown = false;
    bool bCoverShown = false;
    // Set when the cover view was fitted to a new editor size; the next page view rebuilds its page.
    bool bCoverSized = false;
    // The current page's place in the overview while the page view shows it.
    int32_t lOverviewLeft = 0, lOverviewTop = 0, lOverviewWidth = 0, lOverviewHeight = 0;

    // Page turning.
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();
    void ChangePage(int16_t& iFromPage, int16_t& iToPage);

    // --- page buttons (frm_vendaro_page_buttons.cpp) ---
    void cmdPage_Click(int16_t Index);
    void cmdPage_MouseMove(int16_t Index);
    void picPages_MouseMove();
    // A page button shows its hover picture; iHoverButton is its index + 1.
    bool bButtonHover = false;
    int16_t iHoverButton = 0;

    // --- canvases (frm_vendaro_canvas.cpp) ---
    void UnloadPages();
    void UnloadPage(int16_t iPg);
    void UnloadPageControls(int16_t page);
    void UnloadCover(int iCvr);
    void UnloadTxt(int iIndex);
    // A frame's controls but its picture, which stays loaded, hidden, on the shown page or cover part.
    void UnloadPic(int iIndex);
    // One kind of one page or cover part, before that kind is built again.
    void UnloadClpPage(int16_t p);
    void UnloadClpCover(int16_t c);
    void UnloadTxtPage(int16_t iPg);
    void UnloadTxtCover(int16_t c);
    // The twelve adjustment icons show their normal pictures.
    void LoadInterface_n();
    void UnloadPicCvr(int iIndex);
    void UnloadTxtCvr(int iIndex);
    // The display scale at which lWidth x lHeight layout units fit the editor area, and the page
    // area, the shown canvas and the page buttons placed for it.
    void GetfResz(int32_t lWidth, int32_t lHeight);
    void ResizePage();
    void ResizeCover();
    // The canvas in view on side `side` laid out again for its layout size width x height.
    void ResizeSide(CanvasSide& side, int32_t width, int32_t height, const QString& location);
    void Zoom(float fFactor);
    void ZoomCvr(float fFactor);
    void DrawLines();
    void DrawLinesCvr();
    // The guide lines over the canvas in view on side `s`.
    void DrawLinesOn(CanvasSide& s, const QString& location);
    // Writes what the selection frame holds back into the document.
    void TP_Update();
    // Ends a hold without writing, for an album that is gone: the held controls go with its pages,
    // and no tag is left naming a slot that nothing fills.
    void DropHold(platform::Guard& g);

    // The selection frame's nudges by the arrow keys (frm_vendaro_state.cpp), not while the caret is
    // in a plain text box (the coordinate boxes). A nudge moves the frame on screen only, unclamped
    // and unsnapped; the commit writes it as one undo step, as after a drag.
    bool FocusInPlainTextBox() const;
    void MoveSelectionFrame(int dxTwips, int dyTwips);

    // --- what the drag and hover handlers of the page objects share ---
    // A left-button drag of a page object is under way; a clip-art object is being dragged; where
    // the pointer was pressed, in twips of the pressed control.
    bool bDragging = false;
    bool bDraggingClipart = false;
    float fGrabX = 0, fGrabY = 0;
    // The layout button pressed last; the layout pop-up's commands act on it.
    int16_t iSelStyle = 0;
    // The objects whose information tips are current (0: none); bTipChanged (below) makes the next
    // pointer move over a frame build its tip anew.
    int16_t iTipPic = 0, iTipFixedPic = 0, iTipPicRot = 0;
    // The cut buffer (oCutObject with sCutPic); emptied when an album closes or opens.
    CutBuffer oCutObject;

    // --- page strip (page_strip.cpp) ---
    void WirePageStrip(); // once per load: the scroll bar, the pop-up's own commands
    void WirePageButton(platform::OptionButton& button, int index);
    // A press selects the page (not one with a printed design): the right button opens the page
    // pop-up, the left one starts dragging the button.
    void optPage_MouseDown(int16_t Index, int Button, int Shift, double X, double Y);
    void optPage_DblClick(int16_t Index);
    void optPage_DragOver(int16_t Index, platform::Control& Source, double X, double Y, int State);
    // A page button moves that page here; a layout button puts its layout on this page.
    void optPage_DragDrop(int16_t Index, platform::Control& Source, double X, double Y);
    void vsbPage_Change();
    void vsbPage_Scroll();
    void mnuEditPage_Click();
    // The current page in the page view.
    void EditPage();

private:
    void PreparePagePopup(platform::Guard& g);
    // False when the user kept the page's content.
    bool DropLayout(platform::Guard& g, int16_t s, int16_t t);

public:
    // --- end of the page strip ---

    // --- layout strip events (layout_strip_events.cpp) ---
    void WireLayoutStrip(); // once per load
    void WireLayoutButton(platform::OptionButton& button, int index);
    void optStyle_MouseDown(int16_t Index, int Button, int Shift, double X, double Y);
    void optStyle_DragOver(int16_t Index, platform::Control& Source, double X, double Y, int State);
    void optStyle_DragDrop(int16_t Index, platform::Control& Source, double X, double Y);
    void vsbStyle_Change();
    void vsbStyle_Scroll();
    // The layout pop-up's commands on the user's file, for the layout button pressed last.
    void mnuDeleteStyle_Click();
    // The pressed layout (iSelStyle) on every empty page of a share (standard_layouts.h).
    void mnuSetStandardStyle_Click();
    void mnuSetStandardRStyle_Click();
    void mnuSetStandardLeftStyle_Click();
    void mnuSetStandardRightStyle_Click();
    void mnuSetStandardVStyle_Click();
    void mnuMirStyleHor_Click();
    void mnuMirStyleVer_Click();
    // The layout strip built again from the layout files and laid out, none of its buttons pressed.
    void RebuildStyles();
    // --- end of the layout strip events ---

    // --- the user's own layouts and the grid generator (user_layout_commands.cpp) ---
    void WireUserLayouts(); // once per load
    // The current page saved as a new layout, first in the user's file and so button 1 of the strip
    // at once; an album with unsaved changes is saved first.
    void SaveStyle();
    // The strip's button of the user's layout at `position` (from 0) in the user's file pressed and
    // shown; raises 9 when the strip has none.
    void MarkUserStyle(int position);
    void mnuSaveStyle_Click(); // the page canvas's pop-up
    void mnuSveStyle_Click();  // a page button's pop-up: the page pressed
    // The grid generator on the page or cover part shown; from the overview the page pressed is
    // opened for editing first.
    void mnuCreateStyle_Click();
    void mnuCrtStyle_Click();
    // --- end of the user's own layouts ---

    // --- drops on picture frames (frm_vendaro_picture_frame_drops.cpp) ---
    // A browser thumbnail dropped on a picture frame of the page or cover view opens the picture
    // editor for that frame (a GIF becomes clip-art at the drop point); in a themed album the
    // picture itself takes the drop. X and Y in twips of the control dropped on.
    void WirePictureFrame(platform::PictureBox& frame, int index, bool cover);
    void WireFramePicture(platform::Image& picture, int index, bool cover);
    void frmPicPage_DragDrop(int16_t Index, platform::Control& Source, float X, float Y);
    void frmPicCvr_DragDrop(int16_t Index, platform::Control& Source, float X, float Y);
    void picPage_DragDrop(int16_t Index, platform::Control& Source, float X, float Y);
    void frmPicPage_DragOver(int16_t Index, platform::Control& Source, float X, float Y, int State);
    void frmPicCvr_DragOver(int16_t Index, platform::Control& Source, float X, float Y, int State);
    // Turned frames: the drop goes to the picture editor for the frame's unturned picture, sized as
    // shown (twips); a GIF becomes clip-art at the drop point.
    void WireTurnedFrameDrops(platform::Control& c, int index, bool cover, bool drawing);
    void frmPicPageRot_DragDrop(int16_t Index, platform::Control& Source, float X, float Y);
    void frmPicCvrRot_DragDrop(int16_t Index, platform::Control& Source, float X, float Y);
    void frmPicPageRot_DragOver(int16_t Index, platform::Control& Source, float X, float Y, int State);
    void frmPicCvrRot_DragOver(int16_t Index, platform::Control& Source, float X, float Y, int State);
    bool bTipChanged = false;
    // themed pictures
    // A themed album's bare page pictures under the pointer (frm_vendaro_themed_picture_mouse.cpp): a
    // hover shows the picture's tip and the twelve adjustment icons over it, a left drag pans it, the
    // release writes it back; the right button opens a reduced picture pop-up. X and Y in twips of the
    // picture. The icons nudge, turn or zoom the picture iInterfacePic, each click one undo step.
    void picPage_MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void picPage_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void picPage_MouseUp(int16_t Index, int Button, int Shift, float X, float Y);
    void WireInterfaceIcon(platform::Image& icon, int index);
    void imgInterface_Click(int16_t Index);
    void imgInterface_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    // Where the dragged picture was grabbed, from the drag's first move to the release.
    themedadjust::Pan themedPan;
    // The in-frame angle of each themed page picture (the page side's).
    std::map<int, int16_t>& themedAngles = pageSide.themedAngles;
    // picture frame mouse
    // The plain and turned frames of page and cover under the mouse (frm_vendaro_picture_frame_mouse.cpp):
    // a left press starts a move that the release writes to the frame's element as one undo step, a
    // right press opens the frame pop-up, each move keeps the frame's tip current. A frame held in the
    // selection frame hands its events on to it.
    void WireFrameMouse(platform::Control& c, int index, bool cover, bool rotated);
    // The picture inside a plain frame and the drawing inside a turned frame's holder keep the mouse
    // from their frame: they hand the events on, in the frame's twips (a themed album's bare page
    // pictures keep the handlers they had).
    void WireFrameInnerMouse(platform::Control& inner, int index, bool cover, bool rotated);
    void frmPicPage_MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void frmPicPage_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void frmPicPageRot_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void frmPicPage_MouseUp(int16_t Index, int Button, int Shift, float X, float Y);
    void FrameMouseDown(bool cover, bool rotated, int16_t Index, int Button, int Shift, float X, float Y);
    void FrameMouseMove(bool cover, bool rotated, int16_t Index, int Button, int Shift, float X, float Y);
    void FrameMouseUp(bool cover, bool rotated, int16_t Index, int Button, int Shift, float X, float Y);
    // True when the frame got its tool just now: the tool-tip's watcher, installed on the frame's
    // window while this move is delivered, makes the same move arrive once more.
    bool FrameTip(bool cover, bool rotated, int16_t Index);
    struct RepeatedMove {
        const platform::Control* frame = nullptr;
        float x = 0, y = 0;
    } frameMoveRepeat;

    // guide lines
    // The guide lines of a drag (interaction/help_lines.cpp): element 0 the hidden template on the
    // window, 1 to 4 the top, bottom, left and right lines, loaded onto the canvas shown while an
    // object moves and unloaded at its release.
    platform::ControlArray<platform::PictureBox>& HelpLines = selection.HelpLines;

    // --- the held object (frm_vendaro_object_pickup.cpp, frm_vendaro_selection_commit.cpp) ---
    // The double click on an object picks it up into picDyn (Tag side, kind and index); on the held
    // one it ends the editing. PickUp lays picDyn over `object` and moves the object's controls in.
    void frmPicPage_DblClick(int16_t Index);
    void frmPicCvr_DblClick(int16_t Index);
    void frmPicPageRot_DblClick(int16_t Index);
    void frmPicCvrRot_DblClick(int16_t Index);
    void gifClipart_DblClick(int16_t Index);
    void gifClipartCvr_DblClick(int16_t Index);
    void frmTxtPage_DblClick(int16_t Index);
    void frmTxtCvr_DblClick(int16_t Index);
    void txtPage_DblClick(int16_t Index);
    void txtCvr_DblClick(int16_t Index);
    void txtPageRot_DblClick(int16_t Index);
    void txtCvrRot_DblClick(int16_t Index);
    void PickUp(bool cover, const char* kind, int index, platform::Control& object);
    platform::Control& TextObjectOf(CanvasSide& s, int index, platform::Control& text);
    platform::Control& HeldControlOf(bool cover, const char* kind, int index);
    // A press on an object: another held object is put back first; the press is remembered. The
    // commit may give the pressed object another slot: the index it has after it is returned, and
    // the press goes on with that one.
    int16_t ObjectMouseDown(bool cover, const char* kind, int index);
    int CommitOtherHold(bool cover, const char* kind, int index);
    void WireHeldObject(platform::Control& c, bool cover, const char* kind, int index, void (frmVendaro::*pickUp)(int16_t));
    // Every new size of picDyn: the held object takes it (its controls follow) or refuses it, picDyn
    // going back to its last accepted rectangle (frm_vendaro_held_resize.cpp).
    void picDyn_Resize();
    bool ResizeHeld(platform::Guard& g, bool cover, QStringView kind, int i);
    // The grab handles drag an edge or corner of picDyn, the opposite edges fixed.
    void WireGrabHandles(); // once per load
    void picDragButton_MouseDown(int16_t Index, int Button, float X, float Y);
    void picDragButton_MouseMove(int16_t Index, int Button, float X, float Y);
    void picDragButton_MouseUp(int16_t Index);
    struct HandleSizing {
        sizingrules::Edge edge;
        QPointF pressed;                 // the pointer on the canvas at the press, twips
        sizingrules::PixelRect atPress;  // picDyn then, canvas pixels
    };
    std::optional<HandleSizing> m_sizing;
    bool m_settling = false; // picDyn goes back to its last accepted rectangle
    // The coordinate boxes of a hold shown (boxes) or hidden, the ratio box with them when ratio.
    void ShowCoordinateBoxes(bool boxes, bool ratio);
    // The shown coordinate boxes in their places inside the frame, or on its canvas just outside it
    // while the frame is too small to show them whole; at every move and resize of a hold.
    void PlaceCoordinateBoxes();
    // The coordinate boxes back inside the frame, before their canvas may go.
    void CoordinateBoxesIntoFrame();
    int16_t iInfoPic = 0; // the picture whose header the resize read last
    QRect heldAtPickUp;   // picDyn's rectangle (whole twips) when the object was picked up

    // The held object under the pointer (frm_vendaro_selection_input.cpp): a left drag moves the frame with it,
    // keeping the point grabbed; the release puts the frame back inside its page or cover part; the
    // right button opens the frame's pop-up; a double click ends the edit as one undo step. X and Y in
    // twips of the pressed control; the held object's own handlers pass theirs on.
    void WireSelectionFrame(); // once per load
    void picDyn_MouseDown(int Button, int Shift, float X, float Y);
    void picDyn_MouseMove(int Button, int Shift, float X, float Y);
    void picDyn_MouseUp(int Button, int Shift, float X, float Y);
    void picDyn_DblClick();
    void mnuFixPosition_Click();
    // Each asks for one coordinate box's value in millimetres and puts the answer into the box.
    void mnuChangeWidth_Click();
    void mnuChangeHeight_Click();
    void mnuChangeLeft_Click();
    void mnuChangeRight_Click();
    void mnuChangeTop_Click();
    void mnuChangeBottom_Click();
    // A held text shows its coordinate boxes in its place, or itself again.
    void mnuShowCoords_Click();
    void mnuHideCoords_Click();
    // The object pop-ups' move commands pick the pressed object up.
    void mnuMoveFigure_Click();
    void mnuMoveText_Click();
    // The coordinate boxes (frm_vendaro_typed_coordinates.cpp): a change by the user or a change command applies
    // the box's millimetres to the frame; the program's own writes do not. Index 0 width, 1 height,
    // 2 left, 3 right, 4 top, 5 bottom.
    void txtDyn_Change(int16_t Index);
    void ApplyTypedCoordinate(int16_t Index);
    void txtDyn_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void txtRatio_MouseMove(int Button, int Shift, float X, float Y);
    // The frame's last accepted place (left and top as left by a drag, after its clamp) and size.
    int32_t lDynLeft = 0, lDynTop = 0, lDynWidth = 0, lDynHeight = 0;
    // The frame's last valid corner, taken before a typed size is applied.
    int32_t lLastLeft = 0, lLastTop = 0;
    // Set only around the program's own write of a ratio-bound partner box, and around the frame's
    // width (height) set from a typed width (height).
    bool bSyncingRatio = false, bTypedWidth = false, bTypedHeight = false;

private:
    // Asks for the box's value (its current text as the default) and puts a non-empty answer in.
    void ChangeCoord(platform::TextBox& txtBox);
    void PreparePicDynPopup(platform::Guard& g);
    // The held text's controls shown or hidden on the side shown, and the coordinate panel.
    void SetHeldTextVisible(bool visible);
    void HideCoordinateBoxes(platform::Guard& g);
    // The panel's controls with their places inside the frame (twips of the frame).
    std::vector<std::pair<platform::Control*, QRectF>>& m_readOutPlaces = selection.readOutPlaces;
    bool bWritingCoordinate = false; // the separator of a box put right: not a change to apply

public:

    // --- picture browser file commands (browser_file_commands.cpp) ---
    // The thumbnail pop-up's commands on the file of the current thumbnail (the turns: on the
    // selected ones), in the folder the browser shows.
    void WireBrowserFileCommands(); // once per load
    void mnuCopyFigure_Click();
    void mnuRenmFig_Click();
    void mnuDelFig_Click();
    void mnuRotate1_Click();
    void mnuRotate2_Click();
    void mnuMirror1_Click();
    void mnuMirror2_Click();
    void mnuAddBackground_Click();
    void mnuAddPanoramPic_Click();
    void TurnBrowserFiles(int turnCode, bool selection); // turnCode: browserfiles::Turn
    // --- thumbnail pane events (browser_pane_events.cpp) ---
    // A left press drags the thumbnail pressed (the overview gives way to the page view), Ctrl and
    // Shift only select; on the pictures tab the right button opens the file pop-up and the middle
    // one shows the picture large until a button is released.
    void WirePaneEvents(); // once per load, from WireThumbnailPane
    void IkThumb1_MouseDown(int Button, int Shift);
    void IkThumb1_MouseUp();
    void imgPicturePreview_MouseUp();
    void IkThumb1_DragOver(platform::Control& Source, int State);
    void IkThumb1_DragEnded();
    void IkThumb1_DblClick();
    static void IkThumb1_ThumbProgress(int number);
    void IkThumb1_ThumbHover(const QString& FileName, int Number);
    void IkThumb1_ThumbInfo(const QString& Folder, const QString& FileName, int Number, int Count);
    // Edits the listed file of the shown tab (a clip-art thumbnail in the clip-art folder).
    void mnuEditFigure_Click();
    // The file the pane's drag carries, set when it starts: the folder of the shown tab's tree and
    // the name pressed, and whether it came from the clip-art tab. Drop targets read these, so a
    // tab switched during the drag does not change what is dropped; they are emptied when the drag
    // ends, with a drop or without.
    QString DraggedFile() const;
    QString sDraggedFolder, sDraggedName;
    bool bDraggedClipart = false;
    QStringList arrThumbTips; // per thumbnail number, from 1; emptied by each filling
    browserpane::UsedPictures usedPictures; // the files the page slots use, for the pane's mark
    browserpane::SettingsFollower paneSettings{*this}; // the pane after the settings dialog's OK
    int16_t iThumbCount = 0;
    int16_t iLastTipThumb = 0;
    platform::PictureBox*& frmPicturePreview = browserPanes.frmPicturePreview;
    platform::Image*& imgPicturePreview = browserPanes.imgPicturePreview;
    // --- end of the thumbnail pane events ---
    // --- batch filling of empty frames (batch_fill.cpp) ---
    // The browser's pictures into the album's empty page frames, one each, in page order: those of
    // the pane not yet on a page, or the selected ones. One undo step; the album is saved at the end.
    void RunBatch(bool selectedOnly);
    bool bBatchRunning = false; // a run is filling: a second one does not start
    // --- the picture browser's tabs and folder trees (picture_browser.cpp) ---
    void WireFolderTrees(); // once per load
    // The pictures tab lists JPEG, TIFF and GIF files of the picture tree's folder, the clip-art tab
    // the GIF files of the clip-art tree's; batch filling is for picture folders only.
    void TabStrip2_Click();
    void ShowTabFolder(platform::Guard& g, const QString& folder);
    // A picture folder chosen: listed and kept as the last folder (and in the album) while the
    // pictures tab is shown; the clip-art tab goes on listing its own folder. Folder names are left
    // as they are.
    void FT1_OnAfterNodeSelect(const QString& Node);
    void FT2_OnAfterNodeSelect(const QString& Node);
    // The clip-art tree rooted at the library once the library is there.
    void RootClipartTree();
    // The pane's cache written and closed when the window goes.
    void CloseThumbnailCache();

    // --- page and cover canvas events (frm_vendaro_canvas_events.cpp) ---
    void WireCanvasEvents(); // once per load
    void WirePageCanvas(platform::PictureBox& canvas, int index);
    void WireCoverCanvas(platform::PictureBox& canvas, int index);
    // X and Y in twips of the canvas. A right click opens the background menu; a move over the bare
    // background ends the frames' hover state; a browser thumbnail may be dropped in the canvas's own
    // view and becomes a picture frame or clip-art centred on the drop point.
    void frmPage_MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void frmCvr_MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void frmPage_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void frmCvr_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void frmPage_DragOver(int16_t Index, platform::Control& Source, float X, float Y, int State);
    void frmCvr_DragOver(int16_t Index, platform::Control& Source, float X, float Y, int State);
    void frmPage_DragDrop(int16_t Index, platform::Control& Source, float X, float Y);
    void frmCvr_DragDrop(int16_t Index, platform::Control& Source, float X, float Y);
    // Picture files of other programs, each as a thumbnail of the pictures tab from its own folder;
    // files that are no readable pictures are passed over.
    void frmPage_FileDrop(int16_t Index, const QStringList& Files, float X, float Y);
    void frmCvr_FileDrop(int16_t Index, const QStringList& Files, float X, float Y);
    // --- end of the canvas events ---

    // --- the desk calendar's text block (frm_vendaro_movable_block.cpp) ---
    void WireMovableBlock(); // once per load
    void WireThumbnailPane(); // once per load (picture_browser.cpp)
    // The block's outer frame and its inner area behave alike: a left press grabs the block (with
    // an undo snapshot), moves drag it inside the page, the release stores where its inner area
    // stands; the right button opens the pop-up. On a page without a block they do nothing.
    void frmMovable_MouseDown(int Button, int Shift, double X, double Y);
    void frmMovable_MouseMove(int Button, int Shift, double X, double Y);
    void frmMovable_MouseUp(int Button, int Shift, double X, double Y);
    void shpMovable_MouseDown(int Button, int Shift, double X, double Y);
    void shpMovable_MouseMove(int Button, int Shift, double X, double Y);
    void shpMovable_MouseUp(int Button, int Shift, double X, double Y);
    // The block's fill colour through the colour picker; the page is built again.
    void mnuChangeFillColor_Click();
    // The block's border: width, colour and rounded corners, on this page or on all.
    void mnuChangeBorderMovable_Click();
    // --- end of the text block ---

    // Menu items by name ("mnuSave"; control-array elements as "mnuSubOrder(1)"; separators as
    // "mnuEditSep2"). A name that is not there raises error 730, which the caller's guard reports.
    platform::MenuItem* Menu(const QString& name) const;
    // Connects a menu item's click; a name that is not there is reported.
    void WireMenu(const QString& name, std::function<void()> click);

    // --- tool bar and image lists ---
    platform::Toolbar* Toolbar1 = nullptr;
    platform::ControlArray<platform::ImageList> iml32;

    // --- panes ---
    platform::TabStrip*& TabStrip2 = browserPanes.TabStrip2;
    platform::PictureBox*& picResize = browserPanes.picResize;
    platform::FolderTree*& FT1 = browserPanes.FT1;
    platform::FolderTree*& FT2 = browserPanes.FT2;
    platform::PictureBox*& picResizeH = browserPanes.picResizeH;
    platform::Label*& lblResizeH = browserPanes.lblResizeH;
    platform::PictureBox*& picThumb = browserPanes.picThumb;
    platform::ThumbnailView*& IkThumb1 = browserPanes.IkThumb1;
    platform::PictureBox*& picResizeV = browserPanes.picResizeV;
    platform::Label*& lblResizeV = browserPanes.lblResizeV;
    platform::TabStrip* TabStrip1 = nullptr;
    platform::PictureBox* picPages = nullptr;
    platform::PictureBox* picSlidePage = nullptr;
    platform::VScrollBar* vsbPage = nullptr;
    platform::HScrollBar* HScroll1 = nullptr;
    platform::VScrollBar* VScroll1 = nullptr;
    platform::ControlArray<platform::OptionButton> optPage;
    platform::ControlArray<platform::PictureBox>& frmPage = pageSide.canvas;
    platform::ControlArray<platform::PictureBox>& frmCvr = coverSide.canvas;
    // The objects of pages and cover parts, the selection frame and its read-outs, the page buttons:
    // the window's design elements; the canvas loads the others.
    platform::PictureBox*& picDyn = selection.picDyn;
    platform::ControlArray<platform::ucAniGIF>& gifClipart = pageSide.gif;
    platform::ControlArray<platform::ucAniGIF>& gifClipartCvr = coverSide.gif;
    platform::ControlArray<platform::PictureBox>& frmPicPage = pageSide.frmPic;
    platform::ControlArray<platform::PictureBox>& framePicPage = pageSide.framePic;
    platform::ControlArray<platform::PictureBox>& picPageRot = pageSide.picRot;
    platform::ControlArray<platform::PictureBox>& frmPicCvr = coverSide.frmPic;
    platform::ControlArray<platform::PictureBox>& framePicCvr = coverSide.framePic;
    platform::ControlArray<platform::PictureBox>& picCvrRot = coverSide.picRot;
    platform::ControlArray<platform::Image>& picPage = pageSide.pic;
    platform::ControlArray<platform::Image>& picCvr = coverSide.pic;
    platform::ControlArray<platform::Shape>& shpPicPage = pageSide.shpPic;
    platform::ControlArray<platform::Shape>& shpPicCvr = coverSide.shpPic;
    platform::ControlArray<platform::Frame>& frmPicPageRot = pageSide.frmPicRot;
    platform::ControlArray<platform::Frame>& frmPicCvrRot = coverSide.frmPicRot;
    platform::ControlArray<platform::RichTextBox>& txtPage = pageSide.txt;
    platform::ControlArray<platform::RichTextBox>& txtCvr = coverSide.txt;
    platform::ControlArray<platform::PictureBox>& txtPageRot = pageSide.txtRot;
    platform::ControlArray<platform::PictureBox>& txtCvrRot = coverSide.txtRot;
    platform::ControlArray<platform::PictureBox>& frmTxtPage = pageSide.frmTxt;
    platform::ControlArray<platform::PictureBox>& frmTxtCvr = coverSide.frmTxt;
    platform::ControlArray<platform::Shape>& shpTxtPage = pageSide.shpTxt;
    platform::ControlArray<platform::Shape>& shpTxtCvr = coverSide.shpTxt;
    platform::ControlArray<platform::Label>& ftxtPage = pageSide.ftxt;
    platform::ControlArray<platform::Image>& fpicPage = pageSide.fpic;
    platform::PictureBox*& frmMovable = pageSide.frmMovable;
    platform::PictureBox*& shpMovable = pageSide.shpMovable;
    platform::ControlArray<platform::Image>& img_ori = pageSide.imgOri;
    platform::ControlArray<platform::Image>& imgInterface = pageSide.imgInterface;
    platform::ControlArray<platform::ucAniGIF>& gifFG = pageSide.gifFG;
    // The selection frame's coordinate boxes with their icons, and its grab handles.
    platform::ControlArray<platform::TextBox>& txtDyn = selection.txtDyn;
    platform::TextBox*& txtRatio = selection.txtRatio;
    platform::ControlArray<platform::PictureBox>& lblDyn = selection.lblDyn;
    platform::PictureBox*& lblRatio = selection.lblRatio;
    platform::ControlArray<platform::PictureBox>& picDragButton = selection.picDragButton;
    platform::ControlArray<platform::CommandButton>& cmdPage = pageButtons.cmdPage;
    platform::ControlArray<platform::PictureBox>& picButtons = pageButtons.picButtons;
    platform::CheckBox*& chkAutoSnap = pageButtons.chkAutoSnap;
    // The viewports of a zoomed page and cover part; the guide and binding-mark overlays; the cover
    // captions.
    platform::PictureBox*& frmZoomWindow = pageSide.zoomWindow;
    platform::PictureBox*& frmZoomWindowCvr = coverSide.zoomWindow;
    platform::PictureBox*& frmLines = guides.frmLines;
    platform::ControlArray<platform::Line>& linLine = guides.linLine;
    platform::Shape*& shpRounded = guides.shpRounded;
    platform::Shape*& shpCircle = guides.shpCircle;
    platform::Frame*& frmHoles = guides.frmHoles;
    platform::ControlArray<platform::Shape>& shpHole = guides.shpHole;
    platform::ControlArray<platform::Shape>& shpRevetten = guides.shpRevetten;
    platform::Image*& imgCvrNr = guides.imgCvrNr;
    platform::Image*& imgBarcode = guides.imgBarcode;
    platform::Label*& lblFront = guides.lblFront;
    platform::Label*& lblRidge = guides.lblRidge;
    platform::Label*& lblBack = guides.lblBack;
    platform::PictureBox*& picStyles = layoutStrip.picStyles;
    platform::PictureBox*& picSlideStyle = layoutStrip.picSlideStyle;
    platform::ControlArray<platform::OptionButton>& optStyle = layoutStrip.optStyle; // one per layout of the library
    platform::VScrollBar*& vsbStyle = layoutStrip.vsbStyle;

    // View state of the panes, from the settings at start-up.
    int16_t iThumbPos = 0;
    bool bSplitterDrag = false;
    std::unique_ptr<clsToolTip> oToolTip;

    void SetSplitterTips();
    // The folder selected in the picture folder tree, in the stored form; empty when none.
    QString FolderView() const;
    // The clip-art tree's root (the data folder's clip-art library).
    QString ClipartRoot() const { return m_clipartRoot; }
    // The folder selected in the clip-art tree; setting it selects it there (picture_browser.cpp).
    QString ClipartFolder() const;
    void SetClipartFolder(const QString& path);
    int16_t ThumbSort() const { return m_thumbSort; }

    // --- the main-window link: menus and title, canvases, thumbnail pane, dialogs ---
    void SetMenuVisible(const QString& name, bool visible) override;
    bool MenuVisible(const QString& name) const override;
    void SetMenuCaption(const QString& name, const QString& caption) override;
    void SetMenuEnabled(const QString& name, bool enabled) override;
    void SetToolButtonEnabled(int index, bool enabled) override;
    QString Caption() const override { return Form::Caption(); }
    void SetCaption(const QString& caption) override { Form::SetCaption(caption); }
    void ArrangePages();
    void ArrangeThumbs() override;
    QString SelectedTabKey() const override;

    void CreatePageThumbs();
    void SelectPage(int page);
    void RefreshThumbnails() override;
    // The pane's marks of the pictures in use drawn again once the command under way has returned.
    void RenewUsedMarks();
    QString SelectedPictureFolder() const override { return FolderView(); }
    QString ShownBrowserFolder() const override;
    void ShowQuickstart() override; // the quick-start window, modal (frm_vendaro_commands.cpp)
    void ShowStartDialog() override;
    void ShowNewAlbumWizard() override;
    void ShowStyleStandard() override; // the standard layout dialog, modal (layout_strip_events.cpp)
    // The background dialog, modal; a dialog hidden while the picture editor added a background of
    // the user's own reads its library again and shows as it was (frm_vendaro_options.cpp).
    void ShowBackground() override;
    // The order dialog of the Order command (0 internet, 1 CD). The order removes the album's pictures
    // that no document names, a cut frame's among them: the cut buffer is emptied as it starts, so that
    // no paste names a file gone (frm_vendaro_commands.cpp).
    void ShowOrder(int index) override;
    int16_t ThumbCols() const override { return m_thumbCols; }
    void SetThumbCols(int16_t cols) override;
    int16_t ThumbRows() const override { return m_thumbRows; }
    void SetThumbRows(int16_t rows) override;
    int16_t ThumbSize() const override { return m_thumbSize; }
    void SetThumbSize(int16_t size) override;
    bool ThumbShowFileNames() const override { return m_thumbNames; }
    void SetThumbShowFileNames(bool show) override;
    void SetThumbSort(int16_t order) override;
    // The folder selected in the picture folder tree; the pane shows it (picture_browser.cpp).
    void SetFolderView(const QString& path) override;
    void CreatePicThumbs(const QString& sPath) override;
    void mnuRefresh_Click() override; // frm_vendaro_commands.cpp
    QString BrowserTabKey() const override;
    void ClearPageDrawing(int page);
    void ClearCoverDrawing(int part);
    void SetBusy(bool busy) override { busy ? Busy() : NotBusy(); }
    void DrawGrid(int16_t size);
    void DrawGridCvr(int16_t size);
    int16_t PagesShown() const;
    void LoadPage(int16_t page, const QString& toolTip, bool foreground);
    void SetPageButton(int16_t page, const QString& picture, const QString& caption);
    void SetPageButtonCaption(int page, const QString& caption);
    void SetOverviewCaptions();
    void SetPageTabCaption(const QString& caption);
    void RefreshPage();
    void RefreshCover();
    void CreatePage(int page, bool overview);
    void SaveThumb(int page);
    int16_t PressedFixedText() const override;
    int16_t PressedPictureFrame() const override;
    int32_t FixedTextColour(int label) const override { return ftxtPage(label).ForeColor(); }
    int16_t PressedTextFrame() const override;
    QString BackgroundFolder(int n) override;                                      // frm_vendaro_options.cpp
    void AddOwnBackground(const QString& path) override;
    void SetThumbnailMaker(platform::ThumbnailView& pane) override;
    void CreateCover(int part);
    void CommitPickUp();
    void DrawHolesAndLines(int page);
    void DrawHolesAndLinesCvr(int part);
    int CurrentCoverPart() const override;
    void UnloadStyles(); // layout_strip.cpp
    void ResetTabsToOverview(const QString& overviewCaption, const QString& pageCaption);
    void SetStyleOnPage(int16_t layout, int16_t page); // page_strip.cpp
    void ClearThumbFolder() {} // waits (docs/ARCHITECTURE.md)

    // --- text frames: mouse, commands, quarter turns, cut and paste (interaction/text_frame_*.cpp) ---
    // The controls of a text slot that take the pointer: its frame, its text box, its turned text.
    enum class TextPart { Frame, Text, Turned };
    void WireTextMouse(platform::Control& c, int index, bool cover, TextPart part);
    // A left press starts a move with guide lines, the release snaps and clamps the pressed control
    // and writes its place (and a size the clamp changed) as one undo step; a right press opens the
    // text pop-up. The text of a ring frame hands its events to the frame. X and Y in the pressed
    // control's scale (a turned text's in pixels).
    void TextMouseDown(bool cover, TextPart part, int16_t Index, int Button, int Shift, float X, float Y);
    void TextMouseMove(bool cover, TextPart part, int16_t Index, int Button, int Shift, float X, float Y);
    void TextMouseUp(bool cover, TextPart part, int16_t Index, int Button, int Shift, float X, float Y);
    // The pop-up's commands on iSelTxt in the view shown (frm_vendaro_text_frame_commands.cpp).
    void mnuEditText_Click();
    void mnuDeleteText_Click();
    void mnuDeleteTextbox_Click();
    void mnuCopyTextBox_Click();
    void mnuRotTextBox1_Click();
    void mnuRotTextBox2_Click();
    void mnuCutText_Click();
    // The background pop-up's paste of the cut picture frame, clip-art or text.
    void mnuPasteObject_Click();
    void WireTextCommands(); // once per load
    void TurnText(int step, const QString& location);

    // --- picture frame commands (frm_vendaro_picture_frame_commands.cpp) ---
    // The frame pop-up's commands on frame iSelPic (the delete and the cut on clip-art iSelClipart
    // while its menu is open) of the page or cover part shown; each change one undo step.
    void WirePictureFrameCommands(); // once per load
    void mnuEdtFigure_Click();
    void mnuDelFigure_Click();
    void mnuDelPicturebox_Click();
    void mnuCopyPictureBox_Click();
    void mnuCutFigure_Click();
    void mnuRotFig_Click();
    void mnuMirFigHor_Click();
    void mnuMirFigVer_Click();
    void MirrorFigure(bool leftToRight, const QString& location);

    // --- insertion and stacking (pages/object_insertion.cpp, frm_vendaro_stacking.cpp) ---
    // Picture frame iIndex (or, while a clip-art's pop-up is open, that clip-art) brought to the front
    // of its kind on its page or cover part: the side from the view, or with bNoTabs from the held
    // object's tag; bPush takes the undo step (only when something moves).
    void Fig2Front(int iIndex, bool bPush, bool bNoTabs);
    // The same to the back; its menu item is its only caller.
    void Fig2Back(int iIndex);
    void mnuFig2Front_Click();
    void mnuFig2Back_Click();
    void mnuTxt2Front_Click();
    void mnuTxt2Back_Click();
    // The picture frame's fill colour, and the border dialogs of a picture or text frame.
    void mnuChooseFillColor_Click();
    void mnuChangeBorder_Click();
    void mnuChangeBorderTxt_Click();
    // The text colour of the calendar texts, and the fade of the frame pressed last: modal dialogs.
    void mnuChangeColor_Click();
    void mnuChangeTransparency_Click();
    // The clip-art of pages and cover parts under the mouse (frm_vendaro_clipart_mouse.cpp): a left
    // press starts a move with guide lines, the release clamps it and writes its place (one undo step
    // when it changed), a right press opens its pop-up; drops of browser thumbnails insert.
    void WireClipartMouse(platform::ucAniGIF& c, int index, bool cover);
    void gifClipart_MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void gifClipart_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void gifClipart_DragOver(int16_t Index, platform::Control& Source, float X, float Y, int State);
    void gifClipart_DragDrop(int16_t Index, platform::Control& Source, float X, float Y);
    void WireInsertionAndStacking();

private:
    void Restack(bool front, int iIndex, bool bPush, bool bNoTabs);
    void RestackText(bool front);
    void ClipartMouseDown(bool cover, int16_t Index, int Button, int Shift, float X, float Y);
    void ClipartMouseMove(bool cover, int16_t Index, int Button, int Shift, float X, float Y);
    void ClipartMouseUp(bool cover, int16_t Index, int Button, int Shift, float X, float Y);
    void ClipartDragOver(bool cover, platform::Control& Source, int State);
    void ClipartDragDrop(bool cover, int16_t Index, platform::Control& Source, float X, float Y);

public:

    // --- calendar cells (pages/calendar_cells.cpp) ---
    // Commands in frm_vendaro_calendar_commands.cpp, the cells' and texts' mouse in
    // frm_vendaro_calendar_cell_mouse.cpp and frm_vendaro_movable_block.cpp.
    void WireCalendarCells(); // once per load: the pop-up commands
    void WireFixedPicture(platform::Image& cell, int index);
    void WireFixedText(platform::Label& label, int index);
    void mnuCutFixedFigure_Click();
    void mnuPasteFixedFigure_Click();
    void mnuColorFixedFigure_Click();
    void mnuDelFixedFigure_Click();
    void mnuStartMonth_Click();
    void fpicPage_MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void fpicPage_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void fpicPage_DragDrop(int16_t Index, platform::Control& Source, float X, float Y);
    void fpicPage_DragOver(int16_t Index, platform::Control& Source, float X, float Y, int State);
    void ftxtPage_MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void ftxtPage_MouseMove(int16_t Index, int Button, int Shift, float X, float Y);
    void ftxtPage_MouseUp(int16_t Index, int Button, int Shift, float X, float Y);
    // The cells' own cut buffer: a copy of one FIXED_PICTURE, the picture its cell showed in
    // frmAbout's fpicCut. Emptied by a paste, and when an album closes or opens.
    CutBuffer oCutFixedPic;
    void ClearFixedPicCut();

    // --- page management (page_moves.cpp, pages/page_management.cpp, dialogs of the page count and page copies) ---
    // page_commands.cpp: the page strip's copy commands, clearing, the page count item.
    void WirePageCommands();
    void mnuCopyPage1_Click();
    void mnuCopyPageX_Click();
    void mnuCopyPage10_Click();
    void mnuCopyPageAll_Click();
    // Copies iCurPage onto the command's targets as one undoable edit; nothing at all without one.
    void CopyCurrentPage(const QString& location, int command, int count); // a pagecopy::Command
    // Clears the page or cover part on screen after asking when it holds anything; true when the
    // user kept it. The second form clears page or cover part `part`, shown or not.
    bool DeletePage();
    bool DeletePage(bool cover, int part);
    void mnuDelPage_Click();
    void mnuDeletePage_Click();
    void mnuChangePages2_Click();

    // --- what the window does when the document store announces a change; the sides' followers
    // build the changed pages and cover parts ---
    void DocumentReplaced(platform::Guard& g) override;
    void DocumentClosed(platform::Guard& g) override;
    void ViewsReset(platform::Guard& g) override;
    void PageAdded(platform::Guard& g, int page, bool laidOut) override;
    void PageRemoved(platform::Guard& g, int page) override;
    void PageCountChanged(platform::Guard& g, modGlobal::PageCountChange how) override;
    // frm_vendaro_document_changes.cpp
    void UndoRedoStarting(platform::Guard& g) override;
    void UndoRedoFinished(platform::Guard& g) override;
    void CoverTypeChanged(platform::Guard& g, bool layoutTypeChanged) override;
    void AlbumAttributesChanged(platform::Guard& g) override;
    void PageNumberingChanged(platform::Guard& g) override;
    void UndoAvailable(platform::Guard& g, bool available) override;
    void RedoAvailable(platform::Guard& g, bool available) override;
    void UnsavedChanged(platform::Guard& g, bool unsaved) override;
    void WorkChanged(platform::Guard& g, bool working) override;
    void LastPictureFolderLoaded(platform::Guard& g, const QString& folder) override;
    void NoAlbumOpen(platform::Guard& g) override;
    // The announcements that the document store once gave as commands are answered only by the
    // installed window, as the commands reached only it.
    bool IsInstalledWindow() const;

protected:
    void CreateControls() override;

private:
    void HideCoverCanvases(platform::Guard& g);
    void CommitSelection(platform::Guard& g);
    // A zoomed canvas leaves its viewport for the page area again, and the scroll bars go.
    void GiveBackZoomed(platform::Guard& g, CanvasSide& side);
    void ShowPageButtons(platform::Guard& g, const bool (&shown)[9]);
    void GoToPage(const QString& location, bool atBound, int target);
    void HandOver(platform::PictureBox& canvas, platform::PictureBox& viewport);
    void HandBack(platform::PictureBox& canvas, platform::PictureBox& viewport);
    void ZoomStep(platform::Guard& g, CanvasSide& side, bool in);
    void ScrollZoomed(int by);
    // Zoom and ZoomCvr on their side, reporting under the entry point's name.
    void ZoomSide(CanvasSide& side, float fFactor, const QString& location);
    void NewTextFrame(platform::Guard& g, View view);
    void ToggleGrid(platform::Guard& g, View view);
    void SetButtonPictures(platform::ImageList* frmAbout::*list);
    void ToolsBackToPages();
    void CreateMenus();
    void WireMenus();
    void WireControls();
    void CreatePanes();
    // What connects the events of a side's controls to the window's handlers.
    CanvasSide::Wiring SideWiring(bool cover);
    void ApplyTexts();
    void BuildToolbar();
    void LoadToolbarPictures();

    // Also the slots the form clears on unload: map nodes never move.
    std::map<QString, platform::MenuItem*> m_menuByName;
    int m_busyDepth = 0;
    int m_layouts = 0; // runs of the pane layout, so a window resize knows whether one ran
    void ApplyBusy(bool busy);
    void ReleaseAll();
    int16_t m_thumbCols = 0, m_thumbRows = 0, m_thumbSize = 0;
    bool m_thumbNames = false;
    int16_t m_thumbSort = 1;
    QString m_clipartRoot;
};
