// The coordinate boxes of the selection frame: the millimetre read-out and the values typed into
// them, as rules and on the real main window.
#include "editor/interaction/selection_fixture.h"

#include "editor/coordinate_read_out.h"
#include "editor/interaction/typed_coordinates.h"
#include "support/mouse_drag.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace selectiontest;
using typedcoords::Axis;

// --- the rules -----------------------------------------------------------------------------------

TEST(TypedCoordinateRules, TheReadOutShowsMillimetresOfTheProduct) {
    // A page 301 mm wide that is 15050 twips wide at zoom 1 (and, for the heights, 200 mm on 10000).
    const Axis x15{301, 1.5, 15050}, y15{200, 1.5, 10000}, x1{301, 1, 15050}, y1{200, 1, 10000};
    const typedcoords::ReadOut zoomed = typedcoords::ReadOutOf(0, 0, 4515, 1500, 22575, 15000, x15, y15);
    ASSERT_TRUE(zoomed.width);
    EXPECT_EQ(typedcoords::FormatMM(*zoomed.width, true), QStringLiteral("60.2"));
    EXPECT_EQ(typedcoords::FormatMM(*zoomed.width, false), QStringLiteral("60,2"));
    EXPECT_EQ(typedcoords::FormatMM(*zoomed.height, true), QStringLiteral("20.0"));
    EXPECT_EQ(typedcoords::FormatMM(*zoomed.right, true), QStringLiteral("240.8"));

    // A frame reaching 150 twips past the left edge.
    const typedcoords::ReadOut past = typedcoords::ReadOutOf(-150, 0, 1000, 1000, 15050, 10000, x1, y1);
    EXPECT_EQ(typedcoords::FormatMM(*past.left, true), QStringLiteral("-3.0"));

    // 2 mm by 3 mm gives 0.67 at every zoom.
    for (double zoom : {1.0, 2.5}) {
        const Axis x{301, zoom, 15050}, y{200, zoom, 10000};
        const typedcoords::ReadOut r = typedcoords::ReadOutOf(0, 0, 100 * zoom, 150 * zoom, 15050, 10000, x, y);
        EXPECT_EQ(typedcoords::FormatRatio(*r.ratio, true), QStringLiteral("0.67")) << zoom;
        EXPECT_EQ(typedcoords::FormatRatio(*r.ratio, false), QStringLiteral("0,67")) << zoom;
    }

    // What would divide by zero stays unset: the ratio needs no zoom, but a height.
    const typedcoords::ReadOut noZoom = typedcoords::ReadOutOf(0, 0, 1000, 1000, 15050, 10000, {301, 0, 15050}, {200, 0, 10000});
    EXPECT_FALSE(noZoom.width || noZoom.height || noZoom.left || noZoom.right || noZoom.top || noZoom.bottom);
    EXPECT_TRUE(noZoom.ratio);
    const typedcoords::ReadOut flat = typedcoords::ReadOutOf(0, 0, 1000, 0, 15050, 10000, x1, y1);
    EXPECT_FALSE(flat.ratio);
    EXPECT_TRUE(flat.width && flat.height);
}

TEST(TypedCoordinateRules, TypedTextsReadInTheUsersNotationOnly) {
    struct Case {
        const char* text;
        bool decimalPoint;
        std::optional<double> value;
        std::optional<QString> turned; // the text with the user's separator, when it had the other one
    };
    const Case cases[] = {
        {"12.5", true, 12.5, std::nullopt},       {"12,5", true, std::nullopt, QStringLiteral("12.5")},
        {"12,5", false, 12.5, std::nullopt},      {"12.5", false, std::nullopt, QStringLiteral("12,5")},
        {" -5 ", true, -5, std::nullopt},         {"90", false, 90, std::nullopt},
        {"", true, std::nullopt, std::nullopt},   {"abc", true, std::nullopt, std::nullopt},
        {"1-2", true, std::nullopt, std::nullopt}, {"inf", true, std::nullopt, std::nullopt},
        {"1.2.3", false, std::nullopt, QStringLiteral("1,2,3")},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(typedcoords::NumberOf(text, c.decimalPoint), c.value) << c.text << " " << c.decimalPoint;
        EXPECT_EQ(typedcoords::WithUserSeparator(text, c.decimalPoint), c.turned) << c.text << " " << c.decimalPoint;
    }
}

