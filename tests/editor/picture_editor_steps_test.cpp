// The picture editor's placements on the real main window: a frame's picture edited and placed again
// shows the new picture, a file that cannot be read closes the editor, one read only in part is
// placed with a warning, and a new background goes where the page's backgrounds are read from.
#include "editor/main_window_fixture.h"
#include "support/allocation_cap.h"
#include "support/byte_names.h"
#include "support/deep_pictures.h"
#include "support/exif_blocks.h"
#include "support/mouse_drag.h"
#include "support/online_errors.h"
#include "support/peak_memory.h"
#include "support/picture_files.h"
#include "support/pipe_watch.h"
#include "support/read_only_install.h"
#include "support/recording_dialogs.h"

#include "app/folders.h"
#include "catalogue/new_album.h"
#include "dialogs/frm_background.h"
#include "dialogs/menu_dialog.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/page_look.h"
#include "canvas/picture_placement.h"
#include "canvas/view_state.h"
#include "editor/interaction/interaction_state.h"
#include "imaging/picture_document.h"
#include "imaging/placement/frm_picture_processor.h"
#include "platform/files.h"
#include "platform/picture_decode.h"
#include "platform/xml.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStringDecoder>
#include <QUrl>
#include <QTemporaryDir>

#include <cstdlib> // std::abs
#include <functional>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;

class PicturePlacementTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(data.isValid());
        testsupport::Dialogs().Reset();
    }
    void TearDown() override {
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        if (editor.IsLoaded()) editor.Unload();
        sDataFolder.clear();
        testsupport::Dialogs().Reset();
        MainWindowTest::TearDown();
    }
    // A book whose page 1 holds `page1`, in the page view, the browser on the photos folder.
    frmVendaro& openBook(const QByteArray& page1) {
        frmVendaro& main = openPageView(QStringLiteral("Placing"), page1);
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        sDataFolder = data.path() + u'/';
        QDir().mkpath(photos());
        main.SetFolderView(photos());
        errors.clear();
        return main;
    }
    QString photos() const { return data.path() + QStringLiteral("/Photos"); }
    static QString albumFile(const QString& name) { return platform::NativePath(sAlbumsRoot + sAlbumName + u'\\' + name); }
    static QByteArray jpeg(QSize size, QColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return modImageKit::EncodeJpeg(image, 90);
    }
    static pugi::xml_node framePicture() { return ChildAt(domAlbum.documentElement(), 0).child("PICTURE"); }
    // The colour the frame shows at its centre, as painted with its picture.
    static QColor shownCentre(frmVendaro& main) {
        const QImage shown = main.frmPicPage(1).widget()->grab().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    }
    // The colour the screen shows at the frame's centre once the window has painted what changed.
    static QColor onScreen(frmVendaro& main) {
        QWidget* frame = main.frmPicPage(1).widget();
        QWidget* window = frame->window();
        for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        return shown.pixelColor(frame->mapTo(window, frame->rect().center()));
    }
    static bool near(QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 && std::abs(a.blue() - b.blue()) <= 12;
    }
    // Runs one step under a cap of 1.5 GB (room for threads, none for a picture of hundreds of MB)
    // and checks that it stayed within `ms` and `bytes` of memory.
    static void boundedStep(const std::function<void()>& run, qint64 ms, int64_t bytes) {
        const bool measured = testsupport::ResetPeakMemory();
        const int64_t before = testsupport::ResidentBytes();
        QElapsedTimer clock;
        clock.start();
        {
            testsupport::AllocationCap cap(int64_t(3) << 29);
            run();
        }
        EXPECT_LT(clock.elapsed(), ms) << "ms";
        if (measured) { EXPECT_LT(testsupport::PeakMemoryBytes() - before, bytes); }
    }
    static void dropThumb(frmVendaro& main, const QString& name, int index = 1) {
        platform::PictureBox& frame = main.frmPicPage(index);
        const QPoint at(frame.widget()->width() / 2, frame.widget()->height() / 2);
        main.IkThumb1->SetFileName(name);
        dragtest::press(*main.IkThumb1);
        main.IkThumb1->Drag(platform::vbBeginDrag);
        dragtest::moveOver(*main.IkThumb1, frame, at);
        dragtest::releaseOver(*main.IkThumb1, frame, at);
    }

    QTemporaryDir data;
};

// Every placement stores a new file and the frame shows it at once, not the picture it had.
TEST_F(PicturePlacementTest, EditingAFramesPictureAndPlacingItShowsTheNewPictureEveryTime) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\" "
                                "FILE=\"_1.jpg\" SOURCE=\"C:\\red.jpg\"/>");
    writeFile(albumFile(QStringLiteral("_1.jpg")), jpeg({600, 400}, QColor(200, 30, 30)));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2"))); // built with its picture
    ASSERT_TRUE(main.picPage.Exists(1));
    ASSERT_TRUE(near(shownCentre(main), QColor(200, 30, 30)));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        iSelPic = 1;
        main.mnuEdtFigure_Click();
        ASSERT_TRUE(editor.IsLoaded());
        ASSERT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);
        editor.cmdInverse->Click();
        editor.cmdOK_Click();
        ASSERT_FALSE(editor.IsLoaded());
        EXPECT_EQ(platform::Attr(framePicture(), "FILE"), QStringLiteral("_%1.jpg").arg(round + 1));
        const QColor expected = round % 2 ? QColor(55, 225, 225) : QColor(200, 30, 30);
        EXPECT_TRUE(near(shownCentre(main), expected)) << shownCentre(main).name().toStdString();
    }
    EXPECT_TRUE(errors.empty());
}

// What the screen shows of the frame after a placement, under the page's guide lines: the lines lie
// over the whole page, cut to their outline, and the frame below must be painted again.
TEST_F(PicturePlacementTest, ThePlacedPictureIsPaintedOnTheScreenUnderTheGuideLines) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\" "
                                "FILE=\"_1.jpg\" SOURCE=\"C:\\red.jpg\"/>");
    writeFile(albumFile(QStringLiteral("_1.jpg")), jpeg({600, 400}, QColor(200, 30, 30)));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    ASSERT_TRUE(main.frmLines->Visible()) << "the page view shows its guide lines";
    ASSERT_TRUE(near(onScreen(main), QColor(200, 30, 30))) << onScreen(main).name().toStdString();
    // A picture that the window takes as covered is not painted again when it changes: the screen
    // keeps the old one, the more so when the placement leaves the frame where it was.
    QWidget* shown = main.picPage(1).widget();
    EXPECT_TRUE(shown->visibleRegion().contains(shown->rect().center())) << "the lines cover only their outline";
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        iSelPic = 1;
        main.mnuEdtFigure_Click();
        ASSERT_TRUE(editor.IsLoaded());
        editor.cmdInverse->Click();
        editor.cmdOK_Click();
        const QColor expected = round % 2 ? QColor(55, 225, 225) : QColor(200, 30, 30);
        EXPECT_TRUE(near(onScreen(main), expected)) << onScreen(main).name().toStdString();
    }
    EXPECT_TRUE(errors.empty());
}

// A file of no bytes gives its message and leaves nothing open, dropped on a frame as edited from
// the browser; the empty frame stays empty.
TEST_F(PicturePlacementTest, AnEmptyFileGivesItsMessageAndClosesTheEditor) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    writeFile(photos() + QStringLiteral("/Empty.jpg"), QByteArray());
    frmPictureProcessor& editor = frmPictureProcessor::Instance();

    dropThumb(main, QStringLiteral("Empty.jpg"));
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_TRUE(testsupport::Dialogs().shown[0].prompt.contains(QStringLiteral("Empty.jpg")));
    EXPECT_FALSE(editor.IsLoaded());
    EXPECT_FALSE(main.picPage.Exists(1)) << "the empty frame's picture control goes again";
    EXPECT_TRUE(platform::Attr(framePicture(), "FILE").isEmpty());

    testsupport::Dialogs().Reset();
    main.IkThumb1->SetFileName(QStringLiteral("Empty.jpg"));
    main.mnuEditFigure_Click();
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_FALSE(editor.IsLoaded());
    EXPECT_TRUE(errors.empty());
}

