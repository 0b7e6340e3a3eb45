// The GIF block reader, the frame decode and composition, and the one-frame writer.

#include "platform/gif.h"

#include "support/animated_gifs.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace platform::gif;
using namespace giffixtures;

namespace {

std::vector<QImage> ComposeAll(const QByteArray& data, GifRecords& r) {
    r = ParseGIF(data);
    std::vector<FrameIndices> px;
    for (int i = 0; i < int(r.Frames.size()); ++i) px.push_back(DecodeFrame(data, r, i));
    QImage canvas;
    std::vector<QImage> composed;
    ComposeFrames(r, px, 0, int(px.size()), canvas, composed);
    return composed;
}

QRgb At(const QImage& i, int x, int y) { return i.pixel(x, y); }

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kNone = 0;

// Where in a fixture a given block begins (0x2C of the n-th image, 0-based).
int DescriptorOffset(const QByteArray& data, int n) { return ParseGIF(data).FrameSpans[size_t(n)].SpanStart; }

} // namespace

TEST(GifReader, RecordsFramesDelaysDisposalsAndScreenFromTheFrames) {
    GifRecords r = ParseGIF(Disposals());
    ASSERT_EQ(r.Frames.size(), 4u);
    EXPECT_EQ(r.ScreenWidth, 4);
    EXPECT_EQ(r.ScreenHeight, 4);
    EXPECT_EQ(r.Frames[0].Delay, 70);
    const int disposals[] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.Frames[size_t(i)].Disposal, disposals[i]) << i;
    EXPECT_EQ(r.Frames[3].Transparent, 1);
    EXPECT_EQ(r.Frames[1].Left, 1);
    EXPECT_EQ(r.Frames[1].Width, 2);
    // The extension comes 8 bytes before the descriptor.
    EXPECT_EQ(r.Frames[1].Offset, r.FrameSpans[1].SpanStart - 8);
    EXPECT_EQ(r.Loops, 0);
    EXPECT_EQ(r.ColorTables[0].Count, 4);
    EXPECT_EQ(r.ColorTables[0].Colors[1], 0xFF0000u);

    // Frames smaller than the header's screen: the size comes from the frames.
    Gif small;
    small.width = small.height = 50;
    small.frames = {Filled(3, 4, 5, 6, 1)};
    r = ParseGIF(Write(small));
    EXPECT_EQ(r.ScreenWidth, 8);
    EXPECT_EQ(r.ScreenHeight, 10);
    EXPECT_EQ(ParseGIF(ThreeFrames(2)).Loops, 2);
}

TEST(GifReader, SignaturesTablesAndFoldedDisposals) {
    QByteArray one = OnePixel();
    for (const char* sig : {"GIF89A", "Gif87a", "gif89a"}) {
        std::memcpy(one.data(), sig, 6);
        EXPECT_EQ(ParseGIF(one).Frames.size(), 1u) << sig;
    }
    std::memcpy(one.data(), "GIF88a", 6);
    EXPECT_TRUE(ParseGIF(one).Frames.empty());
    EXPECT_TRUE(ParseGIF("GIF8").Frames.empty());
    EXPECT_TRUE(ParseGIF(QByteArray()).Frames.empty());

    // Local tables are numbered in file order; without a global table an image without a local one
    // refuses the whole file.
    GifRecords r = ParseGIF(NoGlobalTable());
    ASSERT_EQ(r.Frames.size(), 2u);
    EXPECT_EQ(r.Frames[0].ColorTable, 1);
    EXPECT_EQ(r.Frames[1].ColorTable, 2);
    EXPECT_EQ(r.ColorTables[1].Count, 2);
    EXPECT_EQ(r.ColorTables[2].Count, 4);
    Gif lacking;
    lacking.global.clear();
    Frame a = Filled(0, 0, 1, 1, 1);
    a.local = {{0, 0, 0}, {1, 2, 3}};
    lacking.frames = {a, a};
    QByteArray data = Write(lacking);
    // Take the second frame's local table away: its packed byte loses the flag and 6 bytes go.
    const int second = DescriptorOffset(data, 1);
    data[second + 9] = char(data[second + 9] & 0x7F);
    data.remove(second + 10, 6);
    EXPECT_TRUE(ParseGIF(data).Frames.empty());

    // Disposal 3 first becomes 0; a field of 4 to 7 keeps its two low bits.
    Gif g;
    g.frames = {Filled(0, 0, 1, 1, 1), Filled(0, 0, 1, 1, 1)};
    g.frames[0].disposal = 3;
    g.frames[1].disposal = 6;
    r = ParseGIF(Write(g));
    EXPECT_EQ(r.Frames[0].Disposal, 0);
    EXPECT_EQ(r.Frames[1].Disposal, 2);
    // An image without an extension: nothing from an earlier one, Offset at its descriptor.
    g.frames[1].gce = false;
    r = ParseGIF(Write(g));
    EXPECT_EQ(r.Frames[1].Offset, r.FrameSpans[1].SpanStart);
    EXPECT_EQ(r.Frames[1].Delay, 0);
}

