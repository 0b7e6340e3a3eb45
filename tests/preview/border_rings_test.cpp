// A bordered frame's ring lies just outside the frame's own box, exactly as wide as the border, and
// the picture, fill or text background keeps exactly that box: along a row through the middle of
// each frame kind, pixel by pixel, in the editor's page view and in the preview's renders of a page
// and of a cover part, for borders of 1, 3 and 6 pixels.
#include "preview/preview_fixture.h"

#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "preview/page_box.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace modGlobal;
using namespace previewtest;

constexpr QRgb kRed = qRgb(255, 0, 0), kBlue = qRgb(0, 0, 255), kGreen = qRgb(0, 255, 0), kYellow = qRgb(255, 255, 0),
               kWhite = qRgb(255, 255, 255);

// The printed widths and the pixels they give on a surface 874 pixels wide for the page's 301 mm
// (and 1860 for the outer cover part's 647 mm): 0.5 x 874 / 301 = 1.45, 1 x 874 / 301 = 2.90,
// 2 x 874 / 301 = 5.81; 0.5 x 1860 / 647 = 1.44, 2.87, 5.75.
struct Width {
    const char* mm;
    int pixels;
};
constexpr Width kWidths[] = {{"0.5", 1}, {"1.0", 3}, {"2.0", 6}};
void PrintTo(const Width& w, std::ostream* os) { *os << w.mm << " mm, " << w.pixels << " pixels"; }

// One frame of a kind: its element (BORDERWIDTH left to fill in), its top in layout units and the
// colour its own box shows.
struct Kind {
    const char* name;
    const char* xml;
    int top;
    QRgb inside;
};

// Every frame is LEFT 1500, WIDTH 2400, HEIGHT 700 of the 7886 units of the page. At 874 pixels
// (13110 twips) a unit is 1.662440 twips: LEFT 2493.66 -> 2494 twips -> pixel 166 (166.27);
// WIDTH 3989.86 -> 3990 twips = 266 pixels. The frame's own box runs from pixel 166 to 431.
constexpr int kPageBoxLeft = 166, kPageBoxRight = 432;
const Kind kPageKinds[] = {
    {"square picture", R"(<PICTURE LEFT="1500" TOP="200" WIDTH="2400" HEIGHT="700" FILE="Solid.jpg" BORDERCOLOR="0000FF" BORDERWIDTH="%1"/>)", 200, kRed},
    {"elliptic picture", R"(<PICTURE LEFT="1500" TOP="1100" WIDTH="2400" HEIGHT="700" FILE="Solid.jpg" ELLIPSE="1" BORDERCOLOR="0000FF" BORDERWIDTH="%1"/>)", 1100, kRed},
    {"rounded picture", R"(<PICTURE LEFT="1500" TOP="2000" WIDTH="2400" HEIGHT="700" FILE="Solid.jpg" ROUNDRECT="1" BORDERCOLOR="0000FF" BORDERWIDTH="%1"/>)", 2000, kRed},
    {"fill", R"(<PICTURE LEFT="1500" TOP="2900" WIDTH="2400" HEIGHT="700" FILLCOLOR="00FF00" BORDERCOLOR="0000FF" BORDERWIDTH="%1"/>)", 2900, kGreen},
    {"text with background", R"(<TEXT COLOR="000000" UNDERLINE="0" ROTATION="0" LEFT="1500" TOP="3800" WIDTH="2400" HEIGHT="700" BORDERCOLOR="0000FF" BACKGROUNDCOLOR="FFFF00" BORDERWIDTH="%1">.</TEXT>)", 3800, kYellow},
    {"text ring", R"(<TEXT COLOR="000000" UNDERLINE="0" ROTATION="0" LEFT="1500" TOP="4700" WIDTH="2400" HEIGHT="700" BORDERCOLOR="0000FF" BACKGROUNDCOLOR="" BORDERWIDTH="%1">.</TEXT>)", 4700, kWhite},
};

