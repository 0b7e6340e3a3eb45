// Reading and writing the picture of a document: loading with its one message, the formats and the
// EXIF orientation, the decoder's own scaling, and the JPEG and GIF files written.
#include "image_kit_fixture.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/gif.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstddef>
#include <functional>
#include <set>

namespace {

using namespace imagekittest;
using modImageKit::PictureDocument;

// The bytes of a literal without its closing NUL, counted by the compiler (the literals hold NULs).
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N]) {
    // The explicit length matters: "Exif\0\0" has N = 7 and yields six bytes, while a constructor
    // that looks for the closing NUL would stop after four.
    return QByteArray(literal, qsizetype(N - 1));
}

// True only if the file opened and took the full length. Opening for writing cuts off old content,
// so a second call on a path replaces it. The folder must exist already. The file closes when f
// leaves scope, so a reader started after the call finds the bytes on disk.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Four flat quarters, so that JPEG's losses never blur which corner is which.
QImage Quarters(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    const QRgb colours[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    // The lower half adds 2 and the right half adds 1 to the index, so the table reads top-left,
    // top-right, bottom-left, bottom-right. That is the order Corners() reports, and an unturned
    // picture gives "RGBW".
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, colours[(y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0)]);
    return img;
}

// The JPEG with an APP1 EXIF block naming only the orientation, right after its start marker.
QByteArray WithOrientation(const QByteArray& jpeg, int orientation) {
    // Offsets inside the TIFF part count from its "II", not from the "Exif" prefix. The eight
    // header bytes therefore end exactly where the directory begins.
    QByteArray exif = Bytes("Exif\0\0");
    exif += Bytes("II*\0\x08\0\0\0");             // little-endian TIFF, IFD at 8
    exif += Bytes("\x01\0");                      // one entry
    exif += Bytes("\x12\x01\x03\0\x01\0\0\0");    // 0x0112, SHORT, count 1
    // A SHORT fills only the first two bytes of the four-byte value field. In little-endian order
    // the orientation is the first byte and the other three are zero.
    exif += char(orientation) + Bytes("\0\0\0");  // its value
    exif += Bytes("\0\0\0\0");                    // no next IFD
    // The segment length counts its own two bytes but not the marker. Here the block is 6 + 8 + 2
    // + 8 + 4 + 4 = 32 bytes, so 34 is written, high byte first as JPEG wants it, although the
    // TIFF inside is little-endian.
    const int length = int(exif.size()) + 2;
    QByteArray app1 = Bytes("\xFF\xE1");
    app1 += char(length >> 8);
    app1 += char(length & 0xFF);
    return jpeg.left(2) + app1 + exif + jpeg.mid(2);
}

// Which colour a corner has: the strongest channel, white when all are high.
char Named(QRgb p) {
    // White has to be asked first, since it would also pass the red check below. The limit of 200
    // leaves room for JPEG losses, and a colour with no channel above it shows up as '?' in the
    // failed comparison.
    if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200) return 'W';
    if (qRed(p) > 200) return 'R';
    if (qGreen(p) > 200) return 'G';
    if (qBlue(p) > 200) return 'B';
    return '?';
}

// The program folder whose UI text file the messages come from, for the scope of a test.
struct ProgramFolder {
    // The destructor sets an empty path and does not bring back an earlier one, so two of these
    // must not be nested in the hope of returning to the outer folder.
    explicit ProgramFolder(const QString& folder) { platform::SetAppPath(folder); }
    ~ProgramFolder() { platform::SetAppPath(QString()); }
};

QString Corners(const QImage& img) {
    // Samples one pixel in from the edges: a 32 x 16 picture is read at x = 1 and 30, y = 1 and
    // 14. The picture needs at least two pixels each way, or the coordinates fall outside it.
    const int r = img.width() - 2, b = img.height() - 2;
    return QString(QChar(Named(img.pixel(1, 1)))) + QChar(Named(img.pixel(r, 1))) + QChar(Named(img.pixel(1, b))) +
           QChar(Named(img.pixel(r, b)));
}

