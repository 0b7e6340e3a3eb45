// Pages of themed albums: bare pictures in their slots with an unturned twin, the placeholder and
// the missing or unreadable file, the in-frame angle; the adjustment icons; the foreground at either
// scale and its mirror rule; and the write-back of an adjusted picture into its element.
#include "editor/main_window_fixture.h"
#include "support/animated_gifs.h"
#include "support/gif_files.h"

#include "app/colour.h"
#include "ui/frm_about.h"
#include "app/startup_state.h"
#include "catalogue/album_spec.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "document/undo_stack.h"
#include "canvas/view_state.h"
#include "canvas/themed_pictures.h"
#include "canvas/vendaro_extra.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "support/recording_dialogs.h"

#include <QColor>
#include <QImage>

#include <cmath>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

// Each test starts from the theme files on disk that SetUp writes, opens an album through
// openAlbum and then, where it needs the page view, builds one page through buildEdit. The code
// under test keeps its state in globals such as fResz, fZoom, sTheme and domAlbum, so a test that
// sets them directly must do so after those helpers have run.
class ThemedPicturesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The theme Sea with its variant Blue: its layouts, a still and an animated foreground, and
        // their thumbnails in the variant's twin folder.
        QDir(dir.path()).mkpath(QStringLiteral("Foregrounds/Sea"));
        writeFile(dir.filePath(QStringLiteral("Foregrounds/Sea/Layouts.xml")), "<STYLES/>");
        // The full pictures and their thumbnails differ in colour (green against yellow for F1,
        // magenta against cyan for F2), so a comparison of pixels also tells which of the two
        // folders a shown foreground came from.
        writePicture(dir.filePath(QStringLiteral("Foregrounds/Sea/Blue/F1.jpg")), Qt::green, "JPG");
        writePicture(dir.filePath(QStringLiteral("Foregrounds/Sea/BlueT/F1.gif")), Qt::yellow, "GIF");
        writePicture(dir.filePath(QStringLiteral("Foregrounds/Sea/Blue/F2.gif")), Qt::magenta, "GIF");
        writePicture(dir.filePath(QStringLiteral("Foregrounds/Sea/BlueT/F2.gif")), Qt::cyan, "GIF");
        QFile::copy(QStringLiteral(RESOURCES_DIR "/empty.jpg"), dir.filePath(QStringLiteral("empty.jpg")));
    }
    // The zoom and the selected picture are globals that outlive the window, so they go back to
    // their neutral values here; a test that stops halfway at a failed ASSERT would otherwise pass
    // its zoom on to the next one.
    void TearDown() override {
        fZoom = 1;
        iInterfacePic = 0;
        MainWindowTest::TearDown();
    }
    // 40 x 20 of one colour with its left quarter black, so that a mirrored or turned copy differs.
    static void writePicture(const QString& path, QColor colour, const char* format = "PNG") {
        // Qt reads GIF but has no writer for it, so that format is built by hand from a two-colour
        // palette while the others go through QImage. A failed ASSERT leaves this helper only; the
        // calling test is marked as failed but runs on.
        QDir().mkpath(QFileInfo(path).path());
        if (QByteArray(format) == "GIF") {
            // One palette index per pixel, row by row: 1 is the given colour and 0 is black. Row
            // 3, column 5 lies at 3 * 40 + 5 = 125 and turns black because its column is below 10.
            std::vector<uint8_t> pixels(40 * 20, 1);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 10; ++x) pixels[size_t(y * 40 + x)] = 0;
            writeFile(path, testsupport::IndexedGif(40, 20, {qRgb(0, 0, 0), colour.rgb()}, pixels, false));
            return;
        }
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(colour);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 10; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
        ASSERT_TRUE(image.save(path, format));
    }
    // The path is put together from globals at the moment of the call, so an album must be open
    // before a test asks for its folder or writes a picture into it.
    QString albumFolder() const { return platform::NativePath(sAlbumsRoot + sAlbumName); }

    // A two-page album of the theme Sea_Blue; `pages` gives the children of pages 1 and 2.
    frmVendaro& openAlbum(const QByteArray& page1, const QByteArray& page2 = {}, const QByteArray& pageAttrs = {}) {
        frmVendaro& main = loadSized();
        const QString name = QStringLiteral("Themed");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        // Both pages receive the same attributes, so a FOREGROUND given once stands on page 1 and
        // on page 2, which is what lets one album show the right-hand and the left-hand case.
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".aml")),
                  "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\" THEME=\"Sea_Blue\"><PAGE NR=\"1\" " + pageAttrs + ">" +
                      page1 + "</PAGE><PAGE NR=\"2\" " + pageAttrs + ">" + page2 + "</PAGE></ALBUM>");
        // These checks are EXPECT because ASSERT works only in a function that returns void. They
        // come before the clean-up, so that whatever the opening itself reported is dropped and a
        // test counts only what it causes.
        EXPECT_TRUE(open(name, folder + u'/' + name + QStringLiteral(".aml")));
        EXPECT_TRUE(bTheme);
        errors.clear();
        testsupport::Dialogs().Reset();
        return main;
    }
    // The node is a pugixml handle and not a copy: an attribute set through it changes domAlbum
    // itself, and the next build of the page sees the change. A number without a page gives an
    // empty node.
    static pugi::xml_node page(int nr) {
        return domAlbum.documentElement().find_child_by_attribute("PAGE", "NR", QByteArray::number(nr).constData());
    }
    // Selecting tab1 first makes the step to tab2 a real change of view, with iCurPage already set
    // to the wanted page. The page that this switch built is then unloaded and built again
    // directly, so what a test finds, messages included, comes from that one CreatePage call.
    static void buildEdit(frmVendaro& main, int nr) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = nr;
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        testsupport::Dialogs().Reset(); // what the view switch's own build showed
        main.UnloadPage(int16_t(nr));
        modVendaroExtra::CreatePage(page(nr), false);
    }
    // QImage's comparison takes the pixel format into account, so both sides are brought to RGB32
    // first; a palette picture and a true-colour picture with the same pixels would otherwise
    // count as different.
    static QImage loaded(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }
    static QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
};