// Extensions crafted byte by byte before a 1 x 1 image.
TEST(GifReader, ExtensionsAsTheReaderTakesThem) {
    const QByteArray head = OnePixel().left(13 + 3 * 4);
    const FrameSpan span = ParseGIF(OnePixel()).FrameSpans[0];
    const QByteArray image = OnePixel().mid(span.SpanStart, span.SpanLength); // without the trailer
    const QByteArray gce7 = QByteArray::fromHex("21f904" "0c" "0700" "05" "00"); // disposal 3, no flag, index 5
    const QByteArray gce2 = QByteArray::fromHex("21f904" "09" "0200" "03" "00"); // disposal 2, transparent 3
    // Two extensions before one image: the second wins; without the flag the index reads 0.
    GifRecords r = ParseGIF(head + gce7 + gce2 + image + image);
    ASSERT_EQ(r.Frames.size(), 2u);
    EXPECT_EQ(r.Frames[0].Delay, 20);
    EXPECT_EQ(r.Frames[0].Disposal, 2);
    EXPECT_EQ(r.Frames[0].TransIndex, 3);
    r = ParseGIF(head + image + gce7 + image);
    ASSERT_EQ(r.Frames.size(), 2u);
    EXPECT_EQ(r.Frames[1].Transparent, 0);
    EXPECT_EQ(r.Frames[1].TransIndex, 0);
    EXPECT_EQ(r.Frames[1].Disposal, 3);
    EXPECT_EQ(r.Frames[1].Delay, 70);
    // NETSCAPE with a sub-block of other than 3 bytes leaves the count; other identifiers are skipped.
    const QByteArray netscape5 = QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("050102000000" "00");
    const QByteArray animexts = QByteArray::fromHex("21ff0b") + "ANIMEXTS1.0" + QByteArray::fromHex("03010400" "00");
    const QByteArray lower = QByteArray::fromHex("21ff0b") + "netscape2.0" + QByteArray::fromHex("03010900" "00");
    EXPECT_EQ(ParseGIF(head + netscape5 + image).Loops, 0);
    EXPECT_EQ(ParseGIF(head + netscape5 + image).Frames.size(), 1u);
    EXPECT_EQ(ParseGIF(head + animexts + image).Loops, 0);
    EXPECT_EQ(ParseGIF(head + lower + image).Loops, 9);
    // An application block of size 0 ends the reading with the frames so far.
    EXPECT_EQ(ParseGIF(head + image + QByteArray::fromHex("21ff00") + image).Frames.size(), 1u);
    // Comments and plain text are stepped over.
    EXPECT_EQ(ParseGIF(head + QByteArray::fromHex("21fe03616263" "00") + image).Frames.size(), 1u);
}

TEST(GifReader, TruncatedFilesKeepTheWholeFramesAndStayInsideTheData) {
    const QByteArray full = ThreeFrames(0);
    const int third = DescriptorOffset(full, 2);
    // Cut in the third descriptor: two frames; cut in its data: three, its span held to the file.
    EXPECT_EQ(ParseGIF(full.left(third + 5)).Frames.size(), 2u);
    const QByteArray cut = full.left(third + 13);
    const GifRecords r = ParseGIF(cut);
    ASSERT_EQ(r.Frames.size(), 3u);
    EXPECT_EQ(r.FrameSpans[2].SpanStart + r.FrameSpans[2].SpanLength, cut.size());
    // Without the trailer every frame is there.
    EXPECT_EQ(ParseGIF(full.left(full.size() - 1)).Frames.size(), 3u);
}

// Every truncation of every fixture, and every byte of the first flipped: spans stay inside the data,
// and decoding and composing what was read never fails.
TEST(GifReader, NoTruncationOrFlippedByteReadsPastTheData) {
    const QByteArray fixtures[] = {OnePixel(), Disposals(), Interlaced(), ThreeFrames(2), NoGlobalTable()};
    int variants = 0;
    const auto check = [&](const QByteArray& data) {
        ++variants;
        GifRecords r;
        const std::vector<QImage> composed = ComposeAll(data, r);
        ASSERT_EQ(composed.size(), r.Frames.size());
        for (size_t i = 0; i < r.Frames.size(); ++i) {
            const FrameSpan& s = r.FrameSpans[i];
            ASSERT_GE(s.SpanStart, 0);
            ASSERT_LE(qint64(s.SpanStart) + s.SpanLength, data.size());
            ASSERT_EQ(composed[i].size(), QSize(r.ScreenWidth, r.ScreenHeight));
        }
    };
    for (const QByteArray& f : fixtures) {
        for (int n = 0; n <= f.size(); ++n) check(f.left(n));
        for (int at = 0; at < f.size(); ++at) {
            QByteArray flipped = f;
            flipped[at] = char(~flipped[at]);
            check(flipped);
        }
    }
    EXPECT_GT(variants, 500);
}

