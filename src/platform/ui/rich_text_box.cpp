#include "platform/ui/rich_text_box.h"

#include "platform/ui/text_layout.h"

#include "platform/errors.h"
#include "platform/strings.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPaintEvent>
#include <QPainter>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

namespace {

// Qt's character for a line break within a paragraph; it is written as \line in RTF and made from
// it again.
constexpr QChar kLineSeparator(0x2028);

QString toDocText(QString text) {
    // The pair goes first: if lone carriage returns were replaced before it, each CR LF would turn
    // into two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Sizes are compared at 1/10000 point, the unit of \fsexact, so that small float errors make no
// difference: 10.50004 gives 10.5.
double round4(double v) { return std::round(v * 10000.0) / 10000.0; }

[[noreturn]] void invalidValue() { Raise(errInvalidPropertyValue, QStringLiteral("Invalid property value")); }
[[noreturn]] void mixedValue() { Raise(errInvalidUseOfNull, QStringLiteral("Invalid use of Null")); }

int codeOf(const QTextBlockFormat& f) {
    // The mask takes off vertical flags. A format with none of the three flags below, such as one
    // whose alignment was never set, counts as left.
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify) return pfaJustify;
    if (a & Qt::AlignHCenter) return pfaCenter;
    if (a & Qt::AlignRight) return pfaRight;
    return pfaLeft;
}

Qt::Alignment alignmentFor(int code) {
    switch (code) {
    case pfaRight: return Qt::AlignRight;
    case pfaCenter: return Qt::AlignHCenter;
    case pfaJustify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

// A single-line box keeps Enter out of its text; in a multi-line box Shift+Enter breaks the paragraph
// as Enter does, since a line break is always a paragraph break in the platform's text.
class EnterKeyFilter : public QObject {
public:
    // Refers to the box's own flag, so that a change of MultiLine takes effect at the next key
    // without a new filter. The flag must outlive the filter.
    EnterKeyFilter(QObject* parent, const bool& multiLine) : QObject(parent), m_multiLine(multiLine) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter) return false;
        if (!m_multiLine) return true;
        if (!(ke->modifiers() & Qt::ShiftModifier)) return false;
        // The same key without Shift is sent to the same object. It comes through this filter
        // again, but passes since Shift is gone, so there is no loop. The original press is then
        // swallowed, or the text would get two breaks.
        QKeyEvent plain(QEvent::KeyPress, ke->key(), ke->modifiers() & ~Qt::ShiftModifier, ke->text(), ke->isAutoRepeat());
        QCoreApplication::sendEvent(o, &plain);
        return true;
    }

private:
    const bool& m_multiLine;
};

// Paints the box's shown layout over its background in place of the editor's own text.
class ShownLayoutPainter : public QObject {
public:
    // Installed on the viewport (paints) and on the editor itself (only fills the document).
    ShownLayoutPainter(QObject* parent, const RichTextBox& box, std::function<void(QWidget*, const QRegion&)> paint,
                       std::function<void()> ownText = {})
        : QObject(parent), m_box(box), m_paint(std::move(paint)), m_ownText(std::move(ownText)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // What the editor itself acts on (a press, a key, the focus) needs the text in its document.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::FocusIn:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
            // Called for its effect alone: Editor() fills a pending content into the document. The
            // event then takes its usual way.
            m_box.Editor();
            return false;
        case QEvent::Paint: break;
        default: return false;
        }
        // The filter on the editor itself has no paint function and is done here.
        if (!m_paint) return false;
        // With no layout to show, the editor paints its own text. It needs the document's own
        // layout for that, since an UnlaidDocumentLayout draws nothing.
        if (!m_box.ShownLayout()) {
            if (m_ownText) m_ownText();
            return false;
        }
        m_paint(static_cast<QWidget*>(o), static_cast<QPaintEvent*>(e)->region());
        // The paint ends here; passed on, it would have the editor draw its own text over the
        // layout.
        return true;
    }

private:
    const RichTextBox& m_box;
    std::function<void(QWidget*, const QRegion&)> m_paint;
    std::function<void()> m_ownText; // before the editor paints its own text
};

// The document's layout while the box edits over a shown layout: the user sees and goes by that
// layout's lines, so the document lays nothing out (a key in a long paragraph would have it lay the
// whole paragraph out again and ask for the paint of all of it). Positions under a point come from
// the shown layout.
class UnlaidDocumentLayout : public QAbstractTextDocumentLayout {
public:
    UnlaidDocumentLayout(QTextDocument* doc, std::function<int(const QPointF&)> hit)
        : QAbstractTextDocumentLayout(doc), m_hit(std::move(hit)) {}
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF& point, Qt::HitTestAccuracy) const override { return m_hit(point); }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    // Out of sight: the editor's own caret repaints fall outside the viewport (the box paints the caret).
    QRectF blockBoundingRect(const QTextBlock&) const override { return QRectF(-1000, -1000, 0, 0); }

protected:
    void documentChanged(int, int, int) override {}

private:
    std::function<int(const QPointF&)> m_hit;
};

// The box's editor. The control's event filters see every event first (MouseDown, KeyDown); what
// then reaches the editor's own handlers the box may take while it edits over its shown layout.
class BoxEdit : public QTextEdit {
public:
    // Returns true when the box has dealt with an event, and the editor's handler is then skipped.
    // Focus events differ: the editor handles them first, and the answer is not looked at.
    std::function<bool(QEvent*)> take;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (!taken(e)) QTextEdit::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!taken(e)) QTextEdit::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!taken(e)) QTextEdit::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (!taken(e)) QTextEdit::mouseDoubleClickEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!taken(e)) QTextEdit::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QTextEdit::focusInEvent(e);
        taken(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QTextEdit::focusOutEvent(e);
        taken(e);
    }
    // Word processors put control characters on the clipboard (a vertical tab for a line break
    // within a paragraph, a bell): a box's text ends up in a document, which cannot hold them.
    void insertFromMimeData(const QMimeData* source) override {
        // Data without text, or none at all, is left to the editor as it came.
        if (!source || !source->hasText()) return QTextEdit::insertFromMimeData(source);
        QMimeData plain;
        // A new object with nothing but the text: other forms of the clipboard content, such as
        // HTML, do not reach the editor.
        plain.setText(WithoutControlCharacters(source->text(), QStringLiteral("\n")));
        QTextEdit::insertFromMimeData(&plain);
    }

private:
    bool taken(QEvent* e) { return take && take(e); }
};

// --- RTF -------------------------------------------------------------------------------------------
// The subset the box holds: per run font, size, bold, italic, underline and colour; per paragraph the
// alignment. A size that is no whole half point travels exactly in the ignorable group {\*\fsexact N}
// (N in 1/10000 point) after the standard \fs, which other readers skip.

struct CharProps {
    QString font;
    // In points. 12 is also the size RTF assumes where no \fs is given.
    double size = 12;
    bool bold = false, italic = false, underline = false;
    QColor color; // invalid: the box's own colour
    // Decides whether text joins the run before it, both when the document is read out and when
    // RTF is read in.
    bool operator==(const CharProps&) const = default;
};

// A stretch of text in one format. Neighbouring runs differ in format, because text in an equal
// format is added to the last run.
struct Run {
    QString text;
    CharProps props;
};

struct Paragraph {
    int align = pfaLeft;
    std::vector<Run> runs;
    CharProps endProps; // the format of an empty paragraph
};

QString escapeRtf(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (ch == u'\\' || ch == u'{' || ch == u'}') {
            out += u'\\';
            out += ch;
        } else if (ch == u'\t') {
            // The blank ends the control word and is no text; without it a letter that follows
            // would be read as part of the word.
            out += QStringLiteral("\\tab ");
        } else if (ch == kLineSeparator) {
            out += QStringLiteral("\\line ");
        } else if (u == 0xA0) {
            out += QStringLiteral("\\~");
        } else if (u >= 0x20 && u < 0x7F) {
            out += ch;
        } else {
            out += QStringLiteral("\\u%1?").arg(int(static_cast<short>(u)));
        }
    }
    return out;
}

