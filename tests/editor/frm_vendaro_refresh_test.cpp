// What the main window does for the settings dialog and the refresh command: the shown page's
// gradient or pattern drawn again after OK, and F5 reading the thumbnails again and repainting.
#include "main_window_fixture.h"

#include "app/folders.h"
#include "ui/frm_settings.h"
#include "imaging/picture_document.h"
#include "imaging/thumbnail_folder.h"
#include "document/album_state.h"
#include "canvas/view_state.h"
#include "platform/ui/menu.h"
#include "support/modal_windows.h"
#include "support/paint_counter.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QColor>
#include <QImage>
#include <QKeySequence>

namespace {

using namespace modGlobal;
using namespace mainwindowtest;
using testsupport::PaintCounter;

class FrmVendaroRefreshTest : public MainWindowTest {
protected:
    void TearDown() override {
        frmSettings::Instance().Unload();
        sDataFolder = data;
        MainWindowTest::TearDown();
    }
    QString data = sDataFolder;

    // Page 1 with a red-to-blue gradient, page 2 with a pattern of red and green columns.
    frmVendaro& openAlbum() {
        frmVendaro& main = loadSized();
        sDataFolder = home.path() + QStringLiteral("/data/");
        QDir().mkpath(platform::NativePath(sDataFolder + QStringLiteral("Patterns")));
        QImage stripes(4, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) stripes.setPixelColor(x, y, x < 2 ? QColor(Qt::red) : QColor(Qt::green));
        EXPECT_TRUE(stripes.save(platform::NativePath(sDataFolder + QStringLiteral("Patterns/Stripes.png"))));

        EXPECT_TRUE(openDocument(QStringLiteral("Looks"), "<ALBUM PAGETYPE=\"24A4\" COVER=\"W\" VERSION=\"3.7v\">"
                                                          "<PAGE NR=\"1\" GRADIENT=\"H\" GRADIENT1=\"FF0000\" GRADIENT2=\"0000FF\"/>"
                                                          "<PAGE NR=\"2\" PATTERN=\"Stripes.png\"/></ALBUM>"));
        errors.clear();
        return main;
    }
    static void showPage(frmVendaro& main, int page) {
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab1")));
        iCurPage = int16_t(page);
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    }
};

TEST_F(FrmVendaroRefreshTest, SettingsOkDrawsTheShownPagesGradientOrPatternAgain) {
    frmVendaro& main = openAlbum();
    const struct {
        const char* what;
        int page;
        QColor left, right; // at the left edge and near the right edge, half-way down
        int rightOffset;    // pixels from the right edge
    } cases[] = {
        {"gradient, left to right", 1, QColor(255, 0, 0), QColor(0, 0, 255), 1},
        {"pattern, from the top-left corner", 2, QColor(Qt::red), QColor(Qt::green), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showPage(main, c.page);
        frmSettings::Get().cmdOK_Click();
        const QImage& layer = main.frmPage(c.page).Layer();
        ASSERT_FALSE(layer.isNull());
        const int y = layer.height() / 2;
        EXPECT_EQ(layer.pixelColor(0, y), c.left);
        if (c.rightOffset == 0) {
            // The pattern's columns: two red, two green, from the left.
            EXPECT_EQ(layer.pixelColor(2, y), c.right);
        } else {
            const QColor right = layer.pixelColor(layer.width() - 1 - c.rightOffset, y);
            EXPECT_LE(right.red(), 5);
            EXPECT_GE(right.blue(), 250);
        }
    }
    EXPECT_TRUE(errors.empty());
}

// Options > Settings..., the thumbnail tab: the file names off, by date, a manual layout of 2 rows,
// 3 columns and thumbnails of 150; OK: the picture pane shows them.
TEST_F(FrmVendaroRefreshTest, ThePicturePaneTakesTheConfirmedBrowserSettings) {
    addShippedSections({"[frmSettings]"}, "");
    frmVendaro& main = openAlbum();
    ASSERT_TRUE(main.IkThumb1);
    ASSERT_TRUE(main.IkThumb1->ShowFileNames());
    ASSERT_EQ(main.IkThumb1->SortOrder(), 1);
    ASSERT_NE(main.IkThumb1->Rows(), 2);
    testsupport::AnswerModal([](platform::Form& form) {
        auto& f = static_cast<frmSettings&>(form);
        f.chkShowFileNames->SetValue(platform::vbUnchecked);
        f.cmbSort->SetListIndex(1);
        f.cmbThumbnails->SetListIndex(1);
        f.txtRows->SetText(QStringLiteral("2"));
        f.txtCols->SetText(QStringLiteral("3"));
        f.txtSize->SetText(QStringLiteral("150"));
        f.cmdOK->Click();
    });
    main.Menu(QStringLiteral("mnuSettings"))->Click();
    testsupport::AnswerModal({});
    ASSERT_FALSE(frmSettings::Instance().IsLoaded()) << "confirmed";

    EXPECT_FALSE(main.IkThumb1->ShowFileNames());
    EXPECT_EQ(main.IkThumb1->SortOrder(), 2);
    EXPECT_EQ(main.IkThumb1->Rows(), 2);
    EXPECT_EQ(main.IkThumb1->Columns(), 3);
    EXPECT_EQ(main.IkThumb1->ThumbSize(), 150);
    EXPECT_TRUE(errors.empty());
}

// The same dialog, a manual layout of larger thumbnails: the pane draws each picture at the new size,
// for the thumbnails are made again after the layout is applied (not only its numbers change).
TEST_F(FrmVendaroRefreshTest, AManualLayoutsThumbnailSizeIsWhatThePaneDraws) {
    addShippedSections({"[frmSettings]"}, "");
    frmVendaro& main = loadSized();
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    QImage square(400, 400, QImage::Format_RGB32);
    square.fill(qRgb(210, 30, 40));
    QFile file(pictures.path() + QStringLiteral("/square.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(modImageKit::EncodeJpeg(square, 90));
    file.close();

    // The picture's width as the pane paints it, along the middle of its first cell.
    const auto drawnWidth = [&] {
        const QImage shot = main.IkThumb1->widget()->grab().toImage();
        int widest = 0;
        for (int y = 0; y < shot.height(); ++y) {
            int run = 0;
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                run = c.red() > 150 && c.green() < 90 && c.blue() < 90 ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        return widest;
    };
    const auto settle = [&](int width) {
        for (int i = 0; i < 300 && drawnWidth() != width; ++i) startuptest::RunEventsFor(10);
        return drawnWidth();
    };
    const auto confirm = [&](const QByteArray& size) {
        testsupport::AnswerModal([size](platform::Form& form) {
            auto& f = static_cast<frmSettings&>(form);
            f.chkShowFileNames->SetValue(platform::vbUnchecked);
            f.cmbThumbnails->SetListIndex(1);
            f.txtRows->SetText(QStringLiteral("2"));
            f.txtCols->SetText(QStringLiteral("2"));
            f.txtSize->SetText(QString::fromLatin1(size));
            f.cmdOK->Click();
        });
        main.Menu(QStringLiteral("mnuSettings"))->Click();
        testsupport::AnswerModal({});
    };
    main.SetFolderView(pictures.path());
    // Smaller than the pane's own, then larger than the one before.
    for (const int size : {60, 140}) {
        SCOPED_TRACE(size);
        confirm(QByteArray::number(size).constData());
        EXPECT_EQ(main.IkThumb1->ThumbSize(), size);
        EXPECT_EQ(settle(size), size) << "a manual layout's thumbnails are made again at its size";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrmVendaroRefreshTest, F5ReadsThePicturesAgainOnlyOnThePicturesTabAndRepaintsThePage) {
    frmVendaro& main = openAlbum();
    showPage(main, 1);
    platform::MenuItem* refresh = main.Menu(QStringLiteral("mnuRefresh"));
    ASSERT_NE(refresh, nullptr);
    ASSERT_NE(refresh->Action(), nullptr);
    EXPECT_EQ(refresh->Action()->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(refresh->Action()->isEnabled());
    // A picture folder of its own is chosen, whatever an earlier test left the tree on.
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    main.SetFolderView(pictures.path());
    ASSERT_FALSE(main.SelectedPictureFolder().isEmpty());

    const struct {
        const char* browserTab;
        bool readAgain;
    } cases[] = {{"tab1", true}, {"tab2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.browserTab);
        main.TabStrip2->SetSelectedItem(main.TabStrip2->Tabs()(QString::fromLatin1(c.browserTab)));
        main.IkThumb1->SetCacheFile(QStringLiteral("thumbs.cache"));
        PaintCounter counter(main.frmPage(1).SurfaceWidget());
        refresh->Action()->trigger();
        // The pictures tab forgets the old cache and reads the folder again, with the folder's own.
        EXPECT_EQ(main.IkThumb1->CacheFile(), c.readAgain ? modImageKit::ThumbnailCachePath(main.SelectedPictureFolder())
                                                          : QStringLiteral("thumbs.cache"));
        EXPECT_GT(counter.paints, 0) << "the page is repainted";
    }
    EXPECT_TRUE(errors.empty());
}

} // namespace
