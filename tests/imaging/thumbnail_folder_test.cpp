// The thumbnails of a picture folder: which files count, where the cache file lies, the cache served
// on a second visit and a changed file made anew, a folder that cannot be written, a cancelled run,
// and the EXIF preview taken where it is large enough.
#include "imaging/picture_document.h"
#include "imaging/thumbnail_folder.h"
#include "platform/picture_decode.h"
#include "support/exif_blocks.h"
#include "support/failing_writes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace {

using modImageKit::ThumbnailFolder;
using modImageKit::ThumbnailSort;
using modImageKit::ThumbnailSource;

constexpr char kPictures[] = "*;JPG;TIF;JPEG;TIFF;GIF";
const QSize kBox(64, 64);

QImage Flat(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct Folder {
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.path() + u'/' + name; }
    void Picture(const QString& name, QRgb colour = qRgb(30, 90, 200), QSize size = QSize(320, 240)) {
        ASSERT_TRUE(WriteBytes(Path(name), modImageKit::EncodeJpeg(Flat(size.width(), size.height(), colour), 90)));
    }
};

// One run to its end, with what it handed over.
struct Deliveries {
    std::vector<modImageKit::Thumbnail> arrived;
    int lastDone = 0, lastTotal = 0, finished = 0;
    void Watch(ThumbnailFolder& f) {
        f.OnThumbnail = [this](const modImageKit::Thumbnail& t) { arrived.push_back(t); };
        f.OnProgress = [this](int done, int total) { lastDone = done, lastTotal = total; };
        f.OnFinished = [this](const modImageKit::ThumbnailRun&) { ++finished; };
    }
};

struct DecodeCounter {
    std::atomic<int> decodes{0};
    DecodeCounter() {
        platform::SetDecodeObserverForTesting([this](const QString&, QSize) { ++decodes; });
    }
    ~DecodeCounter() { platform::SetDecodeObserverForTesting({}); }
};

TEST(ThumbnailFilter, CountsTheLastThreeCharactersFoundInTheFilter) {
    const struct {
        const char* name;
        const char* filter;
        bool counts;
    } cases[] = {
        {"a.jpg", kPictures, true},   {"b.JPEG", kPictures, true}, {"c.tiff", kPictures, true},
        {"d.Gif", kPictures, true},   {"e.tif", kPictures, true},  {"f.png", kPictures, false},
        {"thumbnail.dat", kPictures, false}, {"g.bmp", kPictures, false},
        {"h.gif", "*;GIF", true},     {"i.jpg", "*;GIF", false},
        {"jpg", kPictures, true}, // no dot needed: only the last three characters are looked at
        {"F", kPictures, true},   // a shorter name is taken whole, and "F" occurs in "TIF"
        {"", "*;GIF", true},      // the empty tail occurs in every filter
    };
    for (const auto& c : cases)
        EXPECT_EQ(modImageKit::MatchesFileFilter(QString::fromUtf8(c.name), QString::fromUtf8(c.filter)), c.counts)
            << c.name << " in " << c.filter;
}

TEST(ThumbnailCache, PathHasOneSeparatorWithOrWithoutTrailingOne) {
    const struct {
        const char* folder;
        const char* cache;
    } cases[] = {
        {"C:\\Pictures\\Holiday", "C:\\Pictures\\Holiday\\thumbnail.dat"},
        {"C:\\Pictures\\Holiday\\", "C:\\Pictures\\Holiday\\thumbnail.dat"},
        {"/home/u/pics/", "/home/u/pics/thumbnail.dat"},
        {"/home/u/pics", "/home/u/pics\\thumbnail.dat"},
    };
    for (const auto& c : cases) EXPECT_EQ(modImageKit::ThumbnailCachePath(QString::fromUtf8(c.folder)), c.cache) << c.folder;
}

TEST(ThumbnailFolderLoad, MissingFolderChangesNothing) {
    ThumbnailFolder f;
    EXPECT_FALSE(f.Load(QString(), kPictures, ThumbnailSort::NameAscending, kBox));
    EXPECT_FALSE(f.Load(QStringLiteral("/no/such/folder/here"), kPictures, ThumbnailSort::NameAscending, kBox));
    EXPECT_TRUE(f.Folder().isEmpty());
    EXPECT_FALSE(f.Running());
}