TEST_F(ImageKitTest, LoadingGivesThePictureOrEmptiesTheDocumentWithTheMessage) {
    const QString good = Path("good.png");
    ASSERT_TRUE(Noise(30, 20).save(good));
    const QString broken = Path("broken.jpg");
    // The start is that of a real JPEG, so the file is recognised by its first bytes and the
    // failure comes from decoding what follows.
    ASSERT_TRUE(WriteBytes(broken, Bytes("\xFF\xD8\xFF\xE0 not a picture")));

    PictureDocument doc;
    modImageKit::LoadFile(good, doc);
    EXPECT_EQ(doc.Image, Noise(30, 20));
    EXPECT_EQ(doc.FileName, good);
    EXPECT_TRUE(Shown().isEmpty());

    modImageKit::LoadFile(QString(), doc);
    EXPECT_EQ(doc.Image, Noise(30, 20)) << "an empty name keeps the old picture";
    EXPECT_EQ(doc.FileName, good);

    for (const QString& bad : {Path("missing.jpg"), broken}) {
        // Clearing the recorded messages lets the count of 1 below hold for both passes. The good
        // file is loaded again first, so that an empty document can only come from the bad load.
        testsupport::Dialogs().Reset();
        modImageKit::LoadFile(good, doc);
        modImageKit::LoadFile(bad, doc);
        EXPECT_FALSE(doc.HasPicture()) << "the old picture is not put back: " << bad.toStdString();
        // The name changes even though the load failed: the document then names the bad file and
        // holds no picture.
        EXPECT_EQ(doc.FileName, bad);
        ASSERT_EQ(Shown().size(), 1) << bad.toStdString();
        EXPECT_EQ(Shown()[0].prompt, "Error loading image file '" + bad + "'.");
        EXPECT_EQ(Shown()[0].title, "Brand");
        EXPECT_EQ(Shown()[0].style, platform::vbCritical | platform::vbOKOnly);
    }
}

