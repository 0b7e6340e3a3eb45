/*
 * Passes the alignment on to the box, and quietly does nothing when the box is null, disposed or
 * without an editor.
 */
#include "ui/justify.h"

#include "platform/ui/rich_text_box.h"

namespace modJustifyRichTextBox {

void SetAlignment(platform::RichTextBox& box, int32_t alignment) {
    if (box.IsDisposed() || !box.Editor()) return;
    box.SetParagraphAlignment(alignment);
}

void SetAlignment(platform::RichTextBox* box, int32_t alignment) {
    if (box) SetAlignment(*box, alignment);
}

} // namespace modJustifyRichTextBox
