// The preview shows a page as the editor's page view shows it: a page with one element of each kind
// is rendered into a page box and into an image, and each element's region inside the trim line is
// compared pixel by pixel with the editor's page canvas of the same page at the same size; around it
// the preview lays its bleed mask, card frame and binding marks.
#include "preview/preview_fixture.h"

#include "app/folders.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/handle_text.h"
#include "canvas/page_look.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "platform/files.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"
#include "preview/page_box.h"
#include "preview/preview_rules.h"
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
using namespace previewtest;

struct Element {
    const char* name;
    const char* xml;
};

// One element of each kind the preview draws, each in a region of its own.
const Element kElements[] = {
    {"plain picture", "<PICTURE LEFT=\"300\" TOP=\"300\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Photo.jpg\"/>"},
    {"bordered picture", "<PICTURE LEFT=\"2800\" TOP=\"300\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Photo.jpg\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"00FF00\"/>"},
    {"elliptic picture", "<PICTURE LEFT=\"5300\" TOP=\"300\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Photo.jpg\" ELLIPSE=\"1\"/>"},
    {"rounded bordered picture", "<PICTURE LEFT=\"300\" TOP=\"1800\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Photo.jpg\" ROUNDRECT=\"1\" BORDERWIDTH=\"1.0\" BORDERCOLOR=\"0000FF\"/>"},
    {"faded picture", "<PICTURE LEFT=\"2800\" TOP=\"1800\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Photo.jpg\" TRANSPARENCY=\"50\"/>"},
    {"shadowed picture", "<PICTURE LEFT=\"5300\" TOP=\"1800\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Photo.jpg\" SHADOW=\"1\"/>"},
    {"polygon picture", "<PICTURE LEFT=\"300\" TOP=\"3300\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Photo.jpg\" POLYGON=\"3\" POINTS=\"0,0 200,0 100,150 \"/>"},
    {"turned picture", "<PICTURE LEFT=\"2800\" TOP=\"3300\" WIDTH=\"2000\" HEIGHT=\"1200\" FILE=\"Photo.jpg\" ROTATION=\"20\" WIDTH2=\"1600\" HEIGHT2=\"1000\"/>"},
    {"rounded fill", "<PICTURE LEFT=\"5300\" TOP=\"3300\" WIDTH=\"2000\" HEIGHT=\"1200\" ROUNDRECT=\"1\" FILLCOLOR=\"00FFFF\" BORDERWIDTH=\"1.0\" BORDERCOLOR=\"FF00FF\"/>"},
    {"turned shadowed picture", "<PICTURE LEFT=\"6850\" TOP=\"4700\" WIDTH=\"831\" HEIGHT=\"740\" FILE=\"Photo.jpg\" ROTATION=\"30\" WIDTH2=\"700\" HEIGHT2=\"450\" SHADOW=\"1\"/>"},
    {"clip-art", "<CLIPART LEFT=\"300\" TOP=\"4800\" WIDTH=\"800\" HEIGHT=\"800\" FILE=\"Shapes\\Ring.gif\"/>"},
    {"plain text", "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"1400\" TOP=\"4800\" WIDTH=\"2400\" HEIGHT=\"900\">Words that run over more than one line of the frame</TEXT>"},
    {"framed text", "<TEXT COLOR=\"FF0000\" UNDERLINE=\"1\" ROTATION=\"0\" LEFT=\"4200\" TOP=\"4800\" WIDTH=\"1600\" HEIGHT=\"400\" BORDERWIDTH=\"1.0\" BORDERCOLOR=\"0000FF\" BACKGROUNDCOLOR=\"FFFF00\">Framed words</TEXT>"},
    {"turned text", "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"90\" LEFT=\"6200\" TOP=\"4800\" WIDTH=\"500\" HEIGHT=\"1500\">Turned words</TEXT>"},
};

QByteArray AllElements() {
    QByteArray all;
    for (const Element& e : kElements) all += e.xml;
    return all;
}

constexpr int kDecodeTolerance = 16;