QString writeRtf(const std::vector<Paragraph>& paras, const QString& defaultFont) {
    // The default font has index 0, where \deff0 in the head points, whether a run uses it or not.
    std::vector<QString> fonts{defaultFont};
    std::vector<QColor> colors;
    const auto fontIndex = [&](const QString& f) {
        auto it = std::find(fonts.begin(), fonts.end(), f);
        if (it != fonts.end()) return int(it - fonts.begin());
        fonts.push_back(f);
        return int(fonts.size() - 1);
    };
    const auto colorIndex = [&](const QColor& c) {
        // Index 0 is the box's own colour, the empty first entry of the colour table. The
        // collected colours therefore count from 1.
        if (!c.isValid()) return 0;
        auto it = std::find(colors.begin(), colors.end(), c);
        if (it != colors.end()) return int(it - colors.begin()) + 1;
        colors.push_back(c);
        return int(colors.size());
    };
    const auto propsText = [&](const CharProps& p) {
        const double half = p.size * 2;
        const long long halfRounded = std::llround(half);
        // \plain clears the character format first, so that a run states its whole format and
        // takes nothing over from the one before.
        QString s = QStringLiteral("\\plain\\f%1\\fs%2").arg(fontIndex(p.font)).arg(halfRounded);
        // A size of 10.3 points is 20.6 half points: \fs21 for other readers, and 103000 in the
        // ignorable group for this one. A size of 10.5 is 21 half points exactly and needs no
        // group.
        if (std::abs(half - double(halfRounded)) > 1e-9)
            s += QStringLiteral("{\\*\\fsexact%1}").arg(std::llround(p.size * 10000.0));
        if (p.bold) s += QStringLiteral("\\b");
        if (p.italic) s += QStringLiteral("\\i");
        if (p.underline) s += QStringLiteral("\\ul");
        s += QStringLiteral("\\cf%1 ").arg(colorIndex(p.color));
        return s;
    };

    // The body is written before the head, because propsText collects fonts and colours as it
    // meets them and the head's tables list what was collected.
    QString body;
    for (size_t i = 0; i < paras.size(); ++i) {
        const Paragraph& p = paras[i];
        static const char* const kAlign[] = {"", "\\ql", "\\qr", "\\qc", "\\qj"};
        // The alignment code is the index into the table. Entry 0 is not reached, since the clamp
        // starts at 1.
        body += QStringLiteral("\\pard") + QLatin1String(kAlign[std::clamp(p.align, 1, 4)]);
        // An empty paragraph writes its format too, so that text typed into it after a round trip
        // has the right font.
        if (p.runs.empty()) body += propsText(p.endProps);
        for (const Run& r : p.runs) body += propsText(r.props) + escapeRtf(r.text);
        // No \par after the last paragraph. If that paragraph is empty it still survives the
        // reading: its \pard and format words after the previous \par show the reader that the
        // text goes on.
        if (i + 1 < paras.size()) body += QStringLiteral("\\par\n");
    }

    QString head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
    for (size_t i = 0; i < fonts.size(); ++i)
        head += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(escapeRtf(fonts[i]));
    head += QStringLiteral("}{\\colortbl;");
    for (const QColor& c : colors)
        head += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    head += QStringLiteral("}\n");
    return head + body + u'}';
}

QChar fromWindows1252(int byte) {
    static const ushort kHigh[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // Only 0x80 to 0x9F need the table. Elsewhere the code page agrees with Latin-1 and the byte
    // is the character's own code: 0xE9 is U+00E9.
    if (byte >= 0x80 && byte < 0xA0) return QChar(kHigh[byte - 0x80]);
    return QChar(ushort(byte));
}

// Reads RTF in one pass with a stack of states: an opening brace saves the state, a closing one
// brings it back. control() splits off a control word or symbol, word() acts on it, and put()
// sends a character where the group's destination wants it: to the text, the font table, the
// colour table or nowhere. One reader serves one read(), which does not clear the tables or the
// stack of an earlier one.
class RtfReader {
public:
    explicit RtfReader(QString defaultFont) : m_defaultFont(std::move(defaultFont)) {}

    std::vector<Paragraph> read(const QString& rtf) {
        m_src = rtf;
        m_cur = State{};
        m_cur.props.font = m_defaultFont;
        // There is a paragraph from the start, and the list never becomes empty, so that put() and
        // word() can use back() without a check.
        m_paras.assign(1, Paragraph{});
        for (m_i = 0; m_i < m_src.size();) {
            const QChar ch = m_src[m_i++];
            if (ch == u'{') {
                m_stack.push_back(m_cur);
                // A star counts for the group it stands in, not for groups inside that one.
                m_cur.star = false;
            } else if (ch == u'}') {
                // The document's own group ends the text, in the state it has reached.
                if (m_stack.size() <= 1) break;
                m_cur = m_stack.back();
                m_stack.pop_back();
            } else if (ch == u'\\') {
                control();
            } else if (ch != u'\r' && ch != u'\n') {
                put(ch);
            }
        }
        // A \par that nothing follows ends the text; it opens no empty paragraph.
        if (m_parEnded && m_paras.size() > 1) m_paras.pop_back();
        else {
            // No \par has closed the last paragraph, so it takes alignment and format from the
            // state in which the text ended.
            m_paras.back().align = m_cur.align;
            m_paras.back().endProps = m_cur.props;
        }
        return m_paras;
    }

private:
    enum class Dest { Text, FontTable, ColorTable, Skip };
    // What a group inherits when it opens and what its closing brace undoes.
    struct State {
        CharProps props;
        int align = pfaLeft;
        int uc = 1;
        Dest dest = Dest::Text;
        bool star = false;
    };

    void control() {
        if (m_i >= m_src.size()) return;
        const QChar ch = m_src[m_i];
        // No ASCII letter after the backslash: a control symbol, which is one character long and
        // takes no number and no delimiting blank.
        if (!ch.isLetter() || ch.unicode() > 0x7F) {
            ++m_i;
            switch (ch.unicode()) {
            case '\\': case '{': case '}': put(ch); break;
            case '~': put(QChar(0xA0)); break;
            case '_': put(QChar(0x2011)); break;
            case '*': m_cur.star = true; break;
            case '\'': {
                // \'e9 takes the digits e9, byte 233. Digits that are not hexadecimal read as 0.
                // At the end of the source m_i may pass its length, which the loop in read() takes
                // as the end.
                const int byte = m_src.mid(m_i, 2).toInt(nullptr, 16);
                m_i += 2;
                put(fromWindows1252(byte));
                break;
            }
            // A backslash before a line break in the source means the same as \par.
            case '\r': case '\n': word(QStringLiteral("par"), false, 0); break;
            default: break; // \- and the other symbols
            }
            return;
        }
        const int start = m_i;
        while (m_i < m_src.size() && m_src[m_i].unicode() < 0x80 && m_src[m_i].isLetter()) ++m_i;
        const QString name = m_src.mid(start, m_i - start);
        bool hasParam = false;
        int param = 0;
        const int numStart = m_i;
        if (m_i < m_src.size() && m_src[m_i] == u'-') ++m_i;
        while (m_i < m_src.size() && m_src[m_i].isDigit()) ++m_i;
        // A minus without a digit after it is no number, and the position goes back to before it.
        // \fs24 gives the name fs and the number 24; \b-x gives the name b, and -x is text.
        if (m_i > numStart && !(m_i == numStart + 1 && m_src[numStart] == u'-')) {
            hasParam = true;
            param = m_src.mid(numStart, m_i - numStart).toInt();
        } else {
            m_i = numStart;
        }
        // One blank after a control word only delimits it; a second one is text.
        if (m_i < m_src.size() && m_src[m_i] == u' ') ++m_i;
        word(name, hasParam, param);
    }

    void word(const QString& w, bool hasParam, int param) {
        // In a skipped group no word counts. The state saved outside it comes back with its
        // closing brace.
        if (m_cur.dest == Dest::Skip) return;
        // Kept for read(): it may drop the last paragraph only if nothing came after the \par that
        // opened it. A word in the text after the \par takes the mark away, as a character does in
        // put().
        if (m_cur.dest == Dest::Text) m_parEnded = w == u"par";
        if (m_cur.star) {
            m_cur.star = false;
            // The exact size belongs to the group around the ignorable one.
            if (w == u"fsexact" && hasParam && !m_stack.empty() && param > 0) {
                // The state of the ignorable group is lost at its closing brace, so the size goes
                // into the state saved for the group around it. There it replaces the rounded one:
                // after \fs21, the number 103000 makes the size 10.3.
                m_stack.back().props.size = param / 10000.0;
            }
            m_cur.dest = Dest::Skip;
            return;
        }
        // Groups whose content is not the document's text; their characters would otherwise show
        // up in the box.
        static const QStringList kSkipped = {
            QStringLiteral("stylesheet"), QStringLiteral("info"),       QStringLiteral("pict"),
            QStringLiteral("header"),     QStringLiteral("footer"),     QStringLiteral("headerl"),
            QStringLiteral("headerr"),    QStringLiteral("footerl"),    QStringLiteral("footerr"),
            QStringLiteral("listtable"),  QStringLiteral("listoverridetable"), QStringLiteral("revtbl"),
            QStringLiteral("rsidtbl"),    QStringLiteral("generator"),  QStringLiteral("fldinst"),
            QStringLiteral("object"),     QStringLiteral("themedata"),  QStringLiteral("latentstyles"),
            QStringLiteral("xmlnstbl"),   QStringLiteral("filetbl"),    QStringLiteral("footnote"),
        };
        if (w == u"fonttbl") { m_cur.dest = Dest::FontTable; return; }
        if (w == u"colortbl") { m_cur.dest = Dest::ColorTable; return; }
        if (kSkipped.contains(w)) { m_cur.dest = Dest::Skip; return; }
        // \f opens an entry, and its name is what put() gathers up to the semicolon. Other words
        // in the font table, such as \fnil, are passed over.
        if (m_cur.dest == Dest::FontTable) {
            if (w == u"f") {
                m_fontNumber = param;
                m_fontName.clear();
            }
            return;
        }
        // The three parts are kept until the semicolon of the entry makes a colour of them in
        // put().
        if (m_cur.dest == Dest::ColorTable) {
            if (w == u"red") m_red = param, m_colorSet = true;
            else if (w == u"green") m_green = param, m_colorSet = true;
            else if (w == u"blue") m_blue = param, m_colorSet = true;
            return;
        }
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParam || param != 0;
        CharProps& p = m_cur.props;
        if (w == u"par") {
            // The paragraph that ends here gets the alignment and format in force at its end, not
            // those at its start.
            m_paras.back().align = m_cur.align;
            m_paras.back().endProps = p;
            m_paras.push_back(Paragraph{});
        } else if (w == u"line") put(kLineSeparator);
        else if (w == u"tab") put(QChar(u'\t'));
        else if (w == u"pard") m_cur.align = pfaLeft;
        else if (w == u"ql") m_cur.align = pfaLeft;
        else if (w == u"qr") m_cur.align = pfaRight;
        else if (w == u"qc") m_cur.align = pfaCenter;
        else if (w == u"qj") m_cur.align = pfaJustify;
        else if (w == u"plain") {
            // Back to the \deff font, 12 points, no styles and the box's own colour. The alignment
            // belongs to the paragraph and stays.
            p = CharProps{};
            p.font = fontFor(m_defaultFontNumber);
        }
        else if (w == u"deff") m_defaultFontNumber = param;
        else if (w == u"f") p.font = fontFor(param);
        else if (w == u"fs") { if (hasParam && param > 0) p.size = param / 2.0; }
        else if (w == u"b") p.bold = on;
        else if (w == u"i") p.italic = on;
        else if (w == u"ul") p.underline = on;
        else if (w == u"ulnone") p.underline = false;
        else if (w == u"cf") p.color = param > 0 && param <= int(m_colors.size()) ? m_colors[param - 1] : QColor();
        else if (w == u"uc") m_cur.uc = std::max(0, param);
        else if (w == u"u") {
            put(QChar(ushort(param < 0 ? param + 65536 : param)));
            m_skip = m_cur.uc;
        } else if (w == u"emdash") put(QChar(0x2014));
        else if (w == u"endash") put(QChar(0x2013));
        else if (w == u"bullet") put(QChar(0x2022));
        else if (w == u"lquote") put(QChar(0x2018));
        else if (w == u"rquote") put(QChar(0x2019));
        else if (w == u"ldblquote") put(QChar(0x201C));
        else if (w == u"rdblquote") put(QChar(0x201D));
    }

    // A number that the font table does not list gives the box's default font.
    QString fontFor(int number) const {
        auto it = m_fonts.find(number);
        return it != m_fonts.end() ? it->second : m_defaultFont;
    }

    void put(QChar ch) {
        if (m_skip > 0) {
            // The stand-in characters after \u.
            --m_skip;
            return;
        }
        switch (m_cur.dest) {
        case Dest::Skip: return;
        case Dest::FontTable:
            if (ch == u';') {
                // The table's names come with the blanks around them, which would keep them from
                // matching a font family.
                m_fonts[m_fontNumber] = m_fontName.trimmed();
                m_fontName.clear();
            } else {
                m_fontName += ch;
            }
            return;
        case Dest::ColorTable:
            if (ch == u';') {
                // An empty first entry is not stored, so that \cf1 finds the first real colour at
                // index 0. A later entry without parts is stored as an invalid colour, to keep the
                // numbers of those after it right.
                if (m_colorsStarted || m_colorSet) m_colors.push_back(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
                m_colorsStarted = true; // the first, empty entry is the automatic colour
                m_colorSet = false;
                m_red = m_green = m_blue = 0;
            }
            return;
        case Dest::Text: break;
        }
        m_parEnded = false;
        auto& runs = m_paras.back().runs;
        // Runs are opened by characters, not by format words: a format that is switched on and off
        // again before a character comes leaves no empty run.
        if (runs.empty() || !(runs.back().props == m_cur.props)) runs.push_back(Run{QString(), m_cur.props});
        runs.back().text += ch;
    }

    QString m_defaultFont;
    QString m_src;
    int m_i = 0;
    State m_cur;
    std::vector<State> m_stack;
    std::vector<Paragraph> m_paras;
    std::map<int, QString> m_fonts;
    int m_defaultFontNumber = 0;
    int m_fontNumber = 0;
    QString m_fontName;
    std::vector<QColor> m_colors;
    bool m_colorsStarted = false, m_colorSet = false;
    int m_red = 0, m_green = 0, m_blue = 0;
    int m_skip = 0;
    bool m_parEnded = false;
};

} // namespace

// --- the box -----------------------------------------------------------------------------------

RichTextBox::RichTextBox(Container* parent, QString name)
    : Control(parent, std::move(name), new BoxEdit), m_context(std::make_unique<QObject>()) {
    // The setup of the editor, its filters and its connections. Filters, blink timer and signal
    // connections hang on m_context, so that destroying it cuts them off together.
    setDefaultColors(vbWindowBackground, vbWindowText);
    QTextEdit* e = Editor();
    // One format per frame: pasted text takes the format where it lands.
    e->setAcceptRichText(false);
    e->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextDocument* doc = e->document();
    doc->setDocumentMargin(0);
    // Advances that scale with the font size, so that lines break alike at every size.
    doc->setUseDesignMetrics(true);
    forwardEventsFrom(e->viewport());
    e->installEventFilter(new EnterKeyFilter(m_context.get(), m_multiLine));
    e->viewport()->installEventFilter(
        new ShownLayoutPainter(
            m_context.get(), *this, [this](QWidget* viewport, const QRegion& exposed) { paintShownLayout(viewport, exposed); },
            [this] { useDocumentLayout(true); }));
    e->installEventFilter(new ShownLayoutPainter(m_context.get(), *this, {}));
    m_caretBlink = new QTimer(m_context.get());
    QObject::connect(m_caretBlink, &QTimer::timeout, m_context.get(), [this] {
        m_caretOn = !m_caretOn;
        updateShown(Repaint::Caret);
    });
    // The editor may see events while the box is taken apart; m_context goes first.
    static_cast<BoxEdit*>(e)->take = [this, alive = QPointer<QObject>(m_context.get())](QEvent* ev) {
        return alive && overLayoutEvent(ev);
    };
    QObject::connect(e, &QTextEdit::textChanged, m_context.get(), [this] { contentsChanged(); });
    // A new layout only marks the line starts stale; lineStarts() counts them again when next
    // asked.
    const auto relaidOut = [this] { m_lineStartsValid = false; };
    QObject::connect(doc, &QTextDocument::contentsChange, m_context.get(), [this](int from, int, int added) {
        m_lineStartsValid = false;
        if (m_editsOverLayout) keepGlyphs(from, added);
    });
    // Connections to a layout object end with it, and useDocumentLayout() replaces the document's
    // layout. They are therefore made anew for each layout the document gets.
    const auto followLayout = [this, doc, relaidOut] {
        m_lineStartsValid = false;
        QObject::connect(doc->documentLayout(), &QAbstractTextDocumentLayout::update, m_context.get(), relaidOut);
        QObject::connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, m_context.get(), relaidOut);
    };
    followLayout();
    QObject::connect(doc, &QTextDocument::documentLayoutChanged, m_context.get(), followLayout);
    // One step of the caret can raise both signals. cursorMoved() compares with the selection it
    // last reported, so that SelChange still fires once.
    QObject::connect(e, &QTextEdit::cursorPositionChanged, m_context.get(), [this] { cursorMoved(); });
    QObject::connect(e, &QTextEdit::selectionChanged, m_context.get(), [this] { cursorMoved(); });
    applyEditorProperties();
}

