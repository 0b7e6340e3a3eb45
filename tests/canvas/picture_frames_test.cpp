// Picture frames: the rules of the build (defaults, border thickness, shape codes, rotation test) and
// frames built on a page: slot indices, surplus elements, tags, missing pictures and pixels, the
// message for an unreadable picture once per open of the album, one decode of a file per build, the
// drop shadow of a turned frame under its turned outline.
#include "editor/main_window_fixture.h"
#include "support/picture_files.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "dialogs/look_writers.h"
#include "canvas/picture_frames.h"
#include "document/file_commands.h"
#include "canvas/vendaro_extra.h"
#include "imaging/drop_shadow.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/picture_decode.h"
#include "platform/xml.h"

#include <QBuffer>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

pugi::xml_node Picture(pugi::xml_document& doc, const char* xml) {
    doc.load_string(xml);
    return doc.first_child();
}

TEST(PictureFrameRules, DefaultsFillMissingOrEmptyAttributesAndKeepPresentOnes) {
    const struct {
        const char* xml;
        const char* border;
        const char* ellipse;
        bool fillPresent;
    } cases[] = {
        {"<PICTURE/>", "0.0", "0", true},
        {"<PICTURE BORDERWIDTH=\"\" ELLIPSE=\"\" ROUNDRECT=\"\" FILLCOLOR=\"\"/>", "0.0", "0", true},
        {"<PICTURE BORDERWIDTH=\"1.0\" ELLIPSE=\"1\" FILLCOLOR=\"FF0000\"/>", "1.0", "1", true},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        pugi::xml_node e = Picture(doc, c.xml);
        modGlobal::WriteDrawDefaults(e, {}, {});
        EXPECT_EQ(platform::Attr(e, "BORDERWIDTH"), QString::fromLatin1(c.border)) << c.xml;
        EXPECT_EQ(platform::Attr(e, "ELLIPSE"), QString::fromLatin1(c.ellipse)) << c.xml;
        EXPECT_EQ(platform::Attr(e, "ROUNDRECT"), QStringLiteral("0")) << c.xml;
        for (const char* a : {"FILLCOLOR", "SHADOW", "TRANSPARENCY"}) EXPECT_TRUE(platform::HasAttr(e, a)) << c.xml << a;
        for (const char* a : {"BORDERCOLOR", "ROTATION", "POLYGON"}) EXPECT_FALSE(platform::HasAttr(e, a)) << c.xml << a;
    }
}