TEST(TypedCoordinateRules, TypedPlacesAndSizesStayInsideTheirMargins) {
    // A container 10000 twips across; a text keeps 300 twips from each edge, a picture none.
    struct Case {
        double start, extent, margin, placed;
    };
    const Case starts[] = {
        {-75, 2000, 0, 0},        // a picture before the edge goes onto it
        {-75, 2000, 300, 300},    // a text onto its margin
        {9000, 2000, 0, 8000},    // past the far edge: against it
        {9000, 2000, 300, 7700},  // a text against the far margin
        {4000.4, 2000, 0, 4000.4}, // inside: as typed
        {100, 9600, 300, 100},    // wider than the room: the far limit, left of the margin
    };
    for (const Case& c : starts)
        EXPECT_DOUBLE_EQ(typedcoords::ClampStart(c.start, c.extent, 10000, c.margin), c.placed) << c.start << " " << c.margin;
    EXPECT_DOUBLE_EQ(typedcoords::ClampExtent(9000, 2000, 10000, 0), 8000);
    EXPECT_DOUBLE_EQ(typedcoords::ClampExtent(9000, 2000, 10000, 300.5), 7700); // the limit rounded, half to even
    EXPECT_DOUBLE_EQ(typedcoords::ClampExtent(3000, 2000, 10000, 300), 3000);
    // Two bleed widths on a page, 12 mm on the cover, of the container's inner extent.
    EXPECT_DOUBLE_EQ(typedcoords::TextMarginTwips(false, 3, 300, 15000), 300);
    EXPECT_DOUBLE_EQ(typedcoords::TextMarginTwips(true, 3, 300, 15000), 600);
    EXPECT_DOUBLE_EQ(typedcoords::TextMarginTwips(false, 3, 0, 15000), 0);
    // Millimetres and twips are each other's inverse; an axis without millimetres converts nothing.
    const Axis a{301, 1.5, 15050};
    EXPECT_NEAR(*typedcoords::MMOfTwips(*typedcoords::TwipsOfMM(90, a), a), 90, 1e-9);
    EXPECT_FALSE(typedcoords::TwipsOfMM(90, {0, 1, 15050}));
}

// --- on the window -------------------------------------------------------------------------------

class TypedCoordinatesTest : public HeldOnPage {
protected:
    frmVendaro& shownPage() {
        frmVendaro& main = openAlbum(kMixedPage);
        showPage(main);
        errors.clear();
        return main;
    }
    // Picture frame 1 held, a picture in its slot (one whose header cannot be read, so that no
    // resolution floor holds the typed sizes).
    platform::PictureBox& holdPicture(frmVendaro& main) {
        while (arrPic.size() < 2) arrPic.append(QString());
        arrPic[1] = QStringLiteral("Unread.png|Unread.png");
        return hold(main, main.frmPicPage(1), QStringLiteral("PPI1"));
    }
    platform::PictureBox& holdText(frmVendaro& main) {
        const int i = main.txtPage.Indices().back();
        return hold(main, main.txtPage(i), QStringLiteral("PTE%1").arg(i));
    }
    static double farRight(frmVendaro& main) { return main.frmPage(1).Width() * iTwipsPerPixelX; }
    static void type(frmVendaro& main, int box, const QString& text) { main.txtDyn(box).SetText(text); }
};