TEST_F(ImageKitTest, ReloadBringsBackWhatBrightnessCutOff) {
    QImage img(4, 1, QImage::Format_RGB32);
    const QRgb levels[4] = {qRgb(250, 10, 128), qRgb(0, 255, 30), qRgb(240, 240, 240), qRgb(5, 5, 5)};
    for (int x = 0; x < 4; ++x) img.setPixel(x, 0, levels[x]);
    const QString path = Path("levels.png");
    ASSERT_TRUE(img.save(path));

    PictureDocument doc;
    modImageKit::LoadFile(path, doc);
    modImageKit::SetBrightness(doc, 25);
    // The second call works on values already cut off by the first. Red 250 goes to 275, is held
    // at 255 and ends at 230, while 10 goes to 35 and returns to 10. Only channels above 230 lose
    // anything here.
    modImageKit::SetBrightness(doc, -25);
    EXPECT_EQ(doc.Image.pixel(0, 0), qRgb(230, 10, 128)) << "255 stays 255 - 25";
    EXPECT_EQ(doc.Image.pixel(1, 0), qRgb(0, 230, 30)) << "0 and 255 cut off";
    EXPECT_EQ(doc.Image.pixel(2, 0), qRgb(230, 230, 230));
    EXPECT_EQ(doc.Image.pixel(3, 0), qRgb(5, 5, 5)) << "30 up and down again";

    modImageKit::ReloadImage(doc);
    // QImage equality compares the pixel format too, so the reloaded picture is brought to the
    // format of the original before the two are compared.
    EXPECT_EQ(doc.Image.convertToFormat(QImage::Format_RGB32), img);

    PictureDocument empty;
    // A name without a picture is set by hand, pointing at a file that could be read. The document
    // staying empty shows that the reload checks for a picture before it goes to the file.
    empty.FileName = path;
    modImageKit::ReloadImage(empty);
    EXPECT_FALSE(empty.HasPicture()) << "reload needs a picture shown";
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ImageKitTest, EveryReadableFormatLoadsAsAnEditableImage) {
    const QImage img = Noise(17, 9);
    QImage alpha(5, 4, QImage::Format_ARGB32);
    alpha.fill(qRgba(0, 0, 0, 0)); // TIFF keeps no colour under alpha 0
    alpha.setPixel(2, 2, qRgba(200, 100, 50, 255));
    const struct {
        const char* name;
        QImage picture;
        bool exact;
    } cases[] = {{"a.png", img, true}, {"a.bmp", img, true}, {"a.tif", img, true}, {"a.gif", img, false},
                 {"alpha.png", alpha, true}, {"alpha.tif", alpha, true}};
    for (const auto& c : cases) {
        const QString path = Path(c.name);
        // Qt reads GIF but has no writer for it, so this one file comes from the kit's own
        // encoder. That encoder reduces the colours, which is why the case is marked as not exact
        // and only its size and format are checked.
        const bool saved = QString(c.name).endsWith(".gif")
                               ? WriteBytes(path, modImageKit::EncodeGifWhiteTransparent(c.picture))
                               : c.picture.save(path);
        ASSERT_TRUE(saved) << c.name << ": no writer for " << QImageWriter::supportedImageFormats().join(' ').toStdString();
        PictureDocument doc;
        modImageKit::LoadFile(path, doc);
        ASSERT_TRUE(doc.HasPicture()) << c.name;
        EXPECT_EQ(doc.Image.size(), c.picture.size()) << c.name;
        // Whether the source has an alpha channel decides between two 32-bit formats. Palette
        // files such as the GIF must come out as 32-bit pixels too.
        EXPECT_EQ(doc.Image.format(), c.picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
            << c.name;
        if (c.exact) {
            EXPECT_EQ(doc.Image, c.picture.convertToFormat(doc.Image.format())) << c.name;
        }
    }
}

TEST_F(ImageKitTest, ExifOrientationTurnsTheJpegUpright) {
    // Stored 32 x 16: red, green above blue, white. Where the corners land, per orientation value.
    const QByteArray plain = modImageKit::EncodeJpeg(Quarters(32, 16), 95);
    ASSERT_FALSE(plain.isEmpty());
    // Values 1 to 4 keep the stored size, 5 to 8 swap width and height. For 6 the stored picture
    // turns a quarter clockwise: bottom-left blue moves to top-left, red to top-right, white to
    // bottom-left and green to bottom-right, hence "BRWG".
    const struct {
        int orientation;
        QSize size;
        const char* corners; // top-left, top-right, bottom-left, bottom-right
    } cases[] = {{1, {32, 16}, "RGBW"}, {2, {32, 16}, "GRWB"}, {3, {32, 16}, "WBGR"}, {4, {32, 16}, "BWRG"},
                 {5, {16, 32}, "RBGW"}, {6, {16, 32}, "BRWG"}, {7, {16, 32}, "WGBR"}, {8, {16, 32}, "GWRB"}};
    for (const auto& c : cases) {
        const QString path = Path(QStringLiteral("o%1.jpg").arg(c.orientation));
        ASSERT_TRUE(WriteBytes(path, WithOrientation(plain, c.orientation)));
        PictureDocument doc;
        modImageKit::LoadFile(path, doc);
        ASSERT_TRUE(doc.HasPicture()) << c.orientation;
        EXPECT_EQ(doc.Image.size(), c.size) << c.orientation;
        EXPECT_EQ(Corners(doc.Image), QString(c.corners)) << c.orientation;
    }
}

TEST_F(ImageKitTest, AJpegAskedForLessDecodesSmallerButCoversTheSize) {
    const QString path = Path("big.jpg");
    ASSERT_TRUE(WriteBytes(path, modImageKit::EncodeJpeg(Noise(800, 600), 80)));
    const QString turned = Path("turned.jpg");
    ASSERT_TRUE(WriteBytes(turned, WithOrientation(modImageKit::EncodeJpeg(Noise(800, 600), 80), 6)));
    // An unset size means the full picture. 200 x 150 is exactly a quarter of 800 x 600 and is met
    // exactly. 2000 x 10 asks for more width than there is, and the picture is not enlarged. For
    // the turned file the sizes are those of the upright picture, so 150 x 200 must be matched
    // against 600 x 800, not against the stored 800 x 600.
    const struct {
        QString file;
        QSize atLeast;
        QSize expected;
    } cases[] = {{path, {}, {800, 600}},          {path, {200, 150}, {200, 150}}, {path, {2000, 10}, {800, 600}},
                 {turned, {}, {600, 800}},        {turned, {150, 200}, {150, 200}}};
    for (const auto& c : cases) {
        PictureDocument doc;
        // The wish has to be in the document before the load, because the decoder picks its scale
        // while reading.
        doc.AtLeast = c.atLeast;
        modImageKit::LoadFile(c.file, doc);
        EXPECT_EQ(doc.Image.size(), c.expected) << c.file.toStdString() << " " << c.atLeast.width();
    }
}

TEST_F(ImageKitTest, SaveAsJpegKeepsThePictureForASecondName) {
    PictureDocument doc = DocumentOf(Quarters(64, 48));
    const QString first = Path("first.jpg"), second = Path("second.jpg");
    modImageKit::SaveAsJPEG(first, 75, doc);
    // Saving a second time from the same document works only because the first save left its
    // picture in place; SaveAsGIF, by contrast, empties the document.
    modImageKit::SaveAsJPEG(second, 100, doc);
    EXPECT_EQ(doc.Image, Quarters(64, 48));
    EXPECT_TRUE(Shown().isEmpty());
    for (const QString& f : {first, second}) {
        QImageReader reader(f);
        EXPECT_EQ(reader.format(), "jpeg") << f.toStdString();
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), QSize(64, 48)) << f.toStdString();
        EXPECT_EQ(Corners(back), "RGBW") << f.toStdString();
    }
    // Noise is used here because flat quarters compress to little at either quality, whereas fine
    // detail makes the file size follow the quality clearly.
    PictureDocument noisy = DocumentOf(Noise(64, 48));
    modImageKit::SaveAsJPEG(Path("q50.jpg"), 50, noisy);
    modImageKit::SaveAsJPEG(Path("q95.jpg"), 95, noisy);
    EXPECT_LT(QFile(Path("q50.jpg")).size(), QFile(Path("q95.jpg")).size()) << "the quality is passed on";

    const QString nowhere = Path("no/such/folder/x.jpg");
    modImageKit::SaveAsJPEG(nowhere, 75, doc);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, "Error saving JPEG file '" + nowhere + "'.");
    EXPECT_EQ(Shown()[0].style, platform::vbCritical | platform::vbOKOnly);
    // A failed save keeps the picture as well, so the user can try another name.
    EXPECT_EQ(doc.Image, Quarters(64, 48));
}

