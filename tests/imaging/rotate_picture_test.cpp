// Turned picture frames at 15 twips per pixel: the rounding of box sizes, the turned and working
// boxes, the outlines the two controls are clipped to, the border ring and polygon frames.
#include "imaging/rotate_picture.h"

#include "ui/frm_about.h"
#include "imaging_fixture.h"

#include <QPolygon>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace imagingtest;

QRegion outline(std::vector<QPoint> pts) { return QRegion(QPolygon(QList<QPoint>(pts.begin(), pts.end())), Qt::WindingFill); }

TEST(RotatePicture, RoundUpIsNeverBelowItsValue) {
    const struct {
        double value;
        int expected;
    } cases[] = {{4.0, 4}, {3.2, 4}, {2.5, 3}, {3.5, 5}, {3.7, 5}, {0, 0}, {-1.2, 0}};
    for (const auto& c : cases) EXPECT_EQ(modRotatePicture::RoundUp(c.value), c.expected) << c.value;
}

TEST(RotatePicture, RotatePointTurnsInPlaceAboutTheCentre) {
    QPoint pt(10, 0);
    const QPoint got = modRotatePicture::RotatePoint(0, 0, pt, 3.14159265358979 / 2);
    EXPECT_EQ(got, QPoint(0, 10));
    EXPECT_EQ(pt, QPoint(0, 10));
    QPoint q(7, 5);
    EXPECT_EQ(modRotatePicture::RotatePoint(5, 5, q, -3.14159265358979), QPoint(3, 5));
}

class RotatePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        frmPic.MoveTwips(0, 0, 1500, 1000);
        frmPic.SetBackColor(0x404040);
        facts = {};
        facts.borderWidth = QStringLiteral("0.0");
        shp.SetBorderWidth(1);
        shp.SetBorderColor(0x0000FF);
        rot.MoveTwips(1500, 1500, 10, 10);
        pic.MoveTwips(0, 0, 10, 10);
        form.picPage->SetPicture(solid(30, 20, qRgb(0, 200, 0)));
    }
    void TearDown() override { UnloadAllForms(); }
    void turn(int angle, bool withPicture) {
        facts.angle = QString::number(angle);
        modRotatePicture::RotatePicture(frmPic, shp, rot, pic, withPicture ? form.picPage : nullptr, facts);
    }
    void border(int pixels) {
        facts.borderWidth = QStringLiteral("%1.0").arg(pixels);
        shp.SetBorderWidth(pixels);
        frmPic.MoveTwips(0, 0, 1500 + 30 * pixels, 1000 + 30 * pixels);
    }

    EffectsForm& form = EffectsForm::Get();
    modRotatePicture::Turn facts;
    PictureBox& frmPic = *form.frmPicPage;
    Shape& shp = *form.shpPicPage;
    Frame& rot = *form.frmPicPageRot;
    PictureBox& pic = *form.picPageRot;
};

TEST_F(RotatePictureTest, TurnedBoxAndOutlineOfA1500By1000Interior) {
    const struct {
        int angle;
        bool picture;
        double width, height; // the turned box, twips
        std::vector<QPoint> outline;
    } cases[] = {
        {0, false, 1500, 1000, {{0, 0}, {100, 0}, {100, 67}, {0, 67}}},
        {360, true, 1500, 1000, {{0, 0}, {100, 0}, {100, 67}, {0, 67}}},
        {30, false, 1800, 1617, {{0, 50}, {87, 0}, {120, 58}, {33, 108}}},
        {30, true, 1800, 1617, {{0, 50}, {87, 0}, {120, 58}, {33, 108}}},
        {120, false, 1617, 1800, {{0, 33}, {58, 0}, {108, 87}, {50, 120}}},
        {90, true, 1000, 1500, {{0, 0}, {67, 0}, {67, 100}, {0, 100}}},
        {90, false, 1000, 1500, {{0, 0}, {67, 0}, {67, 100}, {0, 100}}},
    };
    for (const auto& c : cases) {
        SetUp();
        turn(c.angle, c.picture);
        EXPECT_DOUBLE_EQ(pic.WidthTwips(), c.width) << c.angle;
        EXPECT_DOUBLE_EQ(pic.HeightTwips(), c.height) << c.angle;
        EXPECT_DOUBLE_EQ(rot.WidthTwips(), c.width) << c.angle;
        ASSERT_TRUE(pic.WindowRegion() && rot.WindowRegion());
        EXPECT_EQ(*pic.WindowRegion(), outline(c.outline)) << c.angle;
        EXPECT_EQ(*rot.WindowRegion(), outline(c.outline)) << c.angle;
        // The turned frame's corner stays where the canvas builder put it; both are shown.
        EXPECT_DOUBLE_EQ(rot.LeftTwips(), 1500);
        EXPECT_DOUBLE_EQ(pic.LeftTwips(), 0);
        EXPECT_TRUE(rot.Visible() && pic.Visible());
    }
}

