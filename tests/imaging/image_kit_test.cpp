// The picture operations as their callers see them: sizes, where pixels go, which part of the
// picture an operation touches, the tone curves, and nothing at all without a picture.
#include "image_kit_fixture.h"

#include "imaging/image_filters.h"
#include "imaging/raster.h"
#include "support/peak_memory.h"

#include <functional>
#include <set>

namespace {

using namespace imagekittest;
using modImageKit::PictureDocument;
using Operation = std::function<void(PictureDocument&)>;

// A table row: the name appears in failure messages to tell which operation of a loop failed.
// Operation is a std::function, so plain functions and lambdas that fix extra arguments fit the
// same table.
struct Named {
    const char* name;
    Operation op;
};

// The corners (2, 1), (18, 1) and (2, 13) span 16 x 12 pixels. They lie inside the 24 x 16 and 40
// x 30 pictures the triangle is cut from.
const std::vector<int32_t> kTriangleX = {2, 18, 2}, kTriangleY = {1, 1, 13};

// Every processing operation, with the arguments a caller passes.
const Named kProcessing[] = {
    {"SetBrightness", [](PictureDocument& d) { modImageKit::SetBrightness(d, 25); }},
    {"SetContrast", [](PictureDocument& d) { modImageKit::SetContrast(d, 25); }},
    {"Mirror1", modImageKit::Mirror1},
    {"Mirror2", modImageKit::Mirror2},
    {"Rotate1", modImageKit::Rotate1},
    {"Rotate2", modImageKit::Rotate2},
    {"Inverse", modImageKit::Inverse},
    {"Gray", modImageKit::Gray},
    {"Sepia", modImageKit::Sepia},
    {"RedEye", modImageKit::RedEye},
    {"Blur", modImageKit::Blur},
    {"MotionBlur", modImageKit::MotionBlur},
    {"Waves", modImageKit::Waves},
    {"Ripple", modImageKit::Ripple},
    {"Canvas", modImageKit::Canvas},
    {"Crop", modImageKit::Crop},
    {"Ellipse", modImageKit::Ellipse},
    {"Resize", [](PictureDocument& d) { modImageKit::Resize(d, 7, 5); }},
    {"Polygon", [](PictureDocument& d) { modImageKit::Polygon(d, kTriangleX, kTriangleY, 3); }},
};

// The operations that keep to the selection and leave the picture's size alone. They are listed in
// kProcessing as well, so a filter added here belongs in both tables.
const Named kFilters[] = {{"Blur", modImageKit::Blur},     {"MotionBlur", modImageKit::MotionBlur},
                          {"Waves", modImageKit::Waves},   {"Ripple", modImageKit::Ripple},
                          {"Canvas", modImageKit::Canvas}};

// The selection is set although there is no picture, so an operation cannot pass merely because
// nothing is selected. The dialog check after the loop covers all operations together, since the
// fixture clears the recorded dialogs only before the test.
TEST_F(ImageKitTest, WithoutAPictureNoOperationDoesAnything) {
    for (const auto& n : kProcessing) {
        PictureDocument doc;
        doc.Sel = {2, 2, 10, 8};
        n.op(doc);
        EXPECT_FALSE(doc.HasPicture()) << n.name;
    }
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ImageKitTest, EveryOperationKeepsTheDocumentsFormatAndItsTransparency) {
    // A fully transparent picture with an opaque block at columns 6 to 17 and rows 4 to 11. The
    // selection below starts at (2, 2), outside the block, so a crop also begins with a
    // transparent corner.
    QImage clip(24, 16, QImage::Format_ARGB32);
    clip.fill(qRgba(0, 0, 0, 0));
    for (int y = 4; y < 12; ++y)
        for (int x = 6; x < 18; ++x) clip.setPixel(x, y, qRgba(200, 40, 40, 255));
    // The clip has an alpha channel and the noise has none, so the format check would notice an
    // operation that converts everything to one format.
    for (const QImage& img : {clip, Noise(24, 16)})
        for (const auto& n : kProcessing) {
            PictureDocument doc = DocumentOf(img);
            doc.Sel = {2, 2, 20, 14};
            n.op(doc);
            ASSERT_TRUE(doc.HasPicture()) << n.name;
            EXPECT_EQ(doc.Image.format(), img.format()) << n.name;
            // The ellipse's corners lie outside it and turn white.
            if (img.hasAlphaChannel() && std::string(n.name) != "Ellipse") {
                EXPECT_EQ(qAlpha(doc.Image.pixel(0, 0)), 0) << n.name << ": a transparent corner";
            }
        }
}

// The sides differ, so a turn that forgets to swap them fails on size. The marked pixel (1, 0)
// must land on (3, 1) for Rotate1, (0, 4) for Rotate2, (4, 0) for Mirror1 and (1, 3) for Mirror2:
// four different places, so no operation can stand in for another.
TEST_F(ImageKitTest, TurnsAndMirrorsMoveEachPixelAndSwapTheSidesOfTheTurns) {
    const int W = 6, H = 4;
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::black);
    const QPoint marked(1, 0);
    img.setPixel(marked, qRgb(255, 0, 0));
    const struct {
        const char* name;
        Operation op;
        QSize size;
        QPoint lands; // where (x, y) goes, with W - 1 and H - 1 as the last column and row
    } cases[] = {{"Rotate1", modImageKit::Rotate1, {H, W}, {H - 1 - marked.y(), marked.x()}},
                 {"Rotate2", modImageKit::Rotate2, {H, W}, {marked.y(), W - 1 - marked.x()}},
                 {"Mirror1", modImageKit::Mirror1, {W, H}, {W - 1 - marked.x(), marked.y()}},
                 {"Mirror2", modImageKit::Mirror2, {W, H}, {marked.x(), H - 1 - marked.y()}}};
    for (const auto& c : cases) {
        PictureDocument doc = DocumentOf(img);
        c.op(doc);
        ASSERT_EQ(doc.Image.size(), c.size) << c.name;
        EXPECT_EQ(doc.Image.pixel(c.lands), qRgb(255, 0, 0)) << c.name;
    }
    // One document runs through the whole chain. The mirrors start from the picture the two turns
    // restored, and each mirror done twice must bring it back again.
    const QImage noise = Noise(13, 7);
    PictureDocument doc = DocumentOf(noise);
    modImageKit::Rotate1(doc);
    EXPECT_EQ(doc.Image.size(), QSize(7, 13));
    modImageKit::Rotate2(doc);
    EXPECT_EQ(doc.Image, noise) << "Rotate1 then Rotate2 is the identity";
    modImageKit::Mirror1(doc);
    modImageKit::Mirror1(doc);
    modImageKit::Mirror2(doc);
    modImageKit::Mirror2(doc);
    EXPECT_EQ(doc.Image, noise);
}

