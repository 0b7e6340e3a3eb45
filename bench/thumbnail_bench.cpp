// The thumbnails of a folder of camera-like JPEGs (4000 x 3000, a smooth scene under sensor-like
// grain, about 3 MB a file): made anew, served from the folder's cache on a second visit, beside the
// same files decoded whole on as many threads. Two folders of the same pictures: one as cameras write
// them, with a 160 x 120 EXIF preview, and one without, so that every thumbnail is decoded at the
// decoder's 1/8 scale. Written once into temporary folders; THUMB_BENCH_FILES sets the number of
// files (100 unless set).
//
//   thumbnail_bench --benchmark_repetitions=3
//
// A folder of 500 names of one 24 MP photo without a preview (THUMB_BENCH_PHOTOS sets the number)
// compares the thumbnails, of the whole folder and of the pane's first screen, with the bare floor:
// the same files decoded at 1/8 by TurboJPEG alone on a pool of the same size.

#include "camera_photo.h"
#include "imaging/picture_document.h"
#include "imaging/thumbnail_folder.h"
#include "support/exif_blocks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <ctime>

#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr char kPictures[] = "*;JPG;TIF;JPEG;TIFF;GIF";
const QSize kThumb(160, 160);

struct CameraFolder {
    QTemporaryDir dir;
    QStringList files;

    explicit CameraFolder(bool withPreview) {
        const int n = qEnvironmentVariableIsSet("THUMB_BENCH_FILES") ? qEnvironmentVariableIntValue("THUMB_BENCH_FILES") : 100;
        files.resize(n);
        QThreadPool pool;
        for (int i = 0; i < n; ++i)
            pool.start([this, i, withPreview] {
                std::mt19937 noise{unsigned(i)};
                // Grain about as strong as a camera's at a middle ISO, which gives files of its size.
                std::normal_distribution<float> grain(0.0f, 4.0f);
                QImage img(4000, 3000, QImage::Format_RGB32);
                for (int y = 0; y < img.height(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                    for (int x = 0; x < img.width(); ++x) {
                        const float s = 0.5f + 0.5f * std::sin(float(x + 37 * i) / 300.0f) * std::cos(float(y) / 220.0f);
                        auto at = [&](float base) { return qBound(0, int(base + grain(noise)), 255); };
                        line[x] = qRgb(at(60 + 150 * s), at(90 + 100 * s), at(140 - 80 * s));
                    }
                }
                const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QChar(u'0'));
                QFile f(dir.path() + u'/' + name);
                QByteArray jpeg = modImageKit::EncodeJpeg(img, 92);
                if (withPreview)
                    jpeg = testsupport::WithExifPreview(
                        jpeg, modImageKit::EncodeJpeg(img.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation), 85), 1);
                if (f.open(QIODevice::WriteOnly)) f.write(jpeg);
                files[i] = dir.path() + u'/' + name;
            });
        pool.waitForDone();
    }
    static CameraFolder& Get(bool withPreview) {
        static CameraFolder plain(false), previews(true);
        return withPreview ? previews : plain;
    }
    void DropCache() const { QFile::remove(dir.path() + QStringLiteral("/thumbnail.dat")); }
};

// 24 MP photos as a camera without previews writes them (6000 x 4000, quality 92, 4:2:0, baseline):
// one photo written once, the other names second names of it where the file system has them, else
// copies. The decoder does the same work for every name.
struct PhotoFolder {
    QTemporaryDir dir;
    QStringList files;

    PhotoFolder() {
        const int n = qEnvironmentVariableIsSet("THUMB_BENCH_PHOTOS") ? qEnvironmentVariableIntValue("THUMB_BENCH_PHOTOS") : 500;
        const QByteArray jpeg = benchphoto::CameraJpeg();
        for (int i = 0; i < n; ++i) {
            const QString path = dir.path() + QStringLiteral("/IMG_%1.JPG").arg(i, 4, 10, QChar(u'0'));
            std::error_code ec;
            if (i > 0) std::filesystem::create_hard_link(QFile::encodeName(files.front()).toStdString(), QFile::encodeName(path).toStdString(), ec);
            if (i == 0 || ec) {
                QFile f(path);
                if (f.open(QIODevice::WriteOnly)) f.write(jpeg);
            }
            files << path;
        }
    }
    static PhotoFolder& Get() {
        static PhotoFolder folder;
        return folder;
    }
    void DropCache() const { QFile::remove(dir.path() + QStringLiteral("/thumbnail.dat")); }
};

