// The look of a cover part: which look wins, which parts mirror a library background, the fade,
// the one-piece cover as part 1, and what a missing, escaping or unreadable background shows.
#include "editor/main_window_fixture.h"

#include "app/colour.h"
#include "app/folders.h"
#include "catalogue/album_spec.h"
#include "document/album_state.h"
#include "canvas/pattern.h"
#include "canvas/view_state.h"
#include "canvas/page_look.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/ui/twips.h"
#include "platform/xml.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace modGlobal;
using namespace modVendaroExtra;
using namespace mainwindowtest;

using Look = std::vector<std::pair<const char*, const char*>>;

// setLook clears exactly these before it writes a new look, so a look attribute absent from this
// list would survive from one case into the next.
const char* const kLookAttributes[] = {"BACKGROUND", "TRANSPARENCY", "PAPERCOLOR", "GRADIENT1", "GRADIENT2", "GRADIENT", "PATTERN"};

// Fixture that writes an album to disk, opens it in the main window and rebuilds single cover
// parts with a chosen look. The tests then read the container's Picture, Image and BackColor. The
// helpers work on global documents and folders, so openAlbum has to run before any of the others.
class CoverCanvasTest : public MainWindowTest {
protected:
    // The folders are globals that openAlbum overwrites, so they go back to the values saved when
    // the fixture was constructed. Otherwise the next test would start with paths into this test's
    // home folder.
    void TearDown() override {
        sDataFolder = data, sBGFolder = bgFolder, sVersoFolder = verso;
        ForgetAlbumLook();
        MainWindowTest::TearDown();
    }