TEST(ThumbnailFolderLoad, MakesMatchingPicturesInOrderAndServesTheSecondVisitFromTheCache) {
    Folder dir;
    dir.Picture(QStringLiteral("b.jpg"));
    dir.Picture(QStringLiteral("A.JPEG"));
    dir.Picture(QStringLiteral("c.jpg"), qRgb(200, 30, 30), QSize(200, 400));
    ASSERT_TRUE(WriteBytes(dir.Path(QStringLiteral("notes.png")), "not shown"));
    ASSERT_TRUE(WriteBytes(dir.Path(QStringLiteral("broken.jpg")), "not a picture"));
    {
        ThumbnailFolder f;
        Deliveries run;
        run.Watch(f);
        ASSERT_TRUE(f.Load(dir.dir.path() + u'/', kPictures, ThumbnailSort::NameAscending, kBox));
        f.WaitForFinished();
        EXPECT_EQ(f.Files(), (QStringList{"A.JPEG", "b.jpg", "broken.jpg", "c.jpg"}));
        EXPECT_EQ(run.arrived.size(), 4u);
        EXPECT_EQ(run.lastDone, 4);
        EXPECT_EQ(run.lastTotal, 4);
        EXPECT_EQ(run.finished, 1);
        EXPECT_EQ(f.LastRun().Decoded, 3);
        EXPECT_EQ(f.LastRun().Unreadable, 1);
        EXPECT_TRUE(f.LastRun().CacheWritten);
        EXPECT_EQ(f.Images()[0].size(), QSize(64, 48));
        EXPECT_EQ(f.Images()[3].size(), QSize(32, 64));
        EXPECT_TRUE(f.Images()[2].isNull());
        EXPECT_TRUE(QFileInfo::exists(dir.Path(QStringLiteral("thumbnail.dat"))));
    }
    DecodeCounter counter;
    ThumbnailFolder again;
    ASSERT_TRUE(again.Load(dir.dir.path(), kPictures, ThumbnailSort::NameDescending, kBox));
    again.WaitForFinished();
    EXPECT_EQ(again.Files(), (QStringList{"c.jpg", "broken.jpg", "b.jpg", "A.JPEG"}));
    EXPECT_EQ(again.LastRun().FromCache, 3);
    EXPECT_EQ(again.LastRun().Decoded, 0);
    EXPECT_EQ(again.Images()[0].size(), QSize(32, 64));
    // Only the unreadable file was tried again.
    EXPECT_LE(counter.decodes.load(), 1);
}

TEST(ThumbnailFolderLoad, SortsByNameDateOrSize) {
    Folder dir;
    // Name, age in hours and picture size: each order differs from the others.
    const struct {
        const char* name;
        int hoursOld;
        int width;
    } files[] = {{"b.jpg", 1, 900}, {"a.jpg", 2, 60}, {"C.jpg", 3, 300}};
    for (const auto& f : files) {
        dir.Picture(QString::fromUtf8(f.name), qRgb(30, 90, 200), QSize(f.width, f.width));
        QFile file(dir.Path(QString::fromUtf8(f.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600 * f.hoursOld),
                                     QFileDevice::FileModificationTime));
    }
    const struct {
        ThumbnailSort sort;
        QStringList order;
    } cases[] = {
        {ThumbnailSort::NameAscending, {"a.jpg", "b.jpg", "C.jpg"}},
        {ThumbnailSort::NameDescending, {"C.jpg", "b.jpg", "a.jpg"}},
        {ThumbnailSort::DateAscending, {"C.jpg", "a.jpg", "b.jpg"}},
        {ThumbnailSort::DateDescending, {"b.jpg", "a.jpg", "C.jpg"}},
        {ThumbnailSort::SizeAscending, {"a.jpg", "C.jpg", "b.jpg"}},
    };
    for (const auto& c : cases) {
        ThumbnailFolder f;
        ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, c.sort, kBox));
        f.WaitForFinished();
        EXPECT_EQ(f.Files(), c.order) << int(c.sort);
    }
}