TEST_F(TypedCoordinatesTest, TheReadOutWritesEveryBoxOnlyOnThePagesAndCoverParts) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = holdPicture(main);
    // The page of the rules above: 301 mm on 15050 twips, at zoom 1.5.
    iPageWidthMM = 301;
    lViewWidth = 15050;
    fZoom = 1.5;
    frame.Move(frame.Left(), frame.Top(), 4515, frame.Height());
    modVendaroExtra::GetWidthHeight();
    EXPECT_EQ(main.txtDyn(0).Text(), QStringLiteral("60.2"));
    bDecimalPoint = false;
    modVendaroExtra::GetWidthHeight();
    EXPECT_EQ(main.txtDyn(0).Text(), QStringLiteral("60,2"));
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(main.txtDyn(i).Text().isEmpty()) << i;
    EXPECT_FALSE(main.txtRatio->Text().isEmpty());
    EXPECT_FALSE(modVendaroExtra::bSettingSize);

    // While a typed value is applied, and on the overview, nothing is written.
    modVendaroExtra::bTypingSize = true;
    modVendaroExtra::bSettingSize = true;
    frame.Move(frame.Left(), frame.Top(), 3000, frame.Height());
    modVendaroExtra::GetWidthHeight();
    EXPECT_EQ(main.txtDyn(0).Text(), QStringLiteral("60,2"));
    EXPECT_TRUE(modVendaroExtra::bSettingSize) << "left as it was";
    modVendaroExtra::bTypingSize = modVendaroExtra::bSettingSize = false;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    modVendaroExtra::GetWidthHeight();
    EXPECT_EQ(main.txtDyn(0).Text(), QStringLiteral("60,2"));
    EXPECT_FALSE(modVendaroExtra::bSettingSize);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TypedCoordinatesTest, TypedSizesAreCutAtTheFarEdgeOrATextsMargin) {
    frmVendaro& main = shownPage();
    iBleed = 3;
    platform::PictureBox& frame = holdPicture(main);
    arrPic[1].clear(); // no ratio to keep
    type(main, 0, QStringLiteral("9999"));
    EXPECT_NEAR(frame.Left() + frame.Width(), farRight(main), 0.5) << "a picture up to the edge";

    frame.SetTag(QStringLiteral("PTE1"));
    frame.Move(1000, 1000, 2000, 1000);
    type(main, 0, QStringLiteral("9998"));
    modVendaroExtra::GetWidthHeight();
    EXPECT_NEAR(mmAcross(farRight(main) - frame.Left() - frame.Width()), 6.0, 0.05) << "a text 6 mm before it";
    EXPECT_EQ(main.lLastLeft, 1000);
    EXPECT_EQ(main.lLastTop, 1000);
    EXPECT_FALSE(main.bTypedWidth || modVendaroExtra::bTypingSize);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TypedCoordinatesTest, TypedEdgesPutPicturesOnTheEdgeAndTextsOnTheirMargin) {
    frmVendaro& main = shownPage();
    iBleed = 3;
    platform::PictureBox& frame = holdPicture(main);
    frame.Move(1000, 1000, 2000, 1000);
    type(main, 2, QStringLiteral("-5"));
    EXPECT_EQ(frame.Left(), 0);

    // A right distance moves the frame and keeps its width; so does a bottom distance, vertically.
    type(main, 3, QStringLiteral("20"));
    EXPECT_EQ(frame.Width(), 2000);
    EXPECT_NEAR(mmAcross(farRight(main) - frame.Left() - frame.Width()), 20, 0.05);
    type(main, 5, QStringLiteral("30"));
    EXPECT_EQ(frame.Height(), 1000);
    EXPECT_NEAR(mmDown(main.frmPage(1).Height() * iTwipsPerPixelY - frame.Top() - frame.Height()), 30, 0.05);

    platform::PictureBox& text = holdText(main);
    const platform::PictureBox& canvas = main.frmPage(1);
    type(main, 2, QStringLiteral("-4"));
    EXPECT_NEAR(text.Left(), platform::RoundHalfEven(6.0 / iPageWidthMM * canvas.ScaleWidth()), 0.5);
    type(main, 4, QStringLiteral("9999"));
    EXPECT_NEAR(text.Top() + text.Height(), canvas.Height() * iTwipsPerPixelY - 6.0 / iPageHeightMM * canvas.ScaleHeight(), 0.5)
        << "against the far margin";
    EXPECT_TRUE(errors.empty());
}

TEST_F(TypedCoordinatesTest, APictureKeepsTheRatioLastShown) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = holdPicture(main);
    frame.Move(500, 500, 1500, 1000);
    main.txtRatio->SetText(QStringLiteral("1.50"));
    type(main, 0, QStringLiteral("90"));
    EXPECT_EQ(main.txtDyn(1).Text(), QStringLiteral("60.0"));
    EXPECT_NEAR(mmAcross(frame.Width()), 90, 0.05);
    EXPECT_NEAR(mmDown(frame.Height()), 60, 0.05);

    // An empty frame changes only the typed size; so would a text or clip-art.
    arrPic[1].clear();
    const double height = frame.Height();
    type(main, 0, QStringLiteral("50"));
    EXPECT_NEAR(mmAcross(frame.Width()), 50, 0.05);
    EXPECT_EQ(frame.Height(), height);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TypedCoordinatesTest, WhatIsNoSizeChangesNothing) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = holdPicture(main);
    frame.Move(500, 500, 1500, 1000);
    const QRectF was = rectOf(frame);
    for (const char* text : {"abc", "", "-3", "1e12"}) {
        type(main, 0, QString::fromLatin1(text));
        EXPECT_EQ(rectOf(frame), was) << text;
        EXPECT_FALSE(modVendaroExtra::bTypingSize || main.bSyncingRatio || main.bTypedWidth) << text;
    }
    // A ratio box that cannot be read ends the rule after the typed width, silently.
    main.txtRatio->SetText(QString());
    type(main, 0, QStringLiteral("40"));
    EXPECT_NEAR(mmAcross(frame.Width()), 40, 0.05);
    EXPECT_EQ(frame.Height(), was.height());
    // The overview applies nothing.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    const QRectF before = rectOf(frame);
    type(main, 0, QStringLiteral("20"));
    EXPECT_EQ(rectOf(frame), before);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty()) << "no message";
}

