#pragma once
// XML document access on pugixml. Documents are written as the editor has always written them:
// UTF-8, no declaration, no indentation, attributes in insertion order. External entities are never
// resolved (a document type declaration is skipped). Comments, processing instructions and CDATA
// sections are kept where they stand, so that a document is written back with every node it was read
// with: code that counts or steps through children takes element nodes only (the helpers below).

#include "platform/files.h"

#include <QFile>
#include <QIODevice>
#include <QString>

#include <functional>
#include <utility>
#include <pugixml.hpp>

namespace platform {

// Documents nested deeper than this are refused: real albums, covers and layouts nest a handful of
// levels, and a deeper tree would only exhaust the stack of the routines that walk it.
inline constexpr int kMaxXmlNesting = 256;
// The error code of a document refused for its nesting.
inline constexpr long kXmlNestedTooDeep = -2;
// Characters of the source shown on either side of an error's position.
inline constexpr int kXmlExcerptChars = 80;
// The error codes of a file refused before it is parsed: one that cannot be opened as a document
// file, one whose bytes are not UTF-8 throughout (its position tells where they stop being so), and
// one larger than kMaxXmlDocumentBytes.
inline constexpr long kXmlNotOpened = -1;
inline constexpr long kXmlNotUtf8 = -3;
inline constexpr long kXmlTooLarge = -4;
// No document the editor writes or reads comes near this: an album of the most pages with every slot
// filled and every text as long as its frame holds stays far below it. A larger file is no such
// document and is refused unread, so that a damaged one never costs gigabytes before its message.
inline constexpr qint64 kMaxXmlDocumentBytes = qint64(256) << 20;

// The five details of a parse error that the editor shows.
struct XmlParseError {
    long errorCode = 0;  // 0 when the last load succeeded
    long line = 0;       // 1-based
    long linepos = 0;    // 1-based
    // The source around the error on its line: up to kXmlExcerptChars characters either side, with
    // "..." where the line goes on (documents are often one long line).
    QString srcText;
    QString reason;
};

class XmlDocument {
public:
    // Parses text; on failure the document is empty and parseError() tells why. A document nested
    // deeper than kMaxXmlNesting fails as a parse error would.
    bool LoadXML(const QString& text);
    // Reads the file once (a failed parse does not read it again; its error's details come from at
    // most one block around the position). A file that is not UTF-8 throughout fails with kXmlNotUtf8
    // unless its byte-order mark or declaration names another encoding, which it is then read in. A
    // file of more than kMaxXmlDocumentBytes fails with kXmlTooLarge unread; one that cannot be
    // opened as a file (missing, a device, a pipe, a folder, and under SourceLinks::InFolder a link out
    // of its folder) with kXmlNotOpened, the reason naming what stands there.
    bool Load(const QString& path, SourceLinks links = SourceLinks::Follow);
    // Load for a listing that shows only the root's name and attributes: reads at most headBytes. A
    // file no larger is loaded whole; of a larger one only the root element's start tag is read, and
    // the document holds that root without children. Refuses what Load refuses unread.
    bool LoadHead(const QString& path, qint64 headBytes);
    // Writes the document through a SafeFile (safe_file.h); raises 75 on failure, the old file whole.
    void Save(const QString& path) const;
    // Serialises the document into the device as it goes; false when not every byte went in.
    bool WriteTo(QIODevice& device) const;
    QString xml() const;

    const XmlParseError& parseError() const { return m_error; }
    pugi::xml_node documentElement() const { return m_doc.document_element(); }
    bool HasRoot() const { return static_cast<bool>(m_doc.document_element()); }
    // Empties the document and gives it a new root element.
    pugi::xml_node ResetWithRoot(const char* name);
    void Clear() { m_doc.reset(); }
    void CopyFrom(const XmlDocument& other) { m_doc.reset(other.m_doc); }
    // Exchanges the contents of two documents without copying either.
    void Swap(XmlDocument& other) noexcept {
        std::swap(m_doc, other.m_doc);
        std::swap(m_error, other.m_error);
    }

    pugi::xml_document& doc() { return m_doc; }
    const pugi::xml_document& doc() const { return m_doc; }

private:
    bool loadBuffer(const QByteArray& utf8);
    void fail(const QByteArray& bytes, qsizetype offset, long code, const QString& reason);
    // The failure of a file refused before any byte of it was parsed.
    void failUnread(long code, const QString& reason);
    // Opens a document file to read; false (the failure set) when it cannot be or is too large.
    bool openDocument(QFile& f, const QString& path, SourceLinks links);
    pugi::xml_document m_doc;
    XmlParseError m_error;
};

// Element children only: the first, the last, the next or previous element sibling, and how many
// element children there are. Null (0) when there is none.
pugi::xml_node FirstElement(const pugi::xml_node& parent);
pugi::xml_node LastElement(const pugi::xml_node& parent);
pugi::xml_node NextElement(const pugi::xml_node& node);
pugi::xml_node PreviousElement(const pugi::xml_node& node);
int ElementCount(const pugi::xml_node& parent);
// Whether two nodes are the same to the last attribute and text, children included; a missing one
// differs from any.
bool SameNode(const pugi::xml_node& a, const pugi::xml_node& b);

// Attribute access with text values; a missing attribute reads as "".
QString Attr(const pugi::xml_node& node, const char* name);
bool HasAttr(const pugi::xml_node& node, const char* name);
// Sets (or adds, at the end) an attribute; raises 91 on a null node.
void SetAttr(pugi::xml_node node, const char* name, const QString& value);
// Raises 91 when the node is null, so that a missing element fails its step as on the platform.
pugi::xml_node Require(const pugi::xml_node& node);
QString NodeText(const pugi::xml_node& node);
// Replaces the element's text content (its text children) by one text; raises 91 on a null node.
void SetNodeText(pugi::xml_node node, const QString& text);

} // namespace platform
