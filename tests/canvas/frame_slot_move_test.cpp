// Moving a picture frame to another slot: what travels with the page and cover frames, the turned
// set, the picture entries, themed pages, spare slots, and which element decides the inner surface
// of a rounded frame.
#include "editor/main_window_fixture.h"

#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "document/pages.h"
#include "canvas/frame_slot_move.h"
#include "canvas/themed_pictures.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <QColor>
#include <QImage>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using modVendaroExtra::picCvrCopy;
using modVendaroExtra::picPageCopy;

// What a frame's controls show, to compare a slot after the move with the slot before it.
struct Look {
    // Positions are those the controls report inside their containers. Moving a frame changes
    // `box` and leaves `border` and `picture` as they are.
    QRectF box, border, picture;
    int back = 0, borderWidth = 0, borderColor = 0, shape = 0;
    QString tag, borderTag, pictureTag;
    // The defaults stand for a frame without a picture control. Two such frames compare equal
    // without their picture fields ever being filled.
    bool visible = false, borderVisible = false, pictureVisible = false, hasPicture = false;
    QImage image;
    // Compared by address: an equal look also means that the frame sits on the very same
    // container, not on one that resembles it.
    const platform::Container* parent = nullptr;
    // Being defaulted, the comparison takes in each member. A new field joins the tests at once,
    // and LookOf must then fill it or it compares its default with its default.
    bool operator==(const Look&) const = default;
};

QRectF Rect(const platform::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// Gathers a frame from two places: sizes, colours and visibility from the controls, the shape
// code, border width and fade from the side's record for slot i. A move that carries the controls
// but forgets the record therefore shows up as a difference.
Look LookOf(const CanvasSide& side, int i, platform::PictureBox& frm, platform::Shape& shp, platform::Image* pic) {
    Look l;
    l.box = Rect(frm);
    l.back = frm.BackColor();
    l.tag = side.PictureAt(i).ShapeCode();
    l.visible = frm.Visible();
    l.parent = frm.Parent();
    l.border = Rect(shp);
    l.borderWidth = shp.BorderWidth();
    l.borderColor = shp.BorderColor();
    l.shape = shp.ShapeType();
    l.borderTag = side.PictureAt(i).borderWidth;
    l.borderVisible = shp.Visible();
    // The picture control is optional, so callers pass null for a frame without one.
    if (pic) {
        l.hasPicture = true;
        l.picture = Rect(*pic);
        l.pictureTag = side.PictureAt(i).fade;
        l.pictureVisible = pic->Visible();
        l.image = pic->Picture();
    }
    return l;
}

class FrameSlotMoveTest : public MainWindowTest {
protected:
    // These flags outlive a test, and some tests here change them. They are reset before the base
    // class clears up, so a test that stops at an ASSERT leaves nothing behind either.
    void TearDown() override {
        bUnloadSource = true;
        bTheme = false;
        MainWindowTest::TearDown();
    }
    // A two-page album whose first page holds `children`; with a cover document of four parts, the
    // first holding `coverChildren`.
    frmVendaro& openAlbum(const QByteArray& children, const QByteArray& coverChildren = {}) {
        // Opens the album but builds no page. That is left to buildPage, so that a test can set
        // the theme flag in between.
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Moves");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")),
                  "<ALBUM PAGETYPE=\"24A4\" COVER=\"WP\" VERSION=\"3.7v\" BORDERCOLOR=\"00FF00\"><PAGE NR=\"1\">" + children +
                      "</PAGE><PAGE NR=\"2\"/></ALBUM>");
        QByteArray cover = "<COVER><PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\">" + coverChildren + "</PAGE>";
        // The first part was written above with its frames; parts 2 to 4 are plain and white.
        for (int c = 2; c <= 4; ++c) cover += "<PAGE NR=\"" + QByteArray::number(c) + "\" PAPERCOLOR=\"FFFFFF\"/>";
        // The cover document lies beside the album under the same base name and differs in the
        // ending alone.
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), cover + "</COVER>");
        // Both pictures are written for each album, whether or not its frames use them. The first
        // letter of the name picks the colour.
        for (const char* file : {"Red.png", "Blue.png"}) {
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(file[0] == 'R' ? Qt::red : Qt::blue);
            EXPECT_TRUE(image.save(platform::NativePath(folder + u'/' + QString::fromLatin1(file)), "PNG"));
        }
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        bTheme = false;
        // Moves are the normal case: with the flag set the source slot is unloaded after the copy.
        // Tests that want the source kept clear it themselves.
        bUnloadSource = true;
        errors.clear();
        return main;
    }
    static pugi::xml_node page(int nr) {
        // Found by the NR attribute and not by position, and looked up afresh on each call, so the
        // node is right even after the document was edited. The number's temporary text lives
        // until the search has returned.
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    void buildPage(frmVendaro& main) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = 1;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        // The page the tab switch made is replaced by one built straight from the element. bTheme
        // is not touched here: its value at this moment decides whether frames or bare themed
        // pictures are made.
        main.UnloadPage(1);
        modVendaroExtra::CreatePage(page(1), false);
        errors.clear();
    }
    static Look pageLook(frmVendaro& main, int i) {
        // Frame and border have to exist in slot i, while the picture may be missing. Use
        // anyPageControlAt first where the slot could be empty.
        return LookOf(main.pageSide, i, main.frmPicPage(i), main.shpPicPage(i), main.picPage.Exists(i) ? &main.picPage(i) : nullptr);
    }
    static bool anyPageControlAt(frmVendaro& main, int i) {
        // A slot counts as empty when none of these six arrays holds a control for it. The twin in
        // img_ori is not among them, so the themed test asks for it separately.
        return main.frmPicPage.Exists(i) || main.shpPicPage.Exists(i) || main.picPage.Exists(i) ||
               main.framePicPage.Exists(i) || main.frmPicPageRot.Exists(i) || main.picPageRot.Exists(i);
    }
};

