// Drawing surfaces (forms and picture boxes): the drawing methods, Cls, pictures, scales, and the
// coordinates of children and of the mouse.
#include "platform/errors.h"
#include "platform/ui/controls.h"
#include "platform/ui/surface.h"
#include "platform/ui/twips.h"
#include "ui_test_util.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// Platform colours keep red in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue, the
// reverse of the usual RGB hex notation.
constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0;
// A grey that differs from the colours drawn in these tests, so a pixel still showing it was not
// drawn on.
constexpr int kBack = 0x808080;

struct CanvasForm : FormOf<CanvasForm> {
    CanvasForm() : FormOf("frmCanvas") {}
    PictureBox* picCanvas = nullptr;
    PictureBox* picFramed = nullptr;
    PictureBox* picInFramed = nullptr;
    Label* lblInside = nullptr;
    // Counted by the Paint handler that one test installs. Nothing sets it back to zero, so a
    // further test that counts paints must compare with the value it starts from.
    int paints = 0;
    std::vector<std::pair<double, double>> downs;

    void CreateControls() override {
        // 400 x 300 pixels at 15 twips to the pixel, enough room for the boxes below and for the
        // drawing at (110, 105) on the form itself.
        SetClientSizeTwips(6000, 4500);
        Create(picCanvas, "picCanvas");
        // Without a border the client area is exactly 20 x 10 pixels, which the tests of points
        // just outside the box rely on.
        picCanvas->SetBorderStyle(0);
        picCanvas->Move(0, 0, 20 * 15, 10 * 15); // 20 x 10 pixels
        // Changes the units for drawing inside the box. The position and size given to Move stay
        // in the units of the form around it.
        picCanvas->SetScaleMode(vbPixels);
        picCanvas->SetBackColor(kBack);
        picCanvas->SetAutoRedraw(true);
        Create(picFramed, "picFramed");
        // The border takes 2 pixels on each side, hence 204 x 104 outside for 200 x 100 inside.
        // AutoRedraw is not switched on here, because a test needs this box to raise Paint.
        picFramed->Move(1500, 1500, 204 * 15, 104 * 15); // a 200 x 100 client inside the border
        // x and y arrive in the box's current scale units, not in pixels.
        picFramed->MouseDown = [this](int, int, double x, double y) { downs.emplace_back(x, y); };
        Create(lblInside, "lblInside", picFramed);
        Create(picInFramed, "picInFramed", picFramed);
        picInFramed->SetBorderStyle(0);
        picInFramed->SetScaleMode(vbPixels);
        picInFramed->SetAutoRedraw(true);
    }
};

class SurfaceTest : public ::testing::Test {
protected:
    void TearDown() override {
        UnloadAllForms();
        uitest::flushEvents();
    }
    // Must stay declared before pic: members are initialised in order of declaration, and pic
    // dereferences a control that belongs to this form.
    CanvasForm& form = CanvasForm::Get();
    PictureBox& pic = *form.picCanvas;
};

// Format_RGB32 has no transparency, so the picture hides what lies under it and colours can be
// compared exactly.
QImage solid(int w, int h, int color) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ToQColor(color));
    return img;
}

// Both corners belong to the shape: a box from 2 to 6 colours pixel 6 and leaves pixel 7 alone.
// The fill flag fills with the line's colour whatever FillStyle says; without it a solid FillStyle
// fills the inside with FillColor and the outline keeps the line's colour.
TEST_F(SurfaceTest, LineDrawsLinesBoxesAndFilledBoxes) {
    const struct {
        const char* what;
        bool box, fill;
        int fillStyle;
        std::vector<std::pair<QPoint, int>> pixels;
    } cases[] = {
        {"line", false, false, vbFSTransparent, {{{2, 2}, kRed}, {{6, 6}, kRed}, {{6, 2}, kBack}}},
        {"box", true, false, vbFSTransparent,
         {{{2, 2}, kRed}, {{6, 2}, kRed}, {{2, 6}, kRed}, {{6, 6}, kRed}, {{4, 4}, kBack}, {{7, 7}, kBack}}},
        {"box filled with FillColor", true, false, vbFSSolid, {{{2, 2}, kRed}, {{4, 4}, kBlue}, {{7, 4}, kBack}}},
        {"filled box", true, true, vbFSTransparent, {{{2, 2}, kRed}, {{4, 4}, kRed}, {{6, 6}, kRed}, {{7, 6}, kBack}, {{6, 1}, kBack}}},
    };
    for (const auto& c : cases) {
        // The cases share one box, so the drawing of the case before has to go first, or its red
        // pixels would pass for this one's.
        pic.Cls();
        pic.FillStyle = c.fillStyle;
        pic.FillColor = kBlue;
        pic.Line(2, 2, 6, 6, kRed, c.box, c.fill);
        for (const auto& [p, color] : c.pixels)
            EXPECT_EQ(pic.Point(p.x(), p.y()), color) << c.what << " at " << p.x() << "," << p.y();
        // Line leaves the current point at its end point, for boxes as well.
        EXPECT_EQ(pic.CurrentX, 6);
        EXPECT_EQ(pic.CurrentY, 6);
    }
}