// Two pixels alike within `tolerance` per channel.
bool Alike(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// How many pixels of `region` differ between the two pictures, and the first of them. The preview
// decodes a picture at the size it shows it, the editor at its largest zoom: the pixels of a
// picture may differ by the rounding of the two decodes, `tolerance` per channel.
QString Differences(const QImage& editor, const QImage& other, const QRegion& region, int tolerance = 0) {
    int count = 0;
    QPoint first;
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (editor.valid(x, y) && !Alike(editor.pixel(x, y), other.pixel(x, y), tolerance)) {
                    if (!count) first = QPoint(x, y);
                    ++count;
                }
    if (!count) return {};
    return QStringLiteral("%1 pixels; first at %2,%3 (%4 against %5)")
        .arg(count).arg(first.x()).arg(first.y()).arg(QColor(editor.pixel(first)).name(), QColor(other.pixel(first)).name());
}

// What the document says a rendered page shows, at points given in layout units of the page
// (every box draws the page over its whole size): the photo's red, blue and yellow quarters in the
// plain frame, the fill colour, the framed text's background, the clip-art and, with a paper
// colour, the paper between the elements.
void ExpectDocumentPixels(const QImage& image, std::optional<QRgb> paper) {
    const double sx = double(image.width()) / currentAlbumSpec.lPageWidth, sy = double(image.height()) / currentAlbumSpec.lPageHeight;
    struct Pixel {
        const char* what;
        double left, top;
        QRgb colour;
        int tolerance;
    };
    std::vector<Pixel> pixels = {{"the photo's red quarter", 800, 600, qRgb(255, 0, 0), 40},
                                 {"the photo's blue half", 1800, 900, qRgb(0, 0, 255), 40},
                                 {"the photo's yellow quarter", 800, 1200, qRgb(255, 255, 0), 40},
                                 {"the rounded frame's fill", 6300, 3900, qRgb(0, 255, 255), 0},
                                 {"the framed text's background", 4280, 4880, qRgb(255, 255, 0), 0},
                                 {"the clip-art", 700, 5200, qRgb(255, 0, 255), 0}};
    if (paper) pixels.push_back({"the paper between the elements", 2550, 1650, *paper, 0});
    for (const Pixel& p : pixels) {
        const QRgb got = image.pixel(int(p.left * sx), int(p.top * sy));
        EXPECT_TRUE(Alike(got, p.colour, p.tolerance)) << p.what << ": " << QColor(got).name().toStdString();
    }
}

class PageRenderTest : public PreviewTest {
protected:
    // The region of an element in pixels at the editor's scale, grown by a margin that takes in its
    // border and shadow.
    static QRegion RegionOf(const Element& e) {
        pugi::xml_document doc;
        doc.load_string(e.xml);
        const pugi::xml_node n = doc.first_child();
        const double s = double(fResz * fZoom) / iTwipsPerPixelX;
        const auto at = [&](const char* a) { return n.attribute(a).as_double() * s; };
        return QRegion(QRect(int(at("LEFT")) - 10, int(at("TOP")) - 10, int(at("WIDTH")) + 30, int(at("HEIGHT")) + 30));
    }
    void checkEveryElement(const char* look, std::optional<QRgb> paper);
};

void PageRenderTest::checkEveryElement(const char* look, std::optional<QRgb> paper) {
    {
        frmVendaro& main = openAlbum("<PAGE NR=\"1\" " + QByteArray(look) + ">" + AllElements() + "</PAGE>");
        const platform::PictureBox& canvas = main.frmPage(1);
        const QImage editor = Grab(canvas);
        ASSERT_TRUE(errors.empty()) << errors.front().location.toStdString() << " " << errors.front().number;

        const preview::Surround surround = render(form.box, canvas);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : (errors.front().location + u' ' + QString::number(errors.front().number)).toStdString());
        ASSERT_NE(form.box.PageCanvas(), nullptr);
        EXPECT_EQ(form.box.FrameCount(), 10);
        // The turned shadowed frame shows only turned, its shadow under the turned outline.
        EXPECT_FALSE(form.box.side.frmPic(form.box.FrameSlot(10)).Visible());
        const QImage shown = Grab(*form.box.frmPage);
        ASSERT_EQ(shown.size(), editor.size());
        // The binding holes are cut through the page where the editor shows only their guides.
        const platform::Frame& holes = *form.box.marks.frmHoles;
        ASSERT_TRUE(holes.Visible()) << "the album is punched";
        ASSERT_TRUE(holes.WindowRegion().has_value());
        const QRegion punched = holes.WindowRegion()->translated(holes.widget()->pos());
        ASSERT_FALSE(punched.isEmpty());
        const QPoint hole = punched.begin()->center();
        EXPECT_EQ(shown.pixel(hole), qRgb(0, 0, 0)) << "a hole shows the black around the page";
        const QRegion trim = previewrules::TrimArea(currentAlbumSpec, canvas.WidthTwips(), canvas.HeightTwips(), 1,
                                                    iTwipsPerPixelX, iTwipsPerPixelY).subtracted(punched);
        for (const Element& e : kElements) {
            SCOPED_TRACE(e.name);
            EXPECT_EQ(Differences(editor, shown, RegionOf(e).intersected(trim), kDecodeTolerance), QString());
        }
        EXPECT_EQ(Differences(editor, shown, trim, kDecodeTolerance), QString()) << "the page between the elements";
        ExpectDocumentPixels(shown, paper);
        // Outside the trim line the bleed mask: black around a page that is not near black.
        EXPECT_EQ(surround, (preview::Surround{0, 0, 0}));
        EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() / 2), qRgb(0, 0, 0));
        form.box.UnloadPage();
        EXPECT_EQ(form.box.PageCanvas(), nullptr);
    }
}


