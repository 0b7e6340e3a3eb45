#pragma once
// GIF pictures for the animated picture control (ui/ani_gif.h): the block reader `ParseGIF`, which
// records each frame's place, delay, disposal and colour table without decoding it; the decode of a
// frame's colour indices through giflib; the composition of the frames into ARGB pictures with their
// disposal methods and transparency; the one-frame GIF89a writer on giflib's encoder. Pure functions:
// nothing here throws, a broken file gives the frames that were whole.
//
// Byte offsets (`Offset`, `SpanStart`) count from 0, the first byte of the file.

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

namespace platform::gif {

struct GifFrame {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Delay = 0;      // milliseconds: the extension's hundredths times 10
    int ColorTable = 0; // 0 the global table, else the frame's own
    int Offset = 0;     // its graphic control extension's 0x21, else its image descriptor's 0x2C
    uint8_t TransIndex = 0;
    uint8_t Transparent = 0;
    uint8_t Disposal = 0; // the two low bits of the field: 4 to 7 fold onto 0 to 3
};

struct FrameSpan {
    int SpanLength = 0; // descriptor to block terminator, held to the bytes the file has
    int SpanStart = 0;
};

struct ColorTable {
    std::array<uint32_t, 256> Colors{}; // 0x00RRGGBB
    int Count = 0;
};

struct GifRecords {
    std::vector<GifFrame> Frames;
    std::vector<FrameSpan> FrameSpans;
    std::vector<ColorTable> ColorTables; // 0 the global table (empty Count without one)
    int ScreenWidth = 0, ScreenHeight = 0; // largest right and bottom edge over the frames
    int Loops = 0;                         // "NETSCAPE2.0" count, 0 endless
};

// More frames than this are not read.
inline constexpr int kMaxGifFrames = 32764;
// A picture larger than this (16 megapixels, far beyond any clip-art or foreground) is not decoded.
inline constexpr qint64 kMaxGifScreenPixels = 16 * 1024 * 1024;

// No frames: not a GIF, or an image without a colour table to use. A file cut short gives the frames
// that were complete; a last image whose data runs past the end keeps the bytes present.
GifRecords ParseGIF(const QByteArray& data);

// A frame's colour indices, row by row from the top, through giflib on a one-frame image made of the
// frame's block. `decoded` says per row whether giflib delivered it (a cut file leaves the rest).
struct FrameIndices {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Pixels;
    std::vector<bool> RowDecoded;
};
FrameIndices DecodeFrame(const QByteArray& data, const GifRecords& r, int frame);

// What a frame's disposal leaves to do before the next frame is drawn: 2 clears its rectangle, 3 puts
// back what lay under it (`Under`, the rectangle's pixels before the frame).
struct PendingDisposal {
    int Disposal = 0;
    QRect Rect;
    QImage Under;
};
// Draws frame i (0-based, its indices px) on a canvas of the screen size after doing what the frame
// before left pending, so that the canvas itself is the picture shown for frame i (ARGB32
// premultiplied); frame i's own disposal is left in `pending`. Frame 1 starts on a transparent canvas.
// Returns the rectangle of the canvas that changed.
QRect DrawFrame(const GifRecords& r, const FrameIndices& px, int i, QImage& canvas, PendingDisposal& pending);
// Does the pending disposal on the canvas and clears it.
void ApplyDisposal(QImage& canvas, PendingDisposal& pending);

// Composes frame i (0-based, its indices px) on a canvas of the screen size as the frames before it
// left it: frame 1 starts on a transparent canvas. `shown` receives the picture shown for the frame
// (ARGB32 premultiplied), and the canvas is left as the frame's disposal leaves it for the next one:
// disposal 2 clears the frame's rectangle, 3 puts back what lay under it.
void ComposeFrame(const GifRecords& r, const FrameIndices& px, int i, QImage& canvas, QImage& shown);
// The frames from .. to - 1 in order, continuing from `canvas`; `composed[i]` receives frame i's.
void ComposeFrames(const GifRecords& r, const std::vector<FrameIndices>& indices, int from, int to, QImage& canvas,
                   std::vector<QImage>& composed);

// Turns a frame's rectangle on the screen: bit 1 left to right, bit 2 top to bottom.
void MirrorRect(GifFrame& f, int flips, int screenWidth, int screenHeight);
// Turns a frame's indices the same way.
void MirrorIndices(FrameIndices& px, int flips);
// Both, in place.
void MirrorFrame(GifFrame& f, FrameIndices& px, int flips, int screenWidth, int screenHeight);

// The one-frame GIF89a of a frame's indices with its colour table (256 entries, unused ones black),
// its transparent index when it has one, LZW-coded by giflib. colourResolution (1 to 8) is the bits
// per primary the screen descriptor states for the table's source; decoders show the same pixels
// whatever it says. Empty when giflib fails.
QByteArray EncodeFrameGIF(const FrameIndices& px, const ColorTable& table, bool transparent, uint8_t transIndex,
                          int colourResolution = 1);

// The first frame of a GIF in memory as a picture; null when it has none.
QImage PictureFromBytes(const QByteArray& data);

// Stretch modes 0 to 4: the size the control takes for its inner size w x h, and the factors from the
// GIF's pixels to the control's.
struct ScaledSize {
    int Width = 0, Height = 0;
    float FactorX = 1, FactorY = 1;
};
ScaledSize GetScaledSize(int stretch, int w, int h, int screenWidth, int screenHeight);

} // namespace platform::gif