TEST_F(ThemedPicturesTest, PicturesAreBareInTheirSlotsWithAnUnturnedTwin) {
    // Only PICTURE elements take a slot, in document order: the placeholder is 1, the turned
    // Sky.png 2, Gone.png 3 and the unturned Sky.png 4. FIXED_PICTURE and CLIPART stand between
    // them to show that they use up no number, hence no slot 5 further down.
    frmVendaro& main = openAlbum("<FIXED_PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\"/>"
                                 "<PICTURE LEFT=\"100\" TOP=\"200\" WIDTH=\"1200\" HEIGHT=\"900\" FILE=\"\"/>"
                                 "<PICTURE LEFT=\"2000\" TOP=\"300\" WIDTH=\"1600\" HEIGHT=\"800\" FILE=\"Sky.png\" ROTATION=\"15\"/>"
                                 "<CLIPART LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"x.gif\"/>"
                                 "<PICTURE LEFT=\"0\" TOP=\"2000\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"Gone.png\"/>"
                                 "<PICTURE LEFT=\"0\" TOP=\"3000\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"Sky.png\" ROTATION=\"0\"/>");
    // The file has to be there before buildEdit, which loads it, and after openAlbum, which makes
    // the folder.
    writePicture(albumFolder() + QStringLiteral("/Sky.png"), Qt::blue);
    buildEdit(main, 1);
    // Layout units become screen measures by this product. The expected values are rounded with
    // nearbyint, which by default sends a half to the even neighbour, so the code has to round in
    // the same way to match exactly.
    const double s = double(fResz) * fZoom;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(main.picPage.Exists(k));
        ASSERT_TRUE(main.img_ori.Exists(k));
        const platform::Image& pic = main.picPage(k);
        const platform::Image& ori = main.img_ori(k);
        EXPECT_EQ(pic.Parent(), &main.frmPage(1)) << "on the page itself, in no frame";
        EXPECT_EQ(ori.Parent(), &main.frmPage(1));
        EXPECT_TRUE(pic.Visible());
        EXPECT_TRUE(pic.Enabled()) << "the editing view gives it the mouse";
        EXPECT_FALSE(ori.Visible());
        EXPECT_EQ(ori.WidthTwips(), pic.WidthTwips());
        EXPECT_EQ(ori.HeightTwips(), pic.HeightTwips());
        EXPECT_FALSE(main.frmPicPage.Exists(k)) << "no picture frame in a themed album";
    }
    EXPECT_EQ(main.picPage(1).Left(), std::nearbyint(100 * s));
    EXPECT_EQ(main.picPage(1).Top(), std::nearbyint(200 * s));
    EXPECT_EQ(main.picPage(1).Width(), std::nearbyint(1200 * s));
    EXPECT_EQ(main.picPage(1).Height(), std::nearbyint(900 * s));
    EXPECT_EQ(rgb(main.picPage(1).Picture()), loaded(dir.filePath(QStringLiteral("empty.jpg")))) << "the placeholder";

    const QImage sky = loaded(albumFolder() + QStringLiteral("/Sky.png"));
    EXPECT_EQ(theme::InFrameAngle(2), 15);
    EXPECT_TRUE(main.pageSide.PictureAt(2).fade.isEmpty()) << "the angle is held apart from the tag";
    EXPECT_EQ(rgb(main.img_ori(2).Picture()), sky) << "the twin keeps the picture unturned";
    // The two checks belong together: the turned picture is still 40 x 20, yet its pixels differ
    // from the file's. Size alone would also pass for a picture that was not turned at all.
    EXPECT_EQ(main.picPage(2).Picture().size(), sky.size()) << "turned within the picture's own size";
    EXPECT_NE(rgb(main.picPage(2).Picture()), sky);

    // The slot itself exists although its file is gone, as the loop above asserted; that keeps the
    // numbers of the pictures behind it in step with their elements.
    EXPECT_TRUE(main.picPage(3).Picture().isNull()) << "a file that is gone shows nothing";
    EXPECT_EQ(rgb(main.picPage(4).Picture()), sky) << "ROTATION 0 is not turned";
    EXPECT_EQ(theme::InFrameAngle(4), 0);
    EXPECT_FALSE(main.picPage.Exists(5));
    EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty()) << "no message for a missing file";
    EXPECT_TRUE(errors.empty());

    // The overview build places the same pictures at thumbnail scale, without the mouse.
    main.UnloadPage(1);
    modVendaroExtra::CreatePage(page(1), true);
    ASSERT_TRUE(main.picPage.Exists(2));
    EXPECT_FALSE(main.picPage(2).Enabled());
    // At this scale fScale alone counts, and neither fResz nor fZoom enters the position.
    EXPECT_EQ(main.picPage(2).Left(), std::nearbyint(2000 * double(fScale)));
}

