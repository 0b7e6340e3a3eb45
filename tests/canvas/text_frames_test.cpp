// Text frames as controls: which controls each kind of TEXT loads and where, the border's pixel
// width, the ring of a border without background, slot indices on pages and cover parts, the
// overview, and the pixels of a built page against its document.
#include "editor/main_window_fixture.h"

#include "app/colour.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "canvas/picture_frames.h"
#include "canvas/text_frames.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "layouts/layout_library.h"
#include "platform/strings.h"
#include "platform/ui/twips.h"
#include "platform/xml.h"

#include <QFileInfo>
#include <QImage>
#include <QWidget>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

TEST(TextFrameRules, BorderPixelsAndRing) {
    // Border widths in pixels keep the printed millimetres; never below one pixel.
    const struct {
        const char* width;
        int pixels, mm, expected;
    } widths[] = {{"0.5", 600, 301, 1}, {"2.0", 600, 301, 4}, {"1.0", 1060, 424, 2}, {"2.0", 1060, 424, 5},
                  {"1.0", 100, 301, 1}, {"1.5", 250, 100, 2}, {"2.0", 600, 0, 1}, {"0.5", 300, 300, 1}};
    for (const auto& c : widths)
        EXPECT_EQ(picframes::BorderPixels(QString::fromLatin1(c.width), c.pixels, c.mm), c.expected) << c.width << " " << c.pixels;

    // A 3060 x 1560 twip frame with a 2-pixel border: the outline 204 x 104 less (2, 2)-(202, 102).
    const QRegion ring = textframes::RingRegion(3060, 1560, 2, 15, 15);
    EXPECT_EQ(ring.boundingRect(), QRect(0, 0, 204, 104));
    EXPECT_TRUE(ring.contains(QPoint(1, 50)));
    EXPECT_TRUE(ring.contains(QPoint(202, 50)));
    EXPECT_FALSE(ring.contains(QPoint(2, 2)));
    EXPECT_FALSE(ring.contains(QPoint(201, 101)));
    EXPECT_TRUE(ring.contains(QPoint(100, 103)));
    EXPECT_TRUE(textframes::RingRegion(3060, 1560, 0, 15, 15).isEmpty()) << "the overview's ring shows nothing";
}

// Half pixels must not eat a side of the ring at any screen scale: at 10 and 12 twips per pixel a
// frame of whole twips can be an odd number of half pixels wide or high.
TEST(TextFrameRules, TheRingKeepsEverySideAtEveryScale) {
    const struct {
        double width, height;
        int w;
        double tppX, tppY;
        int right, bottom; // the outline's size in pixels
    } cases[] = {
        {1005, 605, 1, 10, 10, 100, 60},  {1015, 615, 1, 10, 10, 102, 62}, {1025, 1035, 2, 10, 10, 102, 104},
        {1206, 726, 1, 12, 12, 100, 60},  {1218, 738, 1, 12, 12, 102, 62}, {1507, 907, 1, 15, 15, 100, 60},
        {3060, 1560, 2, 15, 15, 204, 104}, {1005, 1005, 1, 10, 15, 100, 67}, {1507, 1206, 1, 15, 12, 100, 100},
        {155, 125, 1, 10, 10, 16, 12},
    };
    for (const auto& c : cases) {
        const QRegion ring = textframes::RingRegion(c.width, c.height, c.w, c.tppX, c.tppY);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.tppX << "/" << c.tppY);
        ASSERT_EQ(ring.boundingRect(), QRect(0, 0, c.right, c.bottom));
        const int midX = c.right / 2, midY = c.bottom / 2;
        // Each side holds w pixels, and the inside is cut out.
        for (int k = 0; k < c.w; ++k) {
            EXPECT_TRUE(ring.contains(QPoint(k, midY))) << "left " << k;
            EXPECT_TRUE(ring.contains(QPoint(c.right - 1 - k, midY))) << "right " << k;
            EXPECT_TRUE(ring.contains(QPoint(midX, k))) << "top " << k;
            EXPECT_TRUE(ring.contains(QPoint(midX, c.bottom - 1 - k))) << "bottom " << k;
        }
        EXPECT_FALSE(ring.contains(QPoint(c.w, midY)));
        EXPECT_FALSE(ring.contains(QPoint(c.right - 1 - c.w, midY)));
        EXPECT_FALSE(ring.contains(QPoint(midX, c.w)));
        EXPECT_FALSE(ring.contains(QPoint(midX, c.bottom - 1 - c.w)));
    }
}