TEST_F(SurfaceTest, PSetAndPointUseTheScaleAndPointIsMinusOneOutside) {
    pic.PSet(3, 4, kGreen);
    EXPECT_EQ(pic.Point(3, 4), kGreen);
    EXPECT_EQ(pic.Point(4, 4), kBack);
    // Valid pixels are 0 to 19 across and 0 to 9 down, so 20 and 10 are the first values beyond
    // the edge.
    const struct {
        double x, y;
    } outside[] = {{-1, 0}, {20, 0}, {0, 10}, {100, 100}};
    for (const auto& o : outside) EXPECT_EQ(pic.Point(o.x, o.y), -1) << o.x << "," << o.y;

    pic.SetScaleMode(vbTwips);
    // Pixel (3, 4) from above: 45 / 15 = 3 and 60 / 15 = 4. A change of scale leaves the drawing
    // in place and alters only how coordinates are read.
    EXPECT_EQ(pic.Point(45, 60), kGreen);
    pic.PSet(150, 15); // the fore colour
    EXPECT_EQ(pic.Point(150, 15), kBlack);
    pic.SetUserScale(0, 0, 2, 1); // the whole box is 2 x 1 units
    // 20 pixels over 2 units is 10 pixels to the unit, so 0.3 is pixel 3; 10 pixels over 1 unit
    // makes 0.4 pixel 4.
    EXPECT_EQ(pic.Point(0.3, 0.4), kGreen);
    EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 2);
}

TEST_F(SurfaceTest, ClsClearsTheDrawingButKeepsThePicture) {
    // The picture covers just the top left 5 x 5 pixels, so (1, 1) tests what happens over it and
    // (10, 8) what happens over the bare back colour.
    pic.SetPicture(solid(5, 5, kGreen));
    pic.Line(0, 0, 19, 9, kRed, true, true);
    // A value other than 0, so that the reset of the current point by Cls can be seen.
    pic.CurrentX = 7;
    EXPECT_EQ(pic.Point(1, 1), kRed);
    pic.Cls();
    EXPECT_EQ(pic.Point(1, 1), kGreen);
    EXPECT_EQ(pic.Point(10, 8), kBack);
    EXPECT_EQ(pic.CurrentX, 0);
    EXPECT_EQ(pic.Image().pixelColor(1, 1), ToQColor(kGreen));

    pic.Line(0, 0, 3, 3, kRed, true, true);
    pic.SetBackColor(kWhite); // a new back colour clears the drawing too
    EXPECT_EQ(pic.Point(1, 1), kGreen);
    EXPECT_EQ(pic.Point(10, 8), kWhite);
}

