// Re-laying out the shown page or cover part for a new window size: the controls scale in place and
// end where a fresh build at that size puts them, shadows do not drift, and a resize that leaves
// the fit as it was moves nothing.
#include "canvas/relayout_fixture.h"

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using namespace relayouttest;

TEST_F(CanvasRelayoutTest, APageReLaidOutAtThreeSizesAndBackMatchesAFreshBuild) {
    frmVendaro& main = openAlbum(kMixedPage);
    showPage(main);
    // Slot 4 must hold a frame with shape code S before the resizes begin, otherwise the
    // comparisons would not cover such a frame.
    ASSERT_TRUE(main.frmPicPage.Exists(4));
    ASSERT_EQ(main.pageSide.PictureAt(4).ShapeCode(), QStringLiteral("S"));
    const float scale = fResz;
    const Geometry start = geometry(main);
    for (const QSize size : {QSize(16000, 11000), QSize(26000, 17000), QSize(12000, 9000)}) {
        resize(main, size.width(), size.height());
        EXPECT_NE(fResz, scale) << "the fit follows the window";
        // Read before the rebuild, which makes the page's controls anew, so that the resized
        // layout is set against one made from the document at the same size.
        const Geometry relaid = geometry(main);
        rebuild(main);
        expectSame(geometry(main), relaid, "at a new size");
    }
    // 21600 x 13500 is the size at which `start` was taken. The scale is compared with a
    // tolerance, since it is a float worked out again from the window.
    resize(main, 21600, 13500);
    EXPECT_NEAR(fResz, scale, 1e-4);
    expectSame(geometry(main), start, "back at the first size");
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasRelayoutTest, AfterAResizeThePageReturnsToItsNewPlaceInTheOverview) {
    frmVendaro& main = openAlbum(kMixedPage);
    showPage(main);
    resize(main, 30000, 12000);
    // The resize came while page 1 filled the page view, so its place in the overview has to
    // follow from the new window and not from a position remembered before it.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    const platform::PictureBox &one = main.frmPage(1), &two = main.frmPage(2);
    EXPECT_NEAR(one.Width(), main.frmPage(0).Width(), 1) << "a thumbnail again";
    EXPECT_NEAR(one.Height(), main.frmPage(0).Height(), 1);
    // Where the overview, arranged for the new window, keeps page 1: beside page 2 in its row.
    EXPECT_NEAR(one.Top(), two.Top(), 1);
    EXPECT_LT(one.Left(), two.Left());
    // The distance from a page to its strip button is the same for pages 1 and 2, so page 1 was
    // not left at an offset from the old arrangement.
    EXPECT_NEAR(one.Left() - main.optPage(1).Left(), two.Left() - main.optPage(2).Left(), 1) << "on its own strip button";
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasRelayoutTest, AZoomedPageStaysZoomedInItsViewportAtANewSize) {
    frmVendaro& main = openAlbum(kMixedPage);
    showPage(main);
    main.cmdPage_Click(7); // zoom in
    ASSERT_FLOAT_EQ(fZoom, 1.5f);
    resize(main, 16000, 11000);
    platform::PictureBox& canvas = main.frmPage(1);
    EXPECT_EQ(canvas.Parent(), main.frmZoomWindow) << "still in its viewport";
    // The holder is the shown size within its border.
    EXPECT_NEAR(canvas.Width(), main.picSlidePage->ScaleWidth() * 1.5, 1);
    // The viewport is the holder's inner width less the vertical scroll bar, in twips, to within
    // one pixel. The canvas inside it is 1.5 times as wide as the holder, which leaves HScroll1
    // something to scroll.
    EXPECT_NEAR(main.frmZoomWindow->WidthTwips(), main.picSlidePage->ScaleWidth() * iTwipsPerPixelX - main.VScroll1->WidthTwips(), iTwipsPerPixelX);
    EXPECT_EQ(main.HScroll1->Value(), 0);
    EXPECT_GT(main.HScroll1->Max(), 0);
    // The frames stand where a fresh build at this size and zoom puts them.
    const Geometry relaid = geometry(main);
    rebuild(main);
    expectSame(geometry(main), relaid, "zoomed at a new size");
    main.cmdPage_Click(8);
    EXPECT_FLOAT_EQ(fZoom, 1.0f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasRelayoutTest, ADeskCalendarsCellsFollowTheirPageAndTheirTextsTheirCells) {
    QByteArray pages = "<PAGE NR=\"1\"><FIXED_PICTURE LEFT=\"100\" TOP=\"100\" WIDTH=\"700\" HEIGHT=\"500\"/>"
                       "<FIXED_TEXT LEFT=\"100\" TOP=\"700\" WIDTH=\"700\" HEIGHT=\"300\" SIZE=\"12pt\">Mo</FIXED_TEXT>"
                       "<FIXED_TEXT LEFT=\"900\" TOP=\"700\" WIDTH=\"700\" HEIGHT=\"300\" SIZE=\"\">Tu</FIXED_TEXT>"
                       "<PICTURE LEFT=\"2000\" TOP=\"2000\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"Red.png\"/></PAGE>";
    for (int nr = 2; nr <= 12; ++nr) pages += "<PAGE NR=\"" + QByteArray::number(nr) + "\"/>";
    frmVendaro& main = openWith("W", pages);
    ASSERT_EQ(iPages, 12);
    sPageType = QStringLiteral("KALBUR");
    showPage(main);
    ASSERT_TRUE(main.fpicPage.Exists(1));
    ASSERT_TRUE(main.ftxtPage.Exists(2));
    // The second text has an empty SIZE and serves as the control sample: its font is later
    // compared exactly and must not change, while the first one's follows its cell.
    const double fontBefore = main.ftxtPage(1).Font().pointSizeF(), untouched = main.ftxtPage(2).Font().pointSizeF();
    const double widthBefore = main.ftxtPage(1).Width();
    resize(main, 15000, 10000);
    const Geometry relaid = geometry(main);
    // The factor 0.9 makes sure that the resize is large enough to matter. With hardly any
    // shrinking, the tolerance of 0.02 below would accept a font that had not changed.
    EXPECT_LT(main.ftxtPage(1).Width(), widthBefore * 0.9) << "the cells shrink with the page";
    // Ratios are compared: a cell going from 100 to 70 wide, for instance, must take a 10 point
    // font to about 7.
    EXPECT_NEAR(main.ftxtPage(1).Font().pointSizeF() / fontBefore, main.ftxtPage(1).Width() / widthBefore, 0.02)
        << "the point size follows the cell";
    EXPECT_EQ(main.ftxtPage(2).Font().pointSizeF(), untouched) << "no size: the label keeps its own";
    rebuild(main);
    expectSame(geometry(main), relaid, "calendar page");
    errors.clear();
}

TEST_F(CanvasRelayoutTest, AShadowedFrameKeepsItsPlaceOverTenResizes) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"3000\" TOP=\"3000\" WIDTH=\"1800\" HEIGHT=\"1200\" FILE=\"Red.png\" SHADOW=\"1\"/>");
    showPage(main);
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    // The reference is held over the ten resizes, which relies on a resize moving the loaded
    // control and not unloading it.
    const platform::PictureBox& frame = main.frmPicPage(1);
    const Rect start{frame.Left(), frame.Top(), frame.Width(), frame.Height()};
    // Even k goes to 15000 x 10000 and odd k to 21600 x 13500, so the tenth call, with k = 9, ends
    // at the starting size.
    for (int k = 0; k < 10; ++k) resize(main, k % 2 ? 21600 : 15000, k % 2 ? 13500 : 10000);
    EXPECT_NEAR(frame.Left(), start.left, iTwipsPerPixelX);
    EXPECT_NEAR(frame.Top(), start.top, iTwipsPerPixelY);
    // The frame's width includes room for the shadow. If a resize added that growth to a width
    // that already had it, the surplus would pile up beyond the one pixel allowed.
    EXPECT_NEAR(frame.Width(), start.width, iTwipsPerPixelX) << "one shadow's growth, not ten";
    EXPECT_NEAR(frame.Height(), start.height, iTwipsPerPixelY);
    EXPECT_TRUE(errors.empty());
}

