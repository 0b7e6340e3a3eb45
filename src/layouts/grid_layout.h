#pragma once
// The grid layout generator's arithmetic: rows x columns of equal empty picture frames on the page or
// cover part shown, a distance from the sides and between the frames given in millimetres of the
// print, the binding margin kept free when asked. Everything is in twips of the canvas at its
// current display size, so the grid follows the view's zoom. The dialog (editor/frm_create_style.h)
// reads the fields, clears the page and adds the frames.

#include <QString>

#include <optional>
#include <vector>

namespace gridlayout {

// The four fields as the user typed them.
struct Fields {
    QString rows, columns, fromSide, betweenFrames;
};
// The fields read as numbers; rows and columns are whole numbers of 1 or more, the distances 0 or
// more. None when a field is no number or out of range: the dialog then does nothing.
struct Grid {
    int rows = 1, columns = 1;
    double fromSideMM = 0, betweenMM = 0;
};
std::optional<Grid> ReadFields(const Fields& fields);

// A distance from the side too small for the print is raised: below the bleed on a page (to twice
// the bleed), below twice the bleed on a cover part (to four times), and on spread covers and
// their pages below 20 and 10 mm (to those). 0 stays 0: the frames then reach into the bleed.
std::optional<int> RaisedDistance(double fromSideMM, bool coverView, bool spreadCover, int bleedMM);

// Where the grid goes: the canvas in twips and in millimetres (bleed included), and the binding
// margin when it is kept free (0 otherwise), on the left edge or the right one.
struct Canvas {
    double widthTwips = 0, heightTwips = 0;
    double widthMM = 0, heightMM = 0;
    double marginMM = 0;
    bool marginLeft = false;
};
struct Frame {
    double left = 0, top = 0, width = 0, height = 0;
};
// The frames row by row from the top, each row from the left; none when the grid does not fit the
// canvas (the margin counted) or holds more frames than `maxFrames`.
std::optional<std::vector<Frame>> Frames(const Grid& grid, const Canvas& canvas, int maxFrames);

// Whether the check box is offered: only for albums with binding holes, and not on the parts of a
// cover of type "BP".
bool MarginOffered(bool coverView, const QString& cover, bool holes);
// Whether the margin lies at the left edge of page `page` (odd pages) or cover part `part` (1 and 3).
bool MarginAtLeft(int pageOrPart);

} // namespace gridlayout
