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

// True when a font of this face name is installed, whatever the case of the letters. Only a face the
// platform really has counts; a face it would substitute for the name does not.
bool FontExists(const QString& name);

// The 111 face names the start-up looks for, in their order.
QStringList CandidateFonts();

// Fills arrFonts with the installed candidates (the start-up's last step but one).
void BuildFontList();

} // namespace modGlobal
