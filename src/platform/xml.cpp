#include "platform/xml.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/strings.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <sstream>

namespace platform {

namespace {
constexpr unsigned kParseOptions = pugi::parse_default;
constexpr unsigned kFormat = pugi::format_raw | pugi::format_no_declaration;

// A file's bytes as UTF-8. pugixml reports an error's offset in the text it parsed, so it is given
// UTF-8 in which the line and position of that offset can be counted.
QByteArray asUtf8(const QByteArray& bytes) {
    if (const auto bom = QStringConverter::encodingForData(bytes); bom && *bom != QStringConverter::Utf8) {
        QStringDecoder decoder(*bom);
        return QString(decoder.decode(bytes)).toUtf8();
    }
    // The 8-bit encodings a declaration may name.
    const QByteArray head = bytes.left(200).toLower();
    if (head.startsWith("<?xml")) {
        const auto end = head.indexOf("?>");
        const QByteArray decl = head.left(end < 0 ? head.size() : end);
        if (decl.contains("windows-1252")) return FromWindows1252(bytes).toUtf8();
        if (decl.contains("iso-8859-1") || decl.contains("latin1")) return QString::fromLatin1(bytes).toUtf8();
    }
    return bytes;
}
} // namespace

bool XmlDocument::loadBuffer(const QByteArray& utf8) {
    m_error = {};
    const QByteArray bytes = utf8.startsWith("\xEF\xBB\xBF") ? utf8.mid(3) : utf8;
    const pugi::xml_parse_result r = m_doc.load_buffer(bytes.constData(), bytes.size(), kParseOptions, pugi::encoding_utf8);
    if (r) return true;
    m_doc.reset();
    m_error.errorCode = static_cast<long>(r.status);
    m_error.reason = QString::fromUtf8(r.description());
    // Line and position of the offset, and that line's text.
    const qsizetype offset = std::clamp<qsizetype>(r.offset, 0, bytes.size());
    const QByteArray before = bytes.left(offset);
    m_error.line = before.count('\n') + 1;
    const auto lineStart = before.lastIndexOf('\n') + 1;
    m_error.linepos = QString::fromUtf8(before.mid(lineStart)).size() + 1;
    auto lineEnd = bytes.indexOf('\n', lineStart);
    if (lineEnd < 0) lineEnd = bytes.size();
    QByteArray src = bytes.mid(lineStart, lineEnd - lineStart);
    if (src.endsWith('\r')) src.chop(1);
    m_error.srcText = QString::fromUtf8(src);
    return false;
}

bool XmlDocument::LoadXML(const QString& text) { return loadBuffer(text.toUtf8()); }

bool XmlDocument::Load(const QString& path) {
    QFile f(NativePath(path));
    if (!f.open(QIODevice::ReadOnly)) {
        m_doc.reset();
        m_error = {};
        m_error.errorCode = -1;
        m_error.reason = QStringLiteral("The system cannot locate the object specified.");
        return false;
    }
    // The common case, a UTF-8 file without byte-order mark, is parsed in a buffer that the document
    // takes over: no second copy of a large album is made.
    const qint64 size = f.size();
    const QByteArray head = f.peek(200);
    if (size > 0 && asUtf8(head) == head && !head.startsWith("\xEF\xBB\xBF")) {
        void* buffer = pugi::get_memory_allocation_function()(static_cast<size_t>(size));
        if (buffer && f.read(static_cast<char*>(buffer), size) == size) {
            m_error = {};
            if (m_doc.load_buffer_inplace_own(buffer, static_cast<size_t>(size), kParseOptions, pugi::encoding_utf8))
                return true;
            // Parsing in place changed the text: read it again for the error's line and position.
            f.seek(0);
        } else {
            if (buffer) pugi::get_memory_deallocation_function()(buffer);
            f.seek(0);
        }
    }
    return loadBuffer(asUtf8(f.readAll()));
}

namespace {
std::function<bool(const QString&)>& saveFailure() {
    static std::function<bool(const QString&)> fails;
    return fails;
}
} // namespace

void SetSaveFailureForTesting(std::function<bool(const QString& path)> fails) { saveFailure() = std::move(fails); }

void XmlDocument::Save(const QString& path) const {
    if (saveFailure() && saveFailure()(path)) Raise(errPathFileAccess);
    std::ostringstream out;
    m_doc.save(out, "", kFormat, pugi::encoding_utf8);
    const std::string data = out.str();
    QSaveFile f(NativePath(path));
    if (!f.open(QIODevice::WriteOnly)) Raise(errPathFileAccess);
    if (f.write(data.data(), static_cast<qint64>(data.size())) != static_cast<qint64>(data.size()) || !f.commit())
        Raise(errPathFileAccess);
}

QString XmlDocument::xml() const {
    std::ostringstream out;
    m_doc.save(out, "", kFormat, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

pugi::xml_node XmlDocument::ResetWithRoot(const char* name) {
    m_doc.reset();
    m_error = {};
    return m_doc.append_child(name);
}

QString Attr(const pugi::xml_node& node, const char* name) {
    return QString::fromUtf8(node.attribute(name).value());
}

bool HasAttr(const pugi::xml_node& node, const char* name) { return static_cast<bool>(node.attribute(name)); }

void SetAttr(pugi::xml_node node, const char* name, const QString& value) {
    if (!node) Raise(errObjectNotSet);
    pugi::xml_attribute a = node.attribute(name);
    if (!a) a = node.append_attribute(name);
    a.set_value(value.toUtf8().constData());
}

pugi::xml_node Require(const pugi::xml_node& node) {
    if (!node) Raise(errObjectNotSet);
    return node;
}

QString NodeText(const pugi::xml_node& node) { return QString::fromUtf8(node.text().get()); }

} // namespace platform
