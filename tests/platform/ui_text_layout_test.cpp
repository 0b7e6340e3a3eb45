// The print-size layout: where its lines begin, how positions map to lines across paragraph breaks,
// and that drawing it at any scale keeps its lines.
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_layout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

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
