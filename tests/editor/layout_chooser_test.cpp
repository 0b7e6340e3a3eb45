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
#include "support/modal_windows.h"
#include "catalogue/new_album.h"
#include "document/album_documents.h"
#include "document/undo_stack.h"
#include "platform/ui/menu.h"

#include <algorithm>

#include <QDir>
#include <QImage>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

class ChooserTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        addShippedSections({"[frmStyleStandard]"}, "sStyle=Layout");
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

TEST_F(ChooserTest, AThemesButtonsAreNumberedAmongItsLayoutsAndShowItsThumbnails) {
    frmVendaro& main = loadSized();
    QDir(dir.path()).mkpath(QStringLiteral("Foregrounds/Sea/BlueT"));
    // Three layouts drawn, the calendar template between them without a number, one theme layout.
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Sea/Layouts.xml")),
              R"(<LAYOUTS><STYLE NAME="a"><PICTURE LEFT="0" TOP="0" WIDTH="3000" HEIGHT="3000"/></STYLE>)"
              R"(<FIXED_STYLE NAME="cells"/><STYLE NAME="b"/><STYLE NAME="c"/>)"
              R"(<LAYOUT THEME="Sea_Blue" NAME="d"/><LAYOUT THEME="Sea_Red" NAME="other variant"/></LAYOUTS>)");
    // A thumbnail twice the miniature's size (135 x 96), red but for a blue band at its bottom.
    std::vector<uint8_t> bands(270 * 192, 0);
    std::fill(bands.begin() + 270 * 144, bands.end(), 1);
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Sea/BlueT/04.gif")),
              testsupport::IndexedGif(270, 192, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, bands, false));
    ASSERT_TRUE(openDocument(QStringLiteral("Sea"), R"(<ALBUM PAGETYPE="24A4" COVER="W" VERSION="3.7v" THEME="Sea_Blue">)"
                                                    R"(<PAGE NR="1"/><PAGE NR="2"/></ALBUM>)"));
    ASSERT_TRUE(bTheme);
    main.RebuildStyles();

    ASSERT_EQ(main.optStyle.Indices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(StyleButtonCount(), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(main.optStyle(i).Caption(), sStyle + u' ' + QString::number(i));
        EXPECT_TRUE(main.optStyle(i).Visible());
    }
    // Button i stands for the i-th layout, past the template.
    const char* names[] = {"a", "b", "c", "d"};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(platform::Attr(StyleOfButton(i), "NAME"), QLatin1String(names[i - 1]));
    EXPECT_EQ(EntryOfButton(2), 3);
    EXPECT_FALSE(StyleOfButton(5));
    // Button 4 shows the theme's thumbnail 04.gif, not a drawn miniature: the whole of it, scaled
    // into the miniature where a drawn one stands, its bottom band at the miniature's bottom.
    ASSERT_EQ(main.optStyle(4).Picture().size(), main.optStyle(1).Picture().size());
    const QImage thumbnail = MiniatureOf(main.optStyle(4), {135, 96});
    for (const QPoint at : {QPoint(2, 2), QPoint(67, 10), QPoint(132, 60), QPoint(67, 68)})
        EXPECT_EQ(thumbnail.pixel(at), qRgb(255, 0, 0)) << at.x() << ", " << at.y();
    for (const QPoint at : {QPoint(2, 76), QPoint(67, 85), QPoint(132, 93), QPoint(67, 95)})
        EXPECT_EQ(thumbnail.pixel(at), qRgb(0, 0, 255)) << at.x() << ", " << at.y();
    EXPECT_EQ(MiniatureOf(main.optStyle(1), {135, 96}).pixel(20, 20), kPicture);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // A thumbnail that is missing is told; its button keeps its caption.
    QFile::remove(dir.filePath(QStringLiteral("Foregrounds/Sea/BlueT/04.gif")));
    main.RebuildStyles();
    EXPECT_EQ(errors, QStringList{QStringLiteral("53 modGlobal:CreateStyleThumbs")});
    EXPECT_TRUE(main.optStyle(4).Picture().isNull());
    EXPECT_EQ(main.optStyle(4).Caption(), sStyle + QStringLiteral(" 4"));
    EXPECT_TRUE(main.optStyle(4).Visible());
}

