// Clip-art frames: slots counted over CLIPART children alone, the rectangle at each builder's scale,
// where a FILE is looked up (and what a name that leaves its folder or a missing file shows), the
// page showing through a GIF's transparent pixels, and the cover side.
#include "editor/main_window_fixture.h"
#include "support/animated_gifs.h"
#include "support/gif_files.h"

#include "app/folders.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/canvas_side.h"
#include "canvas/view_state.h"
#include "canvas/clipart_frames.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/xml.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using testsupport::IndexedGif;
using testsupport::PlainGif;

// Every test follows one path: a GIF is written under the temporary data folder, openAlbum writes
// and opens an album naming it, buildEdit or a builder from modVendaroExtra creates the controls,
// and the checks read gifClipart or gifClipartCvr. Slots are numbered (page - 1) * iMaxPic + k,
// with k counting from 1, so the second clip-art of page 3 is at 2 * iMaxPic + 2.
class ClipartFramesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(data.isValid());
        sDataFolder = data.path() + u'/';
        writeGif(QStringLiteral("Cliparts/Shapes/Red.gif"), PlainGif(8, 8, qRgb(255, 0, 0)));
    }
    void TearDown() override {
        // The data folder and both zooms are globals that outlive the fixture. Tests set the zooms
        // to 1.5 or 2, and without this reset the next test would compute its rectangles at the
        // wrong scale.
        sDataFolder.clear();
        fZoom = 1;
        fZoomCvr = 1;
        MainWindowTest::TearDown();
    }
    // The path is relative to the data folder, so library files need the Cliparts/ prefix. Parent
    // folders are created first, which lets a test name a subfolder that does not exist yet.
    void writeGif(const QString& relative, const QByteArray& gif) {
        const QString path = data.path() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, gif);
    }
    // Built from the globals at the moment of the call, so a test calls it only after openAlbum
    // has opened the album.
    QString albumFolder() const { return platform::NativePath(sAlbumsRoot + sAlbumName); }

    // A three-page album without a theme; `pages` gives the children of pages 1 to 3.
    frmVendaro& openAlbum(const std::vector<QByteArray>& pages, const char* cover = "W", const QByteArray& coverParts = {}) {
        frmVendaro& main = loadSized();
        sDataFolder = data.path() + u'/'; // the window's start-up set its own
        const QString name = QStringLiteral("Clips");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        // The cover value decides where coverParts goes: "SP" puts it in a COVER element after the
        // pages, "WP" in a separate .cml file beside the album. With any other value, such as the
        // default "W", coverParts is ignored.
        QByteArray xml = QByteArray("<ALBUM PAGETYPE=\"24A4\" COVER=\"") + cover + "\" VERSION=\"3.7v\">";
        // Three PAGE elements are written whatever the size of `pages`: missing entries give empty
        // pages and a fourth entry would be dropped. The paper is blue, unlike the red, green and
        // yellow test pictures, so a pixel tells page from clip-art.
        for (size_t p = 0; p < 3; ++p)
            xml += "<PAGE NR=\"" + QByteArray::number(int(p) + 1) + "\" PAPERCOLOR=\"0000FF\">" +
                   (p < pages.size() ? pages[p] : QByteArray()) + "</PAGE>";
        // The QByteArray makes this a comparison of text; comparing the two const char pointers
        // directly would compare addresses.
        if (QByteArray(cover) == "SP") xml += "<COVER NR=\"1\">" + coverParts + "</COVER>";
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        if (QByteArray(cover) == "WP")
            writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), "<COVER>" + coverParts + "</COVER>");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a reference.
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        bTheme = false;
        // Errors raised while loading and opening are dropped, so the later errors.empty() checks
        // speak only of building the clip-art.
        errors.clear();
        return main;
    }
    // Looks the page up in the live document on each call, so it sees edits made since opening. A
    // number without a page gives a null node.
    static pugi::xml_node page(int nr) {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    static void select(frmVendaro& main, const char* key) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QString::fromLatin1(key)));
    }
    // Page nr built in the page view, as the view switch does.
    QImage buildEdit(frmVendaro& main, int nr) {
        // iCurPage is changed while tab1 is selected, so that the switch to tab2 happens with the
        // new page number already in place.
        select(main, "tab1");
        iCurPage = int16_t(nr);
        select(main, "tab2");
        // Unloading before CreatePage makes sure the controls a test examines come from this
        // explicit build and not from the tab switch.
        main.UnloadPage(int16_t(nr));
        modVendaroExtra::CreatePage(page(nr), false);
        return main.frmPage(nr).widget()->grab().toImage();
    }
    // A null picture gives 0, whose alpha is 0 too, so it never equals a qRgb colour, which is
    // opaque. Callers that go through QColor(...).rgb() drop the alpha and would see black, still
    // none of the colours tested for.
    static QRgb centre(const platform::PictureBox& c) {
        const QImage& p = c.Picture();
        return p.isNull() ? 0 : p.pixel(p.width() / 2, p.height() / 2);
    }

    // Deletes its folder when the fixture object is destroyed, which is after TearDown has cleared
    // sDataFolder.
    QTemporaryDir data;
};