    // A three-page album with a cover of type `cover`: for "SP" `parts` is the COVER element after the
    // last page, for "WP" and "BP" the children of the cover document.
    frmVendaro& openAlbum(const char* cover, const QByteArray& parts) {
        // Writes the files, opens the album and only then points the data and background folders
        // into the test's home. Pictures must therefore be written after this call, because their
        // paths are built from those globals.
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Cover");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        // A spread cover needs a format whose cover sheet has a size for the spine class.
        const QByteArray type = QByteArray(cover) == "SP" ? "24B4" : "24A4";
        QByteArray xml = "<ALBUM PAGETYPE=\"" + type + "\" COVER=\"" + cover + "\" VERSION=\"3.7v\">";
        for (int p = 1; p <= 3; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\"/>";
        if (QByteArray(cover) == "SP") xml += parts;
        xml += "</ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")), xml);
        // The cover of "WP" and "BP" is a document of its own, beside the album and with the same
        // base name. For "SP" it has already gone into the album XML above.
        if (QByteArray(cover) != "SP")
            writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), "<COVER>" + parts + "</COVER>");
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot stand
        // in a function that returns a reference.
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        sDataFolder = home.path() + QStringLiteral("/data/");
        sBGFolder = QStringLiteral("Backgrounds\\A4W\\");
        sVersoFolder.clear();
        // Whatever opening reported is dropped, so a later check of errors speaks only of what the
        // test itself did.
        errors.clear();
        return main;
    }
    // Numbers the parts from 1 and pastes the same look into each: parts(2, "BACKGROUND=...")
    // gives NR 1 and NR 2, both with that background. Without a look the parts carry nothing but
    // their number.
    static QByteArray parts(int count, const QByteArray& look = {}) {
        QByteArray xml;
        for (int c = 1; c <= count; ++c) xml += "<PAGE NR=\"" + QByteArray::number(c) + "\" " + look + "/>";
        return xml;
    }
    // Cover tabs start at "tab3", so part 1 is tab3 and part 4 is tab6. A tab already in front is
    // left alone, so calling this twice causes no second switch; a test that needs a real switch
    // must leave the tab first.
    static void select(frmVendaro& main, int part) {
        const QString key = QStringLiteral("tab%1").arg(part + 2);
        if (main.SelectedTabKey() != key) main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(key));
    }
    // An "SP" cover is the one COVER element of the album document, and `part` is ignored there.
    // For other covers the part is found by its NR in the cover document; without a match pugixml
    // returns a null node.
    static pugi::xml_node element(int part) {
        if (sCover == QStringLiteral("SP")) return domAlbum.documentElement().child("COVER");
        return domCover.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(part).constData());
    }
    // The part's look attributes replaced by `look` (name, value pairs).
    static void setLook(int part, const Look& look) {
        // Removing everything first makes an empty look mean a part with no look attributes at
        // all. It also separates an attribute that is absent from one that is present but empty,
        // which the gradient cases rely on.
        for (const char* name : kLookAttributes) element(part).remove_attribute(name);
        for (const auto& [name, value] : look) platform::SetAttr(element(part), name, QString::fromLatin1(value));
    }
    // Part `part` rebuilt on its tab, as an undo step does.
    static platform::PictureBox& build(frmVendaro& main, int part) {
        // The tab is chosen first, then the old part is taken down, then it is created from the
        // element as it now stands in the document. Changes made by setLook show only after this
        // call. The returned reference is the part's own container, so a later build of the same
        // part changes what it shows.
        select(main, part);
        main.UnloadCover(part);
        CreateCover(element(part));
        return main.frmCvr(part);
    }
    // A library picture in the part's backgrounds folder (as its tab gives it): left half `left`,
    // right half `right`.
    static void writeLibrary(frmVendaro& main, int part, const QString& name, QColor left, QColor right = {}) {
        // Must come before GetBGPath, whose answer depends on the tab in front.
        select(main, part);
        writePicture(GetBGPath(part) + name, left, right);
    }
    // Without a valid `right` the whole picture has one colour. It is saved as PNG even under a
    // .jpg name: PNG is lossless, so the pure colours reach the checks unchanged. A failed save
    // ends only this helper, not the calling test.
    static void writePicture(const QString& path, QColor left, QColor right = {}) {
        QDir().mkpath(QFileInfo(platform::NativePath(path)).path());
        QImage halves(40, 20, QImage::Format_RGB32);
        QPainter paint(&halves);
        paint.fillRect(0, 0, 20, 20, left);
        paint.fillRect(20, 0, 20, 20, right.isValid() ? right : left);
        // The painter has to let go of the image before it is saved.
        paint.end();
        ASSERT_TRUE(halves.save(platform::NativePath(path), "PNG"));
    }
    // Gives a path in the open album's folder with a backslash, as the program's own paths have;
    // writePicture turns it into a native path. It needs sAlbumName, so an album must be open.
    static QString ownFile(const QString& name) { return sAlbumsRoot + sAlbumName + u'\\' + name; }
    // Takes a pixel by fractions of the size, whatever size the part has. In an image 40 wide, 0.9
    // gives column 36; 1.0 would give 40 and is held at 39, the last column.
    static QRgb at(const QImage& image, double fx, double fy) {
        return image.pixel(std::min(image.width() - 1, int(fx * image.width())), std::min(image.height() - 1, int(fy * image.height())));
    }
    // The colour the container shows where nothing covers it.
    static QRgb backOf(const platform::PictureBox& canvas) {
        // BackColor keeps red in the lowest byte and blue in the highest, the reverse of the
        // document's hex text: paper colour 336699 is 0x996633 here and comes back as red 0x33,
        // green 0x66, blue 0x99.
        const int c = canvas.BackColor();
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }

    // Initialised while the fixture is constructed, before any test body can change the globals,
    // so these hold what TearDown must put back.
    QString data = sDataFolder, bgFolder = sBGFolder, verso = sVersoFolder;
};

