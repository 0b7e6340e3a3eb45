/*
 * Builds the main window, captions it and fits its panes to the window size. CreateControls resets
 * the window's state, creates menus and panes and then connects the handlers; ApplyTexts later
 * fills in captions, tool-tips and the tool bar. All sizing runs through picResize_Resize:
 * Form_Resize and the two splitters change the folder box, its new size goes into LayoutPanes, and
 * the rectangles that come back are applied before pages, layouts and thumbnails are arranged
 * inside them.
 */
#include "editor/frm_vendaro.h"

#include "editor/picture_editor_steps.h"

#include "canvas/guides/mark_pictures.h"
#include "canvas/text_frames.h"

#include "ui/control_routines.h"
#include "app/edition.h"
#include "ui/frm_about.h"
#include "ui/splash_pictures.h"
#include "app/loaded_texts.h"
#include "app/settings_state.h"
#include "app/startup_state.h"
#include "app/ui_texts.h"
#include "app/web.h"
#include "app/win_version.h"
#include "catalogue/album_spec.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/settings.h"
#include "platform/strings.h"
#include "platform/ui/sizing.h"
#include "platform/ui/twips.h"
#include "canvas/vendaro_extra.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QTabBar>
#include <QThread>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace modGlobal;

namespace {
// The menu tree in its order. Separators are named like the other items, so that the commands that
// show or hide one find it; a caption of null keeps the item's caption empty (the pop-up titles, and
// the items other work captions when the menu opens).
enum MenuFlags { kNone = 0, kDisabled = 1, kHidden = 2, kSeparator = 4 };
// One menu item. CreateMenus goes through the rows from top to bottom and looks the parent up by
// name, so a parent's row must stand above those of its children. The caption is a pointer,
// because the text behind it is read only when ApplyTexts runs.
struct MenuRow {
    const char* parent;
    const char* name;
    const QString* caption;
    const char* shortcut;
    int flags;
};

// T(mnuNew) becomes &modGlobal::sVendaro_mnuNew_Caption. Taking the address lets the table exist
// before the texts are loaded.
#define T(key) (&modGlobal::sVendaro_##key##_Caption)
// The pop-up menus hang under mnuHelp as hidden items, each followed by its own rows. One caption
// may serve several items, as mnuMirStyleHor does for mnuMirror1 and mnuMirFigHor, but a name must
// occur only once, since it is the key under which the item is found.
const MenuRow kMenus[] = {
    {nullptr, "mnuFile", T(mnuFile), nullptr, kNone},
    {"mnuFile", "mnuNew", T(mnuNew), "Ctrl+N", kNone},
    {"mnuFile", "mnuOpen", T(mnuOpen), "Ctrl+O", kNone},
    {"mnuFile", "mnuSave", T(mnuSave), "Ctrl+S", kDisabled},
    {"mnuFile", "mnuSaveAs", T(mnuSaveAs), nullptr, kDisabled},
    {"mnuFile", "mnuClose", T(mnuClose), nullptr, kDisabled},
    {"mnuFile", "mnuFileSep1", nullptr, nullptr, kSeparator},
    {"mnuFile", "mnuRefresh", T(mnuRefresh), "F5", kNone},
    {"mnuFile", "mnuBatch1", T(mnuBatch1), "F6", kDisabled},
    {"mnuFile", "mnuBatch2", T(mnuBatch2), "F7", kDisabled},
    {"mnuFile", "mnuFileSep2", nullptr, nullptr, kSeparator},
    {"mnuFile", "mnuPrintPreview", T(mnuPrintPreview), "Ctrl+P", kDisabled},
    {"mnuFile", "mnuFileSep3", nullptr, nullptr, kSeparator},
    {"mnuFile", "mnuOrder", T(mnuOrder), nullptr, kDisabled},
    {"mnuOrder", "mnuSubOrder(0)", T(mnuOrderInternet), nullptr, kNone},
    {"mnuOrder", "mnuSubOrder(1)", T(mnuOrderCD), nullptr, kNone},
    {"mnuFile", "mnuFileSep4", nullptr, nullptr, kSeparator},
    {"mnuFile", "mnuExit", T(mnuExit), nullptr, kNone}, // joined with its tab and "Alt+F4" on loading

    {nullptr, "mnuEdit", T(mnuEdit), nullptr, kNone},
    {"mnuEdit", "mnuUndo", T(mnuUndo), "Ctrl+Z", kDisabled},
    {"mnuEdit", "mnuRedo", T(mnuRedo), "Ctrl+Y", kDisabled},
    {"mnuEdit", "mnuEditSep1", nullptr, nullptr, kSeparator},
    {"mnuEdit", "mnuCopyPages", T(mnuCopyPages), nullptr, kDisabled},
    {"mnuEdit", "mnuChangePages", T(mnuChangePages), nullptr, kDisabled},
    {"mnuEdit", "mnuChangeBackgrounds", T(mnuChangeBackgrounds), nullptr, kDisabled},
    {"mnuEdit", "mnuChangeBorders", T(mnuChangeBorders), nullptr, kDisabled},
    {"mnuEdit", "mnuChangeBordersTxt", T(mnuChangeBordersTxt), nullptr, kDisabled},
    {"mnuEdit", "mnuEditSep2", nullptr, nullptr, kSeparator},
    {"mnuEdit", "mnuChangePrinting", T(mnuChangePrinting), nullptr, kDisabled},
    {"mnuEdit", "mnuChangeCover", T(mnuChangeCover), nullptr, kDisabled},
    {"mnuEdit", "mnuChangeBinding", T(mnuChangeBinding), nullptr, kDisabled},
    {"mnuEdit", "mnuEditSep3", nullptr, nullptr, kSeparator},
    {"mnuEdit", "mnuStandardStyle", T(mnuStandardStyle), nullptr, kDisabled},

    {nullptr, "mnuOptions", T(mnuOptions), nullptr, kNone},
    {"mnuOptions", "mnuWizard", T(mnuWizard), "Ctrl+W", kNone},
    {"mnuOptions", "mnuOptionsSep1", nullptr, nullptr, kSeparator},
    {"mnuOptions", "mnuThumbnails", T(mnuThumbnails), nullptr, kNone},
    {"mnuOptions", "mnuStyles", T(mnuStyles), nullptr, kNone},
    {"mnuOptions", "mnuToolbar", T(mnuToolbar), nullptr, kNone},
    {"mnuOptions", "mnuOptionsSep2", nullptr, nullptr, kSeparator},
    {"mnuOptions", "mnuThumbsPos", T(mnuThumbsPos), nullptr, kNone},
    {"mnuOptions", "mnuOptionsSep3", nullptr, nullptr, kSeparator | kHidden},
    {"mnuOptions", "mnuDwnldBackgrounds", T(mnuDwnldBackgrounds), nullptr, kHidden},
    {"mnuOptions", "mnuDwnldStyles", T(mnuDwnldStyles), nullptr, kHidden},
    {"mnuOptions", "mnuOptionsSep4", nullptr, nullptr, kSeparator},
    {"mnuOptions", "mnuSettings", T(mnuSettings), nullptr, kNone},

    {nullptr, "mnuHelp", T(mnuHelp), nullptr, kNone},
    {"mnuHelp", "mnuQuickstart", T(mnuQuickstart), nullptr, kNone},

    {"mnuHelp", "mnuPopupThumb", nullptr, nullptr, kHidden},
    {"mnuPopupThumb", "mnuCopyFigure", T(mnuCopyFigure), nullptr, kNone},
    {"mnuPopupThumb", "mnuEditFigure", T(mnuEditFigure), nullptr, kNone},
    {"mnuPopupThumb", "mnuRenmFig", T(mnuRenmFig), nullptr, kNone},
    {"mnuPopupThumb", "mnuDelFig", T(mnuDelFig), nullptr, kNone},
    {"mnuPopupThumb", "mnuThumbSep1", nullptr, nullptr, kSeparator},
    {"mnuPopupThumb", "mnuRotate1", T(mnuRotate1), nullptr, kNone},
    {"mnuPopupThumb", "mnuRotate2", T(mnuRotate2), nullptr, kNone},
    {"mnuPopupThumb", "mnuMirror1", T(mnuMirStyleHor), nullptr, kNone},
    {"mnuPopupThumb", "mnuMirror2", T(mnuMirStyleVer), nullptr, kNone},
    {"mnuPopupThumb", "mnuThumbSep2", nullptr, nullptr, kSeparator | kHidden},
    {"mnuPopupThumb", "mnuAddBackground", T(mnuAddBackground), nullptr, kHidden},
    {"mnuPopupThumb", "mnuAddPanoramPic", T(mnuAddPanoramPic), nullptr, kHidden},

    {"mnuHelp", "mnuPopupPage", nullptr, nullptr, kHidden},
    {"mnuPopupPage", "mnuChngBackground", T(mnuChangeBackground), nullptr, kNone},
    {"mnuPopupPage", "mnuPopupPageSep1", nullptr, nullptr, kSeparator},
    {"mnuPopupPage", "mnuEditPage", T(mnuEditPage), nullptr, kNone},
    {"mnuPopupPage", "mnuDelPage", T(mnuDeletePage), nullptr, kNone},
    {"mnuPopupPage", "mnuCopyPage", nullptr, nullptr, kNone}, // captioned when the pop-up opens
    {"mnuCopyPage", "mnuCopyPage1", nullptr, nullptr, kNone},
    {"mnuCopyPage", "mnuCopyPageX", nullptr, nullptr, kNone},
    {"mnuCopyPage", "mnuCopyPage10", nullptr, nullptr, kNone},
    {"mnuCopyPage", "mnuCopyPageAll", nullptr, nullptr, kNone},
    {"mnuCopyPage", "mnuCopyPageDifPos", nullptr, nullptr, kNone},
    {"mnuPopupPage", "mnuChangePages2", T(mnuChangePages), nullptr, kNone},
    {"mnuPopupPage", "mnuPopupPageSep2", nullptr, nullptr, kSeparator},
    {"mnuPopupPage", "mnuCrtStyle", T(mnuCrtStyle), nullptr, kNone},
    {"mnuPopupPage", "mnuSveStyle", T(mnuSveStyle), nullptr, kNone},
    {"mnuPopupPage", "mnuPopupPageSep3", nullptr, nullptr, kSeparator},
    {"mnuPopupPage", "mnuStartMonth", T(mnuStartMonth), nullptr, kNone},

    {"mnuHelp", "mnuPopuppicDyn", nullptr, nullptr, kHidden},
    {"mnuPopuppicDyn", "mnuFixPosition", T(mnuFixPosition), nullptr, kNone},
    {"mnuPopuppicDyn", "mnuPopuppicDynSep1", nullptr, nullptr, kSeparator},
    {"mnuPopuppicDyn", "mnuChangeDimension", T(mnuChangeDimension), nullptr, kNone},
    {"mnuChangeDimension", "mnuChangeWidth", T(mnuChangeWidth), nullptr, kNone},
    {"mnuChangeDimension", "mnuChangeHeight", T(mnuChangeHeight), nullptr, kNone},
    {"mnuPopuppicDyn", "mnuChangePosition", T(mnuChangePosition), nullptr, kNone},
    {"mnuChangePosition", "mnuChangeLeft", T(mnuChangeLeft), nullptr, kNone},
    {"mnuChangePosition", "mnuChangeRight", T(mnuChangeRight), nullptr, kNone},
    {"mnuChangePosition", "mnuChangeTop", T(mnuChangeTop), nullptr, kNone},
    {"mnuChangePosition", "mnuChangeBottom", T(mnuChangeBottom), nullptr, kNone},
    {"mnuPopuppicDyn", "mnuPopuppicDynSep2", nullptr, nullptr, kSeparator},
    {"mnuPopuppicDyn", "mnuShowCoords", T(mnuShowCoords), nullptr, kNone},
    {"mnuPopuppicDyn", "mnuHideCoords", T(mnuHideCoords), nullptr, kNone},

    {"mnuHelp", "mnuPopupBackground", nullptr, nullptr, kHidden},
    {"mnuPopupBackground", "mnuChangeBackground", T(mnuChangeBackground), nullptr, kNone},
    {"mnuPopupBackground", "mnuPopupBackgroundSep1", nullptr, nullptr, kSeparator},
    {"mnuPopupBackground", "mnuDeletePage", T(mnuDeletePage), nullptr, kNone},
    {"mnuPopupBackground", "mnuPopupBackgroundSep2", nullptr, nullptr, kSeparator},
    {"mnuPopupBackground", "mnuCreateStyle", T(mnuCreateStyle), nullptr, kNone},
    {"mnuPopupBackground", "mnuSaveStyle", T(mnuSaveStyle), nullptr, kNone},
    {"mnuPopupBackground", "mnuPopupBackgroundSep3", nullptr, nullptr, kSeparator | kHidden},
    {"mnuPopupBackground", "mnuPasteObject", &modGlobal::sPaste, nullptr, kHidden},

    {"mnuHelp", "mnuPopupStyle", nullptr, nullptr, kHidden},
    {"mnuPopupStyle", "mnuSetStandardStyle", T(mnuSetStandardStyle), nullptr, kNone},
    {"mnuPopupStyle", "mnuSetStandardRStyle", T(mnuSetStandardRStyle), nullptr, kNone},
    {"mnuPopupStyle", "mnuSetStandardLeftStyle", T(mnuSetStandardLeftStyle), nullptr, kNone},
    {"mnuPopupStyle", "mnuSetStandardRightStyle", T(mnuSetStandardRightStyle), nullptr, kNone},
    {"mnuPopupStyle", "mnuSetStandardVStyle", T(mnuSetStandardVStyle), nullptr, kNone},
    {"mnuPopupStyle", "mnuDeleteStyle", T(mnuDeleteStyle), nullptr, kNone},
    {"mnuPopupStyle", "mnuPopupStyleSep1", nullptr, nullptr, kSeparator},
    {"mnuPopupStyle", "mnuMirStyleHor", T(mnuMirStyleHor), nullptr, kNone},
    {"mnuPopupStyle", "mnuMirStyleVer", T(mnuMirStyleVer), nullptr, kNone},

    {"mnuHelp", "mnuPopupFigure", nullptr, nullptr, kHidden},
    {"mnuPopupFigure", "mnuMoveFigure", T(mnuMoveFigure), nullptr, kNone},
    {"mnuPopupFigure", "mnuPopupFigureSep0", nullptr, nullptr, kSeparator},
    {"mnuPopupFigure", "mnuEdtFigure", T(mnuEdtFigure), nullptr, kNone},
    {"mnuPopupFigure", "mnuDelFigure", T(mnuDelFigure), nullptr, kNone},
    {"mnuPopupFigure", "mnuDelPicturebox", T(mnuDelPictureBox), nullptr, kNone},
    {"mnuPopupFigure", "mnuCopyPictureBox", T(mnuCopyPictureBox), nullptr, kNone},
    {"mnuPopupFigure", "mnuPopupFigureSep1", nullptr, nullptr, kSeparator},
    {"mnuPopupFigure", "mnuRotFig", T(mnuRotFig), nullptr, kNone},
    {"mnuPopupFigure", "mnuMirFigHor", T(mnuMirStyleHor), nullptr, kNone},
    {"mnuPopupFigure", "mnuMirFigVer", T(mnuMirStyleVer), nullptr, kNone},
    {"mnuPopupFigure", "mnuPopupFigureSep2", nullptr, nullptr, kSeparator},
    {"mnuPopupFigure", "mnuFig2Front", T(mnuFig2Front), nullptr, kNone},
    {"mnuPopupFigure", "mnuFig2Back", T(mnuFig2Back), nullptr, kNone},
    {"mnuPopupFigure", "mnuPopupFigureSep3", nullptr, nullptr, kSeparator},
    {"mnuPopupFigure", "mnuChooseFillColor", T(mnuChooseFillColor), nullptr, kNone},
    {"mnuPopupFigure", "mnuChangeBorder", T(mnuChangeBorder), nullptr, kNone},
    {"mnuPopupFigure", "mnuChangeTransparency", T(mnuChangeTransparency), nullptr, kHidden},
    {"mnuPopupFigure", "mnuPopupFigureSep4", nullptr, nullptr, kSeparator},
    {"mnuPopupFigure", "mnuCutFigure", &modGlobal::sCut, nullptr, kNone},

    {"mnuHelp", "mnuPopupFixedFigure", nullptr, nullptr, kHidden},
    {"mnuPopupFixedFigure", "mnuCutFixedFigure", &modGlobal::sCut, nullptr, kNone},
    {"mnuPopupFixedFigure", "mnuPasteFixedFigure", &modGlobal::sPaste, nullptr, kHidden},
    {"mnuPopupFixedFigure", "mnuColorFixedFigure", nullptr, nullptr, kNone}, // read from the file at need
    {"mnuPopupFixedFigure", "mnuDelFixedFigure", &modGlobal::sDelete, nullptr, kNone},

    {"mnuHelp", "mnuPopupText", nullptr, nullptr, kHidden},
    {"mnuPopupText", "mnuMoveText", T(mnuMoveText), nullptr, kNone},
    {"mnuPopupText", "mnuPopupTextSep1", nullptr, nullptr, kSeparator},
    {"mnuPopupText", "mnuEditText", T(mnuEditText), nullptr, kNone},
    {"mnuPopupText", "mnuDeleteText", T(mnuDeleteText), nullptr, kNone},
    {"mnuPopupText", "mnuDeleteTextbox", T(mnuDeleteTextbox), nullptr, kNone},
    {"mnuPopupText", "mnuCopyTextBox", T(mnuCopyTextbox), nullptr, kNone},
    {"mnuPopupText", "mnuPopupTextSep2", nullptr, nullptr, kSeparator},
    {"mnuPopupText", "mnuRotTextBox1", T(mnuRotTextbox1), nullptr, kNone},
    {"mnuPopupText", "mnuRotTextBox2", T(mnuRotTextbox2), nullptr, kNone},
    {"mnuPopupText", "mnuTxt2Front", T(mnuFig2Front), nullptr, kNone},
    {"mnuPopupText", "mnuTxt2Back", T(mnuFig2Back), nullptr, kNone},
    {"mnuPopupText", "mnuPopupTextSep3", nullptr, nullptr, kSeparator},
    {"mnuPopupText", "mnuChangeBorderTxt", T(mnuChangeBorderTxt), nullptr, kNone},
    {"mnuPopupText", "mnuPopupTextSep4", nullptr, nullptr, kSeparator},
    {"mnuPopupText", "mnuCutText", &modGlobal::sCut, nullptr, kNone},

    {"mnuHelp", "mnuPopupfText", nullptr, nullptr, kHidden},
    {"mnuPopupfText", "mnuChangeColor", T(mnuChangeColor), nullptr, kNone},
    {"mnuPopupfText", "mnuChangeFillColor", T(mnuChangeFillColor), nullptr, kHidden},
    {"mnuPopupfText", "mnuChangeBorderMovable", T(mnuChangeBorderMovable), nullptr, kHidden},

    {"mnuHelp", "mnuSite", T(mnuSite), "F1", kNone},   // joined with the brand name on loading
    {"mnuHelp", "mnuPrices", nullptr, nullptr, kHidden},
    {"mnuHelp", "mnuAbout", T(mnuAbout), nullptr, kNone},
};
#undef T

// The tool bar: key, caption, tool-tip, picture; a null caption is a separator.
struct ToolRow {
    const QString* caption;
    const QString* toolTip;
    // Counts from 1 through kToolPictures: toolSettings has 7 and is the seventh name there.
    // Separators carry 0, which is not used.
    int picture;
    bool enabled;
};
#define B(key, pic, on) {&modGlobal::sVendaro_##key##_Caption, &modGlobal::sVendaro_##key##_ToolTipText, pic, on}
// A button's position counts the separators too: toolSave is 4, toolSettings 8, toolOrder 10,
// toolUndo 13 and toolPrintPreview 16. kShortCaptions and SetToolButtonEnabled go by these
// positions, so a row added or moved here shifts the numbers they must use.
const ToolRow kTools[] = {
    B(toolQuickstart, 1, true), B(toolNew, 2, true), B(toolOpen, 3, true), B(toolSave, 4, false),
    {nullptr, nullptr, 0, true},
    B(toolBatch1, 5, false), B(toolBatch2, 6, false), B(toolSettings, 7, true),
    {nullptr, nullptr, 0, true},
    B(toolOrder, 8, false), B(toolOrderCD, 9, false),
    {nullptr, nullptr, 0, true},
    B(toolUndo, 10, false), B(toolRedo, 11, false),
    {nullptr, nullptr, 0, true},
    B(toolPrintPreview, 12, false),
};
#undef B

// The picture files of the tool bar, by picture number.
const char* const kToolPictures[] = {"toolQuickstart", "toolNew", "toolOpen", "toolSave", "toolBatch1", "toolBatch2",
                                     "toolSettings", "toolOrder", "toolOrderCD", "toolUndo", "toolRedo",
                                     "toolPrintPreview"};

// The files of the toolbar's three lists of pictures in order: normal, hot, disabled.
std::vector<QString> toolbarPictureFiles() {
    // The outer loop runs over the suffixes, which gives twelve normal files, then twelve hot,
    // then twelve disabled. LoadToolbarPictures counts on that order: entry 12 + 6 = 18, counted
    // from 0, is the hot toolSettings picture.
    static const char* const kSuffix[] = {"", "_hot", "_disabled"};
    std::vector<QString> files;
    for (const char* suffix : kSuffix)
        for (const char* key : kToolPictures)
            files.push_back(platform::NativePath(platform::ProgramFile(
                QStringLiteral("Icons\\Toolbar\\") + QString::fromLatin1(key) + QString::fromLatin1(suffix) + ".png")));
    return files;
}

const QString kSettings = QStringLiteral("Settings");
} // namespace