// A picture of the 256 levels in one row, grey.
QImage Ramp() {
    // The column number is also the grey level, so reading column n after an operation gives its
    // curve's value at level n.
    QImage img(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) img.setPixel(x, 0, qRgb(x, x, x));
    return img;
}

// The value moves the curve at 64 down and at 192 up, while 0, 128 and 255 stay. With 25 that
// gives 39 and 217. With 100 the points would be -36 and 292, so the results stop at 0 and 255,
// and levels 32 and 224 are already flat.
TEST_F(ImageKitTest, ContrastRunsThroughItsCurvePointsAndZeroIsTheIdentity) {
    const struct {
        int16_t value;
        std::vector<std::pair<int, int>> points; // level, level after
    } cases[] = {{0, {{0, 0}, {64, 64}, {100, 100}, {128, 128}, {192, 192}, {255, 255}}},
                 {25, {{0, 0}, {64, 39}, {128, 128}, {192, 217}, {255, 255}}},
                 {-25, {{64, 89}, {128, 128}, {192, 167}}},
                 {100, {{32, 0}, {64, 0}, {128, 128}, {192, 255}, {224, 255}}}}; // points beyond 0..255
    for (const auto& c : cases) {
        PictureDocument doc = DocumentOf(Ramp());
        modImageKit::SetContrast(doc, c.value);
        for (const auto& [in, out] : c.points) EXPECT_EQ(qRed(doc.Image.pixel(in, 0)), out) << c.value << " at " << in;
    }
    // The table samples only six levels for zero; this compares all 256.
    PictureDocument doc = DocumentOf(Ramp());
    modImageKit::SetContrast(doc, 0);
    EXPECT_EQ(doc.Image, Ramp());
}

// The curve passes through (64, 192) and (128, 128), where a plain 255 - level would give 191 and
// 127. The second inversion is therefore checked at the curve points only, not at the levels
// between them.
TEST_F(ImageKitTest, InverseFollowsItsCurveAndComesBackOnItsPoints) {
    PictureDocument doc = DocumentOf(Ramp());
    modImageKit::Inverse(doc);
    for (const auto& [in, out] : std::vector<std::pair<int, int>>{{0, 255}, {64, 192}, {128, 128}, {192, 64}, {255, 0}})
        EXPECT_EQ(qRed(doc.Image.pixel(in, 0)), out) << in;
    modImageKit::Inverse(doc);
    for (int level : {0, 64, 128, 192, 255}) EXPECT_EQ(qRed(doc.Image.pixel(level, 0)), level);
}

