/*
 * Checks that clsResolution reads type, size and colour depth from the first bytes of a picture
 * file. The builders assemble small GIF, JPEG, PNG and BMP headers in memory, without picture
 * data; the fixture writes them to a temporary folder, reads them back and compares four numbers.
 * The types are 1 for GIF, 2 for JPEG, 3 for PNG and 4 for BMP, with 0 for a file that is not
 * recognised. Unreadable or unknown files must give zeros without reporting an error, which the
 * inherited recorder verifies.
 */
#include "app/error_recorder.h"
#include "app/picture_header.h"

#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A header of `size` zero bytes with the given bytes from `at` on.
struct Header {
    QByteArray data;
    explicit Header(int size = 64) : data(size, '\0') {}
    // Writing past the end first grows the data with zeros, so appendBytes is simply a write at
    // the current size. Returning the header lets calls be chained.
    Header& at(int pos, const std::vector<int>& values) {
        if (pos + int(values.size()) > data.size()) data.resize(pos + int(values.size()), '\0');
        for (int v : values) data[pos++] = static_cast<char>(v);
        return *this;
    }
    Header& appendBytes(const std::vector<int>& values) { return at(int(data.size()), values); }
    Header& append(const QByteArray& more) {
        data.append(more);
        return *this;
    }
};

