/*
 * Checks the conversion between text with CRLF breaks and its stored form with tags, in both
 * directions. To store a text, SetSoftReturnTags first marks the line starts and StringToXML then
 * turns the breaks into tags; reading back runs XMLToString before GetSoftReturnTags. Each table
 * keeps the text read back apart from the input, because some inputs do not survive the trip
 * unchanged.
 */
#include "document/text_markup.h"

#include "document/soft_return_cases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace modGlobal;

// Built from the code point, so the value does not depend on the encoding the source is read in.
const QString kEuro = QString(QChar(0x20AC));

// A break after text becomes RETURN and a break that ends an empty line becomes RETURN_BLANK, so
// three breaks after "a" give one RETURN and two RETURN_BLANK. Tags already present in the plain
// text pass through as they are.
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

// The hard RETURN tag has to survive this step; turning it into a line break is the work of
// XMLToString.
TEST(GetSoftReturnTagsTest, BothSoftWrapTagsBecomeBlanks) {
    EXPECT_EQ(GetSoftReturnTags("ab<SOFT_RETURN/>cd<NBSP/>e<RETURN/>f"), QStringLiteral("ab cd e<RETURN/>f"));
    EXPECT_EQ(GetSoftReturnTags("<NBSP/><NBSP/>"), QStringLiteral("  "));
}

TEST(GetSoftReturnTagsTest, AStoredTextOpensWithHardBreaksAsLinesAndSoftOnesAsBlanks) {
    const struct {
        QString stored, opened;
    } cases[] = {
        {"A<RETURN/>B<SOFT_RETURN/>C<NBSP/>D<EURO/>", "A\r\nB C D" + kEuro},
        {"A<RETURN/><RETURN_BLANK/>B", "A\r\n\r\nB"},
        {"a<return/>b<Soft_Return/>c<nbsp/>d<euro/>", "a<return/>b<Soft_Return/>c<nbsp/>d<euro/>"}, // tags match in their own case only
    };
    for (const auto& c : cases) EXPECT_EQ(GetSoftReturnTags(XMLToString(c.stored)), c.opened) << c.stored.toStdString();
}

// For "ab cd" with a start at 3, the blank at index 2 is replaced by the tag. For "abcdefgh" with
// a start at 4 there is no blank to replace, so the tag is inserted and the text reads back one
// blank longer.
TEST(SetSoftReturnTagsTest, TheLayoutsLineStartsAreMarkedAndReadBackAsBlanks) {
    for (const testsupport::SoftReturnCase& c : testsupport::SoftReturnCases()) {
        const QString stored = StringToXML(SetSoftReturnTags(c.text, c.starts));
        EXPECT_EQ(stored, c.stored) << c.text.toStdString();
        EXPECT_EQ(GetSoftReturnTags(XMLToString(stored)), c.readBack) << c.text.toStdString();
    }
}

// The start at 1 lies just past the single blank, which still becomes neither a tag nor a break.
TEST(SetSoftReturnTagsTest, ATextOfOneCharacterStaysAsItIsWhereverItsLinesStart) {
    EXPECT_EQ(SetSoftReturnTags(QStringLiteral(" "), {1}), QStringLiteral(" "));
    EXPECT_EQ(StringToXML(SetSoftReturnTags(kEuro, {})), QStringLiteral("<EURO/>"));
}

} // namespace