// What the box paints: the drawing over the picture, none after a Cls, a drawing after the Cls, and
// pixels set in the layer directly.
TEST_F(SurfaceTest, ThePaintShowsWhatIsDrawnAndNothingAfterACls) {
    pic.SetPicture(solid(5, 5, kGreen));
    // grab() makes the widget paint itself into an image, so this checks the painting code, where
    // Point would ask the surface.
    const auto shownAt = [&](int x, int y) { return pic.ClientWidget()->grab().toImage().pixelColor(x, y); };
    EXPECT_EQ(shownAt(1, 1), ToQColor(kGreen));
    EXPECT_EQ(shownAt(10, 8), ToQColor(kBack));
    pic.Line(0, 0, 19, 9, kRed, true, true);
    EXPECT_EQ(shownAt(1, 1), ToQColor(kRed));
    pic.Cls();
    EXPECT_EQ(shownAt(1, 1), ToQColor(kGreen));
    EXPECT_EQ(shownAt(10, 8), ToQColor(kBack));
    pic.Line(8, 6, 12, 9, kRed, true, true);
    EXPECT_EQ(shownAt(10, 8), ToQColor(kRed));
    pic.Cls();
    // The layer may cover only a part of the box, so a box coordinate becomes a layer coordinate
    // by subtracting the layer's origin.
    pic.Layer().setPixel(QPoint(15, 2) - pic.LayerOrigin(), ToQColor(kWhite).rgba());
    EXPECT_EQ(shownAt(15, 2), ToQColor(kWhite));
    EXPECT_EQ(shownAt(1, 1), ToQColor(kGreen));
}

TEST_F(SurfaceTest, PaintPictureWithANegativeSizeMirrors) {
    // Four different colours in the top row and black below: a mirrored row shows as reversed
    // colours, and a picture turned upside down as a first row that lands lower.
    QImage strip(4, 2, QImage::Format_RGB32);
    const int row[4] = {kRed, kGreen, kBlue, kWhite};
    for (int x = 0; x < 4; ++x) {
        strip.setPixelColor(x, 0, ToQColor(row[x]));
        strip.setPixelColor(x, 1, ToQColor(kBlack));
    }
    // A negative size extends back from the given point. From x = 6 a width of -4 covers pixels 2
    // to 5, with the source's last column at 2. From y = 4 a height of -2 covers rows 2 and 3, and
    // the source's first row lands on 3. At width 8 each source pixel takes two, so the first four
    // show two colours.
    const struct {
        const char* what;
        double x, y, w, h;
        // Expected colours of the four pixels of the destination's first drawn row, left to right.
        int left, top;
        std::vector<int> firstRow;
    } cases[] = {
        {"as it is", 2, 2, 4, 2, 2, 2, {kRed, kGreen, kBlue, kWhite}},
        {"mirrored, extending left of x", 6, 2, -4, 2, 2, 2, {kWhite, kBlue, kGreen, kRed}},
        {"upside down, extending above y", 2, 4, 4, -2, 2, 3, {kRed, kGreen, kBlue, kWhite}},
        {"stretched twice as wide", 2, 2, 8, 2, 2, 2, {kRed, kRed, kGreen, kGreen}},
    };
    for (const auto& c : cases) {
        pic.Cls();
        pic.PaintPicture(strip, c.x, c.y, c.w, c.h);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pic.Point(c.left + i, c.top), c.firstRow[i]) << c.what << " pixel " << i;
    }
    pic.Cls();
    // Starts at column 1 of the source and takes 2 x 1 pixels. With kWhole as the size the part is
    // drawn unscaled, so pixel 2 stays untouched.
    pic.PaintPicture(strip, 0, 0, DrawingSurface::kWhole, DrawingSurface::kWhole, 1, 0, 2, 1); // a part of the source
    EXPECT_EQ(pic.Point(0, 0), kGreen);
    EXPECT_EQ(pic.Point(1, 0), kBlue);
    EXPECT_EQ(pic.Point(2, 0), kBack);
    EXPECT_EQ(Try([&] { pic.PaintPicture(QImage(), 0, 0); }).Number, errInvalidPicture);
}