// The 33 bytes are the 8-byte signature plus one IHDR chunk: length 4, name 4, data 13, checksum
// 4. The checksum stays zero, so these files suit a reader that does not verify it. Sizes are
// big-endian: 640 is stored as 0, 0, 2, 128.
Header png(uint32_t width, uint32_t height, int bitDepth, int colourType) {
    Header h(33);
    h.at(0, {137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
    h.at(16, {int(width >> 24), int(width >> 16 & 255), int(width >> 8 & 255), int(width & 255)});
    h.at(20, {int(height >> 24), int(height >> 16 & 255), int(height >> 8 & 255), int(height & 255)});
    h.at(24, {bitDepth, colourType});
    return h;
}

// GIF sizes are 16-bit and little-endian: 320 is stored as 64, 1. The flags land at offset 10.
Header gif(int width, int height, int flags) {
    Header h(13);
    h.at(0, {'G', 'I', 'F', '8', '9', 'a', width & 255, width >> 8, height & 255, height >> 8, flags});
    return h;
}

Header bmp(int32_t width, int32_t height, int bits) {
    Header h(54);
    // The cast to unsigned keeps the shifts well defined for negative sizes: -600 becomes the
    // bytes 168, 253, 255, 255.
    const auto le32 = [](int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        return std::vector<int>{int(u & 255), int(u >> 8 & 255), int(u >> 16 & 255), int(u >> 24)};
    };
    h.at(0, {'B', 'M'}).at(14, {40, 0, 0, 0}).at(18, le32(width)).at(22, le32(height)).at(26, {1, 0, bits, 0});
    return h;
}

// A segment: marker, big-endian length (counting itself) and payload.
QByteArray segment(int marker, QByteArray payload) {
    // The length counts its own two bytes but not the marker. A frame with 3 components has 6 + 9
    // = 15 payload bytes, giving a length of 17 and 19 bytes in the file.
    const int length = int(payload.size()) + 2;
    QByteArray s;
    s.append(char(0xFF)).append(char(marker)).append(char(length >> 8)).append(char(length & 255));
    return s + payload;
}

// A frame header: precision 8, height, width, components.
QByteArray frame(int marker, int width, int height, int components) {
    QByteArray p;
    // Height comes before width here, the reverse of the parameter order.
    p.append(char(8)).append(char(height >> 8)).append(char(height & 255));
    p.append(char(width >> 8)).append(char(width & 255)).append(char(components));
    p.append(QByteArray(3 * components, '\x11'));
    return segment(marker, p);
}

// Payload bytes that would read as a 0x0909 x 0x0909 picture if taken for a frame header.
const QByteArray kDecoy(40, '\x09');

Header jpeg(std::initializer_list<QByteArray> segments) {
    Header h(0);
    h.appendBytes({0xFF, 0xD8});
    // QByteArrayLiteral takes the length from the literal, so the zero bytes inside it are kept; a
    // plain C string would end after "JFIF".
    h.append(segment(0xE0, QByteArrayLiteral("JFIF\0\1\1\0\0\1\0\1\0\0")));
    for (const QByteArray& s : segments) h.append(s);
    return h;
}

struct Expected {
    int32_t type, width, height;
    int depth;
};

struct Case {
    const char* name;
    QByteArray file;
    Expected expected;
};

class PictureHeaderTest : public ErrorRecordingTest {
protected:
    void SetUp() override {
        // The base SetUp installs the recording handler; without it errors would stay empty
        // whatever the reader reported.
        ErrorRecordingTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // The file is closed when f goes out of scope, so its bytes are on disk before the caller
    // reads the path. Opening for writing truncates, which lets check reuse one name for every
    // case.
    QString write(const QString& name, const QByteArray& data) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    static Expected read(clsResolution& r) { return {r.ImageType(), r.Width(), r.Height(), r.Depth()}; }
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // A new reader for each case keeps a result from hiding behind the values of the case
            // before.
            clsResolution r;
            r.ReadImageInfo(write(QStringLiteral("picture"), c.file));
            const Expected got = read(r);
            EXPECT_EQ(got.type, c.expected.type) << c.name;
            EXPECT_EQ(got.width, c.expected.width) << c.name;
            EXPECT_EQ(got.height, c.expected.height) << c.name;
            EXPECT_EQ(got.depth, c.expected.depth) << c.name;
        }
        EXPECT_TRUE(errors.empty());
    }
    QTemporaryDir dir;
};

TEST_F(PictureHeaderTest, Png) {
    // Depth is the bit depth times the channels: 8 x 3 = 24 for type 2, 16 x 4 = 64 for type 6. A
    // palette picture counts as 8 even with 4-bit indexes. 255 x 4 = 1020 does not fit a byte and
    // gives 0. Sizes above INT32_MAX are held there. An unknown colour type is no PNG result, but
    // the search for a JPEG start goes on through the same bytes.
    check({
        {"colour type 2, depth 8", png(640, 480, 8, 2).data, {3, 640, 480, 24}},
        {"colour type 6, depth 16", png(1, 2, 16, 6).data, {3, 1, 2, 64}},
        {"grey, depth 1", png(10, 20, 1, 0).data, {3, 10, 20, 1}},
        {"palette", png(10, 20, 4, 3).data, {3, 10, 20, 8}},
        {"grey and alpha", png(10, 20, 8, 4).data, {3, 10, 20, 16}},
        {"sizes past 16 bits", png(70000, 65536, 8, 2).data, {3, 70000, 65536, 24}},
        {"every byte of the sizes", png(0x01020304, 0x00A0B0C0, 8, 2).data, {3, 0x01020304, 0x00A0B0C0, 24}},
        {"sizes past 31 bits held at the bound", png(0x80000000u, 0xFFFFFFFFu, 8, 2).data,
         {3, INT32_MAX, INT32_MAX, 24}},
        {"depth past a byte stays 0", png(10, 20, 255, 6).data, {3, 10, 20, 0}},
        {"unknown colour type", png(10, 20, 8, 5).data, {0, 0, 0, 0}},
        {"unknown colour type, JPEG further on",
         png(10, 20, 8, 7).append(jpeg({frame(0xC0, 300, 200, 3)}).data).data, {2, 300, 200, 24}},
    });
}

TEST_F(PictureHeaderTest, GifAndBmp) {
    // GIF depth is the low three flag bits plus one: 247 gives 7 + 1 = 8, and 0x82 gives 2 + 1 =
    // 3. A negative BMP height marks a top-down picture and is read as its absolute value;
    // INT32_MIN has none in 32 bits, so it becomes INT32_MAX. A negative width gives 0 while the
    // other fields stay filled.
    check({
        {"GIF flags 247", gif(320, 240, 247).data, {1, 320, 240, 8}},
        {"GIF flags 0", gif(0x1234, 0x0102, 0).data, {1, 0x1234, 0x0102, 1}},
        {"GIF87a", gif(5, 6, 0x82).at(3, {'8', '7'}).data, {1, 5, 6, 3}},
        {"BMP", bmp(800, 600, 24).data, {4, 800, 600, 24}},
        {"top-down BMP", bmp(800, -600, 32).data, {4, 800, 600, 32}},
        {"BMP past 16 bits", bmp(70000, 1, 8).data, {4, 70000, 1, 8}},
        {"top-down BMP past 16 bits", bmp(0x01020304, -70000, 8).data, {4, 0x01020304, 70000, 8}},
        {"lowest height held at the bound", bmp(1, INT32_MIN, 8).data, {4, 1, INT32_MAX, 8}},
        {"negative width is no size", bmp(-800, 600, 24).data, {4, 0, 600, 24}},
    });
}

TEST_F(PictureHeaderTest, Jpeg) {
    QByteArray atEnd(262144 - 20, '\0');
    atEnd.prepend("\xFF\xD8", 2);
    // Depth is 8 bits per component, so 32 components make 256, which does not fit a byte and
    // gives 0. Markers C4, C8 and CC lie among the frame markers without being frames; taking one
    // for a frame would yield the decoy's 0x0909 size. A picture start needs FF D8 followed by
    // another FF.
    check({
        {"baseline", jpeg({frame(0xC0, 1024, 768, 3)}).data, {2, 1024, 768, 24}},
        {"progressive", jpeg({frame(0xC2, 1024, 768, 3)}).data, {2, 1024, 768, 24}},
        {"grey lossless", jpeg({frame(0xC3, 1, 1, 1)}).data, {2, 1, 1, 8}},
        {"arithmetic, last frame marker", jpeg({frame(0xCF, 50, 60, 4)}).data, {2, 50, 60, 32}},
        {"tables skipped",
         jpeg({segment(0xC4, kDecoy), segment(0xC8, kDecoy), segment(0xCC, kDecoy), segment(0xDB, kDecoy),
               frame(0xC1, 4000, 3000, 3)}).data,
         {2, 4000, 3000, 24}},
        {"fill bytes before a marker", jpeg({QByteArray(5, '\xFF') + frame(0xC0, 7, 8, 3)}).data, {2, 7, 8, 24}},
        {"start of picture after other bytes",
         Header(0).append(QByteArray(100, 'x')).append(jpeg({frame(0xC0, 9, 10, 3)}).data).data, {2, 9, 10, 24}},
        {"depth past a byte stays 0", jpeg({frame(0xC0, 9, 10, 32)}).data, {2, 9, 10, 0}},
        {"no frame", jpeg({segment(0xDB, kDecoy)}).data, {0, 0, 0, 0}},
        {"FF D8 without the next FF", Header(0).appendBytes({0xFF, 0xD8, 0x00, 0xFF, 0xC0, 0, 17, 8, 0, 1, 0, 1, 3}).data,
         {0, 0, 0, 0}},
        {"not a picture", QByteArrayLiteral("just some text"), {0, 0, 0, 0}},
    });
}

TEST_F(PictureHeaderTest, OnlyTheFirst256KilobytesAreRead) {
    // Application segments of the largest length push the frame header to a chosen position.
    const auto withFrameAt = [](int framePos) {
        // The start is 20 bytes long, and each full segment adds 65537: 4 bytes of marker and
        // length plus 65533 of payload.
        Header h = jpeg({});
        while (h.data.size() + 65537 <= framePos) h.append(segment(0xE1, QByteArray(65533, '\0')));
        // The last segment fills the gap exactly. For 262130, three full segments reach 196631, so
        // its payload is 262130 - 196631 - 4 = 65495 bytes.
        h.append(segment(0xE1, QByteArray(framePos - int(h.data.size()) - 4, '\0')));
        return h.append(frame(0xC0, 640, 480, 3)).data;
    };
    // The limit is 262144 bytes. A frame at 262130 has its fields up to the component count within
    // 262140, though the segment itself runs on to 262149; that is enough for a result.
    check({
        {"frame marker just inside", withFrameAt(262130), {2, 640, 480, 24}},
        {"frame header beyond", withFrameAt(262200), {0, 0, 0, 0}},
    });
}

TEST_F(PictureHeaderTest, UnreadableFilesGiveZeros) {
    // One shared reader serves all the cases on purpose, so values surviving from an earlier file
    // would show.
    clsResolution& r = oResolution;
    r.ReadImageInfo(write(QStringLiteral("a.png"), png(640, 480, 8, 2).data));
    ASSERT_EQ(r.ImageType(), 3);

    // An empty file, a missing one, a folder and an empty path.
    const QString cases[] = {write(QStringLiteral("empty"), {}), dir.filePath(QStringLiteral("missing.jpg")), dir.path(),
                             QString()};
    for (const QString& path : cases) {
        // This GIF sets all four fields to something other than 0 (type 1, 1 x 2, depth 1), so a
        // field the failed read does not clear is noticed.
        r.ReadImageInfo(write(QStringLiteral("b.gif"), gif(1, 2, 0).data)); // fields set before each case
        r.ReadImageInfo(path);
        const Expected got = read(r);
        EXPECT_EQ(got.type, 0) << path.toStdString();
        EXPECT_EQ(got.width, 0) << path.toStdString();
        EXPECT_EQ(got.height, 0) << path.toStdString();
        EXPECT_EQ(got.depth, 0) << path.toStdString();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureHeaderTest, ReadsAStoredPathThroughTheFileLayer) {
    write(QStringLiteral("Photo.BMP"), bmp(12, 34, 24).data);
    // The path differs from the file on disk in letter case and, after the replacement, in its
    // separators. On a case-sensitive file system a plain open would not find it, so a result
    // shows that the path was resolved first.
    QString stored = dir.filePath(QStringLiteral("photo.bmp"));
    stored.replace(u'/', u'\\');
    clsResolution r;
    r.ReadImageInfo(stored);
    EXPECT_EQ(r.ImageType(), 4);
    EXPECT_EQ(r.Width(), 12);
    EXPECT_EQ(r.Height(), 34);
}

} // namespace