TEST_F(PageRenderTest, EveryElementKindOverAPaperColourShowsInsideTheTrimAsOnTheEditorsPageCanvas) {
    checkEveryElement("PAPERCOLOR=\"FFE0C0\"", qRgb(0xFF, 0xE0, 0xC0));
}

TEST_F(PageRenderTest, EveryElementKindOverAGradientShowsInsideTheTrimAsOnTheEditorsPageCanvas) {
    checkEveryElement("GRADIENT=\"H\" GRADIENT1=\"FF0000\" GRADIENT2=\"0000FF\"", std::nullopt);
}


TEST_F(PageRenderTest, AnImageOfAnySizeShowsWhatABoxOfThatSizeShows) {
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFE0C0\">" + AllElements() + "</PAGE>");
    const pugi::xml_node page = modVendaroExtra::ChildWithNr(domAlbum.documentElement(), 1);
    const QSize size(400, int(400.0 * currentAlbumSpec.lPageHeight / currentAlbumSpec.lPageWidth));
    const QImage image = preview::RenderPage(currentAlbumSpec, page, size);
    ASSERT_EQ(image.size(), size);
    form.Load();
    form.box.frmPage->Move(0, 0, size.width(), size.height());
    form.Show();
    form.box.CreatePage(currentAlbumSpec, page, float(size.width() * double(iTwipsPerPixelX) / currentAlbumSpec.lPageWidth));
    EXPECT_EQ(Differences(Grab(*form.box.frmPage), image, QRegion(QRect(QPoint(0, 0), size))), QString());
    ExpectDocumentPixels(image, qRgb(0xFF, 0xE0, 0xC0));

    // At 0.75 twips a unit (a pixel is 20 units) the box's controls stand where the document puts them.
    form.box.frmPage->Move(0, 0, currentAlbumSpec.lPageWidth / 20.0, currentAlbumSpec.lPageHeight / 20.0);
    form.box.CreatePage(currentAlbumSpec, page, 0.75f);
    CanvasSide& side = form.box.side;
    const int clip = [&] {
        for (int i : side.gif.Indices())
            if (i > 0) return i;
        return 0;
    }();
    ASSERT_GT(clip, 0);
    const struct {
        const char* what;
        const platform::Control& control;
        QRectF twips;
    } placed[] = {{"the plain frame", side.frmPic(form.box.FrameSlot(1)), {225, 225, 1500, 900}},
                  {"the elliptic frame", side.frmPic(form.box.FrameSlot(3)), {3975, 225, 1500, 900}},
                  {"the clip-art", side.gif(clip), {225, 3600, 600, 600}},
                  {"the plain text", side.txt(ControlIndex(1, 1, iMaxTxt)), {1050, 3600, 1800, 675}},
                  {"the turned text", side.txtRot(ControlIndex(1, 3, iMaxTxt)), {4650, 3600, 375, 1125}}};
    for (const auto& p : placed)
        EXPECT_EQ(QRectF(p.control.LeftTwips(), p.control.TopTwips(), p.control.WidthTwips(), p.control.HeightTwips()), p.twips) << p.what;
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
    main.Unload();
}