// The nearest of the colours a row can show.
QRgb Nearest(QRgb c, std::initializer_list<QRgb> candidates) {
    QRgb best = 0;
    int bestDistance = INT_MAX;
    for (QRgb k : candidates) {
        const int d = (qRed(c) - qRed(k)) * (qRed(c) - qRed(k)) + (qGreen(c) - qGreen(k)) * (qGreen(c) - qGreen(k)) +
                      (qBlue(c) - qBlue(k)) * (qBlue(c) - qBlue(k));
        if (d < bestDistance) bestDistance = d, best = k;
    }
    return best;
}

std::string Name(QRgb c) { return QColor(c).name().toStdString(); }

// Along row y: white paper, then the ring of n pixels in blue left of `left`, the box's colour from
// `left` to `right`, the ring right of it, and paper again.
void ExpectRing(const QImage& image, int y, int left, int right, int n, QRgb inside) {
    const auto at = [&](int x) { return Nearest(image.pixel(x, y), {kWhite, kBlue, inside, kRed, kGreen, kYellow}); };
    EXPECT_EQ(Name(at(left - n - 1)), Name(kWhite)) << "paper before the ring, x " << left - n - 1;
    for (int x = left - n; x < left; ++x) EXPECT_EQ(Name(at(x)), Name(kBlue)) << "left ring, x " << x;
    for (int x = left; x < left + 4; ++x) EXPECT_EQ(Name(at(x)), Name(inside)) << "the box from its left edge, x " << x;
    for (int x = right - 4; x < right; ++x) EXPECT_EQ(Name(at(x)), Name(inside)) << "the box to its right edge, x " << x;
    for (int x = right; x < right + n; ++x) EXPECT_EQ(Name(at(x)), Name(kBlue)) << "right ring, x " << x;
    EXPECT_EQ(Name(at(right + n)), Name(kWhite)) << "paper after the ring, x " << right + n;
}

QByteArray WithWidth(const char* xml, const char* mm) { return QString::fromUtf8(xml).arg(QLatin1String(mm)).toUtf8(); }

class BorderRingsTest : public PreviewTest, public testing::WithParamInterface<Width> {
protected:
    // The window at `twips`, and the album's solid red picture written before the album opens.
    void prepare(QSize twips = {21600, 13500}) {
        loadSized(twips.width(), twips.height());
        ASSERT_FALSE(sAlbumsRoot.isEmpty()) << "the window's start-up names the albums root";
        const QString folder = platform::NativePath(sAlbumsRoot + QStringLiteral("Shown"));
        QDir().mkpath(folder);
        QImage solid(200, 100, QImage::Format_RGB32);
        solid.fill(kRed);
        ASSERT_TRUE(solid.save(folder + QStringLiteral("/Solid.jpg"), "JPG", 100));
    }
};

TEST_P(BorderRingsTest, EveryBorderedPageFrameHasItsRingJustOutsideItsBoxInThePageViewAndThePreview) {
    const Width w = GetParam();
    QByteArray page = "<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">";
    for (const Kind& k : kPageKinds) page += WithWidth(k.xml, w.mm);
    page += "</PAGE>";
    // A window of 20180 x 12500 twips shows the page 874 pixels wide.
    prepare(QSize(20180, 12500));
    frmVendaro& main = openAlbum(page, "24A4", "BP", {}, QSize(20180, 12500));
    ASSERT_EQ(main.frmPage(1).widget()->width(), 874);
    ASSERT_EQ(currentAlbumSpec.lPageWidth, 7886);
    const QImage editor = Grab(main.frmPage(1));
    const QImage preview = preview::RenderPage(currentAlbumSpec, modVendaroExtra::ChildWithNr(domAlbum.documentElement(), 1),
                                               QSize(874, 623));
    ASSERT_TRUE(errors.empty()) << errors.front().location.toStdString();
    for (const Kind& k : kPageKinds) {
        SCOPED_TRACE(k.name);
        // The middle row of the frame: (TOP + 350) x 874 / 7886.
        const int y = int((k.top + 350) * 874.0 / 7886);
        {
            SCOPED_TRACE("page view");
            ExpectRing(editor, y, kPageBoxLeft, kPageBoxRight, w.pixels, k.inside);
        }
        {
            SCOPED_TRACE("preview");
            ExpectRing(preview, y, kPageBoxLeft, kPageBoxRight, w.pixels, k.inside);
        }
    }
}

