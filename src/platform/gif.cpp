#include "platform/gif.h"

#include "platform/strings.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace platform::gif {

namespace {

// Ends the block reading: the frames accepted so far stand.
struct EndOfData {};

class BlockReader {
public:
    explicit BlockReader(const QByteArray& data)
        : m_data(reinterpret_cast<const uint8_t*>(data.constData())), m_size(data.size()) {}

    qsizetype pos = 0;

    int ReadByte() {
        if (pos < 0 || pos >= m_size) throw EndOfData{};
        return m_data[pos++];
    }
    int ReadWord() {
        if (pos < 0 || pos + 2 > m_size) throw EndOfData{};
        const int v = m_data[pos] | (m_data[pos + 1] << 8);
        pos += 2;
        return v;
    }
    // Zeros and no move when fewer remain; a read of nothing is a broken block.
    QByteArray ReadBytes(int n) {
        if (n <= 0) throw EndOfData{};
        if (pos < 0 || pos + n > m_size) return QByteArray(n, '\0');
        QByteArray out(reinterpret_cast<const char*>(m_data + pos), n);
        pos += n;
        return out;
    }
    // Past the end it leaves pos beyond the data; the span's length is held to the data later.
    void SkipSubBlocks() {
        while (pos >= 0 && pos < m_size) {
            const int size = m_data[pos];
            if (size == 0) break;
            pos += size + 1;
        }
        pos += 1;
    }
    // The table must be followed by at least one byte.
    void ReadColorTable(ColorTable& t, int bits) {
        const int count = 1 << bits;
        if (pos < 0 || pos + 3 * count + 1 > m_size) throw EndOfData{};
        t = ColorTable{};
        for (int i = 0; i < count; ++i, pos += 3)
            t.Colors[size_t(i)] = (uint32_t(m_data[pos]) << 16) | (uint32_t(m_data[pos + 1]) << 8) | m_data[pos + 2];
        t.Count = count;
    }
    qsizetype size() const { return m_size; }

private:
    const uint8_t* m_data;
    qsizetype m_size;
};

bool IsGifSignature(const QByteArray& six) {
    const QByteArray s = six.toLower();
    return s == "gif89a" || s == "gif87a";
}

void ReadApplicationExtension(BlockReader& in, GifRecords& r) {
    const int n = in.ReadByte();
    if (in.ReadBytes(n).toUpper() == "NETSCAPE2.0") {
        if (in.ReadByte() == 3) {
            in.pos += 1; // the sub-block's identifier, whatever it is
            r.Loops = in.ReadWord();
        } else {
            in.pos -= 1;
        }
    }
    in.SkipSubBlocks();
}

void ReadGraphicControl(BlockReader& in, GifFrame& pending, bool anyFrame) {
    pending = GifFrame{};
    pending.Offset = int(in.pos - 2);
    in.ReadByte();
    const int p = in.ReadByte();
    pending.Disposal = uint8_t((p >> 2) & 3);
    // Nothing lies before a first frame to restore.
    if (pending.Disposal == 3 && !anyFrame) pending.Disposal = 0;
    pending.Delay = in.ReadWord() * 10;
    pending.Transparent = uint8_t(p & 1);
    if (pending.Transparent) pending.TransIndex = uint8_t(in.ReadByte());
    else in.pos = pending.Offset + 7;
    in.SkipSubBlocks();
}

// False when the image has no colour table to use: the whole GIF is refused.
bool ReadImage(BlockReader& in, GifRecords& r, GifFrame& pending, bool hasGlobal, int& curTable) {
    FrameSpan span;
    span.SpanStart = int(in.pos - 1);
    if (pending.Offset == 0) pending.Offset = span.SpanStart;
    pending.Left = in.ReadWord();
    pending.Top = in.ReadWord();
    pending.Width = in.ReadWord();
    pending.Height = in.ReadWord();
    const int q = in.ReadByte();
    if (q & 0x80) {
        pending.ColorTable = curTable + 1;
        if (int(r.ColorTables.size()) <= pending.ColorTable) r.ColorTables.resize(size_t(pending.ColorTable) + 1);
        in.ReadColorTable(r.ColorTables[size_t(pending.ColorTable)], (q & 7) + 1);
        curTable = pending.ColorTable;
    } else if (!hasGlobal) {
        return false;
    }
    in.ReadByte(); // the LZW minimum code size
    in.SkipSubBlocks();
    const qsizetype length = in.pos - span.SpanStart;
    if (length >= 3) {
        // Sub-blocks that claim more than the file holds keep only the bytes present.
        span.SpanLength = int(std::min<qsizetype>(length, in.size() - span.SpanStart));
        r.Frames.push_back(pending);
        r.FrameSpans.push_back(span);
        r.ScreenWidth = std::max(r.ScreenWidth, pending.Left + pending.Width);
        r.ScreenHeight = std::max(r.ScreenHeight, pending.Top + pending.Height);
    }
    pending = GifFrame{};
    return true;
}

struct MemoryInput {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

int ReadMemory(GifFileType* f, GifByteType* to, int n) {
    auto* in = static_cast<MemoryInput*>(f->UserData);
    const size_t k = std::min(size_t(std::max(n, 0)), in->size - in->pos);
    std::memcpy(to, in->data + in->pos, k);
    in->pos += k;
    return int(k);
}

int WriteMemory(GifFileType* f, const GifByteType* from, int n) {
    static_cast<QByteArray*>(f->UserData)->append(reinterpret_cast<const char*>(from), n);
    return n;
}

void PutWord(QByteArray& b, int v) {
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}

// The frame's image block behind a header of its own size and an index ramp as global table, so that
// giflib decodes it alone.
QByteArray OneFrameImage(const QByteArray& data, const GifFrame& f, const FrameSpan& s) {
    QByteArray g("GIF89a");
    PutWord(g, f.Width);
    PutWord(g, f.Height);
    g += char(0x87);
    g += char(0);
    g += char(0);
    for (int i = 0; i < 256; ++i) {
        g += char(0);
        g += char(0);
        g += char(i);
    }
    QByteArray block = data.mid(s.SpanStart, s.SpanLength);
    for (int i = 1; i <= 4 && i < block.size(); ++i) block[i] = 0; // left and top
    g += block;
    g += char(0x3B);
    return g;
}

} // namespace

GifRecords ParseGIF(const QByteArray& data) {
    GifRecords r;
    r.ColorTables.resize(1);
    BlockReader in(data);
    bool hasGlobal = false;
    int curTable = 0;
    try {
        if (!IsGifSignature(in.ReadBytes(6))) return GifRecords{};
        in.pos = 10; // the header's screen size is not used: the frames give it
        const int packed = in.ReadByte();
        in.pos = 13;
        if (packed & 0x80) {
            in.ReadColorTable(r.ColorTables[0], (packed & 7) + 1);
            hasGlobal = true;
        }
        GifFrame pending;
        while (int(r.Frames.size()) < kMaxGifFrames) {
            const int b = in.ReadByte();
            if (b == 0x00) continue;
            if (b == 0x21) {
                const int label = in.ReadByte();
                if (label == 0xFF) ReadApplicationExtension(in, r);
                else if (label == 0xF9) ReadGraphicControl(in, pending, !r.Frames.empty());
                else in.SkipSubBlocks();
            } else if (b == 0x2C) {
                if (!ReadImage(in, r, pending, hasGlobal, curTable)) return GifRecords{};
            } else {
                break; // the trailer or anything unknown
            }
        }
    } catch (const EndOfData&) {
    }
    if (r.Frames.empty()) return GifRecords{};
    return r;
}

FrameIndices DecodeFrame(const QByteArray& data, const GifRecords& r, int frame) {
    FrameIndices px;
    if (frame < 0 || frame >= int(r.Frames.size())) return px;
    const GifFrame& f = r.Frames[size_t(frame)];
    if (qint64(f.Width) * f.Height > kMaxGifScreenPixels) return px;
    px.Width = f.Width;
    px.Height = f.Height;
    px.Pixels.assign(size_t(f.Width) * size_t(f.Height), 0);
    px.RowDecoded.assign(size_t(f.Height), false);
    if (f.Width == 0 || f.Height == 0) return px;
    const QByteArray image = OneFrameImage(data, f, r.FrameSpans[size_t(frame)]);
    MemoryInput in{reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size())};
    int error = 0;
    GifFileType* gif = DGifOpen(&in, ReadMemory, &error);
    if (!gif) return px;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif, &type) == GIF_OK && type != TERMINATE_RECORD_TYPE) {
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) != GIF_OK) break;
            while (ext && DGifGetExtensionNext(gif, &ext) == GIF_OK) {}
            if (ext) break;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif) != GIF_OK) break;
        if (gif->Image.Width != f.Width || gif->Image.Height != f.Height) break;
        // Interlaced rows arrive in four passes: every 8th from 0, every 8th from 4, every 4th from 2,
        // every 2nd from 1.
        static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
        const int passes = gif->Image.Interlace ? 4 : 1;
        bool ok = true;
        for (int p = 0; p < passes && ok; ++p)
            for (int y = passes == 1 ? 0 : kStart[p]; y < f.Height && ok; y += passes == 1 ? 1 : kStep[p]) {
                ok = DGifGetLine(gif, px.Pixels.data() + size_t(y) * size_t(f.Width), f.Width) == GIF_OK;
                if (ok) px.RowDecoded[size_t(y)] = true;
            }
        break;
    }
    DGifCloseFile(gif, &error);
    return px;
}