TEST_F(ThemedPicturesTest, AResizedPageScalesItsPicturesAndTheirTwins) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"800\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"\"/>", {},
                                 "FOREGROUND=\"F2.gif\"");
    buildEdit(main, 1);
    ASSERT_TRUE(main.picPage.Exists(1));
    const float before = fResz;
    main.SetClientSizeTwips(16000, 11000);
    main.Form_Resize();
    // If the new window size left fResz as it was, the checks below would pass without any
    // rescaling, so the test stops here in that case.
    ASSERT_NE(fResz, before);
    // The zoom is 1 here, so fResz is the whole factor. Expected places are worked out from the
    // units in the XML (1000 and 2000), not from the earlier screen position, with a tolerance of
    // two pixels expressed in twips.
    const double s = double(fResz);
    const platform::Image& pic = main.picPage(1);
    EXPECT_NEAR(pic.LeftTwips(), 1000 * s, 2 * iTwipsPerPixelX);
    EXPECT_NEAR(pic.WidthTwips(), 2000 * s, 2 * iTwipsPerPixelX);
    EXPECT_NEAR(main.img_ori(1).WidthTwips(), pic.WidthTwips(), iTwipsPerPixelX) << "the twin keeps the picture's size";
    ASSERT_TRUE(main.gifFG.Exists(1));
    EXPECT_TRUE(main.gifFG(1).Visible());
    EXPECT_NEAR(main.gifFG(1).Width(), main.frmPage(1).ScaleWidth(), 1) << "the foreground covers the page again";
    for (const auto& e : errors) ADD_FAILURE() << e.number << " " << e.location.toStdString();
}