TEST(GifCompose, DisposalsAndTransparencyOnARealAlphaCanvas) {
    GifRecords r;
    const std::vector<QImage> c = ComposeAll(Disposals(), r);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(At(c[0], 0, 0), kRed);
    EXPECT_EQ(At(c[0], 3, 3), kRed);
    EXPECT_EQ(At(c[1], 1, 1), kGreen);
    EXPECT_EQ(At(c[1], 0, 0), kRed);
    // Frame 2 gave its rectangle back to the background; frame 3 is undone after it was shown.
    EXPECT_EQ(At(c[2], 0, 0), kBlue);
    EXPECT_EQ(At(c[2], 1, 1), kNone);
    EXPECT_EQ(At(c[2], 2, 2), kNone);
    EXPECT_EQ(At(c[3], 0, 0), kRed);
    EXPECT_EQ(At(c[3], 2, 1), kNone);
    EXPECT_EQ(At(c[3], 3, 3), kRed);
}

TEST(GifCompose, InterlacedRowsLandInPlaceAndLocalTablesGiveTheirColours) {
    GifRecords r;
    std::vector<QImage> c = ComposeAll(Interlaced(), r);
    ASSERT_EQ(c.size(), 1u);
    const QRgb byIndex[] = {0xFF000000, kRed, kGreen, kBlue};
    for (int y = 0; y < 9; ++y) EXPECT_EQ(At(c[0], 1, y), byIndex[y % 4]) << y;
    c = ComposeAll(NoGlobalTable(), r);
    EXPECT_EQ(At(c[0], 0, 0), 0xFF0A141Eu);
    EXPECT_EQ(At(c[1], 1, 1), 0xFF28323Cu);
    // Rows a cut file never delivered stay transparent.
    const QByteArray full = Interlaced();
    c = ComposeAll(full.left(DescriptorOffset(full, 0) + 13), r);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(At(c[0], 0, 8), kNone);
}

TEST(GifCompose, MirroringTurnsPixelsAndRectangles) {
    Gif g;
    g.width = 100;
    g.height = 20;
    Frame f = Filled(10, 2, 30, 5, 1);
    f.pixels[0] = 2;
    g.frames = {f, Filled(99, 19, 1, 1, 1)};
    const QByteArray data = Write(g);
    GifRecords r = ParseGIF(data);
    FrameIndices px = DecodeFrame(data, r, 0);
    MirrorFrame(r.Frames[0], px, 1, r.ScreenWidth, r.ScreenHeight);
    EXPECT_EQ(r.Frames[0].Left, 60);
    EXPECT_EQ(px.Pixels[29], 2);
    MirrorFrame(r.Frames[0], px, 2, r.ScreenWidth, r.ScreenHeight);
    EXPECT_EQ(r.Frames[0].Top, 20 - 5 - 2);
    EXPECT_EQ(px.Pixels[size_t(4 * 30 + 29)], 2);
}

TEST(GifScaling, StretchModes) {
    struct Case {
        int stretch, w, h, gw, gh;
        float fx, fy;
        int rw, rh;
    };
    const Case cases[] = {
        {1, 200, 100, 100, 100, 1, 1, 100, 100}, {3, 200, 100, 50, 50, 1, 1, 50, 50},
        {1, 200, 100, 50, 50, 2, 2, 100, 100},   {0, 300, 300, 100, 50, 1, 1, 100, 50},
        {0, 40, 30, 100, 50, 1, 1, 40, 30},      {2, 300, 100, 100, 100, 3, 1, 300, 100},
        {4, 7, 9, 100, 50, 1, 1, 100, 50},       {3, 50, 200, 100, 100, 0.5f, 0.5f, 50, 50},
        {1, 5, 5, 2, 2, 2.5f, 2.5f, 5, 5},
    };
    for (const Case& c : cases) {
        const ScaledSize s = GetScaledSize(c.stretch, c.w, c.h, c.gw, c.gh);
        EXPECT_FLOAT_EQ(s.FactorX, c.fx) << c.stretch << " " << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.FactorY, c.fy) << c.stretch << " " << c.w << "x" << c.h;
        EXPECT_EQ(s.Width, c.rw) << c.stretch << " " << c.w << "x" << c.h;
        EXPECT_EQ(s.Height, c.rh) << c.stretch << " " << c.w << "x" << c.h;
    }
}

