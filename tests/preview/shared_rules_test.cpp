// The editor's canvas rules the preview renders by, at the preview's own cases: border thickness,
// rounded corners, fades, pattern tiles, the fixed texts' size and which backgrounds are mirrored.
#include "document/album_spec.h"
#include "canvas/calendar_cells.h"
#include "canvas/frame_shapes.h"
#include "canvas/page_look.h"
#include "canvas/pattern.h"
#include "canvas/picture_frames.h"
#include "imaging/fade_picture.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace modGlobal;

TEST(PreviewBorders, ABordersPixelsAreItsMillimetresAtTheBoxScaleAndNeverNone) {
    // True size: a page of 300 mm is 300 x 56.692913 twips, 1133.86 pixels at 15 twips a pixel.
    const double trueSize = 300 * 56.692913 / 15;
    // Rows at true size show 3.78 pixels a millimetre: 0.5 mm is 1.89 and gives 2, 1.0 gives 4,
    // 2.0 is 7.56 and gives 8. The widths 1.5 and 10.0 also give 4, the same as 1.0, so a width
    // outside the three known ones is not scaled by its own value. "0" and unreadable text end at
    // 1 pixel.
    struct Case {
        const char* width;
        double shownPixels;
        int expected;
    } cases[] = {
        {"0.5", trueSize, 2}, {"1.0", trueSize, 4}, {"2.0", trueSize, 8}, {"1.5", trueSize, 4},
        {"10.0", trueSize, 4}, {"0.5", 11340 / 15.0, 1}, {"1.0", 11340 / 15.0, 3}, {"2.0", 11340 / 15.0, 5},
        {"0.5", 3000 / 15.0, 1}, {"0", trueSize, 1}, {"x", trueSize, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " at " + std::to_string(c.shownPixels));
        // The two smaller sizes are taken with a page of 301 mm: 756 pixels / 301 is 2.51 a
        // millimetre, so 1.0 mm gives 3, while 200 / 301 * 0.5 is 0.33 and is held to 1. Comparing
        // doubles with == works here because the table holds the very same expressions.
        const int mm = c.shownPixels == 11340 / 15.0 || c.shownPixels == 3000 / 15.0 ? 301 : 300;
        EXPECT_EQ(picframes::BorderPixels(QString::fromLatin1(c.width), c.shownPixels, mm), c.expected);
    }
}

// The fraction is dropped from the shorter side's tenth: 133 gives 13.3 and so 13, 373 gives 37.
TEST(PreviewCorners, ARoundedCornerIsATenthOfTheShorterSide) {
    EXPECT_EQ(frameshapes::CornerSize(200, 133), 13) << "a frame of 3000 x 2000 twips";
    EXPECT_EQ(frameshapes::CornerSize(190, 123), 12) << "its inner box";
    EXPECT_EQ(frameshapes::CornerSize(533, 373), 37);
}

// Both 50 and 10 per cent fall on a half, yet 127.5 goes down to 127 and 25.5 goes up to 26. No
// single way of rounding exact halves gives both, so a simplified formula would break one of these
// rows.
TEST(PreviewFades, APercentageFadesByItsShareOf255) {
    struct Case {
        int percent, alpha;
    } cases[] = {{50, 127}, {10, 26}, {40, 102}, {100, 255}, {0, 0}}; // 10 gives 26, as the editor fades
    for (const Case& c : cases) EXPECT_EQ(modFadePicture::FadeAlpha(c.percent), c.alpha) << c.percent;
    // A percentage above 100 raises an error; it is not clamped to 255.
    EXPECT_THROW(modFadePicture::FadeAlpha(101), platform::RuntimeError);
}

