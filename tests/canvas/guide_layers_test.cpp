// The guide overlay and the binding marks on the real main window: laid over the page or cover part
// in view, cut to what they show, rebuilt on zoom and undo, and letting the mouse through elsewhere.
#include "../editor/main_window_fixture.h"

#include "catalogue/album_spec.h"
#include "document/save_album.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "platform/strings.h"

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// Opens small albums in the real window and probes the two layers by pixel. A test calls openAlbum
// first, then showPage or select, and only then reads sizes and regions, because the window places
// the layers for the part in view. The page and cover numbers, the zoom and the millimetre sizes
// are globals of modGlobal, so they must be read after the step that sets them.
class GuideLayersTest : public MainWindowTest {
protected:
    // The album name is the same on each call, so a test that opens several albums unloads the
    // window in between.
    frmVendaro& openAlbum(const char* pageType, const char* cover, int pages) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Guides");
        // EXPECT rather than ASSERT, since gtest's fatal checks cannot be used in a function that
        // returns a value; a failed open is reported and the test goes on with the window as it
        // is.
        EXPECT_TRUE(open(name, writeAlbum(name, QString::fromLatin1(pageType), QString::fromLatin1(cover), pages)));
        // Cleared after opening, so a later errors.empty() speaks of showing, zooming and undoing,
        // not of loading the album.
        errors.clear();
        return main;
    }
    static void select(frmVendaro& main, const char* key) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(key)));
    }
    // Passing through tab1 makes the choice of tab2 a real change even when tab2 was already
    // selected. iCurPage is set between the two, so the new number is in place when tab2 is
    // selected.
    static void showPage(frmVendaro& main, int nr) {
        select(main, "tab1");
        iCurPage = int16_t(nr);
        select(main, "tab2");
    }
    // A control with no window region gives an empty region, so a probe expecting a mark fails
    // instead of reading an absent value.
    static QRegion regionOf(const platform::Control& c) { return c.WindowRegion().value_or(QRegion()); }
    static QSize sizeOf(const platform::Control& c) { return c.widget()->size(); }
    // The canvas' outer top-left corner in the pixels of the caption's holder.
    static QPoint canvasCorner(const platform::Control& canvas, const platform::Control& caption) {
        // The canvas and the caption may have different parents, so the corner goes through global
        // coordinates instead of comparing their positions directly.
        const QWidget* holder = caption.widget()->parentWidget();
        return holder->mapFromGlobal(canvas.widget()->mapToGlobal(QPoint()));
    }
    // A distance in millimetres scaled to the pixels of a layer, halves going to the even number:
    // 5 mm of 200 mm on 500 pixels is 12.5, which gives 12.
    static int px(double mm, double ofMM, int pixels) { return platform::RoundEven(mm / ofMM * pixels); }
    // Element 0 is left out of the count even when it is visible; the counts expected in the tests
    // are those of the elements from 1 up.
    static int visibleHoles(frmVendaro& main) {
        int n = 0;
        for (int i : main.shpHole.Indices()) n += i > 0 && main.shpHole(i).Visible();
        return n;
    }
    // Both layers lie on the canvas, inside it, the guides on top and the marks right below them.
    static void expectLaidOver(frmVendaro& main, platform::PictureBox& canvas, bool holes, const std::string& what) {
        const auto* parent = static_cast<platform::Container*>(&canvas);
        EXPECT_EQ(main.frmLines->Parent(), parent) << what;
        EXPECT_TRUE(main.frmLines->Visible()) << what;
        // Qt keeps child widgets in stacking order, the last being the topmost, so back() is what
        // lies above all the other children of the canvas.
        const QObjectList& stack = canvas.ClientWidget()->children();
        EXPECT_EQ(stack.back(), main.frmLines->widget()) << what;
        const QRect inside(QPoint(0, 0), canvas.ClientWidget()->size());
        EXPECT_TRUE(QRegion(inside).contains(main.frmLines->widget()->geometry())) << what;
        EXPECT_TRUE(QRegion(QRect(QPoint(0, 0), sizeOf(*main.frmLines))).contains(regionOf(*main.frmLines).boundingRect()))
            << what;
        // With holes false the marks are not looked at, so this does not show that they are
        // hidden; a test that needs that checks it itself.
        if (!holes) return;
        EXPECT_EQ(main.frmHoles->Parent(), parent) << what;
        EXPECT_TRUE(main.frmHoles->Visible()) << what;
        // Neighbouring indexes mean that no other child can lie between the marks and the guides.
        EXPECT_EQ(stack.indexOf(main.frmHoles->widget()) + 1, stack.indexOf(main.frmLines->widget())) << what;
        // Equal geometry gives both layers the same coordinates, which lets the tests measure on
        // one and probe the other.
        EXPECT_EQ(main.frmHoles->widget()->geometry(), main.frmLines->widget()->geometry()) << what;
        const QRegion marks = regionOf(*main.frmHoles);
        // Also fails when no region was set at all, since regionOf then returns an empty one.
        EXPECT_FALSE(marks.isEmpty()) << what;
        EXPECT_TRUE(QRegion(QRect(QPoint(0, 0), sizeOf(*main.frmHoles))).contains(marks.boundingRect())) << what;
    }
};

