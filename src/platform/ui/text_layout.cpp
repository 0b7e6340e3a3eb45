/*
 * Splits text into paragraphs at "\r\n" and wrapped lines measured in twips, then answers position
 * queries and paints those lines at a chosen scale. Paragraphs hold light line records that point
 * into shared Qt layouts, so a layout made from an earlier one can reuse its lines by changing
 * offsets and vertical shifts. A fresh build lays out whole paragraphs; a build from an earlier
 * layout compares the two texts, lays out the edited stretch and moves what follows. Both end by
 * numbering the lines and setting the height, which the lookups rely on. Shared Qt layouts must
 * stay unaltered once built, since an older layout may still draw from them.
 */
#include "platform/ui/text_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {

namespace {

// A device of 1440 dots per inch: one device unit is one twip, so the layout's numbers are twips.
const QPaintDevice& TwipsDevice() {
    // Built once, on first use. Qt stores the resolution as whole dots per metre, so 1440 / 0.0254
    // = 56692.9 is rounded to 56693, which is still 1440 dots per inch to within a few
    // thousandths.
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
    // Qt accepts only point sizes above zero, so a zero or negative size is raised to a tiny one.
    font.setPointSizeF(std::max(0.01, style.points));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    // Outlines as designed: hinting would move advances by device pixels, which differ per view.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Binding the font to the device makes its pixel metrics twips: 12 points become 12 * 1440 /
    // 72 = 240 units. Without the device the font would follow the screen's resolution.
    return QFont(font, &TwipsDevice());
}

QTextOption OptionOf(const TextStyle& style) {
    QTextOption option(AlignmentOf(style.alignment));
    // Breaks fall between words where they can; a word longer than the line is split at any
    // character.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

const QString kBreak = QStringLiteral("\r\n");

// Pre-incremented by both constructors, so the first layout gets 1 and 0 stays free to mean "made
// from no other layout".
std::atomic<uint64_t> s_serials{0};

// The characters a window past an edit holds at first, when the old lines give no better guess.
constexpr int kFirstWindow = 512;

} // namespace

// The QTextLine is fetched from its layout at each call and is valid only while a paragraph's
// shared pointer keeps that layout alive.
QTextLine TextLayout::Line::line() const { return layout->lineAt(index); }
int TextLayout::Line::start() const { return offset + line().textStart(); }
// The line's own y was fixed when it was laid out; dy carries later moves, so layouts that share
// the line can show it at different heights.
double TextLayout::Line::top() const { return line().y() + dy; }

// Each turn takes the text up to the next break, so "ab\r\ncd" gives paragraphs at 0 and 4, both 2
// long. Empty text gives one empty paragraph and a trailing break adds an empty last one, so
// m_paragraphs is never empty; the lookups depend on that.
TextLayout::TextLayout(QString text, TextStyle style, double widthTwips)
    : m_text(std::move(text)), m_style(std::move(style)), m_width(std::max(0.0, widthTwips)), m_serial(++s_serials) {
    int start = 0;
    double y = 0;
    for (;;) {
        const qsizetype end = m_text.indexOf(kBreak, start);
        Paragraph p;
        p.start = start;
        p.length = int((end < 0 ? m_text.size() : end) - start);
        layOutParagraph(p, y);
        m_paragraphs.push_back(std::move(p));
        if (end < 0) break;
        start = int(end + kBreak.size());
    }
    finish();
}

// Finds the one stretch in which the texts differ, by common prefix and suffix, and relays just
// the paragraphs it touches. Several separate changes count as one edit from the first to the
// last.
TextLayout::TextLayout(const TextLayout& before, QString text)
    : m_text(std::move(text)), m_style(before.m_style), m_width(before.m_width), m_serial(++s_serials),
      m_madeFrom(before.m_serial) {
    const QString& old = before.m_text;
    const int oldLength = int(old.size()), newLength = int(m_text.size()), common = std::min(oldLength, newLength);
    // The edit: old [a, oldEnd) became new [a, newEnd).
    const int a = int(std::mismatch(old.begin(), old.begin() + common, m_text.begin()).first - old.begin());
    // The suffix may not overlap the prefix, hence the bound common - a. Old "aa" and new "aaa"
    // give a = 2, b = 0, oldEnd = 2 and delta = 1: one character inserted at 2.
    int b = 0;
    while (b < common - a && old[oldLength - 1 - b] == m_text[newLength - 1 - b]) ++b;
    const int oldEnd = oldLength - b, delta = newLength - oldLength;

    const std::vector<Paragraph>& ps = before.m_paragraphs;
    // paragraphAt returns a reference into this same vector, so subtracting its data pointer gives
    // the index.
    const auto indexOf = [&](int pos) { return int(&before.paragraphAt(pos) - ps.data()); };
    const int i0 = indexOf(a);
    int i1 = indexOf(oldEnd);
    // A break the edit reaches into is the edit's too.
    while (i1 + 1 < int(ps.size()) && oldEnd > ps[i1].start + ps[i1].length) ++i1;
    // Paragraphs before the edit are copied as they stand; their copied shared pointers keep the
    // layouts alive after `before` is gone.
    m_paragraphs.assign(ps.begin(), ps.begin() + i0);

    double y = ps[i0].top;
    m_changedTop = y;
    double relaidBottom = y;
    // The paragraphs of new [ps[i0].start, regionEnd): the old ones' text up to the end of ps[i1].
    const int regionStart = ps[i0].start, regionEnd = ps[i1].start + ps[i1].length + delta;
    // The new paragraphs of the region as [from, to) pairs without their breaks. The edit may have
    // added or removed breaks, so their count can differ from i1 - i0 + 1.
    std::vector<std::pair<int, int>> spans;
    for (int from = regionStart;;) {
        const qsizetype k = m_text.indexOf(kBreak, from);
        // A break at regionEnd is the one that already ended ps[i1], so it closes the region and
        // starts no further paragraph.
        if (k < 0 || k >= regionEnd) {
            spans.emplace_back(from, regionEnd);
            break;
        }
        spans.emplace_back(from, int(k));
        from = int(k + kBreak.size());
    }
    // One paragraph that stays one can reuse its own lines. Once breaks came or went, the region's
    // paragraphs are laid out whole.
    if (i0 == i1 && spans.size() == 1) {
        Paragraph p;
        p.start = regionStart;
        p.length = regionEnd - regionStart;
        // The edit is passed as offsets into the paragraph, while delta is the same in either
        // count.
        relayParagraph(ps[i0], p, a - p.start, oldEnd - p.start, delta, y, m_changedTop, relaidBottom);
        m_paragraphs.push_back(std::move(p));
    } else {
        for (const auto& [from, to] : spans) {
            Paragraph p;
            p.start = from;
            p.length = to - from;
            layOutParagraph(p, y);
            m_paragraphs.push_back(std::move(p));
        }
        relaidBottom = y;
    }
    // The paragraphs after the edit, moved.
    const double shift = y - ps[i1].bottom;
    // Paragraphs after the region keep their line breaks and need no layout: positions move by
    // delta and heights by shift. The lines' dy moves rather than the QTextLine, which `before`
    // still uses.
    for (size_t i = size_t(i1) + 1; i < ps.size(); ++i) {
        Paragraph p = ps[i];
        p.start += delta;
        p.top += shift;
        p.bottom += shift;
        for (Line& l : p.lines) {
            l.offset += delta;
            l.dy += shift;
        }
        m_paragraphs.push_back(std::move(p));
    }
    // Must come before the comparison below, which reads the new m_height.
    finish();
    // Lines that moved change everything below them.
    m_changedBottom = shift == 0 && m_height == before.m_height ? relaidBottom : std::max(m_height, before.m_height);
}

TextLayout::~TextLayout() = default;

// With no resync offsets and a window of the whole paragraph, one pass reaches the end, so the
// paragraph gets a single QTextLayout.
void TextLayout::layOutParagraph(Paragraph& p, double& y) {
    p.top = y;
    layOut(p, m_text.mid(p.start, p.length), 0, y, {}, p.length);
    p.bottom = y;
}

// Lays out a window of text at a time, keeps the lines that more text could not change, and goes
// on from the first line it did not keep. On return y is the top of the line at the returned
// offset, or the bottom of the paragraph when it returns -1.
int TextLayout::layOut(Paragraph& p, const QString& paragraphText, int from, double& y, const std::vector<int>& resync,
                       int window) {
    const int length = int(paragraphText.size());
    const QFont font = FontOf(m_style);
    const QTextOption option = OptionOf(m_style);
    // At least one character, so that a later doubling of the window always makes it grow.
    int end = std::min(length, from + std::max(1, window));
    for (;;) {
        auto layout = std::make_shared<QTextLayout>(paragraphText.mid(from, end - from), font, &TwipsDevice());
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        std::vector<double> tops;
        // Lines are placed at their height within the whole text, not within the paragraph, which
        // is why new lines start with a dy of 0.
        double ly = y;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(m_width);
            line.setPosition(QPointF(0, ly));
            tops.push_back(ly);
            ly += line.height();
        }
        layout->endLayout();
        // Counts each window in full, including text that is laid out again by a retry or by the
        // next window.
        s_charactersLaidOut += end - from;
        const int count = layout->lineCount();
        const bool atEnd = end >= length;
        // Short of the paragraph's end the last line may end in a word the window cut, and the line
        // before it may have broken before that word: only the lines before those two are sure.
        if (!atEnd && count < 3) {
            // Fewer than three lines leave none to keep, so the window doubles from the same
            // start, say from 512 to 1024 characters, until three lines fit or the paragraph ends.
            end = std::min(length, from + 2 * (end - from));
            continue;
        }
        int keep = atEnd ? count : count - 2;
        int at = -1;
        // Starts at 1 because the line at `from` is the one being relaid, so at least one line is
        // always kept. Index keep itself is tested too: its start is settled by the kept line
        // before it.
        for (int i = 1; i < count && i <= keep; ++i) {
            const int t = from + layout->lineAt(i).textStart();
            // The search needs resync in ascending order.
            if (std::binary_search(resync.begin(), resync.end(), t)) {
                keep = i;
                at = t;
                break;
            }
        }
        // Stored as a raw pointer; the shared pointer pushed next owns the layout and must stay in
        // p.layouts as long as these lines do.
        for (int i = 0; i < keep; ++i) p.lines.push_back(Line{layout.get(), i, p.start + from, 0});
        p.layouts.push_back(std::move(layout));
        // The next line's top: that of the first line not kept, or the running height when all
        // were kept.
        y = keep < count ? tops[size_t(keep)] : ly;
        if (at >= 0 || atEnd) return at;
        const int resume = from + p.layouts.back()->lineAt(keep).textStart();
        // The next window is twice as large. If 512 characters from 0 gave sure lines up to 400,
        // the next window runs from 400 to 1424, so a long stretch takes few passes.
        window = 2 * (end - from);
        from = resume;
        end = std::min(length, from + window);
    }
}

