// A page box's frames by their frame index, its teardown, the two boxes apart, what the second box
// leaves out, and the surround, masks and card frame a page asks for.
#include "preview/preview_fixture.h"

#include "canvas/page_look.h"
#include "platform/picture_decode.h"
#include "preview/preview_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using namespace previewtest;

// The helpers turn the state of a box into plain values, so a test can compare two boxes, or one
// box before and after a teardown, with a single ==.
class PageBoxTest : public PreviewTest {
protected:
    // The loaded elements of every array of a box's side.
    static std::vector<std::vector<int>> Loaded(CanvasSide& s) {
        // The order is fixed: the teardown test reads entry 1 as the frmPic array. An array
        // missing from this list would go unchecked in every comparison below.
        return {s.canvas.Indices(), s.frmPic.Indices(), s.pic.Indices(),    s.shpPic.Indices(), s.framePic.Indices(),
                s.frmPicRot.Indices(), s.picRot.Indices(), s.gif.Indices(), s.txt.Indices(),    s.txtRot.Indices(),
                s.frmTxt.Indices(), s.shpTxt.Indices(), s.ftxt.Indices(),   s.fpic.Indices(),   s.imgOri.Indices(),
                s.gifFG.Indices()};
    }
    // Index 0 is each array's template. An array without any element fails as well as one with
    // extras, so this also catches a teardown that destroys a template.
    static bool OnlyTemplates(CanvasSide& s) {
        for (const std::vector<int>& indices : Loaded(s))
            if (indices != std::vector<int>{0}) return false;
        return true;
    }
    // Looks in domAlbum at the time of the call, so the album has to be open first.
    static pugi::xml_node Page(int nr) { return modVendaroExtra::ChildWithNr(domAlbum.documentElement(), nr); }
};

// These four snippets are joined into pages in varying order. Their sizes are in the document's
// twips. A snippet may appear twice in one page and then lies exactly on itself, which does no
// harm where only the numbering is asked.
const char* const kRound = "<PICTURE LEFT=\"300\" TOP=\"300\" WIDTH=\"1000\" HEIGHT=\"800\" FILE=\"Photo.jpg\" ROUNDRECT=\"1\" BORDERWIDTH=\"1.0\" BORDERCOLOR=\"0000FF\"/>";
const char* const kPlain = "<PICTURE LEFT=\"1500\" TOP=\"300\" WIDTH=\"1000\" HEIGHT=\"800\" FILE=\"Photo.jpg\"/>";
const char* const kTurned = "<PICTURE LEFT=\"300\" TOP=\"1500\" WIDTH=\"1000\" HEIGHT=\"800\" FILE=\"Photo.jpg\" ROTATION=\"15\" WIDTH2=\"900\" HEIGHT2=\"600\"/>";
// Both FILE and FILLCOLOR are blank: a fill colour alone would make the frame count as filled, as
// the turned fill further down shows.
const char* const kEmpty = "<PICTURE LEFT=\"3000\" TOP=\"3000\" WIDTH=\"1000\" HEIGHT=\"800\" FILE=\"\" FILLCOLOR=\"\"/>";

