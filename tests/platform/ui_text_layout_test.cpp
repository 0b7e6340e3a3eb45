// The print-size layout: where its lines begin, how positions map to lines across paragraph breaks,
// and that drawing it at any scale keeps its lines.
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_layout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using platform::TextLayout;
using platform::TextStyle;

TextStyle Times(double points = 12, int alignment = platform::pfaLeft) {
    return TextStyle{QStringLiteral("Times New Roman"), points, false, false, false, alignment};
}

// The line of every position, 0 to one past the end.
std::vector<int> Lines(const TextLayout& l) {
    std::vector<int> lines;
    for (int p = 0; p <= l.Text().size() + 1; ++p) lines.push_back(l.GetLineFromChar(p));
    return lines;
}

TEST(TextLayout, WrapsAtWordsAndCountsBreaksAsTwoCharacters) {
    // "Hello " is 593 twips at 12 pt, "Hello world" 1153: 800 twips hold the first word only.
    const TextLayout narrow(QStringLiteral("Hello world"), Times(), 800);
    EXPECT_EQ(narrow.LineCount(), 2);
    EXPECT_EQ(narrow.LineStarts(), (std::vector<int>{6}));
    EXPECT_EQ(narrow.GetLineFromChar(5), 0);   // the blank stays on the first line
    EXPECT_EQ(narrow.GetLineFromChar(6), 1);
    EXPECT_EQ(narrow.GetLineFromChar(99), 1);  // past the end: the last line
    EXPECT_EQ(narrow.GetLineFromChar(-3), 0);

    const TextLayout wide(QStringLiteral("Hello world"), Times(), 5000);
    EXPECT_EQ(wide.LineCount(), 1);
    EXPECT_TRUE(wide.LineStarts().empty());

    // "A\r\nB\r\n": both characters of a break lie on the line it ends; an empty last paragraph is a line.
    const TextLayout hard(QStringLiteral("A\r\nB\r\n"), Times(), 5000);
    EXPECT_EQ(hard.LineCount(), 3);
    EXPECT_EQ(hard.LineStarts(), (std::vector<int>{3, 6}));
    EXPECT_EQ(Lines(hard), (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2}));

    const TextLayout empty(QString(), Times(), 5000);
    EXPECT_EQ(empty.LineCount(), 1);
    EXPECT_TRUE(empty.LineStarts().empty());
}

TEST(TextLayout, ABoxNarrowerThanOneCharacterEndsWithACharacterALine) {
    for (double width : {0.0, 1.0, 30.0}) {
        const TextLayout l(QStringLiteral("Hello"), Times(), width);
        EXPECT_EQ(l.LineCount(), 5) << width;
        EXPECT_EQ(l.LineStarts(), (std::vector<int>{1, 2, 3, 4})) << width;
    }
}

TEST(TextLayout, EmphasisAndAlignmentKeepTheirOwnBreaksAndJustifyBreaksAsLeft) {
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog while the photographer waits "
                                        "for the light to change over the hills");
    const TextLayout left(text, Times(14, platform::pfaLeft), 3400);
    ASSERT_GT(left.LineCount(), 2);
    for (int code : {platform::pfaRight, platform::pfaCenter, platform::pfaJustify})
        EXPECT_EQ(TextLayout(text, Times(14, code), 3400).LineStarts(), left.LineStarts()) << code;
    TextStyle bold = Times(14);
    bold.bold = true;
    const TextLayout heavy(text, bold, 3400);
    EXPECT_GE(heavy.LineCount(), left.LineCount());
    EXPECT_GT(heavy.HeightTwips(), 0);
}

TEST(TextLayout, ANameDrawnWithAMetricCompatibleFaceBreaksWhereThatFaceBreaks) {
    // The system has no Arial; its font configuration gives Liberation Sans, made to Arial's advances.
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        GTEST_SKIP() << "Liberation Sans is not installed (tools/deps.sh installs fonts-liberation2)";
    // "Hello world" is 4945 thousandths of an em in Arial: 1186.8 twips at 12 pt. 1500 twips hold
    // "Hello world " and not "Hello world Hello": the second line starts at 12.
    const QString text = QStringLiteral("Hello world Hello world");
    const TextLayout named(text, TextStyle{QStringLiteral("Arial"), 12}, 1500);
    const TextLayout twin(text, TextStyle{QStringLiteral("Liberation Sans"), 12}, 1500);
    for (const TextLayout* l : {&named, &twin}) {
        SCOPED_TRACE(l->Style().family.toStdString());
        EXPECT_NEAR(l->TextWidthTwips(QStringLiteral("Hello world")), 1186.8, 1186.8 / 200);
        EXPECT_EQ(l->LineStarts(), (std::vector<int>{12}));
    }
    EXPECT_EQ(named.TextWidthTwips(text), twin.TextWidthTwips(text));
    EXPECT_EQ(named.HeightTwips(), twin.HeightTwips());
}