QRect DrawFrame(const GifRecords& r, const FrameIndices& px, int i, QImage& canvas, PendingDisposal& pending) {
    if (canvas.size() != QSize(r.ScreenWidth, r.ScreenHeight))
        canvas = QImage(r.ScreenWidth, r.ScreenHeight, QImage::Format_ARGB32_Premultiplied);
    if (i < 0 || i >= int(r.Frames.size())) return {};
    const GifFrame& f = r.Frames[size_t(i)];
    const ColorTable& table = r.ColorTables[size_t(std::clamp(f.ColorTable, 0, int(r.ColorTables.size()) - 1))];
    QRect changed;
    if (i == 0) {
        // Each cycle starts on an empty canvas.
        pending = PendingDisposal{};
        canvas.fill(Qt::transparent);
        changed = canvas.rect();
    } else {
        changed = pending.Rect;
        ApplyDisposal(canvas, pending);
    }
    const QRect rect = QRect(f.Left, f.Top, px.Width, px.Height) & canvas.rect();
    if (f.Disposal == 2 || f.Disposal == 3) {
        pending.Disposal = f.Disposal;
        pending.Rect = rect;
        if (f.Disposal == 3) pending.Under = canvas.copy(rect);
    }
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const int row = y - f.Top;
        if (!px.RowDecoded[size_t(row)]) continue;
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        const uint8_t* in = px.Pixels.data() + size_t(row) * size_t(px.Width);
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const uint8_t c = in[x - f.Left];
            if (f.Transparent && c == f.TransIndex) continue;
            line[x] = 0xFF000000u | table.Colors[c];
        }
    }
    return changed | rect;
}

