// The card and agenda steps' product pictures that ship in resources/Images are the generator's: each
// shipped file shows what the generator draws now (up to the JPEG's own loss), every product has a
// picture of its own, and its labels are whole.
#include "card_pictures.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The largest difference of one colour channel, and the mean over all channels.
struct Difference {
    int largest = 0;
    double mean = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int delta : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                d.largest = std::max(d.largest, std::abs(delta));
                sum += std::abs(delta);
            }
        }
    d.mean = sum / (3.0 * a.width() * a.height());
    return d;
}

// The code and kind stand below the product, in the band from y = 218 down: every stroke of them keeps
// clear of the picture's edges, so that neither is cut.
void ExpectLabelsWhole(const std::vector<datagen::ProductPicture>& pictures) {
    for (const datagen::ProductPicture& picture : pictures) {
        SCOPED_TRACE(picture.file.toStdString());
        QRect labels;
        for (int y = 218; y < picture.image.height(); ++y)
            for (int x = 0; x < picture.image.width(); ++x)
                if (qGray(picture.image.pixel(x, y)) < 160) labels |= QRect(x, y, 1, 1);
        ASSERT_FALSE(labels.isEmpty()) << "no labels drawn";
        EXPECT_TRUE(QRect(6, 218, 288, 76).contains(labels))
            << "labels " << labels.left() << ".." << labels.right() << " x " << labels.top() << ".." << labels.bottom();
    }
}

void ExpectShippedAndDistinct(void (*write)(const QString&), const std::vector<datagen::ProductPicture>& pictures) {
    QTemporaryDir written;
    ASSERT_TRUE(written.isValid());
    write(written.path());
    for (const datagen::ProductPicture& picture : pictures) {
        SCOPED_TRACE(picture.file.toStdString());
        const QImage shipped = QImage(QStringLiteral(RESOURCES_DIR "/Images/") + picture.file).convertToFormat(QImage::Format_RGB32);
        const QImage now = QImage(written.filePath(picture.file)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(shipped.isNull()) << "not shipped";
        ASSERT_FALSE(now.isNull()) << "not written";
        ASSERT_EQ(shipped.size(), QSize(300, 300));
        ASSERT_EQ(now.size(), shipped.size());
        const Difference d = Compare(shipped, now);
        EXPECT_LE(d.largest, 24);
        EXPECT_LT(d.mean, 1.0);
        for (const datagen::ProductPicture& other : pictures) {
            if (other.file == picture.file) continue;
            EXPECT_GT(Compare(picture.image, other.image).mean, 2.0) << "looks like " << other.file.toStdString();
        }
    }
}

TEST(CardPictures, TheShippedPicturesAreTheGeneratorsAndEachProductHasItsOwn) {
    const std::vector<datagen::ProductPicture> pictures = datagen::CardAndAgendaPictures();
    ASSERT_EQ(pictures.size(), 19u);
    ExpectShippedAndDistinct(&datagen::WriteCardAndAgendaPictures, pictures);
    ExpectLabelsWhole(pictures);
}

// Three calendars (the A4 wall calendar has its picture already) and five shapes of four materials,
// less the two square pictures the first step shows.
TEST(CalendarAndWallArtPictures, TheShippedPicturesAreTheGeneratorsAndEachProductHasItsOwn) {
    const std::vector<datagen::ProductPicture> pictures = datagen::CalendarAndWallArtPictures();
    ASSERT_EQ(pictures.size(), 21u);
    ExpectShippedAndDistinct(&datagen::WriteCalendarAndWallArtPictures, pictures);
    ExpectLabelsWhole(pictures);
}

} // namespace
