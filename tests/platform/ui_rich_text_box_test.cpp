// The rich-text box: selection arithmetic on the platform's text, character and paragraph formats,
// RTF in and out, and the visual line of a character at the box's width.
#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/twips.h"
#include "ui_test_util.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// The form has two borderless boxes one above the other, the lower twice as wide as the upper.
// Their handlers write event names into one log in the order they fire; the lower box's entry has
// its own wording, so that counting "Change" counts the upper box alone.
struct RtbForm : FormOf<RtbForm> {
    RtbForm() : FormOf("frmRtb") {}
    RichTextBox* rtbText = nullptr;
    RichTextBox* rtbOther = nullptr;
    std::vector<QString> log;

    void CreateControls() override {
        SetClientSizeTwips(9000, 6000);
        Create(rtbText, "rtbText");
        rtbText->Move(0, 0, 3000, 3000);
        // Without a border the whole 3000 twips are there for the text, which the tests of the
        // wrap width count on.
        rtbText->SetBorderStyle(0);
        Create(rtbOther, "rtbOther");
        rtbOther->Move(0, 3000, 6000, 3000);
        rtbOther->SetBorderStyle(0);
        rtbText->Change = [this] { log.push_back("Change"); };
        rtbOther->Change = [this] { log.push_back("other Change"); };
        rtbText->SelChange = [this] { log.push_back("SelChange"); };
    }
    // Drops whatever setting up the controls has logged, so that a test begins with an empty log.
    void Form_Load() override { log.clear(); }
};

class RichTextBoxTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Text, formats, handlers and locks set by one test live in the form, so it is unloaded
        // after each test, and pending events are handled before the next one starts.
        UnloadAllForms();
        uitest::flushEvents();
    }
    RtbForm& form = RtbForm::Get();
    // Members are initialised in the order of their declaration, so this must stay below form. It
    // also needs the controls to exist once Get() returns, because the pointer is dereferenced
    // here.
    RichTextBox& box = *form.rtbText;

    static QFont font(const QString& family, double points) {
        QFont f(family);
        f.setPointSizeF(points);
        return f;
    }
    // The start goes first because setting it leaves a bare caret there; a length set before it
    // would be lost.
    void select(int start, int length) {
        box.SetSelStart(start);
        box.SetSelLength(length);
    }
    // The positions at which a new visual line starts.
    static std::vector<int> lineStarts(const RichTextBox& b) {
        // Found by comparing the line numbers of neighbouring positions, so position 0 is not
        // listed. "ab\r\ncd" gives {4}: both characters of the break still belong to the first
        // line. The loop includes n, the position after the last character, so an empty last line
        // is found too.
        std::vector<int> starts;
        const int n = b.Text().size();
        for (int i = 1; i <= n; ++i)
            if (b.GetLineFromChar(i) != b.GetLineFromChar(i - 1)) starts.push_back(i);
        return starts;
    }
};

// Single blanks between words and no breaks, long enough to fill more than three lines of the
// narrow box. The wrap tests rely on both.
const QString kLong = QStringLiteral(
    "The quick brown fox jumps over the lazy dog while the photographer waits for the light to turn "
    "golden over the hills, and then the whole album fills with pictures of the evening.");

// --- text and selection ------------------------------------------------------------------------

TEST_F(RichTextBoxTest, PositionsCountAParagraphBreakAsTwoCharacters) {
    box.SetText("ab\r\ncd\n\nef\rg");
    EXPECT_EQ(box.Text(), "ab\r\ncd\r\n\r\nef\r\ng") << "lone CR and LF break paragraphs as well";
    const struct {
        int start, length;
        QString selected;
        // What the box should report afterwards. It differs from the request when the start falls
        // inside a break (3 reads back as 4) or beyond the end (99 reads back as 15, the length of
        // the text with its breaks written as two characters).
        int readStart, readLength;
    } cases[] = {
        {0, 2, "ab", 0, 2},
        {2, 2, "\r\n", 2, 2},       // a whole break
        {4, 2, "cd", 4, 2},
        {1, 4, "b\r\nc", 1, 4},
        {6, 4, "\r\n\r\n", 6, 4},   // an empty paragraph between two breaks
        {10, 2, "ef", 10, 2},
        {3, 1, "c", 4, 1},          // inside a break: the caret goes after it
        {14, 5, "g", 14, 1},        // clamped to the end
        {99, 0, "", 15, 0},
    };
    for (const auto& c : cases) {
        select(c.start, c.length);
        EXPECT_EQ(box.SelText(), c.selected) << c.start << "," << c.length;
        EXPECT_EQ(box.SelStart(), c.readStart) << c.start;
        EXPECT_EQ(box.SelLength(), c.readLength) << c.start;
    }
    // Only positions past the end are clamped; a negative start or length is an error.
    EXPECT_EQ(Try([&] { box.SetSelStart(-1); }).Number, 380);
    EXPECT_EQ(Try([&] { box.SetSelLength(-1); }).Number, 380);
}

TEST_F(RichTextBoxTest, SelTextReplacesTheSelectionAndLeavesTheCaretAfterIt) {
    box.SetText("Hello world");
    select(6, 5);
    box.SetSelText("there\r\nand here");
    EXPECT_EQ(box.Text(), "Hello there\r\nand here");
    // 6 for "Hello ", 5 for "there", 2 for the break and 8 for "and here" make 21.
    EXPECT_EQ(box.SelStart(), 21);
    EXPECT_EQ(box.SelLength(), 0);
    box.SetSelStart(0);
    // With nothing selected the text is inserted at the caret and replaces nothing.
    box.SetSelText(">");
    EXPECT_EQ(box.Text(), ">Hello there\r\nand here");
}

