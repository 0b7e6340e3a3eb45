// The layout chooser on the real main window: its buttons numbered among the layouts, each showing
// the miniature of its layout (or a theme's thumbnail), the grid and its scroll bar, and the
// standard layouts from the Edit menu, the layout pop-up and a new album's follow-up dialog.
#include "main_window_fixture.h"

#include "app/folders.h"
#include "app/loaded_texts.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "dialogs/menu_dialog.h"
#include "editor/frm_style_standard.h"
#include "editor/layout_strip.h"
#include "layouts/layout_library.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/gif_files.h"

#include <QDir>
#include <QImage>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

class ChooserTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors << QString::number(err.Number) + u' ' + location;
        });
    }
    // An album of 20A4 in the overview with the user's file holding these entries (T: its type).
    frmVendaro& openWith(const QByteArray& entries) {
        frmVendaro& main = loadSized();
        EXPECT_TRUE(open(QStringLiteral("Strip"), writeAlbum(QStringLiteral("Strip"), QStringLiteral("20A4"), QStringLiteral("W"), 4)));
        writeLibrary(entries);
        main.RebuildStyles();
        errors.clear();
        return main;
    }
    static void writeLibrary(QByteArray entries) {
        entries.replace("\"T\"", "\"" + sStyleType.toUtf8() + "\"");
        writeFile(platform::NativePath(sStyles2File), "<STYLES>" + entries + "</STYLES>");
    }
    QStringList errors;
};

// The miniature inside a button's picture: the page strip's inset, 6 right and 7 down of the
// button's corner, of which the button itself draws 2.
QImage MiniatureOf(const platform::OptionButton& b, QSize size) {
    return b.Picture().copy(QRect(QPoint(4, 5), size)).convertToFormat(QImage::Format_RGB32);
}

constexpr QRgb kPage = 0xFFC0C0C0, kPicture = 0xFFE0E0E0, kText = 0xFFFFFFFF, kLine = 0xFF000000;

// A frame of a layout in layout units.
struct Frame {
    double left, top, width, height;
    QRgb fill;
};

// Every pixel of the miniature against the layout: a pixel whose centre lies well inside a frame
// (shifted by `shift` units) has that frame's fill, one well outside every frame the page's grey;
// the pixels along the edges are the outline's, checked on their own.
void ExpectShows(const QImage& mini, const std::vector<Frame>& frames, double shift, double pageWidth, double pageHeight) {
    const double perX = mini.width() / pageWidth, perY = mini.height() / pageHeight;
    int checked = 0;
    for (int y = 0; y < mini.height(); ++y)
        for (int x = 0; x < mini.width(); ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            QRgb expected = kPage;
            bool nearEdge = false;
            for (const Frame& f : frames) {
                const double l = (f.left + shift) * perX, r = (f.left + shift + f.width) * perX;
                const double t = f.top * perY, b = (f.top + f.height) * perY;
                const bool inside = cx > l + 2 && cx < r - 2 && cy > t + 2 && cy < b - 2;
                const bool outside = cx < l - 1 || cx > r + 1 || cy < t - 1 || cy > b + 1;
                if (inside) expected = f.fill, nearEdge = false;
                else if (!outside) nearEdge = true;
            }
            if (nearEdge) continue;
            ++checked;
            ASSERT_EQ(mini.pixel(x, y), expected) << x << ", " << y;
        }
    EXPECT_GT(checked, mini.width() * mini.height() * 3 / 4);
}