void TextLayout::relayParagraph(const Paragraph& o, Paragraph& p, int editFrom, int oldEditEnd, int delta, double& y,
                                double& relaidTop, double& relaidBottom) {
    const std::vector<Line>& lines = o.lines;
    const int count = int(lines.size());
    // Old line starts as offsets into the paragraph.
    const auto s = [&](int i) { return lines[size_t(i)].start() - o.start; };
    const QString text = m_text.mid(p.start, p.length);
    // j becomes the last line that starts at or before the edit. Starts up to j lie in text common
    // to both versions, so the loop below may use them to index the new text.
    int j = 0;
    while (j + 1 < count && s(j + 1) <= editFrom) ++j;
    // The line before the edit's may take back a word the edit shortened; a line whose next begins
    // inside a word (one longer than a line) ends in the edited word too.
    int r = std::max(0, j - 1);
    while (r > 0 && !text[s(r + 1) - 1].isSpace()) --r;
    p.top = o.top;
    // These lines still point into the old paragraph's layouts, which is why those are gathered
    // again at the end.
    p.lines.assign(lines.begin(), lines.begin() + r);
    y = count > 0 ? lines[size_t(r)].top() : o.top;
    relaidTop = y;

    // Where an old line begins past the edit, the rest of the paragraph is as it was.
    std::vector<int> resync;
    int q = count;
    for (int m = r + 1; m < count; ++m) {
        // A line that began inside the replaced text has no counterpart. With old starts 0, 40,
        // 80, 120 and an edit of [50, 52) that adds 3 characters, resync becomes 83 and 123.
        if (s(m) < oldEditEnd) continue;
        if (q == count) q = m;
        resync.push_back(s(m) + delta);
    }
    const int from = count > 0 ? s(r) : 0;
    // Reaches three lines past the first possible meeting point, because the last two lines of a
    // window are not trusted. The guess is never taken below 128 characters, a quarter of
    // kFirstWindow.
    const int guess = q + 3 < count ? s(q + 3) + delta - from : kFirstWindow;
    const int at = layOut(p, text, from, y, resync, std::max(guess, kFirstWindow / 4));
    relaidBottom = y;
    if (at >= 0) {
        // Finds the old line that the returned offset came from. The search ends because `at` is
        // one of the values stored in resync for lines from r + 1 on.
        int m = r + 1;
        while (s(m) + delta != at) ++m;
        // y is where the old line m now has to begin, so the difference moves it and all lines
        // after it.
        const double shift = y - lines[size_t(m)].top();
        for (int i = m; i < count; ++i) {
            Line l = lines[size_t(i)];
            l.offset += delta;
            l.dy += shift;
            p.lines.push_back(l);
        }
        y = o.bottom + shift;
    }
    p.bottom = y;
    // Only the layouts its lines are lines of: the others go with the old layout.
    std::vector<std::shared_ptr<QTextLayout>> used = std::move(p.layouts);
    for (const std::shared_ptr<QTextLayout>& l : o.layouts) used.push_back(l);
    // A moved-from vector has no promised content, so it is emptied before the layouts still in
    // use are put back.
    p.layouts.clear();
    // Each layout is kept once, and only when some line points into it; otherwise a paragraph
    // edited many times would hold on to every layout it ever used.
    for (const std::shared_ptr<QTextLayout>& l : used)
        if (std::any_of(p.lines.begin(), p.lines.end(), [&](const Line& line) { return line.layout == l.get(); }) &&
            std::none_of(p.layouts.begin(), p.layouts.end(), [&](const auto& k) { return k == l; }))
            p.layouts.push_back(l);
}