// The editor as it is, without filling in a pending content; null when there is no widget.
// materialize() and the code that only shows or measures the box go through here.
QTextEdit* RichTextBox::rawEditor() const { return qobject_cast<QTextEdit*>(widget()); }

// Const, but it may change the document: a pending content is filled in before the editor is
// handed out.
QTextEdit* RichTextBox::Editor() const {
    materialize();
    return rawEditor();
}

QTextDocument* RichTextBox::document() const {
    QTextEdit* e = Editor();
    return e ? e->document() : nullptr;
}

void RichTextBox::applyEditorProperties() {
    QTextEdit* e = rawEditor();
    if (!e) return;
    // Comes before the interaction flags, because setReadOnly() sets flags of its own that the
    // next call has to replace.
    e->setReadOnly(m_locked);
    // Read-only editors drop the caret; a locked box still shows it, as on the platform.
    e->setTextInteractionFlags(m_locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                        : Qt::TextEditorInteraction);
    const bool hbar = m_scrollBars == vbHorizontal || m_scrollBars == vbBoth;
    const bool vbar = m_scrollBars == vbVertical || m_scrollBars == vbBoth;
    // Bars always shown, so that the width the text wraps at does not depend on the text.
    e->setHorizontalScrollBarPolicy(hbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(vbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setFrameShape(m_borderStyle != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    applyWrapWidth();
}

int RichTextBox::WrapWidthPixels() const {
    QTextEdit* e = rawEditor();
    // 0 stands for no wrapping: a single-line box, or one that scrolls sideways.
    if (!e || !m_multiLine || m_scrollBars == vbHorizontal || m_scrollBars == vbBoth) return 0;
    const bool vbar = m_scrollBars == vbVertical || m_scrollBars == vbBoth;
    // A box 200 pixels wide with a frame of 1 and a vertical bar of 15 wraps at 183. The result
    // stays at 1 or more, since 0 has the other meaning.
    int w = e->width() - 2 * e->frameWidth();
    if (vbar) w -= e->verticalScrollBar()->sizeHint().width();
    return std::max(1, w);
}

void RichTextBox::applyWrapWidth() {
    QTextEdit* e = rawEditor();
    if (!e) return;
    const int w = WrapWidthPixels();
    m_lineStartsValid = false;
    if (w == 0) {
        e->setLineWrapMode(QTextEdit::NoWrap);
        return;
    }
    // The width is the box's own, not that of a viewport laid out only when shown: hidden boxes wrap
    // exactly as shown ones do.
    if (e->lineWrapMode() != QTextEdit::FixedPixelWidth) e->setLineWrapMode(QTextEdit::FixedPixelWidth);
    e->setLineWrapColumnOrWidth(w);
}

void RichTextBox::geometryApplied() { applyWrapWidth(); }

// Lays the whole document out with its own layout. Qt does this in steps, and asking for the
// document's size makes it finish.
void RichTextBox::ensureLayout() const {
    useDocumentLayout(true);
    if (QTextDocument* d = document()) d->documentLayout()->documentSize();
}

void RichTextBox::useDocumentLayout(bool own) const {
    QTextEdit* e = rawEditor();
    // m_unlaid is true while the layout that lays nothing out is in place, so equal values mean
    // the opposite of what is wanted. Nothing is replaced when the document already has the layout
    // asked for.
    if (!e || own != m_unlaid) return;
    QTextDocument* d = e->document();
    m_unlaid = !own;
    if (own) {
        // The document's own layout comes back, made when first asked.
        d->setDocumentLayout(nullptr);
        d->documentLayout();
        return;
    }
    // A point comes in pixels and the shown layout works in twips: in a viewport 300 pixels wide
    // that shows 6000 twips the scale is 0.05, and x 30 is 600 twips. The shown layout is looked
    // up at each call, since it may have changed or gone; without one the answer is 0.
    d->setDocumentLayout(new UnlaidDocumentLayout(d, [this](const QPointF& point) {
        const QTextEdit* e = rawEditor();
        if (!m_shownLayout || !e || m_shownLayout->WidthTwips() <= 0) return 0;
        const double scale = e->viewport()->width() / m_shownLayout->WidthTwips();
        return toDocPos(m_shownLayout->PositionAt(point / scale), false);
    }));
}

const std::vector<int>& RichTextBox::lineStarts() const {
    // Before the check of the flag, because laying out can itself mark the line starts stale.
    ensureLayout();
    if (m_lineStartsValid) return m_lineStarts;
    // Entry n becomes the first line of paragraph n, with the total as an extra last entry:
    // paragraphs of 3, 1 and 2 lines give 0, 3, 4, 6. A paragraph without laid out lines counts as
    // one.
    m_lineStarts.clear();
    int line = 0;
    if (QTextDocument* d = document()) {
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
            m_lineStarts.push_back(line);
            line += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
        }
    }
    m_lineStarts.push_back(line); // the end: the number of lines
    m_lineStartsValid = true;
    return m_lineStarts;
}

void RichTextBox::contentsChanged() {
    // A layout is good for the text it was made of. A change of format alone leaves it in place.
    if (m_shownLayout && Text() != m_shownLayout->Text()) {
        m_shownLayout.reset();
        // An editor shows the layout of the new text from its Change: only what differs is painted then.
        if (!m_editsOverLayout)
            if (QTextEdit* e = rawEditor()) e->viewport()->update();
    }
    // Within changeAsOne(), or while content is being filled in, the change is only noted, and
    // whoever raised the count decides about the event.
    if (m_suppress > 0) {
        m_changed = true;
        return;
    }
    fireChange();
}

void RichTextBox::fireChange() {
    // The handler may call ShowLayout() with a layout of the new text. If it has not by the time
    // it returns, an editing box repaints whole below, where updateShown() would otherwise keep
    // waiting.
    Fire("Change", Change);
    // No layout of the new text came: the box shows its own.
    if (m_editsOverLayout && !m_shownLayout && m_paintedLayout) updateShown(Repaint::All);
}

void RichTextBox::cursorMoved() {
    // A move other than up or down ends the run of vertical moves, and with it the x they aim for.
    if (!m_verticalMove) m_goalX.reset();
    if (m_editsOverLayout) {
        restartCaretBlink();
        updateShown(Repaint::Changes);
    }
    if (!rawEditor() || m_pending) return;
    const int start = SelStart(), length = SelLength();
    // Signals also come when nothing moved in the platform's terms; the event fires for a new
    // start or length.
    if (start == m_lastSelStart && length == m_lastSelLength) return;
    m_lastSelStart = start;
    m_lastSelLength = length;
    Fire("SelChange", SelChange);
}

// Runs an edit that may change the text in several steps and fires Change at most once, after the
// outermost call. The count lets such edits nest. If the edit throws, the count is put back, no
// event fires here and the exception goes on.
void RichTextBox::changeAsOne(const std::function<void()>& edit) {
    const bool outer = m_suppress == 0;
    if (outer) m_changed = false;
    ++m_suppress;
    try {
        edit();
    } catch (...) {
        --m_suppress;
        throw;
    }
    --m_suppress;
    if (outer && m_changed) {
        m_changed = false;
        fireChange();
    }
}

// --- positions ---------------------------------------------------------------------------------

int RichTextBox::platformLength() const {
    QTextDocument* d = document();
    if (!d) return 0;
    // characterCount() includes the mark that closes the last paragraph, which the platform's text
    // does not have. A break is one character there and two here: the paragraphs ab and c count 5
    // in the document, giving 4 + 1 = 5, the length of ab, CR, LF, c.
    return d->characterCount() - 1 + (d->blockCount() - 1);
}

int RichTextBox::toDocPos(int pos, bool breakEndsLine) const {
    QTextDocument* d = document();
    if (!d) return 0;
    // Block n starts at its document position + n in the platform's text: every break before it
    // counts one character more there.
    int lo = 0, hi = d->blockCount() - 1;
    // Finds the last paragraph that starts at or before pos. mid is rounded up, because with hi
    // one above lo a mid equal to lo would repeat for ever.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (d->findBlockByNumber(mid).position() + mid <= pos) lo = mid;
        else hi = mid - 1;
    }
    const QTextBlock b = d->findBlockByNumber(lo);
    const int offset = pos - (b.position() + lo);
    const int textLength = b.length() - 1;
    // Within a paragraph's text, or right at its end, the offset is the same on both sides.
    if (offset <= textLength) return b.position() + std::max(0, offset);
    const bool last = lo == d->blockCount() - 1;
    // Here pos is past the text: beyond the end, or between the CR and LF of a break. With the
    // paragraphs ab and c, position 3 becomes 2, the end of ab, if the break is to count to its
    // line, and otherwise 3, the start of c.
    if (last || breakEndsLine) return b.position() + textLength;
    return b.position() + textLength + 1;
}

int RichTextBox::fromDocPos(int pos) const {
    QTextDocument* d = document();
    if (!d) return 0;
    // One more for each break before the position: with the paragraphs ab and c, document position
    // 3 is 4 in the platform's text.
    return pos + d->findBlock(pos).blockNumber();
}

// --- text --------------------------------------------------------------------------------------

QString RichTextBox::Text() const {
    if (m_pending) {
        // One paragraph is its own text (shared, so that a layout of it compares at once).
        const QString& t = m_pending->text;
        if (!t.contains(u'\r') && !t.contains(u'\n')) return t;
        // Whatever line ends the content came with, they read as CR LF, as they will once the
        // document is filled.
        return toDocText(t).replace(u'\n', QStringLiteral("\r\n"));
    }
    QTextDocument* d = document();
    if (!d) return {};
    QString out;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        if (b != d->begin()) out += QStringLiteral("\r\n");
        out += b.text();
    }
    return out;
}

