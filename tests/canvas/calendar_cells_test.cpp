// Calendar cells: slots per kind, the attributes older documents acquire, the fixed text's point
// size, a filled, a missing and an empty fixed picture, and the text block only on pages that have one.
#include "editor/main_window_fixture.h"

#include "app/settings_state.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/calendar_cells.h"
#include "canvas/view_state.h"
#include "canvas/picture_frames.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/xml.h"

#include "catalogue/album_spec.h"

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;

TEST(CalendarCellsTest, FixedTextSizeScalesThePrintedSizeByShownOverPrintedWidth) {
    lPageWidth = 7886;
    iPageWidthMM = 301;
    // 301 mm is 301 / 25.4 * 1440 = 17064.6 twips, so a page 7886 twips wide is shown at 0.4621 of
    // its printed width, and 12 points times 0.4621 is 5.5455.
    EXPECT_NEAR(calendar::FixedTextPointSize(12, 1000, 1000), 5.5455, 1e-4);
    iPageWidthMM = 0;
    EXPECT_EQ(calendar::FixedTextPointSize(12, 1000, 1000), 0) << "unknown page size keeps the label's size";
    // The page size lives in globals that outlast the test, so both are left at 0 rather than at
    // this test's values.
    lPageWidth = 0;
}

TEST(CalendarCellsTest, BlockBorderInPixels) {
    iPageWidthMM = 150;
    // The border is given in millimetres: 600 pixels for 150 mm is 4 pixels per mm, so 0.5 becomes
    // 2 and 2.0 becomes 8.
    EXPECT_EQ(calendar::MovableBorderPixels(QStringLiteral("0.5"), false, 600), 2);
    EXPECT_EQ(calendar::MovableBorderPixels(QStringLiteral("2.0"), false, 600), 8);
    EXPECT_EQ(calendar::MovableBorderPixels(QStringLiteral("2.0"), true, 600), 1) << "overview";
    iPageWidthMM = 300;
    // 200 / 300 is 0.67 pixels per mm, so half a millimetre is a third of a pixel and would round
    // away to nothing without the lower bound of 1.
    EXPECT_EQ(calendar::MovableBorderPixels(QStringLiteral("0.5"), false, 200), 1) << "0.33 raised to 1";
    iPageWidthMM = 0;
}

using namespace mainwindowtest;

class CalendarPageTest : public MainWindowTest {
protected:
    frmVendaro& openAlbum(const QByteArray& page1, const QByteArray& page3) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Cells");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        const QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\"><PAGE NR=\"1\">" + page1 +
                               "</PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\">" + page3 + "</PAGE></ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        // A failed open is reported with EXPECT because gtest's ASSERT returns without a value and
        // so does not compile in a function that returns a reference.
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        bTheme = false;
        // Errors raised while opening are dropped here, so that a test's check of `errors` covers
        // its own steps.
        errors.clear();
        return main;
    }
    static pugi::xml_node page(int nr) {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    // Unloads the page before creating it, so that the checks meet the controls of this build and
    // not those left from opening the album.
    void build(frmVendaro& main, int nr) {
        main.UnloadPage(int16_t(nr));
        modVendaroExtra::CreatePage(page(nr), false);
    }
};

