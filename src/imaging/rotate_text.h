#pragma once
// Text turned by a quarter turn, printed into a picture box with a turned font and cut to the pixels
// of its glyphs (the page shows through around and between the letters).
//
// The lines are broken to fit across the reading direction, placed by the frame's alignment, and the
// box's window region is then built from one-pixel-high runs inside the bounds of what was printed.
// The whole layout runs without yielding to the message loop: the callers share work surfaces that
// another layout would otherwise overwrite.

#include <QRegion>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class PictureBox;
}

namespace modRotateText {

// The bounds of all lines printed by the current call, in the box's pixels.
inline int16_t iTextLeft = 0;
inline int16_t iTextTop = 0;
inline int16_t iTextRight = 0;
inline int16_t iTextBottom = 0;

// Prints sText into pic turned by iAngle degrees (a multiple of 90; anything else draws nothing)
// aligned "LEFT", "CENTER", "RIGHT" or "JUSTIFY" (laid out as "LEFT"), then clips the box's window
// to the text. The box is not cleared: the caller prepares size, colours and font.
void RotateText(platform::PictureBox& pic, const QString& sText, int16_t iAngle, const QString& sAlign);

// Sets pic's CurrentX and CurrentY for one line and widens the text bounds.
void SetPrintPosition(platform::PictureBox& pic, const QString& sLine, int16_t iAngle, const QString& sAlign,
                      int iLineOffset);

// The pixels of the box that differ from its top-left pixel, within the text bounds widened by one;
// none when there are none.
std::optional<QRegion> GetTextRegion(platform::PictureBox& pic);

} // namespace modRotateText