TEST(ThumbnailFolderLoad, SameFolderWithOrWithoutSeparatorAskedTwiceDoesTheWorkOnce) {
    Folder dir;
    for (int i = 0; i < 6; ++i) dir.Picture(QStringLiteral("p%1.jpg").arg(i));
    DecodeCounter counter;
    ThumbnailFolder f;
    Deliveries run;
    run.Watch(f);
    ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    const QString cache = f.CacheFile();
    ASSERT_TRUE(f.Load(dir.dir.path() + u'/', kPictures, ThumbnailSort::NameAscending, kBox));
    EXPECT_EQ(platform::NativePath(f.CacheFile()), platform::NativePath(cache));
    f.WaitForFinished();
    EXPECT_EQ(run.arrived.size(), 6u);
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(counter.decodes.load(), 6);
    // Asked again after the run: all from the cache.
    ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    f.WaitForFinished();
    EXPECT_EQ(f.LastRun().FromCache, 6);
    EXPECT_EQ(counter.decodes.load(), 6);
}

// A folder shown with a further one (the user's pictures over the shipped ones of the same place):
// the further folder's pictures join the listing in the sort order, each made from its own file,
// and a name the first folder holds, in any case, hides the further one's. The one cache serves both.
TEST(ThumbnailFolderLoad, AFurtherFolderAddsThePicturesTheFolderDoesNotHold) {
    Folder own, shipped;
    own.Picture(QStringLiteral("02.jpg"), qRgb(200, 30, 30));
    own.Picture(QStringLiteral("sand.JPG"), qRgb(30, 200, 30));
    shipped.Picture(QStringLiteral("01.jpg"), qRgb(30, 30, 200));
    shipped.Picture(QStringLiteral("Sand.jpg"), qRgb(250, 250, 250));
    shipped.Picture(QStringLiteral("White.jpg"), qRgb(250, 250, 250));
    ASSERT_TRUE(WriteBytes(shipped.Path(QStringLiteral("thumbnail.dat")), "not a picture"));
    const QString cache = own.Path(QStringLiteral("cache.dat"));
    ThumbnailFolder f;
    ASSERT_TRUE(f.Load(own.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox, cache, {shipped.dir.path()}));
    f.WaitForFinished();
    ASSERT_EQ(f.Files(), (QStringList{QStringLiteral("01.jpg"), QStringLiteral("02.jpg"), QStringLiteral("sand.JPG"), QStringLiteral("White.jpg")}));
    const QRgb shown[] = {qRgb(30, 30, 200), qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(250, 250, 250)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(f.Files()[i].toStdString());
        const QRgb p = f.Images()[size_t(i)].pixel(32, 24);
        EXPECT_LE(std::abs(qRed(p) - qRed(shown[i])) + std::abs(qGreen(p) - qGreen(shown[i])) + std::abs(qBlue(p) - qBlue(shown[i])), 30);
    }
    ASSERT_TRUE(f.Load(own.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox, cache, {shipped.dir.path()}));
    f.WaitForFinished();
    EXPECT_EQ(f.LastRun().FromCache, 4);
    // Without the further folder, the folder's own pictures alone.
    ASSERT_TRUE(f.Load(own.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox, cache));
    f.WaitForFinished();
    EXPECT_EQ(f.Files(), (QStringList{QStringLiteral("02.jpg"), QStringLiteral("sand.JPG")}));
}

TEST(ThumbnailFolderLoad, ChangedFileIsMadeAnewAndGoneFileLeavesTheCache) {
    Folder dir;
    dir.Picture(QStringLiteral("a.jpg"));
    dir.Picture(QStringLiteral("b.jpg"));
    dir.Picture(QStringLiteral("c.jpg"));
    ThumbnailFolder f;
    ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    f.WaitForFinished();

    dir.Picture(QStringLiteral("b.jpg"), qRgb(250, 250, 0), QSize(100, 300));
    QFile changed(dir.Path(QStringLiteral("b.jpg")));
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
    changed.close();
    ASSERT_TRUE(QFile::remove(dir.Path(QStringLiteral("c.jpg"))));

    ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    f.WaitForFinished();
    EXPECT_EQ(f.LastRun().FromCache, 1);
    EXPECT_EQ(f.LastRun().Decoded, 1);
    EXPECT_EQ(f.Images()[1].size(), QSize(21, 64));
    EXPECT_GT(qRed(f.Images()[1].pixel(10, 30)), 200);

    ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    f.WaitForFinished();
    EXPECT_EQ(f.LastRun().FromCache, 2);
    EXPECT_FALSE(f.LastRun().CacheWritten); // nothing changed, nothing written
}

