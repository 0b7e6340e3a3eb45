// CPU that animated clip-art costs on a shown window: ten animated picture controls of 200 x 200
// pixels, each playing a 100 x 100 GIF of 10 frames at 100 ms (a moving square, transparent ground,
// disposal 2), for two seconds of message loop; beside them opaque frames that keep the controls'
// shape, and the controls hidden and scrolled out of sight. The counter `core_percent` is process CPU time over wall time.
//
// Stepping one control through a GIF of 30 or 100 frames on an 800 x 600 screen (a red ground, then
// 100 x 100 squares of disposals 1, 2 and 3 in turn), shown at 400 x 300: the time of a step with its
// paint, and what the process's resident memory grew by in the load and a whole loop shown (`rss_MB`,
// on the row's first run).
#include "platform/ui/controls.h"

#include "support/animated_gifs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

using namespace platform;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A square moving over a transparent ground, or (opaque) frames that cover the whole picture.
QByteArray MovingSquare(bool opaque) {
    giffixtures::Gif g;
    g.width = g.height = 100;
    for (int i = 0; i < 10; ++i) {
        giffixtures::Frame f = opaque ? giffixtures::Filled(0, 0, 100, 100, uint8_t(1 + i % 3))
                                      : giffixtures::Filled(i * 8, i * 8, 20, 20, uint8_t(1 + i % 3));
        f.delay = 10;
        f.disposal = opaque ? 1 : 2;
        f.transparent = opaque ? -1 : 0;
        if (!opaque) f.pixels[0] = 0;
        g.frames.push_back(f);
    }
    return giffixtures::Write(g);
}

struct BenchForm : FormOf<BenchForm> {
    BenchForm() : FormOf("frmBench") {}
    PictureBox* picPage = nullptr; // the page canvas the clip-art lies on, as in the editor
    ControlArray<ucAniGIF> gif;
    void CreateControls() override {
        Create(picPage, "picPage");
        picPage->SetBorderStyle(0);
        picPage->SetBackColor(0xFF8040);
        picPage->Move(0, 0, 15 * 1100, 15 * 500);
        Create(gif, "gif", picPage);
        gif(0).SetBorderStyle(0);
        gif(0).SetStretch(2);
        gif(0).SetVisible(false);
    }
};

// An 800 x 600 GIF of `frames` frames: the ground, then squares that move and change their disposal.
QByteArray LongAnimation(int frames) {
    giffixtures::Gif g;
    g.width = 800;
    g.height = 600;
    giffixtures::Frame ground = giffixtures::Filled(0, 0, 800, 600, 1);
    ground.disposal = 1;
    g.frames.push_back(ground);
    for (int i = 1; i < frames; ++i) {
        giffixtures::Frame f = giffixtures::Filled((i * 37) % 700, (i * 23) % 500, 100, 100, uint8_t(1 + i % 3));
        for (int y = 0; y < 100; y += 2) f.pixels[size_t(y * 100 + y)] = 0; // a diagonal of dots
        f.disposal = 1 + i % 3;
        f.delay = 4;
        g.frames.push_back(f);
    }
    return giffixtures::Write(g);
}

double ResidentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

enum class Where { Shown, ShownOpaque, Hidden, OutOfSight };

void Run(benchmark::State& state, Where where) {
    BenchForm& form = BenchForm::Get();
    form.SetClientSizeTwips(15 * 1100, 15 * 500);
    form.Show();
    const QByteArray gif = MovingSquare(where == Where::ShownOpaque);
    for (int i = 1; i <= 10; ++i) {
        form.gif.Load(i);
        ucAniGIF& c = form.gif(i);
        const int x = where == Where::OutOfSight ? 5000 : 210 * ((i - 1) % 5);
        c.Move(15 * x, 15 * 210 * ((i - 1) / 5), 15 * 200, 15 * 200);
        c.LoadAnimatedGIF_Array(gif);
        c.SetVisible(where != Where::Hidden);
    }
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpu0 = CpuSeconds();
        wall.start();
        // A real loop that sleeps between events, as the editor's does.
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["core_percent"] = 100.0 * (CpuSeconds() - cpu0) / (double(wall.nsecsElapsed()) / 1e9);
    }
    UnloadAllForms();
    QCoreApplication::processEvents();
}

// One step (the next frame composed, scaled and cut to its opaque pixels) and its paint.
void BM_StepFrames(benchmark::State& state) {
    const int frames = int(state.range(0));
    BenchForm& form = BenchForm::Get();
    form.SetClientSizeTwips(15 * 1100, 15 * 500);
    form.Show();
    form.gif.Load(1);
    ucAniGIF& c = form.gif(1);
    c.Move(0, 0, 15 * 400, 15 * 300);
    c.SetDelayAnimation(0);
    c.SetVisible(true);
    const double before = ResidentMB();
    if (!c.LoadAnimatedGIF_Array(LongAnimation(frames)) || c.FrameCount() != frames) {
        state.SkipWithError("the GIF did not load");
        return;
    }
    c.SetAction(2);
    for (int i = 0; i < frames; ++i) {
        c.SetAction(3);
        QCoreApplication::processEvents();
    }
    // Measured on the row's first run only: later runs reuse what the first one freed.
    static std::map<int, double> grown;
    const auto it = grown.emplace(frames, ResidentMB() - before).first;
    state.counters["rss_MB"] = it->second;
    const QImage first = c.Picture();
    for (auto _ : state) {
        c.SetAction(3);
        QCoreApplication::processEvents();
    }
    c.SetAction(0);
    if (c.Picture() != first) state.SkipWithError("frame 1 is not shown again");
    state.SetItemsProcessed(state.iterations());
    UnloadAllForms();
    QCoreApplication::processEvents();
}

// The load of the GIF into a shown control, with the animation's start.
void BM_LoadAnimation(benchmark::State& state) {
    const int frames = int(state.range(0));
    const QByteArray gif = LongAnimation(frames);
    BenchForm& form = BenchForm::Get();
    form.Show();
    form.gif.Load(1);
    ucAniGIF& c = form.gif(1);
    c.Move(0, 0, 15 * 400, 15 * 300);
    c.SetDelayAnimation(0);
    c.SetVisible(true);
    for (auto _ : state)
        if (!c.LoadAnimatedGIF_Array(gif)) state.SkipWithError("the GIF did not load");
    UnloadAllForms();
    QCoreApplication::processEvents();
}

void BM_TenAnimatedClipart_Shown(benchmark::State& s) { Run(s, Where::Shown); }
void BM_TenAnimatedClipart_ShownOpaque(benchmark::State& s) { Run(s, Where::ShownOpaque); }
void BM_TenAnimatedClipart_Hidden(benchmark::State& s) { Run(s, Where::Hidden); }
void BM_TenAnimatedClipart_OutOfSight(benchmark::State& s) { Run(s, Where::OutOfSight); }
BENCHMARK(BM_TenAnimatedClipart_Shown)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenAnimatedClipart_ShownOpaque)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenAnimatedClipart_Hidden)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenAnimatedClipart_OutOfSight)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepFrames)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadAnimation)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
