// A themed album's bare pictures under the real mouse on the main window: the hover's icons and tips,
// the pan of a left drag and its write-back, the reduced pop-up, and the twelve icons' clicks and
// highlight.
#include "editor/themed_window_fixture.h"
#include "support/mouse_drag.h"

#include "app/startup_state.h"
#include "ui/frm_about.h"
#include "app/ui_texts.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "document/undo_stack.h"
#include "canvas/themed_pictures.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "editor/interaction/interaction_state.h"
#include "editor/interaction/themed_adjust.h"
#include "platform/files.h"
#include "platform/ui/menu.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"

#include <QImage>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// Each test calls openAlbum first, then sends synthetic Qt mouse events straight to the controls'
// widgets and checks the controls, the album's DOM and the globals of the editor (iInterfacePic,
// iSelPic, iStack, bSaved). Those globals outlive a test, which is why TearDown resets two of
// them.
class ThemedPictureMouseTest : public ThemedWindowTest {
protected:
    void TearDown() override {
        // The pop-up test's hook captures locals by reference, so it has to go before another test
        // can open a pop-up and call it with those locals gone.
        platform::SetPopupMenuHook({});
        iInterfacePic = iSelPic = 0;
        MainWindowTest::TearDown();
    }

    // Page 1 of a themed album in the page view: a placed 60 x 40 picture and an empty one.
    frmVendaro& openAlbum() {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Themed"), folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        // The red first column makes the image differ from left to right; a plain blue one would
        // look the same mirrored.
        QImage sky(60, 40, QImage::Format_RGB32);
        sky.fill(Qt::blue);
        for (int y = 0; y < 40; ++y) sky.setPixel(0, y, qRgb(255, 0, 0));
        EXPECT_TRUE(sky.save(platform::NativePath(folder + QStringLiteral("/Sky.png"))));
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")),
                  "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\" THEME=\"Sea_Blue\"><PAGE NR=\"1\">"
                  "<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"3000\" HEIGHT=\"2000\" FILE=\"Sky.png\" SOURCE=\"C:\\Photos\\sky.png\"/>"
                  "<PICTURE LEFT=\"6000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"\"/>"
                  "</PAGE><PAGE NR=\"2\"/></ALBUM>");
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        EXPECT_TRUE(bTheme);
        iCurPage = 1;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        EXPECT_TRUE(main.picPage.Exists(1));
        EXPECT_TRUE(main.picPage.Exists(2));
        // What loading and switching tabs may have reported is dropped here, so the closing errors
        // check of a test covers only its own mouse work.
        errors.clear();
        testsupport::Dialogs().Reset();
        return main;
    }
    // Counts pictures from 1, as picPage does, and looks them up on page 1 by their place in the
    // DOM at each call. After a reorder the same k therefore gives another picture.
    static pugi::xml_node picture(int k) { return modGlobal::ChildAt(ChildAt(domAlbum.documentElement(), 0), k - 1); }
    // Qt counts a QPoint of (0, 0) as null, so it means the centre here. To hover near a corner,
    // pass a point such as (2, 2).
    static void hover(platform::Control& c, QPoint at = {}) {
        QWidget* w = c.widget();
        dragtest::send(w, QEvent::MouseMove, w->mapToGlobal(at.isNull() ? w->rect().center() : at), Qt::NoButton, Qt::NoButton);
    }
    static void click(platform::Control& c) {
        dragtest::press(c);
        dragtest::releaseOver(c, c);
    }
    // Returns twips in the type the adjustment rules use, so a control's place can be compared
    // directly with what Nudged or ZoomStep computes.
    static themedadjust::Box box(const platform::Control& c) {
        return {c.LeftTwips(), c.TopTwips(), c.WidthTwips(), c.HeightTwips()};
    }
    // The image lists count from 1, so k is the icon's own number.
    static QImage normal(int k) { return frmAbout::Get().iml_n->ListImages()(k).Picture().toImage(); }
    static QImage hot(int k) { return frmAbout::Get().iml_h->ListImages()(k).Picture().toImage(); }
};

