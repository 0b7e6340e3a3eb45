// The wizard's product pictures that the generator draws: the shipped files are the generator's, and
// no two products look alike.
#include "product_pictures.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProductPictures, TheShippedPicturesAreTheGeneratorsAndEachProductHasItsOwn) {
    QTemporaryDir out;
    datagen::WriteProductPictures(out.path());
    const QStringList names = datagen::ProductPictureNames();
    ASSERT_FALSE(names.isEmpty());
    std::vector<QImage> drawn;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage fresh(out.filePath(name));
        const QImage shipped(QStringLiteral(RESOURCES_DIR "/Images/") + name);
        ASSERT_FALSE(fresh.isNull());
        EXPECT_EQ(fresh.convertToFormat(QImage::Format_RGB32), shipped.convertToFormat(QImage::Format_RGB32))
            << "run vendaro_datagen --product-pictures resources/Images";
        for (const QImage& other : drawn) EXPECT_NE(fresh, other);
        drawn.push_back(fresh);
    }
}

} // namespace