TEST(PictureFrameRules, BorderThicknessInPixelsNeverZero) {
    const struct {
        const char* width;
        double shown;
        int mm, pixels;
    } cases[] = {{"0.5", 1000, 301, 2}, {"1.0", 1000, 301, 3}, {"2.0", 1000, 301, 7}, {"0.5", 150, 301, 1}, {"2.5", 1000, 301, 7},
                 {"1.0", 600, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(picframes::BorderPixels(QString::fromLatin1(c.width), c.shown, c.mm), c.pixels) << c.width << " " << c.shown;
}

TEST(PictureFrameRules, ShapeCodeLastThatAppliesWins) {
    const struct {
        const char* xml;
        bool found, pageView;
        const char* code;
    } cases[] = {
        {"<PICTURE ELLIPSE=\"1\"/>", true, true, "E"},
        {"<PICTURE ELLIPSE=\"1\"/>", false, true, ""},
        {"<PICTURE ELLIPSE=\"1\" POLYGON=\"3\" POINTS=\"0,0 9,0 0,9 \"/>", true, true, "P3;0,0 9,0 0,9 "},
        {"<PICTURE ELLIPSE=\"1\" ROUNDRECT=\"1\"/>", true, true, "R"},
        {"<PICTURE ELLIPSE=\"1\" ROUNDRECT=\"1\"/>", true, false, "E"},
        {"<PICTURE ROUNDRECT=\"1\" SHADOW=\"1\"/>", true, true, "S"},
        {"<PICTURE POLYGON=\"0\"/>", true, true, ""},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        EXPECT_EQ(picframes::ShapeCode(Picture(doc, c.xml), c.found, c.pageView), QString::fromLatin1(c.code)) << c.xml;
    }
}

TEST(PictureFrameRules, RotationIsATextTestAndBorderColourFallsBackBySide) {
    const struct {
        const char* xml;
        bool rotated;
    } rotations[] = {{"<PICTURE/>", false}, {"<PICTURE ROTATION=\"\"/>", false}, {"<PICTURE ROTATION=\"0\"/>", false},
                     {"<PICTURE ROTATION=\"0.0\"/>", true}, {"<PICTURE ROTATION=\"15\"/>", true}};
    for (const auto& c : rotations) {
        pugi::xml_document doc;
        EXPECT_EQ(picframes::IsRotated(Picture(doc, c.xml)), c.rotated) << c.xml;
    }
    pugi::xml_document doc;
    pugi::xml_node e = Picture(doc, "<PICTURE BORDERWIDTH=\"1.0\"/>");
    EXPECT_EQ(picframes::BorderColour(e, QStringLiteral("00FF00"), false), QStringLiteral("00FF00"));
    EXPECT_EQ(picframes::BorderColour(e, QStringLiteral("00FF00"), true), QStringLiteral("000000"));
    platform::SetAttr(e, "BORDERWIDTH", QStringLiteral("0.0"));
    platform::SetAttr(e, "BORDERCOLOR", QStringLiteral("FF0000"));
    EXPECT_TRUE(picframes::BorderColour(e, QStringLiteral("00FF00"), false).isEmpty());
}

// Watches every decode of the program's decoder while it lives.
struct DecodeWatch {
    explicit DecodeWatch(std::function<void(const QString&, QSize)> watch) { platform::SetDecodeObserverForTesting(std::move(watch)); }
    ~DecodeWatch() { platform::SetDecodeObserverForTesting(nullptr); }
};

class PictureFramesTest : public MainWindowTest {
protected:
    // A two-page album without a theme whose pages hold `children` and `page2`.
    frmVendaro& openAlbum(const QByteArray& children, const QByteArray& page2 = {}) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Frames");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")),
                  "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\" BORDERCOLOR=\"00FF00\"><PAGE NR=\"1\">" + children +
                      "</PAGE><PAGE NR=\"2\">" + page2 + "</PAGE></ALBUM>");
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        bTheme = false;
        errors.clear();
        return main;
    }
    static pugi::xml_node page(int nr) {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    QImage buildEdit(frmVendaro& main) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = 1;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        main.UnloadPage(1);
        modVendaroExtra::CreatePage(page(1), false);
        return main.frmPage(1).widget()->grab().toImage();
    }
    // The overview ("tab1") or the page view of the page chosen ("tab2"), as a click on its tab.
    static void show(frmVendaro& main, const char* tab) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(tab)));
    }
    static QStringList shown() {
        QStringList prompts;
        for (const auto& d : testsupport::Dialogs().shown) prompts << d.prompt;
        return prompts;
    }
    static void writePicture(const QString& path, QColor colour) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(platform::NativePath(path), "PNG"));
    }
};

TEST_F(PictureFramesTest, SlotsCountPicturesAloneAndSurplusIsLeftOutAndReported) {
    frmVendaro& main = openAlbum("<FIXED_PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\"/>"
                                 "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\"/><CLIPART/>"
                                 "<PICTURE LEFT=\"600\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"Gone.jpg\"/><TEXT/>");
    buildEdit(main);
    EXPECT_TRUE(main.frmPicPage.Exists(1));
    EXPECT_TRUE(main.frmPicPage.Exists(2));
    EXPECT_FALSE(main.frmPicPage.Exists(3));
    // A picture that is gone shows an empty, outlined frame and keeps its name.
    EXPECT_FALSE(main.picPage.Exists(2));
    EXPECT_TRUE(main.shpPicPage(2).Visible());
    EXPECT_EQ(platform::Attr(page(1).child("PICTURE").next_sibling("PICTURE"), "FILE"), QStringLiteral("Gone.jpg"));
    EXPECT_TRUE(errors.empty());

    for (int i = 2; i <= iMaxPic; ++i) page(1).append_child("PICTURE");
    buildEdit(main);
    EXPECT_TRUE(main.frmPicPage.Exists(iMaxPic));
    EXPECT_FALSE(main.frmPicPage.Exists(iMaxPic + 1)) << "the surplus would take page 2's first slot";
    ASSERT_FALSE(errors.empty());
    for (const auto& e : errors) EXPECT_EQ(e.location, QStringLiteral("modVendaroExtra:CreatePage")) << e.location.toStdString();
}

