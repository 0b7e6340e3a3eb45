// The text markup on the lines a real text box lays out: the box's line starts, asked the way the
// text frames ask it, give the stored markup.
#include "document/soft_return_cases.h"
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
    for (const testsupport::SoftReturnCase& c : testsupport::SoftReturnCases()) {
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
