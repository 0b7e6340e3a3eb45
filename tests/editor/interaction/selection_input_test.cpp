// The held object under the pointer on the real main window: the drag keeps its grab point, the
// release clamps by the tab shown, the pop-up offers what the held kind allows, the double click
// ends the edit as one undo step (on the grid when snapping is on), the change commands ask for one
// box each. Also the panel and the grab handles inside the selection frame.
#include "editor/interaction/selection_fixture.h"

#include "app/edition.h"
#include "app/ui_texts.h"
#include "document/undo_stack.h"
#include "editor/interaction/grab_handles.h"
#include "canvas/grid.h"
#include "editor/interaction/selection_panel.h"
#include "support/mouse_drag.h"

#include <QLineEdit>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

using namespace selectiontest;

class SelectionInputTest : public HeldOnPage {
protected:
    struct Rect4 {
        double left, top, width, height;
    };
    frmVendaro& shownPage() {
        frmVendaro& main = openAlbum(kMixedPage);
        showPage(main);
        errors.clear();
        return main;
    }
    platform::PictureBox& holdPicture(frmVendaro& main, Rect4 r = {1000, 1000, 1500, 1000}) {
        iSelPic = 1;
        platform::PictureBox& frame = hold(main, main.frmPicPage(1), QStringLiteral("PPI1"));
        frame.Move(r.left, r.top, r.width, r.height);
        main.heldAtPickUp = QRect(r.left, r.top, r.width, r.height); // as the pick-up records it
        return frame;
    }
    int holdText(frmVendaro& main) {
        const int i = main.txtPage.Indices().back();
        iSelTxt = int16_t(i);
        hold(main, main.txtPage(i), QStringLiteral("PTE%1").arg(i));
        return i;
    }
    static void doubleClick(platform::Control& c) {
        QWidget* w = c.widget();
        dragtest::send(w, QEvent::MouseButtonDblClick, w->mapToGlobal(QPoint(3, 3)), Qt::LeftButton, Qt::LeftButton);
    }
};

