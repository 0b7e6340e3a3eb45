#pragma once
// The controls of a text frame, alike on pages and cover parts: the text (a text box, or a picture
// box with the turned text), and where the element asks for them a frame for the background colour
// and the border; an empty text is a frame with its outline and no text control.
//
// A text box without background lies on the canvas and lets the page show through. With a
// background it sits disabled inside its frame, so that clicks reach the frame. With a border and
// no background the frame is cut to a ring around the text, which lies beneath the ring's hole.

#include <QRegion>
#include <QString>

#include <cstdint>

#include <pugixml.hpp>

class CanvasSide;

namespace platform {
class PictureBox;
class RichTextBox;
class Shape;
} // namespace platform

namespace textframes {

// The ring of a frame (twips) whose border is w pixels (picframes::BorderPixels): its outline less
// the inside, in pixels; empty for w 0.
QRegion RingRegion(double frameWidthTwips, double frameHeightTwips, int w, double twipsPerPixelX, double twipsPerPixelY);

// The properties every slot's controls are loaded with: all hidden; the text box borderless and
// without scroll bars; the turned text's box measured in pixels, keeping its drawing; the frame
// borderless, keeping its drawing, in the window colour, with the move pointer; the shape a
// rectangle one pixel wide.
void SetUpSlotTemplates(platform::RichTextBox& text, platform::PictureBox& turned, platform::PictureBox& frame,
                        platform::Shape& border);

// Builds the controls of the text frame at control index `index` of the side from its element, at
// the side's editing scale, or at the overview scale when `overview` (pages only). Failures are
// reported under `location`.
void BuildTextFrame(CanvasSide& side, const pugi::xml_node& text, int index, bool overview, const QString& location);

} // namespace textframes
