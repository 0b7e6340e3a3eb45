// Text frames laid out at their printed size: the print-size layout and its soft-return list, the
// on-screen box that shows it, turned texts, and the same breaks at every zoom of the page view.
#include "editor/main_window_fixture.h"

#include "document/album_spec.h"
#include "canvas/handle_text.h"
#include "canvas/text_frame_fixture.h"
#include "canvas/view_state.h"
#include "platform/errors.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_layout.h"
#include "platform/xml.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using namespace modHandleText;
using textframetest::Joined;

class HandleTextTest : public textframetest::TextFrameTest {};

// The break list holds the position of the first character of a new line, with a comma after each
// entry. In "Hello world" the second line starts at the w, position 6.
TEST_F(HandleTextTest, HelloWorldBreaksAfterItsFirstWordOnScreenAsInPrint) {
    HandleText(box, Text(QStringLiteral("Hello world")), false, 1.0f, shown);
    const PrintLayout& print = LastPrintLayout();
    ASSERT_TRUE(print.layout);
    EXPECT_NEAR(print.widthTwips, 800, 0.5);
    EXPECT_EQ(print.softReturnPositions, QStringLiteral("6,"));
    EXPECT_EQ(print.lineStarts, (std::vector<int>{6}));
    EXPECT_EQ(print.layout->GetLineFromChar(11), 1);                // L
    // The count includes the position behind the last character, so the five letters of "world"
    // give 11 - 6 + 1 = 6.
    EXPECT_EQ(GetNumberOfCharsOnLastLine(*print.layout), 6);        // C: positions 6 to 11
    // The box shows that layout: its text untouched, its lines those of print.
    EXPECT_EQ(box.ShownLayout(), print.layout);
    EXPECT_EQ(box.Text(), QStringLiteral("Hello world"));
    EXPECT_EQ(box.GetLineFromChar(6), 1);
    // False means that no line on screen starts earlier than the printed one.
    EXPECT_FALSE(SmallerSoftReturnPositions(box, print.softReturnPositions));
    // The joined tag reads alignment, a bar, rotation, a hash sign and then the text.
    EXPECT_EQ(Joined(shown), QStringLiteral("CENTER|0#Hello world"));
    EXPECT_TRUE(box.Visible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();

    // Hard breaks start lines in both, and markup is decoded before the layout.
    HandleText(box, Text(QStringLiteral("A<RETURN/>B<SOFT_RETURN/>C<EURO/>")), false, 1.0f, shown);
    // The list counts hard breaks as well, in spite of its name: A is at 0, the two characters of
    // the line end at 1 and 2, so B starts a line at 3. SOFT_RETURN becomes a single character and
    // starts no line here, or C would have added an entry for 5.
    EXPECT_EQ(box.Text(), QStringLiteral("A\r\nB C") + QChar(0x20AC));
    EXPECT_EQ(LastPrintLayout().softReturnPositions, QStringLiteral("3,"));
}

// A thumbnail's box is at the overview's scale: it shows the text broken as the print breaks it, the
// print size taken from the element (800 twips for 1411 units of 100 mm), never from the small box.
TEST_F(HandleTextTest, AThumbnailShowsItsTextBrokenAtThePrintSizeOfItsElement) {
    // Both boxes are hidden first so that the later checks prove that the calls themselves show
    // them.
    box.SetVisible(false);
    turned.SetVisible(false);
    box.Move(0, 0, 750, 375);
    HandleText(box, Text(QStringLiteral("Hello world")), true, 1.0f, shown);
    EXPECT_NEAR(LastPrintLayout().widthTwips, 800, 0.5);
    EXPECT_EQ(LastPrintLayout().softReturnPositions, QStringLiteral("6,"));
    EXPECT_EQ(box.Text(), QStringLiteral("Hello world"));
    EXPECT_EQ(box.GetLineFromChar(6), 1);
    EXPECT_TRUE(box.Visible());
    HandleRotatedText(turned, Text(QStringLiteral("Second"), {{"ROTATION", "90"}}), true, 1.0f, shown);
    EXPECT_TRUE(turned.Visible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();

    // What the page view reports missing, the overview takes as the control's own in silence; without
    // its printed size a thumbnail shows nothing.
    box.SetVisible(false);
    // A nullptr in the list stands for an attribute the element does not have, unlike an empty
    // string, which is present but blank.
    HandleText(box, Text(QStringLiteral("Third"), {{"UNDERLINE", nullptr}, {"COLOR", nullptr}}), true, 1.0f, shown);
    EXPECT_EQ(box.Text(), QStringLiteral("Third"));
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(box.Font().underline());
    box.SetVisible(false);
    HandleText(box, Text(QStringLiteral("Fourth"), {{"WIDTH", nullptr}}), true, 1.0f, shown);
    // The text of the call before is still there, so without WIDTH the thumbnail is given up
    // before its text is set. The page view goes on in that case with the width of the last
    // layout.
    EXPECT_EQ(box.Text(), QStringLiteral("Third"));
    EXPECT_FALSE(box.Visible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
    // The same missing UNDERLINE, now with the thumbnail flag off, has to leave an entry; this
    // proves that the silence above comes from the flag.
    HandleText(box, Text(QStringLiteral("Fifth"), {{"UNDERLINE", nullptr}}), false, 1.0f, shown);
    EXPECT_FALSE(errors.isEmpty()) << "the page view reports it";
}

TEST_F(HandleTextTest, ColourEmphasisSizeAndAlignmentComeFromTheElement) {
    // The colours expected here have red in the lowest byte, while the attribute is written with
    // red first: "FF0000" reads back as 0x0000FF and "FEFFFF" as 0xFFFFFE.
    struct Case {
        const char* name;
        const char* value;
        int textColour, backColour;
        bool bold, italic;
    };
    // The background turns black for pure white text alone; one step off white, "FEFFFF", keeps it
    // white. An empty COLOR counts as black, and EMPH is matched by case, so "bold" sets nothing.
    for (const Case& c : {Case{"COLOR", "FFFFFF", 0xFFFFFF, 0, false, false}, Case{"COLOR", "FEFFFF", 0xFFFFFE, 0xFFFFFF, false, false},
                          Case{"COLOR", "000000", 0, 0xFFFFFF, false, false}, Case{"COLOR", "", 0, 0xFFFFFF, false, false},
                          Case{"COLOR", "FF0000", 0x0000FF, 0xFFFFFF, false, false}, Case{"EMPH", "BOLD", 0, 0xFFFFFF, true, false},
                          Case{"EMPH", "ITALIC", 0, 0xFFFFFF, false, true}, Case{"EMPH", "BOLDITALIC", 0, 0xFFFFFF, true, true},
                          Case{"EMPH", "bold", 0, 0xFFFFFF, false, false}}) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        HandleText(box, Text(QStringLiteral("Some words"), {{c.name, c.value}}), false, 1.0f, shown);
        // SelColor reads the selection, so some characters have to be selected before the text
        // colour can be checked.
        box.SetSelStart(0);
        box.SetSelLength(4);
        EXPECT_EQ(box.SelColor(), c.textColour);
        EXPECT_EQ(box.BackColor(), c.backColour);
        EXPECT_EQ(box.ShownLayoutColor(), platform::ToQColor(c.textColour));
        EXPECT_EQ(LastPrintLayout().bold, c.bold);
        EXPECT_EQ(LastPrintLayout().italic, c.italic);
        EXPECT_EQ(box.Font().bold(), c.bold);
    }

    // SIZE with either separator; too short or missing keeps the last size.
    for (const auto& [size, points] : {std::pair{"10,5pt", 10.5}, std::pair{"10.5pt", 10.5}, std::pair{"1", 10.5},
                                       std::pair{"24pt", 24.0}, std::pair{"", 24.0}}) {
        // The rows depend on their order: "1" expects the 10.5 left by the row before it, and the
        // empty size expects the 24 left by "24pt".
        HandleText(box, Text(QStringLiteral("Some words"), {{"SIZE", size}}), false, 1.0f, shown);
        EXPECT_DOUBLE_EQ(LastPrintLayout().fontSize, points) << size;
        EXPECT_DOUBLE_EQ(LastPrintLayout().layout->Style().points, points) << size;
    }
    // The screen font is the print size scaled to the box: 3000 twips for 800 at print.
    HandleText(box, Text(QStringLiteral("Some words"), {{"SIZE", "8pt"}}), false, 1.0f, shown);
    // 8 x 3000 / 800 makes 30 points on screen, so the text fills the box in the same proportion
    // as the printed frame.
    EXPECT_NEAR(box.Font().pointSizeF(), 8.0 * 3000 / 800, 0.01);

    HandleText(box, Text(QStringLiteral("Some words"), {{"HALIGN", "JUSTIFY"}}), false, 1.0f, shown);
    EXPECT_EQ(box.ParagraphAlignment(), platform::pfaJustify);
    EXPECT_EQ(LastPrintLayout().layout->Style().alignment, platform::pfaJustify);
    HandleText(box, Text(QStringLiteral("Some words"), {{"HALIGN", "RIGHT"}}), false, 1.0f, shown);
    EXPECT_EQ(box.ParagraphAlignment(), platform::pfaRight);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

// A size reads the same however it is written: plain digits, blanks around them, a hex literal or an
// exponent; what is no number keeps the last layout's (1599.87 twips, 24 points).
TEST_F(HandleTextTest, StoredSizesReadAlikeInEveryWrittenForm) {
    // 400 nines are far beyond the range of a double, so this tests digits that overflow without
    // an exponent, next to "1E999".
    const std::string huge(400, '9');
    const std::pair<const char*, double> widths[] = {
        {"1411", 799.94},   {"1411.0", 799.94}, {"1411.25", 800.08}, {" 1411 ", 799.94}, {"&H583", 799.94},
        {"1.411E3", 799.94}, {"1411D0", 799.94}, {"14.11.0", 1599.87}, {"", 1599.87},       {"1E999", 1599.87},
        {huge.c_str(), 1599.87},
    };
    for (const auto& [width, twips] : widths) {
        // Setting 2822 first gives a known fallback of 1599.87 twips. Without it a rejected width
        // would keep the value of the previous row, which could equal the expected one. For a
        // valid row such as "&H583", hexadecimal for 1411, the result has to move away from it to
        // 799.94.
        HandleText(box, Text(QStringLiteral("Some words"), {{"WIDTH", "2822"}}), false, 1.0f, shown);
        HandleText(box, Text(QStringLiteral("Some words"), {{"WIDTH", width}}), false, 1.0f, shown);
        EXPECT_NEAR(LastPrintLayout().widthTwips, twips, 0.01) << '"' << width << '"';
        // The layout for the print has to read the width in the same way and use the same
        // fallback, or paper and screen would break the text differently.
        EXPECT_NEAR(PrintLayoutOf(Text(QStringLiteral("Some words"), {{"WIDTH", width}})).widthTwips, twips, 0.01)
            << "for the print: \"" << width << '"';
    }
    // The results are kept between 1 and 1638 points and rounded to four decimals: "0.5pt" gives
    // 1, "2000pt" gives 1638 and "12.34567pt" gives 12.3457.
    const std::pair<const char*, double> sizes[] = {
        {"10,5pt", 10.5}, {" 9pt", 9}, {"9 pt", 9}, {"1.2E1pt", 12}, {"0.5pt", 1}, {"2000pt", 1638}, {"12.34567pt", 12.3457},
    };
    for (const auto& [size, points] : sizes) {
        HandleText(box, Text(QStringLiteral("Some words"), {{"SIZE", "24pt"}}), false, 1.0f, shown);
        HandleText(box, Text(QStringLiteral("Some words"), {{"SIZE", size}}), false, 1.0f, shown);
        EXPECT_DOUBLE_EQ(LastPrintLayout().fontSize, points) << '"' << size << '"';
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
    HandleText(box, Text(QStringLiteral("Some words"), {{"SIZE", "24pt"}}), false, 1.0f, shown);
    // A size that starts with a letter keeps the 24 points like other unusable values, but it is
    // reported, while the unusable widths above were passed over in silence.
    HandleText(box, Text(QStringLiteral("Some words"), {{"SIZE", "x9pt"}}), false, 1.0f, shown);
    EXPECT_DOUBLE_EQ(LastPrintLayout().fontSize, 24);
    EXPECT_EQ(errors, QStringList{"13 modHandleText:HandleText"});
}

TEST_F(HandleTextTest, MissingAttributesAreReportedWhereTheyMatterAndTheLastValuesStay) {
    HandleText(box, Text(QStringLiteral("Some words"), {{"COLOR", "FF0000"}}), false, 1.0f, shown);
    // Each of the three missing attributes makes its own entry and the call still goes on to lay
    // out the text, using the colour and the width set by the call before.
    HandleText(box, Text(QStringLiteral("Some words"), {{"COLOR", nullptr}, {"UNDERLINE", nullptr}, {"WIDTH", nullptr}}), false, 1.0f, shown);
    EXPECT_EQ(errors, (QStringList{"94 modHandleText:HandleText", "94 modHandleText:HandleText", "94 modHandleText:HandleText"}));
    box.SetSelStart(0);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelColor(), 0x0000FF);                     // the colour it had
    EXPECT_NEAR(LastPrintLayout().widthTwips, 800, 0.5);    // the last layout's width
    // The three expected entries have to go first, or the check for an empty list below would fail
    // because of them.
    errors.clear();
    // Missing HALIGN and ROTATION only shorten the tag.
    HandleText(box, Text(QStringLiteral("Hi"), {{"HALIGN", nullptr}, {"ROTATION", nullptr}}), false, 1.0f, shown);
    // The separators stay when both values are missing, so the parts of the tag can still be told
    // apart.
    EXPECT_EQ(Joined(shown), QStringLiteral("|#Hi"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(HandleTextTest, ABoxNarrowerThanOneCharacterEnds) {
    HandleText(box, Text(QStringLiteral("Hello"), {{"WIDTH", "1"}}), false, 1.0f, shown);
    // One unit is about 0.57 twips, narrower than any letter here, and yet each line takes one
    // character, so the layout comes to an end. The five lines start at 0, 1, 2, 3 and 4.
    EXPECT_EQ(LastPrintLayout().softReturnPositions, QStringLiteral("2,3,4,"));   // a break after the first character is not listed
    EXPECT_EQ(LastPrintLayout().layout->LineCount(), 5);
    EXPECT_TRUE(box.Visible());
}

TEST_F(HandleTextTest, PrintSizeFromTheBoxFollowsViewAndZoom) {
    // The box's share of the view is applied to the width in millimetres: 2000 / 8000 x 301 =
    // 75.25 mm, which is 4266.14 twips. Zoom 1.5 is divided out first, so 3000 gives the same
    // result.
    EXPECT_NEAR(*PrintSizeFromBox(2000, 301, 8000, 1.0f), 4266.14, 0.01);
    EXPECT_NEAR(*PrintSizeFromBox(3000, 301, 8000, 1.5f), 4266.14, 0.01);
    // A zoom or a view size of zero gives no value, so callers have to test the result before they
    // use it.
    EXPECT_FALSE(PrintSizeFromBox(2000, 301, 8000, 0.0f));
    EXPECT_FALSE(PrintSizeFromBox(2000, 301, 0, 1.0f));
    EXPECT_NEAR(*PrintSizeFromUnits(1411, 100, 10000), 800, 0.1);
    EXPECT_FALSE(PrintSizeFromUnits(1411, 100, 0));
}

TEST_F(HandleTextTest, LineCountingHelpersCompareLineStarts) {
    // A stand-in box whose lines begin where it is told.
    struct Box {
        // The helpers ask for no more than Text and GetLineFromChar, so this small struct can take
        // the place of a text box or a layout.
        QString text;
        std::vector<int> starts;
        const QString& Text() const { return text; }
        int GetLineFromChar(int pos) const {
            int line = 0;
            for (int s : starts) line += pos >= s;
            return line;
        }
    };
    // With a single line the count is the length of the text, 5, without the extra position that a
    // wrapped last line gets.
    EXPECT_EQ(GetNumberOfCharsOnLastLine(Box{QStringLiteral("Hello"), {}}), 5);
    EXPECT_EQ(GetNumberOfCharsOnLastLine(Box{QStringLiteral("Hello world"), {6}}), 6);
    EXPECT_EQ(GetNumberOfCharsOnLastLine(Box{QString(), {}}), 0);
    struct Case {
        std::vector<int> starts;
        const char* print;
        bool earlier;
    };
    // True means the box breaks sooner than the print, or once more: 3 against 6, 6 against none,
    // and 6 and 8 against 6. A later or missing break is no such case. A start at 1 is not counted
    // either, in line with the print list, which leaves out a break after the first character.
    for (const Case& c : {Case{{6}, "6,", false}, Case{{3}, "6,", true}, Case{{6}, "", true}, Case{{}, "6,", false},
                          Case{{6, 8}, "6,", true}, Case{{7}, "6,", false}, Case{{1}, "", false}}) {
        EXPECT_EQ(SmallerSoftReturnPositions(Box{QStringLiteral("Hello world"), c.starts}, QString::fromLatin1(c.print)), c.earlier)
            << c.print << " " << c.starts.size();
    }
}

TEST_F(HandleTextTest, TurnedTextsLayOutAlongTheirLinesAndAreCutToTheirGlyphs) {
    // WIDTH and HEIGHT as the frame lies on the page: 1000 by 3000 units.
    for (const char* rotation : {"90", "270", "-90", "-270", "180", "-180"}) {
        SCOPED_TRACE(rotation);
        // Searching for "180" covers both signs. A half turn keeps the lines along WIDTH, 1000
        // units or about 567 twips; a quarter turn runs them along HEIGHT, 3000 units or about
        // 1701 twips.
        const bool half = std::string_view(rotation).find("180") != std::string_view::npos;
        HandleRotatedText(turned, Text(QStringLiteral("Turned words"), {{"ROTATION", rotation}, {"WIDTH", "1000"}, {"HEIGHT", "3000"}}),
                          false, 1.0f, shown);
        EXPECT_NEAR(LastPrintLayout().widthTwips, (half ? 1000 : 3000) * 0.56692913, 0.5);
        EXPECT_NEAR(LastPrintLayout().heightTwips, (half ? 3000 : 1000) * 0.56692913, 0.5);
        EXPECT_EQ(Joined(shown), QStringLiteral("CENTER|") + QLatin1String(rotation) + QStringLiteral("#Turned words"));
        // The region has to exist before the next line may look into it, hence ASSERT.
        ASSERT_TRUE(turned.WindowRegion());
        EXPECT_FALSE(turned.WindowRegion()->isEmpty());
        EXPECT_TRUE(turned.Visible());
    }
    HandleRotatedText(turned, Text(QStringLiteral("White"), {{"ROTATION", "90"}, {"COLOR", "FFFFFF"}}), false, 1.0f, shown);
    EXPECT_EQ(turned.ForeColor(), 0xFFFFFF);
    EXPECT_EQ(turned.BackColor(), 0);
    // An empty text draws nothing and leaves the box whole.
    HandleRotatedText(turned, Text(QString(), {{"ROTATION", "90"}}), false, 1.0f, shown);
    EXPECT_FALSE(turned.WindowRegion());
    EXPECT_EQ(Joined(shown), QStringLiteral("CENTER|90#"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

// On the real main window: a long text frame on the page view keeps its breaks at every zoom, and
// they are those of the text laid out at print size from its element.
class TextFramesOnThePageTest : public mainwindowtest::MainWindowTest {};

TEST_F(TextFramesOnThePageTest, ALongTextKeepsItsBreaksAtEveryZoom) {
    frmVendaro& main = loadSized();
    const QByteArray text =
        "The quick brown fox jumps over the lazy dog while the photographer waits for the light to change";
    QByteArray xml = R"(<ALBUM PAGETYPE="24A4" COVER="HC" VERSION="3.7v">)";
    // The two frames differ in rotation and so end up in different control arrays, but they share
    // one numbering: the first is txtPage(1), the second txtPageRot(2).
    xml += R"(<PAGE NR="1"><TEXT LEFT="300" TOP="300" WIDTH="3400" HEIGHT="1500" FONT="Times New Roman" SIZE="14pt" )"
           R"(HALIGN="JUSTIFY" COLOR="" EMPH="BOLD" UNDERLINE="1" ROTATION="0">)" + text + "</TEXT>"
           R"(<TEXT LEFT="300" TOP="2000" WIDTH="1500" HEIGHT="3400" FONT="Arial" SIZE="12pt" HALIGN="LEFT" COLOR="" )"
           R"(UNDERLINE="0" ROTATION="90">)" + text + "</TEXT></PAGE>";
    for (int p = 2; p <= 24; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
    xml += "</ALBUM>";
    ASSERT_TRUE(openDocument(QStringLiteral("Texts"), xml));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    ASSERT_EQ(main.ShownView(), View::Page);
    ASSERT_TRUE(main.txtPage.Exists(1));
    ASSERT_TRUE(main.txtPageRot.Exists(2));
    EXPECT_TRUE(main.txtPageRot(2).Visible());

    const pugi::xml_node element = domAlbum.documentElement().first_child().child("TEXT");
    const double printWidth = *PrintSizeFromUnits(3400, iPageWidthMM, lPageWidth);
    // These values repeat the attributes of the first TEXT above (bold, not italic, underlined,
    // justified), so a change in the XML has to be made here too.
    platform::TextStyle style{QStringLiteral("Times New Roman"), 14, true, false, true, platform::pfaJustify};
    const platform::TextLayout print(DisplayText(element), style, printWidth);
    // With a single line the comparison of line starts would hold without proving anything about
    // breaks.
    ASSERT_GT(print.LineCount(), 1);

    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(fZoom);
        const platform::RichTextBox& shown = main.txtPage(1);
        ASSERT_TRUE(shown.ShownLayout());
        EXPECT_EQ(shown.ShownLayout()->LineStarts(), print.LineStarts());
        EXPECT_NEAR(shown.ShownLayout()->WidthTwips(), printWidth, 0.5);
        // The last pass skips the click, so the breaks are compared before, between and after two
        // zoom steps.
        if (step < 2) main.cmdPage_Click(7);   // zoom in
    }
    // This shows that the clicks really changed the zoom; otherwise the loop would have checked
    // the same view three times.
    EXPECT_FLOAT_EQ(fZoom, 2.25f);
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

using namespace modGlobal;

class CoverTextFramesTest : public mainwindowtest::MainWindowTest {};

// A cover part's text gets the page texts' defaults before it is built, then the same layout.
TEST_F(CoverTextFramesTest, ACoverTextIsCompletedAndLaidOutAsPrinted) {
    frmVendaro& main = loadSized();
    const QString path = writeAlbum(QStringLiteral("Cover"), QStringLiteral("24A4"), QStringLiteral("WP"), 2);
    // The cover file has to be in the album's folder before the album is opened. Its TEXT
    // deliberately has no HALIGN, ROTATION, FONT or SIZE.
    writeFile(platform::NativePath(QFileInfo(path).path() + QStringLiteral("/Cover.cml")),
              R"(<COVER><PAGE NR="1" PAPERCOLOR="FFFFFF"><TEXT LEFT="300" TOP="300" WIDTH="3000" HEIGHT="800" COLOR="">)"
              R"(Front cover title words</TEXT></PAGE><PAGE NR="2" PAPERCOLOR="FFFFFF"/><PAGE NR="3" PAPERCOLOR="FFFFFF"/>)"
              R"(<PAGE NR="4" PAPERCOLOR="FFFFFF"/></COVER>)");
    ASSERT_TRUE(open(QStringLiteral("Cover"), path));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    ASSERT_EQ(main.ShownView(), View::CoverPart);
    const pugi::xml_node text = domCover.documentElement().first_child().child("TEXT");
    // The defaults are looked up in the document itself and not in the control, so the element
    // must have been completed in place.
    EXPECT_EQ(platform::Attr(text, "HALIGN"), QStringLiteral("CENTER"));
    EXPECT_EQ(platform::Attr(text, "ROTATION"), QStringLiteral("0"));
    ASSERT_TRUE(main.txtCvr.Exists(1));
    ASSERT_TRUE(main.txtCvr(1).ShownLayout());
    // The width is measured against the cover's own size; the page's measures would give another
    // scale.
    EXPECT_NEAR(main.txtCvr(1).ShownLayout()->WidthTwips(), *PrintSizeFromUnits(3000, iCoverWidthMM, lCoverWidth), 0.5);
    EXPECT_EQ(textframetest::Joined(main.coverSide.TextAt(1)), QStringLiteral("CENTER|0#Front cover title words"));
    EXPECT_TRUE(errors.empty());
}

} // namespace
