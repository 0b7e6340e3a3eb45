#pragma once
// What the background dialog works out without a window: its layout for the product and the target,
// the scope box's caption and visibility, the background pane's grid, the look it preselects from a
// page, the user's own backgrounds and where the old ones move, which writer OK calls with which page,
// the card's picture pairs, the picture size a background needs and the message for one too small,
// and the window's position kept on the screen. Pure functions: every input is an argument.

#include "dialogs/look_writers.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace backgroundrules {

// --- the window ---

struct Layout {
    bool narrow = false;
    float width = 8745, height = 6975;  // the window's; the height unchanged when wide
    float pictureOptionWidth = 2535;    // optBackground(0)
    std::optional<float> scopeTop;      // chkAll; none: hidden in the all-pages mode
    float okLeft = 120, okWidth = 4095, okTop = 6480;
    float cancelLeft = 4440, cancelWidth = 4095, cancelTop = 6480;

    bool operator==(const Layout&) const = default;
};
// Narrow for the two wall calendars of 12 pages, or of 13 past the first or for all pages; the
// narrow window offers only the library pictures.
Layout LayoutFor(const QString& pageType, int pages, int currentPage, bool allPages);

// The scope box shows for one page opened from the overview or the page view, except on the first
// page of a 13-page wall calendar.
bool ScopeShown(bool allPages, bool pageView, const QString& pageType, int pages, int currentPage);
// Its caption's key: all rectos or all versos from an odd or even page where versos are printed.
QString ScopeCaptionKey(bool versoFolder, int currentPage);

struct Grid {
    int columns = 3, rows = 2;

    bool operator==(const Grid&) const = default;
};
// Square pages 2 x 2, landscape 2 columns by 3 rows, portrait 3 by 2.
Grid BackgroundGrid(int pageWidthMM, int pageHeightMM);

// The transparency frame's caption: the text, " (", the percentage, "%)".
QString TransparencyCaption(const QString& text, int position);

// A stored left and top (twips) moved as little as needed to keep the window whole on the screen's
// work area; none stored: centred for the design size.
struct Position {
    double left = 0, top = 0;

    bool operator==(const Position&) const = default;
};
Position WindowPosition(std::optional<double> storedLeft, std::optional<double> storedTop, double width, double height,
                        const QRectF& workAreaTwips);

// --- the look preselected ---

enum class Mode { Picture = 0, PaperColour = 1, Gradient = 2, Pattern = 3 };

// The seven attributes of a page, a cover part or the album's root.
struct Look {
    QString background, transparency, paperColour, gradient1, gradient2, gradient, pattern;
};
struct Preselection {
    Mode mode = Mode::Picture;
    QString background;                  // the thumbnail to select (case-sensitive)
    std::optional<int> transparency;     // the bar's position, when the stored value is usable
    bool transparencyFaulty = false;     // not a number, or outside 0 to 100
    QString paperColour, gradient1, gradient2;
    std::optional<bool> horizontal;      // the orientation, when "H" or "V"
    QString pattern;
    bool any = false;                    // false: the design state stays

    bool operator==(const Preselection&) const = default;
};
// The first that holds: a background picture, a paper colour, a gradient with both colours and its
// direction, a pattern.
Preselection PreselectionOf(const Look& look);

// --- the user's own backgrounds ---

// "0", digits, ".jpg" in any case: how the picture editor names an own background.
bool IsOwnBackground(const QString& fileName);
// The program folder's folder of old own backgrounds and the data folder's one they move to, for
// the album's format and cover; none for every other album.
struct Move {
    QString source; // under the program folder
    QString target; // under the data folder
};
std::optional<Move> OwnBackgroundMove(const QString& format, const QString& cover);

// A picture is large enough for a background when it covers the page at the working resolution
// (equality passes); 0 x 0 (an unreadable header) never is.
bool LargeEnough(int widthPx, int heightPx, int pageWidthMM, int pageHeightMM, int dpi);
// The pixels the page needs on one side: the integer part of cm x dpi / 2.54, plus 1.
int32_t NeededPixels(int pageMM, int dpi);
// The message for a picture too small: three lines of the dialog's texts (`text` gives the text of a
// key) with the page in centimetres (one decimal, the system's separator), the pixels it needs and
// the picture's.
QString TooSmallMessage(const std::function<QString(const char*)>& text, int pageWidthMM, int pageHeightMM, int dpi,
                        int widthPx, int heightPx, bool decimalPoint);

// The file dialog of an own background: it opens in the browser's picture folder when there is one,
// else in the user's pictures folder, and lists the picture files the editor reads.
struct OwnPictureDialog {
    QString filter;     // in the dialog seam's "description|patterns" form
    QString initialDir;
};
OwnPictureDialog OwnPictureDialogFor(const QString& picturesName, const QString& browserFolder, const QString& picturesFolder);

// --- applying ---

using Scope = modGlobal::BackgroundWrite::Scope;
struct Write {
    Scope scope = Scope::One;
    int page = 0; // the writers' page argument

    bool operator==(const Write&) const = default;
};
// The writer for the choice: all pages (rectos only where versos are printed), all rectos or versos
// from the current page, or the one page or cover part shown.
Write WriteFor(bool allPages, bool versoFolder, bool scopeChecked, bool coverShown, int currentPage, int currentCover);

// The card's two sides take a picture and its partner ("12.jpg" and "12_.jpg"); a picture without
// one goes on the current page alone. The pages and names OK writes; `inLibrary` tells whether the
// library holds a name.
std::vector<std::pair<int, QString>> CardPairs(const QString& name, const std::function<bool(const QString&)>& inLibrary,
                                               int currentPage);
// The name with every ".jpg" made "_.jpg" (with its case); empty when that changes nothing, since a
// name is never its own partner.
QString PartnerOf(const QString& name);

} // namespace backgroundrules
