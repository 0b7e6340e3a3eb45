// New objects on the shown page: the placement rules of frames and clip-art, and the commands on
// the real main window from the page button and from drops, with their refusals.
#include "editor/pages/object_insertion.h"

#include "editor/interaction/selection_fixture.h"

#include "ui/frm_about.h"
#include "app/ui_texts.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "imaging/placement/placement_session.h"
#include "platform/files.h"
#include "platform/ui/menu.h"
#include "support/failing_writes.h"
#include "support/gif_files.h"
#include "support/mouse_drag.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

namespace {

using frameclamps::Rect;

TEST(ObjectInsertionRules, TheNewFramesRectangle) {
    const double W = 8000, H = 6000;
    // A negative value stands for "not given". The default size is half the page each way, here
    // 4000 x 3000, so the point 3000, 2000 gives a left of 3000 - 2000 = 1000 and a top of 2000 -
    // 1500 = 500. A half-given size, or a size with a negative left, falls back to the centred
    // default and drops the point as well.
    const struct {
        const char* name;
        double left, top, width, height;
        Rect expected;
    } cases[] = {
        {"all given", 100, 200, 300, 400, {100, 200, 300, 400}},
        {"a point centres the default size on it", 3000, 2000, -1, -1, {1000, 500, 4000, 3000}},
        {"nothing given: the part's centre", -1, -1, -1, -1, {2000, 1500, 4000, 3000}},
        {"a width without a height is ignored", 3000, 2000, 500, -1, {2000, 1500, 4000, 3000}},
        {"a negative left with a size", -1, 100, 400, 300, {2000, 1500, 4000, 3000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(objectinsertion::NewFrameRect(W, H, c.left, c.top, c.width, c.height), c.expected);
    }
}

TEST(ObjectInsertionRules, BorderPixelsAndTheElementsRectangle) {
    // The width is the text's number times the second argument over the third: 0.5 * 1000 / 301 =
    // 1.66, rounded to 2.
    EXPECT_EQ(objectinsertion::BorderPixels(QStringLiteral("0.5"), 1000, 301), 2); // 1.66
    EXPECT_EQ(objectinsertion::BorderPixels(QStringLiteral("2.0"), 1000, 250), 8);
    // A zero divisor must not reach the division; the result is a one-pixel border.
    EXPECT_EQ(objectinsertion::BorderPixels(QStringLiteral("1.0"), 1000, 0), 1);
    EXPECT_EQ(objectinsertion::BorderPixels(QStringLiteral("0.5"), 100, 301), 1) << "never thinner than a pixel";
    // The minimum of one pixel holds for a border that is wanted: a width of zero, or no text at
    // all, means no border.
    EXPECT_EQ(objectinsertion::BorderPixels(QStringLiteral("0.0"), 1000, 301), 0);
    EXPECT_EQ(objectinsertion::BorderPixels(QString(), 1000, 301), 0);
    // The picture area inside a 2-pixel border, at 15 twips a pixel and 1 twip a unit.
    EXPECT_EQ(objectinsertion::PictureGeometry({300, 600, 1500, 900}, 2, 15, 15, 1), (objectinsertion::LayoutRect{330, 630, 1440, 840}));
    // At 2 twips a unit, 5 becomes 2.5 and then 2, while 7 becomes 3.5 and then 4. Rounding halves
    // upwards would give 3 for the first.
    EXPECT_EQ(objectinsertion::PictureGeometry({0, 0, 5, 7}, 0, 15, 15, 2), (objectinsertion::LayoutRect{0, 0, 2, 4})) << "halves to even";
    // The widest product: half its width is written in full.
    const double units = 0.2;
    // Half of 73922 units is 36961, which is more than a signed 16-bit number can hold, so the
    // layout rectangle needs a wider type.
    const Rect half = objectinsertion::NewFrameRect(73922 * units, 37072 * units, -1, -1, -1, -1);
    EXPECT_EQ(objectinsertion::PictureGeometry(half, 0, 15, 15, units).width, 36961);
}

TEST(ObjectInsertionRules, TheNewClipartsRectangle) {
    // 1200 x 900 twips dropped at 3000, 2000.
    EXPECT_EQ(objectinsertion::ClipartRect(10000, 3600, 3000, 2000, 4, 3, 0.25), (Rect{2400, 1550, 1200, 900}));
    // A 200 x 100 GIF on a view 6000 twips high: a quarter, or half from the frames folder.
    EXPECT_EQ(objectinsertion::ClipartRect(8000, 6000, 4000, 3000, 200, 100, 0.25).height, 1500);
    // The height is set first, as a share of the view's height: 6000 * 0.25 = 1500. The width then
    // follows from the picture's proportion, 1500 * 200 / 100 = 3000.
    EXPECT_EQ(objectinsertion::ClipartRect(8000, 6000, 4000, 3000, 200, 100, 0.25).width, 3000);
    EXPECT_EQ(objectinsertion::ClipartRect(8000, 6000, 4000, 3000, 200, 100, 0.5).width, 6000);
    // One negative coordinate is enough to drop the point. The 3000 x 1500 rectangle is centred on
    // 4000, 3000 instead, giving 2500, 2250.
    EXPECT_EQ(objectinsertion::ClipartRect(8000, 6000, -1, 10, 200, 100, 0.25), (Rect{2500, 2250, 3000, 1500})) << "centred on the view";
    EXPECT_TRUE(objectinsertion::IsFramesFolder(QStringLiteral("D:\\data\\Cliparts\\Frames")));
    EXPECT_FALSE(objectinsertion::IsFramesFolder(QStringLiteral("D:\\data\\Cliparts\\frames"))) << "the name is compared exactly";
    // FILE at any depth below the library.
    const QString root = QStringLiteral("/data/Cliparts\\");
    // The root mixes slashes and a backslash while the file path has slashes only, so the two
    // kinds must compare as equal. The name returned is relative to the root, with backslashes
    // between its folders.
    EXPECT_EQ(objectinsertion::LibraryName(QStringLiteral("/data/Cliparts/Star.gif"), root), QStringLiteral("Star.gif"));
    EXPECT_EQ(objectinsertion::LibraryName(QStringLiteral("/data/Cliparts/Animals/Cats/cat.gif"), root), QStringLiteral("Animals\\Cats\\cat.gif"));
}

// The band along the binding on a page of 6000 x 4000 twips: holes on the left (a 300-twip margin),
// on the right, along the top (a calendar, a 200-twip margin) and wider than the margin.
TEST(ObjectInsertionRules, ANewFrameKeepsOutOfTheBindingsBand) {
    // These holes end at 200, inside the 300-twip margin, so the margin sets the band's edge. The
    // wide hole below ends at 100 + 500 = 600 and pushes the edge out to there.
    const std::vector<Rect> left{{100, 800, 100, 100}, {100, 3000, 100, 100}};
    const std::vector<Rect> right{{5800, 800, 100, 100}};
    const std::vector<Rect> top{{1000, 60, 80, 80}, {4000, 60, 80, 80}};
    const std::vector<Rect> wide{{100, 800, 500, 100}};
    // A frame that fits beside the band is only moved: on the right the band begins at 6000 - 300
    // = 5700, so a 3000-wide frame ends up at 2700. A frame that does not fit is shrunk to the
    // 5700 twips left over, and its height follows: 4000 * 5700 / 6000 = 3800.
    const struct {
        const char* why;
        Rect frame;
        const std::vector<Rect>* holes;
        Rect expected;
    } cases[] = {
        {"into the left band between the holes", {0, 1000, 3000, 2000}, &left, {300, 1000, 3000, 2000}},
        {"clear of the left band", {300, 1000, 3000, 2000}, &left, {300, 1000, 3000, 2000}},
        {"into the right band", {3100, 1000, 3000, 2000}, &right, {2700, 1000, 3000, 2000}},
        {"too wide beside the band: shrunk, proportions kept", {0, 0, 6000, 4000}, &left, {300, 0, 5700, 3800}},
        {"into the top band", {1000, 100, 3000, 2000}, &top, {1000, 200, 3000, 2000}},
        {"holes wider than the margin", {0, 1000, 3000, 2000}, &wide, {600, 1000, 3000, 2000}},
        {"no holes", {0, 0, 3000, 2000}, nullptr, {0, 0, 3000, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Stands in for a null holes pointer, because the function takes a list and not a pointer.
        const std::vector<Rect> none;
        EXPECT_EQ(objectinsertion::ClearOfHoles(c.frame, c.holes ? *c.holes : none, 6000, 4000, 300, 200), c.expected);
    }
}

TEST(ObjectInsertionRules, FreeGifNames) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // Opening for writing is enough to create the empty file; it is closed when f goes out of
    // scope.
    const auto touch = [&](const char* name) { QFile f(folder + QLatin1String(name)); f.open(QIODevice::WriteOnly); };
    EXPECT_EQ(objectinsertion::FreeGifName(folder), QStringLiteral("_1.gif"));
    touch("_1.jpg");
    EXPECT_EQ(objectinsertion::FreeGifName(folder), QStringLiteral("_1.gif")) << "the pictures are numbered apart";
    touch("_2.gif");
    // The lowest free number is taken, not the one after the highest, so the gap below _2.gif is
    // used first.
    EXPECT_EQ(objectinsertion::FreeGifName(folder), QStringLiteral("_1.gif"));
    touch("_1.gif");
    EXPECT_EQ(objectinsertion::FreeGifName(folder), QStringLiteral("_3.gif"));
}

// --- on the window ---

using namespace selectiontest;

// The placeholder is LEFT, which shownPage spaces 1500 units apart: 500, 2000, 3500. The differing
// values let a test tell the frames apart after they have changed places.
const char* const kFrame = "<PICTURE LEFT=\"%1\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\"/>";

// Sets up an album page with a chosen number of frames and offers the clip-art, drag and stacking
// helpers that the window tests share.
class ObjectInsertionTest : public HeldOnPage {
protected:
    frmVendaro& shownPage(int frames) {
        QByteArray xml;
        for (int k = 0; k < frames; ++k) xml += QString::fromLatin1(kFrame).arg(500 + 1500 * k).toUtf8();
        frmVendaro& main = openAlbum(xml);
        showPage(main);
        // Opening and showing the album may leave messages, dialogs and an unsaved mark behind.
        // They are cleared here so that a test sees only what its own command causes.
        errors.clear();
        testsupport::Dialogs().Reset();
        bSaved = true;
        return main;
    }
    static pugi::xml_node page1() { return domAlbum.documentElement().child("PAGE"); }
    // Counts the nodes in the document, not the controls on the window, so tests check the two
    // separately.
    static int count(const char* kind) {
        const auto c = page1().children(kind);
        return int(std::distance(c.begin(), c.end()));
    }
    // A library clip-art file below the data folder's Cliparts, the browser's clip-art tab on its folder.
    QString libraryGif(frmVendaro& main, const QString& folder, const char* name) {
        // The file is written through a path with slashes, while the window is given its folder
        // with backslashes. The returned path has the window's form and needs NativePath before it
        // is used on the disk again.
        const QString dir = sDataFolder + QStringLiteral("Cliparts/") + folder;
        QDir().mkpath(dir);
        writeFile(dir + u'/' + QLatin1String(name), testsupport::PlainGif(40, 30, qRgb(255, 0, 0)));
        main.SetClipartFolder(sDataFolder + QStringLiteral("Cliparts\\") + QString(folder).replace(u'/', u'\\'));
        // The clip-art tab has to be the selected one, since a thumbnail's bare file name does not
        // say which folder it belongs to.
        main.TabStrip2->SetSelectedItem(main.TabStrip2->Tabs()(QStringLiteral("tab2")));
        return main.ClipartFolder() + u'\\' + QLatin1String(name);
    }
    // Plays a drag by calling the handlers in their order: press on the thumbnail, drop on page 1,
    // end of the drag. The name must be set before the press, because the press picks up the file.
    static void dropThumb(frmVendaro& main, const QString& name, float x, float y) {
        main.IkThumb1->SetFileName(name);
        main.IkThumb1_MouseDown(platform::vbLeftButton, 0); // the drag takes the file
        main.frmPage_DragDrop(1, *main.IkThumb1, x, y);
        main.IkThumb1->Drag(platform::vbCancelDrag); // the drag ends after its drop, as a release ends it
    }
    // Qt paints later siblings over earlier ones, so a higher index among the parent's children
    // means nearer the front. Two layers can be compared only for controls with the same parent.
    static int layer(platform::Control& c) {
        QWidget* w = c.widget();
        return int(w->parentWidget()->children().indexOf(w));
    }
};

TEST_F(ObjectInsertionTest, ThePageButtonAddsAHalfSizeFrameInTheCentreOfTheNextSlot) {
    frmVendaro& main = shownPage(3);
    const int stack = iStack;
    // Set on purpose, so that the check further down proves that the insertion clears it.
    bFixedPic = true; // left over from a calendar cell
    main.cmdPage_Click(1);
    ASSERT_EQ(count("PICTURE"), 4);
    ASSERT_TRUE(main.frmPicPage.Exists(4));
    const platform::PictureBox& canvas = main.frmPage(1);
    const platform::PictureBox& frame = main.frmPicPage(4);
    // The sizes pass through whole pixels and layout units on the way, hence the leeway of four
    // pixels.
    EXPECT_NEAR(frame.Width(), canvas.WidthTwips() / 2, 4 * iTwipsPerPixelX);
    EXPECT_NEAR(frame.Height(), canvas.HeightTwips() / 2, 4 * iTwipsPerPixelY);
    EXPECT_NEAR(frame.Left() + frame.Width() / 2, canvas.WidthTwips() / 2, 4 * iTwipsPerPixelX);
    // The index counts from 0, so 3 is the fourth frame, the one just added.
    const pugi::xml_node e = modGlobal::NthChildNamed(page1(), "PICTURE", 3);
    // The order of the attributes is part of the check, not just their presence.
    const char* const order[] = {"LEFT", "TOP", "WIDTH", "HEIGHT", "FILE", "SOURCE", "DPI", "JPG", "BORDERCOLOR", "BORDERWIDTH",
                                 "ROTATION", "WIDTH2", "HEIGHT2", "TRANSLATION_X", "TRANSLATION_Y", "ELLIPSE", "ROUNDRECT",
                                 "FILLCOLOR", "SHADOW", "TRANSPARENCY"};
    int n = 0;
    for (pugi::xml_attribute a : e.attributes()) {
        // Stops before order is read past its twenty names if the element has more attributes.
        ASSERT_LT(n, 20);
        EXPECT_STREQ(a.name(), order[n++]);
    }
    EXPECT_EQ(n, 20);
    EXPECT_STREQ(e.attribute("BORDERCOLOR").value(), "00FF00") << "the album's default border colour";
    // Layout units times fResz * fZoom give twips on the window, so this compares the document
    // with the control.
    EXPECT_NEAR(e.attribute("WIDTH").as_double() * fResz * fZoom, frame.Width(), 2 * iTwipsPerPixelX);
    EXPECT_FALSE(bFixedPic);
    // The new frame lies in front of the one that was last before it.
    EXPECT_GT(layer(main.frmPicPage(4)), layer(main.frmPicPage(3)));
    EXPECT_EQ(iStack, stack + 1);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty());
    // One undo removes the new frame and leaves the three from the document.
    mnuUndo_Click();
    EXPECT_EQ(count("PICTURE"), 3);
}

// A frame still held in the selection frame goes into the document before the new frame takes its
// slot: one undo step for the move, the insertion after it.
TEST_F(ObjectInsertionTest, AHeldFrameIsCommittedBeforeTheNewFrameIsAdded) {
    frmVendaro& main = shownPage(1);
    // The double click lifts the frame into picDyn; a Tag that is not empty tells that something
    // is held there.
    main.frmPicPage_DblClick(1);
    ASSERT_FALSE(main.picDyn->Tag().isEmpty());
    main.picDyn->Move(main.picDyn->Left() + 1500, main.picDyn->Top());
    // Moving the control from code is not a user's drag, so the test also updates the position the
    // window keeps for the held frame.
    main.lDynLeft = platform::RoundEven(main.picDyn->Left());
    main.cmdPage_Click(1);
    EXPECT_TRUE(main.picDyn->Tag().isEmpty()) << "nothing held any more";
    ASSERT_EQ(count("PICTURE"), 2);
    // The frame was opened at LEFT 500 and moved to the right, so a larger value shows that the
    // move reached the document. It is still the first PICTURE, with the new frame after it.
    EXPECT_GT(page1().child("PICTURE").attribute("LEFT").as_int(), 500) << "the move written first";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ObjectInsertionTest, AFullPageWarnsAndChangesNothing) {
    frmVendaro& main = shownPage(0);
    // The nodes are added straight to the document, which brings the page to its limit without
    // building a control for each.
    for (int k = 0; k < iMaxPic; ++k) page1().append_child("PICTURE");
    const int stack = iStack;
    main.cmdPage_Click(1);
    // The refusal is one dialog. The undo stack and the saved mark stay as they were, so a refused
    // command cannot be undone or cause a question about saving.
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1u);
    EXPECT_EQ(count("PICTURE"), iMaxPic);
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
}

TEST_F(ObjectInsertionTest, ADropNearTheCornerStoresTheClampedFrame) {
    frmVendaro& main = shownPage(0);
    // A point without a size is the centre of a half-page frame, so 10, 10 would put most of that
    // frame off the page to the left and above.
    float left = 10, top = 10, width = -1, height = -1;
    modVendaroExtra::cmdPicture(QString(), left, top, width, height);
    ASSERT_TRUE(main.frmPicPage.Exists(1));
    const platform::PictureBox& frame = main.frmPicPage(1);
    EXPECT_GE(frame.Left(), -iTwipsPerPixelX) << "pulled onto the page";
    const pugi::xml_node e = page1().child("PICTURE");
    // The document must hold the corrected place, the same as the control's. If it held the raw
    // one, the frame would jump when the page is built again.
    EXPECT_NEAR(e.attribute("LEFT").as_double() * fResz * fZoom, frame.Left(), 2 * iTwipsPerPixelX);
    EXPECT_NEAR(e.attribute("TOP").as_double() * fResz * fZoom, frame.Top(), 2 * iTwipsPerPixelY);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ObjectInsertionTest, LibraryClipartIsFoundAgainAtAnyDepthAndAnUnreadableFileAddsNothing) {
    frmVendaro& main = shownPage(0);
    const float x = float(main.frmPage(1).WidthTwips() / 2), y = float(main.frmPage(1).HeightTwips() / 2);
    // One file directly in the library, one a folder down and one two folders down. The stored
    // name must keep the subfolders, or the file could not be found again.
    const struct {
        const char *folder, *file;
    } cases[] = {{"", "Top.gif"}, {"Animals", "cat.gif"}, {"Animals/Cats", "tabby.gif"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        modVendaroExtra::cmdClipart(libraryGif(main, QString::fromLatin1(c.folder), c.file), x, y);
    }
    ASSERT_EQ(count("CLIPART"), 3);
    EXPECT_STREQ(page1().child("CLIPART").attribute("FILE").value(), "Top.gif");
    // New clip-art is appended to the page, so the last child is the one inserted last.
    EXPECT_STREQ(page1().last_child().attribute("FILE").value(), "Animals\\Cats\\tabby.gif");
    // Built again from the document, each finds its file.
    rebuild(main);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(main.gifClipart.Exists(k)) << k;
    EXPECT_TRUE(errors.empty());

    const int stack = iStack;
    // The three insertions above have changed the album, so the mark is set again before the
    // failing one is judged.
    bSaved = true;
    const QString broken = libraryGif(main, QStringLiteral("Broken"), "bad.gif");
    // The helper has written a valid GIF; its content is replaced while its name and place in the
    // library stay, so only reading the picture can fail.
    writeFile(platform::NativePath(broken), "not a picture");
    modVendaroExtra::cmdClipart(broken, x, y);
    EXPECT_EQ(count("CLIPART"), 3);
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
}

TEST_F(ObjectInsertionTest, AFailedCopyOfTheUsersGifAddsNothingAndTakesNoUndoStep) {
    frmVendaro& main = shownPage(0);
    QTemporaryDir photos;
    const QString gif = photos.path() + QStringLiteral("/Star.gif");
    writeFile(gif, testsupport::PlainGif(20, 10, qRgb(0, 0, 255)));
    const int stack = iStack;
    {
        // Writes to .gif files fail only while this object lives, so the second attempt after the
        // block can copy the file.
        testsupport::FailingWrites failing(testsupport::FailingWrites::FilesEndingIn(QStringLiteral(".gif")));
        modVendaroExtra::cmdGif(gif, 100, 100);
    }
    EXPECT_EQ(count("CLIPART"), 0);
    EXPECT_EQ(iStack, stack);
    EXPECT_TRUE(bSaved);
    EXPECT_FALSE(errors.empty()) << "the failed copy is reported";
    errors.clear();
    // The same file goes in at the second attempt, with one node and one undo step, so the failure
    // has left nothing behind that blocks it.
    modVendaroExtra::cmdGif(gif, 100, 100);
    EXPECT_EQ(count("CLIPART"), 1);
    EXPECT_EQ(iStack, stack + 1);
    (void)main;
}

// The whole path a user takes: a frame from the page button, clip-art dropped from the browser,
// the first frame brought to the front from its pop-up, and undo.
TEST_F(ObjectInsertionTest, InsertDropBringToTheFrontAndUndo) {
    frmVendaro& main = shownPage(1);
    const int stack = iStack;
    main.cmdPage_Click(1);
    // Called for its effects: it creates the file and points the browser at its folder. The drop
    // below then passes the bare name, as a thumbnail does.
    libraryGif(main, QStringLiteral("Shapes"), "Red.gif");
    dropThumb(main, QStringLiteral("Red.gif"), 1500, 1500);
    ASSERT_EQ(count("PICTURE"), 2);
    ASSERT_EQ(count("CLIPART"), 1);
    ASSERT_TRUE(main.gifClipart.Exists(1));
    // Runs when the pop-up opens and picks the entry in the user's place. It must be set before
    // the right click and is removed afterwards, because it holds a reference to this test's main.
    onPopup = [&] { main.Menu(QStringLiteral("mnuFig2Front"))->Click(); };
    dragtest::press(main.frmPicPage(1), Qt::RightButton, QPoint(3, 3));
    dragtest::releaseOver(main.frmPicPage(1), main.frmPicPage(1), QPoint(3, 3));
    onPopup = nullptr;
    // Index 1 is the second PICTURE. The document's order is the stacking order, so bringing a
    // frame to the front moves its node behind the others.
    EXPECT_STREQ(modGlobal::NthChildNamed(page1(), "PICTURE", 1).attribute("LEFT").value(), "500") << "the first frame is the last now";
    // After the change, control 2 belongs to the node that is now second, and it lies above
    // control 1. Clip-art stays above both, even above a frame brought to the front.
    EXPECT_GT(layer(main.frmPicPage(2)), layer(main.frmPicPage(1)));
    EXPECT_GT(layer(main.gifClipart(1)), layer(main.frmPicPage(2)));
    // Three commands, three steps: the new frame, the clip-art and the change of order.
    EXPECT_EQ(iStack, stack + 3);
    // Takes back the change of order alone: LEFT 500 is first again, and both frames and the
    // clip-art are still there.
    mnuUndo_Click();
    EXPECT_STREQ(page1().child("PICTURE").attribute("LEFT").value(), "500");
    EXPECT_EQ(count("PICTURE"), 2);
    EXPECT_EQ(count("CLIPART"), 1);
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

// A picture dropped on clip-art makes a new frame at the point of the page under the pointer; a
// PNG too, as any picture but a GIF.
TEST_F(ObjectInsertionTest, APictureDroppedOnClipartBecomesAFrameThere) {
    frmVendaro& main = shownPage(0);
    page1().append_child("CLIPART");
    // The first letter picks the value: WIDTH and HEIGHT get 1500, LEFT and TOP get 2000.
    for (const char* name : {"LEFT", "TOP", "WIDTH", "HEIGHT"}) page1().child("CLIPART").append_attribute(name) = name[0] == 'W' || name[0] == 'H' ? 1500 : 2000;
    // The node was added behind the window's back, so its control exists only after the page is
    // built again.
    rebuild(main);
    ASSERT_TRUE(main.gifClipart.Exists(1));
    QTemporaryDir photos;
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(photos.path() + QStringLiteral("/Logo.png"), "PNG"));
    main.SetFolderView(QString(photos.path()).replace(u'/', u'\\'));
    // This time the photo tab is selected, so the thumbnail's name refers to the folder set above.
    main.TabStrip2->SetSelectedItem(main.TabStrip2->Tabs()(QStringLiteral("tab1")));
    main.IkThumb1->SetFileName(QStringLiteral("Logo.png"));
    main.IkThumb1_MouseDown(platform::vbLeftButton, 0);
    const platform::ucAniGIF& clip = main.gifClipart(1);
    // The drop handler gets the pointer relative to the clip-art, so the clip-art's own place is
    // added to find the point on the page.
    const QPointF at(clip.Left() + 300, clip.Top() + 200);
    main.gifClipart_DragDrop(1, *main.IkThumb1, 300, 200);
    main.IkThumb1->Drag(platform::vbCancelDrag);
    ASSERT_EQ(count("PICTURE"), 1);
    EXPECT_EQ(count("CLIPART"), 1) << "the clip-art under the pointer stays";
    const pugi::xml_node e = page1().child("PICTURE");
    const double unit = fResz * fZoom;
    // Compares the frame's centre with the drop point, and only roughly, within a quarter of the
    // page's width.
    EXPECT_NEAR((e.attribute("LEFT").as_double() + e.attribute("WIDTH").as_double() / 2) * unit, at.x(), main.frmPage(1).WidthTwips() / 4);
    // The node holds a generated name beginning with an underscore, not the dropped Logo.png.
    EXPECT_TRUE(e.attribute("FILE").value()[0] == '_') << "placed in the frame";
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

TEST_F(ObjectInsertionTest, AThumbnailOverClipartGetsTheDragIconsOfItsView) {
    frmVendaro& main = shownPage(0);
    page1().append_child("CLIPART").append_attribute("WIDTH") = 900;
    page1().child("CLIPART").append_attribute("HEIGHT") = 900;
    rebuild(main);
    ASSERT_TRUE(main.gifClipart.Exists(1));
    // A pixmap's cacheKey identifies its content, so two equal keys mean the same picture without
    // comparing pixels.
    const qint64 may = frmAbout::Get().imlDragIcons->ListImages()(1).Picture().cacheKey();
    const qint64 mayNot = frmAbout::Get().imlDragIcons->ListImages()(2).Picture().cacheKey();
    // An icon that no handler would set: if its key is still there afterwards, the handler left
    // the source's icon alone.
    QPixmap sentinel(3, 3);
    sentinel.fill(Qt::magenta);
    // Entering gives the first icon and leaving the second. Passing over changes nothing, and
    // neither does a source that is not the thumbnail or a window that is not showing the page.
    const struct {
        const char* what;
        bool thumb, pageShown;
        int state;
        qint64 icon;
    } cases[] = {
        {"enters", true, true, platform::vbEnter, may},
        {"leaves", true, true, platform::vbLeave, mayNot},
        {"over", true, true, platform::vbOver, sentinel.cacheKey()},
        {"a page button", false, true, platform::vbEnter, sentinel.cacheKey()},
        {"in the overview", true, false, platform::vbEnter, sentinel.cacheKey()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The view is set anew for each case, so no case depends on the one before it.
        if (c.pageShown) showPage(main);
        else main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        // The two sources are controls of different types, and the cast gives the conditional
        // expression one common type.
        platform::Control& source = c.thumb ? static_cast<platform::Control&>(*main.IkThumb1) : main.optPage(1);
        source.SetDragIcon(sentinel);
        main.gifClipart_DragOver(1, source, 10, 10, c.state);
        EXPECT_EQ(source.DragIcon().cacheKey(), c.icon);
        // Clears the icon so that neither the sentinel nor a drag icon stays on a control of the
        // window.
        source.SetDragIcon(QPixmap());
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

class CoverInsertionTest : public HeldOnCover {};

// A frame on the third part of a "WP" cover: the cover document's part and its border defaults, not
// the album's.
TEST_F(CoverInsertionTest, ThePageButtonOnACoverPartWritesTheCoverDocument) {
    frmVendaro& main = openCover("<PAGE NR=\"1\"/><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
    // The album of the page test has 00FF00 as its border colour; a different one here shows which
    // document the default was read from.
    domCover.documentElement().append_attribute("BORDERCOLOR") = "0000FF";
    domCover.documentElement().append_attribute("BORDERWIDTH") = "1.0";
    selectPart(main, 3);
    errors.clear();
    main.cmdPage_Click(1);
    // ChildAt counts from 0, so 2 is the third part.
    const pugi::xml_node third = modGlobal::ChildAt(domCover.documentElement(), 2);
    ASSERT_TRUE(third.child("PICTURE"));
    EXPECT_STREQ(third.child("PICTURE").attribute("BORDERCOLOR").value(), "0000FF");
    EXPECT_STREQ(third.child("PICTURE").attribute("BORDERWIDTH").value(), "1.0");
    // Looks through the children of the album's root for a page with a PICTURE: the insertion must
    // not have touched the album.
    EXPECT_FALSE(domAlbum.documentElement().find_child([](const pugi::xml_node& n) { return bool(n.child("PICTURE")); }));
    // The frames of all cover parts share one control array, so the index is worked out from the
    // part, the frame's number in it and the limit per part.
    const int index = ControlIndex(3, 1, iMaxPic);
    ASSERT_TRUE(main.frmPicCvr.Exists(index));
    EXPECT_EQ(main.frmPicCvr(index).Parent(), &main.frmCvr(3));
    EXPECT_TRUE(errors.empty());
}

} // namespace

namespace {

// The stored place does not depend on the zoom the clip-art was dropped at.
TEST_F(ObjectInsertionTest, ClipartDroppedOnAZoomedPageStoresTheSameLayoutUnits) {
    frmVendaro& main = shownPage(0);
    const QString file = libraryGif(main, QStringLiteral("Shapes"), "Red.gif");
    // A third of the page, not its centre, so clip-art that wrongly falls back to the centre at
    // one zoom would be noticed.
    const double x = main.frmPage(1).WidthTwips() / 3, y = main.frmPage(1).HeightTwips() / 3;
    modVendaroExtra::cmdClipart(file, float(x), float(y));
    main.cmdPage_Click(7); // one step in
    // The coordinates below are scaled by 1.5 by hand, so the test means nothing unless the zoom
    // is exactly that.
    ASSERT_FLOAT_EQ(fZoom, 1.5f);
    // The same spot of the page as before, given in the twips of the enlarged view.
    modVendaroExtra::cmdClipart(file, float(x * 1.5), float(y * 1.5));
    ASSERT_EQ(count("CLIPART"), 2);
    const pugi::xml_node a = page1().child("CLIPART"), b = a.next_sibling("CLIPART");
    // Twips are rounded to whole layout units, and the two zooms may round differently by one.
    for (const char* name : {"LEFT", "TOP", "WIDTH", "HEIGHT"}) EXPECT_NEAR(a.attribute(name).as_int(), b.attribute(name).as_int(), 1) << name;
    main.cmdPage_Click(8);
    EXPECT_TRUE(errors.empty());
}

} // namespace
