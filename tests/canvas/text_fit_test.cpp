// The fit checks of a text frame while the selection frame resizes it: upright and turned texts, with
// and without a frame box. The sizes of every case follow from what the text measures here (its
// line height, lines and first character), so the cases hold with any installed font.
#include "editor/main_window_fixture.h"

#include "app/startup_state.h"
#include "canvas/handle_text.h"
#include "canvas/text_fit.h"
#include "canvas/text_frame_fixture.h"
#include "platform/strings.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_layout.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace modGlobal;
using namespace modHandleText;

// A region that no check gives, to see whether one was given.
const QRegion kUntouched(1, 1, 2, 2);

QRegion Whole(const platform::Control& c) {
    return QRegion(0, 0, platform::RoundEven(c.Width() / iTwipsPerPixelX), platform::RoundEven(c.Height() / iTwipsPerPixelY));
}

// Twips of a pixel length, so that the inner size divides back to exactly that length.
double Twips(float pixels) { return double(pixels) * iTwipsPerPixelY; }

class TextFitTest : public textframetest::TextFrameTest {
protected:
    // The upright box: 1200 twips show a print width of 800, "Hello world" in two lines.
    static constexpr double kW = 1200, kH = 6000;

    // The upright box at kW x kH showing text laid out at print size, with a region to watch.
    void LayOutUpright(const QString& text = QStringLiteral("Hello world")) {
        box.Move(0, 0, kW, kH);
        HandleText(box, Text(text, {{"HALIGN", "LEFT"}, {"HEIGHT", "1411"}}), false, 1.0f, shown);
        box.SetWindowRegion(kUntouched);
        box.SetSelStart(1);
        box.SetSelLength(2);
    }
    // What the upright box's text needs at a box width, in the print style at the box's scale.
    TextFitMeasure UprightNeeds(double boxWidth) const {
        const platform::TextLayout& shown = *box.ShownLayout();
        return MeasureTextFit(shown.Text(), shown.Style(), boxWidth, kW / shown.WidthTwips());
    }
    // A framed check's cases: the inner size asked for, and the text's box after it.
    struct FrameCase {
        const char* what;
        const char* tag;
        double width, height;
        bool fits;
        double boxWidth, boxHeight;
    };
    // Runs each case on a fresh layout with the frame box at fw x fh, its region to watch.
    template <class LayOut, class Check>
    void ExpectFrameCases(const std::vector<FrameCase>& cases, const platform::Control& target, double fw, double fh,
                          LayOut layOut, Check check) {
        for (const FrameCase& c : cases) {
            SCOPED_TRACE(c.what);
            layOut();
            frame.Move(0, 0, fw, fh);
            shown.ring = std::string_view(c.tag) == "0";
            frame.SetWindowRegion(kUntouched);
            EXPECT_EQ(check(c.width, c.height), c.fits);
            EXPECT_DOUBLE_EQ(target.Width(), c.boxWidth);
            EXPECT_DOUBLE_EQ(target.Height(), c.boxHeight);
            ASSERT_TRUE(target.WindowRegion());
            EXPECT_EQ(*target.WindowRegion(), c.fits ? Whole(target) : kUntouched);
            const bool ringShown = c.fits && std::string_view(c.tag) == "0";
            EXPECT_EQ(frame.WindowRegion(), ringShown ? std::nullopt : std::optional<QRegion>(kUntouched));
            // The check never resizes the frame box: its caller does.
            EXPECT_DOUBLE_EQ(frame.Width(), fw);
        }
    }
    // The widest box narrower than `from` whose text breaks into more lines than at `from`.
    template <class Needs>
    static double NarrowerWithMoreLines(double from, Needs needs) {
        const int lines = needs(from).lines;
        for (double w = from - 15; w > 0; w -= 15)
            if (needs(w).lines > lines) return w;
        return 0;
    }
};

