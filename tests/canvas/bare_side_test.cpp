// A window other than the editor draws a page exactly as the editor's page view does: the page is
// built on a side of a bare form that the editor's window takes no part in, and both canvases are
// compared pixel by pixel, with every kind of frame and the page's own look on the page.
#include "editor/main_window_fixture.h"

#include "app/folders.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/canvas_side.h"
#include "canvas/cover_canvas.h"
#include "canvas/page_look.h"
#include "canvas/view_state.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/ui/ani_gif.h"
#include "platform/ui/form.h"
#include "support/exif_blocks.h"
#include "support/gif_files.h"
#include "support/picture_files.h"

#include "catalogue/album_spec.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// A form with a side of its own and nothing else: no handlers, no guides, no window behind it.
class BareForm : public platform::Form {
public:
    explicit BareForm(bool cover) : platform::Form(cover ? QStringLiteral("frmBareCover") : QStringLiteral("frmBarePage")), side(cover) {}
    CanvasSide side;

protected:
    void CreateControls() override {
        SetClientSizeTwips(30000, 30000);
        // The page view's canvases lie in a container measured in pixels, and so does this one.
        SetScaleMode(platform::vbPixels);
        side.CreateCanvas(*this, nullptr, {});
        side.CreateSlots(*this, {});
        side.CreateZoomWindow(*this, nullptr);
    }
};