TEST_F(ImageKitTest, GrayTurnsTheWholePictureGreyWhateverTheSelection) {
    PictureDocument doc = DocumentOf(Noise(20, 10));
    // The selection covers only part of the picture, and the loop below checks every pixel, inside
    // and outside it.
    doc.Sel = {5, 2, 10, 6};
    modImageKit::Gray(doc);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb p = doc.Image.pixel(x, y);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
        }
}

TEST_F(ImageKitTest, SepiaReducesAndWarmsTheWholePicture) {
    QImage grey(12, 12, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    PictureDocument doc = DocumentOf(grey);
    // Both pixels checked below lie outside this selection. Grey 128 becomes (168, 108, 48): red
    // up by 40, green down by 20 and blue down by 80.
    doc.Sel = {1, 1, 3, 3};
    modImageKit::Sepia(doc);
    EXPECT_EQ(doc.Image.pixel(0, 0), qRgb(168, 108, 48));
    EXPECT_EQ(doc.Image.pixel(11, 11), qRgb(168, 108, 48));

    // A flat grey cannot show the reduction of colours, so 1600 pixels of noise are used; at most
    // 24 different colours may remain.
    PictureDocument noisy = DocumentOf(Noise(40, 40));
    modImageKit::Sepia(noisy);
    std::set<QRgb> colours;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) colours.insert(noisy.Image.pixel(x, y));
    EXPECT_LE(colours.size(), 24u);
    EXPECT_EQ(noisy.Image.size(), QSize(40, 40));
}

// Whether any pixel of the rectangle differs between the two pictures.
bool Changed(const QImage& a, const QImage& b, const QRect& r) {
    // QRect's right() and bottom() name the last column and row inside the rectangle, hence the <=
    // in both loops. The rectangle must lie within both pictures.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return true;
    return false;
}

// A selection holds left, top, right and bottom, with right and bottom just outside the area. {10,
// 8, 30, 24} is therefore the QRect of 20 x 16 pixels at (10, 8), whose last pixel is (29, 23).
TEST_F(ImageKitTest, AFilterWorksInsideTheSelectionOrOnTheWholePictureWithoutOne) {
    const QImage noise = Noise(48, 40);
    const QRect sel(10, 8, 20, 16); // left 10, top 8, right 30, bottom 24
    for (const auto& f : kFilters) {
        PictureDocument doc = DocumentOf(noise);
        doc.Sel = {10, 8, 30, 24};
        f.op(doc);
        ASSERT_EQ(doc.Image.size(), noise.size()) << f.name;
        // Without this check a filter that did nothing would pass the comparison of the outside
        // pixels below.
        EXPECT_TRUE(Changed(doc.Image, noise, sel)) << f.name;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                if (!sel.contains(x, y)) {
                    ASSERT_EQ(doc.Image.pixel(x, y), noise.pixel(x, y)) << f.name << " " << x << "," << y;
                }

        // Sel is left at its default here, which must mean the whole picture. Checking the
        // quarters one by one catches a filter that stops partway.
        PictureDocument whole = DocumentOf(noise);
        f.op(whole);
        for (const QRect& quarter : {QRect(0, 0, 24, 20), QRect(24, 0, 24, 20), QRect(0, 20, 24, 20), QRect(24, 20, 24, 20)})
            EXPECT_TRUE(Changed(whole.Image, noise, quarter)) << f.name << " quarter at " << quarter.x() << "," << quarter.y();
    }
}

// Every pixel must match, so a filter may not let a thread read pixels that another thread has
// already changed.
TEST_F(ImageKitTest, FiltersGiveTheSameResultOnOneThreadAsOnMany) {
    const QImage noise = Noise(300, 260);
    for (const auto& f : kFilters) {
        imaging::SetMaxThreads(1);
        PictureDocument one = DocumentOf(noise);
        f.op(one);
        // 0 lifts the limit of one thread again. Each round ends with it, so the limit does not
        // carry over into later tests.
        imaging::SetMaxThreads(0);
        PictureDocument many = DocumentOf(noise);
        f.op(many);
        EXPECT_EQ(one.Image, many.Image) << f.name;
    }
}

