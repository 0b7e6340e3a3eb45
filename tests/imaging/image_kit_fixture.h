#pragma once
// Pictures and files for the picture operations' tests, made by the tests themselves.

#include "app/edition.h"
#include "imaging/image_kit.h"
#include "support/recording_dialogs.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace imagekittest {

// Every pixel a different colour from a fixed formula, so that any move or change of pixels shows.
inline QImage Noise(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1103515245u + 12345u;
            img.setPixel(x, y, 0xFF000000u | (s >> 8));
        }
    return img;
}

inline modImageKit::PictureDocument DocumentOf(const QImage& img) {
    modImageKit::PictureDocument doc;
    doc.Image = img;
    return doc;
}

class ImageKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        testsupport::Dialogs().Reset();
        savedBrand = modGlobal::sBrandName;
        modGlobal::sBrandName = QStringLiteral("Brand");
    }
    void TearDown() override { modGlobal::sBrandName = savedBrand; }
    QString Path(const QString& name) const { return dir.filePath(name); }
    const QList<testsupport::ShownDialog>& Shown() const { return testsupport::Dialogs().shown; }

    QTemporaryDir dir;
    QString savedBrand;
};

} // namespace imagekittest
