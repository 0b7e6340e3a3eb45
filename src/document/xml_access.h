#pragma once
// Every area's access to XML documents: loading a file or text with one form of parse-error report,
// saving with one form of failure report, the attribute behind a control index of the main window,
// and whether a file of the album folder is used by the open album.
//
// DOMLoadXML and the one load-with-message routine behind both loads live in dom_access.h,
// header-only, because the foundation's splash window parses the web service's reply with it.

#include "document/dom_access.h"
#include "platform/xml.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace modGlobal {

// Loads the file (stored form of the path) into the document. True when it loaded; otherwise one
// critical box titled with the brand name gives the parser's details, and the answer is false.
bool DOMLoad(platform::XmlDocument& doc, const QString& path);

// Writes the document to the path, replacing the file there through a SafeFile. True when it was
// written; otherwise the failure is reported ("modGlobal:DOMSave"), a critical box
// DOMSaveErrorMessage(path) is shown, and the answer is false.
bool DOMSave(const platform::XmlDocument& doc, const QString& path);
// "Error saving DOM to '<path>'."
QString DOMSaveErrorMessage(const QString& path);

// The attribute of the frame behind a control index (1-based) of a PICTURE, FIXED_PICTURE, TEXT or
// FIXED_TEXT control array: on the page of that index, or on the cover part when the main window
// shows one. "" when the page holds fewer such elements; other failures are reported and give "".
QString GetXML(int32_t index, const QString& elementName, const QString& attributeName);

// Whether the open album's documents name the file (lower case, no folder) as a background or a
// frame's picture. Only bare names match: clip-art stored with its sub-folder never does.
bool FigInDOM(const QString& fileName);

// The album-folder pictures that one page, cover part or album root names itself and that the
// folder (stored form, ending in "\") lacks, each once in document order: its BACKGROUND when that
// begins with "0" (the others are the product's backgrounds), the FILE of each PICTURE, and that of
// a CLIPART or FIXED_PICTURE copied into the album ("_" and a number; the library's name their
// sub-folder). A name that would leave the folder counts as missing.
QStringList MissingAlbumPictures(const pugi::xml_node& part, const QString& folder);
// The same over the open album: the album document's root and parts, then the cover document's
// where the product has one (bCoverDoc).
QStringList MissingAlbumPictures(const QString& folder);
// The pictures as a message names them: each one's path in the platform's form, a line each.
QString ShownPictures(const QString& folder, const QStringList& names);

} // namespace modGlobal