TEST_F(RotatePictureTest, WorkingBoxHoldsTheUnturnedPictureBeforeTheCut) {
    const struct {
        double frameW, frameH;
        int angle;
        QSize working; // pixels of the copy kept in the scratch box
        double turnedW, turnedH;
    } cases[] = {
        {1500, 1000, 90, QSize(100, 100), 1000, 1500},
        {3000, 300, 45, QSize(200, 156), 2334, 2334},
    };
    for (const auto& c : cases) {
        SetUp();
        frmPic.MoveTwips(0, 0, c.frameW, c.frameH);
        turn(c.angle, true);
        EXPECT_EQ(frmAbout::Get().Picture2->Picture().size(), c.working) << c.angle;
        EXPECT_DOUBLE_EQ(pic.WidthTwips(), c.turnedW);
        EXPECT_DOUBLE_EQ(pic.HeightTwips(), c.turnedH);
    }
}

TEST_F(RotatePictureTest, PictureIsTurnedCounterClockwise) {
    // A picture with a red top half, turned by 90: the red half is now on the left.
    QImage img = solid(30, 20, qRgb(0, 0, 255));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x) img.setPixel(x, y, qRgb(255, 0, 0));
    form.picPage->SetPicture(img);
    turn(90, true);
    const QImage shown = pic.Image();
    ASSERT_EQ(shown.size(), QSize(67, 100));
    EXPECT_EQ(shown.pixel(10, 50), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(56, 50), qRgb(0, 0, 255));
}

TEST_F(RotatePictureTest, AnglesAreReducedToAFullTurn) {
    const struct {
        const char* tag;
        int same;
    } cases[] = {{"-30", 330}, {"400", 40}, {"360", 0}, {"not a number", 0}, {"29.6", 30}};
    for (const auto& c : cases) {
        SetUp();
        turn(c.same, false);
        const QRegion want = *pic.WindowRegion();
        const double w = pic.WidthTwips();
        SetUp();
        facts.angle = QString::fromLatin1(c.tag);
        modRotatePicture::RotatePicture(frmPic, shp, rot, pic, nullptr, facts);
        EXPECT_EQ(*pic.WindowRegion(), want) << c.tag;
        EXPECT_DOUBLE_EQ(pic.WidthTwips(), w) << c.tag;
    }
}