TEST(LayoutStripGrid, ButtonsInRowsAsWideAsThePane) {
    const struct {
        int pane, scrollBar, w, h, n;
        layoutstrip::Grid grid;
    } cases[] = {
        {3 * 100 + 17 + 40, 17, 100, 120, 7, {3, 300, 360}}, // 7 layouts in 3 columns: 3 rows
        {3 * 100 + 17, 17, 100, 120, 6, {3, 300, 240}},      // exactly 3 columns
        {100 + 16, 17, 100, 120, 7, {}},                     // narrower than a button and the bar
        {500, 17, 0, 120, 7, {}},                            // a template without width
        {500, 17, 100, 120, 0, {4, 400, 120}},               // no layout: one row
    };
    for (const auto& c : cases) {
        const layoutstrip::Grid g = layoutstrip::GridFor(c.pane, c.scrollBar, c.w, c.h, c.n);
        EXPECT_EQ(g.columns, c.grid.columns) << c.pane << " " << c.n;
        EXPECT_EQ(g.sheetWidth, c.grid.sheetWidth) << c.pane << " " << c.n;
        EXPECT_EQ(g.sheetHeight, c.grid.sheetHeight) << c.pane << " " << c.n;
    }
}

TEST_F(ChooserTest, TheStripArrangesItsButtonsInAGridAndScrollsByRows) {
    QByteArray seven;
    for (int i = 0; i < 7; ++i) seven += R"(<STYLE TYPE="T"/>)";
    frmVendaro& main = openWith(seven);
    const int w = int(main.optStyle(0).Width()), h = int(main.optStyle(0).Height());
    ASSERT_EQ(w, 147);
    ASSERT_EQ(h, 124);
    // Room for three columns and the scroll bar, two rows tall.
    const int vsb = int(main.vsbStyle->Width());
    main.picStyles->MoveTwips(0, 0, (3 * w + vsb + 10) * 15, (2 * h + 20) * 15);
    const int inner = int(main.picStyles->ScaleHeight());
    main.ArrangeStyles();
    const QPoint at[] = {{0, 0}, {w, 0}, {2 * w, 0}, {0, h}, {w, h}, {2 * w, h}, {0, 2 * h}};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(QPoint(int(main.optStyle(i).Left()), int(main.optStyle(i).Top())), at[i - 1]) << i;
    EXPECT_EQ(main.picSlideStyle->Width(), 3 * w);
    EXPECT_EQ(main.picSlideStyle->Height(), 3 * h);
    EXPECT_TRUE(main.vsbStyle->Enabled());
    EXPECT_EQ(main.vsbStyle->Max(), 3 * h - inner);
    EXPECT_EQ(main.vsbStyle->SmallChange(), h);
    EXPECT_EQ(main.vsbStyle->LargeChange(), inner);
    const int max = main.vsbStyle->Max();
    main.vsbStyle->SetValue(max);
    EXPECT_EQ(main.picSlideStyle->Top(), -max);

    // Too narrow for a button beside the bar: nothing moves, the bar keeps its settings.
    main.picStyles->MoveTwips(0, 0, (w + vsb - 5) * 15, (2 * h + 20) * 15);
    main.ArrangeStyles();
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(QPoint(int(main.optStyle(i).Left()), int(main.optStyle(i).Top())), at[i - 1]) << i;
    EXPECT_EQ(main.vsbStyle->Value(), max);
    EXPECT_EQ(main.vsbStyle->Max(), max);

    // A sheet exactly as tall as the pane: no range, yet the bar stays on.
    main.picStyles->MoveTwips(0, 0, (3 * w + vsb + 10) * 15, (3 * h + 4) * 15);
    ASSERT_EQ(int(main.picStyles->ScaleHeight()), 3 * h) << "the pane's border takes two pixels each side";
    main.ArrangeStyles();
    EXPECT_EQ(main.vsbStyle->Max(), 0);
    EXPECT_TRUE(main.vsbStyle->Enabled());

    // No layout at all: one row, and the bar off in a pane taller than that.
    writeLibrary({});
    main.picStyles->MoveTwips(0, 0, (3 * w + vsb + 10) * 15, (2 * h + 20) * 15);
    main.RebuildStyles();
    EXPECT_EQ(main.optStyle.Indices(), std::vector<int>{0});
    EXPECT_EQ(main.picSlideStyle->Width(), 3 * w);
    EXPECT_EQ(main.picSlideStyle->Height(), h);
    EXPECT_FALSE(main.vsbStyle->Enabled());
    EXPECT_EQ(main.vsbStyle->Max(), 0);
}

// A 24-page photo book whose pages 3 and 10 hold a text; the others an empty picture frame only.
QByteArray BookWithTwoFilledPages() {
    QByteArray xml = R"(<ALBUM PAGETYPE="24A4" COVER="B" VERSION="3.7v">)";
    for (int p = 1; p <= 24; ++p) {
        xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">";
        xml += p == 3 || p == 10 ? R"(<TEXT LEFT="100" TOP="100" WIDTH="800" HEIGHT="200">Kept</TEXT>)"
                                 : R"(<PICTURE FILE="" LEFT="5" TOP="5" WIDTH="50" HEIGHT="50"/>)";
        xml += "</PAGE>";
    }
    return xml + "</ALBUM>";
}

