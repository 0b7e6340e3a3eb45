// Frame outlines and faded frame pictures: the region rules on their own (corner size, rounded and
// elliptic boxes, polygons), the regions the frames of a built page get, and the fade of a plain and
// of a turned frame, with the in-frame angle of themed pictures never taken for a fade.
#include "editor/main_window_fixture.h"

#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/frame_shapes.h"
#include "canvas/view_state.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"

#include <QColor>
#include <QImage>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// One probe of a region: a pixel and whether the region must hold it. Listing points on both sides
// of an outline pins its course without comparing whole regions, whose exact edge pixels on a
// curve would be brittle.
struct Pixel {
    int x, y;
    bool inside;
};

// Uses EXPECT rather than ASSERT, so one wrong pixel does not hide the others. A test that passes
// a dereferenced WindowRegion() must make sure beforehand that the control has one.
void ExpectPixels(const QRegion& region, std::initializer_list<Pixel> pixels, const char* what) {
    for (const Pixel& p : pixels) EXPECT_EQ(region.contains(QPoint(p.x, p.y)), p.inside) << what << " at " << p.x << "," << p.y;
}

TEST(FrameShapeRules, CornerIsATenthOfTheShorterSideHalvesToEven) {
    // The halves tell the rounding mode apart: 15 gives 1.5 and goes up to 2, 25 gives 2.5 and
    // goes down to 2, 35 gives 3.5 and goes to 4, 45 gives 4.5 and goes to 4. A shorter side of 5
    // gives 0.5 and so no corner at all.
    const struct {
        int w, h, corner;
    } cases[] = {{100, 1, 0}, {4, 100, 0}, {100, 5, 0}, {15, 100, 2}, {100, 25, 2}, {35, 35, 4}, {100, 60, 6}, {98, 58, 6}, {45, 200, 4}};
    for (const auto& c : cases) EXPECT_EQ(frameshapes::CornerSize(c.w, c.h), c.corner) << c.w << "x" << c.h;
}

TEST(FrameShapeRules, RoundedBoxesAddTheirExtraBeforeRounding) {
    // Sizes are in twips at 15 to the pixel, the expected edges in pixels. For the second row 870
    // / 15 = 58, plus the extra 1 makes 59, and a tenth of that, 5.9, rounds to a corner of 6.
    const struct {
        double w, h;
        float extra;
        int right, bottom, corner;
    } cases[] = {
        {1500, 900, 1, 101, 61, 6},  // a page frame of 100 x 60 pixels
        {1470, 870, 1, 99, 59, 6},   // its shaping surface with a picture
        {1470, 870, 0, 98, 58, 6},   // and without
        {1507.5, 907.5, 0, 100, 60, 6}, // 100.5 and 60.5 go to the even neighbour
        {1522.5, 922.5, 0, 102, 62, 6}, // 101.5 and 61.5 too
    };
    for (const auto& c : cases) {
        // The two 15s are the twips per pixel across and down. They are passed in, so this rule
        // can be tested without a window or a screen scale.
        const frameshapes::RoundBox b = frameshapes::RoundRectBox(c.w, c.h, 15, 15, c.extra);
        EXPECT_EQ(b.right, c.right) << c.w;
        EXPECT_EQ(b.bottom, c.bottom) << c.h;
        EXPECT_EQ(b.corner, c.corner) << c.w << "x" << c.h;
    }
}