class TextFramesTest : public MainWindowTest {
protected:
    // A two-page album whose page `nr` holds `children`, with the first page on the page view.
    frmVendaro& openAlbum(const QByteArray& children, int nr = 1) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Texts");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        QByteArray pages;
        for (int p = 1; p <= 2; ++p)
            pages += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"DDEEFF\">" + (p == nr ? children : QByteArray()) + "</PAGE>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")),
                  "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\">" + pages + "</ALBUM>");
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        errors.clear();
        return main;
    }
    void showPage(frmVendaro& main, int nr) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = nr;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    }
    static QByteArray Text(const char* attrs, const char* text = "Words of a frame") {
        return QByteArray("<TEXT COLOR=\"000000\" FONT=\"Times New Roman\" SIZE=\"14pt\" ") + attrs + ">" + text + "</TEXT>";
    }
    // A rectangle of the element in the canvas's twips at the page view's scale.
    static QRect Placed(const pugi::xml_node& e) {
        const double k = double(fResz) * fZoom;
        const auto v = [&](const char* n) { return platform::RoundEven(AttrNumber(e, n) * k); };
        return QRect(v("LEFT"), v("TOP"), v("WIDTH"), v("HEIGHT"));
    }
    static QRect Rect(const platform::Control& c) {
        return QRect(platform::RoundEven(c.Left()), platform::RoundEven(c.Top()), platform::RoundEven(c.Width()),
                     platform::RoundEven(c.Height()));
    }
};

TEST_F(TextFramesTest, EachKindLoadsItsControlsWhereItsElementSays) {
    frmVendaro& main = openAlbum(Text(R"(LEFT="100" TOP="100" WIDTH="2000" HEIGHT="600")") +
                                 Text(R"(LEFT="100" TOP="800" WIDTH="2000" HEIGHT="600" BORDERWIDTH="2.0" BORDERCOLOR="FF0000")") +
                                 Text(R"(LEFT="100" TOP="1500" WIDTH="2000" HEIGHT="600" BACKGROUNDCOLOR="FFFF00")") +
                                 Text(R"(LEFT="100" TOP="2200" WIDTH="2000" HEIGHT="600" BACKGROUNDCOLOR="00FF00" BORDERWIDTH="1.0")") +
                                 Text(R"(LEFT="100" TOP="2900" WIDTH="2000" HEIGHT="600" ROTATION="90" BORDERCOLOR="")", "") +
                                 Text(R"(LEFT="2500" TOP="100" WIDTH="600" HEIGHT="2000" ROTATION="90" BACKGROUNDCOLOR="FFDDDD")"));
    showPage(main, 1);
    const pugi::xml_node page = domAlbum.documentElement().first_child();
    std::vector<pugi::xml_node> e;
    for (pugi::xml_node t : page.children("TEXT")) e.push_back(t);
    ASSERT_EQ(e.size(), 6u);
    platform::PictureBox& canvas = main.frmPage(1);
    const int tppx = iTwipsPerPixelX;
    const int w2 = picframes::BorderPixels(QStringLiteral("2.0"), canvas.widget()->width(), iPageWidthMM);
    const int w1 = picframes::BorderPixels(QStringLiteral("1.0"), canvas.widget()->width(), iPageWidthMM);

    // 1: the text alone, on the canvas, transparent.
    ASSERT_TRUE(main.txtPage.Exists(1));
    EXPECT_FALSE(main.frmTxtPage.Exists(1));
    EXPECT_FALSE(main.shpTxtPage.Exists(1));
    EXPECT_EQ(main.txtPage(1).Parent(), &canvas);
    EXPECT_TRUE(main.txtPage(1).Transparent());
    EXPECT_EQ(Rect(main.txtPage(1)), Placed(e[0]));

    // 2: a ring around the text, which stays on the canvas under the hole.
    ASSERT_TRUE(main.frmTxtPage.Exists(2));
    EXPECT_EQ(main.txtPage(2).Parent(), &canvas);
    EXPECT_TRUE(main.pageSide.TextAt(2).ring);
    EXPECT_EQ(Rect(main.frmTxtPage(2)), Placed(e[1]).adjusted(-w2 * tppx, -w2 * tppx, w2 * tppx, w2 * tppx));
    ASSERT_TRUE(main.frmTxtPage(2).WindowRegion());
    EXPECT_EQ(*main.frmTxtPage(2).WindowRegion(),
              textframes::RingRegion(main.frmTxtPage(2).Width(), main.frmTxtPage(2).Height(), w2, tppx, iTwipsPerPixelY));
    EXPECT_EQ(main.shpTxtPage(2).BorderWidth(), w2);
    EXPECT_EQ(main.shpTxtPage(2).BorderColor(), RGB2VB(QStringLiteral("FF0000")));
    EXPECT_EQ(main.pageSide.TextAt(2).borderWidth, QStringLiteral("2.0"));
    EXPECT_TRUE(main.txtPage(2).Enabled());

    // 3: a background: the text inside its frame, disabled, filling it.
    ASSERT_TRUE(main.frmTxtPage.Exists(3));
    EXPECT_FALSE(main.shpTxtPage.Exists(3));
    EXPECT_EQ(main.txtPage(3).Parent(), &main.frmTxtPage(3));
    EXPECT_FALSE(main.txtPage(3).Enabled());
    EXPECT_EQ(main.frmTxtPage(3).BackColor(), RGB2VB(QStringLiteral("FFFF00")));
    EXPECT_FALSE(main.pageSide.TextAt(3).ring);
    EXPECT_FALSE(main.frmTxtPage(3).WindowRegion());
    EXPECT_EQ(Rect(main.frmTxtPage(3)), Placed(e[2]));
    EXPECT_EQ(Rect(main.txtPage(3)).topLeft(), QPoint(0, 0));

    // 4: background and border: the frame grown by the border, the text offset by it, a black line.
    EXPECT_EQ(Rect(main.frmTxtPage(4)), Placed(e[3]).adjusted(-w1 * tppx, -w1 * tppx, w1 * tppx, w1 * tppx));
    EXPECT_EQ(Rect(main.txtPage(4)).topLeft(), QPoint(w1 * tppx, w1 * iTwipsPerPixelY));
    EXPECT_EQ(main.shpTxtPage(4).BorderColor(), 0);
    EXPECT_FALSE(main.frmTxtPage(4).WindowRegion());

    // 5: an empty text, even turned: an outlined frame carrying its alignment and rotation.
    EXPECT_FALSE(main.txtPage.Exists(5));
    EXPECT_FALSE(main.txtPageRot.Exists(5));
    ASSERT_TRUE(main.frmTxtPage.Exists(5));
    EXPECT_EQ(main.pageSide.TextAt(5).halign, QStringLiteral("CENTER"));
    EXPECT_EQ(main.pageSide.TextAt(5).rotation, QStringLiteral("90"));
    EXPECT_EQ(main.pageSide.TextAt(5).text, QString());
    EXPECT_TRUE(main.shpTxtPage(5).Visible());
    EXPECT_EQ(main.shpTxtPage(5).BorderWidth(), 1);
    EXPECT_EQ(main.shpTxtPage(5).BorderColor(), 0);

    // 6: a turned text with a background sits in its frame.
    ASSERT_TRUE(main.txtPageRot.Exists(6));
    EXPECT_FALSE(main.txtPage.Exists(6));
    EXPECT_EQ(main.txtPageRot(6).Parent(), &main.frmTxtPage(6));
    EXPECT_TRUE(main.txtPageRot(6).Visible());
    EXPECT_TRUE(errors.empty());
}

