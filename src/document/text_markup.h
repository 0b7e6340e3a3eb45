#pragma once
// The stored markup of a text frame's text. A frame's element text holds five tags as characters
// (the serialiser escapes their brackets): line breaks ("<RETURN/>", "<RETURN_BLANK/>" for the breaks
// that make empty lines), the euro sign ("<EURO/>"), and, from the print-size layout, the places where
// the text wrapped ("<SOFT_RETURN/>") and its blanks ("<NBSP/>").
//
// Writers store StringToXML(SetSoftReturnTags(text, lineStarts)); readers take
// GetSoftReturnTags(XMLToString(stored)). A line break is CR LF; a lone CR or LF is an ordinary
// character here.

#include <QString>

#include <vector>


namespace modGlobal {

inline const QString kTagReturn = QStringLiteral("<RETURN/>");
inline const QString kTagReturnBlank = QStringLiteral("<RETURN_BLANK/>");
inline const QString kTagEuro = QStringLiteral("<EURO/>");
inline const QString kTagSoftReturn = QStringLiteral("<SOFT_RETURN/>");
inline const QString kTagNbsp = QStringLiteral("<NBSP/>");

// Plain text to stored text: euro signs and line breaks become tags; trailing breaks are dropped and
// a line holding a single blank becomes empty.
QString StringToXML(const QString& text);
// Stored text back to plain text: euro signs and line breaks restored; soft-wrap tags stay.
QString XMLToString(const QString& text);
// Marks where the print-size layout wraps text and turns every blank into "<NBSP/>". lineStarts holds,
// ascending, the positions at which the layout starts a new line (the caller asks its text box). A
// text of one character comes back as it is.
QString SetSoftReturnTags(const QString& text, const std::vector<int>& lineStarts);
// Both soft-wrap tags become blanks.
QString GetSoftReturnTags(const QString& text);

} // namespace modGlobal
