// The thumbnail pop-up's file commands on the real main window: numbered copies, new names,
// deleting, turns of JPEG files as they are shown (camera photos of every orientation, their
// previews renewed), other formats kept, an edited clip-art GIF kept as clip-art, and the background
// and panorama resolution test.
#include "main_window_fixture.h"

#include "app/folders.h"
#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "editor/browser_file_commands.h"
#include "imaging/picture_document.h"
#include "imaging/placement/frm_picture_processor.h"
#include "imaging/thumbnail_folder.h"
#include "platform/files.h"
#include "support/gif_files.h"
#include "support/recording_dialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QTransform>

#include <turbojpeg.h>

namespace {

using namespace mainwindowtest;
using browserfiles::NewName;

TEST(BrowserFileRules, CopyNames) {
    const struct {
        const char* name;
        std::vector<const char*> taken;
        const char* copy;
    } cases[] = {
        {"beach.jpg", {"beach(0).jpg", "beach(1).jpg"}, "beach(2).jpg"},
        {"beach(0).jpg", {"beach(0).jpg"}, "beach(1).jpg"},
        {"beach(7).jpg", {}, "beach(0).jpg"},
        {"beach(12).jpg", {}, "beach(0).jpg"},
        {"beach(123).jpg", {}, "beach(123)(0).jpg"},
        {"beach(a).jpg", {}, "beach(a)(0).jpg"},
        {"a.b.jpg", {}, "a(0).b.jpg"},
        {"(5).jpg", {}, "(5)(0).jpg"},
        {"(12).jpg", {}, "(0).jpg"},
        {"IMG_0012.JPG", {}, "IMG_0012(0).JPG"},
        {"noext", {}, "noext(0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSet<QString> taken;
        for (const char* t : c.taken) taken << QString::fromLatin1(t);
        EXPECT_EQ(browserfiles::CopyName(QString::fromLatin1(c.name), [&](const QString& n) { return taken.contains(n); }),
                  QString::fromLatin1(c.copy));
    }
    EXPECT_EQ(browserfiles::CopyName(QStringLiteral("a.jpg"), [](const QString&) { return true; }), QString());
}

TEST(BrowserFileRules, NewNames) {
    const auto exists = [](const QString& n) { return n == QStringLiteral("taken.jpg"); };
    const struct {
        const char* answer;
        NewName result;
    } cases[] = {
        {"", NewName::Unchanged},          {"beach.jpg", NewName::Unchanged},   {"Beach.jpg", NewName::Accepted},
        {"taken.jpg", NewName::Taken},     {"beach", NewName::Accepted},        {"a/b.jpg", NewName::BadCharacter},
        {"a\\b.jpg", NewName::BadCharacter}, {"a:b", NewName::BadCharacter},    {"a*b", NewName::BadCharacter},
        {"a?b", NewName::BadCharacter},    {"a\"b", NewName::BadCharacter},     {"a<b", NewName::BadCharacter},
        {"a>b", NewName::BadCharacter},    {"a|b", NewName::BadCharacter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(browserfiles::CheckNewName(QStringLiteral("beach.jpg"), QString::fromLatin1(c.answer), exists), c.result);
    }
}

TEST(BrowserFileRules, ResolutionAndSpreads) {
    EXPECT_TRUE(browserfiles::LargeEnough(30.1, 21.4, 200, 2371, 1686));
    EXPECT_FALSE(browserfiles::LargeEnough(30.1, 21.4, 200, 2370, 1686));
    EXPECT_FALSE(browserfiles::LargeEnough(30.1, 21.4, 200, 1686, 2371)); // compared unturned
    EXPECT_EQ(browserfiles::RequiredPixels(30.1, 21.4, 200).lWidth, 2371);
    EXPECT_EQ(browserfiles::RequiredPixels(30.1, 21.4, 200).lHeight, 1686);
    EXPECT_EQ(browserfiles::RequiredPixels(60.2, 21.4, 200).lWidth, 4741);
    EXPECT_FALSE(browserfiles::LargeEnough(60.2, 21.4, 200, 4740, 1686));
    EXPECT_TRUE(browserfiles::LargeEnough(60.2, 21.4, 200, 4741, 1686));
    const struct {
        int page;
        const char* cover;
        int left;
    } spreads[] = {{2, "W", 2}, {3, "W", 2}, {4, "W", 4}, {4, "SP", 3}, {3, "SP", 3}, {1, "SP", 1}, {2, "SP", 1}};
    for (const auto& s : spreads)
        EXPECT_EQ(browserfiles::SpreadLeftPage(int16_t(s.page), QString::fromLatin1(s.cover)), s.left) << s.page << s.cover;
}

// A JPEG of flat 8x8 blocks, all colours different, unsubsampled: every decoder gives its pixels
// exactly, so a lossless turn can be compared pixel for pixel.
QByteArray blockJpeg(int width, int height) {
    QImage img(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) img.setPixel(x, y, qRgb(40 + (x / 8) * 50, 30 + (y / 8) * 90, 200 - (x / 8) * 20));
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(tj, img.constBits(), width, int(img.bytesPerLine()), height, TJPF_RGB, &out, &size, TJSAMP_444, 95, 0);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    tjFree(out);
    tjDestroy(tj);
    return bytes;
}

// An APP1 block with an IFD0 orientation, right after the start marker.
QByteArray withOrientation(const QByteArray& jpeg, int orientation) {
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\0", 2);                                            // one entry
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8) + char(orientation) + QByteArray(3, '\0');
    tiff += QByteArray(4, '\0');                                                // no next IFD
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(body.size()) + 2;
    return jpeg.left(2) + QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + body + jpeg.mid(2);
}

QImage decoded(const QByteArray& bytes) {
    QImage img;
    img.loadFromData(bytes);
    return img.convertToFormat(QImage::Format_RGB32);
}

// A camera's JPEG of the picture `shown`, stored turned as the orientation says and tagged with it:
// the EXIF block holds the orientation, the date taken and, at its end, a preview of the stored
// pixels 160 pixels on its longer side, and after it what `after` holds.
QByteArray cameraJpeg(const QImage& shown, int orientation, const QByteArray& after = {}) {
    // The stored pixels: the picture shown turned by the degrees and then mirrored left to right.
    const struct {
        int degrees;
        bool mirrored;
    } stand[9] = {{}, {0, false}, {0, true}, {180, false}, {180, true}, {90, true}, {-90, false}, {-90, true}, {90, false}};
    QImage stored = shown.transformed(QTransform().rotate(stand[orientation].degrees));
    if (stand[orientation].mirrored) stored = stored.mirrored(true, false);
    const QByteArray preview =
        modImageKit::EncodeJpeg(stored.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32), 80);
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto u16 = [&](uint32_t v) { tiff += char(v & 0xFF); tiff += char((v >> 8) & 0xFF); };
    const auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
    const auto entry = [&](uint32_t tag, uint32_t type, uint32_t count, uint32_t value) { u16(tag); u16(type); u32(count); u32(value); };
    u16(2);                                        // IFD0 at 8
    entry(0x0112, 3, 1, uint32_t(orientation));
    entry(0x0132, 2, 20, 38);                      // the date, after the IFD
    u32(58);                                       // IFD1
    tiff += QByteArray("2026:07:14 10:30:00\0", 20);
    u16(2);                                        // IFD1 at 58: the preview at 88
    entry(0x0201, 4, 1, 88);
    entry(0x0202, 4, 1, uint32_t(preview.size()));
    u32(0);
    tiff += preview + after;
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(body.size()) + 2;
    const QByteArray jpeg = modImageKit::EncodeJpeg(stored.convertToFormat(QImage::Format_RGB32), 85);
    return jpeg.left(2) + QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + body + jpeg.mid(2);
}

// Grey with a red block in the top left corner, a quarter of each side.
QImage redCornered(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(128, 128, 128));
    for (int y = 0; y < h / 4; ++y)
        for (int x = 0; x < w / 4; ++x) img.setPixel(x, y, qRgb(230, 20, 20));
    return img;
}