TEST_F(ImageKitTest, SaveAsGifWritesEightColoursWithWhiteTransparentAndEmptiesTheDocument) {
    // A clip-art: transparent background, a white eye, a near-white highlight and a colour ramp.
    QImage art(40, 30, QImage::Format_ARGB32);
    // Everything outside the rectangle drawn next stays at alpha 0. Both special pixels set
    // afterwards lie inside that rectangle, so their surroundings are opaque.
    art.fill(qRgba(0, 0, 0, 0));
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 35; ++x) art.setPixel(x, y, qRgba(8 * x, 255 - 8 * y, 100, 255));
    art.setPixel(10, 10, qRgba(255, 255, 255, 255));
    // At 250 in all channels this pixel is close enough to white that a careless reduction to
    // eight colours would merge the two, and it would then vanish with the transparent entry.
    art.setPixel(20, 20, qRgba(250, 250, 250, 255));
    PictureDocument doc = DocumentOf(art);
    const QString path = Path("art.gif");
    modImageKit::SaveAsGIF(path, doc);
    EXPECT_FALSE(doc.HasPicture());
    EXPECT_TRUE(Shown().isEmpty());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const platform::gif::GifRecords r = platform::gif::ParseGIF(bytes);
    ASSERT_EQ(r.Frames.size(), 1u);
    // A frame holds the index of its colour table, not the table itself, so the table is looked up
    // in the list of the whole file. The frame count is asserted first, as Frames[0] would
    // otherwise be read from an empty list.
    const platform::gif::ColorTable& table = r.ColorTables[size_t(r.Frames[0].ColorTable)];
    ASSERT_TRUE(r.Frames[0].Transparent);
    EXPECT_EQ(table.Colors[r.Frames[0].TransIndex], 0xFFFFFFu);
    const QImage back = platform::gif::PictureFromBytes(bytes).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), art.size());
    // Distinct values are collected with their alpha, so the transparent entry counts as one of
    // the eight.
    std::set<QRgb> used;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) used.insert(back.pixel(x, y));
    EXPECT_LE(used.size(), 8u);
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0) << "the transparent background";
    EXPECT_EQ(qAlpha(back.pixel(10, 10)), 0) << "white";
    EXPECT_EQ(qAlpha(back.pixel(20, 20)), 255) << "near-white keeps a colour of its own";
    EXPECT_EQ(qAlpha(back.pixel(30, 6)), 255);

    // An empty document is passed over in silence: no file appears and no message is shown.
    PictureDocument empty;
    modImageKit::SaveAsGIF(Path("empty.gif"), empty);
    EXPECT_FALSE(QFile::exists(Path("empty.gif")));
    EXPECT_TRUE(Shown().isEmpty());

    // A fresh document is needed, since the successful save above released the picture of the
    // first one.
    PictureDocument again = DocumentOf(art);
    const QString nowhere = Path("no/such/folder/x.gif");
    modImageKit::SaveAsGIF(nowhere, again);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, "Error saving GIF file '" + nowhere + "'.");
    EXPECT_FALSE(again.HasPicture()) << "released before the write, as a successful save";
}