TEST_F(SelectionInputTest, ADragKeepsItsGrabPointAndTheReleaseClampsByTheTabShown) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = holdPicture(main);
    const int px = iTwipsPerPixelX;
    // Pressed 8 pixels (120 twips) right of the left edge, moved 20 pixels right.
    dragtest::press(frame, Qt::LeftButton, QPoint(8, 3));
    EXPECT_TRUE(main.bDragging);
    const double border = (frame.Width() - frame.ScaleWidth()) / 2; // the press is in the frame's inner twips
    EXPECT_FLOAT_EQ(main.fGrabX, float(8 * px - border));
    dragtest::moveOver(frame, frame, QPoint(28, 3));
    EXPECT_NEAR(frame.Left(), 1000 + 20 * px, 0.5);
    EXPECT_NEAR(frame.Top(), 1000, 0.5);
    EXPECT_EQ(main.txtDyn(2).Text(), typedcoords::FormatMM(mmAcross(frame.Left()), true)) << "the boxes follow";
    // The pointer back on the grab point of the moved frame: no further move.
    dragtest::moveOver(frame, frame, QPoint(8, 3));
    EXPECT_NEAR(frame.Left(), 1000 + 20 * px, 0.5);

    // While clip-art drags itself the frame stays.
    main.bDraggingClipart = true;
    main.picDyn_MouseMove(1, 0, 8.0f * px + 600, 3.0f * px);
    EXPECT_NEAR(frame.Left(), 1000 + 20 * px, 0.5);
    main.bDraggingClipart = false;

    // Dragged past the page's left edge and released there: back inside, the accepted place the
    // clamped one.
    dragtest::moveOver(frame, frame, QPoint(8 - 200, 3));
    ASSERT_LT(frame.Left(), 0);
    dragtest::releaseOver(frame, frame, QPoint(8, 3));
    EXPECT_FALSE(main.bDragging);
    EXPECT_EQ(frame.Left(), 0);
    EXPECT_EQ(main.lDynLeft, 0);
    EXPECT_EQ(main.lDynTop, platform::CLng(frame.Top()));
    EXPECT_EQ(main.txtDyn(2).Text(), QStringLiteral("0.0"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SelectionInputTest, ThePopupOffersTheCoordinateBoxesForATextOnly) {
    frmVendaro& main = shownPage();
    holdPicture(main);
    dragtest::press(*main.picDyn, Qt::RightButton);
    dragtest::releaseOver(*main.picDyn, *main.picDyn, {}, Qt::RightButton);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].menu, QStringLiteral("mnuPopuppicDyn"));
    for (const auto& [name, visible] : popups[0].visible) EXPECT_FALSE(visible) << name.toStdString();
    EXPECT_FALSE(main.bDragging);

    // A held text that shows: the boxes can be shown, and the pop-up's entry does so.
    const int i = holdText(main);
    onPopup = [&] { main.Menu(QStringLiteral("mnuShowCoords"))->Click(); };
    main.picDyn_MouseDown(2, 0, 30, 30);
    onPopup = nullptr;
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_TRUE(popups[1].visible.at(QStringLiteral("mnuPopuppicDynSep2")));
    EXPECT_TRUE(popups[1].visible.at(QStringLiteral("mnuShowCoords")));
    EXPECT_FALSE(popups[1].visible.at(QStringLiteral("mnuHideCoords")));
    EXPECT_FALSE(main.txtPage(i).Visible());
    for (int b = 0; b <= 5; ++b) {
        EXPECT_TRUE(main.txtDyn(b).Visible() && main.lblDyn(b).Visible()) << b;
        EXPECT_GT(main.txtDyn(b).widget()->parentWidget()->children().indexOf(main.txtDyn(b).widget()),
                  main.txtDyn(b).widget()->parentWidget()->children().indexOf(main.txtPage(i).widget()))
            << "in front of the text";
    }
    EXPECT_FALSE(main.txtRatio->Visible() || main.lblRatio->Visible());

    // Now the boxes show: the other entry, which brings the text and all handles back.
    main.picDyn_MouseDown(2, 0, 30, 30);
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_FALSE(popups[2].visible.at(QStringLiteral("mnuShowCoords")));
    EXPECT_TRUE(popups[2].visible.at(QStringLiteral("mnuHideCoords")));
    main.Menu(QStringLiteral("mnuHideCoords"))->Click();
    EXPECT_TRUE(main.txtPage(i).Visible());
    for (int b = 0; b <= 5; ++b) EXPECT_FALSE(main.txtDyn(b).Visible() || main.lblDyn(b).Visible()) << b;
    for (int h = 0; h <= 7; ++h) EXPECT_TRUE(main.picDragButton(h).Visible()) << h;
    EXPECT_TRUE(errors.empty());
}