// The corner of a picture that is red: "top left", "top right", "bottom left", "bottom right", or
// what was found when it is not exactly one.
std::string redCorner(const QImage& img) {
    if (img.isNull()) return "no picture";
    const int w = img.width(), h = img.height();
    const struct {
        const char* name;
        QPoint at;
    } corners[] = {{"top left", {w / 8, h / 8}},
                   {"top right", {w - 1 - w / 8, h / 8}},
                   {"bottom left", {w / 8, h - 1 - h / 8}},
                   {"bottom right", {w - 1 - w / 8, h - 1 - h / 8}}};
    std::string found;
    for (const auto& c : corners) {
        const QRgb p = img.pixel(c.at);
        if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90) found += found.empty() ? c.name : std::string(" and ") + c.name;
    }
    return found.empty() ? "none" : found;
}

// A preview that does not end the EXIF block cannot be made again in its place: it is unlinked, so
// that the thumbnail is decoded from the turned picture; the rest of the block stays.
TEST(BrowserFileRules, APreviewThatCannotBeMadeAgainIsUnlinked) {
    const QByteArray jpeg = cameraJpeg(redCornered(320, 240), 6, QByteArray(16, '\0'));
    ASSERT_FALSE(modImageKit::ReadExifPreview(jpeg).Jpeg.isEmpty());
    const QByteArray turned = browserfiles::TurnJpegLossless(jpeg, browserfiles::Turn::Rotate1);
    ASSERT_FALSE(turned.isEmpty());
    EXPECT_TRUE(modImageKit::ReadExifPreview(turned).Jpeg.isEmpty());
    EXPECT_TRUE(turned.contains("2026:07:14 10:30:00"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("turned.jpg"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(turned);
    f.close();
    const modImageKit::Thumbnail thumb = modImageKit::MakeThumbnail(path, QSize(160, 160));
    EXPECT_EQ(thumb.Source, modImageKit::ThumbnailSource::Decoded);
    EXPECT_EQ(thumb.Image.size(), QSize(120, 160));
    EXPECT_EQ(redCorner(thumb.Image), "top right");
}

class BrowserFileCommandsTest : public MainWindowTest {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList listed(frmVendaro& main) const {
        QStringList names;
        for (int i = 1; i <= main.IkThumb1->Count(); ++i) names << main.IkThumb1->FileNameOf(i);
        return names;
    }
    frmVendaro& showFolder(const QString& current) {
        frmVendaro& main = loadSized();
        main.SetFolderView(dir.path());
        main.IkThumb1->SetFileName(current);
        testsupport::Dialogs().shown.clear();
        return main;
    }
    // A refill forgets the current thumbnail: each command is given its file again.
    void selectNamed(frmVendaro& main, const QString& name) {
        for (int i = 1; i <= main.IkThumb1->Count(); ++i)
            if (main.IkThumb1->FileNameOf(i) == name) return main.IkThumb1->Select(i);
        ADD_FAILURE() << "not listed: " << name.toStdString();
    }
    int boxesWith(const QString& part) const {
        int n = 0;
        for (const auto& d : testsupport::Dialogs().shown) n += d.prompt.contains(part) ? 1 : 0;
        return n;
    }
};

TEST_F(BrowserFileCommandsTest, CopyRenameAndDeleteRefillThePane) {
    const QByteArray jpeg = blockJpeg(16, 16);
    write(QStringLiteral("beach.jpg"), jpeg);
    write(QStringLiteral("beach(0).jpg"), jpeg);
    frmVendaro& main = showFolder(QStringLiteral("beach.jpg"));
    main.Menu(QStringLiteral("mnuCopyFigure"))->Click();
    EXPECT_EQ(read(QStringLiteral("beach(1).jpg")), jpeg);
    EXPECT_TRUE(listed(main).contains(QStringLiteral("beach(1).jpg")));

    // A bad character and a taken name are refused and asked again; then the file is renamed.
    auto& d = testsupport::Dialogs();
    d.textAnswers = {QStringLiteral("a?b.jpg"), QStringLiteral("beach(0).jpg"), QStringLiteral("sea.jpg")};
    main.IkThumb1->SetFileName(QStringLiteral("beach.jpg"));
    main.Menu(QStringLiteral("mnuRenmFig"))->Click();
    EXPECT_TRUE(d.textAnswers.empty());
    EXPECT_EQ(boxesWith(modGlobal::GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("FileExists"))), 1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("beach.jpg"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("sea.jpg"))));
    EXPECT_TRUE(listed(main).contains(QStringLiteral("sea.jpg")));
    EXPECT_FALSE(listed(main).contains(QStringLiteral("beach.jpg")));

    // Delete: No keeps the file, Yes removes it, read-only or not.
    QFile(path(QStringLiteral("sea.jpg"))).setPermissions(QFileDevice::ReadOwner);
    main.IkThumb1->SetFileName(QStringLiteral("sea.jpg"));
    d.msgBoxAnswers = {platform::vbNo};
    main.Menu(QStringLiteral("mnuDelFig"))->Click();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("sea.jpg"))));
    d.msgBoxAnswers = {platform::vbYes};
    main.Menu(QStringLiteral("mnuDelFig"))->Click();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("sea.jpg"))));
    EXPECT_FALSE(listed(main).contains(QStringLiteral("sea.jpg")));
    EXPECT_TRUE(errors.empty());
}