TEST_F(ImageKitTest, TheColourReductionKeepsToItsCountAndAFlatPictureExact) {
    const QImage noise = Noise(64, 64);
    // The counts run from a single colour to the 256 an 8-bit index can address. The palette may
    // come out smaller than asked, but there must be one index per pixel: 64 x 64 = 4096.
    for (int colours : {1, 8, 24, 80, 256}) {
        const modImageKit::ReducedPicture r = modImageKit::ReduceColours(noise, colours);
        EXPECT_LE(int(r.Palette.size()), colours);
        EXPECT_EQ(r.Indices.size(), size_t(64 * 64));
    }
    // One flat grey must come back as exactly 128 in all channels, so neither averaging nor a
    // coarser colour grid may shift it. ToImage() rebuilds the picture from palette and indices,
    // and the comparison covers its format as well.
    QImage flat(9, 9, QImage::Format_RGB32);
    flat.fill(qRgb(128, 128, 128));
    EXPECT_EQ(modImageKit::ToImage(modImageKit::ReduceColours(flat, 80)), flat);
}

} // namespace

namespace {

TEST_F(ImageKitTest, APictureAboveQtsOwnAllocationLimitStillLoads) {
    // 8200 x 8200 in 32 bits is 269 MB, above the 256 MB Qt's readers allow by default.
    QImage big(8200, 8200, QImage::Format_RGB32);
    // A failed allocation gives a null image, which would make the rest meaningless. The side is
    // just past 8192, whose square times 4 bytes is exactly 256 MB.
    ASSERT_FALSE(big.isNull());
    big.fill(qRgb(10, 200, 30));
    // The last pixel differs from the fill, so finding it after the load shows that the rows were
    // decoded down to the end.
    big.setPixel(8199, 8199, qRgb(250, 0, 0));
    const QString path = Path("big.png");
    QImageWriter writer(path);
    // Light compression keeps the writing of so many pixels quick; PNG stays lossless at any
    // level.
    writer.setCompression(1);
    ASSERT_TRUE(writer.write(big));
    // Gives the 269 MB back before the loader allocates as much again.
    big = QImage();
    PictureDocument doc;
    modImageKit::LoadFile(path, doc);
    ASSERT_EQ(doc.Image.size(), QSize(8200, 8200));
    EXPECT_EQ(doc.Image.pixel(8199, 8199), qRgb(250, 0, 0));
    EXPECT_TRUE(Shown().isEmpty());
}

} // namespace

