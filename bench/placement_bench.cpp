// Placing a 24 MP camera JPEG (6000 x 4000, quality 92, 4:2:0) into a 20 x 13 cm frame at 300 dpi
// (2362 x 1535): decode, centred crop to the frame's proportion, resize, JPEG at quality 75 into a
// file. Our placement path through a PictureDocument beside a bare floor built here (TurboJPEG at
// the decoder's own scale, a plain one-thread Lanczos-3, TurboJPEG), and the vips and ImageMagick
// command-line tools where installed (tools/deps.sh --bench). Each row reports the PSNR of its
// output against a reference made from the full decode by the same plain Lanczos-3.
//
//   placement_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include "camera_photo.h"

#include "imaging/image_kit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using benchphoto::CameraJpeg;
using benchphoto::Encode;
using benchphoto::Handle;
using benchphoto::kPhoto;
using benchphoto::Pixels;

// 20 / 2.54 * 300 = 2362.2 and 13 / 2.54 * 300 = 1535.4, rounded down. The proportion of 1.539 is
// a little wider than the photo's 1.5, so the crop takes from the height.
const QSize kFrame(2362, 1535); // 20 x 13 cm at 300 dpi

// Decoded at the factor (1 for the whole picture).
Pixels Decode(const QByteArray& jpeg, tjscalingfactor f) {
    const Handle tj(tjInitDecompress(), tjDestroy);
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
    int w = 0, h = 0, sub = 0, cs = 0;
    Pixels p;
    if (tjDecompressHeader3(tj.get(), bytes, (unsigned long)jpeg.size(), &w, &h, &sub, &cs) != 0) return p;
    // TJSCALED rounds up, the same way the decoder sizes its output, so the buffer below fits
    // exactly. At 1/2 the photo comes to 3000 x 2000.
    p.width = TJSCALED(w, f);
    p.height = TJSCALED(h, f);
    // Four bytes a pixel with no padding between rows, matching the TJPF_BGRX format and the width
    // * 4 pitch passed to the decoder. The size_t casts keep the product out of int.
    p.bytes.resize(size_t(p.width) * size_t(p.height) * 4);
    if (tjDecompress2(tj.get(), bytes, (unsigned long)jpeg.size(), p.bytes.data(), p.width, p.width * 4, p.height,
                      TJPF_BGRX, 0) != 0)
        p = {};
    return p;
}

// A file that can't be opened gives an empty array, the same as an empty file; Decode then fails
// on its header.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The centred rectangle of the frame's proportion inside a picture of `size`.
QRect CentredCrop(QSize size) {
    const double frame = double(kFrame.width()) / kFrame.height();
    QSize crop = size;
    // For 6000 x 4000 the ratio 1.5 is below 1.539, so the width stays and the height becomes 6000
    // / 1.5388 = 3899.
    if (double(size.width()) / size.height() > frame)
        crop.setWidth(int(std::lround(size.height() * frame)));
    else
        crop.setHeight(int(std::lround(size.width() / frame)));
    // The division drops a half, so an odd remainder goes to the right or bottom: of 4000 - 3899 =
    // 101 spare rows, 50 lie above the crop and 51 below.
    return QRect((size.width() - crop.width()) / 2, (size.height() - crop.height()) / 2, crop.width(), crop.height());
}

// The plain separable Lanczos-3 of the floor and the reference, in floats on one thread.
struct Axis {
    // For each output position, the first source pixel it reads and how many follow, counted from
    // the edge of the crop.
    std::vector<int> first, count;
    // Laid out flat with taps entries per output position, so position i starts at i * taps;
    // entries past count are zero.
    std::vector<float> weights;
    int taps = 0;
};

