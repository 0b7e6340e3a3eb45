#include "document/text_markup.h"

#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"

#include <QCoreApplication>
#include <QFont>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modGlobal;

const QString kEuro = QString(QChar(0x20AC));

TEST(StringToXMLTest, LineBreaksBlankLinesAndTheEuroSignRoundTrip) {
    const struct {
        QString plain, stored, readBack;
    } cases[] = {
        {"a\r\nb", "a<RETURN/>b", "a\r\nb"},
        {"a\r\n\r\n\r\nb", "a<RETURN/><RETURN_BLANK/><RETURN_BLANK/>b", "a\r\n\r\n\r\nb"},
        {"\r\na", "<RETURN_BLANK/>a", "\r\na"},
        {"\r\n\r\na", "<RETURN_BLANK/><RETURN_BLANK/>a", "\r\n\r\na"},
        {"a\r\n\r\n", "a", "a"},                                  // trailing breaks are dropped
        {"a\r\n \r\nb", "a<RETURN/><RETURN_BLANK/>b", "a\r\n\r\nb"}, // a line of one blank comes back empty
        {"a\r\n \r\n \r\nb", "a<RETURN/><RETURN_BLANK/> <RETURN/>b", "a\r\n\r\n \r\nb"}, // replaced text is not looked at again
        {"5 " + kEuro, "5 <EURO/>", "5 " + kEuro},                // blanks stay blanks here
        {kEuro, "<EURO/>", kEuro},
        {"a\rb\nc", "a\rb\nc", "a\rb\nc"},                       // a lone CR or LF is an ordinary character
        {"\r\n", "", ""},
        {"", "", ""},
        {"x<NBSP/>y<SOFT_RETURN/>z", "x<NBSP/>y<SOFT_RETURN/>z", "x<NBSP/>y<SOFT_RETURN/>z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringToXML(c.plain), c.stored) << c.plain.toStdString();
        EXPECT_EQ(XMLToString(c.stored), c.readBack) << c.stored.toStdString();
    }
}

TEST(GetSoftReturnTagsTest, BothSoftWrapTagsBecomeBlanks) {
    EXPECT_EQ(GetSoftReturnTags("ab<SOFT_RETURN/>cd<NBSP/>e<RETURN/>f"), QStringLiteral("ab cd e<RETURN/>f"));
    EXPECT_EQ(GetSoftReturnTags("<NBSP/><NBSP/>"), QStringLiteral("  "));
}

// A hidden form with one box in a monospaced font, the stand-in for the print-size layout box.
struct MarkupForm : platform::FormOf<MarkupForm> {
    MarkupForm() : FormOf("frmMarkup") {}
    platform::RichTextBox* rtb = nullptr;
    void CreateControls() override {
        SetClientSizeTwips(12000, 6000);
        Create(rtb, "rtb");
        rtb->SetBorderStyle(0);
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPointSizeF(12);
        rtb->SetFont(f);
        rtb->Move(0, 0, 9000, 3000);
    }
};

class SoftReturnTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::UnloadAllForms();
        QCoreApplication::processEvents();
    }
    platform::RichTextBox& box = *MarkupForm::Get().rtb;

    std::vector<int> lineStarts() const {
        std::vector<int> starts;
        const int n = box.Text().size();
        for (int i = 1; i <= n; ++i)
            if (box.GetLineFromChar(i) != box.GetLineFromChar(i - 1)) starts.push_back(i);
        return starts;
    }
    // Narrows the box until the real layout wraps the text where the case needs it.
    bool layOut(const QString& text, const std::vector<int>& starts) {
        box.SetText(text);
        for (int width = 9000; width >= 30; width -= 15) {
            box.SetWidth(width);
            if (lineStarts() == starts) return true;
        }
        return false;
    }
};

TEST_F(SoftReturnTest, WrapsOfTheLayoutAreMarkedAndReadBackAsBlanks) {
    const struct {
        QString text;
        std::vector<int> starts; // where the layout starts its lines
        QString stored;          // StringToXML(SetSoftReturnTags(...))
        QString readBack;        // GetSoftReturnTags(XMLToString(stored))
    } cases[] = {
        {"ab cd", {3}, "ab<SOFT_RETURN/>cd", "ab cd"},
        {"abcdefgh", {4}, "abcd<SOFT_RETURN/>efgh", "abcd efgh"},          // a word broken after its 4th letter
        {"a b", {2}, "a<RETURN/>b", "a\r\nb"},                            // a line of one character ends hard
        {"ab\r\ncd", {4}, "ab<RETURN/>cd", "ab\r\ncd"},                   // a hard break stays
        {"ab\r\n\r\ncd", {4, 6}, "ab<RETURN/><RETURN_BLANK/>cd", "ab\r\n\r\ncd"}, // and an empty line
        {"one two three", {}, "one<NBSP/>two<NBSP/>three", "one two three"},
        {"ab cdef\r\ngh", {3, 9}, "ab<SOFT_RETURN/>cdef<RETURN/>gh", "ab cdef\r\ngh"},
        {"ab cd e\r\ngh", {9}, "ab<NBSP/>cd<NBSP/>e<RETURN/>gh", "ab cd e\r\ngh"},
        {"ab  cd", {4}, "ab<NBSP/><SOFT_RETURN/>cd", "ab  cd"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(layOut(c.text, c.starts)) << "no width lays out " << c.text.toStdString() << " as the case needs";
        const QString stored = StringToXML(SetSoftReturnTags(c.text, lineStarts()));
        EXPECT_EQ(stored, c.stored) << c.text.toStdString();
        EXPECT_EQ(GetSoftReturnTags(XMLToString(stored)), c.readBack) << c.text.toStdString();
    }
}

TEST_F(SoftReturnTest, ATextOfOneCharacterStaysAsItIs) {
    box.SetText(QStringLiteral(" "));
    EXPECT_EQ(SetSoftReturnTags(QStringLiteral(" "), lineStarts()), QStringLiteral(" "));
    box.SetText(kEuro);
    EXPECT_EQ(StringToXML(SetSoftReturnTags(kEuro, lineStarts())), QStringLiteral("<EURO/>"));
}

} // namespace