// Lossless: the picture as shown (orientation 6 here) comes out turned pixel for pixel.
TEST_F(BrowserFileCommandsTest, AJpegIsTurnedAndMirroredLosslesslyAsItIsShown) {
    const QByteArray original = withOrientation(blockJpeg(32, 16), 6);
    ASSERT_EQ(browserfiles::ExifOrientation(original), 6);
    write(QStringLiteral("a.jpg"), original);
    write(QStringLiteral("b.jpg"), original);
    frmVendaro& main = showFolder(QStringLiteral("a.jpg"));
    const auto shown = [&] { return modImageKit::ReadPicture(path(QStringLiteral("a.jpg"))); };
    const QImage before = shown();
    ASSERT_EQ(before.size(), QSize(16, 32));

    // One selected thumbnail (not the current one): the current file is turned.
    main.IkThumb1->Select(2);
    main.IkThumb1->SetFileName(QStringLiteral("a.jpg"));
    ASSERT_TRUE(main.IkThumb1->Selected(2));
    main.Menu(QStringLiteral("mnuRotate1"))->Click();
    EXPECT_EQ(shown(), before.transformed(QTransform().rotate(90)));
    EXPECT_EQ(read(QStringLiteral("b.jpg")), original);

    selectNamed(main, QStringLiteral("a.jpg"));
    main.Menu(QStringLiteral("mnuRotate2"))->Click();
    EXPECT_EQ(shown(), before);
    main.IkThumb1->SetFileName(QStringLiteral("a.jpg"));
    main.Menu(QStringLiteral("mnuMirror1"))->Click();
    EXPECT_EQ(shown(), before.mirrored(true, false));
    main.IkThumb1->SetFileName(QStringLiteral("a.jpg"));
    main.Menu(QStringLiteral("mnuMirror2"))->Click();
    EXPECT_EQ(shown(), before.mirrored(true, true));
    EXPECT_TRUE(errors.empty());
}