TEST_F(PictureFramesTest, AbsurdNumbersPlaceTheFrameWithinTheirBound) {
    for (const char* v : {"1e12", "-1e12", "1e308", "inf", "nan"}) {
        SCOPED_TRACE(v);
        const QByteArray n(v);
        frmVendaro& main = openAlbum("<PICTURE LEFT=\"" + n + "\" TOP=\"" + n + "\" WIDTH=\"" + n + "\" HEIGHT=\"500\"/>");
        buildEdit(main);
        ASSERT_TRUE(main.frmPicPage.Exists(1));
        const platform::PictureBox& frame = main.frmPicPage(1);
        const double most = kMaxAttributeNumber * double(fResz) * fZoom + 1; // in twips
        for (const double x : {frame.LeftTwips(), frame.TopTwips(), frame.WidthTwips()}) {
            EXPECT_TRUE(std::isfinite(x));
            EXPECT_LE(std::abs(x), most);
        }
        main.Unload();
    }
}

// A file that cannot be read is told once while the album is open, however many frames show it
// under whatever spelling: the strip's build tells it, the page view and every later visit of the
// page do not. Replaced by another file that cannot be read either, it is told again; and every such
// file is told again when the album is opened again.
TEST_F(PictureFramesTest, AnUnreadablePictureIsReportedOncePerOpenOfTheAlbum) {
    QByteArray frames;
    for (const char* file : {"Broken.jpg", "BROKEN.jpg", "Broken.jpg", "Other.jpg", "BROKEN.jpg", "Broken.jpg"})
        frames += "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"" + QByteArray(file) + "\"/>";
    loadSized();
    const QString folder = sAlbumsRoot + QStringLiteral("Frames");
    QDir().mkpath(platform::NativePath(folder));
    writeFile(platform::NativePath(folder + QStringLiteral("/Broken.jpg")), "no picture");
    writeFile(platform::NativePath(folder + QStringLiteral("/Other.jpg")), "no picture either");
    const QString broken = QStringLiteral("Error loading picture '") + folder + QStringLiteral("/Broken.jpg'.");
    const QString other = QStringLiteral("Error loading picture '") + folder + QStringLiteral("/Other.jpg'.");

    testsupport::Dialogs().Reset();
    frmVendaro& main = openAlbum(frames);
    ASSERT_GE(iMaxPic, 6);
    EXPECT_EQ(shown(), QStringList({broken, other})) << "the album's build";
    for (const char* tab : {"tab2", "tab1", "tab2"}) {
        show(main, tab);
        EXPECT_EQ(shown(), QStringList({broken, other})) << "the " << tab << " view again";
    }
    EXPECT_TRUE(main.frmPicPage.Exists(6));
    EXPECT_FALSE(main.picPage.Exists(1));

    writeFile(platform::NativePath(folder + QStringLiteral("/Broken.jpg")), "replaced, and still no picture");
    show(main, "tab1");
    EXPECT_EQ(shown(), QStringList({broken, other, broken})) << "the file replaced";
    show(main, "tab2");
    EXPECT_EQ(shown().size(), 3);

    testsupport::Dialogs().Reset();
    bSaved = true;
    modGlobal::CloseAlbum();
    EXPECT_TRUE(open(QStringLiteral("Frames"), folder + QStringLiteral("/Frames.aml")));
    EXPECT_EQ(shown(), QStringList({broken, other})) << "the album opened again";
    EXPECT_TRUE(errors.empty());
}