namespace {

// An edited picture written back never puts JPEG bytes under another format's name.
TEST_F(ImageKitTest, SavingBackKeepsTheFilesFormatOrWritesANewJpegBesideIt) {
    const QImage picture = Noise(20, 12);
    // Occupies the name that "taken.gif" would otherwise get, so that save has to move on to
    // "taken (2).jpg" instead of overwriting a file that belongs to another picture.
    ASSERT_TRUE(WriteBytes(Path("taken.jpg"), QByteArray("old")));
    // JPEG, TIFF, PNG and BMP are written under their own name, with its spelling kept, as
    // "Photo.JPEG" shows. GIF and WebP names lead to a JPEG beside them, and the returned name
    // tells the caller where the picture went.
    const struct {
        const char* file;
        const char* written;
        QByteArray format;
        bool exact;
    } cases[] = {{"photo.jpg", "photo.jpg", "jpeg", false}, {"Photo.JPEG", "Photo.JPEG", "jpeg", false},
                 {"scan.tif", "scan.tif", "tiff", true},    {"shot.png", "shot.png", "png", true},
                 {"old.bmp", "old.bmp", "bmp", true},       {"anim.gif", "anim.jpg", "jpeg", false},
                 {"taken.gif", "taken (2).jpg", "jpeg", false}, {"pic.webp", "pic.jpg", "jpeg", false}};
    for (const auto& c : cases) {
        PictureDocument doc = DocumentOf(picture);
        const QString written = modImageKit::SaveBack(Path(c.file), 95, doc);
        EXPECT_EQ(written, Path(c.written)) << c.file;
        QImageReader reader(Path(c.written));
        // The extension is ignored and the bytes decide the format. Otherwise a file with the
        // wrong content could be taken for what its name says.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), c.format) << c.file;
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), picture.size()) << c.file;
        // Only the lossless formats can be compared pixel by pixel; for JPEG the size has to do.
        if (c.exact) {
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture) << c.file;
        }
        EXPECT_EQ(doc.Image, picture) << "the picture stays: " << c.file;
    }
    EXPECT_FALSE(QFile::exists(Path("anim.gif"))) << "no file of the old name was made";
    // A stored name, as the browser hands over its files.
    PictureDocument stored = DocumentOf(picture);
    // The name goes in with backslashes and must come back with backslashes, while the file itself
    // is found under the ordinary path.
    const QString storedGif = Path("logo.gif").replace(u'/', u'\\');
    EXPECT_EQ(modImageKit::SaveBack(storedGif, 95, stored), Path("logo.jpg").replace(u'/', u'\\'));
    EXPECT_TRUE(QFile::exists(Path("logo.jpg")));
    EXPECT_TRUE(Shown().isEmpty());

    // From here on a message is expected, and its words come from the text file in this folder.
    // The saves above succeed and need none.
    const ProgramFolder shipped(QStringLiteral(RESOURCES_DIR));
    PictureDocument doc = DocumentOf(picture);
    const QString nowhere = Path("no/such/folder/x.png");
    // An empty name is the sign of failure, so a caller must check for it before storing the
    // result as the picture's new file.
    EXPECT_EQ(modImageKit::SaveBack(nowhere, 95, doc), QString());
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].prompt, "Error saving image file '" + nowhere + "'.");
}

// Writing a picture back in its own format is the program's own command: its failure speaks in the
// words of the UI text file, so that another language's file tells it in that language.
TEST_F(ImageKitTest, AFailedSaveBackIsToldInTheUiTextFilesWords) {
    QTemporaryDir program;
    ASSERT_TRUE(WriteBytes(program.filePath(QStringLiteral("Text.ini")),
                           "[frmVendaro]\r\nSaveBackFailed=Het bestand '%1' kon niet worden bewaard.\r\n"));
    // Declared after the temporary folder, so it is destroyed first: the program path is reset
    // before the folder it points to is deleted.
    const ProgramFolder translated(program.path());
    const QImage picture = Noise(20, 12);
    const QString nowhere = Path("no/such/folder/x.png"), nowhereGif = Path("no/such/folder/x.gif");
    // Both writers must take their words from the same entry, with %1 replaced by the full name
    // they were given. The lambdas refer to the local names and picture, which outlive the loop.
    const struct {
        const char* writer;
        std::function<QString(PictureDocument&)> save;
        QString file;
    } cases[] = {{"SaveBack", [&](PictureDocument& d) { return modImageKit::SaveBack(nowhere, 95, d); }, nowhere},
                 {"SaveBackGif", [&](PictureDocument& d) { return modImageKit::SaveBackGif(nowhereGif, d); }, nowhereGif}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        // Messages pile up across the two cases, so the count is compared with the one before the
        // call and the newest message is read.
        const qsizetype before = Shown().size();
        PictureDocument doc = DocumentOf(picture);
        EXPECT_EQ(c.save(doc), QString());
        ASSERT_EQ(Shown().size(), before + 1);
        EXPECT_EQ(Shown().last().prompt, "Het bestand '" + c.file + "' kon niet worden bewaard.");
    }
}

} // namespace