// Camera photos of every orientation, turned and mirrored from the pop-up: the picture shown, the
// preview the thumbnails are made from and the pane's thumbnail all show the red corner where the
// user's command put it; the date taken stays. A size of whole blocks is turned losslessly, the
// other one decoded and encoded.
TEST_F(BrowserFileCommandsTest, EveryOrientationTurnsAsItIsShownWithItsPreviewRenewed) {
    const struct {
        const char* menu;
        bool sidesSwap;
        const char* corner;
    } commands[] = {
        {"mnuRotate1", true, "top right"},
        {"mnuRotate2", true, "bottom left"},
        {"mnuMirror1", false, "top right"},
        {"mnuMirror2", false, "bottom left"},
    };
    const QSize sizes[] = {QSize(320, 240), QSize(328, 244)};
    const auto nameOf = [](int orientation, int command, const QSize& size) {
        return QStringLiteral("o%1_%2_%3.jpg").arg(orientation).arg(command).arg(size.width());
    };
    for (const QSize& size : sizes)
        for (int o = 1; o <= 8; ++o)
            for (int c = 0; c < 4; ++c) write(nameOf(o, c, size), cameraJpeg(redCornered(size.width(), size.height()), o));
    frmVendaro& main = showFolder(QString());
    for (const QSize& size : sizes)
        for (int o = 1; o <= 8; ++o)
            for (int c = 0; c < 4; ++c) {
                const QString name = nameOf(o, c, size);
                SCOPED_TRACE(name.toStdString() + " " + commands[c].menu);
                ASSERT_EQ(redCorner(modImageKit::ReadPicture(path(name))), "top left");
                selectNamed(main, name);
                main.Menu(QLatin1String(commands[c].menu))->Click();
                const QSize expected = commands[c].sidesSwap ? size.transposed() : size;
                const QImage shown = modImageKit::ReadPicture(path(name));
                EXPECT_EQ(shown.size(), expected);
                EXPECT_EQ(redCorner(shown), commands[c].corner);

                const modImageKit::Thumbnail thumb = modImageKit::MakeThumbnail(path(name), QSize(160, 160));
                EXPECT_EQ(thumb.Source, modImageKit::ThumbnailSource::ExifPreview);
                EXPECT_EQ(thumb.Image.width() > thumb.Image.height(), expected.width() > expected.height());
                EXPECT_EQ(redCorner(thumb.Image), commands[c].corner);

                const qsizetype at = listed(main).indexOf(name);
                ASSERT_GE(at, 0);
                const QImage pane = main.IkThumb1->ThumbnailOf(int(at) + 1);
                EXPECT_EQ(pane.width() > pane.height(), expected.width() > expected.height());
                EXPECT_EQ(redCorner(pane), commands[c].corner);

                EXPECT_TRUE(read(name).contains("2026:07:14 10:30:00"));
            }
    EXPECT_TRUE(errors.empty());
}