TEST(PreviewPatterns, ATileKeepsItsPrintedSizeAndAStepOfNothingIsHeldToAPixel) {
    // A pattern picture 1500 twips wide on a box 8000 twips wide of a page of 300 mm: a step of 564
    // twips, 15 columns from 0 to 7896.
    const int32_t step = PatternStep(1500, 8000, 300, 15);
    EXPECT_EQ(step, 564);
    // Counts columns as a loop over the box would, its right edge included: the fifteenth starts
    // at 14 * 564 = 7896, and the next would start at 8460. With a step of 0 such a loop would
    // never end, hence the minimum checked below.
    int columns = 0;
    for (int32_t x = 0; x <= 8000; x += step) ++columns;
    EXPECT_EQ(columns, 15);
    EXPECT_EQ(PatternStep(1, 100, 300, 15), 15) << "a tile that rounds to 0 moves on by one pixel";
    // A page width of 0 mm leaves no scale to work from and raises an error.
    EXPECT_THROW(PatternStep(1500, 8000, 0, 15), platform::RuntimeError);
}

class PreviewAlbumRules : public ::testing::Test {
protected:
    // The album settings are a global, so they go back to their defaults after each test and
    // cannot leak into the next one.
    void TearDown() override { currentAlbumSpec = AlbumSpec{}; }
};

TEST_F(PreviewAlbumRules, AFixedTextKeepsItsPrintedSizeAtEveryScale) {
    currentAlbumSpec.iPageWidthMM = 210;
    currentAlbumSpec.lPageWidth = 7731;
    // An element 1000 units wide is 1539.9 twips at true size.
    const double trueWidth = 1000 * 210 * 56.692913 / 7731;
    // The element's width is rounded to whole twips first (1539.97 to 1540), which shifts the size
    // by about 0.0002 points; the tolerance covers that. At half the width the text has half the
    // points, so its share of the page stays the same.
    EXPECT_NEAR(calendar::FixedTextPointSize(12, std::round(trueWidth), 1000), 12.0, 0.01);
    EXPECT_NEAR(calendar::FixedTextPointSize(12, std::round(trueWidth / 2), 1000), 6.0, 0.01);
    EXPECT_EQ(calendar::FixedTextPointSize(12, trueWidth, 0), 0) << "a width of 0 keeps the label's size";
}

TEST_F(PreviewAlbumRules, LibraryBackgroundsAreMirroredOnTheLeftPagesOfBooksPrintedOnBothSides) {
    // The first row is mirrored, and the others depart from it in one respect each: page, format,
    // kind of book, name, recto only or verso folder. "Sky.GIF" is still mirrored where "Sky.gif"
    // is not, so the extension's case matters.
    struct Case {
        const char *pageType, *format;
        bool rectoOnly;
        const char* verso;
        int page;
        const char* name;
        bool mirrored;
    } cases[] = {
        {"24A4", "A4", false, "", 2, "Sky.jpg", true},   {"24A4", "A4", false, "", 3, "Sky.jpg", false},
        {"24A4", "A4_2", false, "", 2, "Sky.jpg", false}, {"11A7", "A7", false, "", 2, "Sky.jpg", false},
        {"CRD5", "CRD5", false, "", 2, "Sky.jpg", false}, {"24A4", "A4", false, "", 2, "03.jpg", false},
        {"24A4", "A4", false, "", 2, "Sky.gif", false},  {"24A4", "A4", false, "", 2, "Sky.GIF", true},
        {"24A4", "A4", true, "", 2, "Sky.jpg", false},   {"24A4", "A4", false, "Versos\\", 2, "Sky.jpg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pageType) + " " + c.format + " page " + std::to_string(c.page) + " " + c.name);
        // The rule is passed only the page and the name and takes the book from this global, so
        // each row starts from a fresh one.
        currentAlbumSpec = AlbumSpec{};
        currentAlbumSpec.sPageType = QString::fromLatin1(c.pageType);
        currentAlbumSpec.sFormat = QString::fromLatin1(c.format);
        currentAlbumSpec.bRectoOnly = c.rectoOnly;
        currentAlbumSpec.sVersoFolder = QString::fromLatin1(c.verso);
        EXPECT_EQ(modVendaroExtra::MirrorPageBackground(c.page, QString::fromLatin1(c.name)), c.mirrored);
    }
}

} // namespace