// A camera's picture: a red left half and a blue right half as stored, with an orientation that
// turns it upright by a quarter turn, and the small preview a camera puts beside it.
QByteArray CameraJpeg() {
    QImage image(96, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(48, 0, 48, 64, Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return testsupport::WithExifPreview(jpeg, testsupport::PlainJpeg(12, 8, Qt::green), 6);
}

// Every kind of frame the page view draws, over a paper colour.
const char* const kPage =
    "<PICTURE LEFT=\"200\" TOP=\"200\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\"/>"
    "<PICTURE LEFT=\"2800\" TOP=\"200\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"00FF00\"/>"
    "<PICTURE LEFT=\"5400\" TOP=\"200\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" ELLIPSE=\"1\"/>"
    "<PICTURE LEFT=\"200\" TOP=\"1700\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" ROUNDRECT=\"1\" BORDERWIDTH=\"1.0\" BORDERCOLOR=\"0000FF\"/>"
    "<PICTURE LEFT=\"2800\" TOP=\"1700\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" TRANSPARENCY=\"50\"/>"
    "<PICTURE LEFT=\"5400\" TOP=\"1700\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" SHADOW=\"1\"/>"
    "<PICTURE LEFT=\"200\" TOP=\"3200\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" POLYGON=\"3\" POINTS=\"0,0 200,0 100,150 \"/>"
    "<PICTURE LEFT=\"2800\" TOP=\"3200\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" ROTATION=\"20\" WIDTH2=\"1600\" HEIGHT2=\"1000\"/>"
    "<PICTURE LEFT=\"5400\" TOP=\"3200\" WIDTH=\"2000\" HEIGHT=\"1200\" ROUNDRECT=\"1\" FILLCOLOR=\"00FFFF\"/>"
    "<CLIPART LEFT=\"200\" TOP=\"4500\" WIDTH=\"800\" HEIGHT=\"800\" FILE=\"Shapes\\Ring.gif\"/>"
    "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"1200\" TOP=\"4500\" WIDTH=\"2400\" HEIGHT=\"400\">Plain words</TEXT>"
    "<TEXT COLOR=\"FF0000\" UNDERLINE=\"1\" ROTATION=\"0\" LEFT=\"1200\" TOP=\"5000\" WIDTH=\"2400\" HEIGHT=\"400\" "
    "BORDERWIDTH=\"1.0\" BORDERCOLOR=\"0000FF\" BACKGROUNDCOLOR=\"FFFF00\">Framed words</TEXT>"
    "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"30\" LEFT=\"4400\" TOP=\"4500\" WIDTH=\"2400\" HEIGHT=\"500\">Turned words</TEXT>";

// Every kind of frame a cover part shows, over a library background.
const char* const kCoverPart =
    "<PICTURE LEFT=\"200\" TOP=\"200\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" SHADOW=\"1\"/>"
    "<PICTURE LEFT=\"2800\" TOP=\"200\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" ROUNDRECT=\"1\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"00FF00\"/>"
    "<PICTURE LEFT=\"200\" TOP=\"1700\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" ELLIPSE=\"1\" TRANSPARENCY=\"40\"/>"
    "<PICTURE LEFT=\"2800\" TOP=\"1700\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Camera.jpg\" ROTATION=\"340\" WIDTH2=\"1600\" HEIGHT2=\"1000\"/>"
    "<CLIPART LEFT=\"200\" TOP=\"3200\" WIDTH=\"800\" HEIGHT=\"800\" FILE=\"Shapes\\Ring.gif\"/>"
    "<TEXT COLOR=\"0000FF\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"1200\" TOP=\"3200\" WIDTH=\"2400\" HEIGHT=\"400\" "
    "BORDERWIDTH=\"1.0\" BORDERCOLOR=\"FF0000\" BACKGROUNDCOLOR=\"FFFFFF\">Cover words</TEXT>";

class BareSideTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(data.isValid());
    }
    void TearDown() override {
        if (bare.IsLoaded()) bare.Unload();
        if (bareCover.IsLoaded()) bareCover.Unload();
        sDataFolder.clear();
        sBGFolder.clear();
        fZoom = 1;
        fZoomCvr = 1;
        MainWindowTest::TearDown();
    }

    // A four-page album with a cover of `cover` ("BP" or "WP"), page 1 and cover part 1 holding
    // `page` and `part`, the pictures it names in the album folder and the library, and the window
    // at the overview as the album opens.
    frmVendaro& openAlbum(const char* cover, const QByteArray& page, const QByteArray& part) {
        frmVendaro& main = loadSized();
        sDataFolder = data.path() + u'/'; // the window's start-up set its own
        const QString clip = data.path() + QStringLiteral("/Cliparts/Shapes/Ring.gif");
        QDir().mkpath(QFileInfo(clip).path());
        writeFile(clip, testsupport::PlainGif(12, 12, qRgb(255, 0, 255), 3));
        const QString name = QStringLiteral("Bare");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(folder + QStringLiteral("/Camera.jpg")), CameraJpeg());
        const QByteArray xml = "<ALBUM PAGETYPE=\"24A4\" COVER=\"" + QByteArray(cover) + "\" VERSION=\"3.7v\">" + page +
                               "<PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/></ALBUM>";
        QByteArray parts = "<COVER>" + part;
        for (int c = 2; c <= (QByteArray(cover) == "WP" ? 4 : 2); ++c) parts += "<PAGE NR=\"" + QByteArray::number(c) + "\"/>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), parts + "</COVER>");
        EXPECT_TRUE(openDocument(name, xml));
        bTheme = false;
        sBGFolder = QStringLiteral("Backgrounds\\A4W\\");
        sVersoFolder.clear();
        // The library's background: two colours, so that a stretch or a mirror would show.
        QImage halves(60, 40, QImage::Format_RGB32);
        halves.fill(QColor(0xFF, 0xE0, 0xC0));
        QPainter(&halves).fillRect(0, 0, 20, 40, QColor(0xC0, 0xFF, 0xC0));
        const QString library = platform::NativePath(GetBGPath(1, View::Page) + QStringLiteral("Cream.png"));
        QDir().mkpath(QFileInfo(library).path());
        EXPECT_TRUE(halves.save(library, "PNG"));
        return main;
    }
    void checkPage(const char* look, std::optional<QRgb> paper);
    // The part built on a bare side at 0.75 twips a layout unit and zoom 1 (a pixel is 20 units):
    // controls in twips and pixels of the canvas as the document gives them.
    QImage buildAtFixedScale(BareForm& form, int32_t widthUnits, int32_t heightUnits, int16_t widthMM) {
        const QSize view(int(widthUnits * 0.75), int(heightUnits * 0.75));
        return buildBare(form, QSizeF(widthUnits / 20.0, heightUnits / 20.0), 0.75f, view, 1.0f, widthMM);
    }
    struct Placed {
        const char* what;
        const platform::Control* control;
        QRectF twips;
    };
    static void expectPlaced(const std::vector<Placed>& placed) {
        for (const Placed& p : placed) {
            SCOPED_TRACE(p.what);
            ASSERT_NE(p.control, nullptr);
            EXPECT_EQ(QRectF(p.control->LeftTwips(), p.control->TopTwips(), p.control->WidthTwips(), p.control->HeightTwips()), p.twips);
        }
    }
    struct Pixel {
        const char* what;
        QPoint at;
        QRgb colour;
        int tolerance;
    };
    static void expectPixels(const QImage& image, const std::vector<Pixel>& pixels) {
        for (const Pixel& p : pixels) {
            const QRgb got = image.pixel(p.at);
            EXPECT_TRUE(std::abs(qRed(got) - qRed(p.colour)) <= p.tolerance && std::abs(qGreen(got) - qGreen(p.colour)) <= p.tolerance &&
                        std::abs(qBlue(got) - qBlue(p.colour)) <= p.tolerance)
                << p.what << ": " << QColor(got).name().toStdString() << " for " << QColor(p.colour).name().toStdString();
        }
    }
    static const platform::Control* firstLoaded(const platform::ControlArray<platform::ucAniGIF>& array) {
        for (int i : array.Indices())
            if (i > 0) return &array(i);
        return nullptr;
    }
    static void select(frmVendaro& main, const char* key) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(key)));
    }
    // Part 1 on the bare form's side, its canvas loaded and sized as the editor's view sizes its
    // own, with the editor's zoom and width of the part.
    QImage buildBare(BareForm& form, QSizeF size, float scale, QSize view, float zoom, int16_t widthMM) {
        form.Load();
        CanvasSide& side = form.side;
        side.canvas.Load(1);
        side.canvas(1).Move(0, 0, size.width(), size.height());
        side.canvas(1).SetEnabled(true);
        side.canvas(1).SetVisible(true);
        side.SetFit(scale, view.width(), view.height());
        side.zoom = zoom;
        side.shown = 1;
        side.widthMM = widthMM;
        form.Show();
        if (side.cover) modVendaroExtra::CreateCover(side, currentAlbumSpec, domCover.documentElement().first_child());
        else modVendaroExtra::BuildPage(side, currentAlbumSpec, modVendaroExtra::ChildWithNr(domAlbum.documentElement(), 1), false);
        return grab(side.canvas(1));
    }
    static QImage grab(const platform::PictureBox& canvas) {
        return canvas.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Empty when the pictures are the same; otherwise how many pixels differ, where, and which
    // control of the editor's canvas lies under the first of them.
    static QString Differences(const QImage& editor, const QImage& other, const platform::PictureBox& canvas) {
        if (editor.size() != other.size())
            return QStringLiteral("sizes %1x%2 and %3x%4").arg(editor.width()).arg(editor.height()).arg(other.width()).arg(other.height());
        int count = 0;
        QRect box;
        QPoint first(-1, -1);
        for (int y = 0; y < editor.height(); ++y)
            for (int x = 0; x < editor.width(); ++x)
                if (editor.pixel(x, y) != other.pixel(x, y)) {
                    if (!count) first = QPoint(x, y);
                    ++count;
                    box |= QRect(x, y, 1, 1);
                }
        if (!count) return {};
        const QWidget* under = canvas.widget()->childAt(first);
        return QStringLiteral("%1 pixels in %2,%3 %4x%5; first at %6,%7 (%8 against %9) over %10")
            .arg(count).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(first.x()).arg(first.y())
            .arg(QColor(editor.pixel(first)).name(), QColor(other.pixel(first)).name())
            .arg(under ? under->objectName() : QStringLiteral("the canvas"));
    }
    // The loaded elements of every array of the editor's page side.
    static std::vector<std::vector<int>> Loaded(CanvasSide& s) {
        return {s.canvas.Indices(), s.frmPic.Indices(), s.pic.Indices(),    s.shpPic.Indices(), s.framePic.Indices(),
                s.frmPicRot.Indices(), s.picRot.Indices(), s.gif.Indices(), s.txt.Indices(),    s.txtRot.Indices(),
                s.frmTxt.Indices(), s.shpTxt.Indices(), s.ftxt.Indices(),   s.fpic.Indices(),   s.imgOri.Indices(),
                s.imgInterface.Indices(), s.gifFG.Indices()};
    }

    QTemporaryDir data;
    BareForm bare{false};
    BareForm bareCover{true};
};