// --- the pure arithmetic -------------------------------------------------------------------------

namespace frmVendaroLayout {

// In twips, and each side by itself: 1000 x 800 becomes 1500 x 800.
QSize MinimumFolderBox(QSize box) { return {std::max(box.width(), 1500), std::max(box.height(), 500)}; }

// Works in twips and touches no control. A rectangle left unset tells the caller to leave that
// pane as it is. Position 0 stacks folder box, splitter and thumbnails in a left column, position
// 1 sets them side by side along the top, and another value sets nothing.
PaneRects LayoutPanes(const PaneInput& in) {
    PaneRects r;
    const int W = in.W, H = in.H, T = in.T, CL = in.CL, FW = in.FW, FH = in.FH;
    if (in.thumbPos == 0) {
        // Example with T 600, tabTop 400, CL 30, FW 3000, FH 2000 in a window of 12000 x 8000: CT
        // is 1000, the splitter lies at 3000 and the thumbnails run from 3100 for 4870, ending one
        // inset above the bottom. The column is 3060 wide, so the editor's tab strip starts at
        // 3160 and gets 8840.
        const int CT = T + in.tabTop;
        r.tabStrip2 = QRect(0, T, FW + 2 * CL, H - T);
        r.picResize = QRect(CL, CT, FW, FH);
        r.picResizeH = QRect(CL, CT + FH, FW, 100);
        if (CT + FH + 100 < H) r.picThumb = QRect(CL, CT + FH + 100, FW, H - CT - FH - 100 - CL);
        r.picResizeV = QRect(FW + 2 * CL, T, 100, H - T);
        // During a drag inside the column the editor keeps its place, and it also does when the
        // column leaves no room for it. With tabStrip1 unset, picResize_Resize skips the costly
        // refit of the editor as well.
        if (in.splitterDrag || r.tabStrip2->width() + 100 >= W) return r;
        const int left = r.tabStrip2->width() + 100;
        // Without thumbnails the editor takes the full width from 0, over the column that the
        // caller hides.
        r.tabStrip1 = in.thumbnails ? QRect(left, T, W - left, H - T) : QRect(0, T, W, H - T);
    } else if (in.thumbPos == 1) {
        // With the same numbers the top strip is 2430 high and ends at 3030, where the horizontal
        // splitter begins. The thumbnails start at 3130 and are 8840 wide, and the editor starts
        // at 3130 from the top.
        const int CT = T + in.tabTop;
        r.tabStrip2 = QRect(0, T, W, CT + FH - T + CL);
        r.picResize = QRect(CL, CT, FW, FH);
        r.picResizeH = QRect(0, CL + CT + FH, W, 100);
        r.picResizeV = QRect(CL + FW, CT, 100, FH);
        if (CL + 100 + FW < W) r.picThumb = QRect(CL + 100 + FW, CT, W - 100 - FW - 2 * CL, FH);
        if (in.splitterDrag || FW + 100 >= W) return r;
        const int top = CL + CT + FH + 100;
        r.tabStrip1 = in.thumbnails ? QRect(0, top, W, H - top) : QRect(0, T, W, H - T);
    }
    return r;
}

// Example: 1000 wide less a bar of 17 leaves 983, which holds 8 cells of 120. Page 9 then starts
// the second row at x 0, and 20 pages make a sheet 960 wide with 19 / 8 + 1 = 3 rows.
PageGrid ArrangeGrid(int innerWidth, int scrollBarWidth, int w, int h, int pages) {
    PageGrid g;
    g.columns = w != 0 ? (innerWidth - scrollBarWidth) / w : 0;
    // A cell width of 0 or a pane narrower than one cell gives 0 columns, no cells and no valid
    // sheet, so callers must test the columns before they read the rest.
    if (g.columns < 1) {
        g.columns = 0;
        return g;
    }
    for (int i = 1; i <= pages; ++i) g.cells.emplace_back(((i - 1) % g.columns) * w, ((i - 1) / g.columns) * h);
    // (count - 2) div C + 1 rows of the element count, which truncates toward zero for no pages.
    g.sheet = QSize(g.columns * w, ((pages - 1) / g.columns + 1) * h);
    return g;
}

// Rounds instead of cutting off. With cells of 120 pixels at 15 twips a pixel, one cell is 1800
// twips: a pane of 5000 gives 2.78 and so 3, one of 4500 gives 2.5 and so 2. A cell size of 0
// gives no value, and ArrangeThumbs then keeps its count.
std::optional<int> ThumbCount(double twips, int cellPixels, double twipsPerPixel) {
    if (cellPixels == 0) return std::nullopt;
    // A pane narrower than one cell still shows one column of thumbnails.
    return std::max(1, platform::RoundEven(twips / (cellPixels * twipsPerPixel))); // halves to even
}

QString RatioToText(float ratio) { return QString::number(double(ratio), 'g', 9); } // round-trips a float

std::optional<float> RatioFromText(const QString& text) {
    QString t = text.trimmed();
    // A decimal comma is accepted as well: "0,25" reads as 0.25.
    t.replace(u',', u'.');
    bool ok = false;
    const float v = t.toFloat(&ok);
    // NaN has to be turned away here, since std::clamp would hand it on unchanged. Numbers outside
    // the range are kept at its ends: "1.5" gives 1 and "-0.2" gives 0.
    if (!ok || std::isnan(v)) return std::nullopt;
    // A part of the window: a larger stored ratio would size the folder box beyond any screen.
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace frmVendaroLayout

// --- the window ----------------------------------------------------------------------------------

void frmVendaro::CreateControls() {
    // The splash's and the toolbar's pictures are decoded beside the building of the window.
    modGlobal::DecodeSplashPicturesAhead();
    // Must be the same list of files that LoadToolbarPictures asks for later with TakePictures.
    platform::DecodePicturesAhead(toolbarPictureFiles());
    platform::DecodePicturesAhead(GuideMarkPictureFiles());
    SetClientSizeTwips(12000, 8000);
    KeyPreview = true; // the page and arrow keys are the window's before the focused control's
    // The thumbnail pane starts as designed on every load.
    m_thumbCols = m_thumbRows = m_thumbSize = 0;
    m_thumbNames = false;
    m_thumbSort = 1;
    m_clipartRoot.clear();
    // So do the view flags.
    bOverviewShown = bPageShown = bCoverShown = bCoverSized = false;
    lOverviewLeft = lOverviewTop = lOverviewWidth = lOverviewHeight = 0;
    bButtonHover = false;
    iHoverButton = 0;
    bSplitterDrag = false;
    bDragging = bDraggingClipart = false;
    fGrabX = fGrabY = 0;
    // And the browser pane's drag and tips.
    sDraggedName.clear();
    sDraggedFolder.clear();
    bDraggedClipart = false;
    arrThumbTips = QStringList{QString()};
    iLastTipThumb = 0;
    usedPictures.Forget();
    iSelStyle = 0;
    iTipPic = iTipFixedPic = iTipPicRot = 0;
    bTipChanged = false;
    oCutObject.Clear();
    oCutFixedPic.Clear();
    // The order matters from here. The wiring looks items up by name and goes through control
    // pointers, so menus and panes have to exist before the first handler is connected.
    CreateMenus();
    CreatePanes();
    WireMenus();
    WireTextCommands();
    WireControls();
}

void frmVendaro::WireControls() {
    // The key is the one BuildToolbar gave, such as "tool8". It is looked up among the buttons to
    // get the position, which is what the handler works with.
    Toolbar1->ButtonClick = [this](const QString& key) { Toolbar1_ButtonClick(Toolbar1->Buttons()(key).Index()); };
    TabStrip1->Click = [this] { TabStrip1_Click(); };
    // The nine buttons share two handlers and are told apart by number, the same numbers that get
    // their tool-tips in ApplyTexts. Each lambda copies i, because the loop variable is gone when
    // the event comes.
    for (int i = 0; i <= 8; ++i) {
        cmdPage(i).Click = [this, i] { cmdPage_Click(int16_t(i)); };
        cmdPage(i).MouseMove = [this, i](int, int, double, double) { cmdPage_MouseMove(int16_t(i)); };
    }
    picPages->MouseMove = [this](int, int, double, double) { picPages_MouseMove(); };
    HScroll1->Change = [this] { HScroll1_Change(); };
    HScroll1->Scroll = [this] { HScroll1_Scroll(); };
    VScroll1->Change = [this] { VScroll1_Change(); };
    VScroll1->Scroll = [this] { VScroll1_Scroll(); };
    picResize->Resize = [this] { picResize_Resize(); };
    lblResizeH->MouseDown = [this](int, int, double, double) { lblResizeH_MouseDown(); };
    lblResizeV->MouseDown = [this](int, int, double, double) { lblResizeV_MouseDown(); };
    WirePageStrip();
    WireLayoutStrip();
    WireUserLayouts();
    WireCanvasEvents();
    WireMovableBlock();
    WireInsertionAndStacking();
    WireCalendarCells();
    WireSelectionFrame();
    WirePictureFrameCommands();
    WireGrabHandles();
    WireThumbnailPane();
    WireBrowserFileCommands();
    placementflow::InstallPlacementFlows();
}

void frmVendaro::CreateMenus() {
    for (const MenuRow& row : kMenus) {
        platform::MenuItem* parent = row.parent ? Menu(QString::fromLatin1(row.parent)) : nullptr;
        const QString key = QString::fromLatin1(row.name);
        QString name = key;
        // Items of a menu array share one name but keep separate keys: "mnuSubOrder(0)" and
        // "mnuSubOrder(1)" are both created as mnuSubOrder, while Menu finds each by its full key.
        if (const auto paren = name.indexOf(u'('); paren > 0) name.truncate(paren);
        platform::MenuItem* item = CreateMenu(m_menuByName[key], name, parent);
        if (row.flags & kSeparator) item->SetCaption(QStringLiteral("-"));
        if (row.shortcut && item->Action()) item->Action()->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        // The flags are bits and may be combined: mnuThumbSep2 is a separator and hidden at once.
        if (row.flags & kDisabled) item->SetEnabled(false);
        if (row.flags & kHidden) item->SetVisible(false);
    }
}

// Collects the callbacks that connect the controls of one side, pages or cover, to this window.
// Both sides run through the same lambdas, and the flag picks the double-click handler. It is
// captured by value because the lambdas live on in the returned object after this call has ended.
CanvasSide::Wiring frmVendaro::SideWiring(bool cover) {
    using namespace platform;
    CanvasSide::Wiring w;
    if (cover) w.canvas = [this](PictureBox& p, int i) { WireCoverCanvas(p, i); };
    else w.canvas = [this](PictureBox& p, int i) { WirePageCanvas(p, i); };
    w.gif = [this, cover](ucAniGIF& c, int i) {
        WireHeldObject(c, cover, "CL", i, cover ? &frmVendaro::gifClipartCvr_DblClick : &frmVendaro::gifClipart_DblClick);
        WireClipartMouse(c, i, cover);
    };
    w.txt = [this, cover](RichTextBox& c, int i) {
        WireHeldObject(c, cover, "TE", i, cover ? &frmVendaro::txtCvr_DblClick : &frmVendaro::txtPage_DblClick);
        WireTextMouse(c, i, cover, TextPart::Text);
    };
    w.txtRot = [this, cover](PictureBox& c, int i) {
        WireHeldObject(c, cover, "TE", i, cover ? &frmVendaro::txtCvrRot_DblClick : &frmVendaro::txtPageRot_DblClick);
        WireTextMouse(c, i, cover, TextPart::Turned);
    };
    w.frmTxt = [this, cover](PictureBox& c, int i) {
        WireHeldObject(c, cover, "TE", i, cover ? &frmVendaro::frmTxtCvr_DblClick : &frmVendaro::frmTxtPage_DblClick);
        WireTextMouse(c, i, cover, TextPart::Frame);
    };
    w.frmPic = [this, cover](PictureBox& p, int i) { WirePictureFrame(p, i, cover); };
    w.pic = [this, cover](platform::Image& p, int i) { WireFramePicture(p, i, cover); };
    w.frmPicRot = [this, cover](Frame& c, int i) {
        WireHeldObject(c, cover, "RP", i, cover ? &frmVendaro::frmPicCvrRot_DblClick : &frmVendaro::frmPicPageRot_DblClick);
        WireFrameMouse(c, i, cover, true);
        WireTurnedFrameDrops(c, i, cover, false);
    };
    // The last argument of WireTurnedFrameDrops tells the drawing (true) from its holder above
    // (false). Both are wired with the same index, so events on either lead to the same frame.
    w.picRot = [this, cover](PictureBox& p, int i) {
        WireFrameInnerMouse(p, i, cover, true);
        WireTurnedFrameDrops(p, i, cover, true);
        // The drawing covers its holder: its double click picks the frame up.
        p.DblClick = [this, cover, i] { cover ? frmPicCvrRot_DblClick(int16_t(i)) : frmPicPageRot_DblClick(int16_t(i)); };
    };
    // Only pages get handlers for these three kinds of control. On the cover side the callbacks
    // stay empty.
    if (!cover) {
        w.ftxt = [this](Label& c, int i) { WireFixedText(c, i); };
        w.fpic = [this](platform::Image& c, int i) { WireFixedPicture(c, i); };
        w.imgInterface = [this](platform::Image& c, int i) { WireInterfaceIcon(c, i); };
    }
    return w;
}

// Containers come before what they hold: picPages, then picSlidePage, then the page cells and
// canvases. The two wirings are built once and used twice, for the canvases and later for the
// slots, so both stages connect to the same handlers.
void frmVendaro::CreatePanes() {
    using namespace platform;
    Create(Toolbar1, QStringLiteral("Toolbar1"));
    Create(iml32, QStringLiteral("iml32"));

    browserPanes.Create(*this, nullptr);
    Create(TabStrip1, QStringLiteral("TabStrip1"));
    Create(picPages, QStringLiteral("picPages"));
    // Inside picPages and picSlidePage positions are pixels, while the panes of the window itself
    // are placed in twips. The scroll bar moved to 17 x 100 further down is therefore 17 pixels
    // wide.
    picPages->SetScaleMode(vbPixels);
    Create(picSlidePage, QStringLiteral("picSlidePage"), picPages);
    Create(vsbPage, QStringLiteral("vsbPage"), picPages);
    picPages->SetWheelScrollBar(vsbPage); // the wheel over the overview's grid scrolls it
    Create(HScroll1, QStringLiteral("HScroll1"), picPages);
    Create(VScroll1, QStringLiteral("VScroll1"), picPages);
    picSlidePage->SetScaleMode(vbPixels);
    // Element 0 is the template of the page cells. ArrangePages reads the cell size from it and
    // leaves it out when it counts the pages.
    OptionButton& cell = Create(optPage, QStringLiteral("optPage"), picSlidePage,
                                [this](OptionButton& b, int i) { WirePageButton(b, i); });
    cell.SetStyle(1);
    const CanvasSide::Wiring pageWiring = SideWiring(false), coverWiring = SideWiring(true);
    pageSide.CreateCanvas(*this, picSlidePage, pageWiring);
    coverSide.CreateCanvas(*this, picPages, coverWiring);
    layoutStrip.Create(*this, nullptr, [this](OptionButton& b, int i) { WireLayoutButton(b, i); });

    selection.Create(*this, picPages, {.resize = [this] { picDyn_Resize(); }});
    pageSide.CreateSlots(*this, pageWiring);
    coverSide.CreateSlots(*this, coverWiring);
    pageButtons.Create(*this, picPages);
    pageSide.CreateZoomWindow(*this, picPages);
    coverSide.CreateZoomWindow(*this, picPages);
    guides.Create(*this, picPages);
    // The list copies the two pointers as they are now, so both zoom windows must have been
    // created before this loop.
    for (PictureBox* viewport : {frmZoomWindow, frmZoomWindowCvr}) {
        viewport->SetWheelScrollBar(VScroll1, HScroll1); // the wheel over a zoomed canvas scrolls it
        viewport->SetScaleMode(vbPixels);
        viewport->SetBorderStyle(0);
        viewport->SetVisible(false);
    }
    for (Control* c : std::initializer_list<Control*>{frmLines, frmHoles, lblFront, lblRidge, lblBack})
        c->SetVisible(false);

    // The cell template stays hidden; its size is the overview's cell until a product sets it.
    cell.Move(0, 0, 120, 120);
    cell.SetVisible(false);
    frmPage(0).SetVisible(false);
    frmCvr(0).SetVisible(false);
    HScroll1->SetVisible(false);
    VScroll1->SetVisible(false);
    HScroll1->Move(0, 0, 100, 17);
    VScroll1->Move(0, 0, 17, 100);
    vsbPage->Move(0, 0, 17, 100);
    picPages->SetBorderStyle(1);
}

// Raises for an unknown name instead of returning null, so callers can use the result at once. An
// empty entry counts as unknown too, since CreateMenus adds the map entry before the item for it
// is made.
platform::MenuItem* frmVendaro::Menu(const QString& name) const {
    const auto it = m_menuByName.find(name);
    if (it == m_menuByName.end() || !it->second) platform::Raise(platform::errControlNotFound, QStringLiteral("Menu item '%1' not found").arg(name));
    return it->second;
}

void frmVendaro::WireMenu(const QString& name, std::function<void()> click) {
    // A wrong name raises in Menu, inside the Step, and so goes under the name of CreateControls,
    // the routine that has the menus wired.
    platform::Step(QStringLiteral("frmVendaro:CreateControls"), [&] { Menu(name)->Click = std::move(click); });
}

// Puts the loaded texts on controls that already exist, so CreateControls must have run. Its steps
// go under the name Form_Load. The tool bar and the tabs are emptied before they are filled, which
// keeps a second call from doubling them.
void frmVendaro::ApplyTexts() {
    platform::Guard g(QStringLiteral("frmVendaro:Form_Load"));
    // The control tool-tips.
    g.Step([&] { FT1->SetToolTipText(sVendaro_FT1_ToolTipText); });
    g.Step([&] { FT2->SetToolTipText(sVendaro_FT2_ToolTipText); });
    g.Step([&] { picDyn->SetToolTipText(sVendaro_picDyn_ToolTipText); });
    for (auto* array : {&gifClipart, &gifClipartCvr})
        g.Step([&] { (*array)(0).SetToolTipText(sVendaro_ToolTipPictureText); });
    g.Step([&] { txtPage(0).SetToolTipText(sVendaro_ToolTipPictureText); });
    g.Step([&] { txtPageRot(0).SetToolTipText(sVendaro_ToolTipPictureText); });
    g.Step([&] { txtCvr(0).SetToolTipText(sVendaro_ToolTipPictureText); });
    g.Step([&] { txtCvrRot(0).SetToolTipText(sVendaro_ToolTipPictureText); });
    g.Step([&] { frmTxtPage(0).SetToolTipText(sVendaro_ToolTipPictureText); });
    g.Step([&] { frmTxtCvr(0).SetToolTipText(sVendaro_ToolTipPictureText); });
    g.Step([&] { ftxtPage(0).SetToolTipText(sVendaro_ToolTipFixedPictureText); });
    const std::pair<platform::Control*, const QString*> readOuts[] = {
        {&txtDyn(0), &sVendaro_txtWidth_ToolTipText}, {&txtDyn(1), &sVendaro_txtHeight_ToolTipText},
        {txtRatio, &sVendaro_txtRatio_ToolTipText},   {&txtDyn(2), &sVendaro_txtLeft_ToolTipText},
        {&txtDyn(3), &sVendaro_txtRight_ToolTipText}, {&txtDyn(4), &sVendaro_txtTop_ToolTipText},
        {&txtDyn(5), &sVendaro_txtBottom_ToolTipText},
    };
    // The two bindings are copied into the lambda by name, as C++ before C++20 does not let a
    // lambda capture a structured binding directly.
    for (const auto& [control, tip] : readOuts) g.Step([&, control = control, tip = tip] { control->SetToolTipText(*tip); });
    // Inside this method the local table hides the pageButtons object that CreatePanes fills.
    const std::pair<int, const QString*> pageButtons[] = {
        {3, &sVendaro_cmdFirst_ToolTipText}, {4, &sVendaro_cmdPrevious_ToolTipText}, {5, &sVendaro_cmdNext_ToolTipText},
        {6, &sVendaro_cmdLast_ToolTipText},  {0, &sVendaro_cmdText_ToolTipText},     {1, &sVendaro_cmdPicture_ToolTipText},
        {2, &sVendaro_cmdGrid_ToolTipText},  {7, &sVendaro_cmdZoomIn_ToolTipText},   {8, &sVendaro_cmdZoomOut_ToolTipText},
    };
    for (const auto& [index, tip] : pageButtons) g.Step([&, index = index, tip = tip] { cmdPage(index).SetToolTipText(*tip); });
    // The menu captions.
    for (const MenuRow& row : kMenus) {
        // Rows without a caption keep what CreateMenus left them with: a "-" for separators and no
        // text for the others.
        if (!row.caption) continue;
        g.Step([&] { Menu(QString::fromLatin1(row.name))->SetCaption(*row.caption); });
    }
    g.Step([&] {
        // Takes the text stored for mnuChooseFillColor, so both items read alike. It comes from
        // the file by key and therefore cannot stand in the table as a pointer.
        Menu(QStringLiteral("mnuColorFixedFigure"))
            ->SetCaption(GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("mnuChooseFillColor.Caption")));
    });
    g.Step([&] { BuildToolbar(); });
    // The tabs of both strips.
    g.Step([&] {
        TabStrip1->Tabs().Clear();
        TabStrip1->Tabs().Add(0, QStringLiteral("tab1"), sVendaro_TabStrip1_Tab1);
        TabStrip1->Tabs().Add(0, QStringLiteral("tab2"), sPage);
    });
    g.Step([&] {
        TabStrip2->Tabs().Clear();
        TabStrip2->Tabs().Add(0, QStringLiteral("tab1"), sPictures);
        TabStrip2->Tabs().Add(0, QStringLiteral("tab2"), sCliparts);
    });
}

void frmVendaro::LoadToolbarPictures() {
    // Decoded ahead by the start-up. A missing or unreadable picture leaves a blank one, so that the
    // numbers of the others hold.
    std::vector<QImage> pictures = platform::TakePictures(toolbarPictureFiles());
    // Twelve names, so list 1 (hot) begins at entry 12 of the pictures and list 2 (disabled) at
    // entry 24.
    const size_t perList = std::size(kToolPictures);
    for (int list = 0; list < 3; ++list) {
        // A list that is there already is used again. If loading fails, the second test passes
        // over this list and the others are still filled.
        if (!iml32.Exists(list)) platform::Ignore([&] { iml32.Load(list); });
        if (!iml32.Exists(list)) continue;
        for (size_t k = 0; k < perList; ++k) {
            QImage& picture = pictures[size_t(list) * perList + k];
            if (picture.isNull()) {
                picture = QImage(32, 32, QImage::Format_ARGB32);
                picture.fill(Qt::transparent);
            }
            platform::Ignore([&] { iml32(list).ListImages().Add(QString::fromLatin1(kToolPictures[k]), picture); });
        }
    }
}

// The picture lists are filled before the tool bar is tied to them and before buttons refer to
// pictures by number. Clearing the buttons and counting from 1 again gives every build the same
// keys and positions.
void frmVendaro::BuildToolbar() {
    platform::Guard g(QStringLiteral("frmVendaro:Form_Load"));
    g.Step([&] { LoadToolbarPictures(); });
    g.Step([&] { SetFlatToolbar(*Toolbar1, iml32); });
    Toolbar1->Buttons().Clear();
    int index = 0;
    for (const ToolRow& row : kTools) {
        // Counted before the separator test, so that separators use up a number and the keys agree
        // with the positions.
        const QString key = QStringLiteral("tool%1").arg(++index);
        if (!row.caption) {
            g.Step([&] { Toolbar1->Buttons().Add(key, {}, platform::tbrSeparator); });
            continue;
        }
        g.Step([&] {
            platform::ToolbarButton& b = Toolbar1->Buttons().Add(key, *row.caption, platform::tbrDefault, row.picture);
            b.SetToolTipText(*row.toolTip);
            if (!row.enabled) b.SetEnabled(false);
        });
    }
}

// Takes the window out of everything that may still call it. The observers go one by one, the
// window itself and its four helpers, so that changes to the document after the unload no longer
// reach them.
void frmVendaro::Form_Unload(int&) {
    ReleaseAll();
    m_busyDepth = 0;
    // Cleared only if this window is the registered one, so that unloading it cannot drop the link
    // to another.
    if (modGlobal::MainWindow() == this) modGlobal::SetMainWindow(nullptr);
    modGlobal::RemoveDocumentObserver(this);
    modGlobal::RemoveDocumentObserver(&pageFollower);
    modGlobal::RemoveDocumentObserver(&coverFollower);
    modGlobal::RemoveDocumentObserver(&usedPictures);
    modGlobal::RemoveDocumentObserver(&paneSettings);
    // Only a running message loop has a run to end (the start-up may unload before it runs).
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
}

// --- pane layout ---------------------------------------------------------------------------------

namespace frmVendaroLayout {
// The height of the tab row plus 2 pixels, in twips: a row of 24 pixels at 15 twips gives 26 x 15
// = 390. Without a bar only the 2 pixels remain, which is 30.
int ClientTopTwips(const platform::TabStrip& strip) {
    const int rowPixels = strip.bar() ? strip.bar()->sizeHint().height() : 0;
    return int(std::lround((rowPixels + 2) * platform::TwipsPerPixelY()));
}
int ClientInsetTwips() { return int(std::lround(2 * platform::TwipsPerPixelX())); }
// The inside of a tab strip, below its row of tabs. A strip at 0, 0 of 3060 x 7400 with a row of
// 390 and an inset of 30 gives 30, 390 and 3000 x 6980. That width is the folder box's FW again,
// as LayoutPanes makes the left strip FW + 2 * CL wide.
QRect ClientAreaTwips(const platform::TabStrip& strip) {
    const int left = int(strip.LeftTwips()) + ClientInsetTwips(), top = int(strip.TopTwips()) + ClientTopTwips(strip);
    return {left, top, int(strip.WidthTwips()) - 2 * ClientInsetTwips(),
            int(strip.HeightTwips()) - ClientTopTwips(strip) - ClientInsetTwips()};
}
} // namespace frmVendaroLayout

namespace {
using frmVendaroLayout::ClientInsetTwips;
using frmVendaroLayout::ClientTopTwips;

// The widest button decides whether twelve fit; the captions set the width.
int ToolButtonWidthTwips(const platform::Toolbar& toolbar) {
    // Separators are left out. Without a bar the width is 0, and the tool bar then counts as
    // fitting every window.
    QToolBar* bar = toolbar.bar();
    if (!bar) return 0;
    int widest = 0;
    for (QAction* a : bar->actions())
        if (QWidget* w = bar->widgetForAction(a); w && !a->isSeparator()) widest = std::max(widest, w->sizeHint().width());
    return int(std::lround(widest * platform::TwipsPerPixelX()));
}

// Short captions for narrow windows, by language; once set they stay.
struct ShortCaption {
    const char* language;
    // The position in the tool bar with separators counted, so 10 is toolOrder and 13 is toolUndo.
    int button;
    const char* caption;
};
const ShortCaption kShortCaptions[] = {
    {"nl", 10, "Best. Int."},     {"nl", 11, "Best. CD"},      {"nl", 13, "Ongedn. mkn."},   {"nl", 16, "Afdrukvb."},
    {"fr", 1, "Démarr. rapid."}, {"fr", 8, "Config."},        {"fr", 10, "Comm. Int."},     {"fr", 11, "Comm. CD"},
    {"fr", 16, "Aperç. d'impr."}, {"de", 10, "Bestellen Int."}, {"de", 14, "Wiederherst."},
};

void Place(platform::Control& control, const QRect& r) {
    modGlobal::MoveControl(control, r.left(), r.top(), r.width(), r.height());
}
// A child filling its container's inner area less a pixel on each side.
void Fill(platform::Control& child, const platform::PictureBox& box, int marginX, int marginY) {
    modGlobal::MoveControl(child, marginX, marginY, int(box.ScaleWidth()) - 2 * marginX, int(box.ScaleHeight()) - 2 * marginY);
}
} // namespace

// Gives the folder box its stored share of the window; everything else follows from the box's
// resize. With no setting stored the share is a third, so a window 12000 wide gets a box of 4000.
// A stored text that is no number ends the method before anything moves.
void frmVendaro::Form_Resize() {
    platform::Ignore([&] {
        const double W = ScaleWidth(), H = ScaleHeight();
        const auto wr = frmVendaroLayout::RatioFromText(platform::GetSetting(
            sBrandName, kSettings, QStringLiteral("WidthRatio"), frmVendaroLayout::RatioToText(1.0f / 3)));
        const auto hr = frmVendaroLayout::RatioFromText(platform::GetSetting(
            sBrandName, kSettings, QStringLiteral("HeightRatio"), frmVendaroLayout::RatioToText(1.0f / 3)));
        if (!wr || !hr) return;
        const QRect area = frmVendaroLayout::ClientAreaTwips(*TabStrip2);
        const int left = area.left(), top = area.top();
        // A minimised window keeps the folder box's size and runs no layout.
        if (W <= 0 || H <= 0) {
            // A width and height of 0 tell MoveControl to change the position alone.
            modGlobal::MoveControl(*picResize, left, top, 0, 0);
            return;
        }
        // picResize_Resize counts its runs, so comparing the counter before and after the move
        // shows whether the move raised a resize. That way the layout is not run a second time for
        // the same size.
        const int runs = m_layouts;
        modGlobal::MoveControl(*picResize, left, top, int(std::lround(*wr * W)), int(std::lround(*hr * H)));
        // A box whose size stayed (held at its minimum) raised no resize: the panes still follow the window.
        if (m_layouts == runs) picResize_Resize();
    });
}

// Lays out the whole window around the folder box, whose size is the input. It runs on each resize
// of the box, also while a splitter is dragged, and Form_Resize calls it directly if the box's
// size stayed. The steps build on each other: tool bar, pane rectangles, placing, then the content
// of the panes.
void frmVendaro::picResize_Resize() {
    platform::Guard g(QStringLiteral("frmVendaro:picResize_Resize"));
    ++m_layouts;
    const int W = int(ScaleWidth()), H = int(ScaleHeight());
    g.Step([&] {
        const QSize now(int(picResize->WidthTwips()), int(picResize->HeightTwips()));
        // The correcting move may raise Resize again and run this method nested. That run finds
        // the minimum already met and moves nothing, which ends the chain.
        const QSize min = frmVendaroLayout::MinimumFolderBox(now);
        if (min != now) picResize->MoveTwips(picResize->LeftTwips(), picResize->TopTwips(), min.width(), min.height());
    });
    g.Step([&] {
        // Any text but "False", in upper or lower case, counts as wanted. When it is not wanted,
        // bToolbar is left as it is.
        const bool wanted = platform::GetSetting(sBrandName, kSettings, QStringLiteral("Toolbar"), QStringLiteral("True"))
                                .compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0;
        if (!wanted) return; // the Options command has hidden it
        const auto tooWide = [&] { return 12 * ToolButtonWidthTwips(*Toolbar1) > W; };
        // All twelve buttons are reckoned as wide as the widest: 1100 twips need 13200 and do not
        // fit into 12000. Short captions are then set and the width is measured again. A language
        // without short captions, or one still too wide with them, loses the tool bar.
        if (tooWide()) {
            bool shortened = false;
            for (const ShortCaption& c : kShortCaptions) {
                if (sLanguage != QLatin1String(c.language)) continue;
                Toolbar1->Buttons()(c.button).SetCaption(QString::fromUtf8(c.caption));
                shortened = true;
            }
            bToolbar = shortened && !tooWide();
        } else {
            bToolbar = true;
        }
        Toolbar1->SetVisible(bToolbar);
    });
    frmVendaroLayout::PaneInput in;
    g.Step([&] {
        in.W = W;
        in.H = H;
        // A hidden tool bar takes no height, so the panes then start at the top edge.
        in.T = bToolbar ? int(Toolbar1->HeightTwips()) : 0;
        in.CL = ClientInsetTwips();
        in.tabTop = ClientTopTwips(*TabStrip2);
        in.FW = int(picResize->WidthTwips());
        in.FH = int(picResize->HeightTwips());
        in.thumbPos = iThumbPos;
        in.thumbnails = bThumbnails;
        in.splitterDrag = bSplitterDrag;
    });
    const frmVendaroLayout::PaneRects r = frmVendaroLayout::LayoutPanes(in);
    const int PX = int(platform::TwipsPerPixelX()), PY = int(platform::TwipsPerPixelY());
    if (r.tabStrip2) g.Step([&] { Place(*TabStrip2, *r.tabStrip2); });
    // Only the position is applied. The size went into LayoutPanes as FW and FH, and setting it
    // here could raise another resize.
    if (r.picResize) g.Step([&] { modGlobal::MoveControl(*picResize, r.picResize->left(), r.picResize->top(), 0, 0); });
    g.Step([&] { Fill(*FT1, *picResize, PX, PY); });
    g.Step([&] { Fill(*FT2, *picResize, PX, PY); });
    if (r.picResizeH) g.Step([&] { Place(*picResizeH, *r.picResizeH); });
    g.Step([&] { Fill(*lblResizeH, *picResizeH, 0, 0); });
    if (r.picThumb) g.Step([&] { Place(*picThumb, *r.picThumb); });
    g.Step([&] { Fill(*IkThumb1, *picThumb, PX, PY); });
    if (r.picResizeV) g.Step([&] { Place(*picResizeV, *r.picResizeV); });
    g.Step([&] { Fill(*lblResizeV, *picResizeV, 0, 0); });
    // Unset during a drag between folder box and thumbnails, and when there is no room. The
    // editor's part is then skipped whole. Otherwise TabStrip1 must be placed first, because
    // ArrangePages takes its measures from the strip's inside.
    if (r.tabStrip1) {
        g.Step([&] {
            const bool pictures = BrowserShowsPictures();
            FT1->SetVisible(bThumbnails && pictures);
            FT2->SetVisible(bThumbnails && !pictures);
            for (platform::Control* c : std::initializer_list<platform::Control*>{IkThumb1, picThumb, picResizeH, picResizeV, picResize})
                c->SetVisible(bThumbnails);
        });
        g.Step([&] { Place(*TabStrip1, *r.tabStrip1); });
        g.Step([&] {
            if (ShownView() == View::Overview) picStyles->SetVisible(bStyles);
        });
        g.Step([&] { ArrangePages(); });
        g.Step([&] {
            const QRect area = frmVendaroLayout::ClientAreaTwips(*TabStrip1);
            // The layout strip stands to the right of picPages, whose width ArrangePages has just
            // set. In an area 8000 wide with a strip of 2000, picPages gets 6000 and the strip
            // starts 6000 from the area's left.
            modGlobal::MoveControl(*picStyles, area.left() + int(picPages->WidthTwips()), area.top(), int(picStyles->WidthTwips()),
                                   area.height());
            const int room = int(picStyles->ScaleWidth() - vsbStyle->Width());
            if (room > 0) modGlobal::MoveControl(*vsbStyle, room, 0, int(vsbStyle->Width()), int(picPages->ScaleHeight()));
        });
        g.Step([&] { ArrangeStyles(); });
        g.Step([&] {
            const View view = ShownView();
            if (view == View::Page) ResizePage();
            else if (view == View::CoverPart) ResizeCover();
        });
    }
    // Outside the branch above, because a splitter drag changes the thumbnail pane even when the
    // editor stays as it is.
    g.Step([&] { ArrangeThumbs(); });
    g.Step([&] {
        // Saves the size the box really has, after the minimum: in a window 3000 wide a third
        // would be 1000, the box is held at 1500 and 0.5 is stored. Form_Resize multiplies by that
        // on the next resize. The test keeps a minimised window from dividing by zero.
        if (W > 0)
            platform::SaveSetting(sBrandName, kSettings, QStringLiteral("WidthRatio"),
                                  frmVendaroLayout::RatioToText(float(picResize->WidthTwips()) / float(W)));
        if (H > 0)
            platform::SaveSetting(sBrandName, kSettings, QStringLiteral("HeightRatio"),
                                  frmVendaroLayout::RatioToText(float(picResize->HeightTwips()) / float(H)));
    });
}

// The size changes during SizeWithMouse bring picResize_Resize into play, which reads the flag for
// LayoutPanes. In position 1 this bar lies below the whole top strip, so dragging it changes the
// editor's height and the flag stays off.
void frmVendaro::lblResizeH_MouseDown() {
    platform::Guard g(QStringLiteral("frmVendaro:lblResizeH_MouseDown"));
    // Between folder box and thumbnails only in the left column; there the editor needs no refit.
    if (iThumbPos == 0) bSplitterDrag = true;
    g.Step([&] { platform::SizeWithMouse(*picResize, platform::SizingEdge::Bottom); });
    if (iThumbPos == 0) bSplitterDrag = false;
}

// The counterpart of the other splitter: in position 1 this bar parts folder box and thumbnails,
// in position 0 it parts the left column from the editor, which must then be refitted.
void frmVendaro::lblResizeV_MouseDown() {
    platform::Guard g(QStringLiteral("frmVendaro:lblResizeV_MouseDown"));
    if (iThumbPos == 1) bSplitterDrag = true;
    g.Step([&] { platform::SizeWithMouse(*picResize, platform::SizingEdge::Right); });
    if (iThumbPos == 1) bSplitterDrag = false;
}

// --- grids ---------------------------------------------------------------------------------------

void frmVendaro::ArrangePages() {
    // Sizes picPages first, since the scroll bar, the columns and the scroll range are all
    // measured from its inside. Wall art ends after that step, with the whole area for picPages
    // and no cells arranged.
    platform::Guard g(QStringLiteral("frmVendaro:ArrangePages"));
    g.Step([&] {
        const QRect area = frmVendaroLayout::ClientAreaTwips(*TabStrip1);
        const int left = area.left(), top = area.top(), width = area.width(), height = area.height();
        if (IsWallArt() || !bStyles)
            modGlobal::MoveControl(*picPages, left, top, width, height);
        else if (width - int(picStyles->WidthTwips()) > 0)
            modGlobal::MoveControl(*picPages, left, top, width - int(picStyles->WidthTwips()), height);
    });
    if (IsWallArt()) return;
    g.Step([&] {
        const int room = int(picPages->ScaleWidth() - vsbPage->Width());
        if (room > 0) modGlobal::MoveControl(*vsbPage, room, 0, int(vsbPage->Width()), int(picPages->ScaleHeight()));
    });
    const int w = int(std::lround(optPage(0).Width())), h = int(std::lround(optPage(0).Height()));
    // Element 0 is the template and no page, so the count is one less than the number of elements.
    const int pages = optPage.Count() - 1;
    // The scroll bar's width is already taken off the first argument, hence the 0 for the second.
    const frmVendaroLayout::PageGrid grid = frmVendaroLayout::ArrangeGrid(
        int(std::lround(picPages->ScaleWidth() - vsbPage->Width())), 0, w, h, pages);
    // With no room for even one column, cells, sheet and scroll range keep their last state.
    if (grid.columns < 1) return;
    for (int i = 1; i <= pages; ++i) {
        const QPoint cell = grid.cells[size_t(i - 1)];
        g.Step([&] { modGlobal::MoveControl(optPage(i), cell.x(), cell.y(), 0, 0); });
        // The page canvas sits 6 pixels right of and 7 below its cell's corner: a cell at 240, 160
        // puts it at 246, 167.
        g.Step([&] { modGlobal::MoveControl(frmPage(i), cell.x() + 6, cell.y() + 7, 0, 0); });
    }
    g.Step([&] {
        // The cells fill the sheet's inside: its border comes on top, or it cuts the last row.
        const int borderX = std::max(0, int(std::lround(picSlidePage->Width() - picSlidePage->ScaleWidth())));
        const int borderY = std::max(0, int(std::lround(picSlidePage->Height() - picSlidePage->ScaleHeight())));
        modGlobal::MoveControl(*picSlidePage, int(picSlidePage->Left()), int(picSlidePage->Top()), grid.sheet.width() + borderX,
                               grid.sheet.height() + borderY);
    });
    g.Step([&] {
        if (vsbPage->Value() != 0) vsbPage_Change();
    });
    g.Step([&] {
        // The range is the part of the sheet that does not show: a sheet 900 high in a pane of 600
        // gives 300. A small step moves by one row of cells, a large one by the height of the
        // pane. A sheet shorter than the pane switches the bar off.
        const int max = grid.sheet.height() - int(picPages->ScaleHeight());
        if (max < 0) {
            vsbPage->SetMax(0);
            vsbPage->SetEnabled(false);
        } else {
            vsbPage->SetMax(max);
            vsbPage->SetEnabled(true);
            vsbPage->SetSmallChange(h);
            vsbPage->SetLargeChange(int(picPages->ScaleHeight()));
        }
    });
    bCoverSized = false;
}

void frmVendaro::ArrangeThumbs() {
    platform::Guard g(QStringLiteral("frmVendaro:ArrangeThumbs"));
    // Without bAuto the numbers of columns and rows stay as they were set, whatever the size of
    // the pane.
    if (!bAuto) return;
    g.Step([&] {
        // The overview's cell, optPage(0), serves as the measure for thumbnails as well. Its size
        // is in pixels and the pane's in twips, which is why ThumbCount needs the twips per pixel
        // of the same direction.
        if (auto cols = frmVendaroLayout::ThumbCount(IkThumb1->WidthTwips(), int(std::lround(optPage(0).Width())),
                                                     platform::TwipsPerPixelX()))
            SetThumbCols(int16_t(*cols));
    });
    g.Step([&] {
        if (auto rows = frmVendaroLayout::ThumbCount(IkThumb1->HeightTwips(), int(std::lround(optPage(0).Height())),
                                                     platform::TwipsPerPixelY()))
            SetThumbRows(int16_t(*rows));
    });
}

// --- the main-window link ------------------------------------------------------------------------

// A name or button that is not there raises, so that the caller's guard reports it.
void frmVendaro::SetMenuVisible(const QString& name, bool visible) { Menu(name)->SetVisible(visible); }
bool frmVendaro::MenuVisible(const QString& name) const { return Menu(name)->Visible(); }
void frmVendaro::SetMenuCaption(const QString& name, const QString& caption) { Menu(name)->SetCaption(caption); }
void frmVendaro::SetMenuEnabled(const QString& name, bool enabled) { Menu(name)->SetEnabled(enabled); }
// The index is the position in kTools with separators counted, from 1: 13 is toolUndo and 14
// toolRedo. A tool bar that has not been created raises here instead of being passed over.
void frmVendaro::SetToolButtonEnabled(int index, bool enabled) {
    if (!Toolbar1) platform::Raise(platform::errObjectNotSet);
    Toolbar1->Buttons()(index).SetEnabled(enabled);
}
// Gives "tab1" or "tab2", the keys set in ApplyTexts. Before the strip exists, or with no tab
// selected, the key is empty, so this may be asked at any time.
QString frmVendaro::SelectedTabKey() const {
    if (!TabStrip1 || !TabStrip1->SelectedItem()) return {};
    return TabStrip1->SelectedItem()->Key();
}