TEST(FrameShapeRules, RegionsLeaveTheRightAndBottomEdgesOutAndCutTheCorners) {
    // Right and bottom are exclusive: with a right edge of 101 the last column inside is 100. A
    // corner of 6 has ended by the third pixel along either side, which is why (3, 0) and (0, 3)
    // are inside while (0, 0) is cut.
    const QRegion rounded = frameshapes::RoundRectRegion(101, 61, 6, 6);
    EXPECT_EQ(rounded.boundingRect(), QRect(0, 0, 101, 61));
    ExpectPixels(rounded, {{0, 0, false}, {100, 0, false}, {0, 60, false}, {100, 60, false}, {3, 0, true}, {0, 3, true},
                           {3, 3, true}, {100, 30, true}, {101, 30, false}, {50, 60, true}, {50, 61, false}},
                 "rounded");
    // Corners below two pixels leave the plain rectangle.
    EXPECT_EQ(frameshapes::RoundRectRegion(40, 4, 0, 0), QRegion(0, 0, 40, 4));
    // A corner size of 1 must still keep the outermost pixel. Small frames would otherwise lose a
    // dot at each corner.
    EXPECT_TRUE(frameshapes::RoundRectRegion(40, 4, 1, 1).contains(QPoint(0, 0)));

    // The probe (15, 10) sits close to the curve: (35/50)² + (20/30)² is about 0.93, just inside.
    // For (5, 5) the same sum is about 1.5, well outside. The edge rule is that of the rounded
    // box, so column 99 is in and column 100 is out.
    const QRegion ellipse = frameshapes::EllipticRegion(100, 60);
    EXPECT_EQ(ellipse.boundingRect(), QRect(0, 0, 100, 60));
    ExpectPixels(ellipse, {{50, 30, true}, {0, 30, true}, {99, 30, true}, {100, 30, false}, {50, 0, true}, {50, 59, true},
                           {50, 60, false}, {5, 5, false}, {94, 54, false}, {15, 10, true}},
                 "ellipse");
    // A box without width has no pixels, so the region is empty instead of a one pixel line.
    EXPECT_TRUE(frameshapes::EllipticRegion(0, 60).isEmpty());
}

TEST(FrameShapeRules, PolygonsStretchToTheirLargestPointsAndKeepTheirOffset) {
    // Each axis is scaled by its own largest coordinate, here onto 100 x 80 pixels. In the second
    // case both maxima are 150, so x 50 becomes 33.3 and then 33, and y 50 becomes 26.7 and then
    // 27. The smallest point is not pulled to zero, which keeps the gap at the left and top.
    const struct {
        std::vector<QPoint> points;
        QPolygon pixels;
    } cases[] = {
        {{{0, 0}, {200, 0}, {100, 150}}, QPolygon({QPoint(0, 0), QPoint(100, 0), QPoint(50, 80)})},
        {{{50, 50}, {150, 50}, {100, 150}}, QPolygon({QPoint(33, 27), QPoint(100, 27), QPoint(67, 80)})},
        {{{0, 0}, {0, 150}}, QPolygon()}, // no width to scale to
    };
    for (const auto& c : cases) EXPECT_EQ(frameshapes::ScalePolygon(c.points, 100, 80), c.pixels) << c.points.size();

    // A pentagram: its centre is covered twice, inside by the winding rule (odd-even would leave it out).
    const QPolygon star({QPoint(50, 0), QPoint(79, 90), QPoint(2, 35), QPoint(98, 35), QPoint(21, 90)});
    // PolygonRegion takes pixels that are already scaled. The points are joined in the order
    // given, so the star's lines cross, and (50, 89) lies in the notch between the two lower tips.
    const QRegion region = frameshapes::PolygonRegion(star);
    ExpectPixels(region, {{50, 50, true}, {50, 10, true}, {5, 36, true}, {5, 5, false}, {50, 89, false}}, "star");
}