TEST_F(SurfaceTest, RasterDrawModesCombineWithWhatIsShown) {
    // The picture is 10 pixels wide and the line runs to 19, so one line crosses both the picture
    // and the back colour. The three bytes differ, so swapped channels would show.
    pic.SetPicture(solid(10, 10, 0x336699));
    pic.DrawMode = vbXorPen;
    pic.Line(0, 5, 19, 5, kWhite);
    // The pen combines with the visible colour, picture included, and not just with earlier
    // drawing: 0x336699 becomes 0xCC9966.
    EXPECT_EQ(pic.Point(3, 5), 0x336699 ^ 0xFFFFFF) << "over the picture";
    EXPECT_EQ(pic.Point(15, 5), kBack ^ 0xFFFFFF) << "over the back colour";
    pic.Line(0, 5, 19, 5, kWhite);
    EXPECT_EQ(pic.Point(3, 5), 0x336699) << "a second xor line restores";
    EXPECT_EQ(pic.Point(15, 5), kBack);

    pic.DrawMode = vbInvert;
    pic.Line(0, 2, 0, 8, kRed, true, true);
    EXPECT_EQ(pic.Point(0, 4), 0x336699 ^ 0xFFFFFF) << "invert ignores the pen's colour";
    pic.DrawMode = vbNop;
    pic.PSet(1, 1, kRed);
    EXPECT_EQ(pic.Point(1, 1), 0x336699);
    pic.DrawMode = vbCopyPen;
}

TEST_F(SurfaceTest, CirclesFillAsFillStyleSays) {
    pic.SetScaleMode(vbPixels);
    pic.FillStyle = vbFSSolid;
    pic.FillColor = kBlue;
    pic.Circle(10, 5, 4, kRed);
    EXPECT_EQ(pic.Point(10, 5), kBlue);
    // The top of the outline: centre y 5 less radius 4. The corner (6, 1) of the square around the
    // circle stays clear, and the current point ends at the centre.
    EXPECT_EQ(pic.Point(10, 1), kRed);
    EXPECT_EQ(pic.Point(6, 1), kBack);
    EXPECT_EQ(pic.CurrentX, 10);
}

TEST_F(SurfaceTest, PrintAdvancesByTheTextsSizeInScaleUnits) {
    // Text sizes are measured, not written as numbers, because they depend on the font in use.
    const double lineHeight = pic.TextHeight("Ag");
    const double width = pic.TextWidth("Hello");
    ASSERT_GT(lineHeight, 0);
    ASSERT_GT(width, 0);
    EXPECT_DOUBLE_EQ(pic.TextHeight("a\r\nb"), 2 * lineHeight);
    EXPECT_DOUBLE_EQ(pic.TextWidth("a\r\nHello"), width) << "the widest line";

    pic.CurrentX = 2;
    pic.CurrentY = 1;
    // With false the current point stays on the line, right after the text. Without that argument,
    // as below, it goes to x = 0 one line further down.
    pic.Print("Hello", false);
    EXPECT_DOUBLE_EQ(pic.CurrentX, 2 + width);
    EXPECT_DOUBLE_EQ(pic.CurrentY, 1);
    pic.Print("!");
    EXPECT_DOUBLE_EQ(pic.CurrentX, 0);
    EXPECT_DOUBLE_EQ(pic.CurrentY, 1 + lineHeight);

    pic.SetScaleMode(vbTwips);
    EXPECT_DOUBLE_EQ(pic.TextWidth("Hello"), width * 15);
}

TEST_F(SurfaceTest, ChildrenAndMouseUseThePictureBoxsScale) {
    PictureBox& box = *form.picFramed;
    Label& child = *form.lblInside;
    // The expected numbers of all the cases are worked out from this size.
    ASSERT_EQ(box.ClientWidget()->size(), QSize(200, 100));
    // SetUserScale takes left, top, width and height. In the last case 20 units span 200 pixels
    // from -10, so x = 0 is pixel 100. The height of -10 makes y fall from 100 at the top to 90 at
    // the bottom, so 95 is pixel 50, and a press at pixel (150, 10) reads as (5, 99).
    const struct {
        const char* what;
        std::function<void()> scale;
        double left, top;   // the child's position in those units
        QPoint at;          // where that puts it, in pixels of the client area
        QPoint mouse;       // a mouse press in the client area ...
        double x, y;        // ... and its coordinates in those units
    } cases[] = {
        {"twips", [&] { box.SetScaleMode(vbTwips); }, 150, 300, {10, 20}, {40, 20}, 600, 300},
        {"pixels", [&] { box.SetScaleMode(vbPixels); }, 10, 20, {10, 20}, {40, 20}, 40, 20},
        {"user", [&] { box.SetUserScale(0, 0, 100, 50); }, 50, 25, {100, 50}, {40, 20}, 20, 10},
        {"user with an origin", [&] { box.SetUserScale(-10, 100, 20, -10); }, 0, 95, {100, 50}, {150, 10}, 5, 99},
    };
    for (const auto& c : cases) {
        c.scale();
        child.Move(c.left, c.top);
        EXPECT_EQ(child.widget()->pos(), c.at) << c.what;
        // The position goes through a division and back, so the comparison allows for rounding.
        EXPECT_NEAR(child.Left(), c.left, 1e-9) << c.what;
        EXPECT_NEAR(child.Top(), c.top, 1e-9) << c.what;
        form.downs.clear();
        uitest::mouse(box.ClientWidget(), QEvent::MouseButtonPress, c.mouse);
        uitest::mouse(box.ClientWidget(), QEvent::MouseButtonRelease, c.mouse);
        ASSERT_EQ(form.downs.size(), 1u) << c.what << ": once, from the client area";
        EXPECT_NEAR(form.downs[0].first, c.x, 1e-9) << c.what;
        EXPECT_NEAR(form.downs[0].second, c.y, 1e-9) << c.what;
    }
}