TEST_F(TextFitTest, TheMeasureCountsThePrintedLinesAtTheScaleOfTheBox) {
    struct Case {
        const char* text;
        int lines;
    };
    for (const Case& c : {Case{"", 1}, Case{"Hi", 1}, Case{"Hello world", 2}, Case{"A<RETURN/>B", 2}}) {
        SCOPED_TRACE(c.text);
        LayOutUpright(QString::fromUtf8(c.text));
        const platform::TextLayout& print = *LastPrintLayout().layout;
        const double scale = kW / print.WidthTwips();
        const TextFitMeasure m = UprightNeeds(kW);
        EXPECT_EQ(m.lines, c.lines);
        EXPECT_EQ(m.lines, print.LineCount());
        EXPECT_EQ(m.layout->LineStarts(), print.LineStarts());
        EXPECT_GT(m.lineHeight, 0);
        EXPECT_NEAR(m.lineHeight, print.HeightTwips() / print.LineCount() * scale / iTwipsPerPixelY, 1e-3);
        EXPECT_FLOAT_EQ(m.NeededHeight(), m.lineHeight * c.lines); // one line needs one line height
        EXPECT_NEAR(m.charWidth, print.TextWidthTwips(box.Text().left(1)) * scale / iTwipsPerPixelX, 1e-3);
        // The screen font at the box's own size breaks at the same words: what a turned box measures.
        platform::TextStyle screen = print.Style();
        screen.points *= scale;
        const TextFitMeasure atScreen = MeasureTextFit(print.Text(), screen, kW, 1.0);
        EXPECT_EQ(atScreen.layout->LineStarts(), print.LineStarts());
        EXPECT_NEAR(atScreen.lineHeight, m.lineHeight, 0.01);
        EXPECT_NEAR(atScreen.charWidth, m.charWidth, 0.01);
    }
    EXPECT_GT(UprightNeeds(kW).charWidth, 0); // "A"
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(TextFitTest, AnUprightTextRefusesASizeTooSmallForItsLinesUnlessTheFrameGrew) {
    LayOutUpright();
    const TextFitMeasure now = UprightNeeds(kW);
    ASSERT_EQ(now.lines, 2);
    const double needed = Twips(now.NeededHeight());
    const double firstChar = double(now.charWidth) * iTwipsPerPixelX;
    const double wraps = NarrowerWithMoreLines(kW, [&](double w) { return UprightNeeds(w); });
    ASSERT_GT(wraps, firstChar);
    ASSERT_GT(kH, needed + 15);

    struct Case {
        const char* what;
        double width, height;
        bool fits;
    };
    const Case cases[] = {
        {"the same size is measured", kW, kH, true},
        {"the needed height exactly", kW, needed, true},
        {"below the needed height", kW, needed - 1, false},
        {"below the needed height, wider", kW + 15, needed - 1, true},
        {"grown in width, shrunk to nothing in height", kW + 150, 15, true},
        {"grown in height, shrunk below the first character", firstChar - 1, kH + 15, true},
        {"below the first character", firstChar - 1, kH, false},
        {"the first character exactly", firstChar, kH, true},
        {"narrower into more lines than the height holds", wraps, needed, false},
        {"narrower into more lines, the height for them", wraps, Twips(UprightNeeds(wraps).NeededHeight()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayOutUpright();
        EXPECT_EQ(HandleResizedText(box, InnerSize{c.width, c.height}), c.fits);
        EXPECT_DOUBLE_EQ(box.Width(), c.fits ? c.width : kW);
        EXPECT_DOUBLE_EQ(box.Height(), c.fits ? c.height : kH);
        ASSERT_TRUE(box.WindowRegion());
        EXPECT_EQ(*box.WindowRegion(), c.fits ? Whole(box) : kUntouched);
        // In every outcome: shown, nothing selected, the caret at the start.
        EXPECT_TRUE(box.Visible());
        EXPECT_EQ(box.SelStart(), 0);
        EXPECT_EQ(box.SelLength(), 0);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(TextFitTest, AnAcceptedSizeShowsTheLinesOfThePrintAtThatSizeAndKeepsTheScaleOverADrag) {
    LayOutUpright();
    const double printWidth = box.ShownLayout()->WidthTwips();
    const platform::TextStyle style = box.ShownLayout()->Style();
    const double wraps = NarrowerWithMoreLines(kW, [&](double w) { return UprightNeeds(w); });
    // Two steps of one drag: each print width stands for the box width at the scale of the view,
    // not at the scale of the box's size one step before.
    for (double width : {wraps, kW * 2, wraps}) {
        ASSERT_TRUE(HandleResizedText(box, InnerSize{width, kH}));
        ASSERT_TRUE(box.ShownLayout());
        EXPECT_NEAR(box.ShownLayout()->WidthTwips(), printWidth * width / kW, 1e-6);
        const platform::TextLayout print(box.Text(), style, printWidth * width / kW);
        EXPECT_EQ(box.ShownLayout()->LineStarts(), print.LineStarts());
        EXPECT_EQ(box.LineCount(), print.LineCount());
    }
    // A refused size shows what it showed.
    const auto before = box.ShownLayout();
    EXPECT_FALSE(HandleResizedText(box, InnerSize{wraps, 15}));
    EXPECT_EQ(box.ShownLayout(), before);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(TextFitTest, AFramedTextChangesByTheFrameBoxsDifferenceAndARingShowsWhole) {
    // The frame box is 300 twips larger each way than its text box.
    const double fw = kW + 300, fh = kH + 300;
    LayOutUpright();
    const double needed = Twips(UprightNeeds(kW).NeededHeight());
    ExpectFrameCases(
        {
            {"the frame's size", "1", fw, fh, true, kW, kH},
            {"a ring loses its region", "0", fw - 30, fh + 60, true, kW - 30, kH + 60},
            {"other tags keep theirs", "00", fw - 30, fh + 60, true, kW - 30, kH + 60},
            {"an empty tag keeps its region", "", fw + 15, fh, true, kW + 15, kH},
            {"a width of 0 stays", "1", fw - kW, fh + 15, true, kW, kH + 15},
            {"a width below 0 stays", "1", fw - kW - 1, fh + 15, true, kW, kH + 15},
            {"a height of 0 stays", "1", fw + 15, fh - kH, true, kW + 15, kH},
            {"wider than the text box but not than the frame grows nothing", "1", kW + 100, needed - 1, false, kW, kH},
            {"the lines against the inner height, not the box's", "1", fw, needed, true, kW, needed - 300},
        },
        box, fw, fh, [&] { LayOutUpright(); },
        [&](double width, double height) {
            const bool fits = HandleResizedTextFrame(box, frame, shown.ring, InnerSize{width, height});
            EXPECT_TRUE(box.Visible());
            EXPECT_EQ(box.SelLength(), 0);
            return fits;
        });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(TextFitTest, ABoxThatShowsNoLayoutMeasuresInItsOwnFont) {
    box.Move(0, 0, kW, kH);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(18);
    box.SetContent(QStringLiteral("Hello world"), font, 0, platform::pfaLeft);
    ASSERT_FALSE(box.ShownLayout());
    const platform::TextStyle style{font.family(), 18, false, false, false, platform::pfaLeft};
    const double needed = Twips(MeasureTextFit(box.Text(), style, kW, 1.0).NeededHeight());
    EXPECT_FALSE(HandleResizedText(box, InnerSize{kW, needed - 1}));
    EXPECT_DOUBLE_EQ(box.Height(), kH);
    EXPECT_TRUE(HandleResizedText(box, InnerSize{kW, needed}));
    EXPECT_DOUBLE_EQ(box.Height(), needed);
    EXPECT_FALSE(box.ShownLayout()); // nothing to show in its place
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(TextFitTest, AnErrorInATestRunsWhatItGuards) {
    // No pixel size: the comparisons fail, count as passed, and the box takes the new size.
    struct Case {
        const char* location;
        bool framed;
    };
    for (const Case& c : {Case{"modHandleText:HandleResizedText", false}, Case{"modHandleText:HandleResizedTextFrame", true}}) {
        SCOPED_TRACE(c.location);
        LayOutUpright();
        frame.Move(0, 0, kW, kH);
        errors.clear();
        iTwipsPerPixelY = 0;
        const InnerSize inner{kW - 15, 15};
        const bool fits = c.framed ? HandleResizedTextFrame(box, frame, false, inner) : HandleResizedText(box, inner);
        iTwipsPerPixelY = 15;
        EXPECT_TRUE(fits);
        EXPECT_DOUBLE_EQ(box.Height(), 15);
        // The first test, the second and the region.
        const QString error = QStringLiteral("11 ") + QLatin1String(c.location);
        EXPECT_EQ(errors, (QStringList{error, error, error}));
        EXPECT_EQ(box.SelLength(), 0);
        EXPECT_TRUE(box.Visible());
    }
}

// Turned texts: a half turn runs the lines along the box's width, a quarter turn along its height.
class RotatedTextFitTest : public TextFitTest {
protected:
    static constexpr double kAlong = 1200, kAcross = 6000;
    // The turned box lies along its lines by its turn, showing "Hello world" in two lines.
    void LayOutTurned(const char* rotation) {
        half = std::string_view(rotation).find("180") != std::string_view::npos;
        if (half) turned.Move(0, 0, kAlong, kAcross);
        else turned.Move(0, 0, kAcross, kAlong);
        // WIDTH and HEIGHT as it lies on the page: 800 twips of print along its lines.
        HandleRotatedText(turned,
                          Text(QStringLiteral("Hello world"), {{"HALIGN", "LEFT"}, {"ROTATION", rotation},
                                                               {"WIDTH", half ? "1411" : "5000"}, {"HEIGHT", half ? "5000" : "1411"}}),
                          false, 1.0f, shown);
        turned.SetWindowRegion(kUntouched);
    }
    TextFitMeasure TurnedNeeds(double along) const {
        const QFont f = turned.Font();
        const platform::TextStyle style{f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline(), platform::pfaLeft};
        return MeasureTextFit(QStringLiteral("Hello world"), style, along, 1.0);
    }
    // An inner size given along the lines and across them, as width and height of the box.
    std::pair<double, double> Inner(double along, double across) const {
        return half ? std::pair{along, across} : std::pair{across, along};
    }
    bool half = false;
};

TEST_F(RotatedTextFitTest, EachTurnComparesItsLinesAcrossAndItsFirstCharacterAlong) {
    for (const char* rotation : {"90", "270", "-90", "-270", "180", "-180"}) {
        SCOPED_TRACE(rotation);
        LayOutTurned(rotation);
        const TextFitMeasure now = TurnedNeeds(kAlong);
        // The box's font breaks as the print does.
        ASSERT_EQ(now.layout->LineStarts(), LastPrintLayout().layout->LineStarts());
        ASSERT_EQ(now.lines, 2);
        const double needed = Twips(now.NeededHeight());
        const double firstChar = double(now.charWidth) * iTwipsPerPixelX;
        const double wraps = NarrowerWithMoreLines(kAlong, [&](double w) { return TurnedNeeds(w); });
        ASSERT_GT(wraps, firstChar);

        struct Case {
            const char* what;
            double along, across;
            bool fits;
        };
        const Case cases[] = {
            {"the same size", kAlong, kAcross, true},
            {"the needed height exactly", kAlong, needed, true},
            {"below the needed height", kAlong, needed - 1, false},
            {"below the needed height, longer lines", kAlong + 15, needed - 1, true},
            {"below the first character", firstChar - 1, kAcross, false},
            {"below the first character, grown across", firstChar - 1, kAcross + 15, true},
            {"shorter lines into more than the height holds", wraps, needed, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            LayOutTurned(rotation);
            const auto [width, height] = Inner(c.along, c.across);
            const auto [oldWidth, oldHeight] = Inner(kAlong, kAcross);
            EXPECT_EQ(HandleResizedRotatedText(turned, shown, InnerSize{width, height}), c.fits);
            EXPECT_DOUBLE_EQ(turned.Width(), c.fits ? width : oldWidth);
            EXPECT_DOUBLE_EQ(turned.Height(), c.fits ? height : oldHeight);
            ASSERT_TRUE(turned.WindowRegion());
            EXPECT_EQ(*turned.WindowRegion(), c.fits ? Whole(turned) : kUntouched);
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(RotatedTextFitTest, AFramedTurnedTextChangesByTheFrameBoxsDifference) {
    LayOutTurned("90"); // 6000 wide, 1200 high
    const double fw = kAcross + 300, fh = kAlong + 300;
    ExpectFrameCases(
        {
            {"the frame's size", "1", fw, fh, true, kAcross, kAlong},
            {"a ring loses its region", "0", fw + 60, fh - 30, true, kAcross + 60, kAlong - 30},
            {"other tags keep theirs", " 0", fw + 60, fh - 30, true, kAcross + 60, kAlong - 30},
            {"a width of 0 stays", "1", fw - kAcross, fh + 15, true, kAcross, kAlong + 15},
            {"a height below 0 stays", "1", fw + 15, fh - kAlong - 1, true, kAcross + 15, kAlong},
            {"higher than the box but not than the frame grows nothing", "1", 15, kAlong + 100, false, kAcross, kAlong},
        },
        turned, fw, fh, [&] { LayOutTurned("90"); },
        [&](double width, double height) { return HandleResizedRotatedTextFrame(turned, frame, shown, InnerSize{width, height}); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
}

TEST_F(RotatedTextFitTest, TheTurnTheSideKeepsDecidesWhichWayTheLinesRun) {
    LayOutTurned("90"); // 6000 wide, 1200 high: its lines along the height
    // Across a half turn's lines this holds no line; across a quarter turn's it holds them all.
    const InnerSize inner{kAcross, Twips(TurnedNeeds(kAlong).lineHeight) - 1};
    struct Case {
        const char* rotation;
        bool fits;
    };
    for (const Case& c : {Case{"90", true}, Case{"-90", true}, Case{"180", false}, Case{"-180", false}}) {
        SCOPED_TRACE(c.rotation);
        LayOutTurned("90");
        CanvasSide::TextFacts facts = shown;
        facts.rotation = QString::fromLatin1(c.rotation);
        errors.clear();
        EXPECT_EQ(HandleResizedRotatedText(turned, facts, inner), c.fits);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u',').toStdString();
    }
}

// The checks as the selection frame's resize handler calls them: the inner size is the frame's.
class TextFitOnTheMainWindowTest : public mainwindowtest::MainWindowTest {};

TEST_F(TextFitOnTheMainWindowTest, TheChecksTakeTheSelectionFramesInnerSize) {
    frmVendaro& main = loadSized();
    iPageWidthMM = 100;
    lPageWidth = 10000;
    platform::RichTextBox& box = *textframetest::TextForm::Get().box;
    platform::PictureBox& frame = *textframetest::TextForm::Get().frame;
    pugi::xml_document doc;
    pugi::xml_node t = doc.append_child("TEXT");
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"WIDTH", "1411"}, {"HEIGHT", "1411"}, {"FONT", "Times New Roman"}, {"SIZE", "12pt"}, {"HALIGN", "LEFT"},
             {"ROTATION", "0"}, {"UNDERLINE", "0"}, {"COLOR", ""}})
        t.append_attribute(name).set_value(value);
    t.append_child(pugi::node_pcdata).set_value("Hello world");
    box.Move(0, 0, 1200, 6000);
    CanvasSide::TextFacts shown;
    HandleText(box, t, false, 1.0f, shown);
    main.picDyn->SetBorderStyle(1); // the frame has none; with one, its inside is what counts
    main.picDyn->MoveTwips(0, 0, 2400, 3000);
    const double innerWidth = main.picDyn->ScaleWidth(), innerHeight = main.picDyn->ScaleHeight();
    ASSERT_LT(innerWidth, 2400); // inside its border
    EXPECT_TRUE(HandleResizedText(box));
    EXPECT_DOUBLE_EQ(box.Width(), innerWidth);
    EXPECT_DOUBLE_EQ(box.Height(), innerHeight);
    frame.Move(0, 0, innerWidth - 100, innerHeight - 100);
    EXPECT_TRUE(HandleResizedTextFrame(box, frame, false));
    EXPECT_DOUBLE_EQ(box.Width(), innerWidth + 100);
    EXPECT_TRUE(errors.empty());
    platform::UnloadAllForms();
}

} // namespace