TEST_F(CalendarPageTest, CellsTakeTheirSlotsDefaultsAndBlockPlacement) {
    frmVendaro& main = openAlbum(
        "<MOVABLE_TEXT LEFT=\"100\" TOP=\"100\" WIDTH=\"1000\" HEIGHT=\"500\" FILLCOLOR=\"FFFFFF\" BORDERWIDTH=\"\"/>",
        "<FIXED_PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" FILE=\"Gone.jpg\"/>"
        "<FIXED_PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" FILE=\"Gone.jpg\" FILLCOLOR=\"F0F0F2\"/>"
        "<FIXED_TEXT LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\"></FIXED_TEXT>"
        "<FIXED_TEXT LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" HALIGN=\"JUSTIFY\">Mo</FIXED_TEXT>");
    build(main, 3);
    // Fixed pictures have 37 slots to a page, so page 3 starts at 2 * 37 + 1 = 75; its two
    // pictures take 75 and 76 and leave 77 unloaded.
    ASSERT_TRUE(main.fpicPage.Exists(2 * 37 + 1));
    ASSERT_TRUE(main.fpicPage.Exists(2 * 37 + 2));
    EXPECT_FALSE(main.fpicPage.Exists(2 * 37 + 3));
    const pugi::xml_node first = page(3).child("FIXED_PICTURE");
    EXPECT_TRUE(platform::HasAttr(first, "FILLCOLOR"));
    EXPECT_EQ(platform::Attr(first, "FILE"), QStringLiteral("Gone.jpg")) << "a missing picture keeps its name";
    EXPECT_TRUE(main.fpicPage(2 * 37 + 1).Picture().isNull());
    EXPECT_EQ(main.fpicPage(2 * 37 + 1).BorderStyle(), 1) << "a missing picture shows the cell's outline";
    // Both elements name the same absent file, so a picture in the second cell can come from its
    // FILLCOLOR alone.
    EXPECT_FALSE(main.fpicPage(2 * 37 + 2).Picture().isNull()) << "the fill wins over the file";
    EXPECT_EQ(main.fpicPage(2 * 37 + 2).BorderStyle(), 0);
    // Fixed texts have 45 slots to a page: 2 * 45 + 1 = 91 is the empty text and 92 the one
    // reading Mo.
    ASSERT_TRUE(main.ftxtPage.Exists(92));
    EXPECT_FALSE(main.ftxtPage(91).Visible()) << "empty text";
    EXPECT_TRUE(main.ftxtPage(92).Visible());
    EXPECT_EQ(main.ftxtPage(92).Alignment(), platform::vbCenter);
    EXPECT_EQ(main.ftxtPage(92).Parent(), &main.frmPage(3)) << "not a desk calendar";
    EXPECT_NE(main.frmMovable->Parent(), &main.frmPage(3)) << "page 3 has no block: it is not moved there";

    build(main, 1);
    // The build writes into the document: the empty BORDERWIDTH becomes 0.0 and the absent
    // BORDERCOLOR is added. A width of 0.0 then keeps shpMovable hidden.
    EXPECT_EQ(platform::Attr(page(1).child("MOVABLE_TEXT"), "BORDERWIDTH"), QStringLiteral("0.0"));
    EXPECT_TRUE(platform::HasAttr(page(1).child("MOVABLE_TEXT"), "BORDERCOLOR"));
    EXPECT_EQ(main.frmMovable->Parent(), &main.frmPage(1));
    EXPECT_TRUE(main.frmMovable->Visible());
    EXPECT_FALSE(main.shpMovable->Visible()) << "no border";
    // Unloading the page takes the block off it rather than leaving it to a page without one.
    main.UnloadPage(1);
    EXPECT_FALSE(main.frmMovable->Visible());
    EXPECT_NE(main.frmMovable->Parent(), &main.frmPage(1));
}

// A large picture in a cell is decoded no larger than the cell shows at the largest zoom.
TEST_F(CalendarPageTest, ACellsPictureIsDecodedAtTheSizeItIsShownAt) {
    loadSized();
    const QString folder = sAlbumsRoot + QStringLiteral("Cells");
    QDir().mkpath(platform::NativePath(folder));
    // 1600 x 1200 has the same 4:3 shape as the 4000 x 3000 cell, so the width alone tells how far
    // the picture was reduced.
    QImage big(1600, 1200, QImage::Format_RGB32);
    big.fill(Qt::blue);
    ASSERT_TRUE(big.save(platform::NativePath(folder + QStringLiteral("/Big.jpg")), "JPG"));
    frmVendaro& main = openAlbum("", "<FIXED_PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"4000\" HEIGHT=\"3000\" FILE=\"Big.jpg\"/>");
    // The page view, which fits the page to the window.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    // Set while tab1 is selected, so that the change to tab2 shows page 3.
    iCurPage = 3;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    build(main, 3);
    ASSERT_TRUE(main.fpicPage.Exists(2 * 37 + 1));
    const platform::Image& cell = main.fpicPage(2 * 37 + 1);
    const QSize decoded = cell.Picture().size();
    // Twips divided by twips per pixel give the width at the present zoom; the factor kLargestZoom
    // / fZoom takes it to the largest one.
    const double shownWidth = cell.WidthTwips() / iTwipsPerPixelX * picframes::kLargestZoom / fZoom;
    EXPECT_LT(decoded.width(), 1600);
    EXPECT_GT(shownWidth, 100) << "a cell large enough to tell the sizes apart";
    EXPECT_GE(decoded.width(), std::floor(shownWidth)) << "enough for the largest zoom";
    EXPECT_LE(decoded.width(), std::ceil(shownWidth) + 1);
    EXPECT_EQ(cell.BorderStyle(), 0);
    EXPECT_TRUE(errors.empty());
}

} // namespace