// Four different numbers, so that swapped sides or axes show up in the checks. The centre of the
// rectangle is (100 + 500, 200 + 250) = (600, 450).
const char* kClip = "<CLIPART LEFT=\"100\" TOP=\"200\" WIDTH=\"1000\" HEIGHT=\"500\" FILE=\"Shapes\\Red.gif\"/>";

// A window other than the editor's, with a page side of its own that only shows.
struct OtherWindow : platform::FormOf<OtherWindow> {
    OtherWindow() : FormOf("frmOtherSide") {}
    CanvasSide side{false};
    void CreateControls() override {
        SetClientSizeTwips(15000, 15000);
        side.CreateCanvas(*this, nullptr, {});
        side.CreateSlots(*this, {});
    }
};

TEST_F(ClipartFramesTest, ASideOfAnotherWindowTakesThePagesClipartOnItsOwnControls) {
    frmVendaro& main = openAlbum({kClip});
    buildEdit(main, 1);
    // With a scale of 0 the expected positions and sizes below would all be 0 and would prove
    // nothing.
    ASSERT_GT(fResz, 0);
    // Index list and geometry of the editor's own clip-art, taken before the other side builds, to
    // be compared at the end.
    const std::vector<int> mainLoaded = main.gifClipart.Indices();
    const QRect mainClip = main.gifClipart(1).widget()->geometry();
    OtherWindow& other = OtherWindow::Get();
    CanvasSide& side = other.side;
    side.canvas.Load(1);
    side.canvas(1).Move(0, 0, 12000, 12000);
    side.canvas(1).SetVisible(true);
    // The global fZoom is still 1 here, so a width of 1000 * fResz * 1.5 can only come from the
    // zoom of this side.
    side.zoom = 1.5f;
    clipart::RebuildClipart(side, 1, false);
    ASSERT_TRUE(side.gif.Exists(1));
    const platform::PictureBox& gif = side.gif(1);
    EXPECT_EQ(gif.Parent(), &side.canvas(1));
    const double s = double(fResz) * 1.5;
    // The expected values use nearbyint, which in the default rounding mode takes halves to the
    // even number: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(gif.Left(), std::nearbyint(100 * s));
    EXPECT_EQ(gif.Width(), std::nearbyint(1000 * s));
    EXPECT_EQ(QColor(centre(gif)).rgb(), qRgb(255, 0, 0));
    EXPECT_EQ(main.gifClipart.Indices(), mainLoaded) << "the editor's side is left as it was";
    EXPECT_EQ(main.gifClipart(1).widget()->geometry(), mainClip);
    EXPECT_TRUE(errors.empty());
    other.Unload();
}