// A panorama half's element keeps an empty border width until its page is built again; its frame
// was laid without a border, and a resize in between lays it so, writing nothing.
TEST_F(CanvasRelayoutTest, AFrameWhoseElementWasNotBuiltSinceItsEmptyBorderWidthResizesUnbordered) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\"/>"
                                 "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" BORDERWIDTH=\"1.0\"/>");
    showPage(main);
    ASSERT_TRUE(main.shpPicPage.Exists(1));
    // `child` returns the first PICTURE, the one written without BORDERWIDTH. The build has filled
    // in 0.0, and the test empties it again to get the state described above.
    pugi::xml_node half = domAlbum.documentElement().child("PAGE").child("PICTURE");
    ASSERT_EQ(platform::Attr(half, "BORDERWIDTH"), QStringLiteral("0.0")) << "the build fills the default";
    platform::SetAttr(half, "BORDERWIDTH", QString());
    resize(main, 16000, 11000);
    const Geometry relaid = geometry(main);
    EXPECT_EQ(platform::Attr(half, "BORDERWIDTH"), QString()) << "a resize writes no attribute";
    EXPECT_EQ(main.shpPicPage(1).BorderWidth(), 1);
    // The rebuild starts from the emptied attribute, so equal geometry means that the resize
    // treated it just as a build does.
    rebuild(main);
    expectSame(geometry(main), relaid, "as built again");
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasRelayoutTest, AResizeThatLeavesTheFitAsItWasMovesNothing) {
    frmVendaro& main = openAlbum(kMixedPage);
    showPage(main);
    const Geometry start = geometry(main);
    const float scale = fResz;
    // ResizePage is called directly with the window unchanged, so the results are compared
    // exactly: even one twip of drift per call would show after three.
    for (int k = 0; k < 3; ++k) main.ResizePage();
    EXPECT_EQ(fResz, scale);
    const Geometry after = geometry(main);
    for (const auto& [name, r] : start) {
        // `at` throws for a name that is missing, so a control lost in the resize fails the test
        // too.
        const Rect& s = after.at(name);
        EXPECT_EQ(r.left, s.left) << name.toStdString();
        EXPECT_EQ(r.width, s.width) << name.toStdString();
        EXPECT_EQ(r.height, s.height) << name.toStdString();
    }
    EXPECT_TRUE(errors.empty());
}

