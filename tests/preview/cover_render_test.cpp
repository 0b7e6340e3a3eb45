// The preview shows a cover part as it will be printed: its look (mirrored on the inner sides of a
// wrapped cover), its frames and texts by the editor's cover build, the colours around it, the fold
// band of a spread cover and the cover's marks and label, in pixels of the rendered box.
#include "preview/preview_fixture.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "canvas/page_look.h"
#include "canvas/view_state.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/xml.h"
#include "preview/page_box.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using namespace previewtest;

constexpr QRgb kBlackPixel = qRgb(0, 0, 0), kWhitePixel = qRgb(255, 255, 255);
constexpr double kTwipsPerMM = 56.692913;

bool Near(QRgb a, QRgb b, int tolerance = 40) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::string Name(QRgb c) { return QColor(c).name().toStdString(); }

QImage Solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class CoverRenderTest : public PreviewTest {
protected:
    // An album of `pageType` whose cover parts are `parts`: for "WP" and "BP" the cover document's
    // children, for "SP" the COVER element after `pages` pages. Opened and shown on its first cover
    // tab, as the preview of a cover is opened.
    frmVendaro& openCover(const char* pageType, const char* cover, const QByteArray& parts, int pages = 4) {
        frmVendaro& main = loadSized();
        sDataFolder = data.path() + u'/';
        const QString name = QStringLiteral("Covered");
        folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(folder + QStringLiteral("/Photo.jpg")), Jpeg(300, 200));
        writeFile(platform::NativePath(folder + QStringLiteral("/0001.jpg")), Jpeg(200, 100));
        const bool spread = QByteArray(cover) == "SP";
        QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray(pageType) + "\" COVER=\"" + QByteArray(cover) + "\" VERSION=\"3.7v\">";
        for (int p = 1; p <= pages; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
        if (spread) xml += parts;
        xml += "</ALBUM>";
        if (!spread) writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), "<COVER>" + parts + "</COVER>");
        EXPECT_TRUE(openDocument(name, xml));
        EXPECT_EQ(iPages, pages);
        QImage tile(20, 20, QImage::Format_RGB32);
        tile.fill(QColor(0x30, 0x90, 0x30));
        QPainter(&tile).fillRect(0, 0, 10, 10, QColor(0xF0, 0xF0, 0x20));
        QDir().mkpath(data.path() + QStringLiteral("/Patterns"));
        EXPECT_TRUE(tile.save(data.path() + QStringLiteral("/Patterns/Check.png"), "PNG"));
        // The library's backgrounds of the cover parts.
        const QString backgrounds = platform::NativePath(GetBGPath(2, View::CoverPart));
        QDir().mkpath(backgrounds);
        writeFile(backgrounds + QStringLiteral("/Leaves.jpg"), Jpeg(200, 100));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
        main.frmLines->SetVisible(false);
        main.frmHoles->SetVisible(false);
        errors.clear();
        return main;
    }
    // Cover part `nr` (1 for a spread cover's COVER element).
    static pugi::xml_node part(int nr) {
        if (sCover == QStringLiteral("SP")) return ChildAt(domAlbum.documentElement(), iPages);
        return modVendaroExtra::ChildWithNr(domCover.documentElement(), nr);
    }
    // The part rendered into the first box `width` pixels wide, as high as the part's proportion
    // asks; the colours around it in `surround`.
    QImage show(int nr, int width) {
        const CoverPartSize size = CoverPartSizeOf(currentAlbumSpec, nr).value();
        if (!form.IsLoaded()) form.Load();
        form.box.frmPage->Move(0, 0, width, platform::RoundEven(double(width) * size.heightMM / size.widthMM));
        form.Show();
        surround = form.box.CreateCover(currentAlbumSpec, part(nr), float(width * double(iTwipsPerPixelX) / size.width));
        return Grab(*form.box.frmPage);
    }
    // A control of the box's marks in pixels of the box.
    QRect inBox(const platform::Control& c) const {
        return QRect(c.widget()->mapTo(form.box.frmPage->widget(), QPoint(0, 0)), c.widget()->size());
    }
    std::string firstError() const {
        return errors.empty() ? std::string() : (errors.front().location + u' ' + QString::number(errors.front().number)).toStdString();
    }
    void checkSpread(const char* pageType, int pages, int band, bool coverNumber);
    QString folder;
    preview::Surround surround;
};