// Drawn at the scales of three zooms, the ink keeps its proportions: each line's band of ink starts
// at the same place relative to the drawing's height.
TEST(TextLayout, DrawingAtAnyScaleShowsTheSameLines) {
    const QString text = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    const TextLayout l(text, Times(12), 1500);
    ASSERT_GE(l.LineCount(), 3);
    std::vector<std::vector<double>> bands;
    for (double scale : {1.0 / 15, 1.5 / 15, 2.25 / 15}) {
        QImage img(int(l.WidthTwips() * scale) + 4, int(l.HeightTwips() * scale) + 4, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            l.Draw(p, scale, Qt::black);
        }
        // Rows with ink, grouped into bands; each band's top relative to the layout's height.
        std::vector<double> tops;
        bool inInk = false;
        for (int y = 0; y < img.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < img.width() && !ink; ++x) ink = qGray(img.pixel(x, y)) < 128;
            if (ink && !inInk) tops.push_back(y / (l.HeightTwips() * scale));
            inInk = ink;
        }
        bands.push_back(tops);
    }
    ASSERT_EQ(bands[0].size(), size_t(l.LineCount()));
    for (size_t k = 1; k < bands.size(); ++k) {
        ASSERT_EQ(bands[k].size(), bands[0].size());
        for (size_t i = 0; i < bands[0].size(); ++i) EXPECT_NEAR(bands[k][i], bands[0][i], 0.04);
    }
}

} // namespace