// A paragraph without lines still counts as one, so firstLine rises strictly from paragraph to
// paragraph and can be searched by halves.
void TextLayout::finish() {
    m_lineCount = 0;
    for (Paragraph& p : m_paragraphs) {
        p.firstLine = m_lineCount;
        m_lineCount += std::max(1, int(p.lines.size()));
    }
    m_height = m_paragraphs.empty() ? 0 : m_paragraphs.back().bottom;
}

// Compares serials rather than addresses, since a new layout may be created at the address of a
// destroyed one.
std::optional<std::pair<double, double>> TextLayout::ChangedSince(const TextLayout& before) const {
    if (m_madeFrom == 0 || m_madeFrom != before.m_serial) return std::nullopt;
    return std::make_pair(m_changedTop, m_changedBottom);
}

// With starts 0 and 4, positions 0 to 3 give the first paragraph and 4 the second. A negative
// position falls back to the first.
const TextLayout::Paragraph& TextLayout::paragraphAt(int pos) const {
    // The last paragraph that starts at or before pos; a break belongs to the paragraph it ends.
    auto it = std::upper_bound(m_paragraphs.begin(), m_paragraphs.end(), pos,
                               [](int p, const Paragraph& para) { return p < para.start; });
    return *(it == m_paragraphs.begin() ? it : it - 1);
}