TEST_P(BorderRingsTest, ACoverPartsFramesHaveTheirRingsJustOutsideTheirBoxesInThePreview) {
    // The outer part of a bound photo cover, 23845 units for 647 mm, rendered 1860 pixels wide: a
    // unit is 1.170057 twips. LEFT 4000 -> 4680 twips = pixel 312, WIDTH 3000 -> 3510 twips = 234
    // pixels: the boxes run from pixel 312 to 545.
    const Kind kinds[] = {
        {"square picture", R"(<PICTURE LEFT="4000" TOP="1000" WIDTH="3000" HEIGHT="2000" FILE="Solid.jpg" BORDERCOLOR="0000FF" BORDERWIDTH="%1"/>)", 1000, kRed},
        {"elliptic picture", R"(<PICTURE LEFT="4000" TOP="4500" WIDTH="3000" HEIGHT="2000" FILE="Solid.jpg" ELLIPSE="1" BORDERCOLOR="0000FF" BORDERWIDTH="%1"/>)", 4500, kRed},
        {"fill", R"(<PICTURE LEFT="8000" TOP="1000" WIDTH="3000" HEIGHT="2000" FILLCOLOR="00FF00" BORDERCOLOR="0000FF" BORDERWIDTH="%1"/>)", 1000, kGreen},
        {"text with background", R"(<TEXT COLOR="000000" UNDERLINE="0" ROTATION="0" LEFT="8000" TOP="4500" WIDTH="3000" HEIGHT="2000" BORDERCOLOR="0000FF" BACKGROUNDCOLOR="FFFF00" BORDERWIDTH="%1">.</TEXT>)", 4500, kYellow},
    };
    const Width w = GetParam();
    QByteArray part = "<PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">";
    for (const Kind& k : kinds) part += WithWidth(k.xml, w.mm);
    part += "</PAGE><PAGE NR=\"2\"/>";
    prepare();
    const QString folder = sAlbumsRoot + QStringLiteral("Shown");
    writeFile(platform::NativePath(folder + QStringLiteral("/Shown.cml")), "<COVER>" + part + "</COVER>");
    ASSERT_TRUE(openDocument(QStringLiteral("Shown"), "<ALBUM PAGETYPE=\"24A4\" COVER=\"BP\" VERSION=\"3.7v\"><PAGE NR=\"1\"/><PAGE NR=\"2\"/>"
                                                      "<PAGE NR=\"3\"/><PAGE NR=\"4\"/></ALBUM>"));
    ASSERT_EQ(CoverPartSizeOf(currentAlbumSpec, 1)->width, 23845);
    ASSERT_EQ(CoverPartSizeOf(currentAlbumSpec, 1)->widthMM, 647);
    const QImage shown = preview::RenderCover(currentAlbumSpec, modVendaroExtra::ChildWithNr(domCover.documentElement(), 1), QSize(1860, 632));
    ASSERT_TRUE(errors.empty()) << errors.front().location.toStdString();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // LEFT 8000 -> 9360 twips = pixel 624, to 624 + 234 = 858.
        const int left = QByteArray(k.xml).contains("LEFT=\"8000\"") ? 624 : 312;
        ExpectRing(shown, int((k.top + 1000) * 1860.0 / 23845), left, left + 234, w.pixels, k.inside);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, BorderRingsTest, testing::ValuesIn(kWidths),
                         [](const testing::TestParamInfo<Width>& info) { return "Pixels" + std::to_string(info.param.pixels); });

} // namespace
