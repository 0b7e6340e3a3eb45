/*
 * Puts the width entries into a list and moves a stored width in and out of it; Fill comes before
 * Show, since it clears entries that Show added.
 */
#include "dialogs/border_width_list.h"

#include "app/loaded_texts.h"
#include "dialogs/decoration_rules.h"
#include "platform/ui/lists.h"

namespace borderwidths {

void Fill(platform::ComboBox& list) {
    list.Clear();
    for (const QString& entry : borders::WidthEntries(modGlobal::sNone, modGlobal::sThickness)) list.AddItem(entry);
}

void Show(platform::ComboBox& list, const QString& entry) {
    if (entry.isEmpty()) return;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == entry) return list.SetListIndex(i);
    list.AddItem(entry);
    // NewIndex is where AddItem just put it.
    list.SetListIndex(list.NewIndex());
}

QString Chosen(const platform::ComboBox& list) { return list.ListIndex() < 0 ? modGlobal::sNone : list.Text(); }

} // namespace borderwidths