// A small file that declares 30000 x 30000 pixels shows its frames empty with the usual message, in
// the strip (decoded ahead) and in the page view, plain or turned, and no decode ever starts.
TEST_F(PictureFramesTest, AnOversizedPictureShowsItsFramesEmptyWithTheUsualMessage) {
    int decodes = 0;
    platform::SetDecodeObserverForTesting([&](const QString& path, QSize) { decodes += path.endsWith(QStringLiteral("Huge.jpg")); });
    loadSized();
    const QString folder = sAlbumsRoot + QStringLiteral("Frames");
    QDir().mkpath(platform::NativePath(folder));
    writeFile(platform::NativePath(folder + QStringLiteral("/Huge.jpg")), testsupport::JpegDeclaring(QSize(30000, 30000)));
    testsupport::Dialogs().Reset();
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"Huge.jpg\"/>"
                                 "<PICTURE LEFT=\"600\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"Huge.jpg\" "
                                 "ROTATION=\"30\" WIDTH2=\"683\" HEIGHT2=\"683\"/>");
    const QStringList once = {QStringLiteral("Error loading picture '") + folder + QStringLiteral("/Huge.jpg'.")};
    EXPECT_EQ(shown(), once);
    show(main, "tab2");
    EXPECT_EQ(shown(), once) << "told once while the album is open";
    EXPECT_FALSE(main.picPage.Exists(1));
    EXPECT_FALSE(main.picPage.Exists(2));
    EXPECT_EQ(decodes, 0);
    EXPECT_TRUE(errors.empty());
    platform::SetDecodeObserverForTesting(nullptr);
}

// Each build decodes a picture file once, however many frames show it, at whatever sizes, under
// whatever spelling and with whatever passes over them (border, fade, shadow, rounding, turn): the
// album's build when it opens (the strip of both pages), the page view's build of its first page
// and the overview's build of that page when the user goes back. A file that cannot be decoded is
// tried once too. Each frame still holds its picture at its own size.
TEST_F(PictureFramesTest, EachBuildDecodesEachPictureFileOnce) {
    loadSized();
    const QString folder = platform::NativePath(sAlbumsRoot + QStringLiteral("Frames"));
    std::mutex lock; // the album's build decodes on several threads
    std::map<std::string, int> decodes; // the album folder's files by name
    const DecodeWatch watch([&](const QString& path, QSize) {
        std::lock_guard<std::mutex> hold(lock);
        if (QFileInfo(path).path() == folder) ++decodes[QFileInfo(path).fileName().toStdString()];
    });
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("/A.jpg"), testsupport::PlainJpeg(1600, 1200, Qt::cyan));
    QImage red(1200, 900, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + QStringLiteral("/B.png"), "PNG"));
    // A PNG cut short: its header names a size, its data end early, and the decode fails.
    QImage grain(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < grain.height(); ++y)
        for (int x = 0; x < grain.width(); ++x) grain.setPixel(x, y, qRgb(x & 255, y & 255, (x * y) & 255));
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    grain.save(&out, "PNG");
    writeFile(folder + QStringLiteral("/Cut.png"), png.left(png.size() / 2));

    const auto frame = [](int left, int top, int width, int height, const char* file, const QByteArray& more = {}) {
        return "<PICTURE LEFT=\"" + QByteArray::number(left) + "\" TOP=\"" + QByteArray::number(top) + "\" WIDTH=\"" +
               QByteArray::number(width) + "\" HEIGHT=\"" + QByteArray::number(height) + "\" FILE=\"" + file + "\" " + more + "/>";
    };
    QByteArray page1;
    for (int i = 0; i < 4; ++i) page1 += frame(100 + i * 1500, 100, 1400, 1000, "A.jpg");
    page1 += frame(100, 1300, 3000, 2250, "a.JPG");
    page1 += frame(3300, 1300, 1400, 1000, "B.png", "SHADOW=\"1\" TRANSPARENCY=\"30\" BORDERWIDTH=\"1.0\" ROUNDRECT=\"1\"");
    page1 += frame(5000, 1300, 1400, 1000, "B.png", "ROTATION=\"10\" WIDTH2=\"1550\" HEIGHT2=\"1230\"");
    page1 += frame(100, 3700, 1400, 1000, "Cut.png") + frame(1600, 3700, 1400, 1000, "Cut.png");
    const QByteArray page2 = frame(100, 100, 1400, 1000, "A.jpg") + frame(1600, 100, 2000, 1500, "B.png");
    const std::map<std::string, int> once = {{"A.jpg", 1}, {"B.png", 1}, {"Cut.png", 1}};

    frmVendaro& main = openAlbum(page1, page2);
    ASSERT_GE(iMaxPic, 9);
    EXPECT_EQ(decodes, once) << "the album's build";
    decodes.clear();
    show(main, "tab2");
    EXPECT_EQ(decodes, once) << "the page view's build";

    const double unit = double(fResz) / iTwipsPerPixelX * picframes::kLargestZoom; // pixels per unit at the largest zoom
    for (int slot = 1; slot <= 7; ++slot) ASSERT_TRUE(main.picPage.Exists(slot)) << slot;
    for (int slot = 1; slot <= 4; ++slot) {
        const QImage held = main.picPage(slot).Picture();
        EXPECT_EQ(held.size(), main.picPage(1).Picture().size()) << slot;
        EXPECT_GE(held.width(), std::floor(1400 * unit)) << slot;
        EXPECT_GE(held.height(), std::floor(1000 * unit)) << slot;
        EXPECT_EQ(QColor(held.pixel(held.width() / 2, held.height() / 2)).rgb(), qRgb(0, 255, 255)) << slot;
    }
    const QSize large = main.picPage(5).Picture().size();
    EXPECT_GT(large.width(), main.picPage(1).Picture().width()) << "the large frame holds a larger picture";
    EXPECT_LT(large.width(), 1600);
    EXPECT_GE(large.width(), std::floor(3000 * unit));
    const QSize decorated = main.picPage(6).Picture().size();
    EXPECT_LT(decorated.width(), 1200) << "the decorated frame holds its own size";
    EXPECT_GE(decorated.width(), std::floor(1400 * unit));
    EXPECT_EQ(main.picPage(7).Picture().size(), QSize(1200, 900)) << "the turned frame holds the whole picture";
    EXPECT_FALSE(main.picPage.Exists(8));

    decodes.clear();
    show(main, "tab1");
    EXPECT_EQ(decodes, once) << "the overview's build of the page";
}