TEST_F(ThemedPicturesTest, AZoomedPageScalesItsBarePicturesAndLaysItsForegroundOverItAgain) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"1000\" TOP=\"800\" WIDTH=\"2000\" HEIGHT=\"1500\" FILE=\"\"/>", {},
                                 "FOREGROUND=\"F2.gif\"");
    buildEdit(main, 1);
    ASSERT_TRUE(main.picPage.Exists(1));
    // This reference is used across all the clicks below, so zooming must move and resize the
    // existing control; a page that unloaded and loaded its pictures again would leave it
    // dangling.
    const platform::Image& pic = main.picPage(1);
    const double left = pic.LeftTwips(), width = pic.WidthTwips();
    // Two clicks one way and two back. Each place is compared with the starting one times the
    // current fZoom, so rounding errors that add up from step to step would go beyond the
    // one-pixel tolerance.
    for (int button : {7, 7, 8, 8}) {
        main.cmdPage_Click(int16_t(button));
        const double z = double(fZoom);
        EXPECT_NEAR(pic.LeftTwips(), left * z, iTwipsPerPixelX) << z;
        EXPECT_NEAR(pic.WidthTwips(), width * z, iTwipsPerPixelX) << z;
        EXPECT_NEAR(main.img_ori(1).WidthTwips(), pic.WidthTwips(), iTwipsPerPixelX) << "the twin follows";
        ASSERT_TRUE(main.gifFG.Exists(1));
        EXPECT_NEAR(main.gifFG(1).Width(), main.frmPage(1).ScaleWidth(), 1) << "the foreground covers the page at " << z;
    }
    EXPECT_EQ(fZoom, 1.0f);
    for (const auto& e : errors) ADD_FAILURE() << e.number << " " << e.location.toStdString();
}

TEST_F(ThemedPicturesTest, AnUnreadablePictureIsReportedOnceAndLeftEmpty) {
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"Broken.jpg\" ROTATION=\"10\"/>");
    // The file exists but holds no image. That is a different case from a file that is gone, which
    // shows no message.
    writeFile(albumFolder() + QStringLiteral("/Broken.jpg"), "no picture");
    iCurPage = 1;
    // The tab is switched by hand because buildEdit clears the recorded dialogs after its own
    // switch, and the message checked next would be lost with them.
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    const auto& shown = testsupport::Dialogs().shown.front();
    EXPECT_EQ(shown.prompt, QStringLiteral("Error loading picture '") + sAlbumsRoot + sAlbumName + QStringLiteral("/Broken.jpg'.")) << "in the platform's own form";
    EXPECT_EQ(shown.title, sBrandName);
    ASSERT_TRUE(main.picPage.Exists(1));
    EXPECT_TRUE(main.img_ori(1).Picture().isNull());
    EXPECT_EQ(theme::InFrameAngle(1), 10) << "the build goes on with the angle";
    buildEdit(main, 1);
    EXPECT_TRUE(testsupport::Dialogs().shown.empty()) << "told once while the album is open";
}

