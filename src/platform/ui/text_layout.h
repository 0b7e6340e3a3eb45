#pragma once
// A text laid out once at its printed size: advances from the font's design, words wrapped at a
// width in twips the way the rich-text box wraps them. Every view draws this one layout scaled, so
// that the page view, its zoom and the print break their lines at the same places by construction.
//
// Positions count as the rich-text box's do: 0-based, paragraphs joined by "\r\n" (two characters);
// a position at or past the end lies on the last line, either character of a break on the line the
// break ends.

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace platform {

struct TextStyle {
    QString family;
    double points = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int alignment = 1; // the paragraph alignment codes of the rich-text box: 1 left, 2 right, 3 centre, 4 justified
};

class TextLayout {
public:
    TextLayout(QString text, TextStyle style, double widthTwips);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const QString& Text() const { return m_text; }
    const TextStyle& Style() const { return m_style; }
    double WidthTwips() const { return m_width; }
    // The height of all its lines.
    double HeightTwips() const { return m_height; }
    int LineCount() const { return m_lineCount; }
    // The advance of a string in the layout's font, twips.
    double TextWidthTwips(const QString& s) const;
    // The visual line (0-based) of a character position; negative positions count as 0.
    int GetLineFromChar(int pos) const;
    // Where each visual line after the first begins, ascending.
    std::vector<int> LineStarts() const;

    // Where lines begin and end: the start of a visual line (clamped to the lines), and its end: the
    // position before the break for a paragraph's last line, else where the next line begins.
    int LineStart(int line) const;
    int LineEnd(int line) const;
    // The caret of a position (clamped to the text), twips: width 0, the line's top and height. A
    // position inside a paragraph break sits at the end of the line the break ends.
    QRectF CursorRect(int pos) const;
    // The position nearest to a point in twips, on the line whose height holds it (the first line
    // above the text, the last below); never one inside a paragraph break.
    int PositionAt(QPointF twips) const;

    // The characters laid out by every layout made so far, for the benches: how often a text is laid
    // out per edit.
    static int64_t CharactersLaidOut() { return s_charactersLaidOut; }

    // Draws the lines at the painter's origin, `scale` device units to the twip, in `color`; with a
    // clip (twips), only the lines it meets.
    void Draw(QPainter& painter, double scale, const QColor& color, const QRectF& clip = {}) const;

    // What an editor paints over the text: a selection of positions [selStart, selStart + selLength)
    // in its own colours (a selected paragraph break as a blank's width after its line), and a
    // caret (none when negative) one device pixel wide, drawn over the text.
    struct Marks {
        int selStart = 0;
        int selLength = 0;
        QBrush highlight;
        QColor highlightedText;
        int caret = -1;
        QColor caretColor;
    };
    void Draw(QPainter& painter, double scale, const QColor& color, const Marks& marks, const QRectF& clip = {}) const;

private:
    struct Paragraph {
        int start = 0;     // its first position in Text()
        int length = 0;    // without its break
        int firstLine = 0; // its first line among all
        std::unique_ptr<QTextLayout> layout;
    };
    const Paragraph& paragraphAt(int pos) const;
    // The paragraph that holds a visual line (clamped to the lines).
    const Paragraph& paragraphOfLine(int line) const;

    QString m_text;
    TextStyle m_style;
    double m_width = 0;
    double m_height = 0;
    int m_lineCount = 0;
    std::vector<Paragraph> m_paragraphs;
    static inline int64_t s_charactersLaidOut = 0;
};

} // namespace platform
