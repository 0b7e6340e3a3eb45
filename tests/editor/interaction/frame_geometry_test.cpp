// The frame rules on the real main window: frame controls of the shown page corrected in place by
// their kind, the selection frame by what it holds and the side its Tag names, elements of the
// documents in layout units, and the held object put onto the grid that is drawn, also zoomed and
// scrolled.
#include "canvas/relayout_fixture.h"

#include "app/settings_state.h"
#include "app/startup_state.h"
#include "canvas/frame_clamps.h"
#include "editor/interaction/frame_geometry.h"
#include "canvas/grid.h"
#include "platform/strings.h"

#include <array>
#include <cmath>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using namespace relayouttest;

class FrameGeometryTest : public CanvasRelayoutTest {
protected:
    void TearDown() override {
        frmVendaro& main = frmVendaro::Instance();
        if (main.picDyn && main.picPages) main.picDyn->SetContainer(main.picPages); // not unloaded with a canvas
        arrPic = savedPictures;
        iGridSize = 10;
        bSnap2Grid = false;
        CanvasRelayoutTest::TearDown();
    }
    frmVendaro& shownPage() {
        frmVendaro& main = openAlbum(kMixedPage);
        showPage(main);
        errors.clear();
        return main;
    }
    // The selection frame laid on page 1's canvas, holding what the Tag names.
    static platform::PictureBox& hold(frmVendaro& main, const QString& tag, frameclamps::Rect r) {
        platform::PictureBox& frame = *main.picDyn;
        frame.Resize = nullptr; // the Tag names no held controls here: only the frame's own rectangle counts
        frame.SetContainer(&main.frmPage(1));
        frame.SetTag(tag);
        frame.Move(r.left, r.top, r.width, r.height);
        return frame;
    }
    static frameclamps::Rect rectOf(const platform::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    QStringList savedPictures = arrPic;
};

TEST_F(FrameGeometryTest, FramesOnThePageArePutRightByTheirKind) {
    frmVendaro& main = shownPage();
    const frameclamps::FrameMeasures m = frameclamps::CurrentPageMeasures(double(fResz) * fZoom);
    ASSERT_TRUE(m.margins);
    const double bx = m.bx[1], by = m.by[1];
    ASSERT_GT(bx, 10);

    // A picture frame near the left edge goes onto it; one just below the top line back to it.
    platform::PictureBox& picture = main.frmPicPage(1);
    picture.Move(bx / 2, by * 1.5, 2000, 1500);
    modVendaroExtra::CheckFramePage(picture);
    EXPECT_EQ(picture.Left(), 0);
    EXPECT_DOUBLE_EQ(picture.Top(), m.by[2]);

    // A text frame keeps two margins, by its control's name.
    platform::RichTextBox& text = main.txtPage(1);
    text.Move(bx / 2, by / 2, text.Width(), text.Height());
    modVendaroExtra::CheckFrame(text, false);
    EXPECT_DOUBLE_EQ(text.Left(), m.bx[2]);
    EXPECT_DOUBLE_EQ(text.Top(), m.by[2]);

    // A turned picture frame moves but keeps its size.
    platform::Frame& turned = main.frmPicPageRot(3);
    const double width = m.sw - 3 * bx; // a plain picture would step
    turned.Move(bx / 2, 1000, width, turned.Height());
    modVendaroExtra::CheckFramePage(turned);
    EXPECT_EQ(turned.Left(), 0);
    EXPECT_DOUBLE_EQ(turned.Width(), width);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameGeometryTest, TheSelectionFrameIsJudgedByWhatItHoldsAndWhereItsTagSays) {
    frmVendaro& main = shownPage();
    const frameclamps::FrameMeasures m = frameclamps::CurrentPageMeasures(double(fResz) * fZoom);
    const double bx = m.bx[1], by = m.by[1];
    const frameclamps::Rect near{bx / 2, by / 2, 2000, 1000};

    platform::PictureBox& frame = hold(main, QStringLiteral("PTE1"), near);
    modVendaroExtra::CheckFrame(frame, true);
    EXPECT_DOUBLE_EQ(frame.Left(), m.bx[2]) << "a held text keeps two margins";

    hold(main, QStringLiteral("PPI1"), near);
    modVendaroExtra::CheckFrame(frame, true);
    EXPECT_EQ(frame.Left(), 0) << "a held picture goes onto the edge";

    // An empty Tag by Tag, and the overview by tab, leave the frame alone.
    hold(main, QString(), near);
    modVendaroExtra::CheckFrame(frame, true);
    EXPECT_EQ(rectOf(frame), near);
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    frame.SetContainer(main.picPages);
    frame.Move(near.left, near.top, near.width, near.height);
    modVendaroExtra::CheckFrame(frame, false);
    EXPECT_EQ(rectOf(frame), near);
    EXPECT_TRUE(errors.empty());

    // A cover Tag while no cover part is built: the missing canvas is reported, nothing moves.
    iCurCover = 2;
    frame.SetTag(QStringLiteral("CPI1"));
    modVendaroExtra::CheckFrame(frame, true);
    EXPECT_EQ(rectOf(frame), near);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("modVendaroExtra:CheckFrameCover"));
    iCurCover = 0;
    errors.clear();
    frame.SetTag(QString());
}

