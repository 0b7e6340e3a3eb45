#pragma once
// The layout chooser beside the page strip: one button per layout of the product's library.

#include "layouts/layout_miniature.h"

#include <QImage>
#include <QString>

class frmStyleStandard;
class frmVendaro;
struct LayoutStripControls;

namespace layoutstrip {

// Which apply items the layout pop-up shows for the product, and the captions of its recto and verso
// items (None: the item is hidden).
enum class Caption { None, R, V, Out, In };
struct ApplyItems {
    bool standard = true;
    Caption rectoCaption = Caption::None;
    bool leftRight = false;
    Caption versoCaption = Caption::None;
};
ApplyItems ApplyItemsFor(const QString& pageType, const QString& versoFolder);

// The miniature of a STYLE entry: a silver page of width x height pixels, its picture boxes light
// grey and its text boxes white, each edged by a black line on its outermost pixels; a turned
// picture shows as its grey outline, edged by lines 2 wide, inside its box. Later frames cover
// earlier ones.
QImage PaintMiniature(const std::vector<miniature::Box>& boxes, int width, int height, int tx, int ty);
// The picture a layout button of that width shows: the miniature with the inset of the page
// strip's previews (6 pixels right of and 7 below the button's corner).
QImage ButtonPicture(const QImage& miniature, int buttonWidth);

// The grid of a strip: the buttons in rows of `columns`, each cell the template button's size; the
// sheet as many rows tall as n buttons need (one when none), the scroll range the sheet's overhang.
struct Grid {
    int columns = 0;
    int sheetWidth = 0, sheetHeight = 0;
};
// Columns from the pane's inner width less the scroll bar's; 0 (nothing arranged) when the template
// has no width or not one button fits.
Grid GridFor(int paneWidth, int scrollBarWidth, int buttonWidth, int buttonHeight, int count);

} // namespace layoutstrip

namespace modGlobal {

// The library of the album's product, the thumbnail scale fScale and the slot maxima iMaxPic and
// iMaxTxt, and one layout button optStyle(i) per layout (caption sStyle and i, numbered as
// StyleOfButton numbers them): a STYLE shows its miniature, a theme's LAYOUT its thumbnail picture,
// the calendars' template none. Buttons and miniatures take the size of the main window's page
// strip buttons and pages, also on the standard layout dialog. Every page build needs what it sets,
// so it runs before any page is built; the caller arranges the strip afterwards.
void CreateStyleThumbs(frmVendaro& frm);
void CreateStyleThumbs(frmStyleStandard& frm);
// Removes every layout button of the strip, the last first, each once; the template, element 0, stays.
void UnloadStyles(frmVendaro& frm);
void UnloadStyles(frmStyleStandard& frm);
void UnloadStyles(LayoutStripControls& strip);
// The buttons in a grid as wide as the pane, the sheet sized to hold them, the scroll bar at the top
// with a step of one row and a page of one pane.
void ArrangeStyles(LayoutStripControls& strip);
// The scroll bar moved: the sheet follows, and the pane takes the focus from the bar.
void ScrollStyles(LayoutStripControls& strip);
// The strip scrolled, by whole rows, just so far that layout button `button` shows whole.
void ScrollStyleIntoView(LayoutStripControls& strip, int button);

} // namespace modGlobal