TEST_F(BrowserFileCommandsTest, TurnsWhereTheBlocksDoNotFitAndOtherFormats) {
    write(QStringLiteral("odd.jpg"), blockJpeg(30, 16)); // no whole number of blocks across
    QImage png(3, 2, QImage::Format_RGB32);
    png.fill(Qt::white);
    png.setPixel(0, 0, qRgb(255, 0, 0));
    QByteArray pngBytes;
    QBuffer buffer(&pngBytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    write(QStringLiteral("p.png"), pngBytes);
    frmVendaro& main = showFolder(QStringLiteral("odd.jpg"));
    main.IkThumb1->Select(1);
    main.Menu(QStringLiteral("mnuRotate1"))->Click();
    EXPECT_EQ(decoded(read(QStringLiteral("odd.jpg"))).size(), QSize(16, 30));
    // The pane lists no PNG files; the mirror works on the file the pop-up was opened on.
    main.IkThumb1->SetFileName(QStringLiteral("p.png"));
    main.Menu(QStringLiteral("mnuMirror1"))->Click();
    const QByteArray turned = read(QStringLiteral("p.png"));
    EXPECT_TRUE(turned.startsWith("\x89PNG"));
    const QImage back = decoded(turned);
    EXPECT_EQ(back.size(), QSize(3, 2));
    EXPECT_EQ(back.pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_TRUE(errors.empty());
}

// A clip-art GIF edited from the clip-art tab is saved over itself as a GIF with its transparency:
// the tab lists it and shows it edited, and the program reads it edited.
TEST_F(BrowserFileCommandsTest, AnEditedClipartGifStaysTheClipartTheTabLists) {
    frmVendaro& main = loadSized();
    const QString library = platform::NativePath(modGlobal::sDataFolder) + QStringLiteral("Cliparts/Shapes");
    QDir().mkpath(library);
    const int w = 40, h = 20;
    const QRgb red = qRgb(220, 30, 30);
    std::vector<uint8_t> pixels(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[size_t(y * w + x)] = x < w / 2 ? 1 : 0; // red left, clear right
    const QString gif = library + QStringLiteral("/Flag.gif");
    writeFile(gif, testsupport::IndexedGif(w, h, {qRgb(0, 0, 0), red}, pixels, true));
    main.SetFolderView(dir.path()); // a picture folder without it
    main.SetClipartFolder(library);
    main.TabStrip2->SetSelectedItem(main.TabStrip2->Tabs()(QStringLiteral("tab2")));
    ASSERT_EQ(listed(main), QStringList{QStringLiteral("Flag.gif")});
    main.IkThumb1->SetFileName(QStringLiteral("Flag.gif"));

    main.Menu(QStringLiteral("mnuEditFigure"))->Click();
    frmPictureProcessor& editor = frmPictureProcessor::Instance();
    ASSERT_TRUE(editor.IsLoaded());
    editor.cmdMirror1->SetValue(true);
    editor.cmdOK_Click();
    EXPECT_FALSE(editor.IsLoaded());

    EXPECT_EQ(QDir(library).entryList(QDir::Files | QDir::NoDotAndDotDot).filter(QStringLiteral("Flag")), QStringList{QStringLiteral("Flag.gif")});
    EXPECT_TRUE(platform::ReadFileBytes(gif).startsWith("GIF8"));
    const QImage shown = modImageKit::ReadPicture(gif);
    ASSERT_EQ(shown.size(), QSize(w, h));
    EXPECT_EQ(qAlpha(shown.pixel(5, 10)), 0) << "the left half is clear now";
    EXPECT_EQ(shown.pixel(w - 6, 10), red);
    ASSERT_EQ(listed(main), QStringList{QStringLiteral("Flag.gif")});
    const QImage thumb = main.IkThumb1->ThumbnailOf(1);
    ASSERT_FALSE(thumb.isNull());
    const QRgb right = thumb.pixel(thumb.width() * 7 / 8, thumb.height() / 2), left = thumb.pixel(thumb.width() / 8, thumb.height() / 2);
    EXPECT_TRUE(qRed(right) > 180 && qGreen(right) < 90 && qAlpha(right) == 255) << std::hex << right;
    EXPECT_FALSE(qRed(left) > 180 && qGreen(left) < 90 && qAlpha(left) == 255) << std::hex << left;
    EXPECT_TRUE(errors.empty());
}

TEST_F(BrowserFileCommandsTest, BackgroundAndPanoramaNeedTheirPixels) {
    QImage img(2370, 1686, QImage::Format_RGB32);
    img.fill(Qt::gray);
    write(QStringLiteral("small.jpg"), modImageKit::EncodeJpeg(img, 50));
    frmVendaro& main = showFolder(QStringLiteral("small.jpg"));
    modGlobal::iPageWidthMM = 301;
    modGlobal::iPageHeightMM = 214;
    modGlobal::iDPI = 200;
    main.Menu(QStringLiteral("mnuAddBackground"))->Click();
    ASSERT_EQ(testsupport::Dialogs().shown.size(), 1);
    const auto& box = testsupport::Dialogs().shown.front();
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("2371x1686"))) << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("2370x1686")));
    EXPECT_EQ(box.style & 0x70, platform::vbInformation);
    // The same picture is the page's width, but far from a spread's.
    EXPECT_EQ(browserfiles::ResolutionMessage(true, 60.2, 21.4, 200, 2370, 1686).contains(QStringLiteral("4741x1686")), true);
}