TEST_F(SurfaceTest, AutoSizeFitsThePictureBoxToItsPicture) {
    PictureBox& box = *form.picFramed;
    box.SetAutoSize(true);
    box.SetPicture(solid(30, 20, kGreen));
    EXPECT_EQ(box.ClientWidget()->size(), QSize(30, 20));
    EXPECT_DOUBLE_EQ(box.Width(), (30 + 4) * 15.0) << "the picture plus the border";
    box.SetBorderStyle(0);
    // The box fits itself again when the new picture is set, now with no border to add.
    box.SetPicture(solid(12, 8, kGreen));
    EXPECT_DOUBLE_EQ(box.Width(), 12 * 15.0);
    EXPECT_DOUBLE_EQ(box.Height(), 8 * 15.0);
}

TEST_F(SurfaceTest, WithoutAutoRedrawPaintDrawsForThatPaintOnly) {
    PictureBox& box = *form.picFramed;
    box.SetScaleMode(vbPixels);
    box.Paint = [&] {
        ++form.paints;
        box.Line(0, 0, 9, 9, kRed, true, true);
    };
    // Grabbing paints at once, without the form being shown, so exactly one Paint is expected.
    const QImage shown = box.ClientWidget()->grab().toImage();
    EXPECT_EQ(form.paints, 1);
    EXPECT_EQ(shown.pixelColor(5, 5), ToQColor(kRed));
    EXPECT_NE(box.Image().pixelColor(5, 5), ToQColor(kRed)) << "nothing of it persists";

    form.Show();
    ASSERT_TRUE(uitest::waitFor([&] { return form.paints > 1; }));
    const int settled = form.paints;
    // The condition is never true, so this lets events run until the time is up; a paint that
    // scheduled another would raise the count.
    uitest::waitFor([] { return false; }, 100);
    EXPECT_EQ(form.paints, settled) << "drawing in Paint schedules no further paint";

    box.SetAutoRedraw(true);
    (void)box.ClientWidget()->grab();
    EXPECT_EQ(form.paints, settled) << "with AutoRedraw there is no Paint event";
}

TEST_F(SurfaceTest, AWindowDrawsInItsOwnScale) {
    form.SetScaleMode(vbPixels);
    form.Line(100, 100, 110, 105, kBlue, true, true);
    EXPECT_EQ(form.Point(105, 102), kBlue);
    EXPECT_EQ(form.Image().pixelColor(105, 102), ToQColor(kBlue));
    form.SetScaleMode(vbTwips);
    EXPECT_EQ(form.Point(105 * 15, 102 * 15), kBlue);
}