void RichTextBox::SetText(const QString& text) {
    QTextDocument* d = document();
    if (!d) return;
    const QString docText = toDocText(text);
    QString wanted = docText;
    wanted.replace(u'\n', QStringLiteral("\r\n"));
    // The same text, in whatever line ends, leaves the formats and the caret alone and fires
    // nothing.
    if (wanted == Text()) return;
    changeAsOne([&] {
        QTextCursor c(d);
        // The new text goes on in the format of the old text's first character; in an empty box
        // that is the format the caret would type in. Both formats have to be read before the text
        // is removed.
        const QTextCharFormat format = d->isEmpty() ? Editor()->currentCharFormat() : c.charFormat();
        const QTextBlockFormat blockFormat = c.blockFormat();
        // One edit block, so that the document reports removal and insertion as one change and
        // undoes them in one step.
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.removeSelectedText();
        c.setBlockFormat(blockFormat);
        c.setBlockCharFormat(format);
        c.insertText(docText, format);
        c.endEditBlock();
        QTextCursor caret(d);
        Editor()->setTextCursor(caret);
    });
}

QString RichTextBox::TextRTF() const {
    QTextDocument* d = document();
    if (!d) return {};
    const auto props = [this](const QTextCharFormat& raw) {
        const QTextCharFormat f = effective(raw);
        const QFont font = f.font();
        CharProps p;
        p.font = font.family();
        p.size = round4(font.pointSizeF());
        p.bold = font.bold();
        p.italic = font.italic();
        p.underline = font.underline();
        // Taken from the raw format: effective() fills in the box's text colour, and writing that
        // down would turn the box's own colour into a fixed one.
        if (raw.hasProperty(QTextFormat::ForegroundBrush)) p.color = raw.foreground().color();
        return p;
    };
    std::vector<Paragraph> paras;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        Paragraph p;
        p.align = codeOf(b.blockFormat());
        p.endProps = props(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid()) continue;
            const CharProps cp = props(fr.charFormat());
            // Qt also splits text where formats differ in something CharProps does not hold, such
            // as strike-out; those pieces join again here.
            if (!p.runs.empty() && p.runs.back().props == cp) p.runs.back().text += fr.text();
            else p.runs.push_back(Run{fr.text(), cp});
        }
        paras.push_back(std::move(p));
    }
    return writeRtf(paras, Font().family());
}

