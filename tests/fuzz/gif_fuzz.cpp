// Fuzz target: the GIF block reader, the decode and composition of what it found, and the writer on
// the first frame; every image span must lie inside the input.
#include "fuzz_support.h"

#include "platform/gif.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::gif::GifRecords r = platform::gif::ParseGIF(bytes);
    for (const platform::gif::FrameSpan& s : r.FrameSpans)
        if (s.SpanStart < 0 || s.SpanLength < 0 || qint64(s.SpanStart) + s.SpanLength > qint64(size)) __builtin_trap();
    // As the control does: nothing beyond its picture limit, and frames kept only within its budget.
    const qint64 area = qint64(r.ScreenWidth) * r.ScreenHeight;
    if (r.Frames.empty() || area > platform::gif::kMaxGifScreenPixels) return 0;
    const int frames = area * qint64(r.Frames.size()) > 32 * 1024 * 1024 ? 1 : int(r.Frames.size());
    std::vector<platform::gif::FrameIndices> px;
    for (int i = 0; i < frames; ++i) {
        px.push_back(platform::gif::DecodeFrame(bytes, r, i));
        platform::gif::MirrorFrame(r.Frames[size_t(i)], px.back(), 3, r.ScreenWidth, r.ScreenHeight);
    }
    QImage canvas;
    std::vector<QImage> composed;
    platform::gif::ComposeFrames(r, px, 0, frames, canvas, composed);
    const auto& f = r.Frames[0];
    (void)platform::gif::EncodeFrameGIF(px[0], r.ColorTables[size_t(f.ColorTable)], f.Transparent != 0, f.TransIndex);
    return 0;
}