// A control given a size no container shows keeps a layer of only what its container can show, and
// what is drawn there shows; one a few times larger than its container (a zoomed canvas in its
// viewport) keeps its whole layer, so that scrolling it shows what was drawn anywhere on it.
TEST_F(SurfaceTest, ALayerIsNoLargerThanWhatItsContainerCanShow) {
    PictureBox& inner = *form.picInFramed;
    // The container's outer size, border included, so it is a generous upper limit for the layer.
    const QSize room = form.picFramed->widget()->size();
    struct Case {
        const char* what;
        double left, top, width, height; // pixels
        bool whole;
    };
    const Case cases[] = {
        {"five million pixels each way", -30, -20, 5e6, 5e6, false},
        {"a million pixels wide, at the corner", 0, 0, 1e6, 50, false},
        {"three times the container, scrolled", -300, -150, 600, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inner.Cls();
        // Move takes the units of the container, which is in twips, while the drawing below uses
        // the inner box's own pixels.
        inner.Move(c.left * 15, c.top * 15, c.width * 15, c.height * 15);
        // With left at -30 the point is x = 40 inside the box, which is pixel 10 of the container
        // and therefore visible.
        inner.PSet(-c.left + 10, -c.top + 10, kRed); // 10 pixels inside the container's corner
        const QImage& layer = inner.Layer();
        ASSERT_FALSE(layer.isNull());
        if (c.whole) {
            EXPECT_EQ(layer.size(), QSize(int(c.width), int(c.height)));
        } else {
            EXPECT_LE(layer.width(), room.width());
            EXPECT_LE(layer.height(), room.height());
        }
        EXPECT_EQ(inner.Point(-c.left + 10, -c.top + 10), kRed);
        // Paints at once, so that the painting code also runs with these sizes.
        form.picFramed->widget()->repaint();
    }
}

TEST(Colours, PlatformValuesAndSystemColours) {
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    // 1 + 512 + 196608 = 197121. Three different channels show a wrong byte order, which a grey
    // would hide.
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), 1 + 2 * 256 + 3 * 65536);
    // The program's own values of system colours (what the desktop shows: ui_colours_test).
    EXPECT_EQ(ToQColor(OwnColor(vbButtonFace)), QColor(240, 240, 240));
    EXPECT_EQ(ToQColor(OwnColor(vbWindowBackground)), QColor(255, 255, 255));
    EXPECT_EQ(ToQColor(OwnColor(vbHighlight)), QColor(0, 120, 215));
}

} // namespace

namespace {

// Pictures decoded ahead: small when asked, taken once per use announced, then read afresh.
TEST(LoadPictureTest, PrefetchedPicturesServeTheirLoadsAndAreDecodedSmall) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Photo.jpg"));
    QImage red(400, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path, "JPG"));
    const QSize small(40, 20);
    EXPECT_EQ(platform::LoadPicture(path).size(), QSize(400, 200));
    EXPECT_EQ(platform::LoadPicture(path, small).size(), small) << "decoded at the size asked for";
    // A size beyond the file's in one direction gives the picture at its full size.
    EXPECT_EQ(platform::LoadPicture(path, QSize(800, 10)).size(), QSize(400, 200)) << "never larger than the file";

    // Two entries announce two uses. The file is then overwritten in blue, so a red result can
    // only come from the picture decoded ahead.
    platform::PrefetchPictures({{path, small}, {path, small}});
    QImage blue(400, 200, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(path, "JPG"));
    // JPEG does not keep colours exactly, so the test asks for a strong channel instead of an
    // equal colour.
    for (int use = 0; use < 2; ++use) EXPECT_GT(qRed(platform::LoadPicture(path, small).pixel(20, 10)), 200) << use;
    EXPECT_GT(qBlue(platform::LoadPicture(path, small).pixel(20, 10)), 200) << "the third load reads the file";

    platform::PrefetchPictures({{path, small}});
    // The picture dropped here is the blue one; the file turns red afterwards, so a leftover would
    // be noticed.
    platform::ForgetPrefetchedPictures();
    ASSERT_TRUE(red.save(path, "JPG"));
    EXPECT_GT(qRed(platform::LoadPicture(path, small).pixel(20, 10)), 200) << "forgotten pictures are read again";
    // A file that cannot be read is left for the load to report.
    QFile::remove(path);
    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no picture");
    bad.close();
    // Prefetching a file that does not decode must not throw; the error comes from LoadPicture,
    // where the caller can handle it.
    platform::PrefetchPictures({{path, small}});
    EXPECT_THROW(platform::LoadPicture(path, small), platform::RuntimeError);
}

} // namespace