void RichTextBox::SetTextRTF(const QString& rtf) {
    QTextDocument* d = document();
    if (!d) return;
    // Anything that does not open as RTF is taken as plain text.
    if (!rtf.startsWith(QStringLiteral("{\\rtf"))) {
        SetText(rtf);
        return;
    }
    const std::vector<Paragraph> paras = RtfReader(Font().family()).read(rtf);
    // Compared with the result at the end: a change of format alone fires Change, and setting the
    // same content again does not.
    const QString before = TextRTF();
    const auto formatOf = [](const CharProps& p) {
        QTextCharFormat f;
        f.setFontFamilies({p.font});
        f.setFontPointSize(p.size);
        f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(p.italic);
        f.setFontUnderline(p.underline);
        if (p.color.isValid()) f.setForeground(p.color);
        return f;
    };
    // Counted by hand and not through changeAsOne(), because emptying and refilling would count as
    // a change even where the content stays the same.
    ++m_suppress;
    {
        QTextCursor c(d);
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.removeSelectedText();
        for (size_t i = 0; i < paras.size(); ++i) {
            const Paragraph& p = paras[i];
            QTextBlockFormat bf;
            bf.setAlignment(alignmentFor(p.align));
            const QTextCharFormat endFormat = formatOf(p.runs.empty() ? p.endProps : p.runs.front().props);
            // An emptied document still has one paragraph. It becomes the first one, and the rest
            // are inserted after it.
            if (i == 0) {
                c.setBlockFormat(bf);
                c.setBlockCharFormat(endFormat);
            } else {
                c.insertBlock(bf, endFormat);
            }
            for (const Run& r : p.runs) c.insertText(r.text, formatOf(r.props));
        }
        c.endEditBlock();
        Editor()->setTextCursor(QTextCursor(d));
    }
    --m_suppress;
    // The change noted meanwhile is dropped, since the comparison below decides. Within an outer
    // edit it stays noted for that edit.
    if (m_suppress == 0) m_changed = false;
    if (TextRTF() != before) Fire("Change", Change);
}

// --- selection ---------------------------------------------------------------------------------

// A pending content has its caret at the start: asking for it, or putting it there, need not fill
// the document.
int RichTextBox::SelStart() const {
    if (m_pending) return 0;
    QTextEdit* e = Editor();
    return e ? fromDocPos(e->textCursor().selectionStart()) : 0;
}

int RichTextBox::SelLength() const {
    if (m_pending) return 0;
    QTextEdit* e = Editor();
    if (!e) return 0;
    const QTextCursor c = e->textCursor();
    // Both ends are converted before subtracting, so that a selected break counts two. With the
    // paragraphs ab and c, the selection from b through c runs from 1 to 4 in the document and
    // gives 5 - 1 = 4.
    return fromDocPos(c.selectionEnd()) - fromDocPos(c.selectionStart());
}

QString RichTextBox::SelText() const { return Text().mid(SelStart(), SelLength()); }

void RichTextBox::SetSelStart(int start) {
    if (start < 0) invalidValue();
    if (m_pending && start == 0) return;
    QTextEdit* e = Editor();
    if (!e) return;
    QTextCursor c = e->textCursor();
    // A start beyond the text goes to its end. The cursor moves without holding its anchor, so
    // that a selection made before is gone.
    c.setPosition(toDocPos(std::min(start, platformLength()), false));
    e->setTextCursor(c);
}

void RichTextBox::SetSelLength(int length) {
    if (length < 0) invalidValue();
    if (m_pending && length == 0) return;
    QTextEdit* e = Editor();
    if (!e) return;
    const int start = SelStart();
    const int end = std::min(start + length, platformLength());
    QTextCursor c = e->textCursor();
    c.setPosition(toDocPos(start, false));
    // An end between the CR and LF of a break goes on to the next paragraph, as the document
    // cannot hold half a break. With the paragraphs ab and c, start 2 and length 1 select the
    // whole break, and SelLength() then gives 2.
    c.setPosition(toDocPos(end, false), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

void RichTextBox::SetSelText(const QString& text) {
    QTextEdit* e = Editor();
    if (!e) return;
    changeAsOne([&] {
        QTextCursor c = e->textCursor();
        QTextCharFormat format = c.charFormat();
        if (c.hasSelection()) {
            // Text that replaces a selection takes the format of its first character. A cursor
            // reports the format of the character before its position, so this one is set one
            // character into the selection.
            QTextCursor first(document());
            first.setPosition(c.selectionStart());
            first.setPosition(c.selectionStart() + 1, QTextCursor::KeepAnchor);
            format = first.charFormat();
        }
        // Replaces the selection, if there is one, and leaves the cursor behind the new text; the
        // editor's caret is then put there.
        c.insertText(toDocText(text), format);
        e->setTextCursor(c);
    });
}

// --- character format --------------------------------------------------------------------------

QTextCharFormat RichTextBox::effective(const QTextCharFormat& f) const {
    QTextCharFormat r = f;
    QTextDocument* d = document();
    // Writes all font properties into the copy, so that a reader gets the whole font even where
    // the text's format sets only part of it and leaves the rest to the document's default.
    r.setFont(f.font().resolve(d ? d->defaultFont() : QFont()), QTextCharFormat::FontPropertiesAll);
    if (!f.hasProperty(QTextFormat::ForegroundBrush) && Editor())
        r.setForeground(Editor()->palette().color(QPalette::Text));
    return r;
}

// The full formats of the pieces of text the selection touches; without a selection, the format
// the caret stands in. The result has at least one entry, on which uniform() relies.
std::vector<QTextCharFormat> RichTextBox::selectionFormats() const {
    QTextEdit* e = Editor();
    if (!e) return {effective(QTextCharFormat())};
    const QTextCursor c = e->textCursor();
    if (!c.hasSelection()) return {effective(c.charFormat())};
    const int from = c.selectionStart(), to = c.selectionEnd();
    std::vector<QTextCharFormat> out;
    for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // Fragments that only touch the selection at an edge do not count: a fragment at 0 to
            // 5 is left out of a selection that starts at 5.
            if (fr.position() + fr.length() <= from || fr.position() >= to) continue;
            out.push_back(effective(fr.charFormat()));
        }
    }
    // Only paragraph breaks selected: the format where the selection starts.
    if (out.empty()) {
        QTextCursor at(document());
        at.setPosition(from);
        out.push_back(effective(at.charFormat()));
    }
    return out;
}

namespace {
// Reads one property from all the formats and returns it if they agree; otherwise it raises the
// error for an invalid use of Null. The list must not be empty.
template <class T, class F>
T uniform(const std::vector<QTextCharFormat>& formats, F read) {
    const T first = read(formats.front());
    for (const auto& f : formats) {
        if (!(read(f) == first)) mixedValue();
    }
    return first;
}
} // namespace

// Merges one property into the selection, or into the typing format when nothing is selected.
// has() is asked about the full formats first: if the property is there already, perhaps from the
// box's own font, nothing is written and no Change fires.
void RichTextBox::mergeSelection(const QTextCharFormat& modifier, const std::function<bool(const QTextCharFormat&)>& has) {
    QTextEdit* e = Editor();
    if (!e) return;
    const auto formats = selectionFormats();
    if (std::all_of(formats.begin(), formats.end(), has)) return;
    changeAsOne([&] { e->mergeCurrentCharFormat(modifier); });
}

bool RichTextBox::SelBold() const {
    return uniform<bool>(selectionFormats(), [](const QTextCharFormat& f) { return f.font().bold(); });
}
void RichTextBox::SetSelBold(bool on) {
    QTextCharFormat m;
    m.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSelection(m, [on](const QTextCharFormat& f) { return f.font().bold() == on; });
}

bool RichTextBox::SelItalic() const {
    return uniform<bool>(selectionFormats(), [](const QTextCharFormat& f) { return f.font().italic(); });
}
void RichTextBox::SetSelItalic(bool on) {
    QTextCharFormat m;
    m.setFontItalic(on);
    mergeSelection(m, [on](const QTextCharFormat& f) { return f.font().italic() == on; });
}

bool RichTextBox::SelUnderline() const {
    return uniform<bool>(selectionFormats(), [](const QTextCharFormat& f) { return f.font().underline(); });
}
void RichTextBox::SetSelUnderline(bool on) {
    QTextCharFormat m;
    m.setFontUnderline(on);
    mergeSelection(m, [on](const QTextCharFormat& f) { return f.font().underline() == on; });
}

QString RichTextBox::SelFontName() const {
    return uniform<QString>(selectionFormats(), [](const QTextCharFormat& f) { return f.font().family(); });
}
void RichTextBox::SetSelFontName(const QString& name) {
    if (name.trimmed().isEmpty()) invalidValue();
    QTextCharFormat m;
    m.setFontFamilies({name});
    mergeSelection(m, [&name](const QTextCharFormat& f) { return f.font().family() == name; });
}