TEST_F(BrowserFileCommandsTest, ThePanoramaClearsEachPageAfterItsOwnQuestion) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Pano"), writeAlbum(QStringLiteral("Pano"), QStringLiteral("24A4"), QStringLiteral("W"), 4)));
    QImage img(4741, 1686, QImage::Format_RGB32);
    img.fill(Qt::gray);
    write(QStringLiteral("wide.jpg"), modImageKit::EncodeJpeg(img, 30));
    main.SetFolderView(dir.path());
    main.IkThumb1->SetFileName(QStringLiteral("wide.jpg"));
    modGlobal::iPageWidthMM = 301;
    modGlobal::iPageHeightMM = 214;
    modGlobal::iDPI = 200;
    modGlobal::iCurPage = 3;
    const auto texts = [](int page) {
        pugi::xml_node p = modGlobal::domAlbum.documentElement().first_child();
        for (int k = 1; k < page; ++k) p = p.next_sibling();
        return int(std::distance(p.children("TEXT").begin(), p.children("TEXT").end()));
    };
    auto& d = testsupport::Dialogs();
    const QString question = modGlobal::GetFromINI(QStringLiteral("frmVendaro"), QStringLiteral("Warning2"));
    d.shown.clear();
    d.msgBoxAnswers = {platform::vbNo};
    main.Menu(QStringLiteral("mnuAddPanoramPic"))->Click();
    EXPECT_EQ(boxesWith(question), 1);
    EXPECT_EQ(texts(2) + texts(3), 2); // refused: neither page cleared
    EXPECT_EQ(modGlobal::iCurPage, 3);

    d.shown.clear();
    d.msgBoxAnswers = {platform::vbYes, platform::vbYes};
    main.Menu(QStringLiteral("mnuAddPanoramPic"))->Click();
    EXPECT_EQ(boxesWith(question), 2) << "one question per page";
    EXPECT_EQ(texts(2) + texts(3), 0);
    EXPECT_EQ(texts(1) + texts(4), 2);
    EXPECT_EQ(modGlobal::iCurPage, 3);
}