// 5 * 0.5 = 2.5 goes down to 2 and 7 * 0.5 = 3.5 goes up to 4, the even neighbour in both cases; 1
// * 0.4 would round to 0 and is raised to 1.
TEST(CanvasScalingRules, BorderWidthsRoundHalvesToEvenAndNeverVanish) {
    const struct {
        int width;
        double f;
        int expected;
    } cases[] = {{1, 0.4, 1}, {3, 0.5, 2}, {5, 0.5, 2}, {7, 0.5, 4}, {2, 1.5, 3}, {4, 1.0, 4}};
    for (const auto& c : cases) EXPECT_EQ(canvasscaling::ScaledBorderWidth(c.width, c.f), c.expected) << c.width << "x" << c.f;
}

TEST_F(CanvasRelayoutTest, PageBackgroundsAtANewSizeMirrorAsAFreshBuildDoes) {
    frmVendaro& main = openAlbum({});
    // The library folder is asked for by page, so the picture is written for both pages used
    // below. Its two differently coloured halves let ShownOn tell a mirrored picture from an
    // unmirrored one.
    for (int nr : {1, 2}) WriteHalves(GetBGPath(nr) + QStringLiteral("Halves.jpg"), Qt::red, Qt::blue);
    WriteHalves(sAlbumsRoot + sAlbumName + QStringLiteral("\\0002.jpg"), Qt::red, Qt::blue);
    const struct {
        int page;
        const char* background;
        bool recto;
        Shows expected;
    } cases[] = {
        {2, "Halves.jpg", false, Shows::Mirrored}, // a library picture on a left page
        {1, "Halves.jpg", false, Shows::Picture},  // right pages never
        {2, "0002.jpg", false, Shows::Picture},    // the user's own picture never
        {2, "Halves.jpg", true, Shows::Picture},   // single-sided albums never
        {2, "Gone.jpg", false, Shows::Plain},      // found in no folder: plain, not the picture before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ' ' << c.background << (c.recto ? " recto" : ""));
        bRectoOnly = c.recto;
        pugi::xml_node page = domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(c.page).constData());
        page.remove_attribute("BACKGROUND");
        platform::SetAttr(page, "BACKGROUND", QString::fromLatin1(c.background));
        // Built at one size with a picture showing, then re-laid out at another.
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = int16_t(c.page);
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        // This small picture plays the one shown before. If a resize left it in place, the width
        // check would fail, and in the Gone.jpg case the page would not be plain.
        main.frmPage(c.page).SetPicture(QImage(8, 8, QImage::Format_RGB32));
        // Gives a width of 17000 or 18000, both different from the 21600 the page was built at; a
        // resize that keeps the fit would lay out nothing again.
        resize(main, 16000 + 1000 * c.page, 11000);
        EXPECT_EQ(ShownOn(main.frmPage(c.page)), c.expected);
        if (c.expected != Shows::Plain) {
            EXPECT_NEAR(main.frmPage(c.page).Picture().width(), lViewWidth / iTwipsPerPixelX, 1) << "at the new size";
        }
        resize(main, 21600, 13500);
    }
    errors.clear();
}

