// Fitting the page or cover part to the editor area: the scale, the shown size and the button row, as
// a table of window and page sizes; then the same on the window's own controls.
#include "editor/main_window_fixture.h"

#include "catalogue/album_spec.h"
#include "canvas/view_state.h"
#include "canvas/view_fit.h"

#include <optional>

namespace {

using namespace modGlobal;
using viewfit::FitInput;

// A tab area of 14400 x 9000 twips at 15 twips per pixel, buttons of 40 pixels (a band of 600
// twips), pictures of 32 and an Autosnap box 17 pixels high.
FitInput Area(int32_t width, int32_t height, float clientWidth = 14400, float clientHeight = 9000) {
    FitInput in;
    in.width = width;
    in.height = height;
    in.clientLeft = 300;
    in.clientTop = 600;
    in.clientWidth = clientWidth;
    in.clientHeight = clientHeight;
    in.button.fill(QSize(40, 40));
    in.picture.fill(QSize(32, 32));
    in.autoSnapHeight = 17;
    return in;
}

struct FitCase {
    const char* name;
    FitInput in;
    double fResz;
    int32_t viewWidth, viewHeight;
    QSize slidePage;
    // Lefts of cmdPage(0) to cmdPage(8) and their top, and the Autosnap box; unset: not checked.
    std::optional<std::array<int, 9>> lefts;
    int top = 0;
    QPoint autoSnap;
};

FitInput Themed(FitInput in) {
    in.themedPageTab = true;
    return in;
}

const FitCase kFits[] = {
    // Height-bound (the width ratio is about 1.826).
    {"opening a page", Area(7886, 5620), 9000.0 / 6220, 11411, 8132, {761, 542},
     std::array<int, 9>{188, 144, 232, 292, 336, 380, 424, 484, 528}, 546, {588, 558}},
    {"a theme album on the page tab", Themed(Area(7886, 5620)), 9000.0 / 6220, 11411, 8132, {761, 542},
     std::array<int, 9>{232, 144, 232, 292, 336, 380, 424, 484, 528}, 546, {588, 558}},
    // The re-layout passes the shown size in twips: the band would shrink to one button height,
    // less than the row 4 pixels below the page needs; the page leaves it 44 pixels (660 twips).
    {"a re-layout of that page", Area(11411, 8132), 8340.0 / 8132, 11703, 8340, {780, 556},
     std::array<int, 9>{198, 154, 242, 302, 346, 390, 434, 494, 538}, 560, {598, 572}},
    // A page larger than the area in layout units: the band scaled with it would be 21 pixels.
    {"a large canvas keeps room for its row", Area(12898, 16583), 8340.0 / 16583, 6487, 8340, {432, 556},
     std::array<int, 9>{44, 0, 88, 148, 192, 236, 280, 340, 384}, 560, {444, 572}},
    {"a small page grows", Area(100, 50), 9000.0 / 650, 1385, 692, {92, 46}, std::nullopt, 0, {}},
    {"a wide page is width-bound", Area(20000, 1000), 0.72, 14400, 720, {960, 48},
     std::array<int, 9>{288, 244, 332, 392, 436, 480, 524, 584, 628}, 52, {688, 64}},
    // cmdPage(1) would start left of the area: the whole row moves right, keeping its gaps.
    {"a narrow area shifts the row", Area(7886, 5620, 3000), 3000.0 / 7886, 3000, 2138, {200, 143},
     std::array<int, 9>{44, 0, 88, 148, 192, 236, 280, 340, 384}, 147, {444, 158}},
    {"a tab area of width 0", Area(7886, 5620, 0), 0, 0, 0, {0, 0}, std::nullopt, 0, {}},
    {"a tab area squeezed below nothing", Area(7886, 5620, -30, -30), 0, 0, 0, {0, 0}, std::nullopt, 0, {}},
};

TEST(ViewFit, TableOfAreasAndPages) {
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(c.name);
        const auto r = viewfit::Fit(c.in);
        ASSERT_TRUE(r.has_value());
        EXPECT_FLOAT_EQ(r->fResz, float(c.fResz));
        EXPECT_EQ(r->viewWidth, c.viewWidth);
        EXPECT_EQ(r->viewHeight, c.viewHeight);
        EXPECT_EQ(r->slidePage, c.slidePage);
        // The page area is 3 pixels wider than the tab area.
        EXPECT_EQ(QRect(r->pagesLeft, r->pagesTop, r->pagesWidth, r->pagesHeight),
                  QRect(300, 600, int(c.in.clientWidth) + 45, int(c.in.clientHeight)));
        if (!c.lefts) continue;
        for (int i = 0; i < viewfit::kButtons; ++i) {
            EXPECT_EQ(r->button[i], QPoint((*c.lefts)[i], c.top)) << "cmdPage " << i;
            EXPECT_EQ(r->picture[i], r->button[i] + QPoint(4, 4)) << "picButtons " << i;
        }
        EXPECT_EQ(r->autoSnap, c.autoSnap);
    }
}