// A position where one line ends and the next begins belongs to the next. The pointer leads into
// p.lines and is null when there are none.
const TextLayout::Line* TextLayout::lineAt(const Paragraph& p, int offset) const {
    if (p.lines.empty()) return nullptr;
    const int pos = p.start + offset;
    auto it = std::upper_bound(p.lines.begin(), p.lines.end(), pos, [](int v, const Line& l) { return v < l.start(); });
    return &*(it == p.lines.begin() ? it : it - 1);
}

int TextLayout::GetLineFromChar(int pos) const {
    const Paragraph& p = paragraphAt(std::clamp(pos, 0, int(m_text.size())));
    // The second clamp pulls a position inside the break back to the paragraph's end: in
    // "ab\r\ncd", position 3 becomes offset 2, on the first line.
    const Line* l = lineAt(p, std::clamp(pos - p.start, 0, p.length));
    return p.firstLine + (l ? int(l - p.lines.data()) : 0);
}

double TextLayout::TextWidthTwips(const QString& s) const {
    return QFontMetricsF(FontOf(m_style), &TwipsDevice()).horizontalAdvance(s);
}

std::vector<int> TextLayout::LineStarts() const {
    std::vector<int> starts;
    for (const Paragraph& p : m_paragraphs) {
        // The paragraph at 0 is skipped because the list leaves out the very first line;
        // "ab\r\ncd" on two lines gives just 4.
        if (p.start > 0) starts.push_back(p.start);
        for (size_t i = 1; i < p.lines.size(); ++i) starts.push_back(p.lines[i].start());
    }
    return starts;
}