// Pictures of 16 bits a channel and 15000 x 15000 pixels, a few MB on disk, need 1.8 GB once read,
// more than the whole decode budget, whatever size is asked: the browser pane shows its TIFFs
// without a thumbnail and names them in one message, once, also when the pane is filled again; a
// drop on a frame (the PNG) and the picture editor each say it once and open nothing. Each step stays small and quick;
// the cap makes a decode that would still run fail by a refused allocation.
TEST_F(PicturePlacementTest, APictureTooLargeForTheDecodeBudgetIsNamedOnceAndOpensNothing) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    const QString deep = photos() + QStringLiteral("/Deep");
    ASSERT_TRUE(QDir().mkpath(deep));
    writeFile(deep + QStringLiteral("/Scan.png"), testsupport::GreyPng16(QSize(15000, 15000)));
    writeFile(deep + QStringLiteral("/Scan.tif"), testsupport::GreyTiff16(QSize(15000, 15000)));
    writeFile(deep + QStringLiteral("/Wide.tif"), testsupport::GreyTiff16(QSize(20000, 12500)));
    writeFile(deep + QStringLiteral("/Photo.jpg"), jpeg({600, 400}, QColor(90, 140, 60)));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_EQ(platform::DecodeBudget().Total(), int64_t(1) << 30) << "the real budget";
    const QString told = QStringLiteral("more than the 1024 MB");

    struct Step {
        const char* what;
        std::function<void()> run;
        QStringList named; // the files the one message names; none: no message
    };
    const Step steps[] = {
        {"the folder chosen", [&] { main.SetFolderView(deep); }, {QStringLiteral("Scan.tif"), QStringLiteral("Wide.tif")}},
        {"the pane sorted anew", [&] {
             main.SetThumbSort(2);
             main.IkThumb1->Sort();
         }, {}},
        {"the folder chosen again", [&] {
             main.SetFolderView(photos());
             main.SetFolderView(deep);
         }, {}},
        {"a drop on the frame", [&] { dropThumb(main, QStringLiteral("Scan.png")); }, {QStringLiteral("Scan.png")}},
        {"the picture editor", [&] {
             main.IkThumb1->SetFileName(QStringLiteral("Scan.tif"));
             main.mnuEditFigure_Click();
         }, {QStringLiteral("Scan.tif")}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        testsupport::Dialogs().Reset();
        boundedStep(step.run, 3000, int64_t(100) << 20);
        if (step.named.isEmpty()) {
            EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
            continue;
        }
        EXPECT_EQ(testsupport::Dialogs().shown.size(), 1);
        if (testsupport::Dialogs().shown.size() != 1) continue;
        const testsupport::ShownDialog& box = testsupport::Dialogs().shown[0];
        EXPECT_TRUE(box.prompt.contains(told)) << box.prompt.toStdString();
        EXPECT_EQ(box.style & 0x70, platform::vbExclamation);
        for (const QString& name : step.named) EXPECT_TRUE(box.prompt.contains(deep + u'/' + name)) << name.toStdString();
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("Photo.jpg")));
        EXPECT_FALSE(editor.IsLoaded());
    }
    // A single picture's message gives what it would take: 15000 x 15000 at 8 bytes, 1717 MB, and a
    // few MB more for the narrowing to 8 bits.
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    const QRegularExpressionMatch takes =
        QRegularExpression(QStringLiteral("takes (\\d+) MB")).match(testsupport::Dialogs().shown[0].prompt);
    EXPECT_TRUE(takes.hasMatch()) << testsupport::Dialogs().shown[0].prompt.toStdString();
    EXPECT_GE(takes.captured(1).toInt(), 1717);
    EXPECT_LE(takes.captured(1).toInt(), 1730);
    ASSERT_EQ(main.IkThumb1->Count(), 3);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(main.IkThumb1->ThumbnailOf(n).isNull(), main.IkThumb1->FileNameOf(n) != QStringLiteral("Photo.jpg")) << n;
    EXPECT_TRUE(platform::Attr(framePicture(), "FILE").isEmpty());
    EXPECT_TRUE(errors.empty());
}

// Pictures declaring more than 250 million pixels, a few bytes each, are told as too large as those
// over the memory budget are, with their pixels and what reading them whole takes, never with the
// general loading message: the browser names the ones it lists in one message, a drop on a frame
// and the picture editor each say it of their picture and open nothing.
TEST_F(PicturePlacementTest, APictureOverThePixelLimitIsToldAsTooLargeWithWhatItTakes) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    const QString huge = photos() + QStringLiteral("/Huge");
    ASSERT_TRUE(QDir().mkpath(huge));
    writeFile(huge + QStringLiteral("/Wide.png"), testsupport::PngDeclaring(QSize(30000, 30000)));
    writeFile(huge + QStringLiteral("/Scan.tif"), testsupport::TiffDeclaring(QSize(50000, 50000)));
    writeFile(huge + QStringLiteral("/Pano.webp"), testsupport::WebpDeclaring(QSize(16383, 16383)));
    writeFile(huge + QStringLiteral("/Photo.jpg"), jpeg({600, 400}, QColor(90, 140, 60)));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    const auto single = [&](const char* name, const char* pixels, const char* megabytes) {
        return QStringLiteral("This picture is too large to be read: it has %1 million pixels, more than the 250 million a "
                              "picture may have, and reading it whole takes %2 MB of memory. Save it with fewer pixels, then "
                              "use it again: '%3'")
            .arg(QLatin1String(pixels), QLatin1String(megabytes), huge + u'/' + QLatin1String(name));
    };
    const struct {
        const char* what;
        std::function<void()> run;
        QString told;
    } steps[] = {
        {"the folder chosen", [&] { main.SetFolderView(huge); },
         QStringLiteral("These pictures are too large to be shown: each has more than 250 million pixels or takes more than "
                        "the 1024 MB of memory set aside for reading pictures. Save them with fewer pixels or at 8 bits a "
                        "colour channel, then use them again:\r\n") + huge + QStringLiteral("/Scan.tif")},
        {"the PNG dropped on the frame", [&] { dropThumb(main, QStringLiteral("Wide.png")); }, single("Wide.png", "900", "3434")},
        {"the WebP dropped on the frame", [&] { dropThumb(main, QStringLiteral("Pano.webp")); }, single("Pano.webp", "269", "1024")},
        {"the TIFF in the picture editor", [&] {
             main.IkThumb1->SetFileName(QStringLiteral("Scan.tif"));
             main.mnuEditFigure_Click();
         }, single("Scan.tif", "2500", "9537")},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        testsupport::Dialogs().Reset();
        boundedStep(step.run, 3000, int64_t(100) << 20);
        ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
        EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, step.told);
        EXPECT_EQ(testsupport::Dialogs().shown[0].style & 0x70, platform::vbExclamation);
        EXPECT_FALSE(editor.IsLoaded());
    }
    EXPECT_TRUE(platform::Attr(framePicture(), "FILE").isEmpty());
    EXPECT_TRUE(errors.empty());
}

// A JPEG of 1,353 bytes declaring 15000 x 15000 in a sampling TurboJPEG does not take, and a BMP of
// 82 bytes declaring 524296 x 44 at 4 bits, cannot fill what they declare: the browser shows the
// JPEG without a thumbnail beside the others, and a drop and the picture editor say at once that
// the file cannot be loaded, each step quick and small.
TEST_F(PicturePlacementTest, APictureWhoseDataCannotFillItsSizeIsUnreadableAtOnce) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    const QString shortData = photos() + QStringLiteral("/Short");
    ASSERT_TRUE(QDir().mkpath(shortData));
    writeFile(shortData + QStringLiteral("/Odd.jpg"), testsupport::ShortJpegTurboRefuses(QSize(15000, 15000), 1353));
    writeFile(shortData + QStringLiteral("/Tall.bmp"), testsupport::BmpWithData(QSize(524296, 44), 4, 20));
    writeFile(shortData + QStringLiteral("/Photo.jpg"), jpeg({600, 400}, QColor(90, 140, 60)));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    const auto unreadable = [&](const char* name) {
        return QStringLiteral("Error loading image file '%1'.").arg(shortData + u'/' + QLatin1String(name));
    };
    const struct {
        const char* what;
        std::function<void()> run;
        QString told; // empty: no message
    } steps[] = {
        {"the folder chosen", [&] { main.SetFolderView(shortData); }, QString()},
        {"the JPEG dropped on the frame", [&] { dropThumb(main, QStringLiteral("Odd.jpg")); }, unreadable("Odd.jpg")},
        {"the BMP dropped on the frame", [&] { dropThumb(main, QStringLiteral("Tall.bmp")); }, unreadable("Tall.bmp")},
        {"the JPEG in the picture editor", [&] {
             main.IkThumb1->SetFileName(QStringLiteral("Odd.jpg"));
             main.mnuEditFigure_Click();
         }, unreadable("Odd.jpg")},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        testsupport::Dialogs().Reset();
        boundedStep(step.run, 1000, int64_t(64) << 20);
        if (step.told.isEmpty()) {
            EXPECT_TRUE(testsupport::Dialogs().shown.isEmpty());
        } else {
            ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
            EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, step.told);
        }
        EXPECT_FALSE(editor.IsLoaded());
    }
    ASSERT_EQ(main.IkThumb1->Count(), 2);
    for (int n = 1; n <= 2; ++n)
        EXPECT_EQ(main.IkThumb1->ThumbnailOf(n).isNull(), main.IkThumb1->FileNameOf(n) == QStringLiteral("Odd.jpg")) << n;
    EXPECT_TRUE(platform::Attr(framePicture(), "FILE").isEmpty());
    EXPECT_TRUE(errors.empty());
}

// A JPEG cut short is shown and placed as it reads, grey where its data are missing, after a warning
// that names the file as the platform writes it, while the print service answers too.
TEST_F(PicturePlacementTest, AJpegReadOnlyInPartIsPlacedWithAWarning) {
    testsupport::OnlineErrors online([this](const platform::ErrObject& e, const QString& location) { errors.push_back({e.Number, location}); });
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    const QByteArray whole = jpeg({1200, 800}, QColor(30, 60, 200));
    writeFile(photos() + QStringLiteral("/Cut.jpg"), whole.left(whole.size() / 2));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();

    dropThumb(main, QStringLiteral("Cut.jpg"));
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_TRUE(testsupport::Dialogs().shown[0].prompt.endsWith(QStringLiteral(" '") + photos() + QStringLiteral("/Cut.jpg'")))
        << testsupport::Dialogs().shown[0].prompt.toStdString();
    EXPECT_FALSE(testsupport::Dialogs().shown[0].prompt.contains(u'\\'));
    EXPECT_EQ(testsupport::Dialogs().shown[0].style & 0x70, platform::vbExclamation);
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.doc.Image.size(), QSize(1200, 800));
    ASSERT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);
    editor.cmdOK_Click();
    EXPECT_FALSE(editor.IsLoaded());
    EXPECT_EQ(platform::Attr(framePicture(), "FILE"), QStringLiteral("_1.jpg"));
    EXPECT_TRUE(QFileInfo::exists(albumFile(QStringLiteral("_1.jpg"))));
    EXPECT_EQ(testsupport::Dialogs().shown.size(), 1) << "no more than the warning";
    EXPECT_TRUE(errors.empty());
}