TEST_F(ChooserTest, EachButtonShowsItsLayoutsFramesShiftedAsItsPages) {
    // 20A4 (7886 x 5620 units, a binding margin of 262, facing pages): its miniature is 135 x 96.
    frmVendaro& main = openWith(R"(<STYLE TYPE="T"><PICTURE LEFT="0" TOP="0" WIDTH="3900" HEIGHT="2800"/>)"
                                R"(<TEXT LEFT="4000" TOP="3000" WIDTH="3000" HEIGHT="2000"/></STYLE>)"
                                R"(<STYLE TYPE="T"><PICTURE LEFT="-100" TOP="1000" WIDTH="3000" HEIGHT="3000"/>)"
                                R"(<PICTURE LEFT="2000" TOP="2000" WIDTH="3000" HEIGHT="3000"/></STYLE>)"
                                R"(<STYLE TYPE="T"><TEXT LEFT="1000" TOP="1000" WIDTH="5000" HEIGHT="3000"/></STYLE>)"
                                R"(<STYLE TYPE="T"/>)");
    ASSERT_EQ(lPageWidth, 7886);
    ASSERT_EQ(lBindingMargin, 262);
    ASSERT_TRUE(bFacingPages);
    const QSize size(135, 96);
    ASSERT_EQ(main.frmPage(0).Height(), 96);
    ASSERT_EQ(main.optStyle.Indices(), (std::vector<int>{0, 1, 2, 3, 4}));

    // All frames right of the binding: half the margin.
    const QImage first = MiniatureOf(main.optStyle(1), size);
    ExpectShows(first, {{0, 0, 3900, 2800, kPicture}, {4000, 3000, 3000, 2000, kText}}, 131, 7886, 5620);
    // The outlines lie on the boxes' outermost pixels: the picture from x 2 to 68, y 0 to 47.
    for (int y = 0; y <= 47; ++y) {
        EXPECT_EQ(first.pixel(2, y), kLine) << y;
        EXPECT_EQ(first.pixel(68, y), kLine) << y;
    }
    for (int x = 2; x <= 68; ++x) {
        EXPECT_EQ(first.pixel(x, 0), kLine) << x;
        EXPECT_EQ(first.pixel(x, 47), kLine) << x;
    }
    EXPECT_EQ(first.pixel(1, 20), kPage);
    EXPECT_EQ(first.pixel(69, 20), kPage);

    // A frame left of 0 puts the whole layout a whole margin right, the later frame covering the
    // earlier; the next layout is judged on its own frames again.
    ExpectShows(MiniatureOf(main.optStyle(2), size), {{-100, 1000, 3000, 3000, kPicture}, {2000, 2000, 3000, 3000, kPicture}},
                262, 7886, 5620);
    ExpectShows(MiniatureOf(main.optStyle(3), size), {{1000, 1000, 5000, 3000, kText}}, 131, 7886, 5620);
    // A layout without frames: the grey page alone.
    ExpectShows(MiniatureOf(main.optStyle(4), size), {}, 0, 7886, 5620);
    EXPECT_EQ(main.optStyle(4).Caption(), sStyle + QStringLiteral(" 4"));

    // On the screen the miniature lies 6 pixels right of and 7 below the button's corner.
    const QImage shown = main.optStyle(1).widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(QRect(QPoint(6, 7), size)), first);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ChooserTest, ATurnedPictureShowsAsItsOutline) {
    // 45 degrees: a diamond inside its box; 180: a plain rectangle at its own place.
    frmVendaro& main = openWith(R"(<STYLE TYPE="T"><PICTURE LEFT="1000" TOP="500" WIDTH="4243" HEIGHT="4243" ROTATION="45" WIDTH2="3000" HEIGHT2="3000"/></STYLE>)"
                                R"(<STYLE TYPE="T"><PICTURE LEFT="1000" TOP="1000" WIDTH="3000" HEIGHT="2000" ROTATION="180" WIDTH2="3000" HEIGHT2="2000"/></STYLE>)");
    const QSize size(135, 96);
    const QImage diamond = MiniatureOf(main.optStyle(1), size);
    // The box spans x 19 to 93 and y 9 to 81 (4243 units = 72.6 pixels); its centre is grey, its
    // corners are the page's, and the outline's corners are the middles of the box's sides.
    EXPECT_EQ(diamond.pixel(56, 45), kPicture);
    for (const QPoint corner : {QPoint(22, 12), QPoint(89, 12), QPoint(22, 78), QPoint(89, 78)})
        EXPECT_EQ(diamond.pixel(corner), kPage) << corner.x() << ", " << corner.y();
    // From each corner of the box towards its centre: the page's grey, the outline, the picture's.
    const QPoint centre(55, 45);
    for (const QPoint corner : {QPoint(19, 9), QPoint(91, 9), QPoint(19, 81), QPoint(91, 81)}) {
        QList<QRgb> seen;
        for (int k = 0; k <= 36; ++k) {
            const QPoint at = corner + (centre - corner) * k / 36;
            if (seen.isEmpty() || seen.back() != diamond.pixel(at)) seen << diamond.pixel(at);
        }
        EXPECT_EQ(seen, (QList<QRgb>{kPage, kLine, kPicture})) << corner.x() << ", " << corner.y();
    }
    // Rule B: a half turn keeps the binding shift of facing pages.
    ExpectShows(MiniatureOf(main.optStyle(2), size), {{1000, 1000, 3000, 2000, kPicture}}, 131, 7886, 5620);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
