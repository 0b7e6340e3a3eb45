#pragma once
// Paragraph alignment of a rich-text box set through its paragraph format, the one way to justify
// text: 1 left, 2 right, 3 centre, 4 justified. It applies to the paragraphs of the box's selection,
// or to the caret's paragraph when nothing is selected. Any other value, or a box that is gone,
// changes nothing; nothing is reported.

#include <cstdint>

namespace platform {
class RichTextBox;
}

namespace modJustifyRichTextBox {

void SetAlignment(platform::RichTextBox& box, int32_t alignment);
// For a box that may not be loaded.
void SetAlignment(platform::RichTextBox* box, int32_t alignment);

} // namespace modJustifyRichTextBox
