#pragma once
// The preview's test window and album: a form with the two page boxes, and an album whose page 1
// the test gives, opened in the editor's page view, with its picture, clip-art and pattern files.
#include "editor/main_window_fixture.h"

#include "app/folders.h"
#include "document/album_documents.h"
#include "document/album_state.h"
#include "canvas/vendaro_extra.h"
#include "canvas/view_state.h"
#include "platform/files.h"
#include "platform/ui/form.h"
#include "preview/page_box.h"
#include "support/gif_files.h"

#include "catalogue/album_spec.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace previewtest {

using namespace modGlobal;

// A window with the preview's two page boxes and nothing else.
class PreviewForm : public platform::Form {
public:
    PreviewForm() : platform::Form(QStringLiteral("frmPrintPreviewTest")) {}
    preview::PageBox box{false};
    preview::PageBox box2{true};

protected:
    void CreateControls() override {
        SetClientSizeTwips(30000, 30000);
        SetScaleMode(platform::vbPixels);
        box.Create(*this, nullptr);
        box2.Create(*this, nullptr);
    }
};

inline QByteArray Jpeg(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter p(&image);
    p.fillRect(w / 2, 0, w - w / 2, h, Qt::blue);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::yellow);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return jpeg;
}

// Along row y from column x: the length of the run of one colour that follows the run x starts in
// (half a tile of a two-coloured pattern).
inline int NextRunLength(const QImage& image, int x, int y) {
    const QRgb start = image.pixel(x, y);
    while (x < image.width() && image.pixel(x, y) == start) ++x;
    const QRgb next = image.pixel(x, y);
    int end = x;
    while (end < image.width() && image.pixel(end, y) == next) ++end;
    return end - x;
}

inline QImage Grab(const platform::Control& c) { return c.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

class PreviewTest : public mainwindowtest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(data.isValid());
    }
    void TearDown() override {
        if (form.IsLoaded()) form.Unload();
        sDataFolder.clear();
        sBGFolder.clear();
        MainWindowTest::TearDown();
    }

    // A four-page album of `pageType` whose page 1 holds `page`, its pictures in the album folder and
    // the library, shown in the editor's page view at page 1.
    frmVendaro& openAlbum(const QByteArray& page, const char* pageType = "24A4", const char* cover = "BP",
                          const QByteArray& rootAttributes = {}, QSize windowTwips = {21600, 13500}) {
        frmVendaro& main = loadSized(windowTwips.width(), windowTwips.height());
        sDataFolder = data.path() + u'/';
        const QString clip = data.path() + QStringLiteral("/Cliparts/Shapes/Ring.gif");
        QDir().mkpath(QFileInfo(clip).path());
        writeFile(clip, testsupport::PlainGif(12, 12, qRgb(255, 0, 255), 3));
        QImage tile(20, 20, QImage::Format_RGB32);
        tile.fill(QColor(0x30, 0x90, 0x30));
        QPainter(&tile).fillRect(0, 0, 10, 10, QColor(0xF0, 0xF0, 0x20));
        QDir().mkpath(data.path() + QStringLiteral("/Patterns"));
        EXPECT_TRUE(tile.save(data.path() + QStringLiteral("/Patterns/Check.png"), "PNG"));
        const QString name = QStringLiteral("Shown");
        const QString folder = sAlbumsRoot + name;
        QDir().mkpath(platform::NativePath(folder));
        writeFile(platform::NativePath(folder + QStringLiteral("/Photo.jpg")), Jpeg(300, 200));
        const QByteArray xml = "<ALBUM PAGETYPE=\"" + QByteArray(pageType) + "\" COVER=\"" + QByteArray(cover) +
                               "\" VERSION=\"3.7v\"" + rootAttributes + ">" + page + "<PAGE NR=\"2\"/><PAGE NR=\"3\"/><PAGE NR=\"4\"/></ALBUM>";
        writeFile(platform::NativePath(folder + u'/' + name + QStringLiteral(".cml")), "<COVER><PAGE NR=\"1\"/><PAGE NR=\"2\"/></COVER>");
        EXPECT_TRUE(openDocument(name, xml));
        main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
        EXPECT_EQ(iCurPage, 1);
        main.frmLines->SetVisible(false);
        main.frmHoles->SetVisible(false);
        return main;
    }
    // The preview's first box at the editor's canvas size and scale, page 1 rendered into it.
    preview::Surround render(preview::PageBox& box, const platform::PictureBox& canvas, int nr = 1) {
        if (!form.IsLoaded()) form.Load();
        box.frmPage->Move(0, 0, canvas.Width(), canvas.Height());
        form.Show();
        return box.CreatePage(currentAlbumSpec, modVendaroExtra::ChildWithNr(domAlbum.documentElement(), nr), fResz * fZoom);
    }
    QTemporaryDir data;
    PreviewForm form;
};

} // namespace previewtest