// The pane's first screen: four columns of six rows at the top of the folder.
constexpr int kScreen = 24;
std::pair<int, int> FirstScreen(int) { return {0, kScreen}; }

int RunThumbnails(const QString& folder) {
    modImageKit::ThumbnailFolder f;
    f.CellsInView = FirstScreen;
    f.Load(folder, kPictures, modImageKit::ThumbnailSort::NameAscending, kThumb);
    f.WaitForFinished();
    return f.LastRun().Total;
}

int RunThumbnails(const CameraFolder& folder) { return RunThumbnails(folder.dir.path()); }

// The process's CPU time on all threads.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The floor of a thumbnail without a preview: the file read and decoded at the decoder's 1/8, no more.
int64_t EighthDecode(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray data = f.readAll();
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (!tj || tjDecompressHeader3(tj.get(), bytes, (unsigned long)data.size(), &width, &height, &subsampling, &colourspace) != 0)
        return 0;
    const tjscalingfactor eighth{1, 8};
    const int w = TJSCALED(width, eighth), h = TJSCALED(height, eighth);
    std::vector<unsigned char> out(size_t(w) * size_t(h) * 4);
    if (tjDecompress2(tj.get(), bytes, (unsigned long)data.size(), out.data(), w, w * 4, h, TJPF_BGRX, 0) != 0) return 0;
    return int64_t(w) * h;
}

// What one decode of the floor took on its thread.
struct DecodeTimes {
    double wallMs = 0, cpuMs = 0;
    long preempted = 0, blocked = 0; // involuntary and voluntary context switches
};

// The first state.range(0) photos (all for 0) decoded at 1/8 on a pool of the thumbnail folder's
// size: a QThreadPool of its own, one thread per core, made anew for each run as the folder's is.
// Besides the time, per decode: its thread's CPU time (`decode_ms`, the median), the time it was
// ready to run without a core (`waited_ms`, its wall time less its CPU time, the mean; a decode that
// is not switched out voluntarily (`blocked`) waits for nothing but a core), and `ideal_ms`, the
// rounds of the pool times `decode_ms`: the run on free cores.
void BM_PhotoEighthDecodes(benchmark::State& state) {
    const PhotoFolder& folder = PhotoFolder::Get();
    const int n = state.range(0) > 0 ? std::min<int>(int(state.range(0)), int(folder.files.size())) : int(folder.files.size());
    const double cpu = CpuSeconds();
    std::vector<DecodeTimes> all;
    int threads = 0;
    for (auto _ : state) {
        QThreadPool pool;
        threads = pool.maxThreadCount();
        std::atomic<int64_t> pixels{0};
        std::vector<DecodeTimes> decodes(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            pool.start([&pixels, &decodes, i, path = folder.files[i]] {
                const auto now = [] {
                    timespec t{};
                    clock_gettime(CLOCK_MONOTONIC, &t);
                    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
                };
                rusage before{}, after{};
                getrusage(RUSAGE_THREAD, &before);
                const double start = now();
                pixels += EighthDecode(path);
                DecodeTimes& d = decodes[size_t(i)];
                d.wallMs = now() - start;
                getrusage(RUSAGE_THREAD, &after);
                const auto ms = [](const rusage& u) {
                    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
                };
                d.cpuMs = ms(after) - ms(before);
                d.preempted = after.ru_nivcsw - before.ru_nivcsw;
                d.blocked = after.ru_nvcsw - before.ru_nvcsw;
            });
        pool.waitForDone();
        if (pixels.load() != int64_t(n) * 750 * 500) state.SkipWithError("a photo was not decoded");
        all.insert(all.end(), decodes.begin(), decodes.end());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["cpu_s"] = (CpuSeconds() - cpu) / double(state.iterations());
    if (all.empty() || threads < 1) return;
    std::vector<double> cpus;
    double waited = 0, preempted = 0, blocked = 0;
    for (const DecodeTimes& d : all) {
        cpus.push_back(d.cpuMs);
        waited += d.wallMs - d.cpuMs;
        preempted += double(d.preempted);
        blocked += double(d.blocked);
    }
    std::nth_element(cpus.begin(), cpus.begin() + cpus.size() / 2, cpus.end());
    const double decodeMs = cpus[cpus.size() / 2];
    state.counters["decode_ms"] = decodeMs;
    state.counters["ideal_ms"] = double((n + threads - 1) / threads) * decodeMs;
    state.counters["waited_ms"] = waited / double(all.size());
    state.counters["preempted"] = preempted / double(all.size());
    state.counters["blocked"] = blocked / double(all.size());
    state.counters["threads"] = threads;
}

void BM_PhotoThumbnails(benchmark::State& state) {
    const PhotoFolder& folder = PhotoFolder::Get();
    const double cpu = CpuSeconds();
    for (auto _ : state) {
        state.PauseTiming();
        folder.DropCache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunThumbnails(folder.dir.path()));
    }
    state.SetItemsProcessed(state.iterations() * folder.files.size());
    state.counters["cpu_s"] = (CpuSeconds() - cpu) / double(state.iterations());
}

void BM_FullDecodes(benchmark::State& state) {
    const CameraFolder& folder = CameraFolder::Get(state.range(0) != 0);
    for (auto _ : state) {
        QThreadPool pool;
        std::atomic<int64_t> pixels{0};
        for (const QString& path : folder.files)
            pool.start([&pixels, path] { pixels += modImageKit::ReadPicture(path).sizeInBytes(); });
        pool.waitForDone();
        benchmark::DoNotOptimize(pixels.load());
    }
    state.SetItemsProcessed(state.iterations() * folder.files.size());
    qint64 bytes = 0;
    for (const QString& path : folder.files) bytes += QFileInfo(path).size();
    state.counters["MB_per_file"] = double(bytes) / folder.files.size() / 1e6;
}

void BM_ThumbnailsMade(benchmark::State& state) {
    const CameraFolder& folder = CameraFolder::Get(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        folder.DropCache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunThumbnails(folder));
    }
    state.SetItemsProcessed(state.iterations() * folder.files.size());
}