// Page 1 of a "BP" album with `look`, in the page view and on the bare side, whichever view the
// editor's window shows while the bare side builds; then built at a fixed scale, where its frames
// stand and what its pixels show are known from the document (the paper where nothing lies, when
// the look is a paper colour).
void BareSideTest::checkPage(const char* look, std::optional<QRgb> paper) {
    {
        frmVendaro& main = openAlbum("BP", "<PAGE NR=\"1\" " + QByteArray(look) + ">" + kPage + "</PAGE>", "<PAGE NR=\"1\"/>");
        select(main, "tab2");
        ASSERT_EQ(iCurPage, 1);
        ASSERT_TRUE(main.frmPage.Exists(1));
        ASSERT_TRUE(errors.empty()) << errors.front().location.toStdString();
        const platform::PictureBox& canvas = main.frmPage(1);
        ASSERT_EQ(main.frmPicPage.Indices().size(), 10u) << "the template and nine frames";
        // The window's guide layers lie over its canvas; the bare form has none.
        main.frmLines->SetVisible(false);
        main.frmHoles->SetVisible(false);
        const QImage editor = grab(canvas);
        const QSizeF size(canvas.Width(), canvas.Height());
        const float scale = fResz, zoom = fZoom;
        const QSize view(lViewWidth, lViewHeight);

        // What the editor's window shows meanwhile is none of the bare side's business.
        for (const char* tab : {"tab2", "tab1", "tab3"}) {
            SCOPED_TRACE(tab);
            select(main, tab);
            const std::vector<std::vector<int>> before = Loaded(main.pageSide), cover = Loaded(main.coverSide);
            const QRect geometry = canvas.widget()->geometry();
            const QImage shown = grab(canvas);

            const QImage other = buildBare(bare, size, scale, view, zoom, iPageWidthMM);
            EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
            EXPECT_EQ(bare.side.frmPic.Indices().size(), 10u);
            EXPECT_EQ(bare.side.frmPic(1).Parent(), &bare.side.canvas(1));
            EXPECT_EQ(Differences(editor, other, canvas), QString());
            EXPECT_EQ(Loaded(main.pageSide), before) << "the bare build leaves the editor's controls alone";
            EXPECT_EQ(Loaded(main.coverSide), cover);
            EXPECT_EQ(canvas.widget()->geometry(), geometry);
            EXPECT_EQ(grab(canvas), shown);
            bare.Unload();
        }

        const QImage fixed = buildAtFixedScale(bare, lPageWidth, lPageHeight, iPageWidthMM);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
        CanvasSide& side = bare.side;
        expectPlaced({{"plain picture frame", &side.frmPic(ControlIndex(1, 1, iMaxPic)), {150, 150, 1500, 900}},
                      {"filled rounded frame", &side.frmPic(ControlIndex(1, 9, iMaxPic)), {4050, 2400, 1500, 900}},
                      {"clip-art", firstLoaded(side.gif), {150, 3375, 600, 600}},
                      {"plain text", &side.txt(ControlIndex(1, 1, iMaxTxt)), {900, 3375, 1800, 300}},
                      {"turned text", &side.txtRot(ControlIndex(1, 3, iMaxTxt)), {3300, 3375, 1800, 375}}});
        // The frame shows the file's pixels as stored, its orientation tag aside (a processed copy
        // is turned by the picture editor): the red half left of the frame's middle, the blue right.
        std::vector<Pixel> pixels = {{"the picture's left", {35, 40}, qRgb(255, 0, 0), 60},
                                     {"the picture's right", {85, 40}, qRgb(0, 0, 255), 60},
                                     {"the fill", {320, 190}, qRgb(0, 255, 255), 0},
                                     {"the clip-art", {30, 245}, qRgb(255, 0, 255), 0},
                                     {"the framed text's background", {65, 255}, qRgb(255, 255, 0), 0}};
        if (paper) pixels.push_back({"the paper between the frames", {250, 77}, *paper, 0});
        expectPixels(fixed, pixels);
        bare.Unload();
    }
}