TEST_F(ThemedPictureMouseTest, TheHoverShowsTheIconsOverAPlacedPictureAndEachPicturesTip) {
    frmVendaro& main = openAlbum();
    // Icons 1 to 12 are the clickable ones and start hidden; index 0 serves below only as the
    // source of the cell size.
    for (int i = 1; i <= 12; ++i) ASSERT_FALSE(main.imgInterface(i).Visible());
    hover(main.picPage(1));
    EXPECT_EQ(iInterfacePic, 1);
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbSizeAll);
    const platform::Image& cell = main.imgInterface(0);
    // IconPlaces returns a zero-based array, so icon i stands at at[i - 1].
    const auto at = themedadjust::IconPlaces(box(main.picPage(1)), cell.WidthTwips(), cell.HeightTwips());
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(main.imgInterface(i).Visible()) << "the page canvas below must not take the move and hide them";
        EXPECT_EQ(main.imgInterface(i).LeftTwips(), at[size_t(i - 1)].x());
        EXPECT_EQ(main.imgInterface(i).TopTwips(), at[size_t(i - 1)].y());
        EXPECT_EQ(main.imgInterface(i).Picture(), normal(i));
    }
    const QString tip = main.picPage(1).ToolTipText();
    // The expected path has forward slashes although SOURCE holds backslashes. The millimetres and
    // the dpi figure depend on the page's size, so only the tip's two ends are compared.
    EXPECT_TRUE(tip.startsWith(QStringLiteral("Sky.png  (") + sSource + QStringLiteral(" = C:/Photos/sky.png), 60x40 ") + sPixels))
        << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(QStringLiteral(" dpi)"))) << tip.toStdString();

    // Over an icon: that icon is highlighted, the pointer is the default one.
    hover(main.imgInterface(3));
    // Two icons are visited in turn because the highlight must also leave the first one: icon 3
    // goes back to its normal image when the pointer reaches icon 4.
    hover(main.imgInterface(4));
    EXPECT_EQ(main.imgInterface(4).Picture(), hot(4));
    EXPECT_EQ(main.imgInterface(3).Picture(), normal(3)) << "the icon left shows its normal picture again";
    EXPECT_EQ(platform::ScreenMousePointer(), platform::vbDefault);
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(main.imgInterface(i).Visible()) << i;

    // An empty picture tells the pixels it needs and leaves the icons with the placed one.
    const double left = main.imgInterface(1).LeftTwips();
    hover(main.picPage(2));
    // iInterfacePic still names picture 1, so a click on an icon after crossing the empty picture
    // goes on adjusting the placed one.
    EXPECT_EQ(iInterfacePic, 1);
    EXPECT_TRUE(main.picPage(2).ToolTipText().startsWith(sVendaro_DelFigure1 + u' ')) << main.picPage(2).ToolTipText().toStdString();
    EXPECT_TRUE(main.imgInterface(1).Visible());
    EXPECT_EQ(main.imgInterface(1).LeftTwips(), left);

    // The bare page hides them.
    hover(main.frmPage(1), QPoint(2, 2));
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(main.imgInterface(i).Visible()) << i;
    // The streamed text is evaluated only when the check fails, so errors[0] is not reached while
    // the list is empty.
    EXPECT_TRUE(errors.empty()) << errors[0].location.toStdString();
}

