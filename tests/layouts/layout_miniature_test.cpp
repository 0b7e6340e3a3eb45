// The miniature of a layout as the strip draws it: the binding flag, the two margin rules, the boxes'
// places, turned pictures (their insets and outline corners), the theme thumbnails' names; and the
// pages each standard layout command visits.
#include "layouts/layout_miniature.h"
#include "layouts/standard_pages.h"

#include "catalogue/album_spec.h"
#include "platform/xml.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using miniature::Box;
using miniature::Point;
using miniature::TwipsBox;

pugi::xml_node Parse(platform::XmlDocument& doc, const char* xml) {
    EXPECT_TRUE(doc.LoadXML(QString::fromUtf8(xml)));
    return doc.documentElement();
}

AlbumSpec Album(const char* cover, bool facing, const char* verso = "", bool calendar = false) {
    AlbumSpec a;
    a.sCover = QString::fromLatin1(cover);
    a.bFacingPages = facing;
    a.sVersoFolder = QString::fromLatin1(verso);
    a.bCalendarTemplates = calendar;
    a.lBindingMargin = 300;
    return a;
}

TEST(LayoutMiniature, TheBindingFlagLooksForAFrameLeftOfTheThreshold) {
    const struct {
        const char* cover;
        const char* frames;
        bool flag;
    } cases[] = {
        {"B", R"(<PICTURE LEFT="0"/><TEXT LEFT="10"/>)", false},
        {"B", R"(<PICTURE LEFT="10"/><TEXT LEFT="-1"/>)", true},
        {"SP", R"(<PICTURE LEFT="300"/>)", false},  // the threshold is the binding margin
        {"SP", R"(<PICTURE LEFT="299"/>)", true},
        {"B", R"(<PICTURE TOP="-5"/>)", false},     // a frame without LEFT does not count
        {"B", R"(<OTHER LEFT="-5"/>)", true},       // every child counts, drawn or not
        {"B", R"(<PICTURE LEFT="x"/>)", true},      // no number: as a failing test, the flag is set
        {"B", "", false},
    };
    for (const auto& c : cases) {
        platform::XmlDocument doc;
        const QByteArray xml = QByteArray("<STYLE>") + c.frames + "</STYLE>";
        EXPECT_EQ(miniature::BindingFlag(Parse(doc, xml.constData()), Album(c.cover, true)), c.flag) << c.frames;
    }
}

TEST(LayoutMiniature, MarginRulesAAndB) {
    const struct {
        AlbumSpec album;
        bool binding;
        double a, b;
    } cases[] = {
        {Album("B", true), false, 150, 150},   // facing pages: half the margin
        {Album("B", true), true, 300, 300},    // a frame in the binding: the whole margin
        {Album("B", false), false, 0, 150},    // rule B does not look at facing pages
        {Album("B", false), true, 0, 300},
        {Album("SP", true), true, 0, 0},       // a spread cover with a frame in the binding: none
        {Album("SP", true), false, 150, 150},
        {Album("B", true, "Verso"), false, 150, 0}, // rule A does not look at the verso folder
        {Album("B", true, "", true), true, 300, 0}, // nor at the calendars with templates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.album.sCover.toStdString() + (c.album.bFacingPages ? " facing" : "") + (c.binding ? " binding" : ""));
        EXPECT_EQ(miniature::MarginA(c.album, c.binding), c.a);
        EXPECT_EQ(miniature::MarginB(c.album, c.binding), c.b);
    }
}

TEST(LayoutMiniature, BoxesArePlacedInTwipsShiftedByRuleA) {
    platform::XmlDocument doc;
    const pugi::xml_node style = Parse(doc, R"(<STYLE><PICTURE LEFT="100" TOP="200" WIDTH="1000" HEIGHT="501"/>)"
                                            R"(<TEXT LEFT="0" TOP="0" WIDTH="10" HEIGHT="10" ROTATION="90"/><CLIPART LEFT="1"/></STYLE>)");
    const std::vector<Box> boxes = miniature::BoxesOf(style, Album("B", true), {0.3f, 15, 15});
    ASSERT_EQ(boxes.size(), 2u) << "pictures and texts only";
    EXPECT_EQ(boxes[0].kind, Box::Kind::Picture);
    EXPECT_EQ(boxes[0].box, (TwipsBox{75, 60, 300, 150})) << "(100 + 150) x 0.3; 501 x 0.3 = 150.3 rounds to 150";
    EXPECT_EQ(boxes[1].kind, Box::Kind::Text);
    EXPECT_EQ(boxes[1].box, (TwipsBox{45, 0, 3, 3})) << "a text box never shows its turn";
    EXPECT_FALSE(boxes[1].turned);
    // Halves round to the even twip.
    EXPECT_EQ(miniature::Place(5, 15, 25, 35, 0, 0.5f), (TwipsBox{2, 8, 12, 18}));
}

TEST(LayoutMiniature, ARotationOf45IsADiamondInsideItsBox) {
    platform::XmlDocument doc;
    const pugi::xml_node style =
        Parse(doc, R"(<STYLE><PICTURE LEFT="0" TOP="0" WIDTH="1061" HEIGHT="1061" ROTATION="45" WIDTH2="1000" HEIGHT2="500"/></STYLE>)");
    const std::vector<Box> boxes = miniature::BoxesOf(style, Album("B", false), {0.3f, 15, 15});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].turned);
    EXPECT_EQ(boxes[0].box, (TwipsBox{0, 0, 318, 318}));
    // 1000 x 0.02 x sin 45 = 14.1; the box's sides differ from WIDTH2 and HEIGHT2: no inset.
    const std::array<Point, 5> expected{Point{0, 14}, Point{14, 0}, Point{21, 7}, Point{7, 21}, Point{0, 14}};
    EXPECT_EQ(boxes[0].outline, expected);
    // From 90 up to 180 the sides swap.
    const std::array<Point, 5> swapped{Point{0, 7}, Point{7, 0}, Point{21, 14}, Point{14, 21}, Point{0, 7}};
    EXPECT_EQ(miniature::OutlineCorners(135, 1000, 500, {}, 0.3f, 15, 15), swapped);
    // A turn below 0 is the same turn within a whole one: -45 draws as 315, not as an empty outline.
    EXPECT_EQ(miniature::NormalisedRotation(QStringLiteral("-45")), 315);
    EXPECT_EQ(miniature::OutlineCorners(315, 1000, 500, {}, 0.3f, 15, 15), swapped);
}