TEST_F(FrameGeometryTest, ElementsAreCorrectedInTheDocumentOnlyWhereTheyChange) {
    shownPage();
    pugi::xml_document doc;
    pugi::xml_node text = doc.append_child("TEXT");
    const auto set = [&](const char* l, const char* t, const char* w, const char* h) {
        for (auto [name, v] : {std::pair{"LEFT", l}, {"TOP", t}, {"WIDTH", w}, {"HEIGHT", h}}) text.attribute(name) ? text.attribute(name).set_value(v) : text.append_attribute(name).set_value(v);
    };
    const frameclamps::ElementMeasures m =
        frameclamps::ElementMeasuresOf(lPageWidth, lPageHeight, frameclamps::PageMargins(currentAlbumSpec, iCurPage));
    ASSERT_TRUE(m.margins);
    set("10", "1000", "1000.0", "500");
    modVendaroExtra::CheckXMLPage(text);
    EXPECT_EQ(platform::Attr(text, "LEFT"), QString::number(platform::RoundEven(m.bw[2])));
    EXPECT_EQ(platform::Attr(text, "TOP"), QStringLiteral("1000"));
    EXPECT_EQ(platform::Attr(text, "WIDTH"), QStringLiteral("1000.0")) << "an unchanged value keeps its text";

    // An attribute that does not read as a number (or is missing) is reported, and the rule whose
    // test it fails writes a number: LEFT and TOP 0, WIDTH and HEIGHT the page's. The margin rules then
    // go on (this page: 7886 x 5620, twice the bleed 104.8 across and 105.0 down).
    ASSERT_EQ(lPageWidth, 7886);
    ASSERT_EQ(lPageHeight, 5620);
    ASSERT_NEAR(m.bw[2], 104.797, 0.001);
    ASSERT_NEAR(m.bh[2], 105.047, 0.001);
    const char* const names[] = {"LEFT", "TOP", "WIDTH", "HEIGHT"};
    const auto given = [&](std::array<const char*, 4> values) {
        for (int i = 0; i < 4; ++i) {
            text.remove_attribute(names[i]);
            if (values[i]) text.append_attribute(names[i]).set_value(values[i]);
        }
    };
    const auto box = [&] {
        QStringList v;
        for (const char* name : names) v << (platform::HasAttr(text, name) ? platform::Attr(text, name) : QStringLiteral("(none)"));
        return v.join(u' ');
    };
    const struct {
        int attribute;        // which one is unreadable; the others are 1000 1000 1000 500
        const char* expected; // LEFT TOP WIDTH HEIGHT
    } single[] = {
        {0, "105 1000 1000 500"}, // 0, then clear of the trim
        {1, "1000 105 1000 500"},
        // As wide as the page: moved to 0 and kept there (the right safety line would push it past).
        {2, "0 1000 7886 500"},
        {3, "1000 0 1000 5620"},
    };
    for (const auto& c : single)
        for (const char* bad : {"abc", "", "1e400", "3000000000", "12abc", static_cast<const char*>(nullptr)}) {
            std::array<const char*, 4> values{"1000", "1000", "1000", "500"};
            values[c.attribute] = bad;
            given(values);
            modVendaroExtra::CheckXMLPage(text);
            EXPECT_EQ(box(), QLatin1String(c.expected)) << names[c.attribute] << "=" << (bad ? bad : "(none)");
            ASSERT_EQ(errors.size(), 1u) << names[c.attribute] << "=" << (bad ? bad : "(none)");
            EXPECT_EQ(errors[0].location, QStringLiteral("modVendaroExtra:CheckXMLPage"));
            errors.clear();
        }
    const struct {
        std::array<const char*, 4> given;
        const char* expected;
        size_t reported;
    } several[] = {
        {{"1000", "1000", "wide", "tall"}, "0 0 7886 5620", 2},
        {{"wide", "tall", "1000", "500"}, "105 105 1000 500", 2},
        // Scaled with its aspect kept; TOP 0 goes to the safety line.
        {{"-50", "wide", "15772", "500"}, "0 105 7886 250", 1},
        // The height step divides the width by the ratio the width step took (2): 3943 wide, the
        // page's height, kept inside the page.
        {{"-50", "-50", "15772", "tall"}, "105 0 3943 5620", 1},
        {{"-50", "-50", "15772", "1e400"}, "105 0 3943 5620", 1},
    };
    for (const auto& c : several) {
        given(c.given);
        modVendaroExtra::CheckXMLPage(text);
        EXPECT_EQ(box(), QLatin1String(c.expected)) << c.given[0] << " " << c.given[1] << " " << c.given[2] << " " << c.given[3];
        EXPECT_EQ(errors.size(), c.reported) << c.expected;
        errors.clear();
    }

    // The cover part: scaled and kept inside, nothing more.
    const int32_t width = lCoverWidth, height = lCoverHeight;
    lCoverWidth = 18000;
    lCoverHeight = 9000;
    set("17000", "500", "2000", "10000");
    modVendaroExtra::CheckXMLCover(text);
    EXPECT_EQ(platform::Attr(text, "LEFT") + u' ' + platform::Attr(text, "TOP") + u' ' + platform::Attr(text, "WIDTH") + u' ' +
                  platform::Attr(text, "HEIGHT"),
              QStringLiteral("16200 0 1800 9000"));
    EXPECT_TRUE(errors.empty());
    // The cover's twin the same way, without margins: an unreadable WIDTH becomes 18000 and the
    // height step then scales both; an unreadable HEIGHT becomes 9000 and leaves WIDTH alone.
    const struct {
        std::array<const char*, 4> given;
        const char* expected;
        size_t reported;
    } cover[] = {
        {{"17000", "500", "wide", "10000"}, "1800 0 16200 9000", 1},
        {{"17000", "500", "2000", "tall"}, "16000 0 2000 9000", 1},
        {{"17000", "500", "2000", ""}, "16000 0 2000 9000", 1},
        {{"abc", nullptr, "2000", "1000"}, "0 0 2000 1000", 2},
        {{"0", "0", "36000", "1e400"}, "0 0 9000 9000", 1},
    };
    for (const auto& c : cover) {
        given(c.given);
        modVendaroExtra::CheckXMLCover(text);
        EXPECT_EQ(box(), QLatin1String(c.expected)) << c.expected;
        ASSERT_EQ(errors.size(), c.reported) << c.expected;
        for (const auto& e : errors) EXPECT_EQ(e.location, QStringLiteral("modVendaroExtra:CheckXMLCover"));
        errors.clear();
    }
    lCoverWidth = width;
    lCoverHeight = height;
}