// In the page view the panorama clears the page shown and the page beside it: the one shown is
// built again in the page view, the other in the overview, neither keeping the frames it had.
TEST_F(BrowserFileCommandsTest, ThePanoramaInThePageViewLeavesNoFrameOfTheClearedPagesOnScreen) {
    frmVendaro& main = loadSized();
    ASSERT_TRUE(open(QStringLiteral("Pano"), writeAlbum(QStringLiteral("Pano"), QStringLiteral("24A4"), QStringLiteral("W"), 4)));
    QImage img(4741, 1686, QImage::Format_RGB32);
    img.fill(Qt::gray);
    write(QStringLiteral("wide.jpg"), modImageKit::EncodeJpeg(img, 30));
    main.SetFolderView(dir.path());
    main.IkThumb1->SetFileName(QStringLiteral("wide.jpg"));
    modGlobal::iCurPage = 3;
    main.TabStrip1->SetSelectedItem(main.TabStrip1->Tabs()(QStringLiteral("tab2")));
    ASSERT_EQ(modGlobal::iCurPage, 3);
    modGlobal::iPageWidthMM = 301;
    modGlobal::iPageHeightMM = 214;
    modGlobal::iDPI = 200;
    const int page2 = modGlobal::iMaxTxt + 1, page3 = 2 * modGlobal::iMaxTxt + 1; // their first texts
    ASSERT_TRUE(main.txtPage.Exists(page3));
    const double shownWidth = main.frmPage(3).Width();
    errors.clear();

    testsupport::Dialogs().msgBoxAnswers = {platform::vbYes, platform::vbYes};
    main.Menu(QStringLiteral("mnuAddPanoramPic"))->Click();
    for (int nr : {2, 3}) EXPECT_TRUE(modGlobal::ChildAt(modGlobal::domAlbum.documentElement(), nr - 1).first_child().empty()) << nr;
    EXPECT_FALSE(main.txtPage.Exists(page2));
    EXPECT_FALSE(main.txtPage.Exists(page3));
    EXPECT_EQ(modGlobal::iCurPage, 3);
    EXPECT_DOUBLE_EQ(main.frmPage(3).Width(), shownWidth) << "page 3 is still the page shown";
    EXPECT_TRUE(main.frmPage(3).Enabled());
    for (const auto& e : errors) ADD_FAILURE() << e.number << ' ' << e.location.toStdString();
}

} // namespace