TEST_F(PictureFramesTest, TextFramesComeLastInTheirOwnSlotsAboveThePictures) {
    frmVendaro& main = openAlbum("<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"0\" TOP=\"0\" WIDTH=\"800\" HEIGHT=\"200\">One</TEXT>"
                                 "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\"/>"
                                 "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"0\" TOP=\"300\" WIDTH=\"800\" HEIGHT=\"200\">Two</TEXT>");
    buildEdit(main);
    ASSERT_TRUE(main.txtPage.Exists(1));
    ASSERT_TRUE(main.txtPage.Exists(2));
    EXPECT_FALSE(main.txtPage.Exists(3));
    EXPECT_EQ(main.txtPage(2).Text(), QStringLiteral("Two"));
    EXPECT_EQ(main.txtPage(1).Parent(), &main.frmPage(1));
    // The first text lies above the picture that follows it in the document: texts are built last.
    const QObjectList stack = main.frmPicPage(1).widget()->parentWidget()->children();
    EXPECT_GT(stack.indexOf(main.txtPage(1).widget()), stack.indexOf(main.frmPicPage(1).widget()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureFramesTest, ABorderedPictureGrowsByItsBorderAndTakesTheAlbumColour) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Red.png\" "
                                 "BORDERWIDTH=\"2.0\"/>");
    writePicture(sAlbumsRoot + sAlbumName + QStringLiteral("\\Red.png"), Qt::red);
    const QImage image = buildEdit(main);
    ASSERT_TRUE(main.picPage.Exists(1));
    const int n = picframes::BorderPixels(QStringLiteral("2.0"), main.frmPage(1).Width(), iPageWidthMM);
    const double unit = double(fResz) / iTwipsPerPixelX; // pixels per layout unit
    EXPECT_NEAR(main.frmPicPage(1).Width() / iTwipsPerPixelX, 2000 * unit + 2 * n, 1);
    EXPECT_EQ(main.pageSide.PictureAt(1).borderWidth, QStringLiteral("2.0"));
    const int cx = int(2000 * unit), cy = int(2000 * unit);
    EXPECT_EQ(QColor(image.pixel(cx, cy)).rgb(), qRgb(255, 0, 0));
    const int edge = int(1000 * unit) - n / 2 - 1;
    EXPECT_EQ(QColor(image.pixel(edge + (n > 2 ? 1 : 0), cy)).green(), 255) << "the ring in the album's border colour";
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureFramesTest, TurnedFadedAndEllipticFramesDrawAsTheDocumentSays) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Blue.png\" ELLIPSE=\"1\"/>"
                                 "<PICTURE LEFT=\"3000\" TOP=\"0\" WIDTH=\"2000\" HEIGHT=\"2000\" WIDTH2=\"2000\" HEIGHT2=\"2000\" "
                                 "FILE=\"Blue.png\" ROTATION=\"0.0\" TRANSPARENCY=\"50\"/>");
    writePicture(sAlbumsRoot + sAlbumName + QStringLiteral("\\Blue.png"), Qt::blue);
    const QImage image = buildEdit(main);
    const double unit = double(fResz) / iTwipsPerPixelX;
    EXPECT_EQ(main.pageSide.PictureAt(1).ShapeCode(), QStringLiteral("E"));
    EXPECT_EQ(QColor(image.pixel(int(1000 * unit), int(1000 * unit))).rgb(), qRgb(0, 0, 255));
    EXPECT_NE(QColor(image.pixel(1, 1)).rgb(), qRgb(0, 0, 255)) << "the corner lies outside the ellipse";
    // "0.0" builds the turned set; the fade halves the blue towards white.
    ASSERT_TRUE(main.frmPicPageRot.Exists(2));
    EXPECT_FALSE(main.frmPicPage(2).Visible());
    EXPECT_EQ(main.pageSide.PictureAt(2).rotation, QStringLiteral("0.0"));
    EXPECT_EQ(main.pageSide.PictureAt(2).fade, QStringLiteral("50"));
    const QColor faded(image.pixel(int(4000 * unit), int(1000 * unit)));
    EXPECT_NEAR(faded.red(), 128, 6);
    EXPECT_EQ(faded.blue(), 255);
    EXPECT_TRUE(errors.empty());
}

