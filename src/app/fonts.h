#pragma once
// Installed fonts: the check for one face name, and the fonts of the built-in list that this system
// has, which the text editor offers.

#include <QString>
#include <QStringList>

#include <vector>

namespace modGlobal {

// The installed fonts out of the candidate list, in list order. Empty (not dimensioned) until the
// start-up fills it, and when none of the candidates is installed.
inline std::vector<QString> arrFonts;

// True when a font of this face name is installed, whatever the case of the letters: the face itself,
// or a face the system's font configuration declares metric-compatible for the name (Liberation Sans
// for "Arial"). A fallback the system would draw for any name does not count.
bool FontExists(const QString& name);

// The 111 face names the start-up looks for, in their order.
QStringList CandidateFonts();

// Fills arrFonts with the installed candidates (the start-up's last step but one). It uses the search
// StartFontSearch began, if any, and searches now otherwise.
void BuildFontList();
// Begins the font configuration's search for the candidates, in a few parts on threads of their own,
// so that it runs while the start-up builds the windows (the entry point starts it).
void StartFontSearch();

} // namespace modGlobal