double RichTextBox::SelFontSize() const {
    return uniform<double>(selectionFormats(), [](const QTextCharFormat& f) { return round4(f.font().pointSizeF()); });
}
void RichTextBox::SetSelFontSize(double points) {
    // Put as a negated range, so that a NaN is refused too.
    if (!(points >= 1 && points <= 1638)) invalidValue();
    const double size = round4(points);
    QTextCharFormat m;
    m.setFontPointSize(size);
    mergeSelection(m, [size](const QTextCharFormat& f) { return round4(f.font().pointSizeF()) == size; });
}

int RichTextBox::SelColor() const {
    return uniform<int>(selectionFormats(), [](const QTextCharFormat& f) { return FromQColor(f.foreground().color()); });
}
void RichTextBox::SetSelColor(int color) {
    const QColor c = ToQColor(color);
    // Converted to a colour and back, so that both sides of the comparison below are values made
    // by FromQColor(), whatever form the argument had.
    const int value = FromQColor(c);
    QTextCharFormat m;
    m.setForeground(c);
    mergeSelection(m, [value](const QTextCharFormat& f) { return FromQColor(f.foreground().color()) == value; });
}

namespace {
// The whole-text format of a font, as the box's default font formats its text.
QTextCharFormat FontFormat(const QFont& font) {
    QTextCharFormat m;
    m.setFontFamilies({font.family()});
    // A font whose size is given in pixels reports -1 here. The format then says nothing about the
    // size, and merging it leaves the text's size as it is.
    if (font.pointSizeF() > 0) m.setFontPointSize(round4(font.pointSizeF()));
    m.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    m.setFontItalic(font.italic());
    m.setFontUnderline(font.underline());
    m.setFontStrikeOut(font.strikeOut());
    return m;
}
} // namespace

void RichTextBox::SetFont(const QFont& font) {
    // This also fills in a pending content in its old font; the new font then goes over it like
    // over any other text.
    QTextDocument* d = document();
    if (!d) {
        Control::SetFont(font);
        return;
    }
    const QTextCharFormat m = FontFormat(font);
    changeAsOne([&] {
        Control::SetFont(font);
        QTextCursor all(d);
        // Merging touches the font's properties and leaves colours as they are.
        all.select(QTextCursor::Document);
        all.mergeCharFormat(m);
        // Empty paragraphs keep the font in their own format.
        all.mergeBlockCharFormat(m);
        // The caret's pending format would type in the old font.
        QTextCursor caret = Editor()->textCursor();
        if (!caret.hasSelection()) Editor()->mergeCurrentCharFormat(m);
    });
}

void RichTextBox::SetContent(const QString& text, const QFont& font, int color, int alignmentCode) {
    QTextEdit* e = rawEditor();
    if (!e) return;
    // Dropped before anything else, so that the content about to be replaced is not filled in on
    // the way.
    m_pending.reset();
    // Emptying the document fires nothing; the one Change for the new content comes at the end,
    // when Text() already answers from it. It fires even if the text is the same as before.
    ++m_suppress;
    if (!e->document()->isEmpty()) {
        // Emptied now, filled when something first needs the document: a box that shows a layout
        // may never.
        QTextCursor c(e->document());
        c.select(QTextCursor::Document);
        c.removeSelectedText();
    }
    --m_suppress;
    m_changed = false;
    m_pending = PendingContent{text, font, color, alignmentCode};
    m_lineStartsValid = false;
    Fire("Change", Change);
}

void RichTextBox::SetWholeFormat(std::optional<int> color, std::optional<int> alignmentCode) {
    // An alignment code out of range counts as not given; the colour is still applied.
    if (alignmentCode && (*alignmentCode < pfaLeft || *alignmentCode > pfaJustify)) alignmentCode.reset();
    if (!color && !alignmentCode) return;
    QTextEdit* e = Editor();
    if (!e) return;
    QTextDocument* d = e->document();
    const QColor c = color ? ToQColor(*color) : QColor();
    const int value = color ? FromQColor(c) : 0;
    const auto lacksColour = [&](const QTextCharFormat& f) { return color && FromQColor(effective(f).foreground().color()) != value; };
    bool colour = false, alignment = false;
    // Looks for one place that lacks the colour and one that lacks the alignment, and stops once
    // it has both. Only what is lacking somewhere is written below, and with nothing lacking there
    // is no edit and no Change.
    for (QTextBlock b = d->begin(); b.isValid() && !(colour && alignment); b = b.next()) {
        alignment = alignment || (alignmentCode && codeOf(b.blockFormat()) != *alignmentCode);
        // An empty paragraph's typing format is its own; a paragraph with text types in its text's.
        if (b.begin().atEnd()) colour = colour || lacksColour(b.charFormat());
        for (auto it = b.begin(); !it.atEnd() && !colour; ++it)
            if (it.fragment().isValid()) colour = lacksColour(it.fragment().charFormat());
    }
    if (!colour && !alignment) return;
    changeAsOne([&] {
        // A cursor of its own: the editor's caret and selection stay where the user has them.
        QTextCursor all(d);
        all.beginEditBlock();
        all.select(QTextCursor::Document);
        if (colour) {
            QTextCharFormat m;
            m.setForeground(c);
            all.mergeCharFormat(m);
            all.mergeBlockCharFormat(m);
            // The caret's typing format is separate from the text's and needs the colour as well.
            // With a selection this call would colour the selected text, which is done already.
            if (!e->textCursor().hasSelection()) e->mergeCurrentCharFormat(m);
        }
        if (alignment) {
            QTextBlockFormat f;
            f.setAlignment(alignmentFor(*alignmentCode));
            all.mergeBlockFormat(f);
        }
        all.endEditBlock();
    });
}

// Answers from a pending content, so that asking for the font does not fill the document.
QFont RichTextBox::Font() const { return m_pending ? m_pending->font : Control::Font(); }

void RichTextBox::materialize() const {
    if (!m_pending) return;
    QTextEdit* e = rawEditor();
    // Taken out and cleared before the document is touched: the signals of the edits below lead
    // back here through Editor(), and must find nothing pending.
    const PendingContent p = std::move(*m_pending);
    m_pending.reset();
    if (!e) return;
    QTextDocument* d = e->document();
    QTextCharFormat m = FontFormat(p.font);
    m.setForeground(ToQColor(p.color));
    auto* self = const_cast<RichTextBox*>(this);
    ++self->m_suppress; // its Change fired when the content was set
    self->Control::SetFont(p.font);
    QTextCursor c(d);
    // One edit block, so that contentsChanged() sees the finished text. A text half filled in
    // would differ from that of the shown layout and drop it.
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    QTextBlockFormat block = c.blockFormat();
    // An alignment code out of range leaves the alignment the paragraph has.
    if (p.alignment >= pfaLeft && p.alignment <= pfaJustify) block.setAlignment(alignmentFor(p.alignment));
    c.setBlockFormat(block);
    c.setBlockCharFormat(m);
    // New paragraphs take the block format of the one they split.
    c.insertText(toDocText(p.text), m);
    c.endEditBlock();
    e->setTextCursor(QTextCursor(d));
    // Set after the cursor, since placing the cursor makes the editor take up the format found
    // there. Typing then goes on in the content's format, even if its text is empty.
    e->setCurrentCharFormat(m);
    --self->m_suppress;
    self->m_changed = false;
}

// --- paragraph format --------------------------------------------------------------------------

std::vector<int> RichTextBox::selectedParagraphCodes() const {
    QTextEdit* e = Editor();
    if (!e) return {pfaLeft};
    const QTextCursor c = e->textCursor();
    // Without a selection both ends are the caret, and the result is the one paragraph it stands
    // in.
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    std::vector<int> codes;
    for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        codes.push_back(codeOf(b.blockFormat()));
        if (b == last) break;
    }
    return codes;
}

int RichTextBox::ParagraphAlignment() const {
    const auto codes = selectedParagraphCodes();
    // If no two neighbours differ, all codes are equal and the first speaks for them.
    if (std::adjacent_find(codes.begin(), codes.end(), std::not_equal_to<>()) != codes.end()) mixedValue();
    return codes.front();
}

void RichTextBox::SetParagraphAlignment(int code) {
    QTextEdit* e = Editor();
    // A code out of range is ignored here, while SetSelAlignment() raises an error for a value
    // outside its own range.
    if (!e || code < pfaLeft || code > pfaJustify) return;
    const auto codes = selectedParagraphCodes();
    if (std::all_of(codes.begin(), codes.end(), [code](int c) { return c == code; })) return;
    changeAsOne([&] {
        QTextCursor c = e->textCursor();
        QTextBlockFormat f;
        f.setAlignment(alignmentFor(code));
        c.mergeBlockFormat(f);
    });
}

// The values of SelAlignment lie one below the paragraph codes, so reading takes one off and
// setting adds it.
int RichTextBox::SelAlignment() const { return ParagraphAlignment() - 1; }

void RichTextBox::SetSelAlignment(int alignment) {
    if (alignment < rtfLeft || alignment > rtfCenter) invalidValue();
    SetParagraphAlignment(alignment + 1);
}