TEST_F(PageRenderTest, ATextFrameBreaksItsLinesWhereTheEditorAndThePrintBreakThem) {
    const QByteArray text =
        "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" FONT=\"Arial\" SIZE=\"14pt\" LEFT=\"600\" TOP=\"600\" WIDTH=\"2300\" "
        "HEIGHT=\"2400\">A text of many words that the frame breaks over several lines, some short and some "
        "rather longer, as the printed page will show them</TEXT>";
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">" + text + "</PAGE>");
    const pugi::xml_node element = modVendaroExtra::ChildWithNr(domAlbum.documentElement(), 1).child("TEXT");
    const std::vector<int> printed = modHandleText::PrintLayoutOf(element).lineStarts;
    ASSERT_GE(printed.size(), 3u) << "the text runs over several lines at print size";
    const auto starts = [](const platform::RichTextBox& box) {
        std::vector<int> lines;
        for (int p = 1; p < int(box.Text().size()); ++p)
            if (box.GetLineFromChar(p) != box.GetLineFromChar(p - 1)) lines.push_back(p);
        return lines;
    };
    const int slot = ControlIndex(1, 1, iMaxTxt);
    ASSERT_TRUE(main.txtPage.Exists(slot));
    const std::vector<int> editor = starts(main.txtPage(slot));
    for (const float scale : {fResz * fZoom, fResz * fZoom * 0.4f, fResz * fZoom * 1.7f}) {
        SCOPED_TRACE(scale);
        form.Load();
        form.box.frmPage->Move(0, 0, main.frmPage(1).Width() * scale / (fResz * fZoom), main.frmPage(1).Height() * scale / (fResz * fZoom));
        form.Show();
        form.box.CreatePage(currentAlbumSpec, modVendaroExtra::ChildWithNr(domAlbum.documentElement(), 1), scale);
        ASSERT_TRUE(form.box.side.txt.Exists(slot));
        EXPECT_EQ(starts(form.box.side.txt(slot)), editor);
        EXPECT_EQ(starts(form.box.side.txt(slot)).size() + 1, printed.size() + (printed.front() == 0 ? 0 : 1));
    }
    main.Unload();
}

// A text frame without text is a box with its outline in the editor, for the user to click; the
// preview shows nothing of it, not its border nor its background colour, and the next text keeps its
// slot.
TEST_F(PageRenderTest, ATextFrameWithoutTextShowsNothingNotEvenItsBorderOrBackground) {
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFE0C0\">"
                                 "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"3000\" TOP=\"1500\" WIDTH=\"2000\" "
                                 "HEIGHT=\"800\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"0000FF\" BACKGROUNDCOLOR=\"00FF00\"></TEXT>"
                                 "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"3000\" TOP=\"3500\" WIDTH=\"2000\" "
                                 "HEIGHT=\"600\">Words</TEXT></PAGE>");
    const int empty = ControlIndex(1, 1, iMaxTxt), words = ControlIndex(1, 2, iMaxTxt);
    ASSERT_TRUE(main.frmTxtPage.Exists(empty)) << "the page view shows the empty frame";
    const pugi::xml_node page = modVendaroExtra::ChildWithNr(domAlbum.documentElement(), 1);
    const QSize size(500, int(500.0 * currentAlbumSpec.lPageHeight / currentAlbumSpec.lPageWidth));
    const QImage image = preview::RenderPage(currentAlbumSpec, page, size);
    ASSERT_EQ(image.size(), size);
    // The frame's rectangle and a band around it as wide as its border could grow: all paper.
    const double px = double(size.width()) / currentAlbumSpec.lPageWidth;
    const QRect frame(int(3000 * px) - 12, int(1500 * px) - 12, int(2000 * px) + 24, int(800 * px) + 24);
    int other = 0;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) other += image.pixel(x, y) != qRgb(0xFF, 0xE0, 0xC0);
    EXPECT_EQ(other, 0) << "pixels of the empty frame's border or background";
    // In a box: no control for the empty text, the text after it at its own slot.
    form.Load();
    form.box.frmPage->Move(0, 0, size.width(), size.height());
    form.Show();
    form.box.CreatePage(currentAlbumSpec, page, float(size.width() * double(iTwipsPerPixelX) / currentAlbumSpec.lPageWidth));
    EXPECT_FALSE(form.box.side.frmTxt.Exists(empty));
    EXPECT_FALSE(form.box.side.shpTxt.Exists(empty));
    EXPECT_FALSE(form.box.side.txt.Exists(empty));
    EXPECT_TRUE(form.box.side.txt.Exists(words));
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
}

} // namespace

namespace {

TEST_F(PageRenderTest, TheSecondBoxDrawsAPageAsTheFirstDoes) {
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFE0C0\">" + AllElements() + "</PAGE>");
    render(form.box, main.frmPage(1));
    form.box2.frmPage->Move(0, 0, main.frmPage(1).Width(), main.frmPage(1).Height());
    form.box2.CreatePage(currentAlbumSpec, modVendaroExtra::ChildWithNr(domAlbum.documentElement(), 1), fResz * fZoom);
    const QImage first = Grab(*form.box.frmPage), second = Grab(*form.box2.frmPage);
    EXPECT_EQ(Differences(first, second, QRegion(first.rect())), QString());
    ExpectDocumentPixels(second, qRgb(0xFF, 0xE0, 0xC0));
    EXPECT_EQ(form.box2.FrameCount(), form.box.FrameCount());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
}

} // namespace