TEST_F(ThemedPicturesTest, IconsWaitHiddenOnThePageWithTheirNormalPictures) {
    QDir().mkpath(dir.filePath(QStringLiteral("Icons/Interface")));
    for (const QString& file : QDir(QStringLiteral(RESOURCES_DIR "/Icons/Interface")).entryList(QDir::Files))
        QFile::copy(QStringLiteral(RESOURCES_DIR "/Icons/Interface/") + file, dir.filePath(QStringLiteral("Icons/Interface/") + file));
    frmAbout::Get().Unload(); // the work surfaces load their pictures anew
    frmVendaro& main = openAlbum("<PICTURE LEFT=\"0\" TOP=\"0\" WIDTH=\"500\" HEIGHT=\"500\" FILE=\"\"/>");
    buildEdit(main, 1);
    frmAbout& about = frmAbout::Get();
    // The pictures are fetched from the image list at each call, so the comparison is with what
    // the list holds then, by the same index that the icons on the page use.
    const auto normal = [&](int i) { return about.iml_n->ListImages()(i).Picture().toImage(); };
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(main.imgInterface.Exists(i));
        EXPECT_EQ(main.imgInterface(i).Parent(), &main.frmPage(1));
        EXPECT_FALSE(main.imgInterface(i).Visible()) << "until the pointer enters a picture";
        EXPECT_EQ(main.imgInterface(i).Picture(), normal(i));
    }
    // The highlight step below relies on the two lists differing; with equal pictures a restore
    // that did nothing would pass as well.
    EXPECT_NE(normal(1), about.iml_h->ListImages()(1).Picture().toImage()) << "the shipped pictures have a hover form";
    // One icon highlighted; a call restores it and leaves the others as they were, twice alike.
    main.imgInterface(7).SetPicture(about.iml_h->ListImages()(7).Picture().toImage());
    // The first round has icon 7 to restore, the second finds nothing highlighted and must change
    // nothing.
    for (int round = 0; round < 2; ++round) {
        main.LoadInterface_n();
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(main.imgInterface(i).Picture(), normal(i)) << i;
    }
    // Another page's build takes the icons along; unloading a page that does not hold them keeps them.
    main.UnloadPage(2);
    EXPECT_TRUE(main.imgInterface.Exists(1));
    main.UnloadPage(1);
    EXPECT_FALSE(main.imgInterface.Exists(1));
}