// --- lines -------------------------------------------------------------------------------------

int RichTextBox::GetLineFromChar(int pos) const {
    if (pos < 0) invalidValue();
    // A shown layout decides about lines, because its lines are the ones the user sees. It is
    // dropped when the text changes, so that its positions fit the text.
    if (m_shownLayout) return m_shownLayout->GetLineFromChar(pos);
    QTextDocument* d = document();
    if (!d) return 0;
    const std::vector<int>& starts = lineStarts();
    // A position between the CR and LF of a break belongs to the line that the break ends, hence
    // true.
    const int docPos = toDocPos(std::min(pos, platformLength()), true);
    const QTextBlock b = d->findBlock(docPos);
    const int first = starts[std::min<size_t>(b.blockNumber(), starts.size() - 1)];
    const QTextLayout* layout = b.layout();
    if (!layout || layout->lineCount() == 0) return first;
    const QTextLine line = layout->lineForTextPosition(docPos - b.position());
    return first + (line.isValid() ? line.lineNumber() : layout->lineCount() - 1);
}

int RichTextBox::LineCount() const {
    if (m_shownLayout) return m_shownLayout->LineCount();
    if (!document()) return 1;
    return lineStarts().back();
}

void RichTextBox::ShowLayout(std::shared_ptr<const TextLayout> layout, const QColor& color) {
    // A layout made of another text is not shown; the box then goes back to showing its own text.
    m_shownLayout = layout && layout->Text() == Text() ? std::move(layout) : nullptr;
    m_layoutColor = color;
    if (m_editsOverLayout && m_shownLayout && !m_pending) useDocumentLayout(false);
    // While editing, a new layout comes with each change of text, so only the differences are
    // painted.
    updateShown(m_editsOverLayout ? Repaint::Changes : Repaint::All);
}

void RichTextBox::Refresh() {
    // What is due now: an editor's key repaints the lines it changed, not the whole box.
    QTextEdit* e = rawEditor();
    if (!e || !editsShownLayout()) {
        Control::Refresh();
        return;
    }
    // Paints at once what updateShown() has gathered since the last paint. What a hidden or
    // covered viewport leaves unpainted is forgotten after it.
    if (!m_dirty.isEmpty()) e->viewport()->repaint(m_dirty);
    m_dirty = QRegion();
}

namespace {

// The viewport's rows that show layout lines from top to bottom (twips), a little more each way for
// antialiasing.
QRect Band(double top, double bottom, double scale, int width) {
    // Lines from 1000 to 1240 twips at a scale of 0.05 cover 12 rows from row 50; the band starts
    // at 48 and is 16 high.
    return QRect(0, int(std::floor(top * scale)) - 2, width, int(std::ceil((bottom - top) * scale)) + 4);
}

} // namespace

QRegion RichTextBox::marksRegion(const TextLayout& layout, double scale, int caret, int selStart, int selLength) const {
    QRegion r;
    // The caret takes a strip five pixels wide around its x, and a selection the full width from
    // the top of its first line to the bottom of its last. A caret of -1 or a length of 0 leaves
    // that part out.
    if (caret >= 0) {
        const QRectF c = layout.CursorRect(caret);
        r += QRect(int(std::floor(c.x() * scale)) - 2, int(std::floor(c.top() * scale)) - 2, 5,
                   int(std::ceil(c.height() * scale)) + 4);
    }
    if (selLength > 0)
        r += Band(layout.CursorRect(selStart).top(), layout.CursorRect(selStart + selLength).bottom(), scale,
                  rawEditor()->viewport()->width());
    return r;
}

// Compares what was last given out for painting, kept in the m_painted fields, with what should
// show now, and schedules a paint of the difference. Caret adds the caret's strip alone, Changes
// the caret and selection of before and now, and All takes the whole viewport.
void RichTextBox::updateShown(Repaint what) {
    QTextEdit* e = rawEditor();
    if (!e) return;
    QWidget* viewport = e->viewport();
    // Caret and selection are drawn while editing, once the document is filled. Asking for them
    // with a content pending would be of no use, as its caret is at the start.
    const bool marks = m_editsOverLayout && !m_pending;
    // Between a change of the text and the layout of the new one: that layout's showing paints.
    if (what != Repaint::All && marks && !m_shownLayout && m_paintedLayout) return;
    const int caret = marks ? caretPosition() : -1, selStart = marks ? SelStart() : 0, selLength = marks ? SelLength() : 0;
    const double scale = m_shownLayout && m_shownLayout->WidthTwips() > 0 ? viewport->width() / m_shownLayout->WidthTwips() : 0;
    QRegion dirty;
    // There is nothing to compare with, or the comparison would not hold: a new colour or width
    // changes every line on the screen.
    if (what == Repaint::All || !marks || !m_shownLayout || !m_paintedLayout || scale <= 0 || m_paintedColor != m_layoutColor ||
        m_paintedWidth != viewport->width()) {
        dirty = viewport->rect();
    } else {
        if (m_shownLayout != m_paintedLayout) {
            // The rows in which the two layouts differ, in twips. Without an answer the whole
            // viewport is painted.
            const auto band = m_shownLayout->ChangedSince(*m_paintedLayout);
            dirty += band ? Band(band->first, band->second, scale, viewport->width()) : viewport->rect();
        }
        if (what == Repaint::Caret) dirty += marksRegion(*m_shownLayout, scale, caret, 0, 0);
        else {
            // The old marks go by the old layout and the new ones by the new: a caret that moved
            // from one line to the next has to be wiped in the first and drawn in the second.
            dirty += marksRegion(*m_paintedLayout, scale, m_paintedCaret, m_paintedSelStart, m_paintedSelLength);
            dirty += marksRegion(*m_shownLayout, scale, caret, selStart, selLength);
        }
    }
    m_paintedLayout = m_shownLayout;
    m_paintedColor = m_layoutColor;
    m_paintedWidth = viewport->width();
    m_paintedCaret = caret;
    m_paintedSelStart = selStart;
    m_paintedSelLength = selLength;
    dirty &= viewport->rect();
    if (dirty.isEmpty()) return;
    // Also kept here, for Refresh() to paint at once; otherwise the paint comes with the next
    // round of events.
    m_dirty += dirty;
    viewport->update(dirty);
}

// --- editing over the shown layout --------------------------------------------------------------

void RichTextBox::SetEditsOverLayout(bool on) {
    m_editsOverLayout = on;
    // Without the shown layout to go by, the editor's own handlers and painting need the document
    // laid out again.
    if (!on) useDocumentLayout(true);
    else if (m_shownLayout && !m_pending) useDocumentLayout(false);
    // Covers the text already there; text that changes later is covered by the contentsChange
    // connection of the constructor.
    if (on && !m_pending)
        if (QTextEdit* e = rawEditor()) keepGlyphs(0, e->document()->characterCount());
    m_goalX.reset();
    restartCaretBlink();
    repaintViewport();
}

void RichTextBox::repaintViewport() { updateShown(Repaint::All); }

void RichTextBox::restartCaretBlink() {
    // The caret shows at once after a move and starts a new period, so that it does not vanish
    // while the user types.
    m_caretOn = true;
    QTextEdit* e = rawEditor();
    // The flash time is one whole period, on and off, so the timer runs at half of it. At 0 or
    // less the caret is not to blink: the timer stays off and the caret on.
    const int flash = QApplication::cursorFlashTime();
    if (m_editsOverLayout && e && e->hasFocus() && flash > 0) m_caretBlink->start(flash / 2);
    else m_caretBlink->stop();
}

// Switches on layout caching for the paragraphs in the range. Without it a QTextLayout throws most
// of its results away and has to work them out again at the next use.
void RichTextBox::keepGlyphs(int from, int length) const {
    QTextEdit* e = rawEditor();
    if (!e) return;
    QTextDocument* d = e->document();
    // If the range reaches beyond the document, this is an invalid block, and the loop runs to the
    // last paragraph.
    const QTextBlock last = d->findBlock(from + length);
    for (QTextBlock b = d->findBlock(from); b.isValid(); b = b.next()) {
        if (QTextLayout* l = b.layout()) l->setCacheEnabled(true);
        if (b == last) break;
    }
}

void RichTextBox::paintShownLayout(QWidget* viewport, const QRegion& exposed) {
    // What is painted now is no longer due for Refresh().
    m_dirty -= exposed;
    // Each rectangle on its own: the strips of an old and a new caret far apart would otherwise
    // have the lines between them drawn as well.
    for (const QRect& r : exposed) paintShownRect(viewport, r);
}