namespace {

// A themed album's page: its bare pictures, one turned, and the theme's still foreground over the
// page, in the preview as in the editor's page view.
class ThemedPageRenderTest : public PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        QDir(dir.path()).mkpath(QStringLiteral("Foregrounds/Sea/Blue"));
        writeFile(dir.filePath(QStringLiteral("Foregrounds/Sea/Layouts.xml")), "<STYLES/>");
        QFile::copy(QStringLiteral(RESOURCES_DIR "/empty.jpg"), dir.filePath(QStringLiteral("empty.jpg")));
        // A frame of the theme's colour around a clear middle.
        QImage foreground(200, 140, QImage::Format_ARGB32);
        foreground.fill(Qt::transparent);
        QPainter p(&foreground);
        p.fillRect(0, 0, 200, 12, QColor(0x10, 0x40, 0x90));
        p.fillRect(0, 128, 200, 12, QColor(0x10, 0x40, 0x90));
        p.end();
        ASSERT_TRUE(foreground.save(dir.filePath(QStringLiteral("Foregrounds/Sea/Blue/Waves.png")), "PNG"));
    }
};

TEST_F(ThemedPageRenderTest, ThemedPicturesAndTheForegroundShowAsInThePageView) {
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\" FOREGROUND=\"Waves.png\">"
                                 "<PICTURE LEFT=\"600\" TOP=\"900\" WIDTH=\"2400\" HEIGHT=\"1600\" FILE=\"Photo.jpg\"/>"
                                 "<PICTURE LEFT=\"3600\" TOP=\"900\" WIDTH=\"2400\" HEIGHT=\"1600\" FILE=\"Photo.jpg\" ROTATION=\"90\"/>"
                                 "</PAGE>",
                                 "24A4", "BP", " THEME=\"Sea_Blue\"");
    ASSERT_TRUE(bTheme);
    const platform::PictureBox& canvas = main.frmPage(1);
    const QImage editor = Grab(canvas);
    ASSERT_TRUE(errors.empty()) << errors.front().location.toStdString();
    render(form.box, canvas);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
    const QImage shown = Grab(*form.box.frmPage);
    ASSERT_EQ(shown.size(), editor.size());
    const QRegion trim = previewrules::TrimArea(currentAlbumSpec, canvas.WidthTwips(), canvas.HeightTwips(), 1, iTwipsPerPixelX,
                                                iTwipsPerPixelY);
    const platform::Frame& holes = *form.box.marks.frmHoles;
    const QRegion punched = holes.Visible() && holes.WindowRegion() ? holes.WindowRegion()->translated(holes.widget()->pos()) : QRegion();
    EXPECT_EQ(Differences(editor, shown, trim.subtracted(punched), kDecodeTolerance), QString());
    // The foreground's band lies over the page's top, inside the trim line.
    const int y = int(0.5 * shown.height() * 12 / 140) + 6;
    EXPECT_EQ(shown.pixel(shown.width() / 2, std::min(y, shown.height() / 20)), qRgb(0x10, 0x40, 0x90));
}

TEST_F(ThemedPageRenderTest, AStillForegroundIsStretchedOverTheBoxWhateverTheEditorsViewSize) {
    frmVendaro& main = openAlbum("<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\" FOREGROUND=\"Waves.png\"/>", "24A4", "BP",
                                 " THEME=\"Sea_Blue\"");
    ASSERT_TRUE(bTheme);
    const platform::PictureBox& canvas = main.frmPage(1);
    // A box twice the editor's page view, as the preview's full screen gives it.
    const QSize size(canvas.widget()->width() * 2, canvas.widget()->height() * 2);
    const QImage shown = preview::RenderPage(currentAlbumSpec, modVendaroExtra::ChildWithNr(domAlbum.documentElement(), 1), size);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().location.toStdString());
    ASSERT_EQ(shown.size(), size);
    // The band along the foreground's bottom edge lies along the box's bottom, inside the trim line;
    // where the editor's view would end, halfway down, there is no band.
    const int x = size.width() / 2;
    EXPECT_EQ(shown.pixel(x, size.height() - size.height() * 6 / 140 - 8), qRgb(0x10, 0x40, 0x90));
    EXPECT_NE(shown.pixel(x, size.height() / 2 - size.height() * 6 / 140 / 2), qRgb(0x10, 0x40, 0x90));
}

} // namespace