TEST_F(RichTextBoxTest, ChangeFiresForTextAndFormatChangesButNotForSelectionOrNoOps) {
    box.SetText("some text");
    form.log.clear();
    box.SetText("some text");
    select(0, 4);
    // select() makes two calls but one entry is expected: the caret is already at 0, so setting
    // the start moves nothing, and the length alone changes the selection.
    EXPECT_EQ(form.log, std::vector<QString>{"SelChange"}) << "the same text changes nothing";
    // Some steps move the selection as well, so the entries are filtered by name and the log is
    // not compared as a whole.
    const auto changes = [&] { return std::count(form.log.begin(), form.log.end(), QString("Change")); };
    // The steps build on one another and their order matters: "bold again" and "alignment again"
    // count no change because an earlier step has already set that format, and the RTF steps work
    // on the text the replacement left.
    const struct {
        const char* what;
        std::function<void()> step;
        int changes;
    } steps[] = {
        {"bold", [&] { box.SetSelBold(true); }, 1},
        {"bold again", [&] { box.SetSelBold(true); }, 0},
        {"colour", [&] { box.SetSelColor(0x0000FF); }, 1},
        {"alignment", [&] { box.SetSelAlignment(rtfCenter); }, 1},
        {"alignment again", [&] { box.SetSelAlignment(rtfCenter); }, 0},
        {"font", [&] { box.SetFont(font("DejaVu Sans", 14)); }, 1},
        {"selected text", [&] { box.SetSelText("more"); }, 1},
        {"caret", [&] { box.SetSelStart(2); }, 0},
        {"the same RTF", [&] { box.SetTextRTF(box.TextRTF()); }, 0},
        {"other RTF", [&] { box.SetTextRTF("{\\rtf1 other}"); }, 1},
    };
    for (const auto& s : steps) {
        form.log.clear();
        s.step();
        EXPECT_EQ(changes(), s.changes) << s.what;
    }
}

TEST_F(RichTextBoxTest, TypingGoesThroughChangeAndSingleLineBoxesRefuseEnter) {
    box.SetText("ab");
    box.SetSelStart(2);
    QWidget* editor = box.Editor();
    uitest::key(editor, Qt::Key_C, "c");
    uitest::key(editor, Qt::Key_Return, "\r");
    uitest::key(editor, Qt::Key_Return, "\r", Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), "abc\r\n\r\n") << "Shift+Enter breaks the paragraph too";
    // Backspace takes away a whole break, both its characters, which leaves "abc\r\n" with the
    // caret in the empty second paragraph.
    uitest::key(editor, Qt::Key_Backspace, "\b");
    // Turning the box into a single-line one keeps the break that is already in the text. It only
    // stops Enter from adding another, so "d" lands in the second paragraph.
    box.SetMultiLine(false);
    uitest::key(editor, Qt::Key_Return, "\r");
    uitest::key(editor, Qt::Key_D, "d");
    EXPECT_EQ(box.Text(), "abc\r\nd");
    box.SetLocked(true);
    uitest::key(editor, Qt::Key_E, "e");
    EXPECT_EQ(box.Text(), "abc\r\nd");
}

// --- character format --------------------------------------------------------------------------