TEST(ThumbnailFolderLoad, FolderWithoutMatchingFilesStillGetsFolderAndCacheAndFinishes) {
    Folder dir;
    ASSERT_TRUE(WriteBytes(dir.Path(QStringLiteral("notes.png")), "not shown"));
    ThumbnailFolder f;
    Deliveries run;
    run.Watch(f);
    ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    f.WaitForFinished();
    EXPECT_EQ(f.Folder(), dir.dir.path());
    EXPECT_EQ(platform::NativePath(f.CacheFile()), dir.Path(QStringLiteral("thumbnail.dat")));
    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(run.lastTotal, 0); // no progress was reported
    EXPECT_TRUE(f.Files().isEmpty());
}

TEST(ThumbnailFolderLoad, DamagedCacheOrOtherSizeIsMadeAnewAndWrittenAgain) {
    Folder dir;
    dir.Picture(QStringLiteral("a.jpg"));
    dir.Picture(QStringLiteral("b.jpg"));
    {
        ThumbnailFolder f;
        ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
        f.WaitForFinished();
    }
    QFile cache(dir.Path(QStringLiteral("thumbnail.dat")));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    const QByteArray good = cache.readAll();
    cache.close();
    QByteArray hugeName = good;
    hugeName.replace(20, 4, QByteArray("ÿÿÿ", 4)); // the first name's length
    const struct {
        const char* what;
        QByteArray bytes;
        QSize size;
        int fromCache;
    } cases[] = {
        {"intact", good, kBox, 2},
        {"other thumbnail size", good, QSize(32, 32), 0},
        {"garbage", QByteArray("no cache at all"), kBox, 0},
        {"empty", QByteArray(), kBox, 0},
        {"cut in the second entry", good.left(good.size() - 10), kBox, 1},
        {"a length beyond the file", hugeName, kBox, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteBytes(dir.Path(QStringLiteral("thumbnail.dat")), c.bytes));
        ThumbnailFolder f;
        ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, c.size));
        f.WaitForFinished();
        EXPECT_EQ(f.LastRun().FromCache, c.fromCache) << c.what;
        EXPECT_EQ(f.LastRun().Decoded, 2 - c.fromCache) << c.what;
        EXPECT_EQ(f.LastRun().CacheWritten, c.fromCache < 2) << c.what;
        EXPECT_FALSE(f.Images()[0].isNull()) << c.what;
    }
}

TEST(ThumbnailFolderLoad, DestroyedWhileRunningStopsItsWorkers) {
    Folder dir;
    for (int i = 0; i < 12; ++i) dir.Picture(QStringLiteral("p%1.jpg").arg(i));
    int arrived = 0;
    {
        ThumbnailFolder f;
        f.OnThumbnail = [&](const modImageKit::Thumbnail&) { ++arrived; };
        ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    }
    QCoreApplication::processEvents(); // nothing left to deliver to the gone object
    EXPECT_EQ(arrived, 0);
}