TEST_F(ThemedPicturesTest, ForegroundShowsAtEitherScaleAndMirrorsOnLeftPages) {
    frmVendaro& main = openAlbum({}, {}, "FOREGROUND=\"F1.jpg\"");
    // The album build showed the thumbnails: the variant's twin folder, "jpg" read as "gif".
    const QImage thumb = loaded(dir.filePath(QStringLiteral("Foregrounds/Sea/BlueT/F1.gif")));
    for (int nr : {1, 2}) {
        SCOPED_TRACE(nr);
        ASSERT_TRUE(main.gifFG.Exists(nr));
        const platform::PictureBox& fg = main.gifFG(nr);
        EXPECT_EQ(fg.Parent(), &main.frmPage(nr));
        EXPECT_TRUE(fg.Visible());
        EXPECT_EQ(fg.Left(), 0);
        EXPECT_EQ(fg.Width(), std::nearbyint(main.frmPage(nr).ScaleWidth()));
        // The control holds the picture stretched to the page, so it is brought back to 40 x 20
        // for the comparison. QImage scales without smoothing by default, which mixes no new
        // colours in at the edge of the black quarter and allows an exact match.
        const QImage shown = rgb(fg.Picture()).scaled(thumb.size());
        EXPECT_EQ(shown, nr == 2 ? thumb.mirrored(true, false) : thumb) << "the left page mirrored";
    }
    // The page view shows the still foreground as the page's own picture, unmirrored.
    buildEdit(main, 2);
    EXPECT_FALSE(main.gifFG(2).Visible());
    EXPECT_EQ(main.frmPage(2).BackColor(), RGB2VB(QStringLiteral("D6D3CE")));
    const QImage page2 = rgb(main.frmPage(2).Picture());
    ASSERT_FALSE(page2.isNull());
    // JPEG changes colours slightly, so this checks limits instead of equality: near the left edge
    // the green part must be close to 0 (black), near the right edge close to 255.
    EXPECT_LT(QColor(page2.pixel(2, page2.height() / 2)).green(), 60) << "not mirrored: the black quarter on the left";
    EXPECT_GT(QColor(page2.pixel(page2.width() - 3, page2.height() / 2)).green(), 200);
    for (const auto& e : errors) ADD_FAILURE() << e.number << " " << e.location.toStdString();

    // An animated foreground stays in its control in the page view, from the variant folder itself.
    platform::SetAttr(page(2), "FOREGROUND", QStringLiteral("F2.gif"));
    buildEdit(main, 2);
    EXPECT_TRUE(main.gifFG(2).Visible());
    const QImage gif = loaded(dir.filePath(QStringLiteral("Foregrounds/Sea/Blue/F2.gif")));
    // Page 2 is a left page, so the control shows the mirrored picture here too, and the magenta
    // of the variant folder rather than the cyan of its thumbnail.
    EXPECT_EQ(rgb(main.gifFG(2).Picture()).scaled(gif.size()), gif.mirrored(true, false));
    // A foreground of several frames plays in the page view.
    writeFile(dir.filePath(QStringLiteral("Foregrounds/Sea/Blue/F3.gif")), giffixtures::ThreeFrames(0));
    platform::SetAttr(page(2), "FOREGROUND", QStringLiteral("F3.gif"));
    buildEdit(main, 2);
    EXPECT_EQ(main.gifFG(2).FrameCount(), 3);
    EXPECT_FALSE(main.gifFG(2).HoldsFirstFrame());
    // The timer's handler is called directly, so the test does not have to wait for real time to
    // pass.
    main.gifFG(2).OnBuildTimer();
    EXPECT_EQ(main.gifFG(2).Action(), 1);
    // Taken off the page, it no longer shows.
    platform::SetAttr(page(2), "FOREGROUND", QString());
    buildEdit(main, 2);
    EXPECT_FALSE(main.gifFG(2).Visible());
    for (const auto& e : errors) ADD_FAILURE() << e.number << " " << e.location.toStdString();
}

TEST_F(ThemedPicturesTest, ForegroundPathsAndMirrorRule) {
    platform::SetAppPath(QStringLiteral("/prog"));
    // The theme name splits at its first underscore, so Travel_Blue_Dark is the folder Travel with
    // the variant Blue_Dark, and a thumbnail adds T to the variant. A name or theme that climbs
    // out with dots, or an empty theme, gives an empty path. Only strings are compared; none of
    // these files exists.
    const struct {
        const char* theme;
        const char* name;
        bool thumbnail;
        const char* file;
    } paths[] = {
        {"Travel_Blue", "p1.gif", false, "/prog\\Foregrounds\\Travel\\Blue\\p1.gif"},
        {"Travel_Blue", "p1.gif", true, "/prog\\Foregrounds\\Travel\\BlueT\\p1.gif"},
        {"Travel_Blue_Dark", "p1.gif", false, "/prog\\Foregrounds\\Travel\\Blue_Dark\\p1.gif"},
        {"Travel_Blue", "..\\..\\x.gif", false, ""},
        {"..\\Up_Blue", "p1.gif", false, ""},
        {"", "p1.gif", false, ""},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(std::string(p.theme) + " " + p.name);
        sTheme = QString::fromLatin1(p.theme);
        EXPECT_EQ(theme::ForegroundFile(QString::fromLatin1(p.name), p.thumbnail), QString::fromLatin1(p.file));
    }
    sTheme.clear();
    platform::SetAppPath(dir.path());
    EXPECT_EQ(theme::ThumbnailForegroundName(QStringLiteral("F1.jpg")), QStringLiteral("F1.gif"));
    // Each lower-case "jpg" in the name is replaced, not just the extension, and the match is
    // case-sensitive: both in the stem change while the ending JPG stays.
    EXPECT_EQ(theme::ThumbnailForegroundName(QStringLiteral("jpgjpg.JPG")), QStringLiteral("gifgif.JPG"));

    // Of these rows only the plain even page is mirrored. An odd page, the type CRD1 even with an
    // even number, a page type with a verso folder of its own, and an album with right-hand pages
    // only each keep the foreground as it is.
    const struct {
        int nr;
        const char* pageType;
        const char* verso;
        bool rectoOnly;
        bool mirrored;
    } rules[] = {
        {2, "24A4", "", false, true},  {1, "24A4", "", false, false},         {4, "CRD1", "", false, false},
        {2, "KAL", "Versos\\KAL\\", false, false}, {2, "24A4", "", true, false},
    };
    for (const auto& r : rules) {
        SCOPED_TRACE(r.nr);
        sPageType = QString::fromLatin1(r.pageType);
        sVersoFolder = QString::fromLatin1(r.verso);
        bRectoOnly = r.rectoOnly;
        EXPECT_EQ(theme::MirrorForeground(r.nr), r.mirrored) << r.pageType;
    }
    sPageType.clear();
    sVersoFolder.clear();
    bRectoOnly = false;
}