void ApplyDisposal(QImage& canvas, PendingDisposal& pending) {
    const QRect rect = pending.Rect & canvas.rect();
    if (pending.Disposal == 2) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(canvas.scanLine(y)) + rect.left(), rect.width(), QRgb(0));
    } else if (pending.Disposal == 3 && pending.Under.size() == rect.size()) {
        for (int y = 0; y < rect.height(); ++y)
            std::memcpy(canvas.scanLine(rect.top() + y) + 4 * rect.left(), pending.Under.constScanLine(y), size_t(4 * rect.width()));
    }
    pending = PendingDisposal{};
}

void ComposeFrame(const GifRecords& r, const FrameIndices& px, int i, QImage& canvas, QImage& shown) {
    PendingDisposal pending;
    DrawFrame(r, px, i, canvas, pending);
    // Shared until the next frame draws on the canvas; a disposal changes it at once.
    shown = pending.Disposal == 2 || pending.Disposal == 3 ? canvas.copy() : canvas;
    ApplyDisposal(canvas, pending);
}

void ComposeFrames(const GifRecords& r, const std::vector<FrameIndices>& indices, int from, int to, QImage& canvas,
                   std::vector<QImage>& composed) {
    const int last = std::min({int(r.Frames.size()), int(indices.size()), to});
    composed.resize(r.Frames.size());
    if (canvas.size() != QSize(r.ScreenWidth, r.ScreenHeight))
        canvas = QImage(r.ScreenWidth, r.ScreenHeight, QImage::Format_ARGB32_Premultiplied);
    for (int i = std::max(from, 0); i < last; ++i) ComposeFrame(r, indices[size_t(i)], i, canvas, composed[size_t(i)]);
}

