// Picture decoding: the declared size read first and oversized pictures refused before any decode,
// JPEGs decoded at the decoder's own scales, and the memory budget that decodes on several threads
// share.
#include "platform/errors.h"
#include "platform/picture_decode.h"
#include "platform/ui/surface.h"
#include "support/allocation_cap.h"
#include "support/deep_pictures.h"
#include "support/gif_files.h"
#include "support/peak_memory.h"
#include "support/picture_files.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace platform;

class PictureDecodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetDecodeObserverForTesting([this](const QString& path, QSize size) {
            std::lock_guard<std::mutex> hold(lock);
            decodes.emplace_back(path, size);
        });
    }
    void TearDown() override {
        QImageReader::setAllocationLimit(allocationLimit);
        SetDecodeObserverForTesting(nullptr);
        SetDecodeBudgetForTesting(0);
        ForgetPrefetchedPictures();
    }
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = QDir::cleanPath(dir.filePath(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    std::vector<std::pair<QString, QSize>> seen() {
        std::lock_guard<std::mutex> hold(lock);
        return decodes;
    }

    QTemporaryDir dir;
    std::mutex lock;
    std::vector<std::pair<QString, QSize>> decodes;
    const int allocationLimit = QImageReader::allocationLimit();
};

QByteArray Encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, format);
    EXPECT_TRUE(writer.write(img)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

QImage Filled(QSize size, QImage::Format format, QColor colour) {
    QImage img(size, format);
    img.fill(colour);
    return img;
}

QByteArray GifOnScreen(QSize screen) {
    QByteArray gif = testsupport::IndexedGif(2, 2, {qRgb(0, 0, 255)}, {0, 0, 0, 0}, false);
    const int v[] = {screen.width(), screen.height()};
    for (int i = 0; i < 2; ++i) gif[6 + 2 * i] = char(v[i] & 0xFF), gif[7 + 2 * i] = char(v[i] >> 8);
    return gif;
}

TEST(PictureLimit, LetsTheLargestRealPhotosThroughAndRefusesWhatLiesAbove) {
    const struct {
        QSize size;
        bool refused;
    } cases[] = {
        {QSize(16320, 12240), false}, // a 200 MP phone sensor
        {QSize(14204, 10652), false}, // a 150 MP medium-format back
        {QSize(20000, 12500), false}, // the limit itself
        {QSize(20000, 12501), true},
        {QSize(30000, 30000), true},
        {QSize(65535, 65535), true}, // the most a JPEG or GIF header can name
        {QSize(1, 2'000'000'000), true},
        {QSize(), false}, // no size: refused by the decode as unreadable, not as too large
    };
    for (const auto& c : cases) EXPECT_EQ(TooManyPixels(c.size), c.refused) << c.size.width() << "x" << c.size.height();
}

// Each oversized picture is refused whatever way it is asked for, with the decoder never started.
TEST_F(PictureDecodeTest, AnOversizedPictureIsRefusedBeforeAnyDecode) {
    const struct {
        const char* name;
        QByteArray bytes;
        QSize declared;
    } files[] = {
        {"Huge.jpg", testsupport::JpegDeclaring(QSize(30000, 30000)), QSize(30000, 30000)},
        {"Named.png", testsupport::JpegDeclaring(QSize(30000, 30000)), QSize(30000, 30000)}, // the content decides
        {"Huge.bmp", testsupport::BmpDeclaring(QSize(16000, 16000)), QSize(16000, 16000)}, // Qt's reader, 256 MP
        // A 2 x 2 image on a screen of 30000 x 30000, which Qt's reader decodes it onto.
        {"Screen.gif", GifOnScreen(QSize(30000, 30000)), QSize(30000, 30000)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.bytes.isEmpty());
        const QString path = write(QString::fromLatin1(f.name), f.bytes);
        EXPECT_EQ(DeclaredPictureSize(path), f.declared);
        EXPECT_TRUE(DecodePicture(path).isNull());
        EXPECT_TRUE(DecodePicture(path, QSize(100, 100)).isNull());
        PrefetchPictures({{path, QSize(100, 100)}, {path, QSize(50, 50)}});
        try {
            LoadPicture(path, QSize(100, 100));
            ADD_FAILURE() << "loaded";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), errInvalidPicture);
            EXPECT_TRUE(e.description().contains(QStringLiteral("250 megapixels"))) << e.description().toStdString();
        }
        EXPECT_THROW(LoadPicture(path), RuntimeError);
    }
    EXPECT_TRUE(seen().empty()) << "a decode started for " << seen().front().first.toStdString();
}

// A picture over the pixel limit says what reading it whole would take, as one over the budget says
// what it needs, so that both are told as too large; still without a decode.
TEST_F(PictureDecodeTest, APictureOverThePixelLimitSaysWhatReadingItWholeTakes) {
    const struct {
        const char* name;
        QByteArray bytes;
        QSize declared;
    } cases[] = {
        {"Wide.png", testsupport::PngDeclaring(QSize(30000, 30000)), QSize(30000, 30000)},
        {"Scan.tif", testsupport::TiffDeclaring(QSize(50000, 50000)), QSize(50000, 50000)},
        {"Pano.webp", testsupport::WebpDeclaring(QSize(16383, 16383)), QSize(16383, 16383)},
        {"Huge.jpg", testsupport::JpegDeclaring(QSize(30000, 30000)), QSize(30000, 30000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        ASSERT_EQ(DeclaredPictureSize(path), c.declared);
        for (const QSize atLeast : {QSize(), QSize(160, 160)}) {
            int64_t need = -1;
            EXPECT_TRUE(DecodePicture(path, atLeast, nullptr, false, &need).isNull());
            EXPECT_EQ(need, 4 * int64_t(c.declared.width()) * c.declared.height()); // 8 bits a channel, 32 bits a pixel
        }
    }
    EXPECT_TRUE(seen().empty());
}

// The decoder's own scales (k/8) serve a smaller size; the picture handed out has the size asked for.
TEST_F(PictureDecodeTest, AJpegDecodesAtTheSmallestOwnScaleThatCoversTheSizeAskedFor) {
    const QString path = write(QStringLiteral("Photo.jpg"), testsupport::PlainJpeg(400, 200));
    const struct {
        QSize atLeast, decoded, handedOut;
    } cases[] = {
        {QSize(40, 20), QSize(50, 25), QSize(40, 20)},      // 1/8
        {QSize(50, 25), QSize(50, 25), QSize(50, 25)},      // 1/8 exactly
        {QSize(51, 10), QSize(100, 50), QSize(51, 25)},     // 1/4, proportions kept (rounded down)
        {QSize(120, 60), QSize(150, 75), QSize(120, 60)},   // 3/8
        {QSize(399, 199), QSize(400, 200), QSize(399, 199)},
        {QSize(800, 10), QSize(400, 200), QSize(400, 200)}, // never larger than the file
        {QSize(), QSize(400, 200), QSize(400, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atLeast.width() << "x" << c.atLeast.height());
        decodes.clear();
        const QImage img = DecodePicture(path, c.atLeast);
        EXPECT_EQ(img.size(), c.handedOut);
        ASSERT_EQ(seen().size(), 1u);
        EXPECT_EQ(seen()[0].second, c.decoded);
        ASSERT_FALSE(img.isNull());
        const QColor centre = img.pixelColor(img.width() / 2, img.height() / 2);
        EXPECT_GT(centre.red(), 240);
        EXPECT_LT(centre.green() + centre.blue(), 30);
    }
}

TEST_F(PictureDecodeTest, GreyAndBrokenJpegsAndOtherFormats) {
    const QImage grey = DecodePicture(write(QStringLiteral("Grey.jpg"),
                                            testsupport::PlainJpeg(64, 32, QColor(90, 90, 90), QImage::Format_Grayscale8)));
    ASSERT_EQ(grey.size(), QSize(64, 32));
    EXPECT_EQ(grey.format(), QImage::Format_Grayscale8);
    EXPECT_NEAR(qGray(grey.pixel(10, 10)), 90, 3);

    // A file cut short keeps what it holds, as other readers show it.
    const QByteArray whole = testsupport::PlainJpeg(256, 256);
    EXPECT_EQ(DecodePicture(write(QStringLiteral("Cut.jpg"), whole.left(whole.size() * 2 / 3))).size(), QSize(256, 256));
    EXPECT_TRUE(DecodePicture(write(QStringLiteral("Head.jpg"), whole.left(20))).isNull());
    EXPECT_TRUE(DecodePicture(write(QStringLiteral("Text.jpg"), "no picture")).isNull());
    EXPECT_TRUE(DecodePicture(dir.filePath(QStringLiteral("Gone.jpg"))).isNull());
    // A header that names no size the reader accepts is not decoded at all.
    decodes.clear();
    EXPECT_TRUE(DecodePicture(write(QStringLiteral("Wide.bmp"), testsupport::BmpDeclaring(QSize(30000, 30000)))).isNull());
    EXPECT_TRUE(seen().empty());

    const QImage bmp = DecodePicture(write(QStringLiteral("Small.bmp"), testsupport::BmpDeclaring(QSize(4, 4))), QSize(2, 2));
    EXPECT_EQ(bmp.size(), QSize(2, 2));
    EXPECT_EQ(bmp.pixelColor(1, 1), QColor(Qt::green));
}

// True when TurboJPEG cannot read the JPEG's header, which sends it to Qt's reader.
bool TurboJpegRefuses(const QByteArray& jpeg) {
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
    int w = 0, h = 0, sampling = 0, colourspace = 0;
    return tjDecompressHeader3(tj.get(), reinterpret_cast<const unsigned char*>(jpeg.constData()),
                               static_cast<unsigned long>(jpeg.size()), &w, &h, &sampling, &colourspace) != 0;
}

// A JPEG that TurboJPEG does not take (3 x 1 sampling) and that declares 15000 x 15000, its data
// whole: Qt's reader decodes it scaled inside the decoder at the size asked for, as TurboJPEG would,
// never 900 MB whole first. The cap makes a whole decode fail.
TEST_F(PictureDecodeTest, AJpegTurboJpegDoesNotTakeIsDecodedAtTheSizeAskedFor) {
    const QByteArray jpeg = testsupport::GreyJpeg(QSize(15000, 15000), 3, 1);
    ASSERT_TRUE(TurboJpegRefuses(jpeg));
    ASSERT_FALSE(DataCannotFill(jpeg));
    const QString path = write(QStringLiteral("Odd.jpg"), jpeg);
    const struct {
        QSize atLeast;
        bool scaleOnly;
        QSize decoded, handedOut;
    } cases[] = {
        {QSize(160, 160), false, QSize(1875, 1875), QSize(160, 160)},
        {QSize(160, 160), true, QSize(1875, 1875), QSize(1875, 1875)},
        {QSize(5000, 3000), false, QSize(7500, 7500), QSize(5000, 5000)}, // 1/2: the smallest of 1/2, 1/4, 1/8 that covers
        {QSize(2000, 2000), true, QSize(3750, 3750), QSize(3750, 3750)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atLeast.width() << (c.scaleOnly ? " at the decoder's scale" : ""));
        decodes.clear();
        SetDecodeBudgetForTesting(kDecodeMemoryBudget); // its peak afresh
        const bool measured = testsupport::ResetPeakMemory();
        const int64_t before = testsupport::ResidentBytes();
        QElapsedTimer clock;
        clock.start();
        QImage img;
        {
            testsupport::AllocationCap cap(int64_t(3) << 29);
            img = DecodePicture(path, c.atLeast, nullptr, c.scaleOnly);
        }
        EXPECT_LT(clock.elapsed(), 3000) << "ms";
        ASSERT_EQ(img.size(), c.handedOut);
        ASSERT_EQ(seen().size(), 1u);
        EXPECT_EQ(seen()[0].second, c.decoded);
        const int64_t handedOutBytes = 4 * int64_t(c.handedOut.width()) * c.handedOut.height();
        if (measured) {
            EXPECT_LT(testsupport::PeakMemoryBytes() - before, 2 * 4 * int64_t(c.decoded.width()) * c.decoded.height() + (32 << 20));
        }
        EXPECT_LE(DecodeBudget().Peak(), 4 * int64_t(c.decoded.width()) * c.decoded.height() + handedOutBytes);
        for (const QPoint at : {QPoint(0, 0), QPoint(img.width() / 2, img.height() - 1)}) {
            const QColor px = img.pixelColor(at);
            EXPECT_NEAR(px.red(), 128, 2);
            EXPECT_NEAR(px.green(), 128, 2);
            EXPECT_NEAR(px.blue(), 128, 2);
        }
    }
    // From memory (a preview) the same way.
    EXPECT_EQ(DecodePictureData(jpeg, DecodeRequest{QSize(160, 160)}).size(), QSize(160, 160));
}

// A file whose data are too short for what it declares is unreadable at once, whole or asked small,
// from a file or from memory: no decoder starts. The JPEG (1,353 bytes of 15000 x 15000, whichever
// decoder would take it) and the BMP (82 bytes of 524296 x 44 at 4 bits) are what made Qt's reader
// fill 900 MB and 23 million pixels of nothing. Files whose data are whole, or only cut short as
// a broken download is, are still decoded.
TEST_F(PictureDecodeTest, AFileWhoseDataCannotFillWhatItDeclaresIsUnreadableAtOnce) {
    const QByteArray odd = testsupport::ShortJpegTurboRefuses(QSize(15000, 15000), 1353);
    ASSERT_EQ(odd.size(), 1353);
    ASSERT_TRUE(TurboJpegRefuses(odd));
    const QByteArray bmp = testsupport::BmpWithData(QSize(524296, 44), 4, 20);
    ASSERT_EQ(bmp.size(), 82);
    const QSize small(400, 300);
    const struct {
        const char* name;
        QByteArray bytes;
        bool unreadable;
        QSize decoded; // whole, for what is read
    } cases[] = {
        {"Odd.jpg", odd, true, {}},
        {"Plain.jpg", testsupport::GreyJpeg(QSize(15000, 15000), 1, 1, 1200), true, {}}, // one TurboJPEG takes
        {"Tall.bmp", bmp, true, {}},
        // 143 bytes of the 256 its two rows of 128 need.
        {"Rows.bmp", testsupport::BmpWithData(QSize(256, 2), 4, 143), true, {}},
        // Whole, or with no more than the last row's padding missing, or a JPEG cut after a third.
        {"Whole.jpg", testsupport::GreyJpeg(small, 3, 1), false, small},
        {"Cut.jpg", testsupport::GreyJpeg(small, 1, 1, 470), false, small}, // a third of its 1,425 bytes of scan
        {"Whole.bmp", testsupport::BmpWithData(QSize(250, 2), 4, 2 * 128), false, QSize(250, 2)},
        {"Unpadded.bmp", testsupport::BmpWithData(QSize(250, 2), 4, 128 + 125), false, QSize(250, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataCannotFill(c.bytes), c.unreadable);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        decodes.clear();
        const bool measured = testsupport::ResetPeakMemory();
        const int64_t before = testsupport::ResidentBytes();
        QElapsedTimer clock;
        clock.start();
        QImage whole, asked, data;
        {
            testsupport::AllocationCap cap(int64_t(3) << 29);
            whole = DecodePicture(path);
            asked = DecodePicture(path, QSize(160, 160));
            data = DecodePictureData(c.bytes, DecodeRequest{QSize(160, 160)});
        }
        if (!c.unreadable) {
            EXPECT_EQ(whole.size(), c.decoded);
            EXPECT_FALSE(asked.isNull());
            EXPECT_FALSE(data.isNull());
            continue;
        }
        EXPECT_LT(clock.elapsed(), 200) << "ms";
        if (measured) { EXPECT_LT(testsupport::PeakMemoryBytes() - before, int64_t(16) << 20); }
        EXPECT_TRUE(whole.isNull());
        EXPECT_TRUE(asked.isNull());
        EXPECT_TRUE(data.isNull());
        EXPECT_TRUE(seen().empty()) << "a decoder started";
    }
}

// The controls' pictures decoded together on threads: each lands at its own path's place, and a file
// that is missing, not a picture or too large leaves a null image there, the others kept.
TEST_F(PictureDecodeTest, PicturesDecodedTogetherKeepTheOrderOfTheirPaths) {
    std::vector<QString> paths;
    std::vector<QSize> expected; // an empty size: a null image
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("p%1").arg(i);
        switch (i % 5) {
        case 1: paths.push_back(write(name + ".png", "no picture")); expected.emplace_back(); break;
        case 3: paths.push_back(dir.filePath(name + ".png")); expected.emplace_back(); break;
        case 4:
            paths.push_back(write(name + ".bmp", testsupport::BmpDeclaring(QSize(30000, 30000))));
            expected.emplace_back();
            break;
        default: // each picture its own size, so that one in another's place shows
            paths.push_back(write(name + ".png", Encoded(Filled(QSize(8 + i, 4 + i), QImage::Format_ARGB32, Qt::blue), "png")));
            expected.emplace_back(8 + i, 4 + i);
        }
    }
    for (const size_t count : {size_t(0), size_t(1), paths.size()}) {
        SCOPED_TRACE(count);
        const std::vector<QString> some(paths.begin(), paths.begin() + std::ptrdiff_t(count));
        const std::vector<QImage> pictures = DecodePictures(some);
        ASSERT_EQ(pictures.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(pictures[i].isNull(), expected[i].isEmpty()) << i;
            if (!expected[i].isEmpty()) {
                EXPECT_EQ(pictures[i].size(), expected[i]) << i;
                EXPECT_EQ(pictures[i].pixelColor(0, 0), QColor(Qt::blue)) << i;
            }
        }
    }
}

// A list decoded ahead is taken by the take of the same list, once and without a decode of its own;
// a take of another list (the same files in another order) decodes that list and leaves the batch.
TEST_F(PictureDecodeTest, PicturesDecodedAheadAreTakenOnceByTheSameList) {
    std::vector<QString> list;
    for (int i = 0; i < 3; ++i)
        list.push_back(write(QStringLiteral("a%1.png").arg(i), Encoded(Filled(QSize(5 + i, 5), QImage::Format_ARGB32, Qt::red), "png")));
    const std::vector<QString> reversed(list.rbegin(), list.rend());
    const auto widths = [](const std::vector<QImage>& pictures) {
        std::vector<int> w;
        for (const QImage& p : pictures) w.push_back(p.width());
        return w;
    };
    DecodePicturesAhead(list);
    EXPECT_EQ(widths(TakePictures(reversed)), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(widths(TakePictures(list)), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(seen().size(), 6u) << "the batch and the other list, each decoded once";
    EXPECT_EQ(widths(TakePictures(list)), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(seen().size(), 9u) << "a batch is taken once";
}

TEST(MemoryBudgetTest, HoldsWaitUntilTheirBytesFitAndAnOversizedOneIsRefused) {
    MemoryBudget budget(100);
    std::atomic<int> inside{0}, most{0};
    const auto work = [&](int64_t bytes) {
        MemoryBudget::Hold hold(budget, bytes);
        EXPECT_EQ(hold.Granted(), bytes <= budget.Total()) << bytes;
        if (!hold.Granted()) return;
        const int now = ++inside;
        for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {}
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --inside;
    };
    const struct {
        int64_t bytes;
        int mostAtOnce;
    } cases[] = {{40, 2}, {30, 3}, {100, 1}, {500, 0}, {0, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        most = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) threads.emplace_back(work, c.bytes);
        for (std::thread& t : threads) t.join();
        EXPECT_LE(most.load(), c.mostAtOnce);
        EXPECT_LE(budget.Peak(), budget.Total());
    }
}

TEST(DecodeWorkingBytesTest, CountsThePixelsDecodedScaledAndAJpegsWholeCoefficients) {
    const struct {
        QSize declared, decoded, handedOut;
        bool wholeCoefficients;
        int64_t bytes;
    } cases[] = {
        {QSize(400, 200), QSize(50, 25), QSize(40, 20), true, 4 * 1250 + 4 * 800 + 6 * 80000},
        {QSize(400, 200), QSize(400, 200), QSize(400, 200), true, 4 * 80000 + 6 * 80000},
        {QSize(400, 200), QSize(400, 200), QSize(40, 20), false, 4 * 80000 + 4 * 800},
        {QSize(20000, 12500), QSize(20000, 12500), QSize(20000, 12500), false, 1'000'000'000},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeWorkingBytes(c.declared, c.decoded, c.handedOut, c.wholeCoefficients), c.bytes);
}

// The markers up to the first scan tell whether the decoder keeps the whole picture's coefficients.
TEST(DecodeWorkingBytesTest, OnlyProgressiveAndMultiScanJpegsKeepTheirWholeCoefficients) {
    const QByteArray baseline = testsupport::PlainJpeg(64, 48);
    // A sequential frame (C1) and a first scan of one of the three components, patched in.
    QByteArray extended = baseline, oneComponentScan = baseline;
    extended[extended.indexOf(QByteArray("\xFF\xC0", 2)) + 1] = char(0xC1);
    oneComponentScan[oneComponentScan.indexOf(QByteArray("\xFF\xDA", 2)) + 4] = char(1);
    const struct {
        const char* what;
        QByteArray jpeg;
        bool whole;
    } cases[] = {
        {"baseline", baseline, false},
        {"baseline grey", testsupport::PlainJpeg(64, 48, Qt::gray, QImage::Format_Grayscale8), false},
        {"extended sequential", extended, false},
        {"progressive", testsupport::ProgressiveJpeg(64, 48), true},
        {"progressive grey", testsupport::ProgressiveJpeg(64, 48, Qt::gray, QImage::Format_Grayscale8), true},
        {"first scan of one component", oneComponentScan, true},
        {"cut before its first scan", baseline.left(40), true},
        {"no JPEG", QByteArray("GIF89a......"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.jpeg.size(), 8);
        EXPECT_EQ(JpegKeepsWholeCoefficients(c.jpeg), c.whole);
    }
}

// A decode holds what its file needs: a baseline photo thumbnailed at 1/8 holds its small pixels
// alone, a progressive one its coefficients as well.
TEST_F(PictureDecodeTest, ADecodeHoldsTheCoefficientsOnlyOfAProgressiveJpeg) {
    const struct {
        const char* name;
        QByteArray jpeg;
        int64_t held;
    } cases[] = {
        {"Baseline.jpg", testsupport::PlainJpeg(800, 600), 4 * 100 * 75},
        // The coefficients of 4:2:0: 100 x 76 blocks of luma (rows padded to the sampling unit of
        // 2) and 50 x 38 of each chroma, 128 bytes a block.
        {"Progressive.jpg", testsupport::ProgressiveJpeg(800, 600), 4 * 100 * 75 + 128 * (100 * 76 + 2 * 50 * 38)},
        // Grey is decoded at a byte a pixel.
        {"Grey.jpg", testsupport::PlainJpeg(800, 600, Qt::gray, QImage::Format_Grayscale8), 100 * 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetDecodeBudgetForTesting(kDecodeMemoryBudget);
        decodes.clear();
        EXPECT_EQ(DecodePicture(write(QString::fromLatin1(c.name), c.jpeg), QSize(100, 75)).size(), QSize(100, 75));
        ASSERT_EQ(seen().size(), 1u);
        EXPECT_EQ(seen()[0].second, QSize(100, 75));
        EXPECT_EQ(DecodeBudget().Peak(), c.held);
    }
}

// Eight pictures prefetched on several threads never hold more than the budget together.
TEST_F(PictureDecodeTest, PrefetchedDecodesShareTheBudget) {
    std::vector<std::pair<QString, QSize>> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.emplace_back(write(QStringLiteral("P%1.jpg").arg(i), testsupport::PlainJpeg(400, 200)), QSize(40, 20));
    const int64_t one = DecodeWorkingBytes(QSize(400, 200), QSize(50, 25), QSize(40, 20), false);
    SetDecodeBudgetForTesting(2 * one);
    PrefetchPictures(pictures);
    EXPECT_EQ(seen().size(), 8u);
    EXPECT_GE(DecodeBudget().Peak(), one);
    EXPECT_LE(DecodeBudget().Peak(), 2 * one);
    // Each load takes its prefetched picture without a decode of its own.
    decodes.clear();
    for (const auto& [path, size] : pictures) EXPECT_EQ(LoadPicture(path, size).size(), size);
    EXPECT_TRUE(seen().empty());
}

// Qt's allocation limit is process-wide: no decode of any format, in memory or from a file, whole
// or small, moves it, and a picture above it still decodes, into an image made beforehand.
TEST_F(PictureDecodeTest, NoDecodeRaisesQtsAllocationLimit) {
    const int limit = QImageReader::allocationLimit();
    ASSERT_GT(limit, 0);
    const QImage rgb = Filled(QSize(64, 48), QImage::Format_RGB32, QColor(20, 160, 90));
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"a.jpg", testsupport::PlainJpeg(64, 48, QColor(20, 160, 90))},
        {"b.jpg", testsupport::ProgressiveJpeg(64, 48, QColor(20, 160, 90))},
        {"c.png", Encoded(rgb, "png")},
        {"d.png", Encoded(Filled(QSize(64, 48), QImage::Format_RGBA64, QColor(20, 160, 90, 128)), "png")},
        {"e.bmp", Encoded(rgb, "bmp")},
        {"f.gif", testsupport::IndexedGif(64, 48, {qRgb(20, 160, 90)}, std::vector<uint8_t>(64 * 48, 0), false)},
        {"g.tif", Encoded(rgb, "tiff")},
        {"h.tif", Encoded(Filled(QSize(64, 48), QImage::Format_RGBX64, QColor(20, 160, 90)), "tiff")},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QString path = write(QString::fromLatin1(f.name), f.bytes);
        for (const QSize atLeast : {QSize(), QSize(16, 12)}) {
            const QImage img = DecodePicture(path, atLeast);
            ASSERT_EQ(img.size(), atLeast.isValid() ? QSize(16, 12) : QSize(64, 48));
            const QColor centre = img.pixelColor(img.width() / 2, img.height() / 2);
            EXPECT_NEAR(centre.green(), 160, 6);
            EXPECT_EQ(DecodePictureData(f.bytes, DecodeRequest{atLeast}).size(), img.size());
            EXPECT_EQ(QImageReader::allocationLimit(), limit);
        }
    }
    // A photo stored at 16 bits a channel whose decoded pixels lie above Qt's own limit (128 MB in
    // Qt 6.4: about 17 MP).
    const QSize big(5000, int((int64_t(limit + 8) << 20) / (8 * 5000)));
    ASSERT_GT(int64_t(8) * big.width() * big.height() >> 20, limit);
    const QString path =
        write(QStringLiteral("Scan.png"), Encoded(Filled(big, QImage::Format_RGBX64, QColor(200, 40, 40)), "png"));
    const QImage img = DecodePicture(path);
    ASSERT_EQ(img.size(), big);
    EXPECT_EQ(img.pixelColor(2500, big.height() / 2), QColor(200, 40, 40));
    EXPECT_EQ(QImageReader::allocationLimit(), limit);
}

// PNG and BMP files are known by their first bytes and read by Qt's own reader of the format, whatever
// their names; bytes that begin like one and are none, or a file cut short, go the way of any other
// picture: what a reader can tell of them, or nothing.
TEST_F(PictureDecodeTest, PngAndBmpAreReadByTheirSignatureWhateverTheirNames) {
    QImage quarters(4, 4, QImage::Format_ARGB32);
    quarters.fill(QColor(0, 0, 255));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) quarters.setPixelColor(x, y, QColor(255, 0, 0, 128));
    const QByteArray png = Encoded(quarters, "png");
    const QByteArray bmp = Encoded(quarters.convertToFormat(QImage::Format_RGB32), "bmp");
    const QByteArray gif = testsupport::IndexedGif(2, 2, {qRgb(0, 255, 0)}, {0, 0, 0, 0}, false);
    const struct {
        const char* name;
        QByteArray bytes;
        QSize size;   // invalid: nothing read
        QColor top, bottom;
    } cases[] = {
        {"Quarters.png", png, {4, 4}, QColor(255, 0, 0, 128), QColor(0, 0, 255)},
        {"Named.jpg", png, {4, 4}, QColor(255, 0, 0, 128), QColor(0, 0, 255)},
        {"Quarters.bmp", bmp, {4, 4}, QColor(255, 0, 0), QColor(0, 0, 255)},
        {"Named.png", bmp, {4, 4}, QColor(255, 0, 0), QColor(0, 0, 255)},
        // A GIF named as a bitmap still reads as the GIF it is.
        {"Gif.bmp", gif, {2, 2}, QColor(0, 255, 0), QColor(0, 255, 0)},
        {"Signature.png", png.left(8), {}, {}, {}},
        {"Letters.bmp", QByteArray("BM is not a bitmap"), {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(DeclaredPictureSize(path), c.size);
        for (const QImage& read : {DecodePicture(path), DecodePictureData(c.bytes, DecodeRequest{})}) {
            if (!c.size.isValid()) {
                EXPECT_TRUE(read.isNull());
                continue;
            }
            ASSERT_EQ(read.size(), c.size);
            EXPECT_EQ(read.pixelColor(0, 0), c.top);
            EXPECT_EQ(read.pixelColor(c.size.width() - 1, c.size.height() - 1), c.bottom);
        }
    }
}

// A 16-bit picture asked for small holds what its decoder really takes, 8 bytes a pixel, and no
// more than the same picture decoded whole: it is resampled over its own decoded pixels.
TEST_F(PictureDecodeTest, ASixteenBitPngAskedSmallCostsNoMoreThanWhole) {
    const QSize big(5000, 4000);
    const QString path =
        write(QStringLiteral("Deep.png"), Encoded(Filled(big, QImage::Format_RGBX64, QColor(30, 120, 220)), "png"));
    struct Run {
        QImage image;
        int64_t held = 0, peak = 0;
    };
    const auto run = [&](QSize atLeast) {
        SetDecodeBudgetForTesting(kDecodeMemoryBudget);
        Run r;
        const bool measured = testsupport::ResetPeakMemory();
        const int64_t before = testsupport::ResidentBytes();
        r.image = DecodePicture(path, atLeast);
        r.peak = measured ? testsupport::PeakMemoryBytes() - before : -1;
        r.held = DecodeBudget().Peak();
        return r;
    };
    const Run small = run(QSize(400, 300));
    ASSERT_EQ(small.image.size(), QSize(400, 320));
    EXPECT_EQ(small.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(small.image.pixelColor(200, 160), QColor(30, 120, 220));
    EXPECT_GE(small.held, 160'000'000); // 5000 x 4000 at 8 bytes
    EXPECT_LT(small.held, 165'000'000);
    const Run whole = run(QSize());
    ASSERT_EQ(whole.image.size(), big);
    EXPECT_EQ(whole.image.format(), QImage::Format_RGB32); // narrowed over its own pixels
    EXPECT_EQ(whole.image.pixelColor(10, 10), QColor(30, 120, 220));
    EXPECT_LE(small.held, whole.held);
    if (small.peak < 0) GTEST_SKIP() << "the kernel keeps no resettable peak";
    // What the process really took, within a few MB of what the budget counted.
    EXPECT_LT(small.peak, small.held + (8 << 20));
    EXPECT_LT(small.peak, whole.peak + (8 << 20));
}

// A decode whose cheapest read needs more than the whole budget is refused before it starts, also
// when asked small: Qt's readers of 16-bit PNG and TIFF decode the whole picture at 8 bytes a pixel
// whatever size is asked. The real budget refuses the 15000 x 15000 ones; a test budget a
// progressive JPEG whose coefficients alone exceed it. The cap turns a decode that would still run
// into a refused allocation rather than gigabytes taken.
TEST_F(PictureDecodeTest, ADecodeNeedingMoreThanTheWholeBudgetIsRefusedUnread) {
    const QSize deep(15000, 15000);
    const int64_t deepBytes = 8 * int64_t(deep.width()) * deep.height(); // 1.8 GB
    const QByteArray progressive = testsupport::ProgressiveJpeg(800, 600);
    const struct {
        const char* name;
        QByteArray bytes;
        int64_t budget; // 0: the real one
        int64_t leastNeed;
    } cases[] = {
        {"Deep.png", testsupport::GreyPng16(deep), 0, deepBytes},
        {"Deep.tif", testsupport::GreyTiff16(deep), 0, deepBytes},
        {"Progressive.jpg", progressive, 512 << 10, JpegCoefficientBytes(progressive)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetDecodeBudgetForTesting(c.budget);
        ASSERT_LT(DecodeBudget().Total(), c.leastNeed);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        for (const QSize atLeast : {QSize(), QSize(160, 160)}) {
            for (const bool scaleOnly : {false, true}) {
                SCOPED_TRACE(testing::Message() << atLeast.width() << (scaleOnly ? " at the decoder's scale" : ""));
                decodes.clear();
                const bool measured = testsupport::ResetPeakMemory();
                const int64_t before = testsupport::ResidentBytes();
                QElapsedTimer clock;
                clock.start();
                int64_t need = -1;
                QImage img;
                {
                    testsupport::AllocationCap cap(int64_t(1) << 30);
                    img = DecodePicture(path, atLeast, nullptr, scaleOnly, &need);
                }
                EXPECT_LT(clock.elapsed(), 2000) << "ms";
                EXPECT_TRUE(img.isNull());
                EXPECT_GE(need, c.leastNeed);
                EXPECT_TRUE(seen().empty()) << "no decoder started";
                if (measured) { EXPECT_LT(testsupport::PeakMemoryBytes() - before, int64_t(64) << 20); }
                EXPECT_LE(DecodeBudget().Peak(), DecodeBudget().Total());
            }
        }
        testsupport::AllocationCap cap(int64_t(1) << 30);
        EXPECT_TRUE(DecodePictureData(c.bytes, DecodeRequest{QSize(160, 160)}).isNull());
    }
    // What fits is decoded as before, with nothing said of the budget.
    SetDecodeBudgetForTesting(0);
    int64_t need = -1;
    EXPECT_EQ(DecodePicture(write(QStringLiteral("Small.png"), testsupport::GreyPng16(QSize(300, 200))), QSize(), nullptr,
                            false, &need)
                  .pixelColor(150, 100),
              QColor(0x70, 0x70, 0x70));
    EXPECT_EQ(need, 0);
}

// The resampling averages by area, colours weighted by their alpha: a transparent pixel gives no
// colour to its neighbours.
TEST_F(PictureDecodeTest, ASmallReadAveragesByAreaWithAlpha) {
    QImage halves(40, 40, QImage::Format_ARGB32);
    halves.fill(QColor(255, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) halves.setPixelColor(x, y, QColor(0, 0, 255));
    const QImage a = DecodePicture(write(QStringLiteral("Halves.png"), Encoded(halves.convertToFormat(QImage::Format_RGB32), "png")),
                                   QSize(10, 10));
    ASSERT_EQ(a.size(), QSize(10, 10));
    EXPECT_EQ(a.pixelColor(4, 5), QColor(255, 0, 0));
    EXPECT_EQ(a.pixelColor(5, 5), QColor(0, 0, 255));

    QImage pair(4, 2, QImage::Format_ARGB32);
    pair.fill(Qt::transparent);
    for (int y = 0; y < 2; ++y) pair.setPixelColor(0, y, QColor(255, 0, 0)), pair.setPixelColor(2, y, QColor(0, 255, 0, 0));
    const QImage b = DecodePicture(write(QStringLiteral("Pair.png"), Encoded(pair, "png")), QSize(2, 1));
    ASSERT_EQ(b.size(), QSize(2, 1));
    EXPECT_EQ(b.pixelColor(0, 0), QColor(255, 0, 0, 128));
    EXPECT_EQ(qAlpha(b.pixel(1, 0)), 0);
}

} // namespace