TEST_F(ClipartFramesTest, SlotsCountClipartAloneAndPagesWithoutClipartLoadNone) {
    // Page 3 holds a picture, a clip-art, a text and a clip-art. Counting clip-art alone gives
    // slots 1 and 2; counting every child would give 2 and 4.
    frmVendaro& main = openAlbum({"<CLIPART LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"Shapes\\Red.gif\"/>", {},
                                  "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\"/>" + QByteArray(kClip) +
                                      "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"100\">x</TEXT>" + kClip});
    buildEdit(main, 3);
    const int base = 2 * iMaxPic;
    for (int k : {1, 2}) {
        ASSERT_TRUE(main.gifClipart.Exists(base + k)) << k;
        const platform::PictureBox& gif = main.gifClipart(base + k);
        EXPECT_EQ(gif.Parent(), &main.frmPage(3));
        EXPECT_TRUE(gif.Visible());
        EXPECT_EQ(QColor(centre(gif)).rgb(), qRgb(255, 0, 0));
    }
    EXPECT_FALSE(main.gifClipart.Exists(base + 3));
    EXPECT_TRUE(main.frmPicPage.Exists(base + 1)) << "a picture and a clip-art share an index on separate arrays";
    for (int i = iMaxPic + 1; i <= 2 * iMaxPic; ++i) EXPECT_FALSE(main.gifClipart.Exists(i)) << "page 2 has none";
    // The outline painter leaves clip-art alone: its rectangle shows the page colour, not a grey box.
    main.gifClipart(base + 1).SetVisible(false);
    // Both clip-arts share one rectangle, so both must be hidden before the page behind them can
    // be seen.
    main.gifClipart(base + 2).SetVisible(false);
    const QImage image = main.frmPage(3).widget()->grab().toImage();
    // Pixels per layout unit: fResz turns layout units into twips and the division turns twips
    // into pixels. With fResz at 3 and 15 twips to a pixel, x = 600 would fall on pixel 120.
    const double unit = double(fResz) / iTwipsPerPixelX;
    // (600, 450) is the centre of the clip-art and lies to the right of the picture and the text,
    // which both end at x = 500, so neither can colour the pixel.
    EXPECT_EQ(QColor(image.pixel(int(600 * unit), int(450 * unit))).rgb(), qRgb(0, 0, 255));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ClipartFramesTest, RectangleIsTheLayoutRectangleAtTheBuildersScale) {
    frmVendaro& main = openAlbum({kClip});
    buildEdit(main, 1);
    // The last case keeps fZoom at 1.5 on purpose: the overview's scale is fScale alone, so a
    // builder that also applied the page zoom would give a rectangle half as large again.
    const struct {
        bool overview;
        float zoom;
    } cases[] = {{false, 1.0f}, {false, 1.5f}, {true, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overview ? "overview" : "page view");
        fZoom = c.zoom;
        main.UnloadPage(1);
        modVendaroExtra::CreateClpPage(1, c.overview);
        ASSERT_TRUE(main.gifClipart.Exists(1));
        const double s = c.overview ? double(fScale) : double(fResz) * c.zoom;
        const platform::PictureBox& gif = main.gifClipart(1);
        EXPECT_EQ(gif.Left(), std::nearbyint(100 * s));
        EXPECT_EQ(gif.Top(), std::nearbyint(200 * s));
        EXPECT_EQ(gif.Width(), std::nearbyint(1000 * s));
        EXPECT_EQ(gif.Height(), std::nearbyint(500 * s));
        // The first frame is stretched over the control.
        EXPECT_EQ(gif.Picture().size(), gif.widget()->size());
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ClipartFramesTest, FilesAreLookedUpInTheirOwnFolderOnly) {
    // A name starting with an underscore belongs to the album's folder, any other to the Cliparts
    // library. Slot 1 must therefore be green and slot 2 red; a lookup in the other place would
    // give yellow or green instead.
    frmVendaro& main = openAlbum({"<CLIPART LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" FILE=\"_Own.gif\"/>"
                                  "<CLIPART LEFT=\"0\" TOP=\"0\" WIDTH=\"100\" HEIGHT=\"100\" FILE=\"Shapes\\Red.gif\"/>"});
    // The same names in the other place, in another colour.
    writeGif(QStringLiteral("Cliparts/_Own.gif"), PlainGif(4, 4, qRgb(255, 255, 0)));
    // Written after the album is opened, since albumFolder() needs its name, and before buildEdit,
    // which makes the controls anew and so reads these files.
    writeFile(albumFolder() + QStringLiteral("/_Own.gif"), PlainGif(4, 4, qRgb(0, 255, 0)));
    QDir().mkpath(albumFolder() + QStringLiteral("/Shapes"));
    writeFile(albumFolder() + QStringLiteral("/Shapes/Red.gif"), PlainGif(4, 4, qRgb(0, 255, 0)));
    buildEdit(main, 1);
    EXPECT_EQ(QColor(centre(main.gifClipart(1))).rgb(), qRgb(0, 255, 0)) << "album folder";
    EXPECT_EQ(QColor(centre(main.gifClipart(2))).rgb(), qRgb(255, 0, 0)) << "clip-art library";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ClipartFramesTest, ANameLeavingItsFolderOrAMissingFileShowsAnEmptyFrame) {
    // Files a name that escapes would reach, so that reading them would show.
    writeGif(QStringLiteral("Secret.gif"), PlainGif(4, 4, qRgb(255, 0, 0)));
    // Names that climb with "..", start at a root or a drive, or point to nothing in the library
    // or the album folder. They must all end the same way: a visible frame without a picture and
    // without an error.
    const char* files[] = {"..\\Secret.gif", "Shapes\\..\\..\\Secret.gif", "_..\\..\\Secret.gif", "\\Secret.gif",
                           "C:\\Secret.gif", "Shapes\\Gone.gif", "_Gone.gif", ""};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        frmVendaro& main = openAlbum({QByteArray("<CLIPART LEFT=\"100\" TOP=\"100\" WIDTH=\"1000\" HEIGHT=\"1000\" FILE=\"") +
                                      QByteArray(file) + "\"/>"});
        const QImage image = buildEdit(main, 1);
        ASSERT_TRUE(main.gifClipart.Exists(1));
        const platform::PictureBox& gif = main.gifClipart(1);
        EXPECT_TRUE(gif.Picture().isNull());
        EXPECT_TRUE(gif.Visible()) << "an empty frame at its rectangle";
        EXPECT_EQ(gif.Width(), std::nearbyint(1000 * double(fResz)));
        const double unit = double(fResz) / iTwipsPerPixelX;
        // (600, 600) is the middle of the frame, 100 + 1000 / 2 on both axes, so blue there means
        // that nothing was painted inside it.
        EXPECT_EQ(QColor(image.pixel(int(600 * unit), int(600 * unit))).rgb(), qRgb(0, 0, 255)) << "the page shows inside";
        EXPECT_EQ(platform::Attr(page(1).child("CLIPART"), "FILE"), QString::fromUtf8(file)) << "the name is kept";
        EXPECT_TRUE(errors.empty()) << "shown as missing, like a picture frame's picture";
        // Each name gets a freshly loaded window, so no control or picture of the previous round
        // can satisfy the checks of the next.
        main.Unload();
    }
}