const TextLayout::Paragraph& TextLayout::paragraphOfLine(int line) const {
    auto it = std::upper_bound(m_paragraphs.begin(), m_paragraphs.end(), line,
                               [](int l, const Paragraph& para) { return l < para.firstLine; });
    return *(it == m_paragraphs.begin() ? it : it - 1);
}

int TextLayout::LineStart(int line) const {
    // The clamp needs m_lineCount to be at least 1, which holds because there is always a
    // paragraph.
    line = std::clamp(line, 0, m_lineCount - 1);
    const Paragraph& p = paragraphOfLine(line);
    const size_t i = size_t(line - p.firstLine);
    return i < p.lines.size() ? p.lines[i].start() : p.start;
}

int TextLayout::LineEnd(int line) const {
    line = std::clamp(line, 0, m_lineCount - 1);
    const Paragraph& p = paragraphOfLine(line);
    const size_t i = size_t(line - p.firstLine);
    return i + 1 < p.lines.size() ? p.lines[i + 1].start() : p.start + p.length;
}

QRectF TextLayout::CursorRect(int pos) const {
    const Paragraph& p = paragraphAt(std::clamp(pos, 0, int(m_text.size())));
    const int offset = std::clamp(pos - p.start, 0, p.length);
    const Line* l = lineAt(p, offset);
    if (!l) return QRectF(0, 0, 0, 0);
    const QTextLine line = l->line();
    // cursorToX counts in the QTextLayout's own text, so the position is taken back by the
    // layout's offset.
    return QRectF(line.cursorToX(p.start + offset - l->offset), l->top(), 0, line.height());
}

int TextLayout::PositionAt(QPointF twips) const {
    // The last line whose top lies at or above the point: the first above the text, the last below.
    const Paragraph* hit = &m_paragraphs.front();
    const Line* hitLine = nullptr;
    for (const Paragraph& p : m_paragraphs) {
        for (const Line& l : p.lines) {
            // The first line is taken whatever its top, which answers points above the text. The
            // goto leaves both loops at the first line that begins below the point.
            if (hitLine && l.top() > twips.y()) goto found;
            hit = &p;
            hitLine = &l;
        }
    }
found:
    if (!hitLine) return hit->start;
    const int pos = hitLine->offset + hitLine->line().xToCursor(twips.x(), QTextLine::CursorBetweenCharacters);
    // Keeps the result out of the paragraph break and inside the paragraph that was hit.
    return std::clamp(pos, hit->start, hit->start + hit->length);
}

