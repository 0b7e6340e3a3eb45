#pragma once
// The width list of the three border dialogs: its four entries, the width an element stores shown
// in it (one the list does not offer becomes an entry of its own, so that OK keeps it), and the
// entry OK hands on.

#include <QString>

namespace platform {
class ComboBox;
}

namespace borderwidths {

void Fill(platform::ComboBox& list);
// Selects `entry`, added at the end when the list lacks it; "" leaves the list as it is.
void Show(platform::ComboBox& list, const QString& entry);
// The entry chosen; sNone while none is, so that OK never writes an empty width beside a colour.
QString Chosen(const platform::ComboBox& list);

} // namespace borderwidths