// Frame numbers and document positions drift apart after an empty frame. Of the seven PICTURE
// elements here, frames 1 and 2 are the first two, and frames 3 to 6 are the fourth to the
// seventh.
TEST_F(PageBoxTest, FramesAreNumberedInBuildOrderAndAskedByThatNumber) {
    // Frames 1 and 3 rounded with a border, 2 plain; 4 and 6 turned, 5 plain; an empty frame between
    // them gets no number, as the preview shows no empty frames.
    const QByteArray page = "<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">" + QByteArray(kRound) + kPlain + kEmpty + kRound + kTurned +
                            kPlain + kTurned + "</PAGE>";
    frmVendaro& main = openAlbum(page);
    render(form.box, main.frmPage(1));
    ASSERT_EQ(form.box.FrameCount(), 6);
    // The table goes past both ends of the numbers in use: 7 and -1 must answer false to both
    // questions, while 0 must answer true to both.
    struct Case {
        int k;
        bool rounded, turned;
    } cases[] = {{0, true, true},   {1, true, false}, {2, false, false}, {3, true, false},
                 {4, false, true},  {5, false, false}, {6, false, true},  {7, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(form.box.IndexInArrayFramePicPag(c.k), c.rounded);
        EXPECT_EQ(form.box.IndexInArrayPicRot(c.k), c.turned);
    }
    // The empty frame's slot is left out: frame 3 is the page's fourth PICTURE.
    EXPECT_EQ(form.box.FrameSlot(3), ControlIndex(1, 4, iMaxPic));
    // The third PICTURE has no control at all, not merely a hidden one, and its slot stays a gap
    // instead of being taken by the next frame.
    EXPECT_FALSE(form.box.side.frmPic.Exists(ControlIndex(1, 3, iMaxPic)));
}

TEST_F(PageBoxTest, AnEmptyFrameShowsNothingInThePreviewThoughTheEditorOutlinesIt) {
    // The paper is neither white nor black, so an outline or a default fill would stand out
    // against it.
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFE0C0\">" + QByteArray(kEmpty) + "</PAGE>");
    // Makes sure that the album really holds the frame; without it the count of 0 below would
    // prove nothing.
    ASSERT_TRUE(main.frmPicPage.Exists(ControlIndex(1, 1, iMaxPic))) << "the editor shows the frame to drop into";
    render(form.box, main.frmPage(1));
    EXPECT_EQ(form.box.FrameCount(), 0);
    const QImage shown = Grab(*form.box.frmPage);
    // Pixels of the box for one twip of the document: the zoom factors scale the twips, the
    // division turns them into pixels.
    const double s = double(fResz * fZoom) / iTwipsPerPixelX;
    const QRect frame(int(3000 * s), int(3000 * s), int(1000 * s), int(800 * s));
    // An outline would show at the two corners and a fill in the middle.
    for (const QPoint p : {frame.topLeft(), frame.center(), frame.bottomRight()})
        EXPECT_EQ(shown.pixel(p), qRgb(0xFF, 0xE0, 0xC0)) << p.x() << "," << p.y();
}

TEST_F(PageBoxTest, TheTeardownLeavesTheTemplatesAloneAndTheOtherBoxAsItWas) {
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">" + QByteArray(kRound) + kTurned +
                                 "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"100\" TOP=\"3000\" WIDTH=\"900\" HEIGHT=\"300\">Words</TEXT>"
                                 "<CLIPART LEFT=\"2000\" TOP=\"2000\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"Shapes\\Ring.gif\"/></PAGE>");
    // The form is loaded without a page here, which gives the state that every later teardown must
    // come back to.
    form.Load();
    EXPECT_TRUE(OnlyTemplates(form.box.side));
    form.box.UnloadPage();
    EXPECT_TRUE(OnlyTemplates(form.box.side)) << "emptying an empty box destroys nothing";

    render(form.box, main.frmPage(1));
    const std::vector<std::vector<int>> first = Loaded(form.box.side);
    // Entry 1 is frmPic. More than the template must be loaded, or the comparisons that follow
    // would only set empty boxes against each other.
    EXPECT_GT(first[1].size(), 1u);
    // The second box is sized by hand like the editor's page and gets the same scale, so that any
    // difference in its lists would come from the build itself.
    form.box2.frmPage->Move(0, 0, main.frmPage(1).Width(), main.frmPage(1).Height());
    form.box2.CreatePage(currentAlbumSpec, Page(1), fResz * fZoom);
    EXPECT_EQ(Loaded(form.box.side), first) << "the second box's page leaves the first box's alone";
    EXPECT_EQ(Loaded(form.box2.side), first) << "and numbers its frames the same way";

    form.box.UnloadPage();
    EXPECT_TRUE(OnlyTemplates(form.box.side));
    EXPECT_EQ(form.box.PageCanvas(), nullptr);
    EXPECT_FALSE(form.box.marks.frmHoles->Visible());
    form.box.UnloadPage();
    EXPECT_TRUE(OnlyTemplates(form.box.side)) << "twice is once";
    // Checked after both teardowns of the first box, as the second must keep its page through each
    // of them.
    EXPECT_EQ(Loaded(form.box2.side), first);
    // After the teardown the next page numbers its frames from 1 again.
    render(form.box, main.frmPage(1));
    EXPECT_EQ(Loaded(form.box.side), first);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
}