class FrameShapesTest : public MainWindowTest {
protected:
    // An album without a theme whose first page holds `children`, built in the page view; the
    // picture files named are plain colours.
    frmVendaro& pageWith(const QByteArray& children, std::initializer_list<std::pair<const char*, QColor>> files = {}) {
        // The album is written to disk and opened like a real one, so the frames under test come
        // from the same page building as in the program. Extra files must be named by a FILE
        // attribute in `children` to be shown.
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Shapes");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        for (const auto& [file, colour] : files) {
            // The pictures are saved before the album is opened, so they are there when the page
            // is built. One flat colour means that scaling cannot change the pixel a test reads
            // from the middle.
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(colour);
            // EXPECT is needed here because ASSERT returns without a value and does not compile in
            // a function that returns a reference.
            EXPECT_TRUE(image.save(platform::NativePath(folder + u'/' + QString::fromLatin1(file)), "PNG"));
        }
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")),
                  "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\">" + children +
                      "</PAGE><PAGE NR=\"2\"/></ALBUM>");
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        // The theme flag decides which controls a page gets, so it is cleared before the page is
        // built and not after.
        bTheme = false;
        select(main, "tab1");
        // The page number is set between the two switches, so the page view is entered with page 1
        // as the current page.
        iCurPage = 1;
        select(main, "tab2");
        // Whatever the tab switch built for page 1 is dropped and made again from the first PAGE
        // element. The controls the tests look at therefore come from this one call, with the
        // theme flag as set above.
        main.UnloadPage(1);
        modVendaroExtra::CreatePage(domAlbum.documentElement().first_child(), false);
        // Reports from loading and building are thrown away, so a test that counts errors sees
        // just those of its own calls.
        errors.clear();
        return main;
    }
    static void select(frmVendaro& main, const char* key) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(key)));
    }
    // A control without a region yields a box at (-1, -1) of no size, which equals none of the
    // expected boxes. A missing region then fails the comparison instead of being dereferenced.
    static QRect bounds(const platform::Control& c) {
        return c.WindowRegion() ? c.WindowRegion()->boundingRect() : QRect(-1, -1, 0, 0);
    }
    // Reads the box's own drawn image, so child controls lying over the box do not count.
    static QColor centre(const platform::PictureBox& box) {
        const QImage image = box.Image();
        return QColor(image.pixel(image.width() / 2, image.height() / 2));
    }
};

TEST_F(FrameShapesTest, PolygonFramesFollowTheirCodeAndReportWhatTheyLack) {
    frmVendaro& main = pageWith("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"1000\" HEIGHT=\"1000\"/>");
    platform::PictureBox& frm = main.frmPicPage(1);
    // 1500 x 1200 twips are 100 x 80 pixels at 15 twips per pixel, the box used in the scaling
    // rule above.
    frm.Move(frm.Left(), frm.Top(), 1500, 1200);
    // The code is P, the number of points, a semicolon and then the points, each followed by a
    // blank. With 200 and 150 as the largest coordinates the triangle becomes (0, 0), (100, 0),
    // (50, 80). Halfway down it spans x 25 to 75, so 5 and 95 are outside.
    DrawPolygon(frm, QStringLiteral("P3;0,0 200,0 100,150 "));
    ASSERT_TRUE(frm.WindowRegion());
    ExpectPixels(*frm.WindowRegion(), {{50, 5, true}, {50, 70, true}, {5, 40, false}, {95, 40, false}}, "triangle");
    EXPECT_TRUE(errors.empty());

    // Four points named, three written: the fourth is (0, 0), reported once.
    DrawPolygon(frm, QStringLiteral("P4;0,0 10,0 10,10 "));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("modGlobal:DrawPolygon"));
    // With (0, 0) as the fourth point the outline closes on its start and becomes the triangle (0,
    // 0), (100, 0), (100, 80). Its slanted side has y = 0.8x, so at x 95 the limit is 76 and y 60
    // is inside, while (5, 75) lies far below the line.
    ExpectPixels(*frm.WindowRegion(), {{95, 60, true}, {5, 75, false}}, "three written points");

    // A point list without extent would hide the frame: it is reported and the frame shown whole.
    errors.clear();
    DrawPolygon(frm, QStringLiteral("P2;0,0 0,5 "));
    // The frame still had the region of the four point call, so this also shows that the old
    // outline is taken off and not just left in place.
    EXPECT_FALSE(frm.WindowRegion());
    EXPECT_EQ(errors.size(), 1u);

    // A tag that names thousands of points it does not hold costs one report, not one per point.
    errors.clear();
    DrawPolygon(frm, QStringLiteral("P30000;0,0 10,0 10,10 "));
    // 29997 points are missing here. Reporting must happen once per call, outside any loop over
    // the named points.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(FrameShapesTest, EllipsesTakeTheBorderColourOnlyWhenTheBorderShows) {
    frmVendaro& main = pageWith("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"1000\" HEIGHT=\"1000\"/>");
    platform::PictureBox& frm = main.frmPicPage(1);
    platform::Shape& shp = main.shpPicPage(1);
    frm.Move(frm.Left(), frm.Top(), 1500, 900);
    shp.SetBorderColor(0x0000FF);
    for (const bool shown : {false, true}) {
        // The fill is set again on each pass, so the colour read after the call is the result of
        // this pass and cannot be left from the one before.
        frm.SetBackColor(0x00FF00);
        shp.SetVisible(shown);
        DrawEllipse(frm, shp);
        EXPECT_EQ(frm.BackColor(), shown ? 0x0000FF : 0x00FF00) << shown;
        // The outline is the same in both passes: the border's visibility changes the colour
        // alone, never the region.
        EXPECT_EQ(bounds(frm), QRect(0, 0, 100, 60)) << shown;
        ExpectPixels(*frm.WindowRegion(), {{50, 30, true}, {2, 2, false}, {99, 30, true}}, "ellipse frame");
    }
    EXPECT_TRUE(errors.empty());
}