TEST_F(CoverRenderTest, AWrappedCoverMirrorsALibraryBackgroundOnItsInnerSidesOnly) {
    openCover("24A4", "WP",
              "<PAGE NR=\"1\" BACKGROUND=\"Leaves.jpg\"/><PAGE NR=\"2\" BACKGROUND=\"Leaves.jpg\"/>"
              "<PAGE NR=\"3\" BACKGROUND=\"Leaves.jpg\"/><PAGE NR=\"4\" BACKGROUND=\"0001.jpg\"/>");
    struct Case {
        int nr;
        const char* background;
        bool mirrored;
    } cases[] = {
        {1, "Leaves.jpg", false}, {2, "Leaves.jpg", true}, {3, "Leaves.jpg", false},
        {2, "0001.jpg", false}, // the user's own picture keeps its sides
        {4, "0001.jpg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nr) + " " + c.background);
        platform::SetAttr(part(c.nr), "BACKGROUND", QString::fromLatin1(c.background));
        const QImage shown = show(c.nr, 600);
        // The picture is red at its top left and blue on its right half.
        const QRgb left = shown.pixel(shown.width() / 4, shown.height() / 4);
        const QRgb right = shown.pixel(3 * shown.width() / 4, shown.height() / 4);
        EXPECT_TRUE(Near(left, c.mirrored ? qRgb(0, 0, 255) : qRgb(255, 0, 0))) << Name(left);
        EXPECT_TRUE(Near(right, c.mirrored ? qRgb(255, 0, 0) : qRgb(0, 0, 255))) << Name(right);
        EXPECT_FALSE(form.box.frmBleed->Visible()) << "only a spread cover has a fold band";
        // The wire's holes through the binding edge: the left one of the odd parts, the right of the
        // even, in the black around the part.
        const platform::Frame& marks = *form.box.marks.frmHoles;
        ASSERT_TRUE(marks.Visible());
        const QRegion holes = marks.WindowRegion().value_or(QRegion()).translated(inBox(marks).topLeft());
        ASSERT_FALSE(holes.isEmpty());
        const QRect edge = c.nr % 2 ? QRect(0, 0, 60, shown.height()) : QRect(shown.width() - 60, 0, 60, shown.height());
        EXPECT_TRUE(QRegion(edge).contains(holes.boundingRect()));
        EXPECT_EQ(shown.pixel(holes.begin()->center()), kBlackPixel);
    }
    EXPECT_TRUE(errors.empty()) << firstError();
}

TEST_F(CoverRenderTest, ANearBlackPartStandsOnWhiteEveryOtherOnBlackAndItsRivetsShowThatColour) {
    openCover("24A4", "BP", "<PAGE NR=\"1\"/><PAGE NR=\"2\"/>");
    struct Case {
        const char* paper;
        int around;
    } cases[] = {{"000000", 0xFFFFFF}, {"0A0A0A", 0xFFFFFF}, {"0F0F0F", 0xFFFFFF},
                 {"1A1A1A", 0}, {"0A0B0A", 0}, {"FFFFFF", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        platform::SetAttr(part(1), "PAPERCOLOR", QString::fromLatin1(c.paper));
        const QImage shown = show(1, 647);
        EXPECT_EQ(surround, (preview::Surround{c.around, c.around, c.around}));
        const QRgb around = c.around ? kWhitePixel : kBlackPixel;
        const platform::Frame& marks = *form.box.marks.frmHoles;
        ASSERT_TRUE(marks.Visible());
        const QRegion rivets = marks.WindowRegion().value_or(QRegion()).translated(inBox(marks).topLeft());
        ASSERT_FALSE(rivets.isEmpty());
        EXPECT_EQ(shown.pixel(rivets.boundingRect().center().x(), rivets.begin()->center().y()), around);
        if (*c.paper) {
            const QRgb paper = shown.pixel(shown.width() / 4, shown.height() / 2);
            EXPECT_EQ(paper, QColor(u'#' + QString::fromLatin1(c.paper)).rgb()) << Name(paper);
        }
    }
    EXPECT_TRUE(errors.empty()) << firstError();
}

TEST_F(CoverRenderTest, ABoundCoverShowsTwoRivetsThroughItsFirstPartAndNothingOnItsSecond) {
    openCover("24A4", "BP", "<PAGE NR=\"1\" PAPERCOLOR=\"FFE0C0\"/><PAGE NR=\"2\" PAPERCOLOR=\"FFE0C0\"/>");
    const QRgb paper = qRgb(0xFF, 0xE0, 0xC0);
    // The outer part is 647 x 220 mm: one pixel a millimetre.
    const QImage outside = show(1, 647);
    ASSERT_EQ(outside.size(), QSize(647, 220));
    const platform::Frame& marks = *form.box.marks.frmHoles;
    ASSERT_TRUE(marks.Visible());
    for (int k = 0; k <= 1; ++k) EXPECT_FALSE(form.box.marks.shpRevetten(k).Visible()) << "no rivet shape stays";
    const QRegion rivets = marks.WindowRegion().value_or(QRegion()).translated(inBox(marks).topLeft());
    // Circles 7 mm across on the middle line, 45 mm in from the top and the bottom edge.
    const QRect upper = rivets.intersected(QRect(0, 0, 647, 110)).boundingRect();
    const QRect lower = rivets.intersected(QRect(0, 110, 647, 110)).boundingRect();
    for (const QRect& r : {upper, lower}) {
        EXPECT_NEAR(r.width(), 7, 1);
        EXPECT_NEAR(r.height(), 7, 1);
        EXPECT_NEAR(r.center().x(), 323.5, 1.5);
        EXPECT_EQ(outside.pixel(r.center()), kBlackPixel);
    }
    EXPECT_NEAR(upper.center().y(), 48.5, 1.5);
    EXPECT_NEAR(lower.center().y(), 220 - 48.5, 1.5);
    EXPECT_EQ(rivets, rivets.intersected(upper).united(rivets.intersected(lower))) << "nothing but the two rivets";

    const QImage inside = show(2, 637);
    EXPECT_FALSE(marks.Visible()) << "the inner part has no marks";
    EXPECT_EQ(inside.pixel(318, 48), paper);
    EXPECT_EQ(inside.pixel(318, 210 - 48), paper);
    EXPECT_TRUE(errors.empty()) << firstError();
}

// A spread cover at true size, 15 twips a pixel: its fold band of `band` pixels and its label.
void CoverRenderTest::checkSpread(const char* pageType, int pages, int band, bool coverNumber) {
    const QRgb paper = qRgb(0xFF, 0xE0, 0xC0), number = qRgb(0, 0xC0, 0), barcode = qRgb(0xC0, 0, 0xC0);
    openCover(pageType, "SP", "<COVER NR=\"1\" PAPERCOLOR=\"FFE0C0\"/>", pages);
    ASSERT_EQ(iTwipsPerPixelX, 15);
    form.Load();
    form.box.marks.imgCvrNr->SetPicture(Solid(16, 8, number));
    form.box.marks.imgBarcode->SetPicture(Solid(16, 8, barcode));
    // The band follows the cover's own width, whatever part the editor showed last.
    const int16_t editorsWidth = iCoverWidthMM;
    iCoverWidthMM = 40;
    const QImage shown = show(1, platform::RoundEven(iOuterCoverWidthMM * kTwipsPerMM / 15));
    iCoverWidthMM = editorsWidth;
    const int W = shown.width(), H = shown.height(), b = band;
    ASSERT_TRUE(form.box.frmBleed->Visible());
    for (const auto& [masked, inside] : {std::pair{QPoint(b - 1, H / 2), QPoint(b, H / 2)},
                                         std::pair{QPoint(W - b, H / 2), QPoint(W - b - 1, H / 2)},
                                         std::pair{QPoint(W / 3, b - 1), QPoint(W / 3, b)},
                                         std::pair{QPoint(W / 3, H - b), QPoint(W / 3, H - b - 1)}}) {
        EXPECT_EQ(shown.pixel(masked), kBlackPixel) << masked.x() << "," << masked.y();
        EXPECT_EQ(shown.pixel(inside), paper) << inside.x() << "," << inside.y();
    }
    const platform::Image& label = coverNumber ? *form.box.marks.imgCvrNr : *form.box.marks.imgBarcode;
    const platform::Image& other = coverNumber ? *form.box.marks.imgBarcode : *form.box.marks.imgCvrNr;
    ASSERT_TRUE(form.box.marks.frmHoles->Visible());
    ASSERT_TRUE(label.Visible());
    EXPECT_FALSE(other.Visible());
    EXPECT_EQ(shown.pixel(inBox(label).center()), coverNumber ? number : barcode);
    EXPECT_TRUE(errors.empty()) << firstError();
}

TEST_F(CoverRenderTest, ASmallSpreadCoverMasksABleedWideBandAndShowsItsCoverNumber) {
    checkSpread("12C6_2", 12, 11, true); // 3 mm: 3 x 56.692913 / 15 = 11.34
}

TEST_F(CoverRenderTest, ALargeSpreadCoverMasksASixMillimetreBandAndShowsItsBarcode) {
    checkSpread("15B4_2", 15, 23, false); // 6 mm: 6 x 56.692913 / 15 = 22.68
}

TEST_F(CoverRenderTest, AThemedAlbumsCoverFramesItsPictures) {
    openCover("24A4", "BP",
              "<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\"><PICTURE LEFT=\"3000\" TOP=\"2000\" WIDTH=\"3000\" HEIGHT=\"2000\" "
              "FILE=\"Photo.jpg\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"00FF00\" SHADOW=\"1\"/></PAGE><PAGE NR=\"2\"/>");
    currentAlbumSpec.bTheme = true;
    const QImage shown = show(1, 1294);
    ASSERT_EQ(form.box.FrameCount(), 1);
    const int slot = form.box.FrameSlot(1);
    ASSERT_TRUE(form.box.cover.shpPic.Exists(slot));
    EXPECT_TRUE(form.box.cover.shpPic(slot).Visible());
    // 2 mm at two pixels a millimetre of the part.
    EXPECT_EQ(form.box.cover.shpPic(slot).BorderWidth(), 4);
    const QRect frame = inBox(form.box.cover.frmPic(slot));
    EXPECT_EQ(shown.pixel(frame.left() + 1, frame.center().y()), qRgb(0, 0xFF, 0));
    EXPECT_TRUE(errors.empty()) << firstError();
}

TEST_F(CoverRenderTest, ACoverTextsBorderIsScaledByTheWidthOfItsOwnPart) {
    const QByteArray text = "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"2000\" TOP=\"2000\" WIDTH=\"3000\" "
                            "HEIGHT=\"800\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"0000FF\" BACKGROUNDCOLOR=\"FFFF00\">Words</TEXT>";
    openCover("24A4", "BP", "<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">" + text + "</PAGE><PAGE NR=\"2\" PAPERCOLOR=\"FFFFFF\">" + text + "</PAGE>");
    // Two pixels a millimetre of the outer part (647 mm) and of the inner (637 mm): a 2-mm border is
    // 4 pixels on both, where the page's 301 mm would give 9.
    for (const auto& [nr, width] : {std::pair{1, 1294}, std::pair{2, 1274}}) {
        SCOPED_TRACE(nr);
        const QImage shown = show(nr, width);
        const int slot = ControlIndex(int16_t(nr), 1, iMaxTxt);
        ASSERT_TRUE(form.box.cover.shpTxt.Exists(slot));
        EXPECT_EQ(form.box.cover.shpTxt(slot).BorderWidth(), 4);
        const QRect frame = inBox(form.box.cover.frmTxt(slot));
        // The border line across the frame's left side, as wide as the border.
        int line = 0;
        for (int x = frame.left(); x < frame.center().x(); ++x) line += shown.pixel(x, frame.center().y()) == qRgb(0, 0, 0xFF);
        EXPECT_EQ(line, 4);
    }
    EXPECT_TRUE(errors.empty()) << firstError();
}

TEST_F(CoverRenderTest, APatternTilesAtItsPrintedSizeWhateverSizeTheEditorShowsThePartAt) {
    // A tile of 20 pixels (300 twips at screen resolution), half yellow, is shown at 0.8 of its
    // printed size: at true size 20 x 0.8 = 16 pixels a tile.
    openCover("24A4", "BP", "<PAGE NR=\"1\" PATTERN=\"Check.png\"/><PAGE NR=\"2\"/>");
    const auto halfTile = [&](double boxPixels) {
        const QImage image = show(1, int(boxPixels));
        // Along a row through the tiles' yellow halves, one colour's run and the next colour's.
        int y = image.height() / 2;
        const int x0 = image.width() / 3;
        const auto oneColour = [&](int row) {
            for (int x = x0; x < x0 + 32; ++x)
                if (image.pixel(x, row) != image.pixel(x0, row)) return false;
            return true;
        };
        while (y < image.height() - 1 && oneColour(y)) ++y;
        return NextRunLength(image, x0, y);
    };
    const double trueSize = iOuterCoverWidthMM * kTwipsPerMM / iTwipsPerPixelX;
    EXPECT_NEAR(halfTile(trueSize), 8, 1) << "half a tile of 16 pixels";
    EXPECT_NEAR(halfTile(trueSize / 2), 4, 1) << "at half the size, half a tile of 8";
    EXPECT_TRUE(errors.empty()) << firstError();
}

TEST_F(CoverRenderTest, AnImageOfAnySizeShowsWhatABoxOfThatSizeShowsWithoutEmptyFrames) {
    openCover("24A4", "BP",
              "<PAGE NR=\"1\" GRADIENT=\"H\" GRADIENT1=\"FF0000\" GRADIENT2=\"0000FF\">"
              "<PICTURE LEFT=\"3000\" TOP=\"2000\" WIDTH=\"3000\" HEIGHT=\"2000\" FILE=\"Photo.jpg\" ELLIPSE=\"1\"/>"
              "<PICTURE LEFT=\"9000\" TOP=\"2000\" WIDTH=\"3000\" HEIGHT=\"2000\"/>"
              "<CLIPART LEFT=\"14000\" TOP=\"2000\" WIDTH=\"800\" HEIGHT=\"800\" FILE=\"Shapes\\Ring.gif\"/>"
              "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"3000\" TOP=\"5000\" WIDTH=\"3000\" HEIGHT=\"800\">Words</TEXT>"
              "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"9000\" TOP=\"5000\" WIDTH=\"3000\" HEIGHT=\"800\" "
              "BORDERWIDTH=\"2.0\" BORDERCOLOR=\"0000FF\" BACKGROUNDCOLOR=\"00FF00\"></TEXT>"
              "</PAGE><PAGE NR=\"2\"/>");
    const QString clip = data.path() + QStringLiteral("/Cliparts/Shapes/Ring.gif");
    QDir().mkpath(QFileInfo(clip).path());
    writeFile(clip, testsupport::PlainGif(12, 12, qRgb(255, 0, 255), 3));
    const QSize size(500, platform::RoundEven(500.0 * iOuterCoverHeightMM / iOuterCoverWidthMM));
    const QImage image = preview::RenderCover(currentAlbumSpec, part(1), size);
    ASSERT_EQ(image.size(), size);
    const QImage shown = show(1, 500);
    EXPECT_EQ(form.box.FrameCount(), 1) << "the empty frame is left out";
    EXPECT_TRUE(form.box.cover.txt.Exists(ControlIndex(1, 1, iMaxTxt)));
    EXPECT_FALSE(form.box.cover.frmTxt.Exists(ControlIndex(1, 2, iMaxTxt))) << "and so is the text without text";
    EXPECT_FALSE(form.box.cover.shpTxt.Exists(ControlIndex(1, 2, iMaxTxt)));
    ASSERT_EQ(shown.size(), size);
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) differing += shown.pixel(x, y) != image.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // What the document says the part shows: the gradient from red on the left to blue on the
    // right, the photo's red quarter inside the ellipse, the clip-art, and nothing of the empty frame.
    const CoverPartSize part = CoverPartSizeOf(currentAlbumSpec, 1).value();
    const auto pixel = [&](double left, double top) {
        return image.pixel(int(left * size.width() / part.width), int(top * size.height() / part.height));
    };
    for (const double t : {0.1, 0.5, 0.9}) {
        const QRgb got = image.pixel(int(t * size.width()), size.height() * 9 / 10);
        EXPECT_TRUE(Near(got, qRgb(int(255 * (1 - t)), 0, int(255 * t)), 16)) << "the gradient at " << t << ": " << Name(got);
    }
    EXPECT_TRUE(Near(pixel(3750, 2500), qRgb(255, 0, 0))) << Name(pixel(3750, 2500));
    EXPECT_EQ(pixel(14400, 2400), qRgb(255, 0, 255));
    const double t = 10500.0 / part.width;
    EXPECT_TRUE(Near(pixel(10500, 3000), qRgb(int(255 * (1 - t)), 0, int(255 * t)), 16))
        << "the gradient through the empty frame: " << Name(pixel(10500, 3000));
    // Emptied as a page is: the part's frames and canvas go, the templates stay.
    form.box.UnloadPage();
    EXPECT_EQ(form.box.CoverCanvas(), nullptr);
    EXPECT_EQ(form.box.cover.canvas.Indices(), std::vector<int>{0});
    EXPECT_EQ(form.box.cover.frmPic.Indices(), std::vector<int>{0});
    EXPECT_TRUE(errors.empty()) << firstError();
}

} // namespace