TEST_F(ImageKitTest, CutsHaveTheSizeOfTheirSelectionOrPolygonAndWhiteOutside) {
    QImage black(40, 30, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QRgb white = qRgb(255, 255, 255), blackPx = qRgb(0, 0, 0);

    PictureDocument crop = DocumentOf(Noise(40, 30));
    // Columns 5 to 24 and rows 4 to 13, which is 20 x 10 pixels.
    crop.Sel = {5, 4, 25, 14};
    modImageKit::Crop(crop);
    EXPECT_EQ(crop.Image, Noise(40, 30).copy(5, 4, 20, 10));

    PictureDocument past = DocumentOf(black);
    // Only the first 10 columns and 10 rows of this selection lie on the 40 x 30 picture. The rest
    // of the cut has no source pixels and must be white.
    past.Sel = {30, 20, 50, 35};
    modImageKit::Crop(past);
    ASSERT_EQ(past.Image.size(), QSize(20, 15)) << "a selection past the edge keeps its size";
    EXPECT_EQ(past.Image.pixel(0, 0), blackPx);
    EXPECT_EQ(past.Image.pixel(19, 14), white);

    PictureDocument ellipse = DocumentOf(black);
    ellipse.Sel = {4, 2, 24, 12};
    modImageKit::Ellipse(ellipse);
    ASSERT_EQ(ellipse.Image.size(), QSize(20, 10));
    EXPECT_EQ(ellipse.Image.pixel(0, 0), white);
    EXPECT_EQ(ellipse.Image.pixel(19, 9), white);
    EXPECT_EQ(ellipse.Image.pixel(10, 5), blackPx);
    EXPECT_EQ(ellipse.Image.pixel(0, 5), blackPx) << "the ellipse touches the sides";

    PictureDocument polygon = DocumentOf(black);
    modImageKit::Polygon(polygon, kTriangleX, kTriangleY, 3);
    ASSERT_EQ(polygon.Image.size(), QSize(16, 12)) << "the bounding rectangle the editor moves its points by";
    // Pixel (1, 1) of the cut is (3, 2) of the picture, inside the triangle. Pixel (15, 11) below
    // is (17, 12), beyond the slanting side, so it turns white.
    EXPECT_EQ(polygon.Image.pixel(1, 1), blackPx);
    EXPECT_EQ(polygon.Image.pixel(15, 11), white);

    // Input that describes no area must leave the picture as it was. The last row claims five
    // points while its lists hold two, so the count has to be checked against the lists before any
    // point is read.
    const struct {
        const char* name;
        modImageKit::Selection sel;
        Operation op;
    } unchanged[] = {{"Crop without a selection", {}, modImageKit::Crop},
                     {"Ellipse without a selection", {}, modImageKit::Ellipse},
                     {"Crop of a selection without area", {5, 5, 5, 9}, modImageKit::Crop},
                     {"Polygon of two points", {}, [](PictureDocument& d) { modImageKit::Polygon(d, {1, 9}, {1, 9}, 2); }},
                     {"Polygon counting past its lists", {}, [](PictureDocument& d) { modImageKit::Polygon(d, {1, 9}, {1, 9}, 5); }}};
    for (const auto& u : unchanged) {
        PictureDocument doc = DocumentOf(Noise(40, 30));
        doc.Sel = u.sel;
        u.op(doc);
        EXPECT_EQ(doc.Image, Noise(40, 30)) << u.name;
    }
}

// A cut that keeps most of its picture reads the picture's own rows, side cuts with rows longer than
// the cut's: the cut and the picture change apart, and what is made from the cut is what a copy gives.
TEST_F(ImageKitTest, ACutOfMostOfAPictureTakesNoCopyAndChangesApartFromIt) {
    const struct {
        const char* why;
        QRect area;
    } cases[] = {{"a band across", {0, 3, 40, 24}}, {"inside on every side", {2, 1, 35, 27}}, {"a half", {20, 0, 20, 30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QImage picture = Noise(40, 30), copy = picture.copy(c.area);
        PictureDocument doc = DocumentOf(picture);
        // QRect's right() and bottom() are the last pixels inside, while a selection ends one past
        // them, hence the + 1.
        doc.Sel = {c.area.left(), c.area.top(), c.area.right() + 1, c.area.bottom() + 1};
        modImageKit::Crop(doc);
        ASSERT_EQ(doc.Image, copy);
        // The cut's rows may be longer in memory than its width. Code that took width x 4 bytes as
        // the distance between rows would read skewed pixels here, so resampling and JPEG encoding
        // are compared with those of a compact copy.
        EXPECT_EQ(imagefilters::ResampleLanczos3(doc.Image, {13, 11}), imagefilters::ResampleLanczos3(copy, {13, 11}));
        EXPECT_EQ(modImageKit::EncodeJpeg(doc.Image, 80), modImageKit::EncodeJpeg(copy, 80));

        // Further handles on the same pixels, as QImage shares them until a write. Writing through
        // source and cut must leave picture and doc.Image untouched.
        QImage source = picture;
        QImage cut = doc.Image;
        cut.setPixel(0, 0, qRgb(1, 2, 3));
        // This is pixel (1, 1) of the cut, so the last check of the loop would show the write if
        // the cut still read the source's memory.
        source.setPixel(c.area.left() + 1, c.area.top() + 1, qRgb(4, 5, 6));
        EXPECT_EQ(picture, Noise(40, 30)) << "a write into the cut leaves the picture";
        EXPECT_EQ(doc.Image, copy) << "a write into the picture leaves the cut";
        EXPECT_EQ(cut.pixel(1, 1), copy.pixel(1, 1));
    }

    // A 24 MP camera photo read at half its size and cut to a frame's proportion: no second 23 MB.
    QImage photo(3000, 2000, QImage::Format_RGB32);
    // Filling writes to the photo's 24 MB, so they are already in memory when the starting figure
    // is taken.
    photo.fill(qRgb(90, 140, 60));
    PictureDocument doc = DocumentOf(photo);
    // Drops the test's own handle and leaves the document as the only holder of the pixels.
    photo = QImage();
    doc.Sel = {0, 25, 3000, 1975};
    // The peak is reset before the starting figure is read, so the difference covers the crop
    // alone. Where it cannot be reset, only the size and the last pixel are checked.
    const bool measured = testsupport::ResetPeakMemory();
    const int64_t before = testsupport::ResidentBytes();
    modImageKit::Crop(doc);
    ASSERT_EQ(doc.Image.size(), QSize(3000, 1950));
    EXPECT_EQ(doc.Image.pixel(2999, 1949), qRgb(90, 140, 60));
    // A copy of 3000 x 1950 pixels at 4 bytes would take 23.4 MB, far over the 4 MB allowed here.
    if (measured) { EXPECT_LT(testsupport::PeakMemoryBytes() - before, int64_t(4) << 20); }
}

TEST_F(ImageKitTest, ResizeGivesExactlyTheSizeAsked) {
    // The first case shrinks one side from 1000 to 3 while stretching the other from 10 to 997, so
    // a resize that kept the proportions would fail. The last asks for the size the picture
    // already has.
    const struct {
        QSize from, to;
    } cases[] = {{{1000, 10}, {3, 997}}, {{40, 30}, {1417, 1063}}, {{640, 480}, {1, 1}}, {{7, 7}, {7, 7}}};
    for (const auto& c : cases) {
        PictureDocument doc = DocumentOf(Noise(c.from.width(), c.from.height()));
        modImageKit::Resize(doc, c.to.width(), c.to.height());
        EXPECT_EQ(doc.Image.size(), c.to) << c.to.width() << "x" << c.to.height();
    }
    // A zero or negative side is ignored and the picture stays as it was.
    for (const QSize bad : {QSize(0, 5), QSize(5, -1)}) {
        PictureDocument doc = DocumentOf(Noise(9, 9));
        modImageKit::Resize(doc, bad.width(), bad.height());
        EXPECT_EQ(doc.Image, Noise(9, 9));
    }
}

TEST_F(ImageKitTest, RedEyeDarkensRedPupilsInsideTheSelectionsEllipseOnly) {
    QImage face(40, 20, QImage::Format_RGB32);
    face.fill(qRgb(200, 30, 30)); // red everywhere: only the ellipse may change
    PictureDocument doc = DocumentOf(face);
    doc.Sel = {10, 5, 20, 15};
    modImageKit::RedEye(doc);
    // At the centre of the selection red falls from 200 to 30, the level of the other two
    // channels, which stay as they were. Pixel (30, 10) further down lies outside the selection
    // altogether.
    EXPECT_EQ(doc.Image.pixel(15, 10), qRgb(30, 30, 30));
    EXPECT_EQ(doc.Image.pixel(10, 5), qRgb(200, 30, 30)) << "the selection's corner lies outside its ellipse";
    EXPECT_EQ(doc.Image.pixel(30, 10), qRgb(200, 30, 30));

    PictureDocument skipped = DocumentOf(face);
    // The bottom edge 0 lies above the top edge 5, so the selection has no area although its right
    // edge is set.
    skipped.Sel = {10, 5, 20, 0};
    modImageKit::RedEye(skipped);
    EXPECT_EQ(skipped.Image, face) << "a right edge without a bottom edge";
}

} // namespace