TEST_F(RichTextBoxTest, SelectionFormatsReadBackAndMixedSelectionsAreNull) {
    box.SetFont(font("DejaVu Sans", 12));
    box.SetText("plain bold red");
    // "bold" takes positions 6 to 9 and "red" 11 to 13, in a text of 14 characters. The blanks
    // around them keep the box's own format.
    select(6, 4);
    box.SetSelBold(true);
    box.SetSelItalic(true);
    box.SetSelUnderline(true);
    box.SetSelFontName("DejaVu Serif");
    box.SetSelFontSize(9.75);
    select(11, 3);
    // The low byte of a colour is red, so 0x0000FF is red and 0xFF0000 is blue.
    box.SetSelColor(0x0000FF); // red

    select(6, 4);
    EXPECT_TRUE(box.SelBold());
    EXPECT_TRUE(box.SelItalic());
    EXPECT_TRUE(box.SelUnderline());
    EXPECT_EQ(box.SelFontName(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(box.SelFontSize(), 9.75);
    EXPECT_EQ(box.SelColor(), 0) << "the box's own colour is black";
    select(11, 3);
    EXPECT_EQ(box.SelColor(), 0x0000FF);
    EXPECT_FALSE(box.SelBold());
    EXPECT_EQ(box.SelFontName(), "DejaVu Sans");

    select(0, 14);
    // A selection with mixed formats has no single value to return, so these getters raise error
    // 94. Callers must be ready for that whenever a selection can span several formats.
    for (int number : {Try([&] { box.SelBold(); }).Number, Try([&] { box.SelFontName(); }).Number,
                       Try([&] { box.SelFontSize(); }).Number, Try([&] { box.SelColor(); }).Number})
        EXPECT_EQ(number, 94);
    box.SetSelColor(0x00FF00);
    EXPECT_EQ(box.SelColor(), 0x00FF00) << "a colour set over the whole selection reads back";

    // Setting the start also drops the selection of the whole text, whose mixed fonts would make
    // the reads below fail again.
    box.SetSelStart(8); // the caret inside the bold word reads its format
    EXPECT_TRUE(box.SelBold());
    for (double bad : {0.0, -3.0, 2000.0}) EXPECT_EQ(Try([&] { box.SetSelFontSize(bad); }).Number, 380);
    EXPECT_EQ(Try([&] { box.SetSelFontName(""); }).Number, 380);
}

TEST_F(RichTextBoxTest, TheBoxFontFormatsTheWholeTextAndNewTextKeepsTheFormatItReplaces) {
    box.SetText("one\r\n\r\nthree");
    select(0, 3);
    box.SetSelBold(true);
    box.SetFont(font("DejaVu Serif", 20));
    select(0, box.Text().size());
    EXPECT_EQ(box.SelFontName(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(box.SelFontSize(), 20);
    EXPECT_FALSE(box.SelBold()) << "the box's font is not bold";
    // Position 5 follows "one" and its break. There are no characters here to carry the font, so
    // the empty paragraph itself must have taken it; otherwise text typed there would come out in
    // another size.
    box.SetSelStart(5); // the empty paragraph
    EXPECT_DOUBLE_EQ(box.SelFontSize(), 20);

    select(0, box.Text().size());
    box.SetSelColor(0xFFFFFF);
    box.SetSelAlignment(rtfRight);
    // The new text has other paragraphs than the old, yet colour, size and alignment must cover
    // both of them, not just the first.
    box.SetText("replaced\r\nin two paragraphs");
    select(0, box.Text().size());
    EXPECT_EQ(box.SelColor(), 0xFFFFFF);
    EXPECT_DOUBLE_EQ(box.SelFontSize(), 20);
    EXPECT_EQ(box.SelAlignment(), rtfRight);
    EXPECT_EQ(box.SelStart(), 0);
}

// --- paragraph format --------------------------------------------------------------------------

TEST_F(RichTextBoxTest, AlignmentAppliesToTheParagraphsTheSelectionTouches) {
    box.SetText("first\r\nsecond\r\nthird");
    // "second" takes positions 7 to 12 and "third" starts at 15, so a selection from 9 to 17
    // touches both without covering either. Alignment belongs to whole paragraphs, so both are
    // centred entirely.
    select(9, 8); // from inside "second" into "third"
    box.SetSelAlignment(rtfCenter);
    const struct {
        int pos, alignment;
    } expected[] = {{0, rtfLeft}, {9, rtfCenter}, {16, rtfCenter}};
    for (const auto& e : expected) {
        box.SetSelStart(e.pos);
        EXPECT_EQ(box.SelAlignment(), e.alignment) << e.pos;
    }
    // Reaches from the left-aligned first paragraph into the centred second one, so there is no
    // single alignment to report.
    select(0, 10);
    EXPECT_EQ(Try([&] { box.SelAlignment(); }).Number, 94);
    // Justified text is set through the paragraph alignment but can be read through SelAlignment
    // as well.
    box.SetParagraphAlignment(pfaJustify);
    EXPECT_EQ(box.SelAlignment(), rtfJustify);
    for (int bad : {-1, 3}) EXPECT_EQ(Try([&] { box.SetSelAlignment(bad); }).Number, 380);
    // The two setters treat a bad code differently: SetSelAlignment raises error 380, while
    // SetParagraphAlignment ignores it without an error.
    box.SetParagraphAlignment(9);
    EXPECT_EQ(box.ParagraphAlignment(), pfaJustify) << "an unknown code changes nothing";
}

// --- RTF ---------------------------------------------------------------------------------------

// The colour and alignment put back over a text after each change: only what lacks them changes,
// in one change and one undo step, and the user's caret and selection stay.
TEST_F(RichTextBoxTest, TheWholeFormatGoesOverWhatLacksItAndLeavesTheSelection) {
    // The lines start at 0, 9, 16 and 18. "two" becomes green and "three" right-aligned, so the
    // text starts with mixed colours and mixed alignments and has an empty paragraph at 16.
    box.SetText(QStringLiteral("one two\r\nthree\r\n\r\nfour"));
    select(4, 3);
    box.SetSelColor(0x00FF00);
    select(9, 0);
    box.SetParagraphAlignment(pfaRight);
    select(2, 7); // "e two\r\nt"
    // The RTF holds both the colours and the alignments, so one comparison after the undo covers
    // everything SetWholeFormat may have touched.
    const QString before = box.TextRTF();
    form.log.clear();

    box.SetWholeFormat(0x0000FF, pfaCenter);
    EXPECT_EQ(form.log, std::vector<QString>{"Change"}) << "one change, no move of the selection";
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 7);
    select(0, int(box.Text().size()));
    EXPECT_EQ(box.SelColor(), 0x0000FF);
    EXPECT_EQ(box.ParagraphAlignment(), pfaCenter) << "the empty paragraph too";

    form.log.clear();
    box.SetWholeFormat(0x0000FF, pfaCenter);
    // An empty optional means that this part of the format is left alone, so two of them ask for
    // nothing.
    box.SetWholeFormat(std::nullopt, std::nullopt);
    box.SetWholeFormat(0x0000FF, 9); // no alignment code: the alignment stays
    EXPECT_TRUE(form.log.empty()) << "nothing lacks them: no change, and no step to undo";
    box.Editor()->undo();
    EXPECT_EQ(box.TextRTF(), before) << "one undo takes the whole format back";

    // Only the alignment, or only the colour.
    box.SetWholeFormat(std::nullopt, pfaJustify);
    select(0, int(box.Text().size()));
    EXPECT_EQ(box.ParagraphAlignment(), pfaJustify);
    // The undo made "two" green again, and a call without a colour must not even that out.
    EXPECT_EQ(Try([&] { box.SelColor(); }).Number, 94) << "the colours stay mixed";

    // An emptied box: what is typed next takes the colour.
    box.SetText(QString());
    // With no character to carry it, the colour has to be kept for the next one typed. The key
    // press below goes through the editor, as a user's would.
    box.SetWholeFormat(0xFF0000, std::nullopt);
    uitest::key(box.Editor(), Qt::Key_X, QStringLiteral("x"));
    select(0, 1);
    EXPECT_EQ(box.SelColor(), 0xFF0000);
}

TEST_F(RichTextBoxTest, TextRtfRoundTripsEveryFormatExactly) {
    box.SetFont(font("DejaVu Sans", 11.25));
    // The text mixes what is hard to write as RTF: its own syntax characters, letters outside
    // ASCII, a tab, an empty paragraph and a character that takes two UTF-16 units. Positions
    // count those units, so "bold" starts at 23, "red" at 28 and " last" at 34.
    box.SetText(QString::fromUtf16(u"Caf\u00e9 {braces} \\ 5 \u20ac\r\n\r\nbold\tred \U0001F600 last"));
    select(0, 4);
    box.SetSelFontSize(9.75);
    box.SetSelFontName("DejaVu Serif");
    select(23, 4); // bold
    box.SetSelBold(true);
    box.SetSelUnderline(true);
    select(28, 3); // red
    box.SetSelColor(0x2040C0);
    box.SetSelItalic(true);
    box.SetSelStart(0);
    box.SetSelAlignment(rtfCenter);
    box.SetSelStart(25);
    box.SetParagraphAlignment(pfaJustify);

    const QString rtf = box.TextRTF();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.toStdString();
    EXPECT_EQ(box.TextRTF(), rtf) << "reading twice gives the same text";
    RichTextBox& other = *form.rtbOther;
    // Both boxes get the same font first, so that a difference in the RTF or in the formats can
    // only come from reading it.
    other.SetFont(box.Font());
    other.SetTextRTF(rtf);
    EXPECT_EQ(other.Text(), box.Text());
    EXPECT_EQ(other.TextRTF(), rtf);

    // The ranges include uniform stretches, the break of the empty paragraph (21, 2) and the whole
    // last paragraph (23, 16), which mixes formats, so that failing reads are compared too.
    const struct {
        int start, length;
    } ranges[] = {{0, 4}, {4, 10}, {23, 4}, {28, 3}, {23, 16}, {21, 2}};
    for (const auto& r : ranges) {
        select(r.start, r.length);
        other.SetSelStart(r.start);
        other.SetSelLength(r.length);
        // Both boxes must fail with the same error or return the same value. The values are read
        // again outside Try only when neither read failed, because a mixed selection would raise
        // its error there.
        const auto same = [&](auto read) {
            const ErrObject a = Try([&] { read(box); }), b = Try([&] { read(other); });
            EXPECT_EQ(a.Number, b.Number) << r.start;
            if (!a && !b) {
                EXPECT_EQ(read(box), read(other)) << r.start;
            }
        };
        same([](RichTextBox& b) { return b.SelFontName(); });
        same([](RichTextBox& b) { return b.SelFontSize(); });
        same([](RichTextBox& b) { return b.SelBold(); });
        same([](RichTextBox& b) { return b.SelItalic(); });
        same([](RichTextBox& b) { return b.SelUnderline(); });
        same([](RichTextBox& b) { return b.SelColor(); });
        same([](RichTextBox& b) { return b.ParagraphAlignment(); });
    }
}

TEST_F(RichTextBoxTest, RtfFromElsewhereIsReadForItsTextAndFormats) {
    box.SetFont(font("DejaVu Sans", 10));
    box.SetTextRTF(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}{\\f1\\froman DejaVu Serif;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\*\\generator Someone;}"
        "\\viewkind4\\uc1\\pard\\qc\\f1\\fs28 Caf\\'e9 {\\b bold}\\b0  \\cf1 red\\cf0\\line next\\par\n"
        "\\pard\\u8364?\\~10 {\\*\\unknown skipped}\\i it\\i0\\par\n}");
    EXPECT_EQ(box.Text(), QString::fromUtf16(u"Caf\u00e9 bold red\u2028next\r\n\u20ac\u00a010 it"));
    select(0, 4);
    EXPECT_EQ(box.SelFontName(), "DejaVu Serif");
    // \fs counts half points, so \fs28 is 14 points.
    EXPECT_DOUBLE_EQ(box.SelFontSize(), 14);
    EXPECT_EQ(box.SelAlignment(), rtfCenter);
    select(5, 4);
    EXPECT_TRUE(box.SelBold());
    select(10, 3);
    EXPECT_FALSE(box.SelBold());
    EXPECT_EQ(box.SelColor(), 0x0000FF);
    // Position 21 lies in the second paragraph, where \pard has taken back the centring of the
    // first.
    select(21, 3);
    EXPECT_EQ(box.SelAlignment(), rtfLeft);
    EXPECT_EQ(box.SelFontName(), "DejaVu Serif") << "\\pard keeps the character format";
    select(25, 2);
    EXPECT_TRUE(box.SelItalic());

    // Text that does not start as RTF is taken as plain text and raises no error.
    box.SetTextRTF("not rtf\r\nat all");
    EXPECT_EQ(box.Text(), "not rtf\r\nat all");
}

// --- lines -------------------------------------------------------------------------------------

TEST_F(RichTextBoxTest, ALongParagraphWrapsAtTheBoxWidthWhileTheBoxIsHidden) {
    // The wrap must be known before the widget has ever been on screen, so the test makes sure
    // that nothing has shown it yet.
    ASSERT_FALSE(box.widget()->isVisible());
    box.SetFont(font("DejaVu Sans", 10));
    box.SetText(kLong);
    const int n = kLong.size();
    EXPECT_EQ(box.GetLineFromChar(0), 0);
    int previous = 0;
    // Going through the positions one by one finds a skipped line as well as a step back, which
    // checking the two ends would miss.
    for (int i = 1; i <= n; ++i) {
        const int line = box.GetLineFromChar(i);
        EXPECT_TRUE(line == previous || line == previous + 1) << "lines grow one at a time, at " << i;
        previous = line;
    }
    const int lines = box.LineCount();
    EXPECT_GT(lines, 3);
    EXPECT_EQ(box.GetLineFromChar(n), lines - 1);
    EXPECT_EQ(box.GetLineFromChar(n + 50), lines - 1) << "past the end: the last line";
    EXPECT_EQ(Try([&] { box.GetLineFromChar(-1); }).Number, 380);

    // Every line starts after a blank: words are not broken while they fit.
    for (int start : lineStarts(box)) EXPECT_EQ(kLong[start - 1], u' ') << start;

    // A second paragraph starts on the line after the first one's last.
    box.SetText(kLong + "\r\n" + kLong);
    // n and n + 1 are the two characters of the break, so the second paragraph starts at n + 2.
    // Both paragraphs are the same text and wrap alike, hence twice the lines, with 2n + 2 as the
    // end of the text.
    EXPECT_EQ(box.GetLineFromChar(n + 1), lines - 1) << "the break ends the first paragraph's last line";
    EXPECT_EQ(box.GetLineFromChar(n + 2), lines);
    EXPECT_EQ(box.LineCount(), 2 * lines);
    EXPECT_EQ(box.GetLineFromChar(2 * n + 2), 2 * lines - 1);
    box.SetText(kLong);

    box.SetWidth(box.Width() * 2);
    EXPECT_LT(box.LineCount(), lines);
    form.Show();
    ASSERT_TRUE(uitest::waitFor([&] { return box.widget()->isVisible(); }));
    // Taken while the box is visible and compared after hiding it, at the same width and with the
    // same text, so that visibility is all that differs.
    const auto shown = lineStarts(box);
    form.Hide();
    EXPECT_EQ(lineStarts(box), shown) << "shown or hidden, the same wrap";
}

TEST_F(RichTextBoxTest, LinesOfBreaksWrapsAndTheLastPosition) {
    box.SetFont(font("DejaVu Sans", 10));
    box.SetText("ab\r\ncd\r\n\r\nef");
    const int expected[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3, 3};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(box.GetLineFromChar(i), expected[i]) << i;
    EXPECT_EQ(box.LineCount(), 4);

    // "Hello world" in a box wide enough for "Hello " only: the blank ends the first line.
    QFontMetricsF fm(font("DejaVu Sans", 10));
    const double helloWidth = fm.horizontalAdvance("Hello "), fullWidth = fm.horizontalAdvance("Hello world");
    // Halfway between the two widths leaves room for rounding on either side: "Hello " surely fits
    // and the whole text surely does not. The metrics are in pixels, the box takes twips.
    box.SetWidth((helloWidth + (fullWidth - helloWidth) / 2) * TwipsPerPixelX());
    box.SetText("Hello world");
    EXPECT_EQ(box.GetLineFromChar(5), 0);
    EXPECT_EQ(box.GetLineFromChar(6), 1);
    EXPECT_EQ(lineStarts(box), std::vector<int>{6});

    // The width of 300 twips is far too small for the text, so the single line can only come from
    // wrapping being off.
    box.SetScrollBars(vbHorizontal);
    box.SetWidth(300);
    EXPECT_EQ(box.LineCount(), 1) << "with a horizontal scroll bar lines stay whole";
}

TEST_F(RichTextBoxTest, ABoxTwiceAsWideWithAFontTwiceAsLargeBreaksAtTheSameWords) {
    RichTextBox& wide = *form.rtbOther; // 6000 twips, the other 3000
    // Screen fonts come in whole pixels: 12 and 24 pixels.
    const double pointsPer12Pixels = 12 * TwipsPerPixelY() / 20;
    for (const char* family : {"DejaVu Sans", "Liberation Serif"}) {
        box.SetFont(font(family, pointsPer12Pixels));
        wide.SetFont(font(family, 2 * pointsPer12Pixels));
        box.SetText(kLong + "\r\n" + kLong);
        wide.SetText(box.Text());
        EXPECT_GT(box.LineCount(), 4);
        EXPECT_EQ(lineStarts(box), lineStarts(wide)) << family;
    }
}

TEST_F(RichTextBoxTest, TheVerticalBarAndTheBorderNarrowTheWrapWidth) {
    // The steps add up: each setting stays in force for the next, so the border and then the
    // scroll bar each have to take something off the width left before. At 15 twips to the pixel
    // the bare width is 200.
    const int bare = box.WrapWidthPixels();
    EXPECT_EQ(bare, int(std::lround(3000 / TwipsPerPixelX())));
    box.SetBorderStyle(1);
    const int framed = box.WrapWidthPixels();
    EXPECT_LT(framed, bare);
    box.SetScrollBars(vbVertical);
    EXPECT_LT(box.WrapWidthPixels(), framed);
    box.SetMultiLine(false);
    // A single-line box does not wrap, so its wrap width is 0 even with the border and the bar
    // still set.
    EXPECT_EQ(box.WrapWidthPixels(), 0);
}

} // namespace

namespace {

using namespace platform;

// The content set in one go reads back whole before and after the document takes it, with one
// Change; a shown layout paints and answers the lines until the text changes.
TEST_F(RichTextBoxTest, ContentSetInOneGoReadsBackWholeAndAShownLayoutLastsUntilTheTextChanges) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(9.5);
    f.setBold(true);
    form.log.clear();
    box.SetContent(QStringLiteral("one two\r\nthree"), f, 0x0000FF, pfaJustify);
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), QStringLiteral("Change")), 1);
    EXPECT_EQ(box.Text(), QStringLiteral("one two\r\nthree"));
    EXPECT_EQ(box.Font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(box.Font().bold());

    // Made from the box's own text, because ShowLayout accepts only a layout of the text the box
    // holds. The width of 100 twips is so small that the lines cannot be the box's own.
    auto layout = std::make_shared<const TextLayout>(box.Text(), TextStyle{QStringLiteral("DejaVu Sans"), 9.5, true}, 100);
    box.ShowLayout(layout, Qt::blue);
    EXPECT_EQ(box.ShownLayout(), layout);
    EXPECT_EQ(box.LineCount(), layout->LineCount());   // the layout's lines, 100 twips wide
    EXPECT_GT(box.LineCount(), 3);

    // The caret of a pending content is at the start: asking for it, or putting it there, fills nothing.
    const auto filled = [&] { return !qobject_cast<QTextEdit*>(box.widget())->document()->isEmpty(); };
    // Looks straight into the Qt document, since the box answers Text() correctly whether or not
    // the document has taken the content yet.
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
    box.SetSelStart(0);
    box.SetSelLength(0);
    EXPECT_FALSE(filled());

    // Reading the formats fills the document: every paragraph justified, the colour and font throughout.
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
    EXPECT_EQ(box.SelColor(), 0x0000FF);
    EXPECT_TRUE(box.SelBold());
    EXPECT_DOUBLE_EQ(box.SelFontSize(), 9.5);
    EXPECT_EQ(box.ParagraphAlignment(), pfaJustify);
    EXPECT_TRUE(filled());
    EXPECT_EQ(box.Text(), QStringLiteral("one two\r\nthree"));
    // Filling the document leaves the text as it was, so the layout must survive it.
    EXPECT_EQ(box.ShownLayout(), layout);

    // A layout of another text is refused; a new text lets the shown one go.
    box.ShowLayout(std::make_shared<const TextLayout>(QStringLiteral("other"), TextStyle{}, 100), Qt::black);
    // The refused call also lets go of the layout that was shown before it, so the box is back to
    // its own lines.
    EXPECT_FALSE(box.ShownLayout());
    box.ShowLayout(layout, Qt::blue);
    box.SetText(QStringLiteral("changed"));
    EXPECT_FALSE(box.ShownLayout());
    EXPECT_EQ(box.LineCount(), 1);
}

} // namespace