TEST(LayoutMiniature, QuarterAndHalfTurnsArePlainRectanglesPlacedByRuleB) {
    platform::XmlDocument doc;
    // Facing pages and a verso folder: rule A shifts by half the margin, rule B not at all.
    const AlbumSpec album = Album("B", true, "Verso");
    const pugi::xml_node style = Parse(doc, R"(<STYLE>)"
                                            R"(<PICTURE LEFT="1000" TOP="1000" WIDTH="1000" HEIGHT="500"/>)"
                                            R"(<PICTURE LEFT="1000" TOP="1000" WIDTH="1000" HEIGHT="500" ROTATION="180" WIDTH2="1000" HEIGHT2="500"/>)"
                                            R"(<PICTURE LEFT="1000" TOP="1000" WIDTH="1000" HEIGHT="500" ROTATION="90" WIDTH2="1000" HEIGHT2="500"/>)"
                                            R"(<PICTURE LEFT="1000" TOP="1000" WIDTH="500" HEIGHT="1000" ROTATION="270" WIDTH2="1000" HEIGHT2="500"/>)"
                                            R"(</STYLE>)");
    const std::vector<Box> boxes = miniature::BoxesOf(style, album, {0.3f, 15, 15});
    ASSERT_EQ(boxes.size(), 4u);
    for (const Box& b : boxes) EXPECT_FALSE(b.turned);
    EXPECT_EQ(boxes[0].box, (TwipsBox{345, 300, 300, 150})) << "unturned: rule A";
    EXPECT_EQ(boxes[1].box, (TwipsBox{300, 300, 300, 150})) << "180: its own place, rule B, no inset";
    // 90 with the unturned size in WIDTH and HEIGHT: dY = 0.3 x (500 - 1000) / 2 / 15 = -5 pixels.
    EXPECT_EQ(boxes[2].box, (TwipsBox{300, 225, 300, 300}));
    EXPECT_EQ(boxes[3].box, (TwipsBox{300, 300, 150, 300})) << "the box is the turned frame's: no inset";
    EXPECT_EQ(miniature::RotationOffsets(90, "1000", "500", "1000", "500", 0.3f, 15, 15), (miniature::Offsets{5, -5}));
    EXPECT_EQ(miniature::RotationOffsets(180, "1000", "500", "1000", "500", 0.3f, 15, 15), (miniature::Offsets{0, 0}));
}

TEST(LayoutMiniature, ThemeThumbnailsAreNumberedWithTwoDigits) {
    EXPECT_EQ(miniature::ThemeThumbnail(QStringLiteral("Garden_Blue"), 7), QStringLiteral("Foregrounds\\Garden\\BlueT\\07.gif"));
    EXPECT_EQ(miniature::ThemeThumbnail(QStringLiteral("Garden_Blue"), 12), QStringLiteral("Foregrounds\\Garden\\BlueT\\12.gif"));
    EXPECT_TRUE(miniature::ThemeThumbnail(QStringLiteral("Garden"), 1).isEmpty()) << "no variant, no file";
}

std::vector<int> Range(int first, int step, int last) {
    std::vector<int> pages;
    for (int p = first; p <= last; p += step) pages.push_back(p);
    return pages;
}

TEST(StandardPages, TheShareOfEachCommandPerProduct) {
    using standardpages::Share;
    const struct {
        const char* pageType;
        int pages;
        Share share;
        std::vector<int> expected;
    } cases[] = {
        {"24A4", 24, Share::All, Range(1, 1, 24)},
        {"24A4", 24, Share::Recto, Range(1, 2, 23)},
        {"24A4", 24, Share::Verso, Range(2, 2, 24)},
        {"24A4", 23, Share::Recto, Range(1, 2, 21)}, // ends at iPages - 1: the odd last page stays
        {"KAL", 26, Share::All, Range(1, 2, 25)},    // the verso folder: fronts only
        {"CRD4", 80, Share::All, Range(1, 4, 77)},
        {"CRD4", 80, Share::Recto, Range(1, 4, 77)},
        {"CRD4", 80, Share::Left, Range(2, 4, 78)},
        {"CRD4", 80, Share::Right, Range(3, 4, 79)},
        {"CRD4", 80, Share::Verso, Range(4, 4, 80)},
        {"CRD7", 40, Share::Recto, Range(1, 2, 39)},
        {"CRD7", 40, Share::Verso, Range(2, 2, 40)},
        {"24A4", 1, Share::Verso, {}},               // a page count below the start: none
    };
    for (const auto& c : cases) {
        AlbumSpec product;
        product.sPageType = QString::fromLatin1(c.pageType);
        AlbumSpec album = DeriveAlbumSpec(product).album;
        album.iPages = int16_t(c.pages);
        EXPECT_EQ(standardpages::PagesOf(c.share, album), c.expected) << c.pageType << " share " << int(c.share);
    }
}

} // namespace