TEST_F(PageBoxTest, TheSecondBoxShowsNoCalendarCells) {
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">"
                                 "<FIXED_PICTURE LEFT=\"300\" TOP=\"300\" WIDTH=\"1000\" HEIGHT=\"800\" FILE=\"\" FILLCOLOR=\"FF0000\"/>"
                                 "<FIXED_TEXT LEFT=\"300\" TOP=\"1500\" WIDTH=\"1000\" HEIGHT=\"400\" FONT=\"Arial\" SIZE=\"12pt\">12</FIXED_TEXT>"
                                 "</PAGE>");
    render(form.box, main.frmPage(1));
    form.box2.frmPage->Move(0, 0, main.frmPage(1).Width(), main.frmPage(1).Height());
    form.box2.CreatePage(currentAlbumSpec, Page(1), fResz * fZoom);
    // Two elements are the template and the one cell of this page.
    EXPECT_EQ(form.box.side.fpic.Indices().size(), 2u) << "the first box shows the fixed picture";
    EXPECT_EQ(form.box.side.ftxt.Indices().size(), 2u) << "and the fixed text";
    // The same page at the same scale leaves only the template here, so the difference lies in the
    // box and not in the document.
    EXPECT_EQ(form.box2.side.fpic.Indices(), std::vector<int>{0});
    EXPECT_EQ(form.box2.side.ftxt.Indices(), std::vector<int>{0});
    // The fill is drawn directly: no picture file is written into the album folder for it.
    EXPECT_FALSE(QFileInfo::exists(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("/dummy.bmp"))));
}

TEST_F(PageBoxTest, ANearBlackPageStandsOnWhiteWithAWhiteMask) {
    // 0A0A0A is 10, 10, 10: dark enough to ask for white around it, yet distinct from pure black
    // in the pixel check of the page.
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"0A0A0A\"/>");
    const preview::Surround surround = render(form.box, main.frmPage(1));
    EXPECT_EQ(surround, (preview::Surround{0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    const QImage shown = Grab(*form.box.frmPage);
    // Column 0 at half height lies in the band along the left edge, away from the corners.
    EXPECT_EQ(shown.pixel(0, shown.height() / 2), qRgb(255, 255, 255)) << "the bleed band";
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(10, 10, 10)) << "the page";
}

TEST_F(PageBoxTest, AFramedCardStandsOnItsFrameWithoutMaskOrMarks) {
    // Black paper would put an ordinary page on white, so black around the card shows that the
    // paper is not what decides here.
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"000000\"/>", "CRD5", "CRD");
    ASSERT_EQ(currentAlbumSpec.sPageType, QStringLiteral("CRD5"));
    form.Load();
    // A card 200 mm wide in a box 11340 twips wide: a frame of 11340 x 5 / 200 = 283.5, 284 twips.
    form.box.frmPage->Move(40, 40, 11340 / iTwipsPerPixelX, 5100 / iTwipsPerPixelY);
    form.Show();
    // The width of 200 mm is set on a copy, so the album's own spec stays as it was opened.
    AlbumSpec card = currentAlbumSpec;
    card.iPageWidthMM = 200;
    // The scale is the box's width over the page's, both in twips. The fixed 7371 only steps in
    // for a width of 0, which would otherwise be divided by.
    const preview::Surround surround = form.box.CreatePage(card, Page(1), 11340.0f / float(card.lPageWidth ? card.lPageWidth : 7371));
    EXPECT_EQ(surround, (preview::Surround{0, 0, 0xFFFFFF})) << "black around the card whatever its paper";
    EXPECT_FALSE(form.box.frmBleed->Visible());
    EXPECT_FALSE(form.box.marks.frmHoles->Visible());
    ASSERT_TRUE(form.box.frmBorder->Visible());
    EXPECT_DOUBLE_EQ(form.box.frmBorder->LeftTwips(), 40 * iTwipsPerPixelX - 284);
    EXPECT_DOUBLE_EQ(form.box.frmBorder->TopTwips(), 40 * iTwipsPerPixelY - 284);
    // One frame thickness is added on each side: 11340 + 568 = 11908 and 5100 + 568 = 5668, with
    // the thickness taken from the width for both. The box was placed in whole pixels, so the sums
    // are exact only when the twips per pixel divide 11340 and 5100, as 15 does (756 and 340
    // pixels).
    EXPECT_DOUBLE_EQ(form.box.frmBorder->WidthTwips(), 11340 + 2 * 284);
    EXPECT_DOUBLE_EQ(form.box.frmBorder->HeightTwips(), 5100 + 2 * 284);
    (void)main;
}