TEST_F(CanvasRelayoutTest, APictureBackgroundAtANewSizeLiesOnTheGreyBackColour) {
    frmVendaro& main = openAlbum({});
    WriteHalves(GetBGPath(1) + QStringLiteral("Halves.jpg"), Qt::red, Qt::blue);
    const int grey = RGB2VB(QStringLiteral("D6D3CE")), white = 0xFFFFFF, paper = RGB2VB(QStringLiteral("3366CC"));
    const struct {
        const char* what;
        const char* pageAttribute; // on page 1, with its value
        const char* value;
        const char* albumBackground;
        int relaid;
    } cases[] = {
        {"the page's own picture", "BACKGROUND", "Halves.jpg", "", grey},
        {"the album's picture", nullptr, nullptr, "Halves.jpg", grey},
        {"a paper colour keeps its colour", "PAPERCOLOR", "3366CC", "Halves.jpg", paper},
        {"a picture found nowhere shows plain", "BACKGROUND", "Gone.jpg", "", white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pugi::xml_node root = domAlbum.documentElement();
        pugi::xml_node page = root.find_child_by_attribute("PAGE", "NR", "1");
        for (const char* name : {"BACKGROUND", "PAPERCOLOR"}) page.remove_attribute(name);
        if (c.pageAttribute) platform::SetAttr(page, c.pageAttribute, QString::fromLatin1(c.value));
        root.remove_attribute("BACKGROUND");
        platform::SetAttr(root, "BACKGROUND", QString::fromLatin1(c.albumBackground));
        showPage(main);
        if (c.relaid == grey) { EXPECT_EQ(main.frmPage(1).BackColor(), white) << "a fresh build leaves the paper white"; }
        resize(main, 17000, 11000);
        // The colour depends on how the page came about: a build leaves the paper white under a
        // picture, while a resize turns it grey, except where PAPERCOLOR is given or the picture
        // is not found.
        EXPECT_EQ(main.frmPage(1).BackColor(), c.relaid);
        if (c.relaid == grey) { EXPECT_FALSE(main.frmPage(1).Picture().isNull()); }
        resize(main, 21600, 13500);
    }
    errors.clear();
}

TEST_F(CoverRelayoutTest, ACoverPartReLaidOutMatchesAFreshBuildAndRedrawsItsBackground) {
    const QByteArray frames = "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" BORDERWIDTH=\"2.0\"/>"
                              "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"1800\" HEIGHT=\"1200\" FILE=\"Red.png\" SHADOW=\"1\"/>"
                              "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"3000\" WIDTH=\"3000\" HEIGHT=\"500\">Title</TEXT>";
    frmVendaro& main = showSecondPart(frames);
    ASSERT_TRUE(main.frmPicCvr.Exists(iMaxPic + 1));
    const Geometry start = geometry(main, true);
    // The last size equals the first, so the loop ends where `start` was taken and the comparison
    // after it needs no further resize.
    for (const QSize size : {QSize(15000, 10000), QSize(25000, 16000), QSize(21600, 13500)}) {
        resize(main, size.width(), size.height());
        const Geometry relaid = geometry(main, true);
        // Checked before the rebuild, so the mirrored background seen here is the one the resize
        // drew.
        EXPECT_EQ(ShownOn(main.frmCvr(2)), Shows::Mirrored) << "the cover document's part is drawn again";
        EXPECT_NEAR(main.frmCvr(2).Picture().width(), lViewWidth / iTwipsPerPixelX, 1);
        rebuildSecondPart(main);
        expectSame(geometry(main, true), relaid, "cover at a new size");
    }
    expectSame(geometry(main, true), start, "cover back at the first size");
    EXPECT_TRUE(bCoverSizedOf(main));
    EXPECT_TRUE(errors.empty());
}

} // namespace
