#pragma once
// The fit checks of a text frame while the selection frame resizes it. The selection frame's resize
// handler asks one of them on every size change of a held text frame and keeps the new size only on
// true: the text fits the new inner size, or the frame grew in width or height. On true the text's
// box has taken the new size (a frame box's text by the frame box's change) and shows whole; on false
// it keeps its size. The caller keeps the ten-pixel minimum, and draws a turned text again.
//
// The lines are counted as they will print, never from the box's own wrapping: the text is laid out
// for the line length that the candidate box stands for, in the font it prints in, and its line
// height and first character are measured in that font, then brought to screen pixels by the scale
// the view shows it at. An upright box takes print style and scale from the layout it shows, and
// shows the layout of its new size once that is accepted, so that the box breaks where the print
// will. A turned box holds no layout: its font is the print font at the view's scale, and a design
// metrics layout breaks at the same words at every scale, so it is laid out in that font directly.
//
// Sizes are twips. The caller gives the selection frame's inner size; the editor's forms without it
// read it from its own selection frame.

#include "canvas/canvas_side.h"
#include "platform/ui/text_layout.h"

#include <QString>

#include <memory>
#include <optional>

namespace platform {
class PictureBox;
class RichTextBox;
} // namespace platform

namespace modHandleText {

// The selection frame's inner size, twips.
struct InnerSize {
    double width = 0, height = 0;
};

// What the side read of the text frame when it was built (CanvasSide::TextFacts).
using TextShown = CanvasSide::TextFacts;

bool HandleResizedText(platform::RichTextBox& box, InnerSize inner);
// The text box changes by the frame box's difference to the inner size; a ring frame box shows whole
// on success.
bool HandleResizedTextFrame(platform::RichTextBox& box, platform::PictureBox& frame, bool ring, InnerSize inner);

// A turned text's picture box, by the text's turn as shown: a half turn runs its lines along the
// width, a quarter turn along the height.
bool HandleResizedRotatedText(platform::PictureBox& box, const TextShown& shown, InnerSize inner);
bool HandleResizedRotatedTextFrame(platform::PictureBox& box, platform::PictureBox& frame, const TextShown& shown, InnerSize inner);

// The editor defines these over its selection frame: without an inner size given, its inner size
// (a frame that is not there is reported at the check's location, and the size taken is 0 by 0).
bool HandleResizedText(platform::RichTextBox& box, std::optional<InnerSize> inner = std::nullopt);
bool HandleResizedTextFrame(platform::RichTextBox& box, platform::PictureBox& frame, bool ring,
                            std::optional<InnerSize> inner = std::nullopt);
bool HandleResizedRotatedText(platform::PictureBox& box, const TextShown& shown, std::optional<InnerSize> inner = std::nullopt);
bool HandleResizedRotatedTextFrame(platform::PictureBox& box, platform::PictureBox& frame, const TextShown& shown,
                                   std::optional<InnerSize> inner = std::nullopt);

// What a text needs of a box whose lines are lineTwips long, in screen pixels.
struct TextFitMeasure {
    // The text laid out at the line length the box stands for, in the style's twips.
    std::shared_ptr<const platform::TextLayout> layout;
    int lines = 1;
    float lineHeight = 0;
    // The first character's width.
    float charWidth = 0;
    // Line height times lines, formed in double precision.
    float NeededHeight() const { return float(double(lineHeight) * lines); }
};
// boxTwipsPerLayoutTwip: how many box twips show one twip of the style's font (1 for a screen font).
TextFitMeasure MeasureTextFit(const QString& text, const platform::TextStyle& style, double lineTwips,
                              double boxTwipsPerLayoutTwip);

} // namespace modHandleText