// A photo is read at the decoder's scale its frame needs; what is stored is what the whole file gave.
TEST_F(PicturePlacementTest, ThePlacedPictureHasTheSizeTheWholeFileGives) {
    const struct {
        const char* why;
        QSize photo;
        const char* frame; // WIDTH and HEIGHT in layout units
        QSize stored;
    } cases[] = {
        {"the frame's proportion, placed at once", {6000, 4000}, "WIDTH=\"3000\" HEIGHT=\"2000\"", {1352, 899}},
        {"a square frame, the proposed cut", {6000, 4000}, "WIDTH=\"3000\" HEIGHT=\"3000\"", {1352, 1349}},
        {"4:3 into 3:2, the proposed cut", {4000, 3000}, "WIDTH=\"4500\" HEIGHT=\"3000\"", {2028, 1349}},
        {"too few pixels: read whole, not enlarged", {1200, 800}, "WIDTH=\"9000\" HEIGHT=\"6000\"", {1200, 800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        frmVendaro& main = openBook(QByteArray("<PICTURE LEFT=\"500\" TOP=\"500\" ") + c.frame + " BORDERWIDTH=\"0.0\"/>");
        writeFile(photos() + QStringLiteral("/Photo.jpg"), jpeg(c.photo, QColor(90, 140, 60)));
        dropThumb(main, QStringLiteral("Photo.jpg"));
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        ASSERT_TRUE(editor.IsLoaded());
        EXPECT_TRUE(editor.Caption().contains(QStringLiteral("%1x%2").arg(c.photo.width()).arg(c.photo.height())))
            << "the caption gives the photo's own pixels";
        if (editor.session.okMode == placement::OkMode::Cut) editor.cmdOK_Click();
        editor.cmdOK_Click();
        EXPECT_FALSE(editor.IsLoaded());
        EXPECT_EQ(QImage(albumFile(platform::Attr(framePicture(), "FILE"))).size(), c.stored);
        testsupport::Dialogs().Reset(); // the too-small warning
        EXPECT_TRUE(errors.empty());
    }
}

// A dropped photo placed by OK, OK: the frame shows the proposed cut of the upright picture, what the
// stored file holds. A camera JPEG turned by its EXIF orientation and a PNG with transparency (stored
// over white) give fixed colours at fixed places of the frame's picture.
TEST_F(PicturePlacementTest, TheFrameShowsTheProposedCutOfTheUprightPictureAsStored) {
    // Upright 600 x 900: rows of thirds, each with its own colour left and right of the middle. The
    // frame of 1000 units (3.8 cm) needs 449 pixels: the cut of 600 is usable.
    const QColor colours[3][2] = {{Qt::red, Qt::yellow}, {Qt::green, Qt::cyan}, {Qt::blue, Qt::magenta}};
    QImage upright(600, 900, QImage::Format_RGB32);
    QImage holed(600, 900, QImage::Format_ARGB32);
    holed.fill(Qt::transparent);
    {
        QPainter p(&upright), h(&holed);
        for (int row = 0; row < 3; ++row)
            for (int side = 0; side < 2; ++side) p.fillRect(side * 300, row * 300, 300, 300, colours[row][side]);
        h.fillRect(300, 0, 300, 900, Qt::blue);
    }
    // The camera wrote it lying on its side; orientation 6 turns it a quarter clockwise.
    const QImage sensor = upright.transformed(QTransform().rotate(-90));
    const QByteArray camera = testsupport::WithExifPreview(modImageKit::EncodeJpeg(sensor, 95), QByteArray(), 6);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(holed.save(&b, "PNG"));
    }
    const struct {
        const char* why;
        const char* name;
        QByteArray bytes;
        // At a quarter and three quarters across, 15 % and 35 % down (the cut takes rows 150 to 750:
        // the first third ends at 25 %) and 85 % down.
        QColor expected[3][2];
    } cases[] = {
        {"an EXIF-turned camera JPEG", "Turned.jpg", camera,
         {{Qt::red, Qt::yellow}, {Qt::green, Qt::cyan}, {Qt::blue, Qt::magenta}}},
        {"a PNG with transparency", "Holed.png", png, {{Qt::white, Qt::blue}, {Qt::white, Qt::blue}, {Qt::white, Qt::blue}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"1000\" HEIGHT=\"1000\" BORDERWIDTH=\"0.0\"/>");
        writeFile(photos() + u'/' + QLatin1String(c.name), c.bytes);
        dropThumb(main, QLatin1String(c.name));
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        ASSERT_TRUE(editor.IsLoaded());
        ASSERT_EQ(editor.session.okMode, placement::OkMode::Cut) << "a square cut proposed";
        editor.cmdOK->Press();
        editor.cmdOK->Press();
        ASSERT_FALSE(editor.IsLoaded());
        testsupport::Dialogs().Reset(); // the too-small warning
        const QImage stored(albumFile(platform::Attr(framePicture(), "FILE")));
        const QImage shown = main.picPage(1).Picture().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(stored.isNull());
        ASSERT_EQ(shown.size(), stored.size());
        EXPECT_NEAR(shown.width(), shown.height(), 1) << "the square cut";
        const double down[3] = {0.15, 0.35, 0.85};
        for (int row = 0; row < 3; ++row)
            for (int side = 0; side < 2; ++side) {
                const QPoint at(int(shown.width() * (side ? 0.75 : 0.25)), int(shown.height() * down[row]));
                EXPECT_TRUE(near(shown.pixelColor(at), c.expected[row][side]) && shown.pixelColor(at).alpha() == 255)
                    << row << ", " << side << ": " << shown.pixelColor(at).name(QColor::HexArgb).toStdString();
            }
        // Pixel by pixel the frame's picture is the stored file's but for the JPEG's loss.
        const QImage file = stored.convertToFormat(QImage::Format_ARGB32);
        double difference = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = file.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
                              std::abs(qAlpha(a) - qAlpha(b));
            }
        EXPECT_LT(difference / (4.0 * shown.width() * shown.height()), 2.0);
        EXPECT_TRUE(errors.empty());
    }
}

// A closer look, an effect or a cut finer than the scaled picture holds works on the file's own pixels.
TEST_F(PicturePlacementTest, ADeepZoomOrAFineCutReadsTheWholeFile) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"3000\" BORDERWIDTH=\"0.0\"/>");
    writeFile(photos() + QStringLiteral("/Photo.jpg"), jpeg({6000, 4000}, QColor(90, 140, 60)));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();

    dropThumb(main, QStringLiteral("Photo.jpg"));
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_EQ(editor.doc.Width(), 2250) << "the decoder's 3/8 cover the frame";
    EXPECT_EQ(editor.cmbZoom->Text(), QStringLiteral("     9%")) << "537 display pixels for the file's 6000";
    editor.cmbZoom->SetText(editor.cmbZoom->List(3)); // eight times
    editor.cmbZoom_Click();
    EXPECT_EQ(editor.cmbZoom->Text(), QStringLiteral("     72%"));
    EXPECT_EQ(editor.doc.Image.size(), QSize(6000, 4000));
    EXPECT_EQ(editor.IkDisp1->Selection().Right - editor.IkDisp1->Selection().Left, 4000) << "the proposed square, carried over";
    editor.cmdCancel_Click();

    // A square of 600 pixels of the 3/8 is 1600 of the file's: cut from the whole picture.
    dropThumb(main, QStringLiteral("Photo.jpg"));
    ASSERT_EQ(editor.doc.Width(), 2250);
    editor.IkDisp1->SetSelection(300, 300, 900, 900);
    ASSERT_EQ(editor.session.okMode, placement::OkMode::Cut);
    editor.cmdOK_Click();
    EXPECT_EQ(editor.doc.Image.size(), QSize(1600, 1600));
    editor.cmdOK_Click();
    EXPECT_EQ(QImage(albumFile(platform::Attr(framePicture(), "FILE"))).size(), QSize(1352, 1349));
    EXPECT_TRUE(errors.empty());
}