TEST_F(FrameSlotMoveTest, AFrameArrivesWithEverythingItShowedAndLeavesItsSlotEmpty) {
    // A bordered picture, a hidden ellipse and an empty frame with a fill: each moved on its own.
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" "
                                 "SOURCE=\"x\" BORDERWIDTH=\"2.0\" BORDERCOLOR=\"0000FF\"/>"
                                 "<PICTURE LEFT=\"4000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"2000\" FILE=\"Blue.png\" "
                                 "SOURCE=\"y\" ELLIPSE=\"1\"/>"
                                 "<PICTURE LEFT=\"1000\" TOP=\"4000\" WIDTH=\"1000\" HEIGHT=\"1000\" FILLCOLOR=\"FFFF00\"/>");
    buildPage(main);
    // Hidden after the build so that the loop also carries a frame with visible = false, and a
    // move that simply shows its target would be noticed.
    main.frmPicPage(2).SetVisible(false);
    // The spare slot must not be one of the three sources, and the test below uses slots up to 6.
    ASSERT_GE(iMaxPic, 6);
    const int spare = iMaxPic; // a free slot of page 1
    for (int from : {1, 2, 3}) {
        SCOPED_TRACE(from);
        // Look, region and entry are copies of values. The move unloads the source controls, so
        // references to them would be of no use afterwards.
        const Look before = pageLook(main, from);
        const std::optional<QRegion> region = main.frmPicPage(from).WindowRegion();
        const QString entry = arrPic[from];
        picPageCopy(int16_t(from), int16_t(spare), 0);
        EXPECT_FALSE(anyPageControlAt(main, from));
        ASSERT_TRUE(main.frmPicPage.Exists(spare));
        // The look includes the parent, so this also proves that the frame stayed on the canvas of
        // its page.
        EXPECT_EQ(pageLook(main, spare), before);
        EXPECT_EQ(main.frmPicPage(spare).Enabled(), before.visible) << "a hidden frame takes no mouse";
        EXPECT_EQ(main.frmPicPage(spare).WindowRegion(), region) << "the outline is made again";
        EXPECT_EQ(arrPic[spare], entry);
        // The move copies the text entry and leaves the old one standing. Whoever calls it has to
        // clear that entry once no later move needs it.
        EXPECT_EQ(arrPic[from], entry) << "the caller empties the vacant entry";
        EXPECT_TRUE(errors.empty());
        // Back into the emptied slot, as the next move of a command would.
        picPageCopy(int16_t(spare), int16_t(from), 0);
        // The way back loads controls into a slot that was just unloaded. A leftover from the
        // first move would collide here or change the look.
        EXPECT_EQ(pageLook(main, from), before);
        EXPECT_FALSE(anyPageControlAt(main, spare));
    }
    EXPECT_TRUE(arrPic[1].startsWith(QStringLiteral("Red.png")));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameSlotMoveTest, KeepingTheSourceShiftingAndAnEmptySourceSlot) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" SOURCE=\"x\"/>");
    buildPage(main);
    const Look before = pageLook(main, 1);

    // The page-copy command keeps its source: the frame then exists in both slots.
    bUnloadSource = false;
    // The third argument is a shift to the right, here 300, in the units of Left().
    picPageCopy(1, 2, 300);
    ASSERT_TRUE(main.frmPicPage.Exists(2));
    EXPECT_EQ(pageLook(main, 1), before);
    Look shifted = before;
    // moveLeft sets the left edge to the given position and keeps the size, so the old left has to
    // be added by hand.
    shifted.box.moveLeft(before.box.left() + 300);
    EXPECT_EQ(pageLook(main, 2), shifted) << "only the container moves by the offset; what it holds moves with it";
    EXPECT_EQ(arrPic[2], arrPic[1]);

    // A slot without a frame moves nothing and changes no entry.
    const QStringList entries = arrPic;
    bUnloadSource = true;
    // Slot 5 was never filled on this page. The call must return before it loads anything in slot
    // 6 or writes its entry, and without an error report.
    picPageCopy(5, 6, 0);
    EXPECT_FALSE(anyPageControlAt(main, 5));
    EXPECT_FALSE(anyPageControlAt(main, 6));
    EXPECT_EQ(arrPic, entries);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameSlotMoveTest, ASpareSlotKeepsTheContainerItsCallerGaveIt) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" SOURCE=\"x\"/>");
    buildPage(main);
    const Look before = pageLook(main, 1);
    // The bring-to-front spare: one above the highest loaded container, the list grown for it.
    const int s = main.frmPicPage.UBound() + iMaxPic * 2 + 1;
    // The caller loads frame and border itself and hangs them on page 2 although the source is on
    // page 1. The move has to accept the controls it finds and not load them a second time.
    main.frmPicPage.Load(s);
    main.shpPicPage.Load(s);
    main.frmPicPage(s).SetContainer(&main.frmPage(2));
    main.shpPicPage(s).SetContainer(&main.frmPicPage(s));
    while (arrPic.size() <= s) arrPic.append(QString());
    // Counted with both the source's border and the spare's loaded. After the move one less must
    // remain.
    const int borders = main.shpPicPage.Count();
    picPageCopy(1, int16_t(s), 0);
    EXPECT_EQ(main.frmPicPage(s).Parent(), &main.frmPage(2));
    EXPECT_EQ(main.shpPicPage.Count(), borders - 1) << "the source's border went, no second one came";
    Look arrived = pageLook(main, s);
    EXPECT_EQ(arrived.parent, &main.frmPage(2));
    // The container is meant to differ and was checked on the line above. It is set equal here so
    // that a single comparison covers all the rest.
    arrived.parent = before.parent;
    EXPECT_EQ(arrived, before);

    // A target beyond the last page's canvas sits where the source sat.
    const int beyond = s + 1;
    while (arrPic.size() <= beyond) arrPic.append(QString());
    picPageCopy(int16_t(s), int16_t(beyond), 0);
    // Nothing was loaded in this slot beforehand, so there is no container from a caller. The
    // source hung on page 2, and the new frame must follow it there.
    EXPECT_EQ(main.frmPicPage(beyond).Parent(), &main.frmPage(2));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameSlotMoveTest, ATurnedFrameTakesItsHolderAndDrawingAlong) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" WIDTH2=\"2400\" HEIGHT2=\"2000\" "
                                 "FILE=\"Blue.png\" SOURCE=\"x\" ROTATION=\"15\" FILLCOLOR=\"00FFFF\"/>"
                                 "<PICTURE LEFT=\"5000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" WIDTH2=\"2000\" HEIGHT2=\"1500\" "
                                 "ROTATION=\"90\"/>");
    buildPage(main);
    // Frame 1 has a picture and an angle of 15, frame 2 has no picture and an angle of 90. They go
    // to slots 3 and 4, which are still empty.
    for (int from : {1, 2}) {
        SCOPED_TRACE(from);
        const int to = from + 2;
        ASSERT_TRUE(main.frmPicPageRot.Exists(from));
        const QRectF holder = Rect(main.frmPicPageRot(from));
        const QString angle = main.pageSide.PictureAt(from).rotation, fill = main.pageSide.PictureAt(from).fill;
        // QImage shares its pixels by reference count, so this copy stays valid after the source's
        // control is unloaded.
        const QImage drawn = main.picPageRot(from).Image();
        picPageCopy(int16_t(from), int16_t(to), 0);
        EXPECT_FALSE(anyPageControlAt(main, from));
        ASSERT_TRUE(main.frmPicPageRot.Exists(to));
        ASSERT_TRUE(main.picPageRot.Exists(to));
        // The holder is a sibling of the frame on the page and not its child. That is how it can
        // be visible while the frame itself is hidden.
        EXPECT_EQ(main.frmPicPageRot(to).Parent(), &main.frmPage(1));
        EXPECT_EQ(main.picPageRot(to).Parent(), &main.frmPicPageRot(to));
        // Angle and fill are needed to draw the turned picture again, so they have to be in the
        // target's record before that drawing is made.
        EXPECT_EQ(main.pageSide.PictureAt(to).rotation, angle);
        EXPECT_EQ(main.pageSide.PictureAt(to).fill, fill);
        EXPECT_TRUE(main.frmPicPageRot(to).Visible());
        EXPECT_FALSE(main.frmPicPage(to).Visible()) << "a turned frame shows through its holder only";
        // The turned drawing is made again from the moved controls: the same place and pixels.
        EXPECT_EQ(Rect(main.frmPicPageRot(to)), holder);
        EXPECT_EQ(main.picPageRot(to).Image(), drawn);
        EXPECT_EQ(main.picPage.Exists(to), from == 1) << "a frame without picture arrives without one";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameSlotMoveTest, CoverFramesMoveInTheCoverArraysAndList) {
    frmVendaro& main = openAlbum({}, "<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" "
                                     "SOURCE=\"x\" BORDERWIDTH=\"1.0\"/>"
                                     "<PICTURE LEFT=\"4000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" WIDTH2=\"2000\" "
                                     "HEIGHT2=\"1500\" ROTATION=\"30\"/>");
    // Selecting this tab builds the cover view; buildPage is for pages and plays no part here.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    errors.clear();
    ASSERT_TRUE(main.frmPicCvr.Exists(1));
    ASSERT_TRUE(main.frmPicCvrRot.Exists(2));
    // Frame 1 has a FILE, so its picture control is passed without asking whether it exists.
    const Look before = LookOf(main.coverSide, 1, main.frmPicCvr(1), main.shpPicCvr(1), &main.picCvr(1));
    const QString entry = arrPicCvr[1];
    const QString angle = main.coverSide.PictureAt(2).rotation;
    // picCvrCopy takes its arguments like picPageCopy, but works on the Cvr controls, coverSide
    // and arrPicCvr.
    picCvrCopy(1, 3, 0);
    picCvrCopy(2, 4, 0);
    for (int gone : {1, 2})
        EXPECT_FALSE(main.frmPicCvr.Exists(gone) || main.shpPicCvr.Exists(gone) || main.picCvr.Exists(gone) ||
                     main.frmPicCvrRot.Exists(gone) || main.picCvrRot.Exists(gone));
    ASSERT_TRUE(main.frmPicCvr.Exists(3));
    EXPECT_EQ(LookOf(main.coverSide, 3, main.frmPicCvr(3), main.shpPicCvr(3), &main.picCvr(3)), before);
    EXPECT_EQ(arrPicCvr[3], entry);
    // Without this check two empty entries would pass the comparison above and prove nothing.
    EXPECT_FALSE(entry.isEmpty());
    ASSERT_TRUE(main.picCvrRot.Exists(4));
    EXPECT_EQ(main.coverSide.PictureAt(4).rotation, angle);
    // The cover frame is in part 1, so its holder has to hang on that part's container after the
    // move.
    EXPECT_EQ(main.frmPicCvrRot(4).Parent(), &main.frmCvr(1));
    EXPECT_FALSE(main.frmPicPage.Exists(3)) << "the page arrays are not touched";
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameSlotMoveTest, ThemedPagesMoveThePictureAndItsTwinOnly) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"Red.png\" SOURCE=\"x\"/>");
    // Set before the build, because a themed page gets a bare picture and its twin in img_ori
    // where a plain page gets a frame container.
    bTheme = true;
    buildPage(main);
    ASSERT_TRUE(main.picPage.Exists(1));
    ASSERT_TRUE(main.img_ori.Exists(1));
    ASSERT_FALSE(main.frmPicPage.Exists(1));
    const QRectF box = Rect(main.picPage(1)), twin = Rect(main.img_ori(1));
    const QImage picture = main.picPage(1).Picture();
    // The angle is kept per slot through theme::SetInFrameAngle, apart from the controls. The move
    // has to carry it over expressly.
    theme::SetInFrameAngle(1, 25);
    bUnloadSource = false; // no effect on themed pages
    // Both special settings are given at once, the cleared unload flag and a shift of 500, and
    // neither may change the result: the source goes and the position stays.
    picPageCopy(1, 2, 500);
    EXPECT_FALSE(main.picPage.Exists(1));
    EXPECT_FALSE(main.img_ori.Exists(1));
    ASSERT_TRUE(main.picPage.Exists(2));
    EXPECT_EQ(Rect(main.picPage(2)), box) << "the offset does not shift a themed picture";
    EXPECT_EQ(main.picPage(2).Parent(), &main.frmPage(1));
    EXPECT_EQ(main.picPage(2).Picture(), picture);
    EXPECT_EQ(Rect(main.img_ori(2)), twin);
    EXPECT_EQ(main.img_ori(2).Picture(), picture);
    EXPECT_EQ(arrPic[2], arrPic[1]);
    EXPECT_EQ(theme::InFrameAngle(2), 25) << "the angle goes with the picture";
    // The old slot falls back to 0, so a picture put there later does not start out turned.
    EXPECT_EQ(theme::InFrameAngle(1), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameSlotMoveTest, ARoundedFramesInnerSurfaceFollowsItsOwnElement) {
    // Two rounded frames without border or picture: the first has no fill and so an inner surface,
    // the second a fill of its own and none.
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" ROUNDRECT=\"1\" FILLCOLOR=\"\"/>"
                                 "<PICTURE LEFT=\"4000\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"1500\" ROUNDRECT=\"1\" FILLCOLOR=\"00FF00\"/>");
    buildPage(main);
    // These two are the starting point for everything below: whether a rounded frame gets an inner
    // surface depends on its element, and the two elements differ in their fill.
    ASSERT_TRUE(main.framePicPage.Exists(1));
    ASSERT_FALSE(main.framePicPage.Exists(2));
    pugi::xml_node first = page(1).child("PICTURE");

    // Bring to front: the first element goes to the end before the moves, so the slot it leaves now
    // names the other frame's element. The move is given the frame's own element and keeps the surface.
    pugi::xml_node copy = page(1).append_copy(first);
    // The copy was appended before the original is removed, since a removed node can no longer be
    // copied. From here on the first PICTURE of the page is the filled frame's, while the controls
    // still sit in their old slots.
    page(1).remove_child(first);
    const int s = iMaxPic;
    // The three moves turn the two slots round through the spare: 1 to s, 2 to 1, s to 2. Each
    // target has been emptied by the move before it, so the order must not change.
    picPageCopy(1, int16_t(s), 0, copy);
    ASSERT_TRUE(main.framePicPage.Exists(s));
    EXPECT_TRUE(main.framePicPage(s).Visible());
    EXPECT_EQ(main.framePicPage(s).Parent(), &main.frmPicPage(s));
    // A region belongs to one window and does not come with the copied properties, so the outline
    // has to be drawn for the new frame.
    EXPECT_TRUE(main.frmPicPage(s).WindowRegion().has_value()) << "the rounded outline is made again";
    picPageCopy(2, 1, 0, page(1).child("PICTURE"));
    EXPECT_FALSE(main.framePicPage.Exists(1)) << "the filled frame has no surface to carry";
    // The same copied element goes with the frame on its second move, for the spare slot has no
    // element of its own in the document.
    picPageCopy(int16_t(s), 2, 0, copy);
    EXPECT_TRUE(main.framePicPage.Exists(2));
    EXPECT_TRUE(errors.empty());

    // Without an element the slot's own in the document as it stands decides: right while the
    // document is unchanged.
    picPageCopy(2, int16_t(s), 0);
    // By now the second PICTURE of the page is the copied, unfilled one and its frame sits in slot
    // 2. Slot and element agree again, so looking the element up by slot finds the right one.
    EXPECT_TRUE(main.framePicPage.Exists(s));
    EXPECT_TRUE(errors.empty());
}

} // namespace