namespace {

// An invalid clip, such as the default empty one, means no clipping. A line that just touches the
// clip's edge counts as met.
bool Meets(const QTextLine& line, double dy, const QRectF& clip) {
    if (!clip.isValid()) return true;
    const double top = line.y() + dy;
    return top <= clip.bottom() && top + line.height() >= clip.top();
}

} // namespace

void TextLayout::Draw(QPainter& painter, double scale, const QColor& color, const QRectF& clip) const {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(color);
    for (const Paragraph& p : m_paragraphs)
        for (const Line& l : p.lines) {
            const QTextLine line = l.line();
            // QTextLine::draw adds the line's own position, so only the extra shift is passed.
            if (Meets(line, l.dy, clip)) line.draw(&painter, QPointF(0, l.dy));
        }
    painter.restore();
}

void TextLayout::Draw(QPainter& painter, double scale, const QColor& color, const Marks& marks, const QRectF& clip) const {
    // A negative start is cut at 0 while the end stays put: start -2 with length 5 selects [0, 3).
    // A negative length selects nothing.
    const int selFrom = std::max(0, marks.selStart), selTo = std::max(selFrom, marks.selStart + marks.selLength);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(color);
    for (const Paragraph& p : m_paragraphs) {
        for (size_t i = 0; i < p.lines.size(); ++i) {
            const Line& l = p.lines[i];
            const QTextLine line = l.line();
            if (!Meets(line, l.dy, clip)) continue;
            line.draw(&painter, QPointF(0, l.dy));
            // The selected part of the line: its own background and its text in the selection's colour.
            const int lineFrom = l.start(), lineTo = i + 1 < p.lines.size() ? p.lines[i + 1].start() : p.start + p.length;
            const int from = std::max(selFrom, lineFrom), to = std::min(selTo, lineTo);
            if (to <= from) continue;
            const double x1 = line.cursorToX(from - l.offset), x2 = line.cursorToX(to - l.offset);
            // Sorted by x, so the band has a positive width whichever edge comes first.
            const QRectF band(std::min(x1, x2), l.top(), std::abs(x2 - x1), line.height());
            painter.save();
            // The whole line is drawn a second time in the selection's colour, and the clip
            // confines it to the band, so even a glyph cut by the edge is coloured in part. The
            // inner save and restore end the clip before the next line.
            painter.setClipRect(band, Qt::IntersectClip);
            painter.fillRect(band, marks.highlight);
            painter.setPen(marks.highlightedText);
            line.draw(&painter, QPointF(0, l.dy));
            painter.restore();
        }
        // A selected break shows as a blank's width after its paragraph's last line.
        const int breakAt = p.start + p.length;
        if (breakAt < m_text.size() && selFrom <= breakAt && selTo > breakAt && !p.lines.empty()) {
            const Line& last = p.lines.back();
            const QTextLine line = last.line();
            painter.fillRect(QRectF(line.cursorToX(breakAt - last.offset), last.top(), TextWidthTwips(QStringLiteral(" ")), line.height()),
                             marks.highlight);
        }
    }
    // The scale is undone before the caret is drawn, so the caret's coordinates are multiplied by
    // scale by hand and rounded to whole units.
    painter.restore();
    if (marks.caret >= 0 && scale > 0) {
        // A whole device pixel wide, on the pixel grid, and inside the drawing.
        const QRectF r = CursorRect(marks.caret);
        // The last column inside the drawing: a width of 3000 twips at scale 0.1 gives 299, so a
        // caret at the right edge, 300, is pulled back to 299 and stays visible.
        const int right = std::max(0, int(std::ceil(m_width * scale)) - 1);
        const int x = std::clamp(int(std::floor(r.x() * scale)), 0, right);
        const int top = int(std::floor(r.top() * scale)), bottom = int(std::ceil(r.bottom() * scale));
        painter.fillRect(QRect(x, top, 1, std::max(1, bottom - top)), marks.caretColor);
    }
}

} // namespace platform