// A turned frame given a new picture keeps its place: its element keeps the origin of the turned
// frame, and the holder and the drawing are laid around the new picture turned where they were.
TEST_F(PicturePlacementTest, ATurnedFrameGivenANewPictureStaysWhereItWas) {
    const struct {
        const char* why;
        const char* border;
        int left, top;                         // the element's origin after the paste
        QRect holder;                          // the holder's place in twips
        QPoint drawing;                        // the drawing's place in the holder
    } cases[] = {
        {"without a border", "BORDERWIDTH=\"0.0\"", 1500, 1200, {2674, 2139, 4426, 4100}, {0, 0}},
        {"with a border", "BORDERWIDTH=\"1.0\" BORDERCOLOR=\"0000FF\"", 1500, 1200, {2614, 2079, 4669, 4343}, {60, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        frmVendaro& main = openBook(QByteArray("<PICTURE LEFT=\"1500\" TOP=\"1200\" WIDTH=\"2600\" HEIGHT=\"2400\" WIDTH2=\"2000\" "
                                               "HEIGHT2=\"1500\" ROTATION=\"30\" FILE=\"_1.jpg\" SOURCE=\"C:\\red.jpg\" ") +
                                    c.border + "/>");
        writeFile(albumFile(QStringLiteral("_1.jpg")), jpeg({800, 600}, QColor(200, 30, 30)));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2"))); // built with its picture
        ASSERT_TRUE(main.frmPicPageRot.Exists(1));
        const platform::Frame& holder = main.frmPicPageRot(1);
        const platform::PictureBox& drawing = main.picPageRot(1);
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        iSelPic = 1;
        main.mnuEdtFigure_Click();
        ASSERT_TRUE(editor.IsLoaded());
        editor.cmdInverse->Click();
        if (editor.session.okMode == placement::OkMode::Cut) editor.cmdOK_Click();
        ASSERT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);
        editor.cmdOK_Click();
        ASSERT_FALSE(editor.IsLoaded());
        EXPECT_NE(platform::Attr(framePicture(), "FILE"), QStringLiteral("_1.jpg")) << "the new picture is placed";
        EXPECT_EQ(platform::Attr(framePicture(), "LEFT"), QString::number(c.left));
        EXPECT_EQ(platform::Attr(framePicture(), "TOP"), QString::number(c.top));
        EXPECT_EQ(QRect(int(holder.LeftTwips()), int(holder.TopTwips()), int(holder.WidthTwips()), int(holder.HeightTwips())), c.holder);
        EXPECT_EQ(QPoint(int(drawing.LeftTwips()), int(drawing.TopTwips())), c.drawing);
        const QImage shown = main.picPageRot(1).widget()->grab().toImage();
        EXPECT_TRUE(near(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(55, 225, 225))) << "the new picture, turned";
        EXPECT_TRUE(errors.empty());
    }
}

// The editor is not modal: the user may show another page or view before pressing Place. The
// picture still goes into the frame the editor was opened for, and that frame's page is shown with it.
TEST_F(PicturePlacementTest, PlaceAfterAnotherPageWasShownPutsThePictureIntoItsOwnFrame) {
    const struct {
        const char* why;
        bool placed; // the frame had a picture (edited) or was empty (a drop)
        std::function<void(frmVendaro&)> elsewhere;
    } cases[] = {
        {"an empty frame, then the next page", false, [](frmVendaro& main) { main.cmdPage(5).Click(); }},
        {"an empty frame, then the overview", false,
         [](frmVendaro& main) { main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1"))); }},
        {"a placed picture edited, then the last page", true, [](frmVendaro& main) { main.cmdPage(6).Click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        frmVendaro& main = openBook(c.placed ? "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" "
                                               "BORDERWIDTH=\"0.0\" FILE=\"_1.jpg\" SOURCE=\"C:\\red.jpg\"/>"
                                             : "<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
        if (c.placed) {
            writeFile(albumFile(QStringLiteral("_1.jpg")), jpeg({1200, 800}, QColor(200, 30, 30)));
            main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
            main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        }
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        if (c.placed) {
            iSelPic = 1;
            main.mnuEdtFigure_Click();
            editor.cmdInverse->Click();
        } else {
            writeFile(photos() + QStringLiteral("/Photo.jpg"), jpeg({1200, 800}, QColor(90, 140, 60)));
            dropThumb(main, QStringLiteral("Photo.jpg"));
        }
        ASSERT_TRUE(editor.IsLoaded());
        ASSERT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);
        c.elsewhere(main);
        ASSERT_TRUE(main.ShownView() != View::Page || iCurPage != 1) << "another page or view is shown";
        editor.cmdOK->Click(); // Place
        EXPECT_FALSE(editor.IsLoaded()) << "placed, the editor closes";
        const QString file = platform::Attr(framePicture(), "FILE");
        EXPECT_FALSE(file.isEmpty() || (file == QStringLiteral("_1.jpg") && c.placed)) << "a new picture: " << file.toStdString();
        const QImage stored(albumFile(file));
        const QColor expected = c.placed ? QColor(55, 225, 225) : QColor(90, 140, 60);
        EXPECT_TRUE(!stored.isNull() && near(stored.pixelColor(stored.width() / 2, stored.height() / 2), expected));
        for (int page = 2; page <= 4; ++page)
            EXPECT_TRUE(ChildAt(domAlbum.documentElement(), page - 1).child("PICTURE").empty()) << "nothing on page " << page;
        EXPECT_EQ(main.ShownView(), View::Page);
        EXPECT_EQ(iCurPage, 1);
        ASSERT_TRUE(main.picPage.Exists(1));
        EXPECT_TRUE(near(shownCentre(main), expected)) << shownCentre(main).name().toStdString();
        EXPECT_TRUE(testsupport::Dialogs().shown.empty()) << testsupport::Dialogs().shown[0].prompt.toStdString();
        EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
        errors.clear();
    }
}

// A frame deleted while its picture is in the editor: Place tells the user and places nothing; the
// editor stays open to be cancelled. Not a fault of the program: nothing is reported.
TEST_F(PicturePlacementTest, PlaceAfterItsFrameWasDeletedTellsTheUserAndPlacesNothing) {
    addShippedSections({"[frmPictureProcessor]"}, "");
    testsupport::OnlineErrors online([this](const platform::ErrObject& e, const QString& location) { errors.push_back({e.Number, location}); });
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    writeFile(photos() + QStringLiteral("/Photo.jpg"), jpeg({1200, 800}, QColor(90, 140, 60)));
    dropThumb(main, QStringLiteral("Photo.jpg"));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    iSelPic = 1;
    main.mnuDelPicturebox_Click();
    ASSERT_TRUE(framePicture().empty()) << "the frame is deleted";
    main.cmdPage(5).Click(); // and another page shown
    testsupport::Dialogs().Reset();

    editor.cmdOK->Click(); // Place
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    EXPECT_EQ(testsupport::Dialogs().shown[0].prompt,
              QStringLiteral("The frame this picture was opened for is no longer there. Cancel, and drop the picture on a frame again."));
    EXPECT_EQ(testsupport::Dialogs().shown[0].style & 0x70, platform::vbExclamation);
    EXPECT_TRUE(editor.IsLoaded());
    for (int page = 1; page <= 4; ++page) EXPECT_TRUE(ChildAt(domAlbum.documentElement(), page - 1).child("PICTURE").empty());
    EXPECT_TRUE(QDir(platform::NativePath(sAlbumsRoot + sAlbumName)).entryList({QStringLiteral("_*.jpg")}).isEmpty());
    EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
    EXPECT_EQ(online.Reports(), 0);
    editor.cmdCancel->Click();
    EXPECT_FALSE(editor.IsLoaded());
}

// A frame before it deleted while the editor is open moves the target to another slot: the picture
// still goes into the frame it was opened for, not into the one that took its slot.
TEST_F(PicturePlacementTest, PlaceAfterAnEarlierFrameWasDeletedFindsItsFrameInItsNewSlot) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" BORDERWIDTH=\"0.0\"/>"
                                "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"2400\" HEIGHT=\"1600\" BORDERWIDTH=\"0.0\"/>"
                                "<PICTURE LEFT=\"500\" TOP=\"3000\" WIDTH=\"2600\" HEIGHT=\"1700\" BORDERWIDTH=\"0.0\"/>");
    writeFile(photos() + QStringLiteral("/Photo.jpg"), jpeg({1200, 800}, QColor(90, 140, 60)));
    dropThumb(main, QStringLiteral("Photo.jpg"), 2);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    iSelPic = 1;
    main.mnuDelPicturebox_Click();
    const pugi::xml_node page = ChildAt(domAlbum.documentElement(), 0);
    ASSERT_EQ(platform::Attr(page.child("PICTURE"), "LEFT"), QStringLiteral("3000")) << "the first frame is deleted";
    testsupport::Dialogs().Reset();

    editor.cmdOK->Click(); // Place
    EXPECT_FALSE(editor.IsLoaded());
    const pugi::xml_node target = page.child("PICTURE"), other = target.next_sibling("PICTURE");
    EXPECT_FALSE(platform::Attr(target, "FILE").isEmpty()) << "the frame it was opened for";
    EXPECT_TRUE(platform::Attr(other, "FILE").isEmpty()) << "not the frame that took its slot";
    EXPECT_EQ(platform::Attr(other, "LEFT"), QStringLiteral("500"));
    EXPECT_TRUE(testsupport::Dialogs().shown.empty());
    EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
}

// The picture editor keeps its frame by the frame's part, slot and attributes, which an undo in the
// main window gives back: an earlier frame deleted and the deletion undone, Place fills the frame it
// was opened for in its old slot again.
TEST_F(PicturePlacementTest, PlaceAfterAnUndoInTheMainWindowFillsItsFrame) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"2000\" HEIGHT=\"1500\" BORDERWIDTH=\"0.0\"/>"
                                "<PICTURE LEFT=\"3000\" TOP=\"500\" WIDTH=\"2400\" HEIGHT=\"1600\" BORDERWIDTH=\"0.0\"/>");
    writeFile(photos() + QStringLiteral("/Photo.jpg"), jpeg({1200, 800}, QColor(90, 140, 60)));
    dropThumb(main, QStringLiteral("Photo.jpg"), 2);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    iSelPic = 1;
    main.mnuDelPicturebox_Click();
    main.Menu(QStringLiteral("mnuUndo"))->Click();
    const pugi::xml_node page = ChildAt(domAlbum.documentElement(), 0);
    ASSERT_EQ(platform::Attr(page.child("PICTURE"), "LEFT"), QStringLiteral("500")) << "the deleted frame is back";
    testsupport::Dialogs().Reset();

    editor.cmdOK->Click(); // Place
    EXPECT_FALSE(editor.IsLoaded());
    const pugi::xml_node first = page.child("PICTURE"), second = first.next_sibling("PICTURE");
    EXPECT_TRUE(platform::Attr(first, "FILE").isEmpty());
    EXPECT_EQ(platform::Attr(second, "LEFT"), QStringLiteral("3000"));
    EXPECT_FALSE(platform::Attr(second, "FILE").isEmpty()) << "the frame it was opened for";
    EXPECT_TRUE(testsupport::Dialogs().shown.empty());
    EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
}

// The editor's target is the frame, whatever picture the main window's undo gave it meanwhile: an
// undo of the picture placed before puts the frame's old picture back, and Place fills the frame
// again. A frame the undo took away, or one deleted while the frame after it took its slot, is gone:
// Place says so and fills no other frame.
TEST_F(PicturePlacementTest, PlaceAfterAnUndoInTheMainWindowFindsItsFrameWhateverPictureItHolds) {
    addShippedSections({"[frmPictureProcessor]"}, "");
    const QString gone =
        QStringLiteral("The frame this picture was opened for is no longer there. Cancel, and drop the picture on a frame again.");
    const struct {
        const char* why;
        int target;                                // the slot dropped on
        std::function<void(frmVendaro&)> prepare;  // before the drop that opens the editor
        std::function<void(frmVendaro&)> meanwhile; // in the main window while the editor is open
        bool placed;
    } cases[] = {
        {"an undo gives the frame the picture it had before", 1,
         [](frmVendaro& main) {
             // E placed in the frame holding C, then D dropped on it.
             dropThumb(main, QStringLiteral("E.jpg"));
             frmPictureProcessor::Instance().cmdOK->Click();
             ASSERT_FALSE(frmPictureProcessor::Instance().IsLoaded());
             ASSERT_NE(platform::Attr(framePicture(), "FILE"), QStringLiteral("_1.jpg"));
         },
         [](frmVendaro& main) {
             main.Menu(QStringLiteral("mnuUndo"))->Click();
             ASSERT_EQ(platform::Attr(framePicture(), "FILE"), QStringLiteral("_1.jpg")) << "C again";
         },
         true},
        {"an undo takes the new frame away", 3, [](frmVendaro& main) { main.cmdPage(1).Click(); },
         [](frmVendaro& main) {
             main.Menu(QStringLiteral("mnuUndo"))->Click();
             ASSERT_EQ(ChildAt(domAlbum.documentElement(), 0).select_nodes("PICTURE").size(), 2u) << "the new frame is gone";
         },
         false},
        {"the frame is deleted, the one after it takes its slot", 1, [](frmVendaro&) {},
         [](frmVendaro& main) {
             iSelPic = 1;
             main.mnuDelPicturebox_Click();
             ASSERT_EQ(platform::Attr(framePicture(), "LEFT"), QStringLiteral("3800")) << "the second frame in the first slot";
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\" "
                                    "FILE=\"_1.jpg\" SOURCE=\"C:\\C.jpg\"/>"
                                    "<PICTURE LEFT=\"3800\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
        writeFile(albumFile(QStringLiteral("_1.jpg")), jpeg({1200, 800}, QColor(200, 30, 30)));
        writeFile(photos() + QStringLiteral("/E.jpg"), jpeg({1200, 800}, QColor(30, 30, 200)));
        writeFile(photos() + QStringLiteral("/D.jpg"), jpeg({1200, 800}, QColor(90, 140, 60)));
        main.SetFolderView(photos());
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2"))); // built with its picture
        c.prepare(main);
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        dropThumb(main, QStringLiteral("D.jpg"), c.target);
        ASSERT_TRUE(editor.IsLoaded());
        ASSERT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);
        c.meanwhile(main);
        const pugi::xml_node page = ChildAt(domAlbum.documentElement(), 0);
        QStringList before;
        for (pugi::xml_node e = page.child("PICTURE"); e; e = e.next_sibling("PICTURE")) before << platform::Attr(e, "FILE");
        testsupport::Dialogs().Reset();

        editor.cmdOK->Click(); // Place
        QStringList after;
        for (pugi::xml_node e = page.child("PICTURE"); e; e = e.next_sibling("PICTURE")) after << platform::Attr(e, "FILE");
        if (c.placed) {
            EXPECT_FALSE(editor.IsLoaded()) << "placed, the editor closes";
            EXPECT_TRUE(testsupport::Dialogs().shown.empty()) << testsupport::Dialogs().shown[0].prompt.toStdString();
            const QString file = platform::Attr(framePicture(), "FILE");
            EXPECT_NE(file, QStringLiteral("_1.jpg")) << "a new picture in the frame";
            const QImage stored(albumFile(file));
            EXPECT_TRUE(!stored.isNull() && near(stored.pixelColor(stored.width() / 2, stored.height() / 2), QColor(90, 140, 60)));
            EXPECT_EQ(after.mid(1), before.mid(1)) << "the other frame keeps what it holds";
            EXPECT_TRUE(near(shownCentre(main), QColor(90, 140, 60))) << shownCentre(main).name().toStdString();
        } else {
            ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
            EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, gone);
            EXPECT_TRUE(editor.IsLoaded()) << "open, to be cancelled";
            EXPECT_EQ(after, before) << "no frame filled";
            editor.cmdCancel->Click();
        }
        EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
        errors.clear();
        modGlobal::bSaved = true;
        main.Unload();
    }
}

// The same for a frame of a cover part: the page view shown in the meantime, Place shows the cover
// part again with the picture in its frame, written into the cover document.
TEST_F(PicturePlacementTest, PlaceAfterThePageViewWasShownPutsThePictureIntoItsCoverFrame) {
    frmVendaro& main = loadSized();
    const QString name = QStringLiteral("Covered"), folder = sAlbumsRoot + name;
    QDir().mkpath(platform::NativePath(folder));
    writeFile(platform::NativePath(folder + QStringLiteral("/Covered.cml")),
              "<COVER><PAGE NR=\"1\" PAPERCOLOR=\"FFFFFF\"><PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" "
              "BORDERWIDTH=\"0.0\"/></PAGE><PAGE NR=\"2\" PAPERCOLOR=\"FFFFFF\"/><PAGE NR=\"3\" PAPERCOLOR=\"FFFFFF\"/>"
              "<PAGE NR=\"4\" PAPERCOLOR=\"FFFFFF\"/></COVER>");
    ASSERT_TRUE(openDocument(name, "<ALBUM PAGETYPE=\"24A4\" COVER=\"WP\" VERSION=\"3.7v\"><PAGE NR=\"1\"/><PAGE NR=\"2\"/></ALBUM>"));
    sDataFolder = data.path() + u'/';
    QDir().mkpath(photos());
    main.SetFolderView(photos());
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    ASSERT_EQ(main.ShownView(), View::CoverPart);
    ASSERT_TRUE(main.frmPicCvr.Exists(1));
    errors.clear();
    writeFile(photos() + QStringLiteral("/Photo.jpg"), jpeg({1200, 800}, QColor(90, 140, 60)));
    platform::PictureBox& frame = main.frmPicCvr(1);
    const QPoint at(frame.widget()->width() / 2, frame.widget()->height() / 2);
    main.IkThumb1->SetFileName(QStringLiteral("Photo.jpg"));
    dragtest::press(*main.IkThumb1);
    main.IkThumb1->Drag(platform::vbBeginDrag);
    dragtest::moveOver(*main.IkThumb1, frame, at);
    dragtest::releaseOver(*main.IkThumb1, frame, at);
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    ASSERT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);

    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    ASSERT_EQ(main.ShownView(), View::Page);
    editor.cmdOK->Click(); // Place
    EXPECT_FALSE(editor.IsLoaded());
    const pugi::xml_node element = ChildAt(domCover.documentElement(), 0).child("PICTURE");
    const QString file = platform::Attr(element, "FILE");
    EXPECT_FALSE(file.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(albumFile(file)));
    EXPECT_TRUE(ChildAt(domAlbum.documentElement(), 0).child("PICTURE").empty()) << "nothing on the page shown";
    EXPECT_EQ(main.ShownView(), View::CoverPart);
    EXPECT_EQ(iCurCover, 1);
    ASSERT_TRUE(main.picCvr.Exists(1));
    const QImage shown = main.frmPicCvr(1).widget()->grab().toImage();
    EXPECT_TRUE(near(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(90, 140, 60)));
    EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
}