Axis AxisOf(int from, int to) {
    // When shrinking, the filter is stretched by the scale so that it averages over all the source
    // pixels it replaces; when enlarging it stays three pixels to each side. From 6000 to 2362 the
    // scale is 2.54 and the support 7.62, which makes 17 taps.
    const double scale = double(from) / to, widen = std::max(1.0, scale), support = 3 * widen;
    Axis a;
    a.taps = int(std::ceil(2 * support)) + 1;
    for (int i = 0; i < to; ++i) {
        // Works from pixel centres, hence the halves. Output pixel 0 is centred at 1.27 in the
        // source; its window would begin at -7, is cut to 0 and reads pixels 0 to 16.
        const double centre = (i + 0.5) * scale;
        const int lo = std::max(0, int(std::floor(centre - support)));
        const int hi = std::min(from, lo + a.taps);
        std::vector<float> w(size_t(a.taps), 0.0f);
        double sum = 0;
        for (int j = lo; j < hi; ++j) {
            const double x = std::abs((j + 0.5 - centre) / widen);
            const double px = M_PI * x;
            // This is sinc(x) * sinc(x / 3). At x = 0 the formula would be 0 / 0, so its limit of
            // 1 is used; beyond 3 the weight is zero, which also covers the spare taps.
            const double v = x < 1e-9 ? 1.0 : x < 3 ? 3 * std::sin(px) * std::sin(px / 3) / (px * px) : 0.0;
            w[size_t(j - lo)] = float(v);
            sum += v;
        }
        // Makes the weights add up to 1, so a flat area keeps its brightness, even at the borders
        // where the window was cut.
        for (float& v : w) v = float(v / sum);
        a.first.push_back(lo);
        a.count.push_back(hi - lo);
        a.weights.insert(a.weights.end(), w.begin(), w.end());
    }
    return a;
}

// Resizes across first, and only for the rows of the crop, then down. The crop must lie inside
// src; nothing here checks it.
Pixels PlainLanczos(const Pixels& src, QRect crop, QSize to) {
    const Axis ax = AxisOf(crop.width(), to.width()), ay = AxisOf(crop.height(), to.height());
    const int w = to.width();
    // Holds the crop's full height at the output width: 3899 x 2362 x 3 floats, about 110 MB, when
    // the whole photo is decoded.
    std::vector<float> across(size_t(crop.height()) * size_t(w) * 3);
    for (int y = 0; y < crop.height(); ++y) {
        const uint8_t* line = src.Row(crop.y() + y) + size_t(crop.x()) * 4;
        float* out = across.data() + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x) {
            const float* wt = ax.weights.data() + size_t(x) * size_t(ax.taps);
            const uint8_t* p = line + size_t(ax.first[size_t(x)]) * 4;
            float b = 0, g = 0, r = 0;
            // Runs to count and not to taps, because near the right edge the remaining taps would
            // read past the crop.
            for (int k = 0; k < ax.count[size_t(x)]; ++k, p += 4) {
                b += wt[k] * p[0];
                g += wt[k] * p[1];
                r += wt[k] * p[2];
            }
            // Kept as unrounded floats: the filter's negative lobes can give values below 0 or
            // above 255, and the second pass needs them as they are.
            out[3 * x] = b;
            out[3 * x + 1] = g;
            out[3 * x + 2] = r;
        }
    }
    Pixels dst;
    dst.width = w;
    dst.height = to.height();
    dst.bytes.resize(size_t(w) * size_t(dst.height) * 4);
    // Adds up whole rows at a time, so that memory is read along the rows and not down each
    // column.
    std::vector<float> acc(size_t(w) * 3);
    for (int y = 0; y < dst.height; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        const float* wt = ay.weights.data() + size_t(y) * size_t(ay.taps);
        for (int k = 0; k < ay.count[size_t(y)]; ++k) {
            const float* row = across.data() + size_t(ay.first[size_t(y)] + k) * size_t(w) * 3;
            for (size_t i = 0; i < acc.size(); ++i) acc[i] += wt[k] * row[i];
        }
        uint8_t* out = dst.Row(y);
        for (int x = 0; x < w; ++x) {
            // Clamping comes before the narrowing to a byte: an overshoot of 258 becomes 255,
            // where a plain cast would wrap it to 2.
            for (int c = 0; c < 3; ++c) out[4 * x + c] = uint8_t(std::clamp(std::lround(acc[size_t(3 * x + c)]), 0L, 255L));
            out[4 * x + 3] = 255;
        }
    }
    return dst;
}

struct Setup {
    // The photo and all the rows' results are written here; the folder goes when the Setup is
    // destroyed at exit.
    QTemporaryDir dir;
    QString photo;
    QByteArray jpeg;
    Pixels reference;
    QString vips, magick;