void MirrorRect(GifFrame& f, int flips, int screenWidth, int screenHeight) {
    if (flips & 1) f.Left = screenWidth - f.Width - f.Left;
    if (flips & 2) f.Top = screenHeight - f.Height - f.Top;
}

void MirrorIndices(FrameIndices& px, int flips) {
    const size_t w = size_t(px.Width);
    if (flips & 1)
        for (int y = 0; y < px.Height; ++y) std::reverse(px.Pixels.begin() + long(y * w), px.Pixels.begin() + long((y + 1) * w));
    if (flips & 2) {
        for (int y = 0; y < px.Height / 2; ++y)
            std::swap_ranges(px.Pixels.begin() + long(y * w), px.Pixels.begin() + long((y + 1) * w),
                             px.Pixels.begin() + long((px.Height - 1 - y) * w));
        std::reverse(px.RowDecoded.begin(), px.RowDecoded.end());
    }
}

void MirrorFrame(GifFrame& f, FrameIndices& px, int flips, int screenWidth, int screenHeight) {
    MirrorIndices(px, flips);
    MirrorRect(f, flips, screenWidth, screenHeight);
}

QByteArray EncodeFrameGIF(const FrameIndices& px, const ColorTable& table, bool transparent, uint8_t transIndex, int colourResolution) {
    if (px.Width <= 0 || px.Height <= 0 || px.Pixels.size() < size_t(px.Width) * size_t(px.Height)) return {};
    if (colourResolution < 1 || colourResolution > 8) return {};
    std::vector<GifColorType> palette(256, GifColorType{0, 0, 0});
    for (int i = 0; i < std::min(table.Count, 256); ++i) {
        const uint32_t c = table.Colors[size_t(i)];
        palette[size_t(i)] = {GifByteType(c >> 16), GifByteType(c >> 8), GifByteType(c)};
    }
    QByteArray out;
    int error = 0;
    GifFileType* file = EGifOpen(&out, WriteMemory, &error);
    if (!file) return {};
    EGifSetGifVersion(file, true);
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    // A colour resolution of 1 writes the packed byte 0x87, of 8 0xF7.
    bool ok = map && EGifPutScreenDesc(file, px.Width, px.Height, colourResolution, 0, map) == GIF_OK;
    if (ok && transparent) {
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, transIndex};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        ok = EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(file, 0, 0, px.Width, px.Height, false, nullptr) == GIF_OK;
    std::vector<GifByteType> row(size_t(px.Width));
    for (int y = 0; ok && y < px.Height; ++y) {
        std::copy_n(px.Pixels.data() + size_t(y) * size_t(px.Width), px.Width, row.data());
        ok = EGifPutLine(file, row.data(), px.Width) == GIF_OK;
    }
    if (EGifCloseFile(file, &error) != GIF_OK) ok = false;
    if (map) GifFreeMapObject(map);
    return ok ? out : QByteArray();
}

QImage PictureFromBytes(const QByteArray& data) {
    const GifRecords r = ParseGIF(data);
    if (r.Frames.empty()) return {};
    std::vector<FrameIndices> px{DecodeFrame(data, r, 0)};
    QImage canvas;
    std::vector<QImage> composed;
    ComposeFrames(r, px, 0, 1, canvas, composed);
    return composed.front();
}

ScaledSize GetScaledSize(int stretch, int w, int h, int screenWidth, int screenHeight) {
    ScaledSize s{w, h, 1, 1};
    if (screenWidth <= 0 || screenHeight <= 0) return s;
    const double qx = double(w) / screenWidth, qy = double(h) / screenHeight;
    const auto fitted = [&](float f) {
        s.FactorX = s.FactorY = f;
        s.Width = RoundEven(screenWidth * double(f));
        s.Height = RoundEven(screenHeight * double(f));
    };
    switch (stretch) {
    case 0:
        s.Width = std::min(w, screenWidth);
        s.Height = std::min(h, screenHeight);
        break;
    case 1: fitted(float(std::min(qx, qy))); break;
    case 2:
        s.FactorX = float(qx);
        s.FactorY = float(qy);
        break;
    case 3: fitted(qx > 1 && qy > 1 ? 1.0f : float(std::min(qx, qy))); break;
    case 4:
        s.Width = screenWidth;
        s.Height = screenHeight;
        break;
    default: break;
    }
    return s;
}

} // namespace platform::gif