TEST_F(FrameGeometryTest, TheHeldObjectSnapsToTheDrawnGridZoomedAndScrolled) {
    frmVendaro& main = shownPage();
    iGridSize = 10;
    bSnap2Grid = true;
    main.cmdPage_Click(7); // zoom 1.5, the canvas larger than its viewport
    ASSERT_EQ(fZoom, 1.5f);
    if (main.HScroll1->Visible()) main.HScroll1->SetValue(main.HScroll1->Max());
    platform::PictureBox& canvas = main.frmPage(1);
    canvas.Cls();
    modVendaroExtra::DrawGrid(int16_t(iGridSize));
    const QImage& layer = canvas.Layer();
    const auto inked = [&](double x, double y) {
        const int px = int(std::lround(x / iTwipsPerPixelX)), py = int(std::lround(y / iTwipsPerPixelY));
        return layer.valid(px, py) && layer.pixelColor(px, py).alpha() != 0;
    };
    const gridgeometry::Axis ax = gridgeometry::AxisOf(iGridSize, iTwipsPerPixelX, fZoom, canvas.ScaleWidth());
    const gridgeometry::Axis ay = gridgeometry::AxisOf(iGridSize, iTwipsPerPixelY, fZoom, canvas.ScaleHeight());

    // The held frame's own slot decides its size: slot 2 is empty, slot 1 holds a picture.
    while (arrPic.size() < 3) arrPic << QString();
    arrPic[1] = QStringLiteral("Red.png|C:\\Red.png");
    arrPic[2].clear();
    const struct {
        const char* tag;
        bool sized;
    } cases[] = {{"PPI1", false}, {"PPI2", true}, {"PRP2", true}, {"PCL2", false}, {"PTE1", true}};
    for (const auto& c : cases) {
        platform::PictureBox& frame = hold(main, QString::fromLatin1(c.tag), {1234, 987, 2345, 1567});
        modVendaroExtra::Snap2Grid();
        EXPECT_TRUE(inked(frame.Left(), frame.Top())) << c.tag << " at " << frame.Left() << ", " << frame.Top();
        EXPECT_FLOAT_EQ(float(frame.Left()), gridgeometry::SnapEdge(1234, ax)) << c.tag;
        EXPECT_FLOAT_EQ(float(frame.Top()), gridgeometry::SnapEdge(987, ay)) << c.tag;
        EXPECT_EQ(frame.Width() != 2345, c.sized) << c.tag;
        if (c.sized) { EXPECT_TRUE(inked(frame.Left() + frame.Width(), frame.Top() + frame.Height())) << c.tag; }
    }
    // No grid size, or a Tag that names no side: nothing moves.
    platform::PictureBox& frame = hold(main, QStringLiteral("XPI1"), {1234, 987, 2345, 1567});
    modVendaroExtra::Snap2Grid();
    EXPECT_EQ(rectOf(frame), (frameclamps::Rect{1234, 987, 2345, 1567}));
    iGridSize = 0;
    frame.SetTag(QStringLiteral("PTE1"));
    modVendaroExtra::Snap2Grid();
    EXPECT_EQ(rectOf(frame), (frameclamps::Rect{1234, 987, 2345, 1567}));
    frame.SetTag(QString());
    EXPECT_TRUE(errors.empty());
}

} // namespace