    Setup() {
        photo = dir.filePath(QStringLiteral("IMG_0001.JPG"));
        jpeg = CameraJpeg();
        WriteAll(photo, jpeg);
        // The reference comes from the full decode, so the loss from a decoder's reduced scale
        // shows up in the PSNR.
        const Pixels whole = Decode(jpeg, {1, 1});
        reference = PlainLanczos(whole, CentredCrop(kPhoto), kFrame);
        vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
        // Only ImageMagick's own convert: another program of that name may come first on the path.
        for (const QString& candidate : {QStringLiteral("/usr/bin/magick"), QStringLiteral("/usr/bin/convert")}) {
            if (!QFileInfo(candidate).isExecutable()) continue;
            QProcess p;
            p.start(candidate, {QStringLiteral("-version")});
            // A candidate that doesn't answer within ten seconds or doesn't name ImageMagick is
            // passed over. If none is left, magick stays empty and its rows are skipped.
            if (p.waitForFinished(10000) && p.readAllStandardOutput().contains("ImageMagick")) {
                magick = candidate;
                break;
            }
        }
        std::fprintf(stderr, "camera JPEG: %dx%d, %.2f MB; vips: %s; ImageMagick: %s\n", kPhoto.width(), kPhoto.height(),
                     jpeg.size() / 1e6, vips.isEmpty() ? "missing" : qPrintable(vips),
                     magick.isEmpty() ? "missing" : qPrintable(magick));
    }
    static Setup& Get() {
        static Setup s;
        return s;
    }
    QString Out(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

// The PSNR of a written result against the reference, over red, green and blue; the result's size
// as a counter too, so that a tool that gave another size shows.
void ReportQuality(benchmark::State& state, const QString& path) {
    const Setup& s = Setup::Get();
    // Every row's file is decoded by this same function, so differences in the PSNR come from the
    // written files and not from the reader.
    const Pixels out = Decode(ReadAll(path), {1, 1});
    state.counters["width"] = out.width;
    state.counters["height"] = out.height;
    // The loop below compares byte by byte and needs equal sizes. A missing or unreadable result
    // also ends here, with a PSNR of 0.
    if (out.width != s.reference.width || out.height != s.reference.height) {
        state.counters["psnr_dB"] = 0;
        return;
    }
    double sum = 0;
    for (size_t i = 0; i < out.bytes.size(); ++i) {
        // The fourth byte of a pixel is filler and carries no colour.
        if (i % 4 == 3) continue;
        const double d = double(out.bytes[i]) - s.reference.bytes[i];
        sum += d * d;
    }
    const double mse = sum / (double(out.width) * out.height * 3);
    // The lower bound keeps the logarithm finite for identical pictures, which then read about 168
    // dB. A mean squared error of 4 gives 42.1 dB.
    state.counters["psnr_dB"] = 10 * std::log10(255.0 * 255.0 / std::max(mse, 1e-12));
}

// The size a load must cover so that the centred crop still holds the frame.
QSize AtLeastForFrame(QSize photo) {
    const QRect crop = CentredCrop(photo);
    // The larger ratio decides, so both sides are covered. The 6000 x 3899 crop gives 0.39367 and
    // 0.39369; rounding up, the photo must load at 2363 x 1575 or more.
    const double scale = std::max(double(kFrame.width()) / crop.width(), double(kFrame.height()) / crop.height());
    return QSize(int(std::ceil(photo.width() * scale)), int(std::ceil(photo.height() * scale)));
}

void BM_Place_Ours(benchmark::State& state) {
    const Setup& s = Setup::Get();
    const QString out = s.Out("ours.jpg");
    for (auto _ : state) {
        modImageKit::PictureDocument doc;
        doc.AtLeast = AtLeastForFrame(kPhoto);
        modImageKit::LoadFile(s.photo, doc);
        // Measured on the loaded image and not on kPhoto, since the load may have given a smaller
        // picture.
        const QRect crop = CentredCrop(doc.Image.size());
        // Right and bottom are one past the last pixel. QRect's own right() and bottom() would
        // each give one less.
        doc.Sel = {crop.left(), crop.top(), crop.left() + crop.width(), crop.top() + crop.height()};
        modImageKit::Crop(doc);
        modImageKit::Resize(doc, kFrame.width(), kFrame.height());
        modImageKit::SaveAsJPEG(out, 75, doc);
    }
    // Called after the loop, so decoding and comparing the result are not timed.
    ReportQuality(state, out);
}

void BM_Place_Floor(benchmark::State& state) {
    const Setup& s = Setup::Get();
    const QString out = s.Out("floor.jpg");
    for (auto _ : state) {
        const QByteArray jpeg = ReadAll(s.photo);
        // The smallest of the decoder's scales whose centred crop still covers the frame.
        int n = 0;
        const tjscalingfactor* factors = tjGetScalingFactors(&n);
        tjscalingfactor best{1, 1};
        for (int i = 0; i < n; ++i) {
            const tjscalingfactor f = factors[i];
            const QSize sz(TJSCALED(kPhoto.width(), f), TJSCALED(kPhoto.height(), f));
            const QRect c = CentredCrop(sz);
            // Only factors up to 1 count, and the smallest that still covers the frame wins. 3/8
            // gives 2250 pixels, too narrow for 2362; 1/2 gives a crop of 3000 x 1950, which fits.
            // If none fits, best stays at 1/1.
            if (f.num <= f.denom && c.width() >= kFrame.width() && c.height() >= kFrame.height() &&
                sz.width() < TJSCALED(kPhoto.width(), best))
                best = f;
        }
        const Pixels decoded = Decode(jpeg, best);
        // The crop is worked out again at the decoded size: for 3000 x 2000 it is 3000 x 1950,
        // starting at row 25.
        const Pixels placed = PlainLanczos(decoded, CentredCrop(QSize(decoded.width, decoded.height)), kFrame);
        WriteAll(out, Encode(placed.bytes.data(), placed.width, placed.width * 4, placed.height, 75));
    }
    ReportQuality(state, out);
}

void RunTool(benchmark::State& state, const QString& program, const QStringList& args, const QString& out) {
    if (program.isEmpty()) {
        state.SkipWithError("the tool is not installed (tools/deps.sh --bench)");
        return;
    }
    for (auto _ : state) {
        QProcess p;
        p.start(program, args);
        // Waits up to two minutes. A program that fails to start also makes waitForFinished return
        // false. The return skips the quality report, as there may be no new result to measure.
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            state.SkipWithError(qPrintable(QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(p.readAllStandardError()))));
            return;
        }
    }
    ReportQuality(state, out);
}