// The interior stays 1500 x 1000 twips: its turned box W cos + H sin by H sin + W cos (W, H swapped in
// the odd quarters), a fraction going up to the next twip; the container is that box and the ring of
// `growth` pixels on each side, growth = CInt(sqrt 2 x border x cos(45 - angle)).
TEST_F(RotatePictureTest, BorderGrowsTheContainerAndItsOutline) {
    const struct {
        int pixels, angle;
        int growth; // bx = by
        double turnedW, turnedH, width, height; // the picture's turned box and its container, twips
        std::vector<QPoint> grown; // empty: not checked
    } cases[] = {
        {2, 30, 3, 1800, 1617, 1890, 1707, {{0, 52}, {91, 0}, {126, 62}, {35, 114}}},
        {2, 90, 2, 1000, 1500, 1060, 1560, {{0, 0}, {71, 0}, {71, 104}, {0, 104}}},
        {1, 0, 1, 1500, 1000, 1530, 1030, {}},
        {1, 45, 1, 1769, 1769, 1799, 1799, {}},
        {1, 73, 1, 1396, 1728, 1426, 1758, {}},
        {5, 30, 7, 1800, 1617, 2010, 1827, {}},
        {5, 45, 7, 1769, 1769, 1979, 1979, {}},
        {5, 60, 7, 1617, 1800, 1827, 2010, {}},
        {5, 0, 5, 1500, 1000, 1650, 1150, {}},
        {5, 89, 5, 1027, 1518, 1177, 1668, {}},
        {5, 90, 5, 1000, 1500, 1150, 1650, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        border(c.pixels);
        turn(c.angle, true);
        EXPECT_DOUBLE_EQ(pic.WidthTwips(), c.turnedW) << c.pixels << "px at " << c.angle;
        EXPECT_DOUBLE_EQ(pic.HeightTwips(), c.turnedH) << c.pixels << "px at " << c.angle;
        EXPECT_DOUBLE_EQ(rot.WidthTwips(), c.width) << c.pixels << "px at " << c.angle;
        EXPECT_DOUBLE_EQ(rot.HeightTwips(), c.height) << c.pixels << "px at " << c.angle;
        EXPECT_DOUBLE_EQ(pic.LeftTwips(), 15 * c.growth);
        EXPECT_DOUBLE_EQ(rot.LeftTwips(), 1500 - 15 * c.growth);
        EXPECT_EQ(rot.BackColor(), 0x0000FF);
        if (!c.grown.empty()) { EXPECT_EQ(*rot.WindowRegion(), outline(c.grown)) << c.angle; }
    }
}

TEST_F(RotatePictureTest, BackgroundAndOutlineOfEmptyAndFilledFrames) {
    const struct {
        const char* what;
        int border;
        bool picture;
        const char* fill;
        int back;
        bool blackOutline;
    } cases[] = {
        {"empty frame, no fill", 0, false, "", 0x404040, true},
        {"empty frame with a fill colour", 0, false, "FF0000", 0x404040, false},
        {"empty frame with a border", 2, false, "", 0x404040, false},
        {"frame with border and picture", 2, true, "", 0x0000FF, false},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.border) border(c.border);
        facts.fill = QString::fromLatin1(c.fill);
        turn(0, c.picture);
        EXPECT_EQ(pic.BackColor(), c.back) << c.what;
        const QImage shown = pic.Image();
        // The top edge runs from P0 (0, 0) to P1 (100, 0), two pixels wide.
        EXPECT_EQ(shown.pixel(50, 0) == qRgb(0, 0, 0), c.blackOutline) << c.what;
    }
}

TEST_F(RotatePictureTest, PolygonFramesAreScaledToTheFrameAndTurned) {
    const struct {
        int angle;
        std::vector<QPoint> vertices;
    } cases[] = {
        {0, {{0, 0}, {100, 0}, {100, 67}, {0, 67}}},
        {90, {{0, 100}, {0, 0}, {67, 0}, {67, 100}}},
    };
    for (const auto& c : cases) {
        SetUp();
        facts.polygon = QStringLiteral("P4;0,0 200,0 200,100 0,100 ");
        turn(c.angle, false);
        EXPECT_EQ(*pic.WindowRegion(), outline(c.vertices)) << c.angle;
        EXPECT_EQ(*rot.WindowRegion(), outline(c.vertices)) << c.angle;
    }
    // A largest coordinate of 0: every vertex at the origin and nothing shows.
    SetUp();
    facts.polygon = QStringLiteral("P3;0,0 0,0 0,0 ");
    turn(0, false);
    EXPECT_TRUE(pic.WindowRegion() && pic.WindowRegion()->isEmpty());
}

TEST_F(RotatePictureTest, PolygonBorderRingFollowsEveryVertex) {
    // A pentagon on a frame with a 2-pixel border: the ring must surround its fourth and fifth
    // vertices too, not only the first four.
    border(2);
    facts.polygon = QStringLiteral("P5;0,0 100,0 100,50 50,100 0,50 ");
    turn(0, true);
    const QRegion picture = pic.WindowRegion()->translated(2, 2); // picRot lies at (bx, by)
    const QRegion ring = *rot.WindowRegion();
    // Vertices in the container: (2, 2), (106, 2), (106, 37), (54, 73), (2, 37).
    for (QPoint outside : {QPoint(54, 74), QPoint(1, 37), QPoint(106, 1)}) {
        EXPECT_TRUE(ring.contains(outside)) << outside.x() << "," << outside.y();
        EXPECT_FALSE(picture.contains(outside)) << outside.x() << "," << outside.y();
    }
    EXPECT_TRUE(ring.contains(QPoint(54, 60)));
}

} // namespace