TEST(ViewFit, ASizeBelowOneFitsNothing) {
    for (const auto& [w, h] : {std::pair{0, 5620}, {7886, 0}, {-1, 5620}, {7886, -600}})
        EXPECT_FALSE(viewfit::Fit(Area(w, h)).has_value()) << w << " x " << h;
}

TEST(ViewFit, PicturesAreCentredOnTheirButtonsHalvesToEven) {
    FitInput in = Area(7886, 5620);
    in.picture[3] = QSize(31, 31);  // 292 + 4.5, 546 + 4.5
    in.picture[4] = QSize(29, 29);  // 336 + 5.5, 546 + 5.5
    in.button[8] = QSize(40, 41);   // the Autosnap box follows the height of cmdPage(8)
    const auto r = viewfit::Fit(in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->picture[3], QPoint(296, 550));
    EXPECT_EQ(r->picture[4], QPoint(342, 552));
    EXPECT_EQ(r->autoSnap, QPoint(588, 558)); // 546 + 20.5 - 8.5 = 558 exactly
}

// The window applies the fit to its own controls and keeps them when there is nothing to fit.
class ViewFitWindowTest : public mainwindowtest::MainWindowTest {
protected:
    void TearDown() override {
        bTheme = false;
        MainWindowTest::TearDown();
    }
    // Gives TabStrip1 the client area of the table's example and the buttons its sizes.
    static void Prepare(frmVendaro& w) {
        const QRect now = frmVendaroLayout::ClientAreaTwips(*w.TabStrip1);
        w.TabStrip1->MoveTwips(w.TabStrip1->LeftTwips(), w.TabStrip1->TopTwips(),
                               w.TabStrip1->WidthTwips() + 14400 - now.width(), w.TabStrip1->HeightTwips() + 9000 - now.height());
        for (int i = 0; i <= 8; ++i) {
            w.cmdPage(i).Move(0, 0, 40, 40);
            w.picButtons(i).Move(0, 0, 32, 32);
        }
        w.chkAutoSnap->Move(0, 0, w.chkAutoSnap->Width(), 17);
    }
    static std::array<int, 9> Lefts(frmVendaro& w) {
        std::array<int, 9> l{};
        for (int i = 0; i <= 8; ++i) l[i] = int(w.cmdPage(i).Left());
        return l;
    }
};

TEST_F(ViewFitWindowTest, TheWindowPlacesItsControlsAsFitted) {
    frmVendaro& w = loadSized();
    Prepare(w);
    ASSERT_EQ(frmVendaroLayout::ClientAreaTwips(*w.TabStrip1).size(), QSize(14400, 9000));
    errors.clear();
    w.GetfResz(7886, 5620);
    EXPECT_FLOAT_EQ(fResz, float(9000.0 / 6220));
    EXPECT_EQ(lViewWidth, 11411);
    EXPECT_EQ(lViewHeight, 8132);
    EXPECT_EQ(Lefts(w), (std::array<int, 9>{188, 144, 232, 292, 336, 380, 424, 484, 528}));
    // The holder is the shown size within its 2-pixel border; the row starts 4 pixels below it.
    EXPECT_EQ(w.cmdPage(5).Top(), 550);
    EXPECT_EQ(QPointF(w.picButtons(7).Left(), w.picButtons(7).Top()), QPointF(488, 554));
    EXPECT_EQ(QPointF(w.chkAutoSnap->Left(), w.chkAutoSnap->Top()), QPointF(588, 562));
    EXPECT_EQ(QSizeF(w.picSlidePage->Width(), w.picSlidePage->Height()), QSizeF(765, 546));
    EXPECT_EQ(w.picPages->WidthTwips(), 14400 + 45);
    EXPECT_TRUE(errors.empty());

    // Nothing to fit: every value and control stays.
    for (const auto& [width, height] : {std::pair{0, 5620}, {7886, -1}}) {
        w.GetfResz(width, height);
        EXPECT_FLOAT_EQ(fResz, float(9000.0 / 6220));
        EXPECT_EQ(lViewWidth, 11411);
        EXPECT_EQ(Lefts(w)[3], 292);
        EXPECT_EQ(w.picSlidePage->Width(), 765);
    }
}

TEST_F(ViewFitWindowTest, ThemeRuleHoldsOnThePageTabOnly) {
    frmVendaro& w = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Trip"), writeAlbum(QStringLiteral("Trip"), QStringLiteral("24A4"), QStringLiteral("WP"), 2)));
    for (const auto& [key, left0] : {std::pair{"tab2", 232}, {"tab3", 188}, {"tab1", 188}}) {
        SCOPED_TRACE(key);
        w.TabStrip1->SetSelectedItem(w.TabStrip1->Tabs()(QString::fromLatin1(key)));
        Prepare(w);
        bTheme = true;
        w.GetfResz(7886, 5620);
        bTheme = false;
        EXPECT_EQ(w.cmdPage(0).Left(), left0);
        EXPECT_EQ(w.cmdPage(2).Left(), 232);
    }
}

} // namespace