TEST_F(ThemedPicturesTest, WriteBackRoundsToWholeUnitsAndBringsTheAngleIntoACircle) {
    // Units are twips divided by fResz times fZoom, with halves going to the even number: 3000 /
    // 0.75 is 4000, 25 / 2 = 12.5 gives 12, 27 / 2 = 13.5 gives 14 and 23 / 2 = 11.5 gives 12.
    const struct {
        float resz, zoom;
        double twips;
        int32_t units;
    } lengths[] = {{0.5f, 1.5f, 3000, 4000}, {2, 1, 25, 12}, {2, 1, 27, 14}, {2, 1, -300, -150}, {2, 1, 23, 12}};
    for (const auto& l : lengths) {
        fResz = l.resz;
        fZoom = l.zoom;
        EXPECT_EQ(theme::TwipsToUnits(l.twips), l.units) << l.twips;
    }
    fZoom = 1;
    // The stored angle lies from 0 to 359. The remainder of a negative number is negative in C++,
    // so -5 needs a full circle added to become 355, while 725 loses two circles and becomes 5.
    const std::pair<int, int16_t> angles[] = {{-5, 355}, {365, 5}, {360, 0}, {725, 5}, {0, 0}, {15, 15}, {-360, 0}};
    for (const auto& [angle, stored] : angles) EXPECT_EQ(theme::StoredRotation(angle), stored) << angle;
}