TEST(ThumbnailFolderLoad, ReadOnlyFolderShowsThumbnailsWithoutCache) {
    Folder dir;
    dir.Picture(QStringLiteral("a.jpg"));
    dir.Picture(QStringLiteral("b.jpg"));
    QFile::setPermissions(dir.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The tests may run with rights that ignore the folder's mode; the seam refuses the write as well.
    testsupport::FailingWrites refused(testsupport::FailingWrites::FilesEndingIn(QStringLiteral("thumbnail.dat")));
    ThumbnailFolder f;
    Deliveries run;
    run.Watch(f);
    ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    f.WaitForFinished();
    QFile::setPermissions(dir.dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(run.arrived.size(), 2u);
    EXPECT_EQ(run.finished, 1);
    EXPECT_FALSE(f.LastRun().CacheWritten);
    EXPECT_FALSE(QFileInfo::exists(dir.Path(QStringLiteral("thumbnail.dat"))));
    EXPECT_FALSE(f.Images()[0].isNull());
}

TEST(ThumbnailFolderLoad, CancelStopsTheRunAndKeepsWhatWasMade) {
    Folder dir;
    constexpr int kFiles = 24;
    for (int i = 0; i < kFiles; ++i) dir.Picture(QStringLiteral("p%1.jpg").arg(i, 2, 10, QChar(u'0')));
    ThumbnailFolder f;
    f.SetMaxThreads(1);
    Deliveries run;
    run.Watch(f);
    ASSERT_TRUE(f.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    f.Cancel(); // the one worker has at most begun the first picture
    f.WaitForFinished();
    EXPECT_TRUE(f.LastRun().Cancelled);
    EXPECT_EQ(run.finished, 1);
    const int made = int(run.arrived.size());
    EXPECT_LT(made, kFiles);
    EXPECT_LT(run.lastDone, kFiles);
    EXPECT_FALSE(f.Running());

    ThumbnailFolder again;
    ASSERT_TRUE(again.Load(dir.dir.path(), kPictures, ThumbnailSort::NameAscending, kBox));
    again.WaitForFinished();
    EXPECT_FALSE(again.LastRun().Cancelled);
    EXPECT_EQ(again.LastRun().FromCache, made);
    EXPECT_EQ(again.LastRun().Decoded, kFiles - made);
}

TEST(ThumbnailExif, LargeEnoughPreviewIsUsedUprightSmallOneIsNot) {
    Folder dir;
    const QByteArray main = modImageKit::EncodeJpeg(Flat(640, 480, qRgb(0, 0, 255)), 90);
    const QByteArray bigPreview = modImageKit::EncodeJpeg(Flat(160, 120, qRgb(255, 0, 0)), 90);
    const QByteArray smallPreview = modImageKit::EncodeJpeg(Flat(40, 30, qRgb(255, 0, 0)), 90);
    ASSERT_TRUE(WriteBytes(dir.Path(QStringLiteral("big.jpg")), testsupport::WithExifPreview(main, bigPreview, 6)));
    ASSERT_TRUE(WriteBytes(dir.Path(QStringLiteral("small.jpg")), testsupport::WithExifPreview(main, smallPreview, 6)));

    const auto big = modImageKit::MakeThumbnail(dir.Path(QStringLiteral("big.jpg")), kBox);
    EXPECT_EQ(big.Source, ThumbnailSource::ExifPreview);
    EXPECT_EQ(big.Image.size(), QSize(48, 64)); // turned right by orientation 6
    EXPECT_GT(qRed(big.Image.pixel(24, 32)), 200);

    const auto small = modImageKit::MakeThumbnail(dir.Path(QStringLiteral("small.jpg")), kBox);
    EXPECT_EQ(small.Source, ThumbnailSource::Decoded);
    EXPECT_EQ(small.Image.size(), QSize(48, 64));
    EXPECT_GT(qBlue(small.Image.pixel(24, 32)), 200);
}

TEST(ThumbnailExif, PreviewBlockIsReadAndCutOrForeignBlocksGiveNone) {
    const QByteArray preview = modImageKit::EncodeJpeg(Flat(16, 16, qRgb(9, 9, 9)), 80);
    const QByteArray whole = testsupport::WithExifPreview(QByteArray("\xFF\xD8\xFF\xD9", 4), preview, 8);
    const modImageKit::ExifPreview read = modImageKit::ReadExifPreview(whole);
    EXPECT_EQ(read.Jpeg, preview);
    EXPECT_EQ(read.Orientation, 8);

    // Cut anywhere inside the block, the preview is never read past the bytes given.
    for (qsizetype cut = 0; cut < whole.size() - 2; cut += 7)
        EXPECT_TRUE(modImageKit::ReadExifPreview(whole.left(cut)).Jpeg.isEmpty()) << cut;

    QByteArray bigEndianMagic = whole;
    bigEndianMagic.replace(12, 2, "MM"); // the entries no longer read as the same numbers
    EXPECT_TRUE(modImageKit::ReadExifPreview(bigEndianMagic).Jpeg.isEmpty());
    EXPECT_TRUE(modImageKit::ReadExifPreview(QByteArray("GIF89a")).Jpeg.isEmpty());
    EXPECT_EQ(modImageKit::ReadExifPreview(QByteArray("\xFF\xD8\xFF\xD9", 4)).Orientation, 1);
}

} // namespace