TEST_F(ClipartFramesTest, TransparentPixelsShowThePageBeneath) {
    // A red square inside a transparent ring of a quarter of the picture on each side.
    writeGif(QStringLiteral("Cliparts/Shapes/Ring.gif"), PlainGif(16, 16, qRgb(255, 0, 0), 4));
    // The 16-pixel GIF covers 1600 units, 100 for each pixel. The 4-pixel ring is thus 400 wide
    // and the red square runs from 800 to 1600 on both axes.
    frmVendaro& main = openAlbum({"<CLIPART LEFT=\"400\" TOP=\"400\" WIDTH=\"1600\" HEIGHT=\"1600\" FILE=\"Shapes\\Ring.gif\"/>"});
    const QImage image = buildEdit(main, 1);
    ASSERT_TRUE(main.gifClipart.Exists(1));
    const double unit = double(fResz) / iTwipsPerPixelX;
    const auto at = [&](double x, double y) { return QColor(image.pixel(int(x * unit), int(y * unit))); };
    // One sample each from outside the frame (200), inside the transparent ring (600) and at the
    // centre of the red square (1200).
    const QColor page = at(200, 200), ring = at(600, 600), inside = at(1200, 1200);
    EXPECT_EQ(page.rgb(), qRgb(0, 0, 255));
    EXPECT_NEAR(ring.red(), page.red(), 8);
    EXPECT_NEAR(ring.green(), page.green(), 8);
    EXPECT_NEAR(ring.blue(), page.blue(), 8);
    EXPECT_GT(inside.red(), 240);
    EXPECT_LT(inside.blue(), 16);
    EXPECT_TRUE(errors.empty());
}