TEST_F(ThemedPicturesTest, WriteBackUpdatesThePictureOfTheSlotAsOneUndoStep) {
    frmVendaro& main = openAlbum({},
                                 "<TEXT COLOR=\"000000\" UNDERLINE=\"0\" ROTATION=\"0\" LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\">t</TEXT>"
                                 "<PICTURE LEFT=\"1\" TOP=\"1\" WIDTH=\"1\" HEIGHT=\"1\" FILE=\"A.png\"/>"
                                 "<CLIPART LEFT=\"0\" TOP=\"0\" WIDTH=\"10\" HEIGHT=\"10\" FILE=\"x.gif\"/>"
                                 "<PICTURE LEFT=\"5\" TOP=\"5\" WIDTH=\"5\" HEIGHT=\"5\" FILE=\"B.png\" WIDTH2=\"7\" HEIGHT2=\"8\"/>");
    buildEdit(main, 2);
    // Slots of page 2 start after the iMaxPic slots of page 1, so this is its second PICTURE. Text
    // and clip art are not counted, which is why the same picture is child 3, counted from 0, in
    // the XML.
    const int index = iMaxPic + 2;
    ASSERT_TRUE(main.picPage.Exists(index));
    // The scale is set after the build to give round numbers: at 2 twips per unit the box below
    // becomes -150, 13.5 rounded to 14, 1000 and 500, and the twin's 1800 x 900 is stored as 900 x
    // 450.
    fResz = 2;
    fZoom = 1;
    main.picPage(index).MoveTwips(-300, 27, 2000, 1000);
    main.img_ori(index).MoveTwips(0, 0, 1800, 900);
    theme::SetInFrameAngle(index, -5);
    // UpdateXML takes no argument; this global names the slot it writes back.
    iInterfacePic = int16_t(index);
    // With the stack emptied, iStack counts the calls of UpdateXML below one by one.
    EmptyStack();
    bSaved = true;
    modVendaroExtra::UpdateXML();
    // The same handle is read again after the later write-backs, so they must change this element
    // in place and not put a new one there.
    const pugi::xml_node b = modGlobal::ChildAt(page(2), 3);
    EXPECT_EQ(platform::Attr(b, "FILE"), QStringLiteral("B.png")) << "the fourth child is the second picture";
    EXPECT_EQ(platform::Attr(b, "LEFT"), QStringLiteral("-150"));
    EXPECT_EQ(platform::Attr(b, "TOP"), QStringLiteral("14"));
    EXPECT_EQ(platform::Attr(b, "WIDTH"), QStringLiteral("1000"));
    EXPECT_EQ(platform::Attr(b, "HEIGHT"), QStringLiteral("500"));
    EXPECT_EQ(platform::Attr(b, "ROTATION"), QStringLiteral("355"));
    EXPECT_EQ(platform::Attr(b, "WIDTH2"), QStringLiteral("900"));
    EXPECT_EQ(platform::Attr(b, "HEIGHT2"), QStringLiteral("450"));
    EXPECT_TRUE(platform::HasAttr(b, "TRANSLATION_X")) << "the offsets follow the new sizes";
    EXPECT_EQ(platform::Attr(modGlobal::ChildAt(page(2), 1), "LEFT"), QStringLiteral("1")) << "the first picture is untouched";
    EXPECT_EQ(iStack, 1);
    EXPECT_FALSE(bSaved);

    // What the tag holds (a fade) is no angle: only the picture's own angle becomes ROTATION.
    main.pageSide.pictureFacts[index].fade = QStringLiteral("40");
    // ROTATION still holds 355 from the first write-back, so reading 0 afterwards proves that the
    // angle was written and that the 40 in the tag was not taken for it.
    theme::SetInFrameAngle(index, 0);
    modVendaroExtra::UpdateXML();
    EXPECT_EQ(platform::Attr(b, "ROTATION"), QStringLiteral("0"));
    EXPECT_EQ(iStack, 2);

    // A twin without size writes the box and the angle only.
    main.img_ori(index).MoveTwips(0, 0, 0, 900);
    main.picPage(index).MoveTwips(200, 200, 2000, 1000);
    modVendaroExtra::UpdateXML();
    EXPECT_EQ(platform::Attr(b, "LEFT"), QStringLiteral("100"));
    EXPECT_EQ(platform::Attr(b, "WIDTH2"), QStringLiteral("900"));
    EXPECT_EQ(iStack, 3);

    // A slot beyond the page's pictures writes nothing but is still one step and a change.
    const QString before = domAlbum.xml();
    // Page 2 has only two pictures, so the build made no third slot; the picture and its twin are
    // loaded by hand to give UpdateXML controls without an element behind them.
    main.picPage.Load(iMaxPic + 3);
    main.img_ori.Load(iMaxPic + 3);
    iInterfacePic = int16_t(iMaxPic + 3);
    bSaved = true;
    modVendaroExtra::UpdateXML();
    EXPECT_EQ(domAlbum.xml(), before);
    EXPECT_EQ(iStack, 4);
    EXPECT_FALSE(bSaved);
    EXPECT_TRUE(errors.empty());
}

} // namespace