namespace {

using namespace platform;

// A box that edits over a layout breaking otherwise than its own wrapping would: the box is wide
// enough for every paragraph on one line, the layout (scaled up to the box) holds "aaa " but not
// "aaa bbb". Layout lines "aaa ", "bbb", "c", "ddd ", "eee" start at 0, 4, 9, 12 and 16.
class EditOverLayoutTest : public RichTextBoxTest {
protected:
    // Order matters at one point: the text is set before the layout is shown, because a new text
    // drops the shown layout. The box's font is smaller than the layout's, which helps to keep its
    // own paragraphs on one line.
    void SetUp() override {
        box.SetHeight(6000);
        box.SetFont(font("DejaVu Sans", 8));
        box.SetText(kText);
        box.SetBackColor(0xFFFFFF);
        const TextStyle style{QStringLiteral("DejaVu Sans"), 12};
        // An empty layout used just for measuring text in this style; its width of 0 plays no part
        // in that.
        const TextLayout probe(QString(), style, 0);
        // Halfway between the widths of "aaa" and "aaa bbb", so that the break falls after the
        // blank whatever the exact font metrics. If they measured 300 and 700 twips, the layout
        // would be 500 wide.
        const double width = (probe.TextWidthTwips("aaa") + probe.TextWidthTwips("aaa bbb")) / 2;
        layout = std::make_shared<const TextLayout>(kText, style, width);
        box.SetEditsOverLayout(true);
        box.ShowLayout(layout, Qt::black);
        QPalette palette = box.Editor()->palette();
        // A fixed colour, so that the pixel tests do not depend on the desktop's theme.
        palette.setColor(QPalette::Highlight, kHighlight);
        palette.setColor(QPalette::HighlightedText, Qt::white);
        box.Editor()->setPalette(palette);
    }
    void TearDown() override {
        // The flash time belongs to the whole application, so a test that changes it would
        // otherwise change the caret in later tests too.
        QApplication::setCursorFlashTime(m_flashTime);
        RichTextBoxTest::TearDown();
    }

