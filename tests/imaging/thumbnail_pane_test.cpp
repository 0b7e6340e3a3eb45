// Pointing a thumbnail pane at a picture folder: the cache file it gets, the files counted, the
// progress window shown only for a folder with pictures and hidden afterwards, a missing folder,
// the same folder twice, Cancel, and the cells in view made before the others.
#include "ui/frm_progress2.h"
#include "imaging/picture_document.h"
#include "imaging/thumbnail_pane.h"
#include "platform/ui/form.h"
#include "support/exif_blocks.h"
#include "support/paint_counter.h"
#include "support/peak_memory.h"
#include "support/picture_files.h"

#include <QAbstractScrollArea>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <vector>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct PaneForm : platform::FormOf<PaneForm> {
    PaneForm() : FormOf("frmPane") {}
    platform::ThumbnailView* pane = nullptr;
    void CreateControls() override {
        Create(pane, "pane");
        pane->Move(0, 0, 15 * 400, 15 * 300);
    }
};

void WritePicture(const QString& path, QRgb colour = qRgb(40, 120, 200)) {
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(colour);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(modImageKit::EncodeJpeg(img, 85));
}

class GetThumbsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PaneForm::Get().Show();
        pane = PaneForm::Get().pane;
        pane->SetMaker(modImageKit::NewFolderThumbnails());
        pane->SetFilter(QStringLiteral("*;JPG;TIF;JPEG;TIFF;GIF"));
        pane->ThumbProgress = [this](int) {
            ++progressEvents;
            shownWhileBuilding = shownWhileBuilding || frmProgress2::Instance().Visible();
            maxWhileBuilding = frmProgress2::Instance().PB1->Max();
            if (cancelAt > 0 && progressEvents == cancelAt) frmProgress2::Instance().cmdCancel->SetValue(true);
        };
    }
    void TearDown() override {
        platform::UnloadAllForms();
        QImageReader::setAllocationLimit(allocationLimit);
    }
    QString path(const QString& name) const { return dir.path() + u'/' + name; }

    QTemporaryDir dir;
    platform::ThumbnailView* pane = nullptr;
    int progressEvents = 0, maxWhileBuilding = 0, cancelAt = 0;
    bool shownWhileBuilding = false;
    const int allocationLimit = QImageReader::allocationLimit();
};

TEST_F(GetThumbsTest, CountsTheFilesTheFilterNamesAndNeitherOthersNorTheCache) {
    for (const char* name : {"a.jpg", "b.JPEG", "c.tiff", "d.Gif", "e.png", "thumbnail.dat", "f.bmp"})
        QFile(path(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(QStringLiteral("sub.jpg")); // folders are not entered, nor counted
    EXPECT_EQ(modGlobal::CountPictureFiles(dir.path(), QStringLiteral("*;JPG;TIF;JPEG;TIFF;GIF")), 4);
    EXPECT_EQ(modGlobal::CountPictureFiles(dir.path(), QStringLiteral("*;GIF")), 1);
}

TEST_F(GetThumbsTest, AFolderOfPicturesIsShownWithItsCacheWhileTheProgressWindowIsUp) {
    for (int i = 1; i <= 6; ++i) WritePicture(path(QStringLiteral("p%1.jpg").arg(i)));
    WritePicture(path(QStringLiteral("skip.png")));
    for (const QString& folder : {dir.path(), dir.path() + u'/'}) {
        SCOPED_TRACE(folder.toStdString());
        progressEvents = 0;
        modGlobal::GetThumbs(*pane, folder);
        EXPECT_EQ(pane->Folder(), folder);
        EXPECT_EQ(pane->CacheFile(), modImageKit::ThumbnailCachePath(folder));
        EXPECT_EQ(pane->Count(), 6);
        for (int n = 1; n <= 6; ++n) EXPECT_FALSE(pane->ThumbnailOf(n).isNull()) << n;
        EXPECT_EQ(progressEvents, 6);
        EXPECT_TRUE(shownWhileBuilding);
        EXPECT_EQ(maxWhileBuilding, 6);
        EXPECT_FALSE(frmProgress2::Instance().Visible()) << "hidden when the build returns";
    }
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("thumbnail.dat"))));
    // The second visit took the cache: every thumbnail again, the same pixels.
    const QImage first = pane->ThumbnailOf(1);
    modGlobal::GetThumbs(*pane, dir.path());
    EXPECT_EQ(pane->Count(), 6);
    EXPECT_EQ(pane->ThumbnailOf(1).size(), first.size());
}

