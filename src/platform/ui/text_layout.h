#pragma once
// A text laid out once at its printed size: advances from the font's design, words wrapped at a
// width in twips the way the rich-text box wraps them. Every view draws this one layout scaled, so
// that the page view, its zoom and the print break their lines at the same places by construction.
//
// Positions count as the rich-text box's do: 0-based, paragraphs joined by "\r\n" (two characters);
// a position at or past the end lies on the last line, either character of a break on the line the
// break ends.

#include <QColor>
#include <QString>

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

    // Draws the lines at the painter's origin, `scale` device units to the twip, in `color`.
    void Draw(QPainter& painter, double scale, const QColor& color) const;

private:
    struct Paragraph {
        int start = 0;     // its first position in Text()
        int length = 0;    // without its break
        int firstLine = 0; // its first line among all
        std::unique_ptr<QTextLayout> layout;
    };
    const Paragraph& paragraphAt(int pos) const;

    QString m_text;
    TextStyle m_style;
    double m_width = 0;
    double m_height = 0;
    int m_lineCount = 0;
    std::vector<Paragraph> m_paragraphs;
};

} // namespace platform
