#pragma once
// Partner editions: one program, several brands. The edition key [Partner] sPartner picks the brand
// name (also the settings store's application name), support address, web address and albums folder
// name, once at start-up.

#include <QString>
#include <optional>

namespace modGlobal {

inline QString sBrandName;
inline QString sSupportMail;
inline QString sSiteURL;
inline QString sAlbumsFolderName;

// The maker's support address, the same in every edition (the error handler asks users to write to it).
inline const QString kMakerSupportMail = QStringLiteral("support@vendaro.example");

// Sets the edition values from sPartner and sLanguage. Returns the edition line for the About window's
// info label, or nothing when no edition matched (the label keeps its design caption).
std::optional<QString> SelectEdition();

// True when the windows take their icon from "icon32.ico" (every edition but Orlanza and Brenzo).
bool EditionUsesIconFile();

} // namespace modGlobal