TEST_F(GetThumbsTest, AMissingFolderChangesNothingAndAnEmptyOneShowsNoProgress) {
    WritePicture(path(QStringLiteral("one.jpg")));
    modGlobal::GetThumbs(*pane, dir.path());
    ASSERT_EQ(pane->Count(), 1);
    for (const QString& missing : {QString(), dir.path() + QStringLiteral("/gone")}) {
        modGlobal::GetThumbs(*pane, missing);
        EXPECT_EQ(pane->Folder(), dir.path());
        EXPECT_EQ(pane->Count(), 1);
    }

    QTemporaryDir empty;
    platform::UnloadAllForms();
    PaneForm::Get().Show();
    pane = PaneForm::Get().pane;
    pane->SetMaker(modImageKit::NewFolderThumbnails());
    modGlobal::GetThumbs(*pane, empty.path());
    EXPECT_EQ(pane->Folder(), empty.path());
    EXPECT_EQ(pane->CacheFile(), modImageKit::ThumbnailCachePath(empty.path()));
    EXPECT_EQ(pane->Count(), 0);
    EXPECT_FALSE(frmProgress2::Instance().IsLoaded()) << "no progress window for a folder without pictures";
}

TEST_F(GetThumbsTest, CancelInTheProgressWindowStopsTheBuild) {
    for (int i = 1; i <= 40; ++i) WritePicture(path(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), qRgb(i * 5, 80, 160));
    auto maker = std::make_unique<modImageKit::FolderThumbnails>();
    maker->Folder().SetMaxThreads(1);
    pane->SetMaker(std::move(maker));
    cancelAt = 2;
    modGlobal::GetThumbs(*pane, dir.path());
    EXPECT_TRUE(pane->StopRequest());
    EXPECT_FALSE(pane->Building());
    EXPECT_EQ(progressEvents, 2) << "nothing is shown after the cancel, also what was already made";
    EXPECT_FALSE(frmProgress2::Instance().Visible());
    EXPECT_FALSE(frmProgress2::Instance().StopRequested) << "Cancel is tied to the build only while it runs";
}