void RichTextBox::paintShownRect(QWidget* viewport, const QRect& exposed) const {
    const TextLayout& layout = *m_shownLayout;
    QPainter painter(viewport);
    painter.setClipRect(exposed);
    const double scale = layout.WidthTwips() > 0 ? viewport->width() / layout.WidthTwips() : 0;
    if (scale <= 0) return;
    // Only the lines the paint shows (a pixel more each way for antialiasing): a long text in a box
    // larger than its window is mostly out of sight.
    const QRect around = exposed.adjusted(-1, -1, 1, 1);
    const QRectF clip(around.x() / scale, around.y() / scale, around.width() / scale, around.height() / scale);
    if (!m_editsOverLayout) {
        layout.Draw(painter, scale, m_layoutColor, clip);
        return;
    }
    QTextEdit* e = rawEditor();
    const bool focused = e->hasFocus();
    // A selection in a box without the focus is shown in the inactive colours.
    const QPalette::ColorGroup group = focused ? QPalette::Active : QPalette::Inactive;
    TextLayout::Marks marks;
    marks.highlight = e->palette().brush(group, QPalette::Highlight);
    marks.highlightedText = e->palette().color(group, QPalette::HighlightedText);
    marks.caretColor = m_layoutColor;
    // A pending content has its caret at the start and nothing selected.
    if (!m_pending) {
        marks.selStart = SelStart();
        marks.selLength = SelLength();
    }
    // The caret shows with the focus, in an unlocked box and in the lit half of its blinking.
    if (focused && !m_locked && m_caretOn) marks.caret = m_pending ? 0 : caretPosition();
    layout.Draw(painter, scale, m_layoutColor, marks, clip);
}

// The answer to BoxEdit's take: true means that the box has handled the event and the editor must
// not.
bool RichTextBox::overLayoutEvent(QEvent* e) {
    switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Gaining or losing the focus starts or stops the blinking, and also changes the
        // selection's colours, hence the whole repaint.
        restartCaretBlink();
        if (m_editsOverLayout) repaintViewport();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // layoutMouse() and layoutKey() use the shown layout without a check of their own, so the
        // test has to come first.
        return editsShownLayout() && layoutMouse(static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
        return editsShownLayout() && layoutKey(static_cast<QKeyEvent*>(e));
    default:
        return false;
    }
}

// The moving end of the selection in the platform's text. It may lie before the anchor, unlike
// SelStart(), which gives the lower end.
int RichTextBox::caretPosition() const {
    QTextEdit* e = Editor();
    return e ? fromDocPos(e->textCursor().position()) : 0;
}

int RichTextBox::anchorPosition() const {
    QTextEdit* e = Editor();
    return e ? fromDocPos(e->textCursor().anchor()) : 0;
}

// Equal positions leave a bare caret. With the caret before the anchor the selection runs
// backwards, which keeps later extensions at the right end.
void RichTextBox::selectPositions(int anchor, int caret) {
    QTextEdit* e = Editor();
    if (!e) return;
    QTextCursor c = e->textCursor();
    c.setPosition(toDocPos(anchor, false));
    c.setPosition(toDocPos(caret, false), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

// The editor's own hit testing goes by its own wrapping: the left button goes by the layout instead.
bool RichTextBox::layoutMouse(QMouseEvent* me) {
    // A move counts while the left button is held in a drag that a press here began; other events
    // count for the left button. The rest goes to the editor.
    if (me->type() == QEvent::MouseMove ? !(me->buttons() & Qt::LeftButton) || !m_mouseSelects
                                        : me->button() != Qt::LeftButton)
        return false;
    QTextEdit* e = Editor();
    const TextLayout& layout = *m_shownLayout;
    const double scale = layout.WidthTwips() > 0 ? e->viewport()->width() / layout.WidthTwips() : 0;
    if (scale <= 0) return true;
    const int pos = layout.PositionAt(me->position() / scale);
    switch (me->type()) {
    case QEvent::MouseButtonPress:
        e->setFocus(Qt::MouseFocusReason);
        // With Shift the selection reaches from its old anchor to the click; without it, anchor
        // and caret meet at the click.
        selectPositions(me->modifiers() & Qt::ShiftModifier ? anchorPosition() : pos, pos);
        m_mouseSelects = true;
        break;
    case QEvent::MouseMove: selectPositions(anchorPosition(), pos); break;
    case QEvent::MouseButtonDblClick: {
        // The layout gives the position and the document the limits of the word around it.
        QTextCursor word(document());
        word.setPosition(toDocPos(pos, false));
        word.select(QTextCursor::WordUnderCursor);
        e->setTextCursor(word);
        // Ends the drag that the first press began, so that a small move after the double click
        // does not replace the selected word.
        m_mouseSelects = false;
        break;
    }
    default: m_mouseSelects = false; break;
    }
    return true;
}

// Up and Down keep the caret's x across lines, Home and End go to the ends of its line; with Shift
// they extend the selection. Every other key is the editor's.
bool RichTextBox::layoutKey(QKeyEvent* ke) {
    enum class Move { Up, Down, Home, End, First, Last };
    static const struct {
        QKeySequence::StandardKey key;
        Move move;
        bool extend;
    } kKeys[] = {
        {QKeySequence::MoveToPreviousLine, Move::Up, false},  {QKeySequence::SelectPreviousLine, Move::Up, true},
        {QKeySequence::MoveToNextLine, Move::Down, false},    {QKeySequence::SelectNextLine, Move::Down, true},
        {QKeySequence::MoveToStartOfLine, Move::Home, false}, {QKeySequence::SelectStartOfLine, Move::Home, true},
        {QKeySequence::MoveToEndOfLine, Move::End, false},    {QKeySequence::SelectEndOfLine, Move::End, true},
        {QKeySequence::MoveToPreviousPage, Move::First, false}, {QKeySequence::SelectPreviousPage, Move::First, true},
        {QKeySequence::MoveToNextPage, Move::Last, false},      {QKeySequence::SelectNextPage, Move::Last, true},
    };
    // Asks Qt whether the key matches a standard binding, so that the platform's own key
    // assignments hold.
    const auto it = std::find_if(std::begin(kKeys), std::end(kKeys), [ke](const auto& k) { return ke->matches(k.key); });
    if (it == std::end(kKeys)) return false;
    const TextLayout& layout = *m_shownLayout;
    const int caret = caretPosition();
    const int line = layout.GetLineFromChar(caret);
    const int anchor = anchorPosition();
    int to = caret;
    switch (it->move) {
    case Move::Up:
    case Move::Down:
    case Move::First:
    case Move::Last: {
        // Beyond the first or the last line the caret stays. The box shows its whole text, so that a
        // page is all of it.
        const int target = it->move == Move::First ? 0
                           : it->move == Move::Last ? layout.LineCount() - 1
                                                    : line + (it->move == Move::Up ? -1 : 1);
        // Returns true although nothing moves: passed on, the key would have the editor move by
        // its own idea of lines.
        if (target < 0 || target >= layout.LineCount()) return true;
        // Taken at the first of a run of vertical moves and kept for the rest. From x 3000 through
        // a line that ends at 800, the caret comes back to 3000 in the next long line.
        if (!m_goalX) m_goalX = layout.CursorRect(caret).x();
        // Gives the height of the target line; aiming at its middle keeps the hit off the
        // neighbouring lines.
        const QRectF band = layout.CursorRect(layout.LineStart(target));
        to = layout.PositionAt(QPointF(*m_goalX, band.center().y()));
        // Setting the cursor leads to cursorMoved(), which forgets the goal x unless this flag is
        // up.
        m_verticalMove = true;
        selectPositions(it->extend ? anchor : to, to);
        m_verticalMove = false;
        return true;
    }
    case Move::Home:
        m_goalX.reset();
        to = layout.LineStart(line);
        break;
    case Move::End:
        m_goalX.reset();
        to = layout.LineEnd(line);
        // A wrapped line ends where the next begins; the caret stays before the blank it broke at,
        // on the line it was on.
        if (layout.GetLineFromChar(to) != line && to > layout.LineStart(line) && layout.Text()[to - 1].isSpace()) --to;
        break;
    }
    selectPositions(it->extend ? anchor : to, to);
    return true;
}

void RichTextBox::SetTransparent(bool on) {
    m_transparent = on;
    if (QTextEdit* e = rawEditor()) {
        e->setAutoFillBackground(false);
        // The viewport is what covers the box's area; when it does not fill its background, what
        // lies behind the box shows through.
        e->viewport()->setAutoFillBackground(!on);
        e->viewport()->update();
    }
}

// --- other properties --------------------------------------------------------------------------

void RichTextBox::SetMultiLine(bool on) {
    m_multiLine = on;
    applyEditorProperties();
}

void RichTextBox::SetScrollBars(int bars) {
    if (bars < vbSBNone || bars > vbBoth) invalidValue();
    m_scrollBars = bars;
    applyEditorProperties();
}

void RichTextBox::SetBorderStyle(int style) {
    if (style != 0 && style != 1) invalidValue();
    m_borderStyle = style;
    applyEditorProperties();
}

void RichTextBox::SetLocked(bool on) {
    m_locked = on;
    applyEditorProperties();
    // The painted caret depends on the lock, so an editing box has to be drawn again.
    if (m_editsOverLayout) repaintViewport();
}

void RichTextBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    const auto& o = static_cast<const RichTextBox&>(other);
    m_multiLine = o.m_multiLine;
    m_locked = o.m_locked;
    m_scrollBars = o.m_scrollBars;
    m_borderStyle = o.m_borderStyle;
    m_editsOverLayout = o.m_editsOverLayout;
    SetTransparent(o.m_transparent);
    applyEditorProperties();
    // Comes last, when the box already has its final wrapping. Reading the other box's RTF fills
    // in a content it has pending, and Change fires here if the RTF differs.
    SetTextRTF(o.TextRTF());
}

void RichTextBox::Disposing() {
    // Cleared before the base class takes the control down, so that an event raised on the way
    // finds no handler.
    Change = nullptr;
    SelChange = nullptr;
    Control::Disposing();
}

} // namespace platform