void BM_ThumbnailsFromCache(benchmark::State& state) {
    const CameraFolder& folder = CameraFolder::Get(state.range(0) != 0);
    folder.DropCache();
    RunThumbnails(folder);
    for (auto _ : state) benchmark::DoNotOptimize(RunThumbnails(folder));
    state.SetItemsProcessed(state.iterations() * folder.files.size());
}

// The first screen of the pane: the time until the first 24 thumbnails (a pane of four columns and
// six rows) have arrived, the rest cancelled. The screen is in view, as the pane tells it.
template <class Folder>
void TimeFirstScreen(benchmark::State& state, const Folder& folder) {
    for (auto _ : state) {
        state.PauseTiming();
        folder.DropCache();
        modImageKit::ThumbnailFolder f;
        f.CellsInView = FirstScreen;
        std::vector<bool> arrived(size_t(folder.files.size()), false);
        int shown = 0;
        f.OnThumbnail = [&](const modImageKit::Thumbnail& t) {
            if (t.Index < kScreen && !arrived[size_t(t.Index)]) {
                arrived[size_t(t.Index)] = true;
                ++shown;
            }
        };
        state.ResumeTiming();
        f.Load(folder.dir.path(), kPictures, modImageKit::ThumbnailSort::NameAscending, kThumb);
        while (shown < std::min<int>(kScreen, int(folder.files.size()))) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        f.Cancel();
        f.WaitForFinished();
        state.ResumeTiming();
    }
}

void BM_FirstScreen(benchmark::State& state) { TimeFirstScreen(state, CameraFolder::Get(state.range(0) != 0)); }
void BM_PhotoFirstScreen(benchmark::State& state) { TimeFirstScreen(state, PhotoFolder::Get()); }

// Argument: 1 the folder with EXIF previews, 0 the one without.
BENCHMARK(BM_FullDecodes)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ThumbnailsMade)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ThumbnailsFromCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_FirstScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// Argument: the first n photos, 0 the whole folder.
BENCHMARK(BM_PhotoEighthDecodes)->Arg(24)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PhotoThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PhotoFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
