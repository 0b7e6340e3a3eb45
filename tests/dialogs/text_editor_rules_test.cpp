// The text editor's rules without its window: the size list and stored sizes, the emphasis a font
// allows, the box's background, its print size and the window around it, the fit rule, the text's
// clean-up on OK and the values OK writes into the element and the settings store.
#include "dialogs/text_editor_rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace texteditor {
void PrintTo(const Rect& r, std::ostream* os) { *os << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")"; }
void PrintTo(const ScrollBar& b, std::ostream* os) {
    PrintTo(b.place, os);
    *os << " value " << b.value << " max " << b.max << " small " << b.smallChange << " large " << b.largeChange;
}
void PrintTo(Align a, std::ostream* os) {
    const char* names[] = {"Left", "Center", "Right", "Justify"};
    *os << names[int(a)];
}
} // namespace texteditor

namespace {

using namespace texteditor;

// --- sizes ---

TEST(TextEditorSizesTest, TheSizeListHoldsItsSixtyEntriesInOrder) {
    const QStringList expected = {
        "8.25pt", "9pt",    "9.75pt", "10.5pt", "11.25pt", "12pt",   "12.75pt", "13.5pt",  "14.25pt", "15pt",
        "15.75pt", "16.5pt", "17.25pt", "18pt",  "18.75pt", "19.5pt", "20.25pt", "21pt",    "21.75pt", "22.5pt",
        "23.25pt", "24pt",   "24.75pt", "25.5pt", "26.25pt", "27pt",  "27.75pt", "28.5pt",
        "30pt",   "33pt",   "36pt",   "39pt",   "42pt",    "45pt",   "48pt",    "51pt",    "54pt",    "57pt",
        "60pt",   "63pt",   "66pt",   "69pt",   "72pt",    "75pt",   "78pt",    "81pt",    "84pt",    "87pt",
        "90pt",
        "96pt",
        "102pt",  "114pt",  "126pt",  "138pt",  "150pt",   "162pt",  "174pt",   "186pt",   "198pt",   "210pt",
    };
    ASSERT_EQ(expected.size(), 60);
    EXPECT_EQ(SizeList(true), expected);

    const QStringList comma = SizeList(false);
    ASSERT_EQ(comma.size(), 60);
    EXPECT_EQ(comma[0], "8,25pt");
    EXPECT_EQ(comma[1], "9pt");
    EXPECT_EQ(comma[2], "9,75pt");
    EXPECT_EQ(comma[27], "28,5pt");
    EXPECT_EQ(comma[59], "210pt");
    for (qsizetype i = 0; i < comma.size(); ++i) EXPECT_EQ(comma[i], QString(expected[i]).replace('.', ',')) << i;
}

// A text keeps its size: a whole size beside an entry shows as itself ("8pt", not the neighbouring
// "8.25pt"), in the form of the list's entries and with the system's separator, whichever separator
// the document was written with.
TEST(TextEditorSizesTest, AStoredSizeIsWrittenAsTheListWritesItsEntries) {
    const struct {
        const char* stored;
        bool decimalPoint;
        const char* entry;
    } cases[] = {
        // whole sizes beside an entry stay what they are
        {"8pt", true, "8pt"},      {"10pt", true, "10pt"},    {"11pt", true, "11pt"},    {"14pt", true, "14pt"},
        {"28pt", true, "28pt"},    {"8pt", false, "8pt"},     {"10pt", false, "10pt"},
        // entries and sizes beside none stay
        {"8.25pt", true, "8.25pt"}, {"12pt", true, "12pt"},   {"72pt", true, "72pt"},    {"13pt", true, "13pt"},
        {"210pt", false, "210pt"},
        // either separator is read on any system and written with the system's
        {"8.25pt", false, "8,25pt"}, {"8,25pt", true, "8.25pt"}, {"9,75pt", true, "9.75pt"}, {"10,5pt", false, "10,5pt"},
        {"8,5pt", true, "8.5pt"},
        // the list's own form: no trailing zeros, no leading ones, "pt"
        {"08pt", true, "8pt"},     {"8.0pt", true, "8pt"},    {"8,50pt", false, "8,5pt"}, {"8PT", true, "8pt"},
        {".5pt", true, "0.5pt"},
        // no number before the unit: only the separator is made the system's
        {"8 pt", true, "8 pt"},    {"x,5pt", true, "x.5pt"},  {"8.2.5pt", false, "8,2,5pt"}, {"pt", true, "pt"},
        {"", true, ""},            {"8", true, "8"},          {"8,", true, "8."},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertFontSize(c.stored, c.decimalPoint), c.entry) << c.stored << " " << c.decimalPoint;
}

TEST(TextEditorSizesTest, ASizeTheListLacksGoesBeforeTheFirstLargerEntry) {
    const QStringList list = SizeList(true);
    EXPECT_EQ(SizeIndexFor(list, 8, true), 0);
    EXPECT_EQ(list[SizeIndexFor(list, 10, true)], "10.5pt");
    EXPECT_EQ(list[SizeIndexFor(list, 13, true)], "13.5pt");
    EXPECT_EQ(SizeIndexFor(list, 300, true), list.size());
    EXPECT_EQ(SizeList(false)[SizeIndexFor(SizeList(false), 8.5, false)], "9pt");
}

TEST(TextEditorSizesTest, EveryListEntryReadsBackAsItself) {
    for (bool decimalPoint : {true, false})
        for (const QString& entry : SizeList(decimalPoint)) EXPECT_EQ(ConvertFontSize(entry, decimalPoint), entry);
}

TEST(TextEditorSizesTest, AnEntrysPointsAreReadWithTheSystemsSeparator) {
    const struct {
        const char* entry;
        bool decimalPoint;
        std::optional<double> points;
    } cases[] = {
        {"12pt", true, 12},      {"9.75pt", true, 9.75}, {"9,75pt", false, 9.75}, {"210pt", false, 210},
        {"9,75pt", true, {}},    {"9.75pt", false, {}},  // the other separator is no decimal point
        {"8", true, {}},         {"", true, {}},         // shorter than the unit: nothing changes
        {"pt", true, {}},        {"xxpt", true, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(EntryPoints(c.entry, c.decimalPoint), c.points) << c.entry << " " << c.decimalPoint;
}

// --- emphasis and colour ---

TEST(TextEditorFormatTest, AFontWithoutBoldOrItalicDisablesItsBoxes) {
    const Emphasis none{false, false}, italicOnly{false, true}, both{true, true};
    const struct {
        const char* font;
        Emphasis emphasis;
    } cases[] = {
        {"Monotype Corsiva", none},      {"Dymo", none},
        {"Berlin Sans FB", italicOnly},  {"Blackadder ITC", italicOnly},   {"BlackChancery", italicOnly},
        {"BlacklightD", italicOnly},     {"Boulder", italicOnly},          {"Bradley Hand ITC", italicOnly},
        {"Croobie", italicOnly},         {"Formal436 BT", italicOnly},     {"Freehand591 BT", italicOnly},
        {"Lucida Handwriting", italicOnly}, {"Mistral", italicOnly},       {"South Afirkas 2100", italicOnly},
        {"Viner Hand ITC", italicOnly},
        {"Arial", both},                 {"Times New Roman", both},        {"", both},
        // names match exactly
        {"dymo", both},                  {"Mistral ", both},               {"MISTRAL", both},
    };
    for (const auto& c : cases) EXPECT_EQ(EmphasisFor(c.font), c.emphasis) << c.font;
}

TEST(TextEditorFormatTest, OnlyPureWhiteTextGetsABlackBackground) {
    const struct {
        int32_t colour, background;
    } cases[] = {{0xFFFFFF, 0}, {0xFFFFFE, 0xFFFFFF}, {0xFEFFFF, 0xFFFFFF}, {0, 0xFFFFFF}, {255, 0xFFFFFF}, {0x1FFFFFF, 0xFFFFFF}};
    for (const auto& c : cases) EXPECT_EQ(BoxBackground(c.colour), c.background) << c.colour;
}

// --- print size ---

TEST(TextEditorPrintSizeTest, AFrameOnThePageViewGetsItsPrintedSize) {
    // 3000 of 12000 twips of a 301 mm page is 75.25 mm: 3000 x 301 x 56.692913 / 12000 = 4266.1417,
    // 4266.1416 in single precision.
    const BoxSize box = PrintBoxSize(3000, 2000, 301, 212, 12000, 8400, 0);
    ASSERT_TRUE(box.width && box.height);
    EXPECT_FLOAT_EQ(*box.width, 4266.1416f);
    EXPECT_NEAR(*box.width / kTwipsPerMM, 75.25, 1e-4);
    EXPECT_FLOAT_EQ(*box.height, 2861.6423f);
}

TEST(TextEditorPrintSizeTest, TheZoomOfTheViewDoesNotChangeThePrintedSize) {
    const BoxSize atOne = PrintBoxSize(AtZoomOne(3000, 1), 2000, 301, 212, 12000, 8400, 0);
    const BoxSize zoomed = PrintBoxSize(AtZoomOne(4500, 1.5), AtZoomOne(3000, 1.5), 301, 212, 12000, 8400, 0);
    ASSERT_TRUE(zoomed.width && zoomed.height);
    EXPECT_FLOAT_EQ(*zoomed.width, 4266.1416f);
    EXPECT_EQ(*zoomed.width, *atOne.width);
    EXPECT_EQ(*zoomed.height, *atOne.height);

    // Halves go to the even neighbour.
    EXPECT_EQ(AtZoomOne(4501, 2), 2250);
    EXPECT_EQ(AtZoomOne(4503, 2), 2252);
    EXPECT_EQ(AtZoomOne(1000, 0.5), 2000);
}

TEST(TextEditorPrintSizeTest, AQuarterTurnTradesWidthAndHeight) {
    const float across = 4266.1416f, down = 2861.6423f;
    const struct {
        int angle;
        float width, height;
    } cases[] = {
        {90, down, across}, {-90, down, across}, {270, down, across}, {-270, down, across},
        {0, across, down},  {180, across, down}, {-180, across, down}, {45, across, down}, {360, across, down},
    };
    for (const auto& c : cases) {
        const BoxSize box = PrintBoxSize(3000, 2000, 301, 212, 12000, 8400, c.angle);
        ASSERT_TRUE(box.width && box.height) << c.angle;
        EXPECT_FLOAT_EQ(*box.width, c.width) << c.angle;
        EXPECT_FLOAT_EQ(*box.height, c.height) << c.angle;
    }
}

TEST(TextEditorPrintSizeTest, AViewExtentOfZeroLeavesItsDimensionUnset) {
    const BoxSize noWidth = PrintBoxSize(3000, 2000, 301, 212, 0, 8400, 0);
    EXPECT_FALSE(noWidth.width);
    ASSERT_TRUE(noWidth.height);
    EXPECT_FLOAT_EQ(*noWidth.height, 2861.6423f);

    // Turned, the width comes from the height's view and the height from the width's.
    const BoxSize turned = PrintBoxSize(3000, 2000, 301, 212, 0, 8400, 270);
    ASSERT_TRUE(turned.width);
    EXPECT_FLOAT_EQ(*turned.width, 2861.6423f);
    EXPECT_FALSE(turned.height);

    const BoxSize neither = PrintBoxSize(3000, 2000, 301, 212, 0, 0, 0);
    EXPECT_FALSE(neither.width);
    EXPECT_FALSE(neither.height);
}

// --- the window around the box ---

ArrangeInput Box(float width, float height, int twipsPerPixel = 15) {
    ArrangeInput in;
    in.boxWidth = width;
    in.boxHeight = height;
    in.twipsPerPixelX = in.twipsPerPixelY = twipsPerPixel;
    return in;
}

TEST(TextEditorWindowTest, ABoxWithinTheScreenLimitsSizesTheWindowWithoutScrollBars) {
    const struct {
        float width, height;
        float windowWidth, windowHeight, buttonsTop;
    } cases[] = {
        {5655, 285, 5895, 2520, 1605},     // the design
        {4000, 285, 5895, 2520, 1605},     // narrower: the window keeps its width
        {5656, 285, 5986, 2520, 1605},
        {11670, 285, 12000, 2520, 1605},   // exactly 800 pixels
        {3000, 6765, 5895, 9000, 8085},    // exactly 600 pixels
    };
    for (const auto& c : cases) {
        const Arrangement a = ArrangeWindow(Box(c.width, c.height));
        EXPECT_EQ(a.windowWidth, c.windowWidth) << c.width << " x " << c.height;
        EXPECT_EQ(a.windowHeight, c.windowHeight) << c.width << " x " << c.height;
        EXPECT_EQ(a.buttonsTop, c.buttonsTop) << c.width << " x " << c.height;
        EXPECT_FALSE(a.scrollWindow || a.hScroll || a.vScroll) << c.width << " x " << c.height;
    }
}

TEST(TextEditorWindowTest, ABoxWiderThanTheScreenLimitScrollsAcross) {
    const Arrangement a = ArrangeWindow(Box(11671, 285));
    EXPECT_EQ(a.windowWidth, 12000);
    ASSERT_TRUE(a.scrollWindow);
    EXPECT_EQ(*a.scrollWindow, (Rect{120, 1200, 11670, 285}));
    ASSERT_TRUE(a.hScroll);
    EXPECT_EQ(*a.hScroll, (ScrollBar{{120, 1485, 11670, 255}, 0, 1, 1167, 11670}));
    EXPECT_FALSE(a.vScroll);
    EXPECT_EQ(a.buttonsTop, 1860); // moved down by the bar
    EXPECT_EQ(a.windowHeight, 2775);
}

TEST(TextEditorWindowTest, ABoxHigherThanTheScreenLimitScrollsDown) {
    const Arrangement a = ArrangeWindow(Box(3000, 6766));
    EXPECT_EQ(a.windowHeight, 9000);
    ASSERT_TRUE(a.scrollWindow);
    EXPECT_EQ(*a.scrollWindow, (Rect{120, 1200, 3000, 6750}));
    EXPECT_FALSE(a.hScroll);
    ASSERT_TRUE(a.vScroll);
    EXPECT_EQ(*a.vScroll, (ScrollBar{{3120, 1200, 255, 6750}, 0, 16, 675, 6750}));
    EXPECT_EQ(a.buttonsTop, 8070);
    EXPECT_EQ(a.windowWidth, 5895); // scroll window and bar within 5175
}

TEST(TextEditorWindowTest, ABoxBeyondBothLimitsScrollsBothWays) {
    const Arrangement a = ArrangeWindow(Box(12000, 7000));
    EXPECT_EQ(a.windowHeight, 9000);
    ASSERT_TRUE(a.scrollWindow);
    EXPECT_EQ(*a.scrollWindow, (Rect{120, 1200, 11670, 6495})); // less the horizontal bar's height
    ASSERT_TRUE(a.hScroll && a.vScroll);
    EXPECT_EQ(*a.hScroll, (ScrollBar{{120, 7695, 11670, 255}, 0, 330, 1167, 11670}));
    // 6495 / 10 is 649.5: the small change goes to the even 650.
    EXPECT_EQ(*a.vScroll, (ScrollBar{{11790, 1200, 255, 6495}, 0, 505, 650, 6495}));
    EXPECT_EQ(a.buttonsTop, 8070);
    EXPECT_EQ(a.windowWidth, 12255); // the scroll window, its bar and the margins

    // Ten twips lower the scroll window is 6485 high: 648.5 goes to the even 648, not up.
    ArrangeInput lower = Box(12000, 7000);
    lower.boxTop = 1210;
    const Arrangement b = ArrangeWindow(lower);
    ASSERT_TRUE(b.vScroll);
    EXPECT_EQ(b.scrollWindow->height, 6485);
    EXPECT_EQ(b.vScroll->smallChange, 648);
}

TEST(TextEditorWindowTest, AHorizontalBarAloneCanPushTheWindowOverTheHeightLimit) {
    // 6510 high fits with the bar below it; one twip more does not.
    EXPECT_FALSE(ArrangeWindow(Box(12000, 6510)).vScroll);
    const Arrangement a = ArrangeWindow(Box(12000, 6511));
    ASSERT_TRUE(a.vScroll);
    EXPECT_EQ(a.scrollWindow->height, 6495);
    EXPECT_EQ(a.vScroll->max, 16);
}

TEST(TextEditorWindowTest, AScrolledBoxSetsTheWindowsWidthOnceItAndItsBarPass5175) {
    const struct {
        float boxWidth, windowWidth;
    } cases[] = {
        {3000, 5895},
        {4920, 5895}, // 4920 + 255 is 5175: the width stays
        {4921, 5506}, // narrower than the design
        {5655, 6240},
        {5656, 6241}, // wider than the box alone would make it (5986)
    };
    for (const auto& c : cases) {
        const Arrangement a = ArrangeWindow(Box(c.boxWidth, 8000));
        ASSERT_TRUE(a.vScroll) << c.boxWidth;
        EXPECT_EQ(a.windowWidth, c.windowWidth) << c.boxWidth;
    }
}

TEST(TextEditorWindowTest, TheLimitsFollowTheScreensTwipsPerPixel) {
    // 12 twips per pixel: 800 x 600 pixels are 9600 x 7200 twips.
    const Arrangement fits = ArrangeWindow(Box(9270, 285, 12));
    EXPECT_EQ(fits.windowWidth, 9600);
    EXPECT_FALSE(fits.hScroll);
    const Arrangement wide = ArrangeWindow(Box(9271, 5000, 12));
    ASSERT_TRUE(wide.hScroll && wide.vScroll);
    EXPECT_EQ(wide.hScroll->max, 1);
    EXPECT_EQ(wide.scrollWindow->height, 7200 - 1200 - 1050 - 255);
}

TEST(TextEditorWindowTest, ABoxFarLongerThanItsScrollWindowScrollsOverItsWholeLength) {
    const Arrangement a = ArrangeWindow(Box(60000, 50000));
    ASSERT_TRUE(a.hScroll && a.vScroll);
    EXPECT_EQ(a.hScroll->max, 60000 - 11670);
    EXPECT_EQ(a.vScroll->max, 50000 - 6495);
}

// --- the fit rule ---

// A window 10000 twips wide over a box 30000 wide (the bar runs 0..20000), margins of 1000.
TEST(TextEditorWindowTest, TheScrollWindowMovesTheLeastToShowTheCaretAndCentresATextThatFits) {
    using Span = std::pair<double, double>;
    const struct {
        const char* what;
        int32_t value;
        double caret;
        std::optional<Span> centred;
        int32_t expected;
    } cases[] = {
        {"a caret in sight stays", 5000, 9000, {}, 5000},
        {"at the left margin, in sight", 5000, 6000, {}, 5000},
        {"just inside the left margin: moved by what it lacks", 5000, 5999, {}, 4999},
        {"left of the window", 5000, 2000, {}, 1000},
        {"right of the window", 0, 15000, {}, 6000},
        {"at the right margin, in sight", 0, 9000, {}, 0},
        {"the start never goes below 0", 5000, 300, {}, 0},
        {"the end never beyond the bar's range", 0, 29900, {}, 20000},
        {"a centred text that fits: centred", 0, 15600, Span{14400, 15600}, 10000},
        {"a right-aligned text that fits: its end in sight", 0, 29800, Span{28600, 29800}, 20000},
        {"a left-aligned text that fits: at the start", 0, 1200, Span{0, 1200}, 0},
        {"exactly the window less its margins: centred", 0, 18000, Span{10000, 18000}, 9000},
        {"wider than that: the caret alone", 0, 20000, Span{10000, 20001}, 11000},
    };
    for (const auto& c : cases) {
        ScrollView v;
        v.value = c.value;
        v.max = 20000;
        v.window = 10000;
        v.caretFrom = v.caretTo = c.caret;
        v.margin = 1000;
        v.centred = c.centred;
        EXPECT_EQ(ScrollValueFor(v), c.expected) << c.what;
    }
    // Down: the caret's whole line in sight.
    ScrollView down;
    down.max = 5000;
    down.window = 3000;
    down.caretFrom = 3500;
    down.caretTo = 3800;
    down.margin = 300;
    EXPECT_EQ(ScrollValueFor(down), 1100) << "its bottom with the margin below it";
    down.value = 4000;
    EXPECT_EQ(ScrollValueFor(down), 3200) << "its top with the margin above it";
}

TEST(TextEditorFitTest, OnlyATextNeedingMoreThanTheBoxOffersIsTooTall) {
    EXPECT_FLOAT_EQ(AvailableHeight(1530, 15), 100);
    EXPECT_FLOAT_EQ(AvailableHeight(285, 15), 17);
    EXPECT_FLOAT_EQ(AvailableHeight(1000, 12), 1000.0f / 12 - 2);

    const struct {
        float available, needed;
        bool fits;
    } cases[] = {{100, 100, true}, {100, 99.5f, true}, {99.9f, 100, false}, {0, 0, true}, {-2, 0, false}, {17, 18.4f, false}};
    for (const auto& c : cases) EXPECT_EQ(Fits(c.available, c.needed), c.fits) << c.available << " " << c.needed;
}

TEST(TextEditorFitTest, AShorterTextIsPassedOverOnlyOnTheFrameLastChecked) {
    const struct {
        int length, lastLength;
        int16_t lastIndex, selected;
        bool passedOver;
    } cases[] = {
        {4, 5, 3, 3, true},
        {0, 5, 3, 3, true},
        {5, 5, 3, 3, false}, // as long again: checked
        {6, 5, 3, 3, false},
        {4, 5, 3, 7, false}, // another frame was selected meanwhile
    };
    for (const auto& c : cases)
        EXPECT_EQ(PassesOverShorterText(c.length, c.lastLength, c.lastIndex, c.selected), c.passedOver) << c.length << " " << c.selected;
}

// --- the text OK writes ---

TEST(TextEditorCleanTextTest, TheTypedTextIsTidied) {
    const QString crlf = "\r\n";
    const struct {
        QString typed, cleaned;
    } cases[] = {
        {"  Hello   world \r\n\r\n\r\n\r\nBye ", "Hello world\r\n\r\nBye"},
        {"\t \t  \t", ""},
        {"\t", ""},
        {"", ""},
        {"Hello\tworld", "Helloworld"},                       // tabs go, nothing takes their place
        {"\r\n\r\nHello", "Hello"},
        {"\r\n\r\n", ""},
        {"a\r\n\r\nb", "a\r\n\r\nb"},                         // one empty line stays
        {"a\r\n\r\n\r\nb", "a\r\n\r\nb"},
        {"a" + crlf.repeated(7) + "b", "a\r\n\r\nb"},
        {"a  \r\n  b", "a\r\nb"},                             // no blank at either end of a line
        {"a\r\n   \r\nb", "a\r\n\r\nb"},
        {"end  ", "end"},
        {"a" + QString(1000, ' ') + "b", "a b"},
        {crlf.repeated(1000), ""},
        {"a\n b\r c", "a\n b\r c"},                           // a lone LF or CR is no line break
        // Breaks are counted before blanks go: a line of blanks between breaks still counts as a line,
        // and a blank before a leading break leaves the break.
        {"a\r\n \r\n \r\nb", "a\r\n\r\n\r\nb"},
        {" \r\nHello", "\r\nHello"},
        // Control characters a document cannot hold go; a vertical tab is a line break, tidied as one.
        {"Dear\vfriends\a!", "Dear\r\nfriends!"},
        {"a \v\v\v\vb\x01\x1F", "a\r\n\r\nb"},
        {"\vHello", "Hello"},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanText(c.typed), c.cleaned) << c.typed.toStdString();
}

// --- the alignment buttons ---

TEST(TextEditorAlignTest, EachReaderTakesTheFirstButtonDownInItsOwnOrder) {
    const struct {
        AlignButtons down;
        std::optional<Align> align; // the edited text, the fit check and the texts on the screen
        std::optional<QString> hAlign, hAlignForAll, fontAlign;
    } cases[] = {
        {{}, {}, {}, {}, {}},
        {{.left = true}, Align::Left, "LEFT", "LEFT", "L"},
        {{.center = true}, Align::Center, "CENTER", "CENTER", "C"},
        {{.right = true}, Align::Right, "RIGHT", "RIGHT", "R"},
        {{.justify = true}, Align::Justify, "JUSTIFY", "JUSTIFY", "J"},
        // more than one down (the group lets at most one be): the orders part
        {{.center = true, .right = true}, Align::Right, "RIGHT", "CENTER", "C"},
        {{.center = true, .justify = true}, Align::Center, "CENTER", "CENTER", "C"},
        {{.right = true, .justify = true}, Align::Right, "RIGHT", "RIGHT", "R"},
        {{true, true, true, true}, Align::Left, "LEFT", "LEFT", "L"},
    };
    for (const auto& c : cases) {
        const auto& d = c.down;
        const std::string which = std::to_string(d.left) + std::to_string(d.center) + std::to_string(d.right) + std::to_string(d.justify);
        EXPECT_EQ(AlignOf(d), c.align) << which;
        EXPECT_EQ(HAlignOf(d), c.hAlign) << which;
        EXPECT_EQ(HAlignForAllOf(d), c.hAlignForAll) << which;
        EXPECT_EQ(FontAlignOf(d), c.fontAlign) << which;
    }
}

TEST(TextEditorAlignTest, AStoredAlignmentPressesAButtonOnlyWhenItMatchesExactly) {
    const struct {
        const char* stored;
        std::optional<Align> fromFontAlign, fromHAlign;
    } cases[] = {
        {"L", Align::Left, {}},        {"C", Align::Center, {}},     {"R", Align::Right, {}},
        {"J", Align::Justify, {}},     {"LEFT", {}, Align::Left},    {"RIGHT", {}, Align::Right},
        {"CENTER", {}, Align::Center}, {"JUSTIFY", {}, Align::Justify},
        {"l", {}, {}},                 {"left", {}, {}},              {"Center", {}, {}},
        {"", {}, {}},                  {" LEFT", {}, {}},             {"X", {}, {}},
        {"CENTRE", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlignOfFontAlign(c.stored), c.fromFontAlign) << c.stored;
        EXPECT_EQ(AlignOfHAlign(c.stored), c.fromHAlign) << c.stored;
    }
}

// --- the values OK writes ---

TEST(TextEditorValuesTest, EmphasisIsNamedByBoldAndItalic) {
    const struct {
        bool bold, italic;
        const char* emph;
    } cases[] = {{true, true, "BOLDITALIC"}, {true, false, "BOLD"}, {false, true, "ITALIC"}, {false, false, ""}};
    for (const auto& c : cases) EXPECT_EQ(EmphOf(c.bold, c.italic), c.emph) << c.bold << c.italic;
}

Format RedRightBoldItalic() {
    Format f;
    f.font = "Arial";
    f.size = "12pt";
    f.bold = f.italic = f.underline = true;
    f.colour = 255;
    f.align.right = true;
    return f;
}

TEST(TextEditorValuesTest, TheEditedElementGetsItsAttributesInOrder) {
    EXPECT_EQ(AttributesOf(RedRightBoldItalic()), (Values{{"FONT", "Arial"}, {"SIZE", "12pt"}, {"COLOR", "FF0000"},
                                                          {"HALIGN", "RIGHT"}, {"UNDERLINE", "1"}, {"EMPH", "BOLDITALIC"}}));

    Format plain;
    plain.font = "Times New Roman";
    plain.size = "9.75pt";
    plain.colour = 16711680;
    // No button down: HALIGN is not written and keeps its value; EMPH is written empty.
    EXPECT_EQ(AttributesOf(plain), (Values{{"FONT", "Times New Roman"}, {"SIZE", "9.75pt"}, {"COLOR", "0000FF"},
                                           {"UNDERLINE", "0"}, {"EMPH", ""}}));
}

TEST(TextEditorValuesTest, EveryTextOfThePagesGetsTheFormatWithItsAlignmentAfterTheUnderline) {
    Format f = RedRightBoldItalic();
    f.align.center = true; // with the right button: the pages' texts test centre first
    EXPECT_EQ(AttributesForAllOf(f), (Values{{"FONT", "Arial"}, {"SIZE", "12pt"}, {"COLOR", "FF0000"}, {"UNDERLINE", "1"},
                                             {"HALIGN", "CENTER"}, {"EMPH", "BOLDITALIC"}}));
    f.align = {};
    f.bold = false;
    EXPECT_EQ(AttributesForAllOf(f), (Values{{"FONT", "Arial"}, {"SIZE", "12pt"}, {"COLOR", "FF0000"}, {"UNDERLINE", "1"},
                                             {"EMPH", "ITALIC"}}));
}

TEST(TextEditorValuesTest, TheStoredDefaultsHoldTheColourAsADecimalValue) {
    EXPECT_EQ(SettingsOf(RedRightBoldItalic()), (Values{{"Font", "Arial"}, {"FontItalic", "1"}, {"FontBold", "1"},
                                                        {"FontUnderline", "1"}, {"FontSize", "12pt"}, {"FontColor", "255"},
                                                        {"FontAlign", "R"}}));
    Format f;
    f.font = "Arial";
    f.size = "8,25pt";
    f.italic = true;
    f.colour = 0x123456;
    // No button down: no "FontAlign", so the stored one stays.
    EXPECT_EQ(SettingsOf(f), (Values{{"Font", "Arial"}, {"FontItalic", "1"}, {"FontBold", "0"}, {"FontUnderline", "0"},
                                     {"FontSize", "8,25pt"}, {"FontColor", "1193046"}}));
}

TEST(TextEditorValuesTest, AnEmptyFrameOpensWithTheseDefaultsWhenNoneAreStored) {
    Values defaults;
    for (const auto& [key, value] : SettingDefaults()) defaults.emplace_back(key, value);
    EXPECT_EQ(defaults, (Values{{"Font", "Times New Roman"}, {"FontSize", "12pt"}, {"FontBold", "0"}, {"FontItalic", "0"},
                                {"FontUnderline", "0"}, {"FontColor", "16711680"}, {"FontAlign", "C"}}));
}

TEST(TextEditorValuesTest, ATextOnThePageTakesTheEditedSizeScaledToItsBoxOnTheScreen) {
    // 1000 units of a 300 mm page 10000 units wide print 1700.787 twips wide.
    EXPECT_NEAR(ScaledFontSize(2000, 12, 1000, 300, 10000, 7), 14.1111, 1e-4);
    EXPECT_NEAR(ScaledFontSize(1700.7874, 12, 1000, 300, 10000, 7), 12.0, 1e-4);
    EXPECT_NEAR(ScaledFontSize(850.3937, 12, 1000, 300, 10000, 7), 6.0, 1e-4);

    const struct {
        double frameWidth, pageWidthMM;
        int32_t pageWidth;
    } unscaled[] = {{0, 300, 10000}, {1000, 0, 10000}, {1000, 300, 0}, {0, 0, 0}};
    for (const auto& c : unscaled) EXPECT_EQ(ScaledFontSize(2000, 12, c.frameWidth, c.pageWidthMM, c.pageWidth, 7), 7.0);
}

} // namespace