// The separator is put right in the box and the value applied once: the program's own write of the
// box is no change to apply again (a refused size would otherwise be tried twice).
TEST_F(TypedCoordinatesTest, TheOtherSeparatorIsTurnedAndTheValueAppliedOnce) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = holdPicture(main);
    arrPic[1].clear();
    frame.Move(500, 500, 1500, 1000);
    int typedResizes = 0;
    bool restoring = false;
    frame.Resize = [&] {
        if (restoring || !main.bTypedWidth) return;
        ++typedResizes;
        if (frame.Width() > 300) return;
        restoring = true; // too small: the last valid size goes back
        frame.SetWidth(1500);
        restoring = false;
    };
    bDecimalPoint = false;
    type(main, 0, QStringLiteral("0.5"));
    EXPECT_EQ(main.txtDyn(0).Text(), QStringLiteral("0,5"));
    EXPECT_EQ(main.txtDyn(0).SelStart(), 3);
    EXPECT_EQ(typedResizes, 1);
    EXPECT_EQ(frame.Width(), 1500);

    type(main, 0, QStringLiteral("12.5"));
    EXPECT_EQ(main.txtDyn(0).Text(), QStringLiteral("12,5"));
    EXPECT_NEAR(mmAcross(frame.Width()), 12.5, 0.05);
    bDecimalPoint = true;
    type(main, 0, QStringLiteral("22,5"));
    EXPECT_EQ(main.txtDyn(0).Text(), QStringLiteral("22.5"));
    EXPECT_NEAR(mmAcross(frame.Width()), 22.5, 0.05);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TypedCoordinatesTest, TheBoxesTurnTheFramesPointerToTheArrowForGood) {
    frmVendaro& main = shownPage();
    holdPicture(main);
    ASSERT_EQ(main.picDyn->MousePointer(), platform::vbSizeAll);
    main.txtDyn(3).SetVisible(true);
    dragtest::send(main.txtDyn(3).Editor(), QEvent::MouseMove, main.txtDyn(3).Editor()->mapToGlobal(QPoint(2, 2)), Qt::NoButton, {});
    EXPECT_EQ(main.picDyn->MousePointer(), platform::vbDefault);
    main.picDyn->SetMousePointer(platform::vbSizeAll);
    main.txtRatio_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(main.picDyn->MousePointer(), platform::vbDefault);
}

class TypedCoverCoordinatesTest : public HeldOnCover {};

TEST_F(TypedCoverCoordinatesTest, ATextOnTheCoverKeepsTwelveMillimetres) {
    frmVendaro& main = openCover("<PAGE NR=\"1\"><TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"500\" TOP=\"500\" "
                                 "WIDTH=\"2000\" HEIGHT=\"400\">Cover</TEXT></PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
    selectPart(main, 1);
    errors.clear();
    ASSERT_FALSE(main.txtCvr.Indices().empty());
    const int i = main.txtCvr.Indices().back();
    platform::PictureBox& frame = hold(main, main.txtCvr(i), QStringLiteral("CTE%1").arg(i));
    frame.Move(600, 600, 2000, 600);
    main.txtDyn(0).SetText(QStringLiteral("9999"));
    const platform::PictureBox& canvas = main.frmCvr(iCurCover);
    const double far = canvas.Width() * iTwipsPerPixelX;
    EXPECT_NEAR(frame.Left() + frame.Width(), far - 12.0 / iCoverWidthMM * canvas.ScaleWidth(), 0.5);
    EXPECT_NEAR(mmAcross(far - frame.Left() - frame.Width(), true), 12.0, 0.1);
    EXPECT_TRUE(errors.empty());
}

} // namespace
