#pragma once
// Installed fonts: the check for one face name, and the fonts of the built-in list that this system
// has, which the text editor offers.

#include <QString>
#include <QStringList>

#include <vector>

namespace modGlobal {

// The installed fonts out of the candidate list, in list order. Empty (not dimensioned) until its
// first use fills it (EnsureFontList), and when none of the candidates is installed.
inline std::vector<QString> arrFonts;

// True when a font of this face name is installed, whatever the case of the letters: the face itself,
// or a face the system's font configuration declares metric-compatible for the name (Liberation Sans
// for "Arial"). A fallback the system would draw for any name does not count.
bool FontExists(const QString& name);

// The 111 face names the start-up looks for, in their order.
QStringList CandidateFonts();

// Fills arrFonts with the installed candidates. It uses the search StartFontSearch began, if any,
// looking up itself what that search has not begun, and searches now otherwise.
void BuildFontList();
// Begins the font configuration's search for the candidates on a few threads of their own.
void StartFontSearch();
// BuildFontList on the search begun here, when arrFonts is empty: the text editor's font box asks
// for the list when it is filled. The start-up does not search: the search takes tens of
// milliseconds of the font configuration's time, which the start dialog would wait for, most on a
// busy machine. (A system with none of the candidates searches at each use, a few milliseconds.)
void EnsureFontList();

} // namespace modGlobal