// The layouts of the book: the calendar template first (no button), then two layouts.
constexpr const char* kBookLayouts = R"(<FIXED_STYLE TYPE="T" NAME="cells"/>)"
                                     R"(<STYLE TYPE="T"><PICTURE LEFT="100" TOP="100" WIDTH="1000" HEIGHT="1000"/></STYLE>)"
                                     R"(<STYLE TYPE="T"><PICTURE LEFT="200" TOP="200" WIDTH="2000" HEIGHT="2000"/>)"
                                     R"(<TEXT LEFT="300" TOP="3000" WIDTH="2000" HEIGHT="500"/></STYLE>)";

class StandardLayoutTest : public ChooserTest {
protected:
    frmVendaro& openBook() {
        frmVendaro& main = loadSized();
        EXPECT_TRUE(openDocument(QStringLiteral("Book"), BookWithTwoFilledPages()));
        writeLibrary(kBookLayouts);
        main.RebuildStyles();
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        bSaved = true;
        stackBefore = iStack;
        errors.clear();
        return main;
    }
    // The pages that hold the second layout's frames (a 2000-unit picture at TOP 200 and a text; its
    // LEFT moves by the binding margin on right-hand pages).
    static std::vector<int> PagesLaidOut() {
        std::vector<int> pages;
        int p = 0;
        for (const pugi::xml_node& page : domAlbum.documentElement().children()) {
            ++p;
            const pugi::xml_node first = page.first_child();
            if (platform::Attr(first, "TOP") == u"200" && platform::Attr(first, "WIDTH") == u"2000" &&
                QLatin1String(first.next_sibling().name()) == u"TEXT" &&
                !first.next_sibling().next_sibling())
                pages.push_back(p);
        }
        return pages;
    }
    static std::vector<int> AllBut(std::initializer_list<int> kept, int pages = 24) {
        std::vector<int> v;
        for (int p = 1; p <= pages; ++p)
            if (std::find(kept.begin(), kept.end(), p) == kept.end()) v.push_back(p);
        return v;
    }
    int stackBefore = 0;
};

TEST_F(StandardLayoutTest, TheDialogFromTheEditMenuLaysOutEveryEmptyPageWithTheChosenLayout) {
    frmVendaro& main = openBook();
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuStandardStyle"))->Enabled());
    dialogtest::OpenFromMenu<frmStyleStandard>(main, "mnuStandardStyle", [&](frmStyleStandard& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Standard Layout"));
        EXPECT_EQ(d.lblStyle->Caption(), QStringLiteral("Choose a layout for all pages that are still empty:"));
        EXPECT_EQ(d.cmdOK->Caption(), QStringLiteral("OK"));
        // The dialog's own strip: the same layouts, looking as in the main window.
        ASSERT_EQ(d.optStyle.Indices(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(d.optStyle(2).Picture(), main.optStyle(2).Picture());
        EXPECT_EQ(d.optStyle(2).ToolTipText(), QStringLiteral("Double-click to use this layout"));
        EXPECT_EQ(d.optStyle(2).Caption(), QStringLiteral("Layout 2"));
        EXPECT_TRUE(d.cmdOK->Enabled()) << "no longer busy";
        d.optStyle(2).SetValue(true);
        d.cmdOK->Press();
    });
    EXPECT_EQ(PagesLaidOut(), AllBut({3, 10})) << "22 pages laid out";
    for (int p : {3, 10}) EXPECT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), p - 1).first_child(), "LEFT"), u"100");
    EXPECT_EQ(iStack, stackBefore + 1) << "one undo step";
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // One undo brings every page back.
    main.Menu(QStringLiteral("mnuUndo"))->Click();
    EXPECT_TRUE(PagesLaidOut().empty());
}

TEST_F(StandardLayoutTest, CancelOrOkWithoutAChoiceChangesNothingAndADoubleClickAppliesAtOnce) {
    frmVendaro& main = openBook();
    dialogtest::OpenFromMenu<frmStyleStandard>(main, "mnuStandardStyle", [](frmStyleStandard& d) {
        d.optStyle(1).SetValue(true);
        d.cmdCancel->Press();
    });
    dialogtest::OpenFromMenu<frmStyleStandard>(main, "mnuStandardStyle", [](frmStyleStandard& d) { d.cmdOK->Press(); });
    EXPECT_TRUE(PagesLaidOut().empty());
    EXPECT_EQ(iStack, stackBefore);
    EXPECT_TRUE(bSaved);

    dialogtest::OpenFromMenu<frmStyleStandard>(main, "mnuStandardStyle", [](frmStyleStandard& d) {
        ASSERT_TRUE(d.optStyle(2).DblClick);
        d.optStyle(2).DblClick();
    });
    EXPECT_EQ(PagesLaidOut(), AllBut({3, 10}));
    EXPECT_FALSE(frmStyleStandard::Instance().IsLoaded());
}

