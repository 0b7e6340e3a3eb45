#pragma once
// Text frames laid out as they will print. A TEXT element's text is laid out once at its printed
// size, in its font, and the on-screen box shows that layout scaled to its own size, so the page
// view, every zoom, the overview and the print break their lines at the same places. Turned texts
// (a quarter or a half turn) use the same layout, drawn turned into their picture box.
//
// The last print-size layout stays readable until the next one: the selection frame's commit stores
// the element's text with its soft returns from it, right after it laid the text out.

#include "canvas/canvas_side.h"
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <pugixml.hpp>

namespace platform {
class PictureBox;
class RichTextBox;
class TextLayout;
} // namespace platform

namespace modHandleText {

// The last text laid out at print size: the layout, its size in twips and its font, and its
// SoftReturnPositions, "6,19," for a text whose second and third lines begin at 6 and 19 ("" for one
// line; a break after the very first character is not listed).
struct PrintLayout {
    std::shared_ptr<const platform::TextLayout> layout;
    double widthTwips = 0;
    double heightTwips = 0;
    double fontSize = 12;
    QString fontName;
    bool bold = false, italic = false, underline = false;
    QString softReturnPositions;
    // The line starts the list holds, for storing the text with its soft returns.
    std::vector<int> lineStarts;
};
const PrintLayout& LastPrintLayout();

// A frame's display text: the stored text decoded, its stored soft returns turned back to blanks.
QString DisplayText(const pugi::xml_node& oText);
// What the side keeps of a text it shows: HALIGN, ROTATION and the display text.
void ReadShownText(CanvasSide::TextFacts& shown, const pugi::xml_node& oText, const QString& displayText);

// The printed width or height (twips) of an on-screen box edge: boxTwips shown at zoom in a view of
// viewTwips for a page or part of mm millimetres; none when the zoom or the view is 0.
std::optional<double> PrintSizeFromBox(double boxTwips, int mm, int32_t viewTwips, float zoom);
// The printed width or height (twips) of a length in layout units on a page or part of mm
// millimetres and `units` layout units.
std::optional<double> PrintSizeFromUnits(double length, int mm, int32_t units);

// The print-size layout of a frame from its element alone (a turned one along its lines), as the
// preview and the print need it; it becomes the last layout.
const PrintLayout& PrintLayoutOf(const pugi::xml_node& oText);

// Lays out an upright text frame: the print-size layout of oText, and ctlText showing it at its own
// size with the element's font, emphasis, colour (white text on black) and alignment. A thumbnail
// (bThumb, the overview's scale) takes its print size from the element alone, so that the page
// bitmaps show the page's texts as the page view does; it reports no missing underline or colour and
// shows nothing of an element without its WIDTH and HEIGHT.
void HandleText(platform::RichTextBox& ctlText, const pugi::xml_node& oText, bool bThumb, float zoom, CanvasSide::TextFacts& shown);
// The same for a turned text, drawn into its picture box by ROTATION and cut to its glyphs.
void HandleRotatedText(platform::PictureBox& ctlText, const pugi::xml_node& oText, bool bThumb, float zoom, CanvasSide::TextFacts& shown);
// A turned text drawn again while the selection frame resizes it: the same print-size layout, for the
// print size its box's present size stands for (the element keeps its size until the commit). The
// box keeps its place in the stacking and its visibility.
void RedrawResizedRotatedText(platform::PictureBox& ctlText, const pugi::xml_node& oText, float zoom, CanvasSide::TextFacts& shown);

// Counting and comparing line starts of boxes that hold the same text.
// The positions 1 to n on the last line (n = length; a single line gives n).
template <class Box>
int GetNumberOfCharsOnLastLine(const Box& box) {
    const int n = static_cast<int>(box.Text().size());
    const int last = box.GetLineFromChar(n);
    int count = 0;
    for (int p = n; p >= 1 && box.GetLineFromChar(p) == last; --p) ++count;
    return count;
}
// True when the box starts a line earlier than the print-size list does, or starts more lines.
template <class Box>
bool SmallerSoftReturnPositions(const Box& box, const QString& printList) {
    const QStringList entries = printList.split(u',', Qt::SkipEmptyParts);
    qsizetype next = 0;
    const int n = static_cast<int>(box.Text().size());
    for (int i = 1; i < n; ++i) {
        if (box.GetLineFromChar(i + 1) == box.GetLineFromChar(i)) continue;
        if (next >= entries.size() || entries[next].toInt() > i + 1) return true;
        ++next;
    }
    return false;
}

} // namespace modHandleText