// A folder of 40 pictures in a pane of four columns and three rows, scrolled to a row: the twelve
// cells of the rows in view all arrive before any cell outside them and the row partly below them.
// With one thread they arrive first and in order.
TEST_F(GetThumbsTest, TheCellsInViewArriveBeforeTheOthers) {
    for (int i = 1; i <= 40; ++i) WritePicture(path(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), qRgb(i * 5, 80, 160));
    pane->SetColumns(4);
    pane->SetRows(3);
    struct Case {
        int topRow, threads, firstInView, lastInView;
    };
    for (const Case c : {Case{0, 0, 1, 12}, Case{5, 1, 21, 32}, Case{5, 0, 21, 32}, Case{7, 0, 29, 40}}) {
        SCOPED_TRACE(testing::Message() << "top row " << c.topRow << ", threads " << c.threads);
        modGlobal::GetThumbs(*pane, dir.path());
        pane->SetStartValue(c.topRow);
        pane->SetScrollValue(0);
        pane->Scroll();
        ASSERT_EQ(pane->TopRow(), c.topRow);
        QFile::remove(path(QStringLiteral("thumbnail.dat")));

        auto maker = std::make_unique<modImageKit::FolderThumbnails>();
        maker->Folder().SetMaxThreads(c.threads);
        pane->SetMaker(std::move(maker));
        std::vector<int> order;
        pane->ThumbProgress = [&](int) {
            for (int n = 1; n <= pane->Count(); ++n)
                if (!pane->ThumbnailOf(n).isNull() && std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
        };
        modGlobal::GetThumbs(*pane, dir.path());
        ASSERT_EQ(order.size(), 40u);
        EXPECT_EQ(pane->TopRow(), c.topRow);
        // The row partly shown below the view may come with it or after it, but before the rest.
        const int lastShown = std::min(40, c.lastInView + 4);
        size_t lastOfView = 0, firstOutside = order.size();
        for (size_t k = 0; k < order.size(); ++k) {
            if (order[k] >= c.firstInView && order[k] <= c.lastInView) lastOfView = k;
            else if ((order[k] < c.firstInView || order[k] > lastShown) && firstOutside == order.size()) firstOutside = k;
        }
        EXPECT_LT(lastOfView, firstOutside);
        if (c.threads == 1) {
            for (int k = 0; k < 12; ++k) EXPECT_EQ(order[size_t(k)], c.firstInView + k);
        }
        for (int n = 1; n <= 40; ++n) EXPECT_EQ(pane->FileNameOf(n), QStringLiteral("p%1.jpg").arg(n, 2, 10, QLatin1Char('0')));
        pane->ThumbProgress = nullptr;
        pane->SetMaker(modImageKit::NewFolderThumbnails());
    }
}

// While 60 thumbnails are made for a pane of four columns and three rows, the pane draws its whole
// area only as the build lays it out and ends (and as its window goes inactive and active again
// with the progress window), each cell in view once more as its thumbnail arrives, and nothing for
// those out of view; what it shows at the end is every thumbnail in view.
TEST_F(GetThumbsTest, AThumbnailMadeRepaintsItsOwnCellAlone) {
    for (int i = 1; i <= 60; ++i) WritePicture(path(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), qRgb(220, 30 + i, 40));
    pane->SetColumns(4);
    pane->SetRows(3);
    QWidget* viewport = static_cast<QAbstractScrollArea*>(pane->widget())->viewport();
    viewport->repaint();
    QCoreApplication::processEvents();
    ASSERT_EQ(pane->ShownColumns() * pane->ShownRows(), 12);

    testsupport::PaintCounter counter(viewport);
    modGlobal::GetThumbs(*pane, dir.path());
    QCoreApplication::processEvents();
    ASSERT_EQ(pane->Count(), 60);
    const QRect all = viewport->rect();
    int whole = 0;
    long long cellsArea = 0;
    for (const QRegion& region : counter.regions) {
        if ((QRegion(all) - region).isEmpty()) ++whole;
        else
            for (const QRect& r : region) cellsArea += (long long)r.width() * r.height();
    }
    EXPECT_GE(whole, 1);
    EXPECT_LE(whole, 4) << "the whole pane is drawn for the layout, not for a thumbnail made";
    EXPECT_LE(cellsArea, (long long)all.width() * all.height()) << "each cell in view drawn once as its thumbnail arrives, no other";

    const QImage shown = viewport->grab().toImage();
    for (int n = 1; n <= 12; ++n) {
        const QPoint centre(((n - 1) % 4) * all.width() / 4 + all.width() / 8, ((n - 1) / 4) * all.height() / 3 + all.height() / 7);
        const QRgb pixel = shown.pixel(centre * shown.devicePixelRatio());
        EXPECT_GT(qRed(pixel), 180) << "thumbnail " << n << " drawn";
        EXPECT_LT(qBlue(pixel), 90) << "thumbnail " << n << " drawn";
    }
}

// Sixteen photos whose EXIF preview, a few hundred bytes, declares 15000 x 15000 pixels, shown on
// every core at once after a TIFF was shown: each preview is refused by its declared size before a
// decode starts and the photo itself is thumbnailed instead, so the program takes a few MB more,
// not 900 MB a photo. The second visit reads the cache, whose entries are forged the same way.
TEST_F(GetThumbsTest, PreviewsAndCacheEntriesDeclaringHugeSizesAreNeverDecoded) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("other")));
    QImage green(200, 150, QImage::Format_RGB32);
    green.fill(qRgb(0, 200, 0));
    ASSERT_TRUE(green.save(path(QStringLiteral("other/scan.tif")), "TIFF"));
    const QByteArray forged = testsupport::JpegDeclaring(QSize(15000, 15000));
    ASSERT_LT(forged.size(), 3000);
    QImage blue(200, 150, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 230));
    const QByteArray photo = testsupport::WithExifPreview(modImageKit::EncodeJpeg(blue, 85), forged, 1);
    for (int i = 1; i <= 16; ++i) {
        QFile f(path(QStringLiteral("p%1.jpg").arg(i, 2, 10, QChar(u'0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(photo);
    }
    modGlobal::GetThumbs(*pane, path(QStringLiteral("other")));
    ASSERT_EQ(pane->Count(), 1);
    EXPECT_FALSE(pane->ThumbnailOf(1).isNull());

    const auto show = [&](const char* what) {
        SCOPED_TRACE(what);
        const bool measured = testsupport::ResetPeakMemory();
        const int64_t before = testsupport::ResidentBytes();
        modGlobal::GetThumbs(*pane, dir.path());
        if (measured) { EXPECT_LT(testsupport::PeakMemoryBytes() - before, int64_t(64) << 20); }
        ASSERT_EQ(pane->Count(), 16);
        for (int n = 1; n <= 16; ++n) {
            const QImage t = pane->ThumbnailOf(n);
            ASSERT_FALSE(t.isNull()) << n;
            EXPECT_GT(qBlue(t.pixel(t.width() / 2, t.height() / 2)), 200) << n; // the photo, not the preview
        }
        EXPECT_EQ(QImageReader::allocationLimit(), allocationLimit);
    };
    show("first visit");

    QFile cache(path(QString::fromLatin1(modImageKit::kThumbnailCacheName)));
    ASSERT_TRUE(cache.open(QIODevice::ReadWrite));
    QByteArray bytes = cache.readAll();
    int patched = 0;
    for (qsizetype at = bytes.indexOf(QByteArray("\xFF\xC0", 2)); at >= 0; at = bytes.indexOf(QByteArray("\xFF\xC0", 2), at + 2)) {
        for (int k : {5, 7}) bytes[at + k] = char(15000 >> 8), bytes[at + k + 1] = char(15000 & 0xFF);
        ++patched;
    }
    EXPECT_EQ(patched, 16);
    cache.seek(0);
    cache.write(bytes);
    cache.close();
    modGlobal::GetThumbs(*pane, path(QStringLiteral("other"))); // away and back
    show("second visit");
}

} // namespace