// A spread's middle frame straddles the fold, over which the guide overlay draws its middle line: a
// photo dropped on any column of the frame, the fold's among them, opens the editor for that frame.
TEST_F(PicturePlacementTest, APhotoDroppedOnAnyColumnOfAFrameAcrossTheFoldOpensTheEditorForIt) {
    frmVendaro& main = loadSized();
    QByteArray xml = "<ALBUM PAGETYPE=\"15B6_2\" COVER=\"SP\" VERSION=\"3.7v\">";
    for (int p = 1; p <= 6; ++p) {
        xml += "<PAGE NR=\"" + QByteArray::number(p) + "\">";
        if (p == 5)
            xml += "<PICTURE LEFT=\"300\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>"
                   "<PICTURE LEFT=\"3500\" TOP=\"1000\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>"
                   "<PICTURE LEFT=\"7500\" TOP=\"1000\" WIDTH=\"2000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>";
        xml += "</PAGE>";
    }
    xml += "<COVER NR=\"1\"/></ALBUM>";
    ASSERT_TRUE(openDocument(QStringLiteral("Spread"), xml));
    sDataFolder = data.path() + u'/';
    QDir().mkpath(photos());
    writeFile(photos() + QStringLiteral("/D.jpg"), jpeg({300, 300}, QColor(90, 140, 60)));
    main.SetFolderView(photos());
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    main.optPage_DblClick(5);
    ASSERT_EQ(main.ShownView(), View::Page);
    ASSERT_EQ(iCurPage, 5);
    errors.clear();
    const int middle = ControlIndex(5, 2, iMaxPic);
    platform::PictureBox& frame = main.frmPicPage(middle);
    QWidget* canvas = main.frmPage(5).widget();
    const int fold = canvas->mapToGlobal(canvas->rect().center()).x();
    const int left = frame.widget()->mapToGlobal(QPoint()).x();
    ASSERT_TRUE(left < fold - 10 && fold + 10 < left + frame.widget()->width()) << "the frame lies across the fold";
    ASSERT_TRUE(main.frmLines->Visible() && main.linLine(0).Visible()) << "the middle line is drawn";

    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    QStringList lost;
    for (int x = 0; x < frame.widget()->width(); ++x) {
        const QPoint at(x, frame.widget()->height() / 2);
        main.IkThumb1->SetFileName(QStringLiteral("D.jpg"));
        dragtest::press(*main.IkThumb1);
        main.IkThumb1->Drag(platform::vbBeginDrag);
        dragtest::moveOver(*main.IkThumb1, frame, at);
        dragtest::releaseOver(*main.IkThumb1, frame, at);
        if (!editor.IsLoaded() || editor.session.iTargetIndex != middle)
            lost << QStringLiteral("%1%2").arg(left + x).arg(left + x == fold ? QStringLiteral(" (the fold)") : QString());
        if (editor.IsLoaded()) editor.cmdCancel->Click();
    }
    EXPECT_TRUE(lost.isEmpty()) << "screen columns whose drop missed the frame: " << lost.join(u' ').toStdString();
    EXPECT_TRUE(testsupport::Dialogs().shown.empty());
    EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
}

