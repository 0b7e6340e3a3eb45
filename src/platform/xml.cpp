#include "platform/xml.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "platform/strings.h"

#include <QFileInfo>

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace platform {

namespace {
// Comments and processing instructions are kept as well as CDATA sections; a declaration and a
// document type declaration are not (the writer adds no declaration and entities are never resolved).
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
constexpr unsigned kFormat = pugi::format_raw | pugi::format_no_declaration;

// A file's bytes as UTF-8. pugixml reports an error's offset in the text it parsed, so it is given
// UTF-8 in which the line and position of that offset can be counted.
enum class Declared { Utf8, Windows1252, Latin1 };
// The 8-bit encodings a declaration at the start may name.
Declared DeclaredEncoding(const QByteArray& bytes) {
    const QByteArray head = bytes.left(200).toLower();
    if (!head.startsWith("<?xml")) return Declared::Utf8;
    const auto end = head.indexOf("?>");
    const QByteArray decl = head.left(end < 0 ? head.size() : end);
    if (decl.contains("windows-1252")) return Declared::Windows1252;
    if (decl.contains("iso-8859-1") || decl.contains("latin1")) return Declared::Latin1;
    return Declared::Utf8;
}

// Whether text that starts so is to be read as UTF-8: no byte-order mark and no declaration names
// another encoding. The rest of it is not looked at here.
bool ReadAsUtf8(const QByteArray& head) {
    const auto bom = QStringConverter::encodingForData(head);
    return (!bom || *bom == QStringConverter::Utf8) && DeclaredEncoding(head) == Declared::Utf8;
}

QByteArray asUtf8(const QByteArray& bytes) {
    if (const auto bom = QStringConverter::encodingForData(bytes); bom && *bom != QStringConverter::Utf8) {
        QStringDecoder decoder(*bom);
        return QString(decoder.decode(bytes)).toUtf8();
    }
    switch (DeclaredEncoding(bytes)) {
    case Declared::Windows1252: return FromWindows1252(bytes).toUtf8();
    case Declared::Latin1: return QString::fromLatin1(bytes).toUtf8();
    case Declared::Utf8: break;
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

// A character takes at most four bytes: this many bytes on each side of an offset always hold the
// characters of its excerpt.
constexpr qsizetype kExcerptSpan = 4 * kXmlExcerptChars + 4;

// Up to kXmlExcerptChars characters of the line on each side of the offset.
QString Excerpt(const QByteArray& bytes, qsizetype lineStart, qsizetype offset, qsizetype lineEnd) {
    const QString dots = QStringLiteral("...");
    const qsizetype span = kExcerptSpan;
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

constexpr uint64_t kHighBits = 0x8080808080808080ull;

// The length of the well-formed UTF-8 sequence at p (1 to 4); 0 where the bytes there are none (a
// stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF), -1 where the n
// bytes available end inside one.
int Utf8SequenceAt(const unsigned char* p, size_t n) {
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        else if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        else if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (size_t(i) >= n) return -1;
        const unsigned char b = p[i];
        if (i == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return 0;
    }
    return length;
}

// U+FFFE and U+FFFF: well-formed UTF-8, but no character of an XML document.
bool IsNonCharacter(const unsigned char* p, int length) { return length == 3 && p[0] == 0xEF && p[1] == 0xBF && p[2] >= 0xBE; }

// The UTF-16 units of the UTF-8 text (a position in a line counts so): every byte that is no
// continuation byte, and a second for each sequence of four.
qsizetype Utf16UnitsIn(const char* p, const char* const end) {
    qsizetype units = 0;
    for (; p != end; ++p) {
        if (end - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            if (!(w & kHighBits)) {
                units += 8;
                p += 7;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// A file is parsed in place, which changes its bytes. So that an error's line, position and text
// can be told without reading the file again, the check of its bytes notes about every block where
// it stands, how many lines lie before that place, where its line starts and how far into that line
// it is.
constexpr qsizetype kLineBlock = 64 * 1024;
struct LineMark {
    qsizetype at = 0; // the start of a character
    qsizetype newlines = 0;
    qsizetype lineStart = 0;
    qsizetype units = 0; // UTF-16 units from lineStart to at
};

// Whether any of the n bytes from p (a multiple of 8) is not ASCII.
inline bool AnyHighIn(const unsigned char* p, qsizetype n) {
    uint64_t any = 0;
    for (qsizetype k = 0; k < n; k += 8) {
        uint64_t w;
        std::memcpy(&w, p + k, 8);
        any |= w;
    }
    return (any & kHighBits) != 0;
}

// The offset of the first byte that is not UTF-8, or -1 when all are; marks gets a mark for every
// block.
qsizetype CheckUtf8(const char* data, qsizetype size, std::vector<LineMark>& marks) {
    marks.clear();
    marks.reserve(size_t(size / kLineBlock + 2));
    const auto* u = reinterpret_cast<const unsigned char*>(data);
    LineMark mark;
    qsizetype shorter = 0; // how many fewer UTF-16 units than bytes the text before i makes
    qsizetype i = 0;
    while (i < size) {
        mark.at = i;
        marks.push_back(mark);
        const qsizetype shorterAtMark = shorter;
        const qsizetype end = std::min(size, i + kLineBlock);
        qsizetype j = i;
        while (j < end) {
            if (end - j >= 32 && !AnyHighIn(u + j, 32)) {
                j += 32;
                continue;
            }
            if (u[j] < 0x80) {
                ++j;
                continue;
            }
            const int n = Utf8SequenceAt(u + j, size_t(size - j));
            if (n <= 0) return j;
            shorter += n == 4 ? 2 : n - 1;
            j += n; // may end past the block: the next starts after the character
        }
        qsizetype newlines = 0;
        const char* last = nullptr;
        for (const char* p = data + i; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(data + j - p)))); ++p) {
            ++newlines;
            last = p;
        }
        if (!last) {
            mark.units += (j - i) - (shorter - shorterAtMark);
        } else {
            mark.newlines += newlines;
            mark.lineStart = last + 1 - data;
            mark.units = Utf16UnitsIn(last + 1, data + j);
        }
        i = j;
    }
    return -1;
}

// The five details of an error at `at` (an offset of the whole text) from the bytes of a window of
// it that starts at the mark (for the whole text, the first) and reaches past the excerpt's end or
// to the text's end.
XmlParseError ErrorAt(const QByteArray& window, const LineMark& mark, qsizetype at, long code, const QString& reason) {
    const qsizetype windowStart = mark.at;
    XmlParseError e;
    e.errorCode = code;
    e.reason = reason;
    const qsizetype offset = std::clamp<qsizetype>(at - windowStart, 0, window.size());
    const QByteArrayView before(window.constData(), offset);
    e.line = mark.newlines + before.count('\n') + 1;
    const qsizetype newline = before.lastIndexOf('\n');
    const qsizetype lineStart = newline + 1; // in the window
    e.linepos = QString::fromUtf8(before.sliced(lineStart)).size() + 1;
    if (newline < 0 && mark.lineStart < windowStart) e.linepos += mark.units;
    qsizetype lineEnd = window.indexOf('\n', offset);
    if (lineEnd < 0) lineEnd = window.size();
    if (lineEnd > lineStart && window[lineEnd - 1] == '\r') --lineEnd;
    // The window starts far enough before the offset that a line starting before it is cut anyway.
    e.srcText = Excerpt(window, newline < 0 && mark.lineStart < windowStart ? -1 : lineStart, std::min(offset, lineEnd), lineEnd);
    return e;
}

// Bytes of the file from where it stands, at most max + 1 of them (more than max: too many), in
// blocks: a file that says it is empty (as those of the system's own folders do) may still be long.
QByteArray ReadAtMost(QFile& f, qint64 max) {
    QByteArray bytes;
    for (;;) {
        const QByteArray block = f.read(std::min<qint64>(kLineBlock, max + 1 - bytes.size()));
        if (block.isEmpty()) return bytes;
        bytes += block;
        if (bytes.size() > max) return bytes;
    }
}

// Why a document file could not be opened, naming what stands at its name.
QString NotOpenedReason(const QString& path, const ErrObject& err) {
    const QString to = LinkTarget(path);
    const QString link = to.isEmpty() ? QString() : QStringLiteral(" It is a link to %1.").arg(ShownName(to));
    if (err.Number == errPathFileAccess)
        return QStringLiteral("The file is a link that leads out of its folder, and a document is read only from its own folder.") + link;
    const QFileInfo at(NativePath(path));
    if (at.isDir()) return QStringLiteral("A folder stands where the file belongs.") + link;
    if (at.exists()) {
        if (!at.isFile()) return QStringLiteral("The file is no document file but a device, a pipe or a socket.") + link;
        return QStringLiteral("The file cannot be opened to read.") + link;
    }
    return QStringLiteral("The system cannot locate the object specified.") + link;
}

QString TooLargeReason(qint64 size) {
    const auto megabytes = [](qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); };
    return QStringLiteral("The file holds %1 MB, more than any document of the editor (at most %2 MB); it was not read.")
        .arg(megabytes(size), megabytes(kMaxXmlDocumentBytes));
}

const QString kNotUtf8Reason = QStringLiteral("The text is not UTF-8 from here on, and no other encoding is declared.");

// The end (just past its ">") of the root element's start tag in UTF-8 text, after whatever
// declaration, comments, processing instructions and document type come first; -1 when it does
// not end in the text. name gets the root's name.
qsizetype RootStartTagEnd(const QByteArray& text, QByteArray& name) {
    qsizetype i = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        i = text.indexOf('<', i);
        if (i < 0 || i + 1 >= text.size()) return -1;
        if (text.sliced(i).startsWith("<!--")) {
            const qsizetype end = text.indexOf("-->", i + 4);
            if (end < 0) return -1;
            i = end + 3;
            continue;
        }
        if (text[i + 1] == '?') {
            const qsizetype end = text.indexOf("?>", i + 2);
            if (end < 0) return -1;
            i = end + 2;
            continue;
        }
        if (text[i + 1] == '!') { // a document type, perhaps with an internal subset
            int brackets = 0;
            qsizetype j = i + 2;
            for (; j < text.size(); ++j) {
                if (text[j] == '[') ++brackets;
                else if (text[j] == ']') --brackets;
                else if (text[j] == '>' && brackets <= 0) break;
            }
            if (j >= text.size()) return -1;
            i = j + 1;
            continue;
        }
        qsizetype j = i + 1;
        while (j < text.size() && !std::strchr(" \t\r\n/>", text[j])) ++j;
        name = text.mid(i + 1, j - i - 1);
        char quote = 0;
        for (; j < text.size(); ++j) {
            const char c = text[j];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return j + 1;
            }
        }
        return -1;
    }
}
} // namespace

void XmlDocument::fail(const QByteArray& bytes, qsizetype at, long code, const QString& reason) {
    m_doc.reset();
    m_error = ErrorAt(bytes, LineMark{}, at, code, reason);
}

void XmlDocument::failUnread(long code, const QString& reason) {
    m_doc.reset();
    m_error = {};
    m_error.errorCode = code;
    m_error.reason = reason;
}

bool XmlDocument::loadBuffer(const QByteArray& utf8) {
    m_error = {};
    const QByteArray bytes = utf8.startsWith("\xEF\xBB\xBF") ? utf8.mid(3) : utf8;
    std::vector<LineMark> marks;
    if (const qsizetype bad = CheckUtf8(bytes.constData(), bytes.size(), marks); bad >= 0) {
        fail(bytes, bad, kXmlNotUtf8, kNotUtf8Reason);
        return false;
    }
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

bool XmlDocument::openDocument(QFile& f, const QString& path, SourceLinks links) {
    if (const ErrObject err = Try([&] { OpenToRead(f, path, links); })) {
        failUnread(kXmlNotOpened, NotOpenedReason(path, err));
        return false;
    }
    if (f.size() > kMaxXmlDocumentBytes) {
        failUnread(kXmlTooLarge, TooLargeReason(f.size()));
        return false;
    }
    return true;
}

bool XmlDocument::Load(const QString& path, SourceLinks links) {
    // Through the file layer: only a plain file is read, by the bytes of its name.
    QFile f;
    if (!openDocument(f, path, links)) return false;
    const qint64 size = f.size();
    // The common case, a UTF-8 file without byte-order mark, is parsed in a buffer that the document
    // takes over: no second copy of a large album is made.
    const QByteArray head = f.peek(200);
    if (size > 0 && ReadAsUtf8(head) && !head.startsWith("\xEF\xBB\xBF")) {
        char* buffer = static_cast<char*>(pugi::get_memory_allocation_function()(static_cast<size_t>(size)));
        if (!buffer) {
            failUnread(kXmlNotOpened, QStringLiteral("There is not enough memory to read the file."));
            return false;
        }
        qint64 got = 0;
        for (qint64 n = 1; got < size && n > 0; got += std::max<qint64>(n, 0)) n = f.read(buffer + got, size - got);
        std::vector<LineMark> marks;
        const qsizetype bad = got == size ? CheckUtf8(buffer, size, marks) : -1;
        if (got != size || bad >= 0) {
            if (got != size) failUnread(kXmlNotOpened, QStringLiteral("The file could not be read whole."));
            else fail(QByteArray::fromRawData(buffer, size), bad, kXmlNotUtf8, kNotUtf8Reason);
            pugi::get_memory_deallocation_function()(buffer);
            return false;
        }
        m_error = {};
        const pugi::xml_parse_result r = m_doc.load_buffer_inplace_own(buffer, static_cast<size_t>(size), kParseOptions, pugi::encoding_utf8);
        qsizetype at = 0;
        long code = 0;
        QString reason;
        if (!r) {
            at = static_cast<qsizetype>(r.offset);
            code = static_cast<long>(r.status);
            reason = QString::fromUtf8(r.description());
        } else if (const pugi::xml_node deep = NodeTooDeep(m_doc)) {
            at = static_cast<qsizetype>(deep.offset_debug());
            code = kXmlNestedTooDeep;
            reason = QStringLiteral("Elements are nested more than %1 levels deep.").arg(kMaxXmlNesting);
        } else {
            return true;
        }
        // Parsing in place changed the text: the bytes around the error come from the file once more,
        // at most a block and the excerpt, its line counted from the marks.
        m_doc.reset();
        // The last mark at least the excerpt's width before the error (or the first).
        auto mark = std::upper_bound(marks.cbegin(), marks.cend(), at - kExcerptSpan,
                                     [](qsizetype offset, const LineMark& m) { return offset < m.at; });
        if (mark != marks.cbegin()) --mark;
        const qsizetype from = mark->at;
        const QByteArray window = f.seek(from) ? f.read(std::min<qint64>(size, at + kExcerptSpan + 1) - from) : QByteArray();
        m_error = ErrorAt(window, *mark, at, code, reason);
        return false;
    }
    const QByteArray bytes = ReadAtMost(f, kMaxXmlDocumentBytes);
    if (bytes.size() > kMaxXmlDocumentBytes) {
        failUnread(kXmlTooLarge, TooLargeReason(bytes.size()));
        return false;
    }
    return loadBuffer(asUtf8(bytes));
}

bool XmlDocument::LoadHead(const QString& path, qint64 headBytes) {
    QFile f;
    if (!openDocument(f, path, SourceLinks::Follow)) return false;
    const QByteArray head = ReadAtMost(f, headBytes);
    if (head.size() <= headBytes) return loadBuffer(asUtf8(head));
    // Only the root's start tag, closed: what a listing shows of the document.
    const QByteArray text = asUtf8(head.left(headBytes));
    QByteArray name;
    const qsizetype end = RootStartTagEnd(text, name);
    if (end < 0) {
        fail(text, text.size(), pugi::status_bad_start_element,
             QStringLiteral("The root element's start tag does not end within the first %1 bytes.").arg(headBytes));
        return false;
    }
    QByteArray root = text.left(end);
    if (!root.endsWith("/>")) root += "</" + name + '>';
    return loadBuffer(root);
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

// Keeps what is not UTF-8 out of a written document, whatever put it into the tree (bytes set by
// hand, a name of the file system): an invalid sequence is dropped byte by byte, and so are U+FFFE
// and U+FFFF, which no XML document may hold. A sequence that a piece ends inside waits for the next.
class Utf8Filter final : public pugi::xml_writer {
public:
    explicit Utf8Filter(pugi::xml_writer& out) : m_out(out) {}
    void write(const void* data, size_t size) override {
        const auto* p = static_cast<const unsigned char*>(data);
        const auto* const end = p + size;
        while (m_heldSize && p != end) {
            // The held bytes and a few more: enough to end the sequence, or to show it is none.
            unsigned char joined[8];
            std::memcpy(joined, m_held, m_heldSize);
            const size_t more = std::min<size_t>(3, size_t(end - p));
            std::memcpy(joined + m_heldSize, p, more);
            const size_t total = m_heldSize + more;
            const size_t used = pass(joined, joined + total);
            if (used < m_heldSize) { // all of `more` went into a sequence still open
                std::memmove(m_held, joined + used, total - used);
                m_heldSize = total - used;
                p += more;
                continue;
            }
            p += used - m_heldSize;
            m_heldSize = 0;
        }
        const size_t used = pass(p, end);
        m_heldSize = size_t(end - p) - used;
        std::memcpy(m_held, p + used, m_heldSize);
    }
    // A sequence cut short by the end of the document is dropped.
    void finish() { m_heldSize = 0; }

private:
    // Passes the valid text of [p, end) on; answers how many bytes it took, short of a sequence that
    // end cuts.
    size_t pass(const unsigned char* const begin, const unsigned char* const end) {
        const unsigned char* p = begin;
        const unsigned char* run = p;
        const auto flush = [&](const unsigned char* upTo) {
            if (upTo != run) m_out.write(run, size_t(upTo - run));
        };
        while (p != end) {
            if (end - p >= 32 && !AnyHighIn(p, 32)) {
                p += 32;
                continue;
            }
            if (*p < 0x80) {
                ++p;
                continue;
            }
            const int n = Utf8SequenceAt(p, size_t(end - p));
            if (n < 0) {
                flush(p);
                return size_t(p - begin);
            }
            if (n > 0 && !IsNonCharacter(p, n)) {
                p += n;
                continue;
            }
            flush(p);
            p += n > 0 ? n : 1;
            run = p;
        }
        flush(end);
        return size_t(end - begin);
    }

    pugi::xml_writer& m_out;
    unsigned char m_held[4] = {};
    size_t m_heldSize = 0;
};

// Serialises the document through the filters above.
void SaveFiltered(const pugi::xml_document& doc, pugi::xml_writer& out, unsigned format) {
    ControlCharacterFilter controls(out);
    Utf8Filter text(controls);
    doc.save(text, "", format, pugi::encoding_utf8);
    text.finish();
    controls.finish();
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