TEST_F(BareSideTest, APageOfEveryFrameKindOverAPaperColourIsDrawnPixelForPixelAsInThePageView) {
    checkPage("PAPERCOLOR=\"FFE0C0\"", qRgb(0xFF, 0xE0, 0xC0));
}

TEST_F(BareSideTest, APageOfEveryFrameKindOverALibraryBackgroundIsDrawnPixelForPixelAsInThePageView) {
    checkPage("BACKGROUND=\"Cream.png\" TRANSPARENCY=\"30\"", std::nullopt);
}

TEST_F(BareSideTest, ACoverPartIsDrawnPixelForPixelAsOnItsTab) {
    frmVendaro& main = openAlbum("WP", "<PAGE NR=\"1\"/>",
                                 "<PAGE NR=\"1\" BACKGROUND=\"Cream.png\" TRANSPARENCY=\"\">" + QByteArray(kCoverPart) + "</PAGE>");
    select(main, "tab3");
    ASSERT_EQ(iCurCover, 1);
    ASSERT_TRUE(main.frmCvr.Exists(1));
    ASSERT_TRUE(errors.empty()) << errors.front().location.toStdString();
    const platform::PictureBox& canvas = main.frmCvr(1);
    ASSERT_EQ(main.frmPicCvr.Indices().size(), 5u) << "the template and four frames";
    ASSERT_FALSE(canvas.Picture().isNull()) << "the library background is shown";
    main.frmLines->SetVisible(false);
    main.frmHoles->SetVisible(false);
    const QImage editor = grab(canvas);
    const QSizeF size(canvas.Width(), canvas.Height());
    const float scale = fResz, zoom = fZoomCvr;
    const QSize view(lViewWidth, lViewHeight);
    const int16_t widthMM = iCoverWidthMM;

    for (const char* tab : {"tab3", "tab2", "tab1"}) {
        SCOPED_TRACE(tab);
        select(main, tab);
        const std::vector<std::vector<int>> before = Loaded(main.coverSide), pages = Loaded(main.pageSide);
        const QImage shown = grab(canvas);

        const QImage other = buildBare(bareCover, size, scale, view, zoom, widthMM);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
        EXPECT_EQ(bareCover.side.frmPic.Indices().size(), 5u);
        EXPECT_EQ(Differences(editor, other, canvas), QString());
        EXPECT_EQ(Loaded(main.coverSide), before) << "the bare build leaves the editor's controls alone";
        EXPECT_EQ(Loaded(main.pageSide), pages);
        EXPECT_EQ(grab(canvas), shown);
        bareCover.Unload();
    }

    const QImage fixed = buildAtFixedScale(bareCover, lCoverWidth, lCoverHeight, widthMM);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
    CanvasSide& side = bareCover.side;
    expectPlaced({{"the elliptic frame", &side.frmPic(ControlIndex(1, 3, iMaxPic)), {150, 1275, 1500, 900}},
                  {"clip-art", firstLoaded(side.gif), {150, 2400, 600, 600}}});
    // The library background stretched over the part: its green third on the left, its cream beyond.
    const int w = fixed.width(), h = fixed.height();
    expectPixels(fixed, {{"the background's left", {w / 20, h * 97 / 100}, qRgb(0xC0, 0xFF, 0xC0), 8},
                         {"the background's right", {w * 9 / 10, h * 97 / 100}, qRgb(0xFF, 0xE0, 0xC0), 8},
                         {"the clip-art", {30, 180}, qRgb(255, 0, 255), 0},
                         {"the text's background", {65, 175}, qRgb(255, 255, 255), 0}});
    bareCover.Unload();
}

} // namespace