namespace {

// A reload that cannot read its file again has no message of its own: the error handler gets it.
TEST_F(ImageKitTest, AFailedReloadGoesToTheErrorHandlerAndLeavesTheDocumentEmpty) {
    struct Reported {
        int number;
        QString location;
    };
    std::vector<Reported> reported;
    struct Unhook {
        ~Unhook() { platform::SetErrorHandler({}); }
    } unhook; // before `reported` goes, whatever assertion ends the test
    // The handler only records number and place. It holds a reference to the local list, which is
    // why it must be taken off before that list is destroyed.
    platform::SetErrorHandler([&](const platform::ErrObject& e, const QString& where, long) {
        reported.push_back({e.Number, where});
    });
    const QString path = Path("gone.png");
    // The two ways to spoil the file lead to different numbers: a missing file is reported as not
    // found, while one that is there but holds plain text is reported as an invalid picture.
    const struct {
        const char* how;
        std::function<void()> spoil;
        int number;
    } cases[] = {{"removed", [&] { QFile::remove(path); }, platform::errFileNotFound},
                 {"overwritten", [&] { WriteBytes(path, "no picture"); }, platform::errInvalidPicture}};
    for (const auto& c : cases) {
        reported.clear();
        // Writes a good file anew for both cases, since the previous one was removed or
        // overwritten.
        ASSERT_TRUE(Noise(8, 8).save(path));
        PictureDocument doc;
        modImageKit::LoadFile(path, doc);
        ASSERT_TRUE(doc.HasPicture());
        // The file is spoiled only after a successful load. ReloadImage() does nothing for a
        // document without a picture, so the failure has to strike while one is held.
        c.spoil();
        modImageKit::ReloadImage(doc);
        EXPECT_FALSE(doc.HasPicture()) << c.how;
        ASSERT_EQ(reported.size(), 1u) << c.how;
        EXPECT_EQ(reported[0].number, c.number) << c.how;
        EXPECT_EQ(reported[0].location, "modImageKit:ReloadImage");
    }
    // LoadFile() shows a message for a bad file, whereas a failed reload shows none and reaches
    // the handler alone.
    EXPECT_TRUE(Shown().isEmpty());
}

// The user's own picture as a GIF: flat colours come back exact, each pixel less than half opaque
// transparent, read the way the clip-art control shows it.
TEST(GifFileTest, AWrittenGifDecodesToThePicturesColoursAndTransparency) {
    QTemporaryDir album;
    QImage picture(12, 8, QImage::Format_ARGB32);
    // White is among the opaque colours on purpose: WriteGif() must keep it visible, unlike the
    // encoder that makes white transparent.
    const QRgb colours[] = {qRgb(200, 30, 40), qRgb(10, 120, 250), qRgb(255, 255, 255)};
    // The left three columns have alpha 127, the highest value below half, in the upper rows and 0
    // in the lower. The rest are blocks of 3 x 4 pixels: at y = 0 the index is 1, 2, 0 from left
    // to right, and from y = 4 it is 2, 0, 1.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) picture.setPixel(x, y, x < 3 ? qRgba(90, 90, 90, y < 4 ? 127 : 0) : colours[(x / 3 + y / 4) % 3]);
    const QString path = album.filePath(QStringLiteral("_1.gif"));
    ASSERT_TRUE(modImageKit::WriteGif(picture, path));
    const QByteArray bytes = platform::ReadFileBytes(path);
    // The 89a version is the one that knows transparency, so the header must name it.
    ASSERT_TRUE(bytes.startsWith("GIF89a"));
    const QImage shown = platform::gif::PictureFromBytes(bytes).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), picture.size());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            if (x < 3)
                EXPECT_EQ(qAlpha(shown.pixel(x, y)), 0);
            else
                EXPECT_EQ(shown.pixel(x, y), picture.pixel(x, y) | 0xFF000000u);
        }
}

// A GIF written: whole where the name is free, never through a link
// planted under its name.
TEST(GifFileTest, AGifIsNeverWrittenThroughALink) {
    QTemporaryDir album, outside;
    QImage picture(8, 6, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString plain = album.filePath(QStringLiteral("_1.gif"));
    ASSERT_TRUE(modImageKit::WriteGif(picture, plain));
    EXPECT_EQ(QImage(plain).size(), picture.size());

    const QString precious = outside.filePath(QStringLiteral("precious.txt"));
    {
        // The inner block closes the file, so its content is on disk before the link is made and
        // before it is read back.
        QFile f(precious);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    ASSERT_TRUE(QFile::link(precious, album.filePath(QStringLiteral("_2.gif"))));
    // The name is taken by a link, so the write must report failure and leave the file behind the
    // link with its old bytes.
    EXPECT_FALSE(modImageKit::WriteGif(picture, album.filePath(QStringLiteral("_2.gif"))));
    EXPECT_EQ(platform::ReadFileBytes(precious), QByteArray("precious"));
    // Hidden and system entries are listed too, so a leftover temporary file would show up. The
    // link itself must still be there, as the refused write may not replace it either.
    EXPECT_EQ(QDir(album.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("_1.gif"), QStringLiteral("_2.gif")}));
}

} // namespace