TEST_F(ThemedPictureMouseTest, ALeftDragPansThePictureWithThePointerAndTheReleaseWritesItBack) {
    frmVendaro& main = openAlbum();
    platform::Image& pic = main.picPage(1);
    hover(pic);
    // Clearing the undo stack and marking the album saved gives a known start, so that any later
    // change of iStack or bSaved comes from the gestures below.
    EmptyStack();
    bSaved = true;
    const themedadjust::Box before = box(pic);
    // Taken once in global coordinates, before any move. The widget travels with the pan, so
    // mapping its centre again later would give a different point.
    const QPoint start = pic.widget()->mapToGlobal(pic.widget()->rect().center());
    dragtest::press(pic);
    EXPECT_EQ(iStack, 0) << "a press alone takes no snapshot";
    dragtest::send(pic.widget(), QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(iStack, 0) << "a click that moved nothing changes nothing";
    EXPECT_TRUE(bSaved);
    dragtest::press(pic);
    // The pan starts with the drag's second move, and then follows the pointer one to one.
    for (const QPoint by : {QPoint(5, 0), QPoint(25, 10), QPoint(45, 20)})
        dragtest::send(pic.widget(), QEvent::MouseMove, start + by, Qt::NoButton, Qt::LeftButton);
    // The first move, at (5, 0), only grabs. The travel counts from there to (45, 20), which makes
    // 40 pixels across and 20 down.
    EXPECT_EQ(pic.LeftTwips(), before.left + 40 * iTwipsPerPixelX);
    EXPECT_EQ(pic.TopTwips(), before.top + 20 * iTwipsPerPixelY);
    EXPECT_EQ(pic.WidthTwips(), before.width);
    dragtest::send(pic.widget(), QEvent::MouseButtonRelease, start + QPoint(45, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(platform::Attr(picture(1), "LEFT"), QString::number(theme::TwipsToUnits(pic.LeftTwips())));
    EXPECT_EQ(platform::Attr(picture(1), "TOP"), QString::number(theme::TwipsToUnits(pic.TopTwips())));
    // The two comparisons above would also hold had nothing moved, so this one makes sure that the
    // attribute left its loaded value.
    EXPECT_NE(platform::Attr(picture(1), "LEFT"), QStringLiteral("1000"));
    // Three moves and a release make a single undo step.
    EXPECT_EQ(iStack, 1);
    EXPECT_FALSE(bSaved);

    // A fresh drag grabs anew: its first move does not jump the picture.
    const double left = pic.LeftTwips();
    dragtest::press(pic);
    dragtest::send(pic.widget(), QEvent::MouseMove, start + QPoint(200, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(pic.LeftTwips(), left);
    dragtest::send(pic.widget(), QEvent::MouseButtonRelease, start + QPoint(200, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(iStack, 1) << "a drag that only grabbed moved nothing";

    // A double click holds nothing: a bare picture has no frame to pick up.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(pic.widget()->rect().center()), QPointF(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pic.widget(), &twice);
    // The tag of picDyn names the frame being held, such as PPI1, so an empty tag means that none
    // is.
    EXPECT_TRUE(main.picDyn->Tag().isEmpty());
    EXPECT_FALSE(bSelFrame);

    // The right button never pans and its release writes nothing.
    const int steps = iStack;
    // A right press on a placed picture opens its pop-up; this hook receives it and does nothing.
    platform::SetPopupMenuHook([](platform::MenuItem&) {});
    dragtest::press(pic, Qt::RightButton);
    // Three moves are enough for a left drag to have panned, so an unchanged place shows that the
    // button made the difference.
    for (const QPoint by : {QPoint(0, 0), QPoint(30, 30), QPoint(60, 60)})
        dragtest::send(pic.widget(), QEvent::MouseMove, start + by, Qt::NoButton, Qt::RightButton);
    dragtest::send(pic.widget(), QEvent::MouseButtonRelease, start, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(pic.LeftTwips(), left);
    EXPECT_EQ(iStack, steps);
    EXPECT_TRUE(errors.empty()) << errors[0].location.toStdString();
}

TEST_F(ThemedPictureMouseTest, TheRightButtonOpensTheBarePicturesPopupOnlyOverAPlacedPicture) {
    frmVendaro& main = openAlbum();
    QStringList popups;
    std::map<QString, bool> shown;
    // The hook records the items' visibility at the moment the pop-up is opened. Each further
    // pop-up overwrites the entries of the one before.
    platform::SetPopupMenuHook([&](platform::MenuItem& m) {
        popups << m.Name();
        for (const char* item : {"mnuMoveFigure", "mnuEdtFigure", "mnuDelFigure", "mnuDelPicturebox", "mnuRotFig", "mnuMirFigHor",
                                 "mnuChangeBorder", "mnuChangeTransparency", "mnuFig2Front", "mnuCutFigure", "mnuPopupFigureSep4"})
            shown[QString::fromLatin1(item)] = main.Menu(QString::fromLatin1(item))->Visible();
    });
    dragtest::press(main.picPage(2), Qt::RightButton);
    EXPECT_TRUE(popups.isEmpty()) << "an empty picture has no pop-up";
    // The press still selects the empty picture, even though no menu follows.
    EXPECT_EQ(iSelPic, 2);

    dragtest::press(main.picPage(1), Qt::RightButton);
    ASSERT_EQ(popups, QStringList{QStringLiteral("mnuPopupFigure")});
    EXPECT_EQ(iSelPic, 1);
    const std::map<QString, bool> expected = {
        {QStringLiteral("mnuMoveFigure"), false},   {QStringLiteral("mnuEdtFigure"), true},
        {QStringLiteral("mnuDelFigure"), true},     {QStringLiteral("mnuDelPicturebox"), false},
        {QStringLiteral("mnuRotFig"), false},       {QStringLiteral("mnuMirFigHor"), true},
        {QStringLiteral("mnuChangeBorder"), false}, {QStringLiteral("mnuChangeTransparency"), false},
        {QStringLiteral("mnuFig2Front"), false},    {QStringLiteral("mnuCutFigure"), true},
        {QStringLiteral("mnuPopupFigureSep4"), true},
    };
    EXPECT_EQ(shown, expected);

    // With the cut buffer full the cut command and its separator go.
    {
        pugi::xml_document cut;
        // The document cut lives only inside this block, so the next press runs with it already
        // gone.
        main.oCutObject.Store(cut.append_child("PICTURE"), QString());
    }
    dragtest::press(main.picPage(1), Qt::RightButton);
    // The first pop-up left both entries true, so reading false here also proves that the hook ran
    // a second time.
    EXPECT_FALSE(shown[QStringLiteral("mnuCutFigure")]);
    EXPECT_FALSE(shown[QStringLiteral("mnuPopupFigureSep4")]);
    main.oCutObject.Clear();
    EXPECT_TRUE(errors.empty()) << errors[0].location.toStdString();
}

TEST_F(ThemedPictureMouseTest, EachIconClickAdjustsThePictureAndWritesItBackAsOneStep) {
    frmVendaro& main = openAlbum();
    platform::Image& pic = main.picPage(1);
    hover(pic);
    EmptyStack();
    const double px = iTwipsPerPixelX, py = iTwipsPerPixelY;

    // Icon 2 eight times: sixteen pixels up.
    const themedadjust::Box start = box(pic);
    // Each click moves the picture two pixels, so eight clicks make sixteen, and each click is an
    // undo step of its own.
    for (int k = 0; k < 8; ++k) click(main.imgInterface(2));
    EXPECT_EQ(pic.TopTwips(), start.top - 16 * py);
    EXPECT_EQ(pic.LeftTwips(), start.left);
    EXPECT_EQ(platform::Attr(picture(1), "TOP"), QString::number(theme::TwipsToUnits(start.top - 16 * py)));
    EXPECT_EQ(iStack, 8);
    click(main.imgInterface(5));
    // Icon 5 points down and to the right: two pixels across, and two down from sixteen up, which
    // leaves fourteen up.
    EXPECT_EQ(box(pic), (themedadjust::Box{start.left + 2 * px, start.top - 14 * py, start.width, start.height}));

    // The turns: the angle lives apart from the tag, ROTATION takes it within 0..359.
    const QImage upright = pic.Picture();
    click(main.imgInterface(9));
    EXPECT_EQ(theme::InFrameAngle(1), 5);
    EXPECT_EQ(platform::Attr(picture(1), "ROTATION"), QStringLiteral("5"));
    EXPECT_NE(pic.Picture(), upright) << "drawn turned from the twin";
    click(main.imgInterface(10));
    click(main.imgInterface(10));
    // Two turns back from 5 pass 0 and reach -5. Memory keeps the negative angle, while the file
    // gets -5 + 360 = 355.
    EXPECT_EQ(theme::InFrameAngle(1), -5);
    EXPECT_EQ(platform::Attr(picture(1), "ROTATION"), QStringLiteral("355"));
    EXPECT_TRUE(main.pageSide.PictureAt(1).fade.isEmpty());
    // Setting the angle directly saves 72 clicks from -5 to 355 and adds no undo step. The next
    // turn then gives 360 in memory and 0 in ROTATION.
    theme::SetInFrameAngle(1, 355);
    click(main.imgInterface(9));
    EXPECT_EQ(theme::InFrameAngle(1), 360);
    EXPECT_EQ(platform::Attr(picture(1), "ROTATION"), QStringLiteral("0"));

    // The zooms keep the centre.
    const themedadjust::Box before = box(pic);
    click(main.imgInterface(12));
    EXPECT_EQ(box(pic), themedadjust::ZoomStep(before, 1, px, py));
    EXPECT_GT(pic.WidthTwips(), before.width);
    EXPECT_EQ(platform::Attr(picture(1), "WIDTH"), QString::number(theme::TwipsToUnits(pic.WidthTwips())));
    click(main.imgInterface(11));
    // The expected box is the rule applied twice, not the box before the zooms, because the rule
    // picks its size afresh at each step and the test does not assume that growing and shrinking
    // cancel out.
    EXPECT_EQ(box(pic), themedadjust::ZoomStep(themedadjust::ZoomStep(before, 1, px, py), -1, px, py));
    EXPECT_TRUE(pic.Visible());
    // Nine moves, four clicked turns and two zooms make fifteen steps.
    EXPECT_EQ(iStack, 15);
    EXPECT_TRUE(errors.empty()) << errors[0].location.toStdString();
}

} // namespace

namespace {

// Brought to the front, a themed page's picture takes the last slot, its bare pictures built again.
TEST_F(ThemedPictureMouseTest, APictureBroughtToTheFrontTakesTheLastSlot) {
    frmVendaro& main = openAlbum();
    // The count is taken as found, since this test does not empty the stack; the last check looks
    // for exactly one step more.
    const int stack = iStack;
    main.Fig2Front(1, true, false);
    EXPECT_STREQ(picture(2).attribute("FILE").value(), "Sky.png");
    EXPECT_STREQ(picture(1).attribute("LEFT").value(), "6000");
    // An arrPic entry joins the file and its source with a bar. It has to follow the picture into
    // slot 2, leaving slot 1 blank for the empty picture.
    EXPECT_EQ(arrPic.value(2), QStringLiteral("Sky.png|C:\\Photos\\sky.png"));
    EXPECT_EQ(arrPic.value(1), QString());
    ASSERT_TRUE(main.picPage.Exists(2));
    // Slot 2 now stands at the placed picture's 1000 units, scaled to the view, and no longer at
    // the empty one's 6000. The four pixels of tolerance leave room for rounding.
    EXPECT_NEAR(main.picPage(2).LeftTwips(), 1000 * fResz * fZoom, 4 * iTwipsPerPixelX);
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_TRUE(errors.empty());
}

} // namespace
