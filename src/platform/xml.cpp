#include "platform/xml.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

namespace platform {

namespace {
// Comments and processing instructions are kept as well as CDATA sections; a declaration and a
// document type declaration are not (the writer adds no declaration and entities are never resolved).
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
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

// The first node nested deeper than kMaxXmlNesting, found without recursion; null when none is.
pugi::xml_node NodeTooDeep(const pugi::xml_document& doc) {
    int depth = 1;
    pugi::xml_node n = doc.first_child();
    while (n) {
        if (depth > kMaxXmlNesting) return n;
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        while (n && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (n) n = n.next_sibling();
    }
    return {};
}

// Up to kXmlExcerptChars characters of the line on each side of the offset.
QString Excerpt(const QByteArray& bytes, qsizetype lineStart, qsizetype offset, qsizetype lineEnd) {
    const QString dots = QStringLiteral("...");
    // A character takes at most four bytes: this many always hold enough of them.
    const qsizetype span = 4 * kXmlExcerptChars + 4;
    const qsizetype from = std::max(lineStart, offset - span);
    QString before = QString::fromUtf8(bytes.mid(from, offset - from));
    bool cutBefore = from > lineStart;
    if (before.size() > kXmlExcerptChars) {
        before = before.right(kXmlExcerptChars);
        cutBefore = true;
    }
    if (cutBefore && !before.isEmpty() && before.front().isLowSurrogate()) before.remove(0, 1);
    const qsizetype to = std::min(lineEnd, offset + span);
    QString after = QString::fromUtf8(bytes.mid(offset, to - offset));
    bool cutAfter = to < lineEnd;
    if (after.size() > kXmlExcerptChars) {
        after.truncate(kXmlExcerptChars);
        cutAfter = true;
    }
    if (cutAfter && !after.isEmpty() && after.back().isHighSurrogate()) after.chop(1);
    return (cutBefore ? dots : QString()) + before + after + (cutAfter ? dots : QString());
}
} // namespace

void XmlDocument::fail(const QByteArray& bytes, qsizetype at, long code, const QString& reason) {
    m_doc.reset();
    m_error = {};
    m_error.errorCode = code;
    m_error.reason = reason;
    // Line and position of the offset, and the text around it on that line.
    const qsizetype offset = std::clamp<qsizetype>(at, 0, bytes.size());
    const QByteArrayView before(bytes.constData(), offset);
    m_error.line = before.count('\n') + 1;
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    m_error.linepos = QString::fromUtf8(before.sliced(lineStart)).size() + 1;
    qsizetype lineEnd = bytes.indexOf('\n', lineStart);
    if (lineEnd < 0) lineEnd = bytes.size();
    if (lineEnd > lineStart && bytes[lineEnd - 1] == '\r') --lineEnd;
    m_error.srcText = Excerpt(bytes, lineStart, std::min(offset, lineEnd), lineEnd);
}

bool XmlDocument::loadBuffer(const QByteArray& utf8) {
    m_error = {};
    const QByteArray bytes = utf8.startsWith("\xEF\xBB\xBF") ? utf8.mid(3) : utf8;
    const pugi::xml_parse_result r = m_doc.load_buffer(bytes.constData(), bytes.size(), kParseOptions, pugi::encoding_utf8);
    if (!r) {
        fail(bytes, static_cast<qsizetype>(r.offset), static_cast<long>(r.status), QString::fromUtf8(r.description()));
        return false;
    }
    if (const pugi::xml_node deep = NodeTooDeep(m_doc)) {
        fail(bytes, static_cast<qsizetype>(deep.offset_debug()), kXmlNestedTooDeep,
             QStringLiteral("Elements are nested more than %1 levels deep.").arg(kMaxXmlNesting));
        return false;
    }
    return true;
}

bool XmlDocument::LoadXML(const QString& text) { return loadBuffer(text.toUtf8()); }

bool XmlDocument::Load(const QString& path) {
    // Through the file layer: only a plain file is read, by the bytes of its name.
    QFile f;
    if (!Ignore([&] { OpenToRead(f, path); })) {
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
            if (m_doc.load_buffer_inplace_own(buffer, static_cast<size_t>(size), kParseOptions, pugi::encoding_utf8) &&
                !NodeTooDeep(m_doc))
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
constexpr bool IsControlByte(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }
// The bytes that stop a run of the filter below: '&' and the control bytes.
constexpr std::array<bool, 256> kStops = [] {
    std::array<bool, 256> stops{};
    for (int c = 0; c < 256; ++c) stops[size_t(c)] = c == '&' || IsControlByte(static_cast<unsigned char>(c));
    return stops;
}();

// Whether any of eight bytes is below 0x20 or '&' (a yes or no; the bytes are then looked at one by one).
inline bool AnyStopIn(uint64_t w) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const uint64_t below = (w - ones * 0x20) & ~w & highs;
    const uint64_t x = w ^ (ones * uint64_t('&'));
    return ((below | ((x - ones) & ~x & highs))) != 0;
}

// The first byte at or after p that stops a run, or end; eight bytes at a time while none does.
const char* SkipRun(const char* p, const char* const end) {
    for (;;) {
        uint64_t w;
        while (end - p >= 8) {
            std::memcpy(&w, p, 8);
            if (AnyStopIn(w)) break;
            p += 8;
        }
        const char* const block = end - p >= 8 ? p + 8 : end;
        while (p != block && !kStops[static_cast<unsigned char>(*p)]) ++p;
        if (p != block || p == end) return p; // else a tab, line feed or carriage return set it off
    }
}

// Keeps what XML 1.0 cannot hold out of a written document, whatever put it into the tree (a paste,
// an old album read back): the serialiser writes a control character of a text or attribute as a
// reference ("&#01;"), which no strict reader accepts, and one in a comment or CDATA section as it
// is. Both are dropped; the references to tab, line feed and carriage return stay.
class ControlCharacterFilter final : public pugi::xml_writer {
public:
    explicit ControlCharacterFilter(pugi::xml_writer& out) : m_out(out) {}
    // Most of a document passes in runs as it came: only a control byte, a reference to one, or a
    // reference that may go on in the next piece stops a run. An entity such as "&lt;" does not.
    void write(const void* data, size_t size) override {
        const char* p = static_cast<const char*>(data);
        const char* const end = p + size;
        while (!m_held.empty() && p != end) take(static_cast<unsigned char>(*p++));
        const char* run = p; // the start of bytes to pass on as they are
        const auto pass = [&](const char* upTo) {
            if (upTo != run) m_out.write(run, size_t(upTo - run));
        };
        while (p != end) {
            p = SkipRun(p, end);
            if (p == end) break;
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c == '&') {
                const size_t left = size_t(end - p);
                if (left >= 2 && p[1] != '#') {
                    ++p;
                    continue;
                }
                if (left >= 5) {
                    if (IsDigit(p[2]) && IsDigit(p[3]) && p[4] == ';' && IsControl(static_cast<unsigned char>((p[2] - '0') * 10 + (p[3] - '0')))) {
                        pass(p);
                        p += 5;
                        run = p;
                    } else {
                        ++p;
                    }
                    continue;
                }
                // A reference may go on in the next piece: held until it ends.
                pass(p);
                while (p != end) take(static_cast<unsigned char>(*p++));
                return;
            }
            pass(p); // a control byte
            run = ++p;
        }
        pass(p);
    }
    // Passes on a reference cut short by the end of the document.
    void finish() {
        if (!m_held.empty()) m_out.write(m_held.data(), m_held.size());
        m_held.clear();
    }

private:
    static bool IsControl(unsigned char c) { return IsControlByte(c); }
    static bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
    // One byte that may begin or continue a reference "&#NN;".
    void take(unsigned char c) {
        if (m_held.empty()) {
            if (c == '&') m_held.push_back(char(c));
            else if (!IsControl(c)) m_out.write(&c, 1); // a control byte alone is dropped
            return;
        }
        m_held.push_back(char(c));
        const size_t n = m_held.size();
        const bool fits = n == 2 ? c == '#' : n <= 4 ? IsDigit(c) : c == ';';
        if (!fits) {
            // Not such a reference: what came before passes, this byte starts afresh.
            m_out.write(m_held.data(), n - 1);
            m_held.clear();
            take(c);
            return;
        }
        if (n < 5) return;
        const int code = (m_held[2] - '0') * 10 + (m_held[3] - '0');
        if (code >= 0x20 || !IsControl(static_cast<unsigned char>(code))) m_out.write(m_held.data(), n);
        m_held.clear();
    }

    pugi::xml_writer& m_out;
    std::string m_held;
};

// Serialises the document through the filter above.
void SaveFiltered(const pugi::xml_document& doc, pugi::xml_writer& out, unsigned format) {
    ControlCharacterFilter filter(out);
    doc.save(filter, "", format, pugi::encoding_utf8);
    filter.finish();
}

// Writes a document into a device through a buffer of its own: a large album is never held whole in
// memory a second time, and the serialiser's small pieces are written a few hundred kilobytes at a
// time. Remembers a write that did not go in whole.
class DeviceWriter final : public pugi::xml_writer {
public:
    explicit DeviceWriter(QIODevice& device) : m_device(device) { m_buffer.reserve(kCapacity); }
    void write(const void* data, size_t size) override {
        if (m_buffer.size() + static_cast<qsizetype>(size) > kCapacity) flush();
        m_buffer.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    // Writes what is buffered; false when anything written so far failed.
    bool flush() {
        if (!m_failed && !m_buffer.isEmpty()) m_failed = m_device.write(m_buffer) != m_buffer.size();
        m_buffer.resize(0);
        return !m_failed;
    }

private:
    static constexpr qsizetype kCapacity = 256 * 1024;
    QIODevice& m_device;
    QByteArray m_buffer;
    bool m_failed = false;
};
} // namespace

bool XmlDocument::WriteTo(QIODevice& device) const {
    DeviceWriter writer(device);
    SaveFiltered(m_doc, writer, kFormat);
    return writer.flush();
}

void XmlDocument::Save(const QString& path) const {
    WriteFileSafely(path, [this](QIODevice& device) { return WriteTo(device); });
}

QString XmlDocument::xml() const {
    std::ostringstream out;
    pugi::xml_writer_stream stream(out);
    SaveFiltered(m_doc, stream, kFormat);
    return QString::fromStdString(out.str());
}

pugi::xml_node XmlDocument::ResetWithRoot(const char* name) {
    m_doc.reset();
    m_error = {};
    return m_doc.append_child(name);
}

namespace {
bool IsElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }
} // namespace

pugi::xml_node FirstElement(const pugi::xml_node& parent) {
    pugi::xml_node n = parent.first_child();
    while (n && !IsElement(n)) n = n.next_sibling();
    return n;
}

pugi::xml_node LastElement(const pugi::xml_node& parent) {
    pugi::xml_node n = parent.last_child();
    while (n && !IsElement(n)) n = n.previous_sibling();
    return n;
}

pugi::xml_node NextElement(const pugi::xml_node& node) {
    pugi::xml_node n = node.next_sibling();
    while (n && !IsElement(n)) n = n.next_sibling();
    return n;
}

pugi::xml_node PreviousElement(const pugi::xml_node& node) {
    pugi::xml_node n = node.previous_sibling();
    while (n && !IsElement(n)) n = n.previous_sibling();
    return n;
}

int ElementCount(const pugi::xml_node& parent) {
    int count = 0;
    for (pugi::xml_node n = FirstElement(parent); n; n = NextElement(n)) ++count;
    return count;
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

void SetNodeText(pugi::xml_node node, const QString& text) {
    Require(node);
    for (pugi::xml_node c = node.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) node.remove_child(c);
        c = next;
    }
    node.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
}

bool SameNode(const pugi::xml_node& a, const pugi::xml_node& b) {
    if (!a || !b) return false;
    if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 || std::strcmp(a.value(), b.value()) != 0)
        return false;
    pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0) return false;
    if (x || y) return false;
    pugi::xml_node c = a.first_child(), d = b.first_child();
    for (; c && d; c = c.next_sibling(), d = d.next_sibling())
        if (!SameNode(c, d)) return false;
    return !c && !d;
}

} // namespace platform