TEST_F(SelectionInputTest, TheDoubleClickEndsTheEditAsOneUndoStep) {
    frmVendaro& main = shownPage();
    const int16_t before = iStack;
    doubleClick(*main.picDyn);
    EXPECT_EQ(iStack, before) << "nothing held: no snapshot";

    // A hold put back unchanged takes none.
    platform::PictureBox& frame = holdPicture(main);
    doubleClick(frame);
    EXPECT_EQ(iStack, before) << "nothing changed: no snapshot";

    holdPicture(main);
    frame.SetLeft(1300);
    main.mnuShowCoords_Click();
    doubleClick(frame);
    EXPECT_EQ(iStack, before + 1);
    EXPECT_TRUE(frame.Tag().isEmpty()) << "committed";
    // Put back, the frame comes to the front of the pictures and so takes the page's last slot.
    EXPECT_EQ(main.frmPicPage(5).Left(), 1300) << "no snapping: where the user left it";
    for (int b = 0; b <= 5; ++b) EXPECT_FALSE(main.txtDyn(b).Visible() || main.lblDyn(b).Visible()) << b;

    // The pop-up's first entry does the same.
    holdPicture(main);
    frame.SetLeft(1600);
    main.Menu(QStringLiteral("mnuFixPosition"))->Click();
    EXPECT_EQ(iStack, before + 2);
    EXPECT_TRUE(frame.Tag().isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SelectionInputTest, WithSnappingOnTheDoubleClickSnapsBeforeItCommits) {
    frmVendaro& main = shownPage();
    bSnap2Grid = true;
    iGridSize = 10;
    platform::PictureBox& frame = holdPicture(main, {1003, 1009, 1500, 1000});
    const platform::PictureBox& canvas = main.frmPage(1);
    const gridgeometry::Axis ax = gridgeometry::AxisOf(iGridSize, iTwipsPerPixelX, fZoom, canvas.ScaleWidth());
    const gridgeometry::Axis ay = gridgeometry::AxisOf(iGridSize, iTwipsPerPixelY, fZoom, canvas.ScaleHeight());
    const float left = gridgeometry::SnapEdge(1003, ax), top = gridgeometry::SnapEdge(1009, ay);
    ASSERT_TRUE(left != 1003 || top != 1009);
    main.picDyn_DblClick();
    // The snap reads the Tag, which the commit clears: it ran first.
    EXPECT_FLOAT_EQ(float(frame.Left()), left);
    EXPECT_FLOAT_EQ(float(frame.Top()), top);
    EXPECT_TRUE(frame.Tag().isEmpty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SelectionInputTest, EachChangeCommandAsksForItsOwnBox) {
    frmVendaro& main = shownPage();
    platform::PictureBox& frame = holdPicture(main);
    arrPic[1].clear();
    modVendaroExtra::GetWidthHeight();
    const QString prompt = GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("ChangetxtDyn"));
    ASSERT_FALSE(prompt.isEmpty());
    const char* const commands[] = {"mnuChangeWidth", "mnuChangeHeight", "mnuChangeLeft",
                                    "mnuChangeRight", "mnuChangeTop",    "mnuChangeBottom"};
    const QRectF was = rectOf(frame);
    for (int b = 0; b <= 5; ++b) {
        testsupport::Dialogs().Reset();
        testsupport::Dialogs().textAnswers.push_back(QString()); // cancelled
        main.Menu(QString::fromLatin1(commands[b]))->Click();
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1) << b;
        const testsupport::ShownDialog& d = testsupport::Dialogs().shown[0];
        EXPECT_EQ(d.kind, QStringLiteral("InputBox"));
        EXPECT_EQ(d.prompt, prompt) << b;
        EXPECT_EQ(d.title, sBrandName) << b;
        EXPECT_EQ(d.defaultText, main.txtDyn(b).Text()) << b;
        EXPECT_EQ(rectOf(frame), was) << "a cancel changes nothing";
    }
    // An answer goes into the box, whose change applies it.
    testsupport::Dialogs().Reset();
    testsupport::Dialogs().textAnswers.push_back(QStringLiteral("25"));
    main.mnuChangeWidth_Click();
    EXPECT_EQ(main.txtDyn(0).Text(), QStringLiteral("25"));
    EXPECT_NEAR(mmAcross(frame.Width()), 25, 0.05);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SelectionInputTest, TheMoveCommandsDoNothingOnTheOverview) {
    frmVendaro& main = shownPage();
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    iSelPic = iSelTxt = 1;
    main.Menu(QStringLiteral("mnuMoveFigure"))->Click();
    main.Menu(QStringLiteral("mnuMoveText"))->Click();
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_TRUE(errors.empty());
}

// --- inside the selection frame --------------------------------------------------------------------

TEST(SelectionPanel, CellsSitBesideEachOtherInTwoColumnsBelowTheCornerHandle) {
    const auto places = selectionpanel::Layout(135, 240, 900, 300, 30);
    std::vector<QRectF> all;
    for (const auto& p : places) {
        EXPECT_GE(p.icon.left(), 135);
        EXPECT_GE(p.icon.top(), 135);
        EXPECT_DOUBLE_EQ(p.box.left(), p.icon.right() + 30) << "each box beside its icon";
        all.push_back(p.icon);
        all.push_back(p.box);
    }
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b) EXPECT_FALSE(all[a].intersects(all[b])) << a << " " << b;
    using selectionpanel::Cell;
    EXPECT_EQ(places[Cell::Ratio].icon.left(), places[Cell::Width].icon.left());
    EXPECT_EQ(places[Cell::Left].box.top(), places[Cell::Width].box.top());
    EXPECT_GT(places[Cell::Left].icon.left(), places[Cell::Width].box.right());
    EXPECT_GT(places[Cell::Bottom].box.top(), places[Cell::Top].box.bottom());
}

