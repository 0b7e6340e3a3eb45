// The frame rules on pages and cover parts: texts clear of the trim, pictures pulled onto an edge or
// pushed clear of it, sizes stepped, spread albums' open edges, folded cards and photo covers only
// kept inside; the same rules for document elements in layout units; and nothing ever left hanging
// over an edge, for any product.
#include "canvas/frame_clamps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace frameclamps {

// Placed in the namespace of Rect so that argument-dependent lookup finds it, both in the messages
// below and when GoogleTest prints a value.
std::ostream& operator<<(std::ostream& o, const Rect& r) {
    return o << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}
// Lets a failed EXPECT_EQ on element rectangles print their numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const ElementRect& r) {
    return o << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}

} // namespace frameclamps

namespace {

using namespace frameclamps;
using K = FrameKind;

// A4 landscape, bleed 3 mm, 301 x 214 mm, shown at 50 twips a millimetre: bx = by = 150.
modGlobal::AlbumSpec A4(const char* cover = "WP", const char* format = "A4") {
    // Base album for the tests. They vary the cover and format by argument and change single
    // fields on the returned copy, such as the card flag or the cover's edge distance.
    modGlobal::AlbumSpec a;
    a.sCover = QString::fromLatin1(cover);
    a.sFormat = QString::fromLatin1(format);
    a.iBleed = 3;
    a.iPageWidthMM = 301;
    a.iPageHeightMM = 214;
    // Layout units: 7886 over 301 mm is about 26.199 a millimetre across, and 5620 over 214 mm
    // about 26.262 down. The 3 mm bleed is therefore not a whole number of units, which the
    // element tests make use of.
    a.lPageWidth = 7886;
    a.lPageHeight = 5620;
    return a;
}
// 301 mm x 50 = 15050 and 214 mm x 50 = 10700 twips. `zoom` scales the shown size only, while the
// margins still come from the album's millimetres. The page number matters for spread albums,
// where even and odd pages differ.
FrameMeasures A4Page(const modGlobal::AlbumSpec& a, int page = 1, double zoom = 1) {
    return MeasuresOf(15050 * zoom, 10700 * zoom, 15050 * zoom, 10700 * zoom, PageMargins(a, page));
}

// One frame before and after clamping, in twips, as left, top, width, height; `what` names the row
// in a failure message.
struct FrameCase {
    const char* what;
    K kind;
    Rect in, out;
};

// The tolerance covers floating point noise only, as in a height of 10000 / 12. It is far too
// small to hide a frame that is one twip off.
bool Near(const Rect& a, const Rect& b) {
    const auto close = [](double x, double y) { return std::abs(x - y) < 1e-9; };
    return close(a.left, b.left) && close(a.top, b.top) && close(a.width, b.width) && close(a.height, b.height);
}

// Runs the whole table against one set of measures. The check is not fatal, so one wrong row does
// not hide the others.
void expectClamped(const FrameCase* begin, const FrameCase* end, const FrameMeasures& m) {
    for (const FrameCase* c = begin; c != end; ++c) {
        const Rect r = ClampFrame(c->in, c->kind, m);
        EXPECT_TRUE(Near(r, c->out)) << c->what << ": " << r << ", not " << c->out;
    }
}

TEST(FrameClampsTest, PageFramesKeepTheTextMarginsAndPullOrPushPictures) {
    // The limits follow from a 15050 x 10700 page and margins of 150. The right edge pulls from
    // 15050 - 150 = 14900 on, and its safety line is 15050 - 300 = 14750. A text may be 15050 - 4
    // x 150 = 14450 wide and 10700 - 600 = 10100 high. Most limits are tried at the value itself
    // and one twip beside it, because a changed comparison would show only there.
    const FrameCase cases[] = {
        // texts: 14450 x 10100 at most, left and top at least 300, right at most 14750, bottom 10400
        {"text larger than the page", K::Text, {0, 0, 20000, 12000}, {300, 300, 14450, 10100}},
        {"text left of the safety line", K::Text, {299, 1000, 1000, 500}, {300, 1000, 1000, 500}},
        {"text on the safety line stays", K::Text, {300, 300, 1000, 500}, {300, 300, 1000, 500}},
        {"text over the right safety line", K::Text, {14000, 1000, 1000, 500}, {13750, 1000, 1000, 500}},
        {"text over the bottom safety line", K::Text, {1000, 10000, 1000, 600}, {1000, 9800, 1000, 600}},
        // pictures: pulled onto an edge within 150, pushed to the safety line within 300
        {"left at bx goes onto the edge", K::Picture, {150, 1000, 1000, 1000}, {0, 1000, 1000, 1000}},
        {"left past bx goes to the safety line", K::Picture, {151, 1000, 1000, 1000}, {300, 1000, 1000, 1000}},
        {"left below 2bx goes to the safety line", K::Picture, {299, 1000, 1000, 1000}, {300, 1000, 1000, 1000}},
        {"left at 2bx stays", K::Picture, {300, 1000, 1000, 1000}, {300, 1000, 1000, 1000}},
        {"right at 14900 goes onto the edge", K::Picture, {13900, 1000, 1000, 1000}, {14050, 1000, 1000, 1000}},
        {"right below 14900 goes to 14750", K::Picture, {13899, 1000, 1000, 1000}, {13750, 1000, 1000, 1000}},
        {"right at 14750 stays", K::Picture, {13750, 1000, 1000, 1000}, {13750, 1000, 1000, 1000}},
        {"bottom at 10550 goes onto the edge", K::Picture, {1000, 9550, 1000, 1000}, {1000, 9700, 1000, 1000}},
        {"bottom below 10550 goes to 10400", K::Picture, {1000, 9549, 1000, 1000}, {1000, 9400, 1000, 1000}},
        {"top at by goes onto the edge", K::Picture, {1000, 150, 1000, 1000}, {1000, 0, 1000, 1000}},
        {"top past by goes to the safety line", K::Picture, {1000, 151, 1000, 1000}, {1000, 300, 1000, 1000}},
        // widths: 14900 or more the page, 14600 to 14900 less one margin a side, 14450 to 14600 less two
        {"width 14900 is the page", K::Picture, {0, 1000, 14900, 1000}, {0, 1000, 15050, 1000}},
        {"width 14600 steps to 14750", K::Picture, {0, 1000, 14600, 1000}, {0, 1000, 14750, 1000}},
        {"width 14599 steps to 14450", K::Picture, {0, 1000, 14599, 1000}, {0, 1000, 14450, 1000}},
        {"width 14449 stays", K::Picture, {0, 1000, 14449, 1000}, {0, 1000, 14449, 1000}},
        {"height 10550 is the page", K::Picture, {1000, 0, 1000, 10550}, {1000, 0, 1000, 10700}},
        {"height 10250 steps to 10400", K::Picture, {1000, 0, 1000, 10250}, {1000, 0, 1000, 10400}},
        {"turned picture: no size step", K::RotatedPicture, {0, 1000, 14600, 1000}, {0, 1000, 14600, 1000}},
        {"turned picture still moves", K::RotatedPicture, {151, 1000, 1000, 1000}, {300, 1000, 1000, 1000}},
        // the pull runs before the size step
        {"left 100, 14600 wide", K::Picture, {100, 1000, 14600, 1000}, {0, 1000, 14750, 1000}},
        {"plain picture wider than the page", K::Picture, {0, 1000, 16000, 1000}, {0, 1000, 15050, 1000}},
    };
    expectClamped(std::begin(cases), std::end(cases), A4Page(A4()));
}

TEST(FrameClampsTest, NoFrameEndsOverAnEdgeAfterTheSizeSteps) {
    // In the first row left 100 is pulled to 0, the right edge at 14800 is then pushed back to
    // 14750, which puts left at -50, and the step makes the width 14750. The final move inside
    // gives left 0. In the second row the right edge 15000 is pulled to 15050, so left becomes
    // 450; the step to 14750 would then end at 15200, and the frame moves back to 300. The third
    // row is scaled by 15050 / 16000 = 0.940625.
    const FrameCase cases[] = {
        // the rules alone leave it 50 twips over the left edge, its right edge on 14700
        {"left 100, 14800 wide", K::Picture, {100, 1000, 14800, 1000}, {0, 1000, 14750, 1000}},
        // a step that widens a frame standing near the right edge
        {"widened by its step", K::Picture, {400, 1000, 14600, 1000}, {300, 1000, 14750, 1000}},
        // never resized by the rules, so fitted into the page with its proportions
        {"turned picture wider than the page", K::RotatedPicture, {0, 0, 16000, 1000}, {0, 0, 15050, 940.625}},
    };
    expectClamped(std::begin(cases), std::end(cases), A4Page(A4()));
}

TEST(FrameClampsTest, SpreadAlbumsLeaveTheEdgeThatRunsOnOpen) {
    // On an even page the left edge is open, so a text may start at 0 and be 15050 - 300 = 14750
    // wide, and a picture at 100 is not pulled. Open does not mean unlimited: a left of -100 still
    // comes back to 0.
    const FrameCase even[] = {
        {"text may touch the open left edge", K::Text, {0, 1000, 1000, 500}, {0, 1000, 1000, 500}},
        {"text may take the bleed's width", K::Text, {0, 1000, 16000, 500}, {0, 1000, 14750, 500}},
        {"picture near the open edge stays", K::Picture, {100, 1000, 1000, 1000}, {100, 1000, 1000, 1000}},
        {"the closed right edge still pulls", K::Picture, {13900, 1000, 1000, 1000}, {14050, 1000, 1000, 1000}},
        {"the page box still holds", K::Picture, {-100, 1000, 1000, 1000}, {0, 1000, 1000, 1000}},
    };
    expectClamped(std::begin(even), std::end(even), A4Page(A4("SP"), 2));
    // On an odd page the right edge is open, but the sides are not simply swapped: a text that is
    // too wide is still cut to 14450 and starts at 300.
    const FrameCase odd[] = {
        {"text may touch the open right edge", K::Text, {14050, 1000, 1000, 500}, {14050, 1000, 1000, 500}},
        {"but keeps the narrow width", K::Text, {0, 1000, 16000, 500}, {300, 1000, 14450, 500}},
        {"picture near the open edge stays", K::Picture, {13950, 1000, 1000, 1000}, {13950, 1000, 1000, 1000}},
        {"the closed left edge still pulls", K::Picture, {100, 1000, 1000, 1000}, {0, 1000, 1000, 1000}},
    };
    expectClamped(std::begin(odd), std::end(odd), A4Page(A4("SP"), 3));
    // Double-width formats have no open edge.
    const FrameCase wide[] = {{"closed left edge", K::Text, {0, 1000, 1000, 500}, {300, 1000, 1000, 500}}};
    // The same cover type and an even page as in the first table, yet the text is pushed to 300,
    // so the format alone closes the edge.
    expectClamped(std::begin(wide), std::end(wide), A4Page(A4("SP", "A4_2"), 2));
}

TEST(FrameClampsTest, FoldedCardsAndPhotoCoversOnlyKeepFramesInside) {
    modGlobal::AlbumSpec card = A4("", "CRD5");
    // The flag has to be set by hand, as A4() fills in only the format name.
    card.bFourPanelCard = true;
    // Without pull or safety line, only the page box counts. A right edge of 15500 moves left to
    // 15050 - 1000 = 14050, and a width of 30100 is halved to fit, which halves the height from
    // 2000 to 1000 too.
    const FrameCase cases[] = {
        {"picture 1 mm inside the edge stays", K::Picture, {50, 50, 1000, 1000}, {50, 50, 1000, 1000}},
        {"text touching the edge stays", K::Text, {0, 0, 1000, 500}, {0, 0, 1000, 500}},
        {"partly outside comes inside", K::Picture, {14500, -200, 1000, 1000}, {14050, 0, 1000, 1000}},
        {"wider than the page is fitted", K::Text, {-500, 0, 30100, 2000}, {0, 0, 15050, 1000}},
    };
    expectClamped(std::begin(cases), std::end(cases), A4Page(card));
    // A photo cover part of 500 x 250 mm at 20 twips a millimetre.
    const FrameMeasures photo = MeasuresOf(10000, 5000, 10000, 5000, CoverMargins(A4("WP"), 500, 250));
    // A width of 12000 on a part 10000 wide is scaled by 10 / 12, and the height follows to about
    // 833.3. Frames keep such fractions; only document elements are rounded.
    const FrameCase onPhoto[] = {
        {"picture 1 mm inside the edge stays", K::Picture, {20, 20, 1000, 1000}, {20, 20, 1000, 1000}},
        {"text touching the edge stays", K::Text, {0, 0, 1000, 500}, {0, 0, 1000, 500}},
        {"partly outside comes inside", K::Picture, {9500, -200, 1000, 1000}, {9000, 0, 1000, 1000}},
        {"a frame wider than the part is fitted", K::Picture, {-100, 0, 12000, 1000}, {0, 0, 10000, 10000.0 / 12}},
    };
    expectClamped(std::begin(onPhoto), std::end(onPhoto), photo);
}

TEST(FrameClampsTest, MarginsAreTheSameMillimetresAtEveryZoom) {
    // The frames are chosen to meet the pull, the push, the size step and the text limits.
    const Rect frames[] = {{100, 160, 1000, 1000}, {200, 200, 14600, 1000}, {13899, 9549, 1000, 1000}, {0, 0, 20000, 12000}};
    for (const K kind : {K::Text, K::Picture, K::RotatedPicture})
        for (const Rect& f : frames) {
            const Rect at1 = ClampFrame(f, kind, A4Page(A4(), 1, 1));
            // Everything is doubled, so the result must be doubled too. If the margins were a
            // fixed number of twips, a left of 100 would become 200, lie past 150 and go to the
            // safety line instead of the edge.
            const Rect at2 = ClampFrame({f.left * 2, f.top * 2, f.width * 2, f.height * 2}, kind, A4Page(A4(), 1, 2));
            EXPECT_TRUE(Near(at2, {at1.left * 2, at1.top * 2, at1.width * 2, at1.height * 2})) << f << " kind " << int(kind);
        }
}

TEST(FrameClampsTest, SpreadCoverPartsKeepTheirEdgeDistance) {
    // 500 x 250 mm at 20 twips a millimetre, 9 mm from the edges: bx = by = 180.
    modGlobal::AlbumSpec spread = A4("SP", "A4");
    // Sets the distance the rules use on a spread cover in place of the 3 mm bleed: 9 mm x 20 =
    // 180 twips.
    spread.iCoverEdgeMM = 9;
    const FrameMeasures m = MeasuresOf(10000, 5000, 10000, 5000, CoverMargins(spread, 500, 250));
    // The same rules as on a page, with 180 for 150: the right edge pulls from 9820, its safety
    // line is 9640 and a text may be 10000 - 720 = 9280 wide. In the last row left goes to 0, the
    // right edge at 9700 is pushed to 9640, which puts left at -60, the width steps to 9640, and
    // the frame is moved back to 0. The middle of the part has no line of its own, so a frame
    // across the spine stays.
    const FrameCase cases[] = {
        {"text larger than the part", K::Text, {0, 0, 12000, 6000}, {360, 360, 9280, 4280}},
        {"text over the right safety line", K::Text, {9000, 1000, 1000, 500}, {8640, 1000, 1000, 500}},
        {"text over the bottom safety line", K::Text, {1000, 4500, 1000, 500}, {1000, 4140, 1000, 500}},
        {"text on the safety line stays", K::Text, {360, 360, 1000, 500}, {360, 360, 1000, 500}},
        {"left at 180 onto the edge", K::Picture, {180, 1000, 1000, 1000}, {0, 1000, 1000, 1000}},
        {"left past 180 to 360", K::Picture, {181, 1000, 1000, 1000}, {360, 1000, 1000, 1000}},
        {"left at 360 stays", K::Picture, {360, 1000, 1000, 1000}, {360, 1000, 1000, 1000}},
        {"right at 9820 onto the edge", K::Picture, {8820, 1000, 1000, 1000}, {9000, 1000, 1000, 1000}},
        {"right below 9820 to 9640", K::Picture, {8819, 1000, 1000, 1000}, {8640, 1000, 1000, 1000}},
        {"width 9820 is the part", K::Picture, {0, 1000, 9820, 1000}, {0, 1000, 10000, 1000}},
        {"width 9460 steps to 9640", K::Picture, {0, 1000, 9460, 1000}, {0, 1000, 9640, 1000}},
        {"width 9280 steps to 9280", K::Picture, {0, 1000, 9280, 1000}, {0, 1000, 9280, 1000}},
        {"height 4820 is the part", K::Picture, {1000, 0, 1000, 4820}, {1000, 0, 1000, 5000}},
        {"height 4460 steps to 4640", K::Picture, {1000, 0, 1000, 4460}, {1000, 0, 1000, 4640}},
        {"height 4280 steps to 4280", K::Picture, {1000, 0, 1000, 4280}, {1000, 0, 1000, 4280}},
        {"over the spine stays", K::Picture, {4000, 1000, 2000, 1000}, {4000, 1000, 2000, 1000}},
        {"turned picture pulled too", K::RotatedPicture, {100, 1000, 1000, 1000}, {0, 1000, 1000, 1000}},
        {"left 100, 9500 wide", K::Picture, {100, 1000, 9500, 1000}, {0, 1000, 9640, 1000}},
        {"left 100, 9700 wide ends inside", K::Picture, {100, 1000, 9700, 1000}, {0, 1000, 9640, 1000}},
    };
    expectClamped(std::begin(cases), std::end(cases), m);
    // The small formats keep the bleed from the edges: bx = 60.
    spread.iCoverEdgeMM = 3;
    const FrameMeasures lux = MeasuresOf(10000, 5000, 10000, 5000, CoverMargins(spread, 500, 250));
    // With 3 mm the margin is 60, so the text starts at 120 and is 10000 - 240 = 9760 wide.
    EXPECT_TRUE(Near(ClampFrame({0, 1000, 20000, 500}, K::Text, lux), {120, 1000, 9760, 500}));
}

// Like FrameCase, but for rectangles as the document stores them, in whole layout units. An
// element is either a text or a picture; there is no kind of its own for turned ones.
struct ElementCase {
    const char* what;
    bool text;
    ElementRect in, out;
};

TEST(FrameClampsTest, PageElementsAreRoundedToWholeLayoutUnits) {
    // bw = 78.598, bh = 78.785, 2bw = 157.196, 2bh = 157.570.
    const ElementMeasures m = ElementMeasuresOf(7886, 5620, PageMargins(A4(), 1));
    const ElementCase cases[] = {
        {"text left and top to the safety lines", true, {100, 100, 1000, 500}, {157, 158, 1000, 500}},
        {"text past the right safety line", true, {6500, 1000, 1400, 500}, {6329, 1000, 1400, 500}},
        {"turned text scaled into the page", true, {0, 0, 2000, 8000}, {157, 0, 1405, 5620}},
        // the right-hand rule would leave it at -157
        {"text as wide as the page", true, {0, 1000, 7886, 500}, {0, 1000, 7886, 500}},
        {"picture near the edge onto it", false, {78, 1000, 1000, 1000}, {0, 1000, 1000, 1000}},
        {"picture past bw to 2bw", false, {79, 1000, 1000, 1000}, {157, 1000, 1000, 1000}},
        {"picture near the right edge onto it", false, {6808, 1000, 1000, 1000}, {6886, 1000, 1000, 1000}},
        {"picture before the right safety line", false, {6750, 1000, 1000, 1000}, {6729, 1000, 1000, 1000}},
        {"picture near the bottom onto it", false, {1000, 4542, 1000, 1000}, {1000, 4620, 1000, 1000}},
    };
    // Compared exactly, since both sides are whole numbers.
    for (const ElementCase& c : cases) EXPECT_EQ(ClampElement(c.in, c.text, m), c.out) << c.what;

    // Where bw is whole (30) its boundaries show: at bw onto the edge, at 2bw it stays.
    const ElementMeasures whole = ElementMeasuresOf(3010, 2140, PageMargins(A4(), 1));
    // 3010 units over 301 mm are exactly 10 a millimetre, so 3 mm is 30 and the boundary itself
    // can be tried. In the table above it lies between 78 and 79.
    EXPECT_EQ(ClampElement({30, 500, 100, 100}, false, whole).left, 0);
    EXPECT_EQ(ClampElement({31, 500, 100, 100}, false, whole).left, 60);
    EXPECT_EQ(ClampElement({60, 500, 100, 100}, false, whole).left, 60);

    // Open edges of a spread album, and folded cards with the box alone.
    EXPECT_EQ(ClampElement({0, 1000, 1000, 500}, true, ElementMeasuresOf(7886, 5620, PageMargins(A4("SP"), 2))).left, 0);
    // Page 1 is odd, so its right edge is open and a text ending exactly at 7886 may stay.
    EXPECT_EQ(ClampElement({6886, 1000, 1000, 500}, true, ElementMeasuresOf(7886, 5620, PageMargins(A4("SP"), 1))).left, 6886);
    modGlobal::AlbumSpec card = A4("", "CRD4");
    card.bFourPanelCard = true;
    // Scaling 9000 to 7886 brings the height from 500 to 438.1, rounded to 438. The top at 20
    // stays, as a folded card has no safety line.
    EXPECT_EQ(ClampElement({-10, 20, 9000, 500}, true, ElementMeasuresOf(7886, 5620, PageMargins(card, 1))),
              (ElementRect{0, 20, 7886, 438}));
}

TEST(FrameClampsTest, CoverElementsAreScaledAndKeptInsideOnly) {
    // With empty margins neither pull nor push applies; what remains is scaling into the part and
    // moving inside.
    const ElementMeasures m = ElementMeasuresOf(18000, 9000, Margins{});
    // The first row is scaled by 9000 / 10000 to a width of 1800 and then moved to 18000 - 1800 =
    // 16200. Halves go to the even neighbour: 1402.5 becomes 1402, but 1403.5 becomes 1404. In the
    // last row the width is fitted first, giving 18000 x 10000; that is still too high, so a
    // second factor of 0.9 gives 16200 x 9000.
    const ElementCase cases[] = {
        {"turned text taller than the part", true, {17000, 500, 2000, 10000}, {16200, 0, 1800, 9000}},
        {"touching the edge stays", true, {0, 0, 1000, 500}, {0, 0, 1000, 500}},
        {"a half goes to the even 1402", true, {-5, 0, 36000, 2805}, {0, 0, 18000, 1402}},
        {"a half goes to the even 1404", true, {0, 0, 36000, 2807}, {0, 0, 18000, 1404}},
        {"scaled twice", true, {0, 0, 36000, 20000}, {0, 0, 16200, 9000}},
    };
    for (const ElementCase& c : cases) EXPECT_EQ(ClampElement(c.in, c.text, m), c.out) << c.what;
}

// Every input the rules read, over random frames: the result never leaves the page or part.
TEST(FrameClampsTest, NoResultLeavesThePageForAnyProduct) {
    // A fixed seed, so a failing frame turns up again on the next run with the same standard
    // library.
    std::mt19937 random(20261227);
    std::uniform_real_distribution<double> unit(0, 1);
    int checked = 0;
    for (const char* cover : {"", "WP", "BP", "SP"})
        for (const char* format : {"A4", "A4_2", "LUX4", "CRD5"})
            for (const int16_t bleed : {0, 2, 3, 5})
                for (const int page : {1, 2}) {
                    modGlobal::AlbumSpec a = A4(cover, format);
                    // The flag follows the format here, so CRD5 takes the folded card rules and
                    // the other formats take the margin rules.
                    a.bFourPanelCard = QLatin1String(format) == QLatin1String("CRD5");
                    a.iBleed = bleed;
                    a.iCoverEdgeMM = QLatin1String(cover) == QLatin1String("SP") ? 9 : 0;
                    // A random page from 4000 x 3000 to 24000 x 18000 twips, drawn anew for each
                    // combination, so the proportions rarely match the album's millimetres.
                    const double sw = 4000 + 20000 * unit(random), sh = 3000 + 15000 * unit(random);
                    const FrameMeasures onPage = MeasuresOf(sw, sh, sw, sh, PageMargins(a, page));
                    const FrameMeasures onCover = MeasuresOf(sw, sh, sw, sh, CoverMargins(a, 400, 200));
                    for (int n = 0; n < 200; ++n) {
                        // Left and top run from one page size before the page to two page sizes
                        // beyond its start, and the sides go up to twice the page. Frames fully
                        // outside, partly outside and too large all occur. The added 1 keeps a
                        // side from being zero.
                        const Rect r{(unit(random) * 3 - 1) * sw, (unit(random) * 3 - 1) * sh, 1 + unit(random) * 2 * sw,
                                     1 + unit(random) * 2 * sh};
                        for (const FrameMeasures* m : {&onPage, &onCover})
                            for (const K kind : {K::Text, K::Picture, K::RotatedPicture}) {
                                const Rect c = ClampFrame(r, kind, *m);
                                // Moving and scaling in floating point may miss the edge by a tiny
                                // amount, which is not counted as leaving the page.
                                const double e = 1e-6;
                                // Fatal, so the first bad frame ends the test with its numbers
                                // instead of being buried under thousands of similar messages.
                                ASSERT_TRUE(c.left >= -e && c.top >= -e && c.left + c.width <= sw + e && c.top + c.height <= sh + e &&
                                            c.width > 0 && c.height > 0)
                                    << r << " became " << c << " on " << sw << " x " << sh << ", " << cover << " " << format;
                                ++checked;
                            }
                        // The conversion cuts off fractions, but as each side is at least 1 before
                        // it, none becomes zero.
                        const ElementRect er{int32_t(r.left), int32_t(r.top), int32_t(r.width), int32_t(r.height)};
                        // The same rectangle is tried once with the page's margins and once with
                        // none, as for a cover element.
                        for (const ElementMeasures& m :
                             {ElementMeasuresOf(int32_t(sw), int32_t(sh), PageMargins(a, page)), ElementMeasuresOf(int32_t(sw), int32_t(sh), Margins{})})
                            for (const bool text : {true, false}) {
                                const ElementRect c = ClampElement(er, text, m);
                                // No tolerance is needed here: the results are whole numbers and
                                // must lie inside exactly.
                                ASSERT_TRUE(c.left >= 0 && c.top >= 0 && c.left + c.width <= m.width && c.top + c.height <= m.height)
                                    << er << " became " << c << ", " << cover << " " << format;
                            }
                    }
                }
    // The loops make 4 x 4 x 4 x 2 = 128 combinations with 200 frames, 2 measures and 3 kinds
    // each, or 153600 checks. The limit catches a loop that was shortened or skipped by mistake.
    EXPECT_GT(checked, 100000);
}

} // namespace