TEST_F(PageBoxTest, APatternTilesAtItsPrintedSizeInABoxOfAnySize) {
    // A tile of 20 pixels (300 twips at screen resolution), half yellow, is shown at 0.8 of its
    // printed size: in a box as wide as the page at true size, 20 x 0.8 = 16 pixels a tile.
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PATTERN=\"Check.png\"/>");
    (void)main;
    // Renders page 1 into an image of the given width, with the height in the page's proportion,
    // and measures one run of a single colour, which is half a tile.
    const auto tileWidth = [&](double boxPixels) {
        const QSize size(int(boxPixels), int(boxPixels * currentAlbumSpec.lPageHeight / currentAlbumSpec.lPageWidth));
        const QImage image = preview::RenderPage(currentAlbumSpec, Page(1), size);
        // From the trim line's first pixel, the columns of one colour run and the next colour's.
        return NextRunLength(image, size.width() / 4, size.height() / 2);
    };
    // Millimetres times 56.692913 twips a millimetre, over the twips of a pixel, give the page's
    // width in pixels at true size.
    const double trueSize = currentAlbumSpec.iPageWidthMM * 56.692913 / iTwipsPerPixelX;
    EXPECT_NEAR(tileWidth(trueSize), 8, 1) << "half a tile of 16 pixels";
    // The tile has to shrink with the page. One drawn at a fixed pixel size would still give 8
    // here.
    EXPECT_NEAR(tileWidth(trueSize / 2), 4, 1) << "at half the size, half a tile of 8";
}

TEST_F(PageBoxTest, ABackgroundFoundNowhereShowsPlainPaperNeverThePreviousPagesPicture) {
    sBGFolder = QStringLiteral("Backgrounds\\A4W\\");
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" BACKGROUND=\"Sky.png\"/>");
    QImage sky(40, 30, QImage::Format_RGB32);
    sky.fill(QColor(0x20, 0x60, 0xE0));
    const QString library = platform::NativePath(GetBGPath(1, View::Page) + QStringLiteral("Sky.png"));
    QDir().mkpath(QFileInfo(library).path());
    ASSERT_TRUE(sky.save(library, "PNG"));
    // The second page's background is changed in the loaded document. This needs an album of at
    // least two pages: pugixml returns a null node for a missing sibling, and the assignment would
    // then do nothing.
    domAlbum.documentElement().child("PAGE").next_sibling("PAGE").append_attribute("BACKGROUND") = "Gone.png";
    render(form.box, main.frmPage(1), 1);
    QImage shown = Grab(*form.box.frmPage);
    // Proves that the library picture was found and drawn. Otherwise the white of the second page
    // could not show that a previous picture had been cleared.
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(0x20, 0x60, 0xE0));
    render(form.box, main.frmPage(1), 2);
    shown = Grab(*form.box.frmPage);
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(255, 255, 255));
}

} // namespace

namespace {

// Adds nothing to the base fixture and only groups these tests under a name of their own.
class PageBoxLookTest : public PreviewTest {};

TEST_F(PageBoxLookTest, APageWithoutALookShowsPlainPaperNotThePreviousPagesColour) {
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FF0000\"/>");
    // Red goes first into the same box, so a colour left over from it would show on the second
    // page.
    render(form.box, main.frmPage(1), 1);
    QImage shown = Grab(*form.box.frmPage);
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(255, 0, 0));
    render(form.box, main.frmPage(1), 2);
    shown = Grab(*form.box.frmPage);
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(255, 255, 255));
}