QString Box() { return QStringLiteral("%1x%2").arg(kFrame.width()).arg(kFrame.height()); }

void BM_Place_Vips(benchmark::State& state) {
    const Setup& s = Setup::Get();
    const QString out = s.Out("vips.jpg");
    // The arguments go to the program as a list without a shell, so the brackets that carry the
    // JPEG quality need no quoting.
    RunTool(state, s.vips,
            {QStringLiteral("thumbnail"), s.photo, out + QStringLiteral("[Q=75]"), QString::number(kFrame.width()),
             QStringLiteral("--height"), QString::number(kFrame.height()), QStringLiteral("--crop"), QStringLiteral("centre")},
            out);
}

QStringList MagickArgs(const Setup& s, const QString& out, bool hint) {
    QStringList args;
    if (hint) {
        const QSize covering = AtLeastForFrame(kPhoto);
        // Tells ImageMagick's JPEG reader how large a picture is needed, here 2363 x 1575, so it
        // may decode at a reduced scale. It has to stand before the input file to affect its
        // reading.
        args << QStringLiteral("-define") << QStringLiteral("jpeg:size=%1x%2").arg(covering.width()).arg(covering.height());
    }
    // The ^ makes the box a minimum: the photo becomes 2362 x 1575, and -extent then cuts it to
    // 2362 x 1535 about the centre set by -gravity.
    args << s.photo << QStringLiteral("-resize") << Box() + u'^' << QStringLiteral("-gravity") << QStringLiteral("center")
         << QStringLiteral("-extent") << Box() << QStringLiteral("-quality") << QStringLiteral("75") << out;
    return args;
}

void BM_Place_ImageMagick_Hint(benchmark::State& state) {
    const Setup& s = Setup::Get();
    const QString out = s.Out("magick_hint.jpg");
    RunTool(state, s.magick, MagickArgs(s, out, true), out);
}

void BM_Place_ImageMagick(benchmark::State& state) {
    const Setup& s = Setup::Get();
    const QString out = s.Out("magick.jpg");
    RunTool(state, s.magick, MagickArgs(s, out, false), out);
}

// Wall time matters here because the tools work in child processes, whose processor time isn't in
// this process's own figure. The count is fixed at three passes, so steadier figures come from
// more repetitions.
BENCHMARK(BM_Place_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Place_Floor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Place_Vips)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Place_ImageMagick_Hint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Place_ImageMagick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Builds the photo, the reference and the tool search before the first row, so that none of it
    // falls into a benchmark.
    Setup::Get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
