#pragma once
// The UI text file ("Text.ini" in the program folder) and the texts loaded from it at start-up.
// Texts shown now and then are read at need with GetFromINI; the frequent ones are loaded once into
// the variables of loaded_texts.h and the calendar tables below.

#include "app/loaded_texts.h"

#include <QString>

namespace modGlobal {

// [Language] sLanguage and [Partner] sPartner.
inline QString sLanguage;
inline QString sPartner;

// Month names: row 1 the fixed English names, row 2 the UI language's; months 1 to 12.
inline QString arrMonth[3][13];
// Day names and short day names, entries 1 to 7, Monday first.
inline QString arrDay[8];
inline QString arrDayShort[8];

// One text of the UI text file: "" when the section or key is empty or missing, or the value is empty.
QString GetFromINI(const QString& section, const QString& key);
// Begins reading the UI text file on a thread of its own, so that the first lookup finds it read (the
// entry point, beside the building of the windows).
void ReadTextsAhead();

// The start-up load, in its three steps (each lookup that fails is reported as "frmAbout:Form_Load"
// and leaves its text empty):
// [Language] and [Partner].
void LoadLanguageAndPartner();
// [clsColorPicker] and [frmAbout], and the four About texts; infoCaption is what the About window's
// info label shows at that moment (the edition line).
void LoadEarlyTexts(const QString& infoCaption);
// [modGlobal], the calendar tables and every window section, with the remaining joined texts.
void LoadLateTexts();

} // namespace modGlobal