// A new background from a photo: cut to the page's proportion, then stored as the next free number.
// A pipe named like a picture is no file to read. Made after the folder was listed, it is dropped on a
// frame and opened in the picture editor: the message for a picture that cannot be read names it, at
// once. Dropped from another program it is passed over, as a file that is no picture is. Nothing is
// placed.
TEST_F(PicturePlacementTest, APipeNamedLikeAPictureIsToldAsUnreadableAndNeverWaitedOn) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    const QString pipe = photos() + QStringLiteral("/pipe.jpg");
    writeFile(pipe, jpeg({600, 400}, QColor(200, 30, 30)));
    main.SetFolderView(photos());
    ASSERT_EQ(main.IkThumb1->Count(), 1);
    ASSERT_TRUE(QFile::remove(pipe));
    ASSERT_TRUE(testsupport::MakePipe(pipe));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    const auto dropFromElsewhere = [&] {
        platform::PictureBox& canvas = main.frmPage(1);
        const QPoint at(canvas.widget()->width() - 5, canvas.widget()->height() - 5); // beside the frame
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(pipe)});
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.widget(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.widget(), &drop);
    };
    const struct {
        const char* how;
        std::function<void()> act;
        bool told;
    } cases[] = {
        {"dropped on the frame", [&] { dropThumb(main, QStringLiteral("pipe.jpg")); }, true},
        {"opened in the editor",
         [&] {
             main.IkThumb1->SetFileName(QStringLiteral("pipe.jpg"));
             main.Menu(QStringLiteral("mnuEditFigure"))->Trigger();
         },
         true},
        {"dropped from another program", dropFromElsewhere, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        testsupport::Dialogs().Reset();
        {
            const testsupport::PipeWatch watch(pipe);
            c.act();
            EXPECT_FALSE(watch.Blocked()) << "the pipe was waited on";
        }
        ASSERT_EQ(testsupport::Dialogs().shown.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(testsupport::Dialogs().shown[0].prompt, QStringLiteral("Error loading image file '%1'.").arg(pipe));
        }
        EXPECT_FALSE(editor.IsLoaded());
        EXPECT_TRUE(platform::Attr(framePicture(), "FILE").isEmpty());
        EXPECT_EQ(ChildAt(domAlbum.documentElement(), 0).select_nodes("PICTURE").size(), 1u) << "no frame added";
    }
    EXPECT_TRUE(errors.empty());
}

