// The wizard's product pictures that the generator draws: the shipped files are the generator's, no
// two products look alike, each shows its product at the product's proportions, and every label lies
// whole on the product.
#include "product_pictures.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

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

// The extent of the drawn product: its dark outline (or its dark cover) holds all the rest.
QRect Inked(const QImage& picture, int darkerThan) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < darkerThan) box |= QRect(x, y, 1, 1);
    return box;
}

// The open product as the wizard's captions give it: a spread is two pages side by side.
struct Shape {
    const char* file;
    double widthCM, heightCM;
};
// clang-format off
const Shape kShapes[] = {
    {"C6SP.jpg",   30,   10},   {"C5PSP.jpg",  30,   20},   {"C5SP.jpg",   40,   15},
    {"LUX5SP.jpg", 38,   19},   {"B4PSP.jpg",  42,   27},   {"LUX3SP.jpg", 54,   27},
    {"B3SP.jpg",   84,   27},
    {"PSA5P.jpg",  14.8, 21},   {"PSA4.jpg",   29.7, 21},   {"PSLUX.jpg",  30,   30},
    {"A4SH.jpg",   21,   29.7}, {"LUXB.jpg",   30,   30},   {"LUXPRO.jpg", 30,   30},
    {"LUX2N.jpg",  21,   21},
};
// clang-format on

TEST(ProductPictures, EachShippedPictureShowsItsProductAtItsProportions) {
    const QStringList names = datagen::ProductPictureNames();
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.file);
        EXPECT_TRUE(names.contains(QLatin1String(s.file))) << "not drawn by the generator";
        const QImage shipped = QImage(QStringLiteral(RESOURCES_DIR "/Images/") + QLatin1String(s.file)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(shipped.isNull()) << "not shipped";
        const QRect product = Inked(shipped, 100);
        ASSERT_GT(product.height(), 20);
        EXPECT_NEAR(double(product.width()) / product.height(), s.widthCM / s.heightCM, 0.03 * s.widthCM / s.heightCM)
            << product.width() << " x " << product.height() << " pixels";
    }
    for (const QString& name : names)
        EXPECT_TRUE(std::any_of(std::begin(kShapes), std::end(kShapes), [&](const Shape& s) { return name == QLatin1String(s.file); }))
            << name.toStdString() << " has no expected shape";
}

// The labels are what the full picture has beyond the product alone; they keep clear of the
// product's edges, so that none is cut or runs over the outline.
TEST(ProductPictures, EveryLabelLiesWholeOnItsProduct) {
    for (const QString& name : datagen::ProductPictureNames()) {
        SCOPED_TRACE(name.toStdString());
        const QImage full = datagen::DrawProductPicture(name).convertToFormat(QImage::Format_RGB32);
        const QImage bare = datagen::DrawProductPicture(name, false).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(full.isNull());
        ASSERT_EQ(bare.size(), full.size());
        const QRect product = Inked(bare, 255); // everything that is not the white ground
        QRect labels;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (full.pixel(x, y) != bare.pixel(x, y)) labels |= QRect(x, y, 1, 1);
        ASSERT_FALSE(labels.isEmpty()) << "no labels drawn";
        // Clear of the outline and of the binding along the left edge.
        const QRect room = product.adjusted(16, 6, -6, -6);
        EXPECT_TRUE(room.contains(labels)) << "labels " << labels.left() << ".." << labels.right() << " x " << labels.top() << ".."
                                           << labels.bottom() << ", room " << room.left() << ".." << room.right() << " x "
                                           << room.top() << ".." << room.bottom();
    }
}

} // namespace