// A page with a bordered, a filled and a turned text, drawn: colours where the document puts them.
TEST_F(TextFramesTest, ABuiltPageShowsItsFramesWhereTheDocumentPutsThem) {
    frmVendaro& main = openAlbum(Text(R"(LEFT="500" TOP="500" WIDTH="3000" HEIGHT="1000" BORDERWIDTH="2.0" BORDERCOLOR="FF0000")") +
                                 Text(R"(LEFT="500" TOP="2000" WIDTH="3000" HEIGHT="1000" BACKGROUNDCOLOR="FFFF00")") +
                                 Text(R"(LEFT="4000" TOP="500" WIDTH="1000" HEIGHT="4000" ROTATION="270" SIZE="30pt")", "WWWW"));
    showPage(main, 1);
    const QImage image = main.frmPage(1).widget()->grab().toImage();
    const double px = double(fResz) * fZoom / iTwipsPerPixelX; // pixels per layout unit
    const auto at = [&](double x, double y) { return QColor(image.pixel(int(x * px), int(y * px))).rgb(); };
    const QRgb paper = qRgb(0xDD, 0xEE, 0xFF);
    // The bordered text: its border just outside its rectangle, the paper through its box.
    EXPECT_EQ(at(2000, 1000), paper) << "inside the ring's hole the page shows";
    EXPECT_EQ(QColor(image.pixel(int(2000 * px), int(500 * px) - 1)).red(), 255);
    EXPECT_EQ(at(3400, 1400), paper);
    // The filled text: yellow throughout, up to its edges.
    EXPECT_EQ(at(560, 2060), qRgb(255, 255, 0));
    EXPECT_EQ(at(3440, 2940), qRgb(255, 255, 0));
    EXPECT_EQ(at(3560, 2500), paper);
    // The turned text: ink inside its box, and the page beside the glyphs.
    int ink = 0;
    for (double y = 500; y < 4500; y += 10)
        for (double x = 4000; x < 5000; x += 10) ink += qGray(at(x, y)) < 100;
    EXPECT_GT(ink, 10);
    EXPECT_EQ(at(4005, 505), paper);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextFramesTest, SlotsCountTextsAloneAndTheOverviewShowsTextsFilledAndEmptyFrames) {
    frmVendaro& main = openAlbum(R"(<PICTURE LEFT="0" TOP="0" WIDTH="10" HEIGHT="10"/>)" +
                                     Text(R"(LEFT="100" TOP="100" WIDTH="2000" HEIGHT="600" BORDERWIDTH="1.0")") +
                                     R"(<CLIPART LEFT="0" TOP="0" WIDTH="10" HEIGHT="10"/>)" +
                                     Text(R"(LEFT="100" TOP="800" WIDTH="2000" HEIGHT="600" BACKGROUNDCOLOR="FFFF00")") +
                                     Text(R"(LEFT="100" TOP="1500" WIDTH="2000" HEIGHT="600")", ""),
                                 2);
    // Page 2 built for the overview: slots 33 to 35 with 32 a page.
    ASSERT_EQ(iMaxTxt, 32);
    main.UnloadPage(2);
    modVendaroExtra::CreatePage(ChildAt(domAlbum.documentElement(), 1), true);
    const int first = ControlIndex(2, 1, iMaxTxt);
    EXPECT_EQ(first, 33);
    ASSERT_TRUE(main.txtPage.Exists(33));
    ASSERT_TRUE(main.txtPage.Exists(34));
    EXPECT_FALSE(main.txtPage.Exists(35));
    EXPECT_EQ(main.txtPage(33).Parent(), &main.frmPage(2));
    // The texts show in the overview too, so that the page bitmaps hold them; a ring shows nothing;
    // the filled and the empty frame show.
    EXPECT_TRUE(main.txtPage(33).Visible());
    EXPECT_TRUE(main.txtPage(34).Visible());
    ASSERT_TRUE(main.frmTxtPage(33).WindowRegion());
    EXPECT_TRUE(main.frmTxtPage(33).WindowRegion()->isEmpty());
    EXPECT_TRUE(main.frmTxtPage(34).Visible());
    EXPECT_TRUE(main.frmTxtPage(35).Visible());
    EXPECT_EQ(main.shpTxtPage(35).BorderWidth(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextFramesTest, ACoverPartsTextsTakeItsSlotsAndItsWidth) {
    frmVendaro& main = loadSized();
    const QString path = writeAlbum(QStringLiteral("Cover"), QStringLiteral("24A4"), QStringLiteral("WP"), 2);
    QByteArray parts;
    for (int c = 1; c <= 4; ++c) {
        parts += "<PAGE NR=\"" + QByteArray::number(c) + "\" PAPERCOLOR=\"FFFFFF\">";
        if (c == 3)
            parts += R"(<PICTURE LEFT="0" TOP="0" WIDTH="10" HEIGHT="10"/><TEXT LEFT="300" TOP="300" WIDTH="3000" HEIGHT="800" COLOR="" )"
                     R"(BORDERWIDTH="2.0">One</TEXT><CLIPART LEFT="0" TOP="0" WIDTH="10" HEIGHT="10"/>)"
                     R"(<TEXT LEFT="300" TOP="1300" WIDTH="3000" HEIGHT="800" COLOR=""></TEXT>)";
        parts += "</PAGE>";
    }
    writeFile(platform::NativePath(QFileInfo(path).path() + QStringLiteral("/Cover.cml")), "<COVER>" + parts + "</COVER>");
    ASSERT_TRUE(open(QStringLiteral("Cover"), path));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab5")));
    ASSERT_EQ(main.ShownCoverPart(), 3);
    ASSERT_TRUE(main.txtCvr.Exists(65));
    EXPECT_EQ(main.txtCvr(65).Parent(), &main.frmCvr(3));
    EXPECT_TRUE(main.coverSide.TextAt(65).ring);
    EXPECT_EQ(main.shpTxtCvr(65).BorderWidth(),
              picframes::BorderPixels(QStringLiteral("2.0"), main.frmCvr(3).widget()->width(), iCoverWidthMM));
    ASSERT_TRUE(main.frmTxtCvr.Exists(66));
    EXPECT_EQ(main.coverSide.TextAt(66).halign, QStringLiteral("CENTER"));
    EXPECT_EQ(main.coverSide.TextAt(66).rotation, QStringLiteral("0"));
    EXPECT_FALSE(main.coverSide.TextAt(66).ring);
    EXPECT_FALSE(main.txtCvr.Exists(66));
    EXPECT_TRUE(errors.empty());
}

} // namespace
