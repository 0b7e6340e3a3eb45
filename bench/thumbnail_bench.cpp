// The thumbnails of a folder of camera-like JPEGs (4000 x 3000, a smooth scene under sensor-like
// grain, about 3 MB a file): made anew, served from the folder's cache on a second visit, beside the
// same files decoded whole on as many threads. Two folders of the same pictures: one as cameras write
// them, with a 160 x 120 EXIF preview, and one without, so that every thumbnail is decoded at the
// decoder's 1/8 scale. Written once into temporary folders; THUMB_BENCH_FILES sets the number of
// files (100 unless set).
//
//   thumbnail_bench --benchmark_repetitions=3

#include "imaging/picture_document.h"
#include "imaging/thumbnail_folder.h"
#include "support/exif_blocks.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <random>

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

int RunThumbnails(const CameraFolder& folder) {
    modImageKit::ThumbnailFolder f;
    f.Load(folder.dir.path(), kPictures, modImageKit::ThumbnailSort::NameAscending, kThumb);
    f.WaitForFinished();
    return f.LastRun().Total;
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
// six rows) have arrived, the rest cancelled. Thumbnails are started in the pane's order.
void BM_FirstScreen(benchmark::State& state) {
    constexpr int kScreen = 24;
    const CameraFolder& folder = CameraFolder::Get(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        folder.DropCache();
        modImageKit::ThumbnailFolder f;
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

// Argument: 1 the folder with EXIF previews, 0 the one without.
BENCHMARK(BM_FullDecodes)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ThumbnailsMade)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ThumbnailsFromCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_FirstScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CameraFolder::Get(false);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