// The clip of a shadowed ellipse or polygon frame, worked out from the document and the view's scale:
// the outline of the frame's own box, so the shadow's strips beside it lie outside.
TEST_F(FrameShapesTest, AShadowedEllipseOrPolygonFrameIsClippedToTheBoxTheDocumentGives) {
    // Positions are fractions because the frame's size in pixels depends on the view's scale. The
    // triangle's points reach the full box, so as fractions it is (0, 0), (1, 0), (0.5, 1), and
    // (0.1, 0.9) lies left of its slanted side.
    const struct {
        const char* what;
        const char* shape;
        std::vector<QPointF> inside, outside; // fractions of the frame's own box
    } cases[] = {
        {"ellipse", "ELLIPSE=\"1\"", {{0.5, 0.5}, {0.02, 0.5}, {0.5, 0.97}, {0.97, 0.5}}, {{0.03, 0.03}, {0.97, 0.97}, {0.97, 0.03}}},
        {"triangle", "POLYGON=\"3\" POINTS=\"0,0 200,0 100,150 \"", {{0.5, 0.25}, {0.1, 0.05}, {0.5, 0.9}},
         {{0.1, 0.9}, {0.9, 0.9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        constexpr double kLeft = 1000, kTop = 1200, kWidth = 2400, kHeight = 1600;
        frmVendaro& main = pageWith("<PICTURE LEFT=\"1000\" TOP=\"1200\" WIDTH=\"2400\" HEIGHT=\"1600\" FILE=\"Red.png\" SHADOW=\"1\" " +
                                        QByteArray(c.shape) + "/>",
                                    {{"Red.png", Qt::red}});
        ASSERT_TRUE(main.frmPicPage.Exists(1));
        const platform::PictureBox& frm = main.frmPicPage(1);
        // Document lengths times this factor give twips on screen; dividing by tx or ty then gives
        // pixels.
        const double tx = iTwipsPerPixelX, ty = iTwipsPerPixelY, s = double(fResz) * fZoom;
        // The frame's own box in pixels, and the shadow: 2.5 mm of the page's height on screen.
        const int w = platform::RoundEven(platform::RoundHalfEven(kWidth * s) / tx);
        const int h = platform::RoundEven(platform::RoundHalfEven(kHeight * s) / ty);
        // Pixels per millimetre times 2.5. A page 600 pixels high that stands for 300 mm would
        // give a depth of 5.
        const int depth = platform::CInt(main.frmPage(1).HeightTwips() / ty * 2.5 / iPageHeightMM);
        // The strip probes further down sit depth / 2 beyond the box. The extent may be one pixel
        // too wide, so that distance has to be at least 1, and a depth of 3 or more also keeps it
        // inside the strip.
        ASSERT_GT(depth, 2);
        EXPECT_TRUE(main.pageSide.PictureAt(1).shadow);
        EXPECT_NEAR(frm.LeftTwips(), kLeft * s, 1);
        EXPECT_NEAR(frm.TopTwips(), kTop * s, 1);
        // The control holds the frame and its shadow, so its size is checked with the depth added,
        // while the region below is checked against w and h alone. One pixel of tolerance covers
        // the rounding.
        EXPECT_NEAR(frm.WidthTwips(), (w + depth) * tx, tx) << "the frame grows by the shadow";
        EXPECT_NEAR(frm.HeightTwips(), (h + depth) * ty, ty);
        ASSERT_TRUE(frm.WindowRegion());
        const QRect extent = frm.WindowRegion()->boundingRect();
        EXPECT_LE(std::abs(extent.left()), 1);
        EXPECT_LE(std::abs(extent.top()), 1);
        // QRect::right() is the last column inside, one less than the width for a box that starts
        // at 0, hence the + 1 here and for the bottom.
        EXPECT_LE(std::abs(extent.right() + 1 - w), 1);
        EXPECT_LE(std::abs(extent.bottom() + 1 - h), 1);
        const auto at = [&](QPointF f) { return QPoint(int(f.x() * w), int(f.y() * h)); };
        for (const QPointF& f : c.inside) EXPECT_TRUE(frm.WindowRegion()->contains(at(f))) << f.x() << "," << f.y();
        for (const QPointF& f : c.outside) EXPECT_FALSE(frm.WindowRegion()->contains(at(f))) << f.x() << "," << f.y();
        EXPECT_FALSE(frm.WindowRegion()->contains(QPoint(w + depth / 2, h / 2))) << "the right shadow strip";
        EXPECT_FALSE(frm.WindowRegion()->contains(QPoint(w / 2, h + depth / 2))) << "the bottom shadow strip";
        EXPECT_TRUE(errors.empty());
        // The window is unloaded at the end of each pass because pageWith loads it anew for the
        // next shape.
        main.Unload();
    }
}

TEST_F(FrameShapesTest, RoundedFramesFollowTheTabAndTheSlotsPicture) {
    frmVendaro& main = pageWith("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"1000\" HEIGHT=\"1000\" ROUNDRECT=\"1\" "
                                "BORDERWIDTH=\"2.0\" BORDERCOLOR=\"FF0000\" FILE=\"Red.png\"/>",
                                {{"Red.png", Qt::red}});
    // The loop below writes entry 1 directly, so the list must reach that index.
    if (arrPic.size() < 2) arrPic.resize(2);
    // Selecting a view tab rebuilds its controls: they are sized after the switch.
    const auto sized = [&](const char* key) {
        select(main, key);
        // 1500 x 900 outside and 1470 x 870 inside are the sizes of the rounding rule test: 100 x
        // 60 and 98 x 58 pixels before any extra. Both moves are conditional because not every
        // view has these controls.
        if (main.frmPicPage.Exists(1)) main.frmPicPage(1).Move(main.frmPicPage(1).Left(), main.frmPicPage(1).Top(), 1500, 900);
        if (main.framePicPage.Exists(1)) main.framePicPage(1).Move(main.framePicPage(1).Left(), main.framePicPage(1).Top(), 1470, 870);
    };

    // The overview changes nothing.
    sized("tab1");
    // The overview shows the page's bitmap; a frame control is loaded for the call alone.
    if (!main.frmPicPage.Exists(1)) main.frmPicPage.Load(1);
    main.frmPicPage(1).Move(0, 0, 1500, 900);
    // Any earlier outline is removed first, so a region found after the call could only come from
    // the call.
    main.frmPicPage(1).SetWindowRegion(std::nullopt);
    DrawRoundRect(1);
    EXPECT_FALSE(main.frmPicPage(1).WindowRegion());

    sized("tab2");
    ASSERT_TRUE(main.framePicPage.Exists(1)) << "a bordered rounded frame has its shaping surface";
    const platform::PictureBox& frm = main.frmPicPage(1);
    const platform::PictureBox& inner = main.framePicPage(1);
    // The slot's entry changes the inner surface alone. With Red.png it is 98 + 1 by 58 + 1
    // pixels; the outer frame stays 100 + 1 by 60 + 1 for both entries.
    const struct {
        const char* entry;
        QRect surface;
    } cases[] = {{"Red.png|C:\\Red.png", QRect(0, 0, 99, 59)}, {"", QRect(0, 0, 98, 58)}};
    for (const auto& c : cases) {
        arrPic[1] = QString::fromLatin1(c.entry);
        DrawRoundRect(1);
        EXPECT_EQ(bounds(frm), QRect(0, 0, 101, 61)) << c.entry;
        EXPECT_EQ(bounds(inner), c.surface) << c.entry;
        EXPECT_FALSE(frm.WindowRegion()->contains(QPoint(0, 0))) << "corner cut";
        EXPECT_TRUE(frm.WindowRegion()->contains(QPoint(3, 3)));
    }
    // A slot with nothing loaded is left alone.
    DrawRoundRect(int16_t(iMaxPic));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameShapesTest, TheMovableBoxRoundsItsOuterBoxOnePixelWider) {
    frmVendaro& main = pageWith("");
    // At 15 twips per pixel the outer box is 100 x 60 pixels and gets one more each way. The inner
    // one is 96 x 56 and keeps its size.
    main.frmMovable->Move(0, 0, 1500, 900);
    main.shpMovable->Move(30, 30, 1440, 840);
    DrawRoundRectMovable(main);
    EXPECT_EQ(bounds(*main.frmMovable), QRect(0, 0, 101, 61));
    EXPECT_EQ(bounds(*main.shpMovable), QRect(0, 0, 96, 56));
    EXPECT_FALSE(main.shpMovable->WindowRegion()->contains(QPoint(0, 0)));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameShapesTest, APlainFrameIsPaintedIntoItsContainerAndFadedTowardsWhite) {
    frmVendaro& main = pageWith("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Red.png\"/>",
                                {{"Red.png", Qt::red}});
    ASSERT_TRUE(main.picPage.Exists(1));
    // Fading mixes the picture with white by the given percentage. Red at 50 percent keeps red at
    // 255 and lifts green and blue to about 127. A tag that is no number or is above 100 is
    // reported once, and the picture is then painted unfaded.
    const struct {
        const char* tag;
        int green; // red stays 255
        size_t errors;
    } cases[] = {{"0", 0, 0}, {"50", 127, 0}, {"100", 255, 0}, {"x", 0, 1}, {"150", 0, 1}, {"", 0, 1}};
    for (const auto& c : cases) {
        errors.clear();
        // The frame is cleared and the picture control shown again, so each case proves on its own
        // that the call paints the frame and hides the control.
        main.frmPicPage(1).Cls();
        main.picPage(1).SetVisible(true);
        main.pageSide.pictureFacts[1].fade = QString::fromLatin1(c.tag);
        DrawFadePicture(1);
        EXPECT_FALSE(main.picPage(1).Visible()) << c.tag;
        const QColor shown = centre(main.frmPicPage(1));
        EXPECT_EQ(shown.red(), 255) << c.tag;
        EXPECT_NEAR(shown.green(), c.green, 2) << c.tag;
        EXPECT_NEAR(shown.blue(), c.green, 2) << c.tag;
        EXPECT_EQ(errors.size(), c.errors) << c.tag;
        for (const auto& e : errors) EXPECT_EQ(e.location, QStringLiteral("modGlobal:DrawFadePicture"));
    }
    // The tag is read, never written.
    EXPECT_EQ(main.pageSide.PictureAt(1).fade, QString());
}

TEST_F(FrameShapesTest, ABorderedFrameFillsExactlyTheInsideOfItsBorder) {
    frmVendaro& main = pageWith("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Red.png\" "
                                "BORDERWIDTH=\"2.0\" BORDERCOLOR=\"0000FF\"/>",
                                {{"Red.png", Qt::red}});
    platform::PictureBox& frm = main.frmPicPage(1);
    // The width is read from the control, since the 2.0 in the document is not in pixels. It has
    // to exceed 1 so that pixel b - 1 is a border pixel with another one outside it.
    const int b = main.shpPicPage(1).BorderWidth();
    ASSERT_GT(b, 1);
    main.pageSide.pictureFacts[1].fade = QStringLiteral("0");
    frm.Cls();
    DrawFadePicture(1);
    const QImage image = frm.Image();
    const int y = image.height() / 2;
    // The border takes pixels 0 to b - 1, so the picture starts at b. In an image 100 wide with b
    // = 5 the inside runs from 5 to 94, and 94 is the width - b - 1 probed on the right.
    EXPECT_EQ(QColor(image.pixel(b, y)).rgb(), qRgb(255, 0, 0)) << "the first pixel inside the border";
    EXPECT_EQ(QColor(image.pixel(b - 1, y)).rgb(), qRgb(0, 0, 255)) << "the border's own colour below the line";
    EXPECT_EQ(QColor(image.pixel(image.width() - b - 1, y)).rgb(), qRgb(255, 0, 0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameShapesTest, ATurnedFrameIsFadedInItsTurnedDrawingOnly) {
    frmVendaro& main = pageWith("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"2000\" WIDTH2=\"2000\" "
                                "HEIGHT2=\"2000\" FILE=\"Blue.png\" ROTATION=\"30\"/>",
                                {{"Blue.png", Qt::blue}});
    ASSERT_TRUE(main.picPageRot.Exists(1));
    ASSERT_TRUE(main.picPage.Exists(1));
    EXPECT_EQ(centre(main.picPageRot(1)).rgb(), qRgb(0, 0, 255)) << "unfaded before";
    // Taken before the call because a plain frame's picture control is hidden by the same
    // function. A turned frame must go another way through it.
    const bool visible = main.picPage(1).Visible();
    main.pageSide.pictureFacts[1].fade = QStringLiteral("50");
    DrawFadePicture(1);
    const QColor faded = centre(main.picPageRot(1));
    EXPECT_NEAR(faded.red(), 127, 3);
    EXPECT_NEAR(faded.green(), 127, 3);
    EXPECT_EQ(faded.blue(), 255);
    EXPECT_EQ(main.picPage(1).Visible(), visible) << "the picture control is left as it was";
    // Drawn again from the picture, not faded twice.
    DrawFadePicture(1);
    // Fading the faded drawing again would bring red from 127 to about 191, so this value shows
    // that each call starts from the unfaded picture.
    EXPECT_NEAR(centre(main.picPageRot(1)).red(), 127, 3);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameShapesTest, AThemedPicturesAngleIsNeverTakenForAFade) {
    frmVendaro& main = pageWith("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Red.png\"/>",
                                {{"Red.png", Qt::red}});
    // A themed album's bare picture draws no fade, whatever its tag holds.
    bTheme = true;
    // 45 is a valid percentage, so the tag alone cannot tell an angle from a fade. The theme flag
    // has to decide before the tag is read as one.
    main.pageSide.pictureFacts[1].fade = QStringLiteral("45");
    main.frmPicPage(1).Cls();
    DrawFadePicture(1);
    // The flag is put back right after the call, so neither the checks nor later work run with it
    // set.
    bTheme = false;
    // For a plain frame the call hides this control after painting. Here it stays visible, which
    // shows that the call left before either step.
    EXPECT_TRUE(main.picPage(1).Visible());
    EXPECT_EQ(main.pageSide.PictureAt(1).fade, QStringLiteral("45"));
    // 45 percent of 255 is 114.75, so 115 is the green a faded red picture would show.
    EXPECT_NE(centre(main.frmPicPage(1)).green(), 115) << "45 percent of white would show";
    EXPECT_TRUE(errors.empty());
}

} // namespace
