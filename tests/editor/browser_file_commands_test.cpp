// The thumbnail pop-up's file commands on the real main window: numbered copies, new names,
// deleting, lossless turns of JPEG files, other formats kept, and the background and panorama
// resolution test.
#include "main_window_fixture.h"

#include "app/settings_state.h"
#include "app/ui_texts.h"
#include "document/album_documents.h"
#include "document/album_spec.h"
#include "editor/browser_file_commands.h"
#include "imaging/picture_document.h"
#include "support/recording_dialogs.h"

#include <QBuffer>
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

TEST_F(BrowserFileCommandsTest, AJpegIsTurnedAndMirroredLosslessly) {
    const QByteArray original = withOrientation(blockJpeg(32, 16), 6);
    ASSERT_EQ(browserfiles::ExifOrientation(original), 6);
    write(QStringLiteral("a.jpg"), original);
    write(QStringLiteral("b.jpg"), original);
    frmVendaro& main = showFolder(QStringLiteral("a.jpg"));
    const QImage before = decoded(original);

    // One selected thumbnail (not the current one): the current file is turned.
    main.IkThumb1->Select(2);
    main.IkThumb1->SetFileName(QStringLiteral("a.jpg"));
    ASSERT_TRUE(main.IkThumb1->Selected(2));
    main.Menu(QStringLiteral("mnuRotate1"))->Click();
    const QByteArray turned = read(QStringLiteral("a.jpg"));
    EXPECT_EQ(decoded(turned), before.transformed(QTransform().rotate(90)));
    EXPECT_EQ(browserfiles::ExifOrientation(turned), 1);
    EXPECT_EQ(read(QStringLiteral("b.jpg")), original);

    selectNamed(main, QStringLiteral("a.jpg"));
    main.Menu(QStringLiteral("mnuRotate2"))->Click();
    EXPECT_EQ(decoded(read(QStringLiteral("a.jpg"))), before);
    main.IkThumb1->SetFileName(QStringLiteral("a.jpg"));
    main.Menu(QStringLiteral("mnuMirror1"))->Click();
    EXPECT_EQ(decoded(read(QStringLiteral("a.jpg"))), before.mirrored(true, false));
    main.IkThumb1->SetFileName(QStringLiteral("a.jpg"));
    main.Menu(QStringLiteral("mnuMirror2"))->Click();
    EXPECT_EQ(decoded(read(QStringLiteral("a.jpg"))), before.mirrored(true, true));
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
