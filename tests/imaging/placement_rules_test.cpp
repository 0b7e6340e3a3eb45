// The placement arithmetic without a window: targets, working resolution, fit sizing and the frame
// around the picture, the stored names and attributes, and the frame's shape after pasting.
#include "imaging/placement/placement_rules.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <QLocale>

#include <array>

namespace {

using namespace placement;

// An A4 landscape album: 301 x 214 mm pages of 7886 x 5607 layout units, a 620 x 310 mm cover part.
AlbumFacts A4Landscape() {
    // Returned by value, so a test can change its copy, such as the dpi or the page type, without
    // touching another. Page and cover deliberately have different scales, 7886 units for 301 mm
    // and 16000 for 620 mm, so that mixing them up changes the result.
    AlbumFacts a;
    a.albumSpec = modGlobal::AlbumSpec{.iPageWidthMM = 301, .iPageHeightMM = 214, .lPageWidth = 7886, .lPageHeight = 5607};
    a.iCoverWidthMM = 620;
    a.iCoverHeightMM = 310;
    a.lCoverWidth = 16000;
    a.lCoverHeight = 8000;
    return a;
}

// A frame's size in cm is its share of the layout times the real size: 3943 / 7886 x 30.1 = 15.05.
// A turned frame is measured against its container in pixels instead: 3000 / (800 x 15) x 30.1 =
// 7.525. A panorama covers two pages, 2 x 210 = 420 mm, and a PRO spread loses 22 mm on each page,
// which leaves 376. Index 0 takes the whole page or cover and becomes a background.
TEST(PlacementTarget, EachEntryPointPrintsAtItsShareOfThePageOrCover) {
    AlbumFacts portrait;
    portrait.albumSpec = modGlobal::AlbumSpec{.iPageWidthMM = 210, .iPageHeightMM = 297};
    AlbumFacts pro = portrait;
    pro.albumSpec.sPageType = "20A3PRO";
    AlbumFacts noLayout = A4Landscape();
    // The width in cm cannot be worked out without this divisor. The target is then refused with
    // the ratio 0, although the frame's own 3943 x 2000 would give one, while the height is still
    // filled in.
    noLayout.albumSpec.lPageWidth = 0;
    struct Case {
        const char* name;
        TargetRequest rq;
        AlbumFacts album;
        OkMode mode;
        float ratio, cmW, cmH;
        bool refused;
    } cases[] = {
        {"frame on the page", {EntryPoint::ProcessPicture, 3, 3943, 2000}, A4Landscape(), OkMode::PlaceInFrame,
         1.9715f, 15.05f, 7.6333155f, false},
        {"frame on the cover part", {EntryPoint::ProcessImage, 3, 4000, 2000, true}, A4Landscape(),
         OkMode::PlaceInFrame, 2.0f, 15.5f, 7.75f, false},
        {"whole page", {EntryPoint::ProcessPicture, 0}, A4Landscape(), OkMode::Background, 301.0f / 214, 30.1f,
         21.4f, false},
        {"whole cover part", {EntryPoint::ProcessPicture, 0, 0, 0, true}, A4Landscape(), OkMode::Background, 2.0f,
         62.0f, 31.0f, false},
        {"turned frame on screen", {EntryPoint::ProcessPicture2, 3, 3000, 1500, false, 800, 570}, A4Landscape(),
         OkMode::PlaceInFrame, 2.0f, 7.525f, 3.754386f, false},
        {"panorama over a PRO spread", {EntryPoint::Panorama, 1}, pro, OkMode::PlaceInFrame, 376.0f / 297, 37.6f,
         29.7f, false},
        {"panorama over a spread", {EntryPoint::Panorama, 1}, portrait, OkMode::PlaceInFrame, 420.0f / 297, 42.0f,
         29.7f, false},
        // A divisor of 0 refuses the target instead of keeping what an earlier picture left.
        {"frame of no height", {EntryPoint::ProcessPicture, 3, 3943, 0}, A4Landscape(), OkMode::PlaceInFrame, 0,
         15.05f, 0, true},
        {"page of no layout width", {EntryPoint::ProcessPicture, 3, 3943, 2000}, noLayout, OkMode::PlaceInFrame, 0,
         0, 7.6333155f, true},
        {"turned frame, container not shown", {EntryPoint::ProcessPicture2, 3, 3000, 1500}, A4Landscape(),
         OkMode::PlaceInFrame, 0, 0, 0, true},
        {"page of no height", {EntryPoint::ProcessPicture, 0},
         AlbumFacts{.albumSpec = {.iPageWidthMM = 301, .iPageHeightMM = 0}}, OkMode::Background, 0, 30.1f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Target t = TargetOf(c.rq, c.album);
        EXPECT_EQ(t.okMode, c.mode);
        EXPECT_FLOAT_EQ(t.fFrameRatio, c.ratio);
        EXPECT_FLOAT_EQ(t.fFrameWidthCM, c.cmW);
        EXPECT_FLOAT_EQ(t.fFrameHeightCM, c.cmH);
        EXPECT_EQ(t.bRefused, c.refused);
    }
}

// ApplyTarget has to overwrite all four fields even when the target is refused. A ratio of 1.5 or
// the mode Cut left in the session would otherwise be applied to the next picture.
TEST(PlacementTarget, ARefusedTargetLeavesNothingOfTheLastPicture) {
    PlacementSession s;
    s.okMode = OkMode::Cut;
    s.fFrameRatio = 1.5f;
    s.fFrameWidthCM = 15;
    s.fFrameHeightCM = 10;
    ApplyTarget(s, TargetOf({EntryPoint::ProcessPicture, 3, 3943, 0}, A4Landscape()));
    EXPECT_EQ(s.okMode, OkMode::PlaceInFrame);
    EXPECT_EQ(s.fFrameRatio, 0);
    EXPECT_FLOAT_EQ(s.fFrameWidthCM, 15.05f);
    EXPECT_EQ(s.fFrameHeightCM, 0);
}

// The zoom list names what each entry shows, in whole per cent of the file's pixels.
TEST(PictureEditorZoom, EntriesNameTheFittedScaleAndItsMultiplesOfTheLongerSide) {
    // The first entry comes from the fitted scale alone, the other five are 2, 4, 8, 16 and 32
    // times the longer side's scale. The two can differ: with 0.5 and 0.6 the list goes from 50
    // straight to 120. Halves are rounded to the even number, so 12.5 becomes 12 and 0.5 becomes
    // 0.
    struct Case {
        const char* what;
        double fitted, longerSide;
        std::array<int, 6> expected;
    } cases[] = {
        {"a large photo", 0.134250, 0.134250, {13, 27, 54, 107, 215, 430}},
        {"a picture smaller than the display", 1, 1.7, {100, 340, 680, 1360, 2720, 5440}},
        {"the fit by the other side", 0.5, 0.6, {50, 120, 240, 480, 960, 1920}},
        {"halves to even", 0.125, 0.0025, {12, 0, 1, 2, 4, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ZoomPercents(c.fitted, c.longerSide), c.expected);
    }
    EXPECT_EQ(ZoomEntry(13), QStringLiteral("     13%"));
}

TEST(PlacementTarget, ProCodeIsCaseSensitive) {
    EXPECT_TRUE(IsProPageType(QStringLiteral("A4PRO")));
    EXPECT_FALSE(IsProPageType(QStringLiteral("A4pro")));
}

// The picture's own resolution is the smaller one of its two sides. For 1300 x 900 on 15 x 10 cm
// these are 220 and 229, so the result is 220 - 1 = 219. At 219 dpi 15 cm need 1293 pixels, which
// the picture has. If its resolution is not above the setting, the setting stays.
TEST(LocalDpi, RisesToThePicturesOwnResolutionLessOneWithinTheCap) {
    struct Case {
        const char* name;
        int16_t iDPI, target;
        int16_t pxW, pxH;
        float cmW, cmH;
        bool bNoCap;
        // previous is the resolution that the session still holds from an earlier picture. It
        // matters only where a side of the target is 0 and nothing can be measured, and even then
        // the cap of 300 applies to it.
        int16_t previous, expected;
    } cases[] = {
        {"setting 300 holds for every picture", 300, 1, 100, 100, 15, 10, false, 0, 300},
        {"fewer pixels keep the setting", 200, 1, 1000, 700, 15, 10, false, 0, 200},
        {"more pixels: own resolution less one", 200, 1, 1300, 900, 15, 10, false, 0, 219},
        {"capped at 300", 200, 1, 3000, 2000, 15, 10, false, 0, 300},
        {"capped at 300, 10 x 6.67", 200, 1, 3000, 2000, 10, 6.67f, false, 0, 300},
        // 63.5 rounds to the even 64, above the setting: 63.
        {"wall art 50", 50, 1, 1000, 800, 40, 30, false, 0, 63},
        {"wall art 100", 100, 1, 1000, 800, 40, 30, false, 0, 100},
        {"exactly the setting's pixels", 200, 1, 1181, 787, 15, 10, false, 0, 200},
        {"page measures the page, capped", 200, 0, 4000, 3000, 30.1f, 21.4f, false, 0, 300},
        {"page capped whatever bNoCap", 200, 0, 4000, 3000, 30.1f, 21.4f, true, 0, 300},
        // A background of a cover part is measured against that part, not the page: 2000 x 1000
        // over 60 x 30 cm is 85 dpi, under the setting.
        {"a cover part measures the cover part", 200, 0, 2000, 1000, 60, 30, false, 0, 200},
        {"panorama keeps its own resolution", 200, 1, 11250, 4000, 60.2f, 21.4f, true, 0, 474},
        {"the same frame capped", 200, 1, 11250, 4000, 60.2f, 21.4f, false, 0, 300},
        // Quotients beyond 16 bits are measured in 32 and capped, not lost.
        {"32767 pixel sides on a centimetre", 200, 1, 32767, 32767, 1, 1, false, 0, 300},
        {"32767 pixel sides, no cap", 200, 1, 32767, 32767, 1, 1, true, 0, 32767},
        {"target of no size keeps the last resolution", 200, 1, 1000, 700, 0, 10, false, 250, 250},
        {"the last resolution capped", 200, 1, 1000, 700, 15, 0, false, 474, 300},
        {"no picture", 200, 1, 0, 0, 15, 10, false, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlbumFacts album = A4Landscape();
        album.iDPI = c.iDPI;
        PlacementSession s;
        s.iTargetIndex = c.target;
        s.iPicWidth = c.pxW;
        s.iPicHeight = c.pxH;
        s.fFrameWidthCM = c.cmW;
        s.fFrameHeightCM = c.cmH;
        s.iLocalDPI = c.previous;
        // bNoCap lifts the cap for a frame only, as the page rows show. Without the cap the result
        // still has to fit into 16 bits: 32767 pixels on 1 cm would be over 83000 dpi and are held
        // at 32767.
        EXPECT_EQ(SetLocalDPI(s, album, c.bNoCap), c.expected);
    }
}

// The sizes are cut to whole pixels, not rounded: 21.4 / 2.54 x 474 = 3993.5 gives 3993. The split
// is half the resulting width, 11234 / 2 = 5617. A target of no size gives an empty size.
TEST(Panorama, ResampledToTheSpreadAndCutInHalf) {
    const PanoramaCut cut = PanoramaCutOf(474, 60.2f, 21.4f);
    EXPECT_EQ(cut.size, (PixelSize{11234, 3993}));
    EXPECT_EQ(cut.lSplitX, 5617);
    EXPECT_EQ(PanoramaCutOf(200, 0, 0).size, (PixelSize{0, 0}));
    // 2.5 halves to even.
    EXPECT_EQ(PanoramaCutOf(254, 0.05f, 1).lSplitX, 2);
}

// The gutter is 22 mm of the page's 301, here 22 / 301 x 9000 = 658 units. One half gives it up at
// its right edge, the other starts after it, so both are 8342 wide. These are the same 22 mm by
// which a PRO panorama's target is narrower on each page. Other page types use the full width.
TEST(Panorama, ProHalvesLeaveTheGutterFree) {
    AlbumFacts album = A4Landscape();
    album.albumSpec.sPageType = "20A3PRO";
    EXPECT_EQ(PanoramaHalfRect(false, 9000, 6400, album), (RectTwips{0, 0, 8342, 6400}));
    EXPECT_EQ(PanoramaHalfRect(true, 9000, 6400, album), (RectTwips{658, 0, 8342, 6400}));
    album.albumSpec.sPageType = "20A3";
    EXPECT_EQ(PanoramaHalfRect(true, 9000, 6400, album), (RectTwips{0, 0, 9000, 6400}));
}

TEST(FitSizing, RatioWithinOneHundredthIsTakenWhole) {
    EXPECT_TRUE(RatioMatches(1181.0f / 787, 1.5f));
    EXPECT_TRUE(RatioMatches(1510.0f / 1000, 1.5f)); // 1.51 in single is just below the bound
    EXPECT_FALSE(RatioMatches(1511.0f / 1000, 1.5f));
    EXPECT_TRUE(RatioMatches(1490.0f / 1000, 1.5f));
    EXPECT_FALSE(RatioMatches(1489.0f / 1000, 1.5f));
    EXPECT_FALSE(RatioMatches(1.5f, 0)); // a free proportion is never matched
}

// A frame of 15 x 10 cm shown 3000 x 2000 twips, at 200 dpi: 1181 x 787 pixels.
TEST(FitSizing, NeverEnlargesAndCentresWhatIsTooSmall) {
    const RectD control{0, 0, 3000, 2000};
    struct Case {
        const char* name;
        int32_t pxW, pxH;
        float rP;
        bool bRatioOK;
        float cmH;
        FitCase fitCase;
        std::optional<PixelSize> resample;
        RectD picture;
    } cases[] = {
        {"exactly the target's pixels", 1181, 787, 1181.0f / 787, true, 10, FitCase::A1, PixelSize{1181, 787}, control},
        {"one pixel less in height", 1181, 786, 1181.0f / 786, true, 10, FitCase::A2, std::nullopt,
         {1.905972, 1.270648, 2996.188056, 1997.458704}},
        {"one pixel less in width", 1180, 787, 1180.0f / 787, true, 10, FitCase::A2, std::nullopt, control},
        {"portrait into landscape fits the height", 2000, 3000, 0, false, 10, FitCase::B1, PixelSize{524, 787},
         {833.333313, 0, 1333.333373, 2000}},
        {"same proportions not taken whole", 1500, 1000, 0, false, 10, FitCase::B1, PixelSize{1181, 787}, control},
        {"portrait too small", 400, 600, 0, false, 10, FitCase::B2, std::nullopt,
         {991.740773, 237.611182, 1016.518455, 1524.777637}},
        {"wide picture fits the width", 4000, 1000, 0, false, 10, FitCase::C1, PixelSize{1181, 295},
         {0, 625, 3000, 750}},
        {"wide picture too small", 1000, 250, 0, false, 10, FitCase::C2, std::nullopt,
         {229.889924, 682.472481, 2540.220152, 635.055038}},
        {"no frame height: too small, left as it is", 1180, 787, 1.5f, true, 0, FitCase::A2, std::nullopt, control},
        {"no picture", 0, 0, 0, false, 10, FitCase::B2, std::nullopt, {1500, 1000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the too small cases the picture shrinks by its pixels over those needed. For A2 the
        // height decides, 786 / 787 on both sides, which is why one pixel less in width changes
        // nothing in the rectangle. For C2 it is 1000 / 1181 x 3000 = 2540. With no frame height
        // there is no such share and the rectangle stays whole.
        const FitSizing fit = FitSize({200, 15, c.cmH, c.pxW, c.pxH, c.rP, 1.5f, c.bRatioOK, control});
        EXPECT_EQ(fit.fitCase, c.fitCase);
        EXPECT_EQ(fit.resample, c.resample);
        // A resample size and the warning exclude each other: a picture is either brought to the
        // target's pixels or reported as too small.
        EXPECT_EQ(fit.bTooSmall, !c.resample.has_value());
        EXPECT_NEAR(fit.picture.left, c.picture.left, 1e-3);
        EXPECT_NEAR(fit.picture.top, c.picture.top, 1e-3);
        EXPECT_NEAR(fit.picture.width, c.picture.width, 1e-3);
        EXPECT_NEAR(fit.picture.height, c.picture.height, 1e-3);
    }
}

// Feeds the result of SetLocalDPI into FitSize, as the two must agree at the limit. 1180 pixels on
// 15 cm are 199.8 dpi and round to 200, so the resolution is the same for both pictures, but only
// 1181 pixels fill the frame.
TEST(FitSizing, ExactPixelsAtTheSettingGiveNoWarningOneLessDoes) {
    for (int16_t less : {0, 1}) {
        PlacementSession s;
        s.iTargetIndex = 1;
        s.iPicWidth = 1181 - less;
        s.iPicHeight = 787;
        s.fFrameWidthCM = 15;
        s.fFrameHeightCM = 10;
        const int16_t dpi = SetLocalDPI(s, A4Landscape(), false);
        EXPECT_EQ(dpi, 200);
        const FitSizing fit = FitSize({dpi, 15, 10, s.iPicWidth, s.iPicHeight, 1.5f, 1.5f, true, {0, 0, 3000, 2000}});
        EXPECT_EQ(fit.bTooSmall, less == 1);
    }
}

// The ratio handed in, 9.0, does not belong to this picture. It is replaced by width over height
// before the choice between fitting the height and the width, since 9.0 would choose the wrong
// side. When the proportion is already accepted, the value is passed through unchanged.
TEST(FitSizing, RecomputesThePictureRatioBeforeTheProportionCases) {
    const FitSizing fit = FitSize({200, 15, 10, 2000, 3000, 9.0f, 1.5f, false, {0, 0, 3000, 2000}});
    EXPECT_FLOAT_EQ(fit.fPicRatio, 2000.0f / 3000);
    EXPECT_EQ(FitSize({200, 15, 10, 2000, 3000, 9.0f, 1.5f, true, {0, 0, 3000, 2000}}).fPicRatio, 9.0f);
}

// The flags are tried in the order fixed picture, cover, batch, theme, and the first one set
// decides, so the rows above the last leave later flags set on purpose. The two paths that warn
// even when asked to be quiet are those that do not move the controls. The batch path never warns.
TEST(FitPaths, TargetAndPathDecideMovesStoringAndWarning) {
    struct Case {
        bool fixed, cover, batch, theme;
        FitPath path;
        bool moves;
        StoredFrom stored;
        bool warns, warnsQuiet;
    } cases[] = {
        {true, true, true, true, FitPath::FixedPicture, false, StoredFrom::PictureByZoom, true, true},
        {false, true, true, true, FitPath::Cover, true, StoredFrom::FrameLessPicture, true, false},
        {false, false, true, true, FitPath::PageBatch, true, StoredFrom::FrameByScale, false, false},
        {false, false, false, true, FitPath::PageTheme, false, StoredFrom::PictureByZoom, true, true},
        {false, false, false, false, FitPath::Page, true, StoredFrom::FrameLessPicture, true, false},
    };
    for (const Case& c : cases) {
        const FitPathRule rule = FitPathOf(c.fixed, c.cover, c.batch, c.theme);
        SCOPED_TRACE(int(c.path));
        EXPECT_EQ(rule.path, c.path);
        EXPECT_EQ(rule.bMovesControls, c.moves);
        EXPECT_EQ(rule.stored, c.stored);
        EXPECT_EQ(FitWarns(rule, true, false), c.warns);
        EXPECT_EQ(FitWarns(rule, true, true), c.warnsQuiet);
        EXPECT_FALSE(FitWarns(rule, false, false));
    }
}

TEST(FitPaths, WarningJoinsTheTextsWithThePicturesNumbers) {
    // The lookup function returns the key itself, so the result shows which texts are joined and
    // in what order.
    const QString text = FitWarningText([](const char* key) { return QString::fromLatin1(key); }, 200, 15.05f, 10,
                                        1180, 787);
    const QChar dp = QLocale::system().decimalPoint().at(0);
    // Centimetres are shown with one decimal, but the pixels come from the exact value and are
    // rounded up: 15.05 x 200 / 2.54 = 1185.04 gives 1186. The # marks stand for the system's
    // decimal sign, so the test holds under any locale, while 2,54 is fixed text with a comma.
    QString expected = QStringLiteral(
        "Fit1a 200 Fit1b\r\nFit2a 15#1 Fit2b 10#0 Fit2c Fit3a 200 Fit3b 1186x788 Fit3c (15#1x200/2,54 = 1186 Fit3d "
        "10#0x200/2,54 = 788; 1 inch = 2,54 cm), Fit3e 1180x787 Fit3f Fit4");
    expected.replace(u'#', dp);
    EXPECT_EQ(text, expected);
}

// The function is not given the picture's pixels, so nothing keeps the result below them.
// Fractions are cut off: 21.4 cm at 300 dpi are 2527.6 pixels and give 2527.
TEST(FullTarget, MayEnlarge) {
    EXPECT_EQ(FullTargetSize(200, 15, 10), (PixelSize{1181, 787}));
    EXPECT_EQ(FullTargetSize(300, 30.1f, 21.4f), (PixelSize{3555, 2527}));
}

// The picture's position is relative to the frame, so the new frame starts at 1000 + 833 = 1833. A
// border of 2 pixels is 30 twips on each side: the frame moves out to 1803 and widens to 1393, the
// picture sits 30 inside and keeps its place on the page. In a batch there is no border rectangle,
// and the frame does not grow.
TEST(FramePlacement, TheFrameTakesThePictureAndGrowsByItsBorder) {
    const RectD frame{1000, 2000, 5000, 4000}, picture{833.333, 0, 1333.333, 2000};
    struct Case {
        const char* name;
        bool bBatch;
        const char* tag;
        int32_t b;
        RectTwips frame, picture;
        std::optional<RectTwips> border;
    } cases[] = {
        {"no border", false, "0.0", 0, {1833, 2000, 1333, 2000}, {0, 0, 1333, 2000}, RectTwips{0, 0, 1333, 2000}},
        {"batch leaves the border", true, "0.0", 0, {1833, 2000, 1333, 2000}, {0, 0, 1333, 2000}, std::nullopt},
        {"batch, whatever the border", true, "2", 2, {1833, 2000, 1333, 2000}, {0, 0, 1333, 2000}, std::nullopt},
        {"border of 2 pixels: the line, inside the shape, is the ring", false, "2", 2, {1803, 1970, 1393, 2060}, {30, 30, 1333, 2000},
         RectTwips{0, 0, 1393, 2060}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FramePlacement p = PlaceFrame({c.bBatch, frame, picture, QString::fromLatin1(c.tag), c.b, 15, 15});
        EXPECT_EQ(p.frame, c.frame);
        EXPECT_EQ(p.picture, c.picture);
        EXPECT_EQ(p.border, c.border);
    }
}

// The inset is added to the position and taken off the size twice, then everything is divided by
// the scale: (1803 + 30) / 0.5 = 3666 and (1393 - 60) / 0.5 = 2666. That undoes what PlaceFrame
// adds for the border. A 0 in either of the last two arguments gives no rectangle.
TEST(FramePlacement, StoredRectIsTheFrameLessThePictureInset) {
    EXPECT_EQ(StoredRect({1803, 1970, 1393, 2060}, {30, 30, 0, 0}, 0.5, 1), (RectTwips{3666, 4000, 2666, 4000}));
    EXPECT_EQ(StoredRect({5, 0, 100, 100}, {}, 2, 1), (RectTwips{2, 0, 50, 50})); // 2.5 halves to even
    EXPECT_EQ(StoredRect({1803, 1970, 1393, 2060}, {}, 0, 1), std::nullopt);
    EXPECT_EQ(StoredRect({1803, 1970, 1393, 2060}, {}, 1, 0), std::nullopt);
}

// A number is taken only by the exact name that NumberedFileName would build, whatever its case:
// _1.JPG blocks 1, but x_2.jpg and _02.jpg leave 2 free.
TEST(StoredNames, FirstFreeNumberFillsGaps) {
    const QString u = QStringLiteral("_");
    EXPECT_EQ(FirstFreeNumber(u, {{}}), 1);
    EXPECT_EQ(FirstFreeNumber(u, {{"_1.jpg", "_2.jpg", "_4.jpg"}}), 3);
    EXPECT_EQ(FirstFreeNumber(u, {{"_1.JPG", "_3.png", "x_2.jpg", "_02.jpg"}}), 2);
    EXPECT_EQ(NumberedFileName(u, 3), QStringLiteral("_3.jpg"));
    QStringList full;
    // 40000 names go past the 16-bit limit of 32767, so the counter has to be wider than that.
    for (int n = 1; n <= 40000; ++n) full << NumberedFileName(u, n);
    EXPECT_EQ(FirstFreeNumber(u, {full}), 40001);
}

// The first flag chooses names of three digits instead of two, the second tells whether there is a
// verso folder. With one, a number taken in any of the three lists is skipped: 01, 02 and 03
// spread over them give 4.
TEST(StoredNames, BackgroundNumbers) {
    // With a verso folder the number is free in both folders, and where the file goes.
    EXPECT_EQ(FirstFreeBackgroundNumber(false, true, {}, {"01.jpg"}, {}), 2);
    EXPECT_EQ(FirstFreeBackgroundNumber(true, true, {"01.jpg"}, {"02.jpg"}, {"001.jpg"}), 3);
    EXPECT_EQ(FirstFreeBackgroundNumber(false, true, {"01.jpg"}, {"02.jpg"}, {"03.jpg"}), 4);
    // Without one, only where the file goes: a page writing into its product's folder, a calendar's
    // title page into another folder than the product's, a cover tab.
    EXPECT_EQ(FirstFreeBackgroundNumber(false, false, {"01.jpg", "02.jpg"}, {}, {"01.jpg", "02.jpg"}), 3);
    EXPECT_EQ(FirstFreeBackgroundNumber(false, false, {"01.jpg", "02.jpg"}, {}, {"01.JPG"}), 2);
    EXPECT_EQ(FirstFreeBackgroundNumber(false, false, {"01.jpg"}, {}, {}), 1);
    EXPECT_EQ(FirstFreeBackgroundNumber(true, false, {"01.jpg"}, {}, {"001.jpg", "01.jpg"}), 2);
    EXPECT_EQ(BackgroundFileName(true, 3), QStringLiteral("003.jpg"));
    EXPECT_EQ(BackgroundFileName(false, 3), QStringLiteral("03.jpg"));
}

// One value above 0 is enough to have all four written, negative ones included. A frame moved
// beyond the left edge is therefore stored, while an all-zero one, or one with just a negative
// position, is not.
TEST(StoredAttributes, GeometryAllFourOrNone) {
    EXPECT_FALSE(WritesGeometry(0, 0, 0, 0));
    EXPECT_FALSE(WritesGeometry(-5, -5, 0, 0));
    EXPECT_TRUE(WritesGeometry(-5, -5, 10, 0));
    EXPECT_TRUE(WritesGeometry(1, 0, 0, 0));
}

// Only the side that is too long shrinks, so the ellipse never leaves the frame: for a square
// picture 4000 x 2000 becomes 2000 x 2000. The product 70000 x 32000 needs more than 32 signed
// bits. A width or a picture height of 0 leaves the frame as it is.
TEST(StoredAttributes, EllipseTakesThePicturesProportions) {
    struct Case {
        int32_t w, h, pw, ph;
        FrameSize expected;
    } cases[] = {
        {4000, 2000, 1000, 1000, {2000, 2000}},
        {2000, 1000, 1000, 501, {2000, 1000}}, // 1.996 against 2: within 0.01
        {1000, 2000, 1000, 1000, {1000, 1000}},
        {74000, 70000, 32000, 32767, {68361, 70000}}, // the product passes 2^31
        {0, 2000, 1000, 1000, {0, 2000}},
        {4000, 2000, 1000, 0, {4000, 2000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EllipseFrameSize(c.w, c.h, c.pw, c.ph), c.expected) << c.w << "x" << c.h << " " << c.pw << "x" << c.ph;
}

// At 30 degrees the box is 2000 cos 30 + 1000 sin 30 = 2232 wide and 2000 sin 30 + 1000 cos 30 =
// 1866 high, and a negative angle gives the same. Quarter turns do not follow this formula: their
// box is a square on the longer side, 2000 x 2000, not 1000 x 2000.
TEST(StoredAttributes, RotatedBoundingBoxes) {
    struct Case {
        int32_t rotation;
        FrameSize expected;
    } cases[] = {{30, {2232, 1866}}, {120, {1866, 2232}}, {200, {2221, 1624}}, {-90, {2000, 2000}},
                 {270, {2000, 2000}}, {-30, {2232, 1866}}, {90, {2000, 2000}}, {180, {2000, 1000}}};
    for (const Case& c : cases) EXPECT_EQ(RotatedBox(c.rotation, 2000, 1000), c.expected) << c.rotation;
    EXPECT_TRUE(IsRotated(QStringLiteral("30")));
    EXPECT_TRUE(IsRotated(QStringLiteral("-90")));
    EXPECT_FALSE(IsRotated(QStringLiteral("0")));
    EXPECT_FALSE(IsRotated(QString()));
}

// The number of points written is the smaller one of the count and what the arrays hold, so a
// count of 5 with two points reads nothing beyond them.
TEST(StoredAttributes, PolygonPointsEndInABlank) {
    EXPECT_EQ(PolygonPoints({10, 30, 50}, {20, 40, 60}, 3), QStringLiteral("10,20 30,40 50,60 "));
    EXPECT_EQ(PolygonPoints({10, 30}, {20, 40}, 5), QStringLiteral("10,20 30,40 "));
    EXPECT_EQ(PolygonPoints({10}, {20}, 0), QString());
}

// Frame numbers start at 1 and run on through the pages. With 6 frames per page, number 8 is (8 -
// 1) / 6 = page 1 and remainder 1, both counted from 0. The SP cover comes after the 24 pages and
// so has the index 24. Number 0, or 0 frames per page, has no place.
TEST(StoredAttributes, ElementPlaceByIndexRule) {
    const QString sp = QStringLiteral("SP"), hc = QStringLiteral("HC");
    EXPECT_EQ(ElementPlaceOf(FrameSide::Page, hc, 1, 6, 24), (ElementPlace{false, 0, 0}));
    EXPECT_EQ(ElementPlaceOf(FrameSide::Page, hc, 8, 6, 24), (ElementPlace{false, 1, 1}));
    EXPECT_EQ(ElementPlaceOf(FrameSide::Cover, sp, 3, 6, 24), (ElementPlace{false, 24, 2}));
    EXPECT_EQ(ElementPlaceOf(FrameSide::Cover, hc, 7, 6, 24), (ElementPlace{true, 1, 0}));
    EXPECT_EQ(ElementPlaceOf(FrameSide::FixedPicture, hc, 38, 6, 24), (ElementPlace{false, 1, 0}));
    EXPECT_EQ(ElementPlaceOf(FrameSide::Page, hc, 1, 0, 24), std::nullopt);
    EXPECT_EQ(ElementPlaceOf(FrameSide::Page, hc, 0, 6, 24), std::nullopt);
}

TEST(StoredAttributes, FindsTheSpCoverPictureInTheAlbum) {
    pugi::xml_document doc;
    doc.load_string("<ALBUM><PAGE><TEXT/><PICTURE A='1'/></PAGE><PAGE/>"
                    "<COVER><PICTURE A='c1'/><TEXT/><PICTURE A='c2'/></COVER></ALBUM>");
    const pugi::xml_node root = doc.document_element();
    // The album has two PAGE elements, so the cover is the root's child 2. Positions count PICTURE
    // elements only, and the TEXT between the two is passed over.
    const auto cover = ElementPlaceOf(FrameSide::Cover, QStringLiteral("SP"), 2, 6, 2);
    EXPECT_STREQ(FindFrameElement(root, *cover, false).attribute("A").value(), "c2");
    EXPECT_STREQ(FindFrameElement(root, {false, 0, 0}, false).attribute("A").value(), "1");
    EXPECT_FALSE(FindFrameElement(root, {false, 0, 1}, false));
    // A place that does not exist gives pugixml's null node, which tests as false. Writing to it
    // has to be harmless, and the last call passes simply by returning.
    EXPECT_FALSE(FindFrameElement(root, {false, 5, 0}, false));
    WritePictureElement(FindFrameElement(root, {false, 5, 0}, false), PictureValues{}); // nothing to write on
}

// The element's attributes as NAME=value, in document order.
std::string Attributes(const pugi::xml_node& e) {
    std::string out;
    for (const pugi::xml_attribute& a : e.attributes()) out += std::string(a.name()) + "=" + a.value() + " ";
    return out;
}

// Supplies the same picture for the tests below, with only the rectangle differing. Its 1000 x
// 1000 pixels make it square, which the ellipse test relies on. Tests set the shape flags on the
// returned values themselves.
PictureValues Placed(RectTwips rect) {
    PlacementSession s;
    s.sSourceFile = QStringLiteral("C:\\Photos\\a.jpg");
    s.iLocalDPI = 219;
    s.iPicWidth = 1000;
    s.iPicHeight = 1000;
    return PictureValuesOf(s, QStringLiteral("_3.jpg"), 90, rect, false, false);
}

TEST(WritePicture, AttributesInOrderGeometryAllOrNone) {
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("PICTURE");
    WritePictureElement(e, Placed({-10, 0, 4000, 2000}));
    EXPECT_EQ(Attributes(e),
              "SOURCE=C:\\Photos\\a.jpg DPI=219 JPG=90 FILE=_3.jpg LEFT=-10 TOP=0 WIDTH=4000 HEIGHT=2000 ELLIPSE=0 ");
    // The second write has no geometry, so the four values of the first stay. The others are set
    // on the existing attributes, as neither the order nor the number of attributes changes.
    WritePictureElement(e, Placed({0, 0, 0, 0}));
    EXPECT_EQ(Attributes(e),
              "SOURCE=C:\\Photos\\a.jpg DPI=219 JPG=90 FILE=_3.jpg LEFT=-10 TOP=0 WIDTH=4000 HEIGHT=2000 ELLIPSE=0 ");
}

// What SavePicture writes for a 2000 x 1000 frame by its stored turn: whole turns keep the box of
// 0 degrees, a quarter turn (however many whole turns it carries) the square.
TEST(WritePicture, TheBoxOfATurnCountsWholeTurnsAsNone) {
    struct Case {
        const char* rotation;
        const char* width;
        const char* height;
    } cases[] = {{"0", "2000", "1000"},   {"90", "2000", "2000"},   {"-90", "2000", "2000"},
                 {"180", "2000", "1000"}, {"270", "2000", "2000"},  {"360", "2000", "1000"},
                 {"-360", "2000", "1000"}, {"450", "2000", "2000"}, {"720", "2000", "1000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        pugi::xml_document doc;
        pugi::xml_node e = doc.append_child("PICTURE");
        // The turn is read from the element and not from the values, so it has to be there before
        // the write. 450 is one whole turn and 90, hence the square; 360 and 720 keep 2000 x 1000.
        e.append_attribute("ROTATION") = c.rotation;
        WritePictureElement(e, Placed({100, 100, 2000, 1000}));
        EXPECT_STREQ(e.attribute("WIDTH").value(), c.width);
        EXPECT_STREQ(e.attribute("HEIGHT").value(), c.height);
    }
}

// ROTATION keeps its place at the front because the existing attribute is set to 0, not removed
// and added again. With the turn gone no box is computed and no WIDTH2 is written. The size
// becomes 2000 x 2000 for the square picture, and the position stays.
TEST(WritePicture, EllipseUnturnsAndTakesThePicturesProportions) {
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("PICTURE");
    e.append_attribute("ROTATION") = "30";
    PictureValues v = Placed({100, 100, 4000, 2000});
    v.bEllipse = true;
    WritePictureElement(e, v);
    EXPECT_EQ(Attributes(e), "ROTATION=0 SOURCE=C:\\Photos\\a.jpg DPI=219 JPG=90 FILE=_3.jpg LEFT=100 TOP=100 "
                             "WIDTH=2000 HEIGHT=2000 ELLIPSE=1 ROUNDRECT=0 SHADOW=0 ");
}

// WIDTH and HEIGHT hold the box around the turned frame, WIDTH2 and HEIGHT2 the frame itself.
// Without the second pair the real size of 2000 x 1000 would be lost.
TEST(WritePicture, TurnedFrameStoresItsOwnSizeAndItsBox) {
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("PICTURE");
    e.append_attribute("ROTATION") = "30";
    WritePictureElement(e, Placed({100, 100, 2000, 1000}));
    EXPECT_STREQ(e.attribute("WIDTH2").value(), "2000");
    EXPECT_STREQ(e.attribute("HEIGHT2").value(), "1000");
    EXPECT_STREQ(e.attribute("WIDTH").value(), "2232");
    EXPECT_STREQ(e.attribute("HEIGHT").value(), "1866");
    EXPECT_STREQ(e.attribute("ELLIPSE").value(), "0");
    EXPECT_TRUE(e.attribute("TRANSLATION_X"));
    // Without geometry the turned frame keeps its sizes instead of a box of nothing.
    WritePictureElement(e, Placed({0, 0, 0, 0}));
    EXPECT_STREQ(e.attribute("WIDTH").value(), "2232");
    EXPECT_STREQ(e.attribute("WIDTH2").value(), "2000");
}

TEST(WritePicture, PolygonAttributesStayWhenALaterPictureHasNone) {
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("PICTURE");
    PictureValues v = Placed({100, 100, 2000, 1000});
    v.bPolygonCut = true;
    v.lPointCount = 3;
    v.sPoints = PolygonPoints({0, 500, 1000}, {0, 1000, 0}, 3);
    WritePictureElement(e, v);
    EXPECT_STREQ(e.attribute("POLYGON").value(), "3");
    EXPECT_STREQ(e.attribute("POINTS").value(), "0,0 500,1000 1000,0 ");
    EXPECT_STREQ(e.attribute("XMAX").value(), "1000");
    // These values carry no polygon, and the writer then leaves the earlier attributes alone.
    // WIDTH2 is missing because the element has no turn.
    WritePictureElement(e, Placed({100, 100, 2000, 1000}));
    EXPECT_STREQ(e.attribute("POLYGON").value(), "3");
    EXPECT_FALSE(e.attribute("WIDTH2"));
}

// The fill colour is emptied but the attribute stays. The ellipse flag is set on purpose: for a
// fixed picture no shape attribute is written in spite of it.
TEST(WritePicture, FixedPictureClearsItsFillAndHasNoShape) {
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("FIXED_PICTURE");
    e.append_attribute("FILLCOLOR") = "255";
    PictureValues v = Placed({1, 2, 3, 4});
    v.bFixedPicture = true;
    v.bEllipse = true;
    WritePictureElement(e, v);
    EXPECT_EQ(Attributes(e),
              "FILLCOLOR= SOURCE=C:\\Photos\\a.jpg DPI=219 JPG=90 FILE=_3.jpg LEFT=1 TOP=2 WIDTH=3 HEIGHT=4 ");
}

// Each row sets more than one flag where the order matters. The theme counts only on tab 2, where
// it wins over batch and fixed picture; on tab 1 the same flag falls through to the batch. Tab 3
// is the cover whatever the flags say.
TEST(Pasting, DispatchFirstMatchWins) {
    struct Case {
        int tab;
        bool theme, batch, fixed;
        PasteTarget expected;
    } cases[] = {
        {2, true, true, true, PasteTarget::ThemedPage}, {3, true, true, false, PasteTarget::Cover},
        {1, true, true, false, PasteTarget::Batch},      {2, false, true, true, PasteTarget::Batch},
        {2, false, false, true, PasteTarget::FixedPicture}, {1, false, false, false, PasteTarget::Page},
    };
    for (const Case& c : cases) EXPECT_EQ(PasteTargetOf(c.tab, c.theme, c.batch, c.fixed), c.expected) << c.tab;
}

// A polygon decides first, even if nothing was loaded, and its tag carries the point count and the
// points. Otherwise an ellipse gives E, and a loaded picture without one clears an old E but keeps
// R and S.
TEST(Pasting, FrameTagPerShape) {
    const QString pts = QStringLiteral("0,0 5,5 9,0 ");
    struct Case {
        const char* tag;
        bool loaded, ellipse, polygon;
        QString expected;
    } cases[] = {
        {"", true, true, false, QStringLiteral("E")},
        {"R", true, true, false, QStringLiteral("E")},
        {"E", true, false, false, QString()},
        {"R", true, false, false, QStringLiteral("R")},
        {"S", true, false, false, QStringLiteral("S")},
        {"E", false, false, false, QStringLiteral("E")}, // nothing was loaded: the shape stays
        {"E", true, false, true, QStringLiteral("P3;0,0 5,5 9,0 ")},
        {"S", false, false, true, QStringLiteral("P3;0,0 5,5 9,0 ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PastedFrameTag(QString::fromLatin1(c.tag), c.loaded, c.ellipse, c.polygon, 3, pts), c.expected)
            << c.tag;
    EXPECT_TRUE(DrawsShadow(QStringLiteral("S"), false));
    EXPECT_FALSE(DrawsShadow(QStringLiteral("S"), true));
    EXPECT_FALSE(DrawsShadow(QStringLiteral("E"), false));
}

TEST(Pasting, EllipseBorderAndPolygonRegion) {
    // The oval a pixel wider in line, that pixel outside the frame: its ring still ends 2 pixels in.
    const EllipseBorder b = EllipseBorderOf({0, 0, 1393, 2060}, 2, 15, 15);
    EXPECT_EQ(b.rect, (RectTwips{-15, -15, 1423, 2090}));
    EXPECT_EQ(b.iBorderWidth, 3);

    PlacementSession s;
    s.iPicWidth = 1000;
    s.iPicHeight = 500;
    s.lPointCount = 3;
    s.arrPointsX = {0, 500, 1000};
    s.arrPointsY = {0, 250, 500};
    // Points go from picture pixels to screen pixels of the frame: 500 / 1000 x 3000 / 15 = 100
    // and 250 / 500 x 1500 / 15 = 50. A picture side of 0 cannot be divided by and gives no
    // points.
    EXPECT_EQ(PolygonRegionPoints(s, 3000, 1500, 15, 15), (std::vector<QPoint>{{0, 0}, {100, 50}, {200, 100}}));
    s.iPicHeight = 0;
    EXPECT_TRUE(PolygonRegionPoints(s, 3000, 1500, 15, 15).empty());
}

TEST(Pasting, TurnedFrameOriginBeyondSixteenBits) {
    // The two offsets are added before dividing by the scale: (40000 + 30000) / 0.5 = 140000 and
    // (100 + 50) / 0.5 = 300. The first sum is already beyond 32767, so it needs a wider type. A
    // scale of 0 gives no origin.
    EXPECT_EQ(RotatedFrameOrigin(40000, 100, 30000, 50, 0.5, 1), QPoint(140000, 300));
    EXPECT_EQ(RotatedFrameOrigin(40000, 100, 30000, 50, 0, 1), std::nullopt);
}

} // namespace
