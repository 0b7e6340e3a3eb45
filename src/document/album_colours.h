#pragma once
// An album's colours that cannot be read are told once, when it opens: one report per file that holds
// them (the album document, its cover document), naming it and the texts. Every build of a page
// reads its colours again, and each would report the same fault; after the open they read as black
// without a word (app/colour.h), until another album opens.

#include "platform/xml.h"

#include <QString>

namespace modGlobal {

// The colour attributes of the documents' elements.
inline constexpr const char* kColourAttributes[] = {"COLOR", "BORDERCOLOR", "BACKGROUNDCOLOR", "FILLCOLOR",
                                                    "PAPERCOLOR", "GRADIENT1", "GRADIENT2"};

// Reports ("modGlobal:RGB2VB") the colours of `doc` that cannot be read, once, naming `file`, and marks
// them as told. Nothing when every colour reads.
void ReportUnreadableColours(const platform::XmlDocument& doc, const QString& file);

} // namespace modGlobal
