#include "platform/ui/text_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A device of 1440 dots per inch: one device unit is one twip, so the layout's numbers are twips.
const QPaintDevice& TwipsDevice() {
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(1440.0 / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return device;
}

Qt::Alignment AlignmentOf(int code) {
    switch (code) {
    case 2: return Qt::AlignRight;
    case 3: return Qt::AlignHCenter;
    case 4: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

QFont FontOf(const TextStyle& style) {
    QFont font(style.family);
    font.setPointSizeF(std::max(0.01, style.points));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    // Outlines as designed: hinting would move advances by device pixels, which differ per view.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return QFont(font, &TwipsDevice());
}

} // namespace

TextLayout::TextLayout(QString text, TextStyle style, double widthTwips)
    : m_text(std::move(text)), m_style(std::move(style)), m_width(std::max(0.0, widthTwips)) {
    const QFont font = FontOf(m_style);
    QTextOption option(AlignmentOf(m_style.alignment));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);

    const QString br = QStringLiteral("\r\n");
    int start = 0;
    double y = 0;
    for (;;) {
        const qsizetype end = m_text.indexOf(br, start);
        const int length = int((end < 0 ? m_text.size() : end) - start);
        Paragraph p;
        p.start = start;
        p.length = length;
        p.firstLine = m_lineCount;
        p.layout = std::make_unique<QTextLayout>(m_text.mid(start, length), font, &TwipsDevice());
        p.layout->setTextOption(option);
        p.layout->setCacheEnabled(true);
        p.layout->beginLayout();
        for (QTextLine line = p.layout->createLine(); line.isValid(); line = p.layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(m_width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        p.layout->endLayout();
        m_lineCount += std::max(1, p.layout->lineCount());
        m_paragraphs.push_back(std::move(p));
        if (end < 0) break;
        start = int(end + br.size());
    }
    m_height = y;
    s_charactersLaidOut += m_text.size();
}

TextLayout::~TextLayout() = default;

const TextLayout::Paragraph& TextLayout::paragraphAt(int pos) const {
    // The last paragraph that starts at or before pos; a break belongs to the paragraph it ends.
    auto it = std::upper_bound(m_paragraphs.begin(), m_paragraphs.end(), pos,
                               [](int p, const Paragraph& para) { return p < para.start; });
    return *(it == m_paragraphs.begin() ? it : it - 1);
}

int TextLayout::GetLineFromChar(int pos) const {
    const Paragraph& p = paragraphAt(std::clamp(pos, 0, int(m_text.size())));
    const int offset = std::clamp(pos - p.start, 0, p.length);
    const int lines = p.layout->lineCount();
    if (lines == 0) return p.firstLine;
    const QTextLine line = p.layout->lineForTextPosition(offset);
    return p.firstLine + (line.isValid() ? line.lineNumber() : lines - 1);
}

double TextLayout::TextWidthTwips(const QString& s) const {
    return QFontMetricsF(FontOf(m_style), &TwipsDevice()).horizontalAdvance(s);
}

std::vector<int> TextLayout::LineStarts() const {
    std::vector<int> starts;
    for (const Paragraph& p : m_paragraphs) {
        if (p.start > 0) starts.push_back(p.start);
        for (int i = 1; i < p.layout->lineCount(); ++i) starts.push_back(p.start + p.layout->lineAt(i).textStart());
    }
    return starts;
}

const TextLayout::Paragraph& TextLayout::paragraphOfLine(int line) const {
    auto it = std::upper_bound(m_paragraphs.begin(), m_paragraphs.end(), line,
                               [](int l, const Paragraph& para) { return l < para.firstLine; });
    return *(it == m_paragraphs.begin() ? it : it - 1);
}

int TextLayout::LineStart(int line) const {
    line = std::clamp(line, 0, m_lineCount - 1);
    const Paragraph& p = paragraphOfLine(line);
    const int i = line - p.firstLine;
    return i < p.layout->lineCount() ? p.start + p.layout->lineAt(i).textStart() : p.start;
}

int TextLayout::LineEnd(int line) const {
    line = std::clamp(line, 0, m_lineCount - 1);
    const Paragraph& p = paragraphOfLine(line);
    const int i = line - p.firstLine;
    return i + 1 < p.layout->lineCount() ? p.start + p.layout->lineAt(i + 1).textStart() : p.start + p.length;
}

QRectF TextLayout::CursorRect(int pos) const {
    const Paragraph& p = paragraphAt(std::clamp(pos, 0, int(m_text.size())));
    const int offset = std::clamp(pos - p.start, 0, p.length);
    const int lines = p.layout->lineCount();
    if (lines == 0) return QRectF(0, 0, 0, 0);
    QTextLine line = p.layout->lineForTextPosition(offset);
    if (!line.isValid()) line = p.layout->lineAt(lines - 1);
    return QRectF(line.cursorToX(offset), line.y(), 0, line.height());
}

int TextLayout::PositionAt(QPointF twips) const {
    // The last line whose top lies at or above the point: the first above the text, the last below.
    const Paragraph* hit = &m_paragraphs.front();
    QTextLine hitLine;
    for (const Paragraph& p : m_paragraphs) {
        for (int i = 0; i < p.layout->lineCount(); ++i) {
            const QTextLine line = p.layout->lineAt(i);
            if (hitLine.isValid() && line.y() > twips.y()) break;
            hit = &p;
            hitLine = line;
        }
    }
    if (!hitLine.isValid()) return hit->start;
    const int offset = hitLine.xToCursor(twips.x(), QTextLine::CursorBetweenCharacters);
    return hit->start + std::clamp(offset, 0, hit->length);
}

void TextLayout::Draw(QPainter& painter, double scale, const QColor& color, const QRectF& clip) const {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(color);
    for (const Paragraph& p : m_paragraphs) p.layout->draw(&painter, QPointF(0, 0), {}, clip);
    painter.restore();
}

void TextLayout::Draw(QPainter& painter, double scale, const QColor& color, const Marks& marks, const QRectF& clip) const {
    const int selFrom = std::max(0, marks.selStart), selTo = std::max(selFrom, marks.selStart + marks.selLength);
    QTextCharFormat selected;
    selected.setBackground(marks.highlight);
    selected.setForeground(marks.highlightedText);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(color);
    for (const Paragraph& p : m_paragraphs) {
        QList<QTextLayout::FormatRange> ranges;
        const int from = std::max(selFrom, p.start) - p.start, to = std::min(selTo, p.start + p.length) - p.start;
        if (to > from) ranges.append(QTextLayout::FormatRange{from, to - from, selected});
        p.layout->draw(&painter, QPointF(0, 0), ranges, clip);
        // A selected break shows as a blank's width after its paragraph's last line.
        const int breakAt = p.start + p.length;
        if (breakAt < m_text.size() && selFrom <= breakAt && selTo > breakAt && p.layout->lineCount() > 0) {
            const QTextLine last = p.layout->lineAt(p.layout->lineCount() - 1);
            painter.fillRect(QRectF(last.cursorToX(p.length), last.y(), TextWidthTwips(QStringLiteral(" ")), last.height()),
                             marks.highlight);
        }
    }
    painter.restore();
    if (marks.caret >= 0 && scale > 0) {
        // A whole device pixel wide, on the pixel grid, and inside the drawing.
        const QRectF r = CursorRect(marks.caret);
        const int right = std::max(0, int(std::ceil(m_width * scale)) - 1);
        const int x = std::clamp(int(std::floor(r.x() * scale)), 0, right);
        const int top = int(std::floor(r.top() * scale)), bottom = int(std::ceil(r.bottom() * scale));
        painter.fillRect(QRect(x, top, 1, std::max(1, bottom - top)), marks.caretColor);
    }
}

} // namespace platform