TEST_F(GuideLayersTest, APhotoBookPageShowsItsTrimAndMarginLinesAndItsTwoHoles) {
    frmVendaro& main = openAlbum("24A4", "B", 4);
    for (const int page : {1, 2}) {
        showPage(main, page);
        platform::PictureBox& canvas = main.frmPage(page);
        const std::string what = "page " + std::to_string(page);
        expectLaidOver(main, canvas, true, what);
        const QSize size = sizeOf(*main.frmLines);
        const QRegion lines = regionOf(*main.frmLines);
        // At half height a probe meets the vertical lines and stays clear of the horizontal ones
        // near the top and bottom.
        const int mid = size.height() / 2;
        // The trim lines at the bleed inside each edge, the binding margin on the bound side.
        EXPECT_TRUE(lines.contains(QPoint(px(iBleed, iPageWidthMM, size.width()), mid))) << what;
        EXPECT_TRUE(lines.contains(QPoint(px(iPageWidthMM - iBleed, iPageWidthMM, size.width()), mid))) << what;
        const int margin = px(iBindingMarginMM, iPageWidthMM, size.width());
        // Comparing with the page number checks both ways: page 1 must have the line on the left
        // and none at the mirrored place on the right, page 2 the reverse.
        EXPECT_EQ(lines.contains(QPoint(margin, mid)), page == 1) << what;
        EXPECT_EQ(lines.contains(QPoint(size.width() - margin, mid)), page == 2) << what;
        // Together with the hits above, this shows that the region is cut to the lines and is not
        // the whole rectangle.
        EXPECT_FALSE(lines.contains(QPoint(size.width() / 2, mid))) << what;
        // Two oval holes centred in the margin strip.
        EXPECT_EQ(visibleHoles(main), 2) << what;
        const platform::Shape& hole = main.shpHole(1);
        EXPECT_EQ(hole.ShapeType(), platform::vbShapeOval);
        const QPoint centre = hole.widget()->geometry().center();
        EXPECT_TRUE(regionOf(*main.frmHoles).contains(centre)) << what;
        // With a margin of 40 on a width of 400, the centre is expected at 20 on page 1 and at 380
        // on page 2; two pixels allow for the whole-number halving and rounding.
        EXPECT_NEAR(centre.x(), page == 1 ? margin / 2 : size.width() - margin / 2, 2) << what;
        // Elsewhere the page takes the mouse.
        EXPECT_EQ(canvas.ClientWidget()->childAt(size.width() / 2, mid), nullptr) << what;
        // Over a hole the hit is the layer itself, not the shape inside it.
        EXPECT_EQ(canvas.ClientWidget()->childAt(centre), main.frmHoles->widget()) << what;
    }
    EXPECT_FALSE(main.lblFront->Visible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuideLayersTest, ZoomAndUndoRebuildTheLayersAtTheNewSize) {
    frmVendaro& main = openAlbum("24A4", "B", 4);
    showPage(main, 1);
    // Kept to show that zooming in and out again returns to exactly this width, with no rounding
    // left over.
    const int before = sizeOf(*main.frmLines).width();
    main.cmdPage_Click(7); // zoom in
    // Fatal, because the comparisons below mean nothing if the zoom did not change.
    ASSERT_GT(fZoom, 1);
    const QSize zoomed = sizeOf(*main.frmLines);
    EXPECT_GT(zoomed.width(), before);
    EXPECT_EQ(zoomed, main.frmPage(1).widget()->size());
    // The place is worked out again from the new width, so a region left over from the old zoom
    // would miss it.
    EXPECT_TRUE(regionOf(*main.frmLines).contains(QPoint(px(iBleed, iPageWidthMM, zoomed.width()), zoomed.height() / 2)));
    EXPECT_EQ(sizeOf(*main.frmHoles), zoomed);
    EXPECT_TRUE(regionOf(*main.frmHoles).contains(main.shpHole(2).widget()->geometry().center()));
    main.cmdPage_Click(8); // and out again
    EXPECT_EQ(sizeOf(*main.frmLines).width(), before);

    // Undo rebuilds the page and lays the layers over it once more.
    main.frmLines->SetVisible(false);
    // With both layers hidden beforehand, the visibility checks after the undo can pass only if
    // the undo itself shows them again.
    main.frmHoles->SetVisible(false);
    PushStack();
    DOMChanged();
    main.mnuUndo_Click();
    // The canvas is looked up after the undo rather than kept from before, as the page has been
    // rebuilt by then.
    expectLaidOver(main, main.frmPage(iCurPage), true, "after undo");
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuideLayersTest, FoldedCardsNameTheirPanelsAtZoomOneAndFlatCardsShowNothing) {
    frmVendaro& main = openAlbum("CRD7", "", 4);
    const struct {
        int page;
        const char* front;
        const char* back;
    } pages[] = {{1, "Front", "Back"}, {2, "Inside right", "Inside left"}};
    for (const auto& p : pages) {
        showPage(main, p.page);
        platform::PictureBox& canvas = main.frmPage(p.page);
        expectLaidOver(main, canvas, false, p.front);
        const QSize size = sizeOf(*main.frmLines);
        // The same spot in the middle that must be empty on a photo book page.
        EXPECT_TRUE(regionOf(*main.frmLines).contains(QPoint(size.width() / 2, size.height() / 2))) << "the fold";
        ASSERT_TRUE(main.lblFront->Visible());
        ASSERT_TRUE(main.lblBack->Visible());
        EXPECT_EQ(main.lblFront->Caption(), QString::fromLatin1(p.front));
        EXPECT_EQ(main.lblBack->Caption(), QString::fromLatin1(p.back));
        // Directly under the page, wherever it lies in the page area: the front ends at nine tenths
        // of it, the back starts at a tenth.
        const QPoint page = canvasCorner(canvas, *main.lblFront);
        // Shifted so that the canvas corner is the origin; the checks below then hold wherever the
        // page is placed in its area.
        const QRect front = main.lblFront->widget()->geometry().translated(-page), back = main.lblBack->widget()->geometry().translated(-page);
        const int wc = canvas.widget()->width();
        // QRect::right() is the last pixel inside, so one is added to get the edge: on a canvas
        // 200 wide the front ends at 180 and the back starts at 20, which makes them overlap
        // unless the texts are short enough.
        EXPECT_NEAR(front.right() + 1, 0.9 * wc, 1);
        EXPECT_NEAR(back.left(), 0.1 * wc, 1);
        EXPECT_EQ(front.top(), canvas.widget()->height());
        EXPECT_EQ(back.top(), canvas.widget()->height());
        EXPECT_FALSE(front.intersects(back));
        EXPECT_GT(front.width(), 20) << "the text is whole";
    }
    main.cmdPage_Click(7);
    EXPECT_TRUE(main.frmLines->Visible());
    EXPECT_FALSE(main.lblFront->Visible()) << "no captions once zoomed";
    EXPECT_FALSE(main.lblBack->Visible());

    main.Unload();
    frmVendaro& flat = openAlbum("CRD4", "", 4);
    showPage(flat, 1);
    EXPECT_FALSE(flat.frmLines->Visible()) << "nothing is left of the folded card's guides";
    EXPECT_FALSE(flat.lblFront->Visible());
    EXPECT_FALSE(flat.lblBack->Visible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuideLayersTest, AWireAgendaShowsItsSlotsOnPagesAndCoverParts) {
    frmVendaro& main = openAlbum("AGA5_", "WP", 4);
    EXPECT_EQ(main.shpHole(0).ShapeType(), platform::vbShapeRectangle);
    // Element 0 plus the 16 slots counted as visible below.
    EXPECT_EQ(main.shpHole.Count(), 17);
    showPage(main, 1);
    expectLaidOver(main, main.frmPage(1), true, "page");
    EXPECT_EQ(visibleHoles(main), 16);
    for (const char* part : {"tab3", "tab4"}) {
        select(main, part);
        // Read after the tab is selected, since iCurCover then names the part in view.
        platform::PictureBox& cover = main.frmCvr(iCurCover);
        EXPECT_EQ(main.frmHoles->Parent(), static_cast<platform::Container*>(&cover)) << part;
        EXPECT_TRUE(main.frmHoles->Visible()) << part;
        // The hidden guide layer still moves to the cover. expectLaidOver cannot be used here,
        // because it requires the guides to be visible.
        EXPECT_EQ(main.frmLines->Parent(), static_cast<platform::Container*>(&cover)) << part;
        EXPECT_FALSE(main.frmLines->Visible()) << "a wire cover has no guide lines";
        // Every slot lies along the binding edge of the part: the left one on odd parts.
        const QRect marks = regionOf(*main.frmHoles).boundingRect();
        const int width = sizeOf(*main.frmHoles).width();
        // The bounding rectangle spans all the slots, so a single stray one fails the check: on a
        // width of 500 they must end before 50 on an odd part, or start after 450 on an even one.
        if (iCurCover % 2 == 1) EXPECT_LT(marks.right(), width / 10) << part;
        else EXPECT_GT(marks.left(), width * 9 / 10) << part;
        EXPECT_FALSE(main.lblRidge->Visible());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(GuideLayersTest, RivetedAndSpreadCoversShowTheirSpineLinesAndMarks) {
    frmVendaro& main = openAlbum("24A4", "BP", 4);
    select(main, "tab3");
    platform::PictureBox& outside = main.frmCvr(1);
    expectLaidOver(main, outside, true, "BP outside");
    EXPECT_TRUE(main.shpRevetten(0).Visible());
    EXPECT_TRUE(main.shpRevetten(1).Visible());
    EXPECT_TRUE(regionOf(*main.frmHoles).contains(main.shpRevetten(1).widget()->geometry().center()));
    EXPECT_TRUE(main.lblRidge->Visible());
    EXPECT_EQ(main.lblRidge->Caption(), QStringLiteral("Spine"));
    select(main, "tab4");
    EXPECT_FALSE(main.shpRevetten(0).Visible());
    EXPECT_FALSE(main.frmHoles->Visible()) << "the inside part has no marks";
    EXPECT_TRUE(main.frmLines->Visible());
    // On the inside part the front caption starts at a tenth of the width, the place the back
    // caption has on a folded card.
    EXPECT_NEAR(main.lblFront->widget()->geometry().left() - canvasCorner(main.frmCvr(2), *main.lblFront).x(),
                main.frmCvr(2).widget()->width() / 10.0, 1)
        << "front and back swap";

    main.Unload();
    frmVendaro& spread = openAlbum("20B4", "SP", 20);
    showPage(spread, 20);
    expectLaidOver(spread, spread.frmPage(20), true, "last spread page");
    ASSERT_TRUE(spread.imgBarcode->Visible());
    const QRect barcode = spread.imgBarcode->widget()->geometry();
    // The cut-out is rounded from twips on its own: within a pixel of the label's inset.
    const QRect cut = regionOf(*spread.frmHoles).boundingRect(), inset = barcode.adjusted(1, 1, -1, -1);
    // Each edge is compared by itself, as comparing whole rectangles would allow no tolerance.
    for (const auto& [a, b] : {std::pair{cut.left(), inset.left()}, {cut.top(), inset.top()}, {cut.right(), inset.right()}, {cut.bottom(), inset.bottom()}})
        EXPECT_NEAR(a, b, 1);
    // The marks layer was required to be visible and not empty on this page, yet it holds no
    // holes: its region comes from the barcode.
    EXPECT_EQ(visibleHoles(spread), 0);
    showPage(spread, 19);
    // The widget's isVisible() is also false when a parent is hidden, so it tells whether the
    // barcode can be seen, not just how its own flag is set.
    EXPECT_FALSE(spread.imgBarcode->widget()->isVisible()) << "only the last page carries it";
    select(spread, "tab3");
    expectLaidOver(spread, spread.frmCvr(1), true, "spread cover");
    EXPECT_TRUE(spread.imgBarcode->Visible());
    EXPECT_FALSE(spread.imgCvrNr->Visible());
    EXPECT_TRUE(errors.empty());
}

// Every family's marks and lines stay on its page, on the first and the last page.
TEST_F(GuideLayersTest, EveryFamilysMarksLieInsideItsPages) {
    const struct {
        const char* pageType;
        const char* cover;
        int pages;
        int holes;
    } albums[] = {{"24A4", "B", 4, 2}, {"24A4", "WP", 4, 16}, {"AGA4_", "WP", 4, 23}, {"KAL", "", 13, 25},
                  {"KALP", "", 13, 21}, {"20A7R", "", 4, 1}, {"10A7", "", 4, 1}, {"20PSA4", "", 4, 36}};
    for (const auto& a : albums) {
        frmVendaro& main = openAlbum(a.pageType, a.cover, a.pages);
        // An album of 4 pages gives an odd and an even page, while one of 13 gives two odd ones.
        for (const int page : {1, a.pages}) {
            showPage(main, page);
            const std::string what = std::string(a.pageType) + " page " + std::to_string(page);
            expectLaidOver(main, main.frmPage(page), true, what);
            EXPECT_EQ(visibleHoles(main), a.holes) << what;
        }
        EXPECT_TRUE(errors.empty()) << a.pageType;
        // Set before Unload so that the window closes with nothing marked as unsaved, and the loop
        // can go on to the next album.
        modGlobal::bSaved = true;
        main.Unload();
    }
}

// Every riveted cover family shows both its parts. Where the catalogue sizes the part, its spine
// lines and rivets lie on it; a stored album of a format it gives no riveted cover opens its parts
// without them (they are placed in millimetres of the part), and its captions still name the panels.
TEST_F(GuideLayersTest, EveryRivetedCoverShowsItsPartsWithTheGuidesItsSizeAllows) {
    const struct {
        const char* pageType;
        bool sized;
    } albums[] = {{"24A3", true},   {"24A3PRO", true},   {"24A4PRO", true}, {"24A5", true},  {"20LUX", true},
                  {"20LUXPRO", true}, {"20LUX2", true}, {"20PSLUX", false}, {"15LUX3_2", false}, {"20B4", false}};
    for (const auto& a : albums) {
        frmVendaro& main = openAlbum(a.pageType, "BP", 4);
        for (const int part : {1, 2}) {
            select(main, part == 1 ? "tab3" : "tab4");
            const std::string what = std::string(a.pageType) + " part " + std::to_string(part);
            platform::PictureBox& canvas = main.frmCvr(part);
            ASSERT_TRUE(canvas.Visible()) << what;
            EXPECT_TRUE(main.lblRidge->Visible()) << what;
            EXPECT_EQ(main.lblRidge->Caption(), QStringLiteral("Spine")) << what;
            // The caption checks above hold for both kinds of album. An unsized part stops here,
            // as its spine lines and rivets have no place to be probed.
            if (!a.sized) {
                EXPECT_FALSE(main.frmLines->Visible()) << what;
                EXPECT_FALSE(main.frmHoles->Visible()) << what;
                EXPECT_FALSE(main.shpRevetten(0).Visible()) << what;
                continue;
            }
            // Rivets belong to the outside part; on part 2 the rivet shapes must be hidden, while
            // the spine lines are still expected.
            const bool rivets = part == 1;
            expectLaidOver(main, canvas, rivets, what);
            for (const int spine : {5, 6}) {
                const QRect line = main.linLine(spine).widget()->geometry();
                EXPECT_TRUE(main.linLine(spine).Visible()) << what;
                // The line's own geometry gives the probe, so this checks that the region was cut
                // where the line really lies, without repeating the millimetre sums.
                EXPECT_TRUE(regionOf(*main.frmLines).contains(line.center())) << what << " line " << spine;
            }
            EXPECT_EQ(main.shpRevetten(0).Visible(), rivets) << what;
            EXPECT_EQ(main.shpRevetten(1).Visible(), rivets) << what;
            if (rivets) {
                for (const int k : {0, 1})
                    EXPECT_TRUE(regionOf(*main.frmHoles).contains(main.shpRevetten(k).widget()->geometry().center())) << what;
            }
        }
        EXPECT_TRUE(errors.empty()) << a.pageType;
        modGlobal::bSaved = true;
        main.Unload();
    }
}

} // namespace