    static inline const QString kText = QStringLiteral("aaa bbb\r\nc\r\nddd eee");
    static inline const QColor kHighlight{0, 0, 200};
    std::shared_ptr<const TextLayout> layout;

    QWidget* viewport() const { return box.Editor()->viewport(); }
    // Pixels per twip of the layout, which is stretched to the full width of the viewport. A
    // viewport of 200 pixels over a layout of 500 twips gives 0.4, so x = 250 in the layout is
    // pixel 100.
    double scale() const { return viewport()->width() / layout->WidthTwips(); }
    // Where the layout shows a position's caret, at the middle of its line, in viewport pixels.
    QPoint at(int pos) const {
        const QRectF r = layout->CursorRect(pos);
        return QPoint(qRound(r.x() * scale()), qRound(r.center().y() * scale()));
    }
    void drag(QPoint to) {
        // In a Qt move event no button is the cause, while the held left button is listed in the
        // button state. Without that state it would be a mere hover and select nothing.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &move);
    }
    void key(int qtKey, Qt::KeyboardModifiers mods = {}) { uitest::key(box.Editor(), qtKey, {}, mods); }
    std::pair<int, int> selection() const { return {box.SelStart(), box.SelLength()}; }
    // Keys pressed one after the other, each followed by the selection it should leave.
    struct KeyStep {
        int key;
        Qt::KeyboardModifiers mods;
        int start, length;
        const char* what;
    };
    // Each step starts from the selection the one before left, so one wrong step can make the
    // following ones fail too. The selection is given by its lower end and length, whichever end
    // the caret is on.
    void press(std::initializer_list<KeyStep> steps, const char* context = "") {
        for (const KeyStep& s : steps) {
            key(s.key, s.mods);
            EXPECT_EQ(selection(), std::make_pair(s.start, s.length)) << s.what << " at " << s.start << context;
        }
    }

private:
    // Read when the fixture is constructed, before a test body can change it.
    const int m_flashTime = QApplication::cursorFlashTime();
};

TEST_F(EditOverLayoutTest, TheMouseGoesByTheLayoutsLines) {
    ASSERT_EQ(layout->LineCount(), 5);
    // Five lines against three: a click or key that went by the box's own wrapping would end up
    // elsewhere, so the tests can tell the two apart.
    ASSERT_EQ(box.Editor()->document()->lineCount(), 3) << "the box's own wrapping keeps each paragraph on one line";
    uitest::click(viewport(), at(6));
    EXPECT_EQ(selection(), std::make_pair(6, 0)) << "the second layout line";
    uitest::click(viewport(), at(13));
    EXPECT_EQ(selection(), std::make_pair(13, 0));
    // The first line holds "aaa " and breaks after the blank at 3. Position 4 already shows at the
    // start of the second line, so a click out here has to stop at 3.
    uitest::click(viewport(), QPoint(viewport()->width() - 1, at(0).y()));
    EXPECT_EQ(selection(), std::make_pair(3, 0)) << "right of a wrapped line: before its blank";

    uitest::mouse(viewport(), QEvent::MouseButtonPress, at(1));
    // From 1 to 9 are "aa bbb" and the two characters of the break, 8 in all.
    drag(at(9));
    uitest::mouse(viewport(), QEvent::MouseButtonRelease, at(9));
    EXPECT_EQ(selection(), std::make_pair(1, 8)) << "a drag selects across lines and the break";
    // The anchor is still at 1 from the drag, so extending to 16 selects 15 characters.
    uitest::mouse(viewport(), QEvent::MouseButtonPress, at(16), Qt::LeftButton, Qt::ShiftModifier);
    uitest::mouse(viewport(), QEvent::MouseButtonRelease, at(16), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::make_pair(1, 15)) << "Shift extends from the anchor";

    uitest::doubleClick(viewport(), at(5));
    EXPECT_EQ(box.SelText(), "bbb");
    EXPECT_EQ(box.SelStart(), 4);
}

TEST_F(EditOverLayoutTest, UpAndDownKeepTheCaretsXAndHomeAndEndGoToTheLayoutLinesEnds) {
    box.SetSelStart(6); // "bb|b"
    // With Shift the caret is at start plus length as long as it is after the anchor: from anchor
    // 1 it goes to 5, 7 and 10. Up and Down aim for the x of the last move that was not vertical,
    // which is why the short line "c" does not pull the caret left for good.
    press({
        {Qt::Key_Down, {}, 10, 0, "to the end of the short line \"c\""},
        {Qt::Key_Down, {}, 14, 0, "the x of \"bb\" is kept: \"dd|d\""},
        {Qt::Key_Down, {}, 18, 0, "\"ee|e\""},
        {Qt::Key_Down, {}, 18, 0, "the last line keeps the caret"},
        {Qt::Key_Up, {}, 14, 0, ""},
        {Qt::Key_Up, {}, 10, 0, ""},
        {Qt::Key_Up, {}, 6, 0, ""},
        {Qt::Key_Up, {}, 2, 0, ""},
        {Qt::Key_Up, {}, 2, 0, "the first line keeps the caret"},
        {Qt::Key_End, {}, 3, 0, "a wrapped line's end, before the blank it broke at"},
        {Qt::Key_Home, {}, 0, 0, ""},
        {Qt::Key_Right, {}, 1, 0, "a horizontal move"},
        {Qt::Key_Down, Qt::ShiftModifier, 1, 4, "from the new x, extending"},
        {Qt::Key_End, Qt::ShiftModifier, 1, 6, "a paragraph's last line ends before its break"},
        {Qt::Key_Down, Qt::ShiftModifier, 1, 9, "from the x of the end of \"bbb\""},
        {Qt::Key_Down, {}, 15, 0, "that x kept: \"ddd|\""},
        {Qt::Key_Home, Qt::ShiftModifier, 12, 3, ""},
        {Qt::Key_End, {}, 15, 0, ""},
        {Qt::Key_End, Qt::ControlModifier, 19, 0, "Ctrl+End stays the editor's: the end of the text"},
        {Qt::Key_Home, {}, 16, 0, "the last line"},
        {Qt::Key_Home, Qt::ControlModifier, 0, 0, ""},
    });
}

// The box's document lays nothing out while the layout is shown; the keys that go by characters and
// words move and edit as they do in the plain box.
TEST_F(EditOverLayoutTest, CharacterAndWordKeysMoveAndEditAsInThePlainBox) {
    for (bool over : {true, false}) {
        box.SetEditsOverLayout(over);
        // The first pass leaves the text edited, so it is set again here. This must come before
        // ShowLayout, which refuses a layout of a different text.
        box.SetText(kText);
        box.ShowLayout(layout, Qt::black);
        box.SetSelStart(5); // "b|bb"
        press(
            {
            {Qt::Key_Right, {}, 6, 0, ""},
            {Qt::Key_Right, {}, 7, 0, "the end of \"bbb\""},
            {Qt::Key_Right, {}, 9, 0, "over the break"},
            {Qt::Key_Left, {}, 7, 0, "back over it"},
            {Qt::Key_Left, Qt::ShiftModifier, 6, 1, "extending"},
            {Qt::Key_Right, Qt::ControlModifier, 7, 0, "the paragraph's end"},
            {Qt::Key_Right, Qt::ControlModifier, 9, 0, "the next word"},
            {Qt::Key_Right, Qt::ControlModifier, 10, 0, ""},
            {Qt::Key_Left, Qt::ControlModifier, 9, 0, "the word before"},
            {Qt::Key_Left, Qt::ControlModifier, 7, 0, ""},
            {Qt::Key_Left, Qt::ControlModifier, 4, 0, ""},
            },
            over ? " over the layout" : "");
        // From "b|bb", Delete takes the letter at 5 and Backspace the one at 4, which leaves one
        // "b" and the caret at 4.
        box.SetSelStart(5);
        key(Qt::Key_Delete);
        key(Qt::Key_Backspace);
        EXPECT_EQ(box.Text(), QStringLiteral("aaa b\r\nc\r\nddd eee"));
        EXPECT_EQ(selection(), std::make_pair(4, 0));
    }
}

// The box shows the whole text: Page Down and Page Up go to its last and first lines, the caret's x kept.
TEST_F(EditOverLayoutTest, PageKeysGoToTheLastAndFirstLines) {
    box.SetSelStart(6); // "bb|b"
    key(Qt::Key_PageDown);
    EXPECT_EQ(selection(), std::make_pair(18, 0)) << "\"ee|e\"";
    // The anchor stays at 18 and the caret goes to 2, so the 16 characters between them are
    // selected.
    key(Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::make_pair(2, 16)) << "\"aa|a\", extending";
}

// A key over a shown layout repaints what it changed: the edited line and the caret's old and new
// places, not the lines above; the picture is then the one a whole paint gives.
TEST_F(EditOverLayoutTest, AKeyRepaintsTheLinesItChanged) {
    form.rtbOther->SetVisible(false); // it would hide the box's lower half
    form.Show();
    box.Editor()->setFocus();
    // Replaces the handler that writes the log. An edit drops the shown layout, so a new one is
    // built from the old one and the changed text and shown again. The fixture's layout is
    // replaced along with it, so that at() measures what is on screen.
    box.Change = [&] {
        layout = std::make_shared<const TextLayout>(*layout, box.Text());
        box.ShowLayout(layout, Qt::black);
        box.Refresh();
    };
    QCoreApplication::processEvents();
    struct Regions : QObject {
        QRegion painted;
        // Adds up the regions of the paint events and returns false, so that the viewport still
        // gets and handles them.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } regions;
    viewport()->installEventFilter(&regions);
    box.SetSelStart(19);
    QCoreApplication::processEvents();
    // Moving the caret to the end caused paints of its own; they are handled and forgotten here,
    // so that the region holds just what the key press painted.
    regions.painted = QRegion();
    uitest::key(box.Editor(), Qt::Key_X, QStringLiteral("x"));
    QCoreApplication::processEvents();
    viewport()->removeEventFilter(&regions);
    ASSERT_EQ(box.Text(), kText + u'x');
    // A paragraph that Qt has never laid out has no lines, so zero throughout shows that the
    // document did no layout work for the edit.
    for (QTextBlock b = box.Editor()->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.layout()->lineCount(), 0) << "the box's own document laid out paragraph " << b.blockNumber();
    // One style means lines of equal height, so the total divided by their number will do. 4.5
    // lines down is the middle of the fifth line, where the "x" went; the area 2.5 lines high
    // covers the first two lines and half of the third.
    const double lineHeight = layout->HeightTwips() / layout->LineCount() * scale();
    EXPECT_TRUE(regions.painted.contains(at(20))) << "the new caret";
    EXPECT_TRUE(regions.painted.contains(QPoint(2, int(4.5 * lineHeight)))) << "the edited line";
    EXPECT_FALSE(regions.painted.intersects(QRect(0, 0, viewport()->width(), int(2.5 * lineHeight))))
        << "the lines above the one before the edit's";

    // What the screen shows (painted, not drawn anew for the look).
    const auto shown = [&] {
        QCoreApplication::processEvents();
        const QPoint at = viewport()->mapToGlobal(QPoint(0, 0));
        return viewport()->screen()->grabWindow(0, at.x(), at.y(), viewport()->width(), viewport()->height()).toImage();
    };
    const QImage partly = shown();
    // Forces a paint of the whole viewport. If the key press had left stale pixels anywhere, this
    // second picture would differ from the first.
    viewport()->update();
    EXPECT_EQ(shown(), partly);
}

// The viewport shows the selection where the layout puts it, over the box's background.
TEST_F(EditOverLayoutTest, TheSelectionIsPaintedWhereTheLayoutShowsIt) {
    form.Show();
    // The selection runs from 5 to 13, so it starts and ends inside a word and covers one line and
    // two breaks completely.
    box.SetSelStart(5);
    box.SetSelLength(8); // "bb", the break, "c", the break and "d"
    QImage shot = viewport()->grab().toImage();
    // Near the top of a position's line, above the letters.
    const auto pixel = [&](int pos, int dx = 0) {
        const QRectF r = layout->CursorRect(pos);
        return QColor(shot.pixel(qRound(r.x() * scale()) + dx, int((r.top() + r.height() * 0.08) * scale())));
    };
    const QColor white(Qt::white);
    EXPECT_EQ(pixel(6), kHighlight) << "in \"bbb\"";
    EXPECT_EQ(pixel(4, 2), white) << "before the selection on its line";
    EXPECT_EQ(pixel(2), white) << "the line above at the same x";
    // A break has no letters, so its selection shows as a strip to the right of the line's text.
    EXPECT_EQ(pixel(7, 2), kHighlight) << "the selected break after \"bbb\"";
    EXPECT_EQ(pixel(9, 2), kHighlight) << "the next line \"c\"";
    EXPECT_EQ(pixel(10, 2), kHighlight) << "its break";
    EXPECT_EQ(pixel(12, 2), kHighlight) << "\"d\"";
    EXPECT_EQ(pixel(14), white) << "after the selection";

    box.SetEditsOverLayout(false);
    shot = viewport()->grab().toImage();
    EXPECT_EQ(pixel(6), white) << "without the opt-in the shown layout is drawn without the selection";
}

// A paint draws only the lines it shows: a part of the viewport painted alone looks as it does in a
// paint of the whole.
TEST_F(RichTextBoxTest, APaintOfPartOfALongShownLayoutShowsItsLines) {
    QString text;
    for (int k = 0; k < 40; ++k) text += QStringLiteral("line %1 of a long text\r\n").arg(k);
    // Tall enough for all forty lines, so that the grab of the whole viewport holds each line
    // compared below.
    box.SetHeight(40000);
    box.SetText(text);
    box.SetBackColor(0xFFFFFF);
    const auto shown = std::make_shared<const TextLayout>(text, TextStyle{QStringLiteral("DejaVu Sans"), 12}, 3000);
    box.SetEditsOverLayout(true);
    box.ShowLayout(shown, Qt::black);
    form.Show();
    QWidget* viewport = box.Editor()->viewport();
    const double scale = viewport->width() / shown->WidthTwips();
    const QImage whole = viewport->grab().toImage();
    for (const int line : {0, 17, 38}) {
        const QRectF r = shown->CursorRect(shown->LineStart(line));
        const QRect band(0, int(r.top() * scale), viewport->width(), int(r.height() * scale));
        const QImage part = viewport->grab(band).toImage();
        // Comparing alone would also pass if both pictures were blank, so the check after it looks
        // for dark pixels in the band.
        EXPECT_EQ(part, whole.copy(band)) << "line " << line;
        EXPECT_TRUE(std::any_of(reinterpret_cast<const QRgb*>(part.constBits()),
                                reinterpret_cast<const QRgb*>(part.constBits()) + part.width() * part.height(),
                                [](QRgb p) { return qGray(p) < 128; }))
            << "line " << line << " shows letters";
    }
}

TEST_F(EditOverLayoutTest, TheCaretShowsWhileTheEditorHasTheFocusAndIsNotLocked) {
    QApplication::setCursorFlashTime(0); // a steady caret
    form.Show();
    // The other box gets the focus first; otherwise the press below could not show that it brings
    // the focus over.
    form.rtbOther->Editor()->activateWindow();
    form.rtbOther->Editor()->setFocus();
    ASSERT_TRUE(uitest::waitFor([&] { return form.rtbOther->Editor()->hasFocus(); }));
    uitest::click(viewport(), at(10));
    EXPECT_TRUE(box.Editor()->hasFocus()) << "a press gives the editor the focus";
    ASSERT_EQ(box.SelStart(), 10);
    const QRectF r = layout->CursorRect(10);
    // Position 10 is the end of "c", with no letter to its right. Black at this spot is therefore
    // the caret and not ink of the text.
    const int x = int(std::floor(r.x() * scale())), y = int(r.center().y() * scale());
    // Grabs the viewport anew on each call, so it can be polled while the caret blinks.
    const auto caretShown = [&] { return QColor(viewport()->grab().toImage().pixel(x, y)) == QColor(Qt::black); };
    EXPECT_TRUE(caretShown());
    box.SetLocked(true);
    EXPECT_FALSE(caretShown());
    box.SetLocked(false);
    EXPECT_TRUE(caretShown());

    QApplication::setCursorFlashTime(100);
    box.Editor()->clearFocus(); // the next focus blinks
    box.Editor()->setFocus();
    ASSERT_TRUE(box.Editor()->hasFocus());
    // Both waits are needed: the caret has to go and then come back. The first alone would also
    // pass for a caret that had simply vanished.
    EXPECT_TRUE(uitest::waitFor([&] { return !caretShown(); })) << "the caret blinks";
    EXPECT_TRUE(uitest::waitFor([&] { return caretShown(); }));
    // Steady again before the focus goes, so that the last check cannot pass merely because the
    // caret was in the dark half of a blink.
    QApplication::setCursorFlashTime(0);
    box.Editor()->clearFocus();
    EXPECT_FALSE(caretShown());
}

} // namespace