// Runs the message loop until done() holds, at most two seconds.
bool Eventually(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asks once more after the loop, so a condition met by the very last batch of events still
    // counts; on a timeout the result is false.
    return done();
}

TEST_F(ClipartFramesTest, AnimatedClipartPlaysOnThePageViewPausesWhenHiddenAndHoldsItsFirstFrameInTheOverview) {
    writeGif(QStringLiteral("Cliparts/Shapes/Blink.gif"), giffixtures::ThreeFrames(0));
    frmVendaro& main = openAlbum({"<CLIPART LEFT=\"400\" TOP=\"400\" WIDTH=\"1600\" HEIGHT=\"1600\" FILE=\"Shapes\\Blink.gif\"/>"});
    buildEdit(main, 1);
    ASSERT_TRUE(main.gifClipart.Exists(1));
    platform::ucAniGIF& gif = main.gifClipart(1);
    EXPECT_EQ(gif.FrameCount(), 3);
    EXPECT_EQ(gif.Stretch(), 2);
    EXPECT_EQ(gif.Picture().size(), gif.widget()->size());
    // The frames are finished while the message loop runs, so the playing state is checked only
    // once no build is pending.
    ASSERT_TRUE(Eventually([&] { return !gif.BuildPending(); }));
    EXPECT_EQ(gif.Action(), 1);
    EXPECT_TRUE(gif.TimerRunning());
    // Calls the timer's handler directly instead of waiting for it. No events run between this and
    // the next check, so the picture cannot move on in between.
    gif.OnAnimationTimer();
    EXPECT_EQ(centre(gif), qRgb(0, 255, 0)) << "the second frame";
    // The page's canvas hidden: the clip-art pauses, and plays on when it shows again.
    main.frmPage(1).SetVisible(false);
    // Action 1 is playing and 2 is paused; the timer must stop along with the change, or a hidden
    // page would go on animating.
    EXPECT_EQ(gif.Action(), 2);
    EXPECT_FALSE(gif.TimerRunning());
    main.frmPage(1).SetVisible(true);
    EXPECT_EQ(gif.Action(), 1);
    // The overview's clip-art shows the first frame and does not play.
    select(main, "tab1");
    main.UnloadPage(1);
    modVendaroExtra::CreatePage(page(1), true);
    ASSERT_TRUE(main.gifClipart.Exists(1));
    EXPECT_TRUE(main.gifClipart(1).HoldsFirstFrame());
    // Frames are numbered from 1, so this is the first one, which is red; the second is the green
    // seen above.
    EXPECT_EQ(main.gifClipart(1).CurFrame(), 1);
    EXPECT_FALSE(main.gifClipart(1).TimerRunning());
    EXPECT_EQ(centre(main.gifClipart(1)), qRgb(255, 0, 0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ClipartFramesTest, AFileThatIsNoGifShowsAnEmptyFrameAndIsReportedOncePerBuild) {
    // A GIF's signature and screen descriptor take 13 bytes. Cutting at 12 leaves a file that
    // exists but ends inside its header, before any frame.
    writeGif(QStringLiteral("Cliparts/Shapes/Broken.gif"), giffixtures::ThreeFrames(0).left(12));
    frmVendaro& main = openAlbum({"<CLIPART LEFT=\"400\" TOP=\"400\" WIDTH=\"1600\" HEIGHT=\"1600\" FILE=\"Shapes\\Broken.gif\"/>"});
    buildEdit(main, 1);
    // buildEdit may build the page more than once, in the tab switch and in its own call, so the
    // errors are cleared and exactly one build is counted.
    errors.clear();
    main.UnloadPage(1);
    modVendaroExtra::CreatePage(page(1), false);
    ASSERT_TRUE(main.gifClipart.Exists(1));
    EXPECT_TRUE(main.gifClipart(1).Picture().isNull());
    EXPECT_TRUE(main.gifClipart(1).Visible());
    EXPECT_TRUE(main.gifClipart(1).WindowRegion().has_value()) << "the outline";
    // A file that exists but cannot be read as a picture is reported, unlike a missing file, which
    // shows the same empty frame with no error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, platform::errInvalidPicture);
}

TEST_F(ClipartFramesTest, CoverPartsUseTheirOwnArrayContainerAndZoom) {
    const QByteArray part2 = "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\"/>" + QByteArray(kClip) +
                             "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"100\">x</TEXT>" + kClip;
    frmVendaro& main = openAlbum({kClip}, "WP", "<PAGE NR=\"1\"/><PAGE NR=\"2\">" + part2 + "</PAGE><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
    select(main, "tab4");
    // Selecting tab4 must make cover part 2 current. Its slots start after those of part 1, so its
    // base is (2 - 1) * iMaxPic.
    ASSERT_EQ(iCurCover, 2);
    const int base = iMaxPic;
    for (int k : {1, 2}) {
        ASSERT_TRUE(main.gifClipartCvr.Exists(base + k)) << k;
        EXPECT_EQ(main.gifClipartCvr(base + k).Parent(), &main.frmCvr(2));
        EXPECT_TRUE(main.gifClipartCvr(base + k).Visible());
        // The album's only page clip-art is on page 1, in slot 1. An entry at base + k in the page
        // array would mean that cover parts had been put there.
        EXPECT_FALSE(main.gifClipart.Exists(base + k)) << "the page array is left alone";
    }
    EXPECT_FALSE(main.gifClipartCvr.Exists(base + 3));
    // The rebuild after a restacking command: unloaded, then built at the cover view's zoom.
    fZoomCvr = 2;
    main.UnloadCover(2);
    EXPECT_FALSE(main.gifClipartCvr.Exists(base + 1));
    errors.clear();
    modVendaroExtra::CreateClpCover(2);
    ASSERT_TRUE(main.gifClipartCvr.Exists(base + 2));
    // fZoom is still 1, so a builder using the page zoom instead of fZoomCvr would come out at
    // half this size.
    const double s = double(fResz) * 2;
    EXPECT_EQ(main.gifClipartCvr(base + 2).Left(), std::nearbyint(100 * s));
    EXPECT_EQ(main.gifClipartCvr(base + 2).Width(), std::nearbyint(1000 * s));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ClipartFramesTest, AOnePieceCoverBuildsTheCoverElementAfterTheLastPage) {
    // Each page carries the same clip-art as the cover, so building from a page by mistake would
    // look right at first; only the removal further down tells the two sources apart.
    frmVendaro& main = openAlbum({kClip, kClip, kClip}, "SP", kClip);
    iCurPage = 1;
    select(main, "tab3");
    // Clears whatever the switch to tab3 built, so that slot 1 can only be filled by the
    // CreateClpCover call that follows.
    main.UnloadCover(1);
    ASSERT_FALSE(main.gifClipartCvr.Exists(1));
    errors.clear();
    modVendaroExtra::CreateClpCover(1);
    ASSERT_TRUE(main.gifClipartCvr.Exists(1));
    EXPECT_FALSE(main.gifClipartCvr.Exists(2));
    EXPECT_EQ(main.gifClipartCvr(1).Parent(), &main.frmCvr(1));
    // Only the COVER element's own clip-art: taking it away leaves nothing to build.
    domAlbum.documentElement().child("COVER").remove_child("CLIPART");
    main.UnloadCover(1);
    modVendaroExtra::CreateClpCover(1);
    // The three pages still have their clip-art at this point, so an empty slot shows that none of
    // them was used in place of the cover.
    EXPECT_FALSE(main.gifClipartCvr.Exists(1));
    EXPECT_TRUE(errors.empty());
}

} // namespace
