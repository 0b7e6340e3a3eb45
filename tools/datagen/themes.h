#pragma once
// The themes that ship with the program, below its "Foregrounds" folder: per theme a layout library
// "Layouts.xml" captioned in each UI language, and per variant (the photo books' "A3" and "Square",
// "Poster", "Place", "KAL" and the card codes) the numbered page foregrounds, which the theme example
// pages through, and beside them in the variant's "T" folder their GIF thumbnails, which the overview
// shows over the pictures and the layout buttons show as the layouts' pictures. "Harbour" has still
// foregrounds (".jpg", under the pictures, never mirrored), so its windows and decoration are the
// same mirrored; "Confetti" has animated ones (".gif", over the pictures, mirrored on left-hand pages
// as its layouts are) and animated thumbnails.

#include <QString>

namespace datagen {

void WriteThemes(const QString& foregrounds);

} // namespace datagen