// A frame of the editing view holds its picture at no more than the frame's size at the largest zoom,
// and never less; a turned frame and a frame larger than its picture hold the whole picture.
TEST_F(PictureFramesTest, TheEditingViewDecodesAPictureAtItsFramesSizeAtTheLargestZoom) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"1000\" HEIGHT=\"500\" FILE=\"Big.png\"/>"
                                 "<PICTURE LEFT=\"2000\" TOP=\"0\" WIDTH=\"1000\" HEIGHT=\"500\" WIDTH2=\"1000\" HEIGHT2=\"500\" "
                                 "FILE=\"Big.png\" ROTATION=\"0.0\"/>"
                                 "<PICTURE LEFT=\"0\" TOP=\"1000\" WIDTH=\"7000\" HEIGHT=\"3500\" FILE=\"Big.png\"/>");
    QImage big(1200, 600, QImage::Format_RGB32);
    big.fill(Qt::darkCyan);
    ASSERT_TRUE(big.save(platform::NativePath(sAlbumsRoot + sAlbumName + QStringLiteral("\\Big.png")), "PNG"));
    buildEdit(main);
    const double unit = double(fResz) / iTwipsPerPixelX; // pixels per layout unit, unzoomed
    ASSERT_LT(1000 * unit * picframes::kLargestZoom, 1200) << "the small frames are smaller than their picture";
    ASSERT_GT(7000 * unit * picframes::kLargestZoom, 1200) << "the large frame is larger than its picture";
    const struct {
        int slot;
        bool whole;
    } cases[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(main.picPage.Exists(c.slot)) << c.slot;
        const QSize held = main.picPage(c.slot).Picture().size();
        if (c.whole) {
            EXPECT_EQ(held, QSize(1200, 600)) << c.slot;
        } else {
            EXPECT_LT(held.width(), 1200) << c.slot;
            EXPECT_GE(held.width(), std::floor(1000 * unit * picframes::kLargestZoom)) << c.slot;
            EXPECT_GE(held.height(), std::floor(500 * unit * picframes::kLargestZoom)) << c.slot;
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureFramesTest, ATurnedFrameKeepsItsBorderRing) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"2000\" WIDTH2=\"2000\" "
                                 "HEIGHT2=\"2000\" FILE=\"Blue.png\" ROTATION=\"0.0\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"FF0000\"/>");
    writePicture(sAlbumsRoot + sAlbumName + QStringLiteral("\\Blue.png"), Qt::blue);
    const QImage image = buildEdit(main);
    const double unit = double(fResz) / iTwipsPerPixelX;
    const int n = main.shpPicPage(1).BorderWidth();
    ASSERT_GT(n, 1);
    EXPECT_EQ(QColor(image.pixel(int(2000 * unit), int(2000 * unit))).rgb(), qRgb(0, 0, 255)) << "the picture inside";
    // Within the border's width of the frame's edge: the border colour.
    EXPECT_EQ(QColor(image.pixel(int(std::lround(1000 * unit)) - n / 2, int(2000 * unit))).rgb(), qRgb(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(int(2000 * unit), int(std::lround(3000 * unit)) + n / 2 - 1)).rgb(), qRgb(255, 0, 0));
    EXPECT_TRUE(errors.empty());
}

