#pragma once
// A text laid out once at its printed size: advances from the font's design, words wrapped at a
// width in twips the way the rich-text box wraps them. Every view draws this one layout scaled, so
// that the page view, its zoom and the print break their lines at the same places by construction.
//
// Positions count as the rich-text box's do: 0-based, paragraphs joined by "\r\n" (two characters);
// a position at or past the end lies on the last line, either character of a break on the line the
// break ends.
//
// A layout made from another one after an edit of its text lays out again only the lines around the
// edit: greedy line breaking from a line's start depends only on the text from there on, so once a new
// line begins where an old one began after the edit, the old lines from there on are the new ones.

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace platform {

struct TextStyle {
    QString family;
    double points = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int alignment = 1; // the paragraph alignment codes of the rich-text box: 1 left, 2 right, 3 centre, 4 justified
    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    TextLayout(QString text, TextStyle style, double widthTwips);
    // `text` in the style and at the width of `before`, taking the lines the edit from before's text
    // left as they were from it.
    TextLayout(const TextLayout& before, QString text);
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

    // The band of twips (top, bottom) outside which this layout draws as `before` does, when it was
    // made from `before`; none when it was not, so that all of it may differ.
    std::optional<std::pair<double, double>> ChangedSince(const TextLayout& before) const;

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
    // A visual line: one line of a shared QTextLayout, which may hold more text than its lines cover.
    struct Line {
        QTextLayout* layout = nullptr;
        int index = 0;  // in layout
        int offset = 0; // the position in Text() of the layout's first character
        double dy = 0;  // added to the QTextLine's y
        QTextLine line() const;
        int start() const;
        double top() const;
    };
    struct Paragraph {
        int start = 0;     // its first position in Text()
        int length = 0;    // without its break
        int firstLine = 0; // its first line among all
        double top = 0, bottom = 0;
        std::vector<Line> lines;
        std::vector<std::shared_ptr<QTextLayout>> layouts; // what its lines are lines of
    };
    const Paragraph& paragraphAt(int pos) const;
    // The paragraph that holds a visual line (clamped to the lines).
    const Paragraph& paragraphOfLine(int line) const;
    // The line of a paragraph that holds an offset from its start.
    const Line* lineAt(const Paragraph& p, int offset) const;
    // Lays out text [from, to) of the paragraph starting at `start` as lines of new layouts from `y`,
    // until a line begins at one of `resync` (ascending offsets into the paragraph, each a line start
    // whose text runs on unchanged to the paragraph's end): returns that offset, or -1 at the end.
    int layOut(Paragraph& p, const QString& paragraphText, int from, double& y, const std::vector<int>& resync, int window);
    void layOutParagraph(Paragraph& p, double& y);
    // p (at o's start) laid out from o after an edit of [editFrom, oldEditEnd) of o's text by delta
    // characters; its new lines run from relaidTop to relaidBottom.
    void relayParagraph(const Paragraph& o, Paragraph& p, int editFrom, int oldEditEnd, int delta, double& y, double& relaidTop,
                        double& relaidBottom);
    void finish();

    QString m_text;
    TextStyle m_style;
    double m_width = 0;
    double m_height = 0;
    int m_lineCount = 0;
    std::vector<Paragraph> m_paragraphs;
    uint64_t m_serial = 0, m_madeFrom = 0;
    double m_changedTop = 0, m_changedBottom = 0;
    static inline int64_t s_charactersLaidOut = 0;
};

} // namespace platform