// A photo whose name is not UTF-8 (Latin-1 "caf\xe9.jpg") is read by the bytes of its name: dropped on
// a frame it is placed and shown, the copy in the album folder gets a name of its own, it opens in the
// picture editor, it is placed when another program drops it, and the saved album is well-formed
// UTF-8 that leads back to the photo.
TEST_F(PicturePlacementTest, APhotoNamedInBytesThatAreNotUtf8IsPlacedShownEditedAndSaved) {
    frmVendaro& main = openBook("<PICTURE LEFT=\"500\" TOP=\"500\" WIDTH=\"3000\" HEIGHT=\"2000\" BORDERWIDTH=\"0.0\"/>");
    const QByteArray bytes = QFile::encodeName(photos()) + "/caf\xe9.jpg";
    const QByteArray green = jpeg({600, 400}, QColor(40, 180, 60));
    const testsupport::ByteNamedFile photo(bytes, green);
    ASSERT_TRUE(photo.Written());
    main.SetFolderView(photos());
    ASSERT_EQ(main.IkThumb1->Count(), 1);
    const QString name = main.IkThumb1->FileNameOf(1);
    ASSERT_FALSE(main.IkThumb1->ThumbnailOf(1).isNull());
    frmPictureProcessor& editor = frmPictureProcessor::Instance();

    dropThumb(main, name);
    EXPECT_TRUE(testsupport::Dialogs().shown.empty()) << testsupport::Dialogs().shown[0].prompt.toStdString();
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_EQ(editor.doc.Image.size(), QSize(600, 400));
    ASSERT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);
    editor.cmdOK_Click();
    ASSERT_FALSE(editor.IsLoaded());
    EXPECT_EQ(platform::Attr(framePicture(), "FILE"), QStringLiteral("_1.jpg"));
    EXPECT_EQ(QImage(albumFile(QStringLiteral("_1.jpg"))).size(), QSize(600, 400));
    EXPECT_TRUE(near(shownCentre(main), QColor(40, 180, 60))) << shownCentre(main).name().toStdString();
    EXPECT_EQ(platform::ReadFileBytes(platform::Attr(framePicture(), "SOURCE")), green) << "SOURCE names the photo";

    main.IkThumb1->SetFileName(name);
    main.Menu(QStringLiteral("mnuEditFigure"))->Trigger();
    for (const auto& shown : testsupport::Dialogs().shown) EXPECT_FALSE(shown.prompt.startsWith(u"Error")) << shown.prompt.toStdString();
    ASSERT_TRUE(editor.IsLoaded());
    EXPECT_EQ(editor.doc.Image.size(), QSize(600, 400));
    editor.Unload();

    // Dropped from another program, which writes the name's bytes into the address, beside the frame.
    testsupport::Dialogs().Reset();
    {
        platform::PictureBox& canvas = main.frmPage(1);
        const QPoint at(canvas.widget()->width() - 5, canvas.widget()->height() - 5);
        QMimeData mime;
        mime.setUrls({QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"))});
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.widget(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.widget(), &drop);
    }
    const pugi::xml_node dropped = ChildAt(domAlbum.documentElement(), 0).child("PICTURE").next_sibling("PICTURE");
    ASSERT_TRUE(dropped) << "the drop placed no picture";
    EXPECT_EQ(platform::Attr(dropped, "FILE"), QStringLiteral("_2.jpg"));
    EXPECT_EQ(platform::ReadFileBytes(platform::Attr(dropped, "SOURCE")), green);

    main.Menu(QStringLiteral("mnuSave"))->Trigger();
    QFile saved(albumFile(sAlbumName + QStringLiteral(".aml")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray xml = saved.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(xml);
    EXPECT_FALSE(utf8.hasError()) << "the album is not UTF-8";
    pugi::xml_document strict;
    ASSERT_TRUE(strict.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default, pugi::encoding_utf8));
    const pugi::xml_node picture = ChildAt(strict.document_element(), 0).child("PICTURE");
    EXPECT_STREQ(picture.attribute("FILE").value(), "_1.jpg");
    EXPECT_EQ(platform::ReadFileBytes(QString::fromUtf8(picture.attribute("SOURCE").value())), green) << "SOURCE names the photo";
    EXPECT_TRUE(errors.empty());
}

// A book made with a theme, as the wizard's last step makes it: the pictures of its pages lie bare on
// the page inside the theme's foreground, its cover parts have frames like any book's.
class ThemedPlacementTest : public PicturePlacementTest {
protected:
    void SetUp() override {
        PicturePlacementTest::SetUp();
        ASSERT_TRUE(CopyTree(QStringLiteral(DATA_FOLDER_DIR "/Foregrounds"), dir.filePath(QStringLiteral("Foregrounds"))));
        QFile::copy(QStringLiteral(RESOURCES_DIR "/empty.jpg"), dir.filePath(QStringLiteral("empty.jpg")));
    }
    void TearDown() override {
        sPageType.clear();
        sCover.clear();
        sTheme.clear();
        bTheme = false;
        PicturePlacementTest::TearDown();
    }
    // A 20-sheet A3 book with a printed four-part cover and the Confetti theme, the browser on the
    // photos folder, which holds a green photo.
    frmVendaro& makeBook(const QString& name = QStringLiteral("Themed")) {
        frmVendaro& main = loadSized();
        sPageType = QStringLiteral("20A3");
        sCover = QStringLiteral("WP");
        bTheme = true;
        sTheme = QStringLiteral("Confetti_A3");
        QDir().mkpath(platform::NativePath(sAlbumsRoot + name)); // as the wizard makes it
        CreateAlbum(name);
        EXPECT_TRUE(bTheme);
        sDataFolder = data.path() + u'/';
        QDir().mkpath(photos());
        // Large enough for every frame at the working resolution: no warning.
        writeFile(photos() + QStringLiteral("/Photo.jpg"), jpeg({3000, 2000}, kGreen));
        main.SetFolderView(photos());
        errors.clear();
        return main;
    }
    static void showPage(frmVendaro& main, int nr) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        main.optPage_DblClick(int16_t(nr));
        ASSERT_EQ(main.ShownView(), View::Page);
        ASSERT_EQ(iCurPage, nr);
    }
    static void dropOn(frmVendaro& main, platform::Control& target, const QString& photo = QStringLiteral("Photo.jpg")) {
        const QPoint at(target.widget()->width() / 2, target.widget()->height() / 2);
        main.IkThumb1->SetFileName(photo);
        dragtest::press(*main.IkThumb1);
        main.IkThumb1->Drag(platform::vbBeginDrag);
        dragtest::moveOver(*main.IkThumb1, target, at);
        dragtest::releaseOver(*main.IkThumb1, target, at);
    }
    // The photo's proportion is not the frame's: the editor's first OK cuts it to the proposed cut.
    static void cutToTheFrame(frmPictureProcessor& editor) {
        if (editor.session.okMode == placement::OkMode::Cut) editor.cmdOK->Click();
        ASSERT_EQ(editor.session.okMode, placement::OkMode::PlaceInFrame);
    }
    // The element's picture as stored in the album folder, and as the control shows it.
    void expectGreen(const pugi::xml_node& element, const platform::Control& shown) {
        const QString file = platform::Attr(element, "FILE");
        ASSERT_FALSE(file.isEmpty()) << "the document holds the picture";
        EXPECT_TRUE(platform::Attr(element, "SOURCE").endsWith(QStringLiteral("Photo.jpg"))) << platform::Attr(element, "SOURCE").toStdString();
        const QImage stored(albumFile(file));
        ASSERT_FALSE(stored.isNull()) << file.toStdString();
        EXPECT_TRUE(near(stored.pixelColor(stored.width() / 2, stored.height() / 2), kGreen));
        const QImage painted = shown.widget()->grab().toImage();
        ASSERT_FALSE(painted.isNull());
        EXPECT_TRUE(near(painted.pixelColor(painted.width() / 2, painted.height() / 2), kGreen))
            << painted.pixelColor(painted.width() / 2, painted.height() / 2).name().toStdString();
    }
    const QColor kGreen{60, 170, 70};
};

// A photo dropped on a themed page's picture and placed goes into that picture: at once, after the
// user leafed away and back, from another page, and on a page placed after another.
TEST_F(ThemedPlacementTest, APhotoDroppedOnAThemedPageIsPlacedInItsPicture) {
    const struct {
        const char* why;
        std::vector<int> pages; // dropped on and placed in turn
        std::function<void(frmVendaro&)> meanwhile;
    } cases[] = {
        {"placed at once", {5, 3}, [](frmVendaro&) {}},
        {"after leafing to the page before and back", {5},
         [](frmVendaro& main) {
             main.cmdPage(4).Click();
             ASSERT_EQ(iCurPage, 4);
             main.cmdPage(5).Click();
         }},
        {"from the page before", {5}, [](frmVendaro& main) { main.cmdPage(4).Click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        frmVendaro& main = makeBook(QString::fromLatin1(c.why).replace(u' ', u'_'));
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        for (int nr : c.pages) {
            SCOPED_TRACE("page " + std::to_string(nr));
            showPage(main, nr);
            const int index = ControlIndex(nr, 1, iMaxPic);
            const pugi::xml_node element = ChildAt(domAlbum.documentElement(), nr - 1).child("PICTURE");
            ASSERT_TRUE(element) << "the theme's layout has a picture";
            ASSERT_TRUE(platform::Attr(element, "FILE").isEmpty());
            ASSERT_TRUE(main.picPage.Exists(index));
            ASSERT_FALSE(main.frmPicPage.Exists(index)) << "bare on the page";
            dropOn(main, main.picPage(index));
            ASSERT_TRUE(editor.IsLoaded());
            cutToTheFrame(editor);
            c.meanwhile(main);
            testsupport::Dialogs().Reset();
            editor.cmdOK->Click(); // Place
            EXPECT_FALSE(editor.IsLoaded()) << "placed, the editor closes";
            EXPECT_TRUE(testsupport::Dialogs().shown.empty()) << testsupport::Dialogs().shown[0].prompt.toStdString();
            EXPECT_EQ(main.ShownView(), View::Page);
            EXPECT_EQ(iCurPage, nr);
            ASSERT_TRUE(main.picPage.Exists(index));
            expectGreen(element, main.picPage(index));
            if (editor.IsLoaded()) editor.cmdCancel->Click();
        }
        EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
        errors.clear();
        modGlobal::bSaved = true;
        main.Unload();
    }
}

// On a themed page too, the editor's picture goes into the picture it was opened for after an undo
// in the main window gave that picture back what it held before.
TEST_F(ThemedPlacementTest, PlaceAfterAnUndoOfThePicturesLastPlacementFillsItAgain) {
    frmVendaro& main = makeBook();
    showPage(main, 5);
    const int index = ControlIndex(5, 1, iMaxPic);
    ASSERT_TRUE(main.picPage.Exists(index));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    dropOn(main, main.picPage(index));
    ASSERT_TRUE(editor.IsLoaded());
    cutToTheFrame(editor);
    editor.cmdOK->Click(); // Place
    ASSERT_FALSE(editor.IsLoaded());
    const auto element = [] { return ChildAt(domAlbum.documentElement(), 4).child("PICTURE"); };
    const QString placed = platform::Attr(element(), "FILE");
    ASSERT_FALSE(placed.isEmpty());

    const QColor red(200, 30, 30);
    writeFile(photos() + QStringLiteral("/Other.jpg"), jpeg({3000, 2000}, red));
    main.SetFolderView(photos());
    dropOn(main, main.picPage(index), QStringLiteral("Other.jpg"));
    ASSERT_TRUE(editor.IsLoaded());
    cutToTheFrame(editor);
    main.Menu(QStringLiteral("mnuUndo"))->Click();
    ASSERT_TRUE(platform::Attr(element(), "FILE").isEmpty()) << "the picture is empty again";
    testsupport::Dialogs().Reset();

    editor.cmdOK->Click(); // Place
    EXPECT_FALSE(editor.IsLoaded()) << "placed, the editor closes";
    EXPECT_TRUE(testsupport::Dialogs().shown.empty()) << testsupport::Dialogs().shown[0].prompt.toStdString();
    const QString file = platform::Attr(element(), "FILE");
    ASSERT_FALSE(file.isEmpty()) << "the document holds the picture";
    EXPECT_TRUE(platform::Attr(element(), "SOURCE").endsWith(QStringLiteral("Other.jpg")));
    const QImage stored(albumFile(file));
    EXPECT_TRUE(!stored.isNull() && near(stored.pixelColor(stored.width() / 2, stored.height() / 2), red));
    ASSERT_TRUE(main.picPage.Exists(index));
    const QImage painted = main.picPage(index).widget()->grab().toImage();
    EXPECT_TRUE(near(painted.pixelColor(painted.width() / 2, painted.height() / 2), red));
    EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
}

// A themed book's cover part has frames: its frame given a photo, placed after the pages were shown,
// shows it on the cover part shown again, and the cover document holds it.
TEST_F(ThemedPlacementTest, APhotoDroppedOnAThemedBooksCoverFrameIsPlacedInIt) {
    frmVendaro& main = makeBook();
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab3")));
    ASSERT_EQ(main.ShownView(), View::CoverPart);
    ASSERT_TRUE(main.frmPicCvr.Exists(1));
    const pugi::xml_node element = ChildAt(domCover.documentElement(), 0).child("PICTURE");
    ASSERT_TRUE(element);
    dropOn(main, main.frmPicCvr(1));
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    cutToTheFrame(editor);
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2"))); // the pages meanwhile
    ASSERT_EQ(main.ShownView(), View::Page);
    testsupport::Dialogs().Reset();
    editor.cmdOK->Click(); // Place
    EXPECT_FALSE(editor.IsLoaded());
    EXPECT_TRUE(testsupport::Dialogs().shown.empty()) << testsupport::Dialogs().shown[0].prompt.toStdString();
    EXPECT_EQ(main.ShownView(), View::CoverPart);
    EXPECT_EQ(iCurCover, 1);
    ASSERT_TRUE(main.picCvr.Exists(1));
    expectGreen(element, main.frmPicCvr(1));
    EXPECT_TRUE(errors.empty()) << errors.size() << " reported, the first at " << (errors.empty() ? "" : errors[0].location.toStdString());
}

class NewBackgroundTest : public PicturePlacementTest {
protected:
    frmVendaro& openProduct(const char* pageType, const char* cover, int pages, const char* root = "") {
        frmVendaro& main = loadSized();
        QByteArray xml = QByteArray("<ALBUM PAGETYPE=\"") + pageType + "\" COVER=\"" + cover + "\" VERSION=\"3.7v\"" + root + ">";
        for (int p = 1; p <= pages; ++p) xml += "<PAGE NR=\"" + QByteArray::number(p) + "\" PAPERCOLOR=\"FFFFFF\"/>";
        xml += "</ALBUM>";
        EXPECT_TRUE(openDocument(QStringLiteral("Backgrounds"), xml));
        sDataFolder = data.path() + u'/';
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        errors.clear();
        return main;
    }
    // The photo through the editor for the shown page: the cut, then the store.
    void addBackground(QColor colour) {
        const QString photo = data.path() + QStringLiteral("/Photo.jpg");
        writeFile(photo, jpeg({1200, 900}, colour));
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        ASSERT_TRUE(placementflow::ProcessPicture(photo, 0, 0, 0));
        if (editor.session.okMode == placement::OkMode::Cut) editor.cmdOK_Click();
        ASSERT_EQ(editor.session.okMode, placement::OkMode::Background);
        editor.cmdOK_Click();
        EXPECT_FALSE(editor.IsLoaded());
    }
    QString library(const char* folder) const { return data.path() + QStringLiteral("/Backgrounds/") + QLatin1String(folder); }
    // A photo large enough for the page, chosen in the browser and made a background with its pop-up
    // command: the cut, then the store.
    void addBackgroundFromBrowser(frmVendaro& main, QColor colour) {
        QDir().mkpath(photos());
        const QSize size(int(iPageWidthMM / 25.4 * iDPI) + 8, int(iPageHeightMM / 25.4 * iDPI) + 8);
        writeFile(photos() + QStringLiteral("/Photo.jpg"), jpeg(size, colour));
        main.SetFolderView(photos());
        main.IkThumb1->SetFileName(QStringLiteral("Photo.jpg"));
        main.Menu(QStringLiteral("mnuAddBackground"))->Click();
        frmPictureProcessor& editor = frmPictureProcessor::Instance();
        ASSERT_TRUE(editor.IsLoaded()) << "the editor opens";
        if (editor.session.okMode == placement::OkMode::Cut) editor.cmdOK_Click();
        ASSERT_EQ(editor.session.okMode, placement::OkMode::Background);
        editor.cmdOK_Click();
        EXPECT_FALSE(editor.IsLoaded());
    }
    // The background dialog from the page's command: the names it lists; `chosen`, when given, is
    // selected and applied with OK.
    static QStringList chooseBackground(frmVendaro& main, const QString& chosen) {
        QStringList listed;
        dialogtest::OpenFromMenu<frmBackground>(main, "mnuChangeBackground", [&](frmBackground& d) {
            for (int n = 1; n <= d.IkThumb2->Count(); ++n) listed << d.IkThumb2->FileNameOf(n);
            const int n = int(listed.indexOf(chosen)) + 1;
            if (n > 0) {
                d.IkThumb2->Select(n);
                d.IkThumb2_MouseDown(platform::vbLeftButton); // the click that picks the pane's mode
            }
            (n > 0 ? d.cmdOK : d.cmdCancel)->Press();
        });
        return listed;
    }
    static QColor pageMiddle(frmVendaro& main) {
        const QImage shown = main.frmPage(1).widget()->grab().toImage();
        return QColor(shown.pixel(shown.width() / 2, shown.height() / 2));
    }
};

TEST_F(NewBackgroundTest, ALuxBooksBackgroundIsWrittenIntoItsFolderOfTheDataFolder) {
    openProduct("20LUX", "B", 40);
    ASSERT_EQ(sBGFolder, QStringLiteral("Backgrounds\\LUXB\\"));
    QDir().mkpath(library("LUXB"));
    addBackground(QColor(20, 150, 60));
    const QImage written(library("LUXB") + QStringLiteral("/01.jpg"));
    ASSERT_FALSE(written.isNull());
    EXPECT_TRUE(near(written.pixelColor(written.width() / 2, written.height() / 2), QColor(20, 150, 60)));
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Photo.jpg")})
        << "nothing beside the folders";
    EXPECT_TRUE(errors.empty());
}

// The library of a read-only install, beside the user's data folder: an own background goes alone
// into the user's folder, a file the user may change, with a number free among both; the background
// dialog lists the shipped pictures and the own one, and an update of the installed library reaches
// the pages.
TEST_F(NewBackgroundTest, AnOwnBackgroundGoesAloneIntoTheUsersFolderAndTheInstalledLibraryStaysInUse) {
    frmVendaro& main = openProduct("20LUX", "B", 40);
    ASSERT_EQ(sBGFolder, QStringLiteral("Backgrounds\\LUXB\\"));
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
    iCurPage = 1;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    const QString shipped = dir.path() + QStringLiteral("/Backgrounds/LUXB/"), own = library("LUXB") + u'/';
    QDir().mkpath(shipped);
    writeFile(shipped + QStringLiteral("01.jpg"), jpeg({60, 40}, QColor(20, 40, 200)));
    writeFile(shipped + QStringLiteral("Sand.jpg"), jpeg({60, 40}, QColor(220, 190, 120)));
    testsupport::SetInstallReadOnly(dir.path(), true);
    {
        const testsupport::FileMask mask(022);
        addBackgroundFromBrowser(main, QColor(20, 150, 60));
    }
    EXPECT_EQ(QDir(own).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("02.jpg")}) << "the user's file alone";
    EXPECT_EQ(testsupport::ModeOf(own + QStringLiteral("02.jpg")), 0644);
    EXPECT_EQ(QDir(shipped).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("01.jpg"), QStringLiteral("Sand.jpg")}));

    // The installed package is updated: its sand turns purple.
    testsupport::SetInstallReadOnly(dir.path(), false);
    writeFile(shipped + QStringLiteral("Sand.jpg"), jpeg({60, 40}, QColor(150, 40, 170)));
    testsupport::SetInstallReadOnly(dir.path(), true);
    EXPECT_EQ(chooseBackground(main, QStringLiteral("Sand.jpg")),
              (QStringList{QStringLiteral("01.jpg"), QStringLiteral("02.jpg"), QStringLiteral("Sand.jpg")}));
    EXPECT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), 0), "BACKGROUND"), QStringLiteral("Sand.jpg"));
    EXPECT_TRUE(near(pageMiddle(main), QColor(150, 40, 170))) << pageMiddle(main).name().toStdString();
    // The own one is there to take as well.
    chooseBackground(main, QStringLiteral("02.jpg"));
    EXPECT_EQ(platform::Attr(ChildAt(domAlbum.documentElement(), 0), "BACKGROUND"), QStringLiteral("02.jpg"));
    EXPECT_TRUE(near(pageMiddle(main), QColor(20, 150, 60))) << pageMiddle(main).name().toStdString();
    testsupport::SetInstallReadOnly(dir.path(), false);
    EXPECT_TRUE(errors.empty());
}

// A 13-page calendar's title page reads its backgrounds from another folder than the product's: the
// free number is the one free there, and the background already there is kept.
TEST_F(NewBackgroundTest, ACalendarsTitlePageTakesTheNumberFreeWhereItsBackgroundIsWritten) {
    openProduct("KALP", "N", 13, " MONTH=\"1\" YEAR=\"2027\"");
    iCurPage = 1;
    const QString title = platform::NativePath(GetBGPath(1));
    ASSERT_TRUE(title.endsWith(QStringLiteral("/Backgrounds/B4P/"))) << title.toStdString();
    QDir().mkpath(title);
    QDir().mkpath(library("KALP"));
    const QByteArray kept = jpeg({40, 30}, QColor(250, 250, 0));
    writeFile(title + QStringLiteral("01.jpg"), kept);
    addBackground(QColor(20, 60, 150));
    EXPECT_EQ(platform::ReadFileBytes(title + QStringLiteral("01.jpg")), kept) << "the existing background is kept";
    EXPECT_FALSE(QImage(title + QStringLiteral("02.jpg")).isNull());
    EXPECT_TRUE(QDir(library("KALP")).isEmpty());
    EXPECT_TRUE(errors.empty());
}

} // namespace