// How far two colours lie apart in their most distant channel; stretching and fading round by a little.
int Off(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
// Allows for halves: 50 percent of 255 is 127.5, so a channel of 127 or 128 must both pass.
constexpr int kRounding = 2;

TEST_F(CoverCanvasTest, TheFirstLookThatIsSetWinsAndAPartWithoutOneKeepsItsContainer) {
    frmVendaro& main = openAlbum("WP", parts(4));
    writeLibrary(main, 1, QStringLiteral("Red.jpg"), Qt::red);
    {
        // The green pattern stands in most cases as the look that would show if the one before it
        // did not win.
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(Qt::green);
        const QString pattern = PatternPath(QStringLiteral("Green.png"));
        QDir().mkpath(QFileInfo(platform::NativePath(pattern)).path());
        ASSERT_TRUE(tile.save(platform::NativePath(pattern), "PNG"));
    }
    constexpr int kBefore = 0x563412; // the container's back colour before the build
    const struct {
        const char* what;
        Look look;
        bool picture;
        int back;         // expected back colour, -1: the one it had
        // 0 can serve as the marker because qRgb sets the alpha byte: even black is 0xFF000000 and
        // so differs from it.
        QRgb drawn;       // the top-left corner, 0: the back colour
    } cases[] = {
        {"picture over paper colour", {{"BACKGROUND", "Red.jpg"}, {"PAPERCOLOR", "00FF00"}}, true, 0xCED3D6, qRgb(255, 0, 0)},
        {"paper colour", {{"PAPERCOLOR", "336699"}, {"PATTERN", "Green.png"}}, false, 0x996633, 0},
        {"gradient", {{"GRADIENT", "H"}, {"GRADIENT1", "000000"}, {"GRADIENT2", "FFFFFF"}, {"PATTERN", "Green.png"}}, false, -1,
         qRgb(0, 0, 0)},
        {"gradient lacking a colour", {{"GRADIENT", "H"}, {"GRADIENT1", "000000"}, {"GRADIENT2", ""}, {"PATTERN", "Green.png"}},
         false, -1, qRgb(0, 255, 0)},
        {"gradient of another direction", {{"GRADIENT", "X"}, {"GRADIENT1", "000000"}, {"GRADIENT2", "FFFFFF"}, {"PATTERN", "Green.png"}},
         false, -1, 0},
        {"no look", {}, false, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setLook(1, c.look);
        // Set on the container before the rebuild, so cases with back -1 prove that neither taking
        // the part down nor building it touches the colour.
        main.frmCvr(1).SetBackColor(kBefore);
        const platform::PictureBox& canvas = build(main, 1);
        // Only a background file becomes the Picture. Gradient and pattern are drawn on the
        // container, so they leave Picture null and are seen through Image below.
        EXPECT_EQ(canvas.Picture().isNull(), !c.picture);
        EXPECT_EQ(canvas.BackColor(), c.back < 0 ? kBefore : c.back);
        const QImage shown = canvas.Image();
        ASSERT_FALSE(shown.isNull());
        // Pixel (1, 1) lies at the start of the gradient, so black is expected there within the
        // rounding. The gradient with an empty second colour falls through to the green pattern,
        // while the one with direction X shows the back colour although a pattern is named.
        EXPECT_LE(Off(shown.pixel(1, 1), c.drawn ? c.drawn : backOf(canvas)), kRounding);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoverCanvasTest, EvenPartsOfAFourPartCoverMirrorLibraryBackgroundsOnly) {
    frmVendaro& main = openAlbum("WP", parts(4));
    // Written once for each part, because the folder is asked for with that part's tab in front.
    for (int part = 1; part <= 4; ++part) writeLibrary(main, part, QStringLiteral("Halves.jpg"), Qt::red, Qt::blue);
    // The same halves, but in the album's own folder. Part 4 is built from both, so the only
    // difference between a mirrored and an unmirrored result is where the file came from.
    writePicture(ownFile(QStringLiteral("0004.jpg")), Qt::red, Qt::blue);
    const struct {
        int part;
        const char* background;
        bool mirrored;
    } cases[] = {
        {1, "Halves.jpg", false}, {2, "Halves.jpg", true}, {3, "Halves.jpg", false},
        {4, "Halves.jpg", true},  {4, "0004.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.part << ' ' << c.background);
        setLook(c.part, {{"BACKGROUND", c.background}});
        const QImage picture = build(main, c.part).Picture();
        ASSERT_FALSE(picture.isNull());
        // Sampled well away from the middle, where stretching may blend red into blue. Mirrored,
        // the left side shows blue and the right side red.
        EXPECT_LE(Off(at(picture, 0.1, 0.5), c.mirrored ? qRgb(0, 0, 255) : qRgb(255, 0, 0)), kRounding);
        EXPECT_LE(Off(at(picture, 0.9, 0.5), c.mirrored ? qRgb(255, 0, 0) : qRgb(0, 0, 255)), kRounding);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoverCanvasTest, ATwoPartCoverNeverMirrors) {
    frmVendaro& main = openAlbum("BP", parts(2, "BACKGROUND=\"Halves.jpg\""));
    // Part 2 is the one to try, since an even part is what a four-part cover would mirror.
    writeLibrary(main, 2, QStringLiteral("Halves.jpg"), Qt::red, Qt::blue);
    const QImage picture = build(main, 2).Picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_LE(Off(at(picture, 0.1, 0.5), qRgb(255, 0, 0)), kRounding);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoverCanvasTest, TheBackgroundIsStretchedToThePartAndFadedTowardWhite) {
    frmVendaro& main = openAlbum("WP", parts(4, "BACKGROUND=\"Red.jpg\""));
    writeLibrary(main, 3, QStringLiteral("Red.jpg"), Qt::red);
    const struct {
        const char* transparency;
        QRgb shown;
    } cases[] = {{"", qRgb(255, 0, 0)}, {"0", qRgb(255, 0, 0)}, {"50", qRgb(255, 127, 127)}, {"100", qRgb(255, 255, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transparency);
        // Only this attribute changes; the background named by parts() stays on the element
        // through all rounds.
        platform::SetAttr(element(3), "TRANSPARENCY", QString::fromLatin1(c.transparency));
        const QImage picture = build(main, 3).Picture();
        ASSERT_FALSE(picture.isNull());
        // The view size is in twips, so it is divided by twips per pixel. The source is 40 x 20
        // pixels, so a picture that was not stretched would miss these sizes.
        EXPECT_NEAR(picture.width(), double(lViewWidth) / iTwipsPerPixelX, 1);
        EXPECT_NEAR(picture.height(), double(lViewHeight) / iTwipsPerPixelY, 1);
        EXPECT_LE(Off(at(picture, 0.5, 0.5), c.shown), kRounding);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoverCanvasTest, AOnePieceCoverIsPartOneWhateverItsNumber) {
    const QByteArray frame = "<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\"/>";
    const QByteArray clip = "<CLIPART LEFT=\"100\" TOP=\"200\" WIDTH=\"1000\" HEIGHT=\"500\" FILE=\"Shapes\\Red.gif\"/>";
    // The clipart stands between the two frames, which shows that each kind is counted by itself:
    // the frames become 1 and 2, not 1 and 3.
    frmVendaro& main = openAlbum("SP", "<COVER NR=\"12\" BACKGROUND=\"Red.jpg\">" + frame + clip + frame + "</COVER>");
    iCurPage = 1;
    writeLibrary(main, 1, QStringLiteral("Red.jpg"), Qt::red);
    // Through the tab switch, as the user opens the cover.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    // writeLibrary had already brought this tab to the front before the picture existed. Leaving
    // for tab1 makes this a real switch, which builds the cover with the file in place.
    select(main, 1);
    // The part in use is 1, not the 12 in the document; the last check shows that the 12 is
    // nevertheless kept there.
    ASSERT_EQ(iCurCover, 1);
    const QImage picture = main.frmCvr(1).Picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_LE(Off(at(picture, 0.5, 0.5), qRgb(255, 0, 0)), kRounding);
    for (int k : {1, 2}) {
        ASSERT_TRUE(main.frmPicCvr.Exists(k)) << k;
        EXPECT_EQ(main.frmPicCvr(k).Parent(), &main.frmCvr(1));
    }
    EXPECT_FALSE(main.frmPicCvr.Exists(3));
    ASSERT_TRUE(main.gifClipartCvr.Exists(1));
    EXPECT_EQ(main.gifClipartCvr(1).Parent(), &main.frmCvr(1));
    EXPECT_EQ(platform::Attr(element(1), "NR"), QStringLiteral("12"));
}

// A turned frame of a cover part, worked out from the document and the cover's scale: its holder
// takes the box LEFT, TOP, WIDTH, HEIGHT (which holds the WIDTH2 x HEIGHT2 picture turned by
// ROTATION) and its drawing is cut to the turned picture, whose top corner touches the box's top.
TEST_F(CoverCanvasTest, ATurnedFrameLiesInTheBoxTheDocumentGivesAndIsCutToItsTurnedPicture) {
    constexpr double kPi = 3.14159265358979;
    const struct {
        double rotation;
        const char* file;
    } cases[] = {{30, "Red.png"}, {30, ""}, {120, "Red.png"}, {300, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << " " << c.file);
        constexpr double kLeft = 1500, kTop = 1000, kWidth2 = 3000, kHeight2 = 1500;
        // The absolute values give the size of the enclosing box for any quarter: at 120 degrees
        // the cosine is -0.5, but the box needs 0.5.
        const double turn = c.rotation * kPi / 180, cs = std::abs(std::cos(turn)), sn = std::abs(std::sin(turn));
        // At 30 degrees a 3000 x 1500 picture needs 2598 + 750 = 3348 across and 1500 + 1299 =
        // 2799 down. At 120 and 300 degrees the two numbers change places.
        const double width = std::round(kWidth2 * cs + kHeight2 * sn), height = std::round(kWidth2 * sn + kHeight2 * cs);
        const QByteArray frame = "<PICTURE LEFT=\"1500\" TOP=\"1000\" WIDTH=\"" + QByteArray::number(width) + "\" HEIGHT=\"" +
                                 QByteArray::number(height) + "\" WIDTH2=\"3000\" HEIGHT2=\"1500\" ROTATION=\"" +
                                 QByteArray::number(c.rotation) + "\" FILE=\"" + c.file + "\"/>";
        // Each round opens a new album in a newly loaded window, which is why the loop ends with
        // Unload.
        frmVendaro& main = openAlbum("WP", "<PAGE NR=\"1\">" + frame + "</PAGE><PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/>");
        writePicture(ownFile(QStringLiteral("Red.png")), Qt::red);
        build(main, 1);
        ASSERT_TRUE(main.frmPicCvrRot.Exists(1));
        ASSERT_TRUE(main.picCvrRot.Exists(1));
        EXPECT_FALSE(main.frmPicCvr(1).Visible()) << "the frame shows through its holder only";
        const platform::Frame& holder = main.frmPicCvrRot(1);
        // Brings document units to twips on screen; the pixel checks below divide by tx and ty as
        // well.
        const double tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY(), s = double(fResz) * fZoomCvr;
        // Within two pixels: the unturned sides are rounded before they are turned.
        EXPECT_NEAR(holder.LeftTwips(), kLeft * s, 2 * tx);
        EXPECT_NEAR(holder.TopTwips(), kTop * s, 2 * ty);
        EXPECT_NEAR(holder.WidthTwips(), width * s, 2 * tx);
        EXPECT_NEAR(holder.HeightTwips(), height * s, 2 * ty);
        EXPECT_NEAR(holder.LeftTwips() + holder.WidthTwips() / 2, (kLeft + width / 2) * s, 2 * tx) << "the centre";
        EXPECT_NEAR(holder.TopTwips() + holder.HeightTwips() / 2, (kTop + height / 2) * s, 2 * ty);

        // The picture's corners turned about its centre, counter-clockwise on screen, in the holder's pixels.
        const double w = kWidth2 * s / tx, h = kHeight2 * s / ty, c0 = std::cos(turn), s0 = std::sin(turn);
        // Here sine and cosine keep their signs. As y grows downward, the right end (w/2, 0)
        // turned by 30 degrees goes to y = -w/4, which is up. Half the box is then added to move
        // the origin from the centre to the holder's corner.
        std::vector<QPointF> corners;
        for (const QPointF& k : {QPointF(-w / 2, -h / 2), QPointF(w / 2, -h / 2), QPointF(w / 2, h / 2), QPointF(-w / 2, h / 2)})
            corners.push_back(QPointF(k.x() * c0 + k.y() * s0 + width * s / tx / 2, -k.x() * s0 + k.y() * c0 + height * s / ty / 2));
        // At 30 degrees the picture's top-right corner is the highest and its top-left corner the
        // leftmost. Searching for them keeps the checks below valid for every rotation.
        const QPointF top = *std::min_element(corners.begin(), corners.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
        const QPointF left = *std::min_element(corners.begin(), corners.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
        // The holder and the drawing inside it must both be cut, with or without a file.
        for (const platform::Control* clipped : {static_cast<const platform::Control*>(&holder),
                                                 static_cast<const platform::Control*>(&main.picCvrRot(1))}) {
            // Fatal, because the region is dereferenced next.
            ASSERT_TRUE(clipped->WindowRegion());
            const QRegion& region = *clipped->WindowRegion();
            const QRect extent = region.boundingRect();
            EXPECT_LE(std::abs(extent.width() - width * s / tx), 2);
            EXPECT_LE(std::abs(extent.height() - height * s / ty), 2);
            EXPECT_TRUE(region.contains(QPoint(int(width * s / tx / 2), int(height * s / ty / 2)))) << "the centre";
            EXPECT_TRUE(region.contains(QPoint(int(top.x()), int(top.y()) + 3))) << "below the top corner";
            EXPECT_TRUE(region.contains(QPoint(int(left.x()) + 3, int(left.y())))) << "right of the left corner";
            // Three pixels in from a tip of the picture must be inside, but the corners of the box
            // lie beyond its slanted sides and must be cut away.
            EXPECT_FALSE(region.contains(QPoint(2, 2))) << "the box's top-left corner";
            EXPECT_FALSE(region.contains(QPoint(int(width * s / tx) - 3, int(height * s / ty) - 3))) << "its bottom-right corner";
        }
        EXPECT_TRUE(errors.empty());
        main.Unload();
    }
}

TEST_F(CoverCanvasTest, AMissingOrEscapingBackgroundShowsNoPictureAndKeepsItsName) {
    frmVendaro& main = openAlbum("WP", parts(4));
    writeLibrary(main, 1, QStringLiteral("Red.jpg"), Qt::red);
    writePicture(ownFile(QStringLiteral("Red.jpg")), Qt::red);
    writePicture(ownFile(QStringLiteral("0001.jpg")), Qt::red);
    // Set so that the check after the loop can tell whether a build marked the album as changed.
    bSaved = true;
    // A picture 0001.jpg does exist in the album folder, so it is the way out through .. that
    // keeps it from showing, not a missing file. Gone.jpg and 0002.jpg were never written.
    for (const char* name : {"Gone.jpg", "..\\A4W\\Red.jpg", "..\\Cover\\0001.jpg", "0002.jpg"}) {
        SCOPED_TRACE(name);
        // Built right after a part with a picture: the work surfaces must not lend it that picture.
        setLook(1, {{"BACKGROUND", "Red.jpg"}});
        ASSERT_FALSE(build(main, 1).Picture().isNull());
        setLook(1, {{"BACKGROUND", name}, {"PAPERCOLOR", "00FF00"}});
        const platform::PictureBox& canvas = build(main, 1);
        EXPECT_TRUE(canvas.Picture().isNull());
        // White, not the green paper colour: a background name still wins over the paper colour
        // when no picture can be shown for it.
        EXPECT_EQ(canvas.BackColor(), 0xFFFFFF);
        EXPECT_EQ(canvas.Image().pixel(1, 1), qRgb(255, 255, 255));
        EXPECT_EQ(platform::Attr(element(1), "BACKGROUND"), QString::fromLatin1(name));
    }
    EXPECT_TRUE(bSaved);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CoverCanvasTest, AnUnreadableBackgroundIsReportedAndShowsNoPicture) {
    frmVendaro& main = openAlbum("WP", parts(4));
    writeLibrary(main, 2, QStringLiteral("Red.jpg"), Qt::red);
    writeFile(platform::NativePath(GetBGPath(2) + QStringLiteral("Broken.jpg")), "not a picture");
    setLook(2, {{"BACKGROUND", "Red.jpg"}});
    // A good picture comes first, so one left over from an earlier build would be noticed below.
    ASSERT_FALSE(build(main, 2).Picture().isNull());
    setLook(2, {{"BACKGROUND", "Broken.jpg"}});
    // Cleared after the good build, so the single error counted below belongs to the broken file.
    errors.clear();
    const platform::PictureBox& canvas = build(main, 2);
    EXPECT_TRUE(canvas.Picture().isNull());
    EXPECT_EQ(canvas.BackColor(), 0xFFFFFF);
    // Fatal, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].location, QStringLiteral("modVendaroExtra:CreateCover"));
}

} // namespace