TEST_F(PageBoxLookTest, ChildrenThatAreNoElementsAreSkippedWithoutAReport) {
    // A comment, loose text and a CDATA section stand around the one real frame, so nodes are
    // skipped both before and after it.
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\"><!-- a note -->loose words" + QByteArray(kPlain) +
                                 "<![CDATA[more]]></PAGE>");
    // Reports made while the album was opened are dropped, so that only those of the preview
    // count.
    errors.clear();
    render(form.box, main.frmPage(1));
    EXPECT_EQ(form.box.FrameCount(), 1);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
}

TEST_F(PageBoxLookTest, ATurnedRoundedFillWithABorderKeepsItsFillInside) {
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\"><PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2400\" HEIGHT=\"1800\" "
                                 "FILLCOLOR=\"00FFFF\" ROUNDRECT=\"1\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"FF00FF\" ROTATION=\"10\" "
                                 "WIDTH2=\"2000\" HEIGHT2=\"1400\"/></PAGE>");
    render(form.box, main.frmPage(1));
    // The frame has a fill and no file, and must still be built as a turned one; the pixel check
    // is meant for that way of drawing.
    ASSERT_TRUE(form.box.IndexInArrayPicRot(1));
    const QImage shown = Grab(*form.box.frmPage);
    const double s = double(fResz * fZoom) / iTwipsPerPixelX;
    // The middle of the frame is 1000 + 2400 / 2 = 2200 across and 1000 + 1800 / 2 = 1900 down,
    // the point farthest from the border and the rounded corners.
    EXPECT_EQ(shown.pixel(int(2200 * s), int(1900 * s)), qRgb(0, 255, 255)) << "the middle of the turned frame";
}

} // namespace

namespace {

class PageBoxDecodeTest : public PreviewTest {
protected:
    // The observer writes to a vector local to the test body, which is gone by now. It is removed
    // before the base teardown so that no later decode can reach it, and GoogleTest runs this even
    // after a failed ASSERT.
    void TearDown() override {
        platform::SetDecodeObserverForTesting(nullptr);
        PreviewTest::TearDown();
    }
};

TEST_F(PageBoxDecodeTest, APictureIsDecodedAtTheSizeItIsShownNotAtTheEditorsLargestZoom) {
    // The 300 x 200 photo in a frame shown 100 pixels wide: the decode takes the smallest share of
    // it that covers 100 pixels, not the 225 the editor's largest zoom asks.
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">" + QByteArray(kPlain) + "</PAGE>");
    (void)main;
    std::vector<QSize> decoded;
    // Set only after the album is open, so the editor's own decodes while opening are not counted;
    // the path check leaves out other pictures.
    platform::SetDecodeObserverForTesting([&](const QString& path, QSize size) {
        if (path.endsWith(QStringLiteral("Photo.jpg"))) decoded.push_back(size);
    });
    // The plain frame is 1000 twips wide, so a box of 100 x page width / 1000 pixels shows it 100
    // pixels wide.
    const int width = int(100.0 * currentAlbumSpec.lPageWidth / 1000);
    const QSize box(width, int(double(width) * currentAlbumSpec.lPageHeight / currentAlbumSpec.lPageWidth));
    form.Load();
    form.box.frmPage->Move(0, 0, box.width(), box.height());
    form.Show();
    form.box.CreatePage(currentAlbumSpec, modVendaroExtra::ChildWithNr(domAlbum.documentElement(), 1),
                        float(box.width() * double(iTwipsPerPixelX) / currentAlbumSpec.lPageWidth));
    // A second decode of the photo for the same page would fail here, whatever its size.
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_GE(decoded.front().width(), 100) << "never smaller than shown";
    // 150 is half of the photo's 300 pixels, so a decode for the editor's 225 is caught.
    EXPECT_LE(decoded.front().width(), 150);
}

} // namespace