namespace {
// The bytes of the first data sub-block of the (single) image.
QByteArray FirstSubBlock(const QByteArray& gif) {
    const GifRecords r = ParseGIF(gif);
    const int start = r.FrameSpans[0].SpanStart + 10 + 1; // descriptor, then the code size
    return gif.mid(start, 1 + uchar(gif[start]));
}
FrameIndices Indices(int w, int h, uint8_t v) { return FrameIndices{w, h, std::vector<uint8_t>(size_t(w * h), v), std::vector<bool>(size_t(h), true)}; }
} // namespace

TEST(GifWriter, LzwSubBlocksOfTheSmallestFrames) {
    ColorTable t;
    t.Count = 2;
    t.Colors[1] = 0x123456;
    EXPECT_EQ(FirstSubBlock(EncodeFrameGIF(Indices(1, 1, 0), t, false, 0)).toHex(' '), "04 00 01 04 04");
    EXPECT_EQ(FirstSubBlock(EncodeFrameGIF(Indices(2, 2, 0), t, false, 0)).toHex(' '), "06 00 01 08 04 10 10");
}

TEST(GifWriter, HeaderTableAndTransparency) {
    ColorTable t;
    t.Count = 16;
    for (int i = 0; i < 16; ++i) t.Colors[size_t(i)] = uint32_t(0x010203 * (i + 1));
    const QByteArray opaque = EncodeFrameGIF(Indices(3, 2, 5), t, false, 0);
    EXPECT_EQ(opaque.left(6), "GIF89a");
    EXPECT_EQ(uchar(opaque[10]), 0x87);
    EXPECT_EQ(opaque.mid(13 + 3 * 15, 3).toHex(), "102030");
    EXPECT_EQ(opaque.mid(13 + 3 * 16, 3).toHex(), "000000");
    EXPECT_EQ(uchar(opaque[781]), 0x2C) << "no extension";
    EXPECT_EQ(uchar(opaque[opaque.size() - 1]), 0x3B);
    const QByteArray clear = EncodeFrameGIF(Indices(3, 2, 5), t, true, 7);
    EXPECT_EQ(clear.mid(781, 8).toHex(' '), "21 f9 04 01 00 00 07 00");
    EXPECT_EQ(uchar(clear[789]), 0x2C);
}

// What the writer makes giflib's own reader reads back: size, every index, the table.
// 300 x 200 of varied indices fills the code table, so the encoder clears it on the way.
TEST(GifWriter, RoundTripThroughGiflibsReader) {
    FrameIndices px{300, 200, {}, std::vector<bool>(200, true)};
    uint32_t seed = 12345;
    for (int i = 0; i < 300 * 200; ++i) {
        seed = seed * 1103515245u + 12345u;
        px.Pixels.push_back(uint8_t((seed >> 16) % 200));
    }
    ColorTable t;
    t.Count = 256;
    for (int i = 0; i < 256; ++i) t.Colors[size_t(i)] = uint32_t(i * 0x010101);
    QByteArray data = EncodeFrameGIF(px, t, true, 3);
    struct In {
        QByteArray* d;
        int pos = 0;
    } in{&data};
    int error = 0;
    GifFileType* f = DGifOpen(&in, [](GifFileType* g, GifByteType* to, int n) {
        auto* s = static_cast<In*>(g->UserData);
        const int k = std::min(n, int(s->d->size()) - s->pos);
        std::memcpy(to, s->d->constData() + s->pos, size_t(k));
        s->pos += k;
        return k;
    }, &error);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(DGifSlurp(f), GIF_OK);
    ASSERT_EQ(f->ImageCount, 1);
    EXPECT_EQ(f->SWidth, 300);
    EXPECT_EQ(f->SavedImages[0].ImageDesc.Height, 200);
    EXPECT_EQ(std::vector<uint8_t>(f->SavedImages[0].RasterBits, f->SavedImages[0].RasterBits + 300 * 200), px.Pixels);
    EXPECT_EQ(f->SColorMap->Colors[200].Green, 200);
    GraphicsControlBlock gcb;
    ASSERT_EQ(DGifSavedExtensionToGCB(f, 0, &gcb), GIF_OK);
    EXPECT_EQ(gcb.TransparentColor, 3);
    DGifCloseFile(f, &error);
    // And our own reader gives the same pixels.
    GifRecords r = ParseGIF(data);
    EXPECT_EQ(DecodeFrame(data, r, 0).Pixels, px.Pixels);
}