// A frame of 3000 x 2000 units turned by 30 degrees with a shadow, its turned box at 1000, 1000,
// and an upright shadowed frame beside it.
TEST_F(PictureFramesTest, ATurnedFramesShadowLiesUnderItsTurnedOutlineAndAnUprightOnesInItsStrips) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"3598\" HEIGHT=\"3232\" WIDTH2=\"3000\" "
                                 "HEIGHT2=\"2000\" FILE=\"Blue.png\" ROTATION=\"30\" SHADOW=\"1\"/>"
                                 "<PICTURE LEFT=\"5500\" TOP=\"1000\" WIDTH=\"1500\" HEIGHT=\"1000\" FILE=\"Blue.png\" SHADOW=\"1\"/>");
    writePicture(sAlbumsRoot + sAlbumName + QStringLiteral("\\Blue.png"), Qt::blue);
    const QImage image = buildEdit(main).convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(errors.empty());
    const double unit = double(fResz) / iTwipsPerPixelX; // pixels per layout unit
    // 2.5 mm of the page at its shown height.
    const int d = platform::RoundEven(main.frmPage(1).widget()->height() * 2.5 / iPageHeightMM);
    ASSERT_GE(d, 3);
    const QRgb paper = image.pixel(int(800 * unit), int(800 * unit));
    const auto darkened = [&](int a) {
        const int c = modDropShadow::DarkenColor(a, int(qRed(paper) + 256 * qGreen(paper) + 65536 * qBlue(paper)));
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, c >> 16);
    };

    // The upright box of the turned frame stays hidden; the turned outline's corners on the canvas.
    EXPECT_EQ(main.pageSide.PictureAt(1).ShapeCode(), QStringLiteral("S"));
    EXPECT_FALSE(main.frmPicPage(1).Visible());
    const double W = 3000 * unit, H = 2000 * unit, sn = 0.5, cs = std::sqrt(3.0) / 2;
    const QPointF o(1000 * unit, 1000 * unit);
    const QPolygonF outline({o + QPointF(0, W * sn), o + QPointF(W * cs, 0), o + QPointF(H * sn + W * cs, H * cs),
                             o + QPointF(H * sn, H * cs + W * sn)});
    const QPolygonF cast = outline.translated(d, d);
    // Clear of the outline and of where its shadow can lie, by a margin of two pixels.
    const auto clear = [&](QPointF p) {
        for (double dx = -2; dx <= 2; ++dx)
            for (double dy = -2; dy <= 2; ++dy)
                if (outline.containsPoint(p + QPointF(dx, dy), Qt::OddEvenFill) || cast.containsPoint(p + QPointF(dx, dy), Qt::OddEvenFill))
                    return false;
        return true;
    };
    const auto pixel = [&](QPointF p) { return image.pixel(int(p.x()), int(p.y())); };

    // Just below the lower right side and past the right corner: the page darkened.
    const QPointF lowerRight = (outline[2] + outline[3]) / 2;
    for (const QPointF p : {lowerRight + QPointF(0, 2), outline[2] + QPointF(2, 3)}) {
        const QRgb shade = pixel(p);
        EXPECT_LT(qRed(shade), qRed(paper)) << p.x() << "," << p.y();
        EXPECT_EQ(qRed(shade), qBlue(shade)) << "a grey over the white page";
    }
    EXPECT_LE(qRed(pixel(lowerRight + QPointF(0, 2))), qRed(darkened(15 * (d - 2)))) << "darkest next to the picture";
    // Where the upright box's strips would lie, and past the turned shadow: the page as it is.
    const QPointF upright[] = {o + QPointF(W + d / 2.0, H * 0.1), o + QPointF(d + 3, H + d / 2.0),
                               lowerRight + QPointF(0, d * (sn + cs) / cs + 4), o + QPointF(W * 0.2, W * sn * 0.5)};
    for (const QPointF p : upright) {
        ASSERT_TRUE(clear(p)) << p.x() << "," << p.y();
        EXPECT_EQ(pixel(p), paper) << p.x() << "," << p.y();
    }

    // The upright frame: its right strip darkened by 15 x the depth next to the picture, 15 outside.
    const platform::PictureBox& plain = main.frmPicPage(2);
    const int right = platform::RoundEven(plain.Left() / iTwipsPerPixelX + plain.Width() / iTwipsPerPixelX);
    const int middle = platform::RoundEven(plain.Top() / iTwipsPerPixelY + plain.Height() / iTwipsPerPixelY / 2);
    EXPECT_EQ(image.pixel(right - d, middle), darkened(15 * d));
    EXPECT_EQ(image.pixel(right - 1, middle), darkened(15));
    EXPECT_TRUE(errors.empty());
}