// A panel of 1500 x 1200 twips at 150, 150 needs the same margin on the far sides; outside, it
// goes below the frame, above it when the canvas (6000 x 4500) has no room below, and stays on it.
TEST(SelectionPanel, APanelTooLargeForItsFrameGoesBesideItOnTheCanvas) {
    const QRectF bounds(150, 150, 1500, 1200);
    EXPECT_TRUE(selectionpanel::FitsInside({1800, 1500}, bounds));
    EXPECT_FALSE(selectionpanel::FitsInside({1799, 1500}, bounds));
    EXPECT_FALSE(selectionpanel::FitsInside({1800, 1499}, bounds));
    const struct {
        QRectF frame;
        QSizeF canvas;
        QPointF origin;
    } cases[] = {
        {{1000, 1000, 3000, 600}, {6000, 4500}, {1000, 1630}}, // below, 30 twips apart
        {{1000, 3500, 3000, 600}, {6000, 4500}, {1000, 2270}}, // no room below: above
        {{0, 500, 3000, 600}, {6000, 2000}, {0, 0}},           // room on neither side: at the top
        {{5000, 1000, 800, 600}, {6000, 4500}, {4500, 1630}},  // kept off the right edge
        {{-100, 1000, 800, 600}, {6000, 4500}, {0, 1630}},     // and off the left one
    };
    for (const auto& c : cases)
        EXPECT_EQ(selectionpanel::OutsideOrigin(c.frame, bounds.size(), c.canvas, 30), c.origin) << c.frame.x() << ", " << c.frame.y();
}

TEST_F(SelectionInputTest, TheBoxesShowTheirWholeTextsAndTheHandlesWaitHidden) {
    frmVendaro& main = shownPage();
    std::vector<platform::Control*> panel = {main.txtRatio, main.lblRatio};
    for (int b = 0; b <= 5; ++b) {
        panel.push_back(&main.txtDyn(b));
        panel.push_back(&main.lblDyn(b));
    }
    for (size_t a = 0; a < panel.size(); ++a) {
        EXPECT_EQ(panel[a]->Parent(), main.picDyn) << panel[a]->Name().toStdString();
        for (size_t b = a + 1; b < panel.size(); ++b)
            EXPECT_FALSE(rectOf(*panel[a]).intersects(rectOf(*panel[b])))
                << panel[a]->Name().toStdString() << " " << panel[b]->Name().toStdString();
    }
    for (platform::TextBox* box : {&main.txtDyn(0), &main.txtDyn(3), main.txtRatio}) {
        auto* editor = qobject_cast<QLineEdit*>(box->Editor());
        ASSERT_TRUE(editor);
        const int frameWidth = editor->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const QMargins m = editor->textMargins();
        EXPECT_GE(editor->width() - 2 * frameWidth - 4 - m.left() - m.right(),
                  editor->fontMetrics().horizontalAdvance(QStringLiteral("-1000.0")));
        EXPECT_GE(editor->height(), editor->sizeHint().height());
        EXPECT_EQ(box->Alignment(), platform::vbRightJustify);
    }
    EXPECT_TRUE(main.txtRatio->Locked());
    static constexpr int kPointers[] = {8, 7, 6, 9, 8, 7, 6, 9};
    for (int h = 0; h <= 7; ++h) {
        const platform::PictureBox& handle = main.picDragButton(h);
        EXPECT_EQ(handle.Parent(), main.picDyn);
        EXPECT_FALSE(handle.Visible());
        EXPECT_EQ(handle.Width(), 135);
        EXPECT_EQ(handle.Height(), 135);
        EXPECT_EQ(handle.MousePointer(), kPointers[h]) << h;
        EXPECT_EQ(handle.BackColor(), 0x00FF00);
    }
}