namespace {

using platform::TextLayout;
using platform::TextStyle;

// "aaa bbb ccc\r\nddd" at a width that holds "aaa " but not "aaa bbb": lines "aaa ", "bbb ", "ccc"
// and "ddd", starting at 0, 4, 8 and 13.
class WrappedLayout : public ::testing::Test {
protected:
    static double widthForThreeLines() {
        const TextLayout probe(QString(), Style(), 0);
        return (probe.TextWidthTwips(QStringLiteral("aaa")) + probe.TextWidthTwips(QStringLiteral("aaa bbb"))) / 2;
    }
    static TextStyle Style() { return TextStyle{QStringLiteral("DejaVu Sans"), 12}; }
    const TextLayout layout{QStringLiteral("aaa bbb ccc\r\nddd"), Style(), widthForThreeLines()};
    const double lineHeight = layout.HeightTwips() / 4;
    double width(const char* s) const { return layout.TextWidthTwips(QString::fromLatin1(s)); }
};

TEST_F(WrappedLayout, LinesStartAndEndWhereTheyBreak) {
    ASSERT_EQ(layout.LineCount(), 4);
    ASSERT_EQ(layout.LineStarts(), (std::vector<int>{4, 8, 13}));
    const struct {
        int line, start, end;
    } cases[] = {
        {0, 0, 4},   // a wrapped line ends where the next begins
        {1, 4, 8},
        {2, 8, 11},  // a paragraph's last line ends before its break
        {3, 13, 16},
        {-1, 0, 4},  // clamped to the lines
        {9, 13, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout.LineStart(c.line), c.start) << c.line;
        EXPECT_EQ(layout.LineEnd(c.line), c.end) << c.line;
    }
    const TextLayout empty(QString(), Style(), 1000);
    EXPECT_EQ(empty.LineStart(0), 0);
    EXPECT_EQ(empty.LineEnd(0), 0);
}

TEST_F(WrappedLayout, TheCaretOfAPositionSitsOnItsLine) {
    const struct {
        int pos;
        int line;
        const char* before; // the text on its line before it
    } cases[] = {
        {0, 0, ""},     {3, 0, "aaa"},  {4, 1, ""},      {6, 1, "bb"},  {8, 2, ""},   {11, 2, "ccc"},
        {12, 2, "ccc"}, // inside the break: the end of the line it ends
        {13, 3, ""},    {16, 3, "ddd"}, {99, 3, "ddd"}, // past the end: the end of the last line
        {-5, 0, ""},
    };
    for (const auto& c : cases) {
        const QRectF r = layout.CursorRect(c.pos);
        EXPECT_NEAR(r.x(), width(c.before), 0.5) << c.pos;
        EXPECT_NEAR(r.top(), c.line * lineHeight, 0.5) << c.pos;
        EXPECT_NEAR(r.height(), lineHeight, 0.5) << c.pos;
        EXPECT_EQ(r.width(), 0) << c.pos;
    }
}

TEST_F(WrappedLayout, APointGoesToTheNearestPositionOfItsLine) {
    // Every position's caret leads back to it, but for the break's "\n", which has the caret of "\r".
    for (int pos = 0; pos <= 16; ++pos)
        EXPECT_EQ(layout.PositionAt(layout.CursorRect(pos).center()), pos == 12 ? 11 : pos) << pos;
    const double right = layout.WidthTwips() * 3;
    const struct {
        QPointF at;
        int pos;
    } cases[] = {
        {{-100, -500}, 0},                          // above and left of the text: the first line's start
        {{width("a") * 0.4, lineHeight * 0.5}, 0},  // nearer the start of "a" than its end
        {{width("a") * 0.6, lineHeight * 0.5}, 1},
        {{right, lineHeight * 0.5}, 3},             // right of a wrapped line: before its blank
        {{width("b"), lineHeight * 1.99}, 5},
        {{right, lineHeight * 2.5}, 11},            // right of a paragraph's last line: before the break
        {{width("dd"), lineHeight * 40}, 15},       // below the text: the last line
        {{right, lineHeight * 40}, 16},
    };
    for (const auto& c : cases) EXPECT_EQ(layout.PositionAt(c.at), c.pos) << c.at.x() << "," << c.at.y();
}

// The selection's colours fill the selected characters only; the caret is one pixel wide at its x.
TEST_F(WrappedLayout, DrawingWithMarksShowsTheSelectionAndTheCaret) {
    const double scale = 0.25;
    QImage img(int(layout.WidthTwips() * scale) + 2, int(layout.HeightTwips() * scale) + 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    TextLayout::Marks marks;
    marks.selStart = 5; // "bb " and "cc"
    marks.selLength = 5;
    marks.highlight = QColor(0, 0, 200);
    marks.highlightedText = Qt::white;
    marks.caret = 16;
    marks.caretColor = QColor(200, 0, 0);
    {
        QPainter p(&img);
        layout.Draw(p, scale, Qt::black, marks);
    }
    const auto pixel = [&](double xTwips, int line) {
        return QColor(img.pixel(int(xTwips * scale), int((line + 0.08) * lineHeight * scale)));
    };
    const QColor highlight(0, 0, 200), white(Qt::white);
    EXPECT_EQ(pixel(width("bb"), 1), highlight) << "inside the selection, above the letters";
    EXPECT_EQ(pixel(width("b") * 0.5, 1), white) << "before it on its line";
    EXPECT_EQ(pixel(width("bb"), 0), white) << "the line above";
    EXPECT_EQ(pixel(width("c"), 2), highlight) << "its next line";
    EXPECT_EQ(pixel(width("ccc") - width("c") * 0.5, 2), white) << "after its end";

    const int caretX = int(std::floor(layout.CursorRect(16).x() * scale));
    const int y = int(3.5 * lineHeight * scale);
    EXPECT_EQ(QColor(img.pixel(caretX, y)), QColor(200, 0, 0));
    EXPECT_EQ(QColor(img.pixel(caretX + 1, y)), white) << "one pixel wide";
}

} // namespace

namespace {

using platform::TextLayout;
using platform::TextStyle;

// Edits laid out from the layout before them, in a monospaced face at a width of 14.5 letters: a line
// holds three words of four letters ("aaaa aaaa aaaa" is 14), so the words start every 5 and the
// lines every 15.
class EditedLayout : public ::testing::Test {
protected:
    static TextStyle Mono(int alignment) { return TextStyle{QStringLiteral("DejaVu Sans Mono"), 12, false, false, false, alignment}; }
    static double Width() {
        const TextLayout probe(QString(), Mono(platform::pfaLeft), 0);
        return probe.TextWidthTwips(QStringLiteral("a")) * 14.5;
    }
    static QString Words(int n) {
        QStringList words;
        for (int i = 0; i < n; ++i) words << QStringLiteral("aaaa");
        return words.join(u' ');
    }
};

TEST_F(EditedLayout, LinesBreakWhereTheEditedTextBreaks) {
    for (int alignment : {platform::pfaLeft, platform::pfaJustify}) {
        auto layout = std::make_unique<TextLayout>(Words(12), Mono(alignment), Width());
        ASSERT_EQ(layout->LineStarts(), (std::vector<int>{15, 30, 45}));
        const double lineHeight = layout->HeightTwips() / 4;
        const struct {
            const char* edit;
            QString text;
            std::vector<int> starts;
        } steps[] = {
            // The second line's middle word grows past the width: every later line takes a word less.
            {"a letter typed", Words(12).insert(22, u'x'), {15, 26, 41, 56}},
            {"and taken back", Words(12), {15, 30, 45}},
            {"a letter replaced", Words(12).replace(37, 1, u'b'), {15, 30, 45}},
            // The first line's last word shrinks: the second line's first word comes up.
            {"a word shortened", Words(12).remove(10, 2), {13, 28, 43}},
            {"a break typed", Words(12).insert(25, QStringLiteral("\r\n")), {15, 27, 42, 57}},
            {"the break taken out", Words(12), {15, 30, 45}},
            {"a word added at the end", Words(13), {15, 30, 45, 60}},
            {"a word taken from the start", Words(13).mid(5), {15, 30, 45}},
            // One word longer than a line breaks every 14 letters, and after an edit inside it still.
            {"one long word", QString(40, u'a'), {14, 28}},
            {"a letter typed into it", QString(41, u'a'), {14, 28}},
            {"most of it taken", QString(11, u'a'), {}},
            {"everything new", Words(7), {15, 30}},
            {"emptied", QString(), {}},
        };
        for (const auto& s : steps) {
            layout = std::make_unique<TextLayout>(*layout, s.text);
            EXPECT_EQ(layout->Text(), s.text) << s.edit;
            EXPECT_EQ(layout->LineStarts(), s.starts) << s.edit << ", alignment " << alignment;
            EXPECT_EQ(layout->LineCount(), int(s.starts.size()) + 1) << s.edit;
            EXPECT_NEAR(layout->HeightTwips(), lineHeight * layout->LineCount(), 0.1) << s.edit;
            for (int line = 0; line < layout->LineCount(); ++line)
                EXPECT_NEAR(layout->CursorRect(layout->LineStart(line)).top(), lineHeight * line, 0.1) << s.edit << ", line " << line;
        }
    }
}

// An edit in the middle of a long paragraph lays out a few lines around it, and says which band of
// the drawing changed: the lines it laid out again while the others keep their places, to the end
// of the text when the lines below moved.
TEST_F(EditedLayout, AnEditLaysOutOnlyTheLinesAroundItAndTellsWhatChanged) {
    const QString text = Words(2000); // 667 lines
    const TextLayout before(text, Mono(platform::pfaJustify), Width());
    ASSERT_EQ(before.LineCount(), 667);
    const double lineHeight = before.HeightTwips() / 667;

    int64_t laidOut = TextLayout::CharactersLaidOut();
    const TextLayout replaced(before, QString(text).replace(5002, 1, u'b')); // line 333's second word
    EXPECT_LT(TextLayout::CharactersLaidOut() - laidOut, 200);
    const auto band = replaced.ChangedSince(before);
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->first, 332 * lineHeight, 0.1);  // the line above the edit's, which might take a word back
    EXPECT_NEAR(band->second, 334 * lineHeight, 0.1); // to the end of the edit's line
    EXPECT_EQ(replaced.LineStarts(), before.LineStarts());

    // A paragraph above it of ten full lines gets an eleventh, and the long one moves down a line.
    const TextLayout two(Words(30) + QStringLiteral("\r\n") + text, Mono(platform::pfaJustify), Width());
    laidOut = TextLayout::CharactersLaidOut();
    const TextLayout grown(two, QString(two.Text()).insert(77, u'x'));
    EXPECT_LT(TextLayout::CharactersLaidOut() - laidOut, 200);
    EXPECT_EQ(grown.LineCount(), 678);
    EXPECT_EQ(grown.GetLineFromChar(grown.Text().size()), 677);
    const auto moved = grown.ChangedSince(two);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->first, 4 * lineHeight, 0.1);
    EXPECT_NEAR(moved->second, 678 * lineHeight, 0.1);
    EXPECT_FALSE(grown.ChangedSince(before)) << "not made from that one";
    EXPECT_FALSE(before.ChangedSince(before));
}

} // namespace
