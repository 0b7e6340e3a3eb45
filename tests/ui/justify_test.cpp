// Justifying the paragraphs of a rich-text box: only the paragraphs the selection touches, or the
// caret's paragraph, and laid out to the full width.
#include "ui/justify.h"

#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

using platform::RichTextBox;

// The box is 4500 twips wide in a 6000 twip client area, so lines wrap at the box's own width. The
// handler assigned to Change counts the notifications, which lets a test tell a real format change
// from a call that did nothing.
struct JustifyForm : platform::FormOf<JustifyForm> {
    JustifyForm() : FormOf("frmJustify") {}
    RichTextBox* rtbText = nullptr;
    int changes = 0;
    void CreateControls() override {
        SetClientSizeTwips(6000, 6000);
        Create(rtbText, "rtbText");
        rtbText->Move(0, 0, 4500, 6000);
        rtbText->SetBorderStyle(0);
        rtbText->Change = [this] { ++changes; };
    }
};

const QString kParagraph = QStringLiteral(
    "Pictures of the long summer evening by the lake, with the boats coming in and the children "
    "running along the shore until the light fades.");

class JustifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFont f("DejaVu Sans");
        f.setPointSizeF(10);
        box.SetFont(f);
        box.SetText(kParagraph + "\r\n" + kParagraph + "\r\n" + kParagraph);
        // Counting starts after the font and text are set, so a test sees only the changes it
        // makes itself.
        form.changes = 0;
    }
    void TearDown() override { platform::UnloadAllForms(); }

    // The paragraph-format alignment of each paragraph (moves the caret).
    std::vector<int> codes() {
        std::vector<int> out;
        for (int p = 0; p < 3; ++p) {
            // Each break is the two characters "\r\n", so paragraph p starts at p * (size + 2).
            // The extra 1 puts the caret inside the paragraph, clear of the break before it.
            box.SetSelStart(p * (kParagraph.size() + 2) + 1);
            out.push_back(box.ParagraphAlignment());
        }
        return out;
    }
    // Where the last word of the paragraph's first line ends, in pixels from the left.
    double firstLineEnd(int paragraph) {
        const QTextBlock b = box.Editor()->document()->findBlockByNumber(paragraph);
        box.LineCount(); // lays the text out
        const QTextLine line = b.layout()->lineAt(0);
        // A wrapped line's text range includes the space it broke at, so the end steps back to the
        // last visible character before being measured.
        int end = line.textStart() + line.textLength();
        while (end > line.textStart() && b.text()[end - 1] == u' ') --end;
        return line.cursorToX(end);
    }
    void select(int start, int length) {
        box.SetSelStart(start);
        box.SetSelLength(length);
    }

    JustifyForm& form = JustifyForm::Get();
    // Members initialize in declaration order, so form must stay above box, which dereferences the
    // control that form holds.
    RichTextBox& box = *form.rtbText;
    const int p2 = kParagraph.size() + 2; // where the second paragraph starts
};

TEST_F(JustifyTest, JustifiesOnlyTheParagraphsTheSelectionTouches) {
    ASSERT_GE(box.LineCount(), 6) << "every paragraph wraps";
    // With p2 as the second paragraph's start, the selection at p2 - 5 of length 10 takes the last
    // three characters of the first paragraph, the two break characters and five of the second, so
    // both become 4. The whole text is three paragraphs and two breaks, hence 3 * p2 - 2.
    const struct {
        const char* what;
        int start, length;
        std::vector<int> codes;
    } cases[] = {
        {"the caret's paragraph", p2 + 10, 0, {1, 4, 1}},
        {"a selection inside one paragraph", p2 + 5, 20, {1, 4, 1}},
        {"a selection over a break", p2 - 5, 10, {4, 4, 1}},
        {"the caret on the break's first character", p2 - 2, 0, {4, 1, 1}},
        {"everything", 0, 3 * p2 - 2, {4, 4, 4}},
    };
    for (const auto& c : cases) {
        // Every case starts from all three paragraphs at 1, so nothing carries over from the case
        // before.
        select(0, 3 * p2);
        box.SetParagraphAlignment(1);
        select(c.start, c.length);
        modJustifyRichTextBox::SetAlignment(box, 4);
        // The selection has to be checked before codes() runs, because that moves the caret.
        EXPECT_EQ(box.SelStart(), c.start) << "the selection stays: " << c.what;
        EXPECT_EQ(box.SelLength(), c.length) << c.what;
        EXPECT_EQ(codes(), c.codes) << c.what;
    }
}

TEST_F(JustifyTest, AJustifiedLineReachesTheFullWidthAndALeftOneDoesNot) {
    select(p2, 5);
    modJustifyRichTextBox::SetAlignment(box, 4);
    const double width = box.WrapWidthPixels();
    EXPECT_NEAR(firstLineEnd(1), width, 1.0);
    EXPECT_LT(firstLineEnd(0), width - 2.0) << "the left-aligned paragraph keeps its ragged edge";
    // The last line of a justified paragraph stays as it is.
    const QTextBlock b = box.Editor()->document()->findBlockByNumber(1);
    const QTextLine last = b.layout()->lineAt(b.layout()->lineCount() - 1);
    EXPECT_LT(last.cursorToX(last.textStart() + last.textLength()), width - 2.0);
}

TEST_F(JustifyTest, TheOtherCodesAlignAndUnknownOnesChangeNothing) {
    box.SetSelStart(p2 + 3);
    // The cases share one paragraph and run in order: 1 comes just before the unknown codes, so an
    // unchanged paragraph reads 1. 65540 is 65536 + 4, which would pass for 4 if the code were cut
    // to 16 bits.
    const struct {
        int32_t code;
        int expected;
    } cases[] = {{2, 2}, {3, 3}, {4, 4}, {1, 1}, {0, 1}, {5, 1}, {-1, 1}, {65540, 1}};
    for (const auto& c : cases) {
        modJustifyRichTextBox::SetAlignment(box, c.code);
        EXPECT_EQ(box.ParagraphAlignment(), c.expected) << c.code;
    }
    box.SetSelStart(p2 + 3);
    EXPECT_EQ(box.SelAlignment(), platform::rtfLeft);
}

TEST_F(JustifyTest, JustifyingIsAFormatChangeTheBoxReports) {
    box.SetSelStart(3);
    modJustifyRichTextBox::SetAlignment(box, 4);
    EXPECT_EQ(form.changes, 1);
    modJustifyRichTextBox::SetAlignment(box, 4);
    EXPECT_EQ(form.changes, 1) << "already justified: no change";
}

TEST_F(JustifyTest, ABoxThatIsGoneIsLeftAlone) {
    // The cast gives the null pointer the box's type; the call has to return without using it.
    modJustifyRichTextBox::SetAlignment(static_cast<RichTextBox*>(nullptr), 4);
    box.SetSelStart(3);
    box.Disposing();
    modJustifyRichTextBox::SetAlignment(box, 4);
    EXPECT_EQ(box.ParagraphAlignment(), 1);
}

} // namespace