TEST_F(SelectionInputTest, TheHandlesSitOnTheCornersAndEdgeMiddlesInFront) {
    frmVendaro& main = shownPage();
    const platform::PictureBox& frame = holdPicture(main, {1000, 1000, 3000, 1500});
    modVendaroExtra::SetGrabHandles();
    // On the frame's inner area (the whole frame when it has no border).
    const double r = frame.ScaleWidth() - 135, b = frame.ScaleHeight() - 135;
    const QPointF expected[] = {{0, 0}, {r / 2, 0}, {r, 0}, {r, b / 2}, {r, b}, {r / 2, b}, {0, b}, {0, b / 2}};
    for (int h = 0; h <= 7; ++h) {
        platform::PictureBox& handle = main.picDragButton(h);
        EXPECT_EQ(QPointF(handle.Left(), handle.Top()), expected[h]) << h;
        const QObjectList& stack = handle.widget()->parentWidget()->children();
        EXPECT_GT(stack.indexOf(handle.widget()), stack.indexOf(main.frmPicPage(1).widget())) << h;
    }
    EXPECT_TRUE(errors.empty());
}

// The arrow keys nudge the held frame by one screen pixel each, the read-out and the guide lines
// following, except while the caret is in a coordinate box; the commit writes the nudges as one
// undo step, as after a drag.
TEST_F(SelectionInputTest, TheArrowKeysNudgeTheHeldFrameByOnePixel) {
    frmVendaro& main = shownPage();
    ASSERT_EQ(iTwipsPerPixelX, 15);
    ASSERT_EQ(iTwipsPerPixelY, 15);
    doubleClick(main.frmPicPage(1));
    ASSERT_EQ(main.picDyn->Tag(), QStringLiteral("PPI1"));
    platform::PictureBox& frame = *main.picDyn;
    const double left = frame.Left(), top = frame.Top();
    const QString fromLeft = main.txtDyn(2).Text();
    const int stack = iStack;
    const QString stored = QString::fromUtf8(nthOnFirstPage("PICTURE", 1).attribute("LEFT").value());
    const auto press = [](platform::Control& to, Qt::Key key) {
        to.SetFocus();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(to.widget(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(to.widget(), &up);
    };

    const struct {
        Qt::Key key;
        double dx, dy;
    } steps[] = {{Qt::Key_Right, 15, 0}, {Qt::Key_Right, 30, 0}, {Qt::Key_Down, 30, 15}, {Qt::Key_Up, 30, 0},
                 {Qt::Key_Left, 15, 0}, {Qt::Key_Down, 15, 15}};
    for (const auto& step : steps) {
        press(*main.picSlidePage, step.key);
        EXPECT_DOUBLE_EQ(frame.Left(), left + step.dx) << step.key;
        EXPECT_DOUBLE_EQ(frame.Top(), top + step.dy) << step.key;
        ASSERT_TRUE(main.HelpLines.Exists(3));
        EXPECT_NEAR(main.HelpLines(3).Left(), frame.Left(), 0.5) << "the guide line follows";
    }
    EXPECT_NE(main.txtDyn(2).Text(), fromLeft) << "the read-out follows";
    EXPECT_EQ(QString::fromUtf8(nthOnFirstPage("PICTURE", 1).attribute("LEFT").value()), stored) << "nothing written yet";
    EXPECT_EQ(iStack, stack);

    // In a coordinate box the arrow moves the caret only.
    press(main.txtDyn(0), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(frame.Left(), left + 15);

    doubleClick(frame);
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_NE(QString::fromUtf8(nthOnFirstPage("PICTURE", 1).attribute("LEFT").value()), stored);
    EXPECT_EQ(iStack, stack + 1);
    main.mnuUndo_Click();
    EXPECT_EQ(QString::fromUtf8(nthOnFirstPage("PICTURE", 1).attribute("LEFT").value()), stored) << "one undo step";
    EXPECT_TRUE(errors.empty());
}

} // namespace