// A new paper colour under a turned shadowed frame: the shadow is taken off and drawn again, once,
// from the new colour.
TEST_F(PictureFramesTest, ATurnedFramesShadowTakesUpANewPaperColourOnce) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"3598\" HEIGHT=\"3232\" WIDTH2=\"3000\" "
                                 "HEIGHT2=\"2000\" FILE=\"Blue.png\" ROTATION=\"30\" SHADOW=\"1\"/>");
    writePicture(sAlbumsRoot + sAlbumName + QStringLiteral("\\Blue.png"), Qt::blue);
    buildEdit(main);
    const QRectF shadowed(main.frmPicPageRot(1).Left(), main.frmPicPageRot(1).Top(), main.frmPicPageRot(1).Width(),
                          main.frmPicPageRot(1).Height());
    SetAllPaperColors(QStringLiteral("00FF00"), 1);
    const QImage image = main.frmPage(1).widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QRectF(main.frmPicPageRot(1).Left(), main.frmPicPageRot(1).Top(), main.frmPicPageRot(1).Width(),
                     main.frmPicPageRot(1).Height()),
              shadowed);
    EXPECT_FALSE(main.frmPicPage(1).Visible());
    // Just below the middle of the lower right side: the green page darkened.
    const double unit = double(fResz) / iTwipsPerPixelX, W = 3000 * unit, H = 2000 * unit, sn = 0.5, cs = std::sqrt(3.0) / 2;
    const QPointF o(1000 * unit, 1000 * unit);
    const QPointF lowerRight = o + (QPointF(H * sn + W * cs, H * cs) + QPointF(H * sn, H * cs + W * sn)) / 2;
    const QRgb shade = image.pixel(int(lowerRight.x()), int(lowerRight.y() + 2));
    EXPECT_EQ(qRed(shade), 0);
    EXPECT_EQ(qBlue(shade), 0);
    EXPECT_LT(qGreen(shade), 255);
    EXPECT_GT(qGreen(shade), 0);
    EXPECT_EQ(image.pixel(int(lowerRight.x()), int(lowerRight.y() + 40)), qRgb(0, 255, 0)) << "the page past the shadow";
    EXPECT_TRUE(errors.empty());
}

} // namespace