TEST_F(StandardLayoutTest, ThePopUpItemsApplyThePressedLayoutToTheirShare) {
    frmVendaro& main = openBook();
    // The right button on layout button 2 picks it and shows the pop-up.
    const auto press = [&](int button) {
        platform::SetPopupMenuHook([](platform::MenuItem&) {});
        main.optStyle_MouseDown(int16_t(button), platform::vbRightButton, 0, 0, 0);
        platform::SetPopupMenuHook({});
        EXPECT_EQ(main.iSelStyle, button);
    };
    press(2);
    ASSERT_TRUE(main.Menu(QStringLiteral("mnuSetStandardStyle"))->Visible());
    main.Menu(QStringLiteral("mnuSetStandardStyle"))->Trigger();
    EXPECT_EQ(PagesLaidOut(), AllBut({3, 10}));
    EXPECT_EQ(iStack, stackBefore + 1);

    // A folded card of 8 pages (two cards): each item takes one page of every card.
    struct Case {
        const char* item;
        std::vector<int> pages;
    } cases[] = {
        {"mnuSetStandardRStyle", {1, 5}},
        {"mnuSetStandardLeftStyle", {2, 6}},
        {"mnuSetStandardRightStyle", {3, 7}},
        {"mnuSetStandardVStyle", {4, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QByteArray card = R"(<ALBUM PAGETYPE="CRD4" COVER="" VERSION="3.7v">)";
        for (int p = 1; p <= 8; ++p) card += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
        ASSERT_TRUE(openDocument(QStringLiteral("Card"), card + "</ALBUM>"));
        ASSERT_EQ(iPages, 8);
        writeLibrary(kBookLayouts);
        main.RebuildStyles();
        press(2);
        ASSERT_TRUE(main.Menu(QString::fromLatin1(c.item))->Visible());
        main.Menu(QString::fromLatin1(c.item))->Trigger();
        EXPECT_EQ(PagesLaidOut(), c.pages);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(StandardLayoutTest, WhenEveryPageHasContentNoPageIsTouchedYetItIsOneUndoStep) {
    frmVendaro& main = loadSized();
    // Every page holds a text with text.
    ASSERT_TRUE(open(QStringLiteral("Full"), writeAlbum(QStringLiteral("Full"), QStringLiteral("24A4"), QStringLiteral("B"), 6)));
    writeLibrary(kBookLayouts);
    main.RebuildStyles();
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    bSaved = true;
    const int before = iStack;
    platform::SetPopupMenuHook([](platform::MenuItem&) {});
    main.optStyle_MouseDown(2, platform::vbRightButton, 0, 0, 0);
    platform::SetPopupMenuHook({});
    main.Menu(QStringLiteral("mnuSetStandardStyle"))->Trigger();
    EXPECT_TRUE(PagesLaidOut().empty());
    for (const pugi::xml_node& page : domAlbum.documentElement().children())
        EXPECT_EQ(QLatin1String(page.first_child().name()), u"TEXT");
    EXPECT_EQ(iStack, before + 1);
    EXPECT_FALSE(bSaved);
}

TEST_F(StandardLayoutTest, ANewAlbumOpensTheDialogBeforeTheBackgrounds) {
    frmVendaro& main = loadSized();
    (void)main;
    AlbumSpec product;
    product.sPageType = QStringLiteral("24A4");
    product.sCover = QStringLiteral("B");
    currentAlbumSpec = DeriveAlbumSpec(product).album;
    writeLibrary(kBookLayouts);
    QStringList shown;
    testsupport::AnswerModal([&](platform::Form& f) {
        shown << f.Name();
        if (auto* d = dynamic_cast<frmStyleStandard*>(&f)) {
            ASSERT_TRUE(d->optStyle.Exists(2));
            d->optStyle(2).SetValue(true);
            d->cmdOK->Press();
        }
        if (f.IsLoaded() && f.Visible()) f.Hide();
    });
    QDir().mkpath(platform::NativePath(sAlbumsRoot + QStringLiteral("Fresh")));
    CreateAlbum(QStringLiteral("Fresh"));
    testsupport::AnswerModal({});
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.mid(0, 2), (QStringList{QStringLiteral("frmStyleStandard"), QStringLiteral("frmBackground")}));
    EXPECT_EQ(PagesLaidOut(), AllBut({}, iPages)) << "every page of the new album takes the chosen layout";
    EXPECT_FALSE(frmStyleStandard::Instance().IsLoaded());
}

} // namespace
